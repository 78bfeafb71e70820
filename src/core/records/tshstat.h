#pragma once
// The TEMA removable-bundle tubesheet: the CompWork words its driver fills, the result words
// it leaves (CompRecOut words numbered from 1 across its 100-word records) and the codes of
// the tubesheet configuration. A name of a pair (condition i = 1 uncorroded, 2 corroded) is
// its first word; condition i is word first + i - 1.

namespace kalvo::statwk {

inline constexpr long TemaClass = 1;      // TEMA class selector: 1 B, 2 C, 3 R, 4 none
inline constexpr long Material = 2;       // tubesheet material number
inline constexpr long TubeOD = 3;         // tube outside diameter do
inline constexpr long ShellIntegral = 4;  // above 0: integral with the shell
inline constexpr long ShellOD = 5;        // shell outside diameter
inline constexpr long ShellThickness = 6;
inline constexpr long ShellCylCorrosion = 7;    // corrosion allowance of the shell cylinder
inline constexpr long ChannelCylCorrosion = 8;  // of the channel cylinder
inline constexpr long ShellGasketDiameter = 9;  // gasket reaction diameter, shell side
inline constexpr long ChannelIntegral = 11;     // above 0: integral with the channel
inline constexpr long ChannelOD = 12;
inline constexpr long ChannelThickness = 13;
inline constexpr long DesignTemp = 14;
inline constexpr long ShellPressure = 15;            // Ps
inline constexpr long TubePressure = 16;             // Pt
inline constexpr long ShearDiameter = 17;            // DL, equivalent diameter of the tube field
inline constexpr long Pitch = 18;                    // tube pitch p
inline constexpr long Moment1 = 19;                  // bolting moments of the flange bolted to
inline constexpr long Moment2 = 20;                  //   the tubesheet
inline constexpr long TshShellCorrosion = 21;        // tubesheet corrosion allowance, shell side
inline constexpr long TshTubeCorrosion = 22;         // tube side
inline constexpr long ConfinedJoint = 23;            // 1: confined joint
inline constexpr long ChannelGasketDiameter = 24;    // gasket reaction diameter, channel side
inline constexpr long DifferentialOption = 25;       // 2: design for the pressure difference
inline constexpr long TshOD = 26;                    // tubesheet outside diameter A
inline constexpr long Pattern = 27;                  // tube pattern: 1 30, 2 60, 3 90, 4 45 deg
inline constexpr long Configuration = 28;            // statcfg
inline constexpr long ExtensionGasketDiameter = 31;  // G of the flange bolted to the extension
inline constexpr long Passed32 = 32;                 // copied to the result; meaning not given
inline constexpr long PackingArea = 33;              // outside-packed floating head
inline constexpr long FrontHeadType = 34;            // front head type code
inline constexpr long DifferentialPressure = 35;     // given differential pressure (above 0)
inline constexpr long SecondPlateMaterial = 36;      // second plate of a double tubesheet
inline constexpr long DblShellSideTemp = 37;         // double tubesheet temperatures given (0:
inline constexpr long DblTubeSideTemp = 38;          //   the general ones)
inline constexpr long FrontTemaThickness = 103;      // TEMA thickness of the front tubesheet, read
inline constexpr long RearTemaThickness = 104;       //   by the floating analysis; of the rear

}  // namespace kalvo::statwk

