#pragma once
// The message lines ("Message,...") that a step of a run writes to the results file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine.h"
#include "run/results.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo::test {

// Opens a fresh results file in the tree's job folder, runs `run`, closes the file and
// returns its message lines, each ended by "\n".
template <typename F>
std::string messagesOf(RunTree& tree, F run) {
    Engine& e = *tree.e;
    const std::string path = tree.job + "job.RES";
    std::filesystem::remove(path);
    OpenResultsFile(e, path.c_str());
    run();
    CloseResultsFile(e);
    std::string lines;
    for (std::string s = readFile(path), line; !s.empty();) {
        const auto eol = s.find('\n');
        line = s.substr(0, eol);
        s = eol == std::string::npos ? "" : s.substr(eol + 1);
        if (line.rfind("Message,", 0) == 0) lines += line + "\n";
    }
    return lines;
}

// Message `number` was posted in this run (for `component`, when it is 0 or more).
inline bool posted(const Engine& e, std::int64_t number, long component = -1) {
    const MessageState& m = e.messages;
    for (std::size_t i = 0; i < m.used; ++i)
        if (m.number[i] == number && (component < 0 || m.component[i] == component)) return true;
    return false;
}

}  // namespace kalvo::test
