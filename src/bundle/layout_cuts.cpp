// Baffle cut lines moved onto the tube grid, and the tie rods placed around the periphery of
// the bundle where they clear the tubes, or in place of tubes where no clear place exists.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "bundle/layout_trials.h"
#include "bundle/state.h"
#include "core/words.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

constexpr float kPattern90 = 3.f;
constexpr float kPattern45 = 4.f;
constexpr float kHalfRoot2 = 0.7071068f;
constexpr float kRoot2 = 1.4142136f;
// Steps along the 45-degree grid lines: the spacing along a row is positive, the cap holds
// all the same.
constexpr long kMaxDiagonalSteps = 10000;
// Sub-steps between two rows, and candidates in the gaps below the first and above the last
// row.
constexpr long kMaxSubSteps = 1001;
constexpr long kMaxGapSteps = 100000;
constexpr float kDegree = 0.017453f;  // radians per degree

// Tie-rod tables by t = 1..5 (4, 6, 8, 10, 12 tie rods) and cut class 1..3.
struct TieRodRow {
    float l1, l2;                  // cut limits, percent
    std::array<float, 3> start13;  // start angle, cut orientation 1 or 3
    std::array<float, 3> start2;   // start angle, cut orientation 2
    std::array<long, 3> edge1;     // edge position k1, orientation 1
    std::array<long, 3> edge2;     // edge position k1, orientation 2
};
constexpr std::array<TieRodRow, 5> kTieRods = {{
    {16.f, 28.f, {45.f, 0.f, 0.f}, {45.f, 0.f, 0.f}, {1, 0, 2}, {1, 0, 1}},
    {11.f, 25.f, {30.f, 0.f, 30.f}, {0.f, 30.f, 0.f}, {1, 2, 2}, {2, 1, 1}},
    {16.f, 31.f, {0.f, 22.5f, 0.f}, {0.f, 22.5f, 0.f}, {2, 2, 3}, {2, 1, 1}},
    {21.f, 35.f, {18.f, 0.f, 18.f}, {0.f, 18.f, 0.f}, {2, 3, 3}, {2, 1, 1}},
    {16.f, 30.f, {15.f, 0.f, 15.f}, {15.f, 0.f, 15.f}, {2, 3, 3}, {2, 2, 1}},
}};

// Half chord of the circle of radius r at distance x from the centre (0 beyond the circle).
float rootOrZeroCircle(float r, float x) {
    return std::sqrt(std::max(0.f, r * r - x * x));
}

std::int64_t orientation(const TubeLayout& b) {
    return toInt64(b.bafOrient, 0);
}

// Aligned cut line C(i, j): i = 1 lower or left, 2 upper or right.
float& cutAt(LayoutWork& w, long i, long j) {
    return w.cutLine(j)(i);
}
float cutAt(const LayoutWork& w, long i, long j) {
    return w.cutLine(j)(i);
}

// The nearer of two grid lines around c; a tie goes to lo.
float nearer(float lo, float hi, float c) {
    return std::fabs(hi - c) < std::fabs(c - lo) ? hi : lo;
}

// The first row at or above the centre line, 0 when none.
long firstRowAtCentre(const LayoutWork& w) {
    for (long i = 1; i <= w.rows; ++i)
        if (w.rowY(i) >= 0.f) return i;
    return 0;
}

