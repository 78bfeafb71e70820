/*
 * Prepares an engine and an argument block so that a derived test can change one value and run the
 * U-tube calculation at once. SetUp fills run words, master cells, tube layout, input cells and
 * arguments, and binds the material table. run() then hands the engine and args to the set-up and,
 * if that is ready, to the pass. The short accessors return references into the same engine, so
 * they serve both to override a value before run() and to read a result after it.
 */
#pragma once
// The fixture of the U-tube tubesheet tests: the bundle of a published AEU 15 in exchanger,
// Do 14.1674, dt 0.75, tt 0.083, p 1 (triangular), Et 27e6, E 28.3e6, St 17100, S 20000,
// shell and channel 15.25 x 0.375 (Ss = Sc = 17500), Gs = Gc = 17.6, ct 0.125 with a
// tube-side groove of 0.1969.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/records/utube.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/utube.h"
#include "tubesheets_uhx/fixed_materials.h"

namespace kalvo::test {

// Keys that tie the material arguments to rows of lib.values; being distinct, they let a test zero
// the tubesheet's allowable alone.
inline constexpr long kUtShell = 1001, kUtChannel = 1002, kUtTube = 1003, kUtTsh = 1004;
inline constexpr const char* kUtStatus = " V_UTSHT - Calculating ASME tubesheets";

class UTubeFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        setUsAsmeRun(e());
        rc(rc::UnitSystem) = 1.f;
        rc(rc::DesignCodeCopy) = 1.f;
        e().platform.setPropertySource(&lib);
        // Moduli are entered in millions of psi, so 27 is read back as 27e6; stresses are entered
        // in plain psi.
        lib.values = {
            {{kUtTube, propcode::Allowable}, 17100.f},    {{kUtTube, propcode::Modulus}, 27.f},
            {{kUtTsh, propcode::Allowable}, 20000.f},     {{kUtTsh, propcode::Yield}, 0.f},
            {{kUtShell, propcode::Allowable}, 17500.f},   {{kUtShell, propcode::Yield}, 30000.f},
            {{kUtChannel, propcode::Allowable}, 17500.f}, {{kUtChannel, propcode::Yield}, 30000.f},
        };
        m(cells::general::UnitSystem) = 1.f;
        m(cells::bundle::OuterTubeLimit) = 14.1674f;
        // Expansion ratio rho: at h = 1.811 the expanded length becomes 0.93478741 x 1.811 =
        // 1.6929.
        m(cells::bundle::TubeValue95) = 0.93478741f;
        m(cells::tubesheet::FrontTshCorAllowTS) = 0.125f;
        m({cells::tubesheet::TubeSideRecess, slot::FrontTubesheet}) = 0.1969f;
        e().tubeLayout.otlDiam = 14.1674f;
        // Sets the cap on the untubed area, 4 x 14.1674 x 1 = 56.67, while the ligament comes from
        // the pitch argument; a test can therefore raise one without the other.
        e().tubeLayout.tubePitch = 1.f;
        in(in::UntubedLaneArea) = 21.2045f;  // 1.4961 x 14.1732
        a(utarg::ShellDiameter) = 15.25f, a(utarg::ShellThickness) = 0.375f;
        a(utarg::ShellMaterial) = kUtShell;
        a(utarg::ChannelDiameter) = 15.25f, a(utarg::ChannelThickness) = 0.375f;
        a(utarg::ChannelMaterial) = kUtChannel;
        a(utarg::Pattern) = 1.f, a(utarg::TubeDiameter) = 0.75f, a(utarg::TubeWall) = 0.083f;
        a(utarg::Pitch) = 1.f, a(utarg::TubeMaterial) = kUtTube, a(utarg::TshMaterial) = kUtTsh;
        a(utarg::TshTemp) = 300.f, a(utarg::ShellTemp) = 300.f, a(utarg::ChannelTemp) = 300.f;
        a(utarg::TubeTemp) = 300.f, a(utarg::TubePasses) = 1.f;
        a(utarg::GasketShell) = a(utarg::GasketChannel) = 17.6f;
    }
    // lib is declared after tree_ and so destroyed before it; clearing the pointer keeps the
    // engine from holding a dead table.
    void TearDown() override { e().platform.setPropertySource(nullptr); }

    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    float& m(MasterCell c) { return e().master.M(c); }
    float& W(long w) { return e().uhx.utube(w); }
    float& a(int n) { return args(n); }
    float wstar(long n) { return e().uhx.caseArrays(uhxcase::flangeLoadWord(n, 1)); }
    // s is the state (1 corroded, 2 new) and n the load case.
    float casePs(long s, long n) { return W(utube::caseWord(utube::PsCase, s, 1, n)); }
    float casePt(long s, long n) { return W(utube::caseWord(utube::PtCase, s, 1, n)); }
    // args and engine persist between calls, so overrides from an earlier call in the same test
    // still apply.
    UTubeSetUp run() {
        const UTubeSetUp r = utubeSetUp(e(), args);
        if (r == UTubeSetUp::Ready) utubePass(e(), args);
        return r;
    }
    long statusLines() const {
        // Compares whole lines, so the leading blank of kUtStatus matters.
        return std::count(tree_.host.logs.begin(), tree_.host.logs.end(), std::string(kUtStatus));
    }

    RunTree tree_{RunTree::Install::Empty};
    Materials lib;
    UTubeArgs args;
};

}  // namespace kalvo::test
