// Kelvin functions ber, bei, ber', bei' by their series, and the effective elastic
// constants E*/E and nu* of the perforated tubesheet.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "engine.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/files.h"
#include "support/run_tree.h"
#include "support/status_lines.h"
#include "tubesheets/uhx/kelvin_scan.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {
namespace kelvin_test {

using test::caseTrace;
using test::show;

TEST(Factorial, TableEnds) {
    EXPECT_EQ(FACTRL(0), 1.0);
    EXPECT_EQ(FACTRL(1), 1.0);
    EXPECT_EQ(FACTRL(5), 120.0);
    EXPECT_EQ(FACTRL(20), 2432902008176640000.0);
    EXPECT_EQ(FACTRL(30), 2.6525285981219107e32);
}

// Values of the series with 11 (ber) or 10 terms; tolerance 2 in the sixth significant
// digit.
struct KelvinCase {
    float x, ber, bei, berp, beip, tol;
    const char* source;
};
constexpr KelvinCase kKelvin[] = {
    {0.f, 1.f, 0.f, 0.f, 0.f, 0.f, "only the first ber term is not 0"},
    {1.f, 0.984382f, 0.249566f, -0.0624458f, 0.497396f, 2e-6f,
     "the series by hand; ber(1) 0.9843818 in tables"},
    {2.f, 0.751734f, 0.972292f, -0.493067f, 0.917014f, 2e-6f, "the series by hand"},
    {5.f, -6.23008f, 0.116034f, -3.84534f, -4.35414f, 2e-5f,
     "the series by hand; cross-checked against ber(5) -6.2300825"},
    {10.f, 138.840f, 56.3705f, 51.1953f, 135.309f, 2e-3f,
     "the series by hand; cross-checked against bei(10) 56.370459"},
    {-5.f, -6.23008f, 0.116034f, 3.84534f, 4.35414f, 2e-5f,
     "ber, bei even in x, their derivatives odd"},
};

TEST(Kelvin, SeriesValues) {
    for (const auto& c : kKelvin) {
        SCOPED_TRACE(caseTrace("Kelvin functions", c.source, {show("x", c.x)}));
        const float tol = c.tol;
        EXPECT_NEAR(BER(c.x), c.ber, std::max(tol, 2e-6f * std::fabs(c.ber)));
        EXPECT_NEAR(BEI(c.x), c.bei, std::max(tol, 2e-6f * std::fabs(c.bei)));
        EXPECT_NEAR(BERP(c.x), c.berp, std::max(tol, 2e-6f * std::fabs(c.berp)));
        EXPECT_NEAR(BEIP(c.x), c.beip, std::max(tol, 2e-6f * std::fabs(c.beip)));
    }
    // At x = 0 the series give exact zeros and one.
    EXPECT_EQ(BER(0.f), 1.f);
    EXPECT_EQ(BEI(0.f), 0.f);
    EXPECT_EQ(BERP(0.f), 0.f);
    EXPECT_EQ(BEIP(0.f), 0.f);
}

// Beyond the single-precision range of the highest terms (ber' above x = 18.0, ber above
// 18.4, bei' above 20.3, bei above 20.7) the same truncated series, its overflowing terms
// formed in double precision. At x = 25 the terms reach about 1e9 and cancel: each term
// rounded to single precision carries up to some 60 of error into the sum.
struct WideCase {
    float (*f)(float);
    float x;
    double expected, tol;
    const char* why;
};
const WideCase kWide[] = {
    {BERP, 20.f, -48635.14, 2., "ber'(20): the term 20 y^39 beyond single precision"},
    {BER, 20.f, 47565.99, 2., "ber(20): y^40 beyond single precision"},
    {BER, 25.f, 1353575., 1000., "ber(25)"},
    {BEI, 25.f, -7910430., 1000., "bei(25)"},
    {BERP, 25.f, 5048954., 1000., "ber'(25)"},
    {BEIP, 25.f, -9440288., 1000., "bei'(25)"},
};

TEST(Kelvin, BeyondSinglePrecisionTerms) {
    for (const auto& c : kWide) {
        SCOPED_TRACE(caseTrace(c.why, "the truncated series summed in double by hand",
                               {show("x", c.x), show("expected", c.expected)}));
        const float v = c.f(c.x);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_NEAR(v, c.expected, c.tol);
    }
}

TEST(Kelvin, NeverInfiniteOrNaN) {
    constexpr float kMax = std::numeric_limits<float>::max();
    for (float (*f)(float) : {BER, BEI, BERP, BEIP}) {
        for (float x : {1e4f, -1e4f, 1e30f, -1e30f, std::numeric_limits<float>::infinity()}) {
            SCOPED_TRACE(caseTrace("huge argument", "no Inf or NaN", {show("x", x)}));
            const float v = f(x);
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_EQ(std::fabs(v), kMax);
        }
        EXPECT_EQ(f(std::numeric_limits<float>::quiet_NaN()), 0.f);
    }
    // The highest term decides the sign: ber's last term is +y^40, bei's -y^38.
    EXPECT_EQ(BER(1e30f), std::numeric_limits<float>::max());
    EXPECT_EQ(BEI(1e30f), -std::numeric_limits<float>::max());
}

// The values of a radial scan: x = step, 2 step, ... summed in single precision, each point
// the four functions at that x; a second scan with the same step and count keeps them (a
// value planted between the two survives), another step or count computes them again; the
// last scans are kept side by side, so going back to an earlier plate takes its values
// again, and the oldest gives way once more scans than are kept have been made.
TEST(Kelvin, ScanValuesAreReusedOnlyForTheSameStepAndCount) {
    auto scan = std::make_unique<KelvinScanValues>();
    const float step = 2.5f / 50.f;
    scan->prepare(step, 50);
    float x = 0.f;
    for (long i = 1; i <= 50; ++i) {
        x += step;
        const std::array<float, 4> expected{BER(x), BEI(x), BERP(x), BEIP(x)};
        ASSERT_EQ(scan->at(i), expected) << "point " << i;
    }
    scan->latest().values[49][0] = 123.f;
    scan->prepare(step, 50);
    EXPECT_EQ(scan->at(50)[0], 123.f) << "the same scan is not computed again";
    scan->prepare(step, 40);
    float x40 = 0.f;
    for (int i = 0; i < 40; ++i) x40 += step;
    EXPECT_EQ(scan->at(40)[0], BER(x40)) << "another point count computes again";
    const float other = std::nextafter(step, 1.f);
    scan->prepare(other, 40);
    EXPECT_EQ(scan->at(1)[1], BEI(other)) << "a step one bit apart computes again";
    scan->prepare(step, 50);
    EXPECT_EQ(scan->at(50)[0], 123.f) << "an earlier scan is still kept";
    for (std::size_t k = 1; k <= KelvinScanValues::kKeptScans; ++k)
        scan->prepare(step * static_cast<float>(k + 1), 50);
    scan->prepare(step, 50);
    EXPECT_EQ(scan->at(50)[0], BER(x)) << "the oldest scan gives way to newer ones";
    scan->prepare(step, KelvinScanValues::kMostPoints + 5);
    EXPECT_EQ(scan->latest().points, KelvinScanValues::kMostPoints) << "never past the kept points";
}

// The functions at one argument (the rim of the plate) are kept for the last arguments: the
// same argument takes its kept values (a planted one survives), the oldest gives way.
TEST(Kelvin, SingleArgumentsAreKeptForTheLastArguments) {
    auto scan = std::make_unique<KelvinScanValues>();
    const float x = 3.7f;
    const std::array<float, 4> expected{BER(x), BEI(x), BERP(x), BEIP(x)};
    EXPECT_EQ(scan->single(x), expected);
    scan->singles[0].values[2] = 123.f;
    EXPECT_EQ(scan->single(x)[2], 123.f) << "the same argument is not computed again";
    EXPECT_EQ(scan->single(std::nextafter(x, 4.f))[0], BER(std::nextafter(x, 4.f)));
    for (std::size_t k = 1; k < KelvinScanValues::kKeptSingles; ++k)
        scan->single(x + static_cast<float>(k));
    EXPECT_EQ(scan->single(x), expected) << "the oldest argument gives way";
}

class Effelc : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove(results_);
        OpenResultsFile(e(), results_.c_str());
    }
    Engine& e() { return *tree_.e; }
    EffectiveConstants call(float mu, float h, float p, float pattern, std::int64_t flag = 1) {
        return EFFELC(e(), mu, h, p, pattern, flag);
    }
    // The results file as written so far (closing it).
    std::string results() {
        CloseResultsFile(e());
        return test::readFile(results_);
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    const std::string results_ = tree_.job + "UHX.RES";
};

