#pragma once
// Words of the tube-to-tubesheet joint in the tube record (component-store key 38, words
// 121 to 165 after the tube's cylinder words), and the joint words of the tubesheet joint
// block (TshJointCom) that the tubesheet designs read.

namespace kalvo::tuberec {

inline constexpr long FirstJointWord = 121;
inline constexpr long Mode = 121;              // weld configuration 1 to 4
inline constexpr long TubeOD = 122;            // do
inline constexpr long TubeWall = 123;          // t
inline constexpr long TubeStress = 124;        // Sa, tube allowable stress
inline constexpr long TshStress = 125;         // St, tubesheet allowable stress
inline constexpr long GrooveDepth = 126;       // ag
inline constexpr long FilletLeg = 127;         // af
inline constexpr long WeldSize = 128;          // a
inline constexpr long WeldStress = 129;        // Sw = min(Sa, St)
inline constexpr long GrooveStrength = 130;    // Fg of the last sizing pass
inline constexpr long GrooveLoad = 131;        // min(Fg, Ft)
inline constexpr long TubeStrength = 132;      // Ft
inline constexpr long GrooveShare = 133;       // share of the load on the groove weld
inline constexpr long StressRatio = 134;       // fw = Sa / Sw
inline constexpr long FilletRequired = 135;    // mode 1: max(af,r, minimum size)
inline constexpr long GrooveRequired = 136;    // mode 2: max(ag,r, minimum size)
inline constexpr long TshTemperature = 137;    // tubesheet design temperature
inline constexpr long TubeTemperature = 138;   // tube temperature
inline constexpr long SizeSum = 139;           // af + ag
inline constexpr long ThroatShear = 140;       // 0.55 pi do a Sw
inline constexpr long Circumference = 141;     // pi do
inline constexpr long TotalSize = 142;         // a
inline constexpr long CombinedRequired = 143;  // modes 3 and 4: required total size
inline constexpr long WeldKind = 144;          // 1 full, 2 partial strength, 3 seal, 0 not given
inline constexpr long FilletStrength = 145;    // Ff
inline constexpr long FilletLoad = 146;        // min(Ff, Ft); word 146 + mode is the
                                               //   required size of the mode (147 to 150)
inline constexpr long FilletAlone = 147;       // af,r
inline constexpr long GrooveAlone = 148;       // ag,r
inline constexpr long EqualLegs = 149;         // ac,r
inline constexpr long FilletBesideGroove = 150;  // af,r'
inline constexpr long DesignStrength = 151;    // Fd
inline constexpr long DesignRatio = 152;       // fd = Fd / Ft
inline constexpr long GrooveFactor = 153;      // ff, not below 0; word 153 + kind is the
                                               //   first joint strength of the report
inline constexpr long JointTubeStrength = 154;  // Ft
inline constexpr long JointWeldStrength = 155;  // min(word 146 + word 131, Ft)
inline constexpr long FilletThroat = 156;      // 0.70710677 af
inline constexpr long GrooveThroat = 157;      // 0.70710677 ag; word 157 + kind is the second
                                               //   joint strength of the report
inline constexpr long JointTubeStrengthK = 158;  // k Ft
inline constexpr long JointWeldStrengthK = 159;  // min(k (word 146 + word 131), k Ft)
inline constexpr long ModeRequired = 160;      // required size of the mode (words 147 to 150)
inline constexpr long JointFactor = 161;       // k: 2, or 1 (joint type 5 with a thin throat)
inline constexpr long TotalThroat = 162;       // 0.70710677 a
inline constexpr long GoverningRequired = 163;  // governing required size
inline constexpr long TubeProperty6 = 164;     // property 6 of the tube material
inline constexpr long SealWeld = 165;          // 1 seal weld, 0 strength weld
inline constexpr long LastJointWord = 165;
inline constexpr long Records = 2;             // records the tube record is stored with

}  // namespace kalvo::tuberec

namespace kalvo::tshjoint {

inline constexpr long kWords = 908;
inline constexpr long FirstJointTypeEntry = 626;  // words 626 to 635: the entry of each joint
inline constexpr long JointTypeEntries = 10;      //   type code, 10, 9, 8, 2, 1, 7, 6, 5, 4, 3
inline constexpr long TubeStrength = 899;         // Ft (tube record word 154)
inline constexpr long WeldStrength = 900;         // min(Ff + Fg loads, Ft) (word 155)
inline constexpr long TubeStrengthK = 901;        // k Ft (word 158)
inline constexpr long WeldStrengthK = 902;        // the same with k (word 159)
// The tube joint loads (TJLOAD).
inline constexpr long TubeArea = 1;               // tube metal area At
inline constexpr long TubeAllowable = 2;          // Sa
inline constexpr long FeUsed = 3;                 // expanded-length factor fe used
inline constexpr long YieldRatio = 4;             // fy
inline constexpr long ThermalFactor = 6;          // fT
inline constexpr long TubeOD = 7;
inline constexpr long TubeWall = 8;
inline constexpr long TubeYield = 9;              // Syt
inline constexpr long TshYield = 10;              // Sys
inline constexpr long Temperature = 11;           // design temperature T
inline constexpr long TubeModulus = 12;           // Et, full units
inline constexpr long TshModulus = 13;            // Es, full units
inline constexpr long TubeExpansion = 14;         // alpha t, per degree
inline constexpr long TshExpansion = 15;          // alpha s, per degree
inline constexpr long InterfaceP1 = 16;           // the two interface pressures of the method
inline constexpr long InterfaceP2 = 17;
inline constexpr long YieldMin = 18;              // Symin
inline constexpr long InterfaceLimit = 19;        // 0.58 Symin
inline constexpr long InterfaceTotal = 20;        // P1 + P2
inline constexpr long InterfaceLimited = 21;      // 0, or the limit when the total exceeds it
inline constexpr long JointLoad = 22;             // calculated joint load
inline constexpr long JointType = 23;             // joint type code
inline constexpr long kEntries = 10;              // entries of the efficiency table
inline constexpr long kLoadCases = 13;
constexpr long FrUntested(long n) { return 23 + n; }      // words 24-33
constexpr long FrTested(long n) { return 33 + n; }        // words 34-43
constexpr long LoadUntested(long n) { return 43 + n; }    // words 44-53
constexpr long LoadTested(long n) { return 53 + n; }      // words 54-63
// Entry n (1-10), load case c (1-13), entry fastest.
constexpr long CaseLoadUntested(long n, long c) { return 63 + 10 * (c - 1) + n; }   // 64-193
constexpr long CaseLoadTested(long n, long c) { return 193 + 10 * (c - 1) + n; }    // 194-323
inline constexpr long Friction = 624;             // friction coefficient mu
inline constexpr long ExpandedLength = 625;       // length in the required-pressure formula
inline constexpr long PressureRatio = 636;        // (P1 + P2) / P1
constexpr long CaseFactor(long n, long c) { return 636 + 10 * (c - 1) + n; }        // 637-766
constexpr long CaseFullLoad(long n, long c) { return 766 + 10 * (c - 1) + n; }      // 767-896
inline constexpr long FullLoad = 897;             // At Sa
inline constexpr long ExpansionPressure = 903;    // Po, before relaxation
inline constexpr long MeanRadius = 904;           // rm
inline constexpr long TubeID = 905;
inline constexpr long Method = 906;               // words 906-907: an 8-byte integer, 0 to 4
inline constexpr long AmbientTemp = 908;          // Ta

}  // namespace kalvo::tshjoint
