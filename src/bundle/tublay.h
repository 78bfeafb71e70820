#pragma once
// The internal tube layout: its arguments and the set-up that settles everything that does
// not depend on where the tube grid sits.

#include <array>
#include <cstdint>

namespace kalvo {

struct Engine;
struct TubeLayout;
struct LayoutWork;
struct TubeGrid;

// The arguments of V_TUBLAY in their order. Lengths in the calculation's length unit.
struct TubLayArgs {
    std::int64_t mode = 3;    // 3: the full layout
    float unitSystem = 1.f;   // 1 US customary; 2, 3 millimetres
    float shellTypeNo = 0.f;  // tens digit of the shell type code: 1 E, 2 F, 3 G, 4 H, ...
    float rearHeadNo = 0.f;   // tens digit of the rear head code: 7 U
    float temaClass = 0.f;    // 1 B, 2 C, 3 R, 4 none
    float shellID = 0.f;      // shell inside diameter
    float otlDiam = 0.f;      // outer tube limit diameter
    float tubeOD = 0.f;
    float tubePitch = 0.f;
    float pattern = 0.f;          // 1 30, 2 60, 3 90, 4 45 degrees
    float passes = 0.f;           // tube passes
    float passArrangement = 0.f;  // in and out: pass arrangement type 0 to 3
    float bafType = 0.f;          // 1 single, 2 double, 3 triple segmental, 4 uncut, 5 no tubes
                                  //   in the window
    float bafCut = 0.f;           // baffle cut, fraction of the shell inside diameter
    float bafCut2 = 0.f, bafCut3 = 0.f;  // inner cuts (0: by table)
    float bafOrient = 0.f;               // 1 horizontal, 2 vertical, 3 45-degree cut lines
    float baffleOD = 0.f;                // 0: shell ID less the clearance
    float sideGap = 0.f, topGap = 0.f, bottomGap = 0.f;  // tube-free distances from the wall
    float minUBendDiam = 0.f;                            // in and out
    float baffleClearance = 0.f;                         // diametral (0: by shell size)
    float tieRodSwitch = 0.f;                            // 0 or more: the tie-rod defaults apply
    float tieRodDiam = 0.f, spacerDiam = 0.f;            // 0: by shell size
    float tubeLength = 0.f;
    float requiredTubes = 0.f;                   // 0: as many as fit
    float laneWidth = 0.f;                       // pass lane width (0: by shell size)
    float passDeviation = 0.f;                   // allowed pass deviation, percent (0: 5 %)
    float gridOffsetX = 0.f, gridOffsetY = 0.f;  // 0: by trial
    float firstRowShift = 0.f;                   // 1 not shifted, 2 shifted, 0 by trial
    float rowOption = 0.f;    // 1: a lane at the centre of an even number of bands; 2: trim
                              //   a single pass from the top only
    float tieRodCount = 0.f;  // 0: by shell size
    float sealStrips = 0.f;   // for the sealing strips
    std::array<float, 10> impingement{};  // for the impingement protection
    float plateLane = 0.f;  // least default lane: the partition plate and its groove clearance
    float alloyLaneDeduction = 0.f;       // 0.125 for alloy partition plates (not scaled by unit)
};

// The layout's state: the block it fills and its work data. The run's layout works on
// e.tubeLayout and e.bundle.layoutWork; a layout of its own works on blocks of its own.
struct LayoutData {
    TubeLayout& block;
    LayoutWork& work;
    TubeGrid* grid = nullptr;  // the tube grid; none given: the run's (e.bundle.tubeGrid)
};

// V_TUBLAY: the internal tube layout of the run.
void V_TUBLAY(Engine& e, TubLayArgs& a);
// The same on the given layout state.
void V_TUBLAY(Engine& e, LayoutData& d, TubLayArgs& a);

// The set-up: returns false when no layout is made (the layout is then empty and the
// reason is on the status log).
bool tubeLayoutSetup(Engine& e, LayoutData& d, TubLayArgs& a);
// The pass arrangement of type work.arrangement: bands, lane area, lanes below the centre.
void tubeLayoutArrangement(Engine& e, LayoutData& d, TubLayArgs& a);
// An empty layout: no rows, bands, lanes or tie rods.
void emptyTubeLayout(LayoutData& d);
// The row, band, lane and tie-rod tables of the layout result emptied, no rows.
void clearLayoutRows(TubeLayout& b);

}  // namespace kalvo
