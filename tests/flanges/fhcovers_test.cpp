// Covers of the split-ring floating head: the dish-only cover by the dished-cover formula
// t = max(5 P R / (6 S E), P R / (2 S E - 0.5 P)) + allowances with its TEMA minimum,
// radiography raise, cladding and pressures 6 S t / (5 R); the formed cover around the head
// design with the external-pressure raise. The head design and the external-pressure design
// are fakes whose answers each test sets. Expected values are worked by hand; each row or
// check carries its working.

#include "flanges/fhcovers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/general.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/records/fhcover.h"
#include "core/slots.h"
#include "engine.h"
#include "flanges/flange_run.h"
#include "materials/prop.h"
#include "run/mawp.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace fhcovers_test {

using test::caseTrace;
using test::show;

constexpr long kSteel20k = 301;  // carbon steel (type index 1), S = 20000 psi everywhere
constexpr long kSteel17k = 302;  // carbon steel, S = 17500 psi everywhere
constexpr long kCladding = 303;  // cladding material, S = 15000 psi
constexpr float kTol = 5e-4f;

// What the fake external-pressure design answers and what it was asked.
struct FakeExternal {
    float required = 0.f;        // word 48
    float allowable = 100.f;     // word 27 (hot)
    float allowableCold = -1.f;  // word 27 when the temperature is the ambient (<0: as hot)
    float overlay = 0.f;         // word 64
    float ambient = 70.f;
    // Word 59: the class passed (0), or a rule of its own.
    enum class Class { AsPassed, AlternateZeroTwo, AlwaysHigher } cls = Class::AsPassed;
    bool requirementAboveThickness = false;  // word 48 = thickness + 1
    std::vector<EpcalArgs> calls;

    void operator()(Engine&, EpcalArgs& x, ExtPressBlock& b) {
        calls.push_back(x);
        b(epw::RequiredThickness) = requirementAboveThickness ? x.tn + 1.f : required;
        b(epw::ElasticPlasticPa) =
            allowableCold >= 0.f && x.T == ambient ? allowableCold : allowable;
        b(epw::ExtraAllowance) = overlay;
        switch (cls) {
            case Class::AsPassed:
                b(epw::Radiography) = x.radiography;
                break;
            case Class::AlternateZeroTwo:
                b(epw::Radiography) = calls.size() % 2 == 1 ? 0.f : 2.f;
                break;
            case Class::AlwaysHigher:
                b(epw::Radiography) = x.radiography + 1.f;
                break;
        }
    }
};

