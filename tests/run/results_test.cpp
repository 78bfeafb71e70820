// Results file: line forms byte for byte, what is left out, appending, no open file.

#include "run/results.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace results_test {

using test::TempDir;

// A NaN compares unequal to everything, 0 included, so a test for zero does not drop it. The cases
// below fix that it counts as a value and is printed as nan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// An engine with its results file open in the job folder of a run tree; text() closes it
// and reads it.
class ResultsFile : public ::testing::Test {
  protected:
    // The ASSERT is fatal, so a file that fails to open ends the test here and its body is not
    // run.
    void SetUp() override {
        OpenResultsFile(*e_, path_.c_str());
        ASSERT_NE(e_->results.file, nullptr);
    }
    // The file is closed before it is read, so that no line is still held back in a buffer. After
    // this call the engine has no open results file and further writes are lost, so call it last
    // in a test.
    std::string text() {
        CloseResultsFile(*e_);
        return test::readFile(path_);
    }

    // The order of these members matters: e_ and path_ are initialized from tree_, so tree_ has to
    // be declared before them.
    test::RunTree tree_{test::RunTree::Install::Empty};
    // A reference to the tree's own pointer, so the engine stays owned by tree_ and is destroyed
    // with it.
    std::unique_ptr<Engine>& e_ = tree_.e;
    const std::string path_ = tree_.job + "E101.RES";
};

// One call, or a series of calls, and the whole content the file must then have. An empty expected
// text means that nothing at all was written.
struct LineCase {
    const char* why;
    std::function<void(Engine&)> write;
    std::string expected;
};

// Each case gets its own tree, engine and file. That matters because a line equal to the one
// before it is dropped: with a shared engine, the last line of one case could swallow the first
// line of the next.
void runCases(const std::vector<LineCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::RunTree tree(test::RunTree::Install::Empty);
        const std::string path = tree.job + "R.RES";
        OpenResultsFile(*tree.e, path.c_str());
        c.write(*tree.e);
        CloseResultsFile(*tree.e);
        // The complete file is compared, so a surplus blank, a missing line end or an extra line
        // fails the case as well as a wrong value.
        EXPECT_EQ(test::readFile(path), c.expected);
    }
}

// A scalar line is key, value and a closing 0. The plain forms leave out a zero value, and -0
// compares equal to 0, so it goes too; the Always forms write it.
TEST(ResultsLines, ScalarValues) {
    // The key arrives as a view, so its length counts and not a terminator: 8 characters of
    // "ShlCylODxyz" give "ShlCylOD". A NUL inside the view still ends the key, so five characters
    // of "Ab\0cd" leave "Ab".
    runCases({
        {"real, six decimals", [](Engine& e) { WriteResultReal(e, "ShlCylOD", 24.f); },
         "ShlCylOD,24.000000,0\n"},
        {"negative real", [](Engine& e) { WriteResultReal(e, "K", -0.0625f); }, "K,-0.062500,0\n"},
        {"real 0 left out", [](Engine& e) { WriteResultReal(e, "K", 0.f); }, ""},
        {"real -0 left out", [](Engine& e) { WriteResultReal(e, "K", -0.f); }, ""},
        {"a NaN is written", [](Engine& e) { WriteResultReal(e, "K", kNaN); }, "K,nan,0\n"},
        {"always form writes 0", [](Engine& e) { WriteResultRealAlways(e, "K", 0.f); },
         "K,0.000000,0\n"},
        {"single precision widened", [](Engine& e) { WriteResultReal(e, "K", 0.1f); },
         "K,0.100000,0\n"},
        {"integer", [](Engine& e) { WriteResultInt(e, "TemaDesign", -12); }, "TemaDesign,-12,0\n"},
        {"integer 0 left out", [](Engine& e) { WriteResultInt(e, "K", 0); }, ""},
        {"always form writes integer 0", [](Engine& e) { WriteResultIntAlways(e, "K", 0); },
         "K,0,0\n"},
        {"key taken at its given length",
         [](Engine& e) { WriteResultInt(e, std::string_view("ShlCylODxyz", 8), 3); },
         "ShlCylOD,3,0\n"},
        {"key cut at a NUL", [](Engine& e) { WriteResultInt(e, std::string_view("Ab\0cd", 5), 3); },
         "Ab,3,0\n"},
        {"key with trailing blanks kept", [](Engine& e) { WriteResultInt(e, "Ab  ", 3); },
         "Ab  ,3,0\n"},
        {"raw text, no line end added", [](Engine& e) { WriteResultRaw(e, "abc"); }, "abc"},
    });
}

