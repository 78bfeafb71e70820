// Component store: keys, record counts fixed by the first write, the scratch file's
// layout, missing keys, refusals and file failures; the debug dump.

#include "run/compstore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine.h"
#include "support/fakes/scripted_answers.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace compstore_test {

namespace cs = compstore;

// An engine of a run tree: the run identifier is AB12CD, so the store's file is
// <temp>/AB12CD53.TMP.
class Store : public ::testing::Test {
  protected:
    std::filesystem::path storeFile() const { return tree_.tempFile(cs::Unit); }

    // Fills a buffer with a pattern that tells every word apart: base + word number.
    static void fill(CompRecord& buf, float base) {
        // Every word gets a different value, so a test can tell which word and which fill it reads
        // back. The numbers stay whole and far below 2^24, so a float holds them exactly and they
        // can be compared for equality.
        for (long w = 1; w <= cs::kBufferWords; ++w) buf(w) = base + static_cast<float>(w);
    }
    // Runs one DSKIO call and returns its status. The start value -99 comes back unchanged when
    // DSKIO leaves the status alone, which is how the tests recognise a call that did nothing.
    std::int64_t io(std::int64_t mode, std::int64_t source, std::int64_t count, std::int64_t key) {
        std::int64_t status = -99;
        DSKIO(*e_, mode, source, count, key, status);
        return status;
    }
    // File record r (1-based) of the scratch file, as it lies on disk.
    std::vector<float> fileRecord(std::int64_t r) const {
        // Reads the file past the store, with a stream of its own, to check what is really on
        // disk. With 400-byte records, record 4 starts at byte 1200.
        std::ifstream f(storeFile(), std::ios::binary);
        f.seekg((r - 1) * cs::kRecordBytes);
        std::vector<float> words(cs::kRecordWords);
        f.read(reinterpret_cast<char*>(words.data()), cs::kRecordBytes);
        // An incomplete read gives an empty vector. The tests use this to show that a record does
        // not exist.
        if (!f) words.clear();
        return words;
    }

    // Must be declared before the two references below, since members are initialised in the order
    // of declaration and both refer into the tree.
    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeHost& host_ = tree_.host;
    std::unique_ptr<Engine>& e_ = tree_.e;
};

TEST_F(Store, MissingKeyZeroesWordsOneToFiveHundred) {
    // A value other than 0 shows which words the call really clears. The sixth record's place,
    // words 501 to 600, must keep its 7.
    e_->store.in.fill(7.f);
    EXPECT_EQ(io(cs::Read, 0, 0, 30), cs::NotStored);
    for (long w = 1; w <= 500; ++w) ASSERT_EQ(e_->store.in(w), 0.f) << w;
    for (long w = 501; w <= 600; ++w) ASSERT_EQ(e_->store.in(w), 7.f) << w;
}

TEST_F(Store, KeyZeroOrBelowDoesNothing) {
    e_->store.in.fill(7.f);
    // Key 0 is not treated as a missing key: the status stays at -99 instead of becoming
    // NotStored, and the read buffer keeps its 7s instead of being zeroed.
    for (std::int64_t key : {0, -1, -300}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(io(cs::Read, 0, 0, key), -99) << "status left as it was";
        EXPECT_EQ(io(cs::Write, cs::FromOut, 2, key), -99);
    }
    EXPECT_EQ(e_->store.in(1), 7.f);
    EXPECT_EQ(e_->store.lastRecord, 0);
    EXPECT_FALSE(std::filesystem::exists(storeFile())) << "not even opened";
}

