// The hand-over of the bundle to the tube layout component: the packed buffers and the
// take-over of the component's results. Expected values are worked by hand from the rules.

#include "bundle/layout_handover.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "bundle/bundle_step.h"
#include "bundle/state.h"
#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/layoutbuffers.h"
#include "core/slots.h"
#include "engine.h"
#include "run/tubelayout_state.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace layout_handover_test {

namespace bdl = cells::bundle;
namespace t = tlbuf;
using test::caseTrace;

constexpr const char* kHand = "worked by hand";

// A component that answers GetExistingTubeLayout with `existing` and fills the given
// result elements of buffer 7.
struct ResultComponent final : TubeLayoutLocator, TubeLayoutComponent {
    float existing = 0.f;
    std::function<void(std::span<float>)> fill;
    int creates = 0;
    TubeLayoutComponent* load(std::string_view) override { return this; }
    bool release(TubeLayoutComponent&) override { return true; }
    bool hasCreateTubeLayout() const override { return true; }
    bool hasGetExistingTubeLayout() const override { return true; }
    std::int32_t createTubeLayout(std::int64_t, const TubeLayoutBuffers& b) override {
        ++creates;
        if (fill) fill(b[6]);
        return 0;
    }
    std::int32_t getExistingTubeLayout(std::int64_t, std::span<float> b) override {
        b[0] = existing;
        return 0;
    }
};

// The 8 in shell of the 38-tube job: 0.75 in tubes on a 1 in square pitch.
void usBundle(Engine& e, float f) {
    e.run.rc(rc::UnitSystem) = f == 1.f ? 1.f : 2.f;
    e.run.rc(rc::LengthUnitsPerInch) = f;
    e.master.M(bdl::TubeOD) = 0.75f * f;
    e.master.M(bdl::TubePitch) = 1.f * f;
    e.master.M(bdl::BaffleSpacing) = 20.f * f;
    TubeLayout& b = e.tubeLayout;
    b.tubeOD = 0.75f * f;
    b.tubePitch = 1.f * f;
    b.patternIn = 3.f;
    b.shellID = 8.f * f;
    // Baffle type 5 as given; the window count has brought the layout's into 1 to 3.
    e.master.M(bdl::BaffleType) = 5.f;
    b.bafTypeNo = 1.f;
}

