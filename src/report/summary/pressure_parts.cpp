// Summary results of the pressure parts: cylinders, covers and tubes; kettle belt parts;
// nozzle necks, flanges and domes; the two further body flanges. Each list has one element
// per item position, so that the host fills one table row per component. Values come from
// the component records of the store and the final master array, in the engine's US
// customary units.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/export/pressure_keys.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "report/summary/exporters.h"
#include "report/summary/summary.h"
#include "run/compstore.h"
#include "run/results.h"

namespace kalvo {

using namespace summary;

// ---- helpers shared by the exporters

bool readRecord(Engine& e, long key) {
    // The status starts as not stored, so only a read that reports Done counts as found. The
    // record's words are then taken from e.store.in, a single buffer: the next read replaces them,
    // so a caller must copy what it needs before it reads another key.
    std::int64_t status = compstore::NotStored;
    DSKIO(e, compstore::Read, 0, 0, key, status);
    return status == compstore::Done;
}

// Head types count from 1 while the map counts from 0. With a map of 5 entries, type 5 takes entry
// 4, and types 0 and 6 both give 0, the value for no head type.
std::int64_t mapHeadType(long t, std::span<const std::int64_t> map) {
    if (t < 1 || t > static_cast<long>(map.size())) return 0;
    return map[static_cast<std::size_t>(t - 1)];
}

// Returns a view into the input text and not a copy, so it must not outlive that text. A text
// shorter than the designator width comes back at its own length, because substr clamps the count.
std::string_view nozzleMark(const Engine& e, long n) {
    return e.input.texts.itemTexts(n).view().substr(0, noz::kDesignatorWidth);
}

// The side follows from the component that carries the nozzle. Without a bundle the host is not
// looked at and the shell side is returned; otherwise a host found in kTubeSideHosts gives the
// tube side, and a host that is not in that list falls through to the shell side.
std::int64_t nozzleSide(const Engine& e, long n) {
    if (code::is(e.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle))
        return side::kShellSide;
    const long host = toInt(e.master.M(cells::nozzle::Host, slot::NozzleNeck(n)));
    for (long h : side::kTubeSideHosts)
        if (host == h) return side::kTubeSide;
    return side::kShellSide;
}

namespace {

bool designCodeIs(const Engine& e, code::DesignCode c) {
    return toInt(e.master.M(cells::general::DesignCodeSpec)) == code::value(c);
}

// One element per position of each list, in the order of the table of its exporter.
template <std::size_t N>
using Row = std::array<float, N>;

// ---- RESCYL

struct CylElement {
    // Holds the type as the record has it; the host's numbering is applied only when the list is
    // written.
    std::int64_t headType = 0;
    // The zeros are results too: a component that the loop skips keeps them, so the elements after
    // it stay at their own positions.
    float od = 0, calc = 0, tema = 0, actual = 0, xray = 0, je = 0, corrosion = 0, ext = 0,
          length = 0, maxPress = 0, minThk = 0, maxLength = 0, adjusted = 0;
};

}  // namespace

// Works in two passes: the loop turns each slot of cyl::kSlots into one CylElement, then each
// member is written as a list of its own. Values from the master array are first laid over the
// record words in the store's buffer, so the copying below has one source, and the tubes and
// standard blinds are corrected at the end.
void RESCYL(Engine& e) {
    CompRecord& rec = e.store.in;
    // Gives a reference into e.store.in, so an assignment through w changes the buffer itself. The
    // front cover write below depends on this, as it stores that buffer.
    auto w = [&rec](long word) -> float& { return rec(word); };
    const bool noBundle =
        code::is(e.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle);
    std::array<CylElement, cyl::kSlots.size()> el{};
    // Both stay 0 when the loop skips the shell.
    float shellThk = 0.f, shellAdj = 0.f;

    for (std::size_t p = 0; p < cyl::kSlots.size(); ++p) {
        const long c = cyl::kSlots[p];
        // A material number of 0 marks a component that the unit does not have. The negated test
        // also skips a value that is not a number.
        if (!(e.master.M(col::Material, c) > 0.f)) continue;
        // All components share the buffer, and a standard blind may go on below without a record.
        // Cleared words keep it from showing the values of the component before it.
        for (long i = 1; i <= cyl::kClearedWords; ++i) w(i) = 0.f;
        // The result is only kept here, because a cover without a record may still be reported.
        // The read has to come before the cover words are set, or it would overwrite them.
        const bool found = readRecord(e, c);
        const bool cover = c >= slot::FrontCover && c <= slot::ShellCover;
        if (cover) {
            if (e.master.M(cells::cover::HeadPipeMark, c) == static_cast<float>(cyl::kHeadType14))
                w(rw::HeadType) = static_cast<float>(cyl::kHeadType14);
            if (e.master.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(c)) == 1.f)
                w(rw::Efficiency) =
                    e.master.M(cells::cover::CoverEfficiency, slot::CoverCylinderFlag(c));
        }
        // Without a record a component is dropped and its element stays zero. A standard blind is
        // the exception, since its values come from the master array further down.
        if (!found && e.master.M(cells::cover::StandardBlind, c) != 1.f) continue;

        CylElement& x = el[p];
        // A high-pressure closure at the front: its cover shows the closure's diameter and
        // walls, and the stored cover record carries them for the report.
        if (c == slot::FrontCover && e.master.M(cells::cylinder::FrontHeadType.column,
                                                cells::cylinder::FrontHeadType.slot) ==
                                         static_cast<float>(cyl::kClosureFrontHead)) {
            w(rw::HeadType) = 1.f;
            w(rw::OD) = e.master.M(cells::cover::ClosureOD);
            w(rw::CalcThk) = e.master.M(cells::cover::ClosureCalcThk);
            w(rw::ActualThk) = e.master.M(cells::cover::ClosureActualThk);
            // For a write the status starts as Done, so only a failure that is reported gets
            // logged. The run goes on after it, and the lists still show the closure's values,
            // because they are taken from the buffer and not from the store.
            std::int64_t status = compstore::Done;
            DSKIO(e, compstore::Write, compstore::FromIn, cyl::kClosureRecords, c, status);
            if (status != compstore::Done)
                e.platform.host.log(1, format(" RESCYL - the front cover record could not be "
                                              "written back (status %ld)",
                                              static_cast<long>(status)));
        }
        // Radiography.
        float xray = w(rw::Radiography);
        // The radiography rules run in turn and a later one overwrites an earlier one, so their
        // order decides the result. This one applies to slots up to the shell cover whose own mark
        // is 1.
        if (c <= slot::ShellCover &&
            e.master.M(cells::cylinder::RadiographyRecord, slot::RadiographyRecord(c)) == 1.f)
            xray = cyl::kFullRadiography;
        // Where the minimum thickness governs, its radiography is shown if it is the higher one.
        // With a calculated wall of 0.25, a minimum of 0.375, a stored value of 0.85 and a
        // governing value of 1, the result is 1; with a calculated wall of 0.5 this rule changes
        // nothing.
        if (w(rw::MinThk) > w(rw::CalcThk) && w(rw::GoverningRadiography) > w(rw::Radiography))
            xray = w(rw::GoverningRadiography);
        if (c == slot::Tubes) xray = 0.f;
        if (cover && e.master.M(col::TypeCode, c) == static_cast<float>(cyl::kPlainCoverType)) xray = 0.f;
        // Under this code the list shows the radiography class of the side in place of a factor.
        // The step comes after the zeros for tubes and plain covers, so those get a class as well.
        // Without a bundle every component counts as shell side.
        if (designCodeIs(e, code::DesignCode::Ruvoz)) {
            const bool shellSide = noBundle || std::find(cyl::kShellSideComponents.begin(),
                                                         cyl::kShellSideComponents.end(),
                                                         c) != cyl::kShellSideComponents.end();
            xray = e.master.M(shellSide ? cells::side::ShellSideRadiographyClass
                                        : cells::side::TubeSideRadiographyClass);
        }

        x.headType = static_cast<std::int64_t>(toInt(w(rw::HeadType)));
        x.od = w(rw::OD);
        x.calc = w(rw::CalcThk);
        x.tema = w(rw::TemaThk);
        x.actual = w(rw::ActualThk);
        x.xray = xray;
        x.je = w(rw::Efficiency);
        // The two allowances are reported as one sum: 0.125 and 0.0625 give 0.1875.
        x.corrosion = w(rw::Corrosion) + w(rw::ExtraCorrosion);
        x.ext = w(rw::ExtPress);
        x.length = w(rw::ExtLength);
        x.maxPress = w(rw::MaxExtPress);
        // No minimum thickness is reported under EN 13445. The tube branch below repeats the test,
        // so that its limit cannot bring a value back.
        x.minThk = designCodeIs(e, code::DesignCode::En13445) ? 0.f : w(rw::MinThk);
        x.maxLength = w(rw::MaxLength);

        if (c == slot::Tubes) {
            // Leaves the record's own pressure in the master array, before the limit below is
            // applied; only the reported value is reduced.
            e.master.M(cells::rearjoint::TubeMaxPressCopy) = w(rw::MaxExtPress);
            if (e.master.M(cells::bundle::TubeType) >=
                static_cast<float>(cyl::kTubeTypeWithLimits)) {
                // A limit of 0 or less means that there is none. A value of 300 with a limit of
                // 250 gives 250, and with a limit of 0 it stays 300.
                const auto smaller = [](float v, float limit) {
                    return limit > 0.f ? std::min(v, limit) : v;
                };
                x.maxPress =
                    smaller(w(rw::MaxExtPress), e.master.M(cells::bundle::TubeMaxPressLimit));
                if (!designCodeIs(e, code::DesignCode::En13445))
                    x.minThk = smaller(w(rw::MinThk), e.master.M(cells::bundle::TubeMinThkLimit));
                x.maxLength =
                    smaller(w(rw::MaxLength), e.master.M(cells::bundle::TubeMaxLengthLimit));
            }
        }
        // The adjusted thickness exists for the shell alone, so the other positions of that list
        // stay 0. Both shell values are also kept for the single results written after the lists.
        if (c == slot::Shell) {
            x.adjusted = e.master.M(cells::cylinder::ShellDemand);
            shellThk = w(rw::ActualThk);
            shellAdj = x.adjusted;
        }
        // A standard blind is not calculated, so its diameter, thickness and corrosion come from
        // the master array and its factors are 1. This must stay the last step for the element: it
        // replaces the zero radiography given to plain covers above, and also a side class.
        if (cover && e.master.M(col::TypeCode, c) == static_cast<float>(cyl::kPlainCoverType) &&
            e.master.M(cells::cover::StandardBlind, c) == 1.f) {
            x.headType = 1;
            x.od = e.master.M(col::OD, c);
            x.actual = e.master.M(col::Thickness, c);
            x.xray = 1.f;
            x.je = 1.f;
            x.corrosion = e.master.M(cells::side::TubeSideCorrosion);
        }
    }

