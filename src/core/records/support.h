#pragma once
// Words of the support record (component store key 47, records of 100 words). A word is
// numbered through the key: word n of record r is word 100 (r - 1) + n of CompRecIn and
// CompRecOut. Lengths, forces, stresses and moments are in the job's units (in, lbf, psi,
// lbf in in US customary runs; the SI or metric counterparts otherwise), angles as stated.
//
// A horizontal unit keeps 3 records: record 1 the Zick analysis of the shell on two
// saddles, records 2 and 3 the saddle, base plate, rib, wear plate and anchor bolt design.
// Where a pair of words holds a value per saddle, saddle 1 is the one nearer the front
// tubesheet (distance A1) and saddle 2 the other (A2). A vertical unit on legs or brackets
// keeps 2 records, one on a support ring 1, one on a skirt none.

#include "core/codes.h"

namespace kalvo::suprec {

inline constexpr long Key = 47;  // component store key: the first support slot
inline constexpr long RecordSize = 100;

// Record count of the key by the kind of support: the first write fixes it for the run.
inline constexpr long HorizontalRecords = 3;
inline constexpr long LegRecords = 2;  // legs or brackets of a vertical unit
inline constexpr long RingRecords = 1;
inline constexpr long SkirtRecords = 0;  // a skirt writes no support record
// The record count of a unit: horizontal, or vertical with its support kind (cell 3330,
// code::VerticalSupport: 3 a ring, 4 a skirt, other kinds legs or brackets).
constexpr long RecordCount(bool vertical, long supportKind) {
    if (!vertical) return HorizontalRecords;
    if (supportKind == static_cast<long>(code::VerticalSupport::Ring)) return RingRecords;
    if (supportKind == static_cast<long>(code::VerticalSupport::Skirt)) return SkirtRecords;
    return LegRecords;
}

// Word n of record r, numbered through the key.
constexpr long At(long record, long n) { return RecordSize * (record - 1) + n; }

// ---- Horizontal unit, record 1: the Zick analysis (words 1 to 75; the others stay 0) ----
namespace zick {
inline constexpr long Words = 75;                // words the analysis fills
inline constexpr long MeanRadius = 1;            // mean radius Rm of the corroded shell
inline constexpr long ShellLength = 2;           // length L of the shell in the analysis
inline constexpr long ShellThickness = 3;        // shell thickness
inline constexpr long ShellCorrosion = 4;        // shell corrosion allowance
inline constexpr long CorrodedThickness = 5;     // corroded shell thickness (word 3 - word 4)
inline constexpr long LastSaddleLoad = 6;        // load of the saddle evaluated last (saddle 2)
inline constexpr long ContactAngle = 7;          // saddle contact angle theta, degrees
inline constexpr long Alpha = 8;                 // alpha = 0.95 beta, radians
inline constexpr long Beta = 9;                  // beta = pi - theta / 2, radians
inline constexpr long Delta = 10;                // delta = pi / 6 + 5 theta / 12, radians
inline constexpr long PressureStress = 11;       // longitudinal pressure stress P Rm / (2 ts)
inline constexpr long TotalLoad = 12;            // Q1 + Q2
constexpr long HeadPressureStress(long k) {      // words 13, 14: pressure stress in the head
    return 12 + k;                               //   at end k; 0 when A/Rm > 0.5
}
constexpr long HeadCorrodedThickness(long k) { return 14 + k; }  // words 15, 16
constexpr long EndDistance(long k) { return 16 + k; }  // words 17, 18: A1, A2 to the shell ends
constexpr long HeadDepth(long k) { return 18 + k; }    // words 19, 20: depth H of the head
constexpr long ARatio(long k) { return 20 + k; }       // words 21, 22: A/Rm
constexpr long HornK6(long k) { return 22 + k; }       // words 23, 24: horn coefficient K6
constexpr long HeadType(long k) { return 24 + k; }     // words 25, 26: head type code (1 to 3
                                                       //   select the head formula)
inline constexpr long K1 = 27;
inline constexpr long K2 = 28;
inline constexpr long K3 = 29;
inline constexpr long K4 = 30;
inline constexpr long K5 = 31;
inline constexpr long K6Unadjusted = 32;      // K6 before its A/Rm adjustment
inline constexpr long K1Tension = 33;         // K1 of the tension side (equal to word 27)
inline constexpr long AllowCompressive = 34;  // ts E / (16 Rm)
inline constexpr long ShellAllowable = 35;    // S of the shell material at the design temperature
inline constexpr long ShellAllowable08 = 36;  // 0.8 S
inline constexpr long ShellAllowable125 = 37;  // 1.25 S
inline constexpr long HeadAllowable = 38;      // Sh of the front head material
inline constexpr long HeadAllowable08 = 39;    // 0.8 Sh
inline constexpr long HeadAllowable125 = 40;   // 1.25 Sh
// Pairs, word of saddle k = first word + k - 1.
constexpr long MidspanLessBending(long k) { return 40 + k; }  // 41, 42: pressure - bending
constexpr long MidspanPlusBending(long k) { return 42 + k; }  // 43, 44: pressure + bending
constexpr long SaddleLessBending(long k) { return 44 + k; }   // 45, 46: at the saddle
constexpr long SaddlePlusBending(long k) { return 46 + k; }   // 47, 48: at the saddle
constexpr long HeadStress(long k) { return 48 + k; }         // 49, 50: A/Rm <= 0.5
constexpr long RingCompression(long k) { return 50 + k; }    // 51, 52: at the saddle, A/Rm > 0.5
constexpr long HornStress(long k) { return 52 + k; }         // 53, 54: A/Rm > 0.5
constexpr long RingCompressionWithPlate(long k) { return 54 + k; }  // 55, 56: with wear plate
constexpr long ShellShearWithoutK2(long k) { return 56 + k; }       // 57, 58
constexpr long ShellShearFar(long k) { return 58 + k; }    // 59, 60: A/Rm > 0.5
constexpr long ShellShearNear(long k) { return 60 + k; }   // 61, 62: A/Rm <= 0.5
constexpr long HeadShear(long k) { return 62 + k; }        // 63, 64: A/Rm <= 0.5
constexpr long SaddleMoment(long k) { return 64 + k; }     // 65, 66: bending moment
constexpr long MidspanMoment(long k) { return 66 + k; }    // 67, 68: bending moment
constexpr long SaddleShearForce(long k) { return 68 + k; }  // 69, 70
constexpr long SaddleLoad(long k) { return 70 + k; }        // 71, 72: Q1, Q2
inline constexpr long WearPlateThickness = 73;  // wear plate thickness in the analysis
inline constexpr long SaddleWidth = 74;         // saddle width b
inline constexpr long WearPlateSpan = 75;       // b + the minimum edge distance with a wear
                                                //   plate, else 0
}  // namespace zick

// ---- Horizontal unit, records 2 and 3: the saddle design ----
// Record 2 words 1 to 43 (but 4) and record 3 words 7, 9 and 60 to 100 stay 0.
namespace saddle {
inline constexpr long WearPlateWidthChosen = At(2, 4);  // copy of record 2 word 94
inline constexpr long FrictionTableValue = At(2, 44);   // friction coefficient of the table
inline constexpr long HalfWeight = At(2, 45);           // half the full weight
inline constexpr long FrictionForce = At(2, 46);        // mu Q
inline constexpr long LongitudinalLoad = At(2, 47);     // wind or seismic by the load option
inline constexpr long GoverningLongitudinal = At(2, 48);  // FL
inline constexpr long DesignLoad = At(2, 49);             // saddle load Q
inline constexpr long BaseWidth = At(2, 50);              // base plate width B
inline constexpr long AxisHeight = At(2, 51);             // hc, base to the vessel axis
inline constexpr long HeightBelowShell = At(2, 52);       // h = hc - outside radius
inline constexpr long Ribs = At(2, 53);                   // number of ribs n
inline constexpr long WebThickness = At(2, 54);           // tw
inline constexpr long BaseThickness = At(2, 55);          // tb
inline constexpr long WebThicknessCopy1 = At(2, 56);
inline constexpr long WebThicknessCopy2 = At(2, 57);
inline constexpr long WebLength = At(2, 58);         // B - 2 tw
inline constexpr long BaseLength = At(2, 59);        // E along the vessel axis
inline constexpr long PassWidth = At(2, 60);         // saddle width b' of the present pass
inline constexpr long RibLength = At(2, 61);         // total rib length on the base plate
inline constexpr long BearingLength = At(2, 62);     // web and rib length, words 58 + 61
inline constexpr long LoadPerLength = At(2, 63);     // Q / word 62
inline constexpr long PlateStack = At(2, 64);        // words 54 + 56 + 57 + 55
inline constexpr long Overhang = At(2, 65);          // E - word 64
inline constexpr long BearingLoad = At(2, 66);
inline constexpr long BaseMoment = At(2, 67);        // word 66 x word 65^2 / 6
inline constexpr long BaseStress = At(2, 68);        // 6 x word 67 / tb^2
inline constexpr long BaseArea = At(2, 69);          // B E
inline constexpr long BearingPressure = At(2, 70);   // Q / (B E)
inline constexpr long BeamMoment = At(2, 71);        // Q E / 8
inline constexpr long BeamModulus = At(2, 72);       // B tb^2 / 6
inline constexpr long BeamStress = At(2, 73);        // word 71 / word 72
inline constexpr long WearPlateRequired = At(2, 74);  // required wear plate thickness
inline constexpr long WearPlateInUse = At(2, 75);     // wear plate thickness in use
inline constexpr long SplittingCoefficient = At(2, 76);  // K
inline constexpr long SplittingForce = At(2, 77);        // Fh = K Q
inline constexpr long ShellArea = At(2, 78);             // effective shell area
inline constexpr long WearPlateArea = At(2, 79);
inline constexpr long WebArea = At(2, 80);
inline constexpr long BasePlateArea = At(2, 81);
inline constexpr long SectionArea = At(2, 82);    // words 79 + 80 + 81
inline constexpr long CompositeArea = At(2, 83);  // words 78 + 82
inline constexpr long SplittingStress = At(2, 84);  // Fh / word 82
inline constexpr long Centroid = At(2, 85);         // height C above the base
inline constexpr long Inertia = At(2, 86);          // I of the composite section
inline constexpr long CentroidArm = At(2, 87);      // h - C
inline constexpr long SplittingMoment = At(2, 88);  // Fh x word 87
inline constexpr long SplittingBending = At(2, 89);  // word 88 x C / I
inline constexpr long LargestStress = At(2, 90);     // largest of words 68, 73, 89
inline constexpr long RequiredWidth = At(2, 91);     // from the web bending (n > 1)
inline constexpr long WidthUsed = At(2, 92);         // b' finally used
inline constexpr long WearPlateWidthRequired = At(2, 93);  // b' + 1.56 sqrt(Rm ts)
inline constexpr long WearPlateWidth = At(2, 94);          // in use
inline constexpr long Yield = At(2, 95);                   // Fy of the saddle material
inline constexpr long Yield06 = At(2, 96);                 // 0.6 Fy
inline constexpr long Yield23 = At(2, 97);                 // 2/3 Fy
inline constexpr long CorrodedShell = At(2, 98);           // ts
inline constexpr long ContactAngle = At(2, 99);            // theta, radians
inline constexpr long SplittingAngle = At(2, 100);         // beta, radians
inline constexpr long CentroidCopy = At(3, 1);             // copy of record 2 word 85
inline constexpr long BoltsPerSaddle = At(3, 2);           // nb
inline constexpr long UpliftPerBolt = At(3, 3);            // never below 0
inline constexpr long Friction = At(3, 4);                 // mu in use
inline constexpr long ShearPerBolt = At(3, 5);             // FL / nb
inline constexpr long LongitudinalSeismic = At(3, 6);      // larger of cells 4129, 4329 (M(20,129), M(21,129))
inline constexpr long Wind = At(3, 8);                     // cell 3729 (M(19,129))
inline constexpr long OverturningMoment = At(3, 10);       // FT hc
inline constexpr long Eccentricity = At(3, 11);            // word 10 / Q
inline constexpr long TransverseForce = At(3, 12);         // FT by the load option
inline constexpr long BaseSixth = At(3, 13);               // B / 6
inline constexpr long GeneralValue = At(3, 14);            // cell 4128 (M(21,128))
// Inner rib column check, record 3 words 15 to 32: rib length, spacing G, tributary area,
// load, column area, fa, I, r, L, K = 2, KL/r, FL/(2B), moment, E/2, fb, Fa, Fb, fa/Fa + fb/Fb.
inline constexpr long InnerRibFirst = At(3, 15);
inline constexpr long InnerRibRatio = At(3, 32);
// Outer rib column check, record 3 words 33 to 43: tributary area, load, column area, fa,
// length, KL/r, moment, E/2, fb, Fa, fa/Fa + fb/Fb.
inline constexpr long OuterRibFirst = At(3, 33);
inline constexpr long OuterRibRatio = At(3, 43);
inline constexpr long RibColumnLength = At(3, 15);    // Er
inline constexpr long RibSpacing = At(3, 16);         // G
inline constexpr long InnerRibTributary = At(3, 17);  // Er G
inline constexpr long InnerRibLoad = At(3, 18);
inline constexpr long InnerRibArea = At(3, 19);
inline constexpr long InnerRibAxial = At(3, 20);      // fa
inline constexpr long RibInertia = At(3, 21);         // Ir
inline constexpr long RibGyration = At(3, 22);        // r
inline constexpr long InnerRibColumn = At(3, 23);     // unsupported length L
inline constexpr long RibLengthFactor = At(3, 24);    // K = 2
inline constexpr long InnerRibSlenderness = At(3, 25);  // KL/r
inline constexpr long RibLateralLoad = At(3, 26);     // FL / (2 B)
inline constexpr long InnerRibMoment = At(3, 27);
inline constexpr long InnerRibLever = At(3, 28);      // Er / 2
inline constexpr long InnerRibBending = At(3, 29);    // fb
inline constexpr long InnerRibAllowAxial = At(3, 30);  // Fa
inline constexpr long RibAllowBending = At(3, 31);    // Fb = 2/3 Fy
inline constexpr long OuterRibTributary = At(3, 33);  // 0.5 Er G
inline constexpr long OuterRibLoad = At(3, 34);
inline constexpr long OuterRibArea = At(3, 35);
inline constexpr long OuterRibAxial = At(3, 36);      // fa
inline constexpr long OuterRibColumn = At(3, 37);     // unsupported length
inline constexpr long OuterRibSlenderness = At(3, 38);  // KL/r
inline constexpr long OuterRibMoment = At(3, 39);
inline constexpr long OuterRibLever = At(3, 40);      // Er / 2
inline constexpr long OuterRibBending = At(3, 41);    // fb
inline constexpr long OuterRibAllowAxial = At(3, 42);  // Fa
inline constexpr long OutsideRadius = At(3, 44);     // of the shell (or the kettle shell)
inline constexpr long BoltMaterial = At(3, 45);      // anchor bolt material number
inline constexpr long BoltDiameter = At(3, 46);
inline constexpr long BoltAllowable = At(3, 47);     // allowable tension of the bolt material
inline constexpr long BoltShearCapacity = At(3, 48);  // word 59 x word 56
inline constexpr long FrictionIndex = At(3, 49);
inline constexpr long BoltTension = At(3, 50);       // from the eccentricity (0 when e <= B/6)
inline constexpr long BoltTensionCapacity = At(3, 51);  // word 47 x word 56 (0 when e <= B/6)
inline constexpr long AddedLongitudinal = At(3, 52);    // option-dependent
inline constexpr long RibThickness = At(3, 53);
inline constexpr long CorrodedInsideRadius = At(3, 54);
inline constexpr long HalfOperatingWeight = At(3, 55);
inline constexpr long BoltRootArea = At(3, 56);
inline constexpr long BoltYield = At(3, 57);          // word 47 when none
inline constexpr long BoltShearRatio = At(3, 58);     // 0.4
inline constexpr long BoltShearAllowable = At(3, 59);
}  // namespace saddle

// ---- Vertical unit on legs or brackets (2 records) ----
namespace legs {
inline constexpr long LoadPerSupport = At(1, 1);   // word 2 / word 3
inline constexpr long VerticalLoad = At(1, 2);     // full weight + record 2 word 6
inline constexpr long Supports = At(1, 3);         // number of supports
inline constexpr long ShellNetThickness = At(1, 4);  // shell thickness less corrosion
inline constexpr long ShellAllowable = At(1, 5);
inline constexpr long SupportAllowable = At(1, 6);
inline constexpr long LeverLess = At(1, 7);        // word 34 - 1.125 in: the eccentricity e of
                                                   //   the support load in the bracket check
inline constexpr long LoadRadius = At(1, 8);       // radius to the load line
inline constexpr long PlateWidth = At(1, 9);
inline constexpr long HalfPlateWidth = At(1, 10);
inline constexpr long BracketDimension = At(1, 11);  // set by the leg or bracket check
inline constexpr long EdgeDistance = At(1, 12);      // 2 in or 50 mm unless given
inline constexpr long Two = At(1, 13);               // 2
inline constexpr long PlateThickness = At(1, 14);
inline constexpr long BoltHole = At(1, 15);
inline constexpr long SupportMaterial = At(1, 16);
inline constexpr long PadSetting = At(1, 17);        // -1 no pad
inline constexpr long Projection = At(1, 18);
inline constexpr long HeightRatio = At(1, 19);       // beta = b / OD, at most 0.35, or the
                                                     //   bracket size (metric brackets)
inline constexpr long CheckFirst = At(1, 20);        // words 20 to 33: leg or bracket check
inline constexpr long CheckLast = At(1, 33);
inline constexpr long LeverArm = At(1, 34);          // word 18 - word 12
inline constexpr long ShellOD = At(1, 35);
inline constexpr long ShellMaterial = At(1, 36);
inline constexpr long DesignTemperature = At(1, 37);  // shell side
// Words 38 to 43: rounded copies of cells 321, 521, 921, 1121, 1521 and 1721 (the saddle
// height, base width, base depth, bolt edge distance, web thickness and bolt hole of slot 121).
inline constexpr long DimensionCopyFirst = At(1, 38);
inline constexpr long DimensionCopyLast = At(1, 43);
inline constexpr long ShellStressFirst = At(1, 46);  // words 46 to 53: combined shell stresses
inline constexpr long ShellStressLast = At(1, 53);
inline constexpr long TableDimensionC = At(1, 54);
inline constexpr long BoltCircle = At(1, 55);        // 2 x word 34 + word 35
inline constexpr long BaseCheckFirst = At(1, 56);    // words 56 to 85: base plate, gusset and
inline constexpr long BaseCheckLast = At(1, 85);     //   anchor bolt checks
inline constexpr long NetUplift = At(1, 58);         // net uplift per support
inline constexpr long TotalUplift = At(1, 77);
inline constexpr long BasePlateThickness = At(1, 83);
inline constexpr long SupportYield = At(1, 86);
inline constexpr long BracketShellFirst = At(2, 1);  // words 1 to 3: bracket shell stresses
inline constexpr long BracketShellLast = At(2, 3);
inline constexpr long DesignMoment = At(2, 4);
inline constexpr long AddedMoment = At(2, 5);
inline constexpr long AddedVerticalLoad = At(2, 6);  // by the load option
inline constexpr long BoltMaterial = At(2, 7);
inline constexpr long BoltAllowable = At(2, 8);      // at 70 F (20 C)
inline constexpr long BoltHoleDiameter = At(2, 9);
inline constexpr long BoltDiameter = At(2, 10);
inline constexpr long BoltCapacity = At(2, 11);      // word 8 x word 12
inline constexpr long BoltRootArea = At(2, 12);
inline constexpr long LargerLoad = At(2, 13);        // larger of weight and load
inline constexpr long LargerLoadPerSupport = At(2, 14);
}  // namespace legs

// LegCheckResults: the block of the EN 13445 leg and bracket check (36 words); the vertical
// supports copy six record words into words 12 to 17 before the check.
namespace legcheck {
inline constexpr long Size = 36;
inline constexpr long VerticalLoad = 12;      // legs::VerticalLoad
inline constexpr long Supports = 13;          // legs::Supports
inline constexpr long BracketDimension = 14;  // legs::BracketDimension
inline constexpr long Projection = 15;        // legs::Projection
inline constexpr long PlateThickness = 16;    // legs::PlateThickness
inline constexpr long TableDimensionC = 17;   // legs::TableDimensionC
// The check (EN 13445 brackets); lengths, forces, moments and stresses in the job's units.
inline constexpr long ShellDiameter = 1;     // D, copy of word 23
inline constexpr long ShellLength = 2;       // e2, the shell length of the shell's material record
inline constexpr long LengthRatio = 3;       // e2 / D
inline constexpr long BracketWidth = 4;      // b + tL
inline constexpr long BracketHeight = 5;     // b3 = h
inline constexpr long WidthRatio = 6;        // (b + tL) / b3
inline constexpr long PadThickness = 7;      // ep, the reinforcing pad (0: none)
inline constexpr long WidthWithPlates = 8;   // b + 4 tL
inline constexpr long PadWidth = 9;          // 1.5 b + 2 tL, rounded up to the thickness step
inline constexpr long PadHeight = 10;        // b2 = b3 + the pad margin
inline constexpr long PlateUsed = 11;        // tL, copy of word 16
inline constexpr long LoadCopy = 18;         // W, copy of word 12
inline constexpr long BracketLoad = 19;      // F, the design load of one bracket
inline constexpr long Moment = 20;           // M, the overturning moment
inline constexpr long SupportsCopy = 21;     // n, copy of word 13
inline constexpr long ShellThickness = 22;   // e
inline constexpr long Diameter = 23;         // D, inside diameter plus twice the corrosion
inline constexpr long LoadDistance = 24;     // a, from the shell to the load
inline constexpr long HorizontalForce = 25;  // H on all brackets: no step sets it (0)
inline constexpr long HorizontalShare = 26;  // H / n
inline constexpr long K13 = 27;              // of the branch taken (with or without a pad)
inline constexpr long Lambda = 28;
inline constexpr long Nu1 = 29;
inline constexpr long Nu2 = 30;
inline constexpr long MembraneStress = 31;   // sigma_m = P D / (2 e)
inline constexpr long K1 = 32;
inline constexpr long AllowableBending = 33;  // sigma_b,all = K1 K2 f
inline constexpr long LoadLimit = 34;         // F_max of one bracket
inline constexpr long NominalStress = 35;     // f of the shell material
inline constexpr long StressTemperature = 36;  // T at which f was taken
// Words 27 to 34: the values of the check proper.
inline constexpr long CheckFirst = 27;
inline constexpr long CheckLast = 34;
}  // namespace legcheck

}  // namespace kalvo::suprec

