#pragma once
// Page files and page assembly: a report page is a page text of the language page file
// of its family (V_MA.ENG holds the pages V_MA0001, V_MA0002, ...) with the values of the
// page's value line placed at the field markers of the text.
//
// A page text is two header lines and a body of 24 rows of 80 columns; column 80 of a row
// is its row flag. Field markers of the body: '{' a value that starts at the marker, '}'
// a value that ends at it, '`' and '~' a value centred on it. '#' and '@' are input cells
// of the interactive screen and print as blanks.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo {

struct Engine;

namespace page {
inline constexpr int kWidth = 80;
inline constexpr int kRows = 24;
inline constexpr int kScreenSize = kWidth * kRows;  // 1920
inline constexpr int kFlagPos = 80;           // the row flag
inline constexpr int kHeaderBytes = 164;         // the header is read from these at most
inline constexpr int kRecordBytes = 2050;        // longest page record
inline constexpr int kWorkBytes = 2052;          // the buffer a record is read into
inline constexpr int kValueLineBytes = 2000;
inline constexpr int kLayoutSize = 2000;  // the field layout copy
inline constexpr int kLayoutRows = 23;     // template rows copied into it
inline constexpr int kHeaderFlags = 13;
inline constexpr int kHeaderFields = 12;
inline constexpr int kHeaderFieldWidth = 8;
inline constexpr char FieldEnd = '\x03';  // ends each field of a value line
inline constexpr char LineEnd = '\x19';   // ends the value line

// Results of ReadLanguagePage.
inline constexpr int Read = 0;
inline constexpr int NoIndexFile = -1;
inline constexpr int ShortIndex = -2;  // shorter than one entry
inline constexpr int NoSuchPage = -3;  // a page number or index entries that name no record
inline constexpr int NoPageFile = -4;
}  // namespace page

using PageCells = std::array<char, page::kScreenSize>;

// ReadLanguagePage: reads page n of the page file `fileName` (family, point, language
// code: "V_MA.ENG") from the language folder into the buffer (at least 2052 bytes),
// which is blanked first. The index file (family, "INDX", point, code) gives the offsets:
// page n is read from E[n-1] + 1 (page 1 from 0) for E[n] - E[n-1] + 1 bytes, the last
// page to the end of the file (at most 2050 bytes). The index read last is kept for the
// run, keyed by its full path. Returns 0, or page::NoIndexFile, ShortIndex, NoSuchPage,
// NoPageFile. With language number 6 a page of another language has its box characters
// folded.
int ReadLanguagePage(Engine& e, std::string_view fileName, std::span<char> buffer, int n);

// FoldBoxCharacters: the code-page-437 box characters as '|' and '-', the superscript
// two as '2', in place.
void FoldBoxCharacters(std::span<char> text);

// GetLanguageIndex, SetLanguageIndex: the language number (1 English, 2 French, 3 German,
// 4 Spanish, 5 Italian, 6 Chinese; 0 until set). A letter of no language changes nothing.
int GetLanguageIndex(const Engine& e);
void SetLanguageIndex(Engine& e, char letter);

// A page record split into its parts.
struct AssembledPage {
    PageCells body;                                    // 24 rows of 80 cells
    std::array<char, page::kHeaderFlags> headerFlags;  // header line 2, columns 1-13
    std::array<char, page::kHeaderFields * page::kHeaderFieldWidth> headerFields;
    int cursor = -1;  // cell of the input-cursor mark (from 0); -1 when none
};

// AssemblePage: header lines from the first 164 bytes (up to the second line feed), the
// body up to its 24th line feed or byte 2050; carriage returns are passed over and a line
// longer than 80 characters loses the rest. The picture references of the header ("<...>"
// or "{...}") are appended to pictureList. A '_' between a blank and "F" or "P" is blanked;
// with a code that does not begin with "D" its cell is the cursor and the pictures of the
// list are loaded.
AssembledPage AssemblePage(Engine& e, std::string_view code, std::string_view record,
                           std::string& pictureList);

// A filled page.
struct FilledPage {
    PageCells text;     // what the report shows: template, markers blanked, values placed
    PageCells markers;  // marker layer; column 80 carries the row flags after the fill
    std::array<int, page::kScreenSize> valueStart;  // per marker cell the value's start, or -1
    std::string valueLine;                     // the value line up to its end byte
    int markerCount = 0;  // field markers of the body
    int fieldCount = 0;   // fields of the value line (each ended by its delimiter)
    // The values that do not fit their field, as the value line gives them: a character of
    // one lands on the page's text, on another field's marker or value, or beyond the end
    // of its row (a blank that lands on the page's text erases it and counts as well).
    std::vector<std::string> cutValues;
};

// FillPage: places the fields of the value line at the markers of the body, in cell
// order. A value line without its end byte in the first 1999 bytes places nothing. Cells
// of a value that fall outside the page are dropped; links "[[...]]" are blanked. It counts
// the markers and the fields and keeps the values that their fields cut.
FilledPage FillPage(const PageCells& body, std::string_view valueLine);

// A link of the interactive screen around a cell: "[[" letter target "]]" within a row.
struct PageLink {
    int open = -1;   // cell of the first '['
    int cells = 0;   // cells from the first '[' to the last ']'; 0 when there is no link
    int letter = 0;  // the first non-blank character inside, as A = 1
    std::string target;
};
// FindPageLink: the link around cell k of a page text.
PageLink FindPageLink(int k, std::span<const char> text);

}  // namespace kalvo
