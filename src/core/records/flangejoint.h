#pragma once
// A bolted flange joint: the joint-case tables of the body flanges, the work record that
// the flange calculation fills for the joint design, and the flange record (five records
// of 100 words) the joint design fills and the flange calculation stores under the
// flange's key. Word numbers are 1-based.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvo::flangejoint {

// ---- Body flanges: letter order A to G of every per-flange input list ----
struct BodyFlange {
    char letter;
    long component;    // the flange's component slot
    long firstInput;   // first id of its block of 50 input ids
    long letterIndex;  // position i in the per-letter input lists
    long cylinder;     // attached cylinder
    long cover;        // cover on that side (0 none)
    long bolting;      // bolting component
    long gasket;       // gasket component
};
inline constexpr std::array<BodyFlange, 7> kBodyFlanges{{
    {'A', 19, 600, 0, 2, 5, 103, 33},
    {'B', 17, 650, 1, 2, 5, 101, 31},
    {'C', 21, 800, 2, 1, 0, 101, 35},
    {'D', 22, 850, 3, 1, 0, 105, 36},
    {'E', 23, 900, 4, 4, 7, 105, 36},
    {'F', 18, 700, 5, 3, 6, 102, 32},
    {'G', 20, 750, 6, 3, 6, 104, 34},
}};
inline constexpr long kInputBlockSize = 50;
// Offsets of the companion components of body flange k.
inline constexpr long kGasketOffset = 14;       // gasket, class and neck data: k + 14
inline constexpr long kSideOffset = 7;          // overall thickness, lap ring marker: k + 7
inline constexpr long kFacingOffset = 9;        // groove data: k + 9
inline constexpr long kLapRingOffset = 90;      // lap-joint stub or ring: k + 90
inline constexpr long kGivenClassOffset = 84;   // given B16.5 class: k + 84
inline constexpr long kInsideDiameterOffset = 174;  // attached cylinder inside diameter

// ---- Joint cases: which components make one bolted joint ----
// Fields T1 to T15 of a case row.
enum JointField : std::size_t {
    Configuration = 0,  // 1 flange with flat cover, 2 against a tubesheet or shell, 3 pair,
                        //   4 pair with the tubesheet clamped between
    FlangeInHand,       // slot of the flange in hand
    MatingFlange,       // slot of the mating flange (0 none)
    BackingRing,        // backing ring (24 or 25; 0 none)
    AttachedCylinder,   // attached cylinder
    CoverOnSide,        // cover or head on that side (0 none)
    SecondCylinder,     // second cylinder whose record is read as well (0 none)
    NotRead,            // not read
    FlatCover,          // bolted flat cover (0 none)
    GasketOne,          // gasket
    GasketTwo,          // second gasket (0 none)
    Bolting,            // bolting
    SideSelector,       // 0 tube side, 1 shell side, 2 shell side on both faces
    RecessHead,         // head cylinder (2 front, 3 rear) that may ask for a recessed facing
    Spare,              // 0 in every case
};
using JointCase = std::array<std::int64_t, 15>;

inline constexpr std::array<JointCase, 10> FlangeCases{{
    {2, 17, 0, 24, 2, 5, 1, 0, 0, 31, 0, 101, 0, 2, 0},
    {2, 18, 0, 25, 3, 6, 1, 0, 0, 32, 0, 102, 0, 3, 0},
    {1, 19, 0, 0, 2, 0, 0, 0, 5, 33, 0, 103, 0, 2, 0},
    {1, 20, 0, 0, 3, 0, 0, 0, 6, 34, 0, 104, 0, 3, 0},
    {4, 17, 21, 0, 2, 5, 1, 126, 0, 31, 35, 101, 0, 2, 0},
    {1, 22, 0, 0, 1, 0, 0, 0, 7, 36, 0, 105, 1, 3, 0},
    {3, 23, 22, 0, 4, 7, 1, 0, 0, 36, 36, 105, 2, 3, 0},
    {2, 21, 0, 24, 1, 0, 2, 5, 0, 35, 0, 101, 1, 2, 0},
    {2, 19, 0, 0, 2, 0, 1, 0, 5, 33, 0, 103, 0, 2, 0},
    {2, 20, 0, 0, 3, 0, 1, 0, 6, 34, 0, 104, 0, 2, 0},
}};

