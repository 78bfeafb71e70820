// Lifting lug design: one lug component (the lugs of the front end, the shell or the rear
// end), in inches, pounds-force and psi whatever the run's units.
//
// A standard lug is the first of a table whose rated load exceeds the load of one lug
// P = 2 W / n (the weight lifted doubled for impact); a load above the first family's table
// takes the larger family. The lug is thickened by 1/16 in until its capacity carries P:
//   eye   = S_a t / (0.33 / (R - r) + 0.76 (R + r) / (R - r)^2)
//   base  = 1.5 S_a t L / (10.4 (h_d + 0.5) / L + 1)
// The fillet weld needs 6.8 P h_d / (L^2 S_a). The carrier sees the lug as a square
// attachment of side c = 0.644 (t L^2)^(1/3) under a radial load and a moment; the wall it
// needs is
//   t_h = [0.415 sqrt(R_h) / S_h (1.734 P (h_d + 0.5) / c^2 + 0.75 P / c)]^(2/3)
// and a lug too short for it is lengthened once to 4 R. A reinforcing pad of 1.5 L by
// 0.75 L, at least 0.75 of the carrier wall thick, goes under every lug.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>

#include "core/cells/cylinder_lengths.h"
#include "core/cells/general.h"
#include "core/cells/supports.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/lug.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/textutil.h"
#include "supports/liftge.h"

namespace kalvo {
namespace {

namespace lr = lugrec;
namespace sup = cells::supports;
namespace mn = code::msgno;

constexpr float kSixteenth = 0.0625f;  // in: the thickness and rounding step
constexpr float kLeastWeld = 0.25f;    // in
constexpr int kMostSteps = 200;        // 1/16-in steps of the capacity loop: 12.5 in
constexpr float kNewtonsPerPound = 4.44822f;
constexpr float kKilogramsPerPound = 0.4536f;
constexpr float kMpaPerPsi = 0.006895f;
constexpr float kKgfPerMm2PerPsi = 0.00070307f;
constexpr float kRoomF = 70.f, kRoomC = 20.f;  // material values at room temperature
constexpr float kImpact = 2.f;                 // the weight lifted is doubled
constexpr float kShellLugs = 2.f;              // lugs on the shell unless given
constexpr float kPi = 3.14159265f;
constexpr float kPadLengthPerL = 1.5f, kPadHeightPerL = 0.75f, kPadPerWall = 0.75f;
constexpr float kLongestPerRadius = 4.f;
// The pad material of design codes 1 to 4 when none is given.
constexpr std::array<float, 4> kPadMaterial{1103.f, 2203.f, 3021.f, 24000.f};

struct Size {
    float thickness;  // in
    float rated;      // lbf
    float weld;       // in
};
struct Family {
    float holeDistance, holeRadius, radius, length;  // in
    std::array<Size, 6> sizes;
};
constexpr std::array<Family, 2> kFamilies{{
    {2.5f,
     0.75f,
     2.25f,
     4.5f,
     {{{0.25f, 2770.f, 0.25f},
       {0.3125f, 3470.f, 0.25f},
       {0.375f, 4160.f, 0.3125f},
       {0.4375f, 4850.f, 0.3125f},
       {0.5f, 5550.f, 0.375f},
       {0.625f, 7000.f, 0.4375f}}}},
    {3.5f,
     1.0625f,
     3.1875f,
     6.375f,
     {{{0.5f, 7900.f, 0.375f},
       {0.625f, 9850.f, 0.4375f},
       {0.75f, 11820.f, 0.5f},
       {0.875f, 13790.f, 0.625f},
       {1.f, 15760.f, 0.6875f},
       {1.25f, 19690.f, 0.875f}}}},
}};

class OneLug {
  public:
    OneLug(Engine& e, long slot) : e_(e), k_(slot) {}

