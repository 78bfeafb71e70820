// The bundle, low-fin tube, support and expansion-joint steps of the input assignment on a
// clean engine. Every expected cell is worked by hand from the step's rules; the working is
// in the row's source.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "input/assign.h"
#include "input/fingeo.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/record_writer.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace assign_bundle_test {

using Inputs = std::vector<std::pair<long, float>>;
// One master cell and a value for it, used both to preset cells and to state what a step must
// leave. The slot comes first here while master.M takes the column first, so set() and expect()
// swap the two: {38, 1, 30} is M(1, 38) = 30. The tables fill it by position, so changing the
// order of the members would silently change their meaning.
struct Cell {
    long slot, column;
    float value;
};
using Cells = std::vector<Cell>;
// Serves as a preset for a diameter that is no number. As a wanted value it needs its own branch
// in expect(), since NaN compares equal to nothing.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kTol = 1e-4f;

// The messages these steps post; a row names those it expects, every other must be absent.
constexpr long kWarnings[] = {704, 678, 368, 874, 130, 3184};

// A run tree with a property source of two tube materials: 1403 of class 1 (carbon steel),
// 1408 of class 3 (austenitic), and 1109 of class 1.
struct Fixture {
    // Declared before e, which is bound from tree.e. Members are destroyed in reverse order, so
    // lib goes before the tree.
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    test::FakeMaterialLibrary lib;
    Fixture() {
        // Word 5 of a material's general data carries its class, on which the default walls and
        // the check of the joint material depend.
        lib.materials[1403].generalData = {{5, 1.f}};
        lib.materials[1408].generalData = {{5, 3.f}};
        lib.materials[1109].generalData = {{5, 1.f}};
        e.platform.setPropertySource(&lib);
        tree.setPaths();
    }
    // lib is destroyed before tree, so its address is taken back here; otherwise the engine would
    // be left with a dangling pointer while the tree is torn down.
    ~Fixture() { e.platform.setPropertySource(nullptr); }
    // Inputs and cells are written onto the clean engine with no earlier step run, so a row has to
    // preset the cells that its step expects to find filled.
    void set(const Inputs& inputs, const Cells& preset) {
        for (const auto& [id, v] : inputs) e.input.cell(id) = v;
        for (const Cell& c : preset) e.master.M(c.column, c.slot) = c.value;
    }
    template <typename F>
    std::string run(F step) {
        return test::messagesOf(tree, [&] { step(e); });
    }
    // Checks the three results of a step: the cells, the inputs it wrote back and the messages. A
    // cell or input the row does not name goes unchecked, but each number in kWarnings is checked
    // both ways, present if the row lists it and absent if not. A number that is not in kWarnings
    // is passed over even when a row lists it, so a new message has to be added there too.
    void expect(const Cells& wants, const Inputs& inputsAfter, const std::string& messages,
                const std::vector<long>& posted) const {
        for (const Cell& w : wants) {
            const float v = e.master.M(w.column, w.slot);
            if (std::isnan(w.value))
                EXPECT_TRUE(std::isnan(v)) << "cell (" << w.slot << ", " << w.column << ")";
            else
                EXPECT_NEAR(v, w.value, kTol) << "cell (" << w.slot << ", " << w.column << ")";
        }
        for (const auto& [id, v] : inputsAfter)
            EXPECT_NEAR(e.input.cell(id), v, kTol) << "input " << id;
        for (const long n : kWarnings) {
            const bool want = std::find(posted.begin(), posted.end(), n) != posted.end();
            // The field is four wide between semicolons: 704 gives "; 704;" and 3184 gives
            // ";3184;". The semicolons keep 130 from being found inside a longer number.
            char number[16];  // the message number field of any kind, as the line prints it
            std::snprintf(number, sizeof number, ";%4ld;", n);
            const bool got = messages.find(number) != std::string::npos;
            EXPECT_EQ(got, want) << "message " << n << " in:\n" << messages;
        }
    }
};

// One row of a table: what is set before the step, what is expected after it, and the working. An
// empty list of messages is a claim in itself, that no number of kWarnings was posted; an empty
// inputsAfter claims nothing.
struct Case {
    Inputs inputs;
    Cells preset;
    Cells wants;
    Inputs inputsAfter;
    std::vector<long> messages;
    const char* why;
};

template <typename F>
void runCases(const std::vector<Case>& cases, F step) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new engine for each row, so no cell, input or message of one row can reach the next,
        // and rows may be added or moved freely.
        Fixture f;
        f.set(c.inputs, c.preset);
        const std::string messages = f.run(step);
        f.expect(c.wants, c.inputsAfter, messages, c.messages);
    }
}

// ---- tubes, passes, baffles, projections ----
constexpr Cell kUs{124, 4, 1}, kSi{124, 4, 2};