// Lower or left position of a cut line at c (negative).
float alignLower(const LayoutData& d, float c) {
    const TubeLayout& b = d.block;
    const LayoutWork& w = d.work;
    float lo = c, hi = c;
    switch (orientation(b)) {
        case 1: {
            // Rows below the centre, from the bottom.
            long top = 0;
            while (top < w.rows && w.rowY(top + 1) < 0.f) ++top;
            if (top == 0) return c;
            lo = hi = w.rowY(top);
            if (c <= w.rowY(1)) {
                lo = hi = w.rowY(1);
            } else {
                for (long i = 1; i < top; ++i) {
                    if (w.rowY(i) < c && c <= w.rowY(i + 1)) {
                        lo = w.rowY(i);
                        hi = w.rowY(i + 1);
                        break;
                    }
                }
            }
            break;
        }
        case 2: {
            const float spacing = b.patternCode == kPattern90 ? b.tubePitch : d.work.rowShift;
            if (!(spacing > 0.f)) return c;
            const auto k = toInt64((static_cast<double>(c) + b.gridOffsetX) / spacing, 0);
            hi = static_cast<float>(k) * spacing - b.gridOffsetX;
            lo = hi - spacing;
            if (lo < -w.shellRadius) lo = hi;
            break;
        }
        case 3: {
            const long r = firstRowAtCentre(w);
            if (r == 0) return c;
            float u = w.rowY(r) - w.rowStart(r);
            hi = kHalfRoot2 * u;
            for (long step = 0; step < kMaxDiagonalSteps; ++step) {
                lo = kHalfRoot2 * u;
                if (lo <= c) break;
                u -= b.rowPitchX;
                hi = lo;
                if (!(u > -w.shellRadius * kRoot2)) break;
            }
            break;
        }
        default:
            return c;
    }
    if (hi == 0.f) hi = lo;
    return nearer(lo, hi, c);
}

// Upper or right position of a cut line at c (positive), searched from the top.
float alignUpper(const LayoutData& d, float c) {
    const TubeLayout& b = d.block;
    const LayoutWork& w = d.work;
    float lo = c, hi = c;
    if (orientation(b) == 1) {
        if (!(w.rows > 0 && w.rowY(w.rows) > 0.f)) return c;
        hi = w.rowY(w.rows);
        for (long i = w.rows; i >= 1 && w.rowY(i) > 0.f; --i) {
            lo = w.rowY(i);
            if (lo <= c) break;
            hi = lo;
        }
    } else {
        const long r = firstRowAtCentre(w);
        if (r == 0) return c;
        float v = w.rowY(r) + w.rowStart(r);
        hi = kHalfRoot2 * v;
        for (long step = 0; step < kMaxDiagonalSteps; ++step) {
            lo = kHalfRoot2 * v;
            if (c <= lo) break;
            v += b.rowPitchX;
            hi = lo;
            if (!(v < w.shellRadius * kRoot2)) break;
        }
    }
    return nearer(lo, hi, c);
}

// Centre distance of two points.
float apart(float x1, float y1, float x2, float y2) {
    return std::hypot(x1 - x2, y1 - y2);
}

bool hasRow(const LayoutWork& w, long q) {
    return q >= 1 && q <= w.rows;
}

float outermost(const LayoutWork& w, long q, float X) {
    return w.rowStart(q) + static_cast<float>(w.rowHalf(q) - 1) * X;
}

// The point (x, y) clears row q: the nearest tube at or inside x (the outermost when x lies
// beyond the row) and the next tube outward.
bool clearsRow(const LayoutWork& w, long q, float x, float y, float X, float rmin) {
    if (!hasRow(w, q) || w.rowHalf(q) <= 0 || !(std::fabs(w.rowY(q) - y) < rmin)) return true;
    const float yq = w.rowY(q), x0 = w.rowStart(q), xo = outermost(w, q, X);
    if (x >= xo) return apart(x, y, xo, yq) >= rmin;
    if (x < x0) return apart(x, y, x0, yq) >= rmin;
    const long last = w.rowHalf(q) - 1;
    const long k = std::clamp<long>(toInt((x - x0) / X, 0), 0, last - 1);
    const float inner = x0 + static_cast<float>(k) * X;
    return apart(x, y, inner, yq) >= rmin && apart(x, y, inner + X, yq) >= rmin;
}

struct Placed {
    bool found = false;
    float x = 0.f, y = 0.f;
};

