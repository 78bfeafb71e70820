// An output named as one of the command's inputs, or as another of its outputs, under its
// own name, another name, a hard link or a symbolic link: every command refuses it before
// it changes anything (exit 1), names both files on standard error, and leaves every file
// of the folder as it was. Each command runs under timeout(1), so a hang fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace same_file_test {

namespace fs = std::filesystem;
using test::readFile;
using test::runProgram;
using test::TempDir;
using test::writeFile;

test::ProcessResult kalvo(std::vector<std::string> args) {
    args.insert(args.begin(), {"20", KALVO_BIN});
    return runProgram("/usr/bin/timeout", args);
}

// Every file of the folder with its bytes (a link: where it leads).
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& f : fs::directory_iterator(folder)) {
        const std::string name = f.path().filename().string();
        files[name] = fs::is_symlink(f.symlink_status()) ? "-> " + fs::read_symlink(f.path()).string()
                                                         : readFile(f.path());
    }
    return files;
}

std::string onePageReport() {
    std::string text = "PAGE 1";
    text.resize(79, ' ');
    return text + " \t1" + std::string(80, '}') + "\r\n";
}

struct Case {
    const char* why;
    // Plants what the case needs beside the job J.VMT, the report R.VMO and the drawing
    // P.VMD of the folder, and gives the command line.
    std::function<std::vector<std::string>(const fs::path& dir)> command;
    const char* names;  // what standard error names as the output, then "is the same file as"
};

std::vector<Case> cases() {
    const auto s = [](const fs::path& p) { return p.string(); };
    return {
        {"run: the results file is the job",
         [&](const fs::path& d) { return std::vector<std::string>{"run", s(d / "J.VMT"), "--results", s(d / "J.VMT")}; },
         "the results file"},
        {"run: the log is the job",
         [&](const fs::path& d) { return std::vector<std::string>{"run", s(d / "J.VMT"), "--log", s(d / "J.VMT")}; },
         "the log"},
        {"run: the results file is a hard link of the job",
         [&](const fs::path& d) {
             fs::create_hard_link(d / "J.VMT", d / "SAME.RES");
             return std::vector<std::string>{"run", s(d / "J.VMT"), "--results", s(d / "SAME.RES")};
         },
         "the results file"},
        {"run: the log is a symbolic link to the job",
         [&](const fs::path& d) {
             fs::create_symlink("J.VMT", d / "SAME.LOG");
             return std::vector<std::string>{"run", s(d / "J.VMT"), "--log", s(d / "SAME.LOG")};
         },
         "the log"},
        {"run: the results file is the run's report (J.VMO)",
         [&](const fs::path& d) { return std::vector<std::string>{"run", s(d / "J.VMT"), "--results", s(d / "J.VMO")}; },
         "the report"},
        {"run: the results file is the run's rich-text report",
         [&](const fs::path& d) {
             return std::vector<std::string>{"run", s(d / "J.VMT"), "--rtf", "--results", s(d / "J.RTF")};
         },
         "the rich-text report"},
        {"run: the log is the results file by default (J.RES)",
         [&](const fs::path& d) { return std::vector<std::string>{"run", s(d / "J.VMT"), "--log", s(d / "J.RES")}; },
         "the log"},
        {"run: a job named as its own report",
         [&](const fs::path& d) {
             fs::copy_file(d / "J.VMT", d / "K.VMO");
             return std::vector<std::string>{"run", s(d / "K.VMO")};
         },
         "the report"},
        {"run: the results file is the drawing collection",
         [&](const fs::path& d) { return std::vector<std::string>{"run", s(d / "J.VMT"), "--results", s(d / "J.VFD")}; },
         "the drawing collection"},
        {"preview: the image is the report",
         [&](const fs::path& d) { return std::vector<std::string>{"preview", s(d / "R.VMO"), "--png", s(d / "R.VMO")}; },
         "the image"},
        {"preview: the image is a symbolic link to the report",
         [&](const fs::path& d) {
             fs::create_symlink("R.VMO", d / "R.png");
             return std::vector<std::string>{"preview", s(d / "R.VMO"), "--png", s(d / "R.png")};
         },
         "the image"},
        {"print: the PDF is a hard link of the report",
         [&](const fs::path& d) {
             fs::create_hard_link(d / "R.VMO", d / "R.pdf");
             return std::vector<std::string>{"print", s(d / "R.VMO")};
         },
         "the PDF"},
        {"plain: the copy is the report",
         [&](const fs::path& d) { return std::vector<std::string>{"plain", s(d / "R.VMO"), s(d / "R.VMO")}; },
         "the plain copy"},
        {"screen: the image is the values file",
         [&](const fs::path& d) {
             writeFile(d / "V.TXT", "12.5\n");
             return std::vector<std::string>{"screen", "--page", "G_MA0016", "--values", s(d / "V.TXT"), "--png",
                                             s(d / "V.TXT")};
         },
         "the image"},
        {"drawing metafile: the metafile is the drawing",
         [&](const fs::path& d) {
             return std::vector<std::string>{"drawing", "metafile", "P.VMD", "P.VMD", "--job", s(d / "J.VMT")};
         },
         "Drawing output \"P.VMD\""},
        {"drawing append: the target is a hard link of the source",
         [&](const fs::path& d) {
             fs::create_hard_link(d / "P.VMD", d / "BOOK.VFD");
             return std::vector<std::string>{"drawing", "append", "P.VMD", "BOOK.VFD", "--job", s(d / "J.VMT")};
         },
         "Drawing output \"BOOK.VFD\""},
        {"drawing wrap: the job onto itself",
         [&](const fs::path& d) {
             return std::vector<std::string>{"drawing", "wrap", "J.VMT", "J.VMT", "--job", s(d / "J.VMT")};
         },
         "Drawing output \"J.VMT\""},
        {"drawing append: the target is the job file",
         [&](const fs::path& d) {
             return std::vector<std::string>{"drawing", "append", "P.VMD", "J.VMT", "--job", s(d / "J.VMT")};
         },
         "Drawing output \"J.VMT\" is the same file as the job file"},
        {"drawing convert: the binary file is a hard link of the command file",
         [&](const fs::path& d) {
             fs::create_hard_link(d / "P.VMD", d / "P.VFD");
             return std::vector<std::string>{"drawing", "convert", "P", "--job", s(d / "J.VMT")};
         },
         "Drawing output \"P.VFD\""},
    };
}

