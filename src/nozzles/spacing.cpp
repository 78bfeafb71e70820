// Spacing of nozzle openings: the available limit of the reinforcement zone along the
// wall, from the neighbouring nozzles (the distance between two openings shared in
// proportion to their diameters), the shell fittings, the edge of a cover or of a fitting
// that carries the nozzle, the reinforcement limit and the limit given in the input.

#include "nozzles/spacing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;
namespace cyl = cells::cylinder;

constexpr float kPi = 3.1415927f;
constexpr float kDegreesPerRadian = 57.29f;  // the divisor of the cover coordinates
constexpr float kNoLimit = 99999.f;
constexpr float kMmPerInch = 25.4f;  // this nozzle's flange diameter under EN rules in US runs
constexpr float kFullTurn = 360.f;
constexpr float kFittingThicknesses = 5.f;  // a fitting keeps clear five of its thicknesses
constexpr long kDesignCodeEn = code::value(code::DesignCode::En13445);
constexpr long kUnitsUs = code::value(code::UnitSystem::UsCustomary);
constexpr long kFittings[] = {slot::FirstNoPressureSlot, slot::FirstNoPressureSlot + 1,
                              slot::ExpansionJoint};

bool isCover(long host) {
    return host == slot::FrontCover || host == slot::RearCover || host == slot::ShellCover;
}
bool isFitting(long host) {
    return std::find(std::begin(kFittings), std::end(kFittings), host) != std::end(kFittings);
}

// The wall that carries the opening: its host H (the kettle cylinder counted as the
// shell), diameter Dh and circumference C, and the coordinates of a nozzle on it.
struct Wall {
    const MasterArray& m;
    long host = 0;
    float dh = 0.f;
    float c = 0.f;

    Wall(const MasterArray& master, long neck) : m(master) {
        const long raw = toInt(master.M(nz::Host, neck));
        host = raw == slot::KettleCylinder ? slot::Shell : raw;
        const long own = raw == slot::KettleCylinder ? slot::KettleCylinder : host;
        dh = own >= 1 && own <= MasterArray::kSlots ? master.M(col::OD, own) : 0.f;
        c = kPi * dh;
    }

    // z along the axis and a round the circumference of the nozzle whose neck is slot k;
    // on a cover, plane coordinates with the cover's centre at (Dh/2, Dh/2).
    void coordinates(long k, float& z, float& a) const {
        const float location = m.M(nz::AxialLocation, k);
        const float angle = m.M(nz::NozzleAngle, k);
        if (isCover(host)) {
            const float theta = angle / kDegreesPerRadian;
            z = dh / 2.f + std::sin(theta) * location;
            a = dh / 2.f + std::cos(theta) * location;
            return;
        }
        a = c * angle / kFullTurn;
        if (host == slot::Shell || host == slot::FrontCylinder)
            z = location;
        else if (host == slot::RearCylinder || host == slot::ShellCoverCylinder)
            z = location - m.M(cells::general::RearReferenceLength);
        else
            z = 0.f;
    }

    // The distance along the wall from the point (z, a) to the axis of the nozzle whose neck
    // is slot k, the shorter way round a circumference.
    float distance(float z, float a, long k) const {
        float zk = 0.f, ak = 0.f;
        coordinates(k, zk, ak);
        const float dz = std::fabs(z - zk);
        float da = std::fabs(a - ak);
        if (da > c / 2.f) da = c - da;
        return std::sqrt(dz * dz + da * da);
    }
};

// The limit a nozzle keeps when it has no neighbour, no fitting and no carrying edge: the
// given limit, then the reinforcement limit, with the warning of a given limit above it.
float capLimit(Engine& e, float limit, float reinforcementLimit, float givenLimit) {
    if (givenLimit > 0.f && limit > givenLimit) limit = givenLimit;
    if (limit > reinforcementLimit) limit = reinforcementLimit;
    if (givenLimit > reinforcementLimit)
        PUTMSG(e, code::msgno::GivenLimitAbove, msg::Warning, 0, 0, 0, givenLimit,
               reinforcementLimit);
    return limit;
}

}  // namespace

