#pragma once
// The component-store records of the expansion joint of a fixed-tubesheet unit: key 118
// holds the joint as designed, key 119 the flanged-and-flued joint analysed corroded. Both
// are result-only keys (no master-array slot of that number is a component). Word numbers
// run over the whole key: word 101 is word 1 of the second 100-word record.
//
// Two layouts share key 118, one per run (the key's first write fixes its record count):
//   BellowsRecord    the bellows design, 3 records (2 when the RUVOZ-rule tubesheet data
//                    gathering writes it for a bellows of joint type 93 or 94);
//   FluedRecord      the flanged-and-flued design, 6 records, on key 118 (new condition)
//                    and key 119 (corroded condition); every word not named here is 0.
// Values are held in the run's working units.

#include <array>

#include "core/records/compstore.h"

namespace kalvo::expjrec {

// ---- Keys and record counts ----
inline constexpr long JointKey = 118;          // the joint as designed
inline constexpr long CorrodedJointKey = 119;  // the flanged-and-flued joint, corroded
inline constexpr long kBellowsRecords = 3;     // written by the bellows design
inline constexpr long kGatheredRecords = 2;    // written by the RUVOZ-rule data gathering
inline constexpr long kFluedRecords = 6;       // written by the flanged-and-flued design
static_assert(CorrodedJointKey <= compstore::kKeys && kFluedRecords <= compstore::kMaxRecords);

// ---- The bellows layout (key 118, words 1 to 300) ----
// F is the bellows form code: 3 unreinforced, 4 reinforced, 6 toroidal. Words not named
// carry no defined value, or are cleared (kBellowsCleared).
namespace BellowsRecord {
inline constexpr long kSize = kBellowsRecords * compstore::kRecordWords;
inline constexpr long AllowableStress = 1;        // S of the bellows material at design temp.
inline constexpr long Modulus = 2;                // Eb at design temperature
inline constexpr long RingModulus = 3;            // Er of the reinforcing ring (F 4, 6)
inline constexpr long ConvolutionHeight = 4;      // w
inline constexpr long InsideDiameter = 5;         // Db
inline constexpr long PlyThickness = 6;           // t, final
inline constexpr long IteratedPlyThickness = 7;   // t, iterated value
inline constexpr long InsideRadius = 8;           // ri, convolution inside radius
inline constexpr long DesignPressure = 9;         // P, shell side
inline constexpr long Pitch = 10;                 // q, convolution pitch
inline constexpr long RingArea = 13;              // Ar of one reinforcing member
inline constexpr long AreaRatio = 14;             // R = A Eb / (Ar Er) (F 4, 6)
inline constexpr long Convolutions = 16;          // N
inline constexpr long MovementPerConvolution = 17;  // e, signed
inline constexpr long CrUs = 18;                  // Cr with the US coefficient
inline constexpr long Material = 21;              // bellows material number
inline constexpr long DesignTemperature = 22;
inline constexpr long PitchRatio = 23;            // q / (2.2 sqrt((Db + w) t))
inline constexpr long ToroidalRatio = 24;         // 6.61 r^2 / (Dm tp) (F 6)
inline constexpr long Cp = 25;                    // (F 3, 4)
inline constexpr long Cf = 26;                    // (F 3, 4)
inline constexpr long AmbientModulus = 29;        // Eo
inline constexpr long AmbientTemperature = 30;    // 70 °F in US runs, 20 °C otherwise
inline constexpr long Cd = 31;                    // (F 3, 4)
inline constexpr long FatigueFactorKg = 34;       // 1.0 after a stress evaluation
inline constexpr long AxialStiffness = 42;        // Kb (F 3, 6)
inline constexpr long Plies = 43;                 // n
inline constexpr long ShellODPlusHeight = 44;     // shell OD + w
inline constexpr long ThinnedPlyThickness = 45;   // tp
inline constexpr long ShellOD = 46;
inline constexpr long RingRadius = 47;            // rr, for the default Ar
inline constexpr long AreaRatioCopy = 48;         // R (F 4, 6)
inline constexpr long ReinforcedStiffness = 62;   // Kb (F 4)
inline constexpr long RingMaterial = 63;          // reinforcing-ring material number
inline constexpr long SpringRateNew = 92;         // returned to the caller
inline constexpr long SpringRateCorroded = 93;    // returned to the caller
inline constexpr long AllowableCycles = 94;       // Nalw of the final design
inline constexpr long ConvolutionsCopy = 95;      // N
inline constexpr long PlyThicknessCopy = 96;      // t
inline constexpr long OutsideDiameter = 97;       // Do
inline constexpr long InsideRadiusCopy = 98;      // ri
inline constexpr long ConvolutedLength = 99;
inline constexpr long RingAllowable = 101;        // Sr of the ring material (F 4, 6)
inline constexpr long FormCode = 102;             // F: 3, 4 or 6
inline constexpr long PlyThicknessCopy2 = 103;    // t
inline constexpr long RequiredCycles = 104;
inline constexpr long UnreinforcedPassStiffness = 105;  // Kb of the F 3 / F 6 pass
inline constexpr long ReinforcedPassStiffness = 106;    // Kb of the F 4 pass
inline constexpr long WorkingDiameter = 107;      // Db, working copy
inline constexpr long MeanDiameter = 108;         // Dm
inline constexpr long ConvolutionArea = 109;      // A, metal area of one convolution
inline constexpr long CrestRadius = 110;          // ric
inline constexpr long RootRadius = 111;           // rir
inline constexpr long EndTangentLength = 112;     // Lt
inline constexpr long CollarThickness = 113;      // tc
inline constexpr long CollarLength = 114;         // Lc
inline constexpr long MeanRadius = 115;           // (ric + rir) / 2
inline constexpr long ConvolutionsTimesPitch = 116;   // N q
inline constexpr long ThreeDiameters = 117;       // 3 Db
inline constexpr long TotalThickness = 118;       // n t
inline constexpr long MaxPlyThickness = 119;      // 0.2 in or 5 mm
inline constexpr long ThreePlyThickness = 121;    // 3 t
inline constexpr long ThirdDiameter = 122;        // Db / 3
inline constexpr long TangentHoopStress = 123;    // S1
inline constexpr long CollarHoopStress = 124;     // S1'
inline constexpr long CollarAllowable = 125;      // Sc, collar material given
inline constexpr long CollarFactor = 126;         // 1.0: S1' is limited by 126 x 125
inline constexpr long CollarLimit = 127;          // word 126 x word 125
inline constexpr long EndHoopStress = 128;        // S2,E (F 3)
inline constexpr long IntermediateHoopStress = 129;  // S2,I (F 3)
inline constexpr long MeridionalMembraneStress = 130;  // S3 (F 3, 4, 6)
inline constexpr long MeridionalBendingStress = 131;   // S4 (F 3, 4)
inline constexpr long FactorKf = 132;             // 1.0
inline constexpr long MeridionalSum = 133;        // abs(S3) + abs(S4) (F 3, 4)
inline constexpr long MeridionalLimit = 134;      // Km S
inline constexpr long C1 = 135;                   // (F 3, 4)
inline constexpr long C2 = 136;                   // (F 3, 4)
inline constexpr long WorkingStiffness = 137;     // Kb
inline constexpr long YieldLimit = 138;           // Sy*: 2.3 Sy as formed, 0.75 Sy annealed
inline constexpr long LengthRatio = 139;          // N q / Db (F 3)
inline constexpr long ColumnTerm = 140;           // sqrt(4.72 N Kb q^2 / (Sy* Db A)) (F 3)
inline constexpr long ColumnInstabilityPressure = 141;   // Psc
inline constexpr long InPlaneInstabilityPressure = 142;  // Psi (F 3)
inline constexpr long Alpha = 143;                // (F 3)
inline constexpr long Delta = 144;                // S4 / (3 S2,I) (F 3)
inline constexpr long EquivalentThickness = 145;  // teq (F 3, 4)
inline constexpr long MomentOfInertia = 146;      // I (F 3, 4)
inline constexpr long EquivalentDiameter = 147;   // Deq (F 3, 4)
inline constexpr long FatigueStress = 148;        // (Eo/Eb) Kg St
inline constexpr long FatigueKneeStress = 149;    // where the fatigue constants change
inline constexpr long EnduranceStress = 150;
inline constexpr long EvaluatedCycles = 151;      // Nalw of the evaluation
inline constexpr long AbsMovement = 152;          // abs(e)
inline constexpr long DeflectionMembraneStress = 153;  // S5
inline constexpr long DeflectionBendingStress = 154;   // S6
inline constexpr long TotalStressRange = 155;     // St
inline constexpr long FatigueKo = 156;
inline constexpr long FatigueSo = 157;
inline constexpr long RequiredCyclesCopy = 158;
inline constexpr long CollarMaterial = 159;       // collar material number
inline constexpr long RingHoopStress = 160;       // S2 (F 4, 6)
inline constexpr long PressureDmq = 161;          // P Dm q (F 4)
inline constexpr long RingMemberStress = 162;     // S2' (F 4)
inline constexpr long RingFactor = 163;           // 1.0: 162 and 192 are limited by 163 x 164
inline constexpr long RingAllowableCopy = 164;    // Sr (F 4, 6)
inline constexpr long Poisson = 165;
inline constexpr long TangentFactor = 166;        // k = min(Lt / (1.5 sqrt(Db t)), 1)
inline constexpr long ToroidalLength = 167;       // Lt' (F 6)
inline constexpr long CollarArea = 168;           // Ac (F 4, 6)
inline constexpr long ToroidalRatioCopy = 169;    // (F 6)
inline constexpr long B1 = 170;                   // toroidal coefficients (F 6)
inline constexpr long B2 = 171;
inline constexpr long B3 = 172;
inline constexpr long Yield = 173;                // Sy at design temperature
inline constexpr long CollarModulus = 174;        // Ec, collar material given
inline constexpr long AmbientModulusCopy = 175;   // Eo
inline constexpr long ToroidalRadius = 176;       // r (F 6)
inline constexpr long CrUnit = 177;               // Cr with the unit coefficient (F 4)
inline constexpr long CrCoefficient = 178;        // 0.6, 1048 or 32185 by unit system (F 4)
inline constexpr long CollarMeanDiameter = 179;   // Dc
inline constexpr long DefaultRingArea = 180;      // pi rr^2
inline constexpr long GivenRingArea = 181;        // when given
inline constexpr long ShellDecayLength = 182;     // 1.8 sqrt(Dsc tsc)
inline constexpr long CorrodedShellDiameter = 183;   // Dsc
inline constexpr long CorrodedShellThickness = 184;  // tsc
inline constexpr long CollarThicknessStart = 185;    // start of the collar-thickness argument
inline constexpr long RingTangentLength = 186;    // Lt + q/2, or given (F 4, 6)
// Toroidal ring and collar geometry (F 6), i = 1 to 5: words 187 to 191.
constexpr long ToroidalGeometry(long i) { return 186 + i; }
inline constexpr long ToroidalCollarStress = 192;  // S1' (F 6)
inline constexpr long Km = 193;
inline constexpr long Ysm = 194;
inline constexpr long YsmAustenitic = 195;        // austenitic polynomial
inline constexpr long YsmNickel = 196;            // nickel-alloy polynomial
inline constexpr long FormingStrain = 197;
inline constexpr long MaterialTypeIndex = 198;    // of the bellows material
inline constexpr long CollarAreaCopy = 199;       // Ac (F 4)
inline constexpr long kLastDefined = 199;         // words 200 to 300 carry no value
}  // namespace BellowsRecord

// Bellows words the design clears and never sets.
inline constexpr std::array<long, 22> kBellowsCleared = {
    19, 20, 27, 28, 32, 35, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 57, 58, 59, 64, 100, 120};

// ---- The flanged-and-flued layout (keys 118 and 119, words 1 to 600) ----
// Cylinder j = 1 is the inner cylinder (the shell, or the joint's inner straight flange
// when an inner knuckle exists), j = 2 the outer; c = 1 to 7 the load case; s the stress
// location (1 to 3 on the flange, 1 and 2 on each cylinder).
namespace FluedRecord {
inline constexpr long kSize = kFluedRecords * compstore::kRecordWords;
inline constexpr long kCases = 7;
// Functions of lambda_j = beta_j L_j (caps +-1.2e38 where the products overflow).
constexpr long SinSinh(long j) { return j; }                   // 1, 2
constexpr long CosCosh(long j) { return 2 + j; }               // 3, 4
constexpr long SinhPlusSin(long j) { return 4 + j; }           // 5, 6
constexpr long CoshPlusCosRatio(long j) { return 6 + j; }      // (cosh + cos)/(sinh + sin)
constexpr long SinhMinusSinRatio(long j) { return 8 + j; }     // (sinh - sin)/(sinh + sin)
constexpr long CoshMinusCosRatio(long j) { return 10 + j; }    // (cosh - cos)/(sinh + sin)
// Radius of flange stress location s in case c: s 1 the inner mean radius R1, 2 the outer
// mean radius R2, 3 the extreme moment (0 for cases without pressure): words 13 to 33.
constexpr long FlangeRadius(long s, long c) { return 5 + 7 * s + c; }
constexpr long FoundationCorrection(long j) { return 33 + j; }  // f_j: 34, 35
constexpr long AxialLoadPressure(long c) { return 35 + c; }      // Pa: 36 to 42
// Flange radial bending stress at location s = 1 to 3: words 43 to 63.
constexpr long FlangeBendingStress(long s, long c) { return 35 + 7 * s + c; }
// Cylinder circumferential stress at point s = 1, 2 of cylinder j: words 64 to 91.
constexpr long CylinderHoopStress(long s, long j, long c) { return 42 + 14 * s + 7 * j + c; }
constexpr long Lambda(long j) { return 91 + j; }                // beta_j L_j: 92, 93
constexpr long KnuckleLengthRatio(long j) { return 95 + j; }    // x_j, at least 0.4: 96, 97
constexpr long ThicknessRatio(long j) { return 97 + j; }        // y_j: 98, 99
constexpr long ModulusRatio(long j) { return 99 + j; }          // 100, 101
constexpr long FitA(long j) { return 101 + j; }                 // fitted a_j: 102, 103
constexpr long FitB(long j) { return 103 + j; }                 // b_j: 104, 105
constexpr long FitC(long j) { return 105 + j; }                 // c_j: 106, 107
constexpr long FitD(long j) { return 107 + j; }                 // d_j: 108, 109
constexpr long CorrectionExponent(long j) { return 109 + j; }   // g_j: 110, 111
constexpr long CasePressure(long c) { return 111 + c; }         // on the joint: 112 to 118
constexpr long AxialLineLoad(long c) { return 118 + c; }        // Wc at R1: 119 to 125
constexpr long FreeDisplacementInner(long c) { return 125 + c; }  // cylinder 1: 126 to 132
constexpr long FreeDisplacementOuter(long c) { return 132 + c; }  // cylinder 2: 133 to 139
constexpr long PlateRotationInner(long c) { return 139 + c; }   // from pressure: 140 to 146
constexpr long PlateRotationOuter(long c) { return 146 + c; }   // 147 to 153
constexpr long EdgeMomentInner(long c) { return 153 + c; }      // Q1: 154 to 160
constexpr long EdgeMomentOuter(long c) { return 160 + c; }      // Q2: 161 to 167
constexpr long PlateConstantA(long c) { return 167 + c; }       // 168 to 174
constexpr long PlateConstantB(long c) { return 174 + c; }       // 175 to 181
constexpr long PlateConstantC(long c) { return 181 + c; }       // 182 to 188
constexpr long PlateConstantD(long c) { return 188 + c; }       // 189 to 195
// Axial position of stress point s on cylinder j: words 196 to 199.
constexpr long PointPosition(long s, long j) { return 193 + 2 * s + j; }
constexpr long WorkMeanRadius(long j) { return 199 + j; }       // 200, 201
constexpr long LastPointThickness(long j) { return 201 + j; }   // 202, 203
constexpr long CylinderModulus(long j) { return 203 + j; }      // 204, 205
constexpr long LastEdgeMoment(long j) { return 205 + j; }       // 206, 207
constexpr long WorkRigidity(long j) { return 209 + j; }         // D_j: 210, 211
constexpr long WorkBeta(long j) { return 211 + j; }             // beta_j: 212, 213
constexpr long WorkLength(long j) { return 213 + j; }           // L_j: 214, 215
// At stress point s of cylinder j in case c, words 216 to 331:
constexpr long PointFreeDisplacement(long s, long j, long c) { return 194 + 14 * s + 7 * j + c; }
constexpr long FoundationC1(long s, long j, long c) { return 222 + 14 * s + 7 * j + c; }
constexpr long FoundationC2(long s, long j, long c) { return 250 + 14 * s + 7 * j + c; }
constexpr long BetaRemainder(long s, long j) { return 297 + 2 * s + j; }  // beta_j (L_j - x_sj)
constexpr long FoundationDeflection(long s, long j, long c) { return 282 + 14 * s + 7 * j + c; }
constexpr long Thickness(long j) { return 331 + j; }            // t1, t2: 332, 333
constexpr long MeanRadius(long j) { return 333 + j; }           // R1, R2: 334, 335
constexpr long KnuckleSideLength(long j) { return 335 + j; }    // inner, outer: 336, 337
constexpr long CylinderLength(long j) { return 337 + j; }       // L1, L2: 338, 339
constexpr long Beta(long j) { return 339 + j; }                 // 340, 341
constexpr long Rigidity(long j) { return 341 + j; }             // D1, D2: 342, 343
inline constexpr long PlateRigidity = 344;                      // Dp of the flange plate
constexpr long EdgeFlexibility(long j) { return 344 + j; }      // k1, k2: 345, 346
// Plate coefficients, words 347 to 365.
inline constexpr long PlateM = 347;
inline constexpr long PlateQ = 348;
inline constexpr long A11 = 349;
inline constexpr long A12 = 350;
inline constexpr long A13 = 351;
inline constexpr long A21 = 352;
inline constexpr long A22 = 353;
inline constexpr long A23 = 354;
inline constexpr long PlateDelta = 355;
inline constexpr long X1 = 356;
inline constexpr long X2 = 357;
inline constexpr long PlateB1 = 358;
inline constexpr long PlateB2 = 359;
inline constexpr long PlateB3 = 360;
inline constexpr long Rho = 361;
inline constexpr long G0 = 362;
inline constexpr long G1 = 363;
inline constexpr long G2 = 364;
inline constexpr long G3 = 365;
inline constexpr long SpringRate = 366;           // of the joint
inline constexpr long FlangeThickness = 417;      // t_f as designed (new on both keys)
inline constexpr long ShellThickness = 418;       // as analysed (corroded on key 119)
inline constexpr long OuterThickness = 419;       // outer cylinder, as designed (new)
inline constexpr long JointOD = 420;
inline constexpr long ShellOD = 421;
inline constexpr long JointMaterial = 422;        // joint (flange) material number
inline constexpr long OuterMaterial = 423;        // outer-cylinder material number
inline constexpr long InnerKnuckleRadius = 424;   // ra, 0 = none
inline constexpr long OuterKnuckleRadius = 425;   // rb, 0 = none (new on both keys)
inline constexpr long InnerFlangeLength = 426;    // fa, inner straight flange
inline constexpr long OuterFlangeLength = 427;    // fb, outer straight flange
inline constexpr long OuterHalfWidth = 428;       // half width of the outer cylinder
inline constexpr long ShellLength = 429;          // Ls beside the joint
inline constexpr long Corrosion = 430;            // corrosion allowance of the joint
inline constexpr long Elements = 431;             // n, at least 1
inline constexpr long CycleLife = 432;            // least positive of 455 to 457, at most 1e6
inline constexpr long OuterIDNew = 433;
inline constexpr long OuterIDCorroded = 434;
inline constexpr long ShellID = 435;              // from the shell thickness analysed
inline constexpr long ShellPressure = 436;        // Ps of this pass
inline constexpr long TubePressure = 437;         // Pt
inline constexpr long ThermalPressure = 438;      // Pd
inline constexpr long EffectiveShellPressure = 439;  // P's
inline constexpr long EffectiveTubePressure = 440;   // P't
constexpr long InnerFlangeStress(long c) { return 440 + c; }  // combined, 441 to 447
constexpr long OuterFlangeStress(long c) { return 447 + c; }  // combined, 448 to 454
inline constexpr long FlangeCycles = 455;         // from the largest flange stress
inline constexpr long InnerFlangeCycles = 456;    // shell modulus
inline constexpr long OuterFlangeCycles = 457;    // outer-cylinder modulus (0 when it is 0)
inline constexpr long RequiredCycles = 458;
// Allowable for the flange stress FlangeBendingStress(s, c): words 459 to 479.
constexpr long FlangeStressAllowable(long s, long c) { return 451 + 7 * s + c; }
inline constexpr long SecondaryAllowable = 480;   // used for the cylinder points
inline constexpr long AllowableStress = 481;      // S of the joint material at design temp.
constexpr long LengthCap(long j) { return 481 + j; }  // 2 sqrt(Rj tj): 482, 483
inline constexpr long RcTypeLow = 484;            // RunControl word 218 (type index up to 2)
inline constexpr long RcTypeHigh = 485;           // RunControl word 219 (type index above 2)
inline constexpr long LargestStress = 486;        // largest of 494, 495, 496
inline constexpr long JointModulus = 487;
inline constexpr long FatigueReduction = 488;     // fatigue strength reduction factor
constexpr long FatigueSideOutput(long i) { return 488 + i; }  // 489, 490
inline constexpr long LastPointAllowable = 491;
inline constexpr long ShellModulus = 492;
inline constexpr long OuterModulus = 493;
inline constexpr long LargestFlangeStress = 494;  // absolute
inline constexpr long LargestInnerStress = 495;   // largest abs of 441 to 447
inline constexpr long LargestOuterStress = 496;   // largest abs of 448 to 454
inline constexpr long InnerKnuckleMean = 501;     // ra + t_f/2
inline constexpr long OuterKnuckleMean = 502;     // rb + t_f/2
inline constexpr long RadialSpan = 503;           // R2 - R1
inline constexpr long RawStiffnessFactor = 504;   // before its clamp to 1..3
constexpr long LengthOverShellID(long j) { return 504 + j; }  // L1, L2 / shell ID: 505, 506
inline constexpr long InnerKnuckleOverT1 = 507;   // (ra + t_f/2)/t1
inline constexpr long OuterKnuckleOverT2 = 508;   // (rb + t_f/2)/t2
inline constexpr long InnerKnuckleOverSpan = 509;  // (ra + t_f/2)/(R2 - R1)
inline constexpr long OuterKnuckleOverSpan = 510;  // (rb + t_f/2)/(R2 - R1)
inline constexpr long ShellIDOverFlange = 511;    // shell ID / t_f
inline constexpr long FirstTableX = 512;
inline constexpr long FirstTableY = 513;
inline constexpr long FirstTableFactor = 514;
inline constexpr long ThinShellFactorA = 515;     // 4.3 / 2.92 form
inline constexpr long TableFlangeThickness = 516;  // t_f used for 512, 513
inline constexpr long TableKnuckleTerm = 517;     // knuckle term used for 512, 513
inline constexpr long SecondTableOuter = 518;     // for the knuckle of word 520
inline constexpr long SecondTableInner = 519;     // for the knuckle of word 523
inline constexpr long OuterKnuckleTerm = 520;     // rb + t_f/2, ratios in 521, 522
inline constexpr long OuterTermOverFlange = 521;  // word 520 / t_f
inline constexpr long OuterTermOverSpan = 522;    // word 520 / (R2 - R1)
inline constexpr long InnerKnuckleTerm = 523;     // ra + t_f/2, ratios in 524, 525
inline constexpr long InnerTermOverFlange = 524;  // word 523 / t_f
inline constexpr long InnerTermOverSpan = 525;    // word 523 / (R2 - R1)
inline constexpr long FlangePairStiffness = 526;  // one flange pair
inline constexpr long ThinShellFactorB = 527;     // 2.13 / 1.86 form
constexpr long LengthFactor(long j) { return 527 + j; }  // 528, 529
inline constexpr long kLastDefined = 529;         // words 530 to 600 are 0
}  // namespace FluedRecord

// ---- What the writers set and the readers rely on ----
// Words of the bellows layout set by the RUVOZ-rule tubesheet data gathering (2 records).
namespace bw = BellowsRecord;
inline constexpr std::array<long, 22> kGatheredWords = {
    bw::ConvolutionHeight, bw::InsideDiameter, bw::PlyThickness, bw::InsideRadius, bw::Pitch,
    bw::Convolutions, bw::Material, bw::DesignTemperature, bw::Plies, bw::ShellOD,
    bw::RingRadius, bw::RingMaterial, bw::SpringRateNew, bw::SpringRateCorroded,
    bw::AllowableCycles, bw::ConvolutionsCopy, bw::PlyThicknessCopy, bw::OutsideDiameter,
    bw::InsideRadiusCopy, bw::ConvolutedLength, bw::FormCode, bw::PlyThicknessCopy2};

// The end-of-design checks of the joint slot (bellows types 93, 193, 96, 97), key 118.
inline constexpr std::array<long, 28> kCheckedWords = {
    bw::AllowableStress, bw::ConvolutionHeight, bw::DesignPressure, bw::Plies,
    bw::AllowableCycles, bw::FormCode, bw::RequiredCycles, bw::MeanRadius,
    bw::ConvolutionsTimesPitch, bw::ThreeDiameters, bw::TotalThickness, bw::MaxPlyThickness,
    bw::ThreePlyThickness, bw::ThirdDiameter, bw::TangentHoopStress, bw::CollarHoopStress,
    bw::CollarAllowable, bw::CollarFactor, bw::EndHoopStress, bw::IntermediateHoopStress,
    bw::MeridionalSum, bw::MeridionalLimit, bw::ColumnInstabilityPressure,
    bw::InPlaneInstabilityPressure, bw::RingMemberStress, bw::RingFactor,
    bw::RingAllowableCopy, bw::ToroidalCollarStress};

// The results-file export of the joint: bellows types 93 and 94 (key 118).
inline constexpr std::array<long, 12> kExportedBellowsWords = {
    bw::ConvolutionHeight, bw::Pitch, bw::Material, bw::SpringRateNew, bw::SpringRateCorroded,
    bw::AllowableCycles, bw::ConvolutionsCopy, bw::PlyThicknessCopy, bw::OutsideDiameter,
    bw::PlyThicknessCopy2, bw::RequiredCycles, bw::InsideRadiusCopy};

namespace fw = FluedRecord;
// The results-file export of the other joint types: key 118, then key 119.
inline constexpr std::array<long, 14> kExportedFluedWords = {
    fw::SpringRate, fw::FlangeThickness, fw::OuterThickness, fw::JointOD,
    fw::InnerKnuckleRadius, fw::OuterKnuckleRadius, fw::InnerFlangeLength,
    fw::OuterFlangeLength, fw::OuterHalfWidth, fw::ShellLength, fw::Corrosion, fw::Elements,
    fw::CycleLife, fw::RequiredCycles};
inline constexpr std::array<long, 2> kExportedCorrodedWords = {fw::SpringRate, fw::CycleLife};

// Copied back by the fixed-tubesheet design driver (types other than 93) into the joint's
// master-array cells that are still 0, from key 118.
inline constexpr std::array<long, 4> kCopiedBackWords = {fw::FlangeThickness, fw::OuterThickness,
                                                        fw::JointOD, fw::OuterHalfWidth};

}  // namespace kalvo::expjrec

// Word 120 of the bellows layout: cleared by the design, printed as stored on the
// convolution-shape page of the bellows report.
namespace kalvo::expjrec::BellowsRecord {
inline constexpr long ShapeCheckWord = 120;
}  // namespace kalvo::expjrec::BellowsRecord
