/*
 * Turns a message catalogue into sorted "number|text" lines. buildMessages checks one source line
 * at a time and collects both the accepted texts and the faults. messageFile writes the resulting
 * map out, and buildMessageFile passes both functions to buildGeneratedSource, which does the work
 * on the files.
 */
#include "messages.h"

#include <span>

namespace kalvo::databuild {

namespace {

constexpr long kMaxMessageNumber = 99999;

bool printable(std::string_view s) {
    for (const char c : s)
        if (c < ' ' || c > '~') return false;
    return true;
}

// The braces of a text: "{1}" and "{2}" only.
bool bracesAllowed(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A closing brace met here has no opener, since the one of a valid placeholder is skipped
        // below.
        if (s[i] == '}') return false;
        if (s[i] != '{') continue;
        // The length test comes first so that both look-ahead reads stay inside the text: "a{1"
        // has 3 characters, and at i = 1 the test 3 >= 3 refuses it.
        if (i + 2 >= s.size() || (s[i + 1] != '1' && s[i + 1] != '2') || s[i + 2] != '}')
            return false;
        i += 2;
    }
    return true;
}

}  // namespace

MessageBuildResult buildMessages(std::string_view source) {
    MessageBuildResult r;
    std::map<long, std::size_t> lineOf;
    forEachLine(source, [&](std::size_t lineNo, std::string_view raw) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') return;
        auto fail = [&](std::string m) { r.errors.push_back({lineNo, std::move(m)}); };
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos) return fail("a message line is \"number | text\"");
        const std::string_view num = trim(line.substr(0, bar));
        const std::string_view text = trim(line.substr(bar + 1));
        long n = 0;
        // Five digits at most, so std::stol cannot overflow.
        bool digits = !num.empty() && num.size() <= 5;
        for (const char c : num) digits = digits && c >= '0' && c <= '9';
        if (digits) n = std::stol(std::string(num));
        if (!digits || n < 1 || n > kMaxMessageNumber)
            return fail("message number \"" + std::string(num) + "\" is not 1 to 99999");
        // Numbers are compared by value, so "7" and "007" count as the same message.
        if (const auto it = lineOf.find(n); it != lineOf.end())
            return fail("message " + std::to_string(n) + " given twice (first on line " +
                        std::to_string(it->second) + ")");
        if (text.empty()) return fail("message " + std::to_string(n) + " has no text");
        if (!printable(text)) return fail("the text holds a character that is not printable ASCII");
        if (text.find('|') != std::string_view::npos) return fail("the text holds a second \"|\"");
        if (text.size() > kMaxMessageText)
            return fail("the text has " + std::to_string(text.size()) + " characters, more than " +
                        std::to_string(kMaxMessageText));
        if (!bracesAllowed(text))
            return fail("the text holds a brace that is neither {1} nor {2}");
        // Recorded after the last check, so a refused line does not claim its number.
        lineOf[n] = lineNo;
        r.texts[n] = std::string(text);
    });
    if (!r.ok()) r.texts.clear();
    return r;
}

std::string messageFile(const std::map<long, std::string>& texts) {
    std::string out;
    // The map iterates in rising key order, which gives the file its order.
    for (const auto& [n, t] : texts) out += std::to_string(n) + "|" + t + "\n";
    return out;
}

int buildMessageFile(const std::string& sourcePath, const std::string& outputPath,
                     std::string& err) {
    return buildGeneratedSource(sourcePath, outputPath, err, buildMessages,
                                [](const MessageBuildResult& r) { return messageFile(r.texts); });
}

}  // namespace kalvo::databuild
