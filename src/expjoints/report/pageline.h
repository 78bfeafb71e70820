#pragma once
// The value line of one page of the expansion-joint report: started empty, filled token by
// token, handed to the page layer with an empty second line.

#include <array>
#include <string_view>

#include "engine.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"

namespace kalvo::ejreport {

inline constexpr std::string_view kDash = "-";
inline constexpr std::string_view kDashToken = "W00L01";

class PageLine {
  public:
    explicit PageLine(Engine& e) : e_(e) { WRTOK2(e_, 99, "5", 0, e_.report.lines.valueLine, 0); }

    PageLine& num(std::string_view token, float value) {
        WRTOK3(e_, 99, "6", 0, e_.report.lines.valueLine, 0, token, value);
        return *this;
    }
    PageLine& integer(std::string_view token, long value) {
        WRTOK3(e_, 99, "6", 0, e_.report.lines.valueLine, 0, token, value);
        return *this;
    }
    // A unit name alone, or after a number joined to it.
    PageLine& unit(std::string_view unitToken) { return num(unitToken, 0.f); }
    PageLine& num(std::string_view token, float value, std::string_view unitToken) {
        return num(token, value).unit(unitToken);
    }
    PageLine& text(std::string_view token, std::string_view text) {
        WRTOK4(e_, 99, "6", 0, e_.report.lines.valueLine, 0, token, 0, text, 0);
        return *this;
    }
    PageLine& dash() { return text(kDashToken, kDash); }
    // The value (with its unit when one is given) when above 0, else "-" in its place.
    PageLine& numOrDash(std::string_view token, float value, std::string_view unitToken = {}) {
        if (!(value > 0.f)) return dash();
        num(token, value);
        return unitToken.empty() ? *this : unit(unitToken);
    }

    // Hands the page over; returns the first character of the page layer's reply.
    char show(std::string_view pageCode, std::string_view key) {
        std::array<char, 1> reply{' '};
        const auto& line = e_.report.lines.valueLine;
        PAGEIO(e_, pageCode, key, std::string_view(line.data(), line.size()), std::string_view(),
               reply);
        return reply[0];
    }

  private:
    Engine& e_;
};

}  // namespace kalvo::ejreport
