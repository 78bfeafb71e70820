/*
 * Parses a page source into numbered pages and lays them out as a page file, a binary index and an
 * optional rich page file; it also checks and rewrites the equation source. For pages, PageBuilder
 * sends each source line to a handler by its prefix, and the handlers fill the page that current_
 * points to. Faults are gathered rather than thrown, and the output is assembled after a parse
 * without faults. buildEquations works separately, in one pass over its lines.
 */
#include "pages.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

namespace kalvo::databuild {

namespace {

constexpr std::size_t kColumns = 80;  // a header line
constexpr std::size_t kRowText = 79;  // a body row; column 80 is its flag
constexpr std::size_t kRows = 24;

struct Page {
    std::size_t line = 0;  // where the page starts in the source
    // Optional, so that a header given as blank still counts as given and a second one is refused.
    std::array<std::optional<std::string>, 2> header;
    std::vector<std::string> rows;  // each already in its record form
};

// Drops spaces at the end; a text of nothing but spaces becomes empty.
std::string withoutTrailingBlanks(std::string_view s) {
    const std::size_t n = s.find_last_not_of(' ');
    return std::string(n == std::string_view::npos ? std::string_view() : s.substr(0, n + 1));
}

bool printable(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return true;
}

// Serves a single run: run() moves the faults out and leaves the parsed pages behind, so a second
// source needs a new builder.
class PageBuilder {
  public:
    explicit PageBuilder(std::string_view family) : family_(family) {}
    PageBuildResult run(std::string_view source) {
        forEachLine(source,
                    [this](std::size_t lineNo, std::string_view line) { handle(lineNo, line); });
        PageBuildResult r;
        if (pages_.empty() && errors_.empty()) error(0, "the source holds no page");
        if (errors_.empty()) assemble(r);
        // Moved after assemble, which can still add faults about oversized records.
        r.errors = std::move(errors_);
        return r;
    }

  private:
    void error(std::size_t line, std::string message) {
        errors_.push_back({line, std::move(message)});
    }

    void handle(std::size_t lineNo, std::string_view line) {
        // Runs before the comment test, so comments must be ASCII too. Without the unsigned cast,
        // bytes from 0x80 up would be negative where char is signed and would pass the comparison.
        for (const char c : line)
            if (static_cast<unsigned char>(c) > 0x7E)
                return error(lineNo, "a page source holds ASCII characters only");
        // Lines are not trimmed, so a comment needs its # in the first column.
        if (line.empty() || line.front() == '#') return;
        if (line.starts_with("page")) return pageLine(lineNo, line);
        if (line.size() >= 3 && line[0] == 'h' && (line[1] == '1' || line[1] == '2') &&
            line[2] == '|')
            return headerLine(lineNo, line[1] - '1', line.substr(3));
        // The character between r and the bar is the row flag: "r |AB" has none, "rX|AB" has the
        // flag X.
        if (line.size() >= 3 && line[0] == 'r' && line[2] == '|')
            return rowLine(lineNo, line[1], line.substr(3));
        if (line.find_first_not_of(' ') == std::string_view::npos) return;
        error(lineNo, "not a page source line (page N, h1|, h2|, rF| or a # comment)");
    }

    void pageLine(std::size_t lineNo, std::string_view line) {
        // Cleared before any check, so that the lines after a faulty or repeated page line are not
        // added to the previous page.
        current_ = nullptr;
        pageSeen_ = true;
        std::string_view rest = line.substr(4);
        const std::size_t first = rest.find_first_not_of(' ');
        const std::size_t last = rest.find_last_not_of(' ');
        int n = 0;
        // At least one blank must part the word from the number: "page12" has its first non-blank
        // at 0 and is refused, as is "page" alone.
        const bool spaced = first != 0 && first != std::string_view::npos;
        if (spaced) rest = rest.substr(first, last - first + 1);
        // The end position must reach the end of the text, which refuses "12a"; a negative number
        // parses but fails the lower limit.
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        if (!spaced || ec != std::errc() || end != rest.data() + rest.size() || n < 1 ||
            n > kMaxPage)
            return error(lineNo,
                         "'page' needs a page number from 1 to " + std::to_string(kMaxPage));
        const auto [at, added] = pages_.try_emplace(n);
        if (!added)
            return error(lineNo, "page " + std::to_string(n) + " is given twice (first on line " +
                                     std::to_string(at->second.line) + ")");
        at->second.line = lineNo;
        // Elements of a std::map keep their address when others are inserted, so the pointer stays
        // valid while further pages are added.
        current_ = &at->second;
    }

