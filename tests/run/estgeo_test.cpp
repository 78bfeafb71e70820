// Estimating-run geometry, worked by hand from the estimating rules.

#include "run/estgeo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {

using test::caseTrace;
using test::show;

constexpr const char* kRule = "worked by hand from the estimating rules";

TEST(Stdnoz, StandardNozzleSizes) {
    struct Case {
        std::int64_t units;
        float d1, d2, size;
        const char* why;
        const char* source;
    } cases[] = {
        {1, 24, 20, 8, "x = int(0.333 x 24) = 7 -> 8 in", kRule},
        {2, 600, 0, 203, "x = int(0.333 x 600) = 199 -> 203 mm", kRule},
        {1, 120, 0, 39, "x = 39, beyond the 30 in of the table", kRule},
        {1, 3, 0, 1, "x = 0 -> the smallest size", kRule},
        {3, 0, 179, 64, "metric uses the millimetre table: x = 59 -> 64 mm", kRule},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("units", c.units), show("d1", c.d1), show("d2", c.d2),
                                show("expected", c.size)}));
        EXPECT_EQ(STDNOZ(c.units, c.d1, c.d2), c.size);
    }
}

struct Expected {
    long id;
    float value;
};

// Each cell a row: its expected value, worked by hand in the comment of its test from the
// estimating rules, and the tolerance it is held to.
void expectCells(const Engine& e, std::initializer_list<Expected> cells) {
    for (const auto& c : cells) {
        const float tolerance = 1e-3f * std::max(1.0f, std::fabs(c.value));
        SCOPED_TRACE(caseTrace(
            "input cell", kRule,
            {show("cell", c.id), show("expected", c.value), show("tolerance", tolerance)}));
        EXPECT_NEAR(e.input.cells(c.id), c.value, tolerance);
    }
}

// US customary, only the area given (100 ft2): the defaults, N = int(14400 / (192 x
// 3.1416 x 0.75)) = 31; bundle 1.01428 x sqrt(31) = 5.647 -> 5.75; with the lanes
// (1.5 x 5.75 / 0.9375 = 9.2 tubes) 1.01428 x sqrt(40.2) = 6.431 -> 6.5; gap 0.35,
// shell 6.85 -> 7.0.
TEST(Estgeo, UsAreaOnly) {
    auto e = test::makeEngine();
    e->input.cells(1) = 1;
    e->input.cells(115) = 100;
    ESTGEO(*e);
    expectCells(*e, {{202, 2},
                     {203, 1},
                     {1227, 1},
                     {1229, 25},
                     {1230, 1},
                     {1152, 4},
                     {1128, 0.75f},
                     {1129, 0.065f},
                     {1139, 192},
                     {1154, 0.9375f},
                     {1151, 30},
                     {1127, 1},
                     {1134, 31},
                     {455, 7.0f},
                     {454, 0},
                     {1231, 5.6f},
                     {554, 0}});
    // Defaults of 1 and their copies; 501 stays (even passes), 352/526/576 stay (p = 2).
    expectCells(*e, {{252, 1},
                     {302, 1},
                     {451, 1},
                     {476, 1},
                     {588, 1},
                     {1126, 1},
                     {1002, 1},
                     {1226, 1},
                     {501, 0},
                     {352, 0},
                     {526, 0},
                     {576, 0},
                     {402, 0},
                     {1801, 1},
                     {1802, 1},
                     {1821, 1},
                     {1822, 1},
                     {1077, 1}});
    // Nozzles for shell type 1; size 2 in (x = int(0.333 x 7) = 2); even passes put
    // nozzle 4 at location 2.
    expectCells(*e, {{1841, 1},
                     {1871, 7},
                     {1886, 180},
                     {1856, 2},
                     {1842, 2},
                     {1872, 3},
                     {1887, 0},
                     {1857, 2},
                     {1843, 1},
                     {1873, 2},
                     {1888, 0},
                     {1858, 2},
                     {1844, 2},
                     {1874, 2},
                     {1889, 180},
                     {1859, 2},
                     {1845, 0},
                     {1846, 0}});
}

