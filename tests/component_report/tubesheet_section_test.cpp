// The tubesheet section of the detailed report: which tubesheet reports a unit gets, in
// which order and with which breaks between them, whether the two tubesheets of a fixed unit
// are reported apart, and the thicknesses handed back at the end. The report routines are
// recording fakes that write their calls into the page log beside the breaks ("C" a
// component break, "P" a page break).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/extjoint.h"
#include "core/records/ruvozfix.h"
#include "core/slots.h"
#include "core/trace.h"
#include "engine.h"
#include "component_report/reports.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace tubesheet_section_test {

namespace gen = cells::general;
namespace ts = cells::tubesheet;
using Seq = std::vector<std::string>;

constexpr long kFixedRecords = 5;  // the load-set records 15 and 16: words 1 to 500

// A recorded call: the routine, the page code in quotes and the numbers it was given.
std::string call(std::string_view name, std::string_view code,
                 std::initializer_list<std::int64_t> args = {}) {
    // Builds the text that a fake writes and a test expects, so both sides share one format:
    // call("RTSGEN", "DO ", {11, 0}) gives RTSGEN("DO ", 11, 0), and with no numbers call("RBELL",
    // "DO ") gives RBELL("DO "). A bracket is part of every such text, so a call can't be mistaken
    // for the break marks "C" and "P".
    std::string s = std::string(name) + "(\"" + std::string(code) + "\"";
    for (const std::int64_t a : args) s += ", " + std::to_string(a);
    return s + ")";
}
// In these three shorthands b is the both-reported flag, 1 when tubesheet 12 gets its own report,
// and t is the tubesheet number, 11 or 12. The page code is fixed at "DO ", so a test of another
// code has to use call itself.
std::string gen11(int b) { return call("RTSGEN", "DO ", {11, b}); }
std::string gen12(int b) { return call("RTSGEN", "DO ", {12, b}); }
std::string fx2(int t, int b) { return call("RTSFX2", "DO ", {t, b}); }

