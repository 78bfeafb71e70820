#pragma once
// State of the run area: the run control block, the run paths in both their forms, the
// trace control words and the items the input phase sets; the file layer's units, the
// component store, the message memory, the pressure results store, the results file, the
// free-format reader and the console line controls. The input stores are in
// run/input_state.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <array>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/block.h"
#include "core/master.h"
#include "core/records/compstore.h"
#include "core/trace.h"
#include "platform/recfile/recfile.h"
#include "run/input_state.h"
#include "run/tshfeedback_state.h"
#include "run/tubelayout_state.h"

namespace kalvo {

// RunControl: 604 single-precision words, saved whole to the unit 69 hand-over file.
using RunControl = Block<float, 604, "RunControl">;


// The run paths as the calculation routines and the file layer see them: blank-padded
// fields without terminators, in this order.
struct PathBlock {
    FixedText<256> installDir;
    FixedText<256> tempDir;
    FixedText<256> jobDir;
    FixedText<256> hostDataPath;  // the host's data folder, blank after its length
    FixedText<6> runId;
    FixedText<2> runModeDigits;   // always "2" in this system
    FixedText<256> jobName;
    FixedText<256> runModeText;
};

// The support layer's copies of the run paths (read through the five getters). Each path
// holds at most 255 characters, the run identifier at most 15.
struct RunPaths {
    static constexpr std::size_t kMaxPath = 255;
    static constexpr std::size_t kMaxRunId = 15;
    std::string installDir;
    std::string tempDir;
    std::string jobDir;
    std::string jobName;
    std::string runId;
    std::string jobPath;  // the job input file exactly as the host named it
};


// The run's 40 option values (the hand-back block of unit 67), then the 30 data values
// that follow them (the hand-over block of unit 68).
struct OptionBlock {
    Block<float, 40> options{};
    Block<float, 30> data{};
};
static_assert(sizeof(OptionBlock) == 280);

// A status line written once in a run and counted each later time (hostStatusLine).
struct RepeatedLine {
    std::string text;
    std::int64_t level = 1;
    std::int64_t count = 0;
};
// The distinct texts a run keeps for counting: far more than a run writes (a few thousand),
// so that only a loop whose every line differs goes past it.
inline constexpr std::size_t kMaxRepeatedLines = 50000;

struct RunState {
    RunControl rc{};
    PathBlock paths;
    RunPaths support;
    TraceCtl trace;
    std::int64_t hostWindow = 0;     // only the text screen of the host utilities reads it
    std::int64_t layoutHandle = 0;   // tube layout handle handed to VIDIVED
    std::string layoutInstallDir;    // install folder as VIDIVED received it
    // Unit value of the change codes: the unit system of the last applied unit-conversion
    // entry, kept for the output section.
    std::int64_t changeUnitValue = 0;
    int savedWord = 0;               // the host utilities' saved integer
    // The report language this run chose (a language name of the settings, "GERMAN", ...),
    // empty while it chose none: the run's own copy of the setting, which stands in for
    // the installation's settings file for the rest of the run and goes with it.
    std::string languageSetting;
    OptionBlock optionValues;        // OptionValues and DataValues
    // Standard plate sizes for the shell cylinder routines (two 10-word tables of the
    // standard material data).
    Block<float, 20> plateSizes{};

    // Items the input phase sets.
    int handoverMode = 0;            // 3: hand-over through unit 61; 1: through unit 63
    int programCode = 0;             // 1 once the input is found sufficient
    float missingValuePromptFlag = 0.0f;
    char inputReadFlag = 'R';        // "R" reading, "W" writing the hand-over files
    bool inputFatal = false;         // the input phase ended on a fatal message
    bool fileOpenFailed = false;     // a file could not be opened (the host was told)
    bool fileWriteFailed = false;    // a file of the run could not be written whole (told)
    bool notStarted = false;         // the entry point refused its arguments
    bool internalError = false;      // a fault inside the engine ended the run early
    // The run's summary found the MAWP of a side below the side's design pressure.
    bool belowDesignPressure = false;
    std::vector<RepeatedLine> repeatedLines;  // the lines written once and counted
    std::unordered_map<std::string, std::size_t> repeatedIndex;  // text -> its repeatedLines entry
};

namespace files {
// Entries of the unit table UnitNos (entry k holds unit 50 + k after the start of run).
inline constexpr long InteractiveUnitEntry = 5;  // unit 55, or 0 when prompts are off
inline constexpr long ConsoleOutputEntry = 6;    // unit 56
inline constexpr long StandardDataEntry = 15;    // unit 65: flange rating and dimension files
inline constexpr long DeleteUnitEntry = 49;      // unit 99, used to delete a file
inline constexpr long kUnitTableSize = 50;
// Longest full path a file may have (the path fields hold 255 characters).
inline constexpr std::size_t kMaxPath = 255;
// Record length given as 0.
inline constexpr std::int64_t kDefaultRecordLength = 32000;
inline constexpr std::int64_t kJobRecordLength = 80;  // the job input file, formatted
}  // namespace files

using UnitTable = Block<std::int64_t, files::kUnitTableSize>;

struct FileState {
    FileState() noexcept;

