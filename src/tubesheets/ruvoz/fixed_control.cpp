// Fixed tubesheet by the RUVOZ rules: the control of one design call. The seven load cases
// run in passes without (pass index 1) and with (2) the flexibility of the expansion joint;
// each failing evaluation raises the effective thickness h by the plate step and evaluates
// the case again. The governing load case writes its result keys and is kept in snapshots
// of both records; the final stage restores them, adds the per-case tables, rounds the
// total thickness and re-checks the final pass at it, and stores the records.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/codes.h"
#include "core/rc_words.h"
#include "core/records/material.h"
#include "core/records/ruvozfix.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "run/results.h"
#include "tubesheets/ruvoz/comparison.h"
#include "tubesheets/ruvoz/fixed.h"

namespace kalvo {
namespace {

namespace wk = ruvozfix::work;
namespace ra = ruvozfix::a;
namespace rb = ruvozfix::b;
namespace tb = ruvozfix::table;
using ruvozfix::perCase;

constexpr std::int64_t kStatusLevel = 1;
constexpr long kCases = ruvozfix::kCases;
constexpr std::int64_t kMaxRaises = 2000;
constexpr std::int64_t kMaxMaterialChanges = 10;
constexpr float kUpward = 1.f;
constexpr float kGoverningMarker = 2.f;
constexpr auto kShearTable = static_cast<std::size_t>(tb::ShearRequired);
constexpr auto kBendingTable = static_cast<std::size_t>(tb::BendingRequired);
constexpr float kTubeLimitFactor = 1.5f, kEdgeLimitFactor = 3.f;

// The ten thickness-driving checks F1 to F10, as the status log names them.
constexpr std::array<std::string_view, 10> kCheckNames = {"tubesheet bending",
                                                          "tubesheet shear",
                                                          "tube-to-tubesheet joint",
                                                          "tube equivalent stress",
                                                          "shell axial compression",
                                                          "shell equivalent stress",
                                                          "shell bending at the tubesheet",
                                                          "channel stress at the tubesheet",
                                                          "outer tube buckling",
                                                          "inner tube buckling"};

// The thirteen per-case tables the pass summary reads: their buffer (true: CompRecIn), the
// base of their per-case words, the base of their pass word, and whether the smallest value
// (0 when positive) is kept instead of the largest.
struct SummaryTable {
    bool in;
    long caseBase, passBase;
    bool smallest;
};
constexpr SummaryTable kSummary[] = {
    {false, ra::CaseShearRequired, rb::PassShearRequired, false},
    {false, ra::CaseBendingPressure, rb::PassBendingPressure, false},
    {false, ra::CaseBendingThermal, rb::PassBendingThermal, false},
    {false, ra::CaseReserved, rb::PassReserved, false},
    {false, ra::CaseTubeEqB0, rb::PassTubeEqB0, false},
    {false, ra::CaseTubeB1, rb::PassTubeB1, true},
    {false, ra::CaseTubeB2, rb::PassTubeB2, true},
    {false, ra::CaseTubeEqB, rb::PassTubeEqB, false},
    {true, rb::CaseShellEqB2, rb::PassShellEqB2, false},
    {true, rb::CaseShellB1, rb::PassShellB1, true},
    {true, rb::CaseShellEqB1, rb::PassShellEqB1, false},
    {true, rb::CaseJunctionEq, rb::PassJunctionEq, false},
    {true, rb::CaseChannelEq, rb::PassChannelEq, false},
};

// The pass flags of the edge-load groups, by group (tubes, shell, shell junction, channel
// junction).
constexpr long kPassFlags[] = {ra::PassFlagTubes, ra::PassFlagShell, ra::PassFlagShellJunction,
                               ra::PassFlagChannelJunction};

float fin(float v) {
    return std::isfinite(v) ? v : 0.f;
}
float quot(float a, float b) {
    return b != 0.f ? fin(a / b) : 0.f;
}
std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

class Control {
  public:
    explicit Control(Engine& e) : e_(e), s_(e.ruvoz.fixed) {}
    void run(float& withoutJoint, float& withJoint);

  private:
    enum class Run { Done, Restart };

