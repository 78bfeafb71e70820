#pragma once
// Summary results of the output section: the nozzle marks in the component names, then
// the exporters that write the summary result keys to the results file, in the order the
// output section calls them.
//
// Until an exporter is built its body is empty (empty_steps.cpp) and it writes nothing.

#include <string>
#include <string_view>

namespace kalvo {

struct Engine;

// NZTAGS: each nozzle's 3-character mark (the first 3 characters of its item text) into
// the summary-vocabulary names of the nozzle's ten component slots.
void NZTAGS(Engine& e);
// The mark written over a name: from the position of its last non-blank character, kept
// inside the 24 characters (22 at most; 1 for a blank name).
void putMark(std::string& name, std::string_view mark);

// RESMAT: the material list, the main materials, kettle dimensions and tube areas.
void RESMAT(Engine& e);
// RESDES: the TEMA designation and the general design data.
void RESDES(Engine& e);
// The TEMA designation of RESDES: class letter, shell inside diameter, tube length, the
// front, shell and rear letters (24 characters).
std::string temaDesignation(Engine& e);

// RESCYL: cylinders, covers and tubes.
void RESCYL(Engine& e);
// RESKET: kettle shell belt parts.
void RESKET(Engine& e);
// RESNOZ: nozzle necks.
void RESNOZ(Engine& e);
// RESNZF: nozzle flanges.
void RESNZF(Engine& e);
// RESDOM: nozzle domes.
void RESDOM(Engine& e);
// RESBFL: two further body flanges.
void RESBFL(Engine& e);
// RESTSH: tubesheets, tubes and double-tubesheet plates.
void RESTSH(Engine& e);
// RESEXJ: the expansion joint.
void RESEXJ(Engine& e);
// RESSAD, RESSAC: saddles and supports (RESSAC: the saddle stresses of the second RUVOZ
// path).
void RESSAD(Engine& e);
void RESSAC(Engine& e);
// RESLUG: lifting lugs.
void RESLUG(Engine& e);
// RESFIT: fittings along the vessel.
void RESFIT(Engine& e);
// RESLEN: gaskets and assembly lengths.
void RESLEN(Engine& e);

}  // namespace kalvo
