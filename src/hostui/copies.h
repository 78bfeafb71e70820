#pragma once
// Copies of the report file made by the host after a run or after printing: the plain copy
// (".VMX": the page text of each line, without picture references, page-break lines, the
// report's structure markers and template columns, the lines told apart by the report's
// page reader), one report appended to another, and the print fonts released.

#include <string_view>

namespace kalvo {

struct Engine;

namespace copies {
inline constexpr int kPiece = 254;  // a longer report line is read in pieces
}  // namespace copies

// WritePlainReport: the plain copy of `source` written to `destination` (emptied first).
// 0 on success, also for a missing source (an empty copy); -1 with a status-log line when
// the destination cannot be opened or written.
int WritePlainReport(Engine& e, std::string_view source, std::string_view destination);
// WritePlainReportForRun: job folder + run identifier + ".VMO" to job folder + job name +
// ".VMX".
int WritePlainReportForRun(Engine& e);
// WritePlainReportCopy: the host notified (output done); 0 for an empty base or a missing
// source base + ".VMO", else the copy to destination base + ".VMX".
int WritePlainReportCopy(Engine& e, std::string_view destinationBase, std::string_view sourceBase);
// AppendReportFile: the source's bytes appended to the destination, unless both name the
// same file. A destination that does not exist yet loses its old ".VFD" drawing file first.
void AppendReportFile(Engine& e, std::string_view source, std::string_view destination);
// FinishPrinting: the host notified; when both bases are given and the source report
// exists, appended (with the flag) and the three print fonts released.
void FinishPrinting(Engine& e, std::string_view destinationBase, std::string_view sourceBase, bool append);

// CopySelectionToClipboard: the selected area of the picture in hand written to the
// clipboard file, as a PNG image (the picture then belongs to the clipboard: the selection
// is cleared) or as an SVG picture of the area's size. Both tracking flags cleared. 0, 1 when
// nothing is selected, -1 when the clipboard file cannot be written.
int CopySelectionToClipboard(Engine& e, bool asBitmap);

}  // namespace kalvo