// A tube kind stands for a fin density: in US units kinds 2 and 8 give 19 and kind 5 gives 30,
// while kind 12, above 10, is itself the density. A density input overrides the one from the kind.
// That can take the tube out of the catalogue: with 20 instead of 19 fins the wall under the fins
// goes from 0.0473 to 0.0392.
TEST(Asgbdl, TubesFinsWallsAndLengths) {
    // A given wall is kept and a known gauge gives its thickness; with neither, or with an unknown
    // gauge, the default of the material class applies. The SI gauge row wants 2.108 itself, for
    // 0.083 x 25.4 = 2.1082 would miss it by more than kTol. The class 3 default is the plain
    // product, 0.065 x 25.4 = 1.651.
    const std::vector<Case> cases = {
        {{{1, 1}, {in::TubeKind, 5}, {in::TubeOD, 0.75f}, {in::TubeWall, 0.049f}}, {kUs},
         {{38, 1, 30}, {38, 16, 5}, {41, 20, 5}}, {}, {}, "kind 5 in US units: 30 fins per inch"},
        {{{1, 2}, {in::TubeKind, 5}, {in::TubeOD, 19.05f}, {in::TubeWall, 1.2446f}}, {kSi},
         {{38, 1, 1181}, {40, 20, 17.4244f}, {40, 21, 1.2446f}}, {}, {},
         "SI kind 5: 1181 x 0.0254 = 29.9974 snaps to 30; band 2, wall class 4 (0.049 in): "
         "root 0.686 x 25.4 = 17.4244, wall under the fins 0.049 x 25.4"},
        {{{1, 1}, {in::TubeKind, 2}, {in::TubeOD, 0.75f}, {in::TubeWall, 0.049f}}, {kUs},
         {{38, 1, 19}, {40, 20, 0.625f}, {40, 21, 0.0392f}}, {}, {},
         "kind 2: fin height 0.0625, 0.75 - 0.125; 0.8 x 0.049"},
        {{{1, 1}, {in::TubeKind, 8}, {in::TubeOD, 0.75f}, {in::TubeWall, 0.049f}}, {kUs},
         {{38, 1, 19}, {40, 20, 0.625f}, {40, 21, 0.0472958f}}, {}, {},
         "kind 8, 19 fins: entry 12, area 0.221, (0.625 - sqrt(1.273 x 0.221)) / 2"},
        {{{1, 1}, {in::TubeKind, 8}, {in::TubeFinDensity, 20}, {in::TubeOD, 0.75f},
          {in::TubeWall, 0.049f}},
         {kUs}, {{38, 1, 20}, {40, 20, 0.625f}, {40, 21, 0.0392f}}, {}, {},
         "input 1131 = 20 replaces the density: not in the catalogue, default rule"},
        {{{1, 1}, {in::TubeKind, 5}, {in::TubeOD, 0.75f}, {in::TubeWall, 0.049f},
          {in::FinRootDiameter, 0.7f}, {in::FinRootWall, 0.03f}},
         {kUs}, {{40, 20, 0.7f}, {40, 21, 0.03f}}, {}, {}, "both root inputs given: kept"},
        {{{1, 1}, {in::TubeKind, 0}}, {kUs, {40, 20, 9}}, {{38, 1, 1}, {38, 16, 1}, {40, 20, 9}},
         {}, {}, "no kind: a plain tube, no fin geometry"},
        {{{1, 1}, {in::TubeKind, 12}}, {kUs}, {{38, 1, 12}}, {}, {874},
         "kind above 10 stays; no diameter, so outside the first family's bands"},
        {{{1, 1}, {in::TubeMaterial, 1403}, {in::TubeGauge, 14}}, {kUs}, {{38, 4, 0.083f}}, {}, {},
         "gauge 14: 0.083 in"},
        {{{1, 1}, {in::TubeMaterial, 1403}, {in::TubeGauge, 26}}, {kUs}, {{38, 4, 0.018f}}, {}, {},
         "gauge 26: 0.018 in"},
        {{{1, 2}, {in::TubeMaterial, 1403}, {in::TubeGauge, 14}}, {kSi}, {{38, 4, 2.108f}}, {}, {},
         "gauge 14 in SI input: 2.108 mm"},
        {{{1, 1}, {in::TubeMaterial, 1403}, {in::TubeGauge, 19}}, {kUs}, {{38, 4, 0.083f}}, {},
         {704}, "gauge 19 is not in the table: class 1 default and message 704"},
        {{{1, 1}, {in::TubeMaterial, 1408}}, {kUs}, {{38, 4, 0.065f}}, {}, {},
         "no wall, no gauge, class 3: 0.065 in"},
        {{{1, 2}, {in::TubeMaterial, 1408}}, {kSi}, {{38, 4, 1.651f}}, {}, {},
         "SI input, class 3: 1.651 mm"},
        {{{1, 1}, {in::TubeMaterial, 1403}, {in::TubeWall, 0.065f}}, {kUs}, {{38, 4, 0.065f}}, {},
         {}, "wall given"},
        {{{1, 1}, {in::TubeLengthFeet, 20}}, {kUs}, {{38, 7, 240}}, {{in::TubeLength, 240}}, {},
         "20 ft: 240 in, written back to input 1139"},
        {{{1, 2}, {in::TubeLengthFeet, 6000}}, {kSi}, {{38, 7, 6000}}, {{in::TubeLength, 0}}, {},
         "SI input: input 1135 taken as it is, input 1139 left"},
        {{{1, 1}, {in::TubeLength, 192}, {in::TubeLengthFeet, 20}}, {kUs}, {{38, 7, 192}}, {}, {},
         "tube length given"},
    };
    runCases(cases, ASGBDL);
}

// Checks what ASGBDL chooses when pass data is absent or cannot be used. The rear head goes before
// the shell type: with 4 passes and no partition type, shell G alone gives 3, but shell G with
// rear head U gives 1. Rear head U also raises one pass to two, and the input is rewritten so that
// it agrees with the cell.
TEST(Asgbdl, LayoutPassesAndPartitions) {
    // The layout codes do not follow the size of the angle: 30, 60, 90 and 45 degrees give 1, 2, 3
    // and 4. With 2 passes cell (45, 2) stays 0 although the second plate material is given.
    const std::vector<Case> cases = {
        {{{in::LayoutAngle, 60}}, {kUs}, {{38, 8, 2}}, {}, {}, "60 degrees: 2"},
        {{{in::LayoutAngle, 90}}, {kUs}, {{38, 8, 3}}, {}, {}, "90 degrees: 3"},
        {{{in::LayoutAngle, 45}}, {kUs}, {{38, 8, 4}}, {}, {}, "45 degrees: 4"},
        {{{in::LayoutAngle, 30}}, {kUs}, {{38, 8, 1}}, {}, {}, "30 degrees: 1"},
        {{{in::RearHeadType, 7}, {in::TubePasses, 1}}, {kUs}, {{125, 8, 2}},
         {{in::TubePasses, 2}}, {}, "rear head U with one pass: two, in the cell and the input"},
        {{{in::TubePasses, 0}}, {kUs}, {{125, 8, 1}}, {}, {}, "no passes: 1"},
        {{{in::TubePasses, 4}, {in::ShellType, 3}}, {kUs}, {{44, 1, 3}}, {}, {},
         "4 passes, no type, shell G: 3"},
        {{{in::TubePasses, 4}, {in::ShellType, 1}}, {kUs}, {{44, 1, 2}}, {}, {},
         "4 passes, no type, shell E: 2"},
        {{{in::TubePasses, 4}, {in::RearHeadType, 7}, {in::ShellType, 3}}, {kUs}, {{44, 1, 1}}, {},
         {}, "4 passes, no type, rear head U: 1"},
        {{{in::TubePasses, 4}, {in::RearHeadType, 7}, {in::PassPartitionType, 3}}, {kUs},
         {{44, 1, 1}}, {}, {678}, "type 3 with rear head U and 4 passes: 1 and message 678"},
        {{{in::TubePasses, 2}, {in::PassPlateMaterial, 1109}, {in::PassPlateMaterial2, 1240}},
         {kUs}, {{44, 2, 1109}, {45, 2, 0}}, {}, {}, "2 passes: the first plate only"},
        {{{in::TubePasses, 4}, {in::PassPlateMaterial, 1109}, {in::PassPlateMaterial2, 1240}},
         {kUs}, {{44, 2, 1109}, {45, 2, 1240}}, {}, {}, "4 passes: both plates"},
        {{{1154, 1.0f}, {1194, 7.f}}, {kUs, {39, 15, 100}}, {{38, 6, 1.0f}, {41, 6, 7}, {45, 10, 100}},
         {}, {}, "single copies: pitch, (41, 6), (45, 10) from (39, 15)"},
    };
    runCases(cases, ASGBDL);
}

