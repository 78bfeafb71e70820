/*
 * Checks the text source of the charts against a fixed layout and writes the result as a C++
 * table. The layout sets, chart by chart, the curve parameters, point counts and value ranges.
 * buildRuvozCharts reads the lines in one pass, where a chart or curve line first closes the one
 * before it and so triggers the checks that need the whole curve or chart. ruvozChartsSource then
 * flattens the nested charts into parallel lists, with offsets to find each chart again.
 */
#include "ruvozcharts.h"

#include <optional>
#include <set>

namespace kalvo::databuild {

namespace {

// One point count for all curves of a chart: repeat(5, 3) gives {5, 5, 5}.
std::vector<int> repeat(int points, std::size_t curves) {
    return std::vector<int>(curves, points);
}

// The parameter lists below give the curves of a chart in the order the source must follow, since
// a curve is matched by its position.
const std::vector<double> kRatio = {0.45, 0.6, 0.8};
const std::vector<double> kRadius5 = {1, 1.05, 1.1, 1.2, 1.3};
const std::vector<double> kRadius3 = {1.1, 1.2, 1.3};
const std::vector<double> kStiffHigh = {20, 26, 30, 34, 38, 42, 46, 50};
const std::vector<double> kStiffLow = {2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20};
const std::vector<double> kEdge = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.7, 1, 2, 10, 1000};
const std::vector<double> kPitchModulus3 = {0.1, 0.5, 2};
const std::vector<double> kPitchModulus4 = {0.1, 0.25, 0.5, 2};
const std::vector<double> kPitchPoisson = {0.1, 0.15, 0.25, 0.5, 1, 2};
const std::vector<double> kDecades = {0, 0.01, 0.1, 1, 10, 100, 1000};
// A chart of one curve: its parameter is not read.
const std::vector<double> kSingle = {0};

}  // namespace

const std::array<RuvozChartLayout, 29>& ruvozChartSchema() {
    // Entry k describes chart k + 1: curve parameters, point counts, whether the curves share one
    // x grid, then the x and y ranges. The table is built on the first call and copies the lists
    // above, so it must not be called before this file's constants are initialised.
    static const std::array<RuvozChartLayout, 29> kSchema = {{
        {kRatio, repeat(5, 3), true, 1, 1.3, 0.497, 0.567},
        {kRatio, repeat(5, 3), true, 1, 1.3, 0.56, 0.7},
        {kRatio, repeat(5, 3), true, 1, 1.3, -0.02, 0.02},
        {kRatio, repeat(5, 3), true, 1, 1.3, -0.04, 0.04},
        {kRadius5, repeat(12, 5), true, 1, 10, 0.105, 0.602},
        {kRadius5, {15, 15, 14, 14, 14}, false, 1, 10, 0.105, 0.642},
        {kRadius5, {15, 17, 14, 14, 15}, false, 1, 7.2, 0.3, 1.21},
        {kRadius5, {17, 16, 17, 17, 17}, false, 1, 10, 0.1, 2.03},
        {kRadius3, repeat(17, 3), false, 1, 10, 0.1, 3},
        {kRadius5, repeat(11, 5), false, 1, 10, 1.12, 10},
        {kRadius5, repeat(12, 5), false, 1, 10, 1.13, 10},
        {kRadius3, repeat(10, 3), false, 1, 10, 1.12, 10},
        {kRadius3, repeat(9, 3), false, 1, 10, 1.14, 10},
        {kSingle, {50}, true, 1, 50, 0.82, 36.16},
        {kSingle, {50}, true, 1, 50, 1.34, 23.57},
        {kSingle, {50}, true, 1, 50, 0.84, 1291.03},
        {kSingle, {50}, true, 1, 50, 1.34, 422.69},
        {kStiffHigh, repeat(18, 8), true, 0.01, 100, 9.5, 56.8},
        {kStiffLow, repeat(18, 11), true, 0.01, 100, 1, 22.5},
        {kStiffHigh, repeat(17, 8), true, 0.01, 100, 70, 1610},
        {kStiffLow, repeat(18, 11), true, 0.01, 100, 1.5, 258},
        {kEdge, repeat(18, 11), true, 0, 20, -1.1, 1},
        {kEdge, repeat(3, 11), true, 20, 50, -2.51, -0.36},
        {kPitchModulus3, repeat(15, 3), true, 0, 1, 0, 1},
        {kPitchModulus4, repeat(15, 4), true, 0, 1, 0, 1},
        {kPitchPoisson, repeat(17, 6), false, 0.1, 1, 0, 0.67},
        {kPitchPoisson, repeat(17, 6), false, 0.1, 1, 0, 0.339},
        {kDecades, repeat(7, 7), true, 0.1, 2, 0.81, 1.61},
        {kDecades, repeat(7, 7), true, 0.1, 2, 0.81, 1.8},
    }};
    return kSchema;
}

