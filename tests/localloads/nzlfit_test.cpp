// Local loads by curve-fitted stress factors. The expected values are worked by hand from the
// fitted formulas: T = t - c + tp, Dm = Do + 2 tp - T, tn = tn0 - cn, dm = do - tn,
// lambda = dm/Dm, Gamma = Dm/T, tau = tn/T, rho = dm/tn, sigma_p = p Dm / (2T),
// qc = 4 Mc / (2 pi dm tn) / L (qL, qT alike), qF = F / (pi dm tn), pi = 3.1415925, the
// twenty stress terms and the combined stresses
//   sigma_N1 = (w41 + w51) + sqrt(w43^2 + w47^2 + w56^2),
//   sigma_S1 = (w39 + w53) + sqrt(w45^2 + w49^2 + w55^2), ...
// against A_S15 = min(1.5 S, Y) and A_S3 = min(3 S, 2 Y).
//
// The worked nozzle: a 16 in neck, 0.5 in wall, on a 40 in shell, 0.5 in wall, no corrosion,
// no pad; 150 psi; S 17500, Y 30000, Y/U 0.5 for both; Mc 5000, ML 10000, MT 2000, F 1000.
// T = 0.5, Dm = 39.5, tn = 0.5, dm = 15.5: lambda = 0.392405, Gamma = 79, tau = 1, rho = 31;
// sigma_p = 150 x 39.5 / 1 = 5925; qc = 20000 / (2 pi 7.75) = 410.722.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/cells/cylinder.h"
#include "core/cells/nozzle.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/records/nzlfit.h"
#include "core/slots.h"
#include "engine.h"
#include "localloads/steps.h"
#include "platform/propsource/propsource.h"
#include "posted_messages.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace nzlfit_test {

namespace fr = fitrec;
using test::caseTrace;
using test::show;

constexpr float kHostMaterial = 1109.f;
constexpr float kNeckMaterial = 1110.f;

// S, Y at any temperature, U twice Y (ratio 0.5) unless set.
struct Materials final : PropertySource {
    float S = 17500.f, Y = 30000.f, U = 60000.f;
    std::vector<float> temperatures;
    void prop(std::int64_t code, float, float& temperature, float, float,
              std::span<float, 30> words, std::span<char, 80>) override {
        std::fill(words.begin(), words.end(), 0.f);
        temperatures.push_back(temperature);
        if (code == 5) words[0] = S;
        if (code == 6) words[0] = Y;
        if (code == 10) words[0] = U;
    }
};

using Message = test::PostedMessage;

struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    Materials materials;
    std::vector<Message> messages;

    Bench() {
        e.platform.setPropertySource(&materials);
        e.run.rc(rc::ShellSideDesignPressure) = 150.f;
        e.run.rc(rc::TubeSideDesignPressure) = 300.f;
        e.run.rc(rc::LengthUnitsPerInch) = 1.f;
        e.run.rc(rc::UnitSystem) = 1.f;
        e.master.M(cells::general::UnitSystem) = 1.f;
        e.master.M(cells::side::DesignTemp, slot::ShellSide) = 300.f;
        e.master.M(cells::side::DesignTemp, slot::TubeSide) = 400.f;
        host(slot::Shell, 40.f, 0.5f);
        const long k = slot::NozzleNeck(1);
        e.master.M(col::Material, k) = kNeckMaterial;
        e.master.M(cells::nozzle::Host, k) = 1.f;
        e.master.M(col::OD, k) = 16.f;
        e.master.M(col::Thickness, k) = 0.5f;
        loads(1000.f, 5000.f, 10000.f, 2000.f);
    }
    void host(long s, float od, float t) {
        e.master.M(col::Material, s) = kHostMaterial;
        e.master.M(col::OD, s) = od;
        e.master.M(col::Thickness, s) = t;
    }
    void loads(float F, float Mc, float ML, float MT) {
        e.input.cell(in::NozzleAxialForce(1)) = F;
        e.input.cell(in::NozzleBendingMoment(1)) = Mc;
        e.input.cell(in::NozzleMoment3840(1)) = ML;
        e.input.cell(in::NozzleMoment3850(1)) = MT;
    }
    void run() {
        messages = test::postedMessages(test::messagesOf(tree, [&] { NZLFIT(e); }));
    }
    const Message* message(int number) const { return test::findMessage(messages, number); }
    std::vector<int> numbers() const {
        std::vector<int> v;
        for (const Message& m : messages) v.push_back(m.number);
        return v;
    }
    // The record of nozzle 1, or false when there is none.
    bool stored() {
        std::int64_t status = -1;
        DSKIO(e, compstore::Read, 0, 0, nozrec::CurveFitKey(1), status);
        return status == compstore::Done;
    }
    float word(long w) {
        EXPECT_TRUE(stored());
        return e.store.in(w);
    }
    bool logged(const std::string& part) const { return tree.host.logged(part); }
};

