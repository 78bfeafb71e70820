#include "components/walls/cylinderwall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "components/walls/jointeff.h"
#include "components/walls/pipetests.h"
#include "components/walls/walls.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/cylrec.h"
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
#include "run/hostcalls.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

using code::DesignCode;

constexpr float kUnderTolerance = 0.125f;  // mill under-tolerance of pipe: 12.5 % of the wall
constexpr float kPipeTol = 0.875f;         // the wall a pipe is sure to have
constexpr float kWeldFactor = 0.85f;       // the weld factor in a welded pipe's stress, and the
                                           //   G-note division of the allowable stress
constexpr float kSpotE = 0.85f;            // a seamed neck without radiography
constexpr float kNeckNoLimit = 9999.9f;
constexpr float kCloseEnough = 0.0001f;
constexpr int kTemaPasses = 5;
// Division 2 passes on the inside radius of a selected wall (a wall settles in two or three).
constexpr int kRadiusPasses = 8;
constexpr int kNeckPasses = 51;
constexpr float kMaxPipeOdIn = 42.f;  // the largest standard pipe
constexpr float kNeckStdSizeIn = 12.f;
constexpr float kStdWallIn = 0.375f;  // standard wall above NPS 12
constexpr float kRoomTempF = 70.f;
constexpr float kRoomTempC = 20.f;  // of design codes 2 to 4
constexpr float kToFahrenheit = 2.f;  // the direction of TMPCNV
constexpr std::int64_t kStatusLevel = 2;
constexpr long kFullClass = code::value(code::Radiography::Full);
constexpr std::int64_t kStdWeightSchedule = 6;  // schedule STD of the pipe tables

// Metric shell diameters (mm) strictly inside which the TEMA diameter rounds up.
struct Band {
    float lo, hi;
};
constexpr Band kMetricBands[] = {{152.f, 203.f},  {305.f, 330.f},   {737.f, 762.f},
                                 {991.f, 1016.f}, {1524.f, 1549.f}, {2032.f, 2057.f}};

// Where a design (re)starts: before the material (R1), after it (R2), before the
// geometry (R3), before the joint efficiency (R4), before the required wall (R5), or at
// the pipe schedules (after the UG-16(b) minimum).
enum class From { R1, R2, R3, R4, R5, Schedules };
enum class Next { Go, End, R1, R2, R3, R4, R5, Schedules };

// The arguments of one call.
struct Call : CylinderWallArgs {
    Engine& e;
    CylinderWork& w;
    long comp;

    float& r1(long word) { return rec(cylrec::at(1, word)); }
    float& r3(long word) { return rec(cylrec::at(3, word)); }
    float& rc(long word) { return e.run.rc(word); }
    float in(long id) const { return e.input.cell(id); }
    float lf() const { return lengthPerInch(e); }
    long dc() const { return toInt(designCode); }
    bool tubes() const { return comp == slot::Tubes; }
    bool shellOrHead() const { return comp >= slot::Shell && comp <= slot::ShellCoverCylinder; }
    bool clad() const { return shellOrHead() || comp == slot::KettleCylinder; }
    long nozzleNumber() const { return comp - slot::NozzleNeck(0); }
    long nozzleType() { return toInt(e.master.M(col::TypeCode, comp)); }
    bool neckNeverPipe() {
        return w.nozzle && nozzleType() >= code::kNozzleType55 &&
               nozzleType() <= code::kNozzleType57;
    }
    bool divisionTwo() const {
        return code::is(in(in::DivisionFlag), code::DivisionFlag::Division2);
    }
    float slotCell(long col, long s) {
        return s >= 1 && s <= slot::kCount ? e.master.M(col, s) : 0.f;
    }
    // A neck's allowances: c + u + x.
    float allowances() const { return w.c + w.u + w.x; }
};

// The side of a component for the UG-16(b) service of a nozzle's host: the shell side
// for 1, 4, 7, 126 and 127 (every component of a unit without tube bundle), the tube side
// for 2, 3, 5 and 6; none for the others.
long sideOfHost(const Engine& e, long h) {
    switch (h) {
        case slot::FrontCylinder:
        case slot::RearCylinder:
        case slot::FrontCover:
        case slot::RearCover:
            if (code::is(e.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle))
                return 1;
            return 2;
        case slot::Shell:
        case slot::ShellCoverCylinder:
        case slot::ShellCover:
        case slot::KettleReducer:
        case slot::KettleCylinder:
            return 1;
        default:
            return code::is(e.master.M(cells::general::ExchangerKind),
                            code::ExchangerKind::NoBundle)
                       ? 1
                       : 0;
    }
}

// Counts one material replacement; at the cap the design keeps `current` and says so once.
bool mayReplace(Call& k, float current, float offered) {
    CylinderWork& w = k.w;
    if (w.replacements < kMaxMaterialReplacements) {
        ++w.replacements;
        return true;
    }
    if (!w.replacementCapped) {
        w.replacementCapped = true;
        char line[128];
        std::snprintf(line, sizeof line,
                      " V_VCYLX - component %5ld: material %.0f keeps being replaced (by %.0f);"
                      " designed with material %.0f",
                      k.comp, static_cast<double>(current), static_cast<double>(offered),
                      static_cast<double>(current));
        hostStatusLine(k.e, kStatusLevel, line);
    }
    return false;
}

// ---- Entry ----

void entry(Call& k) {
    CylinderWork& w = k.w;
    w = CylinderWork{};
    for (long word : {cylrec::neck::BasePlus, cylrec::neck::StdWall, cylrec::neck::PressureWall,
                      cylrec::neck::HostExtPlus, cylrec::neck::Tb, cylrec::neck::Tb2,
                      cylrec::neck::Word38, cylrec::neck::Word39, cylrec::neck::Word40,
                      cylrec::neck::BaseCorroded, cylrec::neck::HostExt, cylrec::neck::Word43,
                      cylrec::neck::TablePlus, cylrec::neck::Required, cylrec::neck::OtherCorroded})
        k.r3(word) = 0.f;
    if (k.comp > 0) k.rc(rc::CurrentComponent) = static_cast<float>(k.comp);
    w.component = k.comp;
    w.nozzle = k.comp >= slot::NozzleNeck(1) && k.comp <= slot::NozzleNeck(slot::kNozzles);
    if (w.nozzle) {
        w.host = toInt(k.e.master.M(cells::nozzle::Host, k.comp));
        w.side = sideOfHost(k.e, w.host);
    }
    char line[81];
    std::snprintf(line, sizeof line, " V_VCYLX - Cylinder calculations - component: %5.0f",
                  static_cast<double>(k.rc(rc::CurrentComponent)));
    std::string text(line);
    text.resize(80, ' ');
    hostStatusLine(k.e, kStatusLevel, text);
    w.E2 = k.r1(cylrec::SecondEfficiency) > 0.f ? k.r1(cylrec::SecondEfficiency) : 1.f;
    w.x = k.extraAllowance;
}

