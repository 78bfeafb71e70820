// The command-line host and the shared library as a host sees them.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "kalvo.h"
#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;
using test::runProgram;
using test::TempDir;

const std::string kExample = std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT";

TEST(Host, HelpAndVersion) {
    auto help = runProgram(KALVO_BIN, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: kalvo run JOB.VMT"), std::string::npos);
    auto version = runProgram(KALVO_BIN, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("kalvo ") + KALVO_VERSION + "\n");
}

TEST(Host, UsageErrorsExitOne) {
    TempDir dir;
    const std::string missing = dir.str() + "NOPE.VMT";
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "no command given"},
        {{"run"}, "no job file given"},
        {{"frobnicate", "x"}, "unknown command"},
        {{"run", missing}, "job file not found"},
        {{"run", kExample, "--bogus"}, "unknown option --bogus"},
        {{"run", kExample, "--run-id", "../x"}, "run identifier"},
        {{"run", kExample, "--install", dir.str()}, "no installation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        auto r = runProgram(KALVO_BIN, c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // The missing job is named on one line, and nothing was written for it.
    auto r = runProgram(KALVO_BIN, {"run", missing});
    EXPECT_EQ(r.err, "kalvo: job file not found: " + missing + "\n");
    EXPECT_FALSE(fs::exists(dir.str() + "NOPE.RES"));
}

TEST(Host, RunsTheExampleJob) {
    TempDir dir, temp;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r = runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "--temp", temp.str()});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("KALVO -> Starting the RUVOZ calculation...\n"), std::string::npos);
    EXPECT_NE(r.out.find("KALVO -> RUVOZ calculation is done.\n"), std::string::npos);
    EXPECT_NE(r.out.find("Results: " + dir.str() + "E101.RES"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.path() / "E101.RES"));
    const std::string log = test::readFile(dir.path() / "E101.LOG");
    EXPECT_LT(log.find("Starting the RUVOZ"), log.find("calculation is done"));
    EXPECT_TRUE(fs::is_directory(temp.path())) << "a temporary folder given is never deleted";
}

TEST(Host, PrivateTemporaryFolderIsRemovedUnlessKept) {
    TempDir dir, base;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r = runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "--quiet"},
                        {{"TMPDIR", base.path().string()}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_TRUE(fs::is_empty(base.path()));

    r = runProgram(KALVO_BIN, {"run", dir.str() + "E101.VMT", "--keep-temp"},
                   {{"TMPDIR", base.path().string()}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(fs::is_empty(base.path()));
    EXPECT_NE(r.out.find("Temporary files: " + base.str() + "kalvo-"), std::string::npos);
}

TEST(Host, MissingStandardDataExitsThree) {
    TempDir install, dir;
    fs::create_directories(install.path() / "DAT" / "PDA");
    auto r = runProgram(
        KALVO_BIN, {"run", kExample, "--install", install.str(), "--results", dir.str() + "E.RES",
                    "--log", dir.str() + "E.LOG", "--temp", dir.str()});
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    EXPECT_NE(r.err.find("KALVO - Problem reading a file in KMAIN"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("file could not be opened: " + install.str() + "DAT/PDA/N_STDOPR.PDA"),
              std::string::npos)
        << r.err;
}

TEST(Host, ResultsFileThatCannotBeOpenedExitsThree) {
    TempDir dir;
    auto r = runProgram(KALVO_BIN, {"run", kExample, "--results", dir.str() + "no/such/E.RES",
                                    "--temp", dir.str()});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("cannot open results file"), std::string::npos);
}

// The library exports the two entry points and the host hand-over, nothing else.
TEST(SharedLibrary, ExportsOnlyTheCSymbols) {
    auto r = runProgram("/usr/bin/nm", {"-D", "--defined-only", KALVO_LIB});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::set<std::string> functions;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string addr, kind, name;
        f >> addr >> kind >> name;
        if (!name.empty()) functions.insert(name);
    }
    EXPECT_EQ(functions, (std::set<std::string>{"RUVOZ", "VIDIVED", "kalvo_set_host"}));
}

struct Seen {
    std::vector<std::string> messages;
    std::vector<int> ends;
};

// The library as a host loads it. Its runs write their scratch files into the system
// temporary folder, here a private one.
TEST(SharedLibrary, LoadedWithDlopenRunsAJob) {
    TempDir dir, scratch;
    test::EnvScope tmpdir("TMPDIR", scratch.path().c_str());
    void* lib = dlopen(KALVO_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using SetHost = void (*)(const kalvo_host*);
    using Ruvoz =
        void (*)(int32_t, const char*, const char*, const char*, const char*, const char*);
    auto setHost = reinterpret_cast<SetHost>(dlsym(lib, "kalvo_set_host"));
    auto ruvoz = reinterpret_cast<Ruvoz>(dlsym(lib, "RUVOZ"));
    ASSERT_TRUE(setHost && ruvoz);
    const std::string results = dir.str() + "E.RES";
    auto run = [&] {
        ruvoz(0, KALVO_BUILD_DIR "/", kExample.c_str(), "batch", "E101", results.c_str());
    };

    // A table of the current version hears how the run ended.
    Seen seen;
    kalvo_host h{};
    h.abi_version = KALVO_HOST_ABI;
    h.user = &seen;
    h.write_message = [](void* u, const char* t) { static_cast<Seen*>(u)->messages.push_back(t); };
    h.run_ended = [](void* u, int reason) { static_cast<Seen*>(u)->ends.push_back(reason); };
    setHost(&h);
    run();
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"KALVO -> Starting the RUVOZ calculation...",
                                                       "KALVO -> RUVOZ calculation is done."}));
    EXPECT_EQ(seen.ends, std::vector<int>{KALVO_RUN_DONE});

    // A zero-initialised table is read as version 1: up to write_message, no run_ended.
    h.abi_version = 0;
    setHost(&h);
    run();
    EXPECT_EQ(seen.messages.size(), 4u);
    EXPECT_EQ(seen.ends.size(), 1u);

    // A bare call with no host set works too, silently.
    setHost(nullptr);
    run();
    dlclose(lib);
    EXPECT_EQ(seen.messages.size(), 4u);
    EXPECT_TRUE(fs::exists(results));
}

}  // namespace
}  // namespace kalvo