    // Only the first kHeadTypeCount positions of el have an entry in this list, so the count must
    // not exceed the number of slots.
    std::array<std::int64_t, cyl::kHeadTypeCount> heads{};
    for (std::size_t p = 0; p < heads.size(); ++p) {
        long t = static_cast<long>(el[p].headType);
        // Type 14 is looked up under another type. The replacement has to precede the mapping,
        // which knows only positions within its map.
        if (t == cyl::kHeadType14) t = cyl::kHeadType14As;
        heads[p] = mapHeadType(t, cyl::kHeadTypeMap);
    }
    WriteResultIntList(e, "ArCovCylHeadType", heads);
    // Gathers one member over all positions. The pointer to member selects the field, so a further
    // list needs only a member in CylElement, its value in the loop and one more call here.
    const auto list = [&](std::string_view key, float CylElement::*m) {
        Row<cyl::kSlots.size()> v{};
        for (std::size_t p = 0; p < v.size(); ++p) v[p] = el[p].*m;
        WriteResultRealList(e, key, v);
    };
    list("ArCovCylOD", &CylElement::od);
    list("ArCovCylCalcThk", &CylElement::calc);
    list("ArCovCylTEMAThk", &CylElement::tema);
    list("ArCovCylActualThk", &CylElement::actual);
    list("ArCovCylX-Ray", &CylElement::xray);
    list("ArCovCylJE", &CylElement::je);
    list("ArCovCylCorrAll", &CylElement::corrosion);
    list("ArCovCylExtPres", &CylElement::ext);
    list("ArCovCylLength", &CylElement::length);
    list("ArCovCylMaxPress", &CylElement::maxPress);
    list("ArCovCylMinThk", &CylElement::minThk);
    list("ArCovCylMaxLength", &CylElement::maxLength);
    list("ArShlCylAdjThk", &CylElement::adjusted);
    WriteResultReal(e, "ShellThk", shellThk);
    WriteResultReal(e, "ShellAdjThk", shellAdj);
    // The cylinder's wall is preferred, and the cover's is used only where there is no cylinder.
    // With no cylinder and a cover of 0.5 the result is 0.5; with neither it is 0.
    const auto wallOf = [&](long cylinder, long cover) {
        if (e.master.M(col::Material, cylinder) > 0.f) return e.master.M(col::Thickness, cylinder);
        if (e.master.M(col::Material, cover) > 0.f) return e.master.M(col::Thickness, cover);
        return 0.f;
    };
    WriteResultReal(e, "ChannelThk", wallOf(slot::FrontCylinder, slot::FrontCover));
    WriteResultReal(e, "HdReCylActThk", wallOf(slot::RearCylinder, slot::RearCover));
}

