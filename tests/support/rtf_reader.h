#pragma once
// A plain RTF reader for the tests of the rich-text report: it checks that the groups are
// balanced and that nothing follows the document's closing brace, and gives the control
// words in order, the text of each paragraph (escapes and \'hh decoded, the one blank
// after a control word swallowed) and the bookmarks, as a word processor would read them.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::test {

struct RtfDocument {
    bool wellFormed = false;                // one outer group, balanced, nothing after it
    std::string fault;                      // why not
    std::vector<std::string> controlWords;  // every control word with its parameter, in order
    std::vector<std::string> paragraphs;    // text of each \par-ended paragraph
    std::vector<std::string> bookmarks;     // "start:NAME" and "end:NAME", in order
    int pageBreaks = 0;

    int count(std::string_view word) const {
        int n = 0;
        for (const auto& w : controlWords) n += w == word;
        return n;
    }
};

inline RtfDocument readRtf(std::string_view s) {
    RtfDocument d;
    int depth = 0;
    bool closed = false;
    std::string text;         // of the paragraph being read
    std::string destination;  // "bkmkstart"/"bkmkend" while reading a bookmark's name
    int destinationDepth = -1;
    bool starred = false;
    auto hex = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10;
    };
    auto put = [&](char c) {
        if (destination == "fonttbl") return;  // font names are not text
        if (!destination.empty())
            d.bookmarks.back() += c;
        else
            text += c;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (closed) {
            if (c != '\n' && c != '\r') {
                d.fault = "text after the closing brace at byte " + std::to_string(i);
                return d;
            }
            continue;
        }
        if (c == '{') {
            if (depth == 0 && i != 0) {
                d.fault = "a second outer group";
                return d;
            }
            ++depth;
            continue;
        }
        if (c == '}') {
            if (depth == destinationDepth) {
                destination.clear();
                destinationDepth = -1;
            }
            starred = false;
            if (--depth == 0) closed = true;
            if (depth < 0) {
                d.fault = "unbalanced '}' at byte " + std::to_string(i);
                return d;
            }
            continue;
        }
        if (depth == 0) {
            d.fault = "text outside the document group";
            return d;
        }
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            put(c);
            continue;
        }
        // A control symbol or word.
        if (i + 1 >= s.size()) break;
        const char n = s[i + 1];
        if (n == '\\' || n == '{' || n == '}') {
            put(n);
            ++i;
            continue;
        }
        if (n == '\'') {
            if (i + 3 < s.size()) put(static_cast<char>(hex(s[i + 2]) * 16 + hex(s[i + 3])));
            i += 3;
            continue;
        }
        if (n == '*') {
            starred = true;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j]))) ++j;
        std::string word(s.substr(i + 1, j - i - 1));
        std::size_t k = j;
        if (k < s.size() && (s[k] == '-' || std::isdigit(static_cast<unsigned char>(s[k])))) {
            ++k;
            while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
        }
        const std::string param(s.substr(j, k - j));
        if (k < s.size() && s[k] == ' ') ++k;  // the delimiting blank is swallowed
        i = k - 1;
        d.controlWords.push_back(word + param);
        if (word == "par") {
            d.paragraphs.push_back(text);
            text.clear();
        } else if (word == "pard") {
            text.clear();
        } else if (word == "page") {
            ++d.pageBreaks;
        } else if (starred && (word == "bkmkstart" || word == "bkmkend")) {
            destination = word;
            destinationDepth = depth;
            d.bookmarks.push_back(word == "bkmkstart" ? "start:" : "end:");
        } else if (word == "fonttbl") {
            destination = "fonttbl";
            destinationDepth = depth;
        }
    }
    if (!closed) {
        d.fault = "the document group is not closed";
        return d;
    }
    d.wellFormed = true;
    return d;
}

}  // namespace kalvo::test
