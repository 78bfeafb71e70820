// The U-tube tubesheet result block and the attachment dimensions of a tubesheet integral
// with shell and channel.

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "core/block.h"
#include "core/cells/flange.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/records/utube.h"
#include "engine.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {
namespace utube_block_test {

// ---- layout ----

TEST(UTubeBlock, CaseArrayElementsFollowStateThenPressureSetThenLoadCase) {
    // The index steps by 1 for the state, 2 for the pressure set and 8 for the load case, so load
    // case 3 adds 2 x 8 = 16 to the first word.
    EXPECT_EQ(utube::caseWord(utube::SigmaTs, 2, 1, 3), 862) << "845 + 1 + 0 + 16";
    EXPECT_EQ(utube::caseWord(utube::Mts, 1, 1, 1), 170);
    // The highest indices give 114 + 55 = 169, one word before the array that starts at 170 on the
    // line above.
    EXPECT_EQ(utube::caseWord(utube::HReqShear, 2, 4, 7), 114 + 1 + 6 + 48);
    // A pair holds one word per state in sequence, so state 2 is the first word plus 1.
    EXPECT_EQ(utube::pairWord(utube::ShellThk, 2), 2066);
    EXPECT_EQ(utube::pairWord(utube::ChanThk, 1), 2069);
    // Each index counts from 1 and has its own limit: 2 states, 4 pressure sets, 7 load cases.
    // Without the throw, an index one too high would land on another element or in a neighbouring
    // array.
    EXPECT_THROW(utube::caseWord(utube::Mts, 3, 1, 1), BlockIndexError);
    EXPECT_THROW(utube::caseWord(utube::Mts, 1, 5, 1), BlockIndexError);
    EXPECT_THROW(utube::caseWord(utube::Mts, 1, 1, 8), BlockIndexError);
    EXPECT_THROW(utube::pairWord(utube::ShellThk, 0), BlockIndexError);
}

// Claims every word in one set: the scalar words first, then each case array. An insert that
// reports the word as already present means two uses share it, so a new scalar word has to be
// added to these ranges to be covered.
TEST(UTubeBlock, CaseArraysOverlapNeitherEachOtherNorTheScalarWords) {
    // The scalar words that lie between the case arrays.
    std::set<long> used;
    for (long w : {226L, 227L, 620L}) used.insert(w);
    for (long w = 1405; w <= 1410; ++w) used.insert(w);
    for (long w = 1523; w <= 1531; ++w) used.insert(w);
    for (long w = 1644; w <= 1657; ++w) used.insert(w);
    for (long w = 1714; w <= 1717; ++w) used.insert(w);
    for (long w = 2054; w <= 2076; ++w) used.insert(w);
    for (long w = 2245; w <= 2278; ++w) used.insert(w);
    for (long first : utube::kCaseArrays) {
        for (long w = first; w < first + utube::kCaseArrayWords; ++w) {
            EXPECT_TRUE(used.insert(w).second) << "word " << w << " of the array at " << first;
            EXPECT_LE(w, utube::kWords);
        }
        // The last element of the array is its 56th word.
        EXPECT_EQ(utube::caseWord(first, 2, 4, 7), first + utube::kCaseArrayWords - 1);
    }
}

TEST(UTubeBlock, HeadTermsAndFlangeLoadsByCase) {
    EXPECT_EQ(utube::headWord(utube::HeadAngle, 1, 1), 1);
    // Each term takes 8 words, 2 states by 4 pressure sets. Two terms come before this one (16),
    // then state 2 adds 1, set 4 adds 6, and counting from 1 adds the last 1.
    EXPECT_EQ(utube::headWord(utube::HeadD2, 2, 4), 16 + 1 + 6 + 1);
    EXPECT_EQ(utube::headWord(utube::HeadWcTerm, 2, 4), 96);
    // Twelve terms of 8 words fill words 1 to 96, so a term 13 would start past the end.
    EXPECT_THROW(utube::headWord(13, 1, 1), BlockIndexError);
    EXPECT_THROW(utube::headWord(1, 1, 5), BlockIndexError);
    EXPECT_EQ(uhxcase::flangeLoadWord(3, 1), 5) << "U-tube W* of case n at word 2n - 1";
    // Two words per case give 2 x 13 = 26 as the last word, hence case 14 is refused.
    EXPECT_EQ(uhxcase::flangeLoadWord(13, 2), 26);
    EXPECT_THROW(uhxcase::flangeLoadWord(14, 1), BlockIndexError);
}

// ---- attachment dimensions ----

class AttachmentDimensions : public ::testing::Test {
  protected:
    // Also called inside the tests to put the markers back between runs. They are negative so that
    // they can't be mistaken for a computed dimension.
    void SetUp() override {
        test::setUsAsmeRun(e());
        // Earlier values, to see what the routine leaves alone.
        M(cells::flange::CornerWeldA) = -1.f;
        M(cells::flange::CornerWeldB) = -2.f;
        M(cells::tubesheet::WeldLegSize) = -3.f;
    }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& input(long id) { return e().input.cell(id); }
    // Each pair holds one thickness per state, the new state second.
    void run(std::array<float, 2> ts, std::array<float, 2> tc) { TSGROV(e(), ts, tc); }
    test::RunTree tree_{test::RunTree::Install::Empty};
};

// One row of inputs and expected cells. In a and b, -1 and -2 likewise mean that the routine left
// the marker alone.
struct GrooveCase {
    float configuration, given;
    float depth, a, b, weld;  // weld: the expected cell (14, 9); -3 = unchanged
    const char* why;
};
// ts (0.5, 0.625), tc (0.375, 0.5): the new state governs, t = 0.625, L = 0.25.
constexpr GrooveCase kUs[] = {
    {3, 0, 1.375f, 0.625f, 0.625f, -3.f, "0.25 + 0.5 + 0.625"},
    {4, 0, 1.375f, 0.625f, 0.625f, -3.f, "as configuration 3"},
    {2, 0, 1.375f, 0.9375f, 0.3125f, 0.3125f, "x = t/2: a = 0.625 + 0.3125, b = 1.25 - a"},
    {2, 1.f, 1.375f, 1.625f, 0.f, 1.f, "b = 1.25 - 1.625 < 0 becomes 0"},
    {8, 0.25f, 0.f, 1.25f, 0.f, 0.25f, "a = max(0.5, 1.25)"},
    {8, 1.f, 0.f, 2.f, 0.f, 1.f, "a = max(2, 1.25)"},
    {8, 0, 0.f, 1.25f, 0.f, 0.625f, "x = t"},
    {1, 0, 0.f, 1.25f, 0.f, -3.f, "a = 2t"},
    {5, 0, 0.f, 1.25f, 0.f, -3.f, "a = 2t"},
    {7, 0, 0.f, 1.25f, 0.f, -3.f, "a = 2t"},
    {6, 0, 0.f, 0.625f, 0.625f, -3.f, "a = b = t, no depth"},
    {9, 0, 1.375f, -1.f, -2.f, -3.f, "outside 1-8: depth and configuration only"},
    {-2, 0, 1.375f, -1.f, -2.f, -3.f, "negative: depth and configuration only"},
};

TEST_F(AttachmentDimensions, UsCustomaryByConfiguration) {
    // With t = 0.625, configuration 2 gives a = t + x and b = 2t - a, not below 0, and
    // configuration 8 gives a = max(2x, 2t) and b = 0. A given size of 0 selects the default x.
    for (const GrooveCase& c : kUs) {
        // Without this reset, a row that expects untouched cells would see the values of the row
        // before.
        SetUp();
        input(in::CornerWeldType) = c.configuration;
        input(in::CornerWeldSize) = c.given;
        run({0.5f, 0.625f}, {0.375f, 0.5f});
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(M(cells::tubesheet::CornerJointDepth), c.depth);
        EXPECT_FLOAT_EQ(M(cells::flange::CornerWeldA), c.a);
        EXPECT_FLOAT_EQ(M(cells::flange::CornerWeldB), c.b);
        // Only configurations 2 and 8 store x here; the other rows expect the marker.
        EXPECT_FLOAT_EQ(M(cells::tubesheet::WeldLegSize), c.weld);
        // The configuration is copied to the master cell even when it is outside 1 to 8.
        EXPECT_FLOAT_EQ(M(cells::flange::CornerWeldType), c.configuration);
    }
}

TEST_F(AttachmentDimensions, WorkedExamplesOfTheRule) {
    // ts 0.5, tc 0.375 in both states: 0.25 + 0.375 + 0.5.
    for (float configuration : {2.f, 3.f, 4.f}) {
        input(in::CornerWeldType) = configuration;
        run({0.5f, 0.5f}, {0.375f, 0.375f});
        EXPECT_FLOAT_EQ(M(cells::tubesheet::CornerJointDepth), 1.125f) << configuration;
    }
    // Configuration 2, no given size, t = 1: a = 1.5, b = 0.5.
    input(in::CornerWeldType) = 2.f;
    // The default x is t/2 = 0.5, so a = 1 + 0.5 and b = 2 - 1.5.
    run({1.f, 1.f}, {0.75f, 0.75f});
    EXPECT_FLOAT_EQ(M(cells::flange::CornerWeldA), 1.5f);
    EXPECT_FLOAT_EQ(M(cells::flange::CornerWeldB), 0.5f);
}

TEST_F(AttachmentDimensions, MillimetresCapTheExtraDepthAtSix) {
    // The unit system has to be set before the run, since the extra depth is 0.25 in inches and 6
    // in millimetres.
    test::setUnits(e(), 2);
    input(in::CornerWeldType) = 4.f;
    run({10.f, 10.f}, {10.f, 10.f});
    EXPECT_FLOAT_EQ(M(cells::tubesheet::CornerJointDepth), 26.f) << "6 + 10 + 10";
}

TEST_F(AttachmentDimensions, FrontHeadDWithUTubeRearDefaultsToIntegralBothSides) {
    input(in::CornerWeldType) = 0.f;
    input(in::FrontHeadType) = 5.f;
    input(in::RearHeadType) = 7.f;
    run({0.5f, 0.625f}, {0.375f, 0.5f});
    // The default goes into the input cell as well as the master cell, so later readers of either
    // see configuration 3.
    EXPECT_EQ(input(in::CornerWeldType), 3.f) << "written back";
    EXPECT_EQ(M(cells::flange::CornerWeldType), 3.f);
    EXPECT_FLOAT_EQ(M(cells::flange::CornerWeldA), 0.625f);

    // Any other heads: no configuration; a, b and the weld size keep their values.
    SetUp();
    // The first run wrote 3 into this cell; it must be 0 again for the default to be considered.
    input(in::CornerWeldType) = 0.f;
    input(in::RearHeadType) = 6.f;
    run({0.5f, 0.625f}, {0.375f, 0.5f});
    EXPECT_EQ(input(in::CornerWeldType), 0.f);
    EXPECT_EQ(M(cells::flange::CornerWeldType), 0.f);
    // The depth is still computed without a configuration: 0.25 + 0.5 + 0.625.
    EXPECT_FLOAT_EQ(M(cells::tubesheet::CornerJointDepth), 1.375f);
    EXPECT_EQ(M(cells::flange::CornerWeldA), -1.f);
    EXPECT_EQ(M(cells::flange::CornerWeldB), -2.f);
    EXPECT_EQ(M(cells::tubesheet::WeldLegSize), -3.f);
}

}  // namespace utube_block_test
}  // namespace
}  // namespace kalvo
