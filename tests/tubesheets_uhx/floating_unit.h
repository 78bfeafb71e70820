#pragma once
// The stationary unit of the floating-head tubesheet tests (US customary, letter 'd') with
// made-up material data, and the calls that run its set-up, pass start and load cases.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxflt.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/floating.h"
#include "tubesheets_uhx/fixed_materials.h"

namespace kalvo::fltunit {

constexpr long kShell = 1001, kChannel = 1002, kTube = 1003, kTsh = 1004;
constexpr float kTmean = 350.f;  // the tubesheet mean temperature of the operating set

// The made-up materials, with a tubesheet modulus of 27.0 (10^6) at Tmean.
struct TempMaterials final : PropertySource {
    test::Materials base;
    void prop(std::int64_t code, float material, float& t, float a, float b,
              std::span<float, 30> words, std::span<char, 80> text) override {
        base.prop(code, material, t, a, b, words, text);
        if (code == propcode::Modulus && std::lround(material) == kTsh && t == kTmean)
            words[0] = 27.0f;
    }
};

// The stationary unit: letter 'd', dt 1, tt 0.049, p 1.25 (pattern 1), Nt 955, Do 41.25,
// A 43.125, Gs = Gc = 42.5, Lt 240, rho given 0.909, E = Et = Ett 28.3e6, S 20000,
// St = Stt 13350, h 1.375, one tube pass, Pt,d 150.
class FloatingUnit : public ::testing::Test {
  protected:
    void SetUp() override {
        test::setUsAsmeRun(e());
        rc(rc::StartThickness) = 1.375f;
        rc(rc::TubeSideDesignPressure) = 150.f;
        e().platform.setPropertySource(&lib);
        lib.base.values = {
            {{kTube, propcode::Allowable}, 13350.f},    {{kTube, propcode::Yield}, 30000.f},
            {{kTsh, propcode::Allowable}, 20000.f},     {{kTsh, propcode::Yield}, 32000.f},
            {{kShell, propcode::Allowable}, 17500.f},   {{kShell, propcode::Yield}, 30000.f},
            {{kChannel, propcode::Allowable}, 17500.f}, {{kChannel, propcode::Yield}, 30000.f},
        };
        m(col::Material, slot::Shell) = kShell;
        m(col::ID, slot::Shell) = 42.f, m(col::Thickness, slot::Shell) = 0.5625f;
        m(col::Material, slot::FrontCylinder) = kChannel;
        m(col::ID, slot::FrontCylinder) = 42.125f, m(col::Thickness, slot::FrontCylinder) = 0.375f;
        m(col::Material, slot::FrontTubesheet) = kTsh;
        m(col::Material, slot::RearTubesheet) = kTsh;
        m(col::OD, slot::FrontTubesheet) = 43.125f, m(col::OD, slot::RearTubesheet) = 43.f;
        m(cells::bundle::TubeMaterial) = kTube;
        m(cells::bundle::TubeOD) = 1.f, m(cells::bundle::TubeWall) = 0.049f,
        m(cells::bundle::TubePitch) = 1.25f;
        m(cells::bundle::TubeLayoutCode) = 1.f;
        m(cells::bundle::TubeJointType) = 3.f;
        m(cells::bundle::TubeCount) = 955.f;
        m(cells::bundle::OuterTubeLimit) = 41.25f;
        m(cells::bundle::TubeLength) = 240.f;
        m(cells::side::TubeSidePasses) = 1.f;
        m(cells::bundle::TubeValue95) = 0.909f;  // the given expansion depth ratio
        m(cells::gasket::ReactionDiameter, slot::FrontCoverFlange + 14) = 42.5f;  // Gc
        m(cells::flange::ConfigDRecordValue) = 42.5f;                             // Gs
        m(cells::general::TubesheetDesignTemp) = 500.f;
        in(in::TubesheetMeanMetalTemp) = kTmean;
        in(in::FrontHeadType) = 1.f, in(in::RearHeadType) = 6.f;
    }
    void TearDown() override { e().platform.setPropertySource(nullptr); }

    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    float& m(MasterCell c) { return e().master.M(c); }
    float& m(long c, long s) { return e().master.M(c, s); }
    float& R(long w) { return e().store.out(w); }
    FltTshState& s() { return e().uhx.floating.s; }
    float slice(long j, long i, long n) {
        return e().uhx.floating.load(uhxflt::load::element(j, 1, i, n));
    }
    // The set-up and the start of the first pass of component c.
    bool start(std::int64_t c = 11, float thickness = 0.f) {
        std::int64_t status = 0;
        if (floatingSetUp(e(), c, thickness, status) != FltTshSetUp::Ready) return false;
        return floatingPassStart(e());
    }
    // The load cases of the pass that are set up, not skipped.
    std::vector<long> readyCases() {
        std::vector<long> r;
        for (long n = 1; n <= s().loadCases; ++n)
            if (floatingCaseSetUp(e(), n) == FltTshCase::Ready) r.push_back(n);
        return r;
    }
    int logsWith(std::string_view text) const {
        int n = 0;
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    TempMaterials lib;
};

}  // namespace kalvo::fltunit
