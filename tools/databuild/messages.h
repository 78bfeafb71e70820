#pragma once
// Message mode of the data builder: the message catalogue of one language (data/lan/
// MESSAGES.<LANG>, "number | text" lines) checked and written into the installation as
// "number|text" lines in rising number order, the file the host reads for its summary.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "databuild.h"

namespace kalvo::databuild {

// Longest text of a message.
inline constexpr std::size_t kMaxMessageText = 200;

struct MessageBuildResult {
    std::map<long, std::string> texts;  // number -> text
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

// Reads a catalogue source: comments ("#") and blank lines apart, each line is a message
// number (1 to 99999, each once) and its text (printable ASCII, at most kMaxMessageText
// characters, no "|"; "{1}" and "{2}" stand for the two values of the message line, and no
// other braces are allowed). On any fault the result carries every diagnostic and no texts.
MessageBuildResult buildMessages(std::string_view source);

// The installation file of a built catalogue: "number|text\n" in rising number order.
std::string messageFile(const std::map<long, std::string>& texts);

// "messages SOURCE OUTPUT". Exit code as buildFile.
int buildMessageFile(const std::string& sourcePath, const std::string& outputPath,
                     std::string& err);

}  // namespace kalvo::databuild
