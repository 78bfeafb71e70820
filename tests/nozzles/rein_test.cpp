// Reinforcement of one opening by the pressure-area balance. The expected values are
// worked by hand from the balance C = Afs (fs z - P/2) + (Afb + Afi)(fb En - P/2) +
// Afp (fp' - P/2) against P Ap, each case with its working.

#include "nozzles/rein.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/cells/nozzle.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/trace.h"
#include "engine.h"
#include "platform/propsource/propsource.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace rein_test {

namespace pw = nozrec;
namespace hw = nozrec::part;

constexpr float kPadMaterial = 1109.f;   // plate: 17500 hot, 20000 at 70
constexpr float kNeckMaterial = 1110.f;  // pipe: 17500 at any temperature
constexpr float kCycleA = 1201.f;        // plates whose thickness material is the other one
constexpr float kCycleB = 1202.f;

// Allowable stress 17500 at the design temperature, 20000 at 70 (F); code 12 answers the
// same material, except the pair kCycleA / kCycleB, which answer each other.
struct Materials final : PropertySource {
    struct Call {
        std::int64_t code;
        float material, temperature;
    };
    std::vector<Call> calls;
    float padClass = 51.f;
    void prop(std::int64_t code, float material, float& temperature, float, float,
              std::span<float, 30> words, std::span<char, 80>) override {
        calls.push_back({code, material, temperature});
        std::fill(words.begin(), words.end(), 0.f);
        if (code == 1) {
            const bool neck = material == kNeckMaterial;
            words[3] = neck ? 1.f : padClass;  // class: 1 pipe, 51 plate
            words[4] = 1.f;                    // type index: carbon steel
        } else if (code == 5) {
            words[0] = std::fabs(temperature - 70.f) < 0.01f ? 20000.f : 17500.f;
        } else if (code == 12) {
            words[0] = material == kCycleA ? kCycleB : material == kCycleB ? kCycleA : material;
        }
    }
};

struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    Materials materials;
    ReinArgs a;
    std::string lines;

    // A 40 in cylinder, 0.5 in wall, fs 17500, required 0.3; an 8.625 in neck, 0.5 in wall;
    // P 250 at 100 F, 100 in of shell available; US units, ASME selector.
    Bench() {
        e.platform.setPropertySource(&materials);
        auto& rc = e.run.rc;
        rc(rc::LengthStep) = 0.0625f;
        rc(rc::LengthUnitsPerInch) = 1.f;
        rc(rc::DesignCodeCopy) = 1.f;
        rc(rc::UnitSystem) = 1.f;
        rc(rc::PadMargin) = 2.f;
        rc(rc::PadDiameterStep) = 0.5f;
        rc(rc::MinWeldSize) = 0.1875f;
        rc(rc::StdLengthFactor) = 1.f;
        rc(rc::HeadEllipseRatio) = 2.f;
        rc(rc::HeadCrownPercent) = 100.f;
        rc(rc::CurrentComponent) = 91.f;
        a.host(hw::Thickness) = 0.5f;
        a.host(hw::OD) = 40.f;
        a.host(hw::Stress) = 17500.f;
        a.host(hw::Required) = 0.3f;
        a.host(hw::Material) = kPadMaterial;
        a.neck(hw::Efficiency) = 1.f;
        a.neck(hw::Thickness) = 0.5f;
        a.neck(hw::OD) = 8.625f;
        a.neck(hw::Stress) = 17500.f;
        a.neck(hw::Material) = kNeckMaterial;
        a.padMaterial = kPadMaterial;
        a.designTemp = 100.f;
        a.pressure = 250.f;
        a.available = 100.f;
        a.jointFactor = 1.f;
    }
    void run() {
        lines = test::messagesOf(tree, [&] { REIN(e, a); });
    }
    float w(long word) const { return a.out(word); }
    bool logged(const std::string& part) const { return tree.host.logged(part); }
    void expectAllFinite() const {
        for (long word = 1; word <= pw::LastReinforcementOutput; ++word)
            EXPECT_TRUE(std::isfinite(a.out(word))) << "word " << word;
    }
};

