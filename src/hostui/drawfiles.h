#pragma once
// Drawing file conversion for the host: drawing command files (VMD) of the work folder
// turned into binary drawing files (VFD), drawings appended with a title to a binary
// drawing file, and any file wrapped as a one-record drawing.
//
// A binary drawing file holds drawings back to back, each a 104-byte header (tag "VFD2.0"
// NUL-padded to 8 bytes, an 80-byte NUL-terminated title, record count and data size as
// signed 32-bit integers, extent x and extent y as singles), 25-byte records and a data
// block; every number little-endian, nothing padded.
//
// Every name is a file of the work folder (the job folder of the last path set-up): a name
// holding a folder separator ("/", "\" or ":") or ".." names no such file and is refused.
// Nothing here runs inside a calculation run.

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;

// How a drawing utility ended; the numbers are those of the C interface.
enum class DrawingOutcome : int {
    Written = 0,         // the drawing was written
    NothingToWrite = 1,  // no drawing in the source, or no source: nothing written
    Refused = 2,         // a name refused, no work folder set up or a source too large
    Failed = 3,          // memory, create or write failure, told to the host
};

inline constexpr std::size_t kDrawingHeaderBytes = 104;
inline constexpr std::size_t kDrawingTitleBytes = 80;  // 79 characters and the NUL

// The header of one drawing, byte for byte: the title is cut at its first NUL and at 79
// characters.
std::array<std::uint8_t, kDrawingHeaderBytes> encodeDrawingHeader(std::string_view title,
                                                                  std::int32_t count,
                                                                  std::int32_t size, float extentX,
                                                                  float extentY);

// ConvertDrawingFile: drawing 1 of work folder + name (".VMD" added when that whole path
// has no ".") written as the binary drawing file of the same name with the extension from
// the last "." replaced by ".VFD", made afresh, with an empty title.
DrawingOutcome ConvertDrawingFile(Engine& e, std::string_view name);

// AppendDrawing: drawing 1 of work folder + source (a VMD or VFD file, by its extension)
// appended with the title to the binary drawing file work folder + target (made when
// missing).
DrawingOutcome AppendDrawing(Engine& e, std::string_view source, std::string_view target,
                             std::string_view title);

// WrapFileAsDrawing: the bytes of work folder + source appended to work folder + target as
// one drawing of one "M" record at (0, 0), extents 1.0 and 1.0, with the title. Silent on
// the host's text line.
DrawingOutcome WrapFileAsDrawing(Engine& e, std::string_view source, std::string_view target,
                                 std::string_view title);

// DrawingToMetafile: drawing 1 of work folder + drawing drawn into a Windows metafile
// (anisotropic mapping, window origin (0, 0) and the window extent given) and saved as the
// placeable metafile file work folder + metafile. The frame is 9800 units wide and
// H = trunc((EY - 1000) / EX x 9800) high (EX, EY the extents in thousandths), the scale
// S = 9800 x 1000 / EX, the origin (80, trunc(S)); the placeable box is (0, 0, 9800, H) at
// 1000 units to the inch. A drawing that does not load writes nothing; one whose extent is
// below one thousandth, or whose frame is not 1 to 32767 units high (16-bit metafile
// coordinates), is refused with a status-log line.
DrawingOutcome DrawingToMetafile(Engine& e, std::string_view drawing, std::string_view metafile,
                                 std::int32_t windowWidth, std::int32_t windowHeight);

}  // namespace kalvo
