// Report line writers: page value lines (unit 99), plain lines into a buffer (unit 0),
// printed lines, the control codes and the unit system.

#include "report/linewriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace linewriters_test {

constexpr char D = kFieldDelimiter;  // code 3
constexpr char Z = kLineEndMark;     // code 25

std::string trimRight(std::string_view s) {
    const std::size_t n = s.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string() : std::string(s.substr(0, n + 1));
}

std::string str(std::string_view s) {
    return std::string(s);
}
std::string delimited(std::initializer_list<const char*> fields) {
    std::string s;
    for (const char* f : fields) s += std::string(f) + D;
    return s;
}

// The page value line of RptLineBuf up to its end mark (included).
std::string valueLine(const Engine& e) {
    const std::string_view v(e.report.lines.valueLine.data(), e.report.lines.valueLine.size());
    const std::size_t end = v.find(Z);
    return end == std::string_view::npos ? str(v) : str(v.substr(0, end + 1));
}

TEST(PageValueLine, StartAndContinue) {
    auto e = test::makeEngine();
    auto& buf = e->report.lines.valueLine;
    buf.fill('#');
    WRTOK2(*e, 99, "5", 0, buf, 0);
    EXPECT_EQ(str({buf.data(), 80}), std::string(1, Z) + std::string(79, ' '))
        << "a new line: the end mark in column 1 and 79 blanks";
    EXPECT_EQ(buf[80], '#') << "a short line stores 80 columns";

    WRTOK5(*e, 99, "6", 0, buf, 0, "W00L08", 0, "TEXT    ", 0, "B01", 0);
    EXPECT_EQ(valueLine(*e), delimited({"TEXT", " "}) + Z);

    WRTOK4(*e, 99, "6", 0, buf, 0, "E00L2200", 12.345f, "I00L", 7);
    EXPECT_EQ(valueLine(*e), delimited({"TEXT", " ", "12.35", "7"}) + Z)
        << "the fields of each call follow those before, in call order";
}

TEST(PageValueLine, AttachedFieldRunsOnIntoTheUnitName) {
    auto e = test::makeEngine();
    auto& buf = e->report.lines.valueLine;
    SETUNS(*e, kUnitsSI);
    WRTOK2(*e, 99, "5", 0, buf, 0);
    // 2.5 in = 63.5 mm with the SI digit 1; "A" puts a blank where the delimiter would go.
    WRTOK4(*e, 99, "6", 0, buf, 0, "E00A4101", 2.5f, "D00L01", 0);
    EXPECT_EQ(valueLine(*e), "63.5 mm" + std::string(1, D) + Z);
    SETUNS(*e, kUnitsUS);
    WRTOK4(*e, 99, "5", 0, buf, 0, "E00A4101", 2.5f, "D00L01", 0);
    EXPECT_EQ(valueLine(*e), "2.5 in" + std::string(1, D) + Z);
}

TEST(PageValueLine, EmptyFieldsAndEarlyEnd) {
    auto e = test::makeEngine();
    auto& buf = e->report.lines.valueLine;
    // An empty text keeps its place on a page value line ...
    WRTOK6(*e, 99, "5", 0, buf, 0, "W00L10", 0, "", 0, "C00L01", 0, "X", 0);
    EXPECT_EQ(valueLine(*e), delimited({" ", "X"}) + Z);
    // ... and leaves nothing on a plain line.
    std::array<char, 80> plain;
    WRTOK6(*e, 0, "5", 0, plain, 0, "W00L10", 0, "", 0, "C00L01", 0, "X", 0);
    EXPECT_EQ(trimRight({plain.data(), plain.size()}), "X");
    // A "Z" token ends the field list: what follows it is not composed.
    WRTOK6(*e, 99, "5", 0, buf, 0, "C00L01", 0, "A", 0, "Z", 0, "C00L01", 0);
    EXPECT_EQ(valueLine(*e), delimited({"A"}) + Z);
    // ... but a text that begins with Z is a text.
    WRTOK4(*e, 99, "5", 0, buf, 0, "C00L03", 0, "ZED", 0);
    EXPECT_EQ(valueLine(*e), delimited({"ZED"}) + Z);
}

