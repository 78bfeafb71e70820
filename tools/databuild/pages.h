#pragma once
// Page mode of the data builder: a readable page source (data/pages/<LANG>/<FAMILY>.txt)
// into the language page file <FAMILY>.<LANG> and its index <FAMILY>INDX.<LANG>. The
// source format is described in data/README.md.
//
// Each page record is its two header lines and exactly 24 body lines, each ended by a line
// feed; trailing blanks are dropped except before a row flag, which stands in column 80.
// The index holds N little-endian 32-bit entries for the highest page number N: entry 0
// is 0, entry k (1 <= k < N) the byte offset of the last byte of page k. A page number
// missing below N gets a record whose first row has the flag 'X', so that it prints
// nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "databuild.h"

namespace kalvo::databuild {

struct PageBuildResult {
    std::vector<std::byte> pages;  // the page file
    std::vector<std::byte> index;  // the index file
    std::vector<std::byte> rich;   // the rich page file (when a family is given)
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

inline constexpr int kMaxPage = 200;             // highest page number of a family
inline constexpr std::size_t kMaxRecord = 2048;  // bytes of one page record

// Builds the page file and its index from a source, and, for a family (its four
// characters), the rich page file: per page a line "@@<family><page number in 4 digits>"
// and the page's 24 body rows in their record form (markers kept, the row flag in column
// 80), each ended by a line feed. On any fault the result carries every diagnostic found
// and no bytes.
PageBuildResult buildPageFiles(std::string_view source, std::string_view family = {});

// Builds the source at sourcePath into the two files, and into the rich page file when
// richPath is not empty (the family is the source's file name before its extension).
// Exit code as buildFile.
int buildPageFile(const std::string& sourcePath, const std::string& pagePath,
                  const std::string& indexPath, std::string& err,
                  const std::string& richPath = {});

// Equation mode: a source of lines "EQUATIONnnnnn | formula text" (comments '#', blank
// lines) into the equation file of the rich-text report, lines "EQUATIONnnnnn|formula".
struct EquationBuildResult {
    std::string file;
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};
EquationBuildResult buildEquations(std::string_view source);
int buildEquationFile(const std::string& sourcePath, const std::string& outPath,
                      std::string& err);

}  // namespace kalvo::databuild