TEST_F(Store, FirstWriteFixesTheRecordCount) {
    // Supports, key 47: first written with 2 records, later with 3.
    fill(e_->store.out, 1000.f);
    EXPECT_EQ(io(cs::Write, cs::FromOut, 2, 47), cs::Done);
    fill(e_->store.out, 2000.f);
    // The call asks for 3 records but still returns Done: the count of the first write holds, and
    // the third record is dropped without a failure status.
    EXPECT_EQ(io(cs::Write, cs::FromOut, 3, 47), cs::Done);
    EXPECT_EQ(e_->store.index.first(47), 1);
    EXPECT_EQ(e_->store.index.count(47), 2);
    EXPECT_EQ(e_->store.lastRecord, 2);
    EXPECT_EQ(std::filesystem::file_size(storeFile()), 800u) << "two 400-byte records";

    // Words 201 to 600 must still hold -1 after the read, which proves that only the two stored
    // records are brought back.
    e_->store.in.fill(-1.f);
    EXPECT_EQ(io(cs::Read, 0, 0, 47), cs::Done);
    for (long w = 1; w <= 200; ++w) ASSERT_EQ(e_->store.in(w), 2000.f + w) << w;
    for (long w = 201; w <= 600; ++w) ASSERT_EQ(e_->store.in(w), -1.f) << "record 3 not read";
}

// The first count also holds when the later write comes from the other buffer. Of the 4 records
// offered from the read buffer only words 1 to 200 reach the file.
TEST_F(Store, ALaterWriteFromTheReadBufferTransfersTheFirstCount) {
    // Front head cover, key 5: 2 records from the front-head step, then 4 from CompRecIn.
    fill(e_->store.out, 100.f);
    ASSERT_EQ(io(cs::Write, cs::FromOut, 2, 5), cs::Done);
    fill(e_->store.in, 500.f);
    ASSERT_EQ(io(cs::Write, cs::FromIn, 4, 5), cs::Done);
    EXPECT_EQ(e_->store.lastRecord, 2);
    EXPECT_EQ(fileRecord(2).front(), 500.f + 101.f) << "record 2 from CompRecIn word 101";
    EXPECT_TRUE(fileRecord(3).empty()) << "no third record";

    // The read buffer was the source of the last write, so it still holds the expected numbers.
    // Without clearing it the checks below would pass even if the read did nothing.
    e_->store.in.fill(0.f);
    ASSERT_EQ(io(cs::Read, 0, 0, 5), cs::Done);
    EXPECT_EQ(e_->store.in(1), 501.f);
    EXPECT_EQ(e_->store.in(200), 700.f);
    EXPECT_EQ(e_->store.in(201), 0.f);
}

// Places are given in the order of the first writes, not by key number: key 11 takes records 1 to
// 3 and key 122 records 4 to 8. A key's place cannot grow later without running into the next one,
// so its count must stay as first written.
TEST_F(Store, KeysLieOneAfterTheOtherInTheFile) {
    fill(e_->store.out, 10000.f);
    ASSERT_EQ(io(cs::Write, cs::FromOut, 3, 11), cs::Done);
    fill(e_->store.out, 20000.f);
    ASSERT_EQ(io(cs::Write, cs::FromOut, 5, 122), cs::Done);
    EXPECT_EQ(e_->store.index.first(11), 1);
    EXPECT_EQ(e_->store.index.count(11), 3);
    EXPECT_EQ(e_->store.index.first(122), 4);
    EXPECT_EQ(e_->store.index.count(122), 5);
    EXPECT_EQ(e_->store.lastRecord, 8);
    EXPECT_EQ(std::filesystem::file_size(storeFile()), 8u * 400u);

    // File record n holds 100 words; record 4 is key 122's first, record 8 its fifth.
    struct Rec {
        // Record number in the file, counted over all keys. Record 8 is the fifth of key 122, so
        // it holds buffer words 401 to 500, which the fill made 20401 to 20500.
        std::int64_t fileRecord;
        float firstWord, lastWord;
    };
    constexpr Rec kRecs[] = {
        {1, 10001.f, 10100.f},
        {3, 10201.f, 10300.f},
        {4, 20001.f, 20100.f},
        {8, 20401.f, 20500.f},
    };
    for (const auto& r : kRecs) {
        SCOPED_TRACE(r.fileRecord);
        const auto words = fileRecord(r.fileRecord);
        ASSERT_EQ(words.size(), 100u);
        EXPECT_EQ(words.front(), r.firstWord);
        EXPECT_EQ(words.back(), r.lastWord);
    }
    // Rewriting key 11 touches only records 1 to 3.
    fill(e_->store.out, 30000.f);
    ASSERT_EQ(io(cs::Write, cs::FromOut, 3, 11), cs::Done);
    EXPECT_EQ(fileRecord(3).back(), 30300.f);
    EXPECT_EQ(fileRecord(4).front(), 20001.f);
}