    RecordFiles units;                // the run's connected units; released when the run ends
    UnitTable unitNos;                // UnitNos: entry k = unit 50 + k
    FixedText<3> reportLanguageCode;  // ReportLanguageCode: "ENG", "FRE", ... (blank at load)
    std::string lastPath;             // full path resolved by the last FILOPN connect
    std::size_t notWrittenReported = 0;  // files of units.filesNotWritten() reported

    std::int64_t interactiveUnit() const { return unitNos(files::InteractiveUnitEntry); }
    std::int64_t consoleOutputUnit() const { return unitNos(files::ConsoleOutputEntry); }
};


namespace compstore {
inline constexpr std::int64_t Unit = 53;

// DSKIO modes and sources.
inline constexpr std::int64_t Read = 1;
inline constexpr std::int64_t Write = 2;
inline constexpr std::int64_t FromOut = 1;  // write CompRecOut
inline constexpr std::int64_t FromIn = 3;   // write CompRecIn back

// DSKIO status.
inline constexpr std::int64_t Done = 0;
inline constexpr std::int64_t NotStored = 1;  // a read of a key never written
inline constexpr std::int64_t FileFailed =
    2;                                      // the scratch file could not be opened, read or written
inline constexpr std::int64_t Refused = 3;  // key above 300, or a first count outside 1 to 6
}  // namespace compstore

// CompStoreIndex: per key the number of its first file record (0 while never written)
// and its record count. Saved whole to the unit 55 hand-over file (the 300 first-record
// numbers, then the 300 counts); the support routines read key 47's first record from it.
struct CompStoreIndex {
    Block<std::int64_t, compstore::kKeys> first;
    Block<std::int64_t, compstore::kKeys> count;
};
static_assert(std::is_trivially_copyable_v<CompStoreIndex>);
static_assert(sizeof(CompStoreIndex) == 4800);

// A component record buffer: six records of 100 words; record r, word w of a key is word
// 100 * (r - 1) + w.
using CompRecord = Block<float, compstore::kBufferWords>;
static_assert(sizeof(CompRecord) == compstore::kRecordBytes * compstore::kMaxRecords);

struct StoreState {
    enum class FileMode { Closed, Open, Failed };

    CompStoreIndex index{};
    std::int64_t lastRecord = 0;  // file records handed out so far
    // Keys whose records hold data (a first write with another source only reserves).
    Block<bool, compstore::kKeys> written{};
    CompRecord out{};  // CompRecOut: the write buffer
    CompRecord in{};   // CompRecIn: the read buffer, also a work record of the callers
    // Set to 0 by the calculation section at its start; the store then reopens unit 53.
    float sectionMarker = 0.f;
    FileMode file = FileMode::Closed;  // unit 53 since the marker was last found at 0

