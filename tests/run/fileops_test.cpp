// File and run services: start of run, run-mode forms, file existence and deletion, job
// name, date and time, language code and the folder services.

#include "run/fileops.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine.h"
#include "run/filelayer.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace fileops_test {

namespace fs = std::filesystem;
using test::writeFile;

// A run tree with an empty installation; each test writes the files it needs.
class FileOps : public ::testing::Test, protected test::RunTree {
  protected:
    FileOps() : RunTree(Install::Empty) {}
    // Runs an operation that needs no texts. The empty fields and the number that is thrown away
    // show that FILOPS accepts callers with nothing to receive.
    std::int64_t op(std::int64_t operation) {
        std::int64_t number = 0;
        return FILOPS(*e, operation, {}, {}, {}, number);
    }
};

struct ModeCase {
    const char* text;
    bool promptsOff;
};
// A form counts in all capitals or all small letters, never mixed: "BATCH" and "batch" but not
// "Batch". Only the beginning is compared, so "/BRxyz 12" and "batchwise run" match, while a
// leading blank or the shorter "BAT" does not. /AD is a form that leaves prompts on.
constexpr ModeCase kModes[] = {
    {"BATCH", true},         {"batch", true},    {"Batch", false},
    {"/BR", true},           {"/br", true},      {"/BRxyz 12", true},
    {"/Br", false},          {"/BD", true},      {"/bd", true},
    {"/BS", true},           {"/bs", true},      {"/AS", true},
    {"/as", true},           {"/AO", true},      {"/ao", true},
    {"/AD", false},          {"/ad", false},     {"QUORLAN", true},
    {"quorlan", true},       {"QuorLan", false}, {"", false},
    {" batch", false},       {"BAT", false},     {"interactive", false},
    {"batchwise run", true},
};

TEST_F(FileOps, RunModeFormsSetInteractivePrompts) {
    for (const auto& c : kModes) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(runModeTurnsPromptsOff(c.text), c.promptsOff);
        e->run.paths.runModeText.assign(c.text);
        ASSERT_EQ(op(1), 0);
        // Prompts that are off show as unit 0. Otherwise the interactive unit is 55, the value
        // that the start of run gives to entry 5 of the table.
        EXPECT_EQ(e->files.interactiveUnit(), c.promptsOff ? 0 : 55);
    }
}

TEST_F(FileOps, StartOfRunFillsTheUnitTable) {
    // The entries are first set to a value that the start never writes, so an entry it skipped
    // would show. Afterwards entry k holds 50 + k: entry 1 is 51 and entry 50 is 100.
    for (long k = 1; k <= 50; ++k) e->files.unitNos(k) = -1;
    e->run.paths.runModeText.assign("/AD");
    ASSERT_EQ(op(0), 0);  // 0 as 1
    for (long k = 1; k <= 50; ++k) EXPECT_EQ(e->files.unitNos(k), 50 + k) << "entry " << k;
    EXPECT_EQ(e->files.consoleOutputUnit(), 56);

    // A later batch start turns prompts off; a start after it that leaves them on brings
    // unit 55 back.
    e->run.paths.runModeText.assign("BATCH");
    // Operation 100 is a start of run as well. Each start must set the interactive unit anew,
    // because the 0 left by a batch run would otherwise keep prompts off in the next run.
    ASSERT_EQ(op(100), 0);
    EXPECT_EQ(e->files.interactiveUnit(), 0);
    e->run.paths.runModeText.assign("/AD");
    ASSERT_EQ(op(1), 0);
    EXPECT_EQ(e->files.interactiveUnit(), 55);
}

