// Nozzle elevations: the distance from the unit's axis to the face of every nozzle, built
// from the radius of its host and the stack outside the host (pad, projection, dome, small
// connections, flange), raised to the given lengths and the standard projection and rounded.
// Groups of nozzles then share one elevation, the supports are raised clear of the lowest
// nozzles, and the axial head nozzles lengthen the unit.

#include "nozzles/nozelev.h"
#include "nozzles/steps.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/nozzleside.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;
namespace sup = cells::supports;

constexpr std::int64_t kStatusLevel = 1;
constexpr std::size_t kStatusWidth = 80;
constexpr const char* kStatusText =
    " V_NOZELV - Calculation of nozzle elevations      - component: ";
constexpr std::int64_t kConnectionMaterialSelector = 9;

constexpr float kBottom = 180.f;           // orientation of a nozzle at the bottom
constexpr float kOnAxis = 360.f;           // orientation of a head nozzle on the head's axis
constexpr float kGivenAbove = 0.001f;      // a given length or projection counts above it
constexpr float kCode3Projection = 150.f;  // standard projection of design code 3, which runs
                                           //   in millimetres
constexpr float kConnectionType = 71.f;    // type code of the small connections, 72 on a
constexpr float kConnectionTypeR = 72.f;   //   unit of class R
// Lengths in inches.
constexpr float kMinProjection = 2.f;         // projection without connections
constexpr float kConnectionProjection = 3.f;  // projection that takes a first connection
constexpr float kLargeProjection = 4.f;       // projection of a nozzle of 4 in and more
constexpr float kConnectionFrom = 2.f;        // nozzles from 2 in carry a first connection
constexpr float kSecondFrom = 4.f;            // and from 4 in a second one
constexpr float kFirstSize = 0.5f, kFirstSizeR = 0.75f, kSecondSize = 1.f;
constexpr float kConnectionClearance = 0.5f;  // added to the larger connection size
constexpr float kStdProjection = 6.f;

constexpr float kFrontShellCode = 3.f, kRearShellCode = 7.f;  // position codes along the shell
constexpr float kFrontAxialCode = 1.f, kRearAxialCode = 9.f;  // head nozzles

// The connection option that takes only a first connection, and the one that takes both.
constexpr float kFirstOnly = 1.f, kBoth = 2.f;

// The default connection material of each material type index (1 to 9; 0 keeps the
// databank's answer).
constexpr std::array<float, 10> kConnectionMaterials = {0.f,    1211.f, 1212.f, 1216.f, 1224.f,
                                                        1233.f, 0.f,    1224.f, 0.f,    1224.f};

// The cells the step adds to, in the order of NozzleState::elevationAdded.
enum Added : std::size_t {
    ShellFirst,
    ShellSecond,
    TubeFirst,
    TubeSecond,
    FrontCoverLength,
    RearCoverLength
};
constexpr std::size_t firstCount(long side) { return side == 0 ? ShellFirst : TubeFirst; }
constexpr std::size_t secondCount(long side) { return side == 0 ? ShellSecond : TubeSecond; }

bool isCover(long host) { return host >= slot::FrontCover && host <= slot::ShellCover; }
bool inBody(long host) { return host >= slot::Shell && host <= slot::LastCylinderOrCover; }

class NozzleElevations {
  public:
    explicit NozzleElevations(Engine& e) : e_(e), m_(e.master) {
        inch_ = rc(rc::LengthUnitsPerInch);
        s1_ = rc(rc::LengthStep);
        s2_ = rc(rc::StandardClearance);
        se_ = rc(rc::ElevationStep) * rc(rc::StdLengthFactor);
        if (!(se_ > 0.f)) se_ = s2_;
        kind_ = toInt(m_.M(cells::general::ExchangerKind));
        cls_ = m_.M(cells::general::TshMethodSel);
        code3_ = toInt(rc(rc::DesignCodeCopy)) == code::value(code::DesignCode::RuvozSecond);
    }

    void run() {
        for (long n = 1; n <= slot::kNozzles; ++n)
            if (present(n)) elevate(n);
        float m = 0.f;
        if (m_.M(col::TypeCode, slot::Shell) == static_cast<float>(code::kKettleShellCode60))
            m = kettleGroups();
        else
            m = commonElevation();
        supportHeights(m);
        headNozzles();
        settle();
    }

