// The finished internal tube layout: the hand-over copy of its rows, the tube grid, the
// bundle outline and hydraulic diameter, the U-bend lengths, the gaps to the shell and the
// words of the baffle record.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "bundle/layout_choice.h"
#include "bundle/layout_strips.h"
#include "bundle/layout_windows.h"
#include "bundle/state.h"
#include "core/records/tubelayout.h"
#include "engine.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

constexpr std::int64_t kUTubeHead = 7;
constexpr float kPattern60 = 2.f;
constexpr float kPi = 3.141593f;
constexpr long kRows = TubeLayout::kRows;
// U-bends of more than two passes: tubes of a half row.
constexpr long kMaxBendTubes = 400;

long rowCount(const TubeLayout& b) {
    return static_cast<long>(std::clamp<std::int64_t>(b.rowNum, 0, kRows));
}

bool hasTubes(const TubeLayout& b, long i) {
    return i >= 1 && i <= rowCount(b) && b.rowHalfNum(i) > 0;
}

float outerX(const TubeLayout& b, long i) {
    return b.rowStartX(i) + static_cast<float>(b.rowHalfNum(i) - 1) * b.rowPitchX;
}

// The 60-degree pattern counts a row's width in tube pitches.
float patternWidth(const TubeLayout& b, long i, float pitch) {
    const float n = static_cast<float>(b.rowHalfNum(i));
    return b.rowStartX(i) != 0.f ? (2.f * n - 1.f) * pitch : (2.f * n - 2.f) * pitch;
}

// U-bend lengths and the largest bend radius of a U-tube bundle.
void uBends(TubeLayout& b, const LayoutWork& w, const TubLayArgs& a) {
    b.uBendLenSum = 0.f;
    const long rows = rowCount(b);
    const float X = b.rowPitchX;
    if (a.passes > 2.f) {
        float r1 = w.bestGridX, r2 = w.bestGridX + X / 2.f;
        for (long j = 1; j <= kMaxBendTubes; ++j) {
            long c1 = 0, c2 = 0;
            for (long i = 1; i <= rows; ++i) {
                if (b.rowHalfNum(i) < j) continue;
                if (b.rowStartX(i) <= w.bestGridX)
                    ++c1;
                else
                    ++c2;
            }
            if (c1 == 0 && c2 == 0) break;
            b.uBendLenSum += kPi * r1 * static_cast<float>(c1) + kPi * r2 * static_cast<float>(c2);
            if (c1 > 0) b.uBendRadiusMax = r1;
            if (c2 > 0) b.uBendRadiusMax = r2;
            r1 += X;
            r2 += X;
        }
    } else {
        for (long i = rows / 2 + 1; i <= rows; ++i) {
            const float r = b.rowCentreY(i) - b.laneY(1);
            b.uBendLenSum += kPi * r * static_cast<float>(b.rowTubeNum(i));
            if (b.rowHalfNum(i) > 0) b.uBendRadiusMax = r;
        }
    }
}

// Shell wall to the tube surface of the lowest and of the topmost row with tubes.
void gaps(TubeLayout& b, const LayoutWork& w) {
    const long rows = rowCount(b);
    const float r = w.shellRadius, rt = b.tubeRadius;
    b.bottomTubeGap = b.topTubeGap = 0.f;
    for (long i = 1; i <= rows; ++i)
        if (b.rowHalfNum(i) > 0) {
            b.bottomTubeGap = r + b.rowCentreY(i) - rt;
            break;
        }
    for (long i = rows; i >= 1; --i)
        if (b.rowHalfNum(i) > 0) {
            b.topTubeGap = r - b.rowCentreY(i) - rt;
            break;
        }
    // A side limit inside the outer tube limit: the wall to the tube surface at that limit.
    if (w.sideLimit < w.centreLimit && !(b.impingeGap > 0.f)) b.impingeGap = r - w.sideLimit - rt;
}

// Whole multiples of a spacing from an offset, towards the offset.
float onGrid(float v, float offset, float spacing) {
    const float steps = std::trunc((v - offset) / spacing);
    return std::isfinite(steps) ? steps * spacing + offset : offset;
}

