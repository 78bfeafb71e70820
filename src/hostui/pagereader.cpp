/*
 * Turns a report file into printed pages of fixed-width rows, one page for each successful next().
 * Raw lines are read and classified; text lines are split into text, control character and
 * template, then stored on the page in hand until a break, a control '1', a full page or the end
 * of the file hands it over. The line that forced a page out waits in pending_, so calls must go
 * on with the same reader until next() returns false. Heading and continuation state last for one
 * report page; picture references wait for the next stored line, even across a page end.
 */
#include "hostui/pagereader.h"

#include <algorithm>
#include <cctype>

#include "report/reportfile.h"

namespace kalvo {

namespace {

constexpr int kWidth = PrintState::kLineChars;
constexpr int kControlAt = kWidth - 1;
constexpr std::size_t kPictureText = 29;  // the characters of a reference after "$$$"

// The size test comes first because std::equal reads head.size() characters of the line without
// checking its end.
bool startsNoCase(std::string_view line, std::string_view head) {
    return line.size() >= head.size() &&
           std::equal(head.begin(), head.end(), line.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

std::string_view withoutTrailingBlanks(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// 80 characters from `from`, blank-filled; NUL and newline as blanks; column 79 the control.
std::string row(std::string_view from, char control) {
    // Text past column 79 is dropped, and a character in column 79 itself gives way to the
    // control.
    std::string out(kWidth, ' ');
    for (std::size_t i = 0; i < std::min<std::size_t>(from.size(), kWidth); ++i)
        out[i] = from[i] == '\0' || from[i] == '\n' ? ' ' : from[i];
    out[kControlAt] = control;
    return out;
}

}  // namespace

ReportLineKind ClassifyReportLine(std::string_view line) {
    if (line.starts_with("$$$")) return ReportLineKind::Picture;
    if (startsNoCase(line, "[Page break]")) return ReportLineKind::SectionBreak;
    const std::string_view t = withoutTrailingBlanks(line);
    if (t == reportmarker::kPageBreak) return ReportLineKind::PageBreak;
    // Trimming both sides lets a section start marker match even when its own trailing blanks are
    // missing from the line; the prefix test takes one followed by more text.
    if (t == reportmarker::kComponentBreak || t == reportmarker::kSectionEnd ||
        t == withoutTrailingBlanks(reportmarker::kSectionStart) || line.starts_with(reportmarker::kSectionStart))
        return ReportLineKind::Structure;
    return ReportLineKind::Text;
}

// False only when the file ends before any character is read, so an empty line still gives true. A
// line longer than kMaxLine comes back in pieces over several calls, each classified on its own.
bool ReadReportLine(std::FILE* f, std::string& line) {
    line.clear();
    int c = 0;
    bool any = false;
    while (static_cast<int>(line.size()) < reportpage::kMaxLine && (c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    // After a piece cut at kMaxLine, c is not a newline, so a '\r' there stays as data.
    if (!line.empty() && line.back() == '\r' && c == '\n') line.pop_back();
    return any;
}

std::string PlacedPictureReference(const std::string& reference, std::string_view report) {
    const std::size_t dot = reference.rfind('.');
    if (dot == std::string::npos || !startsNoCase(std::string_view(reference).substr(dot), ".VFD")) return reference;
    // Without a folder separator find_last_of gives npos, and npos + 1 wraps to 0: the whole name
    // is kept. For example, reference "old.vfd 3" with report "/a/run.VMO" becomes "run.VFD 3".
    std::string name(report.substr(std::min(report.size(), report.find_last_of("/\\") + 1)));
    const std::size_t ext = name.rfind('.');
    if (ext != std::string::npos) name.resize(ext);
    name += ".VFD";
    const std::size_t blank = reference.find(' ');
    return blank == std::string::npos ? name : name + reference.substr(blank);
}

ReportPageReader::ReportPageReader(std::FILE* f, std::string_view report, bool fixedFace)
    : f_(f), report_(report), fixed_(fixedFace) {}

// A text line split at its last TAB into the page text, the control character and the
// template line (the template only when the text before the TAB fills the 80 columns).
ReportPageReader::Line ReportPageReader::split(std::string_view line) const {
    // With a fixed face a TAB has no special meaning and becomes a blank; the control is whatever
    // stands in column 79, and the template stays blank.
    if (fixed_) {
        std::string text(line.substr(0, kWidth));
        std::replace(text.begin(), text.end(), '\t', ' ');
        text.resize(kWidth, ' ');
        const char control = text[kControlAt] == '\0' || text[kControlAt] == '\n' ? ' ' : text[kControlAt];
        return {row(text, control), row({}, control)};
    }
    std::string_view text = line, tmpl;
    char control = ' ';
    const std::size_t tab = line.rfind('\t');
    if (tab != std::string_view::npos) {
        if (tab + 1 < line.size()) control = line[tab + 1];
        if (control == '\0' || control == '\n') control = ' ';
        // With a TAB at column 80, the control is at 81 and the template starts at 82. The min
        // keeps substr from throwing when the line ends at the TAB.
        if (tab >= static_cast<std::size_t>(kWidth)) {
            text = line.substr(0, tab);
            tmpl = line.substr(std::min(line.size(), tab + 2), kWidth);
        }
    }
    return {row(text, control), row(tmpl, control)};
}

void ReportPageReader::append(const Line& line) {
    page_.text += line.text;
    page_.tmpl += line.tmpl;
    ++page_.lineCount;
}

// A line put on the page in hand: a page that carries on a report page begins with the
// report page's heading, marked; the pictures met before the line are placed at it.
void ReportPageReader::store(const Line& line) {
    if (page_.lineCount == 0 && continuing_) {
        Line head = heading_.value_or(Line{row({}, ' '), row({}, ' ')});
        const std::string_view mark = reportpage::kContinuedMark;
        constexpr auto textEnd = static_cast<std::size_t>(kControlAt);
        // A heading whose text ends in column 19 gets the mark from column 20. The search stops
        // before the control column, which the mark must never overwrite.
        const std::size_t used = head.text.find_last_not_of(' ', textEnd - 1);
        // After the heading's text, or over its end when the line is too full for the mark.
        const std::size_t at = std::min(used == std::string::npos ? 0 : used + 1, textEnd - mark.size());
        head.text.replace(at, mark.size(), mark);
        // The template under the mark is blanked, as it belonged to the characters replaced.
        std::fill_n(head.tmpl.begin() + static_cast<std::ptrdiff_t>(at), mark.size(), ' ');
        append(head);
    }
    if (!fixed_) {
        for (const std::string& ref : collected_) {
            if (page_.pictures.size() >= static_cast<std::size_t>(reportpage::kMaxPictures)) break;
            // lineCount is the index the coming line will get, after any repeated heading has been
            // added.
            PrintPictureRef r{PlacedPictureReference(ref, report_), page_.lineCount, 0};
            // Counts on from page to page, and only for references whose name was changed; others
            // keep serial 0.
            if (r.reference != ref) r.serial = ++drawings_;
            page_.pictures.push_back(r);
        }
        collected_.clear();
    }
    append(line);
    // The first line with text before the control column becomes the heading; a line holding only
    // a control character does not count.
    if (!heading_ && line.text.find_first_not_of(' ') < static_cast<std::size_t>(kControlAt)) heading_ = line;
}

bool ReportPageReader::hand(ReportPage& out, bool endsSheet, bool last) {
    out = std::move(page_);
    out.endsSheet = endsSheet;
    out.last = last;
    // A moved-from page still has its old lineCount, so it must be replaced before the next line
    // is stored.
    page_ = ReportPage{};
    return true;
}

void ReportPageReader::endReportPage() {
    heading_.reset();
    continuing_ = false;
}

bool ReportPageReader::next(ReportPage& out) {
    // Stored before any reading to keep the report's order; with continuing_ set, store() puts the
    // heading above it.
    if (pending_) {
        store(*pending_);
        pending_.reset();
    }
    std::string line;
    while (ReadReportLine(f_, line)) {
        const ReportLineKind kind = ClassifyReportLine(line);
        if (kind == ReportLineKind::Picture && collected_.size() < static_cast<std::size_t>(reportpage::kMaxPictures)) {
            std::string ref = line.substr(3, kPictureText);
            while (!ref.empty() && ref.back() == ' ') ref.pop_back();
            collected_.push_back(ref);
            continue;
        }
        if (kind == ReportLineKind::SectionBreak || kind == ReportLineKind::PageBreak) {
            // Successive breaks therefore give no empty pages.
            if (page_.lineCount == 0) continue;  // no page to end
            hand(out, kind == ReportLineKind::SectionBreak, false);
            endReportPage();
            return true;
        }
        if (kind == ReportLineKind::Structure) continue;
        Line split = this->split(line);
        if (!fixed_ && split.text[kControlAt] == '1' && page_.lineCount > 0) {
            hand(out, false, false);
            // Must come before the waiting line is stored, so that this line can become the new
            // page's heading.
            endReportPage();
            pending_ = std::move(split);
            return true;
        }
        // Tested before storing, so the repeated heading counts towards kPageLines too.
        if (page_.lineCount >= reportpage::kPageLines) {
            // The report page goes on on the next printed page: nothing is left out.
            hand(out, false, false);
            // Set after hand(), which overwrites the whole of out. The heading is kept here,
            // without endReportPage(), for the next page to repeat.
            out.continues = true;
            continuing_ = true;
            pending_ = std::move(split);
            return true;
        }
        store(split);
    }
    // When a break already ended the final page, no page carries last and the caller learns of the
    // end from false alone.
    if (page_.lineCount == 0) return false;
    hand(out, false, true);
    endReportPage();
    return true;
}

}  // namespace kalvo
