#pragma once
// Input stores filled by the job input file: input cells, given flags, input texts, lists
// and curve sets.

#include <cstddef>
#include <array>
#include <cstdint>
#include <vector>
#include <span>
#include <string>
#include <type_traits>

#include "core/block.h"
#include "platform/memory/zero_paged.h"

namespace kalvo {

// The undefined marker of the curve tables: a value is undefined when it equals this
// single-precision number exactly.
inline constexpr float kCurveUndefined = -1.0e35f;
inline bool curveDefined(float v) {
    return v != kCurveUndefined;
}

struct CurveStore {
    static constexpr long kPoints = 23;
    static constexpr long kCurves = 3;
    static constexpr long kSets = 3;
    static constexpr long kQuantities = 21;
    static constexpr long kDerived = 50;
    static constexpr long kAbscissaQty = 20;  // quantity 20: the abscissa
    static constexpr long kSecondQty = 17;    // quantity 17: the second abscissa
    static constexpr long kPerCurveFirst = 101;
    static constexpr long kPerCurveLast = 104;

    // Tables of one value per point, curve and set; the 23 points of a curve lie together.
    using PointTable = std::array<float, kPoints * kCurves * kSets>;
    using OrderTable = std::array<std::int64_t, kPoints * kCurves * kSets>;
    using CurveTable = std::array<float, kCurves * kSets>;

    PointTable firstAbsc{};   // copy of quantity 20
    CurveTable param{};       // curve parameters (curve, set)
    PointTable secondAbsc{};  // copy of quantity 17 where the point has an abscissa
    std::array<float, kPoints * kCurves * kSets * kQuantities> qty{};
    OrderTable firstOrder{};  // points in rising first abscissa, 0 after the last
    std::array<std::int64_t, kCurves * kSets> curveOrder{};  // curves in rising parameter
    OrderTable secondOrder{};              // points in rising second abscissa, 0 after the last
    std::array<CurveTable, 4> perCurve{};  // values 101 to 104 per (curve, set)
    std::array<float, kPoints * kCurves * kSets * kDerived> derived{};  // quantities 201-250

    // Set while a derived quantity is looked up: interpolation then clips as quantity 1.
    std::int64_t derivedLookup = 0;

    // 1-based access, checked.
    float& first(long p, long c, long s) { return firstAbsc[pointIndex(p, c, s)]; }
    float& second(long p, long c, long s) { return secondAbsc[pointIndex(p, c, s)]; }
    float& parameter(long c, long s) { return param[curveIndex(c, s)]; }
    float& quantity(long p, long c, long s, long q) {
        if (q < 1 || q > kQuantities) blockIndexFault("CurveStore quantity", q);
        return qty[static_cast<std::size_t>((q - 1) * kPoints * kCurves * kSets) +
                   pointIndex(p, c, s)];
    }
    float& derivedQty(long p, long c, long s, long n) {
        if (n < 1 || n > kDerived) blockIndexFault("CurveStore derived", n);
        return derived[static_cast<std::size_t>((n - 1) * kPoints * kCurves * kSets) +
                       pointIndex(p, c, s)];
    }
    std::int64_t& firstOrd(long k, long c, long s) { return firstOrder[pointIndex(k, c, s)]; }
    std::int64_t& secondOrd(long k, long c, long s) { return secondOrder[pointIndex(k, c, s)]; }
    std::int64_t& curveOrd(long k, long s) { return curveOrder[curveIndex(k, s)]; }
    float& perCurveValue(long which, long c, long s) {
        if (which < kPerCurveFirst || which > kPerCurveLast)
            blockIndexFault("CurveStore per-curve", which);
        return perCurve[static_cast<std::size_t>(which - kPerCurveFirst)][curveIndex(c, s)];
    }

    // The 23 values of one curve of a point table, point 1 first.
    static std::span<float> curveOf(PointTable& t, long c, long s) {
        return std::span<float>(t).subspan(pointIndex(1, c, s), kPoints);
    }
    static std::span<std::int64_t> curveOf(OrderTable& t, long c, long s) {
        return std::span<std::int64_t>(t).subspan(pointIndex(1, c, s), kPoints);
    }
    std::span<float> quantityCurve(long c, long s, long q) {
        return std::span<float>(&quantity(1, c, s, q), kPoints);
    }
    std::span<float> derivedCurve(long c, long s, long n) {
        return std::span<float>(&derivedQty(1, c, s, n), kPoints);
    }
    // The three curve parameters of one set, and its curve order.
    std::span<float> paramsOf(long s) { return std::span<float>(&parameter(1, s), kCurves); }
    std::span<std::int64_t> curveOrderOf(long s) {
        return std::span<std::int64_t>(&curveOrd(1, s), kCurves);
    }

