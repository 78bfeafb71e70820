#include "hostui/utilities.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine.h"

extern char** environ;

namespace kalvo {

namespace {

// Interrupted waits are tried again this often before the wait counts as failed.
constexpr int kMaxInterrupts = 1000;
// The entries of one folder looked at by one deletion; a folder holding more is searched
// this far only.
constexpr long kMaxFolderEntries = 1'000'000;
// A path built here fits a field of 256 characters with its NUL.
constexpr std::size_t kMaxPath = 255;

void statusLine(Engine& e, std::string_view text) { e.platform.host.log(1, text); }

// A text as a status-log line shows it: printable characters only, at most 80.
std::string printable(std::string_view text) {
    std::string s;
    for (char c : text.substr(0, 80)) s += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return s;
}

// A name of one file in one folder: no folder separator, no "..", no NUL.
bool plainName(std::string_view name) {
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

// Waits for a started program; its exit status, -1 when it ended on a signal or the wait
// failed.
int exitStatusOf(pid_t pid) {
    for (int tries = 0; tries < kMaxInterrupts; ++tries) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, 0);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0 && errno != EINTR) return -1;
    }
    return -1;
}

// Starts path with argv (argument 0 first, null-terminated); the process id, or -1.
pid_t spawn(const std::string& path, std::vector<char*>& argv, bool detached) {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    if (::posix_spawnattr_init(&attr) != 0) return -1;
    if (::posix_spawn_file_actions_init(&actions) != 0) {
        ::posix_spawnattr_destroy(&attr);
        return -1;
    }
    bool ready = true;
    if (detached) {
        // A session of its own, with no access to the caller's terminal.
        ready = ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID) == 0;
        for (int fd = 0; fd <= 2 && ready; ++fd)
            ready = ::posix_spawn_file_actions_addopen(&actions, fd, "/dev/null",
                                                       fd == 0 ? O_RDONLY : O_WRONLY, 0) == 0;
    }
    pid_t pid = -1;
    if (ready && ::posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), environ) != 0)
        pid = -1;
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attr);
    return ready ? pid : -1;
}

// Deletes the regular files of folder whose names the test accepts; the number deleted.
// Entries are not followed: a symbolic link or a subfolder is never deleted. A file that
// cannot be deleted (a folder the process may not write) is counted in the files left
// (e.hostui.filesLeft, -1 for a folder that cannot be read), with a status-log line naming
// the folder and why.
template <class Accept>
int deleteFilesOf(Engine& e, const std::string& folder, Accept&& accept) {
    if (folder.empty()) {
        statusLine(e, "Temporary files: no folder set up; nothing deleted");
        return 0;
    }
    const auto unreadable = [&](int err) {
        if (err == ENOENT) return 0;  // no folder, no files
        e.hostui.filesLeft = -1;
        statusLine(e, "Temporary files: the folder " + printable(folder) + " could not be read (" +
                          std::strerror(err) + "); nothing deleted there");
        return 0;
    };
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return unreadable(errno);
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        const int err = errno;
        ::close(dirFd);
        return unreadable(err);
    }
    // The names are gathered first: a folder changed while it is read may show an entry
    // twice or not at all.
    std::vector<std::string> names;
    long seen = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (++seen > kMaxFolderEntries) break;
        const std::string_view name = entry->d_name;
        if (name == "." || name == ".." || !accept(name)) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            names.emplace_back(name);
    }
    int deleted = 0, left = 0, why = 0;
    for (const std::string& name : names) {
        if (::unlinkat(dirFd, name.c_str(), 0) == 0) {
            ++deleted;
        } else if (errno != ENOENT) {
            ++left;
            why = errno;
        }
    }
    ::closedir(dir);
    if (left > 0) {
        if (e.hostui.filesLeft >= 0) e.hostui.filesLeft += left;
        statusLine(e, "Temporary files: " + std::to_string(left) + " file" + (left == 1 ? "" : "s") + " of " +
                          printable(folder) + " could not be deleted (" + std::strerror(why) + ")");
    }
    return deleted;
}

}  // namespace