// ---- RESKET

void RESKET(Engine& e) {
    // Follows the pattern of RESCYL but only reads the buffer. The constants for positions count
    // from 1 and are compared with p, while the arrays use i.
    constexpr std::size_t N = ket::kSlots.size();
    std::array<std::int64_t, N> heads{};
    // The enumerators index v and, in the same order, the key table at the end. A new item needs
    // its key at the same place: a key left out makes no compile error, it shifts the names after
    // it and leaves an empty one at the end.
    enum Item {
        OD,
        Calc,
        Tema,
        Actual,
        Xray,
        Je,
        Corr,
        Ext,
        Len,
        MaxPress,
        MinThk,
        MaxLen,
        kItems
    };
    std::array<Row<N>, kItems> v{};
    const CompRecord& rec = e.store.in;

    for (std::size_t i = 0; i < N; ++i) {
        const long p = static_cast<long>(i) + 1;
        const long s = ket::kSlots[i];
        if (!(e.master.M(col::Material, s) > 0.f)) continue;
        if (!readRecord(e, s)) continue;
        // The type code decides whether the joint and belt positions count at all. The slot may
        // hold a material and a record and still be left at zero because its type is not one of
        // the two accepted for its position.
        const float t = e.master.M(col::TypeCode, s);
        if (p == ket::kJointPosition && t != ket::kJointTypeLow && t != ket::kJointTypeHigh)
            continue;
        if (p >= ket::kFirstBeltPosition && t != ket::kBeltTypeLow && t != ket::kBeltTypeHigh)
            continue;
        // This part keeps its two thicknesses in record words of its own and fills just three
        // lists. The early exit leaves its head type, diameter and remaining values at 0, and its
        // corrosion goes without the extra allowance.
        if (p == ket::kSecondPartPosition) {
            v[Calc][i] = rec(rw::KettleCalcThk);
            v[Actual][i] = rec(rw::KettleActualThk);
            v[Corr][i] = rec(rw::Corrosion);
            continue;
        }
        float xray = rec(rw::Radiography);
        if (rec(rw::MinThk) > rec(rw::CalcThk) &&
            rec(rw::GoverningRadiography) > rec(rw::Radiography))
            xray = rec(rw::GoverningRadiography);
        // The kettle parts all lie on the shell side, so no choice of side is needed as it is in
        // RESCYL.
        if (designCodeIs(e, code::DesignCode::Ruvoz))
            xray = e.master.M(cells::side::ShellSideRadiographyClass);
        float length = rec(rw::ExtLength);
        // A record without a length for external pressure would show 0. Within the slot range
        // given here the component's own length from the master array stands in; outside it the 0
        // remains.
        if (!(length > 0.f) && s >= ket::FirstLengthSlot && s <= ket::LastLengthSlot)
            length = e.master.M(cells::cylinder::Length, s);
        heads[i] = mapHeadType(toInt(rec(rw::HeadType)), ket::kHeadTypeMap);
        v[OD][i] = rec(rw::OD);
        v[Calc][i] = rec(rw::CalcThk);
        v[Tema][i] = rec(rw::TemaThk);
        v[Actual][i] = rec(rw::ActualThk);
        v[Xray][i] = xray;
        v[Je][i] = rec(rw::Efficiency);
        v[Corr][i] = rec(rw::Corrosion) + rec(rw::ExtraCorrosion);
        v[Ext][i] = rec(rw::ExtPress);
        v[Len][i] = length;
        v[MaxPress][i] = rec(rw::MaxExtPress);
        v[MinThk][i] = rec(rw::MinThk);
        v[MaxLen][i] = rec(rw::MaxLength);
    }
    WriteResultIntList(e, "ArKetBeltHeadType", heads);
    constexpr std::array<std::string_view, kItems> keys = {
        "ArKetBeltOD",     "ArKetBeltCalcThk",  "ArKetBeltTEMAThk", "ArKetBeltActualThk",
        "ArKetBeltX-Ray",  "ArKetBeltJE",       "ArKetBeltCorrAll", "ArKetBeltExtPres",
        "ArKetBeltLength", "ArKetBeltMaxPress", "ArKetBeltMinThk",  "ArKetBeltMaxLength"};
    for (std::size_t k = 0; k < keys.size(); ++k) WriteResultRealList(e, keys[k], v[k]);
}

