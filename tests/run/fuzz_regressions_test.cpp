// Every input that once crashed or hung a reader under the fuzzer, replayed as the fuzz
// target runs it: each must now read through (under the sanitizers in their build), and a
// job input must read alike twice without writing outside the input stores.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine.h"
#include "fuzz/replay.h"
#include "support/job_read_check.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryKeptInputReadsThrough) {
    const fs::path dir = fs::path(KALVO_SOURCE_DIR) / "tests" / "fuzz" / "regressions";
    int replayed = 0;
    for (const auto& f : fs::directory_iterator(dir)) {
        if (!f.is_regular_file() || f.path().filename().string().rfind("README", 0) == 0) continue;
        SCOPED_TRACE(f.path().filename().string());
        const std::string bytes = test::readFile(f.path());
        auto e = test::makeEngine();
        fuzz::replay(*e, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        // A job input (even first byte) read again reads alike and stays in its stores.
        if (!bytes.empty() && (static_cast<unsigned char>(bytes[0]) & 1) == 0)
            test::expectReadTwiceAlike(bytes.substr(1));
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "the regression inputs are missing";
}

}  // namespace
}  // namespace kalvo
