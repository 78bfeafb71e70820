// Flanged-and-flued expansion joint analysis: the flange as an annular plate between the
// mean radii R1 and R2, the inner and outer cylinders as beams on an elastic foundation of
// finite length with fitted knuckle corrections, the axial spring rate of the joint and,
// for seven load cases, the radial bending stresses of the flange, the circumferential
// stresses of the cylinders and the combined stresses of the straight flanges. The
// constants 1.285, 0.0916 and 0.3 belong to a Poisson's ratio of 0.3.

#include "expjoints/exjana.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "core/input_ids.h"
#include "core/records/expjoint.h"
#include "engine.h"
#include "expjoints/exjcor.h"
#include "expjoints/opercases.h"
#include "run/hostcalls.h"

namespace kalvo {
namespace {

namespace fw = expjrec::FluedRecord;

// Solves the joint in stages that share their values through the members of one JointAnalysis
// object and through the words of the work record. The arguments are copied and checked first;
// then come the load cases, the cylinder constants, their edge flexibilities and the plate
// coefficients, each stage needing the ones before it. EXJCOR reads its input from the record, so
// it can only run once those words are written. The stresses of the load cases come last, and only
// when the plate system has a solution and the spring rate is finite.
constexpr std::int64_t kStatusLevel = 3;  // the analysis line
constexpr std::int64_t kFaultLevel = 1;   // a joint not analysed, a degenerate result
constexpr long kCases = fw::kCases;
constexpr double kProductCap = 1.2e38;    // foundation products are held below this
constexpr double kExponentCap = 174.;     // bound of the knuckle correction exponent
constexpr float kOperatingCasesOn = 2.f;  // input 1661: the operating cases govern
constexpr float kRaisedAllowables = 2.f;  // input 1105: the test-condition allowables

double capped(double v) { return std::clamp(v, -kProductCap, kProductCap); }

// The fitted coefficients of the knuckle correction by thickness ratio y.
struct Fit {
    // Used as (b / x^2 - c / x^3 + d / x^4 - a) / em^0.2, the exponent of the knuckle correction
    // in knuckles().
    float a, b, c, d;
};
Fit knuckleFit(float y) {
    // A ratio of exactly 1 takes this polynomial branch. Ratios of 0 or below also land here,
    // which keeps them out of the divisions by y in the other branch.
    if (y >= 1.f || y <= 0.f)
        return {(3.3731f - 1.707962f * y + 0.226216f * y * y) / 1000.f,
                0.320037f * y - 0.403287f - 0.0307508f * y * y,
                0.582549f * y - 0.684978f - 0.0547812f * y * y,
                0.168201f * y - 0.201334f - 0.015728f * y * y};
    return {0.338172f / y - 0.364661f - 0.0366351f / (y * y),
            1.01164f / y - 1.06871f - 0.122627f / (y * y),
            1.76415f * y + 0.0696709f - 5.46103f * y * y * y,
            0.918656f * y - 0.142734f - 2.00749f * y * y * y};
}

// One object serves one call of V_EXJANA. Many results are written to the record and read back, so
// that later stages work with the single-precision value the record shows, with 0 where a result
// was not finite.
class JointAnalysis {
  public:
    JointAnalysis(Engine& e, const ExjanaArgs& a) : e_(e), a_(a), w_(e.store.in) {}

