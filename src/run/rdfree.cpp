/*
 * Reads free-format input field by field from 80-column lines, keeping for each unit a slot with
 * the current line, the last column used and any pending repeats. RDFREE decodes the request,
 * answers from a pending repeat if it can, and otherwise scans the rest of the line or fetches a
 * new one. The scanner marks where digits or words lie, converts them and reports through the
 * caller's type, value and text. Because the slot outlives the call, successive requests walk
 * along the same line, and a position of 81 means the line is used up.
 */
#include "run/rdfree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine.h"
#include "run/console.h"
#include "run/lineio.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

// Columns are counted from 1 to this width; position 81, one past it, makes the next field request
// fetch a new line.
constexpr std::int64_t kLineWidth = 80;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Text that does not fit is cut off at the end of the target, and a start beyond the end writes
// nothing.
void copyInto(std::span<char> text, std::size_t at, std::string_view s) {
    if (at >= text.size()) return;
    std::copy_n(s.begin(), std::min(s.size(), text.size() - at), text.begin() + at);
}

// Bundles the state of one RDFREE call. The type, value and text are the caller's own variables
// and the slot is the engine's, so what the methods write is seen outside at once.
struct Scan {
    Engine& e;
    FreeReaderState& st;
    FreeReaderSlot& slot;
    std::int64_t unit;
    std::int64_t request;  // as the caller gave it
    std::int64_t r;        // decoded request
    bool sepsInWord;       // request 8: "," and "=" belong to the word
    std::int64_t& type;
    FreeValue& value;
    std::span<char> text;

    // Takes a column from 1 to 80 and does not check it; callers test the width first.
    char at(std::int64_t col) const { return slot.line[static_cast<std::size_t>(col - 1)]; }
    std::string_view lineView() const { return {slot.line.data(), kLineWidth}; }
    bool restBlank(std::int64_t from) const {
        for (std::int64_t c = from; c <= kLineWidth; ++c)
            if (at(c) != ' ') return false;
        return true;
    }
    // A negative request asks for errors to be passed over without a message, and also without
    // setting the type.
    bool silent() const { return request < 0; }
    bool below100() const { return std::abs(request) < 100; }

    // A rejected field: echo the line with a marker under the fault and ask for re-entry
    // (only for requests that want to hear of it); the rest of the line is dropped.
    void reject(std::int64_t code, std::int64_t col) {
        if (!silent()) {
            type = code;
            std::string marker(kLineWidth, ' ');
            if (col >= 1 && col <= kLineWidth) marker[static_cast<std::size_t>(col - 1)] = '*';
            consoleLine(e, " " + std::string(lineView()));
            consoleLine(e, " " + marker);
            BADENT(e, 1);
        }
        slot.pos = 81;
    }

    // Reads the next line of the unit into the slot; false when there is none (end of
    // file, an empty line, or unit 0 whose lines come only from the caller).
    bool readLine() {
        // Blanked first, so a failed read cannot leave the previous line to be scanned again.
        slot.line.fill(' ');
        if (unit <= 0) return false;
        std::int64_t length = 0;
        const int rc = LINEIO(e, unit, kLineRead, length, slot.line, ' ');
        if (rc < 0) return false;
        // Request 9 also accepts a line of length 0, since it wants the raw line and not a field.
        return length > 0 || r == 9;
    }

    void newLine();
    void scanField();
    void continuation();
};

