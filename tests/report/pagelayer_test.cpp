// The engine's page layer behind the page gateway: page codes, the report language and its
// English fallback, the page filled into the report file, and the rich-text route.

#include "report/pagelayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report/pagetext.h"
#include "support/fakes/recording_rich_text.h"
#include "support/files.h"
#include "support/page_tree.h"

namespace kalvo {
namespace {
namespace pagelayer_test {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// A page row as the report file holds it: columns 1-79, a blank, TAB, the flag and the
// field overlay.
std::string row(std::string_view text, char flag = ' ', std::string_view overlay = "") {
    std::string r(text);
    r.resize(79, ' ');
    return r + " \t" + flag + std::string(overlay);
}

// Text placed at 1-based columns of a 79-column row.
std::string placed(std::initializer_list<std::pair<int, std::string_view>> at) {
    std::string r(79, ' ');
    for (const auto& [column, text] : at)
        r.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return r;
}

class PageLayerTest : public ::testing::Test, protected test::PageTree {};

// '}' ends its value at its column, '{' starts it there, the grave accent centres it from
// column k - L/2: "1234" at '}' 30 fills 27-30, "ABCD" at '`' 40 fills 40-2 = 38 to 41,
// "ABC" fills 40-1 = 39 to 41, "X" at '{' 50 fills 50. The overlay keeps '{' and '}'
// (not the grave accent), cut after column 50.
TEST_F(PageLayerTest, ValuesLandAtTheirMarkersAndTheOverlayShowsWhere) {
    const std::string markers =
        std::string(29, ' ') + "}" + std::string(9, ' ') + "`" + std::string(9, ' ') + "{";
    pages("V_MA", "page 1\nr |\nr |\nr |\nr |\nr |" + markers + "\n");
    const std::string overlay = std::string(29, ' ') + "}" + std::string(19, ' ') + "{";

    show("DO ", "V_MA0001",
         "1234\x03"
         "ABCD\x03X\x19");
    show("DO ", "V_MA0001",
         "1234\x03"
         "ABC\x03X\x19");
    const auto l = lines();
    ASSERT_EQ(l.size(), 48u) << "two pages of 24 rows";
    EXPECT_EQ(l[4], row(placed({{27, "1234"}, {38, "ABCD"}, {50, "X"}}), ' ', overlay));
    EXPECT_EQ(l[28], row(placed({{27, "1234"}, {39, "ABC"}, {50, "X"}}), ' ', overlay));
    EXPECT_EQ(l[0], row(""));
}

TEST_F(PageLayerTest, RowFlagsLeaveRowsOut) {
    pages("V_MA",
          "page 1\nr |row 1\nr |row 2\nrU|\nrU|\nr |row 5\nr |row 6\nr |row 7\nr |row 8\n"
          "r |row 9\nrX|row 10\nr |row 11\n");
    show("DO ", "V_MA0001");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{row("row 1"), row("row 2"), row("row 5"), row("row 6"),
                                        row("row 7"), row("row 8"), row("row 9")}));
}

// Rows 2 and 3 are left out (+2) and row 5 gets a blank line before it (-1): the
// picture's rows 6 and 12 become 5 and 11 of the page as written.
TEST_F(PageLayerTest, PictureLineComesFirstWithItsRowsAsWritten) {
    pages("V_MA", "page 1\nh1|{PIC.EMF 2 6 40 12}\nr |row 1\nr-|\nr-|\nr |row 4\nr0|row 5\n");
    show("DO ", "V_MA0001");
    const auto l = lines();
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0], "$$$PIC.EMF  2  5 40 11");
    EXPECT_EQ(l[1], row("row 1"));
    EXPECT_EQ(l[2], row("row 4"));
    EXPECT_EQ(l[3], std::string(80, ' ') + "\t ");
    EXPECT_EQ(l[4], row("row 5", '0'));
    EXPECT_EQ(l.size(), 1u + 24 - 2 + 1) << "picture line, 22 rows and one blank line";
}