// Exchangers without a tube bundle and the rear joint of rear heads 81 to 89.
inline constexpr std::array<JointCase, 10> FlangeCasesNoBundle{{
    {3, 17, 21, 0, 2, 5, 1, 0, 0, 31, 0, 101, 0, 2, 0},
    {3, 18, 22, 0, 3, 6, 1, 0, 0, 32, 0, 102, 0, 3, 0},
    {1, 19, 0, 0, 2, 0, 0, 0, 5, 33, 0, 103, 0, 2, 0},
    {1, 20, 0, 0, 3, 0, 0, 0, 6, 34, 0, 104, 0, 3, 0},
    {1, 21, 0, 0, 1, 0, 2, 5, 5, 31, 0, 101, 0, 2, 0},
    {1, 22, 0, 0, 1, 0, 3, 6, 6, 32, 0, 102, 0, 3, 0},
    {3, 18, 22, 0, 3, 6, 1, 0, 0, 32, 36, 102, 0, 3, 0},
    {},
    {},
    {},
}};

// ---- CompWork: the flange work record (280 words) the joint design reads ----
inline constexpr long kWorkSize = 280;
namespace cw {
inline constexpr long PressureSide2 = 1;     // design pressure of side 2 (the other side)
inline constexpr long PressureSide1 = 2;     // design pressure of side 1 (the own side)
inline constexpr long TemperatureSide2 = 3;  // design temperature of side 2
inline constexpr long TemperatureSide1 = 4;  // design temperature of side 1
inline constexpr long PressureArrangement = 5;  // above 1: the larger pressure governs
inline constexpr long ClassSelector = 6;        // TEMA class selector (1 B, 2 C, 3 R, 4 none)
inline constexpr long TubePasses = 7;           // number of tube passes (pass-partition ribs)
inline constexpr long MinimumBoltLoad = 8;      // minimum flange design bolt load
inline constexpr long MinimumBoltArea = 9;      // minimum bolt area
inline constexpr long MinimumBoltSize = 10;     // minimum bolt size
inline constexpr long Configuration = 11;       // joint configuration 1 to 4
inline constexpr long CircleFromGasket = 12;    // above 0: the bolt circle from the gasket
inline constexpr long DesignCode = 15;          // DesignCodeSpec of the run
inline constexpr long WallAmbient1 = 16;        // attached wall allowable at ambient, side 1
inline constexpr long WallAmbient2 = 17;        // the same, side 2
inline constexpr long Mode = 18;                // 0 design, 2 hot rating, 1 cold rating
inline constexpr long BoltClearance = 19;       // clearance gasket OD to bolt holes
inline constexpr long BoreAllowance = 20;       // added to the bore for the gasket ID
inline constexpr long UTubeMarker = 21;         // U-tube bundle marker
inline constexpr long GasketFixed = 22;         // above 0: gasket dimensions fixed by the caller
inline constexpr long GasketFixedToo = 23;      // 4: gasket dimensions fixed as well
inline constexpr long ExternalPressure2 = 24;   // external pressure of side 2
inline constexpr long ExternalPressure1 = 25;   // external pressure of side 1
// Side 1 from 51, side 2 the same 20 words further on (from 71).
inline constexpr long kSideStride = 20;
inline constexpr long Type1 = 51;               // flange type code
inline constexpr long Material1 = 52;           // flange material
inline constexpr long DesignAllowable1 = 53;    // flange allowable at design temperature, given
inline constexpr long AmbientAllowable1 = 54;   // the same at ambient temperature
inline constexpr long FlangeOD1 = 55;           // flange outside diameter, given
inline constexpr long BoltCircle1 = 56;         // bolt circle, given
inline constexpr long Thickness1 = 57;          // flange thickness, given
inline constexpr long HubLength1 = 58;          // hub length, given
inline constexpr long HubSlope1 = 59;           // hub slope, given
inline constexpr long BackWeld1 = 60;           // weld or hub at the back of the flange, given
inline constexpr long Bore1 = 61;               // bore, given (also the lap inside diameter)
inline constexpr long Slot1 = 70;               // component of side 1
inline constexpr long Type2 = 71;
inline constexpr long Material2 = 72;
inline constexpr long DesignAllowable2 = 73;
inline constexpr long AmbientAllowable2 = 74;
inline constexpr long FlangeOD2 = 75;
inline constexpr long BoltCircle2 = 76;
inline constexpr long Thickness2 = 77;
inline constexpr long HubLength2 = 78;
inline constexpr long HubSlope2 = 79;
inline constexpr long BackWeld2 = 80;
inline constexpr long Bore2 = 81;
inline constexpr long Slot2 = 90;
inline constexpr long BoltMaterial = 92;
inline constexpr long BoltDesignAllowable = 93;
inline constexpr long BoltAmbientAllowable = 94;
inline constexpr long BoltSize = 95;
inline constexpr long BoltCount = 96;
inline constexpr long BoltingSlot = 110;
// Gasket 1 from 111, gasket 2 the same 20 words further on (from 131).
inline constexpr long kGasketStride = 20;
inline constexpr long FacingSketch1 = 111;
inline constexpr long GasketMaterial1 = 112;
inline constexpr long SeatingStress1 = 113;     // y, given
inline constexpr long GasketFactor1 = 114;      // m, given
inline constexpr long GasketOD1 = 115;
inline constexpr long GasketWidth1 = 116;
inline constexpr long GasketThickness1 = 117;
inline constexpr long RibLength1 = 118;         // rib length, or the rib layout code -1..-3
inline constexpr long RibEffWidth1 = 119;
inline constexpr long EffectiveWidth1 = 120;    // effective width b, given
inline constexpr long FacingColumn1 = 121;
inline constexpr long FacingWidth1 = 122;       // facing width w
inline constexpr long ReactionDiameter1 = 123;  // G, given
inline constexpr long MaxGasketStress1 = 124;
inline constexpr long RibSeating1 = 125;        // y of the ribs
inline constexpr long RibFactor1 = 126;         // m of the ribs
inline constexpr long FacingSketch2 = 131;
inline constexpr long GasketMaterial2 = 132;
inline constexpr long SeatingStress2 = 133;
inline constexpr long GasketFactor2 = 134;
inline constexpr long GasketOD2 = 135;
inline constexpr long GasketWidth2 = 136;
inline constexpr long GasketThickness2 = 137;
inline constexpr long RibLength2 = 138;
inline constexpr long RibEffWidth2 = 139;
inline constexpr long EffectiveWidth2 = 140;
inline constexpr long FacingColumn2 = 141;
inline constexpr long FacingWidth2 = 142;
inline constexpr long ReactionDiameter2 = 143;
inline constexpr long MaxGasketStress2 = 144;
inline constexpr long RibSeating2 = 145;
inline constexpr long RibFactor2 = 146;
inline constexpr long CoverMaterial = 151;
inline constexpr long BackingMaterial = 156;
inline constexpr long BackingThickness = 158;
inline constexpr long StandardHub = 159;
inline constexpr long StandardBore = 160;
// Record of the cylinder of side 1 (171-220) and of side 2 (221-270).
inline constexpr long kCylinderStride = 50;
inline constexpr long CylinderID1 = 171;
inline constexpr long CylinderThickness1 = 174;
inline constexpr long CylinderOD1 = 175;
inline constexpr long CylinderAllowable1 = 176;  // allowable stress of the wall
inline constexpr long CylinderDivisor1 = 178;     // its divisor (0 counts as 1)
inline constexpr long CylinderCorrosion1 = 183;
inline constexpr long CylinderMaterial1 = 184;
inline constexpr long CylinderID2 = 221;
inline constexpr long CylinderThickness2 = 224;
inline constexpr long CylinderOD2 = 225;
inline constexpr long CylinderAllowable2 = 226;
inline constexpr long CylinderDivisor2 = 228;
inline constexpr long CylinderCorrosion2 = 233;
inline constexpr long CylinderMaterial2 = 234;
}  // namespace cw

