// Chart fits Z1, Z2, Z3 of the RUVOZ-rule tubesheet method, against values worked by hand
// from the fitted tables: Z1 = s Xa + 0.2622 (limited to 1..15), Z2 = s Xa + c (c = -0.287
// below k = 0.6), Z3 from the Xa-k grid up to Xa = 13 and t Xa - o above; between two
// abscissae of k the point tables take the plain mean of the two points.

#include "tubesheets/ruvoz/chartfit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kalvo {
namespace {
namespace chartfit_test {

struct Fit {
    float z1, z2, z3;
};

Fit fit(float xa, float k) {
    Fit f{};
    TSCFIT(xa, k, f.z1, f.z2, f.z3);
    return f;
}

constexpr float kTol = 1e-4f;
constexpr float kAny = std::numeric_limits<float>::quiet_NaN();  // not checked

struct Case {
    float xa, k;
    float z1, z2, z3;
};

TEST(ChartFit, HandWorkedPoints) {
    const Case cases[] = {
        // Z1 = (0.7109 + 0.6659)/2 * 2 + 0.2622; Z2 = (0.7269 + 0.8244)/2 * 2 - 0.287;
        // Z3 = (0.546 + 0.582)/2 in row 2 between the k = 0 and 0.1 columns.
        {2, 0.05f, 1.63900f, 1.26430f, 0.56400f},
        {2, 0.01f, 1.63900f, kAny, kAny},
        {2, 0.099f, 1.63900f, kAny, kAny},
        {1, 0.05f, 1.0f, kAny, kAny},           // 0.9506 raised to 1
        {40, 0, 15.0f, 28.78900f, kAny},        // 28.698 limited to 15; 0.7269*40 - 0.287
        {0, 0, 1.0f, -0.28700f, 1.0f},
        {2, 0.55f, kAny, 1.85290f, kAny},       // mean of the 0.52 and 0.6 points, c = -0.287
        {2, 0.6f, kAny, 2.04100f, kAny},        // c drops to 0 at 0.6
        {8, 8, 3.31740f, 4.10400f, kAny},       // the lower of the doubled points at k = 8
        {8, 8.5f, 3.08860f, 3.77520f, kAny},    // the upper point serves k above 8
        {3.5f, 0.15f, kAny, kAny, -0.47200f},
        {13, 0.15f, kAny, kAny, -0.64650f},     // the last grid row alone
        {13.0001f, 0.15f, kAny, kAny, 0.36577f},  // mean of (t Xa - o) at 0.1 and 0.2
        {20, 4, kAny, kAny, 0.27330f},          // 0.01737*20 - 0.0741
        {20, 5, kAny, kAny, 0.22760f},          // 0.01473*20 - 0.067
        {20, 100, kAny, kAny, 0.22760f},
        {5, 100, 2.02870f, 2.35950f, -0.32300f},
        // Rows 2 and 2.3 at a third; columns k = 2 and 4 at a quarter:
        // 0.766 - 0.134/3 = 0.721333, 0.8 - 0.119/3 = 0.760333 -> 0.731083.
        {2.1f, 2.5f, kAny, kAny, 0.73108f},
        // Rows 6 and 6.3 at two thirds; columns 0.3 and 0.5 at a quarter:
        // -0.393667 and -0.355667 -> -0.384167.
        {6.2f, 0.35f, kAny, kAny, -0.38417f},
    };
    for (const Case& c : cases) {
        const Fit f = fit(c.xa, c.k);
        SCOPED_TRACE(testing::Message() << "Xa " << c.xa << ", k " << c.k);
        if (!std::isnan(c.z1)) {
            EXPECT_NEAR(f.z1, c.z1, kTol);
        }
        if (!std::isnan(c.z2)) {
            EXPECT_NEAR(f.z2, c.z2, kTol);
        }
        if (!std::isnan(c.z3)) {
            EXPECT_NEAR(f.z3, c.z3, kTol);
        }
    }
}

// The callers never pass a negative or not-a-number input; such an input is taken as 0 and
// reads inside the tables (the sanitizer build checks the reads).
TEST(ChartFit, InputsOutsideTheDomainReadAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Fit zero = fit(0, 0);
    for (const auto& [xa, k] : {std::pair{nan, 0.5f}, std::pair{-3.0f, 0.5f},
                                std::pair{2.0f, nan}, std::pair{2.0f, -1.0f}}) {
        const Fit f = fit(xa, k);
        EXPECT_TRUE(std::isfinite(f.z1) && std::isfinite(f.z2) && std::isfinite(f.z3));
    }
    const Fit negXa = fit(-3.0f, 0.0f);
    EXPECT_FLOAT_EQ(negXa.z1, zero.z1);
    EXPECT_FLOAT_EQ(negXa.z2, zero.z2);
    EXPECT_FLOAT_EQ(negXa.z3, zero.z3);
    const Fit nanK = fit(2.0f, nan);
    const Fit kZero = fit(2.0f, 0.0f);
    EXPECT_FLOAT_EQ(nanK.z2, kZero.z2);  // 0.7269*2 - 0.287
    EXPECT_NEAR(kZero.z2, 1.1668f, kTol);
}

}  // namespace chartfit_test
}  // namespace
}  // namespace kalvo
