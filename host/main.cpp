// kalvo: the command-line host of the KALVO engine. It lays out a run (installation,
// private temporary folder, run identifier, results file), hands the engine its host
// services, calls RUVOZ and turns what happened into files, a summary and an exit code.
//
// Nothing is created, emptied or removed before every option and path has been checked:
// a refused command line leaves every file as it was.

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalvo.h"
#include "summary.h"
#include "values.h"

namespace fs = std::filesystem;

namespace {

// 4: the run went through to its end and posted at least one Error message: some part is
// not designed or not rated, and a batch must not take the run for a clean one. 5: the run
// went through without an Error, but the MAWP of a side is below its design pressure (the
// engine says so): the unit as designed cannot carry it, and that is no clean run either.
enum Exit {
    kDone = 0,
    kUsage = 1,
    kNotRun = 2,
    kFileFailed = 3,
    kDoneWithErrors = 4,
    kBelowDesignPressure = 5
};

constexpr const char* kUsageText =
    "Usage: kalvo run JOB.VMT [options]\n"
    "       kalvo drawing convert NAME --job JOB.VMT\n"
    "       kalvo drawing append|wrap SOURCE TARGET --job JOB.VMT [--title TITLE]\n"
    "       kalvo drawing metafile DRAWING METAFILE --job JOB.VMT [--width W --height H]\n"
    "       kalvo clean --job JOB.VMT [--run-id ID] [--temp DIR]\n"
    "       kalvo screen --page KEY [--values FILE] --png OUT.png | --ansi [--install DIR]\n"
    "       kalvo print REPORT.VMO [--out F.pdf] [--pages A-B] [--copies N] [--paper a4|letter]\n"
    "       kalvo preview REPORT.VMO --sheet N --png F.png [--width W --height H]\n"
    "       kalvo plain REPORT.VMO F.VMX\n"
    "       kalvo --help | --version\n"
    "\n"
    "Runs the KALVO design and rating engine on a job input file.\n";

constexpr const char* kExitCodes =
    "Exit codes: 0 run done without Errors, 1 usage error (or standard output could not be\n"
    "written), 2 the job could not run, 3 a file could not be opened or written whole,\n"
    "4 run done with Errors (the run's messages list them; some part is not designed),\n"
    "5 run done without an Error, but the MAWP of a side is below its design pressure (its\n"
    "Warning names the side, the MAWP and the part that governs it).";

struct Options {
    std::string job;
    std::string install, results, runId, temp, log;
    bool keepTemp = false;
    bool quiet = false;
    bool rtf = false;  // the detailed report as <run id>.RTF instead of <run id>.VMO
};

// What the engine told the host during the run.
struct HostRecord {
    std::FILE* log = nullptr;
    int reason = -1;  // how the run ended (KALVO_RUN_...); -1 until the engine says
    std::vector<std::string> messages;  // progress messages, shown when the run has ended
    std::vector<std::string> failedOpens;
};

void onStatusLog(void* user, int64_t, const char* text, size_t len) {
    auto* r = static_cast<HostRecord*>(user);
    if (!r->log) return;
    std::fwrite(text, 1, len, r->log);
    std::fputc('\n', r->log);
}

void onTextLine(void*, const char* text) {
    std::fprintf(stderr, "%s\n", text);
}

void onRunEnded(void* user, int reason) {
    static_cast<HostRecord*>(user)->reason = reason;
}

void onFileOpenFailed(void* user, const char* path, size_t len) {
    auto* r = static_cast<HostRecord*>(user);
    const std::string file(path, len);
    if (std::find(r->failedOpens.begin(), r->failedOpens.end(), file) != r->failedOpens.end()) return;
    r->failedOpens.push_back(file);
    if (r->log)
        std::fprintf(r->log, "File could not be opened or written whole: %.*s\n", static_cast<int>(len), path);
}

void onWriteMessage(void* user, const char* text) {
    static_cast<HostRecord*>(user)->messages.emplace_back(text ? text : "");
}

// An error of the command line or of a path: one line on standard error (and, for a
// command line that could not be read, where the help is).
int refuse(int code, const std::string& what, bool hint = false) {
    std::fprintf(stderr, "kalvo: %s\n", what.c_str());
    if (hint) std::fprintf(stderr, "Try 'kalvo --help'.\n");
    return code;
}

bool validRunId(std::string_view id) {
    if (id.empty() || id.size() > 6) return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// The default run identifier. It names the run's scratch files and its report, so jobs
// with different names must get different identifiers: a job name that fits (1 to 6
// letters, digits, '_' or '-') is its own identifier; any other name gives its first two
// characters and four characters of a hash of the whole name.
std::string runIdFromJob(const fs::path& job) {
    const std::string stem = job.stem().string();
    if (validRunId(stem)) return stem;
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : stem) h = (h ^ c) * 16777619u;
    constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string id;
    for (char c : stem.substr(0, 2))
        id += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
    while (id.size() < 6) {
        id += kDigits[h % 36];
        h /= 36;
    }
    return id;
}

fs::path programFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

// The installation tree: beside the program (a build folder), else in the share folder of
// an installed prefix.
fs::path defaultInstall() {
    const fs::path here = programFolder();
    std::error_code ec;
    if (fs::is_directory(here / "DAT", ec)) return here;
    const fs::path shared = here.parent_path() / "share" / "kalvo";
    if (fs::is_directory(shared / "DAT", ec)) return shared;
    return here;
}

// The help, with where this program's job-input reference and sample jobs are: a program
// of a build folder has the reference in docs/ beside it (the sample jobs are the examples/
// of the source tree); an installed one under PREFIX/share/doc/kalvo, PREFIX the folder
// above its own.
std::string helpText() {
    const fs::path here = programFolder();
    const fs::path built = here / "docs" / "job-input.md";
    std::error_code ec;
    std::string where;
    if (fs::is_regular_file(built, ec)) {
        where = "The inputs a job may give: " + built.string() +
                "\nSample jobs: the folder examples/ of the source tree.\n";
    } else {
        const fs::path doc = (here.parent_path() / "share" / "doc" / "kalvo").lexically_normal();
        where = "The inputs a job may give: " + (doc / "job-input.md").string() +
                "\nSample jobs: " + (doc / "examples").string() + "\n";
    }
    return std::string(kUsageText) + where + "\n" + kExitCodes;
}

std::string withSlash(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

// Paths given in the engine's own form use "\" as separator; the engine turns it into "/"
// when it opens a file, and the host does the same before it checks a path, so a job it
// accepts is one the engine opens.
std::string nativePath(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

// A file held by this run for the time it writes it. Opening takes an advisory lock; a
// second run on the same file is refused instead of interleaving with the first.
class HeldFile {
  public:
    HeldFile() = default;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() { release(); }

    // 0 held; EWOULDBLOCK another run holds it; else the errno of the open. A held file is
    // opened only as itself: a symbolic link planted under its name is refused (ELOOP),
    // and so is anything but a regular file (a FIFO, a device: EINVAL), which is never
    // written to, and a file of more than one name (a hard link: EMLINK), which may be a
    // file anywhere on the disk.
    int hold(const fs::path& p) {
        struct stat before {};
        made_ = ::lstat(p.c_str(), &before) != 0 && errno == ENOENT;
        fd_ = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd_ < 0) return errno;
        struct stat st {};
        const int bad = ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) ? EINVAL
                        : st.st_nlink > 1                              ? EMLINK
                                                                       : 0;
        if (bad != 0) {
            ::close(fd_);
            fd_ = -1;
            return bad;
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd_);
            fd_ = -1;
            return err == EWOULDBLOCK ? EWOULDBLOCK : err;
        }
        path_ = p;
        return 0;
    }
    bool empty() const { return fd_ >= 0 && ::ftruncate(fd_, 0) == 0; }
    // Whether holding the file made it (no file stood under its name).
    bool made() const { return made_; }
    // A stream of its own on the held file, for writing from its start.
    std::FILE* stream() const {
        const int fd = fd_ < 0 ? -1 : ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (fd < 0) return nullptr;
        std::FILE* f = ::fdopen(fd, "w");
        if (f == nullptr) ::close(fd);
        return f;
    }
    void release(bool remove = false) {
        if (fd_ < 0) return;
        if (remove) ::unlink(path_.c_str());
        ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
    bool made_ = false;
    fs::path path_;
};

// ---- SIGINT, SIGTERM and SIGHUP: the folders of this process's own are not left behind ----

// The folders a signal that ends the process removes with what they hold: the run's private
// temporary folder and the folder an output is made in. Their paths are copied while the
// signals are blocked, and the handler uses nothing but calls that are safe in a signal
// handler (open, getdents64, unlinkat, rmdir, close); it then ends the process by the same
// signal, as if no handler had been there.
enum CleanupSlot { kRunTemp = 0, kStagedOutput = 1, kCleanupSlots = 2 };
char gCleanupFolder[kCleanupSlots][PATH_MAX];

void emptyAndRemoveFolder(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        alignas(struct dirent64) char buf[4096];
        // Entries removed while the folder is read may hide others: read it again until a
        // pass removes nothing (a few passes at most).
        for (int pass = 0; pass < 64; ++pass) {
            bool removed = false;
            ::lseek(fd, 0, SEEK_SET);
            for (ssize_t n; (n = ::getdents64(fd, buf, sizeof buf)) > 0;) {
                for (ssize_t at = 0; at < n;) {
                    const auto* d = reinterpret_cast<const struct dirent64*>(buf + at);
                    at += d->d_reclen;
                    const char* name = d->d_name;
                    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
                    if (::unlinkat(fd, name, 0) == 0) removed = true;
                }
            }
            if (!removed) break;
        }
        ::close(fd);
    }
    ::rmdir(folder);
}

