// The exported C functions of the host utilities: the path set-up without a run, the
// drawing file conversions, and the program start, command line, clean-up of temporary
// files, time stamp and the two registry questions. Each takes the library engine as the entry points do, one
// caller at a time, and works in the folders of the last entry call or path set-up.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>

#include "driver/entry.h"
#include "engine.h"
#include "hostui/drawfiles.h"
#include "hostui/copies.h"
#include "hostui/preview.h"
#include "hostui/print.h"
#include "hostui/screen.h"
#include "hostui/terminal.h"
#include "hostui/utilities.h"
#include "kalvo.h"
#include "run/filelayer.h"

// guarded casts a utility's result straight to int, so the drawing outcomes reach the host by
// number alone. These checks tie each enumerator to its public code: renumbering one side without
// the other stops the build instead of quietly changing what a host reads.
static_assert(static_cast<int>(kalvo::DrawingOutcome::Written) == KALVO_UTIL_DONE);
static_assert(static_cast<int>(kalvo::DrawingOutcome::NothingToWrite) == KALVO_UTIL_NOTHING);
static_assert(static_cast<int>(kalvo::DrawingOutcome::Refused) == KALVO_UTIL_REFUSED);
static_assert(static_cast<int>(kalvo::DrawingOutcome::Failed) == KALVO_UTIL_FAILED);

