#include "report/richtext.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "run/filelayer.h"
#include "engine.h"
#include "platform/richtext/rtfdoc.h"
#include "platform/recfile/recfile.h"
#include "report/reportfile.h"

namespace kalvo {

namespace {

constexpr std::string_view kPageMark = "@@";
constexpr std::string_view kEquationPrefix = "EQUATION";
constexpr std::size_t kEquationDigits = 5;
constexpr std::string_view kEquationFile = "EQUATN.R";
constexpr std::string_view kEnglish = "ENG";
constexpr std::size_t kMaxSectionName = 255;

// A regular file alone is read (a FIFO among the installation's files would hold the run).
std::optional<std::string> readText(std::string_view path) {
    const auto found = findExistingFile(path);
    if (!found) return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(openRegularFile(*found), &std::fclose);
    if (!in) return std::nullopt;
    std::string text;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in.get())) > 0;) text.append(buf, n);
    if (std::ferror(in.get())) return std::nullopt;
    return text;
}

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view l = text.substr(0, nl);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        out.push_back(l);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

bool isEquationKey(std::string_view field) {
    if (field.size() != kEquationPrefix.size() + kEquationDigits) return false;
    if (field.substr(0, kEquationPrefix.size()) != kEquationPrefix) return false;
    return std::all_of(field.begin() + static_cast<std::ptrdiff_t>(kEquationPrefix.size()),
                       field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The formula text of an equation key from the compiled equation file: lines
// "EQUATIONnnnnn|formula".
std::optional<std::string> formulaOf(std::string_view equations, std::string_view key) {
    for (const std::string_view l : lines(equations)) {
        const std::size_t bar = l.find('|');
        if (bar == std::string_view::npos || l.substr(0, bar) != key) continue;
        return std::string(l.substr(bar + 1));
    }
    return std::nullopt;
}

}  // namespace

bool ReadRichPage(std::string_view path, std::string_view key, PageCells& body) {
    const auto text = readText(path);
    if (!text) return false;
    const std::vector<std::string_view> all = lines(*text);
    const std::string mark = std::string(kPageMark) + std::string(trimmed(key));
    const auto at = std::find_if(all.begin(), all.end(),
                                 [&](std::string_view l) { return trimmed(l) == mark; });
    if (at == all.end()) return false;
    body.fill(' ');
    auto row = at + 1;
    for (int r = 0; r < page::kRows && row != all.end(); ++r, ++row) {
        if (row->substr(0, kPageMark.size()) == kPageMark) break;  // the next page
        const std::size_t n = std::min<std::size_t>(row->size(), page::kWidth);
        std::copy_n(row->begin(), n, body.begin() + r * page::kWidth);
    }
    return true;
}

std::string ReplaceEquationKeys(std::string_view richPagePath, std::string_view valueLine) {
    // The equation files beside the rich page file (its extension ".R<LANG>"): the
    // language's own, then the English one; read when the first key is met.
    std::optional<std::string> own, english;
    bool loaded = false;
    auto formula = [&](std::string_view key) -> std::optional<std::string> {
        if (!loaded) {
            loaded = true;
            const std::size_t slash = richPagePath.find_last_of("/\\");
            const std::string folder(
                slash == std::string_view::npos ? "" : richPagePath.substr(0, slash + 1));
            const std::string language(
                richPagePath.size() >= 3 ? richPagePath.substr(richPagePath.size() - 3) : "");
            own = readText(folder + std::string(kEquationFile) + language);
            english = readText(folder + std::string(kEquationFile) + std::string(kEnglish));
        }
        if (own)
            if (auto f = formulaOf(*own, key)) return f;
        if (english) return formulaOf(*english, key);
        return std::nullopt;
    };

    std::string out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = valueLine.find_first_of(std::string_view("\x03\x19", 2), start);
        if (end == std::string_view::npos) end = valueLine.size();
        const std::string_view field = valueLine.substr(start, end - start);
        // A key written in a fixed-width field carries the field's trailing blanks; a field
        // may hold a key and, after blanks, the clause of its formula (the saddle pages):
        // the key is replaced, the rest of the field stays.
        const std::string_view key = trimmed(field);
        const std::size_t keyEnd = std::min(key.size(), kEquationPrefix.size() + kEquationDigits);
        std::optional<std::string> f;
        if (isEquationKey(key.substr(0, keyEnd)) && (keyEnd == key.size() || key[keyEnd] == ' '))
            f = formula(key.substr(0, keyEnd));
        if (f) {
            const std::size_t at = field.find(key.substr(0, keyEnd));
            out += std::string(field.substr(0, at)) + *f + std::string(key.substr(keyEnd));
        } else {
            out += std::string(field);
        }
        if (end >= valueLine.size()) break;
        out += valueLine[end];
        if (valueLine[end] == page::LineEnd) {
            out += valueLine.substr(end + 1);
            break;
        }
        start = end + 1;
    }
    return out;
}