// The record words of the rows and of the first baffle cut.
void recordWords(Engine& e, const TubeLayout& b, const LayoutWork& w) {
    auto& out = e.store.out;
    const long rows = rowCount(b);
    const float X = b.rowPitchX, Y = b.rowPitchY;
    out(rec39::BelowLowestRow) = 0.f;
    out(rec39::AboveTopRow) = 0.f;
    const long h = std::max(rows / 2, 1L);
    for (long i = 1; i <= std::min(h, rows); ++i)
        if (hasTubes(b, i)) {
            out(rec39::BelowLowestRow) = b.rowCentreY(i) - Y;
            break;
        }
    for (long p = h; p <= rows; ++p)
        if (!hasTubes(b, p + 1)) {
            out(rec39::AboveTopRow) = b.rowCentreY(p) + Y;
            break;
        }

    const float c = std::fabs(b.bafCutLine(1)(2));
    const float quarter = b.otlDiam / 4.f;
    if (X > 0.f && Y > 0.f) {
        if (b.bafOrient == 1.f) {
            float dist = c - Y;
            if (!(dist > 0.f)) dist = c;
            if (dist > quarter) dist = onGrid(quarter, w.bestGridY, Y);
            out(rec39::CutRefY) = dist;
            out(rec39::CutRefX) = onGrid(1.5f * dist, w.bestGridX, X);
        } else if (b.bafOrient == 2.f) {
            float dist = c - X;
            if (!(dist > 0.f)) dist = c;
            if (dist > quarter) dist = onGrid(quarter, w.bestGridX, X);
            out(rec39::CutRefX) = dist;
            out(rec39::CutRefY) = onGrid(1.5f * dist, w.bestGridY, Y);
        }
    }

    for (long p = h; p <= rows && p < kRows; ++p) {
        const float lo = b.rowCentreY(p), hi = b.rowCentreY(p + 1);
        if (lo <= out(rec39::Word135) && out(rec39::Word135) < hi) {
            out(rec39::Word125) = out(rec39::Word124);
            out(rec39::Word135) = lo;
        }
        if (lo <= out(rec39::Word136) && out(rec39::Word136) < hi) {
            out(rec39::Word126) = out(rec39::CutRefX);
            out(rec39::Word136) = lo;
        }
    }
}

// The impingement arguments of the layout: the two nozzle ODs, the word passed through, the
// type, gap, diameter, length, width, thickness and distance as given.
ImpPrtArgs impingementArgs(const TubLayArgs& a) {
    const auto& v = a.impingement;
    return ImpPrtArgs{a.shellID, v[0], v[1], v[2], v[3], v[4],
                      v[5],      v[6], v[7], v[8], v[9], a.unitSystem};
}

}  // namespace

BundleOutline bundleOutline(const TubeLayout& b, float tubePitch, float eps) {
    BundleOutline o;
    const long rows = rowCount(b);
    long k0 = 1;
    while (k0 <= rows && b.rowHalfNum(k0) <= 0) ++k0;
    if (k0 > rows) return o;
    const float X = b.rowPitchX;
    const bool p60 = b.patternCode == kPattern60;
    float px = outerX(b, k0), py = b.rowCentreY(k0);
    float perimeter = p60 ? patternWidth(b, k0, tubePitch) : px;
    float area = 0.f;
    long last = k0;
    for (long i = k0; i <= rows && b.rowHalfNum(i) > 0; ++i) {
        last = i;
        const float xi = outerX(b, i);
        const float dy = b.rowCentreY(i) - py;
        if (p60 && px > xi && i < rows && std::fabs(px - outerX(b, i + 1)) <= eps) continue;
        if (xi == px) {
            perimeter += dy;
            area += dy * px;
        } else {
            float hi = std::max(xi, px);
            const float lo = std::min(xi, px);
            // A pitch at a time along the row while a whole pitch is left (bounded: the
            // half rows hold at most 400 pitches).
            for (long s = 0; s < 400 && X > 0.f && lo <= hi - X + eps; ++s) {
                perimeter += X;
                hi -= X;
            }
            const float r = hi - lo;
            perimeter += std::sqrt(r * r + dy * dy);
            area += dy * lo + dy * r / 2.f;
        }
        px = xi;
        py = b.rowCentreY(i);
    }
    o.perimeter = 2.f * (perimeter + (p60 ? patternWidth(b, last, tubePitch) : px));
    o.area = 2.f * area;
    return o;
}

