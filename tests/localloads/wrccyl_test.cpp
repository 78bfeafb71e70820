// WRC 107 factors of an attachment on a cylindrical shell. Expected values are worked by
// hand from the digitised rows and fits of the installed data (3C at gamma 5 and 300, 1A
// at gamma 5; fits of 3C at gamma 5 and 15 and 4C at gamma 5) and from the correction
// tables of a rectangular attachment:
//   3C at gamma 5 between beta 0.06 (1.03) and 0.12 (0.99), logarithmic in the factor, at
//   0.09: sqrt(1.03 * 0.99) = 1.009802;
//   fit 3C gamma 5 at 0.09: (1.066816 + 8.110233 x - 17.94579 x^2 + 29.97725 x^3)
//     / (1 + 7.914084 x - 11.29201 x^2 + 25.026 x^3 + 30.43928 x^4) = 1.019613;
//   fit 4C gamma 5 at 0.09: 1.054087; fit 3C gamma 15 at 0.09: 2.868401.

#include "localloads/wrccyl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <string>

#include "core/cells/nozzle.h"
#include "core/rc_words.h"
#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace wrccyl_test {

constexpr int k1A = 0, k3A = 2, k4A = 3, k3B = 8, k4B = 9, k3C = 14, k4C = 15;

class WrcCylinder : public ::testing::Test {
  protected:
    void SetUp() override { e().run.rc(rc::CurrentComponent) = 61.f; }
    Engine& e() { return *e_; }

