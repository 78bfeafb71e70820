/*
 * Turns drawing calls into metafile records: a growing run of 16-bit words that close() wraps in a
 * header and an end record and splits into little-endian bytes. The calls pass through record(),
 * which puts size and function before the parameters and tracks the largest record for the header.
 * Objects are known only by their slot in the object table. A creation record carries no index, so
 * makeObject() has to follow each one and take the slot a player will take. The current pen, brush
 * and font are also kept as values, for fillRect() to put back and for measuring text.
 */
#include "platform/graphics/wmf_canvas.h"

#include <array>
#include <algorithm>
#include <limits>

#include "platform/graphics/wmf_records.h"

namespace kalvo {

namespace {

using namespace wmfrec;  // the record functions the canvas writes and the player plays
enum : std::uint16_t { kTransparent = 1, kOpaque = 2 };
enum : std::uint16_t { kMmText = 1, kMmIsotropic = 7, kMmAnisotropic = 8 };
enum : std::uint16_t { kPsSolid = 0, kPsDot = 2, kPsNull = 5 };
enum : std::uint16_t { kBsSolid = 0, kBsNull = 1 };
constexpr std::uint16_t kMemoryMetafile = 1;
// Counted in 16-bit words, as are the sizes in the header and the records: 9 words are 18 bytes.
constexpr std::uint16_t kHeaderSize = 9;
constexpr std::uint16_t kVersion = 0x0300;
// Includes the closing zero, so a face name has at most 31 bytes.
constexpr std::size_t kFaceBytes = 32;
constexpr std::uint8_t kProofQuality = 2;
constexpr std::size_t kMaxTextBytes = 32767;

// A coordinate in the 16 bits of a metafile record.
std::uint16_t c16(std::int32_t v) {
    // Clamps rather than wraps: 40000 becomes 32767, where a plain cast would give -25536 and
    // throw the point to the other side of the picture.
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(
        std::clamp<std::int32_t>(v, std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max())));
}

std::uint16_t lo(std::uint32_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
std::uint16_t hi(std::uint32_t v) { return static_cast<std::uint16_t>(v >> 16); }

// COLORREF: red in the low byte.
std::vector<std::uint16_t> colorRef(Colour c) {
    // Two words, low one first: red 1, green 2, blue 3 give 0x0201 and 0x0003.
    return {static_cast<std::uint16_t>(c.r | c.g << 8), c.b};
}

// Two bytes to one little-endian word.
std::uint16_t pack(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint16_t>(a | b << 8); }

}  // namespace

// The parameters must come in the order the format stores them, which is the reverse of the
// Windows call: y before x, and bottom, right, top, left for a box.
void WmfCanvas::record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    // The size counts its own two words and the function word, so a lineTo with two parameters has
    // size 5.
    const auto size = static_cast<std::uint32_t>(3 + params.size());
    words_.push_back(lo(size));
    words_.push_back(hi(size));
    words_.push_back(function);
    words_.insert(words_.end(), params.begin(), params.end());
    maxRecord_ = std::max(maxRecord_, size);
}

// Takes the lowest free slot, as a player does when it meets a creation record. Any other choice
// would make later select and delete records name the wrong object.
int WmfCanvas::makeObject() {
    const auto free = std::find(objects_.begin(), objects_.end(), false);
    if (free != objects_.end()) {
        *free = true;
        return static_cast<int>(free - objects_.begin());
    }
    // The table grows only when no slot is free and never shrinks, so its length is the highest
    // number of objects alive at once, which close() writes into the header.
    objects_.push_back(true);
    return static_cast<int>(objects_.size()) - 1;
}

void WmfCanvas::selectObject(int index) { record(kSelectObject, {static_cast<std::uint16_t>(index)}); }

// The index must come from makeObject(), as it is not checked here. The freed slot is the first
// candidate for a later object if no lower one is free.
void WmfCanvas::deleteObject(int index) {
    record(kDeleteObject, {static_cast<std::uint16_t>(index)});
    objects_[static_cast<std::size_t>(index)] = false;
}

