// The nozzle flange summary: the type text of each row by the type code rules, the values
// of a row, blank rows, and the walk over the flange pages with the flange page writer
// replaced by a recording fake.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cells/nozzle.h"
#include "core/master.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "engine.h"
#include "report/vocab.h"
#include "component_report/reports.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace nozzle_flange_summary_test {

namespace nz = cells::nozzle;

// Each nozzle has 11 fields in its row. The summary page is a heading field, ten such rows and two
// page-number fields, so the row of nozzle n starts at 1 + 11 x (n - 1): 1 for nozzle 1, 100 for
// nozzle 10.
constexpr std::size_t kRow = 11;

// One hand-over to the flange page writer. The end words of the four spans and both texts are
// copied, so they can still be checked after the call has returned. A member's number is the
// record word it holds: last260 closes the span that first101 opens.
struct FlangeCall {
    long key;
    float selector;
    float first1, first261, first101, first361, last260, last500;
    std::string name, code;
};

// flange() sets up the master cells and the stored record, run() calls the summary with a fake
// page writer, and calls_ keeps what the fake was given. The page of the summary itself lands in
// log_.
class NozzleFlangeSummary : public test::PageWriterTest {
  protected:
    float& M(long c, long s) { return e().master.M(c, s); }

    // The flange of nozzle n with a material and type code, its record words w = w.
    void flange(long n, float type, float standard = 0.f) {
        // Flange slots run from 81 for nozzle 1 to 90 for nozzle 10; these are the keys the tests
        // expect.
        const long f = slot::NozzleFlange(n);
        M(col::Material, f) = 1.f;
        M(col::TypeCode, f) = type;
        M(nz::FlangeStandard, f) = standard;
        // Each word names its nozzle and its place in the record: word 261 of nozzle 2 is 2261. A
        // span cut at the wrong word or taken from another flange therefore shows in its values.
        for (long w = 1; w <= nozrec::kFlangeBlocks * compstore::kRecordWords; ++w)
            e().store.out(w) = static_cast<float>(w + 1000 * n);
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, nozrec::kFlangeBlocks, f, status);
        // A failed ASSERT_EQ leaves this helper only; the calling test goes on.
        ASSERT_EQ(status, compstore::Done);
    }
    // The expected text is read from the vocabulary's fourth section by entry number, so the tests
    // fix which entry is chosen and not its wording.
    std::string typeText(int t) {
        return test::trimmed(VocabText("V_VVOS", e().report.vocab.setS.c, 4, t));
    }
    // Runs the summary with the recording fake; the fake leaves the next scripted reply.
    void run(std::string_view code, std::string script = "") {
        // Only calls_ starts afresh. log_ keeps growing over repeated runs unless the test clears
        // it.
        calls_.clear();
        // Captured by reference below, so the place in the script advances from one flange to the
        // next.
        std::size_t next = 0;
        const FlangePages fake = [&, script](Engine& en, long key, float selector,
                                             std::span<const float> w1, std::span<const float> w261,
                                             std::span<const float> w101,
                                             std::span<const float> w361, std::string_view name,
                                             std::string_view pageCode) {
            // The four spans cover words 1-100, 261-360, 101-260 and 361-500, together 500 words
            // without gap or overlap.
            EXPECT_EQ(w1.size(), 100u);
            EXPECT_EQ(w261.size(), 100u);
            EXPECT_EQ(w101.size(), 160u);
            EXPECT_EQ(w361.size(), 140u);
            calls_.push_back({key, selector, w1.front(), w261.front(), w101.front(), w361.front(),
                              w101.back(), w361.back(), std::string(name), std::string(pageCode)});
            // The hook runs after the call is recorded and before the walk goes on, so it can
            // change the master in mid-walk.
            if (onCall_) onCall_(key);
            // A used-up script gives a blank reply, which ends an interactive walk but lets a "DO
            // " walk continue.
            en.report.nav.reply.assign(std::string(1, next < script.size() ? script[next++] : ' '));
        };
        RNZFLG(e(), code, fake);
    }
    std::vector<long> keys() const {
        std::vector<long> k;
        for (const auto& c : calls_) k.push_back(c.key);
        return k;
    }

    std::vector<FlangeCall> calls_;
    std::function<void(long)> onCall_;
};