    bool inPage(std::size_t lineNo) {
        if (!pageSeen_) error(lineNo, "a header line or row must follow a 'page' line");
        return current_ != nullptr;  // after a faulty 'page' line its lines are passed over
    }

    void headerLine(std::size_t lineNo, int which, std::string_view text) {
        if (!inPage(lineNo)) return;
        if (!printable(text)) return error(lineNo, "a header line holds printable ASCII only");
        // The length is measured before trailing blanks are dropped, so 81 characters are refused
        // even when the last is a blank.
        if (text.size() > kColumns)
            return error(lineNo, "a header line holds at most 80 characters, not " +
                                     std::to_string(text.size()));
        auto& slot = current_->header[static_cast<std::size_t>(which)];
        if (slot)
            return error(lineNo, "more than 2 header lines: h" + std::to_string(which + 1) +
                                     " is given twice");
        slot = withoutTrailingBlanks(text);
    }

    void rowLine(std::size_t lineNo, char flag, std::string_view text) {
        if (!inPage(lineNo)) return;
        if (!printable(text) || !printable(std::string_view(&flag, 1)))
            return error(lineNo, "a row holds printable ASCII only");
        // Thanks to this limit the resize below can lengthen a row but not cut it.
        if (text.size() > kRowText)
            return error(lineNo, "a row holds at most 79 characters before its flag, not " +
                                     std::to_string(text.size()));
        if (current_->rows.size() == kRows) return error(lineNo, "more than 24 rows on a page");
        std::string row = withoutTrailingBlanks(text);
        // The flag has to land in column 80, so the blanks before it are put back: "rX|AB" becomes
        // AB, 77 blanks and X. A row without a flag stays short.
        if (flag != ' ') {
            row.resize(kRowText, ' ');
            row += flag;
        }
        current_->rows.push_back(std::move(row));
    }

    // The record of a page: 2 header lines and 24 rows, each ended by a line feed.
    static std::string record(const Page& p) {
        std::string r;
        // Absent headers and rows become empty lines, so a record has 26 line feeds whatever the
        // source gave.
        for (const auto& h : p.header) r += (h ? *h : std::string()) + '\n';
        for (std::size_t i = 0; i < kRows; ++i) r += (i < p.rows.size() ? p.rows[i] : "") + '\n';
        return r;
    }

    void assemble(PageBuildResult& r) {
        Page missing;  // prints nothing: its first row is flagged 'X'
        missing.rows.push_back(std::string(kRowText, ' ') + 'X');
        const int highest = pages_.rbegin()->first;
        std::string file;
        std::vector<std::int32_t> entries{0};
        for (int n = 1; n <= highest; ++n) {
            const auto it = pages_.find(n);
            const Page& p = it == pages_.end() ? missing : it->second;
            const std::string rec = record(p);
            // The limit can be reached by a page that passed the line checks: 26 full lines of 80
            // characters and a line feed make 2106 bytes, more than 2048.
            if (rec.size() > kMaxRecord)
                error(p.line, "page " + std::to_string(n) + " makes a record of " +
                                  std::to_string(rec.size()) + " bytes; at most " +
                                  std::to_string(kMaxRecord) + " fit");
            file += rec;
            // Taken after the record is appended, so the value is the offset of its closing line
            // feed: a first record of 100 bytes gives 99. The highest page adds no entry, which
            // with the leading 0 makes as many entries as pages.
            if (n < highest) entries.push_back(static_cast<std::int32_t>(file.size() - 1));
        }
        if (!errors_.empty()) return;
        for (const char c : file) r.pages.push_back(static_cast<std::byte>(c));
        if (!family_.empty()) {
            // The rich page file: the pages the source holds, each under its key.
            std::string rich;
            // Runs over the pages given in the source, so gaps get no filler here, and header
            // lines are left out.
            for (const auto& [n, p] : pages_) {
                char number[8];
                std::snprintf(number, sizeof number, "%04d", n);
                rich += "@@" + std::string(family_) + number + '\n';
                for (std::size_t i = 0; i < kRows; ++i)
                    rich += (i < p.rows.size() ? p.rows[i] : "") + '\n';
            }
            for (const char c : rich) r.rich.push_back(static_cast<std::byte>(c));
        }
        // Written byte by byte, lowest first, so the file does not depend on the machine's byte
        // order: 300 becomes 2C 01 00 00 in hexadecimal.
        for (const std::int32_t v : entries)
            for (int b = 0; b < 4; ++b)
                r.index.push_back(
                    static_cast<std::byte>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFFu));
    }

