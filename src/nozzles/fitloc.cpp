// Fittings locations: every item whose axial location the input left open gets one. The
// distribution belts and the expansion joint go to fifths of the shell length or next to
// the tubesheet stacks, the small connections to fifths of the shell length or the middle
// of a head cylinder, connections and nozzles of one position code share one location, and
// a large nozzle keeps 1.8 sqrt(D t) from a tubesheet welded to its cylinder.

#include "nozzles/fitloc.h"
#include "nozzles/steps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/material.h"
#include "core/slots.h"
#include "core/tubesheet_made.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;
namespace cyl = cells::cylinder;
namespace fl = cells::flange;

constexpr float kFifths = 5.f;
constexpr float kFifthsOrigin = 2.5f;  // code c lies at (c - 2.5) fifths of the length
constexpr float kMiddleCode = 5.f;     // position code of the middle of the shell
// Puts the joint at (4.5 - 2.5) / 5 = 0.4 of the shell length instead of the middle, which is
// already taken.
constexpr float kJointCodeNextTo = 4.5f;
constexpr float kNoPlaceCode = 9.f;
constexpr float kVapourBeltType = 94.f;    // type codes 94 and 95: vapour belts
constexpr float kLongFittingA = 91.f;      // fitting lengths of 5 thicknesses: types 91, 94
constexpr float kBandFactor = 1.8f;        // 1.8 sqrt(D t)
constexpr float kLargeOpening = 0.3f;      // an opening above 0.3 D is checked
constexpr float kFrontBandLow = 3.f, kBandHigh = 7.5f, kRearHalf = 5.f;
constexpr long kBands = 4;

long kind(const MasterArray& m) { return toInt(m.M(cells::general::ExchangerKind)); }
bool isKind(const MasterArray& m, code::ExchangerKind k) { return kind(m) == code::value(k); }

// The height of a body flange F with its gasket G next to a face.
float stack(const MasterArray& m, long f, long g) {
    // Adds the flange and gasket thicknesses and two further flange values, less Value7. The
    // gasket slot must be the flange's companion, which callers get from FlangeCompanion.
    return m.M(col::Thickness, f) + m.M(fl::Value8, f) + m.M(col::Thickness, g) +
           m.M(fl::Value11, f) - m.M(fl::Value7, f);
}

// The stack next to the front tubesheet (shell fittings at code 4 or less) and next to the
// rear tubesheet (code 6 or more).
float frontStack(const MasterArray& m) {
    // The recess on the tube side is taken off the tubesheet thickness, so only the part that
    // reaches towards the shell counts.
    return (tubesheet_made::total(m, slot::FrontTubesheet) -
            m.M(cells::tubesheet::TubeSideRecess, slot::FrontTubesheet)) +
           m.M(col::Thickness, slot::FirstLooseRing) +
           stack(m, slot::FrontShellFlange, slot::FlangeCompanion(slot::FrontShellFlange));
}
float rearStack(const MasterArray& m) {
    // A U-tube unit has nothing to clear at the rear. A floating head has no tubesheet part here,
    // and with a shell cover of type code 1 it has no flange part either, so its stack can also be
    // 0.
    if (isKind(m, code::ExchangerKind::UTube)) return 0.f;
    const bool floating = isKind(m, code::ExchangerKind::FloatingHead);
    float s = 0.f;
    if (!floating)
        s += (tubesheet_made::total(m, slot::RearTubesheet) -
              m.M(cells::tubesheet::TubeSideRecess, slot::RearTubesheet)) +
             m.M(col::Thickness, slot::SecondLooseRing);
    if (!(floating && toInt(m.M(col::TypeCode, slot::ShellCover)) == 1))
        s += stack(m, slot::RearShellFlange, slot::FlangeCompanion(slot::RearShellFlange));
    return s;
}

// With a length of 200, code 3 gives 0.5 * 200 / 5 = 20, code 5 gives 100 and code 7 gives 180.
float fifths(float c, float length) { return (c - kFifthsOrigin) * length / kFifths; }

bool anyAtCode(const MasterArray& m, long first, long last, float c) {
    for (long s = first; s <= last; ++s)
        if (m.M(nz::NozzleLocation, s) == c) return true;
    return false;
}