class CoverRun : public ::testing::Test {
  protected:
    void SetUp() override { prepare(); }
    // A fresh run on the same engine (the host's log cleared too).
    void fresh() {
        e().beginRun();
        tree_.host.logs.clear();
        prepare();
    }
    void prepare() {
        test::addPlate(lib_, kSteel20k, 20000.f).generalData[matprop::GroupCode] = 10.f;
        test::addPlate(lib_, kSteel17k, 17500.f).generalData[matprop::GroupCode] = 10.f;
        test::addPlate(lib_, kCladding, 15000.f).generalData[matprop::GroupCode] = 10.f;
        e().platform.setPropertySource(&lib_);
        tree_.setPaths();
        test::setUsAsmeRun(e());
        e().run.rc(rc::StressFactor) = 1.f;
        e().master.M(col::TypeCode, slot::RearCover) = 5.f;
        e().master.M(col::Material, slot::RearCover) = static_cast<float>(kSteel20k);
    }
    Engine& e() { return *tree_.e; }
    void si() {
        test::setUnits(e(), 2);
        e().run.rc(rc::LengthStep) = 1.f;
    }
    float word(long w) const { return cover_(cylrec::at(1, w)); }
    float stored(int array, long slot) const { return e_().mawp.at(array, slot); }
    const Engine& e_() const { return *tree_.e; }
    CoverRoutines routines() {
        CoverRoutines r;
        r.externalPressure = [this](Engine& en, EpcalArgs& x, ExtPressBlock& b) { ext_(en, x, b); };
        return r;
    }
    std::string messages(const std::function<void()>& run) { return test::messagesOf(tree_, run); }
    long statusLines(const std::string& part) const {
        long n = 0;
        for (const auto& l : tree_.host.logs)
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
    CompRecord cover_{};
    ExtPressBlock ext_block_{};
    FakeExternal ext_;
};

// ---- The dish-only cover ----

// The dish-only cover of the checked US case: class 1, diameter 30 in, carbon steel, TEMA
// class R, S = 20000 psi, P = 150 psi, c = 1/8 in, 300 F, ambient 70 F.
struct Dished {
    float radiography = 1.f, D = 30.f, givenR = 0.f;
    long typeIndex = 1;
    float minD = 30.f, temaClass = 3.f, S = 20000.f, P = 150.f, outsideCA = 0.f;
    float material = kSteel20k, corrosion = 0.125f, Pext = 0.f, T = 300.f, ambient = 70.f;
    float givenT = 0.f, coldMaterial = kSteel20k;
    float thickness = 0.f, radius = 0.f;
};

class DishedCover : public CoverRun {
  protected:
    void run(Dished& d) {
        V_DSHFH(e(),
                {.radiography = d.radiography,
                 .D = d.D,
                 .givenR = d.givenR,
                 .typeIndex = d.typeIndex,
                 .minD = d.minD,
                 .temaClass = d.temaClass,
                 .S = d.S,
                 .P = d.P,
                 .outsideCA = d.outsideCA,
                 .material = d.material,
                 .corrosion = d.corrosion,
                 .Pext = d.Pext,
                 .T = d.T,
                 .ambient = d.ambient,
                 .givenT = d.givenT,
                 .coldMaterial = d.coldMaterial,
                 .thickness = d.thickness,
                 .radius = d.radius,
                 .insideD = d.D - 2.f * d.corrosion,
                 .cover = cover_,
                 .ext = ext_block_},
                routines());
    }
};

// L = trunc(0.8 x 30) = 24, R = 24.125. 5 x 150 x 24.125 / (6 x 20000) = 0.150781 + 0.125 =
// 0.275781 below the minimum 3/8 + 1/16 = 0.4375 (30 > 29.5 in); with f = 0.8:
// 18093.75 / 96000 = 0.188477 + 0.125 = 0.313477. Hot 6 x 20000 x 0.3125 / (5 x 24.125) =
// 310.881; cold 6 x 20000 x 0.4375 / (5 x 24) = 437.5; strain 75 x 0.4375 / (24.125 +
// 0.21875) = 1.347882.
TEST_F(DishedCover, CarbonSteelCoverOfThirtyInches) {
    Dished d;
    std::string posted = messages([&] { run(d); });
    EXPECT_EQ(posted, "");
    EXPECT_EQ(std::count(tree_.host.logs.begin(), tree_.host.logs.end(),
                         " V_DSHFH - Calculating dish-only heads"),
              1);
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 6.f);
    const struct {
        long word;
        float expected;
    } words[] = {{fhcover::Diameter, 30.f},
                 {fhcover::Required, 0.4375f},
                 {fhcover::Thickness, 0.4375f},
                 {fhcover::Diameter5, 29.75f},
                 {fhcover::Stress, 20000.f},
                 {fhcover::Efficiency, 1.f},
                 {fhcover::SecondStress, 16000.f},
                 {fhcover::SecondThickness, 0.313477f},
                 {fhcover::Radiography, 1.f},
                 {fhcover::Corrosion, 0.125f},
                 {fhcover::Material, 301.f},
                 {fhcover::HeadType, 5.f},
                 {fhcover::SecondThicknessAgain, 0.313477f},
                 {fhcover::CrownRadius, 24.f},
                 {fhcover::CorrodedRadius, 24.125f},
                 {fhcover::Minimum, 0.4375f},
                 {fhcover::PressureThickness, 0.275781f},
                 // 3618.75 / (40000 - 75) + 0.125
                 {fhcover::DishSecondTerm, 0.215639f},
                 {fhcover::BucklingCrown, 24.125f},
                 {fhcover::DishFirstTerm, 0.275781f},
                 // 1/16 + 1/8
                 {fhcover::OptionMinimum, 0.1875f},
                 {fhcover::Pressure, 150.f},
                 {fhcover::Temperature, 300.f},
                 {fhcover::ExternalRequired, 0.f}};
    for (const auto& w : words) {
        SCOPED_TRACE("word " + std::to_string(w.word));
        EXPECT_NEAR(word(w.word), w.expected, kTol);
    }
    EXPECT_NEAR(d.thickness, 0.4375f, kTol);
    EXPECT_NEAR(d.radius, 24.125f, kTol);
    EXPECT_EQ(d.radiography, 1.f);
    const float comp6[] = {300.f, 20000.f, 310.881f, 70.f, 20000.f, 437.5f};
    const float key122[] = {300.f, 20000.f, 100.f, 70.f, 20000.f, 100.f};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE("value " + std::to_string(i));
        EXPECT_NEAR(stored(i, 6), comp6[i - 1], 1e-5f * comp6[i - 1] + kTol);
        EXPECT_NEAR(stored(i, 122), key122[i - 1], kTol);
    }
    EXPECT_NEAR(e().div2.recB(2)(div2w::CoverCrownRadius), 24.125f, kTol);
    EXPECT_NEAR(e().master.M(cells::cylinder::FormingStrain, slot::FormingStrain(6)), 1.347882f,
                kTol);
    EXPECT_EQ(e().run.rc(rc::FullRadiographyNeeded), 0.f);
    // The pressure thickness, then the cold and the hot allowable external pressures.
    ASSERT_EQ(ext_.calls.size(), 3u);
    EXPECT_EQ(ext_.calls[0].shape, 5.f);
    EXPECT_NEAR(ext_.calls[0].tn, 0.4375f, 1e-6f);
    EXPECT_EQ(ext_.calls[0].crown, 24.f);
    EXPECT_EQ(ext_.calls[0].Do, 30.f);
    EXPECT_EQ(ext_.calls[0].S, 20000.f);
    EXPECT_EQ(ext_.calls[1].T, 70.f);
    EXPECT_EQ(ext_.calls[1].c1, 0.f);
    EXPECT_EQ(ext_.calls[2].T, 300.f);
    EXPECT_EQ(ext_.calls[2].c1, 0.125f);
}