    float run() {
        char line[160];
        std::snprintf(line, sizeof line, " V_EXJANA - TEMA expansion joint, Thk and OD: %12.4f%12.4f",
                      static_cast<double>(a_.tf), static_cast<double>(a_.D));
        hostStatusLine(e_, kStatusLevel, line);
        // Zeroed before anything can fail: each path that finds no stiffness then leaves a spring
        // rate of 0.
        w_(fw::SpringRate) = 0.f;
        copyArguments();
        // geometry() also fills the wall thicknesses, moduli, mean radii and lengths that the
        // later stages read, so it must come before them even for a joint known to be good.
        const char* refusal = geometry();
        if (refusal != nullptr) {
            clearAnalysis();
            fault(std::string("joint not analysed: ") + refusal);
            return 1.f;
        }
        loadCases();
        cylinders();
        foundation();
        knuckles();
        edgeFlexibilities();
        const bool solvable = plate();

        // EXJCOR takes the flange thickness, knuckle radii, shell inside diameter, mean radii,
        // wall thicknesses and shortened cylinder lengths from the record. It returns 0 for a
        // result that is not finite, and the clamp turns that into 1.
        float kappa = EXJCOR(e_);
        if (!std::isfinite(kappa)) kappa = 1.f;
        kappa = std::clamp(kappa, 1.f, 3.f);
        put(fw::Elements, static_cast<float>(n_));

        bool stiff = false;
        if (solvable) {
            // X1 and X2 are the edge moments per unit of axial line load, so this sum is the
            // plate's flexibility under axial load alone. A sum close to 0 can overflow the
            // quotient, hence the second test on K1.
            const float sum = X1_ * b1_ + X2_ * b2_ + b3_;
            const float K1 = sum != 0.f ? std::fabs(6.283f * R_[0] * Dp_ * kappa / sum) : 0.f;
            stiff = sum != 0.f && std::isfinite(K1);
            if (stiff) {
                put(fw::FlangePairStiffness, K1);
                // The stiffness is shared over two flanges for each of the n elements: K1 = 1000
                // with n = 2 gives a spring rate of 250.
                put(fw::SpringRate, static_cast<float>(K1 / (2. * static_cast<double>(n_))));
            } else {
                fault("plate flexibility sum X1 b1 + X2 b2 + b3 is 0: spring rate and stresses 0");
            }
        }
        if (stiff) {
            // loadCase() divides by the plate determinant, so it may run only after plate() has
            // reported a solution.
            for (long c = 1; c <= kCases; ++c) loadCase(c);
        } else {
            clearCaseResults();
        }
        // One status line gives the total, in place of a line for each word replaced.
        if (replaced_ > 0)
            fault("a value out of range was taken as 0 (" + std::to_string(replaced_) + " words)");
        return kappa;
    }

  private:
    // Writes a word, 0 in place of a value that is not finite.
    void put(long word, float v) {
        // Every replacement is counted here or in narrow(); a value already turned into 0 by
        // narrow() passes through without being counted twice.
        if (!std::isfinite(v)) {
            v = 0.f;
            ++replaced_;
        }
        w_(word) = v;
    }
    // A double value as a word's single-precision value; one beyond the single-precision
    // range is taken as 0 (and counted), not carried in as Inf.
    float narrow(double v) {
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
            ++replaced_;
            return 0.f;
        }
        return static_cast<float>(v);
    }
    void fault(const std::string& what) {
        hostStatusLine(e_, kFaultLevel, " V_EXJANA - " + what);
    }

    void copyArguments() {
        put(fw::ShellOD, a_.Ds);
        put(fw::ShellThickness, a_.ts);
        put(fw::JointOD, a_.D);
        put(fw::FlangeThickness, a_.tf);
        put(fw::OuterThickness, a_.to);
        put(fw::InnerKnuckleRadius, a_.ra);
        put(fw::OuterKnuckleRadius, a_.rb);
        put(fw::InnerFlangeLength, a_.fa);
        put(fw::OuterFlangeLength, a_.fb);
        put(fw::ShellLength, a_.Ls);
        put(fw::OuterHalfWidth, a_.h);
        // The spring rate is divided by n_, so a count of 0 or below is taken as one element.
        n_ = a_.n > 0 ? a_.n : 1;
        put(fw::Elements, static_cast<float>(n_));
        put(fw::ShellPressure, a_.Ps);
        put(fw::TubePressure, a_.Pt);
        put(fw::ThermalPressure, a_.Pd);
        put(fw::EffectiveShellPressure, a_.PsEff);
        put(fw::EffectiveTubePressure, a_.PtEff);
    }

