// TEMA fixed tubesheets designed plate by plate for a double tubesheet: each set of plates
// carries its own side's pressure alone. Values worked by hand from the TEMA fixed-tubesheet
// formulas on the unit of tsfix_test.cpp.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/codes.h"
#include "core/records/tsfix.h"
#include "core/records/tsfixplate.h"
#include "core/records/tshaux.h"
#include "core/tuberecord.h"
#include "expjoints/state.h"
#include "platform/propsource/propsource.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "tsfix_unit.h"
#include "tsh_run.h"
#include "tubesheets/tema/tsfix.h"

namespace kalvo::test {
namespace {
namespace tsfix_plate_test {

namespace w = tsfix::work;
namespace r = tsfix::rec;

// Every material: yield 30000, expansion 6.5, modulus 28.3; allowable 20000 up to 400 deg and
// 15000 above, unless one is set for the material.
struct PlateMaterials final : PropertySource {
    float allowable = 20000.f, hotAllowable = 15000.f;
    std::map<std::pair<long, std::int64_t>, float> byMaterial;
    void prop(std::int64_t code, float material, float& temperature, float, float,
              std::span<float, 30> words, std::span<char, 80>) override {
        const auto it = byMaterial.find({std::lround(material), code});
        if (it != byMaterial.end()) {
            words[0] = it->second;
            return;
        }
        switch (code) {
            case 5: words[0] = temperature > 400.f ? hotAllowable : allowable; break;
            case 6: words[0] = 30000.f; break;
            case 7: words[0] = 6.5f; break;
            case 8: words[0] = 28.3f; break;
            default: break;
        }
    }
};

constexpr float kMat = 1003.f;

class TsFixPlate : public TshRun {
  protected:
    void SetUp() override { base(); }
    float& W(long word) { return e().store.work(word); }

    // The unit of tsfix_unit.h, with steps whose joint design and analysis component count
    // their calls.
    void base() {
        freshRun(false);
        tree().host.logs.clear();
        e().platform.setPropertySource(&lib);
        fixedTubesheetUnit(e(), kMat);
        steps = tsFixSteps();
        steps.chartB = [](Engine&, float, float, float) { return 0.f; };
        steps.EJXOPN = [this](Engine&) {
            ++opens;
            return serverHeld;
        };
        steps.EJXCLS = [this](Engine&) { ++closes; };
        steps.EXJDES_New = [this](Engine&, FlangedJointArgs&) { ++jointDesigns; };
        opens = closes = jointDesigns = 0;
    }
    bool load(std::int64_t key) {
        std::int64_t status = -1;
        DSKIO(e(), compstore::Read, 0, 5, key, status);
        return status == compstore::Done;
    }
    float got(long word) { return e().store.in(word); }
    float aux(long word) { return e().tubesheets.aux.words(word); }
    bool anyNonFinite() {
        for (long i = 1; i <= 500; ++i)
            if (!std::isfinite(e().store.out(i))) return true;
        return false;
    }

