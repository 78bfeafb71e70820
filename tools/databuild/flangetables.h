#pragma once
// Table-shaped sources of the installation data builder: one row per record (or per rating
// column) instead of one line per value. Three forms, described in data/README.md:
//
//   form table            rows of fixed columns, one row per record
//   form ansi-dimensions  flange dimension rows keyed by series, class and size; the
//                         builder numbers the data records and writes the index records
//   form b165-ratings     B16.5 ratings in bar at deg C, one row per group and class; the
//                         builder converts them to psig at the record's deg F temperatures

#include <string_view>

#include "databuild.h"

namespace kalvo::databuild {

// True when the source's `form` line names one of the table forms.
bool isTableSource(std::string_view source);

// Builds the file that a table-shaped source describes (diagnostics as buildDirectFile).
BuildResult buildTableFile(std::string_view source);

// The rating in psig at `tempF` of a column of ratings in bar at the ascending temperatures
// `gridC` (deg C; a value below 0 is "not rated"): the first value up to the first grid
// temperature, linear interpolation between the two grid temperatures around it, 0 above
// the last or where either of the two is not rated; bar x barToPsi rounded to the nearest
// multiple of `step` psi (a whole number, 1 or more).
long ratingPsig(double tempF, const double* gridC, const double* bar, std::size_t n,
                double barToPsi, double step = 1);

}  // namespace kalvo::databuild
