// The exported C functions of the host utilities: the path set-up without a run and the
// drawing file conversions. Each takes the library engine as the entry points do, one
// caller at a time, and works in the folders of the last entry call or path set-up.

#include <cctype>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>

#include "driver/entry.h"
#include "engine.h"
#include "hostui/drawfiles.h"
#include "kalvo.h"
#include "run/filelayer.h"

static_assert(static_cast<int>(kalvo::DrawingOutcome::Written) == KALVO_UTIL_DONE);
static_assert(static_cast<int>(kalvo::DrawingOutcome::NothingToWrite) == KALVO_UTIL_NOTHING);
static_assert(static_cast<int>(kalvo::DrawingOutcome::Refused) == KALVO_UTIL_REFUSED);
static_assert(static_cast<int>(kalvo::DrawingOutcome::Failed) == KALVO_UTIL_FAILED);

namespace {

std::string_view orEmpty(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// A fault inside a utility reaches the host as a status-log line and a failed result.
int internalError(const char* what) {
    try {
        std::string line = "KALVO - Internal error: ";
        line += what ? what : "unknown";
        kalvo::libraryEngine().platform.host.log(1, line);
    } catch (...) {
    }
    return KALVO_UTIL_FAILED;
}

template <class Utility>
int guarded(Utility&& utility) {
    try {
        const std::lock_guard<std::mutex> lock(kalvo::entryMutex());
        try {
            return static_cast<int>(utility(kalvo::libraryEngine()));
        } catch (const std::exception& x) {
            return internalError(x.what());
        }
    } catch (...) {
        return KALVO_UTIL_FAILED;
    }
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int kalvo_set_paths(const char* install, const char* job,
                                                           const char* run_id) {
    return guarded([&](kalvo::Engine& e) {
        const std::string_view id = orEmpty(run_id);
        if (!kalvo::isWorkFileRunId(id)) {
            std::string shown;
            for (char c : id.substr(0, 40))
                shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
            e.platform.host.log(1, "KALVO - Run identifier \"" + shown +
                                       "\" refused (letters, digits, _ and - only); paths not set");
            return KALVO_UTIL_REFUSED;
        }
        if (!kalvo::SetRunPaths(e, orEmpty(install), orEmpty(job), "2", "", id)) {
            e.platform.host.log(1, "KALVO - Path longer than 255 characters refused; paths not set");
            return KALVO_UTIL_REFUSED;
        }
        return KALVO_UTIL_DONE;
    });
}

__attribute__((visibility("default"))) int kalvo_convert_drawing(const char* name) {
    return guarded([&](kalvo::Engine& e) { return kalvo::ConvertDrawingFile(e, orEmpty(name)); });
}

__attribute__((visibility("default"))) int kalvo_append_drawing(const char* source,
                                                                const char* target,
                                                                const char* title) {
    return guarded([&](kalvo::Engine& e) {
        return kalvo::AppendDrawing(e, orEmpty(source), orEmpty(target), orEmpty(title));
    });
}

__attribute__((visibility("default"))) int kalvo_wrap_file_as_drawing(const char* source,
                                                                      const char* target,
                                                                      const char* title) {
    return guarded([&](kalvo::Engine& e) {
        return kalvo::WrapFileAsDrawing(e, orEmpty(source), orEmpty(target), orEmpty(title));
    });
}

}  // extern "C"
