// The trial layouts: the list of grid positions, the row sweep from the bottom of the tube
// field with pass lanes closed by area, and the mirroring of the lower half.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "bundle/layout_trials.h"
#include "bundle/state.h"
#include "core/words.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

// With this rear head code runLayoutTrials makes no second series.
constexpr std::int64_t kUTubeHead = 7;
constexpr float kPattern90 = 3.f;
constexpr float kPattern45 = 4.f;
// Rows a trial holds, and rows of a lower half before it is mirrored.
constexpr std::int64_t kMaxRows = LayoutWork::kRows;
// Mirroring at most doubles the row count, so a half of this size still fits the row tables.
constexpr std::int64_t kMaxHalfRows = kMaxRows / 2;
// Tubes on one side of a row: the tube grid holds 400 per row.
constexpr long kMaxHalfCount = 200;
// Steps of one sweep: far beyond any field the row tables hold.
constexpr long kMaxSweepSteps = 100000;
// Trials of one list (the last entry ends every list).
constexpr long kMaxTrials = 13;

// Top and bottom limits of the tube centres alike.
bool limitsEqual(const LayoutWork& w, float tol) {
    // The limits are signed heights about the centre line, so equal distances cancel: 10 and -10
    // add up to 0.
    return std::fabs(w.topLimit + w.bottomLimit) <= tol;
}

// A height beyond the circle makes the radicand negative. It counts as zero width here, where a
// NaN would spread into the strip areas and tube counts.
float rootOrZero(float v) {
    return std::sqrt(std::max(0.f, v));
}

// The field area reduced by the lane area, when it stays positive.
TrialStep reduceArea(TubeLayout& b, const LayoutWork& w) {
    // Reductions accumulate, because each starts from the area the trial before left. A field of
    // 100 with a lane area of 5 gives 95, 90, 85 over three calls.
    const float area = b.tubeFieldArea - w.laneArea;
    // The negated test also skips a NaN area. A skipped trial leaves the stored area as it was.
    if (!(area > 0.f)) return TrialStep::Skip;
    b.tubeFieldArea = area;
    return TrialStep::Run;
}

// Trial 2 of lists A, B and D: the 90-degree grid moves by half a pitch (along the given
// offset), the other patterns start with the other row shift.
TrialStep halfPitchOrShift(LayoutData& d, const TubLayArgs& a, float& offset) {
    if (d.block.patternCode == kPattern90)
        offset = a.tubePitch / 2.f;
    else
        d.work.shift = -1.f;
    return TrialStep::Run;
}

// A step sets just what differs from the trial before and leaves the rest in d, so the trials of a
// list must be set in ascending order of k.
TrialStep listA(long k, LayoutData& d, const TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    const bool p90 = b.patternCode == kPattern90;
    switch (k) {
        case 1:
            w.gridX = 0.f;
            w.gridY = 0.f;
            w.shift = 1.f;
            return TrialStep::Run;
        case 2:
            return halfPitchOrShift(d, a, w.gridX);
        case 3:
            // Pattern 1 arrives here with the shift of -1 from trial 2, unless startTrial replaced
            // it; the 90-degree pattern still has the shift of trial 1.
            if (!limitsEqual(w, 1e-6f) || !(b.patternCode == 1.f || p90) ||
                (b.patternCode == 1.f && a.rowOption > 0.f))
                return TrialStep::Skip;
            w.gridX = 0.f;
            w.gridY = b.rowPitchY / 2.f;
            return TrialStep::Run;
        case 4:
            if (!p90) return TrialStep::Skip;
            // gridY is left alone, so a half row set by trial 3 combines with the half pitch in x.
            // Together the trials then cover (0, 0), (p/2, 0), (0, Y/2) and (p/2, Y/2).
            w.gridX = a.tubePitch / 2.f;
            return TrialStep::Run;
        default:
            return TrialStep::End;
    }
}

TrialStep listB(long k, LayoutData& d, const TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    switch (k) {
        case 1:
            w.gridX = 0.f;
            w.gridY = w.halfLanePitch;
            w.shift = 1.f;
            return TrialStep::Run;
        case 2:
            return halfPitchOrShift(d, a, w.gridX);
        case 3:
            // A smaller field area lowers the target area per pass, so the sweep closes its bands
            // earlier. The shift is still that of trial 2; trial 4 keeps the reduced area and
            // returns to shift 1.
            b.tubeFieldArea -= w.laneArea;
            return TrialStep::Run;
        case 4:
            w.shift = 1.f;
            return TrialStep::Run;
        default:
            return TrialStep::End;
    }
}

