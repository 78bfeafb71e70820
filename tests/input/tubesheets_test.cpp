// Backing flange and tubesheet assignment on a clean engine (ASGBKF, ASGTSH), each case
// worked by hand from the assignment's rules.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "input/assign.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace tubesheets_test {

using Inputs = std::vector<std::pair<long, float>>;
// One master cell with a value, used both for what a case expects and for what it puts in
// beforehand. The slot comes first here, while master.M takes the column first: {25, 2, 1250} is
// M(2, 25) = 1250. Swapping the two in a new row reads another cell.
struct Want {
    long slot, column;
    float value;
};
using Wants = std::vector<Want>;

// Checks the listed cells alone, so a step that also writes some other cell goes unnoticed unless
// a row names it. The tolerance is absolute: it takes in the rounding of fractions such as 0.7,
// but near 1250 neighbouring floats lie about 1.2e-4 apart, so values of that size must match
// exactly.
void expectCells(const Engine& e, const Wants& wants) {
    for (const Want& w : wants)
        EXPECT_NEAR(e.master.M(w.column, w.slot), w.value, 1e-5f)
            << "cell (" << w.slot << ", " << w.column << ")";
}

// One row of a table, filled by position in the order slot, inputs, preset, wants, why. An empty
// {} is needed where a row has no inputs or no preset, or the later lists shift by one.
struct Case {
    // The argument of the step, not a limit on the cells checked: a row that calls with 24 may
    // expect a cell of slot 25.
    long slot;
    Inputs inputs;
    // Master cells filled before the step runs. They show whether the step keeps a value already
    // held, overwrites it or takes another cell's value from it.
    Wants preset;
    Wants wants;
    const char* why;
};

// Runs a table against either assignment, as both take the engine and a slot. A failing cell does
// not end the loop, so one run reports the mismatches of the whole table, each under its row's
// text.
void runCases(const std::vector<Case>& cases, void (*step)(Engine&, long)) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new engine for each row: the step writes into the master array, and a shared one would
        // let a ring material set by one row count as already held in the next.
        auto e = test::makeEngine();
        // Sets the input's value only; its entry in input.given is left as makeEngine made it.
        for (const auto& [id, v] : c.inputs) e->input.cell(id) = v;
        for (const Want& p : c.preset) e->master.M(p.column, p.slot) = p.value;
        step(*e, c.slot);
        expectCells(*e, c.wants);
    }
}

// ---- backing flanges ----
TEST(Asgbkf, BackingFlangesAndTheFloatingHeadRing) {
    // Rows that differ in one input show which source wins: 736 = 1300 beats 977 = 1200 for slot
    // 25, yet leaves slot 24 at its own 952. Held values are not treated alike: the form 6 in
    // column 5 stays, while the 7 in column 3 gives way to the input's -1.
    const std::vector<Case> cases = {
        {25, {{202, 5}}, {}, {{25, 2, 1}, {25, 5, 2}, {25, 1, 1}},
         "rear head S, nothing given: material 1, ring form 2, type 1"},
        {25, {{202, 5}, {576, 1250}, {211, 3}, {210, 4}}, {}, {{25, 2, 1250}, {25, 5, 3}, {25, 1, 4}},
         "rear head S with the shell-side material, form and type given"},
        {25, {{202, 5}}, {{25, 5, 6}}, {{25, 5, 6}}, "a form already held stays"},
        {24, {{202, 5}}, {}, {{25, 2, 1}, {24, 2, 0}}, "the front call also sets the ring"},
        {25, {{977, 1200}, {736, 1300}}, {}, {{25, 2, 1300}}, "input 736 over 977"},
        {25, {{977, 1200}}, {}, {{25, 2, 1200}}, "own material 977"},
        {24, {{952, 1200}, {736, 1300}}, {}, {{24, 2, 1200}}, "front: 952; 736 is the rear's"},
        {25, {{737, 2.5f}, {982, 2}}, {}, {{25, 4, 2.5f}}, "thickness from flange 18's block"},
        {25, {{738, 30}, {980, 28}}, {}, {{25, 3, 30}}, "diameter from flange 18's block"},
        {24, {{955, 30}, {956, 1}, {957, 2}, {958, 3}, {959, 4}}, {},
         {{24, 3, 30}, {24, 6, 1}, {24, 4, 2}, {24, 7, 3}, {24, 9, 4}}, "dimensions b+4 to b+8"},
        {24, {{955, -1}}, {{24, 3, 7}}, {{24, 3, -1}}, "dimensions copied whatever their value"},
        {24, {{687, 1.25f}, {688, 33}}, {}, {{24, 4, 1.25f}, {24, 3, 33}},
         "thickness and diameter from flange 17's block"},
        {24, {{3437, 0.5f}, {3438, 0.7f}}, {}, {{24, 16, 0}, {24, 17, 0}},
         "no material: ring values not written"},
        {24, {{3437, 0.5f}, {3438, 0.7f}}, {{24, 2, 1109}}, {{24, 2, 1109}, {24, 16, 0.5f},
                                                             {24, 17, 0.7f}},
         "a material held: ring values written"},
        {24, {{1003, 2}, {201, 1}}, {}, {{24, 2, 1}}, "tubesheet type 2, front A: material 1"},
        {24, {{1003, 2}, {201, 3}, {576, 1250}}, {}, {{24, 2, 1250}},
         "tubesheet type 2, front C: shell-side material"},
        {24, {{1003, 2}, {201, 4}}, {}, {{24, 2, 0}}, "tubesheet type 2, front N: nothing"},
        {25, {{1003, 2}, {202, 2}}, {}, {{25, 2, 1}}, "tubesheet type 2, rear M: material 1"},
        {25, {{1003, 2}, {202, 3}}, {}, {{25, 2, 0}}, "tubesheet type 2, rear N: nothing"},
    };
    runCases(cases, ASGBKF);
}

