#include "report/reportfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "engine.h"
#include "platform/recfile/recfile.h"
#include "report/pictures.h"
#include "run/filelayer.h"

namespace kalvo {

namespace {

using page::kWidth;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const std::string& path, const char* mode) {
    if (path.empty()) return File();
    return File(std::fopen(nativePath(path).c_str(), mode));
}

// One line with its CR LF line end.
void putLine(std::FILE* f, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fputs("\r\n", f);
}

std::string jobFolder(const Engine& e) {
    return std::string(e.run.paths.jobDir.trimmed());
}

// The run identifier, or none when it would name a file outside the job folder.
std::optional<std::string> runId(const Engine& e) {
    std::string id(e.run.paths.runId.trimmed());
    if (!id.empty() && !isBareFileName(id)) return std::nullopt;
    return id;
}

// The report file opened for appending, made when missing: only a regular file of its own
// name, never through a symbolic link planted under it, never a FIFO (not waited on).
File openReport(const std::string& path) {
    if (path.empty()) return File();
    const int fd = ::open(nativePath(path).c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) return File();
    struct stat st {};
    std::FILE* f = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fdopen(fd, "ab") : nullptr;
    if (f == nullptr) ::close(fd);
    return File(f);
}

// The run's report file, opened for appending at the first write (and again when the run
// identifier or the job folder has changed); none when it cannot be opened, which the run
// is told once: the report would lack its pages.
std::FILE* reportFile(Engine& e) {
    ReportFileHandle& h = e.report.reportFile;
    std::string path = ReportFilePath(e);
    if (h.file && h.path == path) return h.file.get();
    if (h.failed && h.path == path) return nullptr;
    h.file.reset();
    h.path = std::move(path);
    h.failed = false;
    if (h.path.empty()) return nullptr;
    h.file.reset(openReport(h.path).release());
    if (!h.file) {
        h.failed = true;
        e.run.fileOpenFailed = true;
        e.platform.host.fileOpenFailed(nativePath(h.path));
        e.platform.host.log(1, "KALVO - Report file " + nativePath(h.path) + " could not be opened; no report written");
        return nullptr;
    }
    h.written = h.path;
    return h.file.get();
}

// Whatever was put into the report file is on disk; else the run is told once that the
// report is not whole, and nothing more goes into it.
void flushReport(Engine& e, std::FILE* f) {
    ReportFileHandle& h = e.report.reportFile;
    if (std::fflush(f) == 0 && !std::ferror(f)) return;
    h.file.reset();
    h.failed = true;
    fileNotWritten(e, h.path);
}

// One marker line appended to the report file; nothing when it cannot be opened.
void appendMarker(Engine& e, std::string_view line) {
    if (std::FILE* f = reportFile(e)) {
        putLine(f, line);
        flushReport(e, f);
    }
}

bool isBlankCell(char c) {
    return c == ' ' || c == '\0';
}

}  // namespace

RowAction rowAction(const PageCells& text, const PageCells& markers, int row) {
    const auto* first = text.data() + row * kWidth;
    const bool blank = std::all_of(first, first + kWidth - 1, isBlankCell);
    switch (markers[static_cast<std::size_t>(row * kWidth + page::kFlagPos - 1)]) {
        case 'X':
            return RowAction::Stop;
        case '*':
            return blank ? RowAction::Stop : RowAction::Write;
        case 'x':
            return RowAction::Skip;
        case 'U':
        case '-':
            return blank ? RowAction::Skip : RowAction::Write;
        case '0':
            return RowAction::BlankLineFirst;
        default:
            return RowAction::Write;
    }
}

namespace {

// A picture reference "NAME c1 r1 c2 r2": the name (at most 255 characters) and four
// whole numbers; none when any of them is missing.
struct PictureRef {
    std::string name;
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
};

std::optional<PictureRef> parsePictureRef(std::string_view s) {
    constexpr std::size_t kMaxName = 255;
    const auto skipBlanks = [&] {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
            s.remove_prefix(1);
    };
    skipBlanks();
    std::size_t n = 0;
    while (n < s.size() && !std::isspace(static_cast<unsigned char>(s[n]))) ++n;
    if (n == 0 || n > kMaxName) return std::nullopt;
    PictureRef ref;
    ref.name = std::string(s.substr(0, n));
    s.remove_prefix(n);
    for (int* v : {&ref.c1, &ref.r1, &ref.c2, &ref.r2}) {
        skipBlanks();
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v);
        if (ec != std::errc()) return std::nullopt;
        s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    }
    return ref;
}

