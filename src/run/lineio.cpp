#include "run/lineio.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine.h"
#include "run/console.h"

namespace kalvo {

std::int64_t ConsoleInputUnit(const Engine& e) {
    return e.files.interactiveUnit();
}
std::int64_t ScreenUnit(const Engine& e) {
    return e.files.consoleOutputUnit();
}
std::int64_t ReportUnit(const Engine& e) {
    return e.files.consoleOutputUnit();
}

namespace {

constexpr std::size_t kWidth = 80;

// The position of the last non-blank character of text (0: all blank).
std::int64_t lastNonBlank(std::string_view text) {
    const std::size_t n = text.find_last_not_of(' ');
    return n == std::string_view::npos ? 0 : static_cast<std::int64_t>(n + 1);
}

// One record to a unit: to its file, or for the console output unit without a file, to
// the host's status log.
void putRecord(Engine& e, std::int64_t unit, std::string_view text) {
    if (e.files.units.connected(unit)) {
        e.files.units.writeLine(unit, text);
        return;
    }
    if (unit == ReportUnit(e) || unit == ScreenUnit(e)) {
        e.platform.host.log(1, text.substr(0, static_cast<std::size_t>(lastNonBlank(text))));
    }
}

// The caller's line as 80 characters (a shorter span reads as blank-padded).
std::array<char, kWidth> widen(std::span<const char> line) {
    std::array<char, kWidth> a;
    a.fill(' ');
    std::copy_n(line.begin(), std::min(line.size(), kWidth), a.begin());
    return a;
}

int readLine(Engine& e, std::int64_t unit, std::int64_t& length, std::span<char> line) {
    if (unit == 0) return 0;
    const std::int64_t console = ConsoleInputUnit(e);
    const std::int64_t readUnit = unit == ScreenUnit(e) ? console : unit;
    length = 0;
    if (unit == console)
        putRecord(e, ScreenUnit(e), e.lineio.lastControl == '=' ? ">" : "->");
    if (readUnit == 0) return -1;  // prompts are off: there is no console to read

    // End of file, and a unit that cannot be read, give an empty line; why a file could not
    // be read on goes to the status log.
    const LineRead r = e.files.units.readLine(readUnit);
    if (r.status > 0) {
        const auto info = e.files.units.inquire(readUnit);
        const std::string why =
            r.status == recstat::RoomFull
                ? "it holds more than the " + std::to_string(info ? info->maxLines : 0) +
                      " lines it may hand over"
            : r.status == recstat::TooLong ? std::string("a line too long to read")
                                           : "read error " + std::to_string(r.status);
        e.platform.host.log(1, " LINEIO - " + (info ? info->path : std::string("unit ") +
                                                                        std::to_string(readUnit)) +
                                   ": reading stopped, " + why);
    }
    if (r.status != 0) return -1;
    std::fill(line.begin(), line.end(), ' ');
    std::copy_n(r.text.begin(), std::min({r.text.size(), kWidth, line.size()}), line.begin());

    const std::string_view text(line.data(), std::min(line.size(), kWidth));
    length = lastNonBlank(text);
    if (length == 0) return 0;
    if (readUnit == 5) {
        for (std::int64_t i = 0; i < length; ++i) {
            char& c = line[static_cast<std::size_t>(i)];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    const LineIoState& s = e.lineio;
    if (!s.screenOnly && readUnit == console && s.effectiveControl != '?')
        putRecord(e, ReportUnit(e), text.substr(0, static_cast<std::size_t>(length)));
    return 0;
}

void writeReportLine(Engine& e, std::int64_t unit, std::span<char> line, char cc) {
    LineIoState& s = e.lineio;
    s.lastControl = cc;
    char eff = cc;
    const std::array<char, kWidth> entry = widen(line);
    const std::string_view text(entry.data(), kWidth);

    std::int64_t target = unit == ConsoleInputUnit(e) ? ScreenUnit(e) : unit;
    const std::int64_t n = lastNonBlank(text);
    if (target < 0) target = ReportUnit(e);
    if (target == ScreenUnit(e)) {
        if (cc == '1' || cc == '-') e.platform.pages().pageHook();  // the page hook before a new screen page
        if (eff == '-') eff = '0';
        if (n == 0)
            SCRLIN(e, " ", 1);
        else
            SCRLIN(e, text, n);
        if (s.screenOnly) {
            s.effectiveControl = eff;
            return;
        }
        target = ReportUnit(e);
    }
    target = target < 0 ? -target : target;
    if (eff == '-' || eff == '=') eff = ' ';
    s.effectiveControl = eff;
    if (eff == '?') return;

    // The end mark goes into the caller's line after its text; the record is the line as
    // it was on entry.
    const std::size_t mark = std::min<std::size_t>(static_cast<std::size_t>(n) + 1, kWidth);
    if (mark <= line.size()) line[mark - 1] = kLineEndMark;

    if (eff == '1')
        putRecord(e, target, "[Page Break]");
    else if (eff == '0')
        putRecord(e, target, " ");
    putRecord(e, target, text);
}

}  // namespace

void consoleLine(Engine& e, std::string_view text) {
    putRecord(e, ScreenUnit(e), text);
}

int LINEIO(Engine& e, std::int64_t unit, std::int64_t mode, std::int64_t& length,
           std::span<char> line, char cc) {
    if (mode < kLinePlain) return readLine(e, unit, length, line);
    if (unit == 0) return 0;
    if (mode == kLinePlain) {
        if (unit > 0) {
            const std::array<char, kWidth> a = widen(line);
            const std::string_view text(a.data(), kWidth);
            putRecord(e, unit, text.substr(0, static_cast<std::size_t>(lastNonBlank(text))));
        }
        return 0;
    }
    writeReportLine(e, unit, line, cc);
    return 0;
}

bool lineRoomReached(Engine& e, std::int64_t unit) {
    // A unit at its room answers every further read so, without moving on.
    return e.files.units.connected(unit) &&
           e.files.units.readLine(unit).status == recstat::RoomFull;
}

}  // namespace kalvo
