#include "sweep/invariants.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace kalvo::sweep {

using test::MawpRow;
using test::textLines;
using Lines = std::vector<std::string>;

namespace {
namespace invariants {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b + 1 - a);
}

// A number printed at `at` of a line ("20000", "-0.5", "1.2E+05"), ended by a blank, a comma,
// a parenthesis or the line's end: its text, empty when none stands there.
std::string numberAt(const std::string& line, std::size_t at) {
    const auto digit = [&](std::size_t k) {
        return k < line.size() && std::isdigit(static_cast<unsigned char>(line[k]));
    };
    std::size_t k = at;
    if (k < line.size() && (line[k] == '-' || line[k] == '+')) ++k;
    const std::size_t first = k;
    while (digit(k)) ++k;
    if (k < line.size() && line[k] == '.') ++k;
    while (digit(k)) ++k;
    if (k == first || (k == first + 1 && line[first] == '.')) return "";
    if (k < line.size() && (line[k] == 'e' || line[k] == 'E')) {
        std::size_t e = k + 1;
        if (e < line.size() && (line[e] == '-' || line[e] == '+')) ++e;
        if (digit(e)) {
            k = e;
            while (digit(k)) ++k;
        }
    }
    if (k < line.size() && line[k] != ' ' && line[k] != ',' && line[k] != ')') return "";
    return line.substr(at, k - at);
}

std::size_t skipBlanks(const std::string& l, std::size_t at) {
    while (at < l.size() && l[at] == ' ') ++at;
    return at;
}

bool numeric(const std::string& text, double& v) {
    if (text.empty()) return false;
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(v);
}

std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// What a value printed with decimals may have lost to them (a whole number: nothing).
double cut(const std::string& text) {
    return text.find('.') == std::string::npos ? 0 : rounding(text);
}

// A page's lines split from the report file: at its page and component breaks and after a
// "Page N of M" line.
std::vector<Page> splitPages(const std::string& vmo) {
    std::vector<Page> pages;
    std::vector<std::string> lines;
    const auto close = [&]() {
        const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find_first_not_of(' ') != std::string::npos;
        });
        if (first != lines.end()) {
            Page p;
            const std::string head = trim(*first);
            // "External pressure: Tubes", "Cone-to-cylinder junction, reinforcement: Kettle
            // reducer": the kind of page, then the part; else the part, then the kind.
            const auto colon = head.find(": ");
            if (colon != std::string::npos && head.find("  ") == std::string::npos) {
                p.title = head.substr(0, colon);
                p.part = head.substr(colon + 2);
            } else {
                const auto gap = head.find("  ");
                p.part = head.substr(0, gap);
                p.title = gap == std::string::npos ? "" : trim(head.substr(gap));
            }
            p.lines = lines;
            pages.push_back(p);
        }
        lines.clear();
    };
    for (std::string l : textLines(vmo)) {
        l = l.substr(0, l.find('\t'));
        if (l.find("- Page Break -") != std::string::npos ||
            l.find("- Component Break -") != std::string::npos) {
            close();
            continue;
        }
        if (l.rfind("[Section ", 0) == 0 || l.rfind("$$$", 0) == 0 ||
            l.rfind("[Page break]", 0) == 0)
            continue;
        lines.push_back(l);
        // "Page 1 of 2", alone or at the end of a line ("Nominal thickness en 0.375 in
        // Page 1    of 1"), ends a page.
        static const std::regex kPageEnd(".*Page +[0-9]+ +of +[0-9]+ *");
        if (l.find(" of ") != std::string::npos && l.find("Page ") != std::string::npos &&
            std::regex_match(l, kPageEnd))
            close();
    }
    close();
    return pages;
}

// Whether the run's row prints a MAWP (or MAP) and where it stands to the design pressure.
enum class Rating { None, Below, AtOrAbove };

Rating rating(const std::string& text, double design, double& v) {
    if (!numeric(text, v) || !std::isfinite(design)) return Rating::None;
    return v + rounding(text) + 1e-9 < design ? Rating::Below : Rating::AtOrAbove;
}

double designOf(const Run& run, char side) {
    double p = kNaN;
    return run.design(side, p) ? p : kNaN;
}

std::string rowText(const Run& run, const MawpRow& r) {
    std::string s = r.name + " (" + r.side + ") MAWP " + r.mawp + " " + run.pressureUnit;
    const double d = designOf(run, r.side);
    if (std::isfinite(d)) s += " at the design pressure " + fmt(d);
    return s;
}

// A run that tells of a side whose MAWP (or MAP) is below its design pressure: Warning 3300
// (shell side) or 3301 (tube side) on the part that governs, or Warning 717 of the unit for a
// MAP below it alone or a side with a part not designed; or a run ended by an Error (exit 4)
// whose side forms no MAWP (the unit block prints none for it) to be below anything.
bool belowDesignTold(const Run& run, char side) {
    if (run.told("Warning", 717, "") || run.told("Warning", 3300, "") ||
        run.told("Warning", 3301, ""))
        return true;
    if (!run.told("Error", 0, "")) return false;
    const std::string& mawp = side == 'S' ? run.unit.shell.mawp : run.unit.tube.mawp;
    char* end = nullptr;
    std::strtod(mawp.c_str(), &end);
    return !run.unit.found || end == mawp.c_str();
}

// The rows that claim to hold the design pressure although a rule of their part fails there:
// a row that prints a MAWP at or above the design pressure of its side, a row below it that
// no Warning of a side below its design pressure explains. A row not rated (N/D, N/A) claims
// nothing.
void claimsRows(const Run& run, const std::vector<const MawpRow*>& rows, const std::string& part,
                const std::string& invariant, const std::string& fault, Violations& out) {
    for (const MawpRow* r : rows) {
        double v = 0;
        switch (rating(r->mawp, designOf(run, r->side), v)) {
            case Rating::None:
                break;
            case Rating::AtOrAbove:
                out.push_back(
                    {invariant, part, fault + ", while its row prints " + rowText(run, *r)});
                break;
            case Rating::Below:
                if (!belowDesignTold(run, r->side))
                    out.push_back({invariant, part,
                                   fault + ", and its row " + rowText(run, *r) +
                                       " stands without a Warning of its side below its "
                                       "design pressure (3300, 3301 or 717) or an Error"});
                break;
        }
    }
}

void claims(const Run& run, const std::string& part, const std::string& invariant,
            const std::string& fault, Violations& out) {
    claimsRows(run, run.rowsOf(part), part, invariant, fault, out);
}

// ---- thickness below required

// The cylinder a cone's junction joins.
std::string junctionCylinder(const std::string& cone) {
    static const std::map<std::string, std::string> kCylinder = {
        {"Front cover", "Front head cylinder"},
        {"Rear cover", "Rear head cylinder"},
        {"Shell cover", "Shell cover cylinder"},
        {"Kettle reducer", "Kettle shell cylinder"}};
    const auto at = kCylinder.find(cone);
    return at == kCylinder.end() ? "" : at->second;
}

// The thickness the junction page asks of the cylinder: the largest "Ecyl = ... = X".
Printed junctionDemand(const Page& p) {
    Printed most;
    for (const std::string& l : p.lines) {
        if (trim(l).rfind("Ecyl", 0) != 0) continue;
        const auto eq = l.rfind('=');
        const std::size_t at = skipBlanks(l, eq + 1);
        const std::string n = numberAt(l, at);
        double v = 0;
        if (!numeric(n, v)) continue;
        if (!most.found || v > most.value) {
            most.found = true, most.value = v, most.text = n;
            const std::size_t u = at + n.size() + 1;
            most.unit = u < l.size() ? l.substr(u, l.find(' ', u) - u) : "";
        }
    }
    return most;
}

// A bolted flat cover's plate takes the bolt-up moment of the gasket seating at any pressure:
// a plate rated (corroded t-c-g for its MAWP, new t-g for its MAP) thinner than its bolt-up
// thickness ta carries no pressure, and its page prints none.
void coverBelowBoltUp(const Page& p, Violations& out) {
    if (p.title != "Bolted flat cover") return;
    const Printed ta = printed(p, "(pi G Sa))^1/2");
    if (!ta.found) return;
    const struct {
        const char *rated, *pressure, *what;
    } kRatings[] = {{"Plate rated hot t-c-g", "(t-c-g)^2 / N", "MAWP"},
                    {"Plate rated new t-g", "(t-g)^2 / N", "MAP"}};
    for (const auto& k : kRatings) {
        const Printed t = printed(p, k.rated), pressure = printed(p, k.pressure);
        if (t.found && pressure.found && pressure.value > 0 &&
            t.value + cut(t.text) < ta.value - cut(ta.text))
            out.push_back({"thickness-below-required", p.part,
                           p.part + ": the plate rated " + t.text + " " + t.unit +
                               " is below its bolt-up thickness ta " + ta.text + " " + ta.unit +
                               ", while the page prints the " + k.what + " " + pressure.text +
                               " " + pressure.unit});
    }
}

// A tubesheet whose coincident stress ratio tr E*/(tn-c) is above 1 is thinner than its rule
// asks at the design pressure; its rule's demand grows at least with the pressure, so at most
// the design pressure over that ratio may follow from it. A row rated above that claims a
// pressure its rule does not give (a margin estimate of the rule at the design pressure).
void tubesheetAboveItsRatio(const Run& run, Violations& out) {
    const auto table = std::find_if(run.report.begin(), run.report.end(), [](const std::string& l) {
        return trim(l).rfind("COINCIDENT RATIO OF THE COMPONENTS", 0) == 0;
    });
    constexpr std::size_t kNameWidth = 25;
    for (auto it = table; it != run.report.end() && it - table < 40; ++it) {
        if (it->size() <= kNameWidth || it->find("tubesheet") >= kNameWidth) continue;
        const std::string part = trim(it->substr(0, kNameWidth));
        std::istringstream in(it->substr(kNameWidth));
        std::string ratioText;
        double ratio = 0;
        if (!(in >> ratioText) || !numeric(ratioText, ratio) || ratio - cut(ratioText) <= 1.0)
            continue;
        for (const MawpRow* r : run.rowsOf(part)) {
            double v = 0;
            const double design = designOf(run, r->side);
            if (!numeric(r->mawp, v) || !std::isfinite(design)) continue;
            const double most = design / (ratio - cut(ratioText));
            if (v - rounding(r->mawp) > most * 1.005)
                out.push_back({"thickness-below-required", part,
                               "stress ratio " + ratioText +
                                   " (thinner than its rule asks at the design pressure), while "
                                   "its row prints " +
                                   rowText(run, *r) + ", above the " + fmt(most) +
                                   " the ratio leaves"});
        }
    }
}