// The rows left out of the written page above row r1 less the extra blank lines, so that
// a picture's rows count the lines as written.
int rowsNotWritten(const PageCells& text, const PageCells& markers, int r1) {
    int counter = 0;
    for (int row = 0; row < std::min(r1, page::kRows); ++row) {
        const RowAction a = rowAction(text, markers, row);
        if (a == RowAction::Stop) break;
        if (a == RowAction::Skip) ++counter;
        if (a == RowAction::BlankLineFirst) --counter;
    }
    return counter;
}

bool isDrawingName(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || name.size() - dot < 4) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (std::toupper(static_cast<unsigned char>(name[dot + i])) != ".VFD"[i]) return false;
    return true;
}

void writePictureLines(Engine& e, std::FILE* f, const PageCells& text, const PageCells& markers,
                       std::string_view list) {
    for (std::size_t pos = 0;;) {
        const auto found = nextPictureReference(list, pos);
        if (!found) return;

        auto ref = parsePictureRef(found->substr(1, found->size() - 2));
        if (!ref) continue;
        const int counter = rowsNotWritten(text, markers, ref->r1);
        ref->r1 -= counter;
        ref->r2 -= counter;
        if (isDrawingName(ref->name)) {
            // A name that is not a bare file name is not read: it counts as missing, and its
            // empty drawing keeps the collection in step with the references.
            const std::string source =
                isBareFileName(ref->name) ? JoinPath(jobFolder(e), ref->name) : std::string();
            if (AppendFile(e, source, DrawingCollectionPath(e), appendfile::Drawing) != 0)
                fileNotWritten(e, DrawingCollectionPath(e));
            ref->name = std::string(e.run.paths.runId.trimmed()) + ".VFD";
        }
        std::fprintf(f, "$$$%s %2d %2d %2d %2d\r\n", ref->name.c_str(), ref->c1, ref->r1, ref->c2,
                     ref->r2);
    }
}

// The row of the field layout copy with every character but '{', '}', '~' blanked, cut
// after its last non-blank cell of columns 1-79; a NUL cell ends it.
std::string fieldOverlay(std::span<const char> layout, int row) {
    std::string overlay;
    const std::size_t first = static_cast<std::size_t>(row * kWidth);
    if (first + kWidth > layout.size()) return overlay;
    for (std::size_t c = 0; c < kWidth - 1; ++c) {
        const char ch = layout[first + c];
        overlay += ch == '{' || ch == '}' || ch == '~' || ch == '\0' ? ch : ' ';
    }
    overlay.resize(overlay.find_last_not_of(' ') + 1);  // npos + 1 == 0: all blank
    const std::size_t nul = overlay.find('\0');
    if (nul != std::string::npos) overlay.resize(nul);
    return overlay;
}

}  // namespace

