// The outputs of the host tools on hostile names, through the kalvo binary: print and plain
// never delete or empty the report nor replace anything but a regular file; the screen's
// values file is read only as a regular file of at most a value line; drawing outputs and a
// run's results file and log are never written through a symbolic link; print's copies are
// bounded. Every command that could hang runs under timeout(1), so a hang fails (exit 124)
// instead of stopping the suite.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace hostile_outputs_test {

namespace fs = std::filesystem;
using test::readFile;
using test::runProgram;
using test::TempDir;
using test::writeFile;

constexpr const char* kTimeout = "/usr/bin/timeout";
constexpr const char* kLimit = "20";  // seconds; every command here takes well under one
// The print of 1998 pages takes a quarter of a second, but eight seconds and more in a
// sanitizer build on a loaded machine: its limit still tells a hang from a slow run.
constexpr const char* kLongLimit = "120";

test::ProcessResult kalvo(std::vector<std::string> args, const char* limit = kLimit) {
    args.insert(args.begin(), {limit, KALVO_BIN});
    return runProgram(kTimeout, args);
}

// A one-page report as a run writes it: the page line, a TAB, its control character and its
// template line.
std::string onePageReport() {
    std::string text = "PAGE 1";
    text.resize(79, ' ');
    return text + " \t1" + std::string(80, '}') + "\r\n";
}

// The files a refused output leaves behind beside the report: none made by the tool.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(folder)) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What stands under the output's name before the command, and how it must be afterwards.
struct OutputCase {
    const char* why;
    std::function<fs::path(const fs::path& dir, const fs::path& report)> plant;  // the output
    const char* says;  // empty: the output is written
    int exitCode = 3;  // of a refusal: 1 for an output that is the command's own input
};

std::vector<OutputCase> outputCases() {
    return {
        {"the report itself", [](const fs::path&, const fs::path& r) { return r; },
         "is the same file as the report", 1},
        {"the report under another name (a hard link)",
         [](const fs::path& d, const fs::path& r) {
             fs::create_hard_link(r, d / "SAME.OUT");
             return d / "SAME.OUT";
         },
         "is the same file as the report", 1},
        {"an empty folder",
         [](const fs::path& d, const fs::path&) {
             fs::create_directory(d / "FOLDER.OUT");
             return d / "FOLDER.OUT";
         },
         "is a folder"},
        {"a FIFO",
         [](const fs::path& d, const fs::path&) {
             EXPECT_EQ(::mkfifo((d / "FIFO.OUT").c_str(), 0600), 0);
             return d / "FIFO.OUT";
         },
         "is not a regular file"},
        {"a link to a file outside the folder",
         [](const fs::path& d, const fs::path&) {
             writeFile(d.parent_path() / "outside.txt", "outside\n");
             fs::create_symlink(d.parent_path() / "outside.txt", d / "LINK.OUT");
             return d / "LINK.OUT";
         },
         "is a symbolic link"},
        {"a regular file of an earlier output",
         [](const fs::path& d, const fs::path&) {
             writeFile(d / "OLD.OUT", "old\n");
             return d / "OLD.OUT";
         },
         ""},
    };
}

// For print --out, plain and preview --png: a refused output leaves the report, what stands
// under the output's name and the folder as they were (exit 3, or 1 for the report itself,
// the reason on standard error); a regular file is replaced by the whole new output.
void checkOutputs(const char* tool,
                  const std::function<std::vector<std::string>(const fs::path&, const fs::path&)>& args,
                  const std::function<bool(const std::string&)>& isOutput) {
    for (const OutputCase& c : outputCases()) {
        SCOPED_TRACE(std::string(tool) + ": " + c.why);
        TempDir root;
        const fs::path dir = root.path() / "job";
        fs::create_directory(dir);
        const fs::path report = dir / "R.VMO";
        writeFile(report, onePageReport());
        const fs::path out = c.plant(dir, report);
        const auto before = namesIn(dir);
        const auto r = kalvo(args(report, out));
        EXPECT_EQ(readFile(report), onePageReport()) << "the report is kept";
        if (*c.says != '\0') {
            EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_EQ(namesIn(dir), before) << "nothing made or removed";
            const auto kind = fs::symlink_status(out).type();
            EXPECT_NE(kind, fs::file_type::not_found) << "what stood there stays";
            if (fs::is_symlink(fs::symlink_status(out))) {
                EXPECT_EQ(readFile(root.path() / "outside.txt"), "outside\n");
            }
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_TRUE(isOutput(readFile(out)));
            EXPECT_EQ(namesIn(dir), before) << "no folder or file of the work left beside it";
        }
    }
}