// The shell record kept for the joint of component 21: words 1 to 50 of the shell's record.
inline constexpr long kSavedShellSize = 50;
inline constexpr long kSavedShellOD = 5;  // outside diameter

// ---- The flange record: words 1 to 100 are the flange calculation array XFL ----
struct FlangeCalcArray {
    float thickness2, loadSide2b;           // 1, 2: flange thickness t, load result, side 2
    float thickness1, loadSide1b;           // 3, 4: the same, side 1
    float backingRingThickness;             // 5
    float flangeOD;                         // 6
    float boltCircle;                       // 7
    float gasketOD1;                        // 8
    float boltCount;                        // 9
    float boltSize;                         // 10
    float gasketWidth1;                     // 11: N of gasket 1
    float designAllowable2, designAllowable1;    // 12, 13
    float ambientAllowable2, ambientAllowable1;  // 14, 15
    float backingAllowable;                 // 16
    float boltDesignAllowable, boltAmbientAllowable;  // 17, 18
    float plate19, plate20, plate21, plate22, plate23, plate24;  // 19-24: cover, plate results
    float loadSide2c, hubBack1;             // 25, 26 (hub thickness g1 of side 1)
    float g0Side2, g0Side1;                 // 27, 28: hub thickness at the small end
    float hubLength2, hubLength1;           // 29, 30
    float requiredThickness1;               // 31
    float ribLength;                        // 32: pass-partition gasket ribs
    float plate33;                          // 33
    float ribEffWidth;                      // 34: half the rib width
    float loadResult35;                     // 35
    float ringMoment36, ringMoment37;       // 36, 37
    float class1, class2;                   // 38, 39
    float configuration;                    // 40 (4 stored as 3)
    float tubePasses;                       // 41
    float work12;                           // 42
    float requiredThickness2;               // 43
    float hubSlope2, hubSlope1;             // 44, 45
    float loadSide1c, loadSide2d;           // 46, 47
    float gasketThickness1;                 // 48
    float basicWidth1;                      // 49: b0 of gasket 1
    float boltRootArea;                     // 50
    float facingWidth1;                     // 51
    float facingSketch1, facingColumn1;     // 52, 53
    float lapRingOD1, lapRingOD2;           // 54, 55
    float wallRounded1, wallRounded2;       // 56, 57
    float weldDiameter58;                   // 58
    float work161;                          // 59
    float material60, material61, material62, material63;  // 60-63 (design code 2)
    float type1, type2;                     // 64, 65 (19 stored as 11)
    float mawp2, mawp1;                     // 66, 67
    float mawpPlate;                        // 68
    float backingPressure;                  // 69
    float boltPressure2, boltPressure1;     // 70, 71
    float plate72, plate73, plate74;        // 72-74
    float facingSketch2;                    // 75
    float work162;                          // 76
    float plate77, plate78;                 // 77, 78
    float work163;                          // 79
    float unused80;                         // 80
    float backingMinimum;                   // 81
    float gasketOD2, gasketWidth2, gasketThickness2;  // 82-84
    float facingWidth2;                     // 85
    float basicWidth2, facingColumn2;       // 86, 87
    float operatingLoad1, operatingLoad2;   // 88, 89: Wm1
    float seatingLoad1, seatingLoad2;       // 90, 91: Wm2
    float effectiveWidth1, effectiveWidth2;  // 92, 93: b
    float gasketFactor1, gasketFactor2;     // 94, 95: m
    float seatingStress1, seatingStress2;   // 96, 97: y
    float minimumWidth1, minimumWidth2;     // 98, 99: Nmin against crushing
    float plateReaction;                    // 100: G passed to the plate step
};
static_assert(sizeof(FlangeCalcArray) == 400);

