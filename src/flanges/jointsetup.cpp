// Design of one bolted flange joint: its set-up (attached cylinders, bores, hub thickness
// g0, corrosion, allowables at the side temperatures, necks and fillet welds).

#include "flanges/jointdesign.h"

#include "flanges/jointwork.h"

namespace kalvo {

using namespace jointwork;

// Prepares the two sides of a flange joint for its design. copyGiven() fixes types, classes and
// materials, with flangeClass() grouping the type numbers and giving 0 for the rest.
// attachedCylinders() derives bore, g0 and corrosion, pressuresAndAllowables() adds the stresses
// and lets neck() settle the neck, and welds() sizes the fillets from the resulting weldBasis. The
// order matters, as these steps read what the former ones left in s1_ and s2_. PROP() answers
// through the shared matProp values, which have to be read before the next call.
int flangeClass(float type) {
    if (inRange(type, 11, 17) || inRange(type, 21, 24)) return 1;
    if (inRange(type, 30, 32)) return 2;
    if (inRange(type, 18, 20) || inRange(type, 25, 27) || type == 41.f) return 3;
    if (type == 42.f) return 4;
    if (type == 51.f || type == 52.f) return 7;
    if (type == 53.f) return 8;
    if (type == 54.f) return 9;
    return 0;
}

namespace jointwork {

// A margin from the input counts only above 1, and a setting of zero or less becomes 1. Raised
// allowable option 2 forces the margin to 1, which switches off the margin test in finalSteps().
void JointDesign::settings() {
    float margin = rc(rc::BoltAreaMargin);
    if (in(in::BoltAreaMarginGiven) > 1.f) margin = in(in::BoltAreaMarginGiven);
    if (margin <= 0.f) margin = 1.f;
    if (in(in::RaisedAllowableOption) == 2.f) margin = 1.f;
    out(rw::MarginFactor) = margin;
    margin_ = margin;  // the word is overwritten by the copy of the side-1 results
    externalLoads();
}

void JointDesign::externalLoads() {
    namespace su = cells::supports;
    const auto& m = e_.master;
    const auto finite = [](float v) { return std::isfinite(v) ? v : 0.f; };
    const float wind = finite(m.M(su::WindSupportLoad)), quake = finite(m.M(su::SeismicSupportLoad));
    const float windM = finite(m.M(su::WindMoment)), quakeM = finite(m.M(su::SeismicMoment));
    const float choice = in(in::ExternalLoadChoice);
    float force = 0.f, moment = 0.f;
    // Force and moment are maximised separately: wind with 100 and 20 and seismic with 80 and 50
    // give 100 and 50, a pair that neither case has itself. A choice other than 1, 3 or 4 leaves
    // both at zero.
    if (choice == 1.f) {
        force = std::max(wind, quake);
        moment = std::max(windM, quakeM);
    } else if (choice == 3.f) {
        force = wind;
        moment = windM;
    } else if (choice == 4.f) {
        force = quake;
        moment = quakeM;
    }
    // The factor applies to the moment from the stored loads only. A given moment replaces the
    // product afterwards and is used as entered.
    moment *= rc(rc::UnitSystemCopy) > 1.f ? 1000.f : 12.f;
    if (in(in::ExternalForceGiven) > 0.f) force = in(in::ExternalForceGiven);
    if (in(in::ExternalMomentGiven) > 0.f) moment = in(in::ExternalMomentGiven);
    out(rw::ExternalForce) = finite(force);
    out(rw::ExternalMoment) = finite(moment);
}

// Gives side 2 of component 21 the saved shell cylinder and the flange words of side 1, provided
// slot 21 has a material and slot 17 has none. copyGiven() reads these words, so the copy counts
// only when it is made before that call.
void JointDesign::mirrorShellSide() {
    out(rw::Component) = static_cast<float>(component());
    const auto& m = e_.master;
    const auto& shell = e_.flanges.savedShellRecord;
    if (component() == 21 &&
        m.M(cells::general::ExchangerKind) != static_cast<float>(code::ExchangerKind::NoBundle) &&
        !(m.M(col::Material, 17) > 0.f) && m.M(col::Material, 21) > 0.f &&
        rc(rc::UnitsSetUp) == 1.f && shell(fj::kSavedShellOD) > 0.f) {
        for (long i = 1; i <= fj::kSavedShellSize; ++i)
            w_(cw::CylinderID2 + i - 1) = shell(i);
        for (long i = 0; i < cw::kSideStride; ++i) w_(cw::Type2 + i) = w_(cw::Type1 + i);
    }
}

// Fills gaps between the two flanges of a pair and replaces no value already given. The gasket OD
// passes both ways: 0 and 30 become 30 and 30, while 28 and 30 stay different.
void JointDesign::shareGiven() {
    if (!pairConfiguration()) return;
    const auto take = [&](long to, long from) {
        if (!(w_(to) > 0.f) && w_(from) > 0.f) w_(to) = w_(from);
    };
    // These two go from side 2 to side 1 only. The circle is taken only when side 1 has no flange
    // OD, so that a given OD is not joined with the other flange's circle.
    if (!(w_(cw::FlangeOD1) > 0.f)) {
        take(cw::FlangeOD1, cw::FlangeOD2);
        take(cw::BoltCircle1, cw::BoltCircle2);
    }
    take(cw::GasketOD1, cw::GasketOD2);
    take(cw::GasketOD2, cw::GasketOD1);
    if (isType(w_(cw::Type2), {40, 41})) {
        take(cw::HubLength2, cw::HubLength1);
        take(cw::HubSlope2, cw::HubSlope1);
    }
    if (isType(w_(cw::Type1), {40, 41})) {
        take(cw::HubLength1, cw::HubLength2);
        take(cw::HubSlope1, cw::HubSlope2);
    }
}

void JointDesign::copyGiven() {
    shareGiven();
    s1_.type = w_(cw::Type1);
    s2_.type = w_(cw::Type2);
    s1_.present = true;
    s2_.present = s2_.type > 0.f;
    s1_.cls = flangeClass(s1_.type);
    s2_.cls = flangeClass(s2_.type);
    s1_.material = w_(cw::Material1);
    s2_.material = w_(cw::Material2);
    if (h_.side[0].replacement > 0.f) s1_.material = h_.side[0].replacement;
    if (h_.side[1].replacement > 0.f) s2_.material = h_.side[1].replacement;
    // The xfl() words receive type 19 as 11 and configuration 4 as 3. The sides and
    // configuration() keep the real numbers, which the search still tests.
    xfl().type1 = s1_.type == 19.f ? 11.f : s1_.type;
    xfl().type2 = s2_.type == 19.f ? 11.f : s2_.type;
    out(rw::FlangeMaterial1) = s1_.material;
    out(rw::FlangeMaterial2) = s2_.material;
    out(rw::GasketMaterial1) = w_(cw::GasketMaterial1);
    out(rw::GasketMaterial2) = w_(cw::GasketMaterial2);
    xfl().configuration = configuration() == 4.f ? 3.f : configuration();
    xfl().tubePasses = w_(cw::TubePasses);
}

Side overlayBore(const Engine& e, Side s, bool side1) {
    const auto& w = e.flanges.compWork;
    namespace fl = cells::flange;
    namespace cy = cells::cylinder;
    const float slotWord = w(side1 ? cw::Slot1 : cw::Slot2);
    if (!(slotWord >= 17.f && slotWord <= 23.f)) return s;
    const long k = static_cast<long>(slotWord);
    const bool ruled = side1 ? (k == 17 || k == 18 || k == 23) : (k == 21 || k == 22);
    const auto& m = e.master;
    const float t11 = m.M(fl::Value11, k);
    if (!ruled || !(t11 > 0.f)) return s;
    const long cylinderSlot = !side1 ? 1 : k == 23 ? 4 : k - 15;
    const float numerator = m.M(cy::CladdingStress, cylinderSlot);
    const float divisor = m.M(fl::Div2Allowable, k + fj::kGasketOffset);
    // The lining counts at most at its full thickness. A negative ratio or a NaN fails the next
    // comparison and is replaced by 1.
    float r = divisor > 0.f ? std::min(numerator / divisor, 1.f) : 1.f;
    if (!(r >= 0.f)) r = 1.f;
    const bool kindTwo = m.M(cells::general::CladdingKind) == 2.f;
    if (kindTwo) {
        // The whole lining is taken off the wall: an OD of 24, a wall of 0.5 and a lining of 0.125
        // give 23.25 plus the mill allowance.
        s.bore = s.cylinderOD - 2.f * s.wall + 2.f * t11 + s.mill;
    } else {
        // The lining counts by its stress ratio. With the OD of 24, the wall of 0.5, the lining of
        // 0.125 and an r of 0.8, the wall is 0.375 + 0.1 = 0.475 and the bore 23.05 plus the mill
        // allowance.
        const float wall = (s.wall - t11) + t11 * r;
        s.bore = s.cylinderOD - 2.f * wall + s.mill;
    }
    return s;
}

Side claddedHub(const Engine& e, Side s, bool side1) {
    const auto& w = e.flanges.compWork;
    namespace cy = cells::cylinder;
    const auto& m = e.master;
    const long cylinder = side1 ? 2 : 1;
    const float clad = m.M(cy::CladdingThickness, cylinder);
    if (clad > 0.f && m.M(cells::general::CladdingKind) != 2.f) {
        // The cladding is reduced to its equivalent: a g0 of 0.75 with 0.125 of cladding at a
        // ratio of 0.8 becomes 0.725. Under kind 2 g0 stays as it is.
        const float g0 = s.g0 - clad + clad * m.M(cy::CladdingRatio, slot::CladdingRatio(cylinder));
        if (std::isfinite(g0)) s.g0 = g0;
    }
    if (side1) return s;
    const auto band = [&](float thickness) {
        if (!(thickness > 0.f) || !std::isfinite(thickness)) return;
        // An ID of 40, a thickness of 0.75 and a corrosion of 0.125 give an OD of 41.5 and a g0 of
        // 0.625. This replaces the g0 formed above, while bore and wall stay. A second call with a
        // positive thickness overrides the first.
        s.cylinderOD = m.M(col::ID, 1) + 2.f * thickness;
        s.g0 = thickness - w(cw::CylinderCorrosion2);
    };
    // The band thickens the shell where it meets a tubesheet. The shell cover flange and,
    // on a unit whose rear tubesheet is not in the shell's rear joint (all but fixed
    // tubesheets), the rear shell flange close the shell far from any tubesheet: their
    // hub is the shell wall itself.
    const long k = static_cast<long>(codeOf(e.run.rc(rc::CurrentComponent)));
    if (k == 19 || k == 20 || k == 23) return s;
    if (k == 22 && m.M(cells::general::ExchangerKind) !=
                       static_cast<float>(code::ExchangerKind::FixedTubesheets))
        return s;
    band(e.input.cell(in::ShellBandThickness));
    band(m.M(cy::ShellDemand));
    return s;
}

// Reads one cylinder from the block of words that starts at first: wall at 3, OD at 4, corrosion
// at 12 and material at 13. Without a material only ID, wall and OD are set, and g0, bore and
// weldBasis stay as they came in.
Side attachedCylinder(Engine& e, Side s, long first) {
    const auto& w = e.flanges.compWork;
    s.cylinderID = w(first);
    s.wall = w(first + 3);
    s.cylinderOD = w(first + 4);
    const float material = w(first + 13);
    if (!(material > 0.f)) return s;
    float temperature = 0.f;
    PROP(e, 1, material, temperature, 0.f, 0.f);
    // The group decides on the mill allowance, an eighth of the wall counted on both sides of the
    // diameter: a wall of 0.5 gives 0.125, so an ID of 23 has a bore of 23.125.
    const float group = e.materials.matProp(4);
    if ((group <= 50.f || group == 102.f) && !isType(s.type, {41, 42}))
        s.mill = 2.f * 0.125f * s.wall;
    s.bore = s.cylinderID + s.mill;
    s.g0 = (s.cylinderOD - s.cylinderID) / 2.f;
    s.corrosion = isType(s.type, {31, 32}) ? 0.f : w(first + 12);
    // The bore is formed first, because claddedHub() may change the OD from which overlayBore()
    // starts.
    if (w(cw::Mode) == 0.f) s = overlayBore(e, s, first == cw::CylinderID1);
    s = claddedHub(e, s, first == cw::CylinderID1);
    s.gasketFace = s.bore;
    if (w(cw::Mode) == 1.f) {
        s.g0 = s.wall;
        s.bore = s.cylinderOD - 2.f * s.wall + s.mill;
        s.corrosion = 0.f;
    }
    // Has to follow the changes to g0 above, since the weld sizes start from this value.
    s.weldBasis = s.g0;
    return s;
}

void JointDesign::attachedCylinders() {
    s1_ = attachedCylinder(e_, s1_, cw::CylinderID1);
    if (s2_.present) s2_ = attachedCylinder(e_, s2_, cw::CylinderID2);
    xfl().g0Side1 = s1_.g0;
    xfl().g0Side2 = s2_.g0;
    out(rw::Corrosion1) = s1_.corrosion;
    out(rw::Corrosion2) = s2_.corrosion;
}

float materialAllowable(Engine& e, float material, float temperature) {
    float t = temperature;
    PROP(e, 5, material, t, 0.f, 0.f);
    return std::max(e.materials.matProp(1), 0.f);
}

// The material can depend on the thickness, so it is looked up again for the given one. Classes 3
// and 4 add the hub length: a thickness of 3 with a hub of 2 is looked up at 5. Without a given
// thickness, or with an unusable answer, the material stays.
void JointDesign::bandMaterial(Side& s, long materialWord, float temperature) {
    const long thicknessWord = materialWord + (cw::Thickness1 - cw::Material1);
    const long hubWord = materialWord + (cw::HubLength1 - cw::Material1);
    float t = w_(thicknessWord);
    if (!(t > 0.f)) return;
    if (s.cls == 3 || s.cls == 4) t += std::max(w_(hubWord), 0.f);
    float tt = temperature;
    PROP(e_, propcode::ForThickness, s.material, tt, t, 0.f);
    const float m = e_.materials.matProp(1);
    if (!(m > 0.f) || !std::isfinite(m) || m == s.material) return;
    s.material = m;
    w_(materialWord) = m;
    out(materialWord == cw::Material1 ? rw::FlangeMaterial1 : rw::FlangeMaterial2) = m;
}

bool JointDesign::pressuresAndAllowables() {
    // A pressure of exactly zero is stored as 0.0001, so that readers of these words do not meet a
    // zero. A negative pressure passes unchanged.
    const auto notZero = [](float p) { return p == 0.f ? 0.0001f : p; };
    out(rw::Pressure1) = notZero(w_(cw::PressureSide1));
    out(rw::Pressure2) = notZero(w_(cw::PressureSide2));
    out(rw::External1) = std::fabs(w_(cw::ExternalPressure1));
    out(rw::External2) = std::fabs(w_(cw::ExternalPressure2));
    out(rw::Temperature1) = w_(cw::TemperatureSide1);
    out(rw::Temperature2) = w_(cw::TemperatureSide2);
    const float ambient = ambientTemperature();
    const auto side = [&](Side& s, long given, float temperature) {
        if (!s.present) return;
        if (!(s.material > 0.f)) {
            PUTMSG(e_, code::msgno::FlangeWithoutMaterial, msg::Error, 0, 0, 0, s.material);
            return;
        }
        // Comes before the allowables are read, because it can change the material. The call
        // relies on the word order: the material stands just before the design allowable, and the
        // ambient allowable just after it.
        if (!(w_(given) > 0.f)) bandMaterial(s, given - 1, temperature);
        s.designAllowable = w_(given) > 0.f ? w_(given) : allowable(s.material, temperature);
        s.ambientAllowable =
            w_(given + 1) > 0.f ? w_(given + 1) : allowable(s.material, ambient);
    };
    side(s1_, cw::DesignAllowable1, w_(cw::TemperatureSide1));
    side(s2_, cw::DesignAllowable2, w_(cw::TemperatureSide2));
    designCode2Data();
    xfl().designAllowable1 = s1_.designAllowable;
    xfl().designAllowable2 = s2_.designAllowable;
    xfl().ambientAllowable1 = s1_.ambientAllowable;
    xfl().ambientAllowable2 = s2_.ambientAllowable;
    if (!(s1_.designAllowable > 0.f)) return false;
    s1_ = neck(e_, s1_, true);
    if (s2_.present && s2_.material > 0.f) s2_ = neck(e_, s2_, false);
    // neck() can change g0 on side 1, so the word written by attachedCylinders() is renewed. On
    // side 2 it leaves g0 alone.
    xfl().g0Side1 = s1_.g0;
    return true;
}

void JointDesign::designCode2Data() {
    if (w_(cw::DesignCode) != 2.f) return;
    const auto one = [&](const Side& s, float temperature, float* design, long ambientWord) {
        if (!s.present || !(s.material > 0.f)) return;
        float t = temperature;
        PROP(e_, propcode::Allowable, s.material, t, 0.f, 0.f);
        // Copied at once, because the second PROP() call puts its own answer into matProp. The
        // design values are places 2 to 5, the ambient ones places 4 and 5.
        for (long i = 0; i < 4; ++i) design[i] = e_.materials.matProp(2 + i);
        t = ambientTemperature();
        PROP(e_, propcode::Allowable, s.material, t, 0.f, 0.f);
        out(ambientWord) = e_.materials.matProp(4);
        out(ambientWord + 1) = e_.materials.matProp(5);
    };
    float d1[4] = {}, d2[4] = {};
    one(s1_, w_(cw::TemperatureSide1), d1, rw::AmbientData1);
    one(s2_, w_(cw::TemperatureSide2), d2, rw::AmbientData2);
    xfl().material60 = d1[0];
    xfl().material61 = d1[1];
    xfl().material62 = d1[2];
    xfl().material63 = d1[3];
    for (long i = 0; i < 4; ++i) out(rw::DesignData2 + i) = d2[i];
}

float neckEfficiency(const Engine& e, bool shellSide) {
    namespace cy = cells::cylinder;
    const auto& m = e.master;
    const float cls = m.M(shellSide ? cells::side::ShellSideRadiographyClass
                                    : cells::side::TubeSideRadiographyClass);
    float E = cls >= 3.f ? 1.f : cls == 2.f ? 0.85f : 0.7f;
    // Zero means that no cylinder applies, and the value from the radiography class stands. Where
    // the first cylinder of a component has no material, the one three places higher is used, such
    // as 5 for 2.
    long cylinder = 0;
    const long k = static_cast<long>(codeOf(e.run.rc(rc::CurrentComponent)));
    if (shellSide) cylinder = 1;
    else if (k == 17 || k == 19) cylinder = m.M(col::Material, 2) > 0.f ? 2 : 5;
    else if (k == 18 || k == 20) cylinder = m.M(col::Material, 3) > 0.f ? 3 : 6;
    else if (k == 23) cylinder = m.M(col::Material, 4) > 0.f ? 4 : 7;
    if (cylinder > 0) {
        const float given = m.M(cy::EfficiencyUsed, slot::Efficiency(cylinder));
        if (given > 0.f && std::isfinite(given)) E = given;
    }
    return E;
}

namespace {

// The body flange slot of a side (17 to 23), 0 for another slot.
long neckSlot(const Engine& e, bool side1) {
    const float slotWord = e.flanges.compWork(side1 ? cw::Slot1 : cw::Slot2);
    // The range is tested before the conversion, since converting a NaN or a number too large for
    // the integer type is undefined.
    const long slotNo = slotWord >= 1.f && slotWord <= 200.f ? static_cast<long>(slotWord) : 0;
    return slotNo >= 17 && slotNo <= 23 ? slotNo : 0;
}

// The lining of a neck: a given value of the slot (column 11), else none.
float neckLining(const Engine& e, long k) {
    const float t11 = k > 0 ? e.master.M(cells::flange::Value11, k) : 0.f;
    return t11 > 0.f && std::isfinite(t11) ? t11 : 0.f;
}

}  // namespace

Side neck(Engine& e, Side s, bool side1) {
    namespace fl = cells::flange;
    auto& m = e.master;
    const long k = neckSlot(e, side1);
    if (k == 0) return s;
    const float t11 = neckLining(e, k);
    const float millSide = s.mill / 2.f;
    const float lining = t11 > 0.f ? t11 : s.corrosion;
    const float given = m.M(fl::Value23, k);  // the given neck thickness
    float nominal = 0.f;
    if (given > 0.f && std::isfinite(given)) {
        // A given neck of 0.75 less a lining of 0.125 and a mill allowance of 0.0625 leaves
        // 0.5625. Side 1 takes this as its g0; side 2 keeps its g0 and carries the value in
        // weldBasis. The widening is measured against the old g0, hence before it is replaced.
        const float g0 = std::max(given - lining - millSide, 0.f);
        s.hubWidening = g0 - s.g0;
        if (side1) s.g0 = g0;
        s.weldBasis = g0;
        nominal = given;
        m.M(fl::HubThicknessFloor, k) = g0;
    } else {
        // The reverse sum: a g0 of 0.5625 with the same two allowances gives a nominal neck of
        // 0.75.
        nominal = s.g0 + lining + millSide;
        m.M(fl::HubThicknessFloor, k) = s.g0;
    }
    m.M(fl::NominalNeckThickness, k) = nominal;
    m.M(fl::NeckMillAllowance, k) = millSide;
    // The required neck of a design pass is formed with its gaskets (neckRequired); a rating
    // pass leaves it as the design formed it.
    if (e.flanges.compWork(cw::Mode) == 0.f)
        m.M(fl::RequiredNeckThickness, k + fj::kGasketOffset) = nominal;
    return s;
}

// Finds the wall that the neck needs for the pressure. neck() must have run before, because the
// nominal thickness is read back from the master array.
void neckRequired(Engine& e, const Side& s, bool side1) {
    const auto& w = e.flanges.compWork;
    const auto out = [&](long word) -> float& { return e.store.out(word); };
    const bool designMode = w(cw::Mode) == 0.f;
    const long comp = static_cast<long>(codeOf(e.run.rc(rc::CurrentComponent)));
    namespace fl = cells::flange;
    auto& m = e.master;
    const float slotWord = w(side1 ? cw::Slot1 : cw::Slot2);
    const long slotNo = slotWord >= 1.f && slotWord <= 200.f ? static_cast<long>(slotWord) : 0;
    const long k = neckSlot(e, side1);
    const float millSide = s.mill / 2.f;
    const bool sized = designMode &&
                       (side1 ? isType(s.type, {41, 42})
                              : (s.cls == 3 || s.cls == 4) && slotNo > 0 &&
                                    m.M(col::Material, slotNo) > 0.f);
    if (!sized) return;
    // For components 21 and 22 side 1 counts as shell side too and takes the pressure and
    // corrosion of side 2.
    const bool shellSide = !side1 || comp == 21 || comp == 22;
    const float P = shellSide ? out(rw::Pressure2) + out(rw::EquivalentPressure2)
                              : out(rw::Pressure1) + out(rw::EquivalentPressure1);
    const float corrosion =
        neckLining(e, k) > 0.f ? 0.f : out(shellSide ? rw::Corrosion2 : rw::Corrosion1);
    const float E = neckEfficiency(e, shellSide);
    float S = s.designAllowable;
    const MaterialPair pair = MATPAR(s.material);
    if (pair.first > 0.f && pair.second > 0.f && pair.first != s.material) {
        // When MATPAR() names a different first material, the neck is checked with that material's
        // allowable at the temperature of this side.
        S = materialAllowable(e, pair.first,
                              side1 ? w(cw::TemperatureSide1) : w(cw::TemperatureSide2));
        out(rw::NeckPartnerUsed) = 1.f;
    }
    const float R = s.bore / 2.f;
    float required = THKCY(e, P, 0.f, R, S, E, corrosion, millSide);
    if (!std::isfinite(required)) required = 0.f;
    out(side1 ? rw::NeckRequired1 : rw::NeckRequired2) = required;
    out(side1 ? rw::NeckEfficiency1 : rw::NeckEfficiency2) = E;
    out(side1 ? rw::NeckPressure1 : rw::NeckPressure2) = P;
    out(side1 ? rw::NeckRadius1 : rw::NeckRadius2) = R;
    out(side1 ? rw::NeckAllowable1 : rw::NeckAllowable2) = S;
    out(side1 ? rw::NeckCorrosion1 : rw::NeckCorrosion2) = corrosion;
    out(side1 ? rw::NeckMill1 : rw::NeckMill2) = millSide;
    if (k == 0) return;
    const float given = m.M(fl::Value23, k);
    const float nominal = m.M(fl::NominalNeckThickness, k);
    if (given > 0.f && std::isfinite(given)) {
        if (given < required)
            PUTMSG(e, code::msgno::NeckBelowRequired, msg::Warning, 0, 0, 0, given, required);
    } else if (nominal > 0.f && nominal < required) {
        // The neck is the wall the flange is welded to: it is not thickened here, and a load
        // that asks more of it than the pressure alone is said.
        PUTMSG(e, code::msgno::BuiltNeckBelowRequired, msg::Warning, 0, 0, 0, nominal, required);
    }
    // The larger value is recorded: a neck of 0.5 that needs 0.625 is reported and stored as
    // requiring 0.625, while its nominal thickness stays 0.5.
    m.M(fl::RequiredNeckThickness, k + fj::kGasketOffset) = std::max(required, nominal);
}

bool JointDesign::lapFlag() const {
    const long k = component();
    namespace fl = cells::flange;
    return k >= 1 && k + fl::FormerTypeOffset <= 200 &&
           e_.master.M(fl::FormerType, k + fl::FormerTypeOffset) > 0.f;
}

namespace {

// The corner-joint rule refines the side-2 slip-on leg (see the header).
void cornerWeld(Engine& e, JointSides& j) {
    const auto& w = e.flanges.compWork;
    const bool designMode = w(cw::Mode) == 0.f;
    const long component = static_cast<long>(codeOf(e.run.rc(rc::CurrentComponent)));
    const bool frontHead3 = e.input.cell(in::FrontHeadType) == static_cast<float>(code::FrontHead::C);
    const bool asked = w(cw::PressureArrangement) == 1.f && j.s2.weldBasis > 0.f &&
                       (e.run.rc(rc::JointWeldRule) == 2.f || e.input.cell(in::ShellJointType) == 1.f) &&
                       designMode;
    if (!asked && !frontHead3) return;
    // With front head C the thicknesses come from side 1, although the leg being refined is that
    // of side 2.
    const float ts = frontHead3 ? j.s1.weldBasis : j.s2.weldBasis;
    const float tr = w(frontHead3 ? cw::CylinderNetRequired1 : cw::CylinderNetRequired2);
    float b = w(frontHead3 ? cw::CylinderNetRequired1 : cw::CylinderNetRequired2);
    float a = 0.f, c = 0.f;
    float leg = j.s2.slipLeg;
    const bool channelJoint = component == 17 || component == 19;
    const bool stores = designMode && (!frontHead3 || channelJoint);
    MasterArray& m = e.master;
    const std::array<float*, 5> corner = {
        &m.M(cells::flange::CornerWeldType), &m.M(cells::flange::CornerWeldA),
        &m.M(cells::flange::CornerWeldB), &m.M(cells::flange::CornerWeldC),
        &m.M(cells::tubesheet::WeldLegSize)};
    // The cells are saved before CJWELD() runs and put back when this joint is not the one to
    // store them, which is the case outside design mode and, with front head C, for components
    // other than 17 and 19. The leg is used either way.
    std::array<float, corner.size()> kept{};
    for (std::size_t i = 0; i < corner.size(); ++i) kept[i] = *corner[i];
    CJWELD(e, leg, ts, tr, a, b, c, w(cw::UTubeMarker));
    if (!stores)
        for (std::size_t i = 0; i < corner.size(); ++i) *corner[i] = kept[i];
    if (std::isfinite(leg) && leg > 0.f) j.s2.slipLeg = leg;
}

}  // namespace

// Type 15 uses a weld of its own unless side 1 is type 19: a basis of 0.5 gives 0.125, raised to
// 0.25 at a length factor of 1, so a cylinder OD of 24 yields 24.5. A given weld goes before this,
// and class 4 adds no weld.
float weldDiameter(const Engine& e, const Side& s, float type1, float weld, long given) {
    if (s.cls == 4) return s.cylinderOD;
    if (s.type == 15.f && type1 != 19.f) {
        weld = std::max(RNDINC(0.25f * s.weldBasis, 1.f, e.run.rc(rc::LengthStep)),
                        0.25f * lengthFactor(e));
        if (e.flanges.compWork(given) > 0.f) weld = e.flanges.compWork(given);
    }
    return s.cylinderOD + 2.f * weld;
}

JointSides welds(Engine& e, JointSides j, bool lap) {
    const auto& w = e.flanges.compWork;
    const float step = e.run.rc(rc::LengthStep);
    const float minimumWeld = 0.354f * lengthFactor(e);
    Side& s1 = j.s1;
    Side& s2 = j.s2;
    // A basis of 0.5 gives 0.495, which a step of 0.0625 rounds up to 0.5. The U-tube case below
    // leaves out the 0.7 and gets 0.707, rounded up to 0.75.
    s1.slipLeg = RNDINC(s1.weldBasis * 0.7f / 0.707f, 1.f, step);
    s2.slipLeg = RNDINC(s2.weldBasis * 0.7f / 0.707f, 1.f, step);
    if (w(cw::Configuration) == 2.f && w(cw::UTubeMarker) == 1.f)
        s2.slipLeg = RNDINC(s2.weldBasis / 0.707f, 1.f, step);
    // Has to precede the back welds, because types 16, 17 and 24 take the slip-on leg, with its
    // refinement on side 2, as their back weld.
    cornerWeld(e, j);
    const auto backWeld = [&](Side& s, long given, bool side1) {
        float wld = std::max(s.weldBasis / 0.707f, minimumWeld);
        if (isType(s.type, {16, 17, 24})) wld = s.slipLeg;
        if (side1 && s.type == 19.f) wld = 1.5f * s.weldBasis;
        // Rounding comes before the given value is looked at, so a given weld is used as entered.
        wld = RNDINC(wld, 1.f, step);
        if (w(given) > 0.f) wld = w(given);
        s.backWeld = wld;
    };
    backWeld(s1, cw::BackWeld1, true);
    if (s2.present) backWeld(s2, cw::BackWeld2, false);
    // Cleared only after backWeld() has used the legs. In configuration 2 the side-2 weld diameter
    // below then starts from a zero leg.
    if (s1.type == 32.f || lap) s1.slipLeg = 0.f;
    if (s2.type == 32.f || lap) s2.slipLeg = 0.f;
    auto& out = e.store;
    out.out(rw::BackWeld1) = s1.backWeld;
    out.out(rw::BackWeld2) = s2.backWeld;
    out.out(rw::WeldDiameter1) = weldDiameter(e, s1, s1.type, s1.backWeld, cw::BackWeld1);
    out.out(rw::WeldDiameter2) =
        s2.present ? weldDiameter(e, s2, s1.type,
                                  w(cw::Configuration) == 2.f ? s2.slipLeg : s2.backWeld,
                                  cw::BackWeld2)
                   : 0.f;
    return j;
}

void JointDesign::welds() {
    // The qualified name is needed, as plain welds would find this member itself. The function
    // works on copies, so both sides are written back.
    const JointSides j = jointwork::welds(e_, {s1_, s2_}, lapFlag());
    s1_ = j.s1;
    s2_ = j.s2;
}

}  // namespace jointwork

}  // namespace kalvo
