// Geometry of one nozzle on its host, its projection and overall length, and the exported
// nozzle sizes.

#include "nozzles/nozgeom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;

// Distances from neck slot k to the other slots of the same nozzle. The functions below add or
// subtract them without a range check, so k has to be a neck slot.
constexpr long kFurther = 10;       // slot of the further cells: k - 10
constexpr long kDome = 10;          // dome part: k + 10
constexpr long kFlange = 20;        // flange: k + 20
constexpr long kDomeCylinder = 90;  // dome cylinder: k + 90
constexpr long kFrontHeadPos = 1, kRearHeadPos = 9;
// An orientation of exactly 360 marks a nozzle on the head's axis. It is compared with ==, so it
// must be stored as 360 and not as 0.
constexpr float kAxial = 360.f;
constexpr float kEdgeAllowance = 0.75f;  // in, added to half the nozzle's diameter
constexpr float kMinNeckLength = 6.f;    // in
constexpr float kMidProjection = 3.f, kLargeProjection = 4.f, kSmallProjection = 2.f;  // in
constexpr float kLargeNeck = 4.f, kMidNeck = 2.f;                                      // in
constexpr float kKettleHostAngle = 180.f;
constexpr float kEllipsoidal = 2.f, kTorispherical = 3.f, kHemispherical = 7.f;
constexpr float kEllipsoidalCrown = 0.9f, kHemisphericalCrown = 0.5f;
constexpr float kHeadOffsetFraction = 0.25f;
constexpr int kRatioPasses = 4;
constexpr std::size_t kStatusWidth = 80;

// The host number is checked before it is used as an index. A nozzle without a valid host gets 0,
// the same answer as a host without a diameter.
float hostDiameter(const Engine& e, long k) {
    const long host = toInt(e.master.M(nz::Host, k));
    if (host < 1 || host > MasterArray::kSlots) return 0.f;
    return e.master.M(col::OD, host);
}

// Returns 0 for a host number outside the master array, so a caller can test for a positive slot
// before it indexes with it.
long hostSlot(const Engine& e, long k) {
    const long host = toInt(e.master.M(nz::Host, k));
    return host >= 1 && host <= MasterArray::kSlots ? host : 0;
}

void geometryNote(Engine& e, long k, const char* what) {
    hostStatusLine(e, 1, " Nozzle " + std::to_string(k - slot::NozzleNeck(0)) + ": " + what);
}

// Exact comparison with the stored angle. 0 is not in the list because the caller tests theta > 0
// first.
bool principalDirection(float theta) {
    for (float a : {45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f})
        if (theta == a) return true;
    return false;
}

}  // namespace

void beginNozzlePass(Engine& e) {
    std::string line = " V_NOZZLS - Nozzles";
    line.resize(kStatusWidth, ' ');
    hostStatusLine(e, 1, line);
    // Without this reset, the first tube-side nozzle of duty 2 in a new pass would land in entry 3
    // of the exported lists instead of entry 2.
    e.nozzles.sizes.tubeDuty2Seen = false;
}

float NZANGL(Engine& e, long k) {
    MasterArray& m = e.master;
    const float L = e.run.rc(rc::LengthUnitsPerInch);
    // The wider of neck and dome decides how far the nozzle reaches around its host.
    const float a = std::max(m.M(col::OD, k), m.M(col::OD, k + kDome));
    // With a 10 in nozzle on a 40 in host, r = 5 + 0.75 = 5.75 and R = 20, so the ratio is 0.2875
    // and the half-extent about 16.7 degrees.
    float r = a / 2.f + kEdgeAllowance * L;
    const float offset = m.M(nz::PartOffset, k - kFurther);
    if (offset > 0.f && r < offset) r = offset;
    const float R = hostDiameter(e, k) / 2.f;
    if (!(R > 0.f)) return 0.f;  // a host without a diameter: nothing to turn by
    float ratio = r / R;
    // asin gives no number above 1, so the ratio is cut to 1 before the call.
    if (ratio > 1.f) {
        geometryNote(e, k, "wider than its host, half-extent held at 90 degrees");
        ratio = 1.f;
    }
    float phi = std::asin(ratio) * kNozzleDegrees;
    const float s = m.M(nz::PartSignedOffset, k - kFurther);
    float theta = m.M(nz::NozzleAngle, k);
    // The sign of the signed offset decides the direction of the turn. Without one, only nozzles
    // standing exactly at 0, 90, 180 or 270 degrees are turned.
    if (s > 0.f) {
        theta += phi;
    } else if (s < 0.f) {
        theta -= phi;
    } else {
        if (theta == 90.f || theta == 180.f) theta -= phi;
        const long passes = toInt(m.M(cells::side::TubePasses, slot::TubeSide));
        // A pass count not divisible by 4 reverses the turn at 0 and 270 degrees. With a
        // half-extent of 16.7, a nozzle at 0 goes to 16.7 for 4 passes, but for 2 passes to -16.7,
        // stored as 343.3.
        if (passes % kRatioPasses != 0) phi = -phi;
        if (theta == 0.f || theta == 270.f) theta += phi;
    }
    if (theta < 0.f) theta += kAxial;
    // The turned angle replaces the input angle, so with a signed offset a second call would turn
    // the nozzle once more.
    m.M(nz::NozzleAngle, k) = theta;
    return std::fabs(phi);
}

