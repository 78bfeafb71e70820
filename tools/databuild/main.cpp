// kalvo_databuild: builds one installation data file from its text source.
// (A value-per-line source or one of the table-shaped sources: data/README.md.)
//
//   kalvo_databuild SOURCE OUTPUT
//   kalvo_databuild pages SOURCE PAGEFILE INDEXFILE [RICHFILE]
//                                 a language page file, its index and its rich page file
//   kalvo_databuild equations SOURCE OUTPUT    the equation file of the rich-text report
//   kalvo_databuild bank SOURCE INDEX PROPERTY   a material databank pair (databank.h)
//   kalvo_databuild dump SOURCE MATERIAL         one material's record of a databank
//   kalvo_databuild keywords SOURCE OUTPUT.cpp   the change-code keyword table as C++
//   kalvo_databuild geochart SOURCE OUTPUT.cpp   the external-pressure geometric chart as C++
//   kalvo_databuild ruvozcharts SOURCE OUTPUT.cpp   the RUVOZ-rule tubesheet charts as C++
//   kalvo_databuild bellowscoef SOURCE OUTPUT.cpp   the bellows chart coefficients as C++
//   kalvo_databuild messages SOURCE OUTPUT        the message texts of one language
//   kalvo_databuild jobinput SOURCE MATERIALS OUTPUT.md OUTPUT.cpp
//                                 the job-input reference and the engine's table of inputs
//   kalvo_databuild ucs66curves SOURCE OUTPUT.cpp   the impact-test exemption curves as C++
//
// Exit code 0 when the file is written, 1 when the source has faults (each reported on the
// standard error as "source:line: message"), 2 on a usage error or a file that cannot be
// read or written.

#include <cstdio>
#include <string>

#include "bellowscoef.h"
#include "databank.h"
#include "databuild.h"
#include "extcharts.h"
#include "jobinput.h"
#include "keywords.h"
#include "messages.h"
#include "pages.h"
#include "ruvozcharts.h"
#include "ucs66curves.h"

namespace {

// Every mode of the builder, one line each.
constexpr const char* kUsage =
    "usage: kalvo_databuild SOURCE OUTPUT\n"
    "           a data file from its value-per-line or table-shaped source\n"
    "       kalvo_databuild pages SOURCE PAGEFILE INDEXFILE [RICHFILE]\n"
    "           a language page file, its index and its rich page file\n"
    "       kalvo_databuild equations SOURCE OUTPUT\n"
    "           the equation file of the rich-text report\n"
    "       kalvo_databuild bank SOURCE INDEX PROPERTY\n"
    "           a material databank: its index file and its property file\n"
    "       kalvo_databuild dump SOURCE MATERIAL\n"
    "           one material's record of a databank source, as text\n"
    "       kalvo_databuild keywords SOURCE OUTPUT.cpp\n"
    "           the change-code keyword table as C++\n"
    "       kalvo_databuild geochart SOURCE OUTPUT.cpp\n"
    "           the external-pressure geometric chart as C++\n"
    "       kalvo_databuild ruvozcharts SOURCE OUTPUT.cpp\n"
    "           the RUVOZ-rule tubesheet charts as C++\n"
    "       kalvo_databuild bellowscoef SOURCE OUTPUT.cpp\n"
    "           the chart coefficients of the U-shaped bellows as C++\n"
    "       kalvo_databuild messages SOURCE OUTPUT\n"
    "           the message texts of one language\n"
    "       kalvo_databuild jobinput SOURCE MATERIALS_FOLDER OUTPUT.md OUTPUT.cpp\n"
    "           the job-input reference and the engine's table of the inputs it reads\n"
    "       kalvo_databuild ucs66curves SOURCE OUTPUT.cpp\n"
    "           the impact-test exemption curves as C++\n";

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 5 || argc == 6) && std::string(argv[1]) == "pages") {
        std::string err;
        const int rc = kalvo::databuild::buildPageFile(argv[2], argv[3], argv[4], err,
                                                       argc == 6 ? argv[5] : "");
        std::fputs(err.c_str(), stderr);
        return rc;
    }
    // The modes that build one file from one source: kalvo_databuild MODE SOURCE OUTPUT.
    using OneFile = int (*)(const std::string&, const std::string&, std::string&);
    struct Mode {
        const char* name;
        OneFile build;
    };
    static constexpr Mode kOneFileModes[] = {
        {"equations", kalvo::databuild::buildEquationFile},
        {"keywords", kalvo::databuild::buildKeywordFile},
        {"geochart", kalvo::databuild::buildGeoChartFile},
        {"ruvozcharts", kalvo::databuild::buildRuvozChartsFile},
        {"bellowscoef", kalvo::databuild::buildBellowsCoefFile},
        {"ucs66curves", kalvo::databuild::buildUcs66CurvesFile},
        {"messages", kalvo::databuild::buildMessageFile},
    };
    if (argc == 4)
        for (const Mode& mode : kOneFileModes)
            if (std::string(argv[1]) == mode.name) {
                std::string err;
                const int rc = mode.build(argv[2], argv[3], err);
                std::fputs(err.c_str(), stderr);
                return rc;
            }
    if (argc == 6 && std::string(argv[1]) == "jobinput") {
        std::string err;
        const int rc = kalvo::databuild::buildJobInputFiles(argv[2], argv[3], argv[4], argv[5], err);
        std::fputs(err.c_str(), stderr);
        return rc;
    }
    if (const int rc = kalvo::databuild::bankCommand(argc, argv); rc >= 0) return rc;
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string err;
    const int rc = kalvo::databuild::buildFile(argv[1], argv[2], err);
    std::fputs(err.c_str(), stderr);
    return rc;
}
