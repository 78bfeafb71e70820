// Nozzle assignment and test data on a clean engine: sides, neck type codes, default marks,
// ratings, dome parts, jackets and further parts of the nozzles; the test-pressure ratios.
// Each expected value is worked by hand from the assignment's rules.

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
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace nozzles_test {

using Inputs = std::vector<std::pair<long, float>>;
// A master cell written (slot, column) as the rules give them, and its value.
struct Cell {
    // Slot comes first here, while master.M takes the column first, so set and expect swap the
    // two. {61, 2, 1109} stands for e.master.M(2, 61) == 1109. A direct M call in a test has to be
    // written the other way round.
    long slot, column;
    float value;
};
using Cells = std::vector<Cell>;

// An engine with a property source that knows two alloy materials (type index 3) and a
// plate material of group 51; every other material reads type index 0.
struct Bench {
    // Must stay declared before e: members are initialised in declaration order, and e is bound to
    // the engine that tree holds.
    test::RunTree tree;
    Engine& e = *tree.e;
    // The engine is handed the address of this member, so the bench has to stay in place while the
    // engine may still look up a material.
    test::FakeMaterialLibrary lib;
    Bench() {
        // Key 5 carries the type index and key 4 the group. So 1216 reads type index 3 in group 1,
        // and 1250 reads type index 1 in group 51. The cases for neck type 53, for jacket
        // materials and for further parts depend on these numbers.
        lib.materials[1216] = {{{4, 1.f}, {5, 3.f}}, "alloy"};
        lib.materials[1250] = {{{4, 51.f}, {5, 1.f}}, "plate"};
        e.platform.setPropertySource(&lib);
    }
    // Plain overwrites: cells not named keep what they held, so several calls on one bench add up,
    // and a repeated id ends with its last value. The preset fills master cells directly, for
    // values the tested routine reads as already present, such as the shell material in (1, 2).
    void set(const Inputs& inputs, const Cells& preset = {}) {
        for (const auto& [id, v] : inputs) e.input.cell(id) = v;
        for (const Cell& c : preset) e.master.M(c.column, c.slot) = c.value;
    }
    // Compares the listed cells only, so a case says nothing about the rest of the master. The
    // tolerance is absolute: it absorbs rounding in ratios such as 1.3, but floats from 128
    // upwards lie further apart than 1e-5, so material codes and ratings must match exactly. A
    // failed check does not stop the loop, and each wrong cell is reported.
    void expect(const Cells& wants) {
        for (const Cell& w : wants)
            EXPECT_NEAR(e.master.M(w.column, w.slot), w.value, 1e-5f)
                << "cell (" << w.slot << ", " << w.column << ")";
    }
    // Takes the first three characters, blanks included, so a default mark compares as "S1 " and
    // an unfilled one as three blanks. The text behind the mark is left out and has to be checked
    // through str().
    std::string mark(long n) { return std::string(e.input.texts.itemTexts(n).view().substr(0, 3)); }
};

constexpr float kFixed = 1.f;  // exchanger kind of rear head L

struct NozCase {
    Inputs inputs;
    Cells preset;
    // Goes to rc(DesignCodeCopy), apart from the input in::DesignCode and the master cell (123,
    // 12), which other cases set. The value 2 picks the second row of the type table, where index
    // 9 gives 16 instead of 12, and leaves a further part without a default material.
    float designWord;  // run control word 24
    Cells wants;
    const char* why;
    const char* source;
};

// Runs ASGNOZ once per row on an engine of its own and checks only the cells that row names. Rows
// can therefore be added, removed or reordered freely.
TEST(Asgnoz, NozzleCells) {
    // Nozzle numbers. A nozzle n has its neck in slot 60 + n, flange in 80 + n, dome in 70 + n,
    // further part in 50 + n and jacket in 114 + n, so A shows up in 61, 81, 71, 51 and 115.
    const long A = 1, B = 2;
    // The location decides the side, and the side decides which NozzleSideInput (1 shell, 2 tube)
    // is read. The neck code starts at 51. An OD above 24 in turns it into 11, except under code 3
    // in (123, 12); with (124, 4) at 2 the limit is 24 x 25.4 = 609.6 mm, so OD 30 stays at 51.
    // Design code 4 gives 54, and a side material of type index 3 gives 53 ahead of it. A neck
    // type input adds 50, with 58 and 59 read as 48 and 49. A nozzle's own code changes the neck
    // but not the flange.
    const NozCase cases[] = {
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5}, {in::RearHeadType, 1}},
         {{125, 4, kFixed}}, 1,
         {{61, 2, 1}, {61, 1, 51}, {81, 1, 51}, {81, 2, 1}, {61, 5, 5}, {61, 3, 6}},
         "OD 6 at location 5 on rear L: shell side, default materials 1, neck type 51",
         "side rule: 2.5 < 5 < 7.5; no neck type input gives 51"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5}, {in::RearHeadType, 1},
          {in::NozzleSideInput(1, in::nozside::NeckMaterial), 1109},
          {in::NozzleSideInput(2, in::nozside::NeckMaterial), 1216}},
         {{125, 4, kFixed}}, 1, {{61, 2, 1109}}, "shell side takes the shell-side neck material",
         "input 1801"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 8}, {in::RearHeadType, 1},
          {in::NozzleSideInput(2, in::nozside::NeckMaterial), 1216},
          {in::NozzleSideInput(2, in::nozside::GasketMaterial), 1300}},
         {{125, 4, kFixed}}, 1, {{61, 2, 1216}, {171, 2, 1300}, {61, 5, 8}},
         "location 8 on rear L: tube side", "side rule: 8 is not below 7.5"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 8}, {in::RearHeadType, 7}}, {}, 1,
         {{61, 5, 7}, {61, 1, 51}}, "rear U: location 8 becomes 7 (not a kettle)",
         "rear S, T, U: shell side above 2.5"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 8}, {in::RearHeadType, 7},
          {in::ShellType, 6}},
         {}, 1, {{61, 5, 8}}, "rear U on a kettle: location 8 stays", "kettles keep location 8"},
        {{{in::NozzleSize(A), 6}, {in::NozzleID(A), 5}, {in::NozzleLocation(A), 5}}, {}, 1,
         {{61, 4, 0.5f}, {61, 21, 0.5f}, {61, 17, 5}}, "OD 6, ID 5, no thickness",
         "(6 - 5) / 2 = 0.5"},
        {{{in::NozzleSize(A), 6}, {in::NozzleID(A), 5}, {in::NozzleLocation(A), 5},
          {in::nozblock::NeckThickness + A, 0.4f}},
         {}, 1, {{61, 4, 0.4f}, {61, 21, 0.4f}}, "a given thickness stands", "input 2046"},
        {{{in::NozzleSize(A), 30}, {in::NozzleLocation(A), 5}}, {{123, 12, 1}}, 1,
         {{61, 1, 11}}, "OD 30 in, size rule, design code 1", "30 > 24 in and 51 >= 51: 11"},
        {{{in::NozzleSize(A), 30}, {in::NozzleLocation(A), 5}}, {{123, 12, 3}}, 1,
         {{61, 1, 51}}, "the same under design code 3", "the size rule is left out"},
        {{{in::NozzleSize(A), 30}, {in::NozzleLocation(A), 5}}, {{123, 12, 1}, {124, 4, 2}}, 1,
         {{61, 1, 51}}, "OD 30 mm in an SI job", "30 is not above 24 x 25.4"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5},
          {in::NozzleSideInput(1, in::nozside::TypeSelector), 1},
          {in::NozzleSideInput(1, in::nozside::TypeTableIndex), 9}},
         {}, 2, {{61, 1, 16}}, "type table index 9 under the RUVOZ rules", "second row: 16"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5},
          {in::NozzleSideInput(1, in::nozside::TypeSelector), 1},
          {in::NozzleSideInput(1, in::nozside::TypeTableIndex), 9}},
         {}, 1, {{61, 1, 12}}, "type table index 9 under ASME rules", "first row: 12"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5},
          {in::NozzleSideInput(1, in::nozside::TypeSelector), 1}},
         {}, 1, {{61, 1, 11}}, "type table without an index", "11"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5},
          {in::NozzleSideInput(1, in::nozside::TypeSelector), 1},
          {in::NozzleSideInput(1, in::nozside::TypeTableIndex), 12}},
         {}, 1, {{61, 1, 51}}, "an index beyond the table leaves the code", "51"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5}, {in::DesignCode, 4}}, {}, 1,
         {{61, 1, 54}}, "design-code input 4", "54"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5}, {in::DesignCode, 4}},
         {{1, 2, 1216}}, 1, {{61, 1, 53}}, "shell material of type index 3", "53 wins over 54"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 2}}, {{2, 2, 1216}}, 1,
         {{61, 1, 53}}, "tube side: the front-head material's type index", "53"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5},
          {in::NozzleSideInput(1, in::nozside::NeckType), 8}},
         {}, 1, {{61, 1, 48}, {81, 1, 48}}, "neck type input 8", "8 + 50 = 58, read as 48"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5},
          {in::NozzleSideInput(1, in::nozside::NeckType), 9},
          {in::nozblock::NeckTypeCode2 + A, 33}},
         {}, 1, {{61, 1, 33}, {81, 1, 49}}, "a given type code replaces the neck's only",
         "59 read as 49 for the flange; input 2406 afterwards"},
        {{{in::NozzleSideInput(1, in::nozside::RatingIndex), 2},
          {in::NozzleSideInput(2, in::nozside::RatingIndex), 16}},
         {}, 1, {{124, 3, 300}, {125, 3, 10}}, "side ratings", "table entries 2 and 16"},
        {{{in::NozzleSideInput(1, in::nozside::RatingIndex), 23},
          {in::NozzleSideInput(2, in::nozside::RatingIndex), 0.5f}},
         {{124, 3, 7}, {125, 3, 7}}, 1, {{124, 3, 7}, {125, 3, 7}},
         "indices 23 and 0.5 leave the ratings", "outside 1 to 22"},
        {{{in::nozblock::FlangeRating + B, 4}}, {}, 1, {{82, 11, 600}, {82, 14, 600}},
         "a nozzle's own rating index", "entry 4"},
        {{{in::nozblock::FlangeMaterial + B, 1109}}, {}, 1, {{82, 2, 0}},
         "a flange material without a neck material", "cleared"},
        {{{in::NozzleSize(A), 6}, {in::NozzleLocation(A), 5}, {in::nozblock::FlangeMaterial + A, 1109}},
         {}, 1, {{81, 2, 1109}}, "a flange material with a neck", "input 2316"},
        {{{in::domeblock::Kind + A, 11}}, {{1, 2, 1109}}, 1, {{71, 1, 62}, {71, 2, 1109}},
         "dome kind 11", "62; the dome part takes the shell material"},
        {{{in::domeblock::Kind + B, 12}, {in::domeblock::Material + B, 1216}}, {}, 1,
         {{72, 1, 61}, {72, 2, 1216}}, "dome kind 12 with its own material", "61"},
        {{{in::domeblock::OD + 3, 10}, {in::domeblock::Location + 3, 2}}, {}, 1,
         {{73, 1, 61}, {73, 3, 10}, {73, 5, 2}}, "dome diameter and location only", "61"},
        {{{in::domeblock::Kind + A, 4}, {in::domeblock::OD + A, 20}}, {{1, 2, 5}}, 1,
         {{71, 1, 0}, {115, 1, 96}, {115, 3, 20}, {115, 2, 5}},
         "dome kind 4 is a jacket", "type 96; the shell material code 5 is below 99"},
        {{{in::domeblock::Kind + B, 4}}, {{1, 2, 1109}}, 1, {{116, 1, 96}, {116, 2, 1}},
         "jacket on a databank shell material", "1109 not below 99, group not 51: 1"},
        {{{in::domeblock::Kind + B, 4}}, {{1, 2, 1250}}, 1, {{116, 2, 1250}},
         "jacket on a plate shell material", "group 51"},
        {{{in::nozblock::Offset + A, -5}}, {}, 1, {{51, 13, 5}, {51, 20, -5}},
         "signed offset", "absolute value and value"},
        {{{in::nozblock::PartOD + A, 4}, {in::nozblock::PartLocation + A, 5}}, {}, 1,
         {{51, 2, 1211}, {51, 3, 4}}, "further part on the shell side, carbon shell",
         "type index 0 <= 2: 1211"},
        {{{in::nozblock::PartOD + A, 4}, {in::nozblock::PartLocation + A, 5}}, {{1, 2, 1216}}, 1,
         {{51, 2, 1216}}, "further part on an alloy shell", "type index 3: 1216"},
        {{{in::nozblock::PartOD + A, 4}, {in::nozblock::PartLocation + A, 5}}, {}, 2,
         {{51, 2, 0}}, "further part under the RUVOZ rules", "no default material"},
        {{{in::nozblock::PartType + A, 3}}, {}, 1, {{51, 1, 73}}, "part type", "3 + 70"},
        {{{in::nozblock::HeadOffsetX + A, 3}, {in::nozblock::HeadOffsetY + A, 4},
          {in::NozzleLocation(A), 1}, {in::NozzleAngle(A), 360}},
         {}, 1, {{51, 10, 3}, {51, 11, 4}, {51, 13, 5}}, "head nozzle at 360 degrees",
         "sqrt(3^2 + 4^2) = 5"},
        {{{in::NozzleRatingValue, 3}}, {}, 1, {{128, 10, 3}}, "input 106", "copy"},
    };
    for (const auto& c : cases) {
        // The checks fail inside Bench::expect, on a line all rows share, so this trace is what
        // names the failing row. It holds until the end of the loop body.
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        // A fresh engine for each row, since ASGNOZ rewrites input cells and fills marks that
        // would otherwise carry over into the next row.
        Bench b;
        b.set(c.inputs, c.preset);
        // A run control word is neither an input nor a master cell, so set cannot reach it. It has
        // to be in place before ASGNOZ runs.
        b.e.run.rc(rc::DesignCodeCopy) = c.designWord;
        ASGNOZ(b.e);
        b.expect(c.wants);
    }
}

