// The support ring of a vertical unit. The base unit: US customary, shell OD 60 in, 0.5 in
// thick, no corrosion; flooded weight W = 100000 lbf; ring material S = 20000 psi,
// E = 29 x 10^6 psi; P = 100 psi; ASME rules (F = 1); length step 1/16 in.
//
// Angle ring (type 4), every dimension given: A = B = 4, t1 = t2 = g = 0.5, ng 4, m 4.
//   e = B/2 = 2; Dload = 2 (30 + 4 - 2) = 64; D0 = OD = 60; Dr = 60 + 8 = 68.
//   h' = A - t1/2 = 3.75; w' = B - t2/2 = 3.75.
//   AT = t2 w' + t1 (h' - t2/2) = 1.875 + 1.75 = 3.625; sigma_a = S/F = 20000.
//   c1 = t1^2 h'/4 + t2^2 w'/4 = 0.234375 + 0.234375 = 0.46875 -> MtA = 9375.
//   n = t1 h' + t2 w' = 3.75; c2 = t1 w'^2 (4 t1 h' n + t2^2 w'^2) / n^2
//      = 7.03125 (28.125 + 3.515625) / 14.0625 = 15.8203125 -> MbA = 316406.25.
//   c3 = t2 w'/2 = 0.9375 -> VA = 18750; k1 = 2.1, k2 = 0.7 (m = 4).
//   Dc = D0 + t2 + 2 c4 = 60.5 (c4 = 0); eL = (64 - 60.5)/68 = 0.0514706;
//   eS = (60 - 60.5)/68 = -0.00735294.
//   QA1 = 4 pi 316406.25 / (68 sqrt(2.1^2 + 0.7^2 33.75^2)) = 3976078.6 / (68 x 23.718149)
//       = 2465.27; QV = 2 VA = 37500; QA = 2465.27 < Q = 100000: check 1 fails.
//   beta = pi/4, beta/sin(beta) = 1.1107207; K = Q Dr/(4 pi) = 541126.9; lever
//   (beta/s)(1 + eL) = 1.1678908; at theta = 0: Mb = |1.1678908 - 0.99264706 (1 - 1/15)| K
//   = 0.241420 K = 130638.6; Mc = |0 + 0 - 1.1678908| K = 631976.7 > MtA: check 3 fails.
//   At theta = 45 deg: Ve = (pi/4 + sin(pi)/4) Q/(2 pi) = Q/8 = 12500 < VA.
//   Gussets: sigma_g = 20000; r = 1000 x 20000 / 29e6 = 0.6896552; b = B - t2 = 3.5,
//   c = A - t1 = 3.5, y = 1 <= 1.64: k = 6 (1 + 0.56 + 0.13) = 10.14; Qg = 25000;
//   lambda = 3.5/5 = 0.7; X = (0.6896552/10.14) 0.49 = 0.0333266; red = 1/sqrt(X^2 + 1)
//   = 0.999445; gA = 20000 x 3.5 x 0.5 x 0.999445 = 34980.6 > Qg. k0 = 7.7; b/t1 = 7;
//   lim = 10 sqrt(7.7/0.6896552) = 33.4141.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "supports/records.h"
#include "supports/ring.h"
#include "supports/versup.h"

