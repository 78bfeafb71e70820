#include "materials/matnotes.h"

#include <array>
#include <string_view>

#include "core/slots.h"
#include "core/cells/design_code.h"
#include "core/cells/tubesheet.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/words.h"
#include "engine.h"
#include "materials/databank.h"
#include "materials/prop.h"
#include "run/numeric.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

// Temperature limits (°F) of the T notes T1, T2, ... of the allowable-stress tables, by
// note class; 0: no limit known.
constexpr std::array<float, 12> kLimitsClass1 = {700,  750,  850,  900, 950, 1000,
                                                 1050, 1100, 1150, 0,   0,   0};
constexpr std::array<float, 20> kLimitsClass2 = {250,  300,  350,  400,  500, 550,  600,
                                                 750,  800,  850,  900,  950, 1000, 1050,
                                                 1100, 1150, 1200, 1250, 0,   0};
constexpr std::array<float, 12> kLimitsClass3 = {300, 350,  450,  550,  850,  900,
                                                 950, 1000, 1050, 1100, 1150, 1200};

template <std::size_t N>
float entry(const std::array<float, N>& table, long n) {
    return n >= 1 && n <= static_cast<long>(N) ? table[static_cast<std::size_t>(n - 1)] : 0.f;
}

float noteLimitF(long noteClass, long n) {
    switch (noteClass) {
        case 1:
            return entry(kLimitsClass1, n);
        case 2:
            return entry(kLimitsClass2, n);
        case 3:
            return entry(kLimitsClass3, n);
        default:
            return 0.f;
    }
}

// The number of a T note: the two characters after the T, blanks ignored; -1 when they
// hold no number.
long noteNumber(std::string_view two) {
    long n = 0;
    bool digits = false;
    for (char ch : two) {
        if (ch == ' ') continue;
        if (ch < '0' || ch > '9') return -1;
        n = 10 * n + (ch - '0');
        digits = true;
    }
    return digits ? n : -1;
}

// Material numbers without notes: the RUVOZ-rule databanks and the private databanks.
bool withoutNotes(float material) {
    const std::int64_t m = toInt(material);
    return m == 0 || inRange(m, 2000, 2999) || inRange(m, 9000, 9999) || inRange(m, 12000, 12999);
}

constexpr std::size_t kNoteChars = 8;       // the notes field of the record text; the UNS
                                            //   number follows it
constexpr std::int64_t kLongNoteText = 50;  // a note text this long holds no T note

}  // namespace

MaterialNotes MATNOT(Engine& e, float material, float value, float temperature) {
    MaterialNotes out;
    out.code.blank();
    if (withoutNotes(material)) return out;

    const float u = e.run.rc(rc::UnitSystemCopy);
    const long d = toInt(e.master.M(cells::general::DesignCodeSpec));
    MatPropBlock& mp = e.materials.matProp;

    // The room-temperature strengths and the note class of the general data.
    float t = temperature;
    PROP(e, propcode::GeneralData, material, t, 0.f, 0.f);
    const long noteClass = toInt(mp(matprop::NoteClass));
    NoteStrengths& ns = e.materials.noteStrengths;
    ns.yield = mp(matprop::Yield);
    ns.tensile = mp(matprop::Tensile);
    ns.ratio = ns.tensile > 0.f ? ns.yield / ns.tensile : 0.f;  // 0: not known

    // The note text: the notes field only (the UNS number that follows is no note).
    mp.text.blank();
    t = temperature;
    PROP(e, propcode::Notes, material, t, 0.f, 0.f);
    const std::string_view full = mp.text.view();
    std::array<char, 80> notesBuf{};
    notesBuf.fill(' ');
    for (std::size_t i = 0; i < kNoteChars; ++i) notesBuf[i] = full[i];
    const std::string_view notes(notesBuf.data(), notesBuf.size());
    const std::int64_t length = LENTRM(80, full);
    e.materials.g5NoteFlag = 0;

    // T note: a temperature limit of the allowable-stress table.
    const std::size_t p = notes.find('T');
    if (p != std::string_view::npos && d <= 1 && length < kLongNoteText) {
        out.code.assign(notes.substr(p, 3));
        const long n = noteNumber(notes.substr(p + 1, 2));
        float limit = noteLimitF(noteClass, n);
        if (limit > 0.f && u >= 2.f) limit = TMPCNV(limit, 1.f);
        out.temperatureLimit = limit;
        const long c = toInt(e.run.rc(rc::CurrentComponent));
        if (ns.ratio > 0.f && ns.ratio <= 0.7f && value > 0.f && temperature < limit) {
            out.doubled = 2.f * value;
        } else if (temperature > 0.f && temperature > limit &&
                   (c == slot::FrontTubesheet || c == slot::RearTubesheet)) {
            e.master.M(cells::tubesheet::AboveNoteLimit, c + 2) = 1.f;
        }
    }

    // G notes.
    if (notes.find('G') != std::string_view::npos && d <= 1) {
        auto has = [&](std::string_view pattern) {
            return STRFND(notes, 1, 80, pattern, static_cast<std::int64_t>(pattern.size()), 1) > 0;
        };
        bool main = false, second = false, g5 = false;
        switch (noteClass) {
            case 1:
                main = has("G24");
                g5 = has("G5");
                break;
            case 2:
                main = has("G14");
                second = has("G9");
                g5 = has("G5");
                break;
            case 3:
                g5 = has("G5");
                main = true;
                break;
            default:
                main = true;
        }
        if (main) out.flag = 1.f;
        if (second) out.flag = 2.f;
        e.materials.g5NoteFlag = g5 ? 1 : 0;
    }

    mp.text.blank();
    return out;
}

}  // namespace kalvo
