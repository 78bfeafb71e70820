#pragma once
// Entry points, run paths and the run driver.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace kalvo {

struct Engine;

// The engine of the loaded library, made on first use and kept for the library's life,
// with the page layer that writes its report installed.
Engine& libraryEngine();
// Held by each exported entry point for the whole call: one caller at a time.
std::mutex& entryMutex();
// kalvo_set_rich_text: the library engine's report goes to the rich-text document at this
// path (empty: the plain report file). Kept across runs.
void SetRichTextDocument(std::string_view document);

// One entry call on a given engine: what RUVOZ and VIDIVED do (VIDIVED first keeps the
// tube layout handle). layoutHandle is null for RUVOZ.
void runEntry(Engine& e, std::int32_t hwnd, const char* install, const char* job,
              const char* mode, const char* runId, const char* results,
              const std::int64_t* layoutHandle);

void SetHostWindow(Engine& e, std::int64_t hwnd);

// How the run in hand ended, as a KALVO_RUN_ reason code for the host.
int RunEndReason(const Engine& e);

// Derives the run paths from the entry arguments and stores both their forms. Returns
// false (and stores nothing) when the install folder or the job path is longer than the
// 255 characters a path field holds: a cut path would name another file.
bool SetRunPaths(Engine& e, std::string_view install, std::string_view jobPath,
                 std::string_view modeDigits, std::string_view modeText,
                 std::string_view runId);

// Fills PathBlock from the derived paths and asks the host for its data folder.
void SETFPT(Engine& e, std::string_view install, std::string_view temp, std::string_view jobDir,
            std::string_view modeDigits, std::string_view jobName, std::string_view modeText,
            std::string_view runId);

// The system temporary folder as the run sees it: $TMPDIR (else /tmp) ending with "/",
// or "" when that is longer than a path field holds.
std::string SystemTempPath();

// The support layer's copies of the run paths.
const char* GetInstallDir(const Engine& e);
const char* GetTempDir(const Engine& e);
const char* GetJobDir(const Engine& e);
const char* GetJobName(const Engine& e);
const char* GetRunId(const Engine& e);

// The run driver: the input phase, the calculation section, the output section, the
// host's end notification and the end-of-run exports, always all of them, in this order.
void ENGRUN(Engine& e);

// Small support routines kept for hosts and utilities.
std::int64_t GetClockSeconds(std::int64_t* out);
std::string MakeHexRunId();
std::string GetEnvText(const char* name);
int SetSavedWord(Engine& e, int value);
int GetSavedWord(const Engine& e);
// The installation folder: the part of a module path before its "XEQ" folder (found
// whatever its case), or else the VMOR environment variable. 0 when found, -1 when not.
int FindInstallDir(std::string_view modulePath, std::string& out);
// The same for the loaded engine's own file.
int FindInstallDir(std::string& out);

}  // namespace kalvo
