// The shell's buckling check under the combined design loads. The allowable stresses are
// worked by hand for a shell Do 48, t 0.5, no corrosion, Lu 120, Sy 38000, E 29e6, FS 2.0:
//   Do/tc = 96 <= 135: Fxa1 = Sy/FS = 19000; Mx = 120/sqrt(24 x 0.5) = 34.641 >= 15: Cx = 1;
//   Cxe = 409/(96 + 389) = 0.843299; Fxe = Cxe E tc/Do = 254746.6; Fxa = min(19000, 127373);
//   gamma = Sy Do/(E tc) = 0.12579 >= 0.11: Fba = 1.081 Sy/FS = 20539;
//   26 <= Mx < 4.347 Do/tc: Cv = 1.492/sqrt(34.641) = 0.253497; alpha_v = 0.8;
//   Fve = 0.8 Cv E tc/Do = 61261.9; Fve/Sy = 1.61215: eta_v = 0.43/1.61215 + 0.1 = 0.366724;
//   Fva = eta_v Fve/FS = 11233.1.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "extpress/div2check.h"
#include "extpress/steps.h"
#include "extpress_setup.h"
#include "run/results.h"
#include "support/files.h"

namespace kalvo {
namespace {
namespace combined_test {

TEST(RootOfBendingInteraction, Bisection) {
    // x^4 + 0.55 x^2 - 1 = 0: x^2 = (-0.55 + sqrt(4.3025))/2 = 0.762118, x = 0.872994.
    EXPECT_NEAR(BKBISC(0.5f, 2.f), 0.872994f, 1e-5f);
    // n = 1, C = 1: 1.6 x^2 + x^2 = 1: x = sqrt(1/2.6) = 0.620174.
    EXPECT_NEAR(BKBISC(1.f, 1.f), 0.620174f, 1e-5f);
}

class CombinedLoads : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine& e = b.e;
        results_ = b.tree.tmp + "combined.RES";
        OpenResultsFile(e, results_.c_str());
        e.input.cell(in::DesignLoadOption) = 2.f;
        e.master.M(col::OD, slot::Shell) = 48.f;
        e.master.M(col::Thickness, slot::Shell) = 0.5f;
        e.master.M(12, slot::Shell) = 120.f;
        e.div2.recA(1)(div2w::Yield) = 38000.f;
        e.div2.recA(1)(div2w::Modulus) = 29.0e6f;
        e.master.M(20, 26) = 2.f;
        e.master.M(20, 3) = 1888.7f;
        for (long k = 0; k < 10; ++k) e.input.cell(in::DesignLoadForce1 + k) = 1000.f * (k + 1);
    }
    // An external pressure of 15 with the moment and shear of load case 4.
    void externalPressureAndLoads() {
        b.e.input.cell(in::ShellSideVacuumPressure) = 15.f;
        b.e.input.cell(in::DesignLoadMoment1 + 3) = 1.0e6f;
        b.e.input.cell(in::DesignLoadShear1 + 3) = 5000.f;
    }
    std::string results() {
        CloseResultsFile(b.e);
        return test::readFile(results_);
    }
    test::Bench b;
    std::string results_;
};

TEST_F(CombinedLoads, AllowableStresses) {
    V_CMBLOD(b.e);
    const CombinedLoadResults& r = b.e.extpress.combinedLoads;
    ASSERT_TRUE(r.computed);
    EXPECT_NEAR(r.Fxa, 19000.f, 0.5f);
    EXPECT_NEAR(r.Cxe, 0.843299f, 1e-5f);
    EXPECT_NEAR(r.Fxe, 254746.6f, 3.f);
    EXPECT_NEAR(r.Fba, 20539.f, 0.5f);
    EXPECT_NEAR(r.Cv, 0.253497f, 1e-5f);
    EXPECT_NEAR(r.Fve, 61261.9f, 1.f);
    EXPECT_NEAR(r.etaV, 0.366724f, 1e-5f);
    EXPECT_NEAR(r.Fva, 11233.1f, 0.5f);
    // Combination 2 under internal pressure 0: axial force F1 + F2 = 3000 over the area
    // pi (48^2 - 47^2)/4 = 74.6128: fa = 40.207.
    EXPECT_NEAR(r.fa[1][0], 3000.f / 74.6128f, 1e-3f);
}

TEST_F(CombinedLoads, DesignLoadLists) {
    V_CMBLOD(b.e);
    const std::string text = results();
    EXPECT_NE(text.find("DesignLoadForces,0,10"), std::string::npos) << text;
    EXPECT_NE(text.find("10000"), std::string::npos) << text;
}

TEST_F(CombinedLoads, OnlyUnderTheDesignLoadOption) {
    b.e.input.cell(in::DesignLoadOption) = 1.f;
    V_CMBLOD(b.e);
    EXPECT_FALSE(b.e.extpress.combinedLoads.computed);
    EXPECT_EQ(results().find("DesignLoad"), std::string::npos);
}

TEST_F(CombinedLoads, WithoutTheHoopCheckNoInfinity) {
    Engine& e = b.e;
    e.master.M(20, 26) = 0.f;
    e.master.M(20, 3) = 0.f;
    externalPressureAndLoads();
    V_CMBLOD(e);
    const CombinedLoadResults& r = e.extpress.combinedLoads;
    ASSERT_TRUE(r.computed);
    EXPECT_EQ(r.FS, 2.f);
    const float* first = reinterpret_cast<const float*>(&r.pressure);
    const float* last = reinterpret_cast<const float*>(&r.FqValue) + 1;
    for (const float* p = first; p < last; ++p) ASSERT_TRUE(std::isfinite(*p)) << (p - first);
}

TEST_F(CombinedLoads, KeepsWhatTheReportPrints) {
    Engine& e = b.e;
    e.input.cell(in::DesignLoadMoment1 + 2) = 3.0e5f;
    e.input.cell(in::DesignLoadMoment1 + 3) = 4.0e5f;
    V_CMBLOD(e);
    const CombinedLoadResults& r = e.extpress.combinedLoads;
    ASSERT_TRUE(r.computed);
    // Do/tc = 48/0.5 = 96; the bound of Mx 4.347 x 96 = 417.312.
    EXPECT_NEAR(r.DoT, 96.f, 1e-4f);
    EXPECT_NEAR(r.MxLimit, 417.312f, 1e-3f);
    // rg = 0.25 sqrt(48^2 + 47^2) = 16.79471; K Lu/rg = 2.1 x 120/16.79471 = 15.00473.
    EXPECT_NEAR(r.slenderness, 15.00473f, 1e-4f);
    // Fxe/FS = 254746.6/2; Fve/Sy = 61261.9/38000.
    EXPECT_NEAR(r.FxeOverFS, 127373.3f, 2.f);
    EXPECT_NEAR(r.FveOverSy, 1.61215f, 1e-4f);
    EXPECT_EQ(r.Ey, 29.0e6f);
    // The loads as given: forces 1, 2, 5 and 6; moments 3 and 4.
    EXPECT_EQ(r.axialLoads, (std::array<float, 4>{1000.f, 2000.f, 5000.f, 6000.f}));
    EXPECT_EQ(r.designMoments, (std::array<float, 2>{3.0e5f, 4.0e5f}));
    EXPECT_EQ(r.Pe, 0.f);
}

TEST_F(CombinedLoads, MarksEveryCombinationOfTheLargestEquivalentStress) {
    // No pressure, no moment: sigma_e = |F|/A. F6 = 5250 makes F1 + F6 = 6250, the force of
    // combinations 4 and 6 (1000 + 0.75 x 2000 + 0.75 x 5000), the largest of the eight.
    b.e.input.cell(in::DesignLoadForce1 + 5) = 5250.f;
    V_CMBLOD(b.e);
    const CombinedLoadResults& r = b.e.extpress.combinedLoads;
    const std::array<int, 8> marks = {0, 0, 0, 4, 0, 6, 0, 8};
    EXPECT_EQ(r.equivalentMarks[0][0], marks);
    EXPECT_EQ(r.equivalentMarks[0][1], marks);
    EXPECT_EQ(r.equivalentCombination[0][0], 8);
    // 6250/74.6128 = 83.7658.
    EXPECT_NEAR(r.equivalent[3][0][0], 83.7658f, 1e-3f);
}

TEST_F(CombinedLoads, KeepsEachRatioUnderItsForm) {
    externalPressureAndLoads();
    V_CMBLOD(b.e);
    const CombinedLoadResults& r = b.e.extpress.combinedLoads;
    ASSERT_TRUE(r.computed);
    // lambdac = 15.00473/pi x sqrt(19000 x 2/29e6) = 0.172891: the slender forms; fx = fa,
    // combination 2: 3000/74.6128 = 40.207.
    EXPECT_NEAR(r.lambdaC, 0.172891f, 1e-5f);
    EXPECT_NEAR(r.fx[1], 40.207f, 1e-3f);
    EXPECT_EQ(r.Pe, -15.f);
    for (std::size_t k = 0; k < 8; ++k) {
        const std::size_t form = r.axialRatio[k] >= 0.2f ? 1 : 2;
        EXPECT_EQ(r.ratioForm[0][k], 0.f) << k;
        EXPECT_EQ(r.ratioForm[form][k], r.ratio[k]) << k;
        EXPECT_EQ(r.ratioForm[3 - form][k], 0.f) << k;
    }
}

}  // namespace combined_test
}  // namespace
}  // namespace kalvo
