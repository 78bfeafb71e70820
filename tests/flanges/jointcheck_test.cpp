// Geometry checks of a bolted flange joint against the inch bolting table (standard 1):
// 7/8 in bolt edge distance E 0.9375, radial distance R 1.25, minimum spacing 2.0625; 1 in
// bolt spacing 2.25. Expected values worked by hand from the rating rules.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/input_ids.h"
#include "core/rc_words.h"
#include "engine.h"
#include "flange_run.h"
#include "flanges/jointcheck.h"
#include "materials/bolting.h"
#include "support/case_trace.h"
#include "support/result_messages.h"

namespace kalvo {
namespace {
namespace jointcheck_test {

using test::Expected;

// The joint every case starts from: an integral flange (class 3) alone, A 20, C 17.5, 16
// bolts of 7/8 in, neck 13, hub 14, gasket 14.25 x 0.75, bore 12, TEMA class 1.
// Gi = 12.75 >= 12; Gmax = 17.5 - 0.5 = 17.0; Rsel = E = 0.9375;
// Cmin = 14 + 1.875 - 0.001 = 15.874; pi C/n = 3.4361 >= 2.0625; Ar = 19.374 <= 20;
// Gh = 17.5 - 0.875 - 0.125 = 16.5.
FlangeRatingArgs baseJoint() {
    // Fields not set here keep their defaults, which leaves flange 2 without dimensions (Da2 and
    // Dh2 count as 0). A case that needs a second flange must fill in T2, K2 and, where messages
    // name it, comp2.
    FlangeRatingArgs a;
    a.T1 = 41.f;
    a.K1 = 3.f;
    a.A = 20.f;
    a.C = 17.5f;
    a.n = 16.f;
    a.db = 0.875f;
    a.Dn1 = 13.f;
    a.Dh1 = 14.f;
    a.Go1 = 14.25f;
    a.gw1 = 0.75f;
    a.J = 1;
    a.TC = 1.f;
    a.s = 0.5f;
    a.Bo = 12.f;
    return a;
}

// One row of the rating table: a change to the base joint and the messages it must produce. The
// two texts go only into the failure trace, so the hand arithmetic in source must be kept in step
// with the numbers by whoever edits a row.
struct RatingCase {
    const char* why;
    std::function<void(FlangeRatingArgs&)> change;
    // An empty list means the joint must post nothing. The order of the two values differs by
    // message: 232 gives the actual bolt circle and then the limit, 258 the limit and then the
    // bolt circle.
    std::vector<Expected> messages;
    const char* source;
};

const std::vector<RatingCase> kRating = {
    {"a joint that passes every check", [](FlangeRatingArgs&) {}, {}, "no rule is broken"},
    {"bolt circle 15.5: below Cmin 15.874, hub clash, below the hub circle",
     [](FlangeRatingArgs& a) { a.C = 15.5f; },
     {{232, 15.5f, 15.874f}, {259}, {258, 15.874f, 15.5f}},
     "K2 0: Da2 = Dh2 = 0, Da1 = 14 >= 0 clashes; C2 = 14 + 1.875 - 0.001; Gh = 14.5 >= 14.25"},
    {"outside diameter 19.25 below C + 2E",
     [](FlangeRatingArgs& a) { a.A = 19.25f; },
     {{220, 19.374f, 19.25f}},
     "Ar = 17.5 + 1.875 - 0.001 = 19.374"},
    {"no TEMA class: 289 and the 1/4 in relaxation of 258",
     [](FlangeRatingArgs& a) {
         // The relaxation touches 258 alone: 232 still quotes the full 15.874. The hub clash 259,
         // posted for the same bolt circle under TEMA class 1, is not expected here.
         a.TC = 4.f;
         a.C = 15.5f;
     },
     {{232, 15.5f, 15.874f}, {289}, {258, 15.624f, 15.5f}},
     "15.874 - 0.25 = 15.624 > 15.5"},
    {"no TEMA class, C 15.7 within the relaxation",
     [](FlangeRatingArgs& a) {
         // 15.7 is picked between the relaxed limit 15.624 and the full limit 15.874, so 232 stays
         // and 258 goes.
         a.TC = 4.f;
         a.C = 15.7f;
     },
     {{232, 15.7f, 15.874f}, {289}},
     "15.624 <= 15.7: no 258"},
    {"gasket inside diameter below the bore",
     [](FlangeRatingArgs& a) { a.Bo = 13.f; },
     {{215, 13.f, 12.75f}},
     "Gi = 14.25 - 1.5 = 12.75 < 13"},
    {"gasket beyond C - 1/2 in (and the hole limit, posted once per component)",
     [](FlangeRatingArgs& a) { a.Go1 = 17.2f; },
     {{221, 17.f, 17.2f}},
     "Gmax = 17.0 < 17.2; Gh = 16.5 < 17.2 is the same pair of component and number"},
    {"32 bolts: pitch below the minimum spacing",
     [](FlangeRatingArgs& a) { a.n = 32.f; },
     {{211, 1.71806f, 2.0625f}},
     "3.1416 x 17.5 / 32 = 1.71806 < 2.0625"},
    {"no bolts: no spacing check and no division",
     [](FlangeRatingArgs& a) { a.n = 0.f; },
     {},
     "n <= 0 skips the spacing check"},
    {"envelope bolt circle governs",
     [](FlangeRatingArgs& a) {
         // 15.87 lies below both limits, which differ by only 0.001, so the row shows that 232
         // quotes the envelope value 15.875 while 258 keeps the hub value 15.874.
         a.Pe = 1.f;
         a.C = 15.87f;
     },
     {{232, 15.87f, 15.875f}, {259}, {258, 15.874f, 15.87f}},
     "Ce = 13 + 1.5 + 0.5 + 0.875 = 15.875 (hub form 15.25); C2 = 15.874"},
    {"radial form, arrangement 2: Cx1 from R for class 3, no clash message",
     [](FlangeRatingArgs& a) {
         // 16.4 falls short of 16.499 but clears 15.874, so 232 appears without 258.
         a.J = 2;
         a.TC = 100.f;
         a.C = 16.4f;
     },
     {{232, 16.4f, 16.499f}},
     "Cmin = max(0 + 0.875, 14 + 2.5) - 0.001; TC 100 is neither below 4 nor 4; C2 = 15.874"},
    {"radial form, arrangement 1: Rsel = R",
     [](FlangeRatingArgs& a) {
         a.TC = 100.f;
         a.C = 16.4f;
     },
     {{232, 16.4f, 16.499f}},
     "Cmin = 14 + 2 x 1.25 - 0.001 = 16.499"},
    {"class-2 flange 1 whose bolt circle does not clear the weld",
     [](FlangeRatingArgs& a) {
         // Go1 is raised to 14.75 to clear the weld diameter 14.5, which keeps 257 out. It is also
         // below C - 1/2 = 15.0, so the 221 can come only from the hole limit 14.5.
         a.K1 = 2.f;
         a.T1 = 30.f;
         a.w1 = 0.25f;
         a.C = 15.5f;
         a.Go1 = 14.75f;
     },
     {{256, 15.875f, 15.5f}, {546}, {221, 14.5f, 14.75f}},
     "Xw1 = 13 + 0.5 + 1 = 14.5, Cr1 = 14.5 + 0.5 + 0.875 = 15.875 > 15.5: Dh1 = Dn1 = 13, "
     "w1 = 0; Cmin = 13 + 1.875 - 0.001 = 14.874; Gh = 15.5 - 1 = 14.5 < 14.75"},
    {"class-2 flange 1 with its gasket inside the weld: values Go1, Xw1",
     [](FlangeRatingArgs& a) {
         // Here the bolt circle stays at 17.5, well above the 15.875 the weld needs, so the weld
         // is kept and the gasket is judged against it.
         a.K1 = 2.f;
         a.T1 = 30.f;
         a.w1 = 0.25f;
     },
     {{257, 14.25f, 14.5f}, {546}},
     "Go1 14.25 < Xw1 14.5"},
    {"the same with Fs set: no 257 and no 546",
     [](FlangeRatingArgs& a) {
         a.K1 = 2.f;
         a.T1 = 30.f;
         a.w1 = 0.25f;
         a.Fs = 1.f;
     },
     {},
     "Fs silences both warnings of flange 1"},
    {"class-2 flange 2 with gasket 2 copied from gasket 1: values Xw2, Go2",
     [](FlangeRatingArgs& a) {
         a.T2 = 30.f;
         a.K2 = 2.f;
         a.Dn2 = 13.f;
         a.w2 = 0.25f;
         a.comp2 = 21;
     },
     {{257, 14.5f, 14.25f}, {546}},
     "J 1: Go2 = Go1 = 14.25 < Xw2 = 14.5"},
    {"bolt larger than every size",
     [](FlangeRatingArgs& a) {
         // With E = 0 the limits shrink to Cmin = 14 - 0.001 and Ar = 17.5 - 0.001, both met, so
         // only the size and the hole limit are reported.
         a.db = 6.5f;
         a.n = 0.f;
     },
     {{210, 6.5f, 0.f, "Limit"}, {221, 10.875f, 14.25f}},
     "E = R = spacing = 0; Gh = 17.5 - 6.5 - 0.125 = 10.875 < 14.25"},
    {"Nf 1 ends after the bolt size",
     [](FlangeRatingArgs& a) {
         // This bolt circle would post 232, 259 and 258 in a full run, so the empty list shows
         // that the run stopped early.
         a.Nf = 1.f;
         a.C = 15.5f;
     },
     {},
     "steps after the lookup do not run"},
};

class FlangeRating : public test::FlangeRun {
  protected:
    // Fills the run's bolt table with the inch sizes. Tests that depend on these sizes call it
    // after each freshRun() and before V_FLGRT.
    void loadInchBolts() { BOLTAB(e(), e().materials.boltTable, {}, 1.f, 1.f); }
};

TEST_F(FlangeRating, WorkedCases) {
    for (const RatingCase& c : kRating) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source, {}));
        freshRun();
        loadInchBolts();
        // V_FLGRT writes results and corrected dimensions back into its arguments, so each case
        // starts from a new copy.
        FlangeRatingArgs a = baseJoint();
        c.change(a);
        const auto got = posts([&] { V_FLGRT(e(), a); });
        test::expectMessages(got, c.messages);
        // The current component must be 17 again after each case, including the one that posts for
        // flange 2 as component 21.
        EXPECT_EQ(rc(rc::CurrentComponent), 17.f);
    }
}