// A start of run releases what an earlier run left connected on units 51 to 100. Units 50 and 100
// test both edges of that range, and the scratch file on unit 53 shows that releasing follows the
// status given at connect.
TEST_F(FileOps, StartOfRunReleasesTheEngineUnits) {
    RecordFiles& u = e->files.units;
    ASSERT_EQ(FILOPN(*e, 1, 53, "FORT53", "TMP", 3, 400, 300, "DUDFSWZZ"), 0);  // scratch
    ASSERT_EQ(FILOPN(*e, 1, 61, "FORT61", "TMP", 3, 0, 0, "DUSVNWZZ"), 0);
    ASSERT_EQ(FILOPN(*e, 1, 50, "FORT50", "TMP", 3, 0, 0, "DUSVNWZZ"), 0);
    RecConnect c;
    const std::string hundred = tmp + "U100";
    c.path = hundred;
    ASSERT_EQ(u.connect(100, c), 0);
    ASSERT_EQ(op(1), 0);
    EXPECT_FALSE(u.connected(53));
    EXPECT_FALSE(u.connected(61));
    EXPECT_FALSE(u.connected(100));
    EXPECT_TRUE(u.connected(50));                    // not one of the engine's units 51 to 100
    EXPECT_FALSE(fs::exists(tmp + "AB12CD53.TMP"));  // scratch: deleted
    EXPECT_TRUE(fs::exists(tmp + "AB12CD61.TMP"));   // kept
    EXPECT_TRUE(fs::exists(hundred));
}