TEST(Asgbdl, BafflesAndProjections) {
    // N baffles cut the tube length into N + 1 spaces, hence 240 / 6 for 5 baffles. Triple cuts of
    // 12, 15 and 18 pass quietly; 5 and 25 draw message 368 but stay in the cell, for the step
    // reports them and does not correct them. Tube joint option 2 overrides given projections and
    // clears the inputs as well as the cells.
    const std::vector<Case> cases = {
        {{{in::BaffleCount, 5}, {in::TubeLength, 240}}, {kUs}, {{39, 10, 40}, {39, 5, 5}}, {}, {},
         "5 baffles on 240: spacing 240 / 6"},
        {{{in::BaffleCount, 5}, {in::TubeLength, 240}, {in::BaffleSpacing, 30}}, {kUs},
         {{39, 10, 30}, {39, 24, 30}}, {}, {}, "spacing given"},
        {{}, {kUs}, {{39, 2, 1}, {39, 6, 2}}, {}, {},
         "no baffle material: 1; orientation of a type-0 baffle in shell 0: 2"},
        {{{in::ShellType, 1}}, {kUs}, {{39, 6, 1}}, {}, {}, "shell E: orientation 1"},
        {{{in::BaffleType, 8}}, {kUs}, {{39, 2, 0}, {39, 6, 0}}, {}, {},
         "baffle type 8: no material, orientation untouched"},
        {{{in::BaffleType, 4}, {in::BaffleOrientation, 1}}, {kUs, {39, 7, 25}},
         {{39, 6, 0}, {39, 7, 0}}, {}, {}, "type 4: orientation and cut 0"},
        {{{in::BaffleType, 2}, {in::ShellType, 1}, {in::DoubleBaffleCut1, 25},
          {in::DoubleBaffleCut2, 45}},
         {kUs}, {{39, 6, 2}, {39, 7, 25}, {39, 8, 45}}, {}, {},
         "type 2: orientation 2; cuts kept, nothing reported"},
        {{{in::BaffleType, 3}, {in::TripleBaffleCut1, 15}, {in::TripleBaffleCut2, 12},
          {in::TripleBaffleCut3, 18}},
         {kUs}, {{39, 7, 15}, {39, 8, 12}, {39, 12, 18}}, {}, {}, "type 3 cuts in range"},
        {{{in::BaffleType, 3}, {in::TripleBaffleCut1, 15}, {in::TripleBaffleCut2, 25}}, {kUs},
         {{39, 8, 25}}, {}, {368}, "type 3 cut above 20: message 368, cell kept"},
        {{{in::BaffleType, 3}, {in::TripleBaffleCut3, 5}}, {kUs}, {{39, 12, 5}}, {}, {368},
         "type 3 cut of 5: message 368"},
        {{{in::ShellType, 2}, {in::BaffleMaterial, 1240}}, {kUs}, {{114, 2, 1240}}, {}, {},
         "shell F: the plate of slot 114 takes the baffle material"},
        {{{in::ShellType, 2}, {in::Plate114Material, 1109}}, {kUs}, {{114, 2, 1109}}, {}, {},
         "shell F: input 1234 replaces it"},
        {{{in::ShellType, 1}, {in::BaffleMaterial, 1240}}, {kUs}, {{114, 2, 0}}, {}, {},
         "shell E: slot 114 untouched"},
        {{}, {kUs}, {{37, 12, 0.125f}, {37, 14, 0}}, {}, {},
         "no projection: 1/8 in; no rear tubesheet"},
        {{}, {kUs, {12, 2, 1109}}, {{37, 12, 0.125f}, {37, 14, 0.125f}}, {}, {},
         "with a rear tubesheet material: the rear takes the front's"},
        {{{in::RearTubeProjection, 0.25f}}, {kUs, {12, 2, 1109}}, {{37, 14, 0.25f}}, {}, {},
         "rear projection given"},
        {{}, {kSi}, {{37, 12, 3}}, {}, {}, "SI: 3 mm"},
        {{{in::FrontTubeProjection, -1}}, {kUs}, {{37, 12, 0}}, {}, {}, "given as zero: 0"},
        {{{in::FrontTubeProjection, -1}}, {kUs, {12, 2, 1109}}, {{37, 12, 0}, {37, 14, 0}}, {},
         {}, "front given as zero: the rear takes its 0"},
        {{{in::FrontTubeProjection, 0.25f}, {in::RearTubeProjection, -1}}, {kUs, {12, 2, 1109}},
         {{37, 12, 0.25f}, {37, 14, 0}}, {}, {},
         "rear given as zero: 0, not the front's 1/4 in"},
        {{{in::RearTubeProjection, -1}}, {kUs}, {{37, 12, 0.125f}, {37, 14, 0}}, {}, {},
         "rear given as zero, no rear tubesheet: 0"},
        {{{in::FrontTubeProjection, 0.25f}, {in::RearTubeProjection, 0.25f},
          {in::TubeJointOption, 2}},
         {kUs, {12, 2, 1109}}, {{37, 12, 0}, {37, 14, 0}, {40, 15, 2}},
         {{in::FrontTubeProjection, 0}, {in::RearTubeProjection, 0}}, {},
         "tube joint option 2: no projections, inputs cleared"},
    };
    runCases(cases, ASGBDL);
}

