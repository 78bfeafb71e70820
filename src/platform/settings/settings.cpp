/*
 * Looks up and changes single keys in small INI-style text files. Both entry points find the file,
 * read it whole, split it into lines and classify each line with the same section and key helpers,
 * so a key counts as present for the writer by the same test as for the reader. Nothing is kept
 * between calls: a lookup scans the text again, and a change rebuilds the text and replaces the
 * file.
 */
#include "platform/settings/settings.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/recfile/recfile.h"

namespace kalvo {

namespace {

// A settings file is small; anything larger is not one and is not read.
constexpr off_t kMaxSettingsFile = 1 << 20;

// The result is a view into the caller's text, so that text must outlive it.
std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The lengths are compared first: the views need not end in a zero byte, and a name must not match
// as a prefix of a longer one.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readWhole(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging on a named pipe without a writer; the fstat check
    // below then turns away what is not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxSettingsFile) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        // The size checked above is outdated if the file grows meanwhile, so the loop has its own
        // bound.
        if (text.size() > static_cast<std::size_t>(kMaxSettingsFile)) break;
    }
    ::close(fd);
    return text;
}

// A final newline adds no empty line, while empty lines in between are kept.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(at, nl - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = nl + 1;
    }
    return lines;
}

// "[name]" gives name; anything else gives nothing.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // "[ Main ] x" gives "Main": text after the bracket is ignored.
    return trim(line.substr(1, close - 1));
}

// The key of a "key=value" line (not a comment), or nothing.
std::optional<std::string_view> keyName(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return trim(t.substr(0, eq));
}

}  // namespace

std::string iniGet(std::string_view file, std::string_view section, std::string_view key,
                   std::string_view fallback, std::size_t bufferSize) {
    const auto cut = [bufferSize](std::string_view v) {
        // The default of 80 keeps 79 characters; 0 gives an empty text, not a wrapped-around
        // length.
        return std::string(v.substr(0, bufferSize > 0 ? bufferSize - 1 : 0));
    };
    const auto found = findExistingFile(file);
    if (!found) return cut(fallback);
    const auto text = readWhole(*found);
    if (!text) return cut(fallback);

    bool inSection = false;
    for (const std::string& line : splitLines(*text)) {
        if (const auto s = sectionName(line)) {
            // Set anew at each heading, so a section that appears twice is searched in both
            // places.
            inSection = sameName(*s, section);
            continue;
        }
        if (!inSection) continue;
        const auto k = keyName(line);
        if (!k || !sameName(*k, key)) continue;
        // keyName has found a '=', so find cannot fail here. The first one splits: "a=b=c" gives
        // "b=c".
        std::string_view v = trim(std::string_view(line).substr(line.find('=') + 1));
        // Quotes go after the trimming, so blanks inside them stay; the size test keeps a lone
        // quote as it is.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        return cut(v);
    }
    return cut(fallback);
}

bool iniSet(std::string_view file, std::string_view section, std::string_view key,
            std::string_view value) {
    std::string path = nativePath(file);
    if (path.empty()) return false;
    std::string text;
    if (const auto found = findExistingFile(path)) {
        path = *found;
        const auto old = readWhole(path);
        if (!old) return false;  // a file that cannot be read is not overwritten blindly
        text = *old;
    }
    // splitLines dropped the line ends, so one style is chosen for the whole file: a single CR LF
    // makes every line end that way.
    const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::vector<std::string> lines = splitLines(text);
    const std::string entry = std::string(key) + "=" + std::string(value);

    // The section's first line and the line after its last entry.
    std::optional<std::size_t> start;
    std::size_t insertAt = lines.size();
    bool replaced = false;
    for (std::size_t i = 0; i < lines.size() && !replaced; ++i) {
        if (const auto s = sectionName(lines[i])) {
            if (start) break;
            if (sameName(*s, section)) start = i, insertAt = i + 1;
            continue;
        }
        if (!start) continue;
        // Blank lines do not move the insertion point: with "[A]", "x=1", "", "[B]" it stops at 2,
        // so a new key lands before the blank line.
        if (!trim(lines[i]).empty()) insertAt = i + 1;
        if (const auto k = keyName(lines[i]); k && sameName(*k, key)) {
            lines[i] = entry;
            replaced = true;
        }
    }
    if (!replaced) {
        if (start) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
        } else {
            // Built in place: GCC 12 at -O3 takes the inlined "[" + std::string(...) for an
            // overlapping copy (-Wrestrict, a known false warning of its string code).
            std::string heading(1, '[');
            heading.append(section).push_back(']');
            lines.push_back(std::move(heading));
            lines.push_back(entry);
        }
    }

    std::string out;
    for (const auto& l : lines) out += l + eol;
    return writeFileWhole(path, out, false);
}

}  // namespace kalvo
