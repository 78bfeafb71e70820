#pragma once
// The status lines a run came to, for the tests that count them. The log writes each text
// once in a run and only counts it each later time (hostStatusLine), so a routine called
// twice in one run writes its line once: a test counts the lines that came from a mark on,
// the host's lines that hold the text and the later comings the log only counted.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "support/fakes/fake_host.h"

namespace kalvo::test {

class StatusLineCount {
  public:
    // Counting from now on, or (fromRunStart) from the start of the engine's run, where the
    // host's lines begin too.
    StatusLineCount(const Engine& e, const FakeHost& host, bool fromRunStart = false)
        : e_(e), host_(host) {
        if (!fromRunStart) mark();
    }

    // Counting starts here (a test that clears the host's lines clears them here too; after
    // a new run of the engine, mark again).
    void mark() {
        marked_.clear();
        for (const RepeatedLine& r : e_.run.repeatedLines) marked_.push_back(r.count);
    }
    // The lines that came holding `text`, or beginning with it.
    long with(std::string_view text) const {
        return count([text](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    long startingWith(std::string_view prefix) const {
        return count([prefix](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    // Every line that came.
    long all() const {
        return count([](const std::string&) { return true; });
    }

  private:
    template <typename Match>
    long count(Match match) const {
        long n = static_cast<long>(std::count_if(host_.logs.begin(), host_.logs.end(), match));
        const auto& lines = e_.run.repeatedLines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!match(lines[i].text)) continue;
            // Written once (among the host's lines when it first came after the mark); the
            // comings after that were only counted.
            const std::int64_t before = i < marked_.size() ? marked_[i] : 0;
            n += static_cast<long>(lines[i].count - std::max<std::int64_t>(before, 1));
        }
        return n;
    }

    const Engine& e_;
    const FakeHost& host_;
    std::vector<std::int64_t> marked_;
};

}  // namespace kalvo::test