// E*/E and nu* worked by hand from the curve polynomials at mu*, interpolated in h/p.
struct CurveCase {
    float mu, h, p, pattern, eRatio, nu;
    const char* why;
    const char* source;
};
constexpr CurveCase kCurves[] = {
    {0.25f, 0.05f, 1.f, 1.f, 0.348030f, 0.0315488f, "below the first curve: the first curves",
     "E 0.0353+1.2502*.25-0.0491*.0625+0.3604*.015625-0.61*.00390625"},
    {0.25f, 0.1f, 1.f, 1.f, 0.348030f, 0.0315488f,
     "h/p exactly 0.1 (single precision) belongs to the first bracket", "as above"},
    {0.25f, 0.2f, 1.f, 1.f, 0.321289f, 0.146367f,
     "E between the 0.1 and 0.25 curves, nu between 0.15 and 0.25",
     "E 0.307919+(0.05)(0.040111)/0.15"},
    {0.25f, 0.25f, 1.f, 1.f, 0.307919f, 0.205862f, "an upper bound belongs to its bracket",
     "the 0.25 curves at mu* 0.25"},
    {0.25f, 0.2f, 1.f, 3.f, 0.386607f, 0.125227f, "square pattern", "the square curves by hand"},
    {0.25f, 0.2f, 1.f, 4.f, 0.386607f, 0.125227f, "rotated square: the square curves",
     "as above"},
    {0.25f, 0.2f, 1.f, 2.f, 0.321289f, 0.146367f, "rotated triangular: the triangular curves",
     "as the triangular row"},
    {0.4f, 2.f, 1.f, 1.f, 0.413390f, 0.310755f, "at the last curve",
     "the 2.0 curves at mu* 0.4"},
    {0.4f, 3.f, 1.f, 1.f, 0.413390f, 0.310755f, "beyond the last curve: no extrapolation",
     "as above"},
    {0.4f, 2.f, 1.f, 3.f, 0.458876f, 0.316257f, "square, at the last curve",
     "the square 2.0 curves at mu* 0.4"},
    {0.4f, 3.f, 1.f, 4.f, 0.458876f, 0.316257f, "square, beyond the last curve", "as above"},
    {0.25f, -0.5f, 1.f, 1.f, 0.348030f, 0.0315488f, "a negative ratio: the first curves",
     "as the h/p 0.05 row"},
};

