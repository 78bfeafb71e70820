#pragma once
// Words the fixed-tubesheet design drivers use: the work-record words of the TEMA fixed
// layout that the TEMA calculation does not name itself, the words they take from the body
// flange records (keys 17 to 20), the expansion-joint record (key 118) and the TEMA results,
// and the check words of the RUVOZ-rule results. Record r, word w of a buffer is word
// 100 (r - 1) + w.

namespace kalvo::fxtsma {

constexpr long R(long record, long word) { return 100 * (record - 1) + word; }

// ---- CompWork words of the fixed layout (beside those of tsfix::work) ----
namespace work {
inline constexpr long GrooveKindFlag = 52;       // 1
inline constexpr long TubeSlot = 53;             // 38, the tube slot
inline constexpr long JointMaterial = 57;        // expansion-joint material, also word 58
inline constexpr long JointMaterialAgain = 58;
inline constexpr long JointHalfWidth = 67;       // half the joint width EJWI
inline constexpr long JointValue69 = 69;         // 0
inline constexpr long JointCorrosionFirst = 70;  // joint corrosion allowance, also word 71
inline constexpr long JointAllowableGiven = 73;
inline constexpr long JointCycles = 77;
inline constexpr long JointFatigueFactor = 78;
inline constexpr long JointValue94 = 94;          // 94 to 96: CONV, EJBE, EJRM
inline constexpr long JointValue95 = 95;
inline constexpr long JointValue96 = 96;
inline constexpr long UnitSystem = 97;
inline constexpr long FrontFlangeWord = 98;      // F81 of the front flange
inline constexpr long RearFlangeWord = 99;       // F82 of the rear flange
inline constexpr long FrontFlangeD = 100;
inline constexpr long RearFlangeD = 101;
inline constexpr long FrontTema = 103;           // front TEMA thickness
inline constexpr long RearTema = 104;            // rear TEMA thickness
inline constexpr long JointValue107 = 107;
inline constexpr long TubeValue109 = 109;
inline constexpr long BandMaterial = 110;   // shell band material (cell 4724, else input 85)
inline constexpr long BandThickness = 111;
inline constexpr long BandLength = 112;
inline constexpr long FrontPlateMaterial = 115;  // second-plate materials of a double tubesheet
inline constexpr long RearPlateMaterial = 116;
inline constexpr long DoubleType = 117;
inline constexpr long DblShellTemp = 118;
inline constexpr long DblTubeTemp = 119;
inline constexpr long Value120 = 120;
inline constexpr long SpanFactor = 121;
inline constexpr long Value122 = 122;
inline constexpr long First123 = 123;            // 123 to 129
inline constexpr long JointValue130 = 130;
inline constexpr long Value131 = 131;            // 131 to 136
inline constexpr long kWords = 500;
}  // namespace work

// ---- Body flange records at the tubesheets (keys 17 to 20) ----
namespace flange {
inline constexpr long BoltLoadWord7 = R(1, 7);      // W7
inline constexpr long GasketOuter = R(1, 8);        // of keys 19, 20: G = word 8 - word 11
inline constexpr long GasketWidth = R(1, 11);
inline constexpr long RuvozValue92 = R(1, 92);
inline constexpr long RuvozValue94 = R(1, 94);
inline constexpr long EdgeForce = R(2, 8);
inline constexpr long RuvozValue292 = R(2, 92);
inline constexpr long BoltLoadA = R(2, 92);         // the two design bolt loads
inline constexpr long BoltLoadB = R(2, 93);
inline constexpr long MomentB = R(3, 4);
inline constexpr long MomentA = R(3, 5);
inline constexpr long LooseMomentA = R(3, 7);       // flange types 16, 17, 31, 32
inline constexpr long RuvozValue309 = R(3, 9);
inline constexpr long Code3MomentA = R(3, 22);      // design-code family 3
inline constexpr long Code3MomentB = R(3, 23);
inline constexpr long LooseMomentB = R(3, 39);
inline constexpr long GasketDiameter = R(3, 50);
inline constexpr long ExtensionRadius = R(3, 60);
inline constexpr long FrontWord = R(3, 81);         // F81
inline constexpr long RearWord = R(3, 82);          // F82
inline constexpr long DiameterD = R(3, 83);
inline constexpr long RingMoment = R(3, 91);        // both moments with a loose ring
}  // namespace flange

// ---- Expansion-joint record (key 118) ----
namespace joint {
inline constexpr long Thickness = R(5, 17);
inline constexpr long OuterThickness = R(5, 19);
inline constexpr long OD = R(5, 20);
inline constexpr long HalfWidth = R(5, 28);
}  // namespace joint

// ---- TEMA results in CompRecOut after the TEMA calculation ----
namespace tema {
inline constexpr long Value1(long k) { return R(5, 35 + 2 * (k - 1)); }  // 35, 37 / 36, 38
inline constexpr long Value2(long k) { return R(5, 39 + 2 * (k - 1)); }  // 39, 41 / 40, 42
inline constexpr long Pd(long c) { return R(1, 26 + c); }               // 27 to 30
inline constexpr long PBa(long k) { return R(1, 30 + k); }              // 31, 32
inline constexpr long PBb(long k) { return R(1, 32 + k); }              // 33, 34
inline constexpr long JointJ = R(4, 65);          // J of the joint condition
inline constexpr long JointRate = R(4, 66);
inline constexpr long JointOverall = R(5, 44);
inline constexpr long ShellExpansion = R(4, 93);
inline constexpr long TubeExpansion = R(4, 94);
inline constexpr long DeltaTs = R(4, 61);
inline constexpr long DeltaTt = R(4, 60);
inline constexpr long Value68 = R(4, 68);
inline constexpr long Thickness(long side) { return R(5, 29 + side); }  // 30 / 31
inline constexpr long Governing(long side) { return R(5, 32 + side); }  // 33 / 34
inline constexpr long JointDimension = R(5, 85);
}  // namespace tema

// ---- The UHX analysis: stresses left in CompRecOut ----
namespace uhx {
inline constexpr long DesignStress = R(2, 78);
inline constexpr long AmbientStress = R(2, 79);
}  // namespace uhx

// ---- RUVOZ-rule results ----
namespace ruvoz {
inline constexpr long CheckFirst = R(5, 40);     // check flags 40 to 47
inline constexpr long CheckLast = R(5, 47);
inline constexpr long CheckA = R(5, 75);
inline constexpr long CheckB = R(5, 76);
inline constexpr long CaseFlag = R(5, 49);       // F: 1 the first case set
inline constexpr long LowerBound = R(6, 35);     // of CompRecIn
inline constexpr long kComparedWords = 500;      // equal-tubesheet comparison, words 1 to 500
inline constexpr long SkipFirst = 430;           //   except 430 to 440
inline constexpr long SkipLast = 440;
}  // namespace ruvoz

}  // namespace kalvo::fxtsma
