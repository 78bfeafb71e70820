// Every input that once crashed or hung a reader under the fuzzer, replayed as its fuzz
// target runs it: each must now read through (under the sanitizers in their build), and a
// job input must read alike twice without writing outside the input stores. A kept input
// is named after its target ("rdfree-...", "jobinput-...", "databuild-..."); the seed corpus
// of each target reads through as well.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine.h"
#include "fuzz/databuild_input.h"
#include "fuzz/readers.h"
#include "fuzz/replay.h"
#include "support/job_read_check.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace regressions_test {

namespace fs = std::filesystem;

const fs::path kFuzzDir = fs::path(KALVO_SOURCE_DIR) / "tests" / "fuzz";

// Runs one input through the target `name` names; false for a name of no target.
bool replayAs(std::string_view name, const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (name == "jobinput") {
        auto e = test::makeEngine();
        fuzz::replay(*e, data, bytes.size());
        // A job input (even first byte) read again reads alike and stays in its stores.
        if (!bytes.empty() && (static_cast<unsigned char>(bytes[0]) & 1) == 0)
            test::expectReadTwiceAlike(bytes.substr(1));
        return true;
    }
    if (name == "databuild") {
        fuzz::replayDatabuild(data, bytes.size());
        return true;
    }
    for (const fuzz::Reader& r : fuzz::kReaders)
        if (r.name == name) {
            r.replay(data, bytes.size());
            return true;
        }
    return false;
}

TEST(FuzzRegressions, EveryKeptInputReadsThrough) {
    int replayed = 0;
    for (const auto& f : fs::directory_iterator(kFuzzDir / "regressions")) {
        const std::string file = f.path().filename().string();
        if (!f.is_regular_file() || file.rfind("README", 0) == 0) continue;
        SCOPED_TRACE(file);
        EXPECT_TRUE(replayAs(file.substr(0, file.find('-')), test::readFile(f.path())))
            << "the name begins with no target";
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "the regression inputs are missing";
}

TEST(FuzzRegressions, EverySeedReadsThrough) {
    int targets = 0;
    for (const auto& d : fs::directory_iterator(kFuzzDir / "corpus")) {
        if (!d.is_directory()) continue;
        const std::string name = d.path().filename().string();
        int seeds = 0;
        for (const auto& f : fs::directory_iterator(d.path())) {
            SCOPED_TRACE(name + "/" + f.path().filename().string());
            EXPECT_TRUE(replayAs(name, test::readFile(f.path()))) << "no target of this name";
            ++seeds;
        }
        EXPECT_GT(seeds, 0) << name;
        ++targets;
    }
    // The job input, the data builder and each reader.
    EXPECT_EQ(targets, 2 + static_cast<int>(fuzz::kReaders.size()));
}

}  // namespace regressions_test
}  // namespace
}  // namespace kalvo
