// The fixed-tubesheet report in the Division 2 (4.18) form: the frame. It reloads the
// tubesheet record of the load set reported, picks and marks the governing load case from the
// analysis's per-case arrays, chooses the heading and the formula texts of the unit's
// configuration, and walks the page sequence with its page counter and page breaks; the pages'
// value lines are written by the page groups (fixed_div2_pages.h). It ends with the per-case
// result lists of tubesheet 11 and the two largest required thicknesses in the results file.

#include "tubesheets/uhx/report/fixed_div2_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/reportfile.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/results.h"
#include "tubesheets/uhx/report/fixed_div2_pages.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo {

namespace {

using uhxreport::FixedDiv2Report;
namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
namespace fc = uhxreport::fixcase;

// Turns the stored results of one fixed tubesheet into report pages and results-file entries.
// RTSFX2 turns away a tubesheet other than 11 or 12 and otherwise runs a Frame built for that one
// call: setUp fills the report state r_, then pages passes r_ with a page key to the page group
// functions. The record of the chosen load set has to be loaded before its words are read, and
// side, variant and load set have to be settled before the per-case arrays are indexed. Governing
// case, configuration letter and page counter in r_ steer which pages appear, while the engine
// carries inputs, record and output.
constexpr std::int64_t kStatusLevel = 1;
constexpr long kVariants = 4, kSets = 2, kSides = 2;
constexpr long kLastDesignCase = 4;  // cases 1 to 4: the paragraph of 4.18.7
constexpr long kModulusCases = 3;    // cases whose modulus factors add the factor pages
constexpr float kNoJoint = 1e20f;    // KJ of a unit without joint stiffness
constexpr float kMuStarHigh = 0.6f, kMuStarLow = 0.1f;
constexpr float kSegmentRatio = 0.15f;  // untubed segment height over the shell ID
constexpr float kTwoSets = 2.f, kOption2 = 2.f, kOption1 = 1.f;
constexpr std::int64_t kTubeToTubesheetExpansion = 3;  // the interface-pressure method of V_MB0121
constexpr float kFrontHemiHead = 33.f;                 // front head type code
constexpr float kKettleShell = 60.f;                   // shell type code
constexpr float kTableBaffle = 5.f;                    // baffle type code
constexpr std::size_t kMaterialChars = 60, kTitleChars = 24;
constexpr int kTitleSection = 2, kGeneralTitle = 13;  // V_VVOS: the general tubesheet title
constexpr long kFirstUserEntry = 5, kLastUserEntry = 10;

// The per-case arrays the report exports for tubesheet 11, in the order the results file
// carries them (the tube-side pressures twice).
struct Export {
    std::string_view key;
    long array;  // uhxfix::load
};
// The extent has to match the number of rows. With fewer rows the remainder would be
// value-initialized to an empty key and array 0, and the loop in closingPages would write those
// too. The repeated ArPressCasesTS row is part of the sequence, so the rows must not be sorted or
// merged.
constexpr std::array<Export, 20> kExports{{
    {"Ar_Sigma_To", ld::TubeStressFq},               // sigma_t,o
    {"ArSigmaTubshOrig", ld::BendingStressElastic},  // sigma, elastic pass
    {"ArTauOrigOld", ld::ShearStressBasicCopy},      // tau by the basic formula
    {"ArTauOrigNew", ld::ShearStressForceCopy},      // tau with FQ
    {"ArFQOrig", ld::FqMaxCopy},                     // FQ
    {"Arphiorig", ld::PhiElastic},                   // Phi, elastic pass
    {"ArPeOrig", ld::PeElastic},                     // Pe, elastic pass
    {"ArPwOrig", ld::FlangePressureElastic},         // PW, elastic pass
    {"ArQ3Orig", ld::Q3Elastic},                     // Q3, elastic pass
    {"Ar_SigmaFtMin", ld::TubeStress1},              // sigma_t,1
    {"Ar_SigmaFtMax", ld::TubeStress2},              // sigma_t,2
    {"Ar_FtMin", ld::TubeFactorMin},                 // Ft,min
    {"Ar_FtMax", ld::TubeFactorMax},                 // Ft,max
    {"Ar_xFtMin", ld::TubeFactorMinX},               // x at Ft,min
    {"Ar_xFtMax", ld::TubeFactorMaxX},               // x at Ft,max
    {"ArPressCasesSS", ld::ShellPressure},           // Ps
    {"ArPressCasesTS", ld::TubePressure},            // Pt
    {"ArPressCasesTS", ld::TubePressure},            // Pt again
    {"Arsigma_sOut", ld::ShellStress},               // sigma_s
    {"Arsigma_cOut", ld::ChannelStress},             // sigma_c
}};

// The whole 208-value block of case array j.
std::span<const float> caseArray(const Engine& e, long j) {
    // ld::element gives a position counted from 1, hence the subtraction before it is added to the
    // data pointer. The block runs through 4 variants, 2 sides, 13 cases and 2 load sets, 4 x 2 x
    // 13 x 2 = 208 values. The span only views the engine's storage and copies nothing.
    return {e.uhx.fixed.load.data() + ld::element(j, 1, 1, 1, 1) - 1,
            static_cast<std::size_t>(ld::kArraySize)};
}

// One object serves one report. It holds the engine by reference and the report state by value, so
// its choices end with it, except for what it writes into the engine: the load set toggle in the
// master and the governing case in the record. The page code is kept as a view, so the caller's
// text has to outlive the run.
class Frame {
  public:
    Frame(Engine& e, std::string_view code, std::int64_t tubesheet, std::int64_t both) : e_(e) {
        r_.pageCode = code;
        r_.tubesheet = tubesheet;
        r_.bothReported = both;
    }

