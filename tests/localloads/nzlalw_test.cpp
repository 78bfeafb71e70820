// Allowable nozzle loads from the stress-coefficient tables. Coefficients are worked by hand
// from the tables: a straight line in ln beta and ln C between the bracketing rows, then in
// gamma and ln C between the bracketing columns. The allowables follow
//   sigma_p = 2 p (Rm - T/2) / T, Pa = Rm^2 (Sy - sigma') / C1,
//   Ma = min(Rm^2 ro Sy / C2, Rm^2 ro (Sy - sigma') / C3),
// and the interaction the straight line from (Pa, 0) to (0, Ma): r = Pa / Ma,
// PMc = Pa - r Mc, PML = Pa - r ML, MP = (Pa - P) / r.

#include "localloads/nzlalw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/nozzleloads.h"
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
namespace nzlalw_test {

namespace nl = nozload;
using test::caseTrace;
using test::show;

// ---- The coefficient look-up ----

struct CoefCase {
    int table;  // 1, 2, 3: ALWCF1, ALWCF2, ALWCF3
    float beta, gamma, expected;
    const char* why;
    const char* source;
};
constexpr CoefCase kCoefs[] = {
    {1, 0.10f, 15.f, 255.f, "a key point: rows 0.10-0.15, columns 15-50", "table C1"},
    {1, 0.05f, 5.f, 49.f, "the first key of both: the search steps past it", "table C1"},
    {1, 0.5f, 300.f, 900.f, "the last key of both: the last interval", "table C1"},
    {1, 0.2f, 75.f, 1818.74f, "half-way in gamma: sqrt(1110 x 2980)", "worked by hand"},
    {1, 0.5f, 400.f, 1443.21f, "gamma extrapolated on 100-300: 900 (900/350)^(1/2)",
     "worked by hand"},
    {1, 0.025f, 5.f, 63.1842f,
     "beta extrapolated on 0.05-0.10 (half the log step below): 49^2 / 38", "worked by hand"},
    {1, 0.05f, 0.f, 18.0526f, "gamma extrapolated on 5-15: 49 (49/361)^(1/2) = 49 x 7/19",
     "worked by hand"},
    {2, 0.3f, 100.f, 3900.f, "a key point", "table C2"},
    {2, 0.125f, 300.f, 38472.98f, "log-log in beta: 43500 (34800/43500)^(ln 1.25 / ln 1.5)",
     "worked by hand"},
    {3, 0.45f, 50.f, 242.f, "a key point", "table C3"},
    {3, 0.6f, 300.f, 2068.25f, "beta extrapolated on 0.45-0.50: 2350 (2530/2350)^(ln 1.2 / ln 0.9)",
     "worked by hand"},
    {1, 0.191060f, 39.5f, 652.129f, "the worked nozzle: rows 0.15-0.20, columns 15-50",
     "worked by hand"},
    {2, 0.191060f, 39.5f, 712.165f, "the worked nozzle", "worked by hand"},
    {3, 0.191060f, 39.5f, 376.520f, "the worked nozzle", "worked by hand"},
};

float coefficient(int table, float& beta, float& gamma) {
    if (table == 1) return ALWCF1(beta, gamma);
    if (table == 2) return ALWCF2(beta, gamma);
    return ALWCF3(beta, gamma);
}

TEST(AllowableLoadCoefficients, WorkedCases) {
    for (const CoefCase& c : kCoefs) {
        SCOPED_TRACE(caseTrace(c.why, c.source,
                               {show("table", c.table), show("beta", c.beta),
                                show("gamma", c.gamma), show("expected", c.expected)}));
        float beta = c.beta, gamma = c.gamma;
        const float got = coefficient(c.table, beta, gamma);
        EXPECT_NEAR(got, c.expected, 5e-6f * c.expected + 1e-3f);
        EXPECT_EQ(beta, c.beta) << "a positive argument is left as it is";
        EXPECT_EQ(gamma, c.gamma);
    }
}

// A negative argument comes back as 0. A beta of 0 has no logarithm: no coefficient. A gamma
// of 0 is a point of the straight line in gamma: the value of the row extrapolated to 0.
TEST(AllowableLoadCoefficients, NegativeArgumentsBecomeZero) {
    for (int table = 1; table <= 3; ++table) {
        SCOPED_TRACE(table);
        float beta = -0.2f, gamma = 39.5f;
        EXPECT_EQ(coefficient(table, beta, gamma), 0.f);
        EXPECT_EQ(beta, 0.f);
        EXPECT_EQ(gamma, 39.5f);
    }
    float beta = 0.05f, gamma = -3.f;
    EXPECT_NEAR(ALWCF1(beta, gamma), 18.0526f, 1e-3f) << "as gamma 0: 49 x 7/19";
    EXPECT_EQ(gamma, 0.f);
    EXPECT_EQ(beta, 0.05f);
}

// ---- The nozzle loop and one nozzle ----

constexpr float kHostMaterial = 1109.f;
constexpr float kNeckMaterial = 1110.f;

// S 17500 and Sy 30000 at any temperature; the group code and the note text as set. Records
// the current component at each request.
struct Materials final : PropertySource {
    Engine* e = nullptr;
    float group = 51.f;
    std::string notes;
    std::vector<float> components;
    std::vector<float> temperatures;
    void prop(std::int64_t code, float, float& temperature, float, float,
              std::span<float, 30> words, std::span<char, 80> text) override {
        components.push_back(e->run.rc(rc::CurrentComponent));
        temperatures.push_back(temperature);
        std::fill(words.begin(), words.end(), 0.f);
        std::fill(text.begin(), text.end(), ' ');
        if (code == 1) words[3] = group;
        if (code == 5) words[0] = 17500.f;
        if (code == 6) words[0] = 30000.f;
        if (code == 15) std::copy(notes.begin(), notes.end(), text.begin());
    }
};

using Message = test::PostedMessage;

struct Bench {
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    Materials materials;
    std::vector<Message> messages;

