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
inline constexpr MasterCell DoubleTubesheetType{14, 126};     // (126, 14)
inline constexpr MasterCell TubesheetVacuumTemp{22, 126};     // (126, 22)
inline constexpr MasterCell ShellSideMeanMetalTemp{9, 124};   // (124, 9)
inline constexpr MasterCell TubeSideMeanMetalTemp{9, 125};    // (125, 9)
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
inline constexpr MasterCell BaffleSupportCount{20, 39};  // intermediate supports of baffle type 5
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
// ---- Bundle, supports and expansion joint (ASGBDL, ASGSUP, ASGEXJ) ----
// An input copied into a master cell; `whenPositive`: only an input above 0 is copied.
struct CellFromInput {
    long input;
    MasterCell cell;
    bool whenPositive = false;
};

// Tubes (slot 38), finned-tube root geometry (slot 40), tube kind and projections (37, 41).
inline constexpr MasterCell TubeType{1, 38};         // (38, 1): 1 plain, else the fin density
inline constexpr MasterCell TubeMaterial{2, 38};     // (38, 2)
inline constexpr MasterCell TubeWall{4, 38};         // (38, 4)
inline constexpr MasterCell TubeLayoutCode{8, 38};   // (38, 8): 1 30, 2 60, 3 90, 4 45 degrees
inline constexpr MasterCell TubeKindCopy{16, 38};    // (38, 16): the tube kind, 1 when not given
inline constexpr MasterCell TubeKindFin{20, 41};     // (41, 20): the tube kind as entered
inline constexpr MasterCell TubeValue1130{13, 37};   // (37, 13)
inline constexpr MasterCell FinRootDiameter{20, 40};  // (40, 20)
inline constexpr MasterCell FinRootWall{21, 40};      // (40, 21): wall under the fins
inline constexpr MasterCell TubeJointOption{15, 40};  // (40, 15): 2 no tube projections
inline constexpr MasterCell BaffleCut1229{10, 40};    // (40, 10)
inline constexpr MasterCell TubePasses{8, 125};       // (125, 8)
inline constexpr MasterCell PassPartitionType{1, 44};  // (44, 1)
inline constexpr MasterCell PassPlateMaterial{2, 44};  // (44, 2), (45, 2)
inline constexpr MasterCell PassPlateMaterial2{2, 45};
inline constexpr MasterCell PassPlate2Value{10, 45};   // (45, 10) from (39, 15)
// Baffles (slot 39) and the plate of slot 114.
inline constexpr MasterCell BaffleMaterial{2, 39};
inline constexpr MasterCell BaffleOrientation{6, 39};
inline constexpr MasterCell BaffleCut{7, 39};       // (39, 7), (39, 8), (39, 12): the cuts
inline constexpr MasterCell BaffleCut2{8, 39};
inline constexpr MasterCell BaffleCut3{12, 39};
inline constexpr MasterCell Plate114Material{2, 114};
// Single copies of the bundle step, in their order.
inline constexpr std::array<CellFromInput, 16> kBundleCopies = {{
    {1154, {6, 38}}, {1158, {13, 38}}, {22, {12, 38}}, {1159, {14, 38}}, {1176, {2, 37}},
    {1183, {2, 40}}, {1184, {3, 40}}, {1185, {5, 40}}, {1185, {6, 40}}, {1186, {8, 40}},
    {1187, {7, 40}}, {1188, {9, 40}}, {1191, {2, 41}}, {1192, {3, 41}}, {1193, {4, 41}},
    {1194, {6, 41}}}};
// Baffle count and spacings, then the baffle diameter, thickness and the tube joint option.
inline constexpr std::array<CellFromInput, 6> kBaffleCopies = {{
    {1228, {5, 39}}, {1231, {10, 39}}, {1231, {24, 39}}, {1232, {23, 39}}, {1233, {11, 39}},
    {1233, {25, 39}}}};
inline constexpr std::array<CellFromInput, 3> kBaffleDimensionCopies = {{
    {1250, {3, 39}}, {1249, {4, 39}}, {1017, {15, 40}}}};

// Supports: the support dimension cells of slot 121 and the saddle cells elsewhere.
inline constexpr MasterCell BasePlateWidth{3, 121};
inline constexpr MasterCell BoltHoleCentres{4, 121};
inline constexpr MasterCell BoltHoleToEdge{6, 121};
inline constexpr MasterCell GussetCount{7, 121};
inline constexpr MasterCell GussetThickness{8, 121};
inline constexpr MasterCell BoltHoleDiameter{9, 121};
inline constexpr MasterCell WearPlateThickness{15, 6};  // (6, 15)
inline constexpr MasterCell SaddleContactAngle{15, 2};  // (2, 15)
inline constexpr MasterCell SaddleABasePlate{4, 47};    // (47, 4), (48, 4)
inline constexpr MasterCell SaddleBBasePlate{4, 48};
// A standard saddle row (N_HORSUP): the cell of each word 2 to 10 of the row; word 5, the
// number of gussets, is a count and is not scaled.
inline constexpr std::array<MasterCell, 9> kSaddleRowCells = {{{4, 47}, {3, 121}, {5, 121},
    {7, 121}, {8, 121}, {9, 121}, {6, 121}, {4, 121}, {15, 6}}};
