// The internal tube layout: entry and set-up. Lengths in the calculation's length unit
// (inches, or millimetres with the unit factor 25.4); every inch default is scaled by it.

#include "bundle/tublay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "bundle/layout_choice.h"
#include "bundle/layout_trials.h"
#include "core/cells/bundle.h"
#include "core/input_ids.h"
#include "core/records/tubelayout.h"
#include "core/words.h"
#include "engine.h"
#include "run/hostcalls.h"

namespace kalvo {
namespace {

constexpr std::int64_t kStatusLevel = 1;
// Rear-head number whose layouts must respect a minimum U-bend diameter. For other heads uBendDiam
// is 0, which switches the U-bend lane rules off.
constexpr std::int64_t kUTubeHead = 7;
// Upper limit on tube passes. Arrangement 3 gives each pass its own band, so a larger count would
// run past the per-band storage.
constexpr long kMaxBands = TubeLayout::kBands;
// The smallest-multiple searches of the 45-degree lane rule stop here.
constexpr long kMaxGridSteps = 1000;

// Inner cut fraction of double segmental baffles by (100 x cut - 18.5), and the two inner
// cuts of triple segmental baffles by (100 x cut - 8.5).
constexpr std::array<float, 22> kD2 = {0.18f, 0.19f, 0.20f, 0.20f, 0.21f, 0.21f, 0.22f, 0.23f,
                                       0.23f, 0.24f, 0.24f, 0.25f, 0.25f, 0.26f, 0.26f, 0.27f,
                                       0.28f, 0.28f, 0.29f, 0.29f, 0.30f, 0.30f};
// kD3a and kD3b share one index. A cut of 0.15 gives 15 - 8.5 = 6.5, truncated to 6, so the sixth
// entries 0.17 and 0.15 are taken.
constexpr std::array<float, 12> kD3a = {0.11f, 0.12f, 0.13f, 0.14f, 0.15f, 0.17f,
                                        0.18f, 0.19f, 0.20f, 0.21f, 0.21f, 0.22f};
constexpr std::array<float, 12> kD3b = {0.11f, 0.12f, 0.13f, 0.14f, 0.14f, 0.15f,
                                        0.16f, 0.17f, 0.17f, 0.18f, 0.18f, 0.19f};
// Cut lines of baffle types 1 to 5.
constexpr std::array<std::int64_t, 5> kCutLines = {1, 2, 4, 0, 1};

// A value from input as a count or code: truncated, `outside` for a real no integer holds.
std::int64_t whole(float v, std::int64_t outside) {
    return toInt64(v, outside);
}

// Empties the layout, reports the reason on the host status line and returns false, so that set-up
// can refuse with a single return statement.
bool refuse(Engine& e, LayoutData& d, std::string_view why) {
    emptyTubeLayout(d);
    hostStatusLine(e, kStatusLevel, why);
    return false;
}

// Tie rods, spacers and the shell-to-baffle clearance by shell size N (inches).
void tieRodsAndClearance(LayoutData& d, const TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    const std::int64_t n = w.shellInches;
    const float u = w.unit;
    // A negative switch leaves the tie rod count, rod diameter and spacer diameter in the block as
    // they were. The clearance further down is still set.
    if (a.tieRodSwitch >= 0.f) {
        // The size steps rise, so the last one that matches wins. The defaults are in inches and
        // are scaled once; a given diameter replaces the result unscaled, being already in the
        // calculation's unit.
        float dia = a.temaClass == 3.f ? 0.375f : 0.25f;
        if (n > 15) dia = 0.375f;
        if (n > 27) dia = 0.5f;
        if (n > 60) dia = 0.625f;
        dia *= u;
        if (a.tieRodDiam > 0.f) dia = a.tieRodDiam;

        // Reads the raw input type because w.bafType is not set until later in the set-up. The
        // order of the tests matters: type 2 raises small shells to 6 rods but still gets 8 above
        // 33 inches, and type 3 gets 10 until the 60 inch step makes it 12.
        const std::int64_t type = whole(a.bafType, 0);
        float count = 4.f;
        if (n > 15) count = 6.f;
        if (type == 2) count = 6.f;
        if (n > 33) count = 8.f;
        if (n > 48) count = 10.f;
        if (type == 3) count = 10.f;
        if (n > 60) count = 12.f;
        if (a.tieRodCount > 0.f) count = a.tieRodCount;
        b.tieRodNum = count;

        // The spacer follows the final rod diameter, a given one included. The thresholds sit just
        // above the standard sizes so that rounding in the division cannot move a rod up a step:
        // 0.375 gives a 0.625 spacer, 0.5 gives 0.75.
        const float inches = dia / u;
        float spacer = 0.5f;
        if (inches > 0.26f) spacer = 0.625f;
        if (inches > 0.38f) spacer = 0.75f;
        if (inches > 0.51f) spacer = 1.0f;
        spacer *= u;
        if (a.spacerDiam > 0.f) spacer = a.spacerDiam;
        b.tieRodDiam = dia;
        b.spacerDiam = spacer;
    }

    float c = a.baffleClearance;
    // Written as a negated comparison so that a NaN takes the default as well as zero or a
    // negative value.
    if (!(c > 0.f)) {
        c = 0.125f;
        if (n > 17) c = 0.1875f;
        if (n > 39) c = 0.25f;
        if (n > 54) c = 0.3125f;
        if (n > 69) c = 0.375f;
        if (n > 84) c = 0.4375f;
        c *= u;
    }
    w.clearance = c;
}

// Pass lane width: the input, or by shell size and TEMA class less the alloy-plate
// deduction, at least the longitudinal baffle and its allowance and at least the partition
// plate with its clearance once the plate is designed.
void laneWidth(Engine& e, LayoutData& d, const TubLayArgs& a) {
    LayoutWork& w = d.work;
    float lane = a.laneWidth;
    // A given lane width is used as it stands. The alloy deduction, the longitudinal baffle and
    // the partition plate act on the default only.
    if (!(lane > 0.f)) {
        const std::int64_t n = w.shellInches;
        const bool classR = a.temaClass == 3.f;
        float inches = classR ? 0.625f : 0.5f;
        if (n > 23) inches = classR ? 0.75f : 0.625f;
        if (n > 60) inches = classR ? 0.875f : 0.75f;
        lane = (inches - a.alloyLaneDeduction) * w.unit;
        const float baffle = e.master.M(cells::bundle::LongBaffleThickness);
        if (baffle > 0.f) lane = std::max(lane, baffle + (classR ? 0.25f : 0.125f) * w.unit);
        // The partition plate the run designed sits in the lane with its groove clearance.
        lane = std::max(lane, a.plateLane);
    }
    w.laneWidth = lane;
}

// Baffle cut positions c1..c4, distances from the shell centre.
void cutPositions(LayoutData& d, const TubLayArgs& a) {
    LayoutWork& w = d.work;
    const float dia = a.shellID, r = w.shellRadius, f = a.bafCut;
    switch (w.bafType) {
        case 1:
        case 5:
            // With a diameter of 40 and a cut of 0.25 the line lies at 20 - 10 = 10 from the
            // centre.
            w.cut(1) = r - dia * f;
            break;
        case 2: {
            // The clamp keeps cuts outside the table on its first or last entry. A cut of 0.25
            // gives 6.5, truncated to 6, hence kD2[5] = 0.21; for diameter 40 the cuts are then 5
            // and 20 - 8.4 = 11.6.
            const long i = static_cast<long>(std::clamp<std::int64_t>(
                toInt64(100.f * f - 18.5f, 1), 1, static_cast<std::int64_t>(kD2.size())));
            const float f2 = a.bafCut2 > 0.f ? a.bafCut2 : kD2[static_cast<std::size_t>(i - 1)];
            w.cut(1) = dia * f / 2.f;
            w.cut(2) = r - dia * f2;
            break;
        }
        case 3: {
            const auto i = static_cast<std::size_t>(std::clamp<std::int64_t>(
                toInt64(100.f * f - 8.5f, 1), 1, static_cast<std::int64_t>(kD3a.size())));
            const float f2 = a.bafCut2 > 0.f ? a.bafCut2 : kD3a[i - 1];
            const float f3 = a.bafCut3 > 0.f ? a.bafCut3 : kD3b[i - 1];
            w.cut(1) = dia * f / 2.f;
            w.cut(4) = r - dia * f3;
            // The middle strip is centred between the inner and outer cuts, so cut 4 must be known
            // first. Diameter 40 and cut 0.15 give c1 = 3 and c4 = 14, the midpoint 8.5, and with
            // 0.17 the strip from 5.1 to 11.9.
            const float m = (w.cut(4) + w.cut(1)) / 2.f;
            w.cut(2) = m - dia * f2 / 2.f;
            w.cut(3) = m + dia * f2 / 2.f;
            break;
        }
        default:
            break;
    }
}

// The pattern code rotated by the baffle orientation and the channel nozzles.
float rotatedPattern(float pattern, std::int64_t orient, std::int64_t channel,
                     std::int64_t arrangement) {
    const auto swapped = [](float p, float one, float two) {
        return p == one ? two : p == two ? one : p;
    };
    float code = pattern;
    // Channel value 2 together with arrangement 3 reverses the rule for codes 1 and 2: orientation
    // 1 then swaps them, and orientation 2, which otherwise swaps them, keeps the input.
    // Orientation 3 swaps 3 and 4, so an input of 3 ends up under the 45-degree lane rule.
    if (orient == 1 && channel == 2 && arrangement == 3) code = swapped(pattern, 1.f, 2.f);
    if (orient == 2) code = swapped(pattern, 1.f, 2.f);
    if (orient == 3) code = swapped(pattern, 3.f, 4.f);
    if (orient == 2 && channel == 2 && arrangement == 3 && (pattern == 1.f || pattern == 2.f))
        code = pattern;
    return code;
}

// The 45-degree lane rule: lanes spaced by whole grid steps. False when no multiple within
// the cap reaches the lane pitch.
bool lanes45(Engine& e, LayoutData& d, TubLayArgs& a, std::int64_t orient,
             std::int64_t arrangement) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    const bool rule381 = e.input.cell(in::LayoutLaneRule45) == 2.f;
    const std::int64_t rear = w.rearHead;
    const bool sideHead = !(rear == 4 || rear == 5 || rear == 6 || rear == 8);
    // The rule applies for orientation 3, whenever rule381 is set, or for a side head with
    // orientation 2 and an arrangement other than 1. Otherwise true is returned with the lane
    // values of the set-up unchanged, since having nothing to do is not a failure.
    if (!(orient == 3 || ((sideHead || rule381) && ((arrangement != 1 && orient == 2) || rule381))))
        return true;
    const float x = b.rowPitchX, y = b.rowPitchY;
    float lanePitch = b.lanePitch;