    // Returns false when the lug material has no allowable stress (nothing is designed).
    bool run(float material, float temperature, float weight, float diameter, float thickness,
             float lugMaterial) {
        FILLI(std::span<float>(e_.store.out.w), lr::ClearedWords, 0.f);
        units();
        w(lr::CarrierThickness) = thickness / perInch_;
        const float givenPad = given(in::LugPadMaterialGiven, 1.f);
        w(lr::PadMaterial) = givenPad > 0.f ? givenPad : defaultPad();
        w(lr::GivenPadThickness) = given(in::LugPadThickness, perInch_);
        w(lr::GivenPadLength) = given(in::LugPadLength, perInch_);
        w(lr::GivenPadHeight) = given(in::LugPadHeight, perInch_);
        w(lr::DesignTemperature) = temperature;
        w(lr::LugAllowable) = property(propcode::Allowable, lugMaterial);
        w(lr::CarrierYield) = property(propcode::Yield, material);

        float n = 1.f;
        if (k_ == slot::ShellLugs) {
            shellLugsFit(diameter);
            const float count = given(in::ShellLugCount, 1.f);
            n = count > 0.f ? count : kShellLugs;
        }
        w(lr::LugCount) = n;
        w(lr::TwiceWeight) = kImpact * weight / force_;
        w(lr::DesignLoad) = w(lr::TwiceWeight) / n;
        w(lr::LoadPerLug) = w(lr::DesignLoad);

        standardLug();
        enteredGeometry();
        if (!(w(lr::LugAllowable) > 0.f)) return false;

        design(diameter);
        pad();
        if (w(lr::WeldSize) < w(lr::BendingSize)) message(mn::LugWeldSmall, 0.f, 0.f);
        if (w(lr::Capacity) < w(lr::DesignLoad))
            message(mn::LugCapacityShort, w(lr::Capacity) * force_, w(lr::DesignLoad) * force_);
        w(lr::LugMaterial) = lugMaterial;
        return true;
    }

  private:
    float& w(long n) { return e_.store.out(n); }
    float rc(long word) const { return e_.run.rc(word); }
    // Input `id` divided by `per` when positive, else 0.
    float given(long id, float per) const {
        const float v = e_.input.cell(id);
        return v > 0.f ? v / per : 0.f;
    }

    // The lugs stand in one ring around the shell, each on its reinforcing pad (the lug's
    // rule puts a pad of 1.5 L along the lug by 0.75 L across it under every lug), the pads
    // side by side across their 0.75 L (the shortest standard lug where L is not given) or
    // the pad height given: a
    // count whose pads together exceed the shell's outside circumference cannot fit, and the
    // default of two lugs, each designed for the whole lift, is taken.
    void shellLugsFit(float diameter) {
        const float count = given(in::ShellLugCount, 1.f);
        if (!(count > 0.f && diameter > 0.f)) return;
        const float l = given(in::LugLength, perInch_) > 0.f ? given(in::LugLength, perInch_) : kFamilies[0].length;
        const double circumference = static_cast<double>(kPi) * diameter / perInch_;
        const float pad = given(in::LugPadHeight, perInch_);
        const double across = static_cast<double>(pad > 0.f ? pad : kPadHeightPerL * l);
        const double most = std::floor(circumference / across);
        if (count <= most) return;
        std::ostringstream why;
        why << "the shell's outside circumference, " << std::lround(circumference) << " in, holds at most " << most
            << " lifting lugs on pads " << across << " in across; the default of " << kShellLugs << " lugs is taken";
        DropUnfittingCount(e_, k_, in::ShellLugCount, why.str());
    }

    // Inches, pounds-force and psi from the run's units.
    void units() {
        const float u = rc(rc::UnitSystem);
        perInch_ = rc(rc::LengthUnitsPerInch);
        if (!(perInch_ > 0.f)) perInch_ = 1.f;
        const bool si = code::is(u, code::UnitSystem::SI);
        const bool metric = code::is(u, code::UnitSystem::Metric);
        force_ = si ? kNewtonsPerPound : metric ? kKilogramsPerPound : 1.f;
        stress_ = si ? kMpaPerPsi : metric ? kKgfPerMm2PerPsi : 1.f;
        room_ = u <= code::real(code::UnitSystem::UsCustomary) ? kRoomF : kRoomC;
    }

    float defaultPad() const {
        const float dc = rc(rc::DesignCodeCopy);
        for (std::size_t i = 1; i < kPadMaterial.size(); ++i)
            if (dc == static_cast<float>(i + 1)) return kPadMaterial[i];
        return kPadMaterial[0];
    }

    float property(std::int64_t code, float material) {
        float t = room_;
        PROP(e_, code, material, t, 0.f, 0.f);
        return e_.materials.matProp(1) / stress_;
    }