// Distribution belts A and B (slots 115, 116) and the expansion joint (slot 117).
void placeShellFittings(Engine& e) {
    MasterArray& m = e.master;
    // Walks slots 115 to 117 and places those that have a material. It must run before
    // placeNozzles, which copies FittingLocation to nozzles sitting on one of these fittings.
    const float L = m.M(cells::general::UnitShellLength);
    const float inch = e.run.rc(rc::LengthUnitsPerInch);
    const float step = e.run.rc(rc::PadDiameterStep);
    const float option = e.input.cell(in::RearHeadType);
    for (long j = slot::FirstNoPressureSlot; j <= slot::ExpansionJoint; ++j) {
        e.run.rc(rc::CurrentComponent) = static_cast<float>(j);
        if (!(m.M(col::Material, j) > 0.f)) continue;
        if (j == slot::ExpansionJoint) {
            // Remembers that the code came from here and not from the input: only a defaulted
            // joint may be moved off the middle to make room for a nozzle or support.
            bool defaulted = false;
            if (!(m.M(nz::NozzleLocation, j) > 0.f)) {
                m.M(nz::NozzleLocation, j) =
                    (toInt(option) == 5 || toInt(option) == 6) ? kNoPlaceCode : kMiddleCode;
                defaulted = true;
            }
            if (m.M(col::TypeCode, j) < kVapourBeltType &&
                m.M(nz::NozzleLocation, j) == kMiddleCode && defaulted &&
                (anyAtCode(m, slot::NozzleNeck(1), slot::NozzleNeck(slot::kNozzles), kMiddleCode) ||
                 anyAtCode(m, slot::FirstSupport, slot::LastSupport, kMiddleCode)))
                m.M(nz::NozzleLocation, j) = kJointCodeNextTo;
            // Code 9 stands for no place along the shell, so neither the length nor the location
            // of the joint is worked out.
            if (m.M(nz::NozzleLocation, j) == kNoPlaceCode) continue;
        }
        const float c = m.M(nz::NozzleLocation, j);
        float x = fifths(c, L);
        const float thicknesses = (m.M(col::TypeCode, j) == kLongFittingA ||
                                   m.M(col::TypeCode, j) == kVapourBeltType)
                                      ? 5.f
                                      : 3.f;
        // The overall length of fitting j is kept in slot j + 3 and is derived only when not
        // given. It is the fitting's own length plus 3 or 5 times its BaseLength cell, so 10 and
        // 0.5 give 11.5, or 12.5 for types 91 and 94.
        if (!(m.M(cyl::Length, j + 3) > 0.f))
            m.M(cyl::Length, j + 3) = m.M(cyl::Length, j) + thicknesses * m.M(cyl::BaseLength, j);
        if (j != slot::ExpansionJoint) {
            const float half = m.M(cyl::Length, j + 3) / 2.f;
            // Belts near an end do not use the fifths. Half the belt, the stack and one inch are
            // measured from the nearer end, so the belt clears the tubesheet and flange; codes
            // between 4 and 6 keep the fifths.
            if (c <= 4.f)
                x = half + frontStack(m) + inch;
            else if (c >= 6.f)
                x = L - (half + rearStack(m) + inch);
        }
        if (!(m.M(cyl::FittingLocation, j) > 0.f))
            m.M(cyl::FittingLocation, j) = RNDINC(x, 1.f, step);
    }
}

// The four stack heights next to the faces a nozzle is placed from (index 5: no stack).
struct Stacks {
    float s[6]{};
};
Stacks stacks(const MasterArray& m) {
    Stacks st;
    st.s[1] = stack(m, slot::FrontCoverFlange, slot::FlangeCompanion(slot::FrontCoverFlange));
    st.s[2] = frontStack(m);
    st.s[3] = rearStack(m);
    if (isKind(m, code::ExchangerKind::UTube))
        st.s[4] = 0.f;
    else if (isKind(m, code::ExchangerKind::FloatingHead) ||
             isKind(m, code::ExchangerKind::FloatingHeadOther))
        st.s[4] = stack(m, slot::LastBodyFlange, slot::FlangeCompanion(slot::RearShellFlange));
    else
        st.s[4] = stack(m, slot::RearCoverFlange, slot::FlangeCompanion(slot::RearCoverFlange));
    return st;
}