TEST(PageValueLine, RewriteFromColumnOne) {
    auto e = test::makeEngine();
    std::array<char, 80> buf;
    WRTOK4(*e, 0, "5", 0, buf, 0, "C00L04", 0, "AAAA", 0);
    WRTOK4(*e, 0, "6", 0, buf, 0, "C00L02", 0, "CC", 0);
    EXPECT_EQ(trimRight({buf.data(), buf.size()}), "AAAACC");
    WRTOK4(*e, 0, "7", 0, buf, 0, "C00L02", 0, "BB", 0);
    EXPECT_EQ(trimRight({buf.data(), buf.size()}), "BBAACC") << "column 00 starts again at 1";
}

// Every writable buffer a writer may hand over receives the composed line whole; a bare
// pointer (no length) does not compile.
static_assert(!std::is_constructible_v<TokText, char*>);
static_assert(std::is_constructible_v<TokText, char (&)[80]>);
static_assert(std::is_constructible_v<TokText, std::string&>);

template <typename Buffer>
std::string composedInto(Buffer& buf) {
    auto e = test::makeEngine();
    WRTOK4(*e, 0, "5", 0, buf, 0, "C03L04", 0, "ABCD", 0);
    return std::string(std::data(buf), std::data(buf) + 80);
}

TEST(PageValueLine, EveryWritableBufferReceivesTheLine) {
    const std::string expected = "  ABCD" + std::string(74, ' ');
    char plain[80];
    std::fill_n(plain, 80, '#');  // no terminating NUL: the composer must not look for one
    EXPECT_EQ(composedInto(plain), expected) << "char[80]";
    std::string text(80, '#');
    EXPECT_EQ(composedInto(text), expected) << "std::string";
    std::vector<char> vec(80, '#');
    EXPECT_EQ(composedInto(vec), expected) << "std::vector<char>";
    FixedText<80> field;
    EXPECT_EQ(composedInto(field.c), expected) << "FixedText<80>";
    WRTOK4(*test::makeEngine(), 0, "5", 0, field, 0, "C01L02", 0, "XY", 0);
    EXPECT_EQ(field.trimmed(), "XY") << "FixedText<80> itself";
}

TEST(PageValueLine, NeverPastItsLength) {
    auto e = test::makeEngine();
    auto& buf = e->report.lines.valueLine;
    WRTOK2(*e, 99, "5", 0, buf, 0);
    // 250 fields of 9 characters and a delimiter would need 2500 columns.
    for (int i = 0; i < 250; ++i) WRTOK4(*e, 99, "6", 0, buf, 0, "C00L09", 0, "ABCDEFGHI", 0);
    EXPECT_EQ(buf[1999], Z) << "the end mark in the last column";
    EXPECT_EQ(buf[1998], D);
    EXPECT_EQ(e->report.tokens.lastColumn, 1999);

    // A long page line handed back to an 80-column buffer fills just those 80 columns.
    std::array<char, 81> small;
    small.fill('#');
    WRTOK4(*e, 99, "6", 0, std::span<char>(small.data(), 80), 0, "C00L01", 0, "X", 0);
    EXPECT_EQ(small[80], '#');

    // A plain line keeps to its 80 columns.
    std::array<char, 80> plain;
    WRTOK4(*e, 0, "5", 0, plain, 0, "C75L10", 0, "ABCDEFGHIJ", 0);
    EXPECT_EQ(str({plain.data() + 74, 6}), "ABCDEF");
    EXPECT_EQ(e->report.tokens.line[80], ' ');
    EXPECT_EQ(e->report.tokens.lastColumn, 80);
}