// Fixture for the whole section. A test builds a unit, changes single cells through the helpers
// below, and calls run, which drives TSDE with the recording reports and returns the page log to
// be compared as a whole. The table rows are lambdas outside the class, which is why the helpers
// are public.
class TubesheetSection : public test::PageWriterTest {
  public:  // the rows of the tables set the unit up through these
    // A new run: a fixed unit under ASME, Division 2 form, records 11, 12, 15 and 16 stored,
    // the two tubesheets alike (b = 0).
    void fixedUnit() {
        // Comes first so that each table row starts from the same unit; values set before this
        // call can't be relied on afterwards.
        newRun();
        M(gen::ExchangerKind) = 1.f;
        // Both slots get equal values, because a difference between the two tubesheets would turn
        // b to 1. Rows that want b = 1 change one side afterwards.
        for (const long t : {slot::FrontTubesheet, slot::RearTubesheet}) {
            e().master.M(col::TypeCode, t) = 1.f;
            e().master.M(col::Material, t) = 2.f;
            e().master.M(col::OD, t) = 24.f;
        }
        M(ts::FrontTshThickness) = M(ts::RearTshThickness) = 1.5f;
        // The value 2 selects the RTSFX2 form here, as it selects RTSUT2 and RTSFL2 for removable
        // bundles; with 1 the same unit goes to RTSFX1.
        in(in::DivisionFlag) = 2.f;
        store(slot::FrontTubesheet);
        store(slot::RearTubesheet);
        storeLoadSets();
    }
    float& M(MasterCell c) { return e().master.M(c); }
    float& cell(long column, long slot) { return e().master.M(column, slot); }
    float& in(long id) { return e().input.cells(id); }
    bool& uhxFixedPages() { return e().report.uhxFixedPages; }
    // The rows the outside joint analysis returned in its last run.
    float& analysisRows() { return e().expjoints.extJointRes.header(extjoint::HeaderRows); }
    // Sets the design code in the master cell and its copy in the run together. The rows pass the
    // same number for both, for example 2 and 2 for the RUVOZ-rule unit or 4 and 4 for EN 13445.
    void codes(float c0, float family) {
        M(gen::DesignCodeSpec) = c0;
        e().run.rc(rc::DesignCodeCopy) = family;
    }
    // Stores `key` with its words 1 to 100 n; `word` gives word w.
    void store(long key, long n = 1, const std::function<float(long)>& word = {}) {
        // Words count from 1. The out buffer is filled in full for all n records before the write,
        // so nothing left from an earlier store can reach this one; an empty word function gives 1
        // everywhere.
        for (long w = 1; w <= n * compstore::kRecordWords; ++w)
            e().store.out(w) = word ? word(w) : 1.f;
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, n, key, status);
        // ASSERT_EQ can only stand in a function returning void. On failure it leaves this helper
        // and marks the test failed, but the caller carries on with its next statement.
        ASSERT_EQ(status, compstore::Done);
    }
    // Records 15 and 16 with word w = w / 8 in both, then `change` applied to record 16.
    void storeLoadSets(const std::function<void(long, float&)>& change = {}) {
        // Eighths are exact in float, so equal words compare equal without rounding: word 17 is
        // 2.125, word 200 is 25 and word 435 is 54.375.
        store(slot::FrontTshValues, kFixedRecords, [](long w) { return w / 8.f; });
        // The change function gets the word number and a reference to the value already computed,
        // so it only has to touch the words it wants different. Without one, record 16 equals
        // record 15.
        store(slot::RearTshValues, kFixedRecords, [&](long w) {
            float v = w / 8.f;
            if (change) change(w, v);
            return v;
        });
    }
    // The recording reports; RTSCOD sets the both-reported flag as the engine's does, REXJT
    // answers `rexjt_`.
    TubesheetReports recorder() {
        // The fakes append to the very vector that takes the breaks, which is what makes the order
        // of calls and breaks comparable. They keep a pointer to it, so they must not outlive the
        // fixture.
        Seq* s = &log_.seq;
        TubesheetReports r;
        // Makes a fake for the reports that take a tubesheet number and the flag b. The name is
        // captured by value because the parameter is gone once the factory returns.
        const auto tubesheet = [s](std::string name) {
            return [s, name](Engine&, std::string_view c, std::int64_t t, std::int64_t b) {
                s->push_back(call(name, c, {t, b}));
            };
        };
        // For reports with a single number, which is a tubesheet in RTSSUM and RTSCSL, a load set
        // in REJXLC, and in RTSUT2 either load set 1 or 2 or the governing set 11.
        const auto numbered = [s](std::string name) {
            return [s, name](Engine&, std::string_view c, std::int64_t n) {
                s->push_back(call(name, c, {n}));
            };
        };
        const auto plain = [s](std::string name) {
            return [s, name](Engine&, std::string_view c) { s->push_back(call(name, c)); };
        };
        r.RTSGEN = tubesheet("RTSGEN");
        // Takes b by reference and records it before setting it, so the first call on a unit with
        // like tubesheets shows 0 and the next one shows 1.
        r.RTSCOD = [s](Engine&, std::string_view c, std::int64_t t, std::int64_t& b) {
            s->push_back(call("RTSCOD", c, {t, b}));
            b = 1;
        };
        r.RTSFX2 = tubesheet("RTSFX2");
        r.RTSFX1 = tubesheet("RTSFX1");
        r.RTSFL2 = tubesheet("RTSFL2");
        r.RTSFL1 = tubesheet("RTSFL1");
        r.RTSCSL = numbered("RTSCSL");
        r.RTSUT2 = numbered("RTSUT2");
        r.RTSUT1 = numbered("RTSUT1");
        r.RTSSUM = numbered("RTSSUM");
        r.RTSDBL = plain("RTSDBL");
        r.RBELL = plain("RBELL");
        r.RBELDN = plain("RBELDN");
        // Captures this rather than a copy of the status, so the answer is the value rexjt_ has
        // when TSDE makes the call.
        r.REXJT = [s, this](Engine&, std::string_view c) {
            s->push_back(call("REXJT", c));
            return rexjt_;
        };
        r.REJXSM = plain("REJXSM");
        r.REJXLC = numbered("REJXLC");
        return r;
    }
    Seq run(std::string_view code = "DO ") {
        // Drops entries of an earlier run on the same fixture; several tests run more than once
        // and compare the complete sequence.
        log_.clear();
        TSDE(e(), code, 3, recorder());
        return log_.seq;
    }

    // Status that the REXJT fake returns: with 0 the section writes a break after the joint
    // report, with 1 it doesn't.
    std::int64_t rexjt_ = 0;
};

// ---- Fixed units: whether tubesheet 12 is reported in its own right ----

struct BothCase {
    // Shown by SCOPED_TRACE when the row fails, so it should name the condition and the outcome.
    const char* why;
    // Applied after the common setup of the test, so it states only what differs from that unit.
    std::function<void(TubesheetSection&)> set;
    Seq expected;
    // Page code for TSDE. Only the tables whose loop passes it to run can vary it; the others run
    // with "DO " whatever stands here.
    const char* code = "DO ";
};

// The sequences for b = 0 and b = 1. In both, a break follows each general page, but the last
// tubesheet report has none after it.
const Seq kOne = {gen11(0), "C", fx2(11, 0)};
const Seq kTwo = {gen11(1), "C", gen12(1), "C", fx2(11, 1), "C", fx2(12, 1)};

