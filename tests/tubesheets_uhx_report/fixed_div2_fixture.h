#pragma once
// The fixture of the fixed-tubesheet report tests in the Division 2 form: a report writer
// run with one load set, variant 1, joint method 2 and a tubesheet record of configuration
// d with Pe 1 above its shear limit 0.5; the record is stored under the four keys of the
// two tubesheets and load sets before each report.

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/cells/exchanger_kind.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "tubesheets/uhx/report/fixed_div2_report.h"
#include "tubesheets/uhx/report/fixed_div2_state.h"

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
        word(uhxfix::rec::ConfigurationStored) = 4.f;
        word(uhxfix::rec::Configuration) = 4.f;
        word(uhxfix::rec::Pe) = 1.f;
        word(uhxfix::rec::ShearPressureLimit) = 0.5f;
        const std::int64_t method = 2;
        std::memcpy(&e().uhx.joint.words(tshjoint::Method), &method, sizeof method);
    }
    // Record words as the report reads them (stored under keys 15, 16, 120 and 121).
    float& word(long n) { return words_[static_cast<std::size_t>(n - 1)]; }
    float& load(long j, long k, long side, long c, long set) {
        return e().uhx.fixed.load(uhxfix::load::element(j, set, c, side, k));
    }
    void store(long key, float first) {
        for (long w = 1; w <= kRecords * compstore::kRecordWords; ++w)
            e().store.out(w) = w == 1 ? first : word(w);
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, kRecords, key, status);
        ASSERT_EQ(status, compstore::Done);
    }
    // Load case c alone needs a positive thickness (bending 1), so it governs.
    void governing(long c) {
        for (long n = 1; n <= uhxreport::kFixedCases; ++n)
            load(uhxfix::load::RequiredBending, 1, 1, n, 1) = n == c ? 1.f : 0.f;
    }
    bool shown(const std::string& key) const {
        const auto k = log_.keys();
        return std::find(k.begin(), k.end(), key) != k.end();
    }
    // The fields of the first page with this key.
    std::vector<std::string> page(const std::string& key) const { return log_.page(key); }
    void report(std::int64_t tubesheet = 11, std::int64_t both = 0) {
        for (const long key : {15L, 16L, 120L, 121L}) store(key, static_cast<float>(key));
        RTSFX2(e(), "DO ", tubesheet, both);
    }

    std::vector<float> words_ = std::vector<float>(kRecords * compstore::kRecordWords, 0.f);
};

}  // namespace kalvo::test
