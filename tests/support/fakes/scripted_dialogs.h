#pragma once
// Input dialogs answered from a script: each value dialog takes the next reply (cancelled
// when the script has run out) and records the lines it showed; each material dialog takes
// the next definition.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace kalvo::test {

struct ScriptedDialogs final : Quellor {
    struct Reply {
        std::int64_t reply = dialog::Answered;
        std::string typed;
    };
    struct Definition {
        std::string name;
        MaterialAnswers answers;
    };
    struct MaterialAsked {
        std::int64_t material;
        std::string label1, label2, label3;
    };

    std::deque<Reply> replies;
    std::deque<Definition> definitions;
    std::vector<std::vector<std::string>> shown;  // the lines of every value dialog
    std::vector<MaterialAsked> materialsAsked;

    std::int64_t valueDialog(std::span<const char> lines, std::span<char, 80> answer) override {
        std::vector<std::string> dialogLines;
        for (std::size_t at = 0; at + dialog::kLineWidth <= lines.size(); at += dialog::kLineWidth)
            dialogLines.push_back(
                shownLine(std::string_view(lines.data() + at, dialog::kLineWidth)));
        shown.push_back(std::move(dialogLines));
        if (replies.empty()) return dialog::Cancelled;
        const Reply r = replies.front();
        replies.pop_front();
        fillText(answer, r.typed);
        return r.reply;
    }
    void materialDialog(std::span<char, 80> name, std::int64_t material, std::string_view l1,
                        std::string_view l2, std::string_view l3,
                        MaterialAnswers& answers) override {
        materialsAsked.push_back({material, std::string(l1), std::string(l2), std::string(l3)});
        Definition d;
        if (!definitions.empty()) {
            d = definitions.front();
            definitions.pop_front();
        }
        fillText(name, d.name);
        answers = d.answers;
    }

  private:
    static void fillText(std::span<char, 80> field, const std::string& s) {
        std::fill(field.begin(), field.end(), ' ');
        std::copy_n(s.begin(), std::min(s.size(), field.size()), field.begin());
    }
};

}  // namespace kalvo::test
