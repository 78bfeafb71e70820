// The fixed-tubesheet report in the Division 2 form: the tube, joint, shell and channel
// pages. They retrace the rest of the calculation of the governing load case: Ft,min and
// Ft,max, the axial tube stresses and their check, the tube load against the smallest
// allowable joint load, tube buckling, the shell stresses at the tubesheet and, for a
// tubesheet integral with the channel, the channel's, each against its allowable. The pages
// print the tubesheet's record as the analysis stored it; they form only the smallest
// allowable joint load, the larger buckling allowable and the allowables of the closing page.

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxreport.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/fixed_div2_page_writer.h"
#include "tubesheets/uhx/report/fixed_div2_pages.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace rec = uhxfix::rec;

// Value forms of the pages.
constexpr std::string_view kCoefficient = "E00L8800", kXa = "F00L3300", kWhole = "E00L0000",
                           kLength = "E00L8200", kFraction = "E00L4400", kDelta = "E00L7700",
                           kPressure = "E00L2300", kCasePressure = "E00L1300",
                           kStress = "E00L0200";
// Values joined to their unit labels.
constexpr std::string_view kLengthJoined = "E00A8200", kStressJoined = "E00A0200",
                           kLoadJoined = "E00A0000";
constexpr std::string_view kLengthUnit = "D00L01", kStressUnit = "D00L48", kLoadUnit = "D00L33";
// Text fields.
constexpr std::string_view kFlagToken = "W00L80", kWorkToken = "W00L03";

constexpr std::size_t kShortText = 4;  // the flags print 4 characters
constexpr int kFlagSection = 1;        // V_VVOS: the overstress flags
constexpr int kTubeFlag = 70;
constexpr long kLastPressureCase = 3;  // cases 1 to 3: the joint loads without the factor k
// An allowable joint load not given (exactly 0) stands as this value in the comparison.
constexpr float kNoJointAllowable = 1.0e6f;

// The allowable joint loads of the governing case: L1 the weld's, L2 the joint calculation's
// (by the weld kind), L3 and L4 those of the joint type with the untested and the tested
// efficiency; Lmax the smallest, `known` false when no entry is a number other than 0.
struct JointAllowables {
    float l1 = 0.f, l2 = 0.f, l3 = 0.f, l4 = 0.f, lmax = kNoJointAllowable;
    bool known = false;
};

// An index from a stored code: `v` truncated when it lies in 1 to `hi`, else 0 (missing).
long indexIn(float v, long hi) {
    if (!(v >= 1.f) || !(v < static_cast<float>(hi + 1))) return 0;
    return static_cast<long>(v);
}

JointAllowables jointAllowables(const Engine& e, long c) {
    JointAllowables a;
    const auto& jw = e.uhx.joint.words;
    a.l1 = e.master.M(cells::bundle::TubeThroatShear);
    const float kind = e.input.cells(in::TubeWeldKind);
    if (kind == 1.f || kind == 2.f) {
        const bool plain = c <= kLastPressureCase;
        a.l2 = kind == 1.f ? jw(plain ? tshjoint::TubeStrength : tshjoint::TubeStrengthK)
                           : jw(plain ? tshjoint::WeldStrength : tshjoint::WeldStrengthK);
    }
    // The joint type code counts from 1 (0 or less is taken as 1); a code beyond the order
    // list, or an entry of the list outside the table's columns, leaves the column missing.
    const float code = jw(tshjoint::JointType);
    const long t = code < 1.f ? 1 : indexIn(code, tshjoint::JointTypeEntries);
    const long j = t == 0 ? 0
                          : indexIn(jw(tshjoint::FirstJointTypeEntry - 1 + t), tshjoint::kEntries);
    if (j > 0 && c >= 1 && c <= tshjoint::kLoadCases) {
        a.l3 = jw(tshjoint::CaseLoadUntested(j, c));
        a.l4 = jw(tshjoint::CaseLoadTested(j, c));
    }
    bool first = true;
    for (const float l : {a.l1, a.l2, a.l3, a.l4}) {
        if (std::isnan(l)) continue;  // a value that is no number never governs
        if (l != 0.f) a.known = true;
        const float v = l == 0.f ? kNoJointAllowable : l;
        if (first || v < a.lmax) a.lmax = v;
        first = false;
    }
    return a;
}

