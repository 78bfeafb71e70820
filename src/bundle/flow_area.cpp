// The cross-over flow area inside a floating-head cover: the tube-side fluid turns from one
// pass to the next in the dished part and the straight flange of the cover.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "bundle/baffle_holes.h"
#include "core/cells/cover.h"
#include "core/cells/side.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/records/flowarea.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/trace.h"
#include "engine.h"
#include "run/console.h"
#include "run/hostcalls.h"
#include "run/messages.h"

namespace kalvo {

namespace {

namespace cov = cells::cover;
namespace fa = flowarea;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kClassRFactor = 1.3f;
constexpr float kPi = 3.1416f;
constexpr float kType2RadiusShare = 0.9f;  // dish radius of a type-2 cover: 0.9 Di
constexpr long kCoverType2 = 2, kCoverType3 = 3, kCoverType5 = 5;

// snprintf writes at most 63 characters and a terminator, so a longer label is cut rather than
// overrunning the buffer.
void trace(Engine& e, const char* label, float v) {
    char line[64];
    std::snprintf(line, sizeof line, "%s%14.6g", label, static_cast<double>(v));
    consoleLine(e, line);
}

}  // namespace

// Derives the depth and radius of the dish by cover type, turns them into a cross-over area and
// compares that with the flow area of one tube pass. dishRadius works both ways: type 5 reads the
// caller's value, while types 2 and 3 overwrite it, even when the geometry is then rejected.
void V_FLAREA(Engine& e, float tubeOd, float tubeWall, float tubeCount, float coverThickness,
              float coverOd, float& dishRadius) {
    MasterArray& m = e.master;
    const long cover = slot::RearCover;
    const float k =
        code::is(m.M(cells::general::TshMethodSel), code::TemaClass::R) ? kClassRFactor : 1.f;
    const long type = toInt(m.M(col::TypeCode, cover));
    const float np = m.M(cells::side::TubeSidePasses);
    const float tc = m.M(col::Thickness, cover);
    const float straight = m.M(cov::StraightFlange, cover);
    float di = 0.f, h = 0.f, w = 0.f;
    float& r = dishRadius;
    // Without a positive pass count the segment could not be shared out by the division further
    // down.
    bool defined = np > 0.f;
    if (type == kCoverType2 || type == kCoverType3) {
        h = m.M(cov::Depth, cover) - straight - tc;
        di = coverOd - 2.f * tc;
        r = type == kCoverType2 ? kType2RadiusShare * di : m.M(cov::FloatCoverCrown);
        w = straight;
        if (type == kCoverType3 && r == 0.f) defined = false;
    } else if (type == kCoverType5) {
        di = coverOd;
        // Depth of a spherical cap from its radius and chord: with r = 5 and di = 8 the root term
        // is 100 - 64 = 36, so h = 5 - 3 = 2. A diameter above 2 r has no such cap; the negated
        // test also rejects NaN.
        const float root = 4.f * r * r - di * di;
        if (!(root >= 0.f) || !(r > 0.f)) {
            defined = false;
        } else {
            h = r - 0.5f * std::sqrt(root);
        }
        w = m.M(cov::FloatCoverStraight);
    }
    // Any other cover type ends here, since its h is still 0. A radius of 0 or less fails too, so
    // the division by r below is reached only with r above 0.
    if (!(h > 0.f) || h > 2.f * r) defined = false;
    float segment = 0.f, flange = 0.f, dish = 0.f, onePass = 0.f;
    const float turad = 0.5f * (tubeOd - 2.f * tubeWall);
    // Worked out even for a rejected cover, because the pass area is stored either way.
    if (np > 0.f) onePass = tubeCount / np * kPi * turad * turad;
    if (defined) {
        // Rounding could push the ratio just outside the domain of acos.
        const float c = std::clamp((r - h) / r, -1.f, 1.f);
        // Circular segment of height h: r = 5 and h = 2 give 25 acos(0.6) - 3 * 4, about 11.2.
        segment = r * r * std::acos(c) - (r - h) * std::sqrt(std::max(0.f, 2.f * r * h - h * h));
        flange = w * di;
        // The flange area counts in full, the segment by 2 / np: whole for two passes, half for
        // four.
        dish = flange + 2.f * segment / np;
        const float required = k * onePass;
        if (dish < required) {
            // This run word is shared, so it holds the rear cover only while the messages go out
            // and is then put back.
            float& current = e.run.rc(rc::CurrentComponent);
            const float saved = current;
            current = static_cast<float>(cover);
            PUTMSG(e, code::msgno::CoverTooShallow, msg::Warning, 0, 0, 0, dish, required);
            if (type == kCoverType3 || type == kCoverType5)
                PUTMSG(e, code::msgno::ShallowCoverNote, msg::Note);
            current = saved;
        }
    } else {
        hostStatusLine(e, kStatusLevel,
                       " V_FLAREA - the cover geometry gives no cross-over area");
    }
    m.M(cov::PassFlowArea) = onePass;
    m.M(cov::CrossOverArea) = dish;
    // The block of the report: every quantity of this check, or zeros where the cover
    // geometry gives no area.
    FlowAreaBlock& b = e.bundle.flowArea;
    // Cleared first, so a rejected cover leaves no values of an earlier call.
    b.fill(0.f);
    if (defined) {
        b(fa::Di) = di;
        b(fa::Radius) = r;
        b(fa::Depth) = h;
        b(fa::Segment) = segment;
        b(fa::Passes) = np;
        b(fa::FlangeArea) = flange;
        b(fa::Turnaround) = dish;
        b(fa::TubeOd) = tubeOd;
        b(fa::TubeWall) = tubeWall;
        b(fa::Tubes) = tubeCount;
        b(fa::TubeRadius) = turad;
        b(fa::PassArea) = onePass;
        b(fa::DishShare) = 2.f * segment / np;
        b(fa::Required) = k * onePass;
        b(fa::TubeArea) = kPi * turad * turad;
        b(fa::Straight) = w;
    }
    if (e.run.trace.traced("FLAR")) {
        consoleLine(e, " --- Exit V_FLAREA ---");
        const struct {
            const char* label;
            float value;
        } lines[] = {{" COVOD = ", coverOd}, {"COVTHK= ", coverThickness}, {" DISHRD= ", r},
                     {"XIDNEW= ", di},       {"H     = ", h},              {" ASEGMT= ", segment},
                     {"AFLNG = ", flange},   {"ADISH = ", dish},           {" TUBEOD= ", tubeOd},
                     {"TUBETK= ", tubeWall}, {"TUBENO= ", tubeCount},      {" ATURAD= ", turad},
                     {"AONEPA= ", onePass}};
        // These are the local values, so a rejected cover still shows its diameter and depth here
        // although its block is zero.
        for (const auto& l : lines) trace(e, l.label, l.value);
    }
}

}  // namespace kalvo
