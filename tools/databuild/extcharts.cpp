/*
 * Turns two kinds of chart text into engine data: one becomes a C++ table definition, the other a
 * binary file of fixed-size records. Both readers go on after a bad line and collect diagnostics.
 * They carry state from line to line, so a source ID must be declared before the lines that cite
 * it, and a point belongs to the row or curve opened last. Checks that need the whole chart run
 * after the line pass. The binary builder allocates its bytes only when no fault was found, and
 * the table's text is written through buildGeneratedSource, which makes the same test.
 */
#include "extcharts.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace kalvo::databuild {

namespace {

// The chart's printed rows that the table must hold point for point (row Do/t 1000 down to
// the chart's lower edge, below which the table follows the buckling equation).
struct GivenRow {
    double doT;
    std::vector<std::pair<double, double>> points;
};
// Compared by exact double equality in buildGeoChart, so a digit changed in the data must be
// changed here too. Rows 4 and 100 are complete, while row 1000 stops at L/Do 4 and the data may
// go on from there.
const std::array<GivenRow, 3> kGivenRows = {{
    {4,
     {{2.2, 0.0959},
      {2.6, 0.0884},
      {3, 0.0839},
      {4, 0.0783},
      {5, 0.0759},
      {7, 0.0739},
      {10, 0.0729},
      {30, 0.072},
      {50, 0.072}}},
    {100,
     {{0.05, 0.0741},
      {0.07, 0.0398},
      {0.1, 0.022},
      {0.14, 0.0133},
      {0.2, 0.00831},
      {0.4, 0.00364},
      {0.5, 0.00283},
      {0.8, 0.0017},
      {1, 0.00134},
      {2, 0.000641},
      {4, 0.000305},
      {6, 0.000195},
      {8, 0.000142},
      {10, 0.000124},
      {14, 0.000114},
      {25, 0.00011},
      {50, 0.00011}}},
    {1000,
     {{0.05, 0.00113},
      {0.06, 0.000891},
      {0.07, 0.000733},
      {0.09, 0.000541},
      {0.12, 0.000388},
      {0.16, 0.000282},
      {0.2, 0.000221},
      {0.4, 0.000106},
      {0.7, 5.96e-05},
      {1, 4.14e-05},
      {2, 2.04e-05},
      {4, 1.01e-05}}},
}};

// The number must fill the whole field: "12x" gives nothing, and neither does an empty field.
// from_chars skips no blanks and takes no leading plus sign, so callers pass trimmed fields. It
// does accept "inf" and "nan", which is why isfinite is tested as well.
std::optional<double> numberOf(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Keeps six significant digits, so 0.12345678 is written as 0.123457. This also limits the
// precision of the generated table, since flt builds on it.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// A float literal of C++: "50" becomes "50.0f", "1e-05" "1e-05f".
std::string flt(double v) {
    std::string s = num(v);
    // An f suffix needs a point or an exponent before it; "50f" would not compile.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s + "f";
}

}  // namespace

// Rows are opened as their Do/t first appears and filled by the lines that follow. A row is pushed
// before its point is checked, so it can be left empty, but only when that same line has recorded
// a fault.
GeoChartBuildResult buildGeoChart(std::string_view source) {
    GeoChartBuildResult res;
    std::set<std::string, std::less<>> sources;
    std::map<double, std::size_t> rowLine;  // first line of each row
    auto fail = [&](std::size_t line, std::string msg) { res.errors.push_back({line, msg}); };

    forEachLine(source, [&](std::size_t n, std::string_view raw) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') return;
        const auto w = words(line);
        if (w[0] == "source") {
            const auto f = split(line.substr(6), '|');
            if (f.size() != 2 || f[0].empty() || f[1].empty())
                return fail(n, "a source line is 'source ID | text'");
            if (!sources.emplace(f[0]).second)
                return fail(n, "source '" + std::string(f[0]) + "' declared twice");
            return;
        }
        const auto f = split(line, '|');
        if (f.size() != 4) return fail(n, "a point is 'Do/t | L/Do | A | source'");
        const auto doT = numberOf(f[0]), l = numberOf(f[1]), a = numberOf(f[2]);
        if (!doT || !l || !a) return fail(n, "Do/t, L/Do and A must be numbers");
        if (!sources.contains(f[3]))
            return fail(n, "source '" + std::string(f[3]) + "' is not declared");
        // A changed Do/t opens the next row and must equal the next entry of kGeoChartDoT. After
        // row 4 only 5 is accepted; if 6 comes instead, no row opens and each further line of 6 is
        // reported too. Exact comparison works because the expected values are whole numbers.
        if (res.rows.empty() || res.rows.back().doT != *doT) {
            const std::size_t next = res.rows.size();
            if (next >= kGeoChartDoT.size() || kGeoChartDoT[next] != *doT)
                return fail(n, "row Do/t " + num(*doT) + " out of order (expected " +
                                   (next < kGeoChartDoT.size() ? num(kGeoChartDoT[next])
                                                               : std::string("no further row")) +
                                   ")");
            res.rows.push_back({*doT, {}, {}});
            rowLine[*doT] = n;
        }
        GeoChartRow& row = res.rows.back();
        if (row.lOverDo.size() == kGeoChartMaxPoints)
            return fail(n, "row Do/t " + num(*doT) + " has more than 21 points");
        if (!(*l > 0) || !(*a > 0)) return fail(n, "L/Do and A must be above 0");
        if (!row.lOverDo.empty() && !(*l > row.lOverDo.back()))
            return fail(n, "L/Do must rise strictly along a row");
        // Equal neighbours are allowed, unlike for L/Do, because the chart flattens out: row 4
        // holds 0.072 at both L/Do 30 and 50.
        if (!row.a.empty() && *a > row.a.back()) return fail(n, "A must not rise along a row");
        row.lOverDo.push_back(*l);
        row.a.push_back(*a);
    });
    // The checks below call back() on each row, which needs at least one point. Stopping here on a
    // line fault guarantees that.
    if (!res.ok()) return res;
    // Only too few rows can occur here, as the line pass refuses a row beyond the last expected
    // one.
    if (res.rows.size() != kGeoChartDoT.size())
        fail(0, "the chart has " + std::to_string(res.rows.size()) + " rows, not 24");
    for (const GeoChartRow& row : res.rows) {
        const std::size_t n = rowLine[row.doT];
        if (row.lOverDo.size() < 2)
            fail(n, "row Do/t " + num(row.doT) + " has fewer than 2 points");
        if (row.lOverDo.back() != 50)
            fail(n, "row Do/t " + num(row.doT) + " does not end at L/Do 50");
    }
    for (const GivenRow& given : kGivenRows) {
        for (const GeoChartRow& row : res.rows) {
            if (row.doT != given.doT) continue;
            // The size test comes first so that the loop cannot index past a short row.
            bool same = row.lOverDo.size() >= given.points.size();
            for (std::size_t i = 0; same && i < given.points.size(); ++i)
                same =
                    row.lOverDo[i] == given.points[i].first && row.a[i] == given.points[i].second;
            // The loop compares only the leading points, so extra ones must be ruled out by count.
            // Row 1000 is exempt because its printed part is only the beginning.
            if (given.doT != 1000 && row.lOverDo.size() != given.points.size()) same = false;
            if (!same)
                fail(rowLine[row.doT],
                     "row Do/t " + num(row.doT) + " differs from the chart's printed row");
        }
    }
    if (!res.ok()) res.rows.clear();
    return res;
}

