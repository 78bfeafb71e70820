#pragma once
// MasterArray: the per-component calculation variables, 31 quantities of each of the
// 200 component slots; cell = 200 x (column - 1) + slot. M(column, slot) is the only way
// in.

#include <cstddef>

#include "core/block.h"
#include "core/slots.h"

namespace kalvo {

// Columns of the master array the calculation names.
namespace col {
inline constexpr long TypeCode = 1;   // component type code
inline constexpr long Material = 2;   // material number
inline constexpr long OD = 3;         // outside diameter
inline constexpr long Thickness = 4;  // thickness
inline constexpr long Elevation = 12;
inline constexpr long ID = 13;  // inside diameter
}  // namespace col

// A single master cell named by its column and slot.
struct MasterCell {
    long column;
    long slot;
};
namespace mcell {
// Pad option of a nozzle pad without a standard wall (cells 3428, 3429 and 3430): the
// larger of the first two, or the third when it is above 0.
inline constexpr MasterCell PadOption1{18, 28};                 // cell 3428
inline constexpr MasterCell PadOption2{18, 29};                 // cell 3429
inline constexpr MasterCell PadOption3{18, 30};                 // cell 3430
// Design-code edition year the host reports for the run (0: none), cell 5808.
inline constexpr MasterCell DesignEdition{30, 8};
inline constexpr MasterCell ProgramCode{1, slot::ProgramCode};  // cell 134: program code,
                                                                //   hand-over mode 1
}  // namespace mcell

class MasterArray {
  public:
    static constexpr long kSlots = slot::kCount;
    static constexpr long kColumns = 31;
    static constexpr long kCells = kSlots * kColumns;

    float& M(long column, long slot) { return cells_(index(column, slot)); }
    float M(long column, long slot) const { return cells_(index(column, slot)); }
    float& M(MasterCell c) { return M(c.column, c.slot); }
    float M(MasterCell c) const { return M(c.column, c.slot); }

    // The whole array as the hand-over files carry it (cell n at index n - 1).
    float* data() { return cells_.data(); }
    const float* data() const { return cells_.data(); }

  private:
    static long index(long column, long slot) {
        if (column < 1 || column > kColumns || slot < 1 || slot > kSlots)
            blockIndexFault("MasterArray", kSlots * (column - 1) + slot);
        return kSlots * (column - 1) + slot;
    }
    Block<float, kCells, "MasterArray"> cells_{};
};
static_assert(sizeof(MasterArray) == 24800);

}  // namespace kalvo
