#pragma once
// The canvas that records a Windows metafile in memory: every call becomes its metafile
// record (16-bit coordinates, little-endian), and close() gives the metafile (an 18-byte
// header, the records and the end record) as a metafile of the Windows kind, which
// SavePlaceableMetafile writes with its placeable header.
//
// Pens and brushes are made once per distinct kind and selected again when asked for; a
// font is made for each selection and the one before it deleted. Texts of code page 437
// are written in the ANSI code page (cp437ToAnsi), others as the bytes given. Text is measured as (characters x cell height / 2): a metafile has no
// fonts to measure with.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics.h"

namespace kalvo {

// The Windows ANSI (code page 1252) bytes of code page 437 bytes, as a metafile's texts
// hold them: a character of both code pages keeps itself, single box lines become '|' and
// '-', the other box characters '+', and a character ANSI lacks '?'.
std::string cp437ToAnsi(std::string_view bytes);

class WmfCanvas final : public DeviceContext {
  public:
    // The metafile of the records so far: header, records and the end record.
    Metafile close() const;

    void setTransparentBackground() override;
    void setOpaqueBackground() override;
    void setBackgroundColour(Colour c) override;
    void setTextColour(Colour c) override;
    void setTextCodePage(TextCodePage cp) override { codePage_ = cp; }
    void setTextMapping() override;
    void setIsotropicMapping() override;
    void setAnisotropicMapping() override;
    void setWindowOrigin(std::int32_t x, std::int32_t y) override;
    void setWindowExtent(std::int32_t x, std::int32_t y) override;
    void setViewportOrigin(std::int32_t x, std::int32_t y) override;
    void setViewportExtent(std::int32_t x, std::int32_t y) override;
    void setPen(const Pen& p) override;
    Pen pen() const override { return pen_; }
    void setBrush(const Brush& b) override;
    Brush brush() const override { return brush_; }
    void setFont(const Font& f) override;
    Font font() const override { return font_; }
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void arc(const GfxRect& box, GfxPoint start, GfxPoint end) override;
    void ellipse(const GfxRect& box) override;
    void rectangle(const GfxRect& box) override;
    void fillRect(const GfxRect& box, const Brush& b) override;
    void setClipRect(const GfxRect& box) override;
    void clearClip() override;
    void textOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    GfxSize textExtent(std::string_view text) override;
    std::int32_t averageCharWidth() override;
    GfxSize targetSize() override { return windowExt_; }
    GfxRect clientRect() override { return {0, 0, windowExt_.cx, windowExt_.cy}; }
    void playMetafile(const Metafile&, const GfxRect&) override {}

  private:
    void record(std::uint16_t function, const std::vector<std::uint16_t>& params);
    int makeObject();
    template <class Value>
    int cachedObject(std::vector<std::pair<Value, int>>& made, const Value& v,
                     std::uint16_t function, const std::vector<std::uint16_t>& params);
    void selectObject(int index);
    void deleteObject(int index);

    std::vector<std::uint16_t> words_;
    std::uint32_t maxRecord_ = 0;
    std::vector<bool> objects_;  // the object table: true where a slot is taken
    std::vector<std::pair<Pen, int>> pens_;
    std::vector<std::pair<Brush, int>> brushes_;
    int fontObject_ = -1;
    Pen pen_{};
    Brush brush_{};
    Font font_{"System", 0, 400, 0};
    GfxSize windowExt_{1, 1};
    TextCodePage codePage_ = TextCodePage::Oem437;
};

}  // namespace kalvo
