// The bellows expansion joint design (ASME VIII-1 Appendix 26) and its set-up for the
// nozzle bellows. The expected values are worked by hand from the Appendix 26 formulas:
// an unreinforced bellows Ds 40 in, ts 0.5 in, w 1 in, N 2, n 1, movement 0.2 in, P 150 psi,
// S 20000 psi, Eb 27.0e6, Eo 28.3e6, Sy 30000 psi, nu 0.3, austenitic (type index 3).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "core/cells/expjoint.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/expjoint.h"
#include "core/slots.h"
#include "engine.h"
#include "expjoints/bellows.h"
#include "expjoints/records.h"
#include "expjoints/state.h"
#include "platform/propsource/propsource.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace bellej_test {

namespace bw = expjrec::BellowsRecord;
namespace ej = cells::expjoint;

// Every material answers the same: the allowable S, the modulus 28.3 at the ambient
// temperature (70 °F or 20 °C) and 27.0 elsewhere, the yield 30000, nu 0.3 and type index 3
// in the general data, and `text` as its material text.
struct BellowsMaterials final : PropertySource {
    float allowable = 20000.f;
    std::string text = "SA-240 316 PLATE";
    void prop(std::int64_t code, float, float& temperature, float, float,
              std::span<float, 30> words, std::span<char, 80> out) override {
        switch (code) {
            case 1:
                words[4] = 3.f;
                words[24] = 0.3f;
                break;
            case 5: words[0] = allowable; break;
            case 6: words[0] = 30000.f; break;
            case 8: words[0] = temperature == 70.f || temperature == 20.f ? 28.3f : 27.0f; break;
            default:
                std::fill(out.begin(), out.end(), ' ');
                std::copy_n(text.begin(), std::min(text.size(), out.size()), out.begin());
        }
    }
};

class Bellows : public ::testing::Test {
  protected:
    test::RunTree tree{test::RunTree::Install::Empty};
    Engine& e = *tree.e;
    BellowsMaterials props;

    void SetUp() override { usRun(); }
    // A new run: every block of the engine back to its state at load.
    void newRun() {
        e.beginRun();
        tree.setPaths();
        usRun();
    }
    void usRun() {
        e.platform.setPropertySource(&props);
        e.run.rc(rc::UnitSystem) = 1.f;
        e.run.rc(rc::LengthUnitsPerInch) = 1.f;
        e.run.rc(rc::LengthStep) = 0.0625f;
        e.run.rc(rc::ShellSideDesignPressure) = 150.f;
        e.master.M(cells::general::UnitSystem) = 1.f;
        e.master.M(col::Material, slot::ExpansionJoint) = 5000.f;
    }
    // SI units: millimetres, N/mm² (P 1 N/mm²) and °C.
    void siRun() {
        e.run.rc(rc::UnitSystem) = 2.f;
        e.run.rc(rc::LengthUnitsPerInch) = 25.4f;
        e.run.rc(rc::LengthStep) = 1.f;
        e.run.rc(rc::ShellSideDesignPressure) = 1.f;
        e.master.M(cells::general::UnitSystem) = 2.f;
    }
    BellowsArgs args() const {
        BellowsArgs a;
        a.designTemp = 300.f;
        a.material = 5000.f;
        a.shellOD = 40.f;
        a.shellThickness = 0.5f;
        a.height = 1.f;
        a.plies = 1.f;
        a.convolutions = 2.f;
        a.movement = 0.2f;
        a.form = 3.f;
        a.allowable = 20000.f;
        return a;
    }
    float word(long w) {
        readJointRecord(e, expjrec::JointKey);
        return e.store.in(w);
    }
    // The status-log lines that hold `text`.
    int failureLines(const std::string& text = "design failed") const {
        const auto& logs = tree.host.logs;
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const auto& l) {
            return l.find(text) != std::string::npos;
        }));
    }
};

struct Expect {
    long word;
    double value;
    const char* name;
};

