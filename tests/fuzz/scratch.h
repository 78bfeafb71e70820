#pragma once
// The private folder tree of one fuzzing process: made under the system temporary folder
// (TMPDIR; without one, /dev/shm where there is one, else /tmp) with a name of its own
// (mkdtemp), removed when the process ends. Laid out as a run tree:
// inst/DAT/PDA, inst/DAT/LAN and inst/XEQ (an installation the inputs fill), tmp/ and job/.
// Every input starts from empty folders and a fresh engine whose paths point into them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine.h"

namespace kalvo::fuzz {

class Scratch {
  public:
    Scratch() {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path base = "/tmp";
        if (std::getenv("TMPDIR") != nullptr)
            base = fs::temp_directory_path(ec);
        else if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
            base = "/dev/shm";
        std::string pattern = (base / "kalvo-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern + "/";
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::string inst() const { return root_ + "inst/"; }
    std::string pda() const { return root_ + "inst/DAT/PDA/"; }
    std::string lan() const { return root_ + "inst/DAT/LAN/"; }
    std::string tmp() const { return root_ + "tmp/"; }
    std::string job() const { return root_ + "job/"; }

    // Empties the tree and gives an engine with its paths set to it (run AB12CD, job E101).
    std::unique_ptr<Engine> fresh() {
        namespace fs = std::filesystem;
        std::error_code ec;
        for (const char* sub : {"inst/DAT/PDA", "inst/DAT/LAN", "inst/XEQ", "tmp", "job"}) {
            const fs::path dir = root_ + sub;
            if (!fs::is_directory(dir, ec)) fs::create_directories(dir, ec);
            std::vector<fs::path> files;
            for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
                files.push_back(it->path());
            for (const fs::path& f : files) fs::remove_all(f, ec);
        }
        auto e = std::make_unique<Engine>();
        PathBlock& p = e->run.paths;
        p.installDir.assign(inst());
        p.tempDir.assign(tmp());
        p.jobDir.assign(job());
        p.runId.assign("AB12CD");
        p.jobName.assign("E101");
        p.runModeDigits.assign("2");
        p.runModeText.assign("batch");
        e->run.support.jobPath = job() + "E101.VMT";
        return e;
    }

    static void write(const std::string& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(),
                                                    static_cast<std::streamsize>(bytes.size()));
    }

  private:
    std::string root_;
};

// The one tree of the process.
inline Scratch& scratch() {
    static Scratch s;
    return s;
}

}  // namespace kalvo::fuzz
