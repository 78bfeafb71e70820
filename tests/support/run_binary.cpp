/*
 * Starts a program directly, waits for it to end, and returns its exit code with what it wrote to
 * standard output and standard error. Both streams go to files in a temporary folder rather than
 * pipes, so a program with much output never blocks while the caller only waits. The files are
 * read back after the program has been reaped. With neither a time limit nor a cancel flag the
 * wait blocks; otherwise it polls.
 */
#include "support/run_binary.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "support/files.h"

extern char** environ;

namespace kalvo::test {

ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& extraEnv, double timeLimit,
                         const std::atomic<bool>* cancel) {
    TempDir io;
    const std::string outPath = io.str() + "out", errPath = io.str() + "err";

    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argStore's strings, so argStore must be complete before the first
    // is taken and stay unchanged until the spawn; the same holds for envStore below.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** p = environ; *p; ++p) {
        const std::string kv = *p;
        // An inherited variable that extraEnv also sets is dropped, so its name appears once: with
        // A=1 in extraEnv, an inherited A=0 is left out.
        if (!extraEnv.count(kv.substr(0, kv.find('=')))) envStore.push_back(kv);
    }
    for (const auto& [k, v] : extraEnv) envStore.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& kv : envStore) envp.push_back(kv.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The program starts with no signal blocked and the stopping signals at their default,
    // whatever the caller does (a caller may block Ctrl-C and the like to take them in one
    // thread).
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, stops;
    sigemptyset(&none);
    sigemptyset(&stops);
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&stops, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &stops);
    // Without these flags the spawn ignores the mask and the default set given above.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &fa, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) throw std::runtime_error("cannot start " + program);

    int status = 0;
    bool timedOut = false, cancelled = false;
    if (timeLimit > 0 || cancel) {
        // Looked at every few milliseconds until it ends, its time is up or it is cancelled;
        // the wait between looks grows from 1 ms to 5 ms.
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(timeLimit);
        int pause = 1;
        for (;;) {
            // The exit is looked for first, so a program found ended counts as finished even past
            // its limit.
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) break;
            cancelled = cancel && cancel->load();
            // Cancelling wins over the time limit, so at most one of the two flags is set.
            timedOut = !cancelled && timeLimit > 0 && std::chrono::steady_clock::now() > end;
            if (cancelled || timedOut) {
                ::kill(pid, SIGKILL);
                // The killed child must still be reaped; the call is repeated when a signal
                // interrupts it.
                while (waitpid(pid, &status, 0) < 0) {
                }
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            // The pauses run 1, 2, 4, 5, 5 ms.
            pause = std::min(pause * 2, 5);
        }
    } else {
        while (waitpid(pid, &status, 0) < 0) {
        }
    }
    ProcessResult r;
    r.timedOut = timedOut;
    r.cancelled = cancelled;
    // A program ended by a signal, SIGKILL included, gives -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    return r;
}

}  // namespace kalvo::test
