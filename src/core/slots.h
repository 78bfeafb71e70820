#pragma once
// Component slots: one number space for the master-array slots, the component-store keys
// and the component named in messages.

#include <array>
#include "core/master.h"

namespace kalvo::slot {

inline constexpr long kCount = MasterArray::kSlots;  // slots of the master array and the
                                                    //   results stores

inline constexpr long Shell = 1;  // 1 to 7: shell, head cylinders, shell cover cylinder
inline constexpr long FrontHeadCylinder = 2;
inline constexpr long RearHeadCylinder = 3;
inline constexpr long LastCylinderOrCover = 7;  //   and covers
inline constexpr long FirstLiftingLug = 8;      // 8 to 10
inline constexpr long LastLiftingLug = 10;
inline constexpr long FrontTubesheet = 11;
inline constexpr long RearTubesheet = 12;
inline constexpr long FrontSecondPlate = 13;  // second plates of double tubesheets
inline constexpr long RearSecondPlate = 14;
inline constexpr long FrontTshValues = 15;  // values of tubesheet 11 (cladding, totals)
inline constexpr long RearTshValues = 16;   // values of tubesheet 12
constexpr long TubesheetValues(long tubesheet) { return tubesheet + 4; }  // of 11 or 12
inline constexpr long FirstBodyFlange = 17;  // 17 to 23
inline constexpr long LastBodyFlange = 23;
inline constexpr long FrontCoverFlange = 17;  // front head cylinder, at its cover
inline constexpr long RearCoverFlange = 18;   // rear head cylinder, at its cover (the
                                              //   floating-head flange of such units)
inline constexpr long FrontHeadFlange = 19;   // front head cylinder, at the shell end
inline constexpr long RearHeadFlange = 20;    // rear head cylinder, at the shell end
inline constexpr long FrontShellFlange = 21;  // shell, at the front joint (with flange 17)
inline constexpr long FirstLooseRing = 24;  // 24 to 30: loose (lap-joint) rings of the body
inline constexpr long SecondLooseRing = 25;  //   flanges 17 to 23 (flange slot + 7)
inline constexpr long FloatHeadBackingRing = 25;  // split backing ring of the floating head
inline constexpr long ClosureRing = 33;  // ring of the D-type high-pressure closure (front
                                         //   head type 34), in place of the gasket of 19
inline constexpr long KettleTubesheetData = 26;  // kettle rear head: the tubesheet's ring data
constexpr long FlangeCompanion(long f) { return f + 14; }       // 31 to 37 of flanges 17 to 23
constexpr long FlangeOuterCompanion(long f) { return f + 90; }  // 107 to 113 of flanges 17 to 23
inline constexpr long SecondJointCodes = 138;  // column 9: a second tube joint code
inline constexpr long Tubes = 38;
inline constexpr long Baffles = 39;
inline constexpr long TieRods = 40;
inline constexpr long Spacers = 41;  // the spacers on the tie rods (also FrontPlateResults)
inline constexpr long ImpingementPlate = 43;
inline constexpr long FirstPassPartition = 44;  // 44 and 45
inline constexpr long SecondPassPartition = 45;
inline constexpr long Weir = 46;               // the weir (type code -1: none)
inline constexpr long FirstSupport = 47;        // 47 to 50
inline constexpr long LastSupport = 50;
inline constexpr long FirstBodyBolting = 101;   // 101 to 105: bolting of the body flange joints
inline constexpr long FirstBolting = 101;       // 101 to 106: bolting of the body flanges
inline constexpr long LastBolting = 106;
inline constexpr long FloatHeadBolting = 102;  // bolting of the floating head joint
inline constexpr long LongitudinalBaffle = 114;  // the longitudinal baffle of the shell
inline constexpr long HighPressureClosure = 200;  // the D-type closure of a front head of
                                                 //   type code 34
inline constexpr long SupportData = 121;          // the support dimensions
inline constexpr long FirstNoPressureSlot = 115;  // 115 to 117 get no pressures of their own
inline constexpr long ExpansionJoint = 117;       // expansion joint or jacket type
inline constexpr long GeneralData = 123;
inline constexpr long ShellSide = 124;
inline constexpr long TubeSide = 125;
inline constexpr long KettleReducer = 126;
inline constexpr long KettleCylinder = 127;
inline constexpr long FurtherGeneral = 128;  // further general values (128 to 130)
inline constexpr long KettleReducerSide = 129;  // the kettle reducer's companion slot
inline constexpr long ProgramCode = 134;  // column 1: program code, hand-over mode 1
// Side pairs of the test data (column 14 shell side, 15 tube side): slots 181 to 185, the
// test-pressure ratios in 184, and 188 to 192.
inline constexpr long FirstSidePair = 181;
inline constexpr long TestRatios = 184;
inline constexpr long LastFirstSidePair = 185;
inline constexpr long SecondSidePair = 188;
inline constexpr long LastSidePair = 192;
inline constexpr long FrontHead25Parts = 185;  // 185, 186: the parts of a front head cylinder
inline constexpr long RearHead25Parts = 187;   //   of type code 25; 187, 188 the rear one's
inline constexpr long KettleRings = 183;  // stiffening rings of the kettle shell cylinder
inline constexpr long ShellRings = 184;   //   and of the shell
// A unit without a tube bundle reports two stiffening-ring sets from these slots: the first
// from 185, or 187 when 185 has no material; the second from 186, else 188.
inline constexpr long NoBundleFirstRings = 185, NoBundleFirstRingsElse = 187;
inline constexpr long NoBundleSecondRings = 186, NoBundleSecondRingsElse = 188;

// Components 1 to 7 by role (the shell is slot Shell).
inline constexpr long FrontCylinder = 2;
inline constexpr long RearCylinder = 3;
inline constexpr long ShellCoverCylinder = 4;
inline constexpr long FrontCover = 5;
inline constexpr long RearCover = 6;
inline constexpr long ShellCover = 7;
// Slots that hold a value per component 1 to 7: the radiography record (column 22) and,
// for covers 5 to 7, the flag that the cover is designed as a cylinder (column 19).
constexpr long RadiographyRecord(long component) {
    return component + 39;
}
constexpr long CoverCylinderFlag(long cover) {
    return cover + 43;
}
// The slot three above cover 5 to 7 (8 to 10) that holds its inside diameter and the second
// copy of its given thickness.
constexpr long CoverCopy(long cover) {
    return cover + 3;
}
// Slots that hold a value per cylinder: the forming strain of components 1 to 4 (column
// 16) and the cladding strength ratio of components 1 to 4 and 127 (column 23).
constexpr long FormingStrain(long component) {
    return component + 107;
}
constexpr long CladdingRatio(long component) {
    return component + 23;
}
// Slots that hold a cylinder's joint efficiency used (column 16 of components 1 to 4) and the
// Division 2 allowable stresses of the head cylinders 2 to 4 (column 21) and of the covers 5
// to 7 (column 20).
constexpr long Efficiency(long component) {
    return component + 100;
}
constexpr long Div2CylinderStress(long component) {
    return component + 26;
}
constexpr long Div2CoverStress(long cover) {
    return cover + 23;
}
// The slot that holds the Division 2 allowable stress (column 20) of body flange f (1 to 7).
constexpr long Div2FlangeStress(long flange) {
    return flange + 30;
}
// The side slots (ShellSide, TubeSide) of side 1 or 2.
constexpr long SideSlot(long side) {
    return 123 + side;
}

// Nozzle n (1 to 10 are nozzles A to J): its neck, dome part, flange, pad and dome pad.
inline constexpr long kNozzles = 10;
constexpr long NozzleNeck(long n) {
    return 60 + n;
}
constexpr long NozzleDome(long n) {
    return 70 + n;
}
constexpr long NozzleFlange(long n) {
    return 80 + n;
}
constexpr long NozzlePad(long n) {
    return 90 + n;
}
constexpr long NozzleDomeSecond(long n) {
    return 150 + n;
}
constexpr long NozzleDomePad(long n) {
    return 160 + n;
}
// The slot is the pad of a nozzle or of its dome part.
constexpr bool isNozzlePad(long s) {
    return (s >= NozzlePad(1) && s <= NozzlePad(kNozzles)) ||
           (s >= NozzleDomePad(1) && s <= NozzleDomePad(kNozzles));
}
// Further slots of nozzle n: the small connection n with further cells of the nozzle
// (neck - 10), the bolting (neck + 70), lap-joint stub end (neck + 80) and gasket (neck +
// 110) of its flange, and the cone-to-cylinder junction of a conical dome part (neck + 130).
// NozzleDomeSecond(n) is the dome cylinder between the host and the dome part.
constexpr long NozzleConnection(long n) {
    return 50 + n;
}
constexpr long NozzleBolting(long n) {
    return 130 + n;
}
constexpr long NozzleStubEnd(long n) {
    return 140 + n;
}
constexpr long NozzleGasket(long n) {
    return 170 + n;
}
constexpr long NozzleJunction(long n) {
    return 190 + n;
}
// The nozzle n (1 to 10) whose neck or dome cylinder is slot s; 0 for any other slot.
constexpr long NozzleOfPart(long s) {
    if (s >= NozzleNeck(1) && s <= NozzleNeck(kNozzles)) return s - NozzleNeck(0);
    if (s >= NozzleDomeSecond(1) && s <= NozzleDomeSecond(kNozzles)) return s - NozzleDomeSecond(0);
    return 0;
}
// The two parts of nozzle n that open a wall, each with the pad that reinforces it: the
// neck (its pad neck + 30) and the dome cylinder (its pad neck + 100).
struct NozzleOpening {
    long part;
    long pad;
};
constexpr NozzleOpening NeckOpening(long n) {
    return {NozzleNeck(n), NozzlePad(n)};
}
constexpr NozzleOpening DomeOpening(long n) {
    return {NozzleDomeSecond(n), NozzleDomePad(n)};
}

// The pressure parts of each side, for the casting checks: the shell side (shell, shell
// cover cylinder and cover, tubesheets, kettle reducer and cylinder) and the tube side (head
// cylinders, covers, tubesheets).
inline constexpr std::array<long, 7> ShellSideParts = {
    Shell,         ShellCoverCylinder, ShellCover,    FrontTubesheet,
    RearTubesheet, KettleReducer,      KettleCylinder};
inline constexpr std::array<long, 6> TubeSideParts = {FrontCylinder, RearCylinder,   FrontCover,
                                                      RearCover,     FrontTubesheet, RearTubesheet};

// Second entries of the pressure results store (MawpStore), each after the slot whose second
// pressure it holds: 121 the bolting of slot 101, 122 the rear cover (6), 123 the rear cover
// flange (18); 124 and 125 the tube-side entries of the front and rear tubesheet (11 and 12
// carry their shell-side entries).
inline constexpr long BoltingSecondEntry = 121;
inline constexpr long RearCoverSecondEntry = 122;
inline constexpr long RearCoverFlangeSecondEntry = 123;
inline constexpr long FrontTshTubeEntry = 124;
inline constexpr long RearTshTubeEntry = 125;

// User-entered materials: slots whose column 2 holds a general setting, not a component's
// material (121 to 125, 129 and 130); the collection of user materials passes them over.
inline constexpr long FirstSettingsSlot = 121;
inline constexpr long LastSettingsSlot = 125;
inline constexpr long ShellSideSettings = 129;
inline constexpr long TubeSideSettings = 130;
constexpr bool holdsSettings(long s) {
    return (s >= FirstSettingsSlot && s <= LastSettingsSlot) || s == ShellSideSettings ||
           s == TubeSideSettings;
}

// Component-store keys of the UHX-13 fixed-tubesheet records of the new condition (the
// corroded condition is stored under FrontTshValues and RearTshValues).
inline constexpr long FrontTshNewRecord = 120;
inline constexpr long RearTshNewRecord = 121;

// Jacket or expansion-element slots 115 and 116 (116 and ExpansionJoint also hold the
// cylindrical expansion elements).
inline constexpr long FirstJacket = 115;
inline constexpr long SecondJacket = 116;

// The cone-to-cylinder junctions of a conical front and rear cover (the pairs FrontHead25Parts
// and RearHead25Parts): the large end against the head cylinder, the small end against the
// axial nozzle neck.
inline constexpr long FrontConeLargeEnd = FrontHead25Parts,
                      FrontConeSmallEnd = FrontHead25Parts + 1;
inline constexpr long RearConeLargeEnd = RearHead25Parts, RearConeSmallEnd = RearHead25Parts + 1;

inline constexpr long RearShellFlange = 22;  // shell, at the rear joint
// Jacket s (115, 116) keeps its given values in slot s - 2 (113, 114).
constexpr long JacketGiven(long jacket) {
    return jacket - 2;
}
// Cover c (5 to 7) and its cylinder c - 3; cylinder s (2, 3): its flange s + 15 at the cover
// and s + 17 at the shell.
constexpr long CylinderOfCover(long cover) {
    return cover - 3;
}
constexpr long CoverOfCylinder(long cylinder) {
    return cylinder + 3;
}
constexpr long CoverFlangeOfCylinder(long cylinder) {
    return cylinder + 15;
}
constexpr long ShellFlangeOfCylinder(long cylinder) {
    return cylinder + 17;
}
// The flange of nozzle neck s (61 to 70): NozzleFlange of its nozzle.
constexpr long NeckFlange(long neck) {
    return neck + 20;
}

// The small connections that the nozzles of side 0 (shell) or 1 (tube) carry: slots 181, 182.
constexpr long SideConnections(long side) {
    return 181 + side;
}

// Mill under-tolerance slots: 131 the shell side's, 132 the tube side's (also the general one).
inline constexpr long ShellSideTolerance = 131;
inline constexpr long TubeSideTolerance = 132;

// The rear head cylinder of an outside-packed floating head (rear head codes 41 to 49).
inline constexpr long PackedRearCylinder = 27;
// Component-store keys of the whole-cylinder design: the finned tubes' root wall, and the
// cylinder record of cover c (5 to 7) designed as a cylinder.
inline constexpr long FinRootKey = 211;
constexpr long CoverAsCylinderKey(long cover) {
    return cover + 220;
}

// The shell cover's flange; the bolting of the body flange joints by the flanges they join
// (kBodyFlangeTriples); slots 41 and 42: the spacers, and the results of the pass partition
// plates 44 and 45; the claddings of covers 5 to 7 in slots 118 to 120.
inline constexpr long ShellCoverFlange = 23;
inline constexpr long FrontJointBolting = 101;  // flanges 17 and 21
inline constexpr long FrontHeadBolting = 103;   // flange 19
inline constexpr long RearHeadBolting = 104;    // flange 20
inline constexpr long ShellCoverBolting = 105;  // flanges 22 and 23
inline constexpr long FrontPlateResults = 41, RearPlateResults = 42;
// Slots the MDMT pass does not look at, as inclusive ranges: the lifting lugs, the
// tubesheets' clad layers, the flange companions and rear head parts (26 to 37), the
// baffles to the impingement plate (39 to 43), the weir, supports and small connections
// (46 to 60), the long plate, the settings slots (121 to 125, 128 to 130) and the gaskets
// and side pairs (171 to 182).
struct SlotRange {
    long first, last;
};
inline constexpr std::array<SlotRange, 9> kMdmtSkipped = {{{8, 10},
                                                           {15, 16},
                                                           {26, 37},
                                                           {39, 43},
                                                           {46, 60},
                                                           {114, 114},
                                                           {121, 125},
                                                           {128, 130},
                                                           {171, 182}}};
constexpr bool mdmtSkipped(long s) {
    for (const SlotRange& r : kMdmtSkipped)
        if (s >= r.first && s <= r.last) return true;
    return false;
}
constexpr long CoverCladding(long cover) { return cover + 113; }

// Lifting lugs by the component they sit on.
inline constexpr long FrontHeadLugs = 8, ShellLugs = 9, RearHeadLugs = 10;
// Rear head W: the slot of its parts; rear head P: the slots of the materials of flanges 22
// and 18.
inline constexpr long RearHeadWParts = 26;
inline constexpr long RearHeadPFlangeMaterial = 27, RearHeadPCoverMaterial = 29;

// Body flange slot triples (flange, bolting, gasket) in the order of their assignment, and
// the two backing flanges. The shell cover flange shares the gasket of the rear shell flange.
struct FlangeTriple {
    long flange, bolting, gasket;
};
inline constexpr std::array<FlangeTriple, 7> kBodyFlangeTriples = {{
    {FrontHeadFlange, FrontHeadBolting, FlangeCompanion(FrontHeadFlange)},
    {FrontCoverFlange, FrontJointBolting, FlangeCompanion(FrontCoverFlange)},
    {FrontShellFlange, FrontJointBolting, FlangeCompanion(FrontShellFlange)},
    {RearShellFlange, ShellCoverBolting, FlangeCompanion(RearShellFlange)},
    {RearCoverFlange, FloatHeadBolting, FlangeCompanion(RearCoverFlange)},
    {RearHeadFlange, RearHeadBolting, FlangeCompanion(RearHeadFlange)},
    {ShellCoverFlange, ShellCoverBolting, FlangeCompanion(RearShellFlange)}}};
inline constexpr std::array<long, 2> kBackingFlangeSlots = {FirstLooseRing, SecondLooseRing};

}  // namespace kalvo::slot

namespace kalvo::slot {
// Slots the material set-up reads with tubesheet t (11, 12): the head cylinder on its side
// (2, 3) and the loose-ring slots t + 13 (24, 25) and t + 16 (27, 28), whose materials
// decide the tubesheet's forging entry (why those two rings: meaning not given).
constexpr long TubesheetHeadCylinder(long t) {
    return t - 9;
}
constexpr long TubesheetRingSlot13(long t) {
    return t + 13;
}
constexpr long TubesheetRingSlot16(long t) {
    return t + 16;
}
}  // namespace kalvo::slot
