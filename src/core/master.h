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
inline constexpr long NozzleKind = 8;  // of a nozzle neck: code::kNozzleKindExempt
inline constexpr long Host = 11;       // of a nozzle neck: the component it sits on
inline constexpr long Elevation = 12;
inline constexpr long ID = 13;  // inside diameter
inline constexpr long FormingStrain = 16;  // of slot::FormingStrain(c), components 1 to 4: the
                                           //   forming strain in percent
inline constexpr long NozzleID = 17;       // of a nozzle neck: its inside diameter
inline constexpr long NeckFormingStrain = 17;  // of slot::NozzleDome(n): the neck's forming strain
inline constexpr long TemaMinimumWall = 22;    // TEMA minimum wall of a cylinder; of a nozzle
inline constexpr long GivenNeckEfficiency = 22;  //   neck in neck mode: a given efficiency
inline constexpr long CladdingRatio = 23;  // of slot::CladdingRatio(c): cladding strength ratio
inline constexpr long CoverEfficiency = 25;  // of slot::CoverCylinderFlag(c): E of a cover
                                             //   designed as a cylinder
inline constexpr long NozzleCorrosionOnAlloy = 25;  // of slot ShellSide/TubeSide: corrosion of a
                                                    //   carbon-steel neck on an alloy host
inline constexpr long CladdingStress = 26;    // allowable stress of a component's cladding
inline constexpr long NeckCalculatedThk = 26;  // of slot::NozzleDome(n): the calculated neck
                                               //   wall when the given one is too thin
inline constexpr long CladdingThickness = 27;
inline constexpr long RequiredWall = 28;  // required wall under internal pressure
inline constexpr long ExtPressureWall = 31;  // wall for the external design pressure taken as
                                             //   an internal one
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
inline constexpr MasterCell TubeSideCladdingOption{24, 10};   // cell 4610: code::kCladdingNoCredit
inline constexpr MasterCell ShellSideCladdingOption{25, 10};  // cell 4810
inline constexpr MasterCell RearCylinderThickness{18, 27};    // cell 3427: the rear-head cylinder
                                                              //   wall of rear-head codes 41-49
inline constexpr MasterCell TubeUnderTolerance{17, 43};  // cell 3243: the tubes' under-tolerance
                                                         //   allowance (length)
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

// CompMatList: per component slot, the material number its design actually used (after
// a thickness-dependent or plate-equivalent replacement).
using CompMatList = Block<float, slot::kCount, "CompMatList">;

}  // namespace kalvo