    float span = w.uBendLaneMulti;
    if (rule381) {
        // Finds the smallest multiple of the x pitch that covers both the U-bend lane and the lane
        // pitch. With x = 1.414, no U-bend lane and a lane pitch of 1.625, k = 2 gives a span of
        // 2.828. A NaN never satisfies the test, so the cap also ends that search.
        long k = 1;
        while (k <= kMaxGridSteps && !(static_cast<float>(k) * x >= w.uBendLaneMulti &&
                                       static_cast<float>(k) * x >= lanePitch))
            ++k;
        if (k > kMaxGridSteps) return false;
        span = static_cast<float>(k) * x;
    }
    // A zero span means no U-bend lane and no rule381; the half lane chosen by the set-up then
    // stays.
    if (span > 0.f) w.halfVerticalLane = span / 2.f;

    if (orient == 3 || (rear > 3 && a.temaClass != 4.f)) {
        float q = y;
        // Here the lane starts from two row pitches instead of one, and the minimum U-bend
        // diameter is raised to four row pitches in the caller's arguments.
        if (rear == kUTubeHead && rule381) {
            q = 2.f * y;
            a.minUBendDiam = std::max(a.minUBendDiam, 4.f * y);
        }
        // Adds whole row pitches until the lane pitch is reached. With y = 0.707 and a lane pitch
        // of 1.625, k = 2 gives 2.121, so the half pitch becomes 1.061.
        long k = 0;
        while (k <= kMaxGridSteps && !(q + static_cast<float>(k) * y >= lanePitch)) ++k;
        if (k > kMaxGridSteps) return false;
        float g = q + static_cast<float>(k) * y;
        if (w.uBendLane2 > 0.f) g = std::max(g, w.uBendLane2);
        w.halfLanePitch = g / 2.f;
        // A lane width given as input keeps its own lane pitch unless rule381 is set; the half
        // pitch above takes the grid value either way.
        if (!(e.input.cell(in::PassLaneWidth) > 0.f) || rule381) b.lanePitch = g;
        w.verticalLaneSign = -1.f;
    }
    return true;
}

// The circle segment of radius ro beyond the line at distance c from the centre.
float segment(float ro, float c) {
    // The clamp keeps acos in its domain: a line at or beyond the circle gives area 0, one through
    // the centre gives half the circle. For ro = 10 and c = 5 the result is 104.72 - 43.30 =
    // 61.42.
    const float ratio = std::clamp(c / ro, -1.f, 1.f);
    const float cc = ratio * ro;
    return ro * ro / 2.f * 2.f * std::acos(ratio) -
           cc * std::sqrt(std::max(0.f, ro * ro - cc * cc));
}

}  // namespace