SpacingResult NZSPAC(Engine& e, std::int64_t slotIn, float& reinforcementLimit, float givenLimit) {
    const MasterArray& m = e.master;
    e.run.rc(rc::CurrentComponent) = static_cast<float>(slotIn);
    SpacingResult out;
    const long n = slotIn >= 1 && slotIn <= MasterArray::kSlots
                       ? slot::NozzleOfPart(static_cast<long>(slotIn))
                       : 0;
    if (n == 0) {
        out.limit = reinforcementLimit;
        return out;
    }
    const long s = static_cast<long>(slotIn);
    const long neck = slot::NozzleNeck(n);  // s' of the position, location and host
    const Wall wall(m, neck);
    const long host = wall.host;
    const float inch = e.run.rc(rc::LengthUnitsPerInch);
    const float step = e.run.rc(rc::LengthStep);
    const long designCode = toInt(e.run.rc(rc::DesignCodeCopy));

    const float h = isCover(host) ? wall.dh / 2.f : wall.c / 2.f;
    const float f =
        toInt(m.M(cells::general::UnitSystem)) <= kUnitsUs && designCode == kDesignCodeEn
            ? kMmPerInch
            : 1.f;
    float w0 = inch, m0 = inch;
    if (m.M(col::Thickness, s) > 0.f)
        m0 = RNDINC(m.M(col::Thickness, s), 1.f, step);
    else if (m.M(col::OD, s) > 0.f)
        m0 = RNDINC(m.M(col::OD, s) / 10.f, 1.f, step);
    if ((host == slot::FrontCover &&
         toInt(m.M(col::TypeCode, slot::FrontCylinder)) == code::kHeadType35) ||
        (host == slot::RearCover &&
         toInt(m.M(col::TypeCode, slot::RearCylinder)) == code::kHeadType35))
        w0 = m0 = 0.f;
    const float D = std::max(m.M(col::OD, s), m.M(col::OD, s + 10));
    const float F = std::max(m.M(col::OD, s), m.M(col::OD, slot::NozzleFlange(n)) / f);
    const float position = m.M(nz::NozzleLocation, s);
    float z = 0.f, a = 0.f;
    wall.coordinates(neck, z, a);

    float limit = kNoLimit;
    for (long j = 1; j <= slot::kNozzles; ++j) {
        const long k = slot::NozzleNeck(j);
        if (!(m.M(col::Material, k) > 0.f) || k == neck ||
            m.M(nz::Host, k) != m.M(nz::Host, neck) ||
            m.M(nz::NozzleLocation, k) != m.M(nz::NozzleLocation, neck))
            continue;
        const float L = wall.distance(z, a, k);
        const float Dk = std::max(m.M(col::OD, k), m.M(col::OD, slot::NozzleDome(j)));
        const float Fk = std::max({m.M(col::OD, k), m.M(col::OD, slot::NozzleDome(j)),
                                   m.M(col::OD, slot::NozzleFlange(j))});
        const float R = (D + Dk) / 2.f;  // sum of the opening radii
        const float G = (F + Fk) / 2.f;  // flange clearance
        // Two nozzles at one place (the same location code, angle and offset): their
        // openings coincide, and no check below tells of a pair at no distance. The first
        // of the pair names the other by its location input.
        if (!(L > 0.f) && j > n) {
            float& current = e.run.rc(rc::CurrentComponent);
            current = static_cast<float>(neck);
            PUTMSG(e, code::msgno::NozzlesAtOnePlace, msg::Warning, 0, 0, 0,
                   static_cast<float>(in::NozzleLocation(j)), L);
            current = static_cast<float>(slotIn);
        }
        if (L > 0.f && L <= R)
            PUTMSG(e, code::msgno::OpeningsOverlap, msg::Warning, 0, 0, 0, position);
        if (L > 0.f && L <= G)
            PUTMSG(e, code::msgno::FlangesInterfere, msg::Warning, 0, 0, 0, position);
        const float u1 = D / 2.f + m0, u2 = Dk / 2.f + m0;
        if (L > 0.f && L < u1 + u2 + w0) {
            PUTMSG(e, code::msgno::ZonesDoNotFit, msg::Warning, 0, 0, 0, position);
            out.flag = 1;
        }
        // The distance shared in proportion to the two openings; a pair without openings
        // (R = 0) shares nothing.
        float p1 = 0.f;
        if (R > 0.f) {
            p1 = L * (D / 2.f) / R;
            const float p2 = L * (Dk / 2.f) / R;
            if (p1 < u1) p1 = u1;
            if (p2 < u2 && L > 0.f) p1 = L - u2 + w0;
        }
        if (h > 0.f && h < limit) limit = h;
        if (p1 > 0.f && p1 < limit) limit = p1;
    }

    // Fittings of the shell: an expansion joint or jacket closes the zone at its half
    // length plus five of its thicknesses.
    if (host == slot::Shell && toInt(m.M(col::TypeCode, slot::Shell)) != code::kShellType53 &&
        designCode != kDesignCodeEn) {
        for (const long j : kFittings) {
            if (!(m.M(col::Material, j) > 0.f)) continue;
            const float location = m.M(cyl::FittingLocation, j);
            const float c =
                std::fabs(location - z) -
                (0.5f * m.M(cyl::Length, j) + kFittingThicknesses * m.M(col::Thickness, j));
            if (c < 0.f && location > 0.f)
                PUTMSG(e, code::msgno::ZonesDoNotFit, msg::Warning, 0, 0, 0, position);
            if (c > 0.f && c < limit) limit = c;
        }
    }

    // The component that carries the nozzle: a fitting's half length, a cover's radius.
    if (isFitting(host)) limit = m.M(cyl::Length, host) / 2.f;
    if (isCover(host)) {
        limit = wall.dh / 2.f;
        if (reinforcementLimit > wall.dh / 2.f) reinforcementLimit = wall.dh / 2.f;
    }
    out.limit = capLimit(e, limit, reinforcementLimit, givenLimit);
    return out;
}

std::optional<float> NextOpeningDistance(const Engine& e, long part) {
    const MasterArray& m = e.master;
    const long n = part >= 1 && part <= MasterArray::kSlots ? slot::NozzleOfPart(part) : 0;
    if (n == 0) return std::nullopt;
    const long neck = slot::NozzleNeck(n);
    const Wall wall(m, neck);
    // The opening of the part: a dome part's own, else the larger of the neck and its dome.
    const float D = std::max(m.M(col::OD, part), m.M(col::OD, part + 10));
    float z = 0.f, a = 0.f;
    wall.coordinates(neck, z, a);
    std::optional<float> nearest;
    for (long j = 1; j <= slot::kNozzles; ++j) {
        const long k = slot::NozzleNeck(j);
        if (k == neck || !(m.M(col::Material, k) > 0.f) || m.M(nz::Host, k) != m.M(nz::Host, neck))
            continue;
        const float Dk = std::max(m.M(col::OD, k), m.M(col::OD, slot::NozzleDome(j)));
        const float edges = std::max(0.f, wall.distance(z, a, k) - (D + Dk) / 2.f);
        if (!nearest || edges < *nearest) nearest = edges;
    }
    return nearest;
}

}  // namespace kalvo
