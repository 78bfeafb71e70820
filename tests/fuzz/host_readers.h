#pragma once
// The readers of the host tools, each run on one fuzz input (see readers.h for the shared
// rules: a fresh engine and empty folders per input, bounded work). Drawings go onto the
// metafile canvas, which needs no drawing library.
//
// Input layouts (byte 0 is a control byte everywhere but in the values file):
//   drawing:    bit 0 a binary drawing file (D.VFD), else a drawing command file (D.VMD);
//               bits 1 and 2 the drawing number the loader is asked for (1 to 4); the rest
//               the file, which is converted, appended, wrapped, loaded and drawn.
//   reportfile: bits 0 and 1 the pages per sheet of the settings file (1, 2, 4, or none
//               given); bit 2 a page range 2 to 3; the rest the report file R.VMO, copied
//               plain, read into the preview's store (its first three sheets drawn) and
//               printed; the drawing D.VMD and the metafile P.WMF lie beside it for its
//               picture lines to name.
//   metafile:   bit 0 the file as a placeable metafile (P.WMF with its header), else as a
//               plain one; the rest the metafile, loaded as a picture and drawn, and its
//               bytes played record by record as metafile bits.
//   values:     the whole input is the screen's values file, made a value line and filled
//               into a page of three fields.
//   vocabulary: byte 0 the set (V_VVOC, V_VVOD, V_VVOS, V_VVOW or a name no set has, by
//               b % 5) and, with bit 7, a buffer of 100 characters instead of the set's;
//               the rest the set's file, whose component names are then looked up.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "fuzz/scratch.h"
#include "hostui/copies.h"
#include "hostui/drawfiles.h"
#include "hostui/preview.h"
#include "hostui/print.h"
#include "platform/graphics/wmf_canvas.h"
#include "platform/graphics/wmf_player.h"
#include "report/drawingfiles.h"
#include "report/pagelayer.h"
#include "report/pictures.h"
#include "report/vocab.h"
#include "run/language.h"
#include "values.h"

namespace kalvo::fuzz {

namespace hostdetail {

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A fresh engine whose work folder (for the drawing utilities) is the job folder.
inline std::unique_ptr<Engine> freshWithWorkFolder(Scratch& s) {
    auto e = s.fresh();
    e->run.support.installDir = s.inst();
    e->run.support.tempDir = s.tmp();
    e->run.support.jobDir = s.job();
    return e;
}

// A small drawing command file and a plain metafile of one line, for picture lines to name.
inline void pictureFiles(Scratch& s) {
    Scratch::write(s.job() + "D.VMD", "M       0       0 0\r\nD   10000   10000 0\r\n");
    WmfCanvas c;
    c.moveTo(0, 0);
    c.lineTo(100, 100);
    (void)SaveMetafile(c.close(), s.job() + "P.WMF");
}

}  // namespace hostdetail

inline void replayDrawing(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    Scratch& s = scratch();
    auto e = hostdetail::freshWithWorkFolder(s);
    const bool binary = (data[0] & 1) != 0;
    const std::int64_t n = 1 + (data[0] >> 1) % 4;
    const std::string name = binary ? "D.VFD" : "D.VMD";
    Scratch::write(s.job() + name, hostdetail::bytes(data + 1, size - 1));

    DrawingDescriptor d;
    if (LoadDrawing(*e, d, s.job() + name, n) == 1) {
        WmfCanvas c;
        PictureEntry entry;
        if (LoadPictureFile(*e, entry, s.job() + name, n) == 1)
            DrawPicture(entry, c, GfxRect{0, 0, 800, 600}, e->report.drawingRenderer);
        FreePicture(entry);
    }
    FreeDrawing(d);
    if (!binary) (void)ConvertDrawingFile(*e, "D");
    (void)AppendDrawing(*e, name, "B.VFD", "TITLE");
    (void)AppendDrawing(*e, name, "B.VFD", "");  // a second drawing after the first
    (void)SizeDrawingFile(*e, s.job() + "B.VFD", 2);
    (void)DrawingToMetafile(*e, name, "D.WMF", 9800, 9800);
    (void)WrapFileAsDrawing(*e, name, "W.VFD", "RAW");
}

inline void replayReportFile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    Scratch& s = scratch();
    auto e = hostdetail::freshWithWorkFolder(s);
    const std::uint8_t control = data[0];
    static constexpr std::array<std::string_view, 4> kOutputs{"1 per 1", "2 per 1", "4 per 1", ""};
    if (const std::string_view output = kOutputs[control % 4]; !output.empty())
        Scratch::write(settingsFilePath(*e), "[Print Format]\nOutput=" + std::string(output) + "\n");
    hostdetail::pictureFiles(s);
    const std::string report = s.job() + "R.VMO";
    Scratch::write(report, hostdetail::bytes(data + 1, size - 1));

