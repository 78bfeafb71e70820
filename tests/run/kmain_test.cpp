// The input phase: job file to input cells, sufficiency, standard data into the run
// control block, and the hand-over files of the temporary folder.

#include "run/kmain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/rc_words.h"
#include "engine.h"
#include "platform/recfile/recfile.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace kmain_test {

namespace fs = std::filesystem;

struct Scalar {
    long id;
    double value;
    const char* flag;
};

// A job input file as the host writes it, with these scalar records.
std::string jobFile(const std::vector<Scalar>& scalars, const std::string& arrays = "") {
    std::ostringstream s;
    s << "\"test job\"\n\"Brelvanic/V-MOR\"\n";
    s << "\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,1\n";
    s << "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n";
    for (const auto& c : scalars)
        s << "\"x\",\"\",\"\",\"" << c.flag << "\"," << c.id << "," << c.value << "\n";
    s << "\"[Input-Array]\",\"\",\"\",\"\",0,0\n" << arrays;
    s << "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";
    return s.str();
}

// Runs the input phase on a job file JOB1.VMT of a run tree whose installation holds the
// standard data built with the engine; each run starts clean, as every entry call does.
class InputPhase : public testing::Test, protected test::RunTree {
  protected:
    void run(const std::string& jobText, const std::string& tempDir = "") {
        test::writeFile(job + "JOB1.VMT", jobText);
        e->beginRun();
        setPaths("AB12CD", "JOB1");
        if (!tempDir.empty()) e->run.paths.tempDir.assign(tempDir);
        KMAIN(*e);
    }
    // The records of an unformatted sequential hand-over file.
    std::vector<std::vector<std::byte>> records(int unit) {
        RecordFiles f;
        RecConnect c;
        const std::string path = tempFile(unit).string();
        c.path = path;
        c.status = RecOpenStatus::Old;
        c.readOnly = true;
        std::vector<std::vector<std::byte>> out;
        if (f.connect(1, c) != 0) return out;
        for (int i = 0; i < 10; ++i) {
            std::vector<std::byte> r;
            if (f.readRecord(1, r).status != 0) break;
            out.push_back(r);
        }
        return out;
    }
    float cell(long id) const { return e->input.cells(id); }
};

const Scalar kReady{4982, 1, "1"};

TEST_F(InputPhase, NotGivenCellsAndAdjustments) {
    run(jobFile({kReady,
                 {13, 0, "1"},      // given as 0 -> -1
                 {195, 5.5, "1"},   // a value stays
                 {1007, 0, "1"},    // zero with given flag 1 -> 1e-7
                 {1008, 0, "0"},    // zero with flag 0 stays 0, flag 0
                 {1998, 2.5, "1"},  // nearest integer 3: division flag 2
                 {23, 2, "1"},
                 {201, 4, "1"},
                 {202, 6, "1"},  // cleared by id 23 = 2 before the flags are recomputed
                 {203, 7, "1"}}));
    EXPECT_EQ(cell(13), -1.0f);
    EXPECT_EQ(cell(14), 0.0f) << "omitted: 0";
    EXPECT_EQ(cell(195), 5.5f);
    EXPECT_EQ(cell(1007), 1e-7f);
    EXPECT_EQ(cell(1008), 0.0f);
    EXPECT_EQ(e->input.given(1008), 0.0f);
    EXPECT_EQ(cell(1109), 2.0f);
    for (long id : {201L, 202L, 203L}) {
        EXPECT_EQ(cell(id), 0.0f) << id;
        EXPECT_EQ(e->input.given(id), 0.0f) << id;
    }
    EXPECT_EQ(e->input.given(4982), 1.0f);
}

TEST_F(InputPhase, DivisionFlagAndBaffleCodes) {
    struct Case {
        double division;
        float flag;
    } cases[] = {{2.5, 2}, {4.6, 1}, {1.49, 1}, {4.4, 2}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        run(jobFile({kReady, {1998, c.division, "1"}}));
        EXPECT_EQ(cell(1109), c.flag);
    }
    run(jobFile(
        {kReady, {203, 6, "1"}, {1227, 8, "1"}, {1225, 3.5, "1"}, {202, 5, "1"}, {157, 9, "0"}}));
    EXPECT_EQ(cell(1227), 4.0f);
    EXPECT_EQ(cell(1228), 3.5f);
    EXPECT_EQ(cell(157), 0.0f) << "rear head 5 with id 157 not given";
}

