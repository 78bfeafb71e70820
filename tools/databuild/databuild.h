#pragma once
// Installation data builder: turns a readable text source into a direct-access data file
// of fixed-length records (little-endian reals, integers and blank-padded texts at given
// positions). The source format is described in data/README.md.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::databuild {

// One fault found in a source: its line (1-based; 0 for the source as a whole) and what is
// wrong with it.
struct Diagnostic {
    std::size_t line = 0;
    std::string message;
};

struct BuildResult {
    std::vector<std::byte> bytes;  // the whole file: records x record length bytes
    std::vector<Diagnostic> errors;
    bool ok() const { return errors.empty(); }
};

// Largest file a source may describe (a typo in a record count must not exhaust memory).
inline constexpr std::int64_t kMaxFileBytes = 64 * 1024 * 1024;

// Builds the file that a source describes. On any fault the result carries every
// diagnostic found (in line order) and no bytes.
BuildResult buildDirectFile(std::string_view source);

// Builds the source file at sourcePath and writes the output file (through a temporary file
// in the same folder, renamed into place, so that a failed build never leaves half a file).
// Diagnostics go to err as "source:line: message". Returns the process exit code: 0 done,
// 1 the source has faults, 2 a file could not be read or written.
int buildFile(const std::string& sourcePath, const std::string& outputPath, std::string& err);

// Text of a source line: without its leading and trailing blanks and tabs; split at a
// separator (each part trimmed); split into the words between blanks and tabs.
std::string_view trim(std::string_view s);
std::vector<std::string_view> split(std::string_view s, char sep);
std::vector<std::string_view> words(std::string_view s);

// Calls fn(number, line) for every line of a source text (LF or CR LF), numbered from 1,
// the line without its line end.
template <typename Fn>
void forEachLine(std::string_view text, Fn&& fn) {
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const auto nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(lineNo, line);
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
}

// Helpers of the builder's modes. A whole source file into text (false, with a message in
// err, when it cannot be read); a whole output file written through a temporary file in the
// same folder and renamed into place (false, with a message, when it cannot be written);
// the diagnostics of a source as "source:line: message" lines.
bool readWholeFile(const std::string& path, std::string& text, std::string& err);
bool writeWholeFile(const std::string& outputPath, std::span<const std::byte> bytes,
                    std::string& err);
std::string formatDiagnostics(const std::string& sourcePath, const std::vector<Diagnostic>& errors);

// A mode that turns one text source into one generated C++ file: read the source, build it
// (`build` gives a result with ok(), errors and the rows `emit` takes), write the generated
// text. 0 when written, 1 on faults of the source (with its diagnostics in err), 2 when a
// file cannot be read or written.
template <class Build, class Emit>
int buildGeneratedSource(const std::string& sourcePath, const std::string& outputPath,
                         std::string& err, Build build, Emit emit) {
    std::string text;
    if (!readWholeFile(sourcePath, text, err)) return 2;
    const auto r = build(text);
    if (!r.ok()) {
        err += formatDiagnostics(sourcePath, r.errors);
        return 1;
    }
    const std::string out = emit(r);
    return writeWholeFile(outputPath, std::as_bytes(std::span(out.data(), out.size())), err) ? 0
                                                                                             : 2;
}

// A whole field as a finite number, or nothing; a number in its shortest form that keeps
// every digit a float holds; the same as a float literal of C++ ("50" as "50.0f").
std::optional<double> finiteNumber(std::string_view s);
std::string shortNumber(double v);
std::string floatLiteral(double v);

// The C++ source that defines a constant table of the engine: the generated-file line that
// names the builder's mode and the data source, the include of the table's header and
// "const DECLARATION = {BODY};" in namespace kalvo.
std::string generatedDefinition(std::string_view mode, std::string_view dataSource,
                                std::string_view header, std::string_view declaration,
                                const std::string& body);

// The sources that a table-shaped source declares, each with a line "source ID | text",
// for the rows that name them ("missing" is no ID: it marks a row that is not in the data).
struct SourceIds {
    std::set<std::string, std::less<>> ids;
    // Reads one "source" line (trimmed, the word "source" first) and keeps its ID; the fault
    // of a line that is not right, empty when it is.
    std::string declare(std::string_view line);
    bool known(std::string_view id) const { return ids.contains(id); }
};

}  // namespace kalvo::databuild
