// File layer: work file names, path resolution, open codes, logical extensions and the
// failures reported to the host.

#include "run/filelayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace filelayer_test {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// A run tree with an empty installation (DAT/PDA, DAT/LAN, XEQ), a temporary folder, a job
// folder and a folder for the host's data; each test writes the files it needs.
class FileLayer : public ::testing::Test, protected test::RunTree {
  protected:
    FileLayer() : RunTree(Install::Empty) {}
};

// An empty expected string means the unit has no work file name: WorkFileName answers with an
// empty text and does not cut the number or widen the name.
struct WorkCase {
    const char* runId;
    std::int64_t unit;
    const char* expected;
};
constexpr WorkCase kWork[] = {
    {"AB12CD", 53, "AB12CD53.TMP"},
    {"AB12CD", 5, "AB12CD05.TMP"},  // a leading blank digit is written as 0
    {"AB12CD", 0, "AB12CD00.TMP"},
    {"AB12CD", 99, "AB12CD99.TMP"},
    {"AB", 53, "AB    53.TMP"},  // the six-character field as it stands
    {"", 53, "      53.TMP"},
    {"AB12CD", 100, ""},  // no two-digit name
    {"AB12CD", -1, ""},
};

// The identifier goes into a fixed field of six characters, so its padding becomes part of the
// name: "AB" with unit 53 gives "AB", four blanks, "53" and ".TMP". The unit always takes two
// digits, which is why 5 becomes "05" and 100 has no name.
TEST_F(FileLayer, WorkFileNames) {
    for (const auto& c : kWork) {
        SCOPED_TRACE(std::string(c.runId) + " unit " + std::to_string(c.unit));
        e->run.paths.runId.assign(c.runId);
        EXPECT_EQ(WorkFileName(*e, c.unit), c.expected);
    }
}

// The expected path is the run tree's root, then folder, a slash and rest. The backslashes in rest
// are intended: PATHNM returns the installation's subfolders in that form, and the comparison is
// on the text, not on the file it leads to.
struct PathCase {
    const char* name;
    const char* ext;
    std::int64_t flag;
    const char* folder;  // "inst", "tmp", "job", "hd"
    const char* rest;
    const char* why;
};
// "Listed" in the reasons refers to data names that may be taken from the host's data folder. The
// table treats N_STDLAB and N_STDOPR as listed and V_ANSIRT as not. For a listed name missing from
// that folder the flag decides: 1 leads to the installation, 2 to the job folder.
constexpr PathCase kPathCases[] = {
    {"AB12CD53", "TMP", 2, "tmp", "AB12CD53.TMP", "work files in the temporary folder"},
    {"N_STDLAB", "PDA", 1, "hd", "N_STDLAB.PDA", "listed and in the host's data folder"},
    {"N_STDLAB", "PDA", 3, "hd", "N_STDLAB.PDA", "the host's folder whatever the flag"},
    {"N_STDOPR", "PDA", 1, "inst", "DAT\\PDA\\N_STDOPR.PDA", "listed, not in the host's folder"},
    {"N_STDOPR", "PDA", 2, "job", "N_STDOPR.PDA", "listed, not there, flag 2"},
    {"V_ANSIRT", "PDA", 1, "inst", "DAT\\PDA\\V_ANSIRT.PDA", "not listed, even though there"},
    {"n_stdlab", "PDA", 1, "inst", "DAT\\PDA\\n_stdlab.PDA", "listed names match in case"},
    {"N_STDLAB", "pda", 1, "job", "N_STDLAB.pda", "lower-case pda is no data extension"},
    {"N_STDOPR", "PDAX", 1, "inst", "DAT\\PDA\\N_STDOPR.PDA", "four letters beginning PDA"},
    {"V_VVOC", "ENGX", 1, "inst", "DAT\\LAN\\V_VVOC.ENGX", "language folder keeps four letters"},
    {"V_VVOC", "GER", 2, "inst", "DAT\\LAN\\V_VVOC.GER", "language codes"},
    {"V_VVOC", "JPN", 2, "inst", "DAT\\LAN\\V_VVOC.JPN", "language codes"},
    {"V_VVOC", "LAN", 2, "inst", "DAT\\LAN\\V_VVOC.LAN", "logical vocabulary extension"},
    {"V_LAYOUT", "RPD", 1, "inst", "XEQ\\V_LAYOUT.RPD", "program data in XEQ"},
    {"E101", "VMT", 1, "job", "E101.VMT", "job input file"},
    {"E101      ", "VMT ", 1, "job", "E101.VMT", "trailing blanks dropped"},
    {" E 101", "VMI", 1, "job", " E 101.VMI", "leading and inner blanks stay"},
    {"E101", "", 1, "job", "E101.", "an empty extension leaves the point"},
    {"", "VMT", 1, "job", ".VMT", "a blank name"},
    {"", "TMP", 1, "tmp", ".TMP", "a blank name, special extension"},
};

