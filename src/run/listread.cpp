#include "run/listread.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kalvo {

namespace {

// A tab reads as a blank, as list-directed input has always taken it.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isQuote(char c) {
    return c == '"' || c == '\'';
}

constexpr std::int64_t kRepeatCap = std::numeric_limits<std::int64_t>::max() / 10;

}  // namespace

LineSource::Result TextLineSource::next(std::string& line) {
    if (pos_ >= text_.size()) return Result::End;
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    std::size_t n = end - pos_;
    if (n > 0 && text_[pos_ + n - 1] == '\r') --n;
    line.assign(text_, pos_, n);
    pos_ = end + 1;
    return Result::Line;
}

bool parseListInteger(std::string_view s, std::int64_t& out) {
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i >= s.size()) return false;
    // Accumulate negatively so that the most negative 64-bit number reads too.
    std::int64_t v = 0;
    constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    for (; i < s.size(); ++i) {
        if (!isDigit(s[i])) return false;
        const int d = s[i] - '0';
        if (v < lo / 10 || (v == lo / 10 && -d < lo % 10)) return false;
        v = v * 10 - d;
    }
    if (!neg) {
        if (v == lo) return false;
        v = -v;
    }
    out = v;
    return true;
}

bool parseListReal(std::string_view s, float& out) {
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';

    // Mantissa: the significant digits (leading zeros dropped) and the power of ten of the
    // last digit kept.
    std::string digits;
    std::int64_t scale = 0;  // value = digits x 10^scale, before the exponent
    bool anyDigit = false, point = false;
    std::int64_t zerosAfterPoint = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                if (point) ++zerosAfterPoint;
                continue;
            }
            digits.push_back(c);
            if (point) --scale;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    if (digits.empty())
        scale = 0;
    else
        scale -= zerosAfterPoint;

    // Exponent: a letter E or D (either case) with an optional sign, or a sign alone.
    std::int64_t exp = 0;
    if (i < s.size()) {
        const char c = s[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd')
            ++i;
        else if (c != '+' && c != '-')
            return false;
        bool eneg = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
        if (i >= s.size()) return false;
        for (; i < s.size(); ++i) {
            if (!isDigit(s[i])) return false;
            if (exp < 1'000'000'000'000LL) exp = exp * 10 + (s[i] - '0');
        }
        if (eneg) exp = -exp;
    }

    if (digits.empty()) {
        out = neg ? -0.0f : 0.0f;
        return true;
    }
    // Trailing zeros carry no precision.
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back(), ++scale;
    // Beyond some hundreds of digits only whether anything non-zero follows can matter
    // to the rounding: keep a sticky digit for it.
    constexpr std::size_t kKeep = 800;
    if (digits.size() > kKeep) {
        scale += static_cast<std::int64_t>(digits.size() - kKeep - 1);
        digits.resize(kKeep);
        digits.push_back('1');
    }
    const std::int64_t e10 = exp + scale;  // value = digits x 10^e10
    const std::int64_t magnitude = e10 + static_cast<std::int64_t>(digits.size()) - 1;
    if (magnitude > 38) return false;  // beyond the single-precision range
    if (magnitude < -46) {             // below half the smallest single value
        out = neg ? -0.0f : 0.0f;
        return true;
    }
    std::string text = digits;
    text += 'e';
    text += std::to_string(e10);
    float v = 0.0f;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitude >= 0) return false;
        v = 0.0f;
    } else if (r.ec != std::errc() || r.ptr != text.data() + text.size() || std::isinf(v)) {
        return false;
    }
    out = neg ? -v : v;
    return true;
}

bool ListReader::nextLine(LineSource::Result& r) {
    if (atEnd_) {
        r = last_;
        return false;
    }
    line_.clear();
    r = src_.next(line_);
    pos_ = 0;
    if (r != LineSource::Result::Line) {
        // A line that could not be read whole still counts, and stays for the caller to
        // name; the end of the file leaves no line.
        if (r == LineSource::Result::Error) ++lines_;
        else line_.clear();
        atEnd_ = true;
        last_ = r;
        return false;
    }
    ++lines_;
    return true;
}

// Moves to the next character that is not a blank, over line ends.
ListReader::Got ListReader::skipBlanks() {
    for (;;) {
        while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
        if (pos_ < line_.size()) return Got::Value;
        LineSource::Result r;
        if (!nextLine(r)) return r == LineSource::Result::Error ? Got::Fail : Got::End;
    }
}

// After a value: the blanks and at most one comma that separate it from the next.
void ListReader::skipSeparator() {
    if (skipBlanks() != Got::Value) return;
    if (line_[pos_] == ',') ++pos_;
}

