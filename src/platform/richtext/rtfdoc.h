#pragma once
// A rich-text (RTF 1.x) document file written piece by piece: the report's rows as
// paragraphs in one fixed-pitch font, page breaks and bookmarks. The file is a complete
// document after every write: its closing brace stays last, and each piece is written over
// it and followed by a new one, so a run that stops early leaves a readable document.
//
// Every write opens the file, writes and closes it again (like the plain report file).

#include <string>
#include <string_view>

namespace kalvo::rtf {

// The document's opening: RTF 1 in the Windows-1252 character set, Courier New as font 0,
// Letter paper with 0.75 in margins and 9-point type (80 columns are 6.0 in), then the
// closing brace.
std::string documentStart();

// A text as RTF: '\', '{' and '}' escaped, bytes 0x80-0xFF as \'hh, control bytes (and
// DEL) as blanks.
std::string escape(std::string_view text);

// The RTF of one report row: a plain paragraph in font 0 holding the row's text. The
// paragraph's control words end with the one blank that RTF swallows, so leading blanks of
// the row stay; an empty row gives an empty paragraph.
std::string paragraph(std::string_view row);

inline constexpr std::string_view kPageBreak = "\\page\n";

// A bookmark start or end (destinations that show nothing).
std::string bookmarkStart(std::string_view name);
std::string bookmarkEnd(std::string_view name);

// Creates the document afresh at `path` (an earlier file of that name is replaced); false
// when it cannot be written.
bool create(const std::string& path);

// Writes `rtf` before the closing brace of the document at `path`; false when the file
// cannot be opened, does not end with the closing brace, or the write fails.
bool append(const std::string& path, std::string_view rtf);

}  // namespace kalvo::rtf