// ---- Material, corrosion, stresses and geometry ----

// Radiography class, material data, corrosion allowance, allowable stresses, cladding and
// diameters; false when the material has no allowable stress (the call ends).
bool materialAndGeometry(Call& k) {
    CylinderWork& w = k.w;
    Engine& e = k.e;
    const long s = k.comp;
    // Radiography class.
    w.tol = kPipeTol;
    if (k.dc() == code::value(DesignCode::Ruvoz) && !(k.radiography > 0.f)) {
        const long cat = toInt(k.ruvozCategory);
        if (cat >= 1 && cat <= 3) k.radiography = static_cast<float>(4 - cat);
    }
    w.L = k.radiography > 0.f ? k.radiography : 1.f;
    // Class, type index, plate equivalent and the thickness limit of the joint rules.
    const WallMaterialData md = wallMaterialData(e, w.material, k.T);
    w.cls = md.cls;
    w.type = md.type;
    w.thicknessLimit = md.thicknessLimit;
    const MatPropBlock& mp = e.materials.matProp;
    w.plateEquivalent = mp(matprop::PlateEquivalent);
    if (!(w.plateEquivalent > 0.f)) {
        if (k.dc() == code::value(DesignCode::Asme)) w.plateEquivalent = code::kPlateEquivalentAsme;
        if (k.dc() == code::value(DesignCode::Ruvoz))
            w.plateEquivalent = code::kPlateEquivalentRuvoz;
        if (k.dc() == code::value(DesignCode::RuvozSecond))
            w.plateEquivalent = code::kPlateEquivalentRuvozSecond;
    }
    // A carbon-steel neck on an alloy host, and the reverse.
    if (w.nozzle) {
        const float hostType = k.r1(cylrec::HostTypeIndex);
        if (w.type > code::kLastCarbonTypeIndex && hostType <= 1.f) k.corrosion = 0.f;
        if (w.type < code::kLastCarbonTypeIndex && hostType > code::kLastCarbonTypeIndex &&
            w.side > 0 &&
            k.e.master.M(cells::side::NozzleCorrosionOnAlloy, slot::SideSlot(w.side)) > 0.f)
            k.corrosion = k.e.master.M(cells::side::NozzleCorrosionOnAlloy, slot::SideSlot(w.side));
    }
    // Necks of class 101 and of type codes 55 to 57; a given neck efficiency.
    if ((k.baseT > 0.f && w.cls == code::kUnbandedGroup) || k.neckNeverPipe()) {
        w.thicknessLimit = kNeckNoLimit;
        k.givenE = 1.f;
        if (w.nozzle && k.seamFlag == 0.f && w.L == 1.f) k.givenE = kSpotE;
    }
    if (k.baseT > 0.f && w.nozzle && k.e.master.M(cells::nozzle::GivenNeckEfficiency, s) > 0.f)
        k.givenE = w.E2 = k.e.master.M(cells::nozzle::GivenNeckEfficiency, s);
    // Pipe, and a pipe's missing outside diameter.
    w.pipe = (w.cls == code::kPipeGroupA || w.cls == code::kPipeGroupB ||
              w.cls == code::kPipeClass102) &&
             !k.neckNeverPipe();
    if (w.pipe && !(k.outsideD > 0.f)) {
        const float wall = k.slotCell(col::Thickness, s), od = k.slotCell(col::OD, s);
        if (w.nozzle && k.e.master.M(cells::nozzle::NozzleID, s) > 0.f && wall > 0.f && !(od > 0.f))
            k.outsideD = k.e.master.M(cells::nozzle::NozzleID, s) + 2.f * wall;
        if (k.shellOrHead() && k.e.master.M(col::ID, s) > 0.f && wall > 0.f && !(od > 0.f))
            k.outsideD = k.e.master.M(col::ID, s) + 2.f * wall;
        if (!(k.outsideD > 0.f)) PUTMSG(e, 255, msg::Note, 0, 0, 0, k.outsideD);
    }
    // Corrosion allowance.
    w.c = k.corrosion;
    if (w.c == -1.f) {
        CORO(e, k.temaSelector, w.material, w.c);
        if (w.c == -1.f) w.c = 0.f;  // no material, no default: no allowance
    }
    if (w.nozzle && k.in(in::NozzleNeckCorrosion(s)) > 0.f) w.c = k.in(in::NozzleNeckCorrosion(s));
    // Allowable stress.
    w.S = k.givenS;
    if (!(w.S > 0.f)) {
        // Warning 233 carries the material (0: none) and the stress given for it.
        if (w.material == 0.f) PUTMSG(e, 233, msg::Warning, 0, 0, 0, 0.f, k.givenS);
        w.S = propWord1(e, propcode::AllowableStress, w.material, k.T);
        if (k.dc() == code::value(DesignCode::Ruvoz)) {
            w.data2 = mp(2);
            w.data3 = mp(3);
            w.data4 = mp(4);
            w.data5 = mp(5);
        }
        if (w.cls == code::kPipeGroupB && (k.shellOrHead() || w.nozzle)) w.S85 = w.S / kWeldFactor;
        if (w.S == 0.f) {
            // No allowable stress: nothing is designed; the results show why.
            // A material already told to have no data (its part's Error names the input),
            // or whose lacking allowable this component's Error names (3061), is not told
            // again here: one cause, one message.
            if (w.material != 0.f && !materialToldLacking(e, w.material) &&
                !lackingValue(e, k.comp).has_value())
                PUTMSG(e, 233, msg::Warning, 0, 0, 0, w.material, k.givenS);
            return false;
        }
        if (MATNOT(e, w.material, 0.f, k.T).flag == 1.f) w.Sg = w.S / kWeldFactor;
    }
    w.Sd = w.S;
    // Cold allowable stress at room temperature or the given cold temperature.
    float Tr = kRoomTempF;
    if (!usCustomary(e)) Tr = TMPCNV(kRoomTempF, 1.f);
    // 20 C under these rules, in the job's units: 68 F in a US job (the report prints it
    // under F).
    if (k.dc() >= code::value(DesignCode::Ruvoz) && k.dc() <= code::value(DesignCode::En13445))
        Tr = usCustomary(e) ? TMPCNV(kRoomTempC, kToFahrenheit) : kRoomTempC;
    w.Tc = k.coldT != 0.f ? k.coldT : Tr;
    w.Sc = propWord1(e, propcode::AllowableStress, w.material, w.Tc);
    // Cladding.
    if (k.clad()) {
        const bool shellSide =
            s == slot::Shell || s == slot::ShellCoverCylinder || s == slot::KettleCylinder;
        WallCladding clad{.stress = w.Scl, .allowance = w.c, .thickness = w.tcl};
        wallCladding(e, s, shellSide, k.T, clad);
        w.cladOption = clad.option;
        if (clad.stressTaken)
            k.r3(cylrec::neck::CladdingStress) = w.Scl;
    }
    // Beyond the largest standard pipe.
    if (w.pipe && k.outsideD / k.lf() > kMaxPipeOdIn)
        PUTMSG(e, 246, msg::Limit, 0, 0, 0, k.outsideD);
    // Diameters.
    const bool cladNoCredit =
        k.slotCell(cells::cylinder::CladdingThickness, s) > 0.f && w.cladOption == code::kCladdingNoCredit;
    if (!(k.insideD > 0.f)) {
        w.Do = k.outsideD;
        w.Ro = w.Do / 2.f;
        k.r1(cylrec::DiameterBasis) = 1.f;
    } else if (!(k.outsideD > 0.f)) {
        w.Di = k.insideD;
        w.Dic = w.Di + 2.f * (cladNoCredit ? w.tcl : w.c);
        w.Ri = w.Dic / 2.f;
        k.r1(cylrec::DiameterBasis) = 2.f;
    } else if (k.shellOrHead() || w.nozzle) {
        w.Di = k.insideD;
        w.Dic = w.Di + 2.f * w.c;
        w.Ri = w.Dic / 2.f;
        w.Do = k.outsideD;
        w.Ro = w.Do / 2.f;
        k.r1(cylrec::DiameterBasis) = 2.f;
    }
    // The joint efficiency starts from the given one.
    w.E = k.givenE;
    return true;
}