// The settings of the nozzle location rules, each with its default when not above 0.
struct Settings {
    float cr, cn, cfs, cft, f;
    long rule;
};
Settings settings(const Engine& e) {
    const MasterArray& m = e.master;
    namespace g = cells::general;
    const float inch = e.run.rc(rc::LengthUnitsPerInch);
    const float flangeClear = e.run.rc(rc::PadDiameterStep);
    auto given = [](float v, float dflt) { return v > 0.f ? v : dflt; };
    Settings s{};
    s.cr = given(m.M(g::NozzleAxisClearance), inch);
    s.cn = given(m.M(g::NozzleNeckClearance), inch);
    s.cfs = given(m.M(g::ShellFlangeClearance), flangeClear);
    s.cft = given(m.M(g::TubeFlangeClearance), flangeClear);
    // A factor of 0 or less is not given (1.0); above 2 it is a percentage.
    s.f = given(m.M(g::NozzleDistanceFactor), 1.f);
    // A factor of 150 becomes 1.5, while 2 is still a plain factor.
    if (s.f > 2.f) s.f /= 100.f;
    s.rule = toInt(given(m.M(g::NozzleDistanceRule), e.run.rc(rc::NozzleDistanceRuleStd)));
    return s;
}

bool isShellFitting(long host) {
    return host >= slot::FirstNoPressureSlot && host <= slot::ExpansionJoint;
}