void thicknessBelowRequired(const Run& run, Violations& out) {
    const char* kName = "thickness-below-required";
    tubesheetAboveItsRatio(run, out);
    for (const Page& p : run.pages) {
        coverBelowBoltUp(p, out);
        if (p.title.rfind("Internal pressure", 0) == 0) {
            const Printed en = printed(p, "Nominal thickness en");
            if (!en.found) continue;
            std::vector<Printed> asked;
            for (int k = 0;; ++k) {
                const Printed t = printed(p, "Thickness by the formula", k);
                if (!t.found) break;
                asked.push_back(t);
            }
            if (const Printed t = printed(p, "Thickness by the rule"); t.found) asked.push_back(t);
            for (const Printed& t : asked)
                if (en.value + cut(en.text) < t.value - cut(t.text)) {
                    claims(run, p.part, kName,
                           "nominal thickness " + en.text + " " + en.unit + " below the " + t.text +
                               " " + t.unit + " its rule asks at the design pressure",
                           out);
                    break;
                }
        }
        if (p.title == "Cone-to-cylinder junction") {
            const std::string cylinder = junctionCylinder(p.part);
            const Page* c = run.pressurePage(cylinder);
            const Printed asked = junctionDemand(p);
            if (!c || !asked.found) continue;
            const Printed en = printed(*c, "Nominal thickness en");
            if (en.found && en.value + cut(en.text) < asked.value - cut(asked.text))
                claims(run, cylinder, kName,
                       "nominal thickness " + en.text + " " + en.unit + " below the " + asked.text +
                           " " + asked.unit + " the junction of the " + p.part + " asks",
                       out);
        }
    }
    // The tubesheet thickness table of the TEMA pages: given against required, column by
    // column (new and corroded, without and with the joint). A unit with an expansion joint
    // is designed to the columns with the joint: those without it only told that a joint is
    // needed, and hold only where the joint columns print nothing.
    for (std::size_t i = 0; i < run.report.size(); ++i) {
        const std::string& l = run.report[i];
        if (l.rfind("Tubesheet thickness ", 0) != 0) continue;
        const std::string part = trim(l.substr(std::string("Tubesheet thickness").size()));
        std::vector<std::string> given, asked;
        for (std::size_t k = i + 1; k < run.report.size() && k < i + 10; ++k) {
            const std::string& m = run.report[k];
            std::vector<std::string>* into = m.rfind("Given thickness", 0) == 0      ? &given
                                             : m.rfind("Required thickness", 0) == 0 ? &asked
                                                                                     : nullptr;
            if (!into) continue;
            std::istringstream in(m.substr(18));
            for (std::string w; in >> w;) into->push_back(w);
        }
        double numberFound = 0;
        const bool withJoint = std::any_of(asked.begin() + std::min<std::size_t>(2, asked.size()),
                                           asked.end(), [&](const std::string& w) {
                                               return numeric(w, numberFound);
                                           });
        for (std::size_t k = withJoint ? 2 : 0; k < given.size() && k < asked.size(); ++k) {
            double g = 0, a = 0;
            if (!numeric(given[k], g) || !numeric(asked[k], a)) continue;
            if (g + cut(given[k]) < a - cut(asked[k])) {
                claims(run, part, kName,
                       "given thickness " + given[k] + " below the " + asked[k] +
                           " the TEMA rules ask (column " + std::to_string(k + 1) + ")",
                       out);
                break;
            }
        }
    }
}

// ---- rated through a failed check

// The messages that say a check of the part they name fails at the design pressure: a given
// plate below its rule, a stress above its allowable, a junction or a load case that fails.
const std::set<long>& failedChecks() {
    static const std::set<long> kFailed = {
        9,   32,  55,  90,  91,  115, 129, 134, 135, 151, 166, 182, 183, 197,  203, 209, 212,
        229, 264, 269, 329, 330, 356, 361, 362, 363, 366, 507, 526, 545, 614,  615, 616, 619,
        706, 707, 754, 769, 770, 776, 777, 780, 781, 782, 783, 784, 787, 788,  793, 803, 810,
        850, 855, 865, 872, 876, 893, 894, 895, 897, 898, 901, 945, 946, 3103, 3222};
    return kFailed;
}

// The tubes' allowable external pressure is below the shell side's design pressure.
constexpr long kTubesExternal = 97;

void ratedThroughFailedCheck(const Run& run, Violations& out) {
    const char* kName = "rated-through-failed-check";
    for (const test::SummaryMessage& m : run.messages) {
        if (m.kind != "Warning" && m.kind != "Error") continue;
        const std::string fault = m.kind + " " + std::to_string(m.number) + " (" + m.text + ")";
        if (m.number == kTubesExternal) {
            double mawp = 0, design = designOf(run, 'S');
            if (rating(run.unit.shell.mawp, design, mawp) == Rating::AtOrAbove)
                out.push_back({kName, m.component,
                               fault + ", while the shell side's MAWP is " + run.unit.shell.mawp +
                                   " " + run.pressureUnit + " at the design pressure " +
                                   fmt(design)});
            continue;
        }
        if (!failedChecks().count(m.number)) continue;
        std::vector<const MawpRow*> rows;
        for (const MawpRow& r : run.table)
            if (test::summaryName(r.name, run.results) == m.component) rows.push_back(&r);
        claimsRows(run, rows, m.component, kName, fault, out);
    }
    // A stress a page checks against its allowable ("Hub stress SH 27046 psi  allowed
    // 30000 psi").
    static const std::regex kAllowed("(.*?) +([-0-9.]+) +(\\S+) +allowed +([-0-9.]+).*");
    for (const Page& p : run.pages)
        for (const std::string& l : p.lines) {
            std::smatch m;
            double s = 0, a = 0;
            if (l.find(" allowed ") == std::string::npos || !std::regex_match(l, m, kAllowed) ||
                !numeric(m[2], s) || !numeric(m[4], a))
                continue;
            if (s - rounding(m[2]) > a + rounding(m[4]))
                claims(
                    run, p.part, kName,
                    trim(m[1]) + " " + m.str(2) + " " + m.str(3) + " above its allowed " + m.str(4),
                    out);
        }
}

// ---- a side's MAWP at most every row of the side

void sideAbovePart(const Run& run, Violations& out) {
    const char* kName = "side-above-part";
    std::vector<double> sums[2];
    test::resultList(run.results, "MAWPSumShl", sums[0]);
    test::resultList(run.results, "MAWPSumTube", sums[1]);
    for (int s = 0; s < 2; ++s) {
        const char side = s == 0 ? 'S' : 'T';
        const test::SideBlock& b = s == 0 ? run.unit.shell : run.unit.tube;
        const std::string sideName = s == 0 ? "shell side" : "tube side";
        // The side's MAWP and MAP as the block prints them and as the results give them.
        struct Claim {
            std::string what, text;
            bool map;
        };
        std::vector<Claim> claimsOfSide;
        if (run.unit.found) {
            claimsOfSide.push_back({"the unit block's MAWP", b.mawp, false});
            claimsOfSide.push_back({"the unit block's MAP", b.map, true});
        }
        if (sums[s].size() >= 3) {
            claimsOfSide.push_back({std::string(s == 0 ? "MAWPSumShl" : "MAWPSumTube") + " MAWP",
                                    fmt(sums[s][1]), false});
            claimsOfSide.push_back({std::string(s == 0 ? "MAWPSumShl" : "MAWPSumTube") + " MAP",
                                    fmt(sums[s][2]), true});
        }
        for (const Claim& c : claimsOfSide) {
            double v = 0;
            if (!numeric(c.text, v)) continue;
            for (const MawpRow& r : run.table) {
                if (r.side != side) continue;
                const std::string& rowValue = c.map ? r.map : r.mawp;
                double rv = 0;
                if (rowValue == "N/D")
                    out.push_back({kName, r.name,
                                   "the " + sideName + ": " + c.what + " " + c.text + " " +
                                       run.pressureUnit + " while " + r.name + " prints N/D"});
                else if (numeric(rowValue, rv) &&
                         v - rounding(c.text) > rv + rounding(rowValue) + 1e-6 * std::fabs(rv))
                    out.push_back({kName, r.name,
                                   "the " + sideName + ": " + c.what + " " + c.text + " " +
                                       run.pressureUnit + " above the row " + r.name + " (" + side +
                                       ") " + (c.map ? "MAP " : "MAWP ") + rowValue});
            }
            // The allowable external pressure of the parts the shell side's pressure acts
            // outside of bounds the shell side's MAWP: the tubes, and a floating head's cover
            // (its page's external pressure the shell side's; a formed cover prints the Pa of
            // its two rules, the lower governs).
            if (side != 'S' || c.map) continue;
            double shellDesign = 0;
            const bool haveDesign = run.design('S', shellDesign);
            for (const Page& p : run.pages) {
                if (p.title != "External pressure" || (p.part != "Tubes" && p.part != "Rear cover"))
                    continue;
                Printed pa = printed(p, "Pa");
                if (p.part == "Rear cover") {
                    const Printed ext = printed(p, "External pressure P");
                    const double onPage =
                        toNmm2(ext.value, ext.unit) / toNmm2(1.0, run.pressureUnit);
                    if (!ext.found || !haveDesign ||
                        std::fabs(onPage - shellDesign) > 0.002 * shellDesign)
                        continue;
                    for (const char* rule : {"Pa, chart rule", "Pa, internal rule"})
                        if (const Printed q = printed(p, rule);
                            q.found && (!pa.found || q.value < pa.value))
                            pa = q;
                }
                const double inTable = toNmm2(pa.value, pa.unit) / toNmm2(1.0, run.pressureUnit);
                if (pa.found && std::isfinite(inTable) &&
                    v - rounding(c.text) > inTable * (1 + 1e-4) + rounding(pa.text))
                    out.push_back({kName, p.part,
                                   "the shell side: " + c.what + " " + c.text + " " +
                                       run.pressureUnit + " above the allowable external " +
                                       "pressure Pa " + pa.text + " " + pa.unit + " (" +
                                       fmt(inTable) + " " + run.pressureUnit + ") of the " +
                                       p.part});
            }
        }
    }
}