    PlateMaterials lib;
    TsFixSteps steps;
    int opens = 0, closes = 0, jointDesigns = 0;
    bool serverHeld = true;  // what the opening of the analysis server gives
};

struct PlateCase {
    std::int64_t set;
    long firstSlot;  // slots and keys of the set
    long otherSlot;  // the other set's first slot: left alone
    float thickness, Fq, PsEff, PtEff, shellBend, tubeBend;
    const char* why;
};

// K = 28.3 x 0.5 x 39.5 / (28.3 x 0.065 x 1000 x 0.685) = 0.443571, eta = 1 - 0.907/1.5625,
// S = 20000, G = 39, fs = 0.630178, ft = 0.747272.
// Set 2, Ps 300 alone (Pt' = 0): start 19.5 sqrt(300/20000) = 2.38825 -> 2.4375; passes
// 2.4375 -> 1.5 -> 1.3125; at 1.3125 L = 189.375, Fq = 0.25 + 0.4 (150/(K L) (39/1.3125)^3)^1/4
// = 6.13485, Ps' = 300 x 0.4 (1.5 + K x 2.130178)/(1 + K Fq) = 78.841,
// 13 sqrt(78.841/8390.4) = 1.26017 -> 1.3125.
// Set 1, Pt 200 alone (Ps' = 0): start 19.5 sqrt(200/20000) = 1.95 -> 2.0; passes 2.0 -> 1.375
// -> 1.25; at 1.25 L = 189.5, Fq = 6.35317, Pt' = 200 (1 + 0.4 K 2.247272)/(1 + K Fq)
// = 73.2687, 13 sqrt(73.2687/8390.4) = 1.21482 -> 1.25.
constexpr PlateCase kSets[] = {
    {2, 13, 11, 1.3125f, 6.13485f, 78.841f, 0.f, 1.26017f, 0.f, "shell-side plates"},
    {1, 11, 13, 1.25f, 6.35317f, 0.f, 73.2687f, 0.f, 1.21482f, "tube-side plates"},
};

TEST_F(TsFixPlate, EachSetCarriesItsOwnSide) {
    for (const auto& c : kSets) {
        SCOPED_TRACE(caseTrace(c.why, "worked by hand"));
        base();
        V_TSFIX(e(), c.set);
        for (long key : {c.firstSlot, c.firstSlot + 1}) {
            SCOPED_TRACE("key " + std::to_string(key));
            ASSERT_TRUE(load(key));
            for (long cond : {1L, 3L}) {
                EXPECT_NEAR(got(r::Thickness(cond)), c.thickness, 1e-6f);
                EXPECT_NEAR(got(r::Fq(cond)), c.Fq, 5e-4f * c.Fq);
                EXPECT_NEAR(got(r::PsEff(cond)), c.PsEff, 5e-4f * std::max(1.f, c.PsEff));
                EXPECT_NEAR(got(r::PtEff(cond)), c.PtEff, 5e-4f * std::max(1.f, c.PtEff));
                EXPECT_NEAR(got(r::ShellBendThk(cond)), c.shellBend, 5e-5f);
                EXPECT_NEAR(got(r::TubeBendThk(cond)), c.tubeBend, 5e-5f);
                EXPECT_NEAR(got(r::Required(cond)), c.thickness, 1e-6f);
            }
            EXPECT_FLOAT_EQ(got(r::ShellPressure), c.set == 2 ? 300.f : 0.f);
            EXPECT_FLOAT_EQ(got(r::TubePressure), c.set == 1 ? 200.f : 0.f);
            EXPECT_NEAR(got(r::DesignThickness(key - c.firstSlot + 1)), c.thickness, 1e-6f);
        }
        EXPECT_FALSE(load(c.otherSlot)) << "the other set's keys are not stored";
        for (long s : {c.firstSlot, c.firstSlot + 1}) {
            EXPECT_NEAR(M(tsc::TemaBending, s), std::max(c.shellBend, c.tubeBend), 5e-5f);
            EXPECT_FLOAT_EQ(M(tsc::TemaMinimum, s), 0.5625f) << "class C: 0.75 x 0.75";
            EXPECT_FLOAT_EQ(M(tsc::TemaAllowable, s), 20000.f) << "S at 300";
            EXPECT_FLOAT_EQ(M(tsc::TemaBending, c.otherSlot + s - c.firstSlot), 0.f);
        }
        for (long s : {13L, 14L}) EXPECT_FLOAT_EQ(M(tsc::PlateBendingDiameter, s), 39.f);
        EXPECT_FLOAT_EQ(M(tsc::TemaGasketDiameter, 11), 0.f) << "column 27 only for the pair";
        EXPECT_EQ(e().messages.used, 0u);
    }
}

// Plate temperatures: set 2 takes work word 118, set 1 work word 119 (both 500: S 15000),
// else the larger design temperature (300: S 20000). At the end TshAuxCom holds both words
// and the smaller allowable of each set's slots.
TEST_F(TsFixPlate, PlateTemperatureAndAllowables) {
    W(w::PlateShellSideTemp) = 500.f;
    V_TSFIX(e(), 2);
    ASSERT_TRUE(load(13));
    EXPECT_FLOAT_EQ(got(r::TshDesignTemp), 500.f);
    EXPECT_FLOAT_EQ(got(r::TshAllowable), 15000.f);
    EXPECT_FLOAT_EQ(M(tsc::TemaAllowable, 13), 15000.f);
    EXPECT_FLOAT_EQ(aux(tshaux::DblShellSideTemp), 500.f);
    EXPECT_FLOAT_EQ(aux(tshaux::DblSecondPlateAllowable), 15000.f);
    EXPECT_FLOAT_EQ(aux(tshaux::DblTshAllowable), 0.f) << "set 1 not designed yet";

    V_TSFIX(e(), 1);  // word 119 not given: max(Ts, Tt) = 300
    ASSERT_TRUE(load(11));
    EXPECT_FLOAT_EQ(got(r::TshDesignTemp), 300.f);
    EXPECT_FLOAT_EQ(M(tsc::TemaAllowable, 11), 20000.f);
    EXPECT_FLOAT_EQ(aux(tshaux::DblTubeSideTemp), 0.f);
    EXPECT_FLOAT_EQ(aux(tshaux::DblSecondPlateAllowable), 15000.f);
    EXPECT_FLOAT_EQ(aux(tshaux::DblTshAllowable), 20000.f);

    base();
    W(w::PlateTubeSideTemp) = 500.f;
    V_TSFIX(e(), 1);
    ASSERT_TRUE(load(12));
    EXPECT_FLOAT_EQ(got(r::TshDesignTemp), 500.f);
    EXPECT_FLOAT_EQ(aux(tshaux::DblTubeSideTemp), 500.f);
    EXPECT_FLOAT_EQ(aux(tshaux::DblTshAllowable), 15000.f);
}

// What only the pair design applies: the input overrides of the tube modulus (1494), tube
// expansion (1495) and shell allowable (1287), the division of the allowables by 1.5 under
// design code 3, the case header of the operating cases and the analysis component. The
// shell-side plates take the shell outside diameter, no flange moments and no head material.
TEST_F(TsFixPlate, PairOnlyRulesLeftOut) {
    in(in::div2::TubeModulus) = 15000.f;
    in(in::TubeExpansionGiven) = 9.f;
    in(in::ShellAllowableGiven) = 12345.f;
    in(in::ShellSideOption586) = 2.f;
    rc(rc::DesignCodeCopy) = 3.f;
    W(w::FrontMomentA) = W(w::RearMomentA) = 50000.f;
    W(w::FrontMomentB) = W(w::RearMomentB) = 60000.f;
    W(w::FrontHeadMaterial) = W(w::RearHeadMaterial) = 1009.f;
    tsFix(e(), steps, 2);
    ASSERT_TRUE(load(14));
    EXPECT_FLOAT_EQ(got(r::TubeModulus), 28.3f);
    EXPECT_FLOAT_EQ(got(r::TubeExpansion), 6.5f);
    EXPECT_FLOAT_EQ(got(r::ShellAllowable), 20000.f);
    EXPECT_FLOAT_EQ(got(r::TubeAllowable), 20000.f);
    EXPECT_FLOAT_EQ(got(r::TshAllowable), 20000.f);
    EXPECT_FLOAT_EQ(got(r::TshOD), 40.f) << "shell outside diameter, not 42";
    EXPECT_FLOAT_EQ(got(r::MomentA), 0.f);
    EXPECT_FLOAT_EQ(got(r::MomentB), 0.f);
    EXPECT_FLOAT_EQ(got(r::PBa(1)), 0.f);
    EXPECT_FLOAT_EQ(got(r::HeadMaterial), 0.f);
    EXPECT_EQ(opens + closes, 0) << "no analysis component";
    for (long i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(e().expjoints.expJointCases.design(i), 0.f);

    // The tube-side plates keep their flange moments: PBa = 6.2 x 50000 / 39^3 = 5.22598
    // (F = 1).
    tsFix(e(), steps, 1);
    ASSERT_TRUE(load(11));
    EXPECT_FLOAT_EQ(got(r::TshOD), 42.f);
    EXPECT_NEAR(got(r::PBa(1)), 5.22598f, 1e-4f);
    EXPECT_FLOAT_EQ(got(r::HeadMaterial), 1009.f);
}

// The differential-pressure option: the plate form clears 2 (the single form clears 1), and
// neither plate set designs for the pressure difference.
TEST_F(TsFixPlate, DifferentialPressureOption) {
    for (const auto& [given, left] : {std::pair{2.f, 0.f}, std::pair{1.f, 1.f}}) {
        base();
        W(w::DiffPressureOption) = given;
        V_TSFIX(e(), 2);
        EXPECT_FLOAT_EQ(W(w::DiffPressureOption), left);
        ASSERT_TRUE(load(13));
        EXPECT_FLOAT_EQ(got(r::DiffOption), 0.f);
        EXPECT_NEAR(got(r::Thickness(1)), 1.3125f, 1e-6f);
    }
}

// A chosen joint (type code 95) repeats the design with the joint; only the shell-side set
// designs it.
TEST_F(TsFixPlate, JointDesignedForShellSideSetOnly) {
    W(w::JointTypeCode) = 95.f;
    tsFix(e(), steps, 2);
    EXPECT_GT(jointDesigns, 0);
    EXPECT_TRUE(load(14));
    const int before = jointDesigns;
    tsFix(e(), steps, 1);
    EXPECT_EQ(jointDesigns, before);
    EXPECT_TRUE(load(12));
    EXPECT_FALSE(anyNonFinite());
}

// The tube joint: the expanded length comes from the plate's design thickness, 1.3125 less the
// shell-side unexpanded length 0.75 = 0.5625, so a full-length joint (type 1) has
// fe = 0.5625 / 0.75 = 0.75. The friction coefficient is input 1687 or 0.5; the pair design's
// carried coefficient is left untouched.
TEST_F(TsFixPlate, TubeJointOfThePlates) {
    W(w::JointType) = 1.f;
    in(in::ShellSideUnexpandedLength) = 0.75f;
    V_TSFIX(e(), 2);
    ASSERT_TRUE(load(13));
    EXPECT_NEAR(got(r::JointFe), 0.75f, 1e-6f);
    EXPECT_FLOAT_EQ(e().uhx.joint.words(tshjoint::Friction), 0.5f);
    EXPECT_FLOAT_EQ(e().tubesheets.fix.friction, 0.f);

    // With input 1687 the plates take it in every call; the pair's coefficient stays apart.
    in(in::JointFriction) = 0.3f;
    V_TSFIX(e(), 1);
    EXPECT_FLOAT_EQ(e().uhx.joint.words(tshjoint::Friction), 0.3f);
    EXPECT_FLOAT_EQ(e().tubesheets.fix.friction, 0.f);
}

// A plate set without an allowable, or a plate set other than 1 and 2, ends the call with
// nothing stored and no cell or TshAuxCom word touched.
TEST_F(TsFixPlate, CallsThatDesignNothing) {
    struct Case {
        std::int64_t set;
        bool noAllowable;
        const char* why;
    };
    constexpr Case kCases[] = {
        {2, true, "tubesheet allowable 0"},
        {1, true, "tubesheet allowable 0"},
        {0, false, "plate set 0"},
        {3, false, "plate set 3"},
        {-1, false, "plate set -1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        base();
        if (c.noAllowable) {
            lib.allowable = lib.hotAllowable = 0.f;
            lib.byMaterial[{1005, 5}] = 20000.f;  // the tubes and the shell keep theirs
            W(w::TubeMaterial) = W(w::ShellMaterial) = 1005.f;
        }
        V_TSFIX(e(), c.set);
        for (long key = 11; key <= 14; ++key) {
            EXPECT_FALSE(load(key));
            EXPECT_FLOAT_EQ(M(tsc::TemaAllowable, key), 0.f);
        }
        EXPECT_FLOAT_EQ(aux(tshaux::DblSecondPlateAllowable), 0.f);
        EXPECT_EQ(logged("plate set not 1 or 2"), !c.noAllowable);
        EXPECT_FALSE(anyNonFinite());
    }
}

}  // namespace tsfix_plate_test
}  // namespace
}  // namespace kalvo::test