  private:
    float& rc(long w) { return e_.run.rc(w); }
    float& elevation(long n) { return m_.M(nz::NozzleElevation, slot::NozzleNeck(n)); }
    float& projection(long n) {
        return m_.M(nz::NeckStandardProjection, slot::NozzleNeck(n));
    }
    float position(long n) const { return m_.M(nz::NozzleLocation, slot::NozzleNeck(n)); }
    float angle(long n) const { return m_.M(nz::NozzleAngle, slot::NozzleNeck(n)); }
    long host(long n) const { return toInt(m_.M(nz::Host, slot::NozzleNeck(n))); }
    float givenProjection(long n) const { return m_.M(nz::DomeProjection, slot::NozzleDome(n)); }
    bool projectionGiven(long n) const { return givenProjection(n) > kGivenAbove; }
    bool hasDome(long n) const { return m_.M(col::Material, slot::NozzleDome(n)) > 0.f; }
    bool present(long n) const {
        const long k = slot::NozzleNeck(n);
        return m_.M(col::Material, k) > 0.f && m_.M(nz::NozzleLocation, k) > 0.f;
    }
    bool alongShell(long n) const {
        return position(n) >= kFrontShellCode && position(n) <= kRearShellCode;
    }
    bool atKettleBottom(long n) const {
        return host(n) == slot::KettleCylinder && angle(n) == kBottom;
    }

    // Half the outside diameter of the host; half the shell's at the bottom of the kettle
    // cylinder (and of the kettle reducer when `reducerToo`); 0 on a cover or on a slot that
    // is none.
    float radius(long h, float a, bool reducerToo) const {
        if (isCover(h) || h < 1 || h > slot::kCount) return 0.f;
        if (a == kBottom && (h == slot::KettleCylinder || (reducerToo && h == slot::KettleReducer)))
            return m_.M(col::OD, slot::Shell) / 2.f;
        return m_.M(col::OD, h) / 2.f;
    }

    void status(long k) {
        std::string line = kStatusText + std::to_string(k);
        line.resize(kStatusWidth, ' ');
        hostStatusLine(e_, kStatusLevel, line);
    }

    // The small connections of a nozzle of outside diameter d on side t under option o;
    // gives the allowance A they add to the stack and raises the projection q.
    float connections(long k, long t, float d, float o, float& q) {
        float temperature = 0.f;
        PROP(e_, propcode::GeneralData, m_.M(col::Material, k), temperature, 0.f, 0.f);
        std::int64_t selector = kConnectionMaterialSelector;
        NZCMAT(e_, selector);
        const long c = slot::SideConnections(t);
        const bool classR = cls_ == code::real(code::TemaClass::R);
        m_.M(col::TypeCode, c) = classR ? kConnectionTypeR : kConnectionType;
        if (!(m_.M(col::Material, c) > 0.f)) {
            const float given = e_.input.cell(in::NozzlePartMaterial(t + 1));
            m_.M(col::Material, c) =
                given > 0.f ? given
                            : e_.materials.matProp(matword::PropConnectionMaterial);
        }
        const float first = (classR ? kFirstSizeR : kFirstSize) * inch_;
        m_.M(nz::ConnectionSize, c) = first;
        added_[firstCount(t)] += 1.f;
        if (d >= kConnectionFrom * inch_) q = kConnectionProjection * inch_;
        if (d >= kSecondFrom * inch_) q = kLargeProjection * inch_;
        float second = 0.f;
        if (o == kFirstOnly) {
            // a first connection only
        } else if (o == kBoth || d >= kSecondFrom * inch_) {
            second = kSecondSize * inch_;
            m_.M(nz::SecondConnectionSize, c) = second;
            added_[secondCount(t)] += 1.f;
        } else {
            return 0.f;  // counted, but it adds nothing to the stack
        }
        const float larger = std::max(first, second);
        return larger > 0.f ? larger + kConnectionClearance * inch_ : 0.f;
    }

