// Report language settings: the Language key of VMORSCRN.INI in the installation, read
// by a run and never written; a language the run chooses holds for that run.

#include "run/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace language_test {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

// A run tree with an empty installation: a test adds the language data files it needs.
class Language : public ::testing::Test, protected test::RunTree {
  protected:
    Language() : RunTree(Install::Empty) {}
    std::string ini() const { return inst + "VMORSCRN.INI"; }
    std::string code(const LanguageChoice& c) const { return {c.code.data(), 3}; }
};

TEST_F(Language, SettingsFileAndFoldersLiveInTheInstallation) {
    EXPECT_EQ(settingsFilePath(*e), inst + "VMORSCRN.INI");
    e->run.paths.installDir.assign(root.str() + "inst");  // no trailing separator
    EXPECT_EQ(settingsFilePath(*e), inst + "VMORSCRN.INI");
    EXPECT_EQ(LanguageFolderPath(*e), inst + "DAT/LAN/");
    EXPECT_EQ(DataFolderPath(*e), inst + "DAT/PDA/");
    e->run.paths.installDir.blank();
    EXPECT_EQ(settingsFilePath(*e), "");
    EXPECT_EQ(LanguageFolderPath(*e), "");
    EXPECT_EQ(DataFolderPath(*e), "");
}

struct GetCase {
    const char* value;  // null: no settings file
    int number;
    const char* code;
};
constexpr GetCase kGet[] = {
    {nullptr, 1, "ENG"},
    {"Default", 1, "ENG"},
    {"ENGLISH", 1, "ENG"},
    {"FRENCH", 2, "FRE"},
    {"GERMAN", 3, "GER"},
    {"german", 3, "GER"},
    {"Gxyz", 3, "GER"},
    {"SPANISH", 4, "SPA"},
    {"italian", 5, "ITA"},
    {"CHINESE", 6, "CHI"},
    {"c", 6, "CHI"},
    // Values that name no language: their own first three characters, number 0.
    {"DEFAULT", 0, "DEF"},
    {"", 0, "   "},
    {"Xy", 0, "Xy "},
};

TEST_F(Language, GetLanguageReadsTheSetting) {
    for (const auto& c : kGet) {
        SCOPED_TRACE(c.value ? c.value : "no settings file");
        if (c.value)
            writeFile(ini(), std::string("[Setting]\nLanguage=") + c.value + "\n");
        else
            fs::remove(ini());
        const LanguageChoice got = GetLanguage(*e);
        EXPECT_EQ(got.number, c.number);
        EXPECT_EQ(code(got), c.code);
    }
}

TEST_F(Language, NoInstallFolderMeansEnglishNotTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(root.path());
    writeFile("VMORSCRN.INI", "[Setting]\nLanguage=FRENCH\n");
    e->run.paths.installDir.blank();
    const LanguageChoice got = GetLanguage(*e);
    fs::current_path(before);
    EXPECT_EQ(got.number, 1);
    EXPECT_EQ(code(got), "ENG");
}

TEST_F(Language, SetLanguageNeedsTheDataFile) {
    writeFile(inst + "DAT/PDA/G_SPANIS.PDA", "S");
    writeFile(inst + "DAT/PDA/G_GERMAN.PDA", "G");
    const std::string before = "[Setting]\nLanguage=FRENCH\n";
    writeFile(ini(), before);

    EXPECT_EQ(SetLanguage(*e, "SPA"), 1);
    EXPECT_EQ(e->run.languageSetting, "SPANISH");
    EXPECT_EQ(GetLanguage(*e).number, 4) << "the run's choice stands in for the file";
    EXPECT_EQ(std::string(e->files.reportLanguageCode.view()), "SPA");

    EXPECT_EQ(SetLanguage(*e, "ger"), 1);  // lower case selects German
    EXPECT_EQ(e->run.languageSetting, "GERMAN");
    EXPECT_EQ(std::string(e->files.reportLanguageCode.view()), "GER");

    // No data file, no letter of a language, or nothing at all: nothing changes.
    for (const char* text : {"ITA", "FRENCH", "X", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SetLanguage(*e, text), 0);
        EXPECT_EQ(e->run.languageSetting, "GERMAN");
        EXPECT_EQ(std::string(e->files.reportLanguageCode.view()), "GER");
    }
    EXPECT_EQ(readFile(ini()), before) << "the installation's setting is never written";
}