class TubePages : public Div2PageWriter<TubePages> {
  public:
    using Div2PageWriter::Div2PageWriter;

    void write(std::string_view key) {
        static constexpr Page kPages[] = {
            {"V_RL0032", &TubePages::tubeFactors},   {"V_RL0033", &TubePages::tubeStresses},
            {"V_RL0034", &TubePages::tubeStressesWithoutPe},
            {"V_RL0035", &TubePages::largestTubeStress}, {"V_RL0036", &TubePages::tubeCheck},
            {"V_RL0037", &TubePages::tubeCheck},     {"V_RL0038", &TubePages::jointLoad},
            {"V_RL0039", &TubePages::slenderness},   {"V_RL0040", &TubePages::bucklingFactor},
            {"V_RL0041", &TubePages::none},          {"V_RL0042", &TubePages::elasticBuckling},
            {"V_RL0043", &TubePages::inelasticBuckling},
            {"V_RL0044", &TubePages::bucklingCheck}, {"V_RL0045", &TubePages::shellMembrane},
            {"V_RL0046", &TubePages::shellBending},  {"V_RL0047", &TubePages::channel},
            {"V_RL0048", &TubePages::shellAndChannelCheck},
            {"V_RL0049", &TubePages::shellAndChannelCheck},
            {"V_RL0050", &TubePages::shellCheck},    {"V_RL0051", &TubePages::shellCheck},
        };
        writePage(kPages, key);
    }

  private:

    void coefficients(std::initializer_list<long> words) {
        for (const long n : words) l_.value(kCoefficient, w(n));
    }
    void lengths(std::initializer_list<long> words) {
        for (const long n : words) l_.value(kLength, w(n));
    }
    void stress(float v) { l_.value(kStressJoined, v, kStressUnit); }
    void load(float v) { l_.value(kLoadJoined, v, kLoadUnit); }
    // The flag text of an overstress, or one blank.
    void flag(bool over) {
        if (over)
            l_.text(kFlagToken,
                    VocabText("V_VVOS", e_.report.vocab.setS.c, kFlagSection, kTubeFlag)
                        .substr(0, kShortText));
        else
            l_.b01();
    }

    void tubeFactors() { coefficients({rec::TubeFactorMin, rec::TubeFactorMax}); }

    // sigma_t = ((Ps xs - Pt xt) - Pe Ft) / (xt - xs) with Ft,min and Ft,max; without Pe the
    // rows show Q2 and ao in its place.
    void tubeStressRows(bool withPe) {
        for (const auto& [factor, result] : {std::pair{rec::TubeFactorMin, rec::TubeStress1},
                                             std::pair{rec::TubeFactorMax, rec::TubeStress2}}) {
            l_.value(kCasePressure, ps());
            coefficients({rec::ShellAreaFraction});
            l_.value(kCasePressure, pt());
            coefficients({rec::TubeAreaFraction});
            if (withPe) {
                l_.value(kPressure, w(rec::Pe));
            } else {
                coefficients({rec::Q2});
                lengths({rec::LimitRadius});
            }
            coefficients({factor, rec::TubeAreaFraction, rec::ShellAreaFraction});
            stress(w(result));
        }
    }
    void tubeStresses() { tubeStressRows(true); }
    void tubeStressesWithoutPe() { tubeStressRows(false); }

    void largestTubeStress() {
        l_.value(kStress, w(rec::TubeStress1));
        l_.value(kStress, w(rec::TubeStress2));
        stress(w(rec::TubeStressLargest));
    }

    void tubeCheck() {
        const float largest = w(rec::TubeStressLargest), allowable = w(rec::TubeCaseAllowable);
        stress(largest);
        stress(allowable);
        flag(largest > allowable);
    }

