// The engine's own tube layout component.

#include "bundle/own_layout.h"

#include <algorithm>
#include <memory>

#include "bundle/layout_choice.h"
#include "bundle/tublay.h"
#include "core/input_ids.h"
#include "core/records/layoutbuffers.h"
#include "core/records/tubelayout.h"
#include "engine.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

namespace t = tlbuf;

constexpr float kMetresPerInch = 0.0254f;
constexpr float kPercent = 100.f;
constexpr float kInlet = 1.f;
constexpr float kUTube = 1.f;

// Element n (from 1) of buffer k (from 1), 0 for the no-value mark or an element beyond it.
float word(const TubeLayoutBuffers& b, std::size_t k, long n) {
    // Buffer and element numbers count from 1 here while the spans count from 0, hence the shift
    // on both. Buffer 6 is b[5].
    const std::span<float> s = b[k - 1];
    // An n of 0 or less turns into a huge unsigned index, so the size check below also covers it
    // and the result is 0.
    const auto i = static_cast<std::size_t>(n - 1);
    if (i >= s.size()) return 0.f;
    const float v = s[i];
    return v == t::kNoValue ? 0.f : v;
}

// A length element in inches.
float inches(const TubeLayoutBuffers& b, std::size_t k, long n) {
    // Lengths arrive in metres: 0.01905 becomes 0.75 in. A missing length stays 0.
    return word(b, k, n) / kMetresPerInch;
}

// The pattern code of a layout angle: 30, 60, 90, 45 degrees give 1, 2, 3, 4.
float patternOf(float angle) {
    // The angles are compared exactly, so anything other than 60, 90 or 45, including a missing
    // angle read as 0, falls to code 1.
    if (angle == 60.f) return 2.f;
    if (angle == 90.f) return 3.f;
    if (angle == 45.f) return 4.f;
    return 1.f;
}

}  // namespace

TubLayArgs layoutArgsFromBuffers(const TubeLayoutBuffers& b) {
    TubLayArgs a;
    a.mode = 3;
    a.unitSystem = 1.f;
    a.shellTypeNo = word(b, 4, t::b4::ShellType);
    a.rearHeadNo = word(b, 4, t::b4::RearType);
    a.temaClass = word(b, 4, t::b4::TemaClass);
    a.shellID = inches(b, 4, t::b4::ShellID);
    // The free ring is taken off once, so it counts as a difference of diameters. Without a value
    // the tube limit equals the shell diameter.
    a.otlDiam = a.shellID - inches(b, 2, t::b2::FreeRing);
    a.tubeOD = inches(b, 6, t::b6::TubeOD);
    a.tubePitch = inches(b, 6, t::b6::Pitch);
    a.pattern = patternOf(word(b, 6, t::b6::Angle));
    a.passes = word(b, 1, t::b1::Passes);
    a.passArrangement = word(b, 1, t::b1::PassLayout);
    a.bafType = word(b, 3, t::b3::BaffleType);
    a.bafOrient = word(b, 3, t::b3::Orientation);
    // Cuts come in percent and are passed on as fractions: 25 becomes 0.25.
    a.bafCut = word(b, 3, t::b3::Cut1) / kPercent;
    a.bafCut2 = word(b, 3, t::b3::Cut2) / kPercent;
    a.baffleClearance = inches(b, 3, t::b3::Clearance);
    a.baffleOD = a.shellID - a.baffleClearance;
    a.sideGap = inches(b, 2, t::b2::SideFree);
    a.topGap = inches(b, 2, t::b2::TopFree);
    a.bottomGap = inches(b, 2, t::b2::BottomFree);
    a.minUBendDiam = word(b, 1, t::b1::UTube) == kUTube ? inches(b, 2, t::b2::UBendDiameter) : 0.f;
    a.laneWidth = inches(b, 2, t::b2::LaneWidth);
    a.tieRodDiam = inches(b, 1, t::b1::TieRodDiameter);
    a.spacerDiam = inches(b, 1, t::b1::SpacerDiameter);
    a.tieRodCount = word(b, 1, t::b1::TieRodCount);
    a.requiredTubes = word(b, 1, t::b1::TubeCount);
    a.rowOption = word(b, 1, t::b1::RowOption);
    a.sealStrips = word(b, 1, t::b1::SealStrips);
    // Impingement: the inlet nozzles' outside diameters (bore + 2 x wall) and the plate.
    float inlet = 0.f, second = 0.f, type = 0.f;
    // The first inlet row with a nonzero outside diameter fills `inlet` and later ones go to
    // `second`, so a third inlet replaces the second. An inlet row without bore and wall gives 0
    // and leaves `inlet` free for the next one.
    for (long r = 1; r <= t::kNozzleRows; ++r) {
        // The type is the largest over all nozzle rows; it is read before the inlet filter, so a
        // row of another function counts too.
        type = std::max(type, word(b, 5, t::b5::at(r, t::b5::Impingement)));
        if (word(b, 5, t::b5::at(r, t::b5::Function)) != kInlet) continue;
        const float od =
            inches(b, 5, t::b5::at(r, t::b5::Bore)) + 2.f * inches(b, 5, t::b5::at(r, t::b5::Wall));
        (inlet == 0.f ? inlet : second) = od;
    }
    a.impingement = {inlet,
                     0.f,
                     second,
                     type,
                     inches(b, 1, t::b1::ImpGap),
                     0.f,
                     0.f,
                     inches(b, 1, t::b1::ImpWidth),
                     inches(b, 1, t::b1::ImpThickness),
                     0.f};
    a.alloyLaneDeduction = 0.f;  // the lane width comes net
    return a;
}

