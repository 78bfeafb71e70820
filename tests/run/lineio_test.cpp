// Line input and output: reads from a unit or the console, plain lines, report lines with
// carriage control on the screen and the report unit.

#include "run/lineio.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "engine.h"
#include "run/console.h"
#include "support/fakes/page_recorder.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace lineio_test {

// Drives LINEIO against real text files and a fake host. The fixture connects the screen and file
// units in a temporary folder, a test sends or reads 80-character lines, and records() then
// releases a unit and returns what reached its file. What the user would see gathers in the host's
// texts, what goes to the status log in its logs, and page starts in the page recorder. A test
// therefore checks one line in several places. Since records() releases the unit, it belongs after
// the last transfer on that unit.
std::string padded(std::string s) {
    s.resize(80, ' ');
    return s;
}

// LINEIO takes a fixed array of 80, so text is cut at 80 and the remainder must be blank: "TITLE"
// fills indexes 0 to 4, and 5 to 79 are spaces.
std::array<char, 80> line80(std::string_view s) {
    std::array<char, 80> a;
    a.fill(' ');
    std::copy_n(s.begin(), std::min<std::size_t>(s.size(), 80), a.begin());
    return a;
}

// The console units (55 input, 56 screen and report) and a file unit, each on a file of
// the run tree's temporary folder; a page layer that counts the page hook.
class LineIo : public ::testing::Test {
  protected:
    void SetUp() override {
        e_->platform.setPages(&pages_);
        connect(kScreen, "screen.txt", "");
        connect(kFile, "file.txt", "");
    }
    // Empty content creates no file beforehand, which suits units that are only written. The path
    // is kept under the unit number because records() finds the file by it.
    void connect(std::int64_t unit, const std::string& name, const std::string& content) {
        const std::string path = tree_.tmp + name;
        if (!content.empty()) test::writeFile(path, content);
        ASSERT_EQ(tree_.connectText(unit, path), 0);
        paths_[unit] = path;
    }
    std::string records(std::int64_t unit) {
        e_->files.units.release(unit);
        return test::readFile(paths_[unit]);
    }
    // The length is a throwaway 0: a report line's extent is found from its text. The array is
    // local too, so a test that wants to see the end mark must call LINEIO itself.
    int report(std::int64_t unit, std::string_view text, char cc) {
        auto l = line80(text);
        std::int64_t length = 0;
        return LINEIO(*e_, unit, kLineReport, length, l, cc);
    }

    static constexpr std::int64_t kConsole = 55, kScreen = 56, kFile = 60;
    test::PageRecorder pages_;  // outlives the engine that holds it
    const int& hooks_ = pages_.hooks;
    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeHost& host_ = tree_.host;
    std::unique_ptr<Engine>& e_ = tree_.e;
    std::map<std::int64_t, std::string> paths_;
};

TEST_F(LineIo, TheConsoleUnitsComeFromTheUnitTable) {
    EXPECT_EQ(ConsoleInputUnit(*e_), 55);
    EXPECT_EQ(ScreenUnit(*e_), 56);
    EXPECT_EQ(ReportUnit(*e_), 56);
}

// Passing length 7 shows that the read leaves it alone. Compare the read at the end of
// WithoutFilesTheConsoleIsTheStatusLog, which returns -1 and sets the length to 0.
TEST_F(LineIo, UnitZeroDoesNothing) {
    auto l = line80("TEXT");
    std::int64_t length = 7;
    EXPECT_EQ(LINEIO(*e_, 0, kLineRead, length, l, ' '), 0);
    EXPECT_EQ(length, 7) << "a read from unit 0 leaves the length";
    EXPECT_EQ(LINEIO(*e_, 0, kLineReport, length, l, '1'), 0);
    EXPECT_EQ(LINEIO(*e_, 0, kLinePlain, length, l, ' '), 0);
    EXPECT_TRUE(host_.texts.empty());
    EXPECT_EQ(records(kScreen), "");
    EXPECT_EQ(hooks_, 0);
}