// ---- MAP not below MAWP at the same allowable

void mapBelowMawp(const Run& run, Violations& out) {
    for (const MawpRow& r : run.table) {
        double mawp = 0, map = 0;
        if (r.stress.empty() || r.stress == "-" || r.stress != r.ambStress) continue;
        if (!numeric(r.mawp, mawp) || !numeric(r.map, map)) continue;
        if (map + rounding(r.map) < mawp - rounding(r.mawp))
            out.push_back({"map-below-mawp", r.name,
                           r.name + " (" + r.side + "): MAP " + r.map + " below MAWP " + r.mawp +
                               " " + run.pressureUnit + ", both at the allowable " + r.stress});
    }
}

// ---- twins

// The rows of a table by name, side and occurrence.
std::map<std::string, const MawpRow*> rowsByKey(const Run& run) {
    std::map<std::string, const MawpRow*> rows;
    std::map<std::string, int> seen;
    for (const MawpRow& r : run.table) {
        const std::string key = r.name + " (" + r.side + ")";
        const int n = seen[key]++;
        rows[n == 0 ? key : key + " #" + std::to_string(n + 1)] = &r;
    }
    return rows;
}

void twinsAgree(const Run& si, const Run& twin, const std::string& system, Violations& out) {
    const char* kName = "twins-disagree";
    const auto a = rowsByKey(si), b = rowsByKey(twin);
    for (const auto& [key, r] : a) {
        const auto at = b.find(key);
        if (at == b.end()) {
            out.push_back({kName, r->name, "the " + system + " twin has no row " + key});
            continue;
        }
        const MawpRow* t = at->second;
        if (system == "metric") {
            // Metric and SI: every MAWP and MAP within 0.5 %.
            const double scale = toNmm2(1.0, twin.pressureUnit) / toNmm2(1.0, si.pressureUnit);
            for (const bool map : {false, true}) {
                const std::string& x = map ? r->map : r->mawp;
                const std::string& y = map ? t->map : t->mawp;
                double vx = 0, vy = 0;
                const bool nx = numeric(x, vx), ny = numeric(y, vy);
                if (nx != ny) {
                    out.push_back({kName, r->name,
                                   key + ": " + (map ? "MAP " : "MAWP ") + x + " in SI, " + y +
                                       " in the metric twin"});
                    continue;
                }
                if (!nx) continue;
                vy *= scale;
                if (std::fabs(vx - vy) > 0.005 * std::max(std::fabs(vx), std::fabs(vy)) +
                                             rounding(x) + rounding(y) * scale)
                    out.push_back({kName, r->name,
                                   key + ": " + (map ? "MAP " : "MAWP ") + x + " " +
                                       si.pressureUnit + " in SI, " + y + " " + twin.pressureUnit +
                                       " (" + fmt(vy) + " " + si.pressureUnit +
                                       ") in the metric twin"});
            }
        } else {
            // US and SI: the same verdict, below the design pressure or not.
            double vx = 0, vy = 0;
            const Rating rx = rating(r->mawp, designOf(si, r->side), vx);
            const Rating ry = rating(t->mawp, designOf(twin, t->side), vy);
            if (rx != ry)
                out.push_back({kName, r->name,
                               key + ": MAWP " + r->mawp + " " + si.pressureUnit +
                                   " in SI against the design pressure " +
                                   fmt(designOf(si, r->side)) + ", " + t->mawp + " " +
                                   twin.pressureUnit + " in the US twin against " +
                                   fmt(designOf(twin, t->side))});
        }
    }
    if (system != "metric") return;
    // Metric and SI: every thickness of the pressure pages within 0.5 %.
    for (const Page& p : si.pages) {
        if (p.title.rfind("Internal pressure", 0) != 0) continue;
        const Page* q = twin.pressurePage(p.part);
        const Printed x = printed(p, "Nominal thickness en");
        if (!q || !x.found) continue;
        const Printed y = printed(*q, "Nominal thickness en");
        if (y.found && std::fabs(x.value - y.value) >
                           0.005 * std::max(x.value, y.value) + rounding(x.text) + rounding(y.text))
            out.push_back({kName, p.part,
                           p.part + ": nominal thickness " + x.text + " " + x.unit + " in SI, " +
                               y.text + " " + y.unit + " in the metric twin"});
    }
}

// ---- a page reproduces its MAWP row

// The design code of a run (DesignCodeSpec of its results): 1 ASME, 2 and 3 the RUVOZ rules,
// 4 EN 13445; 0 when it is not there.
int designCode(const Run& run) {
    for (const std::string& l : run.results)
        if (l.rfind("DesignCodeSpec,", 0) == 0) return std::atoi(l.c_str() + 15);
    return 0;
}

// The MAWP of a shell, head or cone from the thickness (nominal less the allowances), diameter,
// stress and joint coefficient its page prints, by the rule of the run's design code for the
// page's shape (each written here from the code, not from the page's formula): ASME VIII-1
// UG-27(c)(1) and Appendix 1-1 for cylinders, UG-27(d) and Appendix 1-1 for spheres, UG-32(g)
// and Appendix 1-4(e) for cones, UG-32(d)/(e) and Appendix 1-4(c)/(d) for formed heads; EN
// 13445-3 7.4.2, 7.4.3 and 7.6.4 (the RUVOZ rules print the same forms) for cylinders,
// spheres and cones. On the inside or the outside diameter as the page takes it. NaN where
// the page is none of these (the equivalent torispherical ends of EN 13445 print their own
// maximum allowable pressure, held to the row apart).
double pageMawp(const Run& run, const Page& p, std::string& how, double& spread) {
    const Printed en = printed(p, "Nominal thickness en"),
                  f = printed(p, "Nominal design stress f"), z = printed(p, "Joint coefficient z");
    if (!en.found || !f.found || !z.found) return kNaN;
    double c = 0, cRounding = 0;
    if (const Printed cf = printed(p, "Allowance c of the formulas"); cf.found) {
        c = cf.value, cRounding = cut(cf.text);
    } else {
        for (const char* a :
             {"Inside allowance CAI", "Outside allowance CAO", "Fabrication tolerance Tol"}) {
            const Printed x = printed(p, a);
            c += x.value, cRounding += x.found ? cut(x.text) : 0;
        }
    }
    // A cylinder rated at less wall than its nominal prints the thickness it is rated at.
    const Printed rated = printed(p, "Thickness rated");
    const Printed& wall = rated.found ? rated : en;
    const double t = wall.value - c, se = f.value * z.value;
    // The share of the pressure the rounding of the printed thickness, allowances and stress
    // may move (a whole number printed is taken as it stands, a plate of 10 mm, an allowance
    // of 0; a joint coefficient is printed as it is; the diameter's share is far below).
    spread = (cut(wall.text) + cRounding) / t + cut(f.text) / f.value;
    const bool asme = designCode(run) == 1;
    // The diameter of the formula and whether it is the outside one ("De", "Di", "R").
    std::string symbol;
    double d = kNaN;
    for (const char* label : {"Diameter of the formula", "Dimension of the formula"})
        for (const std::string& l : p.lines)
            if (const auto at = l.find(label); at != std::string::npos && symbol.empty()) {
                std::istringstream in(l.substr(at + std::string(label).size()));
                in >> symbol;
                d = printed(p, label).value;
            }
    const bool outside = symbol == "De";
    if (p.title.find("cylindrical shell") != std::string::npos && (outside || symbol == "Di")) {
        how = asme ? (outside ? "Appendix 1-1: P = S E t / (Ro - 0.4 t)"
                              : "UG-27(c)(1): P = S E t / (R + 0.6 t)")
                   : (outside ? "P = 2 f z e / (De - e)" : "P = 2 f z e / (Di + e)");
        if (asme) return outside ? se * t / (d / 2 - 0.4 * t) : se * t / (d / 2 + 0.6 * t);
        return outside ? 2 * se * t / (d - t) : 2 * se * t / (d + t);
    }
    if (p.title.find("spherical shell") != std::string::npos && (outside || symbol == "Di")) {
        how = asme ? (outside ? "Appendix 1-1: P = 2 S E t / (Ro - 0.8 t)"
                              : "UG-27(d): P = 2 S E t / (R + 0.2 t)")
                   : (outside ? "P = 4 f z e / (De - e)" : "P = 4 f z e / (Di + e)");
        if (asme) return outside ? 2 * se * t / (d / 2 - 0.8 * t) : 2 * se * t / (d / 2 + 0.2 * t);
        return outside ? 4 * se * t / (d - t) : 4 * se * t / (d + t);
    }
    if (p.title.find("cone") != std::string::npos) {
        // The cone's page prints its outside diameter and the inside one; its formula names
        // which it takes.
        std::string formula;
        for (const std::string& l : p.lines)
            if (const auto at = l.find("Cone formula e = "); at != std::string::npos)
                formula = l.substr(at + 17);
        const double a = printed(p, "Half-apex angle alpha").value * M_PI / 180.0, ca = std::cos(a);
        const bool onDe = formula.rfind("P*De", 0) == 0;
        const double dc = printed(p, onDe ? "Outside diameter De" : "Inside diameter Di").value;
        how = asme ? (onDe ? "Appendix 1-4(e): P = 2 S E t cos a / (Do - 0.8 t cos a)"
                           : "UG-32(g): P = 2 S E t cos a / (D + 1.2 t cos a)")
                   : (onDe ? "P = 2 f z e cos a / (De - e cos a)"
                           : "P = 2 f z e cos a / (Di + e cos a)");
        if (asme) return 2 * se * t * ca / (onDe ? dc - 0.8 * t * ca : dc + 1.2 * t * ca);
        return 2 * se * t * ca / (onDe ? dc - t * ca : dc + t * ca);
    }
    if (p.title.find("spherically dished cover") != std::string::npos) {
        const Printed r = printed(p, "Radius R = L + CAI");
        if (!r.found) return kNaN;
        how = asme ? "Appendix 1-6: P = 6 S E t / (5 R)" : "P = 6 f z e / (5 R)";
        return 6 * se * t / (5 * r.value);
    }
    // Formed heads by the rule of their maximum allowable pressure.
    std::string rule;
    for (const std::string& l : p.lines)
        if (const auto at = l.find("Rule of the maximum allowable pressure ");
            at != std::string::npos)
            rule = trim(l.substr(at + 39));
    const double k = printed(p, "Shape factor K").value,
                 dr = printed(p, "Diameter D of the rule").value;
    if (rule == "UG-32(d), Appendix 1-4(c)") {
        how = rule + ": P = 2 S E t / (K D + 0.2 t)";
        return 2 * se * t / (k * dr + 0.2 * t);
    }
    if (rule == "Appendix 1-4(c) on Do") {
        how = rule + ": P = 2 S E t / (K Do - 2 t (K - 0.1))";
        return 2 * se * t / (k * dr - 2 * t * (k - 0.1));
    }
    if (rule == "UG-32(e), Appendix 1-4(d)") {
        const Printed l = printed(p, "Crown radius L of the rule"),
                      m = printed(p, "Knuckle factor M");
        if (!l.found || !m.found) return kNaN;
        how = rule + ": P = 2 S E t / (L M + 0.2 t)";
        return 2 * se * t / (l.value * m.value + 0.2 * t);
    }
    return kNaN;
}