namespace kalvo {
namespace {
namespace ring_test {

namespace rw = suprec::ring;
namespace sup = cells::supports;

constexpr long kRingSteel = 402;

struct Word {
    long n;
    float value;
    const char* why;
};

// Relative tolerance of single-precision results worked to six figures by hand.
void expectWord(float got, const Word& w) {
    EXPECT_NEAR(got, w.value, 2e-5f * std::fabs(w.value) + 1e-6f)
        << "word " << w.n << ": " << w.why;
}

class SupportRing : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        lib_.materials[kRingSteel].name = "SA-516 70 ring plate";
        lib_.values[{kRingSteel, propcode::Allowable}] = 20000.f;
        lib_.values[{kRingSteel, propcode::Modulus}] = 29.f;
        e().platform.setPropertySource(&lib_);
        test::setUsAsmeRun(e());
        M(cells::cylinder::ShellOD) = 60.f;
        M(cells::cylinder::ShellThickness) = 0.5f;
        M(cells::general::FullWeight) = 100000.f;
        M(cells::side::ShellSideDesignTemp) = 100.f;
        M(sup::SupportMaterial) = static_cast<float>(kRingSteel);
        e().run.rc(rc::ShellSideDesignPressure) = 100.f;
        e().run.rc(rc::CurrentComponent) = 47.f;
    }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    float& in(long id) { return e().input.cell(id); }
    // The angle ring of the base unit, every dimension given.
    void angleRing() {
        in(in::RingType) = 4.f;
        in(in::RingHeight) = 4.f;
        in(in::RingWidth) = 4.f;
        in(in::RingPlateThickness) = 0.5f;
        in(in::RingSecondWall) = 0.5f;
        in(in::RingGussetThickness) = 0.5f;
        in(in::RingGussetCount) = 4.f;
        in(in::RingSupportCount) = 4.f;
    }
    // A solid bar 3 x 3 in.
    void bar() {
        in(in::RingType) = 1.f;
        in(in::RingHeight) = 3.f;
        in(in::RingWidth) = 3.f;
    }
    // Designs the ring; its record is read back into CompRecIn.
    void run() {
        messages_ = test::messagesOf(tree_, [&] { VDVSRING(e()); });
        readSupportRecord(e());
    }
    float word(long n) { return e().store.in(n); }
    // The ring messages 472 to 480 posted, in order.
    std::vector<long> ringMessages() {
        std::vector<long> posted;
        for (long n = 472; n <= 480; ++n)
            if (test::posted(e(), n, 125)) posted.push_back(n);
        return posted;
    }
    bool logged(const std::string& text) {
        for (const auto& l : tree_.host.logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
    std::string messages_;
};

TEST_F(SupportRing, AngleRingWithEveryDimensionGivenWorkedByHand) {
    angleRing();
    run();
    const Word words[] = {
        {rw::Type, 4.f, "type"},
        {rw::Load, 100000.f, "Q = W, no added moment"},
        {rw::StressDivisor, 1.f, "F under ASME rules"},
        {rw::Modulus, 29.0e6f, "E from millions"},
        {rw::LoadLineDiameter, 64.f, "2 (30 + 4 - 2)"},
        {rw::Supports, 4.f, "m"},
        {rw::ReferenceDiameter, 60.f, "D0 = OD"},
        {rw::OuterDiameter, 68.f, "D0 + 2 B"},
        {rw::CentreHeight, 3.75f, "A - t1/2"},
        {rw::CentreWidth, 3.75f, "B - t2/2"},
        {rw::Area, 3.625f, "t2 w' + t1 (h' - t2/2)"},
        {rw::RingAllowable, 20000.f, "S/F"},
        {rw::TorsionValue, 0.46875f, "c1"},
        {rw::BendingValue, 15.8203125f, "c2"},
        {rw::ShearValue, 0.9375f, "c3"},
        {rw::AllowableTorsion, 9375.f, "MtA"},
        {rw::AllowableBending, 316406.25f, "MbA"},
        {rw::AllowableShear, 18750.f, "VA"},
        {rw::K1, 2.1f, "m = 4"},
        {rw::K2, 0.7f, "m above 2"},
        {rw::LoadBendingTorsion, 2465.27f, "QA1"},
        {rw::LoadShear, 37500.f, "2 VA"},
        {rw::AllowableLoad, 2465.27f, "min(QA1, QV)"},
        {rw::CentroidDiameter, 60.5f, "D0 + t2"},
        {rw::LoadEccentricity, 0.0514706f, "3.5/68"},
        {rw::ShellEccentricity, -0.00735294f, "-0.5/68"},
        {rw::HalfSpacing, 0.785398f, "pi/4"},
        {rw::Spacing, 1.570796f, "pi/2"},
        {rw::MaxBending, 130638.6f, "Mb at 0"},
        {rw::BendingAngle, 0.f, "midway"},
        {rw::MaxTorsion, 631976.7f, "Mc at 0"},
        {rw::TorsionAngle, 0.f, "midway"},
        {rw::MaxShear, 12500.f, "Q/8 at the support"},
        {rw::ShearAngle, 0.785398f, "45 degrees: the 46th value"},
        {rw::GussetAllowable, 20000.f, "S/F"},
        {rw::StressRatio, 0.6896552f, "1000 S/(F E)"},
        {rw::AspectRatio, 1.f, "c/b"},
        {rw::Buckling, 10.14f, "6 (1 + 0.56 + 0.13)"},
        {rw::LoadPerGusset, 25000.f, "Q/4"},
        {rw::Reduction, 0.999445f, "1/sqrt(X^2 + 1)"},
        {rw::GussetLoadAllowable, 34980.6f, "sigma_g b g red"},
        {rw::PlateCoefficient, 7.7f, "open section"},
        {rw::WidthRatio, 7.f, "b/t1"},
        {rw::WidthRatioLimit, 33.4141f, "10 sqrt(k0/r)"},
        {rw::Weight, 100000.f, "W"},
    };
    for (const Word& w : words) expectWord(word(w.n), w);
    EXPECT_EQ(ringMessages(), (std::vector<long>{472, 474})) << messages_;
    EXPECT_NE(messages_.find("Message,Warning; 472;125;"), std::string::npos) << messages_;
    EXPECT_EQ(e().run.rc(rc::CurrentComponent), 47.f) << "word 10 restored";
    // Every dimension given: one pass, nothing changed, the given values written back.
    EXPECT_EQ(M(sup::WearPlate), 0.5f);
    EXPECT_EQ(M(sup::SaddleBaseWidth), 4.f);
    EXPECT_EQ(M(sup::BasePlateDepth), 4.f);
    EXPECT_EQ(M(sup::SaddleRibs), 4.f);
    EXPECT_EQ(M(sup::SaddleWebThickness), 0.5f);
    EXPECT_EQ(e().master.M(sup::BasePlate, slot::FirstSupport), 0.5f);
    EXPECT_EQ(std::string(e().supports.ring.view()).substr(0, 20), "SA-516 70 ring plate");
}

TEST_F(SupportRing, SolidBarOnAContinuousBearingAndOnFourSupports) {
    // Bar 3 x 3, m not given: a continuous bearing. e = 1.5, Dload = 2 (30 + 3 - 1.5) = 63;
    // c4 = h'/2 = 1.5, Dc = 60 + 0 + 3 = 63; Dr = 66; eL = 0; eS = -3/66 = -0.0454545.
    // MbA = 20000 h' w'^2/4 = 20000 x 6.75 = 135000; QA = 4 pi 135000 / (0.0454545 x 66)
    // = 1696460 / 3 = 565486.7; Mmax = 0.0454545 x 100000 x 66 / (4 pi) = 23873.2 < MbA.
    bar();
    run();
    const Word continuous[] = {
        {rw::LoadLineDiameter, 63.f, "OD + B"},
        {rw::CentroidDiameter, 63.f, "OD + A"},
        {rw::LoadEccentricity, 0.f, "load line on the centroid"},
        {rw::ShellEccentricity, -0.0454545f, "-3/66"},
        {rw::AllowableLoad, 565486.7f, "4 pi MbA / ((eL - eS) Dr)"},
        {rw::MaxBending, 23873.2f, "(eL - eS) Q Dr / (4 pi)"},
        {rw::MaxTorsion, 0.f, "none on a continuous bearing"},
        {rw::MaxShear, 0.f, "none on a continuous bearing"},
        {rw::ShearValue, 4.5f, "c3 = h' w'/2 of the bar"},
    };
    for (const Word& w : continuous) expectWord(word(w.n), w);
    EXPECT_TRUE(ringMessages().empty()) << messages_;
    // The same bar on four supports. c1 = a b^2/4 - b^3/12 = 6.75 - 2.25 = 4.5 -> MtA =
    // 90000; VA = 20000 x 4.5 = 90000; QV = 180000; QA1 = 4 pi 135000 / (66 sqrt(4.41 +
    // 0.49 x 1.5^2)) = 1696460 / (66 x 2.3478714) = 10947.76. K = 100000 x 66/(4 pi) =
    // 525211.3; lever = beta/sin(beta) = 1.1107207. At 0: Ma = |1.1107207 - 0.9545455 x
    // 16/15| = 0.0925389, Mb = |1.1107207 - 0.9545455 x 14/15| = 0.2198116; at 45 deg
    // (cos(m theta) = -1): Ma = |0.7853982 - 0.9545455 x 14/15| = 0.1055109, Mb =
    // |0.7853982 - 0.9545455 x 16/15| = 0.2327836: Mmax = 0.2327836 K = 122260.6 at 45 deg.
    // At 0, Mc = 1.1107207 K = 583363.1; at 45 deg Ve = Q/8 = 12500.
    in(in::RingSupportCount) = 4.f;
    run();
    const Word four[] = {
        {rw::ShearValue, 4.5f, "c3"},
        {rw::AllowableShear, 90000.f, "VA"},
        {rw::LoadShear, 180000.f, "QV"},
        {rw::LoadBendingTorsion, 10947.76f, "QA1"},
        {rw::AllowableLoad, 10947.76f, "QA"},
        {rw::MaxBending, 122260.6f, "Mb at 45 degrees"},
        {rw::BendingAngle, 0.785398f, "45 degrees"},
        {rw::MaxTorsion, 583363.1f, "Mc at 0"},
        {rw::MaxShear, 12500.f, "Q/8"},
    };
    for (const Word& w : four) expectWord(word(w.n), w);
    EXPECT_EQ(ringMessages(), (std::vector<long>{472, 474})) << messages_;
}

TEST_F(SupportRing, TheScanEndsAtTheFirstDegreeNotBelowHalfTheSpacing) {
    // Bar 3 x 3 on eight supports: beta = 22.5 deg; the scan runs 0 to 23 deg (24 values).
    // Vf at 23 deg = (0.4014257 - sin(184 deg)/8) Q/(2 pi) = (0.4014257 + 0.0087191) x
    // 15915.49 = 6527.66. One degree more would give Vf(24 deg) = (0.4188790 + 0.0259892) x
    // 15915.49 = 7080.3: a 25th value would show.
    bar();
    in(in::RingSupportCount) = 8.f;
    run();
    expectWord(word(rw::MaxShear), {rw::MaxShear, 6527.66f, "Vf at 23 degrees"});
    expectWord(word(rw::ShearAngle), {rw::ShearAngle, 0.4014257f, "23 degrees"});
    expectWord(word(rw::K1), {rw::K1, 3.5f, "eight supports"});
    expectWord(word(rw::HalfSpacing), {rw::HalfSpacing, 0.3926991f, "pi/8"});
}

TEST_F(SupportRing, DefaultDimensionsInInches) {
    // Angle ring, nothing given, a light unit (W = 1000 lbf) that passes at once:
    // 80 mm = 3.1496 in -> 3.1875; 6 mm = 0.23622 in -> 0.25; ng 4.
    // Label word 223 = 2: B = (80 + 100) mm = 7.0866 in -> 7.125, and the load line moves
    // out as well: e = (7.125 - 3.937008)/2, Dload = OD + B + 3.937008 = 71.062008.
    struct Case {
        float option;
        float A, B, t, Dload;
        const char* why;
    };
    const Case cases[] = {
        {0.f, 3.1875f, 3.1875f, 0.25f, 63.1875f, "the built-in ring"},
        {2.f, 3.1875f, 7.125f, 0.25f, 71.062008f, "word 223 = 2 widens it by 100 mm"},
    };
    M(cells::general::FullWeight) = 1000.f;
    in(in::RingType) = 4.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        e().run.rc(rc::RingWidthOption) = c.option;
        run();
        EXPECT_TRUE(ringMessages().empty()) << messages_;
        EXPECT_EQ(M(sup::BasePlateDepth), c.A);
        EXPECT_EQ(M(sup::SaddleBaseWidth), c.B);
        EXPECT_EQ(e().master.M(sup::BasePlate, slot::FirstSupport), c.t);
        EXPECT_EQ(M(sup::WearPlate), c.t);
        EXPECT_EQ(M(sup::SaddleWebThickness), c.t);
        EXPECT_EQ(M(sup::SaddleRibs), 4.f);
        expectWord(word(rw::LoadLineDiameter), {rw::LoadLineDiameter, c.Dload, "load line"});
        expectWord(word(rw::Supports), {rw::Supports, 0.f, "m not given"});
    }
}

TEST_F(SupportRing, DefaultDimensionsInMillimetres) {
    // SI, closed box: A = B = 80, t1 = t3 = g = 6 (1 mm step); t2 follows the corroded shell
    // wall, 12 - 3 = 9 mm; the bar of type 1 has no gussets.
    test::setUnits(e(), 2);
    e().run.rc(rc::LengthStep) = 1.f;
    M(cells::cylinder::ShellOD) = 1500.f;
    M(cells::cylinder::ShellThickness) = 12.f;
    M(cells::side::ShellSideCorrosion) = 3.f;
    M(cells::general::FullWeight) = 1000.f;
    in(in::RingType) = 2.f;
    run();
    EXPECT_EQ(word(rw::Height), 80.f);
    EXPECT_EQ(word(rw::Width), 80.f);
    EXPECT_EQ(word(rw::PlateThickness), 6.f);
    EXPECT_EQ(word(rw::OuterPlate), 6.f);
    EXPECT_EQ(word(rw::GussetThickness), 6.f);
    EXPECT_EQ(word(rw::SecondWall), 9.f);
    EXPECT_EQ(word(rw::ReferenceDiameter), 1482.f) << "the corroded inside diameter";
    EXPECT_EQ(M(sup::WearPlate), 9.f);
    in(in::RingType) = 1.f;
    run();
    EXPECT_EQ(word(rw::Height), 60.f);
    EXPECT_EQ(word(rw::Gussets), 0.f);
    EXPECT_EQ(M(sup::SaddleRibs), 0.f);
}

TEST_F(SupportRing, BoxRingTakesThePressureStressOff) {
    // Closed box, A = B = 4, t1 = t3 = 0.5 given, t2 free: corrosion 0.125, tc = 0.375,
    // IDc = 59.25 = D0. h' = A - t1 = 3.5; w' = B + t2/2 - t3/2 = 3.9375;
    // AT = (t2 + t3) w' + 2 t1 (h' - t2/2 - t3/2) = 3.4453125 + 3.0625 = 6.5078125;
    // sigma_a = 20000 (1 - 100 x 3.5 x 59.25 / (2 x 6.5078125 x 20000))
    //         = 20000 (1 - 20737.5/260312.5) = 18406.72.
    M(cells::side::ShellSideCorrosion) = 0.125f;
    M(cells::general::FullWeight) = 1000.f;
    in(in::RingType) = 2.f;
    in(in::RingHeight) = 4.f;
    in(in::RingWidth) = 4.f;
    in(in::RingPlateThickness) = 0.5f;
    in(in::RingOuterPlate) = 0.5f;
    run();
    const Word words[] = {
        {rw::SecondWall, 0.375f, "t2 = tc"},
        {rw::CorrodedID, 59.25f, "OD - 2 tc"},
        {rw::ReferenceDiameter, 59.25f, "D0 = IDc"},
        {rw::CentreWidth, 3.9375f, "w'"},
        {rw::Area, 6.5078125f, "AT"},
        {rw::RingAllowable, 18406.72f, "pressure stress taken off"},
    };
    for (const Word& w : words) expectWord(word(w.n), w);
}

TEST_F(SupportRing, FreeDimensionsGrowUntilTheRingHolds) {
    // Bar on a continuous bearing, A and B free (2.375 in from 60 mm): e = B/2 puts the load
    // line at OD + B and the centroid at OD + A, so (eL - eS) Dr = B, QA = pi sigma_a A B and
    // Mmax = Q B/(4 pi): both checks fail while Q > pi 20000 A B. W = 420000 needs
    // A B >= 6.68451: 2.5625^2 = 6.5664 fails (pass 4), 2.625^2 = 6.8906 holds (pass 5).
    struct Case {
        float weight, size;
        std::vector<long> messages;
        const char* why;
    };
    const Case cases[] = {
        {420000.f, 2.625f, {}, "five passes, the ring holds"},
        {1.0e7f,
         2.375f + 19.f / 16.f,
         {472, 473},
         "twenty passes: the dimensions analysed last are kept"},
    };
    in(in::RingType) = 1.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        M(cells::general::FullWeight) = c.weight;
        run();
        EXPECT_EQ(word(rw::Height), c.size);
        EXPECT_EQ(word(rw::Width), c.size);
        EXPECT_EQ(M(sup::BasePlateDepth), c.size) << "the cells hold the analysed ring";
        EXPECT_EQ(M(sup::SaddleBaseWidth), c.size);
        EXPECT_EQ(ringMessages(), c.messages) << messages_;
    }
}

TEST_F(SupportRing, PlatesThickenGussetsMultiplyOrNothingIsFree) {
    // Angle ring on a continuous bearing, A = B = 4 given, t1 = t2 free from 0.25: with
    // t1 = t2 = t, h' = w' = u = 4 - t/2, c2 = 2.25 t u^2, (eL - eS) Dr = 64 - 60 = 4 and
    // QA = pi MbA = 2.25 pi 20000 t u^2: t = 0.25 -> 530696 < 600000 (checks 1 and 2 fail;
    // t1 and t2 grow a step), t = 0.3125 (u^2 = 14.774414) -> 652713.6.
    M(cells::general::FullWeight) = 600000.f;
    in(in::RingType) = 4.f;
    in(in::RingHeight) = 4.f;
    in(in::RingWidth) = 4.f;
    in(in::RingGussetThickness) = 0.5f;
    in(in::RingGussetCount) = 20.f;
    run();
    EXPECT_EQ(word(rw::PlateThickness), 0.3125f);
    EXPECT_EQ(word(rw::SecondWall), 0.3125f);
    expectWord(word(rw::AllowableLoad), {rw::AllowableLoad, 652713.6f, "2.25 pi 20000 t u^2"});
    EXPECT_EQ(e().master.M(sup::BasePlate, slot::FirstSupport), 0.3125f);
    EXPECT_EQ(M(sup::WearPlate), 0.3125f);
    EXPECT_EQ(M(sup::BasePlateDepth), 4.f) << "given: never changed";
    EXPECT_TRUE(ringMessages().empty()) << messages_;

    // The same ring with the plates given and the gussets free, W = 300000 (the strength
    // holds: QA = pi 316406.25 = 994019.5): Qg = Q/ng against gA <= 20000 x 3.5 x g. g grows
    // from 0.25 while w'/g = 3.75/g > 10 (0.3125, 0.375), then ng goes 4, 6, 8 and stops;
    // at 8 gussets 37500 > 26250 still.
    M(cells::general::FullWeight) = 300000.f;
    in(in::RingPlateThickness) = 0.5f;
    in(in::RingSecondWall) = 0.5f;
    in(in::RingGussetThickness) = 0.f;
    in(in::RingGussetCount) = 0.f;
    run();
    EXPECT_EQ(M(sup::SaddleWebThickness), 0.375f);
    EXPECT_EQ(M(sup::SaddleRibs), 8.f);
    EXPECT_EQ(ringMessages(), (std::vector<long>{476})) << messages_;

    // A channel with t1 given that fails its strength: nothing free to enlarge (the
    // channel's second wall is the shell), one pass; A and B stay at their defaults.
    M(cells::general::FullWeight) = 1.0e7f;
    in(in::RingType) = 3.f;
    in(in::RingHeight) = 0.f;
    in(in::RingWidth) = 0.f;
    run();
    EXPECT_EQ(M(sup::BasePlateDepth), 3.1875f);
    EXPECT_EQ(M(sup::SaddleBaseWidth), 3.1875f);
    EXPECT_EQ(e().master.M(sup::BasePlate, slot::FirstSupport), 0.5f);
    EXPECT_TRUE(test::posted(e(), 472, 125));
}

TEST_F(SupportRing, GivenLoadLineStaysWhereTheInputPutsIt) {
    // e = 1 given, B free: Dload = 2 (30 + 0 - 1) = 58 from the input width (none), kept
    // while B grows through twenty passes to 2.375 + 19/16.
    M(cells::general::FullWeight) = 1.0e7f;
    in(in::RingType) = 1.f;
    in(in::RingLoadLineOffset) = 1.f;
    run();
    EXPECT_EQ(word(rw::LoadLineDiameter), 58.f);
    EXPECT_EQ(word(rw::Width), 2.375f + 19.f / 16.f);
}

TEST_F(SupportRing, DivisorAddedMomentAndTrace) {
    // EN rules (design code 4): F = 2 -> sigma_a = 10000. M0 = 320000 in-lbf on Dload = 64:
    // Q = 100000 + 4 x 320000 / 64 = 120000.
    angleRing();
    M(cells::general::DesignCodeSpec) = 4.f;
    in(in::AddedOverturningMoment) = 320000.f;
    e().run.trace.setWord(TraceCtl::kTraceWord, "TRAC");
    run();
    EXPECT_EQ(word(rw::StressDivisor), 2.f);
    EXPECT_EQ(word(rw::RingAllowable), 10000.f);
    EXPECT_EQ(word(rw::Load), 120000.f);
    EXPECT_EQ(word(rw::AddedMoment), 320000.f);
    EXPECT_TRUE(logged("+++ Enter VDVSRING +++"));
    // A given divisor wins.
    in(in::RingStressDivisor) = 1.5f;
    run();
    EXPECT_EQ(word(rw::StressDivisor), 1.5f);
}

TEST_F(SupportRing, RecordHoldsNoStaleWords) {
    // The shell record in the store carries values in words 64 to 100; the ring record
    // keeps zeros there. A continuous bearing after a ring on supports, and a bar after an
    // angle ring, leave the words they do not form at 0.
    for (long n = 1; n <= suprec::RecordSize; ++n) e().store.out(n) = 7.f;
    std::int64_t status = 0;
    DSKIO(e(), compstore::Write, compstore::FromOut, 1, slot::Shell, status);
    angleRing();
    run();
    for (long n = rw::Words + 1; n <= suprec::RecordSize; ++n) EXPECT_EQ(word(n), 0.f) << n;
    ASSERT_GT(word(rw::LoadShear), 0.f);
    in(in::RingSupportCount) = 0.f;
    run();
    for (const long n : {rw::LoadBendingTorsion, rw::LoadShear, rw::HalfSpacing, rw::Spacing,
                         rw::BendingAngle, rw::TorsionAngle, rw::ShearAngle})
        EXPECT_EQ(word(n), 0.f) << n;
    ASSERT_GT(word(rw::Buckling), 0.f);
    bar();
    run();
    for (long n = rw::GussetAllowable; n <= rw::WidthRatioLimit; ++n) EXPECT_EQ(word(n), 0.f) << n;
}

TEST_F(SupportRing, OneSupportIsAnalysedOnTwo) {
    bar();
    in(in::RingSupportCount) = 2.f;
    run();
    const float twoSupports = word(rw::MaxBending);
    ASSERT_TRUE(std::isfinite(twoSupports));
    in(in::RingSupportCount) = 1.f;
    run();
    EXPECT_EQ(word(rw::Supports), 2.f);
    EXPECT_EQ(word(rw::MaxBending), twoSupports);
    EXPECT_EQ(word(rw::K1), 1.8f) << "m below 4 but 3";
    EXPECT_EQ(word(rw::K2), 1.1f) << "m not above 2";
    EXPECT_TRUE(logged("a ring on one support is analysed on two supports"));
}

// The analysis on its own: a divisor the input leaves at 0 gives its term 0 and fails the
// check the term belongs to; nothing turns into NaN.
TEST_F(SupportRing, ZeroDivisorsFailTheirCheckWithoutNaN) {
    const RingAnalysisArgs bar{.type = 1.f,
                               .Q = 100000.f,
                               .S = 20000.f,
                               .E = 29.0e6f,
                               .T = 100.f,
                               .P = 100.f,
                               .F = 1.f,
                               .A = 3.f,
                               .B = 3.f,
                               .IDc = 59.f,
                               .OD = 60.f,
                               .Dload = 63.f};
    const RingAnalysisArgs angle{.type = 4.f,
                                 .Q = 1000.f,
                                 .S = 20000.f,
                                 .E = 29.0e6f,
                                 .T = 100.f,
                                 .P = 100.f,
                                 .F = 1.f,
                                 .A = 4.f,
                                 .B = 4.f,
                                 .b = 3.5f,
                                 .c = 3.5f,
                                 .t1 = 0.5f,
                                 .t2 = 0.5f,
                                 .g = 0.5f,
                                 .IDc = 59.f,
                                 .OD = 60.f,
                                 .Dload = 64.f,
                                 .m = 4.f,
                                 .ng = 4.f};
    struct Case {
        RingAnalysisArgs a;
        std::vector<int> failed;  // among the checks 1, 5, 6
        long word;
        float value;
        const char* why;
    };
    auto with = [](RingAnalysisArgs a, auto change) {
        change(a);
        return a;
    };
    const Case cases[] = {
        {with(bar, [](auto& a) { a.Dload = 60.f; }),
         {},
         rw::AllowableLoad,
         0.f,
         "eL = eS on a continuous bearing: no moment, QA not limiting"},
        {with(bar, [](auto& a) { a.Dload = 57.f; }),
         {},
         rw::AllowableLoad,
         565486.7f,
         "eL - eS = -3/66: its magnitude, as for Dload 63"},
        {with(angle,
              [](auto& a) {
                  a.t1 = 0.f;
                  a.t2 = 0.f;
              }),
         {1, 6},
         rw::LoadBendingTorsion,
         0.f,
         "no plates: MtA = 0, QA1 taken as 0"},
        {with(angle,
              [](auto& a) {
                  a.type = 3.f;
                  a.t1 = 0.f;
                  a.t2 = 0.f;
              }),
         {1, 6},
         rw::RingAllowable,
         0.f,
         "channel of no area: no allowable stress"},
        {with(angle, [](auto& a) { a.b = 0.f; }),
         {5},
         rw::Buckling,
         0.f,
         "b = 0: y = 0, no buckling coefficient"},
        {with(angle, [](auto& a) { a.g = 0.f; }),
         {5},
         rw::GussetLoadAllowable,
         0.f,
         "g = 0: the gussets carry nothing"},
        {with(angle, [](auto& a) { a.E = 0.f; }),
         {5, 6},
         rw::WidthRatioLimit,
         0.f,
         "E = 0: r = 0, no plate limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RingFlags flags{};
        RNGANA(e(), c.a, flags);
        readSupportRecord(e());
        for (long n = 1; n <= rw::Words; ++n) EXPECT_TRUE(std::isfinite(word(n))) << n;
        for (const int f : {1, 5, 6}) {
            const bool expected = std::find(c.failed.begin(), c.failed.end(), f) != c.failed.end();
            EXPECT_EQ(flags[static_cast<std::size_t>(f - 1)] != 0, expected) << "check " << f;
        }
        expectWord(word(c.word), {c.word, c.value, c.why});
    }
}

TEST(RingSection, ValuesByTypeTakeTheWidthFirst) {
    // w' = 3, h' = 2, t1 = 0.5, t2 = 0.25, t3 = 0.75.
    struct Case {
        std::int64_t code, type;
        float expected;
        const char* why;
    };
    const Case cases[] = {
        {1, 1, 2.3333333f, "a b^2/4 - b^3/12 = 3 x 4/4 - 8/12"},
        {1, 2, 1.5f, "h w min(t) = 6 x 0.25"},
        {1, 3, 0.296875f, "t1^2 h/2 + t2^2 w/4 = 0.25 + 0.046875"},
        {1, 4, 0.171875f, "t1^2 h/4 + t2^2 w/4 = 0.125 + 0.046875"},
        {2, 1, 4.5f, "h w^2/4 = 18/4"},
        {2, 2, 5.25f, "t1 h w + (t2 + t3) w^2/4 = 3 + 2.25"},
        {2, 3, 3.5625f, "3 + 0.25 x 9/4"},
        {2, 4, 11.112245f, "n = 1.75; 0.5 x 9 (4 x 0.5 x 2 x 1.75 + 0.5625) / 3.0625"},
        {3, 1, 3.f, "h w/2"},
        {3, 2, 1.5f, "(t2 + t3) w/2"},
        {3, 3, 0.375f, "t2 w/2"},
        {4, 1, 1.f, "h/2"},
        {4, 2, 1.5f, "h t3/(t2 + t3)"},
        {4, 4, 0.f, "none"},
        {5, 1, 6.f, "h w"},
        {5, 2, 4.5f, "(t2 + t3) w + 2 t1 (h - t2/2 - t3/2) = 3 + 1.5"},
        {5, 3, 2.625f, "0.75 + 2 x 0.5 x 1.875"},
        {5, 4, 1.6875f, "0.75 + 0.5 x 1.875"},
        {6, 1, 0.f, "no such code"},
        {1, 5, 0.f, "no such type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(RNGSEC(c.code, c.type, 3.f, 2.f, 0.5f, 0.25f, 0.75f), c.expected, 1e-6f);
    }
}

}  // namespace ring_test
}  // namespace
}  // namespace kalvo