// A tie rod on the centre line at the bottom (r1 = row 1, r2 = row 2, y* = -Rt) or the top
// (the last row, the row below it, +Rt), when no clear place was found in the window.
Placed onCentreLine(LayoutWork& w, const TieRodPlan& p, long r1, long r2, float yStar, float X,
                    float rt) {
    constexpr long kManyRows = 20;
    if (!hasRow(w, r1)) return {};
    const bool many = w.rows >= kManyRows;
    const bool r1Tubes = w.rowHalf(r1) > 0;
    const bool r2Tubes = hasRow(w, r2) && w.rowHalf(r2) > 0;
    const float y1 = w.rowY(r1), x1 = w.rowStart(r1);
    if (!r1Tubes || apart(0.f, yStar, x1, y1) >= p.rmin) return {true, 0.f, yStar};
    const auto removeCentre = [&](long r) {
        w.rowStart(r) = X;
        w.rowHalf(r) -= 1;
    };
    if (x1 == 0.f) {
        removeCentre(r1);
        return {true, 0.f, y1};
    }
    const bool r2Centre = r2Tubes && w.rowStart(r2) == 0.f;
    if (r2Centre && many) {
        removeCentre(r2);
        return {true, 0.f, w.rowY(r2)};
    }
    const bool clearsR2 = !r2Tubes || apart(0.f, y1, w.rowStart(r2), w.rowY(r2)) >= p.rmin;
    if (x1 - rt - p.rsp >= p.clr && clearsR2) return {true, 0.f, y1};
    if (many && hasRow(w, r2)) {
        const float x2 = r2Tubes ? w.rowStart(r2) : std::numeric_limits<float>::max();
        const float y2 = w.rowY(r2);
        if (x2 - rt - p.rsp >= p.clr && apart(0.f, y2, x1, y1) >= p.rmin) return {true, 0.f, y2};
    }
    // The innermost tube pair of row r1 gives way.
    w.rowStart(r1) += X;
    w.rowHalf(r1) -= 1;
    return {true, 0.f, y1};
}

// Candidates of gap i: count and the heights of the first and (for the top gap) last one.
struct Gap {
    long count = 0;
    float from = 0.f, span = 0.f;  // heights from + span * c / steps
    long steps = 1;
    bool top = false;  // the gap above the last row: its last candidate lies on the circle
};

long gapSteps(float height, float Y) {
    const long n = toInt(height / (0.25f * Y) + 1.f, kMaxGapSteps);
    return std::clamp<long>(n, 6, kMaxGapSteps);
}

Gap gapOf(const LayoutWork& w, long i, long ns, float rt, float Y) {
    const long nrow = w.rows;
    Gap g;
    if (i == 0) {
        g.from = -rt;
        g.span = w.rowY(1) + rt;
        g.steps = g.count = gapSteps(g.span, Y);
    } else if (i == nrow) {
        g.from = w.rowY(nrow);
        g.span = rt - g.from;
        g.steps = gapSteps(g.span, Y);
        g.count = g.steps + 1;
        g.top = true;
    } else {
        g.from = w.rowY(i);
        g.span = w.rowY(i + 1) - g.from;
        g.steps = g.count = ns;
    }
    return g;
}

}  // namespace

void alignCutLines(LayoutData& d) {
    const TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    const std::int64_t type = w.bafType;
    const std::int64_t orient = orientation(b);
    // Baffles without tubes in the window keep their cut line; uncut baffles have none.
    if (type < 1 || type > 3 || orient < 1 || orient > 3) return;
    for (long j = 1; j <= w.cutLines; ++j) {
        const float c = w.cut(j);
        const float lower = alignLower(d, -c);
        cutAt(w, 1, j) = lower;
        cutAt(w, 2, j) = b.fullSweepFlag == 0 || orient == 2 ? -lower : alignUpper(d, c);
    }
}

TieRodPlan tieRodPlan(const LayoutData& d, const TubLayArgs& a) {
    const TubeLayout& b = d.block;
    const LayoutWork& w = d.work;
    TieRodPlan p;
    const float count = b.tieRodNum;
    p.t = std::clamp<long>(toInt(count / 2.f - 1.f, 5), 1, 5);
    const TieRodRow& row = kTieRods[static_cast<std::size_t>(p.t - 1)];
    const float cutPct = 100.f * a.bafCut;
    p.cutClass = 1;
    if (cutPct >= row.l1) p.cutClass = 2;
    if (cutPct > row.l2) p.cutClass = 3;
    const std::int64_t type = w.bafType;
    if (type == 2 || type == 3) p.cutClass = 2;
    const auto j = static_cast<std::size_t>(p.cutClass - 1);
    const std::int64_t orient = orientation(b);
    p.startAngle = orient == 2 ? row.start2[j] : row.start13[j];
    p.positions = p.t + (p.startAngle == 0.f ? 2 : 1);
    p.step = 360.f / count;
    if (type != 4) {
        p.k1 = orient == 1 ? row.edge1[j] : orient == 2 ? row.edge2[j] : 0;
        if (p.k1 > 0) p.k2 = p.positions + 1 - p.k1;
        if (type == 3 && (orient == 1 || orient == 2)) {
            p.k3 = count == 12.f && orient == 2 ? 3 : 2;
            p.k4 = p.positions + 1 - p.k3;
        }
    }
    const float u = w.unit;
    p.rsp = b.spacerDiam / 2.f;
    p.clr = (a.shellID / u < 12.f ? 0.0625f : 0.125f) * u;
    p.rmin = b.tubeRadius + p.rsp + p.clr;
    const float half = b.baffleDiam / 2.f;
    p.rt = std::min(half - p.rsp, half - 0.125f * u - b.tieRodDiam / 2.f);
    return p;
}