// ASGNOZ changes some inputs in place, so later readers of the input see the corrected value. The
// angle -1 becomes 0 in the input and in (61, 7), but (51, 24) still shows -1, so that copy must
// be taken before the correction.
TEST(Asgnoz, InputCellsItRewrites) {
    Bench b;
    // The second angle is close to 0 without being 0. The offset of -2e6 is dropped altogether,
    // whereas the -5 in the table above is kept as 5 in column 13 and -5 in column 20.
    b.set({{in::NozzleAngle(1), -1}, {in::NozzleAngle(2), 0.000001f},
           {in::nozblock::Offset + 3, -2e6f}});
    ASGNOZ(b.e);
    EXPECT_EQ(b.e.input.cell(in::NozzleAngle(1)), 0.f);
    EXPECT_EQ(b.e.master.M(24, 51), -1.f);  // (51, 24) keeps the angle as entered
    EXPECT_EQ(b.e.master.M(7, 61), 0.f);
    // Needs the exact comparison: 0.000001 lies within the 1e-5 that Bench::expect allows and
    // would pass there unchanged.
    EXPECT_EQ(b.e.input.cell(in::NozzleAngle(2)), 0.f);
    EXPECT_EQ(b.e.input.cell(in::nozblock::Offset + 3), 0.f);
    b.expect({{53, 13, 0}, {53, 20, 0}});
}

