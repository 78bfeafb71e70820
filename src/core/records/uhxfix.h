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
inline constexpr long PassStartValue = 159;  // cleared at each pass, filled by the later steps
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
// Words cleared at entry and filled by the later steps of the analysis.
inline constexpr long kClearedAtEntry[] = {159, 170, 173, 215, 216, 257, 258, 276,
                                           279, 280, 281, 282, 283};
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
}  // namespace joint

// Words of FixTshCaseCom (its FixTshEnv part) that the set-up writes.
namespace env {
inline constexpr long kWords = 110700;
inline constexpr long TubeMinPressure = 108163;
inline constexpr long ShellMinPressure = 108164;
inline constexpr long ShellDesignPressure = 110677;
inline constexpr long TubeDesignPressure = 110678;
}  // namespace env

// FixTshLoadCom: case array j (1 to 103) occupies words 208(j - 1) + 1 to 208 j; element
// (condition s 1..2, load case n 1..13, tubesheet index i 1..2, variant k 1..4) is word
// 104(s - 1) + 8(n - 1) + 4(i - 1) + k of its array.
namespace load {
inline constexpr long kArraySize = 208;
inline constexpr long kArrays = 103;
constexpr long element(long j, long s, long n, long i, long k) {
    return kArraySize * (j - 1) + 104 * (s - 1) + 8 * (n - 1) + 4 * (i - 1) + k;
}
}  // namespace load

// FlgLoadCom: the bolt loads the body-flange calculation leaves: word i the operating load
// and word 4 + i the gasket-seating load of the flange at tubesheet index i.
namespace flgload {
inline constexpr long kWords = 7;
constexpr long operating(long i) { return i; }
constexpr long seating(long i) { return 4 + i; }
}  // namespace flgload

}  // namespace kalvo::uhxfix
