/*
 * Turns a line-based text description of a table into the bytes of a file of fixed-length records,
 * or into a list of faults. TableBuilder::run() first passes the lines to handle(), which keeps
 * header directives in members and stores lines with a '|' as rows; build() then checks the header
 * and lets the named form lay out its records. The header has to be complete before the first row.
 * Both phases add to one fault list, and the bytes are handed out only when it is empty.
 * ratingPsig() holds no state and does the unit conversion for the ratings form.
 */
#include "flangetables.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kalvo::databuild {

namespace {

// Cuts blanks and tabs from both ends and returns a view into the same text, so the result lives
// only as long as `s` does. Text of nothing but blanks gives an empty view.
std::string_view stripped(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // The last position is always found here, because the search above has already met a character
    // that is not blank.
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Empty fields are kept, so a caller can count fields to check a row: "a||b" gives three, and an
// empty text gives one empty field.
std::vector<std::string_view> fieldsOf(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const auto at = s.find(sep, start);
        out.push_back(
            stripped(s.substr(start, at == std::string_view::npos ? s.npos : at - start)));
        // The test comes after the push, so the piece behind the last separator is stored too.
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

// Splits at single blanks and drops the empty pieces, so a run of blanks counts as one separator.
std::vector<std::string_view> tokens(std::string_view s) {
    std::vector<std::string_view> out;
    for (const auto f : fieldsOf(s, ' '))
        if (!f.empty()) out.push_back(f);
    return out;
}

// Takes the text only when all of it is a finite number. std::from_chars skips no leading blanks
// and ignores the locale, so the decimal sign is a point on every machine.
std::optional<double> number(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Reading must end at the end of the text, which refuses "12mm". The isfinite test is needed
    // because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Same rule as number(), but for integers: "3.0" is refused because reading stops at the point,
// and a value too large for long long comes back as an error code.
std::optional<long long> whole(std::string_view s) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// A nominal size: "24", "0.75", "1/2" or "1-1/4".
std::optional<double> nominalSize(std::string_view s) {
    // Plain decimals are settled first; what follows sees only text that is not a number as it
    // stands.
    if (const auto v = number(s)) return v;
    const auto slash = s.find('/');
    // Without a slash there is no fraction to read, so "1-2" is refused here.
    if (slash == std::string_view::npos) return std::nullopt;
    const auto dash = s.find('-');
    double integral = 0;
    std::string_view fraction = s;
    // With a dash the text is a whole part and a fraction: "1-1/4" gives integral 1 and fraction
    // "1/4", and the result is 1 + 1/4 = 1.25. Without one, "1/2" keeps integral 0 and gives 0.5.
    if (dash != std::string_view::npos) {
        const auto w = whole(s.substr(0, dash));
        if (!w) return std::nullopt;
        integral = static_cast<double>(*w);
        fraction = s.substr(dash + 1);
    }
    const auto at = fraction.find('/');
    const auto num = whole(fraction.substr(0, at));
    const auto den = whole(fraction.substr(at + 1));
    // A denominator of 0 must stop here, before the division below.
    if (!num || !den || *den <= 0) return std::nullopt;
    return integral + static_cast<double>(*num) / static_cast<double>(*den);
}

// Writes the low `size` bytes of `v`, lowest first, whatever the byte order of the machine that
// runs the build. `size` may be at most 8, the width of the value.
void putLE(std::byte* out, std::uint64_t v, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::byte>((v >> (8 * i)) & 0xFF);
}

// How a value is stored: Real4 as a 32-bit float, Int2 and Int4 as signed integers of 2 and 4
// bytes. A new kind needs its length in Column::size(), its name in parseColumn() and its limits
// in encode().
enum class ColType { Real4, Int2, Int4 };

// A column of a row: where its value goes and how it is stored.
struct Column {
    std::int64_t offset = 0;  // byte offset in the record
    ColType type = ColType::Real4;
    double divisor = 1;  // the source value is divided by it (reals only)
    std::size_t size() const { return type == ColType::Int2 ? 2 : 4; }
};

// "w3:r4", "w6:r4/25.4", "h2:i2", "b9:i4".
std::optional<Column> parseColumn(std::string_view s, std::string& why) {
    // On failure the reason goes to `why` and the result is empty; `why` is left alone on success.
    const auto colon = s.find(':');
    // The colon must stand at index 2 or later, which leaves room for the unit letter and at least
    // one digit.
    if (colon == std::string_view::npos || colon < 2) {
        why = "a column is written position:type, for example w3:r4 or w1:r4/25.4";
        return std::nullopt;
    }
    Column c;
    // The letter gives the unit in bytes, and 0 marks a letter that is not known. Positions count
    // from 1 in that unit, so w3 starts at byte (3 - 1) * 4 = 8 and h2 at byte (2 - 1) * 2 = 2.
    const std::int64_t unit = s[0] == 'w' ? 4 : s[0] == 'h' ? 2 : s[0] == 'b' ? 1 : 0;
    const auto n = whole(s.substr(1, colon - 1));
    // The upper limit keeps the multiplication by the unit below within a sensible range; whether
    // the column fits the record is found later by columnsFit(), when the record length is known.
    if (unit == 0 || !n || *n < 1 || *n > kMaxFileBytes) {
        why = "bad column position '" + std::string(s.substr(0, colon)) +
              "' (w<n> word, h<n> halfword or b<n> byte, counted from 1)";
        return std::nullopt;
    }
    c.offset = (*n - 1) * unit;
    std::string_view type = s.substr(colon + 1);
    const auto slash = type.find('/');
    // The divisor is taken off first, so that the comparison with the type names below sees "r4"
    // and not "r4/25.4".
    if (slash != std::string_view::npos) {
        const auto d = number(type.substr(slash + 1));
        if (!d || *d <= 0) {
            why = "a divisor must be a number above 0";
            return std::nullopt;
        }
        c.divisor = *d;
        type = type.substr(0, slash);
    }
    if (type == "r4")
        c.type = ColType::Real4;
    else if (type == "i2")
        c.type = ColType::Int2;
    else if (type == "i4")
        c.type = ColType::Int4;
    else {
        why = "unknown column type '" + std::string(type) + "' (r4, i2, i4)";
        return std::nullopt;
    }
    // The test looks at the value, so an integer column written with "/1" passes: dividing by 1
    // changes nothing.
    if (c.type != ColType::Real4 && c.divisor != 1) {
        why = "only real columns take a divisor";
        return std::nullopt;
    }
    return c;
}

// Encodes one value of a column, or says what is wrong.
std::optional<std::string> encode(std::string_view text, const Column& c, std::byte* out) {
    // An empty result means success, and a text is the fault. Bytes are written only on success,
    // so a refused value leaves `out` as it was.
    const auto v = number(text);
    if (!v) return "value " + std::string(text) + " is not a number";
    if (c.type == ColType::Real4) {
        // The division is done in double and narrowed once at the end. With the column w6:r4/25.4
        // a source value of 50.8 is stored as 2.
        const double x = *v / c.divisor;
        // The limit is tested before the cast, because converting a double beyond the range of
        // float is undefined behaviour.
        if (std::fabs(x) > std::numeric_limits<float>::max())
            return "value " + std::string(text) + " does not fit a 32-bit real";
        putLE(out, std::bit_cast<std::uint32_t>(static_cast<float>(x)), 4);
        return std::nullopt;
    }
    // Both limits are held as double, which represents every 32-bit integer exactly, so the
    // comparisons below are exact.
    const double lo = c.type == ColType::Int2 ? std::numeric_limits<std::int16_t>::min()
                                              : std::numeric_limits<std::int32_t>::min();
    const double hi = c.type == ColType::Int2 ? std::numeric_limits<std::int16_t>::max()
                                              : std::numeric_limits<std::int32_t>::max();
    if (*v != std::trunc(*v)) return "value " + std::string(text) + " is not a whole number";
    if (*v < lo || *v > hi) return "value " + std::string(text) + " does not fit its integer";
    // Going through a signed 64-bit integer keeps the two's complement pattern of a negative
    // value: -1 in an Int2 column is written as the bytes FF FF.
    putLE(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(*v)), c.size());
    return std::nullopt;
}

// An empty field and a lone "-" both mean that the source has no value there. writeValues() skips
// such a field, and the ratings form counts it as not rated.
bool notGiven(std::string_view field) {
    return field.empty() || field == "-";
}

// A table line kept until build(). The fields are views and own no text, so the text that
// forEachLine() hands out must outlive the whole run; the line number is kept for faults found
// later.
struct Row {
    std::size_t line;
    std::vector<std::string_view> fields;
};

constexpr long kGroupsPerMajor = 20;  // rating record = 20 (major - 1) + minor

// Gathers and builds one source. Its members fill up as lines arrive and run() moves the results
// out, so an object serves for a single run.
class TableBuilder {
  public:
    BuildResult run(std::string_view source) {
        forEachLine(source, [this](std::size_t lineNo, std::string_view line) {
            handle(lineNo, stripped(line));
        });
        // Runs even when the header or a row already had a fault, so that one run reports as many
        // faults as it can.
        build();
        BuildResult r;
        // The test has to come before errors_ is moved away on the next line. With any fault the
        // caller gets no bytes, even if records were already written.
        if (errors_.empty()) r.bytes = std::move(bytes_);
        r.errors = std::move(errors_);
        return r;
    }

  private:
    void error(std::size_t line, std::string message) {
        errors_.push_back({line, std::move(message)});
    }

    void handle(std::size_t lineNo, std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        // A bar anywhere makes the line a row, so a directive cannot contain one.
        if (line.find('|') != std::string_view::npos) {
            rows_.push_back({lineNo, fieldsOf(line, '|')});
            return;
        }
        // The line is not empty at this point, so there is a first word to read.
        const auto w = tokens(line);
        const std::string verb(w[0]);
        if (!rows_.empty()) return error(lineNo, "'" + verb + "' must come before the first row");
        // Handled before the duplicate test below, so a source may name several references, each
        // on its own line.
        if (verb == "source") {
            sources_ = true;
            return;
        }
        // The verb counts as given even when its values turn out to be bad. require() then stays
        // quiet about it, and the user sees one fault and not two.
        if (!seen_.insert(verb).second) return error(lineNo, "'" + verb + "' given twice");
        const std::vector<std::string_view> args(w.begin() + 1, w.end());
        if (verb == "form") {
            if (args.size() == 1) form_ = std::string(args[0]);
            if (form_ != "table" && form_ != "ansi-dimensions" && form_ != "b165-ratings")
                error(lineNo, "unknown table form (table, ansi-dimensions, b165-ratings)");
        } else if (verb == "record-length" || verb == "records" || verb == "index-records") {
            const auto n = args.size() == 1 ? whole(args[0]) : std::nullopt;
            // A limit on each number alone; allocate() tests the product of record count and
            // length.
            if (!n || *n < 1 || *n > kMaxFileBytes)
                return error(lineNo, "'" + verb + "' needs a whole number from 1 to " +
                                         std::to_string(kMaxFileBytes));
            (verb == "record-length" ? recordLength_
             : verb == "records"     ? records_
                                     : indexRecords_) = *n;
        } else if (verb == "columns") {
            for (const auto a : args) {
                std::string why;
                const auto c = parseColumn(a, why);
                // Stops at the first bad column, leaving the earlier ones in columns_; the fault
                // recorded here already rules out any output.
                if (!c) return error(lineNo, why);
                columns_.push_back(*c);
            }
            if (columns_.empty()) error(lineNo, "'columns' names no column");
        } else if (verb == "classes" || verb == "sizes" || verb == "temperatures-F" ||
                   verb == "temperatures-C" || verb == "bar-to-psi" || verb == "psig-step") {
            auto& list = lists_[verb];
            // Remembered so that listHolds() can put a fault about the number of values on the
            // line that gave them.
            listLines_[verb] = lineNo;
            for (const auto a : args) {
                const auto v = verb == "sizes" ? nominalSize(a) : number(a);
                if (!v)
                    return error(lineNo, "'" + verb + "': " + std::string(a) + " is not a number");
                // Strictly ascending, so a value given twice is refused as well. ratingPsig()
                // needs this of its grid: it looks for the first temperature not below the wanted
                // one and divides by the difference of two neighbours.
                if (!list.empty() && *v <= list.back() && verb != "bar-to-psi" &&
                    verb != "psig-step")
                    return error(lineNo, "'" + verb + "' must be ascending");
                list.push_back(*v);
            }
            if (list.empty()) error(lineNo, "'" + verb + "' gives no value");
            // The comparison is written with a negation so that anything not shown to be 1 or more
            // is refused.
            if (verb == "psig-step" && (list.size() != 1 || !(list.front() >= 1)))
                error(lineNo, "'psig-step' is one number of psi, 1 or more");
        } else {
            error(lineNo, "unknown directive '" + verb + "'");
        }
    }

    // Header items a form needs; false (with a fault for each) when any is missing.
    bool require(std::initializer_list<const char*> items) {
        bool ok = true;
        for (const char* item : items) {
            if (!seen_.count(item)) {
                error(0, std::string("the source gives no '") + item + "'");
                ok = false;
            }
        }
        return ok;
    }

    // A header list holds from `least` to `most` values; a fault on the list's line (or on
    // the source as a whole when it gives none) otherwise.
    bool listHolds(const std::string& verb, std::size_t least, std::size_t most) {
        const std::size_t n = lists_[verb].size();
        if (n >= least && n <= most) return true;
        // Words the expected count for the message: "1" for an exact one, "1 or more" when `most`
        // is the largest size_t, and a range otherwise.
        const std::string takes = least == most ? std::to_string(least)
                                  : most == std::numeric_limits<std::size_t>::max()
                                      ? std::to_string(least) + " or more"
                                      : std::to_string(least) + " to " + std::to_string(most);
        const auto at = listLines_.find(verb);
        error(at == listLines_.end() ? 0 : at->second,
              "'" + verb + "' gives " + std::to_string(n) + " value(s); the form takes " + takes);
        return false;
    }

    // Sets the size of the file and fills it with zeros, so records, columns and ratings that no
    // row gives read as 0. It must run before the first call of at(), and recordLength_ must be
    // known.
    bool allocate(std::int64_t records) {
        if (records * recordLength_ > kMaxFileBytes) {
            error(0, "records x record-length exceeds " + std::to_string(kMaxFileBytes) + " bytes");
            return false;
        }
        records_ = records;
        bytes_.assign(static_cast<std::size_t>(records * recordLength_), std::byte{0});
        return true;
    }

    // Records count from 1 and offsets from 0: with 80-byte records, record 3 and offset 8 give
    // byte 168. Nothing is tested here, so callers must have checked both numbers against the
    // allocated size.
    std::byte* at(std::int64_t record, std::int64_t offset) {
        return bytes_.data() + (record - 1) * recordLength_ + offset;
    }

    // Checks the columns against the record length and each other, which is what lets
    // writeValues() write without a test of its own. In a 16-byte record w4:r4 ends exactly at
    // byte 16 and fits, while w5:r4 does not.
    bool columnsFit(std::size_t line) {
        std::set<std::int64_t> taken;
        for (const Column& c : columns_) {
            if (c.offset + static_cast<std::int64_t>(c.size()) > recordLength_) {
                error(line, "a column runs past the end of the " + std::to_string(recordLength_) +
                                "-byte record");
                return false;
            }
            // Claims each byte of the column in turn. After w1:r4 has taken offsets 0 to 3, h2:i2
            // meets offset 2 and is reported as sharing byte 3, counted from 1 as in the source.
            for (std::int64_t b = c.offset; b < c.offset + static_cast<std::int64_t>(c.size()); ++b)
                if (!taken.insert(b).second) {
                    error(line, "two columns share byte " + std::to_string(b + 1));
                    return false;
                }
        }
        return true;
    }

    // Writes the values of a row's fields from `first` on into record `record`.
    void writeValues(const Row& row, std::size_t first, std::int64_t record) {
        // Columns and fields pair up by order, so the caller must have checked that the row has a
        // field for each column after `first`.
        for (std::size_t k = 0; k < columns_.size(); ++k) {
            const std::string_view f = row.fields[first + k];
            // A field without a value leaves the zeros from allocate() in place.
            if (notGiven(f)) continue;
            if (const auto fault = encode(f, columns_[k], at(record, columns_[k].offset)))
                error(row.line, *fault);
        }
    }

    void build() {
        if (form_.empty()) return error(0, "the source names no 'form'");
        // This fault does not end the build, so the faults of the rows are still reported beside
        // it.
        if (!sources_)
            error(0, "the source names no 'source' (the public reference of its values)");
        if (!require({"record-length"})) return;
        if (form_ == "table") return buildTable();
        if (form_ == "ansi-dimensions") return buildDimensions();
        buildRatings();
    }

    void buildTable() {
        // The order matters: records_ has a meaning only once require() has found the directive,
        // and the rows below write into the buffer that allocate() makes.
        if (!require({"records", "columns"}) || !allocate(records_) || !columnsFit(0)) return;
        std::set<long long> done;
        for (const Row& row : rows_) {
            if (row.fields.size() != columns_.size() + 1) {
                error(row.line, "a row has the record number and " +
                                    std::to_string(columns_.size()) + " values, not " +
                                    std::to_string(row.fields.size()) + " fields");
                continue;
            }
            const auto rec = whole(row.fields[0]);
            if (!rec || *rec < 1 || *rec > records_) {
                error(row.line, "the record number must be from 1 to " + std::to_string(records_));
                continue;
            }
            // Rows may come in any order, but a second row for a record would overwrite the first
            // unnoticed, so it is refused.
            if (!done.insert(*rec).second) {
                error(row.line, "record " + std::to_string(*rec) + " is given twice");
                continue;
            }
            writeValues(row, 1, *rec);
        }
    }

    // Position (1-based) of a value in a header list, or 0.
    long position(const char* list, double v) const {
        const auto it = lists_.find(list);
        if (it == lists_.end()) return 0;
        for (std::size_t i = 0; i < it->second.size(); ++i)
            if (std::fabs(it->second[i] - v) < 1e-9) return static_cast<long>(i + 1);
        return 0;
    }

    void buildDimensions() {
        if (!require({"index-records", "columns", "classes", "sizes"}) || !columnsFit(0)) return;
        constexpr auto kAny = std::numeric_limits<std::size_t>::max();
        if (!listHolds("classes", 1, kAny) || !listHolds("sizes", 1, kAny)) return;
        // An index record is a run of 4-byte words, one per size. The index records split into two
        // equal sets, the first for series A and the second for series B.
        const std::int64_t perRecord = recordLength_ / 4;
        const std::int64_t perSet = indexRecords_ / 2;
        const auto classes = static_cast<std::int64_t>(lists_["classes"].size());
        const auto sizes = static_cast<std::int64_t>(lists_["sizes"].size());
        // Each class takes two index records, which together hold one word per size. With 80-byte
        // records and 20 index records there are 20 words per record and 10 records per set, so at
        // most 5 classes and 40 sizes fit.
        if (indexRecords_ % 2 != 0 || 2 * classes > perSet || sizes > 2 * perRecord)
            return error(0,
                         "the index records do not hold two sets of two records per class "
                         "with every size");

        // Keys and data records: a row of values gets the next data record, a "same" row
        // the record of the row it names.
        struct Entry {
            const Row* row;
            long set, cls, size;
            std::optional<double> sameAs;
            std::int64_t record = 0;
        };
        std::vector<Entry> entries;
        // Maps a key to an index into `entries` and not to a pointer, because the vector may move
        // its elements while it grows.
        std::map<std::tuple<long, long, long>, std::size_t> byKey;
        // Data records start right after the index records and are numbered in the order of the
        // value rows.
        std::int64_t next = indexRecords_;
        for (const Row& row : rows_) {
            // With a single column a row of values also has 4 fields, so the word "same" is needed
            // to tell the two kinds apart.
            const bool same = row.fields.size() == 4 && row.fields[3].substr(0, 5) == "same ";
            if (!same && row.fields.size() != columns_.size() + 3) {
                error(row.line, "a row has series, class, size and " +
                                    std::to_string(columns_.size()) +
                                    " values (or 'same <class>'), not " +
                                    std::to_string(row.fields.size()) + " fields");
                continue;
            }
            const std::string_view series = row.fields[0];
            const auto cls = number(row.fields[1]);
            const auto size = nominalSize(row.fields[2]);
            // A class or size that cannot be read, or is not in its header list, gets position 0.
            // The tests below report each bad part of the key before the row is dropped.
            Entry en{&row, series == "B" ? 1 : 0, cls ? position("classes", *cls) : 0,
                     size ? position("sizes", *size) : 0, std::nullopt};
            if (series != "A" && series != "B") error(row.line, "the series is A or B");
            if (en.cls == 0)
                error(row.line, "class " + std::string(row.fields[1]) + " is not in 'classes'");
            if (en.size == 0)
                error(row.line, "size " + std::string(row.fields[2]) + " is not in 'sizes'");
            if (en.cls == 0 || en.size == 0 || (series != "A" && series != "B")) continue;
            if (same) {
                en.sameAs = number(stripped(row.fields[3].substr(5)));
                if (!en.sameAs) {
                    error(row.line, "'same' names a class number");
                    continue;
                }
            } else {
                en.record = ++next;
            }
            // The index stored is the one that push_back() below will give the entry, so nothing
            // may be added to `entries` in between.
            if (!byKey.emplace(std::make_tuple(en.set, en.cls, en.size), entries.size()).second) {
                error(row.line, "this series, class and size is given twice");
                continue;
            }
            entries.push_back(en);
        }
        // A second pass, so that a "same" row may stand above the row of values it names.
        for (Entry& en : entries) {
            if (!en.sameAs) continue;
            const long cls = position("classes", *en.sameAs);
            const auto it = byKey.find(std::make_tuple(en.set, cls, en.size));
            // Record 0 means that no data record has been assigned. Since record numbers start at
            // 1, it cannot be mistaken for a real one, and a row that names itself is refused.
            if (cls == 0 || it == byKey.end() || entries[it->second].record == 0) {
                error(en.row->line, "'same' names no row of values of this series and size");
                continue;
            }
            en.record = entries[it->second].record;
        }
        // The file can be sized only now, because `next` has counted the data records while the
        // rows were read.
        if (!errors_.empty() || !allocate(next)) return;

        for (const Entry& en : entries) {
            // Sizes that fit the first record of the class go there, the others into the second.
            // With 20 words per record and 10 records per set, series B, class 2, size 23 gives
            // index record 10 + 4 = 14 and word 3; size 5 gives record 13 and word 5.
            const bool low = en.size <= perRecord;
            const std::int64_t indexRecord = en.set * perSet + 2 * en.cls - (low ? 1 : 0);
            const std::int64_t word = low ? en.size : en.size - perRecord;
            putLE(at(indexRecord, 4 * (word - 1)), static_cast<std::uint64_t>(en.record), 4);
            // A "same" row shares the data record of the row it names, so only its index word is
            // written.
            if (!en.sameAs) writeValues(*en.row, 3, en.record);
        }
    }

    // Group "major.minor" of a rating row: record 20 (major - 1) + minor; a fault otherwise.
    std::optional<std::int64_t> recordOfGroup(const Row& row) {
        // The group is split as text because it is not a decimal number: 2.10 is minor 10 and
        // differs from 2.1. It gives record 20 * (2 - 1) + 10 = 30. The major number has no upper
        // limit here, so callers compare the record with records_.
        const std::string_view g = row.fields[0];
        const auto dot = g.find('.');
        const auto major = dot == g.npos ? std::nullopt : whole(g.substr(0, dot));
        const auto minor = dot == g.npos ? std::nullopt : whole(g.substr(dot + 1));
        if (!major || !minor || *major < 1 || *minor < 1 || *minor > kGroupsPerMajor) {
            error(row.line, "a group is written major.minor (1.1, 2.10), minor 1 to 20");
            return std::nullopt;
        }
        return kGroupsPerMajor * (*major - 1) + *minor;
    }

    void buildRatings() {
        if (!require({"records", "classes", "temperatures-F", "temperatures-C", "bar-to-psi"}))
            return;
        // Every list the ratings read, of the length they read.
        constexpr auto kAny = std::numeric_limits<std::size_t>::max();
        // The call stands to the left of the && in the lines below so that each list is checked
        // and reported even after an earlier one has failed.
        bool listsHold = listHolds("classes", 1, kAny);
        listsHold = listHolds("temperatures-F", 1, kAny) && listsHold;
        listsHold = listHolds("temperatures-C", 1, kAny) && listsHold;
        listsHold = listHolds("bar-to-psi", 1, 1) && listsHold;
        if (seen_.count("psig-step")) listsHold = listHolds("psig-step", 1, 1) && listsHold;
        if (!listsHold) return;
        // These references stay valid although lists_ is indexed again below, since adding to a
        // std::map does not move its elements.
        const auto& classes = lists_["classes"];
        const auto& tempsF = lists_["temperatures-F"];
        const auto& gridC = lists_["temperatures-C"];
        const double barToPsi = lists_["bar-to-psi"].front();
        if (!(barToPsi > 0))
            return error(listLines_["bar-to-psi"], "'bar-to-psi' is a number of psi above 0");
        const double step = seen_.count("psig-step") ? lists_["psig-step"].front() : 1.0;
        // Guarantees that each halfword computed below lies inside the record: 3 classes with 10
        // temperatures need 60 bytes.
        if (static_cast<std::int64_t>(2 * classes.size() * tempsF.size()) > recordLength_)
            return error(0, "classes x temperatures-F ratings of 2 bytes do not fit the record");
        if (!allocate(records_)) return;
        std::set<std::pair<std::int64_t, long>> done;
        std::vector<const Row*> printed;
        // Offset in 2-byte units, counted from 0: all temperatures of the first class, then those
        // of the next. `c` counts from 1 and `t` from 0, so with 10 temperatures class 3 and index
        // 4 give halfword 24, which is byte 48.
        const auto halfwordOf = [&](long c, std::size_t t) {
            return static_cast<std::int64_t>(tempsF.size()) * (c - 1) +
                   static_cast<std::int64_t>(t);
        };
        for (const Row& row : rows_) {
            // Set aside until all converted ratings are in place, so a printed row wins wherever
            // it stands in the source. It skips the duplicate test because it is meant to repeat a
            // group and class.
            if (row.fields.size() == 3 && row.fields[2].substr(0, 8) == "printed ") {
                printed.push_back(&row);
                continue;
            }
            if (row.fields.size() != 3) {
                error(row.line, "a row has 3 fields: group | class | ratings in bar");
                continue;
            }
            const std::string_view g = row.fields[0];
            const auto groupRecord = recordOfGroup(row);
            if (!groupRecord) continue;
            const std::int64_t record = *groupRecord;
            const auto cls = number(row.fields[1]);
            const long c = cls ? position("classes", *cls) : 0;
            if (record > records_) {
                error(row.line, "group " + std::string(g) + " is record " + std::to_string(record) +
                                    ", beyond 'records'");
                continue;
            }
            if (c == 0) {
                error(row.line, "class " + std::string(row.fields[1]) + " is not in 'classes'");
                continue;
            }
            if (!done.insert({record, c}).second) {
                error(row.line, "this group and class is given twice");
                continue;
            }
            const auto values = tokens(row.fields[2]);
            if (values.size() != gridC.size()) {
                error(row.line, "a row gives " + std::to_string(gridC.size()) +
                                    " ratings (one per temperatures-C), not " +
                                    std::to_string(values.size()));
                continue;
            }
            std::vector<double> bar;
            for (const auto v : values) {
                // A rating marked as not given becomes -1, the value by which ratingPsig() knows a
                // temperature that is not rated.
                const auto x = notGiven(v) ? std::optional<double>(-1) : number(v);
                if (!x || (!notGiven(v) && *x < 0)) {
                    error(row.line, "rating " + std::string(v) + " is not a number of bar (or -)");
                    break;
                }
                bar.push_back(*x);
            }
            // The break above leaves only the inner loop, so a short list is the sign that a
            // rating was refused and the row must be skipped.
            if (bar.size() != gridC.size()) continue;
            for (std::size_t t = 0; t < tempsF.size(); ++t) {
                const long psig =
                    ratingPsig(tempsF[t], gridC.data(), bar.data(), bar.size(), barToPsi, step);
                // Only the upper limit needs a test: barToPsi is above 0, and ratingPsig() returns
                // 0 for a temperature that is not rated.
                if (psig > std::numeric_limits<std::int16_t>::max()) {
                    error(row.line, "a rating does not fit a 16-bit integer");
                    break;
                }
                putLE(at(record, 2 * halfwordOf(c, t)), static_cast<std::uint64_t>(psig), 2);
            }
        }
        // Printed psig ratings ("printed T=psig ..." at temperatures of temperatures-F)
        // replace the converted ones of their group and class.
        for (const Row* row : printed) writePrinted(*row, tempsF, halfwordOf);
    }

    // Overwrites only the temperatures that the row names; the other ratings of the group and
    // class keep their converted values. The caller has already made sure of three fields and of
    // the leading word in the third.
    template <class HalfwordOf>
    void writePrinted(const Row& row, const std::vector<double>& tempsF,
                      const HalfwordOf& halfwordOf) {
        const auto groupRecord = recordOfGroup(row);
        if (!groupRecord) return;
        const std::int64_t record = *groupRecord;
        const auto cls = number(row.fields[1]);
        const long c = cls ? position("classes", *cls) : 0;
        if (record > records_ || c == 0)
            return error(row.line, "a printed row names a group or class outside the file");
        for (const auto item : tokens(row.fields[2].substr(8))) {
            const auto eq = item.find('=');
            const auto t = eq == item.npos ? std::nullopt : number(item.substr(0, eq));
            const auto psig = eq == item.npos ? std::nullopt : whole(item.substr(eq + 1));
            // The size of the list stands for "not found", which covers an item without "=", a bad
            // number and a temperature that the header does not list.
            std::size_t k = tempsF.size();
            for (std::size_t i = 0; t && i < tempsF.size(); ++i)
                if (tempsF[i] == *t) k = i;
            if (!psig || k == tempsF.size() || *psig < 0 ||
                *psig > std::numeric_limits<std::int16_t>::max())
                return error(row.line, "a printed rating is T=psig, T one of temperatures-F, "
                                       "psig a whole number that fits 16 bits");
            putLE(at(record, 2 * halfwordOf(c, k)), static_cast<std::uint64_t>(*psig), 2);
        }
    }

    std::string form_;
    bool sources_ = false;
    // Each directive met so far apart from 'source', used both to refuse repeats and to find
    // missing ones.
    std::set<std::string> seen_;
    // All 0 until their directive is read. records_ is set again by allocate(), which in the
    // dimensions form is the only place that gives it a count computed from the rows.
    std::int64_t recordLength_ = 0, records_ = 0, indexRecords_ = 0;
    // In source order, which is also the order of the values in a row.
    std::vector<Column> columns_;
    std::map<std::string, std::vector<double>> lists_;
    std::map<std::string, std::size_t> listLines_;  // the source line of each list
    std::vector<Row> rows_;
    std::vector<std::byte> bytes_;
    std::vector<Diagnostic> errors_;
};

}  // namespace

long ratingPsig(double tempF, const double* gridC, const double* bar, std::size_t n,
                double barToPsi, double step) {
    if (n == 0) return 0;
    // Worked example: 167 deg F is 75 deg C. Between 40 bar at 50 deg C and 30 bar at 100 deg C
    // that gives 35 bar, at 14.5 psi per bar 507.5 psi, and with a step of 10 the result is 510.
    const double c = (tempF - 32.0) / 1.8;
    // Stays at -1, which ends as 0 below, when the temperature lies above the last grid point or
    // beside one that is not rated.
    double v = -1;
    if (c <= gridC[0]) {
        v = bar[0];
    } else {
        for (std::size_t k = 1; k < n; ++k) {
            // Skips to the first grid temperature not below the wanted one; its left neighbour is
            // then below it, so the two enclose it and their difference is above 0.
            if (c > gridC[k]) continue;
            if (bar[k - 1] >= 0 && bar[k] >= 0)
                v = bar[k - 1] +
                    (bar[k] - bar[k - 1]) * (c - gridC[k - 1]) / (gridC[k] - gridC[k - 1]);
            break;
        }
    }
    if (v < 0) return 0;
    if (!(step >= 1)) step = 1;
    return std::lround(v * barToPsi / step) * static_cast<long>(step);
}

bool isTableSource(std::string_view source) {
    for (std::size_t pos = 0; pos < source.size();) {
        const auto nl = source.find('\n', pos);
        const std::string_view line =
            stripped(source.substr(pos, nl == std::string_view::npos ? source.npos : nl - pos));
        pos = nl == std::string_view::npos ? source.size() : nl + 1;
        // Cutting at the carriage return lets a file with Windows line ends match the form names
        // exactly.
        const auto w = tokens(line.substr(0, line.find('\r')));
        // The first form line with a value decides, and the rest of the source is not looked at.
        if (w.size() >= 2 && w[0] == "form")
            return w[1] == "table" || w[1] == "ansi-dimensions" || w[1] == "b165-ratings";
    }
    return false;
}

BuildResult buildTableFile(std::string_view source) {
    // A new builder for each call, so nothing carries over from one source to the next.
    return TableBuilder().run(source);
}

}  // namespace kalvo::databuild