// Marks: every present nozzle counts on its side; only a blank mark is filled.
TEST(Asgnoz, DefaultMarksBySide) {
    Bench b;
    // Ten nozzles at one location all fall on the shell side and so share one count.
    for (long n = 1; n <= 10; ++n) b.set({{in::NozzleSize(n), 4}, {in::NozzleLocation(n), 5}});
    ASGNOZ(b.e);
    // The tenth nozzle reads "S1 " again, so default marks are unique only up to nine nozzles on a
    // side.
    const char* want[] = {"S1 ", "S2 ", "S3 ", "S4 ", "S5 ", "S6 ", "S7 ", "S8 ", "S9 ", "S1 "};
    for (long n = 1; n <= 10; ++n) EXPECT_EQ(b.mark(n), want[n - 1]) << "nozzle " << n;

    Bench mixed;
    // Nozzle 1 keeps its own mark but still uses up number 1 of the shell side, which is why
    // nozzle 3 gets S2 and not S1.
    mixed.e.input.texts.itemTexts(1).assign("N1  inlet");
    // Only the mark at the front is blank here. Filling it must leave the words behind it in their
    // columns, giving "T2  outlet".
    mixed.e.input.texts.itemTexts(4).assign("    outlet");
    // Shell and tube sides count separately: nozzles 1 and 3 are S1 and S2 in the count, nozzles 2
    // and 4 are T1 and T2.
    mixed.set({{in::NozzleSize(1), 4}, {in::NozzleLocation(1), 5},
               {in::NozzleSize(2), 4}, {in::NozzleLocation(2), 2},
               {in::NozzleSize(3), 4}, {in::NozzleLocation(3), 6},
               {in::NozzleSize(4), 4}, {in::NozzleLocation(4), 8}});
    ASGNOZ(mixed.e);
    EXPECT_EQ(mixed.mark(1), "N1 ");
    EXPECT_EQ(mixed.e.input.texts.itemTexts(1).str(), "N1  inlet");
    EXPECT_EQ(mixed.mark(2), "T1 ");
    EXPECT_EQ(mixed.mark(3), "S2 ");
    EXPECT_EQ(mixed.e.input.texts.itemTexts(4).str(), "T2  outlet");
    EXPECT_EQ(mixed.mark(5), "   ");  // no nozzle E
}

