#pragma once
// The result-key tables, record words and limits of the summary exporters of the supports,
// lifting lugs, fittings and lengths, and of the end-of-run exports (the body flanges and
// the drawing geometry). The cells and slots they read are named in core/cells/ and
// core/slots.h; the support and lug records in core/records/.

#include <array>
#include <string_view>

#include "core/master.h"
#include "core/records/lug.h"
#include "core/records/saddle_div2.h"
#include "core/records/support.h"

namespace kalvo::summary {

// ---- supports and saddle stresses
namespace sad {
struct CellKey {
    std::string_view key;
    MasterCell cell;
};
// The support lists of every orientation (one element each).
inline constexpr std::array<CellKey, 7> kCommonLists = {{
    {"SupBasePltThkOut", {4, 47}},
    {"SupBasePltWidthOut", {3, 121}},
    {"SupBasePltDepthOut", {5, 121}},
    {"SupGusNumOut", {7, 121}},
    {"SupGusThkOut", {8, 121}},
    {"SupBoltHoleDiaOut", {9, 121}},
    {"SupBoltHoleToEdgeOut", {6, 121}},
}};
inline constexpr CellKey kBoltSpacing{"SupBoltHoleCCDistOut", {4, 121}};
inline constexpr long RecordWearPlate = 73;  // wear-plate thickness of the saddle record
inline constexpr float kInchesPerFoot = 12.f;  // moments of US runs: foot-pounds to inch-pounds
inline constexpr long kMomentsInFeetUpTo = 1;  // RunControl word 11 at most 1
inline constexpr long kDivision2 = 2;
inline constexpr float kOtherShearLocation = 2.f;  // input 1195

// A saddle stress list: two stresses and their allowable.
enum class Flag { Signed, Absolute };
// How element 3 changes after the flag: not at all, the negated allowable when a stress
// is negative and the allowable positive, or when a stress is negative.
enum class Negate { No, WhenPositiveAllowable, Always };
struct Source {
    bool div2;  // a word of SaddleDiv2Results (unconverted), else a record word
    long word;
    long other;  // 0, or a second word whose larger value with `word` is taken
};
// A word of the saddle record (the Zick analysis of a Division 1 run): `word` itself; the
// larger of `word` and `other` (a stress less and plus its bending); or, by the saddle's A/Rm,
// `word` where the end does not stiffen the shell (A/Rm > 0.5) and `other` where it does.
enum class Pick { One, Larger, ByRatio };
struct RecordWord {
    long word;
    long other = 0;
    Pick pick = Pick::One;
};
inline constexpr float kStiffenedRatio = 0.5f;  // A/Rm at most this: the end stiffens the shell
namespace z = suprec::zick;
struct StressList {
    std::string_view key;
    Flag flag;
    Negate negate;
    std::array<RecordWord, 3> words;  // record words: two stresses, the allowable
    std::array<Source, 3> div2;       // the sources with the Division 2 results
};
// RESSAC: nine lists from the record.
struct PlainList {
    std::string_view key;
    Flag flag;
    std::array<long, 3> words;
};
inline constexpr std::array<PlainList, 9> kSecondRuvozLists = {{
    {"SadStressBendMidCO", Flag::Absolute, {43, 44, 35}},
    {"SadStressBendSad", Flag::Absolute, {45, 46, 35}},
    {"SadStressTanShearCO", Flag::Signed, {59, 60, 36}},
    {"SadStressTanShearShCO", Flag::Signed, {57, 58, 36}},
    {"SadStressCircumHornCO", Flag::Absolute, {51, 52, 35}},
    {"SadStressCircumHornS7CO", Flag::Absolute, {53, 54, 37}},
    {"SadStressRingCompCO", Flag::Absolute, {55, 56, 35}},
    {"SadStressTanShearHdCO", Flag::Signed, {63, 64, 39}},
    {"SadStressHeadStCO", Flag::Signed, {49, 50, 40}},
}};
// RESSAD: eight lists; the shell's tangential shear has two forms (input 1195).
inline constexpr std::array<StressList, 8> kLists = {{
    {"SadStressBendSad",
     Flag::Signed,
     Negate::No,
     {{{z::SaddleLessBending(1), z::SaddlePlusBending(1), Pick::Larger},
       {z::SaddleLessBending(2), z::SaddlePlusBending(2), Pick::Larger},
       {z::ShellAllowable}}},
     {{{true, 26, 28}, {true, 27, 29}, {true, sdv2::LongitudinalAllowable, 0}}}},
    {"SadStressBendMid",
     Flag::Signed,
     Negate::No,
     {{{z::MidspanLessBending(1), z::MidspanPlusBending(1), Pick::Larger},
       {z::MidspanLessBending(2), z::MidspanPlusBending(2), Pick::Larger},
       {z::ShellAllowable}}},
     {{{true, 14, 16}, {true, 15, 17}, {true, sdv2::LongitudinalAllowable, 0}}}},
    {"SadStressTanShear",
     Flag::Signed,
     Negate::No,
     {{{z::ShellShearFar(1), z::ShellShearNear(1), Pick::ByRatio},
       {z::ShellShearFar(2), z::ShellShearNear(2), Pick::ByRatio},
       {z::ShellAllowable08}}},
     {{{true, 111, 0}, {true, 112, 0}, {true, 125, 0}}}},
    {"SadStressTanShearSh",
     Flag::Signed,
     Negate::No,
     {{{z::ShellShearWithoutK2(1)}, {z::ShellShearWithoutK2(2)}, {z::ShellAllowable08}}},
     {{{true, 34, 0}, {true, 35, 0}, {true, 125, 0}}}},
    {"SadStressCircumHorn",
     Flag::Absolute,
     Negate::WhenPositiveAllowable,
     {{{z::HornStress(1)}, {z::HornStress(2)}, {z::ShellAllowable125}}},
     {{{true, 51, 0}, {true, 52, 0}, {true, 141, 0}}}},
    {"SadStressRingComp",
     Flag::Signed,
     Negate::Always,
     {{{z::RingCompressionWithPlate(1)}, {z::RingCompressionWithPlate(2)}, {z::ShellAllowable}}},
     {{{true, 45, 0}, {true, 46, 0}, {true, 1, 0}}}},
    {"SadStressTanShearHd",
     Flag::Signed,
     Negate::No,
     {{{z::HeadShear(1)}, {z::HeadShear(2)}, {z::HeadAllowable08}}},
     {{{true, 114, 0}, {true, 115, 0}, {true, 126, 0}}}},
    {"SadStressHeadSt",
     Flag::Signed,
     Negate::No,
     {{{z::HeadStress(1)}, {z::HeadStress(2)}, {z::HeadAllowable125}}},
     {{{true, 116, 0}, {true, 117, 0}, {true, 120, 0}}}},
}};
inline constexpr std::size_t kShellShearList = 3;  // index of "SadStressTanShearSh"
inline constexpr StressList kShellShearOther{"SadStressTanShearSh",
                                             Flag::Signed,
                                             Negate::No,
                                             {{{z::ShellShearWithoutK2(1)}, {z::ShellShearWithoutK2(2)}, {z::ShellAllowable08}}},
                                             {{{true, 32, 0}, {true, 33, 0}, {true, 125, 0}}}};
inline constexpr long kDiv2Words = 141;  // the highest word of SaddleDiv2Results read
}  // namespace sad

// ---- lifting lugs
namespace lug {
inline constexpr long kLugs = 3;
struct WordKey {
    std::string_view key;
    long word;
    bool length;  // in the run's length units
};
inline constexpr std::array<WordKey, 10> kLists = {{
    {"LiftLugsNumUnitOut", lugrec::LugCount, false},
    {"LiftLugsThkOut", lugrec::Thickness, true},
    {"LiftLugsLenOut", lugrec::Length, true},
    {"LiftLugsWeldSizeOut", lugrec::WeldSize, true},
    {"LiftLugsRadOut", lugrec::OuterRadius, true},
    {"LiftLugsHoleRadOut", lugrec::HoleRadius, true},
    {"LiftLugsDistOut", lugrec::HoleToEdge, true},
    {"LiftLugsRePadThkOut", lugrec::PadThickness, true},
    {"LiftLugsRePadLenOut", lugrec::PadLength, true},
    {"LiftLugsRePadHtOut", lugrec::PadHeight, true},
}};
}  // namespace lug

// ---- fittings along the vessel
namespace fit {
inline constexpr long kItems = 20;
inline constexpr std::size_t kNameWidth = 24;
inline constexpr long FittingTypeColumn = 5, DistanceColumn = 6, ElevationColumn = 9,
                      SupportElevationColumn = 10, OffsetColumn = 13;
inline constexpr float kMeasuredFromHeadNozzle = 2.5f;  // fitting types below: |D - R|
inline constexpr long kAtHeadNozzle = 1;                // fitting type 1: at the reference
inline constexpr long kAtRearEnd = 9;                   // fitting type 9: from the rear end
inline constexpr long kOffsetSlotBack = 10;  // offset in column 13 of slot k - 10
inline constexpr float kNoWeir = -1.f;  // type code of slot::Weir when there is none
inline constexpr long kJointTypeLow = 91, kJointTypeHigh = 93;
inline constexpr long kVaporBeltLow = 94, kVaporBeltHigh = 95;
// The two 4-character words of the summary vocabulary (section 5) that lead the text of
// the nozzle test; the test reads nine characters from the first.
inline constexpr int kVocabSection = 5, kVocabWord = 26;
inline constexpr long kVocabCharacters = 9;
}  // namespace fit

// ---- gaskets and assembly lengths
namespace len {
inline constexpr long GasketOptionWord = 258;  // RunControl: 2 adds the gaskets
inline constexpr float kGasketsAdded = 2.f;
inline constexpr long FrontCoverGasket = 33, FrontTshGasket = 31, FrontShellGasket = 35,
                      RearShellGasket = 36, RearCoverGasket = 34, RearTshGasket = 32,
                      ShellCoverGasket = 36;
inline constexpr long LengthColumn = 13;  // assembly length of a head or cover
inline constexpr float kShellType60 = 60.f;
inline constexpr long kRearHeadLow = 80, kRearHeadHigh = 84, kRearHead4Low = 40,
                      kRearHead4High = 49;
inline constexpr float kSecondTSRecessFront = 4.f;  // input 201 (front head N)
inline constexpr float kSecondTSRecessRear = 3.f;   // input 202 (rear head N)
}  // namespace len

// ---- body flanges at the end of the run
namespace flg {
inline constexpr long kPositions = 7;
inline constexpr std::array<long, 7> kFlange = {19, 17, 21, 22, 18, 20, 23};
inline constexpr std::array<long, 7> kFlangeRear4x = {19, 17, 21, 27, 29, 20, 23};
inline constexpr std::array<long, 7> kBolting = {103, 101, 101, 105, 102, 104, 105};
inline constexpr std::array<long, 7> kBoltingNoBundle = {103, 101, 101, 102, 102, 104, 105};
inline constexpr std::array<long, 7> kBoltingRear4x = {103, 101, 101, 105, 105, 104, 105};
inline constexpr std::array<long, 7> kGasket = {33, 31, 35, 36, 32, 34, 36};
inline constexpr std::array<long, 7> kGasketNoBundle = {33, 31, 31, 32, 32, 34, 36};
inline constexpr std::array<long, 7> kGasketRear4x = {33, 31, 35, 36, 36, 34, 36};
inline constexpr long kRear4xLow = 41, kRear4xHigh = 43;  // rear-head types with their rows
inline constexpr long FloatingFlange = 22;
inline constexpr long kRear8xLow = 80, kRear8xHigh = 90;          // strictly between
inline constexpr long kRear4xWeldLow = 40, kRear4xWeldHigh = 50;  // strictly between
inline constexpr long kLapRingOffset = 90;
inline constexpr long BoltCircleColumn = 6, BoltCountColumn = 5, GasketWidthColumn = 6,
                      OverlayColumn = 11, RecessColumn = 7, HubLengthColumn = 8,
                      HubSlopeColumn = 12, WeldHeightColumn = 10, HubG0Column = 30,
                      IDColumn = 6;
// The inside diameter of types 11-15, 41 and 42 (and of other types up to slot 26) lies
// in cells::flange::CylinderBore of slot f + 174.
inline constexpr long kBoreSlotOffset = 174, kLastBoreFlange = 26;
// Design code 3: hub length and slope from cells::flange::Code3Value8 and Code3Value12 of
// slot f - 7.
inline constexpr long kSecondHubSlotBack = 7;
// Actual thickness of the two flanges of rear heads 41-43.
inline constexpr long Rear4xFlangeA = 27, Rear4xThkColumnA = 21;
inline constexpr long Rear4xFlangeB = 29, Rear4xThkColumnB = 6;
inline constexpr long kStandardAbove = 50, kDesignedAbove = 10;
inline constexpr long kKindSmallUpTo = 17, kKindSmallStd = 51;
inline constexpr long kKind2a = 21, kKind2b = 23, kKind2Std = 52;
inline constexpr long kKind3a = 31, kKind3b = 32, kKind3Std = 53;
inline constexpr long kKind5Type = 27, kKind6Type = 29;
inline constexpr long kIdTypeLow = 16, kIdTypeHigh = 20, kIdType24 = 24;
}  // namespace flg

// ---- drawing geometry at the end of the run
namespace drw {
inline constexpr std::array<std::string_view, 8> kCellKeys = {"ShlCylOD",  "ShlCylID",  "HdFrCylOD",
                                                              "HdFrCylID", "HdReCylOD", "HdReCylID",
                                                              "BafType",   "BafOrie"};
inline constexpr std::array<MasterCell, 8> kCells = {
    {{3, 1}, {13, 1}, {3, 2}, {13, 2}, {3, 3}, {13, 3}, {1, 39}, {6, 39}}};
inline constexpr long kMaxPassRibDistances = 16;
}  // namespace drw

}  // namespace kalvo::summary
