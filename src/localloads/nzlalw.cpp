// Allowable loads on the nozzles from stress-coefficient tables, and the check of the applied
// external loads against them by a straight-line interaction of radial load and moment.

#include "localloads/nzlalw.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/nozzleside.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/records/nozzleloads.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "localloads/steps.h"
#include "materials/matnotes.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {
namespace {

namespace nl = nozload;
namespace nw = nozload::work;

// Table A(i, j), rows i = 1..12, columns j = 1..6: row 1 the gamma keys, column 1 the beta
// keys, row 12 zeros.
using CoefTable = std::array<std::array<float, 6>, 12>;
// The order of the tables counts: ALWCF1, ALWCF2 and ALWCF3 pick theirs by index 0, 1 and 2.
// lookUp needs ascending keys in row 1 and column 1, and positive coefficients and beta keys,
// because it takes their logarithms. It reads neither the corner A(1, 1) nor row 12.
constexpr CoefTable kCoefTables[] = {
#include <tables/nozzle-allowable-coefficients.inc>
};
constexpr int kLastGammaKey = 6;  // the last gamma key is A(1, 6)
constexpr int kLastBetaKey = 11;  // the last beta key is A(11, 1)

constexpr float kPipeUndertolerance = 0.875f;  // mill undertolerance of pipe materials
constexpr float kBetaFactor = 0.875f;          // beta = 0.875 ro / Rm
constexpr float kNoteFactor = 0.85f;           // a G note: S / 0.85
constexpr float kBetaLow = 0.05f, kBetaHigh = 0.5f;
constexpr float kGammaLow = 5.f, kGammaHigh = 300.f;
constexpr float kBarToMpa = 0.1f;    // pressure in bar under design code 3, SI input
constexpr float kMbarToMpa = 0.01f;  // the same, metric input
constexpr float kDesignCode3 = 3.f;
constexpr float kInputSi = 2.f, kInputMetric = 3.f;
constexpr std::int64_t kStatusLevel = 1;
// Nozzle location codes the method applies to: the heads and the shell, not the covers.
constexpr float kFirstTypeInMethod = code::real(code::NozzleLocation::FrontHead);
constexpr float kLastTypeInMethod = code::real(code::NozzleLocation::RearHead);

// Interpolates in the logarithms of beta and coefficient along two neighbouring gamma columns,
// then linearly in gamma between those two logarithms, and takes the exponential at the end. Both
// arguments are references, and a negative value is set to 0 in the caller's own variable.
float lookUp(const CoefTable& t, float& beta, float& gamma) {
    auto A = [&](int i, int j) {
        return t[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
    };
    if (beta < 0.f) beta = 0.f;
    if (gamma < 0.f) gamma = 0.f;
    // Stops a zero beta before its logarithm is taken; the negated test catches a NaN as well. The
    // 0 returned is no valid coefficient, and NZLALW takes it as a reason not to calculate.
    if (!(beta > 0.f)) return 0.f;
    int j = 2;
    // Stops at the first column whose key lies above gamma, so j is the upper and j - 1 the lower
    // neighbour. If columns 3 and 4 held the keys 10 and 20, a gamma of 10 would pass column 3 and
    // stop at j = 4. From the last key upwards j stays at 6, and the last two columns are used.
    while (gamma >= A(1, j)) {
        if (++j > kLastGammaKey) {
            j = kLastGammaKey;
            break;
        }
    }
    // Column 1 holds the beta keys, so j - 1 must be at least 2. A gamma below the first key
    // therefore works with columns 2 and 3.
    if (j == 2) j = 3;
    int i = 2;
    while (beta >= A(i, 1)) {
        if (++i > kLastBetaKey) {
            i = kLastBetaKey;
            break;
        }
    }
    // The same rule for the rows: row 1 holds the gamma keys, so a beta below the first key works
    // with rows 2 and 3.
    if (i == 2) i = 3;
    const float lb = std::log(beta), lb1 = std::log(A(i, 1)), lb0 = std::log(A(i - 1, 1));
    const float yj = LININT(lb, lb1, lb0, std::log(A(i, j)), std::log(A(i - 1, j)));
    const float yj0 = LININT(lb, lb1, lb0, std::log(A(i, j - 1)), std::log(A(i - 1, j - 1)));
    return std::exp(LININT(gamma, A(1, j), A(1, j - 1), yj, yj0));
}

long currentComponent(const Engine& e) {
    return toInt(e.run.rc(rc::CurrentComponent));
}

// The line names whatever component the run control holds at the time of the call, so NZLALW puts
// the neck back there before it can report anything.
void statusLine(Engine& e, const std::string& text) {
    hostStatusLine(
        e, kStatusLevel,
        "Allowable nozzle loads, component " + std::to_string(currentComponent(e)) + ": " + text);
}

// Buffer word of record word w of the block.
float& block(Engine& e, long w) {
    // The block is built kBufferShift words below its place in the record; V_NZLDET moves it up
    // just before writing.
    return e.store.out(w - nl::kBufferShift);
}

// The block holds only the not-calculated flag.
void notCalculated(Engine& e, const std::string& why) {
    // This also wipes the inputs that NZLALW has already stored in the block. The flag is set
    // after the loop, which would otherwise clear it.
    for (long w = nl::FirstWord; w <= nl::LastWord; ++w) block(e, w) = 0.f;
    block(e, nl::NotCalculated) = 1.f;
    statusLine(e, "not calculated: " + why);
}

// One property of the host material at the design temperature (PROP may change the
// temperature it is handed; each request gets its own copy).
void hostProperty(Engine& e, std::int64_t code, float material, float temperature) {
    PROP(e, code, material, temperature, 0.f, 0.f);
}

}  // namespace

// Coefficient for the radial load. Like the two functions below, it may change its arguments
// through lookUp, so a caller that still needs the raw values passes copies.
float ALWCF1(float& beta, float& gamma) {
    return lookUp(kCoefTables[0], beta, gamma);
}
// Coefficient for the moment allowed by the full yield strength.
float ALWCF2(float& beta, float& gamma) {
    return lookUp(kCoefTables[1], beta, gamma);
}
// Coefficient for the moment allowed by the yield strength left after the pressure stress.
float ALWCF3(float& beta, float& gamma) {
    return lookUp(kCoefTables[2], beta, gamma);
}

// Works from the words V_NZLDET put into the work area and leaves its answer in the output block:
// either the full set of results or the not-calculated flag alone. Messages about exceeded loads
// come last, once the block is filled.
void NZLALW(Engine& e) {
    const auto& w = e.store.work;
    const long k = currentComponent(e);
    const float P = w(nw::RadialLoad), Mc = w(nw::CircMoment), ML = w(nw::LongMoment);
    const float t = w(nw::HostThickness), tp = w(nw::PadThickness), dO = w(nw::NozzleOD);
    const float Do = w(nw::HostOD), temp = w(nw::DesignTemp), mat = w(nw::HostMaterial);
    // A corrosion word of -1 is read as no allowance; any other value is used as it stands.
    const float c = w(nw::Corrosion) == -1.f ? 0.f : w(nw::Corrosion);
    block(e, nl::RadialLoad) = P;
    block(e, nl::CircMoment) = Mc;
    block(e, nl::HostThickness) = t;
    block(e, nl::LongMoment) = ML;
    block(e, nl::Corrosion) = c;
    block(e, nl::PadThickness) = tp;
    block(e, nl::NozzleOD) = dO;
    block(e, nl::DesignTemp) = temp;
    block(e, nl::HostMaterial) = mat;
    block(e, nl::HostOD) = Do;
    block(e, nl::NotCalculated) = 0.f;

    // The host's material: messages of the requests go to the host.
    e.run.rc(rc::CurrentComponent) = w(nw::Host);
    // mp refers to the one result block that every property request reads from, so each value has
    // to be copied out before the next request. That is why the group code is taken before the
    // allowable stress is asked for.
    const MatPropBlock& mp = e.materials.matProp;
    hostProperty(e, propcode::GeneralData, mat, temp);
    const long group = toInt(mp(matprop::GroupCode));
    const float tu =
        group == code::kPipeGroupA || group == code::kPipeGroupB ? kPipeUndertolerance * t : t;
    // Replaces the nominal thickness stored above. For a pipe material a wall of 0.5 becomes
    // 0.4375; the pad thickness is not reduced.
    block(e, nl::HostThickness) = tu;
    hostProperty(e, propcode::Allowable, mat, temp);
    float S = mp(1);
    if (MATNOT(e, mat, 0.f, temp).flag == 1.f) S = S / kNoteFactor;
    block(e, nl::Allowable) = S;
    hostProperty(e, propcode::Yield, mat, temp);
    const float Sy = mp(1);
    block(e, nl::Yield) = Sy;
    // Back to the neck, so that the status lines and load messages from here on name the nozzle
    // and not its host.
    e.run.rc(rc::CurrentComponent) = static_cast<float>(k);
    block(e, nl::Unity) = 1.f;
    block(e, nl::MomentFactor) = 1.f;

    // The pressure in the unit of the stresses: under design code 3 the input's bar (SI) or
    // millibar (metric) become MPa.
    float u = 1.f;
    if (e.input.cell(in::DesignCode) == kDesignCode3) {
        if (e.input.cell(in::UnitSystem) == kInputSi) u = kBarToMpa;
        if (e.input.cell(in::UnitSystem) == kInputMetric) u = kMbarToMpa;
    }
    const float p = w(nw::Pressure) * u;
    block(e, nl::Pressure) = p;

    // Shell parameters.
    if (!(Do > 0.f)) return notCalculated(e, "the host has no outside diameter");
    if (!(dO > 0.f)) return notCalculated(e, "the nozzle has no outside diameter");
    // Mean radius of the corroded host wall, without the pad. With Do 24, tu 0.5 and c 0.125 the
    // wall is 0.375 and Rm 11.8125. A pad of 0.375 makes T 0.75, so gamma is 15.75; a nozzle of
    // 6.625 outside diameter gives beta 0.245.
    const float Rm = (Do - (tu - c)) / 2.f;
    const float T = (tu - c) + tp;
    const float ro = dO / 2.f;
    if (!(T > 0.f)) return notCalculated(e, "no effective thickness (corrosion at least the wall)");
    if (!(Rm > 0.f)) return notCalculated(e, "no mean radius of the host");
    float gamma = Rm / T;
    float beta = kBetaFactor * ro / Rm;

    // Coefficients.
    float b1 = beta, g1 = gamma, b2 = beta, g2 = gamma, b3 = beta, g3 = gamma;
    // Each call gets its own copies of beta and gamma because the lookup may change them. The
    // block and the range notes below keep the values as computed.
    const float C1 = ALWCF1(b1, g1), C2 = ALWCF2(b2, g2), C3 = ALWCF3(b3, g3);
    if (!(C1 > 0.f && C2 > 0.f && C3 > 0.f) || !std::isfinite(C1) || !std::isfinite(C2) ||
        !std::isfinite(C3))
        return notCalculated(e, "beta or gamma gives no stress coefficient");

    // Pressure stress and the allowables.
    const float sp = 2.f * p * (Rm - T / 2.f) / T;
    // The pressure stress is capped at the allowable stress, so the yield strength left for the
    // external loads does not fall below Sy - S. The uncapped value is still recorded as sp.
    const float s1 = sp > S ? S : sp;
    const float Pa0 = Rm * Rm * (Sy - s1) / C1;
    const float Ma1 = Rm * Rm * ro * Sy * 1.f / C2;
    const float Ma2 = Rm * Rm * ro * (Sy - s1) * 1.f / C3;
    // A negative load, which arises when s1 is above the yield strength, counts as no capacity.
    // The block keeps Pa0 as computed beside the limited value.
    const float Pa = Pa0 > 0.f ? Pa0 : 0.f;
    float Ma = Ma1 < Ma2 ? Ma1 : Ma2;
    if (Ma < 0.f) Ma = 0.f;

    // Interaction: the straight line from (Pa, 0) to (0, Ma).
    float MP = 0.f, PMc = 0.f, PML = 0.f;
    if (Ma > 0.f) {
        // r is the slope of the line. With Pa 1000 and Ma 500 it is 2: a radial load of 400 leaves
        // a moment of (1000 - 400) / 2 = 300, and a moment of 100 leaves a radial load of 1000 -
        // 200 = 800.
        const float r = Pa / Ma;
        // With no radial capacity the division by r below is impossible, so MP stays 0 and both
        // radial limits equal Pa, which is 0.
        if (r == 0.f) {
            PMc = Pa;
            PML = Pa;
        } else {
            PMc = Pa - r * Mc;
            PML = Pa - r * ML;
            MP = (Pa - P) / r;
        }
    }
    const std::array<float, 15> results = {gamma, beta, C1, C2, C3, sp,  s1, Pa0,
                                           Ma1,   Ma2,  Pa, Ma, MP, PMc, PML};
    // Checked before any result is stored, so a NaN or infinity in one value turns the whole block
    // into the flag alone.
    for (float v : results)
        if (!std::isfinite(v)) return notCalculated(e, "a result is no number");

    block(e, nl::MeanRadius) = Rm;
    block(e, nl::EffectiveThk) = T;
    block(e, nl::NozzleRadius) = ro;
    block(e, nl::Gamma) = gamma;
    block(e, nl::Beta) = beta;
    block(e, nl::RadialCoef) = C1;
    block(e, nl::MomentCoef) = C2;
    block(e, nl::MomentCoefNet) = C3;
    block(e, nl::PressureStress) = sp;
    block(e, nl::StressUsed) = s1;
    block(e, nl::RadialAsComputed) = Pa0;
    block(e, nl::MomentByYield) = Ma1;
    block(e, nl::MomentByNet) = Ma2;
    block(e, nl::RadialAllowed) = Pa;
    block(e, nl::MomentAllowed) = Ma;
    block(e, nl::MomentWithLoad) = MP;
    block(e, nl::RadialWithCirc) = PMc;
    block(e, nl::RadialWithLong) = PML;

    // Outside these limits the results stand and only a note is added. The test needs the beta
    // from before the lookup.
    if (beta < kBetaLow || beta > kBetaHigh)
        PUTMSG(e, code::msgno::BetaOutsideTables, msg::Note, 0, 0, 0, beta, 0.f);
    if (gamma < kGammaLow || gamma > kGammaHigh)
        PUTMSG(e, code::msgno::GammaOutsideTables, msg::Note, 0, 0, 0, gamma, 0.f);
    // Without an allowed moment there is no interaction line, so neither load check below is made.
    if (!(Ma > 0.f)) return;

    // The radial load against the load allowed together with each moment.
    const float x1 = PMc < P ? PMc : 0.f;
    // A limit that P does not exceed counts as 0 and drops out. With P 400, PMc 300 and PML 800,
    // x1 is 300, x2 is 0 and X is 300, which is below 400 and raises the warning.
    const float x2 = PML < P ? PML : 0.f;
    const float X = std::fabs(x1) > std::fabs(x2) ? std::fabs(x1) : std::fabs(x2);
    if (X > 0.f && X < std::fabs(P))
        PUTMSG(e, code::msgno::RadialLoadExceeded, msg::Warning, 0, 0, 0, P, X);
    // Each moment against the moment allowed together with the radial load.
    const float y1 = MP < Mc ? Mc : 0.f;
    const float y2 = MP < ML ? ML : 0.f;
    // The larger of the moments above MP is the one reported. With MP 300, Mc 350 and ML 200, Y is
    // 350 and the warning carries 350 and 300.
    const float Y = y1 > y2 ? y1 : y2;
    if (std::fabs(Y) > 0.f && std::fabs(MP) < std::fabs(Y))
        PUTMSG(e, code::msgno::MomentExceeded, msg::Warning, 0, 0, 0, Y, MP);
}

// For each nozzle in use, gathers the host, side and load data into the work area, has NZLALW fill
// the block, and merges that block into the stored record of the neck.
void V_NZLDET(Engine& e) {
    std::string progress = " V_NZLDET - Nozzle external loads";
    progress.resize(80, ' ');
    hostStatusLine(e, kStatusLevel, progress);
    auto& rcw = e.run.rc;
    auto& out = e.store.out;
    auto& work = e.store.work;
    const long kind = toInt(e.master.M(cells::general::ExchangerKind));
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long K = slot::NozzleNeck(n);
        rcw(rc::CurrentComponent) = static_cast<float>(K);
        // A neck without a material means an unused nozzle; its stored record is left untouched.
        if (!(e.master.M(col::Material, K) > 0.f)) continue;
        // Cleared for each nozzle, so that nothing from the previous one can reach this one's
        // block.
        for (long i = 1; i <= nw::kCleared; ++i) work(i) = 0.f;
        for (long i = 1; i <= compstore::kMissingZeroWords; ++i) out(i) = 0.f;

        const float type = e.master.M(cells::nozzle::NozzleLocation, K);
        const long H = toInt(e.master.M(cells::nozzle::Host, K));
        // A range test, so every location code numbered from the front head to the rear head
        // passes.
        const bool typeInMethod = type >= kFirstTypeInMethod && type <= kLastTypeInMethod;
        const bool hostInMethod =
            (H >= slot::Shell && H <= slot::LastCylinderOrCover) || H == slot::KettleCylinder;
        if (!typeInMethod || !hostInMethod) {
            block(e, nl::NotCalculated) = 1.f;
        } else {
            const long side = NozzleSide(H, kind);
            const long sideSlot = NozzleSideSlot(side);
            // The side number is an offset from the shell-side word, so the design pressure words
            // must follow one another in the order NozzleSide counts.
            const long pressureWord = rc::ShellSideDesignPressure + side;
            const float loadOD = e.master.M(cells::nozzle::LoadCheckOD, slot::NozzleConnection(n));
            auto load = [&](long own, long common) {
                // The nozzle's own value is used only when it is above zero; otherwise the value
                // common to all nozzles applies. An own value of 0 with a common value of 500
                // gives 500.
                const float v = e.input.cell(own);
                return v > 0.f ? v : e.input.cell(common);
            };
            work(nw::UnitSystem) = e.master.M(cells::general::UnitSystem);
            work(nw::HostOD) = e.master.M(col::OD, H);
            work(nw::HostThickness) = e.master.M(col::Thickness, H);
            work(nw::Corrosion) = e.master.M(cells::side::Corrosion, sideSlot);
            work(nw::PadThickness) = e.master.M(col::Thickness, slot::NozzlePad(n));
            // A load-check diameter given on the nozzle connection takes precedence over the
            // outside diameter of the neck.
            work(nw::NozzleOD) = loadOD > 0.f ? loadOD : e.master.M(col::OD, K);
            work(nw::Pressure) = rcw(pressureWord);
            work(nw::DesignTemp) = e.master.M(cells::side::DesignTemp, sideSlot);
            work(nw::HostMaterial) = e.master.M(col::Material, H);
            work(nw::RadialLoad) = load(in::NozzleAxialForce(n), in::AllNozzlesRadialLoad);
            work(nw::CircMoment) = load(in::NozzleBendingMoment(n), in::AllNozzlesCircMoment);
            work(nw::LongMoment) = load(in::NozzleMoment3840(n), in::AllNozzlesLongMoment);
            work(nw::Host) = static_cast<float>(H);
            NZLALW(e);
        }
        // Covers both a nozzle outside the method and one that NZLALW gave up on. The flag is
        // stored in either case, but the note appears only when the input's load method is 1.
        if (block(e, nl::NotCalculated) == 1.f && e.input.cell(in::NozzleLoadMethod) == 1.f)
            PUTMSG(e, code::msgno::NozzleLoadsNotCalculated, msg::Note, 0, 0, 0, 0.f, 0.f);

        // The block into words 151 to 200 of the neck record; the record's other words as
        // they were stored (a record never written reads as zeros).
        std::int64_t status = 0;
        DSKIO(e, compstore::Read, compstore::FromOut, 0, K, status);
        // The move has to precede the next loop, which overwrites the words below FirstWord with
        // those of the stored record.
        for (long i = nl::FirstWord; i <= nl::LastWord; ++i) out(i) = out(i - nl::kBufferShift);
        const auto& rec = e.store.in;
        for (long i = 1; i < nl::FirstWord; ++i) out(i) = rec(i);
        for (long i = nl::LastWord + 1; i <= nozrec::kPartBlocks * compstore::kRecordWords; ++i)
            out(i) = rec(i);
        DSKIO(e, compstore::Write, compstore::FromOut, nozrec::kPartBlocks, K, status);
    }
}

}  // namespace kalvo