// es = eb = 0.5; d = 7.625; lso = sqrt(39.5 x 0.5) = 4.444097; ls = 2 lso = 8.888194;
// Afs = 4.444097; lb = sqrt(8.125 x 0.5) = 2.015564; Afb = 2 x 0.5 x 2.515564;
// Ap = 7.625 x 2.515564 + 19.5 x (8.888194 + 1 + 7.625) = 360.68847; C = 6.959662 x 17375.
// The opening's allowable pressure is where the balance is exact: every area loses P/2, so
// P Ap = A f - P A/2 with A = 6.959662: P = 6.959662 x 17500 / (360.68847 + 3.479831) =
// 334.444 (C / Ap at the design pressure, 335.259, overstated it). New and cold (no
// corrosion here, so the same walls), the shell and the neck at their 20000 at 70 F (their
// records keep no cold stress: the material data): 6.959662 x 20000 / 364.168301 = 382.222.
// No pad: no stress stored.
TEST(Rein, OpeningThatNeedsNoPad) {
    Bench b;
    b.run();
    struct Word {
        long word;
        float value, tol;
    };
    const Word kWords[] = {
        {pw::ShellArea, 2.22205f, 1e-4f},
        {pw::NeckArea, 1.25778f, 1e-4f},
        {pw::PadArea, 0.f, 0.f},
        {pw::PressureForce, 45086.1f, 0.2f},
        {pw::Capacity, 60462.1f, 0.2f},
        {pw::OpeningMawp, 334.444f, 2e-3f},
        {pw::OpeningMawpCold, 382.222f, 2e-3f},
        {pw::HalfPressureArea, 180.344f, 1e-3f},
        {pw::LengthFactor, 1.f, 0.f},
        {pw::OpeningRatio, 1.71576f, 1e-4f},
        {pw::ReinforcementKind, 15.f, 0.f},
        {pw::NeckShellWeld, 0.353553f, 1e-5f},
        {pw::NeckLengthCounted, 2.01556f, 1e-4f},
        {pw::SmallOpening, 0.f, 0.f},
        {pw::PadThickness, 0.f, 0.f},
        {pw::PadDiameter, 0.f, 0.f},
        {pw::ShellRequiredNet, 0.3f, 1e-6f},
        {pw::PadMaterialUsed, kPadMaterial, 0.f},
    };
    for (const Word& c : kWords) EXPECT_NEAR(b.w(c.word), c.value, c.tol) << "word " << c.word;
    EXPECT_EQ(b.lines, "");
    EXPECT_NEAR(b.e.mawp.at(3, 91), 334.444f, 2e-3f);
    EXPECT_NEAR(b.e.mawp.at(6, 91), 382.222f, 2e-3f);
    EXPECT_EQ(b.e.mawp.at(2, 91), 0.f) << "no pad, no pad stress";
    EXPECT_EQ(b.e.mawp.at(5, 91), 0.f);
}

