#pragma once
// The run of the floating tubesheet report's tests: an installed tree with the summary and
// detail vocabularies loaded, the pages recorded, a material library, the record words and
// the per-case arrays of the floating analysis to set, and the check of the pages' field
// markers against their value lines.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/records/uhxflt.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "support/fakes/fake_material_library.h"
#include "support/fakes/page_recorder.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "support/value_fields.h"

namespace kalvo::test {

class FloatingReportRun : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        e().platform.setPages(&pages_);
        e().platform.setPropertySource(&lib_);
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        VOCLOD(e(), "V_VVOD", "LAN", e().report.vocab.setD.span());
    }
    Engine& e() { return *tree_.e; }
    // Stores the record of the tubesheet under component-store key 15 (stationary) or 16
    // (floating) from the words set.
    void store(long key) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Write, compstore::FromOut, 5, key, status);
        ASSERT_EQ(status, compstore::Done);
    }
    void word(long n, float v) { e().store.out(n) = v; }
    // Array m of the floating analysis at (variant k, side, case).
    float& slice(long m, long side, long c, long k = 1) {
        return e().uhx.floating.load(uhxflt::load::element(m, k, side, c));
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (const auto& p : pages_.pages) k.push_back(p.key.substr(0, 8));
        return k;
    }
    // The fields of the page `key` written last.
    std::vector<std::string> page(std::string_view key) const {
        for (auto p = pages_.pages.rbegin(); p != pages_.pages.rend(); ++p)
            if (p->key.substr(0, 8) == key) return fields(p->valueLine);
        ADD_FAILURE() << "no page " << key;
        return {};
    }
    // The status-log lines that hold `part`.
    int logged(std::string_view part) const {
        int n = 0;
        for (const auto& l : tree_.host.logs) n += l.find(part) != std::string::npos;
        return n;
    }
    // The pages written match their page texts; the Division 2 calculation pages after the
    // first data page are left to their own tests (some go out with the letter alone).
    void expectMarkers() {
        std::vector<std::string> lines, written;
        for (const auto& p : pages_.pages) {
            const std::string key = p.key.substr(0, 8);
            if (key.rfind("V_RL", 0) == 0 && key != "V_RL0056") continue;
            written.push_back(key);
            lines.push_back(p.valueLine);
        }
        expectMarkersMatchFields(e(), written, lines);
    }

    RunTree tree_{RunTree::Install::Built};
    PageRecorder pages_;
    FakeMaterialLibrary lib_;
};

}  // namespace kalvo::test
