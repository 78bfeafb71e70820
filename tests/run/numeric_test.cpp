// Numeric helpers: rounding, temperature conversion, standard pipe sizes and walls, and
// interpolation. Expected values are worked by hand from the rules; pipe dimensions are the
// published ASME B36.10M / B36.19M values.

#include "run/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/cells/nozzle.h"
#include "core/rc_words.h"
#include "engine.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace numeric_test {

using test::caseTrace;
using test::FakeHost;
using test::show;

// Checks the numeric helpers mostly by tables: a row holds the inputs, the expected result and a
// reason, and a loop runs the helper on it and compares within a tolerance. RNDINC, TMPCNV, LININT
// and INTRP2 are called with plain values, while standardDataLength, V_PIPSC and NZLCHA also take
// an engine, whose run-control words must be set before the call where they matter. Outputs
// returned by reference start from a preset value, which shows whether the helper wrote to them.
// Posted messages and log lines are compared as exact text.
constexpr const char* kByHand = "worked by hand";
constexpr const char* kB3610 = "ASME B36.10M outside diameters";
constexpr const char* kWalls = "ASME B36.10M / B36.19M wall thicknesses";
constexpr const char* kFahrenheit = "worked by hand: F = 1.8 C + 32";

// ---------------------------------------------------------------- rounding and units

struct RndincCase {
    // A positive direction rounds up and a negative one down, both with the tolerance; 0 rounds up
    // without it.
    float value, direction, step, expected;
    const char* why;
    const char* source;
};
// Rounding up 2.1 in steps of 0.5 gives 4.2 steps, raised to 5, so 2.5. With 2.000005 the
// tolerance of 1e-5 is taken off first, leaving 1.999995, which rounds up to 2.0; direction 0
// skips that and goes on to 2.5.
constexpr RndincCase kRndinc[] = {
    {2.0f, 1.f, 0.5f, 2.0f, "on a multiple stays, up", kByHand},
    {2.0f, -1.f, 0.5f, 2.0f, "on a multiple stays, down", kByHand},
    {2.1f, 1.f, 0.5f, 2.5f, "up to the next multiple", kByHand},
    {2.1f, -1.f, 0.5f, 2.0f, "down to the multiple below", kByHand},
    {2.000005f, 1.f, 0.5f, 2.0f, "within the 1e-5 tolerance above a multiple stays", kByHand},
    {2.000005f, 0.f, 0.5f, 2.5f, "direction 0 rounds up without the tolerance", kByHand},
    {2.0f, 0.f, 0.5f, 2.0f, "direction 0 on a multiple", kByHand},
    {-1.3f, 1.f, 0.5f, -1.30001f, "negative values come back shifted by the tolerance", kByHand},
    {-1.3f, -1.f, 0.5f, -1.29999f, "negative value, down: shifted the other way", kByHand},
    {0.3f, 1.f, 0.0625f, 0.3125f, "to 1/16 in", kByHand},
    {2.1f, 1.f, 0.f, 2.1f, "a zero step leaves the value", kByHand},
};

TEST(Rndinc, UpAndDownWithTolerance) {
    // This must stay below the 1e-5 shift expected of negative values, or an unshifted -1.3 would
    // pass for -1.30001.
    constexpr float kTolerance = 2e-6f;
    for (const auto& c : kRndinc) {
        SCOPED_TRACE(
            caseTrace(c.why, c.source,
                      {show("value", c.value), show("direction", c.direction), show("step", c.step),
                       show("expected", c.expected), show("tolerance", kTolerance)}));
        EXPECT_NEAR(RNDINC(c.value, c.direction, c.step), c.expected, kTolerance);
    }
}

