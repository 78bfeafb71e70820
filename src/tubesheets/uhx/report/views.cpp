// The views of the UHX tubesheet reports over the calculations' records and blocks.

#include "tubesheets/uhx/report/views.h"

#include "core/cells/tubesheet.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "engine.h"
#include "run/compstore.h"

namespace kalvo::uhxreport {

namespace {

// Gives the tubesheet reports checked read access to results held in the engine's blocks and in
// the record store. An accessor checks its indexes through indexInRange, turns them into a word or
// array position, and returns that element, or 0 when a check fails. The fixed-analysis record
// needs an order of calls: readFixedRecord brings one record into the shared input buffer, and
// fixedRecordWord then reads from whatever that buffer holds. The other readers go straight to
// blocks that stay in memory. Three setters at the end write single words of the U-tube block,
// with no index to check.
constexpr long kSides = 2, kSets = 2, kLoadCases = 13;
constexpr long kHemiValues = 5;
constexpr long kPairs = TshPairs::kPairs;
constexpr long kUserEntries = 10;  // entry 10 is never written and reads 0
constexpr long kGapComponents = 3, kGapClasses = 4;
constexpr long kDiv2Records = 2;
// Lies outside the keyed path: it is returned when no store read was attempted, so a caller can
// tell a bad index from a record that was never stored (status 1).
constexpr long kNoStatus = -1;

// Side, load set and load case of the fixed analysis's tables.
bool sideOk(Engine& e, std::string_view view, long side) {
    return indexInRange(e, view, "side", side, 1, kSides);
}
bool setOk(Engine& e, std::string_view view, long set) {
    return indexInRange(e, view, "load set", set, 1, kSets);
}
bool caseOk(Engine& e, std::string_view view, long loadCase) {
    return indexInRange(e, view, "load case", loadCase, 1, kLoadCases);
}

// Element i (1-based) of a table of the nozzle clearance block.
template <std::size_t N>
float element(Engine& e, std::string_view view, std::string_view index,
              const std::array<float, N>& a, long i, long last) {
    // The check has to come before the subtraction, since i = 0 would wrap to a huge unsigned
    // index. It tests against last, not N, so a caller must pass a last no greater than N.
    if (!indexInRange(e, view, index, i, 1, last)) return 0.f;
    return a[static_cast<std::size_t>(i - 1)];
}

}  // namespace

// ---- UhxFixedRecord ----

long fixedRecordKey(long component, long set) {
    // An unknown tubesheet gives 0 before the load set is looked at. Rear tubesheet with set 2
    // falls through to the second test and gives RearTshNewRecord, key 121.
    const bool front = component == slot::FrontTubesheet;
    if (!front && component != slot::RearTubesheet) return 0;
    if (set == 1) return front ? slot::FrontTshValues : slot::RearTshValues;
    if (set == 2) return front ? slot::FrontTshNewRecord : slot::RearTshNewRecord;
    return 0;
}

std::int64_t readFixedRecord(Engine& e, long component, long set) {
    constexpr std::string_view view = "UhxFixedRecord";
    const long key = fixedRecordKey(component, set);
    if (key == 0) {
        // Names the index that is wrong (the other one is in range).
        if (component != slot::FrontTubesheet && component != slot::RearTubesheet)
            indexInRange(e, view, "tubesheet", component, slot::FrontTubesheet,
                         slot::RearTubesheet);
        // Called only for its log line, so the result is dropped. With a bad tubesheet and a bad
        // set, both are reported.
        setOk(e, view, set);
        return kNoStatus;
    }
    std::int64_t status = compstore::Done;
    // Fills the input buffer that all records share, so a second call replaces the first record.
    // Take the words needed from one tubesheet or load set before reading the next.
    DSKIO(e, compstore::Read, 0, 0, key, status);
    return status;
}

float fixedRecordWord(Engine& e, long n) {
    if (!indexInRange(e, "UhxFixedRecord", "word", n, 1, compstore::kBufferWords)) return 0.f;
    // Nothing here knows which record the buffer holds; the caller must have just read the one it
    // wants and looked at the status.
    return e.store.in(n);
}

float storedLoadSet(Engine& e, long component) {
    constexpr std::string_view view = "UhxStoredCondition";
    if (!indexInRange(e, view, "tubesheet", component, slot::FrontTubesheet, slot::RearTubesheet))
        return 0.f;
    // The stored-condition cell is kept under the slot that also serves as the tubesheet's load
    // set 1 record key, whichever set was stored last.
    const long cellSlot =
        component == slot::FrontTubesheet ? slot::FrontTshValues : slot::RearTshValues;
    return e.master.M(cells::tubesheet::UhxStoredCondition, cellSlot);
}

// ---- Kettle shell and channel heads ----

float kettleSetValue(Engine& e, long j, long set) {
    constexpr std::string_view view = "KettleSetValues";
    // Evaluated ahead of the if so that a wrong j and a wrong set each get a log line. Testing jOk
    // first inside the condition would skip the set check.
    const bool jOk = indexInRange(e, view, "value", j, 1, kettleshell::kArrays);
    if (!setOk(e, view, set) || !jOk) return 0.f;
    return e.uhx.kettle.byCondition(j, set);
}

// The values the analysis keeps of a head without a cylinder in configuration a (its cone):
// 1 the half-apex angle, 2 the cone step's second value, 3 the small-end diameter with its
// allowances, 4 the junction decay length, 5 the cone allowance; per condition and side.
float hemiHeadValue(Engine& e, long j, long side, long set) {
    namespace aux = uhxfix::aux;
    constexpr std::string_view view = "HemiHeadValues";
    const bool jOk = indexInRange(e, view, "value", j, 1, kHemiValues);
    const bool sOk = sideOk(e, view, side);
    // Must return before the table lookup below, because j - 1 indexes kFirst directly: j = 3
    // takes kFirst[2], ConeSmallEnd.
    if (!(setOk(e, view, set) && sOk && jOk)) return 0.f;
    constexpr long kFirst[] = {aux::ConeAngle, aux::ConeSecond, aux::ConeSmallEnd, aux::ConeDecay};
    const long first = j <= 4 ? kFirst[j - 1]
                              : (side == 1 ? aux::FrontConeCorrosion : aux::RearConeCorrosion);
    return e.uhx.fixed.aux(aux::group(first, set, side));
}

float hemiChannelTerm(Engine& e, long first, long side, long set) {
    namespace aux = uhxfix::aux;
    constexpr std::string_view view = "hemispherical channel terms";
    // Only the exact first word of one of these six groups is accepted; a word inside a group
    // gives 0, because group() works from a group's start.
    const bool groupOk = first == aux::ConeC1 || first == aux::ConeC2 || first == aux::ConeC3 ||
                         first == aux::ConeC4 || first == aux::ConeC5 ||
                         first == aux::ConeDeltaTerm;
    if (!groupOk) indexInRange(e, view, "group", first, aux::ConeC1, aux::ConeDeltaTerm);
    const bool sOk = sideOk(e, view, side);
    if (!(setOk(e, view, set) && sOk && groupOk)) return 0.f;
    return e.uhx.fixed.aux(aux::group(first, set, side));
}

// ---- UhxRptCom ----

float rptCaseValue(Engine& e, long base, long loadCase) {
    if (!caseOk(e, "UhxRptCom", loadCase)) return 0.f;
    return e.uhx.rpt(uhxrpt::caseWord(base, loadCase));
}

// ---- TshPairs, TshRptCom ----

float extensionPair(Engine& e, long j, long side) {
    constexpr std::string_view view = "TshPairs";
    const bool jOk = indexInRange(e, view, "pair", j, 1, kPairs);
    if (!sideOk(e, view, side) || !jOk) return 0.f;
    return e.tshPairs.pair(j, side);
}

float untubedSideValue(Engine& e, long first, long side) {
    if (!sideOk(e, "TshRptCom", side)) return 0.f;
    // Only side is checked; first must be the base word of a per-side value.
    return e.tubesheets.report.words(tshrpt::perSide(first, side));
}

// ---- TshJointCom ----

float jointColumnValue(Engine& e, JointColumnTable table, long column) {
    if (!indexInRange(e, "TshJointCom", "joint column", column, 1, tshjoint::kEntries)) return 0.f;
    const auto& w = e.uhx.joint.words;
    switch (table) {
        // Column 1 reads word 626 and column 10 word 635. Column 4 reads word 629, which starts
        // each run as 2.
        case JointColumnTable::TypeOrder: return w(tshjoint::FirstJointTypeEntry - 1 + column);
        case JointColumnTable::EffDesign: return w(tshjoint::FrUntested(column));
        case JointColumnTable::EffTest: return w(tshjoint::FrTested(column));
    }
    // Reached only by a value outside the enumerators, and without a log line.
    return 0.f;
}

float jointCaseValue(Engine& e, JointCaseTable table, long column, long loadCase) {
    constexpr std::string_view view = "TshJointCom";
    const bool columnOk = indexInRange(e, view, "joint column", column, 1, tshjoint::kEntries);
    if (!caseOk(e, view, loadCase) || !columnOk) return 0.f;
    const auto& w = e.uhx.joint.words;
    switch (table) {
        case JointCaseTable::AllowDesign: return w(tshjoint::CaseLoadUntested(column, loadCase));
        case JointCaseTable::AllowTest: return w(tshjoint::CaseLoadTested(column, loadCase));
        case JointCaseTable::LoadFactor: return w(tshjoint::CaseFactor(column, loadCase));
        case JointCaseTable::LoadLimit: return w(tshjoint::CaseFullLoad(column, loadCase));
    }
    return 0.f;
}

namespace {
// The first word (entry 0) of a load-case table and of its user table.
struct LoadTableBases {
    long cases, user;
};
LoadTableBases bases(JointLoadTable table) {
    namespace jt = uhxfix::joint;
    switch (table) {
        case JointLoadTable::TubeTemp: return {jt::TubeMetalBase, jt::TubeMetalInputBase};
        case JointLoadTable::ShellTemp: return {jt::ShellMetalBase, jt::ShellMetalInputBase};
        case JointLoadTable::TubePress: return {jt::TubePressureBase, jt::TubePressureInputBase};
        case JointLoadTable::ShellPress: return {jt::ShellPressureBase, jt::ShellPressureInputBase};
    }
    return {jt::TubeMetalBase, jt::TubeMetalInputBase};
}
}  // namespace

float jointLoadCase(Engine& e, JointLoadTable table, long loadCase) {
    if (!caseOk(e, "TshJointCom load cases", loadCase)) return 0.f;
    // The base is entry 0, so adding the 1-based case lands on its word: case 1 is one word past
    // the base.
    return e.uhx.joint.words(bases(table).cases + loadCase);
}

float jointUserCase(Engine& e, JointLoadTable table, long entry) {
    if (!indexInRange(e, "TshJointCom user load cases", "entry", entry, 1, kUserEntries))
        return 0.f;
    return e.uhx.joint.words(bases(table).user + entry);
}

// ---- Div2MatRecC ----

float div2TshYield(Engine& e, long k) {
    if (!indexInRange(e, "Div2MatRecC", "record", k, 1, kDiv2Records)) return 0.f;
    return e.div2.recC(k)(div2w::Yield);
}

// ---- NozzleTshGap ----

float gapComponent(Engine& e, GapComponent what, long b) {
    const auto& g = e.nozzles.bands;
    // The arrays share one type, so the conditional yields a reference and nothing is copied.
    // Limit is the fall-through choice.
    const auto& a = what == GapComponent::D ? g.diameter
                    : what == GapComponent::T ? g.thickness
                                              : g.limit;
    return element(e, "NozzleTshGap", "component", a, b, kGapComponents);
}

float gapNozzle(Engine& e, GapNozzle what, long m) {
    const auto& g = e.nozzles.bands;
    const auto& a = what == GapNozzle::Size    ? g.opening
                    : what == GapNozzle::Dia03 ? g.openingLimit
                    : what == GapNozzle::Limit ? g.bandLimit
                                               : g.edge;
    return element(e, "NozzleTshGap", "location class", a, m, kGapClasses);
}

// ---- UTubeTshCom ----

float utubeWord(Engine& e, long word) {
    if (!indexInRange(e, "UTubeTshCom", "word", word, 1, utube::kWords)) return 0.f;
    return e.uhx.utube(word);
}

float utubePair(Engine& e, long first, long cond) {
    constexpr std::string_view view = "UTubeTshCom pair";
    // The upper limit stops one word short of the block so that the second word of the pair still
    // lies inside it.
    const bool firstOk = indexInRange(e, view, "word", first, 1, utube::kWords - 1);
    if (!indexInRange(e, view, "condition", cond, 1, utube::kStates) || !firstOk) return 0.f;
    return e.uhx.utube(utube::pairWord(first, cond));
}

// Writes the shared block itself, so later reads of this word, through utubeWord or directly, see
// v until something writes it again.
void setUtubeBendAllow(Engine& e, float v) { e.uhx.utube(utube::TsBendAllow) = v; }
void setUtubeDo(Engine& e, float v) { e.uhx.utube(utube::Do) = v; }
void setUtubeShellBandLen(Engine& e, float v) { e.uhx.utube(utube::ShellBandLen) = v; }

}  // namespace kalvo::uhxreport
