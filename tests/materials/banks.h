#pragma once
// A run tree whose installation holds the made-up test banks of tests/materials/data/,
// built by the databank builder, and nothing else (no labels file unless asked for).

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/run_binary.h"
#include "support/run_tree.h"

namespace kalvo::test {

inline const std::string kBuilder = std::string(KALVO_BUILD_DIR) + "/tools/kalvo_databuild";

// The test banks, built once per test program.
inline const std::filesystem::path& builtTestBanks() {
    static TempDir dir;
    static const bool built = [] {
        for (const char* bank : {"N_ASME", "N_CODAP", "N_ADM", "N_ENLIB"}) {
            const std::string src =
                std::string(KALVO_SOURCE_DIR) + "/tests/materials/data/" + bank + ".bank.txt";
            const auto r = runProgram(
                kBuilder, {"bank", src, dir.str() + bank + "I.PDA", dir.str() + bank + "P.PDA"});
            EXPECT_EQ(r.exitCode, 0) << r.err;
        }
        return true;
    }();
    (void)built;
    return dir.path();
}

// Builds the banks before the run tree points the temporary folder into itself.
struct TestBanksBuilt {
    TestBanksBuilt() { builtTestBanks(); }
};

struct BankTree : TestBanksBuilt, RunTree {
    BankTree() : RunTree(Install::Empty) {
        for (const auto& f : std::filesystem::directory_iterator(builtTestBanks()))
            std::filesystem::copy_file(f.path(), pda() / f.path().filename());
    }
    std::filesystem::path pda() const { return std::filesystem::path(inst) / "DAT" / "PDA"; }
    // The installation's standard label file with these exchange-rate words (121 to 128).
    void writeLabels(const std::array<float, 8>& rates = {}) {
        std::string bytes(800, '\0');
        for (std::size_t k = 0; k < rates.size(); ++k)
            std::memcpy(bytes.data() + 4 * (120 + k), &rates[k], 4);
        writeFile(pda() / "N_STDLAB.PDA", bytes);
    }
};

}  // namespace kalvo::test
