// Component presence on a clean engine: the components each head and shell arrangement
// removes or requires, the checks with their messages, the cover material flags and the
// body flanges converted to type 18. Each expected value is worked by hand from the rules.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "input/asgcmp.h"
#include "input/assign.h"
#include "input/steps.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace presence_test {

using Inputs = std::vector<std::pair<long, float>>;
// The slot comes first here, while master.M takes the column first. A row {117, 2, 1109} therefore
// stands for M(2, 117), and set and expect each do the swap. Keep new rows in slot, column order,
// because both fields are long and a transposed pair still compiles.
struct Cell {
    long slot, column;
    float value;
};
using Cells = std::vector<Cell>;
using InputWants = std::vector<std::pair<long, float>>;

// Each test row builds a Bench of its own, so a component removed by one row cannot be mistaken
// for an absent one in the next. Call set, then the step, then expect.
struct Bench {
    test::RunTree tree;
    // This reference is bound from tree, so tree has to stay declared above it: members are
    // initialised in the order of their declaration.
    Engine& e = *tree.e;
    // Values are written in list order, so when a cell is listed twice the last value stands. The
    // lists built by with depend on this.
    void set(const Inputs& inputs, const Cells& preset = {}) {
        for (const auto& [id, v] : inputs) e.input.cell(id) = v;
        for (const Cell& c : preset) e.master.M(c.column, c.slot) = c.value;
    }
    // Checks just the listed cells, so a row says nothing about other cells the step may have
    // changed. The tolerance is absolute: at 1109 neighbouring floats lie about 0.00012 apart, so
    // 1e-5 amounts to equality for material numbers, while small results such as 0.9375 get some
    // room for rounding.
    void expect(const Cells& wants, const InputWants& inputs = {}) {
        for (const Cell& w : wants)
            EXPECT_NEAR(e.master.M(w.column, w.slot), w.value, 1e-5f)
                << "cell (" << w.slot << ", " << w.column << ")";
        // Inputs are compared exactly, since the rows expect whole option values here.
        for (const auto& [id, v] : inputs) EXPECT_EQ(e.input.cell(id), v) << "input " << id;
    }
};

