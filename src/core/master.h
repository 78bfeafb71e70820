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
inline constexpr long GivenYield = 30;      // of slots 1 to 4: a yield strength given in the input
inline constexpr long TubeYield = 27;       // of slot 38: the tube material's yield strength
inline constexpr long AboveNoteLimit = 28;  // of slot 13 or 14 (tubesheet 11 or 12 + 2): 1 when
                                            //   the design temperature is above the limit of
                                            //   the tubesheet material's T note
inline constexpr long ExtPressureWall = 31;  // wall for the external design pressure taken as
                                             //   an internal one
inline constexpr long CoverAsCylinder = 19;  // of slot::CoverCylinderFlag(c): 1 = cover c is
                                             //   designed as a cylinder
inline constexpr long RadiographyRecord = 22;  // of slot::RadiographyRecord(c): the radiography
                                               //   type of component c, 3 when full is forced
inline constexpr long CladdingMaterial = 25;   // cladding material number of a component
inline constexpr long GivenCircEfficiency = 29;  // given circumferential joint efficiency
                                                 //   (components 1 to 4 and 127)
// Heads and covers under internal pressure (V_VCOVX, ENDTHK, WEFC).
inline constexpr long HeadActualThk = 24;       // of a cover slot: the actual thickness of a RUVOZ
                                                //   ellipsoidal head, read back by ENDTHK
inline constexpr long CylinderAllowance = 17;   // of a cylinder slot: the allowance off its wall
                                                //   and onto its inside diameter (flat ends)
inline constexpr long NozzleAxial = 5;          // of a nozzle neck: 1 front, 9 rear axial nozzle
inline constexpr long NozzleAngle = 7;          // of a nozzle neck: 360 on the head's axis
inline constexpr long ConeSmallEndID = 8;       // of slots 5 and 6: the conical cover's small end
inline constexpr long HeadPipeMark = 23;        // of a cover slot: 14 when of a pipe material
inline constexpr long KnuckleOverride = 16;     // of slot::CladdingRatio(c): a knuckle radius
inline constexpr long CrownOverride = 17;       // of slot::CladdingRatio(c): a crown radius
inline constexpr long PercentDiameter = 23;     // of slot c + 3: the diameter of the percentages
inline constexpr long DomeCrownRadius = 19;     // of slots 71 to 79: crown radius R_b - c
inline constexpr long DomeKnuckleRadius = 20;   // of slots 71 to 79: knuckle radius r_b - c
inline constexpr long KettleAllowance = 10;     // of slot 126: the reducer's allowance
inline constexpr long KettleSmallEndAllowance = 16;  // of slot 120: the small end's allowance
inline constexpr long HeadCalcThk = 30;         // of a cover slot: positive, the actual thickness
                                                //   counts as available (thin-head buckling)
// ---- Conical reducer (slot 126) as the junction analysis reads it ----
inline constexpr long ConeLength = 6;         // axial length of the cone
inline constexpr long ReducerSmallEndID = 9;  // inside diameter at the small end
inline constexpr long ConeCorrosion = 10;     // corrosion allowance of the cone
inline constexpr long ConeHalfApexAngle = 12; // half-apex angle in degrees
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

// General settings.
inline constexpr MasterCell HostWord{30, 9};             // the host's word (standard variant)
inline constexpr MasterCell Orientation{8, 123};         // code::Orientation
inline constexpr MasterCell RadiographyOption{13, 123};  // 2: radiography settings asked for

// Shell, heads and their loop-back cells.
inline constexpr MasterCell ShellType{1, 1};  // shell type code
inline constexpr MasterCell ShellThickness{4, 1};
inline constexpr MasterCell ShellLengthA{8, 1};  // the two lengths whose larger one is the
inline constexpr MasterCell ShellLengthB{9, 1};  //   shell length of a unit without bundle
inline constexpr MasterCell ShellLength{12, 1};
inline constexpr MasterCell ShellDemand{19, 1};        // shell demand of the tubesheet analyses
inline constexpr MasterCell TshDiameterDemand{20, 1};  // tubesheet diameter they call for
inline constexpr MasterCell ShellLengthFixed{23, 1};   // above 0: the shell length is kept
inline constexpr MasterCell FrontHeadType{1, 2};       // front head type code
inline constexpr MasterCell FrontCylValue{16, 2};      // front head cylinder value and its limit
inline constexpr MasterCell FrontCylLimit{19, 2};      //   (Note 509)
inline constexpr MasterCell RearCylType{1, 3};         // rear head cylinder type code
inline constexpr MasterCell RearCylValue{16, 3};       // rear head cylinder value and its limit
inline constexpr MasterCell RearCylLimit{19, 3};       //   (Note 509)
inline constexpr MasterCell KettleCylMaterial{2, slot::KettleCylinder};  // cell 327