    // The two cylinders beside the flange; nullptr when the joint can be analysed, else
    // what stands in the way.
    const char* geometry() {
        // The arguments themselves are tested, not their copies in the record, where put() has
        // already turned a value that is not finite into 0.
        const std::array<float, 18> values = {a_.Ds, a_.ts, a_.Es, a_.D,  a_.tf,  a_.Ef,
                                              a_.to, a_.ra, a_.rb, a_.fa, a_.fb,  a_.Ls,
                                              a_.h,  a_.Eo, a_.Ps, a_.Pt, a_.Pd,  a_.PsEff};
        const bool finite = std::all_of(values.begin(), values.end(),
                                        [](float v) { return std::isfinite(v); }) &&
                            std::isfinite(a_.PtEff);
        const bool innerFlange = a_.ra > 0.f, outerFlange = a_.rb > 0.f;
        // A knuckle radius above 0 means the cylinder beside the plate is formed from the flange,
        // so it takes the flange's thickness and modulus. Without a knuckle the inner cylinder is
        // the shell itself and the outer one has its own wall.
        t_[0] = innerFlange ? a_.tf : a_.ts;
        E_[0] = innerFlange ? a_.Ef : a_.Es;
        t_[1] = outerFlange ? a_.tf : a_.to;
        E_[1] = outerFlange ? a_.Ef : a_.Eo;
        Di_ = a_.Ds - 2.f * a_.ts;
        put(fw::ShellID, Di_);
        // The inner radius is built outwards from the shell bore, the outer one inwards from the
        // joint's outside diameter. With Ds = 1000, ts = 10, tf = 12 and an inner knuckle, Di is
        // 980 and R1 is 496; with D = 1200 and an outer knuckle, R2 is 594.
        R_[0] = (Di_ + t_[0]) / 2.f;
        R_[1] = (a_.D - t_[1]) / 2.f;
        // Measured from the plate's mid-plane: straight flange 30, knuckle 40 and half of a 12
        // thick plate give 76. The full cylinder length adds the shell length or the outer half
        // width.
        side_[0] = a_.fa + a_.ra + a_.tf / 2.f;
        side_[1] = a_.fb + a_.rb + a_.tf / 2.f;
        L_[0] = side_[0] + a_.Ls;
        L_[1] = side_[1] + a_.h;
        if (!finite) return "an argument is not a finite number";
        // The conditions are written as a negated "above", so a NaN arising in the sums above is
        // refused as well.
        if (!(a_.tf > 0.f && t_[0] > 0.f && t_[1] > 0.f && Di_ > 0.f))
            return "a thickness or the shell inside diameter is not above 0";
        if (!(a_.Ef > 0.f && E_[0] > 0.f && E_[1] > 0.f)) return "a modulus is not above 0";
        // Equal radii would make the denominator R2^2 - R1^2 of the plate constants 0. A cylinder
        // length of 0, by contrast, is accepted and treated as a rigid edge.
        if (!(R_[1] > R_[0])) return "the joint's outer mean radius is not above the inner";
        if (!(L_[0] >= 0.f && L_[1] >= 0.f)) return "a cylinder length is below 0";
        return nullptr;
    }

    // The words of the analysis (not the arguments' copies) back to 0.
    void clearAnalysis() {
        for (long w = 1; w <= fw::SpringRate; ++w) w_(w) = 0.f;
        for (long c = 1; c <= kCases; ++c) {
            w_(fw::InnerFlangeStress(c)) = 0.f;
            w_(fw::OuterFlangeStress(c)) = 0.f;
        }
        for (long j = 1; j <= 2; ++j) w_(fw::LengthCap(j)) = 0.f;
        for (long w = fw::InnerKnuckleMean; w <= fw::kLastDefined; ++w) w_(w) = 0.f;
    }

    // The per-case results back to 0 (the load cases themselves stay).
    void clearCaseResults() {
        for (long c = 1; c <= kCases; ++c) {
            for (long s = 1; s <= 3; ++s) {
                w_(fw::FlangeRadius(s, c)) = 0.f;
                w_(fw::FlangeBendingStress(s, c)) = 0.f;
            }
            for (long s = 1; s <= 2; ++s)
                for (long j = 1; j <= 2; ++j) w_(fw::CylinderHoopStress(s, j, c)) = 0.f;
            w_(fw::InnerFlangeStress(c)) = 0.f;
            w_(fw::OuterFlangeStress(c)) = 0.f;
        }
        // Clears the consecutive words from the first axial line load up to, but not including,
        // the first wall thickness; it relies on the order of the words in the record.
        for (long w = fw::AxialLineLoad(1); w < fw::Thickness(1); ++w) w_(w) = 0.f;
    }