// Every component of a full unit present with material 1109.
Cells allPresent() {
    // Presence is expressed by a material number in column 2. Slot 117, the joint, is not in the
    // list, so a row that needs it adds it through with.
    Cells c;
    for (long s : {1, 2, 3, 4, 5, 6, 7, 12, 17, 18, 19, 20, 21, 22, 23, 31, 32, 33, 34, 35, 36,
                   101, 102, 103, 104, 105})
        c.push_back({s, 2, 1109});
    return c;
}
// The additions go behind the base list and so override it when set writes them. In the first row
// (7, 2) is written as 1109 and then as 0, which leaves the shell cover absent before the step
// runs.
Cells with(Cells base, const Cells& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// The wanted cells and inputs describe the state after ASGCMP, and an empty list checks nothing of
// its kind. The text in why becomes the trace of a failing row.
struct CmpCase {
    Inputs inputs;
    Cells preset;
    Cells wants;
    InputWants inputWants;
    const char* why;
};

// ASGCMP is called directly, without the assignment step before it, so the preset has to supply
// the master cells a rule looks at, and the inputs supply the options.
TEST(Asgcmp, PresenceByArrangement) {
    // A required component without a material is marked with 1, while one that already has a
    // material keeps it. In the first row (7, 2) goes from 0 to 1; in the second it starts at 1109
    // and stays 1109. Removal writes 0 to the material, and several rows also want the type or
    // other columns cleared, such as (23, 1) or (3, 3).
    const CmpCase cases[] = {
        {{{in::RearHeadType, 7}, {in::TubePasses, 1}},
         with(allPresent(), {{7, 2, 0}, {117, 1, 91}, {117, 2, 1109}, {117, 5, 3}}),
         {{12, 2, 0}, {3, 2, 0}, {4, 2, 0}, {6, 2, 0}, {18, 2, 0}, {32, 2, 0}, {102, 2, 0},
          {7, 2, 1}, {117, 1, 0}, {117, 2, 0}, {117, 5, 0}, {125, 8, 2}, {22, 2, 0}, {23, 1, 0},
          {105, 2, 0}},
         {{in::TubePasses, 2}, {in::ExpJointOption, 1}, {in::RearHeadSwitch, 1}},
         "rear U: no rear tubesheet, rear head or joint; shell cover and two passes"},
        {{{in::RearHeadType, 7}, {in::TubePasses, 4}, {in::UTubeShellCoverSwitch, 1}},
         allPresent(), {{22, 2, 1109}, {7, 2, 1109}}, {{in::TubePasses, 4}},
         "rear U with input 213 = 1 keeps flanges 22 and 23; four passes stay"},
        {{{in::RearHeadType, 8}}, with(allPresent(), {{125, 4, 1}}),
         {{125, 4, 3}, {32, 2, 1326}, {36, 2, 1326}, {4, 2, 0}, {7, 2, 0}, {23, 2, 0},
          {105, 2, 0}},
         {}, "rear W: floating head with gaskets 1326"},
        {{{in::RearHeadType, 5}}, {}, {{4, 2, 1}, {7, 2, 1}, {3, 2, 0}}, {},
         "rear S: shell cover and its cylinder required"},
        {{{in::RearHeadType, 6}, {in::UTubeShellCoverSwitch, 2}},
         with(allPresent(), {{3, 3, 40}}),
         {{3, 2, 0}, {3, 3, 0}, {22, 2, 0}, {22, 1, 0}, {23, 2, 0}, {105, 2, 0}}, {},
         "rear T with input 213 = 2: flanges 22 and 23 go, and their bolting 105"},
        {{{in::RearHeadType, 5}, {in::ShellType, 6}, {in::UTubeShellCoverSwitch, 2}},
         with(allPresent(), {{22, 1, 5}, {23, 1, 5}}),
         {{22, 2, 0}, {22, 1, 0}, {23, 2, 0}, {23, 1, 0}, {105, 2, 0}}, {},
         "kettle with rear S, 213 = 2: flanges 22 and 23 go, and their bolting 105"},
        {{{in::RearHeadType, 4}, {in::RearCoverKind, 3}}, {},
         {{3, 2, 1}, {34, 5, 1}}, {{in::RearCoverKind, 1}, {in::RearCylinderMaterial, 1}},
         "rear P"},
        {{{in::FrontHeadType, 1}, {in::RearHeadType, 1}, {in::FrontCoverKind, 3}},
         {{125, 4, 1}, {2, 2, 1109}},
         {{2, 2, 1109}, {19, 2, 1}, {3, 2, 1109}, {20, 2, 1}, {4, 2, 0}, {7, 2, 0}},
         {{in::FrontCoverKind, 1}, {in::RearCoverKind, 1}},
         "front A, rear L: cylinders and head flanges; the rear cylinder takes the front's"},
        {{{in::FrontHeadType, 2}, {in::RearHeadType, 2}}, allPresent(),
         {{19, 2, 0}, {19, 1, 0}, {33, 2, 0}, {103, 2, 0}, {20, 2, 0}, {34, 2, 0},
          {21, 2, 0}, {22, 2, 0}, {35, 2, 0}, {36, 2, 0}},
         {}, "front B, rear M: no head flanges 19 and 20; rear M leaves out 21, 22, 35, 36"},
        {{{in::FrontHeadType, 2}, {in::FrontHeadSwitch, 2}, {in::FrontHeadOption207, 1},
          {in::FrontHeadOption214, 1}},
         allPresent(), {{17, 2, 0}, {31, 2, 0}, {101, 2, 1109}, {21, 2, 1109}}, {},
         "front B, switch 2, option 1 with input 214 = 1: bolting 101 restored"},
        {{{in::FrontHeadType, 1}, {in::RearHeadType, 1}}, with(allPresent(), {{125, 4, 1}}),
         {{22, 2, 0}, {23, 2, 0}, {23, 1, 0}, {105, 2, 0}, {101, 2, 1109}, {102, 2, 1109}}, {},
         "fixed A-L: rear L removes flange 22, fixed tubesheets flange 23, and their bolting "
         "105 goes with them"},
        {{{in::FrontHeadType, 2}, {in::RearHeadType, 2}}, with(allPresent(), {{125, 4, 1}}),
         {{22, 2, 0}, {23, 2, 0}, {105, 2, 0}}, {},
         "fixed B-M: rear M removes flange 22 after the fixed-tubesheet rule; bolting 105 goes"},
        {{{in::RearHeadType, 5}}, with(allPresent(), {{125, 4, 3}}),
         {{22, 2, 1109}, {23, 2, 1109}, {105, 2, 1109}}, {},
         "floating head, rear S: flanges 22 and 23 stay with their bolting 105"},
        {{}, with(allPresent(), {{125, 4, 5}, {125, 8, 2}}),
         {{35, 2, 0}, {36, 2, 0}, {105, 2, 0}, {125, 8, 0}}, {}, "no tube bundle"},
        {{{in::FrontCoverKind, 10}, {in::RearCoverKind, 10}},
         {{61, 5, 2}, {62, 5, 3}, {63, 5, 8}, {64, 5, 7}},
         {{2, 2, 1}, {3, 2, 1}, {61, 5, 1}, {62, 5, 3}, {63, 5, 9}, {64, 5, 7}}, {},
         "cover kind 10 moves the head nozzles onto the covers"},
        {{}, {{61, 2, 1}, {61, 7, -5}, {61, 8, -1}, {62, 7, -5}},
         {{61, 7, 0}, {61, 8, 0}, {62, 7, -5}}, {}, "negative angle and flow of a present neck"},
        {{}, {{1, 1, 53}}, {{117, 2, 1}}, {}, "shell code 53 requires the joint"},
        {{}, {{125, 4, 3}, {117, 1, 92}, {117, 2, 1109}}, {{117, 2, 0}}, {},
         "joint types 91 to 93 need fixed tubesheets"},
        {{}, {{125, 4, 1}, {3, 1, 23}, {2, 2, 1109}, {62, 5, 8}},
         {{3, 2, 1109}, {3, 1, 21}}, {{in::RearHeadSwitch, 2}},
         "fixed tubesheets, rear code 23 with a rear head nozzle"},
        {{}, {{3, 1, 21}, {2, 2, 1216}}, {{3, 2, 1216}}, {}, "rear code 21"},
        {{}, {{5, 2, 1102}, {7, 2, 1102}}, {{5, 2, 1}, {7, 2, 1}}, {}, "covers of 1102"},
        {{{in::Option238, 2}, {in::Option1685, 1}}, {}, {},
         {{in::Option238, 0}, {in::Option1685, 1}, {in::DivisionForm1736, 2}},
         "option 238 of 2 taken back"},
        {{{in::SealValue1605, 3}, {in::SealValue1606, 4}}, {}, {{28, 18, 3}, {29, 18, 4}}, {},
         "copies"},
        {{{in::TubesheetShellFeedback, 3}}, {{2, 4, 0.5f}, {2, 16, 0.5f}, {3, 16, 0.5f}},
         {{2, 16, 0}, {3, 16, 0}}, {{in::TubesheetShellFeedback, 3}},
         "feedback 3 with a front cylinder thickness: withdrawn, the job's input keeps 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The Bench is built inside the loop, since the rules both add and remove components and
        // would otherwise build on the row before.
        Bench b;
        b.set(c.inputs, c.preset);
        ASGCMP(b.e);
        b.expect(c.wants, c.inputWants);
    }
}

// Body flanges of types 31 and 32 with their three values become type 18 and keep their
// former type seven slots above.
TEST(Asgcmp, BodyFlangesOfType31And32) {
    Bench b;
    // Slot 17 has columns 8, 12 and 23 filled and is converted; slot 18 has just column 8 and must
    // keep its 32. The 9s put in column 24 beforehand show which slots are written: slot 18 clears
    // 18 + 7 = 25, while slot 21 of type 30 leaves 21 + 7 = 28 alone.
    b.set({}, {{17, 1, 31}, {17, 8, 1}, {17, 12, 2}, {17, 23, 3}, {18, 1, 32}, {18, 8, 1},
               {25, 24, 9}, {21, 1, 30}, {28, 24, 9}});
    ASGCMP(b.e);
    b.expect({{17, 1, 18}, {24, 24, 31}, {18, 1, 32}, {25, 24, 0}, {21, 1, 30}, {28, 24, 9}});
}

// The flag of a cover lies in column 19 at slot 43 + cover, so covers 5, 6 and 7 use slots 48, 49
// and 50.
TEST(Asgcmp, CoverMaterialFlags) {
    struct Flag {
        float material;
        long cover;
        float flag;
    };
    // The rows include neighbouring numbers, 4905 against 4904 and 4914 against 4915, so a rule
    // that took a range in place of the listed materials would fail.
    for (const Flag f : {Flag{4905, 5, 1}, Flag{4904, 5, 0}, Flag{1479, 6, 1}, Flag{8025, 7, 1},
                         Flag{4914, 7, 1}, Flag{4915, 6, 0}}) {
        Bench b;
        b.set({}, {{f.cover, 2, f.material}});
        ASGCMP(b.e);
        EXPECT_EQ(b.e.master.M(19, 43 + f.cover), f.flag) << "material " << f.material;
    }
}

// A cover flagged in one run is not flagged in the next when its material is no longer
// listed: every run starts from a clean master array.
TEST(Asgcmp, CoverFlagsStartClearInEveryRun) {
    // This test goes through V_ASSIGN with the material given as an input, because beginRun clears
    // the master array and a value preset there would not reach the second run.
    Bench b;
    b.set({{in::FrontCoverMaterial, 4905}});
    V_ASSIGN(b.e);
    // An assertion rather than an expectation: without a flag set in the first run, the zero
    // checked at the end would prove nothing.
    ASSERT_EQ(b.e.master.M(19, 48), 1.f);
    b.e.beginRun();
    b.set({{in::FrontCoverMaterial, 4904}});
    V_ASSIGN(b.e);
    // Confirms that the new material reached the cover, so that the cleared flag below comes from
    // the rule for 4904 and not from an assignment that never took place.
    EXPECT_EQ(b.e.master.M(2, 5), 4904.f);  // (5, 2)
    EXPECT_EQ(b.e.master.M(19, 48), 0.f);
}

// The field lines holds the complete message text, and an empty string means that no message may
// appear. The two current values are the component word before and after the step.
struct MsgCase {
    Inputs inputs;
    Cells preset;
    float current;
    std::string lines;
    Cells wants;
    float currentAfter;
    const char* why;
};

TEST(Asgcmp, Messages) {
    // Messages without a component of their own carry the current one: 463 prints 5 and leaves 5.
    // Others set it first, as 181 does with 38, and the word stays there afterwards. The two
    // baffle rows lie on either side of the limit for a shell of 40: 19 is below 40 / 2 = 20 and
    // warns, 20 does not.
    const MsgCase cases[] = {
        {{}, {{38, 6, 0.75f}, {38, 3, 0.75f}}, 5,
         "Message,Warning; 181;38;0.000000; 0;0.000000; 0,0\n", {{38, 6, 0.9375f}}, 38,
         "pitch 0.75 on tubes of 0.75: 1.25 x 0.75 = 0.9375"},
        {{}, {{38, 6, 1}, {38, 3, 0.75f}}, 5, "", {{38, 6, 1}}, 5, "pitch above the tube OD"},
        {{}, {{1, 3, 40}, {39, 3, 19}}, 5, "Message,Warning; 463; 5;0.000000; 0;0.000000; 0,0\n",
         {}, 5, "baffle 19 on a shell of 40"},
        {{}, {{1, 13, 40}, {39, 3, 20}}, 5, "", {}, 5, "baffle 20 is half the shell"},
        {{{in::RearHeadType, 1}}, {{17, 3, 20}, {101, 6, 22}, {18, 3, 30}, {102, 6, 22}}, 5,
         "Message,Warning; 915;17;20.000000; 0;22.000000; 0,0\n", {}, 17,
         "rear L: flange 17 of 20 below its bolting's 22"},
        {{{in::FrontHeadType, 4}, {in::RearHeadType, 1}}, {{125, 4, 1}}, 5,
         "Message,Note; 912; 5;0.000000; 0;0.000000; 0,0\n", {}, 5, "fixed tubesheets N-L"},
        {{{in::Option238, 2}, {in::DivisionForm1736, 1}}, {}, 5, "", {}, 5,
         "option 238 with input 1736 = 1: no message"},
        {{{in::AsmeDivClass, 3}, {in::ShellSideRadiographyClass, 1},
          {in::TubeSideRadiographyClass, 1}},
         {}, 5,
         "Message,Warning; 926; 0;0.000000; 0;0.000000; 0,0\n"
         "Message,Warning; 927; 0;0.000000; 0;0.000000; 0,0\n",
         {}, 0, "Division 2 form 3 with class 1 on both sides"},
        {{{in::TubesheetShellFeedback, 3}}, {{2, 4, 0.5f}}, 5,
         "Message,Note; 741; 5;0.000000; 0;0.000000; 0,0\n", {}, 5, "feedback 3 cleared"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.set(c.inputs, c.preset);
        // This must be set before the step, since some of the expected lines print this component
        // number.
        b.e.run.rc(rc::CurrentComponent) = c.current;
        // The whole text is compared, so an additional message or a changed order fails the row as
        // well. The step runs inside this call, and the cells and the component word can be
        // checked only after it.
        EXPECT_EQ(test::messagesOf(b.tree, [&] { ASGCMP(b.e); }), c.lines);
        b.expect(c.wants);
        EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), c.currentAfter);
    }
}

// Option 3 of input 147 with a given front head cylinder thickness is withdrawn for the run
// (Note 741): the design reads option 0 while the job's own input keeps 3; once the
// tubesheet results raised the plate the option reads 1 and nothing is withdrawn.
TEST(Asgcmp, FeedbackThreeWithdrawnKeepsTheJobsInput) {
    // Both passes use the same input and thickness, so the raised plate is the sole difference
    // between them.
    for (const bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "plate raised" : "option 3");
        Bench b;
        b.set({{in::TubesheetShellFeedback, 3}}, {{2, 4, 0.5f}});
        b.e.tshFeedback.raisePlate = raised;
        const std::string lines = test::messagesOf(b.tree, [&] { ASGCMP(b.e); });
        // One comparison covers both directions: Note 741 has to appear when the plate is not
        // raised and has to be missing when it is.
        EXPECT_EQ(lines.find("741") != std::string::npos, !raised);
        EXPECT_EQ(b.e.input.cell(in::TubesheetShellFeedback), 3.f) << "the job's own input";
        EXPECT_EQ(b.e.tshFeedback.allWithdrawn, !raised);
        // The option is asked with the job's own value 3. It reads 1 with the plate raised, and 0
        // once the option is withdrawn, although the input cell still holds 3.
        EXPECT_EQ(b.e.tshFeedback.option(3.f), raised ? 1.f : 0.f);
    }
}

