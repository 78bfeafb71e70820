#include "components/walls/headwall.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include "components/walls/cylinderwall.h"
#include "components/walls/endformulas.h"
#include "components/walls/jointeff.h"
#include "components/walls/walls.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/matdefaults.h"
#include "materials/matnotes.h"
#include "materials/missing.h"
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// Covers 5 to 7 own Division 2 records B 1 to 3.
constexpr long kCoverRecordOffset = 4;

namespace headrule = headrec::headrule;
using code::DesignCode;
using code::Shape;

constexpr std::int64_t kStatusLevel = 2;
constexpr float kPipeTol = 0.875f;
constexpr float kCloseEnough = 0.0001f;
constexpr float kRoomTempF = 70.f;
constexpr float kRoomTempC = 20.f;
constexpr float kToFahrenheit = 2.f;  // the direction of TMPCNV
constexpr float kCapStressPsi = 20000.f;   // the Division 1 cap of formed heads
constexpr float kCapTensilePsi = 70001.f;  // tensile strength above which it applies
constexpr float kNoteDivisor = 0.85f;      // G-note: the allowable stress / 0.85
constexpr float kConeDefault = 30.f;       // half-apex angle of a cone given none
// The steepest cone the rules take, in degrees of half-apex angle: the RUVOZ rules' own
// limit; the junction charts of the cone-to-cylinder check end there (every code); ASME
// VIII-1 designs a cone above 60 degrees under external pressure as a flat head
// (UG-33(f)), Division 2 takes cones to 60 degrees. A steeper cone is not designed.
constexpr float kConeRuleLimit = 60.f;
// ASME VIII-1 UG-32(g): above 30 degrees a cone without knuckle takes the same formula
// and the junction analysis of Appendix 1-5(g).
constexpr float kConeAsmeFormulaLimit = 30.f;
constexpr int kTemaPasses = 5;
constexpr int kTrialLimit = 192;        // message 202 above it
constexpr int kTrialStop = 2000;        // the search ends here at the latest
constexpr float kMinPlateIn = 0.1875f;  // 3/16 in
constexpr float kMinPlateMm = 5.f;
// UG-34 factor C of a welded flat cover that carries none: 0.33, the largest factor of the
// welded covers of sketches (e) and (f) (0.33 m with m at most 1).
constexpr float kFlatCoverC = 0.33f;
constexpr float kFlatCoverCMin = 0.2f;   // C = 0.33 m, at least 0.2
constexpr float kLargeOpening = 2.f;     // the opening factor f that doubles C
constexpr float kFlatCoverCCap = 0.5f;   // C with a large opening at most 0.5
// The search of the pressure whose C(P) it carries: halvings and the settled width.
constexpr int kRatingSteps = 100;
constexpr double kRatingSettled = 1e-9;

// Crown and knuckle factors of an ellipsoidal head against its ratio D/2h 1.0, 1.2 ... 3.0.
constexpr float kRatios[] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f};
constexpr float kCrownFactors[] = {0.5f,  0.57f, 0.65f, 0.73f, 0.81f, 0.9f,
                                   0.99f, 1.08f, 1.18f, 1.27f, 1.36f};
constexpr float kKnuckleFactors[] = {0.5f,  0.37f, 0.29f, 0.24f, 0.2f, 0.17f,
                                     0.15f, 0.13f, 0.12f, 0.11f, 0.10f};

struct Call : HeadWallArgs {
    Engine& e;
    CoverWork& w;
    long comp;
    long type;  // the head type, code::Shape

    float& r1(long word) { return rec(cylrec::at(1, word)); }
    float& r2(long word) { return rec(cylrec::at(2, word)); }
    float& r3(long word) { return rec(cylrec::at(3, word)); }
    float& rc(long word) { return e.run.rc(word); }
    float in(long id) const { return e.input.cell(id); }
    float lf() const { return std::max(1.f, lengthPerInch(e)); }
    float sf() { return rc(rc::StressFactor) > 0.f ? rc(rc::StressFactor) : 1.f; }
    float step() { return rc(rc::LengthStep) > 0.f ? rc(rc::LengthStep) : 0.0625f * lf(); }
    long dc() const { return toInt(designCode); }
    bool ruvoz() const { return dc() == code::value(DesignCode::Ruvoz); }
    bool asme() const { return dc() <= code::value(DesignCode::Asme); }
    bool en() const { return dc() == code::value(DesignCode::En13445); }
    // A flat end designed by the welded flat-end rules, whose junction with the shell takes
    // the shell's stress too.
    bool weldedFlatEnd() const { return (ruvoz() || en()) && is(Shape::Flat); }
    bool enFlatEnd() const { return en() && is(Shape::Flat); }
    // A flat cover under ASME VIII-1: UG-34 sizes it (at least as thick as the welded
    // flat-end rules make it) and gives its maximum allowable pressures.
    bool asmeFlatCover() const { return asme() && is(Shape::Flat); }
    bool divisionTwo() const {
        return code::is(in(in::DivisionFlag), code::DivisionFlag::Division2);
    }
    bool is(Shape s) const { return type == code::value(s); }
    bool cover() const { return comp >= slot::FrontCover && comp <= slot::ShellCover; }
    // The flat cover of a front high-pressure closure: held in the channel by its ring, not
    // welded, rated by t = D sqrt(C P / S) on the closure diameter D (the channel bore
    // + 1/4 in) in both conditions, the rule the closure design sizes it by.
    bool closureCover() const {
        return comp == slot::FrontCover && is(Shape::Flat) &&
               toInt(e.master.M(cells::cylinder::FrontHeadType)) == code::kHighPressureClosure;
    }
    bool cladded() const { return cover() || comp == slot::KettleReducer; }
    // The cladding's share of a thickness: all of it without strength credit, else the part
    // the cladding's lower stress leaves out.
    float claddingShare() const {
        if (!cladded() || !(w.tcl > 0.f)) return 0.f;
        return w.cladOption == code::kCladdingNoCredit ? w.tcl : w.tcl * (1.f - w.q);
    }
};

void status(Engine& e, long comp, const char* what) {
    char line[160];
    std::snprintf(line, sizeof line, " V_VCOVX - component %5ld: %s", comp, what);
    hostStatusLine(e, kStatusLevel, line);
}

// Raises the radiography level by one (message 5 for a head without a material number).
void raiseLevel(Call& k) {
    k.w.L += 1.f;
    if (!(k.w.material > 0.f)) PUTMSG(k.e, 5, msg::Warning);
}

// ---- Restart point ----

void restartPoint(Call& k, bool first) {
    CoverWork& w = k.w;
    if (k.rc(rc::HeadEllipseRatio) == 0.f) k.rc(rc::HeadEllipseRatio) = 2.f;
    if (k.rc(rc::HeadCrownPercent) == 0.f) k.rc(rc::HeadCrownPercent) = 100.f;
    if (k.rc(rc::HeadKnucklePercent) == 0.f) k.rc(rc::HeadKnucklePercent) = 6.f;
    if (k.rc(rc::HeadCrownPercent) <= 1.f) k.rc(rc::HeadCrownPercent) *= 100.f;
    if (k.rc(rc::HeadKnucklePercent) < 1.f) k.rc(rc::HeadKnucklePercent) *= 100.f;
    if (k.ruvoz() && !(k.radiography > 0.f)) {
        const long sel = toInt(k.inspection);
        if (sel >= 1 && sel <= 3) k.radiography = static_cast<float>(4 - sel);
    }
    if (first) {
        w.L = k.radiography > 0.f ? k.radiography : 1.f;
        w.startL = w.L;
    }
    if (k.is(Shape::Conical) && k.asme() && k.shape > kConeAsmeFormulaLimit &&
        !(k.shape > kConeRuleLimit))
        PUTMSG(k.e, code::msgno::ConeJunctionNeedsAnalysis, msg::Warning, 0, 0, 0, k.shape);
}

// A cone steeper than its rules take: the Error names the angle and the limit, and the cone
// is not designed (its rows print N/D), never designed at another angle.
bool coneBeyondRules(Call& k) {
    if (!k.is(Shape::Conical) || !(k.shape > kConeRuleLimit)) return false;
    PUTMSG(k.e, code::msgno::ConeBeyondRules, msg::Error, 0, 0, 0, k.shape, kConeRuleLimit);
    noteBeyondRules(k.e, k.w.material, k.T);
    // Its Error stopped its design: the report prints its message, no page of the zeros
    // of a record that holds no design.
    markNotDesigned(k.e, k.comp, code::msgno::ConeBeyondRules);
    return true;
}

// ---- Material and allowable stresses; diameters ----

