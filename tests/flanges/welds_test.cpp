// The corner-joint weld of a flange-2 side and the lever arms of a full-face gasket.
// Expected values are worked by hand from the sizing rules: a = 2 ts - b, c = min(0.7 ts,
// 1.4 tr) for weld types 9 and up, x = max(a - ts, c/0.707) rounded up to 1/16 in with the
// 3/16 in minimum; hG = (C - D)(2D + C)/(6(D + C)), hR = (A - C)(2A + C)/(6(C + A)).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/cells/cylinder.h"
#include "core/cells/flange.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "flanges/welds.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace welds_test {

using test::caseTrace;
using test::show;

// One row holds the cell inputs, the arguments on entry and the results CJWELD must leave. Rows
// are filled by position, so two floats swapped in a row still compile and only change which case
// is tested.
struct WeldCase {
    float weldType;      // input 1107 (0: not given)
    // Matters when weldType is 0: the rows then expect type 3 for tubesheet type 2 and type 10 for
    // tubesheet type 1.
    float tubesheetType; // type code of the front tubesheet
    // With both at 0 the ts argument stands. In the type 5 row the shell's 0.75 - 0.125 = 0.625
    // takes the place of the 0.5 passed in, so x and a follow from 0.625.
    float shellDemand, shellAllowance;  // (1, 19) and (1, 21)
    float givenSize;     // input 1526
    // w goes in as a proposed size and comes back as x; 0 means no proposal. ts and tr are inputs,
    // while b may be reset to 0.
    float w, ts, tr, b;  // arguments on entry
    float typeUsed, x, a, bOut, c;
    const char* why;
};

// Three rows bracket the minimum. A size of 0.1 steps up to 0.125, which is then held against the
// floor: with no proposal or with 0.15 it falls short and becomes the full 0.1875, not 0.15, while
// a proposal of 0.1 lets 0.125 stand.
constexpr WeldCase kWelds[] = {
    {9.f, 2.f, 0.f, 0.f, 0.f, 0.f, 0.5f, 0.3f, 0.f, 9.f, 0.5f, 1.0f, 0.f, 0.35f,
     "type 9: a = 1.0, c = min(0.35, 0.42), x = max(0.5, 0.49505) -> 0.5, a = x + ts"},
    {0.f, 2.f, 0.f, 0.f, 0.f, 0.f, 0.5f, 0.3f, 0.25f, 3.f, 0.25f, 0.75f, 0.25f, 0.f,
     "not given, tubesheet type 2: type 3, a = 1.0 - 0.25, x = ts - b = 0.25, no throat"},
    {0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 0.5f, 0.3f, 0.25f, 10.f, 0.5f, 1.0f, 0.25f, 0.35f,
     "not given, tubesheet type 1: type 10, x = max(0.25, 0.49505) -> 0.5, a = 0.5 + 0.5"},
    {5.f, 2.f, 0.75f, 0.125f, 0.f, 0.f, 0.5f, 0.3f, 0.3f, 5.f, 0.625f, 1.25f, 0.f, 0.f,
     "type 5: b = 0, ts = 0.75 - 0.125 = 0.625 from the shell, x = 0.625"},
    {1.f, 2.f, 0.f, 0.f, 0.f, 0.f, 0.1f, 0.05f, 0.f, 1.f, 0.1875f, 0.2f, 0.f, 0.f,
     "x = 0.1 -> 0.125 below the 3/16 minimum: 0.1875"},
    {1.f, 2.f, 0.f, 0.f, 0.f, 0.15f, 0.1f, 0.05f, 0.f, 1.f, 0.1875f, 0.2f, 0.f, 0.f,
     "proposed 0.15 lowers the floor to 0.15; 0.125 is still below: the minimum"},
    {1.f, 2.f, 0.f, 0.f, 0.f, 0.1f, 0.1f, 0.05f, 0.f, 1.f, 0.125f, 0.2f, 0.f, 0.f,
     "proposed 0.1 lowers the floor to 0.1: 0.125 stays"},
    {11.f, 2.f, 0.f, 0.f, 0.75f, 0.f, 0.5f, 0.3f, 0.f, 11.f, 0.75f, 1.25f, 0.f, 0.35f,
     "given weld size 0.75 replaces x; type 11: a = 0.75 + 0.5"},
    {13.f, 2.f, 0.f, 0.f, 0.f, 0.f, 0.5f, 0.2f, 0.2f, 13.f, 0.5f, 1.0f, 0.f, 0.28f,
     "type 13: b = 0, c = min(0.35, 0.28), x = max(0.5, 0.39604) = 0.5, a stays 2 ts"},
    {14.f, 2.f, 0.f, 0.f, 0.f, 0.f, 0.5f, 0.3f, 0.2f, 14.f, 0.5f, 0.8f, 0.2f, 0.35f,
     "type 14 (outside 1 to 13): a throat as 9 and up, a stays 2 ts - b, b kept"},
};

