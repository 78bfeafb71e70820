#pragma once
// Record 122 of a U-tube unit designed by the RUVOZ rules: the words the U-tube tubesheet
// design leaves in CompRecOut (1-based, three 100-word blocks numbered 1 to 300 across the
// blocks). A word holding one value of each pressure case k (1 tube side only, 2 shell side
// only, 3 both) is a base plus k.

namespace kalvo::ruvozut {

inline constexpr long kCases = 3;
inline constexpr long kMaxEvaluations = 10;      // thickness iteration of one case
inline constexpr long kMaxMaterialChanges = 10;  // thickness-band material changes of a call

namespace rec {
// Copies of the inputs.
inline constexpr long ShellPressure = 1, TubePressure = 2;
inline constexpr long ShellTemp = 3, TubeTemp = 4;
inline constexpr long ShellCorrosion = 5, ChannelCorrosion = 6;
inline constexpr long ShellSideAllowance = 7, TubeSideAllowance = 8;  // c_1, c_2
inline constexpr long Groove = 9;                                     // h_g
inline constexpr long AllowableAmbient = 10, Allowable = 11;          // S_a, S
inline constexpr long TshMaterial = 12, ShellMaterial = 13, ChannelMaterial = 14;
inline constexpr long TubeMaterial = 15;
inline constexpr long TubeOD = 16, TubeWall = 17, TubeCount = 18, TubePitch = 19;
inline constexpr long OuterTubeLimit = 20;  // D_0
inline constexpr long LigamentVariant = 22;
inline constexpr long ShearAllowable = 23;
inline constexpr long ShellSideDiameter = 24, ChannelSideDiameter = 25;
// Thicknesses.
inline constexpr long Bending = 47, Shear = 48;  // governing, and the working value
inline constexpr long ExtensionRequired = 49, ExtensionOther = 50, RingPlate = 51;
inline constexpr long RequiredWithAllowances = 52, Rounded = 53, Required = 54;
inline constexpr long Effective = 55;
inline constexpr long ShellDesignPressure = 56, ShellVacuum = 57;
inline constexpr long TubeDesignPressure = 58, TubeVacuum = 59;
inline constexpr long FlangeOD = 60, FlangeID = 61, BoltCircle = 62;
inline constexpr long ShellGasket = 63, ShellFlangeData = 64;      // 64 to 67
inline constexpr long ChannelGasket = 68, ChannelFlangeData = 69;  // 69 to 72
inline constexpr long ShearFactor = 73;
inline constexpr long ShellOD = 75, ChannelOD = 76;
inline constexpr long ShellIDc = 77, ChannelIDc = 78;
inline constexpr long TshTemp = 79;
inline constexpr long TubeModulus = 80, TshModulus = 81;
inline constexpr long TotalAllowance = 82, LigamentWallFactor = 83;
inline constexpr long GasketShell = 84, GasketChannel = 85;
inline constexpr long DesignDiameter = 86, SevenTenthsD = 87;
inline constexpr long GasketShellLow = 88, GasketShellHigh = 89;
inline constexpr long LaneWidth = 90, ExpansionRatio = 91, Ligament = 92;
inline constexpr long HoleDiameter = 93, PitchStar = 94, LigamentStar = 95;
inline constexpr long AllowableCopy = 96, PatternConstant = 97, PoissonStar = 98;
inline constexpr long CaseShellPressure = 98;   // + k: P_s,k
inline constexpr long CaseTubePressure = 101;   // + k: P_t,k
inline constexpr long CaseBending = 104;        // + k
inline constexpr long CaseShear = 107;          // + k
inline constexpr long CaseRequired = 110;       // + k
inline constexpr long CheckThickness = 114;     // h of the checks
inline constexpr long GrooveOrAllowance = 115, Configuration = 116, StiffnessRatio = 117;
inline constexpr long IntegralShellD = 118, IntegralChannelD = 119;
inline constexpr long IntegralShellLow = 120, IntegralShellHigh = 121;
inline constexpr long ShellPoisson = 122, ChannelPoisson = 123;
inline constexpr long ShellModulus = 124, ChannelModulus = 125;
inline constexpr long ModulusStar = 126;
inline constexpr long ShellWall = 127, ChannelWall = 128;
inline constexpr long CaseEdge = 128;     // + k: w
inline constexpr long CaseMomentA = 131;  // + k
inline constexpr long CaseMomentB = 134;  // + k
inline constexpr long MomentMax = 138, BendingStress = 139;
inline constexpr long ShellDecay = 140, ChannelDecay = 141;
inline constexpr long ShellLimit = 145, ChannelLimit = 148, BendingLimit = 149;
inline constexpr long CylBoltCircle = 151, BoltLoad = 152;
inline constexpr long CylDiameter = 153, CylWall = 154, CylModulus = 155;
inline constexpr long TshModulusCopy = 156, CylGasket = 157;
inline constexpr long GasketSidePressure = 158, IntegralSidePressure = 159;
inline constexpr long RingRatio = 160;
inline constexpr long CaseShape = 160;        // + k: O
inline constexpr long CaseInteraction = 163;  // + k: I
inline constexpr long InteractionShellOnly = 165;  // I of case 2, shell-side pressure only
inline constexpr long CylDecay = 167, CylBeta = 170, CylLimit = 172;
inline constexpr long TubeAllowable = 173, JointBase = 174;
inline constexpr long JointLength = 175, TubeAxial = 176, JointAllowable = 177;
inline constexpr long ShellFraction = 178, TubeFraction = 179;  // x_s, x_t
inline constexpr long ShellPressureCopy = 180, TubePressureCopy = 181;
inline constexpr long ShellStd = 182, TubeStd = 183;
inline constexpr long ShellAllowable = 184, ChannelAllowable = 185;
inline constexpr long TubeModulusCopy = 186, TshPoisson = 187;
inline constexpr long YieldAmbient = 188, AmbientAnswer = 189;  // 189 to 191
inline constexpr long Yield = 192, AllowableAnswer = 193;       // 193 to 195
inline constexpr long TubeAnswer = 196;                         // 196 to 198
// Each answer run holds the look-up's words 2, 3, 4: the first word is the run's own name,
// the other two are named here.
inline constexpr long AmbientAnswer3 = 190, AmbientAnswer4 = 191;
inline constexpr long AllowableAnswer3 = 194, AllowableAnswer4 = 195;
inline constexpr long TubeAnswer3 = 197, TubeAnswer4 = 198;
inline constexpr long TubeYield = 199, TubePoisson = 200;
inline constexpr long ThicknessRatio = 201, ModulusRatio = 202, Rigidity = 203;
inline constexpr long CaseGasketSide = 203;    // + k
inline constexpr long CaseIntegralSide = 206;  // + k
inline constexpr long FlangeLoad = 210, RingPressure = 211, RingGasket = 212;
inline constexpr long RingMomentAmbient = 213, RingMoment = 214;
inline constexpr long RingThkAmbient = 215, RingThk = 216;
inline constexpr long GrooveBelowAllowance = 217;  // h'_g
inline constexpr long CaseTubeAxial = 217;         // + k
inline constexpr long CylPoisson = 221;
inline constexpr long CaseCylBending = 221;        // + k
inline constexpr long CaseCylStress = 224;         // + k
inline constexpr long CaseShellMembrane = 227;     // + k
inline constexpr long CaseShellBending = 230;      // + k
inline constexpr long CaseChannelBending = 233;    // + k
inline constexpr long CaseShellStress = 236;       // + k
inline constexpr long CaseChannelStress = 239;     // + k
inline constexpr long CaseChannelMembrane = 242;   // + k
inline constexpr long CaseCylMembrane = 245;       // + k
inline constexpr long CylAllowable = 249;
}  // namespace rec

}  // namespace kalvo::ruvozut
