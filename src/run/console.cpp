/*
 * Pads or cuts text to a line of at most 80 characters for the host, and sends progress messages
 * to the bridge when one is installed, otherwise to the host.
 */
#include "run/console.h"

#include <algorithm>
#include <array>

#include "engine.h"

namespace kalvo {

void SCRLIN(Engine& e, std::string_view text, std::int64_t length) {
    constexpr std::int64_t kWidth = 80;
    const std::size_t n = static_cast<std::size_t>(std::clamp<std::int64_t>(length, 0, kWidth));
    // One character above the width, so the terminator fits at n = 80.
    std::array<char, kWidth + 1> line;
    line.fill(' ');
    std::copy_n(text.begin(), std::min(n, text.size()), line.begin());
    line[n] = '\0';
    ShowHostLine(e, line.data());
}

void ShowHostLine(Engine& e, const char* text) {
    if (text == nullptr) return;
    e.platform.host.textLine(text);
}

int WriteMessage(Engine& e, std::string_view text) {
    if (MessageBridge* b = e.platform.bridge()) return b->writeMessage(text);
    e.platform.host.writeMessage(text);
    return 0;
}

}  // namespace kalvo
