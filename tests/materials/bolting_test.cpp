// Bolting tables: which standard a load takes, the rows it writes in inches, the wide-spacing
// option and the search for a usable bolt. Expected values are the standards' rows converted
// by hand (mm / 25.4, mm2 / 645.16).

#include "materials/bolting.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "core/input_ids.h"
#include "core/rc_words.h"
#include "engine.h"
#include "support/case_trace.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace bolting_test {

using test::caseTrace;
using test::show;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A selector of zero, below zero or NaN counts as not given, and labelDefault then decides, with 0
// again meaning none. Design code 4 is EN 13445.
struct Load {
    float selector, labelDefault, designCode;
    bool wide;
};

// Runs one load into the engine's table with the label record's word 67 set.
void load(Engine& e, const Load& l) {
    std::array<float, stdlab::kWords> label{};
    // Label words count from 1, hence the - 1.
    label[stdlab::DefaultBoltingStandard - 1] = l.labelDefault;
    // The wide option is no argument of BOLTAB but an input cell, so it has to be written before
    // the call. It is written for false too, which clears the choice of an earlier load on the
    // same engine.
    e.input.cells(in::BoltWideSpacing) = l.wide ? 2.f : 0.f;
    BOLTAB(e, e.materials.boltTable, label, l.selector, l.designCode);
}

// Count and first size together tell most standards apart: 29 rows from 0.5 in is standard 1, 16
// from M12 is standard 4, 26 from M10 is standard 5. Standards 2 and 3 both give 36 rows from M16;
// the root areas in kRows separate them.
struct ChoiceCase {
    Load load;
    std::int64_t count;
    float firstSize;  // in
    const char* why;
};
constexpr float kM16 = 16.f / 25.4f;  // 0.629921 in
constexpr float kM12 = 12.f / 25.4f;
constexpr float kM10 = 10.f / 25.4f;
// A given selector wins, then the label default, then standard 1 on a fresh engine. Selector 7 is
// given but names no standard, so the default of 1 is not tried. The 3e30 row matters because
// converting a float beyond the integer range is undefined in C++, so truncation alone cannot
// decide it. The wide option cuts lists of 29 and 26 rows to 21 and leaves one of 16 alone.
constexpr ChoiceCase kChoices[] = {
    {{2.f, 1.f, 1.f, false}, 36, kM16, "selector 2: metric M16 to M150, over the label default"},
    {{1.9f, 5.f, 1.f, false}, 29, 0.5f, "selector 1.9 truncates to standard 1"},
    {{-3.f, 0.f, 1.f, false}, 29, 0.5f, "selector -3 is not given; no default: standard 1"},
    {{0.f, 5.f, 1.f, false}, 26, kM10, "label word 67 = 5: M10 to M100, 26 sizes"},
    {{0.f, 1.f, 4.f, false}, 29, 0.5f,
     "EN 13445 without a selector: the label default (inch bolts), not standard 6, whose "
     "sizes between M10 and M100 have no dimensions"},
    {{0.f, 5.f, 4.f, false}, 26, kM10, "EN 13445 without a selector: label default 5, 26 sizes"},
    {{3.f, 0.f, 4.f, false}, 36, kM16, "EN 13445 with a selector keeps the selector's standard"},
    {{kNaN, 5.f, 4.f, false}, 26, kM10,
     "a selector that is no number: the label default, and not the EN 13445 rule"},
    {{4.f, 0.f, 1.f, true}, 16, kM12, "standard 4 keeps its 16 rows with the wide option"},
    {{1.f, 0.f, 1.f, true}, 21, 0.5f, "the wide option keeps 21 rows of standard 1"},
    {{5.f, 0.f, 1.f, true}, 21, kM10, "the wide option keeps 21 rows of standard 5"},
    {{7.f, 1.f, 1.f, false}, 0, 0.f, "selector 7: no standard; a fresh table stays empty"},
    {{3e30f, 1.f, 1.f, false}, 0, 0.f, "a selector beyond every integer names no standard"},
};

TEST(Boltab, TheStandardComesFromSelectorLabelDefaultAndDesignCode) {
    for (const auto& c : kChoices) {
        SCOPED_TRACE(caseTrace(c.why, "the selection rule",
                               {show("selector", c.load.selector), show("label", c.load.labelDefault),
                                show("code", c.load.designCode)}));
        // A new engine for each row: the last standard is remembered between loads, and an unknown
        // selector leaves the table as it was, so the rows expecting 0 need a table that was never
        // filled.
        auto e = test::makeEngine();
        load(*e, c.load);
        const BoltTable& t = e->materials.boltTable;
        EXPECT_EQ(t.count, c.count);
        EXPECT_FLOAT_EQ(t.size(1), c.firstSize);
    }
}