    static std::size_t pointIndex(long p, long c, long s) {
        if (p < 1 || p > kPoints) blockIndexFault("CurveStore point", p);
        return static_cast<std::size_t>(curveIndex(c, s) * kPoints + (p - 1));
    }
    static std::size_t curveIndex(long c, long s) {
        if (c < 1 || c > kCurves) blockIndexFault("CurveStore curve", c);
        if (s < 1 || s > kSets) blockIndexFault("CurveStore set", s);
        return static_cast<std::size_t>((s - 1) * kCurves + (c - 1));
    }
};


// Numeric input by interface id: 25000 cells. The calculation reads ids up to 5000; the
// job file may also fill ids 5001 to 12999, and numeric arrays run on up to cell 25000.
using InputCells = Block<float, 25000, "InputCells">;
// Given flag of ids 1 to 5000: 1.0 given, 0.0 not given.
using InputGiven = Block<float, 5000, "InputGiven">;

// N blank-padded texts of W characters, entries 1..N.
template <std::size_t N, std::size_t W>
using TextList = Block<FixedText<W>, N>;

using OptionLines = TextList<5, 80>;       // option lines; line 1 may carry "TRACE=n"
using TitleLines = TextList<3, 80>;        // job title lines
using ChangeCodeLines = TextList<18, 80>;  // keyword=number change-code lines
using ItemTexts = TextList<50, 40>;        // 1-10: nozzles A-J (first three = nozzle mark)
using ShortTexts = TextList<15, 20>;
using WideTexts = TextList<3, 64>;
using TagFields = TextList<6, 8>;
using ListTexts = TextList<20, 40>;

// The text fields of the job input, in the order (and with the byte layout) that the
// hand-over files carry them.
struct InputTexts {
    OptionLines optionLines;
    TitleLines titleLines;
    ChangeCodeLines changeCodeLines;
    ItemTexts itemTexts;
    ShortTexts shortTexts;
    WideTexts wideTexts;
    TagFields tagFields;
    ListTexts listTexts;
};
static_assert(std::is_trivially_copyable_v<InputTexts>);
static_assert(std::is_standard_layout_v<InputTexts>);
static_assert(offsetof(InputTexts, titleLines) == 400);
static_assert(offsetof(InputTexts, changeCodeLines) == 640);
static_assert(offsetof(InputTexts, itemTexts) == 2080);
static_assert(offsetof(InputTexts, shortTexts) == 4080);
static_assert(offsetof(InputTexts, wideTexts) == 4380);
static_assert(offsetof(InputTexts, tagFields) == 4572);
static_assert(offsetof(InputTexts, listTexts) == 4620);
static_assert(sizeof(InputTexts) == 5420);

// Three lists of 50 named entries (input arrays 15200, 15100 and 15300): first the three
// ordinal lists (entry k holds k), then the three text lists.
struct NamedLists {
    static constexpr long kLists = 3;
    static constexpr long kEntries = 50;
    Block<Block<float, kEntries>, kLists> ordinals;
    Block<TextList<kEntries, 40>, kLists> texts;
};
static_assert(sizeof(NamedLists) == 3 * 50 * 4 + 3 * 50 * 40);

using PathTexts = TextList<2, 256>;
using CodeText4 = FixedText<4>;
using OutputTexts = TextList<50, 40>;  // input array 15081; handed back at the end of the run
using CaseNames = TextList<10, 40>;    // operating case names of the fixed-tubesheet reports

// Texts the results exports and some reports print, four lists of ten.
struct ExportTexts {
    TextList<10, 40> nozzleDesc;       // "Nozzle_Desc"
    CaseNames caseNames;               // operating case names
    TextList<10, 40> weightItems;      // "ArWeightAccDes"
    TextList<10, 40> designLoadNames;  // "DesignLoadNames"
};
static_assert(sizeof(ExportTexts) == 4 * 10 * 40);

// The working record of the job file reader: one six-value record, kept from one record
// to the next so that a null value repeats the field of the record before.
struct ReaderRecord {
    FixedText<80> tag;
    FixedText<256> text;
    FixedText<80> units;
    FixedText<80> flag;
    std::int64_t id = 0;
    float value = 0.0f;
};

// Why the reader ended on a failure (status 1): what the input phase tells the user.
enum class ReadFailure {
    None,
    NotAJobFile,     // no application record of the program
    NoKindLine,      // no line 2, or a line 2 that does not begin "Brelvanic/V-MOR"
    Unreadable,      // a record after the application record could not be read
    TooManyRecords,  // the record cap was reached before the end of the file
    ArrayTooLong,    // an array whose every element counts holds more than its room
};

struct ReaderState {
    ReaderRecord rec;
    std::int64_t elementCounter = 0;  // element of the array in hand
    std::int64_t traceLevel = 0;      // trace level of the first option line
    ReadFailure failure = ReadFailure::None;
    std::int64_t failedLine = 0;  // line (from 1) on which the failing read stopped
    std::string failedText;       // that line as it was read (possibly cut)
    std::int64_t failedArray = 0;  // ArrayTooLong: the array's header id,
    std::int64_t failedCount = 0;  //   the count its header gives
    std::int64_t failedRoom = 0;   //   and the elements it takes
};

struct InputState {
    InputCells cells{};
    InputGiven given{};
    InputTexts texts;
    NamedLists named{};
    PathTexts pathTexts;
    CodeText4 codeText4;
    OutputTexts outputTexts;
    ExportTexts exportTexts;
    ZeroPaged<CurveStore> curves;  // in zero pages (64 kB): most jobs give no curves
    ReaderState reader;
    // The not-given keys the job gave as -1 (a value below any range, not the input phase's
    // mark of a key given as zero, which is -1 as well): the assignment refuses them.
    std::vector<long> keysGivenMinusOne;

    // Input cell of interface id 1..25000.
    float& cell(long id) { return cells(id); }
    float cell(long id) const { return cells(id); }
};

}  // namespace kalvo
