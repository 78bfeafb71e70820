// Design of one whole cylindrical component: its design data gathered from the master
// cells, the internal-pressure design, the external-pressure check with one re-design when
// the vacuum needs a thicker wall, the stiffening rings of the shell cylinders, the cells
// it sets and the component record it stores.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "components/designs.h"
#include "components/walls/allowances.h"
#include "components/walls/cylinderwall.h"
#include "core/cells/bundle.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/headrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "extpress/epcal.h"
#include "extpress/rings.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr std::int64_t kStatusLevel = 1;
constexpr std::size_t kLineWidth = 80;
constexpr float kUp = 1.f;
constexpr float kBandFactor = 1.8f;           // band length 1.8 sqrt(D t)
constexpr float kNeckLengthMm = 150.f;        // a neck without a design length: 150 mm
constexpr float kNeckLengthIn = 6.f;          //   or 6 in
constexpr float kRearAddMm = 8.f;             // rear cylinder of types 41-49: + 8 mm
constexpr float kRearAddIn = 0.3125f;         //   or + 5/16 in
constexpr float kType34A = 0.625f;            // front cylinder of type 34: a = 5/8 in,
constexpr float kType34Gap = 0.3125f;         //   twice 5/16 in in the allowance sum
constexpr float kSpotE = 0.85f;               // a seamed neck without radiography
constexpr float kTubeToleranceShare = 0.1f;   // 10 % of the tube wall
constexpr float kTubeUpwardPressure = 1e-5f;  // pressure-difference design: the least
constexpr float kTubeInwardPressure = 1e-4f;  //   pressures of the two directions

bool between(long v, long lo, long hi) {
    return v >= lo && v <= hi;
}
bool isNeck(long s) {
    return between(s, slot::NozzleNeck(1), slot::NozzleNeck(slot::kNozzles));
}
bool isDome(long s) {
    return between(s, slot::NozzleDomeSecond(1), slot::NozzleDomeSecond(slot::kNozzles));
}
bool isJacket(long s) {
    return between(s, slot::FirstJacket, slot::ExpansionJoint);
}

// The state of one call: the side data, the work values handed to the internal-pressure
// design, the flags of the passes.
struct Cyl {
    Engine& e;
    MasterArray& m;
    CompRecord& r;
    long s;
    long side;
    float tb;

    // Side data.
    long sideSlot = 0;
    float P = 0.f, Pext = 0.f, T = 0.f, Te = 0.f, extInput = 0.f, c = 0.f, rad = 0.f, under = 0.f,
          givenE2 = 0.f;
    long kind = 0;
    float dcSel = 0.f;  // design-code selector taken at the start

    // Work values (numbered as the internal-pressure design takes them).
    float wv2 = 0.f, wv3 = 0.f, wv4 = 0.f, wv5 = 0.f, wv6 = 0.f, wv7 = 0.f, wv9 = 0.f;
    float wv10 = 0.f, wv11 = 0.f, wv13 = 0.f, wv14 = 0.f, wv17 = 0.f, wv20 = 0.f, wv21 = 0.f;
    float tubePe = 0.f;  // external pressure of the tubes

    // Flags.
    bool redesign = false;  // the one re-design under external pressure is used
    int nozzlePass = 0;     // 0 first, 1 second pass of a neck or dome part
    bool floatingNozzle = false;

    // Finned tubes: the root result and its words kept for the tube cells.
    bool finned = false;
    CompRecord root{};
    float rootW3 = 0.f, rootW98 = 0.f;

    float& w(long word) { return r(word); }
    float in(long id) const { return e.input.cell(id); }
    float inPositive(long id) const { return std::max(in(id), 0.f); }
};

// Work value 2: a given allowable stress of the component, or of a neck's host when the
// neck is of the host's material.
float givenStress(const Cyl& k) {
    auto byComponent = [&](long c) -> float {
        switch (c) {
            case 1:
                return k.in(in::ShellAllowableGiven);
            case 2:
                return k.in(in::FrontChannelAllowableGiven);
            case 3:
                return k.in(in::RearChannelAllowableGiven);
            case 4:
                return k.in(in::ShellCoverCylAllowableGiven);
            case 5:
                return k.in(in::FrontCoverStress);
            case 6:
                return k.in(in::FloatCoverStress);
            case 7:
                return k.in(in::ShellCoverStress);
            case slot::Tubes:
                return k.in(in::TubeAllowableGiven);
            default:
                return 0.f;
        }
    };
    if (isNeck(k.s)) {
        const long h = toInt(k.m.M(cells::nozzle::Host, k.s));
        if (between(h, 1, slot::LastCylinderOrCover) &&
            k.m.M(col::Material, h) == k.m.M(col::Material, k.s))
            return byComponent(h);
        return 0.f;
    }
    if (between(k.s, 1, 4) || k.s == slot::Tubes) return byComponent(k.s);
    return 0.f;
}

// The tube pressures: internal (work value 3) and external.
void tubePressures(Cyl& k) {
    const RunControl& rc = k.e.run.rc;
    const float p70 = rc(rc::ShellSideDesignPressure), p71 = rc(rc::TubeSideDesignPressure);
    const float p74 = rc(rc::ShellSideExtPressure), p75 = rc(rc::TubeSideExtPressure);
    k.wv3 = p71 + std::fabs(p74);
    k.tubePe = p70 + std::fabs(p75);
    if (toInt(k.in(in::GeneralValue101)) != 2) return;
    // The pressure-difference design.
    if (p71 > p70) {
        k.wv3 = p71 - p70;
        k.tubePe = p74 != 0.f ? p74 : kTubeUpwardPressure;
    } else {
        k.tubePe = p70 - p71;
        k.wv3 = p75 != 0.f ? p75 : kTubeInwardPressure;
    }
    float& givenP = k.m.M(cells::supports::TubeSidePressure293);
    float& givenPe = k.m.M(cells::supports::ShellSidePressure292);
    if (givenP > 0.f)
        k.wv3 = givenP;
    else
        givenP = k.wv3;
    if (givenPe > 0.f)
        k.tubePe = givenPe;
    else
        givenPe = k.tubePe;
}