inline constexpr long kRecordSize = 500;
struct FlangeRecord {
    FlangeCalcArray xfl;
    std::array<float, 400> further;  // words 101 to 500
};
static_assert(sizeof(FlangeRecord) == 2000);
static_assert(offsetof(FlangeRecord, xfl) + offsetof(FlangeCalcArray, plateReaction) == 396);

// Words 101 to 500 that other steps read or the joint design fills.
namespace rec {
inline constexpr long DesignBoltLoad = 112;      // W
inline constexpr long BlindBoltLoad = 113;       // governing bolt load of a blind flange
inline constexpr long LooseRingMoment = 119;
inline constexpr long Reaction2 = 169;           // G of gasket 2
inline constexpr long Reaction1 = 170;           // G of gasket 1
inline constexpr long WeldDiameter2 = 102;       // diameter over the weld at the back, side 2
inline constexpr long BackWeld2 = 103;           // fillet weld at the back of the flange, side 2
inline constexpr long WeldDiameter1 = 105;       // the same, side 1
inline constexpr long BackWeld1 = 106;
inline constexpr long MatingColumn10 = 174;      // stored in the mating flange's column 10
inline constexpr long FlangeColumn18 = 192;      // stored in the flange's column 18
inline constexpr long GasketColumn9 = 250;       // stored in gasket 1's column 9
inline constexpr long MarginFactor = 253;        // bolt-area margin factor
inline constexpr long FlangeColumn10 = 254;      // stored in the flange's column 10
inline constexpr long Component = 264;
inline constexpr long Pressure1 = 265;
inline constexpr long Pressure2 = 266;
inline constexpr long Temperature1 = 269;
inline constexpr long Temperature2 = 270;
inline constexpr long Corrosion1 = 271;
inline constexpr long Corrosion2 = 272;
inline constexpr long FlangeMaterial1 = 261;
inline constexpr long FlangeMaterial2 = 262;
inline constexpr long GasketMaterial1 = 278;
inline constexpr long GasketMaterial2 = 279;
inline constexpr long RibWidth = 283;
inline constexpr long External2 = 361;
inline constexpr long External1 = 362;
inline constexpr long ExternalLoad1 = 363;       // 0.7854 G^2 x external pressure, gasket 1
inline constexpr long ExternalLoad2 = 364;
inline constexpr long RingDatum1 = 375;          // spiral-wound ring datum, gasket 1
inline constexpr long RingDatum2 = 376;
inline constexpr long NetGasketStress = 377;     // gasket stress over the net area
inline constexpr long NetDeduction = 378;
inline constexpr long InnerRingWidth1 = 380;
inline constexpr long InnerRingBasis1 = 381;
inline constexpr long InnerRingWidth2 = 382;
inline constexpr long InnerRingBasis2 = 383;
inline constexpr long RibEffWidth2 = 384;
inline constexpr long RibLength2 = 385;
// The neck of a side welded to a pipe or with a hub: the required thickness of a cylinder
// at the bore, the joint efficiency, and the inputs of that wall (pressure, inside radius,
// allowable, corrosion allowance, mill allowance per side). The placement of the inputs
// within words 394-400 and 409-420 is this engine's.
inline constexpr long NeckRequired1 = 392;
inline constexpr long NeckEfficiency1 = 393;
inline constexpr long NeckPressure1 = 394;
inline constexpr long NeckRadius1 = 395;
inline constexpr long NeckAllowable1 = 396;
inline constexpr long NeckCorrosion1 = 397;
inline constexpr long NeckMill1 = 398;
inline constexpr long NeckRequired2 = 403;
inline constexpr long NeckEfficiency2 = 404;
inline constexpr long NeckPressure2 = 409;
inline constexpr long NeckRadius2 = 410;
inline constexpr long NeckAllowable2 = 417;
inline constexpr long NeckCorrosion2 = 418;
inline constexpr long NeckMill2 = 419;
inline constexpr long NeckPartnerUsed = 422;     // 1: the neck took the partner material's
                                                 //   allowable
inline constexpr long BoltUpStress1 = 401;       // gasket stress at bolt-up
// The stress limits of the flange analysis: 1.5 x the flange allowable and 1.5 x the wall
// allowable (2.5 x beside a tapered hub), side 1 then side 2 (this engine's order).
inline constexpr long FlangeStressLimit1 = 413;
inline constexpr long WallStressLimit1 = 414;
inline constexpr long FlangeStressLimit2 = 415;
inline constexpr long WallStressLimit2 = 416;
inline constexpr long BoltUpStress2 = 402;
inline constexpr long ExternalMoment = 407;
inline constexpr long ExternalForce = 408;
inline constexpr long LoadDiameter1 = 423;       // load diameter of the pressure force, lap side
inline constexpr long LoadDiameter2 = 424;
inline constexpr long RequiredArea2 = 101;       // Am of gasket 2 (0 without side 2)
inline constexpr long RequiredArea1 = 104;       // Am of gasket 1
inline constexpr long RequiredArea = 110;        // Am, the larger, at least the least area
inline constexpr long BoltArea = 111;            // Ab = n x root area
inline constexpr long EdgeLever = 275;           // (flange OD - C) / 2
inline constexpr long BoltLever1 = 276;          // (C - weld or hub diameter) / 2, side 1
inline constexpr long BoltLever2 = 277;          // the same, side 2
inline constexpr long BoltMaterial = 280;        // bolting material
inline constexpr long BoltData1 = 341;           // design code 2: allowable data, words 341-344
inline constexpr long BoltAmbientData = 345;     // result word 4 of the ambient allowable
inline constexpr long EquivalentPressure1 = 405;  // Peq of the external loads on gasket 1
inline constexpr long EquivalentPressure2 = 406;  // on gasket 2
inline constexpr long AreaRatio = 421;           // Ab / Am
inline constexpr long MinBoltSpacing = 429;      // minimum bolt spacing of the bolt size
inline constexpr long HpShare1 = 438;            // f x Hp
inline constexpr long LoadOverEndForce = 439;    // W - H
inline constexpr long Wm2Share1 = 440;           // f x Wm2
inline constexpr long HpShare2 = 449;
inline constexpr long Wm2Share2 = 451;
}  // namespace rec

