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

#include "platform/recfile.h"
#include "run/blocks.h"

namespace kalvo {

struct Engine;

namespace files {
// Entries of the unit table UnitNos (entry k holds unit 50 + k after the start of run).
inline constexpr long InteractiveUnitEntry = 5;  // unit 55, or 0 when prompts are off
inline constexpr long ConsoleOutputEntry = 6;    // unit 56
inline constexpr long DeleteUnitEntry = 49;      // unit 99, used to delete a file
inline constexpr long kUnitTableSize = 50;
// Longest full path a file may have (the path fields hold 255 characters).
inline constexpr std::size_t kMaxPath = 255;
// Record length given as 0.
inline constexpr std::int64_t kDefaultRecordLength = 32000;
}  // namespace files

using UnitTable = Block<std::int64_t, files::kUnitTableSize>;

struct FileState {
    FileState();

    RecordFiles units;                // the run's connected units; released when the run ends
    UnitTable unitNos;                // UnitNos: entry k = unit 50 + k
    FixedText<3> reportLanguageCode;  // ReportLanguageCode: "ENG", "FRE", ... (blank at load)
    std::string lastPath;             // full path resolved by the last FILOPN connect

    // The page layer's current language code and its copy for the text screen, set by
    // SetLanguage (blank until set).
    FixedText<3> pageLanguageCode;
    FixedText<3> screenLanguageCode;

    std::int64_t interactiveUnit() const { return unitNos(files::InteractiveUnitEntry); }
    std::int64_t consoleOutputUnit() const { return unitNos(files::ConsoleOutputEntry); }
};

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

// The extensions whose files are connected read-only ("LAN", "ENG", ..., "PDA").
bool isReadOnlyExtension(std::string_view extension);

}  // namespace kalvo
