#pragma once
// Installation data builder: turns a readable text source into a direct-access data file
// of fixed-length records (little-endian reals, integers and blank-padded texts at given
// positions). The source format is described in data/README.md.

#include <cstddef>
#include <cstdint>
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

// The whole text of a source file; false when it cannot be read.
bool readSourceFile(const std::string& path, std::string& text);
// Writes a file through a temporary file in the same folder, renamed into place; false
// (and no file changed) when it cannot be written.
bool writeFileAtomically(const std::string& path, const std::vector<std::byte>& bytes);
// The diagnostics as "source:line: message" lines.
std::string diagnostics(const std::string& sourcePath, const std::vector<Diagnostic>& errors);

}  // namespace kalvo::databuild