// Whether a cone's page names its large-end junction as the rule of its maximum allowable
// pressure ("Maximum allowable pressure 162.8 psi   Rule Cone-to-cylinder junction").
bool limitedByJunction(const Page& p) {
    for (const std::string& l : p.lines)
        if (l.find("Maximum allowable pressure") != std::string::npos &&
            l.find("Rule Cone-to-cylinder junction") != std::string::npos)
            return true;
    return false;
}

// The row of a part whose side's design pressure is the page's, else its first row.
const MawpRow* rowOfPage(const Run& run, const Page& p) {
    const auto rows = run.rowsOf(p.part);
    if (rows.empty()) return nullptr;
    const Printed dp = printed(p, "Design pressure P");
    for (const MawpRow* r : rows) {
        const double d = designOf(run, r->side);
        const double inTable = toNmm2(dp.value, dp.unit) / toNmm2(1.0, run.pressureUnit);
        if (dp.found && std::isfinite(d) && std::fabs(d - inTable) <= 0.002 * d) return r;
    }
    return rows.front();
}

void flatCoverPageHolds(const Run& run, Violations& out);

void pageReproducesRow(const Run& run, Violations& out) {
    const char* kName = "page-reproduces-row";
    flatCoverPageHolds(run, out);
    for (const Page& p : run.pages) {
        // The shells, heads, cones and tubes: a nozzle's row rates its neck against the wall
        // it sits on, not by its neck's own page.
        if (p.title.rfind("Internal pressure", 0) == 0 && p.part.rfind("Nozzle", 0) != 0) {
            const MawpRow* r = rowOfPage(run, p);
            double row = 0;
            if (!r || !numeric(r->mawp, row)) continue;
            // The page's own maximum allowable pressure (the formed heads print one).
            const Printed own = printed(p, "Maximum allowable pressure");
            const double ownInTable = toNmm2(own.value, own.unit) / toNmm2(1.0, run.pressureUnit);
            if (own.found && std::isfinite(ownInTable) &&
                std::fabs(ownInTable - row) >
                    0.001 * row + rounding(r->mawp) + rounding(own.text) * ownInTable / own.value)
                out.push_back({kName, p.part,
                               p.part + ": the page prints the maximum allowable pressure " +
                                   own.text + " " + own.unit + ", its row " + rowText(run, *r)});
            // A rated thickness is wall the rating leaves uncredited: never above the nominal.
            const Printed rated = printed(p, "Thickness rated"),
                          en = printed(p, "Nominal thickness en");
            if (rated.found && en.found && rated.value > en.value + cut(en.text))
                out.push_back({kName, p.part,
                               p.part + ": the page rates a thickness of " + rated.text + " " +
                                   rated.unit + ", above the nominal " + en.text + " " + en.unit});
            std::string how;
            double spread = 0;
            const double calc = pageMawp(run, p, how, spread);
            const Printed f = printed(p, "Nominal design stress f");
            const double inTable = toNmm2(calc, f.unit) / toNmm2(1.0, run.pressureUnit);
            // Nothing left of the wall under the allowances the page prints: no pressure.
            if (std::isfinite(inTable) && inTable <= 0 && row > 0)
                out.push_back({kName, p.part,
                               p.part + ": nothing is left of the nominal thickness under the " +
                                   "allowances the page prints (" + how + " gives no pressure), " +
                                   "its row " + rowText(run, *r)});
            if (!std::isfinite(inTable) || inTable <= 0) continue;
            // A cone its large-end junction limits prints the junction as the rule of its
            // maximum allowable pressure (held to the row above): its wall carries at least
            // that much.
            const double margin = (0.005 + spread) * inTable + rounding(r->mawp);
            if (own.found && limitedByJunction(p)) {
                if (inTable < row - margin)
                    out.push_back({kName, p.part,
                                   p.part + ": " + how + " at the thickness, diameter, stress " +
                                       "and allowances the page prints gives " + fmt(inTable) +
                                       " " + run.pressureUnit + ", below the junction's limit " +
                                       "its row takes, " + rowText(run, *r)});
                continue;
            }
            if (std::fabs(inTable - row) > margin)
                out.push_back({kName, p.part,
                               p.part + ": " + how + " at the thickness, diameter, stress and " +
                                   "allowances the page prints gives " + fmt(inTable) + " " +
                                   run.pressureUnit + ", its row " + rowText(run, *r)});
        }
        if (p.title == "Cone-to-cylinder junction") {
            // The junction page's cylinder is the cylinder built.
            const Page* c = run.pressurePage(junctionCylinder(p.part));
            const Printed taken = printed(p, "Cylinder thickness");
            if (!c || !taken.found) continue;
            const Printed en = printed(*c, "Nominal thickness en");
            if (en.found && std::fabs(en.value - taken.value) > cut(en.text) + cut(taken.text))
                out.push_back({kName, c->part,
                               "the junction page of the " + p.part + " takes a cylinder of " +
                                   taken.text + " " + taken.unit + ", the " + c->part +
                                   " is built " + en.text + " " + en.unit});
        }
    }
}

// ---- a report that holds together

void reportSound(const Run& run, Violations& out) {
    const char* kName = "report-sound";
    if (run.raw.timedOut)
        out.push_back({kName, "-", "the run did not end within its time limit"});
    else if (run.raw.exitCode < 0)
        out.push_back({kName, "-", "the run ended by a signal: " + run.raw.err.substr(0, 300)});
    else if (run.raw.exitCode != expectedExit(run))
        out.push_back({kName, "-",
                       "exit status " + std::to_string(run.raw.exitCode) +
                           " where its messages give " + std::to_string(expectedExit(run)) +
                           (run.raw.err.empty() ? "" : ": " + textLines(run.raw.err).front())});
    // The sanitizers of a checking build report on the standard error and may let the run go
    // on.
    for (const char* sanitizer : {"runtime error:", "AddressSanitizer", "LeakSanitizer"})
        if (const auto at = run.raw.err.find(sanitizer); at != std::string::npos)
            out.push_back({kName, "-", run.raw.err.substr(at > 200 ? at - 200 : 0, 600)});
    if (run.raw.exitCode < 0 || run.raw.exitCode == 2 || run.raw.exitCode == 3) return;
    if (run.raw.vmo.empty()) out.push_back({kName, "-", "the run wrote no report"});
    // The shared checks of every job case on the report (the fit of values in their fields,
    // which the page layer logs, is left to the job cases: a cut value is no unsafe number).
    for (const auto& found : {test::reportFileFindings("J.VMO", run.raw.vmo, run.results),
                              test::silentNotAvailable({}, run.table, run.raw.out, run.results)})
        for (const test::Finding& f : found)
            out.push_back({kName, f.part.empty() ? "-" : f.part, f.text});
    // A part not designed (N/D) is one an Error names: a run that ends as a design (exit 0
    // or 5) with a part not rated has hidden that its unit is not designed.
    if (!run.told("Error", 0, ""))
        for (const test::MawpRow& r : run.table)
            if (r.mawp == "N/D")
                out.push_back({kName, r.name,
                               r.name + " (" + std::string(1, r.side) +
                                   ") prints N/D while no Error stands in the run (exit " +
                                   std::to_string(run.raw.exitCode) + ")"});
    // A page of a part designed (or refused) at its side's pressure never at 0.
    for (const Page& p : run.pages) {
        const Printed dp = printed(p, "Design pressure P");
        if (dp.found && dp.value == 0)
            out.push_back({kName, p.part,
                           p.part + ": the page \"" + p.title +
                               "\" prints the design pressure P 0 " + dp.unit});
    }
}

// ---- a page prints the pressures of its sides

