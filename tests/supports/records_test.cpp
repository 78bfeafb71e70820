// The support record (key 47) and the wind and seismic record (key 129) in the component
// store: their record counts, their word numbering and what a reader of an unwritten key
// gets.

#include "supports/records.h"

#include <gtest/gtest.h>

#include "core/records/support.h"
#include "core/records/windseismic.h"
#include "engine.h"
#include "run/compstore.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace records_test {

// Word r.n of the layout is word 100 (r - 1) + n of the key.
static_assert(suprec::zick::SaddleLoad(2) == 72 && suprec::zick::HeadType(1) == 25);
// Ties the word count to the last word of this layout: raising Words for a word added after
// WearPlateSpan stops the build here until the assertion is brought up to date.
static_assert(suprec::zick::WearPlateSpan == suprec::zick::Words);
// By the rule above, 104 is word 2.4 and 200 is word 2.100, the end of record 2; 201 below then
// opens record 3 as word 3.1.
static_assert(suprec::saddle::WearPlateWidthChosen == 104 && suprec::saddle::SplittingAngle == 200);
static_assert(suprec::saddle::CentroidCopy == 201 && suprec::saddle::BoltShearAllowable == 259);
static_assert(suprec::legs::SupportYield == 86 && suprec::legs::LargerLoadPerSupport == 114);
static_assert(windrec::nbc::SeismicInput(windrec::nbc::Inputs) == 96);
static_assert(windrec::SeismicGiven == windrec::Filled);

TEST(SupportRecord, RecordCountByKindOfSupport) {
    struct Case { bool vertical; long kind; long records; const char* why; };
    const Case cases[] = {
        {false, 0, 3, "horizontal: Zick analysis and saddle design"},
        {true, 1, 2, "legs"},
        {true, 2, 2, "brackets"},
        {true, 3, 1, "support ring"},
        {true, 4, 0, "skirt: no record"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suprec::RecordCount(c.vertical, c.kind), c.records) << c.why;
}

TEST(SupportRecord, StoredRecordsReadBackWhole) {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    e.store.out.fill(0.f);
    // Each word holds its own number, so a value read back names the word it came from and a shift
    // between records shows at once: 149 must come from word 2.49.
    for (long w = 1; w <= 300; ++w) e.store.out(w) = static_cast<float>(w);
    ASSERT_EQ(storeSupportRecord(e, compstore::FromOut, suprec::HorizontalRecords), compstore::Done);
    EXPECT_EQ(e.store.index.count(suprec::Key), 3);
    // No stored word is negative, so the checks below cannot pass on what the buffer held before
    // the read.
    e.store.in.fill(-1.f);
    ASSERT_TRUE(readSupportRecord(e));
    EXPECT_EQ(e.store.in(suprec::zick::SaddleLoad(1)), 71.f);
    EXPECT_EQ(e.store.in(suprec::saddle::DesignLoad), 149.f);
    EXPECT_EQ(e.store.in(suprec::saddle::BoltShearAllowable), 259.f);
    EXPECT_EQ(e.store.in(300), 300.f) << "the last word of record 3";
}

TEST(SupportRecord, UnwrittenKeyMeansNoSupportResults) {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    // A skirt stores nothing, so the key stays unwritten.
    EXPECT_EQ(storeSupportRecord(e, compstore::FromOut, suprec::RecordCount(true, 4)), compstore::Done);
    // The nonzero fill shows that a failed read still clears the buffer, so a reader gets zeros
    // and not the words of an earlier key.
    e.store.in.fill(7.f);
    EXPECT_FALSE(readSupportRecord(e));
    // The range runs past the 300 words of the largest support record, so the clearing must not
    // stop at the record length.
    for (long w = 1; w <= 500; ++w) ASSERT_EQ(e.store.in(w), 0.f) << w;
}

TEST(WindSeismicRecord, TwoRecordsOrZeros) {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    e.store.in.fill(7.f);
    EXPECT_FALSE(readWindSeismicRecord(e)) << "a run without the wind step";
    EXPECT_EQ(e.store.in(windrec::SeismicGiven), 0.f);

    e.store.out.fill(0.f);
    // The offset keeps the value apart from the bare word number: word 11 holds 1011, and word
    // 121, which is word 2.21, holds 1121.
    for (long w = 1; w <= 200; ++w) e.store.out(w) = 1000.f + static_cast<float>(w);
    ASSERT_EQ(storeWindSeismicRecord(e), compstore::Done);
    EXPECT_EQ(e.store.index.count(windrec::Key), 2);
    ASSERT_TRUE(readWindSeismicRecord(e));
    EXPECT_EQ(e.store.in(windrec::WindForce), 1011.f);
    EXPECT_EQ(e.store.in(windrec::horizontal::SeismicLessVertical), 1088.f);
    EXPECT_EQ(e.store.in(windrec::nbc::GoverningSeismic), 1121.f);
    EXPECT_EQ(e.store.in(200), 1200.f);
}

}  // namespace records_test
}  // namespace
}  // namespace kalvo