TEST_F(Bellows, RatingTheGivenPlyThicknessGivesTheAppendix26Stresses) {
    e.master.M(ej::BellowsPlyThickness) = 0.05f;
    BellowsArgs a = args();
    V_BELLEJ(e, a);
    // Db = Ds - 2 ts; k = Lt / (1.5 sqrt(Db t)); q = 4 (3 t) + 2 t; Dm = Db + w + n t;
    // tp = t sqrt(Db / Dm); the stresses, stability pressures and fatigue life as tabled.
    const Expect kWords[] = {
        {bw::InsideDiameter, 39., "Db"},
        {bw::TangentFactor, 0.358057, "k"},
        {bw::Pitch, 0.7, "q"},
        {bw::MeanDiameter, 40.05, "Dm"},
        {bw::ThinnedPlyThickness, 0.0493402, "tp"},
        {bw::ConvolutionArea, 0.118395, "A"},
        {bw::FormingStrain, 0.141044, "forming strain"},
        {bw::Ysm, 2., "Ysm, limited to 2"},
        {bw::Km, 3., "Km = 1.5 Ysm"},
        {bw::C2, 0.226573, "C2"},
        {bw::Cp, 0.765012, "Cp"},
        {bw::Cf, 1.586064, "Cf"},
        {bw::Cd, 1.482012, "Cd"},
        {bw::TangentHoopStress, 20973.2, "S1"},
        {bw::EndHoopStress, 27665.3, "S2,E"},
        {bw::IntermediateHoopStress, 17759.5, "S2,I"},
        {bw::MeridionalMembraneStress, 1520.06, "S3"},
        {bw::MeridionalBendingStress, 23568.3, "S4"},
        {bw::WorkingStiffness, 70680.1, "Kb"},
        {bw::ColumnTerm, 1.01300, "column term"},
        {bw::ColumnInstabilityPressure, 53926.0, "Psc"},
        {bw::Delta, 0.442361, "delta"},
        {bw::Alpha, 2.26418, "alpha"},
        {bw::InPlaneInstabilityPressure, 221.073, "Psi"},
        {bw::DeflectionMembraneStress, 2072.12, "S5"},
        {bw::DeflectionBendingStress, 149817., "S6"},
        {bw::TotalStressRange, 169451., "St"},
        {bw::FatigueStress, 177610., "Sf = 28.3 / 27 St"},
        {bw::FatigueKo, 5.2e6, "Ko, upper range"},
        {bw::FatigueSo, 38300., "So, upper range"},
        {bw::EvaluatedCycles, 1393.29, "Nalw = (Ko / (Sf - So))^2"},
        {bw::MomentOfInertia, 0.0124761, "I"},
        {bw::EquivalentThickness, 0.579519, "teq"},
        {bw::EquivalentDiameter, 41.1590, "Deq"},
        {bw::CrUs, 0.295056, "Cr0 at 150 psi"},
    };
    readJointRecord(e, expjrec::JointKey);
    for (const auto& c : kWords) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(e.store.in(c.word), c.value, std::fabs(c.value) * 2e-4);
    }
    EXPECT_NEAR(e.master.M(col::Thickness, slot::ExpansionJoint), 0.05f, 1e-6);
    EXPECT_NEAR(e.master.M(ej::ExpJointOD), 42.f, 1e-4);  // Ds + 2 w
    EXPECT_NEAR(e.master.M(ej::BellowsAllowableCycles), 1393.29, 0.3);
    // Rating: the thickness and the form stay although S2,E exceeds S.
    EXPECT_NEAR(e.store.in(bw::PlyThickness), 0.05f, 1e-7);
    EXPECT_EQ(a.form, 3.f);
    EXPECT_EQ(e.input.cell(in::ExpJointType), 0.f);
    EXPECT_EQ(e.master.M(ej::BellowsRequiredCycles), 100.f);
    EXPECT_EQ(e.mawp.at(mawp::AmbientTemp, slot::ExpansionJoint), 70.f);
    EXPECT_EQ(e.mawp.at(mawp::DesignStress, slot::ExpansionJoint), 20000.f);
    for (long w = bw::kLastDefined + 1; w <= bw::kSize; ++w) ASSERT_EQ(e.store.in(w), 0.f) << w;
}

