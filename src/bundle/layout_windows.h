#pragma once
// The impingement plate under the shell inlet and the tube counts of the baffle windows of
// the finished layout. Lengths in the layout's length unit.

#include <cstdint>

namespace kalvo {

class MasterArray;
struct TubeLayout;
struct TubeGrid;
struct WindowCounts;
struct DistinctValues;

// The arguments of IMPPRT in their order.
struct ImpPrtArgs {
    float shellID = 0.f;
    float inletOD = 0.f;     // outside diameter of the shell inlet nozzle (0: none found)
    float passedOn = 0.f;    // passed through, not used
    float secondOD = 0.f;    // outside diameter of the second inlet nozzle (0: none found)
    float type = 0.f;        // protection type: 2 to 5 set a plate
    float gap = 0.f;         // plate-to-tube gap (0: 1/8 in or 3 mm; up to 0.03: none)
    float diameter = 0.f;    // plate diameter (0: by default)
    float length = 0.f;      // plate length (0: by default)
    float width = 0.f;       // plate width (0: by default)
    float thickness = 0.f;   // plate thickness (0: 1/4 in or 6 mm)
    float distance = 0.f;    // plate distance from the tubes (0: by the tube clearance)
    float unitSystem = 1.f;  // 1 inches, 2 and 3 millimetres
};

// IMPPRT: the impingement plate fields of the layout. A field the type does not set keeps
// its value. With `master`, the plate's diameter, thickness, width and length also go to
// the impingement plate's cells.
void IMPPRT(TubeLayout& b, const ImpPrtArgs& a, MasterArray* master);

// WINCNT: the tubes and rows (columns for vertical cuts) in each baffle window zone and the
// largest number of tubes in one row (column). Brings a baffle type outside 1 .. 3 to 1.
void WINCNT(TubeLayout& b, const TubeGrid& g, WindowCounts& w);

// UNQLST: operation 1 empties the list and returns 0; any other adds the value and returns
// 1 when it was new (no listed value within 1e-4), else 0. A value new to a full list
// counts as new and is not stored.
int UNQLST(DistinctValues& list, std::int64_t operation, float value);

}  // namespace kalvo