float NZCRWN(Engine& e, float shape, float d, float offset, float& Rc, float Dh) {
    // x is twice the distance of the far edge from the head's axis, and the height is the crown
    // radius less half the chord at x. For Rc = 50, d = 20 and offset = 20, x = 60, q = 6400 and c
    // = 40, so the height is 10 before rounding.
    const float x = 2.f * (offset + d / 2.f);
    if (shape == kEllipsoidal && !(Rc > 0.f)) Rc = kEllipsoidalCrown * Dh;
    if (shape == kHemispherical) Rc = kHemisphericalCrown * Dh;
    const float q = 4.f * Rc * Rc - x * x;
    if (q < 0.f) {
        hostStatusLine(e, 1, " Nozzle edge beyond the crown of its head: height taken as the crown radius");
        return Rc;
    }
    const float c = 0.5f * std::sqrt(q);
    return RNDINC(Rc - c, 1.f, e.run.rc(rc::LengthStep));
}

float cylinderRise(Engine& e, long k, float D, float thetaPrime, float d) {
    // For D = 20, 30 degrees and d = 8, x is 10 + 4 = 14, q is 400 - 49 = 351 and the rise about
    // 1.27.
    const float x = D * std::sin(thetaPrime / kNozzleDegrees) + d / 2.f;
    const float q = D * D - (x / 2.f) * (x / 2.f);
    if (q < 0.f) {
        geometryNote(e, k, "edge beyond its cylinder, height taken as the diameter");
        return D;
    }
    return D - std::sqrt(q);
}

OffAxis nozzleOffAxis(Engine& e, long k, const NozzleHostWords& host) {
    MasterArray& m = e.master;
    OffAxis out;
    const long pos = toInt(m.M(nz::NozzleLocation, k));
    const float D = hostDiameter(e, k);
    const float d = m.M(col::OD, k);
    float offset = m.M(nz::PartOffset, k - kFurther);
    const float theta = m.M(nz::NozzleAngle, k);
    if (pos != kFrontHeadPos && pos != kRearHeadPos) {
        if (theta > 0.f && !principalDirection(theta)) {
            // Angle to the nearest of 0, 90, 180, 270 and 360 degrees. Each later test overrides
            // the earlier ones, so their rising order matters: 200 degrees first gives 110, then
            // 20, and stays there.
            float tp = std::fabs(theta);
            if (theta > 45.f) tp = std::fabs(90.f - theta);
            if (theta > 135.f) tp = std::fabs(180.f - theta);
            if (theta > 225.f) tp = std::fabs(270.f - theta);
            if (theta > 315.f) tp = std::fabs(360.f - theta);
            // An offset already in the cell is kept. Otherwise it follows from the angle: D = 40
            // at 30 degrees gives 20 sin 30 = 10, rounded to the length step.
            if (!(offset > 0.f)) {
                offset = 0.5f * D * std::sin(tp / kNozzleDegrees);
                if (offset > 0.f) offset = RNDINC(offset, 1.f, e.run.rc(rc::LengthStep));
                m.M(nz::PartOffset, k - kFurther) = offset;
                if (offset + d / 2.f > D / 2.f) {
                    PUTMSG(e, code::msgno::HillsideOffsetTooLarge, msg::Error, 0, 0, 0,
                           static_cast<float>(pos), 0.f);
                    // The computed offset is taken back, so later readers of the cell do not see
                    // an opening that reaches past the host. The extra height stays 0.
                    m.M(nz::PartOffset, k - kFurther) = 0.f;
                    return out;
                }
            }
            out.h = cylinderRise(e, k, D, tp, d);
        } else if (offset > 0.f) {
            // For a nozzle with an offset at 0 or a principal direction, the half-extent serves as
            // the angle. The call also changes the stored orientation, while theta here keeps the
            // old value.
            out.h = cylinderRise(e, k, D, NZANGL(e, k), d);
        }
        return out;
    }
    const long hs = hostSlot(e, k);
    out.axial = theta == kAxial || (hs > 0 && m.M(cells::cover::LargeOpening, hs) == 2.f);
    // The default of a quarter of the host's diameter is used only for the crown height and is not
    // written back to the offset cell.
    if (!(offset > 0.f) && theta != kAxial) offset = kHeadOffsetFraction * host.od;
    const float shape = host.shape;
    if ((shape == kEllipsoidal || shape == kTorispherical || shape == kHemispherical) &&
        theta != kAxial) {
        // A copy, because NZCRWN may replace the crown radius and the host words are constant
        // here.
        float Rc = host.crownRadius;
        out.h = NZCRWN(e, shape, d, offset, Rc, host.od);
    }
    return out;
}

