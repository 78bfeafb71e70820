#pragma once
// The fixture of the Division 2 fixed-tubesheet report tests: a fixed-tubesheet unit with one
// load set, the tubesheet record words the test sets (stored under the four record keys 15,
// 16, 120 and 121 before each report, word 1 holding the key), and the per-case arrays of
// the analysis.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/cells/exchanger_kind.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "engine.h"
#include "reports_components/page_log.h"
#include "run/compstore.h"
#include "tubesheets/uhx/report/fixed_div2_report.h"

namespace kalvo::test {

class FixedDiv2Fixture : public PageWriterTest {
  protected:
    static constexpr long kRecords = 5;

    void SetUp() override {
        PageWriterTest::SetUp();
        e().master.M(cells::general::ExchangerKind) = 1.f;
        e().input.cells(in::LoadSetOption) = 1.f;
        e().uhx.fixed.cases(uhxfix::env::ReportedCondition) = 1.f;
        e().uhx.fixed.cases(uhxfix::env::ReportedVariant) = 1.f;
    }
    // Record words as the report reads them.
    float& word(long n) { return words_[static_cast<std::size_t>(n - 1)]; }
    // Element (pass k, tubesheet side, load case c, load set) of case array j.
    float& load(long j, long k, long side, long c, long set) {
        return e().uhx.fixed.load(uhxfix::load::element(j, set, c, side, k));
    }
    void store(long key) {
        for (long w = 1; w <= kRecords * compstore::kRecordWords; ++w)
            e().store.out(w) = w == 1 ? static_cast<float>(key) : word(w);
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, kRecords, key, status);
        ASSERT_EQ(status, compstore::Done);
    }
    void report(std::int64_t tubesheet = 11, std::int64_t both = 0) {
        for (const long key : {15L, 16L, 120L, 121L}) store(key);
        RTSFX2(e(), "DO ", tubesheet, both);
    }

    std::vector<float> words_ = std::vector<float>(kRecords * compstore::kRecordWords, 0.f);
};

}  // namespace kalvo::test
