/*
 * Supports the calculation with unit lookups, rounding, pipe wall selection and curve reading, and
 * keeps no state of its own. The pipe tables are in inches, so wall selection divides the required
 * wall by the run's length units per inch, searches, and multiplies the result back. Curve reading
 * builds on the two-point interpolation: it reads the curves on either side of a parameter at x,
 * then interpolates between the two readings with the same routine. Interpolation outputs are
 * passed by reference and may be left unchanged, so their values on entry matter.
 */
#include "run/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/slots.h"
#include "core/rc_words.h"
#include "core/cells/nozzle.h"
#include "core/codes.h"
#include "core/words.h"
#include "engine.h"
#include "run/console.h"
#include "run/messages.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

// Standard pipe sizes: nominal size in inches and in millimetres (as the diameters of SI
// and metric jobs are matched) and the outside diameter in inches of ASME B36.10M.
constexpr std::array<PipeSize, kPipeSizes> kPipes{{
    {0.125f, 3.f, 0.405f}, {0.25f, 7.f, 0.54f},   {0.375f, 10.f, 0.675f}, {0.5f, 13.f, 0.84f},
    {0.75f, 19.f, 1.05f},  {1.f, 25.f, 1.315f},   {1.25f, 32.f, 1.66f},   {1.5f, 38.f, 1.9f},
    {2.f, 51.f, 2.375f},   {2.5f, 64.f, 2.875f},  {3.f, 76.f, 3.5f},      {3.5f, 89.f, 4.f},
    {4.f, 102.f, 4.5f},    {5.f, 127.f, 5.563f},  {6.f, 152.f, 6.625f},   {8.f, 203.f, 8.625f},
    {10.f, 254.f, 10.75f}, {12.f, 305.f, 12.75f}, {14.f, 356.f, 14.f},    {16.f, 406.f, 16.f},
    {18.f, 457.f, 18.f},   {20.f, 508.f, 20.f},   {22.f, 559.f, 22.f},    {24.f, 610.f, 24.f},
    {26.f, 660.f, 26.f},   {28.f, 711.f, 28.f},   {30.f, 762.f, 30.f},    {32.f, 813.f, 32.f},
    {34.f, 864.f, 34.f},   {36.f, 914.f, 36.f},   {42.f, 1067.f, 42.f},
}};

