#pragma once
// Cells, words, codes and message numbers of the whole-component design of a head or
// cover (HDCOMP): the covers 5 to 7, the kettle reducer 126 and the nozzle dome parts 71
// to 80. Record r, word w of the buffer is cylrec::at(r, w); the words below count from
// the start of the five-record buffer.

#include <cstdint>

namespace kalvo::headcomp {

// ---- Master-array columns of the component slot c ----
inline constexpr long ColStraightFlange = 5;    // straight flange of a formed head
inline constexpr long ColDepth = 7;             // depth of a head (covers, kettle reducer)
inline constexpr long ColSmallEndOD = 8;        // cone: outside diameter at the small end
inline constexpr long ColDomeDepth = 9;         // 71 to 80: depth of the dome part
inline constexpr long ColCrownPercent = 10;     // crown radius, % of the diameter
inline constexpr long ColKnucklePercent = 11;   // knuckle radius, % of the diameter
inline constexpr long ColConeAngle = 12;        // half-apex angle, degrees (also C of a flat cover)
inline constexpr long ColDomeFlange = 18;       // 71 to 79: straight flange of the dome part
inline constexpr long ColBucklingCrown = 19;    // torispherical: R_b of the head's record
inline constexpr long ColBucklingKnuckle = 20;  //   and r_b
inline constexpr long ColConeLength = 21;       // of slot c + 3 (covers), or of c (71 to 80)
inline constexpr long ColPipeCap = 23;          // 14: a pipe cap
inline constexpr long ColInsideDiameter = 23;   // of slot c + 3: the cover's inside diameter
inline constexpr long ColCladding = 25;         // cladding material number
inline constexpr long ColExtRequired = 30;      // thickness the external pressure requires
inline constexpr long ColKettleLongest = 28;    // of slot 126: longest unsupported length
inline constexpr long ColEfficiency = 11;       // of slot c + 100 (covers), or of 126 itself
inline constexpr long InsideDiameterOffset = 3;  // cover c keeps its inside diameter in c + 3
inline constexpr long EfficiencySlotOffset = 100;
// Cone geometry of covers 5 and 6, in slot c + 113 (118, 119).
inline constexpr long ConeSlotOffset = 113;
inline constexpr long ColConeLargeID = 20;  // D_L, large-end inside diameter
inline constexpr long ColConeSmallID = 21;  // D_s, small-end inside diameter
inline constexpr long ColConeAxial = 22;    // axial length
inline constexpr long ColConeSlant = 25;    // slant length
inline constexpr long ColConeAllowance = 26;
// Kettle reducer (126) and its cylinders.
inline constexpr long ColReducerSmallEndOD = 8;  // of 126: small-end outside diameter
inline constexpr long ColReducerLargeID = 13;    // of 126: large-end inside diameter
inline constexpr long ColReducerSmallID = 9;     // of 126: small-end inside diameter

// ---- Master-array cells of the settings ----
inline constexpr long SideSettingsSlot = 129;
inline constexpr long ColTemaClass = 2;     // of slot 123
inline constexpr long ColDefaultAngle = 9;  // of slot 130: default half-apex angle of a cone
inline constexpr long DefaultAngleSlot = 130;
inline constexpr long ToleranceSlot = 132;       // the tube side's and the general one
inline constexpr long ShellToleranceSlot = 131;  // the shell side's
inline constexpr long ColStaticHead = 17;        // of slot 41: static head of a vertical unit
inline constexpr long StaticHeadSlot = 41;
inline constexpr long KettleCylinder = 127;

// ---- Codes ----
inline constexpr long kNotDesigned1 = 1, kNotDesigned8 = 8;  // head types left alone
inline constexpr float kReducerShape = 8.f;         // external-pressure shape of the kettle reducer
inline constexpr float kPipeCap = 14.f;             // column 23 of a cover made from pipe
inline constexpr float kFlatC34 = 0.3f;             // C of a flat cover of front head type 34
inline constexpr long kNoTemaClass = 4;             // TEMA class code of the nozzle dome parts
inline constexpr float kStraightFlangeNone = -1.f;  // run control word 193: no straight flange

// ---- Run control words ----
inline constexpr long RcStraightFlange = 14;      // 2 in or 50 mm
inline constexpr long RcStraightFlangeStd = 193;  // label word 93: straight flange (standard
                                                  //   data length unit), -1 none

// ---- Option values ----
inline constexpr long OptConeEfficiency = 5;  // 5 + side: joint efficiency of a RUVOZ cone

// ---- Division 2 record B of cover c (record c - 4) ----
inline constexpr long Div2CoverOD = 1;
inline constexpr long Div2CoverThickness = 3;

// ---- Input ids ----
inline constexpr long InShellCladCorrosion = 13;  // allowance of a clad cover 7 or reducer
inline constexpr long InTubeCladCorrosion = 14;   // allowance of a clad cover 5 or 6

// ---- Record words (CompRecOut, words 1 to 500) ----
inline constexpr long kRecords = 5;
inline constexpr long kClearedWords = 500;
inline constexpr long KeptFirst = 122;      // 122 to 124 kept across the clearing: the flat
inline constexpr long KeptLast = 124;       //   cover's m, attachment code and factor f
inline constexpr long WordDepthPlusC = 28;  // ellipsoidal: inside depth plus corrosion;
                                            //   torispherical: R + c
inline constexpr long WordNetThickness = 44;
inline constexpr long WordExtRequired = 50;       // = external-pressure block word 48
inline constexpr long WordBlockFirst = 51;        // the external-pressure block, words 51 to 119
inline constexpr long WordConeLength = 57;        // block word 7: design length of a cone
inline constexpr long WordFormingAllowance = 68;  // block word 18
inline constexpr long WordBlockRequired = 98;     // block word 48
inline constexpr long WordLongest = 99;           // block word 49
inline constexpr long WordTolerance = 114;        // block word 64
inline constexpr long WordEntryThickness = 118;
inline constexpr long WordDepth = 121;  // depth of a formed head, axial length of a cone

// ---- Design passes ----
// The design is repeated with the external-pressure thickness as its minimum; a requirement
// that keeps growing with the wall (a radius limit reached) ends after this many passes.
inline constexpr int kMaxPasses = 10;
inline constexpr float kPassTolerance = 1e-7f;

// ---- Message numbers ----
inline constexpr std::int64_t MsgBelowExternal = 720;  // Warning: t below the external need

}  // namespace kalvo::headcomp
