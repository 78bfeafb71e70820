#pragma once
// The design messages of a results file's message lines ("Message,<kind>;<number>;
// <component>;<value 1>;<int>;<value 2>;<int>,0"), in the order they were posted.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace kalvo::test {

struct PostedMessage {
    std::string kind;  // "Warning", "Note", ...
    int number = 0, component = 0;
    double v1 = 0., v2 = 0.;
};

inline std::vector<PostedMessage> postedMessages(const std::string& lines) {
    std::vector<PostedMessage> out;
    for (std::size_t at = 0; at < lines.size();) {
        std::size_t eol = lines.find('\n', at);
        if (eol == std::string::npos) eol = lines.size();
        const std::string line = lines.substr(at, eol - at);
        at = eol + 1;
        PostedMessage m;
        char kind[16] = {};
        int i1 = 0, i2 = 0;
        if (std::sscanf(line.c_str(), "Message,%15[^;];%d;%d;%lf;%d;%lf;%d", kind, &m.number,
                        &m.component, &m.v1, &i1, &m.v2, &i2) == 7) {
            m.kind = kind;
            out.push_back(m);
        }
    }
    return out;
}

// The first message of that number (for that component, when one is named); null if none.
inline const PostedMessage* findMessage(const std::vector<PostedMessage>& all, int number,
                                        int component = -1) {
    for (const PostedMessage& m : all)
        if (m.number == number && (component < 0 || m.component == component)) return &m;
    return nullptr;
}

}  // namespace kalvo::test