void onEndingSignal(int sig) {
    for (const char* folder : gCleanupFolder)
        if (folder[0] != '\0') emptyAndRemoveFolder(folder);
    ::signal(sig, SIG_DFL);
    ::raise(sig);  // delivered once the handler returns: the process ends by the signal
}

// Sets (or, with an empty path, clears) what a slot removes when a signal ends the process.
void removeOnSignal(CleanupSlot slot, const std::string& folder) {
    sigset_t all, previous;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &previous);
    char* to = gCleanupFolder[slot];
    if (folder.size() < PATH_MAX) std::memcpy(to, folder.c_str(), folder.size() + 1);
    else to[0] = '\0';
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
}

// A folder made from PATTERN (mkdtemp) and, when SLOT is given, set to be removed by an
// ending signal in the same step: the signals are blocked in between, so a signal never
// finds the folder made and not yet known. Empty with errno set when none could be made.
std::string makeFolder(const std::string& pattern, std::optional<CleanupSlot> slot) {
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    sigset_t all, previous;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &previous);
    std::string made;
    if (::mkdtemp(buf.data()) != nullptr) {
        made = buf.data();
        if (slot) {
            char* to = gCleanupFolder[*slot];
            if (made.size() < PATH_MAX) std::memcpy(to, made.c_str(), made.size() + 1);
            else to[0] = '\0';
        }
    }
    const int err = errno;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    errno = err;
    return made;
}

// A signal ignored when the process started stays ignored, as a program started by nohup
// or in the background of a shell expects: its handler is set only for the others.
void installEndingSignals() {
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction atStart {};
        if (::sigaction(sig, nullptr, &atStart) == 0 && atStart.sa_handler == SIG_IGN) continue;
        ::sigaction(sig, &action, nullptr);
    }
}

// Why an image of width x height pixels is not made, or nothing: more pixels than the
// library makes an image of (some 400 MB of memory), which would take minutes to draw.
std::optional<std::string> imageTooLarge(long long width, long long height) {
    if (width * height <= KALVO_MOST_IMAGE_PIXELS) return std::nullopt;
    return "--width x --height is " + std::to_string(width * height) + " pixels, more than an image may have (" +
           std::to_string(KALVO_MOST_IMAGE_PIXELS) + ")";
}

// Standard output that could not be written (a full disk, a closed pipe) is an error.
bool stdoutWritten() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// ---- The files of a command: no output is one of its inputs or another of its outputs ----

// A file as the system knows it: its device and inode, after links; for a name under which
// no file stands yet, the folder's device and inode with the name, which is what a file
// made there would be known by until it is made.
struct FileKey {
    dev_t dev = 0;
    ino_t ino = 0;
    std::string name;
    bool operator==(const FileKey&) const = default;
};

std::optional<FileKey> fileKey(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0) return FileKey{st.st_dev, st.st_ino, {}};
    if (::stat(p.parent_path().c_str(), &st) == 0) return FileKey{st.st_dev, st.st_ino, p.filename().string()};
    return std::nullopt;
}

// A file a command reads or writes, with what it is to the command ("the job file").
struct RoleFile {
    std::string role;
    fs::path path;
};

// Why the command may not run, or nothing: an output that is the same file as one of the
// command's inputs or as another of its outputs (under its own name, another name, a hard
// link or a symbolic link) would be written over what the command reads, or two outputs
// into one file. Checked before anything is made, emptied or removed.
std::optional<std::string> sameFileRefusal(const std::vector<RoleFile>& inputs,
                                           const std::vector<RoleFile>& outputs) {
    std::vector<std::pair<FileKey, const RoleFile*>> seen;
    for (const RoleFile& f : inputs)
        if (const auto k = fileKey(f.path)) seen.emplace_back(*k, &f);
    for (const RoleFile& f : outputs) {
        const auto k = fileKey(f.path);
        if (!k) continue;
        for (const auto& [key, other] : seen)
            if (key == *k)
                return f.role + " " + f.path.string() + " is the same file as " + other->role + " " +
                       other->path.string();
        seen.emplace_back(*k, &f);
    }
    return std::nullopt;
}

// ---- Outputs of print and plain: made whole beside the target, then put in its place ----

// Why an output may not go to `target`, or nothing when it may: it makes or replaces only
// a regular file of one name other than the report itself; a symbolic link, a folder, a
// device, a FIFO or a file with a second name (a hard link, which may be a file anywhere)
// under the name is left as it is.
std::optional<std::string> outputRefusal(const fs::path& target, const fs::path& report) {
    if (target.filename().empty()) return "names no file";
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0)
        return errno == ENOENT ? std::nullopt : std::optional<std::string>(std::strerror(errno));
    if (S_ISLNK(st.st_mode)) return "is a symbolic link";
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    if (st.st_nlink > 1) return "has more than one link (a hard link)";
    struct stat r {};
    if (::stat(report.c_str(), &r) == 0 && r.st_dev == st.st_dev && r.st_ino == st.st_ino)
        return "is the report itself";
    return std::nullopt;
}

// An output the engine writes into a folder of this process's own, made beside the target
// (so no other user can plant anything there, and a rename puts the file in place); the
// target is replaced only once the output is whole, and never deleted first. The folder
// and what is left in it go when the output goes out of scope.
class StagedOutput {
  public:
    explicit StagedOutput(const fs::path& target) : target_(target) {
        folder_ = makeFolder((target.parent_path() / ".kalvo-XXXXXX").string(), kStagedOutput);
        if (folder_.empty()) error_ = std::strerror(errno);
    }
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;
    ~StagedOutput() {
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
        removeOnSignal(kStagedOutput, {});
    }
    // Why no folder could be made, or empty.
    const std::string& error() const { return error_; }
    // Where the engine writes the output.
    fs::path path() const { return folder_ / target_.filename(); }
    bool written() const {
        std::error_code ec;
        return fs::is_regular_file(fs::symlink_status(path(), ec));
    }
    // The output renamed over the target, checked once more; why not, or nothing.
    std::optional<std::string> keep(const fs::path& report) {
        if (auto why = outputRefusal(target_, report)) return why;
        if (::rename(path().c_str(), target_.c_str()) != 0) return std::string(std::strerror(errno));
        return std::nullopt;
    }

