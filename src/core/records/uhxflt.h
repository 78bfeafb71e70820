#pragma once
// Words of the UHX-14 floating-head tubesheet analysis: the tubesheet record it builds in
// CompRecOut (record word n = word n), its governing block FltTshGovCom and the size of its
// case block FltTshLoadCom.

namespace kalvo::uhxflt {

namespace rec {
inline constexpr long TubeModulus = 4;              // Et at the tube design temperature
inline constexpr long TshModulus = 5;               // E at the tubesheet design temperature
inline constexpr long TubeAllowable = 7;            // St
inline constexpr long TshAllowable = 8;             // S
inline constexpr long ShellThickness = 22;          // ts, corroded
inline constexpr long ChannelThickness = 23;        // tc, corroded
inline constexpr long ShellDiameter = 24;           // Ds, corroded
inline constexpr long ChannelDiameter = 25;         // Dc, corroded
inline constexpr long ShellModulus = 33;            // Es
inline constexpr long ShellPoisson = 40;            // nu s
inline constexpr long ChannelPoisson = 41;          // nu c
inline constexpr long TubePoisson = 42;             // nu t
inline constexpr long Cleared58 = 58;               // cleared at entry; meaning not given
inline constexpr long Cleared59 = 59;               // cleared at entry; meaning not given
inline constexpr long Cleared63 = 63;               // cleared at entry; meaning not given
inline constexpr long Ligament = 64;                // mu = (p - dt) / p
inline constexpr long ChannelModulus = 65;          // Ec
inline constexpr long TshPoisson = 67;              // nu
inline constexpr long TshOD = 72;                   // A
inline constexpr long ShellTempAtTsh = 73;          // T's
inline constexpr long ChannelTempAtTsh = 74;        // T'c
inline constexpr long MeanTempRise = 87;            // Tmean - Tref
inline constexpr long TshExpansion = 90;            // alpha' of the tubesheet at T'
inline constexpr long ShellExpansion = 91;          // alpha s at T's
inline constexpr long ChannelExpansion = 92;        // alpha c at T'c
inline constexpr long ChannelExpansionAtTube = 93;  // alpha c at the tube-side design temp
inline constexpr long TshExpansionAtDesign = 94;    // alpha of the tubesheet at its design temp
inline constexpr long TubeYield = 115;              // Sy,t
inline constexpr long BucklingCt = 118;             // Ct = sqrt(2 pi^2 Et / Sy,t)
inline constexpr long TubeGyration = 119;           // rt
inline constexpr long PassCount = 123;              // 1
inline constexpr long ClearedAtPass130 = 130;       // cleared at each pass; meaning not given
inline constexpr long Cleared133 = 133;             // cleared at entry; meaning not given
inline constexpr long ClearedAtPass134 = 134;       // cleared at each pass; meaning not given
inline constexpr long ChannelYield = 135;           // Sy,c
inline constexpr long ShellYield = 136;             // Sy,s
inline constexpr long TubeDesignTemp = 142;
inline constexpr long ShearAllowable = 149;        // tau allowable
inline constexpr long ShellMetalTemp = 154;        // Ts,m
inline constexpr long TubeMetalTemp = 155;         // Tt,m
inline constexpr long TshMetalTemp = 156;          // T'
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
inline constexpr long ShellPlasticFactor = 335;    // facts
inline constexpr long ChannelPlasticFactor = 336;  // factc
inline constexpr long ThicknessCapFactor = 341;
inline constexpr long CapRatio = 342;
inline constexpr long CapCount = 343;
inline constexpr long ConfigurationIndex = 346;     // 1 a, 2 b, 3 e, 4 d
inline constexpr long ChannelGasketDiameter = 347;  // Gc
inline constexpr long ShellGasketDiameter = 348;    // Gs
inline constexpr long FourCases = 349;              // 1 with four load cases at entry
inline constexpr long OuterTubeLimit = 352;         // Do
inline constexpr long ContactDiameter = 357;        // G1
inline constexpr long TshDoubledYield = 358;
inline constexpr long TshShellSideCorrosion = 368;  // cst
inline constexpr long TubeModulusAtTsh = 369;       // Ett
inline constexpr long TubeAllowableAtTsh = 370;     // Stt
inline constexpr long TubeProjection = 371;
inline constexpr long Cleared381 = 381;  // cleared at entry; meanings not given
inline constexpr long Cleared382 = 382;
inline constexpr long Cleared383 = 383;
}  // namespace rec

// FltTshGovCom: the governing values of the analysis that the tubesheet MAWP step reads.
namespace gov {
inline constexpr long kWords = 21;
inline constexpr long Thickness = 1;           // h under iteration
inline constexpr long TubeSideCorrosion = 2;   // ctt
inline constexpr long ShellSideCorrosion = 3;  // cst
inline constexpr long ShellPressure = 4;       // Ps of the governing load case
inline constexpr long TubePressure = 5;        // Pt of the governing load case
inline constexpr long Stiffness = 8;           // pair (tubesheet 1, 2): stiffness factor E*
inline constexpr long BendingFactor = 10;      // pair: bending factor F
inline constexpr long TshThickness = 12;       // pair: tubesheet thickness h of the analysis
inline constexpr long BendingAllowable = 14;   // pair: allowable bending stress
inline constexpr long Radius = 16;             // radius of the analysis (2 R is the diameter)
inline constexpr long AllowableAtRef = 18;     // S at the reference temperature; the allowable
                                               //   shear stress of the pressure check
inline constexpr long DiameterRatio = 20;      // pair: diameter ratio rho
}  // namespace gov

// FltTshLoadCom: 70 case arrays of 64 words.
namespace load {
inline constexpr long kArrays = 70;
inline constexpr long kArraySize = 64;
}  // namespace load

}  // namespace kalvo::uhxflt