// P 400: E = 400 x 360.68847 = 144275.4; without a pad C = 6.959662 x 17300 = 120402.15.
// The trial pad 0.25 takes Dp = 17.5625 (ls + Ro rounded up), holds, shrinks by 0.5 to
// 14.0625 (Afp 1.359375: C = 143918 < E), goes back to RNDINC(14.5625, 0.5) = 15.0:
// Afp = 0.25 x 6.375 = 1.59375, C = 147974.0.
// Allowable pressures with A = 6.959662 + 1.59375 = 8.553412 losing P/2: hot (6.959662 +
// 1.59375) x 17500 / (360.68847 + 4.276706) = 410.134; new and cold, shell, neck and pad at
// their 20000 at 70 F: 8.553412 x 20000 / 364.96518 = 468.725 (the pad alone at 20000 gave
// (121794.09 + 31875) / 364.96518 = 421.051).
TEST(Rein, PadSizedThenShrunk) {
    Bench b;
    b.a.pressure = 400.f;
    b.e.run.rc(rc::StdPadThickness) = 0.25f;
    b.run();
    EXPECT_EQ(b.w(pw::PadThickness), 0.25f);
    EXPECT_EQ(b.w(pw::PadDiameter), 15.f);
    EXPECT_NEAR(b.w(pw::PadArea), 0.796875f, 1e-6f);
    EXPECT_NEAR(b.w(pw::PadNeckWeld), 0.176803f, 1e-5f);  // 0.5 x 0.25 / 0.707
    EXPECT_NEAR(b.w(pw::PadShellWeld), 0.176803f, 1e-5f);
    EXPECT_EQ(b.w(pw::NeckShellWeld), 0.f);
    EXPECT_NEAR(b.w(pw::OpeningMawp), 410.134f, 2e-3f);
    EXPECT_NEAR(b.w(pw::OpeningMawpCold), 468.725f, 2e-3f);
    EXPECT_EQ(b.w(pw::ReinforcementKind), 16.f);
    EXPECT_EQ(b.e.mawp.at(1, 91), 100.f);
    EXPECT_EQ(b.e.mawp.at(2, 91), 17500.f);
    EXPECT_NEAR(b.e.mawp.at(3, 91), 410.134f, 2e-3f);
    EXPECT_EQ(b.e.mawp.at(4, 91), 70.f);
    EXPECT_EQ(b.e.mawp.at(5, 91), 20000.f);
    EXPECT_NEAR(b.e.mawp.at(6, 91), 468.725f, 2e-3f);
}

// The MAP of an opening is its allowable pressure new and cold: without the corrosion
// allowance, at the ambient stresses the shell's and the neck's records keep. c = 0.125,
// P 200. Hot and corroded: es = eb = 0.375, d = 8.625 - 1 + 0.25 = 7.875, lso = sqrt(39.625 x
// 0.375) = 3.854786, x = 2.0429: k = 1, ls = 7.709572, Afs = 2.891089, lb = sqrt(8.25 x 0.375)
// = 1.758906, Afb = 2 x 0.375 x 2.133906 = 1.600430, Ap = 7.875 x 2.133906 + 19.625 x
// (7.709572 + 0.75 + 7.875) = 337.370484; C = 4.491519 x 17400 = 78152.4 holds E = 67474.1:
// no pad; MAWP = 4.491519 x 17500 / (337.370484 + 2.245759) = 231.442. New and cold: the
// walls of the first case (Afs 4.444097, Afb 2.515564, Ap 360.68847), the shell at its
// 20000 and the neck at its 18000: (4.444097 x 20000 + 2.515564 x 18000) / (360.68847 +
// 3.479831) = 134162.09 / 364.168301 = 368.407 (the corroded walls gave the MAWP again).
TEST(Rein, MapIsNewAndCold) {
    Bench b;
    b.a.pressure = 200.f;
    b.a.host(hw::Corrosion) = 0.125f;
    b.a.host(hw::ColdStress) = 20000.f;
    b.a.neck(hw::ColdStress) = 18000.f;
    b.run();
    EXPECT_EQ(b.w(pw::PadThickness), 0.f);
    EXPECT_NEAR(b.w(pw::OpeningMawp), 231.442f, 2e-3f);
    EXPECT_NEAR(b.w(pw::OpeningMawpCold), 368.407f, 2e-3f);
    EXPECT_NEAR(b.e.mawp.at(3, 91), 231.442f, 2e-3f);
    EXPECT_NEAR(b.e.mawp.at(6, 91), 368.407f, 2e-3f);
    EXPECT_EQ(b.lines, "") << "the new-and-cold balance posts nothing";
}

TEST(Rein, LengthFactor) {
    struct Case {
        float x, k;
    };
    constexpr Case kCases[] = {{0.f, 1.f},          {4.f, 1.f},
                               {10.f, 0.87500006f}, {15.99f, 0.75020832f},
                               {16.f, 0.75f},       {40.f, 0.75f}};
    for (const Case& c : kCases) EXPECT_FLOAT_EQ(reinforcementLengthFactor(c.x), c.k) << c.x;
}