TEST_F(FlangeRating, DerivedValuesOfTheBaseJoint) {
    freshRun();
    loadInchBolts();
    FlangeRatingArgs a = baseJoint();
    V_FLGRT(e(), a);
    // ib counts table rows from 1, so 1/2 in is row 1 and 7/8 in is row 4.
    EXPECT_EQ(a.ib, 4);  // 7/8 in
    EXPECT_FLOAT_EQ(a.Bsp, 2.0625f);
    EXPECT_FLOAT_EQ(a.Dmax, 14.f);
    ASSERT_FALSE(host().logs.empty());
    EXPECT_EQ(host().logs.back(), " V_FLGRT - Flange rating - component: 17");
}

TEST_F(FlangeRating, BoltSizeLookup) {
    struct SizeCase {
        float db;
        std::int64_t ib;
        const char* why;
    };
    // The two middle rows bracket the tolerance: 0.8755 is within 0.875 + 0.001 = 0.876 and stays
    // on row 4, while 0.8765 exceeds it and moves to row 5.
    const SizeCase cases[] = {
        {0.875f, 4, "exactly 7/8 in"},
        {0.8755f, 4, "within 0.001 in above 7/8 in takes it"},
        {0.8765f, 5, "beyond 0.001 in takes the next size, 1 in"},
        {0.5f, 1, "the smallest size"},
        {6.5f, 30, "larger than 6 in, the last of 29 sizes: count + 1"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "first size with db <= size + 0.001", {}));
        freshRun();
        loadInchBolts();
        FlangeRatingArgs a = baseJoint();
        a.db = c.db;
        // Stopping after the lookup keeps the later geometry checks out of a test that varies only
        // the bolt size.
        a.Nf = 1.f;
        V_FLGRT(e(), a);
        EXPECT_EQ(a.ib, c.ib);
    }
}

