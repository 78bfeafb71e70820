#pragma once
// The RUVOZ-rule tubesheet charts of the data builder (kalvo_databuild ruvozcharts SOURCE
// OUTPUT.cpp): the 29 digitised curve families (data/tables/ruvoz-charts.txt) into a C++
// source that defines the engine's constant chart table (tubesheets/ruvoz/ruvoz_chartdata.h).
//
// Source lines: "source ID | text" declares a source; "chart N" starts chart N (1 to 29, in
// order); "curve P | ID" starts the curve of parameter P with its points from source ID, and
// "curve P | missing" marks a curve whose values are not in the data; a point of the current
// curve is "x | y", or "x | -" where only its abscissa is known. "#" starts a comment line.
// Every chart lists its curves in the order of the chart table (kRuvozChartSchema); a curve
// with points has exactly the table's point count, abscissae rising strictly inside the
// chart's abscissa range and ordinates inside its ordinate range; the curves of a chart whose
// curves share one grid have the same abscissae.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "databuild.h"

namespace kalvo::databuild {

// One chart of the table: its curve parameters, the point count of each curve, whether
// every curve has the same abscissae, and the ranges of its axes.
struct RuvozChartLayout {
    std::vector<double> parameters;
    std::vector<int> points;
    bool sameGrid = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The 29 charts, chart 1 first.
const std::array<RuvozChartLayout, 29>& ruvozChartSchema();

// Point states as the engine keeps them: nothing of the point is data, its abscissa alone,
// its abscissa and ordinate.
enum class RuvozPointState : std::uint8_t { Missing = 0, Abscissa = 1, Both = 2 };

struct RuvozCurve {
    double parameter = 0;
    std::vector<double> x, y;  // empty for a curve not in the data
    std::vector<RuvozPointState> state;
};

struct RuvozChartsBuildResult {
    std::vector<std::vector<RuvozCurve>> charts;  // 29 charts of their curves
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

// Reads and checks a chart source. On any fault the result carries every diagnostic.
RuvozChartsBuildResult buildRuvozCharts(std::string_view source);

// The C++ source of the table.
std::string ruvozChartsSource(const std::vector<std::vector<RuvozCurve>>& charts);

// Builds the source at sourcePath into the C++ file at outputPath. Exit code as buildFile.
int buildRuvozChartsFile(const std::string& sourcePath, const std::string& outputPath,
                         std::string& err);

}  // namespace kalvo::databuild
