#include "hostui/copies.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine.h"
#include "hostui/pagereader.h"
#include "hostui/preview.h"
#include "platform/graphics/drawing_canvas.h"
#include "report/reportfile.h"

namespace kalvo {

namespace {

namespace fs = std::filesystem;

void statusLine(Engine& e, const std::string& text) { e.platform.host.log(1, "Report copy: " + text); }

bool exists(std::string_view path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(std::string(path)), ec);
}

// The page text of a report line: before its first TAB and its line end (LF or CR LF).
std::string_view plainPart(std::string_view piece) {
    std::string_view text = piece.substr(0, piece.find_first_of("\t\n"));
    if (text.size() < piece.size() && piece[text.size()] == '\n' && !text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

// Whether a report line (a piece as read, with its line end) goes into the plain copy: the
// page text does; picture references, the report's page-break marker and its structure
// markers do not, nor a section break written "[Page break]". A section break in another
// case of letters ("[Page Break]", the line writer's page break) is copied as a line.
bool isCopied(std::string_view piece) {
    std::string_view line = piece.substr(0, piece.find('\n'));
    if (line.ends_with('\r')) line.remove_suffix(1);
    switch (ClassifyReportLine(line)) {
        case ReportLineKind::Text: return true;
        case ReportLineKind::SectionBreak: return !line.starts_with("[Page break]");
        default: return false;
    }
}

}  // namespace

int WritePlainReport(Engine& e, std::string_view source, std::string_view destination) {
    // The copy made over its own report (the same file under any name) would empty it
    // before it is read.
    std::error_code ec;
    if (exists(destination) && fs::equivalent(fs::path(std::string(source)), fs::path(std::string(destination)), ec)) {
        statusLine(e, std::string(destination) + " is the report itself; no plain copy made");
        return -1;
    }
    std::FILE* out = std::fopen(std::string(destination).c_str(), "wb");
    if (!out) {
        statusLine(e, "cannot open " + std::string(destination) + " for writing; no plain copy made");
        return -1;
    }
    bool written = true;
    if (std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(std::string(source).c_str(), "rb"),
                                                           &std::fclose);
        in) {
        char piece[copies::kPiece + 1];
        while (std::fgets(piece, sizeof piece, in.get())) {
            const std::string_view line(piece);
            if (!isCopied(line)) continue;
            const std::string_view text = plainPart(line);
            if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fputc('\n', out) == EOF)
                written = false;
        }
    }
    if (std::fclose(out) != 0 || !written) {
        statusLine(e, "cannot write " + std::string(destination) + "; the plain copy is incomplete");
        return -1;
    }
    return 0;
}

int WritePlainReportForRun(Engine& e) {
    const auto& run = e.run.support;
    return WritePlainReport(e, run.jobDir + run.runId + ".VMO", run.jobDir + run.jobName + ".VMX");
}

int WritePlainReportCopy(Engine& e, std::string_view destinationBase, std::string_view sourceBase) {
    e.platform.host.outputDone();
    const std::string source = std::string(sourceBase) + ".VMO";
    if (destinationBase.empty() || sourceBase.empty() || !exists(source)) return 0;
    return WritePlainReport(e, source, std::string(destinationBase) + ".VMX");
}

void AppendReportFile(Engine& e, std::string_view source, std::string_view destination) {
    const fs::path to{std::string(destination)};
    std::error_code ec;
    // The same file under two spellings: appending it to itself would double it.
    if (exists(destination) && fs::equivalent(fs::path(std::string(source)), to, ec)) return;
    if (!exists(destination)) {
        const std::size_t dot = destination.rfind('.');
        const std::string drawings = std::string(destination.substr(0, dot)) + ".VFD";
        if (exists(drawings)) fs::remove(drawings, ec);
    }
    AppendFile(e, source, destination, appendfile::Append);
}

void FinishPrinting(Engine& e, std::string_view destinationBase, std::string_view sourceBase, bool append) {
    e.platform.host.outputDone();
    if (destinationBase.empty() || sourceBase.empty() || !exists(std::string(sourceBase) + ".VMO")) return;
    if (append)
        AppendReportFile(e, std::string(sourceBase) + ".VMO", std::string(destinationBase) + ".VMO");
    PrintState& s = e.hostui.print;
    s.headingFont = s.boldFont = s.normalFont = Font{};
    s.fontsMade = false;
}

int CopySelectionToClipboard(Engine& e, bool asBitmap) {
    PictureSelection& sel = e.hostui.preview.selection;
    sel.tracking = sel.dragging = false;
    auto* image = dynamic_cast<DrawingCanvas*>(sel.image.get());
    if (!image) return 1;
    const std::string path = ClipboardFile(e, asBitmap ? "png" : "svg");
    const bool written = image->writeArea(path, sel.area, !asBitmap);
    // As a bitmap the picture goes to the clipboard: the selection holds it no more.
    if (asBitmap && written) sel.image.reset();
    if (!written) {
        statusLine(e, "the clipboard file " + path + " cannot be written; nothing copied");
        return -1;
    }
    return 0;
}

}  // namespace kalvo