    (void)WritePlainReport(*e, report, s.job() + "R.VMX");
    if (LoadReportPages(*e, report) == 1) {
        WmfCanvas c;
        for (int sheet = 0; sheet < 3; ++sheet) (void)DrawSheet(*e, c, sheet);
    }
    e->hostui.print.makeTarget = [](GfxSize) { return std::make_unique<WmfCanvas>(); };
    PrintOptions o;
    if ((control & 4) != 0) {
        o.useDefault = false;
        o.firstPage = 2;
        o.lastPage = 3;
    }
    (void)PrintReportFile(*e, report, "", o);
}

inline void replayMetafile(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    Scratch& s = scratch();
    auto e = hostdetail::freshWithWorkFolder(s);
    const std::string_view bits = hostdetail::bytes(data + 1, size - 1);
    std::string file;
    if ((data[0] & 1) != 0) {
        // The placeable header of a box of 1000 x 500 units.
        const auto header = placeableHeaderOf(GfxRect{0, 0, 1000, 500});
        if (header) file.assign(reinterpret_cast<const char*>(header->data()), header->size());
    }
    file += bits;
    Scratch::write(s.job() + "P.WMF", file);

    WmfCanvas c;
    PictureEntry entry;
    if (LoadPictureFile(*e, entry, s.job() + "P.WMF", 1) == 1)
        DrawPicture(entry, c, GfxRect{0, 0, 800, 600}, e->report.drawingRenderer);
    FreePicture(entry);

    Metafile m;
    m.bits.assign(bits.begin(), bits.end());
    (void)PlayWindowsMetafile(c, m, [](const GfxRect& r) { return r; });
}

inline void replayValues(const std::uint8_t* data, std::size_t size) {
    Scratch& s = scratch();
    auto e = s.fresh();
    // One page of three fields, its index entry the page's length.
    const std::string page = "<PIC1 1 2 3 4>      FIELD1    FIELD2\nNNYYN\n"
                             "Shell { }   `   ~  # @  [[A TARGET]] _F ### @@@ ####\nrow\n";
    const auto length = static_cast<std::int32_t>(page.size());
    std::string index(4, '\0');
    for (int b = 0; b < 4; ++b) index[static_cast<std::size_t>(b)] = static_cast<char>(length >> (8 * b));
    Scratch::write(s.lan() + "V_TSINDX.ENG", index);
    Scratch::write(s.lan() + "V_TS.ENG", page);
    const std::string values = s.job() + "values";
    Scratch::write(values, hostdetail::bytes(data, size));

    std::string read;
    if (!host::readValuesFile(values, read).empty()) return;
    if (read.size() > host::kValueLineBytes) __builtin_trap();
    ScreenPage shown;
    (void)ShowScreenPage(*e, "V_TS0001", host::valueLineOf(read), shown);
}

inline void replayVocabulary(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    static constexpr std::array<std::string_view, 5> kSets{"V_VVOC", "V_VVOD", "V_VVOS", "V_VVOW",
                                                           "V_VVOX"};
    Scratch& s = scratch();
    auto e = s.fresh();
    const std::uint8_t control = data[0];
    const std::string_view set = kSets[control % kSets.size()];
    Scratch::write(s.lan() + std::string(set) + ".ENG", hostdetail::bytes(data + 1, size - 1));
    if ((control & 0x80) != 0) {
        std::vector<char> small(100, '\0');
        VOCLOD(*e, set, "LAN", small);
        return;
    }
    if (set == "V_VVOC") {
        VOCLOD(*e, set, "LAN", e->report.vocab.setC.span());
    } else if (set == "V_VVOS") {
        VOCLOD(*e, set, "LAN", e->report.vocab.setS.span());
    } else if (set == "V_VVOD") {
        VOCLOD(*e, set, "LAN", e->report.vocab.setD.span());
    } else {
        std::vector<char> whole(80000, '\0');
        VOCLOD(*e, set, "LAN", whole);
    }
    for (int slot = 1; slot <= 210; slot += 7) {
        (void)CompName(*e, slot);
        (void)CommonCompName(*e, slot);
        (void)ComposedCompName(*e, slot, 24);
    }
}

}  // namespace kalvo::fuzz
