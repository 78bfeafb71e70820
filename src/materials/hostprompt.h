#pragma once
// Host prompt services of the material steps: the value dialog and the material dialog of
// the input dialog library (Quellor #1 and #2). A run whose run mode turns prompts off
// ("batch", "/BR", ...) shows no dialog: the value dialog is cancelled at once and the
// material dialog answers a blank name and zeros. Progress lines and the design-code
// edition are the host services' (Pandro #18 and #39).

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/quellor/quellor.h"

namespace kalvo {

struct Engine;

// Quellor #1: shows the `n` lines of 80 characters that begin `lines` (the value lines of
// RptLineBuf as the line writers composed them; a count beyond the lines given shows the
// lines given) and returns dialog::Cancelled, dialog::Answered (the typed text in `answer`)
// or another value (the caller shows the dialog again).
std::int64_t QuellorValueDialog(Engine& e, std::span<const char> lines, std::int64_t n,
                                std::span<char, 80> answer);

// The number typed into a value dialog's answer: true with `value` when the answer reads
// as one number above 0.
bool typedPositiveNumber(std::span<const char, 80> answer, float& value);

// Quellor #2: the definition of user material `material`; `name` comes back with the typed
// name, `answers` with the five answers.
void QuellorMaterialDialog(Engine& e, std::span<char, 80> name, std::int64_t material,
                           std::string_view label1, std::string_view label2,
                           std::string_view label3, MaterialAnswers& answers);

}  // namespace kalvo
