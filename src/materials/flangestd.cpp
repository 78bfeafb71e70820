// Standard flanges of ASME B16.5 and B16.47: pressure-temperature ratings by material group,
// the class a rating gives, and the dimensions of a flange by class, size and type.

#include "materials/flangestd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/trace.h"
#include "core/words.h"
#include "core/records/material.h"
#include "engine.h"
#include "materials/prop.h"
#include "materials/stddatafile.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// ---- ratings ----

// The B16.5 pressure classes by class index 1 to 7.
constexpr std::array<float, kRatingClasses> kClasses = {150.f, 300.f,  400.f, 600.f,
                                                        900.f, 1500.f, 2500.f};
constexpr long kClass400Index = 3;
constexpr long kClass600Index = 4;
constexpr long kNoClassIndex = 8;  // a class argument that is none of the seven

// Rating temperatures, deg F; the first stands for every temperature up to 100 deg F.
constexpr std::array<float, kRatingTemperatures> kRatingTemps = {
    100.f, 200.f,  300.f,  400.f,  500.f,  600.f,  650.f,  700.f,  750.f,  800.f,  850.f,  900.f,
    950.f, 1000.f, 1050.f, 1100.f, 1150.f, 1200.f, 1250.f, 1300.f, 1350.f, 1400.f, 1450.f, 1500.f};

constexpr std::string_view kRatingFile = "V_ANSIRT";
constexpr std::int64_t kRatingRecordBytes = 672;
constexpr std::size_t kRatingBytes = 2 * kRatingClasses * kRatingTemperatures;  // 336

// Pressure factors to psi: N/mm2, kgf/mm2, and bar under design code 3.
constexpr float kPsiPerNmm2 = 0.006895f;
constexpr float kPsiPerKgfmm2 = 7.0307e-4f;
constexpr float kPsiPerBar = 0.06895f;

constexpr long kNoteGroup = 5;      // group of the rating note material
constexpr long kJisMaterials = 4;   // input MaterialStandard: JIS materials
constexpr std::int64_t kRatingNote = 905;

void loadRatings(Engine& e, std::int64_t group) {
    FlangeTablesState& st = e.materials.flangeTables;
    st.ratings.fill(0);
    st.ratingRecord = group;
    StandardDataFile file(e, kRatingFile, kRatingRecordBytes);
    std::array<std::byte, kRatingBytes> rec{};
    if (!file.read(group, rec)) return;  // no file or no such record: nothing is rated
    for (std::size_t i = 0; i < st.ratings.size(); ++i)
        st.ratings[i] = recordInt16(rec, static_cast<long>(i + 1));
}

// ---- dimensions ----

constexpr int kSizes = 39;
// Nominal pipe sizes (in) by size index, and the pipe outside diameters (in) a flange is
// matched on: NPS 1/2 to 12 their own diameters, NPS 14 and up the nominal size.
constexpr std::array<float, kSizes> kNominalSizes = {
    0.5f, 0.75f, 1.f,  1.25f, 1.5f, 2.f,  2.5f, 3.f,  3.5f, 4.f,  5.f,  6.f,  8.f,
    10.f, 12.f,  14.f, 16.f,  18.f, 20.f, 22.f, 24.f, 26.f, 28.f, 30.f, 32.f, 34.f,
    36.f, 38.f,  40.f, 42.f,  44.f, 46.f, 48.f, 50.f, 52.f, 54.f, 56.f, 58.f, 60.f};
constexpr std::array<float, 15> kSmallPipeODs = {0.84f,  1.05f,  1.315f, 1.66f,  1.9f,
                                                 2.375f, 2.875f, 3.5f,   4.f,    4.5f,
                                                 5.563f, 6.625f, 8.625f, 10.75f, 12.75f};
float pipeOD(int k) {
    return k <= static_cast<int>(kSmallPipeODs.size())
               ? kSmallPipeODs[static_cast<std::size_t>(k - 1)]
               : kNominalSizes[static_cast<std::size_t>(k - 1)];
}
constexpr int kFirstSeriesBSize = 22;  // NPS 26
constexpr float kLargestSize = 60.f;   // in

// Classes of the dimension file, by position.
constexpr std::array<float, 8> kFileClasses = {75.f,  150.f, 300.f,  400.f,
                                               600.f, 900.f, 1500.f, 2500.f};