// L = 80, R = 80.125: 5 x 500 x 80.125 / (6 x 17500) = 1.907738 + 0.125 = 2.0327 > 1.25 in;
// class 2, E 0.85: / 0.85 -> 2.244398 + 0.125 = 2.369398, still above; class 3, E 1:
// 2.0327 -> 2.0625. Hot 6 x 17500 x 1.9375 / (5 x 80.125) = 507.800; cold
// 6 x 17500 x 2.0625 / 400 = 541.406.
TEST_F(DishedCover, ThickCoverRaisesTheRadiographyTwice) {
    Dished d;
    d.D = d.minD = 100.f;
    d.P = 500.f;
    d.S = 17500.f;
    d.material = d.coldMaterial = kSteel17k;
    run(d);
    EXPECT_NEAR(word(fhcover::Thickness), 2.0625f, 1e-6f);
    EXPECT_EQ(word(fhcover::Radiography), 3.f);
    EXPECT_EQ(word(fhcover::Efficiency), 1.f);
    EXPECT_NEAR(word(fhcover::PressureThickness), 2.032738f, kTol);
    EXPECT_EQ(d.radiography, 3.f);
    EXPECT_EQ(e().run.rc(rc::FullRadiographyNeeded), 1.f);
    EXPECT_NEAR(stored(mawp::Design, 6), 507.800f, 1e-3f);
    EXPECT_NEAR(stored(mawp::Ambient, 6), 541.406f, 1e-3f);
    // 0.5 in above 80.5 in
    EXPECT_EQ(word(fhcover::Minimum), 0.5f);
}

