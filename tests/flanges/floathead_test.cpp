// The inside floating head: bolting and gasket by ASME VIII-1 Appendix 2 (Wm1, Wm2, Am, Ab,
// W, Nmin), the split backing ring t = nr sqrt(f M Y / (B S)) with one or two split rings,
// the rounding of a pull-through head in an SI run, the rib factor, the ambient temperature
// of a metric run, and the bounded restarts and undefined geometries. The cover designs and
// the flange load analysis are fakes; the bolt table holds the TEMA inch bolts 1/2 to 1 in.
// Expected values are worked by hand; each check carries its working.

#include "flanges/floathead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/cylrec.h"
#include "core/rc_words.h"
#include "core/records/fhcover.h"
#include "core/records/floathead.h"
#include "core/slots.h"
#include "engine.h"
#include "flanges/flange_run.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "support/case_trace.h"
#include "support/fakes/fake_material_library.h"
#include "support/result_messages.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"

namespace kalvo {
namespace {
namespace floathead_test {

constexpr long kSteel = 301;    // carbon steel (type index 1), S = 17500 psi
constexpr long kGasket = 1388;  // m 3.75, y 7600 psi, facing column 2
constexpr long kBandA = 401;    // two flange materials whose size bands name each other
constexpr long kBandB = 402;
constexpr float kTol = 5e-4f;

// The library `base` with one change: the size-band answer (property code 12) of kBandA is
// kBandB and the other way round.
struct AlternatingBands final : PropertySource {
    test::FakeMaterialLibrary* base = nullptr;
    long bandQuestions = 0;  // property code 12 requests
    void prop(std::int64_t code, float material, float& temperature, float thickness, float second,
              std::span<float, 30> words, std::span<char, 80> text) override {
        base->prop(code, material, temperature, thickness, second, words, text);
        if (code != propcode::AboveBand) return;
        ++bandQuestions;
        if (material == kBandA || material == kBandB)
            words[0] = material == kBandA ? static_cast<float>(kBandB) : static_cast<float>(kBandA);
    }
};

// TEMA inch bolts: size, root area, minimum spacing, radial distance, edge distance (in).
struct BoltRow {
    float size, root, spacing, radial, edge;
};
constexpr BoltRow kBolts[] = {
    {0.5f, 0.126f, 1.25f, 0.8125f, 0.625f},  {0.625f, 0.202f, 1.5f, 0.9375f, 0.75f},
    {0.75f, 0.302f, 1.75f, 1.125f, 0.8125f}, {0.875f, 0.419f, 2.0625f, 1.25f, 0.9375f},
    {1.f, 0.551f, 2.25f, 1.375f, 1.0625f},
};

class FloatingHead : public ::testing::Test {
  protected:
    void SetUp() override { fresh(false); }

    void fresh(bool bandLibrary) {
        e().beginRun();
        tree_.host.logs.clear();
        lib_ = {};
        test::FakeMaterialLibrary& lib = lib_;
        test::addPlate(lib, kSteel, 17500.f).generalData[matprop::GroupCode] = 10.f;
        test::addPlate(lib, kBandA, 17500.f).generalData[matprop::GroupCode] = 10.f;
        test::addPlate(lib, kBandB, 17500.f).generalData[matprop::GroupCode] = 10.f;
        auto& g = lib.materials[kGasket];
        g.secondData = {{1, 3.75f}, {2, 7600.f}, {3, 0.125f}, {4, 2.f}, {5, 2.f}};
        lib.trace = &e().run.trace;
        bands_.base = &lib_;
        bands_.bandQuestions = 0;
        if (bandLibrary)
            e().platform.setPropertySource(&bands_);
        else
            e().platform.setPropertySource(&lib);
        tree_.setPaths();
        test::setUsAsmeRun(e());
        rc(rc::StressFactor) = 1.f;
        rc(rc::StandardClearance) = 0.125f;
        rc(rc::StartThickness) = 0.5f;
        BoltTable& t = e().materials.boltTable;
        t.count = static_cast<std::int64_t>(std::size(kBolts));
        for (long k = 1; k <= t.count; ++k) {
            const BoltRow& b = kBolts[k - 1];
            t.size(k) = b.size;
            t.rootArea(k) = b.root;
            t.spacing(k) = b.spacing;
            t.radial(k) = b.radial;
            t.edge(k) = b.edge;
        }
        input_ = usCase();
        coverA_ = {};
        coverB_ = {};
        flangeOD_ = 0.f;
        loadCalls_ = 0;
    }

    // The split-ring head of the checked US case: shell 25 x 0.375 in, tube side 150 psi at
    // 300 F, allowables 17500 psi (flange, ring) and 25000 psi (bolts), gasket 1388 on
    // facing sketch 1, 2 passes, bolt estimate 3/4 in, ci = 1/8 in, one split ring.
    FhInput usCase() const {
        FhInput in{};
        in(fhin::TubePressure) = 150.f;
        in(fhin::ShellTemperature) = 300.f;
        in(fhin::TubeTemperature) = 300.f;
        in(fhin::FlangeMaterial) = kSteel;
        in(fhin::RingMaterial) = kSteel;
        in(fhin::CoverMaterial) = kSteel;
        in(fhin::ShellOD) = 25.f;
        in(fhin::ShellThickness) = 0.375f;
        in(fhin::GasketMaterial) = kGasket;
        in(fhin::TemaClass) = 3.f;
        in(fhin::TubePasses) = 2.f;
        in(fhin::FlangeDesignAllowable) = 17500.f;
        in(fhin::FlangeAmbientAllowable) = 17500.f;
        in(fhin::RingDesignAllowable) = 17500.f;
        in(fhin::RingAmbientAllowable) = 17500.f;
        in(fhin::BoltDesignAllowable) = 25000.f;
        in(fhin::BoltAmbientAllowable) = 25000.f;
        in(fhin::CoverDesignAllowable) = 17500.f;
        in(fhin::HeadForm) = fhin::kSplitRing;
        in(fhin::TubeCorrosion) = 0.125f;
        in(fhin::ShellCorrosion) = 0.125f;
        in(fhin::FacingSketch) = 1.f;
        in(fhin::BoltEstimate) = 0.75f;
        return in;
    }