// Clears the row, band, lane and tie rod position tables only. Pass data, tube counts and the
// geometry words stay, so a caller that needs an empty layout uses emptyTubeLayout.
void clearLayoutRows(TubeLayout& b) {
    b.rowHalfNum = {};
    b.rowTubeNum = {};
    b.rowStartX = {};
    b.rowCentreY = {};
    b.bandFirstRow = {};
    b.bandRowNum = {};
    b.bandTubeNum = {};
    b.laneY = {};
    b.tieRodX = {};
    b.tieRodY = {};
    b.rowNum = 0;
}

// Resets the results in both the block and the work area but keeps the geometry, so a refused
// layout still carries its pitches, radii and limits as far as they were set.
void emptyTubeLayout(LayoutData& d) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    clearLayoutRows(b);
    b.passBandNum = 0;
    b.oddBandFlag = 0;
    b.tubeNumBest = 0;
    b.tubeCount = 0.f;
    w.rowHalf = {};
    w.rowStart = {};
    w.rowY = {};
    w.rowWhole = {};
    w.bandRows = {};
    w.laneY = {};
    w.bandFirstRow = {};
    // Rows and bands count from 1, so the first band starts at row 1 even when no row exists.
    w.bandFirstRow(1) = 1;
    w.bandTubes = {};
    w.bandWeight = {};
    w.tieRodCandX = {};
    w.tieRodCandY = {};
    w.bands = 0;
}