struct TmpcnvCase {
    float t, direction, expected;
    const char* why;
    const char* source;
};
// The rows with 1.5 and 0 fix the rule for the direction: it is compared with 1, not matched
// against 1 and 2.
constexpr TmpcnvCase kTmpcnv[] = {
    {100.f, 2.f, 212.f, "boiling point C to F", kFahrenheit},
    {212.f, 1.f, 100.f, "boiling point F to C", kFahrenheit},
    {0.f, 2.f, 32.f, "freezing point C to F", kFahrenheit},
    {32.f, 1.f, 0.f, "freezing point F to C", kFahrenheit},
    {-40.f, 2.f, -40.f, "-40 is the same in both", kFahrenheit},
    {-40.f, 1.f, -40.f, "-40 is the same in both", kFahrenheit},
    {650.f, 1.f, 343.3333f, "(650 - 32) / 1.8", kFahrenheit},
    {37.f, 1.5f, 98.6f, "any direction above 1 is C to F", kFahrenheit},
    {98.6f, 0.f, 37.f, "any direction of 1 or less is F to C", kFahrenheit},
};

// A length of the standard data in the run's length units: the data's own unit (label
// word 1: 1 inches, 2 millimetres) into the run's (run-control word 100 units in one inch).
TEST(StandardDataLength, InTheRunsLengthUnits) {
    struct Case {
        float dataUnits, perInch, value, expected;
        const char* why;
    } cases[] = {
        {1, 1, 144, 144, "inch data, US run: 144 in"},
        {1, 25.4f, 144, 3657.6f, "inch data, SI run: 144 x 25.4 = 3657.6 mm"},
        {1, 25.4f, 96, 2438.4f, "a 96 in plate width in an SI run: 2438.4 mm"},
        {2, 25.4f, 3657.6f, 3657.6f, "millimetre data, SI run: 3657.6 / 25.4 x 25.4"},
        {2, 1, 3657.6f, 144, "millimetre data, US run: 3657.6 / 25.4 = 144 in"},
    };
    // One engine can serve the whole table because both run-control words are set again before
    // each call.
    auto e = test::makeEngine();
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, kByHand,
                               {show("data units", c.dataUnits), show("per inch", c.perInch),
                                show("value", c.value), show("expected", c.expected)}));
        e->run.rc(rc::StdDataUnitSystem) = c.dataUnits;
        e->run.rc(rc::LengthUnitsPerInch) = c.perInch;
        // The tolerance is relative: for 3657.6 it is about 0.004, several float steps at that
        // size.
        EXPECT_NEAR(standardDataLength(*e, c.value), c.expected, 1e-6f * c.expected);
    }
    // The seam check this serves: a 90 in (2286 mm) shell against the 144 in pipe length
    // gives the same answer in a US and in an SI job.
    e->run.rc(rc::StdDataUnitSystem) = 1;
    // The last row left 1 unit per inch here, so the SI value has to be set again. The 144 in
    // length then becomes 3657.6 mm and exceeds 2286; an unconverted 144 would turn the comparison
    // round.
    e->run.rc(rc::LengthUnitsPerInch) = 25.4f;
    EXPECT_LT(2286.0f, standardDataLength(*e, 144));
}

TEST(Tmpcnv, BothWays) {
    // Near 343 neighbouring floats lie about 3e-5 apart, so this leaves room for a few rounding
    // steps and no more.
    constexpr float kTolerance = 1e-4f;
    for (const auto& c : kTmpcnv) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("t", c.t), show("direction", c.direction),
                                show("expected", c.expected), show("tolerance", kTolerance)}));
        EXPECT_NEAR(TMPCNV(c.t, c.direction), c.expected, kTolerance);
    }
}

// The two words are set together so that they agree: system 1 gets 1 length unit per inch, any
// other value 25.4. Lengths passed to V_PIPSC afterwards, and the walls it gives back, are in
// those units.
void setUnits(Engine& e, int system) {
    e.run.rc(rc::UnitSystem) = static_cast<float>(system);
    e.run.rc(rc::LengthUnitsPerInch) = system == 1 ? 1.f : 25.4f;
}

// ---------------------------------------------------------------- pipe sizes and walls

