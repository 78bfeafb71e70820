#pragma once
// The number of field markers of a page installed in the run's language folder, to count
// against the fields of the value line a report writer composed for it.

#include <array>
#include <string>

#include "engine.h"
#include "report/pagetext.h"

namespace kalvo::test {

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

}  // namespace kalvo::test
