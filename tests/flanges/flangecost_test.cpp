// Weight, machining hours and cost of a hubbed flange. Forging: Arough = (tf + a)[(A - B')/2
// + 0.5] + (h + a)[a + (tb + ts)/2], Wt = pi rho {(tf + a)[0.5 + (A - B')/2](A + B')/2 +
// (h + a)[a + (tb + ts)/2](B' + tb + ts)}; plate: a ring from B - 1.25 to A + 0.75 over
// tf + h + 0.5; turning (Arough - Afin)/0.001875 x pi A / (rate x 60) / efficiency;
// drilling n tf / (Fr x 60) / efficiency with Fr = V/(pi Dh) f1. Expected values worked by
// hand from those formulas; each case shows its working.

#include <gtest/gtest.h>

#include <cmath>

#include "core/rc_words.h"
#include "flanges/flangecost.h"
#include "sizing_run.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace flangecost_test {

using test::caseTrace;
using test::show;

constexpr long kSteel = 1109;

class FlangeCost : public test::SizingRun {
  protected:
    void SetUp() override {
        SizingRun::SetUp();
        steel(1.f);
        rc(rc::TurningRate(1)) = 100.f;
        rc(rc::DrillingSpeed(1)) = 80.f;
        rc(rc::StdLengthFactor) = 1.f;
        rc(rc::StdLengthFactorSi) = 1.f;
        rc(rc::TurningEfficiency) = 0.5f;
        rc(rc::DrillingEfficiency) = 0.5f;
        rc(rc::ShopLabourRate) = 50.f;
    }
    // Material 1109 of class c, density 0.2836, price 1.0.
    void steel(float c) {
        auto& m = lib.materials[kSteel];
        m.generalData = {{matprop::TypeIndex, c}, {matprop::Density, 0.2836f},
                         {matprop::Price, 1.0f}};
    }
    // B 12, g1 1.0, slope 0.25, h 2.0, tf 1.375, A 20, db 0.875, 16 bolts.
    static FlangeCostArgs flange() {
        FlangeCostArgs a;
        a.material = static_cast<float>(kSteel);
        a.t = 300.f;
        a.b = 12.f;
        a.g1 = 1.f;
        a.slope = 0.25f;
        a.h = 2.f;
        a.tf = 1.375f;
        a.a = 20.f;
        a.db = 0.875f;
        a.n = 16.f;
        return a;
    }
};

// a = 0.25, B' = 11.5, ts = 0.75, tb = 1.25: Afin = 1.375 x 4.25 + 2 x 1.0 = 7.84375;
// Arough = 1.625 x 4.75 + 2.25 x 1.25 = 10.53125;
// Wt = 3.1416 x 0.2836 x (1.625 x 4.75 x 15.75 + 2.25 x 1.25 x 13.5) = 142.143;
// turning (2.6875/0.001875) x 3.1416 x 20/(100 x 60) x 2 = 30.0197 h; Dh = 1.0 (small
// hole, V 80 <= 160 x 12: low speed): f1 = 0.0172 + 0.003 = 0.0202, Fr = 80/3.1416 x
// 0.0202 = 0.514388 in/min; drilling 16 x 1.375/(0.514388 x 60) x 2 = 1.42564 h;
// Hr = 31.4454; cost = 142.143 x 1.0 + 31.4454 x 50 = 1714.41.
TEST_F(FlangeCost, ForgingOfClassOne) {
    FlangeCostArgs a = flange();
    COSTFL(e(), a);
    EXPECT_NEAR(a.wt, 142.143f, 2e-3f);
    EXPECT_NEAR(a.hr, 31.4454f, 2e-4f);
    EXPECT_NEAR(a.cost, 1714.41f, 0.01f);
    EXPECT_EQ(rc(rc::StockPriceFactor(1)), 2.f) << "a price factor of 0 becomes 2";
}