    // The worked nozzle: nozzle 1 at the shell middle on a 40 in shell, 0.5 in wall, no
    // corrosion, no pad; an 8.625 in neck; 150 psi at 300 F; P 1000, Mc 5000, ML 10000.
    Bench() {
        materials.e = &e;
        e.platform.setPropertySource(&materials);
        e.run.rc(rc::ShellSideDesignPressure) = 150.f;
        e.run.rc(rc::TubeSideDesignPressure) = 300.f;
        e.master.M(cells::general::UnitSystem) = 1.f;
        e.input.cell(in::UnitSystem) = 1.f;
        e.input.cell(in::DesignCode) = 1.f;
        host(slot::Shell, 40.f, 0.5f);
        side(slot::ShellSide, 0.f, 300.f);
        side(slot::TubeSide, 0.125f, 400.f);
        nozzle(1, slot::Shell, 8.625f);
        loads(1, 1000.f, 5000.f, 10000.f);
    }
    void host(long s, float od, float t) {
        e.master.M(col::Material, s) = kHostMaterial;
        e.master.M(col::OD, s) = od;
        e.master.M(col::Thickness, s) = t;
    }
    void side(long s, float corrosion, float temperature) {
        e.master.M(cells::side::Corrosion, s) = corrosion;
        e.master.M(cells::side::DesignTemp, s) = temperature;
    }
    void nozzle(long n, long hostSlot, float od, float location = 5.f) {
        const long k = slot::NozzleNeck(n);
        e.master.M(col::Material, k) = kNeckMaterial;
        e.master.M(cells::nozzle::NozzleLocation, k) = location;
        e.master.M(cells::nozzle::Host, k) = static_cast<float>(hostSlot);
        e.master.M(col::OD, k) = od;
    }
    void loads(long n, float P, float Mc, float ML) {
        e.input.cell(in::NozzleAxialForce(n)) = P;
        e.input.cell(in::NozzleBendingMoment(n)) = Mc;
        e.input.cell(in::NozzleMoment3840(n)) = ML;
    }
    void run() {
        messages = test::postedMessages(test::messagesOf(tree, [&] { V_NZLDET(e); }));
    }
    const Message* message(int number, int component = -1) const {
        return test::findMessage(messages, number, component);
    }
    // Word w of the neck record of nozzle n as stored; the read's status.
    float word(long n, long w) {
        std::int64_t status = -1;
        DSKIO(e, compstore::Read, 0, 0, slot::NozzleNeck(n), status);
        EXPECT_EQ(status, compstore::Done) << "neck record of nozzle " << n;
        return e.store.in(w);
    }
    bool logged(const std::string& part) const { return tree.host.logged(part); }
    // The block holds the not-calculated flag and nothing else.
    void expectOnlyNotCalculated(long n) {
        for (long w = nl::FirstWord; w <= nl::LastWord; ++w)
            EXPECT_EQ(word(n, w), w == nl::NotCalculated ? 1.f : 0.f) << "word " << w;
    }
};

struct WordCase {
    long word;
    float expected;
    const char* why;
};

void expectWords(Bench& b, long n, std::span<const WordCase> words) {
    for (const WordCase& c : words) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand",
                               {show("word", c.word), show("expected", c.expected)}));
        EXPECT_NEAR(b.word(n, c.word), c.expected, 5e-4f * std::fabs(c.expected) + 1e-6f);
    }
}