// Nozzles 61 to 70: default locations and the smallest distance of each from its face.
void placeNozzles(Engine& e) {
    MasterArray& m = e.master;
    namespace g = cells::general;
    // The stacks, settings and unit lengths do not change from nozzle to nozzle, so they are taken
    // once ahead of the loop.
    const Stacks st = stacks(m);
    const Settings set = settings(e);
    const float L = m.M(g::UnitShellLength);
    const float inch = e.run.rc(rc::LengthUnitsPerInch);
    const float s1 = e.run.rc(rc::LengthStep), s2 = e.run.rc(rc::StandardClearance);
    const long K = kind(m);
    const bool uTube = K == code::value(code::ExchangerKind::UTube);
    const long shellCode = toInt(m.M(col::TypeCode, slot::Shell));
    const bool kettleUnit =
        K == code::value(code::ExchangerKind::FixedTubesheets) && shellCode == 60;
    const float T1 = tubesheet_made::total(m, slot::FrontTubesheet);
    const float T2 = tubesheet_made::total(m, slot::RearTubesheet);
    const float Lt = m.M(cells::bundle::TubeLength);
    const float shellLen = m.M(cyl::AxialLength, slot::Shell);
    const float reducer = m.M(g::KettleReducerLength);
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long k = slot::NozzleNeck(n);
        float x = 0.f;
        const float c = m.M(nz::NozzleLocation, k);
        if (!(m.M(col::Material, k) > 0.f) || !(c > 0.f)) continue;
        // On a kettle only codes up to 2 and code 9 are placed here.
        if (K == code::value(code::ExchangerKind::Kettle) && !(c <= 2.f || c == kNoPlaceCode))
            continue;
        const long i = toInt(c);  // a code beyond any integer is no location code (0)
        // Codes such as 3.5 lie between the fixed places and follow the fifths, or the kettle
        // span, instead of the distance from a face. Whole code 3 keeps the distance rule.
        const bool fraction = (i == 3 && c != 3.f) || i == 6;
        // Picks the stack to clear: code 2 the front cover flange, 3 the front tubesheet, 7 the
        // rear tubesheet, 8 the rear cover flange. Other codes take index 5, whose stack is 0.
        const long si = i == 2 ? 1 : i == 3 ? 2 : i == 7 ? 3 : i == 8 ? 4 : 5;
        e.run.rc(rc::CurrentComponent) = static_cast<float>(k);
        // Without an expansion joint a middle nozzle hosted by it belongs to the shell. The cell
        // itself is changed, so later readers see the shell too.
        if (!(m.M(col::Material, slot::ExpansionJoint) > 0.f) && c == kMiddleCode &&
            toInt(m.M(nz::Host, k)) == slot::ExpansionJoint)
            m.M(nz::Host, k) = static_cast<float>(slot::Shell);
        long host = toInt(m.M(nz::Host, k));
        if (isShellFitting(host)) {
            const float type = m.M(col::TypeCode, host);
            if ((type == kVapourBeltType || type == kVapourBeltType + 1.f) && c == kMiddleCode) {
                // Only the local host changes; the cell keeps the belt. The nozzle is then placed
                // by the shell rules rather than at the belt's location.
                host = slot::Shell;
            } else {
                m.M(nz::AxialLocation, k) = m.M(cyl::FittingLocation, host);
                continue;
            }
        }
        const long dome = slot::NozzleDome(n);
        const bool hasDome = m.M(col::Material, dome) > 0.f;
        const long part = hasDome ? dome : k;
        float d = m.M(col::OD, part);
        if (!hasDome && !(d > 0.f)) d = m.M(nz::NozzleID, k) + 2.f * m.M(col::Thickness, k);
        // The host number comes from a table cell, so it is checked against the slot range before
        // it is used as an index; outside it the wall counts as 0.
        const float t =
            host >= 1 && host <= MasterArray::kSlots ? m.M(col::Thickness, host) : 0.f;
        const long p = hasDome ? slot::NozzleDomePad(n) : slot::NozzlePad(n);
        const bool tubeSide = K != code::value(code::ExchangerKind::NoBundle) &&
                              (host == 2 || host == 3 || host == 5 || host == 6);
        // Spreads codes 3.5 to 6.5 over the span between the reducers. Code 3.5 gives its start
        // and 6.5 its end; code 5 gives half the span, which is L / 2 when both tubesheets are
        // equally thick.
        const float kettleX =
            T1 + shellLen + reducer +
            (c - 3.5f) * (L - 2.f * reducer - T1 - T2 - 2.f * shellLen) / 3.f;
        auto shellRule = [&] {
            float v = fifths(c, L);
            // For shell type code 40 the outer places are the quarter points, 0.25 L and 0.75 L,
            // where the fifths would give 0.3 L and 0.7 L.
            if (shellCode == 40 && c == 4.f) v = 0.25f * L;
            if (shellCode == 40 && c == 6.f) v = 0.75f * L;
            if (uTube && i == 5) v = fifths(c, L) + T1;
            return v;
        };
        if (fraction) x = RNDINC(kettleUnit ? kettleX : shellRule(), 1.f, s1);
        if (i >= 4 && i <= 6) {
            if (kettleUnit) {
                x = kettleX;
            } else {
                x = 0.f;
                // U carries the baffle positions over to the location scale. The places found go
                // into the general cells, so they remain there after this nozzle is done.
                const float U = m.M(g::MiddleReference) - m.M(cells::bundle::TubeProjFront) -
                                m.M(cells::tubesheet::TubeSideRecess, slot::FrontTubesheet);
                const long opt = toInt(e.input.cell(in::ShellType));
                if (opt == 3 || opt == 5 || opt == 9)
                    m.M(g::MiddleNozzlePlace5) = U + 0.5f * m.M(g::MiddleBaffleLength);
                if (opt == 4) {
                    m.M(g::MiddleNozzlePlace4) =
                        U + 0.25f * (m.M(g::MiddleBaffleLength) - m.M(g::MiddleInletLength));
                    m.M(g::MiddleNozzlePlace5) = U + 0.5f * m.M(g::MiddleBaffleLength);
                    // Mirrors place 4 about place 5. With U = 10, a baffle length of 100 and an
                    // inlet length of 20, the three places are 30, 60 and 90.
                    m.M(g::MiddleNozzlePlace6) =
                        2.f * m.M(g::MiddleNozzlePlace5) - m.M(g::MiddleNozzlePlace4);
                }
                const float placed = i == 4   ? m.M(g::MiddleNozzlePlace4)
                                     : i == 5 ? m.M(g::MiddleNozzlePlace5)
                                              : m.M(g::MiddleNozzlePlace6);
                // A place that is not above 0 was not set. Anything that leaves x below 1 goes
                // back to the shell rule, so a middle nozzle does not end up at the face.
                if (placed > 0.f) x = placed;
                if (x < 1.f) x = shellRule();
            }
            x = RNDINC(x, 1.f, s1);
        }
        // The smallest distance of the axis from the face.
        float en = d - 0.5f * inch;
        // The distance factor is for large unpadded nozzles on the shell itself, next to a
        // tubesheet, from 8.625 in upward. Rule 1 switches it off, and the rear end of U-tube and
        // FloatingHeadOther units is exempt.
        const bool factor =
            K != code::value(code::ExchangerKind::NoBundle) && (si == 2 || si == 3) &&
            host == slot::Shell && set.rule != 1 &&
            !(si == 3 && (uTube || K == code::value(code::ExchangerKind::FloatingHeadOther))) &&
            !(m.M(col::Thickness, p) > 0.f) && d >= 8.625f * inch;
        if (factor) en *= set.f;
        const float a = en + set.cr;
        const float b = m.M(col::OD, part) / 2.f + t + set.cn;
        const float cp = m.M(col::OD, p) / 2.f + m.M(nz::PadShellWeld, p) + set.cr;
        const float gf = m.M(col::OD, slot::NozzleFlange(n)) / 2.f + (tubeSide ? set.cft : set.cfs);
        // The axis must satisfy the opening, neck, pad and flange together, so the largest of the
        // four distances decides. Distances of 10.5, 6.5, 8 and 9 give 10.5.
        const float D0 = std::max({a, b, cp, gf});
        // Stored in the pad slot before the test for a given location below, because placeSupports
        // also needs it for nozzles whose location the input fixed.
        m.M(nz::FaceDistance, p) = D0;
        const float F0 = RNDINC(D0 + st.s[si], 1.f, s2);
        if ((i == 2 || i == 3 || i == 7 || i == 8 || i == 9) && !fraction) x = F0;
        if (i == 7) {
            x = L - F0;
            // Keeps the nozzle inside the tube length: if its outer edge would pass Lt - T2, the
            // axis moves back until that edge lies 2 in short of it.
            if (K == code::value(code::ExchangerKind::FloatingHead) &&
                m.M(col::TypeCode, slot::RearHeadCylinder) >= 60.f && x + d / 2.f > Lt - T2)
                x = Lt - T2 - d / 2.f - 2.f * inch;
        } else if (i == 8) {
            x = uTube ? m.M(cells::tubesheet::RearTshPosition) -
                            m.M(cyl::AxialLength, slot::ShellCover) - F0
                      : L + F0;
        } else if (i == 9) {
            x = m.M(cells::tubesheet::RearTshPosition) +
                m.M(cells::cover::RearCoverDistance) + m.M(nz::NozzleElevation, k);
        } else if (i == 1) {
            x = m.M(cells::cover::FrontCoverDistance);
        }
        // A location that is already there stands. Everything above this line still has to run for
        // such a nozzle, above all the storing of its distance.
        if (m.M(nz::AxialLocation, k) > 0.f) continue;
        m.M(nz::AxialLocation, k) = x;
        // For rear head type 7 a nozzle at code 7 sits beyond the tube ends, replacing the x just
        // stored. Rule 2 adds half the nozzle diameter to the tube length, and rule 3 also half
        // the shell diameter; other rules keep x.
        if (toInt(e.input.cell(in::RearHeadType)) == 7 && c == 7.f) {
            const long rule = toInt(e.input.cell(in::ShellLengthOption1814));
            if (rule == 2) m.M(nz::AxialLocation, k) = Lt + m.M(col::OD, k) / 2.f;
            if (rule == 3)
                m.M(nz::AxialLocation, k) =
                    Lt + m.M(col::OD, slot::Shell) / 2.f + m.M(col::OD, k) / 2.f;
        }
    }
}