// ---- Joint efficiency and required thickness ----

// Joint efficiencies of the wall in hand. True when they made full radiography mandatory:
// note 542, except for a nozzle neck and, with `quietWhenGiven`, a given efficiency.
bool jointEfficiency(Call& k, bool quietWhenGiven) {
    CylinderWork& w = k.w;
    const JointEfficiency j =
        JNTE(k.e, toInt(w.material), w.L, 0, k.seamFlag, k.givenE, k.comp, w.t);
    w.E = j.e;
    w.Ec = j.ec;
    if (!j.forced) return false;
    w.forced = true;
    if (!w.nozzle && !(quietWhenGiven && k.givenE > 0.f)) PUTMSG(k.e, 542, msg::Note);
    return true;
}

void requiredWall(Call& k) {
    CylinderWork& w = k.w;
    Engine& e = k.e;
    const long s = k.comp;
    // The extra allowance counts for class 51 and the tubes only.
    w.x = (w.cls == code::kPlateClass51 || k.tubes()) ? k.extraAllowance : 0.f;
    // RUVOZ: the efficiency kept in the record; seamless pipe (group A, unbanded) 1 at full
    // radiography.
    if (k.dc() == code::value(DesignCode::Ruvoz)) {
        if (k.r1(cylrec::Efficiency) > 0.f) {
            w.E = k.givenE = k.r1(cylrec::Efficiency);
        } else if (w.cls == code::kPipeGroupA || w.cls == code::kUnbandedGroup) {
            w.E = k.givenE = 1.f;
            w.L = static_cast<float>(kFullClass);
        }
    }
    // Division 2: the inside diameter from the given wall.
    if (k.divisionTwo()) {
        if ((k.shellOrHead() || w.nozzle) && k.outsideD > 0.f && k.givenT > 0.f) {
            k.insideD = w.Do - 2.f * k.givenT;
            w.Di = k.insideD;
            w.Dic = w.Di + 2.f * w.c;
            k.r1(cylrec::DiameterBasis) = 2.f;
        }
        if (k.tubes()) {
            const float tw = k.givenT - w.c - k.e.master.M(cells::bundle::TubeUnderTolerance);
            k.insideD = w.Do - 2.f * tw;
            w.Dic = k.insideD;
            k.outsideD = 0.f;
            w.Ri = w.Dic / 2.f;
            k.r1(cylrec::DiameterBasis) = 2.f;
        }
    }
    // Required wall hot and cold, with the corrosion allowance or the cladding in its place.
    const bool credited = w.tcl > 0.f && w.cladOption != code::kCladdingNoCredit;
    w.cThk = credited ? 0.f : std::max(w.c, w.tcl);
    w.treq = THKCY(e, k.P, w.Ro, w.Ri, w.S, w.E, w.cThk, w.x);
    w.treqCold = THKCY(e, k.P, w.Ro, w.Ri, w.Sc, w.E, w.cThk, w.x);
    // The external design pressure taken as an internal one.
    float Pe = 0.f;
    const bool coverAsCyl =
        s >= slot::FrontCover && s <= slot::ShellCover &&
        k.e.master.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(s)) == 1.f;
    if (s == slot::Shell || s == slot::ShellCoverCylinder || s == slot::KettleCylinder ||
        (s == slot::ShellCover && coverAsCyl))
        Pe = std::fabs(k.rc(rc::ShellSideExtPressure));
    if (s == slot::FrontCylinder || s == slot::RearCylinder ||
        ((s == slot::FrontCover || s == slot::RearCover) && coverAsCyl))
        Pe = std::fabs(k.rc(rc::TubeSideExtPressure));
    if (Pe > 0.f)
        k.e.master.M(cells::cylinder::ExtPressureWall, s) =
            THKCY(e, Pe, w.Ro, w.Ri, w.S, 1.f, w.cThk, w.x);
    // Cladding credit.
    if (k.clad() && w.tcl > 0.f) {
        w.q = std::min(w.Scl / w.Sd, 1.f);
        if (w.cladOption == code::kCladdingNoCredit) w.q = 1.f;
        k.e.master.M(cells::cylinder::CladdingRatio, slot::CladdingRatio(s)) = w.q;
        w.treq += w.tcl * (1.f - w.q);
    }
}

