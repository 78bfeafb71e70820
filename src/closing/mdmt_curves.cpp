// Impact-test exemption by ASME VIII-1 Part UCS: the curve temperatures of Fig. UCS-66 at a
// governing thickness, the exemption temperatures of listed bolting, and the coincident
// ratio of a component (required over nominal thickness, or the design pressure over the
// corroded MAWP at the design temperature, whichever is smaller) with the temperature
// reduction that Fig. UCS-66.1 allows for it.

#include "closing/mdmt_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "closing/slotside.h"
#include "closing/testpressures.h"
#include "closing/ucs66_curvedata.h"
#include "core/cells/bundle.h"
#include "core/cells/flange.h"
#include "core/cells/unit_system.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/boltedcover.h"
#include "core/records/floathead.h"
#include "core/records/shellpart.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "run/compstore.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

namespace sp = shellpart;

constexpr std::int64_t kStatusLevel = 1;

// ---- Curve table ----

constexpr int kLastRow = Ucs66CurveTable::kRows - 1;

float rowValue(int row, std::size_t curve) {
    return kUcs66Curves.temperature[static_cast<std::size_t>(row)][curve];
}
float rowThickness(int row) {
    return kUcs66Curves.thickness[static_cast<std::size_t>(row)];
}
bool rowPresent(int row) {
    return kUcs66Curves.present[static_cast<std::size_t>(row)] != 0;
}

// The straight line between rows `lower` and `upper` at `inches`.
float lineValue(int lower, int upper, float inches, std::size_t curve) {
    const float yL = rowValue(lower, curve), yU = rowValue(upper, curve);
    if (yU == yL) return yL;
    const float tL = rowThickness(lower), tU = rowThickness(upper);
    return yL + (yU - yL) * (inches - tL) / (tU - tL);
}

// The value at `inches` when a row next to it is not in the data: the straight line between
// the nearest rows that are (the first and the last row always are); the run's first such
// lookup is logged.
float gapValue(Engine& e, float inches, int upper, std::size_t curve) {
    int above = upper;
    while (above < kLastRow && !rowPresent(above)) ++above;
    int below = upper - 1;
    while (below > 0 && !rowPresent(below)) --below;
    if (!e.closing.curveGapReported) {
        e.closing.curveGapReported = true;
        hostStatusLine(e, kStatusLevel,
                       format("MDMCRV: the exemption-curve table (UCS-66) has no rows between %g "
                              "and %g in; thickness %g in is read on the straight line between "
                              "them",
                              static_cast<double>(rowThickness(below)),
                              static_cast<double>(rowThickness(above)),
                              static_cast<double>(inches)));
    }
    return lineValue(below, above, inches, curve);
}

// ---- Bolting ----

struct BoltingRule {
    float temperature;  // °F
    std::initializer_list<long> materials;
};
const BoltingRule kBolting[] = {
    {-20.f, {1158, 1162, 1163, 1275, 1287, 6508, 6509, 6510, 6512, 6514, 6551}},
    {-55.f, {1161}},
    {20.f, {1270, 1344}},
    {0.f, {6511, 6515}},
    {-100.f, {6536}},
    {-150.f, {6516, 6537, 6557}},
    {-325.f, {6576, 6580, 6583, 6586, 6588, 6601, 6615, 6618, 6620, 6622, 6624}},
    {-425.f, {6590, 6593, 6595, 6597, 6599, 6605, 6608, 6610, 6612, 6614}},
};
// Bolting whose temperature rises above a bolt diameter of 2.5 in.
constexpr std::array<long, 4> kSizedBolting = {1159, 1160, 1246, 1268};
constexpr float kSizedBoltingSmall = -55.f;  // °F, diameter up to 2.5 in
constexpr float kSizedBoltingLarge = -40.f;  // °F, above
constexpr float kSizedBoltingLimit = 2.5f;   // in

// ---- Coincident ratio ----

