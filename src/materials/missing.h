#pragma once
// Missing material values: the value of a property that the material data lack, from the
// input, the run's earlier answers or the user. A value no one gives is not taken from
// another material: the component whose design asked for it is left undesigned.

#include <cstdint>
#include <optional>
#include <string_view>

#include "materials/state.h"

namespace kalvo {

struct Engine;

// Supplies word 1 of MatProp for property `code` (5, 6, 7, 8 or 10) of `material` when the
// lookup left it at 0 or less: a yield strength the input or an earlier step holds, the
// run's earlier answer, or the user's answer in the value dialog. A dialog refused (as in
// every batch run) leaves word 1 at 0, and the value is noted as lacking
// (noteLackingValue).
void supplyMissingValue(Engine& e, std::int64_t code, float material, float& temperature,
                        float thickness, float secondDim);

// The name of the property that code `code` (5, 6, 7, 8 or 10) asks for, as the status log
// and the user call it ("yield strength").
std::string_view propertyName(std::int64_t code);

// A value of property `code` of `material` at `temperature` (the job's units) that the data
// do not hold and no one gave: the component being designed (run control word 10) is left
// undesigned. The first such value of a component is kept for its MAWP row and the report's
// list of the components not designed; the Error of the property (3061 allowable stress,
// 3062 yield strength, 3063 expansion, 3064 modulus, 3065 tensile strength, 3066 the gasket
// factor m and seating stress y (code 2, the gasket data block); value 1 the
// material, value 2 the temperature) is posted once per component, and the status log names
// the property, the material, the temperature with its unit and the component. `why`, when
// given, is the reason another message has posted already (the temperature lies above the
// allowable-stress table: message 757): it replaces the log's "is not in the installation's
// data and was not given", and the property's Error is not posted.
// An allowable that the design code's rule forms from the strengths, asked above the end of
// the material's yield table: Error 3460 names the material and the table's end on the part
// that asks, and the value is noted lacking. False (nothing posted) at or below the end.
bool aboveYieldTable(Engine& e, float material, float temperature);

void noteLackingValue(Engine& e, std::int64_t code, float material, float temperature,
                      std::string_view why = {});

// Whether the gasket data block (code 2) just answered for `material` is the stand-in of a
// refused value dialog: a user material whose m and y no one gave (the dialogs are off for
// the run and the block holds m = y = 0). A design must not use these zeros.
bool gasketDataRefused(const Engine& e, float material);

// Component slot `component` takes the loads or the gasket diameter of the bolted joint of
// flange slot `flange`: when that flange was left undesigned because its gasket lacks m and
// y, `component` is noted as not designed for the same value (a tubesheet clamped in the
// joint or extended as its flange).
void inheritGasketLacking(Engine& e, long flange, long component);

// The "property" of a component left undesigned because its rules do not cover its
// geometry (a cone steeper than any rule takes): no material value is lacking, the design
// has no rule; its own Error is posted by the design.
inline constexpr std::int64_t kBeyondRules = 90;

// Component slot being designed (run control word 10) of `material` at `temperature` is left
// undesigned because its rules do not cover it: noted as a lacking value of kind kBeyondRules
// for its MAWP row ("N/D") and the report's list of the components not designed.
void noteBeyondRules(Engine& e, float material, float temperature);

// The "property" of a component left undesigned because a chart of its design rules is not
// held by the installation (a bellows chart curve of the RUVOZ fixed tubesheet): its own
// Error names the chart; noted for its MAWP row ("N/D") and the list of the components not
// designed.
inline constexpr std::int64_t kChartLacking = 91;

// The lacking value that left component slot `component` undesigned, if any.
std::optional<LackingValue> lackingValue(const Engine& e, long component);

// Component slot `component` is left undesigned by the Error `message` (posted on it, with
// the values given, unless the same Error was noted for it already): its MAWP rows print
// N/D and the report prints no page of it.
void noteNotDesigned(Engine& e, long component, std::int64_t message, float value1 = 0.f,
                     float value2 = 0.f);

// As noteNotDesigned, for a message the caller has posted already (a Warning or Limit of a
// lookup that names the part): only the mark; the first message noted for a slot is kept.
void markNotDesigned(Engine& e, long component, std::int64_t message);

// The Error that stopped the design of component slot `component` (0: none).
std::int64_t designStoppedBy(const Engine& e, long component);

// Whether component slot `component` was left undesigned, for a lacking material value or
// by an Error that stopped its design.
bool notDesignedComponent(const Engine& e, long component);

// Whether the lack of data of `material` was told already by the Error of the part whose
// input names it (CheckMainMaterials): a later value asked of it by another part leaves that
// part undesigned without a further Error.
bool materialToldLacking(const Engine& e, float material);

// The main materials of the job, checked as soon as they are assigned, before any part asks
// a value of them: the shell without a material (input 451) or with one the installation holds
// no data of, and the tubes of a unit with a bundle without a material (input 1126). Each is an
// Error on the part that names the input, and the part is left undesigned (the tubes leave the
// tubesheets undesigned with them: a tubesheet is never analysed with tube properties of 0).
// The shell's dependants (tubesheets, shell flanges) are marked with the tubes, once the
// flanges are assigned.
void CheckShellMaterial(Engine& e);
// A kettle shell (input 203 = 6) without its cylinder's material (input 551): Error on the
// kettle shell cylinder, which is not designed (nor are the nozzles on it).
void CheckKettleMaterial(Engine& e);
void CheckTubeMaterial(Engine& e);

// Every material input of the job (the inputs of kind "material" of the job-input reference)
// that names a databank number, checked before any part is designed against the design code
// of the run: a number no databank of the installation holds, or a material whose data form
// no design stress under the code (core/designstress.h), is one Error naming the input and
// the material; the parts that ask a value of it later are left undesigned without an Error
// of their own. Material codes (up to 100), user materials (480 to 499), gaskets, cladding
// and a shell that CheckShellMaterial has told are not checked here.
void CheckInputMaterials(Engine& e);

// Every nozzle the job places (an outside or inside diameter and a location) whose neck has no
// material once the material codes are turned into databank materials: an Error on the neck
// naming the input that gives it (the nozzle's own neck material, or its side's, 1801 or
// 1821), and the neck is not designed (nor its opening and pad, which stand on it; its flange
// is rated on the side the nozzle's location gives).
void CheckNozzleMaterials(Engine& e);

// Whether every tubesheet of the unit was left undesigned by the tubes' or the shell's
// missing material (CheckShellMaterial, CheckTubeMaterial), by tubes that leave the layout
// empty or by tubes the input check refused (TubesheetTubesRefused): the tubesheet analysis
// is not run and the report has no tubesheet pages (never an analysis with those
// properties at 0, nor of a tube without a bore).
bool TubesheetsLackMainMaterial(const Engine& e);

}  // namespace kalvo
