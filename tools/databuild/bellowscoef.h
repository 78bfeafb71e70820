#pragma once
// The chart coefficients of the U-shaped bellows of the RUVOZ-rule fixed tubesheet, for the
// data builder (kalvo_databuild bellowscoef SOURCE OUTPUT.cpp): the three tables Cp, Cf and
// Cd (data/tables/bellows-coefficients.txt), each 13 rows of 8 polynomial coefficients in
// C1, one row per chart curve C2, into a C++ source that defines the engine's constant table
// (tubesheets/uhx/bellows_chartdata.h).
//
// Source lines: "source ID | text" declares a source; "table NAME" starts table Cp, Cf or Cd
// (in that order); "curve C2 | ID | c0 ... c7" is the row of curve C2 from source ID, and
// "curve C2 | missing" marks a row that is not in the data. The curves of a table are those
// of kBellowsCurves, in order. "#" starts a comment line.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "databuild.h"

namespace kalvo::databuild {

inline constexpr std::array<double, 13> kBellowsCurves = {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4,
                                                          1.6, 2.0, 2.5, 3.0, 3.5, 4.0};
inline constexpr std::array<std::string_view, 3> kBellowsTables = {"Cp", "Cf", "Cd"};
inline constexpr std::size_t kBellowsTerms = 8;

struct BellowsRow {
    double curve = 0;
    std::vector<double> c;  // c0 to c7; empty for a row not in the data
};

struct BellowsCoefBuildResult {
    std::vector<std::vector<BellowsRow>> tables;  // Cp, Cf, Cd
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

// Reads and checks a coefficient source. On any fault the result carries every diagnostic.
BellowsCoefBuildResult buildBellowsCoef(std::string_view source);

// The C++ source of the table.
std::string bellowsCoefSource(const std::vector<std::vector<BellowsRow>>& tables);

// Builds the source at sourcePath into the C++ file at outputPath. Exit code as buildFile.
int buildBellowsCoefFile(const std::string& sourcePath, const std::string& outputPath,
                         std::string& err);

}  // namespace kalvo::databuild
