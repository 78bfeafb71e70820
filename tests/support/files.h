#pragma once
// Shared test fixtures: a fresh folder per test, a host that records what the engine
// tells it, and small file helpers.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine.h"
#include "kalvo.h"

namespace kalvo::test {

// A fresh, private folder, removed with everything in it when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // The folder as a text ending with "/".
    std::string str() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

// Sets (or, with no value, removes) an environment variable for the life of the object
// and puts the old state back afterwards.
class EnvScope {
  public:
    EnvScope(std::string name, const char* value);
    ~EnvScope();
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;
    void set(const char* value);

  private:
    std::string name_, old_;
    bool had_ = false;
};

// Records every host service call in order ("log:...", "text:...", "message:...",
// "input_fatal", "output_done", "open_failed:...", "trace:N").
struct FakeHost {
    std::vector<std::string> events;
    std::vector<std::string> logs, texts, messages, failedOpens;
    std::string dataPath;  // answered to the data-path request
    int64_t edition = 2019;
    int64_t hostWord = 0;

    kalvo_host table();
    int count(const std::string& event) const;
};

// An engine wired to a fake host.
std::unique_ptr<Engine> makeEngine(FakeHost* host = nullptr);

void writeFile(const std::filesystem::path& p, const std::string& content);
std::string readFile(const std::filesystem::path& p);

}  // namespace kalvo::test
