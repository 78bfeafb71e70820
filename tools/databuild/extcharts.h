#pragma once
// The external-pressure charts of the data builder.
//
// Geometric-chart mode (kalvo_databuild geochart SOURCE OUTPUT.cpp): the chart of factor A
// against L/Do by Do/t (data/tables/geo-chart.txt) into a C++ source that defines the
// engine's constant chart table (extpress/geochart.h). Source lines: "source ID | text" declares a
// source; "Do/t | L/Do | A | ID" is one point of the row of that Do/t, rows in the order of
// kGeoChartDoT, points in ascending L/Do.
// "#" starts a comment line.
//
// Material charts (form ext-charts, data/pda/V_EXPCHR.PDA.txt): factor B against factor A
// by curve, one record of 1088 bytes per chart; format in data/README.md.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "databuild.h"

namespace kalvo::databuild {

inline constexpr std::array<double, 24> kGeoChartDoT = {4,   5,   6,   8,   10,  15,  20,  25,
                                                        30,  40,  50,  60,  80,  100, 125, 150,
                                                        200, 250, 300, 400, 500, 600, 800, 1000};
inline constexpr std::size_t kGeoChartMaxPoints = 21;

struct GeoChartRow {
    double doT = 0;
    std::vector<double> lOverDo, a;
};

struct GeoChartBuildResult {
    std::vector<GeoChartRow> rows;
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

// Reads and checks a chart source. On any fault the result carries every diagnostic.
GeoChartBuildResult buildGeoChart(std::string_view source);

// The C++ source of the table.
std::string geoChartSource(const std::vector<GeoChartRow>& rows);

// Builds the source at sourcePath into the C++ file at outputPath. Exit code as buildFile.
int buildGeoChartFile(const std::string& sourcePath, const std::string& outputPath,
                      std::string& err);

// True when the source's form line is "form ext-charts".
bool isMaterialChartSource(std::string_view source);

// Builds the chart data file of a material-chart source (diagnostics as buildDirectFile).
BuildResult buildMaterialChartFile(std::string_view source);

}  // namespace kalvo::databuild
