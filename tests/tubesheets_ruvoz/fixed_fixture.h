#pragma once
// The fixed-tubesheet fixture of the RUVOZ rules: a small SI design (set out below) with a
// chart stand-in, shared by the tests of the set-up, the evaluation quantities and the load
// cases.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/cells/design_code.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/ruvozfix.h"
#include "engine.h"
#include "support/fakes/fake_host.h"
#include "support/run_tree.h"
#include "tubesheets/ruvoz/fixed.h"

namespace kalvo::test {

namespace wk = ruvozfix::work;

// Chart stand-in: E*/E charts 0.5, nu* charts 0.3, every other chart 1.0.
inline float fakeChart(Engine&, float chart, float, float) {
    if (chart == 24.f || chart == 25.f) return 0.5f;
    if (chart == 26.f || chart == 27.f) return 0.3f;
    return 1.f;
}
inline float zeroChart(Engine&, float, float, float) {
    return 0.f;
}

class RuvozFixed : public ::testing::Test {
  protected:
    FakeHost host_;
    std::unique_ptr<Engine> e_ = makeEngine(&host_);
    // The engine under test (a fixture with a run tree hands over the tree's engine).
    virtual Engine& e() { return *e_; }
    float& W(long w) { return e().store.work(w); }
    float A(long w) { return e().store.out(w); }
    float B(long w) { return e().store.in(w); }

    // SI unit (mm, MPa): tubes 25 x 2, 500 of them at pitch 32 triangular, shell and channel
    // 1000 x 12, gasket diameter 1050, outer tube limit 950, tubes 4000 long, one pass, no
    // allowances; all moduli 2.0e5, Poisson's ratios 0.3, S 140, S_t 120, shell metal 100,
    // tubes 150, reference 20, expansion 12e-6 both; joint type 3; configuration 3.
    void SetUp() override {
        // Under the RUVOZ rules themselves (not as a comparison beside another code).
        e().master.M(cells::general::DesignCodeSpec) = 2.f;
        e().run.rc(rc::LengthUnitsPerInch) = 25.4f;
        e().run.rc(rc::LengthStep) = 1.f;
        e().master.M(cells::bundle::TubeJointType) = 3.f;
        e().master.M(cells::bundle::OuterTubeLimit) = 950.f;
        e().input.cell(in::TubePasses) = 1.f;
        W(wk::Configuration) = 3.f;
        W(wk::MaterialClass) = 1.f;
        W(wk::TubeWall) = 2.f;
        W(wk::TubeOD) = 25.f;
        W(wk::TubeCount) = 500.f;
        W(wk::TubePitch) = 32.f;
        W(wk::TubePattern) = 1.f;
        W(wk::TubeLength) = 4000.f;
        W(wk::TubeSpan) = 1000.f;
        W(wk::ChannelID) = W(wk::ChannelID + 1) = 1000.f;
        W(wk::ShellID) = W(wk::ShellID + 1) = 1000.f;
        W(wk::ShellThickness) = W(wk::ShellThickness + 1) = 12.f;
        W(wk::ChannelThickness) = W(wk::ChannelThickness + 1) = 12.f;
        W(wk::GasketDiameter) = 1050.f;
        W(wk::ShellOD) = 1024.f;
        W(wk::ShellMetalTemp) = 100.f;
        W(wk::TubeMetalTemp) = 150.f;
        W(wk::ReferenceTemp) = 20.f;
        W(wk::ShellExpansion) = W(wk::TubeExpansion) = 12.f;
        W(wk::TshAllowable) = W(wk::TshAllowableRef) = 140.f;
        W(wk::ChannelAllowable) = W(wk::ShellAllowable) = 140.f;
        W(wk::TubeAllowable) = 120.f;
        W(wk::TubeYield) = 250.f;
        for (long w = wk::TubeModulus; w <= wk::ChannelModulus; ++w) W(w) = 2.0e5f;
        for (long w = wk::TshPoisson; w <= wk::TubePoisson; ++w) W(w) = 0.3f;
        e().ruvoz.fixed.chart = fakeChart;
    }
    // Set-up, trial thickness and one evaluation in pass 1 at h.
    void evaluate(float h) {
        ASSERT_TRUE(tscfixSetUp(e(), 1.f));
        tscfixPlate(e(), h);
        tscfixTerms(e(), h, 1);
    }
    void twoPasses() { e().input.cell(in::TubePasses) = 2.f; }
};

inline void expectNear(float got, double want, const std::string& what) {
    EXPECT_NEAR(got, want, std::abs(want) * 5e-4) << what;
}

}  // namespace kalvo::test
