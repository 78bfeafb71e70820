#pragma once
// The readers of outside text besides the job input file, each run on one fuzz input (those
// of the host tools in host_readers.h): shared
// by the libFuzzer targets (reader_fuzz.cc) and the test that replays the inputs kept in
// tests/fuzz/regressions. Every input starts from a fresh engine and empty folders of the
// process's private tree (scratch.h); the work per input is bounded by the input's length
// and by fixed counts of requests.
//
// Input layouts (byte 0 is a control byte everywhere but in the settings file):
//   changecodes: byte 0 the keyword group (1 + b % 7) and, with bit 7, the editing page
//                first; the rest up to the first byte 1 the job's change-code lines (one
//                per line feed, 18 at most), each further part after a byte 1 an include
//                file of the job folder, INC1.VMI to INC4.VMI.
//   rdfree:      byte 0 the number of request bytes (1 + b % 8), those bytes (request,
//                unit 0 with bit 7, text width with bits 5 and 6), then the lines of the
//                file read on unit 31 (its first line is also handed over on unit 0).
//   settings:    the whole input is the settings file.
//   pages:       byte 0 the index entries (b % 32), Chinese with bit 5, the screen code
//                "DO " with bit 6; then four bytes per index entry (V_TSINDX.ENG), the rest
//                the page file V_TS.ENG and the value line of every page.
//   databank:    byte 0 the unit set (1 + b % 3), the currency (1 + b / 3 % 9) and the
//                text variant (1 + b / 27 % 2); 400 bytes of the private bank's index file,
//                the rest its property file (its first 800 bytes also the labels file).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine.h"
#include "fuzz/host_readers.h"
#include "fuzz/scratch.h"
#include "input/changecodes.h"
#include "input/keywords.h"
#include "materials/databank.h"
#include "platform/recfile/recfile.h"
#include "platform/settings/settings.h"
#include "report/pagetext.h"
#include "run/rdfree.h"

