#pragma once
// A host that records every service call the engine makes, in order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kalvo.h"

namespace kalvo::test {

// Events: "log:...", "text:...", "message:...", "input_fatal", "output_done",
// "open_failed:...", "trace:N", "run_ended:N".
struct FakeHost {
    std::vector<std::string> events;
    std::vector<std::string> logs, texts, messages, failedOpens;
    std::vector<std::int64_t> logLevels;  // the level of each status log line
    std::vector<int> runEnds;  // the reason of every run_ended call
    std::string dataPath;      // answered to the data-path request
    std::int64_t edition = 2019;
    std::int64_t hostWord = 0;

    // The table to hand over (its user pointer is this object).
    kalvo_host table();
    int count(const std::string& event) const;
    // Whether any status log line contains `part`.
    bool logged(std::string_view part) const;
};

}  // namespace kalvo::test