    void run() {
        setUp();
        pages();
    }

  private:
    // The three short readers differ in their source: in takes the input cells, word the record
    // that readFixedRecord loaded for this tubesheet and load set, and kept the block the analysis
    // left behind. The same quantity may stand in more than one of them with different values, so
    // they are not interchangeable.
    float in(long id) const { return e_.input.cells(id); }
    float word(long n) const { return uhxreport::fixedRecordWord(e_, n); }
    float kept(long w) const { return e_.uhx.fixed.cases(w); }
    // Only the load case varies here; variant, side and load set come from r_. A call made before
    // setUp has settled these three would silently read the defaults, variant 1, side 1 and set 1.
    float caseOf(uhxreport::FixLoadArray a, long loadCase) const {
        return uhxreport::caseValue(e_, e_.uhx.fixed.load, a, r_.variant, r_.side, loadCase,
                                    r_.loadSet);
    }

    // An index the analysis handed over outside its range is taken as 1, with a status line.
    long inRangeOr1(float v, long hi, std::string_view what) {
        const long n = static_cast<long>(v);
        // Only whole numbers pass: with hi = 2, a 2 returns 2, while 1.5 truncates to 1, differs
        // from itself after the conversion and falls through to the fallback.
        if (v >= 1.f && v <= static_cast<float>(hi) && static_cast<float>(n) == v) return n;
        // An exact 0 also becomes 1 but without a status line; any other rejected value is
        // reported.
        if (v != 0.f)
            hostStatusLineOnce(e_, kStatusLevel,
                               " Fixed tubesheet report: " + std::string(what) + " " +
                                   std::to_string(v) + " outside 1 to " + std::to_string(hi) +
                                   ", taken as 1");
        return 1;
    }

    long pickLoadSet() {
        if (in(in::LoadSetOption) == kTwoSets) {
            // The reference writes the new value back to the master, so the toggle outlives this
            // report and successive calls alternate between the sets: 0 gives 1, then 1 gives 2,
            // then 2 gives 1 again. A second call within one report would therefore move on to the
            // other set.
            float& toggle = e_.master.M(cells::tubesheet::LoadSetToggle);
            // Three tests in this order: a toggle at 2 ends at 1.
            if (toggle == 2.f) toggle = 0.f;
            // This test has to stand before the next one. In the opposite order a toggle of 0
            // would become 1 and then 2 in the same call, and set 1 would never be chosen.
            if (toggle == 1.f) toggle = 2.f;
            if (toggle == 0.f) toggle = 1.f;
            return inRangeOr1(toggle, kSets, "load set");
        }
        // The set the analysis stored last for this tubesheet (master cell of its own); the
        // kept block's reported condition is that of the tubesheet analysed last, and the
        // record of the other set may be a stale one of an earlier call.
        return inRangeOr1(uhxreport::storedLoadSet(e_, static_cast<long>(r_.tubesheet)), kSets,
                          "load set");
    }

