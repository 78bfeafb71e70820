#include "report/pagetext.h"

#include <algorithm>
#include <fstream>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine.h"
#include "platform/recfile/recfile.h"
#include "report/pictures.h"
#include "run/language.h"

namespace kalvo {

namespace {

using page::kScreenSize;
using page::kWidth;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Only a regular file of the installation is read: a FIFO among its page files would hold
// the run for ever.
File openForReading(const std::string& path) {
    return File(openRegularFile(path));
}

// Reads at most out.size() bytes from offset; the number read, or -1.
std::int64_t readAt(std::FILE* f, std::int64_t offset, std::span<char> out) {
    if (::fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0) return -1;
    const std::size_t got = std::fread(out.data(), 1, out.size(), f);
    if (got < out.size() && std::ferror(f)) return -1;
    return static_cast<std::int64_t>(got);
}

std::int32_t le32(const unsigned char* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

// Reads the index file at path into a cache entry; NoIndexFile or ShortIndex when it
// cannot be used. Entries past the 200 the layer holds are ignored: their pages are
// missing.
int loadIndex(Engine& e, const std::string& path, PageIndexCache& into) {
    const FileCache::Bytes raw = e.files.units.wholeFile(path);
    // An index too large to keep whole is still an index: its first entries are read from
    // the file, which is all the layer holds.
    std::string head;
    std::string_view text;
    if (raw) {
        text = std::string_view(raw->data(), raw->size());
    } else {
        const File in = openForReading(path);
        if (!in) return page::NoIndexFile;
        head.resize(4 * PageIndexCache::kMaxEntries);
        head.resize(std::fread(head.data(), 1, head.size(), in.get()));
        text = head;
    }
    const auto size = static_cast<std::int64_t>(text.size());
    if (size < 4) return page::ShortIndex;
    const int count =
        static_cast<int>(std::min<std::int64_t>(size / 4, PageIndexCache::kMaxEntries));
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    into.path = path;
    into.count = count;
    for (int i = 0; i < count; ++i)
        into.entries[static_cast<std::size_t>(i)] = le32(bytes + 4 * static_cast<std::size_t>(i));
    return page::Read;
}

// Reads at most out.size() bytes of the page file from offset: from its contents held for
// the run, or from the file itself when it is too long to hold; the number read, or -1
// when the file cannot be read.
std::int64_t readPage(const FileCache::Bytes& held, const std::string& path,
                      std::int64_t offset, std::span<char> out) {
    if (held) {
        const auto size = static_cast<std::int64_t>(held->size());
        if (offset >= size) return 0;
        const auto got = static_cast<std::size_t>(
            std::min<std::int64_t>(size - offset, static_cast<std::int64_t>(out.size())));
        std::copy_n(held->data() + offset, got, out.data());
        return static_cast<std::int64_t>(got);
    }
    const auto found = findExistingFile(path);
    const File f = found ? openForReading(*found) : File();
    return f ? readAt(f.get(), offset, out) : -1;
}

struct Span {
    std::int64_t offset = 0;
    std::int64_t length = 0;
};

// Offset and length of page n (1 <= n <= count) from the index; none when the entries do
// not name a record: a negative offset, entries that decrease, or a length beyond the
// longest record.
std::optional<Span> pageSpan(const PageIndexCache& index, int n) {
    const auto entry = [&](int i) {
        return static_cast<std::int64_t>(index.entries[static_cast<std::size_t>(i)]);
    };
    const std::int64_t before = entry(n - 1);  // E[n-1]
    if (before < 0) return std::nullopt;
    Span s;
    s.offset = n == 1 ? 0 : before + 1;
    if (n == index.count) {
        s.length = page::kRecordBytes;  // the last page: to the end of the file
    } else {
        s.length = entry(n) - before + 1;
        if (s.length < 1 || s.length > page::kRecordBytes) return std::nullopt;
    }
    return s;
}

}  // namespace

int ReadLanguagePage(Engine& e, std::string_view fileName, std::span<char> buffer, int n) {
    // A short record never shows what an earlier page left in the buffer.
    std::fill(buffer.begin(), buffer.end(), ' ');
    const std::string folder = LanguageFolderPath(e);
    const std::size_t dot = fileName.find('.');
    if (folder.empty() || dot == std::string_view::npos) return page::NoIndexFile;

    PageIndexCache& index = e.report.pageLayer.index;
    const std::string indexPath =
        folder + std::string(fileName.substr(0, dot)) + "INDX" + std::string(fileName.substr(dot));
    if (index.path != indexPath) {
        PageIndexCache loaded;
        if (const int rc = loadIndex(e, indexPath, loaded); rc != page::Read) return rc;
        index = loaded;
    }
    if (n < 1 || n > index.count) return page::NoSuchPage;

    const std::string pagePath = folder + std::string(fileName);
    const FileCache::Bytes held = e.files.units.wholeFile(pagePath);
    if (!held && !fileExists(pagePath)) return page::NoPageFile;
    const auto span = pageSpan(index, n);
    if (!span) return page::NoSuchPage;
    const std::size_t want =
        std::min<std::size_t>(static_cast<std::size_t>(span->length), buffer.size());
    const std::int64_t got = readPage(held, pagePath, span->offset, buffer.first(want));
    if (got < 0) return page::NoPageFile;

    // The sixth character of the name is the first letter of its language code.
    if (GetLanguageIndex(e) == 6 && (fileName.size() < 6 || fileName[5] != 'C'))
        FoldBoxCharacters(buffer.first(static_cast<std::size_t>(got)));
    return page::Read;
}

void FoldBoxCharacters(std::span<char> text) {
    for (char& c : text) {
        switch (static_cast<unsigned char>(c)) {
            case 0xB3:
            case 0xB4:
            case 0xBF:
            case 0xC0:
            case 0xC1:
            case 0xC2:
            case 0xC3:
            case 0xC5:
            case 0xD9:
            case 0xDA:
                c = '|';  // verticals, corners and junctions
                break;
            case 0xC4:
                c = '-';  // horizontal
                break;
            case 0xFD:
                c = '2';  // superscript two
                break;
            default:
                break;
        }
    }
}

int GetLanguageIndex(const Engine& e) {
    return e.report.pageLayer.languageNumber;
}

void SetLanguageIndex(Engine& e, char letter) {
    int& number = e.report.pageLayer.languageNumber;
    switch (letter) {
        case 'E':
            number = 1;
            break;
        case 'F':
            number = 2;
            break;
        case 'G':
            number = 3;
            break;
        case 'S':
            number = 4;
            break;
        case 'I':
            number = 5;
            break;
        case 'C':
            number = 6;
            break;
        default:
            break;
    }
}

AssembledPage AssemblePage(Engine& e, std::string_view code, std::string_view record,
                           std::string& pictureList) {
    AssembledPage p;
    p.body.fill(' ');
    p.headerFlags.fill(' ');
    p.headerFields.fill(' ');
    const bool display = !code.empty() && code[0] == 'D';

    // Header: two rows from the first 164 bytes at most, ended by the second line feed.
    std::array<char, 2 * kWidth> header;
    header.fill(' ');
    const std::size_t headerLimit = std::min<std::size_t>(record.size(), page::kHeaderBytes);
    std::size_t bodyStart = page::kHeaderBytes;
    for (std::size_t i = 0, row = 0, col = 0; i < headerLimit; ++i) {
        const char c = record[i];
        if (c == '\n') {
            if (++row == 2) {
                bodyStart = i + 1;
                break;
            }
            col = 0;
        } else if (c != '\r' && col < kWidth) {
            header[row * kWidth + col++] = c;
        }
    }

    // Picture references: "<...>", and when no '<' is left, "{...}".
    const std::string_view h(header.data(), header.size());
    for (std::size_t pos = 0;;) {
        const auto ref = nextPictureReference(h, pos);
        if (!ref) break;
        pictureList.append(*ref);
    }
    if (!display) LoadPictures(e, pictureList);

    // Twelve 8-character fields at columns 21, 31, ..., 71 of each header line; the
    // thirteen flags in columns 1-13 of the second.
    for (int line = 0; line < 2; ++line)
        for (int f = 0; f < 6; ++f)
            std::copy_n(header.begin() + line * kWidth + 20 + 10 * f, page::kHeaderFieldWidth,
                        p.headerFields.begin() + (line * 6 + f) * page::kHeaderFieldWidth);
    if (code.substr(0, 3) == "_PD" || (code.size() > 1 && code[1] == 'N'))
        p.headerFlags.fill('N');
    else
        std::copy_n(header.begin() + kWidth, page::kHeaderFlags, p.headerFlags.begin());

    // Body: up to the 24th line feed or byte 2050 of the record.
    const std::size_t end = std::min<std::size_t>(record.size(), page::kRecordBytes);
    int row = 0, col = 0;
    for (std::size_t i = bodyStart; i < end; ++i) {
        char c = record[i];
        if (c == '\n') {
            if (++row == page::kRows) break;
            col = 0;
            continue;
        }
        if (c == '\r' || col >= kWidth) continue;  // a longer line loses the rest
        const int cell = row * kWidth + col++;
        // The input-cursor mark " _F" or " _P" of the interactive screen.
        if (c == '_' && record[i - 1] == ' ' && i + 1 < record.size() &&
            (record[i + 1] == 'F' || record[i + 1] == 'P')) {
            c = ' ';
            if (!display) p.cursor = cell;
        }
        p.body[static_cast<std::size_t>(cell)] = c;
    }
    return p;
}

namespace {

bool isFieldMarker(char c) {
    return c == '{' || c == '}' || c == '`' || c == '~';
}

// The cell of the marker layer for a template character; NUL and a neighbour outside the
// page read as blanks.
char markerCell(const PageCells& tmpl, int k) {
    const auto at = [&](int i) {
        if (i < 0 || i >= kScreenSize) return ' ';
        const char c = tmpl[static_cast<std::size_t>(i)];
        return c == '\0' ? ' ' : c;
    };
    switch (tmpl[static_cast<std::size_t>(k)]) {
        case '{':
            return at(k + 1);
        case '}':
            return at(k - 1);
        case '`':
            return '#';
        case '~':
        case '\0':
            return ' ';
        default:
            return tmpl[static_cast<std::size_t>(k)];
    }
}

}  // namespace

FilledPage FillPage(const PageCells& body, std::string_view valueLine) {
    FilledPage f;
    f.valueStart.fill(-1);

    // The value line up to its end byte; NULs before it are blanks. Without the end byte
    // in its first 1999 bytes the line holds no field.
    std::array<char, page::kValueLineBytes> line;
    line.fill(' ');
    const std::size_t given = std::min<std::size_t>(valueLine.size(), line.size());
    std::copy_n(valueLine.begin(), given, line.begin());
    std::size_t endAt = 0;
    while (endAt < given && line[endAt] != page::LineEnd) {
        if (line[endAt] == '\0') line[endAt] = ' ';
        ++endAt;
    }
    bool ended = endAt >= given || endAt >= page::kValueLineBytes - 1;
    if (ended) {
        line[0] = page::LineEnd;
        endAt = 0;
    }
    f.valueLine.assign(line.data(), endAt);

    // The template as text and marker layers, and who holds each cell, to find the values
    // their fields cut: the page's text, a marker, or the value of a field already placed
    // (by its number).
    constexpr int kFree = -1, kText = -2, kMarker = -3;
    std::array<int, kScreenSize> owner;
    f.text = body;
    f.markerCount = 0;
    for (int k = 0; k < kScreenSize; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const char t = body[i];
        f.markers[i] = markerCell(body, k);
        if (isFieldMarker(t)) {
            f.text[i] = ' ';
            owner[i] = kMarker;
            ++f.markerCount;
        } else if (t == '\0' || t == '#' || t == '@') {
            f.text[i] = ' ';
            owner[i] = kFree;
        } else {
            owner[i] = t == ' ' ? kFree : kText;
        }
    }

    // The fields: each ended by its delimiter, and what stands between the last delimiter
    // and the end byte.
    f.fieldCount =
        static_cast<int>(std::count(f.valueLine.begin(), f.valueLine.end(), page::FieldEnd));
    if (!f.valueLine.empty() && f.valueLine.back() != page::FieldEnd) ++f.fieldCount;

    std::vector<std::string> placed;
    std::vector<bool> cut;
    // Where each value went: its marker, its first and last cell, the cells of its row.
    struct Reach {
        char marker;
        int first, last, rowFirst, rowLast;
    };
    std::vector<Reach> reach;

    // Each marker, in cell order, takes the next field.
    std::size_t pos = 0;
    for (int k = 0; k < kScreenSize && !ended; ++k) {
        const char t = body[static_cast<std::size_t>(k)];
        if (!isFieldMarker(t)) continue;
        std::size_t stop = pos;
        while (line[stop] != page::FieldEnd && line[stop] != page::LineEnd) ++stop;
        const std::size_t start = pos;
        const int length = static_cast<int>(stop - start);
        if (line[stop] == page::LineEnd)
            ended = true;
        else
            pos = stop + 1;
        if (length == 0) continue;
        const int first = t == '{' ? k : t == '}' ? k - length + 1 : k - length / 2;
        // A value has the cells of its marker's row up to column 79 (80 is the row flag).
        const int rowFirst = kWidth * (k / kWidth), rowLast = rowFirst + page::kFlagPos - 2;
        const auto field = static_cast<int>(placed.size());
        placed.emplace_back(line.data() + start, static_cast<std::size_t>(length));
        cut.push_back(false);
        reach.push_back({t, first, first + length - 1, rowFirst, rowLast});
        for (int j = 0; j < length; ++j) {
            const int cell = first + j;
            const char c = line[start + static_cast<std::size_t>(j)];
            if (cell >= 0 && cell < kScreenSize) f.text[static_cast<std::size_t>(cell)] = c;
            if (cell < rowFirst || cell > rowLast) {
                if (c != ' ') cut.back() = true;
                continue;
            }
            // A character covers, and a blank erases, the page's text or another value; a
            // character on another field's marker stands where that field goes.
            int& o = owner[static_cast<std::size_t>(cell)];
            if (o == kText || (c != ' ' && o == kMarker && cell != k)) cut.back() = true;
            if (o >= 0 && o != field) cut[static_cast<std::size_t>(o)] = true;
            if (c != ' ') o = field;
        }
        f.valueStart[static_cast<std::size_t>(k)] = static_cast<int>(start);
    }
    // A value also has no room when it runs into what stands after it on the side it grows
    // from its marker (to the right from '{', to the left from '}'), with no blank between.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Reach& r = reach[i];
        const std::string& v = placed[i];
        const auto a = v.find_first_not_of(' '), b = v.find_last_not_of(' ');
        if (cut[i] || a == std::string::npos) continue;
        int next = -1;
        if (r.marker == '{') next = r.first + static_cast<int>(b) + 1;
        if (r.marker == '}') next = r.first + static_cast<int>(a) - 1;
        if (next < r.rowFirst || next > r.rowLast) continue;
        // A unit joined to another unit by the page's "/", "*" or "-" ("in/in/F") touches it.
        // A mark such as the "*" of a footnote may follow its value.
        const char t = body[static_cast<std::size_t>(next)];
        if (t == '/' || t == '*' || t == '-' || f.text[static_cast<std::size_t>(next)] == '*')
            continue;
        if (f.text[static_cast<std::size_t>(next)] != ' ') cut[i] = true;
    }
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (cut[i]) f.cutValues.push_back(placed[i]);

