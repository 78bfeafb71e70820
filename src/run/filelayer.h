#pragma once
// File layer: units, open codes, logical extensions and the run's file state.
//
// A caller never spells a path: FILOPN takes a unit, a logical name, a logical extension
// ("TMP" work files in the temporary folder, "PDA" standard data, "LAN" vocabularies in
// the report language, or a real extension such as "VMT"), a record length and an
// eight-letter open code, resolves the path with PATHNM and connects the unit in the
// record files of the run (e.files.units). Reads and writes then go straight to
// e.files.units.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/recfile/recfile.h"
#include "core/block.h"

namespace kalvo {

struct Engine;


// FILOPN: operation 2 releases the unit (letter 2 of the open code "D": delete the file);
// any other operation connects it. Returns the status: 0 connected or released, else the
// error code (the host has then been told the full path through its file-open failure
// service). recordCount is not examined.
int FILOPN(Engine& e, std::int64_t operation, std::int64_t unit, std::string_view name,
           std::string_view extension, std::int64_t locationMode, std::int64_t recordLength,
           std::int64_t recordCount, std::string_view openCode);

// PATHNM: the full path of a logical name and extension (no trailing blanks). It may be
// longer than files::kMaxPath; FILOPN refuses such a path.
std::string PATHNM(Engine& e, std::string_view name, std::string_view extension,
                   std::int64_t locationFlag);

// WorkFileName: the file name of a "TMP" unit: the six-character run identifier field as
// it stands (blanks included), the unit in two digits and ".TMP" (AB12CD53.TMP). Empty
// for a unit outside 0 to 99.
std::string WorkFileName(const Engine& e, std::int64_t unit);

// Connects a unit to the job input file at the full path the host named: formatted,
// sequential, existing, read-only, under exactly that name (no other file is taken for
// it). Returns the status as FILOPN does, and reports a failure to the host the same way.
int connectJobFile(Engine& e, std::int64_t unit, std::string_view path);

// A file of the run (a work file, the results file, the report) that could not be made or
// written whole: the run's results are not complete. A status-log line names the file, the
// host is told its full path through the same service as a file that could not be opened,
// and the run ends as one whose files failed (exit 3 of the command-line host).
void fileNotWritten(Engine& e, std::string_view path);

// Each file whose writes the record files could not put on disk, as fileNotWritten; once
// each in a run.
void reportFilesNotWritten(Engine& e);

// A run identifier the work files may be named by: letters, digits, "_" and "-" only (no
// folder separator, no "..", nothing a file system reads otherwise); empty is allowed.
bool isWorkFileRunId(std::string_view runId);

// The extensions whose files are connected read-only ("LAN", "ENG", ..., "PDA").
bool isReadOnlyExtension(std::string_view extension);

// The extension of the change-code include files ("VMI"): a file named from input, taken
// only when it is a regular file inside the job's folder.
bool isIncludeExtension(std::string_view extension);

namespace files {
// The lines one include file may hand over: its reading stops there.
inline constexpr std::int64_t kIncludeLineRoom = 1000;
}  // namespace files

}  // namespace kalvo