// The design pressure of a side in N/mm2: the unit block's (the results' side summary, in
// the table's unit), else, where the run prints no table (design code 3), the pressure page
// of the part that carries the side alone: the shell for the shell side, the front head
// cylinder or cover for the tube side. NaN where neither stands.
double sideDesignNmm2(const Run& run, char side) {
    double p = 0;
    if (run.design(side, p)) return toNmm2(p, run.pressureUnit);
    for (const char* part : side == 'S' ? std::vector<const char*>{"Shell"}
                                        : std::vector<const char*>{"Front head cylinder",
                                                                   "Front cover"})
        if (const Page* page = run.pressurePage(part)) {
            const Printed dp = printed(*page, "Design pressure P");
            if (dp.found && dp.value > 0) return toNmm2(dp.value, dp.unit);
        }
    return kNaN;
}

// A tubesheet page prints the design pressure of each side its plate carries ("Design
// pressure, in N/mm2  shell  tube", or the RUVOZ rules' "Design pressures, N/mm2  shell side
// 1  tube side 2"): never a positive pressure below the side's (a plate
// that carries none of a side prints 0 for it; one that carries the other side's vacuum
// too prints more).
void pagesAtSidePressure(const Run& run, Violations& out) {
    const std::string kLabel = "Design pressure, in ", kRuvozLabel = "Design pressures, ";
    const double design[2] = {sideDesignNmm2(run, 'S'), sideDesignNmm2(run, 'T')};
    // A part's page at its design pressure ("Design pressure P"): every part carries at least
    // the lower side's pressure (a floating head cover carries both sides); a positive
    // pressure below it was scaled where it should not have been.
    const double lower = std::min(design[0], design[1]);
    if (std::isfinite(lower))
        for (const Page& p : run.pages) {
            // (An external-pressure page prints the vacuum or the outside side's pressure.)
            if (p.title.rfind("Internal pressure", 0) != 0) continue;
            const Printed dp = printed(p, "Design pressure P");
            if (!dp.found || !(dp.value > 0)) continue;
            const double page = toNmm2(dp.value + cut(dp.text), dp.unit);
            if (page < lower * (1 - 0.005))
                out.push_back({"page-side-pressure", p.part,
                               p.part + ": the page \"" + p.title + "\" prints the design "
                                   "pressure P " + dp.text + " " + dp.unit +
                                   ", below both sides' (the lower " + fmt(lower) + " N/mm2)"});
        }
    for (const Page& p : run.pages) {
        // "TEMA fixed tubesheet design data    Front tubesheet": the plate is the page's second
        // name.
        const std::string plate = p.title.find("tubesheet") != std::string::npos ? p.title : p.part;
        std::string caseUnit;
        for (const std::string& raw : p.lines) {
            const std::string l = trim(raw);
            if (l.rfind("Pressures, ", 0) == 0) caseUnit = trim(l.substr(11));
            std::string unit, text[2];
            if (l.rfind(kLabel, 0) == 0) {
                std::istringstream in(l.substr(kLabel.size()));
                if (!(in >> unit >> text[0] >> text[1])) continue;
            } else if (l.rfind("Tube side pt ", 0) == 0 || l.rfind("Shell side ps ", 0) == 0) {
                // The load cases of the RUVOZ rules' fixed tubesheets: the case of a side's
                // pressure carries all of it (in the unit of the page's "Pressures, UNIT").
                const int i = l[0] == 'S' ? 0 : 1;
                std::istringstream in(l.substr(13));
                double most = 0;
                for (std::string w; in >> w;)
                    if (double v = 0; numeric(w, v)) most = std::max(most, v);
                if (!(most > 0) || !std::isfinite(design[i])) continue;
                const double page = toNmm2(most, caseUnit);
                if (page < design[i] * (1 - 0.005))
                    out.push_back({"page-side-pressure", plate,
                                   std::string("the load cases carry at most ") + fmt(most) + " " +
                                       caseUnit + " of the " + (i == 0 ? "shell" : "tube") +
                                       " side, whose design pressure is " + fmt(design[i]) +
                                       " N/mm2"});
                continue;
            } else if (l.rfind(kRuvozLabel, 0) == 0) {
                // "Design pressures, N/mm2   shell side 1   tube side 2" (the RUVOZ rules).
                std::istringstream in(l.substr(kRuvozLabel.size()));
                in >> unit;
                const auto shell = l.find("shell side "), tube = l.find("tube side ");
                if (shell == std::string::npos || tube == std::string::npos) continue;
                text[0] = numberAt(l, shell + 11);
                text[1] = numberAt(l, tube + 10);
            } else {
                continue;
            }
            for (int i = 0; i < 2; ++i) {
                double v = 0;
                if (!numeric(text[i], v) || !(v > 0) || !std::isfinite(design[i])) continue;
                const double page = toNmm2(v + cut(text[i]), unit);
                if (page < design[i] * (1 - 0.005))
                    out.push_back({"page-side-pressure", plate,
                                   std::string("the ") + (i == 0 ? "shell" : "tube") +
                                       " side's design pressure printed " + text[i] + " " +
                                       unit + " where the side's is " + fmt(design[i]) +
                                       " N/mm2"});
            }
        }
    }
}

// ---- a part an Error names is not rated

// An Error of the external-pressure rating alone (the chart ends below the design
// temperature) leaves the part's MAWP, a rating under internal pressure, standing.
constexpr long kExternalChartEnds = 758;

void refusedPartRated(const Run& run, Violations& out) {
    for (const test::SummaryMessage& m : run.messages) {
        if (m.kind != "Error" || m.component == "the unit" || m.number == kExternalChartEnds)
            continue;
        for (const MawpRow& r : run.table) {
            double v = 0;
            if (test::summaryName(r.name, run.results) == m.component && numeric(r.mawp, v))
                out.push_back({"refused-part-rated", r.name,
                               "Error " + std::to_string(m.number) + " (" + m.text + "), while " +
                                   rowText(run, r)});
        }
    }
}

// ---- a tubesheet is as thick in the assembly as it is made

void tubesheetThicknessAgrees(const Run& run, Violations& out) {
    std::vector<double> total;
    if (!test::resultList(run.results, "ArTubShTotalThk", total)) return;
    const std::pair<const char*, const char*> kKeys[] = {{"TubShFrThkOut", "Front tubesheet"},
                                                        {"TubShReThkOut", "Rear tubesheet"}};
    for (std::size_t i = 0; i < total.size() && i < std::size(kKeys); ++i) {
        if (!(total[i] > 0.)) continue;
        const std::string key = std::string(kKeys[i].first) + ",";
        double v = 0.;  // a key of value 0 writes no line
        for (const std::string& l : run.results)
            if (l.rfind(key, 0) == 0) v = std::strtod(l.c_str() + key.size(), nullptr);
        if (std::fabs(v - total[i]) > 1e-4)
            out.push_back({"tubesheet-thickness", kKeys[i].second,
                           std::string(kKeys[i].first) + " " + fmt(v) +
                               " is not the tubesheet's total thickness (base metal and "
                               "cladding, ArTubShTotalThk) " + fmt(total[i])});
    }
}

// ---- a stiffening ring counts only when checked

void ringChecked(const Run& run, Violations& out) {
    std::vector<double> length;
    double shellLength = kNaN;
    for (const std::string& l : run.results)
        if (l.rfind("ShellLenOut,", 0) == 0) shellLength = std::strtod(l.c_str() + 12, nullptr);
    const bool ringPage = std::any_of(
        run.report.begin(), run.report.end(),
        [](const std::string& l) { return l.find("Ring spacing used") != std::string::npos; });
    // (A kettle's shell is the short cylinder at the front of its kettle shell: its length is
    // not the unit's.)
    const bool kettle = !run.rowsOf("Kettle shell cylinder").empty();
    bool wholeLength = false;  // the shell's external pressure takes its whole length
    for (const Page& p : run.pages) {
        if (p.title != "External pressure" || p.part != "Shell" || kettle) continue;
        const Printed l = printed(p, "Length L");
        if (l.found && std::isfinite(shellLength) && l.value >= 0.9 * shellLength)
            wholeLength = true;
        if (l.found && std::isfinite(shellLength) && l.value < 0.9 * shellLength && !ringPage)
            out.push_back({"ring-unchecked", "Shell",
                           "the shell's external pressure takes the length L " + l.text + " " +
                               l.unit + " of a shell " + fmt(shellLength) +
                               " long, and no ring page checks the rings that would give it"});
    }
    // The ring page: the ring alone or the ring with its shell strip holds its moment of
    // inertia (" Ring alone:     required Is  72666          available 26667").
    struct Inertia {
        Printed required, available;
    };
    const auto inertia = [&](const std::string& head, const std::string& label) {
        for (const std::string& l : run.report)
            if (trim(l).rfind(head, 0) == 0)
                return Inertia{printed(Lines{l}, label), printed(Lines{l}, "available")};
        return Inertia{};
    };
    const Inertia alone = inertia("Ring alone:", "required Is"),
                  both = inertia("Ring and shell:", "required I's");
    const auto holds = [](const Inertia& i) {
        return i.required.found && i.available.found && i.available.value >= i.required.value;
    };
    // (A ring that does not hold, with the shell checked over its whole length, is not
    // counted.)
    if (ringPage && (alone.required.found || both.required.found) && !holds(alone) &&
        !holds(both) && !wholeLength)
        out.push_back({"ring-unchecked", "Shell",
                       "the stiffening ring holds neither its required Is " + alone.required.text +
                           " (" + alone.available.text + " available) nor I's " +
                           both.required.text + " (" + both.available.text +
                           "), and its spacing is counted"});
}


// ---- the unit's and each side's MDMT is no colder than a part's

// The component table of the MDMT pages: each part's final MDMT (the last number of its row,
// before the governing mark), by name.
std::vector<std::pair<std::string, Printed>> mdmtParts(const Run& run) {
    std::vector<std::pair<std::string, Printed>> parts;
    constexpr std::size_t kNameWidth = 25;
    bool in = false;
    for (const std::string& l : run.report) {
        if (l.rfind(" Component ", 0) == 0 && l.find("Curve") != std::string::npos &&
            l.find("Final") != std::string::npos) {
            in = true;
            continue;
        }
        if (!in) continue;
        if (trim(l).empty() || l.size() <= kNameWidth || l[1] == ' ' || l[1] == '+') {
            in = in && trim(l).empty();
            continue;
        }
        std::istringstream words(l.substr(kNameWidth));
        Printed last;
        for (std::string w; words >> w;)
            if (double v = 0; numeric(w, v)) last = {true, v, w, ""};
        if (last.found) parts.push_back({trim(l.substr(0, kNameWidth)), last});
    }
    return parts;
}