// Rm = (40 - 0.5)/2 = 19.75, T = 0.5, ro = 4.3125, gamma = 39.5, beta = 0.875 x 4.3125 /
// 19.75 = 0.191060; sigma_p = 2 x 150 x 19.5 / 0.5 = 11700 (below S); Pa0 = 390.0625 x
// 18300 / 652.129 = 10945.9; Ma1 = 390.0625 x 4.3125 x 30000 / 712.165 = 70860.5; Ma2 =
// 390.0625 x 4.3125 x 18300 / 376.520 = 81757.3; r = 10945.9 / 70860.5 = 0.154471;
// PMc = 10945.9 - 772.36 = 10173.6, PML = 9401.20, MP = 9945.9 / r = 64386.8.
TEST(AllowableNozzleLoads, WorkedNozzleOnTheShell) {
    Bench b;
    b.run();
    const WordCase kWords[] = {
        {151, 1000.f, "P"},
        {153, 5000.f, "Mc"},
        {154, 0.5f, "t' = t for a plate material"},
        {155, 10000.f, "ML"},
        {156, 0.f, "c"},
        {157, 0.f, "no pad"},
        {158, 8.625f, "do"},
        {159, 150.f, "p of the shell side"},
        {160, 19.75f, "Rm"},
        {161, 300.f, "design temperature of the shell side"},
        {162, 0.5f, "T"},
        {163, 1.f, "1.0"},
        {164, 4.3125f, "ro"},
        {165, 17500.f, "S"},
        {166, 39.5f, "gamma"},
        {167, 30000.f, "Sy"},
        {168, 0.191060f, "beta"},
        {169, 652.129f, "C1"},
        {170, 712.165f, "C2"},
        {171, 376.520f, "C3"},
        {172, 1.f, "moment factor"},
        {173, kHostMaterial, "host material"},
        {174, 11700.f, "sigma_p"},
        {175, 11700.f, "sigma' = sigma_p below S"},
        {176, 10945.9f, "Pa0"},
        {177, 70860.5f, "Ma1"},
        {178, 81757.3f, "Ma2"},
        {179, 10945.9f, "Pa"},
        {180, 70860.5f, "Ma = Ma1, the smaller"},
        {182, 40.f, "Do"},
        {184, 0.f, "calculated"},
        {185, 64386.8f, "MP"},
        {186, 10173.6f, "PMc"},
        {187, 9401.20f, "PML"},
        {152, 0.f, "not set"},
        {181, 0.f, "not set"},
        {183, 0.f, "not set"},
        {188, 0.f, "not set"},
        {200, 0.f, "not set"},
    };
    expectWords(b, 1, kWords);
    EXPECT_TRUE(b.messages.empty()) << "beta and gamma inside the tables, loads allowed";

    // The progress line first, at level 1, 80 characters; the material asked for the host.
    ASSERT_FALSE(b.tree.host.logs.empty());
    std::string progress = " V_NZLDET - Nozzle external loads";
    progress.resize(80, ' ');
    EXPECT_EQ(b.tree.host.logs.front(), progress);
    EXPECT_EQ(b.tree.host.logLevels.front(), 1);
    ASSERT_FALSE(b.materials.components.empty());
    for (float c : b.materials.components) EXPECT_EQ(c, 1.f) << "requests made for the host";
    for (float t : b.materials.temperatures) EXPECT_EQ(t, 300.f);
    EXPECT_EQ(b.e.run.rc(rc::CurrentComponent), 70.f) << "the last nozzle slot";

    // Nozzles without a material: no record, no message.
    std::int64_t status = -1;
    DSKIO(b.e, compstore::Read, 0, 0, slot::NozzleNeck(2), status);
    EXPECT_EQ(status, compstore::NotStored);
}

