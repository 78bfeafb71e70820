#pragma once
// The decision of the internal tube layout: the passes of each complete trial balanced
// (trimmed when they differ too much or when a tube count is required), the best trial kept;
// after the search the kept layout copied into the hand-over part of the block, expanded into
// the tube grid and measured (outline, U-bends, gaps to the shell, baffle record words).
// Lengths in the calculation's length unit.

#include <cstdint>

#include "bundle/tublay.h"

namespace kalvo {

// What the pass balance made of a trial.
enum class TrialOutcome {
    Kept,       // the best trial so far: stored in part B of the block
    Passed,     // complete, but not better than the best one
    Discarded,  // a pass band without tubes
};
// The pass balance of the complete trial in d.work, the choice against the best so far and,
// for a better trial, its storage.
TrialOutcome balanceAndChoose(Engine& e, LayoutData& d, const TubLayArgs& a);

// After the search: the hand-over copy, the tube grid, the outline, U-bends, gaps, the baffle
// record words and the final steps. `overflow`: the search ended with rows or a range beyond
// the tables (the grid and the measures are then not made).
void finishTubeLayout(Engine& e, LayoutData& d, TubLayArgs& a, bool overflow);

// The outline of a layout's right half from the bottom row up.
struct BundleOutline {
    float area = 0.f;       // whole bundle
    float perimeter = 0.f;  // whole bundle
};
BundleOutline bundleOutline(const TubeLayout& b, float tubePitch, float eps);

// LAYCPY: the layout result (part B) into the hand-over part A of the block.
void LAYCPY(TubeLayout& b);

// TUBGRD: the hand-over row tables expanded into the tube grid, its counts, its outer tube
// limit and the clearances under the shell nozzles.
void TUBGRD(Engine& e, TubeLayout& b, TubeGrid& g);
// MAPCOD: the code of a tube-map character: 1, 2, 3 for "1", "2", "3", else 0.
float MAPCOD(char c);
// GRDCNT: row, grid and column counts and the ascending column list of the grid.
void GRDCNT(Engine& e, const TubeLayout& b, TubeGrid& g);

// The tube count the bundle takes from the layout: the grid's count when it is above 0 and
// below the layout's total (a stored layout with empty positions), else the total.
float layoutTubeCount(const TubeLayout& b, const TubeGrid& g);

}  // namespace kalvo