RuvozChartsBuildResult buildRuvozCharts(std::string_view source) {
    RuvozChartsBuildResult res;
    const auto& schema = ruvozChartSchema();
    SourceIds sources;
    std::vector<std::size_t> curveLine;  // line of the current chart's curves
    // Belongs to the curve last opened; points that follow a curve marked missing are refused
    // through it.
    bool curveMissing = false;
    auto fail = [&](std::size_t line, std::string msg) { res.errors.push_back({line, msg}); };
    // The number of charts opened so far is also the number, counted from 1, of the chart being
    // read.
    auto chartNo = [&] { return std::to_string(res.charts.size()); };

    // The curve just ended must have the table's point count and the chart's grid.
    auto closeCurve = [&](std::size_t line) {
        // Also called when no chart or no curve is open yet, in which case there is nothing to
        // check.
        if (res.charts.empty() || res.charts.back().empty()) return;
        const auto& layout = schema[res.charts.size() - 1];
        const auto& curves = res.charts.back();
        const RuvozCurve& c = curves.back();
        const std::size_t k = curves.size() - 1;
        // A curve without points passes, and ruvozChartsSource later fills its places with missing
        // points.
        if (c.x.empty()) return;
        if (c.x.size() != static_cast<std::size_t>(layout.points[k]))
            return fail(line, "chart " + chartNo() + " curve " + shortNumber(c.parameter) +
                                  " has " + std::to_string(c.x.size()) + " points, not " +
                                  std::to_string(layout.points[k]));
        if (!layout.sameGrid) return;
        // The x values must be equal exactly, not nearly. The curve is also compared with itself,
        // which does no harm, and curves without points are left out.
        for (const RuvozCurve& other : curves)
            if (!other.x.empty() && other.x != c.x)
                return fail(line, "chart " + chartNo() + " curve " + shortNumber(c.parameter) +
                                      " leaves the chart's common grid");
    };
    auto closeChart = [&](std::size_t line) {
        // The last curve has no following curve line to close it, so the chart does it before
        // counting its curves.
        closeCurve(line);
        if (res.charts.empty()) return;
        const auto& layout = schema[res.charts.size() - 1];
        if (res.charts.back().size() != layout.parameters.size())
            fail(line, "chart " + chartNo() + " lists " + std::to_string(res.charts.back().size()) +
                           " curves, not " + std::to_string(layout.parameters.size()));
    };

    forEachLine(source, [&](std::size_t n, std::string_view raw) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') return;
        const auto w = words(line);
        if (w[0] == "source") {
            // An empty string from declare means the declaration was accepted.
            if (auto fault = sources.declare(line); !fault.empty()) fail(n, std::move(fault));
            return;
        }
        if (w[0] == "chart") {
            // Must come before the new chart is appended, because the closing checks look at the
            // last chart in the list.
            closeChart(n);
            const auto number = w.size() == 2 ? finiteNumber(w[1]) : std::nullopt;
            const double next = static_cast<double>(res.charts.size() + 1);
            // Charts must come as 1, 2, 3 and so on without gaps. The size test refuses a chart
            // beyond the schema, for which the message says "none".
            if (!number || *number != next || res.charts.size() == schema.size())
                return fail(n, "chart " + (w.size() > 1 ? std::string(w[1]) : std::string()) +
                                   " out of order (expected " +
                                   (res.charts.size() < schema.size() ? shortNumber(next)
                                                                      : std::string("none")) +
                                   ")");
            res.charts.emplace_back();
            return;
        }
        if (res.charts.empty()) return fail(n, "a curve or point before the first chart line");
        // The order check on chart lines keeps the count within the schema, so this index is
        // valid.
        const auto& layout = schema[res.charts.size() - 1];
        auto& curves = res.charts.back();
        if (w[0] == "curve") {
            // Done before the new curve is added, while the finished one is still the last.
            closeCurve(n);
            const auto f = split(line.substr(5), '|');
            if (f.size() != 2) return fail(n, "a curve line is 'curve PARAMETER | source ID'");
            const auto parameter = finiteNumber(f[0]);
            // Must precede the parameter lookup below, which would otherwise read past the end of
            // the list.
            if (curves.size() == layout.parameters.size())
                return fail(n, "chart " + chartNo() + " has only " +
                                   std::to_string(layout.parameters.size()) + " curves");
            const double expected = layout.parameters[curves.size()];
            // An exact comparison: the parameter must read as the very double in the schema. This
            // holds for single-curve charts too, whose line has to give 0.
            if (!parameter || *parameter != expected)
                return fail(n, "chart " + chartNo() + " curve " +
                                   std::to_string(curves.size() + 1) + " has the parameter " +
                                   shortNumber(expected));
            // The word "missing" takes the place of a source ID; any other ID must be declared on
            // an earlier line, as the source is read once from top to bottom.
            if (f[1] != "missing" && !sources.known(f[1]))
                return fail(n, "source '" + std::string(f[1]) + "' is not declared");
            curveMissing = f[1] == "missing";
            curves.push_back({*parameter, {}, {}, {}});
            return;
        }
        if (curves.empty()) return fail(n, "a point before the chart's first curve");
        if (curveMissing) return fail(n, "a point of a curve marked missing");
        RuvozCurve& c = curves.back();
        const auto f = split(line, '|');
        const auto x = f.size() == 2 ? finiteNumber(f[0]) : std::nullopt;
        const bool yKnown = f.size() == 2 && f[1] != "-";
        // A dash gives a filler of 0, so that an empty y means an unreadable number and nothing
        // else.
        const auto y = yKnown ? finiteNumber(f[1]) : std::optional<double>(0.0);
        if (!x || !y) return fail(n, "a point is 'x | y' or 'x | -'");
        // Tested before the point is added, so the first surplus point is reported on its own
        // line: the third curve of chart 6 has 14 points, and a 15th is refused here.
        if (c.x.size() == static_cast<std::size_t>(layout.points[curves.size() - 1]))
            return fail(n, "chart " + chartNo() + " curve " + shortNumber(c.parameter) +
                               " has more than " + std::to_string(layout.points[curves.size() - 1]) +
                               " points");
        if (*x < layout.xMin || *x > layout.xMax)
            return fail(n, "x " + shortNumber(*x) + " outside the chart's range " +
                               shortNumber(layout.xMin) + " to " + shortNumber(layout.xMax));
        // Skipped for a dash, because the filler 0 may lie outside the range; chart 1, for one,
        // starts at 0.497.
        if (yKnown && (*y < layout.yMin || *y > layout.yMax))
            return fail(n, "y " + shortNumber(*y) + " outside the chart's range " +
                               shortNumber(layout.yMin) + " to " + shortNumber(layout.yMax));
        // Equal x values are refused as well, so the abscissas rise strictly.
        if (!c.x.empty() && !(*x > c.x.back())) return fail(n, "x must rise along a curve");
        // The three lists grow together, so one index reaches the x, y and state of a point.
        c.x.push_back(*x);
        c.y.push_back(*y);
        c.state.push_back(yKnown ? RuvozPointState::Both : RuvozPointState::Abscissa);
    });
    closeChart(0);
    // Counted only when there is no other fault, since a refused chart line would make the count
    // wrong as well.
    if (res.ok() && res.charts.size() != schema.size())
        fail(0, "the source has " + std::to_string(res.charts.size()) + " charts, not 29");
    if (!res.ok()) res.charts.clear();
    return res;
}

