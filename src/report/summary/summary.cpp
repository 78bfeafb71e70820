// Summary results: nozzle marks in the component names, the material list with the main
// materials and tube areas, and the general design data with the TEMA designation.
// Values are read from the final master array and the input; they are written in the
// engine's US customary units.

#include "report/summary/summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/export/summary_keys.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "materials/sidevolume.h"
#include "report/linewriters.h"
#include "report/vocab.h"
#include "run/numeric.h"
#include "run/results.h"
#include "run/textutil.h"

namespace kalvo {

using namespace summary;

namespace {

// The width and the blank mark belong together: the test in NZTAGS compares whole texts, so the
// blank mark must have exactly this many spaces.
constexpr std::size_t kMarkWidth = 3;
constexpr std::string_view kBlankMark = "   ";

// Returns a text of exactly the given width, cut or filled with blanks: at width 3, "AB" becomes
// "AB " and "ABCD" becomes "ABC". The lists below are runs of such pieces, so one piece of another
// length would shift all that follow.
std::string fit(std::string_view s, std::size_t width) {
    std::string r(s.substr(0, std::min(s.size(), width)));
    r.resize(width, ' ');
    return r;
}

}  // namespace

// ---- nozzle marks

void putMark(std::string& name, std::string_view mark) {
    // Brings the name to its full width first, so that three characters always fit and the result
    // has a fixed length. With the mark "N1", the name "Neck 1" has its last character at index 5
    // and becomes "Neck N1", filled with blanks.
    name = fit(name, static_cast<std::size_t>(kNameWidth));
    const std::size_t last = name.find_last_not_of(' ');
    // The mark takes the place of the last non-blank character and the two after it,
    // inside the name: a name that runs to 23 or 24 characters gets it at 22 to 24, a
    // blank name at 1 to 3.
    std::size_t at = last == std::string::npos ? 0 : last;
    // Without this bound a long name would grow past its width, since replace puts in all three
    // characters even where fewer remain.
    at = std::min(at, name.size() - kMarkWidth);
    const std::string m = fit(mark, kMarkWidth);
    name.replace(at, kMarkWidth, m);
}

// Puts each nozzle's mark into the names of all its components. It must run once on the plain
// names: a second pass would replace the last character of the mark itself, and "Neck N1" would
// become "Neck NN1".
void NZTAGS(Engine& e) {
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const std::string_view text = e.input.texts.itemTexts(n).view();
        const std::string_view mark = text.substr(0, kMarkWidth);
        // An unmarked nozzle keeps its component names as they are, number included.
        if (mark == kBlankMark) continue;
        // The components of one nozzle lie at fixed offsets, so nozzle n is found at n plus each
        // offset.
        for (long offset : kNozzleSlotOffsets) {
            const int slot = static_cast<int>(n + offset);
            std::string name(CompName(e, slot));
            putMark(name, mark);
            SetCompName(e, slot, name);
        }
    }
}

// ---- materials

namespace {

// A material name is cut to 60 characters in the list, while a clad one is kept to 80 for the main
// materials. The same component can therefore show a longer name there.
constexpr std::size_t kCompWidth = 24, kMatWidth = 60, kMainWidth = 80;
constexpr float kPi = 3.1415927f;  // single precision, as the tube areas are worked

// The name of material `m` of component `slot`: a material without data is posted for the
// component that lists it.
std::string materialName(Engine& e, float m, long slot) {
    // The run word for the current component is changed only for the length of the PROP call and
    // then put back, so the caller's component is not lost. As current is a reference, the old
    // value has to be saved in a variable of its own.
    float& current = e.run.rc(rc::CurrentComponent);
    const float saved = current;
    current = static_cast<float>(slot);
    float temperature = 0.f;
    PROP(e, propcode::Name, m, temperature, 0.f, 0.f);
    current = saved;
    // The name is copied out of the shared property buffer. RESMAT asks for the cladding name
    // while it still holds the base name, so a view would not do.
    return std::string(e.materials.matProp.text.view());
}

// Two parallel texts of fixed-width pieces: entry k of comps belongs to entry k of mats, and both
// hold count entries. Adding only through add keeps them in step.
struct MaterialList {
    std::string comps, mats;
    int count = 0;
    int dropped = 0;
    std::string lastComp;

