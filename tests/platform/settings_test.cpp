// Settings files: reading a key with the profile rules, and setting one in place.

#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"

namespace kalvo {
namespace {
namespace settings_test {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

// One file content and the value that reading Language in [Setting] must give. The fallback passed
// is "Default", so that word in expected means no entry was found, whereas "" means an entry was
// found with nothing after the equals sign.
struct GetCase {
    const char* content;
    const char* expected;
    const char* why;
};
constexpr GetCase kGet[] = {
    {"[Setting]\nLanguage=FRENCH\n", "FRENCH", "plain entry"},
    {"[setting]\nlanguage=FRENCH\n", "FRENCH", "names match in any case"},
    {"  [ Setting ]  \n  Language  =  german  \n", "german", "blanks around names and value"},
    {"[Setting]\r\nLanguage=SPANISH\r\n", "SPANISH", "CR LF lines"},
    {"[Setting]\nLanguage=\"ITALIAN\"\n", "ITALIAN", "one pair of quotes dropped"},
    {"[Setting]\nLanguage=\n", "", "an empty value is a value"},
    {"[Other]\nLanguage=CHINESE\n[Setting]\nColour=1\n", "Default", "key of another section"},
    {"[Setting]\n;Language=CHINESE\n", "Default", "a comment is no entry"},
    {"Language=CHINESE\n[Setting]\n", "Default", "an entry before any section"},
    {"[Setting]\nLanguage=GERMAN\nLanguage=FRENCH\n", "GERMAN", "the first entry counts"},
    {"[Setting]\nLanguages=GERMAN\n", "Default", "a longer key is another key"},
    {"[Setting]\nLanguage=A=B\n", "A=B", "the value runs to the end of the line"},
    {"", "Default", "an empty file"},
};

TEST(IniFile, GetFollowsTheProfileRules) {
    TempDir d;
    const std::string file = d.str() + "VMORSCRN.INI";
    // Every row rewrites the same path, so iniGet has to read the file afresh on each call. A
    // value remembered from an earlier row would fail a later one.
    for (const auto& c : kGet) {
        SCOPED_TRACE(c.why);
        writeFile(file, c.content);
        EXPECT_EQ(iniGet(file, "Setting", "Language", "Default"), c.expected);
    }
}

TEST(IniFile, GetWithoutAFileOrWithAShortBuffer) {
    TempDir d;
    // Three names that give no readable file, one missing, one a folder and one empty, lead to the
    // fallback and not to an error.
    EXPECT_EQ(iniGet(d.str() + "VMORSCRN.INI", "Setting", "Language", "Default"), "Default");
    EXPECT_EQ(iniGet(d.str(), "Setting", "Language", "Default"), "Default");  // a folder
    EXPECT_EQ(iniGet("", "Setting", "Language", "Default"), "Default");

    // An 80-character buffer holds 79 characters and the terminator.
    writeFile(d.path() / "VMORSCRN.INI", "[Setting]\nLanguage=" + std::string(100, 'x') + "\n");
    // The last argument is a buffer size that counts the terminator. A value of 100 characters is
    // cut to 80 - 1 = 79, and with size 4 to three; a value too long is shortened, not replaced by
    // the fallback.
    EXPECT_EQ(iniGet(d.str() + "VMORSCRN.INI", "Setting", "Language", "Default", 80),
              std::string(79, 'x'));
    EXPECT_EQ(iniGet(d.str() + "VMORSCRN.INI", "Setting", "Language", "Default", 4), "xxx");
}

TEST(IniFile, SetWritesANewFile) {
    TempDir d;
    const std::string file = d.str() + "VMORSCRN.INI";
    ASSERT_TRUE(iniSet(file, "Setting", "Language", "FRENCH"));
    // A new file gets the section line and the entry, each ended by a plain LF, with no blanks
    // around the equals sign.
    EXPECT_EQ(readFile(file), "[Setting]\nLanguage=FRENCH\n");
    EXPECT_EQ(iniGet(file, "Setting", "Language", "Default"), "FRENCH");
}

// The whole file before and after Language is set to SPANISH in [Setting]. Both are complete
// contents, so a changed line end, blank line or comment shows up as a difference.
struct SetCase {
    const char* before;
    const char* after;
    const char* why;
};
// A section is found in any case and its own line stays as written: [setting] is not respelled.
// The new key goes right after Colour=1, ahead of the blank line that parts the section from
// [Fonts]. A replaced entry is written whole, with the caller's spelling of the key, so "LANGUAGE
// = GERMAN" becomes "Language=SPANISH" and only its CR LF is kept.
constexpr SetCase kSet[] = {
    {"[Setting]\nLanguage=GERMAN\nColour=1\n", "[Setting]\nLanguage=SPANISH\nColour=1\n",
     "the entry is replaced in place"},
    {"[Window]\nTop=3\n\n[setting]\nColour=1\n\n[Fonts]\nSize=9\n",
     "[Window]\nTop=3\n\n[setting]\nColour=1\nLanguage=SPANISH\n\n[Fonts]\nSize=9\n",
     "a missing key goes after the section's last entry"},
    {"[Window]\nTop=3\n", "[Window]\nTop=3\n[Setting]\nLanguage=SPANISH\n",
     "a missing section is added at the end"},
    {"[Setting]\r\n; chosen by the host\r\nLANGUAGE = GERMAN\r\n",
     "[Setting]\r\n; chosen by the host\r\nLanguage=SPANISH\r\n",
     "CR LF lines stay CR LF; comments stay"},
    {"[Other]\nLanguage=ITALIAN\n[Setting]\n",
     "[Other]\nLanguage=ITALIAN\n[Setting]\nLanguage=SPANISH\n",
     "the same key in another section is left alone"},
};

TEST(IniFile, SetKeepsEverythingElse) {
    TempDir d;
    const std::string file = d.str() + "VMORSCRN.INI";
    for (const auto& c : kSet) {
        SCOPED_TRACE(c.why);
        writeFile(file, c.before);
        ASSERT_TRUE(iniSet(file, "Setting", "Language", "SPANISH"));
        EXPECT_EQ(readFile(file), c.after);
    }
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 1);
}

// The file is written anew, but keeps the permissions it had: a private settings file
// stays private.
TEST(IniFile, SetKeepsTheFilesPermissions) {
    TempDir d;
    const std::string file = d.str() + "VMORSCRN.INI";
    // The modes are 0600 and 0640. Both differ from the 0644 of a new file, so a rewrite that fell
    // back to the mode for new files would fail in either pass.
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read}) {
        writeFile(file, "[Setting]\nLanguage=GERMAN\n");
        fs::permissions(file, mode);
        ASSERT_TRUE(iniSet(file, "Setting", "Language", "FRENCH"));
        EXPECT_EQ(fs::status(file).permissions(), mode);
        EXPECT_EQ(iniGet(file, "Setting", "Language", "Default"), "FRENCH");
    }
    // With the file gone there is no earlier mode to carry over, and the next call has to choose
    // one itself.
    fs::remove(file);
    ASSERT_TRUE(iniSet(file, "Setting", "Language", "FRENCH"));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read)
        << "a new file: 0644";
}

TEST(IniFile, SetFailsWithoutHarm) {
    TempDir d;
    // iniSet does not create a missing folder on the way to the file; it reports failure.
    EXPECT_FALSE(iniSet(d.str() + "NOFOLDER/VMORSCRN.INI", "Setting", "Language", "GERMAN"));
    fs::create_directory(d.path() / "VMORSCRN.INI");  // a folder in the file's place
    EXPECT_FALSE(iniSet(d.str() + "VMORSCRN.INI", "Setting", "Language", "GERMAN"));
    // The folder is empty, so a plain remove of the old path would succeed on it. The check shows
    // that the failed call left it in place.
    EXPECT_TRUE(fs::is_directory(d.path() / "VMORSCRN.INI"));
}

}  // namespace settings_test
}  // namespace
}  // namespace kalvo