// Checks what turns b to 1. Each row changes one kind of value on a unit with like tubesheets, and
// rows that stay just within a rule stand beside rows that break it.
TEST_F(TubesheetSection, FixedUnitReportsTubesheet12WhenTheTubesheetsDiffer) {
    const std::vector<BothCase> cases = {
        {"records alike but word 435 (+3) and the sign of word 17: one report",
         [](TubesheetSection& t) {
             t.storeLoadSets([](long w, float& v) {
                 // The word goes from 54.375 to 57.375, far beyond the limit of 1e-5, and still
                 // gives one report: this word doesn't count as a difference.
                 if (w == 435) v += 3.f;
                 // 2.125 becomes -2.125. The comparison is of absolute values, so a change of sign
                 // alone is no difference.
                 if (w == 17) v = -v;
             });
         },
         kOne},
        {"word 200 of record 16 larger by 2e-5 (|25.00002| - |25| > 1e-5): both",
         [](TubesheetSection& t) {
             t.storeLoadSets([](long w, float& v) {
                 // Near 25 a float moves in steps of about 1.9e-6, so the stored sum is about
                 // 25.000019. The difference of 1.9e-5 is still clearly above 1e-5 after rounding.
                 if (w == 200) v += 2e-5f;
             });
         },
         kTwo},
        {"word 1 zero in record 15 and 8e-6 in record 16: 8e-6 <= 1e-5, no difference",
         [](TubesheetSection& t) {
             // Replaces the record 15 that fixedUnit stored. With zeros on this side, a limit
             // relative to the values would report 8e-6 as a difference; the expected single
             // report shows that the limit is absolute.
             t.store(slot::FrontTshValues, kFixedRecords, [](long) { return 0.f; });
             t.store(slot::RearTshValues, kFixedRecords,
                     [](long w) { return w == 1 ? 8e-6f : 0.f; });
         },
         kOne},
        {"thicknesses 1.5 and 1.625 alone differ: both",
         [](TubesheetSection& t) { t.M(ts::RearTshThickness) = 1.625f; }, kTwo},
        {"code thicknesses of slots 15 and 16 differ: both",
         [](TubesheetSection& t) {
             // Only slot 16 is set; slot 15 keeps its value from the new run, and that alone makes
             // the two differ.
             t.cell(ts::CodeThickness, slot::RearTshValues) = 1.25f;
         },
         kTwo},
        {"head cylinder materials differ, inputs 207 and 208 both 1: both",
         [](TubesheetSection& t) {
             t.cell(col::Material, slot::RearHeadCylinder) = 5.f;
             // Both inputs have to be 1 before the head cylinder materials count. The next row has
             // the same materials but sets only 207, and gets one report.
             t.in(in::FrontHeadOption207) = t.in(in::RearHeadOption208) = 1.f;
         },
         kTwo},
        {"head cylinder materials differ, input 208 not 1: one report",
         [](TubesheetSection& t) {
             t.cell(col::Material, slot::RearHeadCylinder) = 5.f;
             t.in(in::FrontHeadOption207) = 1.f;
         },
         kOne},
        {"cell 3528 above 0 and cell 3728 not 0: both",
         [](TubesheetSection& t) {
             t.M(ts::TubeShellValueMin) = 0.5f;
             // Negative on purpose: once cell 3528 is above 0, the second cell only has to differ
             // from 0, whatever its sign.
             t.M(ts::TubeShellValueMax) = -2.f;
         },
         kTwo},
        {"cell 3528 at 0 with cell 3728 not 0: one report",
         [](TubesheetSection& t) { t.M(ts::TubeShellValueMax) = -2.f; }, kOne},
    };
    // Every row gets a fresh unit, so rows don't depend on their order. EXPECT_EQ lets the
    // remaining rows run after a failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fixedUnit();
        c.set(*this);
        EXPECT_EQ(run(c.code), c.expected);
    }
}

// ---- Fixed units: which report, how often, and the general pages ----

