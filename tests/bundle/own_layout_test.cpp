// The engine's own tube layout component on the packed buffers of the 38-tube bundle:
// 8 in shell, outer tube limit 7.5 in, 0.75 in tubes on a 1 in square pitch, one pass,
// single segmental baffle with a 25 % horizontal cut.

#include "bundle/own_layout.h"

#include <gtest/gtest.h>

#include <memory>

#include "bundle/layout_handover.h"
#include "core/records/layoutbuffers.h"
#include "engine.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {
namespace own_layout_test {

namespace t = tlbuf;

LayoutBuffers bundle38() {
    LayoutBuffers b;
    for (auto* s : {&b.b1, &b.b7}) s->fill(t::kNoValue);
    for (auto* s : {&b.b2, &b.b3, &b.b4, &b.b6}) s->fill(t::kNoValue);
    b.b5.fill(t::kNoValue);
    LayoutBuffers::at(b.b1, t::b1::Passes) = 1.f;
    LayoutBuffers::at(b.b1, t::b1::BaffleKind) = 1.f;
    LayoutBuffers::at(b.b2, t::b2::FreeRing) = 0.5f * 0.0254f;  // 8 - 7.5 in
    LayoutBuffers::at(b.b2, t::b2::LaneWidth) = 0.5f * 0.0254f;
    LayoutBuffers::at(b.b3, t::b3::BaffleType) = 1.f;
    LayoutBuffers::at(b.b3, t::b3::Orientation) = 1.f;
    LayoutBuffers::at(b.b3, t::b3::Cut1) = 25.f;
    LayoutBuffers::at(b.b3, t::b3::Clearance) = 0.125f * 0.0254f;
    LayoutBuffers::at(b.b4, t::b4::TemaClass) = 2.f;
    LayoutBuffers::at(b.b4, t::b4::ShellType) = 1.f;
    LayoutBuffers::at(b.b4, t::b4::RearType) = 2.f;
    LayoutBuffers::at(b.b4, t::b4::ShellID) = 8.f * 0.0254f;
    LayoutBuffers::at(b.b6, t::b6::TubeOD) = 0.01905f;
    LayoutBuffers::at(b.b6, t::b6::Pitch) = 0.0254f;
    LayoutBuffers::at(b.b6, t::b6::Angle) = 90.f;
    return b;
}

TEST(OwnTubeLayout, LaysOutTheBundleOfTheBuffers) {
    auto run = std::make_unique<Engine>();
    OwnTubeLayout component(run->tubeLayout);
    LayoutBuffers b = bundle38();
    EXPECT_EQ(component.createTubeLayout(0, b.views()), 0);
    // 38 tubes (rows y = 0, +-1, +-2 of six, +-3 of four, x offset 0.5); hydraulic
    // diameter 4 x 26 / 22 = 4.72727 in = 0.120073 m; area 26 in2 = 0.016774 m2; perimeter
    // 22 in = 0.5588 m.
    EXPECT_EQ(LayoutBuffers::get(b.b7, t::b7::TubeCount), 38.f);
    EXPECT_NEAR(LayoutBuffers::get(b.b7, t::b7::HydDiameter), 0.120073f, 1e-6f);
    EXPECT_NEAR(LayoutBuffers::get(b.b7, t::b7::BundleArea), 0.0167742f, 1e-7f);
    EXPECT_NEAR(LayoutBuffers::get(b.b7, t::b7::BundlePerimeter), 0.5588f, 1e-5f);
    EXPECT_EQ(LayoutBuffers::get(b.b7, 1), t::kNoValue) << "other elements keep the mark";
    EXPECT_EQ(run->tubeLayout.tubeCount, 0.f) << "the run's layout is not touched";
    EXPECT_EQ(run->tubeLayout.rowNum, 0);
}

TEST(OwnTubeLayout, AnEmptyLayoutGivesNoCount) {
    auto run = std::make_unique<Engine>();
    OwnTubeLayout component(run->tubeLayout);
    LayoutBuffers b = bundle38();
    LayoutBuffers::at(b.b6, t::b6::TubeOD) = t::kNoValue;  // no tubes
    EXPECT_EQ(component.createTubeLayout(0, b.views()), 0);
    EXPECT_EQ(LayoutBuffers::get(b.b7, t::b7::TubeCount), t::kNoValue);
}

TEST(OwnTubeLayout, ExistingLayoutOnlyWithStoredRows) {
    auto run = std::make_unique<Engine>();
    OwnTubeLayout component(run->tubeLayout);
    std::array<float, 1> w{};
    run->tubeLayout.useStoredLayout = 1;
    EXPECT_EQ(component.getExistingTubeLayout(0, w), 0) << "switch set, every row blank";
    run->tubeLayout.tubeMap(3) = FixedText<400>("  11 11");
    EXPECT_EQ(component.getExistingTubeLayout(0, w), 1);
    EXPECT_EQ(w[0], 1.f);
    run->tubeLayout.useStoredLayout = 0;
    EXPECT_EQ(component.getExistingTubeLayout(0, w), 0) << "rows, but the switch is off";
    EXPECT_EQ(w[0], 0.f);
}

}  // namespace own_layout_test
}  // namespace
}  // namespace kalvo