// The initializer is positional: row count, Do/t values, points per row, L/Do rows, A rows. This
// order must match the members of GeoChartTable.
std::string geoChartSource(const std::vector<GeoChartRow>& rows) {
    std::string s =
        "// Generated by kalvo_databuild geochart from data/tables/geo-chart.txt.\n"
        "#include \"extpress/geochart.h\"\n\n"
        "namespace kalvo {\n\n"
        "const GeoChartTable kGeoChartTable = {\n    " +
        std::to_string(rows.size()) + ",\n    {";
    for (const auto& r : rows) s += flt(r.doT) + ", ";
    s += "},\n    {";
    // Rows differ in length, so their point counts go into the table beside the values.
    for (const auto& r : rows) s += std::to_string(r.lOverDo.size()) + ", ";
    s += "},\n    {{\n";
    for (const auto& r : rows) {
        s += "        {";
        for (double v : r.lOverDo) s += flt(v) + ", ";
        s += "},\n";
    }
    s += "    }},\n    {{\n";
    for (const auto& r : rows) {
        s += "        {";
        for (double v : r.a) s += flt(v) + ", ";
        s += "},\n";
    }
    s += "    }},\n};\n\n}  // namespace kalvo\n";
    return s;
}

int buildGeoChartFile(const std::string& sourcePath, const std::string& outputPath,
                      std::string& err) {
    // geoChartSource runs only on a result whose ok() is true; otherwise the diagnostics go to err
    // and no output is written.
    return buildGeneratedSource(
        sourcePath, outputPath, err, [](const std::string& text) { return buildGeoChart(text); },
        [](const auto& r) { return geoChartSource(r.rows); });
}

