// Nozzle defaults: the component each nozzle sits on (its host), the nozzle's materials
// (neck, pad, dome parts, flange bolting and gasket) and standard pipe diameters, the
// check that the host exists, and the cylinder lengths the nozzle layout needs (the head
// cylinders long enough for their largest nozzle with its clearance on both sides).

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/cylinder_lengths.h"
#include "core/defaultbolting.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/general.h"
#include "core/cells/nozzle.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "input/steps.h"
#include "materials/missing.h"
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

// Works through the nozzles one by one, then sets the lengths of the shell and head cylinders from
// what it found. For each nozzle, the location number on the unit picks a host slot, and the host
// decides the pad material, the side whose bolting and gasket are used, and the cover opening that
// is updated. Results go straight into the master array, where later steps read them back, so the
// order of steps matters. The nozzle pass must be complete before the lengths are set, because it
// collects the largest nozzle per head cylinder and the default widths at jackets and joints that
// the length rules use.
constexpr long kForgingGroup = 101, kPlateGroup = 51, kLastPipeGroup = 50;
constexpr float kFrontEnd = 1.f, kRearEnd = 9.f;
constexpr float kShellFrom = 2.5f, kShellTo = 7.5f;
constexpr float kFlatCoverType = 6.f;
constexpr float kSmallDomeIn = 12.f;
constexpr float kKettleSlope = 0.577f;  // tan 30 deg of the kettle's conical transition
constexpr float kShortShellIn = 6.f;

// Default materials by design-code selector 1, 2, 3.
constexpr std::array<float, 3> kPadDefaults = {1109.f, 2203.f, 3021.f};
constexpr std::array<float, 3> kGasketDefaults = {1301.f, 2320.f, 3307.f};
// Codes 2 and 3 take their own entry; any other code, 0 and those above 3 included, takes the
// first, so the index cannot leave the table.
float byCode(const std::array<float, 3>& t, long c) {
    return t[static_cast<std::size_t>(c >= 2 && c <= 3 ? c - 1 : 0)];
}

// Holds the state of one pass: the exchanger kind, design code and shell family, read once in
// run() before the first nozzle, and the largest nozzle sizes gathered on the way.
class NzSet {
  public:
    explicit NzSet(Engine& e) : e_(e), m_(e.master) {}

    void run() {
        std::string line(" V_NZSET - Seting up nozzle parameters");
        line.resize(80, ' ');
        e_.platform.host.log(1, line);
        kind_ = m_.M(cells::general::ExchangerKind);
        code_ = toInt(rc(rc::DesignCodeCopy));
        // The tens digit is the shell family, so a shell type of 65 gives 6.
        shellTens_ = toInt(m_.M(cells::cylinder::ShellType) / 10.f);
        for (long n = 1; n <= slot::kNozzles; ++n) nozzle(n);
        // Clears the current component that nozzle() set, so the last nozzle does not stay current
        // during the length rules.
        component(0);
        shellLengths();
        headLengths();
    }

  private:
    Engine& e_;
    MasterArray& m_;
    float kind_ = 0.f;
    long code_ = 0, shellTens_ = 0;
    // Indexed by the host slot itself, so entries 0 and 1 stay unused. An entry stays 0 when no
    // nozzle sits on that cylinder, and headLengths() then counts the clearance alone.
    std::array<float, 5> largest_{};  // largest nozzle size on hosts 2, 3 and 4

    float& rc(long w) { return e_.run.rc(w); }
    float in(long id) { return e_.input.cell(id); }
    void component(long s) { rc(rc::CurrentComponent) = static_cast<float>(s); }
    bool kindIs(code::ExchangerKind k) const { return code::is(kind_, k); }
    // The lookup also fills the shared property record for this material. nozzle() reads the plate
    // equivalent from that record straight after its call, so no other lookup may come between the
    // two.
    long group(float material) {
        float t = 0.f;
        PROP(e_, 1, material, t, 0.f, 0.f);
        return toInt(e_.materials.matProp(matprop::GroupCode));
    }