ListReader::Got ListReader::scanQuoted(Token& t) {
    const char q = line_[pos_++];
    t.quoted = true;
    for (;;) {
        if (pos_ >= line_.size()) {
            // The text runs on over the line end, which adds nothing to it.
            LineSource::Result r;
            if (!nextLine(r)) return r == LineSource::Result::Error ? Got::Fail : Got::End;
            continue;
        }
        const char c = line_[pos_];
        if (c == q) {
            if (pos_ + 1 < line_.size() && line_[pos_ + 1] == q) {
                if (t.text.size() < kMaxText) t.text.push_back(q);
                pos_ += 2;
                continue;
            }
            ++pos_;
            break;
        }
        if (t.text.size() < kMaxText) t.text.push_back(c);
        ++pos_;
    }
    // A closing quote must be followed by a separator.
    if (pos_ < line_.size()) {
        const char c = line_[pos_];
        if (!isBlank(c) && c != ',' && c != '/') return Got::Fail;
    }
    return Got::Value;
}

// One value at the current position (not a blank, comma or slash), with its repeat count.
ListReader::Got ListReader::scanValue(Token& t, std::int64_t& count) {
    t = Token{};
    count = 1;
    const std::size_t start = pos_;
    std::size_t i = pos_;
    while (i < line_.size() && isDigit(line_[i])) ++i;
    if (i > start && i < line_.size() && line_[i] == '*') {
        std::int64_t r = 0;
        // Any count beyond the items of a read acts alike: stop counting at a cap.
        for (std::size_t k = start; k < i; ++k)
            if (r < kRepeatCap) r = r * 10 + (line_[k] - '0');
        if (r == 0) return Got::Fail;
        count = r;
        pos_ = i + 1;
        if (pos_ >= line_.size() || isBlank(line_[pos_]) || line_[pos_] == ',' ||
            line_[pos_] == '/') {
            t.null = true;
            return Got::Value;
        }
    }
    if (isQuote(line_[pos_])) return scanQuoted(t);
    const std::size_t from = pos_;
    while (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != ',' && line_[pos_] != '/')
        ++pos_;
    t.text.assign(line_, from, pos_ - from);
    return Got::Value;
}

bool ListReader::assign(const ListItem& item, const Token& t) const {
    switch (item.kind_) {
        case ListItem::Kind::Text: {
            char* f = static_cast<char*>(item.p_);
            const std::size_t n = std::min(t.text.size(), item.width_);
            std::memcpy(f, t.text.data(), n);
            std::memset(f + n, ' ', item.width_ - n);
            return true;
        }
        case ListItem::Kind::Integer: {
            std::int64_t v;
            if (t.quoted || !parseListInteger(t.text, v)) return false;
            *static_cast<std::int64_t*>(item.p_) = v;
            return true;
        }
        case ListItem::Kind::Real: {
            float v;
            if (t.quoted || !parseListReal(t.text, v)) return false;
            *static_cast<float*>(item.p_) = v;
            return true;
        }
    }
    return false;
}

std::string_view ListReader::unreadRest() const {
    std::string_view rest = std::string_view(line_).substr(std::min(pos_, line_.size()));
    auto trimFront = [&rest] {
        while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    };
    trimFront();
    if (!rest.empty() && rest.front() == ',') {
        rest.remove_prefix(1);
        trimFront();
    }
    if (!rest.empty() && rest.front() == '/') return {};
    while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
    return rest;
}

ListStatus ListReader::read(std::span<const ListItem> items) {
    // A read starts at the beginning of the next line; what is left of the line before is
    // dropped.
    LineSource::Result r;
    if (!nextLine(r)) return r == LineSource::Result::Error ? ListStatus::Fail : ListStatus::End;

    Token tok;
    std::int64_t copies = 0;  // copies of tok still to hand out
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (copies == 0) {
            const Got g = skipBlanks();
            if (g == Got::End) return ListStatus::End;
            if (g == Got::Fail) return ListStatus::Fail;
            const char c = line_[pos_];
            if (c == '/') return ListStatus::Ok;
            if (c == ',') {
                // A comma where a value should begin: a null value, this comma its end.
                ++pos_;
                continue;
            }
            const Got v = scanValue(tok, copies);
            if (v == Got::End) return ListStatus::End;
            if (v == Got::Fail) return ListStatus::Fail;
        }
        --copies;
        if (!tok.null && !assign(items[i], tok)) return ListStatus::Fail;
        if (copies == 0 && i + 1 < items.size()) skipSeparator();
    }
    return ListStatus::Ok;
}

}  // namespace kalvo