// Gives each case an engine with the run control words that the worked numbers assume.
class CornerWeld : public ::testing::Test {
  protected:
    // Replaces any engine already held, so it can be called again within a test. The 1/16 step and
    // 3/16 minimum must match the table: 0.49505 becomes 0.5 only with this step.
    void SetUp() override {
        e_ = test::makeEngine();
        e_->run.rc(rc::LengthStep) = 0.0625f;
        e_->run.rc(rc::MinWeldSize) = 0.1875f;
        e_->run.rc(rc::StandardClearance) = 0.125f;
    }
    // Returns a reference, used both to set inputs and to read results. It looks up e_ at the time
    // of the call, so don't keep the reference across SetUp, which destroys the old engine.
    float& M(MasterCell c) { return e_->master.M(c); }
    std::unique_ptr<Engine> e_;
};

TEST_F(CornerWeld, WorkedCases) {
    for (const WeldCase& c : kWelds) {
        // The framework runs SetUp once per test, not per row; this call stops cells written for
        // one row from reaching the next.
        SetUp();
        e_->input.cell(in::CornerWeldType) = c.weldType;
        e_->input.cell(in::CornerWeldSize) = c.givenSize;
        e_->master.M(col::TypeCode, slot::FrontTubesheet) = c.tubesheetType;
        M(cells::cylinder::ShellDemand) = c.shellDemand;
        M(cells::cylinder::ShellDemandAllowance) = c.shellAllowance;
        // a and cc start at -1, which no row expects, so an output left unwritten fails even where
        // the expected value is 0.
        float w = c.w, a = -1.f, b = c.b, cc = -1.f;
        CJWELD(*e_, w, c.ts, c.tr, a, b, cc, 1.f);
        // Built after the call so that a failure shows the resulting x, a, b and c; ts is still
        // the entry value, even where the shell replaced it.
        SCOPED_TRACE(caseTrace(c.why, "worked by hand",
                               {show("type", c.weldType), show("ts", c.ts), show("tr", c.tr),
                                show("x", w), show("a", a), show("b", b), show("c", cc)}));
        EXPECT_EQ(M(cells::flange::CornerWeldType), c.typeUsed);
        EXPECT_NEAR(w, c.x, 1e-6f);
        // The results must appear both in the arguments and in the master cells, so each is
        // checked twice against the same number.
        EXPECT_NEAR(M(cells::tubesheet::WeldLegSize), c.x, 1e-6f);
        EXPECT_NEAR(a, c.a, 1e-6f);
        EXPECT_NEAR(b, c.bOut, 1e-6f);
        EXPECT_NEAR(cc, c.c, 1e-6f);
        EXPECT_NEAR(M(cells::flange::CornerWeldA), c.a, 1e-6f);
        EXPECT_NEAR(M(cells::flange::CornerWeldB), c.bOut, 1e-6f);
        EXPECT_NEAR(M(cells::flange::CornerWeldC), c.c, 1e-6f);
    }
}

