// Both tubesheets of a fixed-tubesheet exchanger by the RUVOZ rules: the work record of
// each tubesheet, the body flange at it, the repeated front calculation when the two come
// out different, and the warnings of the checks that failed.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "core/cells/bundle.h"
#include "core/cells/expjoint.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/fxtsma.h"
#include "core/records/ruvozfix.h"
#include "core/slots.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/messages.h"
#include "tubesheets/ruvoz/comparison.h"
#include "tubesheets/ruvoz/fixed.h"
#include "tubesheets/tema/steps.h"

namespace kalvo {

namespace {

namespace rw = ruvozfix::work;
namespace fl = fxtsma::flange;
namespace rv = fxtsma::ruvoz;
namespace fx = code::fx;
namespace ej = cells::expjoint;
namespace tsc = cells::tubesheet;

// A NaN or infinite result becomes 0. A check flag that could not be calculated therefore counts
// as not failed, and a thickness that could not be calculated is reported as 0.
float finite(float v) { return std::isfinite(v) ? v : 0.f; }

// The ten check flags of one tubesheet: record 5 words 40 to 47, 75 and 76.
using Checks = std::array<float, 10>;

// Runs the calculation once per pass on the one work record in the engine's store. The front pass
// writes the words common to both tubesheets and the rear pass rewrites only some of them, so the
// front must come first. The check flags outlive the passes, because the warnings are posted only
// after the last one.
class RuvozDriver {
  public:
    explicit RuvozDriver(Engine& e) : e_(e), m_(e.master) {}

    struct Result {
        float r1 = 0.f, r2 = 0.f, cases = 0.f;
        // Only a case count of exactly 2 selects r2; any other value, including the initial 0,
        // gives r1.
        float governing() const { return cases == 2.f ? r2 : r1; }
    };

    // Tubesheet i (0 front, 1 rear): fills its words and calculates it; `again` for the
    // repeated front pass.
    Result pass(int i, bool again) {
        // Set before the words are filled, so the calculation already runs with this tubesheet as
        // the current component. The calculation itself gets the side as 1 or 2, not 0 or 1.
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet + i);
        fill(i, again);
        Result r;
        tscfix(static_cast<float>(i + 1), r);
        // The material is taken back from the work record after the calculation, so a repeated
        // front pass starts from the material the first one ended with.
        m_.M(col::Material, slot::FrontTubesheet + i) = cw(rw::TshMaterial);
        Checks& c = checks_[static_cast<std::size_t>(i)];
        // Words 40 to 47 land in flags 0 to 7, so word 42 is flag 2; the two words that lie apart
        // follow as flags 8 and 9. The tables in warnings() rely on this order.
        for (long w = rv::CheckFirst; w <= rv::CheckLast; ++w)
            c[static_cast<std::size_t>(w - rv::CheckFirst)] = finite(e_.store.out(w));
        c[8] = finite(e_.store.out(rv::CheckA));
        c[9] = finite(e_.store.out(rv::CheckB));
        return r;
    }

    // Read this straight after pass(): the value lies in the store's input record, which the
    // flange read of the next fill() overwrites.
    float governingThickness() const { return finite(e_.store.in(ruvozfix::b::GoverningThickness)); }

    // The warnings of the failed checks, front first; none when the RUVOZ rules are only
    // compared with the design code's (their checks are not in the report).
    void warnings() {
        namespace mn = code::msgno;
        if (ruvozComparison(e_)) return;
        // One flag, read from the output record as the last pass left it, selects the same message
        // list for both tubesheets.
        const bool first = e_.store.out(rv::CaseFlag) == 1.f;
        // Flag index (into Checks) and message, in the order they are posted.
        struct Row { std::size_t flag; std::int64_t number; };
        // The first list takes flag 8 and the even flags, the second flag 9 and the odd ones. Row
        // order is posting order, and flag 4, for example, stands for word 44.
        constexpr Row kFirst[] = {{8, mn::RuvozCheckA1},
                                  {0, mn::RuvozCheck40},
                                  {2, mn::RuvozCheck42},
                                  {4, mn::RuvozCheck44},
                                  {6, mn::RuvozCheck46}};
        constexpr Row kSecond[] = {{9, mn::RuvozCheckB2},
                                   {1, mn::RuvozCheck41},
                                   {3, mn::RuvozCheck43},
                                   {5, mn::RuvozCheck45},
                                   {7, mn::RuvozCheck47}};
        for (int i = 0; i < 2; ++i) {
            // Set again here, since the last pass may have been the rear one or the repeated front
            // one.
            e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet + i);
            for (const Row& row : first ? std::span<const Row>(kFirst) : std::span<const Row>(kSecond))
                if (checks_[static_cast<std::size_t>(i)][row.flag] > 0.f)
                    PUTMSG(e_, row.number, msg::Warning);
        }
    }