    // The steps depend on each other. The load set is needed to read the record, the record to
    // find D and the texts, and variant, side and load set to search the case arrays. The
    // paragraph number comes last because it follows from the governing case.
    void setUp() {
        const float designCode = e_.master.M(cells::general::DesignCodeSpec);
        const float units = in(in::UnitSystem);
        r_.unitFactor = 1.f;
        // Under RuvozSecond the factor stays 1 in every unit system. Under another code, unit
        // system 2 gives 10 and unit system 3 gives 100.
        if (!code::is(designCode, code::DesignCode::RuvozSecond)) {
            if (units == 2.f) r_.unitFactor = 10.f;
            if (units == 3.f) r_.unitFactor = 100.f;
        }
        r_.paraRef = code::is(e_.master.M(cells::general::ExchangerKind),
                              code::ExchangerKind::FixedTubesheets)
                         ? 13.7f
                         : 14.8f;
        // Gives 1 for tubesheet 11 and 2 for tubesheet 12. The check in RTSFX2 keeps other numbers
        // away, so the result is a valid side index for the case arrays.
        r_.side = static_cast<long>(r_.tubesheet) - (slot::FrontTubesheet - 1);
        const float clad = r_.side == 1 ? e_.master.M(cells::tubesheet::FrontTshCladThickness)
                                        : e_.master.M(cells::tubesheet::RearTshCladThickness);
        // Both texts are 18 characters long; the trailing blanks of the second make up for its
        // shorter symbol, so the field keeps its width whichever is chosen.
        r_.hgText = clad > 0.f ? "MAX[(hg-clad),(0)]" : "MAX[(hg-ct),(0)]  ";
        r_.loadSet = pickLoadSet();
        uhxreport::readFixedRecord(e_, static_cast<long>(r_.tubesheet), r_.loadSet);
        r_.variant = inRangeOr1(kept(uhxfix::env::ReportedVariant), kVariants, "variant");
        e_.store.in(rec::GoverningCase) = kept(uhxfix::env::ReportedCase);
        r_.AL = e_.master.M(cells::bundle::BundleArea);
        r_.CL = e_.master.M(cells::bundle::BundlePerimeter);
        // An entered diameter above 0 goes before the master's; 0 or a negative entry falls back
        // to the master cell. DL becomes D only under option 2, otherwise D is taken from the
        // record, which is why this stands after readFixedRecord.
        r_.DL = in(in::ShearReferenceDiameter) > 0.f
                    ? in(in::ShearReferenceDiameter)
                    : e_.master.M(cells::bundle::ShearReferenceDiameter);
        r_.D = in(in::ShearDiameterChoice) == kOption2 ? r_.DL : word(rec::LimitDiameter);
        governingCase();
        // The case found by the search replaces the one copied from the kept block, so whoever
        // reads it from the record agrees with r_.govCase, including the value 0 when no case
        // needs a positive thickness.
        e_.store.in(rec::GoverningCase) = static_cast<float>(r_.govCase);
        markCases();
        texts();
        // The count starts at -1 only when TubesheetCodeSel is 1 and the two-set option is off,
        // otherwise at 1. caseTablePages sets it to 0 again, so this start value affects only the
        // pages ahead of the load-case tables.
        r_.pageTick.count = -1;
        if (e_.master.M(cells::general::TubesheetCodeSel) != 1.f ||
            in(in::LoadSetOption) == kTwoSets)
            r_.pageTick.count = 1;
        r_.paragraph = r_.govCase <= kLastDesignCase ? "4.18.7" : "4.18.8";
    }

