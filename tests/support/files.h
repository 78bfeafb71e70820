#pragma once
// Folders and files of a test: a fresh private folder, an environment variable set for the
// life of a scope, and whole-file reads and writes. Nothing of the engine: the tests of
// core/ and platform/ use these too.

#include <filesystem>
#include <string>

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

void writeFile(const std::filesystem::path& p, const std::string& content);
std::string readFile(const std::filesystem::path& p);

}  // namespace kalvo::test
