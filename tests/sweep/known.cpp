/*
 * Reads the text list of known violations and decides whether a violation found on a job is one of
 * them. readKnown turns each line into an entry of five fields parted by "|" and throws on the
 * first malformed one, so a caller gets the whole list or none. matches then holds one entry
 * against a job and a violation, and every field must agree. allowsField works the other way,
 * forming the fourth field of an entry from a violation's text.
 */
#include "sweep/known.h"

#include <algorithm>
#include <cctype>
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
        // Counted before blank and # lines are skipped, so the number in an error is the line's
        // place in the text.
        ++n;
        const std::string line = known::trim(l);
        if (line.empty() || line[0] == '#') continue;
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error("known list, line " + std::to_string(n) + ": " + why);
        };
        std::vector<std::string> f;
        std::istringstream in(line);
        // getline yields no last field when the line ends at a bar, so the size is tested before
        // f[4] is read.
        for (std::string x; std::getline(in, x, '|');) f.push_back(known::trim(x));
        if (f.size() < 5 || f[4].empty())
            fail("not \"invariant | base [ID=VALUE ...] | part | message=KIND N or text=WORDS | "
                 "rule: or unmended: reason\"");
        KnownEntry e;
        e.invariant = f[0], e.part = f[2], e.line = n;
        // A reason may hold bars itself: the fields from the fifth on are joined again with " | ".
        for (std::size_t k = 4; k < f.size(); ++k) e.reason += (k > 4 ? " | " : "") + f[k];
        if (e.reason.rfind("unmended:", 0) == 0)
            e.unmended = true;
        else if (e.reason.rfind("rule:", 0) != 0)
            fail("a reason begins \"rule:\" (broken on purpose) or \"unmended:\" (a fault)");
        if (f[3].rfind("message=", 0) == 0)
            e.message = known::trim(f[3].substr(8));
        else if (f[3].rfind("text=", 0) == 0)
            e.text = known::trim(f[3].substr(5));
        // A fourth field with another prefix, or with nothing after "=", leaves both strings empty
        // and ends here.
        if (e.message.empty() && e.text.empty())
            fail("no message=KIND N or text=WORDS the entry allows: " + f[3]);
        std::istringstream words(f[1]);
        words >> e.base;
        for (std::string w; words >> w;) {
            // Split at the first "=", so a value may hold "=" but no space.
            const auto eq = w.find('=');
            if (eq == std::string::npos) fail("not ID=VALUE: " + w);
            e.conditions.push_back({w.substr(0, eq), w.substr(eq + 1)});
        }
        entries.push_back(e);
    }
    return entries;
}

bool matches(const KnownEntry& e, const Job& job, const Violation& v) {
    if (e.invariant != v.invariant || e.base != job.base) return false;
    if (e.part != "*" && e.part != v.part) return false;
    // The message as a whole: "Warning 310" is not "Warning 3103".
    if (!e.message.empty()) {
        bool found = false;
        // A hit followed by a digit is passed over and the search goes on: in "Warning 3103,
        // Warning 310" the second hit counts.
        for (auto at = v.text.find(e.message); at != std::string::npos && !found;
             at = v.text.find(e.message, at + 1)) {
            const auto after = at + e.message.size();
            found = after >= v.text.size() || !std::isdigit(static_cast<unsigned char>(v.text[after]));
        }
        if (!found) return false;
    }
    if (!e.text.empty() && v.text.find(e.text) == std::string::npos) return false;
    // An entry naming no input covers the jobs of its base that set none, never the jobs
    // that change it along an axis (a new fault there would hide behind it).
    const bool inputs = std::any_of(e.conditions.begin(), e.conditions.end(), [](const Setting& c) {
        return c.id != "units" && c.id != "twin";
    });
    if (!inputs && !job.settings.empty()) return false;
    // Each condition must hold, but settings of the job that the entry does not name do not
    // prevent a match.
    return std::all_of(e.conditions.begin(), e.conditions.end(), [&](const Setting& c) {
        if (c.id == "units") return c.value == unitsName(job.units);
        if (c.id == "twin") return c.value == job.twin;
        return std::any_of(job.settings.begin(), job.settings.end(),
                           [&](const Setting& s) { return s.id == c.id && s.value == c.value; });
    });
}

std::string allowsField(const Violation& v) {
    // Kinds are tried in this order, not by place in the text: an Error with a number wins over an
    // earlier Warning.
    for (const char* kind : {"Error ", "Warning ", "Note "}) {
        const auto at = v.text.find(kind);
        if (at == std::string::npos) continue;
        auto end = at + std::string(kind).size();
        while (end < v.text.size() && std::isdigit(static_cast<unsigned char>(v.text[end]))) ++end;
        if (end > at + std::string(kind).size()) return "message=" + v.text.substr(at, end - at);
    }
    std::string words = v.text.substr(0, 60);
    // A line break or a bar would split the entry when readKnown reads it.
    std::replace(words.begin(), words.end(), '\n', ' ');
    std::replace(words.begin(), words.end(), '|', '/');
    return "text=" + known::trim(words);
}

}  // namespace kalvo::sweep