constexpr int kSizesPerOddIndex = 23;  // index record 2j - 1: sizes 1 to 23, 2j: 24 to 39

constexpr std::string_view kDimensionFile = "V_ANSIDM";
constexpr std::int64_t kDimensionRecordBytes = 92;

// Flange type codes and the type groups of the dimension lookup.
enum TypeGroup : long {
    kNoGroup = 0,
    kSlipOn = 11,         // 50, 51, 52: slip-on, threaded, socket-weld
    kLapJoint = 12,       // 53
    kWeldNeck = 13,       // 54
    kLongNeck = 14,       // 55: long weld neck
    kLongNeckTable = 15,  // 56: long weld neck, neck from the table of nozzle necks
    kLongNeckOD = 16,     // 57: long weld neck, neck outside diameter = flange outside diameter
};
TypeGroup typeGroup(float typeCode) {
    switch (toInt(typeCode)) {
        case 50:
        case 51:
        case 52:
            return kSlipOn;
        case 53:
            return kLapJoint;
        case 54:
            return kWeldNeck;
        case 55:
            return kLongNeck;
        case 56:
            return kLongNeckTable;
        case 57:
            return kLongNeckOD;
        default:
            return kNoGroup;
    }
}

// Record values (1-based) of a dimension record.
namespace dim {
constexpr long OutsideDiameter = 1, BoltCircle = 2, BoltHole = 3, BoltCount = 4, BoltDiameter = 5,
               HubLengthWeldNeck = 6, HubLengthSlipOn = 7, HubLengthLapJoint = 8,
               HubLengthLongNeck = 9, Thickness = 10, HubDiameter = 11, HubDiameterLongNeck = 12,
               GasketOD = 13, FirstFurther = 14, FirstGasketWidth = 17, BoreSlipOn = 20,
               BoreLapJoint = 21, BoreWeldNeck = 22, BoreLongNeck = 23;
}  // namespace dim

// Long weld-neck flanges of NPS 1/2 and 3/4 (type group 14): hub diameter by class 150,
// 300, 600, 900, 1500, 2500 (in; any other class 0), bore and length through the hub (in).
constexpr std::array<float, 6> kNeckClasses = {150.f, 300.f, 600.f, 900.f, 1500.f, 2500.f};
struct LongHub {
    std::array<float, 6> hub;
    float bore, length;
};
constexpr std::array<LongHub, 2> kLongHubs = {{
    {{1.25f, 1.5f, 1.5f, 1.56f, 1.56f, 1.81f}, 0.5f, 9.f},
    {{1.62f, 1.88f, 1.88f, 1.81f, 1.81f, 2.06f}, 0.75f, 9.f},
}};
constexpr float kSpecialHub150 = 3.06f;  // a class 150 long-neck hub of 3.06 in stays

