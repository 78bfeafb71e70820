#pragma once
// The field markers of an installed report page: report tests count them against the
// fields of the value line the writer hands over (support/value_fields.h).

#include <array>
#include <string>

#include "engine.h"
#include "report/pagetext.h"

namespace kalvo::test {

// The number of field markers of page `key` ("V_MA0074") in English; -1 when not installed.
inline int markerCount(Engine& e, const std::string& key) {
    std::array<char, page::kWorkBytes> work;
    if (ReadLanguagePage(e, key.substr(0, 4) + ".ENG", work, std::stoi(key.substr(4))) !=
        page::Read)
        return -1;
    std::string pictures;
    const PageCells body = AssemblePage(e, "DO ", {work.data(), page::kRecordBytes}, pictures).body;
    int n = 0;
    for (const char c : body) n += c == '{' || c == '}' || c == '`' || c == '~';
    return n;
}

}  // namespace kalvo::test