TEST(PageValueLine, EndCallAlwaysStoresTheLine) {
    auto e = test::makeEngine();
    auto& buf = e->report.lines.valueLine;
    // A W token with no text pair after it takes the end marker "Z" as its text; the line
    // still reaches the buffer.
    WRTOK3(*e, 99, "5", 0, buf, 0, "W00L05", 0);
    EXPECT_EQ(valueLine(*e), delimited({"Z"}) + Z);
}

TEST(UnitSystem, SetunsChoosesHowValuesPrint) {
    auto e = test::makeEngine();
    std::array<char, 80> buf;
    auto compose = [&] {
        WRTOK5(*e, 0, "5", 0, buf, 0, "E00A2201", 2.0f, "B01", 0, "D00L01", 0);
        return trimRight({buf.data(), buf.size()});
    };
    EXPECT_EQ(compose(), "2 in") << "US customary at the start; A joins fields only on a page line";
    SETUNS(*e, 2);
    EXPECT_EQ(compose(), "50.8 mm");
    SETUNS(*e, 3);
    EXPECT_EQ(compose(), "50.8 mm");
    SETUNS(*e, 0);
    EXPECT_EQ(compose(), "2 in") << "below 1: US customary";
    SETUNS(*e, 2);
    SETUNS(*e, 7);
    EXPECT_EQ(compose(), "2 in") << "no such system: printed as held, in US units";
    EXPECT_EQ(e->report.tokens.unitSystem, 1);
}

// A print unit connected to a text file of a run tree.
class PrintedLines : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(tree_.connectText(kUnit, path_), 0); }
    std::string records() {
        e_->files.units.release(kUnit);
        return test::readFile(path_);
    }
    static constexpr std::int64_t kUnit = 60;
    test::RunTree tree_{test::RunTree::Install::Empty};
    std::unique_ptr<Engine>& e_ = tree_.e;
    const std::string path_ = tree_.tmp + "lines.txt";
};

std::string padded(std::string s) {
    s.resize(80, ' ');
    return s;
}

TEST_F(PrintedLines, CarriageControlAndPlainLines) {
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
    WRTOK3(*e_, kUnit, "0", 0, "C01L22", 0, text, 0);
    WRTOK3(*e_, 0, "0", 0, "C01L22", 0, text, 0);       // unit 0: nothing printed
    WRTOK3(*e_, kUnit, "D", 0, "C05L03", 0, "XYZ", 0);  // plain: no trailing blanks
    // "4" continues the line held from the call before and prints it with a blank.
    WRTOK3(*e_, kUnit, "4", 0, "C01L02", 0, "GH", 0);
    EXPECT_EQ(e_->report.tokens.controlCode, ' ');
    EXPECT_EQ(records(),
              " \n" + padded(text.substr(0, 22)) + "\n    XYZ\n" + padded("GH  XYZ") + "\n");
}

TEST_F(PrintedLines, StrayKindPrintsSeveralLines) {
    // An unknown kind (here "0" and " ") prints the line so far and starts the next one
    // with that character as its carriage control.
    WRTOK8(*e_, kUnit, " ", 0, "C01L05", 0, "FIRST", 0, "0", 0, "C01L06", 0, "SECOND", 0, " ", 0,
           "C03L05", 0);
    EXPECT_EQ(records(),
              padded("FIRST") + "\n \n" + padded("SECOND") + "\n" + padded("  Z") + "\n");
}

TEST_F(PrintedLines, HeldLinesContinueAcrossCalls) {
    // "2" holds the line; "3" continues it; "4" continues and prints it.
    WRTOK3(*e_, kUnit, "2", 0, "C01L03", 0, "ONE", 0);
    WRTOK3(*e_, kUnit, "3", 0, "C00L04", 0, " TWO", 0);
    WRTOK3(*e_, kUnit, "4", 0, "C00L06", 0, " THREE", 0);
    EXPECT_EQ(records(), padded("ONE TWO THREE") + "\n");
}

}  // namespace linewriters_test
}  // namespace
}  // namespace kalvo