    // The first standard lug rated above the load of one lug.
    void standardLug() {
        const float p = w(lr::DesignLoad);
        for (const Family& f : kFamilies) {
            family_ = &f;
            w(lr::HoleToEdge) = f.holeDistance;
            w(lr::HoleRadius) = f.holeRadius;
            w(lr::OuterRadius) = f.radius;
            w(lr::Length) = f.length;
            for (const Size& s : f.sizes)
                if (s.rated > p) {
                    w(lr::Thickness) = s.thickness;
                    w(lr::RatedLoad) = s.rated;
                    w(lr::TableWeldSize) = s.weld;
                    return;
                }
        }
    }

    void enteredGeometry() {
        const auto take = [this](long id, long word) {
            const float v = given(id, perInch_);
            if (v > 0.f) w(word) = v;
            return v > 0.f;
        };
        take(in::LugHoleDistance, lr::HoleToEdge);
        const bool radius = take(in::LugRadius, lr::OuterRadius);
        take(in::LugHoleRadius, lr::HoleRadius);
        lengthGiven_ = take(in::LugLength, lr::Length);
        thicknessGiven_ = take(in::LugThickness, lr::Thickness);
        // The eye has no metal when the lug radius is not above the hole radius.
        if (radius && !(w(lr::OuterRadius) > w(lr::HoleRadius))) {
            std::ostringstream line;
            line << " LIFLUG - lug radius " << w(lr::OuterRadius) * perInch_
                 << " not above the hole radius " << w(lr::HoleRadius) * perInch_
                 << ": the standard radius " << family_->radius * perInch_ << " is taken";
            hostStatusLine(e_, kLiftgeStatusLevel, line.str());
            w(lr::OuterRadius) = family_->radius;
        }
        w(lr::LongestLength) = kLongestPerRadius * w(lr::OuterRadius);
    }

    // Capacity, weld and carrier wall; the lug is lengthened once when the wall is short.
    void design(float diameter) {
        int steps = 0;
        bool lengthened = false;
        for (;;) {
            capacity(steps);
            weld();
            carrier(diameter);
            const float l = w(lr::Length);
            if (lengthened || lengthGiven_ || !(w(lr::CarrierRequired) > w(lr::CarrierThickness)) ||
                !(l < w(lr::LongestLength)))
                return;
            w(lr::Length) = w(lr::LongestLength);
            lengthened = true;
        }
    }

    void capacity(int& steps) {
        const float sa = w(lr::LugAllowable);
        const float radius = w(lr::OuterRadius), hole = w(lr::HoleRadius), l = w(lr::Length);
        const float arm = w(lr::HoleToEdge), ligament = radius - hole;
        for (;;) {
            const float t = w(lr::Thickness);
            // An eye whose radius is not above the hole's has no metal to carry the load.
            w(lr::Capacity1) =
                ligament > 0.f
                    ? sa * t / (0.33f / ligament + 0.76f * (radius + hole) / (ligament * ligament))
                    : 0.f;
            w(lr::Capacity2) = 1.5f * sa * t * l / (10.4f * (arm + 0.5f) / l + 1.f);
            w(lr::Capacity) = std::fmin(w(lr::Capacity1), w(lr::Capacity2));
            if (!(w(lr::Capacity) < w(lr::DesignLoad)) || thicknessGiven_ || steps >= kMostSteps)
                return;
            w(lr::Thickness) = t + kSixteenth;
            ++steps;
        }
    }

    void weld() {
        const float l = w(lr::Length);
        w(lr::BendingSize) =
            6.8f * w(lr::DesignLoad) * w(lr::HoleToEdge) / (l * l * w(lr::LugAllowable));
        w(lr::WeldSize) = std::fmax(RNDINC(w(lr::BendingSize), 1.f, kSixteenth), kLeastWeld);
        if (const float v = given(in::LugWeldSize, perInch_); v > 0.f) w(lr::WeldSize) = v;
    }

