#pragma once
// The page kit: the value line of one report page, composed field by field and handed to
// the page layer. Every report area builds its pages with it.
//
// A page of the language page files shows its values at field markers; the value line
// carries them in order, each field followed by the field delimiter and the whole line by
// the end mark (the page line writers, unit 99). A token of eight characters says how a
// field prints: its kind, column, alignment, decimals and unit (report/tokens.h); "E00L2200"
// is a number, left-aligned, with up to two decimals, not converted; "E00A8200" one joined
// to the field after it; "D00L01" the label of unit code 1 (length) in the report's units.
// The kit writes:
//   value(token, v)            a number in the form of its token
//   value(token, v, unit)      a number and, after it, the unit label of its quantity
//   values / repeat            one token for several numbers, or one number several times
//   integer(token, n)          a whole number ("I00L", "N00L01")
//   unit(token)                a unit label alone; token(t) any other token that takes no
//                              value (blanks "B01")
//   text(token, s)             a text field ("W00L60" a text of up to 60 characters)
//   dash()                     the "-" that stands for a value that was not formed
//   valueOrDash(formed, ...)   the value (with its unit) when formed, else the "-";
//   positiveOrDash(...)        the same for a value formed when above 0
// and sends the page with show(key) under the page code given when the line was made (or
// show(code, key)); the page layer's first reply character comes back. handOver(key,
// reply) also leaves the whole reply (up to five characters) in the caller's area.
//
// start() opens a new, empty value line: a line object can serve page after page.
// PageLine::opened(e) makes a line and opens it at once. The second line of the page goes
// to the page layer empty, or, with SecondLine::Held, as the report's second line holds it.
//
//   PageLine page(e, pageCode);
//   page.start()
//       .text("W00L60", materialName)
//       .value("E00A1200", pressure, "D00L28")
//       .value("E00L2200", efficiency)
//       .valueOrDash(thickness > 0.f, "E00A8100", thickness, "D00L01")
//       .integer("I00L", supports);
//   page.show("V_MB0036");
//
// A report with fields of its own (the load cases of a record, a verdict text) builds a
// view on the kit: a class derived from BasicPageLine<itself>, whose own helpers return the
// view and which keeps every call of the kit in the same chain:
//
//   class CasePage : public BasicPageLine<CasePage> {
//     public:
//       using BasicPageLine::BasicPageLine;
//       CasePage& cases(std::string_view token, long first) {
//           for (long c = 0; c < 4; ++c) value(token, engine().store.in(first + c));
//           return *this;
//       }
//   };
//   CasePage(e).start().text("W00L24", name).cases("E00A0200", 101).show(code, "V_MB0100");

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kalvo {

struct Engine;

// What goes to the page layer as the page's second line.
enum class SecondLine {
    Empty,  // nothing
    Held,   // the report's second line as it stands
};

namespace pagekit {
// The writes of the kit on the page value line of `e` (unit 99).
void open(Engine& e);
void put(Engine& e, std::string_view token, float value);
void put(Engine& e, std::string_view token, float value, std::string_view unitToken);
void putInteger(Engine& e, std::string_view token, std::int64_t value);
void putText(Engine& e, std::string_view token, std::string_view text);
// Hands the page over; the reply area receives the page layer's reply.
void send(Engine& e, std::string_view code, std::string_view key, SecondLine second,
          std::span<char> reply);
}  // namespace pagekit

inline constexpr std::string_view kDashToken = "W00L01";
inline constexpr std::string_view kDash = "-";

// The kit, for a view `View` derived from it; every call returns the view.
template <class View>
class BasicPageLine {
  public:
    // A line for pages of page code `code` (blank-padded to three characters by the page
    // layer); the line is opened by start().
    explicit BasicPageLine(Engine& e, std::string_view code = {},
                           SecondLine second = SecondLine::Empty)
        : e_(&e), code_(code), second_(second) {}

    Engine& engine() const { return *e_; }

    View& start() {
        pagekit::open(*e_);
        return self();
    }
    View& value(std::string_view token, float v) {
        pagekit::put(*e_, token, v);
        return self();
    }
    View& value(std::string_view token, float v, std::string_view unitToken) {
        pagekit::put(*e_, token, v, unitToken);
        return self();
    }
    View& values(std::string_view token, std::span<const float> vs) {
        for (const float v : vs) value(token, v);
        return self();
    }
    View& values(std::string_view token, std::initializer_list<float> vs) {
        return values(token, std::span<const float>(vs.begin(), vs.size()));
    }
    View& repeat(std::string_view token, float v, int times) {
        for (int i = 0; i < times; ++i) value(token, v);
        return self();
    }
    View& integer(std::string_view token, std::int64_t n) {
        pagekit::putInteger(*e_, token, n);
        return self();
    }
    View& token(std::string_view bareToken) { return value(bareToken, 0.f); }
    View& unit(std::string_view unitToken) { return token(unitToken); }
    View& text(std::string_view token, std::string_view s) {
        pagekit::putText(*e_, token, s);
        return self();
    }
    View& dash() { return text(kDashToken, kDash); }
    View& valueOrDash(bool formed, std::string_view token, float v) {
        return formed ? value(token, v) : dash();
    }
    View& valueOrDash(bool formed, std::string_view token, float v, std::string_view unitToken) {
        return formed ? value(token, v, unitToken) : dash();
    }
    // The value when above 0, else the "-" (also for a value that is no number).
    View& positiveOrDash(std::string_view token, float v) { return valueOrDash(v > 0.f, token, v); }
    View& positiveOrDash(std::string_view token, float v, std::string_view unitToken) {
        return valueOrDash(v > 0.f, token, v, unitToken);
    }

    // Sends the page `key`; the first character of the page layer's reply.
    char show(std::string_view key) { return show(code_, key); }
    char show(std::string_view code, std::string_view key) {
        char reply[1] = {' '};
        pagekit::send(*e_, code, key, second_, reply);
        return reply[0];
    }
    // The same, the whole reply (up to five characters, blank-padded) left in `reply`.
    char handOver(std::string_view key, std::span<char> reply) {
        pagekit::send(*e_, code_, key, second_, reply);
        return reply.empty() ? ' ' : reply[0];
    }

  protected:
    ~BasicPageLine() = default;

  private:
    View& self() { return static_cast<View&>(*this); }

    Engine* e_;
    std::string code_;
    SecondLine second_;
};

// The kit as it is, for a page with no fields of its own.
class PageLine final : public BasicPageLine<PageLine> {
  public:
    using BasicPageLine::BasicPageLine;
    // A line opened at once.
    static PageLine opened(Engine& e, std::string_view code = {},
                           SecondLine second = SecondLine::Empty) {
        PageLine line(e, code, second);
        line.start();
        return line;
    }
};

}  // namespace kalvo
