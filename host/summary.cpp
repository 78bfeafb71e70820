#include "summary.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace kalvo::host {

namespace fs = std::filesystem;

namespace {

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

// The bytes of a regular file ("" for anything else: a FIFO or a device planted among the
// installation's files is not read, which would wait on it for ever).
std::string fileBytes(const fs::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return "";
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
    return text;
}

// The lines of a regular file (none for anything else).
std::vector<std::string> linesOf(const fs::path& p) {
    std::vector<std::string> lines;
    std::istringstream in(fileBytes(p));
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

// A value as the report prints a number whose trailing zeros drop: six significant digits at
// most and never fewer than the whole part (117074.125 prints 117074, 1041108.7 prints
// 1041109), the zeros after the point of a value below 1 not counted (0.0566722), at most
// seven decimals. Values too large or too small for that (1e+30, 1e-20) and values that are
// not numbers keep the exponent form.
std::string shown(double v) {
    constexpr int kSignificant = 6, kMostDecimals = 7;
    char buf[64];
    const double a = std::fabs(v);
    if (!std::isfinite(v) || a >= 1e12 || (a != 0.0 && a < 1e-7)) {
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
    int keep = kMostDecimals;
    for (;;) {
        std::snprintf(buf, sizeof buf, "%.*f", keep, a);
        const std::string_view text(buf);
        const std::size_t point = text.find('.');
        const std::string_view whole = text.substr(0, point);
        int fit = 0;
        if (whole != "0") {
            fit = kSignificant - static_cast<int>(whole.size());
        } else {
            int zeros = 0;  // zeros after the point before the first significant digit
            for (std::size_t i = point + 1; i < text.size() && text[i] == '0'; ++i) ++zeros;
            fit = kSignificant + zeros;
        }
        fit = std::clamp(fit, 0, kMostDecimals);
        if (fit >= keep) break;
        keep = fit;
    }
    std::string out = buf;
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    if (std::signbit(v) && out != "0") out.insert(out.begin(), '-');
    return out;
}

// A whole number of a material (a databank's numbers are 16-bit entries), 0 when `v` is none.
long materialNumber(double v) {
    if (!(v >= 1.0 && v <= 32767.0) || v != std::floor(v)) return 0;
    return static_cast<long>(v);
}

// A value placed in a text right after the word "material": the material's name with its
// number, or the number alone where no databank of the installation holds it.
std::string shownMaterial(double v, const MessageTexts& t) {
    const long number = materialNumber(v);
    if (number == 0) return shown(v);
    const std::string name = materialName(t.install, number);
    return name.empty() ? std::to_string(number) : name + " (" + std::to_string(number) + ")";
}

// The installation's material databanks: the file pairs DAT/PDA/<bank>I.PDA (16-bit material
// numbers, entry i naming property record i) and <bank>P.PDA (records of 1220 bytes, the
// 80-character name from byte 240). A number is held by one bank at most.
constexpr std::array<const char*, 8> kBanks = {"N_ASME", "N_CODAP", "N_ADM",   "N_ENLIB",
                                               "N_JIS",  "NAS2290", "N_Brelv", "N_PRIV"};
constexpr std::size_t kRecordBytes = 1220, kNameAt = 240, kNameBytes = 80;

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
    t.install = install;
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

std::string materialName(const fs::path& install, long number) {
    if (number < 1 || number > 32767) return "";
    const fs::path pda = install / "DAT" / "PDA";
    for (const char* bank : kBanks) {
        const std::string index = fileBytes(pda / (std::string(bank) + "I.PDA"));
        for (std::size_t i = 0; i + 1 < index.size(); i += 2) {
            const auto lo = static_cast<unsigned char>(index[i]);
            const auto hi = static_cast<unsigned char>(index[i + 1]);
            if (static_cast<std::int16_t>(lo | (hi << 8)) != number) continue;
            const std::string records = fileBytes(pda / (std::string(bank) + "P.PDA"));
            const std::size_t at = (i / 2) * kRecordBytes + kNameAt;
            if (records.size() < at + kNameBytes) return "";
            std::string name = trimmed(records.substr(at, kNameBytes));
            for (char& c : name)
                if (!std::isprint(static_cast<unsigned char>(c))) c = ' ';
            return trimmed(name);
        }
    }
    return "";
}

// The fields of a record line of a job file, separated by commas outside double quotes, each
// without its quotes and surrounding blanks.
std::vector<std::string> recordFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    for (std::string& f : fields) f = trimmed(f);
    return fields;
}

int jobUnitSystem(const fs::path& job) {
    // The value of the application record, which a given record of input 1 replaces (the
    // last one read holds, as the engine reads them).
    std::ifstream in(job, std::ios::binary);
    int system = 0;
    bool scalars = false;
    const auto systemOf = [](const std::string& v) {
        char* end = nullptr;
        const double d = std::strtod(v.c_str(), &end);
        return end != v.c_str() && (d == 1.0 || d == 2.0 || d == 3.0) ? static_cast<int>(d) : 0;
    };
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = recordFields(line);
        if (f.size() < 6) continue;
        if (f[0] == "[BeginApplication]") {
            system = systemOf(f[5]);
            scalars = true;
        } else if (f[0].size() > 1 && f[0].front() == '[') {
            scalars = f[0] == "[Input-Scalar]";
        } else if (scalars && f[4] == "1" && (f[3] == "1" || f[3] == "2")) {
            if (const int s = systemOf(f[5]); s != 0) system = s;
        }
    }
    return system;
}

std::string unitOfKind(std::string_view kind, int system) {
    // The units of the job-input reference's unit kinds: US customary, SI, metric.
    struct Kind {
        std::string_view name;
        std::array<std::string_view, 3> units;
    };
    static constexpr Kind kKinds[] = {
        {"length", {"in", "mm", "mm"}},
        {"stress", {"psi", "N/mm2", "kgf/mm2"}},
        {"temperature", {"F", "C", "C"}},
        {"force", {"lbf", "N", "kgf"}},
    };
    if (system < 1 || system > 3) return "";
    for (const Kind& k : kKinds)
        if (k.name == kind) return std::string(k.units[static_cast<std::size_t>(system - 1)]);
    return "";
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
                const double v = rest[1] == '1' ? m.value1 : m.value2;
                constexpr std::string_view kMaterial = "material ";
                const bool material =
                    text.size() >= kMaterial.size() &&
                    ::strcasecmp(text.substr(text.size() - kMaterial.size()).c_str(),
                                 kMaterial.data()) == 0;
                text += material ? shownMaterial(v, t) : shown(v);
                i += 2;
                // " [kind]" right after the value: the unit of that kind.
                const std::string_view after = rest.substr(3);
                const std::size_t close = after.find(']');
                if (after.substr(0, 2) == " [" && close != std::string_view::npos) {
                    const std::string unit = unitOfKind(after.substr(2, close - 2), t.unitSystem);
                    if (!unit.empty() || t.unitSystem == 0) {
                        if (!unit.empty()) text += " " + unit;
                        i += close + 1;
                    }
                }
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