// A pass that writes its result on every trial: a key line the same as the line right
// before it is not written again; any other line between them, or another value, and it is.
TEST(ResultsLines, RepeatedKeyLines) {
    runCases({
        {"a loop of 10000 passes with one value leaves one line",
         [](Engine& e) {
             // Only the first pass writes. Each of the other 9999 would produce the same line as
             // the one that stands last in the file.
             for (int pass = 0; pass < 10000; ++pass) WriteResultReal(e, "Ratiohp", 1.4f);
         },
         "Ratiohp,1.400000,0\n"},
        {"a new value is written, and the first again after it",
         [](Engine& e) {
             // Four calls give three lines: 1.4 is written, 1.5 differs and is written, the second
             // 1.5 repeats the line before it and is dropped, and the last 1.4 follows a 1.5 and
             // is written.
             WriteResultReal(e, "Ratiohp", 1.4f);
             WriteResultReal(e, "Ratiohp", 1.5f);
             WriteResultReal(e, "Ratiohp", 1.5f);
             WriteResultReal(e, "Ratiohp", 1.4f);
         },
         "Ratiohp,1.400000,0\nRatiohp,1.500000,0\nRatiohp,1.400000,0\n"},
        {"a block of keys written again keeps every line of the block",
         [](Engine& e) {
             // The comparison is with the last line only, not with the last value of each key. In
             // the second block CalcResIndex follows a TubSh_thk line, so it is written again
             // although its own value has not changed.
             for (int block = 0; block < 2; ++block) {
                 WriteResultInt(e, "CalcResIndex", 1);
                 WriteResultReal(e, "TubSh_thk", 1.3125f);
             }
         },
         "CalcResIndex,1,0\nTubSh_thk,1.312500,0\nCalcResIndex,1,0\nTubSh_thk,1.312500,0\n"},
        {"a real of another key, a list or a message between two equal reals keeps both",
         [](Engine& e) {
             // A list of one element makes two lines, the header "L,0,1" and the element
             // "2.000000, ".
             const std::array<float, 1> one = {2.f};
             // None of the nine calls is dropped, since no line equals its direct predecessor.
             // They make ten lines because the list takes two.
             WriteResultReal(e, "A", 1.4f);
             WriteResultReal(e, "B", 1.4f);
             WriteResultReal(e, "A", 1.4f);
             WriteResultRealList(e, "L", one);
             WriteResultReal(e, "A", 1.4f);
             WriteResultMessage(e, 23, 1, 0.f, 0, 0.f, 0, 117);
             WriteResultReal(e, "A", 1.4f);
             // The same key written as an integer gives "A,1,0", which is a different line, so the
             // real that follows it counts as new.
             WriteResultInt(e, "A", 1);
             WriteResultReal(e, "A", 1.4f);
         },
         "A,1.400000,0\nB,1.400000,0\nA,1.400000,0\nL,0,1\n2.000000, \nA,1.400000,0\n"
         "Message,Warning;  23;117;0.000000; 0;0.000000; 0,0\nA,1.400000,0\nA,1,0\n"
         "A,1.400000,0\n"},
        {"a list or a message between two equal key lines keeps both",
         [](Engine& e) {
             // This is the same check through the integer writer: lists and messages must also
             // break a run of equal integer lines, or the second and third K would be missing.
             const std::array<float, 1> one = {2.f};
             WriteResultInt(e, "K", 3);
             WriteResultRealList(e, "L", one);
             WriteResultInt(e, "K", 3);
             WriteResultMessage(e, 23, 1, 0.f, 0, 0.f, 0, 117);
             WriteResultInt(e, "K", 3);
         },
         "K,3,0\nL,0,1\n2.000000, \nK,3,0\nMessage,Warning;  23;117;0.000000; 0;0.000000; 0,0\n"
         "K,3,0\n"},
        {"text lines alike",
         [](Engine& e) {
             // Text lines follow the same rule as numbers: the second, identical line is dropped.
             WriteResultText(e, "TubShConfig", "b");
             WriteResultText(e, "TubShConfig", "b");
         },
         "TubShConfig,\"b\",0\n"},
    });
}