    float W(long w) const { return e_.store.work(w); }
    float& A(long w) { return e_.store.out(w); }
    float& B(long w) { return e_.store.in(w); }
    bool given() const { return W(wk::GivenThickness) > 0.f; }
    float& start(long p) { return p == 1 ? s_.startPass1 : s_.startPass2; }
    float step() const { return e_.run.rc(rc::LengthStep); }
    const char* side() const { return s_.k == 1.f ? "front" : "rear"; }
    void statusLine(const std::string& text) {
        ruvozStatusLine(e_, kStatusLevel,
                        std::string("RUVOZ fixed tubesheet, ") + side() + ": " + text);
    }
    bool anyCheckFailed() const {
        return std::any_of(s_.checkFlags.begin(), s_.checkFlags.end(),
                           [](float f) { return f != 0.f; });
    }

    Run passes();
    Run thicknessRun(long p);
    void skippedPass();
    void caseLoop(long p);
    bool mayRaise(float next) const;
    void stopRaises(long c);
    void governing(long c);
    void resultKeys();
    Run materialCheck(long p);
    void limits();
    void summary(long p);
    void passEnd(long p, bool evaluated);
    void finalStage();
    void records();
    struct Required {
        float shear = 0.f, bending = 0.f;
    };
    Required required() const;
    void requiredNet();