    // The case (1 to 13) of the largest positive value, the earlier of equal ones; 0 when no
    // value is above 0.
    template <class F>
    long largestCase(F&& valueOfCase) const {
        long best = 0;
        float largest = 0.f;
        for (long c = 1; c <= uhxreport::kFixedCases; ++c) {
            const float v = valueOfCase(c);
            // The strict comparison keeps the earlier of equal cases: 0.5, 0.8, 0.8 returns 2. A
            // NaN compares false and is passed over. The comma expression holds both assignments
            // under the one condition, so the value and its case stay in step.
            if (v > largest) largest = v, best = c;
        }
        return best;
    }

    // Each case counts with the larger of its bending and shear thicknesses. Case 3 with 1.2 and
    // 1.5 thus wins over case 5 with 1.4 and 1.3, although case 5 needs more for bending alone.
    void governingCase() {
        r_.govCase = largestCase(
            [&](long c) { return std::max(caseOf(fc::CaseHBend, c), caseOf(fc::CaseHShear, c)); });
    }

    void markCases() {
        // Blanks go into all six rows, including those the pages mark themselves; otherwise an
        // unmarked case would hold an empty view instead of three blanks.
        for (auto& row : r_.marks) row.fill(uhxreport::kNoMark);
        const auto mark = [&](uhxreport::CaseMarkRow row, long c) {
            // largestCase returns 0 when nothing is positive. Such a row stays blank, and the test
            // also keeps c - 1 from indexing before the row.
            if (c > 0)
                r_.marks[static_cast<std::size_t>(row)][static_cast<std::size_t>(c - 1)] =
                    uhxreport::kMark;
        };
        // Tube stresses are compared by magnitude so that compression counts: a case with -90 and
        // 60 enters as 90. Shell and channel stresses below are compared as stored, so a negative
        // one would never be marked.
        mark(uhxreport::CaseMarkRow::Tube, largestCase([&](long c) {
                 return std::max(std::abs(caseOf(fc::CaseSigmaFtMin, c)),
                                 std::abs(caseOf(fc::CaseSigmaFtMax, c)));
             }));
        mark(uhxreport::CaseMarkRow::Shell,
             largestCase([&](long c) { return caseOf(fc::CaseSigmaS, c); }));
        mark(uhxreport::CaseMarkRow::Channel,
             largestCase([&](long c) { return caseOf(fc::CaseSigmaC, c); }));
    }