// The MDMT block of the unit: per side its MDMT as printed ("Shell side   -13     Front
// tubesheet"), empty where it prints none.
std::string sideMdmt(const Run& run, const std::string& side) {
    const auto head = std::find_if(run.report.begin(), run.report.end(), [](const std::string& l) {
        return l.find("MINIMUM DESIGN METAL TEMPERATURE OF THE UNIT") != std::string::npos;
    });
    for (auto it = head; it != run.report.end() && it - head < 8; ++it)
        if (trim(*it).rfind(side + " ", 0) == 0) {
            std::istringstream in(trim(*it).substr(side.size()));
            std::string w;
            in >> w;
            return w;
        }
    return "";
}

void mdmtCountsEveryPart(const Run& run, Violations& out) {
    const char* kName = "mdmt-colder-than-part";
    const auto parts = mdmtParts(run);
    if (parts.empty()) return;
    const std::string printedSide[2] = {sideMdmt(run, "Shell side"), sideMdmt(run, "Tube side")};
    double side[2] = {kNaN, kNaN};
    for (int s = 0; s < 2; ++s)
        if (double v = 0; numeric(printedSide[s], v)) side[s] = v;
    // The unit's MDMT: the warmer of its sides.
    const double unit = std::isfinite(side[1]) && !(side[0] >= side[1]) ? side[1] : side[0];
    for (const auto& [name, final] : parts) {
        // A part counts for each side a row of its rates it (a vessel without bundle prints
        // no side letter: its parts are the shell side's); one without a row for the unit.
        bool of[2] = {false, false};
        for (const MawpRow* r : run.rowsOf(name)) {
            of[0] = of[0] || r->side == 'S' || r->side == ' ';
            of[1] = of[1] || r->side == 'T';
        }
        bool named = false;
        for (int s = 0; s < 2; ++s) {
            if (!of[s]) continue;
            named = true;
            if (std::isfinite(side[s]) && side[s] < final.value)
                out.push_back({kName, name,
                               std::string(s == 0 ? "the shell side's" : "the tube side's") +
                                   " MDMT " + printedSide[s] + " is colder than the " + name +
                                   "'s final MDMT " + final.text + " on that side"});
            else if (!std::isfinite(side[s]))
                out.push_back({kName, name,
                               std::string(s == 0 ? "the shell side" : "the tube side") +
                                   " prints no MDMT while the " + name + " of that side needs " +
                                   final.text});
        }
        if (!named && std::isfinite(unit) && unit < final.value)
            out.push_back({kName, name,
                           "the unit's MDMT " + fmt(unit) + " is colder than the " + name +
                               "'s final MDMT " + final.text});
    }
}

// ---- each side's test pressure at least the code's minimum

// The least multiple of the design pressure the printed test rule asks at the stress ratio
// (ASME VIII-1 UG-99(b) "1.3 P St/Sd", UG-100 "1.1 P St/Sd"; VIII-2 8.2.1 and EN 13445-5
// 10.2.3.3 "max(1.25 P St/Sd, 1.43 P)"), never below the code's own factor for the form:
// 1.3 on a hydrostatic test of a single factor, 1.1 on a pneumatic one, 1.25 and 1.43 on the
// form of the larger of two. NaN where the rule is none of these.
double testMultiple(const std::string& rule, bool pneumatic, double ratio) {
    static const std::regex kSingle(" *([0-9.]+) P St/Sd *");
    static const std::regex kLarger(" *max\\(([0-9.]+) P St/Sd, ([0-9.]+) P\\) *");
    std::smatch m;
    double a = 0, b = 0;
    if (std::regex_match(rule, m, kSingle) && numeric(m[1], a))
        return std::max(a, pneumatic ? 1.1 : 1.3) * ratio;
    if (std::regex_match(rule, m, kLarger) && numeric(m[1], a) && numeric(m[2], b))
        return pneumatic ? std::max(a * ratio, b)
                         : std::max(std::max(a, 1.25) * ratio, std::max(b, 1.43));
    return kNaN;
}

void testPressureAtLeastTheCodes(const Run& run, Violations& out) {
    const char* kName = "test-pressure-below-code";
    // The stress-ratio pages: the rule, the test pressures and each component's St/Sd.
    std::string rule, pressure[2], unit[2];
    bool pneumatic = false;
    double lowest[2] = {kNaN, kNaN};
    constexpr std::size_t kSideColumn = 51;
    for (std::size_t i = 0; i < run.report.size(); ++i) {
        const std::string& l = run.report[i];
        if (l.find(": STRESS RATIOS OF THE COMPONENTS") != std::string::npos)
            pneumatic = pneumatic || l.find("neumatic") != std::string::npos;
        if (l.rfind("Test rule ", 0) == 0) rule = trim(l.substr(10));
        if (l.rfind("Test pressure, shell side ", 0) == 0) {
            const Printed s = printed(Lines{l}, "shell side"), t = printed(Lines{l}, "tube side");
            pressure[0] = s.text, unit[0] = s.unit, pressure[1] = t.text, unit[1] = t.unit;
        }
        // "Shell   SA-516 Gr 70 plate   S 300   20000  20000  1"
        if (l.size() > kSideColumn + 2 && l[0] != ' ' && (l[kSideColumn] == 'S' ||
                                                          l[kSideColumn] == 'T') &&
            l[kSideColumn + 1] == ' ' && l[kSideColumn - 1] == ' ' &&
            l.rfind("Component", 0) != 0) {
            std::istringstream in(l.substr(kSideColumn + 1));
            std::vector<std::string> w;
            for (std::string s; in >> s;) w.push_back(s);
            double r = 0;
            const int s = l[kSideColumn] == 'S' ? 0 : 1;
            if (w.size() == 4 && numeric(w[3], r) && !(lowest[s] <= r)) lowest[s] = r;
        }
    }
    if (rule.empty()) return;
    // A Warning (or Error) that says a test pressure is below what the code asks.
    const bool told = std::any_of(run.messages.begin(), run.messages.end(), [](const auto& m) {
        std::string t = m.text;
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
        return (m.kind == "Warning" || m.kind == "Error") &&
               t.find("test pressure") != std::string::npos && t.find("below") != std::string::npos;
    });
    for (int s = 0; s < 2; ++s) {
        double given = 0;
        const double design = designOf(run, s == 0 ? 'S' : 'T');
        if (!numeric(pressure[s], given) || !std::isfinite(lowest[s]) || !(design > 0)) continue;
        const double multiple = testMultiple(rule, pneumatic, lowest[s]);
        const double scale = toNmm2(1.0, unit[s]) / toNmm2(1.0, run.pressureUnit);
        if (!std::isfinite(multiple) || !std::isfinite(scale)) continue;
        const double least = multiple * design;
        if ((given + rounding(pressure[s])) * scale < least * (1 - 0.005) && !told)
            out.push_back({kName, s == 0 ? "Shell side" : "Tube side",
                           std::string(s == 0 ? "the shell side's" : "the tube side's") +
                               " test pressure " + pressure[s] + " " + unit[s] + " is below " +
                               fmt(least) + " " + run.pressureUnit + " (" + rule +
                               " at the design pressure " + fmt(design) +
                               " and the side's lowest St/Sd " + fmt(lowest[s]) +
                               "), and no Warning says so"});
    }
}

// ---- a part not rated, or a check a page prints failed, leaves the run not clean

// A part not designed (N/D) stands in a run an Error ends (the part itself or one it rests on,
// the Error naming that one); a part not rated (N/A) where it should be rated is an Error of
// its own: a Warning that names it leaves the run clean where it is not.
void notRatedNotClean(const Run& run, Violations& out) {
    const char* kName = "not-rated-clean";
    std::set<std::string> named;
    const bool error = run.told("Error", 0, "");
    for (const MawpRow& r : run.table) {
        const bool na = r.mawp == "N/A" || r.map == "N/A";
        if (!na && r.mawp != "N/D" && r.map != "N/D") continue;
        const std::string part = r.name.substr(0, r.name.find(", "));
        if (!named.insert(part).second || run.told("Error", 0, r.name) || (!na && error))
            continue;
        out.push_back({kName, part,
                       part + " (" + std::string(1, r.side) + ") prints MAWP " + r.mawp + ", MAP " +
                           r.map + " and no Error names it (exit " +
                           std::to_string(run.raw.exitCode) + ")"});
    }
    // A check a page prints failed ("S2,E = 16616 psi   ABOVE   S = 13350 psi").
    static const std::regex kFailed(".* (ABOVE|BELOW) .*");
    for (const Page& p : run.pages)
        for (const std::string& l : p.lines)
            if (std::regex_match(l, kFailed) && !run.told("Error", 0, p.part) &&
                named.insert(p.part + "\n").second) {
                out.push_back({kName, p.part,
                               p.part + ": its page prints a failed check (" + trim(l) +
                                   ") and no Error names it (exit " +
                                   std::to_string(run.raw.exitCode) + ")"});
            }
}

// ---- a unit built within the bounds of its shell