struct PipscCase {
    int units;
    // The size is an index, not the nominal size: 9 is NPS 2, 16 is NPS 8, 18 is NPS 12. Schedule
    // 0 leaves the choice to the routine, which takes the thinnest admitted wall that is not below
    // the required one; another value asks for that schedule, and the wall is 0 if the size lacks
    // it.
    std::int64_t type, size, schedule;
    // The options set the lowest schedule admitted, the first for carbon steel and the second for
    // alloy.
    float carbonOption, alloyOption, required, expected;
    const char* why;
    const char* source;
};
// The options do not run from mild to strict. For NPS 12 at 0.17 in, option 1 admits 0.180 while
// option 0 goes up to 0.250; at 0.20 in, option 0 gives 0.250, option 2 gives 0.375 and option 3
// gives 0.406. Rows that meet a wall exactly, such as 0.218, show that an equal wall is enough.
constexpr PipscCase kPipsc[] = {
    {1, 1, 9, 0, 0, 0, 0.15f, 0.154f, "NPS 2: schedules raised to 20, none; STD 0.154", kWalls},
    {1, 1, 9, 3, 0, 0, 0.15f, 0.f, "schedule 10 asked of NPS 2: no such wall", kWalls},
    {1, 1, 18, 0, 3, 0, 0.35f, 0.406f, "option 3: schedule 40 and up, STD 0.375 not admitted",
     kWalls},
    {1, 1, 18, 0, 0, 0, 0.35f, 0.375f, "option 0: STD 0.375 admitted", kWalls},
    {1, 1, 18, 0, 0, 0, 0.20f, 0.250f, "NPS 12, option 0: schedule 20", kWalls},
    {1, 1, 18, 0, 2, 0, 0.20f, 0.375f, "NPS 12, option 2: STD and up", kWalls},
    {1, 1, 18, 0, 3, 0, 0.20f, 0.406f, "NPS 12, option 3: schedule 40 and up", kWalls},
    {1, 1, 18, 0, 1, 0, 0.17f, 0.180f, "NPS 12, option 1: no raise, 10S 0.180", kWalls},
    {1, 1, 18, 0, 0, 0, 0.17f, 0.250f, "NPS 12, option 0: 10S raised to 20", kWalls},
    {1, 1, 9, 0, 1, 0, 0.06f, 0.109f, "carbon steel has no 5S: 10S 0.109", kWalls},
    {1, 3, 9, 0, 0, 0, 0.06f, 0.065f, "alloy: 5S 0.065", kWalls},
    {1, 3, 9, 0, 0, 1, 0.06f, 0.109f, "alloy, option 1: 10S and up", kWalls},
    {1, 1, 9, 0, 0, 0, 0.218f, 0.218f, "exactly XS", kWalls},
    {1, 1, 19, 15, 0, 0, 0.5f, 0.f, "NPS 14 has no XXS", kWalls},
    {1, 1, 16, 15, 0, 0, 0.5f, 0.875f, "NPS 8 XXS 0.875", kWalls},
    {1, 3, 24, 0, 0, 0, 2.2f, 2.344f, "NPS 24 schedule 160", kWalls},
    {2, 1, 9, 0, 0, 0, 3.0f, 3.9116f, "SI: 3 mm = 0.118 in; STD 0.154 in = 3.9116 mm", kWalls},
    {2, 1, 9, 0, 0, 0, 3.9116f, 3.9116f, "SI: exactly STD", kWalls},
};

TEST(Vpipsc, ScheduleWalls) {
    for (const auto& c : kPipsc) {
        SCOPED_TRACE(caseTrace(
            c.why, c.source,
            {show("units", c.units), show("type", c.type), show("size", c.size),
             show("schedule", c.schedule), show("carbon option", c.carbonOption),
             show("alloy option", c.alloyOption), show("required", c.required),
             show("expected", c.expected), show("tolerance", 1e-5f * std::max(1.f, c.expected))}));
        auto e = test::makeEngine();
        setUnits(*e, c.units);
        e->run.rc(rc::CarbonPipeMinSchedule) = c.carbonOption;
        e->run.rc(rc::StainlessPipeMinSchedule) = c.alloyOption;
        // No row expects -1, so a call that leaves the wall unwritten fails even where 0 is
        // expected.
        float wall = -1.f;
        V_PIPSC(*e, c.type, c.size, c.schedule, c.required, wall);
        // Below 1 the tolerance is a fixed 1e-5, above it a relative one. A purely relative
        // tolerance would be zero for the rows that expect 0.
        EXPECT_NEAR(wall, c.expected, 1e-5f * std::max(1.f, c.expected));
    }
}

