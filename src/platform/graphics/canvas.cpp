/*
 * Converts text between code page 437, ANSI and UTF-8 and works out logical-to-device scales. The
 * code page converters go byte by byte, sharing one table, and a question mark stands for what a
 * conversion cannot carry over. In the mapping, toDeviceX and toDeviceY rest on the scales, which
 * outside text mode rest on the effective viewport extent; nothing is cached, so a changed mode,
 * origin or extent counts from the next call.
 */
#include "platform/graphics/canvas.h"

#include "platform/graphics/wmf_canvas.h"

#include <array>
#include <cstdlib>

namespace kalvo {

namespace {

// Code page 437, bytes 0x80 to 0xFF (below 0x80 it is ASCII).
constexpr std::array<char16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Writes one to three bytes, so c must be below 0x10000, which holds for the table and the ANSI
// bytes. U+00E9 takes the middle branch and becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Device units per logical unit of one axis; 1 where the window extent is 0.
double ratio(std::int32_t viewport, std::int32_t window) {
    return window == 0 ? 1.0 : static_cast<double>(viewport) / static_cast<double>(window);
}

}  // namespace

std::string cp437ToUtf8(std::string_view bytes) {
    std::string out;
    // Three bytes is the longest form a table entry can take.
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        appendUtf8(out, b < 0x80 ? char32_t{b} : char32_t{kCp437High[b - 0x80]});
    }
    return out;
}

std::string ansiToUtf8(std::string_view bytes) {
    constexpr unsigned char kAnsiFlorin = 0x83;
    constexpr char32_t kFlorin = 0x0192;
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Bytes from 0xA0 up equal their Unicode values; of 0x80 to 0x9F just the florin is
        // carried over.
        appendUtf8(out, b == kAnsiFlorin ? kFlorin : b >= 0x80 && b < 0xA0 ? char32_t{'?'} : char32_t{b});
    }
    return out;
}

std::string cp437ToAnsi(std::string_view bytes) {
    constexpr char16_t kFlorin = 0x0192;
    constexpr char kAnsiFlorin = '\x83';
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
            continue;
        }
        const char16_t u = kCp437High[b - 0x80];
        // Tests run from exact to broad: single and double straight lines become | and -, and what
        // is left of the box-drawing range becomes +. Byte 0xB3 is U+2502 and gives |. One byte in
        // gives one byte out, so columns keep their places.
        if (u >= 0xA0 && u <= 0xFF)
            out += static_cast<char>(u);
        else if (u == kFlorin)
            out += kAnsiFlorin;
        else if (u == 0x2502 || u == 0x2551)
            out += '|';
        else if (u == 0x2500 || u == 0x2550)
            out += '-';
        else if (u > 0x2500 && u < 0x2580)
            out += '+';
        else
            out += '?';
    }
    return out;
}

std::string validUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = 0;
        char32_t c = 0;
        if (b < 0x80) {
            len = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            c = b & 0x07;
        }
        // A length of 0 marks a byte that cannot start a character; a sequence running past the
        // end fails too.
        bool ok = len > 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            ok = (n & 0xC0) == 0x80;
            c = (c << 6) | (n & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not valid either.
        constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && c >= kLeast[len] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (ok) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            // Only one byte is given up, so a good character after a broken lead survives: C3 41
            // becomes ?A.
            out += '?';
            ++i;
        }
    }
    return out;
}

// ---- Mapping ----

GfxSize Mapping::effectiveViewportExtent() const {
    // Isotropic mode shrinks the axis with the larger scale to match the other: window 100 x 100
    // and viewport 400 x 200 give scales 4 and 2, so the width drops to 200. The sign of the
    // shrunk extent is kept, so a flipped axis stays flipped.
    if (mode != MapMode::Isotropic) return viewportExt;
    const double sx = std::abs(ratio(viewportExt.cx, windowExt.cx));
    const double sy = std::abs(ratio(viewportExt.cy, windowExt.cy));
    GfxSize v = viewportExt;
    const auto shrink = [](std::int32_t window, double scale, std::int32_t sign) {
        const auto n = static_cast<std::int32_t>(std::abs(static_cast<double>(window)) * scale + 0.5);
        return sign < 0 ? -n : n;
    };
    if (sx < sy)
        v.cy = shrink(windowExt.cy, sx, viewportExt.cy);
    else if (sy < sx)
        v.cx = shrink(windowExt.cx, sy, viewportExt.cx);
    return v;
}

double Mapping::scaleX() const {
    // Text mode ignores the extents.
    if (mode == MapMode::Text) return 1.0;
    return ratio(effectiveViewportExtent().cx, windowExt.cx);
}

double Mapping::scaleY() const {
    if (mode == MapMode::Text) return 1.0;
    return ratio(effectiveViewportExtent().cy, windowExt.cy);
}

double Mapping::toDeviceX(double x) const {
    // The window origin comes off before scaling and the viewport origin goes on after: x 150 with
    // origins 100 and 10 and scale 2 gives 110. The result is not rounded.
    return (x - windowOrg.x) * scaleX() + viewportOrg.x;
}

double Mapping::toDeviceY(double y) const {
    return (y - windowOrg.y) * scaleY() + viewportOrg.y;
}

}  // namespace kalvo