    // Pressure on the joint and axial load pressure of each load case; under the
    // operating-case option the thermal terms of the fixed-tubesheet design's operating
    // cases for this pass.
    void loadCases() {
        const float Ps = a_.Ps, Pt = a_.Pt, Pd = a_.Pd, PsE = a_.PsEff, PtE = a_.PtEff;
        // Case by case: 1 thermal, 2 shell side, 3 tube side, 4 both sides, 5 to 7 the same as 2
        // to 4 with the thermal term. Shell pressure acts on the joint in cases 2, 4, 5 and 7.
        // With Pt = 2, PtE = 0.5, PsE = 1 and Pd = 0.25, the axial pressure of case 7 is 2.25.
        P_ = {0.f, Ps, 0.f, Ps, Ps, 0.f, Ps};
        Pa_ = {-Pd, PsE, Pt - PtE, Pt - PtE + PsE, PsE - Pd, Pt - PtE - Pd, Pt - PtE + PsE - Pd};
        // Pass 2 reads operating condition 1 and pass 4 condition 2. On any other pass, or with
        // the raised allowables chosen, the plain cases above stand.
        const bool option = e_.input.cell(in::GoverningCasePick) == kOperatingCasesOn &&
                            e_.input.cell(in::RaisedAllowableOption) != kRaisedAllowables &&
                            (a_.pass == 2 || a_.pass == 4);
        if (option) {
            const FixedOperCases oper(e_.expjoints.expJointCases);
            const long pass = static_cast<long>(a_.pass), condition = a_.pass == 2 ? 1 : 2;
            const auto Pdm = [&](long m) { return oper.thermalPressure(m, pass, condition); };
            // Only cases 1, 5, 6 and 7 contain a thermal term, so only they are replaced; 5 and 7
            // also take their shell pressure from the operating cases.
            Pa_[0] = -Pdm(1);
            Pa_[4] = PsE - Pdm(3);
            P_[4] = oper.shellPressure(3);
            Pa_[5] = Pt - PtE - Pdm(2);
            Pa_[6] = Pt - PtE + PsE - Pdm(4);
            P_[6] = oper.shellPressure(4);
        }
        for (long c = 1; c <= kCases; ++c) {
            put(fw::CasePressure(c), P_[c - 1]);
            put(fw::AxialLoadPressure(c), Pa_[c - 1]);
            P_[c - 1] = w_(fw::CasePressure(c));
            Pa_[c - 1] = w_(fw::AxialLoadPressure(c));
        }
    }

    void cylinders() {
        for (long j = 1; j <= 2; ++j) {
            const long i = j - 1;
            const float Rt = R_[i] * t_[i];
            // A longer cylinder is cut at this length. With R = 500 and t = 8 the cap is about
            // 126.5 and beta about 0.0203, so lambda never goes beyond 2 x 1.285 = 2.57. The side
            // length in side_ is not cut.
            const float cap = 2.f * std::sqrt(Rt);
            put(fw::LengthCap(j), cap);
            L_[i] = std::min(L_[i], cap);
            beta_[i] = 1.285f / std::sqrt(Rt);
            // Plate bending rigidity E t^3 / (12 (1 - 0.3^2)), per unit of circumference.
            D_[i] = 0.0916f * E_[i] * t_[i] * t_[i] * t_[i];
            lambda_[i] = beta_[i] * L_[i];
            put(fw::Thickness(j), t_[i]);
            put(fw::MeanRadius(j), R_[i]);
            put(fw::KnuckleSideLength(j), side_[i]);
            put(fw::CylinderLength(j), L_[i]);
            put(fw::Beta(j), beta_[i]);
            put(fw::Rigidity(j), D_[i]);
            put(fw::Lambda(j), lambda_[i]);
        }
        Dp_ = 0.0916f * a_.Ef * a_.tf * a_.tf * a_.tf;
        put(fw::PlateRigidity, Dp_);
    }

    // Functions of lambda_j in double precision, held single with the caps.
    void foundation() {
        for (long j = 1; j <= 2; ++j) {
            const long i = j - 1;
            const double l = lambda_[i];
            const double sn = std::sin(l), cs = std::cos(l), sh = std::sinh(l), ch = std::cosh(l);
            const double s = capped(sn * sh), c = capped(cs * ch), u = capped(sh + sn);
            put(fw::SinSinh(j), static_cast<float>(s));
            put(fw::CosCosh(j), static_cast<float>(c));
            put(fw::SinhPlusSin(j), static_cast<float>(u));
            s_[i] = w_(fw::SinSinh(j));
            c_[i] = w_(fw::CosCosh(j));
            // This equals sinh^2 + cos^2 of lambda, which cannot be 0: it is 1 at lambda = 0 and
            // grows from there through the sinh term. cylinderPoint() divides by it.
            q_[i] = static_cast<double>(s_[i]) * s_[i] + static_cast<double>(c_[i]) * c_[i];
            // With u = 0 (no cylinder length) the ratios stay unset (0).
            if (u != 0.) {
                // Skipping the three words leaves them at 0 only because the caller has cleared
                // the record beforehand.
                put(fw::CoshPlusCosRatio(j), narrow((ch + cs) / u));
                put(fw::SinhMinusSinRatio(j), narrow((sh - sn) / u));
                put(fw::CoshMinusCosRatio(j), narrow((ch - cs) / u));
            }
            // For a cylinder with length cosh + cos is above 0, so a 0 in A_ serves as the mark of
            // no length in edgeFlexibilities() and loadCase().
            A_[i] = w_(fw::CoshPlusCosRatio(j));
            B_[i] = w_(fw::SinhMinusSinRatio(j));
            C_[i] = w_(fw::CoshMinusCosRatio(j));
        }
    }

