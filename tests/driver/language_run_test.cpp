// A job's report language holds for its run: the installation is read, never written.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/input_ids.h"
#include "driver/entry.h"
#include "engine.h"
#include "report/pagelayer.h"
#include "run/language.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace language_run_test {

namespace fs = std::filesystem;

// Every file of a folder and below, by its path relative to the folder, with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = test::readFile(entry.path());
    return files;
}

// The smallest job that runs, with the report language of input 24 when it is given.
std::string job(const char* language) {
    std::string text =
        "\"LANG - report language of the job\"\n"
        "\"Brelvanic/V-MOR job input file\"\n"
        "\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,1\n"
        "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
        "\"Unit system (1 US customary)\",\"\",\"\",\"1\",1,1\n"
        "\"Design code\",\"\",\"\",\"1\",2,1\n"
        "\"Input ready to run\",\"\",\"\",\"1\",4982,1\n";
    if (language)
        text += "\"Report language\",\"\",\"\",\"1\"," + std::to_string(in::ReportLanguage) + "," +
                language + "\n";
    return text + "\"[Input-Array]\",\"\",\"\",\"\",0,0\n\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";
}

void runJob(test::RunTree& tree, const std::string& jobFile) {
    runEntry(*tree.e, 0, tree.inst.c_str(), (tree.job + jobFile).c_str(), "batch", "E101",
             (tree.job + "E101.RES").c_str(), nullptr);
}

// Input 24 = 2 asks for German, whose language data file the installation holds: the run
// reports in German, the installation's files stay byte for byte as they were (no
// settings file is made or changed), and the next run, without input 24, reports in the
// installation's language again (no setting: English).
TEST(ReportLanguage, AJobsLanguageIsThatRunsAlone) {
    test::RunTree tree;
    // The engine's own page layer, as the library has it: the language switch is a page
    // request.
    ReportPageLayer pages{*tree.e};
    tree.e->platform.setPages(&pages);
    fs::copy_file(tree.inst + "DAT/PDA/G_ENGLIS.PDA", tree.inst + "DAT/PDA/G_GERMAN.PDA");
    for (const char* settings :
         {static_cast<const char*>(nullptr), "[Setting]\nLanguage=Default\n"}) {
        SCOPED_TRACE(settings ? "a settings file of the installation" : "no settings file");
        if (settings) test::writeFile(tree.inst + "VMORSCRN.INI", settings);
        const auto before = snapshot(tree.inst);

        test::writeFile(tree.job + "GER.VMT", job("2"));
        runJob(tree, "GER.VMT");
        EXPECT_EQ(tree.e->report.pageLayer.languageCode.view(), "GER") << "the run switched";
        EXPECT_EQ(tree.e->files.reportLanguageCode.view(), "GER");
        EXPECT_EQ(snapshot(tree.inst), before) << "the installation is not written";

        test::writeFile(tree.job + "DEF.VMT", job(nullptr));
        runJob(tree, "DEF.VMT");
        EXPECT_EQ(tree.e->files.reportLanguageCode.view(), "ENG");
        EXPECT_EQ(GetLanguage(*tree.e).number, 1);
        EXPECT_EQ(snapshot(tree.inst), before);
    }
    tree.e->platform.setPages(nullptr);
}

}  // namespace language_run_test
}  // namespace
}  // namespace kalvo
