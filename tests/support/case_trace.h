#pragma once
// The row of a table of cases as a failure shows it: what the row checks, where its
// expected value comes from, and its own values (inputs, expected value, tolerance).
//
//   SCOPED_TRACE(caseTrace(c.why, c.source,
//                          {show("p", c.p), show("expected", c.t), show("tolerance", kTol)}));

#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace kalvo::test {

// One named value of a row, printed as the row holds it (a float with every digit it
// needs, so that 0.1f shows as 0.100000001 and a near miss is seen for what it is).
struct Shown {
    std::string name;
    std::string value;
};

template <typename T>
Shown show(std::string_view name, const T& value) {
    std::ostringstream s;
    if constexpr (std::is_floating_point_v<T>) {
        s.precision(std::numeric_limits<T>::max_digits10);
        s << value;
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        s << '"' << std::string_view(value) << '"';
    } else {
        s << value;
    }
    return {std::string(name), s.str()};
}

inline std::string caseTrace(std::string_view why, std::string_view source,
                             std::initializer_list<Shown> values = {}) {
    std::string s(why);
    s += " [source: ";
    s += source;
    s += "]";
    for (const Shown& v : values) s += " " + v.name + "=" + v.value;
    return s;
}

}  // namespace kalvo::test
