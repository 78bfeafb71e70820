// Division 2 external-pressure check: elastic buckling stress Fhe, predicted buckling stress
// Fic, design factor FS and allowable stress Fha = Fic / FS; allowable pressure
// Pa = 2 Fha t / Do (cylinders, cones) or 2 Fha t / R (spherical covers).

#include "extpress/div2check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/kettle.h"
#include "core/cylrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/extpressrec.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr float kMmPerInch = 25.4f;
constexpr long kThicknessStep = 5;  // RunControl word 5: the thickness step of the search
constexpr long kSteps = 20000;      // the search's bound besides t = Do / 2
constexpr long kEllipsoidal = 2;    // cover type code

// Record 3 of CompRecOut (buffer word 200 + w): the check's working values.
constexpr long kRecord3 = extrec::div2::kRecord3;
namespace r3 = extrec::div2;
// The division flag's value of the Division 2 forms (block word Div2Method).
constexpr float kDivision2 = 2.f;

namespace ket = cells::kettle;
constexpr float kDegPerRad = 57.29578f;

bool isCover(std::int64_t c) {
    return c >= slot::FrontCover && c <= slot::ShellCover;
}

// E and Fy of the component's material record; false for a component without one.
bool recordValues(const Engine& e, std::int64_t c, float& E, float& Fy) {
    auto take = [&](const auto& rec) {
        E = rec(div2w::Modulus);
        Fy = rec(div2w::Yield);
        return true;
    };
    const Div2Records& d = e.div2;
    if (c >= slot::Shell && c <= slot::ShellCoverCylinder) return take(d.recA(c));
    if (c == slot::KettleCylinder) return take(d.recA(5));
    if (isCover(c)) return take(d.recB(c - slot::FrontCover + 1));
    if (c == slot::Tubes) return take(d.tube);
    if (c >= slot::NozzleNeck(1) && c <= slot::NozzleNeck(slot::kNozzles))
        return take(d.recNoz(c - slot::NozzleNeck(1) + 1));
    if (c == slot::KettleReducer) return take(d.kettle);
    return false;
}

struct Evaluation {
    float Mx = 0.f, mxLimit = 0.f, Ch = 0.f, Fhe = 0.f, ratio = 0.f, Fic = 0.f, FS = 0.f, Fha = 0.f,
          Pa = 0.f;
};

Evaluation cylinder(float Do, float t, float L, float E, float Fy) {
    Evaluation v;
    const float R = Do / 2.f;
    v.Mx = L / std::sqrt(R * t);
    v.mxLimit = 2.f * std::pow(Do / t, 0.94f);
    if (v.Mx <= 1.5f)
        v.Ch = 1.f;
    else if (v.Mx <= 13.f)
        v.Ch = 0.92f / (v.Mx - 0.579f);
    else if (v.Mx < v.mxLimit)
        v.Ch = 1.12f * std::pow(v.Mx, -1.058f);
    else
        v.Ch = 0.55f * t / Do;
    v.Fhe = 1.6f * v.Ch * E * t / Do;
    v.ratio = v.Fhe / Fy;
    if (v.ratio >= 2.439f)
        v.Fic = Fy;
    else if (v.ratio > 0.552f)
        v.Fic = 0.7f * Fy * std::pow(v.ratio, 0.4f);
    else
        v.Fic = v.Fhe;
    return v;
}

Evaluation sphere(float R, float t, float E, float Fy) {
    Evaluation v;
    v.Fhe = 0.075f * E * t / R;
    v.ratio = v.Fhe / Fy;
    if (v.ratio >= 6.25f)
        v.Fic = Fy;
    else if (v.ratio > 1.6f)
        v.Fic = 1.31f * Fy / (1.15f + Fy / v.Fhe);
    else if (v.ratio > 0.55f)
        v.Fic = 0.18f * v.Fhe + 0.45f * Fy;
    else
        v.Fic = v.Fhe;
    return v;
}

// The design factor and the allowable stress of a predicted buckling stress.
void allowable(Evaluation& v, float Fy) {
    if (v.Fic <= 0.55f * Fy)
        v.FS = 2.f;
    else if (v.Fic < Fy)
        v.FS = 2.407f - 0.741f * v.Fic / Fy;
    else
        v.FS = 1.667f;
    v.FS = std::clamp(v.FS, 1.667f, 2.f);
    v.Fha = v.Fic / v.FS;
}

}  // namespace