    void add(std::string_view comp, std::string_view mat) {
        // A full list takes no more entries but counts them, so that the log can tell how many
        // were left out.
        if (count >= kMaterialListMax) {
            ++dropped;
            return;
        }
        // Kept for the pad entry, whose name is formed from that of the component just listed.
        // When the list is full it goes stale, but the pad entry is then dropped too.
        lastComp = fit(comp, kCompWidth);
        comps += lastComp;
        mats += fit(mat, kMatWidth);
        ++count;
    }
};

}  // namespace

void RESMAT(Engine& e) {
    MaterialList list;
    // An entry stays empty when its component is not listed; the four results are written after
    // the loop in any case.
    std::array<std::string, 4> main;  // shell, channel, tubesheet, tubes: empty at first
    const bool vertical =
        code::is(e.master.M(cells::general::Orientation), code::Orientation::Vertical);
    // Vertical and horizontal units keep their wear plate in different cells, and a support pad is
    // listed only if the one that applies is above 0.
    const bool supportPads = vertical ? e.master.M(cells::supports::WearPlate) > 0.f
                                      : e.master.M(cells::supports::SaddleWearPlate) > 0.f;

    for (long s = 1; s <= slot::kCount; ++s) {
        const float m = e.master.M(col::Material, s);
        // Skips the slots that are kept out of the list and material numbers outside the listed
        // range, which includes components without a material.
        if (notListed(s) || m < kLowestListedMaterial || m > kHighestListedMaterial) continue;
        std::string name = materialName(e, m, s);
        float clad = 0.f;
        if (s <= slot::LastCylinderOrCover) clad = e.master.M(cells::cylinder::CladdingMaterial, s);
        // The tubesheets keep their cladding in the material column of a second slot, not in the
        // cladding column used for cylinders and covers.
        if (s >= slot::FrontTubesheet && s <= slot::RearTubesheet)
            clad = e.master.M(col::Material, slot::TubesheetValues(s));
        if (clad > 0.f) {
            const std::string second = materialName(e, clad, s);
            // Base and cladding are joined after the trailing blanks are cut, as in "Plate A /
            // Plate B"; otherwise the filling of the first name would use up the width.
            name = fit(std::string(trimRight(name)) + " / " + std::string(trimRight(second)),
                       kMainWidth);
        }
        list.add(CompName(e, static_cast<int>(s)), name);
        if (s == slot::Shell) main[0] = name;
        if (s == slot::FrontHeadCylinder) main[1] = name;
        if (s == slot::FrontTubesheet) main[2] = name;
        if (s == slot::Tubes) main[3] = name;

        float pad = 0.f;
        if (s >= slot::FirstLiftingLug && s <= slot::LastLiftingLug)
            pad = e.master.M(cells::supports::LugPadMaterial, s);
        if (s >= slot::FirstSupport && s <= slot::LastSupport && supportPads)
            pad = e.master.M(cells::supports::SupportPadMaterial, s);
        // The pad follows its component at once, because its name is built from lastComp. A lug or
        // support without a pad material adds no second entry.
        if (pad > 0.f) {
            const std::string comp = std::string(trimRight(list.lastComp)) + " Pad";
            list.add(comp, materialName(e, pad, s));
        }
    }
    if (list.dropped > 0)
        e.platform.host.log(1, " RESMAT - material list full: " + std::to_string(list.dropped) +
                                   " entries left out");

    // Tube areas, left to right in single precision. The U-bends add their outside surface:
    // the bundle step keeps the summed arc length of the bends (a length, 0 for straight
    // tubes), which takes pi d to become an area like the straight legs.
    const float d = e.master.M(cells::bundle::TubeOD), n = e.master.M(cells::bundle::TubeCount),
                l = e.master.M(cells::bundle::TubeLength),
                a = kPi * d * e.master.M(cells::bundle::TubeExtraArea);
    const float areaTubes = kPi * d * n * l + a;
    // The effective area leaves out the tube length inside the two tubesheets. With d = 1, n =
    // 100, l = 240 and no bends the full area is about 75398; two tubesheets of 2 leave a length
    // of 236 and about 74142. The bend area is added to both unchanged.
    const float areaTubesEff = kPi * d * n *
                                   (l - e.master.M(cells::tubesheet::FrontTshThickness) -
                                    e.master.M(cells::tubesheet::RearTshThickness)) +
                               a;

    WriteResultTextList(e, "ArMatsCompName", list.comps, kCompWidth, list.count);
    WriteResultTextList(e, "ArMatsMatName", list.mats, kMatWidth, list.count);
    WriteResultTextAlways(e, "ShellMtl", main[0]);
    WriteResultTextAlways(e, "ChannelMtl", main[1]);
    WriteResultTextAlways(e, "TubesheetMtl", main[2]);
    WriteResultTextAlways(e, "TubesMtl", main[3]);
    for (const RealKey& k : kMaterialKeys) WriteResultReal(e, k.key, e.master.M(k.cell));
    WriteResultReal(e, "AreaTubes", areaTubes);
    WriteResultReal(e, "AreaTubesEff", areaTubesEff);
}

