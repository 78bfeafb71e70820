#pragma once
// The report file: without rich text the detailed report is one plain text file in the
// job folder, "<run id>.VMO" ("OUTPUT.VMO" without a run identifier), to which every page
// and every marker is appended as it is produced. The file is opened for appending at the
// run's first write and held until the run ends; each page and marker is written with
// CR LF line ends and is on disk when its call returns. The drawings that pages
// reference go, one after another, to the drawing collection file "<run id>.VFD".
//
// Each marker first asks the rich-text library whether rich text is on; then the marker
// goes to the library and the report file is not touched.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "report/pagetext.h"

namespace kalvo {

struct Engine;

// The report file and the drawing collection file of the run (empty when the run
// identifier holds a folder separator or "..": nothing is then written).
std::string ReportFilePath(const Engine& e);
std::string DrawingCollectionPath(const Engine& e);

// Whether a name names a file of its folder and nothing else: no separator ("/", "\",
// ":") and no "..".
bool isBareFileName(std::string_view name);

// What the row flag (marker layer, column 80) does to its row of a filled page: 'X', or
// '*' on a blank row, ends the page; 'x', or 'U' or '-' on a blank row, leaves the row
// out; '0' writes a blank line before it. A row is blank when columns 1-79 are blanks.
enum class RowAction { Write, Skip, Stop, BlankLineFirst };
RowAction rowAction(const PageCells& text, const PageCells& markers, int row);

// AppendPageToReport: the page's picture lines (when its reference list is longer than
// 10 characters) and its rows as the row flags of the marker layer say: 'X', or '*' on a
// blank row, ends the page; 'x', or 'U' or '-' on a blank row, leaves the row out; '0'
// writes a blank line before the row. A row is "columns 1-79, a blank, TAB, the flag, the
// field overlay" (the '{', '}' and '~' of the row in the field layout copy). Returns 0, or
// -1 when the report file cannot be opened.
int AppendPageToReport(Engine& e, const PageCells& text, const PageCells& markers,
                       std::string_view pictureList, std::span<const char> fieldLayout);

// Closes the run's report file (a later write opens it again). A close that reports a
// failed write is a file of the run not written whole.
void CloseReportFile(Engine& e);

// At the end of a run one of whose files could not be opened or written whole: the report
// file, its drawing collection and the rich-text report this run wrote are removed (with a
// status-log line each), since they would not be the whole report of the job.
void DiscardIncompleteReport(Engine& e);

// The marker lines of the report file: structure of the report, not page text. The
// readers of the report (printing, preview, plain copy) know them by these texts.
namespace reportmarker {
// 30 '-', " Page Break ", 30 '-'.
inline constexpr std::string_view kPageBreak =
    "------------------------------ Page Break ------------------------------";
// 25 '-', " Component Break ", 26 '-'.
inline constexpr std::string_view kComponentBreak =
    "------------------------- Component Break --------------------------";
inline constexpr std::string_view kSectionStart = "[Section Start] ";  // and the name
inline constexpr std::string_view kSectionEnd = "[Section End]";
static_assert(kPageBreak.size() == 30 + 12 + 30 && kComponentBreak.size() == 25 + 17 + 26);
}  // namespace reportmarker

void ReportPageBreak(Engine& e);       // reportmarker::kPageBreak
void ReportComponentBreak(Engine& e);  // reportmarker::kComponentBreak
void ReportTocBreak(Engine& e);        // nothing in the report file
// "[Section Start] " and the first `length` characters of the name (at most 255).
void ReportSectionStart(Engine& e, std::string_view name, std::int32_t length);
void ReportSectionEnd(Engine& e);  // "[Section End]"

// AppendFile modes.
namespace appendfile {
inline constexpr int Replace = 1;  // the destination is deleted first
inline constexpr int Append = 2;
inline constexpr int Drawing = 3;  // as Append; a missing source appends an empty drawing
inline constexpr int kEmptyDrawingBytes = 104;
inline constexpr std::size_t kBlockBytes = 65280;
inline constexpr int NoBuffer = 12;
}  // namespace appendfile

// AppendFile: copies the source onto the end of the destination (made when missing).
// Returns 0, -1 on failure (a destination that cannot be opened is written to the status
// log), or 12 when no copy buffer can be had.
int AppendFile(Engine& e, std::string_view source, std::string_view destination, int mode);

// JoinPath: the folder followed by the file name.
std::string JoinPath(std::string_view folder, std::string_view name);

}  // namespace kalvo