// Work values 10 and 11: inside and outside diameter.
void diameters(Cyl& k) {
    const long s = k.s;
    MasterArray& m = k.m;
    const RunControl& rc = k.e.run.rc;
    float id = 0.f, od = 0.f;
    const bool front34 =
        s == slot::FrontCylinder && toInt(m.M(col::TypeCode, s)) == code::kHighPressureClosure;
    if (front34) {
        const float len = rc(rc::LengthUnitsPerInch);
        const float a = kType34A * len;
        const float b = a + rc(rc::StandardClearance) + rc(rc::LengthStep);
        const float c = rc(rc::QuarterInch) + 2.f * kType34Gap * len + 2.f * b;
        k.w(cylrec::DiameterAllowance) = c;
        id = RNDINC(m.M(col::ID, s) + c, kUp, rc(rc::LengthStep));
        if (m.M(col::OD, s) > 0.f) {
            id = 0.f;
            od = m.M(col::OD, s);
        }
    } else if (s == slot::PackedRearCylinder || s == slot::KettleCylinder) {
        id = s == slot::PackedRearCylinder ? m.M(cells::cylinder::PackedRearCylinderID)
                                           : m.M(cells::cylinder::KettleID, s);
        if (m.M(col::OD, s) > 0.f) {
            id = 0.f;
            od = m.M(col::OD, s);
        }
    } else if (isNeck(s)) {
        if (m.M(cells::nozzle::NozzleID, s) > 0.f) {
            id = m.M(cells::nozzle::NozzleID, s);
            od = std::max(m.M(col::OD, s), 0.f);
        }
    } else if (m.M(col::ID, s) > 0.f && s != slot::Tubes) {
        id = m.M(col::ID, s);
    }
    if (s != slot::PackedRearCylinder && s != slot::KettleCylinder && m.M(col::OD, s) > 0.f)
        od = m.M(col::OD, s);
    if (s == slot::RearCylinder && between(toInt(m.M(col::TypeCode, s)), code::kFirstRearHeadCode4x,
                                           code::kLastRearHeadCode4x))
        id = 0.f;
    if (s == slot::Tubes && k.wv6 > 0.f) {
        id = od - 2.f * k.wv9;
        od = 0.f;
    }
    k.wv10 = id;
    k.wv11 = od;
}

