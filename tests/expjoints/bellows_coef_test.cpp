// Bellows shape coefficients. Expected values are worked by hand from the coefficient rows
// of ASME VIII-1 Appendix 26 (a0 + a1 C1 + ... + a5 C1^5 at the two C2 knots of the band,
// then linear in C2), e.g. at C1 = 0.35:
//   Cp (second table) at C2 0.2: 1.001 - 0.448(0.35) - 1.244(0.35)^2 + 1.932(0.35)^3
//     - 0.398(0.35)^4 - 0.291(0.35)^5 = 0.767144; at 0.4: 0.751102;
//   slope (0.751102 - 0.767144) / 0.2 = -0.080210; at C2 0.2265727:
//     0.767144 + 0.0265727 x (-0.080210) = 0.765012.
// At C1 = 0.5, C2 = 5 (above the last knot): Cp at 3.5 = 0.261313, at 4.0 = 0.246563,
//   slope (0.246563 - 0.261313) / 0.5 = -0.0295; the value at 4.0 less |4.0 - 5| times the
//   slope: 0.246563 + 0.0295 = 0.276063.
// Toroidal: B at X = 19.5 halfway between the values at 19 and 20.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine.h"
#include "expjoints/bellows.h"
#include "support/case_trace.h"
#include "support/run_tree.h"
#include "support/status_lines.h"

namespace kalvo {
namespace {
namespace bellows_coef_test {

constexpr float kTol = 3e-6f;

struct CoefCase {
    float c1, c2;
    float cp, cf, cd;
    const char* why;
};
constexpr CoefCase kCoefCases[] = {
    {0.35f, 0.2265727f, 0.765012f, 1.586064f, 1.482012f, "inside the band 0.2..0.4"},
    {0.35f, 0.2f, 0.767144f, 1.596614f, 1.479861f,
     "C2 0.2 exactly: the first band from below, the 0.2 row itself"},
    {0.35f, 0.1f, 0.775165f, 1.636317f, 1.471765f,
     "below 0.2: the first band extended downwards"},
    {0.5f, 4.0f, 0.2465625f, 0.3257188f, 0.6238125f, "C2 4.0 exactly: the 4.0 row"},
    {0.5f, 5.f, 0.276063f, 0.372031f, 0.719063f,
     "above 4.0: the 4.0 row less 1.0 times the last band's slope"},
    {0.5f, 1.6f, 0.408094f, 0.666781f, 1.180781f, "the 1.6 knot"},
    {0.5f, 2.0f, 0.342031f, 0.523062f, 0.950344f, "the 2.0 knot"},
    {0.5f, 1.8f, 0.375062f, 0.594922f, 1.065562f, "1.8: halfway between the 1.6 and 2.0 knots"},
    {0.3f, 1.0f, 0.536136f, 1.147062f, 1.476245f, "C1 0.3: Cp from the first table"},
    {0.31f, 1.0f, 0.531182f, 1.151815f, 1.495027f, "C1 0.31: Cp from the second table"},
};

TEST(Belcof, WorkedCases) {
    auto e = test::makeEngine();
    for (const auto& c : kCoefCases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the U-shaped bellows coefficients",
                                     {test::show("C1", c.c1), test::show("C2", c.c2)}));
        float cp = -1.f, cf = -1.f, cd = -1.f;
        BELCOF(*e, c.c1, cp, cf, cd, c.c2);
        EXPECT_NEAR(cp, c.cp, kTol);
        EXPECT_NEAR(cf, c.cf, kTol);
        EXPECT_NEAR(cd, c.cd, kTol);
    }
}

TEST(Belcof, TheTwoCpTablesPartFromC2OfPointEight) {
    // Up to the 0.6 row the two Cp tables are the same rows: a C1 just either side of 0.3
    // moves Cp only as the polynomial moves; from 0.8 on the second table is other rows.
    auto e = test::makeEngine();
    float cf = 0.f, cd = 0.f, cpA = 0.f, cpB = 0.f;
    // Cp at C2 0.6, C1 0.3 and 0.31, by the shared 0.6 row: 0.749738 and 0.744263.
    BELCOF(*e, 0.3f, cpA, cf, cd, 0.6f);
    BELCOF(*e, 0.31f, cpB, cf, cd, 0.6f);
    EXPECT_NEAR(cpA, 0.749738f, kTol);
    EXPECT_NEAR(cpB, 0.744263f, kTol);
    // At 1.0 the first table's row would give 0.527814 at C1 0.31; the second gives
    // 0.531182.
    BELCOF(*e, 0.31f, cpB, cf, cd, 1.0f);
    EXPECT_NEAR(cpB, 0.531182f, kTol);
    EXPECT_GT(std::fabs(cpB - 0.527814f), 3e-3f);
}

TEST(Belcof, RatioThatIsNotANumberGivesZerosAndALogLine) {
    test::FakeHost host;
    auto e = test::makeEngine(&host);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float c1, c2;
    } bad[] = {{0.35f, nan}, {nan, 1.0f}, {0.35f, inf}, {0.35f, -inf}};
    for (const auto& b : bad) {
        SCOPED_TRACE(std::to_string(b.c1) + " " + std::to_string(b.c2));
        host.logs.clear();
        const test::StatusLineCount came(*e, host);
        float cp = 9.f, cf = 9.f, cd = 9.f;
        BELCOF(*e, b.c1, cp, cf, cd, b.c2);
        EXPECT_EQ(cp, 0.f);
        EXPECT_EQ(cf, 0.f);
        EXPECT_EQ(cd, 0.f);
        EXPECT_EQ(came.all(), 1);
        EXPECT_EQ(came.with("BELCOF"), 1);
    }
    // A sound ratio writes no line.
    host.logs.clear();
    const test::StatusLineCount came(*e, host);
    float cp = 0.f, cf = 0.f, cd = 0.f;
    BELCOF(*e, 0.35f, cp, cf, cd, 0.2f);
    EXPECT_EQ(came.all(), 0);
}