    // Calls the factor routine for a round nozzle (kind 1) or a given attachment.
    void call(float gamma, float beta, float kind = 1.f, float c1 = 0.f, float c2 = 0.f) {
        betak.fill(beta);
        WRCCYL(e(), kind, gamma, beta, outOfRange, betak, c1, c2, ufac, f);
    }
    // Every factor given except those listed (factor numbers).
    void giveAllBut(std::initializer_list<int> notGiven) {
        for (int k = 1; k <= 18; ++k) ufac[static_cast<std::size_t>(k - 1)] = 1.f + 0.1f * static_cast<float>(k);
        for (int k : notGiven) ufac[static_cast<std::size_t>(k - 1)] = 0.f;
    }
    // A fixture row of constant value on one gamma curve of a figure.
    void addRow(int figure, std::size_t curve, float value) {
        loadWrcCylinderCurves(e());
        WrcCurveRow& row = e().localLoads.wrcFigures[static_cast<std::size_t>(figure)].rows[curve];
        row.held = true;
        row.y.fill(value);
    }
    float F(int k) const { return f[static_cast<std::size_t>(k - 1)]; }
    float U(int k) const { return ufac[static_cast<std::size_t>(k - 1)]; }
    long logsNaming(const std::string& part) const {
        return std::count_if(host.logs.begin(), host.logs.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    test::FakeHost host;
    std::unique_ptr<Engine> e_ = test::makeEngine(&host);
    std::array<float, 12> betak{};
    std::array<float, 18> ufac{};
    std::array<float, 18> f{};
    std::int64_t outOfRange = -1;
};

TEST_F(WrcCylinder, ReadsTheDigitisedCurveAndPairsTheUserFactors) {
    giveAllBut({7, 10, 16});
    ufac[0] = 2.0f;  // factor 1 given, 16 not: both take 2.0
    call(5.f, 0.09f);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_NEAR(F(7), 1.00980f, 1e-4f);
    EXPECT_NEAR(F(10), 1.00980f, 1e-4f);
    EXPECT_FLOAT_EQ(U(16), 2.0f);
    EXPECT_FLOAT_EQ(F(1), 2.0f);
    EXPECT_FLOAT_EQ(F(16), 2.0f);
    EXPECT_FLOAT_EQ(F(18), 1.f + 0.1f * 18.f);
    EXPECT_FALSE(e().localLoads.wrcCurveDataMissing);
    EXPECT_EQ(e().localLoads.extFlg[0], 0);
    // The fitted values are stored for nozzle 1 on every call that reaches them.
    EXPECT_NEAR(e().localLoads.extFac[0][k3C], 1.01961f, 1e-4f);
    EXPECT_NEAR(e().localLoads.extFac[0][k4C], 1.05409f, 1e-4f);
}

TEST_F(WrcCylinder, TheFittedCurvesOfTheLoadMethodReplaceTheReadings) {
    e().master.M(cells::nozzle::WrcFittedCurves) = 1.f;
    giveAllBut({7, 10, 16});
    call(5.f, 0.09f);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_NEAR(F(7), 1.01961f, 1e-4f);
    EXPECT_NEAR(F(10), 1.01961f, 1e-4f);
    EXPECT_EQ(e().localLoads.extFlg[0], 0) << "the fits were asked for, not forced";
    EXPECT_FALSE(e().localLoads.wrcCurveDataMissing);
}

TEST_F(WrcCylinder, CurveDataTheInstallationLacksIsReportedNotRead) {
    giveAllBut({7, 10});
    call(300.f, 0.12f);  // brackets the 3C curves gamma 100 (not held) and 300
    EXPECT_EQ(outOfRange, 1);
    EXPECT_FLOAT_EQ(F(7), 0.f);
    EXPECT_TRUE(e().localLoads.wrcCurveDataMissing);
    // The reading needs the gamma 100 curve (not held); the fits that stand in for it need
    // the gamma 100 and 300 fits (neither held): both are named.
    EXPECT_EQ(logsNaming("figure 3C: digitised curve gamma 100; fitted curve gamma 100 and 300"),
              1);
    EXPECT_EQ(host.logs.size(), 1u);

    // With the gamma 100 row supplied, the reading is the grid point of the gamma 300 row.
    addRow(k3C, 3, 8.0f);
    call(300.f, 0.12f);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_NEAR(F(7), 15.5f, 1e-3f);
    EXPECT_NEAR(F(10), 15.5f, 1e-3f);
    EXPECT_FALSE(e().localLoads.wrcCurveDataMissing) << "cleared by every call";
}

TEST_F(WrcCylinder, AboveTheLastCurveTheFitsGiveZeroWithoutMissingData) {
    giveAllBut({7, 10});
    call(350.f, 0.12f);
    EXPECT_EQ(outOfRange, 1);
    EXPECT_FLOAT_EQ(F(7), 0.f);
    EXPECT_FLOAT_EQ(F(10), 0.f);
    EXPECT_EQ(e().localLoads.extFlg[0], 1);
    EXPECT_FALSE(e().localLoads.wrcCurveDataMissing);
    EXPECT_TRUE(host.logs.empty());
}

TEST_F(WrcCylinder, APointWithoutCurveFailsTheReadingAndEachCurveIsNamedOncePerRun) {
    call(50.f, 0.02f);  // 1A has no curve at beta 0.01; nothing of gamma 15-50 is held
    EXPECT_EQ(outOfRange, 1);
    EXPECT_TRUE(e().localLoads.wrcCurveDataMissing);
    EXPECT_EQ(logsNaming("figure 1A: digitised curve gamma 15 and 50; fitted curve gamma 15 and 50"),
              1);
    EXPECT_EQ(logsNaming("figure 4C: digitised curve gamma 35 and 50;"), 1);
    const auto lines = host.logs.size();
    EXPECT_EQ(lines, 16u) << "every figure serves a factor that is not given";
    for (float v : f) EXPECT_FLOAT_EQ(v, 0.f);

    call(50.f, 0.02f);
    EXPECT_TRUE(e().localLoads.wrcCurveDataMissing);
    EXPECT_EQ(host.logs.size(), lines) << "no curve is named twice in a run";
    // Another gamma needs other curves of the same figures: they are named in their turn.
    call(20.f, 0.02f);
    EXPECT_EQ(logsNaming("figure 4C: digitised curve gamma 15 and 25;"), 1);
    EXPECT_EQ(logsNaming("figure 1A:"), 1) << "1A brackets gamma 20 with the same curves";

    // Nothing of it reaches the next run.
    e().beginRun();
    EXPECT_FALSE(e().localLoads.wrcCurveDataMissing);
    EXPECT_EQ(e().localLoads.extFlg[0], 0);
    EXPECT_FLOAT_EQ(e().localLoads.extFac[0][k3C], 0.f);
    EXPECT_FALSE(e().localLoads.wrcCurveMissingLogged[k1A][1]);
    EXPECT_FALSE(e().localLoads.wrcFitMissingLogged[k1A][2]);
    EXPECT_FALSE(e().localLoads.wrcFiguresLoaded);
}

TEST_F(WrcCylinder, RectangularAttachmentCorrectsFourParametersAndFourMembraneFactors) {
    // c1/c2 = 2 and c2/c1 = 0.5 on the gamma 50 curves of the correction tables.
    giveAllBut({3, 5, 12, 14});
    for (int fig : {k3A, k4A, k3B, k4B}) {
        addRow(fig, 5, 2.0f);  // gamma 35
        addRow(fig, 6, 2.0f);  // gamma 50
    }
    call(50.f, 0.1f, 3.f, 2.f, 1.f);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_NEAR(betak[3], 0.1f * 1.159f, 1e-6f);
    EXPECT_NEAR(betak[9], 0.1f * 0.962f, 1e-6f);
    EXPECT_NEAR(betak[5], 0.1f * 1.076f, 1e-6f);
    EXPECT_NEAR(betak[11], 0.1f * 1.032f, 1e-6f);
    EXPECT_NEAR(F(3), 2.0f * 1.589f, 1e-4f);
    EXPECT_NEAR(F(12), 2.0f * 1.226f, 1e-4f);
    EXPECT_NEAR(F(5), 2.0f * 0.929f, 1e-4f);
    EXPECT_NEAR(F(14), 2.0f * 0.727f, 1e-4f);

    // Outside the correction curves nothing is corrected.
    giveAllBut({});
    call(400.f, 0.1f, 3.f, 2.f, 1.f);
    EXPECT_EQ(outOfRange, 0);
    for (float b : betak) EXPECT_FLOAT_EQ(b, 0.1f);
}

TEST_F(WrcCylinder, RectangularOutOfRangeWithNothingGivenDeterminesNoFactor) {
    call(50.f, 0.45f, 3.f, 2.f, 1.f);  // 0.45 * 1.159 = 0.5216 lies above 0.5
    EXPECT_EQ(outOfRange, 1);
    for (float v : f) EXPECT_FLOAT_EQ(v, 0.f);
    EXPECT_EQ(e().localLoads.extFlg[0], 0);
    EXPECT_FLOAT_EQ(e().localLoads.extFac[0][k3C], 0.f);
    // A half-length of 0 gives the ratio 1, not a division by zero.
    call(50.f, 0.1f, 3.f, 0.f, 1.f);
    for (float v : betak) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(WrcCylinder, FittedValuesByGammaBracket) {
    std::array<float, 16> fit{};
    WRCCFT(e(), 0.09f, 4.f, fit);  // below the first curve: that curve alone
    EXPECT_NEAR(fit[k3C], 1.01961f, 1e-4f);
    EXPECT_NEAR(fit[k4C], 1.05409f, 1e-4f);
    EXPECT_FLOAT_EQ(fit[k1A], 0.f) << "a fit not held gives no value";
    WRCCFT(e(), 0.09f, 10.f, fit);  // between gamma 5 and 15: sqrt(1.019613 * 2.868401)
    EXPECT_NEAR(fit[k3C], 1.71016f, 1e-4f);
    // A nozzle index above 10 stores nothing.
    e().run.rc(rc::CurrentComponent) = 75.f;
    giveAllBut({7, 10});
    call(350.f, 0.12f);
    for (auto flag : e().localLoads.extFlg) EXPECT_EQ(flag, 0);
}

}  // namespace wrccyl_test
}  // namespace
}  // namespace kalvo