    Engine& e_;
    RuvozFixState& s_;
    float h_ = 0.f;
    long finalPass_ = 1;
    bool evaluated_ = false;
    float withoutJoint_ = 0.f, withJoint_ = 0.f;
};

// The pass loop n = 1, 2, ... while n is below the pass count; the third pass has index 1.
Control::Run Control::passes() {
    for (std::int64_t n = 1;; ++n) {
        const long p = n == 2 ? 2 : 1;
        h_ = fin(start(p));
        for (long f : kPassFlags) A(f + p) = 0.f;
        A(ra::PassGivenTooThin + p) = 0.f;
        if (thicknessRun(p) == Run::Restart) return Run::Restart;
        summary(p);
        passEnd(p, evaluated_);
        finalPass_ = p;
        if (n >= s_.passCount) return Run::Done;
    }
}

// One thickness run of pass p at h.
Control::Run Control::thicknessRun(long p) {
    evaluated_ = false;
    if (p == 2 && !(W(wk::JointStiffness) > 0.f)) {
        skippedPass();
        return Run::Done;
    }
    tscfixPlate(e_, h_);
    caseLoop(p);
    evaluated_ = true;
    if (materialCheck(p) == Run::Restart) return Run::Restart;
    limits();
    return Run::Done;
}

// A pass with the joint's flexibility but no joint stiffness: its case words are 0.
void Control::skippedPass() {
    for (const SummaryTable& t : kSummary)
        for (long c = 1; c <= ruvozfix::kSummaryCaseWords; ++c)
            (t.in ? B(perCase(t.caseBase, c)) : A(perCase(t.caseBase, c))) = 0.f;
}

// The case loop: each failing evaluation raises h by the plate step and evaluates the case
// again; a given thickness is only checked.
void Control::caseLoop(long p) {
    for (long c = 1; c <= kCases; ++c) {
        for (;;) {
            tscfixCase(e_, h_, p, c);
            if (!anyCheckFailed()) break;
            if (given()) {
                if (!ruvozComparison(e_)) PUTMSG(e_, code::msgno::RuvozFixThin, msg::Warning);
                A(ra::PassGivenTooThin + p) = 1.f;
                break;
            }
            if (s_.raisesStopped) break;
            const float next = h_ + step();
            if (!mayRaise(next)) {
                stopRaises(c);
                break;
            }
            s_.lastIncreaseCase = static_cast<float>(c);
            s_.lastIncreaseIndex = static_cast<float>(c);
            h_ = next;
            ++s_.raises;
            s_.checkFlags = {};
        }
        s_.checkFlags = {};
        governing(c);
    }
}

// A raise is made while it grows h, keeps h within the corroded shell inside diameter and
// leaves a positive tube length between the tubesheets, up to the cap of raises per call.
bool Control::mayRaise(float next) const {
    if (s_.raises >= kMaxRaises) return false;
    if (!(next > h_) || !std::isfinite(next)) return false;
    if (next > s_.plate.shellID) return false;
    return W(wk::TubeLength) - 2.f * (next - W(wk::TshShellSideAllowance)) > 0.f;
}

void Control::stopRaises(long c) {
    s_.raisesStopped = true;
    if (!ruvozComparison(e_)) PUTMSG(e_, code::msgno::RuvozFixThin, msg::Warning);
    std::string failing;
    for (std::size_t f = 0; f < s_.checkFlags.size(); ++f)
        if (s_.checkFlags[f] != 0.f)
            failing += (failing.empty() ? "" : ", ") + std::string(kCheckNames[f]);
    statusLine("the thickness raises stopped at h = " + number(h_) + " after " +
               std::to_string(s_.raises) + " raises; load case " + std::to_string(c) +
               " still fails: " + failing + "; the thickness reached is kept");
}

// The governing test of the evaluation of case c and, when it governs, its results.
void Control::governing(long c) {
    const RuvozFixCase& r = s_.last;
    const float required = r.bendingRequired;
    const float increase = s_.lastIncreaseCase;
    const bool governs =
        increase == static_cast<float>(c) ||
        (increase == 0.f && (required > s_.largestRequired || h_ > B(rb::GoverningThickness)));
    if (!governs) return;
    B(rb::GoverningCase) = increase > 0.f ? increase : static_cast<float>(c);
    B(rb::GoverningMarker) = kGoverningMarker;
    B(rb::GoverningPressure) = fin(r.pe);
    B(rb::GoverningThickness) = h_;
    s_.largestRequired = required;
    resultKeys();
    const float allowance = W(wk::TshShellSideAllowance), groove = s_.plate.tubeSideReduction;
    requiredNet();
    A(ra::NetThickness) = h_ - allowance - groove;
    A(ra::ThicknessLessGroove) = h_ - groove;
    A(ra::NetThickness490) = h_ - allowance - groove;
    A(ra::GrooveReduction) = groove;
    A(ra::AllowanceAndGroove) = allowance + groove;
    A(ra::ThicknessWord) = h_;
    if (given()) A(ra::ThicknessWord) = A(ra::GivenThicknessCopy) = W(wk::GivenThickness);
    std::copy(e_.store.out.data(), e_.store.out.data() + ruvozfix::kRecordSize,
              s_.snapshotOut.begin());
    std::copy(e_.store.in.data(), e_.store.in.data() + ruvozfix::kRecordSize,
              s_.snapshotIn.begin());
}

// The result keys of the governing case (a value of exactly 0 is not written).
void Control::resultKeys() {
    const RuvozFixCase& r = s_.last;
    const RuvozFixTerms& t = s_.terms;
    const RuvozFixPlate& pl = s_.plate;
    WriteResultInt(e_, "CalcResIndex", static_cast<std::int32_t>(toInt(B(rb::GoverningCase))));
    const std::pair<std::string_view, float> keys[] = {
        {"TubSh_Pe", r.pe},
        {"TubSh_xMuStar", t.ligamentStar},
        {"TubSh_EquivDia", pl.equivalentDiameter},
        {"TubSh_6FmMax", quot(1.f, t.z2)},
        {"TubSh_Xa", t.bigXa},
        {"TubSh_thk", h_},
        {"TubSh_Sigma", r.sigma},
        {"TubSh_Sigma_Max", r.sigmaLimit},
        {"TubSh_Tau", r.tau},
        {"TubSh_Tau_Max", pl.shearLimit},
        {"TubSh_Sigma_to", r.tubeOuter},
        {"TubSh_Sigma_ti", r.tubeInner},
        {"TubSh_Sigma_to_Max", r.jointAllowable},
        {"TubSh_Sigma_to_Max_Comp", r.bucklingAllowable},
        {"TubSh_SigmaTtheta", r.tubeHoop},
        {"TubSh_SigmaTr", r.tubeRadial},
        {"TubSh_SigtEquiv", r.tubeEquivalent},
        {"TubSh_SigtEquiv_Max", r.tubeLimit},
        {"TubSh_Sigma_sm", r.shellMembrane},
        {"TubSh_Sigma_sm_Max_Comp", r.shellMembrane > 0.f ? 0.f : r.shellCompressive},
        {"TubSh_SigmaStheta", r.shellHoop},
        {"TubSh_SigmaSr", r.shellRadial},
        {"TubSh_SigSEquiv", r.shellEquivalent},
        {"TubSh_SigSEquiv_Max", r.shellLimit},
        {"TubSh_Sigma_sb", r.shellBending},
        {"TubSh_SigSEquiv_1", r.shellEquivalent1},
        {"TubSh_SigSEquiv_1_Max", r.shellBendingLimit},
        {"TubSh_Sigma_cm", r.channelMembrane},
        {"TubSh_Sigma_cb", r.channelBending},
        {"TubSh_SigCEquiv", r.channelEquivalent},
        {"TubSh_SigCEquiv_Max", r.channelLimit},
        {"TubSh_Factor", quot(1.f, 4.f * t.ligamentStar * t.z2)},
        {"TubSh_J", t.j},
        {"TubSh_Gamma", r.gamma},
    };
    for (const auto& [key, value] : keys) WriteResultReal(e_, key, fin(value));
}

// The material valid for the thickness reached: another number restarts the call from the
// material look-ups with pass 1, up to the cap of changes per call.
Control::Run Control::materialCheck(long p) {
    if (!s_.thicknessCheckArmed) return Run::Done;
    const float material = W(wk::TshMaterial);
    float other = 0.f;
    if (s_.materialFor) {
        other = s_.materialFor(e_, material, h_);
    } else {
        float temperature = W(wk::TshDesignTemp);
        PROP(e_, propcode::ForSize, material, temperature, h_, 0.f);
        other = e_.materials.matProp(matword::PropValue);
    }
    if (!(other > 0.f) || other == material) return Run::Done;
    if (s_.materialChanges >= kMaxMaterialChanges) {
        if (!s_.materialsStopped)
            statusLine("the tubesheet material changed " + std::to_string(kMaxMaterialChanges) +
                       " times with the thickness; material " + number(material) +
                       " stands, material " + number(other) + " is not taken");
        s_.materialsStopped = true;
        return Run::Done;
    }
    ++s_.materialChanges;
    e_.store.work(wk::TshMaterial) = other;
    start(p) = h_;
    e_.store.work(wk::TshAllowable) = 0.f;
    e_.store.work(wk::TshAllowableRef) = 0.f;
    s_.roundedPass = 0;
    return Run::Restart;
}

// The limits kept for the record.
void Control::limits() {
    const float st = W(wk::TubeAllowable), ss = B(rb::ShellAllowable322);
    B(rb::TubeAllowable233) = st;
    B(rb::BucklingKept234) = B(rb::BucklingKept235) = fin(s_.last.bucklingKept);
    B(rb::TubeLimit236) = kTubeLimitFactor * st;
    B(rb::ShellAllowable237) = ss;
    B(rb::ShellCompressiveB238) = fin(s_.last.shellCompressiveB);
    B(rb::ShellLimit240) = kTubeLimitFactor * ss;
    B(rb::ShellLimit241) = kEdgeLimitFactor * ss;
    B(rb::ChannelLimit242) = kEdgeLimitFactor * s_.channelAllowable;
}

// The pass words of the thirteen per-case tables.
void Control::summary(long p) {
    for (const SummaryTable& t : kSummary) {
        float extreme = 0.f;  // the eighth case word holds 0
        for (long c = 1; c <= kCases; ++c) {
            const float v = t.in ? B(perCase(t.caseBase, c)) : A(perCase(t.caseBase, c));
            extreme = t.smallest ? std::min(extreme, v) : std::max(extreme, v);
        }
        B(t.passBase + p) = extreme;
    }
}

// The pass flags, the pass count and the thickness reached at the end of pass p.
void Control::passEnd(long p, bool evaluated) {
    if (evaluated)
        for (std::size_t g = 0; g < s_.groupFlags.size(); ++g)
            if (s_.groupFlags[g] != 0.f) A(kPassFlags[g] + p) = 1.f;
    if ((A(ra::PassFlagTubes + 1) == 1.f || A(ra::PassFlagShell + 1) == 1.f) &&
        W(wk::JointStiffness) > 0.f)
        s_.passCount = 2;
    start(p) = h_;
    (p == 1 ? withoutJoint_ : withJoint_) = h_;
}

// The final stage: the governing snapshots with the pass flags and summaries of the final
// pass carried over, the per-case tables, the largest required thicknesses and the rounded total.
void Control::finalStage() {
    // Words the passes write after their last snapshot, kept over the restore: the pass
    // flags, the given-thickness flags and the pass summary of both pass indices.
    struct Carried {
        bool in;
        long word;
        float value;
    };
    std::vector<Carried> carried;
    for (long w = ra::PassFlagTubes + 1; w <= ra::PassFlagChannelJunction + 2; ++w)
        carried.push_back({false, w, A(w)});
    for (long p = 1; p <= 2; ++p) {
        carried.push_back({false, ra::PassGivenTooThin + p, A(ra::PassGivenTooThin + p)});
        for (const SummaryTable& t : kSummary)
            carried.push_back({true, t.passBase + p, B(t.passBase + p)});
    }
    std::copy(s_.snapshotOut.begin(), s_.snapshotOut.end(), e_.store.out.data());
    std::copy(s_.snapshotIn.begin(), s_.snapshotIn.end(), e_.store.in.data());
    for (const Carried& c : carried) (c.in ? B(c.word) : A(c.word)) = c.value;
    for (long c = 1; c <= kCases; ++c) {
        const auto i = static_cast<std::size_t>(c - 1);
        for (long m = 0; m < ruvozfix::kCaseTables; ++m)
            B(ruvozfix::caseTable(m, c)) = s_.caseTables[static_cast<std::size_t>(m)][i];
        for (long n = 0; n < static_cast<long>(s_.tubeTables.size()); ++n)
            B(tb::TubeTableFirst + kCases * n + c) = s_.tubeTables[static_cast<std::size_t>(n)][i];
    }
    const Required r = required();
    B(rb::RequiredShear) = r.shear;
    B(rb::RequiredBending) = r.bending;
    requiredNet();
    const float total = h_ + W(wk::TshTubeSideAllowance) + W(wk::TshShellSideAllowance);
    B(rb::RoundedTotal) = std::max(fin(RNDINC(total, kUpward, step())), W(wk::LowerTotalBound));
}

// The largest shear- and bending-required thicknesses of the last evaluation of each case,
// at least 0.
Control::Required Control::required() const {
    Required r;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kCases); ++i) {
        r.shear = std::max(r.shear, s_.caseTables[kShearTable][i]);
        r.bending = std::max(r.bending, s_.caseTables[kBendingTable][i]);
    }
    return r;
}