// Small connections 51 to 60 without a given location.
void placeConnections(Engine& e) {
    MasterArray& m = e.master;
    const float L = m.M(cells::general::UnitShellLength);
    const float step = e.run.rc(rc::PadDiameterStep);
    const bool kettle = isKind(m, code::ExchangerKind::Kettle);
    const bool uTube = isKind(m, code::ExchangerKind::UTube);
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long q = slot::NozzleConnection(n);
        e.run.rc(rc::CurrentComponent) = static_cast<float>(q);
        const float c = m.M(nz::PartLocation, q);
        // Codes 1 and 9 are passed over, as are given locations and kettle codes above 3.
        if (!(m.M(col::Material, q) > 0.f) || m.M(nz::AxialLocation, q) > 0.f || c == 1.f ||
            c == kNoPlaceCode || (kettle && c > 3.f))
            continue;
        float x = fifths(c, L);
        // Connections on a head go to the middle of the head cylinder: a front cylinder 40 long
        // gives 20, and a rear one of 40 gives L + 20. A U-tube unit uses half the shell diameter
        // beyond L instead.
        if (c == 2.f)
            x = m.M(cyl::AxialLength, slot::FrontHeadCylinder) / 2.f;
        else if (c == 8.f)
            x = uTube ? L + m.M(col::OD, slot::Shell) / 2.f
                      : m.M(cyl::AxialLength, slot::RearHeadCylinder) / 2.f + L;
        m.M(nz::AxialLocation, q) = RNDINC(x, 1.f, step);
    }
}

