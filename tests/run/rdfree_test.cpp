// The free-format field reader, on lines given by the caller (unit 0) and read from a file.

#include "run/rdfree.h"

#include <gtest/gtest.h>

#include <string>

#include "engine.h"
#include "platform/recfile/recfile.h"
#include "run/filelayer.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace rdfree_test {

using test::FakeHost;

// Reads fields of one line handed over through unit 0.
class Fields {
  public:
    explicit Fields(const std::string& line, FakeHost* host = nullptr)
        : e_(test::makeEngine(host)) {
        std::string t = line;
        t.resize(80, ' ');
        std::int64_t type = 0;
        FreeValue v;
        RDFREE(*e_, 0, 5, type, v, std::span<char>(t.data(), t.size()));
        EXPECT_EQ(type, rdfree::Line);
    }
    struct Got {
        std::int64_t type;
        FreeValue v;
        std::string text;
    };
    Got read(std::int64_t request, std::int64_t typeIn = 0, std::size_t width = 80) {
        Got g{typeIn, {}, std::string(width, ' ')};
        RDFREE(*e_, 0, request, g.type, g.v, std::span<char>(g.text.data(), g.text.size()));
        return g;
    }
    Engine& engine() { return *e_; }

  private:
    std::unique_ptr<Engine> e_;
};

TEST(Rdfree, NumbersRepeatsAndMarkers) {
    Fields f("3*2.5,7");
    for (int i = 0; i < 3; ++i) {
        auto g = f.read(1);
        EXPECT_EQ(g.type, rdfree::Number);
        EXPECT_FLOAT_EQ(g.v.real, 2.5f);
    }
    auto g = f.read(1);
    EXPECT_EQ(g.type, rdfree::Number);
    EXPECT_FLOAT_EQ(g.v.real, 7.0f);
    EXPECT_EQ(f.read(1).type, rdfree::Nothing);

    Fields lone("*,4");
    g = lone.read(1);
    EXPECT_EQ(g.type, rdfree::Number);
    EXPECT_EQ(g.v.real, rdfree::NoValue);
    EXPECT_FLOAT_EQ(lone.read(1).v.real, 4.0f);
}

TEST(Rdfree, WordsAndNumbers) {
    Fields f("A B=4");
    auto w = f.read(3);
    EXPECT_EQ(w.type, rdfree::Name);
    EXPECT_EQ(w.text.substr(0, 4), "A B ");
    auto n = f.read(1);
    EXPECT_EQ(n.type, rdfree::Number);
    EXPECT_FLOAT_EQ(n.v.real, 4.0f);

    // Any-field requests keep four characters of a word; a word request keeps it whole
    // and leaves nothing of an earlier, longer text behind.
    Fields any("PRESSURE,TEMP");
    EXPECT_EQ(any.read(0).text.substr(0, 10), "PRES      ");
    auto whole = any.read(3, 0, 12);
    EXPECT_EQ(whole.text, "TEMP        ");

    Fields eq("A=B,C");
    EXPECT_EQ(eq.read(8).text.substr(0, 6), "A=B,C ");

    // A continuation request in the middle of a line reads a word as a word request does.
    Fields cont("ABC,DEF");
    auto c = cont.read(4);
    EXPECT_EQ(c.type, rdfree::Name);
    EXPECT_EQ(c.text.substr(0, 4), "ABC ");
    EXPECT_EQ(cont.read(3).text.substr(0, 4), "DEF ");
}

struct ErrorCase {
    const char* line;
    std::int64_t request;
    std::int64_t type;
    const char* why;
};
constexpr ErrorCase kErrors[] = {
    {"1 2", 1, rdfree::BadCharacter, "a blank does not separate numbers"},
    {",,", 1, rdfree::EmptyField, "the first comma ends an empty field"},
    {"1.2.3", 1, rdfree::SecondPoint, "second decimal point"},
    {"12X", 1, rdfree::BadCharacter, "letter in a number"},
    {"1.5*3", 1, rdfree::BadRepeat, "repeat marker after a point"},
    {"*X", 1, rdfree::BadRepeat, "marker followed by a letter"},
};

TEST(Rdfree, RejectedFieldsEchoAndAskAgain) {
    for (const auto& c : kErrors) {
        SCOPED_TRACE(c.why);
        FakeHost host;
        Fields f(c.line, &host);
        EXPECT_EQ(f.read(c.request).type, c.type);
        ASSERT_GE(host.logs.size(), 3u);
        EXPECT_EQ(host.logs.back(), " Invalid entry - reenter.");
        EXPECT_EQ(host.logs[host.logs.size() - 3].substr(0, 1 + std::string(c.line).size()),
                  " " + std::string(c.line));
        // The rest of the line is dropped.
        EXPECT_EQ(f.read(1).type, rdfree::Nothing);
    }
    // A negative request is silent and leaves the type as the caller passed it.
    FakeHost host;
    Fields f("1.2.3", &host);
    EXPECT_EQ(f.read(-1, 42).type, 42);
    EXPECT_TRUE(host.logs.empty());
}

TEST(Rdfree, IntegersHundredthsAndCounts) {
    Fields f("-1.236,1.234,-17.9");
    EXPECT_EQ(f.read(7).v.integer, -124);
    EXPECT_EQ(f.read(7).v.integer, 123);
    auto i = f.read(2);
    EXPECT_EQ(i.type, rdfree::Integer);
    EXPECT_EQ(i.v.integer, -17);

    struct {
        const char* line;
        std::int32_t count;
    } counts[] = {{"a,b,c", 3}, {"a,b,", 2}, {"", 0}, {"x=1, y=2", 4}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.line);
        Fields g(c.line);
        EXPECT_EQ(g.read(97).v.integer, c.count);
    }
    // The count looks only at what is left, and consumes nothing.
    Fields h("a,b,c");
    h.read(0);
    EXPECT_EQ(h.read(97).v.integer, 2);
    EXPECT_EQ(h.read(0).text.substr(0, 1), "b");
}

