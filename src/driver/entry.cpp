#include "driver/entry.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <memory>
#include <mutex>

#include "bundle/own_layout.h"
#include "engine.h"
#include "kalvo.h"
#include "run/console.h"
#include "run/results.h"
#include "driver/phases.h"
#include "report/exports.h"
#include "report/pagelayer.h"
#include "report/reportfile.h"
#include "report/richtext.h"
#include "run/filelayer.h"
#include "run/hostcalls.h"
#include "run/kmain.h"

namespace kalvo {

namespace {

// The engine of the loaded library with its own page layer, which keeps the reference to
// its engine for the library's life (the engine is renewed in place at each run).
struct LibraryEngine {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    ReportPageLayer pages{*engine};
    ReportRichText richText{*engine};  // installed while the host names a document
    LibraryEngine() { engine->platform.setPages(&pages); }
};

LibraryEngine& library() {
    static const std::unique_ptr<LibraryEngine> lib = std::make_unique<LibraryEngine>();
    return *lib;
}

}  // namespace
std::mutex& entryMutex() {
    static std::mutex m;
    return m;
}

Engine& libraryEngine() {
    return *library().engine;
}

void SetRichTextDocument(std::string_view document) {
    LibraryEngine& lib = library();
    lib.richText.setDocument(document);
    lib.engine->platform.setMireth(document.empty() ? nullptr : &lib.richText);
}

void SetHostWindow(Engine& e, std::int64_t hwnd) { e.run.hostWindow = hwnd; }

namespace {

std::string_view orEmpty(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// The engine's own tube layout component stands in for one run when the host installed
// none; the host's own stays in force.
class OwnLayoutForRun {
  public:
    explicit OwnLayoutForRun(Engine& e) : e_(e) {
        if (dynamic_cast<NoTubeLayoutLocator*>(&e.platform.tubeLayout()) == nullptr) return;
        own_ = std::make_unique<OwnTubeLayoutLocator>(e.tubeLayout);
        e.platform.setTubeLayout(own_.get());
    }
    ~OwnLayoutForRun() {
        if (own_) e_.platform.setTubeLayout(nullptr);
    }
    OwnLayoutForRun(const OwnLayoutForRun&) = delete;
    OwnLayoutForRun& operator=(const OwnLayoutForRun&) = delete;

  private:
    Engine& e_;
    std::unique_ptr<OwnTubeLayoutLocator> own_;
};

bool isDirectory(const std::string& path) {
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A programming error inside a phase ends the run cleanly: the host learns of it through
// the status log and the text line, and the entry point still closes the run.
void reportInternalError(Engine& e, const char* what) {
    e.run.internalError = true;
    std::string line = "KALVO - Internal error: ";
    line += what ? what : "unknown";
    e.platform.host.log(1, line);
    e.platform.host.textLine(line);
}

// A run identifier the file layer cannot take names no work file: the host hears of the
// file that could not be made (the temporary folder and the identifier as given), and
// nothing is written anywhere.
void refuseRunId(Engine& e, std::string_view runId) {
    e.run.notStarted = true;
    e.run.fileOpenFailed = true;
    std::string shown;
    for (char c : runId.substr(0, 40))
        shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    e.platform.host.fileOpenFailed(SystemTempPath() + shown);
    const std::string line = "KALVO - Run identifier \"" + shown +
                             "\" refused (letters, digits, _ and - only); the job did not run";
    e.platform.host.log(1, line);
    e.platform.host.textLine(line);
}

}  // namespace

std::string SystemTempPath() {
    const char* env = std::getenv("TMPDIR");
    std::string t = (env && *env) ? env : "/tmp";
    if (t.back() != '/' && t.back() != '\\') t += '/';
    if (t.size() > RunPaths::kMaxPath) return {};
    return t;
}

bool SetRunPaths(Engine& e, std::string_view install, std::string_view jobPath,
                 std::string_view modeDigits, std::string_view modeText, std::string_view runId) {
    if (install.size() > RunPaths::kMaxPath || jobPath.size() > RunPaths::kMaxPath) return false;

    RunPaths& p = e.run.support;
    p.installDir = std::string(install);
    p.jobPath = std::string(jobPath);

    // The job folder ends at the last folder separator ("\" or "/"), else at a drive colon.
    std::size_t cut = jobPath.find_last_of("\\/");
    if (cut == std::string_view::npos) cut = jobPath.rfind(':');
    std::string_view fileName = jobPath;
    if (cut != std::string_view::npos) {
        const char sep = jobPath[cut] == ':' ? '\\' : jobPath[cut];
        p.jobDir = std::string(jobPath.substr(0, cut)) + sep;
        fileName = jobPath.substr(cut + 1);
    } else {
        p.jobDir.clear();
    }
    // The job name is the file name before its last "."; dots in folders play no part.
    const std::size_t dot = fileName.rfind('.');
    p.jobName = std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));