TEST_F(FileOps, StartOfRunLanguageAndRunModeNumber) {
    writeFile(inst + "VMORSCRN.INI", "[Setting]\nLanguage=GERMAN\n");
    struct Case {
        const char* digits;
        std::int64_t number;
    };
    const Case cases[] = {{"2", 2}, {"7 ", 7}, {"  ", 0}, {"x", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        e->files.reportLanguageCode.blank();
        e->run.paths.runModeDigits.assign(c.digits);
        // The number starts at -1 so that an expected 0 proves it was written. Text that holds no
        // number, blank or "x", gives 0, and the blank after the 7 is ignored.
        std::int64_t number = -1;
        EXPECT_EQ(FILOPS(*e, 1, {}, {}, {}, number), 0);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(std::string(e->files.reportLanguageCode.view()), "GER");
    }
}

TEST_F(FileOps, OperationsThatDoNothing) {
    e->files.unitNos(5) = 12345;
    e->files.reportLanguageCode.assign("ITA");
    for (std::int64_t operation : {4, 6, 11, 12, 14, 18, 19, 99, 101, -1}) {
        SCOPED_TRACE(operation);
        // The same array is passed for all three texts, so a write through any of them would spoil
        // "abcd". Together with the number 7 this shows that the caller's arguments are left
        // alone.
        std::array<char, 4> t{'a', 'b', 'c', 'd'};
        std::int64_t number = 7;
        EXPECT_EQ(FILOPS(*e, operation, t, t, t, number), 0);
        EXPECT_EQ(number, 7);
        EXPECT_EQ(std::string(t.data(), 4), "abcd");
    }
    EXPECT_EQ(e->files.unitNos(5), 12345);
    EXPECT_EQ(std::string(e->files.reportLanguageCode.view()), "ITA");
}

TEST_F(FileOps, ExistsAndDelete) {
    writeFile(job + "E101.VMI", "include");
    writeFile(inst + "DAT/PDA/G_FRENCH.PDA", "F");
    struct Case {
        const char* name;
        const char* ext;
        std::int64_t flag;
        std::int64_t expected;
    };
    // Operation 3 returns 0 when the file exists and 1 when it does not. G_FRENCH.PDA lies only in
    // the installation, so it is found with flag 1 and missed with flag 2, which looks in the job
    // folder.
    const Case cases[] = {
        {"E101", "VMI", 2, 0},     {"E101", "VMI", 5, 0},     {"E102", "VMI", 2, 1},
        {"G_FRENCH", "PDA", 1, 0}, {"G_GERMAN", "PDA", 1, 1}, {"G_FRENCH", "PDA", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "." + c.ext + " flag " + std::to_string(c.flag));
        // Texts arrive blank-padded in their fields.
        FixedText<8> name(c.name);
        FixedText<3> ext(c.ext);
        // The flag travels in the number argument, which FILOPS takes by reference, so each case
        // passes a copy of its own.
        std::int64_t flag = c.flag;
        EXPECT_EQ(FILOPS(*e, 3, name.c, ext.c, {}, flag), c.expected);
    }
    EXPECT_TRUE(host.failedOpens.empty());  // a missing file is no failure here

    std::int64_t flag = 2;
    FixedText<8> name("E101");
    FixedText<3> ext("VMI");
    EXPECT_EQ(FILOPS(*e, 5, name.c, ext.c, {}, flag), 0);
    EXPECT_FALSE(fs::exists(job + "E101.VMI"));
    // The second delete finds no file and returns 1, which the caller can tell from a real
    // deletion. It is an answer and not a failed open.
    EXPECT_EQ(FILOPS(*e, 5, name.c, ext.c, {}, flag), 1);
    EXPECT_TRUE(fs::exists(inst + "DAT/PDA/G_FRENCH.PDA"));
    EXPECT_FALSE(e->files.units.connected(99));
}

TEST_F(FileOps, DeleteLeavesUnit99Alone) {
    writeFile(job + "OLD.VMI", "x");
    RecConnect c;
    const std::string held = tmp + "HELD";
    c.path = held;
    c.form = RecForm::Formatted;
    // Unit 99 is held by another file during the delete. Deleting must neither borrow nor release
    // that unit, and the write at the end proves that the connection still works.
    ASSERT_EQ(e->files.units.connect(99, c), 0);
    EXPECT_EQ(fileOpsDelete(*e, "OLD", "VMI", 2), 0);
    EXPECT_FALSE(fs::exists(job + "OLD.VMI"));
    EXPECT_TRUE(e->files.units.connected(99));
    EXPECT_EQ(e->files.units.writeLine(99, "still here"), 0);
}

TEST_F(FileOps, JobNameIntoTheCallersField) {
    std::array<char, 255> longName;
    std::array<char, 3> shortName;
    std::array<char, 4> second{'x', 'x', 'x', 'x'};
    std::array<char, 2> third{'y', 'y'};
    std::int64_t number = 0;
    EXPECT_EQ(FILOPS(*e, 13, longName, second, third, number), 0);
    EXPECT_EQ(std::string(longName.data(), 4), "E101");
    // "E101" takes 4 of the 255 characters and the other 251 are blanks. The array is not
    // initialised, so the blanks must come from the call. A field of 3 gets "E10", cut without an
    // error.
    EXPECT_EQ(std::string(longName.data() + 4, 251), std::string(251, ' '));
    EXPECT_EQ(std::string(second.data(), 4), "    ");
    EXPECT_EQ(std::string(third.data(), 2), "  ");
    EXPECT_EQ(FILOPS(*e, 13, shortName, {}, {}, number), 0);
    EXPECT_EQ(std::string(shortName.data(), 3), "E10");
}

TEST(DateTime, WorkedFromALocalTime) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    // Holds the whole seconds of the last counted call and is updated by dateTimeAt. A value of 0
    // means that no call has counted yet.
    std::int32_t memory = 0;
    // Process clock readings in milliseconds and the elapsed seconds each call returns.
    struct Step {
        std::int64_t millis;
        std::int32_t elapsed;
        std::int32_t memoryAfter;
        const char* why;
    };
    // The steps depend on their order, since each starts from the memory the one before left.
    // 10500 ms stores 10; 85700 ms is 85 whole seconds, so 85 - 10 = 75 have passed. 86000 ms
    // gives 1 although only a millisecond separates it from the step before.
    const Step steps[] = {
        {400, 0, 0, "below one second: a first call"}, {999, 0, 0, "still below one second"},
        {10500, 0, 10, "the first call that counts"},  {85700, 75, 85, "75 seconds later"},
        {85999, 0, 85, "within the same second"},      {86000, 1, 86, "truncated to whole seconds"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.why);
        const DateTime d = dateTimeAt(t, s.millis, memory);
        EXPECT_EQ(std::string(d.date.data(), 8), "03/07/26");
        EXPECT_EQ(std::string(d.time.data(), 8), "14:05:09");
        EXPECT_EQ(d.elapsed, s.elapsed);
        EXPECT_EQ(memory, s.memoryAfter);
    }
}