    // Turns a location into a host slot, or 0 when L matches no rule, as below 1 or above 9. The
    // rules run from general to special and a later one overwrites an earlier one, so their order
    // is their priority.
    long host(float L) {
        const float front = m_.M(col::TypeCode, slot::FrontHeadCylinder),
                    rear = m_.M(col::TypeCode, slot::RearHeadCylinder);
        const float passes = m_.M(cells::side::TubePasses, slot::TubeSide);
        long h = 0;
        if (L >= kShellFrom && L <= kShellTo) h = 1;
        if (L > kFrontEnd && L < kShellFrom) h = 2;
        if (L > kShellTo && L < kRearEnd) h = 3;
        // The ends are matched exactly: 1 is the front cover (slot 5) and 9 a rear cover (6 or 7),
        // while 1.5 is already the front head cylinder. Head type 26 has the nozzle on the head
        // cylinder instead.
        if (L == kFrontEnd) h = front == 26.f ? 2 : 5;
        if (L == kRearEnd) {
            h = 6;
            // With a bundle of kind 2 or above the outer cover at the rear is slot 7, unless the
            // tube side has 1 or 3 passes. A selector of 2 forces slot 7 whatever the passes, and
            // a rear head of type 26 overrides both.
            if (kind_ >= 2.f && !kindIs(code::ExchangerKind::NoBundle) && passes != 1.f &&
                passes != 3.f)
                h = 7;
            if (m_.M(cells::rearjoint::Selector) == 2.f) h = 7;
            if (rear == 26.f) h = 3;
        }
        // Must follow the rear end rules, since a rear head of type 26 also yields 3 and is moved
        // to the shell here for a U-tube unit.
        if (h == 3 && kindIs(code::ExchangerKind::UTube)) h = 1;
        const long rearTens = toInt(rear / 10.f);
        // Rear head families 4 and 8 keep slot 3. For the others the nozzle goes to the shell
        // cover cylinder, or to the shell when that cylinder has no material.
        if (h == 3 && kindIs(code::ExchangerKind::FloatingHead) && rearTens != 4 && rearTens != 8) {
            h = 4;
            if (!(m_.M(col::Material, slot::ShellCoverCylinder) > 0.f)) h = 1;
        }
        // Comes after the fallbacks to slot 1, so a nozzle they moved to the shell is also carried
        // on to the large cylinder in slot 127.
        if (h == 1 && shellTens_ == 6) h = 127;
        if ((h == 1 || h == 3) && kindIs(code::ExchangerKind::Kettle)) h = 127;
        // Joints and jackets host a nozzle only when the location numbers are exactly equal. Where
        // several share one number, the last test that matches wins.
        if (in(in::ExpJointType) <= 2.f &&
            L == m_.M(cells::expjoint::Location, slot::ExpansionJoint))
            h = slot::ExpansionJoint;
        if (L == m_.M(cells::expjoint::Location, slot::FirstJacket)) h = slot::FirstJacket;
        if (L == m_.M(cells::expjoint::Location, slot::SecondJacket)) h = slot::SecondJacket;
        const float jt = m_.M(col::TypeCode, slot::ExpansionJoint);
        if ((jt == 94.f || jt == 95.f) &&
            m_.M(cells::expjoint::Location, slot::ExpansionJoint) == 5.f && L >= 4.f && L <= 6.f)
            h = 117;
        // Stands after the joint and jacket tests and so overrides them: on a kettle, a nozzle at
        // 3 is on the transition in slot 126 whatever else is placed there.
        if (L >= 2.5f && L <= 3.5f && kindIs(code::ExchangerKind::Kettle)) h = 126;
        // Without a bundle a head cylinder may be absent; its nozzles then belong to the shell.
        if (kindIs(code::ExchangerKind::NoBundle)) {
            if (h == 2 && !(m_.M(col::Material, slot::FrontHeadCylinder) > 0.f)) h = 1;
            if (h == 3 && !(m_.M(col::Material, slot::RearHeadCylinder) > 0.f)) h = 1;
        }
        return h;
    }