void EPDIV2(Engine& e, float& Do, float& t, float& L, float& R, ExtPressBlock& block,
            std::int64_t component) {
    const float u = e.run.rc(rc::UnitSystemCopy);
    const bool metricUnits = u >= 2.f;
    float divisor = 1.f;
    if (metricUnits) {
        Do *= kMmPerInch;
        t *= kMmPerInch;
        L *= kMmPerInch;
        divisor = u >= 3.f ? 0.01f : 0.1f;
    }
    float step = e.run.rc(kThicknessStep);
    if (component == slot::Tubes) step = metricUnits ? 0.1f : 0.01f;
    float E = 0.f, Fy = 0.f;
    if (!recordValues(e, component, E, Fy)) return;
    if (!(E > 0.f) || !(Fy > 0.f) || !(step > 0.f) || !(Do > 0.f)) {
        e.platform.host.log(1, " EPDIV2 - component " + std::to_string(component) +
                                   ": no Division 2 material values, no check");
        return;
    }
    const bool cover = isCover(component);
    float K = 0.f;
    // A cover without a radius to buckle on (no crown radius in hand) is not checked: no
    // infinite buckling stress or allowable pressure.
    if (cover && toInt(e.master.M(col::TypeCode, component)) != kEllipsoidal && !(R > 0.f)) {
        e.platform.host.log(1, " EPDIV2 - component " + std::to_string(component) +
                                   ": no radius of the cover, no check");
        return;
    }
    if (component == slot::KettleReducer) {
        const KettleCone k = KTCONE(e, block(epw::NominalThickness));
        if (!k.ok) {
            e.platform.host.log(1, " EPDIV2 - kettle reducer: no half-angle or axial length, no check");
            return;
        }
        Do = k.diameter;
        L = k.slant;
        e.store.out(kRecord3 + r3::ConeDiameter) = k.diameter;
        e.store.out(kRecord3 + r3::ConeSlant) = k.slant;
        e.store.out(kRecord3 + r3::ConeThickness) = k.thickness;
        e.store.out(kRecord3 + r3::ConeAxial) = k.axial;
        e.store.out(kRecord3 + r3::ConeOdLarge) = k.odLarge;
        e.store.out(kRecord3 + r3::ConeOdSmall) = k.odSmall;
        e.store.out(kRecord3 + r3::ConeAngle) = k.angle;
    }
    if (cover) {
        if (toInt(e.master.M(col::TypeCode, component)) == kEllipsoidal) {
            // The head's own ratio D/2h (2:1 when not given).
            const float x = block(epw::EllipseRatio) > 0.f ? block(epw::EllipseRatio) : 2.f;
            K = 0.25346f + 0.13995f * x + 0.12238f * x * x - 0.015297f * x * x * x;
            R = K * Do;
        }
        // A cover without a radius has no spherical buckling stress (never one of t / 0).
        if (!(R > 0.f)) {
            e.platform.host.log(1, " EPDIV2 - component " + std::to_string(component) +
                                       ": no radius of the head, no check");
            return;
        }
        block(epw::CoverRadius) = R;
    }
    const float p = std::fabs(block(epw::DesignPressure));
    const float given = t;
    const float allowances = block(epw::InsideAllowance) + block(epw::OutsideAllowance) +
                             block(epw::FormingAllowance) + block(epw::ExtraAllowance);
    const bool division2 = e.input.cell(in::DivisionFlag) == 2.f;

    Evaluation v;
    auto evaluate = [&](float tt) {
        v = cover ? sphere(R, tt, E, Fy) : cylinder(Do, tt, L, E, Fy);
        allowable(v, Fy);
        v.Pa = 2.f * v.Fha * tt / (cover ? R : Do);
        if (component == slot::Shell) {
            e.master.M(cells::cylinder::ShellDiv2DesignFactor) = v.FS;
            e.master.M(cells::cylinder::ShellDiv2Fha) = v.Fha;
        } else if (component >= slot::FrontHeadCylinder && component <= slot::ShellCoverCylinder) {
            e.master.M(cells::cylinder::Div2Fha, slot::Div2CylinderStress(component)) = v.Fha;
        } else if (cover) {
            e.master.M(cells::cover::Div2Fha, slot::Div2CoverStress(component)) = v.Fha;
            const float words[] = {E, Fy, v.Fhe, v.ratio, v.Fic, v.FS, v.Fha};
            for (long i = 0; i < 7; ++i) block(epw::CoverE + i) = words[i];
        }
        block(epw::Div2Thickness) = tt;
        // A cover keeps its values in the block (words 28 to 34 and 54): record 3 of a
        // head holds the head's own buckling and knuckle words, which these would overwrite.
        if (cover) return v.Pa;
        auto rec3 = [&](long w, float x) { e.store.out(kRecord3 + w) = x; };
        rec3(r3::Length, L);
        rec3(r3::Fy, Fy);
        rec3(r3::E, E);
        rec3(r3::Fy2, Fy);
        rec3(r3::R, cover ? R : Do / 2.f);
        rec3(r3::Mx, v.Mx);
        rec3(r3::MxLimit, v.mxLimit);
        rec3(r3::Ch, v.Ch);
        rec3(r3::Fhe, v.Fhe);
        rec3(r3::Pa, v.Pa);
        rec3(r3::Ratio, v.ratio);
        rec3(r3::Fic, v.Fic);
        rec3(r3::FS, v.FS);
        rec3(r3::Fha, v.Fha);
        rec3(r3::K, K);
        return v.Pa;
    };

    // Pass 1: the thinnest thickness that carries the pressure, by steps from 0 (from
    // one step below the given thickness when that is above the one found and is not
    // checked by itself); never beyond Do / 2.
    auto search = [&](float from) {
        t = from;
        for (long n = 0; n < kSteps; ++n) {
            t += step;
            if (t >= Do / 2.f) return false;
            if (evaluate(t) >= p) return true;
        }
        return false;
    };
    bool found = false;
    if (p > 0.f) {
        found = search(0.f);
        if (found && !(block(epw::CheckGiven) > 0.f) && t < given) found = search(given - step);
        if (!found)
            e.platform.host.log(1, " EPDIV2 - component " + std::to_string(component) +
                                       ": no thickness below Do/2 carries the pressure");
    }
    // The thickness found, with its allowances, rounded up to the step.
    if (division2 && found) {
        const float total = RNDINC(t + allowances, 1.f, step);
        block(epw::RequiredThickness) = total - allowances;
        if (e.store.out(cylrec::Thickness) < total) e.store.out(cylrec::Thickness) = total;
        if (block(epw::NominalThickness) < total) {
            block(epw::NominalThickness) = total;
            block(epw::CheckedThickness) = total - allowances;
        }
    }
    // Pass 2: the given thickness.
    if (block(epw::CheckGiven) > 0.f) {
        t = given;
        evaluate(t);
    }
    if (division2 && v.Fha > 0.f) {
        block(epw::ElasticPlasticPa) = v.Pa;
        block(epw::GoverningPa) = v.Pa / divisor;
        block(epw::Div2Method) = kDivision2;
    }
}