    // W = sigma_t,max pi tt (dt - tt) against the allowable joint loads. A joint load not
    // given prints "-"; when none is given at all, no smallest allowable is printed either.
    void jointLoad() {
        const JointAllowables a = jointAllowables(e_, r_.govCaseForReads());
        l_.value(kStress, w(rec::TubeStressLargest));
        lengths({rec::TubeOD, rec::TubeWallThickness, rec::TubeWallThickness});
        const float tubeLoad = w(rec::TubeLoadCopy);
        load(tubeLoad);
        for (const float l : {a.l1, a.l2, a.l3}) l_.positiveOrDash(kLoadJoined, l, kLoadUnit);
        load(a.l4);
        const auto smallest = [&] {
            l_.valueOrDash(a.known, kLoadJoined, a.lmax, kLoadUnit);
        };
        smallest();
        load(tubeLoad);
        smallest();
    }

    // lt = k l, rt, Ft = lt / rt and Ct.
    void slenderness() {
        const float k = e_.master.M(cells::bundle::TubeSpanFactor),
                    l = e_.master.M(cells::bundle::LongestTubeSpan),
                    lt = e_.master.M(cells::bundle::TubeEffectiveLength);
        l_.value(kLength, k);
        l_.value(kLengthJoined, l, kLengthUnit);
        l_.value(kLength, k);
        l_.value(kLength, l);
        l_.value(kLengthJoined, lt, kLengthUnit);
        lengths({rec::TubeOD, rec::TubeOD, rec::TubeWallThickness});
        l_.value(kLengthJoined, w(rec::TubeGyration), kLengthUnit);
        l_.value(kLength, lt);
        lengths({rec::TubeGyration});
        coefficients({rec::Slenderness});
        l_.value(kWhole, w(rec::TubeModulusCase));
        l_.value(kStress, w(rec::TubeYield));
        coefficients({rec::BucklingCt});
    }

    // Fs = 3.25 - 0.25 (Zd + Q3 Zw) Xa^4, bounded; "-" when no tube is in compression.
    void bucklingFactor() {
        coefficients({rec::Zd, rec::Q3, rec::Zw});
        l_.value(kXa, w(rec::Xa));
        coefficients({rec::FsRaw});
        l_.positiveOrDash(kCoefficient, w(rec::BucklingFs));
    }

    void none() {}

    void bucklingAllowable(long n) {
        l_.valueOrDash(w(n) != 0.f, kStressJoined, w(n), kStressUnit);
    }
    void elasticBuckling() {
        l_.value(kWhole, w(rec::TubeModulusCase));
        coefficients({rec::BucklingFs, rec::Slenderness});
        l_.value(kStress, w(rec::TubeAllowable));
        bucklingAllowable(rec::BucklingEuler);
    }
    void inelasticBuckling() {
        l_.value(kStress, w(rec::TubeYield));
        coefficients({rec::BucklingFs, rec::Slenderness, rec::BucklingCt});
        l_.value(kStress, w(rec::TubeAllowable));
        bucklingAllowable(rec::BucklingInelastic);
    }

    // A compressive sigma_t,min beyond the larger buckling allowable is flagged.
    void bucklingCheck() {
        const float smallest = w(rec::TubeStressCompressive);
        const float stb = std::fmax(w(rec::BucklingEuler), w(rec::BucklingInelastic));
        l_.value(kStress, w(rec::TubeStress1));
        l_.value(kStress, w(rec::TubeStress2));
        stress(smallest);
        stress(std::abs(smallest));
        stress(stb);
        flag(smallest < 0.f && std::abs(smallest) > stb);
    }

