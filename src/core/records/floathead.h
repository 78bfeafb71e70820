#pragma once
// The inside floating head (split-ring or pull-through head): the 80-word input list its
// caller fills, the words of the floating head record (CompRecOut words 1 to 500, stored
// under the flange's key) and the words of the gasket data answer. Word numbers are 1-based.

namespace kalvo::fhin {

inline constexpr long kSize = 80;
inline constexpr long ShellPressure = 1;        // shell-side design pressure (outside the cover)
inline constexpr long TubePressure = 2;         // tube-side design pressure (inside the head)
inline constexpr long ShellTemperature = 3;     // shell-side design temperature
inline constexpr long TubeTemperature = 4;      // tube-side design temperature
inline constexpr long SeatingStress = 5;        // gasket seating stress y (no gasket material)
inline constexpr long GasketFactor = 6;         // gasket factor m (no gasket material)
inline constexpr long BoltMaterial = 7;         // bolting material (0: material 2600)
inline constexpr long FlangeMaterial = 8;       // floating head flange material
inline constexpr long RingMaterial = 9;         // backing ring material (0: pull-through head)
inline constexpr long ShellOD = 10;             // shell outside diameter
inline constexpr long ShellThickness = 11;      // shell thickness
inline constexpr long GasketMaterial = 12;      // gasket material (0: words 5 and 6 apply)
inline constexpr long TemaClass = 13;           // TEMA class selector (1 B, 2 C, 3 R, 4 none)
inline constexpr long TubePasses = 14;          // number of tube passes
inline constexpr long FlangeDesignAllowable = 15;   // flange allowable, design temperature
inline constexpr long FlangeAmbientAllowable = 16;  // flange allowable, ambient temperature
inline constexpr long RingDesignAllowable = 17;     // backing ring allowable, design temperature
inline constexpr long RingAmbientAllowable = 18;    // backing ring allowable, ambient temperature
inline constexpr long BoltDesignAllowable = 19;     // bolt allowable, design temperature
inline constexpr long BoltAmbientAllowable = 20;    // bolt allowable, ambient temperature
inline constexpr long CoverForm = 21;           // 1 dish-only cover, above 1 formed, below 1 none
inline constexpr long RibLength = 22;           // total length of pass-partition gasket ribs
inline constexpr long EffectiveWidth = 23;      // effective gasket seating width b, given
inline constexpr long FlangeOD = 24;            // flange outside diameter; > 0 fixes the joint
inline constexpr long BoltCircle = 25;          // bolt circle (fixed joint)
inline constexpr long BoltCount = 26;           // number of bolts (fixed joint)
inline constexpr long BoltSize = 27;            // bolt diameter (fixed joint; size band)
inline constexpr long GasketOD = 28;            // gasket outside diameter (fixed joint)
inline constexpr long GasketWidth = 29;         // gasket width N (never widened when given)
inline constexpr long HeadForm = 30;            // 5 split-ring head, 9 pull-through head
inline constexpr long RingArrangement = 31;     // 2 two split rings, else one split ring
inline constexpr long DishRadius = 32;          // dish inside radius of a dish-only cover
inline constexpr long CoverMaterial = 33;       // cover material
inline constexpr long CoverDesignAllowable = 34;  // cover allowable, design temperature
inline constexpr long ShellCorrosion = 35;      // shell-side corrosion allowance
inline constexpr long TubeCorrosion = 36;       // tube-side (inside) corrosion allowance
inline constexpr long CoverCrown = 37;          // formed cover data (dish radius)
inline constexpr long CoverKnuckle = 38;        // formed cover data
inline constexpr long CoverShape = 39;          // formed cover data
inline constexpr long Radiography1 = 40;        // radiography class of the cover
inline constexpr long Radiography2 = 41;        //   (the larger of the two)
inline constexpr long CoverThickness = 42;      // given cover thickness
inline constexpr long Clearance = 43;           // shell to floating tubesheet, diametral
inline constexpr long FlangeType = 44;          // flange type code of the floating head flange
inline constexpr long LeverArm = 45;            // lever arm hr of a dish-only cover, given
inline constexpr long FlangeBore = 46;          // flange inside diameter, given
inline constexpr long CoverOutsideCorrosion = 47;  // outside corrosion allowance of the cover
inline constexpr long GasketThickness = 48;     // gasket thickness, given
inline constexpr long GasketValue49 = 49;       // gasket value of its slot's column 8; meaning
                                                //   not given
inline constexpr long FacingSketch = 50;        // gasket facing sketch
inline constexpr long FacingWidth = 51;         // width w of the nubbin or raised face
inline constexpr long FlangeThickness = 52;     // flange thickness with allowance, given
inline constexpr long DesignTemperature = 53;   // not 0: the design temperature
inline constexpr long CoverMinimum = 54;        // formed cover data (minimum thickness)
inline constexpr long BoltEstimate = 55;        // bolt diameter estimate
inline constexpr long DesignCode = 56;          // 2: the alternative spacing and width rules
inline constexpr long RibWidth = 57;            // effective width of the pass-partition ribs
inline constexpr long CoverColdTemperature = 58;  // formed cover data (a temperature)
inline constexpr long CoverInspection = 59;     // formed cover data
inline constexpr long CoverAmbientAllowable = 60;  // cover allowable, ambient temperature
inline constexpr long RingAllowance = 61;       // added to the backing ring thickness
inline constexpr long Code3First = 62;          // 62 to 75: the test data and tubesheet
inline constexpr long Code3Last = 75;           //   values of design code 3
inline constexpr long Mode = 76;                // 0 design, 1 rating new, 2 rating corroded
inline constexpr long RatingRingThickness = 77;  // rating runs: the backing ring thickness
inline constexpr long SupportValue78 = 78;      // support values; meaning not given
inline constexpr long SupportValue79 = 79;

inline constexpr float kSplitRing = 5.f;     // head form code of a split-ring head
inline constexpr float kPullThrough = 9.f;   // head form code of a pull-through head
inline constexpr float kTwoRings = 2.f;      // ring arrangement of two split rings
inline constexpr float kRatingNew = 1.f;     // mode: rating, every allowance taken as 0
inline constexpr float kRatingHot = 2.f;     // mode: rating at the design temperatures

}  // namespace kalvo::fhin