// Step 4: the work values of a design pass and word 8 of the cleared buffer.
void prepare(Cyl& k) {
    const long s = k.s;
    MasterArray& m = k.m;
    for (long i = 1; i <= cylrec::kClearedWords; ++i) k.r(i) = 0.f;

    // 9: given thickness.
    k.wv9 = m.M(col::Thickness, s);
    if (s == slot::ExpansionJoint)
        k.wv9 = k.in(in::ExpJointOuterCylThk) != 0.f ? k.in(in::ExpJointOuterCylThk) : 0.f;
    if (isNeck(s) && m.M(cells::nozzle::NeckGivenThk, s) > 0.f)
        k.wv9 = m.M(cells::nozzle::NeckGivenThk, s);
    if (s != slot::ExpansionJoint) k.w(cylrec::R2GivenThk) = k.wv9;

    // 6: corrosion allowance.
    k.wv6 = k.c;
    if (s == slot::ExpansionJoint) k.wv6 = m.M(cells::side::ExpJointCorrosion);
    const bool clad = m.M(cells::cylinder::CladdingMaterial, s) > 0.f;
    if (clad && (s == 1 || s == 4 || s == slot::KettleReducer || s == slot::KettleCylinder))
        k.wv6 = k.inPositive(in::ShellSideCorrosion);
    if (clad && (s == 2 || s == 3)) k.wv6 = k.inPositive(in::TubeSideCorrosion);
    if (s == slot::Tubes) {
        k.wv6 = k.inPositive(in::TubeWallReduction);
        m.M(cells::bundle::Value43_16) = k.wv6;
    }

    // 20: seam flag.
    k.wv20 = 0.f;
    if (s == slot::Tubes)
        k.wv20 = 1.f;
    else if (!isJacket(s))
        k.wv20 = ENDWLD(k.e, s);

    // 2 to 5.
    k.wv2 = givenStress(k);
    k.wv3 = k.P;
    k.wv4 = k.T;
    if (s == slot::Tubes) {
        tubePressures(k);
        k.wv4 =
            std::max(m.M(cells::side::ShellSideDesignTemp), m.M(cells::side::TubeSideDesignTemp));
        if (m.M(cells::bundle::TubeDesignTemp) > 0.f) k.wv4 = m.M(cells::bundle::TubeDesignTemp);
    }
    k.wv5 = k.rad;
    if (s == slot::Tubes) k.wv5 = 3.f;
    if (s == slot::ExpansionJoint && m.M(cells::cylinder::ExpansionRadiography) > 0.f)
        k.wv5 = m.M(cells::cylinder::ExpansionRadiography);

    // 7: joint efficiency.
    k.wv7 = 0.f;
    if (toInt(k.dcSel) == 2 && !(k.tb > 0.f))
        k.wv7 =
            k.e.run.optionValues.options(rc::RuvozEfficiencyOption + (k.kind == 5 ? 0 : k.side));
    if (s == slot::Tubes) k.wv7 = 1.f;
    if (s == slot::Shell && m.M(cells::cylinder::ShellGivenE) > 0.f)
        k.wv7 = m.M(cells::cylinder::ShellGivenE);
    if ((s == 2 || s == 3) && m.M(cells::side::RuvozEfficiency, slot::TubeSideSettings) > 0.f)
        k.wv7 = m.M(cells::side::RuvozEfficiency, slot::TubeSideSettings);
    if (s <= 4 && m.M(cells::cylinder::GivenEfficiency, slot::Efficiency(s)) > 0.f)
        k.w(cylrec::Efficiency) = k.wv7 =
            m.M(cells::cylinder::GivenEfficiency, slot::Efficiency(s));
    if (s == slot::KettleCylinder &&
        m.M(cells::cylinder::GivenEfficiency, slot::KettleCylinder) > 0.f)
        k.w(cylrec::Efficiency) = k.wv7 =
            m.M(cells::cylinder::GivenEfficiency, slot::KettleCylinder);
    if (isNeck(s) && k.wv20 == 0.f && k.wv5 == 1.f) k.wv7 = kSpotE;

    // 10, 11.
    diameters(k);

    // 13: kept from the first pass of a neck.
    // 14: TEMA class selector.
    k.wv14 = m.M(col::Material, slot::GeneralData);
    bool noTema = s == slot::Tubes || s == slot::FirstJacket || s == slot::SecondJacket ||
                  isNeck(s) || isDome(s);
    if (s == slot::ExpansionJoint) {
        const long t = toInt(m.M(col::TypeCode, s));
        for (long x : code::kExpTypesNoTema) noTema = noTema || t == x;
    }
    if (noTema) k.wv14 = static_cast<float>(code::value(code::TemaClass::None));

    // 17: minimum thickness (the external-pressure wall of the first pass on the re-design).
    if (!k.redesign) {
        k.wv17 = 0.f;
        if (k.kind == 5 && s <= 4)
            k.wv17 = m.M(cells::side::MinThickness, slot::ShellSideSettings + k.side);
    }

    // 21: extra thickness allowance.
    k.wv21 = k.under;
    if (k.kind == 5 && (s == 2 || s == 3)) {
        const float shellU = m.M(cells::side::UnderTolerance, slot::ShellSideTolerance);
        k.wv21 = shellU > 0.f ? shellU : m.M(cells::side::UnderTolerance, slot::TubeSideTolerance);
    }
    if (s == slot::Tubes) {
        k.wv21 = k.inPositive(in::TubeTolerance);
        if (m.M(cells::bundle::TubeToleranceMark) == 1.f && !(k.wv21 > 0.f))
            k.wv21 = kTubeToleranceShare * m.M(col::Thickness, slot::Tubes);
        m.M(cells::bundle::TubeUnderTolerance) = k.wv21;
    }

    // Word 46: the material type index of a neck's host.
    if (isNeck(s)) {
        const long h = toInt(m.M(cells::nozzle::Host, s));
        if (between(h, 1, slot::kCount) && m.M(col::Material, h) > 0.f) {
            float t = k.T;
            PROP(k.e, propcode::GeneralData, m.M(col::Material, h), t, 0.f, 0.f);
            k.w(cylrec::HostTypeIndex) = k.e.materials.matProp(matprop::TypeIndex);
        }
    }

    // Word 8: the second joint efficiency.
    k.w(cylrec::SecondEfficiency) = 1.f;
    if (s != slot::Tubes && k.givenE2 > 0.f) k.w(cylrec::SecondEfficiency) = k.givenE2;
}

// One internal-pressure design on the write buffer with the work values; the diameters
// and thickness may be replaced (finned tube root).
void designInternal(Cyl& k, float tg, float& id, float& od, float& radiography, float& corrosion,
                    float& E) {
    V_VCYLX(k.e, {.component = k.s,
                  .givenS = k.wv2,
                  .P = k.wv3,
                  .T = k.wv4,
                  .radiography = radiography,
                  .corrosion = corrosion,
                  .givenE = E,
                  .material = k.m.M(col::Material, k.s),
                  .givenT = tg,
                  .insideD = id,
                  .outsideD = od,
                  .baseT = k.tb,
                  .otherT = k.wv13,
                  .temaSelector = k.wv14,
                  .checkSelector = 0.f,
                  .coldT = k.m.M(cells::side::ColdTemp, k.sideSlot),
                  .minT = k.wv17,
                  .designCode = k.m.M(cells::general::DesignCodeSpec),
                  .ruvozCategory =
                      k.m.M(cells::side::InspectionCategory, slot::ShellSideSettings + k.side),
                  .seamFlag = k.wv20,
                  .extraAllowance = k.wv21,
                  .rec = k.r});
}

// Word 44: the net wall, min(word 3, word 26 when positive and smaller) less the extra
// and corrosion allowances.
float netWall(const CompRecord& r) {
    float t = r(cylrec::RequiredPlusTol);
    if (r(cylrec::ColdOrEffective) > 0.f) t = std::min(t, r(cylrec::ColdOrEffective));
    return t - r(cylrec::ExtraAllowance) - r(cylrec::Corrosion);
}

