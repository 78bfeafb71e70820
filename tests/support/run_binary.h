#pragma once
// Runs a program with its arguments (no shell) and captures its output and exit code.

#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace kalvo::test {

struct ProcessResult {
    int exitCode = -1;  // -1: did not exit normally
    std::string out;
    std::string err;
    bool timedOut = false;  // killed at its time limit
    bool cancelled = false; // killed because `cancel` was set
};

// Exit codes of `kalvo run` for a run that went through to its end: without an Error
// message, and with at least one (the example E101 posts two: its tubes are not designed).
inline constexpr int kRunDone = 0, kRunDoneWithErrors = 4;

// extraEnv entries are set in the child only. With a time limit (seconds, above 0) a
// program still running at it is killed (SIGKILL) and reported timed out. With `cancel`, a
// program still running when it turns true is killed (SIGKILL) and reported cancelled.
ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& extraEnv = {},
                         double timeLimit = 0, const std::atomic<bool>* cancel = nullptr);

}  // namespace kalvo::test