    void nozzle(long n) {
        const long neck = slot::NozzleNeck(n), dome = slot::NozzleDome(n),
                   flange = slot::NozzleFlange(n), pad = slot::NozzlePad(n);
        const long further = slot::NozzleDomeSecond(n), domePad = slot::NozzleDomePad(n);
        // The flange material onto forged necks; no flange material for types 43-49.
        const long g = group(m_.M(col::Material, neck));
        const float f = m_.M(col::TypeCode, flange);
        // The neck takes the flange material when its own group is not the forging group. This
        // must come before the next step, which clears the flange material of type 48. The group
        // in g stays that of the neck material as it was before the copy.
        if ((f == 55.f || f == 56.f || f == 57.f || f == 48.f) && m_.M(col::Material, flange) > 0.f &&
            g != kForgingGroup)
            m_.M(col::Material, neck) = m_.M(col::Material, flange);
        if (f >= 43.f && f <= 49.f) m_.M(col::Material, flange) = 0.f;
        // Host: the part the nozzle sits on, and with it the side its flange is rated on, also
        // of a neck left without a material (it is told so and not designed, but its flange
        // keeps its own side).
        const float L = m_.M(cells::nozzle::NozzleLocation, neck);
        const long h = host(L);
        m_.M(cells::nozzle::Host, neck) = static_cast<float>(h);
        if (!(m_.M(col::Material, neck) > 0.f)) return;
        component(neck);
        float D = m_.M(col::OD, neck);
        const float wall = m_.M(col::Thickness, neck), id = m_.M(cells::nozzle::NozzleID, neck);
        // Without a given outside diameter it is built from bore and wall: a bore of 100 with a
        // wall of 5 gives 110.
        if (!(D > 0.f) && wall > 0.f) D = id + 2.f * wall;
        const float size = std::max(D, m_.M(col::OD, dome));
        if (m_.M(col::Material, further) > 0.f)
            m_.M(cells::nozzle::Host, further) = static_cast<float>(h);
        if (m_.M(col::Material, dome) > 0.f)
            m_.M(cells::nozzle::Host, dome) = static_cast<float>(h);
        // Only the three head cylinders are tracked, because headLengths() sizes just these. The
        // larger of neck and dome counts, as both need room on the cylinder.
        if (h >= 2 && h <= 4)
            largest_[static_cast<std::size_t>(h)] =
                std::max(largest_[static_cast<std::size_t>(h)], size);
        // Heads of type 25 need their cylinder.
        if (code_ != code::value(code::DesignCode::En13445)) {
            if (m_.M(col::TypeCode, slot::FrontHeadCylinder) == 25.f && h == 2 &&
                m_.M(col::Material, slot::FrontHeadCylinder) == 0.f)
                PUTMSG(e_, code::msgno::Type25CylinderMissing, msg::Error);
            if (m_.M(col::TypeCode, slot::RearHeadCylinder) == 25.f && h == 3 &&
                m_.M(col::Material, slot::RearHeadCylinder) == 0.f)
                PUTMSG(e_, code::msgno::Type25CylinderMissing, msg::Error);
        }
        // Standard neck diameter.
        if ((f >= 50.f || g <= kLastPipeGroup) && !(D > 0.f && id > 0.f && wall > 0.f)) {
            // The outside diameter given is a diameter: the pipe of that outside diameter
            // (88.9 mm is the 3 in pipe, not the 3-1/2 in pipe whose nominal 89 mm lies
            // near it). A diameter that is no standard pipe takes the pipe of the nominal
            // size given for the neck, else stays as given.
            group(m_.M(col::Material, neck));
            float od = 0.f;
            std::int64_t k = 0;
            const std::int64_t byOd = odPipeIndex(e_, D);
            const std::int64_t byNominal =
                nominalPipeIndex(e_, e_.input.cell(in::NozzleNeckNominal(n)));
            if (byOd > 0)
                od = pipeOutsideDiameter(e_, byOd);
            else if (byNominal > 0)
                od = pipeOutsideDiameter(e_, byNominal);
            else
                PIPSIZ(e_, D, kPipeByOdOnly, od, k);
            m_.M(col::OD, neck) = od;
        }
        // The host must exist.
        const bool headEnd =
            (L == kFrontEnd && m_.M(col::TypeCode, slot::FrontHeadCylinder) == 26.f) ||
            (L == kRearEnd && m_.M(col::TypeCode, slot::RearHeadCylinder) == 26.f);
        // Host 0 is no slot, so it must not index the master array. It counts as a host without
        // material and leads to the message below.
        const float hostMaterial = h >= 1 ? m_.M(col::Material, h) : 0.f;
        // A host whose own Error told it has no material (the shell without input 451) is
        // not blamed on the nozzle again.
        if (!headEnd && !(hostMaterial > 0.f) && !(h >= 1 && notDesignedComponent(e_, h)))
            PUTMSG(e_, code::msgno::NozzleHostMissing, msg::Error, 0, 0, 0, L);
        // Reads the neck diameter from the master array, so it must come after the standard pipe
        // diameter has been stored.
        flatCovers(neck, L);
        // Pad.
        float padDefault = static_cast<float>(toInt(hostMaterial));
        const long hg = group(padDefault);
        // The pad prefers the plate equivalent of the host material, then the host material itself
        // if it is plate, then the default of the code. A pipe host without an equivalent under
        // code 2 gives 2203; under a code outside 1 to 3 the host material stays.
        const float comp = e_.materials.matProp(matprop::PlateEquivalent);
        if (comp > 0.f)
            padDefault = static_cast<float>(toInt(comp));
        else if (hg != kPlateGroup && code_ >= 1 && code_ <= 3)
            padDefault = kPadDefaults[static_cast<std::size_t>(code_ - 1)];
        if (!(m_.M(col::Material, pad) > 0.f)) {
            m_.M(col::Material, pad) = padDefault;
            // A type 48 neck follows the pad default, replacing even what was copied from the
            // flange above, but only when no pad material was given.
            if (f == 48.f) m_.M(col::Material, neck) = padDefault;
        }
        // Dome part.
        if (m_.M(col::Material, dome) > 0.f) domePart(neck, dome, further, domePad, padDefault);
        // Flange bolting and gasket.
        if (f > 0.f && f != 49.f) boltingAndGasket(n, h);
        // Jackets and joints as hosts.
        if (h >= 115 && h <= 117) {
            // The default is twice the diameter of the dome or neck, so 4.5 gives 9, and
            // jointRule() later takes half of it off the shell length. A value already present is
            // kept, so of several nozzles on one host the lowest numbered sets it.
            const float x =
                2.f * (m_.M(col::Material, dome) > 0.f ? m_.M(col::OD, dome) : m_.M(col::OD, neck));
            if (!(m_.M(cells::expjoint::Value9, h) > 0.f)) m_.M(cells::expjoint::Value9, h) = x;
        }
    }

