#include "summary.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace kalvo::host {

namespace fs = std::filesystem;

namespace {

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

// The lines of a regular file (none for anything else: a FIFO or a device planted among the
// installation's files is not read, which would wait on it for ever).
std::vector<std::string> linesOf(const fs::path& p) {
    std::vector<std::string> lines;
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return lines;
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buf[65536];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            text.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The value of [Setting] Language of the installation's settings file, "" when none.
std::string settingsLanguage(const fs::path& install) {
    std::string section;
    for (const std::string& raw : linesOf(install / "VMORSCRN.INI")) {
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = trimmed(line.substr(1, line.find(']') - 1));
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || ::strcasecmp(section.c_str(), "Setting") != 0) continue;
        if (::strcasecmp(trimmed(line.substr(0, eq)).c_str(), "Language") == 0)
            return trimmed(line.substr(eq + 1));
    }
    return "";
}

// The three-letter code of a language name of the settings file (its first letter counts).
std::string languageCode(const std::string& name) {
    constexpr std::array<std::pair<char, const char*>, 6> kCodes = {
        {{'E', "ENG"}, {'F', "FRE"}, {'G', "GER"}, {'S', "SPA"}, {'I', "ITA"}, {'C', "CHI"}}};
    if (name.empty() || ::strcasecmp(name.c_str(), "Default") == 0) return "ENG";
    for (const auto& [letter, code] : kCodes)
        if (std::toupper(static_cast<unsigned char>(name[0])) == letter) return code;
    return "ENG";
}

// A file of DAT/LAN in the language, else in English.
fs::path languageFile(const fs::path& install, const std::string& name, const std::string& code) {
    std::error_code ec;
    const fs::path own = install / "DAT" / "LAN" / (name + "." + code);
    if (fs::is_regular_file(own, ec)) return own;
    return install / "DAT" / "LAN" / (name + ".ENG");
}

// The component names of the summary vocabulary: entry n (slot n) on line 425 + n, 24
// characters.
constexpr std::size_t kComponentNamesFrom = 426, kComponentNamesTo = 635, kNameWidth = 24;

std::string shown(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string plural(std::size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

std::vector<RunMessage> readRunMessages(const fs::path& results) {
    std::vector<RunMessage> out;
    for (const std::string& line : linesOf(results)) {
        constexpr std::string_view kHead = "Message,";
        if (line.compare(0, kHead.size(), kHead) != 0) continue;
        std::vector<std::string> f;
        std::stringstream s(line.substr(kHead.size()));
        for (std::string part; std::getline(s, part, ';');) f.push_back(part);
        if (f.size() != 7) continue;
        RunMessage m;
        m.kind = trimmed(f[0]);
        char* end = nullptr;
        m.number = std::strtol(f[1].c_str(), &end, 10);
        m.component = std::strtol(f[2].c_str(), &end, 10);
        m.value1 = std::strtod(f[3].c_str(), &end);
        m.value2 = std::strtod(f[5].c_str(), &end);
        out.push_back(m);
    }
    return out;
}

MessageTexts loadMessageTexts(const fs::path& install) {
    MessageTexts t;
    const std::string code = languageCode(settingsLanguage(install));
    std::error_code ec;
    const fs::path catalogue = languageFile(install, "MESSAGES", code);
    t.catalogue = fs::is_regular_file(catalogue, ec);
    for (const std::string& line : linesOf(catalogue)) {
        const std::size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        char* end = nullptr;
        const long n = std::strtol(line.c_str(), &end, 10);
        if (end != line.c_str() + bar || n <= 0) continue;
        t.texts[n] = line.substr(bar + 1);
    }
    const std::vector<std::string> vocab = linesOf(languageFile(install, "V_VVOS", code));
    for (std::size_t ln = kComponentNamesFrom; ln <= kComponentNamesTo && ln <= vocab.size(); ++ln) {
        const std::string name = trimmed(vocab[ln - 1].substr(0, kNameWidth));
        if (!name.empty()) t.components[static_cast<long>(ln - kComponentNamesFrom + 1)] = name;
    }
    return t;
}

std::string messageLine(const RunMessage& m, const MessageTexts& t) {
    std::string component = "the unit";
    if (const auto c = t.components.find(m.component); c != t.components.end())
        component = c->second;
    else if (m.component != 0)
        component = "component " + std::to_string(m.component);
    std::string text;
    if (const auto it = t.texts.find(m.number); it != t.texts.end()) {
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            const std::string_view rest = std::string_view(it->second).substr(i);
            if (rest.substr(0, 3) == "{1}" || rest.substr(0, 3) == "{2}") {
                text += shown(rest[1] == '1' ? m.value1 : m.value2);
                i += 2;
            } else {
                text += it->second[i];
            }
        }
    } else {
        text = "no text in the installation's message catalogue (values " + shown(m.value1) +
               ", " + shown(m.value2) + ")";
    }
    return m.kind + " " + std::to_string(m.number) + ", " + component + ": " + text;
}

std::string summaryText(const std::vector<RunMessage>& messages, const MessageTexts& t,
                        bool errorsOnly) {
    std::map<std::string, std::size_t> count;
    for (const RunMessage& m : messages) ++count[m.kind];
    std::string out;
    if (!errorsOnly)
        out += "Messages: " + plural(count["Error"], "Error") + ", " +
               plural(count["Warning"], "Warning") + ", " + plural(count["Limit"], "Limit") +
               ", " + plural(count["Suggestion"], "Suggestion") + ", " +
               plural(count["Note"], "Note") + "\n";
    for (const char* kind : {"Error", "Warning", "Limit", "Suggestion", "Note"}) {
        if (errorsOnly && std::string(kind) != "Error") continue;
        for (const RunMessage& m : messages)
            if (m.kind == kind) out += "  " + messageLine(m, t) + "\n";
    }
    return out;
}

}  // namespace kalvo::host