// Two empty files in the host's data folder are enough, since only their presence matters here.
// V_ANSIRT.PDA is there so that its case proves an unlisted name is passed over even when the file
// exists, and N_STDOPR.PDA is left out so that its cases show the fall-back.
TEST_F(FileLayer, PathResolution) {
    setPaths("AB12CD", "E101", hd);
    writeFile(root.path() / "hd" / "N_STDLAB.PDA", "");
    writeFile(root.path() / "hd" / "V_ANSIRT.PDA", "");
    for (const auto& c : kPathCases) {
        SCOPED_TRACE(c.why);
        const std::string folder = root.str() + c.folder + "/";
        EXPECT_EQ(PATHNM(*e, c.name, c.ext, c.flag), folder + c.rest);
    }
}

TEST_F(FileLayer, BlankHostDataPathNeverLooksInTheCurrentFolder) {
    // A listed name lying in the current folder is not taken from there.
    const fs::path before = fs::current_path();
    // A blank folder joined to a name would give the relative path "N_STDLAB.PDA", which the
    // system looks up in the current folder. The test therefore moves there and plants a file of
    // that name, so that such a lookup would succeed and show in the result.
    fs::current_path(root.path() / "hd");
    writeFile("N_STDLAB.PDA", "here");
    setPaths("AB12CD", "E101", "");
    // These checks use EXPECT so that a failure still reaches the line that restores the current
    // folder. That folder belongs to the whole process, and a test run later would otherwise start
    // in the wrong place.
    EXPECT_EQ(PATHNM(*e, "N_STDLAB", "PDA", 1), inst + "DAT\\PDA\\N_STDLAB.PDA");
    EXPECT_EQ(PATHNM(*e, "N_STDLAB", "PDA", 2), job + "N_STDLAB.PDA");
    fs::current_path(before);
}

// The name and extension alone make 250 + 4 = 254 characters, and the job folder in front takes
// the path past 256. PATHNM must return all of it; the limit on length is applied later, when
// FILOPN tries to open the file.
TEST_F(FileLayer, LongPathsAreNotCut) {
    const std::string longName(250, 'n');
    const std::string p = PATHNM(*e, longName, "VMT", 1);
    EXPECT_EQ(p, job + longName + ".VMT");
    EXPECT_GT(p.size(), 256u);
}

// Every letter of the open code that is examined, with the record length handed on.
struct OpenCase {
    const char* code;
    std::int64_t recl;
    RecForm form;
    RecAccess access;
    RecOpenStatus status;
    // The record length that inquire reports once the unit is connected, as opposed to recl, the
    // length the caller passed. The two differ where the layer rounds or replaces the value: 402
    // becomes 400, 0 becomes 32000 and -5 becomes 0.
    std::int64_t faciltyRecl;
    const char* why;
};
// By these cases letter 2 F means formatted, letter 3 D direct access, letter 5 N new and S
// scratch, and letter 7 A append. Other letters in those places give unformatted, sequential and
// unknown. Unformatted lengths count words of four bytes, so 402 / 4 leaves 100 whole words, or
// 400 bytes.
constexpr OpenCase kOpen[] = {
    {"DUDFUWZZ", 400, RecForm::Unformatted, RecAccess::Direct, RecOpenStatus::Unknown, 400,
     "component store"},
    {"DUDVNWZZ", 180000, RecForm::Unformatted, RecAccess::Direct, RecOpenStatus::New, 180000,
     "letter 5 N: a file made afresh"},
    {"DUSVNWZZ", 0, RecForm::Unformatted, RecAccess::Sequential, RecOpenStatus::New, 32000,
     "length 0 is 32000 (8000 words)"},
    {"DUSVUWZZ", 160, RecForm::Unformatted, RecAccess::Sequential, RecOpenStatus::Unknown, 160,
     "letter 5 U: unknown"},
    {"DUDFUWZZ", 344, RecForm::Unformatted, RecAccess::Direct, RecOpenStatus::Unknown, 344,
     "344 bytes: 86 words"},
    {"DUDFUWZZ", 402, RecForm::Unformatted, RecAccess::Direct, RecOpenStatus::Unknown, 400,
     "unformatted lengths round down to whole words"},
    {"DFSVUWZZ", 81, RecForm::Formatted, RecAccess::Sequential, RecOpenStatus::Unknown, 81,
     "formatted lengths in characters"},
    {"DUSVUWZZ", -5, RecForm::Unformatted, RecAccess::Sequential, RecOpenStatus::Unknown, 0,
     "a negative length: none"},
    {"DUDVUWAZ", 400, RecForm::Unformatted, RecAccess::Append, RecOpenStatus::Unknown, 400,
     "letter 7 A wins over letter 3 D"},
    {"DFSVUWAZ", 80, RecForm::Formatted, RecAccess::Append, RecOpenStatus::Unknown, 80,
     "formatted append"},
    {"DUSVSWZZ", 0, RecForm::Unformatted, RecAccess::Sequential, RecOpenStatus::Scratch, 32000,
     "letter 5 S: scratch"},
    {"XXXXXXXX", 8, RecForm::Unformatted, RecAccess::Sequential, RecOpenStatus::Unknown, 8,
     "letters not listed take the defaults"},
    {"DF", 8, RecForm::Formatted, RecAccess::Sequential, RecOpenStatus::Unknown, 8,
     "a short code: missing letters take the defaults"},
};

