#pragma once
// Console answers: the lines a person types at the engine's console prompts (the debug
// dump). A batch run has no console: the default gives no answer, and every prompt meets
// the end of input.

#include <optional>
#include <string>

namespace kalvo {

class ConsoleAnswers {
  public:
    virtual ~ConsoleAnswers() = default;
    // The next answer line; none when there are no more.
    virtual std::optional<std::string> next() = 0;
};

class NoConsoleAnswers final : public ConsoleAnswers {
  public:
    std::optional<std::string> next() override { return std::nullopt; }
};

}  // namespace kalvo
