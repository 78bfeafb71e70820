#pragma once
// Console answers given in advance: each prompt takes the next line; none when they run out.

#include <deque>
#include <optional>
#include <string>

#include "platform/consoleanswers/consoleanswers.h"

namespace kalvo::test {

struct ScriptedAnswers final : ConsoleAnswers {
    ScriptedAnswers() = default;
    explicit ScriptedAnswers(std::deque<std::string> lines) : left(std::move(lines)) {}

    std::deque<std::string> left;  // answers not yet taken
    int asked = 0;                 // prompts met, answered or not

    std::optional<std::string> next() override {
        ++asked;
        if (left.empty()) return std::nullopt;
        std::string line = std::move(left.front());
        left.pop_front();
        return line;
    }
};

}  // namespace kalvo::test
