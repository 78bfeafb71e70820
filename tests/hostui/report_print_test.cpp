// Whole reports of real runs printed: every line of the plain copy is on a printed page,
// in order, and a printed line that the plain copy does not hold is the repeated heading of
// a report page that goes on on a second printed page. The jobs: the example job and a
// whole BEM exchanger under the TEMA rules (BEMT.VMT beside this file).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine.h"
#include "hostui/copies.h"
#include "hostui/pagereader.h"
#include "hostui/print.h"
#include "support/fakes/recording_device.h"
#include "support/files.h"
#include "support/run_binary.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace report_print_test {

namespace fs = std::filesystem;

// A line as compared: its characters without blanks and vertical bars (drawn as lines), and
// then without runs of two or more dashes (printing draws such a run as a rule, as it does
// the "---" of a value that is not computed); a single '-' (a minus) stays.
std::string comparable(const std::string& line) {
    std::string kept;
    for (const char c : line)
        if (c != ' ' && c != '|' && c != '\r') kept += c;
    std::string out;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const bool inRun = kept[i] == '-' && ((i > 0 && kept[i - 1] == '-') ||
                                              (i + 1 < kept.size() && kept[i + 1] == '-'));
        if (!inRun) out += kept[i];
    }
    return out;
}

// The recording canvas that notes each text drawn with its page and its line's y.
struct LineDevice : test::RecordingDevice {
    const PrintState* state = nullptr;
    std::vector<std::pair<std::pair<int, int>, std::string>>* texts = nullptr;
    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override {
        RecordingDevice::textOut(x, y, text);
        texts->push_back({{state->pagesDrawn, y}, std::string(text)});
    }
};

class WholeReport : public ::testing::Test {
  protected:
    test::RunTree tree_{test::RunTree::Install::Empty};
    Engine& e = *tree_.e;
    test::TempDir work_;

    WholeReport() {
        fs::create_directories(tree_.inst);
        fs::create_directories(tree_.job);
    }

    // The report of the job run by the kalvo program in a folder of its own.
    std::string runJob(const fs::path& job) {
        fs::copy_file(job, work_.path() / job.filename());
        const auto r = test::runProgram(KALVO_BIN, {"run", (work_.path() / job.filename()).string(), "--quiet"});
        // A run that went through, with or without Errors (E101 posts two).
        EXPECT_TRUE(r.exitCode == test::kRunDone || r.exitCode == test::kRunDoneWithErrors) << r.err;
        for (const auto& f : fs::directory_iterator(work_.path()))
            if (f.path().extension() == ".VMO") return f.path().string();
        ADD_FAILURE() << "no report written";
        return {};
    }

