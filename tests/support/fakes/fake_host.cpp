/*
 * Builds the C callback table handed to the engine and answers questions about what came back
 * through it. The entries are captureless lambdas, so the object itself travels as the user
 * pointer and self() recovers it. Calls that report something append a tagged string to `events`,
 * which keeps the order across different services. The data_path, edition and host_word entries
 * only answer and leave no event.
 */
#include "support/fakes/fake_host.h"

#include <algorithm>

namespace kalvo::test {

namespace {
FakeHost& self(void* u) {
    return *static_cast<FakeHost*>(u);
}
}  // namespace

kalvo_host FakeHost::table() {
    kalvo_host t{};
    t.abi_version = KALVO_HOST_ABI;
    // The table keeps a raw pointer, so this object must stay in place and outlive its use.
    t.user = this;
    t.status_log = [](void* u, int64_t level, const char* s, size_t n) {
        self(u).logs.emplace_back(s, n);
        self(u).logLevels.push_back(level);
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
        // The copy is cut to the buffer and gets no NUL: a 20-character path in an 8-byte buffer
        // returns 8.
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
    t.run_ended = [](void* u, int reason) {
        self(u).runEnds.push_back(reason);
        self(u).events.push_back("run_ended:" + std::to_string(reason));
    };
    return t;
}

int FakeHost::count(const std::string& event) const {
    // Matches whole strings, so "trace:1" does not count "trace:12".
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

bool FakeHost::logged(std::string_view part) const {
    return std::any_of(logs.begin(), logs.end(),
                       [part](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace kalvo::test