// A nozzle with a size but no location is reported for itself, each such nozzle once, and
// gets no side, type or mark; its plain copies are still made.
TEST(Asgnoz, SizeWithoutLocationIsReportedPerNozzle) {
    Bench b;
    b.set({{in::NozzleSize(1), 4}, {in::NozzleSize(2), 4}});
    // A value unlike slots 61 and 62, so the checks can tell that each message names its own
    // nozzle and that the word is put back afterwards.
    b.e.run.rc(rc::CurrentComponent) = 7.f;
    const std::string lines = test::messagesOf(b.tree, [&] { ASGNOZ(b.e); });
    // The whole message text is compared, so a repeated or additional message fails the test as
    // much as a lacking one.
    EXPECT_EQ(lines,
              "Message,Suggestion;2009;61;0.000000; 0;0.000000; 0,0\n"
              "Message,Suggestion;2009;62;0.000000; 0;0.000000; 0,0\n");
    EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 7.f);
    b.expect({{61, 3, 4}, {61, 1, 0}, {61, 2, 0}, {62, 3, 4}});
    EXPECT_EQ(b.mark(1), "   ");
}

// A tube-side inlet or outlet at the rear end of a unit with an even number of tube passes,
// whose flow turns in the rear head, is reported for itself with the number of passes; a
// nozzle without flow there, an odd number of passes and a front-head nozzle are not. A
// rear-end nozzle of a rear head S stands on the shell cover, on the shell side: Warning 3312
// says so instead (value 1 the input of its location, 1871 for nozzle A, value 2 the code).
TEST(Asgnoz, TubeFlowAtTheRearEndOfAnEvenPassUnit) {
    struct Case {
        float rear, passes, location, flow;
        const char* lines;
        const char* why;
    };
    // The first two rows must give message 3075, with the pass count as its first value. Each
    // later row changes one field of the first: flow, passes, location or rear head. If one fails,
    // that field points to the condition concerned.
    const Case cases[] = {
        {1, 2, 8, 2, "Message,Warning;3075;61;2.000000; 0;0.000000; 0,0\n",
         "outlet on the rear head of a two-pass AEL"},
        {2, 4, 9, 1, "Message,Warning;3075;61;4.000000; 0;0.000000; 0,0\n",
         "inlet on the rear cover of a four-pass unit, rear head M"},
        {1, 2, 8, 0, "", "a nozzle without flow (vent, drain) on the return head"},
        {1, 1, 8, 2, "", "one pass: the flow leaves at the rear head"},
        {1, 3, 8, 2, "", "three passes: the flow leaves at the rear head"},
        {1, 2, 2, 2, "", "the outlet on the front head"},
        {5, 2, 8, 2, "Message,Warning;3312;61;1871.000000; 0;8.000000; 0,0\n",
         "rear head S: the rear end is on the shell side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Bench b;
        // Cell (125, 4) is the same in all rows, also for rear heads 2 and 5, so the different
        // result for rear head S comes from the RearHeadType input alone. The pass count is read
        // from (125, 8).
        b.set({{in::NozzleSize(1), 4}, {in::NozzleLocation(1), c.location},
               {in::NozzleFlow(1), c.flow}, {in::RearHeadType, c.rear}},
              {{125, 4, kFixed}, {125, 8, c.passes}});
        b.e.run.rc(rc::CurrentComponent) = 7.f;
        EXPECT_EQ(test::messagesOf(b.tree, [&] { ASGNOZ(b.e); }), c.lines);
        EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 7.f);
    }
}