// Steps 5 to 8: the tube message, the finned root and the internal-pressure design.
void internalPressure(Cyl& k) {
    const long s = k.s;
    MasterArray& m = k.m;
    if (s == slot::Tubes) {
        const float limit = m.M(cells::bundle::TubeHoleValueFront), t = k.wv4;
        if (std::fabs(t) < std::fabs(limit) && (limit >= 0.f || !(t > 0.f)) &&
            toInt(k.in(in::RaisedAllowableOption)) != 2)
            PUTMSG(k.e, code::msgno::TubeTempLimit, msg::Warning, 0, 0, 0, limit, t);
    }
    k.finned = s == slot::Tubes &&
               m.M(col::TypeCode, s) >= static_cast<float>(code::kFinnedTubeFrom) &&
               m.M(cells::bundle::FinRootDiameter) > 0.f && m.M(cells::bundle::FinRootWall) > 0.f;
    if (k.finned) {
        // The root wall on the root diameter, from the same cleared buffer as the main one.
        const CompRecord cleared = k.r;
        float id = 0.f, od = m.M(cells::bundle::FinRootDiameter), rad = k.wv5, c = k.wv6, E = k.wv7;
        if (k.wv6 > 0.f) {
            id = od - 2.f * m.M(cells::bundle::FinRootWall);
            od = 0.f;
        }
        designInternal(k, m.M(cells::bundle::FinRootWall), id, od, rad, c, E);
        k.r(cylrec::NetThickness) = netWall(k.r);
        k.root = k.r;
        k.r = cleared;
    }
    designInternal(k, k.wv9, k.wv10, k.wv11, k.wv5, k.wv6, k.wv7);

    if (isNeck(s)) m.M(cells::nozzle::NeckCorrosion, s) = k.w(cylrec::Corrosion);
    if (s <= 4) m.M(cells::cylinder::EfficiencyUsed, slot::Efficiency(s)) = k.w(cylrec::Efficiency);
    if (s == slot::KettleCylinder)
        m.M(cells::cylinder::KettleEfficiencyUsed) = k.w(cylrec::Efficiency);
    if (s <= 4) {
        m.M(cells::cylinder::CylinderAllowance, s) = k.w(cylrec::Corrosion);
        k.e.div2.recA(s)(div2w::CorrosionAllowance) = k.w(cylrec::Corrosion);
    }
    if (s == slot::ExpansionJoint) {
        if (k.w(cylrec::Thickness) <= m.M(col::Thickness, s))
            k.w(cylrec::Thickness) = m.M(col::Thickness, s);
        else if (k.in(in::ExpJointOuterCylThk) == 0.f)
            m.M(col::Thickness, s) = k.w(cylrec::Thickness);
    }
}

// The shell as the EN check of legs or brackets takes it from the shell's material record
// (beside the corrosion allowance, word 8): the new inside diameter, the thickness less the
// corrosion allowance, the shell-side design pressure in the stress unit and the shell
// cylinder length.
void shellForBrackets(Cyl& k) {
    Div2MatRecA& rec = k.e.div2.recA(1);
    rec(div2w::InsideDiameter) = k.w(cylrec::OD) - 2.f * k.w(cylrec::Thickness);
    rec(div2w::NetThickness) = k.w(cylrec::Thickness) - k.w(cylrec::Corrosion);
    rec(div2w::DesignPressure) = k.e.run.rc(rc::ShellSideDesignPressure);
    rec(div2w::Length) = k.m.M(cells::cylinder::AxialLength, slot::Shell);
}

// Step 10: the band length of a shell with a band (fixed tubesheets with a conical shell or
// a kettle, or a tubesheet extended as a flange on kind 4).
void bandLength(Cyl& k) {
    MasterArray& m = k.m;
    const bool kettle = m.M(col::Material, slot::KettleCylinder) > 0.f;
    const bool band = (k.kind == 1 && (toInt(m.M(col::TypeCode, slot::Shell)) == 60 || kettle)) ||
                      (k.kind == 4 && toInt(k.in(in::TubesheetExtension)) == 1);
    if (k.s != slot::Shell || !band) return;
    const float dt = k.w(cylrec::CorrodedID) * k.w(cylrec::Thickness);
    const float x =
        RNDINC(kBandFactor * std::sqrt(std::max(dt, 0.f)), kUp, k.e.run.rc(rc::LengthStep));
    if (!(x > m.M(cells::cylinder::ShellLengthA) ||
          x > m.M(cells::cylinder::DesignLength, slot::Shell)))
        return;
    const float given457 = k.in(in::ShellCylinderLength);
    const float given23 = m.M(cells::cylinder::EnteredDesignLength, slot::Shell);
    m.M(cells::cylinder::ShellLengthA) = given457 > 0.f ? given457 : x;
    m.M(cells::cylinder::DesignLength, slot::Shell) =
        given23 > 0.f ? given23 : (given457 > 0.f ? given457 : x);
    const bool short457 = given457 > 0.f && given457 < x;
    const bool short23 = given23 > 0.f && given23 < x;
    if (short457 || short23)
        PUTMSG(k.e, code::msgno::BandLength, msg::Warning, 0, 0, 0, short23 ? given23 : given457,
               x);
    m.M(cells::cylinder::ShellBandLengthGiven) = m.M(cells::cylinder::ShellLengthA);
}

// The external-pressure block of the buffer (words 51 to 119) through V_EPCAL.
void runEpcal(Cyl& k, EpcalArgs& a) {
    ExtPressBlock blk;
    for (long i = 1; i <= static_cast<long>(ExtPressBlock::size()); ++i)
        blk(i) = k.r(cylrec::kExtBlockOffset + i);
    V_EPCAL(k.e, a, blk);
    for (long i = 1; i <= static_cast<long>(ExtPressBlock::size()); ++i)
        k.r(cylrec::kExtBlockOffset + i) = blk(i);
}