// Tubesheets, tubes, body flanges, backing ring and expansion joint.
inline constexpr MasterCell FrontTshOD{3, 11};
inline constexpr MasterCell FrontTshThickness{4, 11};
inline constexpr MasterCell RearTshThickness{4, 12};
inline constexpr MasterCell RearTshCol8{8, 12};          // taken off the backing ring thickness
inline constexpr MasterCell FrontTshBandDemand{30, 11};  // band thickness the tubesheets call
inline constexpr MasterCell RearTshBandDemand{30, 12};   //   for (Note 524)
inline constexpr MasterCell FrontTshThkFixed{31, 11};    // above 0: the thickness is the
inline constexpr MasterCell RearTshThkFixed{31, 12};     //   user's and stays
inline constexpr MasterCell TubeCount{5, 38};
inline constexpr MasterCell OuterTubeLimit{14, 38};
inline constexpr MasterCell BodyFlange22Material{2, 22};
inline constexpr MasterCell BackingRingThickness{4, 25};
inline constexpr MasterCell BackingRingForm{5, 25};  // code::kBackingRingFollowsTubesheet
inline constexpr MasterCell BackingRingThkInput{16, 25};
inline constexpr MasterCell ExpJointRequest{16, 46};  // 1: a tubesheet calls for a joint
inline constexpr MasterCell ExpJointOD{3, 117};
inline constexpr MasterCell ExpJointCell119{14, 119};  // from input ExpJointValue1399
inline constexpr MasterCell ExpJointCell120{14, 120};  // from input ExpJointValue1400

// Supports, wind and nozzle loads.
inline constexpr MasterCell SupportMaterial{2, 47};        // above 0: the unit has supports
inline constexpr MasterCell SaddleCheckValue{18, 47};      // saddle value and its limit: the
inline constexpr MasterCell SaddleCheckLimit{21, 47};      //   Zick analysis re-runs while above
inline constexpr MasterCell SaddleFlag{20, 47};            // 1: Warning 46 without Division 2
inline constexpr MasterCell FinalFrontPassA{16, 49};       // both above 0: the nozzle step asks
inline constexpr MasterCell FinalFrontPassB{17, 49};       //   for a final front head pass
inline constexpr MasterCell FinalRearPassA{16, 50};        // both above 0: a final rear head
inline constexpr MasterCell FinalRearPassB{17, 50};        //   pass
inline constexpr MasterCell BasePlateDepth{5, 121};        // the saddle sizing re-runs until
                                                           //   it returns this value
inline constexpr MasterCell WindSecondPass{16, 128};       // 1: the wind step asked for a pass
inline constexpr MasterCell SkirtWindRepeat{25, 129};      // 1: the skirt design asks for the
                                                           //   wind iteration once more
inline constexpr MasterCell HorizontalSupport{16, 130};    // code::kNoSaddleAnalysis
inline constexpr MasterCell VerticalSupport{17, 130};      // code::VerticalSupport
inline constexpr MasterCell SphericalWrcFactors{20, 130};  // 1: nozzle load method 6

// One end (front or rear) of a unit without a tube bundle: its cover, its body flange and
// its head settings.
struct EndCells {
    MasterCell coverType;  // cover type code
    MasterCell coverThickness;
    MasterCell coverCol5;  // the cover's straight part and depth, which add to the shell
    MasterCell coverCol7;  //   length with the thickness and column 17
    MasterCell coverCol17;
    MasterCell flangeMaterial;  // body flange material; 0: no body flange
    MasterCell headCol19;       // above 0: the cover keeps its own value of column 26
    MasterCell headKeep;        // code::kCoverKeptApart keeps a type-6 cover off the length
    MasterCell headCol26;       // set from the shell thickness
    MasterCell headCol27;       // set from headKeep
    MasterCell headCol31;       // above 0: the shell thickness is kept
};
inline constexpr EndCells FrontEnd{{1, 5},  {4, 5},  {5, 5},  {7, 5},  {17, 5}, {2, 17},
                                   {19, 8}, {24, 8}, {26, 8}, {27, 8}, {31, 8}};
inline constexpr EndCells RearEnd{{1, 6},  {4, 6},  {5, 6},  {7, 6},  {17, 6}, {2, 18},
                                  {19, 9}, {24, 9}, {26, 9}, {27, 9}, {31, 9}};
inline constexpr MasterCell TubeSideCladdingOption{24, 10};   // cell 4610: code::kCladdingNoCredit
inline constexpr MasterCell ShellSideCladdingOption{25, 10};  // cell 4810
inline constexpr MasterCell RearCylinderThickness{18, 27};    // cell 3427: the rear-head cylinder
                                                              //   wall of rear-head codes 41-49
inline constexpr MasterCell TubeUnderTolerance{17, 43};  // cell 3243: the tubes' under-tolerance
                                                         //   allowance (length)
// Output section.
inline constexpr MasterCell PromptsOffMark{14, 30};   // -5 when the input turns prompts off
inline constexpr MasterCell RearHeadType{1, 3};       // rear head type code
inline constexpr MasterCell TubeProjFront{12, 37};    // tube projection beyond the front
inline constexpr MasterCell TubeProjRear{14, 37};     //   and the rear tubesheet
inline constexpr MasterCell TubeHoleDiameter{19, 39};  // tube hole diameter of the tubesheets
// Division 2 material records: the reference (ambient) temperatures of the two sides
// (0: not given) and the design temperatures.
inline constexpr MasterCell ShellSideRefTemperature{12, 128};  // cell 2328
inline constexpr MasterCell TubeSideRefTemperature{13, 128};   // cell 2528
inline constexpr MasterCell ShellSideDesignTemp{5, 124};       // cell 924
inline constexpr MasterCell TubeSideDesignTemp{5, 125};        // cell 925
inline constexpr MasterCell TubesheetDesignTemp{1, 129};       // cell 129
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