TEST(Rein, FlatEndHoldsWithoutPad) {
    Bench b;
    b.a.host(hw::Shape) = 4.f;
    b.a.pressure = 400.f;
    b.e.run.rc(rc::StdPadThickness) = 0.25f;
    b.run();
    EXPECT_EQ(b.w(pw::PadThickness), 0.f);
    EXPECT_EQ(b.w(pw::ReinforcementKind), 15.f);
    EXPECT_GT(b.w(pw::OpeningMawp), 0.f);
}

TEST(Rein, FormsReportTheirKind) {
    // The opening of the first case holds as it is; an integrally thickened neck (form 1)
    // without a given diameter keeps de and reports kind 17, form 2 reports kind 18.
    for (const float form : {1.f, 2.f}) {
        SCOPED_TRACE(form);
        Bench b;
        b.a.form = form;
        b.run();
        EXPECT_EQ(b.w(pw::ReinforcementKind), form == 1.f ? 17.f : 18.f);
        EXPECT_EQ(b.w(pw::ReinforcementForm), form);
        EXPECT_NEAR(b.w(pw::OpeningMawp), 334.444f, 2e-3f);
        EXPECT_EQ(b.w(pw::NeckSideDiameter), 0.f) << "neither pad nor thickened height";
    }
}

TEST(Rein, ShellAreaSwitchedOff) {
    Bench b;
    b.e.run.rc(rc::NoShellArea) = 1.f;
    b.run();
    EXPECT_FLOAT_EQ(b.w(pw::ShellArea), 0.000005f);
}

// lso = sqrt((1252 - 2) x 2) = 50 and d = 8 - 2 x 0.5 = 7 = 0.14 x 50: a small opening.
TEST(Rein, SmallOpeningEntersNoPressure) {
    Bench b;
    b.a.host(hw::OD) = 1252.f;
    b.a.host(hw::Thickness) = 2.f;
    b.a.neck(hw::OD) = 8.f;
    b.run();
    EXPECT_EQ(b.w(pw::SmallOpening), 1.f);
    EXPECT_FLOAT_EQ(b.w(pw::SmallOpeningLimit), 7.f);
    EXPECT_EQ(b.e.mawp.at(3, 91), 0.f) << "no MawpStore entry";
    EXPECT_GT(b.w(pw::OpeningMawp), 0.f) << "words 57 and 58 still filled";
}

// Word 114 = 0: the trial pads 0, 0.0625, 0.125 fail, 0.1875 holds at 17.5625; the shrink
// to 15.5625 fails (needed Afp 1.37995: ep Dp - Ro >= 7.36 at 0.1875), back to
// RNDINC(16.0625, 0.5) = 16.5; C = 120402.15 + 0.1875 x 7.875 x 17300 = 145946.7.
// Allowable pressure: (6.959662 + 1.476563) x 17500 / (360.68847 + 4.218112) = 404.580.
TEST(Rein, PadGrowsFromNothingWithoutStandardThickness) {
    Bench b;
    b.a.pressure = 400.f;
    b.run();
    EXPECT_EQ(b.w(pw::PadThickness), 0.1875f);
    EXPECT_EQ(b.w(pw::PadDiameter), 16.5f);
    EXPECT_NEAR(b.w(pw::OpeningMawp), 404.580f, 2e-3f);
}

// A given pad that fails asks for a thicker neck; with the pad option that flags a size
// without a listed wall, the pipe table answers its 9999 marker: the neck keeps its wall.
TEST(Rein, NoThickerPipeWallKeepsTheNeck) {
    Bench b;
    // d = 6.825, lbo = 2.6367: Afs + Afb = 4.4441 + 5.6460 and a pad area of 0.0859 carry
    // C = 10.1760 x 17200 = 175027 against E = 600 x 362.91 = 217746.
    b.a.pressure = 600.f;
    b.a.neck(hw::Thickness) = 0.9f;  // above every listed wall of 8 in pipe less 0.01
    b.a.padThickness = 0.0625f;
    b.a.padDiameter = 10.f;
    b.e.master.M(cells::nozzle::PadOption3) = 2.f;
    b.run();
    EXPECT_EQ(b.a.neck(hw::Thickness), 0.9f);
    EXPECT_EQ(b.w(pw::NeckRaisedThickness), 0.f);
    EXPECT_TRUE(b.logged("no thicker listed pipe wall"));
    b.expectAllFinite();
}