// False when the material has no allowable stress (the call ends).
bool materialAndStresses(Call& k) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    const long s = k.comp;
    // Material data: class, type index, tensile strength, thickness limit.
    float T = k.T;
    const WallMaterialData md = wallMaterialData(e, w.material, T);
    w.cls = md.cls;
    w.type = md.type;
    w.thicknessLimit = md.thicknessLimit;
    const MatPropBlock& mp = e.materials.matProp;
    w.tensile = mp(matprop::Tensile);
    w.pipe =
        w.cls == code::kPipeGroupA || w.cls == code::kPipeGroupB || w.cls == code::kPipeClass102;
    w.tol = w.pipe ? kPipeTol : 1.f;
    if (w.pipe && k.cover()) k.e.master.M(cells::cover::HeadPipeMark, s) = headrec::kPipeCoverMark;
    // Warning 281: a flat head of a material class below the flat-head classes.
    if (k.is(Shape::Flat) && w.cls < headrec::kFlatHeadMinClass) PUTMSG(e, 281, msg::Warning, 0, 0, 0, w.material);
    // Corrosion allowance: none for nozzle necks of a class above 2; -1 the default.
    w.c = k.corrosion;
    if (s >= slot::NozzleNeck(1) && s <= slot::NozzleNeck(slot::kNozzles) && w.cls > 2)
        w.c = k.corrosion = 0.f;
    if (w.c == -1.f) {
        CORO(e, k.temaClass, w.material, w.c);
        if (w.c == -1.f) w.c = 0.f;
    }
    // Minimum thickness: the given one, else 1.1 (c + extra).
    w.tg = k.minT > 0.f ? k.minT : 1.1f * (w.c + k.extra);
    // Allowable stress: the given one, else from the material at T.
    w.S = k.givenS;
    if (w.material == 0.f && w.S == 0.f) PUTMSG(e, 234, msg::Warning);
    if (w.S == 0.f) {
        w.S = propWord1(e, propcode::AllowableStress, w.material, k.T);
        if (w.S == 0.f) {
            // No allowable stress: nothing is designed. The look-up has told of the lacking
            // value on the part (its Error names the material and the temperature): one
            // message for the one cause.
            return false;
        }
        // The material words the look-up leaves: under the RUVOZ rules the two safety
        // factors and the two strength values the allowable stress comes from.
        for (long i = 0; i < 4; ++i)
            w.matWords[static_cast<std::size_t>(i)] = e.materials.matProp(i + 2);
        if (MATNOT(e, w.material, 0.f, k.T).flag == 1.f) w.S /= kNoteDivisor;
    }
    w.S0 = w.S;
    for (long i = 0; i < 4; ++i)
        k.r1(headrec::MatPropFirst + i) = w.matWords[static_cast<std::size_t>(i)];
    // Flat end welded to its shell (RUVOZ, and EN 13445-3 10.4.4, whose junction takes
    // f_min = min(f, f_s)): the stress of the attached shell cylinder.
    if (const long cyl = flatEndCylinder(k.e, s);
        k.weldedFlatEnd() && cyl >= 1 && k.e.master.M(col::Material, cyl) > 0.f)
        w.Ssh = propWord1(e, propcode::AllowableStress, k.e.master.M(col::Material, cyl), k.T);
    // The Division 1 cap of formed heads: 20000 psi scaled by S / S(room); it only
    // ever lowers S.
    if (k.is(Shape::Ellipsoidal) && k.shape > 0.f) w.K = (k.shape * k.shape + 2.f) / 6.f;
    float Tr = usCustomary(e) ? kRoomTempF : TMPCNV(kRoomTempF, 1.f);
    if (k.dc() <= code::value(DesignCode::Asme) &&
        ((!(k.givenS > 0.f) && k.is(Shape::Torispherical) && w.tensile > kCapTensilePsi * k.sf()) ||
         (k.is(Shape::Ellipsoidal) && w.K > 1.f))) {
        const float Sroom = propWord1(e, propcode::AllowableStress, w.material, Tr);
        if (Sroom > 0.f) {
            const float capped = std::min(w.S, kCapStressPsi * k.sf() * w.S / Sroom);
            if (capped != w.S) {
                PUTMSG(e, 89, msg::Note, 0, 0, 0, w.S, capped);
                w.S = capped;
            }
        }
    }
    // Cold allowable stress at the cold temperature or at room temperature.
    // 20 C under the other rules, in the job's units (68 F in a US job).
    if (k.dc() > code::value(DesignCode::Asme))
        Tr = usCustomary(e) ? TMPCNV(kRoomTempC, kToFahrenheit) : kRoomTempC;
    w.Tc = k.coldT != 0.f ? k.coldT : Tr;
    const float kind = k.e.master.M(cells::general::ExchangerKind);
    if ((code::is(kind, code::ExchangerKind::FloatingHead) ||
         code::is(kind, code::ExchangerKind::FloatingHeadOther)) &&
        toInt(k.rc(rc::CurrentComponent)) == slot::RearCover)
        w.Tc = Tr;
    w.Sc = propWord1(e, propcode::AllowableStress, w.material, w.Tc);
    if (MATNOT(e, w.material, 0.f, w.Tc).flag == 1.f) w.Sc /= kNoteDivisor;
    // Cladding.
    if (k.cladded()) {
        const bool shellSide = s == slot::ShellCover || s == slot::KettleReducer;
        WallCladding clad{.stress = w.Scl, .allowance = w.c, .thickness = w.tcl};
        wallCladding(e, s, shellSide, k.T, clad);
        w.cladOption = clad.option;
        if (clad.stressTaken)
            k.r3(headrec::r3::CladdingStress) = w.Scl;
        w.q = w.cladOption == code::kCladdingNoCredit ? 1.f
              : w.S > 0.f                             ? std::min(w.Scl / w.S, 1.f)
                                                      : 1.f;
    }
    // Diameters and the efficiency.
    w.Do = k.outsideD;
    w.Di = 0.f;
    if (!(k.insideD > 0.f)) {
        k.r1(headrec::DiameterBasis) = 1.f;
    } else {
        const bool noCredit = w.cladOption == code::kCladdingNoCredit && w.tcl > 0.f;
        w.Di = k.insideD + 2.f * (noCredit ? w.tcl : w.c);
        k.r1(headrec::DiameterBasis) = 2.f;
    }
    if (k.givenE > 0.f) w.E = k.givenE;
    if (k.ruvoz()) {
        if (!(k.givenE > 0.f)) k.givenE = 1.f;
        w.E = k.givenE;
    }
    return true;
}

// ---- Shape values and the torispherical radii ----

// Knuckle and crown radii of a torispherical head on the outside diameter D (message 204
// for a knuckle percentage below the default; the override cells of covers 5 to 7 win).
void torisphericalRadii(Call& k, float D) {
    CoverWork& w = k.w;
    const float knuckleDefault = k.rc(rc::HeadKnucklePercent);
    float base = D;
    if (k.cover() && k.e.master.M(cells::cover::PercentDiameter, k.comp + 3) > 0.f &&
        k.insideD > 0.f)
        base = k.e.master.M(cells::cover::PercentDiameter, k.comp + 3);
    w.r = knuckleDefault * base / 100.f;
    if (k.knucklePct > 0.f && k.knucklePct < knuckleDefault) {
        PUTMSG(k.e, 204, msg::Warning, 0, 0, 0, k.knucklePct);
        w.r = k.knucklePct * base / 100.f;
    }
    const float crown = k.crownPct > 0.f ? k.crownPct : k.rc(rc::HeadCrownPercent);
    w.R = crown * base / 100.f;
    if (k.cover()) {
        const long o = slot::CladdingRatio(k.comp);
        if (k.e.master.M(cells::cover::KnuckleOverride, o) > 0.f)
            w.r = k.e.master.M(cells::cover::KnuckleOverride, o);
        if (k.e.master.M(cells::cover::CrownOverride, o) > 0.f)
            w.R = k.e.master.M(cells::cover::CrownOverride, o);
    }
}

void shapeValues(Call& k) {
    CoverWork& w = k.w;
    if (k.is(Shape::Torispherical)) {
        w.shape = k.shape;
        if (!(k.insideD > 0.f)) torisphericalRadii(k, w.Do);
        return;
    }
    w.shape = k.shape;
    if (k.is(Shape::Ellipsoidal) && !(w.shape > 0.f))
        w.shape = k.rc(rc::HeadEllipseRatio) > 0.f ? k.rc(rc::HeadEllipseRatio) : 2.f;
    // A cone is designed at its own angle (one steeper than its rules never gets here).
    if (k.is(Shape::Conical) && !(w.shape > 0.f)) w.shape = kConeDefault;
}

// ---- Design loop of the types other than torispherical ----

// Di back (when asked for): the diameter the end formulas designed on, which a flat end takes
// from its cylinder.
float endThickness(Call& k, float E, long type, float Do, float Di, EndOutputs& out,
                   float* DiBack = nullptr) {
    CoverWork& w = k.w;
    float t = 0.f;
    // A torispherical end is designed corroded: its crown and knuckle radii grow by c, as the
    // thickness passes take them.
    const float grow = type == code::value(Shape::Torispherical) ? w.c : 0.f;
    float R = w.R + grow, r = w.r + grow;
    ENDTHK(k.e, {.P = k.P,
                 .Do = Do,
                 .Di = Di,
                 .f = w.S,
                 .z = E,
                 .c = w.c,
                 .shape = w.shape,
                 .type = type,
                 .extra = k.extra,
                 .fs = w.Ssh,
                 .R = R,
                 .r = r,
                 .result = t,
                 .out = out,
                 .ax = w.ax});
    // An ellipsoidal end keeps the radii of its equivalent torispherical end the formulas
    // wrote back; a torispherical end keeps its own.
    if (grow == 0.f) {
        w.R = R;
        w.r = r;
    }
    if (DiBack != nullptr) *DiBack = Di;
    return t;
}

// The partial thicknesses of the end formulas: under the RUVOZ rules the record's own words,
// under every code the page of the equivalent torispherical end.
void keepEndOutputs(Call& k, const EndOutputs& out) {
    CoverWork& w = k.w;
    w.es = out.o16;
    w.ey = out.o17;
    w.eb = out.o18;
    w.aux = out.o19;
    w.beta = out.beta;
}

// The small end of a conical cover: the kettle shell, or the axial nozzle of the front or
// rear cover, with the diameters given in the input winning; its thickness and corroded
// inside diameter go to the head work block.
void coneSmallEnd(Call& k) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    float sod = 0.f, sid = 0.f;
    if (toInt(e.master.M(cells::cylinder::ShellType)) == headrec::kKettleShellCode) {
        const float od = k.e.master.M(col::OD, slot::Shell),
                    th = e.master.M(cells::cylinder::ShellThickness);
        if (th > 0.f)
            sid = od - 2.f * th + 2.f * w.c;
        else
            sod = od;
        k.e.master.M(cells::kettle::KettleSmallEndAllowance, headrec::kKettleSmallEndSlot) = w.c;
    }
    if (k.comp == slot::FrontCover || k.comp == slot::RearCover) {
        const bool front = k.comp == slot::FrontCover;
        const long axial = front ? headrec::kFrontAxialNozzle : headrec::kRearAxialNozzle;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = slot::NozzleNeck(n);
            if (toInt(k.e.master.M(cells::nozzle::NozzleLocation, s)) != axial ||
                k.e.master.M(cells::nozzle::NozzleAngle, s) != headrec::kAxialAngle)
                continue;
            const float od = k.e.master.M(col::OD, s), th = k.e.master.M(col::Thickness, s);
            if (k.e.master.M(cells::cover::ConeSmallEndID, k.comp) > 0.f)
                sid = k.e.master.M(cells::cover::ConeSmallEndID, k.comp) + 2.f * w.c;
            else if (k.e.master.M(cells::nozzle::NozzleID, s) > 0.f)
                sid = k.e.master.M(cells::nozzle::NozzleID, s) + 2.f * w.c;
            else
                sid = od - 2.f * th + 2.f * w.c;
            sod = od > 0.f ? od : sid + 2.f * th;
        }
        const float inOD = k.in(front ? in::FrontConeSmallOD : in::RearConeSmallOD);
        const float inID = k.in(front ? in::FrontConeSmallID : in::RearConeSmallID);
        if (inOD > 0.f) {
            sod = inOD;
            sid = 0.f;
        }
        if (inID > 0.f) {
            sid = inID + 2.f * w.c;
            sod = 0.f;
        }
    }
    if (!(sod > 0.f) && !(sid > 0.f)) return;
    EndOutputs out;
    const float t = endThickness(k, w.E, k.type, sod, sid, out);
    e.walls.heads.headWork(headrec::kHeadWorkSmallEndID) = sid;
    e.walls.heads.headWork(headrec::kHeadWorkSmallEndThk) = t;
}

