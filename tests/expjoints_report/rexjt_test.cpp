// The flanged-and-flued joint pages of the report: both conditions in page order, the
// component break after the new joint, the values that depend on the condition, the
// knuckle case, the allowables of the cylinder points, the fixed-tubesheet case block and
// that every installed page has a place for each field.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/cells/expjoint.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/expjoint.h"
#include "expjoints/records.h"
#include "expjoints/report/expjoint_report.h"
#include "expjoints/state.h"
#include "report_fixture.h"

namespace kalvo {
namespace {
namespace rexjt_test {

namespace fw = expjrec::FluedRecord;
namespace ej = cells::expjoint;
using test::number;

using Keys = std::vector<std::string>;
// Pages of one condition as the page layer logs them, "|" being a report page break. Three entries
// depend on the fixture's input: V_MA0123 stands for a joint without knuckles, V_MA0007 for unit
// system 1, and V_MA0040 comes twice, once per cylinder.
const Keys kPass = {"|",        "V_MA0022", "V_MA0117", "|",        "V_MA0123",
                    "V_MA0120", "|",        "V_MA0023", "V_MA0039", "|",
                    "V_MA0096", "V_MA0007", "|",        "V_MA0040", "V_MA0040"};

// Flattens the parts into one expected sequence, so a test can put a lone {"C"} before, between or
// after whole passes.
Keys join(std::initializer_list<Keys> parts) {
    Keys out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The joint of the analysis tests (spring rate K1 / (2 n) = 795436 lbf/in), here without
// knuckles; allowable S = 20000 psi and a secondary-stress allowable of 40000 psi.
class JointReport : public test::ReportTest {
  protected:
    // The base set-up goes first because it prepares the engine that the master cells below belong
    // to. The record words only go into record_ and reach the engine when store() runs.
    void SetUp() override {
        ReportTest::SetUp();
        set(fw::SpringRate, 795436.f);
        set(fw::FlangeThickness, 1.f);
        set(fw::OuterThickness, 0.5f);
        set(fw::OuterIDNew, 50.f);
        set(fw::OuterIDCorroded, 50.125f);
        set(fw::AllowableStress, 20000.f);
        set(fw::SecondaryAllowable, 40000.f);
        set(fw::EdgeFlexibility(1), 2.5e-6f);
        set(fw::PlateConstantB(1), 123456.f);
        // The corroded thicknesses live in master cells, not in the record. They differ from the
        // record's 1.0 and 0.5, so a page that took the wrong source would show it.
        e().master.M(ej::FluedCorrodedFlangeThk) = 0.875f;
        e().master.M(ej::FluedCorrodedOuterThk) = 0.375f;
    }
    // Words count from 1 and the array from 0: word 1 is element 0. The index is not checked, so
    // word must lie in 1 to fw::kSize. A change takes effect at the next store() or print().
    void set(long word, float value) { record_[static_cast<std::size_t>(word - 1)] = value; }
    // Writes record_ under the key by way of the work set, which is cleared first so that no words
    // of an earlier print stay behind the record.
    void store(long key) {
        e().store.in = {};
        for (long w = 1; w <= fw::kSize; ++w)
            e().store.in(w) = record_[static_cast<std::size_t>(w - 1)];
        // A failed assertion leaves store() only; print() would still go on to call REXJT.
        ASSERT_EQ(writeJointRecord(e(), key, expjrec::kFluedRecords), 0);
    }
    // Both keys get the same record, so differences between the two passes come from how REXJT
    // picks its values. With false the corroded record is merely not written; one stored earlier
    // in the same test is not removed.
    std::int64_t print(bool corroded = true) {
        store(expjrec::JointKey);
        if (corroded) store(expjrec::CorrodedJointKey);
        // With the work set cleared, the record values on the pages must have been read back by
        // REXJT and cannot be leftovers of store().
        e().store.in = {};
        log_.clear();
        return REXJT(e(), "DO ");
    }
    // Counts showings from 0 over both passes. A page shown once per pass has the new joint at 0
    // and the corroded at 1; V_MA0040 has the new joint at 0 and 1, the corroded at 2 and 3.
    std::vector<std::string> f(const std::string& key, int nth = 0) { return log_.page(key, nth); }

    std::array<float, fw::kSize> record_{};
};

TEST_F(JointReport, NewThenCorrodedWithTheBreakBetween) {
    EXPECT_EQ(print(), 0);
    EXPECT_EQ(log_.seq, join({kPass, {"C"}, kPass}));
    // No knuckle: ra = rb = 0 printed.
    const auto k = f("V_MA0123");
    // The size is asserted before the unchecked [] reads, so a missing page, which gives an empty
    // list, stops the test here.
    ASSERT_EQ(k.size(), 5u);
    EXPECT_EQ(number(k[0]), 0.);
    EXPECT_EQ(number(k[1]), 0.);
    EXPECT_NEAR(number(f("V_MA0120").at(10)), 795436., 0.5);
    // The condition's label, flange and outer-cylinder thickness and outer inside diameter.
    const auto n = f("V_MA0022", 0), c = f("V_MA0022", 1);
    ASSERT_EQ(n.size(), 83u);
    EXPECT_EQ(n[0], "New");
    EXPECT_EQ(c[0], "Corroded");
    EXPECT_NEAR(number(n[3]), 1.0, 1e-6) << "word 417";
    EXPECT_NEAR(number(c[3]), 0.875, 1e-6) << "M(18,130)";
    EXPECT_NEAR(number(n[9]), 0.5, 1e-6) << "word 419";
    EXPECT_NEAR(number(c[9]), 0.375, 1e-6) << "M(19,130)";
    EXPECT_NEAR(number(n[10]), 50., 1e-4) << "word 433";
    EXPECT_NEAR(number(c[10]), 50.125, 1e-4) << "word 434";
    EXPECT_NEAR(number(n[55]), 2.5, 1e-4) << "k1 = 2.5e-6 x 1 000 000";
    // Plate constant B in thousands: 123456 / 1000.
    EXPECT_NEAR(number(f("V_MA0039").at(9)), 123., 1.);
    // Showings 0 and 1 both belong to the new joint.
    EXPECT_EQ(f("V_MA0040", 0).at(1), "Cyl 1");
    EXPECT_EQ(f("V_MA0040", 1).at(1), "Cyl 2");
    expectEveryField();
}

// Key 119 never written: the new joint only, status 1 (the caller adds no break).
TEST_F(JointReport, MissingCorrodedRecord) {
    EXPECT_EQ(print(false), 1);
    EXPECT_EQ(log_.seq, join({kPass, {"C"}}));
}

// Key 118 never written: the break all the same, then the corroded joint.
TEST_F(JointReport, MissingNewRecord) {
    // print() always writes the new record, so this test stores the corroded one and calls REXJT
    // itself.
    store(expjrec::CorrodedJointKey);
    e().store.in = {};
    EXPECT_EQ(REXJT(e(), "DO "), 0);
    EXPECT_EQ(log_.seq, join({{"C"}, kPass}));
}

// By load case the factors run C, A, B, B, C, C, C. The last row has three different factors,
// which tells A from B: 1.1 x 20000 = 22000 in case 2, 1.2 x 20000 = 24000 in cases 3 and 4.
TEST_F(JointReport, CylinderPointAllowables) {
    struct Case {
        float A, B, C;
        std::array<double, 7> allowable;
        const char* why;
    };
    const Case cases[] = {
        {0.f,
         0.f,
         0.f,
         {40000, 30000, 30000, 30000, 40000, 40000, 40000},
         "A, B default 1.5: 1.5 x 20000; C = 0: word 480"},
        {-1.f, 0.f, 0.f, {40000, 30000, 30000, 30000, 40000, 40000, 40000}, "negative A"},
        {1.1f,
         1.2f,
         1.3f,
         {26000, 22000, 24000, 24000, 26000, 26000, 26000},
         "1.1, 1.2, 1.3 x 20000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        e().master.M(ej::FluedFactor4) = c.A;
        e().master.M(ej::FluedFactor5) = c.B;
        e().master.M(ej::FluedFactor6) = c.C;
        print();
        // Two cylinders in each of two passes give four showings, and the same allowables hold for
        // both conditions.
        for (int cyl = 0; cyl < 4; ++cyl) {
            const auto p = f("V_MA0040", cyl);
            ASSERT_EQ(p.size(), 103u);
            for (std::size_t i = 0; i < 7; ++i) {
                EXPECT_NEAR(number(p[10 + i]), c.allowable[i], 0.5) << "point 1 case " << i + 1;
                EXPECT_NEAR(number(p[61 + i]), c.allowable[i], 0.5) << "point 2 case " << i + 1;
            }
        }
        // Read straight from the work set, so this must come before the next print(), which clears
        // it.
        EXPECT_NEAR(e().store.in(fw::LastPointAllowable), c.allowable[6], 0.5)
            << "case 7 left in the work set";
    }
}

// Equal positive radii, unequal positive radii, outer only, inner only and none each have their
// own page; a negative radius counts as none.
TEST_F(JointReport, KnuckleCase) {
    struct Case {
        float ra, rb;
        const char* page;
        std::size_t fields;
    };
    for (const Case c : {Case{1.f, 1.f, "V_MA0118", 10}, Case{1.f, 2.f, "V_MA0119", 20},
                         Case{0.f, 1.f, "V_MA0121", 7}, Case{1.f, 0.f, "V_MA0122", 13},
                         Case{-1.f, 0.f, "V_MA0123", 5}}) {
        SCOPED_TRACE(c.page);
        set(fw::InnerKnuckleRadius, c.ra);
        set(fw::OuterKnuckleRadius, c.rb);
        print(false);
        // keys() drops the breaks, so index 2 is the third page of the pass, after V_MA0022 and
        // V_MA0117.
        EXPECT_EQ(log_.keys().at(2), c.page);
        EXPECT_EQ(f(c.page).size(), c.fields);
        expectEveryField();
    }
}

TEST_F(JointReport, LoadsWithTheFixedTubesheetCases) {
    e().input.cell(in::GoverningCasePick) = 2.f;
    e().input.cell(in::ExpJointRateCorrodedGiven) = 500000.f;
    ExpJointCaseCom& x = e().expjoints.expJointCases;
    // Each value carries its case number, so the printed order can be read off: shell 104, 102,
    // 101 means cases 4, 2, 1 in the first three columns.
    for (long k = 1; k <= 7; ++k) {
        x.head(2, k) = 100.f + static_cast<float>(k);  // shell temperatures
        x.head(1, k) = 200.f + static_cast<float>(k);  // tube temperatures
    }
    for (long c = 1; c <= 4; ++c) {
        // The first pass reads condition 2 with geometry 1, the second condition 4 with geometry
        // 2. Values a hundredfold apart, 10 against 1000 for case 1, show which was read.
        x.pd(ExpJointCaseCom::at(c, 2, 1)) = 10.f * static_cast<float>(c);
        x.pd(ExpJointCaseCom::at(c, 4, 2)) = 1000.f * static_cast<float>(c);
        x.deltaL(c) = 0.001f * static_cast<float>(c);
    }
    print();
    const auto n = f("V_MA0019", 0), c = f("V_MA0019", 1);
    ASSERT_EQ(n.size(), 92u);
    EXPECT_EQ(n[4], "-") << "no spring rate given for the new joint";
    EXPECT_NEAR(number(c[4]), 500000., 0.5);
    const std::array<double, 7> shell = {104, 102, 101, 103, 106, 105, 107};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(number(n[8 + i]), shell[i], 1e-3);
        EXPECT_NEAR(number(n[15 + i]), shell[i] + 100., 1e-3);
    }
    // Cases 1, 3, 2, 4 in columns 1, 5, 6, 7; the design columns dashed.
    const std::array<double, 4> pd = {10, 30, 20, 40}, dl = {0.001, 0.003, 0.002, 0.004};
    EXPECT_NEAR(number(n[22]), pd[0], 1e-3);
    EXPECT_NEAR(number(n[29]), dl[0], 1e-5);
    // Fields 23 to 25 and 30 to 32 are the dashed columns; 26 to 28 and 33 to 35 hold cases 3, 2
    // and 4.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(n[23 + i], "-");
        EXPECT_EQ(n[30 + i], "-");
        EXPECT_NEAR(number(n[26 + i]), pd[i + 1], 1e-3);
        EXPECT_NEAR(number(n[33 + i]), dl[i + 1], 1e-5);
        EXPECT_NEAR(number(c[26 + i]), 100. * pd[i + 1], 1e-2) << "pass 2: condition 4, geometry 2";
    }
    EXPECT_NEAR(number(c[22]), 1000., 1e-2);
    expectEveryField();

    // With input 1105 = 2 the case block is left out.
    e().input.cell(in::RaisedAllowableOption) = 2.f;
    print();
    // An empty field list means the page was not shown.
    EXPECT_EQ(f("V_MA0019").size(), 0u);
    EXPECT_EQ(f("V_MA0023").size(), 64u);
}

TEST_F(JointReport, FatiguePageByUnitSystem) {
    struct Case {
        int system;
        const char* page;
        const char* other;
    };
    for (const Case c : {Case{1, "V_MA0007", "V_MA0006"}, Case{2, "V_MA0006", "V_MA0007"},
                         Case{3, "V_MA0006", "V_MA0007"}}) {
        SCOPED_TRACE(c.system);
        test::setUnits(e(), c.system);
        // The copy in the run words is set along with the units, so both name the same system when
        // the page is chosen.
        e().run.rc(rc::UnitSystemCopy) = static_cast<float>(c.system);
        print(false);
        EXPECT_EQ(f(c.other).size(), 0u);
        EXPECT_EQ(f(c.page).size(), 32u);
        expectEveryField();
    }
}

}  // namespace rexjt_test
}  // namespace
}  // namespace kalvo