// ---- Vertical unit on legs or brackets: the further words the report prints ----
namespace kalvo::suprec::legs {
inline constexpr long FirstCurveFactor = At(1, 20);  // curve factor K of the case in use
// Words 21 to 24: curve factor K of cases 1 to 4 (k = 1 to 4): without a pad on two supports,
// with a pad on two, without a pad on more than two, with a pad on more than two.
constexpr long CurveFactor(long k) { return At(1, 20 + k); }
// Words 25 to 29: required bracket dimension (height) of the case in use (k = 1) and of
// cases 1 to 4 (k = 2 to 5); 0 when the hoop stress leaves the shell nothing to carry.
constexpr long RequiredDimension(long k) { return At(1, 24 + k); }
// Words 30 to 33: required plate thicknesses (k = 1 to 4): for the direct load
// 0.625 f W / (h SL n), for bending 2 f W e / (n SL h^2), for the load on the projection
// 0.5 f W / (l SL n) and for slenderness l / 16.
constexpr long RequiredPlate(long k) { return At(1, 29 + k); }
// Words 45 to 49: the bracket height, shell outside diameter, total vertical load,
// eccentricity and shell thickness less corrosion as the combined shell stress took them
// (the vertical supports reuse words 46 and 48 afterwards).
inline constexpr long CheckHeight = At(1, 45);
inline constexpr long CheckDiameter = At(1, 46);
inline constexpr long CheckLoad = At(1, 47);
inline constexpr long CheckLever = At(1, 48);
inline constexpr long CheckShellThickness = At(1, 49);
inline constexpr long RoundedPlateWidth = At(1, 39);      // support plate width as rounded
inline constexpr long RoundedBracket = At(1, 40);         // bracket dimension as rounded
inline constexpr long RoundedPlateThickness = At(1, 42);  // plate thickness as rounded
inline constexpr long ShellStress125 = At(1, 50);         // combined shell stress / 1.25
inline constexpr long ShellRadius = At(1, 51);            // OD / 2
inline constexpr long DesignPressure = At(1, 52);
inline constexpr long HoopStress = At(1, 53);             // P R / t
inline constexpr long TotalMoment = At(1, 56);
inline constexpr long MomentLoad = At(1, 57);             // load per support from the moment
inline constexpr long MaxCompression = At(1, 59);         // per support
inline constexpr long UpliftCopy = At(1, 60);
inline constexpr long CompressionCopy = At(1, 61);
inline constexpr long TableCCopy = At(1, 62);
inline constexpr long BearingMoment = At(1, 63);
inline constexpr long UpliftMoment = At(1, 64);
inline constexpr long GussetLever = At(1, 65);            // l less one inch
inline constexpr long BracketCopy = At(1, 66);
inline constexpr long HalfProjection = At(1, 67);         // l / 2
inline constexpr long BaseThicknessCopy = At(1, 68);      // base plate thickness
inline constexpr long UpliftGussetLoad = At(1, 69);       // Fu (l - 1 in) / h
inline constexpr long CompressionGussetLoad = At(1, 70);  // Fc (l - 1 in) / h
inline constexpr long TopPlateLoad = At(1, 71);           // word 70 / (2 tL + b), per length
inline constexpr long TopPlateMoment = At(1, 72);         // whole number, truncated
inline constexpr long TopPlateStress = At(1, 73);
inline constexpr long GussetAngle = At(1, 74);            // theta, degrees
inline constexpr long GussetOffset = At(1, 75);           // word 65 - l / 2
inline constexpr long GussetStress = At(1, 76);
inline constexpr long BearingPerLength = At(1, 78);       // bearing load per unit length
inline constexpr long BaseMoment = At(1, 79);             // governing base plate moment
inline constexpr long BaseStress = At(1, 80);             // base plate bending stress
inline constexpr long PlateThicknessCopy = At(1, 81);
inline constexpr long BasePlateWidth = At(1, 82);
inline constexpr long ProjectionCopy = At(1, 84);
inline constexpr long BaseAllowable = At(1, 85);          // 0.9 x yield
inline constexpr long PressureThickness = At(2, 1);       // P R / (1.25 S)
inline constexpr long HoopLimit = At(2, 2);               // P R / word 101 = 1.25 S, written
                                                          //   only when the hoop stress is
                                                          //   above it
inline constexpr long LoadFactor = At(2, 3);
}  // namespace kalvo::suprec::legs

