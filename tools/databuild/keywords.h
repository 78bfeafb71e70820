#pragma once
// Keyword mode of the data builder: the change-code keyword table source
// (data/tables/change-keywords.txt) into a C++ source that defines the engine's constant
// table of 800 positions (keyword, interface id, master cell).
//
// Source lines: "group N" starts lookup group N (1 to 6); "[@position] keyword | id | cell
// [| note]" is one keyword, or a run "KEYA-KEYJ" whose last character steps through letters
// or digits while an id or cell range "first-last" rises by one per keyword. A row takes
// the position after the previous row of its group unless pinned with "@n". "#" starts a
// comment line.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "databuild.h"

namespace kalvo::databuild {

inline constexpr int kKeywordPositions = 800;

struct KeywordRow {
    std::string keyword;  // 4 characters; empty for a filler
    std::int64_t id = 0;
    std::int64_t cell = 0;
};

struct KeywordBuildResult {
    std::vector<KeywordRow> rows;  // positions 1 to 800 at indices 0 to 799
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

// Expands a keyword source. On any fault the result carries every diagnostic and no rows.
KeywordBuildResult buildKeywordTable(std::string_view source);

// The C++ source of the table (namespace kalvo, kChangeKeywordTable, input/keywords.h).
std::string keywordTableSource(const std::vector<KeywordRow>& rows);

// Builds the source at sourcePath into the C++ file at outputPath. Exit code as buildFile.
int buildKeywordFile(const std::string& sourcePath, const std::string& outputPath,
                     std::string& err);

}  // namespace kalvo::databuild
