// The message catalogue: the data builder's check of a catalogue source, and the check that
// every message number the engine's code posts has a text in the installation's catalogue.

#include "databuild/messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "support/files.h"
#include "support/posted_messages.h"

namespace kalvo {
namespace {
namespace messages_test {

namespace fs = std::filesystem;
using test::TempDir;

TEST(MessageCatalogue, BuildsNumberedTextsInRisingOrder) {
    const auto r = databuild::buildMessages(
        "# a comment\n"
        "\n"
        "203 | the thickness given, {2}, is below the required thickness {1}\n"
        "  3 |   the span is not above 0  \r\n");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(databuild::messageFile(r.texts),
              "3|the span is not above 0\n"
              "203|the thickness given, {2}, is below the required thickness {1}\n");
}

TEST(MessageCatalogue, RefusesFaultyLines) {
    struct Case {
        std::string source;
        std::size_t line;
        const char* says;
    } cases[] = {
        {"12 the text\n", 1, "a message line is \"number | text\""},
        {"0 | none\n", 1, "is not 1 to 99999"},
        {"100000 | too big\n", 1, "is not 1 to 99999"},
        {"x1 | letters\n", 1, "is not 1 to 99999"},
        {"7 | a\n7 | b\n", 2, "message 7 given twice (first on line 1)"},
        {"7 |   \n", 1, "message 7 has no text"},
        {"7 | a | b\n", 1, "a second \"|\""},
        {"7 | value {3}\n", 1, "neither {1} nor {2}"},
        {"7 | brace } alone\n", 1, "neither {1} nor {2}"},
        {"7 | " + std::string(201, 'a') + "\n", 1, "201 characters, more than 200"},
        {"7 | caf\xc3\xa9\n", 1, "not printable ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto r = databuild::buildMessages(c.source);
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_EQ(r.errors[0].line, c.line);
        EXPECT_NE(r.errors[0].message.find(c.says), std::string::npos) << r.errors[0].message;
        EXPECT_TRUE(r.texts.empty());
    }
}

// The scan finds a message number in each form the code posts one: a literal, a named
// constant of the file, of a header it includes or of core/codes.h, either branch of a
// condition, the elements of a table, a field of a table of structs (also one filled by a
// routine), a local variable, and the calls of a wrapper (and of a wrapper of a wrapper) that
// hands its argument on as the number. A number it cannot read is named with its place.
TEST(MessageCatalogue, TheScanReadsTheFormsThatPostANumber) {
    TempDir src;
    fs::create_directories(src.path() / "core");
    fs::create_directories(src.path() / "area");
    test::writeFile(src.path() / "core" / "codes.h",
                    "namespace kalvo::code::msgno {\n"
                    "inline constexpr std::int64_t Named = 11, Second = 12;\n"
                    "}\n");
    test::writeFile(src.path() / "area" / "consts.h", "constexpr std::int64_t kFromHeader = 13;\n");
    test::writeFile(
        src.path() / "area" / "a.cpp",
        "#include \"area/consts.h\"\n"
        "constexpr long kLocal = 14, kOther = 15;\n"
        "constexpr std::int64_t kTable[] = {16, code::msgno::Second};\n"
        "struct Row { float flag; std::int64_t number; };\n"
        "constexpr Row kRows[] = {{1.f, 17}, {2.f, 18}};\n"
        "struct Entry { long id; std::int64_t message; };\n"
        "void post(Engine& e, std::int64_t number, float v) { PUTMSG(e, number, 0, 0, 0, 0, v); }\n"
        "void twice(Engine& e, long n) { post(e, n, 1.f); }\n"
        "void f(Engine& e, bool c, int i) {\n"
        "    PUTMSG(e, 10, msg::Warning);\n"
        "    PUTMSG(e, code::msgno::Named, msg::Warning);\n"
        "    PUTMSG(e, kFromHeader, msg::Warning);\n"
        "    PUTMSG(e, c ? kLocal : kOther, msg::Note);\n"
        "    PUTMSG(e, kTable[i], msg::Note);\n"
        "    for (const Row& row : kRows) PUTMSG(e, row.number, msg::Note);\n"
        "    auto add = [&](long id, std::int64_t message) { list[n++] = {id, message}; };\n"
        "    add(5, 19);\n"
        "    for (const Entry& s : list) PUTMSG(e, s.message, msg::Note);\n"
        "    std::int64_t number = 0;\n"
        "    if (c) number = 20; else number = 21;\n"
        "    if (number != 0) PUTMSG(e, number, msg::Warning);\n"
        "    post(e, 22, 0.f);\n"
        "    twice(e, 23);\n"
        "    PUTMSG(e, 0, msg::Warning);\n"
        "    PUTMSG(e, code::msgno::Named + i, msg::Warning);\n"
        "}\n");
    const auto scan = test::scanPostedMessages(src.path());
    std::vector<long> numbers;
    for (const auto& [n, where] : scan.numbers) numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<long>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}))
        << "0 posts nothing and is no message";
    ASSERT_EQ(scan.unread.size(), 1u);
    EXPECT_EQ(scan.unread[0].where, "area/a.cpp:25");
    EXPECT_EQ(scan.unread[0].expression, "code :: msgno :: Named + i");
}

// Messages whose number the code forms by arithmetic, with the numbers the code can give.
struct FormedNumbers {
    const char* where;  // file below src/
    const char* expression;
    std::vector<long> numbers;
    const char* why;
};
const FormedNumbers kFormed[] = {
    {"tubesheets/tema/tsfix.cpp",
     "code :: msgno :: JointFlag2 + static_cast < std :: int64_t > ( f ) - 1",
     {41, 42, 43, 44},
     "flags 2 to 5 of the joint design post JointFlag2 (41) to 44 (core/codes.h)"},
};

// Every message number posted anywhere in src/ has a text in the installation's catalogue. A
// number without one is named, with the place that posts it: its text goes into
// data/lan/MESSAGES.ENG, in the project's words of what the posting step says it means.
TEST(MessageCatalogue, EveryPostedNumberHasAText) {
    const fs::path source = fs::path(KALVO_SOURCE_DIR) / "data" / "lan" / "MESSAGES.ENG";
    const auto catalogue = databuild::buildMessages(test::readFile(source));
    ASSERT_TRUE(catalogue.ok()) << "data/lan/MESSAGES.ENG line " << catalogue.errors[0].line
                                << ": " << catalogue.errors[0].message;
    auto scan = test::scanPostedMessages(fs::path(KALVO_SOURCE_DIR) / "src");
    ASSERT_GT(scan.numbers.size(), 100u) << "the scan stopped reading the code";

    std::string unread;
    for (const auto& u : scan.unread) {
        bool known = false;
        for (const FormedNumbers& f : kFormed)
            if (u.where.rfind(f.where, 0) == 0 && u.expression == f.expression) {
                known = true;
                for (long n : f.numbers) scan.numbers.emplace(n, u.where);
            }
        if (!known) unread += "\n  " + u.where + ": " + u.expression;
    }
    EXPECT_TRUE(unread.empty())
        << "message numbers the scan cannot read from the code (post them by a named constant, "
           "or add the place to kFormed with the numbers it gives):"
        << unread;

    std::string missing;
    for (const auto& [n, where] : scan.numbers)
        if (!catalogue.texts.count(n)) missing += "\n  " + std::to_string(n) + " (posted at " + where + ")";
    EXPECT_TRUE(missing.empty()) << "message numbers without a text in data/lan/MESSAGES.ENG:"
                                 << missing;
}

// The message numbers named in src/core (the constants of every msgno namespace there), with
// their names, read from the headers with comments taken out.
std::map<long, std::string> namedMessageNumbers(const fs::path& core) {
    std::map<long, std::string> named;
    const std::regex opening(R"(namespace\s+[\w:]*msgno\s*\{)");
    const std::regex constant(R"((\w+)\s*=\s*(\d+)\s*[,;])");
    for (const auto& entry : fs::recursive_directory_iterator(core)) {
        if (entry.path().extension() != ".h") continue;
        std::string text;
        std::istringstream in(test::readFile(entry.path()));
        for (std::string line; std::getline(in, line);) text += line.substr(0, line.find("//")) + "\n";
        for (std::sregex_iterator it(text.begin(), text.end(), opening), end; it != end; ++it) {
            std::size_t at = static_cast<std::size_t>(it->position() + it->length());
            const std::size_t close = text.find('}', at);
            const std::string block = text.substr(at, close - at);
            for (std::sregex_iterator c(block.begin(), block.end(), constant); c != end; ++c)
                named.emplace(std::stol((*c)[2]), entry.path().filename().string() + ": " + (*c)[1].str());
        }
    }
    return named;
}

// Every message number that src/core names has a text in the catalogue, whatever routine
// posts it (a wrapper of PUTMSG that the scan above does not follow, a member routine of a
// step among them): the run's summary prints it with its words.
TEST(MessageCatalogue, EveryNamedMessageNumberHasAText) {
    const auto catalogue = databuild::buildMessages(
        test::readFile(fs::path(KALVO_SOURCE_DIR) / "data" / "lan" / "MESSAGES.ENG"));
    ASSERT_TRUE(catalogue.ok());
    const auto named = namedMessageNumbers(fs::path(KALVO_SOURCE_DIR) / "src" / "core");
    ASSERT_GT(named.size(), 50u) << "the walk stopped reading the headers";
    ASSERT_TRUE(named.count(881)) << "the inlet-end warning of the shell-side nozzles is named";
    std::string missing;
    for (const auto& [n, name] : named)
        if (!catalogue.texts.count(n)) missing += "\n  " + std::to_string(n) + " (" + name + ")";
    EXPECT_TRUE(missing.empty()) << "named message numbers without a text in data/lan/MESSAGES.ENG:"
                                 << missing;
}

// The installation holds the catalogue as the builder wrote it.
TEST(MessageCatalogue, TheInstallationHoldsTheBuiltCatalogue) {
    const auto built = databuild::buildMessages(
        test::readFile(fs::path(KALVO_SOURCE_DIR) / "data" / "lan" / "MESSAGES.ENG"));
    ASSERT_TRUE(built.ok());
    EXPECT_EQ(test::readFile(fs::path(KALVO_BUILD_DIR) / "DAT" / "LAN" / "MESSAGES.ENG"),
              databuild::messageFile(built.texts));
}

}  // namespace messages_test
}  // namespace
}  // namespace kalvo
