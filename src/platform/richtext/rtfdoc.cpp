/*
 * Builds a rich-text document on disk piece by piece, leaving it complete after each successful
 * write. create writes the header and a closing brace; append then overwrites that brace with a
 * piece and adds a new one, so the file must exist first. The paragraph and bookmark builders
 * return such pieces, their text passed through escape.
 */
#include "platform/richtext/rtfdoc.h"

#include <cstdio>
#include <memory>

#include "platform/recfile/recfile.h"

namespace kalvo::rtf {

namespace {

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// Twips: 1 in = 1440. Letter paper 8.5 x 11 in, margins 0.75 in; type 9 pt = 18 half-points.
constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\n"
    "\\paperw12240\\paperh15840\\margl1080\\margr1080\\margt1080\\margb1080\n"
    "\\f0\\fs18\n";

}  // namespace

std::string documentStart() {
    return std::string(kHeader) + "}";
}

std::string escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up would compare as negative; as unsigned, 0xE9
        // comes out as \'e9.
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += ch;
        } else if (b >= 0x80) {
            out += "\\'";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else if (b < 0x20 || b == 0x7F) {
            // A tab or line end becomes one space too.
            out += ' ';
        } else {
            out += ch;
        }
    }
    return out;
}

std::string paragraph(std::string_view row) {
    return "\\pard\\plain\\f0\\fs18 " + escape(row) + "\\par\n";
}

std::string bookmarkStart(std::string_view name) {
    return "{\\*\\bkmkstart " + escape(name) + "}\n";
}

std::string bookmarkEnd(std::string_view name) {
    return "{\\*\\bkmkend " + escape(name) + "}\n";
}

bool create(const std::string& path) {
    File f(std::fopen(nativePath(path).c_str(), "wb"));
    if (!f) return false;
    const std::string start = documentStart();
    const bool ok = std::fwrite(start.data(), 1, start.size(), f.get()) == start.size();
    // Closing flushes buffered bytes, so its result counts as well; release keeps the deleter from
    // closing the file twice.
    return std::fclose(f.release()) == 0 && ok;
}

bool append(const std::string& path, std::string_view rtf) {
    File f(std::fopen(nativePath(path).c_str(), "r+b"));
    if (!f) return false;
    // The last byte must be the document's closing brace; the piece goes in its place.
    if (std::fseek(f.get(), -1, SEEK_END) != 0 || std::fgetc(f.get()) != '}') return false;
    // Back onto the brace just read; C also requires a seek between reading and writing on one
    // stream.
    if (std::fseek(f.get(), -1, SEEK_END) != 0) return false;
    bool ok = std::fwrite(rtf.data(), 1, rtf.size(), f.get()) == rtf.size();
    ok = ok && std::fputc('}', f.get()) != EOF;
    return std::fclose(f.release()) == 0 && ok;
}

}  // namespace kalvo::rtf