    void texts() {
        const bool rich = e_.report.rtfFlag > 0;
        // Configuration 1 averages tubesheet, shell and channel temperatures, 2 and 3 leave the
        // channel out, and 4 uses the tubesheet's alone. Any other value leaves the text empty and
        // the flag 0. The letter further down is chosen by a different record word,
        // ConfigurationStored.
        const float tempConfig = word(rec::Configuration);
        if (tempConfig == 1.f) r_.tempText = rich ? "EQUATION00150" : "(T'+T's+T'c)/3";
        if (tempConfig == 2.f || tempConfig == 3.f) {
            r_.tempText = rich ? "EQUATION00151" : "(T'+T's)/2";
            r_.tempFlag = 1;
        }
        if (tempConfig == 4.f) {
            r_.tempText = rich ? "EQUATION00152" : "T'";
            r_.tempFlag = 1;
        }
        const std::array<long, 5> materials{rec::TshMaterial, rec::TubeMaterial, rec::ShellMaterial,
                                            rec::ChannelMaterial, rec::BandMaterial};
        for (std::size_t i = 0; i < materials.size(); ++i) {
            float t = 0.f;
            // Each call leaves the name in the engine's shared property text, so it has to be
            // copied into a string of its own before the next material is looked up. The variable
            // t only receives the numeric result and is not used.
            PROP(e_, propcode::Name, word(materials[i]), t, 0.f, 0.f);
            r_.materialNames[i] =
                std::string(e_.materials.matProp.text.view().substr(0, kMaterialChars));
        }
        struct Config {
            std::string_view letter, gammaB, gammaBKey, ac, acKey, as, asKey;
        };
        static constexpr std::array<Config, 4> kConfigs{{
            {"a", "0", "0", "Dc/2", "EQUATION00507", "Ds/2", "EQUATION00508"},
            {"b", "(Gc-C)/Do", "EQUATION00153", "Gc/2", "EQUATION00509", "Ds/2", "EQUATION00508"},
            {"c", "(Gc-G1)/Do", "EQUATION00154", "Gc/2", "EQUATION00509", "Ds/2", "EQUATION00508"},
            {"d", "(Gc-Gs)/Do", "EQUATION00155", "Gc/2", "EQUATION00509", "Gs/2", "EQUATION00510"},
        }};
        const float config = word(rec::ConfigurationStored);
        for (std::size_t i = 0; i < kConfigs.size(); ++i) {
            // Words 1 to 4 select a to d by exact match. Another value leaves the letter a single
            // blank, and the page sequence then takes the branches for a configuration that is
            // neither a nor d.
            if (config != static_cast<float>(i + 1)) continue;
            const Config& c = kConfigs[i];
            r_.configLetter = c.letter;
            r_.gammaBText = rich ? c.gammaBKey : c.gammaB;
            r_.acText = rich ? c.acKey : c.ac;
            r_.asText = rich ? c.asKey : c.as;
        }
        if (r_.side == 1 && e_.master.M(cells::cylinder::FrontHeadType) == kFrontHemiHead)
            r_.frontHemiFlag = {1.f, 2.f};
        static constexpr std::array<std::string_view, 14> kJointLetters{
            "c)", "a)", "b)", "c)", "d)", "e-1)", "e-2)", "f)", "g)", "h)", "i)", "j)", "k)", "l)"};
        // The weld type is itself the index into the list, so the order of the entries is fixed: 0
        // and 3 both give c), and 5 gives e-1). A type outside 0 to 13 leaves the four blanks set
        // by default.
        const float joint = in(in::CornerWeldType);
        for (std::size_t i = 0; i < kJointLetters.size(); ++i)
            if (joint == static_cast<float>(i)) r_.jointLetter = kJointLetters[i];
        r_.layoutItem = word(rec::PitchPattern) > 2.f ? 28 : 27;
        r_.title = r_.bothReported == 1 ? std::string(CompName(e_, static_cast<int>(r_.tubesheet)))
                                        : std::string(VocabText("V_VVOS", e_.report.vocab.setS.c,
                                                                kTitleSection, kGeneralTitle)
                                                          .substr(0, kTitleChars));
    }

    // ---- The page sequence ----

    using Group = void (*)(Engine&, FixedDiv2Report&, std::string_view);
    // These wrappers give the three page groups one signature. fixedTubePages takes the report as
    // const, so its address would not convert to Group, whereas a call from inside a wrapper
    // accepts the mutable report.
    static void first(Engine& e, FixedDiv2Report& r, std::string_view k) {
        uhxreport::fixedFirstPages(e, r, k);
    }
    static void plate(Engine& e, FixedDiv2Report& r, std::string_view k) {
        uhxreport::fixedPlatePages(e, r, k);
    }
    static void tube(Engine& e, FixedDiv2Report& r, std::string_view k) {
        uhxreport::fixedTubePages(e, r, k);
    }

    // P and P3 get the engine and can act on the output, with 2 or 3 as their block figure. C gets
    // only the counter and advances it without output. N starts a page and does not touch the
    // counter.
    void P() { uhxreport::countPage(e_, r_.pageTick, 2); }
    void P3() { uhxreport::countPage(e_, r_.pageTick, 3); }
    void C() { uhxreport::countPageQuietly(r_.pageTick, 2); }
    void N() { uhxreport::newPage(e_); }

    // Also true when govCase is 0, so a report without a governing case follows the pages and
    // paragraph of the design cases.
    bool smallCase() const { return r_.govCase <= kLastDesignCase; }
    bool letter(std::string_view l) const { return r_.configLetter == l; }
    bool governingPick() const {
        return in(in::GoverningCasePick) == kOption2 && in(in::RaisedAllowableOption) != kOption2;
    }
    // A shell or channel modulus factor of cases 1 to 3 other than 1, unless creep rules out
    // the elastic-plastic reduction.
    bool modulusReduced() const {
        // Both caseTablePages and closingPages ask this, so V_MB0013 and V_MA0045 appear or stay
        // away together.
        if (in(in::CreepOption) == kOption2) return false;
        for (long c = 1; c <= kModulusCases; ++c)
            if (caseOf(fc::CaseFactS, c) != 1.f || caseOf(fc::CaseFactC, c) != 1.f) return true;
        return false;
    }