// With P 10000: PML = 9401.20 < P, so X = 9401.20 < |P| (737); MP = 945.9 / 0.154471 =
// 6123.56 < ML (y2 = 10000, y1 = 0 since MP > Mc), so Y = 10000 (738).
TEST(AllowableNozzleLoads, LoadsAboveTheInteractionWarn) {
    Bench b;
    b.loads(1, 10000.f, 5000.f, 10000.f);
    b.run();
    const Message* radial = b.message(737);
    ASSERT_NE(radial, nullptr);
    EXPECT_EQ(radial->kind, "Warning");
    EXPECT_EQ(radial->component, 61);
    EXPECT_NEAR(radial->v1, 10000., 1e-3);
    EXPECT_NEAR(radial->v2, 9401.20, 9401.20 * 5e-4);
    const Message* moment = b.message(738);
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(moment->kind, "Warning");
    EXPECT_EQ(moment->component, 61);
    EXPECT_NEAR(moment->v1, 10000., 1e-3);
    EXPECT_NEAR(moment->v2, 6123.56, 6123.56 * 5e-4);
    EXPECT_NEAR(b.word(1, nl::MomentWithLoad), 6123.56f, 6123.56f * 5e-4f);
}

// A host of pipe material (group 1 or 25) is taken at 0.875 t: t' = 0.4375, Rm = (40 -
// 0.4375)/2 = 19.78125, T = 0.4375.
TEST(AllowableNozzleLoads, PipeHostTakesTheMillUndertolerance) {
    for (float group : {1.f, 25.f}) {
        SCOPED_TRACE(group);
        Bench b;
        b.materials.group = group;
        b.run();
        const WordCase kWords[] = {
            {nl::HostThickness, 0.4375f, "0.875 x 0.5"},
            {nl::MeanRadius, 19.78125f, "(40 - 0.4375) / 2"},
            {nl::EffectiveThk, 0.4375f, "t' - c + tp"},
        };
        expectWords(b, 1, kWords);
    }
}

// A G note of the material raises S to S / 0.85 = 20588.2; sigma_p 11700 stays below it.
TEST(AllowableNozzleLoads, NoteFlagRaisesTheAllowable) {
    Bench b;
    b.materials.notes = "G";
    b.run();
    EXPECT_NEAR(b.word(1, nl::Allowable), 20588.24f, 0.05f);
    EXPECT_NEAR(b.word(1, nl::StressUsed), 11700.f, 0.05f);
}