namespace kalvo::statrec {

inline constexpr long ShellG = 1;               // pair: Gs, shell side
inline constexpr long ChannelG = 3;             // pair: Gc, channel side
inline constexpr long ShellF = 5;               // pair: factor F, shell side
inline constexpr long ChannelF = 7;             // pair: factor F, channel side
inline constexpr long ShellBending = 9;         // pair: bending thickness, shell side
inline constexpr long ChannelBending = 11;      // pair: bending thickness, channel side
inline constexpr long ChannelThk = 13;          // pair: channel thickness new, corroded
inline constexpr long ShellThk = 15;            // pair: shell thickness new, corroded
inline constexpr long ChannelID = 17;           // pair: channel inside diameter
inline constexpr long ShellID = 19;             // pair: shell inside diameter
inline constexpr long ShellSidePressure = 21;   // pair: shell-side pressure
inline constexpr long ShellNetPressure = 23;    // pair: less the bolting term
inline constexpr long ChannelRing = 25;         // pair: ring thickness, channel side
inline constexpr long ShellBendPressure = 27;   // pair: shell-side pressure for bending
inline constexpr long TubeSidePressure = 29;    // pair: tube-side pressure
inline constexpr long TubeBoltedPressure = 31;  // pair: plus the bolting term
inline constexpr long ShellRing = 33;           // pair: ring thickness, shell side
inline constexpr long TubeBendPressure = 35;    // pair: tube-side pressure for bending
inline constexpr long BoltPressureM2 = 37;      // pair: bolting-equivalent pressure of M2
inline constexpr long BoltPressureM1 = 39;      // pair: of M1
inline constexpr long ShellShear = 41;          // pair: shear thickness, shell side
inline constexpr long TubeShear = 43;           // pair: shear thickness, tube side
inline constexpr long Required = 45;            // pair: required thickness
inline constexpr long Moment1 = 47;
inline constexpr long Moment2 = 48;
inline constexpr long DesignTemp = 49;
inline constexpr long ShearDiameter = 50;  // DL
inline constexpr long ShellCylCorrosion = 51;
inline constexpr long ChannelCylCorrosion = 52;
inline constexpr long Extension = 53;  // extension thickness
inline constexpr long LargerMoment = 54;
inline constexpr long ExtensionAllowable = 55;  // allowable used for the extension
inline constexpr long GoverningDiameter = 56;   // of the governing side or the extension
inline constexpr long BoltedAddition = 57;      // added thickness of a bolted U-tube tubesheet
inline constexpr long ChannelIntegral = 58;
inline constexpr long ShellIntegral = 59;
inline constexpr long Allowable = 60;    // S at the design temperature
inline constexpr long RequiredThk = 61;  // required tubesheet thickness
inline constexpr long TshShellCorrosion = 62;
inline constexpr long TshTubeCorrosion = 63;
inline constexpr long ShellOD = 64;
inline constexpr long ChannelOD = 65;
inline constexpr long DifferentialUsed = 66;
inline constexpr long ShellDesignPressure = 67;  // Ps
inline constexpr long TubeDesignPressure = 68;   // Pt
inline constexpr long Material = 69;             // after any substitution
inline constexpr long TubeOD = 70;
inline constexpr long Pitch = 71;
inline constexpr long TshOD = 72;  // A
inline constexpr long GoverningBending = 73;
inline constexpr long GoverningShear = 74;
inline constexpr long ExtensionCopy = 75;       // as Extension
inline constexpr long LigamentEfficiency = 76;  // eta
inline constexpr long Configuration = 77;
inline constexpr long RingMoment = 78;            // moment carried into the tubesheet
inline constexpr long LeverArm = 79;              // h
inline constexpr long UShellBoltPressure = 80;    // pair: U-tube bolting term, shell side
inline constexpr long UChannelBoltPressure = 82;  // pair: channel side
inline constexpr long GoverningPressure = 84;
inline constexpr long ExtChannelBending = 87;     // pair: bending of the flanged extension
inline constexpr long ExtShellBending = 89;       // pair
inline constexpr long ExtShellShear = 91;         // pair: shear with the extension pressures
inline constexpr long ExtTubeShear = 93;          // pair
inline constexpr long ExtensionG = 95;            // statwk::ExtensionGasketDiameter
inline constexpr long ExtensionIndicator = 96;    // 1 or 0
inline constexpr long TemaMinimum = 97;           // before the groove deduction
inline constexpr long LargerTubePressure = 98;    // pair
inline constexpr long LargerShellPressure = 100;  // pair
inline constexpr long Passed32 = 102;             // statwk::Passed32
inline constexpr long PackingDiameter = 103;
inline constexpr long PackingArea = 104;
inline constexpr long PackingFactor = 105;
inline constexpr long RingBending = 106;
inline constexpr long AmbientTemp = 107;
inline constexpr long AmbientAllowable = 108;
inline constexpr long MawpDesign = 109;   // the bending rule turned round: allowable pressure
inline constexpr long MawpAmbient = 110;  //   at the design and at the ambient condition
inline constexpr long LargerF = 111;
inline constexpr long LargerGasketDiameter = 112;
inline constexpr long FloatingUnity = 113;  // 1.0 (floating tubesheets)
inline constexpr long FloatingLargestG = 114;
inline constexpr long FloatingAllowable = 115;
inline constexpr long FloatingAmbientAllowable = 116;
inline constexpr long RingRatio = 117;
inline constexpr long GrooveAllowance = 118;

}  // namespace kalvo::statrec

// Tubesheet configuration (statwk::Configuration).
namespace kalvo::statcfg {
inline constexpr long Stationary = 0;
inline constexpr long UTube = 1;
inline constexpr long SplitRingFloating = 2;  // rear codes 50 to 59
inline constexpr long Floating = 3;           // other floating tubesheets
inline constexpr long OutsidePacked = 4;      // rear codes 40 to 49
inline constexpr long ExternallySealed = 8;   // rear codes 80 to 89
}  // namespace kalvo::statcfg