constexpr float kMinEfficiency = 0.8f;
constexpr float kFullEfficiency = 1.f;
constexpr float kNoPressureRatio = 1e35f;   // a side pressure over no MAP: the stress ratio governs
constexpr float kLowRatio = 0.35f;          // at or below: the largest reduction
constexpr float kLargestReduction = 140.f;  // °F
constexpr float kDegreesFPerC = 1.8f;

bool between(long s, long first, long last) {
    return s >= first && s <= last;
}

bool isCover(long s) {
    return between(s, slot::FrontCover, slot::ShellCover);
}
bool isBodyFlangeOrRing(long s) {
    return between(s, slot::FirstBodyFlange, slot::SecondLooseRing);
}
bool isTubesheet(long s) {
    return s == slot::FrontTubesheet || s == slot::RearTubesheet;
}
bool isNozzleFlange(long s) {
    return between(s, slot::NozzleFlange(1), slot::NozzleFlange(slot::kNozzles));
}
// Shells, heads, covers, tubes, jacket parts and kettle parts: the cylinder and head record.
bool hasShellPartRecord(long s) {
    return between(s, slot::Shell, slot::LastCylinderOrCover) || s == slot::Tubes ||
           s == slot::FirstJacket || s == slot::SecondJacket || s == slot::KettleReducer ||
           s == slot::KettleCylinder;
}

// The quantities of a stress ratio: tr, E*, tn and c.
struct RatioTerms {
    float required = 0.f;
    float efficiency = kMinEfficiency;
    float nominal = 0.f;
    float corrosion = 0.f;
};

const CompRecord& readRecord(Engine& e, long key) {
    std::int64_t status = 0;
    DSKIO(e, compstore::Read, 0, 0, key, status);  // a key never written reads as zeros
    return e.store.in;
}

RatioTerms shellPartTerms(Engine& e, long s) {
    const MasterArray& m = e.master;
    long key = s;
    // Finned tubes keep the record of their plain ends under a key of its own.
    if (s == slot::Tubes &&
        m.M(col::TypeCode, slot::Tubes) >= static_cast<float>(code::kFinnedTubeFrom))
        key = slot::FinRootKey;
    const CompRecord& r = readRecord(e, key);
    RatioTerms t;
    t.efficiency = r(sp::Efficiency);
    t.corrosion = r(sp::Corrosion) + r(sp::SecondCorrosion);
    if (toInt(m.M(col::TypeCode, s)) == code::kCoverNotDesigned) {
        // A bolted flat cover: the plate under its pass-partition groove carries the
        // pressure, so the nominal thickness is taken there, and the required one is the
        // larger of the pressure and bolt-up thicknesses, the stress rules (the deflection
        // rules limit a strain, not a stress, and the record's required thickness holds the
        // allowance and the groove).
        t.required = std::max(r(boltedcover::PressureThk), r(boltedcover::SeatingThk));
        t.nominal = m.M(col::Thickness, s) - r(boltedcover::Groove);
    } else {
        t.required = r(sp::Required);
        t.nominal = r(sp::Nominal) - r(sp::FirstAllowance) - r(sp::SecondAllowance);
    }
    return t;
}

RatioTerms nozzlePartTerms(Engine& e, long s) {
    const CompRecord& r = readRecord(e, s);
    return {r(sp::NozzleRequired), r(sp::Efficiency),
            r(sp::Nominal) - r(sp::FirstAllowance) - r(sp::SecondAllowance), r(sp::Corrosion)};
}