TEST_F(LineIo, CarriageControlOnAFileUnit) {
    auto l = line80("TITLE");
    std::int64_t length = 0;
    LINEIO(*e_, kFile, kLineReport, length, l, '1');
    // The length passed is 0, so the mark's place comes from the last nonblank character: five
    // letters put it at index 5. It stays in the caller's array, as the file record still holds
    // plain blanks there.
    EXPECT_EQ(l[5], kLineEndMark) << "the caller's line holds the end mark after its text";
    EXPECT_EQ(l[4], 'E');
    report(kFile, "SECOND", '0');
    report(kFile, "THIRD", ' ');
    report(kFile, "FOURTH", '-');  // sent directly to a unit: the line alone
    report(kFile, "FIFTH", '=');
    report(kFile, "HIDDEN", '?');  // written nowhere
    report(kFile, "SIXTH", '+');
    // With no blank left, the mark replaces the last X in the caller's array, yet the record read
    // back below still has all 80 X's.
    auto full = line80(std::string(80, 'X'));
    LINEIO(*e_, kFile, kLineReport, length, full, ' ');
    EXPECT_EQ(full[79], kLineEndMark) << "a full line takes the mark in column 80";
    // Only '1' and '0' add a record, a page break or a single blank, ahead of their line.
    EXPECT_EQ(records(kFile), "[Page Break]\n" + padded("TITLE") + "\n \n" + padded("SECOND") +
                                  "\n" + padded("THIRD") + "\n" + padded("FOURTH") + "\n" +
                                  padded("FIFTH") + "\n" + padded("SIXTH") + "\n" +
                                  std::string(80, 'X') + "\n");
    EXPECT_EQ(hooks_, 0) << "the page hook is for the screen only";
}

TEST_F(LineIo, ScreenLinesAreShownThenWrittenToTheReportUnit) {
    // An empty text reaches the host as one blank, but the file gets the '0' spacing record and
    // then 80 blanks.
    report(kScreen, "", '0');
    // On the screen '-' also writes a one-blank record and calls the page hook, unlike on the file
    // unit above, where the line goes out alone.
    report(kScreen, "NEW PAGE", '-');
    report(kScreen, "FIRST PAGE", '1');
    report(kConsole, "VIA CONSOLE", ' ');  // the console input unit stands for the screen
    report(-3, "NEGATIVE", ' ');           // a negative unit is the report unit, here the screen's
    EXPECT_EQ(host_.texts,
              (std::vector<std::string>{" ", "NEW PAGE", "FIRST PAGE", "VIA CONSOLE", "NEGATIVE"}));
    EXPECT_EQ(hooks_, 2) << "1 and - start a new screen page";
    EXPECT_EQ(records(kScreen), " \n" + std::string(80, ' ') + "\n \n" + padded("NEW PAGE") +
                                    "\n[Page Break]\n" + padded("FIRST PAGE") + "\n" +
                                    padded("VIA CONSOLE") + "\n" + padded("NEGATIVE") + "\n");
}

TEST_F(LineIo, PlainLines) {
    auto l = line80("PLAIN LINE");
    std::int64_t length = 0;
    // The '1' has no effect on a plain line: no page break is written, and the record ends at the
    // last nonblank character instead of running to 80.
    LINEIO(*e_, kFile, kLinePlain, length, l, '1');
    EXPECT_EQ(l[10], ' ') << "a plain line gets no end mark";
    LINEIO(*e_, -kFile, kLinePlain, length, l, ' ');  // plain lines only to units above 0
    EXPECT_EQ(records(kFile), "PLAIN LINE\n");
}

