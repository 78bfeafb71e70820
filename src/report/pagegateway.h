#pragma once
// Page gateway: the report writers hand a finished page (code, key, value line, second
// line) to the page layer through PAGEIO, start the pages of a component with NEWPAG,
// and ask whether the rich-text report is on with RTFQRY.

#include <cstdint>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

// The status log line of a run whose pages and page breaks are dropped (no page layer).
inline constexpr std::string_view kDroppedPagesLine =
    " KALVO - No page layer: the report's pages and page breaks are dropped";


// PAGEIO: hands one page to the page layer. The code is blank-padded to 3 characters
// ("SN" arrives as "SN "), the key cut or padded to 8; the reply receives the first
// characters of the page layer's reply, as many as it holds (at most 5), blank-padded.
void PAGEIO(Engine& e, std::string_view code, std::string_view key, std::string_view valueLine,
            std::string_view secondLine, std::span<char> reply);

// NEWPAG: a page break before the pages of a component or item; the arguments do not change
// what is written.
void NEWPAG(Engine& e, std::int64_t item, std::int64_t option);

// PAGNOP: the page hook before a new screen page.
void PAGNOP(Engine& e);

// RTFQRY: 1 when the rich-text report library says rich text is on, else 0.
void RTFQRY(Engine& e, std::int64_t& flag);

}  // namespace kalvo
