// Two runs of one engine through the entry point: what one run's set-up does to its own
// corrosion allowances does not reach the next run.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/cells/side.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/slots.h"
#include "driver/entry.h"
#include "engine.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace setup_runs_test {

std::string job(const std::string& lines) {
    return "\"SUS - corrosion allowances\"\n\"Brelvanic/V-MOR job input file\"\n"
           "\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,1\n"
           "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
           "\"Unit system\",\"\",\"\",\"1\",1,1\n"
           "\"Shell material\",\"\",\"\",\"1\",451,1109\n"
           "\"Shell outside diameter\",\"\",\"\",\"1\",454,30\n" +
           lines +
           "\"Input ready to run\",\"\",\"\",\"1\",4982,1\n"
           "\"[Input-Array]\",\"\",\"\",\"\",0,0\n"
           "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";
}

TEST(SetupRuns, SuspendedAllowancesStayWithTheirRun) {
    test::RunTree tree;
    Engine& e = *tree.e;
    const std::string path = tree.job + "SUS.VMT", results = tree.job + "SUS.RES";
    const auto run = [&](const std::string& lines) {
        test::writeFile(path, job(lines));
        runEntry(e, 0, tree.inst.c_str(), path.c_str(), "batch", "SUS", results.c_str(), nullptr);
        return std::pair{e.master.M(cells::side::Corrosion, slot::ShellSide),
                         e.input.cell(in::ShellSideCorrosion)};
    };
    // Input 1105 = 2 with the selector 1 (input 1737): this run's allowances are 0 and its
    // input allowance is marked suspended (-1).
    EXPECT_EQ(run("\"Shell corrosion\",\"\",\"\",\"1\",13,0.0625\n"
                  "\"Suspend\",\"\",\"\",\"1\",1105,2\n"
                  "\"Selector\",\"\",\"\",\"1\",1737,1\n"),
              std::pair(0.f, -1.f));
    // The next run keeps its own allowance; nothing of the first is written back.
    EXPECT_EQ(run("\"Shell corrosion\",\"\",\"\",\"1\",13,0.1\n"), std::pair(0.1f, 0.1f));
}

}  // namespace setup_runs_test
}  // namespace
}  // namespace kalvo