    void muStarCheck() {
        const float muStar = word(rec::EffLigament);
        // An efficiency of 0 or less counts as not given and draws no warning. Of given values,
        // 0.65 and 0.05 are reported and the limits themselves are not. The message changes
        // nothing in the page sequence.
        if (muStar > 0.f && (muStar > kMuStarHigh || muStar < kMuStarLow))
            PUTMSG(e_, code::msgno::LigamentEfficiencyOutside, msg::Warning, 0, 0, 0, muStar);
    }

    void pages() {
        Engine& e = e_;
        FixedDiv2Report& r = r_;
        const auto page = [&](Group g, std::string_view key) { g(e, r, key); };
        // Whether Pe is exactly 0 decides between several alternative pages below, among them
        // V_RL0033 or V_RL0034 for the tube stresses, where the rows without Pe show Q2 and the
        // limit radius instead.
        const float Pe = word(rec::Pe);
        // First pages.
        P();
        if (e.report.rtfFlag > 0) {
            page(first, "V_IM0004");
            static constexpr std::array<std::string_view, 4> kPictures{"V_IM0010", "V_IM0011",
                                                                       "V_IM0012", "V_IM0013"};
            static constexpr std::array<std::string_view, 4> kLetters{"a", "b", "c", "d"};
            for (std::size_t i = 0; i < kLetters.size(); ++i)
                if (letter(kLetters[i])) page(first, kPictures[i]);
        }
        page(first, "V_RL0001");
        P();
        page(first, in(in::LoadSetOption) <= 1.f ? "V_RL0002" : "V_MB0053");
        P();
        page(first, "V_RL0003");
        if (in(in::TubesheetExtension) == kOption1 &&
            (e.run.rc(rc::JointWeldRule) == kOption2 || in(in::ShellJointType) == kOption1)) {
            P();
            page(first, "V_MB0145");
        }
        if (code::is(e_.master.M(cells::general::ExchangerKind),
                     code::ExchangerKind::FixedTubesheets) &&
            e_.master.M(cells::cylinder::ShellType) == kKettleShell) {
            P();
            page(first, "V_MA0153");
        }
        muStarCheck();
        N();
        page(first, "V_RL0004");
        C();
        page(first, "V_RL0006");
        C();
        page(first, "V_RL0007");
        const float kj = word(rec::JointStiffness);
        // Of two alternative pages, the counter step or break stands before either.
        N();
        // A stiffness of 0 and the stored 1e20 both mean that there is no joint, and both lead to
        // V_RL0018.
        page(first, kj > 0.f && kj != kNoJoint ? "V_RL0008" : "V_RL0018");
        C();
        page(first, letter("d") ? "V_RL0010" : "V_RL0009");
        C();
        page(first, !letter("a") ? "V_RL0012" : "V_RL0011");
        // The tubesheet calculation.
        N();
        page(plate, "V_RL0013");
        C();
        page(plate, "V_RL0014");
        N();
        page(plate, "V_RL0015");
        C();
        page(plate, "V_RL0016");
        N();
        page(plate, "V_RL0017");
        C();
        page(plate, "V_RL0019");
        C();
        if (letter("a")) page(plate, "V_RL0020");
        page(plate, "V_RL0021");
        N();
        page(plate, "V_RL0022");
        C();
        page(plate, "V_RL0023");
        N();
        page(plate, "V_RL0024");
        C();
        page(plate, Pe == 0.f ? "V_RL0026" : "V_RL0025");
        C();
        page(plate, smallCase() ? "V_RL0027" : "V_RL0028");
        N();
        // Pe may have either sign, so its magnitude is compared: -1.5 against a limit of 1.2
        // selects V_RL0029.
        page(plate, std::abs(Pe) > word(rec::ShearPressureLimit) ? "V_RL0029" : "V_RL0030");
        C();
        page(plate, "V_RL0031");
        // Tubes, joint, shell and channel.
        N();
        page(tube, "V_RL0032");
        C();
        page(tube, Pe != 0.f ? "V_RL0033" : "V_RL0034");
        C();
        page(tube, "V_RL0035");
        C();
        page(tube, smallCase() ? "V_RL0036" : "V_RL0037");
        C();
        page(tube, "V_RL0038");
        C();
        page(tube, "V_RL0039");
        C();
        page(tube, Pe != 0.f ? "V_RL0040" : "V_RL0041");
        C();
        // Ct not above the slenderness selects the elastic buckling page: Ct 120 with slenderness
        // 150 prints V_RL0042, with slenderness 90 V_RL0043. Equality goes to the elastic page.
        page(tube, word(rec::BucklingCt) <= word(rec::Slenderness) ? "V_RL0042" : "V_RL0043");
        C();
        page(tube, "V_RL0044");
        N();
        page(tube, "V_RL0045");
        if (!letter("d")) {
            C();
            page(tube, "V_RL0046");
            // This step serves whichever page comes next: V_RL0050 or V_RL0051 for b and c,
            // V_RL0047 for a. Moving it under the following condition would lose the count for a.
            // Configuration d skips the whole block and ends with the shell membrane page.
            C();
            if (!letter("a")) page(tube, smallCase() ? "V_RL0050" : "V_RL0051");
        }
        if (letter("a")) {
            page(tube, "V_RL0047");
            C();
            page(tube, smallCase() ? "V_RL0048" : "V_RL0049");
        }
        ReportComponentBreak(e);
        caseTablePages();
        closingPages();
        maxima();
    }

