// TEMA tubesheet formula helpers, worked by hand from the TEMA minimum table and the
// bolted extension formula.

#include "tubesheets/tema/tshformulas.h"
#include "tsh_run.h"

namespace kalvo::test {
namespace {

struct MinCase {
    std::int64_t cls;
    float allowance, tubeOD, expected;
    std::int64_t classAfter;
    const char* why;
};
constexpr MinCase kMinimum[] = {
    {1, 0.f, 1.f, 0.75f, 1, "class B, 1 in tubes: 0.75 x 1"},
    {2, 0.f, 1.25f, 0.875f, 2, "class C, 1.25 in: 0.875"},
    {1, 0.f, 1.5f, 1.f, 1, "1.5 in: 1.0"},
    {2, 0.f, 2.f, 1.25f, 2, "2 in: 1.25"},
    {3, 0.f, 0.75f, 0.75f, 3, "class R: t = do = 0.75"},
    {3, 0.125f, 0.625f, 0.625f, 3, "class R 5/8 in with 1/8 allowance: 0.75, no raise"},
    {1, 0.125f, 0.625f, 0.625f, 1, "class B 5/8 in: 0.46875 raised to 0.75 - 0.125"},
    {2, 0.f, 0.625f, 0.46875f, 2, "class C: no floor"},
    {4, 0.f, 0.625f, 0.46875f, 2, "class 4 as C, the caller's code becomes 2"},
};

TEST_F(TshRun, TemaMinimumThickness) {
    freshRun();
    for (const auto& c : kMinimum) {
        SCOPED_TRACE(c.why);
        std::int64_t cls = c.cls;
        float t = -1.f;
        TSMINT(e(), cls, c.allowance, c.tubeOD, t);
        EXPECT_NEAR(t, c.expected, 1e-6f);
        EXPECT_EQ(cls, c.classAfter);
    }
    std::int64_t cls = 0;
    float t = 7.f;
    TSMINT(e(), cls, 0.f, 1.f, t);
    EXPECT_FLOAT_EQ(t, 7.f);  // class below 1: unchanged
}

TEST_F(TshRun, BoltedExtensionThickness) {
    freshRun();
    float moment = 0.f, stress = 0.f, t = 0.f;
    // K = 1.2, ln K = 0.182322: 0.98 sqrt(5e5 (0.44 + 0.974036) / (20000 x 8 x 3.6784))
    TSEXTK(e(), 48.f, 500000.f, 0.f, 40.f, 20000.f, 0.f, moment, stress, t);
    EXPECT_NEAR(t, 1.07412f, 5e-5f);
    EXPECT_FLOAT_EQ(moment, 500000.f);
    EXPECT_FLOAT_EQ(stress, 20000.f);
    // A = G: ln K = 0, no extension thickness, no NaN.
    TSEXTK(e(), 40.f, 500000.f, 0.f, 40.f, 20000.f, 0.f, moment, stress, t);
    EXPECT_FLOAT_EQ(t, 0.f);
}

}  // namespace
}  // namespace kalvo::test
