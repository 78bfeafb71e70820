#pragma once
// Host prompt services of the material steps: the value dialog and the material dialog of
// the input dialog library (Quellor #1 and #2). A run whose run mode turns prompts off
// ("batch", "/BR", ...) shows no dialog: the value dialog is cancelled at once and the
// material dialog answers a blank name and zeros. Progress lines and the design-code
// edition are the host services' (Pandro #18 and #39).

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/dialogs/dialogs.h"

namespace kalvo {

struct Engine;

// Quellor #1: shows the `n` lines of 80 characters that begin `lines` (the value lines of
// RptLineBuf as the line writers composed them; a count beyond the lines given shows the
// lines given) and returns dialog::Cancelled, dialog::Answered (the typed text in `answer`)
// or another value (the caller shows the dialog again).
std::int64_t QuellorValueDialog(Engine& e, std::span<const char> lines, std::int64_t n,
                                std::span<char, 80> answer);

// Value line n (1 to 25) of RptLineBuf: the 80 characters the line writers compose the
// n-th line of a value dialog into (a "5" call on unit 99).
std::span<char> dialogLine(Engine& e, int n);

// The units a value dialog names: while it lives, the line writers print unit names in
// the run's unit system (1 US customary, 2 SI, 3 metric; the values the dialogs show are
// already in it); the report's own setting comes back afterwards.
class DialogUnits {
  public:
    DialogUnits(Engine& e, float unitSystem);
    ~DialogUnits();
    DialogUnits(const DialogUnits&) = delete;
    DialogUnits& operator=(const DialogUnits&) = delete;

  private:
    Engine& e_;
    int kept_;
};

// The answer of a value dialog handed to the free-format reader as the line of unit 0
// (request 5), then values.size() numbers read from it one after another (request 1).
// False when a field is not a number (or the answer holds too few).
bool readTypedNumbers(Engine& e, std::span<char, 80> answer, std::span<float> values);

// Quellor #2: the definition of user material `material`; `name` comes back with the typed
// name, `answers` with the five answers.
void QuellorMaterialDialog(Engine& e, std::span<char, 80> name, std::int64_t material,
                           std::string_view label1, std::string_view label2,
                           std::string_view label3, MaterialAnswers& answers);

}  // namespace kalvo