  private:
    fs::path target_, folder_;
    std::string error_;
};

const char* endText(int reason) {
    switch (reason) {
        case KALVO_RUN_DONE:
            return "calculation is done";
        case KALVO_RUN_BELOW_DESIGN_PRESSURE:
            return "calculation is done, but the MAWP of a side is below its design pressure (its "
                   "Warning names the side, the MAWP and the part that governs it)";
        case KALVO_RUN_INPUT_REFUSED:
            return "the job could not run: its input was refused";
        case KALVO_RUN_FILE_NOT_OPENED:
            return "the job could not run: a file could not be opened";
        case KALVO_RUN_INTERNAL_ERROR:
            return "the run ended early on an internal error";
        case KALVO_RUN_FILE_FAILED:
            return "a file of the run could not be made or written whole; its results are not "
                   "complete and no report is kept";
        default:
            return "the engine did not say how the run ended";
    }
}

int exitFor(int reason) {
    switch (reason) {
        case KALVO_RUN_DONE:
            return kDone;
        case KALVO_RUN_BELOW_DESIGN_PRESSURE:
            return kBelowDesignPressure;
        case KALVO_RUN_FILE_NOT_OPENED:
        case KALVO_RUN_FILE_FAILED:
            return kFileFailed;
        default:
            return kNotRun;
    }
}

// The names a run or `kalvo clean` owns. In the temporary folder: the scratch files (the run
// identifier, as it is or padded with blanks to six characters, a unit of two digits and
// ".TMP"), <run id>.VQX and <run id>.VMB, which clean deletes with them, and the lock
// ".kalvo-<run id>.lock" of a run there; in the job's folder: <run id>.XML, which clean
// deletes. Extensions in any case, as clean matches them.
bool sameLettersAnyCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

bool isRunFileName(std::string_view name, std::string_view id, std::string_view extension) {
    return name.size() == id.size() + extension.size() && name.substr(0, id.size()) == id &&
           sameLettersAnyCase(name.substr(id.size()), extension);
}

bool isScratchFileName(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + 6 || name.substr(0, stem.size()) != stem) return false;
    const std::string_view rest = name.substr(stem.size());
    return std::isdigit(static_cast<unsigned char>(rest[0])) && std::isdigit(static_cast<unsigned char>(rest[1])) &&
           sameLettersAnyCase(rest.substr(2), ".TMP");
}

bool isTempFolderName(std::string_view name, const std::string& runId) {
    std::string field = runId;
    field.resize(6, ' ');
    return isScratchFileName(name, runId) || isScratchFileName(name, field) || isRunFileName(name, runId, ".VQX") ||
           isRunFileName(name, runId, ".VMB") || name == ".kalvo-" + runId + ".lock";
}

// The folders whose files of the run identifier a run or `kalvo clean` makes or deletes: the
// temporary folder given (with its VMORTEMP sub-folder, where the engine puts the scratch
// files when it is there) and the system's, which a clean without --temp clears.
std::vector<fs::path> runTempFolders(const std::optional<fs::path>& given) {
    std::vector<fs::path> folders;
    if (given) folders.push_back(*given);
    const char* base = std::getenv("TMPDIR");
    folders.emplace_back(base && *base ? base : "/tmp");
    std::error_code ec;
    for (std::size_t k = 0, n = folders.size(); k < n; ++k)
        if (fs::is_directory(folders[k] / "VMORTEMP", ec)) folders.push_back(folders[k] / "VMORTEMP");
    return folders;
}

// Why `p` may not be a file the run writes or reads, or nothing: a name of the run's own
// would be written over by the run or deleted by `kalvo clean`.
std::optional<std::string> ownedNameRefusal(const fs::path& p, const fs::path& jobFolder,
                                            const std::vector<fs::path>& tempFolders, const std::string& runId) {
    const std::string name = p.filename().string();
    const auto folder = fileKey(p.parent_path() / ".");
    if (!folder) return std::nullopt;
    for (const fs::path& t : tempFolders)
        if (isTempFolderName(name, runId) && fileKey(t / ".") == folder)
            return p.string() + " is a name of run " + runId + "'s own in " + t.string() +
                   " (a scratch file, its lock or a file that kalvo clean deletes)";
    if (isRunFileName(name, runId, ".XML") && fileKey(jobFolder / ".") == folder)
        return p.string() + " is a name of run " + runId + "'s own in the job's folder (kalvo clean deletes it)";
    return std::nullopt;
}

// Why an earlier report or drawing collection at `p` could not be removed before the run, or
// nothing (nothing there is removed as well): the folder must let this user remove a name
// (write and search permission; with the sticky bit, the file or the folder is the user's).
// One that stays would have the run's pages appended to it.
std::optional<std::string> removalRefusal(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return std::nullopt;
    const fs::path folder = p.parent_path();
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return std::strerror(errno);
    struct stat f {};
    const uid_t me = ::geteuid();
    if (::stat(folder.c_str(), &f) == 0 && (f.st_mode & S_ISVTX) != 0 && me != 0 && st.st_uid != me && f.st_uid != me)
        return std::strerror(EPERM);
    return std::nullopt;
}