// ---- low-fin tube geometry ----
struct FinCase {
    // Lengths are in the unit of unitSystem, millimetres for 2 and 3, but fins is per inch in each
    // row: 30 stands beside both 0.75 and 19.05. A height of 0 means that no fin height is given;
    // root and wallUnder are the wanted results.
    float kind, unitSystem, od, wall, fins, height, root, wallUnder;
    // True when message 874 is wanted. A diameter inside the bands with no matching entry, such as
    // 0.75 with 20 fins, takes the default rule without that message.
    bool outside;
    const char* why;
};

// Checks the root diameter and the wall under the fins. For an entry of the first family the wall
// is half the difference between root and inside diameter, and the inside has two sources. Without
// a fin height it comes from the entry's flow area A as sqrt(1.273 x A), 1.273 being 4 / pi. With
// a fin height h it is od - 2h - 1.6 x wall, which is why the two ways give different walls for
// the same tube.
TEST(Fingeo, CataloguesAndDefaultRule) {
    // With 40 fins and height 0.034 the root is 0.675, not 0.75 - 0.068 = 0.682, and the inside is
    // 0.6036. The wall is then (0.675 - 0.6036) / 2 = 0.0357, which tells this path from the
    // default rule's 0.8 x 0.049 = 0.0392.
    const FinCase cases[] = {
        {2, 1, 0.75f, 0.049f, 19, 0, 0.625f, 0.0392f, false, "kind 2: 0.0625 fin height"},
        {5, 1, 0.75f, 0.049f, 30, 0, 0.686f, 0.049f, false, "second family band 2 class 4"},
        {5, 2, 19.05f, 1.2446f, 30, 0, 17.4244f, 1.2446f, false, "the same in SI (x 25.4)"},
        {8, 1, 0.75f, 0.049f, 19, 0, 0.625f, 0.0472958f, false,
         "first family entry 12: inside sqrt(1.273 x 0.221) = 0.530408"},
        {8, 1, 0.75f, 0.049f, 20, 0, 0.625f, 0.0392f, false, "20 fins: not found, 0.0625"},
        {4, 1, 0.5f, 0.049f, 28, 0, 0.426f, 0.0392f, true,
         "0.5 in outside the bands: message 874, 28 fins take 0.037: 0.5 - 0.074"},
        {3, 1, 0.625f, 0.083f, 26, 0, 0.5f, 0.0664f, false,
         "second family band 1 with wall class 6: not found, 0.625 - 0.125"},
        {7, 1, 0.75f, 0.023f, 43, 0, 0.706f, 0.023f, false, "the 43-fin tube: (0.706 - 0.66) / 2"},
        {10, 1, 0.75f, 0.049f, 40, 0, 0.625f, 0.0425385f, false,
         "40 fins, no fin height: entry 9, area 0.229, (0.625 - sqrt(0.291517)) / 2"},
        {10, 1, 0.75f, 0.049f, 40, 0.034f, 0.675f, 0.0357f, false,
         "40 fins, fin height 0.034: root 0.675; inside 0.75 - 0.068 - 0.0784 = 0.6036"},
        {10, 2, 19.05f, 1.2446f, 40, 0.8636f, 17.145f, 0.90678f, false,
         "40 fins, fin height 0.8636 mm (0.034 in): root 0.675 x 25.4; inside 19.05 - 1.7272 - "
         "1.99136 = 15.33144, (17.145 - 15.33144) / 2"},
        {10, 3, 19.05f, 1.2446f, 40, 0.8636f, 17.145f, 0.90678f, false, "the same in metric"},
        {10, 2, 19.05f, 1.2446f, 40, 1.4224f, 15.875f, 0.83058f, false,
         "40 fins, fin height 1.4224 mm (0.056 in): root 0.625 x 25.4; inside 19.05 - 2.8448 - "
         "1.99136 = 14.21384, (15.875 - 14.21384) / 2"},
        {8, 1, 0.75f, 0.049f, 19, 0.0625f, 0.625f, 0.0392f, false,
         "fin height 0.0625: inside handed in 0.625 - 0.0784 = 0.5466"},
        {8, 2, 19.05f, 1.2446f, 19, 1.5875f, 15.875f, 0.99568f, false,
         "the same in SI: the inside diameter goes in in inches, so the result is the US one "
         "x 25.4"},
        {1, 1, 0.75f, 0.049f, 19, 0, 0, 0.0392f, false, "kind 1: root 0, 0.8 x wall"},
        {1, 1, 0.75f, 0.049f, 19, 0.05f, 0.65f, 0.0392f, false, "kind 1 with a fin height"},
    };
    for (const FinCase& c : cases) {
        SCOPED_TRACE(c.why);
        Fixture f;
        // FINGEO is called without ASGBDL before it, so the kind that ASGBDL would have put into
        // (41, 20) is set by hand.
        f.set({}, {{41, 20, c.kind}, {124, 4, c.unitSystem}});
        FinGeometry g;
        const std::string messages =
            f.run([&](Engine& e) { g = FINGEO(e, c.od, c.wall, c.fins, c.height); });
        EXPECT_NEAR(g.root, c.root, 2e-4f);
        // The limit is in inches and grows by 25.4 for a job in millimetres, so a US row and its
        // SI twin are held to the same precision.
        EXPECT_NEAR(g.wallUnder, c.wallUnder, 2e-5f * (c.unitSystem > 1 ? 25.4f : 1.f));
        EXPECT_EQ(messages.find("; 874;") != std::string::npos, c.outside) << messages;
    }
}

// One engine serves all these calls, unlike in the tables, so that a value kept from one call
// would show in the next.
TEST(Fingeo, EachCallStartsAfresh) {
    Fixture f;
    f.set({}, {{41, 20, 8}, {124, 4, 1}});
    // A call with a fin height hands the catalogue an inside diameter; the next call
    // without one takes the catalogue's inside flow area again.
    (void)FINGEO(f.e, 0.75f, 0.049f, 19, 0.0625f);
    // An inside diameter left over from the call above, 0.5466, would give (0.625 - 0.5466) / 2 =
    // 0.0392 here.
    EXPECT_NEAR(FINGEO(f.e, 0.75f, 0.049f, 19, 0).wallUnder, 0.0472958f, 2e-5f);
    // An outside-the-bands call leaves nothing behind for a tube the catalogue holds.
    (void)FINGEO(f.e, 0.5f, 0.049f, 19, 0);
    EXPECT_NEAR(FINGEO(f.e, 0.75f, 0.049f, 19, 0).root, 0.625f, 1e-5f);
}

