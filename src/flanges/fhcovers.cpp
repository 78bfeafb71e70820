#include "flanges/fhcovers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "components/walls/allowances.h"
#include "components/walls/endformulas.h"
#include "components/walls/walls.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/fhcover.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/matdefaults.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"

namespace kalvo {

namespace {

using code::Shape;

constexpr long kCover = slot::RearCover;  // the floating-head cover, component 6
constexpr float kExternalKey = 122.f;     // MAWP key of the cover's allowable external pressures
constexpr std::int64_t kStatusLevel = 2;
// The allowable external pressure counts against the internal-pressure allowable / 1.67.
constexpr float kExternalMargin = 1.67f;
// A clad plate: its overlay thickness is the sum of the two sides' plate under-tolerances.
constexpr long kCladGroup = 51;
// Dish radius 0.8 D when none is given.
constexpr float kDishFactor = 0.8f;
// Full radiography above 1.25 in (no limit under the RUVOZ rules).
constexpr float kRadiographyLimitIn = 1.25f;
constexpr float kNoRadiographyLimit = 999.f;
// Joint efficiency of spot radiography; the second thickness takes 0.8 S without it.
constexpr float kSpotEfficiency = 0.85f;
constexpr float kNoRadiographyFactor = 0.8f;
constexpr float kClassSpot = 2.f;
constexpr float kClassFull = 3.f;
// The external-pressure requirement counts when it exceeds the thickness by more than this.
constexpr float kRequirementMargin = 1e-5f;
// Minimum thickness of the service option: 1/4 in unfired steam boilers, 3/32 in compressed
// air, steam and water, else 1/16 in.
constexpr float kServiceMinimumBoiler = 0.25f;
constexpr float kServiceMinimumAir = 0.09375f;
constexpr float kServiceMinimumOther = 0.0625f;
// Forming strain of a dished cover in percent: 75 t / (R + t/2).
constexpr float kStrainFactor = 75.f;
// Covers 5 to 7 own Division 2 records B 1 to 3.
constexpr long kCoverRecordOffset = 4;

float& word(CompRecord& rec, long w) {
    return rec(cylrec::at(1, w));
}

float lengthFactor(const Engine& e) {
    const float u = e.run.rc(rc::LengthUnitsPerInch);
    return u > 0.f ? u : 1.f;
}

bool ruvoz(const Engine& e) {
    return e.master.M(cells::general::DesignCodeSpec) == code::value(code::DesignCode::Ruvoz);
}

void status(Engine& e, const std::string& text) {
    hostStatusLine(e, kStatusLevel, text);
}

// Counts one restart; false once the limit is reached (after one status-log line).
bool mayRestart(Engine& e, int& restarts, const char* routine) {
    if (restarts >= kCoverRestartLimit) {
        if (restarts == kCoverRestartLimit)
            status(e, std::string(" ") + routine +
                          " - restart limit reached; the cover keeps its last thickness");
        ++restarts;
        return false;
    }
    ++restarts;
    return true;
}

// A value for a record or the pressure store: finite or 0.
float finite(float v) {
    return std::isfinite(v) ? v : 0.f;
}

float allowableStress(Engine& e, float material, float temperature) {
    float t = temperature;
    PROP(e, propcode::AllowableStress, material, t, 0.f, 0.f);
    return e.materials.matProp(1);
}

// The external-pressure data of the cover at thickness t, temperature T and corrosion c;
// the caller adds the pressure, the material and the outside allowance.
EpcalArgs coverEpcal(const Engine& e, float shape, float t, float Do, float crown, float T, float c,
                     float radiography) {
    EpcalArgs x;
    x.units = e.run.rc(rc::UnitSystem);
    x.shape = shape;
    x.tn = t;
    x.Do = Do;
    x.T = T;
    x.c1 = c;
    x.radiography = radiography;
    x.crown = crown;
    x.component = kCover;
    return x;
}

// Maximum allowable pressure of a dished cover, 6 S t / (5 R); 0 where none holds.
float dishedPressure(Engine& e, float S, float E, float t, float R) {
    float P = 0.f;
    MAWPCO(e, {.shape = static_cast<float>(code::value(Shape::SphericallyDished)),
               .S = S,
               .E = E,
               .t = t,
               .Do = 0.f,
               .Di = 0.f,
               .K = 0.f,
               .R = R,
               .r = 0.f,
               .P = P});
    return finite(P);
}

// ---- The formed cover ----

struct FormedCall {
    Engine& e;
    const FormedCoverArgs& a;
    const CoverRoutines& calls;