    // Scratch files go to the system temporary folder, in its VMORTEMP sub-folder when
    // that exists; with no usable temporary folder, to the job folder.
    const std::string sysTemp = SystemTempPath();
    if (sysTemp.empty()) {
        p.tempDir = p.jobDir;
    } else {
        const std::string sub = sysTemp + "VMORTEMP/";
        p.tempDir = (sub.size() <= RunPaths::kMaxPath && isDirectory(sub)) ? sub : sysTemp;
    }

    p.runId = std::string(runId.substr(0, RunPaths::kMaxRunId));

    SETFPT(e, p.installDir, p.tempDir, p.jobDir, modeDigits, p.jobName,
           modeText.substr(0, RunPaths::kMaxPath), p.runId);
    return true;
}

void SETFPT(Engine& e, std::string_view install, std::string_view temp, std::string_view jobDir,
            std::string_view modeDigits, std::string_view jobName, std::string_view modeText,
            std::string_view runId) {
    PathBlock& b = e.run.paths;
    b.installDir.assign(install);
    b.tempDir.assign(temp);
    b.jobDir.assign(jobDir);
    b.runModeDigits.assign(modeDigits);
    b.jobName.assign(jobName);
    b.runModeText.assign(modeText);
    b.runId.assign(runId);

    // The host writes its data folder into the field; everything after what it wrote is
    // blank (a host without a data folder writes nothing).
    b.hostDataPath.blank();
    const std::int64_t n = e.platform.host.dataPath(b.hostDataPath.data(), 256);
    std::fill(b.hostDataPath.c.begin() + n, b.hostDataPath.c.end(), ' ');
}

const char* GetInstallDir(const Engine& e) { return e.run.support.installDir.c_str(); }
const char* GetTempDir(const Engine& e) { return e.run.support.tempDir.c_str(); }
const char* GetJobDir(const Engine& e) { return e.run.support.jobDir.c_str(); }
const char* GetJobName(const Engine& e) { return e.run.support.jobName.c_str(); }
const char* GetRunId(const Engine& e) { return e.run.support.runId.c_str(); }

void ENGRUN(Engine& e) {
    KMAIN(e);
    // An input phase that ended on a fatal message (insufficient data, standard data that
    // cannot be read, hand-over files that cannot be written) leaves nothing sound to
    // calculate or report: the run goes straight to its end step; so does a calculation
    // section whose input assignment refused the job (a design pressure below 0).
    if (!e.run.inputFatal) V_vmain1(e);
    if (!e.run.inputFatal) V_vmain2(e);
    e.platform.host.outputDone();
    RESFIN(e);
}

int RunEndReason(const Engine& e) {
    const RunState& r = e.run;
    if (r.internalError) return KALVO_RUN_INTERNAL_ERROR;
    if (r.inputFatal || r.notStarted)
        return r.fileOpenFailed    ? KALVO_RUN_FILE_NOT_OPENED
               : r.fileWriteFailed ? KALVO_RUN_FILE_FAILED
                                   : KALVO_RUN_INPUT_REFUSED;
    // A run that went through but lost a file (a work file, the results, the report) has
    // results that are not complete: it is not reported as done.
    if (r.fileOpenFailed || r.fileWriteFailed) return KALVO_RUN_FILE_FAILED;
    // A unit that cannot carry its design pressure is no clean run.
    if (r.belowDesignPressure) return KALVO_RUN_BELOW_DESIGN_PRESSURE;
    return KALVO_RUN_DONE;
}

void runEntry(Engine& e, std::int32_t hwnd, const char* install, const char* job,
              const char* mode, const char* runId, const char* results,
              const std::int64_t* layoutHandle) {
    const OwnLayoutForRun ownLayout(e);
    try {
        e.beginRun();
        if (layoutHandle != nullptr) {
            e.run.layoutHandle = *layoutHandle;
            e.run.layoutInstallDir = std::string(orEmpty(install));
        }
        // The 32-bit handle is widened by sign extension.
        SetHostWindow(e, static_cast<std::int64_t>(hwnd));
        OpenResultsFile(e, results);
        WriteMessage(e, "KALVO -> Starting the RUVOZ calculation...");
        if (!isWorkFileRunId(orEmpty(runId))) {
            refuseRunId(e, orEmpty(runId));
        } else if (SetRunPaths(e, orEmpty(install), orEmpty(job), "2", orEmpty(mode),
                               orEmpty(runId))) {
            ENGRUN(e);
        } else {
            e.run.notStarted = true;
            const std::string line =
                "KALVO - Path longer than 255 characters refused; the job did not run";
            e.platform.host.log(1, line);
            e.platform.host.textLine(line);
        }
    } catch (const std::exception& x) {
        reportInternalError(e, x.what());
    } catch (...) {
        reportInternalError(e, nullptr);
    }
    // The closing steps each stand on their own: a fault in the done message must not keep
    // the results file open, and the host always hears how the run ended.
    try {
        hostRepeatedLinesSummary(e);
        WriteMessage(e, "KALVO -> RUVOZ calculation is done.");
    } catch (const std::exception& x) {
        reportInternalError(e, x.what());
    } catch (...) {
        reportInternalError(e, nullptr);
    }
    try {
        reportFilesNotWritten(e);
        CloseReportFile(e);
        CloseResultsFile(e);
        DiscardIncompleteReport(e);
    } catch (...) {
        reportInternalError(e, nullptr);
    }
    e.platform.host.runEnded(RunEndReason(e));
}

std::int64_t GetClockSeconds(std::int64_t* out) {
    const auto t = static_cast<std::int64_t>(std::time(nullptr));
    if (out) *out = t;
    return t;
}

std::string MakeHexRunId() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%6.6X",
                  static_cast<unsigned>(GetClockSeconds(nullptr) & 0xFFFFFF));
    return buf;
}