// The first character decides whether a text is written: " AES" is left out although letters
// follow, while "AES  " keeps its trailing blanks. A text that is written stands between quotes,
// so a quote inside it has to be replaced or it would end the field early.
TEST(ResultsLines, TextValues) {
    // Each quote becomes "in" by itself, so two in a row give "inin". Line feed, CR and NUL each
    // become one blank, which keeps the entry on one line. Unlike in a key, a NUL does not cut a
    // text value: the five bytes A, CR, B, NUL, C come out as "A B C".
    runCases({
        {"text between quotes", [](Engine& e) { WriteResultText(e, "TemaType", "AES"); },
         "TemaType,\"AES\",0\n"},
        {"trailing blanks stay", [](Engine& e) { WriteResultText(e, "K", "AES  "); },
         "K,\"AES  \",0\n"},
        {"blank first: left out", [](Engine& e) { WriteResultText(e, "K", " AES"); }, ""},
        {"all blank: left out", [](Engine& e) { WriteResultText(e, "K", "    "); }, ""},
        {"empty: left out", [](Engine& e) { WriteResultText(e, "K", ""); }, ""},
        {"inch mark", [](Engine& e) { WriteResultText(e, "K", "3/4\" NPS"); },
         "K,\"3/4in NPS\",0\n"},
        {"two quotes in a row", [](Engine& e) { WriteResultText(e, "K", "A\"\"B"); },
         "K,\"AininB\",0\n"},
        {"line feed cannot split the line", [](Engine& e) { WriteResultText(e, "K", "L1\nL2"); },
         "K,\"L1 L2\",0\n"},
        {"CR and NUL become blanks",
         [](Engine& e) { WriteResultText(e, "K", std::string_view("A\rB\0C", 5)); },
         "K,\"A B C\",0\n"},
        {"UTF-8 bytes pass unchanged", [](Engine& e) { WriteResultText(e, "K", "\xC3\x98 25"); },
         "K,\"\xC3\x98 25\",0\n"},
        {"a long text is written whole",
         [](Engine& e) { WriteResultText(e, "K", std::string(400, 'x')); },
         "K,\"" + std::string(400, 'x') + "\",0\n"},
    });
}