TEST_F(FileOps, DateAndTimeIntoTheCallersFields) {
    std::array<char, 10> date;
    std::array<char, 6> time;
    std::int64_t number = 0;
    EXPECT_EQ(FILOPS(*e, 2, date, time, {}, number), 0);
    // The real clock is used here, so only the separators and the padding can be checked; the
    // digits are tested with a fixed time above.
    const std::string d(date.data(), 10), t(time.data(), 6);
    EXPECT_EQ(d[2], '/');
    EXPECT_EQ(d[5], '/');
    EXPECT_EQ(d.substr(8), "  ");  // padded after the 8 characters
    EXPECT_EQ(t[2], ':');          // cut to the field: hh:mm:
    EXPECT_EQ(t[5], ':');
}

TEST_F(FileOps, LanguageCodeFromTheSettings) {
    struct Case {
        const char* ini;  // null: no settings file
        const char* code;
    };
    // A missing settings file and the value Default both give English. The cases rewrite the same
    // file, and the last leaves CHINESE in place, which the two field checks after the loop rely
    // on.
    const Case cases[] = {
        {nullptr, "ENG"},
        {"[Setting]\nLanguage=Default\n", "ENG"},
        {"[Setting]\nLanguage=ENGLISH\n", "ENG"},
        {"[Setting]\nLanguage=FRENCH\n", "FRE"},
        {"[Setting]\nLanguage=GERMAN\n", "GER"},
        {"[Setting]\nLanguage=SPANISH\n", "SPA"},
        {"[Setting]\nLanguage=ITALIAN\n", "ITA"},
        {"[Setting]\nLanguage=CHINESE\n", "CHI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini ? c.ini : "no settings file");
        if (c.ini)
            writeFile(inst + "VMORSCRN.INI", c.ini);
        else
            fs::remove(inst + "VMORSCRN.INI");
        EXPECT_EQ(GETLNG(*e), c.code);
        SETLNG(*e);
        EXPECT_EQ(std::string(e->files.reportLanguageCode.view()), c.code);
    }
    std::array<char, 2> two;
    std::array<char, 5> five;
    GETLNG(*e, two);
    GETLNG(*e, five);
    EXPECT_EQ(std::string(two.data(), 2), "CH");
    EXPECT_EQ(std::string(five.data(), 5), "CHI  ");
}

TEST_F(FileOps, FolderServices) {
    EXPECT_EQ(INSDIR(*e), inst);
    // The job path is the job folder and the job name without an extension.
    EXPECT_EQ(JOBPTH(*e), job + "E101");

    struct Case {
        std::int64_t answer;  // what the host's redirect service returns
        std::string expected;
    };
    // The answer is the length of the path: "/srv/redirect" has 13 characters. With 0 or a
    // negative answer the job folder is used, even though the service has filled the buffer in
    // those cases too.
    const Case cases[] = {{13, "/srv/redirect"}, {0, job}, {-4, job}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::int64_t answer = c.answer;
        kalvo_host t{};
        t.abi_version = KALVO_HOST_ABI;
        t.user = &answer;
        // The service copies at most size characters and writes no terminating zero, so WRKDIR has
        // to take the length from the returned value.
        t.work_folder = [](void* u, char* buf, int64_t size) -> int64_t {
            const std::string p = "/srv/redirect";
            std::copy_n(p.data(), std::min<std::size_t>(p.size(), static_cast<std::size_t>(size)),
                        buf);
            return *static_cast<std::int64_t*>(u);
        };
        e->platform.host.install(&t);
        EXPECT_EQ(WRKDIR(*e), c.expected);
    }
    FILNOP();
}

}  // namespace fileops_test
}  // namespace
}  // namespace kalvo
