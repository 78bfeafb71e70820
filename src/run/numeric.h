#pragma once
// Numeric helpers shared by the calculation: rounding to a step, plate thickness rounding,
// the default corrosion allowance, temperature conversion, standard pipe sizes and walls,
// and interpolation on lines, log scales and families of curves. Values are single
// precision and in the run's units unless a routine says otherwise.

#include <cstdint>
#include <span>
#include "core/rc_words.h"

namespace kalvo {

struct Engine;

// The run's unit system is US customary: run control word 95 is neither SI (2) nor
// metric (3).
bool usCustomary(const Engine& e);
// The run's length units in one inch (run control word 100): 1 in US runs, 25.4 otherwise.
float lengthPerInch(const Engine& e);

// A length of the standard data (the standard pipe length, the stock plate sizes) in the
// run's length units. The standard data state their lengths in the unit system of the
// label record's word 1 (run-control word rc::StdDataUnitSystem): millimetres when it is
// SI (2), inches otherwise; the run's length units in one inch are run-control word
// rc::LengthUnitsPerInch.
float standardDataLength(const Engine& e, float value);

// Rounds `value` to a multiple of `step`: direction 1 up (a value within 1e-5 above a
// multiple stays on it), 0 up without that tolerance, -1 down. Negative values are not
// rounded (they come back shifted by the tolerance). A zero step leaves the value as it is.
float RNDINC(float value, float direction, float step);

// Temperature: direction above 1 converts Celsius to Fahrenheit, otherwise Fahrenheit to
// Celsius.
float TMPCNV(float temperature, float direction);

// Standard pipe table: 31 sizes, 1/8 in to 42 in.
inline constexpr int kPipeSizes = 31;
inline constexpr int kPipeSchedules = 15;  // 5S 10S 10 20 30 STD 40 60 XS 80 100 120 140 160 XXS
struct PipeSize {
    float nominalIn;
    float nominalMm;
    float odIn;
};
// Entry k (1-based) of the pipe size table.
const PipeSize& pipeSize(int k);
// Nominal wall in inches of size k, schedule j (both 1-based); 0 when the size has no
// such schedule or either index lies outside the table.
float pipeWall(std::int64_t size, std::int64_t schedule);


// Standard pipe wall for a required wall: the thinnest admissible schedule wall of the
// size not below `requiredWall`, or the wall of schedule `scheduleIndex` when it is above 0.
// A nozzle pad reads its option from master cells 3428 to 3430. Warnings 54 (pad) and 201 report a size without an
// admissible wall; the result then is the required wall (9999 for a pad with option 2).
void V_PIPSC(Engine& e, std::int64_t typeIndex, std::int64_t sizeIndex, std::int64_t scheduleIndex,
             float requiredWall, float& wall);

// The straight line through (x1, y1) and (x2, y2) at x; y1 when x1 = x2.
float LININT(float x, float x1, float x2, float y1, float y2);

// Interpolation between two points. Scale 1 linear, 2 logarithmic y, 3 logarithmic x,
// 4 both logarithmic (natural logarithms). Direction 1 sets y from x, 2 sets x from y.
// Two equal points give that point's value; equal abscissae (ordinates for direction 2)
// otherwise leave the output as it was. Where a logarithmic axis meets a value of 0 or
// less, the output is the value of the nearer of the two points.
void INTRP2(float x1, float y1, float x2, float y2, float& x, float& y, std::int64_t scale,
            std::int64_t direction);

// Interpolation on a family of curves: point j of curve c at (c - 1) * points + j of the
// x and y tables, curve parameters ascending, x ascending within a curve; x is held to the
// ends of the curves. Status 1 (and `result` untouched) when a bracketing value lies at or
// below 0 on a logarithmic x axis or on the y axis, or when the tables do not hold the
// curves; the status is never cleared. A parameter above the last curve uses the last
// curve and writes three lines to the console.
void NZLCHA(Engine& e, std::span<const float> xTable, std::span<const float> yTable,
            std::span<const float> curveParams, std::int64_t points, std::int64_t curves,
            std::int64_t scale, float x, float parameter, float& result, std::int64_t& status);

}  // namespace kalvo
