#pragma once
// Words of the TEMA fixed-tubesheet design: the work record (CompWork) the fixed-tubesheet
// driver fills, the five 100-word blocks of the tubesheet record (CompRecOut, stored under
// keys 11 and 12) and the sizes of the operating-case block ExpJointCaseCom.
//
// Design conditions c: 1 uncorroded without expansion joint, 2 uncorroded with joint,
// 3 corroded without joint, 4 corroded with joint. Geometry k: 1 uncorroded, 2 corroded.
// Record r, word w of the record is buffer word 100 (r - 1) + w.

namespace kalvo::tsfix {

// ---- CompWork words ----
namespace work {
inline constexpr long ShellIDGiven = 1;         // shell inside diameter, used when above 0
inline constexpr long ShellOD = 2;
inline constexpr long ShellThickness = 3;
inline constexpr long ChannelThickness = 4;
inline constexpr long TubePressure = 5;         // Pt
inline constexpr long TubeTemperature = 6;      // Tt
inline constexpr long ShellPressure = 7;        // Ps
inline constexpr long ShellTemperature = 8;     // Ts
inline constexpr long ShellMaterial = 9;
inline constexpr long TemaClass = 10;           // class selector handed to TSMINT
inline constexpr long TubeCorrosion = 11;       // tube-side corrosion allowance
inline constexpr long ShellAllowableGiven = 12;
inline constexpr long ShellCorrosion = 13;      // shell-side corrosion allowance
inline constexpr long FrontHeadType = 14;
inline constexpr long ShellMetalTemp = 15;
inline constexpr long TubeMetalTemp = 16;
inline constexpr long ShellExpansionGiven = 17;
inline constexpr long TubeExpansionGiven = 18;
inline constexpr long TshMetalTemp = 19;        // 0: mean of the shell and tube metal temperatures
inline constexpr long TubeOD = 20;
inline constexpr long TubeWall = 21;
inline constexpr long TubeCount = 22;
inline constexpr long TubeSpan = 23;            // unsupported tube span
inline constexpr long TubeYieldGiven = 24;
inline constexpr long TubeAllowableGiven = 25;
inline constexpr long TubeModulusGiven = 26;
inline constexpr long TubeMaterial = 27;
inline constexpr long FrontTshMaterial = 28;
inline constexpr long ShellModulusGiven = 29;
inline constexpr long TshModulusGiven = 30;
inline constexpr long TshDesignTempGiven = 32;
inline constexpr long GasketDiameterGiven = 34;
inline constexpr long FrontGivenThickness = 35;
inline constexpr long FrontMomentA = 38;        // the two flange moments on the front extension
inline constexpr long FrontMomentB = 39;
inline constexpr long TubeLength = 40;
inline constexpr long DiffPressureOption = 45;  // 0 off, 2 on (1 is cleared)
inline constexpr long ShearDiameter = 46;       // DL of the tube-field perimeter
inline constexpr long TubePitch = 47;
inline constexpr long FirstAllowance = 48;      // the two thickness allowances
inline constexpr long SecondAllowance = 49;
inline constexpr long ShellConstruction = 50;   // 60: shell of segments (EFFMOD)
inline constexpr long GrooveSwitch = 51;        // 1: pass-partition grooves
inline constexpr long FrontTshType = 54;
inline constexpr long TubePattern = 55;         // 1 30, 2 60, 3 90, 4 45 degrees
inline constexpr long FrontTshOD = 56;
inline constexpr long RearTshMaterial = 84;
inline constexpr long RearGivenThickness = 85;
inline constexpr long RearTshOD = 86;
inline constexpr long RearTshType = 87;
inline constexpr long RearMomentB = 88;
inline constexpr long RearMomentA = 89;
inline constexpr long RearHeadType = 90;
inline constexpr long TubePasses = 91;
inline constexpr long JointType = 92;           // tube-to-tubesheet joint type
inline constexpr long FrontHeadMaterial = 105;
inline constexpr long RearHeadMaterial = 106;
inline constexpr long TubeDesignTempGiven = 114;
inline constexpr long DiffExpansionGiven = 120;  // replaces the computed differential expansion
inline constexpr long TshAllowableGiven = 122;
// Stresses and the expansion joint.
inline constexpr long ShellCompAllowGiven = 33;  // shell longitudinal compressive allowable
inline constexpr long MessageValue = 36;         // no longer shown: 134 and 135 carry their stresses
inline constexpr long JointSpringGiven = 41;     // joint spring rate given, uncorroded
inline constexpr long JointSpringCorrGiven = 42;  //   corroded (defaults to word 41)
inline constexpr long JGiven = 43;               // J given for condition 2
inline constexpr long JCorrGiven = 44;           // J given for condition 4 (defaults to 43)
inline constexpr long JointODGiven = 59;         // joint outside diameter given
inline constexpr long JointThkGiven = 60;        // joint thickness given
inline constexpr long JointOuterThkGiven = 61;   // outer-cylinder thickness given
inline constexpr long JointDimFirst = 62;        // joint dimensions, words 62 to 69 (62, 63:
inline constexpr long JointDimCount = 8;         //   the two bellows radii EJRA, EJRB)
inline constexpr long JointLength = 66;          // takes the length L of the joint condition
inline constexpr long JointCorrosion = 71;       // joint corrosion allowance
inline constexpr long JointTypeIndex = 79;       // 3, 4, 6, 7 bellows; others flanged-and-flued
inline constexpr long JointTypeCode = 83;        // type code of slot 117 (91 to 99: chosen)
inline constexpr long JointElementsGiven = 93;   // element count given
inline constexpr long ShellThkForComp = 108;     // shell thickness for the compressive
inline constexpr long ShellThkForCompCorr = 113;  //   allowable, uncorroded and corroded
inline constexpr long EndFixity = 121;           // tube end-fixity factor k
}  // namespace work

// ---- Tubesheet record words (buffer words 1 to 500) ----
namespace rec {
constexpr long R(long record, long word) { return 100 * (record - 1) + word; }
// Record 1.
constexpr long ShellID(long k) { return k; }
constexpr long ChannelID(long k) { return 2 + k; }
constexpr long ShellThk(long k) { return 4 + k; }
constexpr long ChannelThk(long k) { return 6 + k; }
constexpr long Thickness(long c) { return 8 + c; }   // T after the iteration
constexpr long K(long k) { return 12 + k; }
constexpr long J(long c) { return 14 + c; }
constexpr long Fq(long c) { return 18 + c; }
constexpr long ShellF(long k) { return 22 + k; }
constexpr long ChannelF(long k) { return 24 + k; }
constexpr long Pd(long c) { return 26 + c; }
constexpr long PBa(long k) { return 30 + k; }
constexpr long PBb(long k) { return 32 + k; }
constexpr long ShellFs(long k) { return 34 + k; }    // fs
constexpr long PsEff(long c) { return 36 + c; }      // Ps'
constexpr long ShellBendList(long c, long j) { return 34 + 6 * c + j; }  // j = 1 to 6
constexpr long ShellBendP(long c) { return 64 + c; }
constexpr long TubeFt(long k) { return 68 + k; }     // ft
constexpr long PtEff(long c) { return 70 + c; }      // Pt'
constexpr long TubeBendList(long c, long j) { return 70 + 4 * c + j; }  // j = 1 to 4
constexpr long TubeBendP(long c) { return 90 + c; }
constexpr long DiffBendList(long c, long j) { return 87 + 7 * c + j; }  // j = 1 to 7
// Record 2.
constexpr long DiffBendP(long c) { return R(2, 22 + c); }
// Record 3.
constexpr long ShellBendThk(long c) { return R(3, 34 + c); }
constexpr long TubeBendThk(long c) { return R(3, 38 + c); }
constexpr long ShellShearList(long c, long j) { return R(3, 36 + 6 * c + j); }  // j = 1 to 6
constexpr long TubeShearPair(long c, long j) { return R(3, 64 + 2 * c + j); }   // j = 1, 2
constexpr long ShellShearP(long c) { return R(3, 74 + c); }
constexpr long TubeShearP(long c) { return R(3, 78 + c); }
constexpr long DiffShearList(long c, long j) { return R(3, 75 + 7 * c + j); }  // j = 1 to 7
// Record 4.
constexpr long DiffShearP(long c) { return R(4, 10 + c); }
constexpr long ShellShearThk(long c) { return R(4, 14 + c); }
constexpr long TubeShearThk(long c) { return R(4, 18 + c); }
inline constexpr long ExtMoment = R(4, 47);          // the two further results of TSEXTK
inline constexpr long ExtStress = R(4, 48);
inline constexpr long GasketDiameter = R(4, 49);
inline constexpr long ExtThk = R(4, 50);
constexpr long Required(long c) { return R(4, 50 + c); }
constexpr long ShellG(long k) { return R(4, 54 + k); }
constexpr long TubeG(long k) { return R(4, 56 + k); }
inline constexpr long ExtAllowance = R(4, 59);
inline constexpr long DeltaTt = R(4, 60);
inline constexpr long DeltaTs = R(4, 61);
inline constexpr long ShearDiameter = R(4, 62);
inline constexpr long MomentA = R(4, 63);
inline constexpr long MomentB = R(4, 64);
inline constexpr long ShellCorrosion = R(4, 72);
inline constexpr long TubeCorrosion = R(4, 73);
inline constexpr long TshDesignTemp = R(4, 74);
inline constexpr long DiffOption = R(4, 75);
constexpr long Length(long c) { return R(4, 75 + c); }
inline constexpr long Eta = R(4, 80);                // "TEMALigEffEta"
constexpr long TubeFs(long c) { return R(4, 80 + c); }  // tube buckling safety factor
inline constexpr long FrontTshOD = R(4, 85);
inline constexpr long RearTshOD = R(4, 86);
inline constexpr long TubeYield = R(4, 87);
inline constexpr long TubeAllowable = R(4, 89);
inline constexpr long ShellModulus = R(4, 90);
inline constexpr long TubeModulus = R(4, 91);
inline constexpr long TshModulus = R(4, 92);
inline constexpr long ShellExpansion = R(4, 93);
inline constexpr long TubeExpansion = R(4, 94);
inline constexpr long ShellAllowable = R(4, 96);
inline constexpr long TshAllowable = R(4, 97);
inline constexpr long DeltaL = R(4, 98);
inline constexpr long CurrentRequired = R(4, 99);
inline constexpr long FirstAllowance = R(4, 100);
// Record 5.
inline constexpr long SecondAllowance = R(5, 1);
inline constexpr long ShellOD = R(5, 2);
inline constexpr long ChannelOD = R(5, 3);
inline constexpr long TubeSpan = R(5, 5);
inline constexpr long ShellPressure = R(5, 7);
inline constexpr long ShellTemperature = R(5, 8);
inline constexpr long TubePressure = R(5, 9);
inline constexpr long TubeTemperature = R(5, 10);
inline constexpr long ShellMaterial = R(5, 11);
inline constexpr long HeadMaterial = R(5, 12);
inline constexpr long TshMaterial = R(5, 13);
inline constexpr long TubeMaterial = R(5, 14);
inline constexpr long ShellMetalTemp = R(5, 15);
inline constexpr long TshMetalTemp = R(5, 16);
inline constexpr long TubeDesignTemp = R(5, 17);
inline constexpr long TubeOD = R(5, 18);
inline constexpr long TubeWall = R(5, 19);
inline constexpr long TubeCount = R(5, 20);
inline constexpr long GivenThickness = R(5, 25);
inline constexpr long HeadType = R(5, 26);
inline constexpr long TemaBending = R(5, 27);
inline constexpr long TemaShear = R(5, 28);
inline constexpr long ExtThickness = R(5, 29);
constexpr long DesignThickness(long side) { return R(5, 29 + side); }  // 1 front, 2 rear
inline constexpr long PairKind = R(5, 32);           // 1 identical tubesheets, 2 different
constexpr long EffectiveThickness(long side) { return R(5, 32 + side); }
constexpr long PsFactor(long c) { return R(5, 34 + c); }  // Ps'/Ps
constexpr long PtFactor(long c) { return R(5, 38 + c); }  // Pt'/Pt
inline constexpr long TemaMinimum = R(5, 43);
constexpr long DiffTubeShearPair(long c, long j) { return R(5, 42 + 2 * c + j); }  // j = 1, 2
inline constexpr long TshOD = R(5, 53);
constexpr long TubePressureJ0(long c) { return R(5, 57 + c); }
inline constexpr long TshYield = R(5, 63);
// Stresses, joint loads and the expansion joint.
constexpr long ShellLoadList(long c, long j) { return R(2, 19 + 7 * c + j); }  // j = 1 to 7
constexpr long ShellCompStress(long c) { return R(2, 58 + c); }
constexpr long ShellGovStress(long c) { return R(2, 62 + c); }
constexpr long Qt(long c) { return R(2, 66 + c); }
constexpr long Qs(long c) { return R(2, 70 + c); }
constexpr long TubeLoadList(long c, long j) { return R(2, 67 + 7 * c + j); }  // on into record 3
constexpr long TubeCompStress(long c) { return R(3, 6 + c); }
constexpr long TubeTensStress(long c) { return R(3, 10 + c); }
constexpr long JointLoadList(long c, long j) { return R(3, 11 + 3 * c + j); }  // j = 1 to 3
constexpr long JointPressure(long c) { return R(3, 26 + c); }
constexpr long JointLoad(long c) { return R(3, 30 + c); }  // Wj
constexpr long FrTestedLate(long n) { return R(4, 16 + n); }  // fr with test of entries 7-10
constexpr long JointSpring(long k) { return R(4, 64 + k); }
constexpr long JointID(long k) { return R(4, 66 + k); }
inline constexpr long Cc = R(4, 69);
inline constexpr long Gyration = R(4, 70);           // tube radius of gyration r
inline constexpr long Slenderness = R(4, 71);        // kl/r
inline constexpr long TubeCompAllowable = R(4, 88);
inline constexpr long ShellCompAllowable = R(4, 95);
inline constexpr long ShellCompAllowableCorr = R(5, 6);
inline constexpr long JointValue44 = R(5, 44);      // value returned by EXJDES_New
constexpr long JointStiffness(long c) { return R(5, 53 + c); }  // (Do - ts) ts Es 10^6 / (10 L)
inline constexpr long JointFe = R(5, 62);           // fe returned by the tube joint loads
inline constexpr long YieldRatio = R(5, 64);        // Fr
inline constexpr long JointArea = R(5, 65);         // At
constexpr long FrUntested(long n) { return R(5, 65 + n); }     // n = 1 to 10
constexpr long LoadUntested(long n) { return R(5, 75 + n); }   // n = 1 to 10
inline constexpr long GoverningJointLoad = R(5, 86);
inline constexpr long JointValue87 = R(5, 87);      // value of V_BELLEJ or EXJDES_New
constexpr long LoadTested(long n) { return R(5, 87 + n); }     // n = 1 to 10
constexpr long FrTestedEarly(long n) { return R(5, 97 + n); }  // fr with test, entries 1-3
inline constexpr long kRecords = 5;
// The fixed-tubesheet report pages.
inline constexpr long TubeLengthBetween = R(5, 22);  // tube length between the tubesheets
}  // namespace rec

// ---- ExpJointCaseCom sizes ----
inline constexpr long kCases = 10;        // operating cases
inline constexpr long kHeaderCases = 13;  // 3 standard cases, then the 10 user cases
inline constexpr long kHeaderColumns = 4;  // tube temperature, shell temperature, tube-side
                                           //   pressure, shell-side pressure
inline constexpr long kConditions = 4;
inline constexpr long kGeometries = 2;

}  // namespace kalvo::tsfix