// A cylinder given both diameters keeps one: a databank pipe material (group 1 or 25)
// keeps its outside diameter, a default material up to 24 in keeps the standard pipe's.
TEST(Asgcmp, CylinderWithBothDiameters) {
    // A wanted inside diameter of 0 means that it was taken out and the outside diameter alone
    // remains.
    struct DiaCase {
        long slot;
        float material, od, id;
        float wantOd, wantId;
        const char* why;
    };
    // The slots vary with the materials, so the shell and both head cylinders are covered. The 30
    // in row has the same material as the first and differs by its size, which is above the 24 in
    // limit.
    const DiaCase cases[] = {
        {1, 1, 10.75f, 10.02f, 10.75f, 0, "material 1, NPS 10 pipe: the inside diameter goes"},
        {2, 1, 30, 29, 30, 29, "material 1 above 24 in: both stay"},
        {1, 1180, 10.75f, 10.02f, 10.75f, 0, "pipe group 1"},
        {3, 1250, 10.75f, 10.02f, 10.75f, 10.02f, "plate group 51: both stay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        // The library is handed over by address, so it has to live in this scope until ASGCMP has
        // run.
        test::FakeMaterialLibrary lib;
        // Entry 4 of a fake material is its group number, which decides the case: 1 marks 1180 as
        // pipe and 51 marks 1250 as plate.
        lib.materials[1180] = {{{4, 1.f}}, "pipe"};
        lib.materials[1250] = {{{4, 51.f}}, "plate"};
        b.e.platform.setPropertySource(&lib);
        b.set({}, {{c.slot, 2, c.material}, {c.slot, 3, c.od}, {c.slot, 13, c.id}});
        ASGCMP(b.e);
        b.expect({{c.slot, 3, c.wantOd}, {c.slot, 13, c.wantId}});
    }
}

// The pipe-size search reports a size it does not find by the group code of the last
// material asked for: that is the cylinder's own, not the one a former request left.
TEST(Asgcmp, PipeSizeSearchUsesTheCylindersOwnMaterial) {
    Bench b;
    test::FakeMaterialLibrary lib;
    lib.materials[1180] = {{{4, 1.f}}, "pipe"};
    b.e.platform.setPropertySource(&lib);
    // The shell, of pipe group 1, is asked first; the front head cylinder of material 1
    // has a diameter that is no standard pipe.
    b.set({}, {{1, 2, 1180}, {1, 3, 10.75f}, {1, 13, 10.02f}, {2, 2, 1}, {2, 3, 10.5f},
               {2, 13, 10.f}});
    const std::string lines = test::messagesOf(b.tree, [&] { ASGCMP(b.e); });
    // The blank before 278 belongs to the padded number field and keeps a longer number ending in
    // 278 from matching.
    EXPECT_EQ(lines.find(" 278;"), std::string::npos) << lines;
    // The front cylinder keeps its 10.5 in outside diameter although no standard pipe has it, and
    // gives up the inside one.
    b.expect({{2, 3, 10.5f}, {2, 13, 0}});
}

}  // namespace presence_test
}  // namespace
}  // namespace kalvo