    // Fitted correction of the cylinders' foundation for the knuckles.
    void knuckles() {
        for (long w = fw::KnuckleLengthRatio(1); w <= fw::CorrectionExponent(2); ++w) w_(w) = 0.f;
        // Without a knuckle the wall is the shell or outer cylinder itself, so its thickness and
        // modulus ratios are both exactly 1.
        const std::array<float, 2> thicknessRatio = {a_.ts / t_[0], a_.to / t_[1]};
        const std::array<float, 2> modulusRatio = {a_.Es > 0.f ? E_[0] / a_.Es : 0.f,
                                                   a_.Eo > 0.f ? E_[1] / a_.Eo : 0.f};
        for (long j = 1; j <= 2; ++j) {
            const long i = j - 1;
            const float y = thicknessRatio[i], em = modulusRatio[i];
            // The floor of 0.4 bounds the divisions by powers of x up to the fourth. A side length
            // of 76 with R = 496 and t = 12 gives x of about 0.985.
            const float x = std::max(side_[i] / std::sqrt(R_[i] * t_[i]), 0.4f);
            put(fw::KnuckleLengthRatio(j), x);
            put(fw::ThicknessRatio(j), y);
            put(fw::ModulusRatio(j), em);
            const Fit fit = knuckleFit(y);
            put(fw::FitA(j), fit.a);
            put(fw::FitB(j), fit.b);
            put(fw::FitC(j), fit.c);
            put(fw::FitD(j), fit.d);
            float g = 0.f;
            // A modulus ratio of 0 marks a missing base modulus; the exponent then stays 0 and the
            // correction comes out as 1.
            if (em > 0.f) {
                const float x2 = x * x;
                g = (fit.b / x2 - fit.c / (x2 * x) + fit.d / (x2 * x2) - fit.a) /
                    std::pow(em, 0.2f);
                put(fw::CorrectionExponent(j), g);
                g = w_(fw::CorrectionExponent(j));
            }
            // The exponent is bounded so that the power stays finite in double. The result can
            // still be near 1e75, far beyond single precision, which is why it is held below
            // kProductCap before it is stored.
            double f = std::pow(2.718, std::clamp(static_cast<double>(g), -kExponentCap, kExponentCap));
            // Equal thickness and modulus need no correction, but the fit does not give exactly 1
            // there, so it is set.
            if (y == 1.f && em == 1.f) f = 1.;
            put(fw::FoundationCorrection(j), static_cast<float>(std::min(f, kProductCap)));
            f_[i] = w_(fw::FoundationCorrection(j));
        }
    }

    // Edge flexibility of each cylinder; a cylinder of no length (its ratios unset) is a
    // rigid edge.
    void edgeFlexibilities() {
        for (long j = 1; j <= 2; ++j) {
            const long i = j - 1;
            if (A_[i] == 0.f) {
                k_[i] = 0.f;
                fault("cylinder " + std::to_string(j) + " has no length: its edge is taken as rigid");
            } else {
                // The bracket is the rotation flexibility of a beam of finite length; the knuckle
                // correction f scales it directly.
                k_[i] = f_[i] * (C_[i] - B_[i] * B_[i] / (2.f * A_[i])) / (D_[i] * beta_[i]);
            }
            put(fw::EdgeFlexibility(j), k_[i]);
            k_[i] = w_(fw::EdgeFlexibility(j));
        }
    }

