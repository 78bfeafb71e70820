#pragma once
// Summary results of the output section: the nozzle marks in the component names, then
// the exporters that write the summary result keys to the results file, in the order the
// output section calls them.

#include <array>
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
// The flags of a saddle stress list: "*" on the allowable when it is below either stress
// (their absolute values when `absolute`), blanks otherwise.
std::array<char, 3> saddleFlags(float s1, float s2, float allowable, bool absolute);
// RESLUG: lifting lugs.
void RESLUG(Engine& e);
// RESFIT: fittings along the vessel.
void RESFIT(Engine& e);
// The nozzle test of RESFIT: the nine characters of the summary vocabulary's two words
// (section 5, texts 26 and 27) and the nozzle's mark do not begin with three blanks.
bool nozzleListed(const Engine& e, std::string_view mark);
// RESLEN: gaskets and assembly lengths.
void RESLEN(Engine& e);

}  // namespace kalvo
