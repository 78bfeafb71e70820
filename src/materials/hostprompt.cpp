/*
 * Routes the value and material dialogs to the platform's dialog library, or around it when the
 * run mode turns prompts off. Value dialog lines are composed in a buffer shared through the
 * engine, so a later dialog overwrites them. A typed answer then goes through the free-format
 * reader, which keeps the current line between calls.
 */
#include "materials/hostprompt.h"

#include <algorithm>
#include <array>

#include "core/words.h"
#include "engine.h"
#include "report/linewriters.h"
#include "run/fileops.h"
#include "run/rdfree.h"

namespace kalvo {

namespace {

bool promptsOff(const Engine& e) {
    return runModeTurnsPromptsOff(e.run.paths.runModeText.view());
}

}  // namespace

std::int64_t QuellorValueDialog(Engine& e, std::span<const char> lines, std::int64_t n,
                                std::span<char, 80> answer) {
    if (promptsOff(e)) return dialog::Cancelled;
    const std::int64_t held = static_cast<std::int64_t>(lines.size() / dialog::kLineWidth);
    // Keeps `first` within the span: with 200 characters two whole lines are held, so n = 5 shows
    // 2 and a negative n shows none.
    const auto shown = static_cast<std::size_t>(std::clamp<std::int64_t>(n, 0, held));
    return e.platform.quellor().valueDialog(lines.first(shown * dialog::kLineWidth), answer);
}

std::span<char> dialogLine(Engine& e, int n) {
    auto& buf = e.report.lines.valueLine;
    const auto line = static_cast<std::size_t>(std::clamp(n, 1, RptLineBuf::kLines) - 1);
    return std::span<char>(buf).subspan(line * dialog::kLineWidth, dialog::kLineWidth);
}

// `kept_` is initialised before SETUNS runs, so it holds the earlier setting; nested objects must
// end in reverse order.
DialogUnits::DialogUnits(Engine& e, float unitSystem) : e_(e), kept_(e.report.tokens.unitSystem) {
    SETUNS(e, toInt(unitSystem));
}

DialogUnits::~DialogUnits() {
    SETUNS(e_, kept_);
}

bool readTypedNumbers(Engine& e, std::span<char, 80> answer, std::span<float> values) {
    constexpr std::int64_t kHandedLine = 0;  // unit 0: the line comes from the caller
    constexpr std::int64_t kTakeLine = 5, kNumber = 1;
    std::int64_t type = 0;
    FreeValue v;
    RDFREE(e, kHandedLine, kTakeLine, type, v, answer);
    for (float& value : values) {
        std::array<char, 80> field{};
        type = 0;
        RDFREE(e, kHandedLine, kNumber, type, v, field);
        // Values read before the failing field stay overwritten.
        if (type < rdfree::Number) return false;
        value = type == rdfree::Integer ? static_cast<float>(v.integer) : v.real;
    }
    return true;
}

void QuellorMaterialDialog(Engine& e, std::span<char, 80> name, std::int64_t material,
                           std::string_view label1, std::string_view label2,
                           std::string_view label3, MaterialAnswers& answers) {
    // Declared outside the choice because `q` may refer to it during the call.
    BatchQuellor batch;
    Quellor& q = promptsOff(e) ? batch : e.platform.quellor();
    q.materialDialog(name, material, label1, label2, label3, answers);
}

}  // namespace kalvo