TEST_F(LineIo, ReadsPromptsAndEchoes) {
    connect(kConsole, "typed.txt", "first answer   \nsecond\n\nthird\nfourth\n");
    std::array<char, 80> l;
    std::int64_t length = -1;
    auto read = [&] {
        // Filling with '#' first proves that the read itself blanks the columns behind the answer.
        l.fill('#');
        return LINEIO(*e_, kConsole, kLineRead, length, l, ' ');
    };
    EXPECT_EQ(read(), 0);
    EXPECT_EQ(length, 12);
    EXPECT_EQ(std::string(l.data(), 80), padded("first answer")) << "blank-padded to 80";

    report(kScreen, "QUIET", '?');  // shown, written nowhere; the next answer is not echoed
    read();
    EXPECT_EQ(length, 6);
    report(kScreen, "PROMPT", '=');  // the next prompt is ">"
    read();
    EXPECT_EQ(length, 0) << "a blank line";
    report(kScreen, "AGAIN", ' ');
    read();
    EXPECT_EQ(std::string(l.data(), 5), "third") << "only unit 5 is upper-cased";
    // This read takes "fourth"; the next one finds the end of the file, though its prompt has
    // already been written.
    read();
    EXPECT_EQ(read(), -1) << "end of file";
    EXPECT_EQ(length, 0);
    EXPECT_EQ(host_.texts, (std::vector<std::string>{"QUIET", "PROMPT", "AGAIN"}));
    // "second" is missing because '?' silenced its echo, and the blank answer after ">" leaves no
    // echo record. By the fourth read the prompt is "->" again.
    EXPECT_EQ(records(kScreen), "->\nfirst answer\n->\n" + padded("PROMPT") + "\n>\n" +
                                    padded("AGAIN") + "\n->\nthird\n->\nfourth\n->\n");
}

TEST_F(LineIo, UnitFiveIsUpperCasedAndNotEchoed) {
    connect(5, "unit5.txt", "Mixed Case line 1\n");
    std::array<char, 80> l;
    std::int64_t length = 0;
    EXPECT_EQ(LINEIO(*e_, 5, kLineRead, length, l, ' '), 0);
    EXPECT_EQ(length, 17);
    EXPECT_EQ(std::string(l.data(), 17), "MIXED CASE LINE 1");
    EXPECT_EQ(records(kScreen), "") << "no prompt and no echo for a unit other than the console";
}

TEST_F(LineIo, WithoutFilesTheConsoleIsTheStatusLog) {
    e_->files.units.release(kScreen);
    report(kScreen, "SHOWN AND LOGGED", '0');
    report(kFile + 1, "UNCONNECTED FILE UNIT", ' ');  // the file layer's matter: lost
    // The empty first entry is the spacing that '0' asks for. The line for unit 61 appears in
    // neither log entry.
    EXPECT_EQ(host_.logs, (std::vector<std::string>{"", "SHOWN AND LOGGED"}));

    // Prompts off: the console input unit is 0 and a screen read finds nothing to read.
    e_->files.unitNos(5) = 0;
    std::array<char, 80> l;
    std::int64_t length = 5;
    EXPECT_EQ(LINEIO(*e_, kScreen, kLineRead, length, l, ' '), -1);
    EXPECT_EQ(length, 0);
}

TEST(HostTextLine, ScrlinShowsAtMostEightyCharacters) {
    struct Case {
        std::string text;
        std::int64_t length;
        std::string shown;
        const char* why;
    };
    const std::string long120(120, 'L');
    const Case kCases[] = {
        {"ABCDEF", 3, "ABC", "the first length characters"},
        {"AB", 5, "AB   ", "past the text: blanks"},
        {long120, 100, std::string(80, 'L'), "at most 80"},
        {"ABC", 0, "", "nothing to show"},
        {"ABC", -4, "", "a negative length shows nothing"},
    };
    test::FakeHost host;
    auto e = test::makeEngine(&host);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        host.texts.clear();
        SCRLIN(*e, c.text, c.length);
        // Exactly one text is expected even for length 0 or -4: an empty line is still sent to the
        // host.
        ASSERT_EQ(host.texts.size(), 1u);
        EXPECT_EQ(host.texts[0], c.shown);
    }
}

}  // namespace lineio_test
}  // namespace
}  // namespace kalvo
