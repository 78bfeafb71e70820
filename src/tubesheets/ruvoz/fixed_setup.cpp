// Fixed tubesheet by the RUVOZ rules: the set-up of one design call. What the driver leaves
// at 0 in the work record is looked up in the material data and written back; the values
// fixed for the whole call go to the result records.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/tubes.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/material.h"
#include "core/records/proplookup.h"
#include "core/rc_words.h"
#include "core/records/ruvozfix.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/textutil.h"
#include "tubesheets/ruvoz/comparison.h"
#include "tubesheets/ruvoz/fixed.h"
#include "tubesheets/uhx/bellows.h"

namespace kalvo {
namespace {

namespace wk = ruvozfix::work;
namespace ra = ruvozfix::a;
namespace rb = ruvozfix::b;
namespace lk = matword;

constexpr std::int64_t kStatusLevel = 1;
constexpr float kPerMillion = 1e6f;        // moduli come in 10^6 stress units
constexpr float kHighClass = 3.f;          // material class codes above 3 are class 2
constexpr float kLayoutIntegral = 16.f;    // layout code of configuration 1
constexpr float kLayoutOther = 14.f;
constexpr std::int64_t kPassesWithoutJoint = 3;
constexpr std::int64_t kPassesWithJoint = 2;
constexpr long kUnexpandedJointA = 4;      // joint types without tube expansion
constexpr long kUnexpandedJointB = 5;
constexpr std::string_view kTestDataTag = "41kq";

// The replacement values of the test data set.
constexpr float kTestTubeExpansion = 15.f, kTestShellExpansion = 12.f;
constexpr float kTestTshModulus = 193000.f, kTestTubeModulus = 193700.f;
constexpr float kTestShellModulus = 120000.f, kTestChannelModulus = 130000.f;
constexpr float kTestTshAllowable = 150.f, kTestTubeAllowable = 133.f;
constexpr float kTestJointInput = 100.f, kTestJointID = 1020.f;
constexpr float kTestTubeYield = 241.f, kTestShellAllowable = 110.f;
constexpr float kTestChannelAllowable = 115.f;

class SetUp {
  public:
    SetUp(Engine& e, float k) : e_(e), s_(e.ruvoz.fixed), k_(k) {}
    bool run();
    // From the material look-ups on: the restart after a thickness-dependent material change.
    bool materials();

  private:
    float& W(long w) { return e_.store.work(w); }
    float& A(long w) { return e_.store.out(w); }
    float& B(long w) { return e_.store.in(w); }
    float in(long id) const { return e_.input.cell(id); }
    float mp(long w) const { return e_.materials.matProp(w); }
    // PROP value of `code` for `material` at `temperature`; the result words stay in MatProp.
    float prop(std::int64_t code, float material, float temperature) {
        float t = temperature;
        PROP(e_, code, material, t, 0.f, 0.f);
        return mp(matword::PropValue);
    }
    void statusLine(const std::string& text) { ruvozStatusLine(e_, kStatusLevel, text); }
    const char* side() const { return k_ == 1.f ? "front" : "rear"; }

    void entry();
    void lookUps();
    void band();
    void tubeJoint();
    void testData();
    bool expansionJoint();