// Rows count from 1. Lengths are in inches and root areas in square inches; a root area of 0
// stands for one the data do not give.
struct RowCase {
    Load load;
    long row;
    float size, root, spacing, radial, edge;
    const char* why;
    const char* source;
};
// Metric rows are converted: for M16, 38 / 25.4 = 1.496063 and 144 / 645.16 = 0.223200. Inch rows
// are stored as they are. The wide option replaces spacing and radial distance alone, matched by
// row number and not by bolt size, so the root area and edge distance still come from the bolt's
// own row: wide row 1 lands on the 12 mm bolt of standard 4.
constexpr RowCase kRows[] = {
    {{2.f, 0.f, 1.f, false}, 1, 0.629921f, 0.223200f, 1.496063f, 0.944882f, 0.748031f,
     "M16 root area", "16, 144, 38, 24, 19 mm / mm2 converted by hand"},
    {{2.f, 0.f, 1.f, false}, 2, 0.629921f, 0.223200f, 1.496063f, 0.944882f, 0.748031f,
     "row 2 repeats the M16 row", "as row 1"},
    {{2.f, 0.f, 1.f, false}, 3, 0.708661f, 0.271250f, 1.732283f, 1.023622f, 0.787402f,
     "M18 root area", "18, 175, 44, 26, 20 converted by hand"},
    {{3.f, 0.f, 1.f, false}, 3, 0.708661f, 0.297601f, 1.732283f, 1.023622f, 0.787402f,
     "M18 stress area", "192 / 645.16 = 0.297601"},
    {{3.f, 0.f, 1.f, false}, 1, 0.629921f, 0.243350f, 1.496063f, 0.944882f, 0.748031f,
     "M16 stress area", "157 / 645.16 = 0.243350"},
    {{2.f, 0.f, 1.f, false}, 36, 5.905512f, 26.040052f, 12.992126f, 6.377953f, 4.921260f,
     "M150", "150, 16800, 330, 162, 125 converted by hand"},
    {{1.f, 0.f, 1.f, false}, 29, 6.f, 26.8f, 13.f, 6.378f, 4.92f, "6 in bolt, stored unchanged",
     "the standard's last row"},
    {{1.f, 0.f, 1.f, false}, 5, 1.f, 0.551f, 2.25f, 1.375f, 1.0625f, "1 in UNC, E = 1-1/16",
     "tema_bolting.csv exact columns (Moss, Pressure Vessel Design Manual bolting data)"},
    {{1.f, 0.f, 1.f, false}, 3, 0.75f, 0.302f, 1.75f, 1.125f, 0.8125f,
     "3/4 in: E = 13/16 exactly, not 0.813", "tema_bolting.csv: B 1-3/4, R 1-1/8, E 13/16"},
    {{1.f, 0.f, 1.f, false}, 15, 2.5f, 4.292f, 5.f, 3.0625f, 2.375f,
     "2-1/2 in: R = 3-1/16 exactly", "tema_bolting.csv: B 5, R 3-1/16, E 2-3/8"},
    {{1.f, 0.f, 1.f, false}, 20, 3.75f, 0.f, 7.625f, 4.4375f, 3.5f,
     "3-3/4 in: B, R and E without a root area", "tema_bolting.csv: B 7-5/8, R 4-7/16, E 3-1/2"},
    {{1.f, 0.f, 1.f, false}, 6, 1.125f, 0.728f, 2.5f, 1.5f, 1.125f,
     "1-1/8 in: 8-thread series root area above 1 in", "Moss bolting data"},
    {{4.f, 0.f, 1.f, false}, 16, 3.937008f, 10.309889f, 8.187402f, 4.687402f, 3.687402f,
     "standard 4 M100", "100, 6651.528, 207.96, 119.06, 93.66 converted by hand"},
    {{5.f, 0.f, 1.f, false}, 26, 3.937008f, 11.008122f, 8.187402f, 4.687402f, 3.687402f,
     "standard 5 M100", "7102 / 645.16 = 11.008122"},
    {{6.f, 0.f, 1.f, false}, 23, 3.937008f, 10.841528f, 8.187402f, 4.687402f, 3.687402f,
     "standard 6 M100", "6994.52 / 645.16 = 10.841528"},
    {{6.f, 0.f, 1.f, false}, 1, 0.393701f, 0.081066f, 1.25f, 0.812598f, 0.625197f,
     "standard 6 M10", "10, 52.3, 31.75, 20.64, 15.88 converted by hand"},
    {{4.f, 0.f, 1.f, true}, 1, 0.472441f, 0.112217f, 2.0625f, 1.375f, 0.625197f,
     "wide option: spacing and radial distance in inches from the wide table",
     "wide row 1; 72.398 / 645.16, 15.88 / 25.4"},
    {{1.f, 0.f, 1.f, true}, 21, 4.f, 0.f, 8.125f, 4.625f, 3.625f,
     "wide row 21 on the 4 in row, whatever its size; E of the 4 in row",
     "wide row 21; tema_bolting.csv E 3-5/8"},
};

