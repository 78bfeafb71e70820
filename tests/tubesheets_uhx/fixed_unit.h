#pragma once
// The base unit of the fixed-tubesheet analysis tests (US customary, integral configuration)
// and the calls that run its set-up, pass start and the terms of one load case.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets_uhx/fixed_materials.h"

namespace kalvo::test {

constexpr long kShell = 1001, kChannel = 1002, kTube = 1003, kTsh = 1004;

// The base unit of the fixed-tubesheet tests: US customary, corroded condition with no
// allowances, integral configuration, one tube pass, no joint, no band.
class FixedUnit : public ::testing::Test {
  protected:
    void SetUp() override {
        setUsAsmeRun(e());
        rc(rc::UnitSystem) = 1.f;
        rc(rc::LengthUnitsPerInch) = 1.f;
        rc(rc::StartThickness) = 1.375f;
        rc(rc::ShellSideDesignPressure) = 150.f;
        rc(rc::TubeSideDesignPressure) = 150.f;
        e().platform.setPropertySource(&lib);
        lib.values = {
            {{kTube, propcode::Allowable}, 13350.f}, {{kTube, propcode::Yield}, 30000.f},
            {{kTsh, propcode::Allowable}, 20000.f},  {{kTsh, propcode::Yield}, 32000.f},
            {{kShell, propcode::Allowable}, 20000.f}, {{kShell, propcode::Yield}, 30000.f},
            {{kChannel, propcode::Allowable}, 20000.f}, {{kChannel, propcode::Yield}, 30000.f},
        };
        a(fixarg::ShellDiameter) = 42.f, a(fixarg::ShellThickness) = 0.5625f;
        a(fixarg::ShellMaterial) = kShell;
        a(fixarg::ChannelDiameter) = 42.125f, a(fixarg::ChannelThickness) = 0.375f;
        a(fixarg::ChannelMaterial) = kChannel;
        a(fixarg::GasketDiameter) = 43.f;
        a(fixarg::TubeDiameter) = 1.f, a(fixarg::TubeWall) = 0.049f, a(fixarg::Pitch) = 1.25f;
        a(fixarg::TubeCount) = 955.f, a(fixarg::TubeMaterial) = kTube;
        a(fixarg::TshMaterial) = kTsh, a(fixarg::Configuration) = 1.f;
        a(fixarg::TshTemp) = 300.f, a(fixarg::ShellTemp) = 300.f, a(fixarg::ChannelTemp) = 300.f;
        a(fixarg::TubeTemp) = 300.f, a(fixarg::Component) = 11.f;
        a(fixarg::TubePasses) = 1.f, a(fixarg::LimitDiameter) = 41.25f;
        a(fixarg::TubeLength) = 240.f, a(fixarg::TemaThickness) = 1.f;
        e().store.work(uhxfix::work::Value109) = 0.909f;  // the given expansion depth ratio
        m(cells::bundle::TubeJointType) = 3.f;
        m(cells::side::TubeSideMeanMetalTemp) = 300.f;
        m(cells::side::ShellSideMeanMetalTemp) = 200.f;
        in(in::TubeExpansionGiven) = 8.6f;
        in(in::ShellExpansionGiven) = 6.5f;
    }
    void TearDown() override { e().platform.setPropertySource(nullptr); }

    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    float& m(MasterCell c) { return e().master.M(c); }
    float& R(long w) { return e().store.out(w); }
    float& a(int n) { return args(n); }
    float caseArray(long j, long n) { return e().uhx.fixed.load(uhxfix::load::element(j, 1, n, 1, 1)); }
    // The set-up, the pass start and load case n of variant 1.
    FixTshCase runCase(long n) {
        EXPECT_EQ(fixedSetUp(e(), args), FixTshSetUp::Ready);
        EXPECT_TRUE(fixedPassStart(e(), args));
        return fixedCaseTerms(e(), args, 1, n);
    }
    int logsWith(std::string_view text) const {
        int n = 0;
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    RunTree tree_{test::RunTree::Install::Empty};
    Materials lib;
    FixTshArgs args;
};

}  // namespace kalvo::test