    // Openings of flat covers.
    void flatCovers(long neck, float L) {
        const float neckOd = m_.M(col::OD, neck), neckId = m_.M(cells::nozzle::NozzleID, neck);
        if (L == kFrontEnd && m_.M(col::TypeCode, slot::FrontCover) == kFlatCoverType) {
            // Each later source overrides the earlier: the neck diameter, then the cone's small
            // inside diameter plus two walls (10 with a wall of 0.5 gives 11), then its small
            // outside diameter. The neck bore serves only if the opening is still zero.
            float& o = m_.M(cells::cover::ConeSmallEndID, slot::FrontCover);
            o = neckOd;
            if (in(in::FrontConeSmallID) > 0.f)
                o = in(in::FrontConeSmallID) + 2.f * m_.M(col::Thickness, slot::FrontCover);
            if (in(in::FrontConeSmallOD) > 0.f) o = in(in::FrontConeSmallOD);
            if (!(o > 0.f)) o = neckId;
        }
        if (L == kRearEnd) {
            // The same split as in host(): U-tube and kettle units have slot 7 at the rear end,
            // the others slot 6.
            const long c =
                kindIs(code::ExchangerKind::UTube) || kindIs(code::ExchangerKind::Kettle) ? 7 : 6;
            if (m_.M(col::TypeCode, c) == kFlatCoverType)
                m_.M(cells::cover::ConeSmallEndID, c) = neckOd;
        }
        if (m_.M(col::TypeCode, slot::RearCover) == kFlatCoverType) {
            float& o = m_.M(cells::cover::ConeSmallEndID, slot::RearCover);
            // Given cone sizes replace an opening just taken from the neck, and an outside
            // diameter goes before an inside one.
            if (in(in::RearConeSmallID) > 0.f)
                o = in(in::RearConeSmallID) + 2.f * m_.M(col::Thickness, slot::RearCover);
            if (in(in::RearConeSmallOD) > 0.f) o = in(in::RearConeSmallOD);
            if (!(o > 0.f)) o = neckId;
        }
    }