// A tubesheet: the required thickness that the tubesheet code selects from the TEMA and the
// UHX results, and the corrosion allowances of its two sides.
RatioTerms tubesheetTerms(const Engine& e, long s) {
    namespace ts = cells::tubesheet;
    const MasterArray& m = e.master;
    const bool front = s == slot::FrontTubesheet;
    const float t1 = m.M(ts::TemaThickness, slot::TubesheetValues(s));
    const float t2 = m.M(ts::UhxControlThickness, s + 2);
    const long selector = toInt(m.M(cells::general::TubesheetCodeSel));
    float tr = 0.f;
    if (selector == code::mdmt::kTshSecond)
        tr = t2;
    else if (selector == code::mdmt::kTshFirst)
        tr = t1;
    else if (t1 > 0.f && t2 > 0.f) {
        if (selector <= 0 || selector == code::mdmt::kTshSmaller) tr = std::min(t1, t2);
        if (selector == code::mdmt::kTshLarger) tr = std::max(t1, t2);
    }
    if (!(tr > 0.f)) tr = std::max(t1, t2);

    // The plate loses the allowances of both its faces, whether or not the tube side has a
    // recess for its pass partitions (the recess holds the groove, not the corrosion).
    float c = front ? m.M(ts::FrontTshCorAllowSS) + m.M(ts::FrontTshCorAllowTS)
                    : m.M(ts::RearTshCorAllowSS) + m.M(ts::RearTshCorAllowTS);
    if (m.M(front ? ts::FrontTshCladThickness : ts::RearTshCladThickness) > 0.f) c = 0.f;
    return {tr, kFullEfficiency, m.M(col::Thickness, s), c};
}

// The allowance taken off a body flange's or loose ring's thickness.
float flangeAllowance(const MasterArray& m, long s) {
    return s <= slot::LastBodyFlange ? m.M(cells::flange::Value7, s)
                                     : m.M(cells::flange::BackingValue7, s);
}

// A pressure entry of a component: the MAWP stored under `entry` and the design pressure of
// the side it stands on.
struct PressureEntry {
    float mawp = 0.f;
    float pressure = 0.f;
    float ratio() const { return mawp > 0.f && pressure > 0.f ? pressure / mawp : 0.f; }
};

// The second pressure entries of the components with one on each side, and the side of it.
struct SecondSideEntry {
    long slot, entry;
    code::SideClass side;
};
constexpr SecondSideEntry kSecondSideEntries[] = {
    {slot::FrontTubesheet, slot::FrontTshTubeEntry, code::SideClass::Tube},
    {slot::RearTubesheet, slot::RearTshTubeEntry, code::SideClass::Tube},
    {slot::RearCover, slot::RearCoverSecondEntry, code::SideClass::Shell},
    {slot::RearCoverFlange, slot::RearCoverFlangeSecondEntry, code::SideClass::Shell},
};

// The design pressure of a side class (both sides: the larger).
// The design pressure of a side in the stress unit of the MAWP store: the side cells hold it
// in the pressure unit of the job (psi, bar or kg/cm2), ten times the N/mm2 value in SI.
float sidePressure(const MasterArray& m, code::SideClass side) {
    const float f = PressureUnitFactor(m.M(cells::general::UnitSystem));
    const float shell = m.M(cells::side::DesignPressure, slot::ShellSide) / f;
    const float tube = m.M(cells::side::DesignPressure, slot::TubeSide) / f;
    switch (side) {
        case code::SideClass::Shell:
            return shell;
        case code::SideClass::Tube:
            return tube;
        case code::SideClass::Both:
            return std::max(shell, tube);
        default:
            return 0.f;
    }
}

// The entry `entry` of component `s`: its MAWP and the pressure of its side (the side given,
// or the slot's own by the slot side rule).
PressureEntry pressureEntry(Engine& e, long s, long entry,
                            code::SideClass side = code::SideClass::None) {
    if (side == code::SideClass::None) {
        SlotSides sides = SlotSideTable(SideTableUser::TestPressures);
        side = ResolveSlotSide(e.master, sides, s);
    }
    return {e.mawp.at(mawp::Design, entry), sidePressure(e.master, side)};
}