// Trials 3 and 4 of list C run only while no trial so far met the default pass deviation.
constexpr float kListCDeviation = 0.051f;

TrialStep listC(long k, LayoutData& d) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    // Set again on each call, because startTrial writes U-bend and argument offsets back into
    // gridX.
    w.gridX = w.halfVerticalLane;
    switch (k) {
        case 1:
            w.gridY = w.halfLanePitch;
            w.shift = 1.f;
            return TrialStep::Run;
        case 2:
            // End rather than Skip: the 90-degree pattern gets neither this trial nor the two with
            // reduced area.
            if (b.patternCode == kPattern90) return TrialStep::End;
            w.shift = -1.f;
            return TrialStep::Run;
        case 3:
            if (!(w.bestDeviation >= kListCDeviation)) return TrialStep::Skip;
            b.tubeFieldArea -= w.laneArea;
            return TrialStep::Run;
        case 4:
            if (!(w.bestDeviation >= kListCDeviation)) return TrialStep::Skip;
            w.shift = 1.f;
            return TrialStep::Run;
        default:
            return TrialStep::End;
    }
}

TrialStep listD(long k, LayoutData& d, const TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    const bool p90 = b.patternCode == kPattern90;
    // The x offset is tied to the vertical lane here, which is why trial 2 moves the 90-degree
    // grid in y instead.
    w.gridX = w.halfVerticalLane;
    switch (k) {
        case 1:
            w.gridY = 0.f;
            w.shift = 1.f;
            return TrialStep::Run;
        case 2:
            return halfPitchOrShift(d, a, w.gridY);
        case 3:
            if (!limitsEqual(w, 1e-6f) || p90 || a.rowOption > 0.f) return TrialStep::Skip;
            w.gridY = b.rowPitchY / 2.f;
            w.shift = -1.f;
            return TrialStep::Run;
        default:
            return TrialStep::End;
    }
}

// Three groups of four trials, starting at 1, 5 and 9. The first of a group restores the full
// field area and picks shift or offset; the next three repeat that grid with the area cut by one
// more lane area each time.
TrialStep listE(long k, LayoutData& d, const TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    const bool oddBands = w.bands % 2 == 1;
    w.gridX = w.arrangement == 3 ? 0.f : w.halfVerticalLane;
    switch (k) {
        case 1:
            w.shift = 1.f;
            w.gridY = oddBands ? 0.f : w.halfLanePitch;
            b.tubeFieldArea = w.fieldArea;
            return TrialStep::Run;
        case 5:
            w.shift = -1.f;
            if (b.patternCode == kPattern90 && w.arrangement == 3) w.gridX = a.tubePitch / 2.f;
            b.tubeFieldArea = w.fieldArea;
            return TrialStep::Run;
        case 9:
            // Skipping trial 9 also skips its area reset. Trials 10 to 12 then go on from trial 8:
            // with a field of 100 and a lane area of 5 they run at 80, 75 and 70 instead of 95, 90
            // and 85.
            if (!oddBands || !limitsEqual(w, 1e-6f) || b.patternCode == kPattern45 ||
                a.rowOption > 0.f)
                return TrialStep::Skip;
            w.gridY = b.rowPitchY / 2.f;
            b.tubeFieldArea = w.fieldArea;
            return TrialStep::Run;
        case 2:
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
        case 12:
            return reduceArea(b, w);
        default:
            return TrialStep::End;
    }
}

