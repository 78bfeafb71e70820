// The pass balance of a trial layout, its trimming to an allowed deviation or to a required
// tube count, and the choice of the best trial with its storage in the layout block.

#include "bundle/layout_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bundle/state.h"
#include "core/records/tubelayout.h"
#include "engine.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

constexpr std::int64_t kUTubeHead = 7;
constexpr float kFShell = 2.f;
// A row start this close to 0 puts a tube on the centre line.
constexpr float kOnCentre = 1e-5f;

bool onCentre(float x0) {
    return std::fabs(x0) < kOnCentre;
}

// A whole band counts every tube of its rows; a split band one of its two passes.
bool wholeBand(const LayoutWork& w, std::int64_t k) {
    return w.arrangement == 3 || (w.arrangement == 2 && (k == 1 || k == w.bands));
}

// Tubes of row i across the whole width: 2 n - 1 with a tube on the centre line, else 2 n.
std::int64_t wholeCount(const LayoutWork& w, std::int64_t i) {
    const std::int64_t n = w.rowHalf(i);
    if (n <= 0) return 0;
    return onCentre(w.rowStart(i)) ? 2 * n - 1 : 2 * n;
}

std::int64_t firstRow(const LayoutWork& w, std::int64_t k) {
    return std::max<std::int64_t>(w.bandFirstRow(k), 1);
}
std::int64_t lastRow(const LayoutWork& w, std::int64_t k) {
    return std::min<std::int64_t>(w.bandFirstRow(k) + w.bandRows(k) - 1, w.rows);
}

// Tubes per pass of band k.
std::int64_t bandCount(const LayoutWork& w, std::int64_t k) {
    std::int64_t sum = 0;
    const bool whole = wholeBand(w, k);
    for (std::int64_t i = firstRow(w, k); i <= lastRow(w, k); ++i)
        sum += whole ? wholeCount(w, i) : std::max<std::int64_t>(w.rowHalf(i), 0);
    return sum;
}

// Counts every band into bandTubes and bandWeight; false when a band holds no tube.
bool countBands(LayoutWork& w) {
    bool full = true;
    for (std::int64_t k = 1; k <= w.bands; ++k) {
        w.bandTubes(k) = bandCount(w, k);
        w.bandWeight(k) = wholeBand(w, k) ? 1.f : 2.f;
        if (w.bandTubes(k) <= 0) full = false;
    }
    return full;
}

bool bandHasTubes(const LayoutWork& w, std::int64_t k) {
    for (std::int64_t i = firstRow(w, k); i <= lastRow(w, k); ++i)
        if (w.rowHalf(i) > 0) return true;
    return false;
}

// The trimming state of one trial.
struct Trim {
    std::int64_t target = 0;
    std::int64_t excess = 0;
    std::int64_t removed = 0;
    bool exact = false;
    bool done() const { return exact && removed >= excess; }
};

// Tubes per pass one removal of an outer pair takes from band k.
std::int64_t pairStep(const LayoutWork& w, std::int64_t k) {
    return wholeBand(w, k) ? 2 : 1;
}
bool centreOnly(const LayoutWork& w, std::int64_t i) {
    return w.rowHalf(i) == 1 && onCentre(w.rowStart(i));
}

// Takes the outermost tube of row i's half and its mirror image (the last tube alone when
// it stands on the centre line). False when the row is empty.
bool removeOuter(LayoutWork& w, std::int64_t i, std::int64_t k, Trim& t) {
    if (w.rowHalf(i) <= 0) return false;
    const bool centre = centreOnly(w, i);
    --w.rowHalf(i);
    w.bandTubes(k) -= centre ? 1 : pairStep(w, k);
    t.removed += centre ? 1 : 2;
    return true;
}

