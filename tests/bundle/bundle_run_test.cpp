// The longitudinal baffle of the bundle geometry step. Expected values are worked by hand
// from the rules; the working is beside them.

#include "bundle/bundle_run.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/summary_cells.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {

namespace bdl = cells::bundle;
using test::caseTrace;

constexpr const char* kHand = "worked by hand";

// Tube length 240, tubesheets 1.5 and 1.5, shell OD 24 with a 0.375 wall (ID 23.25).
TEST(LongitudinalBaffle, WidthLengthAndCount) {
    struct Case {
        float shellType;  // input 203
        float length, count;
        const char* why;
    };
    const Case cases[] = {
        {2.f, 225.f, 1.f, "L - t1 - t2 - D/2 = 240 - 3 - 12"},
        {3.f, 213.f, 1.f, "input 203 = 3: 240 - 3 - 24"},
        {4.f, 94.5f, 2.f, "input 203 = 4: (240 - 3 - 48) / 2, two baffles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        std::unique_ptr<Engine> e = test::makeEngine();
        MasterArray& m = e->master;
        e->run.rc(rc::LengthUnitsPerInch) = 1.f;
        e->input.cell(in::ShellType) = c.shellType;
        m.M(bdl::TubeLength) = 240.f;
        m.M(cells::tubesheet::FrontTshThickness) = 1.5f;
        m.M(cells::tubesheet::RearTshThickness) = 1.5f;
        m.M(summary::ShellOD) = 24.f;
        m.M(cells::cylinder::ShellThickness) = 0.375f;
        const PlateArgs a = longBaffleArgs(*e);
        EXPECT_FLOAT_EQ(m.M(bdl::LongBaffleWidth), 23.25f);
        EXPECT_FLOAT_EQ(m.M(bdl::LongBaffleLength), c.length);
        EXPECT_FLOAT_EQ(m.M(bdl::LongBaffleCount), c.count);
        EXPECT_FLOAT_EQ(a.L, c.length);
        EXPECT_FLOAT_EQ(a.W, 23.25f);
    }
}

// The pressure difference reaches the plate design in the stress unit: SI input under the
// second RUVOZ-rule path is entered in that unit already (factor 1); plain SI input in bar
// (factor 0.1).
TEST(LongitudinalBaffle, PressureFactor) {
    struct Case {
        float designCode, factor;
        const char* why;
    };
    const Case cases[] = {
        {3.f, 1.f, "design-code selector 3: pressures in the stress unit, 1.5 stays 1.5"},
        {1.f, 0.1f, "SI under design code 1: 0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        std::unique_ptr<Engine> e = test::makeEngine();
        e->run.rc(rc::LengthUnitsPerInch) = 25.4f;
        e->input.cell(in::UnitSystem) = 2.f;
        e->input.cell(in::LongBafflePressure) = 1.5f;
        e->input.cell(in::LongBafflePressure2) = 9.f;
        e->master.M(cells::general::DesignCodeSpec) = c.designCode;
        const PlateArgs a = longBaffleArgs(*e);
        EXPECT_FLOAT_EQ(a.p, 1.5f) << "input 1215 before input 1218";
        EXPECT_FLOAT_EQ(a.factor, c.factor);
        EXPECT_FLOAT_EQ(a.p * a.factor, 1.5f * c.factor);
    }
}

}  // namespace
}  // namespace kalvo