// The split backing ring of an inside floating head: the thickness one ring needs against
// the ring less its lip or seat, less the allowance the ring loses beyond them (its
// allowance on both faces, of which a lip may take that of its own face), so that tn - c is
// the thickness that carries the moment corroded, as the ring's rating takes it.
RatioTerms splitRingTerms(const Engine& e) {
    const MasterArray& m = e.master;
    namespace fl = cells::flange;
    const InsideFloatHeadWork& w = e.flanges.insideHead;
    const float form = m.M(fl::BackingRingForm);
    const bool bevelled = form == static_cast<float>(code::kBackingRingBevel3) ||
                          form == static_cast<float>(code::kBackingRingBevel4);
    const float t = m.M(fl::BackingRingThickness), lip = m.M(fl::BackingRingLip);
    const float nominal = t - lip;
    const float net = fhring::strength(t, lip, w.ringAllowance, bevelled, true, 0.f);
    return {m.M(fl::BackingRingRequired), kFullEfficiency, nominal, nominal - net};
}

RatioTerms ratioTerms(Engine& e, long s) {
    const MasterArray& m = e.master;
    if (s == slot::FloatHeadBackingRing && e.flanges.insideHead.ringDesigned)
        return splitRingTerms(e);
    if (hasShellPartRecord(s)) return shellPartTerms(e, s);
    if (slot::NozzleOfPart(s) != 0) return nozzlePartTerms(e, s);
    if (isTubesheet(s)) return tubesheetTerms(e, s);
    if (isBodyFlangeOrRing(s))
        return {m.M(cells::flange::RequiredThickness, s), kFullEfficiency,
                m.M(col::Thickness, s) - flangeAllowance(m, s), 0.f};
    if (s == slot::FirstPassPartition || s == slot::FirstPassPartition + 1)
        return {m.M(cells::bundle::PlateRequiredThk, s), kFullEfficiency, m.M(col::Thickness, s),
                e.input.cell(in::PlateCorrosion)};
    return {};
}

}  // namespace

float ratioEfficiency(float stored) {
    // A record without a joint efficiency (a bolted flat cover stores none), or with a word
    // that is no efficiency, is a plate without a seam: E = 1, the largest ratio.
    if (!(stored > 0.f && stored <= kFullEfficiency)) return kFullEfficiency;
    return std::max(stored, kMinEfficiency);
}

float inchUnits(const Engine& e) {
    const float perInch = e.run.rc(rc::LengthUnitsPerInch);
    return perInch > 0.f ? perInch : 1.f;
}

void MDMCRV(Engine& e, float inches, long curve, float& mdmt) {
    if (curve < code::mdmt::CurveA || curve > code::mdmt::CurveD || std::isnan(inches)) return;
    const auto c = static_cast<std::size_t>(curve - code::mdmt::CurveA);
    // Beyond either end of the table: the end row.
    if (inches <= rowThickness(0)) {
        mdmt = rowValue(0, c);
        return;
    }
    if (inches >= rowThickness(kLastRow)) {
        mdmt = rowValue(kLastRow, c);
        return;
    }
    int upper = 1;
    while (rowThickness(upper) < inches) ++upper;
    if (rowThickness(upper) == inches) {
        mdmt = rowPresent(upper) ? rowValue(upper, c) : gapValue(e, inches, upper, c);
        return;
    }
    const int lower = upper - 1;
    mdmt = rowPresent(lower) && rowPresent(upper) ? lineValue(lower, upper, inches, c)
                                                  : gapValue(e, inches, upper, c);
}

void MDMBLT(Engine& e, long material, float& mdmt, float boltDiameter) {
    if (std::find(kSizedBolting.begin(), kSizedBolting.end(), material) != kSizedBolting.end()) {
        mdmt = boltDiameter > kSizedBoltingLimit * inchUnits(e) ? kSizedBoltingLarge
                                                                : kSizedBoltingSmall;
        return;
    }
    for (const BoltingRule& rule : kBolting)
        if (std::find(rule.materials.begin(), rule.materials.end(), material) !=
            rule.materials.end()) {
            mdmt = rule.temperature;
            return;
        }
}