    // The plate coefficients; false when the plate system has no solution (Delta 0).
    bool plate() {
        const float R1 = R_[0], R2 = R_[1], Dp = Dp_, k1 = k_[0], k2 = k_[1];
        // With R1 = 496 and R2 = 594, m is 246016 / 106820, about 2.30. geometry() has made sure
        // that R2 is above R1, so m is positive and the logarithm of q is above 0.
        m_ = R1 * R1 / (R2 * R2 - R1 * R1);
        const float q = R2 / R1, lq = std::log(q), m = m_;
        a11_ = -R1 * m * (1.428f * q * q + 0.769f) / Dp;
        a12_ = 2.2f * R1 * m * q * q / Dp;
        a13_ = -R1 * R1 * (lq * (m * (3.714f * q * q + 2.f) + 2.f) + 1.538f) / (4.f * Dp);
        a21_ = -2.2f * R2 * m / Dp;
        a22_ = R2 * m * (0.769f * q * q + 1.428f) / Dp;
        a23_ = -R1 * R2 * (5.714f * m * lq + 1.538f) / (4.f * Dp);
        // Determinant of the two equations that match the plate's edge rotations to the
        // cylinders'. a11_ is negative and a22_ positive, hence the opposite signs before k1 and
        // k2.
        delta_ = (a11_ - k1) * (a22_ + k2) - a12_ * a21_;
        put(fw::PlateM, m);
        put(fw::PlateQ, q);
        put(fw::A11, a11_);
        put(fw::A12, a12_);
        put(fw::A13, a13_);
        put(fw::A21, a21_);
        put(fw::A22, a22_);
        put(fw::A23, a23_);
        const bool solvable = delta_ != 0.f && std::isfinite(delta_);
        X1_ = X2_ = 0.f;
        if (solvable) {
            // These are the solutions for a line load of 1 without pressure or edge displacement;
            // the Q1 and Q2 of loadCase() reduce to W X1 and W X2 in that case.
            X1_ = (a12_ * a23_ - a13_ * a22_ - a13_ * k2) / delta_;
            X2_ = (a13_ * a21_ - a11_ * a23_ + a23_ * k1) / delta_;
        } else {
            // A determinant that is not finite is set to 0 as well, so put() does not count it as
            // a replaced word.
            delta_ = 0.f;
            fault("the plate determinant is 0: spring rate and stresses 0");
        }
        put(fw::PlateDelta, delta_);
        put(fw::X1, X1_);
        put(fw::X2, X2_);
        b1_ = 0.385f * R1 * R1 + 1.429f * m * R2 * R2 * lq;
        b2_ = (-0.385f - 1.429f * m * lq) * R2 * R2;
        b3_ = 0.25f * R1 * R2 * R2 * (1.269f / (m * q * q) + 3.714f * m * lq * lq);
        put(fw::PlateB1, b1_);
        put(fw::PlateB2, b2_);
        put(fw::PlateB3, b3_);
        // The pressure terms are written in the inverse ratio R1 / R2, which lies between 0 and 1,
        // so 1 - r2 stays above 0 and the logarithm is negative.
        rho_ = R1 / R2;
        const float r2 = rho_ * rho_;
        const float G0 = r2 * r2 * std::log(rho_) / (1.f - r2);
        G2_ = 0.635f * (1.f - r2) + G0;
        G3_ = 2.357f * r2 + 3.714f * G0;
        put(fw::Rho, rho_);
        put(fw::G0, G0);
        put(fw::G1, 0.51f - 0.635f * r2 + G0);
        put(fw::G2, G2_);
        put(fw::G3, G3_);
        // The determinant can be finite and yet so small that X1 or X2 overflows; that counts as
        // no solution too.
        return solvable && std::isfinite(X1_) && std::isfinite(X2_);
    }

