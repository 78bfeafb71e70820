// The forming-strain page: the strain limit of each formed part by UCS-79 for P-No. 1
// group 1 and 2 steels (40 %, 5 % above 0.625 in, for a head thinned by more than 10 % of
// its thickness and in special service), the fixed limits of FSTLIM, the mark and Note 909
// of a strain over its limit, the forming radius of cylinders and covers, and the fifteen
// rows of the page.

#include "closing/forming_strain.h"
#include "closing/steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "closing/closing_bench.h"
#include "closing/report_bench.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/state.h"

namespace kalvo {
namespace {
namespace forming_strain_test {

constexpr long kPNo1 = 1101;    // P-No. 1 group 1, class 1
constexpr long kEn10028 = 1102;  // P-No. 1 group 1, named after EN 10028
constexpr long kAlloy = 1103;    // class 3; its UNS number set by the test

// Fields of the page: the two length units, then 7 per row.
constexpr std::size_t kHead = 2, kRow = 7;
constexpr std::size_t field(std::size_t row, std::size_t f) {
    return kHead + kRow * row + f;
}

class FormingStrain : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::map<long, float> pNo1{{matprop::TypeIndex, 1.f}, {matprop::PNumber, 100.f},
                                         {matprop::PGroup, 1.f}};
        b_.lib.materials[kPNo1] = {.generalData = pNo1, .name = "SA-516 70"};
        b_.lib.materials[kEn10028] = {.generalData = pNo1, .name = "P265GH EN 10028-2"};
        b_.lib.materials[kAlloy] = {.generalData = {{matprop::TypeIndex, 3.f}},
                                    .name = "SB-443",
                                    .uns = "N06625"};
    }
    // A shell (slot 1) of OD 24 in.
    void shell(float t, float strain, long material = kPNo1) {
        b_.M(col::Material, slot::Shell) = static_cast<float>(material);
        b_.M(col::Thickness, slot::Shell) = t;
        b_.M(col::OD, slot::Shell) = 24.f;
        b_.M(cells::cylinder::FormingStrain, slot::FormingStrain(slot::Shell)) = strain;
    }
    // The front cover (5): t 0.5, knuckle radius 4 in its head record 1, strain 3.
    void frontCover(float thinning) {
        b_.M(col::Material, slot::FrontCover) = static_cast<float>(kPNo1);
        b_.M(col::Thickness, slot::FrontCover) = 0.5f;
        b_.e.div2.recB(1)(div2w::CoverKnuckleRadius) = 4.f;
        b_.M(cells::cylinder::FormingStrain, slot::FormingStrain(slot::FrontCover)) = 3.f;
        b_.M(cells::cover::FormingAllowance, slot::FrontCover) = thinning;
    }
    std::string run() {
        b_.pages.clear();
        return b_.results([&] { RFSTRN(b_.e, "DO ", 3); });
    }
    std::vector<std::string> page() { return b_.page(0); }

    test::ReportBench b_;
};

TEST_F(FormingStrain, PNo1ShellLimitByThickness) {
    shell(0.625f, 6.213f);
    std::string res = run();
    auto p = page();
    ASSERT_EQ(p.size(), kHead + 15 * kRow + 1);
    EXPECT_EQ(p[field(0, 1)], "SA-516 70");
    // R = 24 / 2 - 0.625 / 2 = 11.6875.
    EXPECT_NEAR(std::stof(p[field(0, 3)]), 11.6875f, 1e-4f);
    EXPECT_EQ(p[field(0, 5)], "40") << "0.625 in is not above 0.625 in";
    EXPECT_EQ(p[field(0, 6)], "");
    EXPECT_TRUE(test::messageLines(res).empty());
    EXPECT_EQ(p.back(), "") << "no row marked: no note";

    shell(0.6875f, 6.213f);
    res = run();
    p = page();
    EXPECT_EQ(p[field(0, 5)], "5");
    EXPECT_EQ(p[field(0, 6)], "*");
    // 6.213 rounded up to 0.01: 6.22.
    EXPECT_EQ(test::messageLines(res),
              std::vector<std::string>{"Message,Note; 909; 1;6.220000; 0;5.000000; 0,0"});
    EXPECT_EQ(b_.rc(rc::CurrentComponent), 0.f);
    EXPECT_NE(p.back(), "") << "the heat-treatment note";
    b_.expectPagesFit();
}

TEST_F(FormingStrain, ThinnedHeadGetsTheReducedLimit) {
    // 0.12 t = 0.06 > 0.1 t = 0.05: 5 %; 0.08 t = 0.04: 40 %. R = 4 + 0.5 / 2 = 4.25.
    frontCover(0.06f);
    run();
    auto p = page();
    EXPECT_NEAR(std::stof(p[field(0, 3)]), 4.25f, 1e-4f);
    EXPECT_EQ(p[field(0, 5)], "5");
    frontCover(0.04f);
    run();
    EXPECT_EQ(page()[field(0, 5)], "40");
}

TEST_F(FormingStrain, RearCoverOfTypeFiveTakesItsCrownRadius) {
    b_.M(col::Material, slot::RearCover) = static_cast<float>(kPNo1);
    b_.M(col::Thickness, slot::RearCover) = 0.5f;
    b_.M(col::TypeCode, slot::RearCover) = 5.f;
    b_.e.div2.recB(2)(div2w::CoverCrownRadius) = 30.f;
    b_.e.div2.recB(2)(div2w::CoverKnuckleRadius) = 3.f;
    b_.M(cells::cylinder::FormingStrain, slot::FormingStrain(slot::RearCover)) = 1.f;
    run();
    EXPECT_NEAR(std::stof(page()[field(0, 3)]), 30.25f, 1e-4f) << "30 + 0.5 / 2";
}

TEST_F(FormingStrain, SpecialServiceByExchangerKind) {
    // Tube-side special service only (id 132 = 2): a U-tube unit (kind 2) takes it for every
    // part, a fixed-tubesheet unit (kind 1) only for the tube-side parts.
    shell(0.625f, 3.f);
    b_.in(in::TubeSideFullRadiography) = 2.f;
    b_.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::UTube);
    run();
    EXPECT_EQ(page()[field(0, 5)], "5");
    b_.M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::FixedTubesheets);
    run();
    EXPECT_EQ(page()[field(0, 5)], "40");
}