// A source that is neither of the two buffers only enters the key in the index. A first record in
// the index therefore does not prove that data exists; the read status does.
TEST_F(Store, AnotherSourceReservesThePlaceWithoutData) {
    ASSERT_EQ(io(cs::Write, 0, 2, 39), cs::Done);
    EXPECT_EQ(e_->store.index.first(39), 1);
    EXPECT_EQ(io(cs::Read, 0, 0, 39), cs::NotStored) << "reserved, never written";
    fill(e_->store.out, 0.f);
    ASSERT_EQ(io(cs::Write, cs::FromOut, 2, 39), cs::Done);
    EXPECT_EQ(io(cs::Read, 0, 0, 39), cs::Done);
    EXPECT_EQ(e_->store.in(200), 200.f);
}

// A refused call must leave no trace: no records used, no index entry, and exactly one line in the
// log.
TEST_F(Store, KeysAndCountsOutsideTheStoreAreRefused) {
    struct Case {
        std::int64_t mode, count, key;
        const char* why;
    };
    constexpr Case kCases[] = {
        {cs::Write, 2, 301, "key above 300"},  {cs::Read, 0, 301, "read of a key above 300"},
        {cs::Write, 7, 60, "seven records"},   {cs::Write, 0, 60, "no records"},
        {cs::Write, -2, 60, "negative count"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // Cleared for each case, because the check below expects one line from this call alone.
        host_.logs.clear();
        e_->store.in.fill(7.f);
        EXPECT_EQ(io(c.mode, cs::FromOut, c.count, c.key), cs::Refused);
        EXPECT_EQ(host_.logs.size(), 1u);
        EXPECT_EQ(e_->store.lastRecord, 0);
        EXPECT_EQ(e_->store.index.first(60), 0);
        // A refused read still zeroes the buffer, so a caller that ignores the status does not go
        // on with the component read before.
        if (c.mode == cs::Read) {
            EXPECT_EQ(e_->store.in(1), 0.f) << "no stale record";
        }
    }
    // Key 300 is the last key; a later count of 7 for a placed key is ignored.
    EXPECT_EQ(io(cs::Write, cs::FromOut, 1, 300), cs::Done);
    // The limit on the count applies when a key gets its place. For a placed key the count given
    // is not used, so 7 is accepted here while key 60 was refused with it.
    EXPECT_EQ(io(cs::Write, cs::FromOut, 7, 300), cs::Done);
    EXPECT_EQ(e_->store.index.count(300), 1);
}

TEST_F(Store, TheSectionMarkerReopensTheFileWithItsRecords) {
    fill(e_->store.out, 0.f);
    ASSERT_EQ(io(cs::Write, cs::FromOut, 1, 1), cs::Done);
    EXPECT_EQ(e_->store.sectionMarker, 1.f);
    // Releasing the unit alone is not enough: the store reopens the file only when the marker is
    // 0. The index stays in memory, so key 1 still leads to record 1 after the reopening.
    e_->files.units.release(cs::Unit);
    e_->store.sectionMarker = 0.f;  // the calculation section starts again
    EXPECT_EQ(io(cs::Read, 0, 0, 1), cs::Done);
    EXPECT_EQ(e_->store.in(100), 100.f);
    EXPECT_EQ(e_->store.sectionMarker, 1.f);
}

TEST_F(Store, AFileThatCannotBeOpenedIsReportedThroughTheStatus) {
    // The folder does not exist, so the scratch file cannot be created there.
    e_->run.paths.tempDir.assign(tree_.tmp + "no-such-folder/");
    e_->store.in.fill(7.f);
    EXPECT_EQ(io(cs::Write, cs::FromOut, 2, 1), cs::FileFailed);
    EXPECT_EQ(io(cs::Read, 0, 0, 1), cs::FileFailed);
    EXPECT_EQ(e_->store.in(1), 0.f) << "no stale record";
    // Both calls report FileFailed, but the file is tried only once. The store does not try again
    // until the marker is set back to 0, even if the path is good by then.
    EXPECT_EQ(host_.failedOpens.size(), 1u) << "told once, not at every call";
    EXPECT_EQ(e_->store.index.first(1), 0);

    e_->run.paths.tempDir.assign(tree_.tmp);
    e_->store.sectionMarker = 0.f;  // the next section tries again
    EXPECT_EQ(io(cs::Write, cs::FromOut, 2, 1), cs::Done);
}

TEST_F(Store, AFailedWriteLeavesTheKeyNotStored) {
    fill(e_->store.out, 0.f);
    ASSERT_EQ(io(cs::Write, cs::FromOut, 2, 18), cs::Done);
    // The marker still says that the file is open, so the next write does not reopen it and fails.
    e_->files.units.release(cs::Unit);  // the unit is gone behind the store's back
    host_.logs.clear();
    EXPECT_EQ(io(cs::Write, cs::FromOut, 2, 18), cs::FileFailed);
    EXPECT_EQ(host_.logs.size(), 1u);
    // The first write of this key succeeded, yet the failed rewrite takes back its stored state.
    // The read answers NotStored, so the older data is not passed off as current.
    EXPECT_EQ(io(cs::Read, 0, 0, 18), cs::NotStored);
}

// ---- the debug dump ----

// The dump's prompts and lines are console lines: with no file on the console output unit
// they reach the status log, without their trailing blanks.
class Dump : public Store {
  protected:
    void SetUp() override { e_->platform.setAnswers(&answers_); }
    // Replaces whatever an earlier case left unread, so answers do not run over into the next one.
    // The engine was given a pointer to answers_ and sees the new lines without another
    // setAnswers.
    void answers(std::deque<std::string> lines) { answers_.left = std::move(lines); }
    static constexpr const char* kPrompt =
        "KALVO Debug - M,C (Master Array/Component for DSKIO) or RETURN";
    test::ScriptedAnswers answers_;
};

// With no answer to read, the dump shows its prompt once and returns instead of waiting or asking
// again.
TEST_F(Dump, ABatchRunHasNoConsoleAndReturnsAtOnce) {
    DBGDMP(*e_);
    EXPECT_EQ(host_.logs, std::vector<std::string>{kPrompt});
}

TEST_F(Dump, ComponentRecord) {
    fill(e_->store.out, 0.f);
    ASSERT_EQ(io(cs::Write, cs::FromOut, 2, 12), cs::Done);
    answers({"C", "12", " "});
    DBGDMP(*e_);
    // Two prompts, then the values eight to a line, then the prompt again. 100 values make 12 full
    // lines and one of four, so 13. Two records were stored, but only the first 100 words are
    // shown.
    ASSERT_EQ(host_.logs.size(), 2u + 13u + 1u);
    EXPECT_EQ(host_.logs[0], kPrompt);
    EXPECT_EQ(host_.logs[1], "Enter Component number -");
    EXPECT_EQ(host_.logs[2],
              "    1.000    2.000    3.000    4.000    5.000    6.000    7.000    8.000");
    // Index 14 is the thirteenth value line, after the two prompts: 12 x 8 = 96 values precede it.
    EXPECT_EQ(host_.logs[14], "   97.000   98.000   99.000  100.000");
    EXPECT_EQ(host_.logs[15], kPrompt);
}

TEST_F(Dump, ComponentNotStored) {
    // After the message the dump asks again; the answers are used up, so the second prompt ends
    // it.
    answers({"C", "12"});
    DBGDMP(*e_);
    EXPECT_EQ(host_.logs,
              (std::vector<std::string>{kPrompt, "Enter Component number -",
                                        " Component information not stored on disk", kPrompt}));
}

TEST_F(Dump, MasterArrayRows) {
    // Slot 5 holds columns c = 1.5 c (and column 16 on, which the dump does not show);
    // slots 3 and 4 are empty and skipped.
    for (long col = 1; col <= MasterArray::kColumns; ++col)
        e_->master.M(col, 5) = 1.5f * static_cast<float>(col);
    struct Case {
        std::deque<std::string> answers;
        std::vector<std::string> logs;
        const char* why;
    };
    // Three heading lines and then three lines for slot 5. Its 15 columns are split 6, 6 and 3
    // under the headings, with the slot number in front of the first. Column 15 holds 1.5 x 15 =
    // 22.5.
    const std::vector<std::string> rows = {
        "   J      ZTYP         ZMAT        ZOD         ZTKS        ZNO         ZDIMA",
        "          ZDIMB        ZDIMC       ZDIMD       ZDIME       ZDIMF       ZDIMG",
        "          ZDIMH        ZDIMI       ZDIMJ",
        "   5      1.5000      3.0000      4.5000      6.0000      7.5000      9.0000",
        "         10.5000     12.0000     13.5000     15.0000     16.5000     18.0000",
        "         19.5000     21.0000     22.5000",
    };
    // Puts together the expected log: the lines before the table, the table, then the lines after
    // it. The head is passed by value because it is extended in place.
    auto with = [&](std::vector<std::string> head, bool rowsToo, std::vector<std::string> tail) {
        if (rowsToo) head.insert(head.end(), rows.begin(), rows.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // A range is two whole numbers separated by a comma or a blank. "x" and "5.0 5" are both
    // rejected, so the range prompt appears three times before "5 5" is taken. Row 0 leaves the
    // dump altogether, so the "C" after it is not read and no further prompt appears.
    const Case kCases[] = {
        {{"M", "3,5"}, with({kPrompt, "Enter Range -"}, true, {kPrompt}), "rows 3 to 5"},
        {{"M", "5 3"},
         with({kPrompt, "Enter Range -"}, true, {kPrompt}),
         "last below first: row 5 only"},
        {{"M", "0,4", "C"}, {kPrompt, "Enter Range -"}, "row 0 ends the dump"},
        {{"M", "x", "5.0 5", "5 5"},
         with({kPrompt, "Enter Range -", "Enter Range -", "Enter Range -"}, true, {kPrompt}),
         "a read error asks again"},
        {{"", "M"}, {kPrompt}, "a blank answer returns"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        host_.logs.clear();
        answers(c.answers);
        DBGDMP(*e_);
        EXPECT_EQ(host_.logs, c.logs);
    }
}

TEST_F(Dump, LinesGoToTheConsoleFileWhenOneIsConnected) {
    const std::string console = tree_.tmp + "console.txt";
    ASSERT_EQ(tree_.connectText(e_->files.consoleOutputUnit(), console), 0);
    answers({"C", "12"});
    DBGDMP(*e_);
    // Released before the file is read back, so that the lines written so far are in it.
    e_->files.units.release(e_->files.consoleOutputUnit());
    const std::string prompt = std::string(kPrompt) + " \n";  // a file line keeps its blanks
    EXPECT_EQ(test::readFile(console), prompt + "Enter Component number - \n" +
                                           " Component information not stored on disk \n" + prompt);
    // A line goes to the file or to the status log, not to both.
    EXPECT_TRUE(host_.logs.empty());
}

TEST_F(Dump, NoInteractiveUnitEndsTheRangePrompt) {
    // An entry of 0 means there is no interactive unit. The first prompt still takes its answer
    // "M", but the dump ends after showing the range prompt and leaves "1 5" in the queue.
    e_->files.unitNos(files::InteractiveUnitEntry) = 0;
    answers({"M", "1 5"});
    DBGDMP(*e_);
    EXPECT_EQ(host_.logs, (std::vector<std::string>{kPrompt, "Enter Range -"}));
    EXPECT_EQ(answers_.left.size(), 1u) << "the range is not read";
}

}  // namespace compstore_test
}  // namespace
}  // namespace kalvo
