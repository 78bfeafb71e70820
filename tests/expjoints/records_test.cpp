// The expansion-joint records of the component store: keys 118 and 119, the bellows and
// flanged-and-flued layouts, their record counts and what a reader gets back.

#include "expjoints/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/records/expjoint.h"
#include "engine.h"
#include "run/state.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace records_test {

namespace xr = expjrec;
namespace bw = expjrec::BellowsRecord;
namespace fw = expjrec::FluedRecord;

// Writes and reads share the one buffer behind in(): a write stores what the buffer holds, and a
// read replaces its contents. Each test must therefore fill the buffer before a write and spoil it
// before a read whose result it checks.
class JointRecords : public ::testing::Test {
  protected:
    CompRecord& in() { return tree_.e->store.in; }
    Engine& e() { return *tree_.e; }

    test::RunTree tree_{test::RunTree::Install::Empty};
};

TEST_F(JointRecords, RunWithoutAJointReadsZerosWithStatusOne) {
    for (long key : {xr::JointKey, xr::CorrodedJointKey}) {
        SCOPED_TRACE(key);
        // Nonzero filler in the whole buffer, so the zeros found below can only come from the read
        // itself.
        in().fill(7.f);
        EXPECT_EQ(readJointRecord(e(), key), compstore::NotStored);
        for (long w = 1; w <= compstore::kBufferWords; ++w) ASSERT_EQ(in()(w), 0.f) << w;
    }
}

// Zero, a negated valid key and a key past the upper end are told apart from a valid key with no
// record: the status is Refused, not NotStored. The buffer is cleared in both cases, so a caller
// that ignores the status sees zeros and not the words of an earlier read.
TEST_F(JointRecords, KeyOutsideTheStoreReadsNothing) {
    for (long key : {0L, -118L, 301L}) {
        SCOPED_TRACE(key);
        in().fill(7.f);
        EXPECT_EQ(readJointRecord(e(), key), compstore::Refused);
        for (long w = 1; w <= compstore::kBufferWords; ++w) ASSERT_EQ(in()(w), 0.f) << w;
    }
}

TEST_F(JointRecords, BellowsRecordReadsBackItsThreeRecords) {
    in().fill(0.f);
    in()(bw::AllowableStress) = 20000.f;
    in()(bw::ConvolutionHeight) = 1.25f;
    in()(bw::FormCode) = 3.f;
    in()(bw::SpringRateNew) = 15000.f;
    in()(bw::C2) = 0.2265727f;
    in()(bw::Km) = 3.f;
    // Marking the last word shows that the third record is stored to its end, not just up to the
    // last word in use.
    in()(bw::kSize) = 9.f;  // the last word of the third record
    ASSERT_EQ(writeJointRecord(e(), xr::JointKey, xr::kBellowsRecords), compstore::Done);

    // Without this the read could do nothing and the checks would still pass on the values just
    // written.
    in().fill(7.f);
    ASSERT_EQ(readJointRecord(e(), xr::JointKey), compstore::Done);
    EXPECT_EQ(in()(bw::AllowableStress), 20000.f);
    EXPECT_EQ(in()(bw::ConvolutionHeight), 1.25f);
    EXPECT_EQ(in()(bw::FormCode), 3.f);
    EXPECT_EQ(in()(bw::SpringRateNew), 15000.f);
    EXPECT_EQ(in()(bw::C2), 0.2265727f);
    EXPECT_EQ(in()(bw::Km), 3.f);
    EXPECT_EQ(in()(bw::kSize), 9.f);
    // Words past the three records are no part of the key.
    for (long w = bw::kSize + 1; w <= compstore::kBufferWords; ++w) ASSERT_EQ(in()(w), 0.f) << w;
    // No key 119 for a bellows.
    EXPECT_EQ(readJointRecord(e(), xr::CorrodedJointKey), compstore::NotStored);
}

// The second write reports Done although its two values do not come back, so the status does not
// tell a caller that words were left out. A key that needs six records must get them on its first
// write in the run.
TEST_F(JointRecords, FirstWriteOfTheRunFixesTheRecordCount) {
    // A bellows record first (3 records); a later six-record write of the same key keeps 3.
    in().fill(0.f);
    ASSERT_EQ(writeJointRecord(e(), xr::JointKey, xr::kBellowsRecords), compstore::Done);
    in().fill(0.f);
    in()(fw::SpringRate) = 5.f;
    in()(fw::FlangeThickness) = 0.75f;
    ASSERT_EQ(writeJointRecord(e(), xr::JointKey, xr::kFluedRecords), compstore::Done);
    in().fill(7.f);
    ASSERT_EQ(readJointRecord(e(), xr::JointKey), compstore::Done);
    EXPECT_EQ(in()(fw::SpringRate), 0.f);
    EXPECT_EQ(in()(fw::FlangeThickness), 0.f);
}

