#pragma once
// The impact-test exemption curves of carbon and low-alloy steels, for the data builder
// (kalvo_databuild ucs66curves SOURCE OUTPUT.cpp): the exemption temperatures of curves A to
// D at the governing thicknesses 0.25 in to 6 in by 1/16 in (data/tables/ucs66-curves.txt),
// into a C++ source that defines the engine's constant table (closing/ucs66_curvedata.h).
//
// Source lines: "source ID | text" declares a source; "row T | ID | A B C D" is the row of
// thickness T (inches) from source ID, four whole degrees F; "row T | missing" marks a row
// that is not in the data. The rows come in order, one per 1/16 in. "#" starts a comment.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "databuild.h"

namespace kalvo::databuild {

inline constexpr std::size_t kUcs66Rows = 93;   // 0.25 in to 6 in by 1/16 in
inline constexpr double kUcs66First = 0.25;     // in
inline constexpr double kUcs66Step = 0.0625;    // in
inline constexpr std::size_t kUcs66Curves = 4;  // A, B, C, D

struct Ucs66Row {
    double thickness = 0;
    std::vector<double> temperature;  // A to D; empty for a row not in the data
};

struct Ucs66BuildResult {
    std::vector<Ucs66Row> rows;
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

// Reads and checks a curve source. On any fault the result carries every diagnostic.
Ucs66BuildResult buildUcs66Curves(std::string_view source);

// The C++ source of the table.
std::string ucs66CurvesSource(const std::vector<Ucs66Row>& rows);

// Builds the source at sourcePath into the C++ file at outputPath. Exit code as buildFile.
int buildUcs66CurvesFile(const std::string& sourcePath, const std::string& outputPath,
                         std::string& err);

}  // namespace kalvo::databuild