// Derives the geometry, then checks it; false means the layout has been emptied and the trials
// must not run. The order is binding: the unit and shell size feed the tie rods and lane width,
// the baffle type feeds the cuts, and the row pitches feed the 45-degree rule. The arguments can
// be changed, as that rule may raise minUBendDiam.
bool tubeLayoutSetup(Engine& e, LayoutData& d, TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;

    b.uBendRadiusMax = 0.f;
    // cutPositions writes only the positions its baffle type has, so values from an earlier layout
    // must be cleared first.
    w.cutLine = {};
    w.cut = {};

    w.unit = a.unitSystem >= 2.f ? 25.4f : 1.f;
    // A shell diameter no integer holds gives -1, which refuses the layout below.
    w.shellInches = whole(a.shellID / w.unit + 0.5f, -1);
    // The input is a percentage; the added 0.001 is a margin on the fraction. An input of 5 gives
    // 0.051, the same as the default.
    w.devMax = a.passDeviation > 0.f ? a.passDeviation / 100.f + 0.001f : 0.051f;
    w.rearHead = whole(a.rearHeadNo, 0);
    w.uBendDiam = w.rearHead == kUTubeHead ? a.minUBendDiam : 0.f;
    b.bafCutFrac1 = b.bafCutFrac2 = b.bafCutFrac3 = 0.f;
    b.bafOrient = a.bafOrient;
    b.passNumIn = a.passes;

    tieRodsAndClearance(d, a);
    laneWidth(e, d, a);
    w.eps = 0.001f * w.unit;

    // F, G and H shells have a longitudinal baffle: one tube pass is laid out as two.
    w.longBaffleShell = a.shellTypeNo >= 2.f && a.shellTypeNo <= 4.f;
    // Passes no integer holds count as too many.
    w.passes = std::max<std::int64_t>(whole(a.passes, kMaxBands + 1), 1);
    if (w.longBaffleShell && w.passes == 1) w.passes = 2;

    const std::int64_t orient = whole(a.bafOrient, 0);
    const std::int64_t arrangementIn = whole(a.passArrangement, 0);
    b.patternCode = rotatedPattern(a.pattern, orient, w.channelNozzles, arrangementIn);
    b.patternIn = a.pattern;

    w.shellRadius = a.shellID / 2.f;
    b.otlRadius = a.otlDiam / 2.f;
    b.tubeRadius = a.tubeOD / 2.f;
    b.otlDiam = a.otlDiam;
    w.centreLimit = b.otlRadius - b.tubeRadius;
    b.tubeNumBest = 0;
    b.tubeCount = 0.f;
    w.bestDeviation = 0.f;

    // Types below 1 become 1; types above 5, or not representable, become 4, which has no cut
    // lines. This also keeps the index into kCutLines in range.
    std::int64_t type = whole(a.bafType, 4);
    if (type < 1) type = 1;
    if (type > 5) type = 4;
    w.bafType = type;
    w.cutLines = kCutLines[static_cast<std::size_t>(type - 1)];
    cutPositions(d, a);

    w.uBendLane2 = w.uBendLaneMulti = 0.f;
    // Must come before the lane pitch is formed. With two passes the tube diameter is taken off
    // because the pitch adds it back: a bend of 3 and a tube of 1 need a lane of at least 2,
    // giving a pitch of at least 3.
    if (w.uBendDiam != 0.f) {
        if (w.passes == 2) {
            w.uBendLane2 = w.uBendDiam;
            w.laneWidth = std::max(w.laneWidth, w.uBendDiam - a.tubeOD);
        } else if (w.passes > 2) {
            w.uBendLaneMulti = w.uBendDiam;
        }
    }

    b.passLaneWidth = w.laneWidth;
    b.lanePitch = w.laneWidth + a.tubeOD;
    w.halfLanePitch = b.lanePitch / 2.f;
    w.halfVerticalLane = arrangementIn == 3 ? 0.f : w.halfLanePitch;
    w.verticalLaneSign = 1.f;
    b.baffleDiam = a.baffleOD > 0.f ? a.baffleOD : a.shellID - w.clearance;
    b.tubeFieldArea = 3.141593f * b.otlRadius * b.otlRadius;

    if (w.passes > kMaxBands)
        return refuse(e, d, " V_TUBLAY - more than 16 tube passes: no layout");
    const bool finite = std::isfinite(a.shellID) && std::isfinite(a.otlDiam) &&
                        std::isfinite(a.tubeOD) && std::isfinite(a.tubePitch);
    // The negated comparisons refuse NaN too. A positive centreLimit means the outer tube limit is
    // wider than one tube.
    if (!finite || w.shellInches < 0 || !(a.tubePitch > 0.f) || !(a.tubeOD > 0.f) ||
        !(a.shellID > 0.f) || !(a.otlDiam > 0.f) || !(w.centreLimit > 0.f))
        return refuse(e, d, " V_TUBLAY - the tube geometry holds no layout");

    const float p = a.tubePitch;
    // In the staggered patterns 1, 2 and 4 the shift and row pitch are chosen so that the nearest
    // tubes in adjoining rows lie one tube pitch apart. For a pitch of 1.25, code 1 gives rows
    // 1.0825 apart shifted by 0.625.
    if (b.patternCode == 1.f) {
        b.rowPitchX = p;
        b.rowPitchY = 0.8660254f * p;
        w.rowShift = p / 2.f;
    } else if (b.patternCode == 2.f) {
        b.rowPitchX = 2.f * 0.8660254f * p;
        b.rowPitchY = p / 2.f;
        w.rowShift = b.rowPitchX / 2.f;
    } else if (b.patternCode == 3.f) {
        b.rowPitchX = p;
        b.rowPitchY = p;
        w.rowShift = 0.f;
    } else if (b.patternCode == 4.f) {
        b.rowPitchY = 0.7071068f * p;
        b.rowPitchX = 2.f * b.rowPitchY;
        w.rowShift = b.rowPitchX / 2.f;
    } else {
        return refuse(e, d, " V_TUBLAY - layout pattern code not 1 to 4: no layout");
    }

    if (b.patternCode == 4.f && !lanes45(e, d, a, orient, arrangementIn))
        return refuse(e, d, " V_TUBLAY - pass lane beyond 1000 grid steps: no layout");

    // Tube-free limits of the tube centres.
    const float r = w.shellRadius, rt = b.tubeRadius, yc = w.centreLimit;
    // A tube-free distance counts only where it exceeds the gap the outer tube limit already
    // leaves. With shell radius 20, limit radius 19.5, tube radius 0.5 and a top gap of 3, the top
    // limit is 16.5 instead of 19.
    const float gap = r - b.otlRadius;
    w.sideLimit = gap < a.sideGap ? r - a.sideGap - rt : yc;
    w.topLimit = gap < a.topGap ? r - a.topGap - rt : yc;
    w.bottomLimit = gap < a.bottomGap ? -r + a.bottomGap + rt : -yc;
    // With one or two passes the field is made symmetric about the centre at the tighter limit:
    // 16.5 above and -19 below become 16.5 and -16.5.
    if (w.rearHead == kUTubeHead && w.passes < 3) {
        w.topLimit = std::min(w.topLimit, -w.bottomLimit);
        w.bottomLimit = -w.topLimit;
    }
    // Type 5 keeps whole tubes between two mirrored cut lines, with an eighth of an inch to spare.
    // For c1 = 10 and tube radius 0.5 the centres stop at 9.375, vertically for orientation 1 and
    // sideways otherwise.
    if (w.bafType == 5) {
        const float c1 = w.cut(1);
        w.cutLine(1)(1) = -c1;
        w.cutLine(1)(2) = c1;
        const float edge = c1 - rt - 0.125f * w.unit;
        if (orient == 1) {
            w.topLimit = std::min(w.topLimit, edge);
            w.bottomLimit = std::max(w.bottomLimit, -edge);
        } else {
            w.sideLimit = std::min(w.sideLimit, edge);
        }
    }
    if (!(w.topLimit > w.bottomLimit) || !(w.sideLimit > 0.f))
        return refuse(e, d, " V_TUBLAY - the tube-free distances leave no tube field");

    // The tube field: the circle of the outer tube limit less the segments beyond the limits.
    float area = b.tubeFieldArea;
    constexpr float kSame = 1e-6f;
    // Limits apply to tube centres, so the tube radius is added to get the edge of the field. An
    // untouched limit cuts nothing off; the side segment counts twice, for left and right.
    if (std::fabs(w.sideLimit - yc) > kSame) area -= 2.f * segment(b.otlRadius, w.sideLimit + rt);
    float top = 0.f;
    if (std::fabs(w.topLimit - yc) > kSame) {
        top = segment(b.otlRadius, w.topLimit + rt);
        area -= top;
    }
    if (std::fabs(-w.bottomLimit - yc) > kSame)
        area -= std::fabs(-w.bottomLimit - w.topLimit) <= kSame
                    ? top
                    : segment(b.otlRadius, -w.bottomLimit + rt);
    w.fieldArea = area;

    // Pass arrangement: 1 split bands, 2 outer bands whole, 3 horizontal lanes only.
    std::int64_t t = arrangementIn;
    if (t < 1 || t > 3) t = 1;
    // Fewer than four passes or an odd count cannot use the split arrangements, whatever the input
    // says.
    if (w.passes < 4 || w.passes % 2 == 1) t = 3;
    w.arrangement = t;
    return true;
}

