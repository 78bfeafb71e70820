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
inline constexpr long CoverAsCylinder = 19;  // of slot::CoverCylinderFlag(c): 1 = cover c is
                                             //   designed as a cylinder
inline constexpr long RadiographyRecord = 22;  // of slot::RadiographyRecord(c): the radiography
                                               //   type of component c, 3 when full is forced
inline constexpr long CladdingMaterial = 25;   // cladding material number of a component
inline constexpr long GivenCircEfficiency = 29;  // given circumferential joint efficiency
                                                 //   (components 1 to 4 and 127)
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
inline constexpr MasterCell ProgramCode{1, slot::ProgramCode};  // cell 134: program code,
                                                                //   hand-over mode 1
// General settings the component designs read.
inline constexpr MasterCell ShellBandLength{6, slot::Shell};   // cell 1001: shell length
inline constexpr MasterCell TubeLength{7, slot::Tubes};        // cell 1238
inline constexpr MasterCell ShellSideRadiographyClass{7, slot::ShellSide};  // cell 1324: 1 none,
                                                                            //   2 spot, 3 full
inline constexpr MasterCell TubeSideRadiographyClass{7, slot::TubeSide};  // cell 1325
inline constexpr MasterCell DesignCodeSpec{12, slot::GeneralData};  // cell 2323: code::DesignCode
inline constexpr MasterCell UnitSystem{4, slot::ShellSide};     // cell 724: code::UnitSystem
inline constexpr MasterCell ExchangerKind{4, slot::TubeSide};   // cell 725: code::ExchangerKind
inline constexpr MasterCell CladdingKind{25, 8};    // cell 4808: kind 2 is left out of the
                                                    //   joint raise of a clad component
inline constexpr MasterCell CladdingSwitch{25, 9};  // cell 4809: 1 to 3 cladding in use
inline constexpr MasterCell Edition{30, 8};         // cell 5808: design-code edition year
inline constexpr MasterCell BoltingStandard{13, slot::FirstBodyBolting};  // cell 2501: bolting
                                                                          //   standard selector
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