    // Completes the dome's second part and pad. The diameters are settled last, because whether
    // the standard pipe size applies depends on the material finally chosen for the second part.
    void domePart(long neck, long dome, long further, long domePad, float padDefault) {
        if (!(m_.M(col::Material, domePad) > 0.f)) m_.M(col::Material, domePad) = padDefault;
        float& type = m_.M(col::TypeCode, dome);
        float& option = m_.M(cells::nozzle::DomeFormOption, dome);
        // Splits the combined codes 61 to 63 into a plain form code and an option; 62 becomes form
        // 3 with option 2. Other codes pass through with their option untouched.
        if (type == 62.f) {
            type = 3.f;
            option = 2.f;
        } else if (type == 63.f) {
            type = 6.f;
            option = 3.f;
        } else if (type == 61.f) {
            type = 2.f;
            option = 1.f;
        }
        // The limit is 12 in in the units of the job, thus 304.8 when lengths are in millimetres.
        const bool small = m_.M(col::OD, dome) <= kSmallDomeIn * rc(rc::LengthUnitsPerInch);
        float& mat = m_.M(col::Material, further);
        if (!(mat > 0.f)) mat = small ? m_.M(col::Material, neck) : m_.M(col::Material, dome);
        long g = group(mat);
        // A forged second part takes the dome's material instead, and the group is read again
        // because the diameter rule below must judge the new material. It can still be a forging
        // if the dome is one.
        if (g == kForgingGroup) {
            mat = m_.M(col::Material, dome);
            g = group(mat);
        }
        if (g <= kLastPipeGroup || (g == kForgingGroup && small)) {
            float od = 0.f;
            std::int64_t k = 0;
            PIPSIZ(e_, m_.M(col::OD, dome), 0, od, k);
            m_.M(col::OD, dome) = od;
        }
        // Copied only after the dome has its standard diameter, so that both parts keep the same
        // one.
        m_.M(col::OD, further) = m_.M(col::OD, dome);
    }