TEST_F(NozzleFlangeSummary, TypeTextsAndBlankRows) {
    struct Row {
        long n;
        float type, standard;
        int text;  // 0: a blank row
        const char* why;
    };
    // From 50 up the standard type is the code less 49 (52 gives 3); below 50 the class is the
    // tens digit (49 gives 4). Flange standards 3 and 4 move the text on by 24 entries.
    const Row rows[] = {
        {1, 52.f, 0.f, 30, "52: standard type 3, text 30"},
        {2, 55.f, 0.f, 36, "55: standard type 6, text 36"},
        {3, 56.f, 0.f, 32, "56: standard type 7, text 32"},
        {4, 57.f, 0.f, 8, "57: type 8 is used unchanged"},
        {5, 25.f, 0.f, 33, "25: class 2, text 33"},
        {6, 45.f, 0.f, 35, "45: class 4, text 35"},
        {7, 5.f, 0.f, 0, "5: class 0, a blank row"},
        {8, 55.f, 3.f, 60, "55 under standard 3: 36 + 24"},
        {9, 49.f, 4.f, 59, "49 under standard 4: class 4, 35 + 24"},
    };
    // Nozzle 10 gets no flange, so its row must be blank for want of a material.
    for (const Row& r : rows) flange(r.n, r.type, r.standard);
    e().input.texts.itemTexts(2).assign("B2 outlet nozzle");
    run("DO ");
    const auto page = log_.page("V_AC0041");
    ASSERT_EQ(page.size(), 1 + 10 * kRow + 2);
    EXPECT_EQ(page[1 + kRow], "B2") << "the mark: 3 characters of the nozzle's text";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        const std::size_t at = 1 + kRow * static_cast<std::size_t>(r.n - 1);
        // A blank row still fills its eleven fields, the mark included; otherwise the rows after
        // it would shift.
        if (r.text == 0) {
            for (std::size_t i = 0; i < kRow; ++i) EXPECT_EQ(page[at + i], "") << i;
        } else {
            EXPECT_EQ(page[at + 1], typeText(r.text));
        }
    }
    for (std::size_t i = 0; i < kRow; ++i) EXPECT_EQ(page[1 + 9 * kRow + i], "") << "no material";
    EXPECT_EQ(page[111], "1");
    EXPECT_EQ(page[112], "1");
    test::expectMarkersMatchFields(e(), log_);
}

TEST_F(NozzleFlangeSummary, RowValues) {
    const long n = 3;
    // One standard type and one class type, because the diameter field comes from a different slot
    // for each.
    for (const float type : {52.f, 25.f}) {
        SCOPED_TRACE(type);
        log_.clear();
        flange(n, type);
        M(col::OD, slot::NozzleNeck(n)) = 8.625f;
        M(col::OD, slot::NozzleFlange(n)) = 20.f;
        M(nz::FlangeRating, slot::NozzleFlange(n)) = 150.f;
        M(col::Thickness, slot::NozzleNeck(n)) = 0.5f;
        M(col::Thickness, slot::NozzleFlange(n)) = 1.25f;
        M(nz::NozzleBoltCircle, slot::NozzleBolting(n)) = 11.75f;
        M(col::OD, slot::NozzleGasket(n)) = 10.5f;
        M(nz::NozzleGasketWidth, slot::NozzleGasket(n)) = 0.75f;
        // 8.9 tells truncation from rounding: the page must show 8, not 9.
        M(nz::NozzleBoltCount, slot::NozzleBolting(n)) = 8.9f;
        M(col::OD, slot::NozzleBolting(n)) = 0.875f;
        run("DO ");
        const auto page = log_.page("V_AC0041");
        ASSERT_EQ(page.size(), 113u);
        // Nozzle 3 starts at field 23: mark at 23, type text at 24, the seven values from 25 to
        // 31, bolt count at 32 and bolt diameter at 33.
        const std::size_t at = 1 + kRow * (n - 1);
        const float diameter = type >= 50.f ? 8.625f : 20.f;  // the neck's for standard types
        const float expected[] = {diameter, 150.f, 0.5f, 1.25f, 11.75f, 10.5f, 0.75f};
        for (std::size_t i = 0; i < 7; ++i)
            EXPECT_NEAR(std::stof(page[at + 2 + i]), expected[i], 0.01f) << "field " << i + 3;
        EXPECT_EQ(page[at + 9], "8") << "bolt count, integer part";
        EXPECT_NEAR(std::stof(page[at + 10]), 0.875f, 0.01f);
    }
}