TEST(Vpipsc, NoAdmissibleWall) {
    struct Case {
        // The component number decides whether the wall is for a pad: 95, 100 and 165 count as
        // pads here, 12 and 101 do not.
        float component;
        std::int64_t size;
        // These go to PadOption1, PadOption2 and PadOption3. The larger of the first two counts,
        // whichever cell holds it, unless the third is set: with 0, 2 and 1 the option is 1, not
        // 2. Under option 2 a pad gets 9999 and message 54; under options 0 and 1 it gets the
        // required 0.5 back with no message.
        float cell3428, cell3429, cell3430, expected;
        const char* message;
        const char* why;
    };
    // Required 0.5 in on NPS 2: the thickest wall is XXS 0.436.
    const Case cases[] = {
        {12, 9, 0, 0, 0, 0.5f, "Message,Warning; 201;12;0.000000; 0;0.000000; 0,0\n", "a shell"},
        {12, 0, 0, 0, 0, 0.5f, "Message,Warning; 201;12;0.000000; 0;0.000000; 0,0\n", "size 0"},
        {12, 40, 0, 0, 0, 0.5f, "Message,Warning; 201;12;0.000000; 0;0.000000; 0,0\n",
         "a size beyond the table"},
        {95, 9, 0, 2, 0, 9999.f, "Message,Warning;  54;95;0.000000; 0;0.000000; 0,0\n",
         "pad, option 2 from the larger of 3428 and 3429"},
        {165, 9, 2, 1, 0, 9999.f, "Message,Warning;  54;165;0.000000; 0;0.000000; 0,0\n",
         "pad of the second range, option 2"},
        {95, 9, 0, 2, 1, 0.5f, "", "pad, cell 3430 overrides with option 1"},
        {100, 9, 0, 0, 0, 0.5f, "", "pad, option 0: the required wall, no message"},
        {101, 9, 0, 2, 0, 0.5f, "Message,Warning; 201;101;0.000000; 0;0.000000; 0,0\n",
         "component 101 is no pad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A pair of component and message number is posted once per engine. Three rows expect
        // message 201 on component 12, so a shared engine would leave the second and third without
        // their line.
        test::RunTree tree(test::RunTree::Install::Empty);
        Engine& e = *tree.e;
        setUnits(e, 1);
        e.run.rc(rc::CurrentComponent) = c.component;
        e.master.M(cells::nozzle::PadOption1) = c.cell3428;
        e.master.M(cells::nozzle::PadOption2) = c.cell3429;
        e.master.M(cells::nozzle::PadOption3) = c.cell3430;
        float wall = -1.f;
        const std::string lines = messagesOf(tree, [&] { V_PIPSC(e, 1, c.size, 0, 0.5f, wall); });
        EXPECT_EQ(wall, c.expected);
        EXPECT_EQ(lines, c.message);
    }
}

TEST(Vpipsc, TraceLines) {
    FakeHost host;
    auto e = test::makeEngine(&host);
    setUnits(*e, 1);
    e->run.rc(rc::CurrentComponent) = 12.f;
    // A caller's tag is put in place first, so that the check at the end can tell whether a traced
    // call leaves it as it was.
    e->run.trace.setWord(TraceCtl::kCurrentTag, "NOZZ");
    float wall = 0.f;
    V_PIPSC(*e, 1, 9, 0, 0.15f, wall);
    EXPECT_TRUE(host.logs.empty());  // not traced

    // Here the live words 1 and 2 are enough to start the trace, unlike in MAWP, which reads the
    // saved words from 21 on.
    e->run.trace.setWord(1, "TRAC");
    e->run.trace.setWord(2, "PIPS");
    V_PIPSC(*e, 1, 9, 0, 0.15f, wall);
    ASSERT_EQ(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[0], " --- Exit V_PIPSC --- Component   12");
    // THK is the required wall passed in, ATK the wall chosen: 0.15 leads to 0.154.
    EXPECT_EQ(host.logs[1],
              " INDX=     1  ISY=     9  ISCH=     0  THK=     0.1500  ATK=     0.1540");
    EXPECT_EQ(e->run.trace.word(TraceCtl::kCurrentTag), "NOZZ");
}

// ---------------------------------------------------------------- interpolation

struct LinintCase {
    float x, x1, x2, y1, y2, expected;
    const char* why;
    const char* source;
};
// In the falling row the slope is (0 - 100) / (0 - 10) = 10, so y = 100 + (7 - 10) x 10 = 70.
// Values outside the two points are not clamped: x = 15 gives 150. Equal abscissae would divide by
// zero, and y1 is returned instead.
constexpr LinintCase kLinint[] = {
    {5.f, 0.f, 10.f, 0.f, 100.f, 50.f, "midpoint", kByHand},
    {2.f, 1.f, 3.f, 10.f, 30.f, 20.f, "midpoint, offset", kByHand},
    {15.f, 0.f, 10.f, 0.f, 100.f, 150.f, "extrapolated", kByHand},
    {7.f, 10.f, 0.f, 100.f, 0.f, 70.f, "points in falling order", kByHand},
    {5.f, 4.f, 4.f, 7.f, 9.f, 7.f, "equal abscissae: the first point", kByHand},
};

TEST(Linint, StraightLine) {
    constexpr float kTolerance = 1e-4f;
    for (const auto& c : kLinint) {
        SCOPED_TRACE(caseTrace(
            c.why, c.source,
            {show("x", c.x), show("x1", c.x1), show("x2", c.x2), show("y1", c.y1), show("y2", c.y2),
             show("expected", c.expected), show("tolerance", kTolerance)}));
        EXPECT_NEAR(LININT(c.x, c.x1, c.x2, c.y1, c.y2), c.expected, kTolerance);
    }
}

struct Intrp2Case {
    // Both x and y go in and come out; the one to be found is preset to -1 in the table.
    float x1, y1, x2, y2, x, y;
    // Direction 1 finds y from x, 2 finds x from y. Scale 1 is linear, 2 takes the logarithm of y,
    // 3 that of x, 4 of both.
    std::int64_t scale, direction;
    float xOut, yOut;
    const char* why;
    const char* source;
};
// For x from y on log x, y = 2 is halfway from 1 to 3, so x = exp(ln 100 / 2) = 10. Two identical
// points give the first point's value, while points that agree only in the known coordinate leave
// the unknown at its preset -1. Where a logarithm cannot be taken, nearness is judged on the known
// coordinate: y = 0 is 1 away from y1 = 1 and 100 away from y2, so x1 is given.
constexpr Intrp2Case kIntrp2[] = {
    {0, 0, 10, 100, 5, -1, 1, 1, 5, 50, "linear, y from x", kByHand},
    {0, 0, 10, 100, -1, 25, 1, 2, 2.5f, 25, "linear, x from y", kByHand},
    {0, 1, 10, 100, 5, -1, 2, 1, 5, 10, "log y: exp(ln 100 / 2)", kByHand},
    {1, 1, 100, 3, 10, -1, 3, 1, 10, 2, "log x: 1 + 2 ln 10 / ln 100", kByHand},
    {1, 1, 10, 100, 5, -1, 4, 1, 5, 25, "log-log through y = x^2", kByHand},
    {1, 1, 10, 100, -1, 25, 4, 2, 5, 25, "log-log, x from y on y = x^2", kByHand},
    {1, 1, 100, 3, -1, 2, 3, 2, 10, 2, "log x, x from y", kByHand},
    {3, 7, 3, 7, 100, -1, 1, 1, 100, 7, "both points equal: y1 whatever x", kByHand},
    {3, 7, 3, 7, -1, 50, 4, 2, 3, 50, "both points equal, x from y: x1", kByHand},
    {3, 7, 3, 9, 5, -1, 1, 1, 5, -1, "equal abscissae: y unchanged", kByHand},
    {1, 7, 5, 7, -1, 7, 1, 2, -1, 7, "equal ordinates, x from y: x unchanged", kByHand},
    // A logarithm of 0 or less: the value of the nearer point.
    {0, 0, 10, 100, 2, -1, 2, 1, 2, 0, "log y with y1 = 0, x nearer x1", kByHand},
    {0, 0, 10, 100, 8, -1, 2, 1, 8, 100, "log y with y1 = 0, x nearer x2", kByHand},
    {0, 5, 10, 9, 1, -1, 3, 1, 1, 5, "log x with x1 = 0", kByHand},
    {1, 5, 10, 9, -2, -1, 3, 1, -2, 5, "log x of a negative x", kByHand},
    {1, 1, 2, 100, -1, 0, 2, 2, 1, 0, "log y of y = 0, x from y", kByHand},
};

TEST(Intrp2, LinearAndLogarithmic) {
    for (const auto& c : kIntrp2) {
        SCOPED_TRACE(
            caseTrace(c.why, c.source,
                      {show("x1", c.x1), show("y1", c.y1), show("x2", c.x2), show("y2", c.y2),
                       show("x", c.x), show("y", c.y), show("scale", c.scale),
                       show("direction", c.direction), show("x expected", c.xOut),
                       show("y expected", c.yOut), show("tolerance", "1e-4 relative")}));
        // The routine writes through these references, so it works on copies of the constant row.
        float x = c.x, y = c.y;
        INTRP2(c.x1, c.y1, c.x2, c.y2, x, y, c.scale, c.direction);
        // Both coordinates are compared, since the known one has to come back unchanged.
        EXPECT_NEAR(x, c.xOut, 1e-4f * std::max(1.f, std::fabs(c.xOut)));
        EXPECT_NEAR(y, c.yOut, 1e-4f * std::max(1.f, std::fabs(c.yOut)));
    }
}

// Two curves of three points: parameter 10 through (1,10) (2,20) (3,30), parameter 20
// through (1,20) (2,40) (3,60).
struct Family {
    // The curves lie one after the other in x and y, with the same number of points in each, and p
    // holds one parameter per curve. With 3 points, curve 2 starts at index 3.
    std::vector<float> x, y, p;
    std::int64_t points;
};
Family linearFamily() {
    return {{1, 2, 3, 1, 2, 3}, {10, 20, 30, 20, 40, 60}, {10, 20}, 3};
}

struct NzlchaCase {
    Family f;
    std::int64_t scale;
    float x, parameter, expected;
    std::int64_t status;
    const char* why;
    const char* source;
};

TEST(Nzlcha, CurveFamilies) {
    // Rows that expect a failure carry NaN, which is not compared; if such a row were given status
    // 0 by mistake, NaN would fail the comparison.
    const float nan = std::nanf("");
    // At x = 1.5 the bracket is points 1 and 2, so the zero at point 3 is not used: the curves
    // give 15 and 30, and parameter 15 lies halfway, at 22.5.
    Family zeroOffBracket = linearFamily();
    zeroOffBracket.y[2] = 0.f;  // curve 1, point 3
    Family zeroInBracket = linearFamily();
    zeroInBracket.y[1] = 0.f;  // curve 1, point 2
    // y = x^2 and y = 2 x^2 on parameters 1 and 3.
    const Family square{{1, 10, 100, 1, 10, 100}, {1, 100, 10000, 2, 200, 20000}, {1, 3}, 3};
    // Log x: y = 1 + log10 x and y = 3 + log10 x.
    const Family logX{{1, 10, 100, 1, 10, 100}, {1, 2, 3, 3, 4, 5}, {1, 3}, 3};
    // Log y from x = 0: 10^(x/5) and 10^(1 + x/5).
    const Family logY{{0, 10, 0, 10}, {1, 100, 10, 1000}, {1, 3}, 2};

    // Each curve is read at x first, then the two results are joined by parameter: at x = 2.5 they
    // are 25 and 50, and 15 is halfway from 10 to 20, so 37.5. On a log y scale the joining is
    // logarithmic in y but linear in the parameter: 2 is halfway from 1 to 3, so 25 and 50 give 25
    // sqrt 2, about 35.36. Outside its points a curve is held at its end value.
    const NzlchaCase cases[] = {
        {linearFamily(), 1, 2.5f, 15.f, 37.5f, 0, "between both curves: 25 and 50", kByHand},
        {linearFamily(), 1, 2.0f, 12.5f, 25.f, 0, "a quarter of the way: 20 and 40", kByHand},
        {linearFamily(), 1, 2.5f, 10.f, 25.f, 0, "on the first curve", kByHand},
        {linearFamily(), 1, 2.5f, 5.f, 25.f, 0, "below the first curve: the first curve", kByHand},
        {linearFamily(), 1, 0.f, 20.f, 20.f, 0, "x before the curve: its first point", kByHand},
        {linearFamily(), 1, 9.f, 20.f, 60.f, 0, "x beyond the curve: its last point", kByHand},
        {square, 4, 5.f, 2.f, 35.35534f, 0, "log-log: 25 and 50, log y across: 25 sqrt 2", kByHand},
        {logX, 3, std::sqrt(10.f), 2.f, 2.5f, 0, "log x: 1.5 and 3.5, linear across", kByHand},
        {logY, 2, 5.f, 2.f, 31.62278f, 0, "log y: 10 and 100, log across: sqrt 1000", kByHand},
        {zeroOffBracket, 1, 1.5f, 15.f, 22.5f, 0, "a zero outside the bracket does not count",
         kByHand},
        {zeroInBracket, 1, 1.5f, 15.f, nan, 1, "a bracketing y of 0, linear scale", kByHand},
        {logY, 3, 5.f, 2.f, nan, 1, "x of 0 on a log x axis", kByHand},
        {logY, 2, 0.f, 2.f, 31.62278f / 10.f, 0, "x of 0 on a linear x axis is fine", kByHand},
        {{{1, 2, 3}, {1, 2, 3}, {1, 2}, 3}, 1, 1.f, 1.5f, nan, 1, "tables hold one curve", kByHand},
        {{{1, 2}, {1, 2}, {}, 2}, 1, 1.f, 1.f, nan, 1, "no curves", kByHand},
        {{{}, {}, {1}, 0}, 1, 1.f, 1.f, nan, 1, "no points", kByHand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("scale", c.scale), show("x", c.x),
                                show("parameter", c.parameter), show("expected", c.expected),
                                show("status", c.status), show("tolerance", 1e-4f * c.expected)}));
        FakeHost host;
        auto e = test::makeEngine(&host);
        // A refused call must leave the result alone, and -7 is no row's expected value, so a
        // write would show.
        constexpr float kPreset = -7.f;
        float result = kPreset;
        // The caller has to start the status at 0, since a successful call does not reset it.
        std::int64_t status = 0;
        const auto curves = static_cast<std::int64_t>(c.f.p.size());
        // The count passed is 2 whenever there is a parameter, whatever the tables hold. The row
        // with three values thus claims 2 x 3 = 6 and is refused with status 1.
        NZLCHA(*e, c.f.x, c.f.y, c.f.p, c.f.points, curves == 0 ? 0 : 2, c.scale, c.x, c.parameter,
               result, status);
        EXPECT_EQ(status, c.status);
        if (c.status == 0) {
            EXPECT_NEAR(result, c.expected, 1e-4f * c.expected);
        } else {
            EXPECT_EQ(result, kPreset);
        }
        // The refusals in this table are told through the status alone, without a log line.
        EXPECT_TRUE(host.logs.empty());
    }
}