// Stands apart from the table because a Case cannot set a run control word. With the same rear
// head and no label word the table's first row expects form 2; here the word's 3 must come
// through.
TEST(Asgbkf, RingFormFromTheLabelData) {
    auto e = test::makeEngine();
    e->input.cell(in::RearHeadType) = 5;
    e->run.rc(rc::BackingRingTypeLabel) = 3;
    ASGBKF(*e, 25);
    EXPECT_EQ(e->master.M(5, 25), 3.f);
}

// ---- tubesheets ----
TEST(Asgtsh, TypeCodes) {
    // Type 2 for the front slot without a type input needs its conditions together: starting from
    // the row with 202 = 5, 201 = 2 and 1638 = 1, either 1638 = 0 or 201 = 3 brings it back to 1.
    // The slot 12 rows also watch cell (25, 2), which is cleared to 0 only in the row with rear U,
    // no positive type and 1014 = 0.
    const std::vector<Case> cases = {
        {11, {{1003, 3}}, {}, {{11, 1, 1}}, "type input 3 is type code 1"},
        {11, {{1003, 2}}, {}, {{11, 1, 2}}, "type input 2 stays"},
        {11, {{202, 5}, {201, 2}, {1638, 1}}, {{125, 4, 3}}, {{11, 1, 2}},
         "front, rear S, front B, floating head, 1638 = 1: type 2"},
        {11, {{202, 5}, {201, 2}}, {{125, 4, 3}}, {{11, 1, 1}}, "the same with 1638 = 0: type 1"},
        {11, {{202, 5}, {201, 3}, {1638, 1}}, {{125, 4, 3}}, {{11, 1, 1}}, "front head C: 1"},
        {11, {{202, 4}, {201, 1}, {1638, 1}}, {{125, 4, 1}}, {{11, 1, 1}},
         "fixed tubesheets with front A: 1"},
        {11, {{202, 1}, {201, 4}, {1638, 1}}, {{125, 4, 1}}, {{11, 1, 0}},
         "rear L, front N, 1638 = 1: no rule, the input's 0 stays"},
        {12, {{202, 5}}, {{25, 2, 1109}}, {{12, 1, 2}, {25, 2, 1109}}, "rear S: 2, ring kept"},
        {12, {{202, 6}}, {}, {{12, 1, 1}}, "rear T: 1"},
        {12, {{202, 2}}, {}, {{12, 1, 1}}, "rear M: 1"},
        {12, {{202, 1}}, {}, {{12, 1, 1}}, "rear L: 1"},
        {12, {{202, 7}, {1003, -1}}, {{25, 2, 1109}}, {{12, 1, -1}, {25, 2, 0}},
         "rear U: the input's -1 stays; 1014 = 0 clears the rear backing flange"},
        {12, {{202, 7}, {1014, 1}}, {{25, 2, 1109}}, {{25, 2, 1109}}, "1014 = 1: kept"},
        {12, {{202, 1}, {1003, 1}}, {{25, 2, 1109}}, {{12, 1, 1}, {25, 2, 1109}},
         "a type given: the backing flange is not looked at"},
    };
    runCases(cases, ASGTSH);
}