// The side of the host gives the pressure, corrosion and temperature: a head cylinder (2) is
// on the tube side, except in a unit without a bundle (kind 5); the kettle shell (127) with
// its own slot's data. Host 2: 30 in, 0.5 in; host 127: 60 in, 0.75 in. Corrosion -1 (given
// as 0) counts as 0.
TEST(AllowableNozzleLoads, SideAndHostData) {
    struct Case {
        long host;
        float kind, shellCorrosion, p, c, temperature, od, rm;
        const char* why;
    };
    const Case kCases[] = {
        {2, 1.f, 0.f, 300.f, 0.125f, 400.f, 30.f, 14.8125f,
         "tube side: word 71, slot 125; Rm = (30 - 0.375)/2"},
        {2, 5.f, 0.f, 150.f, 0.f, 300.f, 30.f, 14.75f, "no bundle: the shell side"},
        {127, 1.f, 0.f, 150.f, 0.f, 300.f, 60.f, 29.625f, "kettle shell: Rm = (60 - 0.75)/2"},
        {1, 1.f, -1.f, 150.f, 0.f, 300.f, 40.f, 19.75f, "corrosion -1 counts as 0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand", {show("host", c.host)}));
        Bench b;
        b.host(2, 30.f, 0.5f);
        b.host(slot::KettleCylinder, 60.f, 0.75f);
        b.side(slot::ShellSide, c.shellCorrosion, 300.f);
        b.e.master.M(cells::general::ExchangerKind) = c.kind;
        b.nozzle(1, c.host, 8.625f);
        b.run();
        const WordCase kWords[] = {
            {nl::Pressure, c.p, "p of the side"},
            {nl::Corrosion, c.c, "c of the side"},
            {nl::DesignTemp, c.temperature, "temperature of the side"},
            {nl::HostOD, c.od, "Do of the host"},
            {nl::MeanRadius, c.rm, "Rm"},
            {nl::NotCalculated, 0.f, "calculated"},
        };
        expectWords(b, 1, kWords);
    }
}

// Under design code 3 the pressure is taken a tenth (SI input) or a hundredth (metric input).
TEST(AllowableNozzleLoads, PressureUnitUnderDesignCode3) {
    struct Case {
        float designCode, units, p;
    };
    const Case kCases[] = {
        {3.f, 2.f, 15.f}, {3.f, 3.f, 1.5f}, {3.f, 1.f, 150.f}, {1.f, 2.f, 150.f}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace("pressure used", "worked by hand",
                               {show("design code", c.designCode), show("units", c.units)}));
        Bench b;
        b.e.input.cell(in::DesignCode) = c.designCode;
        b.e.input.cell(in::UnitSystem) = c.units;
        b.run();
        EXPECT_NEAR(b.word(1, nl::Pressure), c.p, 1e-5f);
        EXPECT_NEAR(b.word(1, nl::PressureStress), c.p * 78.f, c.p * 78.f * 1e-5f)
            << "sigma_p = 2 p x 19.5 / 0.5";
    }
}

// Notes 739 and 740 for beta or gamma outside the tables. do = 25: beta = 0.875 x 12.5 /
// 19.75 = 0.553797. A 0.05 in wall: Rm = 19.975, gamma = 399.5.
TEST(AllowableNozzleLoads, ParametersOutsideTheTablesAreNoted) {
    Bench beta;
    beta.nozzle(1, slot::Shell, 25.f);
    beta.run();
    const Message* m = beta.message(739);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, "Note");
    EXPECT_NEAR(m->v1, 0.553797, 1e-5);
    EXPECT_EQ(beta.message(740), nullptr);

    Bench gamma;
    gamma.host(slot::Shell, 40.f, 0.05f);
    gamma.run();
    m = gamma.message(740);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind, "Note");
    EXPECT_NEAR(m->v1, 399.5, 399.5 * 1e-5);
    EXPECT_EQ(gamma.message(739), nullptr);
    EXPECT_GT(gamma.word(1, nl::RadialCoef), 0.f) << "extrapolated, still calculated";
}