float ratioReduction(float r) {
    if (std::isnan(r) || r > 1.f) return 0.f;
    if (r <= kLowRatio) return kLargestReduction;
    const float r2 = r * r, r3 = r2 * r, r4 = r3 * r, r5 = r4 * r;
    const float t = 1529.2113f - 9087.073f * r + 22341.002f * r2 - 27460.553f * r3 +
                    16699.82f * r4 - 4022.3845f * r5;
    return std::clamp(t, 0.f, kLargestReduction);
}

MdmtRatio MDMRAT(Engine& e, long s) {
    RatioTerms t = ratioTerms(e, s);
    t.efficiency = ratioEfficiency(t.efficiency);
    float stress = 1.f;
    if (t.required > 0.f && t.nominal > 0.f) {
        const float net = t.nominal - t.corrosion;
        if (net > 0.f) {
            stress = t.required * t.efficiency / net;
        } else {
            // A corrosion allowance at or above the nominal thickness leaves no wall to take
            // a ratio of; the ratio 1 gives no reduction.
            hostStatusLine(
                e, kStatusLevel,
                format("MDMRAT: component %ld: corrosion allowance %g is not below the "
                       "nominal thickness %g; stress ratio 1 taken",
                       s, static_cast<double>(t.corrosion), static_cast<double>(t.nominal)));
        }
    }
    MdmtRatios& k = e.closing.mdmtRatios;
    k.at(mdmtratio::Required, s) = t.required;
    k.at(mdmtratio::Efficiency, s) = t.efficiency;
    k.at(mdmtratio::Nominal, s) = t.nominal;
    k.at(mdmtratio::Corrosion, s) = t.corrosion;
    k.at(mdmtratio::StressRatio, s) = stress;

    MdmtRatio out;
    out.ratio = std::min(stress, MDMPRR(e, s));
    out.reduction = ratioReduction(out.ratio);
    if (e.run.rc(rc::UnitSystem) >= code::real(code::UnitSystem::SI))
        out.reduction /= kDegreesFPerC;
    return out;
}

float MDMPRR(Engine& e, long s) {
    const MasterArray& m = e.master;
    // The pressure ratio of Fig. UCS-66.1: the design pressure of the component's side over
    // its MAWP at the design temperature in the corroded condition. A component with an entry
    // on each side (a tubesheet, the cover and flange of a floating head) takes the larger.
    const PressureEntry first = pressureEntry(e, s, s);
    PressureEntry used = first;
    for (const SecondSideEntry& x : kSecondSideEntries) {
        if (x.slot != s) continue;
        const PressureEntry second = pressureEntry(e, x.entry, x.entry, x.side);
        if (second.ratio() > used.ratio()) used = second;
    }
    float result = 1.f;
    bool taken = false;
    if (isCover(s)) {
        const long type = toInt(m.M(col::TypeCode, s));
        taken = type == code::kFlatCover1 || type == code::kShellCover4;
    } else if (isTubesheet(s) || isBodyFlangeOrRing(s)) {
        taken = true;
    } else if (isNozzleFlange(s)) {
        taken = true;
        const float side = m.M(cells::nozzle::FlangeSidePressure, s);
        if (side > 0.f) {
            used.pressure = side;
            used.mawp = first.mawp;
            if (!(first.mawp > 0.f)) {
                result = kNoPressureRatio;
                taken = false;
            }
        }
    }
    // A part left undesigned has no MAWP of its own to reduce its MDMT by.
    if (notDesignedComponent(e, s)) taken = false;
    const bool formed = taken && used.mawp > 0.f && used.pressure > 0.f;
    if (formed) result = used.ratio();
    MdmtRatios& k = e.closing.mdmtRatios;
    k.at(mdmtratio::Mawp, s) = formed ? used.mawp : 0.f;
    k.at(mdmtratio::Pressure, s) = formed ? used.pressure : 0.f;
    k.at(mdmtratio::PressureRatio, s) = result;
    return result;
}

}  // namespace kalvo