    Engine& e_;
    RuvozFixState& s_;
    float k_;
};

void SetUp::entry() {
    const std::int32_t n = static_cast<std::int32_t>(ruvozfix::kRecordSize);
    FILLI(std::span<float>(e_.store.out.data(), ruvozfix::kRecordSize), n, 0.f);
    FILLI(std::span<float>(e_.store.in.data(), ruvozfix::kRecordSize), n, 0.f);
    // The chosen chart and material lookups outlive the call's values.
    auto chart = std::move(s_.chart);
    auto materialFor = std::move(s_.materialFor);
    s_ = RuvozFixState{};
    s_.chart = std::move(chart);
    s_.materialFor = std::move(materialFor);
    s_.k = k_;
    // Allowance words: tube side, the larger of groove and tube-side allowance, shell side.
    B(rb::TubeSideAllowance) = W(wk::TshTubeSideAllowance);
    B(rb::EntryReduction) = std::max(W(wk::GrooveDepth), W(wk::TshTubeSideAllowance));
    B(rb::ShellSideAllowance) = W(wk::TshShellSideAllowance);
    // Start thicknesses: a given thickness less both tubesheet allowances starts both passes.
    s_.startPass1 = W(wk::StartPass1);
    s_.startPass2 = W(wk::StartPass2);
    if (W(wk::GivenThickness) > 0.f) {
        s_.startPass1 = s_.startPass2 = W(wk::GivenThickness) - W(wk::TshTubeSideAllowance) -
                                        W(wk::TshShellSideAllowance);
    }
    // Material class from the general data of the tubesheet material.
    if (W(wk::MaterialClass) == 0.f) {
        prop(propcode::GeneralData, W(wk::TshMaterial), W(wk::TshDesignTemp));
        W(wk::MaterialClass) = mp(matword::PropClass) > kHighClass ? 2.f : 1.f;
    }
}

void SetUp::lookUps() {
    // Tubesheet allowable at the design temperature; when it is looked up, the material
    // valid for the thickness may replace the tubesheet material (a positive, different
    // number only: 0 or less means no replacement).
    if (W(wk::TshAllowable) == 0.f) {
        const float replacement = prop(propcode::ForSize, W(wk::TshMaterial), W(wk::TshDesignTemp));
        if (replacement > 0.f && replacement != W(wk::TshMaterial)) W(wk::TshMaterial) = replacement;
        W(wk::TshAllowable) = prop(propcode::Allowable, W(wk::TshMaterial), W(wk::TshDesignTemp));
        B(rb::DesignLookup2) = mp(lk::AllowableAnswer2);
        B(rb::DesignLookup3) = mp(lk::AllowableAnswer3);
        B(rb::DesignLookup4) = mp(lk::AllowableAnswer4);
        s_.thicknessCheckArmed = true;
    }
    if (B(rb::TshYield) <= 0.f)
        B(rb::TshYield) = prop(propcode::Yield, W(wk::TshMaterial), W(wk::TshDesignTemp));
    B(rb::BandMaterial) = in(in::ShellBandMaterial);
    if (B(rb::BandMaterial) > 0.f) {
        const float band = B(rb::BandMaterial);
        B(rb::BandAllowable) = prop(propcode::Allowable, band, W(wk::ShellDesignTemp));
        B(rb::BandModulus) = prop(propcode::Modulus, band, W(wk::ShellDesignTemp)) * kPerMillion;
        B(rb::BandExpansion) = prop(propcode::Expansion, W(wk::ShellMaterial), W(wk::ShellMetalTemp));
    }
    if (W(wk::TshAllowableRef) == 0.f) {
        W(wk::TshAllowableRef) = prop(propcode::Allowable, W(wk::TshMaterial), W(wk::ReferenceTemp));
        B(rb::RefLookup2) = mp(lk::AllowableAnswer2);
        B(rb::RefLookup3) = mp(lk::AllowableAnswer3);
        B(rb::RefLookup4) = mp(lk::AllowableAnswer4);
    }
    if (B(rb::TshYieldRef) <= 0.f)
        B(rb::TshYieldRef) = prop(propcode::Yield, W(wk::TshMaterial), W(wk::ReferenceTemp));
    if (W(wk::ChannelAllowable) == 0.f)
        W(wk::ChannelAllowable) = prop(propcode::Allowable, W(wk::ChannelMaterial), W(wk::ChannelDesignTemp));
    if (W(wk::ShellAllowable) == 0.f)
        W(wk::ShellAllowable) = prop(propcode::Allowable, W(wk::ShellMaterial), W(wk::ShellDesignTemp));
    if (W(wk::TubeAllowable) == 0.f) {
        W(wk::TubeAllowable) = prop(propcode::Allowable, W(wk::TubeMaterial), W(wk::TubeDesignTemp));
        B(rb::TubeLookup2) = mp(lk::AllowableAnswer2);
        B(rb::TubeLookup3) = mp(lk::AllowableAnswer3);
        B(rb::TubeLookup4) = mp(lk::AllowableAnswer4);
    }
    if (W(wk::TubeYield) == 0.f)
        W(wk::TubeYield) = prop(propcode::Yield, W(wk::TubeMaterial), W(wk::TubeDesignTemp));
    B(rb::TubeYield) = W(wk::TubeYield);
    // Moduli of tubes, tubesheet, shell and channel; then their Poisson's ratios.
    struct Part {
        long material, temperature, modulus, poisson;
    };
    constexpr Part kParts[] = {{wk::TubeMaterial, wk::TubeDesignTemp, wk::TubeModulus, wk::TubePoisson},
                               {wk::TshMaterial, wk::TshDesignTemp, wk::TshModulus, wk::TshPoisson},
                               {wk::ShellMaterial, wk::ShellDesignTemp, wk::ShellModulus, wk::ShellPoisson},
                               {wk::ChannelMaterial, wk::ChannelDesignTemp, wk::ChannelModulus,
                                wk::ChannelPoisson}};
    for (const Part& p : kParts)
        if (W(p.modulus) == 0.f)
            W(p.modulus) = prop(propcode::Modulus, W(p.material), W(p.temperature)) * kPerMillion;
    for (const Part& p : kParts) {
        if (W(p.poisson) != 0.f) continue;
        prop(propcode::GeneralData, W(p.material), W(p.temperature));
        W(p.poisson) = mp(matprop::Poisson);
    }
    if (W(wk::ShellExpansion) == 0.f)
        W(wk::ShellExpansion) = prop(propcode::Expansion, W(wk::ShellMaterial), W(wk::ShellMetalTemp));
    if (W(wk::TubeExpansion) == 0.f)
        W(wk::TubeExpansion) = prop(propcode::Expansion, W(wk::TubeMaterial), W(wk::TubeMetalTemp));
    B(rb::ShellAllowable322) = W(wk::ShellAllowable);
    s_.channelAllowable = W(wk::ChannelAllowable);
    s_.shellPressure = W(wk::ShellPressure);
    s_.tubePressure = W(wk::TubePressure);
}

// A thicker shell band next to the tubesheet: its effective thickness, and the shell's
// values for what the band's material does not give.
void SetUp::band() {
    if (!(in(in::ShellBandThickness) > 0.f)) return;
    const float cb = in(in::BandCorrosion) > 0.f ? in(in::BandCorrosion) : W(wk::ShellCorrosion);
    B(rb::BandWall) = in(in::ShellBandThickness) - cb - W(wk::ShellTolerance);
    if (!(B(rb::BandModulus) > 0.f)) B(rb::BandModulus) = W(wk::ShellModulus);
    if (!(B(rb::BandExpansion) > 0.f)) B(rb::BandExpansion) = W(wk::ShellExpansion);
    if (!(B(rb::BandAllowable) > 0.f)) B(rb::BandAllowable) = W(wk::ShellAllowable);
    if (!(B(rb::BandMaterial) > 0.f)) B(rb::BandMaterial) = W(wk::ShellMaterial);
}

void SetUp::tubeJoint() {
    const float code = e_.master.M(cells::bundle::TubeJointType);
    s_.jointType = toInt(code);
    float rho = W(wk::ExpansionRatio);
    if (!(rho > 0.f && rho <= 1.f)) rho = 1.f;
    if (s_.jointType == kUnexpandedJointA || s_.jointType == kUnexpandedJointB) rho = 0.f;
    B(rb::ExpansionRatio) = rho;
    B(rb::MeanAllowable) = std::min(W(wk::TshAllowable), W(wk::TubeAllowable));
}

// The test data set: fixed material values in place of the looked-up ones.
void SetUp::testData() {
    if (e_.run.trace.word(TraceCtl::kTraceWord) != kTestDataTag) return;
    W(wk::TubeExpansion) = kTestTubeExpansion;
    W(wk::ShellExpansion) = kTestShellExpansion;
    W(wk::TshModulus) = kTestTshModulus;
    W(wk::TubeModulus) = kTestTubeModulus;
    W(wk::ShellModulus) = kTestShellModulus;
    W(wk::ChannelModulus) = kTestChannelModulus;
    B(rb::ExpansionRatio) = 0.f;
    W(wk::TshAllowable) = kTestTshAllowable;
    W(wk::TubeAllowable) = kTestTubeAllowable;
    B(rb::MeanAllowable) = std::min(kTestTshAllowable, kTestTubeAllowable);
    W(wk::JointInput78) = kTestJointInput;
    B(rb::JointID) = kTestJointID;
    W(wk::TubeYield) = kTestTubeYield;
    B(rb::ShellAllowable322) = kTestShellAllowable;
    s_.channelAllowable = kTestChannelAllowable;
    statusLine(std::string("RUVOZ fixed tubesheet, ") + side() +
               ": the test data set replaces the material values of this design");
}

bool SetUp::expansionJoint() {
    if (!(W(wk::JointPresent) >= 1.f)) return true;
    // The U-shaped bellows of the joint, designed (or checked) from the joint inputs the
    // driver passed on: material, shell outside diameter, the given spring rates, height,
    // ply thickness and allowable; the joint's inside diameter in and out.
    RuvozBellowsArgs a;
    a.material = W(wk::JointInputFirst);
    a.shellOD = W(wk::JointInputFirst + 1);
    a.givenSpringRate1 = W(wk::JointInputFirst + 2);
    a.givenSpringRate2 = W(wk::JointInputFirst + 3);
    a.givenHeight = W(wk::JointInputFirst + 4);
    a.givenThickness = W(wk::JointInputFirst + 5);
    a.givenAllowable = W(wk::JointInputFirst + 6);
    a.insideDiameter = B(rb::JointID);
    const RuvozBellowsEnd end = TSCDAT(e_, a);
    W(wk::JointInputFirst) = a.material;
    const bool designed = end == RuvozBellowsEnd::Designed || end == RuvozBellowsEnd::LifeShort;
    if (designed) {
        B(rb::JointHeight) = std::isfinite(a.height) ? a.height : 0.f;
        B(rb::JointID) = std::isfinite(a.insideDiameter) ? a.insideDiameter : 0.f;
        s_.jointWall = std::isfinite(a.ply) ? a.ply : 0.f;
        if (!(W(wk::JointStiffness) > 0.f) && std::isfinite(a.springRate1))
            W(wk::JointStiffness) = a.springRate1;
    }
    if (W(wk::JointStiffness) > 0.f) {
        B(rb::JointStiffness) = W(wk::JointStiffness);
        return true;
    }
    // Neither a given stiffness nor a bellows design: the tubesheet cannot be designed. A
    // design that stopped for a chart curve the installation lacks names the curve.
    statusLine(std::string("RUVOZ fixed tubesheet, ") + side() +
               ": the expansion joint has no axial stiffness (none given and the bellows "
               "design gave none); the tubesheet is not designed");
    if (end == RuvozBellowsEnd::ChartMissing) {
        PUTMSG(e_, code::msgno::BellowsChartCurveMissing, msg::Error, 0, 0, 0, a.missingCurve,
               a.neededC2);
        // The tubesheet's rows print N/D, and the list of the parts not designed names it.
        noteLackingValue(e_, kChartLacking, W(wk::TshMaterial), W(wk::TshDesignTemp),
                         "has no bellows chart curve in the installation's data");
    } else {
        // The Error names the tubesheet as not designed: its MAWP rows print N/D. The bellows
        // design may have posted it already, for a material that lacks a value.
        const long tubesheet = static_cast<long>(e_.run.rc(rc::CurrentComponent));
        if (designStoppedBy(e_, tubesheet) != code::msgno::BellowsDataMissing) {
            PUTMSG(e_, code::msgno::BellowsDataMissing, msg::Error);
            markNotDesigned(e_, tubesheet, code::msgno::BellowsDataMissing);
        }
    }
    s_.stopped = true;
    return false;
}

bool SetUp::run() {
    entry();
    return materials();
}

bool SetUp::materials() {
    lookUps();
    band();
    tubeJoint();
    A(ra::LayoutCode) = W(wk::Configuration) == 1.f ? kLayoutIntegral : kLayoutOther;
    s_.passCount = W(wk::JointPresent) >= 1.f && W(wk::JointStiffness) > 0.f ? kPassesWithJoint
                                                                            : kPassesWithoutJoint;
    testData();
    B(rb::TubeWall) = W(wk::TubeWall);
    B(rb::TubeOD) = W(wk::TubeOD);
    B(rb::TubeModulus) = W(wk::TubeModulus);
    B(rb::TshModulus) = W(wk::TshModulus);
    // Effective tube hole diameter: the tube wall counts by the expansion ratio and the
    // tube-to-plate ratios of modulus and allowable.
    const float dt = W(wk::TubeOD), et = W(wk::TubeWall);
    const float bare = dt - 2.f * et;
    float dstar = bare;
    if (W(wk::TshModulus) > 0.f && W(wk::TshAllowable) > 0.f) {
        const float expanded = dt - 2.f * et * (W(wk::TubeModulus) / W(wk::TshModulus)) *
                                        (W(wk::TubeAllowable) / W(wk::TshAllowable)) *
                                        B(rb::ExpansionRatio);
        if (std::isfinite(expanded)) dstar = std::max(expanded, bare);
    }
    if (!(dstar > 0.f)) dstar = dt;
    B(rb::HoleDiameter) = std::isfinite(dstar) ? dstar : 0.f;
    return expansionJoint();
}

}  // namespace

bool tscfixSetUp(Engine& e, float k) {
    SetUp s(e, k);
    return s.run();
}

bool tscfixMaterials(Engine& e) {
    SetUp s(e, e.ruvoz.fixed.k);
    return s.materials();
}

}  // namespace kalvo
