#include "run/results.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/words.h"
#include "engine.h"
#include "run/filelayer.h"

namespace kalvo {

namespace {


// A line end or NUL inside a field would split or cut the line the host reads: such a
// character becomes a blank.
char lineSafe(char c) {
    return (c == '\n' || c == '\r' || c == '\0') ? ' ' : c;
}

std::string lineSafe(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lineSafe(c);
    return out;
}

// A key is taken up to its first NUL, as the callers hand literal keys with a length.
std::string keyText(std::string_view key) {
    const std::size_t nul = key.find('\0');
    return lineSafe(nul == std::string_view::npos ? key : key.substr(0, nul));
}

// A text value as the host reads it: inch marks for quotes (the line's own quotes stay
// unambiguous), line-safe. Bytes pass unchanged otherwise: the engine's texts are already
// in the character set the host reads.
std::string valueText(std::string_view text) {
    std::string out = lineSafe(text);
    ReplaceQuoteByInch(out);
    return out;
}

// The stream for any line but a key line: what follows is no longer the key line before.
std::FILE* stream(Engine& e) {
    e.results.lastKeyLine.clear();
    e.results.lastKeyLineIsReal = false;
    return e.results.file.get();
}

// Write errors of the stream are ignored: the run goes on.
void put(std::FILE* f, std::string_view text) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), f);
}
void putLine(std::FILE* f, std::string_view text) {
    put(f, text);
    std::fputc('\n', f);
}

// A key line ("KEY,value,0"), unless the line right before it is the same: a loop that
// writes its result on every pass leaves one line for each value it comes to, not one for
// each pass. Lists and messages are written as they come.
void putKeyLine(Engine& e, std::string line) {
    e.results.lastKeyLineIsReal = false;
    std::FILE* f = e.results.file.get();
    if (!f || line == e.results.lastKeyLine) return;
    putLine(f, line);
    e.results.lastKeyLine = std::move(line);
}

void header(std::FILE* f, std::string_view key, long n) {
    putLine(f, format("%s,0,%ld", keyText(key).c_str(), n));
}

// Reals widened to double for printing, six decimals.
std::string realElement(float v) {
    return format("%f, ", static_cast<double>(v));
}
std::string flagElement(float v, char flag) {
    return format("%f,%c", static_cast<double>(v), lineSafe(flag));
}
char flagAt(std::string_view flags, std::size_t i) {
    return i < flags.size() ? flags[i] : ' ';
}

constexpr std::string_view kEmptyElement = " , ";

// Position (1-based) of the last non-zero element; a NaN compares unequal to 0 and counts.
template <typename T>
std::size_t lastNonZero(std::span<const T> values) {
    for (std::size_t k = values.size(); k > 0; --k)
        if (values[k - 1] != T{}) return k;
    return 0;
}

// A trimmed list: header with L, the position of the last non-zero element, then
// elements 1 to L, a zero one as the empty element. Nothing when L is 0.
template <typename T, typename Element>
void writeTrimmed(Engine& e, std::string_view key, std::span<const T> values, Element element) {
    std::FILE* f = stream(e);
    const std::size_t last = lastNonZero(values);
    if (!f || last == 0) return;
    header(f, key, static_cast<long>(last));
    for (std::size_t k = 0; k < last; ++k)
        putLine(f, values[k] == T{} ? std::string(kEmptyElement) : element(k));
}

// An array: header with the count, then every element. Nothing when the count is 0.
template <typename Element>
void writeAll(Engine& e, std::string_view key, std::size_t count, Element element) {
    std::FILE* f = stream(e);
    if (!f || count == 0) return;
    header(f, key, static_cast<long>(count));
    for (std::size_t k = 0; k < count; ++k) putLine(f, element(k));
}

// The kind word of a message line, kinds 1 to 5; null for any other kind.
const char* kindWord(std::int32_t kind) {
    static constexpr const char* kWords[] = {"Warning", "Limit", "Error", "Suggestion", "Note"};
    return (kind >= 1 && kind <= 5) ? kWords[kind - 1] : nullptr;
}

std::string messageLine(const char* word, std::int32_t number, float real1, std::int32_t int1,
                        float real2, std::int32_t int2, std::int32_t component) {
    return format("Message,%s;%4d;%2d;%f;%2d;%f;%2d,0", word, number, component,
                  static_cast<double>(real1), int1, static_cast<double>(real2), int2);
}

}  // namespace