struct WordCase {
    long word;
    float expected;
    const char* why;
};

void expectWords(Bench& b, std::span<const WordCase> words) {
    for (const WordCase& c : words) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand",
                               {show("word", c.word), show("expected", c.expected)}));
        EXPECT_NEAR(b.word(c.word), c.expected, 5e-4f * std::fabs(c.expected) + 1e-6f);
    }
}

void expectMessage(const Bench& b, int number, double v1, double v2) {
    const Message* m = b.message(number);
    ASSERT_NE(m, nullptr) << number;
    EXPECT_EQ(m->kind, "Warning");
    EXPECT_EQ(m->component, 61);
    EXPECT_NEAR(m->v1, v1, std::fabs(v1) * 5e-4);
    EXPECT_NEAR(m->v2, v2, std::fabs(v2) * 5e-4);
}

TEST(CurveFitLocalLoads, WorkedNozzleWithGivenLoads) {
    Bench b;
    b.run();
    const WordCase kWords[] = {
        {fr::DesignTemp, 300.f, "shell side"},
        {fr::Pressure, 150.f, "shell side"},
        {fr::HostOD, 40.f, "Do"},
        {fr::HostID, 0.f, "Di only without Do"},
        {fr::EffectiveThk, 0.5f, "T"},
        {fr::MeanDiameter, 39.5f, "Dm"},
        {fr::NozzleThk, 0.5f, "tn"},
        {fr::NozzleMeanDiameter, 15.5f, "dm"},
        {fr::HostYieldRatio, 0.5f, "30000 / 60000"},
        {fr::HostAllowable, 17500.f, "Sh"},
        {fr::RadialLoad, 1000.f, "F as read"},
        {fr::Torsion, 2000.f, "MT as read"},
        {fr::Lambda, 0.392405f, "15.5 / 39.5"},
        {fr::Gamma, 79.f, "39.5 / 0.5"},
        {fr::Tau, 1.f, "0.5 / 0.5"},
        {fr::Rho, 31.f, "15.5 / 0.5"},
        {fr::PressureStress, 5925.f, "sigma_p"},
        {fr::CircTerm, 410.722f, "qc"},
        {fr::LongTerm, 821.445f, "qL"},
        {fr::TorsionTerm, 164.289f, "qT"},
        {fr::RadialTerm, 41.0722f, "qF = 1000 / (pi 7.75)"},
        {39, 33409.4f, "pressure term of the shell"},
        {41, 35992.6f, "pressure term of the neck"},
        {45, 3412.03f, "qc term of the shell"},
        {53, 1360.26f, "qF term of the shell"},
        {fr::ShellPrimary, 56023.4f, "sigma_S1"},
        {fr::NozzlePrimary, 54108.3f, "sigma_N1"},
        {fr::ShellSecondary, 21405.4f, "sigma_S2"},
        {fr::NozzleSecondary, 21824.3f, "sigma_N2"},
        {fr::NozzleRadius, 7.75f, "r = dm / 2"},
        {fr::DecayLength, 2.45111f, "l = 0.78 sqrt(39.5 x 0.5 / 2)"},
        {fr::DecayFactor, 0.805455f, "k"},
        {fr::ShellLimit15, 26250.f, "min(1.5 x 17500, 30000)"},
        {fr::ShellLimit3, 52500.f, "min(3 x 17500, 60000)"},
        {fr::NozzleLimit3, 52500.f, "min(3 x 17500, 60000)"},
        {fr::HostAllowable15, 26250.f, "1.5 Sh"},
        {fr::ShellTermFlag, 0.f, "no single shell term flagged"},
        {fr::NozzleTermFlag, 0.f, "no single neck term flagged"},
        {fr::FoundRadialLoad, 0.f, "no search"},
        {fr::FoundTorsion, 0.f, "no search"},
    };
    expectWords(b, kWords);
    expectMessage(b, 813, 56023.4, 52500.);
    expectMessage(b, 814, 54108.3, 52500.);
    EXPECT_EQ(b.numbers(), (std::vector<int>{813, 814})) << "no flag V, W, X; no 811, 812, 818";
    for (float t : b.materials.temperatures)
        EXPECT_TRUE(t == 300.f || t == 100.f) << "design or reference temperature: " << t;
}

