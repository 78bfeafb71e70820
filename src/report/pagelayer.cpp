#include "report/pagelayer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine.h"
#include "platform/recfile/recfile.h"
#include "report/pagescreen.h"
#include "report/pagetext.h"
#include "report/pictures.h"
#include "report/reportfile.h"
#include "run/language.h"

namespace kalvo {

namespace {

// The page number: the decimal value of key characters 5 to 8; 0 (no page) when they are
// not four digits.
int pageNumber(std::string_view key) {
    if (key.size() < 8) return 0;
    int n = 0;
    for (const char c : key.substr(4, 4)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        n = 10 * n + (c - '0');
    }
    return n;
}

// The picture references of the second line: from its first '<' (or, without one, its
// first '{') to the last '>' or '}' after it.
std::string secondLinePictures(std::string_view secondLine) {
    const std::string_view line = secondLine.substr(0, page::kWidth);
    std::size_t open = line.find('<');
    if (open == std::string_view::npos) open = line.find('{');
    if (open == std::string_view::npos) return {};
    const std::size_t close = line.find_last_of(">}");
    if (close == std::string_view::npos || close < open) return {};
    return std::string(line.substr(open, close - open + 1));
}

// The current language code, from the settings file before the first page.
std::string currentLanguage(Engine& e) {
    PageLayerState& s = e.report.pageLayer;
    if (s.languageCode.isBlank()) {
        const LanguageChoice c = GetLanguage(e);
        const std::string_view code(c.code.data(), c.code.size());
        s.languageCode.assign(code);
        s.screenLanguageCode.assign(code);
        setPageLanguage(e, code);
    }
    return std::string(s.languageCode.view());
}

// The page of the key in the report language, else in English, into the buffer; false
// when neither has it.
bool readPageText(Engine& e, std::string_view key, const std::string& language,
                  std::array<char, page::kWorkBytes>& work) {
    std::string name = std::string(key.substr(0, 4)) + "." + language;
    const int n = pageNumber(key);
    while (ReadLanguagePage(e, name, work, n) != page::Read) {
        if (name[5] == 'E') return false;
        name.replace(5, 3, "ENG");
    }
    return true;
}

// A page whose value line does not fit its text, in the status log: a count of markers
// and fields that differ (the values go to the wrong labels or labels stay empty), and the
// values cut by their fields (the text quotes them as the value line gives them).
void logFieldFaults(Engine& e, std::string_view key, const FilledPage& filled) {
    const std::string head = " ShowPage - Page " + std::string(key);
    if (filled.markerCount != filled.fieldCount)
        e.platform.host.log(2, head + " has " + std::to_string(filled.markerCount) +
                                   " field markers and " + std::to_string(filled.fieldCount) +
                                   " fields");
    if (filled.cutValues.empty()) return;
    std::string values;
    for (const std::string& v : filled.cutValues)
        values += (values.empty() ? " \"" : ", \"") + v + "\"";
    e.platform.host.log(2, head + ": " + std::to_string(filled.cutValues.size()) +
                               (filled.cutValues.size() == 1 ? " value does" : " values do") +
                               " not fit the field:" + values);
}

}  // namespace

int setPageLanguage(Engine& e, std::string_view text) {
    if (SetLanguage(e, text) == 0) return 0;
    const LanguageRow* row = languageByLetter(text[0]);
    e.report.pageLayer.languageCode.assign(row->code);
    e.report.pageLayer.screenLanguageCode.assign(row->code);
    return 1;
}

void ShowPage(Engine& e, std::span<const char, 4> code, std::span<char, 9> key,
              std::string_view valueLine, std::string_view secondLine, std::span<char, 6> reply) {
    const char action = code[0];
    const char kind = code[1];
    if (action == 'S') {
        // The language's own code is what SetLanguage makes current.
        setPageLanguage(e, std::string_view(key.data(), 3));
        reply[0] = 'S';
        return;
    }
    if (action != 'D' || kind == 'N') return;

    ClearPictures(e);
    std::string pictureList = secondLinePictures(secondLine);
    for (std::size_t i = 0; i < 8; ++i)
        key[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[i])));
    if (kind == 'L') return;

    const std::string language = currentLanguage(e);
    const std::string_view keyText(key.data(), 8);
    const std::string family(key.data(), 4);
    if (e.platform.mireth().isRTFEnabled() != 0) {
        ShowRichPage(e, family + ".R" + language, keyText, valueLine);
        return;
    }

    std::array<char, page::kWorkBytes> work;
    if (!readPageText(e, keyText, language, work)) {
        e.platform.host.log(2, " ShowPage - Page " + std::string(keyText) +
                                   " is in neither the report language nor English; "
                                   "left out of the report");
        return;
    }

    const std::string_view codeText(code.data(), 3);
    const AssembledPage assembled =
        AssemblePage(e, codeText, std::string_view(work.data(), page::kRecordBytes), pictureList);
    std::array<char, page::kLayoutSize> fieldLayout;
    fieldLayout.fill(' ');
    std::copy_n(assembled.body.begin(), page::kLayoutRows * page::kWidth, fieldLayout.begin());
    FilledPage filled = FillPage(assembled.body, valueLine);
    logFieldFaults(e, keyText, filled);
    if (kind == 'F')
        std::replace_if(
            filled.markers.begin(), filled.markers.end(),
            [](char c) { return c == '#' || c == '@'; }, ' ');
    AppendPageToReport(e, filled.text, filled.markers, pictureList, fieldLayout);
    ClearPictures(e);
}

