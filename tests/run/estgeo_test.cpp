// Estimating-run geometry, worked by hand from the estimating rules.

#include "run/estgeo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/input_ids.h"

#include "engine.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace estgeo_test {

using test::caseTrace;
using test::show;

// The source label that the nozzle rows print with a failure; the estimate rows carry their full
// working in that place instead.
constexpr const char* kRule = "worked by hand from the estimating rules";

TEST(Stdnoz, StandardNozzleSizes) {
    // The diameter is multiplied by 0.333, cut to a whole number and raised to the next size in
    // the table. The factor is not one third, and that shows: 24 x 0.333 = 7.992 becomes 7, where
    // a true third would give 8. Unit code 1 uses inches; 2 and 3 share the millimetre table. Past
    // the end of the table the whole number itself is returned, as with 39.
    struct Case {
        std::int64_t units;
        // Either diameter may be 0 for not known. The first row gives both and is sized from 24,
        // the larger; the last gives only d2 and is sized from 179.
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
        // Exact comparison works because the expected sizes are small whole numbers, which a float
        // holds without rounding.
        EXPECT_EQ(STDNOZ(c.units, c.d1, c.d2), c.size);
    }
}

// One numbered input cell with its content. Codes and counts are floats as well, which is why the
// table can hold codes such as 1e30 that no integer type could take.
struct Cell {
    long id;
    float value;
};

// One estimate: the cells the job gives, the cells the estimate must leave (each to 1e-3
// of its value), and the working by hand from the estimating rules. Notation of the
// working: u length units in one inch, N tube count, f layout factor, a lane allowance,
// N' the count with the lanes, B bundle diameter, k clearance, g gap, D shell diameter
// (cell 455), x = int(0.333 D) for the nozzle size. Every bundle and shell diameter is
// rounded up to the step (0.25 in, 1 mm).
struct EstimateCase {
    // Written in sequence before the estimate runs, so a later entry for the same cell would
    // replace an earlier one. Cells left out keep what a new engine holds.
    std::vector<Cell> given;
    // Only the cells listed are compared. A cell that is also given shows whether the estimate
    // keeps it, like the tube count of 2500, or rewrites it, like the kettle diameter of 99 that
    // becomes 25.
    std::vector<Cell> expected;
    const char* why;
    // Holds the arithmetic behind the expected numbers and is printed on failure, so it has to
    // change together with them.
    const char* source;
};

// The US base of most rows: 100 ft2 and the defaults, d = 0.75, t = 0.9375, L = 192,
// n = 4, angle 30 (f = 1.0819): N = int(14400 / (192 x 3.1416 x 0.75)) = int(31.83) = 31;
// B = 0.9375 x 1.0819 x sqrt(31) = 5.647 -> 5.75; a = (4 + 2) x 0.25 = 1.5, N' = 31 + 1.5
// x 5.75 / 0.9375 = 40.2, B = 1.01428 x sqrt(40.2) = 6.431 -> 6.5; k = 0.004 x (6.5 - 12)
// + 0.1 < 0.1 -> 0.1, g = 0.35.
constexpr const char* kBase = "base: N = 31, B = 6.5, k = 0.1, g = 0.35";
// The extra cells follow the two base cells. Rows that change neither area nor tube data can start
// from N = 31 and B = 6.5; changing the passes alters the lanes and so requires a new B, as the
// rows with 2 and 3 passes show.
std::vector<Cell> us100(std::initializer_list<Cell> more = {}) {
    std::vector<Cell> v{{in::UnitSystem, 1}, {in::RequiredArea, 100}};
    v.insert(v.end(), more);
    return v;
}