// The TEMA minimum of a dish-only cover by its diameter in inches.
struct MinimumCase {
    int units;
    long typeIndex;
    float D, temaClass, expected;
    const char* why;
};
constexpr MinimumCase kMinimum[] = {
    {1, 3, 12.5f, 3.f, 0.125f, "alloy up to 12.5 in: 1/8 in"},
    {1, 3, 12.6f, 3.f, 0.1875f, "alloy above 12.5 in: 3/16 in"},
    {1, 3, 100.f, 1.f, 0.375f, "alloy above 80.5 in: 3/8 in"},
    {1, 1, 30.f, 3.f, 0.4375f, "steel above 29.5 in, class R: 3/8 + 1/16"},
    {1, 2, 30.f, 1.f, 0.375f, "steel above 29.5 in, class B: 3/8"},
    {1, 1, 12.f, 3.f, 0.375f, "steel up to 12.5 in, class R: 5/16 + 1/16"},
    {1, 1, 45.f, 3.f, 0.5f, "steel above 39.5 in, class R: 7/16 + 1/16"},
    {1, 1, 61.f, 3.f, 0.5f, "steel above 60.5 in: 1/2 whatever the class"},
    {1, 1, 61.f, 4.f, 0.f, "selector 4: no minimum"},
    {2, 1, 762.f, 3.f, 11.1125f, "SI 762 mm = 30 in: 7/16 in x 25.4"},
    {2, 3, 317.5f, 1.f, 3.175f, "SI 317.5 mm = 12.5 in: 1/8 in x 25.4"},
};

TEST_F(DishedCover, TemaMinimumByDiameter) {
    for (const auto& c : kMinimum) {
        SCOPED_TRACE(
            caseTrace(c.why, "the minimum table, worked by hand",
                      {show("units", c.units), show("D", c.D), show("expected", c.expected)}));
        fresh();
        if (c.units == 2) si();
        cover_ = CompRecord{};
        Dished d;
        d.typeIndex = c.typeIndex;
        d.D = d.minD = c.D;
        d.temaClass = c.temaClass;
        d.P = 10.f;
        run(d);
        EXPECT_NEAR(word(fhcover::Minimum), c.expected, 1e-4f);
        const float u = c.units == 2 ? 25.4f : 1.f;
        EXPECT_NEAR(dishedCoverMinimum(c.D / u, c.typeIndex, c.temaClass) * u, c.expected, 1e-4f);
    }
}

// A 40 in cover: L = 32; a 41 in cover: 0.8 x 41 = 32.8 -> 32; a given radius wins.
TEST_F(DishedCover, DishRadiusTruncatedToAWholeInch) {
    const struct {
        float D, givenR, L;
    } rows[] = {{40.f, 0.f, 32.f}, {41.f, 0.f, 32.f}, {41.f, 36.5f, 36.5f}};
    for (const auto& r : rows) {
        Dished d;
        d.D = r.D;
        d.givenR = r.givenR;
        run(d);
        EXPECT_EQ(word(fhcover::CrownRadius), r.L);
        EXPECT_NEAR(d.radius, r.L + 0.125f, 1e-6f);
    }
}

// Installation minimum class 2 above the class 1 given: warning 547, class 2 (f = 1):
// 0.150781 + 0.125 = 0.275781 for the second thickness too.
TEST_F(DishedCover, InstallationMinimumRaisesTheClass) {
    e().run.rc(rc::MinRadiographyClass) = 2.f;
    Dished d;
    const auto posted = messages([&] { run(d); });
    EXPECT_NE(posted.find("Warning; 547;"), std::string::npos) << posted;
    EXPECT_EQ(d.radiography, 2.f);
    EXPECT_NEAR(word(fhcover::SecondThickness), 0.275781f, kTol);
    EXPECT_EQ(word(fhcover::Radiography), 2.f);
}