// ---- supports ----
constexpr Cell kHorizontal{123, 8, 1}, kVertical{123, 8, 2};

// Checks ASGSUP for horizontal and vertical vessels. Slots 47 to 50 hold the supports, and column
// 1 is 81 for a horizontal vessel, 82 for a vertical one and 0 where there is no support. The
// vertical rows set the orientation in the input and in cell (123, 8) together.
TEST(Asgsup, SaddlesLegsAndLugs) {
    // A vertical shell of 20 in gets two supports and one of 30 in gets four; in SI the limit is
    // 24 x 25.4 = 609.6, so 600 still has two. The second stands at 180 and the others at 90 and
    // 270, so the first pair is the same in both cases. A lug's slot follows from its location,
    // not from its place in the input: location 5 goes to slot 9 as lug 1 and as lug 2. Locations
    // 1 and 2 share slot 8, in columns 8 and 10, each with its companion one column on.
    const std::vector<Case> cases = {
        {{{in::SupportMaterial, 1109}, {in::RearHeadType, 7}}, {kUs, kHorizontal},
         {{47, 1, 81}, {48, 1, 81}, {47, 2, 1109}, {47, 5, 3.5f}, {48, 5, 7}, {47, 7, 180},
          {48, 7, 180}, {47, 8, 2}, {48, 8, 1}},
         {}, {}, "horizontal, rear head U: locations 3.5 and 7, angles 180, option 0 pair"},
        {{{in::SupportMaterial, 1109}, {in::SaddleAngle, 120.7f}, {in::SupportOption, 4}},
         {kUs, kHorizontal}, {{48, 5, 6.5f}, {47, 7, 120}, {48, 7, 120}, {47, 8, 1}, {48, 8, 2}},
         {}, {}, "angle made whole downward; option 4"},
        {{{in::SupportMaterial, 1109}, {in::SupportOption, 2}}, {kUs, kHorizontal, {47, 8, 5}},
         {{47, 8, 5}}, {}, {}, "option 2 leaves the pair"},
        {{}, {kUs, kHorizontal}, {{47, 2, 1}, {48, 2, 1}}, {{in::SupportMaterial, 1}}, {},
         "no material: material 1, written back"},
        {{{in::SupportMaterial, 1109}, {in::SupportType, 4}, {in::BasePlateThickness, 0.75f},
          {in::SaddleADistance, 30}},
         {kUs, kHorizontal},
         {{130, 16, 4}, {49, 1, 81}, {50, 1, 81}, {49, 7, 0}, {50, 7, 0}, {49, 5, 3.5f},
          {50, 5, 6.5f}, {49, 6, 30}, {49, 4, 0.75f}, {47, 4, 0.75f}, {48, 4, 0.75f}},
         {}, {}, "support type 4: saddles C and D as copies with angle 0"},
        {{{in::SupportMaterial, 1109}, {in::SupportType, -1}, {in::LugLocation(1), 5},
          {in::LugMaterial, 1109}},
         {kUs, kHorizontal}, {{130, 16, -1}, {47, 2, 0}, {47, 1, 0}, {9, 8, 5}}, {}, {},
         "support type -1: no supports, the lugs still"},
        {{{in::SupportMaterial, 1109}, {in::BasePlateWidth, 500}, {in::SaddleBasePlateDepth2, 40},
          {in::SaddleWearPlateThk, 0.25f}},
         {kUs, kHorizontal}, {{121, 3, 500}, {121, 5, 40}, {6, 15, 0.25f}}, {}, {},
         "fills where not positive, the second fallbacks too"},
        {{{in::VesselOrientation, 2}, {in::SupportMaterial, 1109}}, {kUs, kVertical, {1, 3, 20}},
         {{47, 1, 82}, {48, 1, 82}, {47, 5, 4}, {48, 7, 180}, {49, 2, 0}, {49, 1, 0}}, {}, {},
         "vertical, shell 20 in: two supports, the second at 180"},
        {{{in::VesselOrientation, 2}, {in::SupportMaterial, 1109}}, {kUs, kVertical, {1, 3, 30}},
         {{48, 7, 180}, {49, 7, 90}, {50, 7, 270}, {50, 1, 82}}, {}, {},
         "vertical, shell 30 in: four supports"},
        {{{in::VesselOrientation, 2}, {in::SupportMaterial, 1109}}, {kSi, kVertical, {1, 3, 600}},
         {{49, 1, 0}}, {}, {}, "SI shell 600 mm, below 24 x 25.4: two supports"},
        {{{in::VesselOrientation, 2}, {in::SupportType, 4}}, {kUs, kVertical, {1, 3, 30}},
         {{130, 17, 4}, {47, 1, 82}, {48, 1, 0}}, {}, {}, "skirt: one support"},
        {{{in::VesselOrientation, 2}, {in::VerticalSupportAngle(2), -1},
          {in::VerticalSupportAngle(3), -1}, {in::SupportOption, 3}},
         {kUs, kVertical, {1, 3, 30}}, {{48, 7, -1}, {49, 7, 90}, {48, 8, 2}},
         {{in::SupportOption, 2}}, {}, "angle -1 kept for the second, 90 for the third; option capped"},
        {{{in::VesselOrientation, 2}, {in::SaddleADistance, 12}}, {kUs, kVertical, {1, 3, 30}},
         {{47, 6, 12}, {48, 6, 12}, {50, 6, 12}},
         {{in::VerticalSupportDistance, 12}, {in::SaddleADistance, 0}}, {},
         "distance from input 1349 moves to input 1416"},
        {{{in::VesselOrientation, 2}, {in::LegBasePlateWidth, 9}, {in::BasePlateWidth, 8},
          {in::BasePlateDepth, 7}, {in::LegBoltHoleCentres, -1}, {in::LegWearPlateThk, 0.5f}},
         {kUs, kVertical, {1, 3, 30}}, {{121, 3, 9}, {121, 5, 7}, {121, 4, -1}, {6, 15, 0.5f}},
         {}, {}, "leg fills: first choice, then the saddle input; 1341 whatever its value"},
        {{{in::LugLocation(1), 1}, {in::LugLocation(2), 5}, {in::LugLocation(3), 9},
          {in::LugLocation(4), 2}, {in::LugCompanion(1), 11}, {in::LugCompanion(4), 14},
          {in::LugMaterial, 1109}},
         {kUs, kHorizontal},
         {{8, 8, 1}, {8, 9, 11}, {8, 10, 2}, {8, 11, 14}, {9, 8, 5}, {9, 10, 0}, {10, 8, 9},
          {8, 2, 1109}, {9, 2, 1109}, {10, 2, 1109}},
         {}, {}, "lugs 1, 5, 9, 2 and two empty entries (shell entries)"},
        {{{in::LugLocation(1), 1}, {in::LugMaterial, 1109}, {in::LugSwitch, -1}}, {kUs},
         {{8, 8, 0}, {8, 2, 0}, {9, 2, 0}}, {}, {}, "input 1597 = -1: no lug cell"},
    };
    runCases(cases, ASGSUP);
}