// Without loads the search raises F by 10 and the moments by 100: step 34 (F 340, moments
// 3400) gives sigma_N1 = 52676.4 above 52500, so the loads of step 33 are stored; their
// stresses lie below the limits.
TEST(CurveFitLocalLoads, SearchKeepsTheLastAdmissibleStep) {
    struct Case {
        float F;
        const char* why;
    };
    const Case kCases[] = {{0.f, "no loads"},
                           {-500.f, "a negative load alone is no given load: the search runs"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.loads(c.F, 0.f, 0.f, 0.f);
        b.run();
        const WordCase kWords[] = {
            {fr::FoundRadialLoad, 330.f, "33 x 10"},
            {fr::FoundCircMoment, 3300.f, "33 x 100"},
            {fr::FoundLongMoment, 3300.f, "33 x 100"},
            {fr::FoundTorsion, 3300.f, "33 x 100"},
            {fr::NozzlePrimary, 52185.7f, "sigma_N1 at step 33"},
            {fr::ShellPrimary, 50277.2f, "sigma_S1 at step 33"},
            {fr::RadialLoad, c.F, "F as read"},
            {fr::NozzleTermFlag, 0.f, "stopped by the combined stress"},
            {fr::ShellTermFlag, 0.f, "stopped by the combined stress"},
        };
        expectWords(b, kWords);
        EXPECT_TRUE(b.messages.empty()) << "stored stresses below the limits";
    }
}

// In SI units the search steps by 44.4822 N and 11300 N mm, the moment terms divided by L =
// 25.4: the same numbers stop at step 8 and keep step 7.
TEST(CurveFitLocalLoads, SearchStepsInSiUnits) {
    Bench b;
    b.loads(0.f, 0.f, 0.f, 0.f);
    b.e.master.M(cells::general::UnitSystem) = 2.f;
    b.e.run.rc(rc::LengthUnitsPerInch) = 25.4f;
    b.run();
    const WordCase kWords[] = {
        {fr::FoundRadialLoad, 311.3754f, "7 x 44.4822"},
        {fr::FoundCircMoment, 79100.f, "7 x 11300"},
        {fr::FoundTorsion, 79100.f, "7 x 11300"},
    };
    expectWords(b, kWords);
}

// A single shell term over A_S3 while sigma_S1 is not: F = -27000 and Mc = 80000 give
// w45 = 54592.5 but sigma_S1 = 33409.4 - 36727.1 + 54592.5 = 51274.9; sigma_N1 = 58633.8,
// sigma_S2 = 29503.5, sigma_N2 = 27030.8.
TEST(CurveFitLocalLoads, SingleTermOverItsLimit) {
    Bench b;
    b.loads(-27000.f, 80000.f, 0.f, 0.f);
    b.run();
    expectMessage(b, 811, 29503.5, 26250.);
    expectMessage(b, 812, 27030.8, 26250.);
    expectMessage(b, 814, 58633.8, 52500.);
    ASSERT_NE(b.message(818), nullptr);
    EXPECT_EQ(b.message(813), nullptr);
    EXPECT_EQ(b.numbers(), (std::vector<int>{811, 812, 814, 818})) << "in this order";
    const WordCase kWords[] = {
        {45, 54592.5f, "the shell term above 52500"},
        {fr::ShellPrimary, 51274.9f, "sigma_S1 below 52500"},
        {fr::ShellTermFlag, 1.f, "fS kept"},
        {fr::NozzleTermFlag, 0.f, "no neck term above"},
    };
    expectWords(b, kWords);
}

// Where the nozzle sits: a cover (host 5) is outside the fits' validity (815, with 858) and
// takes the shell side; a head cylinder (2) the tube side; the kettle shell (60 in) the
// shell's data (40 in).
TEST(CurveFitLocalLoads, HostAndSide) {
    struct Case {
        long host;
        float p, temperature;
        bool outsideValidity;
    };
    const Case kCases[] = {{5, 150.f, 300.f, true},
                           {2, 300.f, 400.f, false},
                           {slot::KettleCylinder, 150.f, 300.f, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace("host", "the method's rule", {show("host", c.host)}));
        Bench b;
        b.host(5, 40.f, 0.5f);
        b.host(2, 40.f, 0.5f);
        b.host(slot::KettleCylinder, 60.f, 0.75f);
        b.e.master.M(cells::nozzle::Host, slot::NozzleNeck(1)) = static_cast<float>(c.host);
        b.run();
        EXPECT_EQ(b.word(fr::Pressure), c.p);
        EXPECT_EQ(b.word(fr::DesignTemp), c.temperature);
        EXPECT_EQ(b.word(fr::HostOD), 40.f);
        EXPECT_EQ(b.message(815) != nullptr, c.outsideValidity);
        EXPECT_EQ(b.message(858) != nullptr, c.outsideValidity);
    }
}

// Flags: V for a yield-to-tensile ratio above 0.7 or not known (no tensile strength) or an
// offset nozzle; X for Gamma outside 20-250 (a 2 in wall: Gamma = 38 / 2 = 19); W only with
// torsion (a 4 in neck: lambda = 3.5 / 39.5 = 0.0886 < 0.125, which also sets X).
TEST(CurveFitLocalLoads, RangeNotes) {
    struct Case {
        float U, offset, hostThk, neckOD, MT;
        std::vector<int> notes;
        const char* why;
    };
    const Case kCases[] = {
        {40000.f, 0.f, 0.5f, 16.f, 2000.f, {815}, "ratio 0.75"},
        {60000.f, 3.f, 0.5f, 16.f, 2000.f, {815}, "offset nozzle"},
        {0.f, 0.f, 0.5f, 16.f, 2000.f, {815}, "no tensile strength: the ratio Y / 0 is unknown"},
        {60000.f, 0.f, 2.f, 16.f, 2000.f, {817}, "Gamma 19"},
        {60000.f, 0.f, 0.5f, 4.f, 2000.f, {816, 817}, "lambda 0.0886 with torsion"},
        {60000.f, 0.f, 0.5f, 4.f, 0.f, {817}, "lambda 0.0886 without torsion"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.materials.U = c.U;
        b.e.master.M(cells::nozzle::PartOffset, slot::NozzleConnection(1)) = c.offset;
        b.host(slot::Shell, 40.f, c.hostThk);
        b.e.master.M(col::OD, slot::NozzleNeck(1)) = c.neckOD;
        b.loads(100.f, 100.f, 100.f, c.MT);
        b.run();
        std::vector<int> notes;
        for (int n : b.numbers())
            if (n == 815 || n == 816 || n == 817) notes.push_back(n);
        EXPECT_EQ(notes, c.notes);
        EXPECT_NE(b.message(858), nullptr) << "815 or 817 for an evaluated nozzle";
    }
}

// A first step that already fails leaves no record; the notes are still posted. A 2 in wall
// (Gamma = 38 / 2 = 19, note 817) under 15000 psi: sigma_p = 15000 x 38 / 4 = 142500, far
// above every limit.
TEST(CurveFitLocalLoads, NoAdmissibleStepLeavesNoRecord) {
    Bench b;
    b.loads(0.f, 0.f, 0.f, 0.f);
    b.run();
    EXPECT_TRUE(b.stored());

    Bench fails;
    fails.loads(0.f, 0.f, 0.f, 0.f);
    fails.host(slot::Shell, 40.f, 2.f);
    fails.e.run.rc(rc::ShellSideDesignPressure) = 15000.f;
    fails.run();
    EXPECT_FALSE(fails.stored());
    EXPECT_EQ(fails.numbers(), (std::vector<int>{817}));
}

// Input the fits cannot take: no record, a status-log line, no message, no number that is
// not one.
TEST(CurveFitLocalLoads, UnusableNozzlesAreSkipped) {
    struct Case {
        float host, corrosion, neckCorrosion, neckOD;
        const char* why;
    };
    const Case kCases[] = {
        {0.f, 0.f, 0.f, 16.f, "host 0"},
        {250.f, 0.f, 0.f, 16.f, "host beyond the slots"},
        {1.f, 0.5f, 0.f, 16.f, "corrosion equal to the wall: T = 0"},
        {1.f, 0.f, 0.5f, 16.f, "neck corrosion equal to its wall: tn = 0"},
        {1.f, 0.f, 0.f, 0.5f, "neck diameter equal to its wall: dm = 0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.e.master.M(cells::nozzle::Host, slot::NozzleNeck(1)) = c.host;
        b.e.master.M(cells::cylinder::CylinderAllowance, slot::Shell) = c.corrosion;
        b.e.master.M(cells::nozzle::NeckCorrosion, slot::NozzleNeck(1)) = c.neckCorrosion;
        b.e.master.M(col::OD, slot::NozzleNeck(1)) = c.neckOD;
        b.run();
        EXPECT_FALSE(b.stored());
        EXPECT_TRUE(b.logged("skipped"));
        EXPECT_TRUE(b.messages.empty());
    }
}

// No limit can be passed (allowables of 1e30): the search stops at its bound of 100000 steps
// with a status-log line and stores the last step's loads.
TEST(CurveFitLocalLoads, SearchThatReachesNoLimitIsBounded) {
    Bench b;
    b.loads(0.f, 0.f, 0.f, 0.f);
    b.materials.S = 1e30f;
    b.materials.Y = 1e30f;
    b.materials.U = 2e30f;
    b.run();
    EXPECT_TRUE(b.logged("no limit reached by the load search"));
    EXPECT_EQ(b.word(fr::FoundRadialLoad), 1.0e6f) << "100000 x 10";
    EXPECT_EQ(b.word(fr::FoundCircMoment), 1.0e7f) << "100000 x 100";
}

// A per-nozzle load below -100000 is an undefined cell: set to 0 in the input itself, and the
// common load stands in.
TEST(CurveFitLocalLoads, UndefinedPerNozzleLoad) {
    Bench b;
    b.e.input.cell(in::NozzleAxialForce(1)) = -200000.f;
    b.e.input.cell(in::AllNozzlesRadialLoad) = 700.f;
    b.run();
    EXPECT_EQ(b.e.input.cell(in::NozzleAxialForce(1)), 0.f);
    EXPECT_EQ(b.word(fr::RadialLoad), 700.f);
    EXPECT_EQ(b.e.store.out(1), 0.f) << "the write buffer cleared after the tenth nozzle";
}

}  // namespace nzlfit_test
}  // namespace
}  // namespace kalvo
