/*
 * Turns a text description of fixed-length records into the exact bytes of a binary file, and
 * supplies the parsing, file and number-formatting helpers around that job. buildFile reads the
 * source, picks one of three builders by its content, and either reports the diagnostics or writes
 * the bytes. In the direct form, header lines must come first, the first record line then fixes
 * the layout and allocates a zeroed buffer, and value lines are encoded into the current record.
 * Faults are collected rather than ending the run, and a single one is enough to withhold the
 * bytes.
 */
#include "databuild.h"
#include "extcharts.h"
#include "flangetables.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

namespace kalvo::databuild {

// Strips blanks and tabs only. The result is a view into s, so the text behind it must outlive it;
// an all-blank input gives an empty view.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Keeps empty fields, so the field count is the number of separators plus one: "a||b" gives three
// parts with an empty middle one, and an empty input gives one empty part. dataLine relies on this
// to count fields and to tell which one was left blank.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = s.find(sep, start);
        parts.push_back(trim(s.substr(start, at == std::string_view::npos ? s.npos : at - start)));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Unlike split, runs of blanks and tabs count as one gap and no empty word is produced, so a blank
// input gives an empty list. The words are views into s.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        // Trailing blanks bring the loop here with nothing left to take, and the test keeps that
        // from adding an empty word.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

namespace {

// encodeReal copies the in-memory bit pattern of a float or double straight to the output, so the
// bytes are IEEE 754 only if the host's own types are.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "data files hold IEEE 754 reals");

// A whole-field integer (no sign other than '-', no fraction, no trailing characters).
std::optional<long long> parseInteger(std::string_view s) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The kind selects the encoder and, for the two integer kinds, the permitted range. The byte count
// travels separately in Type::size.
enum class Kind { Real4, Real8, Int2, Int4, Text };

struct Type {
    Kind kind = Kind::Real4;
    std::size_t size = 4;  // bytes of one element (the whole width for a text)
};

// Accepts r4, r8, i2, i4, or a followed by a width from 1 to 65536; for example a16 gives a text
// of 16 bytes. A bare "a" fails the length test and is unknown.
std::optional<Type> parseType(std::string_view s) {
    if (s == "r4") return Type{Kind::Real4, 4};
    if (s == "r8") return Type{Kind::Real8, 8};
    if (s == "i2") return Type{Kind::Int2, 2};
    if (s == "i4") return Type{Kind::Int4, 4};
    if (s.size() > 1 && s[0] == 'a') {
        const auto n = parseInteger(s.substr(1));
        if (n && *n >= 1 && *n <= 65536) return Type{Kind::Text, static_cast<std::size_t>(*n)};
    }
    return std::nullopt;
}

// A position: w<n> the 4-byte word n, h<n> the 2-byte halfword n, b<n> the byte n (all
// 1-based). Returns the byte offset.
std::optional<std::int64_t> parsePosition(std::string_view s) {
    if (s.size() < 2) return std::nullopt;
    std::int64_t unit = 0;
    switch (s[0]) {
        case 'w':
            unit = 4;
            break;
        case 'h':
            unit = 2;
            break;
        case 'b':
            unit = 1;
            break;
        default:
            return std::nullopt;
    }
    const auto n = parseInteger(s.substr(1));
    if (!n || *n < 1 || *n > kMaxFileBytes) return std::nullopt;
    // Counting from 1 becomes an offset from 0: w3 gives (3 - 1) * 4 = 8, h3 gives 4 and b3 gives
    // 2. The letter sets only the start, not the type, so an r4 may be placed at b2 and begin at
    // offset 1.
    return (*n - 1) * unit;
}

// Shifting the value instead of copying memory makes the byte order independent of the host. The
// real 1.0 in four bytes has the bits 0x3F800000 and is written as 00 00 80 3F.
void putLittleEndian(std::byte* out, std::uint64_t v, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::byte>((v >> (8 * i)) & 0xFF);
}

// Encodes a real of type T (float or double) into out, or says what is wrong.
template <typename T, typename Bits>
std::optional<std::string> encodeReal(std::string_view text, std::byte* out) {
    T v = 0;
    // Parsing directly as T rounds the decimal text once; going through double for a float could
    // round twice. Nothing is written to out until every check below has passed.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range)
        return "value " + std::string(text) + " does not fit a " + std::to_string(8 * sizeof(T)) +
               "-bit real";
    if (ec != std::errc() || end != text.data() + text.size())
        return "value " + std::string(text) + " is not a number";
    // from_chars also accepts spellings such as "inf" and "nan", which parse without error and
    // have to be turned away here.
    if (!std::isfinite(v)) return "value " + std::string(text) + " is not a finite number";
    putLittleEndian(out, std::bit_cast<Bits>(v), sizeof(T));
    return std::nullopt;
}

// Encodes one numeric value of the type into out (type.size bytes), or says what is wrong.
std::optional<std::string> encodeNumber(std::string_view text, const Type& type, std::byte* out) {
    switch (type.kind) {
        case Kind::Real4:
            return encodeReal<float, std::uint32_t>(text, out);
        case Kind::Real8:
            return encodeReal<double, std::uint64_t>(text, out);
        case Kind::Int2:
        case Kind::Int4: {
            const auto v = parseInteger(text);
            if (!v) return "value " + std::string(text) + " is not a whole number";
            const long long lo = type.kind == Kind::Int2 ? std::numeric_limits<std::int16_t>::min()
                                                         : std::numeric_limits<std::int32_t>::min();
            const long long hi = type.kind == Kind::Int2 ? std::numeric_limits<std::int16_t>::max()
                                                         : std::numeric_limits<std::int32_t>::max();
            if (*v < lo || *v > hi)
                return "value " + std::string(text) + " does not fit a " +
                       (type.kind == Kind::Int2 ? "16" : "32") + "-bit integer";
            // The conversion to unsigned keeps the two's complement pattern, and only the low
            // type.size bytes are written: -2 as i2 becomes FE FF. The range check above
            // guarantees that the dropped bytes carry no information.
            putLittleEndian(out, static_cast<std::uint64_t>(*v), type.size);
            return std::nullopt;
        }
        case Kind::Text:
            break;
    }
    return "internal: not a numeric type";
}

// Encodes a quoted text into out (type.size bytes, blank-padded), or says what is wrong.
std::optional<std::string> encodeText(std::string_view field, const Type& type, std::byte* out) {
    // The size test comes first so that a lone quote, which is both front and back, is not taken
    // for an empty text. Quotes inside the outer pair are kept as ordinary characters.
    if (field.size() < 2 || field.front() != '"' || field.back() != '"')
        return "a text value must be written between double quotes";
    const std::string_view text = field.substr(1, field.size() - 2);
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return "a text value may hold printable ASCII characters only";
    if (text.size() > type.size)
        return "text of " + std::to_string(text.size()) + " characters does not fit its " +
               std::to_string(type.size) + "-character field";
    // The whole field is blanked before the text is laid over its start, so "AB" in an a4 field is
    // stored as 41 42 20 20. An empty text gives a field of blanks, not zeros.
    std::memset(out, ' ', type.size);
    std::memcpy(out, text.data(), text.size());
    return std::nullopt;
}

// An empty optional means the line has not been given, which serves both the duplicate check and
// the missing-header check. formSeen records only that a form line appeared, whatever its value.
struct Header {
    std::optional<std::int64_t> recordLength;
    std::optional<std::int64_t> records;
    bool formSeen = false;
};

// Works through the source in one pass, carrying the layout and the current record from line to
// line. An object serves one run, because run moves the bytes and errors out and does not reset
// the rest.
class Builder {
  public:
    BuildResult run(std::string_view source) {
        forEachLine(source,
                    [this](std::size_t lineNo, std::string_view line) { handle(lineNo, line); });
        finish();
        BuildResult r;
        if (errors_.empty()) r.bytes = std::move(bytes_);
        r.errors = std::move(errors_);
        return r;
    }

