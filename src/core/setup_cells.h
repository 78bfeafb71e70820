#pragma once
// Names of the set-up steps of the calculation section (unit conversion, type codes and
// geometry defaults, material codes, unit-dependent words, input warnings): the master
// cells, input ids, run control words and message numbers they read and write, each with
// its number. Cells are written {column, slot}; the comment gives (slot, column).

#include "core/master.h"

namespace kalvo::setup {

// ---- master cells ----
namespace cell {
inline constexpr long kEnteredCoverTypeColumn = 31;           // (5..7, 31): cover type as entered
inline constexpr long kNozzleMark176Column = 10;              // (s, 10) of a nozzle neck
inline constexpr long kNozzleFlangeMaterialColumn = 10;       // (60 + n, 10)
inline constexpr long kAngleColumn = 7;                       // (61..70, 7) nozzle angle
inline constexpr long kLocationColumn = 5;                    // (61..70, 5) nozzle location code
inline constexpr long kPadLengthColumn = 9;                   // (91..100, 9) pad value
inline constexpr long kTubesheetSecondOffset = 16;            // (s + 16, 2) of tubesheet slot s
inline constexpr long kTubesheetThirdOffset = 13;             // (s + 13, 2)
inline constexpr long kTubesheetHeadOffset = 9;               // (s - 9, 1)
// Kind-5 copies of the shell side to the tube side (column of slots 124 -> 125, 129 -> 130).
inline constexpr long kSideColumnsCopied[] = {5, 1, 6, 7, 3};
inline constexpr long kVacuumColumnsCopied[] = {2, 4};
inline constexpr long kVacuumSlotShell = 129, kVacuumSlotTube = 130;
inline constexpr long kVacuumColumn8 = 8;  // (129, 8), (130, 8)
// Stiffening ring cells of the shell (184) and the kettle shell (183): material columns.
inline constexpr long kRingMaterialColumn = 2, kRingSecondMaterialColumn = 9;
}  // namespace cell

// ---- input ids ----
namespace input {
inline constexpr long PlateMaterialCode = 85;  // material code of (124, 24)
inline constexpr long SupportBoltingCode48 = 1197;
inline constexpr long SupportBoltingCode49 = 1211;
// Nozzle n's type source: input 2300 + s (s = 60 + n) 1 by flange kind from input
// 2375 + n, 2 by neck form from input 2405 + n.
constexpr long NozzleTypeSource(long n) {
    return 2360 + n;
}
constexpr long NozzleFlangeKind(long n) {
    return 2375 + n;
}
constexpr long NozzleNeckForm(long n) {
    return 2405 + n;
}
inline constexpr long ShellType = 203;
inline constexpr long TubesheetExtension = 1003;
inline constexpr long TubesheetForm1014 = 1014;
}  // namespace input

// ---- run control words ----
namespace word {
// Rounding steps and standard sizes (run's length unit).
inline constexpr long Step2 = 2, Step3 = 3, Step5 = 5, Step6 = 6, Step7 = 7, Step13 = 13,
                      Step14 = 14, Step16 = 16, Step19 = 19, Step20 = 20, Step21 = 21, Step38 = 38;
inline constexpr long ExchangerKindCopy = 18;           // ExchangerKind
inline constexpr long LabelFirst = 31, LabelLast = 36;  // label-data factors
inline constexpr long LabelLength = 31, LabelMass = 32;
inline constexpr long LabelDensitySi = 33, LabelMassSi = 34, LabelLengthSi = 35;
inline constexpr long MassFactor = 96;        // lb to kg
inline constexpr long TempDiffFactor = 97;    // deg C to deg F
inline constexpr long StdWord175 = 175;  // a word of the standard label record
}  // namespace word

// ---- message numbers ----
namespace msgno {
inline constexpr long AsmeNonPressurePlate = 62;  // Warning: a plate of limited use
inline constexpr long TubesheetMaterial1176 = 100;
inline constexpr long DoubleTubesheet = 60;
inline constexpr long HeadTypeInvalid = 138;
inline constexpr long TubeWallTooThick = 141;
inline constexpr long PitchTooSmall = 155;
inline constexpr long PartitionMissing = 157;
inline constexpr long MatingFlanges = 163;
inline constexpr long SelectorInvalid = 131;
inline constexpr long RadiographyOption3 = 122;
inline constexpr long NozzleShellPad = 200;
inline constexpr long NozzlePosition = 199;
inline constexpr long KettlePasses = 216;
inline constexpr long RearWLimits = 314;
inline constexpr long RearWTemperature = 315;
inline constexpr long RearPPressure = 320;
inline constexpr long TshTemperatureMissing = 325;
inline constexpr long ScopeAsme = 508;
inline constexpr long ScopeRuvoz = 673;
inline constexpr long ScopeNoBundle = 510;
inline constexpr long TubesheetExtension = 888;
}  // namespace msgno

// ---- joint efficiencies and radiography ----
namespace jr {
inline constexpr long kCategoryColumn = 14;    // (129, 14), (130, 14): construction category
inline constexpr long kEfficiencyColumn = 15;  // (129, 15), (130, 15): joint efficiency
inline constexpr long kRadiographyColumn = 7;  // (124, 7), (125, 7): 3 full radiography
inline constexpr long kPwhtColumn = 10;        // (124, 10), (125, 10): 2 heat treated
inline constexpr long kShellJointSlot = 129, kTubeJointSlot = 130;
inline constexpr long FirstOptionInput = 3000;  // inputs 3000 to 3038 -> option words 2 to 40
inline constexpr long MethodOption = 2;         // option word 2: tubesheet method
inline constexpr long ShellCategoryOption = 3, TubeCategoryOption = 4;
inline constexpr long ShellEfficiencyOption = 5, TubeEfficiencyOption = 6;
inline constexpr long RadiographyWord118 = 118;
inline constexpr long msgCategory1 = 70, msgCategory2 = 72, msgCategory3 = 74;
inline constexpr long msgOneSideFull = 192, msgBothFull = 338, msgServiceFull = 727;
inline constexpr long msgCastingFull = 759;
}  // namespace jr

// ---- general defaults ----
namespace gen {
inline constexpr long kCorrosionColumn = 6;          // (124, 6), (125, 6)
inline constexpr long kCorrosionCopyColumn = 25;     // (124, 25), (125, 25)
inline constexpr long kCoverIdColumn = 23;           // cover c's inside diameter in (c + 3, 23)
inline constexpr long kCoverIdOffset = 3;
inline constexpr long kReducerOuterColumn = 8, kReducerInnerColumn = 9;  // (126, 8), (126, 9)
inline constexpr long kNozzleImpingementColumn = 8;  // (61..70, 8) = 1: impinging flow
inline constexpr long TieRodInput = 1176, TieRodSwitch = 1177;
inline constexpr long TubeExpansion = 1495;      // tube expansion coefficient, 1e-6 per degree
inline constexpr long ExpansionCheckOff = 1661;  // 2: no equal-expansion check
inline constexpr long Input281 = 281, Input1376 = 1376, Input1016 = 1016, ConeAngleInput = 411;
inline constexpr long SuspendOption = 1105;  // 2: the corrosion allowances are suspended
inline constexpr long SuspendSelector = 1737;
inline constexpr long LabelWord231 = 231;
inline constexpr long CorrosionA = 1010, CorrosionB = 1011, Corrosion1491 = 1491;
inline constexpr long CorrosionListFirst = 1688, CorrosionListLast = 1697;
// Cover diameter inputs (outside, inside) and diameter switch of covers 5 and 6.
inline constexpr long Cover5OD = 255, Cover5ID = 256, Cover6OD = 305, Cover6ID = 306;
inline constexpr long Cover5Switch = 204, Cover6Switch = 205;
inline constexpr long RadiographyWord114 = 114;
inline constexpr long StepWord20 = 20;
inline constexpr long msgNoData = 108, msgImpingement1 = 513, msgImpingement2 = 514;
inline constexpr long msgEqualExpansion = 94, msg825 = 825, msgPipeTooLarge = 339;
}  // namespace gen

// ---- nozzle defaults ----
namespace nz {
inline constexpr long kHostColumn = 11;         // (s, 11): the component a nozzle part sits on
inline constexpr long kDomeOptionColumn = 16;   // (70 + n, 16)
inline constexpr long kNeckIdColumn = 17;       // (60 + n, 17)
inline constexpr long kCoverOpeningColumn = 8;  // (5, 8), (6, 8), (7, 8): opening of a cover
inline constexpr long kLengthColumn = 8, kGivenLengthColumn = 9, kDesignLengthColumn = 12;
inline constexpr long JointTypeInput = 1377;
inline constexpr long FrontOpeningInput = 278, FrontOpeningInput279 = 279;
inline constexpr long RearOpeningInput = 328, RearOpeningInput329 = 329;
inline constexpr long kLengthColumn8 = 8, kLengthColumn9 = 9;  // (1, 8), (1, 9)
inline constexpr long ClearanceWord = 14;
inline constexpr long msgHostMissing = 101, msgHead25 = 102;
}  // namespace nz

}  // namespace kalvo::setup
