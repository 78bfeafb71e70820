#pragma once
// The message numbers the engine's code posts, read from its sources: every PUTMSG call and
// every call of a routine that hands one of its arguments on to PUTMSG as the number (a
// wrapper), with the number given as a literal, a named constant (the message numbers of
// core/codes.h or a constant of the file), either branch of a condition, the elements of a
// constant table of the file, or the field of a table of structs. A number the scan cannot
// read is reported with its place, so that the code can name it plainly.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kalvo::test {

struct UnreadPost {
    std::string where;       // file:line
    std::string expression;  // the number argument as written
};

struct PostedMessages {
    std::map<long, std::string> numbers;  // number -> the first place that posts it
    std::vector<UnreadPost> unread;
};

// Scans every .cpp and .h file under src (the engine's src/ folder).
PostedMessages scanPostedMessages(const std::filesystem::path& src);

}  // namespace kalvo::test
