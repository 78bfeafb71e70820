/*
 * Works on two parallel cell layers of a screen page: the template, whose '#' and '@' runs mark
 * the input fields and whose column 80 holds each row's flag, and the text shown over it. The
 * fields are found again by scanning the template, so both layers must belong to the same page.
 * Values leave the fields as a delimited line and return in the same order. A click is resolved by
 * a fixed order of tries, some of which write into the text.
 */
#include "report/pagescreen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace kalvo {

namespace {

// 23 full rows of 80 and 75 cells of the last one: 23 * 80 + 75 = 1915.
constexpr int kGatherSize = 1915;
constexpr char kFieldEnd = '\x03';
constexpr char kLineEnd = '\x19';
constexpr int kScreenAttribute = 15;
// 21 rows of 80 cells, so the field search wraps before row 22; the short ring also leaves out the
// last cell.
constexpr int kRingDefault = 1680;
constexpr int kRingShort = 1679;

bool inputCell(char c) {
    return c == '#' || c == '@';
}
char flagOf(const PageCells& tmpl, int row) {  // row from 1
    return tmpl[static_cast<std::size_t>((row - 1) * page::kWidth + page::kFlagPos - 1)];
}
std::uint8_t classOfFlag(char f) {
    switch (f) {
        case '\'':
        case 'G':
        case 'g':
            return screenclass::Green;
        case '0':
        case '1':
        case '7':
        case 'W':
        case 'w':
        case 'x':
            return screenclass::Heading;
        case '9':
        case 'Y':
        case 'y':
            return screenclass::Yellow;
        case '2':
        case 'R':
        case 'r':
        case 'X':
            return screenclass::Red;
        case 'u':
        case 'v':
            return static_cast<std::uint8_t>(f);
        default:
            return screenclass::Plain;
    }
}
// Row ends do not count here: a run that goes on from column 80 into the next row is one field,
// and a '#' beside an '@' does not start a new one.
bool fieldStart(const PageCells& tmpl, int k) {
    return inputCell(tmpl[static_cast<std::size_t>(k)]) &&
           (k == 0 || !inputCell(tmpl[static_cast<std::size_t>(k - 1)]));
}
int ringOf(int ringCells) {
    return ringCells == kRingShort ? kRingShort : kRingDefault;
}

}  // namespace

PageAttributes PageScreenAttributes(const PageCells& tmpl, PageCells& text) {
    PageAttributes a{};
    // Settled before the loop because the flag of row 23 also decides the class of row 22.
    const bool foot = flagOf(tmpl, 21) == 'X' || flagOf(tmpl, 22) == 'X' ||
                      (flagOf(tmpl, 22) == 'R' && flagOf(tmpl, 23) == 'R');
    for (int row = 1; row <= page::kRows; ++row) {
        const char f = flagOf(tmpl, row);
        std::uint8_t cls = classOfFlag(f);
        if ((f == 'X' && (row == 21 || row == 22)) || (foot && (row == 22 || row == 23)))
            cls = screenclass::KeyLines;
        for (int c = 0; c < page::kWidth; ++c) {
            const std::size_t k = static_cast<std::size_t>((row - 1) * page::kWidth + c);
            a[k] = cls;
            const char t = tmpl[k];
            if (inputCell(t) || t == '`') {
                // The flag is tested, not the class: a row that is class 7 only through its
                // neighbour keeps its input cells.
                if (f == 'X')
                    text[k] = ' ';
                else
                    a[k] = screenclass::Input;
            }
        }
    }
    return a;
}