// ---- material charts ----

namespace {

// 1088 bytes are 272 words of 4 bytes: A in words 1-120, B in 121-240, curve parameters in
// 241-250, moduli in 251-260, the curve count in 261, points per curve in 262-271 and the B limit
// in 272.
constexpr std::size_t kChartRecordBytes = 1088;
constexpr std::size_t kChartRecords = 85;
constexpr std::size_t kChartPoints = 120;
constexpr std::size_t kChartCurves = 10;

// Record of chart 100 x series + curve: the series' first record and its number of curves.
std::optional<std::size_t> chartRecord(long chart) {
    // "first" is the number of records before the series, so adding the 1-based curve gives a
    // 1-based record.
    struct Series {
        long first, curves;
    };
    constexpr std::array<Series, 6> kSeries = {
        {{0, 10}, {10, 10}, {20, 50}, {70, 5}, {75, 5}, {80, 5}}};
    // Chart 312 is series 3, curve 12, hence record 20 + 12 = 32. Chart 605 gives 85, the last
    // record. Chart 300 has curve 0 and is refused.
    const long series = chart / 100, curve = chart % 100;
    if (series < 1 || series > 6) return std::nullopt;
    const Series& s = kSeries[static_cast<std::size_t>(series - 1)];
    if (curve < 1 || curve > s.curves) return std::nullopt;
    return static_cast<std::size_t>(s.first + curve);
}

// A modulus given as "-" is stored as 0, so it can't be told from a written 0.
struct Curve {
    double parameter = 0, modulus = 0;
    std::vector<std::pair<double, double>> points;  // (A, B)
};
struct Chart {
    std::size_t record = 0, line = 0;
    double bLimit = 0;
    std::vector<Curve> curves;
};

// Shifting out the low byte first makes the file little-endian on any host. The caller must have
// sized the buffer already.
void putBytes(std::vector<std::byte>& out, std::size_t at, std::uint32_t bits) {
    for (std::size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFFu);
}
// Record and word both count from 1: record 2, word 261 starts at byte 1088 + 4 * 260 = 2128. The
// value is narrowed to float and its bits are copied with memcpy, which avoids an aliasing
// violation.
void putReal(std::vector<std::byte>& out, std::size_t rec, long word, double v) {
    const float f = static_cast<float>(v);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    putBytes(out, (rec - 1) * kChartRecordBytes + 4 * static_cast<std::size_t>(word - 1), bits);
}
void putInt(std::vector<std::byte>& out, std::size_t rec, long word, std::int32_t v) {
    putBytes(out, (rec - 1) * kChartRecordBytes + 4 * static_cast<std::size_t>(word - 1),
             static_cast<std::uint32_t>(v));
}

}  // namespace

bool isMaterialChartSource(std::string_view source) {
    bool found = false, done = false;
    forEachLine(source, [&](std::size_t, std::string_view raw) {
        // forEachLine can't be stopped early, so the flag skips what follows the first line that
        // is neither blank nor a comment. Only that line decides.
        if (done) return;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') return;
        const auto w = words(line);
        done = true;
        found = w.size() == 2 && w[0] == "form" && w[1] == "ext-charts";
    });
    return found;
}

