#pragma once
// The engine's C++ sources read as tokens, for the checks that compare the code with the
// installation's texts (the message catalogue, the job-input reference): identifiers,
// numbers and punctuation with their line numbers; comments, string and character literals
// and preprocessor lines are left out.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::test {

struct Token {
    enum Kind { Ident, Number, Punct };
    Kind kind = Punct;
    std::string text;  // "::" and "->" are one token; every other punctuation is one character
    int line = 0;
};

std::vector<Token> tokenize(std::string_view source);

// Every .cpp and .h file under root, sorted by path.
std::vector<std::filesystem::path> sourceFiles(const std::filesystem::path& root);

// The index of the bracket that closes the one at `open` ("(", "[" or "{"), or the token
// count when it is never closed.
std::size_t closing(const std::vector<Token>& t, std::size_t open);

// The top-level comma-separated parts between the bracket at `open` and its closing one, as
// [first, last) index pairs.
std::vector<std::pair<std::size_t, std::size_t>> splitArgs(const std::vector<Token>& t,
                                                           std::size_t open);

// The tokens of [first, last) joined by single blanks (for a failure message).
std::string joined(const std::vector<Token>& t, std::size_t first, std::size_t last);

}  // namespace kalvo::test
