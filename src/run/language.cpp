#include "run/language.h"

#include <cctype>

#include "engine.h"
#include "platform/settings/settings.h"
#include "platform/recfile/recfile.h"
#include "run/fileops.h"

namespace kalvo {

constexpr std::array<LanguageRow, 6> kLanguages = {{
    {'E', "ENGLISH", "ENG", 1, "G_ENGLIS.PDA"},
    {'F', "FRENCH", "FRE", 2, "G_FRENCH.PDA"},
    {'G', "GERMAN", "GER", 3, "G_GERMAN.PDA"},
    {'S', "SPANISH", "SPA", 4, "G_SPANIS.PDA"},
    {'I', "ITALIAN", "ITA", 5, "G_ITALIA.PDA"},
    {'C', "CHINESE", "CHI", 6, "G_CHINES.PDA"},
}};

namespace {

// The table's rows agree with themselves: a language is found by the first letter of its
// name, which no other language shares; its code is the first three letters of its name;
// its data file is "G_", the first six letters of its name and ".PDA"; the numbers run
// from 1 in table order.
constexpr bool languageRowsAgree() {
    std::size_t k = 0;
    for (const LanguageRow& r : kLanguages) {
        const std::string_view name(r.name), code(r.code), file(r.dataFile);
        if (r.letter != name[0] || code != name.substr(0, 3) || code.size() != 3) return false;
        if (file.substr(0, 2) != "G_" || file.substr(2, 6) != name.substr(0, 6) ||
            file.substr(8) != ".PDA")
            return false;
        if (r.number != static_cast<int>(++k)) return false;
        for (std::size_t j = 0; j < k - 1; ++j)
            if (kLanguages[j].letter == r.letter) return false;
    }
    return true;
}
static_assert(languageRowsAgree());

constexpr std::string_view kSettingsFile = "VMORSCRN.INI";
constexpr std::string_view kSection = "Setting";
constexpr std::string_view kKey = "Language";
constexpr std::string_view kDefault = "Default";

// The install folder as a prefix: blank stays blank (nothing is looked for in the
// process's current folder), otherwise it ends with a separator.
std::string installPrefix(const Engine& e) {
    std::string dir(e.run.paths.installDir.trimmed());
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    return dir;
}

}  // namespace

const LanguageRow* languageByLetter(char letter) {
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const auto& row : kLanguages)
        if (row.letter == up) return &row;
    return nullptr;
}

std::string settingsFilePath(const Engine& e) {
    const std::string dir = installPrefix(e);
    return dir.empty() ? std::string() : dir + std::string(kSettingsFile);
}

std::string LanguageFolderPath(const Engine& e) {
    const std::string dir = installPrefix(e);
    return dir.empty() ? std::string() : dir + "DAT/LAN/";
}

std::string DataFolderPath(const Engine& e) {
    const std::string dir = installPrefix(e);
    return dir.empty() ? std::string() : dir + "DAT/PDA/";
}

LanguageChoice GetLanguage(const Engine& e) {
    // The language the run chose, else the installation's setting.
    const std::string file = settingsFilePath(e);
    std::string value = !e.run.languageSetting.empty() ? e.run.languageSetting
                        : file.empty() ? std::string(kDefault)
                                       : iniGet(file, kSection, kKey, kDefault, 80);
    if (value == kDefault) value = "ENGLISH";

    LanguageChoice c;
    if (const LanguageRow* row = value.empty() ? nullptr : languageByLetter(value[0])) {
        c.number = row->number;
        std::copy_n(row->code, 3, c.code.begin());
    } else {
        // A value that names no language: its own first three characters, number 0.
        for (std::size_t i = 0; i < 3; ++i) c.code[i] = i < value.size() ? value[i] : ' ';
    }
    return c;
}

int SetLanguage(Engine& e, std::string_view text) {
    const LanguageRow* row = text.empty() ? nullptr : languageByLetter(text[0]);
    const std::string dataFolder = DataFolderPath(e);
    if (row == nullptr || dataFolder.empty()) return 0;
    if (!fileExists(dataFolder + row->dataFile)) return 0;

    // The choice holds for this run: the installation's settings file is only read (a
    // job's language must not become every later job's, and an installation may be
    // read-only).
    e.run.languageSetting = row->name;
    SETLNG(e);
    return 1;
}

int FileExists(std::string_view path) {
    return fileExists(path) ? 1 : 0;
}

int IsIncludeFile(std::string_view fileName) {
    const std::size_t dot = fileName.find('.');
    if (dot == std::string_view::npos) return 0;
    const std::string_view ext = fileName.substr(dot + 1);
    if (ext.size() < 3) return 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(ext[i])) != "VMI"[i]) return 0;
    return 1;
}

}  // namespace kalvo