// The two keys hold separate copies of the same layout, so the second write must leave the first
// key's values alone.
TEST_F(JointRecords, FlangedAndFluedJointKeepsNewAndCorrodedKeys) {
    in().fill(0.f);
    in()(fw::SpringRate) = 2.5e6f;
    in()(fw::CycleLife) = 1e6f;
    in()(fw::ShellThickness) = 0.5f;
    in()(fw::LengthFactor(2)) = 1.5f;
    ASSERT_EQ(writeJointRecord(e(), xr::JointKey, xr::kFluedRecords), compstore::Done);
    // Only the spring rate and shell thickness change before the second write. The other words are
    // still in the buffer, which is why the corroded key also returns the cycle life of 1e6
    // checked at the end.
    in()(fw::SpringRate) = 2.0e6f;
    in()(fw::ShellThickness) = 0.375f;  // corroded
    ASSERT_EQ(writeJointRecord(e(), xr::CorrodedJointKey, xr::kFluedRecords), compstore::Done);

    in().fill(7.f);
    ASSERT_EQ(readJointRecord(e(), xr::JointKey), compstore::Done);
    EXPECT_EQ(in()(fw::SpringRate), 2.5e6f);
    EXPECT_EQ(in()(fw::ShellThickness), 0.5f);
    EXPECT_EQ(in()(fw::LengthFactor(2)), 1.5f);
    // This word was zero when written, so reading 0 and not the filler 7 shows that the read
    // reaches the end of the layout.
    EXPECT_EQ(in()(fw::kSize), 0.f);
    ASSERT_EQ(readJointRecord(e(), xr::CorrodedJointKey), compstore::Done);
    EXPECT_EQ(in()(fw::SpringRate), 2.0e6f);
    EXPECT_EQ(in()(fw::ShellThickness), 0.375f);
    EXPECT_EQ(in()(fw::CycleLife), 1e6f);
}

// Each indexed family of the flanged-and-flued layout, over all its indices, covers the
// words the layout gives it, each once.
struct Family {
    const char* name;
    // Both ends are inclusive: 13 to 33 is 21 words, for 3 locations times 7 cases.
    long first, last;
    // Gives the word number for each index combination, in any order, since the test sorts the
    // list.
    std::function<std::vector<long>()> words;
};

// Indices start at 1, as in the layout functions. The single-index case families span 7 words,
// such as 36 to 42, so kCases has to be 7 for them to match.
std::vector<long> overCases(const std::function<long(long)>& f) {
    std::vector<long> w;
    for (long c = 1; c <= fw::kCases; ++c) w.push_back(f(c));
    return w;
}
std::vector<long> overCylinders(const std::function<long(long)>& f) {
    return {f(1), f(2)};
}
// Two points on each of two cylinders give 4 words, such as 196 to 199.
std::vector<long> overPointsCylinders(const std::function<long(long, long)>& f) {
    std::vector<long> w;
    for (long s = 1; s <= 2; ++s)
        for (long j = 1; j <= 2; ++j) w.push_back(f(s, j));
    return w;
}
// The same four point and cylinder pairs, each over all cases: 2 x 2 x 7 = 28 words, such as 64 to
// 91.
std::vector<long> overPointsCylindersCases(const std::function<long(long, long, long)>& f) {
    std::vector<long> w;
    for (long s = 1; s <= 2; ++s)
        for (long j = 1; j <= 2; ++j)
            for (long c = 1; c <= fw::kCases; ++c) w.push_back(f(s, j, c));
    return w;
}
// Three locations here, against two points on a cylinder: 3 x 7 = 21 words, such as 459 to 479.
std::vector<long> overLocationsCases(const std::function<long(long, long)>& f) {
    std::vector<long> w;
    for (long s = 1; s <= 3; ++s)
        for (long c = 1; c <= fw::kCases; ++c) w.push_back(f(s, c));
    return w;
}