// The lower half is complete: the upper half mirrors it, bands and lanes included.
TrialEnd mirrorLowerHalf(LayoutWork& w, std::int64_t band) {
    const std::int64_t rows = w.rows;
    // Tested before the tables are written, since the copies below go up to twice this row.
    if (rows > kMaxHalfRows) return TrialEnd::Overflow;
    const std::int64_t nb = w.bands;
    std::int64_t kept = rows;  // rows repeated in the upper half
    std::int64_t bands = 0;
    // With 4 bands and a sweep that stopped in band 2, lane 2 goes to y = 0, band 3 copies band 2,
    // band 4 copies band 1, and lane 3 is lane 1 with its sign changed.
    if (nb % 2 == 0) {
        // A lane on the centre line; band b + k mirrors band b + 1 - k.
        if (2 * band > nb) return TrialEnd::Discarded;
        w.laneY(band) = 0.f;
        for (std::int64_t k = 1; k <= band; ++k) {
            w.bandRows(band + k) = w.bandRows(band + 1 - k);
            if (k < band) w.laneY(band + k) = -w.laneY(band - k);
        }
        bands = 2 * band;
    } else {
        // Band b straddles the centre; a row on the centre line is not repeated.
        if (2 * band - 1 > nb) return TrialEnd::Discarded;
        // The exact comparison works because sweepTrial snaps heights within eps of the centre to
        // 0. The row count is tested first, so an empty band never looks up a row.
        const bool onCentre = w.bandRows(band) > 0 && w.rowY(rows) == 0.f;
        if (onCentre) kept = rows - 1;
        // Example with 3 bands: 5 rows, then 3 in the middle band with the last on the centre
        // line. The middle band becomes 2 * 3 - 1 = 5, 7 rows are repeated, and 15 rows result, 5
        // per band.
        w.bandRows(band) = 2 * w.bandRows(band) - (onCentre ? 1 : 0);
        for (std::int64_t k = 1; k < band; ++k) {
            w.bandRows(band + k) = w.bandRows(band - k);
            w.laneY(band + k - 1) = -w.laneY(band - k);
        }
        bands = 2 * band - 1;
    }
    // Running sum over the completed band counts; it relies on startTrial having set the first
    // entry to 1.
    for (std::int64_t k = 2; k <= bands; ++k)
        w.bandFirstRow(k) = w.bandFirstRow(k - 1) + w.bandRows(k - 1);
    std::int64_t n = rows;
    // Counting down from the row nearest the centre keeps the finished table in order of rising
    // height.
    for (std::int64_t i = kept; i >= 1; --i) {
        ++n;
        w.rowHalf(n) = w.rowHalf(i);
        w.rowStart(n) = w.rowStart(i);
        w.rowY(n) = -w.rowY(i);
    }
    w.rows = n;
    w.trialBands = bands;
    // Stopping in too low a band gives too few bands, for example 2 of 4, and the trial is
    // dropped.
    return bands == nb ? TrialEnd::Complete : TrialEnd::Discarded;
}

// The trial start: grid offsets from the list, the U-bend lanes and the arguments; which
// half is swept; the tables cleared.
void startTrial(LayoutData& d, const TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    // Order of precedence: the list's offset, raised to at least half the U-bend lanes, then the
    // arguments. A positive argument replaces the offset and a negative one forces 0, in x only
    // below 4 passes. The result stays in d.work and is what the next trial starts from.
    if (w.uBendDiam > 0.f) {
        w.gridX = std::max(w.gridX, w.uBendLaneMulti / 2.f);
        w.gridY = std::max(w.gridY, w.uBendLane2 / 2.f);
    }
    if (a.gridOffsetX < 0.f && w.passes < 4) w.gridX = 0.f;
    if (a.gridOffsetX > 0.f) w.gridX = a.gridOffsetX;
    if (a.gridOffsetY < 0.f) w.gridY = 0.f;
    if (a.gridOffsetY > 0.f) w.gridY = a.gridOffsetY;
    // Code 0 keeps the shift chosen by the list, 2 forces -1 and any other code forces +1.
    const std::int64_t shiftCode = toInt64(a.firstRowShift, 0);
    if (shiftCode != 0) w.shift = shiftCode == 2 ? -1.f : 1.f;
    b.firstRowShift = w.shift > 0.f ? 1 : -1;
    b.gridOffsetX = w.gridX;
    b.gridOffsetY = w.gridY;

    const bool unequal = std::fabs(w.topLimit + w.bottomLimit) > 1e-7f;
    const bool sweep45 = b.patternCode == kPattern45 && w.rearHead > 3;
    const bool oddShifted = w.bands % 2 == 1 && w.gridY != 0.f && b.patternCode != kPattern90;
    // A mirrored sweep needs an upper half that repeats the lower one, so unequal limits or an odd
    // band count with a y offset on a staggered pattern force the sweep over the full height.
    b.fullSweepFlag = unequal || sweep45 || oddShifted ? 1 : 0;

    if (b.tieRodNum > 0.f)
        for (long k = 1; k <= 7; ++k) w.tieRodCandX(k) = w.tieRodCandY(k) = 0.f;
    // The area at which the sweep closes a band. It follows the field area of this trial, so
    // reduced-area trials get lower targets.
    w.targetArea = b.tubeFieldArea / static_cast<float>(w.passes);
    w.bandRows = {};
    w.laneY = {};
    w.bandFirstRow = {};
    w.bandFirstRow(1) = 1;
    w.rows = 0;
    w.trialBands = 0;
}

}  // namespace

