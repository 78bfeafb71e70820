#pragma once
// What the closing-step tests set up: an engine on a recording host with an empty
// installation, a property source of made-up materials, the run's units (US customary under
// ASME rules unless a test says otherwise), component records written to the store, and a
// results file whose result lists a test reads back.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/master.h"
#include "core/rc_words.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/fakes/fake_material_library.h"
#include "support/files.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo::test {

struct ClosingBench {
    RunTree tree;
    FakeMaterialLibrary lib;
    Engine& e = *tree.e;

    // An empty installation unless a test needs the built one (page texts, vocabulary).
    explicit ClosingBench(RunTree::Install install = RunTree::Install::Empty) : tree(install) {
        tree.setPaths();
        e.platform.setPropertySource(&lib);
        setUsAsmeRun(e);
    }

    float& M(long column, long slot) { return e.master.M(column, slot); }
    float& M(MasterCell c) { return e.master.M(c); }
    float& in(long id) { return e.input.cell(id); }
    float& rc(long word) { return e.run.rc(word); }

    // Record 1 of store key `key` with the given words (word, value); the others 0.
    void storeRecord(long key, std::initializer_list<std::pair<long, float>> words) {
        for (long w = 1; w <= 100; ++w) e.store.out(w) = 0.f;
        for (const auto& [w, v] : words) e.store.out(w) = v;
        std::int64_t status = -1;
        DSKIO(e, compstore::Write, compstore::FromOut, 1, key, status);
        ASSERT_EQ(status, compstore::Done) << "key " << key;
    }

    // Runs `step` with a fresh results file open and returns the file's text.
    template <typename F>
    std::string results(F step) {
        const std::string path = tree.job + "closing.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e, path.c_str());
        step();
        CloseResultsFile(e);
        return readFile(path);
    }

    // Status-log lines that contain `part`.
    long logsNaming(std::string_view part) const {
        long n = 0;
        for (const std::string& l : tree.host.logs)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
};

// The elements of result list `key` in a results file's text, each without its trailing
// ", " and its quotes (an empty element reads as ""); none when the key is not written.
inline std::vector<std::string> listOf(const std::string& results, std::string_view key) {
    std::vector<std::string> out;
    std::istringstream in(results);
    const std::string head = std::string(key) + ",0,";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(head, 0) != 0) continue;
        const long n = std::stol(line.substr(head.size()));
        for (long k = 0; k < n && std::getline(in, line); ++k) {
            if (line.size() >= 2 && line.compare(line.size() - 2, 2, ", ") == 0)
                line.erase(line.size() - 2);
            if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
                line = line.substr(1, line.size() - 2);
            if (line == " ") line.clear();
            out.push_back(line);
        }
        break;
    }
    return out;
}

// The message lines of a results file's text.
inline std::vector<std::string> messageLines(const std::string& results) {
    std::vector<std::string> out;
    std::istringstream in(results);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Message,", 0) == 0) out.push_back(line);
    return out;
}

// A message line of a results file read back: kind word, number, component and the two
// values.
struct PostedMessage {
    std::string kind;
    long number = 0;
    long component = 0;
    float value1 = 0.f, value2 = 0.f;
};

// The message lines of a results file's text, read into their fields
// ("Message,kind;number;component;value1;int;value2;int,0").
inline std::vector<PostedMessage> postedMessages(const std::string& results) {
    std::vector<PostedMessage> out;
    for (const std::string& line : messageLines(results)) {
        std::vector<std::string> f;
        std::istringstream fields(line.substr(line.find(',') + 1));
        for (std::string field; std::getline(fields, field, ';');) f.push_back(field);
        if (f.size() < 6) continue;
        out.push_back({f[0], std::stol(f[1]), std::stol(f[2]), std::stof(f[3]), std::stof(f[5])});
    }
    return out;
}

}  // namespace kalvo::test