TEST(HostileOutputs, PrintNeverReplacesTheReportOrAnythingButARegularFile) {
    checkOutputs(
        "print",
        [](const fs::path& report, const fs::path& out) {
            return std::vector<std::string>{"print", report.string(), "--out", out.string()};
        },
        [](const std::string& text) { return text.rfind("%PDF", 0) == 0; });
}

TEST(HostileOutputs, PlainNeverReplacesTheReportOrAnythingButARegularFile) {
    checkOutputs(
        "plain",
        [](const fs::path& report, const fs::path& out) {
            return std::vector<std::string>{"plain", report.string(), out.string()};
        },
        [](const std::string& text) { return text == "PAGE 1" + std::string(73, ' ') + " \n"; });
}

TEST(HostileOutputs, PreviewNeverReplacesTheReportOrAnythingButARegularFile) {
    checkOutputs(
        "preview",
        [](const fs::path& report, const fs::path& out) {
            return std::vector<std::string>{"preview", report.string(), "--png", out.string(),
                                            "--width", "40", "--height", "30"};
        },
        [](const std::string& text) { return text.rfind("\x89PNG", 0) == 0; });
}

// The screen's image: a link (to a file outside the folder, or to nothing), a FIFO and a
// folder under its name are refused (exit 3) and left as they are, nothing is made where a
// link leads and nothing waits on the FIFO; a regular file is replaced by the image.
TEST(HostileOutputs, TheScreenImageIsWrittenOnlyAsARegularFile) {
    struct Case {
        const char* why;
        std::function<void(const fs::path& out, const fs::path& outside)> plant;
        const char* says;  // empty: written
    };
    const Case cases[] = {
        {"a link to a file outside the folder",
         [](const fs::path& out, const fs::path& outside) {
             writeFile(outside, "outside\n");
             fs::create_symlink(outside, out);
         },
         "is a symbolic link"},
        {"a link to nothing", [](const fs::path& out, const fs::path& outside) { fs::create_symlink(outside, out); },
         "is a symbolic link"},
        {"a FIFO", [](const fs::path& out, const fs::path&) { ASSERT_EQ(::mkfifo(out.c_str(), 0600), 0); },
         "is not a regular file"},
        {"a folder", [](const fs::path& out, const fs::path&) { fs::create_directory(out); }, "is a folder"},
        {"an earlier image", [](const fs::path& out, const fs::path&) { writeFile(out, "old\n"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir root;
        const fs::path dir = root.path() / "work";
        fs::create_directory(dir);
        const fs::path out = dir / "S.png", outside = root.path() / "outside.png";
        c.plant(out, outside);
        const auto before = namesIn(dir);
        const auto r = kalvo({"screen", "--page", "G_MA0016", "--png", out.string(), "--width", "80", "--height", "50"});
        if (*c.says != '\0') {
            EXPECT_EQ(r.exitCode, 3) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_NE(fs::symlink_status(out).type(), fs::file_type::regular) << "what stood there stays";
            if (fs::exists(outside)) {
                EXPECT_EQ(readFile(outside), "outside\n");
            }
            if (std::string(c.why) == "a link to nothing") {
                EXPECT_FALSE(fs::exists(outside)) << "nothing made through it";
            }
        } else {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(readFile(out).rfind("\x89PNG", 0), 0u);
        }
        EXPECT_EQ(namesIn(dir), before) << "no folder or file of the work left beside it";
    }
}

// The copies stand for the print dialog's: 1 to 999; any other count is a usage error
// (exit 1) that writes nothing.
TEST(HostileOutputs, PrintCopiesAreBounded) {
    TempDir dir;
    const fs::path report = dir.path() / "R.VMO";
    writeFile(report, onePageReport());
    for (const char* copies : {"0", "1000", "100000", "-3"}) {
        SCOPED_TRACE(copies);
        const auto r = kalvo({"print", report.string(), "--copies", copies});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find("print: --copies is 1 to 999"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir.path() / "R.pdf"));
    }
    const auto r = kalvo({"print", report.string(), "--copies", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir.path() / "R.pdf"));
}

// A drawing source that is a FIFO nobody writes to holds no drawing and is not read: convert,
// append and metafile end at once with "no drawing there" (exit 2) instead of waiting.
TEST(HostileOutputs, ADrawingSourceThatIsAFifoIsNotWaitedOn) {
    const std::vector<std::vector<std::string>> commands = {
        {"convert", "PIPE"}, {"append", "PIPE.VMD", "BOOK.VFD"}, {"metafile", "PIPE.VMD", "PLAN.WMF"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        TempDir dir;
        ASSERT_EQ(::mkfifo((dir.path() / "PIPE.VMD").c_str(), 0600), 0);
        std::vector<std::string> args = {"drawing"};
        args.insert(args.end(), command.begin(), command.end());
        args.insert(args.end(), {"--job", (dir.path() / "J.VMT").string()});
        const auto r = kalvo(args);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find("no drawing there"), std::string::npos) << r.err;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"PIPE.VMD"}) << "nothing written";
    }
}