// Nozzle necks of long weld-neck nozzle flanges by NPS (columns 1 to 20: NPS 1/2 to 20 and
// 24) and class row (150, 300, 600, 900, 1500, 2500), inches; 0 where the class has no such
// flange. Type 56: the heavy-wall neck outside diameter, with its bore by size. Type 57:
// the neck as wide as the flange, the B16.5 flange outside diameter.
struct NeckRow {
    std::array<float, 6> od;
    float bore;
};
constexpr std::array<NeckRow, 20> kNeck56 = {{
    {{1.5f, 1.75f, 1.75f, 2.f, 2.f, 2.25f}, 0.55f},
    {{1.88f, 2.19f, 2.19f, 2.25f, 2.25f, 2.5f}, 0.74f},
    {{2.25f, 2.44f, 2.44f, 2.56f, 2.56f, 2.81f}, 0.96f},
    {{2.62f, 2.81f, 2.81f, 2.94f, 2.94f, 3.5f}, 1.28f},
    {{3.f, 3.25f, 3.25f, 3.25f, 3.25f, 3.94f}, 1.5f},
    {{3.69f, 3.94f, 3.94f, 5.06f, 5.06f, 5.12f}, 1.94f},
    {{4.44f, 4.62f, 4.62f, 5.88f, 5.88f, 5.94f}, 2.32f},
    {{4.94f, 5.38f, 5.38f, 6.06f, 6.19f, 7.f}, 2.9f},
    {{5.94f, 6.f, 5.81f, 0.f, 0.f, 0.f}, 3.36f},
    {{6.44f, 6.62f, 7.06f, 7.44f, 7.5f, 8.38f}, 3.83f},
    {{7.25f, 8.f, 8.88f, 9.f, 9.12f, 10.f}, 4.81f},
    {{8.25f, 9.38f, 9.88f, 10.69f, 10.31f, 11.38f}, 5.76f},
    {{10.5f, 11.56f, 11.94f, 13.31f, 12.94f, 14.12f}, 7.62f},
    {{12.81f, 13.62f, 15.f, 16.31f, 16.06f, 17.38f}, 9.56f},
    {{15.56f, 15.94f, 17.25f, 18.81f, 19.38f, 20.12f}, 11.38f},
    {{17.12f, 18.44f, 18.56f, 19.62f, 21.5f, 0.f}, 14.f},
    {{19.62f, 20.5f, 21.38f, 21.69f, 23.88f, 0.f}, 16.f},
    {{20.94f, 22.75f, 23.19f, 24.06f, 26.25f, 0.f}, 18.f},
    {{23.19f, 25.f, 25.94f, 26.38f, 28.12f, 0.f}, 20.f},
    {{27.5f, 29.62f, 30.06f, 31.62f, 33.62f, 0.f}, 24.f},
}};
constexpr std::array<std::array<float, 6>, 20> kNeck57 = {{
    {3.5f, 3.75f, 3.75f, 4.75f, 4.75f, 5.25f},
    {3.88f, 4.62f, 4.62f, 5.12f, 5.12f, 5.5f},
    {4.25f, 4.88f, 4.88f, 5.88f, 5.88f, 6.25f},
    {4.62f, 5.25f, 5.25f, 6.25f, 6.25f, 7.25f},
    {5.f, 6.12f, 6.12f, 7.f, 7.f, 8.f},
    {6.f, 6.5f, 6.5f, 8.5f, 8.5f, 9.25f},
    {7.f, 7.5f, 7.5f, 9.62f, 9.62f, 10.5f},
    {7.5f, 8.25f, 8.25f, 9.5f, 10.5f, 12.f},
    {8.5f, 9.f, 9.f, 0.f, 0.f, 0.f},
    {9.f, 10.f, 10.75f, 11.5f, 12.25f, 14.f},
    {10.f, 11.f, 13.f, 13.75f, 14.75f, 16.5f},
    {11.f, 12.5f, 14.f, 15.f, 15.5f, 19.f},
    {13.5f, 15.f, 16.5f, 18.5f, 19.f, 21.75f},
    {16.f, 17.5f, 20.f, 21.5f, 23.f, 26.5f},
    {19.f, 20.5f, 22.f, 24.f, 26.5f, 30.f},
    {21.f, 23.f, 23.75f, 25.25f, 29.5f, 0.f},
    {23.5f, 25.5f, 27.f, 27.75f, 32.5f, 0.f},
    {25.f, 28.f, 29.25f, 31.f, 36.f, 0.f},
    {27.5f, 30.5f, 32.f, 33.75f, 38.75f, 0.f},
    {32.f, 36.f, 37.f, 41.f, 46.f, 0.f},
}};
constexpr std::int64_t kLastDirectNeckSize = 19;  // NPS 20
constexpr std::int64_t kNps24Position = 21;         // NPS 24 takes the last column

// Position (0-based) of a class in the neck tables, or -1.
int neckRow(float classNumber) {
    for (std::size_t r = 0; r < kNeckClasses.size(); ++r)
        if (classNumber == kNeckClasses[r]) return static_cast<int>(r);
    return -1;
}

constexpr std::int64_t kSizeNotFound = 110;
constexpr std::int64_t kAboveLargestSize = 109;

