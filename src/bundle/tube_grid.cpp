// The tube grid: the rows of the finished layout expanded into one position and one code per
// tube, the tubes per row, per column and in all, the outer tube limit of the grid and the
// clearance between the shell wall and the first tubes under the shell nozzles.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "bundle/layout_choice.h"
#include "bundle/state.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

// Expands the per-row summary of a tube layout (tube count, innermost x, y) into a signed x and a
// code for each position, then derives counts and clearances from that table. TUBGRD drives the
// work: it clears the totals, fills the positions, has GRDCNT tally rows and columns, and lastly
// measures the outer limit and the nozzle gaps. The gaps read the sorted column list and the
// tallies, so they must follow the count.
constexpr std::int64_t kStatusLevel = 1;
constexpr std::int64_t kEmptyPosition = 1;
constexpr float kOnCentre = 1e-5f;
constexpr float kSameX = 1e-4f;
constexpr long kRows = TubeGrid::kRows;
constexpr long kTubes = TubeGrid::kTubes;

long gridRows(const TubeLayout& b) {
    return static_cast<long>(std::clamp<std::int64_t>(b.rowCount, 0, kRows));
}

// Positions filled in row r: its tubes, at most a grid row.
long filled(const TubeLayout& b, long r) {
    // The count returned must match what TUBGRD writes, because the tables are not cleared beyond
    // it. Rows are symmetric about x = 0: off centre an odd count loses one (7 gives 6), on centre
    // an even count loses one (8 gives 7).
    const std::int64_t n = std::clamp<std::int64_t>(b.tubesPerRow(r), 0, kTubes);
    if (n == 0) return 0;
    const std::int64_t h = std::fabs(b.rowX(r)) >= kOnCentre ? n / 2 : (n - 1) / 2;
    return static_cast<long>(std::fabs(b.rowX(r)) >= kOnCentre ? 2 * h : 2 * h + 1);
}

std::int64_t mapCode(const TubeLayout& b, long r, long k) {
    return static_cast<std::int64_t>(MAPCOD(b.tubeMap(r).at(static_cast<std::size_t>(k))));
}

// Shell wall to the first occupied row (or column) on the side of a nozzle.
float nozzleGap(const TubeLayout& b, const TubeGrid& g, float id, std::int64_t orient) {
    // A nozzle without a bore has no gap and yields 0, as does an orientation other than the four
    // handled below.
    if (!(id > 0.f)) return 0.f;
    const float r = b.shellID / 2.f, rt = b.tubeOD / 2.f;
    const long rows = gridRows(b);
    const long cols =
        static_cast<long>(std::clamp<std::int64_t>(g.colNum, 0, TubeGrid::kXPositions));
    bool byRows = true;
    long first = 0, step = 0, count = 0;
    switch (orient) {
        case 0:
            first = rows, step = -1, count = rows;
            break;
        case 180:
            first = 1, step = 1, count = rows;
            break;
        case 90:
            byRows = false, first = cols, step = -1, count = cols;
            break;
        case 270:
            byRows = false, first = 1, step = 1, count = cols;
            break;
        default:
            return 0.f;
    }
    float gap = 0.f;
    // Walks inward from the nozzle side and stops at the first line holding a tube. Lines with
    // only empty positions are passed over; if none holds a tube, the gap of the last line visited
    // is returned.
    for (long n = 0, i = first; n < count; ++n, i += step) {
        const float v = byRows ? std::fabs(b.rowY(i)) : std::fabs(g.colX(i));
        gap = r - v - rt;
        if ((byRows ? g.rowTubeCnt(i) : g.colTubeCnt(i)) > 0) break;
    }
    return gap;
}

}  // namespace

float MAPCOD(char c) {
    switch (c) {
        case '1':
            return 1.f;
        case '2':
            return 2.f;
        case '3':
            return 3.f;
        // Any other character, a blank included, becomes 0, which counts as a tube since only code
        // 1 marks an empty position.
        default:
            return 0.f;
    }
}

