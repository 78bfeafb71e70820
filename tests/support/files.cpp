/*
 * Ties test folders and environment changes to object lifetimes, so both are undone when a scope
 * ends, and handles whole files in binary mode so that bytes pass unchanged.
 */
#include "support/files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kalvo::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "kalvo-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` then holds the real folder name.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

EnvScope::EnvScope(std::string name, const char* value) : name_(std::move(name)) {
    // The value is copied before set() can invalidate the pointer; `had_` tells an empty variable
    // from an unset one.
    if (const char* v = std::getenv(name_.c_str())) old_ = v, had_ = true;
    set(value);
}

EnvScope::~EnvScope() {
    set(had_ ? old_.c_str() : nullptr);
}

void EnvScope::set(const char* value) {
    if (value)
        ::setenv(name_.c_str(), value, 1);
    else
        ::unsetenv(name_.c_str());
}

void writeFile(const fs::path& p, const std::string& content) {
    std::ofstream f(p, std::ios::binary);
    f << content;
    if (!f) throw std::runtime_error("cannot write " + p.string());
}

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace kalvo::test