// The joint's flat cover and backing flange data, the full-face lever arms and the
// material data of design code 2.
namespace cw {
inline constexpr long CoverAllowable = 152;         // flat cover: allowable at design temperature
inline constexpr long CoverAmbientAllowable = 153;  //   the same at ambient temperature
inline constexpr long CoverModulus = 154;           //   modulus, 10^6 stress units
inline constexpr long CoverThickness = 155;         //   given thickness
inline constexpr long BackingAllowable = 157;       // backing flange: given allowable
// Words 43 and 44 of the cylinder records: the under-tolerance (or extra) allowance, and the
// required thickness less its allowances, the tr of a corner-joint weld (UW-13.2), which
// the weld rule also takes as its weld depth b.
inline constexpr long CylinderTolerance2 = 263;     // side-2 cylinder: under-tolerance allowance
inline constexpr long CylinderNetRequired2 = 264;   //   required thickness less allowances
inline constexpr long CylinderTolerance1 = 213;     // the same of the side-1 cylinder
inline constexpr long CylinderNetRequired1 = 214;
inline constexpr long CoverData161 = 161;          // cover data of design code 1 (161-163),
                                                   //   kept in XFL words 59, 76 and 79
}  // namespace cw
// The flat cover of a flange k is slot k - kCoverOffset (8 becomes the shell cover 7).
inline constexpr long kCoverOffset = 14;
namespace rec {
inline constexpr long kCopyOffset = 80;      // words 101-180 copied to 181-260
inline constexpr long FullFaceOD1 = 431;     // full-face gasket: flange OD, gasket-face
inline constexpr long FullFaceID1 = 432;     //   inside diameter and hG of side 1
inline constexpr long FullFaceHG1 = 433;
inline constexpr long FullFaceOD2 = 442;     // the same of side 2
inline constexpr long FullFaceID2 = 443;
inline constexpr long FullFaceHG2 = 444;
// Design code 2: words 4 and 5 of the side-1 flange material's answer at ambient, words 2
// to 5 of the side-2 flange material's answer at the design temperature, words 4 and 5 at
// ambient (words 2 to 5 of side 1 at the design temperature are XFL words 60 to 63).
inline constexpr long AmbientData1 = 301;
inline constexpr long DesignData2 = 303;
inline constexpr long AmbientData2 = 307;
}  // namespace rec