  private:
    float& cw(long word) { return e_.store.work(word); }
    float rc(long word) const { return e_.run.rc(word); }
    float in(long id) const { return e_.input.cell(id); }

    // A replacement routine installed in the engine's call table takes precedence over TSCFIX.
    // Either one returns its results through the references to r.
    void tscfix(float side, Result& r) {
        auto& calls = e_.tubesheets.fx.calls;
        if (calls.TSCFIX)
            calls.TSCFIX(e_, side, r.r1, r.r2, r.cases);
        else
            TSCFIX(e_, side, r.r1, r.r2, r.cases);
    }

    // The unsupported tube span for buckling.
    float tubeSpan() const {
        namespace bd = cells::bundle;
        const float l = m_.M(bd::TubeLength);
        const float in9 = m_.M(bd::BaffleSpacingIn), mid = m_.M(cells::bundle::BaffleSpacing),
                    out11 = m_.M(bd::BaffleSpacingOut);
        // End spans count at 0.7 and the middle span in full. With inlet 400, middle 300 and
        // outlet 350, a, b and d are 700, 600 and 650, so the largest of 490, 455 and 600 gives
        // 600. For baffle type 4 and above single spacings are used: 280, 245 and 300 give 300.
        float a = mid + in9, b = 2.f * mid, d = mid + out11;
        if (m_.M(bd::BaffleType) >= 4.f) {
            a = in9;
            b = mid;
            d = out11;
        }
        float span = std::max({0.7f * a, 0.7f * d, b});
        // Written as a negated comparison so that NaN also falls back to half the tube length, as
        // missing spacings do. The return then caps every span at that half: a 600 span in a tube
        // of 1000 becomes 500.
        if (!(span > 0.f)) span = 0.5f * l;
        return std::min(0.5f * l, span);
    }

    // Inside diameter and thickness of the channel at tubesheet i: the head cylinder, or
    // the cover when the cylinder has no diameter or thickness.
    void channel(int i, float& id, float& t) const {
        const long cyl = slot::FrontHeadCylinder + i, cover = slot::FrontCover + i;
        const float od = m_.M(col::OD, cyl), tc = m_.M(col::Thickness, cyl);
        // The inside diameter is the outside one less two walls: 600 with a wall of 10 gives 580.
        // Zero marks a cylinder that is absent.
        id = (od == 0.f || tc == 0.f) ? m_.M(col::OD, cover) - 2.f * m_.M(col::Thickness, cover)
                                      : od - 2.f * tc;
        t = tc != 0.f ? tc : m_.M(col::Thickness, cover);
    }

