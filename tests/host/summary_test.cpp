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

// A bank of two materials in the installation's DAT/PDA: the index names material 1403 in
// entry 1 and 24000 in entry 3 (entry 2 unused), the property file holds their records of
// 1220 bytes with the 80-character name from byte 240.
void writeBank(const fs::path& root) {
    const fs::path pda = root / "DAT" / "PDA";
    fs::create_directories(pda);
    std::string index(4000, '\0');
    auto put16 = [&](std::size_t entry, int v) {
        index[2 * (entry - 1)] = static_cast<char>(v & 0xFF);
        index[2 * (entry - 1) + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    put16(1, 1403);
    put16(3, 24000);
    std::string records(3 * 1220, '\0');
    auto name = [&](std::size_t record, std::string text) {
        text.resize(80, ' ');
        records.replace((record - 1) * 1220 + 240, 80, text);
    };
    name(1, "SA-179 seamless cold-drawn tube");
    name(3, "P265GH plate");
    test::writeFile(pda / "N_ASMEI.PDA", index);
    test::writeFile(pda / "N_ASMEP.PDA", records);
}

// A value that the text places right after the word "material" is a material number: the
// line names the material as its databank record does, with the number; any other value is
// shown as the report shows a number, six significant digits at most.
TEST(MessageSummary, AMaterialIsNamedAndANumberShownAsTheReportShowsIt) {
    TempDir dir;
    writeInstall(dir.path(), false);
    writeBank(dir.path());
    test::writeFile(dir.path() / "DAT" / "LAN" / "MESSAGES.ENG",
                    "108|material {1}, which no databank of this installation holds\n"
                    "643|the Material {1} entered was replaced by the material {2}\n"
                    "134|a stress, {1}, is above its allowable {2}\n");
    const MessageTexts t = host::loadMessageTexts(dir.path());
    struct Case {
        RunMessage m;
        const char* text;
        const char* why;
    } cases[] = {
        {{"Error", 108, 0, 1190, 0},
         "material 1190, which no databank of this installation holds",
         "a number no databank holds: the number alone"},
        {{"Note", 643, 38, 1403, 24000},
         "the Material SA-179 seamless cold-drawn tube (1403) entered was replaced by the "
         "material P265GH plate (24000)",
         "both values materials, found in index entries 1 and 3 of the bank"},
        {{"Note", 643, 38, 6, 0},
         "the Material 6 entered was replaced by the material 0",
         "a material code and no material: the numbers"},
        {{"Warning", 134, 38, 117074.125, 0.0566722},
         "a stress, 117074, is above its allowable 0.0566722",
         "six significant digits, never fewer than the whole part; the zeros after the point "
         "of a value below 1 not counted"},
        {{"Warning", 134, 38, 1041108.7, 0},
         "a stress, 1041109, is above its allowable 0",
         "a value of seven whole digits in whole"},
        {{"Warning", 134, 38, -4151.8486, 11.6875},
         "a stress, -4151.85, is above its allowable 11.6875",
         "decimals up to six digits"},
        {{"Warning", 134, 38, 1e30, 1e-20},
         "a stress, 1e+30, is above its allowable 1e-20",
         "values beyond a report's columns keep the exponent form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string line = host::messageLine(c.m, t);
        EXPECT_EQ(line.substr(line.find(": ") + 2), c.text);
    }
    EXPECT_EQ(host::materialName(dir.path(), 24000), "P265GH plate");
    EXPECT_EQ(host::materialName(dir.path(), 0), "") << "entry 2 is unused, not material 0";
}

// Every message is listed, grouped by kind in the order Errors, Warnings, Limits,
// Suggestions, Notes, and within a kind in the order the run posted them.
// A value that its text follows with a unit kind in brackets carries the unit of that kind
// in the job's unit system; with no system known the bracket is left out, and a bracket that
// names no unit kind stays as written.
TEST(MessageSummary, AValueCarriesTheUnitOfItsKindInTheJobsSystem) {
    MessageTexts t;
    t.texts[300] = "widened from {2} [length] to {1} [length] so";
    t.texts[526] = "stress {1} [stress] above {2} [stress]; at {1} [temperature], {2} [force]";
    t.texts[7] = "value {1} [not a kind]";
    struct Case {
        int system;
        long number;
        const char* text;
    };
    const Case cases[] = {
        {1, 300, "widened from 0.5 in to 0.6875 in so"},
        {2, 300, "widened from 0.5 mm to 0.6875 mm so"},
        {3, 300, "widened from 0.5 mm to 0.6875 mm so"},
        {0, 300, "widened from 0.5 to 0.6875 so"},
        {1, 526, "stress 0.6875 psi above 0.5 psi; at 0.6875 F, 0.5 lbf"},
        {2, 526, "stress 0.6875 N/mm2 above 0.5 N/mm2; at 0.6875 C, 0.5 N"},
        {3, 526, "stress 0.6875 kgf/mm2 above 0.5 kgf/mm2; at 0.6875 C, 0.5 kgf"},
        {2, 7, "value 0.6875 [not a kind]"},
    };
    for (const Case& c : cases) {
        t.unitSystem = c.system;
        const RunMessage m{"Warning", c.number, 0, 0.6875, 0.5};
        EXPECT_EQ(host::messageLine(m, t), "Warning " + std::to_string(c.number) + ", the unit: " + c.text)
            << c.system;
    }
}

// The job's unit system: the application record's value, replaced by a given record of
// input 1 (the last one read); a record of input 1 that is not given, or one of an array,
// leaves it.
TEST(MessageSummary, TheJobsUnitSystemIsReadAsTheEngineReadsIt) {
    TempDir dir;
    const std::string head = "\"T\"\n\"Brelvanic/V-MOR\"\n";
    struct Case {
        const char* records;
        int system;
    };
    const Case cases[] = {
        {"\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,2\n", 2},
        {"\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,1\n\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
         "\"Unit system, SI\",\"\",\"\",\"1\",1,2\n", 2},
        {"\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,3\n\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
         "\"Unit system\",\"\",\"\",\"0\",1,2\n\"[Input-Array]\",\"\",\"\",\"\",0,0\n"
         "\"\",\"\",\"\",\"1\",1,1\n", 3},
        {"", 0},
    };
    for (const Case& c : cases) {
        test::writeFile(dir.path() / "J.VMT", head + c.records);
        EXPECT_EQ(host::jobUnitSystem(dir.path() / "J.VMT"), c.system) << c.records;
    }
    EXPECT_EQ(host::jobUnitSystem(dir.path() / "NONE.VMT"), 0);
}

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