    // Links of the interactive screen are blanked whole.
    for (int k = 0; k < kScreenSize; ++k) {
        if (f.text[static_cast<std::size_t>(k)] != '[') continue;
        const PageLink link = FindPageLink(k, f.text);
        if (link.cells == 0) continue;
        std::fill_n(f.text.begin() + link.open, link.cells, ' ');
        k = link.open + link.cells - 1;
    }

    // The row flags as the values left them.
    for (int r = 0; r < page::kRows; ++r) {
        const auto flag = static_cast<std::size_t>(r * kWidth + page::kFlagPos - 1);
        f.markers[flag] = f.text[flag];
    }
    return f;
}

PageLink FindPageLink(int k, std::span<const char> text) {
    const int size = static_cast<int>(text.size());
    if (k < 0 || k >= size) return {};
    const int first = kWidth * (k / kWidth);
    const int last = std::min(first + kWidth - 1, size - 1);
    const auto at = [&](int i) {
        return i >= first && i <= last ? text[static_cast<std::size_t>(i)] : '\0';
    };
    // A pair of c in cells i and i + 1.
    const auto pair = [&](int i, char c) { return at(i) == c && at(i + 1) == c; };

    int open = -1;
    if (pair(k, '['))
        open = k;
    else if (pair(k - 1, '['))
        open = k - 1;
    else
        for (int j = k; j > first; --j) {
            if (pair(j - 1, '[')) {
                open = j - 1;
                break;
            }
            if (j < k && pair(j - 1, ']')) break;
        }

    int close = -1;
    if (pair(k, ']'))
        close = k + 1;
    else if (pair(k - 1, ']'))
        close = k;
    else
        for (int j = k; j < last; ++j) {
            if (pair(j, ']')) {
                close = j + 1;
                break;
            }
            if (j > k && pair(j, '[')) break;
        }

    if (open < 0 || close < open + 3) return {};
    PageLink link;
    link.open = open;
    link.cells = close - open + 1;
    const int inside = std::min(close - open - 3, kWidth);
    const std::string_view in(text.data() + open + 2, static_cast<std::size_t>(inside));
    const std::size_t letter = in.find_first_not_of(' ');
    if (letter != std::string_view::npos) {
        link.letter = static_cast<unsigned char>(in[letter]) - 64;
        const std::string_view rest = in.substr(letter + 1);
        link.target = std::string(rest.substr(0, rest.find(' ')));
    }
    return link;
}

}  // namespace kalvo