// ---- Selected thickness ----

// The TEMA diameter in whole inches.
long temaDiameter(Call& k) {
    const CylinderWork& w = k.w;
    float mm = k.insideD;
    float inches = k.insideD / k.lf();
    if (k.outsideD > 0.f) {
        mm = k.outsideD - 2.f * w.tsel;
        inches = k.outsideD / k.lf() - 2.f * w.tsel / k.lf();
    }
    float add = 0.5f;
    if (k.comp == slot::Shell && !usCustomary(k.e) &&
        toInt(k.rc(rc::MetricBandOption)) == code::kMetricBandsUp) {
        for (const Band& b : kMetricBands)
            if (mm > b.lo && mm < b.hi) add = 1.f;
    }
    return toInt(inches + add);
}

void writeTemaMinimum(Call& k, float tT) {
    k.w.tT = tT;
    if (k.comp != slot::ExpansionJoint) k.e.master.M(cells::cylinder::TemaMinimumWall, k.comp) = tT;
}

float minimumOf(Call& k, float tT) {
    const bool none = code::is(k.temaSelector, code::TemaClass::None);
    return std::max(none ? k.minT : tT, k.minT);
}

// A pipe wall from the schedules.
Next scheduleWall(Call& k) {
    CylinderWork& w = k.w;
    if (w.sizeIndex > 0) V_PIPSC(k.e, w.type, w.sizeIndex, 0, w.tpr, w.tsel);
    if (w.tsel >= kNoThicknessLimit && mayReplace(k, w.material, w.plateEquivalent)) {
        k.material = w.plateEquivalent;
        PUTMSG(k.e, 4, msg::Note);
        return Next::R1;
    }
    if ((w.thicknessLimit < w.tsel || w.thicknessLimit < k.givenT) && k.seamFlag != 1.f)
        return Next::Go;  // a higher radiography class
    return Next::End;     // the thickness stands
}

// A higher radiography class, or E at full radiography.
Next raiseRadiography(Call& k) {
    CylinderWork& w = k.w;
    if (w.L < static_cast<float>(kFullClass)) {
        w.L += 1.f;
        k.givenE = 0.f;
        if (!(w.material > 0.f)) PUTMSG(k.e, 5, msg::Warning);
        return Next::R4;
    }
    return Next::Go;
}

// The selected wall: a pipe wall from the schedules or a plate wall rounded up, at least
// the TEMA minimum; Next::Go carries on with the thickness without corrosion.
Next selectedWall(Call& k, bool fromSchedules) {
    CylinderWork& w = k.w;
    Engine& e = k.e;
    Next d7 = Next::End;
    if (fromSchedules) {
        d7 = scheduleWall(k);
    } else if (w.pipe) {
        // A pipe: its nominal size and outside diameter.
        // A nozzle neck's outside diameter is a diameter, never read as a nominal size (5 in
        // is no 5 in pipe of 5.563 in); its nominal size is an input of its own.
        PIPSIZ(e, k.outsideD, w.nozzle ? kPipeByOdOnly : 1, w.Do, w.sizeIndex);
        w.Ro = w.Do / 2.f;
        if (!(k.baseT > 0.f)) {
            const float tT =
                TMINSH(k.temaSelector, true, toInt(k.outsideD / k.lf()), w.type) * k.lf();
            writeTemaMinimum(k, tT);
            w.tmin = minimumOf(k, tT);
        }
        w.tpr = std::max({w.tmin, w.treq / w.tol, w.radiusFloor});
        d7 = scheduleWall(k);
    } else {
        // A plate: rounded up to the material's step, at least the TEMA minimum.
        w.tsel = ROUG(e, w.treq, 1.f, w.material);
        if (!(k.baseT > 0.f)) {
            long d = temaDiameter(k);
            for (int pass = 0; pass < kTemaPasses; ++pass) {
                w.temaDiameter = d;
                const float tT = TMINSH(k.temaSelector, false, d, w.type) * k.lf();
                writeTemaMinimum(k, tT);
                w.tmin = minimumOf(k, tT);
                if (!(k.outsideD > 0.f)) break;
                const long next = toInt(k.outsideD / k.lf() - 2.f * w.tmin / k.lf() + 0.5f);
                if (next == d) break;
                d = next;
            }
        }
        w.tsel = std::max({w.tmin, w.tsel, w.radiusFloor});
        if (k.rc(rc::UnitSystemCopy) >= 2.f) w.tsel = RNDINC(w.tsel, 1.f, k.rc(rc::LengthStep));
        // Past the thickness limit of the joint rules the radiography class is raised.
        d7 = (w.thicknessLimit < w.tsel || w.thicknessLimit < k.givenT) ? Next::Go : Next::End;
    }
    if (d7 == Next::R1) return Next::R1;
    if (d7 == Next::Go) return raiseRadiography(k);
    return Next::Go;
}

// ---- E, F. Thickness without corrosion; the nozzle neck rule ----