// The run's first question makes the document afresh (the calculation set-up asks it), so
// a run that stops early leaves a readable, if empty, document.
std::int32_t ReportRichText::isRTFEnabled() {
    if (path_.empty()) return 0;
    RichDocumentState& st = e_.report.richDocument;
    if (!st.created) {
        st.created = true;
        st.path = path_;
        if (!rtf::create(path_)) fault();
    }
    return 1;
}

void ReportRichText::fault() {
    RichDocumentState& st = e_.report.richDocument;
    if (st.faultLogged) return;
    st.faultLogged = true;
    e_.platform.host.log(1, " Rich-text report - the document " + path_ +
                                " could not be written; its pages are lost");
    fileNotWritten(e_, path_);
}

// Every piece goes before the document's closing brace. A document that cannot be written
// is told once per run.
bool ReportRichText::write(std::string_view rtf) {
    if (isRTFEnabled() == 0) return false;
    const bool ok = rtf::append(path_, rtf);
    if (!ok) fault();
    return ok;
}

std::int32_t ReportRichText::parseRTF(std::string_view path, std::string_view key,
                                      std::string_view valueLine) {
    PageCells body;
    if (!ReadRichPage(path, key, body)) return 0;
    // The value line comes without its end byte (a line that holds no field is the end
    // byte alone).
    std::string line = ReplaceEquationKeys(path, valueLine);
    if (line.empty() || line.back() != page::LineEnd) line += page::LineEnd;
    const FilledPage filled = FillPage(body, line);
    std::string rtf;
    for (int row = 0; row < page::kRows; ++row) {
        const RowAction a = rowAction(filled.text, filled.markers, row);
        if (a == RowAction::Stop) break;
        if (a == RowAction::Skip) continue;
        if (a == RowAction::BlankLineFirst) rtf += rtf::paragraph("");
        std::string text(filled.text.data() + row * page::kWidth, page::kWidth - 1);
        std::replace(text.begin(), text.end(), '\0', ' ');
        rtf += rtf::paragraph(trimmed(text));
    }
    return write(rtf) ? 1 : 0;
}

void ReportRichText::pageBreak() {
    write(rtf::kPageBreak);
}

void ReportRichText::componentBreak() {
    const std::string name = "Component" + std::to_string(++e_.report.richDocument.components);
    write(rtf::bookmarkStart(name) + rtf::bookmarkEnd(name));
}

void ReportRichText::tocBreak() {
    const std::string name = "Toc" + std::to_string(++e_.report.richDocument.tocBreaks);
    write(rtf::bookmarkStart(name) + rtf::bookmarkEnd(name));
}

void ReportRichText::sectionStart(std::string_view name) {
    const std::string n(name.substr(0, std::min(name.size(), kMaxSectionName)));
    e_.report.richDocument.sections.push_back(n);
    write(rtf::bookmarkStart(n));
}

void ReportRichText::sectionEnd() {
    auto& open = e_.report.richDocument.sections;
    if (open.empty()) return;
    const std::string n = open.back();
    open.pop_back();
    write(rtf::bookmarkEnd(n));
}

}  // namespace kalvo
