#include "support/test_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kalvo::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "kalvo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

EnvScope::EnvScope(std::string name, const char* value) : name_(std::move(name)) {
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

namespace {
FakeHost& self(void* u) {
    return *static_cast<FakeHost*>(u);
}
}  // namespace

kalvo_host FakeHost::table() {
    kalvo_host t{};
    t.abi_version = KALVO_HOST_ABI;
    t.user = this;
    t.status_log = [](void* u, int64_t, const char* s, size_t n) {
        self(u).logs.emplace_back(s, n);
        self(u).events.push_back("log:" + std::string(s, n));
    };
    t.text_line = [](void* u, const char* s) {
        self(u).texts.emplace_back(s);
        self(u).events.push_back("text:" + std::string(s));
    };
    t.input_fatal = [](void* u) { self(u).events.emplace_back("input_fatal"); };
    t.output_done = [](void* u) { self(u).events.emplace_back("output_done"); };
    t.file_open_failed = [](void* u, const char* s, size_t n) {
        self(u).failedOpens.emplace_back(s, n);
        self(u).events.push_back("open_failed:" + std::string(s, n));
    };
    t.data_path = [](void* u, char* buf, int64_t size) -> int64_t {
        const std::string& p = self(u).dataPath;
        const auto n = std::min<int64_t>(static_cast<int64_t>(p.size()), size);
        std::copy_n(p.data(), n, buf);
        return n;
    };
    t.edition = [](void* u) { return self(u).edition; };
    t.host_word = [](void* u) { return self(u).hostWord; };
    t.trace_level = [](void* u, int64_t l) {
        self(u).events.push_back("trace:" + std::to_string(l));
    };
    t.write_message = [](void* u, const char* s) {
        self(u).messages.emplace_back(s);
        self(u).events.push_back("message:" + std::string(s));
    };
    return t;
}

int FakeHost::count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

std::unique_ptr<Engine> makeEngine(FakeHost* host) {
    auto e = std::make_unique<Engine>();
    if (host) {
        const kalvo_host t = host->table();
        e->host.install(&t);
    }
    return e;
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
