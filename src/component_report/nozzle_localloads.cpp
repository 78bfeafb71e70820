// The local-load block of the detailed report: for every nozzle with a local-load record of
// the curve-fitted stress factors, seven pages with its materials, data, loads, ratios,
// stress terms, combined stresses and allowables, and a mark beside every stress above the
// limit it is compared with.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/master.h"
#include "core/records/nozzle.h"
#include "core/records/nzlfit.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/reportfile.h"
#include "report/vocab.h"
#include "component_report/reports.h"
#include "run/compstore.h"

namespace kalvo {

namespace {

namespace fr = fitrec;

// Section and entry of the report vocabulary that hold the overstress marker text.
constexpr int kMarkSection = 1, kMarkText = 74;
// In this section the entry number is the component slot itself.
constexpr int kNameSection = 6;
constexpr std::size_t kNameChars = 16;

// Composes the seven local-load pages of one nozzle. Unlike the external-load pages it reads the
// record words where they stand in CompRecIn, so the curve-fit record must be the last one read
// when nozzle() is called.
class LocalLoadPages : public BasicPageLine<LocalLoadPages> {
  public:
    LocalLoadPages(Engine& e, std::string_view code)
        : BasicPageLine(e, code, SecondLine::Held), e_(e) {}

    float w(long word) const { return e_.store.in(word); }
    void stress(long word) { value("E00A0200", w(word), "D00L48"); }
    // The overstress mark: the marker text when the value is strictly above its limit; a
    // blank otherwise, also when either is not a number (every comparison is then false).
    void mark(bool over) {
        // Both branches add exactly one field. Leaving out the blank would pull every later field
        // of the page one place forward.
        if (over)
            text("W00L60", marker_);
        else
            text("W00L01", " ");
    }
    bool above(long value, long limit) const { return w(value) > w(limit); }
    // PROP writes the name into a text shared by all lookups, so a copy is returned; without it
    // the second lookup would replace the first nozzle material's name.
    std::string material(float number) {
        float t = 0.f;
        PROP(e_, propcode::Name, number, t, 0.f, 0.f);
        return std::string(e_.materials.matProp.text.view());
    }
    // A given load, else the load the search found.
    float load(long given, long found) const {
        // A given load above zero wins. With 0 given and 500 found the result is 500; with -200
        // given and 0 found it stays -200, because a found load counts only when it is above zero.
        return !(w(given) > 0.f) && w(found) > 0.f ? w(found) : w(given);
    }