std::string ruvozChartsSource(const std::vector<std::vector<RuvozCurve>>& charts) {
    const auto& schema = ruvozChartSchema();
    std::string where, parameters, points, x, y, state;
    // Running totals over the charts before the current one. Chart 1 has 3 curves of 5 points, so
    // its entry is {0, 3, 0}; chart 2 follows with {3, 3, 15}.
    std::size_t curve0 = 0, point0 = 0;
    for (std::size_t k = 0; k < charts.size() && k < schema.size(); ++k) {
        where += "        {" + std::to_string(curve0) + ", " + std::to_string(charts[k].size()) +
                 ", " + std::to_string(point0) + "},\n";
        for (std::size_t i = 0; i < charts[k].size(); ++i) {
            const RuvozCurve& c = charts[k][i];
            // The count comes from the schema and not from the curve, so a missing curve still
            // takes up its places and the offsets do not depend on which data is present. The
            // caller must not pass more curves in a chart than its layout has, as buildRuvozCharts
            // ensures.
            const int m = schema[k].points[i];
            parameters += floatLiteral(c.parameter) + ", ";
            points += std::to_string(m) + ", ";
            x += "\n        ";
            y += "\n        ";
            state += "\n        ";
            for (int j = 0; j < m; ++j) {
                const bool has = static_cast<std::size_t>(j) < c.x.size();
                // Places beyond the curve's own points are marked missing and written with zeros.
                const auto s =
                    has ? c.state[static_cast<std::size_t>(j)] : RuvozPointState::Missing;
                x += (has ? floatLiteral(c.x[static_cast<std::size_t>(j)]) : "0.0f") + ", ";
                // A point with a known x but no y also gets 0.0f here; its state is what tells
                // this from a real zero.
                y += (s == RuvozPointState::Both ? floatLiteral(c.y[static_cast<std::size_t>(j)])
                                                 : "0.0f") +
                     ", ";
                // The state is written as the enum's integer value, so renumbering RuvozPointState
                // changes the generated table.
                state += std::to_string(static_cast<int>(s)) + ", ";
            }
            ++curve0;
            point0 += static_cast<std::size_t>(m);
        }
    }
    // The braced groups are matched by position, so their order (offsets, parameters, point
    // counts, x, y, states) must agree with the members of RuvozChartTable. The commas left after
    // the last values are allowed in a C++ initialiser.
    return generatedDefinition("ruvozcharts", "data/tables/ruvoz-charts.txt",
                               "tubesheets/ruvoz/ruvoz_chartdata.h", "RuvozChartTable kRuvozCharts",
                               "\n    {{\n" + where + "    }},\n    {" + parameters + "},\n    {" +
                                   points + "},\n    {" + x + "\n    },\n    {" + y +
                                   "\n    },\n    {" + state + "\n    },\n");
}

int buildRuvozChartsFile(const std::string& sourcePath, const std::string& outputPath,
                         std::string& err) {
    return buildGeneratedSource(
        sourcePath, outputPath, err, [](const std::string& text) { return buildRuvozCharts(text); },
        [](const auto& r) { return ruvozChartsSource(r.charts); });
}

}  // namespace kalvo::databuild