// The required thickness less the shell-side allowance and the groove reduction: from the
// larger of the two required thicknesses.
void Control::requiredNet() {
    const Required r = required();
    A(ra::RequiredNet) =
        std::max(r.shear, r.bending) - W(wk::TshShellSideAllowance) - s_.plate.tubeSideReduction;
}

void Control::records() {
    const bool front = s_.k == 1.f;
    std::int64_t status = 0;
    DSKIO(e_, compstore::Write, compstore::FromOut, compstore::kMaxRecords,
          front ? ruvozfix::key::FrontOut : ruvozfix::key::RearOut, status);
    DSKIO(e_, compstore::Write, compstore::FromIn, compstore::kMaxRecords,
          front ? ruvozfix::key::FrontIn : ruvozfix::key::RearIn, status);
}

void Control::run(float& withoutJoint, float& withJoint) {
    for (;;) {
        if (passes() == Run::Restart) {
            tscfixMaterials(e_);
            continue;
        }
        bool restart = false;
        for (;;) {
            finalStage();
            if (given() || s_.roundedPass != 0) break;
            h_ = B(rb::RoundedTotal) - W(wk::TshTubeSideAllowance) - W(wk::TshShellSideAllowance);
            s_.roundedPass = 1;
            if (thicknessRun(finalPass_) == Run::Restart) {
                restart = true;
                break;
            }
            summary(finalPass_);
            passEnd(finalPass_, evaluated_);
        }
        if (restart) {
            tscfixMaterials(e_);
            continue;
        }
        records();
        break;
    }
    withoutJoint = withoutJoint_;
    withJoint = withJoint_;
}

}  // namespace

void TSCFIX(Engine& e, float k, float& withoutJoint, float& withJoint, float& passCount) {
    withoutJoint = withJoint = 0.f;
    if (!tscfixSetUp(e, k)) {
        passCount = static_cast<float>(e.ruvoz.fixed.passCount);
        return;
    }
    Control control(e);
    control.run(withoutJoint, withJoint);
    passCount = static_cast<float>(e.ruvoz.fixed.passCount);
}

}  // namespace kalvo