// A plain TEST with no engine, because the layout functions only turn indices into word numbers.
TEST(FluedLayout, IndexedFamiliesCoverTheirWords) {
    const Family families[] = {
        {"flange stress-location radius", 13, 33, [] { return overLocationsCases(fw::FlangeRadius); }},
        {"flange radial bending stress", 43, 63,
         [] { return overLocationsCases(fw::FlangeBendingStress); }},
        {"cylinder circumferential stress", 64, 91,
         [] { return overPointsCylindersCases(fw::CylinderHoopStress); }},
        {"axial load pressure", 36, 42, [] { return overCases(fw::AxialLoadPressure); }},
        {"case pressure", 112, 118, [] { return overCases(fw::CasePressure); }},
        {"plate moment constant D", 189, 195, [] { return overCases(fw::PlateConstantD); }},
        {"stress point position", 196, 199,
         [] { return overPointsCylinders(fw::PointPosition); }},
        {"free displacement at the point", 216, 243,
         [] { return overPointsCylindersCases(fw::PointFreeDisplacement); }},
        {"foundation constant C1", 244, 271,
         [] { return overPointsCylindersCases(fw::FoundationC1); }},
        {"foundation constant C2", 272, 299,
         [] { return overPointsCylindersCases(fw::FoundationC2); }},
        {"beta (L - x)", 300, 303, [] { return overPointsCylinders(fw::BetaRemainder); }},
        {"foundation deflection", 304, 331,
         [] { return overPointsCylindersCases(fw::FoundationDeflection); }},
        {"flange stress allowable", 459, 479,
         [] { return overLocationsCases(fw::FlangeStressAllowable); }},
        {"combined stress, outer straight flange", 448, 454,
         [] { return overCases(fw::OuterFlangeStress); }},
        {"lambda", 92, 93, [] { return overCylinders(fw::Lambda); }},
        {"foundation correction factor", 34, 35,
         [] { return overCylinders(fw::FoundationCorrection); }},
        {"length factor", 528, 529, [] { return overCylinders(fw::LengthFactor); }},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.name);
        std::vector<long> w = f.words();
        // The loops above need not follow the storage order, so the words are sorted first.
        // Duplicates are kept on purpose: an index function that gave 92 for both cylinders would
        // yield 92, 92 and fail against 92, 93, where a set would hide the repeat.
        std::sort(w.begin(), w.end());
        std::vector<long> expected;
        for (long k = f.first; k <= f.last; ++k) expected.push_back(k);
        EXPECT_EQ(w, expected);
    }
}

TEST(JointLayouts, ReaderWordsLieInTheirLayouts) {
    // The RUVOZ-rule data gathering writes two records; the bellows checks and export read
    // defined words of the three; the flanged-and-flued readers read defined words.
    const std::set<long> cleared(xr::kBellowsCleared.begin(), xr::kBellowsCleared.end());
    // These words must fit in the records that the gathering writes, a tighter limit than the
    // three of a full bellows record, and none may be among the cleared words.
    for (long w : xr::kGatheredWords) {
        EXPECT_LE(w, xr::kGatheredRecords * compstore::kRecordWords) << w;
        EXPECT_EQ(cleared.count(w), 0u) << w;
    }
    // Copying both lists into vectors gives them one type, so a single loop can apply the same
    // checks to each.
    for (const auto& list : {std::vector<long>(xr::kCheckedWords.begin(), xr::kCheckedWords.end()),
                             std::vector<long>(xr::kExportedBellowsWords.begin(),
                                               xr::kExportedBellowsWords.end())})
        for (long w : list) {
            EXPECT_GE(w, 1) << w;
            // The limit is the last defined word, not kSize, because the final record may run on
            // past the words that have a meaning.
            EXPECT_LE(w, bw::kLastDefined) << w;
            EXPECT_EQ(cleared.count(w), 0u) << w;
        }
    for (long w : xr::kExportedFluedWords) EXPECT_LE(w, fw::kLastDefined) << w;
    for (long w : xr::kCopiedBackWords) EXPECT_LE(w, fw::kLastDefined) << w;
    // The words the joint's results export reads, as the layout numbers them.
    EXPECT_EQ(xr::kExportedCorrodedWords, (std::array<long, 2>{366, 432}));
    // Literal numbers pin both the members and their order, so a change to the list must be
    // repeated here. The extra parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(xr::kCopiedBackWords, (std::array<long, 4>{417, 419, 420, 428}));
}

}  // namespace records_test
}  // namespace
}  // namespace kalvo