// The cases run on the same unit and the same file. Releasing with letter 2 U keeps the file, so
// the second case, with letter 5 N, meets the file left by the first and must still connect: "new"
// replaces an existing file here and does not refuse it.
TEST_F(FileLayer, OpenCodeLetters) {
    for (const auto& c : kOpen) {
        SCOPED_TRACE(std::string(c.code) + ": " + c.why);
        // The first argument selects the operation: 1 connects the unit and 2 releases it. The
        // assertion stops the test on a failed connect, because the inquiry below would then have
        // nothing to describe.
        ASSERT_EQ(FILOPN(*e, 1, 53, "FORT53", "TMP", 3, c.recl, 300, c.code), 0);
        const auto info = e->files.units.inquire(53);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->form, c.form);
        EXPECT_EQ(info->access, c.access);
        EXPECT_EQ(info->status, c.status);
        EXPECT_EQ(info->recordLength, c.faciltyRecl);
        EXPECT_FALSE(info->readOnly);
        EXPECT_EQ(info->path, tmp + "AB12CD53.TMP");
        EXPECT_EQ(FILOPN(*e, 2, 53, "FORT53", "TMP", 3, 0, 0, c.code), 0);
    }
    EXPECT_TRUE(host.failedOpens.empty());
}

// Letter 5 O asks for a file that already exists. A missing one must fail without leaving an empty
// file behind, since a later open would then find it and take it for real data.
TEST_F(FileLayer, OldStatusNeedsTheFile) {
    EXPECT_NE(FILOPN(*e, 1, 67, "FORT67", "TMP", 3, 160, 0, "DUSVOWZZ"), 0);
    EXPECT_FALSE(e->files.units.connected(67));
    EXPECT_EQ(host.failedOpens, std::vector<std::string>{tmp + "AB12CD67.TMP"});
    EXPECT_FALSE(fs::exists(tmp + "AB12CD67.TMP"));
}

TEST_F(FileLayer, WorkFileNameArgumentDoesNotMatter) {
    ASSERT_EQ(FILOPN(*e, 1, 53, "FORT53", "TMP", 3, 400, 300, "DUDFUWZZ"), 0);
    const float rec[100] = {1.5f};
    // Records count from 1 and are 400 bytes long, the size of 100 floats. Record 2 therefore
    // fills bytes 400 to 799, and writing it alone makes the file 800 bytes long, as checked at
    // the end.
    ASSERT_EQ(e->files.units.writeDirect(53, 2, bytesOf(rec)), 0);
    ASSERT_EQ(FILOPN(*e, 2, 53, "FORT53", "TMP", 3, 400, 300, "DUDFUWZZ"), 0);
    // For the extension TMP the file name is built from the run identifier and the unit number, so
    // a different name argument has to reach the record written before. Reading 1.5 back proves
    // that it is the same file and not a new one.
    ASSERT_EQ(FILOPN(*e, 1, 53, "ANYNAME", "TMP", 3, 400, 300, "DUDFUWZZ"), 0);
    float back[100] = {};
    EXPECT_EQ(e->files.units.readDirect(53, 2, writableBytesOf(back)), 0);
    EXPECT_EQ(back[0], 1.5f);
    EXPECT_EQ(fs::file_size(tmp + "AB12CD53.TMP"), 800u);
}