// Nominal walls in inches by size (rows) and schedule (columns 5S, 10S, 10, 20, 30, STD,
// 40, 60, XS, 80, 100, 120, 140, 160, XXS), ASME B36.10M and B36.19M; 0: no such wall.
using WallRow = std::array<float, kPipeSchedules>;
// Rows follow the order of the pipe size table, because one size index serves both: size 16 is the
// 8 inch pipe there and the row with the 0.322 STD wall here. A size added to one table must be
// added at the same place in the other.
constexpr std::array<WallRow, kPipeSizes> kWalls{{
    // 5S     10S     10      20      30      STD     40      60      XS      80      100
    // 120    140     160     XXS
    {0, .049f, 0, 0, 0, .068f, .068f, 0, .095f, .095f, 0, 0, 0, 0, 0},                  // 1/8
    {0, .065f, 0, 0, 0, .088f, .088f, 0, .119f, .119f, 0, 0, 0, 0, 0},                  // 1/4
    {0, .065f, 0, 0, 0, .091f, .091f, 0, .126f, .126f, 0, 0, 0, 0, 0},                  // 3/8
    {.065f, .083f, 0, 0, 0, .109f, .109f, 0, .147f, .147f, 0, 0, 0, .188f, .294f},      // 1/2
    {.065f, .083f, 0, 0, 0, .113f, .113f, 0, .154f, .154f, 0, 0, 0, .219f, .308f},      // 3/4
    {.065f, .109f, 0, 0, 0, .133f, .133f, 0, .179f, .179f, 0, 0, 0, .250f, .358f},      // 1
    {.065f, .109f, 0, 0, 0, .140f, .140f, 0, .191f, .191f, 0, 0, 0, .250f, .382f},      // 1 1/4
    {.065f, .109f, 0, 0, 0, .145f, .145f, 0, .200f, .200f, 0, 0, 0, .281f, .400f},      // 1 1/2
    {.065f, .109f, 0, 0, 0, .154f, .154f, 0, .218f, .218f, 0, 0, 0, .344f, .436f},      // 2
    {.083f, .120f, 0, 0, 0, .203f, .203f, 0, .276f, .276f, 0, 0, 0, .375f, .552f},      // 2 1/2
    {.083f, .120f, 0, 0, 0, .216f, .216f, 0, .300f, .300f, 0, 0, 0, .438f, .600f},      // 3
    {.083f, .120f, 0, 0, 0, .226f, .226f, 0, .318f, .318f, 0, 0, 0, 0, .636f},          // 3 1/2
    {.083f, .120f, 0, 0, 0, .237f, .237f, 0, .337f, .337f, 0, .438f, 0, .531f, .674f},  // 4
    {.109f, .134f, 0, 0, 0, .258f, .258f, 0, .375f, .375f, 0, .500f, 0, .625f, .750f},  // 5
    {.109f, .134f, 0, 0, 0, .280f, .280f, 0, .432f, .432f, 0, .562f, 0, .719f, .864f},  // 6
    {.109f, .148f, 0, .250f, .277f, .322f, .322f, .406f, .500f, .500f, .594f, .719f, .812f, .906f,
     .875f},  // 8
    {.134f, .165f, 0, .250f, .307f, .365f, .365f, .500f, .500f, .594f, .719f, .844f, 1.000f, 1.125f,
     1.000f},  // 10
    {.156f, .180f, 0, .250f, .330f, .375f, .406f, .562f, .500f, .688f, .844f, 1.000f, 1.125f,
     1.312f, 1.000f},  // 12
    {.156f, .188f, .250f, .312f, .375f, .375f, .438f, .594f, .500f, .750f, .938f, 1.094f, 1.250f,
     1.406f, 0},  // 14
    {.165f, .188f, .250f, .312f, .375f, .375f, .500f, .656f, .500f, .844f, 1.031f, 1.219f, 1.438f,
     1.594f, 0},  // 16
    {.165f, .188f, .250f, .312f, .438f, .375f, .562f, .750f, .500f, .938f, 1.156f, 1.375f, 1.562f,
     1.781f, 0},  // 18
    {.188f, .218f, .250f, .375f, .500f, .375f, .594f, .812f, .500f, 1.031f, 1.281f, 1.500f, 1.750f,
     1.969f, 0},  // 20
    {.188f, .218f, .250f, .375f, .500f, .375f, 0, .875f, .500f, 1.125f, 1.375f, 1.625f, 1.875f,
     2.125f, 0},  // 22
    {.218f, .250f, .250f, .375f, .562f, .375f, .688f, .969f, .500f, 1.218f, 1.531f, 1.812f, 2.062f,
     2.344f, 0},                                                                // 24
    {0, 0, .312f, .500f, 0, .375f, 0, 0, .500f, 0, 0, 0, 0, 0, 0},              // 26
    {0, 0, .312f, .500f, .625f, .375f, 0, 0, .500f, 0, 0, 0, 0, 0, 0},          // 28
    {.250f, .312f, .312f, .500f, .625f, .375f, 0, 0, .500f, 0, 0, 0, 0, 0, 0},  // 30
    {0, 0, .312f, .500f, .625f, .375f, .688f, 0, .500f, 0, 0, 0, 0, 0, 0},      // 32
    {0, 0, .312f, .500f, .625f, .375f, .688f, 0, .500f, 0, 0, 0, 0, 0, 0},      // 34
    {0, 0, .312f, .500f, .625f, .375f, .750f, 0, .500f, 0, 0, 0, 0, 0, 0},      // 36
    {0, 0, 0, 0, 0, .375f, 0, 0, .500f, 0, 0, 0, 0, 0, 0},                      // 42
}};

// Schedules of the wall table by column.
namespace sched {
// One-based column numbers, as pipeWall takes them; they must move with the columns of the wall
// table.
constexpr int S10S = 2, S20 = 4, STD = 6, S40 = 7;
}

}  // namespace

// The word is truncated before the comparison, and a value that is neither of the two metric
// systems, 0 included, counts as US customary.
bool usCustomary(const Engine& e) {
    const long u = toInt(e.run.rc(rc::UnitSystem));
    return u != code::value(code::UnitSystem::SI) && u != code::value(code::UnitSystem::Metric);
}

float lengthPerInch(const Engine& e) {
    return e.run.rc(rc::LengthUnitsPerInch);
}

// Goes through inches, so the unit of the standard data and that of the run may differ: 6096 in
// millimetres is 240 inches, which comes back as 6096 in a run with 25.4 units per inch and as 240
// in a run with 1.
float standardDataLength(const Engine& e, float value) {
    constexpr float kMillimetresPerInch = 25.4f;
    const bool millimetres = code::is(e.run.rc(rc::StdDataUnitSystem), code::UnitSystem::SI);
    const float inches = millimetres ? value / kMillimetresPerInch : value;
    return inches * lengthPerInch(e);
}

