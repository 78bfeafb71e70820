#pragma once
// The U-shaped bellows expansion joint of the RUVOZ-rule fixed tubesheet: its movement from
// the differential expansion of shell and tubes, the ply thickness, convolution height and
// number of convolutions by the bellows stress and fatigue rules (plain form 3, or form 4
// reinforced by rings), and its spring rate; and the chart coefficients Cp, Cf and Cd of
// the U-shaped bellows method.

#include <cstdint>

namespace kalvo {

struct Engine;

// The chart coefficients of one lookup. `missing`: the lookup needed a chart row that the
// engine does not hold (all three are then 0); `lowerCurve` and `upperCurve` are the C2 of
// the two rows the lookup read.
struct BellowsChartCoefficients {
    float cp = 0.f;
    float cf = 0.f;
    float cd = 0.f;
    bool missing = false;
    float lowerCurve = 0.f;
    float upperCurve = 0.f;
};

// POLCRV: Cp, Cf and Cd at (C1, C2). C2 falls in one of 14 brackets of the curves 0.2, 0.4,
// ..., 1.6, 2.0, 2.5, ..., 4.0 (upper bounds inclusive: C2 <= 0.2 is bracket 1, above 4.0
// bracket 14); the two curves of the bracket (those of brackets 2 and 13 for brackets 1 and
// 14) are evaluated as polynomials of degree 7 in C1, and one straight line in C2 through
// them gives the coefficient, continued beyond the first and the last curve. A row of a
// curve that is not in the data makes the lookup missing, unless C2 lies on the other curve
// (the line then gives that curve's value alone).
BellowsChartCoefficients POLCRV(float c1, float c2);

// The chart source of a bellows design: POLCRV, or a stand-in of the tests.
using BellowsChart = BellowsChartCoefficients (*)(float c1, float c2);

// The 27 arguments of TSCDAT, in the order of the call. "out": TSCDAT fills it; "in": the
// caller gives it (0: none); "in/out": both.
struct RuvozBellowsArgs {
    float designTemp = 0.f;       // 1 out: the shell-side design temperature
    float material = 0.f;         // 2 in/out: bellows material (the shell's when none)
    float ringMaterial = 0.f;     // 3 out: ring material (1176 when none)
    float shellOD = 0.f;          // 4 out: Do
    float shellThickness = 0.f;   // 5 out
    float ply = 0.f;              // 6 out: the given ply thickness t
    float pressure = 0.f;         // 7 out: P, the shell-side pressure of the joint design
    float givenHeight = 0.f;      // 8 in: a given convolution height w
    float givenPitch = 0.f;       // 9 out: the given pitch q
    float givenRadius = 0.f;      // 10 out: the given convolution radius r
    float givenRingRadius = 0.f;  // 11 in: a given ring radius L
    float movement = 0.f;         // 12 out: the total axial movement
    float plies = 0.f;            // 13 in/out: n, 1 when 0 or less
    float springRate1 = 0.f;      // 14 out: first spring rate
    float springRate2 = 0.f;      // 15 out: second spring rate
    float givenSpringRate1 = 0.f;  // 16 in
    float givenSpringRate2 = 0.f;  // 17 in
    float givenConvolutions = 0.f;  // 18 out: the given N
    float form = 0.f;             // 19 out: 3 plain, 4 reinforced
    float innerDiameter = 0.f;    // 20 out: the bellows outside diameter less 2 t
    float height = 0.f;           // 21 out: the final w
    float bellowsOD = 0.f;        // 22 in/out: given outside diameter; the designed one
    float insideDiameter = 0.f;   // 23 in/out: Db where 0 or less
    float givenThickness = 0.f;   // 24 in: a given ply thickness
    float radiusA = 0.f;          // 25 out: the first given convolution radius
    float radiusB = 0.f;          // 26 out: the second
    float givenAllowable = 0.f;   // 27 in: a given allowable stress of the bellows
    // Not of the 27: where the design ends for a chart row the data do not hold, the curve
    // C2 of the first such row and the C2 the design needed (0 otherwise).
    float missingCurve = 0.f;
    float neededC2 = 0.f;
};

// How a bellows design ended. Designed: the design (or check) ran to its end and its results
// are written. LifeShort: more convolutions could not reach the required life, or the
// design passed its bound of restarts (message 190 posted); the last design is written.
// The others stop before any result is written, with a status log line: a chart row the
// design needs is not in the data; S, Eb, E0, P or q is not positive (for form 4 also Er);
// the form code is neither 3 nor 4.
enum class RuvozBellowsEnd : std::int8_t {
    Designed,
    LifeShort,
    ChartMissing,
    InvalidInput,
    UnknownForm,
};

// TSCDAT: gathers the joint's data (MasterArray slot 117 and its companions, the shell and
// tube cells, RunControl words 24, 76 and 95) into `a`, designs or checks the U-shaped
// bellows, writes the design into the joint's cells, the working record (the first 200
// words of CompRecIn) and, for joint types 93 and 94, component-store key 118. The shell
// and tube expansion coefficients are looked up once per run. `chart` gives the chart
// coefficients (POLCRV unless a test stands in).
RuvozBellowsEnd TSCDAT(Engine& e, RuvozBellowsArgs& a, BellowsChart chart = POLCRV);

}  // namespace kalvo