namespace {

// A string_view must not be built from a null pointer, so each optional C string passes through
// here first. Null and "" become the same empty view, and the checks further down need only test
// for empty.
std::string_view orEmpty(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// A fault inside a utility reaches the host as a status-log line (and the utility's
// failed result).
void internalError(const char* what) {
    // Called from a catch handler, so nothing may leave here. Building the line can run out of
    // memory, and libraryEngine() can throw again if making the engine was the fault in the first
    // place; the log line is then given up and the caller still returns its failed result.
    try {
        std::string line = "KALVO - Internal error: ";
        line += what ? what : "unknown";
        kalvo::libraryEngine().platform.host.log(1, line);
    } catch (...) {
    }
}

// One utility on the library engine, one caller at a time; failed is its result after a
// fault.
template <class Utility>
int guarded(Utility&& utility, int failed = KALVO_UTIL_FAILED) {
    // Two layers, because these functions are called from C and no exception may cross into the
    // host. The inner one turns a std::exception into a log line plus the failed result, with the
    // lock still held while the line is written. The outer one catches what is left: a lock that
    // could not be taken, or a thrown object that is not a std::exception. Those give the failed
    // result without a log line.
    try {
        // std::mutex is not recursive: code running inside a utility must not call, on the same
        // thread, another exported function that goes through guarded.
        const std::lock_guard<std::mutex> lock(kalvo::entryMutex());
        try {
            // The cast lets a utility return an int or an outcome enumerator alike. A utility with
            // nothing to report still has to return some value, hence the plain return 0 in
            // several callers below.
            return static_cast<int>(utility(kalvo::libraryEngine()));
        } catch (const std::exception& x) {
            internalError(x.what());
            return failed;
        }
    } catch (...) {
        return failed;
    }
}

// The folder text of a host's deletion is one of the engine's folders of the last path
// set-up (the trailing separator optional); empty names the temporary folder.
const std::string* engineFolder(const kalvo::Engine& e, std::string_view folder) {
    // Drops at most one trailing separator from each side and then compares exactly, case
    // included. "/tmp/kalvo" matches a stored "/tmp/kalvo/", while "/tmp/kalvo//" does not. The
    // test for an empty stored folder comes first because back() on an empty view is undefined,
    // and so that an unset folder matches nothing.
    auto same = [folder](const std::string& f) {
        if (f.empty()) return false;
        std::string_view a = folder, b = f;
        if (!a.empty() && (a.back() == '/' || a.back() == '\\')) a.remove_suffix(1);
        if (b.back() == '/' || b.back() == '\\') b.remove_suffix(1);
        return a == b;
    };
    // The temporary folder is tried first, so it wins if both folders are the same. The result
    // points at the engine's own string, not a copy: use it under the entry lock, before another
    // path set-up can change it.
    if (folder.empty() || same(e.run.support.tempDir)) return &e.run.support.tempDir;
    if (same(e.run.support.jobDir)) return &e.run.support.jobDir;
    return nullptr;
}

}  // namespace

extern "C" {

// Both refusals leave the engine's paths as they were, so after KALVO_UTIL_REFUSED later utilities
// still work in the folders of the previous set-up. The identifier is tested before SetRunPaths
// because that call stores the paths as soon as it accepts them.
__attribute__((visibility("default"))) int kalvo_set_paths(const char* install, const char* job,
                                                           const char* run_id) {
    return guarded([&](kalvo::Engine& e) {
        const std::string_view id = orEmpty(run_id);
        if (!kalvo::isWorkFileRunId(id)) {
            std::string shown;
            // The refused text comes from the host and goes into a log line, so it is cut to 40
            // characters and unprintable ones are shown as "?": "ab", a line feed and "c" appear
            // as "ab?c". The cast to unsigned char is needed because isprint is undefined for
            // negative char values.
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

__attribute__((visibility("default"))) int kalvo_drawing_to_metafile(const char* drawing,
                                                                     const char* metafile,
                                                                     int width, int height) {
    return guarded([&](kalvo::Engine& e) {
        return kalvo::DrawingToMetafile(e, orEmpty(drawing), orEmpty(metafile), width, height);
    });
}

// Only the name is turned into a view. The four arguments go on as raw pointers, so a null
// argument stays distinct from an empty one. A fault gives -1 rather than KALVO_UTIL_FAILED.
__attribute__((visibility("default"))) int kalvo_start_program(int mode, const char* name,
                                                               const char* a1, const char* a2,
                                                               const char* a3, const char* a4) {
    return guarded(
        [&](kalvo::Engine& e) {
            return kalvo::StartProgram(e, mode, orEmpty(name), kalvo::ProgramArgs{{a1, a2, a3, a4}});
        },
        -1);
}

// The line is handed over as it came, null included, and a fault is reported with the same code as
// a command that was not started.
__attribute__((visibility("default"))) int kalvo_run_command(const char* line) {
    return guarded([&](kalvo::Engine& e) { return kalvo::RunCommand(e, line); },
                   kalvo::kCommandNotStarted);
}

__attribute__((visibility("default"))) int kalvo_clear_temp_files(void) {
    return guarded([](kalvo::Engine& e) { return kalvo::ClearTempFiles(e); }, -1);
}

// Reads a stored count and does no file work, but still takes the lock, so it waits for a call in
// hand.
__attribute__((visibility("default"))) int kalvo_files_left(void) {
    return guarded([](kalvo::Engine& e) { return e.hostui.filesLeft; }, -1);
}

__attribute__((visibility("default"))) int kalvo_delete_matching_files(const char* folder,
                                                                       const char* pattern) {
    return guarded(
        [&](kalvo::Engine& e) {
            // Deletion is confined to the two folders the engine knows. A null folder becomes
            // empty and so means the temporary one. The call below receives the engine's own
            // folder text rather than the host's spelling of it.
            const std::string* f = engineFolder(e, orEmpty(folder));
            if (f == nullptr) {
                e.platform.host.log(1, "KALVO - Delete files: the folder is not the temporary "
                                       "or work folder of the path set-up; nothing deleted");
                return -1;
            }
            return kalvo::DeleteMatchingFiles(e, *f, orEmpty(pattern));
        },
        -1);
}

// Needs neither the engine nor the entry lock, so it does not wait behind a run. No buffer size is
// passed: the caller must provide room for the whole stamp.
__attribute__((visibility("default"))) void kalvo_make_time_stamp(char* buffer) {
    kalvo::MakeTimeStamp(buffer);
}

__attribute__((visibility("default"))) void kalvo_sibling_product_present(int* out) {
    // With a null out there is nowhere to put the answer, and the question is not asked at all.
    if (out != nullptr) *out = kalvo::SiblingProductPresent();
}

// Like the time stamp, this runs outside the entry lock and takes a buffer without a size, which
// the caller must make large enough.
__attribute__((visibility("default"))) int kalvo_read_host_setting(const char* section,
                                                                   const char* value_name,
                                                                   char* buffer) {
    return kalvo::ReadHostSetting(orEmpty(section), orEmpty(value_name), buffer);
}

__attribute__((visibility("default"))) int kalvo_screen_set_metrics(int width, int height,
                                                                    const char* text_face,
                                                                    const char* field_face) {
    return guarded([&](kalvo::Engine& e) {
        constexpr std::int32_t kBold = 700;
        kalvo::ScreenMetrics m;
        m.width = width;
        m.height = height;
        // A null or empty face name falls back to Arial. Only the field font gets a weight here;
        // the text font keeps the default of ScreenMetrics.
        m.textFont.face = text_face && *text_face ? text_face : "Arial";
        m.fieldFont.face = field_face && *field_face ? field_face : "Arial";
        m.fieldFont.weight = kBold;
        // The metrics must be accepted before the image is opened with them. KALVO_UTIL_REFUSED
        // therefore means that no opening was tried, and KALVO_UTIL_FAILED that the metrics were
        // taken but the image did not open.
        if (!kalvo::SetScreenMetrics(e, m)) return KALVO_UTIL_REFUSED;
        return kalvo::OpenScreenImage(e) ? KALVO_UTIL_DONE : KALVO_UTIL_FAILED;
    });
}

__attribute__((visibility("default"))) int kalvo_screen_show_page(const char* key,
                                                                  const char* value_line) {
    return guarded([&](kalvo::Engine& e) {
        if (orEmpty(key).empty()) return KALVO_UTIL_REFUSED;
        // A missing or empty value line is replaced by the single character 0x19, so the page call
        // never receives an empty line.
        const std::string line = value_line && *value_line ? value_line : "\x19";
        return kalvo::ShowPageOnScreen(e, orEmpty(key), line) ? KALVO_UTIL_DONE : KALVO_UTIL_NOTHING;
    });
}

__attribute__((visibility("default"))) int kalvo_screen_write_png(const char* path) {
    return guarded([&](kalvo::Engine& e) {
        // The canvas is tested before the path, so without a screen image the result is
        // KALVO_UTIL_NOTHING even for an empty path. Past the second test path cannot be null and
        // may be passed on directly.
        if (!e.hostui.screen.canvas) return KALVO_UTIL_NOTHING;
        if (orEmpty(path).empty()) return KALVO_UTIL_REFUSED;
        return kalvo::WriteScreenPng(e, path) ? KALVO_UTIL_DONE : KALVO_UTIL_FAILED;
    });
}

// Returns the full length of the view without the terminator, whatever was copied, so a host can
// ask with a null buffer or size 0 and then allocate length + 1 bytes. For a view of 100 bytes and
// a size of 40, 39 bytes are copied, buffer[39] is the terminator and the result is 100.
__attribute__((visibility("default"))) size_t kalvo_screen_ansi(char* buffer, size_t size) {
    // Kept outside the lambda because guarded can only return an int; if making the view faults,
    // it is still 0 and the buffer is untouched.
    std::size_t length = 0;
    guarded([&](kalvo::Engine& e) {
        const std::string view = kalvo::ScreenAsAnsi(e);
        length = view.size();
        if (buffer != nullptr && size > 0) {
            const std::size_t n = std::min(view.size(), size - 1);
            std::memcpy(buffer, view.data(), n);
            buffer[n] = '\0';
        }
        return 0;
    });
    return length;
}

__attribute__((visibility("default"))) void kalvo_screen_quit(void) {
    guarded([](kalvo::Engine& e) {
        kalvo::QuitProgram(e);
        return 0;
    });
}

__attribute__((visibility("default"))) int kalvo_screen_quit_requested(void) {
    // A fault reads as no quit requested.
    return guarded([](kalvo::Engine& e) { return e.hostui.screen.quitRequested ? 1 : 0; }, 0);
}

__attribute__((visibility("default"))) void kalvo_screen_close(void) {
    guarded([](kalvo::Engine& e) {
        // The preview's window image and selection are drawing-library objects too.
        e.hostui.preview.window.reset();
        // Assigning a fresh selection releases whatever the old one held, before CloseScreenImage
        // runs.
        e.hostui.preview.selection = kalvo::PictureSelection{};
        kalvo::CloseScreenImage(e);
        return 0;
    });
}

__attribute__((visibility("default"))) int kalvo_print_report(const char* report, const char* pdf,
                                                              const kalvo_print_options* options) {
    return guarded([&](kalvo::Engine& e) {
        // An empty report name gives the same 0 as a fault, and nothing is sent to print.
        if (orEmpty(report).empty()) return 0;
        kalvo::PrintOptions o;
        // Null options keep the defaults of PrintOptions. Page range and copies are passed on
        // unchecked here, and any paper value other than 1 selects A4.
        if (options != nullptr) {
            o.useDefault = options->use_default != 0;
            o.firstPage = options->first_page;
            o.lastPage = options->last_page;
            o.copies = options->copies;
            o.paper = options->paper == 1 ? kalvo::Paper::Letter : kalvo::Paper::A4;
        }
        return kalvo::PrintReportFile(e, orEmpty(report), orEmpty(pdf), o);
    }, 0);
}

// Not behind the entry lock: the print in hand holds it while the request is made.
__attribute__((visibility("default"))) void kalvo_cancel_print(void) {
    // Going through guarded would block this call until the print had ended, when the request no
    // longer matters. CancelPrint thus runs beside the printing thread and may touch only state
    // meant to be shared that way. The catch keeps exceptions out of the host.
    try {
        kalvo::CancelPrint(kalvo::libraryEngine());
    } catch (...) {
    }
}

__attribute__((visibility("default"))) int kalvo_preview_load(const char* report) {
    return guarded([&](kalvo::Engine& e) { return kalvo::LoadReportPages(e, orEmpty(report)); }, 0);
}

__attribute__((visibility("default"))) int kalvo_preview_draw_sheet(int sheet, const char* png, int width, int height) {
    return guarded(
        [&](kalvo::Engine& e) {
            // An empty picture path is turned away with the same -1 as a fault, before any
            // drawing.
            if (orEmpty(png).empty()) return -1;
            return kalvo::DrawSheetToWindow(e, sheet, std::string(orEmpty(png)), width, height);
        },
        -1);
}

__attribute__((visibility("default"))) int kalvo_preview_copy_sheet(int sheet) {
    return guarded([&](kalvo::Engine& e) { return kalvo::CopySheetToClipboard(e, sheet); }, -1);
}

__attribute__((visibility("default"))) void kalvo_set_clipboard_file(const char* path) {
    guarded([&](kalvo::Engine& e) {
        // The engine keeps its own copy, so the host may free its string after the call. Null or
        // "" clears the stored path.
        e.hostui.preview.clipboardPath = std::string(orEmpty(path));
        return 0;
    });
}

__attribute__((visibility("default"))) int kalvo_plain_report(const char* source, const char* destination) {
    return guarded([&](kalvo::Engine& e) { return kalvo::WritePlainReport(e, orEmpty(source), orEmpty(destination)); },
                   -1);
}

__attribute__((visibility("default"))) int kalvo_plain_report_for_run(void) {
    return guarded([&](kalvo::Engine& e) { return kalvo::WritePlainReportForRun(e); }, -1);
}

__attribute__((visibility("default"))) int kalvo_plain_report_copy(const char* destination_base,
                                                                   const char* source_base) {
    return guarded(
        [&](kalvo::Engine& e) { return kalvo::WritePlainReportCopy(e, orEmpty(destination_base), orEmpty(source_base)); },
        -1);
}

// There is no result to return, so a std::exception shows up only as a line in the status log.
__attribute__((visibility("default"))) void kalvo_append_report(const char* source, const char* destination) {
    guarded([&](kalvo::Engine& e) {
        kalvo::AppendReportFile(e, orEmpty(source), orEmpty(destination));
        return 0;
    });
}

__attribute__((visibility("default"))) void kalvo_finish_printing(const char* destination_base, const char* source_base,
                                                                  int append) {
    guarded([&](kalvo::Engine& e) {
        kalvo::FinishPrinting(e, orEmpty(destination_base), orEmpty(source_base), append != 0);
        return 0;
    });
}

__attribute__((visibility("default"))) int kalvo_preview_select(int left, int top, int right, int bottom) {
    // The fault result here is 1, unlike the 0 or -1 of the other preview calls.
    return guarded([&](kalvo::Engine& e) { return kalvo::SelectWindowArea(e, {left, top, right, bottom}); }, 1);
}

__attribute__((visibility("default"))) int kalvo_copy_selection(int as_bitmap) {
    return guarded([&](kalvo::Engine& e) { return kalvo::CopySelectionToClipboard(e, as_bitmap != 0); }, -1);
}

}  // extern "C"