// Needs a successful tubeLayoutSetup, whose pass count, arrangement, lane width and field area it
// turns into band and lane counts.
void tubeLayoutArrangement(Engine& e, LayoutData& d, TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    const std::int64_t np = w.passes;
    // Both switches end in an even number of bands, which puts a lane and not a band at the
    // centre. Eight passes in arrangement 2 would make 5 bands and make 8 in arrangement 3; six
    // passes in arrangement 1 would make 3 and make 4 in arrangement 2.
    if (w.longBaffleShell) {
        if (w.arrangement == 2 && np % 4 == 0) {
            w.arrangement = 3;
            a.passArrangement = 3.f;
        } else if (w.arrangement != 2 && w.rearHead != kUTubeHead &&
                   (np == 6 || np == 10 || np == 14)) {
            w.arrangement = 2;
        }
    }
    b.tubeFieldArea = w.fieldArea;

    const std::int64_t t = w.arrangement;
    const std::int64_t nb = t == 1 ? np / 2 : t == 2 ? np / 2 + 1 : np;
    w.bands = nb;
    b.passBandNum = nb;
    w.middleBand = (nb + 1) / 2;
    b.oddBandFlag = nb % 2 == 1 ? 1 : 0;

    const float f = static_cast<float>(nb) - (t == 2 ? 0.3f : t == 3 ? 1.6f : 0.f);
    w.laneArea = b.otlRadius * w.laneWidth * 0.75f * f;
    // Each form equals (nb - 1) / 2 in whole numbers. Eight passes in arrangement 1 make 4 bands
    // with 3 lanes, one of them below the centre.
    w.lanesBelowCentre = t == 1 ? (np - 2) / 4 : t == 2 ? (np + 1) / 4 : (np - 1) / 2;
    w.centreLaneBand = 0;
    // Only an even band count has a lane on the centre line; 0 means none is marked. With 4 bands
    // the marked number is 2.
    if (nb % 2 == 0 && (whole(a.rowOption, 0) == 1 ||
                        e.input.cell(in::RearHeadType) == static_cast<float>(kUTubeHead)))
        w.centreLaneBand = w.lanesBelowCentre + 1;
}