// ---- design data

namespace {

// Letter i (from 1) of a table; a blank outside it.
char letter(std::string_view table, long i) {
    // The table is checked against its length because the index comes from type codes: with 5
    // letters, 5 gives the last one, and 0 or 6 gives a blank.
    return i >= 1 && i <= static_cast<long>(table.size()) ? table[static_cast<std::size_t>(i - 1)]
                                                          : ' ';
}

// Truncate, then one more when the dropped fraction exceeds one half.
float roundHalfDown(float v) {
    // 23.5 gives 23 and 23.75 gives 24. A negative value is only truncated, so -1.75 gives -1.
    const float whole = std::trunc(v);
    return v - whole > 0.5f ? whole + 1.f : whole;
}

}  // namespace

std::string temaDesignation(Engine& e) {
    // The tens of a type code select the letter and the whole code serves for special types: 35
    // leads to letter 3 of its table. The letters are settled first, then the size is written
    // between the class and the three letters.
    const long S = toInt(e.master.M(cells::cylinder::ShellType)),
               F = toInt(e.master.M(cells::cylinder::FrontHeadType)),
               R = toInt(e.master.M(cells::cylinder::RearHeadType));
    long s = S / 10, f = F / 10, r = R / 10;

    // A channel without a cover flange material counts as the flangeless kind, which has a letter
    // of its own. The change has to come before the letter is looked up.
    if (f == kChannelTens && e.master.M(cells::flange::FrontCoverFlangeMaterial) == 0.f)
        f = kChannelFlangelessTens;
    char front = letter(kFrontLetters, f);
    // These types are recognised by the whole code and not by its tens, so they replace the letter
    // found from the table.
    if (F == kFrontC) front = 'C';
    if (F == kFrontH) front = 'H';
    if (F == kFrontD) front = 'D';

    if (r == kChannelTens && e.master.M(cells::flange::RearCoverFlangeMaterial) == 0.f)
        r = kChannelFlangelessTens;
    // A rear code below 10 has no tens, and the type from the input is used instead. This comes
    // after the flangeless test, so the input type is not changed by it.
    if (r < 1) r = toInt(e.input.cell(in::RearHeadType));
    char rear = letter(kRearLetters, r);
    if (R == kRearC) rear = 'C';
    if (R == kRearH) rear = 'H';

    char shell = letter(kShellLetters, s);
    if (S == kShellV) shell = 'V';
    const char tema = letter(kClassLetters, toInt(e.master.M(cells::general::TshMethodSel)));

    // The nominal size is the inside diameter: an outside diameter of 24 with a wall of 0.375
    // gives 23.25, written as 23.
    const float D = roundHalfDown(e.master.M(cells::cylinder::ShellOD) -
                                  2.f * e.master.M(cells::cylinder::ShellThickness));
    const float tubeLength = e.master.M(cells::bundle::TubeLength);
    const std::string cls(1, tema), fr(1, front), sh(1, shell), re(1, rear);
    std::array<char, 80> line;
    line.fill(' ');
    // The usual size is diameter and length, as in 23-240. A kettle has two diameters, the one
    // above and that of the kettle shell, joined by a slash. Its length is passed on as it is,
    // while the other branch first puts it through RNDINC.
    if (s != kKettleShellTens) {
        const float T = RNDINC(tubeLength, -1.f, 1.f);
        WRTOK(e, 0, "5", 0, line, 0, "C00L01", 0, cls, 0, "B02", 0, "E00L9900", D, "S00L01-", 0,
              "E00L9900", T, "B02", 0, "C00L01", 0, fr, 0, "C00L01", 0, sh, 0, "C00L01", 0, re, 0);
    } else {
        const float K = roundHalfDown(e.master.M(cells::cylinder::KettleShellOD) -
                                      2.f * e.master.M(cells::cylinder::KettleShellThickness));
        WRTOK(e, 0, "5", 0, line, 0, "C00L01", 0, cls, 0, "B02", 0, "E00L9900", D, "S00L01/", 0,
              "E00L9900", K, "S00L01-", 0, "E00L9900", tubeLength, "B02", 0, "C00L01", 0, fr, 0,
              "C00L01", 0, sh, 0, "C00L01", 0, re, 0);
    }
    // The line was filled with blanks beforehand, so the part returned has the full name width
    // even for a short designation.
    return std::string(line.data(), static_cast<std::size_t>(kNameWidth));
}