// A given thickness of 3/8 in below the required 0.4375 with the warning switch (the
// cover's second thickness cell) set: warning 269 (0.375, 0.4375); the design keeps 3/8:
// hot 6 x 20000 x 0.25 / (5 x 24.125) = 248.705.
TEST_F(DishedCover, GivenThicknessBelowTheRequired) {
    e().master.M(cells::cover::GivenThicknessAgain, slot::CoverCopy(6)) = 0.375f;
    Dished d;
    d.givenT = 0.375f;
    const auto posted = test::parseMessages(messages([&] { run(d); }));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].number, 269);
    EXPECT_NEAR(posted[0].v1, 0.375f, 1e-6f);
    EXPECT_NEAR(posted[0].v2, 0.4375f, 1e-6f);
    EXPECT_EQ(word(fhcover::Thickness), 0.375f);
    EXPECT_NEAR(stored(mawp::Design, 6), 248.705f, 1e-3f);
}

// Cladding of 0.1 in: without a cladding material all of it (whatever stress an earlier
// cover left in the cell); with a material of 15000 psi 0.1 x (1 - 15000/20000) = 0.025;
// with the no-credit option (kind 2) all of it.
TEST_F(DishedCover, Cladding) {
    const struct {
        float material, kind, added;
        const char* why;
    } rows[] = {{0.f, 0.f, 0.1f, "no cladding material: stress 0, the full thickness"},
                {kCladding, 0.f, 0.025f, "credited by the stress ratio"},
                {kCladding, 2.f, 0.1f, "no credit: the full thickness"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        e().master.M(cells::cylinder::CladdingMaterial, 6) = r.material;
        e().master.M(cells::cylinder::CladdingStress, 6) = 5000.f;  // an earlier cover's
        e().master.M(cells::cylinder::CladdingThickness, 6) = 0.1f;
        e().master.M(cells::general::CladdingKind) = r.kind;
        Dished d;
        run(d);
        EXPECT_NEAR(word(fhcover::PressureThickness), 0.275781f + r.added, kTol);
        EXPECT_NEAR(word(fhcover::SecondThickness), 0.313477f + r.added, kTol);
        if (r.material > 0.f) {
            EXPECT_EQ(e().master.M(cells::cylinder::CladdingStress, 6), 15000.f);
        }
    }
}

// A given forming allowance of 1/16 in is applied in every call: 0.4375 + 0.0625 = 0.5;
// the external pressure is evaluated once more with it.
TEST_F(DishedCover, FormingAllowanceInEveryCall) {
    e().input.cell(in::CoverFormingAllowance(6)) = 0.0625f;
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE("call " + std::to_string(call + 1));
        cover_ = CompRecord{};
        ext_block_ = ExtPressBlock{};
        ext_.calls.clear();
        Dished d;
        run(d);
        EXPECT_EQ(word(fhcover::DishForming), 0.0625f);
        EXPECT_EQ(ext_block_(epw::FormingAllowance), 0.0625f);
        EXPECT_NEAR(word(fhcover::Required), 0.5f, 1e-6f);
        EXPECT_NEAR(word(fhcover::Thickness), 0.5f, 1e-6f);
        EXPECT_EQ(ext_.calls.size(), 4u);
    }
}

// An overlay of 0.05 in from the external-pressure design: one more run with it in the
// formula (0.275781 + 0.05, 0.313477 + 0.05), in every call.
TEST_F(DishedCover, OverlayRunOncePerCall) {
    ext_.overlay = 0.05f;
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE("call " + std::to_string(call + 1));
        ext_.calls.clear();
        Dished d;
        run(d);
        EXPECT_EQ(ext_.calls.size(), 6u);
        EXPECT_NEAR(word(fhcover::PressureThickness), 0.325781f, kTol);
        EXPECT_NEAR(word(fhcover::SecondThickness), 0.363477f, kTol);
        EXPECT_NEAR(word(fhcover::Overlay), 0.05f, 1e-6f);
    }
}