// Picks the list from pass count np and arrangement t. For 4 and 6 passes, arrangements 1 and 2
// use lists C and D in opposite order. Combinations not named here, such as 1 or 3 passes, fall
// through to A.
TrialList trialList(std::int64_t np, std::int64_t t) {
    if (np == 2 && t == 3) return TrialList::B;
    if ((np == 4 && t == 1) || (np == 6 && t == 2) || (np == 8 && t == 1)) return TrialList::C;
    if ((np == 4 && t == 2) || (np == 6 && t == 1)) return TrialList::D;
    if (((np == 4 || np == 6 || np == 8) && t == 3) || (np == 8 && t == 2) || np == 5 || np == 7 ||
        (np >= 9 && np <= 16))
        return TrialList::E;
    return TrialList::A;
}

TrialStep setTrial(TrialList list, long k, LayoutData& d, const TubLayArgs& a) {
    switch (list) {
        case TrialList::A:
            return listA(k, d, a);
        case TrialList::B:
            return listB(k, d, a);
        case TrialList::C:
            return listC(k, d);
        case TrialList::D:
            return listD(k, d, a);
        case TrialList::E:
            return listE(k, d, a);
    }
    return TrialStep::End;
}

// Climbs from the bottom, each step placing either the next row or a lane followed by a row. Ends
// at the top limit, or in a mirrored sweep at the centre line, where mirrorLowerHalf builds the
// rest. Complete means the band count asked for was reached.
TrialEnd sweepTrial(LayoutData& d, const TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    startTrial(d, a);

    const float X = b.rowPitchX, Y = b.rowPitchY, s = w.rowShift, lane = b.lanePitch;
    const float h = w.halfLanePitch, eps = w.eps, ro = b.otlRadius, rt = b.tubeRadius;
    const float yt = w.topLimit, yb = w.bottomLimit, yc = w.centreLimit, xs = w.sideLimit;
    const float ox = w.gridX, oy = w.gridY;
    const std::int64_t nb = w.bands, t = w.arrangement, lanesBelow = w.lanesBelowCentre;
    const bool mirrored = b.fullSweepFlag == 0;
    const bool splitRule = t == 2 && b.patternCode != kPattern90;

    // Starting height: rows placed from the centre (symmetric field) or from the top limit.
    constexpr long kOutside = std::numeric_limits<long>::min();
    float y0 = 0.f;
    const auto fl = [](std::int64_t v) { return static_cast<float>(v); };
    if (a.rowOption > 0.f || std::fabs(yt + yb) <= 1e-5f) {
        // Counts rows from the centre down so that the grid stays tied to the centre line. Without
        // lanes or offset, a bottom limit of -10.5 and a row pitch of 2 give n = 6 and a lowest
        // row at -(5 * 2) = -10.
        const long n =
            toInt((-yb - oy - fl(lanesBelow) * lane) / Y + 1.f + fl(lanesBelow), kOutside);
        if (n == kOutside) return TrialEnd::Overflow;
        y0 = -(oy + fl(n - 1 - lanesBelow) * Y + fl(lanesBelow) * lane);
    } else {
        // The top row sits on the top limit. For limits 8 and -9.5, 2 bands, lane 3 and row pitch
        // 2, n = 9: seven row pitches and one lane below 8 put the lowest row at -9.
        const long n = toInt((yt - yb - fl(nb - 1) * lane) / Y + fl(nb), kOutside);
        if (n == kOutside) return TrialEnd::Overflow;
        y0 = yt - fl(nb - 1) * lane - fl(n - nb) * Y;
    }
    // One pitch below the first row, because the loop climbs before it places. The sign is flipped
    // first as well, so the lowest row gets the opposite of w.shift.
    y0 -= Y;

    std::int64_t band = 1;
    float sign = w.shift;
    float xOffset = splitRule ? 0.f : ox;
    float prevX = 0.f, prevY = yb, bandArea = 0.f;
    const float laneRise = 4.f * h / (a.passes + 2.f);

    for (long step = 0;; ++step) {
        if (step > kMaxSweepSteps) return TrialEnd::Overflow;
        sign = -sign;
        bool placeLane = false;
        // Lane test: not in the last band, nor in the middle band of a mirrored sweep.
        if (band != nb && !(mirrored && band == w.middleBand)) {
            // The band is measured up to a cut above the next row, not the last one, so a lane
            // goes in before the row that would exceed the target.
            const float yB = y0 + Y + laneRise;
            if (!(yB > yt) && !(std::fabs(yB) > ro)) {
                const float xB = std::min(rootOrZero(ro * ro - yB * yB), xs + rt);
                const float strip =
                    (yB - prevY) * std::min(xB, prevX + std::fabs(xB - prevX) / 2.f);
                // A strip is the area on one side of the centre. Its width is the mean when the
                // field widens (4 to 6 gives 5) and the smaller end when it narrows (6 to 4 gives
                // 4). Bands not split by a vertical lane count both sides.
                const bool whole = t == 3 || (t == 2 && band == 1);
                bandArea += whole ? 2.f * strip : strip;
                prevX = xB;
                prevY = yB;
                if (band == w.centreLaneBand) {
                    // This lane is fixed by position, not by area. Putting y0 at -h makes the lane
                    // height below exactly 0, and the second sign change gives the rows on both
                    // sides of the lane the same shift.
                    if (!(y0 + Y + h < eps)) {
                        y0 = -h;
                        sign = -sign;
                        placeLane = true;
                    }
                } else if (bandArea > w.targetArea) {
                    if (!mirrored || yB <= 0.f)
                        placeLane = true;
                    else
                        return mirrorLowerHalf(w, band);
                }
            }
        }
        if (placeLane) {
            const float laneY = y0 + h;
            w.laneY(band) = laneY;
            prevX = rootOrZero(ro * ro - laneY * laneY);
            prevY = laneY;
            y0 += lane;
            if (std::fabs(y0) < eps) y0 = 0.f;
            // Must come before the band number is raised: mirrorLowerHalf expects the band just
            // below the lane.
            if (mirrored && y0 > eps) return mirrorLowerHalf(w, band);
            ++band;
            xOffset = ox;
            bandArea = 0.f;
            w.bandFirstRow(band) = w.rows + 1;
            if (splitRule && (band == 2 || band == nb)) sign = -(w.verticalLaneSign * sign);
            if (splitRule && band == nb) xOffset = 0.f;
        } else {
            y0 += Y;
            // The lowest row was set so that rows meet the centre at -oy. With oy = 1 and a pitch
            // of 2 the rows -3 and -1 are kept, and the step to 1 starts the mirroring.
            if (mirrored && y0 > eps - oy) return mirrorLowerHalf(w, band);
            if (std::fabs(y0) < eps) y0 = 0.f;
            if (mirrored && y0 > eps) return mirrorLowerHalf(w, band);
        }

        // The row at y0.
        if (y0 > yt + eps || std::fabs(y0) > yc) break;
        const float w0 = std::min(rootOrZero(yc * yc - y0 * y0), xs);
        const float x0 = (sign > 0.f ? s : 0.f) + xOffset;
        // A half count no integer holds is as much too wide as one above 200.
        const long n = toInt((w0 - x0 + 0.001f) / X + 1.f, kMaxHalfCount + 1);
        if (n > kMaxHalfCount) return TrialEnd::Overflow;
        if (n > 0) {
            if (w.rows >= kMaxRows) return TrialEnd::Overflow;
            const std::int64_t i = ++w.rows;
            w.rowHalf(i) = static_cast<std::int32_t>(n);
            w.rowStart(i) = x0;
            w.rowY(i) = y0;
            ++w.bandRows(band);
        } else if (w.rows > 0) {
            break;
        }
    }
    w.trialBands = band;
    return band == nb ? TrialEnd::Complete : TrialEnd::Discarded;
}