TEST(LayoutHandOver, PackedBuffersInMetres) {
    struct Case {
        float f;
        const char* why;
    };
    const Case cases[] = {{1.f, "US job: inches x 0.0254"}, {25.4f, "SI job: millimetres x 0.001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        std::unique_ptr<Engine> e = test::makeEngine();
        usBundle(*e, c.f);
        fillLayoutCompData(*e, ShellNozzleLists{}, 0.f);
        LayoutBuffers out;
        TLPACK(*e, e->bundle.layoutComp, e->tubeLayout, out);
        // 0.75 in = 19.05 mm = 0.01905 m; 1 in = 0.0254 m; square pattern 90 degrees.
        EXPECT_NEAR(LayoutBuffers::get(out.b6, t::b6::TubeOD), 0.01905f, 1e-7f);
        EXPECT_NEAR(LayoutBuffers::get(out.b6, t::b6::Pitch), 0.0254f, 1e-7f);
        EXPECT_EQ(LayoutBuffers::get(out.b6, t::b6::Angle), 90.f);
        EXPECT_NEAR(LayoutBuffers::get(out.b4, t::b4::ShellID), 0.2032f, 1e-6f) << "8 in";
        // Hole clearance: 2 x 20 in spacing above 36 in, tubes below 1.26 in: 1/64 in.
        EXPECT_NEAR(LayoutBuffers::get(out.b3, t::b3::HoleClearance), 0.0254f / 64.f, 1e-8f);
        EXPECT_EQ(LayoutBuffers::get(out.b1, t::b1::TubeCount), t::kNoValue)
            << "a tube count of 0 goes as no value";
        EXPECT_EQ(LayoutBuffers::get(out.b1, t::b1::Zero), t::kNoValue);
        EXPECT_EQ(LayoutBuffers::get(out.b1, t::b1::BaffleKind), 2.f) << "no tubes in the window";
        EXPECT_EQ(LayoutBuffers::get(out.b3, t::b3::BaffleType), 5.f) << "as the layout got it";
        for (long r = 1; r <= t::kNozzleRows; ++r)
            EXPECT_EQ(LayoutBuffers::get(out.b5, t::b5::at(r, t::b5::Bore)), t::kNoValue)
                << "no shell nozzles: spare rows";
        for (float v : out.b7) EXPECT_EQ(v, t::kNoValue);
        EXPECT_EQ(out.integer(t::b8::Option1170), 2) << "input 1170 not above 1";
    }
}

// Input 200 = 1 throughout but where said; the engine's tube count before the hand-over is
// cell 838, its hydraulic diameter 4.72727.
TEST(LayoutHandOver, TakeOver) {
    struct Case {
        float given;      // input 1134
        float before;     // cell 838 before the hand-over
        float useComp;    // input 200
        float element14;  // 0: the component sets nothing
        float element4;
        float count, hyd;
        bool msg954;
        const char* why;
    };
    const float hyd = 4.72727f;
    const Case cases[] = {
        {0.f, 0.f, 1.f, 40.f, 0.f, 40.f, hyd, false, "the component's count is taken"},
        {0.f, 36.f, 1.f, 0.f, 0.f, 36.f, hyd, false,
         "nothing set: the engine's count and diameter stay (c = r = 36 from input 3981)"},
        {38.f, 38.f, 1.f, 40.f, 0.f, 38.f, hyd, true, "a given count stays; 954 with 38 and 40"},
        {0.f, 38.f, 1.f, 38.f, 0.120073f, 38.f, 0.120073f * 39.37008f, false,
         "element 4 in metres: 0.120073 x 39.37008 = 4.72728"},
        {0.f, 38.f, 0.f, 40.f, 0.2f, 38.f, hyd, false, "input 200 not 1: nothing is taken"},
        {0.f, 38.f, 1.f, 39.5f, 0.f, 38.f, hyd, true, "no whole count: not taken, but checked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kHand));
        std::unique_ptr<Engine> e = test::makeEngine();
        ResultComponent comp;
        comp.fill = [&](std::span<float> b7) {
            if (c.element14 > 0.f) b7[t::b7::TubeCount - 1] = c.element14;
            if (c.element4 > 0.f) b7[t::b7::HydDiameter - 1] = c.element4;
        };
        e->platform.setTubeLayout(&comp);
        e->run.layoutInstallDir = "inst/";
        e->run.rc(rc::UnitSystem) = 1.f;
        e->input.cell(in::UseLayoutComponent) = c.useComp;
        e->input.cell(in::TubeCount) = c.given;
        e->input.cell(in::ComponentTubeCount) = 36.f;
        e->master.M(bdl::TubeCount) = c.before;
        e->master.M(bdl::ShearReferenceDiameter) = hyd;
        LayoutBuffers buffers;
        buffers.b7.fill(t::kNoValue);
        EXPECT_TRUE(handOverLayout(*e, buffers));
        checkComponentTubeCount(*e, buffers);
        EXPECT_EQ(comp.creates, 1);
        EXPECT_FLOAT_EQ(e->master.M(bdl::TubeCount), c.count);
        EXPECT_NEAR(e->master.M(bdl::ShearReferenceDiameter), c.hyd, 1e-5f * c.hyd);
        EXPECT_EQ(test::posted(*e, code::msgno::ComponentTubeCountDiffers, slot::Tubes), c.msg954);
        e->platform.setTubeLayout(nullptr);
    }
}

TEST(LayoutHandOver, StoredLayoutIsNotRecreated) {
    std::unique_ptr<Engine> e = test::makeEngine();
    ResultComponent comp;
    comp.existing = 1.f;
    e->platform.setTubeLayout(&comp);
    e->run.layoutInstallDir = "inst/";
    e->tubeLayout.useStoredLayout = 1;
    LayoutBuffers buffers;
    EXPECT_FALSE(handOverLayout(*e, buffers));
    EXPECT_EQ(comp.creates, 0);
    // Without the stored-layout switch the component is asked to create one.
    e->tubeLayout.useStoredLayout = 0;
    EXPECT_TRUE(handOverLayout(*e, buffers));
    EXPECT_EQ(comp.creates, 1);
    e->platform.setTubeLayout(nullptr);
}

}  // namespace layout_handover_test
}  // namespace
}  // namespace kalvo