    void carrier(float diameter) {
        const float t = w(lr::Thickness), l = w(lr::Length), p = w(lr::DesignLoad);
        const float c = 0.644f * std::cbrt(t * l * l);
        w(lr::AttachmentSize) = c;
        w(lr::CarrierHalfOD) = diameter / perInch_ / 2.f;
        const float load = 1.734f * p * (w(lr::HoleToEdge) + 0.5f) / (c * c) + 0.75f * p / c;
        // A carrier material without a yield strength gives no wall to check against: the
        // wall needed is left 0 (no lengthening, no pad for it) and the log says so once,
        // rather than an infinite wall and pad.
        if (!(w(lr::CarrierYield) > 0.f)) {
            w(lr::CarrierRequired) = 0.f;
            if (!noYieldSaid_) {
                noYieldSaid_ = true;
                std::ostringstream line;
                line << " LIFLUG - lifting lug " << k_
                     << ": the carrier material has no yield strength; the wall the lug needs "
                        "is not checked";
                hostStatusLine(e_, kLiftgeStatusLevel, line.str());
            }
            return;
        }
        const float inner = 0.415f * std::sqrt(w(lr::CarrierHalfOD)) / w(lr::CarrierYield) * load;
        w(lr::CarrierRequired) = std::pow(inner, 2.f / 3.f);
    }

    // The reinforcing pad and the checks of its given dimensions.
    void pad() {
        if (w(lr::GivenPadThickness) > 0.f) w(lr::PadThicknessUsed) = w(lr::GivenPadThickness);
        if (w(lr::GivenPadLength) > 0.f) w(lr::PadLengthUsed) = w(lr::GivenPadLength);
        if (w(lr::GivenPadHeight) > 0.f) w(lr::PadHeightUsed) = w(lr::GivenPadHeight);
        if (w(lr::CarrierRequired) > w(lr::CarrierThickness) || w(lr::PadMaterial) > 0.f) {
            w(lr::CarrierShortfall) = w(lr::CarrierRequired) - w(lr::CarrierThickness);
            w(lr::PadLeast) = kPadPerWall * w(lr::CarrierThickness);
            w(lr::PadNeeded) = std::fmax(w(lr::CarrierShortfall), w(lr::PadLeast));
            w(lr::PadThickness) = RNDINC(w(lr::PadNeeded), 1.f, kSixteenth);
            w(lr::PadLength) = kPadLengthPerL * w(lr::Length);
            w(lr::PadHeight) = kPadHeightPerL * w(lr::Length);
            check(mn::LugPadThin, lr::PadThickness, lr::GivenPadThickness, lr::PadThicknessUsed);
            check(mn::LugPadShort, lr::PadLength, lr::GivenPadLength, lr::PadLengthUsed);
            check(mn::LugPadLow, lr::PadHeight, lr::GivenPadHeight, lr::PadHeightUsed);
        }
        if (w(lr::PadLength) == 0.f && w(lr::PadHeight) == 0.f) w(lr::PadMaterial) = 0.f;
    }

    // The pad dimension in use: the given one when positive (a message when it is below
    // the one needed), else the one needed.
    void check(std::int64_t number, long needed, long entered, long used) {
        const float g = w(entered);
        w(used) = g > 0.f ? g : w(needed);
        if (g > 0.f && g < w(needed)) message(number, w(needed) * perInch_, g * perInch_);
    }

    // A warning of this lug, in the run's units.
    void message(std::int64_t number, float v1, float v2) {
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(k_);
        PUTMSG(e_, number, msg::Warning, 0, 0, 0, v1, v2);
    }

    Engine& e_;
    long k_;
    float perInch_ = 1.f, force_ = 1.f, stress_ = 1.f, room_ = kRoomF;
    const Family* family_ = &kFamilies[0];
    bool lengthGiven_ = false, thicknessGiven_ = false, noYieldSaid_ = false;
};

}  // namespace

void LIFLUG(Engine& e, float material, float temperature, float weight, float diameter,
            float thickness, std::int64_t slot, float& lugThickness, float& lugWidth,
            float& lugCount, float lugMaterial) {
    const long k = static_cast<long>(slot);
    OneLug lug(e, k);
    if (!lug.run(material, temperature, weight, diameter, thickness, lugMaterial)) return;
    const auto& record = e.store.out;
    lugThickness = record(lr::Thickness);
    lugWidth = 2.f * record(lr::OuterRadius);
    lugCount = record(lr::LugCount);
    e.master.M(sup::LugPadMaterial, k) = record(lr::PadMaterial);
    std::int64_t status = compstore::Done;
    DSKIO(e, compstore::Write, compstore::FromOut, 1, slot, status);
}

}  // namespace kalvo
