// The summary pages of a TEMA removable-bundle tubesheet record (data, flanged extension,
// required thicknesses, design pressures) and the pages of the double-tubesheet
// calculation (plates, tubes, joining element, gap and stresses).

#include "tubesheets/ruvoz/report/summary.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/cells/kettle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/dbltsh.h"
#include "core/records/tshaux.h"
#include "core/records/tshstat.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "run/messages.h"

namespace kalvo {

namespace {

// One field of a value line: its token and, for an E or F token, its value (a D token
// prints a unit label and takes none).
struct Field {
    std::string_view token;
    // Stays 0 when a field is given as a token alone, which is how the unit labels stand between
    // the numbers in the lists below.
    float value = 0.f;
};

// A page on the page kit, opened when made, whose second line goes as the report holds
// it; it also takes a row of fields of their own tokens.
class ValueLine : public BasicPageLine<ValueLine> {
  public:
    // Because the page is opened here, an object serves one page only: the callers make a new
    // ValueLine for each show().
    explicit ValueLine(Engine& e) : BasicPageLine(e, {}, SecondLine::Held) { start(); }
    ValueLine& fields(std::initializer_list<Field> fs) {
        // Nothing names the place a value goes to. The order of the list is the order of the
        // page's fields, so adding or dropping an entry shifts everything after it.
        for (const Field& f : fs) value(f.token, f.value);
        return *this;
    }
};

// The name of a material number (property code 3), cut to `width` characters.
std::string materialName(Engine& e, float material, std::size_t width) {
    float t = 0.f;
    // The numeric answer in t is not used; the name is picked up from the property text held in
    // the engine.
    PROP(e, propcode::Name, material, t, 0.f, 0.f);
    // Returned as a copy because that text is shared by all lookups, and the callers fetch several
    // names in a row before printing any. A name shorter than `width` comes back as it is, without
    // padding.
    return std::string(e.materials.matProp.text.view().substr(0, width));
}

// Drops trailing blanks only. The result is a view into the argument, so the text behind it must
// outlive the result.
std::string_view trimmed(std::string_view s) {
    const auto n = s.find_last_not_of(' ');
    // A text of blanks alone, or an empty one, gives an empty view. For "AB  " the last non-blank
    // is at index 1, so two characters are kept.
    return n == std::string_view::npos ? std::string_view{} : s.substr(0, n + 1);
}

bool printMode(std::string_view pageCode) {
    // The empty test must come first, since front() on an empty view is undefined. Only a capital
    // D counts.
    return !pageCode.empty() && pageCode.front() == 'D';
}

// The governing one of a pair: the first word unless the second is strictly greater.
float governing(float first, float second) {
    // Equal words give the first, and a second word of 0 leaves a positive first word as it is.
    return second > first ? second : first;
}

constexpr std::string_view kRemarkSet = "V_VVOS";
constexpr int kRemarkSection = 1, kRemarkEntry = 52;  // thickness below the required one
// A divisor: a stored moment of 2500000 prints as 2500.
constexpr float kMomentScaleMetric = 1000.f;  // N*mm, kgf*mm stored; N*m, kgf*m printed

// Fields 16 to 27 of the pressure page: one line of each side (label, two values, text,
// two values); an empty text prints 13 blanks and a blank for each of its values.
struct PressureSide {
    std::string_view label;
    float l1, l2;
    std::string_view text;
    float t1, t2;
};

// Both branches fill six fields, so the two calls made for a page always cover the twelve fields
// 16 to 27 whatever the configuration.
void pressureSide(ValueLine& v, const PressureSide& s) {
    v.text("C00L08", s.label);
    v.values("E00L1300", {s.l1, s.l2});
    // t1 and t2 are not read in this case; the callers pass 0 for them.
    if (s.text.empty()) {
        v.text("C00L13", "             ");
        v.text("C00L01", " ");
        v.text("C00L01", " ");
    } else {
        v.text("C00L18", s.text);
        v.values("E00L1300", {s.t1, s.t2});
    }
}

}  // namespace

// The caller must already have loaded the record of `key` into the input record. The key is used
// here only as the slot for the master cells and the component name, and nothing checks that the
// two belong together.
void RTSSUM(Engine& e, std::string_view pageCode, std::int64_t key) {
    using namespace statrec;
    // A reference, not a copy: the record has to stay in place until the last page is shown.
    const CompRecord& r = e.store.in;
    const auto& m = e.master;
    const long slot = static_cast<long>(key);
    const bool print = printMode(pageCode);

    // Only the moments of the flanged-extension page are divided by this; a unit code of 1 or less
    // prints them as stored.
    const float scale = e.run.rc(rc::UnitSystemCopy) > 1.f ? kMomentScaleMetric : 1.f;
    // Taken from the front second-plate slot whatever the key. A material number above 0 is the
    // sign that a second plate exists.
    const float secondPlate = m.M(col::Material, slot::FrontSecondPlate);
    const std::string name1 = materialName(e, r(Material), 65);
    const std::string name2 = materialName(e, secondPlate, 60);
    const std::string_view component = trimmed(CompName(e, static_cast<int>(slot)));
    // Above 0 this decides three things: whether the extension page is printed, where print mode
    // breaks the page, and which pressure lines close the last page.
    const float extension = r(ExtensionCopy);

    NEWPAG(e, 1, -2);

    // Data page; with a second plate its material follows the tubesheet's.
    {
        ValueLine v(e);
        v.text("W00L24", component);
        v.text("W00L65", name1);
        // This extra field and the page key chosen at the end of the block depend on the same test
        // and must change together, or the later values would land one field off.
        if (secondPlate > 0.f) v.text("W00L60", name2);
        v.unit("D00L28");
        v.values("E00L2300", {r(ShellDesignPressure), r(TubeDesignPressure)});
        v.unit("D00L01");
        v.values("E00L4100", {r(TshShellCorrosion), r(TshTubeCorrosion)});
        v.unit("D00L01");
        v.values("E00L4100", {r(ShellOD), r(ChannelOD)});
        v.unit("D00L01");
        v.values("E00L4100", {r(ShellThk), r(ChannelThk)});
        v.fields({{"D00L11"}, {"E00L1100", r(DesignTemp)}, {"D00L28"}, {"E00L0200", r(Allowable)},
               {"D00L01"}, {"E00L4100", r(TshOD)}, {"D00L01"},
               {"E00L4100", r(ShearDiameter)}});
        v.show(pageCode, secondPlate > 0.f ? "V_MB0087" : "V_MB0043");
    }

    // The tubesheet extended as a flange. The diameter ratio is printed as 0 when the
    // diameter of the extension calculation is not positive.
    if (extension > 0.f) {
        const float diameter = r(GoverningDiameter);
        const float ratio = diameter > 0.f ? r(TshOD) / diameter : 0.f;
        ValueLine v(e);
        v.text("W00L24", component);
        v.fields({{"E00A1100", r(DesignTemp)}, {"D00L11"}, {"E00A0200", r(Allowable)}, {"D00L28"},
               {"E00A4100", r(TshOD)}, {"D00L01"}, {"E00A4100", diameter}, {"D00L01"},
               {"E00L8800", ratio}, {"E00A4100", r(BoltedAddition)}, {"D00L01"},
               {"E00A0000", r(Moment1) / scale}, {"D00L32"},
               {"E00A0000", r(Moment2) / scale}, {"D00L32"},
               {"E00A8100", r(ShearDiameter)}, {"D00L01"},
               {"E00A0000", r(LargerMoment) / scale}, {"D00L32"},
               {"E00A4200", extension}, {"D00L01"}, {"D00L28"}});
        // Many quantities of the record are pairs of adjacent words, so the word number plus 1 is
        // the second value of the same quantity.
        v.values("E00L1300", {r(BoltPressureM1), r(BoltPressureM1 + 1), r(BoltPressureM2),
                            r(BoltPressureM2 + 1)});
        v.show(pageCode, "V_MB0047");
        // Print mode breaks here when there is an extension page, otherwise after the thickness
        // page. The two tests exclude each other, so the break comes exactly once.
        if (print) NEWPAG(e, 1, -2);
    }

    // Required thicknesses with the governing bending and shear thicknesses (plain case
    // against the bolted-flange case), and the check of the actual thickness.
    {
        // The actual thickness comes from the master cells, while the required ones come from the
        // record.
        const float thickness = m.M(col::Thickness, slot);
        // Both required thicknesses must be met and equality passes: 25 is enough for 25 and 24,
        // but not for 25 and 26.
        const bool enough = thickness >= r(Required) && thickness >= r(Required + 1);
        ValueLine v(e);
        v.fields({{"E00L4400", r(LigamentEfficiency)}, {"D00L01"}});
        v.values("E00L4100", {r(Required), r(Required + 1)});
        if (enough) {
            // The blank takes the field of the remark, so that the thicknesses after it keep their
            // places.
            v.text("W00L01", " ");
        } else {
            v.text("W00L80", VocabText(kRemarkSet, e.report.vocab.setS.c, kRemarkSection,
                                       kRemarkEntry));
            // Code selection 1 suppresses only the message; the remark is still printed on the
            // page.
            if (m.M(cells::general::TubesheetCodeSel) != 1.f) {
                // The warning is filed under the tubesheet; the component of later
                // messages of the output section is left as it was.
                float& current = e.run.rc(rc::CurrentComponent);
                const float before = current;
                current = static_cast<float>(slot);
                PUTMSG(e, code::msgno::TshSummaryThin, msg::Warning, 0, 0, 0, 0.f, 0.f);
                current = before;
            }
        }
        // The two words of a pair are compared separately, so they may come from different cases:
        // plain 30 and 28 against extended 29 and 31 prints 30 and 31.
        v.values("E00L4100",
               {governing(r(ShellBending), r(ExtShellBending)),
                governing(r(ShellBending + 1), r(ExtShellBending + 1)),
                governing(r(ChannelBending), r(ExtChannelBending)),
                governing(r(ChannelBending + 1), r(ExtChannelBending + 1)),
                governing(r(ShellShear), r(ExtShellShear)),
                governing(r(ShellShear + 1), r(ExtShellShear + 1)),
                governing(r(TubeShear), r(ExtTubeShear)),
                governing(r(TubeShear + 1), r(ExtTubeShear + 1))});
        v.show(pageCode, "V_MB0045");
    }
    // The complement of the extension test above, for a record that has no extension page to break
    // after.
    if (!(extension > 0.f) && print) NEWPAG(e, 1, -2);

    // Pressures: of a configuration with a given packing area, or of all others.
    ValueLine v(e);
    v.text("W00L24", component);
    // A packing area above 0 selects a page with its own fields, and the function ends there
    // without reaching the configuration test.
    if (r(PackingArea) > 0.f) {
        v.fields({{"E00A1300", r(ShellDesignPressure)}, {"D00L28"},
               {"E00A1300", r(TubeDesignPressure)}, {"D00L28"}, {"E00A4000", r(TshOD)},
               {"D00L01"}, {"E00A2200", r(PackingArea)}, {"D00L03"},
               {"E00A4100", r(PackingDiameter)}, {"D00L01"}, {"E00L0000", r(PackingFactor)}});
        v.values("E00L4100", {r(ShellG), r(ShellG + 1)});
        v.unit("D00L01");
        v.values("E00L4100", {r(ChannelG), r(ChannelG + 1)});
        v.unit("D00L01");
        for (const long pair : {ShellBendPressure, TubeBendPressure, TubeSidePressure}) {
            v.values("E00L2200", {r(pair), r(pair + 1)});
            v.unit("D00L28");
        }
        v.show(pageCode, "V_MB0058");
        return;
    }
    // Together with the component name, the fields up to the configuration test number 15: this
    // label, four F and four G values, two for the extension, a label and two for the differential
    // pressure. The side lines therefore start at field 16, and the dashes below keep that count.
    v.unit("D00L01");
    v.values("E00L4400", {r(ShellF), r(ShellF + 1), r(ChannelF), r(ChannelF + 1)});
    v.values("E00L4100", {r(ShellG), r(ShellG + 1), r(ChannelG), r(ChannelG + 1)});
    // Printed for the rear tubesheet only. The record holds one value, which fills both columns.
    if (r(ExtensionG) > 0.f && slot == slot::RearTubesheet) {
        v.values("E00L8100", {r(ExtensionG), r(ExtensionG)});
    } else {
        v.text("C00L01", "-");
        v.text("C00L01", "-");
    }
    v.unit("D00L28");
    // Again a single word for both columns, with dashes when no differential pressure was used.
    if (r(DifferentialUsed) > 0.f) {
        v.values("E00L1300", {r(DifferentialUsed), r(DifferentialUsed)});
    } else {
        v.text("C00L01", "-");
        v.text("C00L01", "-");
    }
    const float configuration = r(Configuration);
    // The record keeps the code as a float; small whole numbers are held exactly, so testing for
    // equality works.
    if (configuration == static_cast<float>(statcfg::UTube)) {
        pressureSide(v, {"    PB =", r(UShellBoltPressure), r(UShellBoltPressure + 1),
                         "     P = Ps + PB =", r(ShellBendPressure), r(ShellBendPressure + 1)});
        pressureSide(v, {"    PB =", r(UChannelBoltPressure), r(UChannelBoltPressure + 1),
                         "     P = Pt + PB =", r(TubeBendPressure), r(TubeBendPressure + 1)});
    } else if (configuration == static_cast<float>(statcfg::Floating) || extension > 0.f) {
        // The shell side takes the M2 bolt pressures and the channel side the M1 ones, the reverse
        // of the order on the extension page. A configuration other than floating also comes here
        // if it has an extension.
        pressureSide(v, {"    PBs=", r(BoltPressureM2), r(BoltPressureM2 + 1),
                         "> P=Ps / P=Ps-PBs=", r(LargerShellPressure),
                         r(LargerShellPressure + 1)});
        pressureSide(v, {"    PBt=", r(BoltPressureM1), r(BoltPressureM1 + 1),
                         "> P=Pt / P=Pt+PBt=", r(LargerTubePressure),
                         r(LargerTubePressure + 1)});
    } else {
        // With no bolt pressure to add, both columns show the design pressure itself, and the
        // empty text blanks the second half of the line.
        pressureSide(v, {"P = Ps =", r(ShellDesignPressure), r(ShellDesignPressure), {}, 0.f,
                         0.f});
        pressureSide(v, {"P = Pt =", r(TubeDesignPressure), r(TubeDesignPressure), {}, 0.f,
                         0.f});
    }
    v.show(pageCode, "V_MB0046");
}

// Works from the double-tubesheet and auxiliary records and the master cells, not from the input
// record. The element and shell types print three pages each and return; the separate type falls
// through to a single page at the end.
void RTSDBL(Engine& e, std::string_view pageCode) {
    using namespace dbltsh;
    const auto& m = e.master;
    const auto d = [&e](long word) { return e.tubesheets.dbl.words(word); };
    const auto aux = [&e](long word) { return e.tubesheets.aux.words(word); };

    // The lookups stand ahead of the type test, so PROP runs four times even when nothing is
    // printed.
    const std::string tubes = materialName(e, d(TubeMaterial), 60);
    const std::string plate1 = materialName(e, d(InnerMaterial), 60);
    const std::string plate2 = materialName(e, d(OuterMaterial), 60);
    const std::string element = materialName(e, d(JoinMaterial), 60);

    const float type = m.M(cells::general::DoubleTubesheetType);
    const bool ring = type == static_cast<float>(code::tsh::kDblRing);
    const bool shell = type == static_cast<float>(code::tsh::kDblShell);
    const bool separate = type == static_cast<float>(code::tsh::kDblSeparate);
    if (!ring && !shell && !separate) return;
    // Placed after the type test so that a unit without a printable type does not start a new
    // page.
    NEWPAG(e, 1, -2);

    const float tubeOD = m.M(cells::bundle::TubeOD), tubeWall = m.M(cells::bundle::TubeWall);
    const float tubeCount = m.M(cells::bundle::TubeCount);
    const auto names = [&](ValueLine& v) {
        for (const std::string* s : {&plate1, &plate2, &tubes, &element}) v.text("W00L40", *s);
    };
    // The unit labels of an expansion coefficient (length per length and degree).
    const auto perDegree = [](ValueLine& v) {
        v.fields({{"D00L01"}, {"D00L01"}, {"D00L11"}});
    };
    // Gap, tube design temperature, outer tube limit, tube diameter, tube yield (printed
    // with its own token), tube modulus and the plate temperatures and rises.
    const auto plateData = [&](ValueLine& v, std::string_view yieldToken) {
        v.fields({{"E00A8100", d(GapWidth)}, {"D00L01"}, {"E00A2200", d(TubeTemp)}, {"D00L11"},
               {"E00A8100", d(OuterTubeLimit)}, {"D00L01"}, {"E00A8100", d(TubeOD)},
               {"D00L01"}, {yieldToken, d(TubeYield)}, {"D00L48"},
               {"E00A0000", d(TubeModulusTm)}, {"D00L28"}});
        for (const long w : {InnerTemp, OuterTemp, InnerRise, OuterRise})
            v.fields({{"E00A2200", d(w)}, {"D00L11"}});
    };
    const auto stress = [](ValueLine& v, std::initializer_list<float> values) {
        // Each stress brings its own unit label, so a list of n values fills 2n fields.
        for (const float s : values) v.fields({{"E00A0200", s}, {"D00L48"}});
    };

    if (ring) {
        ValueLine v(e);
        names(v);
        v.unit("D00L11");
        // In this row and the ones below, the columns run inner plate, outer plate, joining
        // element, tubes.
        v.values("E00L2200", {aux(tshaux::DblTubeSideTemp), aux(tshaux::DblShellSideTemp),
                            d(MaxTemp), d(TubeTemp)});
        v.unit("D00L48");
        v.values("E00L0200", {aux(tshaux::DblTshAllowable),
                            aux(tshaux::DblSecondPlateAllowable), d(JoinAllowable),
                            d(TubeAllowable)});
        v.unit("D00L11");
        v.values("E00L1100",
               {d(InnerTemp), d(OuterTemp), d(JoinTemp), aux(tshaux::TubeMetalTemp)});
        v.unit("D00L48");
        v.values("E00L0000",
               {d(InnerModulus), d(OuterModulus), d(JoinModulus), d(TubeModulusTm)});
        perDegree(v);
        v.values("F00L7700",
               {d(InnerExpansion), d(OuterExpansion), d(JoinExpansion), d(TubeExpansion)});
        v.unit("D00L11");
        v.values("E00L2200", {d(InnerRise), d(OuterRise), d(JoinRise), d(TubeMetalRise)});
        v.unit("D00L01");
        // Tube wall, tube diameter and plate diameters come from the master cells; the rest of
        // these two rows is from the double-tubesheet record.
        v.values("E00L8100", {d(InnerNet), d(OuterNet), d(JoinThickness), tubeWall});
        v.unit("D00L01");
        v.values("E00L8100", {m.M(cells::tubesheet::FrontTshOD),
                            m.M(col::OD, slot::FrontSecondPlate), d(JoinOD), tubeOD});
        v.fields({{"E00A8100", d(GapWidth)}, {"D00L01"}, {"E00L0000", tubeCount},
               {"E00A2300", d(Pressure)}, {"D00L28"}, {"E00A8100", d(BundleDiameter)},
               {"D00L01"}, {"E00A2100", d(TubeArea)}, {"D00L03"}, {"E00A2100", d(JoinArea)},
               {"D00L03"}, {"E00A8100", d(JoinThickness)}, {"D00L01"}});
        v.show(pageCode, "V_MB0068");

        ValueLine w(e);
        w.fields({{"E00L0200", d(RadialForce)}, {"D00L55"}, {"D00L01"}});
        w.fields({{"E00A0200", d(ShearStress)}, {"D00L48"}, {"E00A0200", d(ShearLimit)},
               {"D00L48"}, {"E00A0200", d(AxialForce)}, {"D00L33"},
               {"E00A0200", d(AxialStress)}, {"D00L48"}, {"E00L2200", d(RingMoment)},
               {"D00L39"}, {"D00L01"}});
        w.show(pageCode, "V_MB0081");

        ValueLine s(e);
        // The ring and tube stresses are listed twice because the page has two places for each,
        // the second directly before its limit. The nine values fill 18 fields.
        stress(s, {d(BendingStress), d(RingStress), d(RingStress), d(RingLimit),
                   d(TubePressureStress), d(TubeThermalStress), d(TubeStress), d(TubeStress),
                   d(TubeAllowable)});
        s.show(pageCode, "V_MB0082");
        return;
    }

    if (shell) {
        ValueLine v(e);
        names(v);
        plateData(v, "E00A0200");
        // The labels of a coefficient go before its value, while other quantities here have their
        // label after it.
        perDegree(v);
        v.value("E00L7700", d(InnerExpansion));
        perDegree(v);
        v.fields({{"E00L7700", d(OuterExpansion)}, {"E00A6600", d(RadialGrowth)}, {"D00L01"}});
        v.show(pageCode, "V_MB0083");

        ValueLine w(e);
        w.fields({{"E00A4400", d(MinimumGap)}, {"D00L01"}, {"E00A8100", d(JoinThickness)},
               {"D00L01"}, {"E00A8100", tubeOD}, {"D00L01"}, {"E00L0000", tubeCount},
               {"E00A8100", tubeWall}, {"D00L01"},
               {"E00A2200", m.M(cells::side::TubeSideMeanMetalTemp)}, {"D00L11"}});
        // Continues the temperature row begun with the tube metal temperature, each value followed
        // by its degree label.
        for (const long word : {JoinTemp, TubeMetalRise, JoinRise})
            w.fields({{"E00A2200", d(word)}, {"D00L11"}});
        w.fields({{"E00A0000", d(TubeModulusTm)}, {"D00L28"}, {"E00A0000", d(JoinModulus)},
               {"D00L28"}});
        perDegree(w);
        w.value("E00L7700", d(TubeExpansion));
        perDegree(w);
        w.fields({{"E00L7700", d(JoinExpansion)}, {"E00A2100", d(TubeArea)}, {"D00L03"},
               {"E00A2100", d(JoinArea)}, {"D00L03"}, {"E00A0200", d(AxialForce)}, {"D00L33"},
               {"E00A2200", d(MaxTemp)}, {"D00L11"}});
        // The allowable stands both first and last and the axial stress twice between them, eight
        // fields with the labels.
        stress(w, {d(JoinAllowable), d(AxialStress), d(AxialStress), d(JoinAllowable)});
        w.show(pageCode, "V_MB0084");

        ValueLine s(e);
        s.fields({{"E00A2300", d(Pressure)}, {"D00L28"}, {"E00A8100", d(BundleDiameter)},
               {"D00L01"}});
        stress(s, {d(TubeAllowable), d(TubePressureStress), d(TubeThermalStress),
                   d(TubeStress), d(TubeAllowable)});
        s.show(pageCode, "V_MB0085");
        return;
    }

    // Only the separate type can get here, as the other two have returned and unknown types left
    // before the page break. It has no joining-element values or stresses to print, only plate
    // data, expansions and the gap.
    ValueLine v(e);
    names(v);
    plateData(v, "E00A0100");
    v.values("E00L7700", {d(InnerExpansion), d(OuterExpansion)});
    v.fields({{"E00A6600", d(RadialGrowth)}, {"D00L01"}, {"E00A4400", d(MinimumGap)}, {"D00L01"}});
    v.show(pageCode, "V_MB0086");
}

}  // namespace kalvo