    // The lines of the printed pages, in order, as the print drew them.
    std::vector<std::string> printedLines(const std::string& report) {
        std::vector<std::pair<std::pair<int, int>, std::string>> texts;
        e.hostui.print.makeTarget = [&](GfxSize size) {
            auto d = std::make_unique<LineDevice>();
            d->client = {0, 0, size.cx, size.cy};
            d->state = &e.hostui.print;
            d->texts = &texts;
            return d;
        };
        PrintReportFile(e, report, "", PrintOptions{});
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i == 0 || texts[i].first != texts[i - 1].first) lines.emplace_back();
            lines.back() += texts[i].second;
        }
        return lines;
    }

    std::vector<std::string> plainLines(const std::string& report) {
        const std::string copy = work_.str() + "COPY.VMX";
        EXPECT_EQ(WritePlainReport(e, report, copy), 0);
        std::vector<std::string> lines;
        std::istringstream in(test::readFile(copy));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(WholeReport, EveryLineOfThePlainCopyIsPrinted) {
    struct Job {
        fs::path file;
        std::vector<std::string> printed;  // texts the printed pages must show
        const char* why;
    };
    const fs::path src(KALVO_SOURCE_DIR);
    const Job jobs[] = {
        {src / "examples" / "E101.VMT", {"SEISMICFORCES", "Seismicmoment,inft*lbf"}, "the example job"},
        {src / "tests" / "hostui" / "BEMT.VMT",
         {"SEISMICFORCES", "Lowerlimit0.3SDSIeW", "Seismicmoment,inft*lbf", "Velocitypressure,inlbf/ft2",
          "Windmoment,inft*lbf"},
         "a whole BEM exchanger"},
    };
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.why);
        const std::string report = runJob(job.file);
        ASSERT_FALSE(report.empty());
        const std::vector<std::string> printed = printedLines(report);
        std::vector<std::string> plain = plainLines(report);
        ASSERT_FALSE(plain.empty());
        for (const std::string& line : plain) {
            EXPECT_EQ(line.find("[Section"), std::string::npos) << "a marker in the plain copy: " << line;
            EXPECT_EQ(line.find(" Break --"), std::string::npos) << "a marker in the plain copy: " << line;
        }
        // Each plain line that shows anything, in order, among the printed lines; the printed
        // lines passed over are headings of continued pages.
        std::size_t at = 0;
        for (const std::string& line : plain) {
            const std::string want = comparable(line);
            if (want.empty()) continue;
            std::size_t found = at;
            while (found < printed.size() && comparable(printed[found]) != want) ++found;
            ASSERT_LT(found, printed.size()) << "not printed: " << line;
            // A printed line of dashes alone (the "---" of fields without a value, printed as
            // text) compares empty, as its plain line does, which is passed over above.
            for (std::size_t k = at; k < found; ++k)
                if (!comparable(printed[k]).empty()) {
                    EXPECT_NE(printed[k].find("(continued)"), std::string::npos)
                        << "printed but not in the plain copy: " << printed[k];
                }
            at = found + 1;
        }
        std::string all;
        for (const std::string& l : printed) all += comparable(l) + "\n";
        for (const std::string& text : job.printed) EXPECT_NE(all.find(text), std::string::npos) << text;
        EXPECT_EQ(all.find("SectionStart"), std::string::npos);
        EXPECT_EQ(all.find("ComponentBreak"), std::string::npos);

        // The kalvo program prints the same report to a PDF.
        const auto r = test::runProgram(KALVO_BIN, {"print", report, "--out", work_.str() + "R.pdf"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_GT(fs::file_size(work_.str() + "R.pdf"), 1000u);
        EXPECT_EQ(r.err.find("not printed"), std::string::npos) << r.err;
        for (const auto& f : fs::directory_iterator(work_.path())) fs::remove_all(f.path());
    }
}

// The README's map of the report, checked on the report of examples/E103.VMT: the sections in
// the order the map gives them, and the sheets it names (one report page a sheet, counted
// from 0, as print and the preview read the pages) showing what it says they show.
TEST_F(WholeReport, TheReadmesMapHoldsForTheExample) {
    const std::string report = runJob(fs::path(KALVO_SOURCE_DIR) / "examples" / "E103.VMT");
    ASSERT_FALSE(report.empty());
    std::vector<std::string> sections;
    {
        std::istringstream in(test::readFile(report));
        const std::string start = "[Section Start] ";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(start, 0) == 0) {
                std::string name = line.substr(start.size());
                while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
                sections.push_back(name);
            }
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"DetMAWP-MDMT-HY", "DetMainComp", "DetFlanges",
                                                  "DetTubesheets", "DetNozzles", "DetSupports",
                                                  "DetWindSeismic", "DetLiftLugs"}));

    std::vector<std::string> firstLines;
    {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(report.c_str(), "rb"), &std::fclose);
        ASSERT_TRUE(f);
        ReportPageReader reader(f.get(), report, false);
        for (ReportPage p; reader.next(p);) firstLines.push_back(p.text.substr(0, 79));
    }
    struct Sheet {
        std::size_t n;
        std::vector<std::string> shows;
    };
    const Sheet sheets[] = {
        {0, {"MAXIMUM ALLOWABLE PRESSURES OF THE COMPONENTS"}},
        {7, {" Shell ", "Internal pressure, cylindrical shell"}},
        {17, {"TEMA fixed tubesheet design data", "Front tubesheet"}},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.n);
        ASSERT_LT(s.n, firstLines.size());
        for (const std::string& text : s.shows)
            EXPECT_NE(firstLines[s.n].find(text), std::string::npos) << firstLines[s.n];
    }
}

}  // namespace report_print_test
}  // namespace
}  // namespace kalvo