TEST_F(FlangeRating, MillimetreJointScalesTheInchTable) {
    // The base joint in millimetres: every length x 25.4; the same single finding as at
    // C 15.5 in: 232 (393.7, 403.1996), 259, 258 (403.1996, 393.7).
    freshRun(true);
    loadInchBolts();
    FlangeRatingArgs a = baseJoint();
    // The bolt count n is no length and stays unscaled; C is set separately below because this
    // case also changes its value.
    for (float* v : {&a.A, &a.Dn1, &a.Dh1, &a.Go1, &a.gw1, &a.s, &a.Bo, &a.db}) *v *= 25.4f;
    a.C = 15.5f * 25.4f;
    const auto got = posts([&] { V_FLGRT(e(), a); });
    test::expectMessages(got, {{232, 393.7f, 403.1996f}, {259}, {258, 403.1996f, 393.7f}}, 2e-3f);
    EXPECT_EQ(a.ib, 4);
    EXPECT_NEAR(a.Bsp, 2.0625f * 25.4f, 1e-3f);
}

TEST_F(FlangeRating, EmptyOrFullTableReadsNoRowPastItsCount) {
    // No table (count 0): no size qualifies, ib = 1 (count + 1), E = R = spacing = 0.
    freshRun();
    // An empty table replaces whatever the run holds, so loadInchBolts() is deliberately not
    // called here.
    e().materials.boltTable = BoltTable{};
    FlangeRatingArgs a = baseJoint();
    auto got = posts([&] { V_FLGRT(e(), a); });
    EXPECT_EQ(a.ib, 1);
    EXPECT_EQ(a.Bsp, 0.f);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].number, 210);

    // A full table of 40 sizes up to 4.9 in: a 5 in bolt gives ib 41 and reads no row 41.
    freshRun();
    BoltTable& t = e().materials.boltTable;
    t.count = BoltTable::kRows;
    for (long i = 1; i <= BoltTable::kRows; ++i) {
        // Sizes run from 1.0 in row 1 to 4.9 in row 40, so a 5 in bolt exceeds even 4.9 + 0.001.
        t.size(i) = 0.1f * static_cast<float>(i + 9);
        // Every real row has spacing 1, so the Bsp of 0 expected below cannot have come from one
        // of them.
        t.edge(i) = t.radial(i) = t.spacing(i) = t.rootArea(i) = 1.f;
    }
    a = baseJoint();
    a.db = 5.f;
    a.n = 0.f;
    got = posts([&] { V_FLGRT(e(), a); });
    EXPECT_EQ(a.ib, BoltTable::kRows + 1);
    EXPECT_EQ(a.Bsp, 0.f);
}

