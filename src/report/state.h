#pragma once
// Report composition: tokens, line buffers, page gateway, vocabulary sets and the page
// layer.

#include <array>
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/block.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/render.h"

namespace kalvo {

// One section of a set: its record count and the characters kept of each 80-character
// record.
struct VocabSection {
    int records = 0;
    int width = 0;
};

// A row of VocabularySetTable.
struct VocabSetLayout {
    std::string_view name;  // set name without trailing blanks
    std::array<VocabSection, 6> sections{};
    int records = 0;     // records read from the file
    int characters = 0;  // characters kept in the buffer

    int sectionCount() const;
    // Buffer offset (from 0) of record `number` of `section` (both from 1); -1 when the
    // section or the number lies outside the set.
    long offsetOf(int section, int number) const;
    // Buffer offset and width of record n of the file (from 1), counted over the whole set;
    // width 0 when n lies outside the set.
    struct Place {
        long offset = -1;
        int width = 0;
    };
    Place lineAt(int n) const;
};

// The rows of the sets this engine knows; nullptr for any other name. The name is compared
// in all its 8 characters (trailing blanks ignored, same case).
const VocabSetLayout* FindVocabularySet(std::string_view name);

// A loaded set: its characters, blank until loaded.
template <std::size_t N>
struct VocabBuffer {
    static constexpr std::size_t kSize = N;
    VocabBuffer() noexcept { c.fill(' '); }
    std::array<char, N> c;

    std::span<char> span() { return c; }
    // `length` characters from offset (from 0), cut at the end of the buffer.
    std::string_view bytes(long offset, long length) const {
        if (offset < 0 || length <= 0 || static_cast<std::size_t>(offset) >= N) return {};
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length),
                                                    N - static_cast<std::size_t>(offset));
        return {c.data() + offset, n};
    }
};

inline constexpr int kVocabC = 13020;  // V_VVOC, the common set
inline constexpr int kVocabD = 33400;  // V_VVOD, the detail set
inline constexpr int kVocabS = 24360;  // V_VVOS, the summary set

struct VocabSets {
    VocabBuffer<kVocabC> setC;  // VocabSetC
    VocabBuffer<kVocabS> setS;  // VocabSetS
    VocabBuffer<kVocabD> setD;  // VocabSetD
};

// The composer's state (TokenState): the line being composed and how values print.
struct TokenState {
    static constexpr int kLineSize = 2000;  // a page value line at its longest
    static constexpr int kPlainWidth = 80;

    TokenState() noexcept { line.fill(' '); }

    std::int64_t unitWord = 0;         // 99 page value line, 0 plain line, else a print unit
    std::int64_t fractionMode = 0;     // 2: kind Y prints inch fractions (US only)
    int unitSystem = 1;                // 1 US customary, 2 SI, 3 metric (kgf)
    char controlCode = ' ';            // first character of the last control token
    std::array<char, kLineSize> line;  // TokenLine, columns 1..2000
    int lastColumn = 0;                // highest column written (0: none)
    bool strayKind = false;            // the last field ended the line by an unknown kind
};

// RptLineBuf: the page value line (25 lines of 80 characters, one 2000-character line)
// and the second line handed with every page.
struct RptLineBuf {
    static constexpr int kLines = 25;
    static constexpr int kWidth = 80;
    RptLineBuf() noexcept {
        valueLine.fill(' ');
        secondLine.fill(' ');
    }
    std::array<char, kLines * kWidth> valueLine;
    std::array<char, kWidth> secondLine;
};

// RptNav: the paging reply of the page gateway, the page key field and the name line
// that report writers compose with unit 0.
struct RptNav {
    FixedText<1> reply;
    FixedText<8> pageKey;
    FixedText<80> nameLine;
};

// The index of the page file read last: per page n the byte offset of the last byte of
// page n (entry 0 is the start), at most 200 entries.
struct PageIndexCache {
    static constexpr int kMaxEntries = 200;
    std::string path;  // full path of the index file held; empty while none is held
    int count = 0;     // entries held
    std::array<std::int32_t, kMaxEntries> entries{};
};

// The page the text screen shows last: rows 0 to 22 of its template with the value-field
// markers '{', '}' and '~' alone (blanks elsewhere), per cell the offset of its value in the
// value text (-1 where none), the value text (each value ended by byte 3, the whole by
// byte 25, NULs as blanks), and whether its pictures lie under the text (1: named "<...>",
// and before any page) or over it (0: named "{...}").
struct ShownPage {
    static constexpr int kSize = 2000;
    ShownPage() noexcept {
        tmpl.fill(' ');
        valueIndex.fill(-1);
    }
    std::array<char, kSize> tmpl;
    std::array<int, kSize> valueIndex;
    std::string valueText = std::string(1, '\x19');
    int pictureUnderText = 1;
};

// The page layer's state for the run.
struct PageLayerState {
    // The current language code of the pages and its copy for the text screen ("ENG",
    // "GER", ...), blank until the first page or a language switch fills them.
    FixedText<3> languageCode;
    FixedText<3> screenLanguageCode;
    int languageNumber = 0;  // 1 English ... 6 Chinese; 0 until set (never in a run)
    PageIndexCache index;
    ShownPage shown;  // the page the text screen shows last
};

// The run's rich-text document: whether it has been made, the component and
// table-of-contents bookmarks counted from 1 in the run, the names of the report sections
// open (the last opened last), and whether the status log has been told that the
// document could not be written.
struct RichDocumentState {
    bool created = false;
    std::string path;  // the document this run made
    bool faultLogged = false;
    int components = 0;
    int tocBreaks = 0;
    std::vector<std::string> sections;
};

// Page pictures: a picture of a page and the table of the page's pictures (at most 10).
// Kinds: 0 empty, 1 enhanced metafile, 2 placeable Windows metafile, 3 plain Windows
// metafile, 4 drawing. Cells are page cells (row - 1) x 80 + (column - 1) plus an offset.
struct PictureEntry {
    std::int32_t kind = 0;
    std::int32_t firstCell = 0, lastCell = 0;
    GfxRect rect{};
    GfxRect viewWindow{};  // thousandths of drawing units; right 0: not set yet
    std::optional<Metafile> metafile;
    PlaceableHeader header{};
    DrawingDescriptor drawing;
};
struct PictureTable {
    static constexpr int kEntries = 10;
    std::array<PictureEntry, kEntries> entries{};
    int count = 0;
};

// The report file of the run, opened at its first write and written through this one
// handle until the run ends; path is the file it was opened for.
struct ReportFileHandle {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::string path;
    std::unique_ptr<std::FILE, Closer> file;
    bool failed = false;          // the file could not be opened or written whole this run
    std::string written;          // the report file this run wrote to (for its removal)
};

struct ReportState {
    TokenState tokens;
    RptLineBuf lines;
    RptNav nav;
    std::int64_t rtfFlag = 0;  // RtfFlag: 1 when the rich-text report is on
    VocabSets vocab;
    PageLayerState pageLayer;
    bool droppedPagesLogged = false;  // the status log has said this run's pages are dropped
    RichDocumentState richDocument;   // the rich-text report of the run
    PictureTable pictures;            // the pictures of the page in hand
    ReportFileHandle reportFile;      // <run id>.VMO, open while the run writes it
    DrawingRenderer drawingRenderer;  // what the drawing renderer keeps between drawings
    // A Warning of the fixed-tubesheet load cases stands (the stress summary posted it): the
    // UHX fixed-tubesheet pages print whatever tubesheet rules were selected.
    bool uhxFixedPages = false;
};

}  // namespace kalvo