// Step 11: the external-pressure check and design. Returns false when the tubes have no
// allowable stress at all (nothing is stored then).
bool externalPressure(Cyl& k) {
    const long s = k.s;
    MasterArray& m = k.m;
    // Design length.
    float L = m.M(cells::cylinder::DesignLength, s);
    k.w(cylrec::ExtDesignLength) = m.M(cells::cylinder::DesignLength, s);
    if (isNeck(s)) {
        const long n = slot::NozzleDome(slot::NozzleOfPart(s));
        L = 0.f;
        for (long col : {cells::nozzle::NeckLengthOutside, cells::nozzle::DomeProjection,
                         cells::nozzle::NeckLengthGiven})
            if (!(L > 0.f) && m.M(col, n) > 0.f) L = m.M(col, n);
        if (!(L > 0.f)) L = k.e.run.rc(rc::UnitSystem) > 1.f ? kNeckLengthMm : kNeckLengthIn;
    }
    if (isJacket(s)) L = m.M(cells::cylinder::Length, s);
    if (s == slot::Tubes) L = m.M(cells::bundle::TubeLength);
    if (between(s, slot::FrontCover, slot::ShellCover)) L = m.M(col::OD, s);
    // Pressure and inside corrosion.
    float Pe = k.Pext;
    if (s == slot::Tubes) Pe = k.tubePe;
    if (k.floatingNozzle)
        Pe = k.e.run.rc(rc::ShellSideDesignPressure) +
             std::fabs(k.e.run.rc(rc::TubeSideExtPressure));
    float c1 = k.c;
    if (s == slot::ExpansionJoint) c1 = m.M(cells::side::ExpJointCorrosion);
    if (s == slot::Tubes) c1 = k.wv6;
    if ((s <= 4 || s == slot::KettleReducer || s == slot::KettleCylinder) &&
        m.M(cells::cylinder::CladdingMaterial, s) > 0.f)
        c1 = std::max(k.wv6, 0.f);
    if (isNeck(s) && k.in(in::NozzleNeckCorrosion(s)) > 0.f) c1 = k.in(in::NozzleNeckCorrosion(s));
    // Thickness.
    float tn = k.w(cylrec::Thickness);
    if (isNeck(s) && m.M(cells::nozzle::NeckGivenThk, s) > 0.f)
        tn = m.M(cells::nozzle::NeckGivenThk, s);
    // Temperature.
    float T = k.Te;
    if (s == slot::Tubes && m.M(cells::side::ExtDesignTemp, k.sideSlot) > 0.f) {
        T = std::max(T, m.M(cells::side::ShellSideDesignTemp));
        if (k.in(in::TubeExtDesignTemp) != 0.f) T = k.in(in::TubeExtDesignTemp);
    }
    // A given yield strength.
    float Fy = 0.f;
    if (s == 1) Fy = k.inPositive(in::ShellYieldGiven);
    if (s == 2) Fy = k.inPositive(in::ChannelYieldGiven);
    if (s == 3) Fy = k.inPositive(in::RearChannelYieldGiven);
    if (s == slot::Tubes) Fy = k.inPositive(in::TubeYieldGiven);
    // Ring inputs.
    const bool ringed = s == slot::Shell || s == slot::KettleCylinder;
    const long ringSlot = s == slot::Shell ? slot::ShellRings : slot::KettleRings;
    k.w(cylrec::R2Tolerance) = k.wv21;
    if (ringed) {
        k.w(cylrec::R2RingCount) = m.M(cells::cylinder::GivenRingCount, ringSlot);
        k.w(cylrec::R2RingMaterial) = m.M(col::Material, ringSlot);
    }
    EpcalArgs a;
    a.units = m.M(cells::general::UnitSystem);
    a.shape = 1.f;
    a.tn = tn;
    a.Do = k.w(cylrec::OD);
    a.L0 = L;
    a.P = Pe;
    a.T = T;
    a.material = m.M(col::Material, s);
    a.c1 = c1;
    a.radiography = m.M(cells::side::RadiographyClass, k.sideSlot);
    a.Fy = Fy;
    a.component = s;
    const EpcalArgs given = a;
    runEpcal(k, a);
    m.M(col::Material, s) = a.material;
    // Tubes without any allowable stress.
    if (s == slot::Tubes && !(k.w(cylrec::Stress) > 0.f) && k.e.div2.tube(div2w::Allowable) == 0.f)
        return false;
    // The finned tube's root under the same external pressure.
    if (k.finned) {
        const CompRecord main = k.r;
        k.r = k.root;
        k.w(cylrec::ExtDesignLength) = main(cylrec::ExtDesignLength);
        k.w(cylrec::R2Tolerance) = main(cylrec::R2Tolerance);
        EpcalArgs b = given;
        b.tn = m.M(cells::bundle::FinRootWall);
        b.Do = m.M(cells::bundle::FinRootDiameter);
        runEpcal(k, b);
        k.w(cylrec::ExtRequired) = k.w(cylrec::ExtTotal);
        k.root = k.r;
        k.rootW3 = k.root(cylrec::RequiredPlusTol);
        k.rootW98 = k.root(cylrec::ExtTotal);
        k.r = main;
    }
    // (A check that could not be made has its own Warning and no allowable to compare.)
    const bool extChecked =
        k.w(cylrec::kExtBlockOffset + epw::FailFlag) != epw::kNotChecked;
    // The check compares the stress unit the design works in; the Warning names both
    // pressures in the pressure unit the pages print (bar in an SI job).
    if (s == slot::Tubes && extChecked &&
        k.w(cylrec::ExtTubeCheck77) < k.w(cylrec::ExtTubeCheck58)) {
        const float f = code::pressureUnitFactor(m.M(cells::general::UnitSystem));
        PUTMSG(k.e, code::msgno::TubeExternal, msg::Warning, 0, 0, 0,
               f * k.w(cylrec::ExtTubeCheck58), f * k.w(cylrec::ExtTubeCheck77));
    }
    // Stiffening rings, sized or checked (UG-29) for the spacing they are placed at (the
    // job's, where it gives one). Their spacing bounds the shell's unsupported length only
    // where they hold: rings too small for it leave the shell its whole length, and the shell
    // is checked (designed) again over it without them; their words stay for their page.
    if (ringed && k.w(cylrec::R2RingCount) > 0.f) {
        const long hId = s == slot::Shell ? in::ShellRingHeight : in::KettleRingHeight;
        const long bId = s == slot::Shell ? in::ShellRingWidth : in::KettleRingWidth;
        if (k.in(hId) > 0.f) k.w(cylrec::R2RingHeight) = k.in(hId);
        if (k.in(bId) > 0.f) k.w(cylrec::R2RingWidth) = k.in(bId);
        const float spacing = m.M(cells::cylinder::GivenRingSpacing, s);
        if (spacing > 0.f) k.w(cylrec::R2RingSpacing) = spacing;
        const bool holds = STFRNG(k.e, s);
        k.e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
        if (!holds) {
            const float credited = k.w(cylrec::ExtRingLength);
            k.w(cylrec::R2RingCount) = 0.f;
            EpcalArgs whole = given;
            whole.noRings = true;
            runEpcal(k, whole);
            m.M(col::Material, s) = whole.material;
            PUTMSG(k.e, code::msgno::RingsNotCredited, msg::Warning, 0, 0, 0, credited,
                   k.w(cylrec::ExtRingLength));
        }
    }
    if (ringed) {
        m.M(cells::cylinder::RingDesignLength, slot::ShellRings) = k.w(cylrec::ExtRingLength);
        m.M(cells::cylinder::RingSpacing, ringSlot) = k.w(cylrec::ExtLongest);
    }
    if (s == slot::KettleCylinder)
        m.M(cells::cylinder::KettleExtWall) =
            k.w(cylrec::ExtTotal) - k.w(cylrec::Corrosion) - k.w(cylrec::R2Word15);
    k.w(cylrec::ExtRequired) = k.w(cylrec::ExtTotal);
    k.w(cylrec::ExtRequiredBare) = k.w(cylrec::R2ExtBare);
    return true;
}