    // Gathers the marker, name, loads and material names first, then opens a report page and sends
    // the seven pages in order. `slot` is the component slot of the neck and serves here only to
    // find its name.
    void nozzle(long slot) {
        marker_ = std::string(VocabText("V_VVOS", e_.report.vocab.setS.c, kMarkSection, kMarkText));
        const std::string name(VocabText("V_VVOS", e_.report.vocab.setS.c, kNameSection,
                                         static_cast<int>(slot))
                                   .substr(0, kNameChars));
        const float f = load(fr::RadialLoad, fr::FoundRadialLoad);
        const float mc = load(fr::CircMoment, fr::FoundCircMoment);
        const float ml = load(fr::LongMoment, fr::FoundLongMoment);
        const float mt = load(fr::Torsion, fr::FoundTorsion);
        const std::string t1 = material(w(fr::HostMaterial));
        const std::string t2 = material(w(fr::NozzleMaterial));
        // A pad material of zero means no pad: the lookup is skipped and a dash goes out in a
        // one-character field, so the field count stays the same.
        const bool hasPad = w(fr::PadMaterial) != 0.f;
        const std::string t3 = hasPad ? material(w(fr::PadMaterial)) : std::string("-");
        ReportPageBreak(e_);

        start();
        text("W00L16", name);
        text("W00L60", t1);
        text("W00L60", t2);
        text(hasPad ? "W00L60" : "W00L01", t3);
        value("E00A2400", w(fr::Pressure), "D00L48");
        value("E00A2200", w(fr::DesignTemp), "D00L11");
        for (const long word : {fr::MeanDiameter, fr::NozzleMeanDiameter, fr::EffectiveThk,
                                fr::NozzleThk})
            value("E00A8200", w(word), "D00L01");
        // Host and nozzle values alternate in this list, and the order is that of the page fields.
        for (const long word : {fr::HostAllowable, fr::NozzleAllowable, fr::HostYieldRef,
                                fr::NozzleYieldRef, fr::HostTensileRef, fr::NozzleTensileRef,
                                fr::HostAllowable15, fr::NozzleAllowable15, fr::ShellLimit3,
                                fr::NozzleLimit3})
            value("E00A0200", w(word), "D00L28");
        // The moments come before the radial force on the page, with torsion last, so this order
        // differs from the one in which the loads were worked out.
        value("E00A0100", mc, "D00L39");
        value("E00A0100", ml, "D00L39");
        value("E00A0200", f, "D00L33");
        value("E00A0100", mt, "D00L39");
        show("V_MA0135");

        start();
        // The page shows Lambda three times and Gamma twice. The repeats fill fields of their own
        // and cannot be merged.
        for (const long word : {fr::HostYieldRatio, fr::NozzleYieldRatio, fr::Lambda, fr::Gamma,
                                fr::Lambda, fr::Tau, fr::Lambda, fr::Gamma, fr::Rho})
            value("E00L3300", w(word));
        // Prints a run of consecutive record words, so a word inserted between these two would
        // appear on the page as well.
        for (long word = fr::PressureStress; word <= fr::RadialTerm; ++word) stress(word);
        show("V_MA0136");

        // Offsets from here on count from word 39: s + 2 is word 41 and s + 17 is word 56.
        const long s = fr::FirstStress;  // stress terms 39 to 58
        // The two limits most stresses are held against, a3 for the shell and n3 for the nozzle.
        const long a3 = fr::ShellLimit3, n3 = fr::NozzleLimit3;
        start();
        // The comma operator runs these calls from left to right, which fixes the field order. A
        // checked stress is followed by its mark and then its limit; s + 1 and s + 3 are printed
        // without a check.
        stress(s), mark(above(s, a3)), stress(a3), stress(s + 1), stress(s + 2);
        mark(above(s + 2, n3)), stress(n3), stress(s + 3), stress(s + 4);
        mark(above(s + 4, n3)), stress(n3);
        show("V_MA0137");

        start();
        // Here s + 6 and s + 7 are held against the shell limit and s + 8 against the nozzle
        // limit, while s + 5 and s + 9 carry no mark.
        stress(s + 5), stress(s + 6), mark(above(s + 6, a3)), stress(a3), stress(s + 7);
        mark(above(s + 7, a3)), stress(a3), stress(s + 8), mark(above(s + 8, n3)), stress(n3);
        stress(s + 9);
        show("V_MA0138");

        start();
        // The limit changes within the page: shell for s + 10, nozzle for s + 12, shell again for
        // s + 14.
        stress(s + 10), mark(above(s + 10, a3)), stress(a3), stress(s + 11), stress(s + 12);
        mark(above(s + 12, n3)), stress(n3), stress(s + 13), stress(s + 14);
        mark(above(s + 14, a3)), stress(a3);
        show("V_MA0139");

        start();
        stress(s + 15), stress(s + 16), stress(a3);
        // One mark serves two checks, and it follows the limit instead of standing before it. The
        // term s + 17 is not printed: with s + 16 at 90 against 100 and s + 17 at 130 against 120,
        // the page shows 90 and 100 with the mark set.
        mark(above(s + 16, a3) || above(s + 17, n3));
        stress(s + 18), stress(fr::NozzlePrimary), mark(above(fr::NozzlePrimary, n3));
        stress(n3), stress(fr::NozzleSecondary);
        // The secondary stress has a limit of its own, NozzleLimit15, where the primary one is
        // held against n3.
        mark(above(fr::NozzleSecondary, fr::NozzleLimit15)), stress(fr::NozzleLimit15);
        show("V_MA0140");

        start();
        stress(fr::ShellPrimary), mark(above(fr::ShellPrimary, a3)), stress(a3);
        // These three go out as plain numbers, without a unit code.
        for (const long word : {fr::NozzleRadius, fr::DecayLength, fr::DecayFactor})
            value("E00L3300", w(word));
        // As for the nozzle on the page before, the secondary stress is compared with the separate
        // ShellLimit15.
        stress(fr::ShellSecondary), mark(above(fr::ShellSecondary, fr::ShellLimit15));
        stress(fr::ShellLimit15);
        show("V_MA0141");
    }

  private:
    Engine& e_;
    std::string marker_;
};

}  // namespace

// Prints the local-load pages of every nozzle that has both a material and a stored curve-fit
// record. No reply is read here, so the nozzles follow one another whatever the page code.
void RNZMAT(Engine& e, std::string_view pageCode) {
    std::string code(pageCode.substr(0, std::min<std::size_t>(pageCode.size(), 3)));
    code.resize(3, ' ');
    LocalLoadPages pages(e, code);
    const auto hasMaterial = [&e](long slot) {
        return e.master.M(col::Material, slot) > 0.f;
    };
    // n is the nozzle number, which keys the stored record; k is its neck slot, which finds the
    // material and the name.
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long k = slot::NozzleNeck(n);
        if (!hasMaterial(k)) continue;
        std::int64_t status = 0;
        // Each read brings the record of this nozzle into CompRecIn, from which the pages take
        // their values, so it must come right before them.
        DSKIO(e, compstore::Read, 0, 0, nozrec::CurveFitKey(n), status);
        // A nozzle whose record cannot be read is passed over without a page or a break.
        if (status != 0) continue;
        pages.nozzle(k);
        // Looks only at the slot right after this one, and only at its material, not at whether it
        // has a record. The test on n comes first so that the last nozzle never looks past the
        // neck slots.
        if (n < slot::kNozzles && hasMaterial(k + 1)) ReportComponentBreak(e);
    }
}

}  // namespace kalvo