TEST_F(FileLayer, ShortRunIdentifierKeepsItsBlanks) {
    setPaths("AB", "E101", "");
    ASSERT_EQ(FILOPN(*e, 1, 61, "FORT61", "TMP", 3, 0, 0, "DUSVNWZZ"), 0);
    EXPECT_TRUE(fs::exists(tmp + "AB    61.TMP"));
    EXPECT_EQ(e->files.lastPath, tmp + "AB    61.TMP");
}

// A unit without a two-digit number has no work file name, so the open is refused before anything
// is created and the temporary folder stays empty. The host still hears of each refusal, hence
// three reports for three units.
TEST_F(FileLayer, WorkFileUnitsOutsideTwoDigitsAreRefused) {
    for (std::int64_t unit : {100, -1, 1000}) {
        SCOPED_TRACE(unit);
        EXPECT_NE(FILOPN(*e, 1, unit, "FORT", "TMP", 3, 400, 0, "DUDFUWZZ"), 0);
        EXPECT_FALSE(e->files.units.connected(unit));
    }
    EXPECT_EQ(host.failedOpens.size(), 3u);
    EXPECT_TRUE(fs::is_empty(tmp));
}

// The code given at release decides, not the one given at connect: both files are connected with
// letter 2 U, and only unit 67, released with letter 2 D, loses its file. Releasing unit 68, which
// was never connected, returns 0 and is no error.
TEST_F(FileLayer, ReleaseDeletesOnlyWithLetterTwoD) {
    ASSERT_EQ(FILOPN(*e, 1, 63, "FORT63", "TMP", 3, 0, 0, "DUSVUWZZ"), 0);
    ASSERT_EQ(FILOPN(*e, 1, 67, "FORT67", "TMP", 3, 0, 0, "DUSVUWZZ"), 0);
    EXPECT_EQ(FILOPN(*e, 2, 63, "FORT63", "TMP", 3, 0, 0, "DUSVUWZZ"), 0);
    EXPECT_EQ(FILOPN(*e, 2, 67, "FORT67", "TMP", 3, 0, 0, "DDSVUWZZ"), 0);
    EXPECT_EQ(FILOPN(*e, 2, 68, "FORT68", "TMP", 3, 0, 0, "DDSVUWZZ"), 0);  // not connected
    EXPECT_TRUE(fs::exists(tmp + "AB12CD63.TMP"));
    EXPECT_FALSE(fs::exists(tmp + "AB12CD67.TMP"));
    EXPECT_FALSE(e->files.units.connected(63));
}

