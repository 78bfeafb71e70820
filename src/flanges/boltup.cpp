// Assembly bolt stress, gasket checks and tightening torque of a body flange joint.

#include "flanges/boltup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "core/cells/flange.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/boltup.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// Gasket stresses of ASME PCC-1 Appendix O (psi), by gasket list: target assembly stress,
// minimum seating, minimum operating and maximum gasket stress.
struct GasketList {
    // A view onto one of the static tables below, which outlive it; nothing is copied.
    std::span<const std::int32_t> materials;
    GasketStresses thin;   // gasket below 1/8 in thick
    GasketStresses thick;  // gasket 1/8 in thick or more
};
// The first list holding the code wins, and no code stands in two lists, so their order has no
// effect now. Keep the array size equal to the number of codes: a size too large pads with zeros,
// and material 0 would then match.
constexpr std::array<std::int32_t, 9> kList1 = {1382, 1393, 1385, 1394, 1386,
                                                1395, 1387, 1392, 1396};
constexpr std::array<std::int32_t, 4> kList2 = {1398, 1399, 1397, 1400};
constexpr std::array<std::int32_t, 12> kList3 = {1303, 1318, 1304, 1665, 1389, 1383,
                                                 1667, 1391, 1666, 1390, 1384, 1388};
constexpr std::array<std::int32_t, 12> kList4 = {1381, 1324, 1301, 1330, 1302, 1331,
                                                 1376, 1377, 1380, 1379, 1378, 1325};
constexpr std::array<std::int32_t, 28> kList5 = {
    1345, 1366, 1346, 1347, 1367, 1349, 1369, 1348, 1368, 1350, 1370, 1351, 1352, 1374,
    1375, 1358, 1353, 1371, 1354, 1372, 1355, 1373, 1356, 1357, 1315, 1314, 1317, 1316};
constexpr std::array<std::int32_t, 17> kList6 = {1319, 1320, 1308, 1306, 1307, 1305,
                                                 1309, 1327, 1328, 1329, 1323, 1321,
                                                 1311, 1312, 1310, 1322, 1313};
// Only the fourth and fifth lists differ by thickness; the other rows repeat the same four
// stresses.
constexpr std::array<GasketList, 6> kGasketLists = {{
    {kList1, {25000.f, 20000.f, 14000.f, 40000.f}, {25000.f, 20000.f, 14000.f, 40000.f}},
    {kList2, {25000.f, 20000.f, 14000.f, 55000.f}, {25000.f, 20000.f, 14000.f, 55000.f}},
    {kList3, {25000.f, 20000.f, 14000.f, 43000.f}, {25000.f, 20000.f, 14000.f, 43000.f}},
    {kList4, {8000.f, 11000.f, 4000.f, 33000.f}, {6000.f, 10000.f, 2200.f, 22200.f}},
    {kList5, {10000.f, 11000.f, 4000.f, 33000.f}, {8000.f, 10000.f, 2200.f, 22200.f}},
    {kList6, {25000.f, 10000.f, 2400.f, 35000.f}, {25000.f, 10000.f, 2400.f, 35000.f}},
}};
constexpr float kThickGasket = 0.125f;  // in

// By unit system (cell 724): factor on the psi gasket stresses, step of the target gasket
// stress, torque divisor (in lb to ft lb; N mm to N m).
struct BoltUpUnits {
    float stressFactor;
    // Applies after the conversion, so it is in the run's own stress unit.
    float targetStep;
    float torqueDivisor;
};
constexpr BoltUpUnits kUsUnits{1.f, 100.f, 12.f};
constexpr BoltUpUnits kSiUnits{0.006895f, 1.f, 1000.f};
// Stresses here are in kgf/mm2, so the divisor turns kgf mm into kgf m.
constexpr BoltUpUnits kMetricUnits{7.0307e-4f, 0.1f, 1000.f};

constexpr float kRelaxationDefault = 0.7f;
constexpr float kNutFactorDefault = 0.2f;

// Flange index i of the user values, by component 17 to 23.
constexpr std::array<long, 7> kFlangeIndex = {1, 5, 0, 6, 2, 3, 4};
constexpr long kFlange22 = 22;
constexpr long kFlange23 = 23;
// These two must agree with the entries of kFlangeIndex for components 23 and 22.
constexpr long kFlange23Index = 4;
constexpr long kFlange22Index = 3;

// A user value of id `id` replaces `value` when it is positive.
void userValue(const Engine& e, long id, float& value) {
    // Zero or a negative entry counts as not given, so a user cannot set a value to 0 this way.
    const float v = e.input.cell(id);
    if (v > 0.f) value = v;
}

}  // namespace