// No allowable stress: warning 233 with the material number, the minimum thickness, no
// pressure entries. No dish radius: a status line, the same ending.
TEST_F(DishedCover, NoStressOrNoRadiusEndsTheDesign) {
    {
        Dished d;
        d.S = 0.f;
        const auto posted = test::parseMessages(messages([&] { run(d); }));
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].number, 233);
        EXPECT_EQ(posted[0].v1, 301.f);
        EXPECT_EQ(word(fhcover::Thickness), 0.4375f);
        EXPECT_EQ(d.thickness, 0.4375f);
    }
    {
        Dished d;
        d.D = 0.f;
        d.corrosion = 0.f;
        run(d);
        EXPECT_EQ(statusLines("no dish radius"), 1);
        EXPECT_TRUE(std::isfinite(word(fhcover::Thickness)));
    }
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(stored(i, 6), 0.f);
        EXPECT_EQ(stored(i, 122), 0.f);
    }
    EXPECT_TRUE(ext_.calls.empty());
}

// A callee that never settles: the design restarts at most 20 times, then goes on with
// one status-log line.
TEST_F(DishedCover, RestartsAreCapped) {
    const struct {
        FakeExternal::Class cls;
        bool requirementAbove;
        const char* why;
    } rows[] = {{FakeExternal::Class::AlwaysHigher, false, "asks for a higher class every time"},
                {FakeExternal::Class::AsPassed, true, "asks for more thickness every time"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        fresh();
        ext_.calls.clear();
        ext_.cls = r.cls;
        ext_.requirementAboveThickness = r.requirementAbove;
        Dished d;
        run(d);
        EXPECT_EQ(ext_.calls.size(), 21u + 2u);
        EXPECT_EQ(statusLines("restart limit"), 1);
        EXPECT_TRUE(std::isfinite(word(fhcover::Thickness)));
        EXPECT_GT(stored(mawp::Design, 6), 0.f);
    }
}

// ---- The formed cover ----

// A fake head design: design thickness 0.5 in (or the given thickness; at least the
// minimum), pressure thickness 0.45, TEMA minimum 5/16, option minimum 3/16, R_b 40 and
// r_b 6; it enters component 6 with MAWP 400 hot and 500 cold.
struct HeadCall {
    std::int64_t component;
    float minT, givenT, seamFlag, unused19, corrosion;
};
struct FakeHead {
    std::vector<HeadCall> calls;
    bool honoursMinimum = true;

    void operator()(Engine& e, const HeadWallArgs& a) {
        calls.push_back({a.component, a.minT, a.givenT, a.seamFlag, a.unused19, a.corrosion});
        auto w = [&](long n) -> float& { return a.rec(cylrec::at(1, n)); };
        float t = a.givenT > 0.f ? a.givenT : 0.5f;
        if (honoursMinimum && !(a.givenT > 0.f)) t = std::max(t, a.minT);
        w(fhcover::Thickness) = t;
        w(fhcover::Required) = 0.45f;
        w(fhcover::PressureThickness) = 0.45f;
        w(fhcover::Minimum) = 0.3125f;
        w(fhcover::OptionMinimum) = 0.1875f;
        w(fhcover::CrownRadius) = 40.f;
        w(fhcover::BucklingCrown) = 40.f;
        w(fhcover::BucklingKnuckle) = 6.f;
        w(fhcover::FormingAllowance) = 0.f;
        a.corrosion = 0.f;  // the caller's allowance must come back
        MAWP(e, 6.f, a.T, a.givenS, 400.f, 70.f, a.givenS, 500.f);
    }
};

struct Formed {
    float D = 40.f, S = 20000.f, P = 150.f, T = 300.f, radiography = 1.f, outsideCA = 0.f;
    float givenE = 0.f, material = kSteel20k, givenT = 0.f;
    float type = 3.f, temaClass = 1.f, coldT = 0.f, minT = 0.f, designCode = 0.f;
    float corrosion = 0.125f, Pext = 15.f, ambient = 70.f;
};

class FormedCover : public CoverRun {
  protected:
    void run(Formed& f) {
        CoverRoutines r = routines();
        r.headDesign = [this](Engine& en, const HeadWallArgs& a) { head_(en, a); };
        V_FORFH(e(),
                {.D = f.D,
                 .S = f.S,
                 .P = f.P,
                 .T = f.T,
                 .radiography = f.radiography,
                 .outsideCA = f.outsideCA,
                 .givenE = f.givenE,
                 .material = f.material,
                 .givenT = f.givenT,
                 .insideD = f.D - 2.f * f.corrosion,
                 .outsideD = 0.f,
                 .type = f.type,
                 .crownPct = 0.f,
                 .knucklePct = 0.f,
                 .shape = 0.f,
                 .temaClass = f.temaClass,
                 .coldT = f.coldT,
                 .unused18 = 0.f,
                 .minT = f.minT,
                 .inspection = 0.f,
                 .designCode = f.designCode,
                 .corrosion = f.corrosion,
                 .Pext = f.Pext,
                 .ambient = f.ambient,
                 .cover = cover_,
                 .ext = ext_block_},
                r);
    }
    FakeHead head_;
};

// The external-pressure requirement 0.6 above the rounded 0.5: one restart with the
// minimum 0.6 (0.6 -> 0.625); word 50 = 0.6, word 3 = max(0.45, 0.6). Key 122: the
// smaller of 400 / 1.67 = 239.521 (500 / 1.67 = 299.401) and the allowable external
// pressures.
TEST_F(FormedCover, ExternalPressureRestartsWithTheRequirement) {
    const struct {
        float hot, cold, key3, key6;
        const char* why;
    } rows[] = {{80.f, 90.f, 80.f, 90.f, "external pressures govern"},
                {900.f, 1000.f, 239.521f, 299.401f, "internal allowables / 1.67 govern"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        fresh();
        head_.calls.clear();
        ext_.calls.clear();
        ext_.required = 0.6f;
        ext_.allowable = r.hot;
        ext_.allowableCold = r.cold;
        Formed f;
        const auto posted = messages([&] { run(f); });
        EXPECT_EQ(posted, "");
        ASSERT_EQ(head_.calls.size(), 3u);
        EXPECT_EQ(head_.calls[0].minT, 0.f);
        EXPECT_NEAR(head_.calls[1].minT, 0.6f, 1e-6f);
        EXPECT_EQ(head_.calls[0].component, 6);
        EXPECT_EQ(head_.calls[0].seamFlag, 1.f);
        EXPECT_EQ(head_.calls[0].unused19, 0.f);
        EXPECT_EQ(head_.calls[0].corrosion, 0.125f);
        EXPECT_NEAR(head_.calls[2].givenT, 0.625f, 1e-6f);
        EXPECT_NEAR(word(fhcover::ExternalRequired), 0.6f, 1e-6f);
        EXPECT_NEAR(word(fhcover::Required), 0.6f, 1e-6f);
        EXPECT_NEAR(word(fhcover::PressureThickness), 0.45f, 1e-6f);
        EXPECT_NEAR(word(fhcover::Thickness), 0.625f, 1e-6f);
        // 39.75 + 2 x 0.625
        EXPECT_NEAR(word(fhcover::Diameter5), 41.f, 1e-5f);
        EXPECT_EQ(word(fhcover::Diameter), 40.f);
        EXPECT_EQ(e().master.M(cells::cover::FloatCoverCrown), 40.f);
        EXPECT_EQ(e().master.M(cells::cover::FloatCoverKnuckle), 6.f);
        EXPECT_EQ(f.coldT, 70.f);
        // Two evaluations (0.5, 0.625) then cold (no allowance) and hot.
        ASSERT_EQ(ext_.calls.size(), 4u);
        EXPECT_EQ(ext_.calls[0].crown, 40.f);
        EXPECT_EQ(ext_.calls[0].shape, 3.f);
        EXPECT_EQ(ext_.calls[2].T, 70.f);
        EXPECT_EQ(ext_.calls[2].c1, 0.f);
        EXPECT_EQ(ext_.calls[3].T, 300.f);
        EXPECT_EQ(ext_.calls[3].c1, 0.125f);
        EXPECT_NEAR(stored(mawp::Design, 122), r.key3, 1e-3f);
        EXPECT_NEAR(stored(mawp::Ambient, 122), r.key6, 1e-3f);
        EXPECT_EQ(stored(mawp::DesignStress, 122), 20000.f);
        EXPECT_EQ(stored(mawp::DesignTemp, 122), 300.f);
        EXPECT_EQ(stored(mawp::AmbientTemp, 122), 70.f);
    }
}

// A given thickness of 0.5 below the requirement 0.6: warning 731 (0.5, 0.6), no restart.
TEST_F(FormedCover, GivenThicknessBelowTheExternalRequirement) {
    ext_.required = 0.6f;
    Formed f;
    f.givenT = 0.5f;
    const auto posted = test::parseMessages(messages([&] { run(f); }));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].number, 731);
    EXPECT_NEAR(posted[0].v1, 0.5f, 1e-6f);
    EXPECT_NEAR(posted[0].v2, 0.6f, 1e-6f);
    EXPECT_EQ(head_.calls.size(), 2u);
    EXPECT_EQ(word(fhcover::Thickness), 0.5f);
    EXPECT_EQ(head_.calls[1].givenT, 0.5f);
}