void V_TUBLAY(Engine& e, LayoutData& d, TubLayArgs& a, const TrialVisitor& visit) {
    // Key 39 holds the layout's words only, never a word another component left.
    for (long k = 1; k <= rec39::ClearedWords; ++k) e.store.out(k) = 0.f;
    hostStatusLine(e, kStatusLevel, " V_TUBLAY - Calculating the tube layout");

    TubeLayout& b = d.block;
    // Has to be set before tubeLayoutSetup, which reads it when rotating the pattern code.
    d.work.channelNozzles = whole(e.master.M(cells::bundle::FrontPartitionOrientation), 0);
    b.shellID = a.shellID;
    b.tubePitch = a.tubePitch;
    b.shellTypeNo = a.shellTypeNo;
    b.bafTypeNo = a.bafType;
    b.passArrangementType = a.passArrangement;
    b.tubeOD = a.tubeOD;
    b.impingeGap = a.sideGap;
    // Gaps already in the block are only raised, so a larger earlier value survives.
    b.topTubeGap = std::max(b.topTubeGap, a.topGap);
    b.bottomTubeGap = std::max(b.bottomTubeGap, a.bottomGap);

    if (!tubeLayoutSetup(e, d, a)) return;
    tubeLayoutArrangement(e, d, a);
    LayoutWork& w = d.work;
    w.bestSeries = w.bestTrial = 0;
    const bool complete =
        runLayoutTrials(e, d, a, [&](Engine& en, LayoutData& dd, const TrialInfo& info) {
            // The visitor may be empty. It runs before balanceAndChoose, so it sees the trial as
            // runLayoutTrials hands it over.
            if (visit) visit(en, dd, info);
            if (balanceAndChoose(en, dd, a) == TrialOutcome::Kept) {
                // Overwritten at each kept trial, so after the run these name the last one kept;
                // both stay 0 when none was.
                dd.work.bestSeries = info.series;
                dd.work.bestTrial = info.trial;
            }
        });
    // Runs even when the trials did not complete, and is told so by the last argument.
    finishTubeLayout(e, d, a, !complete);
}

void V_TUBLAY(Engine& e, LayoutData& d, TubLayArgs& a) {
    V_TUBLAY(e, d, a, TrialVisitor{});
}

void V_TUBLAY(Engine& e, TubLayArgs& a) {
    LayoutData d{e.tubeLayout, e.bundle.layoutWork, &e.bundle.tubeGrid};
    V_TUBLAY(e, d, a);
}

}  // namespace kalvo
