#pragma once
// Helpers the summary exporters share, and the rules of theirs that tests check alone.

#include <cstdint>
#include <span>
#include <string_view>

namespace kalvo {

struct Engine;

// Reads the component record of `key` into CompRecIn; true when the key is stored (a key
// never written reads as zeros).
bool readRecord(Engine& e, long key);
// Head type t of a record as the host numbers it: entry t of `map`; 0 for a type outside
// the map (0 included).
std::int64_t mapHeadType(long t, std::span<const std::int64_t> map);
// The 3-character mark of nozzle n (1 to 10): the first 3 characters of its item text.
std::string_view nozzleMark(const Engine& e, long n);
// Side code of nozzle n: 24 on the tube side (its host, column 11 of the neck truncated,
// is 2, 5 or 6), else 23; always 23 on a unit without a tube bundle.
std::int64_t nozzleSide(const Engine& e, long n);

// Flange type and design standard of a nozzle flange of type code t (truncated), with the
// given standard (column 15) taking the place of the derived one when above 0.
struct NozzleFlangeCodes {
    std::int64_t type = 0;
    std::int64_t standard = 0;
};
NozzleFlangeCodes nozzleFlangeCodes(long t, float givenStandard);

}  // namespace kalvo