TEST_F(Bellows, DesignRaisesThePlyThicknessUntilEveryCheckHolds) {
    BellowsArgs a = args();
    EXPECT_TRUE(V_BELLEJ(e, a));
    // q = 14 t; S2,E governs: at t = 0.085 it is 20090 psi, at t = 0.09 19442.2 psi <= S.
    readJointRecord(e, expjrec::JointKey);
    EXPECT_NEAR(e.store.in(bw::PlyThickness), 0.09, 1e-6);
    EXPECT_NEAR(e.store.in(bw::EndHoopStress), 19442.2, 4.);
    EXPECT_NEAR(e.store.in(bw::IntermediateHoopStress), 15695.3, 3.);
    EXPECT_NEAR(e.store.in(bw::TangentHoopStress), 8693.62, 2.);
    EXPECT_NEAR(e.store.in(bw::InPlaneInstabilityPressure), 265.113, 0.06);
    EXPECT_NEAR(e.store.in(bw::AllowableCycles), 692.612, 0.15);
    EXPECT_NEAR(e.master.M(ej::BellowsPlyThicknessOut), 0.09f, 1e-6);
    EXPECT_NEAR(e.master.M(col::Thickness, slot::ExpansionJoint), 0.09f, 1e-6);
    EXPECT_NEAR(e.master.M(ej::ExpJointCell120), 1.26f, 1e-5);
    EXPECT_EQ(e.master.M(ej::BellowsConvolutions), 2.f);
    EXPECT_EQ(e.master.M(ej::BellowsRequiredCycles), 100.f);
    EXPECT_EQ(a.form, 3.f);
    EXPECT_EQ(failureLines(), 0);
}

// The work set still holds what its last user left there: a word the unreinforced form
// does not set (the collar area of the reinforced form, the word after the record's last
// named word) is stored as 0, not as the stale value.
TEST_F(Bellows, WordsTheFormDoesNotSetAreStoredAsZero) {
    for (long w = 1; w <= bw::kSize; ++w) e.store.in(w) = 0.8125f;
    BellowsArgs a = args();
    EXPECT_TRUE(V_BELLEJ(e, a));
    EXPECT_EQ(word(bw::CollarAreaCopy), 0.f);
    EXPECT_EQ(word(bw::CollarArea), 0.f);
    EXPECT_EQ(word(bw::kSize), 0.f);
    EXPECT_NEAR(word(bw::PlyThickness), 0.09, 1e-6) << "the design itself is unchanged";
}

TEST_F(Bellows, AFormThatCannotWorkGivesWayUnlessTheFormIsGiven) {
    // S = 5000: S2,E is 9086.4 psi even at t = 0.2 in, so the unreinforced form fails.
    props.allowable = 5000.f;
    BellowsArgs a = args();
    a.allowable = 5000.f;
    V_BELLEJ(e, a);
    const float form = a.form;
    ASSERT_TRUE(form == 4.f || form == 6.f) << form;
    const float input = form == 4.f ? 4.f : 5.f;
    EXPECT_EQ(e.master.M(col::TypeCode, slot::ExpansionJoint), 90.f + form);
    EXPECT_EQ(e.master.M(ej::BellowsFormSelector), form);
    EXPECT_EQ(e.input.cell(in::ExpJointType), input);

    // The form given as input: form 3 keeps its failed result.
    newRun();
    e.input.cell(in::ExpJointType) = 3.f;
    e.input.given(in::ExpJointType) = 1.f;
    a = args();
    a.allowable = 5000.f;
    EXPECT_FALSE(V_BELLEJ(e, a));
    EXPECT_EQ(a.form, 3.f);
    EXPECT_EQ(e.master.M(col::TypeCode, slot::ExpansionJoint), 0.f);
    EXPECT_NEAR(word(bw::PlyThickness), 0.2, 1e-6);
    EXPECT_NEAR(word(bw::EndHoopStress), 9086.4, 2.);
}