// The required thickness of a formed head by the ASME rules, allowances included (c, the
// extra allowance and a_x, as the end formulas add them); 0 for other shapes and codes.
//   ellipsoidal, UG-32(d) and Appendix 1-4(c): t = P D K / (2 S E - 0.2 P) on the corroded
//     inside diameter D, t = P Do K / (2 S E + 2 P (K - 0.1)) on the outside diameter, with
//     K = (2 + (D/2h)^2) / 6 of the head's own ratio;
//   torispherical, UG-32(e) and Appendix 1-4(d): t = P L M / (2 S E - 0.2 P) with the
//     corroded inside crown and knuckle radii L = R + c, r + c and M = (3 + sqrt(L/r)) / 4.
// The equivalent torispherical end of the other codes' formulas comes out below these.
// With Dc > 0 an ellipsoidal head takes the inside form on that corroded inside diameter.
float ug32Thickness(Call& k, float E, float Dc = 0.f) {
    CoverWork& w = k.w;
    if (!k.asme() || !(k.P > 0.f)) return 0.f;
    const float allowances = w.c + k.extra + w.ax;
    const float SE2 = 2.f * w.S * E;
    float t = 0.f;
    if (k.is(Shape::Ellipsoidal)) {
        const float ratio = w.shape > 0.f ? w.shape : 2.f;
        const float K = (2.f + ratio * ratio) / 6.f;
        const float D = Dc > 0.f ? Dc : w.Di;
        if (D > 0.f) {
            const float den = SE2 - 0.2f * k.P;
            if (!(den > 0.f)) return noWallThickness(k.e);
            t = k.P * D * K / den;
        } else if (w.Do > 0.f) {
            const float den = SE2 + 2.f * k.P * (K - 0.1f);
            if (!(den > 0.f)) return noWallThickness(k.e);
            t = k.P * w.Do * K / den;
        } else {
            return 0.f;
        }
    } else if (k.is(Shape::Torispherical)) {
        const float L = w.R + w.c, r = w.r + w.c;
        if (!(L > 0.f) || !(r > 0.f)) return 0.f;
        const float M = (3.f + std::sqrt(L / r)) / 4.f;
        const float den = SE2 - 0.2f * k.P;
        if (!(den > 0.f)) return noWallThickness(k.e);
        t = k.P * L * M / den;
    } else {
        return 0.f;
    }
    // A wall beyond the no-wall value (a diameter or allowance far beyond any vessel) is
    // reported as that value, as the end formulas report it.
    const float wall = noWallThickness(k.e);
    return std::isfinite(t + allowances) ? std::min(t + allowances, wall) : wall;
}

// ---- ASME flat covers, UG-34 ----

// d of UG-34: the inside diameter of the cylinder the cover is welded into (the slot three
// below the cover, as the welded flat-end rules take it), corroded or new; without one the
// cover's own diameter (its inside diameter, else its outside diameter, which the head step
// sets to the cylinder's bore).
float ug34Diameter(Call& k, bool corroded) {
    const CoverWork& w = k.w;
    if (k.closureCover()) {
        const float bore = k.e.master.M(col::ID, slot::FrontHeadCylinder);
        if (bore > 0.f) return bore + k.rc(rc::QuarterInch);
    }
    const long cyl = flatEndCylinder(k.e, k.comp);
    if (k.cover() && cyl >= 1 && cyl <= slot::kCount) {
        const float id = k.e.master.M(col::ID, cyl);
        if (id > 0.f)
            return id + (corroded ? 2.f * k.e.master.M(cells::cylinder::CylinderAllowance, cyl)
                                  : 0.f);
    }
    if (k.insideD > 0.f) return corroded ? w.Di : k.insideD;
    return w.Do > 0.f ? w.Do + (corroded ? 2.f * w.c : 0.f) : 0.f;
}

// C of UG-34: the cover's factor (given, or the head step's 0.33 m), else kFlatCoverC.
float ug34Factor(const Call& k) {
    return k.w.shape > 0.f ? k.w.shape : kFlatCoverC;
}

// UG-34(c)(2): t = d sqrt(C P / (S E)) + the allowances; 0 where it does not apply.
float ug34Thickness(Call& k, float E) {
    CoverWork& w = k.w;
    if (!k.asmeFlatCover() || !(k.P > 0.f)) return 0.f;
    const float d = ug34Diameter(k, true);
    if (!(d > 0.f)) return 0.f;
    const float wall = noWallThickness(k.e);
    const float SE = w.S * E;
    if (!(SE > 0.f)) return wall;
    const float t = d * std::sqrt(ug34Factor(k) * k.P / SE) + w.c + k.extra + w.ax;
    return std::isfinite(t) ? std::min(t, wall) : wall;
}

void designLoop(Call& k) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    for (int guard = 0; guard < 4; ++guard) {
        if (!(k.givenE > 0.f) || k.ruvoz())
            w.E = JNTE(e, toInt(w.material), w.L, k.type, k.seamFlag, k.givenE, k.comp, w.t).e;
        if (k.ruvoz() && !k.is(Shape::Conical)) {
            if (k.givenE > 0.f) {
                w.E = k.givenE;
            } else {
                w.E = k.givenE = 1.f;
                w.L = 3.f;
            }
        }
        if (k.is(Shape::Conical)) coneSmallEnd(k);
        EndOutputs out;
        // A flat end welded to its cylinder (EN 13445 and the RUVOZ rules) is designed on the
        // corroded inside diameter of that cylinder, which it keeps as its own (the record's
        // and the page's D).
        w.tEnd = endThickness(k, w.E, k.type, w.Do, w.Di, out, k.weldedFlatEnd() ? &w.Di : nullptr);
        w.treq = std::max({w.tEnd, ug32Thickness(k, w.E), ug34Thickness(k, w.E)});
        const float base = w.treq;
        keepEndOutputs(k, out);
        if (w.cls == code::kPlateClass51 || w.cls == code::kUnbandedGroup) {
            w.treq += k.claddingShare();
            const float least = usCustomary(e) ? kMinPlateIn : kMinPlateMm;
            w.tp = std::max(RNDINC(w.treq, 1.f, k.step()), least);
        }
        if (w.pipe) {
            float od = 0.f;
            PIPSIZ(e, w.Do, 1, od, w.sizeIndex);
            const float need = std::max(w.treq, w.tp) / kPipeTol;
            V_PIPSC(e, w.type, w.sizeIndex, 0, need, w.tp);
            w.u = (k.givenT > 0.f ? k.givenT : w.tp) * (1.f - w.tol);
            w.treq += w.u;
        }
        w.treqAdded = w.treq - base;
        if ((w.tp <= w.thicknessLimit && k.givenT <= w.thicknessLimit) || k.is(Shape::Flat) ||
            k.seamFlag == 1.f || w.L > 2.f)
            return;
        raiseLevel(k);
    }
}

// ---- Thickness with E = 1 and the equivalent sphere ----

void equivalentSphere(Call& k) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    EndOutputs out;
    w.tEndE1 = endThickness(k, 1.f, k.type, w.Do, w.Di, out);
    w.tE1 = std::max({w.tEndE1, ug32Thickness(k, 1.f), ug34Thickness(k, 1.f)});
    const bool formed = k.is(Shape::Ellipsoidal) || k.is(Shape::Torispherical);
    if (k.ruvoz() && formed) w.tE1 = std::max({out.o16, out.o17, out.o18, out.o19});
    if (k.is(Shape::Flat) || k.is(Shape::Conical) || k.is(Shape::Hemispherical)) return;
    // The factors are tabled for ratios 1.0 to 3.0; a ratio outside takes the end value.
    const float ratio = std::clamp(w.shape, 1.f, 3.f);
    HeadState& h = e.walls.heads;
    std::int64_t mode = 0;
    for (long i = 1; i <= 11; ++i) {
        h.tableX(i) = kRatios[i - 1];
        h.tableY(i) = kCrownFactors[i - 1];
    }
    w.K1 = QQQ(e, ratio, 11, mode);
    for (long i = 1; i <= 11; ++i) h.tableY(i) = kKnuckleFactors[i - 1];
    w.K2 = QQQ(e, ratio, 11, mode);
    const float Do = k.ruvoz() ? w.Do : 2.f * w.K1 * w.Do;
    const float Di = k.ruvoz() ? w.Di : 2.f * w.K1 * w.Di;
    const long type = k.ruvoz() ? k.type : code::value(Shape::Hemispherical);
    w.tsp = endThickness(k, 1.f, type, Do, Di, out);
    if (k.ruvoz() && formed) w.tsp = out.o16;
}

// ---- Minimum thickness ----

