#pragma once
// Words of the tubesheet record (CompRecOut words 1 to 500) that the alternative UHX-13
// fixed-tubesheet calculation builds: one tubesheet over seven load cases, stored as four
// 100-word records under the tubesheet's key.

namespace kalvo::uhxalt::rec {

// ---- Set-up ----
inline constexpr long ShellDiameter = 24;          // Ds = Ds0 + 2 cs
inline constexpr long ChannelDiameter = 25;        // Dc = Dc0 + 2 cc
inline constexpr long Ligament = 64;               // mu = (p - dt) / p
inline constexpr long UnsupportedSpan = 116;       // l_t
inline constexpr long BucklingCt = 118;            // Ct = sqrt(2 pi^2 Et / Sy,t)
inline constexpr long TubeGyration = 119;          // r_t
inline constexpr long Slenderness = 120;           // Ft = l_t / r_t
inline constexpr long PassCount = 123;             // set to 1
inline constexpr long TemaSecond = 147;            // argument 40
inline constexpr long ShearAllowable = 149;        // 0.8 S of the design set
inline constexpr long BandShellStiffness = 170;    // Ks of the shell with a band
inline constexpr long BandDiffExpansion = 173;     // gamma of the shell with a band
inline constexpr long GivenThickness = 296;        // argument 26
inline constexpr long TshAmbientAllowable = 298;   // S at the ambient temperature
inline constexpr long ThicknessLimitFactor = 320;  // h limit = factor x argument 42
inline constexpr long ShellDesignFactor = 321;     // k of the design cases, 1.5
inline constexpr long ShellOperatingFactor = 322;  // k of the operating cases

// ---- Terms of a load case ----
inline constexpr long EffHoleDiameter = 1;      // d*
inline constexpr long ExpansionRatio = 6;       // rho
inline constexpr long LimitRadius = 9;          // ao
inline constexpr long OuterHoleRadius = 10;     // ro
inline constexpr long EffPitch = 11;            // p*
inline constexpr long PassLane = 12;            // UL
inline constexpr long EffLigament = 13;         // mu*
inline constexpr long ShellAreaFraction = 15;   // xs
inline constexpr long TubeAreaFraction = 16;    // xt
inline constexpr long ShellRadius = 19;         // as
inline constexpr long ChannelRadius = 20;       // ac
inline constexpr long ShellRadiusRatio = 28;    // rho_s
inline constexpr long ChannelRadiusRatio = 31;  // rho_c

// ---- A pass of a load case: stiffnesses and plate ----
inline constexpr long ShellStiffness = 29;  // Ks
inline constexpr long TubeStiffness = 30;   // Kt
inline constexpr long BetaShell = 35;
inline constexpr long BetaChannel = 36;
inline constexpr long JointFactor = 38;     // J
inline constexpr long LambdaShell = 43;     // cleared
inline constexpr long LambdaChannel = 44;   // cleared
inline constexpr long JointDimension = 46;  // X, argument 44
inline constexpr long Cleared47 = 47;
inline constexpr long DiffExpansion = 66;        // gamma
inline constexpr long StiffnessRatio = 157;      // Ks,t = Ks / (Nt Kt)
inline constexpr long TubeLengthBetween = 158;   // L = Lt - 2h
inline constexpr long BandLengthRequired = 168;  // l1 = 1.8 sqrt(Ds ts,1), rounded up
inline constexpr long PlateModulusTerm = 18;     // (E*/E)(1 - nu^2) / (1 - nu*^2)
inline constexpr long EffModulusRatio = 26;      // E*/E
inline constexpr long EffPoisson = 27;           // nu*
inline constexpr long EffModulus = 48;           // E*
inline constexpr long HOverP = 153;              // h / p of the effective constants
inline constexpr long Xa = 62;
inline constexpr long RotationTerm = 68;  // (lambda_s + lambda_c) / E
inline constexpr long Phi = 81;
inline constexpr long OmegaS = 69;      // omega_s / ao^2
inline constexpr long OmegaC = 70;      // omega_c / ao^2
inline constexpr long OmegaStarS = 71;  // omega*_s / ao^2
inline constexpr long OmegaStarC = 75;  // omega*_c / ao^2
inline constexpr long Psi1AtXa = 55;
inline constexpr long Psi2AtXa = 56;
inline constexpr long RimTemp = 63;         // Tr
inline constexpr long RimShellTemp = 58;    // Tr,s
inline constexpr long RimChannelTemp = 59;  // Tr,c
inline constexpr long ThetaChannel = 95;    // theta_c
inline constexpr long ThetaShell = 96;      // theta_s
inline constexpr long GammaB = 80;
inline constexpr long Za = 76;
inline constexpr long Zd = 82;
inline constexpr long Zv = 83;
inline constexpr long Zm = 84;
inline constexpr long Q1 = 85;
inline constexpr long Q2 = 101;  // cleared
inline constexpr long QZ1 = 104;
inline constexpr long QZ2 = 105;
inline constexpr long UFactor = 57;                // U
inline constexpr long OmegaPressure = 301;         // P omega
inline constexpr long FlangePressure = 302;        // PW
inline constexpr long RimPressure = 303;           // P rim
inline constexpr long GammaPressure = 304;         // P gamma
inline constexpr long TubeSidePressureEff = 305;   // P't
inline constexpr long ShellSidePressureEff = 306;  // P's
inline constexpr long Pe = 107;
inline constexpr long Q3 = 109;
inline constexpr long Fm = 77;         // largest |Fm(x)| of the scan
inline constexpr long FmSigned = 307;  // Fm(x) there, with its sign
inline constexpr long MomentX = 60;    // x of the largest |Fm(x)|
inline constexpr long Psi1AtMomentX = 97;
inline constexpr long Psi2AtMomentX = 98;
inline constexpr long QmAtMomentX = 99;
inline constexpr long QvAtMomentX = 100;
inline constexpr long EffThickness = 111;     // h'
inline constexpr long GrooveDepth = 160;      // hg
inline constexpr long GrooveAllowance = 161;  // cg

// ---- Checks of a pass ----
inline constexpr long BendingStress = 110;  // sigma
inline constexpr long BendingAllowable = 108;
inline constexpr long BendingFactor = 324;  // 1.5 design cases, 3 operating cases
inline constexpr long TubeFactor = 112;     // 1 design cases, 2 operating cases
inline constexpr long ShearStress = 148;    // tau
inline constexpr long TubeFq = 113;         // Fq
inline constexpr long TubeStress = 150;     // sigma_t
inline constexpr long TubeAllowable = 114;  // tube factor x St
inline constexpr long BucklingFs = 121;
inline constexpr long BucklingAllowable = 122;  // Stb
inline constexpr long BucklingEuler = 124;
inline constexpr long BucklingInelastic = 125;
inline constexpr long RimMomentFactor = 126;  // Fz
inline constexpr long ShellMembrane = 127;
inline constexpr long ShellBending = 128;
inline constexpr long ShellStress = 129;  // |sigma_s,m| + |sigma_s,b|
inline constexpr long ShellAllowable = 130;
inline constexpr long ChannelMembrane = 131;
inline constexpr long ChannelBending = 132;
inline constexpr long ChannelStress = 133;
inline constexpr long ChannelAllowable = 134;
inline constexpr long ShellModulusReduced = 312;    // Es* = Es fs
inline constexpr long ChannelModulusReduced = 313;  // Ec* = Ec fc
inline constexpr long ShellPlasticFactor = 314;     // fs
inline constexpr long ChannelPlasticFactor = 315;   // fc
inline constexpr long ShellReducedYield = 316;      // S'y,s = min(Sy,s, 1.5 Ss)
inline constexpr long ChannelReducedYield = 317;    // S'y,c
inline constexpr long ShellSps = 318;               // 3 Ss
inline constexpr long ChannelSps = 319;             // 3 Sc
inline constexpr long MemberFactor = 323;           // k of the case

// ---- The governing case ----
inline constexpr long TubeOD = 2;
inline constexpr long TubeWall = 3;
inline constexpr long IterationValue = 14;  // argument 34
inline constexpr long Pitch = 17;
inline constexpr long GasketDiameter = 21;
inline constexpr long TubeCount = 32;
inline constexpr long TubeLength = 37;            // Lt
inline constexpr long JointStiffness = 39;        // KJ
inline constexpr long ShellOutsideDiameter = 45;  // Ds + 2 ts
inline constexpr long TemaSecondCopy = 50;        // argument 40
inline constexpr long TemaFirst = 52;             // argument 39
inline constexpr long CasePt = 53;
inline constexpr long CasePs = 54;
inline constexpr long Thickness = 61;       // h_gov
inline constexpr long ConfigDiameter = 79;  // argument 18
inline constexpr long TshMaterial = 137;
inline constexpr long TubeMaterial = 138;
inline constexpr long TshDesignTemp = 139;
inline constexpr long ShellDesignTemp = 140;
inline constexpr long ChannelDesignTemp = 141;
inline constexpr long PitchPattern = 143;
inline constexpr long Configuration = 144;
inline constexpr long FlangeLoad = 145;  // W*
inline constexpr long ShellMaterial = 151;
inline constexpr long ChannelMaterial = 152;
inline constexpr long GoverningCase = 159;
inline constexpr long GoverningL = 299;   // L
inline constexpr long GoverningEt = 300;  // Et

// ---- The seventeen per-case arrays, seven entries each, from word 175 on ----
inline constexpr long CaseArraysStart = 175;
inline constexpr long kCases = 7;
inline constexpr long kCaseArrays = 17;
// Entry n (1 to 7) of array j (1 to 17).
constexpr long caseEntry(long j, long n) {
    return CaseArraysStart - 1 + kCases * (j - 1) + n;
}

inline constexpr long kWords = 500;  // the words saved at the governing case
inline constexpr long kStoredRecords = 4;

}  // namespace kalvo::uhxalt::rec
