#include "run/estgeo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/words.h"
#include "engine.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

using code::Baffle;
using code::NozzleFlow;
using code::NozzleLocation;
using code::RearHead;
using code::Shell;

constexpr std::array<float, 22> kNozzleInches = {
    1, 1.25f, 1.5f, 2, 2.5f, 3, 3.5f, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
constexpr std::array<float, 22> kNozzleMillimetres = {25,  32,  38,  51,  64,  76,  89,  102,
                                                      127, 152, 203, 254, 305, 356, 406, 457,
                                                      508, 559, 610, 660, 711, 762};

// A process nozzle of the estimate: nozzle number, flow, location and angle in degrees.
struct NozzleRow {
    long k;
    NozzleFlow flow;
    NozzleLocation location;
    float angle;
};

}  // namespace

float STDNOZ(std::int64_t unitSystem, float d1, float d2) {
    const float x = std::trunc(0.333f * std::max(d1, d2));
    const auto& sizes = unitSystem == code::value(code::UnitSystem::UsCustomary)
                            ? kNozzleInches
                            : kNozzleMillimetres;
    for (float s : sizes)
        if (s >= x) return s;
    return x;
}

void ESTGEO(Engine& e) {
    auto& c = e.input.cells;
    const bool us = code::is(c(in::UnitSystem), code::UnitSystem::UsCustomary);
    const float u = us ? 1.0f : 25.4f;     // length units in one inch
    const float step = us ? 0.25f : 1.0f;  // rounding step of diameters
    auto defaultIfZero = [&](long id, float v) {
        if (c(id) == 0.0f) c(id) = v;
    };
    // An estimated value reaches the input cells only when it is a number: extreme input
    // (a huge area, a negative pitch) must not hand an infinity or a NaN on.
    auto storeEstimate = [&](long id, float v) {
        if (std::isfinite(v)) c(id) = v;
    };

    // Defaults, in this order (the pitch uses the tube diameter after its default).
    if (c(in::RearHeadType) <= 0.0f) c(in::RearHeadType) = code::real(RearHead::M);
    if (c(in::ShellType) <= 0.0f) c(in::ShellType) = code::real(Shell::E);
    defaultIfZero(in::BaffleType, code::real(Baffle::SingleSegmental));
    const auto baffle = code::of<Baffle>(c(in::BaffleType));
    // The cut is a percentage of the shell diameter: a cut above 100 % cuts away more than
    // the shell and is refused like one not given (it takes the default cut of its type).
    if (!(c(in::BaffleCut) <= 100.0f)) c(in::BaffleCut) = 0.0f;
    if (c(in::BaffleCut) <= 0.0f) {  // percent
        if (baffle == Baffle::SingleSegmental)
            c(in::BaffleCut) = 25;
        else if (baffle == Baffle::DoubleSegmental)
            c(in::BaffleCut) = 35;
        else if (baffle == Baffle::TripleSegmental || baffle == Baffle::NoTubesInWindow)
            c(in::BaffleCut) = 15;
    }
    defaultIfZero(in::BaffleOrientation, code::real(code::BaffleOrientation::Horizontal));
    defaultIfZero(in::TubePasses, 4);
    defaultIfZero(in::TubeOD, 0.75f * u);
    defaultIfZero(in::TubeWall, 0.065f * u);
    defaultIfZero(in::TubeLength, 192.0f * u);
    defaultIfZero(in::TubePitch, 1.25f * c(in::TubeOD));
    defaultIfZero(in::LayoutAngle, 30);  // degrees
    defaultIfZero(in::TubeKind, code::real(code::TubeKind::Plain));

    const auto p = code::of<RearHead>(c(in::RearHeadType));
    const auto q = code::of<Shell>(c(in::ShellType));
    const float n = c(in::TubePasses);
    const long passes = toInt(n);
    const float d = c(in::TubeOD), L = c(in::TubeLength), t = c(in::TubePitch);
    const float angle = c(in::LayoutAngle);

    // Tube count from the required area (ft2 or m2 into length units squared); a
    // U-tube bundle has an even count.
    const float area = c(in::RequiredArea) * (us ? 144.0f : 1.0e6f);
    if (c(in::TubeCount) == 0.0f && area > 0.0f) {
        float count = std::trunc(area / (L * 3.1416f * d));
        if (p == RearHead::U) count = std::trunc(count / 2.0f) * 2.0f;
        storeEstimate(in::TubeCount, count);
    }

    // Bundle and shell diameters from the tube count.
    if (c(in::TubeCount) > 0.0f) {
        float tubes = c(in::TubeCount);
        const float f = (angle == 30.0f || angle == 60.0f) ? 1.0819f : 1.1625f;
        float lane = n <= 1.0f ? 0.0f : (n + 2.0f) * 0.25f;  // pass-lane allowance
        if (p == RearHead::U) lane += 2.0f;
        float bundle = RNDINC(t * f * std::sqrt(tubes), 1.0f, step);
        if (lane != 0.0f) {
            // The lanes cost tube places: add them once and size the bundle again.
            tubes += lane * bundle / t;
            bundle = RNDINC(t * f * std::sqrt(tubes), 1.0f, step);
        }

        // Shell-to-bundle gap by rear-head type.
        const float k = std::max(0.004f * (bundle / u - 12.0f) + 0.1f, 0.1f);
        float gap = (k + 0.25f) * u;
        if (p == RearHead::P)
            gap = 2.25f * u;
        else if (p == RearHead::S)
            gap = 0.1f * bundle;
        else if (p == RearHead::T)
            gap = 0.2f * bundle;
        else if (p == RearHead::W)
            gap = 1.25f * u;
        if (p == RearHead::S && n >= 4.0f) gap *= 2.0f;
        if (p == RearHead::T && n >= 4.0f) gap *= 1.25f;

        if (!(c(in::ShellOD) > 0.0f) && !(c(in::ShellID) > 0.0f)) {
            float D = bundle + gap;
            if (p >= RearHead::P) {
                if (D < 24.0f * u)
                    D -= 0.5f * u;
                else if (D >= 48.0f * u)
                    D += 0.5f * u;
            }
            if (baffle == Baffle::NoTubesInWindow) {
                // No tubes in the windows: enlarge the shell by the area of its two
                // baffle windows (each a circular segment of the cut height).
                float h = c(in::BaffleCut);
                if (h < 1.0f) h *= 100.0f;
                const float theta = std::acos(1.0f - h / 50.0f);
                const float windows =
                    (D / 2.0f) * (D / 2.0f) * (2.0f * theta - std::sin(2.0f * theta));
                D = std::sqrt((0.7854f * D * D + windows) / 0.7854f);
            }
            storeEstimate(in::ShellID, RNDINC(D, 1.0f, step));
        }
    }

    // Kettle: its large shell follows the port diameter, given or not.
    if (q == Shell::K) storeEstimate(in::KettleOD, 1.25f * std::max(c(in::ShellOD), c(in::ShellID)));

    // Baffle spacing, default material numbers, and their copies.
    if (c(in::BaffleSpacing) <= 0.0f)
        storeEstimate(in::BaffleSpacing, 0.8f * std::max(c(in::ShellOD), c(in::ShellID)));
    const bool oddPasses = passes % 2 != 0;
    const struct {
        long id;
        bool when;
    } materials[] = {
        {in::FrontCoverMaterial, true},
        {in::RearCoverMaterial, p != RearHead::U},
        {in::ShellCoverMaterial, p == RearHead::S || p == RearHead::T || p == RearHead::U},
        {in::KettleReducerMaterial, q == Shell::K},
        {in::ShellMaterial, true},
        {in::FrontCylinderMaterial, true},
        {in::RearCylinderMaterial, p != RearHead::U && oddPasses},
        {in::ShellCoverCylinderMaterial, p == RearHead::S},
        {in::KettleCylinderMaterial, q == Shell::K},
        {in::ShellSideFlangeMaterial, p >= RearHead::P},
        {in::HeadSideFlangeMaterial, true},
        {in::TubeMaterial, true},
        {in::TubesheetMaterial, true},
        {in::BaffleMaterial, baffle != Baffle::NoMaterial},
    };
    for (const auto& m : materials)
        if (m.when) defaultIfZero(m.id, code::kDefaultMaterial);
    defaultIfZero(in::ShellNozzleNeckMaterial, c(in::ShellMaterial));
    defaultIfZero(in::ShellNozzleFlangeMaterial, c(in::ShellMaterial));
    defaultIfZero(in::TubeNozzleNeckMaterial, c(in::FrontCoverMaterial));
    defaultIfZero(in::TubeNozzleFlangeMaterial, c(in::FrontCoverMaterial));
    if (p != RearHead::U) defaultIfZero(in::RearTshMaterial, c(in::TubesheetMaterial));

    // Process nozzles: flow code, location code and angle are always written; a size
    // not given takes the standard size for the shell.
    std::array<NozzleRow, 6> rows{};
    std::size_t count = 0;
    auto add = [&](NozzleRow r) { rows[count++] = r; };
    using Loc = NozzleLocation;
    constexpr NozzleFlow In = NozzleFlow::Inlet, Out = NozzleFlow::Outlet;
    switch (q) {
        case Shell::E:
            add({1, In, Loc::ShellRearEnd, 180});
            add({2, Out, Loc::ShellFrontEnd, 0});
            break;
        case Shell::F:
            add({1, In, Loc::ShellFrontEnd, 180});
            add({2, Out, Loc::ShellFrontEnd, 0});
            break;
        case Shell::G:
        case Shell::X:
            add({1, In, Loc::ShellMiddle, 0});
            add({2, Out, Loc::ShellMiddle, 180});
            break;
        case Shell::H:
            add({1, In, Loc::ShellFrontQuarter, 0});
            add({2, Out, Loc::ShellFrontQuarter, 180});
            add({5, In, Loc::ShellRearQuarter, 0});
            add({6, Out, Loc::ShellRearQuarter, 180});
            break;
        case Shell::J:
        case Shell::V:
            add({1, In, Loc::ShellMiddle, 0});
            add({2, Out, Loc::ShellFrontEnd, 180});
            add({5, Out, Loc::RearHead, 180});
            break;
        case Shell::K:
            add({1, In, Loc::ShellFrontEnd, 180});
            add({2, Out, Loc::ShellMiddle, 0});
            break;
        default:
            break;
    }
    // The tube side: in at the front head, out at the rear head (at the front head again
    // with an even number of passes).
    add({3, In, Loc::FrontHead, 0});
    add({4, Out, oddPasses ? Loc::RearHead : Loc::FrontHead, 180});
    for (std::size_t i = 0; i < count; ++i) {
        const NozzleRow& r = rows[i];
        if (c(in::NozzleSize(r.k)) <= 0.0f)
            storeEstimate(in::NozzleSize(r.k),
                          STDNOZ(toInt(c(in::UnitSystem)), c(in::ShellOD), c(in::ShellID)));
        c(in::NozzleFlow(r.k)) = code::real(r.flow);
        c(in::NozzleLocation(r.k)) = code::real(r.location);
        c(in::NozzleAngle(r.k)) = r.angle;
    }
}

}  // namespace kalvo
