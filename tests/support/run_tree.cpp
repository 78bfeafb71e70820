/*
 * Lays out throwaway installation, temporary and job folders and points an engine at them. The
 * constructor makes the folders, fills the installation if asked, then builds the engine on the
 * tree's own host, since setPaths writes into that engine. tempFile and connectText use it
 * afterwards, tempFile with whatever run identifier setPaths stored last.
 */
#include "support/run_tree.h"

#include <cstdio>

#include "platform/recfile/recfile.h"

namespace kalvo::test {

namespace fs = std::filesystem;

std::unique_ptr<Engine> makeEngine(FakeHost* host) {
    auto e = std::make_unique<Engine>();
    if (host) {
        const kalvo_host t = host->table();
        e->platform.host.install(&t);
    }
    return e;
}

RunTree::RunTree(Install install) {
    // Made before the copy below, because copy_file does not create the folder it copies into.
    for (const char* sub : {"inst/DAT/PDA", "inst/DAT/LAN", "inst/XEQ", "tmp", "job", "hd"})
        fs::create_directories(root.path() / sub);
    if (install == Install::Built) {
        // Copies, not links: a test may change or add installation files freely.
        const fs::path built(KALVO_BUILD_DIR);
        for (const char* sub : {"DAT/PDA", "DAT/LAN", "XEQ"})
            for (const auto& f : fs::directory_iterator(built / sub))
                if (f.is_regular_file())
                    fs::copy_file(f.path(), fs::path(inst) / sub / f.path().filename());
    }
    e = makeEngine(&host);
    setPaths();
}

void RunTree::setPaths(std::string_view runId, std::string_view jobName,
                       std::string_view hostData) {
    PathBlock& p = e->run.paths;
    p.installDir.assign(inst);
    p.tempDir.assign(tmp);
    p.jobDir.assign(job);
    p.hostDataPath.assign(hostData);
    p.runId.assign(runId);
    p.jobName.assign(jobName);
    p.runModeDigits.assign("2");
    p.runModeText.assign("batch");
    e->run.support.jobPath = job + std::string(jobName) + ".VMT";
}

fs::path RunTree::tempFile(std::int64_t unit) const {
    char two[16];
    // Only the last two digits of the unit go into the name, padded with a zero: 7 gives 07, and
    // 61 and 161 both give 61.
    std::snprintf(two, sizeof two, "%02d", static_cast<int>(unit % 100));
    return fs::path(tmp) / (std::string(e->run.paths.runId.view()) + two + ".TMP");
}

int RunTree::connectText(std::int64_t unit, const std::string& path) {
    RecConnect c;
    c.path = path;
    c.form = RecForm::Formatted;
    c.access = RecAccess::Sequential;
    c.status = RecOpenStatus::Unknown;
    return e->files.units.connect(unit, c);
}

}  // namespace kalvo::test