bool readDimensionIndex(Engine& e, StandardDataFile& file) {
    FlangeTablesState& st = e.materials.flangeTables;
    DimensionIndexSet a{}, b{};
    std::array<std::byte, 4 * kDimensionRecordValues> rec{};
    for (int r = 1; r <= 2 * kDimensionIndexRecords; ++r) {
        if (!file.read(r, rec)) return false;
        auto& row = r <= kDimensionIndexRecords
                        ? a[static_cast<std::size_t>(r - 1)]
                        : b[static_cast<std::size_t>(r - 1 - kDimensionIndexRecords)];
        for (long v = 1; v <= kDimensionRecordValues; ++v)
            row[static_cast<std::size_t>(v - 1)] = recordInt32(rec, v);
    }
    st.indexA = a;
    st.indexB = b;
    st.dimensionIndexLoaded = true;
    return true;
}

}  // namespace

// ---- ratings ----

void V_ANSIRT(Engine& e, float temperature, float& pressure, std::int64_t group,
              float& classIndex) {
    const float t = temperature < kRatingTemps.front() ? kRatingTemps.front() : temperature;
    int upper = 0;  // 1-based; 0: above the last rating temperature (or no number)
    for (int i = 1; i <= kRatingTemperatures; ++i) {
        if (kRatingTemps[static_cast<std::size_t>(i - 1)] >= t) {
            upper = i;
            break;
        }
    }
    if (upper == 0) return;
    const int lower = std::max(upper - 1, 1);

    FlangeTablesState& st = e.materials.flangeTables;
    if (group != st.ratingRecord) loadRatings(e, group);
    const auto rating = [&](long c, int ti) {
        return static_cast<float>(
            st.ratings[static_cast<std::size_t>(kRatingTemperatures * (c - 1) + (ti - 1))]);
    };
    const auto rated = [&](long c) { return rating(c, upper) > 0.f; };
    const auto interpolated = [&](long c) {
        if (lower == upper) return rating(c, upper);
        const float rLo = rating(c, lower), rHi = rating(c, upper);
        const float tLo = kRatingTemps[static_cast<std::size_t>(lower - 1)];
        const float tHi = kRatingTemps[static_cast<std::size_t>(upper - 1)];
        return rLo + (rLo - rHi) / (tLo - tHi) * (t - tLo);
    };

    if (classIndex > 0.f) {
        pressure = 0.f;
        const long c = toInt(classIndex);
        if (c < 1 || c > kRatingClasses || !rated(c)) return;
        pressure = interpolated(c);
        return;
    }
    classIndex = 0.f;
    for (long c = 1; c <= kRatingClasses; ++c) {
        if (!rated(c)) continue;
        if (interpolated(c) >= pressure) {
            classIndex = static_cast<float>(c);
            return;
        }
    }
}

void ANSCLS(Engine& e, float temperature, float& pressure, float materialNumber, float& classArg) {
    // Class in: a class number (above 7) or a class index, as the first equal entry.
    float index = 0.f;
    if (classArg > 0.f) {
        const long given = toInt(classArg);
        index = static_cast<float>(kNoClassIndex);
        for (long k = 1; k <= kRatingClasses; ++k) {
            const float number = kClasses[static_cast<std::size_t>(k - 1)];
            const bool equal = classArg > 7.f ? static_cast<float>(given) == number : given == k;
            if (equal) {
                index = static_cast<float>(k);
                classArg = number;
                break;
            }
        }
    }

    // Units in: deg F and psi.
    const float designCode = e.run.rc(rc::DesignCodeCopy);
    float t = temperature;
    float factor = 1.f;
    float p = pressure;
    if (!usCustomary(e)) {
        t = TMPCNV(temperature, 2.f);
        factor = code::is(e.run.rc(rc::UnitSystem), code::UnitSystem::Metric) ? kPsiPerKgfmm2
                                                                              : kPsiPerNmm2;
        if (code::is(designCode, code::DesignCode::RuvozSecond)) factor = kPsiPerBar;
        p = pressure / factor;
    }

    // The material's B16.5 group: the record of its ratings.
    float atZero = 0.f;
    PROP(e, propcode::GeneralData, materialNumber, atZero, 0.f, 0.f);
    std::int64_t group = toInt(e.materials.matProp(matword::B16Group));
    if (group <= 0 && (code::is(designCode, code::DesignCode::RuvozSecond) ||
                       code::is(designCode, code::DesignCode::En13445)))
        group = 1;
    if (group <= 0 && toInt(e.input.cells(in::MaterialStandard)) == kJisMaterials) group = 1;

    if (group > 0) {
        V_ANSIRT(e, t, p, group, index);
        if (classArg > 0.f) {
            pressure = p * factor;
        } else if (index > 0.f) {
            long m = toInt(index);
            if (m == kClass400Index && e.run.rc(rc::Class400Allowed) == 0.f) m = kClass600Index;
            classArg = kClasses[static_cast<std::size_t>(m - 1)];
        }
    }

    if (code::is(designCode, code::DesignCode::Asme) &&
        materialNumber == code::kRatingNoteMaterial && group == kNoteGroup)
        PUTMSG(e, kRatingNote, msg::Note, 0, 0, 0, materialNumber);
}