void Scan::newLine() {
    // Without a file, request 5 is the way a line gets in: the caller's text becomes the slot's
    // line, and later field requests scan it from column 1.
    if (unit <= 0) {
        slot.line.fill(' ');
        if (r == 5) {
            std::copy_n(text.begin(), std::min<std::size_t>(text.size(), kLineWidth), slot.line.begin());
            slot.pos = 0;
            slot.fieldStart = 0;
            type = rdfree::Line;
        } else if (r == 4) {
            if (!silent()) type = rdfree::NoContinuation;
            slot.pos = 81;
        } else {
            type = rdfree::Nothing;
        }
        return;
    }
    if (!readLine()) {
        if (r == 4) {
            if (!silent()) type = rdfree::NoContinuation;
            slot.pos = 81;
        } else {
            type = rdfree::Nothing;
        }
        return;
    }
    slot.pos = 0;
    switch (r) {
        case 9: {
            // For request 9 the type is an input: it holds the number of characters wanted, held
            // to 0 to 80.
            const std::size_t n =
                static_cast<std::size_t>(std::clamp<std::int64_t>(type, 0, kLineWidth));
            copyInto(text, 0, lineView().substr(0, n));
            slot.pos = 81;
            return;
        }
        case 5:
            // The position stays at 0 after a whole line is returned, so a later field request can
            // still scan that same line.
            std::fill(text.begin(), text.end(), ' ');
            copyInto(text, 0, lineView());
            type = rdfree::Line;
            return;
        case 6:
            std::fill(text.begin(), text.end(), ' ');
            // Each character goes to the first of four places with blanks after it: column 3 lands
            // at offset 8. The text needs 320 places for a full line.
            for (std::size_t i = 0; i < kLineWidth; ++i)
                copyInto(text, 4 * i, std::string_view(&slot.line[i], 1));
            type = rdfree::SpreadLine;
            return;
        case 4:
            continuation();
            return;
        default:
            if (at(1) == ',') slot.pos = 1;
            scanField();
    }
}

// Continuation request: up to five lines, 80 characters each, one after another in the
// text; a line whose third character is "," ends the request.
void Scan::continuation() {
    type = rdfree::Continuation;
    for (int guard = 0; guard < 5; ++guard) {
        // Tested before the line is stored, so the line that ends the request is not copied. The
        // line count lives in the reader state and sets the offset: the second line goes to offset
        // 80.
        if (at(3) == ',' || st.continuationLines >= 5) break;
        ++st.continuationLines;
        copyInto(text, static_cast<std::size_t>(kLineWidth * (st.continuationLines - 1)), lineView());
        if (!readLine()) break;
    }
    slot.pos = 81;
}