// Nozzles 1, 2, 5 and 6 of a shell type: flow, location and angle (0: not laid out).
std::vector<Cell> shellNozzles(std::initializer_list<std::array<float, 4>> rows) {
    // The result covers all four nozzles, twelve cells in total, whichever rows are passed in. A
    // nozzle without a row is expected to be 0 throughout, so an estimate that lays out one nozzle
    // too many fails as well.
    std::vector<Cell> v;
    for (long k : {1L, 2L, 5L, 6L}) {
        // Starts as a nozzle that is not laid out; a row whose first number equals k replaces it.
        // Comparing floats for equality is exact here because the nozzle numbers are small
        // integers.
        std::array<float, 4> r{static_cast<float>(k), 0, 0, 0};
        for (const auto& x : rows)
            if (x[0] == static_cast<float>(k)) r = x;
        v.push_back({in::NozzleFlow(k), r[1]});
        v.push_back({in::NozzleLocation(k), r[2]});
        v.push_back({in::NozzleAngle(k), r[3]});
    }
    return v;
}

// Lets a table row join the shell nozzle cells and its own extra cells in one expression. The left
// operand is taken by value, so appending to it does not alter the caller's list.
std::vector<Cell> operator+(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In the workings p is the rear head type, q the shell type, n the tube passes, d the tube
// diameter, t the pitch and L the tube length. Bare numbers are cells: 454 and 455 are the outer
// and inner shell diameters, 554 the kettle diameter and 1231 the baffle spacing. The chain runs
// from area to N, from N to a first B, from that B to the lanes and a second B, then adds the gap
// to reach D. B is rounded up both times, so 5.647 enters the lane formula as 5.75 and rounding
// later would change N'.
std::vector<EstimateCase> estimateCases() {
    // Rear heads 4 to 8 correct D before it is rounded: 0.5 in less below 24, 0.5 in more from 48,
    // nothing between. Type 5 shows the order: 6.5 + 1.3 = 7.8, less 0.5 is 7.3, rounded up to
    // 7.5. Baffle type 5 likewise enlarges the unrounded 6.85 to 7.467, then rounds to 7.5;
    // starting from the rounded 7 would give a different shell. Baffle spacing and nozzle size
    // come last and use the rounded diameter: 0.8 x 7 = 5.6, and 0.333 x 7 cut to 2.
    return {
        {us100(),
         {{in::RearHeadType, 2}, {in::ShellType, 1}, {in::BaffleType, 1}, {in::BaffleCut, 25},
          {in::BaffleOrientation, 1}, {in::TubePasses, 4}, {in::TubeOD, 0.75f},
          {in::TubeWall, 0.065f}, {in::TubeLength, 192}, {in::TubePitch, 0.9375f},
          {in::LayoutAngle, 30}, {in::TubeKind, 1}, {in::TubeCount, 31}, {in::ShellID, 7.0f},
          {in::ShellOD, 0}, {in::BaffleSpacing, 5.6f}, {in::KettleOD, 0}},
         "US customary, only the area given: the defaults in order",
         "base; p = 2: D = 6.5 + 0.35 = 6.85 -> 7; cell 1231 = 0.8 x 7 = 5.6; defaults d = "
         "0.75, wall 0.065, L = 192, t = 1.25 x 0.75 = 0.9375, cut 25 for baffle type 1"},
        {us100(),
         {{in::FrontCoverMaterial, 1}, {in::RearCoverMaterial, 1}, {in::ShellMaterial, 1},
          {in::FrontCylinderMaterial, 1}, {in::HeadSideFlangeMaterial, 1}, {in::TubeMaterial, 1},
          {in::TubesheetMaterial, 1}, {in::BaffleMaterial, 1}, {in::RearCylinderMaterial, 0},
          {in::ShellCoverMaterial, 0}, {in::ShellCoverCylinderMaterial, 0},
          {in::ShellSideFlangeMaterial, 0}, {in::KettleReducerMaterial, 0},
          {in::ShellNozzleNeckMaterial, 1}, {in::ShellNozzleFlangeMaterial, 1},
          {in::TubeNozzleNeckMaterial, 1}, {in::TubeNozzleFlangeMaterial, 1},
          {in::RearTshMaterial, 1}},
         "default material numbers and their copies for p = 2, q = 1, n = 4",
         "rules of the cells set to 1: 501 only with odd n; 352 for p = 5, 6, 7; 526 for p = "
         "5; 576 for p >= 4; 402 for q = 6; the copies take 451, 252 and 1002"},
        {us100(),
         shellNozzles({{1, 1, 7, 180}, {2, 2, 3, 0}}) +
             std::vector<Cell>{{in::NozzleSize(1), 2}, {in::NozzleSize(2), 2},
                               {in::NozzleFlow(3), 1}, {in::NozzleLocation(3), 2},
                               {in::NozzleAngle(3), 0}, {in::NozzleSize(3), 2},
                               {in::NozzleFlow(4), 2}, {in::NozzleLocation(4), 2},
                               {in::NozzleAngle(4), 180}, {in::NozzleSize(4), 2}},
         "nozzles of shell type 1; even n puts tube nozzle 4 at location 2",
         "nozzle table q = 1: 1: 1, 7, 180; 2: 2, 3, 0; 3: 1, 2, 0; 4: 2, 2, 180 (n = 4 even); "
         "size: D = 7, x = int(2.331) = 2 -> 2 in"},
        {us100({{in::RearHeadType, 7}, {in::TubePasses, 3}}),
         {{in::TubeCount, 30}, {in::ShellID, 7.25f}, {in::ShellCoverMaterial, 1},
          {in::ShellSideFlangeMaterial, 1}, {in::RearCoverMaterial, 0},
          {in::RearCylinderMaterial, 0}, {in::RearTshMaterial, 0}, {in::NozzleLocation(4), 8}},
         "U-tube bundle, 3 passes: an even count, lanes with the U bends, odd n",
         "N = 31 made even: int(31 / 2) x 2 = 30; B = 1.01428 x sqrt(30) = 5.555 -> 5.75; a = "
         "(3 + 2) x 0.25 + 2 = 3.25, N' = 30 + 3.25 x 5.75 / 0.9375 = 49.93, B = 1.01428 x "
         "7.0663 = 7.167 -> 7.25; g = 0.35; p >= 4 and D = 7.6 < 24: 7.1 -> 7.25; odd n: "
         "nozzle 4 at location 8"},
        {us100({{in::RearHeadType, 4}}),
         {{in::ShellID, 8.25f}, {in::ShellSideFlangeMaterial, 1}},
         "rear head P: gap 2.25 in",
         "base; g = 2.25 u = 2.25; D = 6.5 + 2.25 = 8.75, below 24: - 0.5 = 8.25 -> 8.25"},
        {us100({{in::RearHeadType, 5}}),
         {{in::ShellID, 7.5f}, {in::ShellCoverMaterial, 1}, {in::ShellCoverCylinderMaterial, 1}},
         "rear head S, 4 passes: gap 0.1 B, doubled",
         "base; g = 0.1 x 6.5 = 0.65, n >= 4: 1.3; D = 7.8 - 0.5 = 7.3 -> 7.5"},
        {us100({{in::RearHeadType, 5}, {in::TubePasses, 2}}),
         {{in::ShellID, 6.5f}},
         "rear head S, 2 passes: gap 0.1 B, not doubled",
         "N = 31, B = 5.75; a = (2 + 2) x 0.25 = 1, N' = 31 + 5.75 / 0.9375 = 37.13, B = "
         "1.01428 x 6.0937 = 6.181 -> 6.25; g = 0.625; D = 6.875 - 0.5 = 6.375 -> 6.5"},
        {us100({{in::RearHeadType, 6}}),
         {{in::ShellID, 7.75f}, {in::ShellCoverMaterial, 1}, {in::ShellCoverCylinderMaterial, 0}},
         "rear head T, 4 passes: gap 0.2 B, times 1.25",
         "base; g = 0.2 x 6.5 = 1.3, n >= 4: x 1.25 = 1.625; D = 8.125 - 0.5 = 7.625 -> 7.75"},
        {us100({{in::RearHeadType, 6}, {in::TubePasses, 2}}),
         {{in::ShellID, 7.0f}},
         "rear head T, 2 passes: gap 0.2 B",
         "B = 6.25 as for S with 2 passes; g = 1.25; D = 7.5 - 0.5 = 7 -> 7"},
        {us100({{in::RearHeadType, 8}}),
         {{in::ShellID, 7.25f}},
         "rear head W: gap 1.25 in",
         "base; g = 1.25; D = 7.75 - 0.5 = 7.25 -> 7.25"},
        {{{in::UnitSystem, 1}, {in::TubeCount, 2500}, {in::RearHeadType, 8}},
         {{in::TubeCount, 2500}, {in::ShellID, 53.5f}, {in::BaffleSpacing, 42.8f},
          {in::NozzleSize(1), 18}},
         "a shell of 48 in and over gains 0.5 in",
         "N = 2500 given: B = 1.01428 x 50 = 50.714 -> 50.75; N' = 2500 + 1.5 x 50.75 / 0.9375 "
         "= 2581.2, B = 1.01428 x 50.806 = 51.531 -> 51.75; g = 1.25; D = 53 >= 48: + 0.5 = "
         "53.5; 1231 = 0.8 x 53.5 = 42.8; x = int(17.82) = 17 -> 18 in"},
        {{{in::UnitSystem, 1}, {in::TubeCount, 1500}, {in::RearHeadType, 4}},
         {{in::ShellID, 42.5f}},
         "a shell between 24 and 48 in keeps its diameter",
         "B = 1.01428 x 38.730 = 39.283 -> 39.5; N' = 1500 + 1.5 x 39.5 / 0.9375 = 1563.2, B = "
         "1.01428 x 39.537 = 40.102 -> 40.25; g = 2.25; D = 42.5, neither below 24 nor 48 and "
         "over -> 42.5"},
        {us100({{in::BaffleType, 2}}),
         {{in::BaffleCut, 35}, {in::ShellID, 7.0f}},
         "double segmental baffles: 35 % cut",
         "cut rule: 35 for baffle type 2; base, D = 6.85 -> 7"},
        {us100({{in::BaffleType, 5}}),
         {{in::BaffleCut, 15}, {in::ShellID, 7.5f}, {in::BaffleMaterial, 1}},
         "no tubes in the windows: the shell grows by its two windows",
         "cut 15: theta = acos(1 - 15 / 50) = acos 0.7 = 0.79540; windows (6.85 / 2)^2 x "
         "(1.59080 - sin 1.59080) = 11.7306 x 0.59101 = 6.933; D = sqrt((0.7854 x 46.9225 + "
         "6.933) / 0.7854) = sqrt(55.75) = 7.467 -> 7.5"},
        {us100({{in::BaffleType, 5}, {in::BaffleCut, 0.5f}}),
         {{in::BaffleCut, 0.5f}, {in::ShellID, 9.75f}},
         "a cut below 1 is a fraction",
         "h = 0.5 x 100 = 50: theta = acos 0 = 1.5708; windows 11.7306 x (3.1416 - 0) = "
         "36.853; D = sqrt((36.853 + 36.853) / 0.7854) = 9.687 -> 9.75"},
        {us100({{in::BaffleType, 5}, {in::BaffleCut, 150}}),
         {{in::BaffleCut, 15}, {in::ShellID, 7.5f}},
         "a cut above 100 % is refused: the type's default cut, no NaN",
         "150 % cuts away more than the shell: taken as not given, the default 15 for baffle "
         "type 5, then as the 15 % row: 7.5"},
        {us100({{in::BaffleCut, 150}}),
         {{in::BaffleCut, 25}, {in::ShellID, 7.0f}},
         "a cut above 100 % with single segmental baffles: 25 %",
         "150 refused; the default 25 for baffle type 1; base, D = 7"},
        {us100({{in::ShellType, 2}}),
         shellNozzles({{1, 1, 3, 180}, {2, 2, 3, 0}}),
         "nozzles of shell type 2 (F)", "nozzle table q = 2: 1: 1, 3, 180; 2: 2, 3, 0"},
        {us100({{in::ShellType, 3}}),
         shellNozzles({{1, 1, 5, 0}, {2, 2, 5, 180}}),
         "nozzles of shell type 3 (G)", "nozzle table q = 3 or 7: 1: 1, 5, 0; 2: 2, 5, 180"},
        {us100({{in::ShellType, 7}}),
         shellNozzles({{1, 1, 5, 0}, {2, 2, 5, 180}}),
         "nozzles of shell type 7 (X)", "nozzle table q = 3 or 7: 1: 1, 5, 0; 2: 2, 5, 180"},
        {us100({{in::ShellType, 4}}),
         shellNozzles({{1, 1, 4, 0}, {2, 2, 4, 180}, {5, 1, 6, 0}, {6, 2, 6, 180}}) +
             std::vector<Cell>{{in::NozzleSize(5), 2}, {in::NozzleSize(6), 2}},
         "nozzles of shell type 4 (H), sizes of nozzles 5 and 6",
         "nozzle table q = 4: 1: 1, 4, 0; 2: 2, 4, 180; 5: 1, 6, 0; 6: 2, 6, 180; D = 7: 2 in"},
        {us100({{in::ShellType, 5}}),
         shellNozzles({{1, 1, 5, 0}, {2, 2, 3, 180}, {5, 2, 8, 180}}),
         "nozzles of shell type 5 (J)",
         "nozzle table q = 5 or 8: 1: 1, 5, 0; 2: 2, 3, 180; 5: 2, 8, 180"},
        {us100({{in::ShellType, 8}}),
         shellNozzles({{1, 1, 5, 0}, {2, 2, 3, 180}, {5, 2, 8, 180}}),
         "nozzles of shell type 8 (V)",
         "nozzle table q = 5 or 8: 1: 1, 5, 0; 2: 2, 3, 180; 5: 2, 8, 180"},
        {{{in::UnitSystem, 2}, {in::RequiredArea, 10}},
         {{in::TubeOD, 19.05f}, {in::TubeWall, 1.651f}, {in::TubeLength, 4876.8f},
          {in::TubePitch, 23.8125f}, {in::TubeCount, 34}, {in::ShellID, 179},
          {in::NozzleSize(1), 64}},
         "SI: millimetres, 1 mm steps, the millimetre nozzle table",
         "u = 25.4: d = 19.05, wall 1.651, L = 4876.8, t = 23.8125; N = int(1e7 / (4876.8 x "
         "3.1416 x 19.05)) = int(34.26) = 34; B = 25.7627 x sqrt(34) = 150.22 -> 151; N' = 34 + "
         "1.5 x 151 / 23.8125 = 43.51, B = 169.94 -> 170; g = 0.35 x 25.4 = 8.89; D = 178.89 -> "
         "179; x = int(59.6) = 59 -> 64 mm"},
        {{{in::UnitSystem, 1}, {in::RequiredArea, 100}, {in::ShellType, 6}, {in::ShellOD, 20},
          {in::KettleOD, 99}, {in::NozzleSize(2), 3}, {in::NozzleFlow(1), 9}},
         {{in::ShellID, 0}, {in::ShellOD, 20}, {in::KettleOD, 25}, {in::BaffleSpacing, 16},
          {in::KettleReducerMaterial, 1}, {in::KettleCylinderMaterial, 1}, {in::NozzleSize(2), 3},
          {in::NozzleFlow(1), 1}, {in::NozzleLocation(1), 3}, {in::NozzleSize(1), 6}},
         "kettle: a given shell diameter stays, the kettle diameter is always written",
         "454 = 20 given: 455 not estimated; 554 = 1.25 x 20 = 25 over the 99 given; 1231 = 0.8 "
         "x 20 = 16; nozzle table q = 6: 1: 1, 3, 180 (flow rewritten); size 2 given stays, "
         "size 1: x = int(6.66) = 6 -> 6 in"},
        {{{in::UnitSystem, 1}},
         {{in::TubeCount, 0}, {in::ShellID, 0}, {in::ShellMaterial, 1}, {in::NozzleFlow(1), 1},
          {in::NozzleSize(1), 1}},
         "no count and no area: no diameters, the rest still set",
         "step 3 needs N > 0; STDNOZ with diameters 0: x = 0 -> 1 in"},
        {{{in::UnitSystem, 3e9f}, {in::RearHeadType, 1e30f}, {in::ShellType, 3e9f},
          {in::BaffleType, 3e9f}, {in::TubePasses, 1e30f}},
         {{in::RearHeadType, 1e30f}, {in::ShellType, 3e9f}, {in::TubeOD, 19.05f},
          {in::BaffleCut, 0}, {in::BaffleMaterial, 1}, {in::NozzleFlow(1), 0},
          {in::NozzleFlow(3), 1}, {in::NozzleLocation(4), 2}, {in::NozzleSize(3), 25},
          {in::ShellCoverMaterial, 0}, {in::ShellSideFlangeMaterial, 0},
          {in::RearCylinderMaterial, 0}},
         "codes no integer holds (1e30, 3e9) are no code, without undefined conversions",
         "unit system 3e9 is not 1: u = 25.4, d = 19.05, millimetre table (x = 0 -> 25); rear "
         "head, shell and baffle types of no code: no default cut, no shell nozzles, no "
         "materials of P to W; 1e30 passes are no count: location 2 as for even n"},
    };
}

// Each row runs in three steps: write the given cells, run ESTGEO once, compare the listed cells.
// ESTGEO reads and writes the same cells, so the comparison sees given values and estimates side
// by side.
TEST(Estgeo, WorkedEstimates) {
    for (const auto& c : estimateCases()) {
        // A new engine for each row is needed because the estimate leaves its results in the input
        // cells; in the next row they would look like given values and be kept.
        auto e = test::makeEngine();
        for (const auto& g : c.given) e->input.cells(g.id) = g.value;
        ESTGEO(*e);
        for (const auto& x : c.expected) {
            // Relative for values above 1 and never below 0.001, so an expected 0 can still be
            // matched. It stays finer than the rounding steps: 0.0535 at a shell of 53.5 in
            // against steps of 0.25, and 0.179 at 179 mm against steps of 1. A diameter that is
            // one step off therefore fails.
            const float tolerance = 1e-3f * std::max(1.0f, std::fabs(x.value));
            // Set inside the loop so that a failure names its own cell along with the row's
            // working; the trace ends with each pass.
            SCOPED_TRACE(caseTrace(c.why, c.source,
                                   {show("cell", x.id), show("expected", x.value),
                                    show("tolerance", tolerance)}));
            EXPECT_NEAR(e->input.cells(x.id), x.value, tolerance);
        }
        // Whatever the input, the estimate hands on numbers only.
        for (long id = 1; id <= in::LastGivenId; ++id)
            if (!std::isfinite(e->input.cells(id))) {
                // This scan also covers cells that the row does not list. The traces above have
                // ended by now, so the message names the row itself.
                ADD_FAILURE() << c.why << ": cell " << id << " = " << e->input.cells(id);
                // Leaves only the scan of this row. One NaN tends to spread through the cells
                // computed from it, so the first one found is enough, and the remaining rows still
                // run.
                break;
            }
    }
}

}  // namespace estgeo_test
}  // namespace
}  // namespace kalvo