int runJob(const Options& o) {
    std::error_code ec;
    const std::string jobText = nativePath(o.job);
    const fs::path job = fs::absolute(jobText, ec);
    // Something that stands at the name but is no regular file (a folder, a FIFO, a device) is
    // said to be what it is, not read: a FIFO would hang the run until a writer came.
    const fs::file_status status = ec ? fs::file_status{} : fs::status(job, ec);
    if (ec || status.type() == fs::file_type::not_found)
        return refuse(kFileFailed, "job file not found: " + o.job);
    if (status.type() != fs::file_type::regular) {
        const fs::file_type t = status.type();
        const char* what = t == fs::file_type::directory ? "a folder"
                           : t == fs::file_type::fifo    ? "a FIFO (named pipe)"
                           : t == fs::file_type::socket  ? "a socket"
                           : t == fs::file_type::block || t == fs::file_type::character ? "a device"
                                                                                         : "no regular file";
        return refuse(kFileFailed, "job file is " + std::string(what) + ", not a file the run can read: " + o.job);
    }
    const std::string jobName = job.filename().string();

    const fs::path install =
        o.install.empty() ? defaultInstall() : fs::absolute(nativePath(o.install));
    if (!fs::is_directory(install / "DAT", ec))
        return refuse(kUsage, jobName + ": no installation at " + install.string() +
                                  " (DAT/ missing); use --install DIR");

    const std::string runId = o.runId.empty() ? runIdFromJob(job) : o.runId;
    if (!validRunId(runId))
        return refuse(kUsage,
                      jobName + ": run identifier must be 1 to 6 letters, digits, '_' or '-'");

    const fs::path results = o.results.empty() ? job.parent_path() / (job.stem().string() + ".RES")
                                               : fs::absolute(nativePath(o.results));
    const fs::path logPath = o.log.empty() ? fs::path(results).replace_extension(".LOG")
                                           : fs::absolute(nativePath(o.log));
    for (const fs::path& p : {results, logPath}) {
        if (!fs::is_directory(p.parent_path(), ec))
            return refuse(kFileFailed, jobName + ": folder not found for " + p.string());
        if (fs::is_directory(p, ec))
            return refuse(kFileFailed, jobName + ": " + p.string() + " is a folder");
    }

    fs::path temp;
    const bool ownTemp = o.temp.empty();
    if (!ownTemp) {
        temp = fs::absolute(nativePath(o.temp));
        if (!fs::is_directory(temp, ec))
            return refuse(kUsage, jobName + ": temporary folder not found: " + o.temp);
    }

    // The report (plain, or rich text with --rtf) and the drawing collection go to the
    // job's folder under the run identifier; an earlier run's are removed before the run.
    const fs::path report = job.parent_path() / (runId + (o.rtf ? ".RTF" : ".VMO"));
    const fs::path plainReport = job.parent_path() / (runId + ".VMO");
    const fs::path drawings = job.parent_path() / (runId + ".VFD");
    std::vector<RoleFile> outputs = {{"the results file", results},
                                     {"the log", logPath},
                                     {o.rtf ? "the rich-text report" : "the report", report},
                                     {"the drawing collection", drawings}};
    if (o.rtf) outputs.push_back({"the report", plainReport});
    // The scratch files of the temporary folder, the run's lock there and the files of the
    // run identifier that `kalvo clean` deletes are the run's own: none is the job, the
    // results file or the log, which the run would write over or clean delete.
    const auto tempFolders = runTempFolders(ownTemp ? std::nullopt : std::optional<fs::path>(temp));
    for (const fs::path& p : {job, results, logPath})
        if (const auto why = ownedNameRefusal(p, job.parent_path(), tempFolders, runId))
            return refuse(kUsage, jobName + ": " + *why + "; nothing written");
    if (const auto clash = sameFileRefusal({{"the job file", job}}, outputs))
        return refuse(kUsage, jobName + ": " + *clash + "; nothing written");
    // The report and the drawing collection of an earlier run are removed before the run,
    // and the engine makes them afresh: only a regular file of one name is removed so; a
    // folder, a FIFO, a device, a symbolic link or a hard link under the name is refused and
    // left as it is, as the results file and the log are.
    for (std::size_t k = 2; k < outputs.size(); ++k) {
        if (const auto why = outputRefusal(outputs[k].path, {}))
            return refuse(kFileFailed, jobName + ": cannot write " + outputs[k].path.string() + ": it " +
                                           *why + "; nothing written");
        if (const auto why = removalRefusal(outputs[k].path))
            return refuse(kFileFailed, jobName + ": cannot remove " + outputs[k].role + " of an earlier run, " +
                                           outputs[k].path.string() + ": " + *why +
                                           " (the run would append to it); nothing written");
    }

    // Every check passed: from here on files are made. The results file and the log are
    // held for the run, and emptied only once held: the engine appends to the results file,
    // which then holds this run's results alone. Each is written only as a regular file of
    // its own name, never through a symbolic link planted under it (which would lead the
    // run's output elsewhere) and never into a device or a FIFO.
    HeldFile resultsHeld, logHeld, tempHeld;
    // A run that stops before the engine runs leaves no temporary folder, lock, results file
    // or log that it made, and the results file and the log that stood there as they were.
    const auto abandon = [&](int code, const std::string& why) {
        if (ownTemp && !temp.empty()) fs::remove_all(temp, ec);
        removeOnSignal(kRunTemp, {});
        tempHeld.release(true);
        resultsHeld.release(resultsHeld.made());
        logHeld.release(logHeld.made());
        return refuse(code, jobName + ": " + why);
    };
    for (auto [held, path] : {std::pair{&resultsHeld, results}, std::pair{&logHeld, logPath}}) {
        const int err = held->hold(path);
        if (err == EWOULDBLOCK) return abandon(kNotRun, path.string() + " is in use by another run");
        if (err != 0) {
            const std::string why = err == ELOOP    ? "it is a symbolic link"
                                    : err == EINVAL ? "it is not a regular file"
                                    : err == EMLINK ? "it has more than one link (a hard link)"
                                                    : std::strerror(err);
            return abandon(kFileFailed, "cannot open " + path.string() + ": " + why);
        }
    }

    // Scratch files of the run go to a folder of its own, so two runs never share them; in
    // a folder given with --temp, a lock on the run identifier keeps two runs with the same
    // identifier apart.
    if (ownTemp) {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = withSlash(base && *base ? base : "/tmp") + "kalvo-XXXXXX";
        // A run ended by a signal leaves no folder of scratch files behind.
        const std::string made =
            makeFolder(pattern, o.keepTemp ? std::nullopt : std::optional<CleanupSlot>(kRunTemp));
        if (made.empty())
            return abandon(kFileFailed, "cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
        temp = made;
    } else {
        const int err = tempHeld.hold(temp / (".kalvo-" + runId + ".lock"));
        if (err == EWOULDBLOCK)
            return abandon(kNotRun, "another run with run identifier " + runId + " is using the temporary folder " +
                                        temp.string());
        if (err != 0) {
            const std::string why = err == ELOOP    ? "its lock file is a link"
                                    : err == EINVAL ? "its lock file is not a regular file"
                                    : err == EMLINK ? "its lock file has more than one link"
                                                    : std::strerror(err);
            return abandon(kFileFailed, "cannot lock the temporary folder " + temp.string() + ": " + why);
        }
    }

    // The report and the drawing collection of an earlier run of this identifier would
    // have this run's pages appended to them: they are removed before the results file and
    // the log are emptied, and one that cannot be removed stops the run with both as they
    // were.
    for (std::size_t k = 2; k < outputs.size(); ++k)
        if (::unlink(outputs[k].path.c_str()) != 0 && errno != ENOENT)
            return abandon(kFileFailed, "cannot remove " + outputs[k].role + " of an earlier run, " + outputs[k].path.string() +
                           ": " + std::strerror(errno) + " (the run would append to it); nothing written");
    if (!resultsHeld.empty() || !logHeld.empty()) return abandon(kFileFailed, "cannot empty the results file or the log");

    HostRecord rec;
    rec.log = logHeld.stream();
    ::setenv("TMPDIR", temp.c_str(), 1);

    kalvo_host host{};
    host.abi_version = KALVO_HOST_ABI;
    host.user = &rec;
    host.status_log = onStatusLog;
    host.text_line = onTextLine;
    host.file_open_failed = onFileOpenFailed;
    host.write_message = onWriteMessage;
    host.run_ended = onRunEnded;
    kalvo_set_host(&host);
    kalvo_set_rich_text(o.rtf ? report.c_str() : nullptr);
    RUVOZ(0, withSlash(install.string()).c_str(), job.c_str(), "batch", runId.c_str(),
          results.c_str());
    kalvo_set_rich_text(nullptr);
    kalvo_set_host(nullptr);

    // The engine's progress messages; its closing message says the calculation is done,
    // which only a run that went through may show (also one whose unit cannot carry its
    // design pressure: its calculation is done).
    const bool wentThrough =
        rec.reason == KALVO_RUN_DONE || rec.reason == KALVO_RUN_BELOW_DESIGN_PRESSURE;
    std::vector<std::string> shown = rec.messages;
    if (!wentThrough && !shown.empty()) shown.pop_back();
    for (const auto& m : shown) {
        if (!o.quiet) std::printf("%s\n", m.c_str());
        if (rec.log) std::fprintf(rec.log, "%s\n", m.c_str());
    }
    // The messages the run posted, counted, with the texts of the Errors and Warnings (only
    // the Errors with --quiet); the results file keeps them as the engine wrote them.
    const std::vector<kalvo::host::RunMessage> posted = kalvo::host::readRunMessages(results);
    if (!posted.empty() || wentThrough) {
        kalvo::host::MessageTexts texts = kalvo::host::loadMessageTexts(install);
        texts.unitSystem = kalvo::host::jobUnitSystem(job);
        std::fputs(kalvo::host::summaryText(posted, texts, o.quiet).c_str(), stdout);
    }
    const auto errors = std::count_if(posted.begin(), posted.end(),
                                      [](const kalvo::host::RunMessage& m) { return m.kind == "Error"; });
    // With an Error the run ends as done with Errors (exit 4), also when a side's MAWP is
    // below its design pressure.
    const int reason = wentThrough && errors > 0 ? KALVO_RUN_DONE : rec.reason;
    std::string ending = std::string("kalvo: ") + jobName + ": " + endText(reason);
    if (wentThrough && errors > 0)
        ending += " with " + std::to_string(errors) + (errors == 1 ? " Error" : " Errors");
    if (rec.log) std::fprintf(rec.log, "%s\n", ending.c_str());
    // The log is an output of the run as well: one that could not be written whole (a full
    // disk) is said, and the run does not count as done.
    bool logWritten = true;
    if (rec.log) logWritten = (std::ferror(rec.log) == 0) & (std::fclose(rec.log) == 0);
    if (reason != KALVO_RUN_DONE) std::fprintf(stderr, "%s\n", ending.c_str());
    for (const auto& p : rec.failedOpens)
        std::fprintf(stderr, "kalvo: %s: file could not be %s: %s\n", jobName.c_str(),
                     rec.reason == KALVO_RUN_FILE_FAILED ? "opened or written whole" : "opened", p.c_str());
    if (!logWritten)
        std::fprintf(stderr, "kalvo: %s: file could not be written whole: %s\n", jobName.c_str(),
                     logPath.c_str());

    if (ownTemp && !o.keepTemp) fs::remove_all(temp, ec);
    removeOnSignal(kRunTemp, {});
    tempHeld.release(true);
    if (!ownTemp || o.keepTemp) std::printf("Temporary files: %s\n", temp.c_str());
    if (!o.quiet) {
        std::printf("Results: %s\n", results.c_str());
        std::printf("Log:     %s\n", logPath.c_str());
    }
    // The report's path is the last line, also with --quiet: a job whose name is not its own
    // run identifier has its report named otherwise, and this line says where it went.
    if (fs::exists(report, ec))
        std::printf("Report:  %s\n", report.c_str());
    else
        std::printf("Report:  none written\n");
    int code = exitFor(reason);
    // A run that went through but posted Errors left some part undesigned or unrated.
    if (code == kDone && errors > 0) code = kDoneWithErrors;
    if (!logWritten) code = kFileFailed;
    if (!stdoutWritten()) {
        std::fprintf(stderr, "kalvo: %s: standard output could not be written\n", jobName.c_str());
        if (code == kDone) code = kUsage;
    }
    return code;
}

// ---- kalvo drawing: the drawing file utilities of the engine ----

struct DrawingOptions {
    std::string job, install, runId;
    std::string source, target, title;  // convert: the name in source
    int width = 9800, height = 9800;      // metafile: the window extent
};

void onDrawingStatusLog(void*, int64_t, const char* text, size_t len) {
    std::fprintf(stderr, "kalvo: %.*s\n", static_cast<int>(len), text);
}

// The engine's folders set from the job path, then one utility; the status log goes to
// standard error.
int runDrawing(const std::string& what, const DrawingOptions& o) {
    std::error_code ec;
    // Normal form: a "./" left in the folder would count as an extension's "." there.
    const fs::path job = fs::absolute(nativePath(o.job), ec).lexically_normal();
    if (ec || !fs::is_directory(job.parent_path(), ec))
        return refuse(kUsage, "drawing: the job's folder is not found: " + o.job);
    const fs::path install =
        o.install.empty() ? defaultInstall() : fs::absolute(nativePath(o.install));
    const std::string runId = o.runId.empty() ? runIdFromJob(job) : o.runId;
    if (!validRunId(runId))
        return refuse(kUsage, "drawing: run identifier must be 1 to 6 letters, digits, '_' or '-'");
    // The window extent is a record of 16-bit values in the metafile.
    if (what == "metafile" && (o.width < 1 || o.height < 1 || o.width > 32767 || o.height > 32767))
        return refuse(kUsage, "drawing metafile: --width and --height are 1 to 32767 units", true);

    kalvo_host host{};
    host.abi_version = KALVO_HOST_ABI;
    host.status_log = onDrawingStatusLog;
    kalvo_set_host(&host);
    int code = kalvo_set_paths(withSlash(install.string()).c_str(), job.c_str(), runId.c_str());
    if (code == KALVO_UTIL_DONE) {
        if (what == "convert")
            code = kalvo_convert_drawing(o.source.c_str());
        else if (what == "append")
            code = kalvo_append_drawing(o.source.c_str(), o.target.c_str(), o.title.c_str());
        else if (what == "metafile")
            code = kalvo_drawing_to_metafile(o.source.c_str(), o.target.c_str(), o.width, o.height);
        else
            code = kalvo_wrap_file_as_drawing(o.source.c_str(), o.target.c_str(), o.title.c_str());
    }
    kalvo_set_host(nullptr);
    switch (code) {
        case KALVO_UTIL_DONE:
            return kDone;
        case KALVO_UTIL_NOTHING:
            return refuse(kNotRun, "drawing " + what + ": " + o.source +
                                       ": no drawing there (missing, or not a VMD or VFD file); "
                                       "nothing written");
        case KALVO_UTIL_REFUSED:
            return refuse(kUsage, "drawing " + what + ": refused; nothing written");
        default:
            return refuse(kFileFailed, "drawing " + what + ": the drawing file was not written");
    }
}

// ---- kalvo clean: a run's temporary files deleted ----

struct CleanOptions {
    std::string job, install, runId, temp;
};

// The engine's folders set from the job path (the temporary folder from --temp, else as a
// run sees the system's), then the run's own temporary files deleted.
int runClean(const CleanOptions& o) {
    std::error_code ec;
    const fs::path job = fs::absolute(nativePath(o.job), ec).lexically_normal();
    if (ec || !fs::is_directory(job.parent_path(), ec))
        return refuse(kUsage, "clean: the job's folder is not found: " + o.job);
    const std::string runId = o.runId.empty() ? runIdFromJob(job) : o.runId;
    if (!validRunId(runId))
        return refuse(kUsage, "clean: run identifier must be 1 to 6 letters, digits, '_' or '-'");
    if (!o.temp.empty()) {
        const fs::path temp = fs::absolute(nativePath(o.temp), ec);
        if (ec || !fs::is_directory(temp, ec))
            return refuse(kUsage, "clean: temporary folder not found: " + o.temp);
        ::setenv("TMPDIR", temp.c_str(), 1);
    }
    const fs::path install =
        o.install.empty() ? defaultInstall() : fs::absolute(nativePath(o.install));

    kalvo_host host{};
    host.abi_version = KALVO_HOST_ABI;
    host.status_log = onDrawingStatusLog;
    kalvo_set_host(&host);
    int deleted = -1, left = 0;
    if (kalvo_set_paths(withSlash(install.string()).c_str(), job.c_str(), runId.c_str()) ==
        KALVO_UTIL_DONE) {
        deleted = kalvo_clear_temp_files();
        left = kalvo_files_left();
    }
    kalvo_set_host(nullptr);
    if (deleted < 0) return refuse(kUsage, "clean: refused; nothing deleted");
    std::printf("Run %s: %d temporary file%s deleted\n", runId.c_str(), deleted,
                deleted == 1 ? "" : "s");
    if (!stdoutWritten()) return refuse(kUsage, "standard output could not be written");
    // Files of the run that stay (a folder this user may not write) are not a clean folder.
    if (left < 0)
        return refuse(kFileFailed, "clean: a folder of the run could not be read; its temporary files may remain");
    if (left > 0)
        return refuse(kFileFailed, "clean: " + std::to_string(left) + " temporary file" + (left == 1 ? "" : "s") +
                                       " of run " + runId + " could not be deleted");
    return kDone;
}

// ---- kalvo screen: a report page on the text screen ----

struct ScreenOptions {
    std::string install, page, values, png;
    bool ansi = false;
    int width = 960, height = 600;  // the client size of the screen image, pixels
};

// The page shown on the screen, then written as a PNG image of the screen canvas or printed
// in the terminal; the status log goes to standard error.
int runScreen(const ScreenOptions& o) {
    if (o.png.empty() == !o.ansi) return refuse(kUsage, "screen: give either --png OUT.png or --ansi");
    if (!o.png.empty())
        if (const auto why = imageTooLarge(o.width, o.height)) return refuse(kUsage, "screen: " + *why, true);
    std::error_code ec;
    std::optional<StagedOutput> staged;
    fs::path png;
    if (!o.png.empty()) {
        png = fs::absolute(nativePath(o.png), ec);
        if (ec) return refuse(kFileFailed, "screen: the image was not written: " + o.png);
        const fs::path values = o.values.empty() ? fs::path() : fs::absolute(nativePath(o.values), ec);
        if (!values.empty())
            if (const auto clash = sameFileRefusal({{"the values file", values}}, {{"the image", png}}))
                return refuse(kUsage, "screen: " + *clash + "; nothing written");
        if (const auto why = outputRefusal(png, values))
            return refuse(kFileFailed, "screen: " + png.string() + " " + *why + "; nothing written");
    }
    std::string valueLine = "\x19";
    if (!o.values.empty()) {
        std::string bytes;
        const std::string why = kalvo::host::readValuesFile(nativePath(o.values), bytes);
        if (!why.empty())
            return refuse(kFileFailed, "screen: the values file could not be read: " + o.values + ": " + why);
        valueLine = kalvo::host::valueLineOf(bytes);
    }
    const fs::path install =
        o.install.empty() ? defaultInstall() : fs::absolute(nativePath(o.install), ec);
    // The image is made beside the target and put in its place once it is whole.
    if (!png.empty()) {
        staged.emplace(png);
        if (!staged->error().empty())
            return refuse(kFileFailed, "screen: cannot write beside " + png.string() + ": " + staged->error());
    }
    // The current folder is the work folder, where drawings named by the page are looked
    // for first.
    const fs::path work = fs::current_path(ec) / "SCREEN";
    if (ec) return refuse(kUsage, "screen: the current folder is not found");

    kalvo_host host{};
    host.abi_version = KALVO_HOST_ABI;
    host.status_log = onDrawingStatusLog;
    kalvo_set_host(&host);
    int code = kalvo_set_paths(withSlash(install.string()).c_str(), work.c_str(), "SCREEN");
    if (code == KALVO_UTIL_DONE && !o.png.empty())
        code = kalvo_screen_set_metrics(o.width, o.height, nullptr, nullptr);
    if (code == KALVO_UTIL_DONE) code = kalvo_screen_show_page(o.page.c_str(), valueLine.c_str());
    if (code == KALVO_UTIL_NOTHING) {
        kalvo_screen_close();
        kalvo_set_host(nullptr);
        return refuse(kNotRun, "screen: page " + o.page + " is in no language of the installation");
    }
    if (code == KALVO_UTIL_DONE && staged) {
        code = kalvo_screen_write_png(staged->path().c_str());
        if (code != KALVO_UTIL_DONE || !staged->written()) code = KALVO_UTIL_FAILED;
    } else if (code == KALVO_UTIL_DONE) {
        std::string view(kalvo_screen_ansi(nullptr, 0) + 1, '\0');
        view.resize(kalvo_screen_ansi(view.data(), view.size()));
        std::fputs(view.c_str(), stdout);
    }
    const bool quit = kalvo_screen_quit_requested() != 0;
    kalvo_screen_close();
    kalvo_set_host(nullptr);
    std::optional<std::string> notKept;
    if (staged && code == KALVO_UTIL_DONE) notKept = staged->keep({});
    if (quit) return kDone;  // the screen asked its host to end
    if (code == KALVO_UTIL_REFUSED) return refuse(kUsage, "screen: refused");
    if (code != KALVO_UTIL_DONE) return refuse(kFileFailed, "screen: the image was not written: " + o.png);
    if (notKept) return refuse(kFileFailed, "screen: " + png.string() + " " + *notKept + "; nothing written");
    return stdoutWritten() ? kDone : refuse(kUsage, "standard output could not be written");
}

// ---- kalvo print: the report file printed to a PDF document ----

// The most copies a print makes, and the most pages (the report's pages of the range times
// the copies): a text page of the PDF takes about a kilobyte.
constexpr int kMostCopies = 999;
constexpr long kMostPrintedPages = 10000;
// kalvo_print_report's result for a cancelled print.
constexpr int kPrintCancelled = -3;

struct PrintCommand {
    std::string report, out, pages, paper = "a4", install;
    int copies = 1;
    bool copiesGiven = false;
};

// Ctrl-C during a print: the print is cancelled, and the command then ends by the signal.
// The flag holds a request that came before the print began or after it ended as well.
volatile sig_atomic_t gPrintInterrupted = 0;
void onInterrupt(int) {
    gPrintInterrupted = 1;
    kalvo_cancel_print();
}

// "A-B" or "A": the first and last page; false when it is neither.
bool readPageRange(const std::string& text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    try {
        std::size_t used = 0;
        first = std::stoi(text.substr(0, dash), &used);
        if (used != (dash == std::string::npos ? text.size() : dash)) return false;
        if (dash == std::string::npos) {
            last = first;
            return true;
        }
        last = std::stoi(text.substr(dash + 1), &used);
        return used == text.size() - dash - 1;
    } catch (const std::exception&) {
        return false;
    }
}

// The report printed with the pages per sheet of the installation's settings; Ctrl-C asks
// the print to stop, and a cancelled print keeps no PDF: what stands at the target stays as
// it was, and the command ends by the signal (as it would without the handler), never with
// the code of a print done. The status log (and the print's messages) go to standard error.
int runPrint(const PrintCommand& c) {
    kalvo_print_options options{};
    options.use_default = 1;
    options.first_page = 1;
    options.last_page = 1000;
    options.copies = 1;
    if (c.paper == "letter") options.paper = 1;
    else if (c.paper != "a4") return refuse(kUsage, "print: --paper is a4 or letter", true);
    if (!c.pages.empty()) {
        options.use_default = 0;
        if (!readPageRange(c.pages, options.first_page, options.last_page))
            return refuse(kUsage, "print: --pages is A-B or A, e.g. 2-5", true);
    }
    if (c.copiesGiven) {
        if (c.copies < 1 || c.copies > kMostCopies)
            return refuse(kUsage, "print: --copies is 1 to " + std::to_string(kMostCopies), true);
        options.use_default = 0;
        options.copies = c.copies;
    }
    std::error_code ec;
    const fs::path report = fs::absolute(nativePath(c.report), ec);
    if (ec || !fs::is_regular_file(report, ec)) return refuse(kFileFailed, "print: the report file is not found: " + c.report);
    const fs::path out = c.out.empty() ? fs::path(report).replace_extension(".pdf")
                                       : fs::absolute(nativePath(c.out), ec);
    if (const auto clash = sameFileRefusal({{"the report", report}}, {{"the PDF", out}}))
        return refuse(kUsage, "print: " + *clash + "; nothing written");
    if (const auto why = outputRefusal(out, report))
        return refuse(kFileFailed, "print: " + out.string() + " " + *why + "; nothing written");
    const fs::path install =
        c.install.empty() ? defaultInstall() : fs::absolute(nativePath(c.install), ec);
    kalvo_host host{};
    host.abi_version = KALVO_HOST_ABI;
    host.status_log = onDrawingStatusLog;
    kalvo_set_host(&host);
    // The report's folder is the job folder: the drawings it names are looked for there.
    int code = kalvo_set_paths(withSlash(install.string()).c_str(), (report.parent_path() / "PRINT").c_str(), "PRINT");
    if (code != KALVO_UTIL_DONE) {
        kalvo_set_host(nullptr);
        return refuse(kUsage, "print: the installation or report folder was refused");
    }
    // The PDF is made beside the target and put in its place once the print is over.
    StagedOutput staged(out);
    if (!staged.error().empty()) {
        kalvo_set_host(nullptr);
        return refuse(kFileFailed, "print: cannot write beside " + out.string() + ": " + staged.error());
    }
    // Ctrl-C cancels the print, unless SIGINT was ignored when the command started (a print
    // in the background of a shell), which it stays.
    struct sigaction action {};
    struct sigaction previous {};
    sigaction(SIGINT, nullptr, &previous);
    const bool interruptible = previous.sa_handler != SIG_IGN;
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    if (interruptible) sigaction(SIGINT, &action, nullptr);
    const int printed = kalvo_print_report(report.c_str(), staged.path().c_str(), &options);
    if (interruptible) sigaction(SIGINT, &previous, nullptr);
    kalvo_screen_close();  // the drawing libraries' caches are released before the host ends
    kalvo_set_host(nullptr);
    if (printed == kPrintCancelled || gPrintInterrupted != 0) {
        std::fprintf(stderr, "kalvo: print: cancelled; %s is left as it was\n", out.c_str());
        // The ending signal's handler removes the folder the PDF was made in.
        ::raise(SIGINT);
        return kNotRun;
    }
    if (printed == -2)
        return refuse(kUsage, "print: the print would make more than " + std::to_string(kMostPrintedPages) +
                                  " pages (the report's pages in --pages times --copies); nothing written", true);
    if (printed != 0)
        return refuse(kFileFailed, "print: the PDF could not be written whole: " + out.string() + "; nothing written");
    if (!staged.written()) return refuse(kNotRun, "print: no PDF written");
    if (const auto why = staged.keep(report))
        return refuse(kFileFailed, "print: " + out.string() + " " + *why + "; nothing written");
    std::printf("%s\n", out.c_str());
    return stdoutWritten() ? kDone : refuse(kUsage, "standard output could not be written");
}

// ---- kalvo preview and kalvo plain: a sheet of the report as an image, the plain copy ----

struct PreviewCommand {
    std::string report, png, install;
    int sheet = 0, width = 1240, height = 1754;
};

// The report read into the page store with the installation's pages per sheet, the sheet
// drawn into a window image saved as PNG. The status log goes to standard error.
int runPreview(const PreviewCommand& c) {
    std::error_code ec;
    const fs::path report = fs::absolute(nativePath(c.report), ec);
    if (ec || !fs::is_regular_file(report, ec))
        return refuse(kFileFailed, "preview: the report file is not found: " + c.report);
    if (c.width < 1 || c.height < 1 || c.width > 32767 || c.height > 32767)
        return refuse(kUsage, "preview: --width and --height are 1 to 32767 pixels", true);
    if (const auto why = imageTooLarge(c.width, c.height)) return refuse(kUsage, "preview: " + *why, true);
    const fs::path install = c.install.empty() ? defaultInstall() : fs::absolute(nativePath(c.install), ec);
    const fs::path png = fs::absolute(nativePath(c.png), ec);
    if (ec) return refuse(kFileFailed, "preview: the image could not be written: " + c.png);
    if (const auto clash = sameFileRefusal({{"the report", report}}, {{"the image", png}}))
        return refuse(kUsage, "preview: " + *clash + "; nothing written");
    if (const auto why = outputRefusal(png, report))
        return refuse(kFileFailed, "preview: " + png.string() + " " + *why + "; nothing written");
    // The image is made beside the target and put in its place once it is whole.
    StagedOutput staged(png);
    if (!staged.error().empty())
        return refuse(kFileFailed, "preview: cannot write beside " + png.string() + ": " + staged.error());
    kalvo_host host{};
    host.abi_version = KALVO_HOST_ABI;
    host.status_log = onDrawingStatusLog;
    kalvo_set_host(&host);
    if (kalvo_set_paths(withSlash(install.string()).c_str(), (report.parent_path() / "PREVIEW").c_str(), "PREVIEW") !=
        KALVO_UTIL_DONE) {
        kalvo_set_host(nullptr);
        return refuse(kUsage, "preview: the installation or report folder was refused");
    }
    const int loaded = kalvo_preview_load(report.c_str());
    const int drawn = loaded == 1 ? kalvo_preview_draw_sheet(c.sheet, staged.path().c_str(), c.width, c.height) : -1;
    kalvo_screen_close();  // the drawing libraries' caches are released before the host ends
    kalvo_set_host(nullptr);
    if (loaded != 1) return refuse(kNotRun, "preview: the report holds no page");
    // A sheet the report does not have gives a blank window, which is not kept.
    if (drawn == 1)
        return refuse(kNotRun, "preview: the report has no sheet " + std::to_string(c.sheet) + "; nothing written");
    if (drawn != 0 || !staged.written())
        return refuse(kFileFailed, "preview: the image could not be written: " + c.png);
    if (const auto why = staged.keep(report))
        return refuse(kFileFailed, "preview: " + png.string() + " " + *why + "; nothing written");
    std::printf("%s\n", png.c_str());
    return stdoutWritten() ? kDone : refuse(kUsage, "standard output could not be written");
}

// The plain copy is made beside its target and put in its place once it is whole.
int runPlain(const std::string& reportName, const std::string& copy) {
    std::error_code ec;
    const fs::path report = fs::absolute(nativePath(reportName), ec);
    if (ec || !fs::is_regular_file(report, ec))
        return refuse(kFileFailed, "plain: the report file is not found: " + reportName);
    const fs::path out = fs::absolute(nativePath(copy), ec);
    if (ec) return refuse(kFileFailed, "plain: the copy could not be written: " + copy);
    if (const auto clash = sameFileRefusal({{"the report", report}}, {{"the plain copy", out}}))
        return refuse(kUsage, "plain: " + *clash + "; nothing written");
    if (const auto why = outputRefusal(out, report))
        return refuse(kFileFailed, "plain: " + out.string() + " " + *why + "; nothing written");
    StagedOutput staged(out);
    if (!staged.error().empty())
        return refuse(kFileFailed, "plain: the copy could not be written: " + copy + ": " + staged.error());
    kalvo_host host{};
    host.abi_version = KALVO_HOST_ABI;
    host.status_log = onDrawingStatusLog;
    kalvo_set_host(&host);
    const int code = kalvo_plain_report(report.c_str(), staged.path().c_str());
    kalvo_set_host(nullptr);
    if (code != 0) return refuse(kFileFailed, "plain: the copy could not be written: " + copy);
    if (const auto why = staged.keep(report))
        return refuse(kFileFailed, "plain: " + out.string() + " " + *why + "; nothing written");
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    // A file that grows beyond the process's file size limit fails its write (which every
    // writer checks and reports) instead of ending the process with half its outputs.
    ::signal(SIGXFSZ, SIG_IGN);
    installEndingSignals();
    CLI::App app{helpText(), "kalvo"};
    app.set_help_flag("-h,--help", "Show this text and exit");
    app.set_version_flag("-V,--version", std::string("kalvo ") + KALVO_VERSION,
                         "Show the version and exit");
    app.require_subcommand(1);

    Options o;
    CLI::App* run = app.add_subcommand("run", "Run a job input file (JOB.VMT)");
    run->add_option("job", o.job, "Job input file")->required();
    run->add_option("-i,--install", o.install,
                    "Installation folder holding DAT/ and XEQ/ (default: beside this program, "
                    "or PREFIX/share/kalvo)");
    run->add_option("-r,--results", o.results,
                    "Results file (default: the job's folder and name with .RES)");
    run->add_option(
        "--run-id", o.runId,
        "Run identifier, 1 to 6 letters, digits, '_' or '-' (default: from the job name)");
    run->add_option("-t,--temp", o.temp,
                    "Temporary folder for the run's scratch files; kept afterwards "
                    "(default: a private folder, removed after the run)");
    run->add_flag("-k,--keep-temp", o.keepTemp,
                  "Keep the private temporary folder and print where it is");
    run->add_option("-l,--log", o.log, "Status log (default: the results file with .LOG)");
    run->add_flag("-q,--quiet", o.quiet,
                  "Print only the run's Error messages, errors and a kept temporary folder");
    run->add_flag("--rtf", o.rtf,
                  "Write the detailed report as a rich-text document, <run id>.RTF in the "
                  "job's folder, instead of <run id>.VMO");

    CLI::App* drawing = app.add_subcommand(
        "drawing", "Drawing files of the job's folder: convert, append, wrap or draw as a metafile");
    drawing->require_subcommand(1);
    DrawingOptions d;
    std::string drawingWhat;
    auto drawingCommon = [&](CLI::App* c) {
        c->add_option("-j,--job", d.job, "Job input file: its folder holds the drawing files")
            ->required();
        c->add_option("-i,--install", d.install, "Installation folder (as for run)");
        c->add_option("--run-id", d.runId, "Run identifier (as for run)");
        c->callback([&drawingWhat, c] { drawingWhat = c->get_name(); });
    };
    CLI::App* convert = drawing->add_subcommand(
        "convert", "Convert the drawing command file NAME (.VMD by default) to NAME.VFD");
    convert->add_option("name", d.source, "Drawing command file in the job's folder")->required();
    drawingCommon(convert);
    for (const char* which : {"append", "wrap"}) {
        CLI::App* c = drawing->add_subcommand(
            which, std::string(which) == "append"
                       ? "Append drawing 1 of SOURCE (VMD or VFD) with a title to TARGET"
                       : "Append the bytes of any file SOURCE as a one-record drawing to TARGET");
        c->add_option("source", d.source, "Source file in the job's folder")->required();
        c->add_option("target", d.target, "Binary drawing file in the job's folder")->required();
        c->add_option("--title", d.title, "Title of the drawing (at most 79 characters)");
        drawingCommon(c);
    }
    CLI::App* metafile = drawing->add_subcommand(
        "metafile", "Draw drawing 1 of DRAWING (VMD or VFD) into the placeable metafile METAFILE");
    metafile->add_option("drawing", d.source, "Drawing file in the job's folder")->required();
    metafile->add_option("metafile", d.target, "Metafile to write in the job's folder")->required();
    metafile->add_option("--width", d.width,
                         "Window extent across, 1 to 32767: the logical width the frame is "
                         "mapped to (default 9800)");
    metafile->add_option("--height", d.height, "Window extent down, 1 to 32767 (default 9800)");
    drawingCommon(metafile);

    CLI::App* clean = app.add_subcommand(
        "clean", "Delete a run's temporary files: RUNID + unit .TMP, .VQX and .VMB in the "
                 "temporary folder, RUNID.XML in the job's folder");
    CleanOptions cleanOpts;
    clean->add_option("-j,--job", cleanOpts.job, "Job input file: its folder is the work folder")
        ->required();
    clean->add_option("--run-id", cleanOpts.runId, "Run identifier (as for run)");
    clean->add_option("-t,--temp", cleanOpts.temp,
                      "Temporary folder the run used (default: the system's, as for a run)");
    clean->add_option("-i,--install", cleanOpts.install, "Installation folder (as for run)");

    CLI::App* screenCmd = app.add_subcommand(
        "screen", "Show report page KEY on the 80 x 25 text screen: a PNG image of the screen "
                  "or its view in the terminal");
    ScreenOptions screenOpts;
    screenCmd->add_option("-p,--page", screenOpts.page, "Page key, e.g. V_RL0001")->required();
    screenCmd->add_option("--values", screenOpts.values,
                          "Values file: the page's value line (fields ended by byte 3, the line "
                          "by byte 25), or one field per text line (default: no values)");
    screenCmd->add_option("--png", screenOpts.png, "Write the screen image to this PNG file");
    screenCmd->add_flag("--ansi", screenOpts.ansi,
                        "Print the screen in the terminal (24-bit colours, UTF-8)");
    screenCmd->add_option("--width", screenOpts.width, "Image width in pixels (default 960)");
    screenCmd->add_option("--height", screenOpts.height, "Image height in pixels (default 600)");
    screenCmd->add_option("-i,--install", screenOpts.install, "Installation folder (as for run)");

    CLI::App* printCmd = app.add_subcommand(
        "print", "Print the report file REPORT.VMO to a PDF document, one, two or four report "
                 "pages to a sheet as [Print Format] Output of VMORSCRN.INI says; Ctrl-C cancels");
    PrintCommand printOpts;
    printCmd->add_option("report", printOpts.report, "Report file (<run id>.VMO)")->required();
    printCmd->add_option("-o,--out", printOpts.out, "PDF file (default: the report with .pdf)");
    printCmd->add_option("--pages", printOpts.pages, "Pages A-B (or A) as counted in print");
    CLI::Option* copiesOpt = printCmd->add_option("--copies", printOpts.copies, "Copies (default 1)");
    printCmd->add_option("--paper", printOpts.paper, "a4 (default) or letter");
    printCmd->add_option("-i,--install", printOpts.install, "Installation folder (as for run)");

    CLI::App* previewCmd = app.add_subcommand(
        "preview", "Draw sheet N of the report file REPORT.VMO (one, two or four pages as for "
                   "print) into a window image saved as PNG");
    PreviewCommand previewOpts;
    previewCmd->add_option("report", previewOpts.report, "Report file (<run id>.VMO)")->required();
    previewCmd->add_option("-s,--sheet", previewOpts.sheet, "Sheet number from 0 (default 0)");
    previewCmd->add_option("--png", previewOpts.png, "PNG file to write")->required();
    previewCmd->add_option("--width", previewOpts.width, "Window width in pixels (default 1240)");
    previewCmd->add_option("--height", previewOpts.height, "Window height in pixels (default 1754)");
    previewCmd->add_option("-i,--install", previewOpts.install, "Installation folder (as for run)");

    CLI::App* plainCmd = app.add_subcommand(
        "plain", "Write the plain copy of the report file REPORT.VMO (each line's page text, "
                 "without picture references, page breaks and markers) to F.VMX");
    std::string plainReport, plainCopy;
    plainCmd->add_option("report", plainReport, "Report file (<run id>.VMO)")->required();
    plainCmd->add_option("copy", plainCopy, "Plain copy to write (.VMX)")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help("", CLI::AppFormatMode::All).c_str(), stdout);
        return stdoutWritten() ? kDone : refuse(kUsage, "standard output could not be written");
    } catch (const CLI::CallForVersion&) {
        std::printf("kalvo %s\n", KALVO_VERSION);
        return stdoutWritten() ? kDone : refuse(kUsage, "standard output could not be written");
    } catch (const CLI::ParseError& e) {
        if (drawing->parsed()) return refuse(kUsage, std::string("drawing: ") + e.what(), true);
        if (clean->parsed()) return refuse(kUsage, std::string("clean: ") + e.what(), true);
        if (screenCmd->parsed()) return refuse(kUsage, std::string("screen: ") + e.what(), true);
        if (printCmd->parsed()) return refuse(kUsage, std::string("print: ") + e.what(), true);
        if (previewCmd->parsed()) return refuse(kUsage, std::string("preview: ") + e.what(), true);
        if (plainCmd->parsed()) return refuse(kUsage, std::string("plain: ") + e.what(), true);
        std::string what = e.what();
        if (argc < 2 || app.get_subcommands().empty()) {
            const std::string first = argc < 2 ? "" : argv[1];
            what = first.empty()     ? "no command given"
                   : first[0] == '-' ? "unknown option " + first
                                     : "unknown command '" + first + "'";
        } else if (o.job.empty() && dynamic_cast<const CLI::RequiredError*>(&e)) {
            what = "no job file given";
        } else if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
            // "The following argument was not expected: X"
            const std::string extra = what.substr(what.rfind(": ") + 2);
            what = extra.rfind('-', 0) == 0 ? "unknown option " + extra
                                            : "only one job file can be run at a time";
        }
        if (!o.job.empty()) what = fs::path(o.job).filename().string() + ": " + what;
        return refuse(kUsage, what, true);
    }
    if (drawing->parsed()) return runDrawing(drawingWhat, d);
    if (clean->parsed()) return runClean(cleanOpts);
    if (screenCmd->parsed()) return runScreen(screenOpts);
    if (printCmd->parsed()) {
        printOpts.copiesGiven = copiesOpt->count() > 0;
        return runPrint(printOpts);
    }
    if (previewCmd->parsed()) return runPreview(previewOpts);
    if (plainCmd->parsed()) return runPlain(plainReport, plainCopy);
    return runJob(o);
}