    FloatingHeadRoutines routines() {
        FloatingHeadRoutines r;
        r.formedCover = [](Engine&, const FormedCoverArgs&) {};
        r.dishedCover = [this](Engine&, const DishedCoverArgs& a) {
            a.thickness = dishThickness_;
            a.radius = dishRadius_;
        };
        r.flangeLoad = [this](Engine&, FlangeLoadArgs& a) {
            ++loadCalls_;
            lastLoad_ = a;
            a.THACT = 1.5f;
        };
        return r;
    }

    void run() { V_SIFHF(e(), input_, flangeOD_, coverA_, coverB_, routines()); }
    std::vector<test::Posted> runPosts() {
        return test::parseMessages(test::messagesOf(tree_, [&] { run(); }));
    }

    Engine& e() { return *tree_.e; }
    float& rc(long w) { return e().run.rc(w); }
    float rec(long w) { return e().store.out(w); }
    long statusLines(const std::string& part) const {
        return static_cast<long>(
            std::count_if(tree_.host.logs.begin(), tree_.host.logs.end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    void expectFiniteRecord() {
        for (long w = 1; w <= 500; ++w) ASSERT_TRUE(std::isfinite(rec(w))) << "word " << w;
    }

    test::RunTree tree_{test::RunTree::Install::Empty};
    test::FakeMaterialLibrary lib_;
    AlternatingBands bands_;
    FhInput input_{};
    CompRecord coverA_{};
    ExtPressBlock coverB_{};
    float flangeOD_ = 0.f;
    float dishThickness_ = 0.5f, dishRadius_ = 24.f;
    int loadCalls_ = 0;
    FlangeLoadArgs lastLoad_{};
};

// D = 25 - 0.75 = 24.25; clearance 3/8 in (OD above 24 in): Dt = 23.875. C = Dt + 0.5 +
// 0.75 = 25.125. te = 11.9375 sqrt(150/17500) + 0.5 = 1.60520; Bsmax = 1.5 + 6 x 1.60520 /
// 4.25 = 3.76616; 3.1416 x 25.125 / (4 x 3.76616) = 5.24 -> n = 20 (nmax 4 x int(11.28) =
// 44). A = 25.125 + 2 x 0.8125 = 26.75. Go = Dt; N = 3/8: Gi = 23.125, Bu = 22.875,
// B = 23.125; b0 = b = N/2 = 0.1875 (at most 1/4 in: G = Go - N = 23.5); Gr = (23.875 +
// 23.125)/2 = 23.5. Wm2 = 3.1416 x 0.1875 x 23.5 x 7600 = 105204.3; Hp = 6.283185 x 0.1875 x
// 3.75 x 23.5 x 150 = 15573.0; H = 0.7853982 x 23.5^2 x 150 = 65060.4; Wm1 = 80633.4;
// Am = 105204.3/25000 = 4.20817; Ab = 20 x 0.302 = 6.04; Nmin = 6.04 x 25000 /
// (6.283185 x 7600 x 23.5) = 0.13456; W = (4.20817 + 6.04)/2 x 25000 = 128102.1.
// Ring: K = 26.75/23.125 = 1.156757, Y = (0.66845 + 5.7169 K^2 log10 K/(K^2 - 1))/(K - 1)
// = 13.3927; hr' = (25.125 - 23.5)/2 = 0.8125. T1 = sqrt(2 W 0.8125 Y/(23.125 x 17500)) =
// 2.62470 -> 2.625; Mo_r = 63000.6 x 1.0 + 2059.8 x 0.8125 + 15573.0 x 0.8125 = 77327.2,
// T2 = sqrt(2 x 77327.2 Y/(23.125 x 17500)) = 2.26233 -> 2.3125; W'' = W so T4 = T1;
// Tr = 2.625. The design rates its own required thickness (word 69): one ring carries
// 2.625^2 x 23.125 x 17500 / (2 x 13.392697) = 104107.1; the second seating moment W'' hr' =
// 104083.0 is within it; operating 150 x 104107.1 / 77327.2 = 201.95; seating: Am may reach
// 2 (104107.1 / 0.8125) / 25000 - 6.04 = 4.210546 (Wm2/Sa = 4.20817 below it), so Wm1 may
// reach 4.210546 x 25000: P = 150 x 105263.6 / 80633.4 = 195.82, the lower.
TEST_F(FloatingHead, SplitRingHeadWorkedCase) {
    const auto posted = runPosts();
    EXPECT_TRUE(posted.empty()) << posted.size() << " messages, first " << posted[0].number;
    struct Word {
        long w;
        float expected;
        float tol;
        const char* why;
    };
    const Word words[] = {
        {fhrec::BoltSize, 0.75f, kTol, "the estimate's size"},
        {fhrec::BoltCount, 20.f, 0.f, "4 x int(5.24)"},
        {fhrec::BoltCircle, 25.125f, kTol, "Dt + 1/2 + db"},
        {fhrec::FlangeOD, 26.75f, kTol, "C + 2E"},
        {fhrec::GasketOD, 23.875f, kTol, "Go = Dt"},
        {fhrec::GasketWidth, 0.375f, kTol, "N"},
        {fhrec::BasicWidth, 0.1875f, kTol, "b0 = N/2"},
        {fhrec::EffectiveWidth, 0.1875f, kTol, "b = b0"},
        {fhrec::Reaction, 23.5f, kTol, "G = Go - N"},
        {fhrec::RingBearingDiameter, 23.5f, kTol, "Gr = (Dt + B)/2"},
        {fhrec::SeatingLoad, 105204.3f, 0.5f, "Wm2"},
        {fhrec::GoverningSeating + fhrec::kCopyOffset, 105204.3f, 0.5f, "Wm2' (copy)"},
        {fhrec::GasketLoad + fhrec::kCopyOffset, 15573.0f, 0.5f, "Hp (copy)"},
        {fhrec::EndForce + fhrec::kCopyOffset, 65060.4f, 0.5f, "H (copy)"},
        {fhrec::OperatingLoad, 80633.4f, 0.5f, "Wm1"},
        {fhrec::RequiredArea + fhrec::kCopyOffset, 4.20817f, kTol, "Am (copy)"},
        {fhrec::BoltArea + fhrec::kCopyOffset, 6.04f, kTol, "Ab (copy)"},
        {fhrec::MinimumWidth, 0.13456f, 5e-5f, "Nmin"},
        {fhrec::DesignBoltLoad + fhrec::kCopyOffset, 128102.1f, 1.f, "W (copy)"},
        {fhrec::Bore, 23.125f, kTol, "B"},
        {fhrec::BoreUncorroded, 22.875f, kTol, "Bu"},
        {fhrec::RingK, 1.156757f, 5e-6f, "K = A/B"},
        {fhrec::RingY, 13.3927f, 2e-3f, "Y of K"},
        {fhrec::RingArm, 0.8125f, kTol, "hr' = (C - Gr)/2"},
        {fhrec::CoverWeldSize, 2.625f, kTol, "T1"},
        {fhrec::DesignBoltLoad, 2.3125f, kTol, "T2"},
        {fhrec::RingT4, 2.625f, kTol, "T4 = T1"},
        {fhrec::RingRequired, 2.625f, kTol, "Tr"},
        {fhrec::RingThickness, 2.625f, kTol, "Tr + 0"},
        {fhrec::RingMawp, 195.82f, 0.05f, "the ring's thickness rule turned round"},
        {fhrec::InsideCorrosion, 0.125f, kTol, "ci"},
        {fhrec::DesignTemperature, 300.f, kTol, "design temperature"},
        {fhrec::RingAmbientAllowable, 17500.f, kTol, "ring allowable at ambient"},
        {fhrec::RingMaterial, kSteel, 0.f, "ring material"},
    };
    for (const Word& w : words) {
        SCOPED_TRACE(test::caseTrace(w.why, "worked by hand"));
        EXPECT_NEAR(rec(w.w), w.expected, w.tol) << "word " << w.w;
    }
    EXPECT_FLOAT_EQ(flangeOD_, 26.75f);
    // The flange of no cover goes through the load analysis once, as the floating head case
    // with the corroded outside diameter and the flange type 15 of a type code of 0.
    EXPECT_EQ(loadCalls_, 1);
    EXPECT_EQ(lastLoad_.IFLG, 3);
    EXPECT_FLOAT_EQ(lastLoad_.FDZ, 26.75f);
    EXPECT_FLOAT_EQ(lastLoad_.TFLTY, 15.f);
    // Flange thickness 1.5 + cf (1/8 in: both classes below 3 take input 35) = 1.625.
    EXPECT_NEAR(rec(fhrec::FlangeThickness), 1.625f, kTol);
    expectFiniteRecord();
}

// The backing ring's maximum allowable pressure, its thickness rule turned round, for the
// ring of the AES example (A 25.625, B 22.25, K = 1.151685, Y = 13.801073, hr' = 0.75, P0 =
// 300, S = 20000 for ring and flange, Sa = Sb = 25000, Ab = 32 x 0.202 = 6.464, Wm1 =
// 150597.65, Wm2 = 101287.15, Mo = 134819.43). One ring carries (t/nr)^2 B S / (f Y); the
// second seating load (101287.15/25000 + 6.464)/2 x 25000 = 131443.6 times 0.75 = 98582.7
// must stay within it at any pressure; operating P0 x allowed / Mo; seating: Am may reach
// 2 allowed / 0.75 / 25000 - 6.464, and P = P0 x that x 25000 / Wm1.
constexpr BackingRingRating kExampleRing{
    .P0 = 300.f, .B = 22.25f, .f = 2.f, .nr = 1.f, .Y = 13.801073f, .Sro = 20000.f,
    .Sra = 20000.f, .Sfa = 20000.f, .Sa = 25000.f, .Sb = 25000.f, .Ab = 6.464f,
    .Wm1 = 150597.65f, .Wm2 = 101287.15f, .arm = 0.75f, .Mo = 134819.43f};

TEST(BackingRingMawp, ThicknessRuleTurnedRound) {
    const BackingRingRating ring = kExampleRing;
    BackingRingRating two = ring;
    two.f = 0.75f;
    two.nr = 2.f;
    struct Case {
        const BackingRingRating* r;
        float t, expected, tol;
        const char* why;
    };
    const Case cases[] = {
        {&ring, 2.9375f, 309.56f, 0.05f,
         "2.9375^2 x 22.25 x 20000 / 27.602146 = 139114.7: operating 300 x 139114.7 / "
         "134819.43 = 309.56; seating Am up to 8.37490: 417.08"},
        {&ring, 2.5f, 213.35f, 0.05f,
         "allowed 100762.1: operating 224.22; seating Am up to 2 x 134349.5 / 25000 - 6.464 = "
         "4.28396: 300 x 4.28396 x 25000 / 150597.65 = 213.35"},
        {&two, 3.6f, 309.96f, 0.05f,
         "two rings of 1.8: 1.8^2 x 22.25 x 20000 / (0.75 x 13.801073) = 139293.5: 309.96"},
        {&ring, 2.f, 0.f, 0.f, "allowed 64487.7 below the second seating moment 98582.7"},
        {&ring, 0.f, 0.f, 0.f, "no thickness rates nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        EXPECT_NEAR(backingRingMawp(*c.r, c.t), c.expected, c.tol);
    }
}

// The MAP of the split ring: the new ring (a smaller bore, B 22.0, Y 14.5, its bearing arm
// 0.8125 and Mo 140000 at 300 psi, thickness 3.0625) rated at the test temperature, at least
// the corroded ring of the test above (2.9375 in) rated with the test temperature's
// allowables.
TEST(BackingRingMap, NewRingCarriesTheCorrodedRing) {
    const BackingRingRating hot = kExampleRing;
    BackingRingRating cold = hot;
    cold.B = 22.f;
    cold.Y = 14.5f;
    cold.arm = 0.8125f;
    cold.Mo = 140000.f;
    BackingRingRating coldHigher = cold;
    coldHigher.Sro = coldHigher.Sra = coldHigher.Sfa = 25000.f;
    struct Case {
        const BackingRingRating* cold;
        float expected;
        const char* why;
    };
    const Case cases[] = {
        {&cold, 309.56f,
         "new: 3.0625^2 x 22 x 20000 / 29 = 142297.5, 300 x 142297.5 / 140000 = 304.93 (seating "
         "375.86); the corroded ring at the same allowables 309.56 stands"},
        {&coldHigher, 386.95f,
         "allowables 25000 at the test temperature: new 300 x 177871.9 / 140000 = 381.16; "
         "corroded 300 x 173893.4 / 134819.43 = 386.95 (seating 601.83)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        EXPECT_NEAR(backingRingMap(*c.cold, 3.0625f, hot, 2.9375f), c.expected, 0.05f);
    }
}

// Two split rings: each ring is designed to what it carries, sqrt(0.75 W hr' Y/(B Sra)) =
// 1.60729 -> 1.625 (not half of twice that rounded, 3.21458 -> 3.25); the design rates the
// pair at twice that: one ring carries 1.625^2 x 23.125 x 17500 / (0.75 x 13.392697) =
// 106389.1, above W hr' = 104083.0; operating 150 x 106389.1 / 77327.2 = 206.37; seating: Am
// may reach 2 (106389.1 / 0.8125) / 25000 - 6.04 = 4.435236: 150 x 4.435236 x 25000 /
// 80633.4 = 206.27, the lower.
TEST_F(FloatingHead, TwoSplitRings) {
    input_(fhin::RingArrangement) = fhin::kTwoRings;
    run();
    EXPECT_NEAR(rec(fhrec::RingRequired), 1.625f, kTol);
    EXPECT_NEAR(rec(fhrec::RingThickness), 1.625f, kTol);
    EXPECT_NEAR(rec(fhrec::RingFactor), 0.75f, kTol);
    EXPECT_NEAR(rec(fhrec::RingMawp), 206.27f, 0.05f);
}

// The same head as a pull-through head in an SI run (mm, MPa): shell 635 x 9.525, so
// D = 615.95 and Dt = 615.95 - 9.525 = 606.425 -> 606 (down to 1 mm). P = 1, Sfo 120, bolts
// 172, y 52.4. The 3/4 in bolt: E = 20.6375 mm, C = 606 - 41.275 = 564.725 -> 564 (down, not
// 565); A = Dt = 606; Go = 564 - 19.05 - 12.7 = 532.25 -> 532 (not 533). te = (303 x
// sqrt(1/120) + 12.7)/25.4 = 1.5894, Bsmax = (1.5 + 6 x 1.5894/4.25) x 25.4 = 95.09 mm,
// n = 4 x int(3.1416 x 564/380.4) = 16; N = 9.525 -> 10 mm, b0 = 5 (G = 522), Wm2 =
// 3.1416 x 5 x 522 x 52.4 = 429666, Am = 2498 mm2 below Ab = 16 x 194.84 = 3117.
TEST_F(FloatingHead, PullThroughHeadInSiRunRoundsDown) {
    test::setUnits(e(), 2);
    rc(rc::LengthStep) = 1.f;
    rc(rc::StandardClearance) = 3.f;
    rc(rc::StartThickness) = 12.f;
    FhInput& in = input_;
    in(fhin::HeadForm) = fhin::kPullThrough;
    in(fhin::RingMaterial) = 0.f;
    in(fhin::ShellOD) = 635.f;
    in(fhin::ShellThickness) = 9.525f;
    in(fhin::TubePressure) = 1.f;
    in(fhin::ShellTemperature) = in(fhin::TubeTemperature) = 150.f;
    in(fhin::FlangeDesignAllowable) = in(fhin::FlangeAmbientAllowable) = 120.f;
    in(fhin::CoverDesignAllowable) = 120.f;
    in(fhin::BoltDesignAllowable) = in(fhin::BoltAmbientAllowable) = 172.f;
    in(fhin::GasketMaterial) = 0.f;
    in(fhin::GasketFactor) = 3.75f;
    in(fhin::SeatingStress) = 52.4f;
    in(fhin::BoltEstimate) = 19.05f;
    in(fhin::TubeCorrosion) = 3.f;
    e().store.out(fhrec::FacingColumn) = 2.f;
    run();
    EXPECT_NEAR(rec(fhrec::BoltSize), 19.05f, 1e-3f);
    EXPECT_NEAR(rec(fhrec::BoltCircle), 564.f, 1e-3f);
    EXPECT_NEAR(rec(fhrec::FlangeOD), 606.f, 1e-3f);
    EXPECT_NEAR(rec(fhrec::GasketOD), 532.f, 1e-3f);
    EXPECT_NEAR(rec(fhrec::BoltCount), 16.f, 0.f);
    EXPECT_NEAR(rec(fhrec::GasketWidth), 10.f, 1e-3f);
    // No backing ring on a pull-through head.
    EXPECT_EQ(rec(fhrec::RingRequired), 0.f);
    EXPECT_EQ(rec(fhrec::RingBearingDiameter), 0.f);
    expectFiniteRecord();
}

// Mode 1 rates the head new: every corrosion allowance is 0 whatever inputs 35, 36 and 47
// say, so the bore B equals Bu (23.125) and the load analysis rates (XMAWP 1).
TEST_F(FloatingHead, RatingNewTakesNoAllowances) {
    input_(fhin::Mode) = fhin::kRatingNew;
    input_(fhin::CoverOutsideCorrosion) = 0.25f;
    run();
    EXPECT_EQ(rec(fhrec::InsideCorrosion), 0.f);
    EXPECT_EQ(rec(fhrec::OutsideCorrosion), 0.f);
    EXPECT_EQ(rec(fhrec::FlangeCorrosion), 0.f);
    EXPECT_NEAR(rec(fhrec::Bore), 23.125f, kTol);
    EXPECT_NEAR(rec(fhrec::BoreUncorroded), 23.125f, kTol);
    EXPECT_FLOAT_EQ(lastLoad_.XMAWP, 1.f);
    EXPECT_NEAR(rec(fhrec::FlangeThickness), 1.5f, kTol);
}

// Rib length = ((passes + 2)/4, 1 for 3 or 4 passes, 0 for 1 or 2) x Gi, Gi = 23.125.
TEST_F(FloatingHead, PassPartitionRibFactor) {
    struct Case {
        float passes, ribLength;
        const char* why;
    };
    const Case cases[] = {
        {2.f, 0.f, "two passes: no ribs"},
        {4.f, 23.125f, "four passes: factor 1, the gasket inside diameter"},
        {6.f, 46.25f, "six passes: factor 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        fresh(false);
        input_(fhin::TubePasses) = c.passes;
        run();
        EXPECT_NEAR(rec(fhrec::RibLength), c.ribLength, kTol);
        // Rib width: half of 3/8 in (shell ID 24.25 above 23.5 in).
        EXPECT_NEAR(rec(fhrec::RibWidth), 0.1875f, kTol);
    }
}

// A metric run takes the ambient allowables at 70 F in degrees C, (70 - 32)/1.8 = 21.111,
// and at 20 C under the design-code families 2 and up; never at 70.
TEST_F(FloatingHead, MetricRunAmbientTemperature) {
    struct Case {
        float designCode, ambient;
        const char* why;
    };
    const Case cases[] = {
        {1.f, 21.1111f, "70 F in degrees C"},
        {2.f, 20.f, "design-code family 2: 20 C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "worked by hand"));
        fresh(false);
        test::setUnits(e(), 3);
        rc(rc::LengthStep) = 1.f;
        rc(rc::StandardClearance) = 3.f;
        rc(rc::StartThickness) = 12.f;
        rc(rc::DesignCodeCopy) = c.designCode;
        input_(fhin::FlangeAmbientAllowable) = 0.f;
        input_(fhin::ShellOD) = 635.f;
        input_(fhin::ShellThickness) = 9.525f;
        input_(fhin::ShellTemperature) = input_(fhin::TubeTemperature) = 150.f;
        input_(fhin::BoltEstimate) = 19.05f;
        lib_.calls.clear();
        run();
        std::vector<float> temperatures;
        for (const auto& call : lib_.calls)
            if (call.code == propcode::Allowable && call.material == kSteel)
                temperatures.push_back(call.temperature);
        ASSERT_EQ(temperatures.size(), 1u);
        EXPECT_NEAR(temperatures[0], c.ambient, 1e-3f);
        EXPECT_NEAR(rec(fhrec::FlangeAmbientAllowable), 17500.f, kTol);
    }
}

// Flange materials whose size bands name each other: the design restarts at most 10 times
// in all, with one status-log line, and the design of the last pass stands.
TEST_F(FloatingHead, AlternatingSizeBandsStopAfterTenPasses) {
    fresh(true);
    input_(fhin::FlangeMaterial) = kBandA;
    input_(fhin::FlangeDesignAllowable) = 0.f;
    run();
    EXPECT_EQ(statusLines("restarts stopped after 10 passes"), 1);
    EXPECT_EQ(bands_.bandQuestions, 10);
    EXPECT_FLOAT_EQ(flangeOD_, 26.75f);
    EXPECT_NEAR(rec(fhrec::RingRequired), 2.625f, kTol);
}

// Bolting materials whose size bands name each other: the chain of look-ups stops after 10
// with a status-log line, and the material then in hand gives the allowables.
TEST_F(FloatingHead, BoltingBandChainIsBounded) {
    lib_.values[{2600, propcode::BandMaterial}] = 2601.f;
    lib_.values[{2601, propcode::BandMaterial}] = 2600.f;
    lib_.materials[2600].values[propcode::Allowable] = 25000.f;
    lib_.materials[2601].values[propcode::Allowable] = 25000.f;
    input_(fhin::BoltDesignAllowable) = 0.f;
    input_(fhin::BoltAmbientAllowable) = 0.f;
    input_(fhin::BoltMaterial) = 2600.f;
    run();
    EXPECT_GE(statusLines("bolting size band look-ups stopped after 10"), 1);
    // Ten look-ups from 2600 end on 2600 again.
    EXPECT_EQ(rec(fhrec::BoltMaterial), 2600.f);
    EXPECT_EQ(rec(fhrec::BoltCount), 20.f);
}

// An empty bolt table: Error 3121 (value 1 the estimate, 0.75) on the bolting, the flange,
// the cover and the backing ring, each left undesigned, and the end of the step, with the
// ring's material, the design temperature and its ambient allowable written.
TEST_F(FloatingHead, EmptyBoltTableEndsTheStep) {
    e().materials.boltTable.count = 0;
    const auto posted = runPosts();
    test::expectMessages(posted, {{code::msgno::FloatBoltingNoSize, 0.75f, 0.f, "Error"},
                                  {code::msgno::FloatBoltingNoSize, 0.75f, 0.f, "Error"},
                                  {code::msgno::FloatBoltingNoSize, 0.75f, 0.f, "Error"},
                                  {code::msgno::FloatBoltingNoSize, 0.75f, 0.f, "Error"}});
    for (const long s : {slot::FloatHeadBolting, slot::RearCoverFlange, slot::RearCover,
                         slot::FloatHeadBackingRing})
        EXPECT_EQ(designStoppedBy(e(), s), code::msgno::FloatBoltingNoSize) << s;
    EXPECT_EQ(rec(fhrec::RingMaterial), static_cast<float>(kSteel));
    EXPECT_EQ(rec(fhrec::DesignTemperature), 300.f);
    EXPECT_EQ(rec(fhrec::RingAmbientAllowable), 17500.f);
    EXPECT_EQ(rec(fhrec::BoltCount), 0.f);
    EXPECT_EQ(loadCalls_, 0);
}

// An allowable that is neither given nor found (a material the library does not know)
// posts message 235 with the material number for the flange (18) or the bolting (102), and
// the step ends without a bolting design: the ring words 298 to 300 are still written.
TEST_F(FloatingHead, MissingAllowableEndsTheStep) {
    struct Case {
        long fhinWord;
        long ambientWord;
        float material;
        long materialWord;
        long component;
        const char* why;
    };
    const Case cases[] = {
        {fhin::FlangeDesignAllowable, fhin::FlangeAmbientAllowable, 9991.f, fhin::FlangeMaterial,
         18, "flange"},
        {fhin::BoltDesignAllowable, fhin::BoltAmbientAllowable, 9992.f, fhin::BoltMaterial, 102,
         "bolting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the step's rule"));
        fresh(false);
        input_(c.fhinWord) = 0.f;
        input_(c.ambientWord) = 0.f;
        input_(c.materialWord) = c.material;
        const auto posted = runPosts();
        bool found = false;
        for (const auto& p : posted)
            found |= p.number == code::msgno::FlangeWithoutMaterial && p.v1 == c.material &&
                     p.component == c.component;
        EXPECT_TRUE(found);
        EXPECT_EQ(rec(fhrec::BoltCount), 0.f);
        EXPECT_EQ(rec(fhrec::DesignTemperature), 300.f);
        EXPECT_EQ(loadCalls_, 0);
        expectFiniteRecord();
    }
}

// A bolt estimate of 1.5 in lies beyond the table (largest 1 in): message 210 with the
// estimate itself, and the design starts at the largest size.
TEST_F(FloatingHead, EstimateBeyondTheTable) {
    input_(fhin::BoltEstimate) = 1.5f;
    const auto posted = runPosts();
    test::expectMessages(posted, {{code::msgno::FloatBoltLarge, 1.5f, 0.f, "Limit"}});
    EXPECT_EQ(rec(fhrec::BoltSize), 1.f);
}

// A table of the two smallest sizes, a seating stress ten times higher (76000 psi) and the
// estimate 5/8 in: the 5/8 in bolts stay short, the next index passes the end of the table
// (210 with the largest diameter, 5/8 in), the last trial stands and message 244 reports
// Am above Ab.
TEST_F(FloatingHead, EndOfTheBoltTable) {
    e().materials.boltTable.count = 2;
    lib_.materials[kGasket].secondData[2] = 76000.f;
    input_(fhin::BoltEstimate) = 0.625f;
    const auto posted = runPosts();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].number, code::msgno::FloatBoltLarge);
    EXPECT_NEAR(posted[0].v1, 0.625f, kTol);
    EXPECT_EQ(posted[1].number, code::msgno::NoFeasibleBolting);
    EXPECT_GT(posted[1].v1, posted[1].v2);
    EXPECT_EQ(rec(fhrec::BoltSize), 0.625f);
    expectFiniteRecord();
}

// A shell of 1e8 in: the bolt area the gasket needs (Am near 1.8e7 in^2 at y = 7600 psi)
// wants some 1.4e8 bolts of 3/4 in, beyond the count at which four more bolts no longer
// change a single-precision count (2^26). Each size's count search stops with a status-log
// line, the sizes 3/4, 7/8 and 1 in from the estimate to the end of the table are tried,
// message 210 names the largest (1 in) and message 244 reports Am above Ab; the step ends,
// for a split-ring and a pull-through head alike.
TEST_F(FloatingHead, BoltCountOfAHugeShellIsBounded) {
    struct Case {
        float form;
        const char* why;
    };
    const Case cases[] = {{fhin::kSplitRing, "split-ring head"},
                          {fhin::kPullThrough, "pull-through head"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, "the search's bound"));
        fresh(false);
        input_(fhin::HeadForm) = c.form;
        input_(fhin::ShellOD) = 1e8f;
        const auto posted = runPosts();
        EXPECT_EQ(statusLines("bolt count search of bolt size"), 3);
        bool table = false, shortArea = false;
        for (const auto& p : posted) {
            table |= p.number == code::msgno::FloatBoltLarge && p.v1 == 1.f;
            shortArea |= p.number == code::msgno::NoFeasibleBolting && p.v1 > p.v2;
        }
        EXPECT_TRUE(table);
        EXPECT_TRUE(shortArea);
        EXPECT_EQ(rec(fhrec::BoltSize), 1.f);
    }
}

// A dish-only cover whose dish radius L = 10 is too small for B = 23.125 (4 L^2 = 400 below
// B^2 = 534.8): the dish meets the bore at no real angle, so there is no least flange
// thickness of the dish to compare with: Error 3402 names L = 10 and B = 23.125 (not
// message 142, whose text says the flange is thinner than the dish needs), and no NaN.
TEST_F(FloatingHead, DishWithoutAngleNamesRadiusAndBore) {
    input_(fhin::CoverForm) = 1.f;
    dishRadius_ = 10.f;
    const auto posted = runPosts();
    test::expectMessages(posted, {{code::msgno::DishWithoutThrust, 10.f, 23.125f, "Error"}});
    expectFiniteRecord();
    EXPECT_EQ(rec(fhrec::DishRadius), 10.f);
}

// A given joint whose 8 bolts of 3/4 in are short (Ab = 2.416 below Am = 4.20817): message
// 212 and the count stays 8; W = (4.20817 + 2.416)/2 x 25000 = 82802.1.
TEST_F(FloatingHead, GivenJointWithShortBoltArea) {
    FhInput& in = input_;
    in(fhin::FlangeOD) = 26.75f;
    in(fhin::BoltCircle) = 25.125f;
    in(fhin::BoltCount) = 8.f;
    in(fhin::BoltSize) = 0.75f;
    in(fhin::GasketOD) = 23.875f;
    in(fhin::GasketWidth) = 0.375f;
    const auto posted = runPosts();
    test::expectMessages(posted, {{code::msgno::BoltsBelowSeating, 4.20817f, 2.416f, "Error"}});
    EXPECT_EQ(rec(fhrec::BoltCount), 8.f);
    EXPECT_NEAR(rec(fhrec::FlangeOD), 26.75f, kTol);
    EXPECT_NEAR(rec(fhrec::BoltCircle), 25.125f, kTol);
    EXPECT_NEAR(rec(fhrec::DesignBoltLoad + fhrec::kCopyOffset), 82802.1f, 1.f);
}

// A dish-only cover (t = 1/2, L = 24) whose flange ring passes at the first thickness. The
// moment factor of Appendix 1-6(g) is (A + B)/(A - B) = 49.875/3.625 = 13.758621 (A =
// 26.75, B = 23.125): T = sqrt(13.758621 W hG/(Sfa B)) = sqrt(13.758621 x 104083.0/(17500 x
// 23.125)) = 1.88112 -> 1.9375. beta1 = arcsin(23.125/(48 + 0.5 - 0.25)) = 28.638 deg, cos =
// 0.877669; h0 = 0.96875 - 0.5/(2 x 0.877669) - 0.0625 = 0.62140 -> hr = 0.5625. HD =
// 0.7853982 x 23.125^2 x 150 = 63000.6, Hr = HD cot beta1 = 115369.0; Mo = 63000.6 x 1 +
// 15573.0 x 0.8125 + 2059.8 x 0.90625 = 77520.4; Mop = |Mo - Hr hr| = 12625.3. Sr = 150 x
// 23.125 x sqrt(2304 - 534.77)/(4 x 1.9375 x 3.625) = 5193.5; spacing 3.1416 x 25.125/20 =
// 3.9466 below 1.5 + 6 x 1.9375/4.25 = 4.2353: Cf = 1. 13.758621/(T^2 B) = 0.158493:
// operating 5193.5 + 0.158493 x 12625.3 = 7194.5, seating 0.158493 x W hG (104083.0) =
// 16496.4, both within 17500. Word 31 = 1.9375 + 1/8 = 2.0625; 72 = 1.03125 + 0.5625.
TEST_F(FloatingHead, DishOnlyCoverPassesAtFirstThickness) {
    input_(fhin::CoverForm) = 1.f;
    dishThickness_ = 0.5f;
    dishRadius_ = 24.f;
    const auto posted = runPosts();
    EXPECT_TRUE(posted.empty());
    struct Word {
        long w;
        float expected;
        float tol;
        const char* why;
    };
    const Word words[] = {
        {fhrec::DishFlangeRequired, 1.9375f, kTol, "T, the seating thickness rounded up"},
        {fhrec::FlangeThickness, 2.0625f, kTol, "T + cf rounded up"},
        {fhrec::DishLeverArm, 0.5625f, kTol, "hr = h0 rounded down"},
        {fhrec::DishArmSum, 1.59375f, kTol, "T31/2 + hr"},
        {fhrec::DishArmDiff, 0.46875f, kTol, "T31/2 - hr"},
        {fhrec::DishAngle, 28.638f, 2e-3f, "beta1 in degrees"},
        {fhrec::RadialForce, 115369.f, 3.f, "Hr = HD cot beta1"},
        {fhrec::ThrustStress, 5193.5f, 0.5f, "Sr"},
        {fhrec::DishOperatingStress, 7194.5f, 1.f, "operating stress"},
        {fhrec::DishSeatingStress, 16496.4f, 2.f, "seating stress"},
        {fhrec::DishShellStress, 0.f, kTol, "no shell-side pressure"},
        {fhrec::DishDesignMoment, 104083.0f, 2.f, "max(Mop, W hG Sfo/Sfa)"},
        {fhrec::DishMop + fhrec::kCopyOffset, 12625.3f, 2.f, "Mop (copy)"},
        {fhrec::DishRadius, 24.f, kTol, "L of the cover"},
        {fhrec::EdgeDistanceWeld, 1.f, kTol, "(C - B)/2"},
        {fhrec::EdgeDistanceArm, 1.f, kTol, "(C - B)/2"},
        {fhrec::DishK, 1.156757f, 5e-6f, "K = A/B"},
        {fhrec::DishY, 13.758621f, 5e-5f, "the moment factor (A + B)/(A - B)"},
    };
    for (const Word& w : words) {
        SCOPED_TRACE(test::caseTrace(w.why, "worked by hand"));
        EXPECT_NEAR(rec(w.w), w.expected, w.tol) << "word " << w.w;
    }
    EXPECT_EQ(loadCalls_, 0);
}

// The dish-only cover above rated at the design temperature with its flange as built, 2.0625
// less cf = 1.9375: the maximum allowable pressure of the ring by Appendix 1-6(g). Every load
// but the seating load grows with P: the operating stress 7194.5 at 150 psi reaches Sfo =
// 17500 at 150 x 17500/7194.5 = 364.86. Seating: 0.158493 W hG Cf <= 17500 with hG =
// (25.125 - 23.5)/2 = 0.8125 holds while W <= 17500/(0.158493 x 0.8125) = 135895.5, so Am
// <= 2 x 135895.5/25000 - 6.04 = 4.831637 (above Wm2/Sa = 4.208172): Wm1 = 80633.4 P/150 <=
// 4.831637 x 25000 gives P = 224.70, the lower: the ring's MAWP.
TEST_F(FloatingHead, DishFlangeRingRatedByAppendix16) {
    input_(fhin::CoverForm) = 1.f;
    input_(fhin::Mode) = fhin::kRatingHot;
    input_(fhin::FlangeThickness) = 2.0625f;
    dishThickness_ = 0.5f;
    dishRadius_ = 24.f;
    run();
    EXPECT_NEAR(rec(fhrec::DishFlangeRequired), 1.9375f, kTol);
    EXPECT_NEAR(rec(fhrec::DishOperatingStress), 7194.5f, 1.f);
    EXPECT_NEAR(rec(fhrec::FlangeMawp), 224.70f, 0.05f);
}

// A flange allowable of 1 psi never lets the dish-only flange ring pass: the thickness
// search stops after its bound with a status-log line and message 81 reports it.
TEST_F(FloatingHead, DishFlangeThatNeverPassesIsBounded) {
    input_(fhin::CoverForm) = 1.f;
    input_(fhin::FlangeDesignAllowable) = 1.f;
    dishRadius_ = 24.f;
    const auto posted = runPosts();
    bool overstress = false;
    for (const auto& p : posted) overstress |= p.number == code::msgno::DishFlangeOverstress;
    EXPECT_TRUE(overstress);
    EXPECT_EQ(statusLines("flange ring thickness search stopped"), 1);
    expectFiniteRecord();
}

}  // namespace floathead_test
}  // namespace
}  // namespace kalvo