TEST_F(FlangeRating, SecondGasketUnderFlangeTwo) {
    // Arrangement 4 with a flange 2 of class 3 and no gasket 2: Error 284 for component 21,
    // then the gasket-2 checks for 17 (Gi2 = 0 < 12); the current component comes back.
    freshRun();
    loadInchBolts();
    FlangeRatingArgs a = baseJoint();
    a.T2 = 41.f;
    a.K2 = 3.f;
    // Arrangement 4 does not copy gasket 1, so Go2 and gw2 stay 0 and the inside diameter Gi2
    // comes out as 0.
    a.J = 4;
    a.comp2 = 21;
    const auto got = posts([&] { V_FLGRT(e(), a); });
    // Only the first two messages are fixed; the size check guards the indexing and lets further
    // ones follow.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0].number, 284);
    EXPECT_EQ(got[0].kind, "Error");
    EXPECT_EQ(got[0].component, 21);
    EXPECT_EQ(got[1].number, 215);
    EXPECT_EQ(got[1].component, 17);
    EXPECT_EQ(rc(rc::CurrentComponent), 17.f);

    // Arrangement 1: gasket 2 is gasket 1.
    freshRun();
    loadInchBolts();
    // The arguments are rebuilt because the first call may have changed them, and J returns to 1.
    a = baseJoint();
    a.T2 = 41.f;
    a.K2 = 3.f;
    a.comp2 = 21;
    V_FLGRT(e(), a);
    EXPECT_EQ(a.Go2, 14.25f);
    EXPECT_EQ(a.gw2, 0.75f);
}

TEST_F(FlangeRating, FullFaceGasketReachesTheOutsideDiameter) {
    // Go1 17.2 is beyond C - 1/2 in (17.0) and C - db - 1/8 in (16.5) but within A = 20.
    freshRun();
    loadInchBolts();
    // The option belongs to the run's input, so it is set again after the second freshRun() below.
    e().input.cell(in::FullFaceGasket) = 1.f;
    FlangeRatingArgs a = baseJoint();
    a.Go1 = 17.2f;
    EXPECT_TRUE(posts([&] { V_FLGRT(e(), a); }).empty());
    // Half an inch beyond A = 20, the limit that replaces both bolt circle limits for a full-face
    // gasket.
    a.Go1 = 20.5f;
    freshRun();
    loadInchBolts();
    e().input.cell(in::FullFaceGasket) = 1.f;
    test::expectMessages(posts([&] { V_FLGRT(e(), a); }), {{221, 20.f, 20.5f}});
}

TEST_F(FlangeRating, TypeThirtyTwoKeepsItsHubAtTheNeck) {
    freshRun();
    loadInchBolts();
    FlangeRatingArgs a = baseJoint();
    a.T2 = 32.f;
    a.K2 = 2.f;
    a.Dn2 = 13.f;
    // Hub, weld and wk2 start at values other than the expected 13, 0 and 0, so the checks at the
    // end prove that V_FLGRT resets them.
    a.Dh2 = 13.5f;
    a.w2 = 0.25f;
    a.wk2 = 9.f;
    const auto got = posts([&] { V_FLGRT(e(), a); });
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(a.Dh2, 13.f);
    EXPECT_EQ(a.w2, 0.f);
    EXPECT_EQ(a.wk2, 0.f);
}

}  // namespace jointcheck_test
}  // namespace
}  // namespace kalvo