// Words of the floating head record.
namespace kalvo::fhrec {

inline constexpr long DishFlangeRequired = 1;   // required flange thickness T (dish-only cover)
inline constexpr long SecondFlangeRequired = 2;  // a second required flange thickness
inline constexpr long FormedFlangeRequired = 3;  // flange thickness of the load analysis
inline constexpr long LoadRingThickness = 4;    // the load analysis' ring-method thickness
inline constexpr long RingThickness = 5;        // backing ring thickness Tr + allowance
inline constexpr long FlangeOD = 6;             // A
inline constexpr long BoltCircle = 7;           // C
inline constexpr long GasketOD = 8;             // Go
inline constexpr long BoltCount = 9;            // n
inline constexpr long BoltSize = 10;            // db
inline constexpr long GasketWidth = 11;         // N
inline constexpr long FlangeDesignAllowable = 13;   // Sfo
inline constexpr long FlangeAmbientAllowable = 15;  // Sfa
inline constexpr long RingDesignAllowable = 16;     // Sro
inline constexpr long BoltDesignAllowable = 17;     // Sb
inline constexpr long BoltAmbientAllowable = 18;    // Sa
inline constexpr long HubBack = 26;             // g1 of the load analysis
inline constexpr long CoverNet = 28;            // cover thickness less co and ci (formed)
inline constexpr long CoverWeld = 30;           // cover-to-flange weld, rounded down
inline constexpr long FlangeThickness = 31;     // flange thickness with allowance, rounded up
inline constexpr long RibLength = 32;           // pass-partition rib length
inline constexpr long RibWidth = 34;            // rib effective width
inline constexpr long HubFlag = 35;             // 1 when B does not exceed 20 g1
inline constexpr long CoverMark = 38;           // 5; 6 once a formed cover is designed
inline constexpr long HeadForm = 40;            // head form code
inline constexpr long TubePasses = 41;
inline constexpr long GasketThickness = 48;
inline constexpr long BasicWidth = 49;          // b0 (0 when b is given)
inline constexpr long BoltRootArea = 50;        // root area of one bolt
inline constexpr long FacingWidth = 51;         // w
inline constexpr long FacingSketch = 52;
inline constexpr long FacingColumn = 53;
inline constexpr long CoverNetRounded = 56;     // word 28 rounded up (formed cover)
inline constexpr long FlangeDesignFirst = 60;   // 60-63: words 2-5 of the flange's allowable
inline constexpr long LoadFlangeType = 64;      // flange type of the load analysis (11 or 15)
inline constexpr long FlangeMawp = 67;          // flange MAWP (rating modes)
inline constexpr long RingMawp = 69;            // backing ring MAWP
inline constexpr long BoltPressure = 71;        // P Ab Sb / Wm1
inline constexpr long DishArmSum = 72;          // T31 / 2 + hr (dish-only cover)
inline constexpr long DishSeatingStress = 75;   // dish-only flange stress at seating
inline constexpr long DishOperatingStress = 76;  // under operating load
inline constexpr long DishShellStress = 77;     // under shell-side pressure
inline constexpr long DishY = 78;               // moment factor (A + B)/(A - B) of the ring
inline constexpr long DishK = 79;               // K = A/B of the flange ring
inline constexpr long RingAllowance = 80;       // allowance on the ring thickness
inline constexpr long RingRequired = 81;        // Tr
inline constexpr long OperatingLoad = 88;       // Wm1
inline constexpr long SeatingLoad = 90;         // Wm2
inline constexpr long EffectiveWidth = 92;      // b
inline constexpr long GasketFactor = 94;        // m
inline constexpr long SeatingStress = 96;       // y
inline constexpr long MinimumWidth = 98;        // Nmin

// Words 101 to 180 of the bolting and the flange ring (before the copy to 181 to 260).
inline constexpr long RingHD = 101;             // backing ring: HD_r
inline constexpr long RingArmHD = 102;          // backing ring: hD_r
inline constexpr long RingFlangeAmbient = 104;  // backing ring: Sfa
inline constexpr long CoverWeldDiameter = 105;  // Bu + 2 t + 2 weld; ring: Ms_r
inline constexpr long CoverWeldSize = 106;      // weld; ring: T1
inline constexpr long GoverningSeating = 107;   // Wm2'; ring: HG_r
inline constexpr long GasketLoad = 108;         // Hp; ring: hG_r
inline constexpr long EndForce = 109;           // H; final: 0.7853982 G^2 Ps
inline constexpr long RequiredArea = 110;       // Am; ring: Sro
inline constexpr long BoltArea = 111;           // Ab; ring: Mo_r
inline constexpr long DesignBoltLoad = 112;     // W; ring: T2
inline constexpr long OperatingLoadAgain = 113;  // Wm1; ring: HT_r
inline constexpr long RinghT = 114;             // ring: hT_r
inline constexpr long DishHD = 115;             // HD; final: 0.7853982 B^2 Ps
inline constexpr long DishHG = 116;             // HG; ring: H'_r
inline constexpr long DishHT = 117;             // HT; final: reverse HT
inline constexpr long DishArmHD = 118;          // hD; ring: Sro
inline constexpr long ArmHG = 119;              // hG = (C - G)/2
inline constexpr long DishArmHT = 120;          // hT
inline constexpr long DishMD = 121;             // MD; ring: HD'_r
inline constexpr long DishMG = 122;             // MG; ring: HT'_r
inline constexpr long DishMT = 123;             // MT; ring: MD_r
inline constexpr long DishMop = 124;            // Mop; final: reverse moment M'
inline constexpr long DishSeatingMoment = 125;  // W hG; ring: H_r + HP_r
inline constexpr long DishDesignMoment = 126;   // max(Mop, scaled seating moment)
inline constexpr long DishScaledSeating = 127;  // W hG Sfo/Sfa; ring: MG_r
inline constexpr long RingMomentPerBore = 128;  // f Mg / Bu
inline constexpr long DishSpacingFactor = 129;  // Cf; ring: MT_r
inline constexpr long RingK = 130;
inline constexpr long RingH = 131;              // H_r
inline constexpr long RingY = 133;
inline constexpr long ThrustStress = 134;       // Sr
inline constexpr long ThrustStressShell = 135;  // Sr'
inline constexpr long SeatingTSquared = 138;    // Y W hG / (Sfa B)
inline constexpr long RadialForce = 139;        // Hr
inline constexpr long DishLeverArm = 140;       // hr
inline constexpr long ReverseMomentBore = 141;  // HD' (hD - hG)
inline constexpr long ReverseMomentFace = 142;  // HT' (hT - hG)
inline constexpr long RadialMoment = 143;       // -Hr hr
inline constexpr long RingBearing = 144;        // ring: Gr
inline constexpr long RingArm = 145;            // ring: hr' = (C - Gr)/2
inline constexpr long RingFactor = 146;         // ring: f
inline constexpr long RadialForceShell = 147;   // Hr'
inline constexpr long RadialMomentShell = 148;  // -Hr' hr
inline constexpr long RingT4 = 151;             // ring: T4
inline constexpr long RingHP = 152;             // ring: HP_r
inline constexpr long ReverseRingBore = 153;    // formed cover: the load analysis' word 233
inline constexpr long ReverseRingFace = 154;    // formed cover: word 234
inline constexpr long RinghG = 156;             // ring: hG_r
inline constexpr long AltSeatingLoad = 157;     // W' = ((Wm2'/Sfa + Ab)/2) Sfa
inline constexpr long AltSeatingMoment = 158;   // W' hG
inline constexpr long ReverseRingMoment = 159;  // formed cover: word 239
inline constexpr long DishAngle = 162;          // beta1 in degrees
inline constexpr long BoreRounded = 168;        // Bu rounded down
inline constexpr long Reaction = 170;           // G, gasket reaction diameter
inline constexpr long DishShellMoment = 171;    // Mps
inline constexpr long Bore = 172;               // B
inline constexpr long DishArmDiff = 173;        // T31 / 2 - hr
inline constexpr long BoreUncorroded = 179;     // Bu
inline constexpr long ODCorroded = 180;         // A'
inline constexpr long kCopyFirst = 101;         // words 101 to 180 are copied to 181 to 260
inline constexpr long kCopyOffset = 80;
inline constexpr long kCopyWords = 80;
inline constexpr long ReverseEndForce = 189;    // written by the load analysis (formed cover)
inline constexpr long ReverseBoreForce = 195;
inline constexpr long ReverseFaceForce = 197;
inline constexpr long ReverseMoment = 204;
inline constexpr long LoadReverseBore = 221;
inline constexpr long LoadReverseFace = 222;
inline constexpr long LoadReverseRingBore = 233;
inline constexpr long LoadReverseRingFace = 234;
inline constexpr long LoadReverseRingMoment = 239;
inline constexpr long BoreAgain = 252;          // B, written after the copy
inline constexpr long RingMoment = 259;         // governing ring moment
inline constexpr long FlangeMaterial = 261;
inline constexpr long TemaClass = 263;
inline constexpr long Component = 264;          // current component at entry
inline constexpr long TubePressure = 265;
inline constexpr long ShellPressure = 266;
inline constexpr long ShellPressureAgain = 267;
inline constexpr long TubeTemperature = 269;
inline constexpr long ShellTemperature = 270;
inline constexpr long InsideCorrosion = 271;    // ci
inline constexpr long OutsideCorrosion = 272;   // co
inline constexpr long FlangeCorrosion = 273;    // cf
inline constexpr long EdgeDistanceOD = 275;     // (A' - C)/2
inline constexpr long EdgeDistanceWeld = 276;   // (C - word 105)/2
inline constexpr long EdgeDistanceArm = 277;    // (C - word 102)/2
inline constexpr long GasketMaterial = 278;
inline constexpr long BoltMaterial = 280;
inline constexpr long RingBearingDiameter = 290;  // Gr
inline constexpr long DishRadius = 294;         // L
inline constexpr long RingAmbientAllowable = 298;
inline constexpr long RingMaterial = 299;
inline constexpr long DesignTemperature = 300;
inline constexpr long FlangeAmbientFirst = 301;  // 301, 302: words 4, 5 of the ambient answer
inline constexpr long RingDesignFirst = 303;     // 303-306: words 2-5 of the ring's answer
inline constexpr long RingAmbientFirst = 307;    // 307, 308: words 4, 5 of the ambient answer
inline constexpr long BoltDesign4 = 309;         // words 4, 5 of the bolt's design answer
inline constexpr long BoltDesign5 = 310;
inline constexpr long BoltAmbient4 = 311;        // word 4 of the bolt's ambient answer
inline constexpr long BoltDesign2 = 313;         // words 2, 3 of the bolt's design answer
inline constexpr long BoltDesign3 = 314;
inline constexpr long DishThrust = 316;          // 316-319: thrust stress under P and Ps,
inline constexpr long DishThrustShell = 317;     //   bending stress under P and Ps
inline constexpr long DishBending = 318;
inline constexpr long DishBendingShell = 319;
inline constexpr long DishMo = 320;              // operating moment Mo = MD + MG + MT
inline constexpr long DishTSeating = 321;        // flange ring: T that the gasket seating needs
inline constexpr long DishTOperating = 322;      //   T that the operating case needs
inline constexpr long DishTShell = 323;          //   T that the shell-side pressure needs
inline constexpr long RingCorrosion = 324;       // backing ring allowance, both faces (the
                                                 //   inside floating head step writes it)
inline constexpr long RingShellMoment = 325;     // backing ring: M'_r under shell-side pressure
inline constexpr long RingT3 = 326;              // backing ring: T3 by shell-side pressure
inline constexpr long RingSecondLoad = 327;      // backing ring: W'' = ((Wm2'/Sa + Ab)/2) Sa
inline constexpr long RingSecondMoment = 328;    // backing ring: W'' hG_r

}  // namespace kalvo::fhrec