    // The load-case tables, stress summaries, shell band, elastic-plastic and load-case
    // pressure pages.
    void caseTablePages() {
        const auto page = [&](std::string_view key) { uhxreport::fixedCaseTables(e_, r_, key); };
        if (governingPick()) {
            N();
            page("V_MB0052");
            N();
            page("V_MB0042");
        } else {
            N();
            page("V_RL0052");
        }
        // The tables start from a fresh count, whatever the quiet steps of the calculation pages
        // added up to.
        r_.pageTick.count = 0;
        if (modulusReduced()) {
            P();
            page("V_MB0013");
        }
        P();
        page("V_RL0053");
        P();
        page("V_MB0138");
        if (in(in::ReportOption1719) == kOption2) page("V_MB0142");
        P();
        page("V_MB0139");
        if (in(in::ShellSideOption586) == kOption2) page("V_TE0005");
        if (word(rec::BandThickness) > 0.f) {
            P();
            page("V_MB0077");
            P();
            page("V_MB0078");
        }
        // These are the two factors of the loaded record, while modulusReduced looks at cases 1 to
        // 3 of the arrays and at the creep option. V_MB0092 can therefore appear without V_MB0013,
        // and the reverse.
        if (word(rec::ShellPlasticFactor) != 1.f || word(rec::ChannelPlasticFactor) != 1.f) {
            P();
            page("V_MB0092");
        }
        P();
        page("V_RL0054");
        P3();
        page("V_MB0094");
        P3();
        page(in(in::BasicShearFormula) != kOption1 ? "V_MB0051" : "V_MA0043");
    }

    bool bafflePageShown() const {
        const MasterCell thickness[kSides] = {
            {cells::tubesheet::CodeThickness, slot::FrontTshValues},
            {cells::tubesheet::CodeThickness, slot::RearTshValues}};
        const auto& rpt = e_.tubesheets.report.words;
        // Evaluated ahead of the chain on purpose of effect: inside it, an earlier true test would
        // short-circuit the call and with it the status line about a shell diameter not above 0.
        const bool segmentHigh = segmentRatioOver();
        return e_.master.M(cells::bundle::BaffleType) == kTableBaffle ||
               e_.master.M(cells::tubesheet::TshCheckMode) == 1.f ||
               rpt(tshrpt::ThkShortSpan) > e_.master.M(thickness[0]) ||
               rpt(tshrpt::ThkShortSpan + 1) > e_.master.M(thickness[1]) || segmentHigh;
    }

