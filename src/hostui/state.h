#pragma once
// The host utilities' text screen: 80 columns by 25 rows of characters (code page 437) and
// attributes, the canvas it is drawn on, its metrics, fonts and pens in use, the caret, the
// status-line colours, the word table of the last split and the host's quit request.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/canvas.h"

namespace kalvo {

// What the host hands in: the text font (ordinary text), the field font (input fields, the
// status line, shaded rows and edited cells) and the client size in pixels.
struct ScreenMetrics {
    Font textFont{};
    Font fieldFont{};
    std::int32_t width = 0, height = 0;
};

struct ScreenState {
    ScreenState() noexcept = default;
    std::array<char, 2000> chars{};          // ScreenChars, zero bytes at first
    std::array<std::uint8_t, 2000> attrs{};  // ScreenAttrs
    ScreenMetrics metrics;
    int cw = 0, ch = 0, mx = 0;  // cell width and height, left margin (pixels)
    int fontIndicator = 0;       // 0 none, 1 text font, 2 field font
    int linePenAttribute = 255;  // attribute of the line pen selected last; 255 none
    int caretWidth = 0, caretHeight = 0;
    int caretPosition = -1;  // the cell the caret was placed on; -1 none
    bool caretShown = false;
    // The caption colours as read last (black before the first read) and attribute 6.
    bool captionsRead = false;
    Colour activeCaption{}, activeCaptionText{}, inactiveCaption{}, inactiveCaptionText{};
    Colour statusText{255, 255, 255}, statusBackground{0, 0, 125};
    std::string splitBuffer;      // the words of the last SplitWords point into it
    bool quitRequested = false;   // QuitProgram asked the host to end
    std::unique_ptr<DeviceContext> canvas;  // the window's device context; none: nothing drawn
};

struct HostUiState {
    ScreenState screen;
};

}  // namespace kalvo
