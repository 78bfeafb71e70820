#pragma once
// Material databanks: pairs of an index file and a property file in the standard data
// folder, chosen by material number. One record per material (1220 bytes): the general
// and the second data block, 240 characters of texts and the property tables. This is the
// reader that the material lookup (MATGET) and the engine's own material libraries share:
// the bank of a number, the record (from the run's cache or the bank's files), and the
// answer to one request converted into the requested unit set and currency.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/designstress.h"
#include "materials/state.h"
#include "platform/matlibs/matlib.h"

namespace kalvo {

struct Engine;

// A material number within lo to hi (bounds included).
constexpr bool inRange(std::int64_t m, std::int64_t lo, std::int64_t hi) {
    return m >= lo && m <= hi;
}

// MaterialDatabankPair: a bank, its files (names of the logical extension "PDA") and the
// number of its index entries.
struct DatabankPair {
    int bank;
    std::string_view index;     // record 1: the material number of property record i at
                                //   16-bit entry i (0: unused)
    std::string_view property;  // property records of 1220 bytes
    long entries;
};

namespace bank {
inline constexpr DatabankPair Asme{1, "N_ASMEI", "N_ASMEP", 2000};
inline constexpr DatabankPair Codap{2, "N_CODAPI", "N_CODAPP", 2000};
inline constexpr DatabankPair Adm{3, "N_ADMI", "N_ADMP", 2000};
inline constexpr DatabankPair Jis{4, "N_JISI", "N_JISP", 2000};
inline constexpr DatabankPair Nas2290{5, "NAS2290I", "NAS2290P", 2000};
inline constexpr DatabankPair Brelv{7, "N_BrelvI", "N_BrelvP", 2000};
inline constexpr DatabankPair Priv{9, "N_PRIVI", "N_PRIVP", 200};
// The EN material library's own pair (the engine's stand-in for that library).
inline constexpr DatabankPair EnLibrary{10, "N_ENLIBI", "N_ENLIBP", 2000};
}  // namespace bank

// The bank of a material number: 1000-1999 and 11000-11999 ASME, 2000-2999 and
// 12000-12999 CODAP, 3000-3998 and 13000-13999 ADM, 4000-4998 and 14000-14999 JIS,
// 5000-5998 and 15000-15999 NAS 2290, 9000-9200 the private databank, 9201-9400 Brelv;
// null for every other number (3999, 4999, 5999 among them).
const DatabankPair* MaterialDatabankPair(std::int64_t material);

// Record positions of the blocks and texts.
namespace recpos {
inline constexpr long GeneralData = 1;
inline constexpr long SecondData = 31;
inline constexpr long Name = 61;        // characters 1-80
inline constexpr long Text40 = 81;      // characters 81-120
inline constexpr long SecondName = 91;  // characters 121-200
inline constexpr long Chart = 111;      // characters 201-240, the chart designation first
inline constexpr long Notes = 112;      // characters 205-240, the notes first
inline constexpr long Uns = 114;        // characters 213-240, the UNS number first
}  // namespace recpos

// Record positions of the property tables.
namespace tablepos {
inline constexpr long Conductivity = 121;
inline constexpr long Allowable = 146;
inline constexpr long Yield = 181;
inline constexpr long Strength = 191;  // a further strength table (skirt supports)
inline constexpr long Expansion = 206;
inline constexpr long Modulus = 231;
inline constexpr long Stress = 251;  // a further stress table
inline constexpr long Tensile = 281;
inline constexpr long Last = 305;
}  // namespace tablepos

// Statuses of a databank answer.
namespace matstat {
inline constexpr std::int64_t Answered = 0;    // the value may still be 0 where the data hold none
inline constexpr std::int64_t NoValue = 1;     // above the table's highest temperature, or no table
inline constexpr std::int64_t NoMaterial = 2;  // in no databank, files missing, record unreadable
}  // namespace matstat

// Reads the labels file N_STDLAB once per run for the exchange rates of currencies 2 to 9
// (its words 121 to 128 where positive; otherwise the built-in rates stand).
void readCurrencyRates(Engine& e);

// The record of `material` in `pair`: from the run's record cache, or read from the bank's
// files into the next cache slot. None when the files are missing, the index does not hold
// the number, or the record cannot be read (the last is reported on the trace unit and in
// the status log).
std::optional<DatabankRecord> databankRecord(Engine& e, const DatabankPair& pair,
                                             std::int64_t material);

// The answer of one request from a record, converted into the requested unit set and
// currency: a block of 30 words (positions 1 to 60), a text (61 to 120, chosen by the text
// variant: 2 the second names, 1 the first) or a property table at the temperature (121 to
// 305; result word 1). Returns the status (matstat). Positions outside 1 to 305 answer
// nothing.
std::int64_t answerFromRecord(Engine& e, const DatabankRecord& record,
                              const LibraryRequest& request, float textVariant,
                              std::span<float, 30> result, std::span<char, 80> text);

// The record's price (word 10) in the currency and unit set given.
float recordPrice(Engine& e, const DatabankRecord& record, float unitSet, float currency);

// What the installation's record of material `m` holds for a design stress (its class and
// group, which strength and allowable tables it has), read from the bank that answers the
// number as the lookup does; none when no databank or library of the installation holds it.
std::optional<designstress::Holds> materialHolds(Engine& e, std::int64_t m);

// The highest temperature of the record's allowable-stress table in the scale of the unit
// set given (°F for 1, °C otherwise); 0 when the record has no such table.
float highestAllowableTemperature(const DatabankRecord& record, float unitSet);

// The highest temperature of the yield table of material `m`, in the scale of `unitSet` (0:
// no table): the end of the strengths that a design code's rule forms the allowable from.
float highestYieldTemperature(Engine& e, std::int64_t m, float unitSet);

}  // namespace kalvo