// The arguments are number, kind, real, integer, real, integer, component, but in the line the
// component comes straight after the number. The number is padded to four places, the component
// and both integers to two; these are minimum widths, so component 124 simply takes three.
TEST(ResultsLines, MessageLines) {
    // Kinds 1 to 5 give Warning, Limit, Error, Suggestion and Note. Kinds 0 and 6 lie just outside
    // that range on either side and must leave no line, not even one with an empty kind.
    runCases({
        {"kind 2, number 7, component 61, 1.5",
         [](Engine& e) { WriteResultMessage(e, 7, 2, 1.5f, 0, 0.f, 0, 61); },
         "Message,Limit;   7;61;1.500000; 0;0.000000; 0,0\n"},
        {"kind 1, number 125, component 1, 3.5",
         [](Engine& e) { WriteResultMessage(e, 125, 1, 3.5f, 0, 0.f, 0, 1); },
         "Message,Warning; 125; 1;3.500000; 0;0.000000; 0,0\n"},
        {"error with both values and integers",
         [](Engine& e) { WriteResultMessage(e, 1234, 3, -2.25f, 5, 100.f, 12, 124); },
         "Message,Error;1234;124;-2.250000; 5;100.000000;12,0\n"},
        {"suggestion", [](Engine& e) { WriteResultMessage(e, 9, 4, 0.f, 0, 0.f, 0, 0); },
         "Message,Suggestion;   9; 0;0.000000; 0;0.000000; 0,0\n"},
        {"note", [](Engine& e) { WriteResultMessage(e, 773, 5, 1998.f, 0, 0.f, 0, 3); },
         "Message,Note; 773; 3;1998.000000; 0;0.000000; 0,0\n"},
        {"kind 0 writes nothing", [](Engine& e) { WriteResultMessage(e, 7, 0, 1.f, 0, 0, 0, 1); },
         ""},
        {"kind 6 writes nothing", [](Engine& e) { WriteResultMessage(e, 7, 6, 1.f, 0, 0, 0, 1); },
         ""},
    });
}

// The List forms cut the zeros after the last non-zero element and write nothing if no element is
// left. The Array forms write every element given, zeros included. Both start with a header
// "key,0,count", whose count is the number of element lines that follow.
TEST(ResultsLines, ListsAndArrays) {
    runCases({
        {"trimmed after the last non-zero; inner zero as the empty element",
         [](Engine& e) {
             // The last non-zero element is the second, so the count is 2 and the last two zeros
             // are cut. The first element still needs its line to keep the position of 2.5, and is
             // written as " , " and not as a number.
             const float v[] = {0.f, 2.5f, 0.f, 0.f};
             WriteResultRealList(e, "ArNozOD", v);
         },
         "ArNozOD,0,2\n , \n2.500000, \n"},
        {"all-zero list writes no header",
         [](Engine& e) {
             // The negative zero is there to show that it does not count as present either;
             // otherwise the header would give a count of 2.
             const float v[] = {0.f, -0.f, 0.f};
             WriteResultRealList(e, "K", v);
         },
         ""},
        {"empty list writes no header",
         [](Engine& e) { WriteResultRealList(e, "K", std::span<const float>()); }, ""},
        {"a NaN counts as present",
         [](Engine& e) {
             // The NaN holds its place as element 1, and only the zero after it is trimmed, so the
             // count is 1.
             const float v[] = {kNaN, 0.f};
             WriteResultRealList(e, "K", v);
         },
         "K,0,1\nnan, \n"},
        {"flag list: value and its flag; a missing flag is a blank",
         [](Engine& e) {
             // Four values meet two flags. Element 1 takes A; element 2 is zero and loses its flag
             // B along with its value; element 3 has a value but no flag left, so a blank stands
             // there; element 4 is trimmed.
             const float v[] = {1.5f, 0.f, -2.f, 0.f};
             WriteResultRealFlagList(e, "K", v, "AB");
         },
         "K,0,3\n1.500000,A\n , \n-2.000000, \n"},
        {"integer list of 8-byte integers",
         [](Engine& e) {
             // 5000000000 does not fit in 32 bits; narrowed on the way it would come out as
             // 705032704.
             const std::int64_t v[] = {0, 0, 5000000000LL, 0};
             WriteResultIntList(e, "K", v);
         },
         "K,0,3\n , \n , \n5000000000, \n"},
        {"real array keeps its zeros",
         [](Engine& e) {
             // The same kind of leading zero that a list writes as " , " is written here as
             // 0.000000.
             const float v[] = {0.f, 2.5f};
             WriteResultRealArray(e, "K", v);
         },
         "K,0,2\n0.000000, \n2.500000, \n"},
        {"real array of count 0 writes nothing",
         [](Engine& e) { WriteResultRealArray(e, "K", std::span<const float>()); }, ""},
        {"flag array: every element with its flag",
         [](Engine& e) {
             // In the array form a zero keeps its flag: X stays beside 0.000000, where the list
             // form would blank both.
             const float v[] = {0.f, 1.f};
             WriteResultRealFlagArray(e, "K", v, "XY");
         },
         "K,0,2\n0.000000,X\n1.000000,Y\n"},
        {"a line-breaking flag becomes a blank",
         [](Engine& e) {
             // Written as it is, this flag would split the element line in two and the number of
             // lines would no longer match the count in the header.
             const float v[] = {1.f};
             WriteResultRealFlagArray(e, "K", v, "\n");
         },
         "K,0,1\n1.000000, \n"},
        {"integer array",
         [](Engine& e) {
             // The array form takes 4-byte integers, the list form above 8-byte ones.
             const std::int32_t v[] = {0, -3};
             WriteResultIntArray(e, "K", v);
         },
         "K,0,2\n0, \n-3, \n"},
    });
}

