#pragma once
// The one reader of the plain report file ("<run id>.VMO") that printing, the page preview
// and the plain copy share, so that the three agree on what each line is and where a page
// ends. A report line is one of:
//
// - a picture line: "$$$" and a picture reference, for the page line that follows;
// - a section break: "[Page break]" in its first 12 characters, in any case of letters: the
//   page in hand ends and the next one begins a new sheet;
// - the report's page-break marker: the page in hand ends;
// - a structure marker (component break, section start, section end): the report's
//   structure, not page text, which no printed page and no plain copy shows (the rich-text
//   report keeps it as bookmarks);
// - a text line: the page text, a TAB, the line's control character and the template line
//   of value markers. A control character '1' starts a new page with its line.
//
// A printed page holds 61 lines. A report page that runs longer is never cut short: it goes
// on on the next printed page, which begins with the report page's heading line (its first
// line that is not blank) marked "(continued)".

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostui/state.h"

namespace kalvo {

namespace reportpage {
inline constexpr int kPageLines = 61;    // text lines of a printed page
inline constexpr int kMaxPictures = 10;  // picture references of a page
inline constexpr int kMaxLine = 199;     // a longer report line is read in pieces
inline constexpr std::string_view kContinuedMark = " (continued)";
}  // namespace reportpage

enum class ReportLineKind { Text, Picture, SectionBreak, PageBreak, Structure };
// What a report line (without its line end) is.
ReportLineKind ClassifyReportLine(std::string_view line);

// ReadReportLine: one line of the report file, up to 199 characters or through its line end
// (CR LF or LF, not kept). False at the end of the file.
bool ReadReportLine(std::FILE* f, std::string& line);
// PlacedPictureReference: the reference as drawn; a drawing of the combined drawing file
// (".VFD") is named after the report (its name without folder, cut at its last ".",
// when it has one).
std::string PlacedPictureReference(const std::string& reference, std::string_view report);

// One printed page of the report.
struct ReportPage {
    int lineCount = 0;
    std::string text, tmpl;  // lineCount x 80 characters each; column 79 the control character
    std::vector<PrintPictureRef> pictures;
    bool endsSheet = false;  // ended by a section break: the next page begins a new sheet
    bool continues = false;  // its report page goes on on the next printed page
    bool last = false;       // the report file ends with it
};

class ReportPageReader {
  public:
    // `report` names the combined drawing file of the report's drawings (see
    // PlacedPictureReference). With `fixedFace` a text line is taken whole (its first 80
    // characters, TABs as blanks, column 79 its control character), control characters start
    // no page and pictures are not placed: after the first ten picture lines further ones are
    // page text.
    ReportPageReader(std::FILE* f, std::string_view report, bool fixedFace = false);
    // The next printed page; false when the report holds no more.
    bool next(ReportPage& page);

  private:
    struct Line {
        std::string text, tmpl;  // 80 characters each, column 79 the control character
    };
    Line split(std::string_view line) const;
    void store(const Line& line);
    void append(const Line& line);
    bool hand(ReportPage& out, bool endsSheet, bool last);
    void endReportPage();

    std::FILE* f_;
    std::string report_;
    bool fixed_;
    ReportPage page_;                     // the page being collected
    std::vector<std::string> collected_;  // picture references waiting for the next line
    std::int64_t drawings_ = 0;           // drawings met in this pass
    std::optional<Line> heading_;         // the first line of the report page that is not blank
    bool continuing_ = false;             // the page in hand carries on the report page before it
    std::optional<Line> pending_;         // a line read that begins the next page
};

}  // namespace kalvo
