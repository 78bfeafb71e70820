// Tubes: the tube-hole diameter of the tubesheets, the tube-to-tubesheet weld design of
// UW-20 and the tube record it writes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bundle/steps.h"
#include "bundle/tubes.h"
#include "core/cells/bundle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "weld_example.h"

namespace kalvo {
namespace {
namespace tubes_test {

using test::caseTrace;
namespace tr = tuberec;

class Tubes : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::addPlate(lib_, kTube, 10000.f);
        e().platform.setPropertySource(&lib_);
        test::setUsAsmeRun(e());
    }
    Engine& e() { return *tree_.e; }
    void fresh() {
        e().beginRun();
        SetUp();
    }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
    float word(long w) { return e().store.out(w); }

    TubeWeld example() { return test::workedWeld(e()); }

    static constexpr long kTube = 301;
    test::RunTree tree_;
    test::FakeMaterialLibrary lib_;
};

// Hole = do + clearance of the first table size whose OD is not below do.
struct HoleCase {
    int units;
    float od, fit, given;
    float clearance, hole;
    const char* why;
};
constexpr HoleCase kHoles[] = {
    {1, 0.75f, 0.f, 0.f, 0.010f, 0.760f, "3/4 in, standard fit: 0.760 - 0.75"},
    {1, 0.75f, 2.f, 0.f, 0.008f, 0.758f, "3/4 in, close fit: 0.758 - 0.75"},
    {1, 0.70f, 0.f, 0.f, 0.010f, 0.710f, "between sizes: clearance of the 3/4 in size"},
    {1, 4.0f, 0.f, 0.f, 0.033f, 4.033f, "beyond 3 in: clearance of the 3 in size"},
    {2, 19.05f, 0.f, 0.f, 0.20f, 19.25f, "SI: the 19.1 mm size, 19.30 - 19.1"},
    {1, 0.75f, 0.f, 0.8f, 0.010f, 0.8f, "hole given: the clearance stays the table's"},
};

TEST_F(Tubes, HoleDiameterWithoutTubeMaterial) {
    for (const auto& c : kHoles) {
        SCOPED_TRACE(caseTrace(c.why, "hole table, worked by hand"));
        fresh();
        test::setUnits(e(), c.units);
        M(cells::bundle::TubeOD) = c.od;
        M(cells::bundle::TubePitch) = 1.f;
        in(in::TubeHoleFit) = c.fit;
        in(in::TubeHoleGiven) = c.given;
        in(in::TubeHoleValueFront) = 3.f;
        in(in::TubeHoleValueRear) = 4.f;
        const MasterArray before = e().master;
        TUBES(e());
        EXPECT_NEAR(M(cells::bundle::TubeHoleClearance), c.clearance, 1e-5f);
        EXPECT_NEAR(M(cells::bundle::TubeHoleDiameter), c.hole, 1e-4f);
        EXPECT_EQ(M(cells::bundle::TubeHoleValueFront), 3.f);
        EXPECT_EQ(M(cells::bundle::TubeHoleValueRear), 4.f);
        // Nothing else changes without a tube material.
        int changed = 0;
        for (long i = 0; i < MasterArray::kCells; ++i)
            if (before.data()[i] != e().master.data()[i]) ++changed;
        EXPECT_EQ(changed, 4);
    }
}

// af,r = sqrt(0.5625^2 + 2.73 x 0.083 x 0.667) - 0.5625 = 0.121269; ag,r with 1.76:
// 0.080806; ac,r = 2 (sqrt(0.5625^2 + 1.07 x 0.083 x 0.667) - 0.5625) = 0.100792. The fillet
// grows from 1.4 t = 0.1162 by 0.05 t = 0.00415 twice to 0.1245.
// Ft = pi 0.083 x 0.667 x 10000 = 1739.22; Ff = 0.55 pi 0.1245 (0.75 + 0.67 x 0.1245) 10000
// = 1792.85; 0.55 pi 0.75 x 0.1245 x 10000 = 1613.40; throat 0.70710677 x 0.1245 = 0.088035
// >= t, so k = 2: 2 Ft = 3478.43. do + 2 af = 0.999 > pitch 0.9375.
struct WordCase {
    long word;
    float value, tol;
};
constexpr WordCase kFullStrength[] = {
    {tr::FilletAlone, 0.121269f, 2e-5f},  {tr::GrooveAlone, 0.080806f, 2e-5f},
    {tr::EqualLegs, 0.100792f, 2e-5f},    {tr::FilletLeg, 0.1245f, 1e-5f},
    {tr::WeldSize, 0.1245f, 1e-5f},       {tr::TubeStrength, 1739.22f, 0.02f},
    {tr::FilletStrength, 1792.85f, 0.02f}, {tr::FilletLoad, 1739.22f, 0.02f},
    {tr::ThroatShear, 1613.40f, 0.02f},   {tr::JointFactor, 2.f, 0.f},
    {tr::JointTubeStrengthK, 3478.43f, 0.04f}, {tr::StressRatio, 1.f, 0.f},
    {tr::DesignRatio, 1.f, 0.f},          {tr::GoverningRequired, 0.121269f, 2e-5f},
    {tr::Mode, 1.f, 0.f},                 {tr::SealWeld, 0.f, 0.f},
};

TEST_F(Tubes, FullStrengthFilletWeld) {
    TubeWeld w = example();
    const std::string lines = test::messagesOf(tree_, [&] { TJWELD(e(), w); });
    for (const auto& c : kFullStrength) {
        SCOPED_TRACE(caseTrace(("word " + std::to_string(c.word)).c_str(), "UW-20, by hand"));
        EXPECT_NEAR(word(c.word), c.value, c.tol);
    }
    EXPECT_NEAR(w.af, 0.1245f, 1e-5f);
    EXPECT_NEAR(w.a, 0.1245f, 1e-5f);
    EXPECT_NEAR(M(cells::bundle::TubeJointLoad), 1739.22f, 0.02f);
    EXPECT_NEAR(M(cells::bundle::TubeWeldThroat), 0.088035f, 1e-5f);
    const auto& jc = e().uhx.joint.words;
    EXPECT_EQ(jc(tshjoint::TubeStrength), word(tr::JointTubeStrength));
    EXPECT_EQ(jc(tshjoint::WeldStrength), word(tr::JointWeldStrength));
    EXPECT_NEAR(jc(tshjoint::TubeStrengthK), 3478.43f, 0.04f);
    EXPECT_EQ(jc(tshjoint::WeldStrengthK), word(tr::JointWeldStrengthK));
    const float entries[] = {10.f, 9.f, 8.f, 2.f, 1.f, 7.f, 6.f, 5.f, 4.f, 3.f};
    for (long i = 0; i < tshjoint::JointTypeEntries; ++i)
        EXPECT_EQ(jc(tshjoint::FirstJointTypeEntry + i), entries[i]);
    // No user pitch: the pitch becomes do + 2 af with message 800.
    EXPECT_NEAR(M(cells::bundle::TubePitch), 0.999f, 1e-5f);
    EXPECT_TRUE(test::posted(e(), 800));
    EXPECT_FALSE(test::posted(e(), 120));
    // The record is stored under key 38.
    std::int64_t status = -1;
    DSKIO(e(), compstore::Read, 0, 0, slot::Tubes, status);
    EXPECT_EQ(status, compstore::Done);
    EXPECT_NEAR(e().store.in(tr::FilletLeg), 0.1245f, 1e-5f);
    (void)lines;
}

TEST_F(Tubes, UserPitchKeptWithMessage801) {
    TubeWeld w = example();
    in(in::TubePitch) = 0.9375f;
    const std::string lines = test::messagesOf(tree_, [&] { TJWELD(e(), w); });
    EXPECT_EQ(M(cells::bundle::TubePitch), 0.9375f);
    EXPECT_TRUE(test::posted(e(), 801));
    EXPECT_FALSE(test::posted(e(), 800));
    EXPECT_NE(lines.find("0.9375"), std::string::npos) << lines;
    EXPECT_NE(lines.find("0.999"), std::string::npos) << lines;
}

// The other configurations and kinds, each against its rule worked by hand.
TEST_F(Tubes, ConfigurationsAndKinds) {
    // Groove weld given 0.05 below ag,r (0.0808) and below the minimum t: no growth,
    // message 120 with a = 0.05 and the requirement 0.083.
    {
        TubeWeld w = example();
        w.configuration = 2.f;
        w.grooveGiven = 0.05f;
        w.a = 0.05f;
        const std::string lines = test::messagesOf(tree_, [&] { TJWELD(e(), w); });
        EXPECT_NEAR(w.ag, 0.05f, 1e-6f);
        EXPECT_NEAR(word(tr::GrooveRequired), 0.083f, 1e-6f);
        EXPECT_TRUE(test::posted(e(), 120, slot::Tubes)) << lines;
    }
    // Seal weld: joint type 4, kind not given: no growth, the joint load is the throat
    // shear 0.55 pi 0.75 x 0.083 x 10000 = 1075.60 and the kind comes back as 3.
    {
        fresh();
        TubeWeld w = example();
        M(cells::bundle::TubeJointType) = 4.f;
        w.kind = 0.f;
        w.a = 0.083f;
        TJWELD(e(), w);
        EXPECT_EQ(w.kind, 3.f);
        EXPECT_NEAR(w.af, 0.083f, 1e-6f);
        EXPECT_EQ(word(tr::SealWeld), 1.f);
        EXPECT_NEAR(M(cells::bundle::TubeJointLoad), 1075.60f, 0.02f);
        EXPECT_EQ(M(cells::bundle::TubePitch), 0.9375f);
        EXPECT_FALSE(test::posted(e(), 800));
    }
    // Equal legs without given sizes from a = 0.08: raised after the sizing to ac,r =
    // 0.100792, af = ag = 0.050396.
    {
        fresh();
        TubeWeld w = example();
        w.configuration = 3.f;
        w.a = 0.08f;
        TJWELD(e(), w);
        EXPECT_NEAR(w.a, 0.100792f, 2e-5f);
        EXPECT_NEAR(w.af, 0.050396f, 1e-5f);
        EXPECT_NEAR(w.ag, 0.050396f, 1e-5f);
    }
    // Partial strength with Fd = 500: fd = 500 / 1739.22 = 0.287486, af,r =
    // sqrt(0.31640625 + 0.1511355 x 0.287486) - 0.5625 = 0.037380; minimum 0; a fillet of
    // 0.05 (below t) passes without message.
    {
        fresh();
        TubeWeld w = example();
        w.kind = 2.f;
        w.fd = 500.f;
        w.filletGiven = w.a = 0.05f;
        TJWELD(e(), w);
        EXPECT_NEAR(word(tr::DesignRatio), 0.287486f, 2e-6f);
        EXPECT_NEAR(word(tr::FilletRequired), 0.037380f, 2e-5f);
        EXPECT_FALSE(test::posted(e(), 120));
    }
    // Fd given above Ft: Fd = Ft, fd = 1.
    {
        fresh();
        TubeWeld w = example();
        w.kind = 2.f;
        w.fd = 5000.f;
        TJWELD(e(), w);
        EXPECT_NEAR(w.fd, 1739.22f, 0.02f);
        EXPECT_EQ(word(tr::DesignRatio), 1.f);
    }
    // Configuration 7 is designed as configuration 1, with a status log line.
    {
        fresh();
        TubeWeld w = example();
        w.configuration = 7.f;
        TJWELD(e(), w);
        EXPECT_EQ(word(tr::Mode), 1.f);
        EXPECT_NEAR(w.af, 0.1245f, 1e-5f);
        EXPECT_FALSE(tree_.host.logs.empty());
    }
}

// No tube allowable: the sizes as given, no strengths, no loop, no message, no NaN.
TEST_F(Tubes, NoAllowableNoStrength) {
    for (const float sa : {0.f, -5.f}) {
        fresh();
        TubeWeld w = example();
        w.sa = sa;
        TJWELD(e(), w);
        for (long i = tr::FirstJointWord; i <= tr::LastJointWord; ++i)
            EXPECT_FALSE(std::isnan(word(i))) << "word " << i;
        EXPECT_EQ(word(tr::TubeStrength), 0.f);
        EXPECT_EQ(word(tr::GoverningRequired), 0.f);
        EXPECT_NEAR(word(tr::WeldSize), 1.4f * 0.083f, 1e-6f);
        EXPECT_FALSE(test::posted(e(), 120));
        EXPECT_FALSE(test::posted(e(), 800));
        EXPECT_EQ(M(cells::bundle::TubePitch), 0.9375f);
        EXPECT_FALSE(tree_.host.logs.empty());
    }
}

// A tiny wall against a large requirement: the sizing stops after its cap of raises.
TEST_F(Tubes, SizingLoopIsBounded) {
    TubeWeld w = example();
    w.st = 0.001f;  // fw = Sa / St = 1e7
    w.sa = 10000.f;
    w.t = 1e-5f;
    w.a = 1e-5f;
    TJWELD(e(), w);
    EXPECT_TRUE(std::isfinite(w.af));
    EXPECT_NEAR(w.af, 1e-5f + 1000 * 0.05f * 1e-5f, 1e-5f);
    EXPECT_TRUE(test::posted(e(), 120));
}

// The whole step with welded tubes: the tubesheet allowable is asked for under component
// 11, the weld is designed under 38, default size 1.4 t in cell 3842, projection = af.
TEST_F(Tubes, StepWithWeldedTubes) {
    M(cells::bundle::TubeOD) = 0.75f;
    M(cells::bundle::TubeWall) = 0.083f;
    M(cells::bundle::TubeMaterial) = static_cast<float>(kTube);
    M(cells::bundle::TubePitch) = 1.f;
    M(cells::bundle::TubeJointType) = 5.f;
    M(cells::bundle::TubeJointOption) = 1.f;
    in(in::TubeWeldKind) = 1.f;
    in(in::TubeAllowableGiven) = 10000.f;
    in(in::TshAllowableGiven) = 10000.f;
    in(in::FrontTubeProjection) = -1.f;
    TUBES(e());
    EXPECT_NEAR(M(cells::bundle::TubeHoleDiameter), 0.760f, 1e-5f);
    EXPECT_NEAR(M(cells::bundle::DefaultWeldSize), 0.1162f, 1e-6f);
    EXPECT_NEAR(word(tr::FilletLeg), 0.1245f, 1e-5f);
    EXPECT_EQ(M(cells::bundle::TubeProjFront), 0.f);  // input -1: flush
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), static_cast<float>(slot::Tubes));

    // A tubesheet allowable of exactly 0 ends the step before the weld design, with the
    // current component put back to the tubes.
    fresh();
    M(cells::bundle::TubeOD) = 0.75f;
    M(cells::bundle::TubeWall) = 0.083f;
    M(cells::bundle::TubeMaterial) = static_cast<float>(kTube);
    M(cells::bundle::TubePitch) = 1.f;
    M(cells::bundle::TubeJointType) = 5.f;
    lib_.materials[kTube].values.erase(propcode::AllowableStress);
    e().master.M(col::Material, slot::FrontTubesheet) = static_cast<float>(kTube);
    in(in::TubeAllowableGiven) = 10000.f;
    TUBES(e());
    EXPECT_EQ(M(cells::bundle::DefaultWeldSize), 0.f);
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), static_cast<float>(slot::Tubes));
}

}  // namespace tubes_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace tubes_test {

