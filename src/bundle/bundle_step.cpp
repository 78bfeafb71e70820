// The rules of the bundle geometry step that stand on their own.

#include "bundle/bundle_step.h"

#include "core/cells/nozzle.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/tubelayout_state.h"

namespace kalvo {
namespace {

namespace noz = cells::nozzle;

constexpr float kShellLocationLow = 2.5f, kShellLocationHigh = 7.5f;
constexpr long kInlet = 1, kOutlet = 2;

// Matching is on whole degrees after toInt, so 90.6 counts as 90 while 89.9 falls to the default
// code 1.
long orientationCode(long angle) {
    switch (angle) {
        case 90:
            return 2;
        case 180:
            return 3;
        case 270:
            return 4;
        case 360:
            return 5;
        default:
            return 1;
    }
}

}  // namespace

NozzleBore NZWALL(float od, float unitSystem) {
    float wall = 0.f;
    // Each limit belongs to the thinner wall: an outside diameter of 2.5 inches takes 0.1875 and
    // leaves a bore of 2.125. A unit system of 0 also uses the inch row.
    if (!(unitSystem > 1.f)) {
        wall = od <= 1.f ? 0.125f : od <= 2.5f ? 0.1875f : od <= 6.f ? 0.25f : 0.375f;
    } else {
        wall = od <= 25.f ? 3.f : od <= 65.f ? 5.f : od <= 150.f ? 7.f : 13.f;
    }
    return {od - 2.f * wall, wall};
}

NozzleBore shellNozzleBore(float od, float wall, float givenBore, float unitSystem) {
    // A given bore wins even when a positive wall is there too.
    if (givenBore > 0.f) return {givenBore, 0.f};
    if (wall > 0.f) return {od - 2.f * wall, wall};
    return NZWALL(od, unitSystem);
}

TieRodGroups tieRodGroups(float count) {
    const float first = count / 2.f + 1.f;
    return {first, count - first};
}

SpacerGroups spacerGroups(float baffles, float tieRods, float firstTieRodGroup, float spacing) {
    // Whole half the baffles; a count no integer holds gives none.
    const float n = static_cast<float>(toInt(baffles / 2.f));
    SpacerGroups g;
    // With 5 baffles, 8 tie rods, a first group of 5 and a spacing of 10, n is 2: (8 + 5 - 2) x 2
    // = 22 spacers of 20 and 10 of 10, 32 in all.
    g.firstCount = (tieRods + firstTieRodGroup - 2.f) * n;
    g.firstLength = 2.f * spacing;
    g.secondCount = 2.f * baffles;
    g.secondLength = spacing;
    g.total = g.firstCount + g.secondCount;
    return g;
}

float wallBeforeBending(float required, float tubeOD, float bendRadius, float allowance) {
    if (!(bendRadius > 0.f)) return 0.f;
    return required * (tubeOD / (4.f * bendRadius) + 1.f) + allowance;
}

float holeClearance(float tubeOD, float pitch, float spacing, long bafType, float f) {
    float c = f / 64.f;
    // The later tests replace c, so the baffle type outranks the tube size. At f = 1 a 0.75 tube
    // on a pitch of 1 gets 1/32 at a spacing of 12, but 0.1875 with type 7.
    if (tubeOD >= 1.26f * f || 2.f * spacing <= 36.f * f) c = f / 32.f;
    if (bafType == 7 || bafType == 8)
        c = pitch - tubeOD - (tubeOD > 0.8f * f ? 0.1172f * f : f / 16.f);
    if (bafType == 6) c = 0.f;
    return c;
}

}  // namespace kalvo

namespace kalvo {

ShellNozzleLists shellNozzleLists(Engine& e, TubeLayout& b) {
    ShellNozzleLists lists;
    const MasterArray& m = e.master;
    const float unitSystem = e.run.rc(rc::UnitSystem);
    // The slots of the first list must be read first: a later inlet or outlet overwrites the
    // layout's bore and angle, so the last one in this order stands.
    for (const bool firstList : {true, false}) {
        auto& list = firstList ? lists.first : lists.second;
        long& count = firstList ? lists.firstCount : lists.secondCount;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long s = firstList ? slot::NozzleNeck(n) : slot::NozzleDome(n);
            const float location = m.M(noz::NozzleLocation, s);
            if (!(location > kShellLocationLow && location < kShellLocationHigh)) continue;
            const long angle = toInt(m.M(noz::NozzleAngle, s));
            const float od = m.M(col::OD, s), wall = m.M(col::Thickness, s);
            // count is the next free entry and is not checked against the room, so kNozzles must
            // not exceed ShellNozzleLists::kRoom.
            ShellNozzle& z = list[static_cast<std::size_t>(count)];
            z.function = toInt(m.M(noz::NozzleKind, s));
            // This must come before ++count, because an empty list is what marks the first nozzle.
            if (firstList && z.function == 0) z.function = count == 0 ? kInlet : kOutlet;
            z.orientation = orientationCode(angle);
            const NozzleBore bore = shellNozzleBore(od, wall, m.M(noz::NozzleID, s), unitSystem);
            z.bore = bore.bore;
            z.wall = bore.wall;
            ++count;
            if (z.function == kInlet) {
                (firstList ? lists.inletOD : lists.secondInletOD) = od;
                // The layout bore comes from the diameter and wall columns, not from z.bore, so a
                // given bore or a default wall shows in the list entry alone.
                b.shellInletID = od - 2.f * wall;
                b.shellInletOrient = angle;
            } else if (z.function == kOutlet) {
                b.shellOutletID = od - 2.f * wall;
                b.shellOutletOrient = angle;
            }
        }
    }
    return lists;
}

}  // namespace kalvo