    void boltingAndGasket(long n, long h) {
        // A nozzle without a bolting material of its own takes its side's body-flange
        // bolting, as the body flanges of that side do: the head-side bolting (input 589)
        // for a nozzle on a head or cover of the tube side, the shell-side bolting (input
        // 577) for every other nozzle; then the bolting of that side's body flanges; then
        // the default bolting of the code. Neither side's input reaches the other side's
        // nozzles.
        float& bolting = m_.M(col::Material, 130 + n);
        // With the switch at 2 there is no head side, and every nozzle takes the shell-side
        // bolting.
        const bool bundle = e_.input.cell(in::TubeBundleSwitch) != 2.f;
        // Hosts 4 and 7 enclose the rear head from the shell side, so they do not count as head
        // side.
        const bool headSideBolting = bundle && (h == 2 || h == 3 || h == 5 || h == 6);
        if (!(bolting > 0.f))
            bolting = e_.input.cell(headSideBolting ? in::HeadSideBoltingMaterial
                                                    : in::ShellSideBoltingMaterial);
        // The first triple of the nozzle's own side with both a flange and a bolting material
        // decides; the loop ends as soon as a bolting is set.
        for (const slot::FlangeTriple& t : slot::kBodyFlangeTriples) {
            if (bolting > 0.f) break;
            const bool headFlange = bundle && t.flange <= slot::RearHeadFlange;
            if (headFlange == headSideBolting && m_.M(col::Material, t.flange) > 0.f &&
                m_.M(col::Material, t.bolting) > 0.f)
                bolting = m_.M(col::Material, t.bolting);
        }
        if (!(bolting > 0.f)) bolting = defaultbolting::kJoint;
        float g1 = 0.f;
        // The last filled slot of 31 to 34 wins, so 34 goes before 31.
        for (long s = 31; s <= 34; ++s)
            if (m_.M(col::Material, s) > 0.f) g1 = m_.M(col::Material, s);
        const float g2 = m_.M(col::Material, 36) > 0.f ? m_.M(col::Material, 36) : m_.M(col::Material, 35);
        float& gasket = m_.M(col::Material, 170 + n);
        const bool headSide = h == 2 || h == 3 || h == 5 || h == 6;
        // Unlike the bolting, the gasket may come from the other side: the nozzle's own side is
        // tried first, then the other, and the code default only if both are empty.
        for (const float g : headSide ? std::array<float, 2>{g1, g2} : std::array<float, 2>{g2, g1})
            if (!(gasket > 0.f)) gasket = g;
        if (!(gasket > 0.f)) gasket = byCode(kGasketDefaults, code_);
    }

    // Shell lengths.
    void shellLengths() {
        const float perInch = rc(rc::LengthUnitsPerInch);
        const float tube = m_.M(cells::bundle::TubeLength);
        float& l8 = m_.M(cells::cylinder::BaseLength, slot::Shell);
        l8 = tube;
        const float ds = std::max(m_.M(col::OD, slot::Shell), m_.M(col::ID, slot::Shell));
        const float dk = std::max(m_.M(col::OD, slot::KettleCylinder),
                                  m_.M(cells::cylinder::KettleID, slot::KettleCylinder));
        if (kindIs(code::ExchangerKind::Kettle)) {
            l8 = kShortShellIn * perInch;
            // The length of the transition is the whole diameter difference over the slope. A tube
            // length of 240, diameters of 20 and 31.54 and a short shell of 6 give 240 - 20 - 6 +
            // 20 = 234.
            m_.M(cells::cylinder::BaseLength, slot::KettleCylinder) =
                tube - (dk - ds) / kKettleSlope - l8 + ds;
        } else if (kindIs(code::ExchangerKind::FixedTubesheets) &&
                   m_.M(col::TypeCode, slot::Shell) >= 60.f && m_.M(col::TypeCode, slot::Shell) <= 69.f) {
            l8 = kShortShellIn * perInch;
            // Here a transition and a short shell are taken off at both ends: with the same
            // numbers, 240 - 2 * (20 + 6) = 188.
            m_.M(cells::cylinder::BaseLength, slot::KettleCylinder) =
                tube - 2.f * ((dk - ds) / kKettleSlope + l8);
        }
        float& design = m_.M(cells::cylinder::DesignLength, slot::Shell);
        // A given design length is kept, and a unit without a bundle gets none here; both also
        // skip the default joint location below.
        if (design > 0.f || kindIs(code::ExchangerKind::NoBundle)) return;
        const float lc = std::max(l8, m_.M(cells::cylinder::Length, slot::Shell));
        design = lc;
        // Locations 2.5 to 7.5 span the shell, so one unit is a fifth of its length, and the
        // longer part beside the joint counts. With a length of 200, a joint at 4 and a width of
        // 10: 40 * 3.5 - 5 = 135.
        const auto jointRule = [&](long s) {
            const float lj = m_.M(cells::expjoint::Location, s);
            design = (lc / 5.f) * std::max(lj - 2.5f, 7.5f - lj) - 0.5f * m_.M(cells::expjoint::Value9, s);
        };
        // Each call overwrites the design length rather than taking the smaller, so slot 116 goes
        // before 115, and the expansion joint below before both.
        for (long s : {115L, 116L}) {
            const float t = m_.M(col::TypeCode, s);
            if (t == 96.f || t == 97.f) jointRule(s);
        }
        const float jt = m_.M(col::TypeCode, slot::ExpansionJoint);
        if (jt >= 91.f && jt <= 96.f) {
            // The middle of the shell is the default and must be set before jointRule() reads the
            // location.
            if (!(m_.M(cells::expjoint::Location, slot::ExpansionJoint) > 0.f))
                m_.M(cells::expjoint::Location, slot::ExpansionJoint) = 5.f;
            if (jt == 91.f || jt == 92.f) jointRule(117);
        }
    }

