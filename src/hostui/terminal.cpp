/*
 * Turns the screen state into one string of terminal output, row by row, without changing the
 * state. Colours are resolved through AttributeColours and written only where they differ from the
 * previous cell's; the caret move comes last because it counts back from the line below the final
 * row.
 */
#include "hostui/terminal.h"

#include <string_view>

#include "engine.h"
#include "hostui/screen.h"

namespace kalvo {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

void colourCode(std::string& out, int layer, Colour c) {
    out += "\x1b[" + std::to_string(layer) + ";2;" + std::to_string(c.r) + ';' + std::to_string(c.g) +
           ';' + std::to_string(c.b) + 'm';
}

}  // namespace

std::string ScreenAsAnsi(const Engine& e) {
    const ScreenState& s = e.hostui.screen;
    const bool zh = ChineseReport(e);
    std::string out;
    for (int r = 0; r < screen::kRows; ++r) {
        // Each row ends with a colour reset, so its first cell must set both colours again.
        int shown = -1;
        for (int c = 0; c < screen::kWidth; ++c) {
            const auto p = static_cast<std::size_t>(r * screen::kWidth + c);
            const int a = s.attrs[p];
            const CellColours colours = AttributeColours(s, a);
            if (shown < 0 || AttributeColours(s, shown).text != colours.text ||
                AttributeColours(s, shown).background != colours.background) {
                colourCode(out, 38, colours.text);
                colourCode(out, 48, colours.background);
                shown = a;
            }
            char ch = s.chars[p];
            // Unsigned, so that bytes from 0x80 up do not compare as negative and get blanked as
            // control bytes.
            const auto b = static_cast<unsigned char>(ch);
            // Column 79 holds the row's flag or rule code; like the canvas, which never draws
            // a row's last cell as text, the view shows it blank.
            if (b < kFirstPrintable || b == kDelete || c == screen::kWidth - 1) ch = ' ';
            const std::string_view cell(&ch, 1);
            out += zh ? std::string(cell) : cp437ToUtf8(cell);
        }
        out += "\x1b[0m\n";
    }
    if (s.caretShown && s.caretPosition >= 0 && (s.caretWidth != 0 || s.caretHeight != 0)) {
        // Cell 165 is row 2, column 5: up 23 lines, then to column 6, as terminal columns count
        // from 1.
        const int up = screen::kRows - s.caretPosition / screen::kWidth;
        out += "\x1b[" + std::to_string(up) + "A\x1b[" +
               std::to_string(s.caretPosition % screen::kWidth + 1) + 'G';
    }
    return out;
}

}  // namespace kalvo