TEST(Asgtsh, PlatesJointsAndTemperatures) {
    // With no joint type, (38, 9) gets the default 3 and its order 8, while (46, 18) keeps the
    // input's 0. The tube-side temperature goes by precedence: a held 250 stays although 1007 =
    // 300 and 3872 = 350 are given. In the last row a front call marks (16, 23) from the rear
    // thickness 1.5 and leaves (15, 23) at 0, as the front has none.
    const std::vector<Case> cases = {
        {11, {{1001, 2}, {1002, 1109}}, {}, {{13, 2, 1109}, {13, 1, 1}, {126, 14, 2}},
         "double tubesheet: second plate takes the tubesheet material"},
        {11, {{1001, 2}, {1002, 1109}, {1045, 1250}}, {}, {{13, 2, 1250}, {11, 2, 1109}},
         "second plate material of the block wins"},
        {12, {{1001, 2}, {1002, 1109}, {1006, 1200}}, {}, {{14, 2, 1200}, {14, 1, 1}},
         "second plate material 1006"},
        {11, {{1004, 1300}}, {}, {{15, 2, 1300}}, "clad material"},
        {11, {}, {}, {{38, 9, 3}, {40, 24, 8}, {46, 18, 0}}, "no joint type: 3, order 8"},
        {11, {{1012, 5}}, {}, {{38, 9, 5}, {40, 24, 1}, {46, 18, 5}}, "joint type 5: order 1"},
        {11, {{1012, 1}}, {}, {{40, 24, 10}}, "joint type 1: order 10"},
        {11, {{1012, 10}}, {}, {{40, 24, 3}}, "joint type 10: order 3"},
        {11, {{1012, 12}}, {}, {{38, 9, 12}, {40, 24, 0}},
         "joint type 12 lies outside the table: order 0"},
        {11, {{1007, 0}, {3871, 350}}, {}, {{125, 9, 350}}, "tube side from 3871"},
        {11, {{3872, 350}}, {}, {{125, 9, 350}}, "tube side from 3872"},
        {11, {{1007, 300}, {3872, 350}}, {{125, 9, 250}}, {{125, 9, 250}},
         "a tube-side value held stays"},
        {11, {{3861, 0}, {3862, 280}}, {}, {{124, 9, 280}}, "shell side from 3862"},
        {11, {{1008, 300}, {1007, 350}}, {}, {{130, 1, 350}},
         "tubesheet mean metal: the larger side"},
        {11, {{1008, 300}, {1007, 350}, {1009, 320}}, {}, {{130, 1, 320}}, "1009 given"},
        {11, {{1013, 400}}, {}, {{129, 1, 400}}, "design temperature given"},
        {11, {}, {{124, 5, 300}, {125, 5, 450}}, {{129, 1, 450}},
         "design temperature: the larger side"},
        {11, {{1010, 0.125f}, {1011, 0.0625f}, {1286, 250}, {95, 4}}, {},
         {{129, 3, 0.125f}, {130, 3, 0.0625f}, {126, 22, 250}, {38, 17, 4}}, "single copies"},
        {11, {{1019, 0.2f}}, {}, {{11, 8, 0.2f}}, "tube-side recess from 1019"},
        {11, {{1019, 0.2f}, {1037, 0.3f}}, {}, {{11, 8, 0.3f}}, "recess of the block wins"},
        {11, {{1027, 1250}, {1031, 40}, {1032, 2}, {1033, 0.1f}, {1034, 5}, {1038, 6}, {1039, 7},
              {1040, 8}, {1041, 0.25f}, {1042, 39}, {1047, 1.5f}, {1048, 30}, {1049, 0.5f}},
         {},
         {{11, 2, 1250}, {11, 3, 40}, {11, 4, 2}, {15, 13, 2}, {11, 31, 2}, {11, 11, 0.1f},
          {11, 13, 5}, {11, 10, 6}, {11, 7, 7}, {11, 9, 8}, {15, 4, 0.25f}, {15, 3, 39},
          {13, 4, 1.5f}, {44, 14, 30}, {44, 15, 0.5f}, {15, 23, 1}},
         "the front block"},
        {12, {{1082, 2.5f}, {1098, 31}, {1099, 0.6f}}, {},
         {{12, 4, 2.5f}, {16, 13, 2.5f}, {45, 14, 31}, {45, 15, 0.6f}, {16, 23, 1}},
         "the rear block"},
        {12, {{202, 8}, {1277, 5}, {1278, 6}, {1279, 7}, {1280, 8}, {1281, 9}, {1282, 10}}, {},
         {{26, 1, 1}, {26, 2, 1}, {26, 3, 5}, {26, 6, 6}, {26, 4, 7}, {26, 5, 8}, {26, 8, 9},
          {26, 7, 10}},
         "rear head W: slot 26"},
        {12, {{202, 8}, {1275, 3}, {1276, 1250}}, {}, {{26, 1, 3}, {26, 2, 1250}},
         "rear head W: type and material given"},
        {11, {{202, 8}}, {}, {{26, 1, 0}}, "rear head W: not in the front call"},
        {12, {{202, 4}}, {{22, 2, 1200}, {18, 2, 1300}}, {{27, 2, 1200}, {29, 2, 1300}},
         "rear head P: flanges 22 and 18"},
        {12, {{202, 4}}, {}, {{27, 2, 1}, {29, 2, 1}}, "rear head P: material 1"},
        {11, {}, {{12, 4, 1.5f}}, {{16, 23, 1}, {15, 23, 0}}, "clad marks in every call"},
    };
    runCases(cases, ASGTSH);
}