// One pass: removals alternate between the top and the bottom row of the band (the top
// rows only when asked), each emptied row handing over to the next one inward.
void trimSinglePass(LayoutWork& w, const TubLayArgs& a, std::int64_t k, Trim& t) {
    const std::int64_t first = firstRow(w, k), last = lastRow(w, k);
    const bool topOnly = a.rowOption == 2.f;
    std::int64_t top = last, bottom = first;
    bool fromTop = true;
    while (!t.done() && w.bandTubes(k) > t.target) {
        while (top >= first && w.rowHalf(top) <= 0) --top;
        while (bottom <= last && w.rowHalf(bottom) <= 0) ++bottom;
        if (top < first || bottom > last) break;  // the band has no tube left
        removeOuter(w, fromTop || topOnly ? top : bottom, k, t);
        fromTop = !fromTop;
    }
}

// First band from its first row upward (dir +1), last band from its last row downward
// (dir -1), each row emptied before the next. Two U-tube passes end on the target exactly:
// a pair that would overshoot while the bands differ gives way to a centre-line tube.
void trimOuterBand(LayoutWork& w, const TubeLayout& b, std::int64_t k, std::int64_t dir,
                   bool uTwoPass, Trim& t) {
    const std::int64_t first = firstRow(w, k), last = lastRow(w, k);
    const std::int64_t other = k == 1 ? w.bands : 1;
    std::int64_t i = dir > 0 ? first : last;
    while (!t.done() && w.bandTubes(k) > t.target) {
        while (i >= first && i <= last && w.rowHalf(i) <= 0) i += dir;
        if (i < first || i > last) break;  // the band has no tube left
        if (uTwoPass && !centreOnly(w, i)) {
            const std::int64_t after = w.bandTubes(k) - pairStep(w, k);
            if (after < t.target && after != w.bandTubes(other)) {
                std::int64_t c = 0;
                if (onCentre(w.rowStart(i))) {
                    c = i;
                } else if (i + dir >= first && i + dir <= last && w.rowHalf(i + dir) > 0 &&
                           onCentre(w.rowStart(i + dir))) {
                    c = i + dir;
                }
                if (c != 0) {
                    --w.rowHalf(c);
                    w.rowStart(c) = b.rowPitchX;
                    --w.bandTubes(k);
                    ++t.removed;
                    break;
                }
            }
        }
        removeOuter(w, i, k, t);
    }
}

// Inner band: its excess over the target shared out evenly over its rows, from the row
// nearest the bundle centre outward. A row gives at most what it holds; the rest passes to
// the next row, until the band is empty.
void trimInnerBand(LayoutWork& w, std::int64_t k, Trim& t) {
    const std::int64_t e = w.bandTubes(k) - t.target;
    const std::int64_t rows = lastRow(w, k) - firstRow(w, k) + 1;
    if (e <= 0 || rows <= 0) return;
    const std::int64_t s = pairStep(w, k);
    const std::int64_t r = (e / rows) / s;
    std::int64_t rem = e - rows * r * s;
    std::vector<std::int64_t> order;
    const bool lower = k <= w.bands / 2;
    for (std::int64_t n = 0; n < rows; ++n)
        order.push_back(lower ? lastRow(w, k) - n : firstRow(w, k) + n);

    std::int64_t carry = 0;
    for (const std::int64_t i : order) {
        std::int64_t want = r + carry;
        if (rem > 0) {
            ++want;
            rem -= s;
        }
        while (want > 0 && !t.done() && removeOuter(w, i, k, t)) --want;
        carry = want;
        if (t.done()) return;
    }
    // What the rows could not give comes from the rows that still hold tubes.
    while (carry > 0 && !t.done() && bandHasTubes(w, k)) {
        for (const std::int64_t i : order) {
            while (carry > 0 && !t.done() && removeOuter(w, i, k, t)) --carry;
            if (carry == 0 || t.done()) return;
        }
    }
}

