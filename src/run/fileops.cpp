#include "run/fileops.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "core/words.h"
#include "engine.h"
#include "run/language.h"
#include "run/filelayer.h"

namespace kalvo {

namespace {

// Copies text into a caller's field, blank-padded or cut to its length.
void putText(std::span<char> out, std::string_view text) {
    const std::size_t n = std::min(out.size(), text.size());
    std::copy_n(text.begin(), n, out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), ' ');
}

std::string_view asView(std::span<char> s) {
    return {s.data(), s.size()};
}

// Run-mode forms, compared with the start of the run-mode text in this order; the first
// match decides. Only these spellings count ("Batch" or "/ad" match none of them).
struct RunModeForm {
    std::string_view form;
    bool promptsOff;
};
constexpr RunModeForm kRunModeForms[] = {
    {"BATCH", true}, {"batch", true}, {"/BR", true},  {"/br", true},     {"/BD", true},
    {"/bd", true},   {"/BS", true},   {"/bs", true},  {"/AS", true},     {"/as", true},
    {"/AO", true},   {"/ao", true},   {"/AD", false}, {"QUORLAN", true}, {"quorlan", true},
};

// The process clock starts when the engine is loaded.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

// Whole seconds of the process clock at the previous date-and-time call. It is a clock
// reading, not job data: it lives for the whole process, across runs.
std::int32_t gElapsedMemory = 0;

}  // namespace

bool runModeTurnsPromptsOff(std::string_view runModeText) {
    for (const auto& f : kRunModeForms)
        if (runModeText.substr(0, f.form.size()) == f.form) return f.promptsOff;
    return false;
}

std::int64_t fileOpsStartOfRun(Engine& e) {
    FileState& f = e.files;
    for (long k = 1; k <= files::kUnitTableSize; ++k) f.unitNos(k) = 50 + k;
    for (std::int64_t unit = 51; unit <= 100; ++unit) f.units.release(unit);
    if (runModeTurnsPromptsOff(e.run.paths.runModeText.view()))
        f.unitNos(files::InteractiveUnitEntry) = 0;
    SETLNG(e);
    // The run-mode number: one digit; a blank (or anything but a digit) reads as 0.
    const char d = e.run.paths.runModeDigits.at(1);
    return (d >= '0' && d <= '9') ? d - '0' : 0;
}

std::int64_t fileOpsExists(Engine& e, std::string_view name, std::string_view extension,
                           std::int64_t locationFlag) {
    const std::string path = PATHNM(e, name, extension, locationFlag);
    if (path.size() > files::kMaxPath) return 1;  // no file has a name cut short
    // An include file counts only as a regular file inside the job's folder: a device, a
    // FIFO or a link leading elsewhere is no include file there.
    if (isIncludeExtension(extension))
        return includeFileStatus(e, name, extension, locationFlag) == recstat::Ok ? 0 : 1;
    return e.files.units.exists(path) ? 0 : 1;
}

int includeFileStatus(Engine& e, std::string_view name, std::string_view extension,
                      std::int64_t locationFlag) {
    const std::string path = PATHNM(e, name, extension, locationFlag);
    if (path.size() > files::kMaxPath) return ENOENT;  // no file has a name cut short
    // A name that is a folder is found by the look-up of the path itself (NotAFile); one
    // that is nothing at all gives ENOENT.
    const auto found = findExistingFile(path);
    return ownFolderFile(found ? *found : path);
}

std::int64_t fileOpsDelete(Engine& e, std::string_view name, std::string_view extension,
                           std::int64_t locationFlag) {
    const std::string path = PATHNM(e, name, extension, locationFlag);
    if (path.size() > files::kMaxPath) return 1;
    const auto found = findExistingFile(path);
    if (!found) return 1;
    // The file is removed directly: borrowing a unit for it would release whatever that
    // unit holds.
    std::error_code ec;
    return std::filesystem::remove(*found, ec) ? 0 : 2;
}

void fileOpsJobName(const Engine& e, std::span<char> name, std::span<char> second,
                    std::span<char> third) {
    putText(name, e.run.paths.jobName.trimmed());
    putText(second, {});
    putText(third, {});
}

std::int64_t FILOPS(Engine& e, std::int64_t operation, std::span<char> first,
                    std::span<char> second, std::span<char> third, std::int64_t& number) {
    switch (operation) {
        case 0:
        case 1:
        case 100:
            number = fileOpsStartOfRun(e);
            return 0;
        case 2:
            DATTIM(first, second);
            return 0;
        case 3:
            return fileOpsExists(e, trimRight(asView(first)),
                                 trimRight(asView(second)), number);
        case 5:
            return fileOpsDelete(e, trimRight(asView(first)),
                                 trimRight(asView(second)), number);
        case 13:
            fileOpsJobName(e, first, second, third);
            return 0;
        default:
            return 0;
    }
}

std::string GETLNG(const Engine& e) {
    const LanguageChoice c = GetLanguage(e);
    return std::string(c.code.data(), c.code.size());
}

void GETLNG(const Engine& e, std::span<char> code) {
    putText(code, GETLNG(e));
}

void SETLNG(Engine& e) {
    e.files.reportLanguageCode.assign(GETLNG(e));
}

DateTime dateTimeAt(const std::tm& local, std::int64_t processMillis, std::int32_t& memory) {
    DateTime r;
    char buf[10];
    if (std::strftime(buf, sizeof buf, "%m/%d/%y", &local) == 8)
        std::copy_n(buf, 8, r.date.begin());
    else
        r.date.fill(' ');
    if (std::strftime(buf, sizeof buf, "%H:%M:%S", &local) == 8)
        std::copy_n(buf, 8, r.time.begin());
    else
        r.time.fill(' ');
    const auto seconds = static_cast<std::int32_t>(processMillis / 1000);
    r.elapsed = memory == 0 ? 0 : seconds - memory;
    memory = seconds;
    return r;
}

DateTime GetDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - kProcessStart)
                        .count();
    return dateTimeAt(local, ms, gElapsedMemory);
}

std::int32_t DATTIM(std::span<char> date, std::span<char> time) {
    const DateTime d = GetDateTime();
    putText(date, {d.date.data(), d.date.size()});
    putText(time, {d.time.data(), d.time.size()});
    return d.elapsed;
}

std::string INSDIR(const Engine& e) {
    return e.run.paths.installDir.str();
}

std::string WRKDIR(const Engine& e) {
    char buf[256];
    const std::int64_t n = e.platform.host.workFolder(buf, sizeof buf);
    if (n > 0)
        return std::string(trimRight(std::string_view(buf, static_cast<std::size_t>(n))));
    return e.run.paths.jobDir.str();
}

std::string JOBPTH(const Engine& e) {
    return e.run.paths.jobDir.str() + std::string(e.run.paths.jobName.trimmed());
}

void FILNOP() {}

}  // namespace kalvo