// Projections and the tube checks of the step. A fillet leg of 0.2 in given above the
// projection of 0.05 in given (0.15 apart, above 0.1): warning 774 with both, and the
// projection given is kept at both tubesheets (the rear one not set yet). A tube OD of
// 0.75 above the pitch of 0.7 is error 34; a tube of material group 25 is error 889.
TEST_F(Tubes, ProjectionsAndTubeChecks) {
    lib_.materials[kTube].generalData[matprop::GroupCode] = 25.f;
    M(cells::bundle::TubeOD) = 0.75f;
    M(cells::bundle::TubeWall) = 0.083f;
    M(cells::bundle::TubeMaterial) = static_cast<float>(kTube);
    M(cells::bundle::TubePitch) = 0.7f;
    M(cells::bundle::TubeJointType) = 5.f;
    M(cells::bundle::TubeJointOption) = 1.f;
    M(cells::tubesheet::RearTshMaterial) = static_cast<float>(kTube);
    in(in::TubeWeldKind) = 1.f;
    in(in::TubeAllowableGiven) = 10000.f;
    in(in::TshAllowableGiven) = 10000.f;
    in(in::FilletLegGiven) = 0.2f;
    in(in::FrontTubeProjection) = 0.05f;
    const std::string lines = test::messagesOf(tree_, [&] { TUBES(e()); });
    EXPECT_NEAR(word(tuberec::FilletLeg), 0.2f, 1e-6f);
    EXPECT_NE(lines.find("Message,Warning; 774;38;0.050000; 0;0.200000;"), std::string::npos)
        << lines;
    EXPECT_NEAR(M(cells::bundle::TubeProjFront), 0.05f, 1e-6f);
    EXPECT_NEAR(M(cells::bundle::TubeProjRear), 0.05f, 1e-6f);
    EXPECT_TRUE(test::posted(e(), 34, slot::Tubes));
    EXPECT_TRUE(test::posted(e(), 889, slot::Tubes));
}

}  // namespace tubes_test
}  // namespace
}  // namespace kalvo
