#pragma once
// The field markers of an installed report page, and the check that every page a test saw
// has as many markers as its value line has fields.

#include <gtest/gtest.h>

#include <array>
#include <map>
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

// The fields of a value line by the label they print after on installed page `key`: the
// text of the row between the marker before (or the row's start) and the field's marker,
// without the blanks around it. A label that stands before several fields keeps the first.
inline std::map<std::string, std::string> fieldsByLabel(Engine& e, const std::string& key,
                                                        const std::string& valueLine) {
    std::map<std::string, std::string> out;
    std::array<char, page::kWorkBytes> work;
    if (ReadLanguagePage(e, key.substr(0, 4) + ".ENG", work, std::stoi(key.substr(4))) !=
        page::Read)
        return out;
    std::string pictures;
    const PageCells body = AssemblePage(e, "DO ", {work.data(), page::kRecordBytes}, pictures).body;
    const std::vector<std::string> values = fields(valueLine);
    const auto marker = [](char c) { return c == '{' || c == '}' || c == '`' || c == '~'; };
    std::size_t n = 0;
    std::string label;
    for (int k = 0; k < page::kScreenSize && n < values.size(); ++k) {
        if (k % page::kWidth == 0) label.clear();
        const char c = body[static_cast<std::size_t>(k)];
        if (!marker(c)) {
            label += c == '\0' ? ' ' : c;
            continue;
        }
        const auto a = label.find_first_not_of(' '), b = label.find_last_not_of(' ');
        out.emplace(a == std::string::npos ? "" : label.substr(a, b + 1 - a), values[n++]);
        label.clear();
    }
    return out;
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