KettleCone KTCONE(Engine& e, float nominal) {
    KettleCone k;
    const long s = slot::KettleReducer;
    const MasterArray& m = e.master;
    // The reducer's allowance, half-apex angle, knuckle radii and end diameters.
    const float ca = m.M(ket::ReducerAllowance, s);
    float alpha = m.M(ket::ReducerHalfApexAngle, s);
    const long knuckles = toInt(e.input.cell(in::KettleKnuckleSelector));
    const float rL = e.input.cell(in::KettleLargeKnuckle) + ca;
    const float rs = e.input.cell(in::KettleSmallKnuckle) + ca;
    // The inside diameters; while the reducer is being designed its cells hold none yet
    // (nor its thickness): the outside diameters less twice the thickness in hand.
    const float tn = m.M(col::Thickness, s) > 0.f ? m.M(col::Thickness, s) : nominal;
    const auto inside = [&](float id, float od) {
        return id > 0.f || !(od > 0.f) ? id : od - 2.f * tn;
    };
    const float idL = inside(m.M(col::ID, s), m.M(col::OD, s));
    const float idS = inside(m.M(ket::ReducerSmallEndID, s), m.M(ket::ReducerSmallEndOD, s));
    // The axial length: given, or half the diameter difference over tan a.
    float lk = m.M(ket::ReducerLength, s);
    const float alphaGiven = alpha;
    if (lk == 0.f && alpha > 0.f)
        lk = RNDINC((idL - idS) / (2.f * std::tan(alpha / kDegPerRad)), 1.f,
                    e.run.rc(rc::LengthStep));
    const float sinA = std::sin(alphaGiven / kDegPerRad);
    if (knuckles == 1) lk = rL * sinA + lk;
    if (knuckles == 2) lk = rs * sinA + lk;
    if (knuckles == 3) lk = (rL + rs) * sinA + lk;
    k.thickness = tn - ca;
    // The half-angle from the knuckle circles.
    if (alpha == 0.f) {
        if (!(lk > 0.f)) return k;
        const float d1 = idL / 2.f + ca - rL;
        const float d2 = idS / 2.f + ca + rs;
        const float th1 = std::atan(std::fabs(d2 - d1) / lk);
        const float arg = (rL + rs) * std::cos(th1) / lk;
        if (!(arg >= -1.f && arg <= 1.f)) return k;
        const float th2 = std::asin(arg);
        alpha = kDegPerRad * (d1 < d2 ? th1 - th2 : th1 + th2);
    }
    if (e.input.cell(in::KettleAxialLength) > 0.f) lk = e.input.cell(in::KettleAxialLength);
    const float cosA = std::cos(alpha / kDegPerRad);
    if (!(cosA > 0.f) || !(lk > 0.f)) return k;
    k.odLarge = m.M(col::OD, s);
    k.odSmall = m.M(ket::ReducerSmallEndOD, s);
    k.diameter = (k.odLarge + k.odSmall) / 2.f / cosA;
    k.slant = lk / cosA;
    k.axial = lk;
    k.angle = alpha;
    k.ok = true;
    return k;
}

}  // namespace kalvo