TEST_F(Bellows, FatigueTemperatureLimitOfTheMaterial) {
    struct Case {
        int units;
        float temperature;
        bool posted;
        const char* why;
    };
    const Case kCases[] = {
        {1, 900.f, true, "an unlisted SA material standard holds to 800 F"},
        {1, 700.f, false, "below the 800 F limit"},
        {2, 300.f, false, "SI: below the 425 C limit"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        newRun();
        props.text = "SA-240 316 PLATE S31600";
        if (c.units == 2) siRun();
        const float len = c.units == 2 ? 25.4f : 1.f;
        e.master.M(ej::BellowsPlyThickness) = 0.05f * len;
        BellowsArgs a = args();
        a.shellOD *= len;
        a.shellThickness *= len;
        a.height *= len;
        a.movement *= len;
        a.designTemp = c.temperature;
        V_BELLEJ(e, a);
        EXPECT_EQ(test::posted(e, code::msgno::BellowsFatigueTemperature), c.posted);
        if (c.units == 2) {
            EXPECT_NEAR(e.mawp.at(mawp::AmbientTemp, slot::ExpansionJoint), 21.1, 1e-4);
        }
    }
}

TEST_F(Bellows, AMissingAllowableEndsTheCallAtOnce) {
    props.allowable = 0.f;
    BellowsArgs a = args();
    a.allowable = 0.f;
    EXPECT_FALSE(V_BELLEJ(e, a));
    EXPECT_EQ(failureLines(), 1);
    EXPECT_EQ(a.form, 3.f);  // no form switch
    EXPECT_EQ(readJointRecord(e, expjrec::JointKey), 1);  // nothing stored
}

TEST_F(Bellows, AZeroConvolutionHeightFailsWithoutInfinities) {
    // Do = Ds gives w = (Do - Ds) / 2 = 0: C1 = 2 rm / w has no value.
    e.master.M(ej::BellowsPlyThickness) = 0.05f;
    BellowsArgs a = args();
    a.height = 0.f;
    a.outsideDiameter = 40.f;
    EXPECT_FALSE(V_BELLEJ(e, a));
    EXPECT_EQ(failureLines(), 1);
    EXPECT_EQ(failureLines("convolution height of 0"), 1);
    readJointRecord(e, expjrec::JointKey);
    for (long w = 1; w <= bw::kSize; ++w) ASSERT_TRUE(std::isfinite(e.store.in(w))) << w;
}

// A ply of 1e-20 in (the input range keeps such a value from a job; a caller may still hand
// one): S4 = (w/tp)^2 Cp P / (2 n) is about 1e40 psi, beyond single precision. The design
// fails, and neither the record nor the spring rates handed back hold an infinity.
TEST_F(Bellows, AStressBeyondSinglePrecisionFailsWithoutInfinities) {
    e.master.M(ej::BellowsPlyThickness) = 1e-20f;
    BellowsArgs a = args();
    EXPECT_FALSE(V_BELLEJ(e, a));
    EXPECT_EQ(failureLines("a result that is no finite number"), 1);
    readJointRecord(e, expjrec::JointKey);
    for (long w = 1; w <= bw::kSize; ++w) ASSERT_TRUE(std::isfinite(e.store.in(w))) << w;
    EXPECT_TRUE(std::isfinite(a.springRateNew));
    EXPECT_TRUE(std::isfinite(a.springRateCorroded));
    EXPECT_EQ(failureLines("not met by every check"), 1) << "the outcome line says so";
}

// The joint is made of the bellows material: the list of the materials the designs used
// holds it for the joint, whatever an earlier design of slot 117 left there.
TEST_F(Bellows, TheJointsMaterialIsTheBellowsMaterial) {
    e.compMatList(slot::ExpansionJoint) = 1109.f;
    e.master.M(ej::BellowsPlyThickness) = 0.05f;
    BellowsArgs a = args();
    V_BELLEJ(e, a);
    EXPECT_EQ(e.compMatList(slot::ExpansionJoint), 5000.f);
}

TEST_F(Bellows, AToroidalCollarThatNeverSufficesStopsAtItsBound) {
    // Two plies and an allowable no ply thickness meets: the plies pass 0.2 in at every
    // collar thickness, so the collar would grow for ever; the design stops failed.
    props.allowable = 100.f;
    e.input.cell(in::ExpJointType) = 5.f;
    e.input.given(in::ExpJointType) = 1.f;
    BellowsArgs a = args();
    a.allowable = 100.f;
    a.form = 6.f;
    a.plies = 2.f;
    a.height = 0.f;
    e.master.M(col::Thickness, slot::Shell) = 0.5f;  // the collar starts as thick as the shell
    EXPECT_FALSE(V_BELLEJ(e, a));
    EXPECT_EQ(failureLines(), 1);
    EXPECT_EQ(failureLines("limit"), 1);
    EXPECT_EQ(a.form, 6.f);
    readJointRecord(e, expjrec::JointKey);
    for (long w = 1; w <= bw::kSize; ++w) ASSERT_TRUE(std::isfinite(e.store.in(w))) << w;
}

TEST_F(Bellows, TheAllowableIsKeptWithinARunAndLookedUpAgainInTheNext) {
    e.master.M(ej::BellowsPlyThickness) = 0.05f;
    BellowsArgs a = args();
    V_BELLEJ(e, a);  // S given: 20000
    props.allowable = 15000.f;
    a = args();
    a.allowable = 0.f;
    V_BELLEJ(e, a);
    EXPECT_EQ(word(bw::AllowableStress), 20000.f);
    newRun();
    e.master.M(ej::BellowsPlyThickness) = 0.05f;
    a = args();
    a.allowable = 0.f;
    V_BELLEJ(e, a);
    EXPECT_EQ(word(bw::AllowableStress), 15000.f);
}

TEST_F(Bellows, NozzleSetUpFillsTheBlockAndTheSecondCallRates) {
    e.input.cell(in::ExpJointType) = 5.f;
    e.input.given(in::ExpJointType) = 1.f;
    e.run.rc(rc::DesignCodeCopy) = 3.f;
    siRun();
    e.master.M(col::Material, slot::ExpansionJoint) = 0.f;
    BELNOZ(e, 219.1f, 8.f);
    const BellowsArgs& a = e.expjoints.nozzleBlock;
    EXPECT_EQ(a.form, 6.f);
    EXPECT_EQ(a.material, 3048.f);
    EXPECT_EQ(e.master.M(col::Material, slot::ExpansionJoint), 3048.f);
    EXPECT_EQ(e.master.M(col::TypeCode, slot::ExpansionJoint), 93.f);
    EXPECT_NEAR(a.movement, 1.5875f, 1e-6);  // 1/16 in
    EXPECT_EQ(a.givenThickness, 0.f);
    EXPECT_EQ(e.master.M(ej::BellowsSpringRateNew), word(bw::SpringRateNew));
    const float designed = e.master.M(col::Thickness, slot::ExpansionJoint);
    ASSERT_GT(designed, 0.f);
    BELNOZ(e, 219.1f, 8.f);
    EXPECT_EQ(e.expjoints.nozzleBlock.givenThickness, designed);
    newRun();
    EXPECT_EQ(e.expjoints.nozzleBlock.givenThickness, 0.f);
    EXPECT_EQ(e.expjoints.nozzleBlock.form, 0.f);
}

TEST_F(Bellows, NozzleFormByInput) {
    struct Case {
        float input;
        float form;
    };
    const Case kCases[] = {{0.f, 4.f}, {2.f, 4.f}, {3.f, 3.f}, {4.f, 4.f}, {5.f, 6.f}, {6.f, 4.f}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.input);
        newRun();
        e.input.cell(in::ExpJointType) = c.input;
        e.input.given(in::ExpJointType) = 1.f;  // the form stays as set up
        BELNOZ(e, 24.f, 0.375f);
        EXPECT_EQ(e.expjoints.nozzleBlock.form, c.form);
        EXPECT_EQ(e.expjoints.nozzleBlock.material, 1125.f);
    }
}

}  // namespace bellej_test
}  // namespace
}  // namespace kalvo
