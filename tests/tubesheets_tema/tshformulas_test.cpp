// TEMA tubesheet formula helpers, worked by hand from the TEMA minimum table, the
// bolted extension formula and the kettle-shell effective modulus.

#include "core/cells/cylinder_lengths.h"
#include "core/cells/kettle.h"
#include "core/records/tshaux.h"
#include "tsh_run.h"
#include "tubesheets/tema/tshformulas.h"

namespace kalvo::test {
namespace {
namespace tshformulas_test {

// Checks the TEMA tubesheet helpers one at a time against hand-worked numbers, with no run of the
// whole tubesheet step. Each test starts from the US unit words of freshRun, calls a helper with
// plain arguments and compares what it returns or leaves in the engine. The kettle tests first
// write the shell geometry into the master array through setKettle, since EFFMOD takes no
// dimensions of the shell as arguments, and then read the auxiliary record it fills. Degenerate
// inputs are covered too: they must give a finite fallback value, and for some helpers exactly one
// new log line.
struct MinCase {
    std::int64_t cls;
    float allowance, tubeOD, expected;
    std::int64_t classAfter;
    const char* why;
};
// The two class rows with a 0.125 allowance both expect 0.625 but get there differently. Class R
// has t = do = 0.625, and 0.625 + 0.125 already meets the 0.75 floor; class B starts from 0.75 x
// 0.625 = 0.46875 and is lifted to the floor less the allowance.
constexpr MinCase kMinimum[] = {
    {1, 0.f, 1.f, 0.75f, 1, "class B, 1 in tubes: 0.75 x 1"},
    {2, 0.f, 1.25f, 0.875f, 2, "class C, 1.25 in: 0.875"},
    {1, 0.f, 1.5f, 1.f, 1, "1.5 in: 1.0"},
    {2, 0.f, 2.f, 1.25f, 2, "2 in: 1.25"},
    {3, 0.f, 0.75f, 0.75f, 3, "class R: t = do = 0.75"},
    {3, 0.125f, 0.625f, 0.625f, 3, "class R 5/8 in with 1/8 allowance: 0.75, no raise"},
    {1, 0.125f, 0.625f, 0.625f, 1, "class B 5/8 in: 0.46875 raised to 0.75 - 0.125"},
    {2, 0.f, 0.625f, 0.46875f, 2, "class C: no floor"},
    {4, 0.f, 0.625f, 0.46875f, 2, "class 4 as C, the caller's code becomes 2"},
};

TEST_F(TshRun, TemaMinimumThickness) {
    freshRun();
    for (const auto& c : kMinimum) {
        SCOPED_TRACE(c.why);
        // TSMINT takes the class by reference and may rewrite it (4 becomes 2), so it gets a copy
        // of the constant table's value.
        std::int64_t cls = c.cls;
        float t = -1.f;
        TSMINT(e(), cls, c.allowance, c.tubeOD, t);
        EXPECT_NEAR(t, c.expected, 1e-6f);
        EXPECT_EQ(cls, c.classAfter);
    }
    std::int64_t cls = 0;
    // 7 matches no thickness in the table, so any write to t for class 0 would show.
    float t = 7.f;
    TSMINT(e(), cls, 0.f, 1.f, t);
    EXPECT_FLOAT_EQ(t, 7.f);  // class below 1: unchanged
}

TEST_F(TshRun, BoltedExtensionThickness) {
    freshRun();
    float moment = 0.f, stress = 0.f, t = 0.f;
    // K = 1.2, ln K = 0.182322: 0.98 sqrt(5e5 (0.44 + 0.974036) / (20000 x 8 x 3.6784))
    TSEXTK(e(), 48.f, 500000.f, 0.f, 40.f, 20000.f, 0.f, moment, stress, t);
    // The 8 in the worked formula is A - G = 48 - 40, and 3.6784 is 1 + 1.86 x 1.44.
    EXPECT_NEAR(t, 1.07412f, 5e-5f);
    EXPECT_FLOAT_EQ(moment, 500000.f);
    EXPECT_FLOAT_EQ(stress, 20000.f);
    // A = G: ln K = 0, no extension thickness, no NaN.
    TSEXTK(e(), 40.f, 500000.f, 0.f, 40.f, 20000.f, 0.f, moment, stress, t);
    // With A = G the bracket over the root and the factor A - G under it are both 0, so the bare
    // formula would be 0/0.
    EXPECT_FLOAT_EQ(t, 0.f);
}

// A kettle shell: plain end cylinders l1 60 of 40 OD x 0.5 (d 39.5), reducer cones a 10
// thick b, kettle cylinder c 80 of OD dk + tk, thick tk.
struct KettleShell {
    float b, tk, dk;
};

// The master array holds outside diameters, so a mean diameter is OD less thickness: 40 - 0.5 =
// 39.5 for the shell, and 59.375 + 0.625 = 60 is stored for the kettle to give back 59.375.
void setKettle(Engine& e, const KettleShell& k) {
    namespace cyl = cells::cylinder;
    MasterArray& m = e.master;
    m.M(cyl::AxialLength, slot::Shell) = 60.f;
    m.M(col::Thickness, slot::Shell) = 0.5f;
    m.M(col::OD, slot::Shell) = 40.f;
    m.M(cells::kettle::ReducerLength, slot::KettleReducer) = 10.f;
    m.M(col::Thickness, slot::KettleReducer) = k.b;
    m.M(cyl::DesignLength, slot::KettleCylinder) = 80.f;
    m.M(col::Thickness, slot::KettleCylinder) = k.tk;
    m.M(col::OD, slot::KettleCylinder) = k.dk + k.tk;
}

TEST_F(TshRun, KettleShellEffectiveModulus) {
    freshRun();
    rc(rc::CurrentComponent) = 1.f;
    setKettle(e(), {0.5f, 0.625f, 59.375f});
    float eeff = 0.f;
    // 2 x 60 + 4 x 10 x 0.5 x 39.5/(98.875 x 0.5) + 80 x 0.5 x 39.5/(59.375 x 0.625)
    //   = 120 + 15.97977 + 42.57684 = 178.55661; 28.3e6 x 220/178.55661 = 34.8685e6
    EFFMOD(e(), 220.f, 28.3f, eeff, 1);
    // Floats near 3.5e7 are 4 apart, so the tolerance of 50 leaves room for the rounding of the
    // hand calculation.
    EXPECT_NEAR(eeff, 34.8685e6f, 50.f);
    const TshAuxCom& aux = e().tubesheets.aux;
    EXPECT_NEAR(aux.words(10), 34.8685e6f, 50.f);
    EXPECT_FLOAT_EQ(aux.words(12), 28.3e6f);
    struct Kept {
        long first;
        float value;
    };
    const Kept kept[] = {{tshaux::EndCylLength, 60.f},       {tshaux::ShellThickness, 0.5f},
                         {tshaux::ShellMeanDiameter, 39.5f}, {tshaux::KettleLength, 80.f},
                         {tshaux::KettleThickness, 0.625f},  {tshaux::KettleMeanDiameter, 59.375f},
                         {tshaux::ConeLength, 10.f},         {tshaux::ConeThickness, 0.5f},
                         {tshaux::LengthBetweenTsh, 220.f}};
    // Each quantity takes two neighbouring words, one per side; a call for side 1 must leave the
    // second at 0.
    for (const auto& k : kept) {
        EXPECT_FLOAT_EQ(aux.pair(k.first, 1), k.value) << "word " << k.first;
        EXPECT_FLOAT_EQ(aux.pair(k.first, 2), 0.f) << "word " << k.first + 1;
    }
    EXPECT_FLOAT_EQ(aux.words(11), 0.f);  // side 2 untouched
}

TEST_F(TshRun, KettleShellModulusOfShellSections) {
    freshRun();
    // b = tk = t, dk = d: 2 x 60 + 2 x 10 + 80 = 220, Eeff = 28.3e6 x 220/220.
    setKettle(e(), {0.5f, 0.5f, 39.5f});
    float eeff = 0.f;
    EFFMOD(e(), 220.f, 28.3f, eeff, 2);
    EXPECT_NEAR(eeff, 28.3e6f, 5.f);
    EXPECT_NEAR(e().tubesheets.aux.words(11), 28.3e6f, 5.f);
    EXPECT_FLOAT_EQ(e().tubesheets.aux.words(10), 0.f);  // side 1 untouched
    // Another side keeps nothing.
    e().tubesheets.aux = TshAuxCom{};
    // The record is cleared beforehand because the side 2 call filled its words. Side 3 still
    // returns a modulus, but words 10 to 31 must stay 0.
    EFFMOD(e(), 220.f, 28.3f, eeff, 3);
    EXPECT_NEAR(eeff, 28.3e6f, 5.f);
    for (long w = 10; w <= 31; ++w) EXPECT_FLOAT_EQ(e().tubesheets.aux.words(w), 0.f);
}

// Each case makes one divisor of the cone or kettle term 0. The last needs a negative dk, since d
// + dk = 39.5 - 39.5 vanishes while dk x tk does not.
TEST_F(TshRun, KettleShellModulusMissingKettleData) {
    struct Missing {
        KettleShell k;
        const char* why;
    };
    const Missing cases[] = {{{0.f, 0.625f, 59.375f}, "cone thickness 0"},
                             {{0.5f, 0.f, 59.375f}, "kettle thickness 0"},
                             {{0.5f, 0.625f, 0.f}, "kettle mean diameter 0"},
                             {{0.5f, 0.625f, -39.5f}, "d + dk = 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        freshRun();
        rc(rc::CurrentComponent) = 11.f;
        setKettle(e(), c.k);
        // Counted after the setup, so the single extra line expected below can come only from
        // EFFMOD.
        const std::size_t logsBefore = host().logs.size();
        float eeff = -1.f;
        EFFMOD(e(), 220.f, 28.3f, eeff, 1);
        EXPECT_FLOAT_EQ(eeff, 28.3e6f);  // unreduced
        for (long w = 10; w <= 31; ++w)
            EXPECT_TRUE(std::isfinite(e().tubesheets.aux.words(w))) << "word " << w;
        ASSERT_EQ(host().logs.size(), logsBefore + 1);
        EXPECT_NE(host().logs.back().find("EFFMOD"), std::string::npos) << host().logs.back();
        EXPECT_NE(host().logs.back().find("component 11"), std::string::npos);
    }
}

// Configuration 0 divides 17 - 100 t/G by 15 and is held between 0.8 and 1.0; configuration 1
// divides by 12 and is not let below 1.0; configuration 2 gives 1.0 here whatever the ratio.
TEST_F(TshRun, IntegralBendingFactor) {
    freshRun();
    struct FCase {
        long config;
        float t, id, expected;
        const char* why;
    };
    const FCase cases[] = {
        {0, 0.5f, 24.f, 0.99444f, "(17 - 100 x 0.5/24)/15 = 0.99444"},
        {1, 0.5f, 24.f, 1.24306f, "(17 - 2.08333)/12 = 1.24306"},
        {0, 0.24f, 24.f, 1.f, "t/G 0.01: 16/15 held to 1.0"},
        {0, 2.4f, 24.f, 0.8f, "t/G 0.1: 7/15 held to 0.8"},
        {1, 2.4f, 24.f, 1.f, "U-tube, t/G 0.1: 7/12 held to 1.0"},
        {2, 0.5f, 24.f, 1.f, "floating tubesheet: 1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(temaIntegralFactorF(e(), c.config, c.t, c.id), c.expected, 1e-5f);
    }
    // An inside diameter of 0: the t/G term is 0, 17/15 held to 1.0, with a status line.
    rc(rc::CurrentComponent) = 11.f;
    const std::size_t logsBefore = host().logs.size();
    EXPECT_FLOAT_EQ(temaIntegralFactorF(e(), 0, 0.5f, 0.f), 1.f);
    ASSERT_EQ(host().logs.size(), logsBefore + 1);
    EXPECT_NE(host().logs.back().find("component 11"), std::string::npos);
}

TEST_F(TshRun, LigamentEfficiency) {
    freshRun();
    // p/do = 0.9375/0.75 = 1.25, squared 1.5625.
    EXPECT_NEAR(temaLigamentEfficiency(e(), 1, 0.9375f, 0.75f), 1.f - 0.907f / 1.5625f, 1e-6f);
    EXPECT_NEAR(temaLigamentEfficiency(e(), 1, 0.9375f, 0.75f), 0.41952f, 1e-5f);
    EXPECT_NEAR(temaLigamentEfficiency(e(), 2, 0.9375f, 0.75f), 0.41952f, 1e-5f);
    // Codes 3 and 4 use 0.785 in place of 0.907: 1 - 0.785/1.5625 = 0.4976.
    EXPECT_NEAR(temaLigamentEfficiency(e(), 3, 0.9375f, 0.75f), 0.4976f, 1e-5f);
    EXPECT_NEAR(temaLigamentEfficiency(e(), 4, 0.9375f, 0.75f), 0.4976f, 1e-5f);
    const std::size_t logsBefore = host().logs.size();
    // A zero pitch makes p/do 0, which the formula would divide by; the result is 0 instead, with
    // one log line.
    EXPECT_FLOAT_EQ(temaLigamentEfficiency(e(), 1, 0.f, 0.75f), 0.f);  // no Inf
    EXPECT_EQ(host().logs.size(), logsBefore + 1);
}

}  // namespace tshformulas_test
}  // namespace
}  // namespace kalvo::test
