#include "report/linewriters.h"

#include "engine.h"

namespace kalvo {

namespace {
const TokText kEndToken("Z");
}  // namespace

void writeTokens(Engine& e, std::int64_t unit, std::span<const TokPair> pairs) {
    if (pairs.empty()) return;
    int skip = 0;
    const std::size_t n = pairs.size();
    // The token after pair i (0-based), or "Z" after the last.
    auto lookAhead = [&](std::size_t i) -> const TokText& {
        return i + 1 < n ? pairs[i + 1].token : kEndToken;
    };

    TOKPUT(e, kControlPair, pairs[0].token, TokValue(unit), lookAhead(0), skip);
    for (std::size_t i = 1; i < n; ++i) {
        // A "Z" token ends the field list early, unless it is the text of a C or W field.
        if (pairs[i].token.at(1) == 'Z' && skip == 0) break;
        TOKPUT(e, static_cast<int>(i), pairs[i].token, pairs[i].value, lookAhead(i), skip);
    }
    TOKPUT(e, kEndPair, kEndToken, TokValue(), n > 1 ? pairs[1].token : kEndToken, skip);
}

void SETUNS(Engine& e, std::int32_t unitSystem) {
    int skip = 0;
    TOKPUT(e, kControlPair, TokText("M"), TokValue(unitSystem), kEndToken, skip);
}

void WRTCTL(Engine& e, std::int32_t value, std::string_view controlToken) {
    int skip = 0;
    TOKPUT(e, kControlPair, TokText(controlToken), TokValue(value), kEndToken, skip);
}

}  // namespace kalvo
