#pragma once
// Unit conversion of the whole input held in the master array: US customary to SI, or SI
// and metric (kgf) to US customary, when a change code asks for the other unit system.

namespace kalvo {

struct Engine;

// The unit type of master cell `cell` (1 to 2600, columns 1 to 13): 1 length, 4 area,
// 5 mass, 11 temperature, 37 line load or spring rate, 43 pressure; 0 not converted (also
// for any cell outside 1 to 2600).
int CellUnitType(long cell);

// The factor that turns a value of unit type `type` (1 to 50) in US customary units into
// SI units; 0 for a type the conversion does not use.
float UnitFactor(int type);

}  // namespace kalvo
