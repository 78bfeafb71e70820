// The values the input assignment derives from several components at once: the number of
// shells, shell diameters and the kettle weir, cladding, side pressures per unit factor,
// the shell-side inlet end and the baffle zone. Each expected value is worked by hand.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
namespace derivations_test {

using Inputs = std::vector<std::pair<long, float>>;
using Words = std::vector<std::pair<long, float>>;
// The slot comes first here, while M takes the column first: {1, 3, 60} stands for M(3, 1) = 60.
// Swapping the two would still compile and address another cell.
struct Cell {
    long slot, column;
    float value;
};
using Cells = std::vector<Cell>;

// The tables fill these fields by position, so moving a field or putting one in between means
// changing their rows as well.
struct DerCase {
    Inputs inputs;
    Cells preset;
    Words words;        // run control words set before
    Cells wants;
    Inputs inputWants;  // input cells afterwards
    // Compared as one whole text, so a missing, extra or reordered message fails the row.
    std::string lines;  // message lines
    const char* why;
    const char* source;
};

// Each row gets an engine of its own, so nothing carries over from the row before. Inputs, master
// cells and control words are set first; the step then runs inside messagesOf, and the cells are
// read only after that.
void run(const DerCase& c, void (*step)(Engine&)) {
    SCOPED_TRACE(test::caseTrace(c.why, c.source));
    test::RunTree tree;
    Engine& e = *tree.e;
    for (const auto& [id, v] : c.inputs) e.input.cell(id) = v;
    for (const Cell& p : c.preset) e.master.M(p.column, p.slot) = p.value;
    for (const auto& [w, v] : c.words) e.run.rc(w) = v;
    // Taken after the presets and before the step, since the step has to leave this word as it
    // found it, whatever component it turns to on the way.
    const float current = e.run.rc(rc::CurrentComponent);
    EXPECT_EQ(test::messagesOf(tree, [&] { step(e); }), c.lines);
    EXPECT_EQ(e.run.rc(rc::CurrentComponent), current);
    // Master cells get a tolerance because some are rounded results, such as 0.15 from 15 / 100 or
    // 29.80315. Input cells hold whole values here and have to match exactly.
    for (const Cell& w : c.wants)
        EXPECT_NEAR(e.master.M(w.column, w.slot), w.value, 1e-4f)
            << "cell (" << w.slot << ", " << w.column << ")";
    for (const auto& [id, v] : c.inputWants) EXPECT_EQ(e.input.cell(id), v) << "input " << id;
}

const std::string k457 = "Message,Warning; 457; 0;0.000000; 0;0.000000; 0,0\n";

TEST(Derivations, ShellCount) {
    // Three items of 1 make three shells before the diameter has its say: 60 in cuts them to 2,
    // while 20 in and 80 in leave 3.
    const Inputs three = {{in::ShellCountItem(1), 1}, {in::ShellCountItem(2), 1},
                          {in::ShellCountItem(3), 1}};
    auto plus = [](Inputs a, const Inputs& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The cap works in inches, so with (124, 4) = 2 the diameter is first divided by 25.4, and the
    // inside diameter (1, 13) serves when (1, 3) is not set. Input 137 goes before both items and
    // cap: 4 stays 4 at 60 in, where the items alone give 2, but 5 gives 0 and does not fall back
    // on the items. Message 457 goes with the counts above one.
    const DerCase cases[] = {
        {three, {{1, 3, 60}}, {}, {{1, 18, 2}}, {}, k457, "D 60 in, three items",
         "48 < 60 <= 72: at most 2"},
        {three, {{1, 3, 20}}, {}, {{1, 18, 3}}, {}, k457, "D 20 in", "no cap"},
        {three, {{1, 3, 80}}, {}, {{1, 18, 3}}, {}, k457, "D 80 in", "no cap"},
        {three, {{1, 3, 1524}, {124, 4, 2}}, {}, {{1, 18, 2}}, {}, k457, "D 1524 mm",
         "1524 / 25.4 = 60 in"},
        {three, {{1, 13, 50}}, {}, {{1, 18, 2}}, {}, k457, "inside diameter 50 in", "cap 2"},
        {plus(three, {{in::ShellCountItem(4), 2}}), {{1, 3, 30}}, {}, {{1, 18, 3}}, {}, k457,
         "D 30 in, four items", "24 < 30 <= 48: at most 3"},
        {plus(three, {{in::ShellCount, 4}}), {{1, 3, 60}}, {}, {{1, 18, 4}}, {}, k457,
         "input 137 = 4", "the given count"},
        {plus(three, {{in::ShellCount, 5}}), {{1, 3, 60}}, {}, {{1, 18, 0}}, {}, "",
         "input 137 = 5", "no count"},
        {{{in::ShellCountItem(2), 1}}, {{1, 3, 60}}, {}, {{1, 18, 1}}, {}, "", "one item",
         "one shell: no message"},
    };
    // This table calls the shell-side step alone; the tables below go through AssignDerivations.
    for (const auto& c : cases) run(c, AssignShellSideDerivations);
}

TEST(Derivations, ShellDiametersWeirCladdingAndPressures) {
    // Under design code 1, a side of radiography class 1 gets 2 at cladding option 0, keeps its
    // cell without a message at option 2, and brings message 931 at option 1. Design code 2 writes
    // neither side's cell.
    const std::string k931 = "Message,Warning; 931; 0;0.000000; 0;0.000000; 0,0\n";
    // Two unit words are at work. The default cladding thickness follows UnitSystem, 3 for system
    // 2 and 0.125 for system 1, and gives way to a thickness from the input. The side pressures
    // follow UnitSystemCopy and are divided by 1, 10 or 100 for systems 1, 2 and 3. A kettle keeps
    // its weir value 12 only with a nozzle at location 8 and input 1755 other than 2; otherwise
    // (46, 1) becomes -1 and (46, 2) becomes 0.
    const DerCase cases[] = {
        {{}, {{1, 3, 40}, {1, 13, 39}}, {}, {{123, 9, 40}, {123, 10, 39}}, {}, "",
         "shell diameters for later steps", "copies"},
        {{}, {{1, 3, 40}, {123, 9, 42}}, {}, {{123, 9, 42}}, {}, "", "a value there stays",
         "copy when not positive"},
        {{{in::ShellType, 6}, {in::KettleWeirValue, 12}}, {}, {}, {{46, 1, -1}, {46, 2, 0}}, {},
         "", "kettle without a nozzle at location 8", "no weir"},
        {{{in::ShellType, 6}, {in::KettleWeirValue, 12}}, {{63, 5, 8}}, {},
         {{46, 1, 0}, {46, 2, 12}}, {}, "", "kettle with a nozzle at location 8", "weir stays"},
        {{{in::ShellType, 6}, {in::KettleWeirValue, 12}, {in::KettleWeirOption, 2}},
         {{63, 5, 8}}, {}, {{46, 1, -1}, {46, 2, 0}}, {}, "", "input 1755 = 2", "no weir"},
        {{}, {{125, 4, 5}, {131, 9, 7}}, {}, {{132, 9, 7}}, {}, "", "no tube bundle",
         "(132, 9) = (131, 9)"},
        {{{in::CladdingOption, 1}, {in::ShellBase + 1, 1109}}, {}, {},
         {{8, 25, 0}, {9, 25, 0}, {1, 25, 0}, {1, 27, 0}, {10, 25, 1}, {10, 24, 1}}, {}, "",
         "no cladding switch", "option cleared, no cladding cell; classes not 1 give 1"},
        {{{in::CladdingSwitch, 1}, {in::ShellBase + 1, 1109}}, {{123, 12, 1}},
         {{rc::UnitSystem, 2}}, {{1, 25, 1109}, {1, 27, 3}, {9, 25, 1}}, {}, "",
         "SI job, shell clad, no thickness", "3 mm"},
        {{{in::CladdingSwitch, 1}, {in::ShellBase + 1, 1109}}, {}, {{rc::UnitSystem, 1}},
         {{1, 27, 0.125f}}, {}, "", "US job", "1/8 in"},
        {{{in::CladdingSwitch, 1}, {in::ShellBase + 1, 1109}, {in::ShellBase + 11, 0.2f},
          {in::KettleReducerBase + 2, 1216}, {in::GeneralCladMaterial, 1250}},
         {}, {}, {{1, 27, 0.2f}, {126, 25, 1216}, {126, 27, 0.125f}, {123, 25, 1250}}, {}, "",
         "given thickness; kettle reducer and general rows", "table rows"},
        {{{in::CladdingSwitch, 1}, {in::TubesheetCladMaterial, 1250},
          {in::FrontCoverCladThickness, 0.1f}},
         {}, {}, {{8, 25, 2}, {5, 25, 1250}, {5, 27, 0.1f}},
         {{in::FrontCoverCladMaterial, 1250}, {in::CladdingOption, 2}}, "",
         "tubesheet cladding carried to the front cover", "input 253 takes input 1004, option 2"},
        {{{in::ShellSideRadiographyClass, 1}, {in::CladdingOption, 1}}, {{123, 12, 1}}, {}, {},
         {}, k931, "class 1 with cladding option 1", "message 931"},
        {{{in::ShellSideRadiographyClass, 1}, {in::TubeSideRadiographyClass, 2},
          {in::CladdingOption, 2}},
         {{123, 12, 1}}, {}, {{10, 25, 0}, {10, 24, 2}}, {}, "", "option 2",
         "class 1 keeps its cell; class 2 takes 2"},
        {{{in::ShellSideRadiographyClass, 1}}, {{123, 12, 1}}, {}, {{10, 25, 2}, {10, 24, 1}},
         {}, "", "option 0", "class 1: 2; class 0: 1"},
        {{{in::ShellSideRadiographyClass, 1}}, {{123, 12, 2}}, {}, {{10, 25, 0}, {10, 24, 0}},
         {}, "", "design code 2", "not written"},
        {{{in::CoverValue2904(5), 5}, {in::CoverValue2904(7), 7}}, {}, {},
         {{5, 29, 5}, {7, 29, 7}}, {}, "", "cover values", "inputs 2904, 2906"},
        {{}, {{124, 1, 15}, {125, 1, 20}}, {{rc::UnitSystemCopy, 2}},
         {{124, 23, 1.5f}, {125, 23, 2}}, {}, "", "SI", "15 / 10, 20 / 10"},
        {{}, {{124, 1, 15}, {125, 1, 20}}, {{rc::UnitSystemCopy, 3}},
         {{124, 23, 0.15f}, {125, 23, 0.2f}}, {}, "", "metric", "/ 100"},
        {{}, {{124, 1, 15}}, {{rc::UnitSystemCopy, 1}}, {{124, 23, 15}}, {}, "", "US", "/ 1"},
        {{{in::FrontHead25Material, 1250}, {in::RearHead25Material, 1216}},
         {{2, 1, 25}, {3, 1, 25}}, {},
         {{185, 2, 1250}, {186, 2, 1250}, {187, 2, 1216}, {188, 2, 1216}}, {}, "",
         "head cylinders of code 25", "inputs 220, 221"},
        {{{in::TubeProjectionValue239, 2}}, {}, {}, {{37, 16, 2}}, {}, "", "input 239", "copy"},
    };
    for (const auto& c : cases) run(c, AssignDerivations);
}

TEST(Derivations, ShellSideInletEnd) {
    // An E shell with no inlet marked gets one. A single nozzle at location 3 becomes the inlet at
    // the front, (74, 16) = 1. With nozzles at 3 and 6, the one at 6 becomes the inlet at the
    // rear, (74, 16) = 2, and the other is marked 2. A mark already set is kept: the inlet at
    // location 4 gives the front end, and the nozzle at 7 stays at 0.
    const DerCase cases[] = {
        {{{in::ShellType, 1}}, {{61, 5, 3}}, {}, {{74, 16, 1}, {61, 8, 1}}, {},
         "Message,Warning; 882; 0;0.000000; 0;0.000000; 0,0\n", "one nozzle at location 3",
         "inlet at the front end"},
        {{{in::ShellType, 1}}, {{61, 5, 3}, {62, 5, 6}}, {}, {{74, 16, 2}, {62, 8, 1}, {61, 8, 2}},
         {}, "Message,Warning; 881; 0;0.000000; 0;0.000000; 0,0\n", "locations 3 and 6",
         "inlet at the rear end"},
        {{{in::ShellType, 1}}, {{61, 5, 4}, {61, 8, 1}, {62, 5, 7}}, {}, {{74, 16, 1}, {62, 8, 0}},
         {}, "", "an inlet given at location 4", "no message"},
        {{{in::ShellType, 3}}, {{61, 5, 3}}, {}, {{74, 16, 0}, {61, 8, 0}}, {}, "", "G shell",
         "E shells only"},
    };
    for (const auto& c : cases) run(c, AssignDerivations);
}

// Baffle zone: tube length L (38, 7), baffle type t (39, 1), count n (39, 5), spacing s
// (39, 10).
Cells zone(float length, float t, float n, float s) {
    return {{38, 7, length}, {39, 1, t}, {39, 5, n}, {39, 10, s}};
}
// Comes when both end spaces are given but do not make up the tube length. Both are then replaced:
// 10 + 180 + 10 is 200 and not 240, so each end becomes 30.
const std::string k250 = "Message,Warning; 250;39;0.000000; 0;0.000000; 0,0\n";
// Goes with a G shell whose baffle count is lowered to an even number: 7 to 6, 1 to 0.
const std::string k883 = "Message,Warning; 883; 0;0.000000; 0;0.000000; 0,0\n";
// The H shell counterpart, with the count lowered to a multiple of four: 10 to 8 and 3 to 0, while
// 8 stays and brings no message.
const std::string k884 = "Message,Warning; 884; 0;0.000000; 0;0.000000; 0,0\n";

// Splits widen some spacings. A G shell with 6 baffles has four spacings of 30 and 60 at the
// split, 180 in all; an H shell with 8 has four of 30 and three of 60, 300 in all. When both end
// spaces are given, the H shell shares out what is left instead: 400 - 120 - 40 = 240 makes three
// times 80, or 100, 40 and 100 when input 1263 sets the middle one.
TEST(Derivations, BaffleZone) {
    // Outside the type 8 row, front end (41, 29), central length (39, 29) and rear end (42, 29)
    // add up to the tube length. In an E shell the central length is s (n - 1), here 30 x 6 = 180.
    // A rear head allowance is taken off before the rest is halved and then added to the rear end
    // only: with 12, the front gets 0.5 (240 - 12 - 180) = 24 and the rear 24 + 12 = 36.
    const DerCase cases[] = {
        {{{in::ShellType, 3}}, zone(240, 1, 7, 30), {},
         {{39, 5, 6}, {40, 30, 60}, {40, 28, 30}, {41, 30, 60}, {44, 30, 1}, {39, 29, 180},
          {41, 29, 30}, {42, 29, 30}},
         {}, k883, "G shell, 7 baffles",
         "n = 6; b = 30 x 4 = 120; spacing 2s = 60; C = 180; ends 0.5 (240 - 180) = 30"},
        {{{in::ShellType, 4}}, zone(300, 1, 10, 30), {},
         {{39, 5, 8}, {41, 30, 60}, {42, 30, 60}, {44, 31, 1}, {39, 29, 300}, {40, 30, 60},
          {41, 29, 0}, {42, 29, 0}},
         {}, k884, "H shell, 10 baffles", "n = 8; b = 120; C = 120 + 2 x 60 + 60 = 300"},
        {{{in::ShellType, 4}, {in::FrontEndSpace, 20}, {in::RearEndSpace, 20}},
         zone(400, 1, 8, 30), {},
         {{41, 30, 80}, {42, 30, 80}, {39, 29, 360}, {40, 30, 70}, {41, 29, 20}, {42, 29, 20}},
         {}, "", "H shell with end spaces",
         "r = 400 - 120 - 40 = 240; 240 / 3 = 80; C = 120 + 160 + 80 = 360; 0.5 x 80 + 30"},
        {{{in::ShellType, 4}, {in::FrontEndSpace, 20}, {in::RearEndSpace, 20},
          {in::DoubleSplitSpacing, 40}},
         zone(400, 1, 8, 30), {}, {{41, 30, 100}, {42, 30, 40}, {39, 29, 360}}, {}, "",
         "H shell with input 1263", "0.5 (240 - 40) = 100; C = 120 + 200 + 40"},
        {{{in::ShellType, 1}, {in::FrontEndSpace, 20}}, zone(240, 1, 7, 30), {},
         {{39, 29, 180}, {41, 29, 20}, {42, 29, 40}}, {}, "", "only the front end space",
         "C = 30 x 6; 240 - 180 - 20"},
        {{{in::ShellType, 1}, {in::RearEndSpace, 25}}, zone(240, 1, 7, 30), {},
         {{41, 29, 35}, {42, 29, 25}}, {}, "", "only the rear end space", "240 - 180 - 25"},
        {{{in::ShellType, 1}, {in::FrontEndSpace, 10}, {in::RearEndSpace, 10}},
         zone(240, 1, 7, 30), {}, {{41, 29, 30}, {42, 29, 30}}, {}, k250,
         "end spaces that do not add up", "10 + 180 + 10 = 200, not 240: 0.5 (240 - 180)"},
        {{{in::ShellType, 1}}, zone(240, 8, 7, 30), {},
         {{40, 30, 0}, {39, 10, 0}, {39, 5, 0}, {40, 28, 0}, {39, 30, 240}, {39, 29, 0},
          {41, 29, 0}},
         {}, "", "baffle type 8", "no baffles: the rest of the zone is not derived"},
        {{{in::ShellType, 1}, {in::Baffle5Count, 2}, {in::Baffle5Value1237, 1},
          {in::Baffle5Value1238, 3}},
         zone(200, 5, 5, 30), {}, {{40, 30, 10}, {40, 28, 0}, {39, 20, 12}, {39, 29, 120}}, {},
         "", "baffle type 5", "30 / (2 + 1); 2 x 4 + 3 + 1"},
        {{{in::ShellType, 1}, {in::Baffle5Count, -1}}, zone(200, 5, 5, 30), {},
         {{40, 30, 30}, {39, 20, 0}}, {}, "", "baffle type 5 with input 1236 = -1",
         "taken as 0: 30 / 1"},
        {{{in::ShellType, 3}}, zone(240, 1, 1, 30), {},
         {{39, 5, 0}, {39, 29, 0}, {41, 29, 120}, {42, 29, 120}}, {}, k883,
         "G shell with one baffle", "n = 0: no central length, not 30 x (0 - 2)"},
        {{{in::ShellType, 3}, {in::SplitCount, 3}}, zone(240, 1, 1, 30), {},
         {{39, 5, 0}, {39, 29, 0}, {41, 30, 60}, {44, 30, 3}, {41, 29, 120}, {42, 29, 120}}, {},
         k883, "G shell with one baffle: the central spacing still set",
         "C = 0; (41, 30) = 2 s = 60; (44, 30) = input 1261 = 3"},
        {{{in::ShellType, 4}, {in::SplitCount, 3}, {in::DoubleSplitCount, 2},
          {in::DoubleSplitSpacing, 40}},
         zone(240, 1, 3, 30), {},
         {{39, 5, 0}, {39, 29, 0}, {41, 30, 60}, {42, 30, 40}, {44, 30, 3}, {44, 31, 2},
          {41, 29, 120}, {42, 29, 120}},
         {}, k884, "H shell with three baffles: the spacings still set",
         "n = 0, C = 0; (41, 30) = 2 s = 60; (42, 30) = input 1263 = 40; counts 3 and 2"},
        {{{in::ShellType, 1}, {in::RearHeadType, 7}}, zone(240, 1, 7, 30),
         {{rc::UnitSystem, 2}},
         {{39, 21, 1}, {39, 22, 0}, {41, 31, 10}, {41, 29, 25}, {42, 29, 35}}, {}, "",
         "U-tube bundle, SI", "e = 10; 0.5 (240 - 10 - 180) = 25"},
        {{{in::ShellType, 1}, {in::RearHeadType, 7}}, zone(240, 1, 7, 30),
         {{rc::UnitSystem, 1}}, {{41, 31, 0.3937f}, {41, 29, 29.80315f}}, {}, "",
         "U-tube bundle, US", "e = 0.3937; 0.5 (60 - 0.3937)"},
        {{{in::ShellType, 1}, {in::RearHeadType, 7}, {in::UTubeArrangement1651, 3}},
         zone(240, 1, 7, 30), {}, {{39, 21, 2}, {39, 22, 3}, {41, 31, 0}, {41, 29, 30}}, {}, "",
         "U-tube arrangement 3", "(2, 3); no allowance"},
        {{{in::ShellType, 7}, {in::RearHeadType, 7}, {in::RearArrangement297, 4}},
         zone(240, 1, 7, 30), {{rc::UnitSystem, 2}}, {{39, 21, 4}, {39, 22, 1}, {41, 31, 10}},
         {}, "", "U-tube arrangement input 297 = 4 on an X shell", "(4, 1), e = 10"},
        {{{in::ShellType, 1}, {in::RearHeadType, 5}}, zone(240, 1, 7, 30), {},
         {{41, 31, 12}, {41, 29, 24}, {42, 29, 36}}, {}, "", "floating head S, US",
         "e = 12; 0.5 (240 - 12 - 180)"},
        {{{in::ShellType, 1}, {in::RearHeadType, 6}, {in::RearArrangement297, 2}},
         zone(240, 1, 7, 30), {}, {{39, 21, 2}, {41, 31, 0}, {41, 29, 24}}, {}, "",
         "floating head T, arrangement 2", "e = 12 kept out of (41, 31)"},
        {{{in::ShellType, 1}, {in::RearHeadType, 5}, {in::BundleRearAllowance, 5}},
         zone(240, 1, 7, 30), {}, {{41, 31, 5}, {41, 29, 27.5f}}, {}, "",
         "floating head with a given allowance", "0.5 (240 - 5 - 180)"},
    };
    // The whole of AssignDerivations runs for each row, so a row also fails when another
    // derivation reports a message it does not expect.
    for (const auto& c : cases) run(c, AssignDerivations);
}

}  // namespace derivations_test
}  // namespace
}  // namespace kalvo