void RESDES(Engine& e) {
    const bool bundle = !code::is(e.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle);
    const bool fixed = code::is(e.master.M(cells::general::ExchangerKind), code::ExchangerKind::FixedTubesheets);

    // Design-material standard and code year.
    float standard = e.master.M(cells::general::MaterialStandard);
    // An unset standard counts as 1, and this must come before the next test, which may turn a 1
    // into the JIS standard. The code year is decided last, from the final number.
    if (standard <= 0.f) standard = 1.f;
    if (standard == 1.f && toInt(e.master.M(cells::general::HostWord)) == kJisVariant)
        standard = static_cast<float>(kJisStandard);
    float year = e.master.M(cells::general::Edition);
    if (standard >= 2.f && standard <= 5.f) year = 0.f;

    // Without an operating weight the full weight takes its place. Whether the value is written at
    // all is decided further down.
    float weight = e.master.M(cells::side::OperatingWeight);
    if (!(weight > 0.f)) weight = e.master.M(cells::general::FullWeight);

    // Position of the last entry of the rating table equal to the side's rating.
    const auto ratingPosition = [](float rating) {
        // Positions count from 1, and 0 means that the rating is not in the table; the calls below
        // then write nothing. The ratings must match exactly, with no rounding to the nearest.
        std::int32_t at = 0;
        for (std::size_t i = 0; i < kFlangeRatings.size(); ++i)
            if (kFlangeRatings[i] == rating) at = static_cast<std::int32_t>(i + 1);
        return at;
    };

    WriteResultText(e, "TemaDesign", temaDesignation(e));
    // The table gives each key its cell and the condition for writing it. The switch has no
    // default, so a new condition without a case here would leave its keys unwritten.
    for (const DesignKey& k : kDesignKeys) {
        const float v = e.master.M(k.cell);
        switch (k.when) {
            case When::Always:
                WriteResultReal(e, k.key, v);
                break;
            case When::Bundle:
                if (bundle) WriteResultReal(e, k.key, v);
                break;
            case When::FixedTubesheets:
                if (fixed) WriteResultReal(e, k.key, v);
                break;
            case When::AlwaysEvenZero:
                WriteResultRealAlways(e, k.key, v);
                break;
            case When::BundleEvenZero:
                if (bundle) WriteResultRealAlways(e, k.key, v);
                break;
        }
    }
    // The input cell is a real number and is rounded before the range test. Inside the range a
    // fixed offset leads to the code number; outside it this key is not written here.
    const long divClass = toInt(std::round(e.input.cell(in::AsmeDivClass)));
    if (divClass >= kDivClassFirst && divClass <= kDivClassLast)
        WriteResultInt(e, "DesignCodeSpec",
                       static_cast<std::int32_t>(divClass + kDivClassSpecOffset));
    WriteResultReal(e, "DesignMatStd", standard);
    WriteResultReal(e, "CodeYear", year);
    if (toInt(e.master.M(cells::general::TshMethodSel)) <= kTemaSpecClassMax)
        WriteResultInt(e, "DesignTEMASpec", kTemaSpec);
    if (e.input.cell(in::Api660) == static_cast<float>(kApi660))
        WriteResultInt(e, "DesignAPI660Spec", kApi660Spec);
    // A full or operating weight that leaves out a side whose volume is not formed is no
    // result (materials/sidevolume.h).
    for (const RealKey& k : kWeightKeys)
        if (k.key != "WeightFull" || FullWeightFormed(e))
            WriteResultReal(e, k.key, e.master.M(k.cell));
    if (OperatingWeightFormed(e)) WriteResultReal(e, "WeightOperating", weight);
    if (const std::int32_t p = ratingPosition(e.master.M(cells::side::ShellNozzleRating)); p > 0)
        WriteResultInt(e, "NozFlgRatSS", p);
    if (const std::int32_t p = ratingPosition(e.master.M(cells::side::TubeNozzleRating)); p > 0)
        WriteResultInt(e, "NozFlgRatTS", p);
}

}  // namespace kalvo
