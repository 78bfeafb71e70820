#pragma once
// Report language settings: the language is a setting of the installation, kept under
// key "Language" of section "Setting" of the settings file VMORSCRN.INI in the install
// folder, which a run reads and never writes: a language a run chooses is kept for that
// run alone (RunState::languageSetting). A language can be chosen only when its language
// data file (G_ENGLIS.PDA, ...) is in the installation's DAT/PDA/ folder.

#include <array>
#include <string>
#include <string_view>

namespace kalvo {

struct Engine;

struct LanguageRow {
    char letter;           // first letter of name and code
    const char* name;      // value in the settings file
    const char* code;      // three-letter code
    int number;            // language number
    const char* dataFile;  // language data file in DAT/PDA/
};

extern const std::array<LanguageRow, 6> kLanguages;

// The row of a language letter (any case), or null.
const LanguageRow* languageByLetter(char letter);

struct LanguageChoice {
    int number = 0;  // 1 English ... 6 Chinese; 0 for a setting that names none of them
    std::array<char, 3> code{' ', ' ', ' '};
};

// The settings file of the run's installation (empty when the install folder is blank).
std::string settingsFilePath(const Engine& e);
// LanguageFolderPath, DataFolderPath: the install folder followed by DAT/LAN/ (language
// page files and vocabularies) or DAT/PDA/ (standard and language data files). Empty when
// the install folder is blank: nothing is looked for in the process's current folder.
std::string LanguageFolderPath(const Engine& e);
std::string DataFolderPath(const Engine& e);

// GetLanguage: reads the setting ("Default" or no file: English).
LanguageChoice GetLanguage(const Engine& e);
// SetLanguage: text whose first letter names a language. When its data file exists,
// makes it the run's language setting, sets ReportLanguageCode and returns 1;
// otherwise changes nothing and returns 0. The page layer takes the language's code as
// its own (report/pagelayer.h, setPageLanguage).
int SetLanguage(Engine& e, std::string_view text);
// FileExists: 1 when a file exists at the path, else 0.
int FileExists(std::string_view path);
// IsIncludeFile: 1 when the text after the name's first point begins with "VMI" in any
// case, else 0.
int IsIncludeFile(std::string_view fileName);

}  // namespace kalvo
