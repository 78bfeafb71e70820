#pragma once
// Graphics: metafiles held as the bytes of their files, the drawing records of the drawing
// files, and the screen interface the page screen draws through. The device context the
// page pictures and drawings draw on is the canvas (canvas.h).

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"

namespace kalvo {

// ---- Drawings ----

// One drawing record: the command letter and six single-precision fields f1 to f6.
struct DrawingRecord {
    char letter = 0;
    std::array<float, 6> f{};
};
// A drawing record as the binary drawing files hold it: the letter and the six fields as
// little-endian 32-bit reals, packed in 25 bytes.
struct DrawingFileRecord {
    std::array<std::uint8_t, 25> bytes{};
};
static_assert(sizeof(DrawingFileRecord) == 25);
DrawingRecord decodeDrawingRecord(const DrawingFileRecord& r);
DrawingFileRecord encodeDrawingRecord(const DrawingRecord& r);

// The 104-byte header of one drawing of a binary drawing file.
#pragma pack(push, 1)
struct DrawingFileHeader {
    std::array<char, 8> tag{};           // "VFD2.0", NUL-padded
    std::array<char, 80> description{};  // NUL-terminated
    std::int32_t recordCount = 0;
    std::int32_t dataSize = 0;
    float extentX = 0.f;
    float extentY = 0.f;
};
#pragma pack(pop)
static_assert(sizeof(DrawingFileHeader) == 104);

// A drawing in memory: its records, its data block (the texts, with a NUL after each and one
// byte of room beyond the size), the record count and the extent in thousandths of its units.
struct DrawingDescriptor {
    std::vector<DrawingRecord> records;
    std::vector<char> data;
    std::int32_t count = 0;
    std::int32_t extentX = 0;  // extent x 1000
    std::int32_t extentY = 0;
};

// ---- Metafiles ----

// A metafile object in place of a GDI handle: the bytes of the file it came from.
enum class MetafileKind { Enhanced, Windows };
struct Metafile {
    MetafileKind kind = MetafileKind::Windows;
    std::vector<std::uint8_t> bits;  // enhanced: the whole file; Windows: header and records
    std::string name = std::string();  // the file's name (without its folder), where known
};

// The 22-byte placeable header of a Windows metafile (little-endian on disk).
inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
inline constexpr std::size_t kPlaceableBytes = 22;
inline constexpr std::size_t kMetaHeaderBytes = 18;
using PlaceableHeader = std::array<std::uint8_t, kPlaceableBytes>;

// The file's bytes; none when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path);
// An enhanced metafile: the file checked by its header record (record type 1 with the
// " EMF" signature at byte 40); none otherwise.
std::optional<Metafile> openEnhancedMetafile(const std::string& path);
// A plain Windows metafile: the file's bytes from its 18-byte header on; none when the file
// cannot be read or is shorter than that header.
std::optional<Metafile> openWindowsMetafile(const std::string& path);

// The host window's text screen: one 80-character row shown with an attribute.
class ScreenSurface {
  public:
    virtual ~ScreenSurface() = default;
    virtual void drawScreenText(int row, std::string_view text, int attribute) = 0;
};

}  // namespace kalvo
