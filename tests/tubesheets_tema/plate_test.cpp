// The plate of one tubesheet as one value, worked by hand: base metal = the rule's plate less
// the cladding credit k t_cl, rounded up to the length step; total = base metal and cladding,
// rounded up; a cladding that adds to the plate lies on it whole.

#include <gtest/gtest.h>

#include "tubesheets/tema/plate.h"

namespace kalvo {
namespace {
namespace plate_test {

struct PlateCase {
    float plate, cladding, factor;
    bool adds;
    float step;
    float credit, base, total;
    const char* why;
};
constexpr PlateCase kCases[] = {
    {1.6875f, 0.f, 0.75f, false, 0.0625f, 0.f, 1.6875f, 1.6875f,
     "no cladding: base and total are the plate"},
    {1.5625f, 0.25f, 0.75f, false, 0.0625f, 0.1875f, 1.375f, 1.625f,
     "k 15000 / 20000: 1.5625 - 0.1875 = 1.375; 1.375 + 0.25 = 1.625"},
    {1.5625f, 0.3125f, 0.75f, false, 0.0625f, 0.234375f, 1.375f, 1.6875f,
     "1.5625 - 0.234375 = 1.328125 up to 1.375; 1.375 + 0.3125 = 1.6875"},
    {2.25f, 0.125f, 1.f, false, 0.0625f, 0.125f, 2.125f, 2.25f,
     "k 1: the cladding stands for its whole thickness, 2.125 + 0.125"},
    {2.25f, 0.125f, 0.75f, true, 0.0625f, 0.125f, 2.25f, 2.375f,
     "adds to the plate: base 2.25, total 2.25 + 0.125, the whole cladding recorded"},
    {40.f, 3.f, 0.5f, false, 1.f, 1.5f, 39.f, 42.f,
     "mm, step 1: 40 - 1.5 = 38.5 up to 39; 39 + 3 = 42"},
};

TEST(TubesheetPlate, FormedFromTheRuleAndTheCladding) {
    for (const PlateCase& c : kCases) {
        SCOPED_TRACE(c.why);
        PlateRule rule;
        rule.plate = c.plate;
        PlateCladding clad;
        clad.thickness = c.cladding;
        clad.factor = c.factor;
        clad.addsToPlate = c.adds;
        const TubesheetPlate p = formPlate(rule, clad, c.step);
        EXPECT_EQ(p.clad(), c.cladding > 0.f);
        EXPECT_NEAR(p.cladCredit, c.credit, 1e-6f);
        EXPECT_NEAR(p.base, c.base, 1e-6f);
        EXPECT_NEAR(p.total, c.total, 1e-6f);
        EXPECT_FLOAT_EQ(p.rule.plate, c.plate);
    }
}

}  // namespace plate_test
}  // namespace
}  // namespace kalvo
