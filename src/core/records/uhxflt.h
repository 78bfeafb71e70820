#pragma once
// Words of the UHX-14 floating-head tubesheet analysis: the tubesheet record it builds in
// CompRecOut (record word n = word n), its governing block FltTshGovCom and the size of its
// case block FltTshLoadCom.

namespace kalvo::uhxflt {

namespace rec {
inline constexpr long EffHoleDiameter = 1;          // d*
inline constexpr long TubeModulus = 4;              // Et at the tube design temperature
inline constexpr long TshModulus = 5;               // E at the tubesheet design temperature
inline constexpr long ExpansionRatio = 6;           // rho, the tube expansion depth ratio
inline constexpr long TubeAllowable = 7;            // St
inline constexpr long TshAllowable = 8;             // S
inline constexpr long LimitRadius = 9;              // ao = Do / 2
inline constexpr long OuterHoleRadius = 10;         // ro = (Do - dt) / 2
inline constexpr long EffPitch = 11;                // p*
inline constexpr long PassLane = 12;                // UL, the pass-lane width
inline constexpr long EffLigament = 13;             // mu* = (p* - d*) / p*
inline constexpr long ShellAreaFraction = 15;       // xs = 1 - Nt (dt / (2 ao))^2
inline constexpr long TubeAreaFraction = 16;        // xt = 1 - Nt ((dt - 2 tt) / (2 ao))^2
inline constexpr long PlateRatio = 18;              // (E*/E)(1 - nu^2) / (1 - nu*^2)
inline constexpr long ShellRadius = 19;             // as
inline constexpr long ChannelRadius = 20;           // ac
inline constexpr long ShellThickness = 22;          // ts, corroded
inline constexpr long ChannelThickness = 23;        // tc, corroded
inline constexpr long ShellDiameter = 24;           // Ds, corroded
inline constexpr long ChannelDiameter = 25;         // Dc, corroded
inline constexpr long EffModulusRatio = 26;         // E*/E
inline constexpr long EffPoisson = 27;              // nu*
inline constexpr long ShellRadiusRatio = 28;        // rho s = as / ao
inline constexpr long ChannelRadiusRatio = 31;      // rho c = ac / ao
inline constexpr long ShellModulus = 33;            // Es
inline constexpr long BetaShell = 35;               // beta s
inline constexpr long BetaChannel = 36;             // beta c
inline constexpr long TubeLengthLessEnds = 37;      // Lt - 2 ctt - 2 projection
inline constexpr long ShellPoisson = 40;            // nu s
inline constexpr long ChannelPoisson = 41;          // nu c
inline constexpr long TubePoisson = 42;             // nu t
inline constexpr long LambdaShell = 43;             // lambda s
inline constexpr long LambdaChannel = 44;           // lambda c
inline constexpr long EffModulus = 48;              // E* = E (E*/E)
inline constexpr long TubeDesignPressure = 53;      // Pt,d
inline constexpr long ShellDesignPressure = 54;     // Ps,d
inline constexpr long Psi1 = 55;                    // psi1(Xa)
inline constexpr long Psi2 = 56;                    // psi2(Xa)
inline constexpr long ShellJointTemp = 58;          // shell temperature at the joint
inline constexpr long ChannelJointTemp = 59;        // channel temperature at the joint
inline constexpr long Xa = 62;                      // Xa
inline constexpr long RimTemp = 63;                 // tubesheet rim temperature
inline constexpr long Ligament = 64;                // mu = (p - dt) / p
inline constexpr long ChannelModulus = 65;          // Ec
inline constexpr long TshPoisson = 67;              // nu
inline constexpr long LambdaSum = 68;               // the lambda sum over E
inline constexpr long ShellPressureTerm = 69;       // the shell's edge term of the pressures
inline constexpr long ChannelPressureTerm = 70;     // the channel's edge term of the pressures
inline constexpr long ShellRimTerm = 71;            // the shell rim term less word 69
inline constexpr long TshOD = 72;                   // A
inline constexpr long ShellTempAtTsh = 73;          // T's
inline constexpr long ChannelTempAtTsh = 74;        // T'c
inline constexpr long ChannelRimTerm = 75;          // the channel rim term less word 70
inline constexpr long Za = 76;                      // Za
inline constexpr long GammaB = 80;                  // gamma b
inline constexpr long Phi = 81;                     // Phi = (1 + nu*) F
inline constexpr long Zd = 82;                      // Zd
inline constexpr long Zv = 83;                      // Zv
inline constexpr long Zm = 84;                      // Zm
inline constexpr long Q1 = 85;                      // Q1
inline constexpr long MeanTempRise = 87;            // Tmean - Tref
inline constexpr long TshExpansion = 90;            // alpha' of the tubesheet at T'
inline constexpr long ShellExpansion = 91;          // alpha s at T's
inline constexpr long ChannelExpansion = 92;        // alpha c at T'c
inline constexpr long ChannelExpansionAtTube = 93;  // alpha c at the tube-side design temp
inline constexpr long TshExpansionAtDesign = 94;    // alpha of the tubesheet at its design temp
inline constexpr long ChannelThermalTerm = 95;      // the channel's thermal term
inline constexpr long ShellThermalTerm = 96;        // the shell's thermal term
inline constexpr long Q2 = 101;                     // Q2
inline constexpr long Pe = 107;                     // Pe, the equivalent pressure
inline constexpr long Q3 = 109;                     // Q3
inline constexpr long TubeYield = 115;              // Sy,t
inline constexpr long UnsupportedSpan = 116;        // l, the unsupported tube span
inline constexpr long BucklingCt = 118;             // Ct = sqrt(2 pi^2 Et / Sy,t)
inline constexpr long TubeGyration = 119;           // rt
inline constexpr long Slenderness = 120;            // l / rt
inline constexpr long PassCount = 123;              // 1
inline constexpr long ShellCaseAllowable = 130;     // allowable of the shell stress of the case
inline constexpr long ChannelStress = 133;          // sigma c = |sigma c,m| + |sigma c,b|
inline constexpr long ChannelCaseAllowable = 134;   // allowable of the channel stress of the case
inline constexpr long ChannelYield = 135;           // Sy,c
inline constexpr long ShellYield = 136;             // Sy,s
inline constexpr long TubeDesignTemp = 142;
inline constexpr long ShearAllowable = 149;        // tau allowable
inline constexpr long ThicknessPitchRatio = 153;    // h/p of the effective constants
inline constexpr long ShellMetalTemp = 154;        // Ts,m
inline constexpr long TubeMetalTemp = 155;         // Tt,m
inline constexpr long TshMetalTemp = 156;          // T'
inline constexpr long TubeLengthBetween = 158;      // L = Lt - 2 h - 2 ctt - 2 projection
inline constexpr long GoverningCase = 159;         // the governing load case
inline constexpr long TshTubeSideCorrosion = 161;  // ctt
inline constexpr long JointExpansionData = 162;    // given expansion data of the tube joint
inline constexpr long BandMaterial = 163;
inline constexpr long BandThickness = 164;  // net shell band thickness
inline constexpr long BandModulus = 166;
inline constexpr long BandExpansion = 167;      // at Ts,m
inline constexpr long AmbientTemp = 169;        // Ta
inline constexpr long ClearedAtPass170 = 170;   // cleared at each pass; meaning not given
inline constexpr long ClearedAtPass173 = 173;   // cleared at each pass; meaning not given
inline constexpr long ShellAllowable = 315;     // Ss (the band's when positive)
inline constexpr long ChannelAllowable = 316;   // Sc
inline constexpr long NetUserThickness = 317;   // user thickness less ctt and cst
inline constexpr long TshAllowableCopy = 318;   // S at the tubesheet design temperature
inline constexpr long TshAllowableAtRef = 319;  // S at the reference temperature
inline constexpr long ShellNetThickness = 329;  // shell thickness less cs
inline constexpr long ShellModulusOperating = 330;
inline constexpr long ShellAllowableOperating = 331;
inline constexpr long BandAllowable = 332;
inline constexpr long ShellModulusReduced = 333;    // Es* = Es facts
inline constexpr long ChannelModulusReduced = 334;  // Ec* = Ec factc
inline constexpr long ShellPlasticFactor = 335;    // facts
inline constexpr long ChannelPlasticFactor = 336;  // factc
inline constexpr long ThicknessCapFactor = 341;
inline constexpr long CapRatio = 342;    // 1.5, the design factor of shell and channel
inline constexpr long CapCount = 343;    // the operating factor of shell and channel (3)
inline constexpr long ConfigurationIndex = 346;     // 1 a, 2 b, 3 e, 4 d
inline constexpr long ChannelGasketDiameter = 347;  // Gc
inline constexpr long ShellGasketDiameter = 348;    // Gs
inline constexpr long FourCases = 349;              // 1 with four load cases at entry
inline constexpr long OuterTubeLimit = 352;         // Do
inline constexpr long ShellBending = 353;           // ks
inline constexpr long ChannelBending = 354;         // kc
inline constexpr long DiameterRatioK = 355;         // K = A / Do
inline constexpr long FactorF = 356;                // F
inline constexpr long ContactDiameter = 357;        // G1
inline constexpr long TshDoubledYield = 358;
inline constexpr long UntubedLimit = 359;           // 4 Do p
inline constexpr long UntubedArea = 360;            // AL of the layout
inline constexpr long UntubedAreaUsed = 361;        // AL limited to 4 Do p, the AL of p*
inline constexpr long DeltaShell = 362;             // delta s
inline constexpr long DeltaChannel = 363;           // delta c
inline constexpr long OmegaS = 364;                 // omega s
inline constexpr long OmegaStarS = 365;             // omega s*
inline constexpr long OmegaC = 366;                 // omega c
inline constexpr long OmegaStarC = 367;             // omega c*
inline constexpr long TshShellSideCorrosion = 368;  // cst
inline constexpr long TubeModulusAtTsh = 369;       // Ett
inline constexpr long TubeAllowableAtTsh = 370;     // Stt
inline constexpr long TubeProjection = 371;
inline constexpr long ExpandedLength = 372;         // the expanded length of the tubes
inline constexpr long Zw = 377;                     // Zw
inline constexpr long ShearLimitPressure = 379;     // 3.2 S mu h / Do: a larger |Pe| shears over DL
inline constexpr long TubeStressCompressive = 381;  // the more compressive of sigma t,1 and t,2
inline constexpr long TubeLoad = 382;               // tube axial load (component 11)
inline constexpr long TubeLoadCopy = 383;           // the same load again
// The moments and stresses of a load case.
inline constexpr long FmMaxX = 60;                 // x at the largest magnitude of Fm
inline constexpr long FmMax = 77;                  // largest magnitude of Fm over the scan
inline constexpr long Psi1AtFmMax = 97;            // psi1(x) there
inline constexpr long Psi2AtFmMax = 98;            // psi2(x) there
inline constexpr long QmAtFmMax = 99;              // Qm(x) there
inline constexpr long QvAtFmMax = 100;             // Qv(x) there
inline constexpr long BendingAllowable = 108;      // allowable of sigma
inline constexpr long BendingStress = 110;         // sigma, the tubesheet bending stress
inline constexpr long NetThickness = 111;          // h - h'g
inline constexpr long TubeAllowableFactor = 112;   // 1 in cases 1 to 4, 2 above
inline constexpr long TubeCaseAllowable = 114;     // allowable of sigma t,o
inline constexpr long BucklingFs = 121;            // Fs
inline constexpr long BucklingAllowable = 122;     // compressive tube allowable used
inline constexpr long BucklingEuler = 124;         // Ftc by the Euler form
inline constexpr long BucklingInelastic = 125;     // Ftc by the Johnson form
inline constexpr long ShellMembrane = 127;         // sigma s,m
inline constexpr long ShellBendingStress = 128;    // sigma s,b
inline constexpr long ShellStress = 129;           // sigma s = |sigma s,m| + |sigma s,b|
inline constexpr long ChannelMembrane = 131;       // sigma c,m
inline constexpr long ChannelBendingStress = 132;  // sigma c,b
inline constexpr long ShearStress = 148;           // tau
inline constexpr long TubeStressO = 150;           // sigma t,o
inline constexpr long GrooveDepth = 160;           // hg
inline constexpr long FmAtMax = 328;               // Fm at the point of its largest magnitude
inline constexpr long ShellReducedYield = 337;     // min(Sy,s, SPS,s / 2)
inline constexpr long ChannelReducedYield = 338;   // min(Sy,c, SPS,c / 2)
inline constexpr long ShellSps = 339;              // SPS,s
inline constexpr long ChannelSps = 340;            // SPS,c
inline constexpr long MemberFactor = 344;          // the factor of the shell and channel
                                                   //   allowables of the case
inline constexpr long BendingFactor = 345;         // 1.5, 3, or 2 when the doubled yield
                                                   //   sets the allowable of sigma
inline constexpr long GrooveDepthNet = 350;        // h'g
inline constexpr long TubeFactorMin = 373;         // Ft,min
inline constexpr long TubeFactorMax = 374;         // Ft,max
inline constexpr long TubeStress1 = 375;           // sigma t,1
inline constexpr long TubeStress2 = 376;           // sigma t,2
inline constexpr long ChannelSpsFactor = 378;      // 2 when the doubled yield sets SPS,c
inline constexpr long TubeStressLargest = 380;     // larger magnitude of sigma t,1 and t,2
inline constexpr long ShellSpsFactor = 384;        // 2 when the doubled yield sets SPS,s
// The design iteration: the words of a finished case and of the governing case.
inline constexpr long TubeOD = 2;                 // dt as taken at the start of the pass
inline constexpr long TubeWall = 3;               // tt as taken at the start of the pass
inline constexpr long TubePitch = 17;             // p
inline constexpr long LargerGasketDiameter = 21;  // the larger of Gc and Gs
inline constexpr long TubeCount = 32;             // Nt
inline constexpr long ShellOutsideDiameter = 45;  // Ds + 2 ts at the tubesheet
inline constexpr long CaseThickness = 61;         // h of the case
inline constexpr long Gamma = 66;                 // gamma of the case (no shell band)
inline constexpr long BoltCircle = 79;            // C
inline constexpr long TshMaterial = 137;
inline constexpr long TubeMaterial = 138;
inline constexpr long TshDesignTemp = 139;
inline constexpr long ShellSideDesignTemp = 140;
inline constexpr long TubeSideDesignTemp = 141;
inline constexpr long PitchPattern = 143;         // pitch pattern code
inline constexpr long CaseConfigIndex = 144;      // 1 a, 2 b, 3 e, 4 d
inline constexpr long CaseFlangeLoad = 145;       // W of the case
inline constexpr long ShellMaterial = 151;
inline constexpr long ChannelMaterial = 152;
inline constexpr long CaseListsFirst = 175;       // words 175 to 314: the first 140 words of
                                                  //   the case lists
inline constexpr long TubeLengthL = 320;          // L of the case
inline constexpr long CaseTubeModulus = 321;      // Et of the case
inline constexpr long GoverningVariant = 351;     // the variant of the governing case
}  // namespace rec

// FltTshGovCom: the governing values of the analysis that the tubesheet MAWP step reads.
namespace gov {
inline constexpr long kWords = 45;
inline constexpr long Thickness = 1;           // h under iteration
inline constexpr long TubeSideCorrosion = 2;   // ctt
inline constexpr long ShellSideCorrosion = 3;  // cst
inline constexpr long ShellPressure = 4;       // Ps of the governing load case
inline constexpr long TubePressure = 5;        // Pt of the governing load case
inline constexpr long Stiffness = 8;           // pair (tubesheet 1, 2): mu*
inline constexpr long BendingFactor = 10;      // pair: the largest magnitude of Fm
inline constexpr long TshThickness = 12;       // pair: h - h'g of the governing case
inline constexpr long BendingAllowable = 14;   // pair: allowable of sigma
inline constexpr long Radius = 16;             // ao (2 ao is the diameter of the analysis)
inline constexpr long AllowableAtRef = 18;     // S at the reference temperature, read by the
                                               //   cold-pressure formula
inline constexpr long DiameterRatio = 20;      // pair: rho s
// The governing case of the design iteration.
inline constexpr long BendingStress = 6;       // pair: sigma of the governing case
inline constexpr long AllowableAtDesign = 17;  // S at the tubesheet design temperature
inline constexpr long GrooveNet = 19;          // h'g of the governing case
// The governing case evaluated again at the new, cold condition (the plate with both
// allowances, walls and diameters without corrosion, the full groove), for the MAP.
inline constexpr long NewStiffness = 22;      // pair: mu*
inline constexpr long NewBendingFactor = 24;  // pair: the largest magnitude of Fm
inline constexpr long NewTshThickness = 26;   // pair: h - hg of the new plate
// The shear check of the governing case, for the allowable pressures by shear.
inline constexpr long ShearAllowable = 28;     // pair: tau allowable at the design condition
inline constexpr long ShearThickness = 30;     // pair: h of the shear check (corroded)
inline constexpr long ShearDiameter = 32;      // pair: DL
inline constexpr long OuterTubeLimit = 34;     // pair: Do
inline constexpr long Ligament = 36;           // pair: mu = (p - dt) / p
inline constexpr long ShearStressLimitS = 38;  // pair: S of the limit 3.2 S mu h / Do
inline constexpr long ShearOverDL = 40;        // pair: 1 when the job asks for DL throughout
inline constexpr long RefAllowable = 42;       // pair: S at the reference temperature
inline constexpr long NewShearThickness = 44;  // pair: h of the new plate (both allowances)
}  // namespace gov

// FltTshLoadCom: 70 case arrays of 64 words, each indexed (variant 1..4, tubesheet index
// 1..2, load case 1..8), variant fastest.
namespace load {
inline constexpr long kArrays = 70;
inline constexpr long kArraySize = 64;
inline constexpr long kVariants = 4;
inline constexpr long kTubesheets = 2;
inline constexpr long kCases = 8;
inline constexpr long ShellPlasticFactor = 35;      // facts, at most 1
inline constexpr long ChannelPlasticFactor = 36;    // factc, at most 1
inline constexpr long ShellThermal = 4;             // the shell's thermal term
inline constexpr long ChannelThermal = 5;           // the channel's thermal term
inline constexpr long Pe = 12;
inline constexpr long Q3 = 13;
inline constexpr long LambdaSum = 39;               // the lambda sum over E
inline constexpr long Phi = 40;
inline constexpr long Q1 = 41;
inline constexpr long Q2 = 49;
inline constexpr long FactorF = 50;                 // F
inline constexpr long OmegaS = 57;
inline constexpr long OmegaC = 58;
inline constexpr long OmegaStarS = 59;
inline constexpr long OmegaStarC = 60;
// The moments and stresses of a load case.
inline constexpr long FmMax = 14;                 // largest magnitude of Fm
inline constexpr long GrooveDepthNet = 15;        // h'g
inline constexpr long BendingStress = 16;         // sigma
inline constexpr long BendingAllowable = 17;
inline constexpr long ShearStress = 18;           // tau
inline constexpr long ShearAllowable = 19;        // tau max
inline constexpr long BucklingFs = 21;            // Fs
inline constexpr long TubeStressO = 22;           // sigma t,o
inline constexpr long TubeCaseAllowable = 23;
inline constexpr long BucklingAllowable = 24;     // Ftc, the compressive allowable
inline constexpr long ShellMembrane = 27;         // sigma s,m
inline constexpr long ShellBendingStress = 28;    // sigma s,b
inline constexpr long ChannelMembrane = 29;       // sigma c,m
inline constexpr long ChannelBendingStress = 30;  // sigma c,b
inline constexpr long ChannelStress = 31;         // sigma c
inline constexpr long ShellStress = 32;           // sigma s
inline constexpr long ShellCaseAllowable = 33;
inline constexpr long ChannelCaseAllowable = 34;
inline constexpr long RequiredBending = 46;       // thickness required by bending
inline constexpr long RequiredShear = 47;         // thickness required by shear
inline constexpr long ScanTubeStressMin = 61;     // smallest tube stress of the radial scan
inline constexpr long ScanTubeStressMax = 62;     // largest tube stress of the radial scan
inline constexpr long TubeFactorMin = 63;         // Ft,min
inline constexpr long TubeFactorMax = 64;         // Ft,max
inline constexpr long TubeStress1 = 65;           // sigma t,1
inline constexpr long TubeStress2 = 66;           // sigma t,2
inline constexpr long TubeFactorMinX = 67;        // x at Ft,min
inline constexpr long TubeFactorMaxX = 68;        // x at Ft,max
inline constexpr long TubeLoad = 69;              // magnitude of the tube axial load
inline constexpr long RequiredBending2S = 70;     // thickness required by bending at 2 S
// The design iteration: the values of a finished case.
inline constexpr long ShellPressure = 1;   // Ps
inline constexpr long TubePressure = 2;    // Pt
inline constexpr long Gamma = 3;           // gamma (word 173 with a shell band, else 66)
inline constexpr long CaseThickness = 48;  // h
// The word of array j for variant k, tubesheet index i and load case n.
constexpr long element(long j, long k, long i, long n) {
    return kArraySize * (j - 1) + k + kVariants * (i - 1) + kVariants * kTubesheets * (n - 1);
}
}  // namespace load

// The failure table of a pass: [variant 1..4][load case 1..8][check 1..6], variant fastest.
namespace failure {
inline constexpr long kVariants = 4;
inline constexpr long kCases = 8;
inline constexpr long kChecks = 6;
inline constexpr long kSize = kVariants * kCases * kChecks;
// The checks of the table.
inline constexpr long BendingCheck = 1;   // tubesheet bending stress
inline constexpr long ShearCheck = 2;     // shear stress
inline constexpr long TubeCheck = 3;      // tube axial stress
inline constexpr long BucklingCheck = 4;  // tube buckling
inline constexpr long ShellCheck = 5;     // shell stress
inline constexpr long ChannelCheck = 6;   // channel stress
// The entry of check c, load case n, variant k.
constexpr long entry(long c, long n, long k) {
    return k + kVariants * (n - 1) + kVariants * kCases * (c - 1);
}
}  // namespace failure

// The two tables of the radial moment scan: Ft(x) at its points (of the last case) and the
// tube stress at its points for each load case.
namespace scan {
inline constexpr long kPoints = 50;
inline constexpr long kCases = 8;
// The tube stress of point i in load case n.
constexpr long tubeStress(long i, long n) { return i + kPoints * (n - 1); }
}  // namespace scan

// The design iteration: the case lists and the saved copy of each finished case.
namespace design {
inline constexpr long kListEntries = 8;     // one entry of a case list per load case
inline constexpr long kSavedWords = 500;    // words 1 to 500 of the record of a case
inline constexpr long kListWordsKept = 140;  // the first words of the case lists in the record
}  // namespace design

}  // namespace kalvo::uhxflt