    // The head design of the cover with the given thickness and minimum; the corrosion
    // allowance is the caller's again afterwards.
    void headDesign(float givenT, float minT) {
        float corrosion = a.corrosion;
        calls.headDesign(e, {.component = kCover,
                             .givenS = a.S,
                             .P = a.P,
                             .T = a.T,
                             .radiography = a.radiography,
                             .corrosion = corrosion,
                             .givenE = a.givenE,
                             .material = a.material,
                             .givenT = givenT,
                             .insideD = a.insideD,
                             .outsideD = a.outsideD,
                             .headType = a.type,
                             .crownPct = a.crownPct,
                             .knucklePct = a.knucklePct,
                             .shape = a.shape,
                             .temaClass = a.temaClass,
                             .coldT = a.coldT,
                             .unused18 = a.unused18,
                             .unused19 = 0.f,
                             .minT = minT,
                             .designCode = a.designCode,
                             .inspection = a.inspection,
                             .seamFlag = 1.f,
                             .extra = a.outsideCA,
                             .rec = a.cover});
    }

    // The external-pressure design at the thickness t; returns the allowable external
    // pressure (record word 27).
    float externalPressure(float t, float Do, float length, float T, float corrosion) {
        EpcalArgs x = coverEpcal(e, a.type, t, Do, length, T, corrosion, a.radiography);
        x.P = a.Pext;
        x.material = a.material;
        x.c2 = a.outsideCA;
        calls.externalPressure(e, x, a.ext);
        // A formed head is checked by two rules, the internal-pressure rule and the chart,
        // and holds no single allowable pressure: the lower of the two governs.
        const float single = a.ext(epw::ElasticPlasticPa);
        if (single > 0.f) return finite(single);
        return finite(std::min(a.ext(epw::FirstPa), a.ext(epw::SecondPa)));
    }
};

// Length (radius) of the external-pressure chart by cover type.
float chartLength(CompRecord& cover, long type, float corrosion) {
    switch (type) {
        case code::value(Shape::Torispherical):
            return word(cover, fhcover::CrownRadius);
        case code::value(Shape::SphericallyDished):
            return word(cover, fhcover::CorrodedRadius) - corrosion +
                   word(cover, fhcover::Thickness);
        case code::value(Shape::Hemispherical):
            return word(cover, fhcover::Diameter5) / 2.f;
        default:
            return 0.f;
    }
}

// ---- The dish-only cover ----

struct DishedCall {
    Engine& e;
    const DishedCoverArgs& a;
    const CoverRoutines& calls;
    CompRecord& cover;
    ExtPressBlock& ext;

    float u = 1.f;
    float overlay = 0.f;
    float L = 0.f;
    float R = 0.f;  // L + corrosion allowance
    float cls = 0.f;
    float E = 1.f;
    float f = 1.f;
    float t1 = 0.f, t2 = 0.f;  // the two thicknesses of the dished-cover formula
    EndOutputs terms{};
    float minimum = 0.f;
    float limit = 0.f;
    float t = 0.f;        // the thickness of the external-pressure design
    float forming = 0.f;  // forming allowance applied in this call
    bool formingApplied = false;
    bool overlayRunDone = false;
    int restarts = 0;

    float& w(long n) { return word(cover, n); }

    // Both thicknesses of the dished-cover formula with their cladding.
    void thicknesses() {
        float Di = 0.f, Rr = R, r = 0.f;
        auto formula = [&](float stress, EndOutputs& out) {
            float result = 0.f;
            ENDTHK(e, {.P = a.P,
                       .Do = 0.f,
                       .Di = Di,
                       .f = stress,
                       .z = 1.f,
                       .c = a.corrosion,
                       .shape = 0.f,
                       .type = code::value(Shape::SphericallyDished),
                       .extra = a.outsideCA,
                       .fs = 0.f,
                       .R = Rr,
                       .r = r,
                       .result = result,
                       .out = out,
                       .ax = overlay});
            return result;
        };
        t1 = formula(a.S * E, terms);
        EndOutputs second;
        t2 = formula(a.S * f, second);
        // The cladding: in full without strength credit or without a cladding material,
        // else the part its lower stress leaves out.
        const float cladMaterial = e.master.M(cells::cylinder::CladdingMaterial, kCover);
        float Sc = 0.f;
        if (cladMaterial > 0.f) {
            Sc = allowableStress(e, cladMaterial, a.T);
            e.master.M(cells::cylinder::CladdingStress, kCover) = Sc;
        }
        const float clad = e.master.M(cells::cylinder::CladdingThickness, kCover);
        if (clad > 0.f) {
            const bool full = e.master.M(cells::general::CladdingKind) == code::kCladdingNoCredit;
            const float add = full ? clad : clad * (1.f - std::min(1.f, Sc / (a.S * E)));
            t1 += add;
            t2 += add;
        }
    }

