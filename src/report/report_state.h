#pragma once
// Report composition: tokens, line buffers, page gateway and vocabulary sets.

#include <array>
#include <cstdint>
#include <memory>

#include "report/pagegateway.h"
#include "report/vocab.h"
#include "run/blocks.h"

namespace kalvo {

// The composer's state (TokenState): the line being composed and how values print.
struct TokenState {
    static constexpr int kLineSize = 2000;  // a page value line at its longest
    static constexpr int kPlainColumns = 80;

    TokenState() { line.fill(' '); }

    std::int64_t unitWord = 0;         // 99 page value line, 0 plain line, else a print unit
    std::int64_t fractionMode = 0;     // 2: kind Y prints inch fractions (US only)
    int unitSystem = 1;                // 1 US customary, 2 SI, 3 metric (kgf)
    char controlCode = ' ';            // first character of the last control token
    std::array<char, kLineSize> line;  // TokenLine, columns 1..2000
    int lastColumn = 0;                // highest column written (0: none)
    bool strayKind = false;            // the last field ended the line by an unknown kind
};

// RptLineBuf: the page value line (25 lines of 80 characters, one 2000-character line)
// and the second line handed with every page.
struct RptLineBuf {
    static constexpr int kLines = 25;
    static constexpr int kWidth = 80;
    RptLineBuf() {
        valueLine.fill(' ');
        secondLine.fill(' ');
    }
    std::array<char, kLines * kWidth> valueLine;
    std::array<char, kWidth> secondLine;
};

// RptNav: the paging reply of the page gateway, the page key field and the name line
// that report writers compose with unit 0.
struct RptNav {
    FixedText<1> reply;
    FixedText<8> pageKey;
    FixedText<80> nameLine;
};

// The carriage controls that line output remembers between calls.
struct LineIoState {
    char lastControl = ' ';       // as the caller passed it: "=" makes the next prompt ">"
    char effectiveControl = ' ';  // "?" keeps the next typed line out of the report
    bool screenOnly = false;      // never set by the engine
};

struct ReportState {
    TokenState tokens;
    RptLineBuf lines;
    RptNav nav;
    std::int64_t rtfFlag = 0;  // RtfFlag: 1 when the rich-text report is on
    LineIoState lineio;
    VocabSets vocab;
    // The page layer behind the gateway; none: pages are lost silently, replies blank.
    std::unique_ptr<PageLayer> pages;
};

}  // namespace kalvo