// ---- dimensions ----

void ANSFTB(Engine& e, float classNumber, std::int64_t sizePosition, float& bore,
            float& hubDiameter, float kind) {
    std::int64_t column = 0;
    if (sizePosition >= 1 && sizePosition <= kLastDirectNeckSize) column = sizePosition;
    if (sizePosition == kNps24Position) column = static_cast<std::int64_t>(kNeck56.size());
    if (column == 0) return;
    const int row = std::max(neckRow(classNumber), 0);  // any other class: the class 150 row
    const float u = lengthPerInch(e);
    const auto col = static_cast<std::size_t>(column - 1);
    const auto r = static_cast<std::size_t>(row);
    if (kind == static_cast<float>(kLongNeckTable)) {
        hubDiameter = kNeck56[col].od[r] * u;
        if (hubDiameter > 0.f) bore = kNeck56[col].bore * u;
    } else if (kind == static_cast<float>(kLongNeckOD)) {
        hubDiameter = kNeck57[col][r] * u;
    }
}

std::int64_t ANSDRD(Engine& e, char series, float classNumber, float nominalSize,
                    std::array<float, kDimensionRecordValues>& values) {
    // A size or class of 0 or less, or no finite number, names no flange.
    if (!(nominalSize > 0.f) || !(classNumber > 0.f) || !std::isfinite(nominalSize) ||
        !std::isfinite(classNumber))
        return 1;

    StandardDataFile file(e, kDimensionFile, kDimensionRecordBytes);
    if (!file.isOpen()) return 1;
    FlangeTablesState& st = e.materials.flangeTables;
    if (!st.dimensionIndexLoaded && !readDimensionIndex(e, file)) return 1;

    // The first file size and class at or above the request, within 1 %.
    int i = 0;
    for (int k = 1; k <= kSizes && i == 0; ++k)
        if (nominalSize <= 1.01f * kNominalSizes[static_cast<std::size_t>(k - 1)]) i = k;
    int j = 0;
    for (int k = 1; k <= static_cast<int>(kFileClasses.size()) && j == 0; ++k)
        if (classNumber <= 1.01f * kFileClasses[static_cast<std::size_t>(k - 1)]) j = k;
    if (i == 0 || j == 0) return 1;

    const DimensionIndexSet& set = series == 'B' ? st.indexB : st.indexA;
    const std::int32_t record =
        i <= kSizesPerOddIndex
            ? set[static_cast<std::size_t>(2 * j - 2)][static_cast<std::size_t>(i - 1)]
            : set[static_cast<std::size_t>(2 * j - 1)]
                 [static_cast<std::size_t>(i - 1 - kSizesPerOddIndex)];
    if (record <= 0) return 1;

    std::array<std::byte, 4 * kDimensionRecordValues> rec{};
    if (!file.read(record, rec)) return 1;
    for (long v = 1; v <= kDimensionRecordValues; ++v)
        values[static_cast<std::size_t>(v - 1)] = recordReal(rec, v);
    return 0;
}