TEST(Rdfree, RereadStopsARepeatAndReadsTheFieldAsAWord) {
    Fields f("3*2.5");
    EXPECT_FLOAT_EQ(f.read(1).v.real, 2.5f);
    EXPECT_EQ(f.read(103).type, rdfree::BadCharacter);  // 3*2.5 is no word

    Fields g("ABC,5");
    EXPECT_EQ(g.read(1, 0).type, rdfree::BadCharacter);
    Fields h("5,ABC");
    EXPECT_FLOAT_EQ(h.read(1).v.real, 5.0f);
    const auto again = h.read(102);  // the field 5 again, as an integer
    EXPECT_EQ(again.type, rdfree::Integer);
    EXPECT_EQ(again.v.integer, 5);
}

// Reads fields of the lines of a file connected to unit 31.
class FileFields {
  public:
    explicit FileFields(const std::string& content) {
        test::writeFile(tree_.job + "in.txt", content);
        EXPECT_EQ(tree_.connectText(31, tree_.job + "in.txt"), 0);
    }
    Fields::Got read(std::int64_t request) {
        Fields::Got g{0, {}, std::string(80, ' ')};
        RDFREE(*tree_.e, 31, request, g.type, g.v, std::span<char>(g.text.data(), g.text.size()));
        return g;
    }

  private:
    test::RunTree tree_{test::RunTree::Install::Empty};
};

TEST(Rdfree, LinesFromAFileUnit) {
    FileFields f(",1,2\nNAME\n\nlater\n");
    // A line that begins with "," starts its first field after it.
    auto g = f.read(1);
    EXPECT_EQ(g.type, rdfree::Number);
    EXPECT_FLOAT_EQ(g.v.real, 1.0f);
    EXPECT_FLOAT_EQ(f.read(1).v.real, 2.0f);
    // Fields run on into the next line.
    g = f.read(3);
    EXPECT_EQ(g.type, rdfree::Name);
    EXPECT_EQ(g.text.substr(0, 5), "NAME ");
    // An empty line means nothing more.
    EXPECT_EQ(f.read(1).type, rdfree::Nothing);
    g = f.read(5);
    EXPECT_EQ(g.type, rdfree::Line);
    EXPECT_EQ(g.text.substr(0, 6), "later ");
    EXPECT_EQ(f.read(5).type, rdfree::Nothing);  // end of file
}

TEST(Rdfree, AFieldRunsOnPastTheCommaThatBeginsTheNextLine) {
    FileFields f("7,\n,5\n");
    auto g = f.read(1);
    EXPECT_EQ(g.type, rdfree::Number);
    EXPECT_FLOAT_EQ(g.v.real, 7.0f);
    // The second field begins after the "," of line 1 and runs on into line 2, whose
    // leading "," is skipped: not an empty field.
    g = f.read(1);
    EXPECT_EQ(g.type, rdfree::Number);
    EXPECT_FLOAT_EQ(g.v.real, 5.0f);
    EXPECT_EQ(f.read(1).type, rdfree::Nothing);
}

TEST(Rdfree, BatchConsoleAnswersNothingAtOnce) {
    auto e = test::makeEngine();
    std::int64_t type = 9;
    FreeValue v;
    std::string text(80, ' ');
    // Prompts off: the interactive unit is 0, whose lines only the caller gives.
    ASSERT_EQ(e->files.interactiveUnit(), 55);  // not yet set up: nothing connected either
    RDFREE(*e, 0, 1, type, v, text);
    EXPECT_EQ(type, rdfree::Nothing);
    RDFREE(*e, 55, 1, type, v, text);
    EXPECT_EQ(type, rdfree::Nothing);
}

TEST(Rdfree, SixthUnitTakesTheLastSlot) {
    auto e = test::makeEngine();
    std::int64_t type = 0;
    FreeValue v;
    std::string text(80, ' ');
    for (std::int64_t unit : {61, 62, 63, 64}) RDFREE(*e, unit, 1, type, v, text);
    EXPECT_EQ(e->freeReader.slots[4].unit, 64);
    EXPECT_EQ(e->freeReader.slots[2].unit, 61);
}

TEST(Txtnum, FieldsToNumbers) {
    struct Case {
        const char* text;
        std::int64_t first, last, integer;
        float real;
        int error;
    } cases[] = {
        {" -12.50 ", 1, 8, -12, -12.5f, 0}, {"1a", 1, 2, 0, 0.0f, 1},  {"  ", 1, 2, 0, 0.0f, 1},
        {"1 2", 1, 3, 12, 12.0f, 0},  // blanks are squeezed out of the field first
        {"12345678901", 1, 11, 0, 0.0f, 1}, {"+7.", 1, 3, 7, 7.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string t = c.text;
        const TxtnumResult r = TXTNUM(t, c.first, c.last);
        EXPECT_EQ(r.integer, c.integer);
        EXPECT_FLOAT_EQ(r.real, c.real);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(Sqzblk, SqueezesOnlyTheField) {
    std::string t = "a b c|x y";
    EXPECT_EQ(SQZBLK(t, 1, 5), 3);
    EXPECT_EQ(t, "abc  |x y");
}

}  // namespace rdfree_test
}  // namespace
}  // namespace kalvo
