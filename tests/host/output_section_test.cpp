// The output section of a whole run as the host sees it: the report file with its section
// markers, the summary results of the sample job and the hand-back files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace output_section_test {

namespace fs = std::filesystem;
using test::runProgram;
using test::TempDir;

const std::string kExample = std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT";

// The sample job leaves the code family 0 (not 3, not 4, at most 1) and the exchanger kind
// 0 (not 5): the MAWP section with every break, then the seven other sections (the job has
// no main component, body flange or nozzle with a material).
TEST(OutputSection, SampleJobWritesTheReportSections) {
    TempDir dir;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r = runProgram(KALVO_BIN, {"run", "-q", dir.str() + "E101.VMT"});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;

    const std::string cb = std::string(25, '-') + " Component Break " + std::string(26, '-');
    const std::string pb = std::string(30, '-') + " Page Break " + std::string(30, '-');
    // The pressure results section: the MDMT pages and their ratio table each on a new page,
    // the test pages and the forming strains after a component and a page break each.
    std::vector<std::string> lines = {"[Section Start] DetMAWP-MDMT-HY", cb, pb, pb, cb, pb, cb,
                                      pb, "[Section End]"};
    for (const char* s : {"DetMainComp", "DetFlanges", "DetTubesheets", "DetNozzles",
                          "DetSupports", "DetWindSeismic", "DetLiftLugs"}) {
        lines.push_back(std::string("[Section Start] ") + s);
        // The wind and seismic pages: a page break after the seismic forces, a component
        // break after the (absent) support loads and one after the surface areas.
        if (std::string(s) == "DetWindSeismic") lines.insert(lines.end(), {pb, cb, cb});
        // The nozzle section: the nozzle flange summary on a page of its own, even without
        // nozzles.
        if (std::string(s) == "DetNozzles") lines.push_back(pb);
        lines.push_back("[Section End]");
    }
    ASSERT_EQ(lines.size(), 27u);
    // The markers of the report file, in order (the page texts between them left out).
    const std::string text = test::readFile(dir.path() / "E101.VMO");
    std::vector<std::string> markers;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end == std::string::npos ? end : end - at);
        if (line.rfind("[Section", 0) == 0 || line == cb || line == pb) markers.push_back(line);
        at = end == std::string::npos ? text.size() : end + 2;
    }
    EXPECT_EQ(markers, lines);
    const std::size_t wind = text.find("[Section Start] DetWindSeismic");
    EXPECT_NE(text.find("WIND LOADS (ASCE 7)", wind), std::string::npos);
    EXPECT_LT(text.find("WIND LOADS (ASCE 7)", wind), text.find("[Section Start] DetLiftLugs"));
}

// Summary results of the sample job: the four main material texts written empty, the
// PWHT keys written at 0, the material standard 1 (cell 0 taken as 1), the code year of
// the host's edition (1998), the TEMA standard edition (class selector 0 <= 3), and no ring
// set. The designation comes from the codes the input assignment gives a job that names
// no heads and shell: TEMA class B by default, no diameter and no tube length (0-0), front
// and rear head cylinder codes 21 and 23 (tens 2, a channel) with no cover flange material,
// which the designation reads as N, and shell code 10 (tens 1) as E.
TEST(OutputSection, SampleJobWritesTheGeneralSummary) {
    TempDir dir;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r = runProgram(KALVO_BIN, {"run", "-q", dir.str() + "E101.VMT"});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
    const std::string res = test::readFile(dir.path() / "E101.RES");
    std::size_t at = 0;
    for (const char* line :
         {"ShellMtl,\"\",0\n", "ChannelMtl,\"\",0\n", "TubesheetMtl,\"\",0\n",
          "TubesMtl,\"\",0\n", "PostWldHtTrSS,0.000000,0\n", "PostWldHtTrTS,0.000000,0\n",
          "DesignMatStd,1.000000,0\n", "CodeYear,1998.000000,0\n", "DesignTEMASpec,5,0\n"}) {
        SCOPED_TRACE(line);
        const std::size_t next = res.find(line, at);
        ASSERT_NE(next, std::string::npos) << res;
        at = next + std::strlen(line);
    }
    EXPECT_NE(res.find("TemaDesign,\"B  0-0  NEN             \",0\n"), std::string::npos) << res;
    EXPECT_EQ(res.find("StiffRing"), std::string::npos) << res;
}

std::uint32_t le32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

// Hand-back files: unit 55 the store index (4800 bytes), unit 67 the option values (160),
// unit 61 the three input records and the output texts, unit 69 the run control block
// with the geometry hand-back word 22 = 2 (geometry unchanged) at byte 4 + 4 x 21 = 88.
// Each unformatted record is framed by its length before and after (8 bytes).
TEST(OutputSection, SampleJobHandsBackItsFiles) {
    TempDir dir, temp;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r = runProgram(KALVO_BIN, {"run", "-q", "--run-id", "RUN001", "--keep-temp",
                                    "--temp", temp.str(), dir.str() + "E101.VMT"});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
    const auto size = [&](const char* name) { return fs::file_size(temp.path() / name); };
    EXPECT_EQ(size("RUN00155.TMP"), 4800u + 8u);
    EXPECT_EQ(size("RUN00167.TMP"), 160u + 8u);
    EXPECT_EQ(size("RUN00161.TMP"), 27412u);  // (21440+8)+(3140+8)+(800+8)+(2000+8)
    const std::string f61 = test::readFile(temp.path() / "RUN00161.TMP");
    std::size_t at = 0;
    for (std::uint32_t len : {21440u, 3140u, 800u, 2000u}) {
        ASSERT_LE(at + 8 + len, f61.size());
        EXPECT_EQ(le32(f61, at), len);
        EXPECT_EQ(le32(f61, at + 4 + len), len);
        at += 8 + len;
    }
    const std::string f69 = test::readFile(temp.path() / "RUN00169.TMP");
    ASSERT_GE(f69.size(), 92u);
    float word22 = 0.f;
    std::memcpy(&word22, f69.data() + 88, 4);
    EXPECT_EQ(word22, 2.0f);
}

}  // namespace output_section_test
}  // namespace
}  // namespace kalvo