// Trimming of the balanced trial: the target per pass, the required count and the removals
// band by band.
void trimTrial(Engine& e, LayoutWork& w, const TubeLayout& b, const TubLayArgs& a,
               std::int64_t minTubes, std::int64_t maxTubes) {
    Trim t;
    t.target = static_cast<std::int64_t>((2.f * w.devMax + 1.f) * static_cast<float>(minTubes));
    std::int64_t total = 0;
    for (std::int64_t k = 1; k <= w.bands; ++k)
        total += static_cast<std::int64_t>(w.bandWeight(k)) * w.bandTubes(k);
    const float required = a.requiredTubes > 0.f ? a.requiredTubes : 0.f;
    if (required > 0.f && required < static_cast<float>(total))
        e.store.out(rec39::TubesBeforeTrim) = static_cast<float>(total);
    if (required > 0.f) {
        // Only a count below the trial's has tubes to take away; a larger one (however
        // large) leaves nothing to trim and no difference to turn into a count.
        t.excess = required < static_cast<float>(total)
                       ? static_cast<std::int64_t>(static_cast<float>(total) - required)
                       : 0;
        if (t.excess > 0) {
            std::int64_t level = maxTubes;
            for (; level > 0; --level) {
                std::int64_t sum = 0;
                for (std::int64_t k = 1; k <= w.bands; ++k)
                    if (w.bandTubes(k) > level)
                        sum +=
                            static_cast<std::int64_t>(w.bandWeight(k)) * (w.bandTubes(k) - level);
                if (sum >= t.excess) break;
            }
            if (level <= t.target) {
                t.exact = true;
                t.target = level;
            }
        }
    }

    const bool uTwoPass = w.rearHead == kUTubeHead && w.passes == 2;
    for (std::int64_t k = 1; k <= w.bands && !t.done(); ++k) {
        if (w.bandTubes(k) <= t.target) continue;
        if (w.passes == 1)
            trimSinglePass(w, a, k, t);
        else if (k == 1)
            trimOuterBand(w, b, k, +1, uTwoPass, t);
        else if (k == w.bands)
            trimOuterBand(w, b, k, -1, uTwoPass, t);
        else
            trimInnerBand(w, k, t);
    }
}

// The kept trial into part B of the block and the baffle record words 1 to 72.
void storeTrial(Engine& e, LayoutData& d, const TubLayArgs& a, std::int64_t total,
                std::int64_t bands) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    b.tubeNumBest = total;
    b.tubeCount = static_cast<float>(total);
    b.rowNum = w.rows;
    w.bestArrangement = w.arrangement;
    w.bestDeviation = w.trialDeviation;
    b.passDeviationPct = 100.f * w.trialDeviation;
    w.bestGridX = b.gridOffsetX;
    w.bestGridY = b.gridOffsetY;

    b.rowStartX = {};
    b.rowCentreY = {};
    b.rowHalfNum = {};
    b.rowTubeNum = {};
    b.bandFirstRow = {};
    b.bandTubeNum = {};
    b.bandRowNum = {};
    b.laneY = {};
    b.bafCutLine = {};
    b.tieRodX = {};
    b.tieRodY = {};
    for (long k = 1; k <= rec39::TieRodY(TubeLayout::kListRoom); ++k) e.store.out(k) = 0.f;

    for (std::int64_t i = 1; i <= w.rows; ++i) {
        b.rowStartX(i) = w.rowStart(i);
        b.rowCentreY(i) = w.rowY(i);
        b.rowHalfNum(i) = w.rowHalf(i);
        b.rowTubeNum(i) = w.rowWhole(i);
    }
    for (std::int64_t k = 1; k <= bands; ++k) {
        b.bandFirstRow(k) = w.bandFirstRow(k);
        b.bandTubeNum(k) = w.bandTubes(k);
        b.bandRowNum(k) = w.bandRows(k);
    }
    for (std::int64_t k = 1; k < bands; ++k) {
        b.laneY(k) = w.laneY(k);
        e.store.out(rec39::LaneY(k)) = w.laneY(k);
    }
    for (long j = 1; j <= w.cutLines && j <= TubeLayout::kBafCuts; ++j) {
        b.bafCutLine(j)(1) = w.cutLine(j)(1);
        b.bafCutLine(j)(2) = w.cutLine(j)(2);
        e.store.out(rec39::CutLineLower(j)) = w.cutLine(j)(1);
        e.store.out(rec39::CutLineUpper(j)) = w.cutLine(j)(2);
    }

    // The baffle cuts as fractions of the shell diameter (inner cuts of radius).
    const float r = w.shellRadius, dia = a.shellID;
    const auto c2 = [&](long j) { return b.bafCutLine(j)(2); };
    if (w.bafType == 2) {
        b.bafCutFrac1 = c2(1) / r;
        b.bafCutFrac2 = (r - c2(2)) / dia;
    } else if (w.bafType == 3) {
        b.bafCutFrac1 = c2(1) / r;
        b.bafCutFrac2 = (c2(3) - c2(2)) / dia;
        b.bafCutFrac3 = (r - c2(4)) / dia;
    } else {
        b.bafCutFrac1 = c2(1) > 0.f ? (r - c2(1)) / dia : 0.f;
    }

    // Tie rods: a candidate off the centre line stands for a mirrored pair.
    long m = 0;
    const auto put = [&](float x, float y) {
        if (m >= TubeLayout::kListRoom) return;
        ++m;
        b.tieRodX(m) = x;
        b.tieRodY(m) = y;
        e.store.out(rec39::TieRodX(m)) = x;
        e.store.out(rec39::TieRodY(m)) = y;
    };
    for (long k = 1; k <= LayoutWork::kTieRodCandidates; ++k) {
        const float x = w.tieRodCandX(k), y = w.tieRodCandY(k);
        put(x, y);
        if (x != 0.f) put(-x, y);
    }
}

}  // namespace