// An index outside the table is reported as a fault here, whereas pipeWall answers 0 for one.
const PipeSize& pipeSize(int k) {
    if (k < 1 || k > kPipeSizes) blockIndexFault("pipe size table", k);
    return kPipes[static_cast<std::size_t>(k - 1)];
}

// The quiet 0 lets the wall selection treat an unknown size just like a size without the schedule.
float pipeWall(std::int64_t size, std::int64_t schedule) {
    if (size < 1 || size > kPipeSizes || schedule < 1 || schedule > kPipeSchedules) return 0.f;
    return kWalls[static_cast<std::size_t>(size - 1)][static_cast<std::size_t>(schedule - 1)];
}

// Shifts the value against the rounding direction by 1e-5, cuts it to a multiple, then adds a step
// when rounding up. With step 0.0625 and direction 1, 0.51 becomes 0.50999, is cut to 0.5 and
// returns 0.5625, while 0.500005 becomes 0.499995, is cut to 0.4375 and returns 0.5. With
// direction -1, 0.51 returns 0.5.
float RNDINC(float value, float direction, float step) {
    if (step == 0.f) return value;
    const float a = value - 1.0e-5f * direction;
    const float m = std::trunc(a / step) * step;
    const float add = direction < 0.f ? 0.f : step;
    // Truncation moves a negative value up toward zero, so m is not below a and the shifted value
    // itself comes back.
    return m < a ? m + add : a;
}

// The test is strictly above 1, so direction 1 converts to Celsius: 212 gives 100 with direction
// 1, and 100 gives 212 with direction 2.
float TMPCNV(float temperature, float direction) {
    if (direction > 1.f) return temperature * 1.8f + 32.f;
    return (temperature - 32.f) / 1.8f;
}

void V_PIPSC(Engine& e, std::int64_t typeIndex, std::int64_t sizeIndex, std::int64_t scheduleIndex,
             float requiredWall, float& wall) {
    // Marks that no wall was found, and lies above all walls in the table, so the first wall that
    // is thick enough replaces it.
    constexpr float kNone = 9999.f;
    const float perInch = lengthPerInch(e);
    const float r = requiredWall / perInch;
    float best = kNone;
    float chosen = kNone;

    // Carbon steels (type 1 and 2, and the default materials of type 0) have no schedule 5S
    // and take the lowest schedule the run's option admits; alloys take any schedule.
    const bool allSchedules = typeIndex > code::kLastCarbonTypeIndex;
    const long carbonOption = toInt(e.run.rc(rc::CarbonPipeMinSchedule));
    const long alloyOption = toInt(e.run.rc(rc::StainlessPipeMinSchedule));
    for (int j = 1; j <= kPipeSchedules; ++j) {
        // Columns below the lowest admitted schedule are raised to it instead of skipped. With the
        // schedule 40 option, columns 2 to 7 all look up column 7, which repeats a lookup but does
        // not change the result.
        int k = j;
        if (!allSchedules) {
            if (j == 1) continue;
            using code::CarbonPipeMin;
            if (carbonOption == code::value(CarbonPipeMin::Schedule20)) k = std::max(k, sched::S20);
            if (carbonOption == code::value(CarbonPipeMin::Std)) k = std::max(k, sched::STD);
            if (carbonOption == code::value(CarbonPipeMin::Schedule40)) k = std::max(k, sched::S40);
        } else if (alloyOption == code::value(code::AlloyPipeMin::Schedule10S)) {
            k = std::max(k, sched::S10S);
        }
        const float w = pipeWall(sizeIndex, k);
        // A 0 in the table means the size has no such schedule; it is not a wall of no thickness.
        if (w == 0.f) continue;
        // A wall equal to the required one within 1e-6 inch is taken at once. Without the
        // tolerance, rounding in the unit conversion could make a wall that fits exactly look too
        // thin and push the choice to the next one.
        if (std::fabs(w - r) <= 1.0e-6f) {
            best = chosen = w;
            break;
        }
        // The whole row is searched because walls do not rise steadily with the column. For the 12
        // inch size and a required 0.45, schedule 60 with 0.562 is met first, but XS with 0.500
        // follows and wins.
        if (w >= r && w < best) best = chosen = w;
    }
    // A schedule given by the caller overrides the search, whatever the required wall and the
    // lowest admitted schedule are.
    if (scheduleIndex > 0) chosen = pipeWall(sizeIndex, scheduleIndex);

    if (chosen == kNone) {
        const long c = toInt(e.run.rc(rc::CurrentComponent));
        // A pad without a wall is treated apart from a pipe. Its third option cell decides when it
        // is above 0, otherwise the larger of the first two does.
        const bool pad = slot::isNozzlePad(c);
        long padOption = 0;
        if (pad) {
            const MasterArray& m = e.master;
            const float option =
                m.M(cells::nozzle::PadOption3) > 0.f
                    ? m.M(cells::nozzle::PadOption3)
                    : std::max(m.M(cells::nozzle::PadOption1), m.M(cells::nozzle::PadOption2));
            padOption = toInt(option);
            if (padOption == code::kPadOptionFlagged) PUTMSG(e, 54, msg::Warning);
        } else {
            PUTMSG(e, 201, msg::Warning);
        }
        // A flagged pad returns the marker value 9999 itself, not converted to the run's units, so
        // a caller can recognise it; otherwise the required wall is handed back.
        wall = (pad && padOption == code::kPadOptionFlagged) ? kNone : requiredWall;
    } else {
        wall = std::min(chosen * perInch, kNone);
    }

    TraceScope scope(e.run.trace, "PIPS");
    if (e.run.trace.traced("PIPS")) {
        consoleLine(e, format(" --- Exit V_PIPSC --- Component %4.0f",
                              static_cast<double>(e.run.rc(rc::CurrentComponent))));
        consoleLine(e, format(" INDX= %5lld  ISY= %5lld  ISCH= %5lld  THK= %10.4f  ATK= %10.4f",
                              static_cast<long long>(typeIndex), static_cast<long long>(sizeIndex),
                              static_cast<long long>(scheduleIndex),
                              static_cast<double>(requiredWall), static_cast<double>(wall)));
    }
}