void minimumThickness(Call& k) {
    CoverWork& w = k.w;
    const float lf = k.lf();
    const bool noTema = toInt(k.temaClass) == code::value(code::TemaClass::None);
    if (w.pipe) {
        w.tT = TMINSH(k.temaClass, true, toInt(w.Do / lf), w.type) * lf;
        w.tmin = noTema ? w.tg : std::max(w.tT, w.tg);
        return;
    }
    const float tx = std::max(w.tp, k.givenT);
    long N = 0;
    if (w.Do > 0.f)
        N = tx > 0.f ? toInt(w.Do / lf - 2.f * tx / lf + 0.5f) : toInt(w.Do / lf - 1.f);
    else
        N = toInt(k.insideD / lf + 0.5f);
    for (int pass = 0; pass < kTemaPasses; ++pass) {
        w.tT = TMINSH(k.temaClass, false, N, w.type) * lf;
        w.tmin = noTema ? w.tg : std::max(w.tT, w.tg);
        if (k.givenT > 0.f) {
            if (k.givenT < w.tT && toInt(k.temaClass) <= 3)
                PUTMSG(k.e, 708, msg::Warning, 0, 0, 0, k.givenT, w.tT);
            w.tmin = k.givenT;
        }
        if (!(w.Do > 0.f)) break;
        const long n = toInt(w.Do / lf - 2.f * w.tmin / lf + 0.5f);
        if (n == N) break;
        N = n;
    }
}

// ---- Torispherical heads: four passes ----

// Radii on the trial outside diameter, the knuckle at least three thicknesses (message 205
// when a given percentage was raised; without one the radius is rounded up to the step),
// and the factor M.
void trialRadii(Call& k, float t) {
    CoverWork& w = k.w;
    const float lower = 3.f * (k.givenT > 0.f ? k.givenT : t);
    if (k.insideD > 0.f) torisphericalRadii(k, k.insideD + 2.f * t);
    if (lower > w.r) {
        w.r = lower;
        if (k.knucklePct > 0.f) PUTMSG(k.e, 205, msg::Warning, 0, 0, 0, w.r);
    }
    if (!(k.knucklePct > 0.f)) w.r = RNDINC(w.r, 1.f, k.step());
    w.M = (3.f + std::sqrt((w.R + w.c) / (w.r + w.c))) / 4.f;
}

void torisphericalPasses(Call& k) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    float t = 0.f;
    int trials = 0;
    bool raisedMark = false, limitPosted = false;
    for (int pass = 1; pass <= 4; ++pass) {
        if (pass == 1 || pass == 3) t = w.tmin > 0.f ? w.tmin : k.step();
        bool steppingBack = false;
        float E = 1.f;
        for (;;) {
            if (pass == 4) t = ROUG(e, t, 1.f, w.material);
            trialRadii(k, t);
            if (t > w.thicknessLimit + kCloseEnough && w.L < 3.f && k.seamFlag != 1.f) {
                raiseLevel(k);
                raisedMark = true;
            }
            if (!(k.givenE > 0.f))
                w.E = JNTE(e, toInt(w.material), w.L, k.type, k.seamFlag, k.givenE, k.comp, t).e;
            E = pass <= 2 ? 1.f : (k.givenE > 0.f ? k.givenE : w.E);
            if (pass <= 2 && !k.ruvoz()) w.E = 1.f;
            // From the third pass on the head is rated with the efficiency it is designed
            // with, a given one too (not the 1 of the first two passes).
            if (pass >= 3) w.E = E;
            // The pressure the trial carries, on the crown and knuckle radii with c.
            float Rc = w.R + w.c, rc = w.r + w.c, Pt = k.P;
            float Di = w.Di;
            EndOutputs out;
            ENDTHK(e, {.P = t - w.c - k.extra,
                       .Do = w.Do,
                       .Di = Di,
                       .f = w.S,
                       .z = E,
                       .c = w.c,
                       .shape = w.shape,
                       .type = endtype::PressureMode,
                       .extra = k.extra,
                       .fs = w.Ssh,
                       .R = Rc,
                       .r = rc,
                       .result = Pt,
                       .out = out,
                       .ax = w.ax});
            if (pass == 4) break;
            if (pass == 3 && raisedMark && (Pt > k.P || steppingBack)) {
                // After a level raise the thickness steps back while it carries more.
                if (Pt > k.P && t - k.step() > 0.f) {
                    steppingBack = true;
                    t -= k.step();
                    --trials;
                    continue;
                }
                if (Pt < k.P) t += k.step();
                break;
            }
            if (!(Pt < k.P)) break;
            if (++trials > kTrialLimit && !limitPosted) {
                PUTMSG(e, 202, msg::Limit, 0, 0, 0, t);
                limitPosted = true;
            }
            // No thickness up to the crown radius carries P: the head keeps the last trial.
            if (trials >= kTrialStop || t >= w.R) break;
            t += k.step();
        }
        // The pass is accepted: the required thickness by the head's own formula.
        EndOutputs out;
        w.tEnd = endThickness(k, E, k.type, w.Do, w.Di, out);
        w.treq = std::max(w.tEnd, ug32Thickness(k, E)) + k.claddingShare();
        keepEndOutputs(k, out);
        if (pass == 3) w.tCheck = t;
        // Under every code the head is at least as thick as its end formulas ask, so that
        // both rules its thickness takes carry the design pressure.
        if (w.tcl > 0.f || out.o16 > 0.f) t = std::max(t, w.treq);
        const float ruvozT = std::max({out.o16, out.o17, out.o18, out.o19});
        if (pass == 1) w.tsp = k.ruvoz() ? ruvozT : w.treq;
        if (pass == 2) w.tE1 = k.ruvoz() ? ruvozT : w.treq;
        if (pass == 3) w.L = w.startL;
        if (pass == 4) w.t = t;
    }
}

// ---- Rounding ----

void rounding(Call& k) {
    CoverWork& w = k.w;
    w.t = std::max(w.tmin, w.treq);
    if (w.pipe) {
        float wall = 0.f;
        V_PIPSC(k.e, w.type, w.sizeIndex, 0, std::max(w.treq / kPipeTol, w.tmin), wall);
        w.t = std::max(wall, w.tmin);
        w.u = w.t * (1.f - w.tol);
    } else {
        w.t = ROUG(k.e, w.t, 1.f, w.material);
    }
}

// ---- Actual thickness and restarts ----

enum class Next { Go, Restart };

Next actualThickness(Call& k) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    if (k.givenT > 0.f) {
        if (!k.divisionTwo()) {
            if (k.givenT < w.tmin - kCloseEnough)
                PUTMSG(e, 203, msg::Warning, 0, 0, 0, w.tmin, k.givenT);
            if (k.givenT < w.treq - kCloseEnough)
                PUTMSG(e, 203, msg::Warning, 0, 0, 0, w.treq, k.givenT);
        }
        w.t = k.givenT;
        w.u = w.t * (1.f - w.tol);
    }
    if (w.t > 0.f && !w.raised) {
        const JointEfficiency j =
            JNTE(e, toInt(w.material), w.L, k.type, k.seamFlag, k.givenE, k.comp, w.t);
        if (j.forced) {
            w.raised = true;
            PUTMSG(e, 542, msg::Note);
            return Next::Restart;
        }
    }
    if (k.givenS > 0.f) return Next::Go;
    // A thickness-dependent material, at most ten times in one call: data that keep naming
    // another material end there with the material in hand.
    auto replace = [&](float offered) {
        if (!(offered > 0.f) || offered == w.material) return false;
        if (w.replacements >= kMaxMaterialReplacements) {
            status(e, k.comp, "material keeps being replaced; designed with the material in hand");
            return false;
        }
        ++w.replacements;
        w.material = offered;
        return true;
    };
    if (replace(propWord1(e, propcode::ForThickness, w.material, k.T, w.t, w.Do)))
        return Next::Restart;
    if (replace(propWord1(e, propcode::ForSize, w.material, k.T, w.t, w.Do))) {
        k.material = w.material;
        return Next::Restart;
    }
    return Next::Go;
}

// ---- Maximum allowable pressures ----

// UG-34's C of a flat cover welded into a cylinder whose ratio m = tr / ts formed it: the head
// step names the cylinder (record 2) when C came from m, and the cylinder's stored record
// gives what its required wall tr at another pressure takes: the radius of its formula, its
// stresses, E2 and its wall.
void flatFactorCylinder(Call& k) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    const float cyl = k.r2(headrec::r2::FactorCylinder);
    const float m0 = k.r2(headrec::r2::FlatRatio);
    if (!k.asmeFlatCover() || !k.cover() || !(m0 > 0.f) || !(w.shape > 0.f) ||
        !(cyl >= static_cast<float>(slot::Shell) &&
          cyl <= static_cast<float>(slot::ShellCoverCylinder)))
        return;
    // The cylinder's record is read into the read buffer, which is left as it was found.
    const CompRecord saved = e.store.in;
    std::int64_t status = 0;
    DSKIO(e, compstore::Read, 0, 0, toInt(cyl), status);
    const auto word = [&e](long n) { return e.store.in(n); };
    const float basis = word(cylrec::DiameterBasis), c = word(cylrec::Corrosion);
    const float ta = word(cylrec::Thickness);
    if (status == compstore::Done && ta > 0.f) {
        w.cFollows = true;
        const float f = k.r2(headrec::r2::OpeningFactor);
        w.cOpening = f > 0.f ? f : 1.f;
        // The cylinder's own formula: on its outside radius when given by its outside
        // diameter, else on its inside radius (corroded, or new).
        if (basis == 1.f) {
            w.cylRo = word(cylrec::OD) / 2.f;
        } else {
            w.cylRiHot = word(cylrec::CorrodedID) / 2.f;
            w.cylRiNew = w.cylRiHot - c;
        }
        w.cylS = word(cylrec::Stress);
        w.cylSc = word(cylrec::ColdStress);
        const float e2 = word(cylrec::SecondEfficiency);
        w.cylE2 = e2 > 0.f ? e2 : 1.f;
        w.cylTsHot = ta - c;
        w.cylTsNew = ta;
    }
    e.store.in = saved;
}

// C at pressure P: 0.33 m with m = tr(P) / ts of the cylinder (hot and corroded, or new and
// cold), at least 0.2, times the opening factor f, and with a large opening at most 0.5.
float flatFactorAt(Call& k, float P, bool corroded) {
    const CoverWork& w = k.w;
    const float ts = corroded ? w.cylTsHot : w.cylTsNew;
    const float S = corroded ? w.cylS : w.cylSc;
    const float Ri = corroded ? w.cylRiHot : w.cylRiNew;
    const float tr = THKCY(k.e, P, w.cylRo, Ri, S, w.cylE2, 0.f, 0.f);
    // A shell without a wall beyond its allowance: m = 1, the largest factor of the rule.
    const float m = ts > 0.f ? tr / ts : 1.f;
    float C = std::max(kFlatCoverC * m, kFlatCoverCMin) * w.cOpening;
    if (w.cOpening == kLargeOpening && C > kFlatCoverCCap) C = kFlatCoverCCap;
    return C;
}