void OpenResultsFile(Engine& e, const char* path) {
    e.results.file.reset();
    e.results.lastKeyLine.clear();
    e.results.lastKeyLineIsReal = false;
    e.results.path = path ? path : "";
    if (e.results.path.empty()) return;
    // Appended to, made when missing; never through a symbolic link planted under its name
    // and never anything but a regular file (a FIFO is not waited on).
    const int fd = ::open(e.results.path.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    // A results file that cannot be opened loses every result of the run: the run is told,
    // as of any file that could not be opened.
    const auto notOpened = [&e](const std::string& why) {
        e.platform.host.log(1, "KALVO - Results file " + e.results.path + why + "; no results written");
        e.run.fileOpenFailed = true;
        e.platform.host.fileOpenFailed(e.results.path);
    };
    if (fd < 0) {
        const int err = errno;  // ENXIO: a FIFO that nobody reads
        notOpened(err == ELOOP   ? " is a symbolic link"
                  : err == ENXIO ? " is not a regular file"
                                 : std::string(": ") + std::strerror(err));
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        notOpened(" is not a regular file");
        return;
    }
    // A second name (a hard link) would lead the results into a file elsewhere.
    if (st.st_nlink > 1) {
        ::close(fd);
        notOpened(" has more than one link (a hard link)");
        return;
    }
    std::FILE* f = ::fdopen(fd, "a");
    if (f == nullptr) ::close(fd);
    e.results.file.reset(f);
}

void CloseResultsFile(Engine& e) {
    std::FILE* f = e.results.file.release();
    if (f == nullptr) return;
    const bool failed = std::ferror(f) != 0;
    if (std::fclose(f) != 0 || failed) fileNotWritten(e, e.results.path);
}

ResultsSetAside::ResultsSetAside(Engine& e) : e_(e), file_(e.results.file.release()) {}

ResultsSetAside::~ResultsSetAside() {
    e_.results.file.reset(file_);
}

void WriteResultRealAlways(Engine& e, std::string_view key, float value) {
    ResultsState& r = e.results;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    if (r.lastKeyLineIsReal && r.lastRealBits == bits && r.lastRealKey == key) return;
    putKeyLine(e, format("%s,%f,0", keyText(key).c_str(), static_cast<double>(value)));
    if (!r.file) return;
    r.lastKeyLineIsReal = true;
    r.lastRealKey.assign(key);
    r.lastRealBits = bits;
}

void WriteResultReal(Engine& e, std::string_view key, float value) {
    if (value == 0.f) return;
    WriteResultRealAlways(e, key, value);
}

void WriteResultIntAlways(Engine& e, std::string_view key, std::int32_t value) {
    putKeyLine(e, format("%s,%ld,0", keyText(key).c_str(), static_cast<long>(value)));
}

void WriteResultInt(Engine& e, std::string_view key, std::int32_t value) {
    if (value == 0) return;
    WriteResultIntAlways(e, key, value);
}

void WriteResultText(Engine& e, std::string_view key, std::string_view text) {
    if (text.empty() || text.front() == ' ') return;
    WriteResultTextAlways(e, key, text);
}

void WriteResultTextAlways(Engine& e, std::string_view key, std::string_view text) {
    putKeyLine(e, format("%s,\"%s\",0", keyText(key).c_str(), valueText(text).c_str()));
}

void WriteResultMessage(Engine& e, std::int32_t number, std::int32_t kind, float real1,
                        std::int32_t int1, float real2, std::int32_t int2, std::int32_t component) {
    std::FILE* f = stream(e);
    const char* word = kindWord(kind);
    if (!f || !word) return;
    putLine(f, messageLine(word, number, real1, int1, real2, int2, component));
}

void WriteResultRaw(Engine& e, std::string_view text) {
    if (std::FILE* f = stream(e)) put(f, text);
}

void WriteResultRealList(Engine& e, std::string_view key, std::span<const float> values) {
    writeTrimmed(e, key, values, [&](std::size_t k) { return realElement(values[k]); });
}

void WriteResultRealFlagList(Engine& e, std::string_view key, std::span<const float> values,
                             std::string_view flags) {
    writeTrimmed(e, key, values,
                 [&](std::size_t k) { return flagElement(values[k], flagAt(flags, k)); });
}

void WriteResultIntList(Engine& e, std::string_view key, std::span<const std::int64_t> values) {
    writeTrimmed(e, key, values, [&](std::size_t k) {
        return format("%lld, ", static_cast<long long>(values[k]));
    });
}

void WriteResultRealArray(Engine& e, std::string_view key, std::span<const float> values) {
    writeAll(e, key, values.size(), [&](std::size_t k) { return realElement(values[k]); });
}

void WriteResultRealFlagArray(Engine& e, std::string_view key, std::span<const float> values,
                              std::string_view flags) {
    writeAll(e, key, values.size(),
             [&](std::size_t k) { return flagElement(values[k], flagAt(flags, k)); });
}

void WriteResultIntArray(Engine& e, std::string_view key, std::span<const std::int32_t> values) {
    writeAll(e, key, values.size(),
             [&](std::size_t k) { return format("%ld, ", static_cast<long>(values[k])); });
}

void WriteResultTextList(Engine& e, std::string_view key, std::string_view texts, std::size_t width,
                         std::int32_t count) {
    std::FILE* f = stream(e);
    if (!f || width == 0 || count <= 0) return;
    // Element k (0-based), padded with blanks where the text array runs short.
    auto element = [&](std::size_t k) {
        std::string el(width, ' ');
        const std::size_t from = k * width;
        if (from < texts.size()) {
            const std::string_view part = texts.substr(from, width);
            std::copy(part.begin(), part.end(), el.begin());
        }
        return el;
    };
    std::size_t last = 0;
    for (std::size_t k = static_cast<std::size_t>(count); k > 0; --k) {
        const char first = element(k - 1).front();
        if (first != ' ' && first != '\0') {
            last = k;
            break;
        }
    }
    if (last == 0) return;
    header(f, key, static_cast<long>(last));
    for (std::size_t k = 0; k < last; ++k)
        putLine(f, format("\"%s\", ", valueText(element(k)).c_str()));
}

void ReplaceQuoteByInch(std::string& text) {
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 2))
        text.replace(at, 1, "in");
}

bool FormatResultMessage(std::string& out, std::int32_t number, std::int32_t kind, float real1,
                         std::int32_t int1, float real2, std::int32_t int2,
                         std::int32_t component) {
    const char* word = kindWord(kind);
    if (!word) return false;
    out = messageLine(word, number, real1, int1, real2, int2, component) + "\n";
    return true;
}

std::size_t CopyToDoubleBlank(std::span<char> dest, std::string_view src, std::int32_t maxCount) {
    if (maxCount <= 0) return 0;
    const std::string_view field = src.substr(0, static_cast<std::size_t>(maxCount));
    std::size_t n = field.find("  ");
    if (n == std::string_view::npos) n = field.size();
    n = std::min(n, dest.size());
    std::copy_n(field.begin(), n, dest.begin());
    return n;
}

}  // namespace kalvo