// An image of the screen or of a preview sheet has at most 100,000,000 pixels (10000 x 10000):
// the largest sizes the options take (32767 x 32767, 10001 x 10000) are a usage error that
// says the limit, at once and without a file.
TEST(HostileOutputs, AnImageHasAtMostAHundredMegapixels) {
    TempDir dir;
    const fs::path report = dir.path() / "R.VMO";
    writeFile(report, onePageReport());
    for (const auto& [w, h] : {std::pair{"32767", "32767"}, std::pair{"10001", "10000"}}) {
        SCOPED_TRACE(std::string(w) + " x " + h);
        for (bool preview : {true, false}) {
            const auto r = preview ? kalvo({"preview", report.string(), "--png", (dir.path() / "P.png").string(),
                                            "--width", w, "--height", h})
                                   : kalvo({"screen", "--page", "G_MA0016", "--png", (dir.path() / "S.png").string(),
                                            "--width", w, "--height", h});
            EXPECT_EQ(r.exitCode, 1) << r.err;
            EXPECT_NE(r.err.find("more than an image may have (100000000)"), std::string::npos) << r.err;
        }
    }
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"R.VMO"});
}

// A print makes at most 10000 pages, the report's pages in the range times the copies: 11
// pages x 910 copies = 10010 is a usage error that says the limit and writes nothing; pages
// 2 to 3 of the same report x 999 copies = 1998 pages are printed.
TEST(HostileOutputs, APrintMakesAtMostTenThousandPages) {
    TempDir dir;
    const fs::path report = dir.path() / "R.VMO";
    std::string text;
    for (int page = 1; page <= 11; ++page) {
        std::string line = "PAGE " + std::to_string(page);
        line.resize(79, ' ');
        text += line + " \t1" + std::string(80, '}') + "\r\n";
    }
    writeFile(report, text);
    const auto r = kalvo({"print", report.string(), "--copies", "910"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("more than 10000 pages"), std::string::npos) << r.err;
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"R.VMO"});
    const auto two =
        kalvo({"print", report.string(), "--pages", "2-3", "--copies", "999"}, kLongLimit);
    EXPECT_EQ(two.exitCode, 0) << two.err << "2 pages x 999 copies = 1998 pages";
}