// Step 14: the ring note on the ring component, or its cells cleared.
void ringCells(Cyl& k) {
    if (k.s != slot::Shell && k.s != slot::KettleCylinder) return;
    MasterArray& m = k.m;
    const long ring = k.s == slot::Shell ? slot::ShellRings : slot::KettleRings;
    // Rings sized for the shell are reported whether or not their check credits them.
    if (k.w(cylrec::R2RingCount) > 0.f || k.w(cylrec::R2RingsSized) > 0.f ||
        toInt(k.in(in::SaddleShearOption)) == 2) {
        float& current = k.e.run.rc(rc::CurrentComponent);
        const float saved = current;
        // Named on the shell the rings stiffen: slot 184 shares its name with a kettle
        // reducer junction.
        current = static_cast<float>(k.s);
        PUTMSG(k.e, code::msgno::RingNote, msg::Note, 0, 0, 0, 0.f, 0.f);
        current = saved;
    } else {
        for (long col : {col::Material, cells::cylinder::RingCount, col::Thickness,
                         cells::cylinder::RingHeight})
            m.M(col, ring) = 0.f;
    }
    if (!(m.M(col::Material, ring) > 0.f) && m.M(cells::cylinder::RingMaterialGiven, ring) > 100.f)
        m.M(col::Material, ring) = m.M(cells::cylinder::RingMaterialGiven, ring);
}

// Steps 16 to 22: the cells after the last pass.
void finalCells(Cyl& k) {
    const long s = k.s;
    MasterArray& m = k.m;
    const RunControl& rc = k.e.run.rc;
    // A design that found no diameter (no allowable stress) leaves the given one.
    if (k.w(cylrec::OD) > 0.f) m.M(col::OD, s) = k.w(cylrec::OD);
    if (s <= 4 && !(m.M(col::ID, s) > 0.f) && m.M(col::OD, s) > 0.f)
        m.M(col::ID, s) = m.M(col::OD, s) - 2.f * m.M(col::Thickness, s);
    if (between(s, slot::NozzleNeck(1), slot::NozzleDome(slot::kNozzles)) || isDome(s))
        m.M(cells::nozzle::OpeningDiameter, s) = k.w(cylrec::CorrodedID);
    k.w(cylrec::NetThickness) = netWall(k.r);
    // The rear cylinder of an outside-packed floating head: at least the wall the
    // internal-pressure design kept for it (M(18, 27)) plus a margin.
    if (s == slot::RearCylinder && between(toInt(m.M(col::TypeCode, s)), code::kFirstRearHeadCode4x,
                                           code::kLastRearHeadCode4x)) {
        const float tmin = m.M(cells::cylinder::RearCylinderThickness) +
                           (rc(rc::UnitSystemCopy) > 1.f ? kRearAddMm : kRearAddIn);
        if (!(k.in(in::RearCylinderThkGiven) > 0.f) && m.M(col::Thickness, s) < tmin) {
            m.M(col::Thickness, s) = k.w(cylrec::Thickness) = tmin;
            m.M(col::ID, s) = m.M(col::OD, s) - 2.f * tmin;
        }
    }
    // The front cylinder of a high-pressure closure keeps its given inside diameter.
    if (s == slot::FrontCylinder && toInt(m.M(col::TypeCode, s)) == code::kHighPressureClosure) {
        if (k.w(cylrec::CorrodedID) <= m.M(col::ID, s)) m.M(col::ID, s) = k.w(cylrec::CorrodedID);
        k.w(cylrec::Thickness) = (k.w(cylrec::OD) - m.M(col::ID, s)) / 2.f;
        m.M(col::Thickness, s) = k.w(cylrec::Thickness);
    }
    if (toInt(k.dcSel) == 2 && !isNeck(s)) {
        const bool shellSide = s == 1 || s == 4 || s == 7 || isJacket(s) ||
                               s == slot::KettleReducer || s == slot::KettleCylinder || k.kind == 5;
        k.w(cylrec::Radiography) =
            m.M(cells::side::RadiographyClass, shellSide ? slot::ShellSide : slot::TubeSide);
    }
    if (s == slot::Tubes) {
        float req = k.w(cylrec::RequiredPlusTol), ext = k.w(cylrec::ExtRequired);
        if (k.finned) {
            const float lowReq = std::min(req, k.rootW3), lowExt = std::min(ext, k.rootW98);
            if (lowReq > 0.f) req = lowReq;
            if (lowExt > 0.f) ext = lowExt;
        }
        m.M(cells::bundle::TubeRequiredWall) = req;
        m.M(cells::bundle::TubeExtRequiredWall) = ext;
    }
    if (isNeck(s) &&
        toInt(m.M(cells::nozzle::ShellJointFactor, slot::NozzlePad(slot::NozzleOfPart(s)))) != 1)
        k.w(cylrec::SecondEfficiency) = 1.f;
}

