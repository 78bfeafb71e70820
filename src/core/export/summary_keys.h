#pragma once
// The result-key tables of the output section and of its first summary exporters (the
// nozzle marks, the material list, the design data and the weights): each key with the
// master cell it writes, in the order written, and the exporters' own limits and letters.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/master.h"

namespace kalvo::summary {

// ---- nozzle marks
// The ten component slots of nozzle n are n plus each of these offsets: neck, dome part,
// flange, pad and the further parts of the nozzle.
inline constexpr std::array<long, 10> kNozzleSlotOffsets = {60,  70,  80,  90,  130,
                                                            140, 150, 160, 170, 190};
inline constexpr long kNameWidth = 24;

// Common- and summary-vocabulary names a unit without a tube bundle prints under other
// slots: slot `to` takes the name stored for `from`.
struct NameSwap {
    long to, from;
};
inline constexpr std::array<NameSwap, 8> kNoBundleNames = {
    {{17, 203}, {18, 204}, {31, 205}, {32, 206}, {101, 207}, {102, 208}, {107, 209}, {108, 210}}};

// ---- material list
inline constexpr long kMaterialListMax = 100;
inline constexpr float kLowestListedMaterial = 100.f, kHighestListedMaterial = 30000.f;
// Slots never in the material list (general data and the side slots, 121-125; 128-130).
constexpr bool notListed(long s) { return (s >= 121 && s <= 125) || (s >= 128 && s <= 130); }

// Tube areas: d, N, L, A of the tubes and the two tubesheet thicknesses.

struct RealKey {
    std::string_view key;
    MasterCell cell;
};
inline constexpr std::array<RealKey, 18> kMaterialKeys = {{
    {"TubShMtl", {2, 11}},
    {"TubesMtlNum", {2, 38}},
    {"BaffleMtl", {2, 39}},
    {"ShellMtlNum", {2, 1}},
    {"FrontHeadCylMtlNum", {2, 2}},
    {"RearHeadCylMtlNum", {2, 3}},
    {"ShellCovCylMtlNum", {2, 4}},
    {"FrontHeadCovMtlNum", {2, 5}},
    {"RearHeadCovMtlNum", {2, 6}},
    {"ShellCovMtlNum", {2, 7}},
    {"KettleShellCylMtlNum", {2, 127}},
    {"KettleReducerMtlNum", {2, 126}},
    {"ShellCladMtlNum", {25, 1}},
    {"FrontHeadCylCladMtlNum", {25, 2}},
    {"KettleCylinderOD", {3, 127}},
    {"KettleCylinderThk", {4, 127}},
    {"KettleReducerOD", {3, 126}},
    {"KettleReducerThk", {4, 126}},
}};

// ---- design data
inline constexpr std::string_view kFrontLetters = "ABN";
inline constexpr std::string_view kRearLetters = "LMNPSTUW";
inline constexpr std::string_view kShellLetters = "EFGHJKXV";
inline constexpr std::string_view kClassLetters = "BCR";
inline constexpr long kKettleShellTens = 6;
inline constexpr long kChannelTens = 2, kChannelFlangelessTens = 3;
inline constexpr long kFrontC = 31, kFrontH = 33, kFrontD = 34, kRearC = 31, kRearH = 33,
                      kShellV = 53;
inline constexpr long kJisVariant = 2, kJisStandard = 6;
// Nozzle flange ratings: class numbers 150 to 2500, then the PN numbers of two series.
inline constexpr std::array<float, 25> kFlangeRatings = {
    150, 300, 400, 600, 900, 1500, 2500, 10, 16, 20, 25, 40, 50,
    100, 6,   10,  16,  25,  40,   64,   100, 160, 250, 320, 400};
inline constexpr long kTemaSpecClassMax = 3;
inline constexpr std::int32_t kTemaSpec = 5, kApi660Spec = 6, kApi660 = 2;
// Second DesignCodeSpec line: ASME division/class selector 2, 3, 4 gives 7, 8, 9.
inline constexpr long kDivClassFirst = 2, kDivClassLast = 4, kDivClassSpecOffset = 5;

// When a design-data key is written.
enum class When { Always, Bundle, FixedTubesheets, AlwaysEvenZero, BundleEvenZero };
struct DesignKey {
    std::string_view key;
    MasterCell cell;
    When when;
};
// The keys from the pressures to the radiography and passes, in the order written.
inline constexpr std::array<DesignKey, 32> kDesignKeys = {{
    {"DesPressSS", {19, 41}, When::Always},
    {"DesPressSS_StaticHd", {17, 41}, When::Always},
    {"DesPressTS", {19, 42}, When::Bundle},
    {"DesPressTS_StaticHd", {17, 42}, When::Bundle},
    {"DesPressVacSS", {2, 129}, When::Always},
    {"DesPressVacTS", {2, 130}, When::Bundle},
    {"TestPressSS", {2, 124}, When::Always},
    {"TestPressTS", {2, 125}, When::Bundle},
    {"DesTempSS", {5, 124}, When::Always},
    {"DesTempTS", {5, 125}, When::Bundle},
    {"TshDesTemp", {1, 129}, When::Always},
    {"VacDesTempSS", {22, 124}, When::Always},
    {"VacDesTempTS", {22, 125}, When::Bundle},
    {"VacTshDesTemp", {22, 126}, When::Always},
    {"ShlMeanMetalTemp", {9, 124}, When::FixedTubesheets},
    {"TubeMeanMetalTemp", {9, 125}, When::FixedTubesheets},
    {"TshMeanMetalTemp", {1, 130}, When::FixedTubesheets},
    {"CorAllowSS", {6, 124}, When::Always},
    {"CorAllowTS", {6, 125}, When::Bundle},
    {"FrTshCorAllowSS", {6, 129}, When::Always},
    {"FrTshCorAllowTS", {6, 130}, When::Always},
    {"ReTshCorAllowSS", {7, 129}, When::Always},
    {"ReTshCorAllowTS", {7, 130}, When::Always},
    {"RadgrSS", {7, 124}, When::Always},
    {"RadgrTS", {7, 125}, When::Bundle},
    {"PassNumSS", {8, 124}, When::Always},
    {"PassNumTS", {8, 125}, When::Bundle},
    {"SSNozRatingNum", {3, 124}, When::Always},
    {"TSNozRatingNum", {3, 125}, When::Bundle},
    {"PostWldHtTrSS", {10, 124}, When::AlwaysEvenZero},
    {"PostWldHtTrTS", {10, 125}, When::BundleEvenZero},
    {"DesignCodeSpec", {12, 123}, When::Always},
}};
inline constexpr std::array<RealKey, 3> kWeightKeys = {{
    {"WeightEmpty", {5, 123}},
    {"WeightFull", {6, 123}},
    {"WeightBund", {7, 123}},
}};

}  // namespace kalvo::summary
