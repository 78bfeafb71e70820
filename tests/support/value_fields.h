#pragma once
// The fields of a report page's value line up to its end byte (25), each with the blanks
// around it cut: a value and its unit make one field; a marker or a text is one field.
// Report tests count them against the field markers of the installed page.

#include <string>
#include <vector>

namespace kalvo::test {

inline std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string f;
    for (const char c : line) {
        if (c == '\x19') break;
        if (c != '\x03') {
            f += c;
            continue;
        }
        const auto a = f.find_first_not_of(' '), b = f.find_last_not_of(' ');
        out.push_back(a == std::string::npos ? "" : f.substr(a, b + 1 - a));
        f.clear();
    }
    return out;
}

}  // namespace kalvo::test