// Step 23: the record under the component's key (a cover designed as a cylinder keeps its
// own key free), the finned root and the copy for a cover of type 26.
void storeRecords(Cyl& k) {
    const long s = k.s;
    MasterArray& m = k.m;
    std::int64_t status = 0;
    const bool coverAsCylinder =
        between(s, slot::FrontCover, slot::ShellCover) &&
        m.M(cells::cover::CoverAsCylinder, slot::CoverCylinderFlag(s)) == 1.f;
    const long key = coverAsCylinder ? slot::CoverAsCylinderKey(s) : s;
    DSKIO(k.e, compstore::Write, compstore::FromOut, cylrec::kRecords, key, status);
    if (k.finned) {
        const CompRecord main = k.r;
        k.r = k.root;
        DSKIO(k.e, compstore::Write, compstore::FromOut, cylrec::kRecords, slot::FinRootKey,
              status);
        k.r = main;
        m.M(cells::bundle::TubeMaxPressLimit) = k.w(cylrec::ExtGoverningPa);
        m.M(cells::bundle::TubeMinThkLimit) = k.w(cylrec::ExtTotal);
        m.M(cells::bundle::TubeMaxLengthLimit) = k.w(cylrec::ExtLongest);
    }
    if (between(s, 2, 4) && toInt(m.M(col::TypeCode, s)) == code::kDoubleRecordType) {
        k.w(cylrec::CoverMark) = code::kCoverStoreMark;
        DSKIO(k.e, compstore::Write, compstore::FromOut, cylrec::kRecords, s + 3, status);
        m.M(col::OD, s + 3) = k.w(cylrec::OD);
        m.M(col::Thickness, s + 3) = k.w(cylrec::Thickness);
    }
}

}  // namespace

