#include "run/textutil.h"

#include <algorithm>
#include <functional>

#include "engine.h"
#include "run/console.h"

namespace kalvo {

namespace {

// Counts and positions are held to +-2^40 before any arithmetic on them: no array comes
// near that size, so the clamp changes nothing that lies inside an array and keeps every
// sum below overflow.
constexpr std::int64_t kFar = std::int64_t{1} << 40;
std::int64_t held(std::int64_t v) {
    return std::clamp(v, -kFar, kFar);
}

std::int64_t sizeOf(std::size_t n) {
    return held(static_cast<std::int64_t>(n));
}

// Floor and ceiling of a / b for b > 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

// The steps i = 1..n of a one-at-a-time move whose source and destination (1-based start
// positions sp and dp, lengths sl and dl) both lie inside their arrays.
struct Steps {
    std::int64_t first, last;  // empty when first > last
};
Steps stepsInside(std::int64_t n, std::int64_t sp, std::int64_t sl, std::int64_t dp,
                  std::int64_t dl) {
    n = held(n);
    sp = held(sp);
    dp = held(dp);
    return {std::max({std::int64_t{1}, 2 - sp, 2 - dp}), std::min({n, sl - sp + 1, dl - dp + 1})};
}

void moveChars(std::int64_t n, std::string_view source, std::int64_t sourcePos,
               std::span<char> dest, std::int64_t destPos) {
    if (n <= 0) return;
    const Steps s = stepsInside(n, sourcePos, sizeOf(source.size()), destPos, sizeOf(dest.size()));
    // One character at a time from the first: a move within one text onto a later position
    // repeats the leading characters, as a character-by-character copy does.
    for (std::int64_t i = s.first; i <= s.last; ++i)
        dest[static_cast<std::size_t>(destPos + i - 2)] =
            source[static_cast<std::size_t>(sourcePos + i - 2)];
}

template <typename W>
void moveWords(std::int64_t count, std::span<const W> source, std::int64_t p, std::span<W> dest,
               std::int64_t q) {
    const std::int64_t n = held(count) / 4;
    if (n <= 0) return;
    // Word positions counted from 0; as 1-based positions they are one more.
    const std::int64_t ps = held(p) / 4, pd = held(q) / 4;
    const Steps s = stepsInside(n, ps + 1, sizeOf(source.size()), pd + 1, sizeOf(dest.size()));
    if (s.last < s.first) return;
    const W* from = source.data() + (ps + s.first - 1);
    W* to = dest.data() + (pd + s.first - 1);
    const auto words = static_cast<std::size_t>(s.last - s.first + 1);
    // Two blocks apart: the words as they are. A move within one block onto a later
    // position repeats the leading words, as a word-by-word copy does.
    const std::less<const W*> before;  // a total order, also between two blocks
    if (to == from) return;
    if (before(to, from) || !before(to, from + words)) {
        std::copy_n(from, words, to);
        return;
    }
    for (std::size_t i = 0; i < words; ++i) to[i] = from[i];
}

}  // namespace


char CHRCOD(std::int32_t code) {
    return static_cast<char>(static_cast<unsigned char>(static_cast<std::uint32_t>(code) & 0xFFu));
}

void FILLR(std::span<float> a, std::int64_t n, float value) {
    if (n <= 0) return;
    std::fill_n(a.begin(), std::min<std::int64_t>(held(n), sizeOf(a.size())), value);
}

void MOVEW(std::int64_t count, std::span<const float> source, std::int64_t p, std::span<float> dest,
           std::int64_t q) {
    moveWords(count, source, p, dest, q);
}
void MOVEW(std::int64_t count, std::span<const std::int32_t> source, std::int64_t p,
           std::span<std::int32_t> dest, std::int64_t q) {
    moveWords(count, source, p, dest, q);
}

std::int64_t LENTRM(std::int64_t n, std::string_view text) {
    for (std::int64_t k = std::min(held(n), sizeOf(text.size())); k >= 1; --k)
        if (text[static_cast<std::size_t>(k - 1)] != ' ') return k;
    return 0;
}

std::int64_t STRFND(std::string_view text, std::int64_t start, std::int64_t end,
                    std::string_view pattern, std::int64_t m, std::int64_t step) {
    start = held(start);
    end = held(end);
    m = held(m);
    step = held(step);
    // An empty comparison (m <= 0) matches the first candidate; a pattern shorter than m
    // characters matches nothing.
    if (m <= 0) return start;
    if (m > sizeOf(pattern.size())) return 0;
    const std::string_view want = pattern.substr(0, static_cast<std::size_t>(m));
    // Candidates that would reach outside the text match nothing and are not read.
    const std::int64_t textLast = sizeOf(text.size()) - m + 1;
    auto matches = [&](std::int64_t s) {
        return s >= 1 && s <= textLast &&
               text.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(m)) == want;
    };

