// The factor from the input's pressure unit to the stress unit.

#include "run/pressure_factor.h"

#include <gtest/gtest.h>

namespace kalvo {
namespace {
namespace pressure_factor_test {

TEST(PressureFactor, ByUnitSystemAndDesignCode) {
    struct Case {
        float unit, code, factor;
        const char* why;
    };
    const Case cases[] = {
        {1.f, 1.f, 1.f, "US customary"},
        {2.f, 1.f, 0.1f, "SI"},
        {3.f, 2.f, 0.01f, "metric"},
        {2.f, 3.f, 1.f, "second RUVOZ-rule path: pressures in the stress unit"},
        {0.f, 0.f, 1.f, "no unit system given"},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(pressureFactor(c.unit, c.code), c.factor) << c.why;
}

}  // namespace pressure_factor_test
}  // namespace
}  // namespace kalvo
