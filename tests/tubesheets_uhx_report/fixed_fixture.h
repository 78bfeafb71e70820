#pragma once
// The fixture of the fixed-tubesheet report tests in the UHX-13 form: a report writer run of a
// fixed-tubesheet unit with one load set, stored last for both tubesheets; the tubesheet's
// record is stored with the words a test gives before each report.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/cells/exchanger_kind.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/slots.h"
#include "engine.h"
#include "reports_components/page_log.h"
#include "run/compstore.h"
#include "tubesheets/uhx/report/report_forms.h"

namespace kalvo::test {

class UhxFixedReportPages : public PageWriterTest {
  protected:
    void SetUp() override {
        PageWriterTest::SetUp();
        unit();
    }
    // A new run: the engine rebuilt, the status log emptied, the unit set up again.
    void freshRun() {
        newRun();
        tree_.host.logs.clear();
        unit();
    }
    void unit() {
        namespace ts = cells::tubesheet;
        m(cells::general::ExchangerKind) = 1.f;
        in(in::LoadSetOption) = 1.f;
        e().master.M(ts::UhxStoredCondition, slot::FrontTshValues) = 1.f;
        e().master.M(ts::UhxStoredCondition, slot::RearTshValues) = 1.f;
    }
    float& in(long id) { return e().input.cells(id); }
    float& m(MasterCell c) { return e().master.M(c); }
    void governing(float c) { e().uhx.fixed.cases(uhxreport::fixkept::GoverningCase) = c; }
    // Stores the record of tubesheet 11 (key 15) or 12 (key 16), load set 1, with the words
    // given (configuration b unless given), every other word 0.
    void store(std::initializer_list<std::pair<long, float>> words, long key = 15) {
        e().store.out = {};
        e().store.out(uhxfix::rec::ConfigurationStored) = 2.f;
        e().store.out(uhxfix::rec::Configuration) = 2.f;
        for (const auto& [n, v] : words) e().store.out(n) = v;
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, compstore::kMaxRecords, key, status);
    }
    void report(long tubesheet = 11, std::int64_t both = 1) {
        log_.clear();
        RTSFX1(e(), "DO ", tubesheet, both);
    }
    // The fields of the nth page shown under `key`; a page not shown fails the test.
    std::vector<std::string> page(const std::string& key, int nth = 0) {
        auto f = log_.page(key, nth);
        EXPECT_FALSE(f.empty()) << key << " not shown";
        return f;
    }
    bool shown(const std::string& key) const {
        return std::find(log_.seq.begin(), log_.seq.end(), key) != log_.seq.end();
    }
    static float number(const std::string& field) { return std::stof(field); }
};

}  // namespace kalvo::test