TEST_F(Effelc, Curves) {
    for (const auto& c : kCurves) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("mu*", c.mu), show("h", c.h), show("p", c.p),
                                show("pattern", c.pattern)}));
        std::int64_t flag = 7;
        const EffectiveConstants r = EFFELC(e(), c.mu, c.h, c.p, c.pattern, flag);
        EXPECT_NEAR(r.eRatio, c.eRatio, 1e-4f * c.eRatio);
        EXPECT_NEAR(r.nu, c.nu, 1e-4f * std::fabs(c.nu));
        EXPECT_FLOAT_EQ(r.hOverP, c.h / c.p);
        EXPECT_EQ(flag, 1);
    }
}

TEST_F(Effelc, FlagZeroReadsTheThickPlateCurves) {
    std::int64_t flag = 0;
    const EffectiveConstants r = EFFELC(e(), 0.25f, 0.2f, 1.f, 1.f, flag);
    // E*/E: -0.0029+0.2126*.25+3.9906*.0625-6.173*.015625+3.4307*.00390625 = 0.2166105.
    EXPECT_NEAR(r.eRatio, 0.216611f, 1e-4f * 0.216611f);
    // nu*: 0.9966-4.1978*.25+9.0478*.0625-7.9955*.015625+2.2398*.00390625 = 0.3964570.
    EXPECT_NEAR(r.nu, 0.396457f, 1e-4f * 0.396457f);
    EXPECT_EQ(r.hOverP, 2.f);
    EXPECT_EQ(flag, 1);
    // The line carries the ratio computed, not the 2.0 returned.
    EXPECT_EQ(results(), "Ratiohp,0.200000,0\n");
}

TEST_F(Effelc, OneRatioLinePerCallInCallOrder) {
    call(0.25f, 0.2f, 1.f, 1.f);
    call(0.25f, 0.f, 1.f, 1.f);  // h = 0: the ratio 0 is not written
    call(0.25f, 3.f, 2.f, 3.f);
    call(0.25f, 0.5f, 4.f, 1.f, 0);
    EXPECT_EQ(results(), "Ratiohp,0.200000,0\nRatiohp,1.500000,0\nRatiohp,0.125000,0\n");
}

TEST_F(Effelc, ZeroThicknessReadsTheFirstCurves) {
    const EffectiveConstants r = call(0.25f, 0.f, 1.f, 1.f);
    EXPECT_NEAR(r.eRatio, 0.348030f, 1e-4f * 0.348030f);
    EXPECT_NEAR(r.nu, 0.0315488f, 1e-4f * 0.0315488f);
    EXPECT_EQ(r.hOverP, 0.f);
    EXPECT_EQ(results(), "");
}

TEST_F(Effelc, NoPitchHasNoRatio) {
    for (float p : {0.f, -1.f}) {
        SCOPED_TRACE(caseTrace("pitch not positive", "the h/p 2.0 curves at mu* 0.25",
                               {show("p", p)}));
        // The status lines that came in the run (the log writes a text once, counts it after).
        const auto lines = [&] { return test::StatusLineCount(e(), tree_.host, true).all(); };
        const long before = lines();
        std::int64_t flag = 1;
        const EffectiveConstants r = EFFELC(e(), 0.25f, 0.2f, p, 1.f, flag);
        EXPECT_NEAR(r.eRatio, 0.216611f, 1e-4f * 0.216611f);
        EXPECT_NEAR(r.nu, 0.396457f, 1e-4f * 0.396457f);
        EXPECT_EQ(r.hOverP, 2.f);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(lines(), before + 1);
    }
    EXPECT_EQ(results(), "");
}

}  // namespace kelvin_test
}  // namespace
}  // namespace kalvo
