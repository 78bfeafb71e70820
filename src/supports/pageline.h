#pragma once
// The value line of one report page of the supports reports: values with their tokens,
// unit-name tokens, texts and the "-" that stands for a value left out, then the page
// handed to the page layer.

#include <array>
#include <string_view>

#include "engine.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"

namespace kalvo::supports {

class PageLine {
  public:
    PageLine(Engine& e, std::string_view code) : e_(e), code_(code) {}

  private:
    decltype(Engine::report.lines.valueLine)& line() { return e_.report.lines.valueLine; }

  public:

    // Starts a new value line.
    PageLine& start() {
        WRTOK2(e_, 99, "5", 0, line(), 0);
        return *this;
    }
    PageLine& v(std::string_view token, float value) {
        WRTOK3(e_, 99, "6", 0, line(), 0, token, value);
        return *this;
    }
    // A value and the unit-name token after it.
    PageLine& v(std::string_view token, float value, std::string_view unit) {
        WRTOK4(e_, 99, "6", 0, line(), 0, token, value, unit, 0);
        return *this;
    }
    // A unit-name token alone.
    PageLine& u(std::string_view unit) { return v(unit, 0.f); }
    PageLine& t(std::string_view token, std::string_view text) {
        WRTOK4(e_, 99, "6", 0, line(), 0, token, 0, text, 0);
        return *this;
    }
    // The "-" of a value (with its unit name) that is left out.
    PageLine& dash() { return t("W00L01", "-"); }
    // The value and its unit when `shown`, else the "-".
    PageLine& vOrDash(bool shown, std::string_view token, float value, std::string_view unit) {
        return shown ? v(token, value, unit) : dash();
    }
    PageLine& vOrDash(bool shown, std::string_view token, float value) {
        return shown ? v(token, value) : dash();
    }

    // Hands the composed line to the page layer as page `key`; the first reply character.
    char show(std::string_view key) {
        std::array<char, 1> reply{' '};
        const auto& l = e_.report.lines.valueLine;
        PAGEIO(e_, code_, key, std::string_view(l.data(), l.size()), std::string_view(), reply);
        return reply[0];
    }

  private:
    Engine& e_;
    std::string_view code_;
};

}  // namespace kalvo::supports