void LAYCPY(TubeLayout& b) {
    b.rowX = b.rowStartX;
    b.rowY = b.rowCentreY;
    b.rowCount = b.rowNum;
    for (long i = 1; i <= TubeLayout::kRows; ++i) b.tubesPerRow(i) = b.rowTubeNum(i);
    b.passRibCount = b.passBandNum;
    b.bandFirstRowX = b.bandFirstRow;
    b.bandRowNumX = b.bandRowNum;
    b.tubeToTubeX = b.rowPitchX;
    b.passRibDistance = b.laneY;
    b.tieRodLocX = b.tieRodX;
    b.tieRodLocY = b.tieRodY;
    b.tieRodDia = b.tieRodDiam;
    b.spacerDia = b.spacerDiam;
    for (long j = 1; j <= TubeLayout::kBafCuts; ++j)
        b.bafCutDistance(j) = std::fabs(b.bafCutLine(j)(1));
}

void finishTubeLayout(Engine& e, LayoutData& d, TubLayArgs& a, bool overflow) {
    TubeLayout& b = d.block;
    LayoutWork& w = d.work;
    // A layout of its own without a grid of its own leaves the run's grid alone.
    std::unique_ptr<TubeGrid> own;
    if (d.grid == nullptr && &d.block != &e.tubeLayout) own = std::make_unique<TubeGrid>();
    TubeGrid& g = d.grid != nullptr ? *d.grid : own ? *own : e.bundle.tubeGrid;
    // No trial kept: no rows, bands, lanes or tie rods from an earlier geometry.
    if (w.bestTrial == 0) clearLayoutRows(b);

    BundleOutline outline;
    if (!overflow) {
        if (b.useStoredLayout == 1) {
            b.tieRodX = b.tieRodLocX;
            b.tieRodY = b.tieRodLocY;
        } else {
            b.tieRodLocX = b.tieRodX;
            b.tieRodLocY = b.tieRodY;
        }
        LAYCPY(b);
        if (b.tubeNumBest > 0) {
            b.passArrangementType = static_cast<float>(w.bestArrangement);
            b.passLayoutType = static_cast<float>(w.bestArrangement);
            b.passNum = a.passes;
            TUBGRD(e, b, g);
        }
        if (rowCount(b) >= 1) {
            outline = bundleOutline(b, b.tubePitch, w.eps);
            b.bundleHydDiam =
                outline.perimeter > 0.f ? 4.f * outline.area / outline.perimeter : 0.f;
            e.store.out(rec39::BundleArea2) = outline.area;
            e.store.out(rec39::BundlePerimeter2) = outline.perimeter;
            if (w.rearHead == kUTubeHead) uBends(b, w, a);
        } else {
            b.bundleHydDiam = 0.f;
        }
        gaps(b, w);
    }

    recordWords(e, b, w);

    e.store.out(rec39::BundleArea) = outline.area;
    e.store.out(rec39::BundlePerimeter) = outline.perimeter;
    e.store.out(rec39::PassLaneWidth) = b.passLaneWidth;
    b.passArrangementType = static_cast<float>(w.bestArrangement);
    b.passLayoutType = static_cast<float>(w.bestArrangement);
    LAYCPY(b);
    if (b.useStoredLayout != 1 && rowCount(b) >= 1) SEALST(b, g, a.unitSystem, a.sealStrips);
    // The plate goes to the impingement plate's cells only from the run's own layout.
    IMPPRT(b, impingementArgs(a), &b == &e.tubeLayout ? &e.master : nullptr);
    WindowCounts ownWindows;
    WINCNT(b, g, &b == &e.tubeLayout ? e.bundle.windows : ownWindows);
}

float layoutTubeCount(const TubeLayout& b, const TubeGrid& g) {
    const float grid = static_cast<float>(g.gridTubeCnt);
    return g.gridTubeCnt > 0 && grid < b.tubeCount ? grid : b.tubeCount;
}

}  // namespace kalvo
