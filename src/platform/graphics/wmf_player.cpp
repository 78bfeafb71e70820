/*
 * Walks the records of a metafile by their sizes and turns each known one into a call on the
 * canvas. Created pens, brushes and fonts go into a local object table whose slots are filled in
 * the same order as the recording canvas fills them, so select and delete records find their
 * objects by index. The canvas's pen, brush and font are saved before the walk and put back after
 * it, also when a bad record size ends it early.
 */
#include "platform/graphics/wmf_player.h"

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/graphics/wmf_records.h"

namespace kalvo {

namespace {

using namespace wmfrec;  // the record functions the canvas writes and the player plays
constexpr std::uint16_t kTransparent = 1;
constexpr std::uint16_t kPsDot = 2, kPsNull = 5;
constexpr std::uint16_t kBsNull = 1;
constexpr std::size_t kFaceBytes = 32;
constexpr std::size_t kLogFontHead = 9;       // the LOGFONT's words before its face name
constexpr std::size_t kMaxObjects = 65535;  // an object index is 16 bits

using Object = std::variant<std::monostate, Pen, Brush, Font>;

// The records as 16-bit words after the header.
struct Words {
    // A reference, so the metafile must outlive this view. Indexes count from the start of the
    // bits, header included.
    const std::vector<std::uint8_t>& b;
    // An odd last byte is left out. at() does no check of its own, so callers compare with this
    // count first.
    std::size_t count() const { return b.size() / 2; }
    std::uint16_t at(std::size_t i) const {
        return static_cast<std::uint16_t>(b[2 * i] | b[2 * i + 1] << 8);
    }
};

// Goes through a signed 16-bit type to restore the sign: 0xFFFF becomes -1, not 65535.
std::int32_t s16(std::uint16_t v) { return static_cast<std::int16_t>(v); }
Colour colourOf(std::uint16_t lo, std::uint16_t hi) {
    return {static_cast<std::uint8_t>(lo & 0xFF), static_cast<std::uint8_t>(lo >> 8),
            static_cast<std::uint8_t>(hi & 0xFF)};
}

}  // namespace

MetafilePlay PlayWindowsMetafile(DeviceContext& dc, const Metafile& m, const LogicalToDevice& toDevice) {
    MetafilePlay r;
    const Words w{m.bits};
    // Too short for a header, for example 17 bytes, which are 8 words. This returns before
    // anything on the canvas is touched.
    if (w.count() < 9) {
        r.truncated = true;
        return r;
    }
    const Pen pen = dc.pen();
    const Brush brush = dc.brush();
    const Font font = dc.font();
    // Texts reach the canvas already converted by ansiToUtf8(), so it must not convert them again.
    // This setting is not put back at the end.
    dc.setTextCodePage(TextCodePage::PassThrough);

    std::vector<Object> objects;
    // Uses the first empty slot, else a new one at the end, which is the rule of
    // WmfCanvas::makeObject(). Once the table is full, a further object is dropped.
    const auto store = [&](Object o) {
        for (auto& slot : objects)
            if (std::holds_alternative<std::monostate>(slot)) {
                slot = std::move(o);
                return;
            }
        if (objects.size() < kMaxObjects) objects.push_back(std::move(o));
    };

    std::size_t at = w.at(1);  // the header's size in words
    // The size and function words must be present before they are read.
    while (at + 3 <= w.count()) {
        const std::uint32_t size = w.at(at) | static_cast<std::uint32_t>(w.at(at + 1)) << 16;
        const std::uint16_t fn = w.at(at + 2);
        // Tested before the size, so the end record's own size does not matter. It is counted
        // neither as played nor as skipped.
        if (fn == kEof) break;
        // A size below 3 cannot cover the record's own head, and a size of 0 would keep the loop
        // on the same record for ever.
        if (size < 3 || at + size > w.count()) {
            r.truncated = true;
            break;
        }
        const std::size_t n = size - 3;  // parameter words
        // A parameter beyond the record reads as 0, so a short record never takes words from the
        // one after it.
        const auto p = [&](std::size_t i) { return i < n ? w.at(at + 3 + i) : std::uint16_t{0}; };
        // Turns the stored order bottom, right, top, left into left, top, right, bottom.
        const auto box = [&] { return GfxRect{s16(p(3)), s16(p(2)), s16(p(1)), s16(p(0))}; };
        bool played = true;
        switch (fn) {
            case kSetBkMode:
                if (p(0) == kTransparent) dc.setTransparentBackground();
                else dc.setOpaqueBackground();
                break;
            case kSetBkColor: dc.setBackgroundColour(colourOf(p(0), p(1))); break;
            case kSetTextColor: dc.setTextColour(colourOf(p(0), p(1))); break;
            case kSetMapMode:
            case kSetWindowOrg:
            case kSetWindowExt:
            case kSetViewportOrg:
            case kSetViewportExt:
                // Passed over on purpose, yet counted as played.
                break;  // the caller's mapping places the picture
            case kMoveTo: dc.moveTo(s16(p(1)), s16(p(0))); break;
            case kLineTo: dc.lineTo(s16(p(1)), s16(p(0))); break;
            case kRectangle: dc.rectangle(box()); break;
            case kEllipse: dc.ellipse(box()); break;
            case kArc:
                // Stored backwards: words 7 to 4 are the box, 3 and 2 the start, 1 and 0 the end.
                dc.arc({s16(p(7)), s16(p(6)), s16(p(5)), s16(p(4))}, {s16(p(3)), s16(p(2))},
                       {s16(p(1)), s16(p(0))});
                break;
            // Clipping is set in device units while the record holds logical ones, hence the
            // conversion.
            case kIntersectClipRect: dc.setClipRect(toDevice(box())); break;
            case kSelectClipRegion: dc.clearClip(); break;
            case kTextOut: {
                // Three parameter words are the count, y and x; the rest bound the text. For "abc"
                // there are 5 words, so up to 4 bytes could be read and 3 are.
                const std::size_t len = std::min<std::size_t>(p(0), 2 * (n > 3 ? n - 3 : 0));
                std::string text;
                for (std::size_t i = 0; i < len; ++i) {
                    const std::uint16_t word = p(1 + i / 2);
                    text += static_cast<char>(i % 2 == 0 ? word & 0xFF : word >> 8);
                }
                // The position follows the text rounded up to whole words: for 3 bytes it is 1 + 4
                // / 2 = 3, so y is word 3 and x word 4. It rests on the stated count, and if that
                // runs past the record both read as 0.
                const std::size_t after = 1 + (p(0) + 1) / 2;
                dc.textOut(s16(p(after + 1)), s16(p(after)), ansiToUtf8(text));
                break;
            }
            case kCreatePenIndirect: {
                // Styles other than null and dot are drawn solid.
                const PenStyle style = p(0) == kPsNull ? PenStyle::Null
                                       : p(0) == kPsDot ? PenStyle::Dot
                                                        : PenStyle::Solid;
                store(Pen{style, s16(p(1)), colourOf(p(3), p(4))});
                break;
            }
            case kCreateBrushIndirect:
                store(Brush{p(0) == kBsNull ? BrushStyle::Null : BrushStyle::Solid, colourOf(p(1), p(2))});
                break;
            case kCreateFontIndirect: {
                Font f;
                // A LOGFONT height may be negative, meaning character height instead of cell
                // height; only its size is kept.
                f.height = std::abs(s16(p(0)));
                f.escapement = s16(p(2));
                f.weight = s16(p(4));
                f.face.clear();
                // The name ends at the first zero byte or after 32 bytes, so a name without a
                // closing zero is still bounded.
                for (std::size_t i = 0; i < kFaceBytes; ++i) {
                    const std::uint16_t word = p(kLogFontHead + i / 2);
                    const char c = static_cast<char>(i % 2 == 0 ? word & 0xFF : word >> 8);
                    if (c == '\0') break;
                    f.face += c;
                }
                store(f);
                break;
            }
            case kSelectObject:
                // An index outside the table or an emptied slot selects nothing and leaves the
                // canvas's objects as they are.
                if (p(0) < objects.size()) {
                    const Object& o = objects[p(0)];
                    if (const auto* pn = std::get_if<Pen>(&o)) dc.setPen(*pn);
                    else if (const auto* b = std::get_if<Brush>(&o)) dc.setBrush(*b);
                    else if (const auto* f = std::get_if<Font>(&o)) dc.setFont(*f);
                }
                break;
            case kDeleteObject:
                // Emptied, not erased: erasing would shift the later objects away from the indexes
                // the records use.
                if (p(0) < objects.size()) objects[p(0)] = std::monostate{};
                break;
            default:
                // An unknown record is stepped over by its size, and the walk goes on.
                played = false;
                break;
        }
        if (played) ++r.played;
        else ++r.skipped;
        at += size;
    }
    dc.setPen(pen);
    dc.setBrush(brush);
    dc.setFont(font);
    return r;
}

}  // namespace kalvo
