#pragma once
// A tubesheet as made, for the parts laid out around it: the bolt grips, the lengths of the
// shell and the covers, the weights and their centres of gravity, the nozzle and support
// positions.
//
// The tubesheet step forms the plate of each tubesheet once and records its base metal and
// its total thickness, base metal and cladding (cells::tubesheet::BaseThickness and
// TotalThickness of the tubesheet's values slot 15 or 16). The plate the thickness rule sizes
// (col::Thickness of the tubesheet) already counts k times the cladding, so that plate plus
// the cladding is not the tubesheet as made: a clad tubesheet would come out thicker by
// k times its cladding. Unclad, base metal and total are the plate itself.
//
// Until the step has formed a plate (no total recorded yet, or the plate cleared for the next
// pass of the design), the plate and its cladding as they stand are all there is.

#include "core/cells/tubesheet.h"
#include "core/master.h"
#include "core/slots.h"

namespace kalvo::tubesheet_made {

// The values slot (cladding, base, total) of tubesheet slot 11 or 12.
constexpr long valuesSlot(long tubesheet) {
    return tubesheet - slot::FrontTubesheet + slot::FrontTshValues;
}

// The step has formed the plate of tubesheet 11 or 12 (its total recorded) and the plate
// stands (a plate cleared for the next pass of the design has no total yet).
inline bool formed(const MasterArray& m, long tubesheet) {
    return m.M(cells::tubesheet::TotalThickness, valuesSlot(tubesheet)) > 0.f &&
           m.M(col::Thickness, tubesheet) > 0.f;
}

// The cladding thickness of tubesheet 11 or 12 (0: none).
inline float cladding(const MasterArray& m, long tubesheet) {
    return m.M(col::Thickness, valuesSlot(tubesheet));
}

// The whole thickness of tubesheet 11 or 12: base metal and cladding.
inline float total(const MasterArray& m, long tubesheet) {
    if (formed(m, tubesheet))
        return m.M(cells::tubesheet::TotalThickness, valuesSlot(tubesheet));
    return m.M(col::Thickness, tubesheet) + cladding(m, tubesheet);
}

// The base metal of tubesheet 11 or 12 (the whole plate when unclad).
inline float baseMetal(const MasterArray& m, long tubesheet) {
    if (formed(m, tubesheet))
        return m.M(cells::tubesheet::BaseThickness, valuesSlot(tubesheet));
    return m.M(col::Thickness, tubesheet);
}

}  // namespace kalvo::tubesheet_made
