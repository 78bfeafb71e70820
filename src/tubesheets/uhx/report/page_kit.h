#pragma once
// The page kit of the UHX tubesheet reports (the fixed, U-tube and floating reports in both
// ASME forms): the value line of one page as these reports compose it, on the report page
// kit (report/pageline.h), and the page counters that put a page header before every
// second or third counted page.
//
// Every value of these reports carries unit code 00 (printed as the analysis holds it); a
// unit token after it ("D00L01") prints the name of the quantity's unit. A value token with
// alignment "A" is followed by a blank and joins the next item into one field: a value with
// its unit token is one field, and an "A" value without one merges with the item after it.
// The kit's calls, on the page kit's own:
//   start()                      opens the line (control "5"); each item continues it ("6")
//   value(token, v)              a value
//   value(token, v, unitToken)   a value and its unit, one writer call
//   unit(unitToken)              a unit name alone
//   text(token, s)               a text ("W00L60" up to 60 characters)
//   dash()                       "-" (under "W00L01"), a value not given or not applying
//   blank()                      " " (under "W00L01"), an empty field
//   b01()                        one blank ("B01"), a field of its own
//   positiveOrDash(token, v, unitToken)   the value when strictly above 0, else dash()
//   caseRow(token, valueOfCase, n)        cases 1 to n of a per-case quantity
//   ruleDRow(token, valueOfCase, differential)   the four loading cases of the U-tube
//                                tables: in differential-pressure design only case 3 is
//                                computed, and cases 1, 2 and 4 print dash()
//   show(code, key)              the page to the page layer (PAGEIO) with an empty second
//                                line; the one-character reply is not read
//
//   uhxreport::ValueLine(e).start()
//       .value("E00A8200", w(uhxfix::rec::EffHoleDiameter), "D00L01")
//       .caseRow("E00L0200", [&](long n) { return caseValue(e, ..., n, set); }, 4)
//       .show("DO ", "V_MA0152");

#include <cstdint>
#include <string_view>

#include "report/pageline.h"

namespace kalvo {

struct Engine;
struct PageBlockCounter;

namespace uhxreport {

inline constexpr std::string_view kBlankToken = "W00L01";
inline constexpr std::string_view kBlank = " ";
inline constexpr std::string_view kOneBlankToken = "B01";
// The four loading cases of the U-tube tables; only case 3 is computed in
// differential-pressure design.
inline constexpr long kUtubeTableCases = 4;
inline constexpr long kDifferentialCase = 3;

class ValueLine : public BasicPageLine<ValueLine> {
  public:
    explicit ValueLine(Engine& e) : BasicPageLine(e, {}, SecondLine::Empty) {}

    ValueLine& blank() { return text(kBlankToken, kBlank); }
    ValueLine& b01() { return token(kOneBlankToken); }

    // Cases 1 to n of a quantity, `valueOfCase(case)` giving each.
    template <class F>
    ValueLine& caseRow(std::string_view valueToken, F&& valueOfCase, long n) {
        for (long c = 1; c <= n; ++c) value(valueToken, valueOfCase(c));
        return *this;
    }
    // The four loading cases of a U-tube table row.
    template <class F>
    ValueLine& ruleDRow(std::string_view valueToken, F&& valueOfCase, bool differential) {
        for (long c = 1; c <= kUtubeTableCases; ++c) {
            if (differential && c != kDifferentialCase)
                dash();
            else
                value(valueToken, valueOfCase(c));
        }
        return *this;
    }
};

// A counted page: the counter steps by one, and when it reaches `limit` a page header
// follows (NEWPAG with item 1 and option -2) and the count starts again at 0.
void countPage(Engine& e, PageBlockCounter& counter, std::int64_t limit);
// A page counted without a header: the counter steps by one and starts again at 0 when it
// reaches `limit`.
void countPageQuietly(PageBlockCounter& counter, std::int64_t limit);
// A page header now (NEWPAG with item 1 and option -2), outside the counters.
void newPage(Engine& e);

}  // namespace uhxreport
}  // namespace kalvo