// Only adds to the tallies, so the caller must zero them and fill the positions first.
void GRDCNT(Engine& e, const TubeLayout& b, TubeGrid& g) {
    const long rows = gridRows(b);
    for (long r = 1; r <= rows; ++r)
        for (long k = 1; k <= filled(b, r); ++k)
            if (g.tubeCode(r)(k) != kEmptyPosition) {
                ++g.rowTubeCnt(r);
                ++g.gridTubeCnt;
            }

    bool full = false;
    for (long r = 1; r <= rows; ++r) {
        for (long k = 1; k <= filled(b, r); ++k) {
            const float x = g.tubeX(r)(k);
            long j = 0;
            for (long c = 1; c <= g.colNum; ++c)
                if (std::fabs(x - g.colX(c)) < kSameX) {
                    j = c;
                    break;
                }
            // Empty positions also open a column, so a listed column can have a tube count of 0.
            if (j == 0) {
                if (g.colNum >= TubeGrid::kXPositions) {
                    // Beyond the column list: counted in the row and the grid only.
                    full = true;
                    continue;
                }
                j = static_cast<long>(++g.colNum);
                g.colX(j) = x;
            }
            if (g.tubeCode(r)(k) != kEmptyPosition) ++g.colTubeCnt(j);
            // A new column sinks from the end to its place, its count moving with it, which keeps
            // colX ascending. If x matched the last column instead, the order already holds and
            // nothing moves.
            if (j == g.colNum && g.colNum >= 2) {
                for (; j > 1 && g.colX(j - 1) > g.colX(j); --j) {
                    std::swap(g.colX(j - 1), g.colX(j));
                    std::swap(g.colTubeCnt(j - 1), g.colTubeCnt(j));
                }
            }
        }
    }
    if (full)
        hostStatusLine(e, kStatusLevel,
                       " TUBGRD - more than 400 tube columns: the others are in no column");
}

void TUBGRD(Engine& e, TubeLayout& b, TubeGrid& g) {
    g.colNum = 0;
    g.colX = {};
    g.colTubeCnt = {};
    g.rowTubeCnt = {};
    g.gridTubeCnt = 0;
    if (b.useStoredLayout != 1)
        for (long r = 1; r <= TubeLayout::kRows; ++r) b.tubeMap(r).blank();
    const long rows = gridRows(b);
    // Without rows the totals stay zero, while the outer limit and nozzle gaps keep their previous
    // values.
    if (rows < 1) return;

    const float p = b.tubeToTubeX;
    for (long r = 1; r <= rows; ++r) {
        const std::int64_t n = std::clamp<std::int64_t>(b.tubesPerRow(r), 0, kTubes);
        if (n == 0) continue;
        long h = 0, c = 0;
        float s = 0.f;
        if (std::fabs(b.rowX(r)) >= kOnCentre) {
            h = static_cast<long>(n / 2);
            s = b.rowX(r);
        } else {
            h = static_cast<long>((n - 1) / 2);
            s = p;
            c = 1;
            g.tubeX(r)(h + 1) = 0.f;
            g.tubeCode(r)(h + 1) = mapCode(b, r, h + 1);
        }
        // Fills outward from the middle in mirrored pairs. With pitch 1, six tubes and rowX 0.5,
        // slots 4, 5, 6 get 0.5, 1.5, 2.5 and slots 3, 2, 1 their negatives; with five tubes on
        // centre, slot 3 is 0 and the pairs start at slots 4 and 2.
        for (long i = 1; i <= h; ++i) {
            const float x = s + static_cast<float>(i - 1) * p;
            g.tubeX(r)(h + c + i) = x;
            g.tubeCode(r)(h + c + i) = mapCode(b, r, h + c + i);
            g.tubeX(r)(h - i + 1) = -x;
            g.tubeCode(r)(h - i + 1) = mapCode(b, r, h - i + 1);
        }
    }

    GRDCNT(e, b, g);

    float m = 0.f;
    for (long r = 1; r <= rows; ++r) {
        const long n = filled(b, r);
        if (n < 1) continue;
        const float y = b.rowY(r);
        // Within a row the end positions lie farthest from the centre, so only these two are
        // measured; a single-tube row visits the same one twice without effect.
        for (const long k : {1L, n}) {
            if (g.tubeCode(r)(k) == kEmptyPosition) continue;
            const float x = g.tubeX(r)(k);
            m = std::max(m, std::sqrt(x * x + y * y));
        }
    }
    g.gridOtlDiam = 2.f * m + b.tubeOD;

    b.nozzleTubeGap(1) = nozzleGap(b, g, b.shellInletID, b.shellInletOrient);
    b.nozzleTubeGap(2) = nozzleGap(b, g, b.shellOutletID, b.shellOutletOrient);
}

}  // namespace kalvo