// The values file of the screen is a regular file of at most a value line (2000 bytes): a
// link to a device that never ends, a FIFO nobody writes to and a file one byte too large
// are refused (exit 3, the reason on standard error); a file of 2000 bytes is shown.
TEST(HostileOutputs, TheScreenValuesFileIsARegularFileOfAValueLine) {
    TempDir dir;
    const fs::path values = dir.path() / "values";
    struct Case {
        const char* why;
        std::function<void()> plant;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"a link to a device that never ends", [&] { fs::create_symlink("/dev/zero", values); }, 3,
         "it is not a regular file"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(values.c_str(), 0600), 0); }, 3,
         "it is not a regular file"},
        {"2001 bytes", [&] { writeFile(values, std::string(2000, 'x') + "\n"); }, 3,
         "larger than a value line (2000 bytes)"},
        {"2000 bytes: the line's end byte last", [&] {
             writeFile(values, "12.5\x03" + std::string(1994, 'x') + "\x19");
         },
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove(values);
        c.plant();
        const auto r = kalvo({"screen", "--page", "G_MA0016", "--values", values.string(), "--ansi"});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// The drawing outputs of the job's folder: a link planted under the output's name (to a
// file outside the folder, there or not) is not written through and a FIFO is not waited
// on; the command is refused (exit 1) with a status-log line saying why, and the file the
// link leads to stays as it was (or is not made).
TEST(HostileOutputs, DrawingOutputsAreNeverWrittenThroughALink) {
    enum class Plant { LinkToNothing, LinkToAFile, Fifo, HardLink };
    struct Case {
        std::vector<std::string> args;
        const char* output;
        Plant plant;
    };
    const Case cases[] = {
        {{"convert", "LINES"}, "LINES.VFD", Plant::LinkToNothing},
        {{"append", "LINES.VMD", "BOOK.VFD"}, "BOOK.VFD", Plant::LinkToAFile},
        {{"wrap", "LINES.VMD", "BOOK.VFD"}, "BOOK.VFD", Plant::LinkToNothing},
        {{"metafile", "LINES.VMD", "PLAN.WMF"}, "PLAN.WMF", Plant::LinkToAFile},
        {{"append", "LINES.VMD", "BOOK.VFD"}, "BOOK.VFD", Plant::Fifo},
        {{"convert", "LINES"}, "LINES.VFD", Plant::HardLink},
        {{"append", "LINES.VMD", "BOOK.VFD"}, "BOOK.VFD", Plant::HardLink},
        {{"wrap", "LINES.VMD", "BOOK.VFD"}, "BOOK.VFD", Plant::HardLink},
        {{"metafile", "LINES.VMD", "PLAN.WMF"}, "PLAN.WMF", Plant::HardLink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.output);
        TempDir root;
        const fs::path job = root.path() / "job";
        fs::create_directory(job);
        writeFile(job / "LINES.VMD", "M       0       0 0\r\nD   10000   10000 0\r\n");
        const fs::path outside = root.path() / "outside.bin";
        if (c.plant == Plant::Fifo) {
            ASSERT_EQ(::mkfifo((job / c.output).c_str(), 0600), 0);
        } else if (c.plant == Plant::HardLink) {
            writeFile(outside, "outside\n");
            fs::create_hard_link(outside, job / c.output);
        } else {
            if (c.plant == Plant::LinkToAFile) writeFile(outside, "outside\n");
            fs::create_symlink(outside, job / c.output);
        }
        std::vector<std::string> args = {"drawing"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--job", (job / "J.VMT").string()});
        const auto r = kalvo(args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        const char* why = c.plant == Plant::Fifo       ? "is not a regular file"
                          : c.plant == Plant::HardLink ? "has more than one link (a hard link)"
                                                       : "is a symbolic link";
        EXPECT_NE(r.err.find(std::string("Drawing output \"") + c.output + "\" " + why), std::string::npos)
            << r.err;
        if (c.plant == Plant::LinkToAFile || c.plant == Plant::HardLink) {
            EXPECT_EQ(readFile(outside), "outside\n");
        } else {
            EXPECT_FALSE(fs::exists(outside)) << "nothing made through the link";
        }
    }
}

// A run's results file and status log named by a link (planted in the job's folder, leading
// out of it) or by a FIFO: the run is refused (exit 3) and says why; nothing is made or
// changed where the link leads.
TEST(HostileOutputs, ARunNeverWritesItsResultsOrLogThroughALink) {
    enum class Plant { Link, Fifo, HardLink };
    for (const char* which : {"--results", "--log"}) {
        for (Plant plant : {Plant::Link, Plant::Fifo, Plant::HardLink}) {
            SCOPED_TRACE(std::string(which) + (plant == Plant::Fifo   ? ", a FIFO"
                                               : plant == Plant::Link ? ", a link"
                                                                      : ", a hard link"));
            TempDir root;
            const fs::path job = root.path() / "job";
            fs::create_directories(job / "tmp");
            fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT", job / "E101.VMT");
            const fs::path named = job / "OUT.TXT";
            const fs::path outside = root.path() / "outside.txt";
            if (plant == Plant::Fifo) {
                ASSERT_EQ(::mkfifo(named.c_str(), 0600), 0);
            } else if (plant == Plant::Link) {
                fs::create_symlink(outside, named);
            } else {
                writeFile(outside, "outside\n");
                fs::create_hard_link(outside, named);
            }
            const auto r = kalvo({"run", (job / "E101.VMT").string(), "--temp", (job / "tmp").string(),
                                  which, named.string()});
            EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
            EXPECT_NE(r.err.find(plant == Plant::Fifo   ? "it is not a regular file"
                                 : plant == Plant::Link ? "it is a symbolic link"
                                                        : "it has more than one link (a hard link)"),
                      std::string::npos)
                << r.err;
            if (plant == Plant::HardLink) {
                EXPECT_EQ(readFile(outside), "outside\n") << "the file outside is not written";
            } else {
                EXPECT_FALSE(fs::exists(outside)) << "nothing made through the link";
            }
        }
    }
}

// Every output of a run follows one rule: the report (<run id>.VMO, or .RTF with --rtf) and
// the drawing collection (<run id>.VFD) of the job's folder, and the scratch files of a
// --temp folder, are made or replaced only as regular files of one name. A folder, a FIFO,
// a symbolic link or a hard link to a file outside under such a name refuses the run (exit
// 3), which names the file; what stood there stays, and the file outside is not written.
TEST(HostileOutputs, EveryOutputOfARunIsARegularFileOfOneName) {
    enum class Plant { Folder, Fifo, Link, HardLink };
    struct Case {
        const char* name;  // in the job's folder, or with a leading "tmp/" in --temp
        Plant plant;
        std::vector<std::string> more;
        const char* says;
    };
    const Case cases[] = {
        {"E101.VMO", Plant::Folder, {}, "E101.VMO: it is a folder"},
        {"E101.VMO", Plant::Fifo, {}, "E101.VMO: it is not a regular file"},
        {"E101.VMO", Plant::Link, {}, "E101.VMO: it is a symbolic link"},
        {"E101.VMO", Plant::HardLink, {}, "E101.VMO: it has more than one link (a hard link)"},
        {"E101.RTF", Plant::Link, {"--rtf"}, "E101.RTF: it is a symbolic link"},
        {"E101.RTF", Plant::HardLink, {"--rtf"}, "E101.RTF: it has more than one link (a hard link)"},
        {"E101.VFD", Plant::Fifo, {}, "E101.VFD: it is not a regular file"},
        {"E101.VFD", Plant::HardLink, {}, "E101.VFD: it has more than one link (a hard link)"},
        {"tmp/E101  53.TMP", Plant::HardLink, {}, "file could not be opened or written whole: "},
        {"tmp/E101  63.TMP", Plant::HardLink, {}, "file could not be opened or written whole: "},
        {"tmp/E101  67.TMP", Plant::HardLink, {}, "file could not be opened or written whole: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir root;
        const fs::path job = root.path() / "job";
        fs::create_directories(job / "tmp");
        fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT", job / "E101.VMT");
        const fs::path named = job / c.name, outside = root.path() / "outside.txt";
        writeFile(outside, "outside\n");
        switch (c.plant) {
            case Plant::Folder: fs::create_directory(named); break;
            case Plant::Fifo: ASSERT_EQ(::mkfifo(named.c_str(), 0600), 0); break;
            case Plant::Link: fs::create_symlink(outside, named); break;
            case Plant::HardLink: fs::create_hard_link(outside, named); break;
        }
        const auto kind = fs::symlink_status(named).type();
        std::vector<std::string> args = {"run", (job / "E101.VMT").string(), "--temp", (job / "tmp").string()};
        args.insert(args.end(), c.more.begin(), c.more.end());
        const auto r = kalvo(args);
        EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(named.filename().string()), std::string::npos) << r.err;
        EXPECT_EQ(fs::symlink_status(named).type(), kind) << "what stood there stays";
        EXPECT_EQ(readFile(outside), "outside\n") << "the file outside is not written";
    }
}

// Every scratch and hand-over file a run of the fixed-tubesheet sample unit makes in its
// --temp folder ("E103  NN.TMP", units 53 to 74) refuses a hard link to a file outside
// planted under its name, as the README says (exit 3, the file named): the link is neither
// unlinked nor written through. Units 55, 61, 69, 73 and 74, made afresh, unlinked it and ran
// on with exit 0. Three units are also tried with the other plants (a symbolic link, a FIFO,
// a folder).
TEST(HostileOutputs, EveryScratchNameOfARunRefusesWhatStandsThere) {
    enum class Plant { HardLink, Link, Fifo, Folder };
    const int units[] = {53, 54, 55, 61, 63, 67, 69, 73, 74};
    const Plant others[] = {Plant::Link, Plant::Fifo, Plant::Folder};
    std::vector<std::pair<int, Plant>> cases;
    for (const int unit : units) cases.emplace_back(unit, Plant::HardLink);
    for (int k = 0; k < 3; ++k) cases.emplace_back(units[2 * k + 2], others[k]);
    for (const auto& [unit, plant] : cases) {
        const std::string name = "E103  " + std::to_string(unit) + ".TMP";
        SCOPED_TRACE(name + (plant == Plant::HardLink ? ", a hard link"
                             : plant == Plant::Link   ? ", a symbolic link"
                             : plant == Plant::Fifo   ? ", a FIFO"
                                                      : ", a folder"));
        TempDir root;
        const fs::path job = root.path() / "job", tmp = job / "tmp";
        fs::create_directories(tmp);
        fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E103.VMT", job / "E103.VMT");
        const fs::path named = tmp / name, outside = root.path() / "outside.txt";
        writeFile(outside, "outside\n");
        switch (plant) {
            case Plant::HardLink: fs::create_hard_link(outside, named); break;
            case Plant::Link: fs::create_symlink(outside, named); break;
            case Plant::Fifo: ASSERT_EQ(::mkfifo(named.c_str(), 0600), 0); break;
            case Plant::Folder: fs::create_directory(named); break;
        }
        const auto kind = fs::symlink_status(named).type();
        const auto r = kalvo({"run", (job / "E103.VMT").string(), "--temp", tmp.string(), "--quiet"});
        EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
        EXPECT_NE(r.err.find("file could not be opened"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
        EXPECT_EQ(fs::symlink_status(named).type(), kind) << "what stood there stays";
        EXPECT_EQ(readFile(outside), "outside\n") << "the file outside is not written";
        if (plant == Plant::HardLink) {
            EXPECT_EQ(fs::hard_link_count(outside), 2u) << "nor unlinked";
        }
    }
}

// The exit status of a run as an ordinary user who cannot reach the program.
constexpr int kOutOfReach = 125;

// The program run as an ordinary user: as itself when the test is not the superuser, else
// with the user and group ids of "nobody" (65534), for whom permissions hold.
test::ProcessResult kalvoAsOrdinaryUser(std::vector<std::string> args, const fs::path& out, const fs::path& err) {
    if (::geteuid() != 0) {
        auto r = kalvo(args);
        writeFile(out, r.out);
        writeFile(err, r.err);
        return r;
    }
    std::vector<std::string> store = {KALVO_BIN};
    store.insert(store.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : store) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0) ::_exit(126);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(126);
        // A build in a folder only its owner may enter (a clone in a private temporary
        // folder) is out of the ordinary user's reach: told apart from a failed run.
        if (::access(KALVO_BIN, X_OK) != 0) ::_exit(kOutOfReach);
        ::alarm(20);  // a hang fails instead of stopping the suite
        ::execv(KALVO_BIN, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    test::ProcessResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

// Sets or clears the immutable flag of a file; false when the file system or the user's
// rights do not allow it.
bool setImmutable(const fs::path& p, bool on) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

// A report of an earlier run that the run cannot remove is never appended to: the run stops
// (exit 3) naming the report, which stays as it was, and the results file and the log stand
// as they did (none made where none was). A job folder without write permission holding a
// writable report, run by an ordinary user (before, it ran with exit 0 and two reports in one
// file); and a report the removal itself fails on (an immutable file), where the file system
// and the user's rights allow one to be made.
TEST(HostileOutputs, AnEarlierReportThatCannotBeRemovedStopsTheRun) {
    const std::string earlier = "a report of an earlier run\r\n";
    for (const bool immutable : {false, true}) {
        SCOPED_TRACE(immutable ? "an immutable report" : "a job folder without write permission");
        TempDir root;
        ::chmod(root.path().c_str(), 0755);
        const fs::path job = root.path() / "job", elsewhere = root.path() / "elsewhere";
        fs::create_directories(job);
        fs::create_directories(elsewhere);
        ::chmod(elsewhere.c_str(), 0777);
        fs::copy_file(std::string(KALVO_SOURCE_DIR) + "/examples/E103.VMT", job / "E103.VMT");
        const fs::path report = job / "E103.VMO";
        writeFile(report, earlier);
        writeFile(elsewhere / "E.RES", "OldKey,1.000000,0\n");
        ::chmod(report.c_str(), 0666);
        const std::vector<std::string> args = {"run", (job / "E103.VMT").string(), "--results",
                                               (elsewhere / "E.RES").string(), "--log",
                                               (elsewhere / "E.LOG").string(), "--quiet"};
        test::ProcessResult r;
        if (immutable) {
            if (!setImmutable(report, true)) {
                std::printf("immutable case not run: this file system or user cannot make a file immutable\n");
                continue;
            }
            r = kalvo(args);
            setImmutable(report, false);
        } else {
            ::chmod(job.c_str(), 0555);
            r = kalvoAsOrdinaryUser(args, root.path() / "out", root.path() / "err");
            ::chmod(job.c_str(), 0755);
            if (r.exitCode == kOutOfReach) {
                std::printf("ordinary-user case not run: the program lies where that user cannot reach it\n");
                continue;
            }
        }
        EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
        EXPECT_NE(r.err.find("cannot remove the report of an earlier run, " + report.string()), std::string::npos)
            << r.err;
        EXPECT_EQ(readFile(report), earlier) << "nothing appended";
        EXPECT_EQ(readFile(elsewhere / "E.RES"), "OldKey,1.000000,0\n") << "the results file stands as it was";
        EXPECT_FALSE(fs::exists(elsewhere / "E.LOG")) << "no log made";
    }
}

}  // namespace hostile_outputs_test
}  // namespace
}  // namespace kalvo
