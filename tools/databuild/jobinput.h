#pragma once
// Job-input mode of the data builder: the readable source of the job input
// (data/input/job-input.txt, format in data/README.md) into the job-input reference for users
// (Markdown) and into the C++ source of the engine's table of documented inputs and code
// ranges, with compile-time checks that the names of core/input_ids.h give the documented ids.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "databuild.h"

namespace kalvo::databuild {

struct InputUnitKind {
    std::string name, us, si, metric, what;
};

struct InputCodeRow {
    long value = 0;
    std::string word, meaning;
};

struct InputCodeTable {
    std::string name, title;
    std::vector<InputCodeRow> rows;
};

// One line "id FIRST[-LAST] | names | kind | meaning".
struct InputRow {
    long first = 0, last = 0;
    std::vector<std::string> names;  // C++ expressions in namespace kalvo::in; "#" the position
    std::string kind;                // a unit kind, or "code" with `table`
    std::string table;               // the code table of a coded input
    bool check = false;              // a value outside the table is named in the status log
    std::string meaning;
    std::size_t line = 0;
};

// Text of a group or of the introduction: paragraphs and lines of an example.
struct InputTextLine {
    bool example = false;
    std::string text;
};

struct InputGroup {
    std::string title;
    std::vector<InputTextLine> text;
    std::vector<InputRow> rows;
};

struct InputMaterial {
    long number = 0;
    std::string name, bank;
    std::string codes;  // the design codes the installation can design with it under
    std::string holds;  // what its data hold, with the temperature range of each table
};

struct JobInputBuild {
    std::string title;
    std::vector<InputTextLine> intro;
    std::vector<InputUnitKind> units;
    std::vector<InputCodeTable> tables;
    std::vector<InputGroup> groups;
    std::vector<std::string> otherNames;  // names of core/input_ids.h that are no ids
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

// Parses a job-input source. On any fault the result carries every diagnostic.
JobInputBuild buildJobInput(std::string_view source);

// The materials of the databank sources (data/materials/*.bank.txt) given as texts: their
// numbers, names and banks, the design codes each can serve under (core/designstress.h,
// the rule the engine's lookup follows) and what its data hold, in rising number order.
std::vector<InputMaterial> bankMaterials(const std::vector<std::string>& bankSources);

// The reference in Markdown; the C++ source of the engine's tables (run/inputcheck.h).
std::string jobInputMarkdown(const JobInputBuild& b, const std::vector<InputMaterial>& materials);
std::string jobInputCpp(const JobInputBuild& b);

// "jobinput SOURCE MATERIALS_FOLDER OUTPUT.md OUTPUT.cpp". Exit code as buildFile.
int buildJobInputFiles(const std::string& sourcePath, const std::string& materialsFolder,
                       const std::string& markdownPath, const std::string& cppPath,
                       std::string& err);

}  // namespace kalvo::databuild