    std::int64_t s = start;
    if (matches(s)) return s;
    if (step == 0) return 0;
    const std::int64_t lastStart = end - m + 1;
    for (s += step; s >= 1 && s <= lastStart;) {
        if (s > textLast) {
            if (step > 0) break;
            // Moving down from beyond the text: go on with the first candidate inside it.
            s -= ceilDiv(s - textLast, -step) * -step;
            continue;
        }
        if (matches(s)) return s;
        s += step;
    }
    return 0;
}

void MOVEC(Engine& e, std::int64_t n, std::string_view source, std::int64_t sourcePos,
           std::span<char> dest, std::int64_t destPos) {
    if (n > 2000) consoleLine(e, " ERROR IN MOVEC - CONTACT VMOR TECH SUPPORT");
    moveChars(n, source, sourcePos, dest, destPos);
}

void MOVEC4(Engine& e, std::int32_t n, std::string_view source, std::int32_t sourcePos,
            std::span<char> dest, std::int32_t destPos) {
    if (n > 2000) consoleLine(e, " ERROR IN MOVEC4 - CONTACT VMOR TECH SUPPORT");
    moveChars(n, source, sourcePos, dest, destPos);
}

std::int64_t SSCANH(Engine& e, std::span<const std::int16_t> table, std::int64_t firstByte,
                    std::int64_t lastByte, std::int16_t value, std::int64_t elementSize,
                    std::int64_t step) {
    const std::int64_t last = held(lastByte) / 2;
    const std::int64_t first = held(firstByte) / 2 + 1;
    const std::int64_t stride = held(step) / 2;
    if (elementSize != 2 || stride == 0) {
        consoleLine(e, " ERROR IN USING SSCANH, CONTACT VMOR");
        return 0;
    }
    const std::int64_t count = (last + stride - first) / stride;

    // Element first + k * stride for k = 0 .. count - 1; only those inside the table are
    // looked at.
    const std::int64_t size = sizeOf(table.size());
    const std::int64_t a = stride > 0 ? stride : -stride;
    std::int64_t kFirst = stride > 0 ? ceilDiv(1 - first, a) : ceilDiv(first - size, a);
    std::int64_t kLast = stride > 0 ? floorDiv(size - first, a) : floorDiv(first - 1, a);
    kFirst = std::max<std::int64_t>(kFirst, 0);
    kLast = std::min(kLast, count - 1);
    for (std::int64_t k = kFirst; k <= kLast; ++k) {
        const std::int64_t element = first + k * stride;
        if (table[static_cast<std::size_t>(element - 1)] == value) return 2 * element - 1;
    }
    return 0;
}

void UPCASE(std::span<char> text, std::int64_t n) {
    const std::int64_t k = std::min(held(n), sizeOf(text.size()));
    for (std::int64_t i = 0; i < k; ++i) {
        char& c = text[static_cast<std::size_t>(i)];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

}  // namespace kalvo
