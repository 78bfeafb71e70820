// Design of one bolted flange joint: its set-up and its gaskets.

#include "flanges/jointdesign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "components/walls/walls.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangejoint.h"
#include "core/records/flangeload.h"
#include "core/records/flangesizing.h"
#include "core/slots.h"
#include "engine.h"
#include "flanges/bodyflange_common.h"
#include "flanges/boltup.h"
#include "flanges/flangecost.h"
#include "flanges/flangeload.h"
#include "flanges/gaskets.h"
#include "flanges/jointbolting.h"
#include "flanges/jointcheck.h"
#include "flanges/jointtrace.h"
#include "flanges/ringcover.h"
#include "flanges/welds.h"
#include "materials/bolting.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace fj = flangejoint;
namespace cw = flangejoint::cw;
namespace rw = flangejoint::rec;

constexpr float kPi = 3.1415927f;
constexpr float kTwoPiCrushing = 6.283f;  // the crushing rule's value of 2 pi
constexpr std::int64_t kStatusLevel = 1;
constexpr float kFullFaceGasket = 1326.f;

bool isType(float t, std::initializer_list<int> codes) {
    for (int c : codes)
        if (t == static_cast<float>(c)) return true;
    return false;
}
bool inRange(float t, int lo, int hi) {
    return t >= static_cast<float>(lo) && t <= static_cast<float>(hi);
}

// A code held in a real word, as an integer; 0 when it is not a number from 0 to 999.
std::int64_t codeOf(float v) {
    return v >= 0.f && v <= 999.f ? static_cast<std::int64_t>(v) : 0;
}

float lengthFactor(const Engine& e) {
    const float u = e.run.rc(rc::LengthUnitsPerInch);
    return u > 0.f ? u : 1.f;
}

}  // namespace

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

float defaultGasketWidth(const Engine& e, float largerCylinderOD, float largerBore) {
    const float u = lengthFactor(e);
    float n = 0.f;
    if (e.input.cell(in::GasketWidthByBore) == 1.f) {
        if (e.run.rc(rc::UnitSystem) <= 1.f) {
            const float d = largerBore / u;
            n = d >= 60.f ? 1.5f : d > 36.f ? 1.25f : d > 24.f ? 1.0f : 0.375f;
            n *= u;
        } else {
            const float d = largerBore / u * 25.4f;  // millimetres
            n = d >= 1500.f ? 38.f : d > 900.f ? 32.f : d > 600.f ? 25.f : 10.f;
            n *= u / 25.4f;
        }
    } else {
        n = (largerCylinderOD / u > 24.f ? 0.5f : 0.375f) * u;
    }
    return RNDINC(n, 1.f, e.run.rc(rc::LengthStep));
}

float roundGasketTenth(float value) {
    const double v = value;
    const double whole = std::floor(v);
    const double tenths = v * 10.0;
    // A tolerance keeps a value already on a tenth where it is.
    const double r = (v - whole >= 0.05 - 1e-6) ? std::ceil(tenths - 1e-4) : std::floor(tenths + 1e-4);
    return static_cast<float>(r / 10.0);
}

float requiredGasketID1(const Engine& e, const GasketSideGeometry& s) {
    const float clear = e.run.rc(rc::StandardClearance);
    float id = 0.f;
    const float t = s.type;
    if (t == 11.f || inRange(t, 16, 21) || inRange(t, 24, 27)) id = s.cylinderOD + clear;
    if (s.flangeClass == 2 || s.lap)
        id = (s.lapID > 0.f ? s.lapID : s.cylinderOD + clear) + 2.f * s.slipLeg;
    if (s.flangeClass >= 3) id = s.bore;
    if (inRange(t, 12, 15) || t == 17.f || t == 22.f || t == 23.f || t == 19.f) id = s.bore;
    return id;
}

float requiredGasketID2(const Engine& e, const GasketSideGeometry& s) {
    const float clear = e.run.rc(rc::StandardClearance);
    float id = 0.f;
    const float t = s.type;
    if (t == 11.f || inRange(t, 16, 21) || inRange(t, 24, 27)) id = s.cylinderOD + clear;
    if (s.flangeClass == 2) id = s.cylinderOD + 2.f * s.slipLeg + clear;
    if (s.flangeClass >= 3) id = s.bore;
    if (inRange(t, 11, 15) || t == 17.f || inRange(t, 21, 23)) id = s.bore;
    return id;
}

float finishGasketID(const Engine& e, float basis) {
    float id = basis + e.flanges.compWork(cw::BoreAllowance);
    if (e.run.rc(rc::UnitSystem) > 1.f) id = roundGasketTenth(id);
    return RNDINC(id, 1.f, e.run.rc(rc::StandardClearance));
}

float ribFactor(const RibFactorArgs& a) {
    const float n = a.passes;
    if (a.ribsOff || n <= 1.f) return 0.f;
    const long c = a.component;
    if ((c >= 21 && c <= 23) || (c >= 81 && c <= 90)) return 0.f;
    if (n == 2.f && (c == 18 || c == 20 || c == 25)) return 0.f;
    if (n == 3.f) return 0.8f;
    float front = 0.f, rear = 0.f;
    if (a.layoutCode == -1.f) {
        front = (n - 2.f) / 4.f + 1.f;
        rear = (n - 2.f) / 2.f;
    } else if (a.layoutCode == -2.f) {
        front = n / 2.f;
        rear = n / 4.f + 1.f;
    } else if (a.layoutCode == -3.f) {
        front = n / 2.f;
        rear = (n - 2.f) / 2.f;
    }
    float f = 0.f;
    if (c == 17 || c == 19 || a.frontRule)
        f = front;
    else if (c == 18 || c == 20)
        f = rear;
    else
        f = std::max(front, rear);
    if (f == 0.f) f = (n + 2.f) / 4.f;
    return f;
}

GivenWidth givenEffectiveWidth(const Engine& e, float computedB0, float givenB) {
    const float u = lengthFactor(e);
    GivenWidth g;
    g.b0 = computedB0 > 0.25f * u ? (2.f * givenB) * (2.f * givenB) / u : givenB;
    g.differs = std::fabs(g.b0 - computedB0) > 0.001f;
    return g;
}

float reactionDiameter(const Engine& e, const ReactionArgs& a) {
    const float quarter = 0.25f * lengthFactor(e);
    float g = 0.f;
    if (a.outsideCylinder)
        g = a.b0 <= quarter ? (a.cylinderOD + a.bore) / 2.f : a.cylinderOD - 2.f * a.b;
    else
        g = a.b0 <= quarter ? a.gasketOD - a.N : a.gasketOD - 2.f * a.b;
    if (a.groovedFacing && a.givenG > 0.f) g = a.givenG;
    if (a.fullFace) g = a.gasketOD;
    if (a.fixed) g = a.gasketOD - a.N;
    return g;
}

GasketLoads gasketLoads(const GasketLoadArgs& a) {
    GasketLoads l;
    const float seat = kPi * a.b * a.G * a.y + a.ribWidth * a.ribLength * a.ribY;
    const float d = a.loadDiameter > 0.f ? a.loadDiameter : a.G;
    l.h = 0.7854f * d * d * a.P;
    const float contact = 2.f * kPi * a.b * a.G * a.m * a.P +
                          2.f * a.ribLength * a.ribWidth * a.ribM * a.P;
    l.wm2Share = a.leverFactor * seat;
    l.hpShare = a.leverFactor * contact;
    l.wm2 = seat + l.wm2Share;
    l.hp = contact + l.hpShare;
    l.wm1 = l.h + l.hp;
    return l;
}

Crushing crushingCheck(float boltLoad, float y, float G, float N, float ribLength,
                       float ribWidth) {
    Crushing c;
    if (boltLoad <= 0.f || G <= 0.f) return c;
    if (y > 0.f) c.nmin = boltLoad / (kTwoPiCrushing * y * G);
    const float area = kPi * G * N + ribLength * ribWidth;
    if (area > 0.f) c.boltUpStress = boltLoad / area;
    return c;
}

namespace {

// One side of the joint as the set-up leaves it.
struct Side {
    bool present = false;
    float type = 0.f;
    int cls = 0;
    float material = 0.f;
    float cylinderID = 0.f, cylinderOD = 0.f, wall = 0.f;
    float mill = 0.f;      // mill under-tolerance on the diameter (both sides of the wall)
    float bore = 0.f;      // B
    float g0 = 0.f;
    float corrosion = 0.f;
    float slipLeg = 0.f;   // slip-on weld leg
    float backWeld = 0.f;  // fillet weld at the back of the flange
    float designAllowable = 0.f, ambientAllowable = 0.f;
    float hubLength = 0.f;  // hub length h of a hubbed flange (0: none)
    float weldBasis = 0.f;  // the thickness the welds are sized on (g0, or a given neck's)
    float hubWidening = 0.f;  // given neck g0 less the former g0: widens the hub's cylinder
};

// One gasket as the gasket rules leave it.
struct Gasket {
    float material = 0.f, m = 0.f, y = 0.f, thickness = 0.f, gasketClass = 0.f;
    std::int64_t sketch = 0, column = 0;
    float facingWidth = 0.f;
    float N = 0.f, id = 0.f, od = 0.f, b0 = 0.f, b = 0.f, G = 0.f;
    float ribLength = 0.f, ribWidth = 0.f, ribM = 0.f, ribY = 0.f;
};

// The flange materials the thickness rules chose within one call: per side the first and
// the latest material with their thicknesses, the evaluations made and the material that
// replaces the flange material of the work record (0: none).
struct MaterialHistory {
    struct Side {
        float first = 0.f, firstThickness = 0.f;
        float latest = 0.f, latestThickness = 0.f;
        long evaluations = 0;
        float replacement = 0.f;
    };
    Side side[2];
};

class JointDesign {
  public:
    JointDesign(Engine& e, MaterialHistory& h) : e_(e), w_(e.flanges.compWork), h_(h) {}

    // One pass of the design; true when a flange material changed with its thickness and
    // the design must be made again.
    bool run() {
        settings();
        mirrorShellSide();
        copyGiven();
        attachedCylinders();
        if (!pressuresAndAllowables()) {
            clearRecord();
            finish();
            return false;
        }
        welds();
        gaskets();
        bolting();
        lapRingColumns();
        gasketFindings();
        const bool again = !ended_ && !ratingMode() && materialByThickness();
        finish();
        return again;
    }

  private:
    float& out(long word) { return e_.store.out(word); }
    float rc(long word) const { return e_.run.rc(word); }
    float in(long id) const { return e_.input.cell(id); }
    float u() const { return lengthFactor(e_); }
    float step() const { return rc(rc::LengthStep); }
    long component() const { return static_cast<long>(codeOf(rc(rc::CurrentComponent))); }
    float configuration() const { return w_(cw::Configuration); }
    bool pairConfiguration() const { return configuration() == 3.f || configuration() == 4.f; }
    bool designMode() const { return w_(cw::Mode) == 0.f; }
    bool uncorrodedMode() const { return w_(cw::Mode) == 1.f; }

    void clearRecord() {
        for (long i = 1; i <= fj::kRecordSize; ++i) out(i) = 0.f;
        x_ = fj::FlangeCalcArray{};
    }

    // Bolt-area margin, moment unit and the external loads on the joint.
    void settings() {
        float margin = rc(rc::BoltAreaMargin);
        if (in(in::BoltAreaMarginGiven) > 1.f) margin = in(in::BoltAreaMarginGiven);
        if (margin <= 0.f) margin = 1.f;
        if (in(in::RaisedAllowableOption) == 2.f) margin = 1.f;
        out(rw::MarginFactor) = margin;
        margin_ = margin;  // the word is overwritten by the copy of the side-1 results
        externalLoads();
    }

    // The external force and moment on the joint: the wind or seismic loads of the
    // supports by the run's choice (the moment from the unit of the supports' moments to
    // the joint's: x 12 in US runs, x 1000 in others); a given force or moment replaces them.
    void externalLoads() {
        namespace su = cells::supports;
        const auto& m = e_.master;
        const auto finite = [](float v) { return std::isfinite(v) ? v : 0.f; };
        const float wind = finite(m.M(su::WindSupportLoad)), quake = finite(m.M(su::SeismicSupportLoad));
        const float windM = finite(m.M(su::WindMoment)), quakeM = finite(m.M(su::SeismicMoment));
        const float choice = in(in::ExternalLoadChoice);
        float force = 0.f, moment = 0.f;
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
        moment *= rc(rc::UnitSystemCopy) > 1.f ? 1000.f : 12.f;
        if (in(in::ExternalForceGiven) > 0.f) force = in(in::ExternalForceGiven);
        if (in(in::ExternalMomentGiven) > 0.f) moment = in(in::ExternalMomentGiven);
        out(rw::ExternalForce) = finite(force);
        out(rw::ExternalMoment) = finite(moment);
    }

