// The flat-plate pages of the pass-partition plates and the longitudinal baffle (the case
// mark, the pressure scale, the page key), the turnaround flow-area page that follows the
// last partition plate, and the jacket closure page with its sketch, governing rule and
// thickness.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/cells/bundle.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/flowarea.h"
#include "core/records/jacket.h"
#include "core/records/partplate.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "component_report/page_line.h"
#include "component_report/pages.h"
#include "component_report/page_log.h"
#include "run/compstore.h"

namespace kalvo {
namespace {
namespace plate_pages_test {

namespace pp = partplate;
namespace fa = flowarea;
namespace jr = jacketrec;

constexpr long kFirst = slot::FirstPassPartition, kSecond = slot::SecondPassPartition,
               kBaffle = slot::LongitudinalBaffle;
// Fields of V_AC0040: 11 data fields, then the rows of 7 from field 11; the mark is the
// row's last field.
constexpr std::size_t kPressureField = 3, kRowStart = 11, kRowFields = 7;

class PlatePages : public test::PageWriterTest {
  protected:
    // Plate `k` with a material and a record: pressure 1.2 (stress unit), length 30, the
    // governing case `governing` in word 31.
    void plate(long k, float governing = 3.f) {
        e().master.M(col::Material, k) = 1.f;
        e().master.M(col::Thickness, k) = 0.375f;
        for (long w = 1; w <= pp::RecordSize; ++w) e().store.out(w) = 0.f;
        e().store.out(pp::Pressure) = 1.2f;
        e().store.out(pp::Length) = 30.f;
        e().store.out(pp::Governing) = governing;
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, pp::Records, k, status);
        ASSERT_EQ(status, compstore::Done);
    }
    void siRun() {
        e().master.M(cells::general::UnitSystem) = 2.f;
        e().report.tokens.unitSystem = 2;
    }
    void flowArea(float di, float turnaround) {
        e().bundle.flowArea(fa::Di) = di;
        e().bundle.flowArea(fa::Turnaround) = turnaround;
    }
    std::vector<std::string> marks(const std::string& key) {
        const std::vector<std::string> f = log_.page(key);
        std::vector<std::string> out;
        for (std::size_t k = 1; k <= 3; ++k) {
            const std::size_t i = kRowStart + k * kRowFields - 1;
            out.push_back(i < f.size() ? f[i] : "?");
        }
        return out;
    }
};

// Plate 45 of two, case 3 from word 31, SI with input 1256 = 0: the pressure 1.2 x 10 =
// 12 bar; then a break and the flow-area page with the factor 1.3 of TEMA class R.
TEST_F(PlatePages, LastPlateMarksCaseAndAddsFlowArea) {
    plate(kFirst);
    plate(kSecond, 3.f);
    siRun();
    flowArea(20.f, 150.f);
    e().master.M(cells::general::TshMethodSel) = 3.f;
    RFLTPL(e(), "DO ", kSecond);
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"V_AC0040", "C", "V_AC0136"}));
    const std::vector<std::string> f = log_.page("V_AC0040");
    ASSERT_EQ(f.size(), 34u);
    EXPECT_FLOAT_EQ(std::stof(f[kPressureField]), 12.f);
    EXPECT_NE(f[kPressureField].find("bar"), std::string::npos) << f[kPressureField];
    EXPECT_EQ(marks("V_AC0040"), (std::vector<std::string>{"", "", "*"}));
    const std::vector<std::string> a = log_.page("V_AC0136");
    ASSERT_EQ(a.size(), 17u);
    EXPECT_FLOAT_EQ(std::stof(a[0]), 20.f);
    EXPECT_FLOAT_EQ(std::stof(a[14]), 1.3f);
    EXPECT_FLOAT_EQ(std::stof(a[15]), 150.f);
    test::expectMarkersMatchFields(e(), log_);
}