    // The untubed segment height over the shell inside diameter above its limit. A diameter
    // not above 0 gives no ratio: the test fails, with a status line naming the tubesheet.
    bool segmentRatioOver() const {
        const float shellID = e_.master.M(col::ID, slot::Shell);
        // Written as a negated comparison so that a NaN diameter is caught along with 0 and
        // negative ones before the division.
        if (!(shellID > 0.f)) {
            hostStatusLineOnce(e_, kStatusLevel,
                               " Fixed tubesheet report: tubesheet " +
                                   std::to_string(r_.tubesheet) + ": shell inside diameter " +
                                   std::to_string(shellID) +
                                   " not above 0, untubed segment height not compared");
            return false;
        }
        return e_.tubesheets.report.words(tshrpt::SegmentHeight) / shellID > kSegmentRatio;
    }

    bool userJointCases() const {
        for (const auto t :
             {uhxreport::JointLoadTable::TubeTemp, uhxreport::JointLoadTable::ShellTemp,
              uhxreport::JointLoadTable::TubePress, uhxreport::JointLoadTable::ShellPress})
            for (long n = kFirstUserEntry; n <= kLastUserEntry; ++n)
                if (uhxreport::jointUserCase(e_, t, n) != 0.f) return true;
        return false;
    }

    void closingPages() {
        const auto page = [&](std::string_view key) { uhxreport::fixedClosingPages(e_, r_, key); };
        P3();
        page("V_RL0055");
        P3();
        page("V_MB0097");
        if (modulusReduced()) {
            P3();
            page("V_MA0045");
        }
        P3();
        page("V_MB0016");
        P();
        if (e_.uhx.joint.method() == kTubeToTubesheetExpansion) {
            page("V_MB0121");
        } else {
            page("V_MB0156");
            // V_MB0157 is counted on a counter held in the engine, not on r_.pageTick, so setUp
            // does not reset it and the main count does not advance here.
            uhxreport::countPage(e_, e_.uhxReport.fixedDiv2.secondTick, 2);
            page("V_MB0157");
        }
        if (e_.tshPairs.pair(tshpair::ExtensionRequired, r_.side) > 0.f &&
            in(in::NoCodeFlangedExtension) != kOption1) {
            P();
            page("V_MB0001");
        }
        if (e_.uhx.rpt(uhxrpt::ShellSideFilm) > 0.f && e_.uhx.rpt(uhxrpt::TubeSideFilm) > 0.f) {
            P();
            page("V_MA0001");
            P();
            page("V_MA0002");
        }
        if (bafflePageShown()) {
            P();
            page("V_MB0054");
            if (r_.tubesheet == slot::FrontTubesheet && r_.bothReported == 1) N();
        }
        // Every list spans both sides and both load sets, so the report of tubesheet 12 has
        // nothing to add and writes none.
        if (r_.tubesheet == slot::FrontTubesheet)
            for (const Export& x : kExports) WriteResultRealList(e_, x.key, caseArray(e_, x.array));
        if (governingPick() && userJointCases()) {
            for (const std::string_view key : {"V_MB0057", "V_MB0095", "V_MB0096", "V_MB0146"}) {
                P();
                page(key);
            }
        }
    }

    // The largest required thicknesses over every variant, side, case and set the analyses
    // of the run left.
    void maxima() {
        const auto largest = [&](long j) {
            float m = 0.f;
            // The running maximum has to be the first argument: std::max then returns m when v is
            // NaN, while the swapped order would let the NaN through. Starting from 0, an array
            // without positive values gives 0.
            for (const float v : caseArray(e_, j)) m = std::max(m, v);
            return m;
        };
        WriteResultReal(e_, "TubShThkMinBendMax", largest(ld::RequiredBending));
        WriteResultReal(e_, "TubShThkMinShearMax", largest(ld::RequiredShear));
    }

    Engine& e_;
    FixedDiv2Report r_;
};

}  // namespace

void RTSFX2(Engine& e, std::string_view pageCode, std::int64_t tubesheet,
            std::int64_t bothReported) {
    if (tubesheet != slot::FrontTubesheet && tubesheet != slot::RearTubesheet) {
        hostStatusLineOnce(e, kStatusLevel,
                           " Fixed tubesheet report: tubesheet " + std::to_string(tubesheet) +
                               " is neither 11 nor 12, nothing reported");
        return;
    }
    Frame(e, pageCode, tubesheet, bothReported).run();
}

}  // namespace kalvo
