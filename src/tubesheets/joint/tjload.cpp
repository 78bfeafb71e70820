// Tube-to-tubesheet joints: allowable joint loads by the joint efficiency table, the
// interface pressures of an expanded joint (required, thermal, residual) and the load-case
// tables of the allowable loads.

#include "tubesheets/joint/tjload.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/hostcalls.h"
#include "run/messages.h"

namespace kalvo {

namespace {

namespace jw = tshjoint;

constexpr float kPi = 3.1416f;
// It turns coefficients given in millionths per degree into full units by division, and moduli
// given in millions by multiplication.
constexpr float kMillion = 1.0e6f;
constexpr float kGivenModulusSI = 1000.f;  // a given modulus in GPa, to N/mm2
constexpr float kAmbientF = 70.f, kAmbientC = 20.f;
constexpr float kDefaultFriction = 0.5f;
constexpr float kDefaultLength = 2.f;  // in: friction length without an expanded length
constexpr float kLimitFactor = 0.58f;
constexpr float kPoConst = 1.945f, kPoSlope = 1.384f;
constexpr float kResidualConst = 1.1547005f;  // 2 / sqrt(3)
constexpr float kModulusRatio = 2.9f, kPoisson = 0.3f;
// Lowest factors of entries 5 to 7, untested and tested; entries 8 to 10 have no such floor and
// can fall to 0.
constexpr float kFloorUntested = 0.55f, kFloorTested = 0.70f;
constexpr float kCaseFactor = 2.f;
constexpr long kFirstDoubledCase = 5;
constexpr long kDefaultEntry = 8;
constexpr long kLastExpandedType = 3;
constexpr long kTypeFullLength1 = 1, kTypeFullLength6 = 6;
constexpr std::int64_t kMethodHigh = 4, kMethodRequired = 3, kMethodResidual = 2;
constexpr float kThermalLimitSwitch = 2.f;
// Table entry of each joint type code 1 to 10, and the two efficiency columns by entry.
constexpr long kEntryOf[10] = {10, 9, 8, 2, 1, 7, 6, 5, 4, 3};
// Indexed by entry minus 1, not by joint type code; a code goes through kEntryOf first, so the
// three tables must keep their order together.
constexpr float kFrUntested[10] = {0.80f, 0.55f, 0.00f, 0.80f, 0.75f,
                                   0.65f, 0.50f, 0.70f, 0.65f, 0.50f};
constexpr float kFrTested[10] = {1.00f, 0.70f, 0.70f, 1.00f, 0.95f,
                                 0.85f, 0.70f, 0.90f, 0.80f, 0.60f};

// Turns NaN and infinity into 0, so that one undefined input cannot spread through the sums and
// the stored words.
float finite(float v) { return std::isfinite(v) ? v : 0.f; }

// Holds references only. The arguments are both input and output: run() writes the resolved
// temperature, fe and friction back into them, beside the area, factors, loads and flags, so a
// second call with the same arguments starts from resolved values.
class JointLoads {
  public:
    JointLoads(Engine& e, TshJointCom& j, TubeJointArgs& a) : e_(e), j_(j), a_(a) {}
    void run();

  private:
    Engine& e_;
    TshJointCom& j_;
    TubeJointArgs& a_;