// The first significant line is skipped without a look at its content, so call this only after
// isMaterialChartSource has returned true.
BuildResult buildMaterialChartFile(std::string_view source) {
    BuildResult res;
    std::set<std::string, std::less<>> sources;
    std::vector<Chart> charts;
    std::set<std::size_t> records;
    bool formSeen = false;
    auto fail = [&](std::size_t line, std::string msg) { res.errors.push_back({line, msg}); };
    // An empty curve shows only when something ends it, so this runs at each chart or curve line
    // and once after the last line. The fault carries the line that ended the curve, or 0 at the
    // end of the source.
    auto closeCurve = [&](std::size_t n) {
        if (charts.empty() || charts.back().curves.empty()) return;
        if (charts.back().curves.back().points.empty()) fail(n, "a curve without points");
    };

    forEachLine(source, [&](std::size_t n, std::string_view raw) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') return;
        const auto w = words(line);
        if (!formSeen) {
            formSeen = true;
            return;  // "form ext-charts" (isMaterialChartSource)
        }
        if (w[0] == "source") {
            const auto f = split(line.substr(6), '|');
            if (f.size() != 2 || f[0].empty() || f[1].empty())
                return fail(n, "a source line is 'source ID | text'");
            if (!sources.emplace(f[0]).second)
                return fail(n, "source '" + std::string(f[0]) + "' declared twice");
            return;
        }
        if (w[0] == "chart") {
            closeCurve(n);
            const auto f = split(line.substr(5), '|');
            if (f.size() != 4)
                return fail(n, "a chart line is 'chart NUMBER | name | B limit | source'");
            const auto number = numberOf(f[0]);
            const auto bLimit = numberOf(f[2]);
            if (!number || std::floor(*number) != *number || !bLimit || *bLimit < 0)
                return fail(n,
                            "the chart number must be whole and the B limit a number of 0 or more");
            const auto rec = chartRecord(static_cast<long>(*number));
            if (!rec) return fail(n, "chart " + std::string(f[0]) + " is outside the series table");
            // Duplicates are found by record rather than by text, so "101" and "101.0" count as
            // the same chart.
            if (!records.insert(*rec).second)
                return fail(n, "chart " + std::string(f[0]) + " given twice");
            if (!sources.contains(f[3]))
                return fail(n, "source '" + std::string(f[3]) + "' is not declared");
            charts.push_back({*rec, n, *bLimit, {}});
            return;
        }
        if (charts.empty()) return fail(n, "a curve or point before the first chart line");
        Chart& chart = charts.back();
        if (w[0] == "curve") {
            closeCurve(n);
            const auto f = split(line.substr(5), '|');
            if (f.size() != 2) return fail(n, "a curve line is 'curve PARAMETER | modulus or -'");
            const auto parameter = numberOf(f[0]);
            const auto modulus = f[1] == "-" ? std::optional<double>(0.0) : numberOf(f[1]);
            if (!parameter || !modulus || *modulus < 0)
                return fail(n, "the curve parameter and modulus must be numbers");
            if (chart.curves.size() == kChartCurves) return fail(n, "more than 10 curves");
            if (!chart.curves.empty() && !(*parameter > chart.curves.back().parameter))
                return fail(n, "curve parameters must rise");
            chart.curves.push_back({*parameter, *modulus, {}});
            return;
        }
        if (chart.curves.empty()) return fail(n, "a point before the chart's first curve");
        const auto f = split(line, '|');
        const auto a = f.size() == 2 ? numberOf(f[0]) : std::nullopt;
        const auto b = f.size() == 2 ? numberOf(f[1]) : std::nullopt;
        if (!a || !b || !(*a > 0) || *b < 0) return fail(n, "a point is 'A | B' with A above 0");
        Curve& curve = chart.curves.back();
        if (!curve.points.empty() && !(*a > curve.points.back().first))
            return fail(n, "A must rise along a curve");
        // The 120 places are shared by all curves of a chart, so the limit applies to their sum.
        std::size_t total = 0;
        for (const Curve& c : chart.curves) total += c.points.size();
        if (total == kChartPoints) return fail(n, "more than 120 points in one chart");
        curve.points.emplace_back(*a, *b);
    });
    closeCurve(0);
    if (!formSeen) fail(0, "the source names no form");
    if (sources.empty()) fail(0, "the source names no source");
    for (const Chart& c : charts)
        if (c.curves.empty()) fail(c.line, "a chart without curves");
    if (!res.ok()) return res;

    // Zero-filling gives a chart that the source leaves out a record with curve count 0.
    res.bytes.assign(kChartRecordBytes * kChartRecords, std::byte{0});
    for (const Chart& c : charts) {
        // "at" runs on across the curves, packing their points without gaps. With curves of 3 and
        // 2 points, A fills words 1-3 and 4-5, B fills 121-123 and 124-125, and words 262 and 263
        // hold 3 and 2. A reader finds a curve's start by adding up the counts before it.
        long at = 1;
        for (std::size_t k = 0; k < c.curves.size(); ++k) {
            const Curve& curve = c.curves[k];
            for (const auto& [a, b] : curve.points) {
                putReal(res.bytes, c.record, at, a);
                putReal(res.bytes, c.record, at + 120, b);
                ++at;
            }
            putReal(res.bytes, c.record, 241 + static_cast<long>(k), curve.parameter);
            putReal(res.bytes, c.record, 251 + static_cast<long>(k), curve.modulus);
            putInt(res.bytes, c.record, 262 + static_cast<long>(k),
                   static_cast<std::int32_t>(curve.points.size()));
        }
        putInt(res.bytes, c.record, 261, static_cast<std::int32_t>(c.curves.size()));
        putReal(res.bytes, c.record, 272, c.bLimit);
    }
    return res;
}

}  // namespace kalvo::databuild