void wallWithoutCorrosion(Call& k) {
    CylinderWork& w = k.w;
    Engine& e = k.e;
    w.tE2 = THKCY(e, k.P, w.Ro, w.Ri, w.S, w.E2, 0.f, k.extraAllowance);
    // The wall with S/0.85 exists for class 25 only (design code 2 keeps its data word).
    if (w.S85 > 0.f)
        k.r1(cylrec::Word29) = THKCY(e, k.P, w.Ro, w.Ri, w.S85, w.E2, 0.f, k.extraAllowance);
    if (k.clad() && w.tcl > 0.f && w.cladOption != code::kCladdingNoCredit) {
        w.q = std::min(w.Scl / w.Sd, 1.f);
        k.e.master.M(cells::cylinder::CladdingRatio, slot::CladdingRatio(k.comp)) = w.q;
        w.tE2 += w.tcl * (1.f - w.q);
    }
    w.t = w.tsel;
    if (w.pipe) {
        w.u = kUnderTolerance * (k.givenT > 0.f ? k.givenT : w.tsel);
    } else {
        w.tol = 1.f;
    }
}

void neckRule(Call& k) {
    CylinderWork& w = k.w;
    Engine& e = k.e;
    using namespace cylrec::neck;
    const float lf = k.lf();
    // The UG-45 table wall.
    float Dx = k.outsideD;
    bool derived = false;
    if (!(Dx > 0.f)) {
        Dx = k.insideD + 2.f * k.givenT;
        derived = true;
    }
    if (Dx > 0.f) {
        k.r3(TableWall) = UG45TB(k.rc(rc::UnitSystemCopy), Dx, derived);
        k.r3(TablePlus) = k.r3(TableWall) + k.allowances();
    }
    // The standard wall.
    w.tstd = kStdWallIn * lf;
    const bool type55 =
        k.nozzleType() == code::kNozzleType55 &&
        k.e.master.M(col::OD, k.comp) - 2.f * k.e.master.M(col::Thickness, k.comp) <=
            kNeckStdSizeIn * lf;
    if (k.outsideD <= kNeckStdSizeIn * lf || type55) {
        float od = 0.f;
        const bool byOd = w.cls == code::kPlateClass51 || w.cls == code::kUnbandedGroup ||
                          w.cls == code::kPipeClass102 || w.cls == code::kClass200;
        // The outside diameter is a diameter: 88.9 mm is the 3 in pipe, not the 3-1/2 in
        // pipe whose nominal 89 mm lies near it.
        if (byOd) PIPSIZ(e, k.outsideD, kPipeByOdOnly, od, w.sizeIndex);
        // A pipe whose outside diameter is no standard one takes its size from its bore.
        if (byOd && w.cls != code::kPlateClass51 && odPipeIndex(e, k.outsideD) == 0) {
            float Dn = k.outsideD - 2.f * k.givenT;
            if (!(Dn > 0.f)) Dn = k.insideD;
            PIPSIZ(e, Dn, 0, od, w.sizeIndex);
            if (w.sizeIndex == 0) {
                const float nominal = k.in(in::NozzleNeckNominal(k.nozzleNumber()));
                const std::int64_t size = nominalPipeIndex(e, nominal);
                if (size > 0)
                    w.sizeIndex = size;
                else
                    PIPSIZ(e, std::trunc(Dn) + 1.f, 0, od, w.sizeIndex);
            }
        }
        if (w.sizeIndex > 0) V_PIPSC(e, w.type, w.sizeIndex, kStdWeightSchedule, 0.f, w.tstd);
    }
    // The host's wall for its external pressure.
    float tExt = k.slotCell(cells::cylinder::ExtPressureWall, w.host);
    const long dome = k.comp + slot::NozzleDome(0) - slot::NozzleNeck(0);
    if (k.e.master.M(col::Material, dome) > 0.f)
        tExt = k.e.master.M(cells::cylinder::ExtPressureWall, dome);
    // The UG-16(b) minimum, the standard wall and the host's walls, each with the allowances.
    for (int pass = 0; pass < kNeckPasses; ++pass) {
        const float a = k.allowances();
        k.r3(Ug16Minimum) = 0.0625f * lf + a;
        if (w.side > 0) {
            const float service = k.in(in::Ug16Service(w.side));
            if (code::is(service, code::Ug16Service::SteamBoiler))
                k.r3(Ug16Minimum) = 0.25f * lf + a;
            if (code::is(service, code::Ug16Service::AirSteamWater))
                k.r3(Ug16Minimum) = 0.09375f * lf + a;
        }
        k.r3(Required) = w.treq;
        w.tb3 = kPipeTol * w.tstd + a;
        k.r3(StdWall) = w.tb3;
        k.r1(cylrec::NeckStdWall) = w.tb3;
        if (derived && w.tb3 <= k.r3(TablePlus)) k.r3(StdWall) = k.r3(TablePlus);
        k.r3(BaseWall) = k.baseT;
        k.r3(BasePlus) = k.baseT + a;
        k.r3(BaseCorroded) = k.baseT + w.c;
        if (tExt > 0.f) {
            k.r3(HostExtPlus) = tExt + w.u + w.x;
            k.r3(HostExt) = tExt;
        }
        k.r3(Word43) = std::max(k.r3(BaseCorroded), k.r3(HostExt));
        k.r3(Word40) = std::min(k.r3(Word43), k.r3(TablePlus));
        k.r3(Tb2) = std::max({k.r3(BasePlus), k.r3(HostExtPlus), k.r3(Ug16Minimum)});
        k.r3(Tb) = std::min(k.r3(Tb2), k.r3(StdWall));
        k.r3(PressureWall) = w.treq + w.u + w.x;
        if (k.otherT > 0.f) {
            k.r3(OtherPlus) = k.otherT + a;
            k.r3(OtherCorroded) = k.otherT + w.c;
        }
        k.r3(Word39) = std::max(w.treq, k.r3(OtherCorroded));
        k.r3(Word38) = std::max(k.r3(Word39), k.r3(Word40));
        k.r3(Ug45Wall) = std::max({k.r3(PressureWall), k.r3(Tb), k.r3(OtherPlus)});
        if (toInt(k.e.master.M(cells::nozzle::NozzleKind, k.comp)) == code::kNozzleKindExempt) {
            for (long word : {Tb, TablePlus, BaseCorroded, HostExt, BasePlus, HostExtPlus, StdWall})
                k.r3(word) = 0.f;
            k.r3(Tb2) = k.r3(Ug16Minimum);
            k.r3(Ug45Wall) = std::max({k.r3(PressureWall), k.r3(Ug16Minimum), k.r3(OtherPlus)});
        }
        w.tUG45 = w.tmin = k.r3(Ug45Wall);
        float r = w.tsel;
        if (!(w.tsel > 0.f) && w.tstd > 0.f) r = w.tstd;
        if (!(r > 0.f) || k.r3(Ug45Wall) <= r) break;
        // A plate neck, or a pipe without a standard size to go heavier in, takes the
        // UG-45 wall itself.
        if (!w.pipe || w.sizeIndex <= 0) {
            w.t = k.r3(Ug45Wall);
            break;
        }
        float heavier = 0.f;
        V_PIPSC(e, w.type, w.sizeIndex, 0, w.tsel + 0.001f, heavier);
        heavier = std::max(heavier, k.givenT);
        w.u = kUnderTolerance * heavier;
        w.t = w.tsel = heavier;
    }
}

