// Body flange assignment on a clean engine: the flange inputs into the flange, bolting and
// gasket slots (ASGFLG), which flanges exist and their defaults (ASGFLD). Each expected value
// is worked by hand from the assignment's rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "input/assign.h"
#include "input/steps.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace flanges_test {

using Inputs = std::vector<std::pair<long, float>>;
// One expected or preset master cell. The order is slot, then column, the reverse of the arguments
// of master.M(column, slot), so {19, 1, 53} reads as M(1, 19) = 53.
struct Want {
    long slot, column;
    float value;
};
using Wants = std::vector<Want>;

// Writes only the cells listed and leaves the others as they are. If an id is listed twice, the
// later value wins. The values go into the input cells alone; what a test needs in the master
// cells is set separately.
void setInputs(Engine& e, const Inputs& inputs) {
    for (const auto& [id, v] : inputs) e.input.cell(id) = v;
}

// Checks the listed cells and no others, so a cell that must stay untouched has to be listed with
// the value 0. A mismatch does not end the loop, and one run reports all the wrong cells of a
// case. The tolerance is absolute: it absorbs rounding in values such as 3.175, while codes such
// as 1109 must match exactly.
void expectCells(const Engine& e, const Wants& wants) {
    for (const Want& w : wants)
        EXPECT_NEAR(e.master.M(w.column, w.slot), w.value, 1e-5f)
            << "cell (" << w.slot << ", " << w.column << ")";
}

// The general cells the driver has set before the flanges: design code and unit system.
void setCode(Engine& e, float designCode, float units = 1.f) {
    // These go straight into the master cells because the tests that call ASGFLG or ASGFLD
    // directly run no earlier step that would fill them.
    e.master.M(cells::general::DesignCodeSpec) = designCode;
    e.master.M(cells::general::UnitSystem) = units;
}

// The seven calls of the driver, in its order.
void allFlanges(Engine& e) {
    // The order matters to the results. The kind selector and the flag pass from one flange to the
    // next, and flanges that share a bolting or gasket slot find there what an earlier flange
    // left.
    for (const auto& t : slot::kBodyFlangeTriples) ASGFLG(e, t.flange, t.bolting, t.gasket);
}

// ---- ASGFLG ----
struct FlgCase {
    // Material ids lie in one group per flange: 602 for flange 19, 652 for 17, 702 for 18, 902 for
    // 23. The ids from 3105 up are arrays by flange index k, at base + k - 1. Facing, for example,
    // is 3125 for flange 19 (k = 1), 3126 for flange 17 (k = 2) and 3129 for flange 23 (k = 5).
    Inputs inputs;
    float designCode, units;
    Wants wants;
    // The rule the row shows, and below it where the expected number comes from. Both appear only
    // in the trace of a failing case.
    const char* why;
    const char* source;
};