TEST_F(FormingStrain, FixedLimitsAreNeverMarked) {
    struct Case {
        const char* name;
        long material;
        const char* uns;
        const char* limit;
    };
    const Case cases[] = {
        {"EN 10028 steel keeps 5 %", kEn10028, "", "5"},
        {"class 3, N06625", kAlloy, "N06625", "10"},
        {"class 3, N06022", kAlloy, "N06022", "15"},
        {"class 3, S30400: no limit", kAlloy, "S30400", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b_.lib.materials[kAlloy].uns = c.uns;
        shell(0.625f, 20.f, c.material);
        const std::string res = run();
        const auto p = page();
        EXPECT_EQ(p[field(0, 5)], c.limit);
        EXPECT_EQ(p[field(0, 6)], "");
        EXPECT_TRUE(test::messageLines(res).empty());
    }
}

TEST_F(FormingStrain, PartsWithoutStrainRadiusOrThicknessAreLeftOut) {
    shell(0.625f, 0.f);
    run();
    const auto p = page();
    ASSERT_EQ(p.size(), kHead + 15 * kRow + 1);
    for (std::size_t f = kHead; f < p.size(); ++f) EXPECT_EQ(p[f], "") << f;
}

TEST_F(FormingStrain, EveryFormedPartIsCheckedThoughOnlyFifteenArePrinted) {
    // Slots 1 to 7 and necks 61 to 70, each P-No. 1 of 0.6875 in with 6.213 %: 17 parts.
    for (long s = slot::Shell; s <= slot::ShellCover; ++s) {
        b_.M(col::Material, s) = static_cast<float>(kPNo1);
        b_.M(col::Thickness, s) = 0.6875f;
        b_.M(col::OD, s) = 24.f;
        b_.M(cells::cylinder::FormingStrain, slot::FormingStrain(s)) = 6.213f;
    }
    for (long n = 1; n <= 3; ++n) b_.e.div2.recB(n)(div2w::CoverKnuckleRadius) = 4.f;
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long s = slot::NozzleNeck(n);
        b_.M(col::Material, s) = static_cast<float>(kPNo1);
        b_.M(col::Thickness, s) = 0.6875f;
        b_.M(col::OD, s) = 10.f;
        b_.M(cells::nozzle::NeckFormingStrain, slot::NozzleDome(n)) = 6.213f;
    }
    const std::string res = run();
    EXPECT_EQ(page().size(), kHead + 15 * kRow + 1);
    const auto messages = test::messageLines(res);
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Message,Note; 909;70;6.220000; 0;5.000000; 0,0"),
              messages.end())
        << "neck 70 is checked";
    long lines = 0;
    for (const auto& l : b_.tree.host.logs) lines += l.find("RFSTRN") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

struct Limit {
    const char* material;
    const char* uns;
    float limit;
    int found;
};

TEST(Fstlim, LimitsByStandardAndUnsNumber) {
    const Limit cases[] = {
        {"P265GH EN 10028-2", "      ", 5.f, 1},
        {"N06022", "N06022", 15.f, 1},
        {"N08811", "N08811", 10.f, 1},
        {"N06625", "N06625", 10.f, 1},
        {"S30400", "S30400", 99.f, 0},
        {"SA-516 70", "      ", 99.f, 0},
    };
    for (const Limit& c : cases) {
        SCOPED_TRACE(c.material);
        float limit = 99.f;
        int found = 0;
        FSTLIM(c.material, limit, c.uns, found);
        EXPECT_EQ(limit, c.limit);
        EXPECT_EQ(found, c.found);
    }
}

}  // namespace forming_strain_test
}  // namespace
}  // namespace kalvo