TEST(SameFile, AnOutputThatIsAnInputOrAnotherOutputIsRefusedBeforeAnythingChanges) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.why);
        TempDir root;
        const fs::path dir = root.path() / "job";
        fs::create_directory(dir);
        fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT", dir / "J.VMT");
        writeFile(dir / "R.VMO", onePageReport());
        writeFile(dir / "P.VMD", "M       0       0 0\r\nD   10000   10000 0\r\n");
        const std::vector<std::string> args = c.command(dir);
        const auto before = filesIn(dir);
        const auto r = kalvo(args);
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("is the same file as"), std::string::npos) << r.err;
        EXPECT_EQ(filesIn(dir), before) << "every file as it was, nothing made or removed";
    }
}

// The names a refusal gives are the two paths: the output's and the input's.
TEST(SameFile, TheRefusalNamesBothFiles) {
    TempDir root;
    fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT", root.path() / "J.VMT");
    fs::create_hard_link(root.path() / "J.VMT", root.path() / "OUT.RES");
    const auto r = kalvo({"run", (root.path() / "J.VMT").string(), "--results", (root.path() / "OUT.RES").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("the results file " + (root.path() / "OUT.RES").string() +
                         " is the same file as the job file " + (root.path() / "J.VMT").string()),
              std::string::npos)
        << r.err;
}

// Every file under `folder` with its bytes, folders as "<folder>".
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& f : fs::recursive_directory_iterator(folder))
        files[fs::relative(f.path(), folder).string()] = f.is_directory() ? "<folder>" : readFile(f.path());
    return files;
}

// A results file, log or job named as a file the run or `kalvo clean` owns is refused before
// anything is made (exit 1, the file named): the scratch files of the temporary folder, the
// run's lock there and the files of the run identifier that clean deletes (<run id>.VQX and
// .VMB beside the scratch files, in a --temp folder, its VMORTEMP sub-folder and the system's
// temporary folder a clean without --temp clears; <run id>.XML in the job's folder). Before,
// `--results td/E103.VMB` ran with exit 0 and a later clean deleted the results, and
// `--results td/.kalvo-E103.lock` stopped on its own lock, leaving it and a log behind.
TEST(SameFile, ANameTheRunOrCleanOwnsIsRefusedBeforeAnythingIsMade) {
    struct Owned {
        const char* why;
        std::vector<std::string> args;  // after "run job/J.VMT"; "@" stands for the root folder
        const char* named;              // the file standard error names, under the root
    };
    const Owned cases[] = {
        {"results: <run id>.VMB in --temp", {"--temp", "@job/td", "--results", "@job/td/J.VMB"}, "job/td/J.VMB"},
        {"results: <run id>.VQX in --temp, any case", {"--temp", "@job/td", "--results", "@job/td/J.vqx"}, "job/td/J.vqx"},
        {"log: <run id>.VMB in --temp", {"--temp", "@job/td", "--log", "@job/td/J.VMB"}, "job/td/J.VMB"},
        {"results: the run's lock in --temp", {"--temp", "@job/td", "--results", "@job/td/.kalvo-J.lock"},
         "job/td/.kalvo-J.lock"},
        {"results: a scratch file, padded", {"--temp", "@job/td", "--results", "@job/td/J     53.TMP"},
         "job/td/J     53.TMP"},
        {"log: a scratch file as clean also matches it, unpadded", {"--temp", "@job/td", "--log", "@job/td/J61.tmp"},
         "job/td/J61.tmp"},
        {"results: a scratch file in the VMORTEMP sub-folder the engine takes",
         {"--temp", "@job/td", "--results", "@job/td/VMORTEMP/J     61.TMP"}, "job/td/VMORTEMP/J     61.TMP"},
        {"results: <run id>.XML in the job's folder", {"--results", "@job/J.XML"}, "job/J.XML"},
        {"results: <run id>.VMB in the system's temporary folder, which clean clears",
         {"--results", "@sys/J.VMB"}, "sys/J.VMB"},
    };
    for (const Owned& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir root;
        const fs::path dir = root.path() / "job";
        fs::create_directories(dir / "td" / "VMORTEMP");
        fs::create_directories(root.path() / "sys");
        fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT", dir / "J.VMT");
        std::vector<std::string> args = {"20", KALVO_BIN, "run", (dir / "J.VMT").string()};
        for (const std::string& a : c.args) args.push_back(a[0] == '@' ? (root.path() / a.substr(1)).string() : a);
        const auto before = filesUnder(root.path());
        const auto r = runProgram("/usr/bin/timeout", args, {{"TMPDIR", (root.path() / "sys").string()}});
        EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
        EXPECT_NE(r.err.find((root.path() / c.named).string() + " is a name of run J's own"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("nothing written"), std::string::npos) << r.err;
        EXPECT_EQ(filesUnder(root.path()), before) << "nothing made or removed";
    }
}

}  // namespace same_file_test
}  // namespace
}  // namespace kalvo