int StartProgram(Engine& e, int mode, std::string_view name, const ProgramArgs& args) {
    if (mode < static_cast<int>(StartMode::Wait) || mode > static_cast<int>(StartMode::Detached)) {
        statusLine(e, "Start program: mode " + std::to_string(mode) + " unknown; not started");
        return -1;
    }
    const std::string& install = e.run.support.installDir;
    if (install.empty()) {
        statusLine(e, "Start program: no installation folder set up; not started");
        return -1;
    }
    if (name.empty() || !plainName(name)) {
        statusLine(e, "Start program: name \"" + printable(name) +
                          "\" refused: it must name a file in the installation folder");
        return -1;
    }
    std::string path = install + std::string(name);
    if (path.size() > kMaxPath) {
        statusLine(e, "Start program: path longer than 255 characters refused; not started");
        return -1;
    }

    // Argument 0 is the path; the others up to the first missing or beginning with a blank.
    std::vector<char*> argv{path.data()};
    for (const char* a : args.a) {
        if (a == nullptr || a[0] == ' ') break;
        argv.push_back(const_cast<char*>(a));
    }
    argv.push_back(nullptr);

    switch (static_cast<StartMode>(mode)) {
        case StartMode::Replace:
            ::execv(path.c_str(), argv.data());
            return -1;
        case StartMode::Wait: {
            const pid_t pid = spawn(path, argv, false);
            return pid < 0 ? -1 : exitStatusOf(pid);
        }
        case StartMode::Detached:
            return spawn(path, argv, true);
        default:
            return spawn(path, argv, false);
    }
}

int RunCommand(Engine& e, const char* line) {
    if (line == nullptr) {
        statusLine(e, "Run command: no command line given; not started");
        return kCommandNotStarted;
    }
    std::string shell = "/bin/sh";
    char arg0[] = "sh";
    char dashC[] = "-c";
    std::vector<char*> argv{arg0, dashC, const_cast<char*>(line), nullptr};
    return spawn(shell, argv, false) < 0 ? kCommandNotStarted : kCommandStarted;
}

bool matchesFilePattern(std::string_view pattern, std::string_view name) {
    // Greedy match with one backtrack point, the last "*": linear in the product of the
    // two lengths at worst.
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || upper(pattern[p]) == upper(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

int DeleteMatchingFiles(Engine& e, std::string_view folder, std::string_view pattern) {
    e.hostui.filesLeft = 0;
    if (folder.empty()) {
        statusLine(e, "Delete files: no folder given; nothing deleted");
        return -1;
    }
    if (!plainName(pattern)) {
        statusLine(e, "Delete files: pattern \"" + printable(pattern) +
                          "\" refused: it must name files of the one folder; nothing deleted");
        return -1;
    }
    std::string namePattern(pattern);
    // With no "." anywhere in the search text, the search is for the folder's .TMP files.
    if ((std::string(folder) + namePattern).find('.') == std::string::npos) namePattern += "*.TMP";
    return deleteFilesOf(e, std::string(folder), [&](std::string_view name) {
        return matchesFilePattern(namePattern, name);
    });
}

int ClearTempFiles(Engine& e) {
    e.hostui.filesLeft = 0;
    e.platform.host.outputDone();
    const std::string& id = e.run.support.runId;
    if (id.empty()) {
        statusLine(e, "Temporary files: no run identifier; nothing deleted");
        return 0;
    }
    // The scratch files are named by the identifier's six-character field as it stands
    // (blanks included) and a two-digit unit; the others by the identifier.
    const std::string_view field = e.run.paths.runId.view();
    auto isScratch = [&](std::string_view name, std::string_view stem) {
        if (name.size() != stem.size() + 6 || name.substr(0, stem.size()) != stem) return false;
        const std::string_view rest = name.substr(stem.size());
        return std::isdigit(static_cast<unsigned char>(rest[0])) &&
               std::isdigit(static_cast<unsigned char>(rest[1])) &&
               sameLetters(rest.substr(2), ".TMP");
    };
    auto isRunFile = [&](std::string_view name, std::string_view extension) {
        return name.size() == id.size() + extension.size() && name.substr(0, id.size()) == id &&
               sameLetters(name.substr(id.size()), extension);
    };
    int deleted = deleteFilesOf(e, e.run.support.tempDir, [&](std::string_view name) {
        return isScratch(name, id) || isScratch(name, field) || isRunFile(name, ".VQX") ||
               isRunFile(name, ".VMB");
    });
    deleted += deleteFilesOf(e, e.run.support.jobDir,
                             [&](std::string_view name) { return isRunFile(name, ".XML"); });
    return deleted;
}

void formatTimeStamp(std::int64_t secondsSince1970, char* buffer) {
    if (buffer == nullptr) return;
    std::snprintf(buffer, kTimeStampSize, "%6.6X",
                  static_cast<unsigned>(secondsSince1970 & 0xFFFFFF));
}

void MakeTimeStamp(char* buffer) {
    formatTimeStamp(static_cast<std::int64_t>(std::time(nullptr)), buffer);
}

int SiblingProductPresent() { return 1; }

int ReadHostSetting(std::string_view, std::string_view, char*) { return 0; }

}  // namespace kalvo