// The second line of the call brings a picture reference of its own, ahead of the
// header's.
TEST_F(PageLayerTest, TheSecondLineAddsItsPictureReference) {
    pages("V_MA", "page 1\nh1|<HEAD.EMF 1 1 10 2>\nrX|\n");
    show("DO ", "V_MA0001", "\x19", "  <CALL.EMF 3 4 5 6>  ");
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"$$$CALL.EMF  3  4  5  6", "$$$HEAD.EMF  1  1 10  2"}));
}

TEST_F(PageLayerTest, CodesThatWriteNoPage) {
    pages("V_MA", "page 1\nr |one\n");
    struct Case {
        const char* code;
        const char* key;
        const char* keyAfter;
        const char* why;
    };
    const Case cases[] = {
        {"DN ", "v_ma0001", "v_ma0001", "DN ends before anything"},
        {"DL ", "v_ma0001", "V_MA0001", "DL clears the pictures after the key is upper-cased"},
        {"PPU", "v_ma0001", "v_ma0001", "a prompt page is the interactive screen's"},
        {"PFU", "v_ma0001", "v_ma0001", "so is a failure page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(show(c.code, c.key), "     ");
        EXPECT_EQ(shownKey, c.keyAfter);
        EXPECT_FALSE(fs::exists(reportPath()));
    }
    EXPECT_EQ(show("DO ", "v_ma0001"), "     ");
    EXPECT_EQ(shownKey, "V_MA0001") << "the caller's key is upper-cased in place";
    EXPECT_EQ(lines().front(), row("one"));
}

// "DF" blanks the input cells of the marker layer, which the report file does not show:
// the page is written as "DO" writes it. An input cell never stands as a row flag.
TEST_F(PageLayerTest, CodeDfWritesThePageAsDoDoes) {
    pages("V_MA", "page 1\nr#|text #@\nrX|\n");
    show("DO ", "V_MA0001");
    show("DF ", "V_MA0001");
    EXPECT_EQ(lines(), (std::vector<std::string>{row("text"), row("text")}));
}

// The switch holds for the run: the installation's settings file is neither made nor
// written.
TEST_F(PageLayerTest, LanguageSwitchNeedsTheLanguageDataFile) {
    writeFile(inst + "DAT/PDA/G_GERMAN.PDA", "G");
    EXPECT_EQ(show("SN ", "GER"), "S    ");
    EXPECT_EQ(e->report.pageLayer.languageCode.str(), "GER");
    EXPECT_EQ(e->run.languageSetting, "GERMAN");
    EXPECT_EQ(show("SN ", "ITA"), "S    ") << "the reply is S whether or not it switched";
    EXPECT_EQ(e->report.pageLayer.languageCode.str(), "GER");
    EXPECT_EQ(e->run.languageSetting, "GERMAN");
    EXPECT_FALSE(std::filesystem::exists(inst + "VMORSCRN.INI"));
}

// The first page takes the language from the settings file; a page missing in German is
// read from English, and the next page again looks for German first.
TEST_F(PageLayerTest, APageMissingInTheReportLanguageComesFromEnglish) {
    writeFile(inst + "VMORSCRN.INI", "[Setting]\nLanguage=GERMAN\n");
    writeFile(inst + "DAT/PDA/G_GERMAN.PDA", "G");
    pages("V_MA", "page 65\nr |in English\nrX|\n");
    show("DO ", "V_MA0065");
    EXPECT_EQ(lines(), std::vector<std::string>{row("in English")});
    EXPECT_EQ(e->report.pageLayer.languageCode.str(), "GER") << "the language stays German";

    pages("V_MA", "page 65\nr |auf Deutsch\nrX|\n", "GER");
    show("DO ", "V_MA0065");
    EXPECT_EQ(lines(), (std::vector<std::string>{row("in English"), row("auf Deutsch")}));
    EXPECT_TRUE(host.logs.empty());
}

// A page in neither the report language nor English is left out; the status log names it.
TEST_F(PageLayerTest, APageMissingInEnglishTooIsLeftOutWithALogLine) {
    writeFile(inst + "DAT/PDA/G_FRENCH.PDA", "F");
    show("SN ", "FRE");
    pages("V_MA", "page 1\nr |one\n");
    for (const char* key : {"V_MA0002", "V_RL0001", "V_MAXXXX"}) {
        SCOPED_TRACE(key);
        host.logs.clear();
        host.logLevels.clear();
        show("DO ", key);
        ASSERT_EQ(host.logs.size(), 1u);
        EXPECT_NE(host.logs[0].find(std::string("Page ") + key), std::string::npos) << host.logs[0];
        EXPECT_EQ(host.logLevels[0], 2);
    }
    EXPECT_FALSE(fs::exists(reportPath()));
}

// A page whose value line does not fit it is written as it comes, and the status log says
// what went wrong: markers and fields that differ in number, the values cut by their fields.
TEST_F(PageLayerTest, AValueLineThatDoesNotFitItsPageIsNamedInTheStatusLog) {
    pages("V_CO", "page 41\nr | Total load { {     Angle {\n");
    show("DO ", "V_CO0041", "9480\x03lbf\x03\x19");
    ASSERT_EQ(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[0], " ShowPage - Page V_CO0041 has 3 field markers and 2 fields");
    EXPECT_EQ(host.logs[1], " ShowPage - Page V_CO0041: 1 value does not fit the field: \"9480\"");
    EXPECT_EQ(lines()[0].substr(0, 79), placed({{1, " Total load 94lbf   Angle"}}));

    // A value that fills its field up to the unit runs into it ("94lbf"): no room either.
    host.logs.clear();
    show("DO ", "V_CO0041",
         "94\x03lbf\x03"
         "12\x03\x19");
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0], " ShowPage - Page V_CO0041: 1 value does not fit the field: \"94\"");

    host.logs.clear();
    show("DO ", "V_CO0041",
         "9\x03lbf\x03"
         "12\x03\x19");
    EXPECT_TRUE(host.logs.empty()) << host.logs[0];
}