std::string CollectPageValues(std::string_view code, const PageCells& screen, const PageCells& tmpl) {
    const char second = code.size() > 1 ? code[1] : ' ';
    if (second == 'N' || second == 'F') return std::string(1, second);
    const char third = code.size() > 2 ? code[2] : ' ';
    const bool upper = third == 'U' || third == 'F';
    std::string out;
    for (int k = 0; k < kGatherSize; ++k) {
        if (!inputCell(tmpl[static_cast<std::size_t>(k)])) continue;
        char c = screen[static_cast<std::size_t>(k)];
        if (c == '\0') c = ' ';
        if (upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out += c;
        // A field closes where its run ends or at the gathering limit. Runs "##" showing "12" and
        // "#" showing "7" give 12, byte 3, 7, byte 3, byte 25.
        if (k + 1 >= kGatherSize || !inputCell(tmpl[static_cast<std::size_t>(k + 1)]))
            out += kFieldEnd;
    }
    out += kLineEnd;
    return out;
}

FieldSpan FindField(const PageCells& tmpl, int n) {
    int seen = 0;
    for (int k = 0; k < page::kScreenSize; ++k) {
        if (!fieldStart(tmpl, k)) continue;
        if (++seen < n) continue;
        FieldSpan s{k, 0};
        while (k + s.length < page::kScreenSize && inputCell(tmpl[static_cast<std::size_t>(k + s.length)]))
            ++s.length;
        return s;
    }
    return {};
}

void PlaceFieldValues(std::string_view valueLine, const PageCells& tmpl, PageCells& text) {
    std::size_t pos = 0;
    for (int n = 1;; ++n) {
        const FieldSpan f = FindField(tmpl, n);
        // Fields left over when the line runs out keep their text; an empty value, in contrast,
        // blanks its field.
        if (f.start < 0 || pos >= valueLine.size() || valueLine[pos] == kLineEnd) return;
        std::size_t end = pos;
        while (end < valueLine.size() && valueLine[end] != kFieldEnd && valueLine[end] != kLineEnd)
            ++end;
        for (int i = 0; i < f.length; ++i) {
            const std::size_t at = pos + static_cast<std::size_t>(i);
            text[static_cast<std::size_t>(f.start + i)] = at < end ? valueLine[at] : ' ';
        }
        pos = end < valueLine.size() && valueLine[end] == kFieldEnd ? end + 1 : end;
    }
}

int NextFieldEdge(const PageCells& tmpl, int cell, int ringCells) {
    const int ring = ringOf(ringCells);
    // The last step comes back to the cell itself, so a page's single field is found even from its
    // own start.
    for (int i = 1; i <= ring; ++i) {
        const int k = ((cell + i) % ring + ring) % ring;
        if (fieldStart(tmpl, k)) return k;
    }
    return -1;
}

int PreviousFieldStart(const PageCells& tmpl, int cell, int ringCells) {
    const int ring = ringOf(ringCells);
    // The start of the field at the cell, or of the next one, and the start before it.
    int here = ((cell % ring) + ring) % ring;
    while (inputCell(tmpl[static_cast<std::size_t>(here)]) && !fieldStart(tmpl, here)) --here;
    // Starting one cell before here leaves the field's own start to the last step, which finds it
    // when it is the only one.
    for (int i = 1; i <= ring; ++i) {
        const int k = ((here - i) % ring + ring) % ring;
        if (fieldStart(tmpl, k)) return k;
    }
    return -1;
}

int FindKeyLabel(const PageCells& text, int cell) {
    const int rowStart = (cell / page::kWidth) * page::kWidth;
    const int rowEnd = rowStart + page::kWidth;
    // A label "Fn=" or "Fnn=" starting at cell k: its number, else 0.
    auto labelAt = [&](int k) {
        if (k < rowStart || k + 2 >= rowEnd || text[static_cast<std::size_t>(k)] != 'F') return 0;
        if (k > rowStart && std::isalnum(static_cast<unsigned char>(text[static_cast<std::size_t>(k - 1)])))
            return 0;
        int n = 0, i = k + 1;
        // At most two digits are read, so "F123=" fails at the '=' test and "F13=" at the range
        // test.
        while (i < rowEnd && i < k + 3 && std::isdigit(static_cast<unsigned char>(text[static_cast<std::size_t>(i)])))
            n = n * 10 + (text[static_cast<std::size_t>(i++)] - '0');
        if (i == k + 1 || i >= rowEnd || text[static_cast<std::size_t>(i)] != '=') return 0;
        return n >= 1 && n <= 12 ? n : 0;
    };
    int left = 0, leftDist = 0, right = 0, rightDist = 0;
    for (int k = cell; k >= rowStart; --k)
        if (const int n = labelAt(k)) {
            left = n;
            leftDist = cell - k;
            break;
        }
    for (int k = cell + 1; k < rowEnd; ++k)
        if (const int n = labelAt(k)) {
            right = n;
            rightDist = k - cell;
            break;
        }
    // Distances run to the F of each label. With labels at columns 1 and 21, a click on column 11
    // is 10 from both and takes the left one.
    if (left && right) return leftDist <= rightDist ? left : right;
    return left ? left : right;
}

int PageCellAction(const PageCells& tmpl, PageCells& text,
                   std::span<const char, page::kHeaderFlags> headerFlags, int cell) {
    if (cell < 0 || cell >= page::kScreenSize) return 0;
    if (inputCell(tmpl[static_cast<std::size_t>(cell)])) return 0;
    // A key whose header flag is 'N' does not end the search; the click may still hit a link or a
    // number.
    if (const int key = FindKeyLabel(text, cell); key > 0 && headerFlags[static_cast<std::size_t>(key - 1)] != 'N')
        return key;
    // A link: its target into the input field of its letter.
    const PageLink link = FindPageLink(cell, text);
    // The letter counts fields, 'A' being the first. When the template has no such field, the
    // click falls through to the tries below.
    if (link.cells > 0) {
        const FieldSpan f = FindField(tmpl, link.letter);
        if (f.start >= 0) {
            for (int i = 0; i < f.length; ++i)
                text[static_cast<std::size_t>(f.start + i)] =
                    i < static_cast<int>(link.target.size()) ? link.target[static_cast<std::size_t>(i)] : ' ';
            return -1;
        }
    }
    // A number: into the input field to its left on the row.
    auto numeric = [&](int k) {
        const char c = text[static_cast<std::size_t>(k)];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    };
    // The clicked character must be a digit; points and minus signs only extend the run around it,
    // so a click on a digit of "-12.5" takes the whole number.
    if (std::isdigit(static_cast<unsigned char>(text[static_cast<std::size_t>(cell)]))) {
        const int rowStart = (cell / page::kWidth) * page::kWidth;
        int a = cell, b = cell;
        while (a > rowStart && numeric(a - 1)) --a;
        while (b + 1 < rowStart + page::kWidth && numeric(b + 1)) ++b;
        for (int k = a - 1; k >= rowStart; --k) {
            if (!inputCell(tmpl[static_cast<std::size_t>(k)])) continue;
            int start = k;
            while (start > rowStart && inputCell(tmpl[static_cast<std::size_t>(start - 1)])) --start;
            const int length = k - start + 1;
            // The field lies wholly left of the number, so this forward copy does not overwrite
            // digits still to be read. "12.5" into six cells leaves two blanks, and into three
            // gives "12.".
            for (int i = 0; i < length; ++i)
                text[static_cast<std::size_t>(start + i)] =
                    i <= b - a ? text[static_cast<std::size_t>(a + i)] : ' ';
            return -1;
        }
    }
    for (const int flag : {13, 7, 8})
        if (headerFlags[static_cast<std::size_t>(flag - 1)] != 'N') return flag;
    for (int i = 0; i < page::kHeaderFlags; ++i)
        if (headerFlags[static_cast<std::size_t>(i)] == 'F' || headerFlags[static_cast<std::size_t>(i)] == 'H')
            return i + 1;
    return 0;
}

void ShowScreenLine(ScreenSurface& screen, int row, std::string_view text) {
    std::string line(text.substr(0, std::min<std::size_t>(text.size(), page::kWidth)));
    line.resize(page::kWidth, ' ');
    for (char& c : line)
        if (c == '\0' || c == '\n') c = ' ';
    screen.drawScreenText(row, line, kScreenAttribute);
}

// The result is a view into the caller's characters, valid only as long as they are; tabs and NULs
// are not trimmed.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::size_t RemoveBlanks(std::span<char> text) {
    // std::remove only shifts the kept characters forward: "a b c" returns 3 with "abc" in front,
    // and the caller must ignore what stands after the new length.
    const auto end = std::remove(text.begin(), text.end(), ' ');
    return static_cast<std::size_t>(end - text.begin());
}

void BlankNuls(std::span<char> text, std::size_t length) {
    for (std::size_t i = 0; i < std::min(length, text.size()); ++i)
        if (text[i] == '\0') text[i] = ' ';
}

}  // namespace kalvo
