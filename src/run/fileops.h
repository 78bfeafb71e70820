#pragma once
// File and run services: the start-of-run set-up of the file layer (unit table, release
// of the engine's units, interactive prompts from the run-mode text, report language),
// date and time, file existence and deletion, the job name, and the language code of
// the calculation side.

#include <array>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

namespace kalvo {

struct Engine;

// FILOPS: the service selected by operation.
//   0, 1, 100  start of run; number receives the run-mode number
//   2          date into first, time into second (blank-padded or cut to their lengths)
//   3          result 0 when the file of name first, extension second and location flag
//              number exists, 1 when not
//   5          as 3, and an existing file is deleted
//   13         first receives the job name, second and third blanks
//   other      nothing
// Returns the result (0, or 1 when operation 3 or 5 finds no file). Texts that an
// operation does not use may be empty spans.
std::int64_t FILOPS(Engine& e, std::int64_t operation, std::span<char> first,
                    std::span<char> second, std::span<char> third, std::int64_t& number);

// The operations one by one.
std::int64_t fileOpsStartOfRun(Engine& e);  // returns the run-mode number
std::int64_t fileOpsExists(Engine& e, std::string_view name, std::string_view extension,
                           std::int64_t locationFlag);  // 0 exists, 1 missing
std::int64_t fileOpsDelete(Engine& e, std::string_view name, std::string_view extension,
                           std::int64_t locationFlag);  // 0 deleted, 1 missing, else error
// Whether an include file (a name from input) may be read at the location flag: 0 when the
// name is a regular file inside the folder, ENOENT when nothing is there, else the reason
// it is refused (recstat::NotAFile, recstat::NotRegular, recstat::OutsideFolder or the
// error of the look-up).
int includeFileStatus(Engine& e, std::string_view name, std::string_view extension,
                      std::int64_t locationFlag);
void fileOpsJobName(const Engine& e, std::span<char> name, std::span<char> second,
                    std::span<char> third);

// Whether the run-mode text turns interactive prompts off ("BATCH", "/BR", ...).
bool runModeTurnsPromptsOff(std::string_view runModeText);

// GETLNG: the three-letter code of the report language from the settings file.
std::string GETLNG(const Engine& e);
// The same, blank-padded or cut to the caller's field.
void GETLNG(const Engine& e, std::span<char> code);
// SETLNG: ReportLanguageCode from GETLNG.
void SETLNG(Engine& e);

// Date "mm/dd/yy", time "hh:mm:ss" (8 characters each, no terminator) and the whole
// seconds of the process clock since the previous call (0 at the first call).
struct DateTime {
    std::array<char, 8> date{};
    std::array<char, 8> time{};
    std::int32_t elapsed = 0;
};

// GetDateTime: now, local time. Its elapsed-seconds memory lives for the whole process.
DateTime GetDateTime();
// The same worked from a given local time, process clock (milliseconds) and memory.
DateTime dateTimeAt(const std::tm& local, std::int64_t processMillis, std::int32_t& memory);
// DATTIM: GetDateTime into the caller's fields (blank-padded or cut); returns elapsed.
std::int32_t DATTIM(std::span<char> date, std::span<char> time);

// INSDIR: the install folder (no trailing blanks).
std::string INSDIR(const Engine& e);
// WRKDIR: the host's redirected work folder when it gives one, else the job folder.
std::string WRKDIR(const Engine& e);
// JOBPTH: the job folder followed by the job name (the job file's path without extension).
std::string JOBPTH(const Engine& e);
// FILNOP: nothing.
void FILNOP();

}  // namespace kalvo