// A body flange's ring reaches beyond the shell by its hub, bolts and edge distance: even the
// largest bolts of the flange tables leave its radial width below the shell's radius plus
// 6 in (152.4 mm), so no tubesheet, flange or cover is wider than twice the shell's outside
// diameter plus 12 in (304.8 mm). A thickness beyond the shell's diameter is a design that
// ran away; so is a shell-side head or cone whose rule asks above ten times the shell built
// (its membrane thickness grows with the pressure and diameter as the shell's does; a flat part,
// a flange, cover or tubesheet in bending, asks ten to twenty times a thin shell soundly,
// t = d (C P / S)^1/2 against P D / 2 S, and is held to the diameter alone).
void unitPlausible(const Run& run, Violations& out) {
    const char* kName = "unit-implausible";
    const Page* shell = run.pressurePage("Shell");
    if (!shell) return;
    const Printed de = printed(*shell, "Outside diameter De"),
                  en = printed(*shell, "Nominal thickness en");
    if (!de.found || !(de.value > 0)) return;
    const double inch = de.unit == "mm" ? 25.4 : de.unit == "in" ? 1.0 : kNaN;
    if (!std::isfinite(inch)) return;
    const double widest = 2 * de.value + 12 * inch;
    std::set<std::string> named;
    const auto report = [&](const std::string& part, const std::string& text) {
        if (!run.told("Error", 0, part) && named.insert(part).second)
            out.push_back({kName, part, text});
    };
    // A part the shell side's pressure alone acts on (a tube-side part may soundly ask far more
    // than a shell at a low shell-side pressure).
    const auto shellSideOnly = [&run](const std::string& part) {
        const auto rows = run.rowsOf(part);
        return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const MawpRow* r) {
            return r->side == 'S' || r->side == ' ';
        });
    };
    // The part a line of the report is of: the tubesheet its TEMA block names above it, else
    // the part of its page.
    std::string current;
    for (const Page& p : run.pages) {
        current = p.part;
        for (const std::string& l : p.lines) {
            for (const char* plate : {"Front tubesheet", "Rear tubesheet"})
                if (l.find(plate) != std::string::npos) current = plate;
            const Lines one{l};
            for (const char* label : {"Tubesheet outside diameter", "Outside diameter A"}) {
                const Printed d = printed(one, label);
                if (d.found && (d.unit.empty() || d.unit == de.unit) && d.value > widest)
                    report(current, current + ": outside diameter " + d.text + " " + de.unit +
                                        " on a shell of " + de.text + " " + de.unit +
                                        " (at most 2 De + 12 in, " + fmt(widest) + ")");
            }
            for (const char* label : {"Required thickness", "Flange thickness t",
                                      "Nominal thickness en", "Cover thickness t",
                                      "Thickness by the formula", "Thickness by the rule"}) {
                const Printed t = printed(one, label);
                if (!t.found || !(t.unit.empty() || t.unit == de.unit)) continue;
                if (t.value > de.value)
                    report(current, current + ": " + label + " " + t.text + " " + de.unit +
                                        " above the shell's outside diameter " + de.text);
                else if (en.found && en.value > 0 && label[0] == 'T' && shellSideOnly(current) &&
                         t.value > 10 * en.value)
                    report(current, current + ": " + label + " " + t.text + " " + de.unit +
                                        " above ten times the shell's " + en.text);
            }
        }
    }
}

// ---- weights

// The water a volume holds, by the volume's unit (the water density the engine takes:
// 62.4 lb/ft3, 1000 kg/m3).
double water(const std::string& volumeUnit) {
    return volumeUnit == "ft3" ? 62.4 : volumeUnit == "m3" ? 1000.0 : kNaN;
}

void weightsHold(const Run& run, Violations& out) {
    const char* kName = "weights";
    // The block of the weights and volumes (a support's page prints its own weights, in N).
    const auto head = std::find_if(run.report.begin(), run.report.end(), [](const std::string& l) {
        return l.find("WEIGHTS AND VOLUMES") != std::string::npos;
    });
    if (head == run.report.end()) return;
    const Lines block(head, head + std::min<std::ptrdiff_t>(30, run.report.end() - head));
    const Printed empty = printed(block, "Empty weight"), full = printed(block, "Full weight"),
                  operating = printed(block, "Operating weight"),
                  test = printed(block, "Test weight");
    if (!empty.found) return;
    // "Volume, in ft3   32.34   22.53": both sides' volumes, and what their rounding holds.
    double volume = 0, density = kNaN, volumeRounding = 0;
    for (const std::string& l : block)
        if (trim(l).rfind("Volume, in ", 0) == 0) {
            std::istringstream in(trim(l).substr(11));
            std::string u;
            in >> u;
            density = water(u);
            for (std::string w; in >> w;)
                if (double v = 0; numeric(w, v)) volume += v, volumeRounding += rounding(w);
            break;
        }
    const double tol = 0.005 * empty.value + rounding(empty.text) +
                       (std::isfinite(density) ? volumeRounding * density : 0);
    const double withWater = std::isfinite(density) ? empty.value + volume * density : kNaN;
    const auto below = [&](const Printed& w, double least, const std::string& what) {
        if (w.found && std::isfinite(least) && w.value + rounding(w.text) < least - tol)
            out.push_back({kName, "-", what + " " + w.text + " " + w.unit + " below " + fmt(least)});
    };
    below(full, withWater, "the full weight (empty " + empty.text + " plus its water)");
    below(test, withWater, "the test weight (empty " + empty.text + " plus the test water)");
    below(operating, empty.value, "the operating weight (at least the empty weight)");
    if (operating.found && full.found &&
        operating.value - rounding(operating.text) > full.value + rounding(full.text) + tol)
        out.push_back({kName, "-",
                       "the operating weight " + operating.text + " above the full weight " +
                           full.text});
}

// ---- a flat cover's page gives its row

// The nominal thickness and allowance of a part in the coincident-ratio table ("Front cover
// 1.00  31.75  1  38.1  6.35 ..."): its fourth and fifth numbers.
bool coincidentThickness(const Run& run, const std::string& part, double& tn, double& c) {
    constexpr std::size_t kNameWidth = 25;
    bool in = false;
    for (const std::string& l : run.report) {
        if (l.find("COINCIDENT RATIO OF THE COMPONENTS") != std::string::npos) in = true;
        if (!in || l.size() <= kNameWidth || trim(l.substr(0, kNameWidth)) != part) continue;
        std::istringstream words(l.substr(kNameWidth));
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        return w.size() > 4 && numeric(w[3], tn) && numeric(w[4], c);
    }
    return false;
}

// The text after a label on a page ("Cover material   SA-516 Gr 70 plate").
std::string textAfter(const Page& p, const std::string& label) {
    for (const std::string& l : p.lines)
        if (trim(l).rfind(label + " ", 0) == 0) return trim(trim(l).substr(label.size()));
    return "";
}

// A flat cover's MAWP by UG-34 (ASME VIII-1 runs). A bolted cover by formula (2) with C 0.3
// on the gasket reaction diameter d = G, in the operating condition, whose bolt load is the
// pressure's own, W = Wm1 = P (pi G^2 / 4 + 2 b pi G m): t^2 = C P G^2 / S + 1.9 W hG / (S G)
// gives P = S t^2 / (C G^2 + 1.9 hG (pi G / 4 + 2 pi b m)), hG = (bolt circle - G) / 2, t the
// plate less its allowance and pass groove (the gasket seating, independent of the pressure,
// is the bolt-up thickness the thickness rule holds apart). The high-pressure closure's cover
// by formula (1), P = S (t/D)^2 / C, at the factor C and closure diameter D its page prints,
// t its nominal less its allowance (the coincident-ratio table), S the channel's where cover
// and channel are of one material. A row above it claims more than the rule gives.
void flatCoverPageHolds(const Run& run, Violations& out) {
    const char* kName = "page-reproduces-row";
    if (designCode(run) != 1) return;
    const auto check = [&](const std::string& part, double pressure, const std::string& unit,
                           const std::string& how) {
        const double inTable = toNmm2(pressure, unit) / toNmm2(1.0, run.pressureUnit);
        if (!std::isfinite(inTable)) return;
        for (const MawpRow* r : run.rowsOf(part)) {
            double row = 0;
            if (numeric(r->mawp, row) && row - rounding(r->mawp) > inTable * 1.01)
                out.push_back({kName, part,
                               part + ": " + how + " gives " + fmt(inTable) + " " +
                                   run.pressureUnit + ", its row " + rowText(run, *r)});
        }
    };
    for (const Page& p : run.pages) {
        if (p.title == "Bolted flat cover") {
            const Printed s = printed(p, "Allowable S, design"), g = printed(p, "Gasket reaction G"),
                          bc = printed(p, "Bolt circle C"), b = printed(p, "Seating width b"),
                          m = printed(p, "Gasket factor m"), t = printed(p, "Cover thickness t"),
                          c = printed(p, "Corrosion allowance c"),
                          groove = printed(p, "Pass groove depth g");
            if (!s.found || !g.found || !bc.found || !b.found || !m.found || !t.found ||
                !(g.value > 0))
                continue;
            constexpr double kPi = 3.14159265358979;
            const double net = t.value - c.value - groove.value, hg = (bc.value - g.value) / 2;
            const double pressure =
                s.value * net * net /
                (0.3 * g.value * g.value +
                 1.9 * hg * (kPi * g.value / 4 + 2 * kPi * b.value * m.value));
            check(p.part, pressure, s.unit,
                  "UG-34 (2) with C 0.3, d = G " + g.text + ", t-c-g " + fmt(net) + ", hG " +
                      fmt(hg) + " and W = Wm1 at the pressure");
        }
        if (p.title == "High-pressure closure") {
            const Printed d = printed(p, "Closure diameter D"), c = printed(p, "Flat cover factor C"),
                          s = printed(p, "Channel allowable stress");
            if (!d.found || !c.found || !s.found || !(c.value > 0) || !(d.value > 0) ||
                textAfter(p, "Cover material") != textAfter(p, "Channel material"))
                continue;
            // The cover of the closure: a cover with rows and no page of its own.
            for (const char* cover : {"Front cover", "Rear cover"}) {
                double tn = 0, ca = 0;
                const bool ownPage = std::any_of(run.pages.begin(), run.pages.end(),
                                                 [&](const Page& q) { return q.part == cover; });
                if (ownPage || run.rowsOf(cover).empty() ||
                    !coincidentThickness(run, cover, tn, ca))
                    continue;
                const double t = tn - ca;
                check(cover, s.value * (t / d.value) * (t / d.value) / c.value, s.unit,
                      "UG-34 (1), P = S (t/D)^2 / C with D " + d.text + ", C " + c.text + ", S " +
                          s.text + ", t " + fmt(t));
            }
        }
    }
}

}  // namespace invariants
}  // namespace

