#pragma once
// The trial layouts of the internal tube layout: a short fixed list of grid positions, each
// swept row by row from the bottom of the tube field with pass lanes closed by area, the
// lower half mirrored where the field is symmetric; then the baffle cut lines moved onto the
// tube grid and the tie rods placed where they clear the tubes (or in place of tubes).
// Lengths in the calculation's length unit.

#include <cstdint>
#include <functional>

#include "bundle/tublay.h"

namespace kalvo {

// The trial lists by tube passes and pass arrangement.
enum class TrialList : char { A = 'A', B = 'B', C = 'C', D = 'D', E = 'E' };
TrialList trialList(std::int64_t passes, std::int64_t arrangement);

// How a trial of a list begins: run it, pass over it, or end the list there.
enum class TrialStep { Run, Skip, End };
// Sets the grid position, first-row shift and field area of trial k of the list (values the
// trial does not set keep those of the trial before it).
TrialStep setTrial(TrialList list, long k, LayoutData& d, const TubLayArgs& a);

// The outcome of a row sweep.
enum class TrialEnd {
    Complete,   // every pass band holds rows
    Discarded,  // fewer or more bands than the arrangement asks for
    Overflow,   // rows or a half count beyond the row tables: the whole search ends
};
// The trial start and the row sweep of the trial set up by setTrial, with the mirroring of
// the lower half.
TrialEnd sweepTrial(LayoutData& d, const TubLayArgs& a);

// Moves the baffle cut lines of the trial onto the nearest line of tube centres.
void alignCutLines(LayoutData& d);

// What the tie-rod placement works with.
struct TieRodPlan {
    long t = 0;                           // row of the tie-rod tables: 1 (4 rods) to 5 (12 rods)
    long cutClass = 0;                    // 1 small, 2 medium, 3 large baffle cut
    float startAngle = 0;                 // degrees from the bottom of the bundle
    long positions = 0;                   // positions on the right half, bottom and top included
    float step = 0;                       // angular step, degrees
    long k1 = 0, k2 = 0, k3 = 0, k4 = 0;  // edge positions (0: none)
    float rsp = 0, clr = 0, rmin = 0;     // spacer radius, clearance, least centre distance
    float rt = 0;                         // radius of the tie-rod circle
};
TieRodPlan tieRodPlan(const LayoutData& d, const TubLayArgs& a);

// Window of tie-rod position k: the heights yL..yH searched, the target height and the
// allowed x range. `beyond` is set when an edge range of vertical cut lines leaves the
// tie-rod circle.
struct TieRodWindow {
    float angle = 0, yL = 0, yH = 0, yT = 0, xLow = 0, xHigh = 0;
    bool beyond = false;
};
TieRodWindow tieRodWindow(const LayoutData& d, const TieRodPlan& plan, long k);

// Places the tie rods of the trial (candidates 1 to 7, right half). False when the search of
// layouts ends (an edge range beyond the tie-rod circle).
bool placeTieRods(LayoutData& d, const TubLayArgs& a);

// Which trial a complete trial is.
struct TrialInfo {
    long series = 1;  // 2: the trials repeated with pass arrangement 2
    long trial = 0;
    TrialList list = TrialList::A;
};
// Called with every complete trial, its cut lines aligned and tie rods placed.
using TrialVisitor = std::function<void(Engine&, LayoutData&, const TrialInfo&)>;

// Runs the trial lists on the set-up and arrangement already made. False when the search
// ended early (work.searchEnded).
bool runLayoutTrials(Engine& e, LayoutData& d, TubLayArgs& a, const TrialVisitor& visit);

// V_TUBLAY on the given layout state, every complete trial shown to `visit`.
void V_TUBLAY(Engine& e, LayoutData& d, TubLayArgs& a, const TrialVisitor& visit);

}  // namespace kalvo