    void elevate(long n) {
        const long k = slot::NozzleNeck(n);
        const long dome = slot::NozzleDome(n), flange = slot::NozzleFlange(n),
                   pad = slot::NozzlePad(n);
        rc(rc::CurrentComponent) = static_cast<float>(k);
        status(k);
        const long h = host(n);
        const float R = radius(h, angle(n), true);
        const long t = NozzleSide(h, kind_);
        const float d = m_.M(col::OD, k);
        float q = kMinProjection * inch_;
        float A = 0.f;
        const float o =
            m_.M(t == 0 ? cells::side::NozzleSideValue1806 : cells::side::NozzleSideValue1826);
        const bool classBR = cls_ == code::real(code::TemaClass::B) ||
                             cls_ == code::real(code::TemaClass::R);
        if (o > 0.f || (o == 0.f && classBR && d >= kConnectionFrom * inch_))
            A = connections(k, t, d, o, q);

        auto positive = [](float v) { return v > 0.f ? v : 0.f; };
        const float B = m_.M(col::Thickness, pad) + m_.M(nz::PadWeld, pad) + q +
                        positive(m_.M(nz::DomeHeight, dome)) +
                        positive(m_.M(nz::DomeCylinderLength, slot::NozzleDomeSecond(n))) + A;
        const float Fh = m_.M(nz::FlangeThroughHub, flange) > 0.f
                             ? m_.M(nz::FlangeThroughHub, flange)
                             : m_.M(col::Thickness, flange) + m_.M(nz::FlangeHubLength, flange) +
                                   m_.M(col::Thickness, slot::NozzleStubEnd(n));
        const float E1 = RNDINC(B + Fh + m_.M(nz::DomeElevation23, dome) +
                                    m_.M(nz::DomeElevation22, dome),
                                1.f, s1_);
        float P = rc(rc::StdNozzleProjection) * rc(rc::StdLengthFactor);
        if (!(P > 0.f)) P = code3_ ? kCode3Projection : kStdProjection * inch_;
        P += e_.input.cell(in::InsulationProjectionAllowance);

        const float all = m_.M(nz::AllNozzlesElevation);
        const float overall = m_.M(nz::OverallLength, k);
        float E = std::max(E1, P);
        if (all > kGivenAbove) E = std::max(E, all - R);
        if (overall > kGivenAbove) E = std::max(E, overall - R);
        float elev = E + R;
        if (R == 0.f) {
            elev = std::max(E, projection(n));
            projection(n) = elev;
        }
        if (code3_) elev = RNDINC(elev, 1.f, s1_);
        if (all == 0.f && overall == 0.f) elev = RNDINC(elev, 1.f, se_);
        if (givenProjection(n) > 0.f) elev = overall;
        elevation(n) = elev;
    }

    // Kettle units: the nozzles on the kettle reducer and cylinder share one elevation, those
    // on the front head cylinder another; the second is the one the supports clear.
    float kettleGroups() {
        auto group = [&](auto member) {
            float top = 0.f;
            for (long n = 1; n <= slot::kNozzles; ++n)
                if (present(n) && !projectionGiven(n) && !hasDome(n) && member(host(n)))
                    top = std::max(top, elevation(n));
            for (long n = 1; n <= slot::kNozzles; ++n)
                if (present(n) && !projectionGiven(n) && !hasDome(n) && member(host(n)))
                    elevation(n) = top;
            return top;
        };
        group([](long h) { return h == slot::KettleReducer || h == slot::KettleCylinder; });
        return group([](long h) { return h == slot::FrontHeadCylinder; });
    }