  private:
    void error(std::size_t line, std::string message) {
        errors_.push_back({line, std::move(message)});
    }

    void handle(std::size_t lineNo, std::string_view raw) {
        // trim and words treat the same two characters as blank, so a line that is not empty here
        // yields at least one word and w[0] below exists.
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') return;
        // A separator anywhere marks a value line, so this test precedes the look at the first
        // word. Comment lines are already gone, and may therefore contain the separator.
        if (line.find('|') != std::string_view::npos) return dataLine(lineNo, line);
        const auto w = words(line);
        const std::string_view verb = w[0];
        if (verb == "form" || verb == "record-length" || verb == "records")
            return headerLine(lineNo, w);
        if (verb == "record") return recordLine(lineNo, w);
        error(lineNo, "unknown directive '" + std::string(verb) + "'");
    }

    void headerLine(std::size_t lineNo, const std::vector<std::string_view>& w) {
        const std::string verb(w[0]);
        // The buffer is sized from the header at the first record line, so a later change of
        // record length or count would no longer match it.
        if (started_) return error(lineNo, "'" + verb + "' must come before the first record");
        if (w.size() != 2) return error(lineNo, "'" + verb + "' takes one value");
        if (verb == "form") {
            if (header_.formSeen) return error(lineNo, "'form' given twice");
            // Set before the value is checked, so an unknown form is reported once and does not
            // also count as missing when the records start.
            header_.formSeen = true;
            if (w[1] != "direct")
                error(lineNo, "unknown form '" + std::string(w[1]) + "' (only 'direct' is built)");
            return;
        }
        // A reference to the chosen slot lets both directives share the duplicate and range
        // checks. A rejected value leaves the slot empty, so start will report it as not given
        // too.
        auto& slot = verb == "record-length" ? header_.recordLength : header_.records;
        if (slot) return error(lineNo, "'" + verb + "' given twice");
        const auto n = parseInteger(w[1]);
        if (!n || *n < 1 || *n > kMaxFileBytes)
            return error(lineNo, "'" + verb + "' needs a whole number from 1 to " +
                                     std::to_string(kMaxFileBytes));
        slot = *n;
    }

