#pragma once
// A bench for the summary exporters: an engine of a run tree (so the component store has
// its scratch file), a results file, records stored by hand and the lines read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine.h"
#include "run/compstore.h"
#include "run/results.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo::test {

struct ExportBench {
    RunTree tree;
    Engine& e;
    std::string path;
    std::string textRead;

    // An empty installation unless the test needs the built one (vocabularies, pages).
    explicit ExportBench(RunTree::Install install = RunTree::Install::Empty)
        : tree(install), e(*tree.e), path(tree.root.str() + "R.RES") {
        OpenResultsFile(e, path.c_str());
    }

    float& M(long c, long s) { return e.master.M(c, s); }
    float& in(long id) { return e.input.cell(id); }

    // Stores key `key` with the given words (all others 0) in `records` records.
    void store(long key, std::initializer_list<std::pair<long, float>> words,
               std::int64_t records = 5) {
        e.store.out.fill(0.f);
        for (const auto& [w, v] : words) e.store.out(w) = v;
        std::int64_t status = -1;
        DSKIO(e, compstore::Write, compstore::FromOut, records, key, status);
        ASSERT_EQ(status, compstore::Done) << "key " << key;
    }
    // Reads key `key` back into CompRecIn; its status.
    std::int64_t load(long key) {
        std::int64_t status = -1;
        DSKIO(e, compstore::Read, 0, 0, key, status);
        return status;
    }

    // The results file as written (closes it).
    const std::string& text() {
        if (textRead.empty()) {
            CloseResultsFile(e);
            textRead = readFile(path);
        }
        return textRead;
    }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        std::istringstream s(text());
        for (std::string l; std::getline(s, l);) out.push_back(l);
        return out;
    }
    bool has(const std::string& line) {
        for (const auto& l : lines())
            if (l == line) return true;
        return false;
    }
    // Whether any line begins with "KEY,".
    bool hasKey(const std::string& key) {
        for (const auto& l : lines())
            if (l.rfind(key + ",", 0) == 0) return true;
        return false;
    }
    // The element lines of list KEY (the lines after "KEY,0,N"); nullopt when absent.
    std::optional<std::vector<std::string>> list(const std::string& key) {
        const auto ls = lines();
        for (std::size_t i = 0; i < ls.size(); ++i) {
            if (ls[i].rfind(key + ",0,", 0) != 0) continue;
            const std::size_t n = std::stoul(ls[i].substr(key.size() + 3));
            std::vector<std::string> el;
            for (std::size_t k = 1; k <= n && i + k < ls.size(); ++k) el.push_back(ls[i + k]);
            return el;
        }
        return std::nullopt;
    }
};

// The element line of a real as the list writers print it.
inline std::string real(double v, char flag = ' ') {
    char b[64];
    std::snprintf(b, sizeof b, "%f,%c", v, flag);
    return b;
}
inline std::string integer(long v) {
    return std::to_string(v) + ", ";
}
inline std::string quoted(const std::string& t) {
    return "\"" + t + "\", ";
}
inline const std::string kEmpty = " , ";
// A list whose only element is `v` at `position` (from 1): empty elements before it.
inline std::vector<std::string> at(std::size_t position, const std::string& v) {
    std::vector<std::string> l(position - 1, kEmpty);
    l.push_back(v);
    return l;
}

}  // namespace kalvo::test