std::int32_t OwnTubeLayout::createTubeLayout(std::int64_t, const TubeLayoutBuffers& b) {
    // A fresh engine of its own for every layout: nothing of the run is read or written.
    auto own = std::make_unique<Engine>();
    Engine& e = *own;
    TubLayArgs a = layoutArgsFromBuffers(b);
    // The new engine starts without the job's input, so these two values are put into its cells as
    // well as into the arguments, before the layout runs.
    e.input.cell(in::RearHeadType) = a.rearHeadNo;
    e.input.cell(in::PassLaneWidth) = a.laneWidth;
    V_TUBLAY(e, a);

    // This is buffer 7. The span writes straight into the caller's storage although the set of
    // buffers is const.
    std::span<float> out = b[6];
    auto set = [&](long n, float v) {
        const auto i = static_cast<std::size_t>(n - 1);
        // Only positive results are written. A zero count or measure leaves the element as the
        // caller supplied it, and a buffer that is too short is not overrun.
        if (i < out.size() && v > 0.f) out[i] = v;
    };
    set(t::b7::TubeCount, layoutTubeCount(e.tubeLayout, e.bundle.tubeGrid));
    set(t::b7::HydDiameter, e.tubeLayout.bundleHydDiam * kMetresPerInch);
    set(t::b7::BundleArea, e.store.out(rec39::BundleArea2) * kMetresPerInch * kMetresPerInch);
    set(t::b7::BundlePerimeter, e.store.out(rec39::BundlePerimeter2) * kMetresPerInch);
    return 0;
}

std::int32_t OwnTubeLayout::getExistingTubeLayout(std::int64_t, std::span<float> buffer) {
    bool rows = false;
    // The scan stops at the first row whose map is not blank; one such row is enough.
    for (long r = 1; r <= TubeLayout::kRows && !rows; ++r)
        rows = !stored_.tubeMap(r).trimmed().empty();
    // Both conditions are needed: the flag without any mapped row, or rows without the flag,
    // answer 0.
    const std::int32_t existing = stored_.useStoredLayout == 1 && rows ? 1 : 0;
    // The answer is also the return value, so an empty buffer loses nothing.
    if (!buffer.empty()) buffer[0] = static_cast<float>(existing);
    return existing;
}

}  // namespace kalvo