TEST(Boltab, RowsAreStoredInInches) {
    for (const auto& c : kRows) {
        SCOPED_TRACE(caseTrace(c.why, c.source, {show("selector", c.load.selector),
                                                 show("row", c.row)}));
        auto e = test::makeEngine();
        load(*e, c.load);
        const BoltTable& t = e->materials.boltTable;
        // Relative for values above 1. Below 1 it stays at 2e-6 for all but the size, since a root
        // area of 0 would otherwise allow no error at all. The hand values have six decimals at
        // most and so can be off by 5e-7 from rounding.
        constexpr float kTol = 2e-6f;
        EXPECT_NEAR(t.size(c.row), c.size, kTol * c.size);
        EXPECT_NEAR(t.rootArea(c.row), c.root, kTol * std::max(c.root, 1.f));
        EXPECT_NEAR(t.spacing(c.row), c.spacing, kTol * std::max(c.spacing, 1.f));
        EXPECT_NEAR(t.radial(c.row), c.radial, kTol * std::max(c.radial, 1.f));
        EXPECT_NEAR(t.edge(c.row), c.edge, kTol * std::max(c.edge, 1.f));
    }
}

TEST(Boltab, SizesAscendWithinEveryStandard) {
    for (float s : {1.f, 2.f, 3.f, 4.f, 5.f, 6.f}) {
        SCOPED_TRACE(caseTrace("sizes in row order", "the size lists", {show("standard", s)}));
        auto e = test::makeEngine();
        load(*e, {s, 0.f, 1.f, false});
        const BoltTable& t = e->materials.boltTable;
        // Standards 2 and 3 repeat M16 in rows 1 and 2; otherwise strictly ascending.
        for (long i = 2; i <= t.count; ++i) EXPECT_GE(t.size(i), t.size(i - 1)) << i;
        // Row 2 against row 1 is held only to the weaker check above, in every standard; from row
        // 3 on a repeated size fails.
        for (long i = 3; i <= t.count; ++i) EXPECT_GT(t.size(i), t.size(i - 1)) << i;
    }
}

TEST(Boltab, TheLastStandardStandsInForAMissingChoiceUntilTheRunEnds) {
    auto e = test::makeEngine();
    load(*e, {5.f, 0.f, 1.f, false});
    ASSERT_EQ(e->materials.boltTable.count, 26);
    // Emptied, so that the 26 rows after the next load can only come from that load and not be
    // left over from the first.
    e->materials.boltTable = BoltTable{};
    load(*e, {0.f, 0.f, 1.f, false});
    EXPECT_EQ(e->materials.boltTable.count, 26) << "the previous load's standard 5";

    // A new run starts without a previous standard: standard 1.
    e->beginRun();
    // The same load as before beginRun, on a table still holding 26 rows: 29 shows both that
    // standard 5 was forgotten and that the table was written anew.
    load(*e, {0.f, 0.f, 1.f, false});
    EXPECT_EQ(e->materials.boltTable.count, 29);
}

TEST(Boltab, NoStandardLeavesTheTableAsItWas) {
    auto e = test::makeEngine();
    load(*e, {2.f, 0.f, 1.f, false});
    const BoltTable before = e->materials.boltTable;
    load(*e, {7.f, 1.f, 1.f, false});
    const BoltTable& after = e->materials.boltTable;
    EXPECT_EQ(after.count, 36);
    // Runs to kRows and not to the count of 36, so that a write past the rows in use would show
    // too.
    for (long i = 1; i <= BoltTable::kRows; ++i) {
        EXPECT_EQ(after.size(i), before.size(i)) << i;
        EXPECT_EQ(after.rootArea(i), before.rootArea(i)) << i;
    }
}