// ---- RESNOZ

void RESNOZ(Engine& e) {
    constexpr std::size_t N = slot::kNozzles;
    const CompRecord& rec = e.store.in;
    auto& designators = e.summary.nozzleDesignators;
    // The designators are shared state: RESNZF writes them again, so this exporter has to run
    // first. They are blanked before the early return below, so a run without nozzles hands on
    // blanks.
    for (auto& d : designators) d.blank();
    std::array<std::int64_t, N> sides{};
    enum Item {
        OD,
        ID,
        Cal,
        Min,
        Act,
        RPOD,
        RPThk,
        Corr,
        Ext,
        LenExt,
        MaxExt,
        Proj,
        Weld,
        PadWeld,
        FlgHeight,
        kItems
    };
    std::array<Row<N>, kItems> v{};
    // Becomes the number of the last nozzle reported, not how many there are. With nozzles 1 and 4
    // present it is 4, and positions 2 and 3 are written as zeros with blank designators.
    long count = 0;
    // Taken from the run's copy of the design code, not from the master cell that designCodeIs
    // reads.
    const bool ruvozSecond =
        toInt(e.run.rc(rc::DesignCodeCopy)) == code::value(code::DesignCode::RuvozSecond);

    for (long n = 1; n <= slot::kNozzles; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const long c = slot::NozzleNeck(n), pad = slot::NozzlePad(n);
        // The record is read only when the nozzle has a material. If either test fails, the
        // designator stays blank and the count does not move.
        if (!(e.master.M(col::Material, c) > 0.f) || !readRecord(e, c)) continue;
        const std::string_view mark = nozzleMark(e, n);
        // An unmarked nozzle takes its piece of the default text, which holds one designator after
        // another at a fixed width. Nozzle 3 has i = 2 and so starts at twice that width.
        designators[i].assign(
            trimRight(mark).empty()
                ? noz::kDefaultDesignators.substr(i * noz::kDesignatorWidth, noz::kDesignatorWidth)
                : mark);
        std::int64_t s = nozzleSide(e, n);
        // The host alone does not settle this case. An axial nozzle at the full-circle angle is
        // put on the tube side if the exchanger kind, the single tube pass and the rear joint type
        // all agree; if one condition fails, the side found from the host stays.
        if (e.master.M(cells::nozzle::NozzleLocation, c) == side::kAxial &&
            e.master.M(cells::nozzle::NozzleAngle, c) == side::kFullCircle &&
            toInt(e.master.M(cells::general::ExchangerKind)) >= side::kLowestRemovableKind &&
            !code::is(e.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle) &&
            e.master.M(cells::side::TubeSidePasses) == side::kOnePass &&
            e.master.M(cells::rearjoint::Selector) == side::kSlot29Type)
            s = side::kTubeSide;
        // The side codes are shifted to the numbering that the list uses.
        sides[i] = s - side::kListBase;
        // A negative pad diameter is set to 0 in the master array itself, before it is copied
        // below, so later readers of that cell see 0 as well.
        if (e.master.M(col::OD, pad) < 0.f) e.master.M(col::OD, pad) = 0.f;
        // The reference diameter less the corrosion on both walls comes first: 8.125 with 0.0625
        // gives 8. Without a reference the difference is not positive, and the bore follows from
        // the outside diameter and the wall: 8.625 with 0.5 gives 7.625.
        float id = rec(rw::Reference) - 2.f * rec(rw::Corrosion);
        if (!(id > 0.f)) id = rec(rw::OD) - 2.f * rec(rw::ActualThk);
        v[OD][i] = rec(rw::OD);
        v[ID][i] = id;
        v[Cal][i] = rec(rw::CalcThk);
        // For the second Ruvoz code the calculated thickness also serves as the minimum; otherwise
        // the TEMA word is used.
        v[Min][i] = ruvozSecond ? rec(rw::CalcThk) : rec(rw::TemaThk);
        v[Act][i] = rec(rw::ActualThk);
        v[RPOD][i] = e.master.M(col::OD, pad);
        v[RPThk][i] = e.master.M(col::Thickness, pad);
        v[Corr][i] = rec(rw::Corrosion);
        v[Ext][i] = rec(rw::ExtPress);
        v[LenExt][i] = rec(rw::ExtLength);
        v[MaxExt][i] = rec(rw::MaxExtPress);
        v[Proj][i] = e.master.M(cells::nozzle::NeckStandardProjection, c);
        v[Weld][i] = e.master.M(cells::nozzle::PadWeld, pad);
        v[PadWeld][i] = e.master.M(cells::nozzle::PadShellWeld, pad);
        v[FlgHeight][i] = e.master.M(cells::nozzle::FlangeThroughHub, slot::NozzleFlange(n));
        count = n;
    }
    // Without a nozzle not even empty lists are written.
    if (count == 0) return;
    const std::size_t used = static_cast<std::size_t>(count);
    std::string texts;
    for (std::size_t i = 0; i < used; ++i) texts += designators[i].view();
    WriteResultTextList(e, "ArNozDesignator", texts, noz::kDesignatorWidth,
                        static_cast<std::int32_t>(count));
    // The arrays are sized for all nozzles, and each list is cut to the same length as the
    // designators so that the table rows agree.
    WriteResultIntList(e, "ArNozShellTubes", std::span<const std::int64_t>(sides).first(used));
    constexpr std::array<std::string_view, kItems> keys = {
        "ArNozOD",         "ArNozID",    "ArNozCalThk",  "ArNozMinThk",         "ArNozActThk",
        "ArNozRPOD",       "ArNozRPThk", "ArNozCorrAll", "ArNozExtPres",        "ArNozLenExtPres",
        "ArNozMaxExtPres", "ArNozProj",  "ArNozWeldLeg", "ArNozPadWallWeldLeg", "ArNozFlgHeight"};
    for (std::size_t k = 0; k < keys.size(); ++k)
        WriteResultRealList(e, keys[k], std::span<const float>(v[k]).first(used));
}

