#include "support/run_reading.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace kalvo::test {

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

namespace {

bool pageBreakMarker(const std::string& l) {
    return l.find("- Page Break -") != std::string::npos ||
           l.find("- Component Break -") != std::string::npos;
}

bool sectionMarker(const std::string& l) {
    return l.rfind("[Section ", 0) == 0;
}

// A line the plain copy leaves out beside the markers: a picture reference or a section
// break written "[Page break]".
bool notPageText(const std::string& l) {
    return l.rfind("$$$", 0) == 0 || l.rfind("[Page break]", 0) == 0;
}

}  // namespace

std::vector<std::string> reportText(const std::string& vmo) {
    std::vector<std::string> out;
    for (std::string l : textLines(vmo)) {
        l = l.substr(0, l.find('\t'));
        if (pageBreakMarker(l) || sectionMarker(l) || notPageText(l)) continue;
        out.push_back(l);
    }
    return out;
}

bool resultList(const std::vector<std::string>& results, const std::string& key,
                std::vector<double>& values) {
    const std::string head = key + ",0,";
    const auto at = std::find_if(results.begin(), results.end(),
                                 [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    if (at == results.end()) return false;
    // A count or an element that is no number is no list (a damaged file, never an exception).
    const std::string count = at->substr(head.size());
    char* end = nullptr;
    const unsigned long n = std::strtoul(count.c_str(), &end, 10);
    if (end == count.c_str() || static_cast<std::size_t>(results.end() - at) <= n) return false;
    values.clear();
    for (std::size_t k = 1; k <= n; ++k) {
        const std::string& el = *(at + static_cast<std::ptrdiff_t>(k));
        if (el.find_first_not_of(" ,") == std::string::npos) {
            values.push_back(0);
            continue;
        }
        const double v = std::strtod(el.c_str(), &end);
        if (end == el.c_str()) return false;
        values.push_back(v);
    }
    return true;
}

std::vector<MawpRow> mawpTable(const std::vector<std::string>& report) {
    std::vector<MawpRow> rows;
    constexpr std::size_t kName = 25, kSide = 26;  // name field, side letter (from 0)
    bool inTable = false;
    for (const std::string& l : report) {
        if (l.find("MAXIMUM ALLOWABLE PRESSURES OF THE COMPONENTS") != std::string::npos) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        // The table ends at the first blank line after its rows (the next section, the MDMT
        // table or, where the design code has none, the test pressures, follows it), or at the
        // title of the next page where the table's last page is full (its lines all begin
        // with a blank).
        if (l.find_first_not_of(' ') == std::string::npos) {
            if (!rows.empty()) break;
            continue;
        }
        if (!rows.empty() && l.front() != ' ') break;
        if (l.size() <= kSide + 1) continue;
        std::string name = l.substr(1, kName - 1);
        name.erase(name.find_last_not_of(' ') + 1);
        const char side = l[kSide];
        if (name.empty() || name == "Component" || l[kName] != ' ' ||
            (side != 'S' && side != 'T' && side != ' '))
            continue;
        std::istringstream in(l.substr(kSide));
        std::vector<std::string> f;
        for (std::string w; in >> w;) f.push_back(w);
        const std::size_t at = side == ' ' ? 2 : 3;  // temperature, stress, then the MAWP
        if (f.size() <= at) continue;
        MawpRow row;
        row.name = name, row.side = side, row.mawp = f[at];
        // The values of the row with the marks of the lowest of a side apart: temperature,
        // stress, MAWP, then the same at the test temperature.
        std::vector<std::string> values;
        for (std::size_t k = side == ' ' ? 0 : 1; k < f.size(); ++k) {
            if (f[k] == "*" || f[k] == "+") {
                (values.size() <= 3 ? row.mawpMark : row.mapMark) = f[k][0];
                continue;
            }
            values.push_back(f[k]);
        }
        values.resize(6);
        row.temp = values[0], row.stress = values[1];
        row.ambTemp = values[3], row.ambStress = values[4], row.map = values[5];
        rows.push_back(row);
    }
    return rows;
}

UnitBlock unitBlock(const std::vector<std::string>& report) {
    UnitBlock b;
    const auto at = std::find_if(report.begin(), report.end(), [](const std::string& l) {
        return l.find("MAXIMUM ALLOWABLE PRESSURES OF THE UNIT") != std::string::npos;
    });
    if (at == report.end()) return b;
    b.found = true;
    // " Shell side   150        150             Front tubesheet": the design pressure and the
    // MAWP, then the part; under "MAP (test T)" the MAP and its part.
    bool maps = false;
    for (auto it = at + 1; it != report.end() && it - at < 12; ++it) {
        const std::string& l = *it;
        if (l.find("MAP (test T)") != std::string::npos) maps = true;
        const bool shell = l.rfind(" Shell side", 0) == 0, tube = l.rfind(" Tube side", 0) == 0;
        if (!shell && !tube) continue;
        SideBlock& s = shell ? b.shell : b.tube;
        std::istringstream in(l.substr(11));
        std::string first, second;
        in >> first;
        if (!maps) in >> second;
        std::string by;
        std::getline(in >> std::ws, by);
        by.erase(by.find_last_not_of(' ') + 1);
        if (maps) {
            s.map = first, s.mapBy = by;
        } else {
            s.design = first, s.mawp = second, s.mawpBy = by;
        }
    }
    return b;
}

std::vector<SummaryMessage> summaryMessages(const std::string& out) {
    static const std::regex kLine("  (Error|Warning|Limit|Suggestion|Note) ([0-9]+), (.*?): (.*)");
    std::vector<SummaryMessage> messages;
    for (const std::string& l : textLines(out)) {
        std::smatch m;
        if (!std::regex_match(l, m, kLine)) continue;
        messages.push_back({m[1], std::stol(m[2]), m[3], m[4]});
    }
    return messages;
}

std::string summaryName(const std::string& row, const std::vector<std::string>& results) {
    const std::string name = row.rfind("Nozzle ", 0) == 0 ? row.substr(0, row.find(',')) : row;
    const auto sp = name.rfind(' ');
    if (name.rfind("Nozzle ", 0) != 0 || sp == std::string::npos) return name;
    std::vector<std::string> marks;  // the nozzles' marks, first nozzle first
    auto it = std::find_if(results.begin(), results.end(), [](const std::string& l) {
        return l.rfind("ArMatsCompName,0,", 0) == 0;
    });
    if (it != results.end()) ++it;
    for (; it != results.end() && !it->empty() && it->front() == '"'; ++it) {
        std::istringstream in(it->substr(1, it->rfind('"') - 1));
        std::string first, mark, more;
        if (in >> first >> mark && !(in >> more) && first == "Nozzle") marks.push_back(mark);
    }
    const auto m = std::find(marks.begin(), marks.end(), name.substr(sp + 1));
    if (m == marks.end() || m - marks.begin() >= 26) return name;
    return name.substr(0, sp + 1) + static_cast<char>('A' + (m - marks.begin()));
}

Findings mawpInvariants(const MawpNames& names, const std::vector<MawpRow>& table,
                        const std::vector<std::string>& results) {
    Findings found;
    std::vector<double> shell, tube;
    if (!resultList(results, "MAWPSumShl", shell) || !resultList(results, "MAWPSumTube", tube))
        return found;  // no design ran
    const auto named = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    const std::string kNotDesigned = "N/D";  // a component not designed
    std::vector<std::string> notDesignedSeen;
    long rows = 0;
    for (const MawpRow& row : table) {
        const std::string where = row.name + " (" + row.side + ")";
        if (named(names.given, row.name)) continue;
        const bool notDesigned = named(names.notDesigned, row.name);
        if (notDesigned || row.mawp == kNotDesigned) {
            if (!notDesigned)
                found.push_back({row.name, "the MAWP table prints " + kNotDesigned + " for " +
                                               where +
                                               ": a value of its material is lacking and it is "
                                               "not designed; a case that means it names the "
                                               "row with mawp-not-designed"});
            if (row.mawp != kNotDesigned)
                found.push_back(
                    {row.name, where + " is named not designed and prints " + row.mawp});
            else
                notDesignedSeen.push_back(row.name);
            continue;
        }
        ++rows;
        char* end = nullptr;
        const double value = std::strtod(row.mawp.c_str(), &end);
        if (end == row.mawp.c_str() || *end != '\0') {
            found.push_back({row.name, "the MAWP table prints " + row.mawp + " for " + where});
            continue;
        }
        const double design = row.side == 'T' ? tube.at(0) : shell.at(0);
        // Half a unit of the last printed digit.
        const auto dot = row.mawp.find('.');
        const std::size_t decimals = dot == std::string::npos ? 0 : row.mawp.size() - dot - 1;
        const double rounding = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
        if (value + rounding + 1e-6 < design && !names.belowDesignTold) {
            std::ostringstream s;
            s << where << ": MAWP " << row.mawp << " below the design pressure " << design;
            found.push_back({row.name, s.str()});
        }
    }
    if (rows == 0)
        found.push_back({"", "no MAWP table in the report of a run that designs its components"});
    for (const std::string& n : names.notDesigned)
        if (!named(notDesignedSeen, n))
            found.push_back({n, "the MAWP table has no row " + n + " that prints " + kNotDesigned});
    return found;
}

Findings silentNotAvailable(const std::vector<std::string>& silentNa,
                            const std::vector<MawpRow>& table, const std::string& out,
                            const std::vector<std::string>& results) {
    Findings found;
    for (const std::string& n : silentNa)
        if (!std::any_of(table.begin(), table.end(),
                         [&](const MawpRow& row) { return row.name == n && row.mawp == "N/A"; }))
            found.push_back({n, "silent-na names " + n + ", and no row of that name prints N/A"});
    const auto outLines = textLines(out);
    for (const MawpRow& row : table) {
        if (row.mawp != "N/A") continue;
        if (std::find(silentNa.begin(), silentNa.end(), row.name) != silentNa.end()) continue;
        const std::string named = ", " + summaryName(row.name, results) + ": ";
        const bool told = std::any_of(outLines.begin(), outLines.end(), [&](const std::string& l) {
            return (l.rfind("  Error ", 0) == 0 || l.rfind("  Warning ", 0) == 0) &&
                   l.find(named) != std::string::npos;
        });
        if (!told)
            found.push_back({row.name, "the MAWP table prints N/A for " + row.name + " (" +
                                           row.side +
                                           ") and no Error or Warning of that component "
                                           "stands in the run"});
    }
    return found;
}

Findings pageLayerFindings(const std::string& log) {
    Findings found;
    for (const std::string& l : textLines(log))
        if (l.find(" ShowPage - Page ") != std::string::npos &&
            (l.find(" field markers and ") != std::string::npos ||
             l.find(" not fit the field") != std::string::npos))
            found.push_back({"", l});
    return found;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

namespace {

// "-?[0-9]+(\\.[0-9]*)?": digits, a point and more digits, a sign before.
bool isNumber(const std::string& w) {
    std::size_t k = w.size() > 1 && w[0] == '-' ? 1 : 0;
    const std::size_t digits = k;
    while (k < w.size() && std::isdigit(static_cast<unsigned char>(w[k]))) ++k;
    if (k == digits) return false;
    if (k < w.size() && w[k] == '.') ++k;
    while (k < w.size() && std::isdigit(static_cast<unsigned char>(w[k]))) ++k;
    return k == w.size();
}

// The labels of a report line: the words of each run of text between runs of two or more
// blanks, up to the first number.
std::vector<std::string> lineLabels(const std::string& line) {
    std::vector<std::string> out;
    // The runs of text between runs of two or more blanks.
    std::vector<std::string> runs;
    for (std::size_t at = 0; at <= line.size();) {
        const std::size_t gap = line.find("  ", at);
        runs.push_back(line.substr(at, gap == std::string::npos ? std::string::npos : gap - at));
        if (gap == std::string::npos) break;
        at = line.find_first_not_of(' ', gap);
        if (at == std::string::npos) break;
    }
    for (const std::string& run : runs) {
        std::string label;
        for (const std::string& w : words(run)) {
            if (isNumber(w)) break;
            label += (label.empty() ? "" : " ") + w;
        }
        if (!label.empty()) out.push_back(label);
    }
    return out;
}

// Labels that hold a field's place without naming its quantity. Those of the flange,
// floating-head ring, tubesheet, bellows and bolted-joint pages still to be renamed with the
// work on those components are left to the page-text test's list (tests/report); the labels
// that only they print are taken off here until they are renamed.
bool placeholderLabel(const std::string& label) {
    static const std::regex kPlaceholder(
        "Further [a-z ]+|Ring dimension|Dimension [0-9]+|Ratio|Moment|Length");
    static const std::vector<std::string> kStillToRename = {"Further diameter",
                                                            "Ring dimension",
                                                            "Further width",
                                                            "Further bolt load",
                                                            "Further moment",
                                                            "Further force",
                                                            "Ratio",
                                                            "Moment",
                                                            "Length"};
    if (label.find_first_of("FRDML") != 0) return false;
    return std::regex_match(label, kPlaceholder) &&
           std::find(kStillToRename.begin(), kStillToRename.end(), label) == kStillToRename.end();
}

// A clause number of the RUVOZ rules ("C9.1.4.2b1", "C4.9.2").
bool ruvozClause(const std::string& w) {
    if (w.empty() || (w[0] != 'C' && w[0] != '(')) return false;
    static const std::regex kClause(
        "\\(?C[0-9]+\\.[0-9]+\\.[0-9]+(\\.[0-9]+)*[a-z]?[0-9]*[),.;:]*");
    return std::regex_match(w, kClause);
}

// The "Page N of M" line that ends a page of several.
bool pageOfLine(const std::string& l) {
    if (l.find("Page") == std::string::npos) return false;
    static const std::regex kPageOf(" *Page +[0-9]+ +of +[0-9]+ *");
    return std::regex_match(l, kPageOf);
}

// A page of the report, its lines from one page break (or "Page N of M" line) to the next,
// whose every number (the "Page N of M" line left out) is 0 reports nothing: it fails with
// at least two numbers, all 0.
void checkNoZeroPage(const std::vector<std::string>& page, const std::string& file,
                     Findings& found) {
    int numbers = 0;
    for (const std::string& l : page) {
        if (pageOfLine(l)) continue;
        for (const std::string& w : words(l)) {
            if (!isNumber(w)) continue;
            if (std::strtod(w.c_str(), nullptr) != 0.0) return;
            ++numbers;
        }
    }
    if (numbers < 2) return;
    std::string text;
    for (const std::string& l : page) text += l + "\n";
    found.push_back({"", file + ": a page whose values are all 0:\n" + text});
}

}  // namespace

Findings reportFileFindings(const std::string& file, const std::string& vmo,
                            const std::vector<std::string>& results) {
    Findings found;
    const bool ruvoz = std::any_of(results.begin(), results.end(), [](const std::string& l) {
        return l.rfind("DesignCodeSpec,2.", 0) == 0 || l.rfind("DesignCodeSpec,3.", 0) == 0;
    });
    // A run that an Error message stopped leaves the pages of what it did not calculate at
    // 0: the zero-page check holds the runs that end without one.
    const bool stopped = std::any_of(results.begin(), results.end(), [](const std::string& l) {
        return l.rfind("Message,Error;", 0) == 0;
    });
    static const std::regex kScreenKey("F[0-9]+=[A-Z].*");
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)); };
    // The page text of each line of the report file (before its TAB), paged by its page and
    // component breaks.
    std::vector<std::string> page;
    for (std::string l : textLines(vmo)) {
        l = l.substr(0, l.find('\t'));
        if (pageBreakMarker(l)) {
            if (!stopped) checkNoZeroPage(page, file, found);
            page.clear();
            continue;
        }
        if (sectionMarker(l)) continue;
        if (!notPageText(l))
            for (const std::string bad : {"NaN", "Inf"})
                for (auto at = l.find(bad); at != std::string::npos; at = l.find(bad, at + 1))
                    if ((at == 0 || !word(l[at - 1])) && (at + 3 == l.size() || !word(l[at + 3])))
                        found.push_back({"", file + ": " + l});
        page.push_back(l);
        // A "Page N of M" line ends its page.
        if (pageOfLine(l)) {
            if (!stopped) checkNoZeroPage(page, file, found);
            page.clear();
        }
        for (const std::string& label : lineLabels(l))
            if (placeholderLabel(label))
                found.push_back({"", file + ": the label \"" + label +
                                         "\" does not say what its value is: " + l});
        for (const std::string& w : words(l)) {
            if (w[0] == 'F' && std::regex_match(w, kScreenKey))
                found.push_back({"", file + ": a line of the screen in the report: " + l});
            if (!ruvoz && ruvozClause(w))
                found.push_back({"", file + ": a RUVOZ clause in a run under other rules: " + l});
        }
    }
    if (!stopped) checkNoZeroPage(page, file, found);
    return found;
}

}  // namespace kalvo::test