TEST_F(TubesheetSection, FixedUnitReportFormsAndLoadSets) {
    // Starts from the unit with like tubesheets and varies which form is called, how often, and
    // whether general pages come first. Where a row needs b = 1 it sets the rear thickness to
    // 1.625 against 1.5.
    const std::vector<BothCase> cases = {
        {"two load sets, b = 0: the report of tubesheet 11 twice",
         [](TubesheetSection& t) { t.in(in::LoadSetOption) = 2.f; },
         {gen11(0), "C", fx2(11, 0), "C", fx2(11, 0)}},
        {"two load sets, b = 1: each tubesheet twice",
         [](TubesheetSection& t) {
             // The load sets are run through inside each tubesheet, giving 11, 11, 12, 12 and not
             // 11, 12, 11, 12. The report isn't told the set number, so the two calls for a
             // tubesheet look the same.
             t.in(in::LoadSetOption) = 2.f;
             t.M(ts::RearTshThickness) = 1.625f;
         },
         {gen11(1), "C", gen12(1), "C", fx2(11, 1), "C", fx2(11, 1), "C", fx2(12, 1), "C",
          fx2(12, 1)}},
        {"division flag 1: the Division 1 form",
         [](TubesheetSection& t) { t.in(in::DivisionFlag) = 1.f; },
         {gen11(0), "C", call("RTSFX1", "DO ", {11, 0})}},
        {"tubesheet code selector 2: general pages only",
         [](TubesheetSection& t) { t.M(gen::TubesheetCodeSel) = 2.f; }, {gen11(0), "C"}},
        {"selector 2 with a Warning of the analysis's load cases: its report follows",
         [](TubesheetSection& t) {
             t.M(gen::TubesheetCodeSel) = 2.f;
             // Overrides the selector for the tubesheet report only: with selector 2 alone the
             // sequence stops after the general page and its break.
             t.uhxFixedPages() = true;
         },
         {gen11(0), "C", fx2(11, 0)}},
        {"selector 1: no general pages", [](TubesheetSection& t) { t.M(gen::TubesheetCodeSel) = 1.f; },
         {fx2(11, 0)}},
        {"selector 0 with method selector 4: no general pages",
         [](TubesheetSection& t) { t.M(gen::TshMethodSel) = 4.f; }, {fx2(11, 0)}},
        {"separate plates of a double tubesheet, b = 1: records 13 and 14 too",
         [](TubesheetSection& t) {
             t.M(gen::DoubleTubesheetType) = 3.f;
             t.M(ts::RearTshThickness) = 1.625f;
             // The second plates of both ends need records of their own, since fixedUnit stores 11
             // and 12 only. They add general pages with the flag b but no RTSFX2 report.
             t.store(slot::FrontSecondPlate);
             t.store(slot::RearSecondPlate);
         },
         {gen11(1), "C", gen12(1), "C", call("RTSGEN", "DO ", {13, 1}), "C",
          call("RTSGEN", "DO ", {14, 1}), "C", fx2(11, 1), "C", fx2(12, 1)}},
        {"double tubesheet of input type 2: the double-tubesheet pages at the end",
         [](TubesheetSection& t) { t.in(in::DoubleTubesheetType) = 2.f; },
         {gen11(0), "C", fx2(11, 0), call("RTSDBL", "DO ")}},
        {"a code not beginning with D: nothing but the end",
         [](TubesheetSection& t) {
             // With "DO " these two settings would give both tubesheets' reports and then RTSDBL.
             // Under "XO " only RTSDBL remains, so the double-tubesheet pages don't hang on the
             // first letter of the code.
             t.in(in::DoubleTubesheetType) = 2.f;
             t.M(ts::RearTshThickness) = 1.625f;
         },
         {call("RTSDBL", "XO ")},
         "XO "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fixedUnit();
        c.set(*this);
        EXPECT_EQ(run(c.code), c.expected);
    }
}

// Under these codes RTSCOD takes the place of RTSFX2, and it is the records under the ruvozfix
// keys that decide whether it is called.
TEST_F(TubesheetSection, RuvozRuleFixedUnitReportsBothTubesheetsFromTheirDesignRecords) {
    fixedUnit();
    codes(2.f, 2.f);
    // The tubesheets are alike, so b starts at 0; the 1 in the second RTSCOD call can only come
    // from the first call having set it.
    store(ruvozfix::key::FrontOut);
    store(ruvozfix::key::RearOut);
    // The RUVOZ-rule report sets the both-reported flag: a break after it, then tubesheet 12.
    EXPECT_EQ(run(), (Seq{gen11(0), "C", call("RTSCOD", "DO ", {11, 0}), "C",
                          call("RTSCOD", "DO ", {12, 1})}));
    // Without the design record of tubesheet 11 neither report is printed (b stays 0).
    fixedUnit();
    codes(2.f, 2.f);
    store(ruvozfix::key::RearOut);
    EXPECT_EQ(run(), (Seq{gen11(0), "C"}));
}

// A fixed unit whose general pages are skipped: the report of a tubesheet is printed only when
// its own load-set-1 record is there.
TEST_F(TubesheetSection, FixedUnitReportNeedsItsOwnRecord) {
    // Doesn't use fixedUnit, which would store both load-set records. Selector 1 leaves out the
    // general pages, so the log holds nothing but the tubesheet reports and their breaks.
    const auto unit = [this](long storedKey) {
        newRun();
        M(gen::ExchangerKind) = 1.f;
        in(in::DivisionFlag) = 2.f;
        M(gen::TubesheetCodeSel) = 1.f;
        store(storedKey, kFixedRecords, [](long w) { return w / 8.f; });
    };
    // Record 15 never stored (it reads as zeros, so the records differ: b = 1), record 16
    // there: only tubesheet 12 is reported.
    unit(slot::RearTshValues);
    EXPECT_EQ(run(), (Seq{fx2(12, 1)}));
    // Record 16 missing instead: tubesheet 11 alone, with its break (b = 1).
    unit(slot::FrontTshValues);
    EXPECT_EQ(run(), (Seq{fx2(11, 1), "C"}));
}

// ---- The expansion joint of a fixed unit ----

TEST_F(TubesheetSection, FixedUnitExpansionJointReports) {
    const std::string rbell = call("RBELL", "DO ");
    // Rows differ in the joint's type code, its material and the options of the outside analysis.
    // The material matters twice: it adds a break after the tubesheet report, and the thick joint
    // is reported only when it has one.
    const std::vector<BothCase> cases = {
        {"bellows 93 without a material: the bellows report and its break",
         [](TubesheetSection& t) { t.cell(col::TypeCode, slot::ExpansionJoint) = 93.f; },
         {gen11(0), "C", fx2(11, 0), rbell, "C"}},
        {"bellows 193 with a material: a break after the tubesheet report too",
         [](TubesheetSection& t) {
             t.cell(col::TypeCode, slot::ExpansionJoint) = 193.f;
             t.cell(col::Material, slot::ExpansionJoint) = 7.f;
         },
         {gen11(0), "C", fx2(11, 0), "C", rbell, "C"}},
        {"bellows 97 under the second RUVOZ-rule family: record 122 holds the tubesheet's "
         "load cases, no bellows data, so no bellows pages",
         [](TubesheetSection& t) {
             t.codes(3.f, 3.f);
             t.cell(col::TypeCode, slot::ExpansionJoint) = 97.f;
             t.cell(col::Material, slot::ExpansionJoint) = 7.f;
             // Needed for RTSCOD to be called at all. The single break after it is the same with a
             // joint material here and without one in the next row, so it belongs to the flag
             // RTSCOD sets and not to the joint.
             t.store(ruvozfix::key::FrontOut);
         },
         {gen11(0), "C", call("RTSCOD", "DO ", {11, 0}), "C"}},
        {"bellows 96 under the second family without a material: no joint report",
         [](TubesheetSection& t) {
             t.codes(3.f, 3.f);
             t.cell(col::TypeCode, slot::ExpansionJoint) = 96.f;
             t.store(ruvozfix::key::FrontOut);
         },
         {gen11(0), "C", call("RTSCOD", "DO ", {11, 0}), "C"}},
        {"thick joint with a material, corroded record present (status 0): break",
         [](TubesheetSection& t) {
             t.cell(col::TypeCode, slot::ExpansionJoint) = 1.f;
             t.cell(col::Material, slot::ExpansionJoint) = 7.f;
         },
         {gen11(0), "C", fx2(11, 0), "C", call("REXJT", "DO "), "C"}},
        {"thick joint, status 1: no break after it",
         [](TubesheetSection& t) {
             t.cell(col::TypeCode, slot::ExpansionJoint) = 1.f;
             t.cell(col::Material, slot::ExpansionJoint) = 7.f;
             // The only row with this status. The report itself is still called; only the break
             // after it goes.
             t.rexjt_ = 1;
         },
         {gen11(0), "C", fx2(11, 0), "C", call("REXJT", "DO ")}},
        {"thick joint without a material: no joint report",
         [](TubesheetSection& t) { t.cell(col::TypeCode, slot::ExpansionJoint) = 1.f; },
         {gen11(0), "C", fx2(11, 0)}},
        {"external joint analysis, two load sets: summary and both sets' tables",
         [](TubesheetSection& t) {
             t.cell(col::TypeCode, slot::ExpansionJoint) = 1.f;
             t.cell(col::Material, slot::ExpansionJoint) = 7.f;
             t.in(in::ShellSideOption586) = 2.f;
             t.in(in::LoadSetOption) = 2.f;
             // Any analysis pages need rows to print. With 3 rows and two load sets the log shows
             // one summary, then the tables of set 1 and set 2 with a break between them and none
             // at the end.
             t.analysisRows() = 3.f;
         },
         {gen11(0), "C", fx2(11, 0), "C", fx2(11, 0), "C", call("REJXSM", "DO "),
          call("REJXLC", "DO ", {1}), "C", call("REJXLC", "DO ", {2})}},
        {"external joint analysis asked for, but it returned no rows (no analysis server): "
         "the pages of the in-process flanged-and-flued design, not tables of zeros",
         [](TubesheetSection& t) {
             t.cell(col::TypeCode, slot::ExpansionJoint) = 1.f;
             t.cell(col::Material, slot::ExpansionJoint) = 7.f;
             // The row count is left alone here although the row before set it to 3, so the
             // fallback to REXJT also relies on the new run clearing that count.
             t.in(in::ShellSideOption586) = 2.f;
         },
         {gen11(0), "C", fx2(11, 0), "C", call("REXJT", "DO "), "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        fixedUnit();
        // This member belongs to the fixture and not to the engine, so a new run doesn't touch it.
        // Without the reset, the status 1 of an earlier row would take away the break that the
        // last row expects.
        rexjt_ = 0;
        c.set(*this);
        EXPECT_EQ(run(), c.expected);
    }
}

// ---- Removable bundles ----

TEST_F(TubesheetSection, RemovableBundleReportsAndSummaries) {
    const std::string sum11 = call("RTSSUM", "DO ", {11}), sum12 = call("RTSSUM", "DO ", {12});
    const std::string csl11 = call("RTSCSL", "DO ", {11});
    // Base for the U-tube rows: kind 2 with the Division 2 form. Rows capture it by reference,
    // which works because the loop that calls them is in this same function.
    const auto uTube = [](TubesheetSection& t) {
        t.M(gen::ExchangerKind) = 2.f;
        t.in(in::DivisionFlag) = 2.f;
    };
    // Base for the floating-head rows. The rear head code 61 is what brings the RTSFL reports; a
    // row that puts 50 there afterwards gets none. The code c0 decides about tubesheet 12: 1
    // reports it, 4 doesn't.
    const auto floating = [](TubesheetSection& t, float c0) {
        t.M(gen::ExchangerKind) = 4.f;
        t.in(in::DivisionFlag) = 2.f;
        t.cell(col::TypeCode, slot::RearHeadCylinder) = 61.f;
        t.codes(c0, c0);
    };
    const std::vector<BothCase> cases = {
        {"U-tube, two load sets: sets 1 and 2, then the summaries of 11 and 12",
         [&](TubesheetSection& t) {
             uTube(t);
             // With two load sets RTSUT2 is called with the set numbers 1 and 2. With one it gets
             // 11 instead, as the next row shows.
             t.in(in::LoadSetOption) = 2.f;
         },
         {call("RTSUT2", "DO ", {1}), "C", call("RTSUT2", "DO ", {2}), "C", sum11, "C", sum12,
          "C"}},
        {"U-tube, one load set: the governing set (11)", uTube,
         {call("RTSUT2", "DO ", {11}), "C", sum11, "C", sum12, "C"}},
        {"U-tube, Division 1 form",
         [&](TubesheetSection& t) {
             uTube(t);
             t.in(in::DivisionFlag) = 1.f;
         },
         {call("RTSUT1", "DO ", {11}), "C", sum11, "C", sum12, "C"}},
        {"U-tube with a joint material: the bellows report last, without a break",
         [&](TubesheetSection& t) {
             uTube(t);
             t.cell(col::Material, slot::ExpansionJoint) = 7.f;
         },
         {call("RTSUT2", "DO ", {11}), "C", sum11, "C", sum12, "C", call("RBELL", "DO ")}},
        {"U-tube, selector 2: no U-tube report, the summaries stay",
         [&](TubesheetSection& t) {
             uTube(t);
             // Selectors 1 and 2 are opposites here: 2 drops the U-tube report and keeps the
             // summaries, 1 keeps the report and drops the summaries.
             t.M(gen::TubesheetCodeSel) = 2.f;
         },
         {sum11, "C", sum12, "C"}},
        {"U-tube, selector 1: the report, no summaries",
         [&](TubesheetSection& t) {
             uTube(t);
             t.M(gen::TubesheetCodeSel) = 1.f;
         },
         {call("RTSUT2", "DO ", {11}), "C"}},
        {"U rear head of separate double plates, record 13 missing: summaries end; "
         "double-tubesheet pages",
         [&](TubesheetSection& t) {
             uTube(t);
             t.in(in::RearHeadType) = 7.f;
             // Separate plates put record 13 between 11 and 12 in the summaries. It isn't stored,
             // so the summaries stop after 11 and even the stored record 12 is not printed. RTSDBL
             // still follows, as it comes from the input cell set below.
             t.M(gen::DoubleTubesheetType) = 4.f;
             t.in(in::DoubleTubesheetType) = 2.f;
         },
         {call("RTSUT2", "DO ", {11}), "C", sum11, "C", call("RTSDBL", "DO ")}},
        {"floating head (kind 4, rear code 61) under EN 13445: tubesheet 11 only",
         [&](TubesheetSection& t) { floating(t, 4.f); },
         {call("RTSFL2", "DO ", {11, 1}), "C", "P", sum11, "C", sum12, "C"}},
        {"the same under ASME: tubesheet 12 too",
         [&](TubesheetSection& t) { floating(t, 1.f); },
         {call("RTSFL2", "DO ", {11, 1}), "C", "P", call("RTSFL2", "DO ", {12, 1}), "C", sum11,
          "C", sum12, "C"}},
        {"floating head, Division 1 form",
         [&](TubesheetSection& t) {
             floating(t, 1.f);
             t.in(in::DivisionFlag) = 1.f;
         },
         {call("RTSFL1", "DO ", {11, 1}), "C", "P", call("RTSFL1", "DO ", {12, 1}), "C", sum11,
          "C", sum12, "C"}},
        {"kind 4 with rear code 50: no tubesheet report",
         [&](TubesheetSection& t) {
             floating(t, 1.f);
             t.cell(col::TypeCode, slot::RearHeadCylinder) = 50.f;
         },
         {sum11, "C", sum12, "C"}},
        {"kind 3 with a U rear head: the U-tube report, not the floating one",
         [](TubesheetSection& t) {
             t.M(gen::ExchangerKind) = 3.f;
             t.in(in::DivisionFlag) = 2.f;
             t.in(in::RearHeadType) = 7.f;
         },
         {call("RTSUT2", "DO ", {11}), "C", sum11, "C", sum12, "C"}},
        {"kind 3 under the RUVOZ rules, rear head L: the check report once (the U-tube branch "
         "once printed it a second time)",
         [](TubesheetSection& t) {
             t.M(gen::ExchangerKind) = 3.f;
             t.codes(2.f, 2.f);
             t.in(in::RearHeadType) = 1.f;
             t.store(ruvozfix::key::FrontOut);
         },
         {csl11, "C", "P", sum11, "C", sum12, "C"}},
        {"the same, tubesheet 12 with a material and its record: its check report last",
         [](TubesheetSection& t) {
             t.M(gen::ExchangerKind) = 3.f;
             t.codes(2.f, 2.f);
             t.in(in::RearHeadType) = 1.f;
             t.store(ruvozfix::key::FrontOut);
             t.store(ruvozfix::key::RearOut);
             // Tubesheet 12 gets its check report only with both a material and its design record;
             // the row above has neither and stops at tubesheet 11.
             t.cell(col::Material, slot::RearTubesheet) = 2.f;
         },
         {csl11, "C", "P", call("RTSCSL", "DO ", {12}), "C", sum11, "C", sum12, "C"}},
        {"the same with selector 2: the check report of tubesheet 12 alone",
         [](TubesheetSection& t) {
             t.M(gen::ExchangerKind) = 3.f;
             t.codes(2.f, 2.f);
             // Takes away the report of tubesheet 11 together with its break and page break, while
             // the report of tubesheet 12 stays.
             t.M(gen::TubesheetCodeSel) = 2.f;
             t.store(ruvozfix::key::FrontOut);
             t.store(ruvozfix::key::RearOut);
             t.cell(col::Material, slot::RearTubesheet) = 2.f;
         },
         {call("RTSCSL", "DO ", {12}), "C", sum11, "C", sum12, "C"}},
        {"RUVOZ-rule U-tube without record 122: no U-tube report",
         [&](TubesheetSection& t) {
             uTube(t);
             // Changes the record the U-tube report depends on: the stored records 11 and 12 still
             // give the summaries, but RTSUT2 isn't called without the design record.
             t.codes(2.f, 2.f);
         },
         {sum11, "C", sum12, "C"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Not fixedUnit, as these units are no fixed ones: each row sets its own exchanger kind,
        // and only the two tubesheet records needed by the summaries are common.
        newRun();
        store(slot::FrontTubesheet);
        store(slot::RearTubesheet);
        c.set(*this);
        EXPECT_EQ(run(), c.expected);
    }
}

// A missing summary record 12 ends the summaries: the bellows report that would follow is
// left out too.
TEST_F(TubesheetSection, MissingSummaryRecordEndsTheSummaries) {
    newRun();
    M(gen::ExchangerKind) = 2.f;
    in(in::DivisionFlag) = 2.f;
    // With both summary records stored, this material would bring RBELL at the end, as in the
    // table above. Its absence shows that the missing record ends more than the summaries.
    e().master.M(col::Material, slot::ExpansionJoint) = 7.f;
    store(slot::FrontTubesheet);
    EXPECT_EQ(run(), (Seq{call("RTSUT2", "DO ", {11}), "C", call("RTSSUM", "DO ", {11}), "C"}));
}

// Kind 3 under RUVOZ code 2, family 2, rear head L and record 122 there: the check report of
// tubesheet 11 from the U-tube step and again from the floating step, each with its break,
// then the page break; no record 11 or 12, so no summary.
// The floating-head branch prints the RUVOZ-rule check report of a floating-head unit; the
// U-tube branch does not print the same pages a second time before it.
TEST_F(TubesheetSection, RuvozFloatingHeadGetsTheCheckReportOnce) {
    newRun();
    M(gen::ExchangerKind) = 3.f;
    codes(2.f, 2.f);
    in(in::RearHeadType) = 1.f;
    store(ruvozfix::key::FrontOut);
    const std::string csl11 = call("RTSCSL", "DO ", {11});
    // The sequence is compared as a whole, so a second RTSCSL call anywhere would fail here.
    EXPECT_EQ(run(), (Seq{csl11, "C", "P"}));
}

// ---- The end of the section ----

struct HandBackCase {
    // The kept values go into the base thicknesses of slots 15 and 16, and before and after are
    // the tubesheet thicknesses around the run. The rows are filled by position, so the order of
    // these seven numbers matters.
    float kind, kept11, kept12, before11, before12, after11, after12;
    const char* why;
};

// Each end is decided by itself: in the first row 1.75 is positive and replaces 1.5, while 0
// leaves 1.625 as it was; in the third -1 leaves 1.5 and 2 replaces 1.625.
TEST_F(TubesheetSection, ThicknessesHandedBackWherePositive) {
    constexpr HandBackCase kCases[] = {
        {1.f, 1.75f, 0.f, 1.5f, 1.625f, 1.75f, 1.625f, "5015 positive, 5016 zero"},
        {2.f, 1.8125f, 1.875f, 1.5f, 1.625f, 1.8125f, 1.875f, "both positive, U-tube unit"},
        {4.f, -1.f, 2.f, 1.5f, 1.625f, 1.5f, 2.f, "a negative kept value changes nothing"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the rule as stated",
                                     {test::show("kind", c.kind), test::show("5015", c.kept11),
                                      test::show("5016", c.kept12)}));
        fixedUnit();
        // Overrides the kind set by fixedUnit, so the hand-back is checked for fixed, U-tube and
        // floating units on the same records.
        M(gen::ExchangerKind) = c.kind;
        e().master.M(ts::BaseThickness, slot::FrontTshValues) = c.kept11;
        e().master.M(ts::BaseThickness, slot::RearTshValues) = c.kept12;
        M(ts::FrontTshThickness) = c.before11;
        M(ts::RearTshThickness) = c.before12;
        run();
        // Exact comparison is fine because the values are taken over without arithmetic and are
        // all exact in float.
        EXPECT_EQ(M(ts::FrontTshThickness), c.after11);
        EXPECT_EQ(M(ts::RearTshThickness), c.after12);
    }
}

TEST_F(TubesheetSection, RecordsItsTraceTagAndKeepsTheCurrentComponent) {
    fixedUnit();
    // A tag other than the expected one, so that finding TSDE afterwards proves that the run wrote
    // it.
    e().run.trace.setWord(TraceCtl::kCurrentTag, "RMAI");
    // A recognisable value that has to be the same after the run, whatever the section does with
    // the cell meanwhile.
    e().run.rc(rc::CurrentComponent) = 38.f;
    run();
    EXPECT_EQ(e().run.trace.word(TraceCtl::kCurrentTag), "TSDE");
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 38.f);
}

// The first form calls the engine's own reports: a U-tube unit with its tubesheet record
// gets the U-tube report (its first data page V_MB0122), its break, then the summary pages
// of RTSSUM.
TEST_F(TubesheetSection, FirstFormCallsTheEngineReports) {
    newRun();
    M(gen::ExchangerKind) = 2.f;
    store(slot::FrontTubesheet);
    // Cleared by hand, since run would pass the recording fakes and this test needs the form of
    // TSDE without them.
    log_.clear();
    TSDE(e(), "DO ", 3);
    const auto keys = log_.keys();
    // Stops the test here when nothing was printed, because front on an empty list is undefined.
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), "V_MB0122");
    const auto brk = std::find(log_.seq.begin(), log_.seq.end(), "C");
    ASSERT_NE(brk, log_.seq.end());
    // If the key were missing, find would give the end, which is not before the break, so this
    // also checks that the page exists.
    EXPECT_LT(std::find(log_.seq.begin(), log_.seq.end(), "V_MB0122"), brk);
    // The search starts at the first break, so a summary page printed before it wouldn't count.
    EXPECT_NE(std::find(brk, log_.seq.end(), "V_MB0043"), log_.seq.end());
    EXPECT_EQ(log_.seq.back(), "C");
}

}  // namespace tubesheet_section_test
}  // namespace
}  // namespace kalvo