// LAN is a logical extension: FILOPN puts the report language code in its place and, if that file
// is missing, tries ENG. For GER, V_VVOC opens V_VVOC.GER, while V_VVOD has no German file and
// opens V_VVOD.ENG.
TEST_F(FileLayer, VocabularyInTheReportLanguageElseEnglish) {
    writeFile(inst + "DAT/LAN/V_VVOC.ENG", "english\n");
    writeFile(inst + "DAT/LAN/V_VVOC.GER", "deutsch\n");
    writeFile(inst + "DAT/LAN/V_VVOD.ENG", "english only\n");
    struct Case {
        const char* language;
        const char* name;
        const char* firstLine;
        const char* file;
    };
    const Case cases[] = {
        {"GER", "V_VVOC", "deutsch", "V_VVOC.GER"},
        {"GER", "V_VVOD", "english only", "V_VVOD.ENG"},
        {"ENG", "V_VVOC", "english", "V_VVOC.ENG"},
        {"FRE", "V_VVOC", "english", "V_VVOC.ENG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.name);
        e->files.reportLanguageCode.assign(c.language);
        // Unit 20 is not released between the cases, so each open after the first also shows that
        // connecting a unit already in use replaces its earlier file.
        ASSERT_EQ(FILOPN(*e, 1, 20, c.name, "LAN", 0, 80, 85, "DFSEORZZ"), 0);
        EXPECT_EQ(e->files.units.readLine(20).text, c.firstLine);
        // lastPath keeps the backslashes that PATHNM puts in, although the file was written with
        // forward slashes. The layer converts the separators for the system call, so code that
        // compares lastPath must expect the unconverted form.
        EXPECT_EQ(e->files.lastPath, inst + "DAT\\LAN\\" + c.file);
        EXPECT_TRUE(e->files.units.inquire(20)->readOnly);
        EXPECT_EQ(e->files.units.writeLine(20, "x"), recstat::ReadOnly);
        // Falling back to English for one file must not change the report language. With GER, the
        // next vocabulary is still looked for in German first.
        EXPECT_EQ(std::string(e->files.reportLanguageCode.view()), c.language);
    }
    EXPECT_TRUE(host.failedOpens.empty());
}

TEST_F(FileLayer, BlankLanguageBecomesEnglishBeforeTheFirstVocabulary) {
    writeFile(inst + "DAT/LAN/V_VVOC.ENG", "english\n");
    // A name with an empty extension in the job or current folder is never tried.
    writeFile(job + "V_VVOC.", "wrong\n");
    const fs::path before = fs::current_path();
    fs::current_path(job);
    writeFile("V_VVOC.", "wrong\n");
    // The blank code is the condition under test. Used as it stands it would give the name
    // "V_VVOC." with nothing after the point, which is why files of that name lie in both the job
    // folder and the current folder.
    ASSERT_TRUE(e->files.reportLanguageCode.isBlank());
    EXPECT_EQ(FILOPN(*e, 1, 20, "V_VVOC", "LAN", 0, 80, 85, "DFSEORZZ"), 0);
    fs::current_path(before);
    EXPECT_EQ(std::string(e->files.reportLanguageCode.view()), "ENG");
    EXPECT_EQ(e->files.units.readLine(20).text, "english");
}

// The missing German file is not reported by itself. The host gets one report, after the English
// attempt has failed too, and the path in it has forward slashes.
TEST_F(FileLayer, MissingVocabularyIsReportedWithItsEnglishPath) {
    e->files.reportLanguageCode.assign("GER");
    EXPECT_NE(FILOPN(*e, 1, 20, "V_VVOS", "LAN", 0, 80, 85, "DFSEORZZ"), 0);
    EXPECT_EQ(host.failedOpens, std::vector<std::string>{inst + "DAT/LAN/V_VVOS.ENG"});
}

TEST_F(FileLayer, StandardDataByLocationMode) {
    // The fill character tells the copies apart: 'i' for the installation and 'j' for the job
    // folder. Reading the first byte then shows which file was really opened, beyond what the
    // reported path says.
    writeFile(inst + "DAT/PDA/N_STDOPR.PDA", std::string(4000, 'i'));
    writeFile(inst + "DAT/PDA/N_STDLAB.PDA", std::string(800, 'i'));
    writeFile(job + "N_STDLAB.PDA", std::string(800, 'j'));
    struct Case {
        const char* name;
        std::int64_t mode;
        std::int64_t recl;
        int expected;  // 0 connected; 1 refused
        const char* path;
        char firstByte;
        const char* why;
    };
    const Case cases[] = {
        {"N_STDOPR", 1, 4000, 0, "inst/DAT\\PDA\\N_STDOPR.PDA", 'i', "mode 1: installation"},
        {"N_STDOPR", 4, 4000, 0, "inst/DAT\\PDA\\N_STDOPR.PDA", 'i', "mode 4: not in the job"},
        {"N_STDLAB", 4, 800, 0, "job/N_STDLAB.PDA", 'j', "mode 4: the job's own copy"},
        {"N_STDLAB", 2, 800, 0, "job/N_STDLAB.PDA", 'j', "mode 2: the job folder"},
        {"N_STDOPR", 2, 4000, 1, "job/N_STDOPR.PDA", 0, "mode 2: no fall-back"},
        {"N_STDOPR", 3, 4000, 1, "job/N_STDOPR.PDA", 0, "mode 3: no fall-back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        host.failedOpens.clear();
        // Mode 1 reads the installation, modes 2 and 3 the job folder alone, and mode 4 the job
        // folder first and then the installation. N_STDOPR, absent from the job folder, thus opens
        // in mode 4 and is refused in modes 2 and 3.
        const int s = FILOPN(*e, 1, 52, c.name, "PDA", c.mode, c.recl, 1, "DUDFORZZ");
        EXPECT_EQ(s != 0, c.expected != 0);
        EXPECT_EQ(e->files.lastPath, root.str() + c.path);
        if (c.expected == 0) {
            // Four bytes are read from a record of 800 or 4000. A direct read may ask for less
            // than the whole record and still return 0.
            std::array<std::byte, 4> head{};
            EXPECT_EQ(e->files.units.readDirect(52, 1, head), 0);
            EXPECT_EQ(static_cast<char>(head[0]), c.firstByte);
            EXPECT_TRUE(e->files.units.inquire(52)->readOnly);
            EXPECT_TRUE(host.failedOpens.empty());
        } else {
            EXPECT_EQ(host.failedOpens, std::vector<std::string>{root.str() + c.path});
        }
    }
}

// The job folder holds no copy, so mode 4 would otherwise end at the installation's file, filled
// with 'i'. Getting 'h' shows that for a listed name the host's data folder comes before both.
TEST_F(FileLayer, HostDataFolderFirstForListedNames) {
    setPaths("AB12CD", "E101", hd);
    writeFile(hd + "N_STDLAB.PDA", std::string(800, 'h'));
    writeFile(inst + "DAT/PDA/N_STDLAB.PDA", std::string(800, 'i'));
    ASSERT_EQ(FILOPN(*e, 1, 52, "N_STDLAB", "PDA", 4, 800, 1, "DUDFORZZ"), 0);
    std::array<std::byte, 1> b{};
    ASSERT_EQ(e->files.units.readDirect(52, 1, b), 0);
    EXPECT_EQ(static_cast<char>(b[0]), 'h');
}

TEST_F(FileLayer, FailureReportsTheWholePathAndItsLength) {
    // The host receives the path without trailing blanks and its count of characters.
    struct Seen {
        std::string path;
        std::size_t length = 0;
        int calls = 0;
    } seen;
    kalvo_host t = host.table();
    t.user = &seen;
    // The host table holds plain function pointers, so this lambda can capture nothing. It reaches
    // the test's record through the user pointer set above.
    t.file_open_failed = [](void* u, const char* p, size_t n) {
        auto& s = *static_cast<Seen*>(u);
        s.path = p;
        s.length = n;
        ++s.calls;
    };
    e->platform.host.install(&t);
    e->run.paths.jobDir.assign("/nope/");
    EXPECT_NE(FILOPN(*e, 1, 54, "ABCDE   ", "VMT", 0, 80, 0, "DFSEORZZ"), 0);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.path, "/nope/ABCDE.VMT");
    // "/nope/" has 6 characters, "ABCDE" 5 and ".VMT" 4, which makes 15. The three blanks that pad
    // the name are counted neither in the path nor in its length.
    EXPECT_EQ(seen.length, 15u);
}

TEST_F(FileLayer, PathLongerThanItsFieldIsRefused) {
    const std::string longJob = root.str() + std::string(250, 'j') + "/";
    e->run.paths.jobDir.assign(longJob);  // the field itself holds only 256 characters
    // The expected path starts from what the field kept, not from longJob. A full field of 256
    // characters and the 8 of "E101.VMT" give 264, and the assertion below makes sure that the
    // limit is really passed.
    const std::string wanted = std::string(e->run.paths.jobDir.trimmed()) + "E101.VMT";
    ASSERT_GT(wanted.size(), files::kMaxPath);
    // The code asks for a writable file that need not exist, so a path cut to fit would silently
    // create a file under another name. The open has to fail with the length error instead, and
    // the host must see the whole path.
    EXPECT_EQ(FILOPN(*e, 1, 54, "E101", "VMT", 0, 80, 0, "DFSVUWZZ"), ENAMETOOLONG);
    EXPECT_FALSE(e->files.units.connected(54));
    EXPECT_EQ(host.failedOpens, std::vector<std::string>{wanted});  // not cut
    EXPECT_TRUE(fs::is_empty(root.path() / "tmp"));
}

TEST_F(FileLayer, NoDefaultFileForAPathWithoutAName) {
    // A blank job folder and a name beginning with a blank would leave no file name.
    e->run.paths.jobDir.blank();
    const fs::path before = fs::current_path();
    // With a blank job folder the path is relative, so any file created by mistake would land in
    // the current folder. Moving to the job folder puts it where the emptiness check below will
    // find it.
    fs::current_path(job);
    EXPECT_NE(FILOPN(*e, 1, 54, " E101", "VMT", 0, 80, 0, "DFSVUWZZ"), 0);
    fs::current_path(before);
    EXPECT_FALSE(e->files.units.connected(54));
    EXPECT_TRUE(fs::is_empty(job));
    EXPECT_EQ(host.failedOpens, std::vector<std::string>{" E101.VMT"});
}

// Two different failures keep their own codes: a folder standing where the file should be gives
// NotAFile, and a temporary folder that does not exist gives the system's ENOENT. The host's list
// holds both paths in the order of the calls.
TEST_F(FileLayer, FoldersThatCannotHoldTheFile) {
    fs::create_directory(job + "E101.VMT");  // a folder where the job file should be
    EXPECT_EQ(FILOPN(*e, 1, 54, "E101", "VMT", 0, 80, 0, "DFSEORZZ"), recstat::NotAFile);
    e->run.paths.tempDir.assign(root.str() + "gone/");
    EXPECT_EQ(FILOPN(*e, 1, 53, "FORT53", "TMP", 3, 400, 300, "DUDFUWZZ"), ENOENT);
    EXPECT_EQ(host.failedOpens,
              (std::vector<std::string>{job + "E101.VMT", root.str() + "gone/AB12CD53.TMP"}));
}

// The comparison respects case, so "pda" is writable while "PDA" is not, and the four-letter
// "PDAX" counts as PDA. The same holds in path resolution, where lower-case pda leads to the job
// folder.
TEST_F(FileLayer, ReadOnlyExtensions) {
    struct Case {
        const char* ext;
        bool readOnly;
    };
    const Case cases[] = {{"LAN", true},  {"ENG", true},  {"GER", true},  {"FRE", true},
                          {"ITA", true},  {"SPA", true},  {"CHI", true},  {"JPN", true},
                          {"RPD", true},  {"PDA", true},  {"PDAX", true}, {"TMP", false},
                          {"VMT", false}, {"VMI", false}, {"pda", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ext);
        EXPECT_EQ(isReadOnlyExtension(c.ext), c.readOnly);
    }
}

// Letter 6 "R": a file the caller only reads is opened for reading alone, whatever its
// extension.
TEST_F(FileLayer, LetterSixRReadsOnly) {
    writeFile(job + "E101.VMI", "include\n");
    // Operation 3 connects just as 1 does. VMI is not a read-only extension by itself, so the
    // refusal to write below comes from letter 6 alone; the open with letter 6 W then shows the
    // opposite.
    ASSERT_EQ(FILOPN(*e, 3, 20, "E101", "VMI", 2, 0, 0, "DFSEORZZ"), 0);
    EXPECT_TRUE(e->files.units.inquire(20)->readOnly);
    EXPECT_EQ(e->files.units.writeLine(20, "x"), recstat::ReadOnly);
    ASSERT_EQ(FILOPN(*e, 1, 21, "E101", "VMX", 2, 0, 0, "DFSVUWZZ"), 0);
    EXPECT_FALSE(e->files.units.inquire(21)->readOnly);
}

// Work files live in a folder others may write to: a symbolic link planted under a work
// file's predictable name is never followed, whatever the open code; the host hears of a
// file that could not be opened, and the link's target is untouched.
TEST_F(FileLayer, PlantedLinksUnderWorkFileNamesAreRefused) {
    const std::string target = root.str() + "victim.txt";
    writeFile(target, "precious");
    // The codes cover letter 5 as new, unknown, old and scratch, and direct as well as sequential
    // access. New and scratch matter most, since emptying or deleting through the link would
    // destroy the target.
    for (const char* code : {"DUSVNWZZ", "DUSVUWZZ", "DUSVOWZZ", "DUDFUWZZ", "DUSVSWZZ"}) {
        SCOPED_TRACE(code);
        host.failedOpens.clear();
        // Removing a symbolic link deletes the link and not the file it points to. The removal is
        // needed because create_symlink fails when the name is already taken.
        fs::remove(tempFile(61));
        fs::create_symlink(target, tempFile(61));
        EXPECT_NE(FILOPN(*e, 1, 61, "FORT61", "TMP", 3, 400, 0, code), 0);
        EXPECT_FALSE(e->files.units.connected(61));
        EXPECT_EQ(host.failedOpens, std::vector<std::string>{tmp + "AB12CD61.TMP"});
    }
    EXPECT_EQ(readFile(target), "precious");
}

// The job input file is the file at the path the host named, read only: not another file
// whose name differs in case, and never one rebuilt from the job name.
TEST_F(FileLayer, TheJobFileIsExactlyTheNamedFile) {
    writeFile(job + "A.VMT", "upper\n");
    // Only the upper-case file exists, so the differently written name must fail and be reported
    // as the host gave it. The next file, job.txt, shows that the extension need not be VMT
    // either.
    EXPECT_NE(connectJobFile(*e, 54, job + "A.vmt"), 0);
    EXPECT_EQ(host.failedOpens, std::vector<std::string>{job + "A.vmt"});
    writeFile(job + "job.txt", "text\n");
    ASSERT_EQ(connectJobFile(*e, 54, job + "job.txt"), 0);
    const auto info = e->files.units.inquire(54);
    EXPECT_TRUE(info->readOnly);
    EXPECT_EQ(info->form, RecForm::Formatted);
    EXPECT_EQ(e->files.units.readLine(54).text, "text");
    EXPECT_NE(connectJobFile(*e, 54, ""), 0) << "no path: no file";
}

// Each record form through the layer: written, released, connected again and read back.
TEST_F(FileLayer, RoundTripOfEachRecordForm) {
    RecordFiles& u = e->files.units;

    // Component store: direct access, 400-byte records of 100 words.
    ASSERT_EQ(FILOPN(*e, 1, 53, "FORT53", "TMP", 3, 400, 300, "DUDFUWZZ"), 0);
    // Multiples of 0.25 up to 24.75 are exact in a float, so the arrays can be compared for
    // equality without a tolerance.
    std::array<float, 100> rec{};
    for (int i = 0; i < 100; ++i) rec[static_cast<std::size_t>(i)] = 0.25f * static_cast<float>(i);
    // Writing record 7 first leaves records 1 to 6 unwritten, yet they take up their space: the
    // file is 7 x 400 = 2800 bytes long. The release and second connect that follow make the read
    // start from a new connection.
    ASSERT_EQ(u.writeDirect(53, 7, bytesOf(rec)), 0);
    ASSERT_EQ(FILOPN(*e, 2, 53, "FORT53", "TMP", 3, 0, 0, "DUDFUWZZ"), 0);
    ASSERT_EQ(FILOPN(*e, 1, 53, "FORT53", "TMP", 3, 400, 300, "DUDFUWZZ"), 0);
    std::array<float, 100> back{};
    ASSERT_EQ(u.readDirect(53, 7, writableBytesOf(back)), 0);
    EXPECT_EQ(back, rec);
    EXPECT_EQ(fs::file_size(tmp + "AB12CD53.TMP"), 7u * 400u);

    // Hand-over file: one unformatted record made of several blocks.
    ASSERT_EQ(FILOPN(*e, 1, 69, "FORT69", "TMP", 3, 2416, 0, "DUSVNWZZ"), 0);
    const std::array<float, 4> cells{1, 2, 3, 4};
    const std::array<char, 8> trace{'T', 'R', 'A', 'C', ' ', ' ', ' ', ' '};
    // Both blocks go out as one record: 16 bytes of floats and 8 of text make 24, with a four-byte
    // length before and after, so the file has 32 bytes. The 2416 given at connect is not used to
    // pad it.
    ASSERT_EQ(u.writeRecord(69, {bytesOf(cells), bytesOf(trace)}), 0);
    ASSERT_EQ(FILOPN(*e, 2, 69, "FORT69", "TMP", 3, 0, 0, "DUSVNWZZ"), 0);
    // Letter 5 changes from N to O for the second connect. With N the file would be made afresh
    // and the record just written would be lost.
    ASSERT_EQ(FILOPN(*e, 1, 69, "FORT69", "TMP", 3, 2416, 0, "DUSVOWZZ"), 0);
    std::array<float, 4> cellsBack{};
    std::array<char, 8> traceBack{};
    const std::span<std::byte> pieces[] = {writableBytesOf(cellsBack), writableBytesOf(traceBack)};
    EXPECT_EQ(u.readRecord(69, std::span<const std::span<std::byte>>(pieces)).status, 0);
    EXPECT_EQ(cellsBack, cells);
    EXPECT_EQ(traceBack, trace);
    EXPECT_EQ(fs::file_size(tmp + "AB12CD69.TMP"), 4u + 24u + 4u);

    // Formatted: the job file read line by line until end of file.
    writeFile(job + "E101.VMT", "\"Brelvanic/V-MOR\"\r\n[BeginApplication]\r\n");
    ASSERT_EQ(FILOPN(*e, 3, 54, "E101", "VMT", 0, 80, 0, "DFSEORZZ"), 0);
    // The line end is not part of the text: the file has a carriage return before each line feed,
    // and readLine drops both. The third read finds nothing left and returns the end-of-file
    // status.
    EXPECT_EQ(u.readLine(54).text, "\"Brelvanic/V-MOR\"");
    EXPECT_EQ(u.readLine(54).text, "[BeginApplication]");
    EXPECT_EQ(u.readLine(54).status, recstat::EndOfFile);

    // Append: a formatted work file continued after its last line.
    ASSERT_EQ(FILOPN(*e, 1, 51, "FORT51", "TMP", 3, 80, 0, "DFSVUWZZ"), 0);
    ASSERT_EQ(u.writeLine(51, "line 1"), 0);
    ASSERT_EQ(FILOPN(*e, 2, 51, "FORT51", "TMP", 3, 0, 0, "DFSVUWZZ"), 0);
    ASSERT_EQ(FILOPN(*e, 1, 51, "FORT51", "TMP", 3, 80, 0, "DFSVUWAZ"), 0);
    ASSERT_EQ(u.writeLine(51, "line 2"), 0);
    ASSERT_EQ(FILOPN(*e, 2, 51, "FORT51", "TMP", 3, 0, 0, "DFSVUWZZ"), 0);
    EXPECT_EQ(readFile(tmp + "AB12CD51.TMP"), "line 1\nline 2\n");
}

}  // namespace filelayer_test
}  // namespace
}  // namespace kalvo