bool isBareFileName(std::string_view name) {
    return name.find_first_of("/\\:") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string ReportFilePath(const Engine& e) {
    const auto id = runId(e);
    if (!id) return {};
    return jobFolder(e) + (id->empty() ? std::string("OUTPUT") : *id) + ".VMO";
}

std::string DrawingCollectionPath(const Engine& e) {
    const auto id = runId(e);
    if (!id) return {};
    return jobFolder(e) + *id + ".VFD";
}

int AppendPageToReport(Engine& e, const PageCells& text, const PageCells& markers,
                       std::string_view pictureList, std::span<const char> fieldLayout) {
    std::FILE* f = reportFile(e);
    if (f == nullptr) return -1;
    if (pictureList.size() > 10) writePictureLines(e, f, text, markers, pictureList);

    for (int row = 0; row < page::kRows; ++row) {
        const RowAction a = rowAction(text, markers, row);
        if (a == RowAction::Stop) break;
        if (a == RowAction::Skip) continue;
        if (a == RowAction::BlankLineFirst) putLine(f, std::string(kWidth, ' ') + "\t ");
        std::string line(text.data() + row * kWidth, kWidth - 1);
        std::replace(line.begin(), line.end(), '\0', ' ');
        line += " \t";
        line += markers[static_cast<std::size_t>(row * kWidth + page::kFlagPos - 1)];
        line += fieldOverlay(fieldLayout, row);
        putLine(f, line);
    }
    // The page is on disk when it has been appended, as the report's readers expect.
    flushReport(e, f);
    return 0;
}

void CloseReportFile(Engine& e) {
    ReportFileHandle& h = e.report.reportFile;
    if (h.file && std::fclose(h.file.release()) != 0) fileNotWritten(e, h.path);
    h.file.reset();
    h.path.clear();
    h.failed = false;
}

void DiscardIncompleteReport(Engine& e) {
    if (!e.run.fileOpenFailed && !e.run.fileWriteFailed) return;
    std::vector<std::string> made;
    if (!e.report.reportFile.written.empty()) {
        made.push_back(nativePath(e.report.reportFile.written));
        const std::string drawings = nativePath(DrawingCollectionPath(e));
        if (!drawings.empty()) made.push_back(drawings);
    }
    if (e.report.richDocument.created && !e.report.richDocument.path.empty())
        made.push_back(nativePath(e.report.richDocument.path));
    for (const std::string& path : made)
        if (::unlink(path.c_str()) == 0)
            e.platform.host.log(1, "KALVO - " + path +
                                       " removed: a file of the run could not be opened or written whole, so "
                                       "it would not be the whole report");
    e.report.reportFile.written.clear();
}

void ReportPageBreak(Engine& e) {
    RichTextLibrary& rich = e.platform.mireth();
    if (rich.isRTFEnabled() != 0) return rich.pageBreak();
    appendMarker(e, reportmarker::kPageBreak);
}

void ReportComponentBreak(Engine& e) {
    RichTextLibrary& rich = e.platform.mireth();
    if (rich.isRTFEnabled() != 0) return rich.componentBreak();
    appendMarker(e, reportmarker::kComponentBreak);
}

void ReportTocBreak(Engine& e) {
    RichTextLibrary& rich = e.platform.mireth();
    if (rich.isRTFEnabled() != 0) rich.tocBreak();
}

void ReportSectionStart(Engine& e, std::string_view name, std::int32_t length) {
    constexpr std::int32_t kMaxName = 255;
    RichTextLibrary& rich = e.platform.mireth();
    if (rich.isRTFEnabled() != 0) return rich.sectionStart(name);
    const auto n = static_cast<std::size_t>(std::clamp(length, 0, kMaxName));
    appendMarker(e, std::string(reportmarker::kSectionStart) + std::string(name.substr(0, n)));
}

void ReportSectionEnd(Engine& e) {
    RichTextLibrary& rich = e.platform.mireth();
    if (rich.isRTFEnabled() != 0) return rich.sectionEnd();
    appendMarker(e, reportmarker::kSectionEnd);
}

int AppendFile(Engine& e, std::string_view source, std::string_view destination, int mode) {
    using namespace appendfile;
    if (mode != Replace && mode != Append && mode != Drawing) return -1;
    const auto found = findExistingFile(source);
    File in;
    if (found || mode != Drawing) {
        in = found ? openFile(*found, "rb") : File();
        if (!in) return -1;
    }
    const std::string dest = nativePath(destination);
    if (mode == Replace) std::remove(dest.c_str());
    const File out = openFile(dest, "ab");
    if (!out) {
        e.platform.host.log(1, " AppendFile - Can not copy file to " + dest);
        return -1;
    }
    if (!in) {
        const std::array<char, kEmptyDrawingBytes> empty{};
        const bool written = std::fwrite(empty.data(), 1, empty.size(), out.get()) == empty.size();
        return written && std::fflush(out.get()) == 0 ? 0 : -1;
    }
    std::vector<char> block;
    try {
        block.resize(kBlockBytes);
    } catch (const std::bad_alloc&) {
        return NoBuffer;
    }
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), in.get());
        if (got > 0 && std::fwrite(block.data(), 1, got, out.get()) != got) return -1;
        if (got < block.size()) break;
    }
    return std::ferror(in.get()) || std::fflush(out.get()) != 0 ? -1 : 0;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    return std::string(folder) + std::string(name);
}

}  // namespace kalvo