    // The first 'record' line fixes the layout: the file is allocated then.
    bool start(std::size_t lineNo) {
        if (started_) return layoutOk_;
        // Set even when the layout turns out faulty, so header faults are reported once, at the
        // first record line. Later calls just return layoutOk_.
        started_ = true;
        if (!header_.formSeen) error(lineNo, "the source names no 'form' before its records");
        if (!header_.recordLength) error(lineNo, "the source gives no 'record-length'");
        if (!header_.records) error(lineNo, "the source gives no 'records' count");
        if (!header_.formSeen || !header_.recordLength || !header_.records) return false;
        // headerLine bounds each number by itself; the product needs its own check, and it must
        // pass before the allocation.
        if (*header_.recordLength * *header_.records > kMaxFileBytes) {
            error(lineNo,
                  "records x record-length exceeds " + std::to_string(kMaxFileBytes) + " bytes");
            return false;
        }
        // Bytes that no value line sets stay zero in the finished file.
        bytes_.assign(static_cast<std::size_t>(*header_.recordLength * *header_.records),
                      std::byte{0});
        layoutOk_ = true;
        return true;
    }

    void recordLine(std::size_t lineNo, const std::vector<std::string_view>& w) {
        // Cleared first, so if this line is faulty the value lines after it are skipped instead of
        // landing in the previous record.
        record_ = 0;
        if (!start(lineNo)) return;
        const auto n = w.size() == 2 ? parseInteger(w[1]) : std::nullopt;
        if (!n || *n < 1 || *n > *header_.records)
            return error(lineNo, "'record' needs a record number from 1 to " +
                                     std::to_string(*header_.records));
        record_ = *n;
    }

