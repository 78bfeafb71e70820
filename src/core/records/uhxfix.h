#pragma once
// Words of the UHX fixed-tubesheet analysis: the tubesheet record it builds in CompRecOut,
// the words of the driver's work record CompWork it reads, its words of the joint block
// TshJointCom, of the case block FixTshCaseCom and of the flange loads FlgLoadCom, and the
// layout of its case arrays FixTshLoadCom.

namespace kalvo::uhxfix {

// Words of the tubesheet record (CompRecOut words 1 to 600).
namespace rec {
inline constexpr long TubeModulus = 4;        // Et at the tube design temperature
inline constexpr long TubeAllowable = 7;      // St at the tube design temperature
inline constexpr long TshAllowable = 8;       // S at the tubesheet design temperature
inline constexpr long ShellThickness = 22;    // ts used at the tubesheet (ts,1 with a band)
inline constexpr long ChannelThickness = 23;  // tc
inline constexpr long ShellDiameter = 24;     // Ds
inline constexpr long ChannelDiameter = 25;   // Dc
inline constexpr long ShellModulus = 33;      // Es at Ts
inline constexpr long ShellPoisson = 40;      // nu_s
inline constexpr long ChannelPoisson = 41;    // nu_c
inline constexpr long TubePoisson = 42;       // nu_t
inline constexpr long JointDimension = 46;    // expansion-joint dimension of the shell-side
                                              //   pressure term
inline constexpr long TubeMeanExpansion = 49;   // alpha_t,m
inline constexpr long ShellMeanExpansion = 51;  // alpha_s,m
inline constexpr long Ligament = 64;          // mu = (p - dt) / p
inline constexpr long ChannelModulus = 65;    // Ec at Tc
inline constexpr long TshPoisson = 67;        // nu
inline constexpr long TshOutsideDiameter = 72;  // A
inline constexpr long ShellSideTemp = 73;     // shell-side temperature of the expansion terms
inline constexpr long TubeSideTemp = 74;      // tube-side temperature
inline constexpr long TemaExpansion = 87;     // the larger TEMA expansion value; T' - Ta
inline constexpr long TshExpansionAtExpTemp = 90;  // alpha at the expansion temperature
inline constexpr long ShellSideExpansion = 91;     // alpha_s at the shell-side temperature
inline constexpr long ChannelExpansionAtTube = 92;  // alpha_c at the tube-side temperature
inline constexpr long ChannelExpansion = 93;  // alpha_c at Tc
inline constexpr long TshExpansion = 94;      // alpha at T
inline constexpr long TubeYield = 115;        // Sy,t at Tt
inline constexpr long UnsupportedSpan = 116;  // l_t
inline constexpr long BucklingCt = 118;       // Ct = sqrt(2 pi^2 Et / Sy,t)
inline constexpr long TubeGyration = 119;     // r_t
inline constexpr long Slenderness = 120;      // l_t / r_t
inline constexpr long PassCount = 123;        // set to 1
inline constexpr long ChannelYield = 135;     // Sy,c at Tc
inline constexpr long ShellYield = 136;       // Sy,s at Ts
inline constexpr long ShellDesignTemp = 140;  // Ts
inline constexpr long TubeDesignTemp = 142;   // Tt
inline constexpr long TemaSecondExpansion = 147;  // the second TEMA expansion value
inline constexpr long ShearAllowable = 149;   // 0.8 S, limited by the Division 2 yield
inline constexpr long ShellMetalTemp = 154;   // Ts,m
inline constexpr long TubeMetalTemp = 155;    // Tt,m
inline constexpr long TshExpansionTemp = 156;  // temperature of the tubesheet expansion
inline constexpr long TshShellSideCorrosion = 161;  // tubesheet allowance, shell side
inline constexpr long DriverValue109 = 162;   // the driver's work word 109; meaning not given
inline constexpr long BandMaterial = 163;
inline constexpr long BandThickness = 164;    // ts,1
inline constexpr long BandModulus = 166;      // Es,1 at Ts
inline constexpr long BandExpansion = 167;    // alpha_s,1 at Ts,m
inline constexpr long AmbientTemp = 169;      // Ta
inline constexpr long ShellAllowable = 175;   // Ss at Ts
inline constexpr long ChannelAllowable = 176;  // Sc at Tc
inline constexpr long GivenThickness = 177;
inline constexpr long TshAllowableCopy = 178;
inline constexpr long TshAmbientAllowable = 179;  // S at Ta
inline constexpr long ShellThicknessCopy = 189;
inline constexpr long ThicknessCapFactor = 201;
inline constexpr long CapRatio = 202;         // 1.5
inline constexpr long CapCount = 203;
inline constexpr long Configuration = 206;    // 1 to 4: a to d
inline constexpr long OperatingTshTemp = 207;  // T'
inline constexpr long TshDoubledYield = 214;  // doubled yield of the tubesheet at T
inline constexpr long ConfigDValue = 215;     // configuration d: the flange's cell (9, 35)
inline constexpr long TshTubeSideCorrosion = 217;  // tubesheet allowance, tube side
inline constexpr long BandYield = 218;        // Sy,s,1 at Ts
inline constexpr long ShellOwnExpansion = 220;  // alpha_s of the shell material
inline constexpr long BandOwnExpansion = 221;   // alpha_s of the band material
inline constexpr long TubeAllowableAtTsh = 236;  // St at T (design set)
inline constexpr long ShellCorrosion = 245;   // shell corrosion allowance
inline constexpr long ChannelCorrosion = 246;
inline constexpr long ShellDiameterCopy = 247;
inline constexpr long ChannelDiameterCopy = 248;
inline constexpr long ShellDiameterGiven = 249;    // Ds0
inline constexpr long ChannelDiameterGiven = 250;  // Dc0
inline constexpr long ShellThicknessGiven = 253;   // ts as passed
inline constexpr long ChannelThicknessGiven = 254;  // tc as passed
inline constexpr long BandThicknessCopy = 255;
inline constexpr long BandThicknessGiven = 256;
inline constexpr long ShellMinPressure = 264;  // Ps,min = -|external pressure|
inline constexpr long TubeMinPressure = 265;   // Pt,min
inline constexpr long ShellMetalArea = 290;    // pi (Ro^2 - Ri^2)
inline constexpr long ChannelOperatingTemp = 298;
inline constexpr long CladAllowable = 299;     // S of the clad layer
// Words of the load-case terms, formed for each load case of a pass.
inline constexpr long EffHoleDiameter = 1;    // d*
inline constexpr long TshModulus = 5;         // E of the property set
inline constexpr long ExpansionRatio = 6;     // rho, the tube expansion depth ratio
inline constexpr long LimitRadius = 9;        // ao, radius of the outer tube limit circle
inline constexpr long OuterHoleRadius = 10;   // ro, to the outermost tube hole centre
inline constexpr long EffPitch = 11;          // p*
inline constexpr long PassLane = 12;          // UL, largest distance between tube rows
inline constexpr long EffLigament = 13;       // mu*
inline constexpr long ShellAreaFraction = 15;  // xs
inline constexpr long TubeAreaFraction = 16;   // xt
inline constexpr long ShellRadius = 19;       // as
inline constexpr long ChannelRadius = 20;     // ac
inline constexpr long ShellRadiusRatio = 28;  // rho_s = as / ao
inline constexpr long ShellStiffness = 29;    // Ks
inline constexpr long TubeStiffness = 30;     // Kt
inline constexpr long ChannelRadiusRatio = 31;  // rho_c = ac / ao
inline constexpr long BetaShell = 35;         // beta_s
inline constexpr long BetaChannel = 36;       // beta_c
inline constexpr long TubeLengthLessEnds = 37;  // Lt less the projections (and allowances)
inline constexpr long JointFactor = 38;       // J
inline constexpr long LambdaShell = 43;       // lambda_s
inline constexpr long LambdaChannel = 44;     // lambda_c
inline constexpr long ClearedPerCase = 47;
inline constexpr long DiffExpansion = 66;     // gamma
inline constexpr long StiffnessRatio = 157;   // Ks,t = Ks / (Nt Kt)
inline constexpr long TubeLengthBetween = 158;  // L between the inner tubesheet faces
inline constexpr long BandLength = 165;       // l1
inline constexpr long BandLengthRequired = 168;  // 1.8 sqrt(Ds ts,1)
inline constexpr long BandShellStiffness = 170;  // Ks of the shell with a band
inline constexpr long BandDiffExpansion = 173;   // gamma of the shell with a band
inline constexpr long ShellModulusPlain = 190;   // Es without the band replacement
inline constexpr long ShellAllowablePlain = 191;  // Ss of the set
inline constexpr long BandAllowable = 192;        // Ss,1 of the set
inline constexpr long ShellModulusReduced = 193;  // Es* = Es fs
inline constexpr long ChannelModulusReduced = 194;  // Ec* = Ec fc
inline constexpr long ShellPlasticFactor = 195;   // fs
inline constexpr long ChannelPlasticFactor = 196;  // fc
inline constexpr long LimitDiameter = 208;    // Do
inline constexpr long ShellBending = 210;     // ks
inline constexpr long ChannelBending = 211;   // kc
inline constexpr long ChannelGasketDiameter = 222;  // channel-side gasket diameter, config c
inline constexpr long UntubedLimit = 223;     // 4 Do p
inline constexpr long UntubedArea = 224;
inline constexpr long UntubedAreaUsed = 225;  // AL of p*
inline constexpr long DeltaShell = 227;       // delta_s
inline constexpr long DeltaChannel = 228;     // delta_c
inline constexpr long BellowsDiameter = 233;  // Dj
inline constexpr long ShellStiffnessGiven = 235;  // Ks with the shell thickness as passed
inline constexpr long TubeProjection = 241;
inline constexpr long ExpandedLength = 242;
inline constexpr long CorrodedThicknessKept = 257;  // kept at the end of condition 1
inline constexpr long NewThicknessKept = 258;
inline constexpr long LargestDiffExpansion = 276;  // largest-magnitude gamma of the operating
                                                   //   cases, signed
inline constexpr long TubeStressCompressive = 279;  // the smaller of sigma_t,1 and sigma_t,2
                                                   //   when either is negative; cleared per case
inline constexpr long TubeStiffnessDensity = 284;  // 2 Nt Kt / (pi ao^2)
// Words of the plate: the effective constants, the Kelvin terms at Xa, the equivalent
// pressure, the moment scan and the tubesheet stresses of a load case.
inline constexpr long PlateModulusTerm = 18;  // (E*/E)(1 - nu^2) / (1 - nu*^2)
inline constexpr long EffModulusRatio = 26;   // E*/E
inline constexpr long EffPoisson = 27;        // nu*
inline constexpr long EffModulus = 48;        // E* = E (E*/E)
inline constexpr long Psi1AtXa = 55;          // psi1(Xa)
inline constexpr long Psi2AtXa = 56;          // psi2(Xa)
inline constexpr long UFactor = 57;           // U
inline constexpr long RadialShellTemp = 58;   // T's
inline constexpr long RadialChannelTemp = 59;  // T'c
inline constexpr long MomentX = 60;           // x of the largest |Fm(x)|
inline constexpr long Xa = 62;                // Xa
inline constexpr long RadialTshTemp = 63;     // T' of the radial expansion
inline constexpr long RotationTerm = 68;      // shell and channel rotation term
inline constexpr long OmegaSNorm = 69;        // omega_s / ao^2
inline constexpr long OmegaCNorm = 70;        // omega_c / ao^2
inline constexpr long OmegaStarSNorm = 71;    // omega*_s / ao^2
inline constexpr long OmegaStarCNorm = 75;    // omega*_c / ao^2
inline constexpr long Za = 76;
inline constexpr long Fm = 77;                // largest |Fm(x)|
inline constexpr long GammaB = 80;            // gamma_b
inline constexpr long Phi = 81;
inline constexpr long Zd = 82;
inline constexpr long Zv = 83;
inline constexpr long Zm = 84;
inline constexpr long Q1 = 85;
inline constexpr long RadialChannelPressure = 95;  // P*c
inline constexpr long RadialShellPressure = 96;    // P*s
inline constexpr long Psi1AtMomentX = 97;     // psi1(x) at the x of word 60
inline constexpr long Psi2AtMomentX = 98;     // psi2(x)
inline constexpr long QmAtMomentX = 99;       // Qm(x)
inline constexpr long QvAtMomentX = 100;      // Qv(x)
inline constexpr long Q2 = 101;
inline constexpr long QZ1 = 104;
inline constexpr long QZ2 = 105;
inline constexpr long Pe = 107;               // equivalent pressure
inline constexpr long BendingAllowable = 108;  // allowable of sigma
inline constexpr long Q3 = 109;
inline constexpr long BendingStress = 110;    // sigma
inline constexpr long NetThickness = 111;     // h - h'g
inline constexpr long TubeAllowableFactor = 112;  // 1 design cases, 2 operating cases
inline constexpr long ShearStress = 148;      // tau
inline constexpr long HOverP = 153;           // h / p of the effective constants
inline constexpr long GrooveDepth = 160;      // hg
inline constexpr long OmegaPressure = 182;    // P omega
inline constexpr long FlangePressure = 183;   // PW
inline constexpr long RadialRotationPressure = 184;  // U (P*s omega_s - P*c omega_c) / ao^2
inline constexpr long GammaPressure = 185;    // P gamma
inline constexpr long TubeSidePressureEff = 186;   // Pt'
inline constexpr long ShellSidePressureEff = 187;  // Ps'
inline constexpr long FmSigned = 188;         // Fm(x) with its sign at the x of word 60
inline constexpr long BendingFactor = 205;    // 1.5, 3, or 2 when SPS governs
inline constexpr long GrooveDepthNet = 209;   // h'g
inline constexpr long DiameterRatio = 212;    // K = A / Do
inline constexpr long FFactor = 213;          // F
inline constexpr long Prim = 226;             // pressure of the radial expansion
inline constexpr long OmegaS = 229;           // omega_s
inline constexpr long OmegaStarS = 230;       // omega*_s
inline constexpr long OmegaC = 231;           // omega_c
inline constexpr long OmegaStarC = 232;       // omega*_c
inline constexpr long TubeStressMin = 240;    // smallest sigma_t(x) of the scan
inline constexpr long RequiredCorroded = 243;  // required thickness, condition 1
inline constexpr long RequiredNew = 244;       // required thickness, condition 2
inline constexpr long TubeStressMax = 259;    // largest sigma_t(x) of the scan
inline constexpr long Zw = 266;
inline constexpr long QaAtShearX = 270;       // Qa(x) at the largest |Fq(x)|
inline constexpr long QbAtShearX = 271;       // Qb(x)
inline constexpr long FqMax = 272;            // largest |Fq(x)|
inline constexpr long FqSigned = 273;         // Fq(x) with its sign
inline constexpr long ShearX = 274;           // x of the largest |Fq(x)|
inline constexpr long ShearStressBasic = 275;  // tau by the basic formula
inline constexpr long ShearPressureLimit = 277;  // 3.2 S mu h / Do
inline constexpr long ZwShell = 285;          // Zw + (rho_s - 1) Zm
inline constexpr long ZdShell = 286;          // Zd + (rho_s - 1) Zv
// Words of the tubes, the shell and the channel of a load case.
inline constexpr long TubeOD = 2;             // dt
inline constexpr long TubeWallThickness = 3;  // tt
inline constexpr long IterationValue = 14;    // argument 34
inline constexpr long Pitch = 17;             // p
inline constexpr long GasketDiameterCase = 21;  // Gc
inline constexpr long TubeCount = 32;         // Nt
inline constexpr long JointStiffness = 39;    // KJ (1e20 with no joint)
inline constexpr long ShellOutsideDiameter = 45;  // Ds + 2 ts
inline constexpr long TemaExpansionArg2 = 50;  // argument 40
inline constexpr long TemaExpansionArg1 = 52;  // argument 39
inline constexpr long CasePt = 53;            // Pt of the case
inline constexpr long CasePs = 54;            // Ps of the case
inline constexpr long Thickness = 61;         // h
inline constexpr long BoltCircle = 79;        // C
inline constexpr long TubeFq = 113;           // Fq = (Zd + Q3 Zw) Xa^4 / 2
inline constexpr long TubeCaseAllowable = 114;  // tube allowable factor x St
inline constexpr long BucklingFs = 121;       // Fs
inline constexpr long BucklingAllowable = 122;  // Stb (0 when no tube stress is compressive)
inline constexpr long BucklingEuler = 124;    // Stb by the Euler branch
inline constexpr long BucklingInelastic = 125;  // Stb by the inelastic branch
inline constexpr long RimMomentFactor = 126;  // (Zv + Q3 Zm) Xa^4 / 2
inline constexpr long ShellMembrane = 127;    // sigma_s,m
inline constexpr long ShellBendingStress = 128;  // sigma_s,b
inline constexpr long ShellStress = 129;      // sigma_s = |sigma_s,m| + |sigma_s,b|
inline constexpr long ShellCaseAllowable = 130;
inline constexpr long ChannelMembrane = 131;  // sigma_c,m
inline constexpr long ChannelBendingStress = 132;  // sigma_c,b
inline constexpr long ChannelStress = 133;    // sigma_c = |sigma_c,m| + |sigma_c,b|
inline constexpr long ChannelCaseAllowable = 134;
inline constexpr long TshMaterial = 137;
inline constexpr long TubeMaterial = 138;
inline constexpr long TshDesignTemp = 139;    // T
inline constexpr long ChannelDesignTemp = 141;  // Tc
inline constexpr long PitchPattern = 143;     // pitch pattern code
inline constexpr long ConfigurationStored = 144;  // configuration 1 to 4
inline constexpr long FlangeLoadCase = 145;   // W* of the case
inline constexpr long TubeStressFq = 150;     // sigma_t,o, the tube stress with Fq
inline constexpr long ShellMaterial = 151;
inline constexpr long ChannelMaterial = 152;
inline constexpr long TubeLength = 180;       // L
inline constexpr long TubeModulusCase = 181;  // Et of the case
inline constexpr long ShellReducedYield = 197;  // S*s = min(Sy,s, SPS,s / 2)
inline constexpr long ChannelReducedYield = 198;  // S*c = min(Sy,c, SPS,c / 2)
inline constexpr long ShellSps = 199;         // SPS,s
inline constexpr long ChannelSps = 200;       // SPS,c
inline constexpr long GasketDiameterCopy = 216;  // Gc
inline constexpr long ShellSpsDesign = 219;   // SPS,s with the design-temperature shell values
inline constexpr long TubeModulusAtTshTemp = 234;  // Et at T
inline constexpr long ShellSpsFactor = 237;   // F3, or 2 when the doubled yield governs
inline constexpr long ChannelSpsFactor = 238;  // F3, or 2 when the doubled yield governs
inline constexpr long TubeFactorMin = 239;    // Ft,min of the scan
inline constexpr long TubeStress1 = 260;      // sigma_t,1 with Ft,min
inline constexpr long TubeStress2 = 261;      // sigma_t,2 with Ft,max
inline constexpr long TubeFactorMax = 262;    // Ft,max of the scan
inline constexpr long FsRaw = 267;            // 3.25 - 0.5 Fq
inline constexpr long FsLower = 268;          // 1.25
inline constexpr long FsUpper = 269;          // 2
inline constexpr long TubeStressLargest = 278;  // larger of |sigma_t,1| and |sigma_t,2|
inline constexpr long TubeLoad = 280;         // word 278 x pi tt (dt - tt)
inline constexpr long TubeLoadCopy = 281;
inline constexpr long ReducedShellDiameter = 282;  // Dq of a type-96 jacket or joint
inline constexpr long ReducedShellPercent = 283;   // q, percent
inline constexpr long TubeEndDispMin = 287;   // tube-end displacement at Ft,min
inline constexpr long TubeEndDispMax = 288;   // at Ft,max
inline constexpr long TubeEndDispLarger = 289;  // the larger magnitude of the two
inline constexpr long BandStressAllowable = 291;  // Ss x joint factor (design), SPS,s above
inline constexpr long ShellBeyondBand = 292;  // sigma_s,m of the shell beyond the band
inline constexpr long BandCompressiveAllowable = 293;
inline constexpr long KettleShellStress = 294;  // shell next to the reducer's small end
inline constexpr long KettleSmallEndStress = 295;  // reducer cone at its small end
inline constexpr long KettleLargeEndStress = 296;  // reducer cone at its large end
inline constexpr long KettleCylinderStress = 297;  // kettle cylinder
// Words cleared at entry and filled by the later steps of the analysis.
inline constexpr long kClearedAtEntry[] = {159, 170, 173, 215, 216, 257, 258, 276,
                                           279, 280, 281, 282, 283};
// The design iteration: the governing case, the kept thicknesses of the conditions and the
// geometry of the new condition.
inline constexpr long GoverningCase = 159;       // the load case of the largest required h
                                                 //   (cleared at each restart)
inline constexpr long GoverningVariant = 263;    // its variant
inline constexpr long ShellThicknessNew = 251;   // ts + shell allowance (new condition)
inline constexpr long ChannelThicknessNew = 252;  // tc + channel allowance
inline constexpr long kStoredWords = 500;  // the words the analysis stores (five records)
// Words 430 to 440 are left out when the records of the two tubesheets are compared to decide
// whether both are reported (meaning not given further).
inline constexpr long ComparisonSkipFirst = 430;
inline constexpr long ComparisonSkipLast = 440;
}  // namespace rec

// Words of the driver's work record CompWork.
namespace work {
inline constexpr long LaneClass = 10;
inline constexpr long ChannelCorrosion = 11;
inline constexpr long ShellCorrosion = 13;
inline constexpr long ShellMetalTemp = 15;
inline constexpr long TubeSpan = 23;        // governing baffle spacing
inline constexpr long FrontTshOD = 56;
inline constexpr long RearTshOD = 86;
inline constexpr long Value109 = 109;       // meaning not given
inline constexpr long BandMaterial = 110;
inline constexpr long BandThickness = 111;  // band thickness given
inline constexpr long BandLength = 112;
inline constexpr long TshAllowableGiven = 122;
}  // namespace work

// Words of TshJointCom.
namespace joint {
inline constexpr long YieldRatio = 5;          // tubesheet-to-tube yield ratio at T
inline constexpr long YieldRatioLimited = 898;  // the same limited to 1
// The operating-case table: entry n (1 to 13) of an array is word base + n.
inline constexpr long TubeMetalBase = 531;
inline constexpr long ShellMetalBase = 544;
inline constexpr long TubePressureBase = 557;
inline constexpr long ShellPressureBase = 570;
inline constexpr long kTableEntries = 13;
// The nine-row copies of the input table: row r (1 to 9) is word base + r.
inline constexpr long TubeMetalInputBase = 583;
inline constexpr long ShellMetalInputBase = 593;
inline constexpr long TubePressureInputBase = 603;
inline constexpr long ShellPressureInputBase = 613;
inline constexpr long kInputRows = 9;
// The largest tube axial load of each load case: element (condition s, load case n,
// tubesheet index i, variant k) at word 324 + 104(s - 1) + 8(n - 1) + 4(i - 1) + k - 1.
constexpr long caseTubeLoad(long s, long n, long i, long k) {
    return 323 + 104 * (s - 1) + 8 * (n - 1) + 4 * (i - 1) + k;
}
}  // namespace joint

// Words of FixTshCaseCom (its FixTshEnv part) that the set-up writes.
namespace env {
inline constexpr long kWords = 111515;  // through the four shear arrays
// Four case arrays of 208 words with the element layout of FixTshLoadCom, adjacent from word
// 110684: the shear diameter D tau, |Pe|, 3.2 S mu h / Do and the Pe of a zero-stiffness joint.
inline constexpr long ShearArraysStart = 110684;
inline constexpr long ShearDiameterArray = 1;
inline constexpr long AbsPeArray = 2;
inline constexpr long ShearLimitArray = 3;
inline constexpr long ZeroJointPeArray = 4;
constexpr long shearArrayElement(long j, long s, long n, long i, long k) {
    return ShearArraysStart - 1 + 208 * (j - 1) + 104 * (s - 1) + 8 * (n - 1) + 4 * (i - 1) + k;
}
// Case arrays 501 to 520 of the final passes, right after the record copies; array j
// occupies words 208(j - 1) + 1 to 208 j, element layout as FixTshLoadCom.
inline constexpr long FinalPt = 501;
inline constexpr long FinalPs = 502;
inline constexpr long FinalGamma = 503;
inline constexpr long FinalBendingStress = 504;   // sigma of the elastic pass
inline constexpr long FinalBendingAllowable = 505;
inline constexpr long FinalShearStress = 506;
inline constexpr long FinalShearAllowable = 507;
inline constexpr long FinalTubeStress = 508;      // sigma_t,o of the elastic pass
inline constexpr long FinalTubeAllowable = 509;
inline constexpr long FinalThickness = 510;       // h
inline constexpr long FinalShellStress = 511;
inline constexpr long FinalShellAllowable = 512;
inline constexpr long FinalChannelStress = 513;
inline constexpr long FinalChannelAllowable = 514;
inline constexpr long FinalShellFactor = 515;     // fs
inline constexpr long FinalChannelFactor = 516;   // fc
inline constexpr long FinalGivenFailed = 517;     // the given-thickness failure flag
inline constexpr long FinalRequiredBending = 518;
inline constexpr long FinalRequiredShear = 519;
inline constexpr long FinalBuckling = 520;        // Stb
constexpr long caseArrayElement(long j, long s, long n, long i, long k) {
    return 208 * (j - 1) + 104 * (s - 1) + 8 * (n - 1) + 4 * (i - 1) + k;
}
// The 500-word copy of the tubesheet record of a final pass (condition s, tubesheet index i,
// variant k, load case n) begins at this word (words 1 to 104000).
inline constexpr long kRecordCopyWords = 500;
constexpr long recordCopyStart(long s, long i, long k, long n) {
    return kRecordCopyWords * ((n - 1) + 13 * (k - 1) + 52 * (i - 1) + 104 * (s - 1)) + 1;
}
// Xa of condition s at word XaBase + s.
inline constexpr long XaBase = 110681;
inline constexpr long TubeMinPressure = 108163;
inline constexpr long ShellMinPressure = 108164;
inline constexpr long ShellDesignPressure = 110677;
inline constexpr long TubeDesignPressure = 110678;
// Design pressures of the reports per tubesheet index i and variant k:
// Ps,max at word 108997 + 4(i - 1) + (k - 1), Pt,max at word 109005 + 4(i - 1) + (k - 1).
constexpr long shellPressureOfVariant(long i, long k) { return 108997 + 4 * (i - 1) + (k - 1); }
constexpr long tubePressureOfVariant(long i, long k) { return 109005 + 4 * (i - 1) + (k - 1); }
// The design iteration: the governing pressures, the envelopes of the report and the case
// reported (FixTshEnv). An envelope array holds 208 words with the case-array element layout.
inline constexpr long GoverningPs = 108161;
inline constexpr long GoverningPt = 108162;
inline constexpr long EnvBendingDesign = 108165;    // sigma, load cases 1 to 4
inline constexpr long EnvBendingOperating = 108373;  // sigma, load cases 5 to 13
inline constexpr long EnvShearDesign = 108581;      // tau
inline constexpr long EnvShearOperating = 108789;
inline constexpr long EnvShellDesign = 109013;      // sigma_s
inline constexpr long EnvChannelDesign = 109221;    // sigma_c
inline constexpr long EnvShellOperating = 109429;
inline constexpr long EnvChannelOperating = 109637;
inline constexpr long EnvTubeDesign = 109845;       // tube stress
inline constexpr long EnvTubeOperating = 110053;
inline constexpr long EnvTubeSmallest = 110261;     // the smallest tube stress
inline constexpr long EnvTubeSmallestStb = 110469;  // its Stb
inline constexpr long ReportedCase = 110679;
inline constexpr long ReportedVariant = 110680;
inline constexpr long ReportedCondition = 110681;
// Element (s, n, i, k) of the envelope array beginning at word `first`.
constexpr long envelopeElement(long first, long s, long n, long i, long k) {
    return first - 1 + 104 * (s - 1) + 8 * (n - 1) + 4 * (i - 1) + k;
}
}  // namespace env

// FixTshLoadCom: case array j (1 to 103) occupies words 208(j - 1) + 1 to 208 j; element
// (condition s 1..2, load case n 1..13, tubesheet index i 1..2, variant k 1..4) is word
// 104(s - 1) + 8(n - 1) + 4(i - 1) + k of its array.
namespace load {
inline constexpr long kArraySize = 208;
inline constexpr long kArrays = 109;
inline constexpr long kSavedArrays = 103;  // arrays 1 to 103: the design results a test-condition
                                          //   call restores
// The case arrays of the load-case terms.
inline constexpr long ShellPressure = 1;     // Ps of the final pass
inline constexpr long TubePressure = 2;      // Pt of the final pass
inline constexpr long FinalGamma = 3;        // gamma (the band's with a band)
inline constexpr long ShellPlasticFactor = 35;  // fs
inline constexpr long ChannelPlasticFactor = 36;  // fc
inline constexpr long ShellModulusReduced = 37;  // Es*
inline constexpr long ChannelModulusReduced = 38;  // Ec*
inline constexpr long ShellBending = 51;     // ks
inline constexpr long ChannelBending = 52;   // kc
inline constexpr long LambdaShell = 53;
inline constexpr long LambdaChannel = 54;
inline constexpr long DeltaShell = 55;
inline constexpr long DeltaChannel = 56;
// Second copies of ks, kc, lambda_s, lambda_c (design call, elastic values).
inline constexpr long ShellBendingElastic = 63;
inline constexpr long ChannelBendingElastic = 64;
inline constexpr long LambdaShellElastic = 65;
inline constexpr long LambdaChannelElastic = 66;
// The case arrays of the plate of a load case.
inline constexpr long RadialShellPressure = 4;   // P*s
inline constexpr long RadialChannelPressure = 5;  // P*c
inline constexpr long ShellSidePressureEff = 6;   // Ps'
inline constexpr long TubeSidePressureEff = 7;    // Pt'
inline constexpr long GammaPressure = 8;          // P gamma
inline constexpr long RadialRotationPressure = 9;  // U (P*s omega_s - P*c omega_c) / ao^2
inline constexpr long FlangePressure = 10;        // PW
inline constexpr long OmegaPressure = 11;         // P omega
inline constexpr long Pe = 12;
inline constexpr long Q3 = 13;
inline constexpr long Fm = 14;
inline constexpr long GrooveDepthNet = 15;        // h'g
inline constexpr long BendingStress = 16;         // sigma, design call only
inline constexpr long BendingAllowable = 17;
inline constexpr long ShearStress = 18;           // tau
inline constexpr long ShearAllowable = 19;
inline constexpr long RotationTerm = 39;
inline constexpr long Phi = 40;
inline constexpr long Q1 = 41;
inline constexpr long QZ1 = 42;
inline constexpr long UFactor = 43;
inline constexpr long QZ2 = 44;
inline constexpr long RequiredBending = 46;
inline constexpr long RequiredShear = 47;
inline constexpr long Q2 = 49;
inline constexpr long FFactor = 50;
// Arrays 57 to 60, 62 and 67 to 78: the elastic pass of the design call.
inline constexpr long OmegaS = 57;
inline constexpr long OmegaStarS = 58;
inline constexpr long OmegaC = 59;
inline constexpr long OmegaStarC = 60;
inline constexpr long Prim = 61;                  // every pass
inline constexpr long PeElastic = 62;
inline constexpr long FFactorElastic = 67;
inline constexpr long PhiElastic = 68;
inline constexpr long Q1Elastic = 69;
inline constexpr long QZ1Elastic = 70;
inline constexpr long QZ2Elastic = 71;
inline constexpr long UFactorElastic = 72;
inline constexpr long FlangePressureElastic = 73;
inline constexpr long OmegaPressureElastic = 74;
inline constexpr long Q2Elastic = 75;
inline constexpr long Q3Elastic = 76;
inline constexpr long FmElastic = 77;
inline constexpr long BendingStressElastic = 78;
inline constexpr long ShearStressForce = 86;      // tau with the force factor
inline constexpr long ShearStressBasic = 87;      // tau by the basic formula
inline constexpr long RequiredBendingDouble = 101;  // with the design double value 2 S
inline constexpr long RequiredBendingElastic = 102;
inline constexpr long RequiredBendingDoubleElastic = 103;
// The case arrays of the tubes, the shell and the channel.
inline constexpr long TubeFq = 20;
inline constexpr long BucklingFs = 21;       // 0 when no tube stress is compressive
inline constexpr long TubeStressFq = 22;     // sigma_t,o
inline constexpr long TubeCaseAllowable = 23;
inline constexpr long BucklingAllowable = 24;  // Stb
inline constexpr long RimMomentFactor = 25;
inline constexpr long RimMomentFactorCopy = 26;
inline constexpr long ShellMembrane = 27;
inline constexpr long ShellBendingStress = 28;
inline constexpr long ChannelMembrane = 29;
inline constexpr long ChannelBendingStress = 30;
inline constexpr long ChannelStress = 31;
inline constexpr long ShellStress = 32;
inline constexpr long ShellCaseAllowable = 33;
inline constexpr long ChannelCaseAllowable = 34;
inline constexpr long ShearStressCopy = 79;  // tau of the elastic pass of the design call
inline constexpr long TubeStressFqCopy = 80;
inline constexpr long BucklingAllowableCopy = 81;
inline constexpr long TubeFqCopy = 82;
inline constexpr long BucklingFsCopy = 83;
inline constexpr long TubeStress1 = 84;
inline constexpr long TubeLoad = 85;         // |largest tube axial load|
inline constexpr long FqMaxCopy = 88;        // |Fq|max of the scan
inline constexpr long ShearStressForceCopy = 89;  // tau with Fq
inline constexpr long ShearStressBasicCopy = 90;  // tau basic
inline constexpr long TubeFactorMin = 91;
inline constexpr long TubeFactorMax = 92;
inline constexpr long TubeStress2 = 93;
inline constexpr long TubeStress1Copy = 94;
inline constexpr long TubeStress2Copy = 95;
inline constexpr long TubeFactorMinX = 96;
inline constexpr long TubeFactorMaxX = 97;
inline constexpr long ShellBeyondBand = 98;
inline constexpr long BandStressAllowable = 99;
inline constexpr long BandCompressiveAllowable = 100;
inline constexpr long TubeEndDispMin = 104;
inline constexpr long TubeEndDispMax = 105;
inline constexpr long TubeEndDispLarger = 106;
inline constexpr long TubeEndDispFirst = 107;  // w1, at the first scan point
inline constexpr long JointDisplacement = 108;  // delta_J
inline constexpr long JointForceTerm = 109;     // sigma_s,m As / (N KJ)
constexpr long element(long j, long s, long n, long i, long k) {
    return kArraySize * (j - 1) + 104 * (s - 1) + 8 * (n - 1) + 4 * (i - 1) + k;
}
}  // namespace load

// FixTshCaseStress: sigma_s per (condition, load case, tubesheet index, variant) in words 1
// to 208, sigma_c in words 209 to 416 (element layout of FixTshLoadCom); word 417 the shell
// allowable of the latest load case above 3.
namespace stress {
inline constexpr long kWords = 417;
inline constexpr long ShellArray = 1;
inline constexpr long ChannelArray = 2;
inline constexpr long ShellAllowableOperating = 417;
constexpr long element(long j, long s, long n, long i, long k) {
    return 208 * (j - 1) + 104 * (s - 1) + 8 * (n - 1) + 4 * (i - 1) + k;
}
}  // namespace stress

// FlgLoadCom (the body flanges' block, flangejoint.h flgload): the bolt loads the body-flange
// calculation leaves, word i the operating load and word 4 + i the gasket-seating load of the
// flange at tubesheet index i.
namespace flgload {
inline constexpr long kWords = 7;
constexpr long operating(long i) { return i; }
constexpr long seating(long i) { return 4 + i; }
inline constexpr long FrontSecondGasket = 3;  // operating load of the second gasket of
                                              //   flange 17 (of flange 21 with front head 31)
}  // namespace flgload

// UhxAuxCom: the conical-channel values and the bellows diameters of the fixed analysis,
// 100 words. A 2 x 2 group with first word F holds (condition c, tubesheet index i) at word
// F + 2(c - 1) + (i - 1).
namespace aux {
inline constexpr long kWords = 100;
inline constexpr long ConeAngle = 1;        // alpha, degrees
inline constexpr long ConeSecond = 5;       // the cone step's second value
inline constexpr long ConeSmallEnd = 9;     // D2 plus twice the cone allowance
inline constexpr long ConeDecay = 13;       // 0.7 (sqrt(Dc tc / cos a) + sqrt(D2 tc / cos a))
inline constexpr long FrontConeCorrosion = 17;
inline constexpr long RearConeCorrosion = 21;
inline constexpr long ConeC1 = 25;
inline constexpr long ConeC2 = 29;
inline constexpr long ConeC3 = 33;
inline constexpr long ConeC4 = 37;
inline constexpr long ConeC5 = 41;
inline constexpr long ConeDeltaTerm = 45;
inline constexpr long BellowsCorrodedDefault = 77;
inline constexpr long BellowsNewDefault = 78;
inline constexpr long BellowsNew = 79;
inline constexpr long BellowsCorroded = 80;
constexpr long group(long first, long c, long i) { return first + 2 * (c - 1) + (i - 1); }
}  // namespace aux

// The failure table of a pass: [variant 1..4][load case 1..13][check 1..7], variant fastest.
namespace failure {
inline constexpr long kVariants = 4;
inline constexpr long kCases = 13;
inline constexpr long kChecks = 7;
inline constexpr long kSize = kVariants * kCases * kChecks;
inline constexpr long BendingCheck = 1;
inline constexpr long ShearCheck = 2;
inline constexpr long TubeCheck = 3;      // tube axial stress
inline constexpr long BucklingCheck = 4;  // tube buckling
inline constexpr long ShellCheck = 5;
inline constexpr long ChannelCheck = 6;
inline constexpr long BandCheck = 7;      // compressive membrane stress of the shell band
// The entry of check c, load case n, variant k.
constexpr long entry(long c, long n, long k) { return k + kVariants * (n - 1) + kVariants * kCases * (c - 1); }
}  // namespace failure

}  // namespace kalvo::uhxfix
