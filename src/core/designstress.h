#pragma once
// Where the design stress of a databank material comes from under each design code, and
// what the material's data must hold for it. One rule: the property lookup (PROP) takes its
// route from it, the input step checks the job's materials against it before any part is
// designed, and the data builder prints from it, for every material of the installation,
// the design codes it can serve under (the materials list of the job-input reference).

#include <cstdint>

namespace kalvo::designstress {

// Design codes (input 2).
inline constexpr long kAsme = 1, kRuvoz = 2, kRuvozSecond = 3, kEn13445 = 4;

enum class Route {
    BankTable,        // the databank's allowable-stress table stands, as it answers
    YieldOverFactor,  // the yield strength at the temperature over the code's factor
    CodeThreeTable,   // the code's own bank: its allowable table holds the yield, over the factor
    Rule,             // the allowable-stress rule forms it from the strengths (ALWSTR)
    BankElseRule,     // the databank's table where it gives a value, else the rule
    AsmeRow,          // under ASME rules: the ASME bank's row of the same material grade
    Refused,          // no allowable under this code: the code's own tables hold no row of it
};

// The ASME bank's number of the same material grade and product form as `m`, for the
// installation's SI copies of ASME materials in the other banks (0: none). Under ASME rules
// their allowable is that row's Table 1A value, not another code's rule from the strengths.
constexpr std::int64_t asmeRowOf(std::int64_t m) {
    switch (m) {
        case 2203:   // SA-516 70 plate, design code 2's bank
        case 3021:   // the same, design code 3's bank
        case 24000:  // the same, the EN library
            return 1109;
        case 3402:  // SA-179 seamless tube, design code 3's bank
            return 1403;
        case 3411:  // SA-213 TP304 seamless tube, design code 3's bank
            return 1408;
        default:
            return 0;
    }
}

constexpr bool within(std::int64_t m, std::int64_t a, std::int64_t b) {
    return m >= a && m <= b;
}

// The route of material number `m` (above 1000 and outside 480 to 499: a databank or library
// number) under design code `designCode`, in the order the lookup tries them.
constexpr Route route(long designCode, std::int64_t m) {
    if (designCode == kAsme && (within(m, 1001, 1999) || within(m, 4001, 8999)))
        return Route::BankTable;
    // Under ASME rules a number of the banks of the other codes takes the ASME row of its
    // material grade, or none: the other codes' rules from the strengths are not ASME
    // allowables (SA-516 70 as 2203 took 150 N/mm2 at 200 C where Table 1A gives 137.9).
    if (designCode == kAsme && (within(m, 2000, 3999) || within(m, 24000, 26999)))
        return asmeRowOf(m) != 0 ? Route::AsmeRow : Route::Refused;
    if (designCode == kRuvozSecond && within(m, 3000, 3999)) return Route::CodeThreeTable;
    if (within(m, 13000, 13999)) return Route::BankTable;
    if (designCode == kEn13445 && (within(m, 1001, 1999) || within(m, 3000, 3078) ||
                                   within(m, 3201, 3708) || (m > 4000 && m < 8999)))
        return Route::Rule;
    if (designCode == kRuvoz) return Route::Rule;
    if (designCode == kRuvozSecond) {
        if (within(m, 1101, 1664) || within(m, 4001, 7999)) return Route::YieldOverFactor;
        return within(m, 24000, 27000) ? Route::BankElseRule : Route::BankTable;
    }
    return Route::BankElseRule;
}

// What a material's data hold, as far as a design stress needs it.
struct Holds {
    long materialClass = 0;     // word 5: 1 carbon, 2 low-alloy, 3 austenitic, 4 and up others
    long group = 0;             // word 4: the product form (165 bolting)
    bool allowable = false;     // an allowable-stress table
    bool yield = false;         // a table of the yield strength against temperature
    bool tensileTable = false;  // a table of the tensile strength against temperature
    bool roomTensile = false;   // a room-temperature tensile strength (word 21 or the table)
    bool gasket = false;        // a gasket's factors m and y (second data block): no stress
};

inline constexpr long kBoltingGroup = 165;

// Whether the allowable-stress rule can form a stress from what the material holds: the
// smaller of the yield at the temperature and the room-temperature tensile strength over
// their factors (carbon, low-alloy and the other alloys of classes 4, 7, 9; ferritic
// bolting), the larger of the yield and the tensile strength at the temperature
// (austenitic), or the tensile strength alone (classes 5, 6, 8, 10; austenitic bolting; the
// cast classes 6 and 10 also from the room-temperature strength by their chart).
constexpr bool ruleForms(const Holds& h) {
    const long k = h.materialClass;
    if (h.group == kBoltingGroup) {
        if (k <= 2) return h.yield;
        if (k == 3) return h.tensileTable;
        return false;
    }
    if (k <= 2 || k == 4 || k == 7 || k == 9) return h.yield;
    if (k == 3) return h.yield || h.tensileTable;
    if (k == 5 || k == 8) return h.tensileTable;
    if (k == 6 || k == 10) return h.tensileTable || h.roomTensile;
    return false;
}

// Whether material `m` with the data `h` can be given a design stress under `designCode`
// (at some temperature: the tables' ranges decide which).
constexpr bool forms(long designCode, std::int64_t m, const Holds& h) {
    switch (route(designCode, m)) {
        case Route::BankTable:
        case Route::CodeThreeTable:
            return h.allowable;
        case Route::YieldOverFactor:
            return h.yield;
        case Route::Rule:
            return ruleForms(h);
        case Route::BankElseRule:
            return h.allowable || ruleForms(h);
        case Route::AsmeRow:
            return true;  // the ASME row holds its Table 1A allowables
        case Route::Refused:
            return false;
    }
    return false;
}

}  // namespace kalvo::designstress
