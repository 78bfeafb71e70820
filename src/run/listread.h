#pragma once
// List-directed reading of text records: each read takes a list of values from the next
// line on, in the classic free form. Values are separated by a comma (blanks around it
// ignored), by blanks or by line ends; ",," or a comma at the start of a read is a null
// value that leaves its target unchanged; "r*v" is r copies of v and "r*" r null values;
// a slash ends the read and leaves the targets not yet reached unchanged; texts are
// quoted with double quotes or apostrophes (the quote doubled stands for itself, and a
// quoted text may run over line ends) or unquoted up to the next blank, comma, slash or
// line end; numbers take an exponent letter E or D. The rest of the last line a read
// used is dropped.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/block.h"

namespace kalvo {

// Where the lines of a list read come from: a file, or text in memory for tests.
class LineSource {
  public:
    enum class Result { Line, End, Error };
    virtual ~LineSource() = default;
    // The next line without its line end (CR LF and LF alike); End at end of file,
    // Error when the medium failed or the line could not be read whole (`line` then holds
    // what was read of it, possibly nothing).
    virtual Result next(std::string& line) = 0;
};

// Lines of a text held in memory. A last line without a line end still counts.
class TextLineSource : public LineSource {
  public:
    explicit TextLineSource(std::string text) : text_(std::move(text)) {}
    Result next(std::string& line) override;

  private:
    std::string text_;
    std::size_t pos_ = 0;
};

// One target of a read: a blank-padded text of a given width, a 64-bit whole number or a
// 32-bit real. A null value leaves the target as it was.
class ListItem {
  public:
    enum class Kind { Text, Integer, Real };

    static ListItem text(char* field, std::size_t width) { return {Kind::Text, field, width}; }
    template <std::size_t N>
    static ListItem text(FixedText<N>& f) {
        return {Kind::Text, f.data(), N};
    }
    static ListItem integer(std::int64_t& v) { return {Kind::Integer, &v, 0}; }
    static ListItem real(float& v) { return {Kind::Real, &v, 0}; }

    Kind kind() const { return kind_; }

  private:
    friend class ListReader;
    ListItem(Kind k, void* p, std::size_t w) : kind_(k), p_(p), width_(w) {}
    Kind kind_;
    void* p_;
    std::size_t width_;
};

// Outcome of one read.
enum class ListStatus {
    Ok,    // every item was read, or a slash ended the read
    End,   // the end of the file came before all values were found
    Fail,  // a value did not fit the form of its item, or the medium failed
};

class ListReader {
  public:
    // The longest quoted or unquoted text kept: wider than any field; the rest of a
    // longer text is passed over without being held.
    static constexpr std::size_t kMaxText = 1024;

    explicit ListReader(LineSource& src) : src_(src) {}

    // Reads one list into the items, starting at the beginning of the next line.
    ListStatus read(std::span<const ListItem> items);
    ListStatus read(std::initializer_list<ListItem> items) {
        return read(std::span<const ListItem>(items.begin(), items.size()));
    }

    // Number of lines taken from the source so far (a line the source could not read
    // whole counts too).
    std::int64_t linesRead() const { return lines_; }
    // The line the last read stopped on, as the source gave it.
    std::string_view currentLine() const { return line_; }
    // What the last read left unread of its last line: the values beyond its items, which
    // the next read drops; blanks, one separating comma and a slash with what follows it (a
    // note the free form allows) do not count. Empty when the read used the line up.
    std::string_view unreadRest() const;
    // The source could not give a line (the medium failed, a line too long): every read
    // from now on fails.
    bool sourceFailed() const { return atEnd_ && last_ == LineSource::Result::Error; }

  private:
    // One value as it stands in the text, before it meets the item it goes to.
    struct Token {
        bool null = false;
        bool quoted = false;
        std::string text;  // a quoted text keeps at most kMaxText characters
    };
    enum class Got { Value, Slash, End, Fail };

    bool nextLine(LineSource::Result& r);
    Got skipBlanks();
    Got scanValue(Token& t, std::int64_t& count);
    Got scanQuoted(Token& t);
    void skipSeparator();
    bool assign(const ListItem& item, const Token& t) const;

    LineSource& src_;
    std::string line_;
    std::size_t pos_ = 0;
    bool atEnd_ = false;  // the source has said End or Error, which it keeps saying
    LineSource::Result last_ = LineSource::Result::Line;
    std::int64_t lines_ = 0;
};

// The value of a whole-number text: optionally signed digits, nothing else, within the
// 64-bit range.
bool parseListInteger(std::string_view s, std::int64_t& out);
// The value of a real text: optionally signed digits with an optional decimal point and
// an optional exponent (E, e, D or d followed by optionally signed digits, or a sign and
// digits alone). Correctly rounded to single precision; a value beyond the single range
// is refused, one too small for it reads as zero.
bool parseListReal(std::string_view s, float& out);

}  // namespace kalvo
