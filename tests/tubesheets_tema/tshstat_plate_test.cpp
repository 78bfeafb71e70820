// TEMA U-tube tubesheet of a double tubesheet, plate by plate: the ring-thickness search
// worked by hand from Mb = (0.069/eta h F^3 P G^3 x^3 - M G - 0.39 h P G^3)/(G + 1.37/eta x^3
// h), the bolting pressure -6.2 Mb/(F^2 G^3), T = F G/3 sqrt((P + that)/(eta S)),
// R = (Mb + M + 0.39 P G^2 h)/((A - G) S) and tr = 1.38 sqrt(R), the first x with
// |x - tr/T| <= 0.001.

#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "core/cells/kettle.h"
#include "core/cells/tubesheet_data.h"
#include "core/records/tshstat.h"
#include "platform/propsource/propsource.h"
#include "tsh_run.h"

namespace kalvo::test {
namespace {
namespace tshstat_plate_test {

namespace wk = statwk;
namespace rec = statrec;

struct Allowables final : PropertySource {
    float allowable = 20000.f;
    void prop(std::int64_t code, float, float&, float, float, std::span<float, 30> words,
              std::span<char, 80>) override {
        if (code == 5) words[0] = allowable;
    }
};

class PlateRun : public TshRun {
  protected:
    float& work(long w) { return e().store.work(w); }
    float& out(long w) { return e().store.out(w); }
    // U-tube tubesheet, double-tubesheet type 4: G 30 on both sides, A 34, M1 200000, Ps 150,
    // Pt 50, tubes 3/4 in on a 15/16 in triangular pitch (eta = 1 - 0.907/1.25^2 = 0.41952),
    // S 20000, class C, no flange of the front cover.
    void unit() {
        freshRun();
        e().platform.setPropertySource(&lib);
        e().master.M(cells::general::DoubleTubesheetType) = 4.f;
        rc(rc::CurrentComponent) = 11.f;
        work(wk::TemaClass) = 2.f;
        work(wk::Material) = 1001.f;
        work(wk::SecondPlateMaterial) = 1002.f;
        work(wk::TubeOD) = 0.75f;
        work(wk::Pitch) = 0.9375f;
        work(wk::Pattern) = 1.f;
        work(wk::ShellGasketDiameter) = 30.f;
        work(wk::ChannelGasketDiameter) = 30.f;
        work(wk::TshOD) = 34.f;
        work(wk::Moment1) = 200000.f;
        work(wk::Moment2) = 0.f;
        work(wk::ShellPressure) = 150.f;
        work(wk::TubePressure) = 50.f;
        work(wk::DesignTemp) = 300.f;
        work(wk::Configuration) = 1.f;
        work(wk::FrontHeadType) = 1.f;
    }
    void expectFinite() {
        for (long w = 1; w <= 200; ++w) EXPECT_TRUE(std::isfinite(out(w))) << "word " << w;
    }
    Allowables lib;
};

TEST_F(PlateRun, RingSearchOfEachPlate) {
    struct Case {
        long plate;
        long bendWord, ringWord, boltWord;
        float P, x, T, tr, Mb, bolt;
    };
    // Plate 2: Ps 150 alone; plate 1: Pt 50 alone (x 0.866).
    const Case cases[] = {
        {2, rec::ShellBending, rec::ShellRing, rec::UShellBoltPressure, 150.f, 1.14627f,
         1.77558f, 2.03528f, -131287.f, 19.2943f},
        {1, rec::ChannelBending, rec::ChannelRing, rec::UChannelBoltPressure, 50.f, 0.865044f,
         1.20408f, 1.04159f, -189525.f, 27.8532f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        unit();
        V_STAT(e(), c.plate);
        EXPECT_TRUE(logged(" V_STAT - Calculating removable tubesheets"));
        EXPECT_NEAR(out(c.bendWord), c.T, c.T * 0.002f);
        EXPECT_NEAR(out(c.ringWord), c.tr, c.tr * 0.002f);
        EXPECT_NEAR(out(c.boltWord), c.bolt, c.bolt * 0.002f);
        EXPECT_NEAR(out(rec::RingMoment), c.Mb, std::fabs(c.Mb) * 0.002f);
        EXPECT_NEAR(out(rec::Extension), c.tr, c.tr * 0.002f);
        EXPECT_NEAR(out(rec::ExtensionCopy), c.tr, c.tr * 0.002f);
        EXPECT_NEAR(out(rec::RingRatio), c.x, c.x * 0.002f);
        // The TEMA minimum raised to tr; the plate thickness T governs where it is larger.
        const float required = std::fmax(c.T, c.tr);
        EXPECT_NEAR(out(rec::RequiredThk), required, required * 0.002f);
        EXPECT_FLOAT_EQ(out(rec::LeverArm), 2.f);                    // (34 - 30)/2
        EXPECT_FLOAT_EQ(out(rec::GoverningPressure), c.P);
        EXPECT_FLOAT_EQ(M(tsc::TemaGasketDiameter, slot::FrontTubesheet), 30.f);
        EXPECT_FLOAT_EQ(out(rec::ShellDesignPressure), c.plate == 2 ? 150.f : 0.f);
        EXPECT_FLOAT_EQ(out(rec::TubeDesignPressure), c.plate == 2 ? 0.f : 50.f);
        expectFinite();
    }
}

TEST_F(PlateRun, NoAllowableEndsTheCall) {
    unit();
    lib.allowable = 0.f;
    V_STAT(e(), 2);
    EXPECT_EQ(out(rec::RequiredThk), 0.f);
    EXPECT_EQ(out(rec::ShellBending), 0.f);
    EXPECT_TRUE(logged("no allowable"));
}

TEST_F(PlateRun, NoLeverArmSkipsTheSearch) {
    unit();
    work(wk::TshOD) = 30.f;  // A - G = 0
    V_STAT(e(), 2);
    EXPECT_TRUE(logged("ring thickness not searched"));
    EXPECT_EQ(out(rec::ShellRing), 0.f);
    // The plain bending thickness 1.25 x 30/3 sqrt(150/(0.41952 x 20000)) = 1.67136.
    EXPECT_NEAR(out(rec::ShellBending), 1.67136f, 2e-4f);
    expectFinite();
}

TEST_F(PlateRun, FirstTryWithoutRingTakesNothingFromAnEarlierCall) {
    unit();
    V_STAT(e(), 2);  // leaves accepted values of its own
    ASSERT_GT(out(rec::ShellRing), 2.f);
    for (long w = 1; w <= 200; ++w) out(w) = 0.f;
    unit();
    work(wk::Moment1) = 0.f;
    work(wk::ShellPressure) = 0.f;  // R = 0 at the first try
    V_STAT(e(), 2);
    EXPECT_EQ(out(rec::ShellRing), 0.f);
    EXPECT_EQ(out(rec::ShellBending), 0.f);
    EXPECT_EQ(out(rec::Extension), 0.f);
    expectFinite();
}

TEST_F(PlateRun, PlateOtherThanOneOrTwoDesignsNothing) {
    unit();
    V_STAT(e(), 3);
    EXPECT_EQ(out(rec::RequiredThk), 0.f);
    EXPECT_TRUE(logged("neither 1 nor 2"));
}

}  // namespace tshstat_plate_test
}  // namespace
}  // namespace kalvo::test