std::string GetEnvText(const char* name) {
    const char* v = name ? std::getenv(name) : nullptr;
    return v ? std::string(v) : std::string();
}

int SetSavedWord(Engine& e, int value) { return e.run.savedWord = value; }
int GetSavedWord(const Engine& e) { return e.run.savedWord; }

int FindInstallDir(std::string_view modulePath, std::string& out) {
    if (!modulePath.empty() && modulePath.size() <= RunPaths::kMaxPath) {
        // Folder names are compared without case (installations copied between systems
        // change it), but the path is kept as it is: Linux names are case-sensitive.
        std::string upper(modulePath);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const char* tag : {"XEQ\\", "XEQ/"}) {
            const std::size_t at = upper.find(tag);
            if (at != std::string::npos) {
                out = std::string(modulePath.substr(0, at));
                return 0;
            }
        }
    }
    if (const char* v = std::getenv("VMOR")) {
        out = v;
        return 0;
    }
    return -1;
}

int FindInstallDir(std::string& out) {
    Dl_info info{};
    const void* self = reinterpret_cast<const void*>(&libraryEngine);
    if (::dladdr(self, &info) != 0 && info.dli_fname != nullptr)
        return FindInstallDir(info.dli_fname, out);
    return FindInstallDir(std::string_view(), out);
}

}  // namespace kalvo

// ---- the exported C entry points ----
// The library holds one engine: the entry points take it one caller at a time. A second
// thread that calls while a run is in hand waits for it to end.

extern "C" {

// Nothing may unwind into a C caller: an engine that cannot even be made (out of memory)
// leaves the call without a run.
__attribute__((visibility("default"))) void kalvo_set_host(const kalvo_host* host) {
    try {
        const std::lock_guard<std::mutex> lock(kalvo::entryMutex());
        kalvo::libraryEngine().platform.host.install(host);
    } catch (...) {
    }
}

__attribute__((visibility("default"))) void kalvo_set_rich_text(const char* document) {
    try {
        const std::lock_guard<std::mutex> lock(kalvo::entryMutex());
        kalvo::SetRichTextDocument(document ? std::string_view(document) : std::string_view());
    } catch (...) {
    }
}

__attribute__((visibility("default"))) void RUVOZ(int32_t hwnd, const char* install,
                                                  const char* job, const char* mode,
                                                  const char* run_id, const char* results) {
    try {
        const std::lock_guard<std::mutex> lock(kalvo::entryMutex());
        kalvo::runEntry(kalvo::libraryEngine(), hwnd, install, job, mode, run_id, results, nullptr);
    } catch (...) {
    }
}

__attribute__((visibility("default"))) void VIDIVED(int32_t hwnd, const char* install,
                                                    const char* job, const char* mode,
                                                    const char* run_id, const char* results,
                                                    const int64_t* layout_handle) {
    static const std::int64_t kNoHandle = 0;
    try {
        const std::lock_guard<std::mutex> lock(kalvo::entryMutex());
        kalvo::runEntry(kalvo::libraryEngine(), hwnd, install, job, mode, run_id, results,
                        layout_handle ? layout_handle : &kNoHandle);
    } catch (...) {
    }
}

}  // extern "C"