    void dataLine(std::size_t lineNo, std::string_view line) {
        if (!started_) return error(lineNo, "a value line must follow a 'record' line");
        if (record_ == 0) return;  // the fault of the layout or the record line is reported

        const auto f = split(line, '|');
        if (f.size() != 6)
            return error(lineNo,
                         "a value line has 6 fields separated by '|' "
                         "(position | type | value | unit | meaning | read by), not " +
                             std::to_string(f.size()));
        const auto offset = parsePosition(f[0]);
        if (!offset)
            return error(lineNo, "bad position '" + std::string(f[0]) +
                                     "' (w<n> word, h<n> halfword or b<n> byte, counted from 1)");
        const auto type = parseType(f[1]);
        if (!type)
            return error(lineNo, "unknown type '" + std::string(f[1]) + "' (r4, r8, i2, i4, a<n>)");
        if (f[3].empty()) return error(lineNo, "the unit field is empty (write - for none)");
        if (f[4].empty()) return error(lineNo, "the meaning field is empty");
        if (f[5].empty()) return error(lineNo, "the read-by field is empty");

        std::vector<std::string_view> values;
        if (type->kind == Kind::Text) {
            // A text stays one value, so blanks between its quotes survive. It cannot contain the
            // separator, since the line has already been split on it.
            values.push_back(f[2]);
        } else {
            values = words(f[2]);
            if (values.empty()) return error(lineNo, "no value given");
        }
        // A numeric field may list several values, stored one after another from the position.
        // Three r4 values at w2 have offset 4 and length 12, so they fill bytes 4 to 15 and just
        // fit a 16-byte record. For a text, size is the full width and there is one value.
        const std::int64_t length = static_cast<std::int64_t>(type->size * values.size());
        const std::int64_t recLen = *header_.recordLength;
        if (*offset + length > recLen)
            return error(lineNo, "position " + std::string(f[0]) + " with " +
                                     std::to_string(length) + " bytes runs past the end of the " +
                                     std::to_string(recLen) + "-byte record");
        // The range is claimed before the values are encoded, so a line with a bad value still
        // holds its place and a later line overlapping it is reported as well.
        if (const auto clash = claim(*offset, *offset + length, lineNo))
            return error(lineNo, std::string(f[0]) + " overlaps the value of line " +
                                     std::to_string(*clash));

        // Encoding goes to a scratch buffer first, so a fault in a later value leaves the file
        // bytes untouched by this line.
        std::vector<std::byte> encoded(static_cast<std::size_t>(length));
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::byte* out = encoded.data() + i * type->size;
            const auto fault = type->kind == Kind::Text ? encodeText(values[i], *type, out)
                                                        : encodeNumber(values[i], *type, out);
            if (fault) return error(lineNo, *fault);
        }
        // Record numbers count from 1: in record 3 with 16-byte records, offset 4 lands at 2 * 16
        // + 4 = 36.
        const std::int64_t base = (record_ - 1) * recLen + *offset;
        std::copy(encoded.begin(), encoded.end(), bytes_.begin() + base);
    }

    // Marks bytes [begin, end) of the current record as set by line; returns the line that
    // set any of them before.
    std::optional<std::size_t> claim(std::int64_t begin, std::int64_t end, std::size_t line) {
        // Claims are kept by record number, so going back to a record with a second record line
        // still detects overlap with values set earlier.
        auto& taken = claimed_[record_];
        auto it = taken.upper_bound(begin);
        // Stored ranges never overlap, so checking the two neighbours is enough. This one starts
        // after begin and clashes if it starts before end.
        if (it != taken.end() && it->first < end) return it->second.second;
        if (it != taken.begin()) {
            const auto prev = std::prev(it);
            // The neighbour on the left starts at or before begin and clashes if it ends beyond
            // it. With bytes 4 to 7 taken, stored as [4, 8), a claim of [6, 10) fails since 8 > 6,
            // while [8, 12) is accepted since ends are exclusive.
            if (prev->second.first > begin) return prev->second.second;
        }
        taken.emplace(begin, std::make_pair(end, line));
        return std::nullopt;
    }

    void finish() {
        if (!started_) start(0);
    }

    Header header_;
    bool started_ = false;
    bool layoutOk_ = false;
    // Number of the current record, counted from 1; 0 means there is no usable one, and value
    // lines are then ignored.
    std::int64_t record_ = 0;
    std::vector<std::byte> bytes_;
    // Per record: start offset -> (end offset, line).
    std::map<std::int64_t, std::map<std::int64_t, std::pair<std::int64_t, std::size_t>>> claimed_;
    std::vector<Diagnostic> errors_;
};

}  // namespace

