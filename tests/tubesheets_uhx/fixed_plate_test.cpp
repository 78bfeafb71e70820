// UHX-13 fixed tubesheets: the plate of a load case (effective constants, Kelvin terms, the
// equivalent pressure, the moment scan and the tubesheet stresses), worked by hand from the
// UHX-13 formulas for the base unit of the load-case tests with A = 43.125.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/input_ids.h"
#include "core/records/kettleshell.h"
#include "core/records/uhxfix.h"
#include "core/records/utube.h"
#include "engine.h"
#include "run/results.h"
#include "support/files.h"
#include "tubesheets/uhx/fixed.h"
#include "tubesheets_uhx/fixed_unit.h"

namespace kalvo {
namespace {
namespace fixed_plate_test {

namespace rec = uhxfix::rec;
namespace ld = uhxfix::load;
namespace env = uhxfix::env;
namespace fl = uhxfix::failure;

class FixedPlate : public test::FixedUnit {
  protected:
    void SetUp() override {
        test::FixedUnit::SetUp();
        e().store.work(uhxfix::work::FrontTshOD) = 43.125f;  // A
        e().store.work(uhxfix::work::RearTshOD) = 43.125f;
    }
    // The terms of load case n, then its plate.
    FixTshCase runPlate(long n) {
        EXPECT_EQ(runCase(n), FixTshCase::Ready);
        return fixedCasePlate(e(), args);
    }
    float shearArray(long j, long n) {
        return e().uhx.fixed.cases(env::shearArrayElement(j, 1, n, 1, 1));
    }
    std::int64_t failure(long check, long n) { return e().uhx.fixed.failures(fl::entry(check, n, 1)); }
};

struct Expect {
    long word;
    float value;
    const char* why;
};

// Load case 1 (Ps 0, Pt 150) of the base unit: mu* 0.24757, h/p = 1.375/1.25 = 1.1, E*/E and
// nu* from the triangular curves at h/p 1.1; Xa = [24 (1 - nu*^2) Nt Et tt (dt - tt) ao^2 /
// (E* L h^3)]^(1/4); K = 43.125/41.25, F = (1 - nu*)/E* (lambda_s + lambda_c + E ln K); the Z
// terms from the Kelvin series at Xa; Pe = J Ks,t / [1 + J Ks,t (QZ1 + (rho_s - 1) QZ2)]
// (Ps' - Pt' + P omega); sigma = 1.5 Fm / mu* (2 ao / h)^2 Pe = 1.5 x 0.0337454 / 0.24757 x
// 30^2 x (-71.7793); h_req = 2 ao / sqrt(1.5 S mu* / (1.5 |Fm| |Pe|)); tau = Pe Do / (4 mu h).
TEST_F(FixedPlate, LoadCaseOneOfTheBaseUnit) {
    const std::string results = tree_.job + "UHX.RES";
    std::filesystem::remove(results);
    OpenResultsFile(e(), results.c_str());
    ASSERT_EQ(runPlate(1), FixTshCase::Ready);
    const Expect words[] = {
        {rec::EffModulusRatio, 0.243724f, "E*/E"},
        {rec::EffPoisson, 0.360300f, "nu*"},
        {rec::HOverP, 1.1f, "h/p"},
        {rec::EffModulus, 0.243724f * 28.3e6f, "E* = E (E*/E)"},
        {rec::Xa, 7.16134f, "Xa"},
        {rec::FFactor, 7.21891f, "F"},
        {rec::Phi, 9.81989f, "Phi = (1 + nu*) F"},
        {rec::Zd, 0.00405929f, "Zd"},
        {rec::Zv, 0.0197278f, "Zv"},
        {rec::Zw, 0.0197278f, "Zw = Zv"},
        {rec::Zm, 0.201619f, "Zm"},
        {rec::Q1, -0.0589093f, "Q1"},
        {rec::QZ1, 3.80993f, "QZ1"},
        {rec::QZ2, 10.3239f, "QZ2"},
        {rec::UFactor, 20.6479f, "U"},
        {rec::OmegaS, 4.61227f, "omega_s"},
        {rec::OmegaStarS, -4.54132f, "omega*_s"},
        {rec::OmegaC, 3.34399f, "omega_c"},
        {rec::OmegaStarC, -2.60274f, "omega*_c"},
        {rec::OmegaPressure, -18.9500f, "P omega"},
        {rec::TubeSidePressureEff, 401.420f, "Pt'"},
        {rec::Pe, -71.7793f, "Pe"},
        {rec::Q2, 131.016f, "Q2"},
        {rec::Q3, -0.0674908f, "Q3 = Q1 + 2 Q2 / (Pe ao^2)"},
        {rec::Fm, 0.0337454f, "Fm, at the rim"},
        {rec::MomentX, 7.16134f, "x of Fm: the 50th point, Xa"},
        {rec::BendingStress, -13208.4f, "sigma"},
        {rec::BendingAllowable, 30000.f, "1.5 S"},
        {rec::RequiredCorroded, 0.912362f, "the larger required thickness: bending"},
        {rec::ShearPressureLimit, 426.667f, "3.2 x 20000 x 0.2 x 1.375 / 41.25"},
        {rec::ShearStress, -2691.72f, "tau with |Fq| = 1 at the rim"},
        {rec::ShearStressBasic, -2691.72f, "tau by the basic formula"},
        {rec::ShearAllowable, 16000.f, "0.8 S"},
    };
    for (const Expect& w : words)
        EXPECT_NEAR(R(w.word), w.value, std::fabs(w.value) * 1e-3f) << w.why;
    EXPECT_EQ(R(rec::ShellSidePressureEff), 0.f);  // Ps = 0
    EXPECT_NEAR(caseArray(ld::RequiredBending, 1), 0.912362f, 0.912362f * 1e-3f);
    EXPECT_NEAR(caseArray(ld::RequiredBendingDouble, 1), 0.790129f, 0.790129f * 1e-3f);  // 2 S
    EXPECT_NEAR(caseArray(ld::RequiredShear, 1), 0.231320f, 0.231320f * 1e-3f);  // 41.25 x 71.7793 / (0.8 x 16000)
    EXPECT_NEAR(caseArray(ld::PeElastic, 1), -71.7793f, 71.7793f * 1e-3f);
    EXPECT_NEAR(caseArray(ld::OmegaS, 1), 4.61227f, 4.61227f * 1e-3f);
    EXPECT_EQ(shearArray(env::ShearDiameterArray, 1), 41.25f);  // |Pe| below the limit: Do
    EXPECT_EQ(failure(fl::BendingCheck, 1), 0);
    EXPECT_EQ(failure(fl::ShearCheck, 1), 0);
    EXPECT_EQ(m(cells::general::RadialScanPoints), 50.f);
    EXPECT_EQ(e().uhx.fixed.s.plate.points, 50);
    for (long w = 1; w <= 600; ++w) ASSERT_TRUE(std::isfinite(R(w))) << "record word " << w;
    CloseResultsFile(e());
    EXPECT_EQ(test::readFile(results), "Ratiohp,1.100000,0\n");
}

// Load case 2 (Ps 150, Pt 0): Ps' = [xs + 2 (1 - xs) nu_t + (2/Ks,t)(Ds/Do)^2 nu_s -
// (rho_s^2 - 1)/Ks,t] 150; P omega = -U/ao^2 omega*_s 150; the rest as in load case 1.
TEST_F(FixedPlate, LoadCaseTwoOfTheBaseUnit) {
    ASSERT_EQ(runPlate(2), FixTshCase::Ready);
    const Expect words[] = {
        {rec::OmegaPressure, 33.0644f, "P omega"},
        {rec::ShellSidePressureEff, 279.524f, "Ps'"},
        {rec::Pe, 53.3752f, "Pe"},
        {rec::Q2, -228.599f, "Q2"},
        {rec::Q3, -0.0790455f, "Q3"},
        {rec::Fm, 0.0395227f, "Fm"},
        {rec::BendingStress, 11503.3f, "sigma"},
        {rec::ShearStress, 2001.57f, "tau"},
    };
    for (const Expect& w : words)
        EXPECT_NEAR(R(w.word), w.value, std::fabs(w.value) * 1e-3f) << w.why;
    EXPECT_EQ(R(rec::TubeSidePressureEff), 0.f);  // Pt = 0
    EXPECT_NEAR(caseArray(ld::RequiredBending, 2), 0.851439f, 0.851439f * 1e-3f);
    EXPECT_NEAR(caseArray(ld::RequiredBendingDouble, 2), 0.737368f, 0.737368f * 1e-3f);
}

// Case 8 with no pressures and gamma held at 0 by the differential expansion search: Pe = 0,
// so no scan, Q3 = Fm = 0, sigma = 6 Q2 / (mu* h^2) with Q2 = 0, both thicknesses h'g = 0.
TEST_F(FixedPlate, NoEquivalentPressureSkipsTheScan) {
    in(in::ScanTubeStressOff) = 2.f;
    ASSERT_EQ(fixedSetUp(e(), args), FixTshSetUp::Ready);
    ASSERT_TRUE(fixedPassStart(e(), args));
    e().uhx.fixed.s.searchState = 1;
    e().uhx.fixed.s.searchedGamma = 0.f;
    ASSERT_EQ(fixedCaseTerms(e(), args, 1, 8), FixTshCase::Ready);
    ASSERT_EQ(fixedCasePlate(e(), args), FixTshCase::Ready);
    EXPECT_EQ(R(rec::Pe), 0.f);
    EXPECT_EQ(R(rec::Q3), 0.f);
    EXPECT_EQ(R(rec::Fm), 0.f);
    EXPECT_EQ(R(rec::MomentX), 0.f);
    EXPECT_EQ(e().uhx.fixed.s.plate.points, 0);
    EXPECT_EQ(R(rec::BendingStress), 6.f * R(rec::Q2) / (R(rec::EffLigament) * 1.375f * 1.375f));
    EXPECT_EQ(caseArray(ld::RequiredBending, 8), 0.f);
    EXPECT_EQ(caseArray(ld::RequiredShear, 8), 0.f);
    EXPECT_EQ(R(rec::BendingAllowable), 60000.f);  // max(3 S, SPS)
}

TEST_F(FixedPlate, ScanPoints) {
    struct Case {
        float input;
        float points;
        bool logged;
        const char* why;
    };
    const Case cases[] = {
        {10.f, 10.f, false, "ten points, the last at Xa"},
        {0.f, 50.f, false, "0: fifty"},
        {-3.f, 50.f, false, "negative: fifty"},
        {5000.f, 50.f, true, "beyond 1000: fifty, with a status line"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        tree_.host.logs.clear();
        SetUp();
        in(in::RadialScanPoints) = c.input;
        ASSERT_EQ(runPlate(1), FixTshCase::Ready) << c.why;
        EXPECT_EQ(m(cells::general::RadialScanPoints), c.points) << c.why;
        // The largest moment factor lies at the rim: the last point, Xa.
        EXPECT_NEAR(R(rec::MomentX), R(rec::Xa), R(rec::Xa) * 1e-5f) << c.why;
        EXPECT_EQ(logsWith("radial scan points"), c.logged ? 1 : 0) << c.why;
    }
}

// hg = M(8, c) = 0.1875 with 2 passes; h'g = hg - ct = 0.0625 in the design cases, 0 in the
// operating cases; the rear tubesheet with 2 passes has no groove.
TEST_F(FixedPlate, GrooveDepth) {
    struct Case {
        float component;
        long n;
        float hg, hgNet;
        const char* why;
    };
    const Case cases[] = {
        {11.f, 1, 0.1875f, 0.0625f, "design case"},
        {11.f, 4, 0.1875f, 0.0625f, "design case 4"},
        {11.f, 5, 0.1875f, 0.f, "operating case"},
        {12.f, 1, 0.f, 0.f, "rear with 2 passes"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        SetUp();
        a(fixarg::TubePasses) = 2.f;
        a(fixarg::Component) = c.component;
        m({cells::tubesheet::TubeSideRecess, 11}) = 0.1875f;
        m({cells::tubesheet::TubeSideRecess, 12}) = 0.1875f;
        ASSERT_EQ(runCase(c.n), FixTshCase::Ready) << c.why;
        R(rec::TshShellSideCorrosion) = 0.125f;  // ct
        ASSERT_EQ(fixedCasePlate(e(), args), FixTshCase::Ready) << c.why;
        EXPECT_EQ(R(rec::GrooveDepth), c.hg) << c.why;
        EXPECT_EQ(R(rec::GrooveDepthNet), c.hgNet) << c.why;
        EXPECT_EQ(R(rec::NetThickness), 1.375f - c.hgNet) << c.why;
    }
}

// The flange load of the case and gamma_b by configuration, with C = 45, G = 43, Do = 41.25:
// b: (G - C)/Do = -0.0484848; c: (G - G1)/Do with G1 = G when not given; d: (G - Gs)/Do with
// no Gs = 43/41.25. W* = Wo in the design cases, Wg in the operating cases, 0 in configuration
// a and in load case 2 of b and c; PW = -U gamma_b W* / (2 pi ao^2).
TEST_F(FixedPlate, FlangeLoadAndItsPressure) {
    struct Case {
        float config;
        long n;
        float W, gammaB;
        const char* why;
    };
    const Case cases[] = {
        {1.f, 1, 0.f, 0.f, "configuration a: no flange load"},
        {2.f, 1, 100000.f, -0.0484848f, "b, design case: Wo"},
        {2.f, 2, 0.f, -0.0484848f, "b, load case 2: none"},
        {3.f, 5, 120000.f, 0.f, "c, operating case: Wg"},
        {4.f, 1, 100000.f, 1.042424f, "d: no shell gasket diameter"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        SetUp();
        a(fixarg::Configuration) = c.config;
        a(fixarg::BoltCircle) = 45.f;
        e().flanges.flgLoad(uhxfix::flgload::operating(1)) = 100000.f;
        e().flanges.flgLoad(uhxfix::flgload::seating(1)) = 120000.f;
        ASSERT_EQ(runPlate(c.n), FixTshCase::Ready) << c.why;
        EXPECT_EQ(e().uhx.caseArrays(uhxcase::flangeLoadWord(c.n, 1)), c.W) << c.why;
        EXPECT_NEAR(R(rec::GammaB), c.gammaB, 1e-6f) << c.why;
        const float ao = 20.625f;
        const float PW = -R(rec::UFactor) * c.gammaB * c.W / (2.f * 3.1415927f * ao * ao);
        EXPECT_NEAR(R(rec::FlangePressure), PW, std::fabs(PW) * 1e-4f + 1e-6f) << c.why;
    }
}

// A kettle shell takes the effective Poisson ratio of its model's latest call in Ps': with nu's = 0.5 in
// place of 0.3, Ps' of load case 2 grows by (2/Ks,t)(Ds/Do)^2 x 0.2 x 150 =
// 3.717612 x 1.036694 x 30 = 115.621, to 279.524 + 115.621.
TEST_F(FixedPlate, KettleShellPoissonRatio) {
    ASSERT_EQ(runPlate(2), FixTshCase::Ready);
    EXPECT_NEAR(R(rec::ShellSidePressureEff), 279.524f, 279.524f * 1e-3f);  // no kettle
    tree_.e->beginRun();
    SetUp();
    m(cells::general::ExchangerKind) = 1.f;
    m(cells::cylinder::ShellType) = 60.f;
    // The case runs the kettle model (no kettle geometry here: nu's = nu s); the plate then
    // takes the model's latest nu's, set here as a model with geometry would leave it.
    ASSERT_EQ(runCase(2), FixTshCase::Ready);
    EXPECT_NEAR(e().uhx.kettle.shell(kettleshell::EffectivePoisson), 0.3f, 1e-6f);
    e().uhx.kettle.shell(kettleshell::EffectivePoisson) = 0.5f;
    ASSERT_EQ(fixedCasePlate(e(), args), FixTshCase::Ready);
    EXPECT_NEAR(R(rec::ShellSidePressureEff), 395.145f, 395.145f * 1e-3f);
}

// Divisors that bad input makes zero end the call in an orderly way.
TEST_F(FixedPlate, ZeroDivisorsStopTheCall) {
    struct Case {
        long word;
        float value;
        const char* quantity;
    };
    const Case cases[] = {
        {rec::EffLigament, -0.1f, "effective ligament efficiency mu*"},
        {rec::Ligament, 0.f, "ligament efficiency mu"},
        {rec::TshOutsideDiameter, 0.f, "diameter ratio K"},
    };
    for (const Case& c : cases) {
        tree_.e->beginRun();
        tree_.host.logs.clear();
        SetUp();
        a(fixarg::Result) = 1.f;
        ASSERT_EQ(runCase(1), FixTshCase::Ready) << c.quantity;
        R(c.word) = c.value;
        EXPECT_EQ(fixedCasePlate(e(), args), FixTshCase::Stopped) << c.quantity;
        EXPECT_EQ(logsWith(c.quantity), 1) << c.quantity;
        EXPECT_EQ(a(fixarg::Result), 0.f) << c.quantity;
        for (long w = 1; w <= 600; ++w) ASSERT_TRUE(std::isfinite(R(w))) << "record word " << w;
    }
}

TEST_F(FixedPlate, GrooveAsDeepAsThePlateStopsTheCall) {
    a(fixarg::TubePasses) = 2.f;
    m({cells::tubesheet::TubeSideRecess, 11}) = 2.f;
    ASSERT_EQ(fixedSetUp(e(), args), FixTshSetUp::Ready);
    EXPECT_EQ(fixedPass(e(), args), FixTshCase::Stopped);
    EXPECT_EQ(logsWith("thickness under the groove"), 1);
    EXPECT_EQ(a(fixarg::Result), 0.f);
}

// The rotation terms of the front's design call do not reach a test-condition call of the
// rear tubesheet.
TEST_F(FixedPlate, CarriedValuesBelongToTheirTubesheet) {
    ASSERT_EQ(runPlate(1), FixTshCase::Ready);
    EXPECT_NEAR(e().uhx.fixed.carried[0].omegaS, 4.61227f, 4.61227f * 1e-3f);
    a(fixarg::Component) = 12.f;
    a(fixarg::SecondPass) = 1.f;
    ASSERT_EQ(runPlate(1), FixTshCase::Ready);
    EXPECT_EQ(R(rec::OmegaS), 0.f);
    EXPECT_EQ(R(rec::OmegaStarC), 0.f);
    EXPECT_NEAR(e().uhx.fixed.carried[0].omegaS, 4.61227f, 4.61227f * 1e-3f);
}

}  // namespace fixed_plate_test
}  // namespace
}  // namespace kalvo