    // The joint of component 21 on a shell whose front cover flange has no material: the
    // mating side is the flange in hand again, on the shell kept from the shell's design.
    void mirrorShellSide() {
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

    // The two flanges of configurations 3 and 4 share their given dimensions: side 2's
    // flange OD and bolt circle stand for the joint's when side 1 has no OD; a gasket OD not
    // given takes the other gasket's; a welding-neck flange (types 40, 41) takes the other
    // side's given hub length and slope.
    void shareGiven() {
        if (!pairConfiguration()) return;
        const auto take = [&](long to, long from) {
            if (!(w_(to) > 0.f) && w_(from) > 0.f) w_(to) = w_(from);
        };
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

    void copyGiven() {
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
        xfl().type1 = s1_.type == 19.f ? 11.f : s1_.type;
        xfl().type2 = s2_.type == 19.f ? 11.f : s2_.type;
        out(rw::FlangeMaterial1) = s1_.material;
        out(rw::FlangeMaterial2) = s2_.material;
        out(rw::GasketMaterial1) = w_(cw::GasketMaterial1);
        out(rw::GasketMaterial2) = w_(cw::GasketMaterial2);
        xfl().configuration = configuration() == 4.f ? 3.f : configuration();
        xfl().tubePasses = w_(cw::TubePasses);
    }

    fj::FlangeCalcArray& xfl() { return x_; }

    // A weld overlay t11 on the flange face (column 11 of the side's flange slot) counts in
    // the bore by the ratio of the overlay's allowable (the cladding stress of the attached
    // cylinder) to the flange's allowable (column 20 of the flange slot + 14), at most 1.
    void overlayBore(Side& s, bool side1) {
        namespace fl = cells::flange;
        namespace cy = cells::cylinder;
        const float slotWord = w_(side1 ? cw::Slot1 : cw::Slot2);
        if (!(slotWord >= 17.f && slotWord <= 23.f)) return;
        const long k = static_cast<long>(slotWord);
        const bool ruled = side1 ? (k == 17 || k == 18 || k == 23) : (k == 21 || k == 22);
        const auto& m = e_.master;
        const float t11 = m.M(fl::Value11, k);
        if (!ruled || !(t11 > 0.f)) return;
        const long cylinderSlot = !side1 ? 1 : k == 23 ? 4 : k - 15;
        const float numerator = m.M(cy::CladdingStress, cylinderSlot);
        const float divisor = m.M(fl::Div2Allowable, k + fj::kGasketOffset);
        float r = divisor > 0.f ? std::min(numerator / divisor, 1.f) : 1.f;
        if (!(r >= 0.f)) r = 1.f;
        const bool kindTwo = m.M(cells::general::CladdingKind) == 2.f;
        if (kindTwo) {
            s.bore = s.cylinderOD - 2.f * s.wall + 2.f * t11 + s.mill;
        } else {
            const float wall = (s.wall - t11) + t11 * r;
            s.bore = s.cylinderOD - 2.f * wall + s.mill;
        }
    }

    // The hub's small end g0 of a clad cylinder counts the cladding by its strength ratio
    // (side 1 the front head cylinder's, side 2 the shell's); a shell band at the flange
    // (its thickness given, or the thickness the tubesheet asks of the shell) is side 2's
    // cylinder, on the shell's inside diameter, less the side's corrosion allowance.
    void claddedHub(Side& s, bool side1) {
        namespace cy = cells::cylinder;
        const auto& m = e_.master;
        const long cylinder = side1 ? 2 : 1;
        const float clad = m.M(cy::CladdingThickness, cylinder);
        if (clad > 0.f && m.M(cells::general::CladdingKind) != 2.f) {
            const float g0 = s.g0 - clad + clad * m.M(cy::CladdingRatio, slot::CladdingRatio(cylinder));
            if (std::isfinite(g0)) s.g0 = g0;
        }
        if (side1) return;
        const auto band = [&](float thickness) {
            if (!(thickness > 0.f) || !std::isfinite(thickness)) return;
            s.cylinderOD = m.M(col::ID, 1) + 2.f * thickness;
            s.g0 = thickness - w_(cw::CylinderCorrosion2);
        };
        // The band thickens the shell where it meets a tubesheet. The shell cover flange and,
        // on a unit whose rear tubesheet is not in the shell's rear joint (all but fixed
        // tubesheets), the rear shell flange close the shell far from any tubesheet: their
        // hub is the shell wall itself.
        const long k = component();
        if (k == 19 || k == 20 || k == 23) return;
        if (k == 22 && m.M(cells::general::ExchangerKind) !=
                           static_cast<float>(code::ExchangerKind::FixedTubesheets))
            return;
        band(in(in::ShellBandThickness));
        band(m.M(cy::ShellDemand));
    }

    void attachedCylinder(Side& s, long first) {
        s.cylinderID = w_(first);
        s.wall = w_(first + 3);
        s.cylinderOD = w_(first + 4);
        const float material = w_(first + 13);
        if (!(material > 0.f)) return;
        float temperature = 0.f;
        PROP(e_, 1, material, temperature, 0.f, 0.f);
        const float group = e_.materials.matProp(4);
        if ((group <= 50.f || group == 102.f) && !isType(s.type, {41, 42}))
            s.mill = 2.f * 0.125f * s.wall;
        s.bore = s.cylinderID + s.mill;
        s.g0 = (s.cylinderOD - s.cylinderID) / 2.f;
        s.corrosion = isType(s.type, {31, 32}) ? 0.f : w_(first + 12);
        if (designMode()) overlayBore(s, first == cw::CylinderID1);
        claddedHub(s, first == cw::CylinderID1);
        if (uncorrodedMode()) {
            s.g0 = s.wall;
            s.bore = s.cylinderOD - 2.f * s.wall + s.mill;
            s.corrosion = 0.f;
        }
        s.weldBasis = s.g0;
    }

    void attachedCylinders() {
        attachedCylinder(s1_, cw::CylinderID1);
        if (s2_.present) attachedCylinder(s2_, cw::CylinderID2);
        xfl().g0Side1 = s1_.g0;
        xfl().g0Side2 = s2_.g0;
        out(rw::Corrosion1) = s1_.corrosion;
        out(rw::Corrosion2) = s2_.corrosion;
    }

    float ambientTemperature() const {
        float t = 70.f;
        if (rc(rc::UnitSystem) >= 2.f) t = TMPCNV(t, 0.f);
        if (rc(rc::DesignCodeCopy) >= 2.f) t = 20.f;
        return t;
    }

    float allowable(float material, float temperature) {
        float t = temperature;
        PROP(e_, 5, material, t, 0.f, 0.f);
        return std::max(e_.materials.matProp(1), 0.f);
    }

    // A given flange thickness (with the hub length of a hubbed flange) may lie outside the
    // band of the flange material: the same material listed for that thickness replaces
    // the flange material, also in the work record.
    void bandMaterial(Side& s, long materialWord, float temperature) {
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

    // Pressures, temperatures and the flange allowables; false when side 1 has no design
    // allowable (the joint cannot be designed).
    bool pressuresAndAllowables() {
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
        neck(s1_, true);
        if (s2_.present && s2_.material > 0.f) neck(s2_, false);
        xfl().g0Side1 = s1_.g0;
        return true;
    }

    // Design code 2 keeps words 2 to 5 of each flange material's allowable-stress answer
    // at the design temperature (side 1 in XFL words 60-63, side 2 in words 303-306) and
    // words 4 and 5 of its answer at ambient (side 1 words 301, 302; side 2 307, 308).
    void designCode2Data() {
        if (w_(cw::DesignCode) != 2.f) return;
        const auto one = [&](const Side& s, float temperature, float* design, long ambientWord) {
            if (!s.present || !(s.material > 0.f)) return;
            float t = temperature;
            PROP(e_, propcode::Allowable, s.material, t, 0.f, 0.f);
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

    // Joint efficiency of a neck: by the radiography class (0.7, 0.85 for class 2, 1.0 from
    // class 3), replaced by the efficiency used for the cylinder the flange closes (the head
    // cylinder's, or the cover's where that cylinder has no material; the shell's for the
    // shell flanges and every side 2).
    float neckEfficiency(bool shellSide) const {
        namespace cy = cells::cylinder;
        const auto& m = e_.master;
        const float cls = m.M(shellSide ? cells::side::ShellSideRadiographyClass
                                        : cells::side::TubeSideRadiographyClass);
        float E = cls >= 3.f ? 1.f : cls == 2.f ? 0.85f : 0.7f;
        long cylinder = 0;
        const long k = component();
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

    // The neck of a side: in design mode the required wall of a cylinder at the bore under
    // the side's pressure (plus the equivalent pressure of the external loads), for side 1
    // of types 41 and 42 and a hubbed side 2 whose slot has a material; then the nominal
    // neck of a body flange, or its given thickness (message 803 below the required).
    void neck(Side& s, bool side1) {
        namespace fl = cells::flange;
        auto& m = e_.master;
        const float slotWord = w_(side1 ? cw::Slot1 : cw::Slot2);
        const long slotNo = slotWord >= 1.f && slotWord <= 200.f ? static_cast<long>(slotWord) : 0;
        const long k = slotNo >= 17 && slotNo <= 23 ? slotNo : 0;
        const float t11 = k > 0 && m.M(fl::Value11, k) > 0.f && std::isfinite(m.M(fl::Value11, k))
                              ? m.M(fl::Value11, k)
                              : 0.f;
        const float millSide = s.mill / 2.f;
        const bool sized = designMode() &&
                           (side1 ? isType(s.type, {41, 42})
                                  : (s.cls == 3 || s.cls == 4) && slotNo > 0 &&
                                        m.M(col::Material, slotNo) > 0.f);
        float required = 0.f;
        if (sized) {
            const long comp = component();
            const bool shellSide = !side1 || comp == 21 || comp == 22;
            const float P = shellSide ? out(rw::Pressure2) + out(rw::EquivalentPressure2)
                                      : out(rw::Pressure1) + out(rw::EquivalentPressure1);
            const float corrosion =
                t11 > 0.f ? 0.f : out(shellSide ? rw::Corrosion2 : rw::Corrosion1);
            const float E = neckEfficiency(shellSide);
            float S = s.designAllowable;
            const MaterialPair pair = MATPAR(s.material);
            if (pair.first > 0.f && pair.second > 0.f && pair.first != s.material) {
                S = allowable(pair.first, side1 ? w_(cw::TemperatureSide1) : w_(cw::TemperatureSide2));
                out(rw::NeckPartnerUsed) = 1.f;
            }
            const float R = s.bore / 2.f;
            required = THKCY(e_, P, 0.f, R, S, E, corrosion, millSide);
            if (!std::isfinite(required)) required = 0.f;
            out(side1 ? rw::NeckRequired1 : rw::NeckRequired2) = required;
            out(side1 ? rw::NeckEfficiency1 : rw::NeckEfficiency2) = E;
            out(side1 ? rw::NeckPressure1 : rw::NeckPressure2) = P;
            out(side1 ? rw::NeckRadius1 : rw::NeckRadius2) = R;
            out(side1 ? rw::NeckAllowable1 : rw::NeckAllowable2) = S;
            out(side1 ? rw::NeckCorrosion1 : rw::NeckCorrosion2) = corrosion;
            out(side1 ? rw::NeckMill1 : rw::NeckMill2) = millSide;
        }
        if (k == 0) return;
        const long companion = k + fj::kGasketOffset;
        const float lining = t11 > 0.f ? t11 : s.corrosion;
        const float given = m.M(fl::Value23, k);  // the given neck thickness
        float nominal = 0.f;
        if (given > 0.f && std::isfinite(given)) {
            const float g0 = std::max(given - lining - millSide, 0.f);
            s.hubWidening = g0 - s.g0;
            if (side1) s.g0 = g0;
            s.weldBasis = g0;
            nominal = given;
            m.M(fl::HubThicknessFloor, k) = g0;
            if (given < required)
                PUTMSG(e_, code::msgno::NeckBelowRequired, msg::Warning, 0, 0, 0, given, required);
        } else {
            nominal = s.g0 + lining + millSide;
            m.M(fl::HubThicknessFloor, k) = s.g0;
        }
        m.M(fl::NominalNeckThickness, k) = nominal;
        m.M(fl::NeckMillAllowance, k) = millSide;
        m.M(fl::RequiredNeckThickness, companion) = std::max(required, nominal);
    }

    bool lapFlag() const {
        const long k = component();
        namespace fl = cells::flange;
        return k >= 1 && k + fl::FormerTypeOffset <= 200 &&
               e_.master.M(fl::FormerType, k + fl::FormerTypeOffset) > 0.f;
    }

    // Slip-on legs and the fillet welds at the back of the flanges.
    void welds() {
        const float minimumWeld = 0.354f * u();
        s1_.slipLeg = RNDINC(s1_.weldBasis * 0.7f / 0.707f, 1.f, step());
        s2_.slipLeg = RNDINC(s2_.weldBasis * 0.7f / 0.707f, 1.f, step());
        if (configuration() == 2.f && w_(cw::UTubeMarker) == 1.f)
            s2_.slipLeg = RNDINC(s2_.weldBasis / 0.707f, 1.f, step());
        cornerWeld();
        const auto backWeld = [&](Side& s, long given, bool side1) {
            float wld = std::max(s.weldBasis / 0.707f, minimumWeld);
            if (isType(s.type, {16, 17, 24})) wld = s.slipLeg;
            if (side1 && s.type == 19.f) wld = 1.5f * s.weldBasis;
            wld = RNDINC(wld, 1.f, step());
            if (w_(given) > 0.f) wld = w_(given);
            s.backWeld = wld;
        };
        backWeld(s1_, cw::BackWeld1, true);
        if (s2_.present) backWeld(s2_, cw::BackWeld2, false);
        if (s1_.type == 32.f || lapFlag()) s1_.slipLeg = 0.f;
        if (s2_.type == 32.f || lapFlag()) s2_.slipLeg = 0.f;
        out(rw::BackWeld1) = s1_.backWeld;
        out(rw::BackWeld2) = s2_.backWeld;
        out(rw::WeldDiameter1) = weldDiameter(s1_, s1_.backWeld, cw::BackWeld1);
        out(rw::WeldDiameter2) =
            s2_.present ? weldDiameter(s2_, configuration() == 2.f ? s2_.slipLeg : s2_.backWeld,
                                       cw::BackWeld2)
                        : 0.f;
    }

    // The corner-joint rule refines the side-2 slip-on leg: in design mode for a joint of
    // pressure arrangement 1 whose side 2 has a g0, when the standard data or the shell
    // joint input ask for it; always at a C front head (tubesheet in the channel), then
    // on the side-1 cylinder with its weld data. tr of the throat c >= min(0.7 ts, 1.4 tr)
    // is the cylinder's required thickness less allowances (its under-tolerance, the word
    // before it, left c at 0 for every plate cylinder).
    // The corner joint the run reports is the one the design of the channel's joint sized
    // (front head or front cover flange): the rating passes, which size it again on their
    // own walls (the uncorroded one in the cold rating), and the joints on other cylinders
    // leave the stored weld as it was.
    void cornerWeld() {
        const bool frontHead3 = in(in::FrontHeadType) == static_cast<float>(code::FrontHead::C);
        const bool asked = w_(cw::PressureArrangement) == 1.f && s2_.weldBasis > 0.f &&
                           (rc(rc::JointWeldRule) == 2.f || in(in::ShellJointType) == 1.f) &&
                           designMode();
        if (!asked && !frontHead3) return;
        const float ts = frontHead3 ? s1_.weldBasis : s2_.weldBasis;
        const float tr = w_(frontHead3 ? cw::CylinderNetRequired1 : cw::CylinderNetRequired2);
        float b = w_(frontHead3 ? cw::CylinderNetRequired1 : cw::CylinderNetRequired2);
        float a = 0.f, c = 0.f;
        float leg = s2_.slipLeg;
        const bool channelJoint = component() == 17 || component() == 19;
        const bool stores = designMode() && (!frontHead3 || channelJoint);
        MasterArray& m = e_.master;
        const std::array<float*, 5> corner = {
            &m.M(cells::flange::CornerWeldType), &m.M(cells::flange::CornerWeldA),
            &m.M(cells::flange::CornerWeldB), &m.M(cells::flange::CornerWeldC),
            &m.M(cells::tubesheet::WeldLegSize)};
        std::array<float, corner.size()> kept{};
        for (std::size_t i = 0; i < corner.size(); ++i) kept[i] = *corner[i];
        CJWELD(e_, leg, ts, tr, a, b, c, w_(cw::UTubeMarker));
        if (!stores)
            for (std::size_t i = 0; i < corner.size(); ++i) *corner[i] = kept[i];
        if (std::isfinite(leg) && leg > 0.f) s2_.slipLeg = leg;
    }

    // The diameter over the weld at the back of a flange, which the bolt circle is built
    // on: a type-15 flange has a weld of g0 / 4 (at least 1/4 in, or the given weld), a
    // class-4 flange none.
    float weldDiameter(const Side& s, float weld, long given) const {
        if (s.cls == 4) return s.cylinderOD;
        if (s.type == 15.f && s1_.type != 19.f) {
            weld = std::max(RNDINC(0.25f * s.weldBasis, 1.f, step()), 0.25f * u());
            if (w_(given) > 0.f) weld = w_(given);
        }
        return s.cylinderOD + 2.f * weld;
    }

    void materialData(Gasket& g, long first, const Gasket* fallback) {
        g.material = w_(first + 1);
        float m = 0.f, y = 0.f, t = 0.f, column = 0.f;
        if (g.material > 0.f) {
            float temperature = ambientTemperature();
            PROP(e_, 2, g.material, temperature, 0.f, 0.f);
            // A gasket whose m and y no one gave (a user material's refused dialog answers
            // with zeros): the gasket loads Hp and Wm2 would be nil, so the joint is not
            // designed unless the input gives both values.
            if (gasketDataRefused(e_, g.material) && !(w_(first + 3) > 0.f && w_(first + 2) > 0.f))
                noteGasketLacking(g.material, temperature);
            const auto& p = e_.materials.matProp;
            m = p(1);
            y = p(2);
            t = p(3);
            column = p(4);
            g.gasketClass = p(5);
        } else if (fallback) {
            m = fallback->m;
            y = fallback->y;
            t = fallback->thickness;
            column = static_cast<float>(fallback->column);
            g.gasketClass = fallback->gasketClass;
        }
        g.m = w_(first + 3) > 0.f ? w_(first + 3) : m;
        g.y = w_(first + 2) > 0.f ? w_(first + 2) : y;
        g.thickness = w_(first + 6) > 0.f ? w_(first + 6) : t;
        g.column = codeOf(w_(first + 10) > 0.f ? w_(first + 10) : column);
        g.sketch = codeOf(w_(first));
        g.facingWidth = w_(first + 11);
        g.ribY = w_(first + 14) > 0.f ? w_(first + 14) : (fallback && !(g.material > 0.f) ? fallback->ribY : g.y);
        g.ribM = w_(first + 15) > 0.f ? w_(first + 15) : (fallback && !(g.material > 0.f) ? fallback->ribM : g.m);
    }

    // The gasket of the joint lacks m and y: the flanges and the bolting are left undesigned
    // (their MAWP rows N/D), and so is a bolted flat cover designed with the joint's loads.
    void noteGasketLacking(float material, float temperature) {
        lackingGasket_ = material;
        lackingGasketAt_ = temperature;
        const float kept = rc(rc::CurrentComponent);
        float noted = 0.f;
        for (const long word : {cw::Slot1, cw::Slot2, cw::BoltingSlot}) {
            const float s = w_(word);
            if (!(s > 0.f) || s == noted) continue;
            e_.run.rc(rc::CurrentComponent) = s;
            noteLackingValue(e_, propcode::SecondData, material, temperature);
            if (word == cw::Slot1) noted = s;
        }
        e_.run.rc(rc::CurrentComponent) = kept;
    }

    float diameterStep() const {
        return rc(rc::GasketDiameterStep) != 0.f ? rc(rc::GasketDiameterStep) : step();
    }

    void gaskets() {
        const bool hasTwo = s2_.present && pairConfiguration();
        materialData(g1_, cw::FacingSketch1, nullptr);
        if (hasTwo) materialData(g2_, cw::FacingSketch2, &g1_);

        // Widths.
        const float largerOD = std::max(s1_.cylinderOD, s2_.cylinderOD);
        const float largerBore = std::max(s1_.bore, s2_.bore);
        const float byDefault = defaultGasketWidth(e_, largerOD, largerBore);
        g1_.N = s1_.type == 19.f
                    ? RNDINC(w_(cw::FacingWidth1) + rc(rc::StandardClearance), 1.f, step())
                    : byDefault;
        if (w_(cw::GasketWidth1) > 0.f) g1_.N = w_(cw::GasketWidth1);
        if (hasTwo) {
            g2_.N = byDefault;
            if (w_(cw::GasketWidth2) > 0.f)
                g2_.N = w_(cw::GasketWidth2);
            else if (w_(cw::FlangeOD1) > 0.f && w_(cw::GasketWidth1) > 0.f)
                g2_.N = w_(cw::GasketWidth1);
        }

        // Inside diameters.
        const GasketSideGeometry geo1{s1_.type, s1_.cls, lapFlag(), s1_.cylinderOD,
                                      w_(cw::Bore1), s1_.slipLeg, s1_.bore};
        float basis1 = requiredGasketID1(e_, geo1);
        float basis2 = 0.f;
        if (hasTwo) {
            const GasketSideGeometry geo2{s2_.type, s2_.cls, false, s2_.cylinderOD,
                                          0.f, s2_.slipLeg, s2_.bore};
            basis2 = requiredGasketID2(e_, geo2);
        }
        innerRings(basis1, basis2, hasTwo);
        g1_.id = s1_.type == 19.f ? 0.f : finishGasketID(e_, basis1);
        if (hasTwo) {
            g2_.id = finishGasketID(e_, basis2);
            if (configuration() == 3.f) g1_.id = g2_.id = std::max(g1_.id, g2_.id);
        }

        // Outside diameters.
        const auto outside = [&](Gasket& g, float id, long given) {
            g.od = RNDINC(id + 2.f * g.N, 1.f, diameterStep());
            if (w_(given) > 0.f) {
                const bool fixed = w_(cw::GasketFixed) > 0.f || w_(cw::GasketFixedToo) == 4.f;
                if (w_(given) < g.id && !fixed)
                    PUTMSG(e_, code::msgno::GasketODBelowID, msg::Warning, 0, 0, 0, g.id);
                g.od = w_(given);
            }
        };
        const float basis = configuration() == 4.f && hasTwo ? std::max(g1_.id, g2_.id) : g1_.id;
        outside(g1_, basis, cw::GasketOD1);
        if (s1_.type == 19.f) g1_.od = s1_.cylinderOD + rc(rc::StandardClearance);
        if (hasTwo) outside(g2_, configuration() == 4.f ? basis : g2_.id, cw::GasketOD2);

        ribs();
        ribs2();
        seatingWidth(g1_, cw::EffectiveWidth1);
        if (hasTwo) seatingWidth(g2_, cw::EffectiveWidth2);
        reaction(g1_, s1_, cw::ReactionDiameter1);
        lapSide(true);
        if (!hasTwo) lapSide(false);
        if (hasTwo) {
            reaction(g2_, s2_, cw::ReactionDiameter2);
            if (!(g2_.G > 0.f)) g2_.G = g1_.G;
            lapSide(false);
        }
        loads(g1_, out(rw::Pressure1), rw::ExternalLoad1, out(rw::External1), 0);
        if (hasTwo) loads(g2_, out(rw::Pressure2), rw::ExternalLoad2, out(rw::External2), 1);
        record();
    }

    static bool innerRinged(float material) {
        return isType(material, {1389, 1390, 1391, 1665, 1666, 1667});
    }

    // An inner guide ring widens the basis of the gasket's inside diameter by two widths.
    void innerRings(float& basis1, float& basis2, bool hasTwo) {
        const bool two = innerRinged(g2_.material);
        const auto ring = [&](float& basis) {
            InnerRingArgs a;
            a.ringID = basis;
            a.flag = two ? 1 : 0;
            INRRNG(e_, a);
            out(rw::InnerRingWidth1) = a.width;
            out(rw::InnerRingBasis1) = a.gasketID;
            if (two) {
                out(rw::InnerRingWidth2) = a.width2;
                out(rw::InnerRingBasis2) = a.gasketID2;
            }
            basis = a.workingID;
        };
        if (innerRinged(g1_.material) || two) ring(basis1);
        innerBasis1_ = out(rw::InnerRingBasis1);
        if (hasTwo && two) ring(basis2);
    }

    // The rib of gasket 2 under the longitudinal baffle of a two-pass shell (not at the
    // shell's rear flange 22): as long as the gasket's inside diameter, as wide as gasket
    // 1's rib, or the baffle where it has a material, half of that effective.
    void ribs2() {
        if (!hasGasket2() || in(in::ShellType) != static_cast<float>(code::Shell::F) ||
            component() == 22)
            return;
        namespace bu = cells::bundle;
        const auto& m = e_.master;
        g2_.ribLength = w_(cw::RibLength2) > 0.f ? w_(cw::RibLength2) : g2_.od - 2.f * g2_.N;
        float width = ribWidth_;
        if (m.M(bu::LongBaffleMaterial) > 0.f && std::isfinite(m.M(bu::LongBaffleThickness))) {
            width = m.M(bu::LongBaffleThickness);
            ribWidth_ = width;
        }
        g2_.ribWidth = w_(cw::RibEffWidth2) > 0.f ? w_(cw::RibEffWidth2) : width / 2.f;
    }

    // A lap side: the lap ring under the gasket reaches past the lap weld by the gasket
    // width (at least the run's minimum width at the lap welds, else 1/2 in); the pressure
    // force acts on the mean of the ring's inside and outside diameters, which is side 2's
    // reaction diameter too. L is the lap inside diameter.
    void lapSide(bool side1) {
        const Side& s = side1 ? s1_ : s2_;
        const bool lap = side1 ? s.cls == 2 || lapFlag()
                               : s2_.present && (s.cls == 2 || lapFlag());
        float& loadDiameter = side1 ? loadDiameter1_ : loadDiameter2_;
        loadDiameter = 0.f;
        (side1 ? lapID1_ : lapID2_) = 0.f;
        if (!lap) return;
        const float clearance = rc(rc::StandardClearance);
        const float least = rc(rc::MinGasketWidth) > 0.f
                                ? rc(rc::MinGasketWidth) * rc(rc::StdLengthFactor)
                                : 0.5f * u();
        Gasket& g = side1 || !hasGasket2() ? g1_ : g2_;
        const float L = side1 && w_(cw::Bore1) > 0.f ? w_(cw::Bore1) : s.cylinderOD + clearance;
        (side1 ? lapID1_ : lapID2_) = L;
        float ring = std::max(g.od, L + 2.f * s.slipLeg + 2.f * std::max(g.N, least));
        if (odGiven() && (side1 || g.od > 0.f)) ring = g.od;
        float load = (L + 2.f * s.slipLeg + ring) / 2.f;
        if (side1 && w_(cw::GasketFixedToo) == 4.f) {
            load = s.cylinderOD + clearance + w_(cw::BoreAllowance);
            ring = s.cylinderOD + clearance + w_(cw::UTubeMarker);
        }
        if (!std::isfinite(load) || !std::isfinite(ring)) load = ring = 0.f;
        loadDiameter = load;
        (side1 ? xfl().lapRingOD1 : xfl().lapRingOD2) = ring;
        out(side1 ? rw::LoadDiameter1 : rw::LoadDiameter2) = load;
        if (side1) {
            if (w_(cw::ReactionDiameter1) > 0.f) g1_.G = w_(cw::ReactionDiameter1);
        } else {
            g2_.G = load;
        }
    }

    void ribs() {
        const RibFactorArgs ra{w_(cw::TubePasses),
                               w_(cw::RibLength1) < 0.f ? w_(cw::RibLength1) : 0.f,
                               component(), false,
                               rc(rc::NoPassRibs) == 1.f || in(in::NoGasketRibs) == 2.f};
        const float f = ribFactor(ra);
        if (f == 0.f) return;
        g1_.ribLength = w_(cw::RibLength1) > 0.f ? w_(cw::RibLength1) : f * (g1_.od - 2.f * g1_.N);
        ribWidth_ = (s1_.cylinderID > 23.5f * u() ? 0.375f : 0.25f) * u();
        g1_.ribWidth = ribWidth_ / 2.f;
        if (w_(cw::RibEffWidth1) > 0.f) g1_.ribWidth = w_(cw::RibEffWidth1);
        if (in(in::RibEffectiveWidth) > 0.f) g1_.ribWidth = in(in::RibEffectiveWidth);
    }

    void seatingWidth(Gasket& g, long givenWord) {
        float w = g.facingWidth;
        const EffectiveGasketWidth ew = EGWI(e_, g.N, g.sketch, g.column, w, g.thickness, g.gasketClass);
        g.facingWidth = w;
        g.b0 = ew.b0;
        g.b = ew.b;
        if (w_(givenWord) > 0.f) {
            const GivenWidth gw = givenEffectiveWidth(e_, ew.b0, w_(givenWord));
            g.b = w_(givenWord);
            g.b0 = gw.b0;
            if (gw.differs) PUTMSG(e_, code::msgno::GivenWidthDiffers, msg::Note);
        }
    }

    void reaction(Gasket& g, const Side& s, long givenWord) {
        ReactionArgs ra;
        ra.gasketOD = g.od;
        ra.N = g.N;
        ra.b0 = g.b0;
        ra.b = g.b;
        ra.outsideCylinder = s.type == 19.f;
        ra.cylinderOD = s.cylinderOD;
        ra.bore = s.bore;
        ra.groovedFacing = g.sketch >= 3 && g.sketch <= 6;
        ra.givenG = w_(givenWord);
        ra.fullFace = (g.material == kFullFaceGasket || (g.m == 0.f && g.y == 0.f)) &&
                      rc(rc::FullFaceRule) != 2.f;
        ra.fixed = w_(cw::GasketFixed) > 0.f;
        g.G = reactionDiameter(e_, ra);
    }

    void loads(Gasket& g, float pressure, long externalWord, float external, long pair) {
        GasketLoadArgs la;
        la.b = g.b;
        la.G = g.G;
        la.m = g.m;
        la.y = g.y;
        la.P = pressure;
        la.ribLength = g.ribLength;
        la.ribWidth = g.ribWidth;
        la.ribM = g.ribM;
        la.ribY = g.ribY;
        la.loadDiameter = pair == 0 ? loadDiameter1_ : loadDiameter2_;
        la.leverFactor = pair == 0 ? leverFactor1_ : leverFactor2_;
        const GasketLoads l = gasketLoads(la);
        out(pair == 0 ? rw::HpShare1 : rw::HpShare2) = l.hpShare;
        out(pair == 0 ? rw::Wm2Share1 : rw::Wm2Share2) = l.wm2Share;
        if (pair == 0) {
            xfl().operatingLoad1 = l.wm1;
            xfl().seatingLoad1 = l.wm2;
        } else {
            xfl().operatingLoad2 = l.wm1;
            xfl().seatingLoad2 = l.wm2;
        }
        out(externalWord) = 0.7854f * g.G * g.G * external;
        if (pair == 0) {
            hydrostatic1_ = l.h;
            contact1_ = l.hp;
        } else {
            hydrostatic2_ = l.h;
            contact2_ = l.hp;
        }
    }

    void record() {
        auto& x = xfl();
        x.gasketOD1 = g1_.od;
        x.gasketWidth1 = g1_.N;
        x.gasketThickness1 = g1_.thickness;
        x.basicWidth1 = g1_.b0;
        x.facingWidth1 = g1_.facingWidth;
        x.facingSketch1 = static_cast<float>(g1_.sketch);
        x.facingColumn1 = static_cast<float>(g1_.column);
        x.effectiveWidth1 = g1_.b;
        x.gasketFactor1 = g1_.m;
        x.seatingStress1 = g1_.y;
        x.ribLength = g1_.ribLength;
        x.ribEffWidth = g1_.ribWidth;
        out(rw::RibWidth) = ribWidth_;
        out(rw::Reaction1) = g1_.G;
        x.gasketOD2 = g2_.od;
        x.gasketWidth2 = g2_.N;
        x.gasketThickness2 = g2_.thickness;
        x.facingWidth2 = g2_.facingWidth;
        x.basicWidth2 = g2_.b0;
        x.facingColumn2 = static_cast<float>(g2_.column);
        x.facingSketch2 = static_cast<float>(g2_.sketch);
        x.effectiveWidth2 = g2_.b;
        x.gasketFactor2 = g2_.m;
        x.seatingStress2 = g2_.y;
        out(rw::Reaction2) = g2_.G;
        out(rw::RibLength2) = g2_.ribLength;
        out(rw::RibEffWidth2) = g2_.ribWidth;
        // The gasket block a rating hands to the flange load analysis.
        // Cleared for the joint of the front cover flange 17 with the shell flange 21.
        if (!designMode() && !gasketBlockCleared())
            e_.flanges.gasket = {g1_.b, g1_.m, g1_.ribLength, g1_.ribWidth, g1_.y};
    }

    // The joint of the front cover flange 17 with the shell flange 21 hands no gasket block
    // to the flange load analysis.
    bool gasketBlockCleared() const { return component() == 17 && w_(cw::Slot2) == 21.f; }

    // The loose backing flange of the joint (component + 7): the ring designed, or rated
    // for its given thickness, on the side-2 cylinder by the loose-flange rule. A rated
    // ring gives the pressure at which gasket 1's operating load reaches the ring's load,
    // Wm1 / (Hp / P + H / P). A given overall thickness less its deduction (slot 24) is
    // the ring's thickness, with message 707 below the ring minimum.
    void backingFlange() {
        if (!(w_(cw::BackingMaterial) > 0.f || w_(cw::BackingAllowable) > 0.f)) return;
        namespace fl = cells::flange;
        auto& m = e_.master;
        const float saved = rc(rc::CurrentComponent);
        const bool alternative = rc(rc::UnitsSetUp) == 2.f;
        const long ringSlot = alternative ? slot::FirstLooseRing : component() + fj::kSideOffset;
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(ringSlot);
        LooseRingArgs a;
        a.x = out(rw::Pressure1);
        a.t = w_(cw::TemperatureSide1);
        a.dn = s2_.present ? s2_.cylinderOD : w_(cw::CylinderOD2);
        a.thickness = std::max(w_(cw::BackingThickness), 0.f);
        a.go = g1_.od;
        a.a = flangeOD_;
        a.c = bc_;
        a.w = std::max(xfl().operatingLoad1, hasGasket2() ? xfl().operatingLoad2 : 0.f);
        a.weld = out(rw::BackWeld2);
        a.sg = w_(cw::BackingAllowable);
        a.material = w_(cw::BackingMaterial);
        LRING(e_, a);
        auto& x = xfl();
        x.backingAllowable = a.s;
        x.backingMinimum = a.thickness;
        x.backingRingThickness = a.thickness;
        const float P = out(rw::Pressure1);
        const float perPressure = P != 0.f ? (contact1_ + hydrostatic1_) / P : 0.f;
        if (w_(cw::BackingThickness) > 0.f)
            x.backingPressure = perPressure > 0.f && std::isfinite(a.w) ? a.w / perPressure : 0.f;
        if (alternative) e_.run.rc(rc::CurrentComponent) = 0.f;
        const float given = m.M(fl::BackingRingThicknessGiven, slot::FirstLooseRing) -
                            m.M(fl::BackingValue17, slot::FirstLooseRing);
        if (given > 0.f && std::isfinite(given)) {
            x.backingRingThickness = given;
            if (given < x.backingMinimum) PUTMSG(e_, code::msgno::BackingFlangeThin, msg::Warning);
        }
        const long now = static_cast<long>(codeOf(rc(rc::CurrentComponent)));
        if (designMode() && (now == slot::FirstLooseRing || now == slot::SecondLooseRing))
            m.M(fl::BackingLoadCircle, now) = out(flgrec::RingGasketDiameter);
        for (long i = 101; i <= 180; ++i) out(i + rw::kCopyOffset) = out(i);
        e_.run.rc(rc::CurrentComponent) = alternative ? 0.f : saved;
    }

    // The bolted flat cover of the joint (component - 14; 8 becomes 7), designed for the
    // joint's G, bolt loads and bolting, or rated for its given thickness; then, with a
    // backing flange, the moment sums about the ring's load circle.
    void flatCover() {
        if (w_(cw::DesignCode) == 1.f) {
            xfl().work161 = w_(cw::CoverData161);
            xfl().work162 = w_(cw::CoverData161 + 1);
            xfl().work163 = w_(cw::CoverData161 + 2);
        }
        const bool cover = w_(cw::CoverMaterial) > 0.f ||
                           (w_(cw::CoverAllowable) > 0.f && w_(cw::CoverAmbientAllowable) > 0.f);
        if (cover) coverDesign();
        if (!(w_(cw::BackingMaterial) > 0.f || w_(cw::BackingAllowable) > 0.f)) return;
        const float circle = out(flgrec::RingGasketDiameter);
        xfl().ringMoment37 = w_load_ * (circle - out(rw::GasketColumn9)) / 2.f;
        float sum = 0.f;
        for (long i = 0; i < 3; ++i) {
            const float load = out(flgrec::BoreEndForce + rw::kCopyOffset + i);
            const float lever = out(flgrec::ArmHD + rw::kCopyOffset + i);
            const float v = load * (lever - (bc_ - circle) / 2.f);
            if (std::isfinite(v)) sum += std::trunc(v);
        }
        xfl().ringMoment36 = sum;
    }

    void coverDesign() {
        const float saved = rc(rc::CurrentComponent);
        const bool alternative = rc(rc::UnitsSetUp) == 2.f;
        long coverSlot = component() - fj::kCoverOffset;
        if (coverSlot == slot::ShellCover + 1) coverSlot = slot::ShellCover;
        if (alternative) coverSlot = slot::FrontCover;
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(coverSlot);
        if (lackingGasket_ > 0.f)
            noteLackingValue(e_, propcode::SecondData, lackingGasket_, lackingGasketAt_);
        FlatCoverArgs a;
        a.p = out(rw::Pressure1);
        a.t = w_(cw::TemperatureSide1);
        a.g = w_(cw::GasketFixedToo) == 4.f ? w_(cw::GasketOD1) - w_(cw::GasketWidth1) : g1_.G;
        a.unused9 = xfl().operatingLoad1;
        a.wm = w_load_;
        a.b = g1_.b;
        a.m = g1_.m;
        a.hg = (bc_ - a.g) / 2.f;
        a.db = bolt_.d;
        a.ab = ab_;
        a.material = w_(cw::CoverMaterial);
        a.sg = w_(cw::CoverAllowable);
        const long stressInput = coverSlot == slot::FrontCover  ? in::FrontCoverStress
                                 : coverSlot == slot::RearCover ? in::FloatCoverStress
                                                                : 0;
        if (stressInput > 0 && in(stressInput) > 0.f) a.sg = in(stressInput);
        a.sag = w_(cw::CoverAmbientAllowable);
        a.eg = w_(cw::CoverModulus);
        // A rating pass rates the cover's thickness; the design finds the thickness the cover
        // needs also where the job gives one, which the flange calculation then checks.
        if (w_(cw::CoverThickness) > 0.f && rc(rc::UnitsSetUp) == 1.f && ratingMode())
            a.tp = w_(cw::CoverThickness);
        a.material0 = s1_.material;
        const float passes = w_(cw::TubePasses);
        const bool twoPassRear =
            passes == 2.f && coverSlot == slot::RearCover && rc(rc::TwoPassCoverRule) == 1.f;
        a.d = passes >= 2.f && !twoPassRear ? 1.f : 0.f;
        a.tc = w_(cw::ClassSelector);
        a.sb = sb_;
        if (!(a.sb > 0.f) && boltMaterial_ > 0.f)
            a.sb = allowable(boltMaterial_, w_(cw::TemperatureSide1));
        a.gd = a.g;
        a.c = bc_;
        FLCOVR(e_, a);
        auto& x = xfl();
        x.plate19 = a.tp;
        x.plate20 = a.ta;
        x.plate21 = a.tTema;
        x.plate22 = a.tf;
        x.plate23 = a.s;
        x.plate24 = a.sa;
        x.plate33 = a.e;
        x.mawpPlate = a.pa;
        x.plate72 = a.n;
        x.plate73 = a.delta;
        x.plate74 = a.j;
        x.plate77 = a.nu;
        x.plate78 = a.td;
        x.plateReaction = a.g;
        e_.run.rc(rc::CurrentComponent) = alternative ? 0.f : saved;
    }

    // The lap-joint stub or ring of the flange (slot k + 90), design mode: the larger Wm1 of
    // the gaskets before the minimum load, and the ring's stress Wm1 / (pi L t), L the lap
    // inside diameter (of side 2 for flange 21 when side 2 has a lap), t the ring's
    // thickness or else the side-1 wall rounded up to the length step; 0 without a lap.
    void lapRingColumns() {
        const long k = component();
        if (!designMode() || ended_ || k < slot::FirstBodyFlange || k > slot::LastBodyFlange)
            return;
        namespace fl = cells::flange;
        auto& m = e_.master;
        const long ring = k + fj::kLapRingOffset;
        m.M(fl::LapRingLoad, ring) = lapRingLoad_;
        const float L = k == 21 && lapID2_ > 0.f ? lapID2_ : lapID1_;
        float t = m.M(col::Thickness, ring);
        if (!(t > 0.f)) t = RNDINC(w_(cw::CylinderThickness1), 1.f, step());
        const float area = kPi * L * t;
        m.M(fl::LapRingStress, ring) = L > 0.f && area > 0.f ? lapRingLoad_ / area : 0.f;
    }

    // The findings on the gaskets as designed: a class-1 gasket at a high pressure (225),
    // a given or rated gasket narrower than its crushing minimum (214), a bolt-up stress
    // above the given maximum (766), and gasket 2 narrower than the facing (323).
    void gasketFindings() {
        const float sf = stressFactor();
        const float selector = w_(cw::ClassSelector);
        const bool high1 = g1_.gasketClass == 1.f && selector <= 2.f &&
                           out(rw::Pressure1) + out(rw::EquivalentPressure1) > 300.f * sf;
        const bool high2 = hasGasket2() && g2_.gasketClass == 1.f &&
                           out(rw::Pressure2) + out(rw::EquivalentPressure2) > 300.f * sf;
        if (selector != 4.f && (high1 || high2))
            PUTMSG(e_, code::msgno::Class1GasketPressure, msg::Warning);
        const auto one = [&](const Gasket& g, float nmin, long widthWord, long maxWord,
                             long stressWord) {
            const float maximum = w_(maxWord);
            const bool widthFixed = w_(widthWord) > 0.f || ratingMode() || fullFaceJoint();
            if (widthFixed && nmin > g.N && !(maximum > 0.f))
                PUTMSG(e_, code::msgno::GasketBelowCrushing, msg::Warning, 0, 0, 0, nmin, g.N);
            if (maximum > 0.f && out(stressWord) > maximum)
                PUTMSG(e_, code::msgno::GasketStressAboveMax, msg::Warning, 0, 0, 0,
                       out(stressWord), maximum);
        };
        one(g1_, xfl().minimumWidth1, cw::GasketWidth1, cw::MaxGasketStress1, rw::BoltUpStress1);
        if (hasGasket2())
            one(g2_, xfl().minimumWidth2, cw::GasketWidth2, cw::MaxGasketStress2,
                rw::BoltUpStress2);
        const float facing = w_(cw::FacingWidth1);
        if (hasGasket2() && g2_.N > 0.f && g2_.N < facing - 0.001f)
            PUTMSG(e_, code::msgno::GasketNarrowerThanFacing, msg::Warning, 0, 0, 0, g2_.N, facing);
    }

    // ---- Bolting and the design search ----

    // The bolt size under trial, in the run's units.
    struct Bolt {
        long index = 0;  // row of the bolt table (0: none selected)
        float d = 0.f, E = 0.f, R = 0.f, edge = 0.f, root = 0.f, spacing = 0.f;
    };
    // The thinnest pair of flanges found so far.
    struct Best {
        bool exists = false;
        float total = kNoBest;
        long n = 0;
        float od1 = 0.f, od2 = 0.f, N1 = 0.f, N2 = 0.f, bc = 0.f;
    };
    // Where the search goes after an evaluation.
    enum class Next { Head, Step5, NextSize, Done, End };

    static constexpr float kNoBest = 9999.f;
    static constexpr long kCirclePasses = 50;    // passes of the bolt-circle loop after the first
    static constexpr long kTableRetries = 5;     // retries after the table end
    static constexpr long kMarginSteps = 10;     // count increases for the margin per size
    static constexpr long kEvaluations = 100000; // evaluations of one call

    bool ratingMode() const { return w_(cw::Mode) == 1.f || w_(cw::Mode) == 2.f; }
    bool odGiven() const { return w_(cw::FlangeOD1) > 0.f; }
    bool special() const { return s1_.cls >= 7 && s1_.cls <= 9; }
    bool hasGasket2() const { return s2_.present && pairConfiguration(); }
    // The bolt circle step; a step that would not advance is 1/16 in.
    float circleStep() const {
        const float s = rc(rc::BoltCircleStepRule) == 2.f ? rc(rc::MinWeldSize) : rc(rc::LengthStep);
        if (s > 0.f) return s;
        return rc(rc::LengthStep) > 0.f ? rc(rc::LengthStep) : u() / 16.f;
    }
    // The gasket diameter step; a step that would not advance is the length step, else
    // 1/16 in.
    float slideStep() const {
        const float s = diameterStep();
        if (s > 0.f) return s;
        return rc(rc::LengthStep) > 0.f ? rc(rc::LengthStep) : u() / 16.f;
    }
    float givenCircle() const { return w_(cw::BoltCircle1); }
    // The pressure of the bolt count estimate: side 1's, the larger of both sides when the
    // joint kind (work word 5) makes the larger pressure govern.
    float governingPressure() {
        const bool both = w_(cw::PressureArrangement) > 1.f;
        return std::max(std::fabs(out(rw::Pressure1)), both ? std::fabs(out(rw::Pressure2)) : 0.f);
    }

    // The bolting material for the bolt size and its allowables Sb (design) and Sa
    // (ambient); false when a positive Sb or Sa cannot be had.
    bool boltAllowables(float size) {
        float material = w_(cw::BoltMaterial);
        if (!(material > 0.f)) {
            const float family = rc(rc::DesignCodeCopy);
            material = family == 2.f ? 2600.f : family == 3.f ? 3703.f : code::kDefaultBoltingMaterialAsme;
            w_(cw::BoltMaterial) = material;
        }
        const bool given = w_(cw::BoltDesignAllowable) > 0.f && w_(cw::BoltAmbientAllowable) > 0.f;
        if (!given) {
            const float atSize = w_(cw::BoltSize) > 0.f ? w_(cw::BoltSize) : size;
            const BoltMaterialChoice c = boltMaterialAtSize(e_, material, atSize, ambientTemperature());
            if (c.capped)
                hostStatusLine(e_, kStatusLevel,
                               " V_SPCFL - bolting material lookups did not settle; the last stands");
            material = c.material;
        }
        boltMaterial_ = material;
        // The bolts clamp both faces of the joint: their allowable is the one at the larger
        // of the two side temperatures, the temperature the joint's MAWP row names (a
        // fixed tubesheet clamped by its channel flange included: its shell side faces the
        // bolts as much as the channel does).
        const float t = std::max(w_(cw::TemperatureSide1), w_(cw::TemperatureSide2));
        if (given) {
            sb_ = w_(cw::BoltDesignAllowable);
            sa_ = w_(cw::BoltAmbientAllowable);
        } else if (!(material == lastBoltMaterial_ && t == lastBoltTemperature_ && lastSb_ > 0.f)) {
            sb_ = allowable(material, t);
            float ta = ambientTemperature();
            PROP(e_, propcode::Allowable, material, ta, 0.f, 0.f);
            sa_ = std::max(e_.materials.matProp(1), 0.f);
            out(rw::BoltAmbientData) = e_.materials.matProp(4);
            if (rc(rc::DesignCodeCopy) == 2.f)
                for (long i = 0; i < 4; ++i) out(rw::BoltData1 + i) = e_.materials.matProp(2 + i);
        } else {
            sb_ = lastSb_;
            sa_ = lastSa_;
        }
        lastBoltMaterial_ = material;
        lastBoltTemperature_ = t;
        lastSb_ = sb_;
        lastSa_ = sa_;
        out(rw::BoltMaterial) = material;
        boltYield(material);
        return sb_ > 0.f && sa_ > 0.f;
    }

    // Yield stress of the bolting and the stress limit into the bolting slot's columns.
    void boltYield(float material) {
        const long slotNo = static_cast<long>(codeOf(w_(cw::BoltingSlot)));
        float t = ambientTemperature();
        PROP(e_, propcode::GeneralData, material, t, 0.f, 0.f);
        const float sy = e_.materials.matProp(20);
        boltYield_ = std::isfinite(sy) ? sy : 0.f;
        // The nozzle boltings 131 to 140 take the columns at the call's first evaluation.
        const bool nozzle = slotNo >= 131 && slotNo <= 140 && firstBoltYield_;
        firstBoltYield_ = false;
        if ((slotNo < 101 || slotNo > 106) && !nozzle) return;
        float f = 0.9f;
        if (in(in::BoltStressPercent) > 0.f) f = std::min(in(in::BoltStressPercent) / 100.f, 1.f);
        namespace bo = cells::bolting;
        e_.master.M(bo::BoltYieldStress, slotNo) = std::isfinite(sy) ? sy : 0.f;
        e_.master.M(bo::BoltStressLimit, slotNo) = std::isfinite(sy) ? f * sy : 0.f;
    }

    // The bolt table ran out: message 936 (or 1) with the largest size; the call ends.
    void tableEnd() {
        const BoltTable& tb = e_.materials.boltTable;
        const long n = static_cast<long>(std::clamp<std::int64_t>(tb.count, 0, BoltTable::kRows));
        const float largest = n > 0 ? tb.size(n) * u() : 0.f;
        const bool numbered = rc(rc::BoltTableEndNote) == 1.f || n == 29;
        PUTMSG(e_, numbered ? code::msgno::BoltTableEndNumbered : code::msgno::BoltTableEnd,
               msg::Limit, 0, 0, 0, largest);
        ended_ = true;
    }

    // No bolting can be had (a bolt allowable not positive): message 244; the call ends.
    void noBolting() {
        PUTMSG(e_, code::msgno::NoFeasibleBolting, msg::Limit, 0, 0, 0, 0.f, ab_);
        ended_ = true;
    }

    Bolt boltOfRow(long index) const {
        const BoltTable& tb = e_.materials.boltTable;
        Bolt b;
        b.index = index;
        b.root = boltRootArea(e_, tb, index);
        if (index < 1 || index > tb.count || index > BoltTable::kRows) return b;
        b.d = tb.size(index) * u();
        b.E = tb.edge(index) * u();
        b.R = tb.radial(index) * u();
        b.spacing = tb.spacing(index) * u();
        const bool radialTypes = inRange(s1_.type, 18, 20) || inRange(s1_.type, 25, 27) ||
                                 inRange(s1_.type, 40, 42);
        b.edge = radialTypes || b.d > 1.5f * u() ? b.R : b.E;
        if (in(in::BoltWideSpacing) == 2.f) b.edge = b.R;
        return b;
    }

    // The gasket loads of both gaskets at the current diameters and widths, with the
    // equivalent pressure of the external loads; then the required bolt area Am.
    // Every evaluation works on the gaskets as they now stand: a slid or widened gasket has
    // a new inside diameter, so its pass-partition ribs, G and loads are formed again, and
    // the gasket words of the record follow, so that the copy made after the side-1 flange
    // load carries the G of the design in hand.
    void evaluateGaskets() {
        ribs();
        ribs2();
        const bool div2 = in(in::DivisionFlag) == 2.f;
        const float moment = out(rw::ExternalMoment), force = out(rw::ExternalForce);
        const auto one = [&](Gasket& g, const Side& s, long givenG, float pressure, long peqWord,
                             MasterCell peqCell, long pair) {
            seatingWidth(g, givenG == cw::ReactionDiameter1 ? cw::EffectiveWidth1 : cw::EffectiveWidth2);
            reaction(g, s, givenG);
            if (pair == 0) {
                lapSide(true);
                if (!hasGasket2()) lapSide(false);
            } else {
                if (!(g2_.G > 0.f)) g2_.G = g1_.G;
                lapSide(false);
            }
            fullFaceLevers(g, s, pair);
            const float peq = div2 ? 0.f : equivalentPressure(moment, force, g.G);
            out(peqWord) = peq;
            e_.master.M(peqCell) = peq;
            loads(g, pressure + peq, pair == 0 ? rw::ExternalLoad1 : rw::ExternalLoad2,
                  pair == 0 ? out(rw::External1) : out(rw::External2), pair);
        };
        one(g1_, s1_, cw::ReactionDiameter1, out(rw::Pressure1), rw::EquivalentPressure1,
            cells::flange::ExternalLoadPressure1, 0);
        if (hasGasket2()) {
            one(g2_, s2_, cw::ReactionDiameter2, out(rw::Pressure2), rw::EquivalentPressure2,
                cells::flange::ExternalLoadPressure2, 1);
            if (!(g2_.G > 0.f)) g2_.G = g1_.G;
        }
        lapRingLoad_ = std::max(xfl().operatingLoad1, hasGasket2() ? xfl().operatingLoad2 : 0.f);
        raiseToMinimumLoad(xfl().operatingLoad1, xfl().seatingLoad1);
        if (hasGasket2()) raiseToMinimumLoad(xfl().operatingLoad2, xfl().seatingLoad2);
        float wm1 = xfl().operatingLoad1;
        if (div2 && g1_.G > 0.f) wm1 += std::max(force, 0.f) + 4.f * std::max(moment, 0.f) / g1_.G;
        const auto area = [&](float w1, float w2) {
            return std::max(w1 / sb_, w2 / sa_);
        };
        am1_ = area(wm1, xfl().seatingLoad1);
        am2_ = hasGasket2() ? area(xfl().operatingLoad2, xfl().seatingLoad2) : 0.f;
        am_ = std::max({am1_, am2_, w_(cw::MinimumBoltArea)});
        record();
    }

    // A gasket covering the flange face out to the flange OD (input FullFaceGasket = 1) reacts
    // inside and outside the bolt circle: the lever arms of the face give G, b,
    // the gasket's inside diameter, its OD and width (the flange OD and the face width, each
    // when not given) and the factor f = hG / hR that adds its share to Wm2 and Hp. The rating
    // passes take the same levers as the design: a rating at the ordinary gasket G (the
    // gasket OD less 2b) would load the flange with a larger end force than it was designed
    // for and rate it below its design pressure.
    void fullFaceLevers(Gasket& g, const Side& s, long pair) {
        float& f = pair == 0 ? leverFactor1_ : leverFactor2_;
        f = 0.f;
        if (!fullFaceJoint() || !(flangeOD_ > 0.f) || !(bc_ > 0.f))
            return;
        float d = 0.f;
        const LeverArms l = FFLEVR(e_, s.cylinderOD, s.bore, static_cast<float>(s.cls), s.type, d,
                                   flangeOD_, bc_);
        g.G = l.Gr;
        g.b = l.q;
        (pair == 0 ? xfl().effectiveWidth1 : xfl().effectiveWidth2) = l.q;
        g.id = d;
        if (!(w_(pair == 0 ? cw::GasketOD1 : cw::GasketOD2) > 0.f)) g.od = flangeOD_;
        if (!(w_(pair == 0 ? cw::GasketWidth1 : cw::GasketWidth2) > 0.f)) g.N = l.p;
        f = l.ratio;
        const long first = pair == 0 ? rw::FullFaceOD1 : rw::FullFaceOD2;
        out(first) = flangeOD_;
        out(first + 1) = d;
        out(first + 2) = l.hG;
    }

    // A given minimum flange design bolt load raises the load that governs the bolt area
    // (Wm1 at the design allowable Sb, or Wm2 at the ambient allowable Sa).
    void raiseToMinimumLoad(float& wm1, float& wm2) const {
        const float minimum = w_(cw::MinimumBoltLoad);
        if (!(minimum > 0.f) || !std::isfinite(minimum) || !(sb_ > 0.f) || !(sa_ > 0.f)) return;
        float& governing = wm1 / sb_ >= wm2 / sa_ ? wm1 : wm2;
        governing = std::max(governing, minimum);
    }

    // The bolt stress S = load / Ab of input 1105 = 2: the allowables become S.
    void raisedBoltStress(float load) {
        if (!(ab_ > 0.f)) return;
        const float s = load / ab_;
        sb_ = sa_ = s;
        const long slotNo = static_cast<long>(codeOf(w_(cw::BoltingSlot)));
        const float limit = slotNo >= 101 && slotNo <= 106
                                ? e_.master.M(cells::bolting::BoltStressLimit, slotNo)
                                : 0.f;
        PUTMSG(e_, code::msgno::BoltStressRaised, msg::Note, 0, 0, 0, s, limit);
    }

    // Bolt areas of a given flange thickness: the least area, and the seating load the
    // bolts carry.
    void givenThicknessAreas() {
        if (!(w_(cw::Thickness1) > 0.f || w_(cw::Thickness2) > 0.f)) return;
        ab_ = static_cast<float>(n_) * bolt_.root;
        if (ab_ < w_(cw::MinimumBoltArea))
            PUTMSG(e_, code::msgno::BoltAreaBelowMinimum, msg::Warning, 0, 0, 0,
                   w_(cw::MinimumBoltArea), ab_);
        if (seatingChecked_ || special()) return;
        if (!(rc(rc::UnitsSetUp) != 1.f || odGiven())) return;
        const float need1 = w_(cw::Thickness1) > 0.f ? xfl().seatingLoad1 / sa_ : 0.f;
        const float need2 = w_(cw::Thickness2) > 0.f && hasGasket2() ? xfl().seatingLoad2 / sa_ : 0.f;
        const float need = need1 > ab_ ? need1 : need2 > ab_ ? need2 : 0.f;
        if (!(need > 0.f)) return;
        seatingChecked_ = true;
        if (in(in::RaisedAllowableOption) == 2.f)
            raisedBoltStress(need * sa_);
        else if (designMode())
            PUTMSG(e_, code::msgno::BoltsBelowSeating, msg::Warning, 0, 0, 0, ab_, need);
    }

    // Required gasket inside diameters of the joint, as the gasket rules formed them.
    void keepRequiredIDs() {
        req1_ = g1_.id;
        req2_ = g2_.id;
    }

    // The estimates of a new bolt size: bolt circle, bolt count and its limits.
    void sizeEstimates() {
        lapWeldDiameters();
        const float D = std::max(out(rw::WeldDiameter1), out(rw::WeldDiameter2));
        bc_ = D + 2.f * bolt_.edge;
        if (configuration() == 2.f)
            bc_ = std::max(out(rw::WeldDiameter2), out(rw::WeldDiameter1)) + 2.f * bolt_.edge;
        if (w_(cw::CircleFromGasket) > 0.f)
            bc_ = std::max(s1_.cylinderOD + 2.f * g1_.N + 0.5f * u() + bolt_.d,
                           out(rw::WeldDiameter1) + 0.375f * u() + bolt_.d);
        const float givenOD = std::max(w_(cw::GasketOD1), w_(cw::GasketOD2));
        if (givenOD > 0.f) bc_ = std::max(bc_, givenOD + bolt_.d + 0.5f * u());
        if (in(in::BoltWideSpacing) == 2.f)
            bc_ = std::max(bc_, s1_.cylinderOD + 2.f * BLTRAD(e_, bolt_.d));
        minCircle_ = bc_;
        if (givenCircle() > 0.f) bc_ = givenCircle();
        BoltCountArgs a;
        a.N = g1_.N;
        a.m = g1_.m;
        a.y = g1_.y;
        a.D = D;
        a.Sf = pairConfiguration() ? std::max(s1_.designAllowable, s2_.designAllowable)
                                   : s1_.designAllowable;
        a.P = governingPressure();
        a.d = bolt_.d;
        a.boltCircle = bc_;
        a.largerCylinderOD = std::max(s1_.cylinderOD, s2_.cylinderOD);
        const BoltCountEstimate est = estimateBoltCount(e_, a);
        nMin_ = est.nMin;
        long n = countFromArea(previousArea_, bolt_.root);
        if (w_(cw::BoltCount) > 0.f && w_(cw::BoltCount) < 1.0e6f)
            n = static_cast<long>(w_(cw::BoltCount));
        n_ = std::max(n, nMin_);
        nMax_ = maxBoltCount(bc_, bolt_.spacing);
        out(rw::MinBoltSpacing) = bolt_.spacing;
    }

    // A lap side, or side 2 behind a loose backing flange, needs room for the nut past the
    // lap ring: the diameter the circle is built on becomes cylinder OD + 2 slip-on legs +
    // 2 gasket widths (at least the least width at the lap welds, else 1/2 in) + 5/8 in +
    // d - 2 edge values, at least the cylinder OD; the weld there is the slip-on leg.
    void lapWeldDiameters() {
        const bool backing = w_(cw::BackingMaterial) > 0.f;
        if (!(s1_.cls == 2 || s2_.cls == 2 || backing)) return;
        const float product = rc(rc::MinGasketWidth) * rc(rc::StdLengthFactor);
        const float least = rc(rc::UnitsSetUp) == 1.f && product > 0.f ? product : 0.5f * u();
        const float ring = 2.f * std::max(g1_.N, least);
        const auto lapW = [&](const Side& s) {
            return std::max(s.cylinderOD + 2.f * s.slipLeg + ring + 0.625f * u() + bolt_.d -
                                2.f * bolt_.edge,
                            s.cylinderOD);
        };
        if (s2_.present && (s2_.cls == 2 || backing)) {
            out(rw::WeldDiameter2) = lapW(s2_);
            out(rw::BackWeld2) = s2_.slipLeg;
        }
        if (s1_.cls == 2 || lapFlag()) {
            out(rw::WeldDiameter1) = lapW(s1_);
            out(rw::BackWeld1) = s1_.slipLeg;
        }
        if (backing) xfl().weldDiameter58 = s2_.cylinderOD + 2.f * s2_.slipLeg + ring;
    }

    static bool guideRinged(float material) {
        return isType(material, {1383, 1384, 1388, 1389, 1390, 1391});
    }
    bool hasGuideRing() const {
        return guideRinged(g1_.material) || (hasGasket2() && guideRinged(g2_.material));
    }

    // A gasket with an outer guide ring: the ring around the gasket pushes the bolts out to
    // ring OD + d + clearance (a given circle stays), and the flange OD with them. With
    // `moveCircle` false the circle and flange OD in hand stay (a given flange OD, the
    // sliding and the final circle) and only the rings are formed.
    void guideRings(bool moveCircle = true) {
        if (!hasGuideRing()) return;
        GuideRingArgs a;
        a.boltDiameter = bolt_.d;
        a.material1 = g1_.material;
        a.gasketOD1 = g1_.od;
        a.material2 = hasGasket2() ? g2_.material : 0.f;
        a.gasketOD2 = hasGasket2() ? g2_.od : 0.f;
        a.givenBoltCircle = moveCircle ? givenCircle() : bc_;
        a.boltCircle = bc_;
        a.edgeDistance = bolt_.E;
        a.boltCircleStep = circleStep();
        OUTRNG(e_, a);
        out(rw::RingDatum1) = a.ringOD1;
        out(rw::RingDatum2) = a.ringOD2;
        ringOD1_ = a.ringOD1;
        ringOD2_ = a.ringOD2;
        if (!moveCircle) return;
        if (std::isfinite(a.boltCircle) && a.boltCircle > bc_) bc_ = a.boltCircle;
        flangeOD_ = flangeOutsideDiameter(e_, bc_, bolt_.E);
        largest_ = RNDINC(bc_ - bolt_.d - clearance(), -1.f, step());
    }
    float ringOD1_ = 0.f, ringOD2_ = 0.f;  // guide-ring ODs of the gaskets (0: no ring)

    float clearance() const {
        if (w_(cw::BoltClearance) > 0.f) return w_(cw::BoltClearance);
        if (w_(cw::ClassSelector) == 100.f && configuration() == 1.f) return 0.124f * u();
        return 0.499f * u();
    }

    bool fixedGasket() const { return w_(cw::GasketFixed) > 0.f || w_(cw::GasketFixedToo) == 4.f; }

    // A gasket that covers the flange face out to the flange OD: its width is the face.
    bool fullFaceJoint() const { return bodyflange::fullFaceFacing(e_); }

    // The gasket ODs from the required inside diameters and widths (given ODs stay).
    void gasketODs() {
        if (fixedGasket() || s1_.type == 19.f) return;
        const float basis = configuration() == 4.f && hasGasket2() ? std::max(req1_, req2_) : req1_;
        if (!(w_(cw::GasketOD1) > 0.f)) g1_.od = RNDINC(basis + 2.f * g1_.N, 1.f, slideStep());
        if (hasGasket2() && !(w_(cw::GasketOD2) > 0.f))
            g2_.od = RNDINC((configuration() == 4.f ? basis : req2_) + 2.f * g2_.N, 1.f, slideStep());
    }

    SearchTraceValues traceValues() const {
        return {bolt_.d, bc_, g1_.N, g1_.od, g2_.N, g2_.od, largest_};
    }

    // The bolt-circle loop of one bolt size, from its head or from the gasket inside
    // diameters (step 5).
    Next circleLoop(Next entry) {
        bool head = entry == Next::Head;
        for (;;) {
            if (head) {
                if (n_ > 0 && givenCircle() <= 0.f &&
                    kPi * bc_ / static_cast<float>(n_) < bolt_.spacing)
                    bc_ = bolt_.spacing * static_cast<float>(n_) / kPi;
                bc_ = givenCircle() > 0.f ? givenCircle() : RNDINC(bc_, 1.f, circleStep());
                largest_ = RNDINC(bc_ - bolt_.d - clearance(), -1.f, step());
                gasketODs();
                flangeOD_ = flangeOutsideDiameter(e_, bc_, bolt_.E);
                guideRings();
            }
            head = true;
            g1_.id = g1_.od - 2.f * g1_.N;
            if (hasGasket2()) g2_.id = g2_.od - 2.f * g2_.N;
            traceSearchPoint(e_, SearchPoint::B, traceValues());
            if (s1_.type == 19.f || fixedGasket() || fullFaceJoint()) break;
            const float widest = std::max(g1_.od, hasGasket2() ? g2_.od : 0.f);
            if (widest > largest_ && givenCircle() <= 0.f) {
                if (best_.exists) return Next::NextSize;
                largest_ = widest;
                bc_ = RNDINC(widest + bolt_.d + clearance(), 1.f, circleStep());
                flangeOD_ = flangeOutsideDiameter(e_, bc_, bolt_.E);
            }
            if (g1_.id >= req1_ - 0.0001f) break;
            ++passes_;
            const bool soft = g1_.y < 1000.f * stressFactor() &&
                              (hasGasket2() ? g2_.y : 0.f) < 1000.f * stressFactor();
            if (soft) {
                if (!soft277_) {
                    soft277_ = true;
                    PUTMSG(e_, code::msgno::LowSeatingStress, msg::Warning);
                }
                if (!widened_) break;
            }
            if (givenCircle() <= 0.f) bc_ += circleStep();
            if (passes_ == 16) PUTMSG(e_, code::msgno::BoltCirclePasses, msg::Warning);
            if (passes_ > kCirclePasses) break;
            // The next pass keeps the circle and the ODs it has.
            if (givenCircle() <= 0.f) bc_ = RNDINC(bc_, 1.f, circleStep());
        }
        return evaluation();
    }

    float stressFactor() const { return rc(rc::StressFactor) > 0.f ? rc(rc::StressFactor) : 1.f; }

    // The flange load analysis of one side for the current geometry; its required
    // thickness.
    float flangeLoad(const Side& s, const Gasket& g, float pressure, float otherPressure,
                     float temperature, float otherTemperature, float weldDiameter,
                     float hubLength, float givenThickness, std::int64_t flag, float hp, float h) {
        out(flgrec::BoltRootArea) = ab_;
        out(flgrec::DesignBoltLoad) = w_load_;
        out(flgrec::Bore) = s.bore;
        FlangeLoadArgs a;
        a.HGPXI = hp;
        a.GMX = g.G;
        a.SIDX = s.bore;
        a.DPRES = pressure;
        a.SODX = s.cylinderOD;
        a.AVAN = static_cast<float>(s.cls);
        a.XSTFOP = s.designAllowable;
        a.WELODX = weldDiameter;
        a.HYDXI = h;
        a.IFLG = flag;
        a.XSTFAT = s.ambientAllowable;
        a.XMFAC = g.m;
        a.HVALX = hubLength;
        a.HGYXI = flag == 0 ? xfl().seatingLoad1 : xfl().seatingLoad2;
        a.WOPX = flag == 0 ? xfl().operatingLoad1 : xfl().operatingLoad2;
        a.ATKZ = s.g0;
        a.FDZ = flangeOD_;
        a.BCZ = bc_;
        a.XNDBZ = bolt_.d;
        a.XNOBZ = static_cast<float>(n_);
        a.XSTBOP = sb_;
        a.XSTBAT = sa_;
        a.TDTEMP = temperature;
        a.SDPSIG = otherPressure;
        a.SDTEMP = otherTemperature;
        a.TKSF = givenThickness;
        // The attached wall's own allowables: at operation the design value (in the cold
        // rating its ambient value), at ambient its ambient value, the design value when
        // none is given.
        const bool side1 = &s == &s1_;
        a.VESSTO = wallAllowable(side1);
        a.VESSTA = wallAmbientAllowable(side1);
        a.TFLTY = s.type;
        a.CA = s.corrosion;
        a.WSOPT = flangeLoadOption_;
        a.EMODDES = modulus(s.material, temperature);
        a.EMODRMTEMP = modulus(s.material, ambientTemperature());
        if (rc(rc::UnitsSetUp) == 2.f) {
            // The alternative run mode gives the moduli as inputs (10^6 stress units).
            if (in(in::AltFlangeModulusDesign) > 0.f)
                a.EMODDES = in(in::AltFlangeModulusDesign) * 1.0e6f;
            if (in(in::AltFlangeModulusAmbient) > 0.f)
                a.EMODRMTEMP = in(in::AltFlangeModulusAmbient) * 1.0e6f;
        }
        // A rating pass asks the analysis for the flange's maximum allowable pressure at its
        // given thickness; the search re-evaluates the flange at most at the pressure the
        // bolting carries.
        if (ratingMode()) {
            a.XMAWP = w_(cw::Mode);
            a.BPSIG = flag == 0 ? xfl().boltPressure1 : xfl().boltPressure2;
            // The bolts also carry the other gasket of the joint at its own pressure.
            a.ARBRQ = std::max(flag == 0 ? am2_ : am1_, w_(cw::MinimumBoltArea));
            // The side-2 flange is loaded by its own gasket, not by gasket 1's width and
            // factors.
            if (flag != 0 && !gasketBlockCleared())
                e_.flanges.gasket = {g.b, g.m, g.ribLength, g.ribWidth, g.y};
        }
        V_FLLOAD(e_, a);
        // The thickness the analysis worked its stresses at: the flange thickness t the
        // flange report prints.
        const auto finite = [](float v) { return std::isfinite(v) ? v : 0.f; };
        (flag == 0 ? xfl().thickness1 : xfl().thickness2) = finite(a.TKAS);
        if (ratingMode()) (flag == 0 ? xfl().mawp1 : xfl().mawp2) = finite(a.DMAWP);
        const float t = a.THACT > 0.f ? a.THACT : a.TKAS;
        return std::isfinite(t) ? t : 0.f;
    }

    // Modulus of elasticity of a flange material at a temperature, in stress units.
    float modulus(float material, float temperature) {
        float t = temperature;
        PROP(e_, propcode::Modulus, material, t, 0.f, 0.f);
        const float m = e_.materials.matProp(1) * 1.0e6f;
        return std::isfinite(m) && m > 0.f ? m : 0.f;
    }

    // Allowable stress of the wall welded to a side: its design value (allowable over its
    // divisor, a divisor of 0 counting as 1), or in an uncorroded rating the given ambient
    // value.
    float wallAllowable(bool side1) const {
        const float ambient = w_(side1 ? cw::WallAmbient1 : cw::WallAmbient2);
        return uncorrodedMode() && ambient > 0.f ? ambient : wallDesignAllowable(side1);
    }
    float wallDesignAllowable(bool side1) const {
        const float divisor = w_(side1 ? cw::CylinderDivisor1 : cw::CylinderDivisor2);
        const float design = w_(side1 ? cw::CylinderAllowable1 : cw::CylinderAllowable2) /
                             (divisor != 0.f ? divisor : 1.f);
        return std::isfinite(design) ? design : 0.f;
    }

    // Allowable stress of the wall at ambient temperature (work word 16 or 17), its design
    // value when not given.
    float wallAmbientAllowable(bool side1) const {
        const float ambient = w_(side1 ? cw::WallAmbient1 : cw::WallAmbient2);
        return ambient > 0.f && std::isfinite(ambient) ? ambient : wallDesignAllowable(side1);
    }

    // The stress limits the flange analysis holds each side to.
    void stressLimits() {
        out(rw::FlangeStressLimit1) = 1.5f * s1_.designAllowable;
        out(rw::WallStressLimit1) = (s1_.cls == 3 ? 2.5f : 1.5f) * wallAllowable(true);
        if (!s2_.present) return;
        out(rw::FlangeStressLimit2) = 1.5f * s2_.designAllowable;
        out(rw::WallStressLimit2) = (s2_.cls == 3 ? 2.5f : 1.5f) * wallAllowable(false);
    }

    // Both flanges for the bolt load W.
    void flangeLoads() {
        w_load_ = flangeLoadOption_ == 2.f ? ab_ * sa_ : (am_ + ab_) / 2.f * sa_;
        out(rw::DesignBoltLoad) = w_load_;
        out(rw::LoadOverEndForce) = w_load_ - hydrostatic1_;
        if (special()) {
            t1_ = t2_ = 0.f;
            ringMoments();
            return;
        }
        // The bolt areas belong to the flange's loads: written before the side-1 words are
        // copied for side 1.
        out(rw::RequiredArea2) = am2_;
        out(rw::RequiredArea1) = am1_;
        out(rw::RequiredArea) = am_;
        if (ratingMode()) boltLimitedPressures();
        t1_ = flangeLoad(s1_, g1_, out(rw::Pressure1), out(rw::Pressure2), w_(cw::TemperatureSide1),
                         w_(cw::TemperatureSide2), out(rw::WeldDiameter1), s1_.hubLength > 0.f ? s1_.hubLength : s1_.backWeld,
                         w_(cw::Thickness1), 0, contact1_, hydrostatic1_);
        for (long i = 101; i <= 180; ++i) out(i + 80) = out(i);
        for (long i = 309; i <= 324; ++i) out(i + 16) = out(i);
        stressLimits();
        t2_ = 0.f;
        if (s2_.present && s2_.designAllowable > 0.f && hasGasket2())
            t2_ = flangeLoad(s2_, g2_, out(rw::Pressure2), out(rw::Pressure1),
                             w_(cw::TemperatureSide2), w_(cw::TemperatureSide1),
                             out(rw::WeldDiameter2), s2_.hubLength > 0.f ? s2_.hubLength : s2_.backWeld, w_(cw::Thickness2), 1,
                             contact2_, hydrostatic2_);
    }

    // The table-end rule: the next size while sizes remain; at the table end at most five
    // retries on a circle wide enough for the count, then message 244.
    Next tableEndRule() {
        const BoltTable& tb = e_.materials.boltTable;
        const bool fullFace = fullFaceJoint();
        if (fullFace) noteShortfall();
        if (bolt_.index < tb.count) return Next::NextSize;
        if (fullFace) return nearestBolting();
        const float deficit = am_ - ab_;
        if (retries_ < kTableRetries && (!haveDeficit_ || deficit <= lastDeficit_)) {
            ++retries_;
            haveDeficit_ = true;
            lastDeficit_ = deficit;
            if (givenCircle() <= 0.f) bc_ = bolt_.spacing * static_cast<float>(n_) / 3.1415f;
            nMax_ = std::max(nMax_, n_);
            return Next::Head;
        }
        if (best_.exists) return restoreBest();
        PUTMSG(e_, code::msgno::NoFeasibleBolting, msg::Limit, 0, 0, 0, am_, ab_);
        infeasible_ = true;
        settled_ = true;
        return Next::Step5;
    }

    // A full-face gasket covers the flange face out to the flange OD, so a wider bolt circle
    // widens the face and its seating load with it: the seating load grows with the square
    // of the circle, the bolting that fits on it only in proportion. The table-end retries
    // on a wider circle cannot close the deficit; they only inflate the joint. Each size
    // that falls short is remembered with the most bolts its circle takes, and when no size
    // carries the load the joint is left at the size that comes nearest (the least Am / Ab),
    // with message 244 on the areas of that size as finally evaluated.
    void noteShortfall() {
        const float ab = static_cast<float>(fittingCount()) * bolt_.root;
        if (!(ab > 0.f) || !(am_ > 0.f) || !std::isfinite(am_)) return;
        const float ratio = am_ / ab;
        if (nearest_.index == 0 || ratio < nearest_.ratio)
            nearest_ = {bolt_.index, ratio, am_, ab};
    }

    // A size whose most bolts carry the load (ratio at most 1) came here for the count
    // margin only: it is kept without message 244.
    Next nearestBolting() {
        infeasible_ = true;
        const bool noted = nearest_.index > 0;
        shortOfLoad_ = !(noted && nearest_.ratio <= 1.f);
        if (noted && nearest_.index != bolt_.index) {
            revisit_ = nearest_.index;
            return Next::NextSize;
        }
        n_ = fittingCount();
        settled_ = true;
        return Next::Step5;
    }

    // The most bolts the circle of the size in hand takes, at least 4.
    long fittingCount() const { return std::max(nMax_, 4L); }

    Next restoreBest() {
        n_ = best_.n;
        g1_.od = best_.od1;
        g2_.od = best_.od2;
        g1_.N = best_.N1;
        g2_.N = best_.N2;
        bc_ = best_.bc;
        largest_ = RNDINC(bc_ - bolt_.d - clearance(), -1.f, step());
        flangeOD_ = flangeOutsideDiameter(e_, bc_, bolt_.E);
        settled_ = true;
        return Next::Step5;
    }

    // Gasket sliding: both ODs grow by the gasket diameter step while one still fits.
    Next slide() {
        if (settled_) return Next::Done;
        // A given gasket OD stays where it is.
        const bool move1 = !(w_(cw::GasketOD1) > 0.f) && !fixedGasket();
        const bool move2 = hasGasket2() && !(w_(cw::GasketOD2) > 0.f) && !fixedGasket();
        if (!move1 && !move2) return best_.exists ? restoreBest() : (settled_ = true, Next::Step5);
        if (move1) g1_.od += slideStep();
        if (move2) g2_.od += slideStep();
        traceSearchPoint(e_, SearchPoint::C, traceValues());
        bool fits = g1_.od <= largest_ || (hasGasket2() && g2_.od <= largest_);
        if (hasGuideRing()) {
            // Ringed gaskets slide while both guide rings stay inside the bolts.
            guideRings(false);
            fits = ringOD1_ < largest_ && ringOD2_ < largest_;
        }
        if (fits) return Next::Step5;
        if (best_.exists) return restoreBest();
        settled_ = true;
        return Next::Step5;
    }

    // The crushing check: a gasket narrower than Nmin = Ab Sa / (2 pi y G) is widened.
    // A gasket widened in configurations 3 and 4 gives the other gasket its width (and, in
    // configuration 4, gasket 2 gives gasket 1 its own); the message 300 once per call.
    bool widenForCrushing(bool mayWiden) {
        bool any = false;
        // A full-face gasket already covers the whole face: it has no width to gain inside
        // the bolts (widened, the next evaluation gives it the face width again, and the
        // search would turn without end); a face narrower than the crushing minimum is
        // reported with the finished design (message 214).
        mayWiden = mayWiden && !odGiven() && s1_.type != 19.f && !fullFaceJoint();
        const auto one = [&](Gasket& g, long given) {
            const Crushing c = crushingCheck(ab_ * sa_, g.y, g.G, g.N, g.ribLength, g.ribWidth);
            const bool first = &g == &g1_;
            (first ? xfl().minimumWidth1 : xfl().minimumWidth2) = c.nmin;
            out(first ? rw::BoltUpStress1 : rw::BoltUpStress2) = c.boltUpStress;
            if (!mayWiden || !(c.nmin > g.N) || w_(given) > 0.f) return false;
            if (rc(rc::CrushingNoteOn) != 0.f && !widenedNote_) {
                widenedNote_ = true;
                PUTMSG(e_, code::msgno::GasketWidened, msg::Warning, 0, 0, 0, c.nmin, g.N);
            }
            g.N = RNDINC(c.nmin, 1.f, step());
            any = true;
            return true;
        };
        const bool wide1 = one(g1_, cw::GasketWidth1);
        if (wide1 && hasGasket2() && !(w_(cw::GasketWidth2) > 0.f)) g2_.N = std::max(g2_.N, g1_.N);
        const bool wide2 = hasGasket2() && one(g2_, cw::GasketWidth2);
        if (wide2 && configuration() == 4.f && !(w_(cw::GasketWidth1) > 0.f))
            g1_.N = std::max(g1_.N, g2_.N);
        if (any) widened_ = true;
        return any;
    }

    // One evaluation of the joint at the current bolt size, count, circle and gaskets.
    Next evaluation() {
        if (++evaluations_ > kEvaluations) {
            hostStatusLine(e_, kStatusLevel,
                           " V_SPCFL - the design search did not settle; the call ends");
            ended_ = true;
            return Next::End;
        }
        evaluateGaskets();
        givenThicknessAreas();
        const bool fixedGeometry = odGiven() || ratingMode();
        for (;;) {
            ab_ = static_cast<float>(n_) * bolt_.root;
            if (ab_ >= am_ || fixedGeometry || special() || settled_) break;
            if (best_.exists && (n_ + 4 > nMax_ ||
                                 kPi * bc_ / static_cast<float>(n_ + 4) < bolt_.spacing))
                return slide();
            n_ += 4;
            if (n_ > nMax_) return tableEndRule();
            if (kPi * bc_ / static_cast<float>(n_) < bolt_.spacing) return Next::Head;
        }
        if (ab_ >= am_) areaFound_ = true;
        if (widenForCrushing(!fixedGeometry && !settled_)) {
            gasketODs();
            const float widest = std::max(g1_.od, hasGasket2() ? g2_.od : 0.f);
            if (widest <= largest_ || !best_.exists) return Next::Head;
            return slide();
        }
        flangeLoads();
        // A gasket with a guide ring is not slid: the first design that fits is final.
        if (hasGuideRing()) settled_ = true;
        if (settled_ || fixedGeometry) return Next::Done;
        // Acceptance of the design as the best so far.
        // Flanges 22 and 23 take part only while gasket 2's outside diameter is not given.
        const bool shellRear = component() == 22 || component() == 23;
        if (s1_.type != 19.f && !fullFaceJoint() &&
            !(shellRear && w_(cw::GasketOD2) > 0.f)) {
            const float lever = (bc_ - g1_.G) / 2.f;
            const float factor = rc(rc::LeverThicknessFactor) > 0.f ? rc(rc::LeverThicknessFactor) : 1.f;
            const float total = t1_ + t2_;
            if ((lever <= std::max(t1_, t2_) * factor || !best_.exists) && total <= best_.total)
                best_ = {true, total, n_, g1_.od, g2_.od, g1_.N, g2_.N, bc_};
        } else {
            return Next::Done;
        }
        return slide();
    }

    // The bolt-size trials of the design search.
    void designSearch() {
        const BoltTable& tb = e_.materials.boltTable;
        long index = startIndex();
        bool first = true;
        const long trials = BoltTable::kRows + 2;
        // Sizes the table lists without their dimensions (root area, spacing, edge): the
        // search passes over them, and the user is told which sizes were never tried, since
        // the bolting found may be far larger than the load needs.
        float gapFrom = 0.f, gapTo = 0.f;
        const auto closeGap = [&] {
            if (gapFrom > 0.f && designMode())
                PUTMSG(e_, code::msgno::BoltSizesWithoutData, msg::Warning, 0, 0, 0, gapFrom, gapTo);
            gapFrom = gapTo = 0.f;
        };
        for (long trial = 0; trial < trials && !ended_; ++trial) {
            const long revisit = revisit_;
            revisit_ = 0;
            if (revisit > 0) {
                index = revisit;
            } else if (first && w_(cw::BoltSize) > 0.f) {
                const long row = boltRowOfSize(tb, w_(cw::BoltSize) / u() - 0.001f);
                index = row > 0 ? row : static_cast<long>(tb.count) + 1;
            } else {
                ++index;
            }
            first = false;
            traceSearchPoint(e_, SearchPoint::A, traceValues());
            if (tb.count <= 0 || index > tb.count) {
                closeGap();
                tableEnd();
                return;
            }
            previousArea_ = ab_;
            bolt_ = boltOfRow(index);
            if (index <= BoltTable::kRows && boltRowAtLeast(tb, tb.size(index)) != index) {
                if (!(gapFrom > 0.f)) gapFrom = bolt_.d;
                gapTo = bolt_.d;
            } else {
                closeGap();
            }
            if (!boltAllowables(bolt_.d)) {
                noBolting();
                return;
            }
            sizeEstimates();
            passes_ = 0;
            marginSteps_ = 0;
            if (revisit > 0) {
                // The nearest bolting of a full-face joint: the most bolts its circle takes.
                n_ = fittingCount();
                settled_ = true;
            }
            Next next = Next::Head;
            for (long guard = 0; guard <= kEvaluations; ++guard) {
                next = circleLoop(next);
                if (next == Next::Head || next == Next::Step5) continue;
                if (next == Next::Done && !finalSteps()) {
                    next = Next::Head;
                    if (marginSteps_ > kMarginSteps) {
                        next = Next::NextSize;
                        settled_ = false;
                        best_ = Best{};
                        break;
                    }
                    continue;
                }
                break;
            }
            if (next != Next::NextSize) return;
        }
    }

    // The first table row the search may try less one: by the class selector and the
    // minimum bolt size.
    long startIndex() const {
        const float selector = w_(cw::ClassSelector);
        long start = selector == 1.f ? 1 : selector == 3.f ? 2 : 0;
        float minimum = w_(cw::MinimumBoltSize);
        if (!(minimum > 0.f)) minimum = rc(rc::MinBoltSizeStd) * rc(rc::StdLengthFactor);
        if (in(in::MinBoltSize) > 0.f) minimum = in(in::MinBoltSize);
        minimum /= u();
        if (minimum > 0.f && minimum <= 0.5f) start = 0;
        if (minimum > 0.f) {
            const BoltTable& tb = e_.materials.boltTable;
            const long n = static_cast<long>(std::clamp<std::int64_t>(tb.count, 0, BoltTable::kRows));
            for (long i = 1; i <= n; ++i)
                if (tb.size(i) + 0.001f >= minimum) {
                    start = std::max(start, i - 1);
                    break;
                }
        }
        return start;
    }

    // After the final evaluation: lever arms, the final bolt area and its margin. False
    // when the bolt count grows for the margin (the area loop repeats).
    bool finalSteps() {
        finalRings();
        givenCircleMessage();
        out(rw::EdgeLever) = (flangeOD_ - bc_) / 2.f;
        out(rw::BoltLever1) = (bc_ - out(rw::WeldDiameter1)) / 2.f;
        out(rw::BoltLever2) = s2_.present ? (bc_ - out(rw::WeldDiameter2)) / 2.f : 0.f;
        if (!special() && ab_ < am_ - 0.05f) {
            if (in(in::RaisedAllowableOption) == 2.f) {
                const float load = std::max({xfl().operatingLoad1, xfl().seatingLoad1,
                                             xfl().operatingLoad2, xfl().seatingLoad2});
                raisedBoltStress(load);
                if (sb_ > 0.f) am_ = load / sb_;
            } else if (designMode()) {
                PUTMSG(e_, code::msgno::BoltAreaShort, msg::Warning, 0, 0, 0, ab_, am_);
            }
        }
        if (shortOfLoad_) {
            shortOfLoad_ = false;
            PUTMSG(e_, code::msgno::NoFeasibleBolting, msg::Limit, 0, 0, 0, am_, ab_);
        }
        if (ratingMode() || infeasible_) return true;
        // The gasket stress of gasket 1 under the full bolt load at bolt-up.
        const GasketStress gs =
            GSKSTS(e_, g1_.id, g1_.od, ab_, sa_, 0.f, kPi, g1_.material, g2_.material);
        out(rw::NetGasketStress) = gs.stress;
        out(rw::NetDeduction) = gs.ringAllowance;
        const bool countGiven = w_(cw::BoltCount) > 0.f;
        if (in(in::BoltUpGasketCheck) == 2.f && gs.stress < g1_.y && !countGiven && !odGiven())
            return moreBolts();
        boltUp();
        const float ratio = am_ > 0.f ? ab_ / am_ : 0.f;
        out(rw::AreaRatio) = ratio;
        const float margin = margin_;
        if (margin > 1.f && ratio < margin) {
            if (countGiven) {
                PUTMSG(e_, code::msgno::BoltMarginMissed, msg::Warning, 0, 0, 0, ratio, margin);
                return true;
            }
            if (odGiven()) return true;
            return moreBolts();
        }
        return true;
    }

    // The rings of the final design: the guide rings on the final circle; an inner ring's
    // gasket inside diameter (words 381, 383), raised to gasket 1's basis with its ring when
    // smaller; a fixed gasket back at its given ODs.
    void finalRings() {
        guideRings(false);
        if (innerRinged(g1_.material))
            out(rw::InnerRingBasis1) = std::max(g1_.id, innerBasis1_);
        if (hasGasket2() && innerRinged(g2_.material))
            out(rw::InnerRingBasis2) = std::max(g2_.id, innerBasis1_);
        if (fixedGasket()) {
            if (w_(cw::GasketOD1) > 0.f) g1_.od = w_(cw::GasketOD1);
            if (hasGasket2() && w_(cw::GasketOD2) > 0.f) g2_.od = w_(cw::GasketOD2);
        }
    }

    // Four more bolts for the bolt-up stress or the area margin; the area loop repeats
    // (false), on a circle wide enough for the count.
    bool moreBolts() {
        n_ += 4;
        ++marginSteps_;
        if (n_ > nMax_ && givenCircle() <= 0.f) {
            bc_ = bolt_.spacing * static_cast<float>(n_) / kPi;
            nMax_ = n_;
        }
        return false;
    }

    // The assembly bolt stress and tightening torque of each gasket of the joint (design
    // mode): bolt stress limits 0.7 and 0.4 Sy of the bolting, the flange limit twice the
    // flange material's value of word 20, the gasket area pi G N plus the ribs.
    void boltUp() {
        if (!designMode() || special()) return;
        float t = ambientTemperature();
        PROP(e_, propcode::GeneralData, s1_.material, t, 0.f, 0.f);
        const float flangeValue = e_.materials.matProp(20);
        const auto one = [&](const Gasket& g, float componentNo, float pressure) {
            BoltUpArgs a;
            a.maxBoltStress = 0.7f * boltYield_;
            a.minBoltStress = 0.4f * boltYield_;
            a.totalRootArea = ab_;
            a.gasketArea = kPi * g.G * g.N + g.ribLength * g.ribWidth;
            a.boltDiameter = bolt_.d;
            a.rootArea = bolt_.root;
            a.boltCount = static_cast<float>(n_);
            a.component = componentNo;
            a.gasketMaterial = g.material;
            a.maxFlangeStress = 2.f * (std::isfinite(flangeValue) ? flangeValue : 0.f);
            a.gasketThickness = g.thickness;
            a.gasketID = g.id;
            a.pressure = pressure;
            BOLTUP(e_, a);
        };
        const float p1 = out(rw::Pressure1), p2 = out(rw::Pressure2);
        const bool four = configuration() == 4.f;
        one(g1_, static_cast<float>(component()), four ? std::fabs(p1 - p2) : p1);
        if (hasGasket2()) {
            const float comp2 =
                in(in::RearHeadType) == static_cast<float>(code::RearHead::U) ? 21.f : w_(cw::Slot2);
            one(g2_, comp2, four ? std::fabs(p1 - p2) : p2);
        }
    }

    // Hub length and slope of the hubbed sides (classes 3 and 4); an integral side's hub
    // sets the diameter at the back of the flange.
    void hubDefaults() {
        const auto side = [&](Side& s, long given, float& length, float& slope, long weldWord,
                              long construction) {
            if (s.cls != 3 && s.cls != 4) return;
            const float minimum = RNDINC(1.5f * s.wall - 1e-5f, 1.f, step());
            float h = rc(rc::DefaultHubLength) > 0.f
                          ? rc(rc::DefaultHubLength) * rc(rc::StdLengthFactor)
                          : 0.75f * u();
            h = RNDINC(h, 1.f, step());
            h = w_(given) > 0.f ? w_(given) : std::max(h, minimum);
            float g = w_(given + 1);
            if (g > 1.f / 3.f) {
                if (!odGiven())
                    g = 0.f;
                else if (in(construction) != 2.f)
                    PUTMSG(e_, code::msgno::HubSlopeSteep, msg::Error, 0, 0, 0, 1.f / 3.f, g);
            }
            if (!(g > 0.f)) g = 0.325f;
            if (s.cls == 4) g = 0.f;
            length = h;
            slope = g;
            s.hubLength = h;
            if (s.cls == 3) out(weldWord) = hubCylinderOD(s) + 2.f * h * g;
        };
        side(s1_, cw::HubLength1, xfl().hubLength1, xfl().hubSlope1, rw::WeldDiameter1,
             in::FlangeConstruction591);
        if (s2_.present)
            side(s2_, cw::HubLength2, xfl().hubLength2, xfl().hubSlope2, rw::WeldDiameter2,
                 in::FlangeConstruction579);
    }

    // The bolting of the joint: the design search, or the given geometry of a rating or
    // of a given flange OD.
    void bolting() {
        keepRequiredIDs();
        hubDefaults();
        const float option = in(in::FlangeLoadOption);
        flangeLoadOption_ =
            option == 2.f || (rc(rc::FlangeLoadOptionStd) == 2.f && option != 1.f) ? 2.f : 0.f;
        if (ratingMode() || odGiven()) {
            givenGeometry();
        } else {
            startN1_ = g1_.N;
            startN2_ = g2_.N;
            startOd1_ = g1_.od;
            startOd2_ = g2_.od;
            for (long cycle = 1; cycle <= kHubCycles + 1; ++cycle) {
                startCycle();
                designSearch();
                if (ended_ || !hubCycle(cycle)) break;
            }
        }
        if (!ended_) {
            backingFlange();
            flatCover();
        }
        recordBolting();
    }

    static constexpr long kHubCycles = 10;  // cycles of the hub search before its best

    // The start of a design cycle: no best yet, the gaskets of the rules and, on an
    // integral side, the diameter over the hub from its length and slope.
    void startCycle() {
        best_ = Best{};
        nearest_ = Shortfall{};
        revisit_ = 0;
        shortOfLoad_ = false;
        settled_ = infeasible_ = haveDeficit_ = false;
        passes_ = retries_ = marginSteps_ = 0;
        n_ = 0;
        ab_ = previousArea_ = 0.f;
        g1_.N = startN1_;
        g2_.N = startN2_;
        g1_.od = startOd1_;
        g2_.od = startOd2_;
        xfl().minimumWidth1 = xfl().minimumWidth2 = 0.f;
        if (s1_.cls == 3)
            out(rw::WeldDiameter1) = hubCylinderOD(s1_) + 2.f * s1_.hubLength * xfl().hubSlope1;
        if (s2_.present && s2_.cls == 3)
            out(rw::WeldDiameter2) = hubCylinderOD(s2_) + 2.f * s2_.hubLength * xfl().hubSlope2;
    }

    // The cylinder OD a hub is built on: a given neck thicker than the cylinder's g0
    // widens it by twice the difference.
    static float hubCylinderOD(const Side& s) { return s.cylinderOD + 2.f * s.hubWidening; }

    // The hub search of the integral sides after a cycle's final design: the figure the
    // run chooses hubs by (weight, machining time or cost) of each side as now
    // proportioned; the hub length grows by the length step (while h <= 3 g0) where only
    // the slope is given, and a free slope falls by 0.025 (while slope - 0.024 >= 0.1).
    // After the tenth cycle the best hub of each side is restored for one more cycle.
    // True when another cycle runs.
    bool hubCycle(long cycle) {
        if (s1_.cls != 3 && !(s2_.present && s2_.cls == 3)) return false;
        if (fullFaceJoint() || hubSearchDone_) return false;
        const auto side = [&](Side& s, long k, float slope, float t) {
            if (s.cls != 3) return;
            FlangeCostArgs a;
            a.material = s.material;
            a.t = ambientTemperature();
            a.b = s.bore;
            a.g1 = s.g0 + s.hubLength * slope;
            a.slope = slope;
            a.h = s.hubLength;
            a.tf = t;
            a.a = flangeOD_;
            a.db = bolt_.d;
            a.n = static_cast<float>(n_);
            COSTFL(e_, a);
            float temperature = ambientTemperature();
            PROP(e_, propcode::GeneralData, s.material, temperature, 0.f, 0.f);
            const float c = std::clamp(e_.materials.matProp(5), 1.f, 20.f);
            const float code = rc(rc::HubFigure(std::isfinite(c) ? static_cast<long>(c) : 1));
            const float figure = code == 1.f ? a.hr : code == 2.f ? a.wt : a.cost;
            HubBest& best = hubBest_[k];
            if (std::isfinite(figure) && (!best.exists || figure < best.figure))
                best = {true, figure, s.hubLength, slope};
        };
        side(s1_, 0, xfl().hubSlope1, t1_);
        if (s2_.present) side(s2_, 1, xfl().hubSlope2, t2_);
        const bool allGiven = w_(cw::HubLength1) > 0.f && w_(cw::HubSlope1) > 0.f &&
                              w_(cw::HubLength2) > 0.f && w_(cw::HubSlope2) > 0.f;
        if (allGiven) return false;
        if (cycle >= kHubCycles) {
            hubSearchDone_ = true;
            if (!fixedGasket()) {
                if (hubBest_[0].exists) {
                    s1_.hubLength = xfl().hubLength1 = hubBest_[0].length;
                    xfl().hubSlope1 = hubBest_[0].slope;
                }
                if (hubBest_[1].exists) {
                    s2_.hubLength = xfl().hubLength2 = hubBest_[1].length;
                    xfl().hubSlope2 = hubBest_[1].slope;
                }
            }
            return true;
        }
        const auto step = [&](Side& s, long lengthWord, float& length, float& slope) {
            if (s.cls != 3) return;
            const bool lengthGiven = w_(lengthWord) > 0.f, slopeGiven = w_(lengthWord + 1) > 0.f;
            if ((!lengthGiven || !slopeGiven) && slopeGiven && s.hubLength <= 3.f * s.g0)
                s.hubLength = length = s.hubLength + this->step();
            if (!slopeGiven && slope - 0.024f >= 0.1f) slope -= 0.025f;
        };
        step(s1_, cw::HubLength1, xfl().hubLength1, xfl().hubSlope1);
        if (s2_.present) step(s2_, cw::HubLength2, xfl().hubLength2, xfl().hubSlope2);
        return true;
    }

    // The best hub of an integral side so far.
    struct HubBest {
        bool exists = false;
        float figure = 0.f, length = 0.f, slope = 0.f;
    };
    HubBest hubBest_[2];
    bool hubSearchDone_ = false;
    float startN1_ = 0.f, startN2_ = 0.f, startOd1_ = 0.f, startOd2_ = 0.f;

    // A joint whose flange OD, bolt circle, bolt size and count are given.
    void givenGeometry() {
        const BoltTable& tb = e_.materials.boltTable;
        // The root area is the given size's own, also where the table (the wide-spacing one)
        // gives no spacing or distances for it.
        const long row = w_(cw::BoltSize) > 0.f ? boltRowOfSize(tb, w_(cw::BoltSize) / u() - 0.001f) : 0;
        bolt_ = boltOfRow(row);
        bolt_.d = w_(cw::BoltSize);
        if (!boltAllowables(bolt_.d)) {
            noBolting();
            return;
        }
        flangeOD_ = w_(cw::FlangeOD1);
        bc_ = givenCircle();
        bolt_.E = (flangeOD_ - bc_) / 2.f;
        n_ = w_(cw::BoltCount) > 0.f && w_(cw::BoltCount) < 1.0e6f ? static_cast<long>(w_(cw::BoltCount)) : 0;
        if (designMode()) checkGivenJoint();
        out(rw::MinBoltSpacing) = bolt_.spacing;
        largest_ = RNDINC(bc_ - bolt_.d - clearance(), -1.f, step());
        g1_.id = g1_.od - 2.f * g1_.N;
        if (hasGasket2()) g2_.id = g2_.od - 2.f * g2_.N;
        settled_ = true;
        evaluation();
        finalSteps();
    }

    // A rating of a flange of given thickness: the pressure at which the bolting carries the
    // operating load of each gasket, Ab Sb / (2 pi b G m + rib term + 0.7854 G^2).
    void boltLimitedPressures() {
        const float s = sb_;  // the bolt stress S under input 1105 = 2
        if (w_(cw::Thickness1) > 0.f)
            xfl().boltPressure1 = boltLimitedPressure(
                ab_, s, g1_.b, g1_.G, g1_.m, 2.f * g1_.ribLength * g1_.ribWidth * g1_.ribM);
        if (w_(cw::Thickness2) > 0.f && hasGasket2())
            xfl().boltPressure2 = boltLimitedPressure(
                ab_, s, g2_.b, g2_.G, g2_.m, 2.f * g2_.ribLength * g2_.ribWidth * g2_.ribM);
    }

    // A design with a given flange OD: the joint is checked against the bolting table's
    // layout rules, which give the bolt's table row and minimum spacing and may move the
    // weld diameters and gasket 2's OD and width; each side's bolt circle must clear its
    // weld or hub diameter by the side's edge value (message 232, for that side).
    void checkGivenJoint() {
        if (fixedGasket()) req1_ = req2_ = 0.f;
        guideRings(false);
        FlangeRatingArgs a;
        a.T1 = s1_.type;
        a.T2 = s2_.present ? s2_.type : 0.f;
        a.A = flangeOD_;
        a.C = bc_;
        a.n = static_cast<float>(n_);
        a.db = bolt_.d;
        a.Dn1 = s1_.cylinderOD;
        a.Dn2 = s2_.cylinderOD;
        a.Dh1 = a.Da1 = out(rw::WeldDiameter1);
        a.Dh2 = a.Da2 = out(rw::WeldDiameter2);
        a.w1 = s1_.backWeld;
        a.w2 = s2_.backWeld;
        a.K1 = static_cast<float>(s1_.cls);
        a.K2 = static_cast<float>(s2_.cls);
        a.J = static_cast<std::int64_t>(codeOf(configuration()));
        a.TC = w_(cw::ClassSelector);
        a.Go1 = g1_.od;
        a.Go2 = g2_.od;
        a.gw1 = g1_.N;
        a.gw2 = g2_.N;
        a.comp2 = static_cast<std::int64_t>(codeOf(w_(cw::Slot2)));
        a.Bo = s1_.bore;
        V_FLGRT(e_, a);
        const BoltTable& tb = e_.materials.boltTable;
        if (a.ib >= 1 && a.ib <= tb.count && a.ib <= BoltTable::kRows) {
            const float d = bolt_.d;
            bolt_ = boltOfRow(static_cast<long>(a.ib));
            bolt_.d = d;
        }
        bolt_.E = (flangeOD_ - bc_) / 2.f;
        bolt_.spacing = a.Bsp;
        if (std::isfinite(a.Da1) && a.Da1 > 0.f) out(rw::WeldDiameter1) = a.Da1;
        if (s2_.present && std::isfinite(a.Da2) && a.Da2 > 0.f) out(rw::WeldDiameter2) = a.Da2;
        if (hasGasket2() && a.Go2 > 0.f && a.gw2 > 0.f) {
            g2_.od = a.Go2;
            g2_.N = a.gw2;
        }
        // The nuts of each side: C at least its weld or hub diameter + 2 edge values.
        const auto nuts = [&](const Side& s, long weldWord, long slotWord) {
            const bool radial = inRange(s.type, 18, 20) || inRange(s.type, 25, 27) ||
                                inRange(s.type, 40, 42) || bolt_.d > 1.5f * u() ||
                                in(in::BoltWideSpacing) == 2.f;
            const float minimum = out(weldWord) + 2.f * (radial ? bolt_.R : bolt_.E);
            if (!(bc_ < minimum - 0.0001f)) return;
            const float saved = e_.run.rc(rc::CurrentComponent);
            const float slotNo = w_(slotWord);
            if (slotNo >= 1.f && slotNo <= 200.f) e_.run.rc(rc::CurrentComponent) = slotNo;
            PUTMSG(e_, code::msgno::BoltCircleBelowMinimum, msg::Warning, 0, 0, 0, bc_, minimum);
            e_.run.rc(rc::CurrentComponent) = saved;
        };
        nuts(s1_, rw::WeldDiameter1, cw::Slot1);
        if (s2_.present) nuts(s2_, rw::WeldDiameter2, cw::Slot2);
    }

    // A given bolt circle below the one the rules give (design mode): message 232, or 863
    // against the wrench minimum as well with wide bolt spacing.
    void givenCircleMessage() {
        if (!designMode() || odGiven() || !(givenCircle() > 0.f)) return;
        if (in(in::BoltWideSpacing) == 2.f) {
            const float wrench = s1_.cylinderOD + 2.f * BLTRAD(e_, bolt_.d);
            const float minimum = std::max(minCircle_, wrench);
            if (givenCircle() < minimum)
                PUTMSG(e_, code::msgno::BoltCircleBelowWrench, msg::Warning, 0, 0, 0,
                       givenCircle(), minimum);
        } else if (givenCircle() < minCircle_) {
            PUTMSG(e_, code::msgno::BoltCircleBelowMinimum, msg::Warning, 0, 0, 0, givenCircle(),
                   minCircle_);
        }
    }

    // Special flange classes 7 to 9: the moments of the ring, with the bore B of the work
    // record (class 9: the flange bore) and its hub thickness g1.
    void ringMoments() {
        const float g1 = w_(cw::StandardHub);
        const float B = s1_.cls == 9 ? s1_.bore : w_(cw::StandardBore);
        const float id = w_(cw::StandardBore) + 2.f * g1;
        const float P = out(rw::Pressure1) + out(rw::EquivalentPressure1);
        const float HD = 0.7854f * B * B * P;
        const float hD = (bc_ - id) / 2.f + (s1_.cls == 9 ? g1 / 2.f : g1);
        const float HG = xfl().operatingLoad1 - hydrostatic1_;
        const float hG = (bc_ - g1_.G) / 2.f;
        const float HT = hydrostatic1_ - HD;
        const float hT = ((bc_ - id) / 2.f + g1 + hG) / 2.f;
        const float words[] = {HD, HG, HT, hD, hG, hT, HD * hD, HG * hG, HT * hT,
                               HD * hD + HG * hG + HT * hT, w_load_ * hG};
        long word = flgrec::BoreEndForce;
        for (const float v : words) out(word++) = std::isfinite(v) ? v : 0.f;
        out(flgrec::BoltSpacingFactor) = 1.f;
        out(rw::WeldDiameter1) = id;
    }

    // The bolting words of the record.
    void recordBolting() {
        auto& x = xfl();
        x.flangeOD = flangeOD_;
        x.boltCircle = bc_;
        x.boltCount = static_cast<float>(n_);
        x.boltSize = bolt_.d;
        x.boltDesignAllowable = sb_;
        x.boltAmbientAllowable = sa_;
        x.boltRootArea = bolt_.root;
        x.requiredThickness1 = t1_;
        x.requiredThickness2 = t2_;
        x.gasketOD1 = g1_.od;
        x.gasketWidth1 = g1_.N;
        x.gasketOD2 = g2_.od;
        x.gasketWidth2 = g2_.N;
        out(rw::RequiredArea1) = am1_;
        out(rw::RequiredArea2) = am2_;
        out(rw::RequiredArea) = am_;
        out(rw::BoltArea) = ab_;
        out(rw::DesignBoltLoad) = w_load_;
        out(rw::Reaction1) = g1_.G;
        out(rw::Reaction2) = g2_.G;
    }

    // Material by thickness: a side whose allowable is not given asks PROP code 11, then
    // code 12, for the material of its required thickness (plus the hub length of classes
    // 3 and 4); another number replaces the flange material. At the third evaluation of a
    // side whose material is its first one again, the side keeps it. True when a material
    // was replaced.
    bool materialByThickness() {
        bool replaced = false;
        const auto side = [&](Side& s, MaterialHistory::Side& h, long allowableWord,
                              long materialWord, float t, float temperature) {
            if (!s.present || w_(allowableWord) != 0.f || !(s.material > 0.f)) return;
            const float thickness = t + ((s.cls == 3 || s.cls == 4) ? s.hubLength : 0.f);
            ++h.evaluations;
            if (!(h.first > 0.f)) {
                h.first = s.material;
                h.firstThickness = thickness;
            }
            const bool backToFirst = h.evaluations == 3 && h.first > 0.f && h.latest > 0.f &&
                                     s.material == h.first;
            h.latest = s.material;
            h.latestThickness = thickness;
            if (backToFirst) return;
            float tt = temperature;
            PROP(e_, propcode::ForThickness, s.material, tt, thickness, 0.f);
            float m = e_.materials.matProp(1);
            bool fromSize = false;
            if (!(m > 0.f) || m == s.material) {
                tt = temperature;
                PROP(e_, propcode::ForSize, s.material, tt, thickness, 0.f);
                m = e_.materials.matProp(1);
                fromSize = true;
            }
            if (!(m > 0.f) || m == s.material || !std::isfinite(m)) return;
            h.replacement = m;
            if (fromSize) w_(materialWord) = m;
            replaced = true;
        };
        side(s1_, h_.side[0], cw::DesignAllowable1, cw::Material1, t1_, w_(cw::TemperatureSide1));
        side(s2_, h_.side[1], cw::DesignAllowable2, cw::Material2, t2_, w_(cw::TemperatureSide2));
        return replaced;
    }

    Bolt bolt_;
    Best best_;
    // The bolt size of a full-face joint that comes nearest to its load when none carries it.
    struct Shortfall {
        long index = 0;
        float ratio = 0.f, am = 0.f, ab = 0.f;
    };
    Shortfall nearest_;
    long revisit_ = 0;  // the size the search goes back to, 0 for none
    bool shortOfLoad_ = false;  // message 244 due with the final evaluation
    long n_ = 0, nMin_ = 4, nMax_ = 0, passes_ = 0, retries_ = 0, marginSteps_ = 0;
    long evaluations_ = 0;
    float bc_ = 0.f, minCircle_ = 0.f, flangeOD_ = 0.f, largest_ = 0.f;
    float sb_ = 0.f, sa_ = 0.f, boltMaterial_ = 0.f, boltYield_ = 0.f;
    bool firstBoltYield_ = true;  // the call's first bolting evaluation is still to come
    // The last bolting material and design temperature looked up in this call, with their
    // allowables: a later evaluation of the same bolting at the same temperature reuses them.
    float lastBoltMaterial_ = 0.f, lastBoltTemperature_ = 0.f, lastSb_ = 0.f, lastSa_ = 0.f;
    float am_ = 0.f, am1_ = 0.f, am2_ = 0.f, ab_ = 0.f, w_load_ = 0.f, t1_ = 0.f, t2_ = 0.f;
    float previousArea_ = 0.f, lastDeficit_ = 0.f, req1_ = 0.f, req2_ = 0.f;
    float flangeLoadOption_ = 0.f, margin_ = 1.f;
    float hydrostatic2_ = 0.f, contact2_ = 0.f;
    bool ended_ = false, settled_ = false, infeasible_ = false, haveDeficit_ = false;
    bool seatingChecked_ = false, soft277_ = false, widened_ = false, areaFound_ = false;
    bool widenedNote_ = false;  // message 300 posted in this call

    void finish() {
        // The flange calculation array is words 1 to 100 of the record.
        std::array<float, 100> words{};
        static_assert(sizeof(words) == sizeof(x_));
        std::memcpy(words.data(), &x_, sizeof(words));
        for (long i = 1; i <= 100; ++i) out(i) = words[static_cast<std::size_t>(i - 1)];
        auto& sm = e_.flanges.slotMaterial;
        const auto put = [&](long word, float material) {
            const float slot = w_(word);
            if (slot >= 1.f && slot <= 200.f) sm(static_cast<long>(slot)) = material;
        };
        put(cw::Slot1, s1_.material);
        put(cw::Slot2, s2_.material);
        put(cw::BoltingSlot, boltMaterial_ > 0.f ? boltMaterial_ : w_(cw::BoltMaterial));
    }

    Engine& e_;
    Block<float, 280, "CompWork">& w_;
    MaterialHistory& h_;
    Side s1_, s2_;
    Gasket g1_, g2_;
    float lackingGasket_ = 0.f, lackingGasketAt_ = 0.f;  // a gasket without m and y given
    fj::FlangeCalcArray x_{};
    float ribWidth_ = 0.f;
    float loadDiameter1_ = 0.f, loadDiameter2_ = 0.f;  // of the pressure force on a lap side
    float lapID1_ = 0.f, lapID2_ = 0.f;  // lap inside diameters (0: no lap on that side)
    float leverFactor1_ = 0.f, leverFactor2_ = 0.f;  // f = hG / hR of a full-face gasket
    float lapRingLoad_ = 0.f;  // the larger Wm1 of the gaskets before the minimum load
    float innerBasis1_ = 0.f;  // gasket 1's inside-diameter basis with its inner ring
    float hydrostatic1_ = 0.f, contact1_ = 0.f;  // H and Hp of gasket 1, for the bolting
};

}  // namespace

void V_SPCFL(Engine& e) {
    hostStatusLine(e, kStatusLevel, " V_SPCFL - Calculating flanges");
    e.flanges.gasket = {};  // the gasket block of this call's rating only
    MaterialHistory history;
    constexpr long kRestarts = 10;  // designs of one call with a new flange material
    for (long pass = 1;; ++pass) {
        for (long i = 1; i <= flangejoint::kRecordSize; ++i) e.store.out(i) = 0.f;
        const float component = e.run.rc(rc::CurrentComponent);
        const bool again = JointDesign(e, history).run();
        if (!again) break;
        e.run.rc(rc::CurrentComponent) = component;
        if (pass > kRestarts) {
            hostStatusLine(e, kStatusLevel,
                           " V_SPCFL - flange material by thickness did not settle; the "
                           "current material stands");
            break;
        }
    }
}

}  // namespace kalvo
