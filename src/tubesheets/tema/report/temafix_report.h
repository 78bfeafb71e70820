#pragma once
// Detailed report of a TEMA fixed tubesheet: the general pages, the results block and the
// tube-to-tubesheet joint block of one tubesheet record (11 to 14) loaded in CompRecIn.
//
// Arguments of all three: the page code (3 characters, handed to every page unchanged), the
// record number (the tubesheet's component number) and the tubesheets-differ flag (1: the
// front and rear tubesheets are reported apart, each under its component name; any other
// value: one common heading).

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// RTSGEN: design data (or double-tubesheet data), the kettle shell's effective modulus,
// the flanged extension and differential expansion, the thicknesses case by case; then
// RTSTUB. A record number below 1 is taken as 11.
void RTSGEN(Engine& e, std::string_view pageCode, std::int64_t record, std::int64_t differ);

// RTSTUB: the shell and tube stresses of the four load cases with a "*" at each value over
// its allowable, the tube and modulus data, the factors and effective pressures; then
// RTJLOD.
void RTSTUB(Engine& e, std::string_view pageCode, std::int64_t record, std::int64_t differ);

// RTJLOD: the longitudinal stresses, tube buckling, joint loads, the joint table of the ten
// joint types and the interface pressure of an expanded joint. Written only when an
// expansion-joint factor of a case is above 0; its pages are paired two to a report page
// by the run's pairing counter.
void RTJLOD(Engine& e, std::string_view pageCode, std::int64_t record, std::int64_t differ);

}  // namespace kalvo