    // A view, so the caller's family text must outlive the run.
    std::string_view family_;
    std::map<int, Page> pages_;
    Page* current_ = nullptr;
    // Tells a stray line before the first page line, which is reported, from one after a faulty
    // page line, which is skipped; current_ is null in both cases.
    bool pageSeen_ = false;
    std::vector<Diagnostic> errors_;
};

}  // namespace

PageBuildResult buildPageFiles(std::string_view source, std::string_view family) {
    return PageBuilder(family).run(source);
}

int buildPageFile(const std::string& sourcePath, const std::string& pagePath,
                  const std::string& indexPath, std::string& err, const std::string& richPath) {
    std::string text;
    if (!readWholeFile(sourcePath, text, err)) return 2;
    std::string family;
    if (!richPath.empty()) {
        // Keeps what follows the last slash and ends it at the first dot: "a/b/ABCD.txt" gives
        // ABCD. A name without a dot is kept whole.
        const std::size_t slash = sourcePath.find_last_of('/');
        family = sourcePath.substr(slash == std::string::npos ? 0 : slash + 1);
        family = family.substr(0, family.find('.'));
    }
    const PageBuildResult r = buildPageFiles(text, family);
    if (!r.ok()) {
        err += formatDiagnostics(sourcePath, r.errors);
        return 1;
    }
    if (!writeWholeFile(pagePath, r.pages, err) || !writeWholeFile(indexPath, r.index, err))
        return 2;
    // The condition groups as (no rich path, or rich file written) ? 0 : 2.
    return richPath.empty() || writeWholeFile(richPath, r.rich, err) ? 0 : 2;
}

EquationBuildResult buildEquations(std::string_view source) {
    EquationBuildResult r;
    std::map<std::string, std::size_t> seen;
    forEachLine(source, [&](std::size_t lineNo, std::string_view line) {
        const std::size_t first = line.find_first_not_of(' ');
        // Unlike in a page source, blanks may stand before the #, and comments are skipped before
        // the character check.
        if (first == std::string_view::npos || line[first] == '#') return;
        if (!printable(line))
            return r.errors.push_back({lineNo, "an equation line holds printable ASCII only"});
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos)
            return r.errors.push_back({lineNo, "expected EQUATIONnnnnn | formula text"});
        // The bar cannot lie before the first non-blank, so the subtraction does not wrap; a line
        // starting with the bar gives an empty key, which is refused next.
        const std::string key = withoutTrailingBlanks(line.substr(first, bar - first));
        // Eight letters and five digits make 13 characters; the digit search starts at index 8,
        // just after the letters.
        const bool keyOk = key.size() == 13 && key.starts_with("EQUATION") &&
                           key.find_first_not_of("0123456789", 8) == std::string::npos;
        if (!keyOk)
            return r.errors.push_back(
                {lineNo, "an equation key is EQUATION and five digits, not '" + key + "'"});
        if (const auto at = seen.find(key); at != seen.end())
            return r.errors.push_back({lineNo, key + " is already given on line " +
                                                   std::to_string(at->second)});
        seen[key] = lineNo;
        std::string_view formula = line.substr(bar + 1);
        while (!formula.empty() && formula.front() == ' ') formula.remove_prefix(1);
        // Lines keep the order of the source: "EQUATION00012 |  a = b" is written as
        // "EQUATION00012|a = b". An empty formula is accepted.
        r.file += key + "|" + withoutTrailingBlanks(formula) + "\n";
    });
    if (!r.ok()) r.file.clear();
    return r;
}

int buildEquationFile(const std::string& sourcePath, const std::string& outPath,
                      std::string& err) {
    std::string text;
    if (!readWholeFile(sourcePath, text, err)) return 2;
    const EquationBuildResult r = buildEquations(text);
    if (!r.ok()) {
        err += formatDiagnostics(sourcePath, r.errors);
        return 1;
    }
    std::vector<std::byte> bytes;
    for (const char c : r.file) bytes.push_back(static_cast<std::byte>(c));
    return writeWholeFile(outPath, bytes, err) ? 0 : 2;
}

}  // namespace kalvo::databuild
