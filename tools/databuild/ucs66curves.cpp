/*
 * Turns the text table of exemption temperatures into the C++ definition of a constant table. The
 * parser takes the source line by line and fixes each row's thickness by its position, so the row
 * count so far is the only state that says what must come next. Checks on the whole table run
 * after the last line, and only when no line failed. The writer then lays the accepted rows out as
 * three parallel lists: thicknesses, temperatures and presence flags.
 */
#include "ucs66curves.h"

#include <cmath>

namespace kalvo::databuild {

namespace {

// Same order as the temperature columns of a row; used only in the diagnostics.
constexpr const char* kCurveNames[kUcs66Curves] = {"A", "B", "C", "D"};

// Index k counts from 0: k = 1 gives 0.3125 and k = 92 gives 6. The start and the step are sums of
// powers of two, so each result is exact and the parser can compare it with !=.
double rowThickness(std::size_t k) {
    return kUcs66First + kUcs66Step * static_cast<double>(k);
}

// The curves must rise (or stay) with the thickness over the rows present: the MDMT step
// reads a thickness inside a run of missing rows from the row above the run, which is only
// the warmer side when no curve falls.
void checkRising(const std::vector<Ucs66Row>& rows, std::vector<Diagnostic>& errors) {
    // Last row with data, so a run of missing rows is bridged and its two neighbours are compared
    // directly.
    const Ucs66Row* below = nullptr;
    for (const Ucs66Row& row : rows) {
        if (row.temperature.empty()) continue;
        if (below)
            for (std::size_t c = 0; c < kUcs66Curves; ++c)
                if (row.temperature[c] < below->temperature[c])
                    errors.push_back({0, std::string("curve ") + kCurveNames[c] + " falls from " +
                                             shortNumber(below->thickness) + " in to " +
                                             shortNumber(row.thickness) + " in"});
        below = &row;
    }
}

}  // namespace

Ucs66BuildResult buildUcs66Curves(std::string_view source) {
    Ucs66BuildResult res;
    SourceIds sources;
    // Inside the line callback, returning fail ends only the current line and parsing goes on. A
    // refused row is not appended, so the next one is still held against the same thickness: if
    // row 0.3125 is refused, row 0.375 is reported too.
    auto fail = [&](std::size_t line, std::string msg) { res.errors.push_back({line, msg}); };

    forEachLine(source, [&](std::size_t n, std::string_view raw) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') return;
        const auto w = words(line);
        if (w[0] == "source") {
            if (auto fault = sources.declare(line); !fault.empty()) fail(n, std::move(fault));
            return;
        }
        if (w[0] != "row") return fail(n, "a line is 'source' or 'row'");
        const auto f = split(line.substr(3), '|');
        if (f.size() != 2 && f.size() != 3)
            return fail(n, "a row line is 'row T | ID | A B C D' or 'row T | missing'");
        if (res.rows.size() == kUcs66Rows)
            return fail(n, "the table has only " + std::to_string(kUcs66Rows) + " rows");
        const double expected = rowThickness(res.rows.size());
        const auto thickness = finiteNumber(f[0]);
        if (!thickness || *thickness != expected)
            return fail(n, "row " + std::to_string(res.rows.size() + 1) +
                               " is T = " + shortNumber(expected) + " in");
        if (f.size() == 2) {
            if (f[1] != "missing") return fail(n, "a row without temperatures is 'missing'");
            // A missing row still takes its place, which keeps index and thickness in step.
            res.rows.push_back({*thickness, {}});
            return;
        }
        if (!sources.known(f[1]))
            return fail(n, "source '" + std::string(f[1]) + "' is not declared");
        Ucs66Row row{*thickness, {}};
        for (const auto field : words(f[2])) {
            const auto v = finiteNumber(field);
            // Negative values pass; 20.5 does not.
            if (!v || *v != std::trunc(*v))
                return fail(n, "temperature '" + std::string(field) + "' is not whole degrees");
            row.temperature.push_back(*v);
        }
        if (row.temperature.size() != kUcs66Curves)
            return fail(n, "a row has " + std::to_string(kUcs66Curves) + " temperatures, not " +
                               std::to_string(row.temperature.size()));
        res.rows.push_back(std::move(row));
    });
    // A refused row also leaves the table short, so the count is checked only when every line
    // passed.
    if (res.ok() && res.rows.size() != kUcs66Rows)
        fail(0, "the table has " + std::to_string(res.rows.size()) + " rows, not " +
                    std::to_string(kUcs66Rows));
    // The thinnest and the thickest row bound every lookup: neither may be missing.
    if (res.ok() && (res.rows.front().temperature.empty() || res.rows.back().temperature.empty()))
        fail(0, "the first and the last row must be data");
    // Indexes four temperatures in each row with data, which the parser has ensured by now.
    if (res.ok()) checkRising(res.rows, res.errors);
    // A failed build hands back no partial table.
    if (!res.ok()) res.rows.clear();
    return res;
}

// Expects rows that passed the build. A missing row is written as four 0.0f with flag 0; since 0
// is also a valid temperature, only the flag tells the two apart.
std::string ucs66CurvesSource(const std::vector<Ucs66Row>& rows) {
    std::string thickness, temperature, present;
    for (const Ucs66Row& row : rows) {
        thickness += floatLiteral(row.thickness) + ", ";
        temperature += "\n        {";
        for (std::size_t c = 0; c < kUcs66Curves; ++c)
            temperature +=
                (row.temperature.empty() ? std::string("0.0f") : floatLiteral(row.temperature[c])) +
                ", ";
        temperature += "},";
        present += row.temperature.empty() ? "0, " : "1, ";
    }
    return generatedDefinition(
        "ucs66curves", "data/tables/ucs66-curves.txt", "closing/ucs66_curvedata.h",
        "Ucs66CurveTable kUcs66Curves",
        "\n    {" + thickness + "},\n    {{" + temperature + "\n    }},\n    {" + present + "},\n");
}

int buildUcs66CurvesFile(const std::string& sourcePath, const std::string& outputPath,
                         std::string& err) {
    return buildGeneratedSource(
        sourcePath, outputPath, err, [](const std::string& text) { return buildUcs66Curves(text); },
        [](const auto& r) { return ucs66CurvesSource(r.rows); });
}

}  // namespace kalvo::databuild