// A nozzle outside the method (location 1 or 9, the covers; a host such as a tubesheet)
// stores only word 184; message 355 only when the load method input is exactly 1.
TEST(AllowableNozzleLoads, NozzleOutsideTheMethod) {
    struct Case {
        float location;
        long host;
        float method;
        bool note;
    };
    const Case kCases[] = {{9.f, slot::Shell, 1.f, true},   {1.f, slot::Shell, 1.f, true},
                           {0.f, slot::Shell, 1.f, true},   {5.f, slot::FrontTubesheet, 1.f, true},
                           {9.f, slot::Shell, 1.5f, false}, {9.f, slot::Shell, 3.f, false},
                           {9.f, slot::Shell, 0.f, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(caseTrace(
            "outside the method", "the method's rule",
            {show("location", c.location), show("host", c.host), show("method", c.method)}));
        Bench b;
        b.nozzle(1, c.host, 8.625f, c.location);
        b.e.input.cell(in::NozzleLoadMethod) = c.method;
        b.run();
        b.expectOnlyNotCalculated(1);
        const Message* m = b.message(355);
        EXPECT_EQ(m != nullptr, c.note);
        if (m) {
            EXPECT_EQ(m->kind, "Note");
            EXPECT_EQ(m->component, 61);
        }
        EXPECT_TRUE(b.materials.components.empty()) << "no material asked for";
    }
}

// Geometry that gives no coefficient: the nozzle is not calculated (word 184 only, a status
// line, message 355 under its rule), and nothing of the nozzle before it enters its block.
// Nozzle 2 follows the worked nozzle 1.
TEST(AllowableNozzleLoads, GeometryWithoutCoefficientIsNotCalculated) {
    struct Case {
        long host;
        float nozzleOD, hostOD, hostThk, corrosion;
        const char* why;
    };
    const Case kCases[] = {
        {slot::Shell, 0.f, 40.f, 0.5f, 0.f, "no nozzle diameter"},
        {3, 8.625f, 0.f, 0.5f, 0.f, "no host diameter"},
        {slot::Shell, 8.625f, 40.f, 0.5f, 0.5f, "corrosion equal to the wall, no pad: T = 0"},
        {slot::Shell, 8.625f, 40.f, 0.5f, 0.75f, "corrosion above the wall: T < 0"},
        {3, 8.625f, 0.5f, 2.f, 0.f, "wall above the diameter: Rm < 0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Bench b;
        b.host(3, c.hostOD, c.hostThk);
        b.side(slot::ShellSide, c.corrosion, 300.f);
        b.side(slot::TubeSide, c.corrosion, 300.f);
        b.nozzle(2, c.host, c.nozzleOD);
        b.e.input.cell(in::NozzleLoadMethod) = 1.f;
        b.run();
        b.expectOnlyNotCalculated(2);
        EXPECT_TRUE(b.logged("not calculated"));
        const Message* m = b.message(355, 62);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->kind, "Note");
        for (const Message& msg : b.messages)
            EXPECT_TRUE(msg.number == 355 || msg.component == 61) << msg.number;
        if (c.corrosion == 0.f) {
            EXPECT_NEAR(b.word(1, nl::RadialAllowed), 10945.9f, 10945.9f * 5e-4f)
                << "nozzle 1 as worked";
        }
    }
}

// The block replaces words 151 to 200 of the neck record; words 1 to 150 and 201 to 400
// keep what the neck design stored.
TEST(AllowableNozzleLoads, RestOfTheNeckRecordIsKept) {
    Bench b;
    std::int64_t status = -1;
    b.e.store.out.fill(0.f);
    for (long w = 1; w <= 400; ++w) b.e.store.out(w) = 1000.f + static_cast<float>(w);
    DSKIO(b.e, compstore::Write, compstore::FromOut, 4, slot::NozzleNeck(1), status);
    ASSERT_EQ(status, compstore::Done);
    b.run();
    for (long w : {1L, 81L, 130L, 150L, 201L, 300L, 400L})
        EXPECT_EQ(b.word(1, w), 1000.f + static_cast<float>(w)) << "word " << w;
    EXPECT_EQ(b.word(1, nl::RadialLoad), 1000.f);
    EXPECT_EQ(b.word(1, 152), 0.f);
    EXPECT_EQ(b.word(1, 200), 0.f);
}

}  // namespace nzlalw_test
}  // namespace
}  // namespace kalvo
