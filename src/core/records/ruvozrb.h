#pragma once
// The RUVOZ-rule removable-bundle tubesheet: the CompWork words its driver fills (1-based)
// and the result words the method leaves in CompRecOut (record r, word w is word
// 100 (r - 1) + w).

namespace kalvo::ruvozrb {

inline constexpr long kResultRecords = 3;
inline constexpr long kStationaryKey = 122;  // component key of the U-tube or stationary result
inline constexpr long kFloatingKey = 124;    // component key of the floating tubesheet result
inline constexpr long kMaterialValue25 = 25;  // general data word of the material the
                                              //   method takes (meaning not given)

namespace wk {
inline constexpr long Configuration = 1;   // how the stationary tubesheet is held: 1 to 7
inline constexpr long RearKind = 2;        // 0 stationary; 1, or 2 for a material type above 3
inline constexpr long TubeWall = 3;
inline constexpr long TubeOD = 4;
inline constexpr long TubeCount = 5;
inline constexpr long TubePitch = 6;
inline constexpr long TubeFieldDiameter = 7;  // DL + 2 do, or the outer tube limit
inline constexpr long ChannelID = 8;
inline constexpr long ChannelGasket = 9;
inline constexpr long ShellID = 10;
inline constexpr long ShellGasket = 11;
inline constexpr long Thickness = 12;         // starting thickness
inline constexpr long ShellPressure = 13;
inline constexpr long TubePressure = 14;
inline constexpr long ShellTemp = 15;
inline constexpr long TubeTemp = 16;
inline constexpr long ShellCorrosion = 21;    // of the shell record
inline constexpr long ChannelCorrosion = 22;  // of the channel record
inline constexpr long TshShellAllowance = 23;
inline constexpr long TshTubeAllowance = 24;
inline constexpr long Value25 = 25;           // the tubesheet's column 8; meaning not given
inline constexpr long FlangeOD = 26;
inline constexpr long BoltValue = 27;         // the bolting's column 6
inline constexpr long ShellOD = 28;
inline constexpr long ChannelOD = 29;
inline constexpr long MaterialValue25 = 30;   // general data word 25 of the rear material
inline constexpr long ShellFlangeData = 31;   // 31 to 34: flange 21
inline constexpr long ChannelFlangeData = 35;  // 35 to 38: flange 17 (18 for the rear)
inline constexpr long TshMaterial = 39;
inline constexpr long ShellMaterial = 40;
inline constexpr long ChannelMaterial = 41;
inline constexpr long TubeMaterial = 42;
inline constexpr long GivenThickness = 43;    // t_g
inline constexpr long ShellDesignPressure = 44;
inline constexpr long ShellVacuum = 45;
inline constexpr long TubeDesignPressure = 46;
inline constexpr long TubeVacuum = 47;
inline constexpr long TshTemp = 48;
inline constexpr long ShellStd = 49;
inline constexpr long TubeStd = 50;
inline constexpr long TshTempAgain = 51;
inline constexpr long ShellThickness = 52;
inline constexpr long ChannelThickness = 53;
inline constexpr long FlangeValue54 = 54;     // record 2 word 8 of the flange read last
inline constexpr long FlangeValue55 = 55;     // record 1 word 88 of the flange read last
inline constexpr long RingWidth = 56;         // configurations 2 to 5: the flange's column 6
inline constexpr long FloatingKind = 59;      // 0 stationary; 1, or 2 with a backing ring
inline constexpr long Cleared60 = 60;
inline constexpr long Pattern = 61;
inline constexpr long TubeLength = 62;
inline constexpr long TubeSpan = 63;          // unsupported tube span
inline constexpr long Cleared64 = 64;
inline constexpr long ChannelThkAgain = 65;
inline constexpr long ShellThkAgain = 66;
inline constexpr long TubeValue67 = 67;       // the tubes' column 17
inline constexpr long EarlierResult = 68;     // 68, 69: record 2 word 83 and record 3 word 53
inline constexpr long EarlierFace = 69;       //   of the result before the run
// The U-tube and floating-head tubesheet designs: allowables and moduli, looked up when 0
// or less.
inline constexpr long TshAllowable = 17;         // S (f) at the tubesheet design temperature
inline constexpr long TshAllowableAmbient = 18;  // S_a (f20)
inline constexpr long TubeModulus = 19;          // E_t
inline constexpr long TshModulus = 20;           // E
}  // namespace wk

namespace res {
inline constexpr long Material = 12;       // record 1 word 12: the tubesheet material settled
inline constexpr long UTubeThickness = 55;  // record 1 word 55: U-tube RUVOZ-rule thickness
inline constexpr long Required = 77;       // record 1 word 77: required thickness
inline constexpr long Check = 127;         // record 2 word 27: check word
inline constexpr long FirstMoment = 128;   // record 2 words 28 to 34: moment checks
inline constexpr long LastMoment = 134;
inline constexpr long Thickness = 183;     // record 2 word 83: RUVOZ-rule thickness
inline constexpr long Face = 253;          // record 3 word 53
}  // namespace res

}  // namespace kalvo::ruvozrb
