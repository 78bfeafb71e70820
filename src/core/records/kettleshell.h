#pragma once
// The kettle shell of a fixed-tubesheet unit as the UHX-13 analysis models it: two courses
// of the ordinary shell, two conical reducers and the large kettle cylinder in series.
// FixTshShellCom holds the values of the last kettle-model call (words 1 to 42; the case
// records from word 49 and the case array from word 209 belong to the fixed analysis),
// KettleShellCom the same values per condition (1 corroded, 2 new) for the report.

namespace kalvo::kettleshell {

// ---- FixTshShellCom ----
inline constexpr long kSize = 500;
inline constexpr long ReducerLength = 1;         // L1
inline constexpr long CylinderLength = 2;        // L2
inline constexpr long CourseLength = 3;          // u, the shell course length
inline constexpr long ReducerSpring = 4;         // K1
inline constexpr long CylinderSpring = 5;        // K2
inline constexpr long CourseSpring = 6;          // K3
inline constexpr long ShellSpring = 7;           // Ks, a whole number
inline constexpr long ShellLength = 8;           // L between the inner tubesheet faces
inline constexpr long TubeMeanTemp = 9;          // Tt,m of the call
inline constexpr long ReferenceTemp = 10;        // Ta
inline constexpr long ShellMeanTemp = 11;        // Ts,m
inline constexpr long CallLength = 12;           // L of the call
inline constexpr long CylinderModulus = 13;      // E127
inline constexpr long ReducerModulus = 14;       // E126
inline constexpr long ReducerLengthCopy = 15;    // L1 again
inline constexpr long CylinderLengthCopy = 16;   // L2 again
inline constexpr long CourseLengthCopy = 17;     // u again
inline constexpr long HalfApexAngle = 18;        // alpha of the reducer, degrees
inline constexpr long ReducerExpansion = 19;     // alpha126
inline constexpr long CylinderExpansion = 20;    // alpha127
inline constexpr long ShellExpansion = 21;       // alphas,m
inline constexpr long Corrosion = 22;            // c of the kettle parts
inline constexpr long ReducerThickness = 23;     // t1
inline constexpr long ReducerOD = 24;            // DR
inline constexpr long LargeEndID = 25;           // DL
inline constexpr long SmallEndID = 26;           // DS
inline constexpr long CylinderID = 27;           // D2
inline constexpr long CylinderThickness = 28;    // t2
inline constexpr long Gamma = 29;                // differential axial expansion
inline constexpr long ShellID = 30;              // e
inline constexpr long ShellThickness = 31;       // f
inline constexpr long ShellModulus = 32;         // Es
inline constexpr long AreaA = 33;                // A = e (e + f)
inline constexpr long AreaB = 34;                // B = D2 (D2 + t2)
inline constexpr long DiameterStep = 35;         // Cd = DL - DS
inline constexpr long EffectivePoisson = 36;     // nu's
inline constexpr long CylinderPoisson = 37;      // nu127
inline constexpr long ReducerPoisson = 38;       // nu126
inline constexpr long CylinderAllowable = 39;    // S127
inline constexpr long ReducerAllowable = 40;     // S126
inline constexpr long LimitsFlag = 41;           // words 41-42: 64-bit, 1 the reducer lies
                                                 //   within the limits of the method
inline constexpr long LargeEndLineLoad = 43;     // axial load per unit circumference at the
                                                 //   reducer's large end, less the pressure part
inline constexpr long SmallEndLineLoad = 44;     // the same at the small end

// Case records of the design load cases 1 to 4: word w of case n is word
// CaseRecordBase + kCaseRecordSize (n - 1) + w. Words 1 to 4 hold Ps, Pt and the reducer
// stresses at the large and small end; words 5 to 39 the junction recheck of the case.
inline constexpr long CaseRecordBase = 48;
inline constexpr long kCaseRecordSize = 40;
inline constexpr long kJunctionCases = 4;
// Reducer stresses of the last pass: word 47 at the large end, word 48 at the small end.
inline constexpr long LargeEndStress = 47;
inline constexpr long SmallEndStress = 48;
// The four kettle stresses of the fixed analysis per (condition s, load case n, tubesheet
// index i, stress m 1 to 4: shell at the small end, cone small end, cone large end, kettle
// cylinder): word 208 + 104(s - 1) + 8(n - 1) + 4(i - 1) + m.
constexpr long caseStressWord(long s, long n, long i, long m) {
    return 208 + 104 * (s - 1) + 8 * (n - 1) + 4 * (i - 1) + m;
}

// Where each word of a case record's junction recheck comes from.
enum class JunctionSource { ShellCom, Zero, JunctionRecord, HeadWork, LargeEndCell };
struct JunctionCaseWord {
    long caseWord;
    JunctionSource source;
    long sourceWord;  // word of FixTshShellCom, of the junction record or of HeadWork
};
inline constexpr JunctionCaseWord kJunctionCaseWords[] = {
    {5, JunctionSource::ShellCom, LargeEndLineLoad},
    {6, JunctionSource::Zero, 0},
    {7, JunctionSource::JunctionRecord, 17},
    {8, JunctionSource::ShellCom, SmallEndLineLoad},
    {9, JunctionSource::Zero, 0},
    {10, JunctionSource::JunctionRecord, 38},
    {11, JunctionSource::JunctionRecord, 19},
    {12, JunctionSource::JunctionRecord, 40},
    {13, JunctionSource::JunctionRecord, 22},
    {14, JunctionSource::JunctionRecord, 43},
    {15, JunctionSource::HeadWork, 7},
    {16, JunctionSource::HeadWork, 8},
    {17, JunctionSource::JunctionRecord, 24},
    {18, JunctionSource::JunctionRecord, 25},
    {19, JunctionSource::JunctionRecord, 45},
    {20, JunctionSource::JunctionRecord, 46},
    {21, JunctionSource::HeadWork, 22},
    {22, JunctionSource::HeadWork, 42},
    {23, JunctionSource::HeadWork, 24},
    {24, JunctionSource::HeadWork, 67},
    {25, JunctionSource::HeadWork, 25},
    {26, JunctionSource::HeadWork, 26},
    {27, JunctionSource::HeadWork, 27},
    {28, JunctionSource::HeadWork, 28},
    {29, JunctionSource::HeadWork, 37},
    {30, JunctionSource::HeadWork, 44},
    {31, JunctionSource::HeadWork, 70},
    {32, JunctionSource::HeadWork, 45},
    {33, JunctionSource::HeadWork, 46},
    {34, JunctionSource::HeadWork, 47},
    {35, JunctionSource::HeadWork, 48},
    {36, JunctionSource::HeadWork, 57},
    {37, JunctionSource::LargeEndCell, 0},  // cells::kettle::OverallLengthsFlag
    {38, JunctionSource::HeadWork, 23},
    {39, JunctionSource::HeadWork, 43},
};

// HeadWork words cleared each time the junction cells are put back; meaning not given.
inline constexpr long HeadWorkCleared1 = 115;
inline constexpr long HeadWorkCleared2 = 116;
// Words of the junction check's result record.
inline constexpr long kJunctionRecordSize = 100;

// ---- KettleShellCom: arrays of two reals, element s the value of condition s ----
inline constexpr long kArrays = 34;
inline constexpr long kConditions = 2;
inline constexpr long T1 = 1, F = 2, DL = 3, DS = 4, D2 = 5, T2 = 6, E = 7, L2 = 8;
inline constexpr long K1 = 9, K2 = 10, K3 = 11, Ks = 12, Gamma1 = 13, A = 14, B = 15, Cd = 16;
inline constexpr long NuS = 17, Ks2 = 18, L = 19, L1 = 20, L2b = 21, U = 22, Gamma2 = 23;
inline constexpr long E2 = 24, F2 = 25, Es = 26, A2 = 27, B2 = 28, Cd2 = 29, NuS2 = 30;
inline constexpr long Nu127 = 31, Nu126 = 32, S127 = 33, S126 = 34;

// The word of FixTshShellCom that each array holds the copy of (the kettle model fills the
// array from the word; the report puts a condition's value back into the word).
struct ConditionCopy {
    long array, word;
};
inline constexpr ConditionCopy kConditionCopies[] = {
    {T1, ReducerThickness},   {F, ShellThickness},       {DL, LargeEndID},
    {DS, SmallEndID},         {D2, CylinderID},          {T2, CylinderThickness},
    {E, ShellID},             {L2, CylinderLengthCopy},  {K1, ReducerSpring},
    {K2, CylinderSpring},     {K3, CourseSpring},        {Ks, ShellSpring},
    {Gamma1, Gamma},          {A, AreaA},                {B, AreaB},
    {Cd, DiameterStep},       {NuS, EffectivePoisson},   {Ks2, ShellSpring},
    {L, ShellLength},         {L1, ReducerLengthCopy},   {L2b, CylinderLengthCopy},
    {U, CourseLengthCopy},    {Gamma2, Gamma},           {E2, ShellID},
    {F2, ShellThickness},     {Es, ShellModulus},        {A2, AreaA},
    {B2, AreaB},              {Cd2, DiameterStep},       {NuS2, EffectivePoisson},
    {Nu127, CylinderPoisson}, {Nu126, ReducerPoisson},   {S127, CylinderAllowable},
    {S126, ReducerAllowable}};

}  // namespace kalvo::kettleshell
