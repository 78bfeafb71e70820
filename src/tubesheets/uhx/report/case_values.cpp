// The checked per-case accessors of the UHX tubesheet reports.

#include "tubesheets/uhx/report/case_values.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "engine.h"
#include "run/hostcalls.h"

namespace kalvo::uhxreport {

namespace {

// Reads single values out of the analyses' per-case blocks for the report pages, turning a bad
// index into 0 and a log line. Each caseValue overload tests its indices through indexInRange,
// which posts through postUnread, and computes an element position only after all the tests have
// passed. The fixed-analysis overloads share fixedIndices for pass, side, load case and set; the
// others test their own dimensions. largestOperatingGamma is built on caseValue, while caseArray
// hands out a whole array and logs nothing.
constexpr std::int64_t kStatusLevel = 1;

// The ranges of the indices of the per-case arrays.
constexpr long kPasses = 4, kSides = 2, kFixedCases = 13, kSets = 2;
constexpr long kFloatingCases = uhxflt::load::kCases;
constexpr long kKettleStresses = 4;

// Pass, side, load case and set of the fixed analysis's arrays.
bool fixedIndices(Engine& e, std::string_view view, long k, long side, long loadCase,
                  long set) {
    // Every index is checked, so that one call reports each index that is outside.
    const bool kOk = indexInRange(e, view, "pass", k, 1, kPasses);
    const bool sideOk = indexInRange(e, view, "side", side, 1, kSides);
    const bool caseOk = indexInRange(e, view, "load case", loadCase, 1, kFixedCases);
    const bool setOk = indexInRange(e, view, "load set", set, 1, kSets);
    return kOk && sideOk && caseOk && setOk;
}

// The status-log line of a read that finds no value: " UHX report - <view>: <what>, read as 0".
void postUnread(Engine& e, std::string_view view, const std::string& what) {
    // The text names the view and the index but not the caller, so the same bad index met again in
    // a loop gives the same text and is posted once.
    hostStatusLineOnce(e, kStatusLevel,
                       " UHX report - " + std::string(view) + ": " + what + ", read as 0");
}

}  // namespace

bool indexInRange(Engine& e, std::string_view view, std::string_view index, long v, long lo,
                  long hi) {
    // Both ends belong to the range: with 1 to 4, the values 1 and 4 pass and 0 and 5 are logged.
    if (v >= lo && v <= hi) return true;
    postUnread(e, view, std::string(index) + " " + std::to_string(v) + " outside " +
                            std::to_string(lo) + " to " + std::to_string(hi));
    return false;
}

float caseValue(Engine& e, const FixTshLoadCom& block, FixLoadArray a, long k, long side,
                long loadCase, long set) {
    // This is an expected case and not an index error, so it returns before any check could write
    // a log line.
    if (a.j == kNoArray) return 0.f;  // a field the analysis keeps in no array
    const bool arrayOk = indexInRange(e, a.name, "array", a.j, 1, uhxfix::load::kArrays);
    // fixedIndices stands left of the || so that it runs even when the array number is bad. With
    // the operands swapped, a bad array would hide the log lines of the other indices.
    if (!fixedIndices(e, a.name, k, side, loadCase, set) || !arrayOk) return 0.f;
    // element takes its indices in the reverse order of this accessor, set first and pass last.
    // All are plain integers, so a swapped pair would compile and read another element.
    return block(uhxfix::load::element(a.j, set, loadCase, side, k));
}

float largestOperatingGamma(Engine& e, long k, long side, long set) {
    constexpr long kFirstOperatingCase = 5;
    float largest = 0.f;
    for (long c = kFirstOperatingCase; c <= kFixedCases; ++c) {
        const float g = caseValue(e, e.uhx.fixed.load, fixcase::CaseGamma, k, side, c, set);
        // Magnitudes are compared but the signed value is kept: -30 followed by 30 leaves -30, and
        // a later -31 replaces it. A NaN fails the comparison and is passed over.
        if (std::abs(g) > std::abs(largest)) largest = g;
    }
    return largest;
}

std::span<const float> caseArray(const FixTshLoadCom& block, FixLoadArray a) {
    // An array number outside the range gives an empty span without a log line, so callers must
    // test for empty before indexing.
    if (a.j < 1 || a.j > uhxfix::load::kArrays) return {};
    // element counts from 1 and data() from 0, hence the - 1. The span points into the block
    // itself and is valid only as long as the block is.
    return {block.data() + uhxfix::load::element(a.j, 1, 1, 1, 1) - 1,
            static_cast<std::size_t>(uhxfix::load::kArraySize)};
}

float caseValue(Engine& e, const FixTshCaseCom& block, FixResultArray a, long k, long side,
                long loadCase, long set) {
    namespace env = uhxfix::env;
    // The kind selects both the permitted array numbers and the element formula. The two choices
    // must agree, or a number checked for one group would be located in the other.
    const bool shear = a.kind == FixResultArray::Kind::Shear;
    const bool arrayOk =
        shear ? indexInRange(e, a.name, "array", a.j, env::ShearDiameterArray,
                             env::ZeroJointPeArray)
              : indexInRange(e, a.name, "array", a.j, env::FinalPt, env::FinalBuckling);
    if (!fixedIndices(e, a.name, k, side, loadCase, set) || !arrayOk) return 0.f;
    return block(shear ? env::shearArrayElement(a.j, set, loadCase, side, k)
                       : env::caseArrayElement(a.j, set, loadCase, side, k));
}

float caseValue(Engine& e, const FixTshShellCom& block, long m, long side, long loadCase,
                long set) {
    constexpr std::string_view view = "KettleCaseValues";
    const bool mOk = indexInRange(e, view, "stress", m, 1, kKettleStresses);
    // These stresses have no pass index, so a constant 1 satisfies the pass check and only side,
    // load case and set can fail in it.
    if (!fixedIndices(e, view, 1, side, loadCase, set) || !mOk) return 0.f;
    return block(kettleshell::caseStressWord(set, loadCase, side, m));
}

float caseValue(Engine& e, const FltTshLoadCom& block, long j, long k, long side, long loadCase) {
    constexpr std::string_view view = "FltTshLoadCom";
    const bool jOk = indexInRange(e, view, "array", j, 1, uhxflt::load::kArrays);
    const bool kOk = indexInRange(e, view, "pass", k, 1, kPasses);
    const bool sideOk = indexInRange(e, view, "side", side, 1, kSides);
    const bool caseOk = indexInRange(e, view, "load case", loadCase, 1, kFloatingCases);
    // The four results were computed beforehand, so the short-circuit here skips no log line.
    if (!(jOk && kOk && sideOk && caseOk)) return 0.f;
    return block(uhxflt::load::element(j, k, side, loadCase));
}

float caseValue(Engine& e, const UTubeTshCom& block, long first, long cond, long pressureSet,
                long loadCase) {
    constexpr std::string_view view = "UTubeTshCom case array";
    const auto& arrays = utube::kCaseArrays;
    // A range test would not do here: a word between two starts lies inside the block but would
    // shift every element read from it. Only the listed starting words are accepted.
    const bool arrayOk = std::find(arrays.begin(), arrays.end(), first) != arrays.end();
    if (!arrayOk) postUnread(e, view, "word " + std::to_string(first) + " begins no case array");
    const bool condOk = indexInRange(e, view, "condition", cond, 1, utube::kStates);
    const bool setOk = indexInRange(e, view, "pressure set", pressureSet, 1, utube::kPressureSets);
    const bool caseOk = indexInRange(e, view, "loading case", loadCase, 1, utube::kLoadCases);
    if (!(arrayOk && condOk && setOk && caseOk)) return 0.f;
    return block(utube::caseWord(first, cond, pressureSet, loadCase));
}

float caseValue(Engine& e, const UTubeHeadCom& block, long array, long cond, long loadCase) {
    constexpr std::string_view view = "UTubeHeadCom";
    const bool arrayOk = indexInRange(e, view, "array", array, 1, utube::kHeadArrays);
    const bool condOk = indexInRange(e, view, "condition", cond, 1, utube::kStates);
    // The head terms have their own number of loading cases, fewer than the U-tube case arrays
    // above, so the two limits are not interchangeable.
    const bool caseOk = indexInRange(e, view, "loading case", loadCase, 1, utube::kHeadCases);
    if (!(arrayOk && condOk && caseOk)) return 0.f;
    return block(utube::headWord(array, cond, loadCase));
}

float caseValue(Engine& e, const UhxCaseArrays& block, long loadCase, long side) {
    constexpr std::string_view view = "UhxCaseArrays";
    // Load case 14 on side 1, for example, logs "load case 14 outside 1 to 13" and reads 0.
    const bool caseOk = indexInRange(e, view, "load case", loadCase, 1, uhxcase::kLoadCases);
    const bool sideOk = indexInRange(e, view, "side", side, 1, uhxcase::kSides);
    if (!(caseOk && sideOk)) return 0.f;
    return block(uhxcase::flangeLoadWord(loadCase, side));
}

}  // namespace kalvo::uhxreport
