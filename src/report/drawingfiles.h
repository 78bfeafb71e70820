#pragma once
// Drawing files: drawing command files (VMD, fixed-column text lines of plotting commands)
// and binary drawing files (VFD, one or more drawings of a 104-byte header, 25-byte records
// and a data block of texts), read into a drawing in memory. Paths are native paths.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"

namespace kalvo {

struct Engine;

// The value of one field of a field template: A gives a text, F a real, I an integer.
struct DrawingField {
    char kind = 0;
    std::string text;
    float real = 0.f;
    std::int64_t integer = 0;
};

// ParseFields: the fields of `line` by the template (letter and two digits per item): "Ann"
// a text of nn characters, "Fwd" an integer of w characters divided by 10^d, "Inn" an
// integer of nn characters, "Xnn" nn characters skipped; an item of another letter is passed
// over without moving in the line. A number is read from its leading blanks and sign; a
// field with no digits reads 0. Beyond the end of the line the characters count as blanks.
std::vector<DrawingField> ParseFields(std::string_view line, std::string_view tmpl);

// ReadDrawingLine: the lines of one command file, the first line skipped when it begins
// with "VER". The reader owns its open file; it is closed at the end of the file, on the
// close request and when the reader goes.
class DrawingLineReader {
  public:
    // The next line (without its line end) into `line`: true when one was read; false at
    // the end of the file, when the file cannot be opened, or on the close request (which
    // closes the file). A file read to its end stays at its end (each further request for
    // it gives false) until the close request: a record whose continuation line is missing
    // at the end never starts the file over.
    bool next(std::string& line, const std::string& path, bool close = false);

  private:
    std::ifstream file_;
    std::string path_;
    bool atEnd_ = false;  // path_ was read to its end
};

// ArcExtent: the largest x and y of the arc of a "C" or "E" record, visiting its whole
// degrees from the start angle (at most 360 steps). None when an angle does not fit an int.
struct ArcReach {
    float x = 0.f, y = 0.f;
};
std::optional<ArcReach> ArcExtent(const DrawingRecord& r);

// The size of a drawing before it is read: its record count and the bytes of its texts.
struct DrawingSize {
    std::int32_t count = 0;
    std::int32_t dataSize = 0;
};
// The drawing as read: records, texts, count and extent in its own units.
struct ParsedDrawing {
    std::int32_t count = 0;
    float extentX = 0.f, extentY = 0.f;
};

// The longest text of an "S" command: what the field reader holds.
inline constexpr int kMaxDrawingText = 84;

DrawingSize SizeDrawingCommands(const std::string& path);
// Fills at most records.size() records and data.size() - 1 text bytes; nullopt when a
// record's angle does not fit an int (the drawing does not load).
std::optional<ParsedDrawing> ParseDrawingCommands(const std::string& path,
                                                  std::vector<DrawingRecord>& records,
                                                  std::vector<char>& data);

// SeekDrawing: the byte offset of the header of drawing n (outside 1 to 100: 1) of a binary
// drawing file of `fileSize` bytes; none when a drawing before it runs past the end of the
// file or its header cannot be read.
std::optional<std::int64_t> SeekDrawing(std::istream& file, std::int64_t n, std::int64_t fileSize);
// The header of drawing n, checked against the bytes left in the file (the records and the
// data block must fit); none when it cannot be opened (status line "Can not open file"),
// found or trusted.
std::optional<DrawingSize> SizeBinaryDrawing(Engine& e, const std::string& path, std::int64_t n);
std::optional<ParsedDrawing> ReadBinaryDrawing(Engine& e, const std::string& path,
                                               std::int64_t n, std::vector<DrawingRecord>& records,
                                               std::vector<char>& data);

// SizeDrawingFile, ParseDrawingFile: by the extension after the last point (VMD or VFD in
// any case); other extensions give nothing.
std::optional<DrawingSize> SizeDrawingFile(Engine& e, const std::string& path, std::int64_t n);
std::optional<ParsedDrawing> ParseDrawingFile(Engine& e, const std::string& path, std::int64_t n,
                                              std::vector<DrawingRecord>& records,
                                              std::vector<char>& data);

// LoadDrawing: sizes the drawing, allocates its blocks and reads it into `d`; 1 on success,
// 0 otherwise (no records, a negative data size, or a file that does not read).
int LoadDrawing(Engine& e, DrawingDescriptor& d, const std::string& path, std::int64_t n);
// FreeDrawing: releases the drawing's blocks.
void FreeDrawing(DrawingDescriptor& d);

}  // namespace kalvo
