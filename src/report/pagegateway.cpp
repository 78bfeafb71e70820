#include "report/pagegateway.h"

#include <algorithm>
#include <array>

#include "engine.h"

namespace kalvo {

namespace {
// Copies text into the first n characters of area, blank-padded.
void placeText(std::string_view text, char* area, std::size_t n) {
    std::fill(area, area + n, ' ');
    std::copy_n(text.begin(), std::min(text.size(), n), area);
}
// Without a page layer the report's pages and page breaks go nowhere: the status log says
// so once in each run, so that a report without pages is not taken for a fault elsewhere.
void noteDroppedPages(Engine& e) {
    if (e.report.droppedPagesLogged || !e.platform.pages().dropsPages()) return;
    e.report.droppedPagesLogged = true;
    e.platform.host.log(1, kDroppedPagesLine);
}
}  // namespace

void PAGEIO(Engine& e, std::string_view code, std::string_view key, std::string_view valueLine,
            std::string_view secondLine, std::span<char> reply) {
    std::array<char, 4> codeArea{};
    std::array<char, 9> keyArea{};
    std::array<char, 6> replyArea{};
    placeText(code, codeArea.data(), 3);
    placeText(key, keyArea.data(), 8);
    placeText({}, replyArea.data(), 5);
    // The areas end in a NUL for the page layer (value-initialised above).
    noteDroppedPages(e);

    e.platform.pages().showPage(codeArea, keyArea, valueLine, secondLine, replyArea);

    // A reply is a blank-padded text: a NUL that the page layer leaves in its area (a
    // C string shorter than the area) reads as a blank.
    const std::size_t n = std::min<std::size_t>(reply.size(), 5);
    std::fill(reply.begin(), reply.end(), ' ');
    for (std::size_t i = 0; i < n; ++i) reply[i] = replyArea[i] == '\0' ? ' ' : replyArea[i];
}

void NEWPAG(Engine& e, std::int64_t /*item*/, std::int64_t /*option*/) {
    noteDroppedPages(e);
    e.platform.pages().reportPageBreak();
}

void PAGNOP(Engine& e) {
    e.platform.pages().pageHook();
}

void RTFQRY(Engine& e, std::int64_t& flag) {
    flag = e.platform.pages().rtfEnabled() != 0 ? 1 : 0;
}

}  // namespace kalvo
