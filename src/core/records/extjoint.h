#pragma once
// The blocks of the external analysis of a flanged-and-flued expansion joint: the
// component's inputs and its spring rate (ExtJointInCom, counted in 4-byte words), its
// result rows with their evaluation against the joint allowables (ExtJointResCom), and the
// summary record of the flanged-and-flued joint design (JointSummaryRec).

namespace kalvo::extjoint {

// ---- ExtJointInCom: 4-byte words; a double takes two words, a 16-bit integer one ----
inline constexpr long kInSize = 64;
inline constexpr long InOverLimit = 1;    // 16-bit: 1 once a value 7 to 10 of a row exceeded SPS
inline constexpr long InRunMode = 9;      // input 20 of the component (an integer), 2 every run
inline constexpr long InFinalRun = 11;    // input 19 of the component (an integer), 1 for the
                                          //   final runs that return the stress rows
inline constexpr long InSpringRate = 15;  // words 15-16: the joint's axial spring rate (double)
inline constexpr long InCorrosion = 33;   // words 33-34: input 21, the corrosion allowance of
                                          //   the run (double)
inline constexpr int kRunMode = 2;
// The inputs of the component by their 8-byte place k in the block, at words 2k + 7 and
// 2k + 8 (place 1 is input 20, place 2 input 19, place 4 the spring rate).
constexpr long InPlace(long k) { return 2 * k + 7; }
inline constexpr long InElementsFlag = InPlace(3);     // input 17 (an integer), always 0
inline constexpr long InDisplacementCase1 = InPlace(5);  // input 18: joint axial displacement of
                                                         //   load case 1 of the UHX-13 analysis
inline constexpr long InShellPressure = InPlace(6);    // input 16: shell-side design pressure
inline constexpr long InDisplacementCase2 = InPlace(7);  // input 15: the same of load case 2
inline constexpr long InDisplacementCase8 = InPlace(8);  // input 14: the same of load case 8
inline constexpr long InOuterFlange = InPlace(9);      // input 13: outer straight flange
inline constexpr long InInnerFlange = InPlace(10);     // input 12: inner straight flange
inline constexpr long InShellThickness = InPlace(11);  // input 11
inline constexpr long InOuterThickness = InPlace(12);  // input 10: outer cylinder as used
inline constexpr long InPoisson = InPlace(14);         // input 9: of the joint material
inline constexpr long InShellModulus = InPlace(15);    // input 8, full units
inline constexpr long InShellLength = InPlace(16);     // input 7: shell length beside the joint
inline constexpr long InHalfWidth = InPlace(17);       // input 6: of the outer cylinder
inline constexpr long InFlangeThickness = InPlace(18);  // input 5
inline constexpr long InOuterID = InPlace(19);         // input 4: outer-cylinder inside diameter
inline constexpr long InOuterKnuckle = InPlace(20);    // input 3
inline constexpr long InInnerKnuckle = InPlace(21);    // input 2
inline constexpr long InShellID = InPlace(22);         // input 1

// ---- ExtJointResCom ----
inline constexpr long kRows = 50;        // rows the evaluation holds
inline constexpr long kSets = 2;         // 1 corroded, 2 new
inline constexpr long kValues = 10;      // values of a row
inline constexpr long kTypes = 7;        // row types 1 to 7
inline constexpr long kTextLength = 60;  // characters of each of a row's two texts
inline constexpr long kEnvelopes = 9;    // envelope values 1 to 9
inline constexpr long kHeaderSize = 4;
inline constexpr long HeaderLargestValue10 = 1;  // largest absolute value 10 of all rows
inline constexpr long HeaderRows = 2;            // rows returned by the last run, as a real
inline constexpr long HeaderAllowable = 3;       // S of the joint material
inline constexpr long HeaderSps = 4;             // SPS of the joint material

// ---- JointSummaryRec ----
inline constexpr long kSummarySize = 60;
inline constexpr long SummaryCorrosion = 46;       // the joint's corrosion allowance
inline constexpr long SummarySps = 49;             // SPS, the larger of 3S and the doubled yield
inline constexpr long SummaryAllowable = 50;       // S, the joint material's allowable stress
inline constexpr long SummarySpringCorroded = 52;  // spring rate of the corroded joint
inline constexpr long SummarySpringNew = 53;       // spring rate of the new joint
// The joint data of the outside-analysis report, written on every pass of the joint design.
inline constexpr long SummaryMaterial = 31;          // joint material number
inline constexpr long SummaryDesignTemp = 32;        // shell-side design temperature
inline constexpr long SummaryPressure = 33;          // shell-side design pressure
inline constexpr long SummaryShellModulus = 34;      // Es, full units
inline constexpr long SummaryPoisson = 35;           // of the joint material
inline constexpr long SummaryShellID = 36;           // shell inside diameter
inline constexpr long SummaryOuterID = 37;           // outer-cylinder inside diameter
inline constexpr long SummaryShellThickness = 38;
inline constexpr long SummaryFlangeThickness = 39;   // flange (joint) thickness as used
inline constexpr long SummaryShellLength = 40;       // shell length beside the joint
inline constexpr long SummaryHalfWidth = 41;         // half the outer-cylinder width
inline constexpr long SummaryOuterThickness = 42;    // outer-cylinder thickness as used
inline constexpr long SummaryInnerFlange = 43;       // inner straight-flange length
inline constexpr long SummaryOuterFlange = 44;       // outer straight-flange length
inline constexpr long SummaryInnerKnuckle = 45;      // inner knuckle radius
inline constexpr long SummaryOuterKnuckle = 47;      // outer knuckle radius

}  // namespace kalvo::extjoint