// The text is one run of characters cut into count elements of the given width. "N1    N3    "
// with width 3 and count 4 gives "N1 ", blank, "N3 ", blank; the last one is trimmed, so the
// header says 3.
TEST(ResultsLines, TextLists) {
    // A blank element inside the list is written as quoted blanks, unlike the bare blank of a
    // number list. An inch mark makes an element longer than its width, as the three characters of
    // 1" and a blank become the four of "1in ". A short text is padded, so "AB" is written as "AB
    // ".
    runCases({
        {"width 3: first and third hold letters, second and fourth blank",
         [](Engine& e) { WriteResultTextList(e, "ArNozTag", "N1    N3    ", 3, 4); },
         "ArNozTag,0,3\n\"N1 \", \n\"   \", \n\"N3 \", \n"},
        {"all blank: nothing", [](Engine& e) { WriteResultTextList(e, "K", "      ", 3, 2); }, ""},
        {"a NUL-first element is absent at the end",
         [](Engine& e) { WriteResultTextList(e, "K", std::string_view("AB \0\0\0", 6), 3, 2); },
         "K,0,1\n\"AB \", \n"},
        {"a NUL-first element inside the list is written as blanks",
         [](Engine& e) { WriteResultTextList(e, "K", std::string_view("\0\0\0CD ", 6), 3, 2); },
         "K,0,2\n\"   \", \n\"CD \", \n"},
        {"inch mark in an element", [](Engine& e) { WriteResultTextList(e, "K", "1\" ", 3, 1); },
         "K,0,1\n\"1in \", \n"},
        {"count beyond the text: missing elements are blank",
         [](Engine& e) { WriteResultTextList(e, "K", "AB", 3, 3); }, "K,0,1\n\"AB \", \n"},
        {"count 0", [](Engine& e) { WriteResultTextList(e, "K", "AB ", 3, 0); }, ""},
    });
}

TEST_F(ResultsFile, LinesFollowOneAnotherInCallOrder) {
    WriteResultReal(*e_, "A", 1.f);
    // The zero leaves neither a line nor a gap, so C follows A directly.
    WriteResultReal(*e_, "B", 0.f);
    WriteResultInt(*e_, "C", 2);
    WriteResultText(*e_, "D", "x");
    EXPECT_EQ(text(), "A,1.000000,0\nC,2,0\nD,\"x\",0\n");
}

TEST(ResultsFileHandling, AppendsToWhatTheFileHolds) {
    TempDir dir;
    const std::string path = dir.str() + "E101.RES";
    // This line stands for the output of an earlier program; opening for append has to leave it at
    // the head of the file.
    test::writeFile(path, "Old,1,0\n");
    auto e = test::makeEngine();
    OpenResultsFile(*e, path.c_str());
    WriteResultInt(*e, "New", 2);
    CloseResultsFile(*e);
    // The null pointer after closing is what the tests take as "no file open", and writers called
    // in that state do nothing.
    EXPECT_EQ(e->results.file, nullptr);
    WriteResultInt(*e, "AfterClose", 3);  // closed: silent
    // A second run in the same process opens the file again and appends.
    e->beginRun();
    // If this second opening emptied the file, both "Old" and "New" would be missing from the
    // comparison below.
    OpenResultsFile(*e, path.c_str());
    WriteResultInt(*e, "Second", 4);
    CloseResultsFile(*e);
    EXPECT_EQ(test::readFile(path), "Old,1,0\nNew,2,0\nSecond,4,0\n");
}