// Walks one column at a time, recording where the integer digits, the fraction digits or a word
// begin, and converts only after the field has ended. A leading repeat count is taken off on the
// way, and a fault leaves through reject.
void Scan::scanField() {
    std::int64_t intFirst = 0, intCount = 0, fracFirst = 0, fracCount = 0, wordFirst = 0;
    bool point = false, word = false, taken = false, markerOnly = false;
    float sign = 1.0f;
    const bool wordRequest = r == 3;
    auto resetField = [&] {
        intFirst = intCount = fracFirst = fracCount = wordFirst = 0;
        point = word = taken = false;
        sign = 1.0f;
    };

    std::int64_t end = 0;  // column that ended the field (a separator), 81 at the line end
    // Every line has at most 80 columns and a field moves on to the next line only while
    // nothing is taken, so the number of lines a request can read is bounded by the file.
    for (int lines = 0;; ++lines) {
        // The position is the last column already used, so it is advanced before reading.
        const std::int64_t col = ++slot.pos;
        // Blanks up to the line end count as the end only while nothing is taken; a field already
        // begun is ended by its own rules.
        if (col > kLineWidth || (!word && !taken && restBlank(col))) {
            if (taken || word) {  // the line end ends the field
                end = 81;
                break;
            }
            if (lines > 100000 || !readLine()) {
                type = rdfree::Nothing;
                slot.pos = 81;
                return;
            }
            // A field that runs on into a new line skips a "," that begins it, as the
            // first field of any new line does.
            slot.pos = at(1) == ',' ? 1 : 0;
            continue;
        }
        const char ch = at(col);
        if (word) {
            if ((ch == ',' || ch == '=') && !sepsInWord) {
                end = col;
                break;
            }
            // Blanks inside a word are kept and trailing ones are cut off later, so "AB CD , 5"
            // gives the word "AB CD".
            continue;
        }
        if (ch == ',' || ch == '=') {
            end = col;
            break;
        }
        if (ch == ' ') {
            if (!taken) continue;
            // A number ends at a blank: only blanks may follow up to the separator.
            std::int64_t c = col;
            while (c <= kLineWidth && at(c) == ' ') ++c;
            // Another character after the blanks means that two values stand without a separator:
            // "12 5" is refused with the marker under the 5.
            if (c <= kLineWidth && at(c) != ',' && at(c) != '=') {
                slot.pos = c - 1;
                reject(rdfree::BadCharacter, c);
                return;
            }
            end = c <= kLineWidth ? c : 81;
            break;
        }
        if (ch == '+') continue;
        if (ch == '-') {
            sign = -1.0f;
            continue;
        }
        if (isDigit(ch)) {
            taken = true;
            if (point) {
                if (fracCount++ == 0) fracFirst = col;
            } else if (intCount++ == 0) {
                intFirst = col;
            }
            continue;
        }
        if (ch == '.') {
            if (point) {
                reject(rdfree::SecondPoint, col);
                return;
            }
            // A point counts as content, so a field of "." alone reads as 0 instead of being
            // refused as empty.
            point = true;
            taken = true;
            continue;
        }
        if ((ch == '*' || ch == '#' || ch == '?') && !wordRequest) {
            if (point) {
                reject(rdfree::BadRepeat, col);
                return;
            }
            if (intCount > 0) {
                // "n*value": the value that follows counts n times.
                TxtnumResult n = TXTNUM(slot.line, intFirst, intFirst + intCount - 1);
                // The value read now is the first of the n, so n - 1 remain: "3*2.5" returns 2.5
                // at once and leaves 2 repeats. A count of 0 still gives the value once.
                if (below100()) slot.repeatLeft = std::max<std::int64_t>(n.integer - 1, 0);
                // The digits so far were the count; without this they would be joined to the value
                // that follows.
                resetField();
                continue;
            }
            const char next = col < kLineWidth ? at(col + 1) : ' ';
            // A marker standing alone is an entry without a value, and is returned as the number
            // NoValue.
            if (!taken && (next == ' ' || next == ',')) {
                markerOnly = true;
                taken = true;
                end = next == ',' ? col + 1 : col;
                break;
            }
            reject(rdfree::BadRepeat, col);
            return;
        }
        // Any other character starts a word, unless digits or a point came first; the
        // number requests refuse it.
        const bool mayStartWord = r == 3 || r == 0 || r == 4;
        if (!mayStartWord || intCount > 0 || point) {
            reject(rdfree::BadCharacter, col);
            return;
        }
        word = true;
        taken = true;
        wordFirst = col;
    }

    // The next field starts after the separator; 81 sends the next request to a new line.
    slot.pos = end;
    // Two separators in a row, as in "5,,6", are refused and do not stand for a default.
    if (!taken) {
        reject(rdfree::EmptyField, end <= kLineWidth ? end : kLineWidth);
        return;
    }
    if (markerOnly) {
        type = rdfree::Number;
        value.real = rdfree::NoValue;
        return;
    }
    if (word) {
        std::int64_t last = (end > kLineWidth ? kLineWidth : end - 1);
        while (last >= wordFirst && at(last) == ' ') --last;
        std::string_view w = lineView().substr(
            static_cast<std::size_t>(wordFirst - 1),
            static_cast<std::size_t>(std::max<std::int64_t>(last - wordFirst + 1, 0)));
        // A request for any field keeps only the first four characters of a word.
        if (r == 0) w = w.substr(0, 4);
        const std::size_t clear = r == 0 ? std::min<std::size_t>(4, text.size()) : text.size();
        std::fill_n(text.begin(), clear, ' ');
        copyInto(text, 0, w);
        type = rdfree::Name;
        return;
    }
    // A number: its integer and fraction digits; more than ten of either convert as 0.
    double whole = 0.0, fraction = 0.0;
    if (intCount > 0)
        whole = static_cast<double>(TXTNUM(slot.line, intFirst, intFirst + intCount - 1).integer);
    // Dividing by the power of ten of the digit count keeps leading zeros: ".05" has the digits
    // 05, so 5 / 100 = 0.05.
    if (fracCount > 0)
        fraction =
            static_cast<double>(TXTNUM(slot.line, fracFirst, fracFirst + fracCount - 1).integer) /
            std::pow(10.0, static_cast<double>(fracCount));
    if (r == 2) {
        // An integer request drops the fraction, so 12.9 gives 12. The clamp is needed because ten
        // digits can exceed a 32-bit integer.
        value.integer = static_cast<std::int32_t>(std::clamp(whole, 0.0, 2147483647.0)) *
                        static_cast<std::int32_t>(sign);
        type = rdfree::Integer;
    } else if (r == 7) {
        // Adds half a hundredth before cutting, and applies the sign last so that negative values
        // round the same way: 12.347 gives 1235 and -12.347 gives -1235.
        const double h = (whole + fraction + 0.005) * 100.0 * sign;
        value.integer =
            static_cast<std::int32_t>(std::clamp(std::trunc(h), -2147483647.0, 2147483647.0));
        type = rdfree::Hundredths;
    } else {
        value.real = static_cast<float>((whole + fraction) * sign);
        type = rdfree::Number;
    }
}

}  // namespace