TEST(Nzlcha, ParameterAboveTheLastCurve) {
    FakeHost host;
    auto e = test::makeEngine(&host);
    const Family f = linearFamily();
    float result = 0.f;
    std::int64_t status = 1;  // set by the caller: never cleared
    // Parameter 25 lies above the last curve's 20. That curve is used alone, midway between 40 and
    // 60; carrying on the trend from 25 and 50 would give 62.5. A parameter below the first curve
    // is held in the same way, but without the log lines.
    NZLCHA(*e, f.x, f.y, f.p, 3, 2, 1, 2.5f, 25.f, result, status);
    EXPECT_NEAR(result, 50.f, 1e-4f);  // the last curve alone
    EXPECT_EQ(status, 1);
    ASSERT_EQ(host.logs.size(), 3u);
    EXPECT_EQ(host.logs[0], " \"NZLCHA\" - SOMETHING IS WRONG. PLEASE CALL V-MOR");
    EXPECT_EQ(host.logs[1], " VALUE FOR INTERPOLATION IS GREATER THAN MAX CURVE VALUE");
    // The numbers are the parameter asked for and the largest one in the family.
    EXPECT_EQ(host.logs[2], "  25.0000     20.0000");
}

}  // namespace numeric_test
}  // namespace
}  // namespace kalvo