// UG-34 turned round: P = S E (t / d)^2 / C for the net thickness t, C the cover's fixed
// factor, or C(P) where C follows the cylinder's ratio m (P C(P) grows with P: the root is
// bracketed by C(0) and bisected). C at the pressure found goes to Cat. 0 when nothing holds.
float ug34Pressure(Call& k, float S, float E, float t, float d, bool corroded,
                   float* Cat = nullptr) {
    if (!(S > 0.f) || !(E > 0.f) || !(t > 0.f) || !(d > 0.f)) return 0.f;
    const double A = static_cast<double>(S) * E * (t / d) * (t / d);
    if (!k.w.cFollows) {
        if (Cat != nullptr) *Cat = ug34Factor(k);
        return static_cast<float>(A / ug34Factor(k));
    }
    const auto C = [&](double P) {
        return static_cast<double>(flatFactorAt(k, static_cast<float>(P), corroded));
    };
    double lo = 0.0, hi = A / C(0.0);
    for (int n = 0; n < kRatingSteps && hi - lo > kRatingSettled * hi; ++n) {
        const double mid = 0.5 * (lo + hi);
        (mid * C(mid) < A ? lo : hi) = mid;
    }
    if (Cat != nullptr) *Cat = static_cast<float>(C(lo));
    return static_cast<float>(lo);
}

// UG-32(d), Appendix 1-4(c) and (d) turned round: the pressure a net thickness t carries,
//   ellipsoidal, P = 2 S E t / (K D + 0.2 t) on the inside diameter D (corroded, or new), or
//     P = 2 S E t / (K Do - 2 t (K - 0.1)) on the outside diameter of a head given by it;
//   torispherical, P = 2 S E t / (L M + 0.2 t) with L = R + c, r + c (corroded) or R, r (new)
//     and M = (3 + sqrt(L / r)) / 4.
float ug32Pressure(const Call& k, float S, float E, float t, bool corroded) {
    const CoverWork& w = k.w;
    if (!(S > 0.f) || !(E > 0.f) || !(t > 0.f)) return 0.f;
    const float SE2 = 2.f * S * E;
    float den = 0.f;
    if (k.is(Shape::Ellipsoidal)) {
        const float ratio = w.shape > 0.f ? w.shape : 2.f;
        const float K = (2.f + ratio * ratio) / 6.f;
        const float D = corroded ? w.Di : k.insideD;
        if (k.insideD > 0.f && D > 0.f)
            den = K * D + 0.2f * t;
        else if (w.Do > 0.f)
            den = K * w.Do - 2.f * t * (K - 0.1f);
    } else if (k.is(Shape::Torispherical)) {
        const float add = corroded ? w.c : 0.f;
        const float L = w.R + add, r = w.r + add;
        if (!(L > 0.f) || !(r > 0.f)) return 0.f;
        den = L * (3.f + std::sqrt(L / r)) / 4.f + 0.2f * t;
    }
    return den > 0.f ? SE2 * t / den : 0.f;
}

// The crown, knuckle and chart check of the torispherical passes turned round: the pressure
// the head carries on the thickness they took (t less c and the extra allowance when
// corroded, less the pipe under-tolerance and the cladding's uncredited share when new) and
// the radii with c; seeded with the crown pressure so that the search reaches the pressure
// the head carries. Hot and corroded with S, new and cold with Sc.
float knuckleCheckPressure(Call& k, float S, bool corroded) {
    CoverWork& w = k.w;
    const float tc = corroded ? w.t - w.c - k.extra : w.t - w.u - k.claddingShare();
    const float add = corroded ? w.c : 0.f;
    float Rc = w.R + add, rc = w.r + add, Di = corroded ? w.Di : k.insideD;
    float p = Rc + 0.5f * tc > 0.f ? 2.f * S * w.E * tc / (Rc + 0.5f * tc) : 0.f;
    EndOutputs out;
    if (!(tc > 0.f) || !(p > 0.f)) return 0.f;
    ENDTHK(k.e, {.P = tc,
                 .Do = w.Do,
                 .Di = Di,
                 .f = S,
                 .z = w.E,
                 .c = add,
                 .shape = w.shape,
                 .type = endtype::PressureMode,
                 .extra = corroded ? k.extra : 0.f,
                 .fs = w.Ssh,
                 .R = Rc,
                 .r = rc,
                 .result = p,
                 .out = out,
                 .ax = w.ax});
    return p;
}

// The ASME rules that set the thickness of a formed head or flat cover, each turned round at
// the head's thickness t less what the design added to it (the allowances c, the extra
// allowance and a_x when corroded; the pipe under-tolerance and the cladding's uncredited
// share always): the smallest of their pressures, so that a thickness the rules accept
// carries the design pressure. Hot and corroded with S, new and cold with Sc; the rule that
// gives it goes to `rule`.
float asmeRulesPressure(Call& k, bool corroded, long& rule) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    const float S = corroded ? w.S : w.Sc;
    const float taken = w.u + k.claddingShare() + (corroded ? w.c + k.extra + w.ax : w.ax);
    const float t = w.t - taken;
    rule = headrule::None;
    float best = 0.f;
    const auto take = [&](float p, long r) {
        if (p > 0.f && (best == 0.f || p < best)) {
            best = p;
            rule = r;
        }
    };
    if (!(t > 0.f) || !(S > 0.f)) return 0.f;
    if (k.is(Shape::Flat)) {
        float C = 0.f;
        const float p34 = ug34Pressure(k, S, w.E, t, ug34Diameter(k, corroded), corroded, &C);
        take(p34, headrule::Ug34);
        if (corroded) {
            w.mawpC = C;
            w.ug34P = p34;
        }
        if (!k.closureCover())
            take(weldedFlatEndPressure(e, k.comp, t, S, 0.f, corroded), headrule::WeldedFlatEnd);
        return best;
    }
    const bool elliptical = k.is(Shape::Ellipsoidal);
    // On the outside diameter the form of Appendix 1-4(c) is UG-32(d) on the inside diameter
    // of the head as built, which the record and the page give.
    take(ug32Pressure(k, S, w.E, t, corroded), elliptical ? headrule::Ug32d : headrule::Ug32e);
    // The inside diameter the end formulas take: the given one (corroded or new), else that
    // of the outside diameter less the wall.
    const float credit = w.cladOption == code::kCladdingNoCredit ? w.tcl : w.c;
    const float Dip = k.insideD > 0.f ? (corroded ? w.Di : k.insideD)
                                      : w.Do - 2.f * w.t + (corroded ? 2.f * credit : 0.f);
    take(equivalentEndPressure(e, t, Dip, S, w.E, w.shape, k.type, w.R, w.r),
         headrule::EquivalentEnd);
    if (!elliptical) take(knuckleCheckPressure(k, S, corroded), headrule::KnuckleCheck);
    return best;
}

// The least thickness on the length step at which the crown, knuckle and chart check
// carries P on the radii the head has (hot and corroded, as the maximum allowable pressure
// takes it), a given head's too when it is thinner; the head's own thickness when no
// thickness up to the crown radius does.
float knuckleCheckThickness(Call& k) {
    CoverWork& w = k.w;
    const float keep = w.t, step = k.step();
    float found = keep;
    for (int n = 1; n <= kTrialStop; ++n) {
        const float t = step * static_cast<float>(n);
        if (t > std::max(keep, w.R) + kCloseEnough) break;
        w.t = t;
        if (knuckleCheckPressure(k, w.S, true) >= k.P) {
            found = t;
            break;
        }
    }
    w.t = keep;
    return found;
}

// An ASME torispherical head. Its knuckle is at least three thicknesses, so a thicker head
// has a larger knuckle, a smaller M and carries more: the passes, which take the UG-32(e)
// thickness on the radii of a thinner trial, can ask more than the next standard thickness
// down needs. A designed head is the least standard thickness (not below the minimum one)
// whose rules carry P, rated as its maximum allowable pressure is; then, designed or given,
// the thicknesses its rules ask are those on its own radii, so that the page names the rule
// that governs it.
void settleTorisphericalHead(Call& k) {
    CoverWork& w = k.w;
    if (!k.asme() || !k.is(Shape::Torispherical) || !(w.t > 0.f) || w.pipe) return;
    if (!(k.givenT > 0.f)) {
        long rule = 0;
        for (int n = 0; n < kTrialStop; ++n) {
            const float keep = w.t;
            const float lower = ROUG(k.e, keep - 0.01f * k.step(), -1.f, w.material);
            if (!(lower < keep - kCloseEnough) || lower < w.tmin - kCloseEnough) break;
            w.t = lower;
            trialRadii(k, lower);
            if (!(asmeRulesPressure(k, true, rule) >= k.P)) {
                w.t = keep;
                break;
            }
        }
    }
    trialRadii(k, w.t);
    const float E = k.givenE > 0.f ? k.givenE : w.E;
    EndOutputs out;
    w.tEnd = endThickness(k, E, k.type, w.Do, w.Di, out);
    w.treq = std::max(w.tEnd, ug32Thickness(k, E)) + k.claddingShare();
    keepEndOutputs(k, out);
    w.tCheck = knuckleCheckThickness(k);
}

