#pragma once
// The flange report block: 500 single-precision words that the report of one flange of a
// bolted joint fills from the joint's flange record (five records of 100 words, words 1 to
// 500) and the page writer prints. A pair a / b below gives the record word of side 1 (a)
// and side 2 (b); a part word k is record word 100 + k for side 2 and 180 + k for side 1
// (the two result parts of 80 words, side 2 in 101-180, side 1 in 181-260). A record word 0
// in the tables is the constant 0, not a word of the record.

#include <array>
#include <span>
#include <string_view>

#include "core/block.h"

namespace kalvo::flgrpt {

inline constexpr long kWords = 500;
using Block = kalvo::Block<float, kWords, "FlangeReport">;

// ---- The record as handed over, in four slices ----
inline constexpr long kSlice1First = 1, kSlice1Last = 100;    // joint and side words
inline constexpr long kSlice3First = 101, kSlice3Last = 260;  // the two result parts
inline constexpr long kSlice2First = 261, kSlice2Last = 360;  // side and material words
inline constexpr long kSlice4First = 361, kSlice4Last = 500;
// Part word k of a side: record word kPartBase + k + the side's offset.
inline constexpr long kPartBase = 100;
inline constexpr long kPartOffset1 = 80;  // side 1: words 181-260
inline constexpr long kPartOffset2 = 0;   // side 2: words 101-180

// ---- Record words the steps test or copy one by one ----
namespace rec {
inline constexpr long Type1 = 64;  // flange type code, side 1 / 2
inline constexpr long Type2 = 65;
inline constexpr long SecondThickness1 = 4;  // above 0: a hub flange prints as variant 6
inline constexpr long SecondThickness2 = 2;
inline constexpr long PlateReaction = 100;      // G passed to the plate step (side 1 only)
inline constexpr long AdditionalMaterial = 286;  // material of an additional part, 0 none
inline constexpr long AdditionalAmbient = 302;   // its material word 5 at ambient temperature
inline constexpr long AdditionalThickness = 78;  // thickness of the additional part
inline constexpr long RingDimension = 5;        // 0 when the joint has no ring part
inline constexpr long Corrosion2 = 274;         // corrosion allowance of side 2 (also the
                                                //   floating cover flange's side 1)
inline constexpr long BoltSpacing1 = 46;  // bolt spacing correction factor, side 1 / 2
inline constexpr long BoltSpacing2 = 47;
}  // namespace rec

// ---- Part words ----
namespace part {
inline constexpr long Reaction1 = 70;         // G of side 1's gasket
inline constexpr long Reaction2 = 69;         // G of side 2's gasket
inline constexpr long LooseFirst = 53;        // 53-61: HD, HT, hD, hT, MD, MT, Mo, design
inline constexpr long LooseLast = 61;         //   moment, design moment per diameter
inline constexpr long HubTangentialMean = 52;  // (SH + ST) / 2 of the hub method
inline constexpr long LooseInsideDiameter = 73;  // B of the loose-flange thickness check
}  // namespace part

// ---- Block words ----
inline constexpr long DesignTemperature = 6;
inline constexpr long OutsideDiameter = 12;  // A used in K = A/B
inline constexpr long HubBack = 15;          // g1
inline constexpr long HubSmallEnd = 17;      // g0
inline constexpr long GasketReaction = 18;   // G
inline constexpr long HubLengthWord = 19;    // length of part word 74
inline constexpr long HubLever = 20;         // R
inline constexpr long HubTangentialMean = 128;  // (SH + ST) / 2, hub flanges only
inline constexpr long Category = 22;         // 2 loose, 5 and 6 split-ring flanges
inline constexpr long Corrosion = 8;
inline constexpr long PlateReactionCopy = 147;  // record word 100, side 1, when above 0
inline constexpr long LoosePageFirst = 340;     // 340-348: part words 53-61
inline constexpr long LoosePageSpacing = 349;   // bolt spacing correction factor
inline constexpr long LooseInsideDiameter = 351;
inline constexpr long AmbientData5 = 358;       // material word 5 at ambient temperature
inline constexpr long AdditionalThicknessCopy = 370;
inline constexpr long Variant = 500;            // report variant 1 to 6, as a real

// Flange categories and type codes that steer the report.
inline constexpr float kLooseCategory = 2.f;
inline constexpr float kRingCategory6 = 6.f;  // split ring, report variant 4
inline constexpr float kRingCategory5 = 5.f;  // split ring, report variant 5
// The design-code selector under which hub types 11-13 print as loose flanges.
inline constexpr float kLooseHubCode = 2.f;

// Report variants.
enum Variant : long { Hub = 1, Loose = 2, Lapped = 3, Ring6 = 4, Ring5 = 5, HubAndLoose = 6 };

// ---- Copy tables ----
// A block word from a part word of the printed side.
struct PartCopy {
    long block, part;
};
// Filled for either side.
inline constexpr std::array<PartCopy, 46> kPartCopies{{
    {12, 80}, {14, 72},  {15, 65},  {17, 64},  {19, 74},  {61, 8},   {62, 9},   {64, 13},
    {66, 7},  {67, 10},  {68, 11},  {83, 16},  {85, 12},  {87, 19},  {89, 19},  {92, 22},
    {95, 25}, {96, 27},  {99, 29},  {101, 30}, {102, 37}, {103, 31}, {104, 38}, {105, 32},
    {106, 39}, {107, 33}, {108, 40}, {109, 34}, {110, 41}, {111, 35}, {112, 42}, {113, 36},
    {114, 43}, {115, 44}, {116, 45}, {117, 46}, {118, 47}, {119, 48}, {120, 76}, {121, 49},
    {123, 50}, {125, 51}, {141, 63}, {142, 62}, {143, 71}, {145, 78},
}};

// A block word from a record word, the same for either side (a joint word).
struct JointCopy {
    long block, source;
};
inline constexpr std::array<JointCopy, 9> kJointCopies{{
    {13, 294}, {16, 7}, {21, 275}, {44, 280}, {45, 10},
    {46, 9},   {47, 50}, {48, 17}, {49, 18},
}};

// A block word from the record word of the printed side: side 1 / side 2 (0: none).
struct SideCopy {
    long block, side1, side2;
};
// The pass-partition rib of the side's own gasket: its length (39) and effective width (41).
inline constexpr std::array<SideCopy, 41> kSideCopies{{
    {4, 261, 262},   {5, 265, 266},   {6, 269, 270},   {7, 267, 268},   {8, 271, 272},
    {9, 273, 274},   {10, 13, 12},    {11, 15, 14},    {20, 276, 277},  {22, 38, 39},
    {32, 278, 279},  {33, 8, 82},     {34, 11, 83},    {35, 48, 84},    {36, 94, 95},
    {37, 96, 97},    {38, 92, 93},    {39, 32, 385},   {40, 49, 86},    {41, 34, 384},    {42, 52, 75},
    {43, 53, 87},    {63, 88, 89},    {65, 90, 91},    {70, 98, 99},    {122, 13, 12},
    {124, 13, 12},   {126, 13, 12},   {146, 13, 12},   {127, 3, 1},     {144, 31, 43},
    {352, 60, 303},  {353, 61, 304},  {354, 301, 307}, {355, 63, 306},  {358, 302, 308},
    {362, 343, 343}, {363, 344, 344}, {364, 345, 345}, {366, 341, 341}, {367, 342, 342},
}};

// Forces, lever arms and moments: the part word of a hub flange, or of the loose handling.
struct HubLooseCopy {
    long block, hub, loose;
};
inline constexpr std::array<HubLooseCopy, 9> kHubLooseCopies{{
    {82, 15, 53}, {84, 17, 54}, {86, 18, 55}, {88, 20, 56}, {91, 21, 57},
    {93, 23, 58}, {94, 24, 59}, {97, 26, 60}, {98, 28, 61},
}};
// Hub words a loose flange leaves at 0.
inline constexpr std::array<long, 4> kLooseZeros = {HubBack, HubSmallEnd, HubLengthWord,
                                                    HubLever};

// The additional part (record word 286 above 0): joint words.
inline constexpr std::array<JointCopy, 17> kAdditionalCopies{{
    {320, 286}, {321, 23}, {322, 33}, {323, 22}, {325, 19}, {326, 20},
    {327, 72},  {328, 73}, {329, 21}, {330, 24}, {368, 76}, {369, 78},
    {370, 78},  {371, 349}, {372, 348}, {373, 347}, {374, 346},
}};

// The ring of a flange that is not a split ring (record word 5 above 0).
inline constexpr std::array<JointCopy, 14> kRingCopies{{
    {286, 5},   {304, 5},   {285, 81},  {280, 288}, {281, 292}, {282, 293}, {283, 291},
    {284, 289}, {298, 298}, {299, 299}, {300, 273}, {301, 16},  {302, 284}, {303, 290},
}};

// Split-ring flanges (report variants 4 and 5): block words from fixed record words, whatever
// the side. The forces and lever arms (the side-1 HD, HG, HT in 163-165 and hD, hG, hT in
// 181-183, the side-2 H, HD, HT in 168-170) ...
inline constexpr std::array<JointCopy, 14> kSplitForcesAndLevers{{
    {162, 162}, {163, 195}, {164, 196}, {165, 197}, {166, 139}, {168, 109}, {169, 115},
    {170, 117}, {171, 147}, {181, 198}, {182, 199}, {183, 200}, {184, 140}, {186, 102},
}};
// ... and runs of consecutive block words from a first block word on.
struct Run {
    long firstBlock;
    std::span<const long> sources;
};
inline constexpr std::array<long, 10> kSplitMoments = {201, 202, 203, 143, 204,
                                                       205, 141, 142, 148, 124};
inline constexpr std::array<long, 15> kSplitStresses = {204, 136, 134, 3,   205, 138, 0, 1,
                                                        124, 137, 135, 2,   158, 160, 0};
// The same words under design-code selector 2, from block word 209 on.
inline constexpr std::array<long, 17> kSplitStressesCode2 = {1,  173, 205, 75,  15,  204,
                                                             76, 13,  251, 77,  13,  79,
                                                             78, 316, 317, 318, 319};
inline constexpr std::array<long, 9> kSplitRing241 = {152, 131, 101, 107, 113, 192, 116, 121, 122};
// The split backing ring: K, Y, its moment factor f, then the moment and the thickness it
// needs of each case: operating (Mo_r, T2), seating (Ms_r, T1), shell-side pressure (M'_r,
// T3) and second seating (W'' hG_r, T4). The record keeps the flange ring's hG and hT in
// words 119 and 120 and nothing in 150; the ring's M'_r, T3 and W'' hG_r are its words 325,
// 326 and 328.
inline constexpr std::array<long, 11> kSplitRing261 = {130, 133, 146, 111, 112, 105,
                                                       106, 325, 326, 328, 151};
inline constexpr std::array<long, 7> kSplitRing280 = {175, 243, 242, 259, 256, 81, 5};
// With a ring dimension (record word 5 above 0) only.
inline constexpr std::array<long, 10> kSplitRing287 = {123, 127, 129, 0, 111, 105, 132, 149, 0, 119};
inline constexpr std::array<long, 8> kSplitRing298 = {298, 299, 273, 16, 179, 144, 5, 108};

inline constexpr std::array<Run, 4> kSplitRuns{{
    {191, kSplitMoments},  // the side-1 MD, MG, MT, Mo, W hG in 191-193, 195, 196
    {241, kSplitRing241},
    {261, kSplitRing261},
    {280, kSplitRing280},
}};
inline constexpr Run kSplitStressRun{211, kSplitStresses};
inline constexpr Run kSplitStressRunCode2{209, kSplitStressesCode2};
inline constexpr std::array<Run, 2> kSplitRingRuns{{{287, kSplitRing287}, {298, kSplitRing298}}};
// The design values a split ring takes from its own words.
inline constexpr std::array<JointCopy, 7> kSplitOwnCopies{{
    {DesignTemperature, 300}, {OutsideDiameter, 6}, {362, 309}, {363, 310}, {364, 311},
    {366, 313}, {367, 314},
}};

// ---- The pages of the flange report ----
// Each page prints block words in a fixed order; a field is the word, the token it prints
// with and the unit label that follows it.
namespace page {

enum class Unit { None, Length, Area, Temperature, Stress, Force, Moment };
enum Form : unsigned {
    Plain = 0,
    OrDash = 1,    // a value exactly 0 prints as a dash in place of the value and its unit
    PerMoment = 2,  // divided by the moment factor (moments carry it with their unit)
    // Words 2 to 5 of a material's allowable-stress answer: the strength values and safety
    // factors of the RUVOZ rules, which the flange calculation keeps under those rules alone;
    // a dash under any other design code.
    RuvozData = 4,
    // The second pressure of the side, which only the split-ring floating head's step
    // writes; a dash on any other flange.
    FloatingHeadOnly = 8,
    // A moment per unit of the inside diameter (M / B): its moment unit and, joined to it,
    // the length unit (lbf*in/in).
    PerDiameter = 16,
};
struct Field {
    long word;
    std::string_view token;
    Unit unit = Unit::None;
    unsigned form = Plain;
};

// Page numbers of the page list.
enum Number : long {
    General = 19, Gasket = 20, BoltLoads = 21, Levers = 22, Moments = 23, Stresses = 24,
    LooseThickness = 25, RingForces = 26, RingLevers = 27, RingMoments = 28, RingStresses = 29,
    RingPartForces = 30, RingPartMoments = 31, RingPartData = 32, RingPartRingMoments = 33,
    RingMaterial = 34, AdditionalMaterial = 35, AdditionalDimensions = 36,
    LooseLevers = 37, LooseMoments = 38,
};

// Block words the page writer tests or prints on its own.
inline constexpr long FlangeMaterial = 4;
inline constexpr long GasketMaterial = 32;
inline constexpr long BoltMaterial = 44;
inline constexpr long FacingSketch = 42;
inline constexpr long FacingColumn = 43;
inline constexpr long RingMaterialNo = 299;
inline constexpr long RingSwitch = 286;          // above 0: the joint has a ring part
inline constexpr long AdditionalSwitch = 320;    // above 0: an additional part (its material)
inline constexpr long RingSecondMoments = 197;   // above 0: the second moment set of page 28
inline constexpr long RingPartMomentCheck = 268; // page 31 prints its last four when at
                                                 //   least kRingPartMomentLeast after scaling
inline constexpr float kRingPartMomentLeast = 0.9f;
inline constexpr long RingPartSecondMoments = 293;  // above 0: the second set of page 33

constexpr Field Len(long w, std::string_view t = "E00A8200", unsigned f = Plain) {
    return {w, t, Unit::Length, f};
}
constexpr Field Str(long w, std::string_view t = "E00A0200") { return {w, t, Unit::Stress}; }
constexpr Field Frc(long w) { return {w, "E00A0000", Unit::Force}; }
constexpr Field Mom(long w, std::string_view t = "E00A0000") {
    return {w, t, Unit::Moment, PerMoment};
}
constexpr Field Num(long w, std::string_view t) { return {w, t}; }

// Page 19 after its header, title and material name: design values, then the dimensions.
constexpr Field Ruv(long w, std::string_view t, Unit u = Unit::Stress) {
    return {w, t, u, RuvozData};
}
inline constexpr Field kGeneral[] = {
    Str(5, "E00A0300"), {6, "E00A1100", Unit::Temperature},
    {7, "E00A0300", Unit::Stress, FloatingHeadOnly}, Len(8),
    Ruv(358, "E00A8200"), Len(9, "E00A8200", OrDash), Ruv(355, "E00A8200"), Ruv(354, "E00A8200"),
    Ruv(353, "E00L8200", Unit::None), Ruv(352, "E00L8200", Unit::None), Str(10), Str(11),
    Len(12), Len(13, "E00A8200", OrDash), Len(14), Len(15, "E00A8200", OrDash), Len(16),
    Len(17, "E00A8200", OrDash), Len(18), Len(19, "E00A8200", OrDash), Len(20, "E00A8200", OrDash),
    Len(21), Len(144), Len(210, "E00A8200", OrDash),
};
// Page 20: the gasket (after its material name), then the bolting (after theirs).
inline constexpr Field kGasket[] = {
    Len(33), Len(34), Len(35, "E00A8200", OrDash), Num(36, "F00L8300"), Str(37), Len(38),
    Len(39, "E00A8200", OrDash), Len(40), Len(41, "E00A8200", OrDash),
};
inline constexpr Field kBolting[] = {
    Len(45), Num(46, "F00L0000"), Ruv(362, "E00A8200"), {47, "E00A8200", Unit::Area},
    Ruv(363, "E00A8200"), Ruv(364, "E00A8200"), Ruv(367, "E00L8200", Unit::None),
    Ruv(366, "E00L8200", Unit::None),
    Str(48), Str(49),
};
// Page 21 and the summary of three loads after it.
inline constexpr Field kBoltLoads[] = {
    Frc(61), Frc(62), Frc(63), Frc(64), Frc(65), Frc(66), {67, "E00A2100", Unit::Area},
    {68, "E00A2100", Unit::Area}, Frc(85), Len(70),
};
inline constexpr Field kLoadSummary[] = {Frc(66), Frc(63), Frc(61)};
// Pages 22 and 37: forces, then hD and hG after the hD text, hT and hG after the hT text.
inline constexpr Field kForces[] = {Frc(82), Frc(83), Frc(84), Frc(85)};
inline constexpr Field kHdArms[] = {Len(86), Len(87)};
inline constexpr Field kHtArms[] = {Len(88), Len(89)};
inline constexpr Field kLooseForces[] = {Frc(340), Frc(83), Frc(341), Frc(85)};
inline constexpr Field kLooseHdArms[] = {Len(342), Len(87)};
inline constexpr Field kLooseHtArms[] = {Len(343), Len(89)};
// Pages 23 and 38.
inline constexpr Field kMoments[] = {
    Mom(91), Mom(92), Mom(93), Mom(94), Mom(95), Mom(96), Mom(97),
    {98, "E00A0200", Unit::Moment, PerMoment | PerDiameter}, Num(99, "E00L3300"),
};
inline constexpr Field kLooseMoments[] = {
    Mom(344), Mom(92), Mom(345), Mom(346), Mom(95), Mom(96), Mom(347),
    {348, "E00A0000", Unit::Moment, PerMoment | PerDiameter}, Num(349, "E00L3300"),
};
// Page 24.
inline constexpr Field kStresses[] = {
    Num(101, "F00L8800"), Num(102, "F00L8800"), Num(103, "F00L8800"), Num(104, "F00L8800"),
    Num(105, "F00L8800"), Num(106, "F00L8800"), Num(107, "F00L8800"), Num(108, "F00L8800"),
    Num(109, "F00L8800"), Num(110, "F00L8800"), Num(111, "F00L8800"), Num(112, "F00L8800"),
    Len(127), Num(113, "F00L8000"),
    Num(114, "F00L8800"), Num(115, "F00L8800"), Num(116, "F00L8800"), Num(117, "F00L8800"),
    Num(118, "F00L8800"),
    Str(119), Str(120), Str(121), Str(122), Str(123), Str(124), Str(125), Str(126),
    {HubTangentialMean, "E00A0200", Unit::Stress, OrDash}, Str(126),
};
// Page 25.
inline constexpr Field kLooseThickness[] = {
    Len(12), Num(141, "F00L8800"), Len(351), Num(142, "F00L8800"), Len(143), Len(144), Str(145), Str(146),
};
// Page 26.
inline constexpr Field kRingForces[] = {
    Num(162, "E00L8800"), Frc(163), Frc(164), Frc(165), Frc(166), Frc(85), Frc(168), Frc(169), Frc(170), Frc(171),
    Frc(85),
};
// Page 27: hD, hG after the hD text; hT, the ring arm and hG after the hT text; at list
// position 10 the ring part's words, the ring arm 0.
inline constexpr Field kRingHdArms[] = {Len(181), Len(182)};
inline constexpr Field kRingHtArms[] = {Len(183), Len(184), Len(182)};
inline constexpr Field kRingPartHdArms[] = {Len(186), Len(305)};
inline constexpr long RingPartArm = 305;
// Pages 28 and 33: the factor and the first moment set; the second set when present.
inline constexpr Field kRingMoments[] = {
    Num(99, "E00L8800"), Mom(191), Mom(192), Mom(193), Mom(194), Mom(195), Mom(196),
};
inline constexpr Field kRingSecondMoments[] = {Mom(197), Mom(198), Mom(199), Mom(200), Mom(196)};
inline constexpr Field kRingPartRingMoments[] = {
    Num(99, "E00L8800"), Mom(287), Mom(288), Mom(289), Mom(290), Mom(291), Mom(292),
};
inline constexpr Field kRingPartSecondMoments[] = {Mom(293), Mom(294), Mom(295), Mom(296), Mom(292)};
// Page 29: dimensions, the unit labels of the table, then its rows.
inline constexpr Field kRingStressDimensions[] = {
    Len(12, "E00A0200"), Num(220, "E00L4400"), Len(14, "E00A0200"), Num(221, "E00L4400"),
    Len(210, "E00A0200"), Len(209, "E00A0200"),
};
inline constexpr std::string_view kRingStressLabels[] = {"D00L32", "D00L28", "D00L28", "D00L28",
                                                         "D00L28"};
inline constexpr Field kRingStressRows[] = {
    {211, "E00L0000", Unit::None, PerMoment}, Num(212, "E00L8200"), Num(212, "E00L8200"),
    Num(213, "E00L8200"),
    {214, "E00L0000", Unit::None, PerMoment}, Num(222, "E00L8200"), Num(224, "E00L8200"),
    Num(215, "E00L8200"), Num(216, "E00L8200"),
    {217, "E00L0000", Unit::None, PerMoment}, Num(223, "E00L8200"), Num(225, "E00L8200"),
    Num(218, "E00L8200"), Num(219, "E00L8200"),
};
// Page 30.
inline constexpr Field kRingPartForces[] = {
    Frc(241), Frc(242), Frc(243), Frc(244), Frc(245), Frc(246), Frc(247), Frc(248), Frc(249), Frc(246),
};
// Page 31: the ring part's moments and lengths; the last four when the check holds.
inline constexpr Field kRingPartMoments[] = {
    Num(261, "E00L4400"), Num(262, "F00L8400"), Num(263, "E00L8200"), Mom(264), Len(265), Mom(266), Len(267),
};
inline constexpr Field kRingPartLastMoments[] = {Mom(268), Len(269), Mom(270), Len(271)};
// Page 32 (after its heading), the loose ring of a lap joint: its lever arm hG, A, K = A/B',
// its inside diameter B', Y, the ring load W, the moment per inside diameter M/B', the
// required and the ring's thickness (the ring's stress against its allowable follows).
inline constexpr long RingPartMomentPerDiameter = 284;
inline constexpr long RingPartY = 282;
inline constexpr long RingPartThickness = 286;
inline constexpr long RingPartAllowable = 301;
inline constexpr Field kRingPartData[] = {
    Len(280, "F00A8200"), Len(12, "F00A8200"), Num(281, "F00L8800"), Len(302, "F00A8200"),
    Num(282, "F00L8800"), Frc(283),
    {RingPartMomentPerDiameter, "E00A0000", Unit::Moment, PerMoment | PerDiameter}, Len(285),
    Len(286),
};
// Page 34 (after the ring material's name), the loose ring of a lap joint: design pressure
// and temperature, the strengths and factors of the RUVOZ rules, the allowable, A, B', C,
// the ring's load diameter G and its thickness.
inline constexpr Field kRingMaterial[] = {
    Str(5, "E00A1400"), {6, "E00A1100", Unit::Temperature}, Ruv(358, "E00A8200"),
    Ruv(355, "E00A8200"), Ruv(354, "E00A8200"), Ruv(353, "E00L8200", Unit::None),
    Ruv(352, "E00L8200", Unit::None),
    Str(301), Len(12), Len(302), Len(16), Len(303), Len(304),
};
// Page 35 (after the material's name): up to the gasket diameter, then the rest.
inline constexpr Field kAdditionalMaterial[] = {
    Str(5, "E00A0300"), {6, "E00A1100", Unit::Temperature}, Ruv(358, "E00A0200"), Len(8), Str(371),
    Str(372),
    Num(373, "E00L0200"), Num(374, "E00L0200"), Str(321), Str(330), Len(12, "E00A0200"),
    Len(38, "E00A0200"), Len(16), Num(36, "E00L8300"),
};
inline constexpr long AdditionalDiameter = PlateReactionCopy;  // printed when above 0, else G
inline constexpr Field kAdditionalLoads[] = {
    Str(322, "E00A0000"), Len(323), Num(368, "E00L8200"), Len(89, "E00A0200"), Str(49), Frc(85),
    Str(48, "E00A8200"), {68, "E00A8100", Unit::Area}, Len(45),
};
// Page 36.
inline constexpr Field kAdditionalDimensions[] = {
    Len(325), Len(326), Len(369, "E00A8200", OrDash), Len(327, "E00A8200", OrDash),
    Len(328, "E00A8200", OrDash), Len(329, "E00A8200", OrDash), Len(370),
};

}  // namespace page

}  // namespace kalvo::flgrpt