// NaN fails every ordered comparison, so it can slip past a range check, and converting it to an
// integer table index is undefined in C++. The type cell must keep the NaN rather than take the
// default 3, and the order must be 0, as for a type outside the table.
TEST(Asgtsh, NoNumberJointTypeHasNoOrder) {
    auto e = test::makeEngine();
    e->input.cell(in::TubeJointType) = std::numeric_limits<float>::quiet_NaN();
    ASGTSH(*e, 11);
    // NaN is unequal even to itself, so neither EXPECT_EQ nor the tolerance of expectCells could
    // confirm it.
    EXPECT_TRUE(std::isnan(e->master.M(cells::bundle::TubeJointType)));
    EXPECT_EQ(e->master.M(cells::bundle::TubeJointOrder), 0.f);
}

// Note 861 when the third tube-side source is the one taken (1007 and 3871 not given), in
// the front call only: a Note beside a given 1007 claimed a temperature the run did not take.
TEST(Asgtsh, NoteOfTheThirdTubeSideTemperature) {
    // Has its own row type because the result here is message text, not master cells.
    struct NoteCase {
        long slot;
        Inputs inputs;
        bool noted;
        const char* why;
    };
    const NoteCase cases[] = {
        {11, {{3871, 350}}, false, "3871: no note"},
        {11, {{3872, 350}}, true, "3872: note"},
        {11, {{1007, 300}, {3872, 350}}, false, "3872 with 1007: 1007 taken, no note"},
        {11, {{3871, 300}, {3872, 350}}, false, "3872 with 3871: 3871 taken, no note"},
        {12, {{3872, 350}}, false, "rear call: no note"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new tree for each row keeps one row's message out of the next. The tree holds the
        // engine, so the reference below is good only within this pass of the loop.
        test::RunTree tree(test::RunTree::Install::Empty);
        Engine& e = *tree.e;
        for (const auto& [id, v] : c.inputs) e.input.cell(id) = v;
        const std::string lines = test::messagesOf(tree, [&] { ASGTSH(e, c.slot); });
        // Compares the whole text, so a second message, or one of another kind, fails a row just
        // as a lacking Note does; rows without a note must yield nothing at all.
        EXPECT_EQ(lines, c.noted ? "Message,Note; 861; 0;0.000000; 0;0.000000; 0,0\n" : "");
    }
}

}  // namespace tubesheets_test
}  // namespace
}  // namespace kalvo