// ---- Final thickness and material substitution ----

Next finalThickness(Call& k) {
    CylinderWork& w = k.w;
    Engine& e = k.e;
    // The rear cylinder of a 4x rear head keeps its thickness for the rear head.
    const long rearCode = toInt(k.e.master.M(col::TypeCode, slot::RearCylinder));
    if (k.comp == slot::RearCylinder && rearCode >= code::kFirstRearHeadCode4x &&
        rearCode <= code::kLastRearHeadCode4x)
        k.e.master.M(cells::cylinder::RearCylinderThickness) = w.t;
    // A given thickness that covers the design stands; a plate wall rounded up.
    if (w.t - kCloseEnough <= k.givenT) w.t = k.givenT;
    if (!(k.givenT > 0.f) && !w.pipe) w.t = ROUG(e, w.t, 1.f, w.material);
    // Thickness- and size-dependent materials.
    if (!(k.givenS > 0.f)) {
        const float ds = (PIPSZD(e, w.material) && k.outsideD > 0.f) ? k.outsideD : 0.f;
        const float byThickness = propWord1(e, propcode::ForThickness, w.material, k.T, w.t, ds);
        if (byThickness > 0.f && byThickness != w.material &&
            mayReplace(k, w.material, byThickness)) {
            w.material = byThickness;
            return Next::R2;
        }
        const float bySize = propWord1(e, propcode::ForSize, w.material, k.T, w.t, ds);
        if (bySize > 0.f && bySize != w.material && mayReplace(k, w.material, bySize)) {
            w.material = k.material = bySize;
            return Next::R2;
        }
    }
    // Full radiography made mandatory by the final thickness.
    if (w.t > 0.f && !w.forced && jointEfficiency(k, true)) return Next::R5;
    return Next::Go;
}

// ---- Given thickness ----

void givenThickness(Call& k) {
    CylinderWork& w = k.w;
    Engine& e = k.e;
    if (!(k.givenT > 0.f)) return;
    w.tav = k.givenT - w.u;
    if (w.pipe && !(k.rc(rc::PipeToleranceOption) > 0.f)) w.tav = w.tol * k.givenT;
    if (w.tav == 0.f) return;
    if (w.tav < w.treq - kCloseEnough && !k.divisionTwo())
        PUTMSG(e, 203, msg::Warning, 0, 0, 0, w.treq, w.tav);
    if (k.baseT > 0.f) {
        const float tolerance = k.e.master.M(cells::general::UnitSystem) > 1.f ? 0.5f : 0.01f;
        if (k.givenT < w.t && std::fabs(w.t - k.givenT) > tolerance) {
            PUTMSG(e, 208, msg::Warning, 0, 0, 0, k.givenT, w.t);
            k.e.master.M(cells::nozzle::NeckCalculatedThk,
                         k.comp + slot::NozzleDome(0) - slot::NozzleNeck(0)) = w.t;
        }
    }
    if (toInt(k.checkSelector) != code::kSkipGivenChecks) {
        if (k.givenT + k.slotCell(cells::cylinder::CladdingThickness, k.comp) < w.tmin - kCloseEnough &&
            !w.pipe)
            PUTMSG(e, 203, msg::Warning, 0, 0, 0, w.tmin, k.givenT);
        if (w.pipe && toInt(k.rc(rc::PipeToleranceOption)) == code::kFlagGivenPipeWall)
            PUTMSG(e, 671, msg::Warning);
        w.tsel = w.t = k.givenT;
    }
}

// ---- Maximum allowable pressures and the record ----