    // Words under `front` are common to both tubesheets and stay in the record for the rear pass.
    // Words under `!again` are left alone in the repeated front pass, which continues with what
    // the earlier passes left there. Moving a word in or out of these conditions changes what the
    // later passes calculate with.
    void fill(int i, bool again) {
        const bool front = i == 0;
        const long fl17 = slot::FrontCoverFlange + i, ring = slot::FirstLooseRing + i;
        const float fm = m_.M(col::Material, fl17), rm = m_.M(col::Material, ring);
        // A flange material without a loose ring gives 2, and both together give 3. Without a
        // flange material the result is 1, whether or not a ring has one.
        cw(rw::Configuration) = (fm > 0.f && rm == 0.f) ? 2.f : (fm > 0.f && rm > 0.f) ? 3.f : 1.f;
        cw(rw::MaterialClass) = 0.f;
        if (front) {
            cw(rw::TubeWall) = m_.M(cells::bundle::TubeWall);
            cw(rw::TubeOD) = m_.M(cells::bundle::TubeOD);
            cw(rw::TubeCount) = m_.M(cells::bundle::TubeCount);
            cw(rw::TubePitch) = m_.M(cells::bundle::TubePitch);
            cw(rw::TubePattern) = m_.M(cells::bundle::TubeLayoutCode);
            cw(rw::TubeLength) = m_.M(cells::bundle::TubeLength);
            cw(rw::TubeSpan) = tubeSpan();
            cw(rw::ShellCorrosion) = m_.M(cells::side::Corrosion, slot::ShellSide);
            cw(rw::TubeCorrosion) = m_.M(cells::side::Corrosion, slot::TubeSide);
            cw(rw::TshShellSideAllowance) = m_.M(tsc::FrontTshCorAllowSS);
            cw(rw::TshTubeSideAllowance) = m_.M(tsc::FrontTshCorAllowTS);
            if (!again) {
                cw(rw::ShellTolerance) = m_.M(cells::side::ShellSideStd1754);
                cw(rw::ChannelTolerance) = m_.M(cells::side::TubeSideStd1753);
            }
        }
        cw(rw::GrooveDepth) = m_.M(tsc::TubeSideRecess, slot::FrontTubesheet + i);
        if (front) {
            cw(rw::JointStiffness) = m_.M(ej::BellowsSpringRateNew);
            cw(rw::JointStiffness + 1) = 0.f;
        }
        float id = 0.f, t = 0.f;
        channel(i, id, t);
        // Both words of each pair start from the same value.
        cw(rw::ChannelID) = cw(rw::ChannelID + 1) = id;
        cw(rw::ChannelThickness) = cw(rw::ChannelThickness + 1) = t;
        if (front) {
            const float shellId = m_.M(col::OD, slot::Shell) - 2.f * m_.M(col::Thickness, slot::Shell);
            cw(rw::ShellID) = cw(rw::ShellID + 1) = shellId;
            cw(rw::ShellThickness) = cw(rw::ShellThickness + 1) = m_.M(col::Thickness, slot::Shell);
            cw(rw::JointOD) = m_.M(ej::ExpJointOD);
        }
        // Reset in every pass, so no calculation starts from the thickness the previous one
        // reached.
        cw(rw::StartPass1) = cw(rw::StartPass2) = rc(rc::StartThickness);
        if (front) {
            if (!again) {
                cw(rw::ShellPressure) = rc(rc::ShellSideCombinedPressure);
                cw(rw::TubePressure) = rc(rc::TubeSideCombinedPressure);
                cw(rw::SecondShellPressure) = rc(rc::ShellSideExtPressure);
                cw(rw::SecondTubePressure) = rc(rc::TubeSideExtPressure);
            }
            cw(rw::ShellMetalTemp) = m_.M(cells::side::ShellSideMeanMetalTemp);
            cw(rw::TubeMetalTemp) = m_.M(cells::side::TubeSideMeanMetalTemp);
            cw(rw::TshDesignTemp) = m_.M(cells::general::TubesheetDesignTemp);
            cw(rw::ShellDesignTemp) = m_.M(cells::side::ShellSideDesignTemp);
            cw(rw::ChannelDesignTemp) = m_.M(cells::side::TubeSideDesignTemp);
            cw(rw::TubeDesignTemp) = m_.M(cells::general::TubesheetDesignTemp);
            cw(rw::ReferenceTemp) = fx::kAmbientOtherCodes;
            cw(rw::ShellExpansion) = 0.f;
            cw(rw::TubeExpansion) = 0.f;
        }
        cw(rw::TshMaterial) = m_.M(col::Material, slot::FrontTubesheet + i);
        if (front) cw(rw::ShellMaterial) = m_.M(col::Material, slot::Shell);
        const float cylMat = m_.M(col::Material, slot::FrontHeadCylinder + i);
        cw(rw::ChannelMaterial) =
            cylMat == 0.f ? m_.M(col::Material, slot::FrontCover + i) : cylMat;
        if (front) cw(rw::TubeMaterial) = m_.M(cells::bundle::TubeMaterial);
        cw(rw::TshAllowable) = in(in::TshAllowableGiven);
        // Clears a contiguous run of words, so values from the previous tubesheet's materials do
        // not carry over. The run is set by word numbers: reordering the record changes what is
        // cleared.
        for (long w = rw::TshAllowableRef; w <= rw::ChannelAllowable + 1; ++w) cw(w) = 0.f;
        cw(rw::TubeAllowable) = in(in::TubeAllowableGiven);
        for (long w = rw::TubeYield; w <= rw::TubePoisson; ++w) cw(w) = 0.f;
        if (!again) {
            if (front) {
                cw(rw::ThirdShellPressure) = rc(rc::ShellSideDesignPressure);
                cw(rw::ThirdTubePressure) = rc(rc::TubeSideDesignPressure);
            }
        }
        // Both given thicknesses become the larger of the two.
        const float big = std::max(m_.M(tsc::FrontTshThickness), m_.M(tsc::RearTshThickness));
        // Written back to the master as well. With 40 given at the front and 50 at the rear, the
        // front pass raises the front cell to 50 and the rear pass finds 50 in both. A thickness
        // given for one tubesheet only thus applies to both, and two zeros stay 0.
        m_.M(front ? tsc::FrontTshThickness : tsc::RearTshThickness) = big;
        cw(rw::GivenThickness) = big;
        if (front && !again) {
            const float ejtp = m_.M(ej::ExpJointType);
            // Both limits are exclusive: a type equal to either one counts as no joint.
            cw(rw::JointPresent) = (ejtp > fx::kJointBase && ejtp < fx::kJointChosenLimit) ? 1.f : 0.f;
        }
        if (!again) {
            cw(rw::JointInputFirst) = m_.M(ej::ExpJointMaterial);
            cw(rw::JointInputFirst + 1) = m_.M(col::OD, slot::Shell);
            cw(rw::JointInputFirst + 2) = m_.M(ej::BellowsSpringRateNew);
            cw(rw::JointInputFirst + 3) = m_.M(ej::BellowsSpringRateCorroded);
        }
        // These two words are refreshed in every pass, unlike their neighbours, which the repeated
        // front pass leaves as they are.
        cw(rw::JointInputFirst + 4) = m_.M(ej::ExpJointCell119);
        cw(rw::JointInputFirst + 5) = m_.M(ej::ExpJointOuterCylThk);
        if (!again) {
            if (front) cw(rw::JointInputFirst + 6) = in(in::ExpJointAllowableGiven);
            cw(rw::ExpansionRatio) = m_.M(cells::bundle::TubeValue95);
            cw(rw::ExpansionRatio + 1) = 0.f;
            if (front) cw(rw::LowerTotalBound) = 0.f;
        }
        // The body flange at the tubesheet.
        const float h = m_.M(col::TypeCode, slot::FrontHeadCylinder + i);
        if (h < fx::kHeadNoFlangeFirst || h > fx::kHeadNoFlangeLast) {
            // The same slot serves as master column and as key of the stored record. A material
            // above 0 there is the sign that the flange exists and its record is to be read.
            const long key = h == fx::kHeadType34 ? slot::FrontHeadFlange + i : fl17;
            if (m_.M(col::Material, key) > 0.f) {
                std::int64_t status = 0;
                // The read replaces the store's input record, and r below is a reference to that
                // record, not a copy.
                DSKIO(e_, compstore::Read, 0, 5, key, status);
                const auto& r = e_.store.in;
                cw(rw::GasketDiameter) = r(fl::GasketDiameter);
                cw(rw::ExtensionOuterRadius) = r(fl::ExtensionRadius);
                cw(rw::ExtensionLoadRadius) = r(fl::BoltLoadWord7);
                cw(rw::ShellOD) = m_.M(col::OD, slot::Shell);
                cw(rw::ExtensionLineLoad) = r(fl::RuvozValue292);
                cw(rw::ExtensionData66) = r(fl::RuvozValue309);
                cw(rw::ExtensionData67) = r(fl::RuvozValue92);
                cw(rw::ExtensionData68) = r(fl::RuvozValue94);
                if (front && !again) cw(rw::ExtensionEdgeForce) = r(fl::EdgeForce);
            }
        }
        if (!front) cw(rw::LowerTotalBound) = finite(e_.store.in(rv::LowerBound));
    }