void ANSF(Engine& e, float classNumber, float diameter, float typeCode, AnsiFlange& f) {
    TraceScope scope(e.run.trace, "ANSF");
    const TypeGroup group = typeGroup(typeCode);
    const float u = lengthPerInch(e);

    // The standard pipe the diameter belongs to, within 2 %.
    int k = 0;
    for (int i = 1; i <= kSizes && k == 0 && diameter > 0.f; ++i) {
        const float d = pipeOD(i);
        if (0.98f * d * u <= diameter && diameter <= 1.02f * d * u) k = i;
    }
    if (k == 0) {
        if (diameter > kLargestSize * u &&
            !code::is(e.run.rc(rc::DesignCodeCopy), code::DesignCode::RuvozSecond))
            PUTMSG(e, kAboveLargestSize, msg::Limit);
        else
            PUTMSG(e, kSizeNotFound, msg::Note, 0, 0, 0, diameter);
        f = AnsiFlange{};
        return;
    }

    const bool seriesOption = e.run.rc(rc::FlangeSeriesOption) == 2.f;
    const char series = k >= kFirstSeriesBSize && seriesOption ? 'B' : 'A';
    std::array<float, kDimensionRecordValues> v{};
    const std::int64_t status =
        ANSDRD(e, series, classNumber, kNominalSizes[static_cast<std::size_t>(k - 1)], v);
    const auto val = [&](long n) -> float& { return v[static_cast<std::size_t>(n - 1)]; };
    // Series B bolts of 7.5 and more are held in tenths of an inch.
    if (seriesOption && val(dim::BoltDiameter) >= 7.5f) val(dim::BoltDiameter) /= 10.f;
    if (status != 0) {
        PUTMSG(e, kSizeNotFound, msg::Note, 0, 0, 0, diameter);
        f = AnsiFlange{};
        return;
    }

    if (group == kLongNeck && k <= static_cast<int>(kLongHubs.size())) {
        const LongHub& h = kLongHubs[static_cast<std::size_t>(k - 1)];
        const int row = neckRow(classNumber);
        val(dim::HubDiameterLongNeck) = row < 0 ? 0.f : h.hub[static_cast<std::size_t>(row)];
        val(dim::BoreLongNeck) = h.bore;
        val(dim::HubLengthLongNeck) = h.length;
    }

    f.outsideDiameter = val(dim::OutsideDiameter) * u;
    f.boltCircle = val(dim::BoltCircle) * u;
    f.boltHole = val(dim::BoltHole) * u;
    f.boltCount = val(dim::BoltCount);
    f.boltDiameter = val(dim::BoltDiameter) * u;
    f.thickness = val(dim::Thickness) * u;
    f.hubDiameter = val(dim::HubDiameter) * u;
    f.gasketOD = val(dim::GasketOD) * u;
    for (long n = 0; n < 3; ++n) {
        f.further[static_cast<std::size_t>(n)] = val(dim::FirstFurther + n) * u;
        f.gasketWidth[static_cast<std::size_t>(n)] = val(dim::FirstGasketWidth + n) * u;
    }

    switch (group) {
        case kWeldNeck:
            f.hubLength = val(dim::HubLengthWeldNeck) * u;
            f.bore = val(dim::BoreWeldNeck) * u;
            break;
        case kSlipOn:
            f.hubLength = val(dim::HubLengthSlipOn) * u;
            f.bore = val(dim::BoreSlipOn) * u;
            break;
        case kLapJoint:
            f.hubLength = val(dim::HubLengthLapJoint) * u;
            f.bore = val(dim::BoreLapJoint) * u;
            break;
        case kLongNeck:
            f.hubLength = val(dim::HubLengthLongNeck) * u;
            if (!(classNumber == kNeckClasses[0] && f.hubDiameter == kSpecialHub150 * u))
                f.hubDiameter = val(dim::HubDiameterLongNeck) * u;
            f.bore = val(dim::BoreLongNeck) * u;
            break;
        case kLongNeckTable:
            f.hubLength = val(dim::HubLengthLongNeck) * u;
            break;
        case kLongNeckOD:
            f.hubLength = val(dim::HubLengthLongNeck) * u;
            f.bore = val(dim::BoreLongNeck) * u;
            break;
        case kNoGroup:
            f.hubLength = 0.f;
            break;
    }
    if (group == kLongNeckTable || group == kLongNeckOD)
        ANSFTB(e, classNumber, k, f.bore, f.hubDiameter, static_cast<float>(group));

    // A flange without a bore of its own takes the nominal size, in the run's length unit.
    if (f.bore == 0.f) f.bore = kNominalSizes[static_cast<std::size_t>(k - 1)] * u;
    if (f.outsideDiameter <= 0.f) PUTMSG(e, kSizeNotFound, msg::Note, 0, 0, 0, diameter);
}

}  // namespace kalvo
