#include "materials/hostprompt.h"

#include <algorithm>
#include <array>

#include "engine.h"
#include "run/fileops.h"
#include "run/rdfree.h"
#include "run/textutil.h"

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
    const auto shown = static_cast<std::size_t>(std::clamp<std::int64_t>(n, 0, held));
    return e.platform.quellor().valueDialog(lines.first(shown * dialog::kLineWidth), answer);
}

bool typedPositiveNumber(std::span<const char, 80> answer, float& value) {
    std::array<char, 80> field{};
    std::copy(answer.begin(), answer.end(), field.begin());
    for (char& ch : field)
        if (ch == '\0') ch = ' ';
    const std::int64_t last = LENTRM(80, std::string_view(field.data(), field.size()));
    if (last < 1) return false;
    const TxtnumResult r = TXTNUM(field, 1, last);
    if (r.error != 0 || !(r.real > 0.f)) return false;
    value = r.real;
    return true;
}

void QuellorMaterialDialog(Engine& e, std::span<char, 80> name, std::int64_t material,
                           std::string_view label1, std::string_view label2,
                           std::string_view label3, MaterialAnswers& answers) {
    BatchQuellor batch;
    Quellor& q = promptsOff(e) ? batch : e.platform.quellor();
    q.materialDialog(name, material, label1, label2, label3, answers);
}

}  // namespace kalvo
