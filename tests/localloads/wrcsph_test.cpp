// WRC 107 factors of an attachment on a spherical shell. Expected values are worked by hand
// from the tabled curves:
//   SR-2 Nx T/P at U 0.375, halfway between 0.25 (0.21) and 0.5 (0.135), logarithmic in the
//   factor: sqrt(0.21 * 0.135) = 0.168375; SR-3 Nx there: sqrt(0.165 * 0.145) = 0.154677;
//   SP-1 Nx T/P at U 0.1 between 0.05 (0.175) and 0.15 (0.14): sqrt(0.175 * 0.14) = 0.156525;
//   SM-1 Nx at U 0.1: sqrt(0.25 * 0.15) = 0.193649;
//   SM-1 Ny at U 0.2 between 0.15 (0.04) and 0.3 (0.11), t = 1/3:
//   0.04^(2/3) * 0.11^(1/3) = 0.056041;
//   fit of SP-1 Nx at U 0.1: (0.21322836 + 0.010916995 + 0.014080117 - 0.000244016)
//   / (1 + 0.42050447 + 0.054913964 + 0.024926977) = 0.158618.

#include "localloads/wrcsph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/input_ids.h"
#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace wrcsph_test {

class WrcSphere : public ::testing::Test {
  protected:
    Engine& e() { return *e_; }
    float F(int k) const { return f[static_cast<std::size_t>(k - 1)]; }
    void give(int k, float v) { ufac[static_cast<std::size_t>(k - 1)] = v; }
    // A fixture chart of constant value for every quantity of curve n.
    void addChart(int n, float value) {
        loadWrcSphereCurves(e());
        WrcSphereCurve& c = e().localLoads.wrcSphere[static_cast<std::size_t>(n - 1)];
        c.chartHeld = true;
        for (auto& row : c.chart) row.fill(value);
    }
    long logsNaming(const std::string& part) const {
        return std::count_if(host.logs.begin(), host.logs.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    test::FakeHost host;
    std::unique_ptr<Engine> e_ = test::makeEngine(&host);
    std::array<float, 18> ufac{};
    std::array<float, 18> f{};
    std::int64_t outOfRange = -1;
};

// ---- Rigid attachment ----

TEST_F(WrcSphere, RigidReadsTheCurvesLogarithmicallyBetweenGridPoints) {
    WRCSRG(e(), 0.375f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_NEAR(F(1), 0.168375f, 1e-5f);
    EXPECT_NEAR(F(3), 0.154677f, 1e-5f);
    EXPECT_FLOAT_EQ(F(3), F(5));
    for (int k : {7, 8, 9, 16, 17, 18}) EXPECT_FLOAT_EQ(F(k), 1.f) << k;
}

TEST_F(WrcSphere, RigidAtAGridPointGivesTheTabledValues) {
    WRCSRG(e(), 1.0f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 0);
    struct Case { int k; float v; };
    for (Case c : {Case{1, 0.067f}, {2, 0.034f}, {3, 0.077f}, {4, 0.071f}, {5, 0.077f},
                   {6, 0.071f}, {10, 0.02f}, {11, 0.0101f}, {12, 0.023f}, {13, 0.022f},
                   {14, 0.023f}, {15, 0.022f}})
        EXPECT_NEAR(F(c.k), c.v, c.v * 1e-5f) << c.k;
}

TEST_F(WrcSphere, RigidOutOfRangeLeavesTheCells) {
    f.fill(7.f);
    WRCSRG(e(), 0.03f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 1);
    for (float v : f) EXPECT_FLOAT_EQ(v, 7.f);
    // Partners 5, 6, 14, 15 take no part in releasing the test.
    for (int k : {1, 2, 3, 4, 10, 11, 12, 13}) give(k, 0.5f);
    give(3, 0.f);
    WRCSRG(e(), 3.0f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 1);
    for (float v : f) EXPECT_FLOAT_EQ(v, 7.f);
}

TEST_F(WrcSphere, RigidReleasedByTheEightFactorsReadsTheEndPoint) {
    for (int k : {1, 2, 3, 4, 10, 11, 12, 13}) give(k, 0.5f);
    give(7, 2.5f);
    WRCSRG(e(), 3.0f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_NEAR(F(5), 0.017f, 1e-7f);
    EXPECT_NEAR(F(6), 0.0108f, 1e-7f);
    EXPECT_NEAR(F(14), 0.0051f, 1e-7f);
    EXPECT_NEAR(F(15), 0.0032f, 1e-7f);
    EXPECT_FLOAT_EQ(F(3), 0.5f);
    EXPECT_FLOAT_EQ(F(7), 2.5f);
    EXPECT_FLOAT_EQ(F(8), 1.f);
}

// ---- Chart reads and fits ----

TEST_F(WrcSphere, ChartReadsOfCurveOne) {
    struct Case { float u; bool nyFails; float spnx; };
    for (Case c : {Case{0.1f, true, 0.156525f}, {0.15f, true, 0.14f}, {0.2f, false, 0.f}}) {
        SphereFlags flags{};
        SphereSlotValues v{};
        v[kSmNy][1] = -3.f;
        SPHCRA(e(), 1, 2, c.u, flags, v);
        EXPECT_EQ(flags[kSmNy], c.nyFails ? 1 : 0) << c.u;
        EXPECT_EQ(flags[kSpNx], 0);
        if (c.nyFails) {
            EXPECT_FLOAT_EQ(v[kSmNy][1], -3.f);  // left as it was
        } else {
            EXPECT_NEAR(v[kSmNy][1], 0.056041f, 1e-5f);
        }
        if (c.spnx > 0.f) {
            EXPECT_NEAR(v[kSpNx][1], c.spnx, 1e-5f) << c.u;
        }
    }
    // Flags are never cleared by a read; a curve of the other routine is not read.
    SphereFlags flags{};
    flags[kSpNx] = 1;
    SphereSlotValues v{};
    SPHCRA(e(), 1, 1, 0.6f, flags, v);
    EXPECT_EQ(flags[kSpNx], 1);
    EXPECT_NEAR(v[kSpNx][0], 0.067f, 1e-6f);
    SphereSlotValues w{};
    SPHCRA(e(), 8, 1, 0.6f, flags, w);
    SPHCRB(e(), 1, 1, 0.6f, flags, w);
    EXPECT_FLOAT_EQ(w[kSpNx][0], 0.f);
}

TEST_F(WrcSphere, ChartReadsOfCurveEightEndAtOnePointThreeFive) {
    SphereFlags flags{};
    SphereSlotValues v{};
    SPHCRB(e(), 8, 3, 1.35f, flags, v);
    EXPECT_EQ(flags[kSpNx], 0);
    EXPECT_NEAR(v[kSpNx][2], 0.0545f, 1e-6f);
    SPHCRB(e(), 8, 4, 1.4f, flags, v);
    EXPECT_EQ(flags[kSpNx], 1);
    EXPECT_EQ(flags[kSmNx], 0);  // SM-8 Nx goes on to 2.2
}

TEST_F(WrcSphere, ChartsNotInstalledReadAsFailedNeverAsValues) {
    SphereFlags flags{};
    SphereSlotValues v{};
    SPHCRA(e(), 4, 1, 2.0f, flags, v);
    for (std::int64_t fl : flags) EXPECT_EQ(fl, 1);
    for (const auto& q : v) EXPECT_FLOAT_EQ(q[0], 0.f);
    // A fixture chart of curve 4 (grid ending at U 1.1) is held to its last point.
    addChart(4, 0.074f);
    SphereFlags clear{};
    SPHCRA(e(), 4, 1, 2.0f, clear, v);
    for (std::int64_t fl : clear) EXPECT_EQ(fl, 0);
    EXPECT_NEAR(v[kSpNx][0], 0.074f, 1e-6f);
}

TEST_F(WrcSphere, FitsOfCurveOneAndMissingFits) {
    SphereFlags flags{};
    SphereSlotValues v{};
    SPHFIT(e(), 1, 1, 0.05f, flags, v);
    const std::array<float, 8> expected = {0.181f, 0.440f, 0.224f, 0.126f,
                                           0.299f, 3.21f,  -0.167f, 0.949f};
    for (std::size_t q = 0; q < 8; ++q) {
        EXPECT_EQ(flags[q], 0);
        EXPECT_NEAR(v[q][0], expected[q], std::abs(expected[q]) * 0.005f) << q;
    }
    SPHFIT(e(), 1, 2, 0.1f, flags, v);
    EXPECT_NEAR(v[kSpNx][1], 0.158618f, 1e-5f);
    SPHFIT(e(), 2, 3, 0.1f, flags, v);
    for (std::int64_t fl : flags) EXPECT_EQ(fl, 1);
    EXPECT_FLOAT_EQ(v[kSpNx][2], 0.f);
}

// ---- Nozzle on a sphere ----

TEST_F(WrcSphere, NozzleOnCurveOneAlone) {
    WRCSPH(e(), 5.f, 0.1f, 0.25f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 1);  // the Ny reading of SM-1 fails at U 0.1
    EXPECT_NEAR(F(1), 0.156525f, 1e-5f);
    EXPECT_NEAR(F(3), 0.193649f, 1e-5f);
    EXPECT_FLOAT_EQ(F(3), F(5));
    EXPECT_FLOAT_EQ(F(12), 0.f);
    EXPECT_FLOAT_EQ(F(14), 0.f);
    for (int k : {7, 8, 9, 16, 17, 18}) EXPECT_FLOAT_EQ(F(k), 1.f) << k;
    EXPECT_FALSE(e().localLoads.wrcCurveDataMissing);
    EXPECT_EQ(logsNaming("curve data missing"), 0);
    // A second identical call gives the same cells and status.
    const auto first = f;
    WRCSPH(e(), 5.f, 0.1f, 0.25f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(f, first);

    give(12, 0.05f);
    give(14, 0.05f);
    WRCSPH(e(), 5.f, 0.1f, 0.25f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_FLOAT_EQ(F(12), 0.05f);
    EXPECT_NEAR(F(1), 0.156525f, 1e-5f);
}

TEST_F(WrcSphere, NozzleFitsUnderLoadMethodOptionSixKeepTheChartFlags) {
    e().input.cell(in::LoadMethodOption) = 6.f;
    WRCSPH(e(), 5.f, 0.1f, 0.25f, outOfRange, ufac, f);
    EXPECT_NEAR(F(1), 0.158618f, 1e-5f);
    EXPECT_FLOAT_EQ(F(12), 0.f);
    EXPECT_FLOAT_EQ(F(14), 0.f);
    EXPECT_EQ(outOfRange, 1);
    EXPECT_FALSE(e().localLoads.wrcCurveDataMissing);
}

TEST_F(WrcSphere, NozzleOnMissingCurvesRaisesTheMissingDataFlagAndNamesThemOnce) {
    e().localLoads.wrcCurveDataMissing = true;
    WRCSPH(e(), 5.f, 0.5f, 8.f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 1);
    EXPECT_TRUE(e().localLoads.wrcCurveDataMissing);
    EXPECT_FLOAT_EQ(F(1), 0.f);
    EXPECT_EQ(logsNaming("SP-3 and SM-3"), 1);
    EXPECT_EQ(logsNaming("SP-4 and SM-4"), 1);
    WRCSPH(e(), 5.f, 0.5f, 8.f, outOfRange, ufac, f);
    EXPECT_EQ(logsNaming("curve data missing"), 2);
    // Every chart factor given: nothing rests on the missing curves.
    for (int k : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15}) give(k, 0.2f);
    WRCSPH(e(), 5.f, 0.5f, 8.f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_FALSE(e().localLoads.wrcCurveDataMissing);
    EXPECT_FLOAT_EQ(F(1), 0.2f);
}

TEST_F(WrcSphere, NozzleExtrapolatesLinearlyInRhoWithoutBound) {
    // Curves 3 (rho 2) and 4 (rho 4) extended to rho 8: y3 + (y4 - y3) (8 - 2) / (4 - 2).
    struct Case { float y3, y4, expected; };
    for (Case c : {Case{0.1f, 0.2f, 0.4f}, Case{0.2f, 0.1f, -0.1f}}) {
        addChart(3, c.y3);
        addChart(4, c.y4);
        WRCSPH(e(), 5.f, 0.5f, 8.f, outOfRange, ufac, f);
        EXPECT_EQ(outOfRange, 0);  // every read succeeded, whatever the values
        EXPECT_FALSE(e().localLoads.wrcCurveDataMissing);
        for (int k : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15})
            EXPECT_NEAR(F(k), c.expected, 1e-5f) << k;
    }
}

TEST_F(WrcSphere, NozzleInterpolatesInGammaBetweenTheGroups) {
    // gamma 10, rho 0.25: curve 1 in group 1, curve 5 alone (its smallest rho is 1) in
    // group 2, halfway in gamma: 0.5 * 0.156525 + 0.5 * 0.3.
    addChart(5, 0.3f);
    WRCSPH(e(), 10.f, 0.1f, 0.25f, outOfRange, ufac, f);
    EXPECT_NEAR(F(1), 0.228262f, 1e-5f);
    // gamma 15 takes group 2's value; group 1 is still read, so the failed Ny reading of
    // SM-1 at U 0.1 still makes factors 12 and 14 missing.
    WRCSPH(e(), 15.f, 0.1f, 0.25f, outOfRange, ufac, f);
    EXPECT_NEAR(F(1), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(F(12), 0.f);
    EXPECT_EQ(outOfRange, 1);
}

TEST_F(WrcSphere, NozzleOutOfTheChartsWritesNoCell) {
    f.fill(7.f);
    struct Case { float gamma, u, rho; };
    for (Case c : {Case{5.f, 0.1f, 20.f}, {4.f, 0.1f, 1.f}, {60.f, 0.1f, 1.f},
                   {5.f, 0.005f, 1.f}, {5.f, 3.f, 1.f}, {5.f, 0.1f, 0.2f},
                   {std::nanf(""), 0.1f, 1.f}}) {
        WRCSPH(e(), c.gamma, c.u, c.rho, outOfRange, ufac, f);
        EXPECT_EQ(outOfRange, 1);
        for (float v : f) EXPECT_FLOAT_EQ(v, 7.f);
    }
    for (int k : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15}) give(k, 0.2f + 0.01f * k);
    WRCSPH(e(), 5.f, 0.1f, 20.f, outOfRange, ufac, f);
    EXPECT_EQ(outOfRange, 0);
    EXPECT_FLOAT_EQ(F(13), 0.33f);
    for (int k : {7, 8, 9, 16, 17, 18}) EXPECT_FLOAT_EQ(F(k), 1.f) << k;
}

}  // namespace wrcsph_test
}  // namespace
}  // namespace kalvo
