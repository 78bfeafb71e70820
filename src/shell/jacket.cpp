// Jackets on the shell: the jacket cylinder's default diameter, its closure to the shell
// (closure types 1 to 7) and the closure words of its record.

#include <algorithm>
#include <cmath>

#include "components/designs.h"
#include "components/walls/walls.h"
#include "core/cells/cylinder.h"
#include "core/cells/side.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/jacket.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "shell/shellparts.h"

namespace kalvo {

namespace {

namespace jr = jacketrec;

constexpr float kJacketOffsetIn = 12.f;     // default jacket OD: shell OD + 12 in
constexpr float kSwitchThkIn = 0.625f;      // 5/8 in: the closure types switch above it
constexpr float kSpaceFactor = 0.707f;      // trc1 = 0.707 j sqrt(P/S) + c
constexpr float kConeDivisor = 1.7320508f;  // 2 cos 30 deg, conical closure of type 5
constexpr float kConeStressFactor = 0.6f;
constexpr float kBarDimension = 3.f;   // closure dimension 3 tc (types 1 and 4)
constexpr float kBandDimension = 2.f;  // 2 tc (type 3)
constexpr float kFilletWeld = 0.7f;    // weld 0.7 tc (types 1 to 4)
constexpr float kWeld6 = 0.75f;        // type 6: min(0.75 tc, 0.75 ts)
constexpr float kWeld7 = 1.5f;         // type 7: min(1.5 tc, 1.5 ts)
constexpr float kUp = 1.f;

float& rec1(Engine& e, long w) {
    return e.store.out(w);
}
float& rec2(Engine& e, long w) {
    return e.store.out(100 + w);
}

}  // namespace

void JKTCLS(Engine& e, float Ds, float Dj, float ts, float tj, float trj, float material, float P,
            float S, float step, float c, float givenTc, JacketClosure& cl) {
    if (!(material > 0.f)) return;
    const float inch = lengthPerInch(e);
    // 1-3. Inside diameter, jacket space, and the outside diameter of a jacket not larger
    // than the shell.
    const float Dji = Dj - 2.f * (tj - c);
    rec2(e, jr::InsideD) = Dj - 2.f * tj;
    if (cl.j <= 0.f) cl.j = (Dji - Ds) / 2.f;
    if (Dj <= Ds) Dj = Ds + kJacketOffsetIn * inch;
    // The closure by the space rule; no wall when no stress holds the pressure.
    auto spaceRule = [&] {
        if (!(S > 0.f)) return noWallThickness(e);
        return kSpaceFactor * cl.j * std::sqrt(std::max(P, 0.f) / S) + c;
    };
    // By closure type.
    std::int64_t& t = cl.type;
    const float limit = kSwitchThkIn * inch;
    if (t <= 1) {
        cl.trc = trj;
        cl.tc = tj;
        rec2(e, jr::Dimension) = kBarDimension * cl.tc;
        rec2(e, jr::Weld) = kFilletWeld * cl.tc;
        if (cl.tc > limit) t = 2;
    }
    if (t == 2) {
        cl.trc = trj;
        cl.tc = tj;
        rec2(e, jr::Dimension) = cl.j;
        rec2(e, jr::Weld) = kFilletWeld * cl.tc;
    } else if (t == 3) {
        cl.trc = trj;
        cl.tc = tj;
        rec2(e, jr::Dimension) = kBandDimension * cl.tc;
        rec2(e, jr::Weld) = kFilletWeld * cl.tc;
    } else if (t == 4) {
        cl.trc1 = spaceRule();
        cl.trc = trj;
        cl.tc = tj;
        if (cl.trc < cl.trc1) {
            cl.trc = cl.trc1;
            cl.tc = RNDINC(cl.trc, kUp, step);
        }
        rec2(e, jr::Dimension) = kBarDimension * cl.tc;
        rec2(e, jr::Weld) = kFilletWeld * cl.tc;
    } else if (t == 5) {
        const float den = kConeDivisor * (S - kConeStressFactor * P);
        cl.trc = den > 0.f ? P * Dj / den : noWallThickness(e);
        cl.tc = std::max(RNDINC(cl.trc, kUp, step), tj);
    } else if (t == 6 || t == 7) {
        cl.trc1 = spaceRule();
        cl.twoTrj = 2.f * trj;
        cl.trc = std::max(cl.trc1, cl.twoTrj);
        cl.tc = RNDINC(cl.trc, kUp, step);
        if (t == 6 && trj > limit) t = 7;
        rec2(e, jr::Weld) =
            t == 6 ? std::min(kWeld6 * cl.tc, kWeld6 * ts) : std::min(kWeld7 * cl.tc, kWeld7 * ts);
    }
    // The closure words of record 2.
    rec2(e, jr::Trc1Copy) = cl.trc1;
    rec2(e, jr::ClosureType) = static_cast<float>(t);
    rec2(e, jr::OutsideD) = Dj;
    rec2(e, jr::SpaceCopy) = cl.j;
    rec2(e, jr::Corrosion) = c;
    rec2(e, jr::TrcCopy) = cl.trc;
    rec2(e, jr::ClosureUsed) = givenTc > 0.f ? givenTc : cl.tc;
    if (givenTc > 0.f && givenTc < cl.tc) PUTMSG(e, code::msgno::ClosureThin, msg::Warning);
}

void jacketAfterCylinder(Engine& e, std::int64_t s) {
    MasterArray& m = e.master;
    const long given = slot::JacketGiven(s);
    if (m.M(col::TypeCode, s) != static_cast<float>(code::kJacket)) return;
    // 1, 2. The closure from the jacket's record.
    JacketClosure cl;
    cl.trc1 = rec1(e, jr::Trc1);
    cl.twoTrj = rec1(e, jr::TwoTrj);
    cl.trc = rec1(e, jr::Trc);
    cl.tc = rec1(e, jr::Tc);
    cl.j = rec1(e, jr::Space);
    cl.type = toInt(m.M(cells::cylinder::JacketClosureType, s));
    const float givenTc = m.M(cells::cylinder::JacketGivenClosureThk, given);
    const float trj = std::max(rec1(e, jr::Required), rec1(e, jr::ExtRequired));
    JKTCLS(e, m.M(col::OD, slot::Shell), m.M(col::OD, s), m.M(col::Thickness, slot::Shell),
           rec1(e, jr::Thickness), trj, m.M(col::Material, s),
           e.run.rc(rc::ShellSideDesignPressure), rec1(e, jr::Stress), e.run.rc(rc::LengthStep),
           m.M(cells::side::Corrosion, slot::ShellSide), givenTc, cl);
    rec1(e, jr::Trc1) = cl.trc1;
    rec1(e, jr::TwoTrj) = cl.twoTrj;
    rec1(e, jr::Trc) = cl.trc;
    rec1(e, jr::Tc) = cl.tc;
    rec1(e, jr::Space) = cl.j;
    // 3, 4. Closure and jacket thickness, the given values winning.
    m.M(cells::cylinder::JacketClosureThk, s) = rec1(e, jr::Tc);
    if (givenTc > 0.f) m.M(cells::cylinder::JacketClosureThk, s) = rec1(e, jr::Tc) = givenTc;
    m.M(col::Thickness, s) = rec1(e, jr::Thickness);
    if (m.M(cells::cylinder::JacketPairThickness, given) > 0.f)
        m.M(col::Thickness, s) = rec1(e, jr::Thickness) =
            m.M(cells::cylinder::JacketPairThickness, given);
    // 5, 6. The material copy and the record.
    m.M(cells::cylinder::JacketMaterialCopy) = m.M(col::Material, slot::FirstNoPressureSlot);
    std::int64_t status = 0;
    DSKIO(e, compstore::Write, compstore::FromOut, jr::kRecords, s, status);
}

void JACKET(Engine& e, std::int64_t s) {
    TraceScope scope(e.run.trace, "EXJD");
    MasterArray& m = e.master;
    // A shell without a diameter gives no default: the jacket is then skipped.
    if (m.M(col::TypeCode, s) >= static_cast<float>(code::kJacket) && m.M(col::OD, s) <= 0.f &&
        m.M(col::OD, slot::Shell) > 0.f)
        m.M(col::OD, s) = m.M(col::OD, slot::Shell) + kJacketOffsetIn * lengthPerInch(e);
    if (m.M(col::OD, s) <= 0.f) return;
    e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
    V_CYLNDR(e, s, 0, 0.f);
    jacketAfterCylinder(e, s);
}

}  // namespace kalvo
