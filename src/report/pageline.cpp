/*
 * Builds a page's value line in a buffer owned by the engine and hands it to the page gateway. A
 * line has to be opened before fields are put, because each put carries on the line already begun.
 * Two lines composed at once on one engine would write into the same buffer.
 */
#include "report/pageline.h"

#include "engine.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"

namespace kalvo::pagekit {

namespace {
constexpr std::int64_t kValueLineUnit = 99;  // the page value line of the line writers
auto& valueLine(Engine& e) {
    return e.report.lines.valueLine;
}
}  // namespace

void open(Engine& e) {
    WRTOK2(e, kValueLineUnit, "5", 0, valueLine(e), 0);
}

void put(Engine& e, std::string_view token, float value) {
    WRTOK3(e, kValueLineUnit, "6", 0, valueLine(e), 0, token, value);
}

void put(Engine& e, std::string_view token, float value, std::string_view unitToken) {
    WRTOK4(e, kValueLineUnit, "6", 0, valueLine(e), 0, token, value, unitToken, 0);
}

void putInteger(Engine& e, std::string_view token, std::int64_t value) {
    WRTOK3(e, kValueLineUnit, "6", 0, valueLine(e), 0, token, value);
}

// The text travels in the place of the unit label, with 0 where a number would stand.
void putText(Engine& e, std::string_view token, std::string_view text) {
    WRTOK4(e, kValueLineUnit, "6", 0, valueLine(e), 0, token, 0, text, 0);
}

void send(Engine& e, std::string_view code, std::string_view key, SecondLine second,
          std::span<char> reply) {
    const auto& lines = e.report.lines;
    const std::string_view secondLine =
        second == SecondLine::Held
            ? std::string_view(lines.secondLine.data(), lines.secondLine.size())
            : std::string_view();
    PAGEIO(e, code, key, std::string_view(lines.valueLine.data(), lines.valueLine.size()),
           secondLine, reply);
}

}  // namespace kalvo::pagekit