void nozzleProjection(Engine& e, long k, float h) {
    MasterArray& m = e.master;
    auto rc = [&e](long w) { return e.run.rc(w); };
    const float L = rc(rc::LengthUnitsPerInch);
    const float d = m.M(col::OD, k);
    // Least projection by nozzle diameter: 2 in below 2 in, 3 in from 2 in, 4 in from 4 in. The
    // later test wins.
    float pmin = kSmallProjection * L;
    if (d >= kMidNeck * L) pmin = kMidProjection * L;
    if (d >= kLargeNeck * L) pmin = kLargeProjection * L;
    const float six = kMinNeckLength * L;
    float& outside = m.M(nz::NeckLengthOutside, k + kDome);
    outside = six;
    const float F = m.M(nz::FlangeThroughHub, k + kFlange);
    float& given = m.M(nz::DomeProjection, k + kDome);
    const bool isGiven = given > 0.f;
    if (isGiven) {
        // The neck length comes from the projection as given, before it is raised to the minimum.
        // isGiven was read earlier for the same reason.
        outside = given - F;
        if (given < pmin) given = pmin;
    } else {
        const float allowance = e.input.cell(in::InsulationProjectionAllowance);
        float p = std::max(rc(rc::StdNozzleProjection) * rc(rc::StdLengthFactor) + h + allowance,
                           pmin + h + allowance);
        // Neck and flange together reach at least 6 in: with F = 2 and p = 3, p becomes 4.
        if (p + F < six) p = six - F;
        outside = p;
    }
    // Stored before the neck length is raised to 6 in below. In the example above the projection
    // stays 6, although the neck length then goes from 4 to 6.
    m.M(nz::NeckStandardProjection, k) = outside + F;
    const float lengthGiven = m.M(nz::NeckLengthGiven, k + kDome);
    if (lengthGiven > 0.f) {
        // A given neck length is taken as it is, even below 6 in.
        outside = lengthGiven;
    } else if (outside < six) {
        outside = six;
    }
    // A given projection, after any raise to the minimum, replaces the sum stored above.
    if (isGiven) m.M(nz::NeckStandardProjection, k) = given;

    // Overall length from the host's reference.
    const long pos = toInt(m.M(nz::NozzleLocation, k));
    const float step = rc(rc::LengthStep);
    const float projection = m.M(nz::NeckStandardProjection, k);
    const float dome = m.M(nz::DomeHeight, k + kDome);
    float& overall = m.M(nz::OverallLength, k);
    if (pos == kFrontHeadPos || pos == kRearHeadPos) {
        overall = RNDINC(projection + dome, 1.f, step);
    } else if (!(overall > 0.f)) {
        float r = hostDiameter(e, k) / 2.f;
        // A nozzle at exactly 180 degrees on the kettle cylinder is measured with the radius of
        // the shell slot instead of its host's.
        if (hostSlot(e, k) == slot::KettleCylinder &&
            m.M(nz::NozzleAngle, k) == kKettleHostAngle)
            r = m.M(col::OD, slot::Shell) / 2.f;
        overall = RNDINC(projection + r + dome +
                             m.M(nz::DomeCylinderLength, k + kDomeCylinder),
                         1.f, step);
    }
}

void exportNozzleSizes(Engine& e, long k, long side) {
    MasterArray& m = e.master;
    const float d = m.M(col::OD, k);
    const float t = m.M(col::Thickness, k);
    // Set for every nozzle, before the duty test returns, since only the exported lists are
    // limited to duties 1 and 2.
    m.M(nz::NeckInsideDiameter, k) = d - 2.f * t;
    e.run.rc(rc::CurrentComponent) = 0.f;
    const long duty = toInt(m.M(nz::NozzleKind, k));
    if (duty != 1 && duty != 2) return;
    NozzleSizeLists& s = e.nozzles.sizes;
    // Duty 1 fills entry 1 and duty 2 entry 2. On the tube side, any further nozzle of duty 2 in
    // the same pass goes to entry 3.
    long entry = duty;
    if (side == 1 && duty == 2) {
        if (s.tubeDuty2Seen) entry = 3;
        s.tubeDuty2Seen = true;
    }
    const std::size_t i = static_cast<std::size_t>(entry - 1);
    auto& od = side == 1 ? s.odTube : s.odShell;
    auto& thk = side == 1 ? s.thkTube : s.thkShell;
    auto& id = side == 1 ? s.idTube : s.idShell;
    od[i] = d;
    thk[i] = t;
    id[i] = d - 2.f * t;
    // All six lists are written whole at each call, so the entries of earlier nozzles go out again
    // with the new one.
    WriteResultRealList(e, "NozActualODSS", s.odShell);
    WriteResultRealList(e, "NozActualODTS", s.odTube);
    WriteResultRealList(e, "NozWallThkSS", s.thkShell);
    WriteResultRealList(e, "NozWallThkTS", s.thkTube);
    WriteResultRealList(e, "NozActualIDSS", s.idShell);
    WriteResultRealList(e, "NozActualIDTS", s.idTube);
}

}  // namespace kalvo