// A given forming allowance of 1/16 in on the required thickness: max(0.45, 0) + 0.0625 =
// 0.5125 -> 0.5625 in; it stays in words 3 and 36 past the head design's second call.
TEST_F(FormedCover, FormingAllowanceOnTheRequiredThickness) {
    e().input.cell(in::CoverFormingAllowance(6)) = 0.0625f;
    Formed f;
    run(f);
    EXPECT_NEAR(word(fhcover::Required), 0.5125f, 1e-6f);
    EXPECT_EQ(word(fhcover::FormingAllowance), 0.0625f);
    EXPECT_EQ(ext_block_(epw::FormingAllowance), 0.0625f);
    EXPECT_EQ(word(fhcover::Thickness), 0.5625f);
    EXPECT_EQ(head_.calls.back().givenT, 0.5625f);
}

// Chart lengths: torispherical the crown radius (40), hemispherical half the outside
// diameter (39.75 + 2 x 0.5) / 2 = 20.375.
TEST_F(FormedCover, ChartLengthByType) {
    Formed f;
    f.type = 7.f;
    run(f);
    ASSERT_FALSE(ext_.calls.empty());
    EXPECT_NEAR(ext_.calls[0].crown, 20.375f, 1e-5f);
}

// Callees that never settle: a class of 0 is no request (the alternating answer settles);
// a class asked anew every time, or a minimum the head design never reaches, stops after
// 20 restarts with one status-log line.
TEST_F(FormedCover, RestartsAreCapped) {
    {
        ext_.cls = FakeExternal::Class::AlternateZeroTwo;
        Formed f;
        run(f);
        EXPECT_EQ(head_.calls.size(), 2u);
        EXPECT_EQ(f.radiography, 1.f);
        EXPECT_EQ(statusLines("restart limit"), 0);
    }
    const struct {
        bool higher, ignoreMinimum;
        const char* why;
    } rows[] = {{true, false, "a higher class every time"},
                {false, true, "a minimum never reached"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        fresh();
        head_ = FakeHead{};
        ext_ = FakeExternal{};
        ext_.cls = r.higher ? FakeExternal::Class::AlwaysHigher : FakeExternal::Class::AsPassed;
        ext_.required = r.ignoreMinimum ? 0.6f : 0.f;
        head_.honoursMinimum = !r.ignoreMinimum;
        Formed f;
        run(f);
        EXPECT_EQ(head_.calls.size(), 21u + 1u);
        EXPECT_EQ(statusLines("restart limit"), 1);
        EXPECT_TRUE(std::isfinite(stored(mawp::Design, 122)));
    }
}

}  // namespace fhcovers_test
}  // namespace
}  // namespace kalvo