// ---- FlgLoadCom: the bolt loads of the body flanges for the tubesheet analyses ----
namespace flgload {
inline constexpr long Operating17 = 1;  // record word 88 of flange 17
inline constexpr long Operating18 = 2;  // record word 88 of flange 18
inline constexpr long Second17 = 3;     // record word 89 of flange 17, or word 88 of flange 21
                                        //   when the front head code is 31
inline constexpr long Second18 = 4;     // record word 89 of flange 18
inline constexpr long Seating17 = 5;    // record word 112 of flange 17
inline constexpr long Seating18 = 6;    // record word 112 of flange 18
inline constexpr long Seating21 = 7;    // record word 112 of flange 21 (front head code 31)
}  // namespace flgload

namespace cw {
inline constexpr long MaterialClassCode = 13;  // run control word 520 + material class of k
}  // namespace cw

// The five records of a joint design, stored under the flange's key.
inline constexpr long kDesignRecords = 5;
// XFL words the tubesheet hand-over reads from the record buffer (fields of FlangeCalcArray).
namespace rec {
inline constexpr long BoltCircle = 7;
inline constexpr long OperatingLoad1 = 88;  // Wm1 of gasket 1
inline constexpr long OperatingLoad2 = 89;  // Wm1 of gasket 2
static_assert(offsetof(FlangeCalcArray, boltCircle) == 4 * (BoltCircle - 1));
static_assert(offsetof(FlangeCalcArray, operatingLoad1) == 4 * (OperatingLoad1 - 1));
static_assert(offsetof(FlangeCalcArray, operatingLoad2) == 4 * (OperatingLoad2 - 1));
}  // namespace rec

}  // namespace kalvo::flangejoint

// The work record words of the cylinder records and of design code 3 the flange calculation
// fills beside the joint's data.
namespace kalvo::flangejoint::cw {
inline constexpr long CylinderTemperature1 = 188;  // design temperature of the cylinder record
inline constexpr long CoverTemperature1 = 216;     // the same when the cylinder is a cover
inline constexpr long Code3First = 271;            // words 271 to 280: design code 3 values
}  // namespace kalvo::flangejoint::cw

namespace kalvo::flangejoint {
// The flange record as the flange pages take it: four blocks of words 1-100 (A), 101-260
// (B), 261-360 (C) and 361-500 (D).
namespace pageblocks {
inline constexpr long AFirst = 1, AWords = 100;
inline constexpr long BFirst = 101, BWords = 160;
inline constexpr long CFirst = 261, CWords = 100;
inline constexpr long DFirst = 361, DWords = 140;
}  // namespace pageblocks
// MawpStore entry of the front joint's bolting against the shell-side pressure.
inline constexpr long kShellSideBoltingEntry = 121;
}  // namespace kalvo::flangejoint
