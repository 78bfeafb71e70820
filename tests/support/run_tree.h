#pragma once
// The run tree every engine test lays out in a fresh folder:
//
//   <root>/inst/   installation: DAT/PDA, DAT/LAN and XEQ (copied from the build tree's
//                  installation, or left empty for the test to fill)
//   <root>/tmp/    the run's temporary folder; also the system temporary folder (TMPDIR)
//                  for the life of the tree, so that a run through the entry point puts
//                  its scratch files here and nowhere else
//   <root>/job/    the job folder
//   <root>/hd/     a folder a test may hand over as the host's data folder
//
// and an engine wired to a recording host with its paths set to the tree (run identifier
// AB12CD, job E101, run mode "batch").

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine.h"
#include "support/fakes/fake_host.h"
#include "support/files.h"

namespace kalvo::test {

// An engine wired to a fake host (none: the silent defaults).
std::unique_ptr<Engine> makeEngine(FakeHost* host = nullptr);

class RunTree {
  public:
    enum class Install { Built, Empty };
    explicit RunTree(Install install = Install::Built);
    RunTree(const RunTree&) = delete;
    RunTree& operator=(const RunTree&) = delete;

    TempDir root;
    const std::string inst = root.str() + "inst/";
    const std::string tmp = root.str() + "tmp/";
    const std::string job = root.str() + "job/";
    const std::string hd = root.str() + "hd/";
    FakeHost host;
    std::unique_ptr<Engine> e;

    // Sets the engine's run paths to the tree; the job input file is <job>/<jobName>.VMT.
    void setPaths(std::string_view runId = "AB12CD", std::string_view jobName = "E101",
                  std::string_view hostData = "");
    // The work file of a unit in the temporary folder (AB12CD61.TMP).
    std::filesystem::path tempFile(std::int64_t unit) const;
    // Connects a unit to a text file (formatted, sequential, made when missing).
    int connectText(std::int64_t unit, const std::string& path);

  private:
    EnvScope systemTemp_{"TMPDIR", tmp.c_str()};
};

}  // namespace kalvo::test