// Standard saddle file of the test: row 1 bound 0, rows 2 to 8 bounds 24, 36, ... 96 and
// word k of row r the value r + k / 100 (a count of r + 0.05 in word 5).
void writeSaddleFile(const std::filesystem::path& p, float firstBound = 0.f) {
    // One record holds the whole table as eight rows of ten words, so word k of row r is word 10 x
    // (r - 1) + k and row 8 ends at word 80.
    test::RecordWriter w(320, 1);
    // Row 1 gets a bound and nothing else. A first bound of 10 instead of 0 leaves room for a
    // diameter that reaches no row.
    w.real(1, 1, firstBound);
    for (int r = 2; r <= 8; ++r) {
        w.real(1, static_cast<std::size_t>(10 * (r - 1) + 1), 24.f + 12.f * static_cast<float>(r - 2));
        // Each value names its origin: a wanted 2.03 is word 3 of row 2, and 8.03 the same word of
        // row 8, so a failure shows which row or word was taken.
        for (int k = 2; k <= 10; ++k)
            w.real(1, static_cast<std::size_t>(10 * (r - 1) + k),
                   static_cast<float>(r) + static_cast<float>(k) / 100.f);
    }
    w.write(p);
}

// Unlike Case, a row here also says which table file is there and in which unit it is written. It
// lists no messages, because the step reports trouble with the file in the status log.
struct SaddleCase {
    Inputs inputs;
    Cells preset;
    float labelUnit;  // run control word 101
    int file;         // 0 none, 1 the table, 2 all zero, 3 first bound 10
    Cells wants;
    const char* log;  // a status-log line that must be written (or nullptr: none of ASGSUP)
    const char* why;
};

// With the StandardSaddles word on, ASGSUP fills the saddle dimensions from the table, and the
// table goes before a given input. When the file is absent, has no rows or has none for the
// diameter, the inputs stand and one log line says so. A vertical vessel takes nothing from the
// file.
TEST(Asgsup, StandardSaddlesFromTheFile) {
    const float s = 25.4f;
    // The row used is the last whose bound the diameter reaches, but not below row 2: 20 reaches
    // just row 1 and still takes row 2, 40 passes 36 and takes row 3. The kettle's 35 + 1 = 36
    // meets the bound 36 exactly and takes row 3; its outside diameter 60 would have taken row 5.
    // Lengths are scaled from the table's unit to the job's, while word 5 is a count and is not.
    const SaddleCase cases[] = {
        {{{in::SupportMaterial, 1109}}, {kUs, kHorizontal, {1, 3, 30}}, 1, 1,
         {{47, 4, 2.02f}, {48, 4, 2.02f}, {121, 3, 2.03f}, {121, 5, 2.04f}, {121, 7, 2.05f},
          {121, 8, 2.06f}, {121, 9, 2.07f}, {121, 6, 2.08f}, {121, 4, 2.09f}, {6, 15, 2.10f}},
         nullptr, "US shell 30 in: row 2 (bound 24) unscaled"},
        {{{in::SupportMaterial, 1109}}, {kSi, kHorizontal, {1, 3, 762}}, 1, 1,
         {{47, 4, 2.02f * s}, {121, 3, 2.03f * s}, {121, 7, 2.05f}, {6, 15, 2.10f * s}}, nullptr,
         "SI shell 762 mm = 30 in: row 2 x 25.4, the gusset count unscaled"},
        {{{in::SupportMaterial, 1109}}, {kUs, kHorizontal, {1, 3, 20}}, 1, 1, {{121, 3, 2.03f}},
         nullptr, "shell 20 in reaches only row 1's bound: row 2"},
        {{{in::SupportMaterial, 1109}}, {kUs, kHorizontal, {1, 3, 40}}, 1, 1, {{121, 3, 3.03f}},
         nullptr, "shell 40 in: row 3"},
        {{{in::SupportMaterial, 1109}}, {kUs, kHorizontal, {1, 3, 200}}, 1, 1, {{121, 3, 8.03f}},
         nullptr, "above every bound: row 8"},
        {{{in::SupportMaterial, 1109}}, {kUs, kHorizontal, {1, 13, 35}}, 1, 1, {{121, 3, 2.03f}},
         nullptr, "no outside diameter: the inside diameter 35"},
        {{{in::SupportMaterial, 1109}}, {kUs, kHorizontal, {1, 1, 60}, {127, 10, 35}, {1, 3, 60}},
         1, 1, {{121, 3, 3.03f}}, nullptr, "kettle: its inside diameter plus one, 36"},
        {{{in::SupportMaterial, 1109}, {in::BasePlateWidth, 500}}, {kUs, kHorizontal, {1, 3, 30}},
         1, 1, {{121, 3, 2.03f}}, nullptr, "input 1327 = 500: the file's width stays"},
        {{{in::SupportMaterial, 1109}}, {kUs, kHorizontal, {1, 3, 1.1811024f}}, 2, 1,
         {{121, 3, 2.03f * 0.03937008f}, {121, 7, 2.05f}}, nullptr,
         "label data in mm, US job: 1.1811024 in = 30 mm reaches the bound 24 only; "
         "x 0.03937008"},
        {{{in::SupportMaterial, 1109}}, {kSi, kHorizontal, {1, 3, 30}}, 3, 1, {{121, 3, 2.03f}},
         nullptr, "label word 3 read as millimetres: SI job, f = 1"},
        {{{in::SupportMaterial, 1109}, {in::BasePlateWidth, 500}}, {kUs, kHorizontal, {1, 3, 30}},
         1, 0, {{121, 3, 500}}, " ASGSUP - N_HORSUP could not be opened",
         "no file: the input stands"},
        {{{in::SupportMaterial, 1109}, {in::BasePlateWidth, 500}}, {kUs, kHorizontal, {1, 3, 30}},
         1, 2, {{121, 3, 500}, {47, 4, 0}}, " ASGSUP - N_HORSUP holds no standard saddles",
         "the installed file without rows: the input stands"},
        {{{in::SupportMaterial, 1109}, {in::BasePlateWidth, 500}}, {kUs, kHorizontal, {1, 3, 5}},
         1, 3, {{121, 3, 500}}, " ASGSUP - no standard saddle for a shell diameter of 5",
         "below every bound: the input stands"},
        {{{in::SupportMaterial, 1109}, {in::BasePlateWidth, 500}},
         {kUs, kHorizontal, {1, 3, kNaN}}, 1, 1, {{121, 3, 500}},
         " ASGSUP - no standard saddle for a shell diameter of nan", "diameter of no number"},
        {{{in::SupportMaterial, 1109}, {in::VesselOrientation, 2}, {in::BasePlateWidth, 500}},
         {kUs, kVertical, {1, 3, 30}}, 1, 1, {{121, 3, 500}}, nullptr, "vertical: no file read"},
    };
    for (const SaddleCase& c : cases) {
        SCOPED_TRACE(c.why);
        Fixture f;
        f.set(c.inputs, c.preset);
        f.e.run.rc(rc::StandardSaddles) = 1;
        f.e.run.rc(rc::StdDataUnitSystem) = c.labelUnit;
        const std::filesystem::path file = f.tree.job + "N_HORSUP.PDA";
        if (c.file == 1) writeSaddleFile(file);
        // A writer with no word set gives a file that can be opened but holds no usable row, which
        // is a different case from a missing file.
        if (c.file == 2) test::RecordWriter(320, 1).write(file);
        if (c.file == 3) writeSaddleFile(file, 10);
        f.run(ASGSUP);
        f.expect(c.wants, {}, "", {});
        int lines = 0;
        for (const std::string& l : f.tree.host.logs) {
            if (l.rfind(" ASGSUP", 0) != 0) continue;
            ++lines;
            // This has to end the test at once, because the next line uses c.log as a string and
            // cannot take a null pointer.
            ASSERT_NE(c.log, nullptr) << l;
            EXPECT_EQ(l.rfind(c.log, 0), 0u) << l;
            EXPECT_NE(l.find("the saddle input values stand"), std::string::npos) << l;
        }
        EXPECT_EQ(lines, c.log ? 1 : 0);
        // Shows that the empty table and the one starting at 10 were turned down for their
        // content, not for a failed open.
        EXPECT_EQ(f.tree.host.failedOpens.size(), c.file == 0 ? 1u : 0u);
    }
}