// The pressure scale and the mark of the governing case, word 31 of the record (the case
// asking the largest thickness), whatever edge case the master array (column 21) names; a
// case number beyond the three rows marks none.
TEST_F(PlatePages, PressureScaleAndCaseMark) {
    struct Row {
        const char* what;
        float units, given, masterCase, wordCase, pressure;
        std::vector<std::string> marks;
    };
    const std::vector<Row> rows = {
        {"SI, pressure given: 1.2 as held", 2.f, 1.f, 0.f, 3.f, 1.2f, {"", "", "*"}},
        {"metric: 1.2 x 100 = 120, edge case 2, case 3 governs", 3.f, 0.f, 2.f, 3.f, 120.f,
         {"", "", "*"}},
        {"US: as held, edge case 4, case 1 governs", 1.f, 0.f, 4.f, 1.f, 1.2f, {"*", "", ""}},
        {"no governing case: none marked", 1.f, 0.f, 2.f, 0.f, 1.2f, {"", "", ""}},
        {"case 4 in the record marks nothing", 1.f, 0.f, 0.f, 4.f, 1.2f, {"", "", ""}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        newRun();
        plate(kFirst, r.wordCase);
        e().master.M(cells::general::UnitSystem) = r.units;
        e().input.cells(in::FrontPartitionPressure) = r.given;
        e().master.M(cells::bundle::PlateEdgeCode, kFirst) = r.masterCase;
        RFLTPL(e(), "DO ", kFirst);
        const std::vector<std::string> f = log_.page("V_AC0040");
        ASSERT_EQ(f.size(), 34u);
        EXPECT_FLOAT_EQ(std::stof(f[kPressureField]), r.pressure);
        EXPECT_EQ(marks("V_AC0040"), r.marks);
    }
}

// The flow-area page follows the last partition plate only: plate 44 of two gets none,
// plate 44 alone gets it; the longitudinal baffle never; nor a block without an area.
TEST_F(PlatePages, FlowAreaPageFollowsTheLastPlateOnly) {
    struct Row {
        const char* what;
        bool second;
        long key;
        float di;
        std::vector<std::string> seq;
    };
    const std::vector<Row> rows = {
        {"44 of two", true, kFirst, 20.f, {"V_AC0040"}},
        {"44 alone", false, kFirst, 20.f, {"V_AC0040", "C", "V_AC0136"}},
        {"44 alone, no width", false, kFirst, 0.f, {"V_AC0040"}},
        {"the longitudinal baffle", true, kBaffle, 20.f, {"V_AC0143"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        newRun();
        plate(kFirst);
        if (r.second) plate(kSecond);
        if (r.key == kBaffle) plate(kBaffle);
        flowArea(r.di, 150.f);
        RFLTPL(e(), "DO ", r.key);
        EXPECT_EQ(log_.seq, r.seq);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// A plate with no material prints no plate page; the flow-area page still follows.
TEST_F(PlatePages, NoMaterialNoPlatePage) {
    plate(kFirst);
    e().master.M(col::Material, kFirst) = 0.f;
    e().master.M(col::Material, kSecond) = 0.f;
    flowArea(20.f, 150.f);
    RFLTPL(e(), "DO ", kFirst);
    EXPECT_EQ(log_.seq, (std::vector<std::string>{}));
}

// ---- Jacket closures ----

class JacketClosurePage : public test::PageWriterTest {
  protected:
    // A closure record: the space rule trc1, twice the jacket's required wall 2 trj and the
    // closure's required thickness trc (the larger of what the type takes). The jacket's own
    // required walls (words 3 and 50) hold values that govern nothing.
    void closure(long k, float type, float trc1, float twoTrj, float trc) {
        for (long w = 1; w <= jr::kRecords * jr::kRecordWords; ++w) e().store.out(w) = 0.f;
        e().store.out(jr::RecordTwo(jr::ClosureType)) = type;
        e().store.out(jr::Trc1) = trc1;
        e().store.out(jr::TwoTrj) = twoTrj;
        e().store.out(jr::Trc) = trc;
        e().store.out(jr::Required) = 9.f;
        e().store.out(jr::ExtRequired) = 8.f;
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, jr::kRecords, k, status);
        ASSERT_EQ(status, compstore::Done);
    }
    // Fields 6 to 8: the governing thickness, the sketch and the formula.
    std::vector<std::string> choice(int nth) {
        const std::vector<std::string> f = log_.page("V_MB0063", nth);
        if (f.size() != 11u) return {"fields: " + std::to_string(f.size())};
        return {f[6], f[7], f[8]};
    }
};

TEST_F(JacketClosurePage, SketchFormulaAndGoverningThickness) {
    struct Row {
        const char* what;
        float type, trc1, twoTrj, trc;
        std::vector<std::string> shown;
    };
    const std::vector<Row> rows = {
        {"type 4, trc1 0.30 above trj 0.25", 4.f, 0.30f, 0.5f, 0.30f,
         {"0.30", "(b-3)", "0.707 * J * SQRT(P/S) + c"}},
        {"type 4, trj 0.40 above trc1 0.30", 4.f, 0.30f, 0.8f, 0.40f,
         {"0.40", "(b-3)", "<= trj"}},
        {"type 6, 2 trj 0.50 above trc1 0.30", 6.f, 0.30f, 0.50f, 0.50f,
         {"0.50", "(d-1), (d-2), (e-1), (e-2)", "2 * trj"}},
        {"type 7, equal: the space rule", 7.f, 0.5f, 0.5f, 0.5f,
         {"0.50", "(f-1), (f-2), (f-3)", "0.707 * J * SQRT(P/S) + c"}},
        {"type 0", 0.f, 0.30f, 0.40f, 0.40f, {"-", "(a)", "<= trj"}},
        {"type 5", 5.f, 0.30f, 0.40f, 0.40f, {"-", "(c)", "P*DBOD/(2*COS(30)*(S-0.6*P))"}},
        {"type 2.5 matches no row", 2.5f, 0.30f, 0.40f, 0.40f, {"-", "-", "-"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        log_.clear();
        closure(slot::FirstJacket, r.type, r.trc1, r.twoTrj, r.trc);
        RJKTCL(e(), "DO ", slot::FirstJacket);
        EXPECT_EQ(log_.seq, (std::vector<std::string>{"|", "V_MB0063"}));
        std::vector<std::string> got = choice(0);
        // The thickness as its number (the field carries its unit label too).
        if (got.size() == 3 && got[0] != "-") got[0] = format("%.2f", std::stof(got[0]));
        EXPECT_EQ(got, r.shown);
        test::expectMarkersMatchFields(e(), log_);
    }
}

// The second closure of a run shows its own choice, not the first one's thickness.
TEST_F(JacketClosurePage, SecondClosureKeepsNothingOfTheFirst) {
    closure(slot::FirstJacket, 6.f, 0.30f, 0.40f, 0.40f);
    RJKTCL(e(), "DO ", slot::FirstJacket);
    closure(slot::SecondJacket, 2.f, 0.30f, 0.40f, 0.40f);
    RJKTCL(e(), "DO ", slot::SecondJacket);
    EXPECT_EQ(choice(1), (std::vector<std::string>{"-", "(b-1)", "<= trj"}));
}

TEST_F(JacketClosurePage, RichTextSendsEquationKeysAndAbsentRecordPrintsNothing) {
    e().report.rtfFlag = 1;
    closure(slot::FirstJacket, 6.f, 0.30f, 0.40f, 0.40f);
    RJKTCL(e(), "DO ", slot::FirstJacket);
    EXPECT_EQ(choice(0)[2], "EQUATION00517");
    log_.clear();
    RJKTCL(e(), "DO ", slot::SecondJacket);
    EXPECT_TRUE(log_.seq.empty()) << "no record, no page break";
}

}  // namespace plate_pages_test
}  // namespace
}  // namespace kalvo