    // CompWork: the shared work record of the component calculations (the expansion-joint
    // calculation leaves its type code and material here for the summary results).
    Block<float, 500, "CompWork"> work{};

};


// Kinds of a design message as the calculation raises them.
namespace msg {
inline constexpr std::int64_t Warning = 0;
inline constexpr std::int64_t Limit = 1;
inline constexpr std::int64_t Error = 2;
inline constexpr std::int64_t Suggestion = 3;
inline constexpr std::int64_t Note = 4;
}  // namespace msg

// Memory of the pairs of component and message number already posted in this run: the
// first kPairs distinct pairs are remembered; a pair beyond them is posted every time.
struct MessageState {
    static constexpr std::size_t kPairs = 50;
    std::array<std::int64_t, kPairs> component{};
    std::array<std::int64_t, kPairs> number{};
    std::size_t used = 0;  // entries 1..used are taken
    // Messages held back (HoldMessages): the component and numbers held, and what was held.
    struct Held {
        std::int64_t number = 0, kind = 0;
        float value1 = 0.f, value2 = 0.f;
    };
    static constexpr std::size_t kHeldNumbers = 8;
    std::int64_t holdComponent = 0;  // 0: nothing is held
    std::array<std::int64_t, kHeldNumbers> holdNumbers{};
    std::array<Held, kHeldNumbers> held{};
    std::size_t heldCount = 0;
};

// MawpStore: six arrays of one entry per component slot 1 to 200; at(array, slot).
struct MawpState : BlockArrays<float, MasterArray::kSlots, 6, "MawpStore"> {};

namespace mawp {
inline constexpr int DesignTemp = 1;     // design temperature
inline constexpr int DesignStress = 2;   // allowable stress at the design temperature
inline constexpr int Design = 3;         // maximum allowable working pressure (MAWP)
inline constexpr int AmbientTemp = 4;    // ambient (test) temperature
inline constexpr int AmbientStress = 5;  // allowable stress at the ambient temperature
inline constexpr int Ambient = 6;        // maximum allowable pressure at ambient temperature
}  // namespace mawp


struct ResultsState {
    struct Closer {
        void operator()(std::FILE* f) const {
            if (f) std::fclose(f);
        }
    };
    std::unique_ptr<std::FILE, Closer> file;  // open for appending for the whole run
    std::string path;
    // The key line written last, when the file's last line is one: the same key with the
    // same value right after it (a design pass that writes its result on every trial) is
    // not written again.
    std::string lastKeyLine;
    // The key and the value's bits of that line when a real made it: the same key with the
    // same value makes the same line, which is then known to be the line before without
    // printing the value again (a design pass writes its result thousands of times).
    bool lastKeyLineIsReal = false;
    std::string lastRealKey;
    std::uint32_t lastRealBits = 0;
};


// Field types RDFREE returns (errors are negative).
namespace rdfree {
inline constexpr std::int64_t Nothing = 0;  // the line or the unit has nothing more
inline constexpr std::int64_t Number = 1;
inline constexpr std::int64_t Integer = 2;
inline constexpr std::int64_t Name = 3;  // a word of letters
inline constexpr std::int64_t Continuation = 4;
inline constexpr std::int64_t Line = 5;
inline constexpr std::int64_t SpreadLine = 6;
inline constexpr std::int64_t Hundredths = 7;
inline constexpr std::int64_t BadRepeat = -1;  // misplaced repeat marker
inline constexpr std::int64_t NoContinuation = -2;
inline constexpr std::int64_t BadCharacter = -3;  // wrong character for the request
inline constexpr std::int64_t SecondPoint = -4;
inline constexpr std::int64_t EmptyField = -5;
inline constexpr float NoValue = -10000.0f;  // a field given only as "*"
}  // namespace rdfree

struct FreeReaderSlot {
    std::int64_t unit = -1;  // -1: free
    std::array<char, 80> line;
    std::int64_t pos = 81;         // last column used; 81: the line is used up
    std::int64_t fieldStart = 81;  // where the last field read began
    // Repeat record of "r*v": what the next requests return without reading.
    std::int64_t repeatLeft = 0;
    std::int64_t repeatType = 0;
    float repeatValue = 0.0f;
    std::int32_t repeatInteger = 0;
    std::array<char, 4> repeatText;

    FreeReaderSlot() {
        line.fill(' ');
        repeatText.fill(' ');
    }
};

struct FreeReaderState {
    std::array<FreeReaderSlot, 5> slots;
    std::int64_t lastUnit = -1;
    std::int64_t continuationLines = 0;  // lines collected by continuation requests this run

    FreeReaderState() noexcept {
        slots[0].unit = 5;
        slots[1].unit = 0;
    }
};


// The carriage controls that line output remembers between calls.
struct LineIoState {
    char lastControl = ' ';       // as the caller passed it: "=" makes the next prompt ">"
    char effectiveControl = ' ';  // "?" keeps the next typed line out of the report
    bool screenOnly = false;      // never set by the engine
};

}  // namespace kalvo
