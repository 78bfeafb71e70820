/*
 * Fills in the material dialog's reply without a user, and turns composed report lines into
 * display text.
 */
#include "platform/dialogs/dialogs.h"

#include <algorithm>

namespace kalvo {

void BatchQuellor::materialDialog(std::span<char, 80> name, std::int64_t, std::string_view,
                                  std::string_view, std::string_view, MaterialAnswers& answers) {
    std::fill(name.begin(), name.end(), ' ');
    answers = MaterialAnswers{};
}

std::string shownLine(std::string_view composed) {
    std::string out;
    out.reserve(composed.size());
    // Marks go first, because a line mark at the end would shield the blanks before it.
    for (const char c : composed)
        if (c != dialog::FieldMark && c != dialog::LineMark) out.push_back(c);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\0')) out.pop_back();
    return out;
}

}  // namespace kalvo