void pressuresAndRecord(Call& k) {
    CylinderWork& w = k.w;
    Engine& e = k.e;
    const long s = k.comp;
    // Diameters of the pressures: those the design was given.
    float DoM = k.outsideD > 0.f ? 2.f * w.Ro : 0.f;
    const float DiM = k.insideD > 0.f ? 2.f * w.Ri : 0.f;
    if (w.pipe && !(k.givenT > 0.f)) w.u = kUnderTolerance * w.t;
    float tM = w.t;
    if (w.nozzle) {
        const long n = k.nozzleNumber();
        if (k.in(in::NozzleNeckThk(n)) > 0.f) tM = k.in(in::NozzleNeckThk(n));
        // The nominal size of the neck names its pipe; it is no diameter of the pressures
        // (6 for the 6.625 in pipe would rate the neck above its wall).
    }
    // The mill under-tolerance is off the wall of the pressures: of class 51 and the
    // tubes the larger of x and u, of pipe the under-tolerance the design deducted.
    float am = 0.f;
    if (w.cls == code::kPlateClass51) am = std::max(w.x, w.u);
    if (w.cls == code::kPipeGroupA || w.cls == code::kPipeGroupB || w.cls == code::kPipeClass102)
        am = w.u;
    if (k.tubes()) am = k.e.master.M(cells::bundle::TubeUnderTolerance);
    const float tMc = tM - w.c - am;
    // A given wall that the corrosion allowance and the mill tolerance take whole keeps no
    // wall to carry a pressure: no MAWP is formed, and the part is not designed (its own
    // Error, rows N/D) rather than left to a row that reads as merely unrated.
    const bool given = k.givenT > 0.f || (w.nozzle && k.in(in::NozzleNeckThk(k.nozzleNumber())) > 0.f);
    if (given && tM > 0.f && !(tMc > 0.f) && (s < slot::FirstNoPressureSlot || s > slot::ExpansionJoint))
        noteNotDesigned(e, s, code::msgno::WallAllCorrosion, tM, w.c + am);
    // Maximum allowable pressure hot and corroded, and cold and new.
    if (s < slot::FirstNoPressureSlot || s > slot::ExpansionJoint) {
        const float cyl = code::real(code::Shape::Cylinder);
        MAWPCO(e, {.shape = cyl,
                   .S = w.S,
                   .E = w.E,
                   .t = tMc,
                   .Do = DoM,
                   .Di = DiM,
                   .K = 0.f,
                   .R = 0.f,
                   .r = am,
                   .P = w.mawp});
        MAWPCO(e, {.shape = cyl,
                   .S = w.Sc,
                   .E = w.E,
                   .t = tM,
                   .Do = DoM,
                   .Di = w.Di > 0.f ? w.Di : DiM,
                   .K = 0.f,
                   .R = 0.f,
                   .r = am,
                   .P = w.map});
    }
    MAWP(e, static_cast<float>(s), k.T, w.S, w.mawp, w.Tc, w.Sc, w.map);
    // Outside and corroded inside diameters with the final wall.
    const bool cladNoCredit =
        k.slotCell(cells::cylinder::CladdingThickness, s) > 0.f && w.cladOption == code::kCladdingNoCredit;
    if (k.outsideD > 0.f && w.t > 0.f) {
        if (!(w.Do > 0.f)) w.Do = k.insideD + 2.f * w.t;
        w.Dic =
            w.Do - 2.f * w.t + 2.f * (cladNoCredit ? w.tcl : w.c) - k.r1(cylrec::DiameterAllowance);
    }
    if (k.insideD > 0.f) w.Do = k.insideD + 2.f * w.t;
    // The record.
    using namespace cylrec;
    if (s >= slot::FrontCover && s <= slot::ShellCover &&
        k.e.master.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(s)) == 1.f)
        k.e.master.M(cells::cover::CoverEfficiency, slot::CoverCylinderFlag(s)) = w.E;
    float classWord = w.L;
    if (k.dc() == code::value(DesignCode::Ruvoz)) {
        if (w.E > 0.699f && w.E < 0.701f) w.L = 1.f;
        if (w.E > 0.84f && w.E < 0.86f) w.L = 2.f;
        if (w.E > 0.98f && w.E < 1.1f) w.L = 3.f;
        classWord = k.radiography;
    }
    k.r1(CorrodedID) = w.Dic;
    k.r1(Efficiency) = w.E;
    k.r1(RequiredPlusTol) = w.treq + w.u;
    k.r1(Thickness) = w.t;
    k.r1(RatedThickness) = tM;
    k.r1(OD) = w.Do;
    k.r1(Stress) = w.S;
    k.r1(Mawp) = w.mawp;
    k.r1(SecondEfficiency) = w.E2;
    k.r1(StressAgain) = w.S;
    k.r1(WallE2) = w.tE2;
    if (!(k.baseT > 0.f) || k.dc() == code::value(DesignCode::Ruvoz)) k.r1(NeckStdWall) = 0.f;
    k.r1(Radiography) = classWord;
    k.r1(Corrosion) = (w.tcl > 0.f && w.cladOption != code::kCladdingNoCredit) ? 0.f : w.c;
    k.r1(MaterialUsed) = w.material;
    k.r1(CoverMark) = 0.f;
    k.r1(Required) = w.treq;
    k.r1(Pressure) = k.P;
    k.r1(Temperature) = k.T;
    k.r1(UnderTolerance) = w.u;
    if (!w.nozzle && w.tcl > 0.f) k.r1(WallLessCladding) = w.t - w.tcl;
    if (w.nozzle) {
        k.r1(TemaMinimum) = w.tUG45;
    } else if (code::is(k.temaSelector, code::TemaClass::None) && s >= slot::Shell &&
               s <= slot::LastCylinderOrCover) {
        k.r1(TemaMinimum) = 0.f;
    } else {
        k.r1(TemaMinimum) = w.tT;
    }
    k.r1(RequiredPlusTol2) = w.treq + w.u;
    k.r1(Map) = w.map;
    if (k.dc() == code::value(DesignCode::Ruvoz)) {
        k.r1(ColdOrEffective) = w.data2;
        k.r1(Word27) = w.data3;
        k.r1(Word28) = w.data4;
        k.r1(Word29) = w.data5;
    } else {
        if (k.dc() <= code::value(DesignCode::Asme)) k.r1(ColdOrEffective) = w.treqCold + w.u;
        k.r1(Word27) = w.S85;
    }
    k.r1(ColdStress) = w.Sc;
    k.r1(ExtraAllowance) = w.pipe ? w.u : w.x;
    k.e.compMatList(s) = w.material;
    k.e.master.M(cells::cylinder::RequiredWall, s) = w.treq;
    if (k.tubes()) {
        k.r1(LongitudinalWall) = k.r1(CircEfficiency) = k.r1(LongitudinalStress) = 0.f;
    } else if (w.Ec > 0.f) {
        const float stress = w.Sg > 0.f ? w.Sg : w.S;
        k.r1(LongitudinalWall) = THKLNG(e, k.P, w.Dic / 2.f, stress, w.Ec, w.c, w.x + w.u);
        k.r1(CircEfficiency) = w.Ec;
        k.r1(LongitudinalStress) = stress;
    }
}

// ---- The UG-16(b) minimum; the end ----