using namespace invariants;

Printed printed(const std::vector<std::string>& lines, const std::string& label, int occurrence) {
    Printed p;
    int seen = 0;
    for (const std::string& l : lines) {
        for (auto at = l.find(label); at != std::string::npos; at = l.find(label, at + 1)) {
            if (at > 0 && l[at - 1] != ' ') continue;
            std::size_t end = at + label.size();
            if (end < l.size() && l[end] != ' ') continue;
            std::size_t v = skipBlanks(l, end);
            if (v < l.size() && l[v] == '=') v = skipBlanks(l, v + 1);
            if (numberAt(l, v).empty()) {
                // A symbol, then "=" ("Diameter of the formula De    = 24 in").
                const std::size_t sym = l.find(' ', v);
                const std::size_t eq = skipBlanks(l, sym == std::string::npos ? l.size() : sym);
                if (eq < l.size() && l[eq] == '=') v = skipBlanks(l, eq + 1);
            }
            const std::string n = numberAt(l, v);
            if (n.empty()) continue;
            if (seen++ < occurrence) continue;
            p.found = true;
            p.text = n;
            p.value = std::strtod(n.c_str(), nullptr);
            const std::size_t u = v + n.size();
            // The unit: the word one blank after the number.
            if (u + 1 < l.size() && l[u] == ' ' && l[u + 1] != ' ')
                p.unit = l.substr(u + 1, l.find(' ', u + 1) - u - 1);
            return p;
        }
    }
    return p;
}

Printed printed(const Page& page, const std::string& label, int occurrence) {
    return printed(page.lines, label, occurrence);
}

double rounding(const std::string& text) {
    const auto dot = text.find('.');
    const auto e = text.find_first_of("eE");
    if (e != std::string::npos) return 0;
    const std::size_t decimals = dot == std::string::npos ? 0 : text.size() - dot - 1;
    return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
}

double toNmm2(double value, const std::string& unit) {
    static const std::map<std::string, double> kFactor = {
        {"N/mm2", 1.0},         {"MPa", 1.0},           {"bar", 0.1},
        {"psi", 0.00689475729}, {"kgf/cm2", 0.0980665}, {"kPa", 0.001}};
    const auto at = kFactor.find(unit);
    return at == kFactor.end() ? kNaN : value * at->second;
}

Run::Run(const RunOutput& r)
    : raw(r),
      results(textLines(r.results)),
      report(test::reportText(r.vmo)),
      table(test::mawpTable(report)),
      unit(test::unitBlock(report)),
      messages(test::summaryMessages(r.out)),
      pages(splitPages(r.vmo)) {
    // The pressure unit of the table: the third unit of the line under its column heads.
    for (std::size_t i = 0; i + 1 < report.size(); ++i)
        if (report[i].rfind(" Component ", 0) == 0 && report[i].find("MAWP") != std::string::npos) {
            std::istringstream in(report[i + 1]);
            std::vector<std::string> w;
            for (std::string s; in >> s;) w.push_back(s);
            if (w.size() >= 3) pressureUnit = w[2];
            break;
        }
}

bool Run::design(char side, double& p) const {
    std::vector<double> v;
    if (!test::resultList(results, side == 'T' ? "MAWPSumTube" : "MAWPSumShl", v) || v.empty())
        return false;
    p = v[0];
    return true;
}

std::vector<const MawpRow*> Run::rowsOf(const std::string& part) const {
    std::vector<const MawpRow*> rows;
    for (const MawpRow& r : table)
        if (r.name == part || r.name.rfind(part + ", ", 0) == 0) rows.push_back(&r);
    return rows;
}

bool Run::told(const std::string& kind, long number, const std::string& part) const {
    const std::string name = part.empty() ? "" : test::summaryName(part, results);
    return std::any_of(messages.begin(), messages.end(), [&](const test::SummaryMessage& m) {
        return (kind.empty() || m.kind == kind) && (number == 0 || m.number == number) &&
               (name.empty() || m.component == name);
    });
}

const Page* Run::pressurePage(const std::string& part) const {
    for (const Page& p : pages)
        if (p.part == part && p.title.rfind("Internal pressure", 0) == 0) return &p;
    return nullptr;
}

int expectedExit(const Run& run) {
    const auto posted = [&run](const char* head) {
        return std::any_of(run.results.begin(), run.results.end(),
                           [head](const std::string& l) { return l.rfind(head, 0) == 0; });
    };
    if (posted("Message,Error;")) return 4;
    return posted("Message,Warning;3300;") || posted("Message,Warning;3301;") ? 5 : 0;
}

const std::vector<Invariant>& invariantTable() {
    static const std::vector<Invariant> kTable = {
        {"thickness-below-required",
         "no part's thickness used is below the thickness its rule asks (a shell, head, cone or "
         "nozzle page, a cone junction's cylinder, a given tubesheet) unless its MAWP row is below "
         "its design pressure with a Warning of its side below it (3300, 3301 or 717), or N/D; a "
         "tubesheet whose coincident stress ratio is above 1 is rated at most at its design "
         "pressure over that ratio; a "
         "bolted flat cover whose plate rated is below its bolt-up thickness prints no pressure",
         thicknessBelowRequired, nullptr},
        {"rated-through-failed-check",
         "no part prints a MAWP at or above its design pressure while a check of its own fails "
         "there (a Warning or Error of a failed check, a page stress above its allowed); the "
         "shell side's MAWP stays below its design pressure where the tubes' external rating "
         "does (Warning 97)",
         ratedThroughFailedCheck, nullptr},
        {"side-above-part",
         "each side's MAWP and MAP (the unit block and MAWPSumShl/MAWPSumTube) is at most every "
         "row of that side and prints no number while a row of the side prints N/D; the shell "
         "side's MAWP is at most the tubes' allowable external pressure",
         sideAbovePart, nullptr},
        {"map-below-mawp",
         "a part's MAP is not below its MAWP where both take the same allowable stress",
         mapBelowMawp, nullptr},
        {"twins-disagree",
         "an SI job and its metric twin agree within 0.5 % on every MAWP, MAP and nominal "
         "thickness; an SI job and its US twin agree on every verdict (a row below its design "
         "pressure in one is below in the other)",
         nullptr, twinsAgree},
        {"page-reproduces-row",
         "a page of a shell, head or cone reproduces its MAWP row from the thickness, diameter, "
         "stress, joint coefficient and allowances it prints (and the maximum allowable pressure "
         "it prints), within 0.5 % and the rounding; a junction page's cylinder is the cylinder "
         "built; under ASME VIII-1 a flat cover's row is at most UG-34's pressure at what its "
         "page prints (a bolted cover with C 0.3 and its bolting term, a high-pressure "
         "closure's cover at its C and D)",
         pageReproducesRow, nullptr},
        {"report-sound",
         "the run ends with the exit status its messages give (4 with an Error, else 5 with a "
         "side's MAWP below its design pressure, else 0); its "
         "report prints no NaN or Inf, no N/A without a message of the part, no page at the "
         "design pressure P 0, no placeholder label, screen line or foreign clause",
         reportSound, nullptr},
        {"page-side-pressure",
         "a tubesheet page prints the design pressure of each side its plate carries, never a "
         "positive pressure below the side's design pressure (the unit block's, or the shell's "
         "and the channel's pages where the run prints no table), and no part's page prints a "
         "design pressure P below both sides'",
         pagesAtSidePressure, nullptr},
        {"refused-part-rated", "a part an Error names prints no maximum allowable pressure (N/D)",
         refusedPartRated, nullptr},
        {"tubesheet-thickness",
         "a tubesheet's thickness in the assembly (TubShFrThkOut, TubShReThkOut) is its total "
         "thickness, base metal and cladding (ArTubShTotalThk), the cladding counted once",
         tubesheetThicknessAgrees, nullptr},
        {"ring-unchecked",
         "the shell's external-pressure length is shortened by stiffening rings only where a "
         "ring page checks them, and a ring that fails its check is not counted",
         ringChecked, nullptr},
        {"mdmt-colder-than-part",
         "each side's MDMT (and the unit's, the warmer side's) is no colder than the final MDMT "
         "of any part of the MDMT table on that side (a part counts for each side a row of its "
         "rates; a vessel without bundle's parts for the shell side)",
         mdmtCountsEveryPart, nullptr},
        {"test-pressure-below-code",
         "each side's test pressure is at least the code's least multiple of its design pressure "
         "at the side's lowest stress ratio St/Sd (1.3 hydrostatic, 1.1 pneumatic; the larger of "
         "1.25 St/Sd and 1.43 under the rules of two factors), or a Warning says it is below",
         testPressureAtLeastTheCodes, nullptr},
        {"not-rated-clean",
         "a part printed N/A, or whose page prints a failed check (ABOVE, BELOW its limit), is "
         "named by an Error, and a part printed N/D stands only in a run an Error ends: a "
         "Warning does not leave such a run clean",
         notRatedNotClean, nullptr},
        {"unit-implausible",
         "no tubesheet, flange or cover wider than twice the shell's outside diameter plus 12 in, "
         "no thickness above the shell's outside diameter, no shell-side head or cone asking above "
         "ten times the shell's nominal thickness, unless an Error names the part",
         unitPlausible, nullptr},
        {"weights",
         "the full weight (and a test weight) is at least the empty weight plus the water of both "
         "sides' volumes; the operating weight lies between the empty and the full weight",
         weightsHold, nullptr},
    };
    return kTable;
}

Violations check(const Run& run) {
    Violations out;
    for (const Invariant& i : invariantTable())
        if (i.one) i.one(run, out);
    return out;
}

Violations checkTwins(const Run& si, const Run& twin, const std::string& system) {
    Violations out;
    for (const Invariant& i : invariantTable())
        if (i.twins) i.twins(si, twin, system, out);
    return out;
}

}  // namespace kalvo::sweep
