// A new user's first job and its common mistakes, each one job case (the directives of
// tests/jobs/jobs_test.cpp) run on the fixed-tubesheet sample unit a few inputs away: a
// mistake that leaves a part undesigned or the run without ground names the input in the
// run's messages, and the exit code tells a batch a clean run (0) from one that posted
// Errors (4) and from one that could not run (2).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace first_job_test {

namespace fs = std::filesystem;

struct Mistake {
    const char* name;    // the case folder's name
    const char* expect;  // its expect.txt after the job line
};

const std::vector<Mistake>& mistakes() {
    static const std::vector<Mistake> m = {
        // A design pressure below 0 is not replaced by the default 0, which would design and
        // test the shell side for no pressure and end as a clean run.
        {"negative-design-pressure",
         "input 7 -250\n"
         "exit 2\n"
         "not-a-design\n"
         "stdout-has Error 3160, the unit: the design pressure -250 given by input 7\n"
         "stdout-has Report:  none written\n"
         "stderr-has KALVO - Design pressure input 7 = -250 is not taken: the job did not run\n"},
        // The shell's outside diameter typed under an id the engine does not read (4544 for
        // 454): the shell has no diameter (Error 3001) and the Warning that names the id and
        // the value stands beside it in the summary.
        {"mistyped-input-id",
         "input 454 -\n"
         "input 4544 24\n"
         "exit 4\n"
         "not-a-design\n"
         "stdout-has Warning 3161, the unit: input 4544 is not read by this engine: its value 24 "
         "is left alone\n"
         "stdout-has Error 3001, Shell\n"},
        // The same unread id beside a whole job: a Warning alone leaves the exit code 0.
        {"unread-id-alone",
         "input 4544 24\n"
         "exit 0\n"
         "stdout-has Warning 3161, the unit: input 4544 is not read by this engine: its value 24 "
         "is left alone\n"
         "errors-only\n"},
        // A rear head type out of its table (1 L to 8 W): named in the summary too, and not
        // taken: the run goes on as for a rear head not given, and no part is designed for a
        // rear head of no type.
        {"code-out-of-table",
         "input 202 9\n"
         "exit 4\n"
         "not-a-design\n"
         "stdout-has Warning 3013, the unit: the value 9 given by input 202 is outside the range\n"
         "log-count 1 Input 202 is 9, not a code of its table\n"
         "results-lacks Message,Error;3193;\n"},
    };
    return m;
}

TEST(FirstJob, EachMistakeNamesItsInputAndEndsWithItsExitCode) {
    test::TempDir root;
    for (const Mistake& c : mistakes()) {
        SCOPED_TRACE(c.name);
        const fs::path dir = root.path() / c.name;
        fs::create_directories(dir);
        test::writeFile(dir / "expect.txt", std::string("job @examples/E103.VMT\n") + c.expect);
        const auto r = test::runProgram(KALVO_TEST_JOBS, {dir.string()});
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    }
}

}  // namespace first_job_test
}  // namespace
}  // namespace kalvo
