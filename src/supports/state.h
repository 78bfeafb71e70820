#pragma once
// Supports, wind and seismic loads: the values the support steps leave for the summary
// results.

#include "core/block.h"
#include "core/records/saddle_div2.h"
#include "core/records/support.h"

namespace kalvo {

// SaddleDiv2Results: the ASME Division 2 saddle results (single-precision words numbered
// from 1), read by the saddle summary when the division flag is 2.
using SaddleDiv2Results = Block<float, sdv2::ResultSize, "SaddleDiv2Results">;
// SaddleDiv2Inputs: the inputs and derived geometry the Division 2 saddle analysis took.
using SaddleDiv2Inputs = Block<float, sdv2::InputSize, "SaddleDiv2Inputs">;

// LegCheckResults: the EN 13445 leg and bracket check; the vertical supports fill words 12
// to 17 (suprec::legcheck) before the check, which fills the others. Kept for the run.
using LegCheckResults = Block<float, suprec::legcheck::Size, "LegCheckResults">;

// RingSupportResults: the name of the support ring's material (its first 60 characters),
// written by the ring design and printed by the ring report.
using RingSupportResults = FixedText<60>;

// SadCheckCells: the checks of the saddle sizing for the summary results: the tension
// stress of the splitting force with its allowable 0.6 Fy, the web bending stress with its
// allowable 2/3 Fy, the two base plate stresses (allowable 2/3 Fy) and the three flags.
struct SadCheckCells {
    float tension = 0.f;
    float tensionAllowable = 0.f;
    float bending = 0.f;
    float bendingAllowable = 0.f;
    float basePlate1 = 0.f;  // the bearing-strip form
    float basePlate2 = 0.f;  // the beam form
    bool tensionOver = false;
    bool bendingOver = false;  // also read by the next pass as the flag of the pass before
    bool basePlateOver = false;
};

struct SupportsState {
    SaddleDiv2Results saddleDiv2{};
    SaddleDiv2Inputs saddleDiv2Inputs{};
    // Number of saddle ribs the support dimensions chose in this run (0 none yet); the
    // later calls of the run keep it.
    float ribs = 0.f;
    // The Zick analysis: the yield strength of the shell material it looked up (0 until a
    // call did; handed in and out of each call), and the type code and depth of the front
    // end that a call whose rules set none keeps from the call before.
    float zickYield = 0.f;
    float zickFrontEndType = 0.f;
    float zickFrontEndDepth = 0.f;
    // The wind and seismic step of a vertical unit: the radial extent of the base plate that
    // the standard support offsets gave, and the last positive bolt edge distance (0 until
    // a call of the run found one).
    float windRadialExtent = 0.f;
    float windEdgeDistance = 0.f;
    // The saddle sizing: its checks, and its working copies of the web bending angle and of
    // the wear plate thickness it raised (the Zick record keeps its own words).
    SadCheckCells sadCheck{};
    float saddleWebAngle = 0.f;
    float saddleWearPlate = 0.f;
    LegCheckResults legCheck{};
    // The support ring: its material name, and whether the ring analysis has reserved the
    // support record's key in this run.
    RingSupportResults ring{};
    bool ringKeyReserved = false;
    // The bracket check of legs or brackets: a pad declined (-1) in a pass of this run stays
    // declined, so that a later pass does not default the cleared pad cell.
    bool padDeclined = false;
};

}  // namespace kalvo