TrialOutcome balanceAndChoose(Engine& e, LayoutData& d, const TubLayArgs& a) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    if (w.bands < 1 || w.rows < 1 || !countBands(w)) return TrialOutcome::Discarded;

    std::int64_t lo = w.bandTubes(1), hi = w.bandTubes(1);
    for (std::int64_t k = 2; k <= w.bands; ++k) {
        lo = std::min(lo, w.bandTubes(k));
        hi = std::max(hi, w.bandTubes(k));
    }
    const float mean = static_cast<float>(hi + lo) / 2.f;
    const float dev = mean / static_cast<float>(lo) - 1.f;
    w.trialDeviation = dev;
    b.passDeviation = dev;
    if (dev >= w.devMax || a.requiredTubes > 0.f) trimTrial(e, w, b, a, lo, hi);

    std::int64_t total = 0;
    for (std::int64_t i = 1; i <= w.rows; ++i) {
        w.rowWhole(i) = static_cast<std::int32_t>(wholeCount(w, i));
        total += w.rowWhole(i);
    }
    std::int64_t bands = w.bands;
    if (a.shellTypeNo == kFShell && a.passes == 1.f) {
        // One pass in an F shell: one band of every row, its lane on the centre line.
        if (total <= 0) return TrialOutcome::Discarded;
        bands = 1;
        w.bandFirstRow(1) = 1;
        w.bandRows(1) = w.rows;
        w.bandTubes(1) = total;
        w.laneY(1) = 0.f;
    } else if (!countBands(w)) {
        return TrialOutcome::Discarded;
    }

    const std::int64_t best = b.tubeNumBest;
    bool better = false;
    if (a.requiredTubes > 0.f) {
        const float req = a.requiredTubes;
        const float dNew = std::fabs(static_cast<float>(total) - req);
        const float dBest = std::fabs(static_cast<float>(best) - req);
        better = dNew < dBest || (dNew == dBest && dev <= w.bestDeviation);
    } else {
        better = total > best || (total == best && dev < w.bestDeviation);
    }
    if (!better) return TrialOutcome::Passed;
    storeTrial(e, d, a, total, bands);
    return TrialOutcome::Kept;
}

}  // namespace kalvo
