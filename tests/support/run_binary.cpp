#include "support/run_binary.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "support/files.h"

extern char** environ;

namespace kalvo::test {

ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& extraEnv, double timeLimit) {
    TempDir io;
    const std::string outPath = io.str() + "out", errPath = io.str() + "err";

    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** p = environ; *p; ++p) {
        const std::string kv = *p;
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
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) throw std::runtime_error("cannot start " + program);

    int status = 0;
    bool timedOut = false;
    if (timeLimit > 0) {
        // Looked at every few milliseconds until it ends or its time is up.
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(timeLimit);
        for (;;) {
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) break;
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid, SIGKILL);
                while (waitpid(pid, &status, 0) < 0) {
                }
                timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    } else {
        while (waitpid(pid, &status, 0) < 0) {
        }
    }
    ProcessResult r;
    r.timedOut = timedOut;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    return r;
}

}  // namespace kalvo::test
