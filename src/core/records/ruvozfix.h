#pragma once
// Words of the RUVOZ-rule fixed-tubesheet design: the work record (CompWork) the
// fixed-tubesheet driver fills, and the two 600-word result records the design leaves:
// CompRecOut (stored under key 122 for the front tubesheet, 124 for the rear; the A-words
// below) and CompRecIn (keys 123 and 125; the B-words). A word holding one value of each load
// case c (1 to 7) is a base plus 2c; a word of each pass p (1 without, 2 with the expansion
// joint's flexibility) is a base plus p.

namespace kalvo::ruvozfix {

inline constexpr long kRecordSize = 600;  // words of each result record
inline constexpr long kCases = 7;         // load cases
inline constexpr long kCaseTables = 24;   // per-case tables of CompRecIn

// ---- CompWork words (a word given as 0 is looked up where noted) ----
namespace work {
inline constexpr long Configuration = 1;    // attachment configuration 1, 2 or 3
inline constexpr long MaterialClass = 2;    // 1 or 2; 0: from the material record
inline constexpr long TubeWall = 3;         // e_t
inline constexpr long TubeOD = 4;           // d_t
inline constexpr long TubeCount = 5;        // N_t
inline constexpr long TubePitch = 6;        // p
inline constexpr long TubePattern = 7;      // above 2: square-pattern charts
inline constexpr long TubeLength = 8;       // L_t between the outer tubesheet faces
inline constexpr long TubeSpan = 9;         // unsupported tube length l (buckling)
inline constexpr long ShellCorrosion = 10;  // c_s
inline constexpr long TubeCorrosion = 11;   // c_t
inline constexpr long TshShellSideAllowance = 12;  // tubesheet corrosion, shell side
inline constexpr long TshTubeSideAllowance = 13;   // tubesheet corrosion, tube side
inline constexpr long ShellTolerance = 14;
inline constexpr long ChannelTolerance = 15;
inline constexpr long GrooveDepth = 16;     // pass-partition groove h_g
inline constexpr long JointStiffness = 17;  // K_J of the expansion joint; 0: designed
inline constexpr long ChannelID = 19;       // also word 20
inline constexpr long GasketDiameter = 21;  // G of the channel-side bolted joint
inline constexpr long ShellID = 22;         // also word 23
inline constexpr long ShellThickness = 24;  // also word 25
inline constexpr long ChannelThickness = 26;  // also word 27
inline constexpr long JointOD = 28;         // expansion joint outside diameter; 0: shell OD
inline constexpr long StartPass1 = 29;      // start thickness without expansion joint
inline constexpr long StartPass2 = 30;      // start thickness with expansion joint
inline constexpr long ShellPressure = 31;   // p_s
inline constexpr long TubePressure = 32;    // p_t
inline constexpr long SecondShellPressure = 33;  // second pressure pair, copied to the record
inline constexpr long SecondTubePressure = 34;
inline constexpr long ShellMetalTemp = 35;  // T_s
inline constexpr long TubeMetalTemp = 36;   // T_t
inline constexpr long TshDesignTemp = 37;
inline constexpr long ShellDesignTemp = 38;
inline constexpr long ChannelDesignTemp = 39;
inline constexpr long TubeDesignTemp = 40;
inline constexpr long ReferenceTemp = 41;   // T_ref of the thermal expansion
inline constexpr long ShellExpansion = 42;  // alpha_s, 10^-6 per degree
inline constexpr long TubeExpansion = 43;   // alpha_t
inline constexpr long TshMaterial = 44;
inline constexpr long ShellMaterial = 45;
inline constexpr long ChannelMaterial = 46;
inline constexpr long TubeMaterial = 47;
inline constexpr long TshAllowable = 48;     // S at the design temperature
inline constexpr long TshAllowableRef = 49;  // at T_ref
inline constexpr long ChannelAllowable = 50;  // S_c
inline constexpr long ShellAllowable = 51;    // S_s
inline constexpr long TubeAllowable = 52;     // S_t
inline constexpr long TubeYield = 53;         // R_e
inline constexpr long TubeModulus = 54;       // E_t
inline constexpr long TshModulus = 55;        // E
inline constexpr long ShellModulus = 56;      // E_s
inline constexpr long ChannelModulus = 57;    // E_c
inline constexpr long TshPoisson = 58;        // nu
inline constexpr long ShellPoisson = 59;      // nu_s
inline constexpr long ChannelPoisson = 60;    // nu_c
inline constexpr long TubePoisson = 61;       // nu_t
inline constexpr long ExtensionOuterRadius = 62;  // bolted joint data of the flanged extension
inline constexpr long ExtensionLoadRadius = 63;
inline constexpr long ShellOD = 64;
inline constexpr long ExtensionLineLoad = 65;
inline constexpr long ExtensionData66 = 66;   // passed on, not used by the plate formula
inline constexpr long ExtensionData67 = 67;
inline constexpr long ExtensionData68 = 68;
inline constexpr long ThirdShellPressure = 69;  // third pressure pair, copied to the record
inline constexpr long ThirdTubePressure = 70;
inline constexpr long GivenThickness = 71;    // 0: to be designed
inline constexpr long JointPresent = 72;      // 1: expansion joint present
inline constexpr long ExtensionEdgeForce = 73;
inline constexpr long JointInputFirst = 74;   // 74 to 80: expansion-joint inputs
inline constexpr long JointInput78 = 78;
inline constexpr long ExpansionRatio = 109;   // tube expansion ratio rho
inline constexpr long LowerTotalBound = 111;  // lower bound of the rounded total thickness
}  // namespace work

// ---- CompRecOut (A-words) ----
namespace a {
inline constexpr long LayoutCode = 1;  // 16 in configuration 1, else 14
inline constexpr long ShellPressure = 2;
inline constexpr long TubePressure = 4;
inline constexpr long SecondShellPressure = 6;
inline constexpr long SecondTubePressure = 8;
inline constexpr long ShellDesignTemp = 10;
inline constexpr long ChannelDesignTemp = 12;
inline constexpr long TshDesignTemp = 14;
inline constexpr long ShellMetalTemp = 16;
inline constexpr long TubeMetalTemp = 18;
inline constexpr long ShellCorrosion = 20;
inline constexpr long TubeCorrosion = 22;
inline constexpr long TshShellSideAllowance = 24;
inline constexpr long TshTubeSideAllowance = 26;
inline constexpr long ShellTolerance = 28;
inline constexpr long ChannelTolerance = 30;
inline constexpr long GrooveDepth = 32;  // h_g after the groove rules
inline constexpr long ShellExpansion = 34;
inline constexpr long TubeExpansion = 36;
inline constexpr long TshAllowableRef = 38;
inline constexpr long TshAllowable = 40;
inline constexpr long TubeAllowable = 42;
inline constexpr long TubeYield = 44;
inline constexpr long ShellAllowable = 46;
inline constexpr long ChannelAllowable = 48;
inline constexpr long TshMaterial = 50;
inline constexpr long ShellMaterial = 51;
inline constexpr long ChannelMaterial = 52;
inline constexpr long TubeMaterial = 53;
inline constexpr long TshModulus = 54;
inline constexpr long ShellModulus = 56;
inline constexpr long ChannelModulus = 58;
inline constexpr long TubeModulus = 60;
inline constexpr long TshPoisson = 62;
inline constexpr long ShellPoisson = 64;
inline constexpr long ChannelPoisson = 66;
inline constexpr long TubePoisson = 68;
inline constexpr long ChartModulus = 70;   // E*_ch
inline constexpr long ChartPoisson = 72;   // nu*_ch
inline constexpr long ShellDiameter = 74;  // D_s', also word 78
inline constexpr long ShellDiameter2 = 78;
inline constexpr long ChannelDiameter = 76;  // D_c', also word 80
inline constexpr long ChannelDiameter2 = 80;
inline constexpr long ShellWall = 82;     // e_s', also word 86
inline constexpr long ShellWall2 = 86;
inline constexpr long ChannelWall = 84;   // e_c', also word 88
inline constexpr long ChannelWall2 = 88;
inline constexpr long TubeOD = 90;
inline constexpr long TubeWall = 92;
inline constexpr long TubeCount = 94;
inline constexpr long TubePitch = 96;
inline constexpr long TubeLengthInner = 100;  // L
inline constexpr long GasketDiameter = 102;
inline constexpr long JointOD = 104;          // D_JO
inline constexpr long TubeSpan = 106;
inline constexpr long JointStiffness = 108;   // K_J
inline constexpr long PlateRadius = 110;      // a
inline constexpr long ChartLigament = 112;    // mu_ch
inline constexpr long ChartRigidity = 114;    // D*_ch
inline constexpr long AreaRatioA = 116;       // x_a
inline constexpr long AreaRatioT = 118;       // x_t
inline constexpr long FoundationA = 120;      // K_wa
inline constexpr long Beta = 122;
inline constexpr long Xa = 124;
inline constexpr long Kts = 126;
inline constexpr long KtsJ = 128;
inline constexpr long ShellEdgeStiffness = 130;    // k_s'
inline constexpr long ChannelEdgeStiffness = 132;  // k_c'
inline constexpr long RotationRatio = 134;         // k
inline constexpr long Gamma = 136;
inline constexpr long C1 = 138;
inline constexpr long C2 = 140;
inline constexpr long C5 = 142;
inline constexpr long C3 = 144;
inline constexpr long C4 = 146;
inline constexpr long C21 = 148;
inline constexpr long Cm = 150;
inline constexpr long JointHeight = 152;      // w_J
inline constexpr long JointMeanDiameter = 154;  // (D_JO + shell OD)/2
inline constexpr long ThermalLimit = 156;     // sigma_a,T
inline constexpr long PressureLimit = 158;    // sigma_a,P
inline constexpr long ShearLimit = 160;       // tau_a
inline constexpr long ExtensionRequired = 294;  // t_x
inline constexpr long TubeAllowable364 = 364;   // S_t
inline constexpr long TubeLimit = 430;          // 1.5 S_t
inline constexpr long ConfigurationCopy = 448;
inline constexpr long PassIndex = 449;
inline constexpr long ThirdShellPressure = 450;
inline constexpr long ThirdTubePressure = 451;
inline constexpr long TubeLength = 452;        // L_t
inline constexpr long ChartRatio = 453;        // h'/p
inline constexpr long ShearFactor = 455;       // 0.8
inline constexpr long PressureFactor = 456;    // 2, or 1.5 in configuration 2
inline constexpr long ThermalFactor = 457;     // 3, or 2.25 in configuration 2
inline constexpr long ExtensionOuterRadius = 481;
inline constexpr long ExtensionChannelDiameter = 482;  // D_c in configuration 2, else 0
inline constexpr long ExtensionLoadRadius = 483;
inline constexpr long ExtensionGasketDiameter = 484;
inline constexpr long ExtensionLineLoad = 485;  // CompWork 65 to 68 in 485 to 488
inline constexpr long TubeWallCounts = 493;     // 0.9 when the tube wall counts in mu_ch
inline constexpr long JointInnerDiameter = 494;  // D_J'
// Per load case c: base + 2c.
inline constexpr long CaseShellPressure = 160;
inline constexpr long CaseTubePressure = 176;
inline constexpr long CaseGamma = 192;
// Load cases and stress checks: per load case c, base + 2c, and the words of one evaluation.
inline constexpr long CaseEdgeLoad = 208;           // Q
inline constexpr long CaseEdgeLoadNoThermal = 224;  // Q_0
inline constexpr long CaseShearRequired = 240;      // t_tau
inline constexpr long CaseBendingThermal = 256;     // t_sigma in cases 4 to 7, else 0
inline constexpr long CaseBendingPressure = 272;    // t_sigma in cases 1 to 3, else 0
inline constexpr long CaseTubeB3 = 314;             // sigma_B3
inline constexpr long CaseTubeB4 = 330;             // sigma_B4
inline constexpr long CaseTubeEqB0 = 346;           // sigma_eq,B0
inline constexpr long CaseBuckling = 364;           // sigma_bk of the edge-load analysis
inline constexpr long CaseTubeB1 = 380;             // sigma_B1
inline constexpr long CaseTubeB2 = 396;             // sigma_B2
inline constexpr long CaseTubeEqB = 412;            // sigma_eq,B
inline constexpr long TubeFlagT1 = 432;             // tube flags T1 to T4 in 432, 434, 436, 438
inline constexpr long CasePressureStress = 456;     // sigma_p
inline constexpr long EulerStress = 474;            // sigma_E of the last evaluation
// End of the load-case words.
// Passes, thickness iteration and results.
inline constexpr long CaseReserved = 294;        // reserved per-case words, base + 2c (0)
inline constexpr long ThicknessWord = 312;       // h; the given thickness at the governing case
inline constexpr long GivenThicknessCopy = 313;  // CompWork 71 when given (governing case)
inline constexpr long RequiredNet = 314;         // required thickness less c_ts,s and h_g'
inline constexpr long NetThickness = 315;        // h - c_ts,s - h_g' (governing case)
// Pass flags, base + p (p 1 without, 2 with the expansion joint's flexibility).
inline constexpr long PassFlagTubes = 439;
inline constexpr long PassFlagShell = 441;
inline constexpr long PassFlagShellJunction = 443;
inline constexpr long PassFlagChannelJunction = 445;
inline constexpr long PassGivenTooThin = 474;    // base + p: the given thickness fails a check
inline constexpr long ThicknessLessGroove = 489;  // h - h_g'
inline constexpr long NetThickness490 = 490;      // h - c_ts,s - h_g'
inline constexpr long GrooveReduction = 491;      // h_g'
inline constexpr long AllowanceAndGroove = 492;   // c_ts,s + h_g'
}  // namespace a

// ---- CompRecIn (B-words) ----
namespace b {
inline constexpr long ShellAllowable33 = 33;  // S_s
inline constexpr long ShellLimit69 = 69;      // 1.5 S_s
inline constexpr long ShellLimit119 = 119;    // 3 S_s
inline constexpr long ChannelLimit169 = 169;  // 3 S_c in configuration 1
inline constexpr long TubeAllowable233 = 233;
inline constexpr long TubeLimit236 = 236;     // 1.5 S_t
inline constexpr long ShellAllowable237 = 237;
inline constexpr long ShellLimit240 = 240;    // 1.5 S_s
inline constexpr long ShellLimit241 = 241;    // 3 S_s
inline constexpr long ChannelLimit242 = 242;  // 3 S_c
inline constexpr long ShellCorrodedID = 243;  // D_s
inline constexpr long ChannelCorrodedID = 244;  // D_c
inline constexpr long GasketDiameter = 245;
inline constexpr long JointStiffness = 246;   // K_J
inline constexpr long ShellStiffness = 247;   // K_s
inline constexpr long StiffnessRatio = 248;   // K_s,t
inline constexpr long TubeStiffness = 249;    // K_t
inline constexpr long Foundation = 250;       // K_w
inline constexpr long EquivalentDiameter = 251;  // D_e
inline constexpr long JointFactor = 252;      // J
inline constexpr long ChannelRotation = 253;  // k_c
inline constexpr long ShellRotation = 254;    // k_s
inline constexpr long ShellModulus = 255;
inline constexpr long ChannelModulus = 256;
inline constexpr long ShellWall = 257;        // e_s'
inline constexpr long ChannelWall = 258;      // e_c'
inline constexpr long ShellPoisson = 259;
inline constexpr long ChannelPoisson = 260;
inline constexpr long TubeCount = 261;
inline constexpr long TubeLengthInner = 262;  // L
inline constexpr long TubeModulus = 263;
inline constexpr long TubeWall = 264;
inline constexpr long TubeOD = 265;
inline constexpr long Thickness = 266;        // h
inline constexpr long TubeLength = 267;       // L_t
inline constexpr long AreaRatioS = 268;       // x_s
inline constexpr long AreaRatioT = 269;       // x_t
inline constexpr long Xa = 270;
inline constexpr long PlateRigidity = 271;    // D*
inline constexpr long ModulusRatio = 272;     // E*/E
inline constexpr long TubePattern = 273;
inline constexpr long EffectiveLigament = 274;  // mu*
inline constexpr long ThicknessRatio = 275;   // h/p from the effective constants
inline constexpr long TubePitch = 276;
inline constexpr long RotationRatio = 277;    // k
inline constexpr long LaneWidth = 278;        // U_L
inline constexpr long OuterTubeLimit = 279;   // D_o
inline constexpr long EffectivePitch = 280;   // p*
inline constexpr long EffectiveModulus = 282;  // E*
inline constexpr long EffectivePoisson = 283;  // nu*
inline constexpr long TshModulus = 284;       // E
inline constexpr long GoverningCase = 286;
inline constexpr long GoverningMarker = 287;
inline constexpr long GoverningThickness = 289;
inline constexpr long ShearLimit = 290;       // tau_a
inline constexpr long Zp = 301;
inline constexpr long Ys = 302;
inline constexpr long Yt = 303;
inline constexpr long ExpansionRatio = 305;   // rho
inline constexpr long Ligament = 306;         // mu
inline constexpr long HoleDiameter = 307;     // d*
inline constexpr long GammaNoBand = 308;
inline constexpr long GrooveBelowAllowance = 309;  // h_r
inline constexpr long JointID = 310;          // expansion joint inside diameter
inline constexpr long JointHeight = 311;      // w_J
inline constexpr long Z1 = 312;
inline constexpr long Z2 = 313;
inline constexpr long Z3 = 314;
inline constexpr long BandModulus = 315;
inline constexpr long BandWall = 316;         // e_b
inline constexpr long BandAllowable = 317;
inline constexpr long BandExpansion = 318;
inline constexpr long BandLength = 319;       // l_b
inline constexpr long BandShellStiffness = 320;  // K_s,b
inline constexpr long BandGamma = 321;
inline constexpr long ShellAllowable322 = 322;
inline constexpr long CaseTableFirst = 323;   // table m, case c: 323 + 7 m + (c - 1)
inline constexpr long MeanAllowable = 491;    // min(S, S_t)
inline constexpr long TubeSpan = 493;
inline constexpr long ExtensionEdgeForce = 494;
inline constexpr long ExtensionPressure = 495;
inline constexpr long ExtensionT1 = 496;      // partial results of the plate formula
inline constexpr long ExtensionM1 = 497;
inline constexpr long ExtensionT2 = 498;
inline constexpr long ExtensionM2 = 499;
inline constexpr long ExtensionRequired = 500;  // t_x
inline constexpr long BandMaterial = 532;
inline constexpr long RoundedTotal = 535;     // T
inline constexpr long TubeSideReduction = 536;  // h_g'
inline constexpr long TshYieldRef = 537;
inline constexpr long RefLookup3 = 538;       // result words 3, 4, 2 of the look-up at T_ref
inline constexpr long TshYield = 539;
inline constexpr long DesignLookup3 = 540;    // result words 3, 4, 2 at the design temperature
inline constexpr long RefLookup4 = 541;
inline constexpr long RefLookup2 = 542;
inline constexpr long DesignLookup4 = 543;
inline constexpr long DesignLookup2 = 544;
inline constexpr long TubeLookup2 = 545;      // result words 2, 3, 4 of the tube look-up
inline constexpr long TubeLookup3 = 546;
inline constexpr long TubeLookup4 = 547;
inline constexpr long TubeYield = 548;
inline constexpr long ShellBelow = 549;       // 0.9 D_s
inline constexpr long ShellAbove = 550;       // 1.1 D_s
inline constexpr long EquivalentShare = 551;  // 0.85 D_e
inline constexpr long EntryReduction = 552;   // max(h_g, c_ts,t) at entry
inline constexpr long ShellSideAllowance = 553;
inline constexpr long TubeSideAllowance = 554;
// Load cases and stress checks: per load case c, base + 2c, and the words of one evaluation.
inline constexpr long CaseShellB2 = -1;        // sigma_sB2 (word 2c - 1)
inline constexpr long CaseShellEqB2 = 15;      // sigma_eq,sB2
inline constexpr long ShellCompressiveB = 35;  // sigma_c,B
inline constexpr long CaseShellB1 = 35;        // sigma_sB1
inline constexpr long CaseShellEqB1 = 51;      // sigma_eq,sB1
inline constexpr long CaseJunctionMembrane = 69;   // m_s
inline constexpr long CaseJunctionBending = 85;    // sigma_bs
inline constexpr long CaseJunctionEq = 101;        // sigma_eq,J
inline constexpr long CaseChannelMembrane = 119;   // m_c (configuration 1)
inline constexpr long CaseChannelBending = 135;    // sigma_bc
inline constexpr long CaseChannelEq = 151;         // sigma_eq,Jc
inline constexpr long ShellFlagS1 = 171;       // shell flags S1, S2, S3 in 171, 173, 175
inline constexpr long JunctionFlagJ1 = 177;
inline constexpr long ChannelFlagJ2 = 179;     // configuration 1
inline constexpr long CaseGammaNow = 285;      // gamma_c of the evaluation
inline constexpr long JointAllowable = 291;    // sigma_j
inline constexpr long ShellCompressiveReported = 292;  // sigma_s,c, 0 when sigma_s,m > 0
inline constexpr long TubeAllowable293 = 293;  // S_t
inline constexpr long TubeLimit294 = 294;      // 1.5 S_t
inline constexpr long ShellAllowable295 = 295;  // S_s
inline constexpr long ShellLimit296 = 296;     // 1.5 S_s
inline constexpr long ShellBendingLimit = 297;  // limit of sigma_eq,s1
inline constexpr long ChannelLimit298 = 298;   // 3 S_c
inline constexpr long ShellCompressivePressure = 299;  // sigma_s,c of the pressure cases
inline constexpr long ShellCompressiveThermal = 300;   // sigma_s,c of the thermal cases
inline constexpr long JointLength = 304;       // l_j
inline constexpr long StiffZ1 = 529;           // Z_1' of a very stiff edge
inline constexpr long StiffZ2 = 530;           // Z_2'
inline constexpr long StiffFactor = 531;       // Z_s
// End of the load-case words.
// Passes, thickness iteration and results.
// Pass summary, base + p: the extreme of each per-case table over the cases of the pass.
inline constexpr long PassShearRequired = 180;    // largest t_tau
inline constexpr long PassBendingPressure = 184;  // largest t_sigma of the pressure cases
inline constexpr long PassBendingThermal = 188;   // largest t_sigma of the thermal cases
inline constexpr long PassReserved = 192;         // 0
inline constexpr long PassTubeEqB0 = 196;         // largest sigma_eq,B0
inline constexpr long PassTubeB1 = 200;           // smallest sigma_B1, 0 when positive
inline constexpr long PassTubeB2 = 204;           // smallest sigma_B2, 0 when positive
inline constexpr long PassTubeEqB = 208;          // largest sigma_eq,B
inline constexpr long PassShellEqB2 = 212;        // largest sigma_eq,sB2
inline constexpr long PassShellB1 = 216;          // smallest sigma_sB1, 0 when positive
inline constexpr long PassShellEqB1 = 220;        // largest sigma_eq,sB1
inline constexpr long PassJunctionEq = 224;       // largest sigma_eq,J
inline constexpr long PassChannelEq = 228;        // largest sigma_eq,Jc
inline constexpr long BucklingKept234 = 234;      // max(0, sigma_bk) of the last evaluation
inline constexpr long BucklingKept235 = 235;
inline constexpr long ShellCompressiveB238 = 238;  // sigma_c,B
inline constexpr long GoverningPressure = 288;     // P_e at the governing case
inline constexpr long RequiredBending = 533;       // largest t_sigma over the cases
inline constexpr long RequiredShear = 534;         // largest t_tau over the cases
}  // namespace b

// Component-store keys of the two result records: CompRecOut and CompRecIn of the front
// tubesheet, then of the rear.
namespace key {
inline constexpr long FrontOut = 122;
inline constexpr long FrontIn = 123;
inline constexpr long RearOut = 124;
inline constexpr long RearIn = 125;
}  // namespace key

// The 24 per-case tables (CompRecIn 323 + 7 m + (c - 1)) and the four tube tables
// (CompRecIn 500 + 7 n + c), by their index m or n.
namespace table {
enum Case : long {
    TubePressure = 0, ShellPressure, GammaCase, EquivalentPressure, PlateBending, PlateShear,
    ShearRequired, BendingRequired, TubeOuter, TubeInner, TubeEquivalent, ShellMembrane,
    ShellEquivalent, ShellBending, ShellEquivalent1, ChannelBending, ChannelEquivalent,
    BendingLimit, ChannelMembrane, TubeBuckling, TubeHoop, TubeRadial, ShellHoop, ShellRadial
};
enum Tube : long { JointAllowable = 0, BucklingFactor, PressureStress, Euler };
inline constexpr long TubeTableFirst = 500;  // table n, case c: 500 + 7 n + c
}  // namespace table

// Word of per-case table m (0 to 23) for load case c (1 to 7) in CompRecIn.
constexpr long caseTable(long m, long c) { return b::CaseTableFirst + 7 * m + (c - 1); }
// Word of a per-case value of base `base` for load case c: base + 2c.
constexpr long perCase(long base, long c) { return base + 2 * c; }

// Per-case words of a table the pass summary reads: cases 1 to 7 and an eighth that holds 0.
inline constexpr long kSummaryCaseWords = 8;

}  // namespace kalvo::ruvozfix