// Connections and nozzles of one position code share the location of the group.
void commonLocations(Engine& e) {
    MasterArray& m = e.master;
    const bool kettle = isKind(m, code::ExchangerKind::Kettle);
    const bool uTube = isKind(m, code::ExchangerKind::UTube);
    // The range runs from the first connection to the last nozzle neck, so both kinds are handled
    // by one index.
    const long first = slot::NozzleConnection(1), last = slot::NozzleNeck(slot::kNozzles);
    auto counts = [&](long s) {
        return m.M(col::Material, s) > 0.f && (!kettle || m.M(nz::NozzleLocation, s) <= 3.f);
    };
    for (long q = first; q <= last; ++q) {
        if (!counts(q)) continue;
        const float c = m.M(nz::NozzleLocation, q);
        // Here 0 means that no nozzle with this code has been found yet.
        float g = 0.f;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long k = slot::NozzleNeck(n);
            if (!(m.M(col::Material, k) > 0.f) || m.M(nz::NozzleLocation, k) != c) continue;
            const float x = m.M(nz::AxialLocation, k);
            // Nozzles decide for the group. At most codes the largest location wins, since it
            // clears the front face for all of them; at code 7, except on a U-tube unit, the
            // smallest does, because distance counts from the rear. Locations 180 and 176 there
            // become 176.
            if (!uTube && c == 7.f) {
                if (g == 0.f || x <= g) g = x;
            } else {
                g = std::max(g, x);
            }
        }
        // With no placed nozzle at this code, the first connection reached gives its own location
        // to the others.
        if (!(g > 0.f)) g = m.M(nz::AxialLocation, q);
        for (long r = first; r <= last; ++r) {
            if (!counts(r) || m.M(nz::NozzleLocation, r) != c) continue;
            const bool nozzle = r >= slot::NozzleNeck(1);
            // A nozzle whose location came from the input keeps it, though it still took part in
            // choosing g above.
            if (nozzle && e.input.cell(in::nozblock::NeckValue6 + (r - slot::NozzleNeck(1) + 1)) > 0.f)
                continue;
            m.M(nz::AxialLocation, r) = g;
        }
    }
}