TEST_F(InputPhase, InsufficientInputStopsBeforeTheHandoverFiles) {
    run(jobFile({{4983, 0, "1"}, {2, 1, "1"}}));
    // The text line (standard error of the command-line host): the fatal line, then the
    // inputs looked for in one line of at most 80 characters.
    ASSERT_EQ(host.texts.size(), 2u);
    EXPECT_EQ(host.texts[0], "KALVO - Does not contain sufficient data to execute");
    EXPECT_EQ(host.texts[1], "KALVO - Missing: input 4982 or 4983 = 1 (the job is ready to run)");
    EXPECT_EQ(host.count("input_fatal"), 1);
    EXPECT_FALSE(fs::exists(tempFile(69)));
    EXPECT_FALSE(fs::exists(tempFile(61)));
    EXPECT_EQ(e->run.rc(rc::StdLabFirst), 0.0f) << "no standard data read";
    EXPECT_TRUE(e->run.inputFatal);
    // The status log names what the test looked for, after the fatal line.
    ASSERT_GE(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[host.logs.size() - 2], "KALVO - Does not contain sufficient data to execute");
    EXPECT_EQ(host.logs.back(),
              "KALVO - The sufficiency test found missing: input 4982 (the job is ready to run: "
              "1) and input 4983 (the job is ready to run, second mark: 1); one of them must be 1");
}