// ---- RESNZF

NozzleFlangeCodes nozzleFlangeCodes(long t, float givenStandard) {
    // Turns a flange type code into the type and standard numbers of the lists. A code that
    // reaches neither range below keeps the defaults of NozzleFlangeCodes.
    NozzleFlangeCodes r;
    if (t > nzf::kStandardFrom) {
        r.type = t - nzf::kStandardOffset;
        r.standard = 2;
    } else if (t > nzf::kDesignedFrom) {
        // The numbers set first are the general case, and the narrower ranges after it overwrite
        // them. They must therefore stay below these two lines. The loose range is the one that
        // also takes the standard back to 0.
        r.type = 1;
        r.standard = 1;
        if (t >= nzf::kType3Low && t <= nzf::kType3High) r.type = 3;
        if (t >= nzf::kType4Low && t <= nzf::kType4High) r.type = 4;
        if (t >= nzf::kLooseLow && t <= nzf::kLooseHigh) {
            r.type = t - nzf::kLooseOffset;
            r.standard = 0;
        }
    }
    // A standard given in the master array goes before the one derived from the code; the type is
    // not affected. A given value of 3 replaces a derived 2.
    if (givenStandard > 0.f) r.standard = toInt(givenStandard);
    return r;
}

// Takes its values from the master array and reads no component record, so it does not disturb the
// store's buffer. Unlike RESNOZ it writes all positions, whether or not the nozzles exist.
void RESNZF(Engine& e) {
    constexpr std::size_t N = slot::kNozzles;
    std::array<std::int64_t, N> types{}, standards{};
    enum Item {
        Rating,
        OD,
        BC,
        BoltOD,
        BoltNum,
        GaskOD,
        GaskWid,
        GaskThk,
        CalThk,
        ActThk,
        LJOD,
        HubLen,
        HubSlope,
        HubHei,
        kItems
    };
    std::array<Row<N>, kItems> v{};
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const long f = slot::NozzleFlange(n), b = slot::NozzleBolting(n), g = slot::NozzleGasket(n);
        const long t = toInt(e.master.M(col::TypeCode, f));
        const NozzleFlangeCodes codes =
            nozzleFlangeCodes(t, e.master.M(cells::nozzle::FlangeStandard, f));
        // The codes are stored before the material test, so a position without a flange material
        // still shows the numbers that its type code leads to, while its dimensions stay 0.
        types[i] = codes.type;
        standards[i] = codes.standard;
        if (!(e.master.M(col::Material, f) > 0.f)) continue;
        // From this type code on the flange is not calculated: its calculated thickness and hub
        // values are reported as 0, while the actual thickness is still shown. The limit is a
        // constant of its own and does not use codes.standard, which a given value may have
        // changed.
        const bool standard = t >= nzf::kNoCalcFrom;
        v[Rating][i] = e.master.M(cells::nozzle::FlangeRating, f);
        v[OD][i] = e.master.M(col::OD, f);
        v[BC][i] = e.master.M(cells::nozzle::NozzleBoltCircle, b);
        v[BoltOD][i] = e.master.M(col::OD, b);
        v[BoltNum][i] = e.master.M(cells::nozzle::NozzleBoltCount, b);
        v[GaskOD][i] = e.master.M(col::OD, g);
        v[GaskWid][i] = e.master.M(cells::nozzle::NozzleGasketWidth, g);
        v[GaskThk][i] = e.master.M(col::Thickness, g);
        v[CalThk][i] =
            standard ? 0.f
                     : e.master.M(col::Thickness, f) - e.master.M(cells::nozzle::FlangeNeckOD, f);
        v[ActThk][i] = e.master.M(col::Thickness, f);
        v[LJOD][i] = e.master.M(col::OD, slot::NozzleStubEnd(n));
        v[HubLen][i] = standard ? 0.f : e.master.M(cells::nozzle::FlangeHubLength, f);
        v[HubSlope][i] = standard ? 0.f : e.master.M(cells::nozzle::FlangeHubSlope, f);
        v[HubHei][i] = standard ? 0.f : e.master.M(cells::nozzle::FlangeHubHeight, f);
    }
    std::string texts;
    // Joins the designators that RESNOZ left. The text covers the whole array while the count
    // passed is N, so both sizes must stay equal.
    for (const auto& d : e.summary.nozzleDesignators) texts += d.view();
    WriteResultTextList(e, "ArNozDesignator", texts, noz::kDesignatorWidth,
                        static_cast<std::int32_t>(N));
    WriteResultIntList(e, "ArNozFlgType", types);
    WriteResultIntList(e, "ArNozFlgDesStd", standards);
    constexpr std::array<std::string_view, kItems> keys = {
        "ArNozFlgRating",   "ArNozFlgOD",     "ArNozFlgBC",      "ArNozFlgBoltOD",
        "ArNozFlgBoltNum",  "ArNozFlgGaskOD", "ArNozFlgGaskWid", "ArNozFlgGaskThk",
        "ArNozFlgCalThk",   "ArNozFlgActThk", "ArNozFlgLJOD",    "ArNozFlgHubLen",
        "ArNozFlgHubSlope", "ArNozFlgHubHei"};
    for (std::size_t k = 0; k < keys.size(); ++k) WriteResultRealList(e, keys[k], v[k]);
}