namespace kalvo::fuzz {

namespace detail {

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The parts of text between separators, at most `most` (the last takes the rest).
inline std::vector<std::string_view> split(std::string_view text, char sep, std::size_t most) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < most) {
        const std::size_t at = text.find(sep);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

// The part after `skip` bytes (empty when the text is shorter).
inline std::string_view after(std::string_view text, std::size_t skip) {
    return text.substr(std::min(skip, text.size()));
}

}  // namespace detail

inline void replayChangeCodes(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    Scratch& s = scratch();
    auto e = s.fresh();
    const std::uint8_t control = data[0];
    const auto parts = detail::split(detail::bytes(data + 1, size - 1), '\x01', 5);
    const auto lines = detail::split(parts[0], '\n', 18);
    for (std::size_t k = 0; k < lines.size(); ++k)
        e->input.texts.changeCodeLines(static_cast<long>(k) + 1) = FixedText<80>(lines[k]);
    for (std::size_t i = 1; i < parts.size(); ++i)
        Scratch::write(s.job() + "INC" + std::to_string(i) + ".VMI", parts[i]);
    std::int64_t unitChange = 0, unitValue = 0;
    V_CHANGE(*e, (control & 0x80) != 0 ? 0 : 1, unitChange, 1 + control % 7, unitValue);
}

inline void replayRdfree(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    static constexpr std::array<std::int64_t, 16> kRequests{0, 1,  2,  3,   4,   5,   6,   7,
                                                            8, 9, 97, 98, 100, 101, 103, -3};
    static constexpr std::array<std::size_t, 4> kWidths{80, 4, 12, 400};
    static constexpr int kMaxRequests = 4000;
    const std::size_t count = std::min<std::size_t>(1 + data[0] % 8, size - 1);
    if (count == 0) return;
    const std::uint8_t* codes = data + 1;
    const std::string_view text = detail::bytes(data + 1 + count, size - 1 - count);

    Scratch& s = scratch();
    auto e = s.fresh();
    const std::string path = s.job() + "IN.TXT";
    Scratch::write(path, text);
    RecConnect c;
    c.path = path;
    c.form = RecForm::Formatted;
    c.access = RecAccess::Sequential;
    c.status = RecOpenStatus::Old;
    constexpr std::int64_t kFileUnit = 31;
    if (e->files.units.connect(kFileUnit, c) != 0) return;

    std::string buffer(400, ' ');
    std::int64_t type = 0;
    FreeValue v;
    std::string first(text.substr(0, std::min<std::size_t>(text.find('\n'), 80)));
    first.resize(80, ' ');
    RDFREE(*e, 0, 5, type, v, std::span<char>(first.data(), first.size()));

    int nothing = 0;
    for (int i = 0; i < kMaxRequests && nothing < 16; ++i) {
        const std::uint8_t code = codes[static_cast<std::size_t>(i) % count];
        const std::int64_t unit = (code & 0x80) != 0 ? 0 : kFileUnit;
        const std::size_t width = kWidths[(code >> 5) & 3];
        std::fill(buffer.begin(), buffer.end(), ' ');
        type = code % 81;  // the width of a raw line, the code of a flagged field
        RDFREE(*e, unit, kRequests[code % kRequests.size()], type, v,
               std::span<char>(buffer.data(), width));
        nothing = type == rdfree::Nothing ? nothing + 1 : 0;
    }
}

inline void replaySettings(const std::uint8_t* data, std::size_t size) {
    Scratch& s = scratch();
    (void)s.fresh();
    const std::string file = s.job() + "VMORSCRN.INI";
    Scratch::write(file, detail::bytes(data, size));
    static constexpr std::array<std::string_view, 4> kSections{"Setting", "setting", "", "Other"};
    static constexpr std::array<std::string_view, 3> kKeys{"Language", "LANGUAGE", ""};
    for (std::string_view section : kSections)
        for (std::string_view key : kKeys)
            for (std::size_t buffer : {std::size_t{0}, std::size_t{1}, std::size_t{80}})
                if (iniGet(file, section, key, "Default", buffer).size() >= std::max<std::size_t>(buffer, 1))
                    __builtin_trap();
    // A key set reads back as set.
    if (iniSet(file, "Setting", "Language", "FUZZ") &&
        iniGet(file, "Setting", "Language", "Default") != "FUZZ")
        __builtin_trap();
}

inline void replayPages(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    Scratch& s = scratch();
    auto e = s.fresh();
    const std::uint8_t control = data[0];
    const int entries = control % 32;
    const std::string_view rest = detail::bytes(data + 1, size - 1);
    const std::string_view index = rest.substr(0, std::min<std::size_t>(rest.size(), 4 * entries));
    const std::string_view pageFile = detail::after(rest, 4 * static_cast<std::size_t>(entries));
    Scratch::write(s.lan() + "V_TSINDX.ENG", index);
    Scratch::write(s.lan() + "V_TS.ENG", pageFile);
    if ((control & 0x20) != 0) SetLanguageIndex(*e, 'C');
    const std::string_view code = (control & 0x40) != 0 ? "DO " : "PPU";

    std::array<char, page::kWorkBytes> buffer;
    for (int n = 0; n <= entries + 1; ++n) {
        if (ReadLanguagePage(*e, "V_TS.ENG", buffer, n) != page::Read) continue;
        std::string pictures;
        const AssembledPage p =
            AssemblePage(*e, code, std::string_view(buffer.data(), buffer.size()), pictures);
        if (p.cursor >= page::kScreenSize) __builtin_trap();
        const FilledPage f = FillPage(p.body, pageFile);
        if (f.valueLine.size() >= page::kValueLineBytes) __builtin_trap();
        for (int k = 0; k < page::kScreenSize; k += 37) (void)FindPageLink(k, f.text);
    }
}

inline void replayDatabank(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    constexpr std::size_t kIndexBytes = 2 * 200;
    Scratch& s = scratch();
    auto e = s.fresh();
    const std::uint8_t control = data[0];
    const std::string_view rest = detail::bytes(data + 1, size - 1);
    const std::string_view index = rest.substr(0, std::min(rest.size(), kIndexBytes));
    const std::string_view property = detail::after(rest, kIndexBytes);
    Scratch::write(s.pda() + "N_PRIVI.PDA", index);
    Scratch::write(s.pda() + "N_PRIVP.PDA", property);
    Scratch::write(s.pda() + "N_STDLAB.PDA", property.substr(0, std::min<std::size_t>(property.size(), 800)));
    readCurrencyRates(*e);

    LibraryRequest q;
    q.unitSet = static_cast<float>(1 + control % 3);
    q.currency = static_cast<float>(1 + control / 3 % 9);
    const float variant = static_cast<float>(1 + control / 27 % 2);
    static constexpr std::array<long, 21> kPositions{1,   31,  45,  61,  81,  91,  111,
                                                     112, 114, 120, 121, 146, 181, 191,
                                                     206, 231, 251, 281, 305, 0,   306};
    static constexpr std::array<float, 6> kTemperatures{
        -1e30f, 0.f, 100.f, 650.f, 1e30f, std::numeric_limits<float>::quiet_NaN()};
    // The material numbers of the index's first 20 entries.
    std::array<std::int16_t, 200> numbers{};
    std::memcpy(numbers.data(), index.data(), index.size());
    int asked = 0;
    for (std::int16_t m : numbers) {
        if (m == 0) continue;
        if (++asked > 20) break;
        const auto r = databankRecord(*e, bank::Priv, m);
        if (!r) continue;
        q.material = m;
        std::array<float, 30> result{};
        std::array<char, 80> text{};
        for (long p : kPositions)
            for (float t : kTemperatures) {
                q.position = static_cast<float>(p);
                q.temperature = t;
                (void)answerFromRecord(*e, *r, q, variant, result, text);
            }
        (void)recordPrice(*e, *r, q.unitSet, q.currency);
        (void)highestAllowableTemperature(*r, q.unitSet);
    }
}

// The readers by the name their regression inputs begin with.
struct Reader {
    std::string_view name;
    void (*replay)(const std::uint8_t*, std::size_t);
};
inline constexpr std::array<Reader, 10> kReaders{{
    {"changecodes", replayChangeCodes},
    {"rdfree", replayRdfree},
    {"settings", replaySettings},
    {"pages", replayPages},
    {"databank", replayDatabank},
    {"drawing", replayDrawing},
    {"reportfile", replayReportFile},
    {"metafile", replayMetafile},
    {"values", replayValues},
    {"vocabulary", replayVocabulary},
}};

}  // namespace kalvo::fuzz
