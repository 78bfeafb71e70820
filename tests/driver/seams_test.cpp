// The routines a design step reaches in an area above its own are in place for every run:
// a real run's engine holds each of them, so that the tubesheet designs get the baffle
// spacing fit with the thickness of the moment.

#include <gtest/gtest.h>

#include <string>

#include "driver/entry.h"
#include "engine.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace seams_test {

TEST(RunSeams, ARunHasEverySeamOfItsStepsSet) {
    test::RunTree tree;
    Engine& e = *tree.e;
    e.beginRun();
    ASSERT_FALSE(e.tubesheets.fx.calls.BAFSPC) << "a fresh engine holds none";
    // The smallest job that runs.
    test::writeFile(tree.job + "E101.VMT",
                    "\"E101 - smallest job\"\n"
                    "\"Brelvanic/V-MOR job input file\"\n"
                    "\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,1\n"
                    "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
                    "\"Unit system\",\"\",\"\",\"1\",1,1\n"
                    "\"Design code\",\"\",\"\",\"1\",2,1\n"
                    "\"Input ready to run\",\"\",\"\",\"1\",4982,1\n"
                    "\"[Input-Array]\",\"\",\"\",\"\",0,0\n"
                    "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n");
    runEntry(e, 0, tree.inst.c_str(), (tree.job + "E101.VMT").c_str(), "batch", "E101",
             (tree.job + "E101.RES").c_str(), nullptr);
    ASSERT_FALSE(e.run.notStarted);
    ASSERT_FALSE(e.run.inputFatal);
    struct Seam {
        const char* name;
        bool set;
    };
    const Seam seams[] = {
        {"fixed-tubesheet driver: baffle spacing fit", bool(e.tubesheets.fx.calls.BAFSPC)},
        {"removable-bundle driver: baffle spacing fit", bool(e.tubesheets.baffleSpacing)},
        {"UHX fixed analysis: unsupported tube span", bool(e.uhx.fixed.calls.unsupportedSpan)},
        {"UHX floating analysis: unsupported tube span",
         bool(e.uhx.floating.calls.unsupportedSpan)},
    };
    for (const Seam& s : seams) EXPECT_TRUE(s.set) << s.name;
}

}  // namespace seams_test
}  // namespace
}  // namespace kalvo
