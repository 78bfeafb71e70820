// kalvo: the command-line host of the KALVO engine. It lays out a run (installation,
// private temporary folder, run identifier, results file), hands the engine its host
// services, calls RUVOZ and turns what happened into files, a summary and an exit code.

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalvo.h"

namespace fs = std::filesystem;

namespace {

enum Exit { kDone = 0, kUsage = 1, kNotRun = 2, kFileFailed = 3 };

constexpr const char* kUsageText =
    "Usage: kalvo run JOB.VMT [options]\n"
    "       kalvo --help | --version\n"
    "\n"
    "Runs the KALVO design and rating engine on a job input file.\n"
    "\n"
    "Options:\n"
    "  --install DIR   installation folder holding DAT/ and XEQ/\n"
    "                  (default: the folder of this program)\n"
    "  --results FILE  results file (default: the job's folder and name with .RES)\n"
    "  --run-id ID     run identifier, 1 to 6 letters, digits, '_' or '-'\n"
    "                  (default: the first six characters of the job name)\n"
    "  --temp DIR      temporary folder for the run's scratch files; kept afterwards\n"
    "                  (default: a private folder, removed after the run)\n"
    "  --keep-temp     keep the private temporary folder and print where it is\n"
    "  --log FILE      status log (default: the results file with .LOG)\n"
    "  --quiet         print nothing but errors\n"
    "  --help          show this text\n"
    "  --version       show the version\n"
    "\n"
    "Exit codes: 0 run done, 1 usage error, 2 the job could not run,\n"
    "3 a file could not be opened.\n";

struct Options {
    std::string job;
    std::optional<std::string> install, results, runId, temp, log;
    bool keepTemp = false;
    bool quiet = false;
};

// What the engine told the host during the run.
struct HostRecord {
    std::FILE* log = nullptr;
    bool quiet = false;
    int reason = -1;  // how the run ended (KALVO_RUN_...); -1 until the engine says
    std::vector<std::string> failedOpens;
};

void onStatusLog(void* user, int64_t, const char* text, size_t len) {
    auto* r = static_cast<HostRecord*>(user);
    if (!r->log) return;
    std::fwrite(text, 1, len, r->log);
    std::fputc('\n', r->log);
}

void onTextLine(void* user, const char* text) {
    (void)user;
    std::fprintf(stderr, "%s\n", text);
}

void onRunEnded(void* user, int reason) { static_cast<HostRecord*>(user)->reason = reason; }

void onFileOpenFailed(void* user, const char* path, size_t len) {
    auto* r = static_cast<HostRecord*>(user);
    r->failedOpens.emplace_back(path, len);
    if (r->log) std::fprintf(r->log, "File could not be opened: %.*s\n", static_cast<int>(len), path);
}

void onWriteMessage(void* user, const char* text) {
    auto* r = static_cast<HostRecord*>(user);
    if (!r->quiet) std::printf("%s\n", text);
    if (r->log) std::fprintf(r->log, "%s\n", text);
}

int usageError(const std::string& what) {
    std::fprintf(stderr, "kalvo: %s\n", what.c_str());
    std::fprintf(stderr, "Try 'kalvo --help'.\n");
    return kUsage;
}

// Parses "run JOB [options]"; returns an exit code when the command line is refused.
std::optional<int> parse(int argc, char** argv, Options& o) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    bool sawRun = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        auto value = [&](std::optional<std::string>& slot) -> bool {
            if (const auto eq = a.find('='); eq != std::string_view::npos) {
                slot = std::string(a.substr(eq + 1));
                return true;
            }
            if (i + 1 >= args.size()) return false;
            slot = std::string(args[++i]);
            return true;
        };
        auto is = [&](std::string_view name) {
            return a == name || (a.size() > name.size() && a.substr(0, name.size()) == name &&
                                 a[name.size()] == '=');
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsageText, stdout);
            return kDone;
        }
        if (a == "--version") {
            std::printf("kalvo %s\n", KALVO_VERSION);
            return kDone;
        }
        if (a == "--keep-temp") {
            o.keepTemp = true;
        } else if (a == "--quiet" || a == "-q") {
            o.quiet = true;
        } else if (is("--install") || is("--results") || is("--run-id") || is("--temp") ||
                   is("--log")) {
            const std::string_view name = a.substr(0, a.find('='));
            std::optional<std::string>& slot = name == "--install"   ? o.install
                                               : name == "--results" ? o.results
                                               : name == "--run-id"  ? o.runId
                                               : name == "--temp"    ? o.temp
                                                                     : o.log;
            if (!value(slot) || slot->empty())
                return usageError("option " + std::string(name) + " needs a value");
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return usageError("unknown option " + std::string(a));
        } else if (!sawRun) {
            if (a != "run") return usageError("unknown command '" + std::string(a) + "'");
            sawRun = true;
        } else if (o.job.empty()) {
            o.job = std::string(a);
        } else {
            return usageError("only one job file can be run at a time");
        }
    }
    if (!sawRun) return usageError("no command given");
    if (o.job.empty()) return usageError("no job file given");
    return std::nullopt;
}

