// The rich-text report of a whole run: `kalvo run --rtf` writes <run id>.RTF beside the job
// instead of the plain report, as one complete document with the report sections as
// bookmarks, the component breaks as bookmarks and the page breaks as pages.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kalvo.h"
#include "support/files.h"
#include "support/rtf_reader.h"
#include "support/run_binary.h"

namespace kalvo {
namespace {
namespace rich_text_test {

namespace fs = std::filesystem;
using test::runProgram;
using test::TempDir;

const std::string kExample = std::string(KALVO_SOURCE_DIR) + "/examples/E101.VMT";

// The sample job (code family 0, kind 0): the MAWP section holds two component breaks, a
// page break, a component break and a page break; then the seven other sections, the
// tubesheet section included.
TEST(RichTextRun, SampleJobWritesTheDocument) {
    TempDir dir;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    test::writeFile(dir.path() / "E101.RTF", "an earlier document");
    auto r = runProgram(KALVO_BIN, {"run", "--rtf", dir.str() + "E101.VMT"});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
    EXPECT_NE(r.out.find("E101.RTF"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir.path() / "E101.VMO"));
    const std::string text = test::readFile(dir.path() / "E101.RTF");
    EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '}');
    const auto d = test::readRtf(text);
    ASSERT_TRUE(d.wellFormed) << d.fault;

    std::vector<std::string> sections;
    int components = 0;
    for (const auto& b : d.bookmarks) {
        if (b.rfind("start:Component", 0) == 0) ++components;
        if (b.find(":Component") == std::string::npos) sections.push_back(b);
    }
    std::vector<std::string> expected;
    for (const char* s : {"DetMAWP-MDMT-HY", "DetMainComp", "DetFlanges", "DetTubesheets",
                          "DetNozzles", "DetSupports", "DetWindSeismic", "DetLiftLugs"}) {
        expected.push_back(std::string("start:") + s);
        // The MDMT ratio table opens a contents entry on its first page; the wind and
        // seismic section's contents break after the wind page.
        if (std::string(s) == "DetMAWP-MDMT-HY")
            expected.insert(expected.end(), {"start:Toc1", "end:Toc1"});
        if (std::string(s) == "DetWindSeismic")
            expected.insert(expected.end(), {"start:Toc2", "end:Toc2"});
        expected.push_back(std::string("end:") + s);
    }
    EXPECT_EQ(sections, expected);
    // The wind and seismic section adds two component breaks and one page break.
    EXPECT_EQ(components, 3 + 2);
    // The pressure results section: the MDMT pages and their ratio table each begin a page,
    // as do the test and forming-strain pages; the nozzle section's flange summary begins one.
    EXPECT_EQ(d.pageBreaks, 4 + 1 + 1);
    EXPECT_EQ(d.count("page"), 4 + 1 + 1);
}

// Without --rtf the plain report is written and no document.
TEST(RichTextRun, PlainRunWritesNoDocument) {
    TempDir dir;
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    auto r = runProgram(KALVO_BIN, {"run", "-q", dir.str() + "E101.VMT"});
    ASSERT_EQ(r.exitCode, test::kRunDoneWithErrors) << r.err;
    EXPECT_TRUE(fs::exists(dir.path() / "E101.VMO"));
    EXPECT_FALSE(fs::exists(dir.path() / "E101.RTF"));
}

// The switch as a host sets it through the library: it lasts across runs, each run makes
// its document afresh, and NULL turns it off again.
TEST(RichTextRun, SwitchLastsAcrossRunsUntilTurnedOff) {
    TempDir dir, scratch;
    test::EnvScope tmpdir("TMPDIR", scratch.path().c_str());
    fs::copy_file(kExample, dir.path() / "E101.VMT");
    void* lib = dlopen(KALVO_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    using SetRich = void (*)(const char*);
    using Ruvoz =
        void (*)(int32_t, const char*, const char*, const char*, const char*, const char*);
    auto setRich = reinterpret_cast<SetRich>(dlsym(lib, "kalvo_set_rich_text"));
    auto ruvoz = reinterpret_cast<Ruvoz>(dlsym(lib, "RUVOZ"));
    ASSERT_TRUE(setRich && ruvoz);
    const std::string job = dir.str() + "E101.VMT", results = dir.str() + "E.RES";
    const std::string doc = dir.str() + "R.RTF";
    auto run = [&] {
        ruvoz(0, KALVO_BUILD_DIR "/", job.c_str(), "batch", "E101", results.c_str());
    };

    setRich(doc.c_str());
    for (int i = 0; i < 2; ++i) {
        run();
        const auto d = test::readRtf(test::readFile(doc));
        EXPECT_TRUE(d.wellFormed) << d.fault;
        EXPECT_EQ(d.pageBreaks, 4 + 1 + 1) << "run " << i + 1 << ": a document of its own";
    }
    EXPECT_FALSE(fs::exists(dir.path() / "E101.VMO"));
    setRich(nullptr);
    fs::remove(doc);
    run();
    EXPECT_TRUE(fs::exists(dir.path() / "E101.VMO"));
    EXPECT_FALSE(fs::exists(doc));
    setRich("");
    dlclose(lib);
}

}  // namespace rich_text_test
}  // namespace
}  // namespace kalvo
