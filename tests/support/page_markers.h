#pragma once
// The field markers of an installed report page, and the check that every page a test saw
// has as many markers as its value line has fields.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine.h"
#include "report/pagetext.h"
#include "support/value_fields.h"

namespace kalvo::test {

// The field markers of installed page `key` ("V_AC0033"); -1 when the page is missing.
inline int markerCount(Engine& e, const std::string& key) {
    std::array<char, page::kWorkBytes> work;
    if (ReadLanguagePage(e, key.substr(0, 4) + ".ENG", work, std::stoi(key.substr(4))) !=
        page::Read)
        return -1;
    std::string pictures;
    const PageCells body =
        AssemblePage(e, "DO ", {work.data(), page::kRecordBytes}, pictures).body;
    int n = 0;
    for (const char c : body) n += c == '{' || c == '}' || c == '`' || c == '~';
    return n;
}

// Pages given as their keys (8 characters; other entries are passed over) and the value line
// of each: every page has as many field markers as its line has fields.
inline void expectMarkersMatchFields(Engine& e, const std::vector<std::string>& seq,
                                     const std::vector<std::string>& lines) {
    std::size_t n = 0;
    for (const auto& key : seq) {
        if (key.size() != 8) continue;
        EXPECT_EQ(markerCount(e, key), static_cast<int>(fields(lines[n++]).size())) << key;
    }
}

}  // namespace kalvo::test