TieRodWindow tieRodWindow(const LayoutData& d, const TieRodPlan& p, long k) {
    const TubeLayout& b = d.block;
    const LayoutWork& w = d.work;
    TieRodWindow v;
    const float rt = p.rt, rsp = p.rsp;
    const float a = p.startAngle + static_cast<float>(k - 1) * p.step;
    const float half = 0.37f * p.step;
    v.angle = a;
    v.yL = rt * std::cos((a + 180.f - half) * kDegree);
    v.yH = rt * std::cos((a + 180.f + half) * kDegree);
    v.yT = rt * std::cos((a + 180.f) * kDegree);
    if (a == 0.f) v.yL = -rt;
    if (a == 180.f) v.yH = rt;
    v.xLow = 0.f;
    v.xHigh = w.shellRadius;

    const std::int64_t type = w.bafType;
    const bool inner = type == 2 || type == 3;
    const bool pair12 = k == p.k1 || k == p.k2;
    const bool pair34 = k == p.k3 || k == p.k4;
    if (orientation(b) == 2) {
        if (!pair12 && !pair34) return v;
        const auto onCircle = [&](float x) { return rootOrZeroCircle(rt, x); };
        if (pair12 && !inner) {
            v.xHigh = cutAt(w, 2, 1) - rsp;
            v.beyond = std::fabs(v.xHigh) > rt;
            if (!v.beyond) v.yT = onCircle(v.xHigh);
        } else {
            const long lowLine = pair12 ? 1 : 3;
            v.xLow = cutAt(w, 2, lowLine) + rsp;
            v.xHigh = cutAt(w, 2, lowLine + 1) - rsp;
            v.beyond = std::fabs(v.xLow) > rt || std::fabs(v.xHigh) > rt;
            if (!v.beyond) v.yT = (onCircle(v.xLow) + onCircle(v.xHigh)) / 2.f;
        }
        if (k == p.k1 || k == p.k3) v.yT = -v.yT;
        return v;
    }
    if (p.cutClass == 3 && k == p.k1) {
        v.yL = cutAt(w, 1, 1) + rsp;
        v.yH = cutAt(w, 2, 1) - rsp;
        v.yT = 0.f;
    } else if (inner) {
        if (!pair12 && !pair34) return v;
        if (k == p.k1) {
            v.yL = cutAt(w, 1, 2) + rsp;
            v.yH = cutAt(w, 1, 1) - rsp;
        } else if (k == p.k2) {
            v.yL = cutAt(w, 2, 1) + rsp;
            v.yH = cutAt(w, 2, 2) - rsp;
        } else if (k == p.k3) {
            v.yL = cutAt(w, 1, 4) + rsp;
            v.yH = cutAt(w, 1, 3) - rsp;
        } else {
            v.yL = cutAt(w, 2, 3) + rsp;
            v.yH = cutAt(w, 2, 4) - rsp;
        }
        v.yT = (v.yL + v.yH) / 2.f;
    } else {
        if (k == p.k1) v.yL = v.yT = cutAt(w, 1, 1) + rsp;
        if (k == p.k2) v.yH = v.yT = cutAt(w, 2, 1) - rsp;
    }
    return v;
}