// Works in a fixed order: decode the request, find the unit's slot, serve a pending repeat, read,
// then save a new repeat. The repeat has to come before the read, or the value after it on the
// line would be taken too early.
void RDFREE(Engine& e, std::int64_t unit, std::int64_t request, std::int64_t& type,
            FreeValue& value, std::span<char> text) {
    FreeReaderState& st = e.freeReader;
    // The sign and the hundred are modifiers: -103 is request 3, silent, on the last field again.
    // Request 8 becomes 3 with separators kept in the word.
    std::int64_t r = std::abs(request);
    const bool reread = r >= 100;
    if (reread) r -= 100;
    const bool sepsInWord = r == 8;
    if (sepsInWord) r = 3;

    // The slot of this unit, else a free one, else the last (which loses its line).
    std::size_t k = 0;
    auto found = std::find_if(st.slots.begin(), st.slots.end(),
                              [&](const FreeReaderSlot& s) { return s.unit == unit; });
    if (found == st.slots.end())
        found = std::find_if(st.slots.begin(), st.slots.end(),
                             [](const FreeReaderSlot& s) { return s.unit == -1; });
    if (found == st.slots.end()) {
        found = st.slots.end() - 1;
        *found = FreeReaderSlot{};
    }
    found->unit = unit;
    k = static_cast<std::size_t>(found - st.slots.begin());
    FreeReaderSlot& slot = st.slots[k];
    st.lastUnit = unit;

    Scan s{e, st, slot, unit, request, r, sepsInWord, type, value, text};

    // Repeats of "n*value" answer without reading.
    if (r != 98 && slot.repeatLeft > 0) {
        // Reading a field again as a word cancels its repeats; other requests from 100 up leave
        // the count alone and read on.
        if (std::abs(request) == 103) slot.repeatLeft = 0;
        if (s.below100() && slot.repeatLeft > 0) {
            type = slot.repeatType;
            if (type == rdfree::Name) {
                std::fill_n(text.begin(), std::min<std::size_t>(4, text.size()), ' ');
                copyInto(text, 0, std::string_view(slot.repeatText.data(), 4));
            } else {
                value.real = slot.repeatValue;
                value.integer = slot.repeatInteger;
            }
            --slot.repeatLeft;
            return;
        }
    }

    if (r == 5 || r == 6 || r == 9) {
        s.newLine();
    } else {
        // Going back to the start of the last field lets a caller read it again under another
        // request.
        if (reread) slot.pos = slot.fieldStart;
        slot.fieldStart = slot.pos;
        if (r == 97) {
            // Fields left on the line: its separators, and one more unless it ends with ",".
            std::int32_t count = 0;
            // For "5, 6, 7" the two separators and the closing 7 make 3 fields, while "5, 6,"
            // makes 2. The position is not moved, so counting uses up nothing.
            char lastSeen = ' ';
            for (std::int64_t c = std::max<std::int64_t>(slot.pos + 1, 1); c <= kLineWidth; ++c) {
                if (s.restBlank(c)) break;
                const char ch = s.at(c);
                if (ch == ',' || ch == '=') ++count;
                if (ch != ' ') lastSeen = ch;
            }
            if (lastSeen != ' ' && lastSeen != ',') ++count;
            value.integer = count;
            return;
        }
        if (r == 98) {
            // Request 98 lets the caller refuse a field it has already been given. The type is
            // passed on as a negative code, and the marker goes one column before the position: a
            // field ended by a separator in column 6 is marked in column 5.
            const std::int64_t code = type > 0 ? -type : type;
            const std::int64_t col = std::max<std::int64_t>(slot.pos - 1, 1);
            slot.pos = col;
            s.reject(code, col);
            return;
        }
        if (slot.pos < kLineWidth)
            s.scanField();
        else
            s.newLine();
    }

    // A served repeat has returned by now, so a count found here comes from the field just read,
    // and its result is kept for the following calls. Only the first four characters of a word are
    // kept.
    if (slot.repeatLeft > 0 && s.below100()) {
        slot.repeatType = type;
        slot.repeatValue = value.real;
        slot.repeatInteger = value.integer;
        std::fill(slot.repeatText.begin(), slot.repeatText.end(), ' ');
        std::copy_n(text.begin(), std::min<std::size_t>(4, text.size()), slot.repeatText.begin());
    }
}