// With "DO " every flange of type below 49 with a material gets its pages once, in order,
// with the selector 1.0 and its record in four parts; type 49 and the standard types none.
TEST_F(NozzleFlangeSummary, FlangePagesWithDo) {
    flange(1, 52.f);
    flange(2, 25.f);
    flange(4, 49.f);
    flange(6, 45.f);
    flange(7, 5.f);
    // 48 is the highest code that still gets pages, against 49 on nozzle 4. Type 5 on nozzle 7
    // gets pages too, although its summary row is blank.
    flange(10, 48.f);
    run("DO ", "3");
    EXPECT_EQ(keys(), (std::vector<long>{82}))
        << "a reply 3 from the flange pages ends the walk";
    // With no script every reply is blank, and the walk still reaches all four flanges.
    run("DO ");
    EXPECT_EQ(keys(), (std::vector<long>{82, 86, 87, 90}));
    ASSERT_FALSE(calls_.empty());
    const FlangeCall& c = calls_.front();
    EXPECT_EQ(c.selector, 1.f);
    EXPECT_EQ(c.first1, 2001.f);
    EXPECT_EQ(c.first261, 2261.f);
    EXPECT_EQ(c.first101, 2101.f);
    EXPECT_EQ(c.last260, 2260.f);
    EXPECT_EQ(c.first361, 2361.f);
    EXPECT_EQ(c.last500, 2500.f);
    EXPECT_EQ(c.name, std::string(CompName(e(), 82)));
    EXPECT_EQ(c.code, "DO ");
    EXPECT_EQ(log_.seq.front(), "|") << "a new page before the summary";
}

// A flange whose record was never stored is handed over as zeros, not as the words of the
// record read before it.
TEST_F(NozzleFlangeSummary, FlangeNeverStoredIsHandedAsZeros) {
    // Flange 1 is stored and read first, so its nonzero words would show up in flange 2's spans if
    // they were left over.
    flange(1, 25.f);
    M(col::Material, slot::NozzleFlange(2)) = 1.f;
    M(col::TypeCode, slot::NozzleFlange(2)) = 30.f;
    run("DO ");
    ASSERT_EQ(keys(), (std::vector<long>{81, 82}));
    const FlangeCall& c = calls_.back();
    for (const float v : {c.first1, c.first261, c.first101, c.last260, c.first361, c.last500})
        EXPECT_EQ(v, 0.f);
}

TEST_F(NozzleFlangeSummary, InteractiveWalk) {
    struct Case {
        std::vector<long> designed;
        std::string summaryReply, script;
        std::vector<long> calls;
        const char* why;
    };
    // In "883" the walk goes from 81 over the absent nozzle 2 to 83, wraps round to 81 and ends on
    // the 3. In "87" the last call, 81, gets a blank reply because the script is used up.
    const std::vector<Case> cases = {
        {{1, 3}, "3", "", {}, "3 on the summary returns"},
        {{1, 3}, "7", "", {}, "7 on the summary returns"},
        {{3}, "8", "", {}, "nozzle 1 without a designed flange: the blank reply ends"},
        {{1, 3}, "8", "883", {81, 83, 81}, "after the last flange the walk starts again"},
        {{1, 3}, "8", "87", {81, 83, 81}, "7 goes back"},
        {{1, 3}, "8", "7", {81}, "7 at the first nozzle returns"},
        {{1, 3}, "8", "8x", {81, 83}, "another reply returns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // flange() only adds flanges, so each case needs a fresh run to be rid of those of the
        // case before.
        newRun();
        for (const long n : c.designed) flange(n, 25.f);
        // The summary page takes its reply from log_, the flange pages take theirs from the
        // script.
        log_.replies.assign(c.summaryReply.begin(), c.summaryReply.end());
        run("SN ", c.script);
        EXPECT_EQ(keys(), c.calls);
        EXPECT_EQ(log_.seq, (std::vector<std::string>{"V_AC0041"})) << "no new page without DO";
    }
}

// A round of the interactive walk that finds no flange to show returns instead of cycling.
TEST_F(NozzleFlangeSummary, RoundWithoutFlangeReturns) {
    flange(1, 25.f);
    onCall_ = [this](long key) { M(col::Material, key) = 0.f; };  // the flange goes away
    log_.replies = {'8'};
    // The script holds more 8s than are used, so the walk ends for want of a flange and not on a
    // blank reply.
    run("SN ", "8888");
    EXPECT_EQ(keys(), (std::vector<long>{81}));
}

}  // namespace nozzle_flange_summary_test
}  // namespace
}  // namespace kalvo
