// The views of the UHX tubesheet reports: each named field reads the word of the analysis's
// block that its layout gives (worked by hand from the element formulas), an index outside
// its range reads 0 with one status-log line naming the view, a field that no block holds
// reads 0, and the fixed analysis's record is read under the key of its tubesheet and load
// set.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/records/utube.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/run_tree.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo {
namespace {
namespace views_test {

using uhxreport::caseValue;
namespace fc = uhxreport::fixcase;
namespace fr = uhxreport::fixresult;

class Views : public ::testing::Test {
  protected:
    void SetUp() override { tree_.setPaths(); }
    Engine& e() { return *tree_.e; }
    const std::vector<std::string>& logs() const { return tree_.host.logs; }
    // Status-log lines that contain every part given.
    int logged(std::initializer_list<std::string_view> parts) const {
        int n = 0;
        for (const auto& l : logs()) {
            bool all = true;
            for (const auto p : parts) all = all && l.find(p) != std::string::npos;
            n += all;
        }
        return n;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
};

// One element of a named case array of the fixed analysis, the word it must read.
template <class Array>
struct ElementCase {
    Array a;
    long k, side, loadCase, set, word;
    const char* why;
};

// Each case: the value put in its word is what the view reads, through the accessor alone.
template <class Block, class Array, std::size_t N>
void expectElements(Engine& e, Block& block, const ElementCase<Array> (&cases)[N]) {
    for (const auto& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand from the element layout"));
        block(c.word) = 7.5f;
        EXPECT_EQ(caseValue(e, block, c.a, c.k, c.side, c.loadCase, c.set), 7.5f);
        block(c.word) = 0.f;
    }
}

// FixTshLoadCom: array j at words 208(j - 1) + 1 to 208 j; element (k, side, case, set) at
// 104(set - 1) + 8(case - 1) + 4(side - 1) + k within it.
TEST_F(Views, FixedCaseArraysReadTheirElement) {
    const ElementCase<uhxreport::FixLoadArray> kCases[] = {
        {fc::CasePs, 1, 2, 6, 2, 149, "array 1: 104 + 40 + 4 + 1 = 149"},
        {fc::CasePs, 2, 2, 6, 2, 150, "the next pass is the next word"},
        {fc::CaseSigma, 3, 1, 13, 1, 3219, "array 16: 208 x 15 + 0 + 96 + 0 + 3 = 3219"},
        {fc::CaseHShear, 4, 2, 1, 2, 9680, "array 47: 208 x 46 + 104 + 0 + 4 + 4 = 9680"},
        {fc::CaseTauNew, 1, 1, 1, 1, 17681, "array 86: 208 x 85 + 1 = 17681"},
    };
    expectElements(e(), e().uhx.fixed.load.get(), kCases);
    EXPECT_TRUE(logs().empty());
}

TEST_F(Views, IndexOutsideItsRangeReadsZeroWithOneLogLine) {
    e().uhx.fixed.load(149) = 7.5f;
    // Load case 14 past the 13 cases: 0, and one line naming the view; the same read again
    // writes no second line.
    EXPECT_EQ(caseValue(e(), e().uhx.fixed.load, fc::CasePs, 1, 2, 14, 2), 0.f);
    EXPECT_EQ(caseValue(e(), e().uhx.fixed.load, fc::CasePs, 1, 2, 14, 2), 0.f);
    EXPECT_EQ(logged({"CasePs", "load case 14 outside 1 to 13"}), 1);
    EXPECT_EQ(logs().size(), 1u);
    struct Case { long k, side, loadCase, set; const char* index; };
    const Case kOutside[] = {
        {0, 2, 6, 2, "pass 0"}, {5, 2, 6, 2, "pass 5"}, {1, 3, 6, 2, "side 3"},
        {1, 2, 0, 2, "load case 0"}, {1, 2, 6, 3, "load set 3"}, {1, 2, 6, 0, "load set 0"},
    };
    for (const auto& c : kOutside) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(caseValue(e(), e().uhx.fixed.load, fc::CasePs, c.k, c.side, c.loadCase, c.set),
                  0.f);
        EXPECT_EQ(logged({"CasePs", c.index}), 1);
    }
}

TEST_F(Views, FieldWithoutStorageReadsZeroSilently) {
    for (long w = 1; w <= 208; ++w) e().uhx.fixed.load(w) = 1.f;
    EXPECT_EQ(caseValue(e(), e().uhx.fixed.load, fc::CaseEjValue, 1, 1, 1, 1), 0.f);
    EXPECT_TRUE(logs().empty());
}

// The head values of a cone without a cylinder: value j of the analysis's cone block for the
// load set (condition) and side asked, the allowance of that side's own block; indices out of
// range read 0 with the log line.
TEST_F(Views, HemiHeadValuesReadTheConeTheAnalysisKept) {
    namespace aux = uhxfix::aux;
    auto& a = e().uhx.fixed.aux;
    a(aux::group(aux::ConeAngle, 2, 1)) = 30.f;
    a(aux::group(aux::ConeSecond, 1, 2)) = 23.3125f;
    a(aux::group(aux::ConeSmallEnd, 2, 2)) = 12.f;
    a(aux::group(aux::ConeDecay, 1, 1)) = 2.2f;
    a(aux::group(aux::RearConeCorrosion, 1, 2)) = 0.125f;
    EXPECT_EQ(uhxreport::hemiHeadValue(e(), 1, 1, 2), 30.f);
    EXPECT_EQ(uhxreport::hemiHeadValue(e(), 1, 1, 1), 0.f);  // the other condition
    EXPECT_EQ(uhxreport::hemiHeadValue(e(), 2, 2, 1), 23.3125f);
    EXPECT_EQ(uhxreport::hemiHeadValue(e(), 3, 2, 2), 12.f);
    EXPECT_EQ(uhxreport::hemiHeadValue(e(), 4, 1, 1), 2.2f);
    EXPECT_EQ(uhxreport::hemiHeadValue(e(), 5, 2, 1), 0.125f);
    EXPECT_TRUE(logs().empty());
    EXPECT_EQ(uhxreport::hemiHeadValue(e(), 6, 1, 1), 0.f);
    EXPECT_EQ(uhxreport::hemiHeadValue(e(), 1, 3, 1), 0.f);
    EXPECT_EQ(uhxreport::hemiHeadValue(e(), 1, 1, 3), 0.f);
    EXPECT_EQ(logs().size(), 3u);
}

// FixTshCaseCom: final-pass array j (501 to 520) at words 208(j - 1) + 1 on; the shear
// arrays j (1 to 4) from word 110684.
TEST_F(Views, FixedResultArraysReadTheirElement) {
    const ElementCase<uhxreport::FixResultArray> kCases[] = {
        {fr::H, 1, 1, 1, 1, 105873, "array 510: 208 x 509 + 1 = 105873"},
        {fr::Failed, 2, 2, 5, 2, 107470, "array 517: 208 x 516 + 104 + 32 + 4 + 2 = 107470"},
        {fr::PeJoint, 1, 1, 1, 1, 111308, "shear array 4: 110683 + 208 x 3 + 1 = 111308"},
        {fr::PeJoint, 4, 2, 4, 1, 111339, "110683 + 624 + 0 + 24 + 4 + 4 = 111339"},
    };
    expectElements(e(), e().uhx.fixed.cases.get(), kCases);
}

// UTubeTshCom: element (condition, pressure set, loading case) of the array that starts at
// word w is w + (cond - 1) + 2 (set - 1) + 8 (case - 1); (2, 3, 4): w + 1 + 4 + 24 = w + 29.
TEST_F(Views, UtubeCaseArraysAndPairs) {
    e().uhx.utube(utube::SigmaTs + 29) = 3.25f;
    EXPECT_EQ(caseValue(e(), e().uhx.utube, utube::SigmaTs, 2, 3, 4), 3.25f);
    e().uhx.utube(utube::HReqBend) = 1.5f;  // (1, 1, 1): the first word
    EXPECT_EQ(caseValue(e(), e().uhx.utube, utube::HReqBend, 1, 1, 1), 1.5f);
    EXPECT_TRUE(logs().empty());
    // Loading case 8 past the 7 cases; a word that starts no case array.
    EXPECT_EQ(caseValue(e(), e().uhx.utube, utube::SigmaTs, 2, 3, 8), 0.f);
    EXPECT_EQ(logged({"UTubeTshCom", "loading case 8 outside 1 to 7"}), 1);
    EXPECT_EQ(caseValue(e(), e().uhx.utube, utube::SigmaTs + 1, 1, 1, 1), 0.f);
    EXPECT_EQ(logged({"UTubeTshCom", "846 begins no case array"}), 1);
    // Pairs: condition 2 is the second word.
    e().uhx.utube(utube::MuStar + 1) = 0.25f;
    EXPECT_EQ(uhxreport::utubePair(e(), utube::MuStar, 2), 0.25f);
    EXPECT_EQ(uhxreport::utubePair(e(), utube::MuStar, 3), 0.f);
    EXPECT_EQ(logged({"UTubeTshCom pair", "condition 3"}), 1);
    // The writable fields.
    uhxreport::setUtubeDo(e(), 30.5f);
    EXPECT_EQ(uhxreport::utubeWord(e(), utube::Do), 30.5f);
}

// W* of load case n and side i at word 2(n - 1) + i; the U-tube W*(k) is side 1. Kettle
// stress m of (set, case, side) at word 208 + 104(set - 1) + 8(case - 1) + 4(side - 1) + m.
TEST_F(Views, FlangeLoadsAndKettleStresses) {
    e().uhx.caseArrays(5) = 120.f;  // case 3, side 1: 4 + 1
    e().uhx.caseArrays(26) = 90.f;  // case 13, side 2: 24 + 2
    EXPECT_EQ(caseValue(e(), e().uhx.caseArrays, 3, 1), 120.f);
    EXPECT_EQ(caseValue(e(), e().uhx.caseArrays, 13, 2), 90.f);
    EXPECT_EQ(caseValue(e(), e().uhx.caseArrays, 14, 1), 0.f);
    e().uhx.kettle.shell(339) = 4.5f;  // set 2, case 4, side 1, m 3: 208 + 104 + 24 + 3
    EXPECT_EQ(caseValue(e(), e().uhx.kettle.shell, 3, 1, 4, 2), 4.5f);
    EXPECT_EQ(caseValue(e(), e().uhx.kettle.shell, 5, 1, 4, 2), 0.f);
    EXPECT_EQ(logged({"KettleCaseValues", "stress 5 outside 1 to 4"}), 1);
    e().uhx.kettle.byCondition(kettleshell::Ks, 2) = 2500.f;
    EXPECT_EQ(uhxreport::kettleSetValue(e(), kettleshell::Ks, 2), 2500.f);
    EXPECT_EQ(uhxreport::kettleSetValue(e(), kettleshell::Ks, 3), 0.f);
}

// The record of tubesheet 11 or 12 and load set 1 or 2: keys 15, 16, 120, 121.
TEST_F(Views, FixedRecordKeys) {
    struct Case { long component, set, key; };
    const Case kCases[] = {{11, 1, 15}, {12, 1, 16}, {11, 2, 120}, {12, 2, 121},
                           {13, 1, 0},  {11, 3, 0},  {12, 0, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.component) + " set " + std::to_string(c.set));
        EXPECT_EQ(uhxreport::fixedRecordKey(c.component, c.set), c.key);
    }
}

// A record never stored (key 121): status 1, words 1 to 500 read 0, words 501 to 600 keep
// what CompRecIn held.
TEST_F(Views, RecordNeverStoredReadsZeroUpToWord500) {
    e().store.in.fill(7.f);
    EXPECT_EQ(uhxreport::readFixedRecord(e(), 12, 2), compstore::NotStored);
    EXPECT_EQ(uhxreport::fixedRecordWord(e(), 500), 0.f);
    EXPECT_EQ(uhxreport::fixedRecordWord(e(), 600), 7.f);
    EXPECT_EQ(uhxreport::fixedRecordWord(e(), 601), 0.f);
    EXPECT_EQ(logged({"UhxFixedRecord", "word 601 outside 1 to 600"}), 1);
    // A stored record reads back; an unknown load set reads nothing.
    e().store.out(uhxfix::rec::GoverningCase) = 6.f;
    std::int64_t status = -1;
    DSKIO(e(), compstore::Write, compstore::FromOut, 5, 15, status);
    ASSERT_EQ(status, compstore::Done);
    EXPECT_EQ(uhxreport::readFixedRecord(e(), 11, 1), compstore::Done);
    EXPECT_EQ(uhxreport::fixedRecordWord(e(), uhxfix::rec::GoverningCase), 6.f);
    EXPECT_EQ(uhxreport::readFixedRecord(e(), 11, 3), -1);
    EXPECT_EQ(logged({"UhxFixedRecord", "load set 3"}), 1);
}

// The joint block: the type order starts as 10, 9, 8, 2, 1, 7, 6, 5, 4, 3; the allowable
// load of column j in case c at word 63 + 10(c - 1) + j; load case n of a table at its
// base + n, user entry r at its input base + r.
TEST_F(Views, JointTables) {
    using uhxreport::JointCaseTable;
    using uhxreport::JointColumnTable;
    using uhxreport::JointLoadTable;
    EXPECT_EQ(uhxreport::jointColumnValue(e(), JointColumnTable::TypeOrder, 1), 10.f);
    EXPECT_EQ(uhxreport::jointColumnValue(e(), JointColumnTable::TypeOrder, 4), 2.f);
    EXPECT_EQ(uhxreport::jointColumnValue(e(), JointColumnTable::TypeOrder, 11), 0.f);
    EXPECT_EQ(logged({"TshJointCom", "joint column 11 outside 1 to 10"}), 1);
    e().uhx.joint.words(76) = 850.f;  // column 3, case 2: 63 + 10 + 3
    EXPECT_EQ(uhxreport::jointCaseValue(e(), JointCaseTable::AllowDesign, 3, 2), 850.f);
    e().uhx.joint.words(557 + 13) = 150.f;  // tube-side pressure of case 13
    EXPECT_EQ(uhxreport::jointLoadCase(e(), JointLoadTable::TubePress, 13), 150.f);
    e().uhx.joint.words(613 + 9) = 75.f;  // shell-side pressure of user entry 9
    EXPECT_EQ(uhxreport::jointUserCase(e(), JointLoadTable::ShellPress, 9), 75.f);
    EXPECT_EQ(uhxreport::jointUserCase(e(), JointLoadTable::ShellPress, 10), 0.f);
}

// The nozzle clearance: components 1 to 3, location classes 1 to 4.
TEST_F(Views, NozzleClearance) {
    using uhxreport::GapComponent;
    using uhxreport::GapNozzle;
    auto& g = e().nozzles.bands;
    g.limit[2] = 9.5f;
    g.edge[3] = 2.5f;
    g.openingLimit[0] = 7.2f;
    EXPECT_EQ(uhxreport::gapComponent(e(), GapComponent::Limit, 3), 9.5f);
    EXPECT_EQ(uhxreport::gapNozzle(e(), GapNozzle::Clear, 4), 2.5f);
    EXPECT_EQ(uhxreport::gapNozzle(e(), GapNozzle::Dia03, 1), 7.2f);
    EXPECT_EQ(uhxreport::gapComponent(e(), GapComponent::D, 4), 0.f);
    EXPECT_EQ(logged({"NozzleTshGap", "component 4 outside 1 to 3"}), 1);
}

}  // namespace views_test
}  // namespace
}  // namespace kalvo
