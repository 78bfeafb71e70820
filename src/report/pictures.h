#pragma once
// Page pictures: the pictures that a page's references name ("<NAME c1 r1 c2 r2>" or
// "{...}": a file and the page area it covers), loaded into the page's picture table, drawn
// into a device context and freed; and placeable metafile files. A calculation run loads
// none: the report file carries the references as picture lines instead. The table lives in
// the run's report state (e.report.pictures).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/graphics.h"
#include "platform/graphics/render.h"
#include "report/state.h"

namespace kalvo {

struct Engine;

// The kind of a picture entry that holds a drawing.
inline constexpr std::int32_t kPictureKindDrawing = 4;

// The next picture reference of a list from `pos`: "<...>", and when no '<' is left, "{...}";
// the reference with its brackets, `pos` moved past it. None when no complete one is left.
std::optional<std::string_view> nextPictureReference(std::string_view list, std::size_t& pos);

// LoadPictures: loads the references of the list (taken up to 255 characters; "<...>"
// first, else "{...}") into the table, at most 10; a reference that does not load leaves no
// entry.
void LoadPictures(Engine& e, std::string_view pictureList);
// ClearPictures: frees every entry and sets the count to 0.
void ClearPictures(Engine& e);
// FreePicture: releases what the entry holds and clears it.
void FreePicture(PictureEntry& entry);

// LoadPicture: the reference "NAME c1 r1 c2 r2" (missing numbers read 0; a name without a
// point gets ".VMD"). A drawing (VMD, VFD) is looked for in the job folder, then in the
// install folder; a metafile in the install folder. A name holding a folder separator or
// ".." is not loaded. 1 on success with the cells set, else 0.
int LoadPicture(Engine& e, PictureEntry& entry, std::string_view reference, std::int32_t offset,
                std::int64_t drawingNumber);
// LoadPictureFile: by the extension (EMF, WMF, VMD or VFD in any case) at a native path.
int LoadPictureFile(Engine& e, PictureEntry& entry, const std::string& path,
                    std::int64_t drawingNumber);
// ReadWindowsMetafile: a Windows metafile, placeable (kind 2, its header kept) or plain
// (kind 3); none when it cannot be read (status lines name what failed).
std::optional<Metafile> ReadWindowsMetafile(Engine& e, const std::string& path,
                                            PlaceableHeader& header, PictureEntry& entry);

// DrawPicture: plays the entry into the device context (transparent background; enhanced
// metafiles fill the client rectangle, placeable ones map their box onto the target, plain
// ones in text mapping, drawings through DrawDrawing with the renderer, which stores the
// drawn rectangle and view window in the entry).
void DrawPicture(PictureEntry& entry, DeviceContext& dc, GfxRect target, DrawingRenderer& renderer);
// SetPlaceableMapping: anisotropic mapping of the header's box onto the target rectangle.
void SetPlaceableMapping(DeviceContext& dc, const PlaceableHeader& header, const GfxRect& target);
// FindDrawingAt: the first drawing entry whose rectangle holds the point (x in the low 16
// bits, y in the high 16 bits); 1 and its index, else 0.
int FindDrawingAt(const Engine& e, std::uint32_t point, int& index);

// PlaceableChecksum: the XOR of the first ten 16-bit words of the header.
std::uint16_t PlaceableChecksum(const PlaceableHeader& header);
// The placeable header of a box (left, top, right, bottom in 1/1000 in); none when a
// coordinate does not fit 16 bits.
std::optional<PlaceableHeader> placeableHeaderOf(const GfxRect& box);
// SavePlaceableMetafile: the placeable header of the box, then the metafile's bits, to a
// native path; 1 on success, 0 on any failure.
int SavePlaceableMetafile(const Metafile& m, const std::string& path, const GfxRect& box);
// SaveMetafile: the metafile's bits alone; 1 on success, 0 on failure.
int SaveMetafile(const Metafile& m, const std::string& path);

}  // namespace kalvo