// ---- RESDOM

void RESDOM(Engine& e) {
    constexpr std::size_t N = slot::kNozzles;
    const CompRecord& rec = e.store.in;
    std::string designators;
    // The marks come straight from the input, without the default designators that RESNOZ puts in
    // for blank ones. The text covers all nozzles, but only the first entries up to the count are
    // announced when it is written.
    for (long n = 1; n <= slot::kNozzles; ++n)
        designators += nozzleMark(e, n).substr(0, dom::kDesignatorWidth);
    std::array<std::int64_t, N> sides{};
    enum Item {
        CylOD,
        CylCal,
        CylMin,
        CylAct,
        CylRPOD,
        CylRPThk,
        CylCorr,
        CylExt,
        CylLenExt,
        CylMaxExt,
        DomeOD,
        DomeCal,
        DomeMin,
        DomeAct,
        DomeCorr,
        DomeExt,
        DomeLenExt,
        DomeMaxExt,
        kItems
    };
    std::array<Row<N>, kItems> v{};
    long count = 0;
    // The shell-component words of a record, in the order of the lists above.
    const auto shellWords = [&rec](Row<N>& od, Row<N>& cal, Row<N>& min, Row<N>& act, Row<N>& corr,
                                   Row<N>& ext, Row<N>& len, Row<N>& maxExt, std::size_t i) {
        // Reads whatever record is in the buffer at the time of the call, so each call must follow
        // its own read. The eight rows have the same type, and the compiler will not notice two
        // that are swapped.
        od[i] = rec(rw::OD);
        cal[i] = rec(rw::CalcThk);
        min[i] = rec(rw::TemaThk);
        act[i] = rec(rw::ActualThk);
        corr[i] = rec(rw::Corrosion);
        ext[i] = rec(rw::ExtPress);
        len[i] = rec(rw::ExtLength);
        maxExt[i] = rec(rw::MaxExtPress);
    };
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const long d = slot::NozzleDome(n);
        if (!(e.master.M(col::Material, d) > 0.f)) continue;
        // Counted before the record is read, unlike in RESNOZ: a dome with a material but no
        // record still lengthens the lists and shows zeros.
        count = n;
        if (!readRecord(e, d)) continue;
        // The dome's words must be copied before the second record is read, because that read
        // replaces them in the same buffer. The second record then fills the cylinder lists.
        shellWords(v[DomeOD], v[DomeCal], v[DomeMin], v[DomeAct], v[DomeCorr], v[DomeExt],
                   v[DomeLenExt], v[DomeMaxExt], i);
        sides[i] = nozzleSide(e, n) - side::kListBase;
        readRecord(e, slot::NozzleDomeSecond(n));  // a missing record reads as zeros
        shellWords(v[CylOD], v[CylCal], v[CylMin], v[CylAct], v[CylCorr], v[CylExt], v[CylLenExt],
                   v[CylMaxExt], i);
        // The pad has no record here; its diameter and thickness come from the master array.
        v[CylRPOD][i] = e.master.M(col::OD, slot::NozzleDomePad(n));
        v[CylRPThk][i] = e.master.M(col::Thickness, slot::NozzleDomePad(n));
    }
    if (count == 0) return;
    const std::size_t used = static_cast<std::size_t>(count);
    WriteResultTextList(e, "ArDomeDesignator", designators, dom::kDesignatorWidth,
                        static_cast<std::int32_t>(count));
    WriteResultIntList(e, "ArDomeShellTubes", std::span<const std::int64_t>(sides).first(used));
    // "ArDomeRPOD" and "ArDomeRPThk" (after "ArDomeActThk") are never filled, so never
    // written.
    constexpr std::array<std::string_view, kItems> keys = {
        "ArDomeCylOD",         "ArDomeCylCalThk",     "ArDomeCylMinThk",  "ArDomeCylActThk",
        "ArDomeCylRPOD",       "ArDomeCylRPThk",      "ArDomeCylCorrAll", "ArDomeCylExtPres",
        "ArDomeCylLenExtPres", "ArDomeCylMaxExtPres", "ArDomeOD",         "ArDomeCalThk",
        "ArDomeMinThk",        "ArDomeActThk",        "ArDomeCorrAll",    "ArDomeExtPres",
        "ArDomeLenExtPres",    "ArDomeMaxExtPres"};
    for (std::size_t k = 0; k < keys.size(); ++k)
        WriteResultRealList(e, keys[k], std::span<const float>(v[k]).first(used));
}