GasketStresses GSKTGT(Engine& e, float gasketMaterial, float thickness) {
    const long material = toInt(gasketMaterial);
    // The limit is scaled to the run's length unit; a gasket of exactly 1/8 in counts as thick.
    const bool thin = thickness < kThickGasket * lengthPerInch(e);
    GasketStresses out;
    for (const GasketList& list : kGasketLists)
        if (std::find(list.materials.begin(), list.materials.end(), material) !=
            list.materials.end()) {
            out = thin ? list.thin : list.thick;
            break;
        }
    // Kept in psi as tabulated, before BOLTUP converts or overrides anything, and overwritten on
    // each call even when no list matches.
    e.flanges.lastGasketStresses = out;
    return out;
}

void BOLTUP(Engine& e, BoltUpArgs& a) {
    const long unitSystem = toInt(e.master.M(cells::general::UnitSystem));
    // Any unit system other than 1 or 2 takes the metric row.
    const BoltUpUnits& u = unitSystem == 1 ? kUsUnits : unitSystem == 2 ? kSiUnits : kMetricUnits;
    const long n = toInt(a.boltCount);
    const long comp = toInt(a.component);

    GasketStresses g = GSKTGT(e, a.gasketMaterial, a.gasketThickness);
    // Only the target is rounded to the step; the three limits are just converted. This must come
    // before the user values, which are taken as already in run units and replace the target
    // unrounded.
    g.target = RNDINC(g.target * u.stressFactor, 1.f, u.targetStep);
    g.seating *= u.stressFactor;
    g.operating *= u.stressFactor;
    g.maximum *= u.stressFactor;

    float nut = kNutFactorDefault, relaxation = kRelaxationDefault;
    float numerator = 0.f, denominator = 0.f, userSelected = 0.f;
    const bool body = comp >= slot::FirstBodyFlange && comp <= slot::LastBodyFlange;
    if (body) {
        // The body test guards this subscript: 17 gives index 1, 19 gives 0 and 23 gives 4.
        long i = kFlangeIndex[static_cast<std::size_t>(comp - slot::FirstBodyFlange)];
        // Flange 22 borrows from 23 only when 23 has a selected stress and 22 has none. The switch
        // of index then applies to all the user values read below, not just the selected stress.
        if (comp == kFlange22 && e.input.cell(in::BoltUpSelectedStress(kFlange23Index)) > 0.f &&
            !(e.input.cell(in::BoltUpSelectedStress(kFlange22Index)) > 0.f))
            i = kFlange23Index;
        userValue(e, in::BoltUpNutFactor(i), nut);
        userValue(e, in::BoltUpRelaxationFactor(i), relaxation);
        userValue(e, in::BoltUpTargetGasketStress(i), g.target);
        // The bolt and flange stress overrides are written into the caller's arguments, so the
        // caller sees them after the return.
        userValue(e, in::BoltUpMaxBoltStress(i), a.maxBoltStress);
        userValue(e, in::BoltUpMinBoltStress(i), a.minBoltStress);
        userValue(e, in::BoltUpMaxFlangeStress(i), a.maxFlangeStress);
        userValue(e, in::BoltUpSeatingStress(i), g.seating);
        userValue(e, in::BoltUpOperatingStress(i), g.operating);
        userValue(e, in::BoltUpRelaxationFactor(i), relaxation);
        userValue(e, in::BoltUpMaxGasketStress(i), g.maximum);
        userValue(e, in::BoltUpRotationDenominator(i), denominator);
        userValue(e, in::BoltUpRotationNumerator(i), numerator);
        userValue(e, in::BoltUpSelectedStress(i), userSelected);
    }

    // Selection: target gasket stress over the root area, bounded by the maximum and
    // minimum bolt stress and the maximum flange stress. Without a root area nothing is
    // selected and nothing is checked.
    const float boltArea = static_cast<float>(n) * a.rootArea;
    const bool areas = a.totalRootArea > 0.f && n > 0 && boltArea > 0.f;
    float fromTarget = 0.f, afterMax = 0.f, afterMin = 0.f, afterFlange = 0.f, selected = 0.f;
    float seatLimit = 0.f, operLimit = 0.f, maxLimit = 0.f, flangeLimit = 0.f;
    // A check whose inputs are lacking keeps this state, which is distinct from met and not met.
    float seatFlag = boltup::kNotChecked, operFlag = boltup::kNotChecked;
    float maxFlag = boltup::kNotChecked, flangeFlag = boltup::kNotChecked;
    if (areas) {
        // With target 25000 psi, gasket area 30 and root area 12 this gives 62500 psi. A maximum
        // of 50000, a minimum of 40000 and a flange maximum of 45000 then lead to 50000, 50000 and
        // 45000.
        fromTarget = g.target * a.gasketArea / a.totalRootArea;
        afterMax = std::min(fromTarget, a.maxBoltStress);
        afterMin = std::max(afterMax, a.minBoltStress);
        // Applied last, so the flange maximum prevails over the minimum bolt stress. It must be
        // positive here, since a 0 would pull the selection down to 0.
        afterFlange = std::min(afterMin, a.maxFlangeStress);
        selected = afterFlange;
        // The user's stress bypasses the bounds above but still goes through the checks below; the
        // bounded steps are stored unchanged beside it.
        if (userSelected > 0.f) selected = userSelected;
        // A gasket stress of 0 (a gasket outside the table, no user value) is not checked.
        if (g.seating > 0.f) {
            // Bolt stress that just produces the seating stress: 20000 x 30 / 12 = 50000 psi, so a
            // selected 45000 is not met. Equality counts as met.
            seatLimit = g.seating * a.gasketArea / boltArea;
            seatFlag = selected < seatLimit ? boltup::kNotMet : boltup::kMet;
        }
        if (g.operating > 0.f && relaxation > 0.f) {
            // The bolts must hold the operating gasket load plus the pressure end force on the
            // gasket bore, with only the relaxed share of their preload left. For 14000 psi on 30
            // in2, 300 psi on a 20 in bore and a factor of 0.7: (420000 + 94248) / (0.7 x 12) =
            // about 61220 psi.
            operLimit = (g.operating * a.gasketArea +
                         a.pi / 4.f * a.pressure * a.gasketID * a.gasketID) /
                        (relaxation * boltArea);
            operFlag = selected < operLimit ? boltup::kNotMet : boltup::kMet;
        }
        if (g.maximum > 0.f) {
            // An upper bound, so the comparison is reversed: the selected stress fails when it
            // lies above.
            maxLimit = g.maximum * a.gasketArea / boltArea;
            maxFlag = selected > maxLimit ? boltup::kNotMet : boltup::kMet;
        }
        // Both terms come only from user values, so this check is left out unless both are given.
        // With 45000 psi, numerator 1 and denominator 0.8 the limit is 56250 psi.
        if (numerator > 0.f && denominator > 0.f) {
            flangeLimit = a.maxFlangeStress * numerator / denominator;
            flangeFlag = selected > flangeLimit ? boltup::kNotMet : boltup::kMet;
        }
    }
    // Torque is nut factor x load of one bolt x diameter, hence the single root area and not the
    // total. For 45000 psi, 0.2, 0.3 in2 and 0.75 in: 2025 in lb / 12 = 168.75 ft lb. Without
    // areas the selected stress, and so the torque, is 0.
    const float torque = selected * nut * a.rootArea * a.boltDiameter / u.torqueDivisor;

    // For other components nothing is stored here; the call leaves only the tabulated stresses
    // kept by GSKTGT.
    if (!body) return;
    BoltUpResults& r = e.flanges.boltUp;
    // Writes the whole result set to one entry, inputs after overrides included, so that a second
    // entry can receive identical values.
    const auto store = [&](long entry) {
        auto& v = r.value;
        v(boltup::BoltDiameter)(entry) = a.boltDiameter;
        v(boltup::BoltRootArea)(entry) = a.rootArea;
        v(boltup::MaxBoltStress)(entry) = a.maxBoltStress;
        v(boltup::MinBoltStress)(entry) = a.minBoltStress;
        v(boltup::GasketArea)(entry) = a.gasketArea;
        v(boltup::TargetGasketStress)(entry) = g.target;
        v(boltup::SelectedStress)(entry) = selected;
        v(boltup::Torque)(entry) = torque;
        v(boltup::MaxFlangeStress)(entry) = a.maxFlangeStress;
        v(boltup::GasketThickness)(entry) = a.gasketThickness;
        v(boltup::SeatingStress)(entry) = g.seating;
        v(boltup::OperatingStress)(entry) = g.operating;
        v(boltup::MaxGasketStress)(entry) = g.maximum;
        v(boltup::FromTarget)(entry) = fromTarget;
        v(boltup::AfterMaxBolt)(entry) = afterMax;
        v(boltup::AfterMinBolt)(entry) = afterMin;
        v(boltup::AfterMaxFlange)(entry) = afterFlange;
        v(boltup::RotationNumerator)(entry) = numerator;
        v(boltup::RotationDenominator)(entry) = denominator;
        v(boltup::SeatingLimit)(entry) = seatLimit;
        v(boltup::OperatingLimit)(entry) = operLimit;
        v(boltup::MaxGasketLimit)(entry) = maxLimit;
        v(boltup::SeatingFlag)(entry) = seatFlag;
        v(boltup::OperatingFlag)(entry) = operFlag;
        v(boltup::MaxGasketFlag)(entry) = maxFlag;
        v(boltup::FlangeLimit)(entry) = flangeLimit;
        v(boltup::FlangeFlag)(entry) = flangeFlag;
        v(boltup::GasketID)(entry) = a.gasketID;
        v(boltup::RelaxationFactor)(entry) = relaxation;
        v(boltup::DesignPressure)(entry) = a.pressure;
        r.boltCount(entry) = n;
    };
    // Entries run from 1, so flange 17 goes to entry 1 and 23 to entry 7.
    store(comp - (slot::FirstBodyFlange - 1));
    // When flange 23 has a material, the results of 22 fill its entry as well, replacing what was
    // there.
    if (comp == kFlange22 && e.master.M(cells::flange::BodyFlange23Material) > 0.f)
        store(kFlange23 - (slot::FirstBodyFlange - 1));
}

}  // namespace kalvo