// ---- Vertical unit on a support ring (1 record; the ring analysis writes words 1 to 63,
// words 64 to 100 stay 0) ----
// Lengths, forces, moments and stresses are in the job's units; angles in radians.
namespace kalvo::suprec::ring {
inline constexpr long Words = 63;                // words the ring analysis writes
inline constexpr long Type = 1;                  // cross-section type 1 to 4
inline constexpr long Load = 2;                  // equivalent vertical load Q = W + 4 M0 / Dload
inline constexpr long MaterialAllowable = 3;     // allowable stress S of the ring material
inline constexpr long Modulus = 4;               // modulus of elasticity E
inline constexpr long Pressure = 5;              // shell-side design pressure P
inline constexpr long StressDivisor = 6;         // F
inline constexpr long Height = 7;                // overall ring height A
inline constexpr long Width = 8;                 // ring width B beyond the shell
inline constexpr long GussetWidth = 9;           // b
inline constexpr long GussetHeight = 10;         // c
inline constexpr long PlateThickness = 11;       // t1, the horizontal plate(s)
inline constexpr long SecondWall = 12;           // t2: the shell wall (types 2, 3), the
                                                 //   vertical plate (type 4)
inline constexpr long OuterPlate = 13;           // t3, outer vertical plate of the box
inline constexpr long GussetThickness = 14;      // g
inline constexpr long CorrodedID = 15;           // corroded inside diameter of the shell
inline constexpr long ShellOD = 16;              // shell outside diameter
inline constexpr long LoadLineDiameter = 17;     // Dload
inline constexpr long Supports = 18;             // m (0: continuous bearing)
inline constexpr long Gussets = 19;              // ng
inline constexpr long Temperature = 20;          // shell-side design temperature
inline constexpr long ReferenceDiameter = 21;    // D0: OD (types 1, 4), corroded ID (2, 3)
inline constexpr long OuterDiameter = 22;        // Dr = D0 + 2 B
inline constexpr long ShellODCopy = 23;          // shell outside diameter again
inline constexpr long CentreHeight = 24;         // h'
inline constexpr long CentreWidth = 25;          // w'
inline constexpr long Area = 26;                 // section area AT
inline constexpr long RingAllowable = 27;        // allowable stress of the ring
inline constexpr long TorsionValue = 28;         // c1
inline constexpr long BendingValue = 29;         // c2
inline constexpr long ShearValue = 30;           // c3
inline constexpr long AllowableTorsion = 31;     // MtA
inline constexpr long AllowableBending = 32;     // MbA
inline constexpr long AllowableShear = 33;       // VA
inline constexpr long K1 = 34;                   // interaction coefficients
inline constexpr long K2 = 35;
inline constexpr long LoadBendingTorsion = 36;   // QA1 (0 on a continuous bearing)
inline constexpr long LoadShear = 37;            // QV = 2 VA (0 on a continuous bearing)
inline constexpr long AllowableLoad = 38;        // QA (0: not limiting)
inline constexpr long CentroidOffset = 39;       // c4
inline constexpr long CentroidDiameter = 40;     // Dc
inline constexpr long LoadEccentricity = 41;     // (Dload - Dc) / Dr
inline constexpr long ShellEccentricity = 42;    // (OD - Dc) / Dr
inline constexpr long HalfSpacing = 43;          // beta = pi / m
inline constexpr long Spacing = 44;              // 2 pi / m
inline constexpr long MaxBending = 45;           // largest bending moment
inline constexpr long MaxTorsion = 46;           // largest torsional moment
inline constexpr long MaxShear = 47;             // largest shear force
inline constexpr long BendingAngle = 48;         // angles of words 45 to 47 from midway
inline constexpr long TorsionAngle = 49;         //   between two supports
inline constexpr long ShearAngle = 50;
inline constexpr long GussetAllowable = 51;      // S / F (types 2 to 4; 0 for type 1)
inline constexpr long StressRatio = 52;          // r = 1000 S / (F E)
inline constexpr long AspectRatio = 53;          // y = c / b
inline constexpr long Buckling = 54;             // gusset buckling coefficient k
inline constexpr long LoadPerGusset = 55;        // Q / ng
inline constexpr long Reduction = 56;            // buckling reduction factor
inline constexpr long GussetLoadAllowable = 57;  // allowable gusset load
inline constexpr long PlateCoefficient = 58;     // k0
inline constexpr long WidthRatio = 59;           // b / t1
inline constexpr long WidthRatioLimit = 60;      // 10 sqrt(k0 / r)
inline constexpr long Weight = 61;               // flooded weight W
inline constexpr long SupportDistance = 62;      // support distance from the tubesheet face
inline constexpr long AddedMoment = 63;          // M0
}  // namespace kalvo::suprec::ring