    // Other units: the nozzles on the body share the largest elevation among them.
    float commonElevation() {
        bool domes = false;
        float m = 0.f;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            if (!present(n)) continue;
            const bool domed = alongShell(n) && hasDome(n);
            const bool axial =
                (position(n) == kFrontAxialCode || position(n) == kRearAxialCode) &&
                angle(n) == kOnAxis;
            domes = domes || domed;
            if (domed || (!axial && !projectionGiven(n) && (atKettleBottom(n) || inBody(host(n)))))
                m = std::max(m, elevation(n));
        }
        for (long n = 1; n <= slot::kNozzles; ++n) {
            if (!present(n)) continue;
            const bool headCode = position(n) == kFrontAxialCode || position(n) == kRearAxialCode;
            if (!((alongShell(n) && domes) || atKettleBottom(n) || (inBody(host(n)) && !headCode)))
                continue;
            if (projectionGiven(n)) {
                projection(n) = givenProjection(n);
            } else {
                elevation(n) = m;
                projection(n) = m - radius(host(n), angle(n), false);
            }
        }
        return m;
    }

    // Support heights clear of the nozzles, unless a support height was given.
    void supportHeights(float m) {
        if (m_.M(sup::SupportHeightsGiven) > 0.f ||
            m_.M(sup::LocationValue, slot::FirstSupport) > 0.f ||
            m_.M(sup::LocationValue, slot::FirstSupport + 1) > 0.f)
            return;
        float& height = m_.M(sup::SaddleHeight);
        const bool horizontal =
            m_.M(cells::general::Orientation) <= code::real(code::Orientation::Horizontal);
        for (long u = slot::FirstSupport; u <= slot::LastSupport; ++u) {
            if (!(m_.M(col::Material, u) > 0.f)) continue;
            rc(rc::CurrentComponent) = static_cast<float>(u);
            if (horizontal && m > 0.f && m > height) height = m - s2_;
            if (m_.M(sup::LocationValue, u) > 0.f)
                m_.M(sup::HeightToAxis, u) = m_.M(sup::LocationValue, u);
            else if (height > 0.f)
                m_.M(sup::HeightToAxis, u) = RNDINC(height, 1.f, s2_);
        }
        float lowest = 0.f;
        for (long n = 1; n <= slot::kNozzles; ++n)
            if (present(n) && angle(n) == kBottom && !projectionGiven(n) && !hasDome(n))
                lowest = std::max(lowest, elevation(n));
        if (!(e_.input.cell(in::VesselOrientation) <= code::real(code::Orientation::Horizontal)))
            return;
        for (long u = slot::FirstSupport; u <= slot::LastSupport; ++u)
            if (m_.M(col::Material, u) > 0.f && m_.M(sup::HeightToAxis, u) <= lowest)
                m_.M(sup::HeightToAxis, u) = lowest + s2_;
    }

    // The axial head nozzles: a conical head is designed once more for its nozzle, and the
    // largest elevation at each end lengthens the unit.
    void headNozzles() {
        float r1 = 0.f, r9 = 0.f;
        for (long n = 1; n <= slot::kNozzles; ++n) {
            if (position(n) == kFrontAxialCode) r1 = std::max(r1, elevation(n));
            if (position(n) == kRearAxialCode) r9 = std::max(r9, elevation(n));
        }
        for (long n = 1; n <= slot::kNozzles; ++n) {
            const float through = m_.M(nz::FlangeThroughHub, slot::NozzleFlange(n));
            const bool front = position(n) == kFrontAxialCode;
            const bool rear = position(n) == kRearAxialCode;
            if (front && m_.M(col::TypeCode, slot::FrontCylinder) == code::uhx::kConicalHead) {
                m_.M(nz::FinalFrontPassA) = elevation(n) - through;
                m_.M(nz::FinalFrontPassB) = m_.M(cells::cylinder::AxialLength, slot::FrontCylinder);
            }
            if (rear && m_.M(col::TypeCode, slot::RearCylinder) == code::uhx::kConicalHead) {
                m_.M(nz::FinalRearPassA) = elevation(n) - through;
                m_.M(nz::FinalRearPassB) = m_.M(cells::cylinder::AxialLength, slot::RearCylinder);
            }
        }
        m_.M(cells::tubesheet::OverallA) = m_.M(sup::OverallLength) + r1 + r9;
        added_[FrontCoverLength] += r1;
        added_[RearCoverLength] += r9;
    }

    // Each added-to cell becomes its value before this step plus this call's additions.
    void settle() {
        const std::array<MasterCell, kElevationTracked> cells = {{
            {nz::ConnectionCount, slot::SideConnections(0)},
            {nz::SecondConnectionCount, slot::SideConnections(0)},
            {nz::ConnectionCount, slot::SideConnections(1)},
            {nz::SecondConnectionCount, slot::SideConnections(1)},
            {cells::cover::FinalLength, slot::FrontCover},
            {cells::cover::FinalLength, slot::RearCover},
        }};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            AddedCell& a = e_.nozzles.elevationAdded[i];
            float& cell = m_.M(cells[i]);
            if (!(a.held && cell == a.wrote)) {
                a.base = cell;
                a.held = true;
            }
            cell = a.base + added_[i];
            a.wrote = cell;
        }
    }

    Engine& e_;
    MasterArray& m_;
    float inch_ = 1.f, s1_ = 0.f, s2_ = 0.f, se_ = 0.f;
    long kind_ = 0;
    float cls_ = 0.f;
    bool code3_ = false;
    std::array<float, kElevationTracked> added_{};
};

}  // namespace

void NZCMAT(Engine& e, std::int64_t& selector) {
    if (selector != kConnectionMaterialSelector) return;
    if (!(e.master.M(cells::general::DesignCodeSpec) <= code::real(code::DesignCode::Asme)))
        return;
    float& material = e.materials.matProp(matword::PropConnectionMaterial);
    if (material > 0.f) return;
    const long type = toInt(e.materials.matProp(matword::PropClass));
    if (type < 0 || type >= static_cast<long>(kConnectionMaterials.size())) return;
    const float dflt = kConnectionMaterials[static_cast<std::size_t>(type)];
    if (dflt > 0.f) material = dflt;
}

void V_NOZELV(Engine& e) { NozzleElevations(e).run(); }

}  // namespace kalvo