// Lever arms of a full-face gasket: D = B = 14, A = 20, C = 18 gives hG = 4 x 46/(6 x 32)
// = 0.958333, hR = 2 x 58/(6 x 38) = 0.508772, ratio 1.883621, hs = hG hR/(hG + hR) =
// 0.332337, Gr = 18 - 2 hG = 16.083333, q = 4/4 = 1, p = 6/2 = 3.
struct LeverCase {
    // d is the gasket face on entry, 0 if not given. It is then filled with dn + 1/8 when k is 2
    // or t is 18 or 24, otherwise with b.
    float dn, b, k, t, d, a, c;
    float dOut, hG, hR, ratio, hs, gr, q, p;
    const char* why;
};
// The last three rows reach the zero divisors: hR = 0 under the ratio, hG + hR = 0 under hs, and D
// + C = 0 under hG itself. Each expects 0 in place of the quotient.
constexpr LeverCase kLevers[] = {
    {13.f, 14.f, 3.f, 41.f, 0.f, 20.f, 18.f, 14.f, 0.958333f, 0.508772f, 1.883621f, 0.332337f,
     16.083333f, 1.f, 3.f, "gasket face not given: D = B"},
    {13.f, 14.f, 2.f, 30.f, 15.f, 20.f, 18.f, 15.f, 0.727273f, 0.508772f, 1.429471f, 0.299355f,
     16.545455f, 0.75f, 2.5f, "a given face stays, whatever the class: hG = 3 x 48/(6 x 33)"},
    {13.f, 14.f, 2.f, 30.f, 0.f, 20.f, 18.f, 13.125f, 1.155120f, 0.508772f, 2.270409f,
     0.353204f, 15.689759f, 1.21875f, 3.4375f,
     "class 2: D = Dn + 1/8; hG = 4.875 x 44.25/(6 x 31.125)"},
    {13.f, 14.f, 3.f, 18.f, 0.f, 20.f, 18.f, 13.125f, 1.155120f, 0.508772f, 2.270409f,
     0.353204f, 15.689759f, 1.21875f, 3.4375f, "type 18: D = Dn + 1/8"},
    {13.f, 14.f, 1.f, 24.f, 0.f, 20.f, 18.f, 13.125f, 1.155120f, 0.508772f, 2.270409f,
     0.353204f, 15.689759f, 1.21875f, 3.4375f, "type 24: D = Dn + 1/8"},
    {13.f, 14.f, 1.f, 21.f, 0.f, 20.f, 18.f, 14.f, 0.958333f, 0.508772f, 1.883621f, 0.332337f,
     16.083333f, 1.f, 3.f, "type 21: D = B"},
    {13.f, 14.f, 3.f, 41.f, 0.f, 18.f, 18.f, 14.f, 0.958333f, 0.f, 0.f, 0.f, 16.083333f, 1.f,
     2.f, "A = C: hR 0, ratio and hs 0"},
    {13.f, 18.f, 3.f, 41.f, 0.f, 18.f, 18.f, 18.f, 0.f, 0.f, 0.f, 0.f, 18.f, 0.f, 0.f,
     "D = A = C: every arm 0"},
    {0.f, 0.f, 3.f, 41.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f,
     "all diameters 0: no division by 0"},
};

// One engine serves all rows here, since the only setting these cases need is the 1/8 in clearance
// behind D = 13 + 0.125 = 13.125.
TEST(FFLEVR, WorkedCases) {
    auto e = test::makeEngine();
    e->run.rc(rc::StandardClearance) = 0.125f;
    for (const LeverCase& c : kLevers) {
        // FFLEVR fills in d through the argument, so it gets a copy; the table row is constant and
        // keeps the entry value for the trace.
        float d = c.d;
        const LeverArms got = FFLEVR(*e, c.dn, c.b, c.k, c.t, d, c.a, c.c);
        SCOPED_TRACE(caseTrace(c.why, "worked by hand",
                               {show("D", c.d), show("A", c.a), show("C", c.c)}));
        EXPECT_NEAR(d, c.dOut, 1e-6f);
        EXPECT_NEAR(got.hG, c.hG, 2e-6f);
        EXPECT_NEAR(got.hR, c.hR, 2e-6f);
        // The ratio and Gr get a wider tolerance: neighbouring floats just above 16 lie about 2e-6
        // apart, so 1e-6 would be finer than Gr can resolve.
        EXPECT_NEAR(got.ratio, c.ratio, 1e-5f);
        EXPECT_NEAR(got.hs, c.hs, 2e-6f);
        EXPECT_NEAR(got.Gr, c.gr, 1e-5f);
        EXPECT_NEAR(got.q, c.q, 1e-6f);
        EXPECT_NEAR(got.p, c.p, 1e-6f);
        // Names the failure directly if a division by 0 slips through as an infinity or NaN, for
        // instance hG/hR when A = C.
        for (float v : {got.hG, got.hR, got.ratio, got.hs, got.Gr, got.q, got.p})
            EXPECT_TRUE(std::isfinite(v));
    }
}

}  // namespace welds_test
}  // namespace
}  // namespace kalvo