bool placeTieRods(LayoutData& d, const TubLayArgs& a) {
    const TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    if (!(b.tieRodNum > 0.f) || w.bafType > 5 || w.rows < 1) return true;
    const TieRodPlan p = tieRodPlan(d, a);
    const float X = b.rowPitchX, Y = b.rowPitchY, rt = b.tubeRadius;
    const long nrow = w.rows;
    const bool oneStep =
        (b.patternCode == kPattern90 || b.patternCode == kPattern45) && w.rearHead > 3;
    const bool gridRule = X > b.spacerDiam && w.bafType != 5;

    long cursor = 0;
    for (long k = 1; k <= p.positions; ++k) {
        const TieRodWindow v = tieRodWindow(d, p, k);
        if (v.beyond) return false;
        const float height = v.yH - v.yL;
        Placed best;
        float bestDist = std::numeric_limits<float>::infinity();
        float failDist = std::numeric_limits<float>::infinity();
        long failRow = 0;
        // A window of no height holds no candidate.
        if (height > 0.f) {
            long ns = 1;
            if (!oneStep) {
                ns = std::clamp<long>(toInt(20.f * Y / height, kMaxSubSteps), 2, kMaxSubSteps);
                if (ns % 2 == 0) ns += 1;
            }
            bool stop = false;
            long i = cursor;
            for (; i <= nrow && !stop; ++i) {
                if (i >= 1 && w.rowY(i) > v.yH) break;
                const Gap g = gapOf(w, i, ns, p.rt, Y);
                for (long c = 0; c < g.count; ++c) {
                    const bool last = g.top && c == g.steps;
                    const float y = last ? p.rt
                                         : g.from + g.span * static_cast<float>(c) /
                                                        static_cast<float>(g.steps);
                    if (y < v.yL) continue;
                    if (y > v.yH) {
                        stop = true;
                        break;
                    }
                    const float x = last ? 0.f : rootOrZeroCircle(p.rt, y);
                    if (!(x >= v.xLow && x <= v.xHigh)) continue;
                    const bool first = i >= 1 && c == 0;
                    float cx = x;
                    bool clear = false;
                    if (first) {
                        const float beyondRow =
                            w.rowStart(i) + static_cast<float>(w.rowHalf(i)) * X;
                        if (w.rowHalf(i) > 0 && gridRule && beyondRow <= x && beyondRow >= v.xLow) {
                            cx = beyondRow;
                            clear = true;
                        } else {
                            clear = (w.rowHalf(i) <= 0 || x - outermost(w, i, X) >= p.rmin) &&
                                    clearsRow(w, i - 1, x, y, X, p.rmin) &&
                                    clearsRow(w, i + 1, x, y, X, p.rmin) &&
                                    clearsRow(w, i + 2, x, y, X, p.rmin);
                        }
                    } else {
                        clear = true;
                        for (long q = i - 1; q <= i + 2 && clear; ++q)
                            clear = clearsRow(w, q, x, y, X, p.rmin);
                    }
                    const float dist = std::fabs(v.yT - y);
                    if (clear) {
                        if (!(dist < bestDist)) {
                            stop = true;
                            break;
                        }
                        bestDist = dist;
                        best = {true, cx, y};
                    } else if (first && dist < failDist) {
                        failDist = dist;
                        failRow = i;
                    }
                }
                if (stop) break;
            }
            cursor = std::min(i, nrow);
        }
        if (!best.found) {
            if (v.angle == 0.f) {
                best = onCentreLine(w, p, 1, 2, -p.rt, X, rt);
            } else if (v.angle == 180.f) {
                best = onCentreLine(w, p, nrow, nrow - 1, p.rt, X, rt);
            } else if (failRow > 0 && w.rowHalf(failRow) > 0) {
                // The outermost tube of the remembered row (and its mirror image) gives way.
                best = {true, outermost(w, failRow, X), w.rowY(failRow)};
                w.rowHalf(failRow) -= 1;
            }
        }
        if (!best.found) continue;
        w.tieRodCandX(k) = best.x;
        w.tieRodCandY(k) = best.y;
        if (v.angle == 90.f && best.y != 0.f) d.block.fullSweepFlag = 1;
    }
    return true;
}

}  // namespace kalvo
