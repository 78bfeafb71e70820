// Cylinder under internal pressure. Expected values are worked by hand from the wall
// formulas (t = P Ro / (S E + 0.5 P) + c from the outside radius), the maximum allowable
// pressure of a cylinder (P = S E t / (Ro - 0.5 t) on the corroded wall) and the
// forming strain 50 t / Rf of UCS-79 on the centreline radius Rf; each row carries its working.

#include "components/walls/cylinderwall.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/cells/cylinder.h"
#include "core/cylrec.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/results.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/files.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace cylinderwall_test {

using test::caseTrace;

// Made-up materials: class (word 4), type index (5), allowable stress (code 5).
constexpr long kPlate = 201;       // class 51 plate, carbon steel, 20000 psi
constexpr long kPipe = 202;        // class 1 pipe, carbon steel, 17100 psi
constexpr long kCycleA = 203;      // class 51; its thickness replacement is kCycleB
constexpr long kCycleB = 204;      //   and that one's is kCycleA
constexpr long kNoStress = 205;    // class 51 without an allowable stress
constexpr long kThickPlate = 206;  // class 51 whose thickness replacement is kPlate

// The 22 arguments of one design, as the cylinder step hands them over.
struct Args {
    long comp = slot::Shell;
    float S = 0.f, P = 0.f, T = 100.f, rad = 0.f, c = 0.f, E = 0.f, mat = kPlate, tg = 0.f;
    float id = 0.f, od = 0.f, tb1 = 0.f, to = 0.f, tema = 4.f, check = 0.f, coldT = 0.f;
    float tum = 0.f, dc = 0.f, cat = 0.f, seam = 0.f, x = 0.f;
};

class Cylinder : public ::testing::Test {
  protected:
    void SetUp() override {
        auto material = [&](long n, float cls, float stress) {
            auto& m = lib_.materials[n];
            m.generalData = {{matprop::GroupCode, cls}, {matprop::TypeIndex, 1.f}};
            if (stress > 0.f) m.values[propcode::AllowableStress] = stress;
        };
        material(kPlate, 51, 20000);
        material(kPipe, 1, 17100);
        material(kCycleA, 51, 20000);
        material(kCycleB, 51, 20000);
        material(kNoStress, 51, 0);
        material(kThickPlate, 51, 20000);
        lib_.materials[kCycleA].values[propcode::ForThickness] = kCycleB;
        lib_.materials[kCycleB].values[propcode::ForThickness] = kCycleA;
        lib_.materials[kThickPlate].values[propcode::ForThickness] = kPlate;
        e().platform.setPropertySource(&lib_);
        OpenResultsFile(e(), results_.c_str());
        us();
    }
    Engine& e() { return *tree_.e; }
    // A US run under ASME rules of a floating-head unit.
    void us() {
        test::setUsAsmeRun(e());
    }
    void si() {
        test::setUnits(e(), 2);
        e().run.rc(rc::UnitSystemCopy) = 2.f;
        e().run.rc(rc::LengthStep) = 1.f;
    }
    void run(Args& a) {
        V_VCYLX(e(), {.component = a.comp,
                      .givenS = a.S,
                      .P = a.P,
                      .T = a.T,
                      .radiography = a.rad,
                      .corrosion = a.c,
                      .givenE = a.E,
                      .material = a.mat,
                      .givenT = a.tg,
                      .insideD = a.id,
                      .outsideD = a.od,
                      .baseT = a.tb1,
                      .otherT = a.to,
                      .temaSelector = a.tema,
                      .checkSelector = a.check,
                      .coldT = a.coldT,
                      .minT = a.tum,
                      .designCode = a.dc,
                      .ruvozCategory = a.cat,
                      .seamFlag = a.seam,
                      .extraAllowance = a.x,
                      .rec = rec_});
    }
    float word(long w) const { return rec_(cylrec::at(1, w)); }
    // The message lines of the results file.
    std::vector<std::string> messages() { return test::closeAndReadMessages(e(), results_); }

