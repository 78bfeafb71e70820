#include "sweep/known.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "support/run_reading.h"

namespace kalvo::sweep {

namespace {
namespace known {

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b + 1 - a);
}

}  // namespace known
}  // namespace

std::vector<KnownEntry> readKnown(const std::string& text) {
    std::vector<KnownEntry> entries;
    int n = 0;
    for (const std::string& l : test::textLines(text)) {
        ++n;
        const std::string line = known::trim(l);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::istringstream in(line);
        for (std::string x; std::getline(in, x, '|');) f.push_back(known::trim(x));
        if (f.size() < 4 || f[3].empty())
            throw std::runtime_error("known list, line " + std::to_string(n) +
                                     ": not \"invariant | base [ID=VALUE ...] | part | reason\"");
        KnownEntry e;
        e.invariant = f[0], e.part = f[2], e.line = n;
        for (std::size_t k = 3; k < f.size(); ++k) e.reason += (k > 3 ? " | " : "") + f[k];
        std::istringstream words(f[1]);
        words >> e.base;
        for (std::string w; words >> w;) {
            const auto eq = w.find('=');
            if (eq == std::string::npos)
                throw std::runtime_error("known list, line " + std::to_string(n) +
                                         ": not ID=VALUE: " + w);
            e.conditions.push_back({w.substr(0, eq), w.substr(eq + 1)});
        }
        entries.push_back(e);
    }
    return entries;
}

bool matches(const KnownEntry& e, const Job& job, const Violation& v) {
    if (e.invariant != v.invariant || e.base != job.base) return false;
    if (e.part != "*" && e.part != v.part) return false;
    return std::all_of(e.conditions.begin(), e.conditions.end(), [&](const Setting& c) {
        if (c.id == "units") return c.value == unitsName(job.units);
        if (c.id == "twin") return c.value == job.twin;
        return std::any_of(job.settings.begin(), job.settings.end(),
                           [&](const Setting& s) { return s.id == c.id && s.value == c.value; });
    });
}

}  // namespace kalvo::sweep