inline constexpr long kSaddleRowCountWord = 5;
// Fills of the horizontal branch where the cell is not positive, in their order.
inline constexpr std::array<CellFromInput, 11> kSaddleFills = {{
    {1327, {3, 121}}, {1328, {5, 121}}, {1329, {4, 47}}, {1334, {7, 121}}, {1335, {8, 121}},
    {1338, {9, 121}}, {1340, {6, 121}}, {1342, {4, 121}}, {1344, {3, 121}}, {1345, {5, 121}},
    {1346, {15, 6}}}};
// Fills of the vertical branch where the cell is not positive: the first input when
// positive, else the second when positive.
struct CellFromInputs {
    MasterCell cell;
    long first, second;
};
inline constexpr std::array<CellFromInputs, 6> kLegFills = {{{{3, 121}, 1419, 1327},
    {{5, 121}, 1420, 1328}, {{7, 121}, 1422, 1334}, {{8, 121}, 1421, 1335},
    {{9, 121}, 1423, 1338}, {{6, 121}, 1424, 1340}}};
// Lifting lugs: slots 8 (front head), 9 (shell), 10 (rear head); columns 8/9 the first
// entry on the component, 10/11 the second.
inline constexpr long kLugFrontSlot = 8, kLugShellSlot = 9, kLugRearSlot = 10;
inline constexpr long kLugFirstCode = 8, kLugFirstValue = 9, kLugSecondCode = 10,
                      kLugSecondValue = 11;

// Expansion joint or jacket (slot 117) and its companion slots 113 to 121.
inline constexpr MasterCell ExpJointType{1, 117};      // 91-97, 191-197, 94/95 jackets, -1 none
inline constexpr MasterCell ExpJointMaterial{2, 117};
inline constexpr MasterCell ExpJointOuterCylThk{4, 117};
inline constexpr MasterCell ExpJointValue5{5, 117};    // (117, 5): 5 for a vapor belt
inline constexpr MasterCell ExpJointThickness{8, 117};
inline constexpr MasterCell ExpJointValue9{9, 117};
inline constexpr MasterCell ExpJointBaseType{15, 116};  // (116, 15): the base type s
inline constexpr MasterCell ExpJointCorrosion{5, 130};  // (130, 5)
inline constexpr MasterCell ShellSideCorrosionCell{6, 124};  // (124, 6)
inline constexpr MasterCell ExpJointCell119_15{15, 119};  // 2 for joint type 4
inline constexpr MasterCell ExpJointCell119_16{16, 119};  // 2 for type 91 with option 2
inline constexpr MasterCell JacketNozzleType{1, 115};     // (115, 1): 96 or 97
inline constexpr std::array<CellFromInput, 17> kExpJointCopies = {{
    {1380, {15, 120}}, {1382, {6, 117}}, {1383, {11, 117}, true}, {1398, {10, 117}, true},
    {1384, {5, 130}}, {1385, {3, 117}}, {1387, {9, 117}}, {1388, {12, 118}},
    {1389, {13, 118}}, {1390, {8, 117}}, {1391, {4, 117}}, {1392, {10, 118}},
    {1393, {11, 118}}, {1394, {14, 117}}, {1395, {14, 121}}, {1395, {15, 118}},
    {1396, {8, 118}}}};
inline constexpr std::array<CellFromInput, 3> kExpJointLateCopies = {{
    {1380, {15, 120}}, {1399, {14, 119}}, {1400, {14, 120}}}};
// The jacket thickness pairs of a slot-115 type 96 or 97, each only when positive.
inline constexpr std::array<CellFromInput, 4> kJacketPairCopies = {{
    {2838, {15, 113}, true}, {2839, {15, 114}, true}, {2835, {14, 113}, true},
    {2836, {14, 114}, true}}};
inline constexpr std::array<CellFromInput, 7> kExpJointEndCopies = {{
    {1412, {21, 117}}, {1413, {22, 117}}, {1414, {23, 117}}, {1488, {24, 117}},
    {1489, {25, 117}}, {1490, {26, 117}}, {199, {31, 117}}}};

// ---- Floating-head tubesheet report: material of body-flange slot 21 ----
// (its page of the shell stresses is written only when no material is set there).
inline constexpr MasterCell BodyFlange21Material{2, 21};

}  // namespace kalvo::mcell