// An ellipsoidal or torispherical end under the EN and RUVOZ rules carries the pressure of
// the rules that set its thickness, at the thickness less what the design added to it, with
// the radii and inside diameter corroded when `corroded`: the equivalent torispherical end
// (e = max(e_s, e_y, e_b)), and for a torispherical end, whose passes take the crown,
// knuckle and chart check as well, the smaller of the two. Hot and corroded with S, new and
// cold with Sc; the rule that gives it goes to `rule`.
float formedEndRulesPressure(Call& k, bool corroded, long& rule) {
    CoverWork& w = k.w;
    const float S = corroded ? w.S : w.Sc;
    const float taken = w.u + k.claddingShare() + (corroded ? w.c + k.extra + w.ax : w.ax);
    const float t = w.t - taken;
    rule = headrule::None;
    if (!(t > 0.f) || !(S > 0.f)) return 0.f;
    const float credit = w.cladOption == code::kCladdingNoCredit ? w.tcl : w.c;
    const float Dip = k.insideD > 0.f ? (corroded ? w.Di : k.insideD)
                                      : w.Do - 2.f * w.t + (corroded ? 2.f * credit : 0.f);
    const float add = corroded ? w.c : 0.f;
    float best =
        equivalentEndPressure(k.e, t, Dip, S, w.E, w.shape, k.type, w.R + add, w.r + add);
    if (best > 0.f) rule = headrule::EquivalentEnd;
    if (k.is(Shape::Torispherical)) {
        const float p = knuckleCheckPressure(k, S, corroded);
        if (p > 0.f && (best == 0.f || p < best)) {
            best = p;
            rule = headrule::KnuckleCheck;
        }
    }
    return best;
}

// A formed end under the EN and RUVOZ rules (both paths of the RUVOZ rules), which the
// equivalent torispherical end designs.
bool endFormulasFormedEnd(const Call& k) {
    return !k.asme() && (k.is(Shape::Ellipsoidal) || k.is(Shape::Torispherical));
}

bool asmeOwnRules(const Call& k) {
    return k.asme() &&
           (k.is(Shape::Ellipsoidal) || k.is(Shape::Torispherical) || k.is(Shape::Flat));
}

// The maximum allowable pressure of the head at thickness t, hot and corroded, by the formula
// of its shape; the radii of a torispherical head (and M) are those of that thickness.
float hotMawp(Call& k, float t) {
    CoverWork& w = k.w;
    if (k.is(Shape::Torispherical)) trialRadii(k, t);
    // An EN flat end carries the pressure of the welded flat-end rules it was designed by (on
    // the corroded cylinder, its thickness less every allowance the design added).
    if (k.weldedFlatEnd())
        return weldedFlatEndPressure(k.e, k.comp, t - w.c - k.extra - w.ax, w.S, w.Ssh, true);
    float p = 0.f;
    MAWPCO(k.e, {.shape = code::real(static_cast<Shape>(k.type)),
                 .S = w.S,
                 .E = w.E,
                 .t = t - w.c,
                 .Do = k.outsideD > 0.f ? w.Do : 0.f,
                 .Di = k.insideD > 0.f ? w.Di : 0.f,
                 .K = w.shape,
                 .a9 = w.R + t,
                 .R = w.R + w.c,
                 .a11 = w.M,
                 .r = w.r + w.c,
                 .P = p});
    return p;
}

// A formed head given by its outside diameter was designed on the corroded inside diameter of
// the thickness its formulas asked for (the outside form of Appendix 1-4(c) for an ASME
// ellipsoidal head). Its required thickness, and the end formulas its page prints, are those
// of the head as built: on the corroded inside diameter D_o - 2 t + 2 c that the page prints
// and the maximum allowable pressure takes (the crown and knuckle radii of an ellipsoidal
// head on it too), which hold at the same thickness. A RUVOZ ellipsoidal head is evaluated
// at its actual thickness by its own step.
void asBuiltEndFormulas(Call& k) {
    CoverWork& w = k.w;
    const bool elliptical = k.is(Shape::Ellipsoidal), tori = k.is(Shape::Torispherical);
    if (!(elliptical || tori) || !(k.outsideD > 0.f) || k.insideD > 0.f ||
        (elliptical && k.ruvoz()))
        return;
    const float Di = w.Di > 0.f ? w.Di : w.Do - 2.f * w.t + 2.f * w.c;
    if (!(Di > 0.f)) return;
    // The efficiency of the design: a torispherical head's last pass takes the given one.
    const float E = tori && k.givenE > 0.f ? k.givenE : w.E;
    EndOutputs out;
    w.tEnd = endThickness(k, E, k.type, w.Do, Di, out);
    keepEndOutputs(k, out);
    if (elliptical) {
        w.treq = std::max(w.tEnd, ug32Thickness(k, E, Di)) + w.treqAdded;
        if (k.asme()) w.tE1 = std::max(w.tEndE1, ug32Thickness(k, 1.f, Di));
    } else {
        w.treq = std::max(w.tEnd, ug32Thickness(k, E)) + k.claddingShare();
    }
}

void pressures(Call& k) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    const bool noCredit = w.cladOption == code::kCladdingNoCredit && w.tcl > 0.f;
    const float tn = noCredit ? w.t - w.tcl : w.t;
    if (asmeOwnRules(k)) {
        // Under the ASME rules a head carries what the rules of its thickness give it.
        flatFactorCylinder(k);
        if (k.is(Shape::Torispherical)) trialRadii(k, w.t);
        long coldRule = 0;
        w.mawp = asmeRulesPressure(k, true, w.mawpRule);
        w.map = asmeRulesPressure(k, false, coldRule);
    } else if (endFormulasFormedEnd(k)) {
        if (k.is(Shape::Torispherical)) trialRadii(k, w.t);
        long coldRule = 0;
        w.mawp = formedEndRulesPressure(k, true, w.mawpRule);
        w.map = formedEndRulesPressure(k, false, coldRule);
    } else if (k.is(Shape::Conical)) {
        // A cone carries on its wall less every allowance its thickness formula adds (CAI,
        // CAO and Tol): the form of its code, on the diameter the page prints with it.
        const float tol = w.u > 0.f ? w.u : w.ax;
        const float eHot = w.t - w.c - k.extra - tol;
        const bool reduced = !k.asme();
        const ConeRating hot = coneRating(w.S, w.E, eHot, k.outsideD > 0.f ? w.Do : 0.f,
                                          k.insideD > 0.f ? w.Di : 0.f, w.shape, reduced);
        const ConeRating cold =
            coneRating(w.Sc, w.E, tn - tol, k.outsideD > 0.f ? w.Do : 0.f,
                       k.insideD > 0.f ? k.insideD : 0.f, w.shape, reduced);
        w.mawp = std::isfinite(hot.P) ? hot.P : 0.f;
        w.map = std::isfinite(cold.P) ? cold.P : 0.f;
        w.mawpRule = headrule::ConeWall;
        k.r3(headrec::r3::ConeMawpThickness) = eHot;
        k.r3(headrec::r3::ConeMawpDiameter) = hot.D;
        k.r3(headrec::r3::ConeMawpLength) = hot.l;
        k.r3(headrec::r3::ConeMawpRule) = static_cast<float>(headrule::ConeWall);
        k.r3(headrec::r3::ConeWallMawp) = w.mawp;
    } else {
        w.mawp = hotMawp(k, w.t);
        w.mawpRule = k.weldedFlatEnd() ? headrule::WeldedFlatEnd : headrule::Other;
        const float M0 = k.is(Shape::Torispherical) && w.r > 0.f
                             ? (3.f + std::sqrt(w.R / w.r)) / 4.f
                             : 0.f;
        const float shape = code::real(static_cast<Shape>(k.type));
        const float DoM = k.outsideD > 0.f ? w.Do : 0.f;
        const float DiNew = k.insideD > 0.f ? k.insideD : 0.f;
        MAWPCO(e, {.shape = shape,
                   .S = w.Sc,
                   .E = w.E,
                   .t = tn,
                   .Do = DoM,
                   .Di = DiNew,
                   .K = w.shape,
                   .a9 = w.R + w.t,
                   .R = w.R,
                   .a11 = M0,
                   .r = w.r,
                   .P = w.map});
        if (k.weldedFlatEnd()) {
            // New and cold: the new cylinder, the end's and the shell's cold stresses.
            const long cyl = flatEndCylinder(e, k.comp);
            const float shellMaterial =
                cyl >= 1 && cyl <= slot::kCount ? e.master.M(col::Material, cyl) : 0.f;
            const float shellCold =
                w.Ssh > 0.f && shellMaterial > 0.f
                    ? propWord1(e, propcode::AllowableStress, shellMaterial, w.Tc)
                    : 0.f;
            w.map = weldedFlatEndPressure(e, k.comp, tn, w.Sc, shellCold, false);
        }
    }
    MAWP(e, static_cast<float>(k.comp), k.T, w.S, w.mawp, w.Tc, w.Sc, w.map);
    // A given head that its corrosion allowance takes whole keeps no wall to carry a
    // pressure: not designed, by its own Error (rows N/D), as a cylinder's wall.
    if (k.givenT > 0.f && w.t > 0.f && !(w.t - w.c > 0.f))
        noteNotDesigned(e, k.comp, code::msgno::WallAllCorrosion, w.t, w.c);
    if (k.insideD > 0.f) w.Do = k.insideD + 2.f * w.t;
    // A flat cover has no bore of its own: an ASME one keeps the corroded d it was designed on.
    if (k.asmeFlatCover())
        w.Di = ug34Diameter(k, true);
    else if (!k.ruvoz() && !k.enFlatEnd() && k.outsideD > 0.f)
        w.Di = w.Do - 2.f * w.t + 2.f * (noCredit ? w.tcl : w.c);
    asBuiltEndFormulas(k);
    if (k.ruvoz() && k.is(Shape::Ellipsoidal)) {
        k.e.master.M(cells::cover::HeadActualThk, k.comp) = w.t;
        EndOutputs out;
        w.treq = endThickness(k, w.E, k.type, w.Do, w.Di, out);
        keepEndOutputs(k, out);
    }
}