TEST_F(FlangeCost, DrillingFeed) {
    const std::span<const float> words(&rc(rc::StdMtlFirst), 302);
    const DrillFeed f = DRLFED(1, words, 1.0f, 1.f, 1.f);
    EXPECT_NEAR(f.f1, 0.0202f, 1e-7f);
    EXPECT_NEAR(f.fr, 0.514388f, 1e-6f);
    // Dh 1.5 (large hole), speed 2000 > 1920 (high speed): f1 = 0.012 x 1.5 - 0.0037 = 0.0143,
    // Fr = 2000/(3.1416 x 1.5) x 0.0143 = 6.06910.
    rc(rc::DrillingSpeed(1)) = 2000.f;
    const DrillFeed g = DRLFED(1, words, 1.5f, 1.f, 1.f);
    EXPECT_NEAR(g.f1, 0.0143f, 1e-7f);
    EXPECT_NEAR(g.fr, 6.06910f, 1e-4f);
    // Classes 11 to 20 and any class outside the table: no feed.
    for (const std::int64_t c : {11, 12, 13, 20, 0, -1}) EXPECT_EQ(DRLFED(c, words, 1.f, 1.f, 1.f).fr, 0.f);
}

// Plate stock (word 321 = 3): T' = 1.375 + 2 + 0.5 = 3.875, Do = 20.75, Di = 12 - 0.75 -
// 0.5 = 10.75, Arough = 10 x 3.875/2 = 19.375, Wt = 19.375 x 3.1416 x 15.75 x 0.2836 =
// 271.881.
TEST_F(FlangeCost, PlateStock) {
    rc(rc::StockForm(1)) = 3.f;
    FlangeCostArgs a = flange();
    COSTFL(e(), a);
    EXPECT_NEAR(a.wt, 271.881f, 2e-3f);
}

// Stock form 4: the price times word 541 (3): cost 142.1426 x 3 + 31.4454 x 50 = 1998.70.
TEST_F(FlangeCost, PricedForging) {
    rc(rc::StockForm(1)) = 4.f;
    rc(rc::StockPriceFactor(1)) = 3.f;
    FlangeCostArgs a = flange();
    COSTFL(e(), a);
    EXPECT_NEAR(a.cost, 1998.70f, 0.02f);
}

// Speeds of 0 (the installation's standard data): no machining hours, cost = material only
// (142.143). A length factor word 35 of 0 counts as 1.
TEST_F(FlangeCost, NoMachiningSpeeds) {
    rc(rc::TurningRate(1)) = 0.f;
    rc(rc::DrillingSpeed(1)) = 0.f;
    rc(rc::StdLengthFactorSi) = 0.f;
    FlangeCostArgs a = flange();
    COSTFL(e(), a);
    EXPECT_EQ(a.hr, 0.f);
    EXPECT_NEAR(a.cost, 142.143f, 2e-3f);
}

// Material classes: a class of 11 has a turning rate (word 311) but no drilling feed;
// a class of 0, 25 or -3 counts as 1.
TEST_F(FlangeCost, MaterialClasses) {
    struct Case {
        float c;
        float hours;
        const char* why;
    };
    const Case kCases[] = {
        {11.f, 30.0197f, "class 11: turning at word 311, no drilling feed"},
        {0.f, 31.4454f, "class 0 counts as 1"},
        {25.f, 31.4454f, "class 25 counts as 1"},
        {-3.f, 31.4454f, "class -3 counts as 1"},
    };
    for (const Case& c : kCases) {
        SetUp();
        rc(rc::TurningRate(11)) = 100.f;
        steel(c.c);
        SCOPED_TRACE(caseTrace(c.why, "worked by hand", {show("class", c.c)}));
        FlangeCostArgs a = flange();
        COSTFL(e(), a);
        EXPECT_NEAR(a.hr, c.hours, 2e-4f);
        EXPECT_FALSE(std::isnan(a.cost));
    }
}

// Two calls with the same material ask for its data once; material 0 is costed as 1109.
TEST_F(FlangeCost, MaterialDataKept) {
    FlangeCostArgs a = flange();
    COSTFL(e(), a);
    a = flange();
    a.material = 0.f;
    COSTFL(e(), a);
    EXPECT_EQ(requests(propcode::GeneralData), 1u);
    EXPECT_NEAR(a.cost, 1714.41f, 0.01f);
    // A new run asks again and fixes its own first-call values (labour 0 now).
    start(test::Units::Us);
    rc(rc::ShopLabourRate) = 0.f;
    a = flange();
    COSTFL(e(), a);
    EXPECT_EQ(requests(propcode::GeneralData), 2u);
    EXPECT_NEAR(a.cost, 142.143f, 2e-3f);
}

}  // namespace flangecost_test
}  // namespace
}  // namespace kalvo