// Rich text on: the page goes to the library with the rich page file of the report
// language, or the English one when the language has none; the value line is its fields
// up to the end byte.
TEST_F(PageLayerTest, RichTextTakesThePageInsteadOfTheReportFile) {
    test::RecordingRichText rich;
    rich.enabled = 1;
    e->platform.setMireth(&rich);
    EXPECT_EQ(layer.rtfEnabled(), 1);
    writeFile(inst + "DAT/PDA/G_GERMAN.PDA", "G");
    show("SN ", "GER");
    writeFile(lan + "V_RL.RENG", "rich English");
    show("DO ", "v_rl0001",
         "1.5\x03"
         "ABC\x03\x19 after the end");
    ASSERT_EQ(rich.calls.size(), 1u);
    EXPECT_EQ(rich.calls[0], "page:" + lan + "V_RL.RENG|V_RL0001|1.5\x03" "ABC\x03")
        << "no German rich page file: the English one";
    rich.calls.clear();

    writeFile(lan + "V_RL.RGER", "rich German");
    show("DO ", "v_rl0001",
         std::string("1.5\x03"
                     "A\0C\x03\x19 after the end",
                     20));
    show("DO ", "V_RL0002", std::string(1999, 'x') + "\x19");
    EXPECT_EQ(rich.calls, (std::vector<std::string>{"page:" + lan +
                                                        "V_RL.RGER|V_RL0001|1.5\x03"
                                                        "A C\x03",
                                                    "page:" + lan + "V_RL.RGER|V_RL0002|\x19"}))
        << "a NUL is a blank; an end byte at index 1999 leaves no field";
    EXPECT_FALSE(fs::exists(reportPath()));

    layer.reportPageBreak();
    EXPECT_EQ(rich.calls.back(), "page_break");
    EXPECT_FALSE(fs::exists(reportPath()));
}

// The index is kept by its full path: an engine that turns to another installation reads
// that installation's index, not the offsets of the one it read before.
TEST_F(PageLayerTest, IndexesOfTwoInstallationsAreNeverMixed) {
    pages("V_MA", "page 1\nr |A one\npage 2\nr |A two\nrX|\n");
    test::TempDir other;
    const std::string otherInst = other.str();
    fs::create_directories(otherInst + "DAT/LAN");
    test::buildPages(otherInst + "DAT/LAN/", "V_MA",
                     "page 1\nh1|" + std::string(80, 'h') + "\nr |" + std::string(79, 'b') +
                         "\nr |B one\npage 2\nr |B two\nrX|\n");
    show("DO ", "V_MA0001");
    e->run.paths.installDir.assign(otherInst);
    show("DO ", "V_MA0002");
    const auto l = lines();
    ASSERT_GE(l.size(), 25u);
    EXPECT_EQ(l[24], row("B two"));
}

