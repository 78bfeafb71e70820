#pragma once
// Master cells that the input assignment fills: the general slots (123 general data, 124
// shell side, 125 tube side, 126 to 132 further general values) and the single cells of
// components it places. Written {column, slot}; the comment gives (slot, column).

#include <array>

#include "core/master.h"

namespace kalvo::mcell {

// General data (slot 123).
inline constexpr MasterCell TshMethodSel{2, 123};          // (123, 2): code 1 to 4
inline constexpr MasterCell SideOption{3, 123};            // (123, 3)
inline constexpr MasterCell EmptyWeight{5, 123};           // (123, 5) to (123, 7)
inline constexpr MasterCell FullWeight{6, 123};
inline constexpr MasterCell BundleWeight{7, 123};
inline constexpr MasterCell TubesheetCodeSel{14, 123};     // (123, 14)
inline constexpr MasterCell MaterialStandardSel{12, 122};  // (122, 12)

// Side data: column c of slot 124 (shell side) or 125 (tube side).
namespace side {
inline constexpr long Pressure = 1;         // design pressure with static head
inline constexpr long TestPressure = 2;
inline constexpr long DesignTemp = 5;
inline constexpr long Corrosion = 6;
inline constexpr long RadiographyClass = 7;
inline constexpr long TubePassesMark = 8;   // (125, 8): 2 when a front head D forces passes
inline constexpr long TestTemp9 = 9;        // (124, 9), (125, 9)
inline constexpr long Pwht = 10;
inline constexpr long PressureVsVacuum = 13;
inline constexpr long Density = 17;         // densities as entered, slots 124 to 127
inline constexpr long VacuumTemp = 22;
inline constexpr long SpecificWeight = 30;  // (124, 30), (125, 30); (128, 30) the default
}  // namespace side
inline constexpr MasterCell ShellSideMeanDensity{16, 126};  // (126, 16)
inline constexpr MasterCell TubeSideMeanDensity{16, 127};   // (127, 16)
inline constexpr MasterCell WaterDensity{30, 127};          // (127, 30)
inline constexpr MasterCell DefaultSpecificWeight{30, 128};  // (128, 30)
inline constexpr MasterCell ShellSideVacuumPressure{2, 129};  // (129, 2)
inline constexpr MasterCell TubeSideVacuumPressure{2, 130};   // (130, 2)
inline constexpr MasterCell ShellSideTemp587{12, 129};        // (129, 12)
inline constexpr MasterCell TubeSideTemp599{12, 130};         // (130, 12)
inline constexpr MasterCell TubeSideTestValue{1, 130};        // (130, 1): T0 under test
inline constexpr MasterCell ShellSideStaticHead{17, 41};      // (41, 17), (42, 17)
inline constexpr MasterCell TubeSideStaticHead{17, 42};
inline constexpr MasterCell ShellSideFluidHeight{18, 41};     // (41, 18), (42, 18)
inline constexpr MasterCell TubeSideFluidHeight{18, 42};
inline constexpr MasterCell ShellSideEnteredPressure{19, 41};  // (41, 19), (42, 19)
inline constexpr MasterCell TubeSideEnteredPressure{19, 42};

// Single copies of the general step.
inline constexpr MasterCell Value101{6, 11};     // (11, 6)
inline constexpr MasterCell Value102{6, 10};     // (10, 6)
inline constexpr MasterCell ShellSidePressure292{18, 9};   // (9, 18)
inline constexpr MasterCell TubeSidePressure293{18, 10};   // (10, 18)
inline constexpr MasterCell ShellSideStd1754{9, 131};      // (131, 9)
inline constexpr MasterCell TubeSideStd1753{9, 132};       // (132, 9)
inline constexpr MasterCell NozzleCount1769{6, 128};       // (128, 6) to (128, 9)
inline constexpr MasterCell NozzleCount1770{7, 128};
inline constexpr MasterCell NozzleCount1813{8, 128};
inline constexpr MasterCell NozzleCount1833{9, 128};
inline constexpr MasterCell Value108{11, 130};             // (130, 11)
inline constexpr MasterCell FrontPlateLength{13, 44};      // (44, 13), (45, 13)
inline constexpr MasterCell RearPlateLength{13, 45};
inline constexpr MasterCell FrontPlateWidth{12, 44};       // (44, 12), (45, 12)
inline constexpr MasterCell RearPlateWidth{12, 45};
inline constexpr MasterCell FrontPlateThickness{4, 44};    // (44, 4) and (44, 19)
inline constexpr MasterCell FrontPlateThickness2{19, 44};
inline constexpr MasterCell RearPlateThickness{4, 45};
inline constexpr MasterCell RearPlateThickness2{19, 45};
inline constexpr MasterCell FrontPartitionOrientation{23, 44};  // (44, 23), (45, 23)
inline constexpr MasterCell RearPartitionOrientation{23, 45};
inline constexpr MasterCell ImpingementType{1, 43};        // (43, 1)
inline constexpr MasterCell BaffleValue1157{15, 39};       // (39, 15)
inline constexpr MasterCell Value1219{9, 114};             // (114, 9)
inline constexpr MasterCell Value114{1, 29};               // (29, 1)
inline constexpr long kGasketValueColumn = 19;             // (31, 19) to (37, 19)
inline constexpr long kFirstGasketSlot = 31;

// Material cells a front head D clears: (12, 2), (3, 2), (4, 2), (17, 2), (31, 2).
inline constexpr MasterCell RearTshMaterial{2, 12};
inline constexpr MasterCell RearCylMaterial{2, 3};
inline constexpr MasterCell ShellCoverCylMaterial{2, 4};
inline constexpr MasterCell FrontCoverFlangeMaterial{2, 17};
inline constexpr MasterCell FirstGasketMaterial{2, 31};

// Type codes of the covers (column 1 of slots 5 to 7) and their kind-14 mark (column 23).
inline constexpr long kCoverMarkColumn = 23;
inline constexpr MasterCell FrontCoverType{1, 5};
inline constexpr MasterCell RearCoverType{1, 6};
inline constexpr MasterCell ShellCoverType{1, 7};

// Cylinders: companion slots s + 100 hold the joint efficiency (column 11); the shell's
// thickness again in (8, 31) and its joint efficiency again in (50, 14).
inline constexpr long kCompanionSlotOffset = 100;
inline constexpr long kEfficiencyColumn = 11;
inline constexpr MasterCell ShellThicknessAgain{31, 8};
inline constexpr MasterCell ShellEfficiencyAgain{14, 50};
inline constexpr long ShellRingSlot = 184;   // stiffening rings of the shell
inline constexpr long KettleRingSlot = 183;  // stiffening rings of the kettle shell cylinder

// ---- Body flanges, backing flanges and tubesheets ----
inline constexpr MasterCell FrontCylOption5{5, 2};  // (2, 5), (3, 5): 1 with option 597 = 2
inline constexpr MasterCell RearCylOption5{5, 3};
inline constexpr MasterCell DoubleTubesheetType{14, 126};     // (126, 14)
inline constexpr MasterCell TubesheetVacuumTemp{22, 126};     // (126, 22)
inline constexpr MasterCell ShellSideMeanMetalTemp{9, 124};   // (124, 9)
inline constexpr MasterCell TubeSideMeanMetalTemp{9, 125};    // (125, 9)
inline constexpr MasterCell TubesheetDesignTemp{1, 129};      // (129, 1)
inline constexpr MasterCell TubesheetMeanMetalTemp{1, 130};   // (130, 1)
inline constexpr MasterCell ShellSideTshCorrosion{3, 129};    // (129, 3)
inline constexpr MasterCell TubeSideTshCorrosion{3, 130};     // (130, 3)
inline constexpr MasterCell TubeJointType{9, 38};             // (38, 9): 1 to 10
inline constexpr MasterCell TubeValue95{17, 38};              // (38, 17)
inline constexpr MasterCell TubeJointOrder{24, 40};           // (40, 24)
inline constexpr MasterCell TubeJointTypeGiven{18, 46};       // (46, 18)
inline constexpr MasterCell FrontCladMark{23, 15};  // (15, 23), (16, 23): 1 when the tubesheet
inline constexpr MasterCell RearCladMark{23, 16};   //   has a thickness
inline constexpr MasterCell SupportCell48Col30{30, 48};       // (48, 30) from input 962
inline constexpr MasterCell SupportCell48Col18{18, 48};       // (48, 18) from input 963
inline constexpr long RearHeadWSlot = 26;                     // rear head W parts
inline constexpr long RearHeadPFlangeSlot = 27;               // rear head P: the materials of
inline constexpr long RearHeadPCoverSlot = 29;                //   flanges 22 and 18

// Body flange slot triples (flange, bolting, gasket) in the order of their assignment, and
// the two backing flanges.
struct FlangeTriple {
    long flange, bolting, gasket;
};
inline constexpr std::array<FlangeTriple, 7> kBodyFlangeTriples = {{{19, 103, 33},
    {17, 101, 31}, {21, 101, 35}, {22, 105, 36}, {18, 102, 32}, {20, 104, 34}, {23, 105, 36}}};
inline constexpr std::array<long, 2> kBackingFlangeSlots = {24, 25};


// ---- Nozzles, test data, component presence and the cross-component derivations ----
// Side cells of the nozzles: the flange rating of each side (the rating table's value).
inline constexpr MasterCell ShellNozzleRating{3, 124};  // (124, 3)
inline constexpr MasterCell TubeNozzleRating{3, 125};   // (125, 3)
inline constexpr MasterCell NozzleSideValue1806{4, 129};  // (129, 4), (130, 4)
inline constexpr MasterCell NozzleSideValue1826{4, 130};
inline constexpr MasterCell ShellPartMaterial{2, 181};  // (181, 2), (182, 2): materials of
inline constexpr MasterCell TubePartMaterial{2, 182};   //   the further nozzle parts
inline constexpr MasterCell NozzleRatingValue{10, 128};  // (128, 10)
inline constexpr long kJacketSlotBase = 114;  // jacket k (1, 2) of nozzle A or B: slot 114 + k
inline constexpr long kJacketPairBase = 112;  //   and its values in slot 112 + k
// Test data: the test-pressure ratios (184, 14) shell side and (184, 15) tube side; the
// side pairs of slots 181 to 185 and 188 to 192 in columns 14 and 15.
inline constexpr MasterCell ShellTestRatio{14, 184};
inline constexpr MasterCell TubeTestRatio{15, 184};
inline constexpr long kShellPairColumn = 14;
inline constexpr long kTubePairColumn = 15;
// Cross-component derivations.
inline constexpr MasterCell ShellCount{18, 1};            // (1, 18): number of shells
inline constexpr MasterCell ShellODForLater{9, 123};      // (123, 9), (123, 10): the shell
inline constexpr MasterCell ShellIDForLater{10, 123};     //   diameters for later steps
inline constexpr MasterCell KettleWeirType{1, 46};        // (46, 1): -1 no weir
inline constexpr MasterCell KettleWeirValue{2, 46};       // (46, 2)
inline constexpr MasterCell ShellSidePressurePerUnit{23, 124};  // (124, 23), (125, 23)
inline constexpr MasterCell TubeSidePressurePerUnit{23, 125};
inline constexpr MasterCell ShellInletEnd{16, 74};        // (74, 16): 1 front, 2 rear end
inline constexpr MasterCell TubeProjectionValue{16, 37};  // (37, 16)
// The baffle zone (baffles 39, tubes 38, bundle values 40 to 44).
inline constexpr MasterCell BaffleType{1, 39};            // t
inline constexpr MasterCell BaffleDiameter{3, 39};
inline constexpr MasterCell BaffleCount{5, 39};           // n
inline constexpr MasterCell BaffleSpacing{10, 39};        // s, centre to centre
inline constexpr MasterCell Baffle5Length{20, 39};        // added length of baffle type 5
inline constexpr MasterCell RearArrangementA{21, 39};     // rear-end arrangement values of
inline constexpr MasterCell RearArrangementB{22, 39};     //   U-tube and floating-head bundles
inline constexpr MasterCell BundleEndSpacing{23, 39};     // an end spacing entered
inline constexpr MasterCell CentralLength{29, 39};        // C
inline constexpr MasterCell UnbaffledLength{30, 39};      // the tube length without baffles
inline constexpr MasterCell SpanIncrement{28, 40};
inline constexpr MasterCell SpanValue{30, 40};
inline constexpr MasterCell FrontEndSpace{29, 41};
inline constexpr MasterCell RearEndSpace{29, 42};
inline constexpr MasterCell CentralNozzleSpacing{30, 41};
inline constexpr MasterCell SecondNozzleSpacing{30, 42};
inline constexpr MasterCell RearEndAllowance{31, 41};     // e
inline constexpr MasterCell CentralSpacingDivisor{30, 44};
inline constexpr MasterCell SecondSpacingDivisor{31, 44};
inline constexpr MasterCell TubeOD{3, 38};
inline constexpr MasterCell TubePitch{6, 38};

}  // namespace kalvo::mcell