Next ug16Minimum(Call& k) {
    CylinderWork& w = k.w;
    Engine& e = k.e;
    const long s = k.comp;
    const float lf = k.lf();
    const float step = k.rc(rc::LengthStep);
    using namespace cylrec;
    if (k.tubes()) return Next::Go;
    if (w.nozzle) {
        if (!(k.r1(Thickness) > 0.f)) {
            k.r1(Thickness) = RNDINC(w.tUG45, 1.f, step);
            if (!(w.Dic > 0.f)) {
                w.Dic = w.Do - 2.f * k.r1(Thickness) + 2.f * w.c - k.r1(DiameterAllowance);
                k.r1(CorrodedID) = w.Dic;
            }
        }
        return Next::Go;
    }
    float& minimum = k.r3(neck::Ug16Minimum);
    if (!w.ug16Done) {
        minimum = 0.0625f * lf + k.allowances();
        long side = 0;
        if (s == slot::Shell || s == slot::ShellCoverCylinder || s == slot::KettleCylinder ||
            code::is(k.e.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle))
            side = 1;
        else if (s == slot::FrontCylinder || s == slot::RearCylinder)
            side = 2;
        const float service = side > 0 ? k.in(in::Ug16Service(side)) : 0.f;
        const float ux = w.tsel + w.u + w.x;
        if (code::is(service, code::Ug16Service::SteamBoiler)) {
            minimum = ux >= 0.25f * lf ? 0.25f * lf + k.allowances() : 0.25f * lf + w.c;
            if (w.pipe && minimum > w.tsel) {
                w.ug16Done = true;
                w.tpr = minimum;
                return Next::Schedules;
            }
        }
        if (code::is(service, code::Ug16Service::AirSteamWater))
            minimum = ux >= 0.09375f * lf ? 0.09375f * lf + k.allowances() : 0.09375f * lf + w.c;
    }
    if (!(k.givenT > 0.f) || minimum <= k.givenT) {
        if (minimum > 0.f && k.r1(Thickness) < minimum)
            k.r1(Thickness) = RNDINC(minimum, 1.f, step);
    } else {
        PUTMSG(e, 804, msg::Warning, 0, 0, 0, minimum, k.givenT);
    }
    if (k.dc() != code::value(DesignCode::Ruvoz)) {
        const float clad = k.e.master.M(cells::cylinder::CladdingThickness, s);
        k.r1(ColdOrEffective) = k.r1(Thickness) - clad + w.q * clad;
    }
    return Next::Go;
}

Next end(Call& k) {
    CylinderWork& w = k.w;
    using namespace cylrec;
    if (k.divisionTwo()) {
        k.r1(DiameterBasis) = 2.f;
        if (k.givenT > 0.f) {
            // A given wall: the second pass takes the inside diameter from it.
            if (!(w.Ri > 0.f) && !w.radiusRestarted) {
                w.radiusRestarted = true;
                w.Ri = w.Ro - k.r1(Thickness);
                return Next::R3;
            }
        } else if (k.outsideD > 0.f && !(k.insideD > 0.f)) {
            // A designed wall on a given outside diameter: the formula's radius is the
            // corroded inside radius of the wall built, and that depends on the wall. The
            // wall is designed again on the radius of the wall selected until a pass selects
            // the wall whose radius it used. A pass that selects a thinner wall shows the wall
            // of its radius carries its own formula: that wall is then the least wall (the
            // thinner step need not carry its own); one that selects a thicker wall sends the
            // design up. Bounded: past the bound the wall stands as rated (its MAWP says so).
            const float t = k.r1(Thickness);
            const bool settled = w.Ri > 0.f && std::fabs(t - w.radiusWall) <= kCloseEnough;
            if (!settled && w.radiusPasses < kRadiusPasses && k.r1(CorrodedID) > 0.f) {
                ++w.radiusPasses;
                if (w.Ri > 0.f && t < w.radiusWall) {
                    w.radiusFloor = w.radiusWall;
                } else {
                    w.radiusWall = t;
                    w.Ri = k.r1(CorrodedID) / 2.f;
                }
                return Next::R3;
            }
        }
    }
    // Forming strain in percent, UCS-79: 50 t / Rf with Rf the final centreline radius, the
    // radius the forming-strain table prints beside it.
    const float t = k.r1(Thickness);
    const float Rm = k.r1(OD) / 2.f - t / 2.f;
    if (Rm > 0.f) {
        const float strain = 50.f * t / Rm;
        if (k.shellOrHead())
            k.e.master.M(cells::cylinder::FormingStrain, slot::FormingStrain(k.comp)) = strain;
        if (w.nozzle && w.cls == code::kPlateClass51)
            k.e.master.M(cells::nozzle::NeckFormingStrain,
                         k.comp + slot::NozzleDome(0) - slot::NozzleNeck(0)) = strain;
    }
    return Next::End;
}

}  // namespace

void V_VCYLX(Engine& e, const CylinderWallArgs& a) {
    Call k{a, e, e.walls.cylinder, static_cast<long>(a.component)};
    // A component outside the slots has no cells to design into.
    if (k.comp < 1 || k.comp > slot::kCount) return;
    CylinderWork& w = k.w;
    entry(k);

    From from = From::R1;
    for (;;) {
        if (from <= From::R1) {
            w.material = a.material;
            a.designCode = e.run.rc(rc::DesignCodeCopy);
        }
        if (from <= From::R2) {
            w.sizeIndex = 0;
            w.Ro = w.Ri = w.Do = w.Di = w.Dic = 0.f;
            w.tmin = w.Sc = 0.f;
            // Another material: the inside radius is found again from the outside diameter.
            w.radiusWall = w.radiusFloor = 0.f;
        }
        if (from <= From::R3 && !materialAndGeometry(k)) return;
        if (from <= From::R4) jointEfficiency(k, false);
        if (from <= From::R5) requiredWall(k);

        const Next d = selectedWall(k, from == From::Schedules);
        if (d == Next::R1 || d == Next::R4) {
            from = d == Next::R1 ? From::R1 : From::R4;
            continue;
        }
        wallWithoutCorrosion(k);
        if (k.dc() != code::value(DesignCode::Ruvoz) && k.baseT != 0.f) neckRule(k);
        const Next g = finalThickness(k);
        if (g == Next::R2 || g == Next::R5) {
            from = g == Next::R2 ? From::R2 : From::R5;
            continue;
        }
        givenThickness(k);
        pressuresAndRecord(k);
        if (ug16Minimum(k) == Next::Schedules) {
            from = From::Schedules;
            continue;
        }
        if (end(k) == Next::R3) {
            from = From::R3;
            continue;
        }
        return;
    }
}

}  // namespace kalvo