// ---- RESBFL

void RESBFL(Engine& e) {
    constexpr std::size_t N = bfl::kSlots.size();
    enum Item {
        Num,
        OD,
        BoltCir,
        BoltDia,
        BoltNum,
        GaskOD,
        GaskWidth,
        GaskTks,
        ID,
        CalcTks,
        Rec,
        ActTks,
        kItems
    };
    std::array<Row<N>, kItems> v{};
    for (std::size_t i = 0; i < N; ++i) {
        const long f = bfl::kSlots[i];
        // The records of these flanges are stored under keys of their own and not under the slot
        // number: the first has kKeyOffset + 1, the second kKeyOffset + 2.
        const long key = bfl::kKeyOffset + static_cast<long>(i) + 1;
        if (!(e.master.M(col::Material, f) > 0.f) || !readRecord(e, key)) continue;
        // The bolting and the gasket are found at fixed distances from the flange slot, so the
        // slots of one flange must keep their spacing.
        const long b = f + bfl::BoltingOffset, g = f + bfl::GasketOffset;
        const float given = e.master.M(cells::flange::GivenCalcThk);
        v[Num][i] = e.master.M(col::TypeCode, f);
        v[OD][i] = e.master.M(col::OD, f);
        v[BoltCir][i] = e.master.M(bfl::BoltCircleColumn, b);
        v[BoltDia][i] = e.master.M(col::OD, b);
        v[BoltNum][i] = e.master.M(bfl::BoltCountColumn, b);
        v[GaskOD][i] = e.master.M(col::OD, g);
        v[GaskWidth][i] = e.master.M(bfl::GasketWidthColumn, g);
        v[GaskTks][i] = e.master.M(col::Thickness, g);
        v[ID][i] = e.master.M(bfl::IDColumn, f);
        // This is the one value that may come from the record. A given thickness above 0 goes
        // before it: with 2.25 given and 2 in the record, 2.25 is reported.
        v[CalcTks][i] = given > 0.f ? given : e.store.in(bfl::RecordCalcThk);
        v[Rec][i] = e.master.M(bfl::RecessColumn, f);
        // The column for the actual thickness may be unfilled, and then the general thickness
        // column is used.
        v[ActTks][i] =
            e.master.M(bfl::ActualColumn, f) > 0.f ? e.master.M(bfl::ActualColumn, f) : e.master.M(col::Thickness, f);
    }
    // The host reads some of these keys with a lower-case first letter.
    constexpr std::array<std::string_view, kItems> keys = {
        "ArBRFlgNum",     "arBRFlgOD",      "arBRFlgBoltCir",   "arBRFlgBoltDia",
        "ArBRFlgBoltNum", "ArBRFlgGaskOD",  "ArBRFlgGaskWidth", "ArBRFlgGaskTks",
        "ArBRFlgID",      "arBRFlgCalcTks", "arBRFlgRec",       "ArBRFlgActTks"};
    for (std::size_t k = 0; k < keys.size(); ++k) WriteResultRealList(e, keys[k], v[k]);
}

}  // namespace kalvo