    // The first shell: OD 30 in, P 250 psi, S 20000 psi, E 1, c 1/16 in, no TEMA minimum.
    static Args usShell() {
        Args a;
        a.od = 30.f;
        a.P = 250.f;
        a.S = 20000.f;
        a.E = 1.f;
        a.c = 0.0625f;
        return a;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
    const std::string results_ = tree_.job + "CYL.RES";
    CompRecord rec_{};
};

TEST_F(Cylinder, UsPlateShell) {
    Args a = usShell();
    run(a);
    struct Row {
        long word;
        float expected, tol;
        const char* source;
    } rows[] = {
        {cylrec::RequiredPlusTol, 0.249067f, 1e-5f, "ASME: 250*15/(20000+0.4*250)+0.0625, plate: u = 0"},
        {cylrec::Thickness, 0.25f, 0.f, "0.249067 rounded up to 1/16"},
        {cylrec::CorrodedID, 29.625f, 1e-5f, "30 - 2*0.25 + 2*0.0625"},
        {cylrec::DiameterBasis, 1.f, 0.f, "the outside diameter was given"},
        {cylrec::TemaMinimum, 0.f, 0.f, "TEMA selector 4 on the shell"},
        {cylrec::Mawp, 251.256f, 0.01f, "ASME: 20000*0.1875/(15-0.4*0.1875) = 3750/14.925"},
        {cylrec::MaterialUsed, kPlate, 0.f, "no replacement"},
        {cylrec::OD, 30.f, 0.f, "given"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(caseTrace(std::to_string(r.word).c_str(), r.source));
        EXPECT_NEAR(word(r.word), r.expected, r.tol);
    }
    EXPECT_NEAR(e().mawp.at(mawp::Design, slot::Shell), 251.256f, 0.01f) << "store entry";
    // UCS-79, Rf the centreline radius 15 - 0.25/2 = 14.875: 50*0.25/14.875 = 0.84034 % (the
    // outside radius 15 gave 0.8333).
    EXPECT_NEAR(e().master.M(cells::cylinder::FormingStrain, slot::FormingStrain(slot::Shell)), 0.84034f,
                1e-4f);
    EXPECT_EQ(e().compMatList(slot::Shell), static_cast<float>(kPlate));
    // t_req = 0.249067 to the required-wall cell.
    EXPECT_NEAR(e().master.M(cells::cylinder::RequiredWall, slot::Shell), 0.249067f, 1e-5f);
    ASSERT_FALSE(tree_.host.logs.empty());
    EXPECT_EQ(
        tree_.host.logs.front(),
        std::string(" V_VCYLX - Cylinder calculations - component:     1") + std::string(29, ' '));
}

TEST_F(Cylinder, SiPlateShell) {
    si();
    Args a = usShell();
    a.od = 762.f;
    a.P = 1.7236893f;
    a.S = 137.89514f;
    a.c = 1.5875f;
    run(a);
    // ASME: 1.7236893*381/(137.89514+0.4*1.7236893)+1.5875 = 656.7256/138.58462+1.5875 = 6.32631
    EXPECT_NEAR(word(cylrec::RequiredPlusTol), 6.3263f, 1e-4f);
    EXPECT_EQ(word(cylrec::Thickness), 7.f) << "1 mm steps";
    // ASME: 137.89514*5.4125/(381-0.4*5.4125) = 746.3574/378.835 = 1.97014
    EXPECT_NEAR(word(cylrec::Mawp), 1.9701f, 1e-4f);
}

TEST_F(Cylinder, GivenThicknessBelowTheRequired) {
    Args a = usShell();
    a.tg = 0.1875f;
    run(a);
    EXPECT_EQ(word(cylrec::Thickness), 0.1875f);
    const auto lines = messages();
    ASSERT_EQ(lines.size(), 1u);
    // Warning 203 with t_req = 0.249067 and the available 0.1875.
    EXPECT_EQ(lines[0], "Message,Warning; 203; 1;0.249067; 0;0.187500; 0,0");
}

TEST_F(Cylinder, PipeDeductsItsUnderToleranceFromTheMaximumPressure) {
    Args a;
    a.mat = kPipe;
    a.od = 8.625f;
    a.tg = 0.322f;
    a.c = 0.0625f;
    a.P = 300.f;
    a.S = 17100.f;
    a.E = 1.f;
    run(a);
    // ASME: t_req = 300*4.3125/(17100+0.4*300)+0.0625 = 1293.75/17220+0.0625 = 0.137631;
    // u = 0.125*0.322 = 0.04025; 0.137631 + 0.04025 = 0.177881.
    EXPECT_NEAR(word(cylrec::RequiredPlusTol), 0.177881f, 1e-5f);
    EXPECT_NEAR(word(cylrec::UnderTolerance), 0.04025f, 1e-6f);
    EXPECT_NEAR(e().walls.cylinder.tav, 0.28175f, 1e-5f) << "0.875 * 0.322";
    EXPECT_EQ(word(cylrec::Thickness), 0.322f);
    // ASME: 17100*0.21925/(4.3125-0.4*0.21925) = 3749.175/4.2248 = 887.42 (1054.3 were u
    // left in the wall).
    EXPECT_NEAR(word(cylrec::Mawp), 887.42f, 0.05f);
}

TEST_F(Cylinder, ReplacementCycleEndsAtTheCap) {
    Args a = usShell();
    a.S = 0.f;  // from the material data, so the thickness replacement is asked
    a.mat = kCycleA;
    run(a);
    // Ten replacements A->B->A...: the tenth leaves A, which is kept.
    EXPECT_EQ(word(cylrec::MaterialUsed), static_cast<float>(kCycleA));
    EXPECT_EQ(e().compMatList(slot::Shell), static_cast<float>(kCycleA));
    EXPECT_EQ(word(cylrec::Thickness), 0.25f);
    int capped = 0;
    for (const auto& l : tree_.host.logs)
        if (l.find("keeps being replaced") != std::string::npos) {
            ++capped;
            EXPECT_NE(l.find("    1"), std::string::npos) << l;
            EXPECT_NE(l.find("203"), std::string::npos) << l;
            EXPECT_NE(l.find("204"), std::string::npos) << l;
        }
    EXPECT_EQ(capped, 1);
}

TEST_F(Cylinder, ThicknessDependentMaterialReplacesOnce) {
    Args a = usShell();
    a.S = 0.f;
    a.mat = kThickPlate;
    run(a);
    EXPECT_EQ(word(cylrec::MaterialUsed), static_cast<float>(kPlate));
    EXPECT_EQ(a.mat, static_cast<float>(kThickPlate)) << "a thickness replacement keeps argument 8";
    for (const auto& l : tree_.host.logs) EXPECT_EQ(l.find("keeps being replaced"), l.npos);
}

TEST_F(Cylinder, NoAllowableStressLeavesTheRecordAndSaysWhy) {
    Args a = usShell();
    a.S = 0.f;
    a.mat = kNoStress;
    for (long w = 1; w <= 50; ++w) rec_(cylrec::at(1, w)) = -7.f;
    run(a);
    for (long w = 1; w <= 50; ++w) EXPECT_EQ(word(w), -7.f) << w;
    const auto lines = messages();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Message,Warning; 233; 1;205.000000; 0;0.000000; 0,0");
}

// The TEMA diameter of a metric shell in whole inches: inside the bands it rounds up.
TEST_F(Cylinder, MetricBandTemaDiameter) {
    struct Row {
        float id;
        long expected;
        const char* source;
    } rows[] = {
        {160.f, 7, "160/25.4 = 6.30, inside 152-203: +1 -> 7"},
        {210.f, 8, "210/25.4 = 8.27, outside the bands: +0.5 -> 8"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(caseTrace(std::to_string(r.id).c_str(), r.source));
        si();
        e().run.rc(rc::MetricBandOption) = 2.f;
        Args a;
        a.id = r.id;
        a.P = 1.f;
        a.S = 137.9f;
        run(a);
        EXPECT_EQ(e().walls.cylinder.temaDiameter, r.expected);
    }
}

// Division 2 on an outside diameter: passes on the inside radius of the wall selected,
// bounded; a wall near the radius gives no usable radius and must not loop.
TEST_F(Cylinder, DivisionTwoRadiusPassesAreBounded) {
    e().input.cell(in::DivisionFlag) = 2.f;
    Args a = usShell();
    a.comp = slot::ExpansionJoint + 1;  // a further cylinder: no Division 2 inside diameter
    a.od = 0.2f;                        // R_o - t = 0.1 - 0.0625... below 0
    run(a);
    EXPECT_EQ(word(cylrec::DiameterBasis), 2.f);
    EXPECT_GE(e().walls.cylinder.radiusPasses, 1);
    EXPECT_LE(e().walls.cylinder.radiusPasses, 8);
}

}  // namespace cylinderwall_test
}  // namespace
}  // namespace kalvo