namespace kalvo::fhring {
// The thickness of a split backing ring that carries its moment: the ring `t` less its lip
// or seat `lip` (the part that fits the tubesheet) and, corroded, less its allowance `c`
// on both faces; a ring with a lip (not bevelled) may take the allowance of its lip face
// from the lip: t - max(lip, c/2) - c/2. Of two rings (`second` the second ring's
// thickness, above 0; it has no lip, and corroded it loses c as the first does) the thinner,
// counted twice.
inline float strength(float t, float lip, float c, bool bevelled, bool corroded, float second) {
    float net = t - lip - (corroded ? c : 0.f);
    if (!bevelled && corroded) net = t - (lip > c / 2.f ? lip : c / 2.f) - c / 2.f;
    if (second > 0.f) {
        const float other = second - (corroded ? c : 0.f);
        return 2.f * (net < other ? net : other);
    }
    return net;
}
}  // namespace kalvo::fhring

// The records the inside floating head step stores: the floating head record under the
// flange's key, and under the cover's key the cover list (words 1 to 50), the cover's
// external-pressure block (from word 51), words 121 to 200 of the floating head record and
// the cover's own record 3 (words 201 to 300: the rule words of a formed cover).
namespace kalvo::fhstore {
inline constexpr long FlangeKey = 18;
inline constexpr long FlangeRecords = 5;
inline constexpr long CoverKey = 6;
inline constexpr long CoverRecords = 3;
inline constexpr long CoverListWords = 50;
inline constexpr long CoverBlockFirst = 51;   // words 51 to 120: the external-pressure block
inline constexpr long CoverBlockLast = 120;
inline constexpr long CoverRuleFirst = 201;   // words 201 to 300: the cover's record 3
inline constexpr long CoverRuleLast = 300;
// Word of the cover's external-pressure block that design code 3 puts into the gasket slot.
inline constexpr long Code3GasketValue = 68;
}  // namespace kalvo::fhstore

// Words of the gasket data answer (material property code 2).
namespace kalvo::gasketdata {
inline constexpr long Factor = 1;        // m
inline constexpr long Seating = 2;       // y
inline constexpr long Thickness = 3;     // gasket thickness
inline constexpr long FacingColumn = 4;  // facing column of the gasket table
inline constexpr long TypeCode = 5;      // gasket type code (1: needs TEMA class 4)
}  // namespace kalvo::gasketdata
