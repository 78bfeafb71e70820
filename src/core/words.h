#pragma once
// Word conversions: a real of the calculation turned into an integer, texts cut at their
// trailing blanks, and printf-style formatting into a text.

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <cstdint>
#include <limits>
#include <string_view>

namespace kalvo {

// A real turned into an integer by truncation toward zero, as the calculation does with
// its type codes and counts. A value that no 32-bit integer holds (NaN, infinities, 1e30,
// 3e9 from a job file) gives `outside` instead: the conversion of such a value is
// undefined, and no code or count the engine knows is that large.
inline long toInt(float v, long outside = 0) {
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return outside;
    return static_cast<long>(v);
}
inline std::int64_t toInt64(double v, std::int64_t outside = 0) {
    if (!(v > -9.2e18 && v < 9.2e18)) return outside;
    return static_cast<std::int64_t>(v);
}

// The text without its trailing blanks (and NULs).
constexpr std::string_view trimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return s.substr(0, n);
}


// printf-style formatting into a string of whatever length the value needs.
__attribute__((format(printf, 1, 2))) inline std::string format(const char* fmt, ...) {
    // One pass into a buffer on the stack holds nearly every line; a longer one is formatted
    // again at its length.
    char small[256];
    std::va_list args;
    va_start(args, fmt);
    std::va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string out;
    if (n > 0 && static_cast<std::size_t>(n) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(n));
    } else if (n > 0) {
        out.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, again);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

}  // namespace kalvo