// The rule that set the thickness, with the thickness, factor and length it took (the ASME
// rule's K and D, M and L, or C and d).
void thicknessRule(Call& k) {
    CoverWork& w = k.w;
    w.rule = headrule::Other;
    w.ruleT = w.treq;
    if (k.is(Shape::Flat)) {
        const float t34 = ug34Thickness(k, w.E);
        w.rule = k.asme() && t34 >= w.tEnd ? headrule::Ug34 : headrule::WeldedFlatEnd;
        w.ruleT = k.asme() ? std::max(t34, w.tEnd) : w.tEnd;
        if (k.asme()) {
            w.ruleFactor = ug34Factor(k);
            w.ruleLength = ug34Diameter(k, true);
        }
        return;
    }
    if (!k.is(Shape::Ellipsoidal) && !k.is(Shape::Torispherical)) return;
    w.rule = headrule::EquivalentEnd;
    w.ruleT = w.tEnd;
    if (k.is(Shape::Ellipsoidal) && k.ruvoz()) w.ruleT = w.treq;
    const bool elliptical = k.is(Shape::Ellipsoidal);
    // A torispherical head whose crown, knuckle and chart check asked more than the end
    // formulas: that check set the thickness.
    const auto knuckleCheckGoverns = [&] {
        if (!elliptical && w.tCheck > w.ruleT + kCloseEnough) {
            w.rule = headrule::KnuckleCheck;
            w.ruleT = w.tCheck;
        }
    };
    if (!k.asme()) {
        knuckleCheckGoverns();
        return;
    }
    // The ellipsoidal head designed on its outside diameter is rated, and reported, on the
    // corroded inside diameter as built (the same rule at the same thickness).
    const float D = w.Di > 0.f ? w.Di : 0.f;
    const float t32 = elliptical ? ug32Thickness(k, w.E, D) : ug32Thickness(k, w.E);
    if (elliptical) {
        const float ratio = w.shape > 0.f ? w.shape : 2.f;
        w.ruleFactor = (2.f + ratio * ratio) / 6.f;
        w.ruleLength = D > 0.f ? D : w.Do;
    } else {
        w.ruleLength = w.R + w.c;
        const float r = w.r + w.c;
        w.ruleFactor = r > 0.f ? (3.f + std::sqrt(w.ruleLength / r)) / 4.f : 0.f;
    }
    if (t32 >= w.tEnd) {
        w.rule = elliptical ? (D > 0.f ? headrule::Ug32d : headrule::App14cOutside)
                            : headrule::Ug32e;
        w.ruleT = t32;
    }
    knuckleCheckGoverns();
}

// ---- Record ----

void record(Call& k) {
    CoverWork& w = k.w;
    using namespace headrec;
    const bool tori = k.is(Shape::Torispherical);
    const float share = tori ? 0.f : k.claddingShare();
    k.r1(CorrodedID) = w.Di > 0.f ? w.Di : w.Do - 2.f * w.t + 2.f * w.c;
    k.r1(Efficiency) = k.givenE > 0.f && !k.ruvoz() ? k.givenE : w.E;
    k.r1(Required) = w.treq;
    k.r1(Thickness) = w.t;
    k.r1(OD) = w.Do;
    k.r1(Stress) = w.S;
    k.r1(Mawp) = w.mawp;
    k.r1(One) = 1.f;
    k.r1(StressAgain) = w.S;
    const float cladOff = tori && k.dc() <= code::value(DesignCode::Asme) ? w.tcl : 0.f;
    k.r1(RequiredE1) = w.tE1 - w.c - k.extra - cladOff + share;
    k.r1(Cleared11) = 0.f;
    k.r1(Radiography) = k.cover() && k.is(Shape::Flat) ? 1.f : w.L;
    k.r1(Corrosion) = w.c;
    k.r1(MaterialUsed) = w.material;
    k.e.compMatList(k.comp) = w.material;
    k.r1(HeadType) = static_cast<float>(k.type);
    k.r1(SphereThk) = w.tsp + share;
    k.r1(Cleared17) = 0.f;
    k.r1(CrownRadius) = w.R;
    k.r1(KnuckleRadius) = w.r;
    k.r1(FactorM) = w.M;
    k.r1(headrec::Shape) = w.shape;
    const bool noTema = toInt(k.temaClass) == code::value(code::TemaClass::None);
    k.r1(TemaMinimum) = noTema && k.comp <= slot::LastCylinderOrCover ? 0.f : w.tT;
    k.r1(RequiredAgain) = w.treq;
    k.r1(Map) = w.map;
    if (k.ruvoz()) {
        k.r1(BetaOrEffective) = w.beta;
        k.r1(EndEy) = w.ey;
        k.r1(EndEb) = w.eb;
        k.r1(EndAux) = w.aux;
        k.r1(EndEs) = w.es;
    }
    if (k.weldedFlatEnd()) k.r1(ShellStress) = w.Ssh;
    // The rule of the thickness and of the MAWP; the equivalent torispherical end of formed
    // heads under every code.
    k.r3(r3::Rule) = static_cast<float>(w.rule);
    k.r3(r3::RuleThickness) = w.ruleT;
    k.r3(r3::RuleFactor) = w.ruleFactor;
    k.r3(r3::RuleLength) = w.ruleLength;
    k.r3(r3::MawpRule) = static_cast<float>(w.mawpRule);
    k.r3(r3::Ug34Factor) = w.mawpC;
    k.r3(r3::Ug34Pressure) = w.ug34P;
    if (k.is(Shape::Ellipsoidal) || k.is(Shape::Torispherical)) {
        k.r3(r3::EquivalentEs) = w.es;
        k.r3(r3::EquivalentEy) = w.ey;
        k.r3(r3::EquivalentEb) = w.eb;
        k.r3(r3::EquivalentBeta) = w.beta;
        k.r3(r3::EndAllowance) = w.c + k.extra + w.ax;
    }
    // Radii for buckling.
    float Rb = w.R, rb = w.r;
    if (tori) {
        Rb = w.R + w.c;
        rb = w.r + w.c;
    }
    const float Dic = k.r1(CorrodedID);
    // A hemispherical head is a sphere: its crown and knuckle are both the corroded inside
    // radius (the radius it is formed to, the radius of its local loads).
    if (k.is(Shape::Hemispherical) && Dic > 0.f) Rb = rb = Dic / 2.f;
    if (k.is(Shape::Ellipsoidal)) {
        Rb = w.K1 * Dic;
        rb = w.K2 * Dic;
        if (k.divisionTwo()) {
            // The equivalent torispherical head of the head's own ratio, held to 1.7 to 2.2.
            const float ratio = std::clamp(w.shape, 1.7f, 2.2f);
            const float D = Dic - 2.f * w.c;
            Rb = (0.44f * ratio + 0.02f) * D + w.c;
            rb = (0.5f / ratio - 0.08f) * D + w.c;
        }
    }
    k.r1(BucklingCrown) = Rb;
    k.r1(BucklingKnuckle) = rb;
    k.r1(Minimum) = w.tmin;
    k.r1(ColdStress) = w.Sc;
    k.r1(CrownPlusT) = tori ? w.R + w.t : 0.f;
    k.r1(UnderTolerance) = w.u > 0.f ? w.u : w.ax;
    k.r1(Pressure) = k.P;
    k.r1(Temperature) = k.T;
    k.r1(ExtraAllowance) = k.extra;
    k.r1(FormingAllowance) = 0.f;
    k.r3(r3::BucklingCrown) = Rb;
    k.r3(r3::RequiredNet) = w.treq - w.c - k.extra - w.u - w.ax;
    k.r3(r3::Available) = (k.givenT > 0.f ? k.givenT : w.t) - w.c - k.extra - w.u - w.ax;
    k.r3(r3::ThinRatio) = Rb > 0.f ? k.r3(r3::Available) / Rb : 0.f;
}

// ---- Thin-head buckling; minimum thickness of a shell part ----

void thinHead(Call& k) {
    CoverWork& w = k.w;
    using namespace headrec;
    if (!k.is(Shape::Ellipsoidal) && !k.is(Shape::Torispherical)) return;
    const float ratio = k.r3(r3::ThinRatio);
    if (!(ratio > 0.f && ratio < 0.002f)) return;
    // A head for which no wall is possible has no knuckle to check.
    if (!(w.tE1 < noWallThickness(k.e))) return;
    float available = 0.f;
    if (k.givenT > 0.f)
        available = k.givenT - w.c;
    else if (k.e.master.M(cells::cover::HeadCalcThk, k.comp) > 0.f)
        available = w.t - w.c;
    float required = 0.f, rounded = 0.f;
    DSHBKL(k.e, {.t = k.r1(RequiredE1),
                 .L = k.r1(BucklingCrown),
                 .r = k.r1(BucklingKnuckle),
                 .D = k.r1(CorrodedID),
                 .material = w.material,
                 .temperature = k.T,
                 .P = k.P,
                 .c = w.c,
                 .forming = k.r1(FormingAllowance),
                 .available = available,
                 .required = required,
                 .rounded = rounded,
                 .rec = k.rec});
    if (required > 0.f && required > k.r1(EndEy)) k.r1(EndEy) = required;
    k.r1(Required) = std::max(k.r1(Required), k.r1(EndEy));
    if (rounded > 0.f && rounded > k.r1(Thickness)) k.r1(Thickness) = rounded;
}

void shellPartMinimum(Call& k) {
    CoverWork& w = k.w;
    using namespace headrec;
    const float lf = k.lf();
    float selector = 0.f;
    const bool noBundle =
        code::is(k.e.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle);
    if (k.comp == slot::ShellCover || k.comp == slot::KettleReducer || noBundle)
        selector = k.in(in::ShellSideService);
    else if (k.comp == slot::FrontCover || k.comp == slot::RearCover)
        selector = k.in(in::TubeSideService);
    float base = 0.0625f * lf;
    const long sel = toInt(selector);
    if (sel == kServiceSteamBoiler) base = 0.25f * lf;
    if (sel == kServiceAirSteamWater) base = 0.09375f * lf;
    float tm = base + w.c + k.extra + w.u;
    if (sel == kServiceSteamBoiler || sel == kServiceAirSteamWater) tm += w.ax;
    k.r3(r3::Minimum) = tm;
    k.r1(Minimum) = tm;
    const float off = w.c + k.extra + w.u + w.ax;
    if (k.givenT > 0.f && k.givenT < tm) {
        PUTMSG(k.e, 804, msg::Warning, 0, 0, 0, tm, k.givenT);
        k.r3(r3::Available) = tm - off;
    } else if (tm > k.r1(Thickness)) {
        k.r1(Thickness) = RNDINC(tm, 1.f, k.step());
        k.r3(r3::Available) = k.r1(Thickness) - off;
    }
}

// ---- End checks ----

