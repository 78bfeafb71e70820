#pragma once
// End-of-run exports to the results file.

#include <cstdint>

namespace kalvo {

struct Engine;
struct TubeLayout;

// RESFIN: the per-flange result arrays (RESFLG), then the drawing geometry keys (RESDRW).
void RESFIN(Engine& e);

// Kind and design-standard codes of a body flange of type code t (truncated; 0 for a
// position without a flange).
struct FlangeCodes {
    std::int64_t kind = 0;
    std::int64_t standard = 0;
};
FlangeCodes flangeCodes(long t);

// The flange, bolting and gasket slots of flange position 1 to 7, by the rear-head type
// code and the exchanger kind (both truncated).
struct FlangeSlots {
    long flange, bolting, gasket;
};
FlangeSlots flangeSlots(long position, long rearType, long kind);

// Drops every tube row without tubes, keeping the others in their order (tubes per row,
// X and Y), and stores the new row count (the count taken within 0 to 400); returns it.
long trimTubeRows(TubeLayout& l);

}  // namespace kalvo