TEST(Rein, AlternatingPadMaterialsStopAfterTenRestarts) {
    Bench b;
    b.a.padMaterial = kCycleA;
    b.run();
    int substitutions = 0;
    for (const auto& c : b.materials.calls) substitutions += c.code == 12;
    EXPECT_EQ(substitutions, kMaxMaterialRestarts);
    EXPECT_TRUE(b.a.padMaterial == kCycleA || b.a.padMaterial == kCycleB);
    EXPECT_EQ(b.w(pw::PadMaterialUsed), b.a.padMaterial);
    EXPECT_TRUE(b.logged("the last material stands"));
}

// A given pad thickness above the neck's influence length is cut to it on every pass, so
// the trial pad never grows: a thin neck (lbo = sqrt(8.425 x 0.1) = 0.918) under 3000 psi
// never holds. The passes stop at their bound and the opening is reported as not
// reinforced, with the pressure it does carry.
TEST(Rein, PadThatNeverHoldsStopsAtTheBound) {
    Bench b;
    b.a.pressure = 3000.f;
    b.a.host(hw::Thickness) = 1.f;
    b.a.neck(hw::Thickness) = 0.1f;
    b.a.padThickness = 1.f;
    b.run();
    EXPECT_TRUE(b.logged("opening not reinforced"));
    EXPECT_EQ(b.w(pw::ReinforcementKind), 16.f);
    EXPECT_LT(b.w(pw::OpeningMawp), 3000.f);
    EXPECT_NE(b.lines.find(" 171;"), std::string::npos) << "the pad cut to lbo";
    b.expectAllFinite();
}

TEST(Rein, AmbientStressOfAnSiRunUnderAsmeIsAt70F) {
    Bench b;
    b.e.run.rc(rc::UnitSystem) = 2.f;
    b.run();
    bool asked = false;
    for (const auto& c : b.materials.calls)
        asked |= c.code == 5 && std::fabs(c.temperature - 21.1111f) < 1e-3f;
    EXPECT_TRUE(asked) << "fp0 asked at 21.111 C";
    EXPECT_NEAR(b.e.mawp.at(4, 91), 21.1111f, 1e-3f);
}

TEST(Rein, NoShellThicknessLeavesNoNumberless) {
    // es = 0: lso = 0, the opening is not small, and nothing divides by it.
    for (const float shape : {0.f, 2.f, 3.f, 5.f}) {
        SCOPED_TRACE(shape);
        Bench b;
        b.a.host(hw::Shape) = shape;
        b.a.host(hw::Corrosion) = 0.5f;
        b.run();
        EXPECT_EQ(b.w(pw::SmallOpening), 0.f);
        EXPECT_TRUE(b.logged("no shell influence length"));
        b.expectAllFinite();
        for (int k = 1; k <= 6; ++k) EXPECT_TRUE(std::isfinite(b.e.mawp.at(k, 91)));
    }
}

TEST(Rein, DishedHeadWithAnOpeningWiderThanItsRadiusHoldsTheArcsine) {
    Bench b;
    b.a.host(hw::Shape) = 5.f;
    b.a.host(hw::OD) = 6.f;  // ris = 2.5 below d / 2 = 3.8125
    b.run();
    EXPECT_TRUE(b.logged("arcsine argument above 1 held to 1"));
    b.expectAllFinite();
}

TEST(Rein, EntryTrace) {
    Bench b;
    b.e.run.trace.setWord(TraceCtl::kTraceWord, "TRAC");
    b.e.run.trace.setWord(TraceCtl::kFirstTag, "REIN");
    const auto before = b.tree.host.events.size();
    b.run();
    bool traced = false;
    for (std::size_t i = before; i < b.tree.host.events.size(); ++i)
        traced |= b.tree.host.events[i].find(" REINF ") != std::string::npos;
    EXPECT_TRUE(traced);
}

}  // namespace rein_test
}  // namespace
}  // namespace kalvo
