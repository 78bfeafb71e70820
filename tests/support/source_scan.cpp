/*
 * Turns C++ source text into a flat token list in one forward pass and answers bracket questions
 * on that list. The helpers take the list with indices into it, so an index holds only for the
 * list it was found in. splitArgs finds its end through closing, and its ranges can go straight to
 * joined. Beyond brackets and commas no grammar is known.
 */
#include "support/source_scan.h"

#include <algorithm>
#include <cctype>

namespace kalvo::test {

namespace {

// The cast is needed for bytes above 127: isalpha on a negative char is undefined.
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    int line = 1;
    bool lineStart = true;  // only blanks so far on this line
    std::size_t i = 0;
    auto skipLiteral = [&](char quote) {
        ++i;
        while (i < s.size() && s[i] != quote) {
            // Steps over the escaped character, so an escaped quote does not end the literal; an
            // escaped line end is still counted by the next check.
            if (s[i] == '\\') ++i;
            if (i < s.size() && s[i] == '\n') ++line;
            ++i;
        }
        ++i;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#' && lineStart) {  // a preprocessor line, with its continuations
            while (i < s.size() && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            // The line end is left to the main loop, which counts it and sets lineStart again.
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            // Both characters are passed first, so the opening star cannot also serve as the
            // closing one.
            i += 2;
            while (i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/')) {
                if (s[i] == '\n') ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        // Must come before the identifier branch, which would take the R as a name and leave the
        // rest to be read as an ordinary literal, ending at the first inner quote.
        if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') {  // raw string R"d( ... )d"
            const std::size_t open = s.find('(', i);
            // For R"ab(x)ab" at index 0, open is 4, the delimiter is the 2 characters from index
            // 2, and the search is for )ab".
            const std::string close = ")" + std::string(s.substr(i + 2, open - i - 2)) + "\"";
            const std::size_t end = s.find(close, open);
            for (std::size_t k = i; k < std::min(end, s.size()); ++k)
                if (s[k] == '\n') ++line;
            i = end == std::string_view::npos ? s.size() : end + close.size();
            continue;
        }
        if (c == '"' || c == '\'') {
            skipLiteral(c);
            continue;
        }
        Token t;
        t.line = line;
        if (identStart(c)) {
            const std::size_t b = i;
            while (i < s.size() && identChar(s[i])) ++i;
            t.kind = Token::Ident;
            t.text = std::string(s.substr(b, i - b));
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            const std::size_t b = i;
            // A sign joins the number only right after an e or E: 2.5e-3f is one token, 1-2 is
            // three.
            while (i < s.size() && (identChar(s[i]) || s[i] == '.' || s[i] == '\'' ||
                                    ((s[i] == '+' || s[i] == '-') &&
                                     (s[i - 1] == 'e' || s[i - 1] == 'E'))))
                ++i;
            t.kind = Token::Number;
            t.text = std::string(s.substr(b, i - b));
            // Digit separators go, so 1'000 and 1000 compare equal; a suffix such as f stays.
            t.text.erase(std::remove(t.text.begin(), t.text.end(), '\''), t.text.end());
        } else if (c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            t.text = "::";
            i += 2;
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '>') {
            t.text = "->";
            i += 2;
        } else {
            t.text = std::string(1, c);
            ++i;
        }
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<std::filesystem::path> sourceFiles(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h") files.push_back(entry.path());
    }
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

// The three bracket kinds share one depth count. In f(a[1], b) the call opens at token 1; the
// square brackets raise the depth to 2 and back, and the result is 8.
std::size_t closing(const std::vector<Token>& t, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        const std::string& x = t[i].text;
        if (t[i].kind != Token::Punct) continue;
        if (x == "(" || x == "[" || x == "{") ++depth;
        if (x == ")" || x == "]" || x == "}") {
            if (--depth == 0) return i;
        }
    }
    return t.size();
}

// For f(a[1], b) with open at 1 the parts are [2, 6) and [7, 8). Empty brackets and a bracket that
// is never closed both give no parts; a trailing comma gives an empty last range.
std::vector<std::pair<std::size_t, std::size_t>> splitArgs(const std::vector<Token>& t,
                                                           std::size_t open) {
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    const std::size_t end = closing(t, open);
    if (end == open + 1 || end >= t.size()) return parts;
    std::size_t first = open + 1;
    int depth = 0;
    for (std::size_t i = open + 1; i < end; ++i) {
        const std::string& x = t[i].text;
        if (t[i].kind != Token::Punct) continue;
        if (x == "(" || x == "[" || x == "{") ++depth;
        if (x == ")" || x == "]" || x == "}") --depth;
        // A "<" of a template argument list holds commas too (std::array<T, N>): only
        // brackets count, so a comma inside <...> at depth 0 splits, which the callers
        // never meet in the expressions they read.
        if (x == "," && depth == 0) {
            parts.emplace_back(first, i);
            first = i + 1;
        }
    }
    parts.emplace_back(first, end);
    return parts;
}

std::string joined(const std::vector<Token>& t, std::size_t first, std::size_t last) {
    std::string s;
    for (std::size_t i = first; i < last && i < t.size(); ++i) {
        if (!s.empty()) s += ' ';
        s += t[i].text;
    }
    return s;
}

}  // namespace kalvo::test