    float& W(long word) { return j_.words(word); }
    void put(long word, float v) { j_.words(word) = finite(v); }
    float in(long id) const { return finite(e_.input.cell(id)); }
    void unformed(std::string_view what) {
        hostStatusLine(e_, 1, std::string(" TJLOAD - ") + std::string(what) + " taken as 0");
    }
    // PROP gets a local copy of the temperature, because the material data may move the one they
    // are given; the result is read from word 1 straight after the call.
    float property(std::int64_t code, float material, float temperature) {
        float t = temperature;
        PROP(e_, code, material, t, 0.f, 0.f);
        return finite(e_.materials.matProp(1));
    }
};

void JointLoads::run() {
    MasterArray& m = e_.master;
    const float unitSystem = std::trunc(finite(m.M(cells::general::UnitSystem)));
    // Applies to moduli given in the input only: in unit system 2 a given 200 becomes 200000.
    // Moduli from the material data are scaled by a million in either system.
    const float unitFactor = unitSystem <= 1.f ? kMillion : kGivenModulusSI;
    const float inch = e_.run.rc(rc::LengthUnitsPerInch);
    // Cleared first because the word is set further down only when the total passes the limit;
    // otherwise a value from an earlier run would stay.
    put(jw::InterfaceLimited, 0.f);

    // Temperature with its fall-backs.
    float T = finite(a_.temperature);
    // A temperature of 0 or below counts as not given, here and in the next fall-back.
    if (!(T > 0.f)) T = finite(m.M(cells::general::TubesheetMeanMetalTemp));
    if (!(T > 0.f)) T = finite(m.M(cells::general::TubesheetDesignTemp));
    a_.temperature = T;

    // Geometry.
    const float d = finite(a_.tubeOD), t = finite(a_.wall);
    // With d = 1 and t = 0.1, ro = 0.5, ri = 0.4 and At = 3.1416 x (0.25 - 0.16) = 0.283. A wall
    // of half the diameter or more brings ri to 0 or below, which the residual pressure G tests
    // for.
    const float ro = d / 2.f, ri = (d - 2.f * t) / 2.f;
    const float At = finite(kPi * ro * ro - kPi * ri * ri);
    a_.area = At;
    put(jw::TubeArea, At);

    // Joint type and its efficiency factor fe.
    const float code = finite(a_.jointType);
    // The range is tested before the cast, so a huge code is never converted. A code outside 1 to
    // 10 becomes 0, which later selects the default entry.
    const long type = code >= 1.f && code <= 10.f ? static_cast<long>(code) : 0;
    if (!(a_.fe > 0.f)) a_.fe = 1.f;
    const float Le = finite(a_.expandedLength);
    // For these two types the expanded length decides fe, whatever the caller gave: Le = 0.5 on d
    // = 0.75 gives 0.667, and Le of d or more gives 1. It runs after the default of 1, so a length
    // of 0 leaves fe at 0.
    if (type == kTypeFullLength1 || type == kTypeFullLength6)
        a_.fe = d > 0.f ? std::min(Le / d, 1.f) : 0.f;
    a_.fe = finite(a_.fe);
    const float Sa = finite(a_.allowable), fy = finite(a_.fy), fe = a_.fe;
    put(jw::TubeAllowable, Sa);
    put(jw::FeUsed, fe);
    put(jw::YieldRatio, fy);
    put(jw::TubeOD, d);
    put(jw::TubeWall, t);
    put(jw::TubeID, 2.f * ri);
    const float Ta = e_.run.rc(rc::UnitSystem) >= 2.f ? kAmbientC : kAmbientF;
    const float Syt = finite(a_.tubeYield), Sys = finite(a_.tshYield);
    put(jw::TubeYield, Syt);
    put(jw::TshYield, Sys);

    // Friction, friction length, method.
    float mu = finite(a_.friction);
    // A positive friction in the input wins over the caller's value; the default serves only when
    // neither is positive.
    if (in(in::JointFriction) > 0.f) mu = in(in::JointFriction);
    if (!(mu > 0.f)) mu = kDefaultFriction;
    a_.friction = mu;
    put(jw::Friction, mu);
    // The fall-back keeps the divisor of C above 0; at 25.4 length units per inch it is 50.8. The
    // factor fe above uses Le itself, not this length.
    const float Lx = Le > 0.f ? Le : kDefaultLength * inch;
    put(jw::ExpandedLength, Lx);
    put(jw::Temperature, T);
    const float methodInput = in(in::InterfaceMethod);
    // Clamping first keeps the cast in range while leaving a bad value recognisable: 1000 becomes
    // 5, which the next test rejects.
    std::int64_t method = static_cast<std::int64_t>(std::clamp(methodInput, -1.f, 5.f));
    if (method < 0 || method > kMethodHigh) {
        hostStatusLine(e_, 1, " TJLOAD - interface-pressure method outside 0 to 4: 0 used");
        method = 0;
    }
    j_.setMethod(method);

    // Material data: coefficients per degree, moduli in full units.
    const float saved = e_.run.rc(rc::CurrentComponent);
    const float tubeMat = m.M(col::Material, slot::Tubes);
    const float tshMat = m.M(col::Material, slot::FrontTubesheet);
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
    const float alphaT = in(in::TubeExpansionGiven) > 0.f
                             ? in(in::TubeExpansionGiven) / kMillion
                             : property(propcode::Expansion, tubeMat, T) / kMillion;
    const float Et = in(in::div2::TubeModulus) > 0.f
                         ? in(in::div2::TubeModulus) * unitFactor
                         : property(propcode::Modulus, tubeMat, T) * kMillion;
    e_.run.rc(rc::CurrentComponent) = saved;
    const float alphaS = in(in::TshExpansionGiven) > 0.f
                             ? in(in::TshExpansionGiven) / kMillion
                             : property(propcode::Expansion, tshMat, T) / kMillion;
    const float Es = in(in::TshModulusGiven) > 0.f
                         ? in(in::TshModulusGiven) * unitFactor
                         : property(propcode::Modulus, tshMat, T) * kMillion;
    e_.run.rc(rc::CurrentComponent) = saved;
    put(jw::TubeExpansion, alphaT);
    put(jw::TshExpansion, alphaS);
    put(jw::TubeModulus, Et);
    put(jw::TshModulus, Es);

    // Interface pressures.
    float C = 0.f;
    // C is the pressure at which friction over the length Lx holds the tube at its yield load; pi
    // cancels from both sides. With d = 1, t = 0.1, Syt = 30000, Lx = 2 and mu = 0.5 it is 0.09 x
    // 30000 / 1 = 2700.
    if (d > 0.f && Lx * mu > 0.f) C = finite(t * (d - t) * Syt / (d * Lx * mu));
    else unformed("required interface pressure C (no tube diameter or friction length)");
    float D = 0.f;
    // Positive when the joint is above ambient and the tube expands more than the tubesheet,
    // negative when the tubesheet expands more.
    if (Et + Es > 0.f) D = finite((T - Ta) * (alphaT - alphaS) * Et * Es / (Et + Es));
    else unformed("thermal change D (moduli of 0)");
    float Po = 0.f;
    // The first bracket weights the two yields by t and ro, and is 1 when they are equal. Then
    // ri/ro = 0.8 and Syt = 30000 give 30000 x (1.945 - 1.107), about 25100.
    if (Syt > 0.f && t + ro > 0.f && ro > 0.f)
        Po = finite(Syt * ((t + ro * Sys / Syt) / (t + ro)) * (kPoConst - kPoSlope * ri / ro));
    else unformed("expansion interface pressure Po (no tube yield or diameter)");
    put(jw::ExpansionPressure, Po);
    float G = 0.f;
    if (ri > 0.f && ro > 0.f) {
        const float q = ri / ro;
        // What remains of Po after the expanding pressure is released; continuing the numbers
        // above, 9050 - 7730 leaves about 1320. It can come out negative.
        G = finite(Po * (1.f - q * q) - kResidualConst * Syt * std::log(ro / ri));
    } else {
        unformed("residual interface pressure G (wall of half the diameter or more)");
    }
    const float rm = d / 2.f - t / 2.f;
    put(jw::MeanRadius, rm);
    float H = 0.f;
    const float Jx = d * (T - Ta) * (alphaT - alphaS);
    // A zero wall or tubesheet modulus sets the denominator to 0, so the single test below covers
    // both divisions.
    const float denH = t > 0.f && Es > 0.f
                           ? d * d / t - rm + rm * (kModulusRatio * Et / Es - kPoisson)
                           : 0.f;
    if (d > 0.f && denH > 0.f) H = finite((rm / d) * Et * Jx / denH);
    else unformed("thermal change H (its denominator not above 0)");
    put(jw::AmbientTemp, Ta);

    // Limit and method.
    const float Symin = std::min(Syt, Sys) > 0.f ? std::min(Syt, Sys) : std::max(Syt, Sys);
    put(jw::YieldMin, Symin);
    const float limit = finite(kLimitFactor * Symin);
    put(jw::InterfaceLimit, limit);
    const float S1 = C + D, S2 = G + H;
    // Method 4 is resolved here to the pair with the higher total, a tie going to the residual
    // pair, so the branches below meet only 0 to 3.
    if (method == kMethodHigh) method = S2 > S1 ? kMethodRequired : kMethodResidual;
    float P1 = G, P2 = H;
    if (method == 0 || method == 1) {
        // Methods 0 and 1 start from the residual pair G and H and change to C and D only when the
        // residual total is under the limit and the required total above it. Method 2 enters
        // neither branch and keeps G and H.
        if (limit > 0.f && S2 < limit && S1 > limit) {
            P1 = C;
            P2 = D;
            method = kMethodRequired;
        }
    } else if (method == kMethodRequired) {
        P1 = C;
        P2 = D;
    }
    // Replaces the method stored earlier with the one really used, which may differ from the
    // input.
    j_.setMethod(method);
    put(jw::InterfaceP1, P1);
    put(jw::InterfaceP2, P2);
    const float total = P1 + P2;
    put(jw::InterfaceTotal, total);
    float fT = 1.f;
    if (P1 > 0.f) {
        // For P1 = 2700 and P2 = 1500, fT = 4200 / 2700 = 1.56: thermal tightening raises the
        // expanded loads, a negative P2 lowers them.
        fT = finite(total / P1);
        put(jw::PressureRatio, fT);
    } else {
        put(jw::PressureRatio, 0.f);
        hostStatusLine(e_, 1, " TJLOAD - first interface pressure not above 0: fT = 1");
    }
    if (total > limit) put(jw::InterfaceLimited, limit);
    if (in(in::ThermalFactorLimit) == kThermalLimitSwitch) fT = std::min(fT, 1.f);
    if (fT < 0.f) fT = 1.f;
    // This word holds the factor the loads use, after the cap; PressureRatio keeps the plain
    // quotient.
    put(jw::ThermalFactor, fT);
    const float full = finite(At * Sa);
    put(jw::FullLoad, full);

    // Allowable loads by table entry. The factor of each entry is the one its load is formed
    // from, so that a table prints load = factor x At Sa: fr of the plain entries 1 to 4;
    // fr fy fe fT of the expanded entries, raised to the weld's 0.55 and 0.70 for the welded
    // and expanded entries 5 to 7; at most 1 (the load at most At Sa).
    for (long n = 1; n <= jw::kEntries; ++n) {
        const float fr1 = kFrUntested[n - 1], fr2 = kFrTested[n - 1];
        float f1 = fr1, f2 = fr2;
        if (n > 4) {
            // Entry 5 with fy = 1, fe = 0.667 and fT = 1 gives 0.50, raised to 0.55; with fe = 1
            // and fT = 1.56 it gives 1.17, cut to 1.
            f1 = fr1 * fy * fe * fT;
            f2 = fr2 * fy * fe * fT;
            if (n <= 7) {
                f1 = std::max(f1, kFloorUntested);
                f2 = std::max(f2, kFloorTested);
            }
            f1 = std::min(finite(f1), 1.f);
            f2 = std::min(finite(f2), 1.f);
        }
        const float w1 = full * f1, w2 = full * f2;
        const auto i = static_cast<std::size_t>(n - 1);
        a_.frUntested[i] = f1;
        a_.frTested[i] = f2;
        a_.loadUntested[i] = finite(w1);
        a_.loadTested[i] = finite(w2);
        put(jw::FrUntested(n), f1);
        put(jw::FrTested(n), f2);
        put(jw::LoadUntested(n), w1);
        put(jw::LoadTested(n), w2);
    }
    // Type 1 reads entry 10 and type 4 entry 2.
    const long entry = type > 0 ? kEntryOf[type - 1] : kDefaultEntry;
    const float Wsel = a_.loadUntested[static_cast<std::size_t>(entry - 1)];
    const float Xsel = a_.loadTested[static_cast<std::size_t>(entry - 1)];

    // Load-case tables.
    const float throat = finite(m.M(cells::bundle::TubeWeldThroat));
    for (long c = 1; c <= jw::kLoadCases; ++c) {
        for (long n = 1; n <= jw::kEntries; ++n) {
            float f = c >= kFirstDoubledCase ? kCaseFactor : 1.f;
            // Entry 2 keeps factor 1 in every load case, and so does entry 1 when a weld throat is
            // given that is thinner than the tube wall.
            if (n == 2 || (n == 1 && throat > 0.f && throat < t)) f = 1.f;
            const float cap = f * full;
            put(jw::CaseFactor(n, c), f);
            put(jw::CaseFullLoad(n, c), cap);
            put(jw::CaseLoadUntested(n, c), std::min(f * W(jw::LoadUntested(n)), cap));
            put(jw::CaseLoadTested(n, c), std::min(f * W(jw::LoadTested(n)), cap));
        }
    }

    // Comparison with the calculated load.
    const float load = finite(a_.load);
    // A load equal to the allowable is not over it.
    a_.overUntested = load > Wsel ? 1.f : 0.f;
    a_.overTested = load > Xsel ? 1.f : 0.f;

    // Messages of an expanded joint whose interface pressure passes its limit.
    if (total > 0.f && limit > 0.f && total > limit && code <= static_cast<float>(kLastExpandedType)) {
        if (method != kMethodRequired) {
            if (S1 > 0.f && S1 <= limit)
                PUTMSG(e_, code::msgno::InterfaceOverOtherUnder, msg::Warning, 0, 0, 0, total, S1);
        } else {
            if (S2 > 0.f && S2 <= limit)
                PUTMSG(e_, code::msgno::RequiredOverOtherUnder, msg::Warning, 0, 0, 0, total, S2);
            // Reached with method 3 only, so the note appears when the code changed to it by
            // itself; an input of 4 asked for a choice and gets no note.
            if (static_cast<float>(method) != std::trunc(methodInput) &&
                methodInput != static_cast<float>(kMethodHigh))
                PUTMSG(e_, code::msgno::InterfaceMethodChanged, msg::Note);
        }
        PUTMSG(e_, code::msgno::InterfaceOverLimit, msg::Warning, 0, 0, 0, total, limit);
    }
    put(jw::JointLoad, load);
    put(jw::JointType, code);
}

}  // namespace

void TJLOAD(Engine& e, TshJointCom& j, TubeJointArgs& a) { JointLoads(e, j, a).run(); }

}  // namespace kalvo