void V_CYLNDR(Engine& e, std::int64_t component, std::int64_t side, float tb) {
    e.run.rc(rc::CurrentComponent) = static_cast<float>(component);
    {
        char num[32];
        std::snprintf(num, sizeof num, "%5lld", static_cast<long long>(component));
        std::string line = std::string(" V_CYLNDR - Entering - component: ") + num;
        line.resize(kLineWidth, ' ');
        hostStatusLine(e, kStatusLevel, line);
    }
    // A component outside the slots, or a side other than the two, has no cells to
    // design from.
    if (component < 1 || component > slot::kCount || (side != 0 && side != 1)) {
        hostStatusLine(e, kStatusLevel,
                       " V_CYLNDR - component " + std::to_string(component) + ", side " +
                           std::to_string(side) + ": no such component or side, nothing designed");
        return;
    }
    Cyl k{e, e.master, e.store.out, static_cast<long>(component), static_cast<long>(side), tb};
    MasterArray& m = k.m;
    const long s = k.s;
    // 2, 3. The side values.
    k.dcSel = m.M(cells::general::DesignCodeSpec);
    k.kind = toInt(m.M(cells::general::ExchangerKind));
    k.sideSlot = slot::SideSlot(k.side + 1);
    k.P = e.run.rc(rc::ShellSideDesignPressure + k.side);
    k.Pext = e.run.rc(rc::ShellSideExtPressure + k.side);
    k.T = m.M(cells::side::DesignTemp, k.sideSlot);
    k.Te = m.M(cells::side::ExtDesignTemp, k.sideSlot) > 0.f
               ? m.M(cells::side::ExtDesignTemp, k.sideSlot)
               : k.T;
    k.extInput = m.M(cells::side::ExtPressureInput, slot::ShellSideSettings + k.side);
    k.c = m.M(cells::side::Corrosion, k.sideSlot);
    k.rad = m.M(cells::side::RadiographyClass, k.sideSlot);
    k.under = m.M(cells::side::UnderTolerance, slot::ShellSideTolerance + k.side);
    k.givenE2 = m.M(k.side == 0 ? cells::side::ShellSideGivenE2 : cells::side::TubeSideGivenE2);

    // The passes: the one re-design under external pressure and the two passes of a neck
    // or dome part bound them to four.
    for (;;) {
        // 4 to 8.
        prepare(k);
        // A cylinder of a material with no positive diameter has no wall to design.
        if (m.M(col::Material, s) > 0.f && !(k.wv10 > 0.f) && !(k.wv11 > 0.f)) {
            const float given = m.M(col::ID, s) != 0.f ? m.M(col::ID, s) : m.M(col::OD, s);
            PUTMSG(e, code::msgno::NoDiameter, msg::Error, 0, 0, 0, given,
                   static_cast<float>(DiameterInput(s)));
            markNotDesigned(e, s, code::msgno::NoDiameter);
            return;
        }
        internalPressure(k);
        // A nozzle on the floating head's axis sees the shell side's pressure outside.
        k.floatingNozzle = isNeck(s) &&
                           m.M(cells::nozzle::NozzleLocation, s) ==
                               static_cast<float>(headrec::kRearAxialNozzle) &&
                           m.M(cells::nozzle::NozzleAngle, s) == headrec::kAxialAngle &&
                           (k.kind == 3 || k.kind == 4) &&
                           m.M(cells::side::TubePasses, slot::TubeSide) == 1.f &&
                           toInt(k.in(in::RearHeadType)) != code::value(code::RearHead::W) &&
                           m.M(cells::rearjoint::Selector) != code::kFloatingNozzleClear;
        bandLength(k);
        if (s == slot::Tubes || k.floatingNozzle || k.extInput != 0.f)
            if (!externalPressure(k)) return;
        // 12, 13.
        if (m.M(col::Thickness, s) > 0.f) {
            if (k.w(cylrec::ExtRequired) > 0.f && k.w(cylrec::Thickness) < k.w(cylrec::ExtRequired))
                PUTMSG(e, code::msgno::BelowExternal, msg::Warning, 0, 0, 0, k.w(cylrec::Thickness),
                       k.w(cylrec::ExtRequired));
            if (k.w(cylrec::RequiredPlusTol2) > 0.f &&
                k.w(cylrec::Thickness) < k.w(cylrec::RequiredPlusTol2) &&
                toInt(k.in(in::DivisionFlag)) == 2)
                PUTMSG(e, code::msgno::BelowRequired, msg::Warning, 0, 0, 0,
                       k.w(cylrec::RequiredPlusTol2), k.w(cylrec::Thickness));
        } else {
            if (k.w(cylrec::Thickness) < k.w(cylrec::ExtRequired) && !k.redesign &&
                k.wv17 <= k.w(cylrec::ExtRequired)) {
                k.wv17 = k.w(cylrec::ExtRequired);
                k.redesign = true;
                continue;
            }
            if (!(isNeck(s) && k.nozzlePass == 0)) m.M(col::Thickness, s) = k.w(cylrec::Thickness);
            if (toInt(k.dcSel) == 4 && k.w(cylrec::ExtRequired) > 0.f) {
                m.M(col::Thickness, s) = std::max(k.w(cylrec::ExtRequired), k.w(cylrec::Thickness));
                k.w(cylrec::Thickness) = m.M(col::Thickness, s);
            }
        }
        ringCells(k);
        // Necks and dome parts: the second pass with the first pass's external wall.
        if (isNeck(s) || isDome(s)) {
            for (long word : {cylrec::RequiredPlusTol, cylrec::TemaMinimum})
                if (k.w(word) < k.w(cylrec::ExtRequiredBare))
                    k.w(word) = k.w(cylrec::ExtRequiredBare);
            if (k.nozzlePass == 0) {
                k.nozzlePass = 1;
                if (k.w(cylrec::R2ExtBare) > 0.f) k.wv13 = k.w(cylrec::R2ExtBare);
                continue;
            }
        }
        break;
    }
    // 16 to 22.
    finalCells(k);
    if (s == slot::Shell) shellForBrackets(k);
    storeRecords(k);
    // The RUVOZ joint efficiency used becomes the side's when none was given.
    if (toInt(k.dcSel) == 2 && !(tb > 0.f)) {
        if (s == slot::Shell && !(m.M(cells::side::RuvozEfficiency, slot::ShellSideSettings) > 0.f))
            m.M(cells::side::RuvozEfficiency, slot::ShellSideSettings) = k.w(cylrec::Efficiency);
        if (s == slot::FrontCylinder &&
            !(m.M(cells::side::RuvozEfficiency, slot::TubeSideSettings) > 0.f))
            m.M(cells::side::RuvozEfficiency, slot::TubeSideSettings) = k.w(cylrec::Efficiency);
    }
}

long DiameterInput(std::int64_t component) {
    constexpr long kCylinderOD = 3, kCoverOD = 4;  // offsets in the input blocks
    switch (component) {
        case slot::Shell: return in::ShellBase + kCylinderOD;
        case slot::FrontCylinder: return in::FrontCylinderBase + kCylinderOD;
        case slot::RearCylinder: return in::RearCylinderBase + kCylinderOD;
        case slot::ShellCoverCylinder: return in::ShellCoverCylinderBase + kCylinderOD;
        case slot::KettleCylinder: return in::KettleCylinderBase + kCylinderOD;
        case slot::FrontCover: return in::FrontCoverBase + kCoverOD;
        case slot::RearCover: return in::RearCoverBase + kCoverOD;
        case slot::ShellCover: return in::ShellCoverBase + kCoverOD;
        default: break;
    }
    const long s = component >= 1 && component <= MasterArray::kSlots ? static_cast<long>(component) : 0;
    const long n = s > 0 ? slot::NozzleOfPart(s) : 0;
    return n > 0 ? in::NozzleSize(n) : in::ShellOD;
}

}  // namespace kalvo