// Removes all blanks between the two columns in place and returns the new last column: "1 2 3"
// over columns 1 to 5 becomes "123" and returns 3. A range of blanks returns first - 1, and at
// most 255 columns are handled.
std::int64_t SQZBLK(std::span<char> text, std::int64_t first, std::int64_t last) {
    const std::int64_t size = static_cast<std::int64_t>(text.size());
    first = std::max<std::int64_t>(first, 1);
    last = std::min({last, size, first + 254});
    while (last >= first && text[static_cast<std::size_t>(last - 1)] == ' ') --last;
    for (std::int64_t p = first; p < last;) {
        if (text[static_cast<std::size_t>(p - 1)] != ' ') {
            ++p;
            continue;
        }
        // Moves the rest one place left over the blank. The column is not advanced, because the
        // character moved in may be a blank as well.
        std::copy(text.begin() + p, text.begin() + last, text.begin() + (p - 1));
        text[static_cast<std::size_t>(last - 1)] = ' ';
        --last;
    }
    return last;
}

// Converts the columns to an integer and a real, with status 1 and zeros on failure: "-12.5" gives
// -12 and -12.5. The blanks are squeezed out of the caller's own text, so that text may change.
TxtnumResult TXTNUM(std::span<char> text, std::int64_t first, std::int64_t last) {
    TxtnumResult out;
    const auto fail = [] { return TxtnumResult{0, 0.0f, 1}; };
    first = std::max<std::int64_t>(first, 1);
    last = SQZBLK(text, first, last);
    if (last < first) return fail();
    const std::string_view t(text.data(), text.size());
    auto ch = [&](std::int64_t p) { return t[static_cast<std::size_t>(p - 1)]; };

    // Only the first point is looked for; a second one fails the digit test in the fraction.
    std::int64_t point = 0;
    for (std::int64_t p = first; p <= last; ++p)
        if (ch(p) == '.') {
            point = p;
            break;
        }
    std::int64_t p = first;
    std::int64_t sign = 1;
    if (ch(p) == '+')
        ++p;
    else if (ch(p) == '-')
        sign = -1, ++p;
    const std::int64_t intLast = point ? point - 1 : last;

    std::int64_t whole = 0;
    // At most ten digits on either side of the point are accepted, which keeps the sums well
    // within 64 bits.
    if (intLast - p + 1 > 10) return fail();
    for (; p <= intLast; ++p) {
        if (ch(p) == ' ') break;
        if (!isDigit(ch(p))) return fail();
        whole = whole * 10 + (ch(p) - '0');
    }
    double fraction = 0.0;
    if (point) {
        if (last - point > 10) return fail();
        std::int64_t digits = 0, n = 0;
        for (std::int64_t q = point + 1; q <= last; ++q) {
            if (ch(q) == ' ') break;
            if (!isDigit(ch(q))) return fail();
            n = n * 10 + (ch(q) - '0');
            ++digits;
        }
        fraction = static_cast<double>(n) / std::pow(10.0, static_cast<double>(digits));
    }
    out.integer = sign * whole;
    out.real =
        static_cast<float>(static_cast<double>(sign) * (static_cast<double>(whole) + fraction));
    return out;
}

// A flag of 0 writes nothing.
void BADENT(Engine& e, std::int64_t flag) {
    if (flag != 0) consoleLine(e, " Invalid entry - reenter.");
}

}  // namespace kalvo