    // Raises the radiography class when the thickness passes the full-radiography limit;
    // true when the formula is to run again.
    bool raiseRadiography(float td) {
        if (!(td > limit)) return false;
        if (cls < kClassSpot) {
            cls = kClassSpot;
            E = ruvoz(e) ? 1.f : kSpotEfficiency;
        } else if (cls == kClassSpot) {
            cls = kClassFull;
            E = 1.f;
        } else {
            return false;
        }
        return mayRestart(e, restarts, "V_DSHFH");
    }

    float externalPressure(float thickness, float T, float corrosion) {
        EpcalArgs x = coverEpcal(e, static_cast<float>(code::value(Shape::SphericallyDished)),
                                 thickness, a.D, L, T, corrosion, cls);
        x.P = a.Pext;
        x.material = a.material;
        x.c2 = a.outsideCA;
        x.S = a.S * E;
        calls.externalPressure(e, x, ext);
        return finite(ext(epw::ElasticPlasticPa));
    }

    // Ends the design early with the thickness reached (no pressure entries).
    void endEarly(float thickness) {
        w(fhcover::Thickness) = thickness;
        a.thickness = thickness;
        a.radius = R;
    }
};

enum class Step { Class, Formula, Round, External, Required, Finish };

}  // namespace

float dishedCoverMinimum(float D, long typeIndex, float temaClass) {
    if (toInt(temaClass) == code::value(code::TemaClass::None)) return 0.f;
    constexpr float kLimits[] = {12.5f, 29.5f, 39.5f, 60.5f, 80.5f};
    constexpr float kSteel[] = {0.3125f, 0.3125f, 0.375f, 0.4375f, 0.5f, 0.5f};
    constexpr float kOther[] = {0.125f, 0.1875f, 0.25f, 0.3125f, 0.3125f, 0.375f};
    // The steel minimums up to 60.5 in take 1/16 in more under TEMA class R.
    constexpr int kClassRBands = 4;
    constexpr float kClassRExtra = 0.0625f;
    // Limits are strictly exceeded; the margin keeps a limit converted from millimetres in
    // its own band.
    constexpr float kBandMargin = 1e-4f;
    int band = 0;
    for (const float limit : kLimits)
        if (D - limit > kBandMargin) ++band;
    const bool steel = typeIndex <= 2;
    float m = steel ? kSteel[band] : kOther[band];
    if (steel && band < kClassRBands && toInt(temaClass) == code::value(code::TemaClass::R))
        m += kClassRExtra;
    return m;
}

void V_FORFH(Engine& e, const FormedCoverArgs& a, const CoverRoutines& calls) {
    {
        char line[96];
        std::snprintf(line, sizeof line,
                      " V_FORFH - Calculating tori or hemi heads -     component: %5ld", kCover);
        status(e, line);
    }
    FormedCall k{e, a, calls};
    CompRecord& cover = a.cover;
    float minT = a.minT;
    e.run.rc(rc::CurrentComponent) = static_cast<float>(kCover);
    const long type = toInt(a.type);

    float Do = 0.f, length = 0.f, t = 0.f;
    int restarts = 0;
    for (;;) {
        k.headDesign(a.givenT, minT);
        if (type == code::value(Shape::Torispherical)) {
            e.master.M(cells::cover::FloatCoverCrown) = word(cover, headrec::BucklingCrown);
            e.master.M(cells::cover::FloatCoverKnuckle) = word(cover, headrec::BucklingKnuckle);
        }
        t = ROUG(e, word(cover, fhcover::Thickness), 1.f, a.material);
        word(cover, fhcover::Thickness) = t;
        Do = a.insideD + 2.f * t;
        word(cover, fhcover::Diameter5) = Do;
        length = chartLength(cover, type, a.corrosion);
        k.externalPressure(t, Do, length, a.T, a.corrosion);
        // A radiography class that the external-pressure design needs (a class of 0 asks
        // for none).
        const float needed = a.ext(epw::Radiography);
        if (needed > 0.f && needed != a.radiography) {
            a.radiography = needed;
            if (mayRestart(e, restarts, "V_FORFH")) continue;
        }
        const float required = a.ext(epw::RequiredThickness);
        if (required > t) {
            if (a.givenT > 0.f && a.givenT < required) {
                PUTMSG(e, code::msgno::CoverBelowExternal, msg::Warning, 0, 0, 0, a.givenT,
                       required);
            } else {
                minT = required;
                if (mayRestart(e, restarts, "V_FORFH")) continue;
            }
        }
        break;
    }

    const float required = a.ext(epw::RequiredThickness);
    float& w3 = word(cover, fhcover::Required);
    w3 = std::max(word(cover, fhcover::PressureThickness), required);
    const float forming = FRMALW(e, w3);
    if (forming > 0.f) {
        word(cover, fhcover::FormingAllowance) = forming;
        a.ext(epw::FormingAllowance) = forming;
        w3 += forming;
    }
    if (!(a.givenT > 0.f))
        word(cover, fhcover::Thickness) = ROUG(
            e, std::max({w3, word(cover, fhcover::Minimum), word(cover, fhcover::OptionMinimum)}),
            1.f, a.material);
    word(cover, fhcover::ExternalRequired) = required;

    // The allowable external pressures at the design thickness: new and cold, then hot and
    // corroded.
    if (!(a.coldT > 0.f)) a.coldT = a.ambient;
    const float design = word(cover, fhcover::Thickness);
    const float PextCold = k.externalPressure(design, Do, length, a.coldT, 0.f);
    const float PextHot = k.externalPressure(design, Do, length, a.T, a.corrosion);

    // The internal-pressure allowables at the thickness used; the head design's required,
    // forming and pressure thicknesses stand.
    const float used = a.givenT > 0.f ? a.givenT : std::max(required, design);
    const float keep[] = {w3, word(cover, fhcover::FormingAllowance),
                          word(cover, fhcover::PressureThickness)};
    k.headDesign(used, minT);
    word(cover, fhcover::Required) = keep[0];
    word(cover, fhcover::FormingAllowance) = keep[1];
    word(cover, fhcover::PressureThickness) = keep[2];

    const MawpState& store = e.mawp;
    const float hot = store.at(mawp::Design, kCover) / kExternalMargin;
    const float cold = store.at(mawp::Ambient, kCover) / kExternalMargin;
    MAWP(e, kExternalKey, a.T, store.at(mawp::DesignStress, kCover), std::min(hot, PextHot),
         a.coldT, store.at(mawp::AmbientStress, kCover), std::min(cold, PextCold));

    word(cover, fhcover::Diameter5) = Do;
    word(cover, fhcover::Diameter) = a.D;
}

void V_DSHFH(Engine& e, const DishedCoverArgs& a, const CoverRoutines& calls) {
    status(e, " V_DSHFH - Calculating dish-only heads");
    e.run.rc(rc::CurrentComponent) = static_cast<float>(kCover);
    // Every mark and working value belongs to this call.
    DishedCall k{e, a, calls, a.cover, a.ext};
    k.u = lengthFactor(e);

    // The overlay of a clad plate: the two sides' plate under-tolerances.
    {
        float T = a.T;
        PROP(e, propcode::GeneralData, e.master.M(col::Material, kCover), T, 0.f, 0.f);
        if (toInt(e.materials.matProp(matprop::GroupCode)) == kCladGroup)
            k.overlay = e.master.M(cells::side::UnderTolerance, slot::ShellSideTolerance) +
                        e.master.M(cells::side::UnderTolerance, slot::TubeSideTolerance);
    }
    const bool code2 = ruvoz(e);
    k.cls = a.radiography;
    float required = 0.f;

    Step step = Step::Class;
    // Every pass through the steps is bounded: the restarts by their limit, the forming
    // allowance and the overlay run by their marks.
    constexpr int kStepBound = 40 * (kCoverRestartLimit + 2);
    for (int n = 0; step != Step::Finish && n < kStepBound; ++n) {
        switch (step) {
            case Step::Class: {
                k.L = std::trunc(kDishFactor * a.D);
                if (a.givenR > 0.f) k.L = a.givenR;
                const float runMinimum = e.run.rc(rc::MinRadiographyClass);
                if (runMinimum > k.cls) {
                    PUTMSG(e, code::msgno::RadiographyRaised, msg::Warning);
                    k.cls = runMinimum;
                    a.radiography = runMinimum;
                }
                k.E = 1.f;
                k.minimum = dishedCoverMinimum(a.minD / k.u, a.typeIndex, a.temaClass) * k.u;
                k.w(fhcover::Minimum) = k.minimum;
                k.limit = code2 ? kNoRadiographyLimit : kRadiographyLimitIn * k.u;
                step = Step::Formula;
                break;
            }
            case Step::Formula: {
                k.R = k.L + a.corrosion;
                a.radius = k.R;
                if (!(a.S * k.E > 0.f)) {
                    PUTMSG(e, code::msgno::NoAllowableStress, msg::Warning, 0, 0, 0, a.material);
                    k.endEarly(std::max(k.minimum, a.givenT));
                    return;
                }
                if (!(k.R > 0.f)) {
                    status(e, " V_DSHFH - no dish radius; the cover keeps its minimum thickness");
                    k.endEarly(std::max(k.minimum, a.givenT));
                    return;
                }
                k.f = k.cls <= 1.f && !code2 ? kNoRadiographyFactor : 1.f;
                k.thicknesses();
                const float td = std::max(k.t1, k.minimum);
                if (k.raiseRadiography(td)) break;
                k.t = td;
                step = Step::Round;
                break;
            }
            case Step::Round:
                k.w(fhcover::PressureThickness) = k.t;
                k.t = ROUG(e, k.t, 1.f, a.material);
                if (a.givenT > k.t) k.t = a.givenT;
                step = Step::External;
                break;
            case Step::External: {
                k.externalPressure(k.t, a.T, a.corrosion);
                const float needed = k.ext(epw::Radiography);
                if (needed > 0.f && needed != k.cls && mayRestart(e, k.restarts, "V_DSHFH")) {
                    k.cls = needed;
                    step = Step::Class;
                    break;
                }
                const float req = k.ext(epw::RequiredThickness);
                if (!(a.givenT > 0.f) && req - k.t > kRequirementMargin &&
                    mayRestart(e, k.restarts, "V_DSHFH")) {
                    k.t = req;
                    step = Step::Round;
                    break;
                }
                step = Step::Required;
                break;
            }
            case Step::Required: {
                required = k.ext(epw::RequiredThickness);
                // Once applied, the forming allowance stays on the pressure thickness (the
                // external-pressure requirement carries it from then on).
                float& w3 = k.w(fhcover::Required);
                w3 = std::max(k.w(fhcover::PressureThickness) + k.forming, required);
                const float forming = FRMALW(e, w3);
                if (forming > 0.f && !k.formingApplied) {
                    k.formingApplied = true;
                    k.forming = forming;
                    k.w(fhcover::DishForming) = forming;
                    k.ext(epw::FormingAllowance) = forming;
                    w3 += forming;
                    step = Step::External;
                    break;
                }
                step = Step::Finish;
                break;
            }
            case Step::Finish:
                break;
        }
        if (step != Step::Finish) continue;

        // The minimum of the service option, the design thickness.
        const long service = std::max(toInt(e.input.cell(in::ShellSideService)),
                                      toInt(e.input.cell(in::TubeSideService)));
        float optionMin = kServiceMinimumOther;
        if (service == headrec::kServiceSteamBoiler) optionMin = kServiceMinimumBoiler;
        if (service == headrec::kServiceAirSteamWater) optionMin = kServiceMinimumAir;
        k.w(fhcover::OptionMinimum) = optionMin * k.u + a.corrosion + a.outsideCA;
        const float w3 = k.w(fhcover::Required);
        float design = a.givenT;
        if (!(a.givenT > 0.f))
            design = ROUG(e, std::max({w3, k.w(fhcover::Minimum), k.w(fhcover::OptionMinimum)}),
                          1.f, a.material);
        k.w(fhcover::Thickness) = design;
        k.w(fhcover::ExternalRequired) = required;

        // The allowable external pressures: new and cold, then hot and corroded.
        const float PextCold = k.externalPressure(design, a.ambient, 0.f);
        const float PextHot = k.externalPressure(design, a.T, a.corrosion);

        if (!(e.run.rc(rc::MinRadiographyClass) > 0.f)) a.radiography = k.cls;
        if (e.master.M(cells::cover::GivenThicknessAgain, slot::CoverCopy(kCover)) > 0.f &&
            a.givenT > 0.f) {
            if (a.givenT < w3)
                PUTMSG(e, code::msgno::CoverBelowRequired, msg::Warning, 0, 0, 0, a.givenT, w3);
            else if (a.givenT < k.minimum)
                PUTMSG(e, code::msgno::CoverBelowRequired, msg::Warning, 0, 0, 0, a.givenT,
                       k.minimum);
        }
        if (design > k.limit) e.run.rc(rc::FullRadiographyNeeded) = 1.f;

        // Maximum allowable pressures of the dished cover: hot and corroded, new and cold.
        const float SE = a.S * k.E;
        const float hot = dishedPressure(e, SE, k.E, design - a.corrosion - a.outsideCA, k.R);
        const float coldT = a.ambient;
        const float Scold = allowableStress(e, a.coldMaterial, coldT) * k.E;
        float coldWords[4];
        for (long i = 0; i < 4; ++i) coldWords[i] = e.materials.matProp(2 + i);
        const float cold = dishedPressure(e, Scold, k.E, design, k.L);
        MAWP(e, static_cast<float>(kCover), a.T, finite(SE), hot, coldT, finite(Scold), cold);
        const MawpState& store = e.mawp;
        MAWP(e, kExternalKey, a.T, store.at(mawp::DesignStress, kCover), PextHot, coldT,
             store.at(mawp::AmbientStress, kCover), PextCold);

        // The cover record.
        k.w(fhcover::Diameter) = a.D;
        k.w(fhcover::Diameter5) = a.insideD;
        k.w(fhcover::Stress) = a.S;
        k.w(fhcover::Efficiency) = k.E;
        k.w(fhcover::SecondStress) = a.S * k.f;
        k.w(fhcover::SecondThickness) = k.t2;
        k.w(fhcover::SecondThicknessAgain) = k.t2;
        k.w(fhcover::Radiography) = code2 ? 0.f : k.cls;
        k.w(fhcover::Corrosion) = a.corrosion;
        k.w(fhcover::Material) = a.material;
        k.w(fhcover::HeadType) = static_cast<float>(code::value(Shape::SphericallyDished));
        k.w(fhcover::CrownRadius) = k.L;
        k.w(fhcover::CorrodedRadius) = k.R;
        k.w(fhcover::BucklingCrown) = k.R;
        k.w(fhcover::PressureThickness) = k.t1;
        k.w(fhcover::Overlay) = k.ext(epw::ExtraAllowance);
        a.thickness = design;
        a.radius = k.R;
        // Once more with the overlay thickness the external-pressure design found.
        if (k.overlay == 0.f && k.ext(epw::ExtraAllowance) > 0.f && !k.overlayRunDone) {
            k.overlayRunDone = true;
            k.overlay = k.ext(epw::ExtraAllowance);
            step = Step::Formula;
            continue;
        }
        k.w(fhcover::Pressure) = a.P;
        k.w(fhcover::Temperature) = a.T;
        k.w(fhcover::OutsideAllowance) = a.outsideCA;
        for (long i = 0; i < 4; ++i) k.w(fhcover::MaterialWordFirst + i) = coldWords[i];
        k.w(fhcover::DishFirstTerm) = k.terms.o16;
        k.w(fhcover::DishSecondTerm) = k.terms.o17;

        if (toInt(e.master.M(col::TypeCode, kCover)) == code::value(Shape::SphericallyDished)) {
            e.div2.recB(kCover - kCoverRecordOffset)(div2w::CoverCrownRadius) = k.R;
            if (k.R + 0.5f * design > 0.f)
                e.master.M(cells::cylinder::FormingStrain, slot::FormingStrain(kCover)) =
                    kStrainFactor * design / (k.R + 0.5f * design);
        }
        return;
    }
}

}  // namespace kalvo
