/*
 * Turns the picture references of a page into entries of the fixed picture table in the engine,
 * draws them, finds the drawing under a point and writes metafiles to disk. A reference list is
 * cut into references, each is resolved to a file, and the file's extension picks the reader. The
 * reader leaves its result and a kind in the entry, and that kind later decides how the entry is
 * drawn and freed. Entries below the table's count are the loaded ones, so loading and clearing
 * both keep that count.
 */
#include "report/pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>

#include "engine.h"
#include "platform/recfile/recfile.h"
#include "report/drawingfiles.h"

namespace kalvo {

namespace {

constexpr std::size_t kMaxList = 255;
// Cells per page row; it has to match the page width, because cell numbers are worked out from it.
constexpr std::int32_t kPictureWidth = 80;
// Box coordinates are thousandths of an inch under this value: a box 2000 units wide is a picture
// two inches wide.
constexpr std::uint16_t kUnitsPerInch = 1000;

enum Kind : std::int32_t { Empty = 0, Enhanced = 1, Placeable = 2, PlainWindows = 3, Drawing = kPictureKindDrawing };

void log(Engine& e, std::string_view text) {
    e.platform.host.log(1, text);
}

// Only the text after the last dot counts, so "a.b.wmf" gives "WMF"; a name without a dot gives an
// empty string, which matches no reader.
std::string upperExtension(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string ext(name.substr(dot + 1));
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

// Each byte is widened before its shift, since a top byte of 0x80 or more shifted as an int would
// run into the sign bit.
std::uint32_t le32(const std::uint8_t* b) {
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}
std::int16_t le16s(const std::uint8_t* b) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | b[1] << 8));
}
void put16(PlaceableHeader& h, std::size_t at, std::uint16_t v) {
    h[at] = static_cast<std::uint8_t>(v & 0xFF);
    h[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A name from a page or a report line names a file in a folder, nothing else.
bool safeName(std::string_view name) {
    // Two dots in a row are refused anywhere, so a name like "A..B" is turned down too.
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find(':') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

bool writeAll(const std::string& path, const std::uint8_t* a, std::size_t na,
              const std::uint8_t* b, std::size_t nb) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    if (na > 0) out.write(reinterpret_cast<const char*>(a), static_cast<std::streamsize>(na));
    if (nb > 0) out.write(reinterpret_cast<const char*>(b), static_cast<std::streamsize>(nb));
    // Closing flushes the buffered bytes, so testing the stream afterwards also catches a write
    // that fails only at that point.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

// ---- The table ----

void FreePicture(PictureEntry& entry) {
    // The drawing is released before the assignment, which overwrites the entry's hold on it.
    FreeDrawing(entry.drawing);
    entry = PictureEntry{};
}

void ClearPictures(Engine& e) {
    PictureTable& t = e.report.pictures;
    // Walks the whole table and not just the counted part, as a failed load can leave data in a
    // slot that was never counted.
    for (PictureEntry& entry : t.entries) {
        // The drawing pens go with the drawings; the next drawing makes them again.
        if (entry.kind == Drawing) e.report.drawingRenderer.pensMade = false;
        // Resets the kind as well, so the test for a drawing has to come first.
        FreePicture(entry);
    }
    t.count = 0;
}

void LoadPictures(Engine& e, std::string_view pictureList) {
    PictureTable& t = e.report.pictures;
    // A reference cut off at 255 characters has lost its closing bracket and ends the loop below.
    const std::string_view list = pictureList.substr(0, std::min(pictureList.size(), kMaxList));
    t.count = 0;
    std::size_t pos = 0;
    while (t.count < PictureTable::kEntries) {
        const auto ref = nextPictureReference(list, pos);
        if (!ref) break;
        PictureEntry& entry = t.entries[static_cast<std::size_t>(t.count)];
        // The brackets are stripped here. The count rises only on success, so the next reference
        // reuses the slot of a failed one and the table has no gaps.
        if (LoadPicture(e, entry, ref->substr(1, ref->size() - 2), 0, 1) == 1) ++t.count;
    }
}

// Braces are tried only when no '<' is left from pos onward. pos moves past the closing bracket on
// success and stays put when nothing is returned.
std::optional<std::string_view> nextPictureReference(std::string_view list, std::size_t& pos) {
    std::size_t open = list.find('<', pos);
    char close = '>';
    if (open == std::string_view::npos) {
        open = list.find('{', pos);
        close = '}';
    }
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t end = list.find(close, open + 1);
    if (end == std::string_view::npos) return std::nullopt;
    pos = end + 1;
    return list.substr(open, end - open + 1);
}

// A reference reads as name, column, row, column, row, counted from 1. With offset 0, "LOGO 10 5
// 40 12" gives first cell 4 * 80 + 9 = 329 and last cell 11 * 80 + 39 = 919. Once one number fails
// to read, the stream stays failed and the rest are 0 too.
int LoadPicture(Engine& e, PictureEntry& entry, std::string_view reference, std::int32_t offset,
                std::int64_t drawingNumber) {
    std::istringstream in{std::string(reference)};
    std::string name;
    std::int32_t c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    in >> name;
    // Missing numbers read 0.
    if (!(in >> c1)) c1 = 0;
    if (!(in >> r1)) r1 = 0;
    if (!(in >> c2)) c2 = 0;
    if (!(in >> r2)) r2 = 0;
    if (!safeName(name)) return 0;
    if (name.find('.') == std::string::npos) name += ".VMD";
    const std::string ext = upperExtension(name);
    const std::string install = nativePath(e.run.paths.installDir.trimmed());
    // Folder and name are joined without a separator, so the folder string must already end in
    // one.
    std::string path = install + name;
    if (ext == "VMD" || ext == "VFD") {
        // Only drawings are looked for in the job folder, and a copy there wins over the one in
        // the install folder.
        const std::string inJob = nativePath(e.run.paths.jobDir.trimmed()) + name;
        if (!e.run.paths.jobDir.isBlank() && fileExists(inJob)) path = inJob;
    }
    // Without this a bare name would be opened relative to the current directory.
    if (e.run.paths.installDir.isBlank() && path == name) return 0;  // no folder to look in
    if (!fileExists(path) || LoadPictureFile(e, entry, path, drawingNumber) != 1) return 0;
    const auto cell = [&](std::int32_t r, std::int32_t c) {
        // In 64 bits from the start: a row or column at the end of the 32-bit range must
        // not wrap before the clamp.
        const std::int64_t v = (static_cast<std::int64_t>(r) - 1) * kPictureWidth +
                               (static_cast<std::int64_t>(c) - 1) + offset;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    };
    entry.firstCell = cell(r1, c1);
    entry.lastCell = cell(r2, c2);
    return 1;
}

// The kind is set only after a successful read; for WMF files the reader sets it, because only the
// content tells the two sorts apart.
int LoadPictureFile(Engine& e, PictureEntry& entry, const std::string& path,
                    std::int64_t drawingNumber) {
    const std::string ext = upperExtension(path);
    if (ext == "EMF") {
        entry.metafile = openEnhancedMetafile(path);
        if (!entry.metafile) return 0;
        entry.kind = Enhanced;
        return 1;
    }
    if (ext == "WMF") {
        entry.metafile = ReadWindowsMetafile(e, path, entry.header, entry);
        return entry.metafile ? 1 : 0;
    }
    if (ext == "VMD" || ext == "VFD") {
        if (LoadDrawing(e, entry.drawing, path, drawingNumber) != 1) return 0;
        entry.kind = Drawing;
        return 1;
    }
    return 0;
}

std::optional<Metafile> ReadWindowsMetafile(Engine& e, const std::string& path,
                                            PlaceableHeader& header, PictureEntry& entry) {
    const auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    const std::vector<std::uint8_t>& b = *bytes;
    std::fill(header.begin(), header.end(), 0);
    std::copy_n(b.begin(), std::min(b.size(), header.size()), header.begin());
    // Without the key at the start, the file is opened as a plain metafile.
    if (b.size() < 4 || le32(b.data()) != kPlaceableKey) {
        auto plain = openWindowsMetafile(path);
        if (plain) entry.kind = PlainWindows;
        return plain;
    }
    if (b.size() < kPlaceableBytes) {
        log(e, "Unable to read placeable header");
        return std::nullopt;
    }
    if (b.size() < kPlaceableBytes + kMetaHeaderBytes) {
        log(e, "Unable to read metafile header");
        return std::nullopt;
    }
    // The metafile's size in 16-bit words (bytes 6 to 9 of its header), checked against the
    // bytes the file holds before anything is allocated.
    const std::uint64_t bitsBytes = 2ull * le32(b.data() + kPlaceableBytes + 6);
    if (bitsBytes > b.size() - kPlaceableBytes) {
        log(e, "Unable to read metafile bits");
        return std::nullopt;
    }
    Metafile m;
    try {
        m.bits.assign(b.begin() + static_cast<long>(kPlaceableBytes),
                      b.begin() + static_cast<long>(kPlaceableBytes + bitsBytes));
    } catch (const std::bad_alloc&) {
        log(e, "Unable to allocate memory for metafile bits");
        return std::nullopt;
    }
    entry.kind = Placeable;
    return m;
}

// ---- Drawing ----

void SetPlaceableMapping(DeviceContext& dc, const PlaceableHeader& h, const GfxRect& target) {
    const std::int32_t left = le16s(h.data() + 6), top = le16s(h.data() + 8);
    const std::int32_t right = le16s(h.data() + 10), bottom = le16s(h.data() + 12);
    dc.setAnisotropicMapping();
    dc.setWindowOrigin(left, top);
    dc.setWindowExtent(std::abs(right - left), std::abs(bottom - top));
    dc.setViewportOrigin(target.left, target.top);
    dc.setViewportExtent(target.right - target.left, target.bottom - target.top);
}

void DrawPicture(PictureEntry& entry, DeviceContext& dc, GfxRect target, DrawingRenderer& renderer) {
    dc.setTransparentBackground();
    switch (entry.kind) {
        case Enhanced:
            // An enhanced metafile ignores the caller's target and fills the client area.
            target = dc.clientRect();
            if (entry.metafile) dc.playMetafile(*entry.metafile, target);
            break;
        case Placeable:
            SetPlaceableMapping(dc, entry.header, target);
            if (entry.metafile) dc.playMetafile(*entry.metafile, target);
            break;
        case PlainWindows:
            dc.setTextMapping();
            if (entry.metafile) dc.playMetafile(*entry.metafile, target);
            break;
        case Drawing:
            DrawDrawing(renderer, entry.drawing, entry.viewWindow, entry.rect, dc, target);
            break;
        default:
            break;
    }
}

// The point packs x in the low 16 bits and y in the high ones: 0x00320064 is x 100, y 50. Edges
// count as inside, the lowest entry wins where drawings overlap, and index is left alone when 0 is
// returned.
int FindDrawingAt(const Engine& e, std::uint32_t point, int& index) {
    const std::int32_t x = static_cast<std::int32_t>(point & 0xFFFFu);
    const std::int32_t y = static_cast<std::int32_t>(point >> 16);
    const PictureTable& t = e.report.pictures;
    for (int i = 0; i < t.count; ++i) {
        const PictureEntry& p = t.entries[static_cast<std::size_t>(i)];
        if (p.kind == Drawing && x >= p.rect.left && x <= p.rect.right && y >= p.rect.top &&
            y <= p.rect.bottom) {
            index = i;
            return 1;
        }
    }
    return 0;
}

// ---- Placeable metafile files ----

std::uint16_t PlaceableChecksum(const PlaceableHeader& h) {
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        sum ^= static_cast<std::uint16_t>(h[i] | h[i + 1] << 8);
    return sum;
}

// The header has 16-bit signed fields, so 32767 is accepted and 32768 gives no header. Negative
// values are stored as two's complement.
std::optional<PlaceableHeader> placeableHeaderOf(const GfxRect& box) {
    constexpr std::int32_t lo = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int16_t>::max();
    for (const std::int32_t v : {box.left, box.top, box.right, box.bottom})
        if (v < lo || v > hi) return std::nullopt;
    PlaceableHeader h{};
    put16(h, 0, static_cast<std::uint16_t>(kPlaceableKey & 0xFFFF));
    put16(h, 2, static_cast<std::uint16_t>(kPlaceableKey >> 16));
    put16(h, 6, static_cast<std::uint16_t>(box.left));
    put16(h, 8, static_cast<std::uint16_t>(box.top));
    put16(h, 10, static_cast<std::uint16_t>(box.right));
    put16(h, 12, static_cast<std::uint16_t>(box.bottom));
    put16(h, 14, kUnitsPerInch);
    // Must come last, as the sum covers all the fields written above.
    put16(h, 20, PlaceableChecksum(h));
    return h;
}

int SavePlaceableMetafile(const Metafile& m, const std::string& path, const GfxRect& box) {
    const auto h = placeableHeaderOf(box);
    // Checked before the file is opened, so a refused save does not truncate an existing one.
    if (!h || m.bits.empty()) return 0;
    return writeAll(path, h->data(), h->size(), m.bits.data(), m.bits.size()) ? 1 : 0;
}

int SaveMetafile(const Metafile& m, const std::string& path) {
    if (m.bits.empty()) return 0;
    return writeAll(path, nullptr, 0, m.bits.data(), m.bits.size()) ? 1 : 0;
}

}  // namespace kalvo