    // Head cylinder lengths: at least 0.4 shell diameters (6 to 24 in), and room
    // for the largest nozzle with its clearance on both sides.
    void headLengths() {
        const bool us =
            toInt(m_.M(cells::general::UnitSystem)) == code::value(code::UnitSystem::UsCustomary);
        const float d =
            std::max(m_.M(cells::general::ShellODForLater), m_.M(cells::general::ShellIDForLater));
        float minimum = RNDINC(0.4f * d, 1.f, rc(rc::LengthStep));
        minimum = std::clamp(minimum, us ? 6.f : 150.f, us ? 24.f : 600.f);
        // Without a given clearance the straight flange length of the heads serves as the room
        // beside the nozzle.
        const float c = m_.M(cells::general::NozzleAxisClearance) > 0.f
                            ? m_.M(cells::general::NozzleAxisClearance)
                            : rc(rc::HeadStraightFlange);
        const float perInch = rc(rc::LengthUnitsPerInch);
        for (long s : {2L, 3L, 4L}) {
            if (!(m_.M(col::Material, s) > 0.f)) continue;
            if (s == 2 && m_.M(col::TypeCode, slot::FrontCover) == kFlatCoverType)
                minimum = kShortShellIn * perInch;
            if (s == 3 && m_.M(col::TypeCode, slot::RearCover) == kFlatCoverType)
                minimum = kShortShellIn * perInch;
            float& len = m_.M(cells::cylinder::BaseLength, s);
            // A largest nozzle of 10 with a clearance of 3 needs 20 + 6 = 26, which wins over a
            // minimum of 16. A length given in the input then replaces the result, even if it is
            // shorter.
            len = std::max(2.f * largest_[static_cast<std::size_t>(s)] + 2.f * c, minimum);
            if (m_.M(cells::cylinder::Length, s) > 0.f) len = m_.M(cells::cylinder::Length, s);
        }
        // Runs after the base lengths are final, since it copies them; design lengths already
        // given stay.
        for (long s : {2L, 3L, 4L})
            if (!(m_.M(cells::cylinder::DesignLength, s) > 0.f))
                m_.M(cells::cylinder::DesignLength, s) = m_.M(cells::cylinder::BaseLength, s);
    }
};

}  // namespace

// Each call builds a new object, so the largest nozzle sizes start from zero and nothing carries
// over from an earlier run. Materials must already be databank numbers and flange types full codes
// such as 48 or 55, the form V_PLSET leaves them in.
void V_NZSET(Engine& e) {
    NzSet(e).run();
}

}  // namespace kalvo