// Row 0 means that no bolt was found. Both searches use this type: kFinds goes to boltRowAtLeast
// and kSizes to boltRowOfSize.
struct FindCase {
    Load load;
    float minSize;
    long row;
    const char* why;
};
// The search settles on the first size at or above the one asked and goes no further: 2.8 leads to
// the 3 in row, which has no root area, so the answer is 0 although the 6 in row is usable. A gap
// in the data is thus reported and not bridged with a much larger bolt. Size 0.6 gives row 2 with
// normal spacing but 0 with the wide option, whose row 2 is not known.
constexpr FindCase kFinds[] = {
    {{1.f, 0.f, 1.f, false}, 0.5f, 1, "a size of the list"},
    {{1.f, 0.f, 1.f, false}, 0.6f, 2, "the next size up"},
    {{1.f, 0.f, 1.f, false}, 2.75f, 16, "the largest inch bolt with all its values"},
    {{1.f, 0.f, 1.f, false}, 2.8f, 0, "3 in: no root area in the data, not a usable bolt"},
    {{1.f, 0.f, 1.f, false}, 3.2f, 0, "3-1/4 in: B, R and E but no root area: no usable bolt"},
    {{1.f, 0.f, 1.f, false}, 4.1f, 0, "4-1/4 in: no B, R or E: no usable bolt"},
    {{1.f, 0.f, 1.f, false}, 5.9f, 29, "6 in"},
    {{1.f, 0.f, 1.f, false}, 6.5f, 0, "above the largest size"},
    {{2.f, 0.f, 1.f, false}, 0.7f, 3, "M18"},
    {{2.f, 0.f, 1.f, false}, 0.75f, 0, "M20: its values are not known"},
    {{1.f, 0.f, 1.f, true}, 0.5f, 1, "wide row 1 is known"},
    {{1.f, 0.f, 1.f, true}, 0.6f, 0, "wide row 2 is not known"},
    {{7.f, 0.f, 1.f, false}, 0.5f, 0, "an empty table"},
};

TEST(Boltab, ASearchFindsOnlyUsableBolts) {
    for (const auto& c : kFinds) {
        SCOPED_TRACE(caseTrace(c.why, "the rows above", {show("size", c.minSize)}));
        auto e = test::makeEngine();
        load(*e, c.load);
        EXPECT_EQ(boltRowAtLeast(e->materials.boltTable, c.minSize), c.row);
    }
}

// The bolt of a given size needs only its root area: under wide spacing the 1 in and 1-1/4
// in bolts (rows 5 and 7, root areas 0.551 and 0.929 in2) are found though the wide-spacing
// table gives no spacing for them; a size without a root area is still not found.
constexpr FindCase kSizes[] = {
    {{1.f, 0.f, 1.f, true}, 0.999f, 5, "1 in under wide spacing"},
    {{1.f, 0.f, 1.f, true}, 1.249f, 7, "1-1/4 in under wide spacing"},
    {{1.f, 0.f, 1.f, false}, 0.999f, 5, "1 in"},
    {{1.f, 0.f, 1.f, false}, 2.8f, 0, "3 in: no root area in the data"},
    {{2.f, 0.f, 1.f, false}, 0.75f, 0, "M20: no root area in the data"},
    {{1.f, 0.f, 1.f, false}, 6.5f, 0, "above the largest size"},
};

TEST(Boltab, TheBoltOfAGivenSizeIsFoundByItsRootArea) {
    for (const auto& c : kSizes) {
        SCOPED_TRACE(caseTrace(c.why, "the inch rows above", {show("size", c.minSize)}));
        auto e = test::makeEngine();
        load(*e, c.load);
        // The sizes asked lie just under the nominal ones, 0.999 for 1 in, and still reach that
        // bolt's row. As in the other search, 2.8 stops at the 3 in row and gives 0; larger sizes
        // are not tried.
        EXPECT_EQ(boltRowOfSize(e->materials.boltTable, c.minSize), c.row);
    }
}

}  // namespace bolting_test
}  // namespace
}  // namespace kalvo
