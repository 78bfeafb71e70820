/*
 * Keeps a copy of the host's table of callbacks and forwards each request to the matching one,
 * handing back the host's own user pointer. A callback that is not set makes the request do
 * nothing or return a default, so callers need not check. Until install() accepts a table, or
 * after reset(), no callback is set.
 */
#include "platform/hostservices/hostservices.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace kalvo {

// A null table is accepted and means no host; an unknown version returns false and also leaves the
// callbacks empty.
bool Pandro::install(const kalvo_host* table) {
    // Must come before the copy: a version 1 table fills only the front part, and the callbacks
    // after it have to be null.
    reset();
    if (table == nullptr) return true;
    if (table->abi_version == KALVO_HOST_ABI) {
        t_ = *table;
    } else if (table->abi_version == 0 || table->abi_version == 1) {
        // A version 1 table ends after write_message: read no further.
        std::memcpy(&t_, table, offsetof(kalvo_host, run_ended));
    } else {
        return false;
    }
    // The partial copy brought the older version number along, so it is set again.
    t_.abi_version = KALVO_HOST_ABI;
    return true;
}

void Pandro::reset() {
    t_ = kalvo_host{};
    t_.abi_version = KALVO_HOST_ABI;
}

void Pandro::log(std::int64_t level, std::string_view text) const {
    // The text goes with its length and need not end in a zero.
    if (t_.status_log) t_.status_log(t_.user, level, text.data(), text.size());
}

void Pandro::textLine(std::string_view text) const {
    if (!t_.text_line) return;
    // Cut to 80 bytes and copied, since a view has no closing zero. The pointer is good only
    // during the call.
    const std::string line(text.substr(0, 80));
    t_.text_line(t_.user, line.c_str());
}

void Pandro::inputFatal() const {
    if (t_.input_fatal) t_.input_fatal(t_.user);
}

void Pandro::runEnded(int reason) const {
    if (t_.run_ended) t_.run_ended(t_.user, reason);
}

void Pandro::outputDone() const {
    if (t_.output_done) t_.output_done(t_.user);
}

void Pandro::fileOpenFailed(std::string_view path) const {
    if (!t_.file_open_failed) return;
    const std::string p(path);
    t_.file_open_failed(t_.user, p.c_str(), p.size());
}

// A host answer is trusted only within the buffer it was given.
static std::int64_t clampLength(std::int64_t n, std::int64_t size) {
    // With a size of 260, an answer of 300 becomes 260 and one of -1 becomes 0.
    return std::clamp<std::int64_t>(n, 0, std::max<std::int64_t>(size, 0));
}

std::int64_t Pandro::dataPath(char* buf, std::int64_t size) const {
    if (!t_.data_path || buf == nullptr || size <= 0) return 0;
    return clampLength(t_.data_path(t_.user, buf, size), size);
}

std::int64_t Pandro::workFolder(char* buf, std::int64_t size) const {
    if (!t_.work_folder || buf == nullptr || size <= 0) return 0;
    const std::int64_t n = t_.work_folder(t_.user, buf, size);
    // Unlike dataPath(), a negative answer is passed on unchanged, so the caller can tell it from
    // 0.
    return n <= 0 ? n : clampLength(n, size);
}

std::int64_t Pandro::edition() const {
    return t_.edition ? t_.edition(t_.user) : kDefaultEdition;
}

std::int64_t Pandro::hostWord() const { return t_.host_word ? t_.host_word(t_.user) : 0; }

void Pandro::traceLevel(std::int64_t level) const {
    if (t_.trace_level) t_.trace_level(t_.user, level);
}

void Pandro::writeMessage(std::string_view text) const {
    if (!t_.write_message) return;
    const std::string m(text);
    t_.write_message(t_.user, m.c_str());
}

}  // namespace kalvo
