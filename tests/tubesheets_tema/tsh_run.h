#pragma once
// A run of the tubesheet step on a fresh engine with fake drivers: US customary (1/16 in
// step) or SI (1 mm step) unit words, and the base fixed-tubesheet unit of the tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "tubesheets/tema/steps.h"

namespace kalvo::test {

namespace tsc = cells::tubesheet;

class TshRun : public ::testing::Test {
  protected:
    Engine& e() { return *tree_.e; }
    float& M(long c, long s) { return e().master.M(c, s); }
    float& rc(long w) { return e().run.rc(w); }
    float& in(long id) { return e().input.cell(id); }
    const FakeHost& host() const { return tree_.host; }
    RunTree& tree() { return tree_; }

    // A new run with the unit words of US customary units or of SI units.
    void freshRun(bool si = false) {
        e().beginRun();
        tree_.setPaths();
        rc(rc::UnitSystem) = si ? 2.f : 1.f;
        rc(rc::UnitSystemCopy) = si ? 2.f : 1.f;
        rc(rc::LengthUnitsPerInch) = si ? 25.4f : 1.f;
        rc(rc::StdLengthFactor) = 1.f;
        rc(rc::LengthStep) = si ? 1.f : 0.0625f;
        rc(rc::StandardClearance) = si ? 3.f : 0.125f;
        rc(rc::FiveSixteenthsInch) = si ? 8.f : 0.3125f;
        rc(rc::ThreeEighthsInch) = si ? 9.f : 0.375f;
        rc(rc::MinWeldSize) = si ? 5.f : 0.1875f;
        rc(rc::QuarterInch) = si ? 6.f : 0.25f;
        rc(rc::StartThickness) = si ? 12.f : 0.5f;
        e().master.M(cells::general::UnitSystem) = si ? 2.f : 1.f;
    }

    // The base unit: kind 1 under design code 1, method selector 0, TEMA class R, two
    // tubesheets of different materials, type 2, diameter 40, tubesheet corrosion 1/8 in
    // on both sides, grooves 3/16 in, two tube passes.
    void baseUnit(bool si = false) {
        freshRun(si);
        e().master.M(cells::general::ExchangerKind) = 1.f;
        e().master.M(cells::general::DesignCodeSpec) = 1.f;
        e().master.M(cells::general::TubesheetCodeSel) = 0.f;
        e().master.M(cells::general::TshMethodSel) = 3.f;
        for (long s : {slot::FrontTubesheet, slot::RearTubesheet}) {
            M(col::TypeCode, s) = 2.f;
            M(col::OD, s) = si ? 1016.f : 40.f;
            M(tsc::TubeSideRecess, s) = si ? 0.f : 0.1875f;
        }
        M(col::Material, slot::FrontTubesheet) = 1001.f;
        M(col::Material, slot::RearTubesheet) = 1002.f;
        e().master.M(cells::side::ShellSideTshCorrosion) = si ? -1.f : 0.125f;
        e().master.M(cells::side::TubeSideTshCorrosion) = si ? -1.f : 0.125f;
        e().master.M(cells::side::TubePasses, slot::TubeSide) = 2.f;
    }

    // Fake drivers: the fixed-tubesheet driver returns `tema` and `code` for both
    // tubesheets and leaves the joint length `joint`; the others count their calls.
    struct Calls {
        int fx = 0, cf = 0, st = 0, mawp = 0, cr = 0, dbl = 0;
        float crFront = -1.f, crRear = -1.f;
    };
    TshDrivers fakes(float tema, float code, float joint = 0.f) {
        TshDrivers d = tshDrivers();
        d.V_FXTSMA = [this, tema, code, joint](Engine& en, float, float, float, float, float& t1,
                                               float& t2, float& c1, float& c2, std::int64_t&) {
            ++calls.fx;
            t1 = t2 = tema;
            c1 = c2 = code;
            en.master.M(tsc::RequiredJointLength, slot::FrontTubesheet) = joint;
            en.master.M(tsc::RequiredJointLength, slot::RearTubesheet) = joint;
        };
        d.V_CFTSMA = [this](Engine&, float, float, float, float, float, float, float&, float&,
                            float&, float&) { ++calls.cf; };
        d.V_STSTMA = [this, tema, code](Engine&, float, float, float, float, float, float,
                                        float& t1, float& t2, float& c1, float& c2, std::int64_t&) {
            ++calls.st;
            t1 = t2 = tema;
            c1 = c2 = code;
        };
        d.TSMAWP = [this](Engine&, float, float, float, float, float) { ++calls.mawp; };
        d.V_CRTSMA = [this](Engine&, float f, float, float, float r, float, float, float&, float&,
                            float&, float&) {
            ++calls.cr;
            calls.crFront = f;
            calls.crRear = r;
        };
        d.DBLTSH = [this](Engine&) { ++calls.dbl; };
        return d;
    }

    void step(const TshDrivers& d) {
        std::int64_t feedback = 0;
        tubesheetStep(e(), feedback, d);
    }

    bool posted(std::int64_t number, long component = -1) {
        return test::posted(e(), number, component);
    }
    // A status-log line holds `what`.
    bool logged(const std::string& what) const { return host().logged(what); }

    Calls calls;

  private:
    RunTree tree_{RunTree::Install::Empty};
};

}  // namespace kalvo::test
