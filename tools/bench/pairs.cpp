// kalvo_bench_pairs: the run cost of a command as whole processes, against a baseline
// command (/bin/true: the cost of starting a process that does nothing) measured in the same
// run. The two are started in turn, N pairs, so that the machine's load falls on both alike.
// Each process is waited for with wait4, which gives its CPU time (user and system) in
// microseconds and its peak resident memory.
//
//   kalvo_bench_pairs N BASELINE -- COMMAND [ARGUMENT...]
//
// Prints one line: the median wall time and the median CPU time of the baseline and of the
// command in milliseconds, the largest peak resident memory of the command in kB and the
// number of its runs that did not exit with 0:
//   BASE_WALL BASE_CPU WALL CPU PEAK_KB FAILED
// Standard output and standard error of both commands go to /dev/null.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double wallMs = 0.0;
    double cpuMs = 0.0;
    long peakKb = 0;
    bool failed = false;
};

double ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

double nowMs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One run of the command; false when it could not be started.
bool runOnce(char* const* argv, Sample& s) {
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const double t0 = nowMs();
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "kalvo_bench_pairs: %s cannot be started: %s\n", argv[0], std::strerror(rc));
        return false;
    }
    int status = 0;
    rusage use{};
    while (::wait4(pid, &status, 0, &use) < 0) {
        if (errno != EINTR) return false;
    }
    s.wallMs = nowMs() - t0;
    s.cpuMs = ms(use.ru_utime) + ms(use.ru_stime);
    s.peakKb = use.ru_maxrss;
    s.failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

int usage() {
    std::fputs("usage: kalvo_bench_pairs N BASELINE -- COMMAND [ARGUMENT...]\n", stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) return usage();
    int pairs = 0;
    const std::string_view n = argv[1];
    if (std::from_chars(n.data(), n.data() + n.size(), pairs).ec != std::errc() || pairs < 1) return usage();
    char* baseline[] = {argv[2], nullptr};
    char* const* command = argv + 4;

    std::vector<double> baseWall, baseCpu, wall, cpu;
    long peakKb = 0;
    int failed = 0;
    for (int i = 0; i < pairs; ++i) {
        Sample b, c;
        if (!runOnce(baseline, b) || !runOnce(command, c)) return 2;
        baseWall.push_back(b.wallMs);
        baseCpu.push_back(b.cpuMs);
        wall.push_back(c.wallMs);
        cpu.push_back(c.cpuMs);
        peakKb = std::max(peakKb, c.peakKb);
        if (c.failed) ++failed;
    }
    std::printf("%.3f %.3f %.3f %.3f %ld %d\n", median(baseWall), median(baseCpu), median(wall),
                median(cpu), peakKb, failed);
    return 0;
}
