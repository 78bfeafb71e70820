/*
 * Loads a drawing into a descriptor from a text command file (VMD) or one drawing of a binary file
 * (VFD), chosen by the path's extension. Loading takes two passes over the file: the first counts
 * records and text bytes, the descriptor's blocks are allocated from those counts, and the second
 * fills them and yields the extents. The second pass also keeps within the allocated sizes,
 * because the file can change in between. Command lines come from a line reader that remembers its
 * path and the end of the file until it is told to close, and are cut into fields by small column
 * templates.
 */
#include "report/drawingfiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/words.h"
#include "engine.h"

namespace kalvo {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr std::int64_t kMaxDrawingNumber = 100;
// One step is one degree, so a longer sweep only goes round again and reaches no further.
constexpr int kMaxArcSteps = 360;

// A path without a dot gives an empty text, which matches no drawing kind.
std::string upperExtension(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) return {};
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

// The characters [at, at + w) of the line, blanks beyond its end.
std::string columns(std::string_view line, std::size_t at, std::size_t w) {
    std::string s(w, ' ');
    for (std::size_t i = 0; i < w && at + i < line.size(); ++i) s[i] = line[at + i];
    return s;
}

// Skips blanks, takes one sign and stops at the first character that is not a digit: "  -12 "
// gives -12, a blank field 0. The number fields of this file's templates are at most 8 wide, far
// inside 64 bits.
std::int64_t readInteger(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    std::int64_t v = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
        v = v * 10 + (s[i] - '0');
    return negative ? -v : v;
}

// 1.25 gives 1250. NaN becomes 0 and the rest is clamped before the cast, since casting a double
// outside the target's range is undefined.
std::int32_t thousandths(float extent) {
    const double v = static_cast<double>(extent) * 1000.0;
    if (!(v == v)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}

void log(Engine& e, std::string_view text) {
    e.platform.host.log(1, text);
}

// Fields of the command lines and their further lines.
constexpr std::string_view kCommandLine = "A01F84F84I02";
// Skips the first column, then reads three numbers of 8 characters with 4 implied decimals each.
constexpr std::string_view kArrowLine = "X01F84F84F84";
constexpr std::string_view kArcLine = "F84F73F73";
constexpr std::string_view kEllipseLine = "X01F84F84F73F73";
constexpr std::string_view kTextLine = "F54F63I02";
constexpr std::string_view kSettingLine = "X01F84F84";

// Both passes over a command file take a text's length from here, so the block is sized and filled
// by the same rule; a negative length counts as 0.
int textLength(std::int64_t n) {
    return static_cast<int>(std::clamp<std::int64_t>(n, 0, kMaxDrawingText));
}

}  // namespace

// ---- Fields and lines ----

std::vector<DrawingField> ParseFields(std::string_view line, std::string_view tmpl) {
    std::vector<DrawingField> out;
    std::size_t pos = 0;
    for (std::size_t t = 0; t + 3 <= tmpl.size();) {
        const char letter = tmpl[t];
        const int a = tmpl[t + 1] - '0', b = tmpl[t + 2] - '0';
        t += 3;
        // A group without two digits is stepped over and takes no columns.
        if (a < 0 || a > 9 || b < 0 || b > 9) continue;
        switch (letter) {
            case 'A': {
                const std::size_t w = static_cast<std::size_t>(a * 10 + b);
                out.push_back({'A', columns(line, pos, w), 0.f, 0});
                pos += w;
                break;
            }
            case 'F': {
                const std::size_t w = static_cast<std::size_t>(a);
                const std::int64_t v = readInteger(columns(line, pos, w));
                out.push_back({'F', {}, static_cast<float>(static_cast<double>(v) / std::pow(10.0, b)),
                               v});
                pos += w;
                break;
            }
            case 'I': {
                const std::size_t w = static_cast<std::size_t>(a * 10 + b);
                const std::int64_t v = readInteger(columns(line, pos, w));
                out.push_back({'I', {}, static_cast<float>(v), v});
                pos += w;
                break;
            }
            case 'X':
                pos += static_cast<std::size_t>(a * 10 + b);
                break;
            default:
                break;
        }
    }
    return out;
}

// The path serves as the request: a new path closes the current file and opens the other, the same
// path continues where it was. False means the end, a file that cannot be opened, or a close
// request, which also forgets the path so that the file can be read again from its start.
bool DrawingLineReader::next(std::string& line, const std::string& path, bool close) {
    if (close) {
        path_.clear();
        atEnd_ = false;
        if (file_.is_open()) file_.close();
        return false;
    }
    // The end of the file: closed, and remembered until the close request.
    auto ended = [&]() {
        if (file_.is_open()) file_.close();
        atEnd_ = true;
        return false;
    };
    auto readOne = [&]() {
        if (!std::getline(file_, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 255) line.resize(255);
        return true;
    };
    // The file is closed at its end, so without this test another call with the same path would
    // reopen it and start over; the reading loops rely on a repeated false.
    if (atEnd_ && path == path_) return false;
    if (path != path_ || !file_.is_open()) {
        if (file_.is_open()) file_.close();
        // Drops the end-of-file state left by the previous file.
        file_.clear();
        atEnd_ = false;
        file_.open(path, std::ios::binary);
        if (!file_) {
            path_.clear();
            return false;
        }
        path_ = path;
        if (!readOne()) return ended();
        // A leading "VER" line is not handed out; control goes on to read the line after it.
        if (line.rfind("VER", 0) != 0) return true;
    }
    if (readOne()) return true;
    return ended();
}

// ---- Arcs ----

std::optional<ArcReach> ArcExtent(const DrawingRecord& r) {
    // Layout of f: a circle has its radius in f[2], start in f[3] and sweep in f[4]; an ellipse
    // has a second radius in f[3], which moves start and sweep up by one.
    float cx = r.f[0], cy = r.f[1], rx = r.f[2], ry = r.f[2], start = r.f[3], sweep = r.f[4];
    if (r.letter == 'E') {
        ry = r.f[3];
        start = r.f[4];
        sweep = r.f[5];
    }
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float hi = 2147483520.f;  // the largest float below 2^31
    // Written as a negated range test so that NaN is refused too. INT_MAX itself would round up to
    // 2^31 as a float, hence the smaller upper limit.
    if (!(start >= lo && start <= hi && sweep >= lo && sweep <= hi)) return std::nullopt;
    const std::int64_t a0 = static_cast<std::int64_t>(start);
    const std::int64_t s = static_cast<std::int64_t>(sweep);
    const std::int64_t dir = s < 0 ? -1 : 1;
    const std::int64_t steps = std::min<std::int64_t>(s < 0 ? -s : s, kMaxArcSteps);
    ArcReach reach{cx + rx * static_cast<float>(std::cos(static_cast<double>(a0) * kDegree)),
                   cy + ry * static_cast<float>(std::sin(static_cast<double>(a0) * kDegree))};
    // Samples the arc at whole degrees and keeps the largest x and y. With centre (0, 0), radius
    // 2, start 30 and sweep 90, x is largest at 30 degrees (1.732) and y at 90 degrees (2). The
    // start point seeds the maximum, so arcs at negative coordinates come out right.
    for (std::int64_t i = 0; i <= steps; ++i) {
        const double a = static_cast<double>(a0 + i * dir) * kDegree;
        reach.x = std::max(reach.x, cx + rx * static_cast<float>(std::cos(a)));
        reach.y = std::max(reach.y, cy + ry * static_cast<float>(std::sin(a)));
    }
    return reach;
}

// ---- Command files ----

DrawingSize SizeDrawingCommands(const std::string& path) {
    // Counts what ParseDrawingCommands will store: a letter that appends a record there must be
    // counted here, or the record finds no room.
    DrawingSize size;
    DrawingLineReader reader;
    std::string line;
    while (reader.next(line, path)) {
        const char letter = line.empty() ? ' ' : line[0];
        if (letter == 'T') break;
        switch (letter) {
            case 'A':
            case 'C':
            case 'E':
                ++size.count;
                // These commands have a second line, consumed here so that it is not taken for a
                // command.
                reader.next(line, path);
                break;
            case 'D':
            case 'L':
            case 'M':
                ++size.count;
                break;
            case 'S': {
                ++size.count;
                // Leaves the switch only; the reader remembers the end, so the loop then stops by
                // itself.
                if (!reader.next(line, path)) break;
                const auto f = ParseFields(line, kTextLine);
                const int n = textLength(f[2].integer);
                reader.next(line, path);
                // Compared by subtraction, so the sum cannot overflow; a text that would pass the
                // limit is not counted.
                if (size.dataSize <= std::numeric_limits<std::int32_t>::max() - n) size.dataSize += n;
                break;
            }
            default:
                break;
        }
    }
    reader.next(line, path, true);
    return size;
}

std::optional<ParsedDrawing> ParseDrawingCommands(const std::string& path,
                                                  std::vector<DrawingRecord>& records,
                                                  std::vector<char>& data) {
    ParsedDrawing p;
    // The transform in force: F commands set the scale, O commands move the origin, and both
    // affect only the commands after them.
    float scale = 1.f, ox = 0.f, oy = 0.f;
    std::size_t offset = 0;
    // Shared by the whole loop, so entries of f that a command does not set keep the values of an
    // earlier one.
    DrawingRecord cur;
    DrawingLineReader reader;
    std::string line;
    bool ok = true;
    auto reach = [&](float x, float y) {
        p.extentX = std::max(p.extentX, x);
        p.extentY = std::max(p.extentY, y);
    };
    auto append = [&]() {
        if (static_cast<std::size_t>(p.count) < records.size())
            records[static_cast<std::size_t>(p.count++)] = cur;
    };
    auto further = [&](std::string_view tmpl) {
        // A missing second line is read as an empty one, giving zeros and blanks.
        if (!reader.next(line, path)) line.clear();
        return ParseFields(line, tmpl);
    };
    while (ok && reader.next(line, path)) {
        const auto cmd = ParseFields(line, kCommandLine);
        const char letter = cmd[0].text[0];
        float x = cmd[1].real, y = cmd[2].real;
        if (letter == 'T') break;
        // F, L, O and V carry plain numbers instead of a position, so they are neither transformed
        // nor counted in the extents.
        const bool point = letter != 'F' && letter != 'L' && letter != 'O' && letter != 'V';
        if (point) {
            x = x * scale + ox;
            y = y * scale + oy;
            reach(x, y);
        }
        cur.letter = letter;
        switch (letter) {
            case 'A': {
                const auto f = further(kArrowLine);
                const float tx = f[0].real * scale + ox, ty = f[1].real * scale + oy;
                cur.f[0] = x;
                cur.f[1] = y;
                cur.f[2] = tx;
                cur.f[3] = ty;
                // A size is scaled but not shifted by the origin.
                cur.f[4] = f[2].real * scale;
                reach(tx, ty);
                append();
                break;
            }
            case 'C': {
                const auto f = further(kArcLine);
                const float r = f[0].real * scale, a = f[1].real;
                const double rad = static_cast<double>(a) * kDegree;
                // With a radius of 0 or more, the given point is where the arc starts, and the
                // centre lies one radius back along the start angle: point (10, 5), radius 2,
                // angle 0 gives centre (8, 5). A negative radius marks the point as the centre
                // itself, and its size is stored without the sign.
                cur.f[0] = r >= 0.f ? x - r * static_cast<float>(std::cos(rad)) : x;
                cur.f[1] = r >= 0.f ? y - r * static_cast<float>(std::sin(rad)) : y;
                cur.f[2] = std::fabs(r);
                cur.f[3] = a;
                cur.f[4] = f[2].real;
                const auto arc = ArcExtent(cur);
                // An arc whose angles cannot be used ends the loop and rejects the whole drawing,
                // but only after the reader has been closed.
                if (!arc) ok = false;
                else reach(arc->x, arc->y);
                append();
                break;
            }
            case 'D':
            case 'M':
                cur.f[0] = x;
                cur.f[1] = y;
                append();
                break;
            case 'E': {
                const auto f = further(kEllipseLine);
                // Here the given point is already the centre.
                cur.f[0] = x;
                cur.f[1] = y;
                cur.f[2] = f[0].real * scale;
                cur.f[3] = f[1].real * scale;
                cur.f[4] = f[2].real;
                cur.f[5] = f[3].real;
                const auto arc = ArcExtent(cur);
                if (!arc) ok = false;
                else reach(arc->x, arc->y);
                append();
                break;
            }
            case 'F':
                scale = x / 1000.f;
                // The scale is given in thousandths and replaces the earlier one: 500 gives 0.5.
                break;
            case 'L':
                cur.f[0] = x;
                append();
                break;
            case 'O':
                // Moves add up, each in the scale in force at that time. With scale 0.5, a move of
                // 10 makes ox 5, and a later x of 4 lands at 4 * 0.5 + 5 = 7.
                ox += x * scale;
                oy += y * scale;
                break;
            case 'S': {
                const auto f = further(kTextLine);
                const int n = textLength(f[2].integer);
                // Padded with blanks to 84 columns, so a line shorter than the stated length still
                // supplies characters.
                const auto t = further("A84");
                // The sizing pass counted this text: it fits the block unless the file changed.
                const std::size_t room = data.empty() ? 0 : data.size() - 1;
                // The last byte of the block is kept for the closing zero, hence size - 1.
                const std::size_t take = offset < room ? std::min<std::size_t>(n, room - offset) : 0;
                std::copy_n(t[0].text.begin(), take, data.begin() + static_cast<long>(offset));
                // The next text starts on this zero and overwrites it, so texts lie end to end
                // without separators: lengths 3 and 5 get offsets 0 and 3. A record finds its text
                // by the length in f[4] and the offset in f[5].
                if (offset + take < data.size()) data[offset + take] = 0;
                cur.f[0] = x;
                cur.f[1] = y;
                cur.f[2] = f[0].real * 1.45f * scale;
                cur.f[3] = f[1].real;
                cur.f[4] = static_cast<float>(n);
                cur.f[5] = static_cast<float>(offset);
                offset += take;
                // Only the height counts towards the extents; the width of the text plays no part.
                reach(x, y + cur.f[2]);
                append();
                break;
            }
            case 'V': {
                const long v = toInt(x);
                // Settings 3 and 4 are followed by one more line, read here just to step over it.
                if (v == 3 || v == 4) further(kSettingLine);
                break;
            }
            default:
                break;
        }
    }
    reader.next(line, path, true);
    if (!ok) return std::nullopt;
    return p;
}

// ---- Binary drawing files ----

std::optional<std::int64_t> SeekDrawing(std::istream& file, std::int64_t n, std::int64_t fileSize) {
    // A number outside 1 to 100 selects the first drawing.
    if (n < 1 || n > kMaxDrawingNumber) n = 1;
    std::int64_t at = 0;
    for (std::int64_t i = 1; i < n; ++i) {
        DrawingFileHeader h;
        if (at + static_cast<std::int64_t>(sizeof h) > fileSize) return std::nullopt;
        file.seekg(at);
        if (!file.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
        at += static_cast<std::int64_t>(sizeof h);
        // Drawings follow one another as header, 25-byte records and text bytes: 4 records and 10
        // bytes of text make 110 to skip. The 64-bit product cannot overflow for a 32-bit count.
        const std::int64_t skip = 25 * static_cast<std::int64_t>(h.recordCount) + h.dataSize;
        // A sum of zero or less is not followed, so the position only moves forward.
        if (skip > 0) at += skip;
        if (at > fileSize) return std::nullopt;
    }
    if (at + static_cast<std::int64_t>(sizeof(DrawingFileHeader)) > fileSize) return std::nullopt;
    // Success leaves the stream at the wanted header, which the caller reads next.
    file.clear();
    file.seekg(at);
    return at;
}

namespace {

// Opens a binary drawing file at the header of drawing n, read and checked against the bytes
// left after it.
std::optional<DrawingFileHeader> openDrawing(Engine& e, std::ifstream& file, const std::string& path,
                                             std::int64_t n) {
    file.open(path, std::ios::binary);
    if (!file) {
        log(e, "Can not open file");
        return std::nullopt;
    }
    file.seekg(0, std::ios::end);
    const std::int64_t size = static_cast<std::int64_t>(file.tellg());
    const auto at = SeekDrawing(file, n, size);
    if (!at) return std::nullopt;
    DrawingFileHeader h;
    if (!file.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
    const std::int64_t left = size - *at - static_cast<std::int64_t>(sizeof h);
    // Counts that pass describe bytes the file really has after this header, so a damaged header
    // cannot cause a huge allocation in LoadDrawing.
    if (h.recordCount < 0 || h.dataSize < 0 ||
        25 * static_cast<std::int64_t>(h.recordCount) + h.dataSize > left)
        return std::nullopt;
    return h;
}

}  // namespace

std::optional<DrawingSize> SizeBinaryDrawing(Engine& e, const std::string& path, std::int64_t n) {
    std::ifstream file;
    const auto h = openDrawing(e, file, path, n);
    if (!h) return std::nullopt;
    return DrawingSize{h->recordCount, h->dataSize};
}

std::optional<ParsedDrawing> ReadBinaryDrawing(Engine& e, const std::string& path,
                                               std::int64_t n, std::vector<DrawingRecord>& records,
                                               std::vector<char>& data) {
    std::ifstream file;
    const auto h = openDrawing(e, file, path, n);
    if (!h) return std::nullopt;
    // The caller's block sets the limit if the file now holds more records than were counted.
    const std::size_t count =
        std::min(records.size(), static_cast<std::size_t>(h->recordCount));
    for (std::size_t i = 0; i < count; ++i) {
        DrawingFileRecord raw;
        if (!file.read(reinterpret_cast<char*>(raw.bytes.data()), sizeof raw)) return std::nullopt;
        records[i] = decodeDrawingRecord(raw);
    }
    // Steps over records that found no room, since the text bytes begin after the last one.
    file.seekg(static_cast<std::streamoff>((static_cast<std::size_t>(h->recordCount) - count) *
                                           sizeof(DrawingFileRecord)),
               std::ios::cur);
    // LoadDrawing makes the block one byte larger than the text, so the zero at its end stays in
    // place.
    const std::size_t bytes = std::min(data.size(), static_cast<std::size_t>(h->dataSize));
    if (bytes > 0 && !file.read(data.data(), static_cast<std::streamsize>(bytes)))
        return std::nullopt;
    // The extents come from the file's header here; they are not measured from the records.
    return ParsedDrawing{static_cast<std::int32_t>(count), h->extentX, h->extentY};
}

std::optional<DrawingSize> SizeDrawingFile(Engine& e, const std::string& path, std::int64_t n) {
    const std::string ext = upperExtension(path);
    if (ext == "VMD") return SizeDrawingCommands(path);
    if (ext == "VFD") return SizeBinaryDrawing(e, path, n);
    return std::nullopt;
}

std::optional<ParsedDrawing> ParseDrawingFile(Engine& e, const std::string& path, std::int64_t n,
                                              std::vector<DrawingRecord>& records,
                                              std::vector<char>& data) {
    const std::string ext = upperExtension(path);
    if (ext == "VMD") return ParseDrawingCommands(path, records, data);
    if (ext == "VFD") return ReadBinaryDrawing(e, path, n, records, data);
    return std::nullopt;
}

int LoadDrawing(Engine& e, DrawingDescriptor& d, const std::string& path, std::int64_t n) {
    const auto size = SizeDrawingFile(e, path, n);
    // A drawing without records counts as a failure. Up to this point the descriptor is untouched,
    // so a file that cannot be sized leaves the earlier drawing in place; a failure after the next
    // line leaves it empty.
    if (!size || size->count <= 0 || size->dataSize < 0) return 0;
    FreeDrawing(d);
    try {
        // One byte more than the text, for the closing zero; without text the block stays empty.
        if (size->dataSize > 0) d.data.assign(static_cast<std::size_t>(size->dataSize) + 1, 0);
        d.records.assign(static_cast<std::size_t>(size->count), DrawingRecord{});
    } catch (const std::bad_alloc&) {
        FreeDrawing(d);
        log(e, "Sorry, not enough memory to open more file.");
        return 0;
    }
    const auto parsed = ParseDrawingFile(e, path, n, d.records, d.data);
    if (!parsed) {
        FreeDrawing(d);
        return 0;
    }
    // The number of records really stored, which can be below the size of the block.
    d.count = parsed->count;
    d.extentX = thousandths(parsed->extentX);
    d.extentY = thousandths(parsed->extentY);
    return 1;
}

void FreeDrawing(DrawingDescriptor& d) {
    // Records, text, count and extents go back to their defaults together.
    d = DrawingDescriptor{};
}

}  // namespace kalvo