// A fresh Builder for each call keeps claims and header values from carrying over between sources.
BuildResult buildDirectFile(std::string_view source) {
    return Builder().run(source);
}

// Replaces text but appends to err, so messages from several calls can gather in one string.
// Binary mode hands over the bytes without newline translation.
bool readWholeFile(const std::string& path, std::string& text, std::string& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err += path + ": cannot be read\n";
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

bool writeWholeFile(const std::string& outputPath, std::span<const std::byte> bytes,
                    std::string& err) {
    namespace fs = std::filesystem;
    // The temporary file sits beside the target, so the rename stays within one directory and the
    // target is replaced only after a complete write.
    const std::string temp = outputPath + ".part";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered data, so the test after it also catches errors that appear
        // only then. A failed open shows up in the same test.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            err += outputPath + ": cannot be written\n";
            return false;
        }
    }
    fs::rename(temp, outputPath, ec);
    if (ec) {
        fs::remove(temp, ec);
        err += outputPath + ": cannot be written\n";
        return false;
    }
    return true;
}

std::string formatDiagnostics(const std::string& sourcePath, const std::vector<Diagnostic>& errors) {
    std::string out;
    for (const auto& d : errors)
        out += sourcePath + ":" + (d.line ? std::to_string(d.line) + ":" : "") + " " + d.message +
               "\n";
    return out;
}

// Returns 0 when the file is written, 1 when the source has faults and 2 when reading or writing
// fails. The output path is not touched unless the build succeeded.
int buildFile(const std::string& sourcePath, const std::string& outputPath, std::string& err) {
    std::string text;
    if (!readWholeFile(sourcePath, text, err)) return 2;
    // The direct form is the fallback: a source that neither test recognises goes to Builder,
    // whose diagnostics then describe it.
    const BuildResult r = isMaterialChartSource(text) ? buildMaterialChartFile(text)
                          : isTableSource(text)       ? buildTableFile(text)
                                                      : buildDirectFile(text);
    if (!r.ok()) {
        err += formatDiagnostics(sourcePath, r.errors);
        return 1;
    }
    return writeWholeFile(outputPath, r.bytes, err) ? 0 : 2;
}

// The whole of s must be a number: "12x", an empty field, "nan" and the out-of-range "1e400" all
// give nullopt. Blanks are not skipped, so the caller passes a trimmed field.
std::optional<double> finiteNumber(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The body goes between the braces unchanged, so the caller supplies separators and line breaks.
// The declaration is given without const, which is added here.
std::string generatedDefinition(std::string_view mode, std::string_view dataSource,
                                std::string_view header, std::string_view declaration,
                                const std::string& body) {
    return "// Generated by kalvo_databuild " + std::string(mode) + " from " +
           std::string(dataSource) + ".\n#include \"" + std::string(header) +
           "\"\n\nnamespace kalvo {\n\nconst " + std::string(declaration) + " = {" + body +
           "};\n\n}  // namespace kalvo\n";
}

std::string SourceIds::declare(std::string_view line) {
    // Drops the six letters of the word "source" without checking them, so the caller must already
    // have recognised the directive; a line shorter than six characters would make substr throw.
    const auto f = split(line.substr(6), '|');
    if (f.size() != 2 || f[0].empty() || f[1].empty()) return "a source line is 'source ID | text'";
    if (f[0] == "missing") return "'missing' is not a source ID";
    // emplace both records the ID and reveals a duplicate, so a declared ID is available to later
    // lookups at once. An empty returned string means success.
    if (!ids.emplace(f[0]).second) return "source '" + std::string(f[0]) + "' declared twice";
    return {};
}

// Nine significant digits are enough to bring any float back exactly, though not every double.
// Trailing zeros are dropped, so 12.0 gives "12".
std::string shortNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::string floatLiteral(double v) {
    std::string s = shortNumber(v);
    // A suffix straight after an integer is not valid C++, so 12 becomes "12.0f". Text that
    // already has a point or an exponent, such as "0.5" or "1e+20", only gains the f. The value
    // must be finite.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s + "f";
}

}  // namespace kalvo::databuild