bool runLayoutTrials(Engine& e, LayoutData& d, TubLayArgs& a, const TrialVisitor& visit) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    w.searchEnded = false;
    // Without a pass arrangement given, split bands are followed by outer bands whole.
    const bool secondSeries = a.passArrangement == 0.f && w.rearHead != kUTubeHead;
    for (long series = 1; series <= 2; ++series) {
        // Chosen anew for each series, since the arrangement changes in between: 4 passes go from
        // list C to list D.
        const TrialList list = trialList(w.passes, w.arrangement);
        w.gridX = w.gridY = 0.f;
        w.shift = 1.f;
        b.tubeFieldArea = w.fieldArea;
        for (long k = 1; k <= kMaxTrials; ++k) {
            const TrialStep step = setTrial(list, k, d, a);
            if (step == TrialStep::End) break;
            if (step == TrialStep::Skip) continue;
            const TrialEnd end = sweepTrial(d, a);
            // A wrong band count drops this trial alone, while an overflow or a failed tie rod
            // placement ends the whole search with false.
            if (end == TrialEnd::Discarded) continue;
            bool overflow = end == TrialEnd::Overflow;
            if (!overflow) {
                alignCutLines(d);
                overflow = !placeTieRods(d, a);
            }
            if (overflow) {
                w.searchEnded = true;
                return false;
            }
            // Runs after cut lines and tie rods are done. The next trial clears and refills the
            // same tables, so a visitor has to copy whatever it wants to keep.
            if (visit) visit(e, d, TrialInfo{series, k, list});
        }
        if (series == 2 || !secondSeries || w.arrangement != 1) break;
        w.arrangement = 2;
        tubeLayoutArrangement(e, d, a);
    }
    return true;
}

}  // namespace kalvo