// All seven flanges are assigned in each case, although a row gives inputs for one or two at most,
// so a value that strays into a checked slot from another call also fails the case.
TEST(Asgflg, FlangeInputsIntoTheirSlots) {
    // Several rows differ from a neighbour in one input or in the design code alone, which ties
    // the change in the result to that one thing. Style 8, for instance, gives type 11 under code
    // 1 and 16 under code 2, and style 11 gives 14 and 15. An expected 0 means that the cell was
    // not written.
    const FlgCase cases[] = {
        {{{602, 1109}, {3105, 2}, {3135, 3}, {3145, 6}, {3125, 4}, {3175, 30}}, 1, 1,
         {{19, 1, 53}, {103, 12, 1500}, {19, 5, 0}, {19, 3, 0}},
         "flange 19 standard, kind 3, class index 6: nothing else copied",
         "kind 3 -> 50 + 3; rating table index 6 = 1500"},
        {{{602, 1109}, {3105, 2}, {3145, 30}}, 1, 1, {{19, 1, 51}, {103, 12, 30}},
         "class index 30 lies outside the table and stays; kind not given reads 1", "rule"},
        {{{602, 1109}, {3105, 2}, {3145, 24}}, 1, 1, {{103, 12, 320}}, "index 24: 320", "table"},
        {{{602, 1109}, {in::HeadSideFlangeConstruction, 2}, {in::HeadSideFlangeKind, 4}}, 1, 1,
         {{19, 1, 54}}, "construction and kind from the head-side group", "kind 4 -> 54"},
        {{{in::HeadSideFlangeConstruction, 2}, {3115, 8}}, 1, 1, {{19, 1, 11}, {19, 19, 8}},
         "no flange material: the group construction is not read, the style decides", "style 8"},
        {{{602, 1109}, {3115, 8}}, 1, 1, {{19, 1, 11}, {19, 19, 8}}, "style 8 under code 1",
         "style table"},
        {{{602, 1109}, {3115, 8}}, 2, 1, {{19, 1, 16}}, "style 8 under code 2", "second row"},
        {{{602, 1109}, {3115, 11}}, 1, 1, {{19, 1, 14}}, "style 11 under code 1", "style table"},
        {{{602, 1109}, {3115, 11}}, 2, 1, {{19, 1, 15}}, "style 11 under code 2", "second row"},
        {{{602, 1109}, {3115, 19}}, 1, 1, {{19, 1, 0}, {19, 19, 19}},
         "style 19 is outside the table: no type code", "rule"},
        {{{652, 1109}, {3126, 4}}, 1, 2, {{17, 5, 4}, {17, 13, 3.175f}, {26, 12, 0.396875f}},
         "facing 4 in SI units: 1/8 in and 1/64 in in mm", "0.125 x 25.4; 0.015625 x 25.4"},
        {{{652, 1109}, {3126, 3}}, 1, 1, {{17, 13, 0.125f}, {26, 12, 0.015625f}},
         "facing 3 in US units", "1/8; 1/64"},
        {{{652, 1109}, {3126, 4}, {3316, 0.25f}, {3326, 0.05f}}, 1, 1,
         {{17, 13, 0.25f}, {26, 12, 0.05f}}, "facing values given stay", "rule"},
        {{{652, 1109}, {3126, 6}}, 1, 1, {{17, 13, 0}, {26, 12, 0}}, "facing 6: no defaults",
         "rule"},
        {{{702, 1109}, {3230, 1.5f}, {3240, 2.5f}}, 3, 2,
         {{18, 8, 1.5f}, {11, 14, 1.5f}, {18, 12, 2.5f}, {11, 15, 2.5f}},
         "design code 3: flange 18 (k = 6) also writes slot 11", "F - 7 = 11"},
        {{{702, 1109}, {3230, 1.5f}, {3240, 2.5f}}, 1, 1, {{11, 14, 0}, {11, 15, 0}},
         "design code 1: slot 11 untouched", "rule"},
        {{{602, 1109}, {3195, 2}, {3185, 40}, {3175, 45}}, 1, 1,
         {{19, 4, 2}, {26, 11, 2}, {33, 28, 2}, {19, 6, 40}, {19, 20, 40}, {19, 3, 45},
          {19, 21, 45}},
         "thickness, column 6 and diameter with their side cells", "F + 7 = 26, F + 14 = 33"},
        {{{602, 1109}, {3115, 2}, {3295, 50}, {3305, 3}}, 1, 1,
         {{19, 1, 31}, {109, 3, 50}, {109, 4, 3}}, "type 31 takes its ring values", "F + 90"},
        {{{602, 1109}, {3115, 8}, {3295, 50}}, 1, 1, {{109, 3, 0}},
         "type 11: no ring values", "rule"},
        {{{602, -5}, {603, -2}, {604, -1}}, 1, 1, {{19, 2, 0}, {103, 2, 0}, {33, 2, 0}},
         "negative materials are cleared", "rule"},
        {{{602, 1109}, {3255, 20}}, 1, 1, {{103, 3, 20}, {103, 9, 20}},
         "bolt circle into columns 3 and 9", "rule"},
        {{{602, 1109}, {3255, -1}}, 1, 1, {{103, 3, 0}, {103, 9, -1}},
         "column 9 takes the input whatever its sign", "rule"},
        {{{in::TubeSideOption597, 2}}, 1, 1, {{2, 5, 1}, {3, 5, 1}, {123, 3, 4}},
         "option 597 = 2 marks both head cylinders", "rule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source, {}));
        // A new engine for each case, as the carried selector, the flag and the shared slots would
        // otherwise let one row change the next.
        auto e = test::makeEngine();
        setInputs(*e, c.inputs);
        setCode(*e, c.designCode, c.units);
        allFlanges(*e);
        expectCells(*e, c.wants);
    }
}

// Flanges 17 and 21 share bolting 101; flanges 22 and 23 share bolting 105 and gasket 36.
TEST(Asgflg, SharedBoltingAndGaskets) {
    struct Case {
        Inputs inputs;
        Wants wants;
        const char* why;
    };
    // Inputs 3206 and 3207 are the bolt sizes of flanges 17 and 21. The pair of rows swaps them,
    // so 0.875 must win whichever flange brings it. For the materials the order decides instead:
    // 1159 of flange 17 is there first and stays, unless front head type 3 lets flange 21 put 1287
    // in its place.
    const Case cases[] = {
        {{{3206, 0.75f}, {3207, 0.875f}}, {{101, 6, 0.875f}}, "flange 21's larger bolt wins"},
        {{{3206, 0.875f}, {3207, 0.75f}}, {{101, 6, 0.875f}}, "flange 17's larger bolt stays"},
        {{{653, 1159}, {803, 1287}}, {{101, 2, 1159}}, "the first bolting material stays"},
        {{{653, 1159}, {803, 1287}, {in::FrontHeadType, 3}}, {{101, 2, 1287}},
         "front head C: flange 21 brings its own bolting"},
        {{{in::FrontHeadType, 3}, {653, 1159}}, {{101, 2, 1159}},
         "front head C without a bolting of flange 21: flange 17's stays"},
        {{{854, 1320}, {904, 1325}, {3269, 3.5f}}, {{36, 2, 1320}, {36, 3, 3.5f}},
         "flange 22's gasket material stays; flange 23's gasket values go to slot 36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        setInputs(*e, c.inputs);
        setCode(*e, 1);
        allFlanges(*e);
        expectCells(*e, c.wants);
    }
}

// The kind selector and the flag carry from one flange to the next within a run, and start
// at 0 in every run.
TEST(Asgflg, KindAndFlagCarryWithinARunOnly) {
    // One engine serves both runs here, unlike in the other tests, because the reset between runs
    // is what is being checked.
    auto e = test::makeEngine();
    // Flange 19 (k = 1) standard of kind 3, flange 17 (k = 2) standard without a kind;
    // flange 21 (k = 3) with the flag 2, the flanges after it without.
    const Inputs inputs = {{602, 1109}, {3105, 2}, {3135, 3}, {652, 1109}, {3106, 2},
                           {3167, 2}};
    setInputs(*e, inputs);
    setCode(*e, 1);
    allFlanges(*e);
    // Flange 17 gives no kind, so it takes the 3 left by flange 19: 50 + 3 = 53. Flange 19 is
    // assigned before flange 21 raises the flag and keeps 0 in column 15; the flanges after 21
    // show 1 without an input of their own.
    expectCells(*e, {{19, 1, 53}, {17, 1, 53}, {19, 15, 0}, {21, 15, 1}, {22, 15, 1},
                     {18, 15, 1}, {20, 15, 1}, {23, 15, 1}, {123, 3, 4}});

    // A new run: flange 17 alone, no kind anywhere: kind 1 (type 51), no flag.
    e->beginRun();
    // Inputs and general cells are set again after beginRun, since the new run must not lean on
    // those of the first.
    setInputs(*e, {{652, 1109}, {3106, 2}});
    setCode(*e, 1);
    // Only flange 17 is called, so no other flange of this run can hand it a kind.
    ASGFLG(*e, 17, 101, 31);
    // A selector left over from the first run would give 53 here instead of 51. Cell (123, 3) held
    // 4 at the end of that run and must be 0 again.
    expectCells(*e, {{17, 1, 51}, {17, 15, 0}, {123, 3, 0}});
}

// Facing type 9 (ring joint) under ASME rules wants a ring-joint gasket 1327 to 1329.
TEST(Asgflg, RingJointFacingWarnsWithoutARingJointGasket) {
    struct Case {
        long flange, bolting, gasket;
        Inputs inputs;
        float designCode;
        bool warned;
        const char* why;
    };
    // The first row warns, and the rows after it change the gasket, the design code or the facing
    // to show that all three conditions are needed. A gasket that is not given counts as a wrong
    // one, so that row warns as well.
    const Case cases[] = {
        {17, 101, 31, {{652, 1109}, {654, 1330}, {3126, 9}}, 1, true, "gasket 1330"},
        {17, 101, 31, {{652, 1109}, {654, 1328}, {3126, 9}}, 1, false, "gasket 1328"},
        {17, 101, 31, {{652, 1109}, {654, 1327}, {3126, 9}}, 1, false, "gasket 1327"},
        {17, 101, 31, {{652, 1109}, {3126, 9}}, 1, true, "no gasket"},
        {17, 101, 31, {{652, 1109}, {654, 1330}, {3126, 9}}, 2, false, "design code 2"},
        {17, 101, 31, {{652, 1109}, {654, 1330}, {3126, 4}}, 1, false, "facing 4"},
        // Flange 23 checks its own gasket, slot 36 (slot 37 is part of the tube bundle).
        {23, 105, 36, {{902, 1109}, {904, 1328}, {3129, 9}}, 1, false, "flange 23, gasket 1328"},
        {23, 105, 36, {{902, 1109}, {904, 1330}, {3129, 9}}, 1, true, "flange 23, gasket 1330"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::RunTree tree(test::RunTree::Install::Empty);
        Engine& e = *tree.e;
        setInputs(e, c.inputs);
        setCode(e, c.designCode);
        // The inputs are set before this call, so the lambda holds the assignment alone and the
        // lines collected are its own.
        const std::string lines =
            test::messagesOf(tree, [&] { ASGFLG(e, c.flange, c.bolting, c.gasket); });
        // The whole text is compared: a second message, or a different one, fails the case just as
        // a missing warning does, and the rows without a warning must post nothing.
        EXPECT_EQ(lines, c.warned ? "Message,Warning; 470; 0;0.000000; 0;0.000000; 0,0\n" : "");
    }
}

// Slot 24 is one past the last body flange. Input 602 belongs to flange 19, so the check of slot
// 19 would catch a call that fell back to the first flange index instead of returning.
TEST(Asgflg, SlotOutsideTheBodyFlangesChangesNothing) {
    auto e = test::makeEngine();
    setInputs(*e, {{602, 1109}});
    ASGFLG(*e, 24, 101, 31);
    EXPECT_EQ(e->master.M(col::Material, 24), 0.f);
    EXPECT_EQ(e->master.M(col::Material, 19), 0.f);
}

// ---- ASGFLD ----
constexpr long kFlanges[] = {17, 18, 19, 20, 21, 22, 23};

// The flanges that exist (material above 0 after the defaults of code 1).
std::vector<long> existing(const Engine& e) {
    // The list follows kFlanges, so it is in ascending order whatever order ASGFLD works in, and
    // can be compared directly with the lists in the tests.
    std::vector<long> out;
    for (const long f : kFlanges)
        if (e.master.M(col::Material, f) > 0.f) out.push_back(f);
    return out;
}

struct FldCase {
    Inputs inputs;
    float kind;  // exchanger kind (125, 4)
    // The complete list in ascending order: a flange too many fails the case as well as one
    // missing.
    std::vector<long> flanges;
    const char* why;
};

TEST(Asgfld, WhichFlangesExist) {
    // Inputs 201 and 202 hold the head types as numbers. In these rows the front is 1 A, 2 B, 3 C,
    // 4 N, 5 D and the rear 1 L, 3 N, 4 P, 5 S, 6 T, 7 U, 8 W, so {201, 2}, {202, 5} is a B-S
    // unit.
    const FldCase cases[] = {
        {{{201, 1}, {202, 1}}, 1, {17, 18, 19, 20}, "A-L"},
        {{{201, 2}, {202, 5}}, 3, {17, 18, 21, 22, 23}, "B-S"},
        {{{201, 2}, {202, 5}}, 5, {17, 18, 21, 22}, "B-S without a bundle: no 23"},
        {{{201, 2}, {202, 8}, {301, 1}}, 3, {17, 18, 20, 21, 22}, "B-W with cover kind 1"},
        {{{201, 2}, {202, 6}, {203, 6}}, 4, {17, 18, 21}, "B-T kettle, 213 not given"},
        {{{201, 2}, {202, 6}, {203, 6}, {213, 1}}, 4, {17, 18, 21, 22, 23}, "B-T kettle, 213 = 1"},
        {{{201, 2}, {202, 7}}, 2, {17, 21}, "B-U"},
        {{{201, 2}, {202, 7}, {214, 2}}, 2, {17}, "B-U with 214 = 2: no 21"},
        {{{201, 2}, {202, 7}, {351, 1}}, 2, {17, 21, 22}, "B-U with shell cover kind 1: 22"},
        {{{201, 4}, {202, 5}}, 3, {18, 19, 22, 23}, "N-S: no 21"},
        {{{201, 3}, {202, 4}}, 3, {19, 20, 21}, "C-P, rear cover kind 0"},
        {{{201, 3}, {202, 4}, {301, 3}}, 3, {19, 21}, "C-P, rear cover kind 3: no 20"},
        {{{201, 3}, {202, 3}}, 1, {19, 20}, "C-N"},
        {{{201, 5}, {202, 7}, {651, 1}}, 2, {17}, "D-U with 651 = 1: 17, 21 cleared"},
        {{{in::TubeBundleSwitch, 2}, {201, 1}, {202, 1}, {651, 1}, {701, 1}}, 5,
         {17, 18, 19, 20, 21, 22}, "no bundle with 651 and 701: 801 and 851 too"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        test::FakeMaterialLibrary lib;
        // ASGFLD asks the property source for material classes, so the fake has to be in place
        // before the call.
        e->platform.setPropertySource(&lib);
        setInputs(*e, c.inputs);
        setCode(*e, 1);
        e->master.M(cells::general::ExchangerKind) = c.kind;
        // ASGFLG is not run first, so the flange slots start without materials. What existing()
        // finds afterwards was put there by ASGFLD itself.
        ASGFLD(*e);
        EXPECT_EQ(existing(*e), c.flanges);
    }
}

TEST(Asgfld, InputsRewritten) {
    auto e = test::makeEngine();
    test::FakeMaterialLibrary lib;
    e->platform.setPropertySource(&lib);
    // Two separate rewrites in one call. With no bundle, 651 and 701 are carried over to 801 and
    // 851; with 202 and 203 both 6 and no 213 given, 213 becomes 2.
    setInputs(*e, {{in::TubeBundleSwitch, 2}, {651, 1}, {701, 1}, {202, 6}, {203, 6}});
    setCode(*e, 1);
    ASGFLD(*e);
    EXPECT_EQ(e->input.cell(801), 1.f);
    EXPECT_EQ(e->input.cell(851), 1.f);
    EXPECT_EQ(e->input.cell(213), 2.f);
}

struct DefaultCase {
    Inputs inputs;
    // Master cells filled before the call, standing for what ASGFLG would have left there. They
    // show that a default does not replace a value already present.
    Wants preset;
    float designCode, word24;
    // The material classes the fake library returns for the shell and for the front cover; 0
    // leaves the class without effect on the flange type.
    float shellClass, frontClass;
    Wants wants;
    const char* why;
};

TEST(Asgfld, DefaultsOfTheFlangesThatExist) {
    // The type defaults can be worked out from the rows. Head kinds 2 and 3 give 21 and 31, and
    // construction 2 gives 50 + kind, so kind 4 is 54. With kind 0 a front material class of 3
    // stands in for the kind: 31, or 53 with construction 2. Word 24 = 2 gives 16 even where the
    // kind is 2.
    const DefaultCase cases[] = {
        {{{201, 1}, {202, 1}}, {}, 1, 1, 0, 0,
         {{17, 2, 1109}, {18, 2, 1109}, {19, 2, 1109}, {20, 2, 1109}, {101, 2, 1159},
          {102, 2, 1159}, {103, 2, 1159}, {104, 2, 1159}, {31, 2, 1320}, {32, 2, 1320},
          {33, 2, 1320}, {34, 2, 1320}, {17, 1, 11}, {20, 1, 11}, {17, 5, 1}, {20, 5, 1},
          {21, 2, 0}, {22, 2, 0}, {23, 2, 0}, {21, 1, 0}},
         "A-L under ASME rules: SA-516 70, B7, jacketed gaskets, type 11, facing 1"},
        {{{201, 1}, {202, 1}}, {}, 4, 4, 0, 0,
         {{17, 2, 1}, {101, 2, 1}, {31, 2, 1}, {20, 2, 1}, {104, 2, 1}, {34, 2, 1}, {17, 1, 11}},
         "design code 4: material code 1 everywhere"},
        {{{201, 1}, {202, 1}}, {}, 2, 2, 0, 0, {{17, 1, 16}, {19, 1, 16}},
         "run control word 24 = 2: type 16"},
        {{{201, 1}, {202, 1}, {588, 1200}, {589, 1287}, {590, 1328}}, {}, 1, 1, 0, 0,
         {{19, 2, 1200}, {103, 2, 1287}, {33, 2, 1328}},
         "head-side group materials"},
        {{{201, 1}, {202, 1}, {588, 1200}, {in::TubeBundleSwitch, 2}, {576, 1250}}, {}, 1, 1, 0, 0,
         {{19, 2, 1250}}, "no bundle: the shell-side group for flanges up to 20"},
        {{{201, 1}, {202, 1}}, {{19, 2, 1300}, {19, 1, 42}, {19, 5, 3}}, 1, 1, 0, 0,
         {{19, 2, 1300}, {19, 1, 42}, {19, 5, 3}}, "values of the flange step stay"},
        {{{201, 1}, {202, 1}, {592, 3}}, {}, 1, 1, 0, 0, {{19, 1, 31}}, "head kind 3: 31"},
        {{{201, 1}, {202, 1}, {592, 2}}, {}, 1, 1, 0, 0, {{19, 1, 21}}, "head kind 2: 21"},
        {{{201, 1}, {202, 1}, {592, 2}}, {}, 2, 2, 0, 0, {{19, 1, 16}}, "kind 2, word 24 = 2: 16"},
        {{{201, 1}, {202, 1}, {591, 2}, {592, 4}}, {}, 1, 1, 0, 0, {{19, 1, 54}},
         "head construction 2, kind 4: 54"},
        {{{201, 1}, {202, 1}, {591, 2}}, {}, 1, 1, 0, 3, {{19, 1, 53}},
         "construction 2, kind 0, front material class 3: 53"},
        {{{201, 1}, {202, 1}}, {}, 1, 1, 0, 3, {{19, 1, 31}},
         "kind 0, front material class 3: 31"},
        {{{201, 1}, {202, 1}}, {}, 1, 1, 3, 0, {{19, 1, 11}},
         "head-side flange: the shell's class does not count"},
        {{{201, 2}, {202, 5}}, {}, 1, 1, 3, 0, {{21, 1, 31}, {22, 1, 31}, {17, 1, 11}},
         "shell-side flanges of a class 3 shell: 31"},
        {{{201, 2}, {202, 5}}, {}, 2, 2, 2, 0, {{21, 1, 16}}, "class 2 shell, word 24 = 2: 16"},
        {{{201, 3}, {202, 4}}, {}, 1, 1, 0, 0, {{20, 1, 31}, {19, 1, 11}},
         "rear head P: flange 20 is type 31"},
        {{{201, 1}, {202, 1}, {597, 2}, {585, 2}}, {}, 1, 1, 0, 0, {{19, 15, 1}, {21, 15, 0}},
         "option 597 = 2 for the head-side flanges"},
        {{{201, 2}, {202, 5}, {585, 2}}, {}, 1, 1, 0, 0, {{21, 15, 1}, {17, 15, 0}},
         "option 585 = 2 for the shell-side flanges"},
        {{{962, 7}, {963, 8}}, {}, 1, 1, 0, 0, {{48, 30, 7}, {48, 18, 8}}, "support cells"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto e = test::makeEngine();
        test::FakeMaterialLibrary lib;
        // Property 5 is the material class. The codes 1001 and 1002 serve only to tell the two
        // lookups apart.
        lib.materials[1001] = {{{5, c.shellClass}}, "shell"};
        lib.materials[1002] = {{{5, c.frontClass}}, "front"};
        e->platform.setPropertySource(&lib);
        setInputs(*e, c.inputs);
        setCode(*e, c.designCode);
        // The run control keeps its own copy of the design code, which setCode does not write.
        // Every row gives both the same value; keep them equal in a new row.
        e->run.rc(rc::DesignCodeCopy) = c.word24;
        e->master.M(col::Material, slot::Shell) = 1001;
        e->master.M(col::Material, slot::FrontCover) = 1002;  // the front cylinder has none
        // The presets come last before the call, in the same slot and column order as the expected
        // cells.
        for (const Want& p : c.preset) e->master.M(p.column, p.slot) = p.value;
        ASGFLD(*e);
        expectCells(*e, c.wants);
        // The classes are asked for the shell and the front cover, by the general data.
        ASSERT_EQ(lib.calls.size(), 2u);
        // The size check above ends the test on a mismatch, so these entries exist. The code asked
        // for is 1 even in the rows with design code 2 or 4, and the shell is asked for before the
        // front cover.
        EXPECT_EQ(lib.calls[0].code, 1);
        EXPECT_EQ(lib.calls[0].material, 1001.f);
        EXPECT_EQ(lib.calls[1].material, 1002.f);
    }
}

// The whole assignment of an A-L unit with no flange input, as a run makes it.
TEST(Asgfld, AssignmentOfAnALUnit) {
    auto e = test::makeEngine();
    test::FakeMaterialLibrary lib;
    e->platform.setPropertySource(&lib);
    setInputs(*e, {{in::FrontHeadType, 1}, {in::RearHeadType, 1}});
    // Only the unit system is set by hand. No design code is given, and the values expected below
    // are those of the code 1 defaults.
    e->master.M(cells::general::UnitSystem) = 1;
    V_ASSIGN(*e);
    for (const long f : {17, 18, 19, 20}) {
        SCOPED_TRACE(f);
        expectCells(*e, {{f, 2, 1109}, {f, 1, 11}, {f, 5, 1}});
    }
    // This also shows that flanges 21 to 23 stay without a material, which the loop does not
    // check. The extra parentheses keep the commas of the list from splitting the macro's
    // arguments.
    EXPECT_EQ(existing(*e), (std::vector<long>{17, 18, 19, 20}));
}

}  // namespace flanges_test
}  // namespace
}  // namespace kalvo
