#pragma once
// The fixture of the fixed-tubesheet report tests in the UHX-13 form: a report writer run of
// a fixed-tubesheet unit with one load set, the analysis's load set 1 for both tubesheets,
// a tubesheet record stored under the key of a tubesheet and load set before each report,
// and the per-case arrays written directly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/slots.h"
#include "engine.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "tubesheets/uhx/report/report_forms.h"

namespace kalvo::test {

class UhxFixedReportTest : public PageWriterTest {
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
        m(cells::general::ExchangerKind) = 1.f;
        in(in::LoadSetOption) = 1.f;
        e().master.M(cells::tubesheet::UhxStoredCondition, slot::FrontTshValues) = 1.f;
        e().master.M(cells::tubesheet::UhxStoredCondition, slot::RearTshValues) = 1.f;
    }
    float& in(long id) { return e().input.cells(id); }
    float& m(MasterCell c) { return e().master.M(c); }
    // The case the report names: given as the reported case (input 295), which the analysis
    // keeps; without it the report takes the record's own governing case.
    void governing(float c) {
        e().uhx.fixed.cases(uhxreport::fixkept::GoverningCase) = c;
        e().input.cells(in::UhxReportedCase) = c;
    }
    // The record of store key `key` (15: tubesheet 11, load set 1) in configuration
    // `config`, without elastic-plastic reduction (both factors 1), then `words`.
    void store(std::initializer_list<std::pair<long, float>> words, long key = 15,
               float config = 2.f) {
        namespace rec = uhxfix::rec;
        e().store.out = {};
        e().store.out(rec::ConfigurationStored) = config;
        e().store.out(rec::Configuration) = config;
        e().store.out(rec::ShellPlasticFactor) = 1.f;
        e().store.out(rec::ChannelPlasticFactor) = 1.f;
        for (const auto& [n, v] : words) e().store.out(n) = v;
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, compstore::kMaxRecords, key, status);
    }
    // Case c of a per-case array, load set 1, pass k, tubesheet side.
    void loadArray(const uhxreport::FixLoadArray& a, long c, float v, long k = 1, long side = 1) {
        e().uhx.fixed.load(uhxfix::load::element(a.j, 1, c, side, k)) = v;
    }
    // The elastic-plastic factors of design cases 1 to 3 all exactly 1.
    void noReduction() {
        for (long c = 1; c <= 3; ++c) {
            loadArray(uhxreport::fixcase::CaseFactS, c, 1.f);
            loadArray(uhxreport::fixcase::CaseFactC, c, 1.f);
        }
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
