/*
 * Expands the keyword source line by line into a fixed table indexed by position, then renders
 * that table as a C++ array. A builder carries the current group, the next free position and the
 * first copy of each keyword from line to line, so the order of source lines matters. Each row is
 * parsed and checked in full before its keywords are placed. Faults are collected while reading
 * goes on, and a single fault empties the table, so no partial result leaves the builder.
 */
#include "keywords.h"

#include <charconv>
#include <cstddef>
#include <map>
#include <span>

namespace kalvo::databuild {
namespace {

// First position and last used position of groups 1 to 6.
constexpr std::array<int, 6> kGroupFirst{1, 201, 301, 501, 601, 701};
// Both bounds are inclusive positions counted from 1. Positions between one group's last and the
// next group's first, such as 129 to 200, stay fillers.
constexpr std::array<int, 6> kGroupLastUsed{128, 215, 422, 585, 650, 741};

bool keywordText(std::string_view k) {
    if (k.size() != 4) return false;
    for (char c : k)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// The whole text must be digits: empty text, trailing characters, a minus sign with a nonzero
// value and a value too big for 64 bits all give false. After false, v may still have changed, as
// "12x" stores 12.
bool number(std::string_view s, std::int64_t& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= 0;
}

// "first-last" or a single number; a single number gives first == last and no step.
struct Range {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool run = false;
};
// The comma expression copies first into last once the number has parsed, so callers can read both
// ends either way. A falling range such as "9-5" is refused; "5-5" is a run of one.
bool range(std::string_view s, Range& r) {
    const auto dash = s.find('-');
    if (dash == std::string_view::npos) {
        r.run = false;
        return number(s, r.first) && ((r.last = r.first), true);
    }
    r.run = true;
    return number(trim(s.substr(0, dash)), r.first) && number(trim(s.substr(dash + 1)), r.last) &&
           r.last >= r.first;
}

class KeywordBuilder {
  public:
    // Slots must exist before any line is read, because onLine writes them by index. The result is
    // moved out, so a builder serves one run only.
    KeywordBuildResult run(std::string_view source) {
        res_.rows.assign(kKeywordPositions, KeywordRow{});
        forEachLine(source, [&](std::size_t n, std::string_view line) { onLine(n, trim(line)); });
        if (!res_.ok()) res_.rows.clear();
        return std::move(res_);
    }

  private:
    void fail(std::size_t line, std::string msg) { res_.errors.push_back({line, std::move(msg)}); }

    // Reports at most one fault per line, then leaves it; later lines are still checked against
    // the state reached so far.
    void onLine(std::size_t n, std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        if (line.starts_with("group ")) {
            std::int64_t g = 0;
            // Group numbers must rise but may skip, so a group cannot be reopened.
            if (!number(trim(line.substr(6)), g) || g < 1 || g > 6 || g <= group_) {
                fail(n, "groups run 1 to 6 in order");
                return;
            }
            group_ = static_cast<int>(g);
            next_ = kGroupFirst[static_cast<std::size_t>(group_ - 1)];
            return;
        }
        if (group_ == 0) {
            fail(n, "a keyword before the first group line");
            return;
        }
        int pos = next_;
        if (line.front() == '@') {
            const auto sp = line.find(' ');
            std::int64_t p = 0;
            if (sp == std::string_view::npos || !number(line.substr(1, sp - 1), p) ||
                p > kKeywordPositions) {
                fail(n, "a pin is @ and a position");
                return;
            }
            // A pin also moves the sequence: rows after it continue from the pinned position.
            pos = static_cast<int>(p);
            line = trim(line.substr(sp));
        }
        const auto parts = split(line, '|');
        if (parts.size() < 3 || parts.size() > 4) {
            fail(n, "a row is keyword | interface id | master cell [| note]");
            return;
        }
        std::string_view first = parts[0], last = parts[0];
        if (const auto dash = parts[0].find('-'); dash != std::string_view::npos) {
            first = trim(parts[0].substr(0, dash));
            last = trim(parts[0].substr(dash + 1));
        }
        for (std::string_view k : {first, last})
            if (!keywordText(k)) {
                fail(n, "a keyword is 4 characters of A-Z and 0-9: \"" + std::string(k) + "\"");
                return;
            }
        Range id, cell;
        if (!range(parts[1], id) || !range(parts[2], cell)) {
            fail(n, "an interface id or master cell is a number or a range first-last");
            return;
        }
        const bool run = first != last;
        // For ABCA-ABCD the count is 'D' - 'A' + 1 = 4. A falling run gives a count below 2, and
        // sameKind refuses a step from digits into letters.
        const int count = run ? last[3] - first[3] + 1 : 1;
        const bool digits = first[3] >= '0' && first[3] <= '9';
        const bool sameKind = digits == (last[3] >= '0' && last[3] <= '9');
        if (run && (first.substr(0, 3) != last.substr(0, 3) || count < 2 || !sameKind)) {
            fail(n, "a run's keywords differ only in their last character, rising");
            return;
        }
        // A single number passes here and is shared by every keyword of the run; a range must have
        // exactly one value per keyword.
        for (const Range& r : {id, cell})
            if (r.run && r.last - r.first + 1 != count) {
                fail(n, "a run's letters or digits do not match its ranges");
                return;
            }
        const int lo = kGroupFirst[static_cast<std::size_t>(group_ - 1)];
        const int hi = kGroupLastUsed[static_cast<std::size_t>(group_ - 1)];
        // This check also keeps the index pos + i - 1 below inside the rows, even for a pin at 0.
        if (pos < lo || pos + count - 1 > hi) {
            fail(n, "position " + std::to_string(pos) + " lies outside group " +
                        std::to_string(group_) + " (" + std::to_string(lo) + " to " +
                        std::to_string(hi) + ")");
            return;
        }
        // In group 2 at position 201, "ABCA-ABCC | 10-12 | 7" fills 201 to 203 with ids 10, 11 and
        // 12, each with cell 7, and leaves next_ at 204.
        for (int i = 0; i < count; ++i) {
            std::string k(first);
            k[3] = static_cast<char>(first[3] + i);
            KeywordRow row{k, id.first + (id.run ? i : 0), cell.first + (cell.run ? i : 0)};
            KeywordRow& slot = res_.rows[static_cast<std::size_t>(pos + i - 1)];
            // Pins can point back into filled positions, so an occupied slot is possible.
            if (!slot.keyword.empty()) {
                fail(n, "position " + std::to_string(pos + i) + " is taken twice");
                return;
            }
            // A keyword may stand at several positions, in any group, as long as id and cell
            // agree.
            if (const auto seen = first_.find(k);
                seen != first_.end() &&
                (seen->second.id != row.id || seen->second.cell != row.cell)) {
                fail(n, "the second copy of " + k + " differs from the first in id or cell");
                return;
            }
            // Copy into the map before the move empties row; emplace keeps an existing entry, so
            // the first copy stays the reference.
            first_.emplace(k, row);
            slot = std::move(row);
        }
        next_ = pos + count;
    }

    KeywordBuildResult res_;
    int group_ = 0;
    int next_ = 0;
    std::map<std::string, KeywordRow> first_;
};

}  // namespace

KeywordBuildResult buildKeywordTable(std::string_view source) {
    return KeywordBuilder().run(source);
}

// Rows are written in order, so their index becomes the array index. A filler becomes four spaces
// with id and cell 0; any other keyword needs its four characters, as k[0] to k[3] are read
// unchecked.
std::string keywordTableSource(const std::vector<KeywordRow>& rows) {
    std::string s =
        "// Generated by kalvo_databuild keywords from data/tables/change-keywords.txt.\n"
        "#include \"input/keywords.h\"\n\n"
        "namespace kalvo {\n\n"
        "const std::array<ChangeKeyword, kChangeKeywordPositions> kChangeKeywordTable{{\n";
    for (const KeywordRow& r : rows) {
        const std::string k = r.keyword.empty() ? std::string("    ") : r.keyword;
        s += "    {{'" + std::string(1, k[0]) + "', '" + k[1] + "', '" + k[2] + "', '" + k[3] +
             "'}, " + std::to_string(r.id) + ", " + std::to_string(r.cell) + "},\n";
    }
    s += "}};\n\n}  // namespace kalvo\n";
    return s;
}

int buildKeywordFile(const std::string& sourcePath, const std::string& outputPath,
                     std::string& err) {
    return buildGeneratedSource(
        sourcePath, outputPath, err, [](const std::string& text) { return buildKeywordTable(text); },
        [](const auto& r) { return keywordTableSource(r.rows); });
}

}  // namespace kalvo::databuild