// Supports 47 to 50: default places, moved clear of a shell nozzle at the same orientation.
void placeSupports(Engine& e) {
    MasterArray& m = e.master;
    const float L = m.M(cells::general::UnitShellLength);
    const float step = e.run.rc(rc::PadDiameterStep);
    const float clear = e.run.rc(rc::PadMargin);
    const long K = kind(m);
    const bool vertical = toInt(m.M(cells::general::Orientation)) ==
                          code::value(code::Orientation::Vertical);
    for (long u = slot::FirstSupport; u <= slot::LastSupport; ++u) {
        e.run.rc(rc::CurrentComponent) = static_cast<float>(u);
        if (!(m.M(col::Material, u) > 0.f)) continue;
        float c = m.M(nz::NozzleLocation, u);
        float v = 0.f;
        if (vertical) {
            v = fifths(c, L);
        } else {
            // The shell material, its companion plate material, or the given support material.
            float temperature = 0.f;
            float material = m.M(col::Material, slot::Shell);
            // This call must come before the companion word is read, as that word belongs to the
            // material last looked up. The choice runs shell material, then its companion, then
            // the input, each overriding the one before.
            PROP(e, 1, material, temperature, 0.f, 0.f);
            if (e.materials.matProp.word(matword::PropCompanion) > 0.f)
                material = e.materials.matProp.word(matword::PropCompanion);
            if (e.input.cell(in::SupportMaterialOverride) > 0.f)
                material = e.input.cell(in::SupportMaterialOverride);
            m.M(nz::NozzleElevation, u) = material;
            temperature = 0.f;
            PROP(e, 1, material, temperature, 0.f, 0.f);
            const float W = K == code::value(code::ExchangerKind::NoBundle)
                                ? m.M(cyl::AxialLength, slot::Shell)
                                : m.M(cells::bundle::TubeLength);
            v = fifths(c, W);
            if (K == code::value(code::ExchangerKind::FloatingHeadOther) &&
                u == slot::FirstSupport + 1) {
                // On this kind of unit the second support may not lie beyond code 7; the lowered
                // code is stored back. Its place is counted on the rear reference length, less the
                // shell cover.
                c = std::min(c, 7.f);
                m.M(nz::NozzleLocation, u) = c;
                v = fifths(c, m.M(cells::general::RearReferenceLength)) -
                    m.M(cyl::AxialLength, slot::ShellCover);
            }
        }
        const float width = m.M(cells::supports::BasePlateDepth);
        // The support's reach along the axis: the full plate depth on a vertical unit, half of it
        // to each side on a horizontal one.
        const float w = vertical ? width : width / 2.f;
        const bool given = m.M(nz::AxialLocation, u) > 0.f;
        if (given) v = m.M(nz::AxialLocation, u);
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const long k = slot::NozzleNeck(n);
            const float ck = m.M(nz::NozzleLocation, k);
            if (!(m.M(col::Material, k) > 0.f) || ck < 2.5f || ck > 7.5f ||
                m.M(nz::NozzleAngle, k) != m.M(nz::NozzleAngle, u))
                continue;
            // Nozzles up to code 5 are checked against the first support and later ones against
            // the second; the remaining supports are not moved.
            const bool front = ck <= 5.f;
            if ((front && u != slot::FirstSupport) || (!front && u != slot::FirstSupport + 1))
                continue;
            const long p = m.M(col::Material, slot::NozzleDome(n)) > 0.f ? slot::NozzleDomePad(n)
                                                                          : slot::NozzlePad(n);
            const float r =
                std::max(m.M(nz::FaceDistance, p), m.M(col::OD, slot::NozzleFlange(n))) / 2.f;
            const float z = m.M(nz::AxialLocation, k);
            // Moves the support to whichever side of the nozzle it already lies on. With z = 50, r
            // = 10, w = 3 and clear = 1, a support at 55 goes to 64 and one at 45 to 36. Each
            // nozzle sees the place as moved by those before it.
            if (std::fabs(z - v) <= r + w) v = v > z ? z + r + w + clear : z - r - w - clear;
        }
        if (!given) m.M(nz::AxialLocation, u) = RNDINC(v, 1.f, step);
    }
}

}  // namespace