// Does not hold x to the interval, so it extrapolates beyond both points: through (0, 10) and (10,
// 20), x = 15 gives 25.
float LININT(float x, float x1, float x2, float y1, float y2) {
    if (x1 == x2) return y1;
    return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

namespace {

// One output of the two-point interpolation: b at a on the line through (a1, b1) and
// (a2, b2), each axis linear or logarithmic. Equal inputs (a1 = a2) leave b as it was; a
// logarithm of 0 or less gives the b of the point nearer to a.
void interpolateAxis(float a1, float b1, float a2, float b2, float a, float& b, bool logA,
                     bool logB) {
    if (a1 == a2) return;
    if ((logA && (a1 <= 0.f || a2 <= 0.f || a <= 0.f)) || (logB && (b1 <= 0.f || b2 <= 0.f))) {
        // At equal distance the first point is taken, and the distance is measured on the plain
        // axis, not the logarithmic one.
        b = std::fabs(a - a1) <= std::fabs(a - a2) ? b1 : b2;
        return;
    }
    auto ta = [&](float v) { return logA ? std::log(v) : v; };
    auto tb = [&](float v) { return logB ? std::log(v) : v; };
    const float A1 = ta(a1), A2 = ta(a2);
    // Two different inputs that lie close together can have equal logarithms in single precision,
    // which would make the division below divide by zero.
    if (A1 == A2) return;
    const float B1 = tb(b1), B2 = tb(b2);
    // Interpolates in the transformed values and transforms back. With a logarithmic b axis, the
    // points (1, 10) and (3, 1000) give 100 at a = 2, where a linear axis would give 505.
    const float B = B1 + (B2 - B1) * (ta(a) - A1) / (A2 - A1);
    b = logB ? std::exp(B) : B;
}

}  // namespace

void INTRP2(float x1, float y1, float x2, float y2, float& x, float& y, std::int64_t scale,
            std::int64_t direction) {
    // Identical points are settled here because interpolateAxis leaves its output unchanged for
    // equal inputs. The curve reading relies on this when x lies beyond the end of a curve.
    if (x1 == x2 && y1 == y2) {
        if (direction == 1) y = y1;
        if (direction == 2) x = x1;
        return;
    }
    const bool logX = scale == 3 || scale == 4;
    const bool logY = scale == 2 || scale == 4;
    if (direction == 1) interpolateAxis(x1, y1, x2, y2, x, y, logX, logY);
    // Direction 2 swaps the axes along with their logarithm flags, so one routine serves both. A
    // direction other than 1 or 2 changes nothing.
    if (direction == 2) interpolateAxis(y1, x1, y2, x2, y, x, logY, logX);
}

void NZLCHA(Engine& e, std::span<const float> xTable, std::span<const float> yTable,
            std::span<const float> curveParams, std::int64_t points, std::int64_t curves,
            std::int64_t scale, float x, float parameter, float& result, std::int64_t& status) {
    TraceScope scope(e.run.trace, "NZLC");
    // Tables that cannot hold the curves they are said to hold give no value.
    if (points < 1 || curves < 1 || static_cast<std::uint64_t>(curves) > curveParams.size() ||
        static_cast<std::uint64_t>(points) > xTable.size() / static_cast<std::uint64_t>(curves) ||
        static_cast<std::uint64_t>(points) > yTable.size() / static_cast<std::uint64_t>(curves)) {
        // The check divides the table length by the number of curves instead of multiplying points
        // by curves, so huge counts cannot overflow. A table of 30 values holds at most 7 points
        // for each of 4 curves.
        status = 1;
        return;
    }
    auto param = [&](std::int64_t c) { return curveParams[static_cast<std::size_t>(c - 1)]; };
    auto at = [&](std::span<const float> t, std::int64_t c, std::int64_t j) {
        return t[static_cast<std::size_t>((c - 1) * points + j - 1)];
    };

    // The curves either side of the parameter.
    std::int64_t upper = 0;
    // Finds the first curve at or above the parameter. For curves at 1, 2 and 5, a parameter of 3
    // gives curve 3 as upper and 2 as lower; a parameter of 0.5 gives curve 1 for both, so values
    // below the family use its first curve.
    for (std::int64_t c = 1; c <= curves; ++c) {
        if (param(c) >= parameter) {
            upper = c;
            break;
        }
    }
    std::int64_t lower = upper > 1 ? upper - 1 : 1;
    if (upper == 0) {
        upper = lower = curves;
        consoleLine(e, " \"NZLCHA\" - SOMETHING IS WRONG. PLEASE CALL V-MOR");
        consoleLine(e, " VALUE FOR INTERPOLATION IS GREATER THAN MAX CURVE VALUE");
        consoleLine(e, format(" %8.4f    %8.4f", static_cast<double>(parameter),
                              static_cast<double>(param(curves))));
    }

    // The points either side of x on a curve; x is held to the curve's ends.
    struct Bracket {
        std::int64_t lo, hi;
    };
    auto bracket = [&](std::int64_t c) {
        // Returns the first point at or beyond x and the one before it. Outside the curve both are
        // the same end point, and INTRP2 then returns that point's y, which is how x is held to
        // the ends.
        for (std::int64_t j = 1; j <= points; ++j)
            if (at(xTable, c, j) >= x) return Bracket{j > 1 ? j - 1 : 1, j};
        return Bracket{points, points};
    };
    const Bracket bu = bracket(upper);
    const Bracket bl = bracket(lower);

    const float xs[] = {at(xTable, upper, bu.lo), at(xTable, upper, bu.hi),
                        at(xTable, lower, bl.lo), at(xTable, lower, bl.hi)};
    const float ys[] = {at(yTable, upper, bu.lo), at(yTable, upper, bu.hi),
                        at(yTable, lower, bl.lo), at(yTable, lower, bl.hi)};
    auto nonPositive = [](const float(&v)[4]) {
        return std::any_of(std::begin(v), std::end(v), [](float a) { return a <= 0.f; });
    };
    // The x values matter only when their axis is logarithmic, but the y values are tested below
    // in every scale.
    if ((scale == 3 || scale == 4) && nonPositive(xs)) {
        status = 1;
        return;
    }
    if (nonPositive(ys)) {
        status = 1;
        return;
    }

    // INTRP2 takes x by reference, so each curve gets its own copy; the results start at the lower
    // point's y in case the interpolation leaves them unchanged.
    float xu = x, xl = x;
    float vu = ys[0], vl = ys[2];
    INTRP2(xs[0], ys[0], xs[1], ys[1], xu, vu, scale, 1);
    INTRP2(xs[2], ys[2], xs[3], ys[3], xl, vl, scale, 1);

    float p = parameter;
    // Between curves the parameter axis stays linear, and only the value axis follows a
    // logarithmic y scale: readings of 10 and 1000 on curves 1 and 3 give 100 at parameter 2 in
    // scale 2.
    const std::int64_t across = (scale == 2 || scale == 4) ? 2 : 1;
    INTRP2(param(upper), std::fabs(vu), param(lower), std::fabs(vl), p, result, across, 1);
}

}  // namespace kalvo
