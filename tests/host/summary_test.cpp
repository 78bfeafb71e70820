// The message summary of kalvo run: the message lines of a results file, the texts of the
// installation's catalogue and vocabulary in the language of its settings file, and the lines
// the summary prints.

#include "summary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"

namespace kalvo {
namespace {
namespace summary_test {

namespace fs = std::filesystem;
using host::MessageTexts;
using host::RunMessage;
using test::TempDir;

// An installation with a catalogue and the component names of slots 1 and 38 in English,
// and, when asked, the same in German.
void writeInstall(const fs::path& root, bool german) {
    fs::create_directories(root / "DAT" / "LAN");
    std::string vocab(425, '\n');  // the component names begin on line 426
    vocab += "Shell\n";
    for (int slot = 2; slot < 38; ++slot) vocab += "\n";
    vocab += "Tubes\n";
    test::writeFile(root / "DAT" / "LAN" / "V_VVOS.ENG", vocab);
    test::writeFile(root / "DAT" / "LAN" / "MESSAGES.ENG",
                    "108|material {1} has no data in the installation\n"
                    "203|the thickness given, {2}, is below the required thickness {1}\n"
                    "141|the tube wall is half the tube outside diameter or more\n"
                    "523|the external-pressure chart {1} has no value for these conditions\n"
                    "773|the {1} edition is in use\n"
                    "2009|a nozzle has a size and no location\n");
    if (german)
        test::writeFile(root / "DAT" / "LAN" / "MESSAGES.GER",
                        "108|Werkstoff {1} hat keine Daten\n");
}

TEST(MessageSummary, ReadsTheMessageLinesOfAResultsFile) {
    TempDir dir;
    test::writeFile(dir.path() / "J.RES",
                    "ShlCylActThk,0.312500,0\n"
                    "Message,Warning; 203; 1;0.230417; 0;0.125000; 0,0\n"
                    "Message,Error; 108; 0;1103.000000; 0;0.000000; 0,0\r\n"
                    "Message,Note; 773\n");  // cut short: not a message line
    const auto m = host::readRunMessages(dir.path() / "J.RES");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].kind, "Warning");
    EXPECT_EQ(m[0].number, 203);
    EXPECT_EQ(m[0].component, 1);
    EXPECT_DOUBLE_EQ(m[0].value1, 0.230417);
    EXPECT_DOUBLE_EQ(m[0].value2, 0.125);
    EXPECT_EQ(m[1].kind, "Error");
    EXPECT_EQ(m[1].number, 108);
    EXPECT_EQ(m[1].component, 0);
    EXPECT_DOUBLE_EQ(m[1].value1, 1103.0);
    EXPECT_TRUE(host::readRunMessages(dir.path() / "NONE.RES").empty());
}

TEST(MessageSummary, ALineNamesTheKindNumberComponentAndTextWithItsValues) {
    TempDir dir;
    writeInstall(dir.path(), false);
    const MessageTexts t = host::loadMessageTexts(dir.path());
    ASSERT_TRUE(t.catalogue);
    struct Case {
        RunMessage m;
        const char* line;
        const char* why;
    } cases[] = {
        {{"Error", 108, 0, 1103, 0}, "Error 108, the unit: material 1103 has no data in the installation",
         "component 0 is the unit; value 1 in the text"},
        {{"Warning", 203, 1, 0.230417, 0.125},
         "Warning 203, Shell: the thickness given, 0.125, is below the required thickness 0.230417",
         "both values, in the order the text names them; the vocabulary's name of slot 1"},
        {{"Error", 141, 38, 0, 0}, "Error 141, Tubes: the tube wall is half the tube outside diameter or more",
         "no values in the text"},
        {{"Warning", 9999, 12, 2.5, 0},
         "Warning 9999, component 12: no text in the installation's message catalogue (values 2.5, 0)",
         "a number without a text and a slot without a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(host::messageLine(c.m, t), c.line);
    }
}

// Every message is listed, grouped by kind in the order Errors, Warnings, Limits,
// Suggestions, Notes, and within a kind in the order the run posted them.
TEST(MessageSummary, CountsAndListsEveryKindErrorsFirst) {
    TempDir dir;
    writeInstall(dir.path(), false);
    const MessageTexts t = host::loadMessageTexts(dir.path());
    const std::vector<RunMessage> m = {{"Note", 773, 0, 1998, 0},
                                       {"Warning", 203, 1, 0.25, 0.125},
                                       {"Limit", 523, 38, 2, 0},
                                       {"Suggestion", 2009, 0, 0, 0},
                                       {"Error", 141, 38, 0, 0},
                                       {"Note", 924, 1, 0, 0}};
    EXPECT_EQ(host::summaryText(m, t, false),
              "Messages: 1 Error, 1 Warning, 1 Limit, 1 Suggestion, 2 Notes\n"
              "  Error 141, Tubes: the tube wall is half the tube outside diameter or more\n"
              "  Warning 203, Shell: the thickness given, 0.125, is below the required thickness 0.25\n"
              "  Limit 523, Tubes: the external-pressure chart 2 has no value for these conditions\n"
              "  Suggestion 2009, the unit: a nozzle has a size and no location\n"
              "  Note 773, the unit: the 1998 edition is in use\n"
              "  Note 924, Shell: no text in the installation's message catalogue (values 0, 0)\n");
    EXPECT_EQ(host::summaryText(m, t, true),
              "  Error 141, Tubes: the tube wall is half the tube outside diameter or more\n")
        << "quiet: the Errors alone";
    EXPECT_EQ(host::summaryText({}, t, false),
              "Messages: 0 Errors, 0 Warnings, 0 Limits, 0 Suggestions, 0 Notes\n");
    EXPECT_EQ(host::summaryText({}, t, true), "");
}

// The language of the installation's settings file chooses the catalogue; a language without
// one, or without a text, falls back to English file by file.
TEST(MessageSummary, TheSettingsLanguageChoosesTheCatalogue) {
    struct Case {
        const char* settings;  // nullptr: no settings file
        const char* text108;
    } cases[] = {
        {nullptr, "material {1} has no data in the installation"},
        {"[Setting]\nLanguage=Default\n", "material {1} has no data in the installation"},
        {"; comment\n[setting]\n language = GERMAN \n", "Werkstoff {1} hat keine Daten"},
        {"[Print Format]\nLanguage=German\n[Setting]\nLanguage=French\n",
         "material {1} has no data in the installation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "no settings file");
        TempDir dir;
        writeInstall(dir.path(), true);
        if (c.settings) test::writeFile(dir.path() / "VMORSCRN.INI", c.settings);
        const MessageTexts t = host::loadMessageTexts(dir.path());
        EXPECT_EQ(t.texts.at(108), c.text108);
        EXPECT_EQ(t.components.at(1), "Shell") << "the English vocabulary when there is no other";
    }
    TempDir bare;
    EXPECT_FALSE(host::loadMessageTexts(bare.path()).catalogue);
}

}  // namespace summary_test
}  // namespace
}  // namespace kalvo