// A results file opened anew (a second file of one engine, as the tubesheet pages write one
// for each plate) starts without a line before it: the real written last to the file before
// is written again to the new one.
TEST(ResultsFileHandling, AFileOpenedAnewTakesTheRealWrittenLastBefore) {
    TempDir dir;
    // One engine serves both files on purpose. With an engine for each file, a remembered last
    // line could not carry over and the test would prove nothing.
    auto e = test::makeEngine();
    for (const char* name : {"A.RES", "B.RES"}) {
        OpenResultsFile(*e, (dir.str() + name).c_str());
        WriteResultReal(*e, "TubShThkMinBendMax", 2.4f);
        CloseResultsFile(*e);
    }
    EXPECT_EQ(test::readFile(dir.str() + "A.RES"), "TubShThkMinBendMax,2.400000,0\n");
    EXPECT_EQ(test::readFile(dir.str() + "B.RES"), "TubShThkMinBendMax,2.400000,0\n");
}

TEST(ResultsFileHandling, NoFileOpenEveryWriterIsSilent) {
    TempDir dir;
    // The cast gives all three entries the type const char*; with a bare nullptr the type of the
    // braced list could not be deduced.
    for (const char* path : {static_cast<const char*>(nullptr), "", "/no/such/folder/E.RES"}) {
        SCOPED_TRACE(path ? path : "(null)");
        auto e = test::makeEngine();
        OpenResultsFile(*e, path);
        EXPECT_EQ(e->results.file, nullptr);
        // The three arrays match the element types of the writers: float, 8-byte integers for the
        // integer list and 4-byte integers for the integer array.
        const float r[] = {1.f};
        const std::int64_t l[] = {1};
        const std::int32_t i[] = {1};
        WriteResultReal(*e, "K", 1.f);
        WriteResultRealAlways(*e, "K", 1.f);
        WriteResultInt(*e, "K", 1);
        WriteResultIntAlways(*e, "K", 1);
        WriteResultText(*e, "K", "T");
        WriteResultMessage(*e, 1, 1, 1.f, 0, 0.f, 0, 1);
        WriteResultRaw(*e, "raw");
        WriteResultRealList(*e, "K", r);
        WriteResultRealFlagList(*e, "K", r, "F");
        WriteResultIntList(*e, "K", l);
        WriteResultRealArray(*e, "K", r);
        WriteResultRealFlagArray(*e, "K", r, "F");
        WriteResultIntArray(*e, "K", i);
        WriteResultTextList(*e, "K", "ABC", 3, 1);
        // Closing without an open file has to be harmless as well, since callers may close whether
        // or not the opening succeeded.
        CloseResultsFile(*e);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A results name that is a symbolic link (to a file not yet made, or to one that is there)
// or a FIFO is not written: nothing is made or changed at the link's target, no FIFO is
// waited on, the writers stay silent and the status log says why.
TEST(ResultsFileHandling, ALinkOrAFifoIsNotWritten) {
    // The field says is a part of the expected log line, so the test does not depend on the path
    // or other wording around it.
    struct Case {
        const char* why;
        bool link, targetThere;
        const char* says;
    };
    const Case cases[] = {
        {"a link to a file not yet made", true, false, "is a symbolic link"},
        {"a link to a file that is there", true, true, "is a symbolic link"},
        {"a FIFO", false, false, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::RunTree tree(test::RunTree::Install::Empty);
        const std::string path = tree.job + "E101.RES";
        const std::string target = tree.job + "elsewhere.txt";
        // With no target made, the link dangles. An ordinary open that creates files would follow
        // it and make the target, which the check for existence further down would catch.
        if (c.targetThere) test::writeFile(target, "kept\n");
        if (c.link)
            std::filesystem::create_symlink(target, path);
        else
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // A blocking open of a FIFO for writing waits until a reader appears, and there is none
        // here, so going about it that way would hang the test instead of failing it.
        OpenResultsFile(*tree.e, path.c_str());
        EXPECT_EQ(tree.e->results.file, nullptr);
        WriteResultInt(*tree.e, "K", 1);
        CloseResultsFile(*tree.e);
        if (c.targetThere)
            EXPECT_EQ(test::readFile(target), "kept\n");
        else
            EXPECT_FALSE(std::filesystem::exists(target));
        bool said = false;
        // All log lines are searched, so other messages before or after the expected one do not
        // matter.
        for (const auto& l : tree.host.logs) said |= l.find(c.says) != std::string::npos;
        EXPECT_TRUE(said);
    }
}

// The text is changed in place and grows by one character for each quote: a"b" has four characters
// and becomes the six of "ainbin".
TEST(ResultsTextHelpers, ReplaceQuoteByInch) {
    struct Case {
        const char* in;
        const char* out;
    };
    constexpr Case kCases[] = {
        {"", ""},         {"no quote", "no quote"}, {"\"", "in"},
        {"\"\"", "inin"}, {"a\"b\"", "ainbin"},     {"1-1/2\" SCH 40", "1-1/2in SCH 40"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.in);
        std::string s = c.in;
        ReplaceQuoteByInch(s);
        EXPECT_EQ(s, c.out);
    }
}

TEST(ResultsTextHelpers, FormatResultMessage) {
    // The starting text shows two things: a refused kind leaves the buffer as it was, and an
    // accepted one replaces the content instead of adding to it.
    std::string buf = "unchanged";
    EXPECT_FALSE(FormatResultMessage(buf, 7, 6, 1.5f, 0, 0.f, 0, 61));
    EXPECT_FALSE(FormatResultMessage(buf, 7, 0, 1.5f, 0, 0.f, 0, 61));
    EXPECT_EQ(buf, "unchanged");
    EXPECT_TRUE(FormatResultMessage(buf, 7, 2, 1.5f, 0, 0.f, 0, 61));
    EXPECT_EQ(buf, "Message,Limit;   7;61;1.500000; 0;0.000000; 0,0\n");
}

// The copy ends at whichever comes first: a pair of blanks, the count, the end of the source or
// the end of the destination. In "SA-516  70  " the pair follows six characters, so six are copied
// and the rest of the destination stays as it was, without blank padding.
TEST(ResultsTextHelpers, CopyToDoubleBlank) {
    struct Case {
        const char* src;
        std::int32_t max;
        std::size_t destSize;
        const char* dest;  // destination after the copy, starting from all '#'
        const char* why;
    };
    constexpr Case kCases[] = {
        {"SA-516  70  ", 12, 12, "SA-516######", "stops before the first pair of blanks"},
        {"CARBON STEEL  X", 12, 12, "CARBON STEEL", "pair beyond the count: all 12 copied"},
        {"A B C", 12, 12, "A B C#######", "single blanks pass; source shorter than the count"},
        {"  AB", 12, 12, "############", "pair at the start: nothing copied"},
        {"ABCDEFGH", 4, 12, "ABCD########", "count limits the copy"},
        {"ABCDEFGH", 12, 3, "ABC", "destination limits the copy"},
        {"ABC", 0, 4, "####", "count 0"},
        {"ABC", -5, 4, "####", "negative count"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // The '#' characters make each untouched position visible, and comparing the whole string
        // also shows that its length has not changed.
        std::string dest(c.destSize, '#');
        CopyToDoubleBlank(dest, c.src, c.max);
        EXPECT_EQ(dest, c.dest);
    }
}

}  // namespace results_test
}  // namespace
}  // namespace kalvo