int ShowRichPage(Engine& e, std::string_view richFileName, std::string_view key,
                 std::string_view valueLine) {
    const std::string folder = LanguageFolderPath(e);
    if (folder.empty()) return -1;
    // The rich page file of the report language, else the English one (a language
    // installed without its rich page files keeps its pages).
    auto path = findExistingFile(folder + std::string(richFileName));
    if (!path && richFileName.size() > 3) {
        std::string english(richFileName);
        english.replace(english.size() - 3, 3, "ENG");
        path = findExistingFile(folder + english);
    }
    if (!path) {
        e.platform.host.log(2, " ShowRichPage - Page " + std::string(key.substr(0, 8)) +
                                   " has no rich page file in the report language nor in "
                                   "English; left out of the report");
        return -1;
    }

    // The fields up to the end byte, NULs as blanks; a line without its end byte in the
    // first 1999 bytes holds no field.
    const std::size_t scan = std::min<std::size_t>(valueLine.size(), page::kValueLineBytes);
    std::size_t end = 0;
    while (end < scan && valueLine[end] != page::LineEnd) ++end;
    std::string line;
    if (end >= scan || end >= page::kValueLineBytes - 1) {
        line.assign(1, page::LineEnd);
    } else {
        line.assign(valueLine.substr(0, end));
        std::replace(line.begin(), line.end(), '\0', ' ');
    }
    e.platform.mireth().parseRTF(*path, key, line);
    return 1;
}

bool ShowScreenPage(Engine& e, std::string_view key, std::string_view valueLine, ScreenPage& out) {
    std::string upper(key.substr(0, std::min<std::size_t>(key.size(), 8)));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    upper.resize(8, ' ');
    const std::string language = currentLanguage(e);
    std::array<char, page::kWorkBytes> work;
    if (!readPageText(e, upper, language, work)) {
        e.platform.host.log(2, " ShowScreenPage - Page " + upper +
                                   " is in neither the report language nor English");
        return false;
    }

    // The pictures of this page replace those of the page before and stay until the next.
    ClearPictures(e);
    std::string pictureList;
    const AssembledPage assembled =
        AssemblePage(e, "DO ", std::string_view(work.data(), page::kRecordBytes), pictureList);
    LoadPictures(e, pictureList);
    const FilledPage filled = FillPage(assembled.body, valueLine);

    ShownPage& shown = e.report.pageLayer.shown;
    shown = ShownPage{};
    for (int k = 0; k < page::kLayoutRows * page::kWidth; ++k) {
        const char c = assembled.body[static_cast<std::size_t>(k)];
        if (c == '{' || c == '}' || c == '~') shown.tmpl[static_cast<std::size_t>(k)] = c;
    }
    std::copy(filled.valueStart.begin(), filled.valueStart.end(), shown.valueIndex.begin());
    shown.valueText = filled.valueLine + page::LineEnd;
    shown.pictureUnderText = !pictureList.empty() && pictureList[0] == '{' ? 0 : 1;

    out.text = filled.text;
    out.attributes = PageScreenAttributes(assembled.body, out.text);
    return true;
}

void ReportPageLayer::showPage(std::span<const char, 4> code, std::span<char, 9> key,
                               std::string_view valueLine, std::string_view secondLine,
                               std::span<char, 6> reply) {
    ShowPage(e_, code, key, valueLine, secondLine, reply);
}

void ReportPageLayer::reportPageBreak() {
    ReportPageBreak(e_);
}

std::int32_t ReportPageLayer::rtfEnabled() {
    return e_.platform.mireth().isRTFEnabled();
}

}  // namespace kalvo