// Builds a fresh copy and leaves the canvas as it was, so recording can go on and close() can be
// called again. With no records the result is 12 words, 24 bytes: the header and the end record.
Metafile WmfCanvas::close() const {
    std::vector<std::uint16_t> all;
    const std::uint32_t eofWords = 3;
    const auto total = static_cast<std::uint32_t>(kHeaderSize + words_.size() + eofWords);
    // The end record is not in words_, so its 3 words are the least the maximum can be.
    const std::uint32_t maxRecord = std::max(maxRecord_, eofWords);
    all = {kMemoryMetafile, kHeaderSize, kVersion, lo(total), hi(total),
           static_cast<std::uint16_t>(objects_.size()), lo(maxRecord), hi(maxRecord), 0};
    all.insert(all.end(), words_.begin(), words_.end());
    all.insert(all.end(), {lo(eofWords), hi(eofWords), kEof});
    Metafile m;
    m.kind = MetafileKind::Windows;
    m.bits.reserve(all.size() * 2);
    for (const std::uint16_t w : all) {
        m.bits.push_back(static_cast<std::uint8_t>(w & 0xFF));
        m.bits.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return m;
}

void WmfCanvas::setTransparentBackground() { record(kSetBkMode, {kTransparent}); }
void WmfCanvas::setOpaqueBackground() { record(kSetBkMode, {kOpaque}); }
void WmfCanvas::setBackgroundColour(Colour c) { record(kSetBkColor, colorRef(c)); }
void WmfCanvas::setTextColour(Colour c) { record(kSetTextColor, colorRef(c)); }
void WmfCanvas::setTextMapping() { record(kSetMapMode, {kMmText}); }
void WmfCanvas::setIsotropicMapping() { record(kSetMapMode, {kMmIsotropic}); }
void WmfCanvas::setAnisotropicMapping() { record(kSetMapMode, {kMmAnisotropic}); }
void WmfCanvas::setWindowOrigin(std::int32_t x, std::int32_t y) { record(kSetWindowOrg, {c16(y), c16(x)}); }
void WmfCanvas::setWindowExtent(std::int32_t x, std::int32_t y) {
    // Kept unclamped, because targetSize() and clientRect() answer from it; the record itself
    // holds the values cut to 16 bits.
    windowExt_ = {x, y};
    record(kSetWindowExt, {c16(y), c16(x)});
}
void WmfCanvas::setViewportOrigin(std::int32_t x, std::int32_t y) { record(kSetViewportOrg, {c16(y), c16(x)}); }
void WmfCanvas::setViewportExtent(std::int32_t x, std::int32_t y) { record(kSetViewportExt, {c16(y), c16(x)}); }

// The object made for an equal value before, else one made now by its creation record.
template <class Value>
int WmfCanvas::cachedObject(std::vector<std::pair<Value, int>>& made, const Value& v,
                            std::uint16_t function, const std::vector<std::uint16_t>& params) {
    // Objects in these lists are never deleted, so a stored index stays valid for the life of the
    // canvas.
    for (const auto& [value, index] : made)
        if (value == v) return index;
    record(function, params);
    // Comes after the creation record, so that slots are given out in the order of the records.
    made.emplace_back(v, makeObject());
    return made.back().second;
}

void WmfCanvas::setPen(const Pen& p) {
    pen_ = p;
    const std::uint16_t style = p.style == PenStyle::Solid ? kPsSolid : p.style == PenStyle::Dot ? kPsDot : kPsNull;
    const auto cr = colorRef(p.colour);
    // The width is stored as a point, x then y; the zero is the y part, which pens do not use.
    selectObject(cachedObject(pens_, p, kCreatePenIndirect, {style, c16(p.width), 0, cr[0], cr[1]}));
}

void WmfCanvas::setBrush(const Brush& b) {
    brush_ = b;
    const std::uint16_t style = b.style == BrushStyle::Solid ? kBsSolid : kBsNull;
    const auto cr = colorRef(b.colour);
    const std::uint16_t hatch = 0;
    selectObject(cachedObject(brushes_, b, kCreateBrushIndirect, {style, cr[0], cr[1], hatch}));
}

void WmfCanvas::setFont(const Font& f) {
    font_ = f;
    // LOGFONT: height, width, escapement, orientation, weight; italic, underline, strike-out,
    // character set (ANSI 0), output and clipping precision (default), quality (proof),
    // pitch and family; the face name in 32 bytes.
    std::vector<std::uint16_t> p = {c16(f.height), 0, c16(f.escapement), c16(f.escapement),
                                    c16(f.weight), pack(0, 0), pack(0, 0), pack(0, 0),
                                    pack(kProofQuality, 0)};
    // Filled with zeros first and given at most 31 bytes of the name, so the last byte stays zero
    // and ends even a name that is cut.
    std::array<std::uint8_t, kFaceBytes> face{};
    std::copy_n(f.face.begin(), std::min(f.face.size(), kFaceBytes - 1), face.begin());
    for (std::size_t i = 0; i < kFaceBytes; i += 2) p.push_back(pack(face[i], face[i + 1]));
    record(kCreateFontIndirect, p);
    // The new font gets its slot while the old one still holds its own. With nothing else in the
    // table, successive fonts take slots 0, 1, 0, 1.
    const int made = makeObject();
    selectObject(made);
    // Deleted only after the new font is selected, so the record never deletes the font in use. At
    // the first call fontObject_ is -1 and there is nothing to delete.
    if (fontObject_ >= 0) deleteObject(fontObject_);
    fontObject_ = made;
}

void WmfCanvas::moveTo(std::int32_t x, std::int32_t y) { record(kMoveTo, {c16(y), c16(x)}); }
void WmfCanvas::lineTo(std::int32_t x, std::int32_t y) { record(kLineTo, {c16(y), c16(x)}); }

void WmfCanvas::arc(const GfxRect& b, GfxPoint s, GfxPoint e) {
    // Parameters run backwards from the call: end point, start point, then the box.
    record(kArc, {c16(e.y), c16(e.x), c16(s.y), c16(s.x), c16(b.bottom), c16(b.right), c16(b.top),
                  c16(b.left)});
}

void WmfCanvas::ellipse(const GfxRect& b) {
    record(kEllipse, {c16(b.bottom), c16(b.right), c16(b.top), c16(b.left)});
}

void WmfCanvas::rectangle(const GfxRect& b) {
    record(kRectangle, {c16(b.bottom), c16(b.right), c16(b.top), c16(b.left)});
}

void WmfCanvas::fillRect(const GfxRect& box, const Brush& b) {
    // Copies are needed, since setPen() and setBrush() below overwrite pen_ and brush_.
    const Pen pen = pen_;
    const Brush brush = brush_;
    // The null pen keeps rectangle() from drawing an outline round the filled area.
    setPen(Pen{PenStyle::Null, 0, kBlack});
    setBrush(b);
    rectangle(box);
    setBrush(brush);
    setPen(pen);
}

void WmfCanvas::setClipRect(const GfxRect& b) {
    record(kIntersectClipRect, {c16(b.bottom), c16(b.right), c16(b.top), c16(b.left)});
}

// Region 0 stands for no region, which lifts the clipping.
void WmfCanvas::clearClip() { record(kSelectClipRegion, {0}); }

void WmfCanvas::textOut(std::int32_t x, std::int32_t y, std::string_view given) {
    // Converted before the cut below, so the length limit and the count apply to the bytes
    // written.
    const std::string ansi = codePage_ == TextCodePage::Oem437 ? cp437ToAnsi(given) : std::string(given);
    std::string_view text = ansi;
    // Keeps the count within a signed 16-bit word.
    text = text.substr(0, std::min(text.size(), kMaxTextBytes));
    std::vector<std::uint16_t> p = {static_cast<std::uint16_t>(text.size())};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto a = static_cast<std::uint8_t>(text[i]);
        // An odd text is padded with a zero byte to fill its last word, while the count keeps the
        // true length: "abc" gives 3, two text words, y and x.
        const auto b = i + 1 < text.size() ? static_cast<std::uint8_t>(text[i + 1]) : std::uint8_t{0};
        p.push_back(pack(a, b));
    }
    p.push_back(c16(y));
    p.push_back(c16(x));
    record(kTextOut, p);
}

GfxSize WmfCanvas::textExtent(std::string_view text) {
    // Worked in 64 bits, so that a long text cannot overflow before the cap, and halved after
    // multiplying: 3 characters at height 15 give 22, not three times averageCharWidth(), which is
    // 21.
    const std::int64_t w = static_cast<std::int64_t>(text.size()) * font_.height / 2;
    return {static_cast<std::int32_t>(std::min<std::int64_t>(w, std::numeric_limits<std::int32_t>::max())),
            font_.height};
}

std::int32_t WmfCanvas::averageCharWidth() { return font_.height / 2; }

}  // namespace kalvo