bool validRunId(std::string_view id) {
    if (id.empty() || id.size() > 6) return false;
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// The run identifier names the run's scratch files, so it keeps to letters, digits, '_'
// and '-': a job name with other characters has them replaced.
std::string runIdFromJob(const fs::path& job) {
    std::string id = job.stem().string().substr(0, 6);
    for (char& c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) c = '_';
    return id.empty() ? std::string("KALVO") : id;
}

fs::path programFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

std::string withSlash(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (argc < 2) return usageError("no command given");
    if (auto code = parse(argc, argv, o)) return *code;

    std::error_code ec;
    const fs::path job = fs::absolute(o.job, ec);
    if (ec || !fs::is_regular_file(job, ec)) {
        std::fprintf(stderr, "kalvo: job file not found: %s\n", o.job.c_str());
        return kUsage;
    }

    const fs::path install = o.install ? fs::absolute(*o.install) : programFolder();
    if (!fs::is_directory(install / "DAT", ec)) {
        std::fprintf(stderr, "kalvo: no installation at %s (DAT/ missing); use --install DIR\n",
                     install.c_str());
        return kUsage;
    }

    std::string runId = o.runId ? *o.runId : runIdFromJob(job);
    if (!validRunId(runId))
        return usageError("run identifier must be 1 to 6 letters, digits, '_' or '-'");

    const fs::path results =
        o.results ? fs::absolute(*o.results) : job.parent_path() / (job.stem().string() + ".RES");
    const fs::path logPath = o.log ? fs::absolute(*o.log) : fs::path(results).replace_extension(".LOG");

    // The engine appends to the results file; make sure it can before the run starts.
    if (std::FILE* f = std::fopen(results.c_str(), "a")) {
        std::fclose(f);
    } else {
        std::fprintf(stderr, "kalvo: cannot open results file %s: %s\n", results.c_str(),
                     std::strerror(errno));
        return kFileFailed;
    }

    HostRecord rec;
    rec.quiet = o.quiet;
    rec.log = std::fopen(logPath.c_str(), "w");
    if (!rec.log) {
        std::fprintf(stderr, "kalvo: cannot open log file %s: %s\n", logPath.c_str(),
                     std::strerror(errno));
        return kFileFailed;
    }

    // Scratch files of the run go to a folder of its own, so two runs never share them.
    fs::path temp;
    bool ownTemp = false;
    if (o.temp) {
        temp = fs::absolute(*o.temp);
        if (!fs::is_directory(temp, ec)) {
            std::fclose(rec.log);
            return usageError("temporary folder not found: " + *o.temp);
        }
    } else {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = withSlash(base && *base ? base : "/tmp") + "kalvo-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()) == nullptr) {
            std::fprintf(stderr, "kalvo: cannot make a temporary folder %s: %s\n", pattern.c_str(),
                         std::strerror(errno));
            std::fclose(rec.log);
            return kFileFailed;
        }
        temp = buf.data();
        ownTemp = true;
    }
    ::setenv("TMPDIR", temp.c_str(), 1);

    kalvo_host host{};
    host.abi_version = KALVO_HOST_ABI;
    host.user = &rec;
    host.status_log = onStatusLog;
    host.text_line = onTextLine;
    host.run_ended = onRunEnded;
    host.file_open_failed = onFileOpenFailed;
    host.write_message = onWriteMessage;
    kalvo_set_host(&host);

    RUVOZ(0, withSlash(install.string()).c_str(), job.c_str(), "batch", runId.c_str(),
          results.c_str());
    kalvo_set_host(nullptr);
    std::fclose(rec.log);

    if (ownTemp && !o.keepTemp) {
        fs::remove_all(temp, ec);
    } else if (!o.quiet) {
        std::printf("Temporary files: %s\n", temp.c_str());
    }

    const fs::path report = job.parent_path() / (runId + ".VMO");
    if (!o.quiet) {
        std::printf("Results: %s\n", results.c_str());
        if (fs::exists(report, ec)) std::printf("Report:  %s\n", report.c_str());
        else std::printf("Report:  none written\n");
        std::printf("Log:     %s\n", logPath.c_str());
    }
    for (const auto& p : rec.failedOpens)
        std::fprintf(stderr, "kalvo: file could not be opened: %s\n", p.c_str());

    switch (rec.reason) {
        case KALVO_RUN_DONE: return kDone;
        case KALVO_RUN_FILE_NOT_OPENED: return kFileFailed;
        default: return kNotRun;  // input refused, internal error, or no word from the engine
    }
}