// ---- test data ----
struct TstCase {
    // Same roles as in NozCase, but without a run control word, which these rows leave as the
    // engine starts with it.
    Inputs inputs;
    Cells preset;
    Cells wants;
    const char* why;
    const char* source;
};

TEST(Asgtst, RatiosAndCopies) {
    const TstCase cases[] = {
        {{}, {{124, 2, 195}, {124, 1, 150}}, {{184, 14, 1.3f}}, "test 195 over design 150",
         "195 / 150 = 1.3"},
        {{{in::ShellTestRatio, 1.1f}}, {{124, 2, 195}, {124, 1, 150}}, {{184, 14, 1.3f}},
         "a given ratio gives way to the test pressure", "195 / 150"},
        {{}, {}, {{184, 14, 1.43f}, {184, 15, 1.43f}}, "nothing given", "1.43"},
        {{{in::ShellTestRatio, 1.25f}, {in::TubeTestRatio, -1}}, {},
         {{184, 14, 1.25f}, {184, 15, -1}}, "given ratios", "only exactly 0 takes 1.43"},
        {{}, {{125, 2, 300}, {125, 1, 200}}, {{184, 15, 1.5f}}, "tube side", "300 / 200"},
        {{{in::ShellTestRatio, 1.25f}}, {{124, 2, 195}, {124, 1, 0}}, {{184, 14, 1.25f}},
         "test pressure without a design pressure keeps the given ratio", "no division by 0"},
        {{}, {{124, 2, 195}, {124, 1, 0}}, {{184, 14, 1.43f}},
         "test pressure without a design pressure or ratio", "1.43"},
        {{{in::TestValue51, 2}, {in::TestValue52, 3}, {in::TestValue53, 4}, {in::TestValue54, 5},
          {55, 6}, {60, 7}, {63, 8}, {64, 9}, {in::SideOption189Shell, 10},
          {in::SideOption189Tube, 11}, {73, 12}, {74, 13}},
         {},
         {{38, 20, 2}, {101, 14, 3}, {129, 14, 4}, {130, 14, 5}, {181, 14, 6}, {183, 15, 7},
          {185, 14, 8}, {185, 15, 9}, {189, 14, 10}, {189, 15, 11}, {192, 14, 12},
          {192, 15, 13}},
         "copies", "the test data table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        Bench b;
        b.set(c.inputs, c.preset);
        // Runs without ASGNOZ before it, so the expected values come from the row's inputs and
        // presets alone.
        ASGTST(b.e);
        b.expect(c.wants);
    }
}

// Under design code 3 both construction inputs are forced from 2 to 1; under code 1 they stay at
// 2. The start value has to differ from 1, or the change could not be seen.
TEST(Asgtst, FlangeConstructionUnderDesignCode3) {
    for (const auto& [code, want] : {std::pair{3.f, 1.f}, std::pair{1.f, 2.f}}) {
        Bench b;
        b.set({{in::DesignCode, code}, {in::FlangeConstruction579, 2},
               {in::FlangeConstruction591, 2}});
        ASGTST(b.e);
        // Read back from the input, not from the master, because ASGTST overwrites the entered
        // value itself.
        EXPECT_EQ(b.e.input.cell(in::FlangeConstruction579), want) << "design code " << code;
        EXPECT_EQ(b.e.input.cell(in::FlangeConstruction591), want) << "design code " << code;
    }
}

}  // namespace nozzles_test
}  // namespace
}  // namespace kalvo
