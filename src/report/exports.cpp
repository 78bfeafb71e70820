// End-of-run exports: after the output section, the per-flange result lists of the seven
// body flange positions and the geometry the host needs to draw the exchanger. Both read
// the final master array and the tube layout block; values are in the engine's US
// customary units.

#include "report/exports.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/bundle.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/export/support_keys.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/results.h"

namespace kalvo {

using namespace summary;

// ---- body flanges

FlangeCodes flangeCodes(long t) {
    // The chain takes the first branch that fits, so code 0 never reaches the range tests, and a
    // code that no branch names ends as kind 4.
    FlangeCodes r;
    if (t == 0)
        r.kind = 0;
    else if (t <= flg::kKindSmallUpTo || t == flg::kKindSmallStd)
        r.kind = 1;
    else if ((t >= flg::kKind2a && t <= flg::kKind2b) || t == flg::kKind2Std)
        r.kind = 2;
    else if (t == flg::kKind3a || t == flg::kKind3b || t == flg::kKind3Std)
        r.kind = 3;
    else
        r.kind = 4;
    // These two tests come after the chain and overwrite its choice, so both types keep their own
    // kind even where their code also falls in a range above.
    if (t == flg::kKind5Type) r.kind = 5;
    if (t == flg::kKind6Type) r.kind = 6;
    // A code above kStandardAbove gives 2 even when it is also above kDesignedAbove, because that
    // test comes first.
    r.standard = t > flg::kStandardAbove ? 2 : t > flg::kDesignedAbove ? 1 : 0;
    // Must stay after the threshold line: the two types report standard 0 however large their
    // codes are.
    if (t == flg::kKind5Type || t == flg::kKind6Type) r.standard = 0;
    return r;
}

// Starts from the default tables and lets three overrides replace slots in turn, the later one
// winning. The position indexes the tables unchecked, so it must be 1 to 7; a 0 would wrap to a
// huge index.
FlangeSlots flangeSlots(long position, long rearType, long kind) {
    const std::size_t p = static_cast<std::size_t>(position - 1);
    FlangeSlots s{flg::kFlange[p], flg::kBolting[p], flg::kGasket[p]};
    // Both bounds are exclusive here, unlike the 4x range below. Only the bolting slot moves;
    // flange and gasket keep their defaults.
    if (s.flange == flg::FloatingFlange && rearType > flg::kRear8xLow &&
        rearType < flg::kRear8xHigh)
        s.bolting = slot::FloatHeadBolting;
    if (kind == code::value(code::ExchangerKind::NoBundle)) {
        s.bolting = flg::kBoltingNoBundle[p];
        s.gasket = flg::kGasketNoBundle[p];
    }
    // Kept last because it replaces all three slots, including any bolting or gasket set by the
    // two cases above.
    if (rearType >= flg::kRear4xLow && rearType <= flg::kRear4xHigh) {
        s.flange = flg::kFlangeRear4x[p];
        s.bolting = flg::kBoltingRear4x[p];
        s.gasket = flg::kGasketRear4x[p];
    }
    return s;
}

namespace {

// Gathers one row per quantity and one column per flange position, then writes each row as a list,
// so entry k of every list belongs to the same flange.
void RESFLG(Engine& e) {
    constexpr std::size_t N = flg::kPositions;
    const long rearType = toInt(e.master.M(cells::cylinder::RearHeadType));
    const long kind = toInt(e.master.M(cells::general::ExchangerKind));
    const bool rear4x = rearType >= flg::kRear4xLow && rearType <= flg::kRear4xHigh;
    const bool secondRuvoz =
        toInt(e.run.rc(rc::DesignCodeCopy)) == code::value(code::DesignCode::RuvozSecond);

    std::array<std::int64_t, N> kinds{}, standards{};
    enum Item {
        OD,
        ID,
        BoltCir,
        BoltDia,
        BoltNum,
        GaskOD,
        GaskWidth,
        GaskTks,
        CalcTks,
        Overlay,
        Rec,
        ActTks,
        LapRing,
        HubLen,
        HubSl,
        WeldHeight,
        HubG0,
        HubG1,
        kItems
    };
    // Zero-filled on purpose: a position without a flange, or a value skipped below, is written as
    // 0 and the lists keep their full length.
    std::array<std::array<float, N>, kItems> v{};
    for (long position = 1; position <= flg::kPositions; ++position) {
        const std::size_t i = static_cast<std::size_t>(position - 1);
        const FlangeSlots s = flangeSlots(position, rearType, kind);
        const long f = s.flange;
        // A material number above 0 marks the flange as there. Without one the type code is not
        // read and 0 stands in, which gives kind 0.
        const bool present = e.master.M(col::Material, f) > 0.f;
        const long t = present ? toInt(e.master.M(col::TypeCode, f)) : 0;
        const FlangeCodes codes = flangeCodes(t);
        kinds[i] = codes.kind;
        standards[i] = codes.standard;
        if (!present) continue;

        // Inside diameter: the flange's own (column 6) for the types that have one; the
        // bore cell of column 16, slot f + 174, for the others where that slot exists.
        const bool ownId = (t >= flg::kIdTypeLow && t <= flg::kIdTypeHigh) || t == flg::kIdType24 ||
                           t == flg::kKind3a || t == flg::kKind3b;
        // Flanges 27, 29: slot f + 174 would be a shell or head corrosion allowance, not a bore.
        const bool bore = f <= flg::kLastBoreFlange;
        v[ID][i] = !ownId && bore
                       ? e.master.M(cells::flange::CylinderBore, f + flg::kBoreSlotOffset)
                       : e.master.M(flg::IDColumn, f);
        v[OD][i] = e.master.M(col::OD, f);
        v[BoltCir][i] = e.master.M(flg::BoltCircleColumn, s.bolting);
        // The outside-diameter column is read for three slots: in the flange and gasket slots it
        // gives their OD, in the bolting slot the bolt diameter.
        v[BoltDia][i] = e.master.M(col::OD, s.bolting);
        v[BoltNum][i] = e.master.M(flg::BoltCountColumn, s.bolting);
        v[GaskOD][i] = e.master.M(col::OD, s.gasket);
        v[GaskWidth][i] = e.master.M(flg::GasketWidthColumn, s.gasket);
        v[GaskTks][i] = e.master.M(col::Thickness, s.gasket);
        v[CalcTks][i] = e.master.M(cells::flange::RequiredThickness, f);
        v[Overlay][i] = e.master.M(flg::OverlayColumn, f);
        v[Rec][i] = e.master.M(flg::RecessColumn, f);
        v[ActTks][i] = f == flg::Rear4xFlangeA   ? e.master.M(flg::Rear4xThkColumnA, f)
                       : f == flg::Rear4xFlangeB ? e.master.M(flg::Rear4xThkColumnB, f)
                                                 : e.master.M(col::Thickness, f);
        v[LapRing][i] = e.master.M(col::OD, f + flg::kLapRingOffset);
        // With a 4x rear head only the two front flanges get hub values here; the other positions
        // stay 0.
        const bool hub = !rear4x || f == slot::FrontCoverFlange || f == slot::FrontShellFlange;
        if (hub) {
            v[HubLen][i] = e.master.M(flg::HubLengthColumn, f);
            v[HubSl][i] = e.master.M(flg::HubSlopeColumn, f);
            v[HubG0][i] = e.master.M(flg::HubG0Column, f);
            v[HubG1][i] = e.master.M(cells::flange::HubWithAllowances, f);
        }
        // Stands outside the hub test, so it replaces hub length and slope even for positions that
        // test left at 0. The g0 and g1 thicknesses are not touched.
        if (secondRuvoz) {
            v[HubLen][i] = e.master.M(cells::flange::Code3Value8, f - flg::kSecondHubSlotBack);
            v[HubSl][i] = e.master.M(cells::flange::Code3Value12, f - flg::kSecondHubSlotBack);
        }
        const bool noWeld = t > flg::kStandardAbove || rear4x ||
                            (f == slot::RearHeadFlange && rearType > flg::kRear4xWeldLow &&
                             rearType < flg::kRear4xWeldHigh);
        v[WeldHeight][i] = noWeld ? 0.f : e.master.M(flg::WeldHeightColumn, f);
    }
    WriteResultIntList(e, "ArFlgType", kinds);
    WriteResultIntList(e, "ArFlgDesStd", standards);
    constexpr std::array<std::string_view, LapRing + 1> keys = {
        "ArFlgOD",     "ArFlgID",        "ArFlgBoltCir",   "ArFlgBoltDia", "ArFlgBoltNum",
        "ArFlgGaskOD", "ArFlgGaskWidth", "ArFlgGaskTks",   "ArFlgCalcTks", "ArFlgOverlay",
        "ArFlgRec",    "ArFlgActTks",    "ArFlgLapJRingOD"};
    // Keys and rows pair by index, so the key list must follow the Item order from OD to LapRing.
    // The later rows are written one by one, since two of their keys depend on the design code.
    for (std::size_t k = 0; k < keys.size(); ++k) WriteResultRealList(e, keys[k], v[k]);
    WriteResultRealList(e, secondRuvoz ? "ArFlgHubLenhA-AD" : "ArFlgHubLen", v[HubLen]);
    WriteResultRealList(e, secondRuvoz ? "ArFlgHubSF-AD" : "ArFlgHubSl", v[HubSl]);
    WriteResultRealList(e, "ArFlgWeldHeight", v[WeldHeight]);
    WriteResultReal(e, "BundleRemSpace", e.master.M(cells::bundle::BundleRemovalSpace));
    WriteResultRealList(e, "ArFlgHubThkg0", v[HubG0]);
    WriteResultRealList(e, "ArFlgHubThkg1", v[HubG1]);
}

// ---- drawing geometry

std::int32_t saturated(std::int64_t v) {
    // Clamps before narrowing, so 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a
    // negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The leading entries of a list (of at most 24) before the first that `ends`.
template <typename Ends>
std::size_t leading(Ends ends) {
    // `ends` receives the 1-based entry number, and the result is a count. If entry 4 is the first
    // to end, 3 is returned; if entry 1 ends, 0. The room test comes first, so `ends` is not asked
    // about an entry past the list.
    std::size_t n = 0;
    while (n < static_cast<std::size_t>(TubeLayout::kListRoom) && !ends(static_cast<long>(n + 1)))
        ++n;
    return n;
}

void RESDRW(Engine& e) {
    TubeLayout& l = e.tubeLayout;
    for (std::size_t k = 0; k < drw::kCellKeys.size(); ++k)
        WriteResultReal(e, drw::kCellKeys[k], e.master.M(drw::kCells[k]));

    // Must run before the row lists are written: it moves the rows with tubes to the front, and
    // the three lists then share the one length n.
    const long rows = trimTubeRows(l);
    const std::size_t n = static_cast<std::size_t>(rows);
    WriteResultRealArray(e, "TubeLocX", std::span<const float>(l.rowX.w).first(n));
    WriteResultRealArray(e, "TubeLocY", std::span<const float>(l.rowY.w).first(n));
    WriteResultIntList(e, "TubeNumPerRow", std::span<const std::int64_t>(l.tubesPerRow.w).first(n));
    WriteResultReal(e, "TubeToTubeXDist", l.tubeToTubeX);
    WriteResultRealList(e, "BafCutDistFromCenter", l.bafCutDistance.w);

    // Only a rod with both coordinates 0 ends the list: (5, 0) counts, (0, 0) stops it, and rods
    // after that are not written.
    const std::size_t rods =
        leading([&](long k) { return l.tieRodLocX(k) == 0.f && l.tieRodLocY(k) == 0.f; });
    WriteResultRealArray(e, "TieRodLocX", std::span<const float>(l.tieRodLocX.w).first(rods));
    WriteResultRealArray(e, "TieRodLocY", std::span<const float>(l.tieRodLocY.w).first(rods));
    WriteResultReal(e, "TieRodDia", l.tieRodDia);
    WriteResultReal(e, "SpacerDia", l.spacerDia);
    // The negated comparison makes a NaN height end the list too, as a zero or negative one does.
    // All four strip lists are cut to this length.
    const std::size_t strips =
        leading([&](long k) { return !(l.sealStripHeight(k) > 0.f) || l.sealStripTks(k) == 0.f; });
    WriteResultRealArray(e, "SealStripAngle",
                         std::span<const float>(l.sealStripAngle.w).first(strips));
    WriteResultRealArray(e, "SealStripHeight",
                         std::span<const float>(l.sealStripHeight.w).first(strips));
    WriteResultRealArray(e, "SealStripTks", std::span<const float>(l.sealStripTks.w).first(strips));
    WriteResultRealArray(e, "SealStripOrient",
                         std::span<const float>(l.sealStripOrient.w).first(strips));
    WriteResultReal(e, "ShlInletID", l.shellInletID);
    WriteResultReal(e, "ShlOutletID", l.shellOutletID);
    WriteResultIntAlways(e, "ShlInletOrient", saturated(l.shellInletOrient));
    WriteResultIntAlways(e, "ShlOutletOrient", saturated(l.shellOutletOrient));
    WriteResultReal(e, "ImpPlateWidth", l.impPlateWidth);
    WriteResultReal(e, "ImpPlateDist", l.impPlateDist);
    WriteResultReal(e, "ImpPlateTks", l.impPlateTks);
    WriteResultReal(e, "ImpPlateLength", l.impPlateLength);
    WriteResultReal(e, "ImpPlateDia", l.impPlateDia);
    WriteResultReal(e, "ImpProtType", l.impProtType);
    // There is one distance fewer than ribs: 3 ribs give 2 distances. A count of 0 gives -1, which
    // the clamp turns into an empty list.
    const std::int64_t ribs =
        std::clamp<std::int64_t>(l.passRibCount - 1, 0, drw::kMaxPassRibDistances);
    WriteResultRealArray(
        e, "PassRibDist",
        std::span<const float>(l.passRibDistance.w).first(static_cast<std::size_t>(ribs)));
    WriteResultReal(e, "TubePassLoutType", l.passLayoutType);
    WriteResultReal(e, "TubeNumForAll", l.tubeCount);
}

}  // namespace

// Compacts in place: `kept` never passes `r`, so no row is overwritten before it is read. Tube
// counts 5, 0, 7 become 5, 7 with a row count of 2.
long trimTubeRows(TubeLayout& l) {
    const long rows = static_cast<long>(std::clamp<std::int64_t>(l.rowCount, 0, TubeLayout::kRows));
    long kept = 0;
    for (long r = 1; r <= rows; ++r) {
        if (l.tubesPerRow(r) == 0) continue;
        ++kept;
        l.tubesPerRow(kept) = l.tubesPerRow(r);
        l.rowX(kept) = l.rowX(r);
        l.rowY(kept) = l.rowY(r);
    }
    // Entries past the new count keep their old values, so readers must stop at rowCount. A second
    // call finds no empty row and changes nothing.
    l.rowCount = kept;
    return kept;
}

// The second step also changes the engine: afterwards the tube layout holds the trimmed rows.
void RESFIN(Engine& e) {
    RESFLG(e);
    RESDRW(e);
}

}  // namespace kalvo
