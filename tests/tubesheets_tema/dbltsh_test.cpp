// Double tubesheets: plate thicknesses, the joining ring and the gap, worked by hand from
// F = |(a1 dT1 - a2 dT2)| h1E1 h2E2/(h1E1 + h2E2), shear F/t_c against 0.8 S, the radial
// growth delta = OTL/2 |a2 dT2 - a1 dT1| and the gap g = sqrt(d delta Et/(0.27 Sy)).

#include <cmath>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "core/cells/exchanger_kind.h"
#include "core/cells/kettle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/records/dbltsh.h"
#include "core/records/tshaux.h"
#include "platform/propsource/propsource.h"
#include "tsh_run.h"

namespace kalvo::test {
namespace {
namespace dbltsh_test {

namespace db = dbltsh;
namespace mn = code::msgno;

// Every material: allowable 20000, yield 30000, alpha 6.5 x 10^-6, modulus 28.3 x 10^6, class
// 0; a map overrides one code of one material.
struct Materials final : PropertySource {
    std::map<std::pair<long, std::int64_t>, float> byMaterial;
    void prop(std::int64_t code, float material, float&, float, float, std::span<float, 30> words,
              std::span<char, 80>) override {
        const auto it = byMaterial.find({std::lround(material), code});
        if (it != byMaterial.end()) {
            words[0] = it->second;
            return;
        }
        switch (code) {
            case 5: words[0] = 20000.f; break;
            case 6: words[0] = 30000.f; break;
            case 7: words[0] = 6.5f; break;
            case 8: words[0] = 28.3f; break;
            default: break;
        }
    }
};

constexpr float kInner = 1001.f, kOuter = 1002.f, kTube = 1003.f, kRing = 1005.f;

class Dbl : public TshRun {
  protected:
    float& D(long w) { return e().tubesheets.dbl.words(w); }
    // US units, OTL 38, tubes 3/4 in, plate temperatures 250 and 240, gap default 1 in.
    void unit(float type) {
        freshRun();
        e().platform.setPropertySource(&lib);
        rc(rc::HeadStraightFlange) = 2.f;
        rc(rc::PadDiameterStep) = 0.5f;
        rc(rc::StartThickness) = 0.5f;
        rc(rc::OneInch) = 1.f;
        e().master.M(cells::general::DoubleTubesheetType) = type;
        e().master.M(cells::general::ExchangerKind) = 1.f;
        M(col::Material, slot::FrontTubesheet) = kInner;
        M(col::Material, slot::RearTubesheet) = kInner;
        M(col::Material, slot::FrontSecondPlate) = kOuter;
        M(col::Material, slot::RearSecondPlate) = kOuter;
        M(col::Material, slot::Tubes) = kTube;
        M(col::OD, slot::Tubes) = 0.75f;
        e().master.M(cells::bundle::OuterTubeLimit) = 38.f;
        M(col::OD, slot::Shell) = 40.f;
        in(in::DblInnerPlateTemp) = 250.f;
        in(in::DblOuterPlateTemp) = 240.f;
    }
    void allFinite() {
        for (long w = 1; w <= db::kWords; ++w) EXPECT_TRUE(std::isfinite(D(w))) << "word " << w;
    }
    Materials lib;
};

TEST_F(Dbl, SeparatePlatesTakeTheMinimumGap) {
    unit(4.f);
    DBLTSH(e());
    EXPECT_NEAR(D(db::RadialGrowth), 0.001235f, 1e-8f);  // 19 x 6.5e-6 x |170 - 180|
    EXPECT_NEAR(D(db::MinimumGap), 1.798932f, 2e-5f);
    EXPECT_FLOAT_EQ(D(db::RoundedGap), 1.8125f);
    EXPECT_FLOAT_EQ(D(db::GapWidth), 1.8125f);
    EXPECT_FLOAT_EQ(e().tubesheets.doubleGapWidth(), 1.8125f);
    EXPECT_FLOAT_EQ(M(tsc::PlateGapWidth, slot::FrontTubesheet), 1.8125f);
    EXPECT_FLOAT_EQ(M(tsc::PlateGapWidth, slot::RearTubesheet), 1.8125f);
    EXPECT_EQ(D(db::JoinThickness), 0.f);
    EXPECT_EQ(e().tubesheets.doubleGapThk(), 0.f);
    EXPECT_EQ(D(db::JoinMaterial), 0.f);
    EXPECT_FLOAT_EQ(D(db::Ambient), 70.f);
    EXPECT_EQ(static_cast<long>(rc(rc::CurrentComponent)), 211);
}

TEST_F(Dbl, WiderGivenGapStays) {
    unit(4.f);
    in(in::DblGapWidth) = 2.5f;
    DBLTSH(e());
    EXPECT_FLOAT_EQ(D(db::GapWidth), 2.5f);
    EXPECT_FALSE(posted(mn::DblGapNarrow));
    unit(4.f);
    in(in::DblGapWidth) = 0.25f;  // below 1/2 in: advised, then widened to the minimum gap
    DBLTSH(e());
    EXPECT_TRUE(posted(mn::DblGapNarrow, 211));
    EXPECT_FLOAT_EQ(D(db::GapWidth), 1.8125f);
}

TEST_F(Dbl, PlateThicknessesByMethodSelector) {
    // Plate 11: TEMA 1.2, 0.8, 0.5625, code 1.1, recess 3/16; plate 12: code 0.9 only.
    // Plate 13 takes the TEMA values of plate 11 and the front code thickness, no allowance.
    struct Case {
        float tsco, rearIndex, t11, t13, t12, t14;
    };
    const Case cases[] = {
        {0.f, 0.f, 1.4375f, 1.25f, 0.9375f, 0.9375f},   // RNDINC(1.2) + 3/16
        {1.f, 0.f, 1.3125f, 1.125f, 0.9375f, 0.9375f},  // code only: RNDINC(1.1) + 3/16
        {2.f, 0.f, 1.4375f, 1.25f, 0.f, 0.f},           // TEMA only: plate 12 has none
        {0.f, 7.f, 1.4375f, 1.25f, 0.f, 0.f},           // U-tube: no rear plates
    };
    for (const Case& c : cases) {
        unit(4.f);
        e().master.M(cells::general::TubesheetCodeSel) = c.tsco;
        in(in::RearHeadType) = c.rearIndex;
        M(tsc::TemaBending, slot::FrontTubesheet) = 1.2f;
        M(tsc::TemaShear, slot::FrontTubesheet) = 0.8f;
        M(tsc::TemaMinimum, slot::FrontTubesheet) = 0.5625f;
        M(tsc::CodeThickness, slot::FrontTshValues) = 1.1f;
        M(tsc::CodeThickness, slot::RearTshValues) = 0.9f;
        M(tsc::TubeSideRecess, slot::FrontTubesheet) = 0.1875f;
        DBLTSH(e());
        SCOPED_TRACE(c.tsco);
        EXPECT_FLOAT_EQ(M(tsc::PlateRequired, slot::FrontTubesheet), c.t11);
        EXPECT_FLOAT_EQ(M(col::Thickness, slot::FrontTubesheet), c.t11);
        EXPECT_FLOAT_EQ(M(col::Thickness, slot::FrontSecondPlate), c.t13);
        EXPECT_FLOAT_EQ(M(col::Thickness, slot::RearTubesheet), c.t12);
        EXPECT_FLOAT_EQ(M(col::Thickness, slot::RearSecondPlate), c.t14);
    }
}

// Type 2 with plates of net thickness 1.0 at 300 and 200: F = 6.5e-6 x (230 - 130) x
// 28.3e6 x 28.3e6 / 56.6e6 = 9197.5 lb/in.
class Ring : public Dbl {
  protected:
    void ringUnit(float tcGiven, float shell) {
        unit(2.f);
        in(in::DblInnerPlateTemp) = 300.f;
        in(in::DblOuterPlateTemp) = 200.f;
        in(in::DblFrontInnerThk) = 1.f;
        in(in::DblFrontOuterThk) = 1.f;
        in(in::DblJoinThickness) = tcGiven;
        M(col::Thickness, slot::Shell) = shell;
    }
};

TEST_F(Ring, GivenThicknessWarnsAndStays) {
    ringUnit(0.25f, 0.5f);
    DBLTSH(e());
    EXPECT_NEAR(D(db::RadialForce), 9197.5f, 0.05f);
    EXPECT_NEAR(D(db::ShearStress), 36790.f, 0.2f);
    EXPECT_FLOAT_EQ(D(db::ShearLimit), 16000.f);
    EXPECT_TRUE(posted(mn::DblRingShear, 211));
    EXPECT_FLOAT_EQ(D(db::JoinThickness), 0.25f);
    allFinite();
}

TEST_F(Ring, ShearRaisesThicknessByTheStep) {
    ringUnit(0.f, 0.5f);
    in(in::DblJoinMaterial) = kRing;  // a ring of very high allowable: only shear governs
    lib.byMaterial[{1005, 5}] = 1.0e6f;
    DBLTSH(e());
    // 9197.5/0.5 = 18395, /0.5625 = 16351, /0.625 = 14716 <= 16000
    EXPECT_FLOAT_EQ(D(db::JoinThickness), 0.625f);
    EXPECT_NEAR(D(db::ShearStress), 14716.f, 0.5f);
    EXPECT_FALSE(posted(mn::DblRingShear));
    EXPECT_FLOAT_EQ(D(db::JoinMaterial), kRing);
}

TEST_F(Ring, ZeroAllowablesEndWithoutHang) {
    ringUnit(0.f, 0.5f);
    for (float m : {kInner, kOuter}) lib.byMaterial[{std::lround(m), 5}] = 0.f;
    DBLTSH(e());
    EXPECT_TRUE(posted(mn::DblRingShear, 211));
    EXPECT_TRUE(posted(mn::DblRingStress, 211));
    EXPECT_FLOAT_EQ(D(db::JoinThickness), 0.5f);  // kept
    allFinite();
}

TEST_F(Ring, UnmetRingStressStopsAfterBoundedRaises) {
    ringUnit(0.f, 0.5f);
    lib.byMaterial[{std::lround(kInner), 5}] = 1.f;  // Sc 1: the ring never passes
    DBLTSH(e());
    EXPECT_TRUE(posted(mn::DblRingStress, 211));
    EXPECT_LE(D(db::JoinThickness), 0.5f + 201.f * 0.0625f);
    allFinite();
}

TEST_F(Dbl, ZeroDivisorsGiveZeroWithALogLine) {
    // Type 2 with no ring thickness (no input, shell of 0), plates of no thickness and
    // tubes of no wall.
    unit(2.f);
    DBLTSH(e());
    EXPECT_EQ(D(db::ShearStress), 0.f);
    EXPECT_EQ(D(db::BendingStress), 0.f);
    EXPECT_EQ(D(db::RadialForce), 0.f);
    EXPECT_TRUE(logged("DBLTSH"));
    allFinite();
    // Type 4 with a tube yield of 0: no gap from the formula, the default width stays.
    unit(4.f);
    lib.byMaterial[{std::lround(kTube), 6}] = 0.f;
    DBLTSH(e());
    EXPECT_EQ(D(db::MinimumGap), 0.f);
    EXPECT_FLOAT_EQ(D(db::GapWidth), 1.f);
    allFinite();
}

TEST_F(Dbl, ShellJoinedZeroAllowablePostsAndStops) {
    unit(3.f);
    M(col::Thickness, slot::Shell) = 0.5f;
    M(col::Material, slot::Shell) = 1009.f;
    M(col::Thickness, slot::Tubes) = 0.065f;  // tubes of some metal area: an axial force
    e().master.M(cells::bundle::TubeCount) = 100.f;
    lib.byMaterial[{1009, 5}] = 0.f;
    DBLTSH(e());
    EXPECT_TRUE(posted(mn::DblShellAxial, 211));
    EXPECT_FLOAT_EQ(D(db::JoinThickness), 0.5f);
    EXPECT_FLOAT_EQ(D(db::JoinMaterial), 1009.f);
    allFinite();
}

}  // namespace dbltsh_test
}  // namespace
}  // namespace kalvo::test