// Checks large nozzles against the band beside a tubesheet welded to its cylinder. Nozzles whose
// location came from the input get a warning and an entry in the band data; the others are moved
// out of the band. Only fixed tubesheet units are handled.
void NZTSDS(Engine& e) {
    MasterArray& m = e.master;
    NozzleBandData& b = e.nozzles.bands;
    e.run.rc(rc::CurrentComponent) = 0.f;
    if (!isKind(m, code::ExchangerKind::FixedTubesheets)) return;
    const float step = e.run.rc(rc::LengthStep);
    const float L = m.M(cells::general::UnitShellLength);
    const float T2 = tubesheet_made::total(m, slot::RearTubesheet);
    for (long j = 1; j <= 3; ++j) {
        const float a = e.div2.recA(j)(div2w::CorrosionAllowance);
        const auto i = static_cast<std::size_t>(j - 1);
        // Works on the corroded wall: the allowance widens the bore on both sides and thins the
        // wall once. With ID 24.75, thickness 0.375 and allowance 0.125, D is 25, t is 0.25 and
        // the limit is 1.8 * sqrt(6.25) = 4.5.
        b.diameter[i] = m.M(col::ID, j) + 2.f * a;
        b.thickness[i] = m.M(col::Thickness, j) - a;
        // A wall eaten by its corrosion allowance has no band to keep.
        if (!(b.thickness[i] > 0.f) || !(b.diameter[i] > 0.f)) {
            // A limit of 0 turns the check off for this cylinder, since no positive edge distance
            // is below it.
            b.limit[i] = 0.f;
            if (m.M(col::Material, j) > 0.f)
                hostStatusLine(e, 1,
                               " NZTSDS - no corroded wall of cylinder " + std::to_string(j) +
                                   ": no tubesheet band check");
            continue;
        }
        b.limit[i] = kBandFactor * std::sqrt(b.diameter[i] * b.thickness[i]);
    }
    // Band -> cylinder index (0 shell, 1 front, 2 rear) and the flange that drops it.
    constexpr long kCyl[kBands + 1] = {0, 1, 0, 0, 2};
    constexpr long kFlange[kBands + 1] = {0, slot::FrontCoverFlange, slot::FrontShellFlange,
                                          slot::RearShellFlange, slot::RearCoverFlange};
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long k = slot::NozzleNeck(n), kd = slot::NozzleDome(n);
        if (m.M(col::Material, k) == 0.f) continue;
        const float ck = m.M(nz::NozzleLocation, k), cd = m.M(nz::NozzleLocation, kd);
        const float loc = m.M(nz::AxialLocation, k);
        const float d = m.M(col::OD, k);
        auto inShell = [](float c) { return c >= kFrontBandLow && c <= kBandHigh; };
        long band = 0;
        float e0 = 0.f;
        // The three tests run from weakest to strongest and overwrite each other: front head, then
        // rear head, then shell. A dome cell outside the shell range therefore does not pull a
        // shell nozzle into a head band.
        if (!inShell(ck) || !inShell(cd)) {
            band = 1;
            e0 = loc - d / 2.f;
        }
        if (ck > kBandHigh || cd > kBandHigh) {
            band = 4;
            e0 = loc - L - d / 2.f;
        }
        if (inShell(ck) || inShell(cd)) {
            band = 2;
            e0 = loc - d / 2.f;
            if (ck > kRearHalf || cd > kRearHalf) {
                band = 3;
                // At the rear the free distance runs from the nozzle's far edge to the inner face
                // of the rear tubesheet, so it shrinks as the location grows.
                e0 = L - T2 - loc - d / 2.f;
            }
        }
        // A flange at this joint means that the tubesheet is not welded to the cylinder, so there
        // is no band to keep.
        if (band == 0 || m.M(col::Material, kFlange[band]) > 0.f) continue;
        const auto ci = static_cast<std::size_t>(kCyl[band]);
        const float D = b.diameter[ci], lmin = b.limit[ci];
        const float opening = std::max(m.M(nz::OpeningDiameter, k), m.M(nz::OpeningDiameter, kd));
        if (!(opening > kLargeOpening * D) || !(e0 > 0.f) || !(e0 < lmin)) continue;
        e.run.rc(rc::CurrentComponent) = static_cast<float>(k);
        if (e.input.cell(in::nozblock::NeckValue6 + n) != 0.f) {
            PUTMSG(e, code::msgno::NozzleNearWeldedTsh, msg::Warning, 0, 0, 0, e0, lmin);
            // The results are indexed by band, 0 to 3, whereas diameter, thickness and limit are
            // indexed by cylinder, 0 to 2. A later nozzle in the same band overwrites an earlier
            // one.
            const auto bi = static_cast<std::size_t>(band - 1);
            b.edge[bi] = e0;
            b.opening[bi] = m.M(nz::OpeningDiameter, k);
            b.openingLimit[bi] = kLargeOpening * D;
            b.bandLimit[bi] = lmin;
        } else {
            const float mv = RNDINC(std::fabs(lmin - e0), 1.f, step);
            // Moving away from the tubesheet means a smaller location in band 3 and a larger one
            // in the other bands.
            m.M(nz::AxialLocation, k) += band == 3 ? -mv : mv;
            const long head = band == 1 ? slot::FrontHeadCylinder
                              : band == 4 ? slot::RearHeadCylinder
                                          : 0;
            if (head != 0) {
                const long cover = head == slot::FrontHeadCylinder ? slot::FrontCover
                                                                   : slot::RearCover;
                // A nozzle moved outward on a head needs a longer head cylinder, so the same
                // amount goes into the cylinder's lengths and into the cover cells that follow
                // from them.
                m.M(cyl::BaseLength, head) += mv;
                m.M(cyl::AxialLength, head) += mv;
                m.M(cyl::AxialLength, cover) += mv;
                m.M(col::ID, cover) += mv;
            }
        }
        e.run.rc(rc::CurrentComponent) = 0.f;
    }
}

void V_FITLOC(Engine& e) {
    std::string line = " V_FITLOC - Calculating fittings locations";
    line.resize(80, ' ');
    hostStatusLine(e, 1, line);
    // The order matters. Nozzles copy the locations of the belts, the common locations need both
    // nozzles and connections, and the supports read the nozzle locations and face distances. The
    // band check comes last because it judges the nozzles at their shared locations.
    placeShellFittings(e);
    placeNozzles(e);
    placeConnections(e);
    commonLocations(e);
    placeSupports(e);
    NZTSDS(e);
    e.run.rc(rc::CurrentComponent) = 0.f;
}

}  // namespace kalvo
