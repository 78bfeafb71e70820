#pragma once
// Run-wide state of the run control: the run control block, the run paths in both their
// forms, the trace control words and the items the input phase sets.

#include <cstdint>
#include <string>
#include <string_view>

#include "run/blocks.h"

namespace kalvo {

// RunControl: 604 single-precision words, saved whole to the unit 69 hand-over file.
using RunControl = Block<float, 604>;

namespace rc {
inline constexpr long LengthStep = 1;         // basic rounding step of lengths
inline constexpr long UnitsSetUp = 4;         // 1 once the unit set-up has run
inline constexpr long CurrentComponent = 10;  // component slot every message is posted for
inline constexpr long UnitSystemCopy = 11;    // unit system as set by the calculation driver
inline constexpr long HandbackClear = 22;     // cleared by the input phase before the save
inline constexpr long DesignCodeCopy = 24;    // working copy of the design-code selector
inline constexpr long UnitSystem = 95;        // 1 US customary, 2 SI, 3 metric
inline constexpr long LengthUnitsPerInch = 100;  // 1 in US runs, 25.4 in SI and metric runs
inline constexpr long StdLabFirst = 101;      // record 1 of N_STDLAB lands in words 101-300
inline constexpr long StdLabLast = 300;
inline constexpr long StdMtlFirst = 301;      // fifteen 20-word groups of N_STDMTL, 301-600
inline constexpr long StdMtlLast = 600;
inline constexpr long StdOpr305 = 601;        // word 305 of N_STDOPR record 1
inline constexpr long StdOpr255 = 602;        // word 255 of N_STDOPR record 1
}  // namespace rc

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
};

// Trace control: word 1 the trace word ("TRAC" when tracing is on), words 2 to 20 the
// requested routine tags, words 21 to 40 a saved copy of words 1 to 20; words 1 to 100
// (400 bytes) are what the hand-over files carry. Word 119 is the tag of the routine in
// hand, which a traced routine saves, replaces with its own and puts back on return.
struct TraceCtl {
    static constexpr long kWords = 120;
    static constexpr long kSavedWords = 100;
    static constexpr long kCurrentTag = 119;
    FixedText<4 * kWords> text;

    std::string_view word(long i) const {
        if (i < 1 || i > kWords) blockIndexFault("TraceCtl", i);
        return text.view().substr(static_cast<std::size_t>(4 * (i - 1)), 4);
    }
    void setWord(long i, std::string_view s) {
        if (i < 1 || i > kWords) blockIndexFault("TraceCtl", i);
        FixedText<4> w(s);
        std::copy(w.c.begin(), w.c.end(), text.c.begin() + 4 * (i - 1));
    }
    bool tracing() const { return word(1) == "TRAC"; }
    // True when tracing is on and tag is among words 1 to 20.
    bool requested(std::string_view tag) const {
        if (!tracing()) return false;
        for (long i = 1; i <= 20; ++i)
            if (word(i) == FixedText<4>(tag).view()) return true;
        return false;
    }
};

// Marks a routine as the routine in hand for the time of its call and puts the caller's
// tag back on every return.
class TraceScope {
public:
    TraceScope(TraceCtl& t, std::string_view tag) : t_(t), saved_(t.word(TraceCtl::kCurrentTag)) {
        t_.setWord(TraceCtl::kCurrentTag, tag);
    }
    ~TraceScope() { t_.setWord(TraceCtl::kCurrentTag, saved_.view()); }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    TraceCtl& t_;
    FixedText<4> saved_;
};

// MasterArray: 31 quantities of each of the 200 component slots; cell = 200 x (col - 1)
// + slot. Column 1 type code, 2 material number, 3 outside diameter, 4 thickness, 12
// elevation, 13 inside diameter.
struct MasterArray {
    static constexpr long kSlots = 200;
    static constexpr long kColumns = 31;
    Block<float, kSlots * kColumns> cells{};

    float& M(long col, long slot) {
        if (col < 1 || col > kColumns || slot < 1 || slot > kSlots)
            blockIndexFault("MasterArray", 200 * (col - 1) + slot);
        return cells(kSlots * (col - 1) + slot);
    }
    float M(long col, long slot) const { return const_cast<MasterArray*>(this)->M(col, slot); }
    float& cell(long n) { return cells(n); }
};
static_assert(sizeof(MasterArray) == 24800);

// The run's 40 option values (the hand-back block of unit 67), then the 30 data values
// that follow them (the hand-over block of unit 68).
struct OptionBlock {
    Block<float, 40> options{};
    Block<float, 30> data{};
};
static_assert(sizeof(OptionBlock) == 280);

struct RunState {
    RunControl rc{};
    PathBlock paths;
    RunPaths support;
    TraceCtl trace;
    std::int64_t hostWindow = 0;     // only the text screen of the host utilities reads it
    std::int64_t layoutHandle = 0;   // tube layout handle handed to VIDIVED
    std::string layoutInstallDir;    // install folder as VIDIVED received it
    int savedWord = 0;               // the host utilities' saved integer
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
};

}  // namespace kalvo