    // Finds the edge moments that make plate and cylinders fit together for case c, then derives
    // the stresses from them. c counts from 1, as the record's words do, while the arrays count
    // from 0.
    void loadCase(long c) {
        const float P = P_[c - 1], Pa = Pa_[c - 1];
        const float R1 = R_[0], R2 = R_[1], Dp = Dp_, m = m_, rho = rho_;
        const float span2 = R2 * R2 - R1 * R1;
        // Axial force Pa x pi R1^2 spread over the circumference 2 pi R1: R1 = 496 and Pa = 0.5
        // give 124 per unit length.
        const float W = R1 * Pa / 2.f;
        // Radial growth of each cylinder left free: the pressure term less 0.3 times the axial
        // pull. The outer cylinder's axial force also includes the pressure on the annular plate
        // between the radii.
        const float d1 = (P * R1 * R1 - 0.3f * R1 * W) / (E_[0] * t_[0]);
        const float d2 = (P * R2 * R2 - 0.3f * (R1 * W + span2 * P / 2.f)) / (E_[1] * t_[1]);
        const float lr = std::log(rho), r3 = rho * rho * rho;
        // Edge rotations of the plate from pressure alone; both are 0 in a case without pressure
        // on the joint.
        const float th1 = P * R2 * R2 * R2 *
                          (-2.f * rho * G2_ - G3_ / rho - r3 / 2.f - 2.f * r3 * lr) / (8.f * Dp);
        const float th2 = P * R2 * R2 * R2 * (-2.f * G2_ - G3_ + 0.5f - rho * rho) / (8.f * Dp);
        // The outer cylinder's displacement term carries B2 / A2; with A2 unset (no length)
        // the term is 0.
        const float outer = A_[1] != 0.f ? beta_[1] * B_[1] * d2 / A_[1] : 0.f;
        const float inner = beta_[0] * d1;
        const float k1 = k_[0], k2 = k_[1];
        // The two matching equations solved by Cramer's rule, with the rotations from pressure,
        // line load and free cylinder growth on the right-hand side.
        const float Q1 = ((a22_ + k2) * (-th1 - W * a13_ - inner) + a12_ * (W * a23_ + th2 - outer)) /
                         delta_;
        const float Q2 = ((k1 - a11_) * (th2 + W * a23_ - outer) + a21_ * (W * a13_ + th1 + inner)) /
                         delta_;
        put(fw::AxialLineLoad(c), W);
        put(fw::FreeDisplacementInner(c), d1);
        put(fw::FreeDisplacementOuter(c), d2);
        put(fw::PlateRotationInner(c), th1);
        put(fw::PlateRotationOuter(c), th2);
        put(fw::EdgeMomentInner(c), Q1);
        put(fw::EdgeMomentOuter(c), Q2);

        // Plate moment M(r) = A + B / r^2 + C r^2 + D ln(r / R2).
        const float A = m * (R2 / R1) * (R2 / R1) * Q2 - m * Q1 + 0.65f * R1 * m * W * lr -
                        P * (0.325f * G2_ * R2 * R2 + 0.4125f * R1 * R1);
        const float B = R2 * R2 * (m * Q1 - m * Q2 - 0.65f * R1 * m * W * lr + 0.0875f * G3_ * P * R2 * R2);
        const float C = 0.206f * P;
        const float D = 0.65f * R1 * (W - 0.5f * R1 * P);
        put(fw::PlateConstantA(c), A);
        put(fw::PlateConstantB(c), B);
        put(fw::PlateConstantC(c), C);
        put(fw::PlateConstantD(c), D);
        const auto moment = [&](float r) { return A + B / (r * r) + C * r * r + D * std::log(r / R2); };
        for (long s = 1; s <= 3; ++s) {
            w_(fw::FlangeBendingStress(s, c)) = 0.f;
            // Points 1 and 2 are the plate's edges and point 3 the radius of the extreme moment.
            // That radius is 0 without pressure, so the stress of point 3 stays 0 and moment() is
            // not asked to divide by 0.
            const float r = s == 1 ? R1 : s == 2 ? R2 : extremeRadius(P, B, C, D);
            put(fw::FlangeRadius(s, c), r);
            if (r > 0.f) put(fw::FlangeBendingStress(s, c), 6.f * moment(r) / (a_.tf * a_.tf));
        }

        // Cylinders: circumferential stress at their two points, straight-flange stress.
        const std::array<float, 2> moments = {Q1, Q2};
        const std::array<float, 2> N = {W, W * R1 / R2 + span2 * P / (2.f * R2)};
        for (long j = 1; j <= 2; ++j) {
            const long i = j - 1;
            for (long s = 1; s <= 2; ++s) cylinderPoint(c, j, s, P, moments[i], N[i]);
            // The weaker of plate and cylinder wall governs. Bending and membrane parts are added
            // as magnitudes, so the stress carries no sign.
            const float tm = std::min(a_.tf, t_[i]);
            const float stress = std::fabs(6.f * moments[i] / (tm * tm)) + std::fabs(N[i] / tm);
            put(j == 1 ? fw::InnerFlangeStress(c) : fw::OuterFlangeStress(c), stress);
        }
    }

    // Radius of the extreme plate moment for a case with pressure on the joint: a root of
    // 2 C r^4 + D r^2 - 2 B = 0 between R1 and R2 (the second root preferred), else R2.
    // No pressure: 0.
    float extremeRadius(float P, float B, float C, float D) const {
        if (P == 0.f) return 0.f;
        const float R1 = R_[0], R2 = R_[1];
        float r = 0.f;
        // Setting the slope of M(r) to 0 and multiplying by r^3 gives a quadratic in z = r^2,
        // whose discriminant is D^2 + 16 B C.
        const float disc = D * D + 16.f * C * B;
        if (C != 0.f && disc > 0.f) {
            const float root = std::sqrt(disc);
            const float z1 = (root - D) / (4.f * C), z2 = (-D - root) / (4.f * C);
            const auto within = [&](float z, float& at) {
                if (!(z > 0.f)) return false;
                // `at` is written before the range test, so it counts only when the function
                // returns true.
                at = std::sqrt(z);
                return at >= R1 && at <= R2;
            };
            float at = 0.f;
            if (within(z1, at)) r = at;
            if (within(z2, at)) r = at;
        }
        return r > 0.f ? r : R2;
    }