// U-tube (p = 7): the count made even (30); lanes 1.5 + 2 = 3.5; bundle 5.555 -> 5.75,
// then 30 + 3.5 x 5.75 / 0.9375 = 51.47 tubes, 1.01428 x 7.174 = 7.277 -> 7.5; shell
// 7.85, less 0.5 below 24 in = 7.35 -> 7.5.
TEST(Estgeo, UTubeBundle) {
    auto e = test::makeEngine();
    e->input.cells(1) = 1;
    e->input.cells(115) = 100;
    e->input.cells(202) = 7;
    e->input.cells(1152) = 3;  // odd passes: nozzle 4 at location 8
    ESTGEO(*e);
    // Odd n: lanes (3 + 2) x 0.25 + 2 = 3.25; 30 + 3.25 x 5.75 / 0.9375 = 49.93 tubes,
    // 1.01428 x 7.0663 = 7.167 -> 7.25; shell 7.25 + 0.35 - 0.5 = 7.1 -> 7.25.
    expectCells(
        *e,
        {{1134, 30}, {455, 7.25f}, {352, 1}, {576, 1}, {302, 0}, {501, 0}, {1077, 0}, {1874, 8}});
}

// Baffles without tubes in the windows (type 5, cut 15 %): the 6.85 in shell grows by
// the two window segments, (6.85 / 2)^2 x (2 acos 0.7 - sin(2 acos 0.7)) = 6.933 in2:
// sqrt((0.7854 x 6.85^2 + 6.933) / 0.7854) = 7.467 -> 7.5.
TEST(Estgeo, NoTubesInWindowShell) {
    auto e = test::makeEngine();
    e->input.cells(1) = 1;
    e->input.cells(115) = 100;
    e->input.cells(1227) = 5;
    ESTGEO(*e);
    expectCells(*e, {{1229, 15}, {455, 7.5f}, {1226, 1}});
}

// SI: 10 m2 -> N = int(1e7 / (4876.8 x 3.1416 x 19.05)) = 34; bundle 25.7627 x sqrt(34)
// = 150.22 -> 151 mm, with lanes 34 + 1.5 x 151 / 23.8125 = 43.51 tubes -> 169.94 ->
// 170 mm; gap 0.35 x 25.4 = 8.89; shell 178.89 -> 179 mm; nozzles int(0.333 x 179) = 59
// -> 64 mm.
TEST(Estgeo, SiUnits) {
    auto e = test::makeEngine();
    e->input.cells(1) = 2;
    e->input.cells(115) = 10;
    ESTGEO(*e);
    expectCells(*e, {{1128, 19.05f},
                     {1129, 1.651f},
                     {1139, 4876.8f},
                     {1154, 23.8125f},
                     {1134, 34},
                     {455, 179},
                     {1856, 64}});
}

// A given shell diameter stays; the kettle diameter is always written; given nozzle sizes
// stay while their codes are rewritten.
TEST(Estgeo, GivenCellsAndKettle) {
    auto e = test::makeEngine();
    e->input.cells(1) = 1;
    e->input.cells(115) = 100;
    e->input.cells(203) = 6;
    e->input.cells(454) = 20;
    e->input.cells(554) = 99;
    e->input.cells(1856) = 3;
    e->input.cells(1841) = 9;
    ESTGEO(*e);
    expectCells(*e, {{455, 0},
                     {454, 20},
                     {554, 25},
                     {1231, 16},
                     {402, 1},
                     {551, 1},
                     {1856, 3},
                     {1841, 1},
                     {1871, 3},
                     {1857, 6}});
}

// No tube count and no area: no diameters, but defaults and nozzles are still set.
TEST(Estgeo, NoCountNoArea) {
    auto e = test::makeEngine();
    e->input.cells(1) = 1;
    ESTGEO(*e);
    expectCells(*e, {{1134, 0}, {455, 0}, {252, 1}, {1841, 1}, {1856, 1}});
}

}  // namespace
}  // namespace kalvo
