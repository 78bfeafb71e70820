// A programming error inside a run (a word read outside its block) reaches the host as an
// internal error: the run ends cleanly, the done message is still posted, the results file
// is closed and the host learns the reason through run_ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "driver/entry.h"
#include "engine.h"
#include "kalvo.h"
#include "support/fakes/recording_bridge.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace internal_error_test {

namespace fs = std::filesystem;

constexpr std::string_view kStart = "KALVO -> Starting the RUVOZ calculation...";
constexpr std::string_view kDone = "KALVO -> RUVOZ calculation is done.";

TEST(InternalError, ABoundsFaultEndsTheRunCleanlyAndTheHostIsTold) {
    test::RecordingBridge bridge;  // outlives the engine that holds it
    test::RunTree tree;
    Engine& e = *tree.e;
    // The start message reaches the bridge from inside the run: reading input cell 0 there
    // is a fault of the kind a routine with a wrong word number makes.
    bridge.onMessage = [&e](std::string_view text) {
        if (text == kStart) (void)e.input.cell(0);
    };
    e.platform.setBridge(&bridge);
    fs::copy_file(fs::path(KALVO_SOURCE_DIR) / "examples" / "E101.VMT", tree.job + "E101.VMT");
    const std::string results = tree.job + "E101.RES";

    runEntry(e, 0, tree.inst.c_str(), (tree.job + "E101.VMT").c_str(), "batch", "E101",
             results.c_str(), nullptr);

    const std::string line = "KALVO - Internal error: word 0 outside block InputCells";
    EXPECT_EQ(tree.host.logs, std::vector<std::string>{line});
    EXPECT_EQ(tree.host.texts, std::vector<std::string>{line});
    EXPECT_EQ(tree.host.runEnds, std::vector<int>{KALVO_RUN_INTERNAL_ERROR});
    EXPECT_EQ(bridge.messages, (std::vector<std::string>{std::string(kStart), std::string(kDone)}))
        << "the done message is still posted";
    EXPECT_TRUE(tree.host.messages.empty()) << "the bridge, not the host table, posts them";
    EXPECT_EQ(tree.host.count("output_done"), 0) << "the phases after the fault do not run";
    EXPECT_EQ(e.results.file, nullptr) << "the results file is closed";
    EXPECT_TRUE(fs::exists(results));
    EXPECT_TRUE(e.run.internalError);

    // The next run on the same engine starts clean and runs through.
    bridge.onMessage = nullptr;
    tree.host.runEnds.clear();
    runEntry(e, 0, tree.inst.c_str(), (tree.job + "E101.VMT").c_str(), "batch", "E101",
             results.c_str(), nullptr);
    EXPECT_EQ(tree.host.runEnds, std::vector<int>{KALVO_RUN_DONE});
    EXPECT_FALSE(e.run.internalError);
}

TEST(InternalError, AFaultInTheDoneMessageStillClosesTheResultsFile) {
    test::RecordingBridge bridge;
    test::RunTree tree;
    Engine& e = *tree.e;
    bridge.onMessage = [&e](std::string_view text) {
        if (text == kDone) (void)e.input.cell(0);
    };
    e.platform.setBridge(&bridge);
    fs::copy_file(fs::path(KALVO_SOURCE_DIR) / "examples" / "E101.VMT", tree.job + "E101.VMT");
    const std::string results = tree.job + "E101.RES";

    runEntry(e, 0, tree.inst.c_str(), (tree.job + "E101.VMT").c_str(), "batch", "E101",
             results.c_str(), nullptr);

    EXPECT_EQ(e.results.file, nullptr) << "the results file is closed";
    // The calculation section's status lines come first; the fault is the last line.
    ASSERT_FALSE(tree.host.logs.empty());
    EXPECT_EQ(tree.host.logs.back(), "KALVO - Internal error: word 0 outside block InputCells");
    EXPECT_EQ(std::count_if(tree.host.logs.begin(), tree.host.logs.end(),
                            [](const std::string& l) {
                                return l.find("Internal error") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(tree.host.runEnds, std::vector<int>{KALVO_RUN_INTERNAL_ERROR});
}

// The same through the exported C entry point, as a host calls it: the fault reaches the
// host's status log and text line, and run_ended tells it the reason a host turns into
// its exit code.
TEST(InternalError, ThroughTheCEntryPoint) {
    test::RecordingBridge bridge;
    test::RunTree tree;
    Engine& e = libraryEngine();
    bridge.onMessage = [&e](std::string_view text) {
        if (text == kStart) (void)e.master.M(0, 1);
    };
    e.platform.setBridge(&bridge);
    const kalvo_host table = tree.host.table();
    kalvo_set_host(&table);
    fs::copy_file(fs::path(KALVO_SOURCE_DIR) / "examples" / "E101.VMT", tree.job + "E101.VMT");
    const std::string results = tree.job + "E101.RES";

    RUVOZ(0, tree.inst.c_str(), (tree.job + "E101.VMT").c_str(), "batch", "E101",
          results.c_str());
    kalvo_set_host(nullptr);
    e.platform.setBridge(nullptr);

    ASSERT_EQ(tree.host.logs.size(), 1u);
    EXPECT_EQ(tree.host.logs[0].rfind("KALVO - Internal error: ", 0), 0u) << tree.host.logs[0];
    EXPECT_EQ(tree.host.texts, tree.host.logs);
    EXPECT_EQ(tree.host.runEnds, std::vector<int>{KALVO_RUN_INTERNAL_ERROR});
    EXPECT_EQ(bridge.messages, (std::vector<std::string>{std::string(kStart), std::string(kDone)}));
    EXPECT_EQ(e.results.file, nullptr) << "the results file is closed";
}

}  // namespace internal_error_test
}  // namespace
}  // namespace kalvo