    // Point 1 lies at the full, possibly shortened length L and point 2 at the plate's side
    // length. The deflection there is the free displacement plus the effect of the edge moment.
    void cylinderPoint(long c, long j, long s, float P, float Mj, float Nj) {
        const long i = j - 1;
        const float L = L_[i], x = s == 1 ? L : side_[i];
        put(fw::PointPosition(s, j), x);
        // Thickness at the point: the neighbouring wall beyond the cylinder's length.
        const float beside = j == 1 ? a_.Ls : a_.h, other = j == 1 ? a_.ts : a_.to;
        const float rest = L - x;
        // At point 1 the rest is 0: a neighbouring wall of some length gives its own thickness,
        // one of length 0 gives the thinner of the two.
        float tp = beside > rest ? other : beside < rest ? t_[i] : std::min(t_[i], other);
        // An outer knuckle lets the joint through geometry() with no outer-cylinder thickness
        // given; the flange thickness then stands in.
        if (j == 2 && !(tp > 0.f)) tp = a_.tf;
        const float R = R_[i], E = E_[i];
        const float w0 = tp > 0.f ? R * (P * R - 0.3f * Nj) / (E * tp) : 0.f;
        put(fw::PointFreeDisplacement(s, j, c), w0);
        // Kept in double, as are the two constants; narrow() brings them down to single precision
        // when they are stored.
        const double edge = static_cast<double>(Mj) /
                            (2. * static_cast<double>(beta_[i]) * beta_[i] * f_[i] * D_[i]);
        const double C1 = (c_[i] * edge - static_cast<double>(s_[i]) * w0) / q_[i];
        const double C2 = (-s_[i] * edge - static_cast<double>(c_[i]) * w0) / q_[i];
        put(fw::FoundationC1(s, j, c), narrow(C1));
        put(fw::FoundationC2(s, j, c), narrow(C2));
        // The rest is negative when the cap made L shorter than the side length. Both products
        // below are even in z, so the sign does not change the deflection.
        const float z = beta_[i] * rest;
        put(fw::BetaRemainder(s, j), z);
        const float w = w_(fw::FoundationC1(s, j, c)) * std::sin(z) * std::sinh(z) +
                        w_(fw::FoundationC2(s, j, c)) * std::cos(z) * std::cosh(z);
        put(fw::FoundationDeflection(s, j, c), w);
        put(fw::CylinderHoopStress(s, j, c), E * (w0 + w) / R);
        // These words have no case index and are overwritten at each point, so after the run they
        // hold the values of point 2 in the last load case.
        put(fw::WorkMeanRadius(j), R);
        put(fw::LastPointThickness(j), tp);
        put(fw::CylinderModulus(j), E);
        put(fw::LastEdgeMoment(j), Mj);
        put(fw::WorkRigidity(j), D_[i]);
        put(fw::WorkBeta(j), beta_[i]);
        put(fw::WorkLength(j), L);
    }

    Engine& e_;
    // Held by reference, so the arguments must outlive the object; V_EXJANA uses it within a
    // single expression.
    const ExjanaArgs& a_;
    CompRecord& w_;
    std::int64_t n_ = 1;
    long replaced_ = 0;
    std::array<float, kCases> P_{}, Pa_{};
    // Index 0 is the inner cylinder and 1 the outer, one less than the number j in the record's
    // words.
    std::array<float, 2> t_{}, E_{}, R_{}, side_{}, L_{}, beta_{}, D_{}, lambda_{};
    std::array<float, 2> s_{}, c_{}, A_{}, B_{}, C_{}, f_{}, k_{};
    std::array<double, 2> q_{};
    float Di_ = 0.f, Dp_ = 0.f;
    float m_ = 0.f, rho_ = 0.f, G2_ = 0.f, G3_ = 0.f;
    float a11_ = 0.f, a12_ = 0.f, a13_ = 0.f, a21_ = 0.f, a22_ = 0.f, a23_ = 0.f;
    float delta_ = 0.f, X1_ = 0.f, X2_ = 0.f, b1_ = 0.f, b2_ = 0.f, b3_ = 0.f;
};

}  // namespace

float V_EXJANA(Engine& e, const ExjanaArgs& a) { return JointAnalysis(e, a).run(); }

}  // namespace kalvo