struct TorCase {
    float x;
    float b1, b2, b3;
    const char* why;
};
const TorCase kTorCases[] = {
    {19.5f, 22.6f, 2.75f, 9.75f, "halfway between 19 (21.9, 2.7, 9.5) and 20 (23.3, 2.8, 10.0)"},
    {3.25f, 2.2f, 1.0f, 1.6f, "a quarter from 3 (2.0, 1.0, 1.5) to 4 (2.8, 1.0, 1.9)"},
    {7.f, 5.7f, 1.2f, 3.3f, "a whole X: the tabulated values"},
    {0.5f, 1.f, 1.f, 1.f, "below 1: k = 0 takes the values at 0"},
    {-4.f, 1.f, 1.f, 1.f, "negative: the values at 0"},
    {20.f, 23.3f, 2.8f, 10.f, "20: the last values"},
    {25.f, 23.3f, 2.8f, 10.f, "above 20: the last values"},
    {1e30f, 23.3f, 2.8f, 10.f, "far above 20: the last values"},
    {std::numeric_limits<float>::quiet_NaN(), 1.f, 1.f, 1.f, "not a number: the values at 0"},
};

TEST(Beltor, WorkedCases) {
    for (const auto& c : kTorCases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the toroidal bellows coefficients",
                                     {test::show("X", c.x)}));
        float b1 = -1.f, b2 = -1.f, b3 = -1.f;
        BELTOR(c.x, b1, b2, b3);
        EXPECT_NEAR(b1, c.b1, 1e-5f);
        EXPECT_NEAR(b2, c.b2, 1e-5f);
        EXPECT_NEAR(b3, c.b3, 1e-5f);
    }
}

}  // namespace bellows_coef_test
}  // namespace
}  // namespace kalvo