    Engine& e_;
    MasterArray& m_;
    // One set per tubesheet, initially all zero. A repeated front pass overwrites set 0, so the
    // warnings reflect the latest pass of each.
    std::array<Checks, 2> checks_{};
};

}  // namespace

// Calculates front, then rear, and repeats only the front when their governing values differ. The
// two "first" outputs keep the first-pass thicknesses, while frontRuvoz takes the repeated one;
// the rear is never repeated, so its two outputs are equal.
void V_CFTSMA(Engine& e, float, float, float, float, float, float, float& frontRuvoz,
              float& rearRuvoz, float& frontFirst, float& rearFirst) {
    // Without the fixed-tubesheet design in this call of the step, the work record holds
    // another calculation's words: start from a clear one.
    if (!e.tubesheets.fx.ranInStep) std::fill_n(&e.store.work(1), fxtsma::work::kWords, 0.f);
    // The flag is used up here: unless it is set again before the next call, that call starts from
    // a cleared work record.
    e.tubesheets.fx.ranInStep = false;
    RuvozDriver d(e);
    const RuvozDriver::Result front = d.pass(0, false);
    frontRuvoz = frontFirst = d.governingThickness();
    const RuvozDriver::Result rear = d.pass(1, false);
    rearRuvoz = rearFirst = d.governingThickness();
    // An exact comparison, so even a last-digit difference triggers the repeat.
    if (front.governing() != rear.governing()) {
        d.pass(0, true);
        frontRuvoz = d.governingThickness();
    }
    d.warnings();
}

}  // namespace kalvo