// The end checks; returns the thickness a Division 2 knuckle check asks of a designed head
// above the thickness its own rule built (0 when it asks no more): the head is then designed
// again with it as its least thickness.
float endChecks(Call& k, float Rb, float rb) {
    CoverWork& w = k.w;
    Engine& e = k.e;
    using namespace headrec;
    if (k.r1(Thickness) < k.r1(RequiredAgain) - kCloseEnough && !k.divisionTwo())
        PUTMSG(e, 203, msg::Warning, 0, 0, 0, k.r1(RequiredAgain), k.r1(Thickness));
    k.e.master.M(cells::cylinder::ExtPressureWall, k.comp) = 0.f;
    const long dome1 = slot::NozzleDome(1), dome9 = slot::NozzleDome(9);
    if (k.comp >= dome1 && k.comp <= dome9 &&
        (k.is(Shape::Ellipsoidal) || k.is(Shape::Torispherical))) {
        k.e.master.M(cells::cover::DomeCrownRadius, k.comp) = Rb - w.c;
        k.e.master.M(cells::cover::DomeKnuckleRadius, k.comp) = rb - w.c;
    }
    if (k.cover() && !k.is(Shape::Conical)) {
        // The cover's Division 2 record (component - 4) keeps the corroded crown and knuckle
        // radii and the inside diameter for the buckling and knuckle rules.
        Div2MatRecB& rec = e.div2.recB(k.comp - kCoverRecordOffset);
        rec(div2w::CoverCrownRadius) = Rb - w.c;
        rec(div2w::CoverKnuckleRadius) = rb - w.c;
        rec(div2w::CoverInsideDiameter) = k.r1(OD) - 2.f * k.r1(Thickness);
        if (!k.is(Shape::Flat) && rb - w.c + 0.5f * k.r1(Thickness) > 0.f)
            k.e.master.M(cells::cylinder::FormingStrain, slot::FormingStrain(k.comp)) =
                75.f * k.r1(Thickness) / (rb - w.c + 0.5f * k.r1(Thickness));
    }
    if (k.comp == slot::KettleReducer)
        k.e.master.M(cells::kettle::ReducerAllowance, slot::KettleReducer) = w.c;
    float asked = 0.f;
    if (k.divisionTwo()) {
        const float D = k.r1(CorrodedID);
        // A designed head: the least thickness on the step (not below the minimum) that the
        // knuckle check passes. It adds to the thickness the head's own rule built and never
        // takes from it: a head built thinner than its rule carries less than the rule's
        // pressure, and a cone or a hemisphere, which has no knuckle to check, keeps its own
        // thickness.
        if (!(k.givenT > 0.f || k.minT > 0.f)) {
            float grown = 0.f;
            if (TKNUCK(e, k.comp, k.type, D, Rb, rb, grown, w.E, 0, k.rec)) {
                const float t = std::max(RNDINC(grown + w.c + w.ax, 1.f, k.step()), w.tmin);
                if (t > k.r1(Thickness) + kCloseEnough) asked = t;
            }
        }
        // The head as built (given, or designed) checked once; it carries no more than the
        // knuckle check allows it.
        float tk = k.r1(Thickness) - w.c - w.ax;
        if (TKNUCK(e, k.comp, k.type, D, Rb, rb, tk, w.E, 1, k.rec)) {
            const float Pa = k.r3(r3::KnuckleAllowed);
            if (Pa > 0.f && Pa < w.mawp) {
                w.mawp = Pa;
                k.r1(Mawp) = Pa;
                k.r3(r3::MawpRule) = static_cast<float>(headrule::Div2Knuckle);
                MAWP(e, static_cast<float>(k.comp), 0.f, 0.f, Pa, 0.f, 0.f, 0.f);
            }
        }
        k.r3(r3::RequiredNet) = tk;
    }
    if (!k.ruvoz()) {
        const float q = w.cladOption == code::kCladdingNoCredit ? 1.f : w.q;
        k.r1(BetaOrEffective) = k.r1(Thickness) - w.tcl + w.tcl * q;
    }
    return asked;
}

}  // namespace

KnuckleMaterial knuckleMaterial(const Engine& e, long component) {
    // The kettle reducer's record holds its values in the same words as every other
    // Division 2 material record (11, 18, 21).
    if (component == slot::KettleReducer) {
        const Div2MatRecKettle& k = e.div2.kettle;
        return {k(div2w::Allowable), k(div2w::Yield), k(div2w::Modulus)};
    }
    if (component < slot::FrontCover || component > slot::ShellCover) return {};
    const Div2MatRecB& c = e.div2.recB(component - kCoverRecordOffset);
    return {c(div2w::Allowable), c(div2w::Yield), c(div2w::Modulus)};
}

bool TKNUCK(Engine& e, std::int64_t component, long /*headType*/, float D, float L, float r,
            float& t, float E, std::int64_t fixed, CompRecord& rec) {
    const long comp = static_cast<long>(component);
    if (comp != slot::FrontCover && comp != slot::RearCover && comp != slot::ShellCover &&
        comp != slot::KettleReducer)
        return false;
    auto r3 = [&](long word) -> float& { return rec(cylrec::at(3, word)); };
    const float step = e.run.rc(rc::UnitSystemCopy) >= 2.f ? 1.f : 0.0625f;
    if (fixed != 1) t += step;
    const float P = rec(cylrec::at(1, headrec::Pressure));
    rec(cylrec::at(2, headrec::KnucklePressure)) = P;
    const KnuckleMaterial m = knuckleMaterial(e, comp);
    if (!(m.S > 0.f) || !(m.Sy > 0.f) || !(m.Ey > 0.f)) {
        status(e, comp, "knuckle check skipped: no Division 2 material record available");
        return false;
    }
    if (!(r > 0.f) || !(L > r) || !(D > 0.f)) {
        status(e, comp, "knuckle check skipped: no knuckle geometry (L <= r or r = 0)");
        return false;
    }
    constexpr long kMaxSteps = 10000;
    float Pa = 0.f;
    for (long n = 0;; ++n) {
        const float cosArg = (0.5f * D - r) / (L - r);
        const float beta = std::acos(std::clamp(cosArg, -1.f, 1.f));
        const float phi = std::sqrt(L * t) / r;
        const float Rth = phi < beta ? (0.5f * D - r) / std::cos(beta - phi) + r : 0.5f * D;
        const float rD = r / D;
        const float C1 = rD <= 0.08f ? 9.31f * rD - 0.086f : 0.692f * rD + 0.605f;
        const float C2 = rD <= 0.08f ? 1.25f : 1.46f - 2.6f * rD;
        const float C3 = m.Sy;
        const float denE = C2 * Rth * (Rth / 2.f - r);
        const float denY = C2 * Rth * (Rth / (2.f * r) - 1.f);
        const float Peth = denE != 0.f ? C1 * m.Ey * t * t / denE : 0.f;
        const float Py = denY != 0.f ? C3 * t / denY : 0.f;
        const float G = Py != 0.f ? Peth / Py : 0.f;
        const float fit = (0.77508f * G - 0.20354f * G * G + 0.019274f * G * G * G) /
                          (1.f + 0.19014f * G - 0.089534f * G * G + 0.0093965f * G * G * G);
        const float Pck = G > 1.f ? fit * Py : 0.6f * Peth;
        const float Pak = Pck / 1.5f;
        const float Pac = 2.f * m.S * E / (L / t + 0.5f);
        if (Pak > 0.f && Pac > 0.f)
            Pa = std::min(Pak, Pac);
        else
            Pa = std::max({Pak, Pac, 0.f});
        const float words[] = {D,   L,   r,   t,   L / D, rD,   L / t, cosArg, beta,
                               phi, Rth, C1,  C2,  C3,    Peth, Py,    G,      0.6f * Peth,
                               fit, Pck, Pak, Pac, Pa,    E,    m.Ey};
        long w = headrec::r3::KnuckleFirst;
        for (const float v : words) r3(w++) = v;
        if (!(P > Pa) || fixed != 0) break;
        // No thickness up to the crown radius holds the pressure: stop there.
        if (t >= L || n >= kMaxSteps) break;
        t += step;
    }
    if (P > Pa) PUTMSG(e, 901, msg::Warning, 0, 0, 0, P, Pa);
    return true;
}

void V_VCOVX(Engine& e, const HeadWallArgs& a) {
    const long comp = static_cast<long>(a.component);
    if (comp < 1 || comp > slot::kCount) return;
    Call k{a, e, e.walls.heads.cover, comp, toInt(a.headType)};
    CoverWork& w = k.w;
    // Entry.
    if (comp > 0) e.run.rc(rc::CurrentComponent) = static_cast<float>(comp);
    char line[81];
    std::snprintf(line, sizeof line, " V_VCOVX - Head/cover calculations - component: %5ld", comp);
    std::string text(line);
    text.resize(80, ' ');
    hostStatusLine(e, kStatusLevel, text);
    const float classWord43 = a.rec(cylrec::at(1, headrec::UnderTolerance));
    a.designCode = e.run.rc(rc::DesignCodeCopy);
    // A designed head the Division 2 knuckle check asks more of is designed once more, with
    // that thickness as its least thickness (and then checked at the thickness built).
    for (int knuckleRedesigns = 0;; ++knuckleRedesigns) {
        w = CoverWork{};
        w.component = comp;
        w.tol = kPipeTol;
        w.material = a.material;
        bool first = true;
        for (;;) {
            restartPoint(k, first);
            first = false;
            if (coneBeyondRules(k)) return;
            if (!materialAndStresses(k)) return;
            if (w.cls == code::kPlateClass51) w.ax = classWord43;
            shapeValues(k);
            if (!k.is(Shape::Torispherical)) designLoop(k);
            equivalentSphere(k);
            const bool flat = k.is(Shape::Flat);
            if (flat) {
                w.t = w.tp;
            } else {
                minimumThickness(k);
                if (k.is(Shape::Torispherical))
                    torisphericalPasses(k);
                else
                    rounding(k);
            }
            if (actualThickness(k) == Next::Restart) continue;
            break;
        }
        settleTorisphericalHead(k);
        pressures(k);
        thicknessRule(k);
        record(k);
        thinHead(k);
        shellPartMinimum(k);
        const float asked =
            endChecks(k, k.r1(headrec::BucklingCrown), k.r1(headrec::BucklingKnuckle));
        if (asked > 0.f && knuckleRedesigns == 0) {
            k.minT = asked;
            continue;
        }
        break;
    }
    if (!(a.givenE > 0.f)) a.givenE = w.E;
}

}  // namespace kalvo