// A run's language is the run's: the installation's settings file is not made, and the
// next run reads the installation's setting again.
TEST_F(Language, SetLanguageHoldsForTheRunAlone) {
    writeFile(inst + "DAT/PDA/G_CHINES.PDA", "C");
    ASSERT_FALSE(fs::exists(ini()));
    EXPECT_EQ(SetLanguage(*e, "CHINESE"), 1);
    EXPECT_FALSE(fs::exists(ini()));
    EXPECT_EQ(GetLanguage(*e).number, 6);
    e->beginRun();
    setPaths();
    EXPECT_EQ(GetLanguage(*e).number, 1) << "no settings file: English";
    writeFile(ini(), "[Setting]\nLanguage=FRENCH\n");
    EXPECT_EQ(GetLanguage(*e).number, 2);
}

TEST(LanguageFiles, FileExistsAndIncludeNames) {
    TempDir d;
    writeFile(d.path() / "G_ENGLIS.PDA", "E");
    EXPECT_EQ(FileExists(d.str() + "G_ENGLIS.PDA"), 1);
    EXPECT_EQ(FileExists(d.str() + "G_FRENCH.PDA"), 0);
    EXPECT_EQ(FileExists(d.str()), 0);
    EXPECT_EQ(FileExists(""), 0);

    struct Case {
        const char* name;
        int expected;
    };
    const Case cases[] = {{"E101.VMI", 1}, {"e101.vmi", 1}, {"E101.VmIx", 1}, {"E101.VMT", 0},
                          {"E101", 0},     {"E101.VM", 0},  {"A.B.VMI", 0},   {".VMI", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsIncludeFile(c.name), c.expected);
    }
}

// Every language the installation may hold: chosen by any word that begins with its
// letter, once its data file is installed, it is kept for the run under its name and read
// back with its number and code.
TEST_F(Language, EachLanguageIsChosenByItsDataFileAndReadBack) {
    struct Case {
        const char* choice;
        const char* dataFile;
        const char* stored;
        int number;
        const char* code;
    };
    const Case cases[] = {
        {"english", "G_ENGLIS.PDA", "ENGLISH", 1, "ENG"},
        {"Francais", "G_FRENCH.PDA", "FRENCH", 2, "FRE"},
        {"g", "G_GERMAN.PDA", "GERMAN", 3, "GER"},
        {"SPA", "G_SPANIS.PDA", "SPANISH", 4, "SPA"},
        {"it", "G_ITALIA.PDA", "ITALIAN", 5, "ITA"},
        {"Chinese", "G_CHINES.PDA", "CHINESE", 6, "CHI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(SetLanguage(*e, c.choice), 0) << "not without its data file";
        writeFile(inst + "DAT/PDA/" + c.dataFile, "x");
        EXPECT_EQ(SetLanguage(*e, c.choice), 1);
        EXPECT_EQ(e->run.languageSetting, c.stored);
        EXPECT_FALSE(fs::exists(ini()));
        const LanguageChoice got = GetLanguage(*e);
        EXPECT_EQ(got.number, c.number);
        EXPECT_EQ(code(got), c.code);
        fs::remove(inst + "DAT/PDA/" + c.dataFile);
    }
    EXPECT_EQ(SetLanguage(*e, "Japanese"), 0) << "no language of that letter";
}

}  // namespace language_test
}  // namespace
}  // namespace kalvo