// ---- expansion joint and jacket ----
constexpr Cell kAsme{0, 0, 1}, kCode2{0, 0, 2}, kCode4{0, 0, 4};  // run control word 24

// Checks how ASGEXJ forms the joint type in (117, 1) from option E and type T. E 2 adds 90 and E 0
// adds 190 to a base type, so T 1 gives 91 or 191. The base is not simply T: T 4 becomes 3, and T
// 6 gives 3 under ASME but 7 under code 4. Input 284 stands for both: 2 sets E 2 and T 2, while 6
// sets E 1 and T 0 for no joint, and both are written back.
TEST(Asgexj, TypesMaterialsAndJacket) {
    using namespace in;
    // A material left out takes a default by design code: under ASME 6 for T 3 to 7 and 1109 for T
    // 1, under code 2 2215, under code 4 none. Type 93 then checks the material: 1408 of class 3
    // stays, 1109 of class 1 becomes 6 with message 130, whether it was given or was the default,
    // and 1 becomes 6 without a message. The vapor belt's outside diameter is 40 + 2 x 0.5 = 41
    // unless it is given.
    const std::vector<Case> cases = {
        {{{ExpJointOption, 2}, {ExpJointType, 1}},
         {kAsme},
         {{117, 1, 91}, {116, 15, 1}},
         {},
         {},
         "E 2, T 1: 91"},
        {{{ExpJointOption, 0}, {ExpJointType, 1}}, {kAsme}, {{117, 1, 191}}, {}, {}, "E 0: 191"},
        {{{ExpJointOption, 2}, {ExpJointType, 4}},
         {kAsme},
         {{117, 1, 93}, {119, 15, 2}, {117, 2, 6}},
         {},
         {},
         "T 4: 94 becomes 93; (119, 15) = 2; ASME default 6 for T 3 to 7"},
        {{{ExpJointOption, 0}, {ExpJointType, 4}},
         {kAsme},
         {{117, 1, 193}, {117, 2, 6}},
         {},
         {},
         "E 0, T 4: 193, material 0 becomes 6"},
        {{{ExpJointOption, 2}, {ExpJointType, 6}},
         {kAsme},
         {{117, 1, 93}, {116, 15, 3}},
         {},
         {},
         "T 6 under ASME: base type 3"},
        {{{ExpJointOption, 2}, {ExpJointType, 6}},
         {kCode4},
         {{117, 1, 97}, {116, 15, 7}},
         {},
         {},
         "T 6 under code 4: base type 7"},
        {{{ExpJointOption, 2}, {ExpJointType, 5}},
         {kCode4},
         {{117, 1, 96}},
         {},
         {},
         "T 5: base type 6"},
        {{{ExpJointOption, 2}, {ExpJointType, 8}, {DesignCode, 2}},
         {kCode2, {125, 4, 1}},
         {{117, 1, 93}, {117, 2, 6}},
         {{ExpJointType, 3}},
         {130},
         "code 2, fixed tubesheets, T 8: T 3; default 2215 has no type index here: 6, message 130"},
        {{{ExpJointOption, 2}, {ExpJointType, 8}, {DesignCode, 2}},
         {kCode2, {125, 4, 1}, {122, 12, 2}},
         {{117, 1, 93}, {117, 2, 2215}},
         {{ExpJointType, 3}},
         {3184},
         "material standard 2, whose index (N_MTLCDP) is not here: no joint material of code 6, "
         "Error 3184 and the joint keeps 2215"},
        {{{ExpJointType2, 6}},
         {kAsme},
         {{117, 1, -1}},
         {{ExpJointOption, 1}, {ExpJointType, 0}},
         {},
         "input 284 = 6: no joint"},
        {{{ExpJointType2, 2}},
         {kAsme},
         {{117, 1, 92}},
         {{ExpJointOption, 2}, {ExpJointType, 2}},
         {},
         "input 284 = 2: E 2, T 2"},
        {{{ExpJointOption, 2}, {TshMethod, 2}},
         {kAsme},
         {{117, 1, 91}},
         {},
         {},
         "no type, method 2: 91"},
        {{{ExpJointOption, 2}, {TshMethod, 9}},
         {kAsme},
         {{117, 1, 93}, {117, 2, 6}},
         {},
         {130},
         "no type, method 9: 93; default 1109 is carbon steel: 6 and message 130"},
        {{{ExpJointOption, 2}, {TshMethod, 2}},
         {kAsme, {123, 14, 1}},
         {{117, 1, 93}},
         {},
         {130},
         "no type, tubesheet code selector 1: 93 (and its material check)"},
        {{{ExpJointOption, 2}, {ExpJointType, 3}},
         {kAsme},
         {{117, 2, 6}},
         {},
         {},
         "ASME, T 3: material 6"},
        {{{ExpJointOption, 2}, {ExpJointType, 1}},
         {kAsme},
         {{117, 2, 1109}},
         {},
         {},
         "ASME, T 1: material 1109"},
        {{{ExpJointOption, 2}, {ExpJointType, 1}},
         {kCode2},
         {{117, 2, 2215}},
         {},
         {},
         "code 2: 2215"},
        {{{ExpJointOption, 2}, {ExpJointType, 1}},
         {kCode4},
         {{117, 2, 0}},
         {},
         {},
         "code 4: no default"},
        {{{ExpJointOption, 2}, {ExpJointType, 4}, {ExpJointMaterial, 1}},
         {kAsme},
         {{117, 2, 6}},
         {},
         {},
         "type 93 with material 1: 6 silently"},
        {{{ExpJointOption, 2}, {ExpJointType, 4}, {ExpJointMaterial, 2}},
         {kAsme},
         {{117, 2, 6}},
         {},
         {130},
         "type 93 with material 2: 6 and message 130"},
        {{{ExpJointOption, 2}, {ExpJointType, 4}, {ExpJointMaterial, 1109}},
         {kAsme},
         {{117, 2, 6}},
         {},
         {130},
         "type 93 with material 1109 of class 1: 6 and message 130"},
        {{{ExpJointOption, 2}, {ExpJointType, 4}, {ExpJointMaterial, 1408}},
         {kAsme},
         {{117, 2, 1408}},
         {},
         {},
         "type 93 with material 1408 of class 3: kept"},
        {{{ExpJointOption, 1}, {ShellType, 8}, {VaporBeltKind, 2}},
         {kAsme},
         {{117, 1, 95}},
         {},
         {},
         "E 1 on a vapor-belt shell, kind 2: 95"},
        {{{ShellType, 8}, {VaporBeltID, 40}, {VaporBeltThickness, 0.5f}},
         {kAsme},
         {{117, 1, 94}, {117, 3, 41}, {117, 4, 0.5f}, {117, 8, 0.5f}, {117, 5, 5}},
         {},
         {},
         "vapor belt 40 + 2 x 0.5"},
        {{{ShellType, 8}, {VaporBeltID, 40}, {VaporBeltOD, 42}},
         {kAsme},
         {{117, 3, 42}},
         {},
         {},
         "vapor belt outside diameter given"},
        {{{ExpJointCorrosion, 0}},
         {kAsme, {124, 6, -1}},
         {{130, 5, -1}},
         {},
         {},
         "shell side corrosion given as zero, joint's not given: -1"},
        {{{ExpJointCorrosion, 0.125f}},
         {kAsme, {124, 6, -1}},
         {{130, 5, 0.125f}},
         {},
         {},
         "joint corrosion given"},
        {{{ExpJointOption, 2}, {ExpJointType, 1}, {ShellSideOption586, 2}},
         {kAsme},
         {{119, 16, 2}},
         {},
         {},
         "bellows 91 with option 586 = 2"},
        {{{JacketValue2838, 0.5f}, {JacketValue2835, 0.25f}},
         {kAsme, {115, 1, 96}},
         {{113, 15, 0.5f}, {113, 14, 0.25f}},
         {},
         {},
         "a jacket type 96 in slot 115"},
        {{{JacketValue2838, 0.5f}},
         {kAsme},
         {{113, 15, 0}},
         {},
         {},
         "clean slot 115: no jacket pairs"},
        {{{1395, 3.f}, {1412, 4.f}, {199, 1240.f}},
         {kAsme},
         {{121, 14, 3}, {118, 15, 3}, {117, 21, 4}, {117, 31, 1240}},
         {},
         {},
         "plain copies"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fixture f;
        Cells preset;
        for (const Cell& p : c.preset) {
            // Slot 0 is no master slot but a mark of this test, by which kAsme, kCode2 and kCode4
            // carry the design code to its run control word. They are taken out here because f.set
            // would write them as cells.
            if (p.slot == 0) f.e.run.rc(rc::DesignCodeCopy) = p.value;
            else preset.push_back(p);
        }
        f.set(c.inputs, preset);
        // The material index of standard 1 (N_MTLDEF): code 6, entry 14 (the joint) is 1240.
        test::RecordWriter(10000, 1)
            .real(1, 5 * 25 + 14, 1240.f)
            .write(std::filesystem::path(f.tree.inst) / "DAT" / "PDA" / "N_MTLDEF.PDA");
        // The index file has to be in place before the step runs. Entry 14 of code 6 is word 5 x
        // 25 + 14 = 139, with 25 words to a code. N_MTLCDP is not written, and the row with
        // material standard 2 relies on that for its message 3184.
        const std::string messages = f.run(ASGEXJ);
        f.expect(c.wants, c.inputsAfter, messages, c.messages);
    }
}

}  // namespace assign_bundle_test
}  // namespace
}  // namespace kalvo