// A job input file that cannot be read whole does not run on the part that was read: the
// phase ends on a fatal message naming the line and the record (the text line shows its
// first 80 characters, the status log all of it).
TEST_F(InputPhase, AJobThatCannotBeReadWholeIsRefused) {
    struct Case {
        std::string text;
        const char* message;
        const char* why;
    };
    const std::string good = jobFile({kReady, {13, 4, "1"}});
    const Case cases[] = {
        {jobFile({kReady, {3000, 7, "1"}, {13, std::nan(""), "1"}, {14, 2, "1"}}),
         "KALVO - Job input file could not be read at line 7: \"x\",\"\",\"\",\"1\",13,nan",
         "a NaN before a later cell"},
        {jobFile({kReady, {3000, 1e39, "1"}}),
         "KALVO - Job input file could not be read at line 6: \"x\",\"\",\"\",\"1\",3000,1e+39",
         "a value beyond the single range"},
        {"\"test job\"\n\"Brelvanic/V-MOR\"\n\"x\",\"\",\"\",\"1\",4982,1\n",
         "KALVO - Not a job input file (no application record)", "no application record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        host.texts.clear();
        host.logs.clear();
        fs::remove(tempFile(61));
        run(c.text);
        ASSERT_EQ(host.texts.size(), 1u);
        EXPECT_EQ(host.texts[0], std::string(c.message).substr(0, 80));
        EXPECT_NE(std::find(host.logs.begin(), host.logs.end(), c.message), host.logs.end());
        EXPECT_TRUE(e->run.inputFatal);
        EXPECT_FALSE(fs::exists(tempFile(61))) << "nothing is handed over";
    }
    EXPECT_EQ(host.count("input_fatal"), 3);
}

TEST_F(InputPhase, TheJobFileIsTheOneTheHostNamed) {
    // The job name stays JOB1 (for naming), but the file read is the path handed over.
    test::writeFile(job + "JOB1.VMT", jobFile({kReady, {3000, 1, "1"}}));
    test::writeFile(job + "JOB1.txt", jobFile({kReady, {3000, 2, "1"}}));
    e->beginRun();
    setPaths("AB12CD", "JOB1");
    e->run.support.jobPath = job + "JOB1.txt";
    KMAIN(*e);
    EXPECT_EQ(cell(3000), 2.0f);
    EXPECT_FALSE(e->run.inputFatal);

    // A named file that is missing is a file failure, not another file.
    e->beginRun();
    setPaths("AB12CD", "JOB1");
    e->run.support.jobPath = job + "job1.vmt";
    KMAIN(*e);
    EXPECT_TRUE(e->run.inputFatal);
    EXPECT_EQ(host.texts.back(), "KALVO - Problem reading a file in KMAIN");
    EXPECT_EQ(host.failedOpens.back(), job + "job1.vmt");
    EXPECT_EQ(cell(3000), 0.0f);
}

TEST(ReadFailureMessage, NamesTheLineAndTheRecord) {
    ReaderState r;
    r.failure = ReadFailure::TooManyRecords;
    r.failedLine = 4000017;
    EXPECT_EQ(readFailureMessage(r),
              "KALVO - Job input file holds more than 4000000 records; reading stopped at line "
              "4000017");
    r.failure = ReadFailure::Unreadable;
    r.failedLine = 12;
    r.failedText = "\"x\",\"\",\"\",\"1\",13,Inf   ";
    EXPECT_EQ(readFailureMessage(r),
              "KALVO - Job input file could not be read at line 12: \"x\",\"\",\"\",\"1\",13,Inf");
}

// A file without line 2 is named for what it is: empty (no line at all), saved as UTF-16 (a
// zero byte beside each letter of its line 2) or a file whose line 2 is of another kind.
TEST(ReadFailureMessage, NamesAnEmptyFileAndAFileOfSixteenBitCharacters) {
    struct Case {
        std::int64_t line;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {0, "", "KALVO - Not a job input file (the file is empty)"},
        {2, std::string("\0B\0r\0e\0l\0", 10),
         "KALVO - Job input file saved as UTF-16: save it as plain text (ASCII or UTF-8)"},
        {2, std::string("B\0r\0e\0l\0", 8),
         "KALVO - Job input file saved as UTF-16: save it as plain text (ASCII or UTF-8)"},
        {2, "Something else", "KALVO - Not a job input file (line 2 does not begin Brelvanic/V-MOR)"},
        {1, "", "KALVO - Not a job input file (line 2 does not begin Brelvanic/V-MOR)"},
    };
    for (const Case& c : cases) {
        ReaderState r;
        r.failure = ReadFailure::NoKindLine;
        r.failedLine = c.line;
        r.failedText = c.text;
        EXPECT_EQ(readFailureMessage(r), c.message) << c.line;
    }
}

TEST_F(InputPhase, StandardDataAndHandoverFiles) {
    run(jobFile({kReady, {2, 2, "1"}, {3000, 7, "1"}, {4999, 3, "1"}},
                "\"t\",\"\",\"\",\"\",14001,1\n\"TITLE LINE\",\"\",0\n"));
    ASSERT_TRUE(host.texts.empty()) << host.texts[0];
    // Label data straight into RunControl 101-300 (label word 1: the unit system of the
    // standard data, word 29: the 144 in standard pipe length).
    EXPECT_EQ(e->run.rc(101), 1.0f);
    EXPECT_EQ(e->run.rc(129), 144.0f);
    EXPECT_EQ(e->run.rc(22), 0.0f);

    // Unit 61: 5000 cells and 18 change-code lines; the texts; the list texts.
    const auto r61 = records(61);
    ASSERT_EQ(r61.size(), 3u);
    EXPECT_EQ(r61[0].size(), 5000u * 4 + 18 * 80);
    EXPECT_EQ(r61[1].size(), 5u * 80 + 3 * 80 + 50 * 40 + 300 + 200);
    EXPECT_EQ(r61[2].size(), 800u);
    float saved = 0;
    std::memcpy(&saved, r61[0].data() + 4 * (3000 - 1), 4);
    EXPECT_EQ(saved, 7.0f);
    const std::string texts(reinterpret_cast<const char*>(r61[1].data()), r61[1].size());
    EXPECT_EQ(texts.substr(400, 10), "TITLE LINE");

    // Unit 69: RunControl whole, 604 reals.
    const auto r69 = records(69);
    ASSERT_EQ(r69.size(), 1u);
    ASSERT_EQ(r69[0].size(), 604u * 4);
    EXPECT_EQ(std::memcmp(r69[0].data(), e->run.rc.data(), 2416), 0);

    // Design code 2: the option values for the host on unit 67, nothing on unit 68.
    const auto r67 = records(67);
    ASSERT_EQ(r67.size(), 1u);
    EXPECT_EQ(r67[0].size(), 160u);
    EXPECT_FALSE(fs::exists(tempFile(68)));
    EXPECT_FALSE(fs::exists(tempFile(63)));
}

TEST_F(InputPhase, DesignCodeSelectsTheOptionFile) {
    run(jobFile({kReady, {2, 3, "1"}}));
    EXPECT_TRUE(fs::exists(tempFile(68)));
    EXPECT_EQ(records(68)[0].size(), 120u);
    EXPECT_FALSE(fs::exists(tempFile(67)));

    fs::remove(tempFile(68));
    run(jobFile({kReady, {2, 4, "1"}}));
    EXPECT_FALSE(fs::exists(tempFile(67)));
    EXPECT_FALSE(fs::exists(tempFile(68)));
}

TEST_F(InputPhase, EstimatingRunSavesTheEstimate) {
    run(jobFile({kReady, {1, 1, "1"}, {21, 9, "1"}, {115, 100, "1"}}));
    EXPECT_EQ(cell(1134), 31.0f);
    const auto r61 = records(61);
    ASSERT_EQ(r61.size(), 3u);
    float saved = 0;
    std::memcpy(&saved, r61[0].data() + 4 * (1134 - 1), 4);
    EXPECT_EQ(saved, 31.0f) << "the saved cells hold the estimated values";
}

// A baffle cut above 100 % with baffles that leave the windows free of tubes: the estimate
// takes the default cut, and the saved cells hold numbers only.
TEST_F(InputPhase, AnImpossibleBaffleCutHandsNoNaNOver) {
    run(jobFile({kReady, {1, 1, "1"}, {21, 9, "1"}, {115, 100, "1"}, {1227, 5, "1"},
                 {1229, 150, "1"}}));
    const auto r61 = records(61);
    ASSERT_EQ(r61.size(), 3u);
    std::vector<float> saved(5000);
    std::memcpy(saved.data(), r61[0].data(), 5000 * 4);
    for (std::size_t i = 0; i < saved.size(); ++i)
        ASSERT_TRUE(std::isfinite(saved[i])) << "cell " << i + 1;
    EXPECT_EQ(saved[1229 - 1], 15.0f) << "the default cut of baffle type 5";
    EXPECT_EQ(saved[455 - 1], 7.5f) << "the shell of the 15 % estimate";
}

TEST_F(InputPhase, MissingStandardDataFile) {
    // An installation with no standard data: the read fails, the host hears the path.
    for (const auto& f : fs::directory_iterator(inst + "DAT/PDA")) fs::remove(f.path());
    run(jobFile({kReady}));
    ASSERT_EQ(host.texts.size(), 1u);
    EXPECT_EQ(host.texts[0], "KALVO - Problem reading a file in KMAIN");
    EXPECT_EQ(host.count("input_fatal"), 1);
    ASSERT_FALSE(host.failedOpens.empty());
    EXPECT_NE(host.failedOpens[0].find("N_STDOPR.PDA"), std::string::npos);
    EXPECT_FALSE(fs::exists(tempFile(69)));
    EXPECT_TRUE(e->run.inputFatal) << "the run goes straight to its end step";
}

TEST_F(InputPhase, UnwritableTemporaryFolder) {
    run(jobFile({kReady}), "/proc/kalvo-no-such-folder/");
    ASSERT_EQ(host.texts.size(), 1u);
    EXPECT_EQ(host.texts[0], "KALVO - Problem writing a file in KMAIN");
    EXPECT_EQ(host.count("input_fatal"), 1);
}

TEST_F(InputPhase, TwoJobsInOneProcessDoNotMix) {
    run(jobFile({kReady, {3000, 7, "1"}, {13, 4, "1"}}));
    EXPECT_EQ(cell(3000), 7.0f);
    run(jobFile({kReady}));
    EXPECT_EQ(cell(3000), 0.0f);
    EXPECT_EQ(cell(13), 0.0f);
    EXPECT_EQ(host.count("input_fatal"), 0);
}

TEST(Notgiv, MarksAndResolves) {
    auto e = test::makeEngine();
    e->input.cells(13) = 2.0f;
    e->input.cells(100) = 5.0f;  // not one of the marked cells
    NOTGIV(*e, 0);
    for (long id : kNotGivenIds) EXPECT_EQ(e->input.cells(id), -32000.0f) << id;
    EXPECT_EQ(e->input.cells(100), 5.0f);
    e->input.cells(14) = 0.0f;
    e->input.cells(195) = 3.0f;
    NOTGIV(*e, 7);  // other modes do nothing
    EXPECT_EQ(e->input.cells(13), -32000.0f);
    NOTGIV(*e, 1);
    EXPECT_EQ(e->input.cells(13), 0.0f);
    EXPECT_EQ(e->input.cells(14), -1.0f);
    EXPECT_EQ(e->input.cells(195), 3.0f);
}

}  // namespace kmain_test
}  // namespace
}  // namespace kalvo
