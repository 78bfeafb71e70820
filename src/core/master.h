#pragma once
// MasterArray: the per-component calculation variables, 31 quantities of each of the
// 200 component slots; cell = 200 x (column - 1) + slot. M(column, slot) is the only way
// in.

#include <cstddef>

#include "core/block.h"

namespace kalvo {

// The columns that mean the same for every component slot. The names of all other cells
// live in core/cells/<kind>.h, one header per kind of slot.
namespace col {
inline constexpr long TypeCode = 1;   // component type code
inline constexpr long Material = 2;   // material number
inline constexpr long OD = 3;         // outside diameter
inline constexpr long Thickness = 4;  // thickness
inline constexpr long ID = 13;        // inside diameter
}  // namespace col

// A single master cell named by its column and slot.
struct MasterCell {
    long column;
    long slot;
};

class MasterArray {
  public:
    static constexpr long kSlots = 200;  // component slots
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

// CompMatList: per component slot, the material number its design actually used (after
// a thickness-dependent or plate-equivalent replacement).
using CompMatList = Block<float, MasterArray::kSlots, "CompMatList">;

}  // namespace kalvo