// The authored pages of the change codes and general messages, as the installation holds
// them.
class AuthoredPages : public ::testing::Test, protected test::PageTree {
  protected:
    void SetUp() override {
        for (const char* f : {"V_MA.ENG", "V_MAINDX.ENG", "G_MA.ENG", "G_MAINDX.ENG"})
            fs::copy_file(fs::path(KALVO_BUILD_DIR) / "DAT/LAN" / f, lan + f);
    }
    // The body of a page as the page layer assembles it.
    PageCells body(const std::string& key) {
        std::array<char, page::kWorkBytes> work;
        const std::string file = key.substr(0, 4) + ".ENG";
        EXPECT_EQ(ReadLanguagePage(*e, file, work, std::stoi(key.substr(4))), page::Read) << key;
        std::string pictures;
        return AssemblePage(*e, "DO ", {work.data(), page::kRecordBytes}, pictures).body;
    }
    // Lengths of the runs of '#' cells, in cell order: where the interactive screen puts
    // the fields of the value line.
    static std::vector<int> inputRuns(const PageCells& b) {
        std::vector<int> runs;
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (b[i] != '#') continue;
            std::size_t j = i;
            while (j < b.size() && b[j] == '#' && (j == i || j % 80 != 0)) ++j;
            runs.push_back(static_cast<int>(j - i));
            i = j - 1;
        }
        return runs;
    }
};

// The nine lines of the page (79 characters each), the 4-character field and the page
// number, in the order of the value line.
TEST_F(AuthoredPages, ChangeCodePagesHaveTheirInputRunsInValueLineOrder) {
    const std::vector<int> expected = {79, 79, 79, 79, 79, 79, 79, 79, 79, 4, 1};
    for (const char* key : {"G_MA0016", "G_MA0065"}) {
        SCOPED_TRACE(key);
        const PageCells b = body(key);
        EXPECT_EQ(inputRuns(b), expected);
        const std::string text(b.data(), b.size());
        for (const char* label : {"F3=Done", "F7=Previous page", "F8=Next page", "of 2"})
            EXPECT_NE(text.find(label), std::string::npos) << label;
    }
    const std::string error(body("G_MA0065").data(), page::kScreenSize);
    const std::size_t says = error.find("could not be processed");
    ASSERT_NE(says, std::string::npos);
    EXPECT_EQ(error.find(" #### ") / 80, says / 80 + 1) << "the keyword under the line saying so";
}

TEST_F(AuthoredPages, GeneralMessagesPrintWithTheirField) {
    show("DO ", "G_MA0058", "INCL01\x03\x19");
    show("DO ", "G_MA0067", "\x19");
    const std::string r = report();
    EXPECT_NE(r.find("Include file not found: INCL01"), std::string::npos) << r;
    EXPECT_NE(r.find("REPORT LANGUAGE NOT INSTALLED"), std::string::npos) << r;
    EXPECT_TRUE(host.logs.empty());
}

}  // namespace pagelayer_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace pagelayer_test {

// The page layer takes the language that SetLanguage makes current as its own, page and
// screen alike; a language without its data file changes nothing.
TEST_F(PageLayerTest, PageLanguageFollowsTheLanguageTaken) {
    test::writeFile(inst + "DAT/PDA/G_SPANIS.PDA", "S");
    EXPECT_EQ(setPageLanguage(*e, "SPA"), 1);
    EXPECT_EQ(std::string(e->report.pageLayer.languageCode.view()), "SPA");
    EXPECT_EQ(std::string(e->report.pageLayer.screenLanguageCode.view()), "SPA");
    EXPECT_EQ(std::string(e->files.reportLanguageCode.view()), "SPA");

    EXPECT_EQ(setPageLanguage(*e, "ITA"), 0) << "no data file for Italian";
    EXPECT_EQ(std::string(e->report.pageLayer.languageCode.view()), "SPA");
}

}  // namespace pagelayer_test
}  // namespace
}  // namespace kalvo
