/*
 * Reads a line-based coefficient text into tables of rows and prints them as the initializer of a
 * C++ constant. The parser works by position: the number of tables and rows accepted so far
 * decides which table name or curve value must come next, so a rejected line leaves the
 * expectation where it was. Faults are gathered with their line numbers while reading goes on, and
 * a single fault empties the tables at the end. The file-level function passes the parser and the
 * writer to the shared source builder.
 */
#include "bellowscoef.h"

#include <optional>
#include <set>

namespace kalvo::databuild {

BellowsCoefBuildResult buildBellowsCoef(std::string_view source) {
    BellowsCoefBuildResult res;
    SourceIds sources;
    auto fail = [&](std::size_t line, std::string msg) { res.errors.push_back({line, msg}); };
    // Names the table being filled, so at least one table must have been started: with none,
    // size() - 1 would wrap round.
    auto tableName = [&] { return std::string(kBellowsTables[res.tables.size() - 1]); };
    // The table just ended must hold every curve.
    auto closeTable = [&](std::size_t line) {
        // Before the first table line there is nothing to check, so the empty case passes
        // silently.
        if (!res.tables.empty() && res.tables.back().size() != kBellowsCurves.size())
            fail(line, "table " + tableName() + " has " +
                           std::to_string(res.tables.back().size()) + " curves, not " +
                           std::to_string(kBellowsCurves.size()));
    };

    forEachLine(source, [&](std::size_t n, std::string_view raw) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') return;
        const auto w = words(line);
        if (w[0] == "source") {
            if (auto fault = sources.declare(line); !fault.empty()) fail(n, std::move(fault));
            return;
        }
        if (w[0] == "table") {
            closeTable(n);
            const std::size_t next = res.tables.size();
            // The end-of-list test stands first because kBellowsTables[next] would be out of range
            // after the third table. With Cp read, next is 1 and only "Cf" is accepted.
            if (next == kBellowsTables.size() || w.size() != 2 || w[1] != kBellowsTables[next])
                return fail(n, "table " + (w.size() > 1 ? std::string(w[1]) : std::string()) +
                                   " out of order (expected " +
                                   (next < kBellowsTables.size()
                                        ? std::string(kBellowsTables[next])
                                        : std::string("none")) +
                                   ")");
            res.tables.emplace_back();
            return;
        }
        if (w[0] != "curve") return fail(n, "a line is 'source', 'table' or 'curve'");
        if (res.tables.empty()) return fail(n, "a curve before the first table line");
        auto& rows = res.tables.back();
        // Drops the five letters of "curve", which leaves the curve value as field 0.
        const auto f = split(line.substr(5), '|');
        if (f.size() != 2 && f.size() != 3)
            return fail(n, "a curve line is 'curve C2 | ID | c0 ... c7' or 'curve C2 | missing'");
        // Must come before the lookup below, which indexes kBellowsCurves by the number of rows so
        // far.
        if (rows.size() == kBellowsCurves.size())
            return fail(n, "table " + tableName() + " has only " +
                               std::to_string(kBellowsCurves.size()) + " curves");
        const double expected = kBellowsCurves[rows.size()];
        const auto curve = finiteNumber(f[0]);
        // The comparison is exact, so the text has to give the same double as the list. With three
        // rows read, the next curve must be 0.8.
        if (!curve || *curve != expected)
            return fail(n, "table " + tableName() + " curve " + std::to_string(rows.size() + 1) +
                               " is C2 = " + shortNumber(expected));
        // A missing row still takes its place with an empty coefficient list, which keeps the
        // later rows aligned with their curves.
        if (f.size() == 2) {
            if (f[1] != "missing") return fail(n, "a row without coefficients is 'missing'");
            rows.push_back({*curve, {}});
            return;
        }
        if (!sources.known(f[1]))
            return fail(n, "source '" + std::string(f[1]) + "' is not declared");
        BellowsRow row{*curve, {}};
        for (const auto term : words(f[2])) {
            const auto v = finiteNumber(term);
            if (!v) return fail(n, "coefficient '" + std::string(term) + "' is not a number");
            row.c.push_back(*v);
        }
        if (row.c.size() != kBellowsTerms)
            return fail(n, "a row has " + std::to_string(kBellowsTerms) + " coefficients, not " +
                               std::to_string(row.c.size()));
        rows.push_back(std::move(row));
    });
    closeTable(0);
    // Counted only when nothing else failed, since a rejected table line has already been
    // reported.
    if (res.ok() && res.tables.size() != kBellowsTables.size())
        fail(0, "the source has " + std::to_string(res.tables.size()) + " tables, not 3");
    if (!res.ok()) res.tables.clear();
    return res;
}

// Each row needs either no coefficients or at least kBellowsTerms of them. A missing row is
// written as eight 0.0f with a 0 in the present array, which tells it from a row of real zeros.
std::string bellowsCoefSource(const std::vector<std::vector<BellowsRow>>& tables) {
    std::string curves, coefficients, present;
    for (const double c : kBellowsCurves) curves += floatLiteral(c) + ", ";
    for (const auto& rows : tables) {
        coefficients += "\n        {{";
        present += "\n        {";
        for (const BellowsRow& row : rows) {
            coefficients += "\n            {";
            for (std::size_t i = 0; i < kBellowsTerms; ++i)
                coefficients += (row.c.empty() ? std::string("0.0f") : floatLiteral(row.c[i])) +
                                ", ";
            coefficients += "},";
            present += row.c.empty() ? "0, " : "1, ";
        }
        coefficients += "\n        }},";
        present += "},";
    }
    return generatedDefinition("bellowscoef", "data/tables/bellows-coefficients.txt",
                               "tubesheets/uhx/bellows_chartdata.h",
                               "BellowsChartTable kBellowsChart",
                               "\n    {" + curves + "},\n    {{" + coefficients +
                                   "\n    }},\n    {{" + present + "\n    }},\n");
}

int buildBellowsCoefFile(const std::string& sourcePath, const std::string& outputPath,
                         std::string& err) {
    return buildGeneratedSource(
        sourcePath, outputPath, err, [](const std::string& text) { return buildBellowsCoef(text); },
        [](const auto& r) { return bellowsCoefSource(r.tables); });
}

}  // namespace kalvo::databuild
