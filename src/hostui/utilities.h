#pragma once
// Small services for the host beside the calculation: a program of the installation
// started, a command line run, a run's temporary files deleted, a six-digit time stamp, and
// the two registry questions, which this platform (without a registry) answers "absent" and
// "not read". No calculation run calls them.
//
// Programs start by posix_spawn (never fork: the library may live in a host with threads)
// with no search of the command path. Deletion removes regular files of one folder only:
// subfolders and symbolic links are never deleted or followed.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// The start modes of StartProgram, as the platform's spawn modes number them.
enum class StartMode : int {
    Wait = 0,       // wait for the program; its exit status
    NoWait = 1,     // do not wait; the process id
    Replace = 2,    // the program replaces the caller; returns only on failure (-1)
    NoWaitOld = 3,  // as NoWait
    Detached = 4,   // do not wait, in a session of its own, no console; the process id
};

// StartProgram: installation folder + name started with argument 0 the path itself, then
// args[0] to args[3] up to the first that begins with a blank (or is missing). -1 when
// the start fails, the mode is unknown, no installation folder is set up, or the name is
// empty or holds a folder separator or ".." (then with a status-log line). A program that
// ends on a signal gives -1 in mode 0.
struct ProgramArgs {
    const char* a[4] = {nullptr, nullptr, nullptr, nullptr};
};
int StartProgram(Engine& e, int mode, std::string_view name, const ProgramArgs& args);

// RunCommand: "/bin/sh -c line" started without waiting. 33 when started, 2 when not
// (the Part's contract: above 31 is success).
inline constexpr int kCommandStarted = 33;
inline constexpr int kCommandNotStarted = 2;
int RunCommand(Engine& e, const char* line);

// Wildcard match of a file name: "*" any run of characters, "?" any one, every other
// character compared without regard to (ASCII) case.
bool matchesFilePattern(std::string_view pattern, std::string_view name);

// DeleteMatchingFiles: search text = folder + pattern, with "*.TMP" appended when the
// search text holds no "."; every regular file of the folder whose name matches is
// deleted. Failures and a search that finds nothing are ignored. An empty folder text, or a
// pattern holding a folder separator or "..", deletes nothing (with a status-log line).
// Returns the number of files deleted.
int DeleteMatchingFiles(Engine& e, std::string_view folder, std::string_view pattern);

// ClearTempFiles: the host's output-done service first; then the run's files of the
// temporary folder (identifier + two-digit unit + ".TMP", identifier + ".VQX", identifier
// + ".VMB"; the identifier as given or blank-padded to its six-character field) and of
// the work folder (identifier + ".XML"). Only those names: files of other runs whose
// identifier begins with this one are kept. An empty run identifier deletes nothing (with
// a status-log line). Returns the number of files deleted.
// Both keep in e.hostui.filesLeft how many of the files they were to delete are still there
// (a folder the process may not write), -1 when a folder could not be read, with a
// status-log line each.
int ClearTempFiles(Engine& e);

// The time stamp of a calendar time: its lowest 24 bits as six upper-case hexadecimal
// digits and a NUL (buffer of at least 7 characters).
inline constexpr std::size_t kTimeStampSize = 7;
void formatTimeStamp(std::int64_t secondsSince1970, char* buffer);
// MakeTimeStamp: the same for the current time.
void MakeTimeStamp(char* buffer);

// SiblingProductPresent: 0 when the sibling product is installed, 1 otherwise; 1 here,
// where there is no registry to find it in.
int SiblingProductPresent();
// ReadHostSetting: 1 when the setting was read into the buffer, 0 otherwise; 0 here, and
// the buffer (of a size not given) is not written.
int ReadHostSetting(std::string_view section, std::string_view valueName, char* buffer);

}  // namespace kalvo