    // sigma_s,m = ao^2/((Ds + ts) ts) (Pe + (rho_s^2 - 1)(Ps - Pt)) + as^2/((Ds + ts) ts) Pt.
    // Configuration d closes here; the work texts tell the page so.
    void shellMembrane() {
        const bool d = r_.configLetter == "d";
        l_.text(kWorkToken, d ? "10 " : "11 ");
        l_.text(kWorkToken, d ? "0  " : "1  ");
        lengths({rec::LimitRadius});
        l_.value(kPressure, w(rec::Pe));
        coefficients({rec::ShellRadiusRatio});
        l_.value(kCasePressure, ps());
        l_.value(kCasePressure, pt());
        lengths({rec::ShellDiameterCopy, rec::ShellThicknessGiven, rec::ShellThicknessGiven});
        l_.value(kCasePressure, pt());
        lengths({rec::ShellRadius, rec::ShellDiameterCopy, rec::ShellThicknessGiven,
                 rec::ShellThicknessGiven});
        stress(w(rec::ShellMembrane));
    }

    // The bending stress of a shell or channel at the tubesheet:
    // (6 k/t^2) (beta delta P + (6 (1 - nu*^2)/E*) (ao^3/h^3) (1 + h beta/2)
    //   (Pe (Zv + Zm Q1) + 2 Zm Q2/ao^2)).
    void bendingRow(long k, long t, long beta, long delta, float p, long result) {
        l_.value(kWhole, w(k));
        lengths({t});
        l_.value(kFraction, w(beta));
        l_.value(kDelta, w(delta));
        l_.value(kCasePressure, p);
        coefficients({rec::EffPoisson});
        l_.value(kWhole, w(rec::EffModulus));
        lengths({rec::LimitRadius, rec::Thickness, rec::Thickness});
        l_.value(kFraction, w(beta));
        l_.value(kPressure, w(rec::Pe));
        coefficients({rec::Zv, rec::Zm, rec::Q1, rec::Zm, rec::Q2});
        lengths({rec::LimitRadius});
        stress(w(result));
    }
    // sigma = abs(sigma_m) + abs(sigma_b).
    void sumRow(long membrane, long bending, long sum) {
        l_.value(kStress, w(membrane));
        l_.value(kStress, w(bending));
        stress(w(sum));
    }

    void shellBending() {
        bendingRow(rec::ShellBending, rec::ShellThicknessGiven, rec::BetaShell, rec::DeltaShell,
                   ps(), rec::ShellBendingStress);
        sumRow(rec::ShellMembrane, rec::ShellBendingStress, rec::ShellStress);
    }

    // sigma_c,m = ac^2/((Dc + tc) tc) Pt, sigma_c,b and sigma_c.
    void channel() {
        l_.value(kCasePressure, pt());
        lengths({rec::ChannelRadius, rec::ChannelDiameterCopy, rec::ChannelThicknessGiven,
                 rec::ChannelThicknessGiven});
        stress(w(rec::ChannelMembrane));
        bendingRow(rec::ChannelBending, rec::ChannelThicknessGiven, rec::BetaChannel,
                   rec::DeltaChannel, pt(), rec::ChannelBendingStress);
        sumRow(rec::ChannelMembrane, rec::ChannelBendingStress, rec::ChannelStress);
    }

    // The allowable of a shell or channel stress: SPS above the design cases 1 to 3, and in
    // them too when the elastic-plastic factor has reduced the modulus.
    float allowable(long plasticFactor, long designAllowable, long sps) const {
        if (r_.govCase > kLastPressureCase) return w(sps);
        return w(plasticFactor) == 1.f ? w(designAllowable) : w(sps);
    }
    void shellCheck() {
        stress(w(rec::ShellStress));
        stress(allowable(rec::ShellPlasticFactor, rec::ShellCaseAllowable, rec::ShellSps));
    }
    void shellAndChannelCheck() {
        shellCheck();
        stress(w(rec::ChannelStress));
        stress(allowable(rec::ChannelPlasticFactor, rec::ChannelCaseAllowable, rec::ChannelSps));
    }
};

}  // namespace

void fixedTubePages(Engine& e, const FixedDiv2Report& r, std::string_view key) {
    TubePages(e, r).write(key);
}

}  // namespace kalvo::uhxreport
