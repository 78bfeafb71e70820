/*
 * Turns the text source of a material bank into two byte images, an index of 16-bit material
 * numbers and a run of fixed-size property records, and prints single materials back in readable
 * form. A bank line fixes the limits, a material line opens a record, value lines write into it,
 * and the next material line or the end of the text appends it. Index entry and record share one
 * position, so they have to be appended together. Faults are collected while reading goes on, and
 * a single one empties both images. The dump repeats the build and decodes its numbers from the
 * bytes.
 */
#include "databank.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

namespace kalvo::databuild {

namespace {

// ---- the layout of a property record ----

// Record words 1 to 60 (the general and the second data block) and 121 to 305 (the
// property tables) are 32-bit reals; word w starts at byte 4 (w - 1). Bytes 241 to 480 hold
// the 240 characters of text.
constexpr std::size_t kTextOffset = 240;
// Word 305 ends at byte 1220; a table may not reach beyond it.
constexpr long kLastWord = 305;

// The units only label values in the dump. Nothing is converted: a record keeps the numbers of its
// source in the unit set that its 'units' line names.
enum class Unit {
    None,
    Stress,
    Length,
    Density,
    Price,
    Temperature,
    Expansion,
    Modulus,
    Conductivity
};

const char* unitName(Unit u, bool us) {
    switch (u) {
        case Unit::None:
            return "-";
        case Unit::Stress:
            return us ? "ksi" : "N/mm2";
        case Unit::Length:
            return us ? "in" : "mm";
        case Unit::Density:
            return us ? "lb/in3" : "kg/m3";
        case Unit::Price:
            return us ? "per lb (per ft: groups 2, 26)" : "per kg (per m: groups 2, 26)";
        case Unit::Temperature:
            return us ? "F" : "C";
        case Unit::Expansion:
            return us ? "1e-6/F" : "1e-6/C";
        case Unit::Modulus:
            return us ? "1e6 psi" : "1e3 N/mm2";
        case Unit::Conductivity:
            return us ? "BTU/(h ft F)" : "W/(m K)";
    }
    // Reached only by a value outside the enumeration.
    return "-";
}

// A record word or a property table: its name in a source, its record position, its unit
// and what it holds.
struct Named {
    // Positions are 1-based word numbers, so word w of a record is read at byte 4 (w - 1).
    std::string_view name;
    long at;
    Unit unit;
    std::string_view meaning;
};
using WordName = Named;
using TableName = Named;

// The entry of a list by its name or its position, or null.
template <typename List>
const typename List::value_type* byName(const List& list, std::string_view name) {
    // The pointer returned points into the list itself, so the list must outlive it; the lists
    // used here are constants of the whole program.
    for (const auto& entry : list)
        if (entry.name == name) return &entry;
    return nullptr;
}
// The dump goes from a stored position back to the name, unit and meaning with this.
template <typename List>
const Named* byPosition(const List& list, long at) {
    for (const auto& entry : list)
        if (entry.at == at) return &entry;
    return nullptr;
}

// The words a source may set, by name (words 1 and 2 are the builder's; words 30 and the
// ones no step reads stay 0).
constexpr std::array<WordName, 31> kWords = {{
    {"number", 1, Unit::None, "material number (written by the builder)"},
    {"units", 2, Unit::None, "unit set of the record: 1 US customary, 2 SI (from 'units')"},
    {"currency", 3, Unit::None, "currency index of the price (1 to 9)"},
    {"group", 4, Unit::None, "group code (product form)"},
    {"class", 5, Unit::None, "material class (type index)"},
    {"companion", 7, Unit::None, "plate-equivalent material"},
    {"price", 10, Unit::Price, "price"},
    {"density", 11, Unit::Density, "density"},
    {"band-low", 12, Unit::Length, "thickness band: lower limit"},
    {"band-high", 13, Unit::Length, "thickness band: upper limit"},
    {"below-band", 14, Unit::None, "material below the thickness band"},
    {"above-band", 15, Unit::None, "material above the band"},
    {"p-number", 16, Unit::None, "P-number code: 100 x P-No. + sub-number (5A -> 501)"},
    {"group-number", 17, Unit::None, "group number of the P-number"},
    {"chart-number", 18, Unit::None,
     "external-pressure chart number, 100 x series + curve (written from the chart text)"},
    {"price-substitute", 19, Unit::None, "material whose price stands in"},
    {"yield", 20, Unit::Stress, "room-temperature yield strength"},
    {"tensile", 21, Unit::Stress, "room-temperature tensile strength"},
    {"class-variant", 22, Unit::None, "class variant flag of the allowable-stress rules"},
    {"length-limit", 24, Unit::Length, "thickness limit"},
    {"poisson", 25, Unit::None, "Poisson's ratio"},
    {"dim-low", 26, Unit::Length, "second-dimension band: lower limit"},
    {"dim-high", 27, Unit::Length, "second-dimension band: upper limit"},
    {"b165-record", 28, Unit::None, "record of the B16.5 rating table (group m.n: 20 (m-1) + n)"},
    {"note-class", 29, Unit::None, "note class of the T notes"},
    {"gasket-m", 31, Unit::None, "gasket factor m"},
    {"gasket-y", 32, Unit::Stress, "gasket seating stress y"},
    {"gasket-thickness", 33, Unit::Length, "gasket thickness"},
    {"facing-column", 34, Unit::None, "column of the seating width table (1 = I, 2 = II)"},
    {"gasket-type", 35, Unit::None, "gasket type code (3 ring joint)"},
    {"width-column", 36, Unit::None, "width column of the standard flange table (1 to 3)"},
}};
// Together with the next two constants this decides what a source line may set and how: words 1
// and 2 are refused, word 16 is translated and word 18 is filled through the chart text.
constexpr long kFirstSettable = 3;  // kWords[0] and [1] are the builder's
constexpr long kPNumberWord = 16;   // written as the P-number code
constexpr long kChartWord = 18;     // written from the chart text

// Filters the list for use as a source line. "number" and "chart-number" are in kWords so that the
// dump can describe them, but as a line verb they come back as null and are reported as unknown.
const WordName* findWord(std::string_view name) {
    const WordName* w = byName(kWords, name);
    return w && w->at >= kFirstSettable && w->at != kChartWord ? w : nullptr;
}

// The number (100 x series + curve) of an external-pressure chart designation such as
// "CS-2" or "HA-1": the families in the order of the chart file's series and records.
std::optional<double> chartNumberOf(std::string_view s) {
    // The number of a chart is first plus its own number: NFC-2 gives 314 + 2 = 316, and CI-1
    // gives 502 + 1 = 503. The counts keep neighbouring families apart, since NFA-14 is 314 and
    // NFC-1 is 315.
    struct Family {
        std::string_view prefix;
        long first, count;  // chart number before the family's first chart; its charts
    };
    constexpr std::array<Family, 10> kFamilies = {{{"CS-", 100, 6},
                                                   {"HA-", 200, 8},
                                                   {"NFA-", 300, 14},
                                                   {"NFC-", 314, 8},
                                                   {"NFN-", 322, 26},
                                                   {"NFT-", 400, 5},
                                                   {"NFZ-", 500, 2},
                                                   {"CI-", 502, 1},
                                                   {"CD-", 503, 1},
                                                   {"HT-", 600, 2}}};
    for (const Family& f : kFamilies) {
        // Each prefix ends with its hyphen, so a designation matches at most one family and a bad
        // number after it can end the search at once.
        if (!s.starts_with(f.prefix)) continue;
        const std::string_view digits = s.substr(f.prefix.size());
        long n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The digits must fill the rest of the text and have no leading zero: "CS-02", "CS-7" and
        // "CS-2a" are all refused. A minus sign, which from_chars accepts, is caught by n < 1.
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
            digits[0] == '0' || n < 1 || n > f.count)
            return std::nullopt;
        return static_cast<double>(f.first + n);
    }
    return std::nullopt;
}

// Text fields: characters from, width.
struct TextField {
    // A text is stored left-justified from byte kTextOffset + from, and blanks fill the rest of
    // its width.
    std::string_view name;
    std::size_t from;  // 0-based within the 240 characters
    std::size_t width;
    std::string_view meaning;
};
// The fields follow one another without gaps up to character 218; the last 22 of the 240
// characters stay blank.
constexpr std::array<TextField, 6> kTexts = {{
    {"name", 0, 80, "material name (characters 1-80)"},
    {"text40", 80, 40, "40-character material text (81-120)"},
    {"name2", 120, 80, "second name (121-200)"},
    {"chart", 200, 4, "external-pressure chart (201-204)"},
    {"notes", 204, 8, "notes of the allowable-stress table (205-212)"},
    {"uns", 212, 6, "UNS number (213-218)"},
}};
// Doubles as the test whether a verb is a text line, so a new text name must not be the same as a
// word name: texts are looked up first.
const TextField* findText(std::string_view name) {
    return byName(kTexts, name);
}

// Property tables by position, in record order.
constexpr std::array<TableName, 8> kTables = {{
    {"conductivity", 121, Unit::Conductivity, "thermal conductivity"},
    {"allowable", 146, Unit::Stress, "allowable stress"},
    {"yield", 181, Unit::Stress, "yield strength"},
    {"strength", 191, Unit::Stress, "further strength table (skirt supports)"},
    {"expansion", 206, Unit::Expansion, "mean thermal expansion coefficient"},
    {"modulus", 231, Unit::Modulus, "modulus of elasticity"},
    {"stress", 251, Unit::Stress, "further stress table"},
    {"tensile", 281, Unit::Stress, "tensile strength"},
}};
// Returns a pointer into kTables, which a pending table keeps until it is placed.
const TableName* findTable(std::string_view name) {
    return byName(kTables, name);
}

// The banks and the material numbers their sources may hold.
struct BankRange {
    // Both limits belong to the range.
    long lo, hi;
};
// The entry count limits how many materials a bank holds and sets the size of its index. It is
// separate from the ranges: N_Brelv has 2000 entries but only 200 allowed numbers.
struct BankSpec {
    std::string_view name;
    long entries;
    std::vector<BankRange> ranges;
};
// Built on the first call and kept for the life of the program, so the builder can hold a pointer
// to an entry. Ranges of different banks overlap (4500 is allowed in N_ASME and in N_JIS), so a
// number alone does not tell its bank.
const std::vector<BankSpec>& banks() {
    static const std::vector<BankSpec> b = {
        // The ASME bank also holds the numbers the ASME library answers (below 9000 outside
        // 2000 to 3999).
        {"N_ASME", 2000, {{1000, 1999}, {11000, 11999}, {4000, 8999}}},
        {"N_CODAP", 2000, {{2000, 2999}, {12000, 12999}}},
        {"N_ADM", 2000, {{3000, 3998}, {13000, 13999}}},
        {"N_JIS", 2000, {{4000, 4998}, {14000, 14999}}},
        {"NAS2290", 2000, {{5000, 5998}, {15000, 15999}}},
        {"N_PRIV", 200, {{9000, 9200}}},
        {"N_Brelv", 2000, {{9201, 9400}}},
        {"N_ENLIB", 2000, {{24000, 26999}}},
    };
    return b;
}

// The CODAP and ADM banks serve the further strength table from the yield table.
bool strengthFromYield(long number) {
    // Goes by the material number, not by the bank's name, so a change to the ranges of those two
    // banks has to be matched here.
    return (number >= 2000 && number <= 3999) || (number >= 12000 && number <= 13999);
}

// The last word of a yield table of six values: beyond it the table runs on over the further
// strength table's place (positions 191 to 205), which the reader then serves from the
// yield table in every bank.
constexpr long kYieldOwnLast = 190;

// The P-number code of a readable P-No.: 100 x the number (1 to 99) plus the sub-number of
// its letter (A 1, B 2, ... K 11): "1" -> 100, "5A" -> 501, "10C" -> 1003; none otherwise.
constexpr long kPNumberLetters = 11;  // A to K
std::optional<double> pNumberCode(std::string_view s) {
    std::size_t digits = 0;
    while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') ++digits;
    // Allows one or two digits and at most one character after them. "05", "100" and "5AB" fail
    // here, before any arithmetic.
    if (digits == 0 || digits > 2 || s.size() > digits + 1 || s[0] == '0') return std::nullopt;
    long n = 0;
    for (std::size_t i = 0; i < digits; ++i) n = 10 * n + (s[i] - '0');
    long sub = 0;
    if (s.size() == digits + 1) {
        // The letter's distance from 'A' gives the sub-number. "5L" would give 12 and a lower-case
        // letter far more, so both are refused.
        sub = s.back() - 'A' + 1;
        if (sub < 1 || sub > kPNumberLetters) return std::nullopt;
    }
    return static_cast<double>(100 * n + sub);
}

// ---- text helpers ----

std::vector<std::string_view> fieldsOf(std::string_view s) {
    return split(s, '|');
}

// Accepts a text only when the whole of it is one finite number within the range of a float,
// because every value ends up in a 32-bit word. "12x", "inf" and "1e39" give none. The double is
// returned unrounded; rounding happens when it is stored.
std::optional<double> number(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(v) ||
        std::fabs(v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return v;
}

// Six significant digits hide the rounding of a float widened to double: a stored 0.1 prints as
// 0.1, not 0.100000001.
std::string fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Writes the low byte first by shifting, so the bytes do not depend on the byte order of the
// machine that builds the bank: 1.0 is stored as 00 00 80 3F. The four bytes from `at` must
// already exist.
void putFloat(std::vector<std::byte>& bytes, std::size_t at, float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFF);
}
// The exact inverse of putFloat; the two have to keep the same byte order.
float getFloat(const std::vector<std::byte>& bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= std::to_integer<std::uint32_t>(bytes[at + i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

// ---- the builder ----

struct PendingTable {
    // Carries a table from its 'table' line to placeTable. The form with 'values' uses it only
    // within tableStart, while the form with one line per temperature keeps it open in table_
    // until 'end'.
    const TableName* table = nullptr;
    std::size_t line = 0;
    // The source of the table as a whole, which also serves each point that names none of its own.
    std::string source;
    std::string note;
    // Temperatures in the material's own units. Without a 'lowest' key, lowest is set equal to
    // first; last counts only when lastGiven is set.
    double lowest = 0, first = 0, step = 0, last = 0;
    bool lowestGiven = false, lastGiven = false;
    // One published value with its own line and source, so that each grid value can be traced
    // back.
    struct Point {
        double t, v;
        std::size_t line;
        std::string source;
    };
    std::vector<Point> points;
};

// Holds the state between lines. While current_ is set, record_ holds that material's bytes; while
// table_ is set, each line that is not blank or a comment belongs to the table.
class BankBuilder {
  public:
    // Serves one run only, because the result is moved out at the end and the state is not reset.
    BankBuild run(std::string_view text) {
        forEachLine(text, [this](std::size_t lineNo, std::string_view line) {
            handle(lineNo, trim(line));
        });
        if (table_) error(table_->line, "the table has no 'end' line");
        // No further 'material' line comes to close the last material, so it is appended here.
        finishMaterial();
        if (!spec_) error(0, "the source names no bank (a 'bank' line comes first)");
        // The images go, but the material list and the diagnostics stay, so callers have to test
        // ok() before they use the result.
        if (!out_.errors.empty()) {
            out_.index.clear();
            out_.property.clear();
        }
        return std::move(out_);
    }

  private:
    // Records the fault and returns, and the caller then leaves its line. Reading goes on with the
    // next line, so one run reports as many faults as it can.
    void error(std::size_t line, std::string message) {
        out_.errors.push_back({line, std::move(message)});
    }

    void handle(std::size_t lineNo, std::string_view line) {
        // Skipped before the table test, so blank lines and comments may also stand inside a
        // table.
        if (line.empty() || line.front() == '#') return;
        // Field 0 holds the verb and its values, and the later fields hold the source and the
        // note. These are views into the line, so whatever outlives the call is copied into a
        // string.
        const auto f = fieldsOf(line);
        const auto t = words(f[0]);
        const std::string_view verb = t.empty() ? std::string_view() : t[0];
        // Must come before the verbs: the lines of an open table start with a temperature. A
        // 'material' line before the table's 'end' is therefore reported as a bad table line and
        // opens nothing.
        if (table_) return tableLine(lineNo, f, t);
        if (verb == "bank") return bankLine(lineNo, t);
        if (!spec_) return error(lineNo, "the source must begin with its 'bank' line");
        // Handled before the test for an open material, so a source may be declared anywhere after
        // the bank line, but before its first use.
        if (verb == "source") return sourceLine(lineNo, f, t);
        if (verb == "material") return materialLine(lineNo, t);
        if (!current_) return error(lineNo, "'" + std::string(verb) + "' outside a material");
        if (verb == "units") return unitsLine(lineNo, t);
        if (verb == "table") return tableStart(lineNo, f, t);
        // Passes the whole line and not its fields, since a quoted text may itself contain the
        // field separator.
        if (findText(verb)) return textLine(lineNo, line, *findText(verb));
        if (const WordName* w = findWord(verb)) return wordLine(lineNo, f, t, *w);
        error(lineNo, "unknown word or directive '" + std::string(verb) + "'");
    }

    // Accepted once. A bank line with a fault leaves spec_ null, so the lines after it are refused
    // until a valid one comes.
    void bankLine(std::size_t lineNo, const std::vector<std::string_view>& t) {
        if (spec_) return error(lineNo, "the bank is named twice");
        if (t.size() != 2) return error(lineNo, "'bank' takes the bank's name");
        for (const auto& b : banks())
            if (b.name == t[1]) spec_ = &b;
        if (!spec_) return error(lineNo, "unknown bank '" + std::string(t[1]) + "'");
        out_.bank = std::string(spec_->name);
        // The index has its full size from the start, two bytes per entry, and unused entries stay
        // 0: a bank of 200 entries has 400 bytes however few materials it holds.
        out_.index.assign(static_cast<std::size_t>(2 * spec_->entries), std::byte{0});
    }

    void sourceLine(std::size_t lineNo, const std::vector<std::string_view>& f,
                    const std::vector<std::string_view>& t) {
        // Exactly two fields, so the reference text cannot contain a '|'.
        if (t.size() != 2 || f.size() != 2 || f[1].empty())
            return error(lineNo,
                         "a source line is: source ID | the reference (standard, table, "
                         "edition, where it was read)");
        const std::string id(t[1]);
        // The ids are shared by all materials of the bank, so an id cannot be declared again with
        // another text.
        if (out_.sources.count(id)) return error(lineNo, "source '" + id + "' declared twice");
        out_.sources[id] = std::string(f[1]);
    }

    // The source id of a value line (its second field); empty after an error.
    std::string sourceOf(std::size_t lineNo, const std::vector<std::string_view>& f) {
        // Reports its own error, so a caller that gets an empty id only has to return. An id that
        // passes is a key of out_.sources, which the dump relies on when it looks the reference
        // up.
        if (f.size() < 2 || f[1].empty()) {
            error(lineNo, "a value without a source (write: ... | source-id)");
            return {};
        }
        if (f.size() > 3) {
            error(lineNo, "a value line is: value | source-id [| note]");
            return {};
        }
        const std::string id(f[1]);
        if (!out_.sources.count(id)) {
            error(lineNo, "unknown source '" + id + "' (declare it with a 'source' line first)");
            return {};
        }
        return id;
    }

    void materialLine(std::size_t lineNo, const std::vector<std::string_view>& t) {
        // Closes the previous material before this line is checked. If this line is then refused,
        // no material is open and its value lines cannot land in the previous record.
        finishMaterial();
        const auto n = t.size() == 2 ? number(t[1]) : std::nullopt;
        // The size limit comes before the cast to long, which would be undefined for a value that
        // a long cannot hold.
        if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e9)
            return error(lineNo, "'material' takes a whole number");
        const long m = static_cast<long>(*n);
        bool inRange = false;
        for (const auto& r : spec_->ranges) inRange = inRange || (m >= r.lo && m <= r.hi);
        if (!inRange) {
            std::string ranges;
            for (const auto& r : spec_->ranges)
                ranges += (ranges.empty() ? "" : ", ") + std::to_string(r.lo) + "-" +
                          std::to_string(r.hi);
            return error(lineNo, "material " + std::to_string(m) + " lies outside the numbers of " +
                                     out_.bank + " (" + ranges + ")");
        }
        // seen_ also keeps the numbers of materials that fail later on, so the second definition
        // is still reported with the line of the first.
        if (const auto it = seen_.find(m); it != seen_.end())
            return error(lineNo, "material " + std::to_string(m) + " is already defined on line " +
                                     std::to_string(it->second));
        seen_[m] = lineNo;
        current_.emplace();
        current_->number = m;
        current_->line = lineNo;
        // Starts from a clean record, so a word that no line sets reads as 0 and an unused text
        // field as blanks. Without this, values of the previous material would carry over.
        record_.assign(kBankRecordBytes, std::byte{0});
        std::fill(record_.begin() + kTextOffset, record_.begin() + kTextOffset + 240,
                  std::byte{' '});
        unitsGiven_ = false;
    }

    void unitsLine(std::size_t lineNo, const std::vector<std::string_view>& t) {
        if (unitsGiven_) return error(lineNo, "'units' given twice");
        if (t.size() != 2 || (t[1] != "us" && t[1] != "si"))
            return error(lineNo,
                         "'units' is us (ksi, 1e6 psi, 1e-6/F, F, in, lb/in3, BTU/(h ft F)) "
                         "or si (N/mm2, 1e3 N/mm2, 1e-6/C, C, mm, kg/m3, W/(m K))");
        // The values before the line would have no known unit. Plain texts may come first, but a
        // chart text fills word 18 and so counts as a value.
        if (!current_->tables.empty() || !current_->words.empty())
            return error(lineNo, "'units' comes before the material's values");
        unitsGiven_ = true;
        current_->us = t[1] == "us";
    }

    // Gives the answer and reports the fault itself; word lines and table lines call it first.
    bool unitsKnown(std::size_t lineNo) {
        if (!unitsGiven_) error(lineNo, "the material's 'units' line must come before its values");
        return unitsGiven_;
    }

    void textLine(std::size_t lineNo, std::string_view line, const TextField& field) {
        // name "text" | source [| note]; the text may hold '|' only inside its quotes.
        const auto open = line.find('"');
        // The first quote after the opening one ends the text, so a text cannot contain a double
        // quote.
        const auto close = open == line.npos ? line.npos : line.find('"', open + 1);
        if (open == line.npos || close == line.npos)
            return error(lineNo, "a text is written between double quotes");
        const std::string_view text = line.substr(open + 1, close - open - 1);
        // Splitting starts after the closing quote, which gives an empty field 0 and then the
        // source and the note, the same positions that sourceOf expects of other value lines.
        const auto rest = fieldsOf(line.substr(close + 1));
        if (!rest.empty() && !rest[0].empty())
            return error(lineNo, "only the source follows the closing quote");
        const std::string source = sourceOf(lineNo, rest);
        if (source.empty()) return;
        // One byte per character is what makes the size comparison below a comparison of field
        // widths.
        for (const char c : text)
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
                return error(lineNo, "a text may hold printable ASCII characters only");
        // A chart designation longer than its field (NFC-2, NFN-12) is kept by its number
        // in word 18 alone, which the engine names the chart from; the field stays blank.
        const bool longChart = field.name == "chart" && text.size() > field.width;
        if (text.size() > field.width && !longChart)
            return error(lineNo, "text of " + std::to_string(text.size()) +
                                     " characters does not fit the " + std::to_string(field.width) +
                                     "-character field '" + std::string(field.name) + "'");
        if (current_->texts.count(std::string(field.name)))
            return error(lineNo, "text '" + std::string(field.name) + "' given twice");
        // The chart text names the external-pressure chart; its number goes to word 18.
        const bool chart = field.name == "chart";
        const std::optional<double> chartNumber = chart ? chartNumberOf(text) : std::nullopt;
        if (chart && !chartNumber)
            return error(lineNo, "chart '" + std::string(text) +
                                     "' is not a chart designation (CS-1 to CS-6, HA-1 to HA-8, "
                                     "NFA-, NFC-, NFN-, NFT-, NFZ-, CI-1, CD-1, HT-1, HT-2)");
        // Copies only the text's own length; the blanks set by materialLine remain as padding.
        if (!longChart)
            std::memcpy(record_.data() + kTextOffset + field.from, text.data(), text.size());
        const std::string note = rest.size() > 2 ? std::string(rest[2]) : "";
        current_->texts[std::string(field.name)] = {lineNo, source, note};
        if (chart) {
            // Word 18 starts at byte 4 x 17 = 68.
            putFloat(record_, static_cast<std::size_t>(4 * (kChartWord - 1)),
                     static_cast<float>(*chartNumber));
            // The entry makes the dump list the chart number with the line and source of the text
            // it came from.
            current_->words[kChartWord] = {lineNo, source, note};
        }
    }

    // Checks the whole line before anything is written, so a refused line changes neither the
    // record nor the word map.
    void wordLine(std::size_t lineNo, const std::vector<std::string_view>& f,
                  const std::vector<std::string_view>& t, const WordName& w) {
        if (!unitsKnown(lineNo)) return;
        if (t.size() != 2) return error(lineNo, "'" + std::string(w.name) + "' takes one value");
        // The P-number is written as the code writes it (1, 5A, 10C) and stored as its code.
        const bool pNumber = w.at == kPNumberWord;
        // A plain number would refuse "5A", and as a number "5" would be stored as 5 instead of
        // 500, so word 16 has its own conversion.
        const std::optional<double> v = pNumber ? pNumberCode(t[1]) : number(t[1]);
        if (!v && pNumber)
            return error(lineNo, "'p-number' is a P-No. as the code writes it: a number 1 to 99, "
                                 "with a sub-letter A to K where it has one (1, 5A, 10C)");
        if (!v)
            return error(lineNo,
                         "value " + std::string(t[1]) + " is not a number a 32-bit real holds");
        const std::string source = sourceOf(lineNo, f);
        if (source.empty()) return;
        if (current_->words.count(w.at))
            return error(lineNo, "'" + std::string(w.name) + "' given twice");
        // Offset and map key both come from the word's position, which keeps the record and its
        // provenance in step: yield strength, word 20, goes to byte 76.
        putFloat(record_, static_cast<std::size_t>(4 * (w.at - 1)), static_cast<float>(*v));
        current_->words[w.at] = {lineNo, source, f.size() > 2 ? std::string(f[2]) : ""};
    }

    // table NAME [lowest T] first T step S [values v1 v2 ...] | source
    void tableStart(std::size_t lineNo, const std::vector<std::string_view>& f,
                    const std::vector<std::string_view>& t) {
        // A refused 'table' line opens no table, so the temperature lines below it are read as
        // ordinary lines and reported as unknown words.
        if (!unitsKnown(lineNo)) return;
        const TableName* name = t.size() >= 2 ? findTable(t[1]) : nullptr;
        if (!name) {
            std::string known;
            for (const auto& k : kTables)
                known += (known.empty() ? "" : ", ") + std::string(k.name);
            return error(lineNo, "'table' names one of: " + known);
        }
        PendingTable p;
        p.table = name;
        p.line = lineNo;
        bool firstGiven = false, stepGiven = false;
        std::vector<double> values;
        bool valuesGiven = false;
        // Keys and numbers come in pairs, in any order. 'values' has to stand last, because it
        // takes the remaining words of the field.
        for (std::size_t i = 2; i < t.size(); ++i) {
            const std::string_view key = t[i];
            if (key == "values") {
                valuesGiven = true;
                for (++i; i < t.size(); ++i) {
                    const auto v = number(t[i]);
                    if (!v) return error(lineNo, "value " + std::string(t[i]) + " is not a number");
                    values.push_back(*v);
                }
                break;
            }
            // A key at the end of the line has no word after it and gets the same message as one
            // followed by a word that is not a number.
            const auto v = i + 1 < t.size() ? number(t[i + 1]) : std::nullopt;
            if (!v) return error(lineNo, "'" + std::string(key) + "' takes a number");
            ++i;
            if (key == "lowest")
                p.lowest = *v, p.lowestGiven = true;
            else if (key == "first")
                p.first = *v, firstGiven = true;
            else if (key == "step")
                p.step = *v, stepGiven = true;
            else if (key == "last")
                p.last = *v, p.lastGiven = true;
            else
                return error(lineNo, "unknown table key '" + std::string(key) +
                                         "' (lowest, first, step, last, values)");
        }
        // The step divides the temperature span in fillGrid and rises along the grid, so it must
        // be above 0.
        if (!firstGiven || !stepGiven || !(p.step > 0))
            return error(lineNo, "a table gives its first temperature and a step above 0");
        if (!p.lowestGiven) p.lowest = p.first;
        if (p.lowest > p.first) return error(lineNo, "the lowest temperature lies above the first");
        // With 'values' the number of values already fixes the end of the grid, so a 'last' key
        // could only contradict it.
        if (p.lastGiven && (valuesGiven || p.last < p.first))
            return error(lineNo, "'last' ends the grid of published values, at or above 'first'");
        p.source = sourceOf(lineNo, f);
        if (p.source.empty()) return;
        if (f.size() > 2) p.note = std::string(f[2]);
        // Only placed tables are in this map; a table still open cannot be repeated, because its
        // lines do not get here.
        if (current_->tables.count(name->at))
            return error(lineNo, "table '" + std::string(name->name) + "' given twice");
        if (valuesGiven) {
            // The grid values themselves (0 a gap).
            if (values.empty() || values.back() == 0)
                return error(lineNo, "the values end with a gap (0): the last value must be one");
            // All values of this form share one line and one source, and zeros are marked as gaps
            // for the dump.
            std::vector<Provenance> from(values.size(), Provenance{lineNo, p.source, ""});
            for (std::size_t i = 0; i < values.size(); ++i)
                if (values[i] == 0) from[i].note = "gap";
            placeTable(p, values, from);
            return;
        }
        // From here on lines go to tableLine until 'end'.
        table_ = std::move(p);
    }

    // Inside a table: "T value [| source [| note]]" or "end".
    void tableLine(std::size_t lineNo, const std::vector<std::string_view>& f,
                   const std::vector<std::string_view>& t) {
        if (t.size() == 1 && t[0] == "end" && f.size() == 1) {
            // Takes the table out and closes it before the grid is filled, so a fault in fillGrid
            // does not leave it open for the lines that follow.
            PendingTable p = std::move(*table_);
            table_.reset();
            return fillGrid(p);
        }
        if (t.size() != 2)
            return error(lineNo, "a table line is: temperature value [| source], or end");
        const auto temp = number(t[0]);
        const auto v = number(t[1]);
        if (!temp || !v) return error(lineNo, "a table line holds two numbers");
        // In the grid a 0 means a gap, so it cannot also stand for a published value.
        if (*v == 0) return error(lineNo, "a published value of 0: leave the temperature out");
        std::string source = table_->source;
        if (f.size() > 1) {
            source = sourceOf(lineNo, f);
            if (source.empty()) return;
        }
        // Strictly rising temperatures let fillGrid search forward only, and they keep its
        // interpolation from dividing by zero when a temperature is repeated.
        if (!table_->points.empty() && *temp <= table_->points.back().t)
            return error(lineNo, "temperatures must rise from line to line");
        table_->points.push_back({*temp, *v, lineNo, source});
    }

    // The grid from the first temperature in steps to the last published temperature (or to
    // the table's 'last' temperature, which lies within the published ones): a published
    // value where the grid meets one, else the linear interpolation between the published
    // values on either side.
    void fillGrid(const PendingTable& p) {
        const auto& pts = p.points;
        if (pts.empty()) return error(p.line, "the table holds no value");
        // A grid starting below the first published value would need extrapolation. The small
        // allowance absorbs rounding in the decimal input.
        if (p.first < pts.front().t - 1e-9)
            return error(p.line, "the first temperature " + fmt(p.first) +
                                     " lies below the first published value (" +
                                     fmt(pts.front().t) + ")");
        if (p.lastGiven && p.last > pts.back().t + 1e-9)
            return error(p.line, "the last temperature " + fmt(p.last) +
                                     " lies above the last published value (" +
                                     fmt(pts.back().t) + ")");
        const double end = p.lastGiven ? p.last : pts.back().t;
        const double span = (end - p.first) / p.step;
        // Far above the number of values that fit in a record, this limit stops a tiny step from
        // filling huge vectors before placeTable could refuse them.
        if (span > 1000) return error(p.line, "the table runs past word 305");
        // A negative span, where the grid starts above the last published value, becomes -1 and is
        // refused below.
        const long n = span >= 0 ? std::lround(span) : -1;
        // The end must be a whole number of steps from the first temperature. From 100 in steps of
        // 50, an end of 275 gives 3.5 steps and is refused, while 300 gives 4 steps and so five
        // values.
        if (n < 0 || std::fabs(span - static_cast<double>(n)) > 1e-6)
            return error(p.lastGiven ? p.line : pts.back().line,
                         "the last temperature " + fmt(end) + " is not on the grid " +
                             fmt(p.first) + " + n x " + fmt(p.step));
        std::vector<double> values;
        std::vector<Provenance> from;
        for (long k = 0; k <= n; ++k) {
            // Computed from k each time instead of by repeated addition, so rounding errors do not
            // build up along the grid.
            const double t = p.first + static_cast<double>(k) * p.step;
            std::size_t i = 0;
            while (i + 1 < pts.size() && pts[i + 1].t <= t + 1e-9) ++i;
            // After the search, i is the last published point at or below t. When it meets t, the
            // published value is taken unchanged with its own line and source.
            if (std::fabs(pts[i].t - t) <= 1e-9) {
                values.push_back(pts[i].v);
                from.push_back({pts[i].line, pts[i].source, ""});
                continue;
            }
            const auto& a = pts[i];
            const auto& b = pts[i + 1];
            // With 20 published at 100 and 16 at 200, the grid value at 150 is 20 + (16 - 20) x 50
            // / 100 = 18.
            values.push_back(a.v + (b.v - a.v) * (t - a.t) / (b.t - a.t));
            // The line and source are those of the lower point; the note names the lines of both.
            from.push_back({a.line, a.source,
                            "interpolated between " + fmt(a.t) + " (line " +
                                std::to_string(a.line) + ") and " + fmt(b.t) + " (line " +
                                std::to_string(b.line) + ")"});
        }
        placeTable(p, values, from);
    }

    // Writes a table into the record when it fits before the next table position.
    void placeTable(const PendingTable& p, const std::vector<double>& values,
                    const std::vector<Provenance>& from) {
        const long at = p.table->at;
        // Four heading words (lowest, first, step, highest) stand before the values. An
        // allowable-stress table at 146 with 20 values has its values in words 150 to 169.
        const long last = at + 3 + static_cast<long>(values.size());
        long room = kLastWord;
        const TableName* next = nullptr;
        // Narrows the room to the nearest table position after this one. The yield table skips 191
        // and so ends at word 205, which leaves room for 205 - 181 - 3 = 21 values.
        for (const auto& k : kTables)
            if (k.at > at && k.at - 1 < room) {
                // A yield table may run on over the further strength table's place, which
                // is then served from it.
                if (at == 181 && k.at == 191) continue;
                room = k.at - 1;
                next = &k;
            }
        if (last > room)
            return error(p.line,
                         "the " + std::string(p.table->name) + " table (" + std::to_string(at) +
                             ") needs words " + std::to_string(at) + " to " + std::to_string(last) +
                             (next ? " and runs into the place of the " + std::string(next->name) +
                                         " table at " + std::to_string(next->at)
                                   : " and runs past word " + std::to_string(kLastWord)) +
                             " (" + std::to_string(room - at - 3) + " values fit)");
        // A long yield table and a strength table of their own cannot share words 191 on;
        // nor can a strength table of a bank that serves it from the yield table.
        const auto yieldAt = current_->tables.find(181), strengthAt = current_->tables.find(191);
        // True when the yield table, either the one being placed or one already stored, goes
        // beyond its own six values. A seventh value ends at 181 + 3 + 7 = 191.
        const bool yieldRunsOn =
            (at == 181 && last > kYieldOwnLast) ||
            (yieldAt != current_->tables.end() &&
             yieldAt->second.position + 3 + static_cast<long>(yieldAt->second.values.size()) >
                 kYieldOwnLast);
        if (at == 191 && (yieldRunsOn || strengthFromYield(current_->number)))
            return error(p.line, "the strength table (191) is served from the yield table here: "
                                 "this material can hold none of its own");
        // The same conflict in the other order, when the strength table came first. Both tests are
        // needed because a source may give its tables in any order.
        if (at == 181 && last > kYieldOwnLast && strengthAt != current_->tables.end())
            return error(p.line, "the yield table (181) runs on over words 191 to " +
                                     std::to_string(last) +
                                     ", where this material holds a strength table");
        // Everything is checked by now, so the stored table and the record bytes are written
        // together and agree.
        BankTable table;
        table.name = std::string(p.table->name);
        table.position = at;
        table.lowest = static_cast<float>(p.lowest);
        table.first = static_cast<float>(p.first);
        table.step = static_cast<float>(p.step);
        // Derived from the number of values: first 100, step 50 and five values give 300. This is
        // why a list may not end with a gap.
        table.highest =
            static_cast<float>(p.first + p.step * static_cast<double>(values.size() - 1));
        for (double v : values) table.values.push_back(static_cast<float>(v));
        table.valueFrom = from;
        table.from = {p.line, p.source, p.note};
        // The order of these four is the layout of the heading; the dump reads them back from at
        // to at + 3.
        const float head[4] = {table.lowest, table.first, table.step, table.highest};
        for (long i = 0; i < 4; ++i)
            putFloat(record_, static_cast<std::size_t>(4 * (at - 1 + i)), head[i]);
        // The first value goes to word at + 4, which starts at byte 4 (at + 3). For the table at
        // 146 that is word 150, byte 596.
        for (std::size_t i = 0; i < table.values.size(); ++i)
            putFloat(record_, static_cast<std::size_t>(4 * (at + 3) + 4 * static_cast<long>(i)),
                     table.values[i]);
        current_->tables[at] = std::move(table);
    }

    // Runs at each 'material' line and once at the end of the text, and does nothing when no
    // material is open.
    void finishMaterial() {
        if (!current_) return;
        BankMaterial m = std::move(*current_);
        // Closed before the checks, so each return below leaves no material open.
        current_.reset();
        if (!unitsGiven_)
            return error(m.line, "material " + std::to_string(m.number) + " has no 'units' line");
        // Records are numbered from 1 in the order in which materials are accepted, not by
        // material number; one that is dropped here takes no number.
        const long record = static_cast<long>(out_.materials.size()) + 1;
        // Also protects the index, whose size is fixed: an entry beyond it would be written past
        // its end.
        if (record > spec_->entries)
            return error(m.line, out_.bank + " holds at most " + std::to_string(spec_->entries) +
                                     " materials");
        m.record = record;
        putFloat(record_, 0, static_cast<float>(m.number));
        // The unit flag is what tells a reader of the record how its values are meant, since they
        // are stored as given.
        putFloat(record_, 4, m.us ? 1.f : 2.f);
        // The index holds 16-bit integers with the low byte first: 11001 is 0x2AF9 and is stored
        // as F9 2A. The ranges of the banks end at 26999, within the 32767 that a signed entry can
        // hold; a new range has to stay below that too.
        const auto n16 = static_cast<std::uint16_t>(static_cast<std::int16_t>(m.number));
        out_.index[static_cast<std::size_t>(2 * (record - 1))] = static_cast<std::byte>(n16 & 0xFF);
        out_.index[static_cast<std::size_t>(2 * (record - 1) + 1)] =
            static_cast<std::byte>(n16 >> 8);
        // Records are appended without gaps, so record r starts at (r - 1) x kBankRecordBytes, the
        // offset that the dump computes.
        out_.property.insert(out_.property.end(), record_.begin(), record_.end());
        out_.materials.push_back(std::move(m));
    }

    BankBuild out_;
    // Points into the list returned by banks(); null until a valid bank line has been read.
    const BankSpec* spec_ = nullptr;
    std::map<long, std::size_t> seen_;  // material -> its line
    std::optional<BankMaterial> current_;
    // Belongs to the open material and is reset by materialLine.
    bool unitsGiven_ = false;
    // The bytes of the open material, reused from one material to the next.
    std::vector<std::byte> record_;
    std::optional<PendingTable> table_;
};

// ---- the dump ----

std::string pad(std::string s, std::size_t w) {
    // Pads but does not cut, so a text wider than its column pushes the rest of the line to the
    // right.
    if (s.size() < w) s.append(w - s.size(), ' ');
    return s;
}

// Gives "path:line source", with the note in brackets when there is one.
std::string where(const std::string& sourcePath, const Provenance& p) {
    std::string s = sourcePath + ":" + std::to_string(p.line) + " " + p.source;
    if (!p.note.empty()) s += " (" + p.note + ")";
    return s;
}

}  // namespace

BankBuild buildBank(std::string_view source) {
    // A fresh builder for each call, as its state does not survive a run.
    return BankBuilder().run(source);
}

namespace {

// The bank built from a source file; none on a fault, with the exit code in `rc` (2 the
// source cannot be read, 1 it has faults) and the diagnostics in `err`.
std::optional<BankBuild> buildFromFile(const std::string& sourcePath, std::string& err, int& rc) {
    std::string text;
    if (!readWholeFile(sourcePath, text, err)) {
        rc = 2;
        return std::nullopt;
    }
    BankBuild b = buildBank(text);
    if (!b.ok()) {
        // Appends to err, so text the caller has already put there is kept.
        err += formatDiagnostics(sourcePath, b.errors);
        rc = 1;
        return std::nullopt;
    }
    return b;
}

}  // namespace

// Writes nothing when the source has a fault. The return code is 0 for success, 1 for a faulty
// source and 2 when a file cannot be read or written.
int buildBankFiles(const std::string& sourcePath, const std::string& indexPath,
                   const std::string& propertyPath, std::string& err) {
    int rc = 0;
    const auto built = buildFromFile(sourcePath, err, rc);
    if (!built) return rc;
    const BankBuild& b = *built;
    // The index is written first, and the first write that fails ends the loop.
    for (const auto& [path, bytes] : {std::pair{indexPath, &b.index}, {propertyPath, &b.property}})
        if (!writeWholeFile(path, *bytes, err)) return 2;
    return 0;
}

// Works from the source, not from bank files on disk, so the whole source must be free of faults
// even when only one material is wanted.
int dumpBankMaterial(const std::string& sourcePath, long materialNumber, std::string& out,
                     std::string& err) {
    int rc = 0;
    const auto built = buildFromFile(sourcePath, err, rc);
    if (!built) return rc;
    const BankBuild& b = *built;
    const auto it = std::find_if(b.materials.begin(), b.materials.end(),
                                 [&](const BankMaterial& m) { return m.number == materialNumber; });
    if (it == b.materials.end()) {
        err += sourcePath + ": " + b.bank + " holds no material " + std::to_string(materialNumber) +
               "\n";
        return 1;
    }
    const BankMaterial& m = *it;
    // The record number counts from 1: record 3 starts after two full records.
    const std::size_t base = static_cast<std::size_t>(m.record - 1) * kBankRecordBytes;
    // Decodes a 1-based word of this record from the property bytes, so the dump shows the rounded
    // value that was stored and not the text of the source.
    auto word = [&](long w) {
        return getFloat(b.property, base + static_cast<std::size_t>(4 * (w - 1)));
    };
    // Keeps each source id once, in the order of first use, for the list at the end.
    std::vector<std::string> used;
    auto use = [&](const std::string& id) {
        if (std::find(used.begin(), used.end(), id) == used.end()) used.push_back(id);
    };

    out += b.bank + " material " + fmt(word(1)) + ": record " + std::to_string(m.record) + " of " +
           b.bank + "P, index entry " + std::to_string(m.record) + " of " + b.bank +
           "I; stored in " + (m.us ? "US customary" : "SI") + " units (word 2 = " + fmt(word(2)) +
           ")\n";
    out += "\nwords\n";
    for (const auto& [w, from] : m.words) {
        // Not null, since the keys of this map are positions taken from kWords. Words 1 and 2 have
        // no entry in the map and appear in the heading instead.
        const WordName* n = byPosition(kWords, w);
        out += "  w" + pad(std::to_string(w), 4) + pad(std::string(n->name), 18) +
               pad(fmt(word(w)), 12) + pad(unitName(n->unit, m.us), 30) + std::string(n->meaning) +
               "\n      " + where(sourcePath, from) + "\n";
        use(from.source);
    }
    out += "\ntexts\n";
    // Follows the order of the fields in the record and skips those the material does not set.
    for (const auto& f : kTexts) {
        const auto t = m.texts.find(std::string(f.name));
        if (t == m.texts.end()) continue;
        // Cut from the record at its full width and then stripped of the padding. A chart
        // designation too long for its field therefore shows as an empty text, while its number
        // stands among the words.
        std::string value(
            reinterpret_cast<const char*>(b.property.data()) + base + kTextOffset + f.from,
            f.width);
        while (!value.empty() && value.back() == ' ') value.pop_back();
        out += "  " + pad(std::string(f.name), 8) + "\"" + value + "\"  " + std::string(f.meaning) +
               "\n      " + where(sourcePath, t->second) + "\n";
        use(t->second.source);
    }
    for (const auto& [at, t] : m.tables) {
        // Not null for the same reason as above: a table is stored under its position in kTables.
        const TableName* n = byPosition(kTables, at);
        const char* deg = unitName(Unit::Temperature, m.us);
        out += "\ntable " + t.name + " at " + std::to_string(at) + " (" + std::string(n->meaning) +
               ", " + unitName(n->unit, m.us) + "): lowest " + fmt(word(at)) + " " + deg +
               ", first " + fmt(word(at + 1)) + " " + deg + ", step " + fmt(word(at + 2)) + " " +
               deg + ", highest " + fmt(word(at + 3)) + " " + deg + "\n      " +
               where(sourcePath, t.from) + "\n";
        use(t.from.source);
        for (std::size_t i = 0; i < t.values.size(); ++i) {
            // Skips the four heading words, so value 0 of the table at 146 is read from word 150.
            const long w = at + 4 + static_cast<long>(i);
            const double temp = static_cast<double>(t.first) + static_cast<double>(i) * t.step;
            out += "  " + pad(fmt(temp) + " " + deg, 10) + pad(fmt(word(w)), 12) +
                   where(sourcePath, t.valueFrom[i]) + "\n";
            // valueFrom has one entry per value in both table forms, so the same index serves both
            // lists.
            use(t.valueFrom[i].source);
        }
    }
    out += "\nsources\n";
    // The lookup finds each id, because sourceOf accepted only declared ones.
    for (const auto& id : used) out += "  " + pad(id, 10) + b.sources.at(id) + "\n";
    return 0;
}

// Returns -1 for a command that is neither 'bank' nor 'dump', without printing anything, so the
// caller can tell "not mine" from a result. Wrong arguments give a usage line and 2.
int bankCommand(int argc, char** argv) {
    const std::string command = argc >= 2 ? argv[1] : "";
    std::string err;
    std::string out;
    int rc = -1;
    if (command == "bank") {
        if (argc != 5) {
            std::fputs("usage: kalvo_databuild bank SOURCE INDEX PROPERTY\n", stderr);
            return 2;
        }
        rc = buildBankFiles(argv[2], argv[3], argv[4], err);
    } else if (command == "dump") {
        const auto n = argc == 4 ? number(argv[3]) : std::nullopt;
        // The same test for a whole number as in a 'material' line, again before the cast to long.
        if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e9) {
            std::fputs("usage: kalvo_databuild dump SOURCE MATERIAL\n", stderr);
            return 2;
        }
        rc = dumpBankMaterial(argv[2], static_cast<long>(*n), out, err);
    } else {
        return -1;
    }
    // Both texts are written whatever the result; after a failed dump, out is still empty and only
    // the diagnostics appear.
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return rc;
}

}  // namespace kalvo::databuild
