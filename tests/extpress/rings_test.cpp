// Stiffening rings, worked by hand for a shell Do 48, tn 0.5, no allowances, spacing 60,
// P 15 psi at 100 F, shell and ring on a test chart whose 100 F curve is the elastic line
// B = A x 29e6/2 between A 1e-5 and 1e-4:
//   ring 0.5 x 4: As = 2, t + As/Ls = 0.53333; B = 0.75 x 15 x 48 / 0.53333 = 1012.5;
//   A = 2 B / 29e6 = 6.98276e-5; Is = 48^2 x 60 x 0.53333 x A / 14 = 0.367732;
//   I's = ... / 10.9 = 0.472316; w = 1.1 sqrt(48 x 0.5) = 5.38888; ring inertia
//   0.5 x 4^3/12 = 2.66667; strip area 2.69444 at 0.25, ring 2 at 2.5:
//   yc = (0.67361 + 5)/4.69444 = 1.20858; I' = 2.69444 x 0.95858^2 + 2 x 1.29142^2 +
//   2.66667 + 5.38888 x 0.125/12 = 8.53419.

#include "extpress/rings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "extpress_setup.h"
#include "support/fakes/page_recorder.h"
#include "support/record_writer.h"

namespace kalvo {
namespace {
namespace rings_test {

constexpr long kMat = 5001;  // chart 201

class Rings : public ::testing::Test {
  protected:
    void SetUp() override {
        b.lib.materials[kMat].generalData = {{18, 201.f}};
        test::RecordWriter w(1088, 85);
        test::writeChart(w, 11,
                         {{100.f, 29.f, {{1e-5f, 145.f}, {1e-4f, 1450.f}, {1e-3f, 12000.f}}}});
        w.write(b.pda("V_EXPCHR.PDA"));
        Engine& e = b.e;
        e.run.rc(rc::LengthStep) = 0.0625f;
        e.run.rc(rc::ShellSideExtPressure) = 15.f;
        e.master.M(col::OD, slot::Shell) = 48.f;
        e.master.M(col::Material, slot::Shell) = kMat;
        e.master.M(col::Material, 184) = kMat;
        CompRecord& r = e.store.out;
        r(4) = 0.5f;
        r(5) = 48.f;
        r(57) = 60.f;
        r(59) = 100.f;
        r(98) = 0.5f;
        r(119) = 3.f;
    }
    test::Bench b;
};

TEST_F(Rings, GivenRingLargeEnough) {
    CompRecord& r = b.e.store.out;
    r(151) = 0.5f;
    r(150) = 4.f;
    EXPECT_TRUE(STFRNG(b.e, slot::Shell));
    EXPECT_NEAR(r(133), 1012.5f, 0.01f);
    EXPECT_NEAR(r(132), 6.98276e-5f, 1e-9f);
    EXPECT_NEAR(r(135), 0.367732f, 1e-4f);
    EXPECT_NEAR(r(136), 0.472316f, 1e-4f);
    EXPECT_NEAR(r(138), 2.66667f, 1e-4f);
    EXPECT_NEAR(r(137), 5.38888f, 1e-4f);
    EXPECT_NEAR(r(144), 1.20858f, 1e-4f);
    EXPECT_NEAR(r(148), 8.53419f, 1e-3f);
    EXPECT_EQ(r(124), 3.f);
    EXPECT_FALSE(test::posted(b.e, 343));
    EXPECT_EQ(b.e.master.M(col::OD, 184), 56.f);
    EXPECT_EQ(b.e.master.M(col::ID, 184), 48.f);
    EXPECT_EQ(b.e.master.M(col::Thickness, 184), 0.5f);
    EXPECT_EQ(b.e.master.M(6, 184), 4.f);
}

TEST_F(Rings, GivenRingTooSmall) {
    // Ring 0.25 x 1: inertia 0.020833 < Is 0.36773 (Is = 1.5 P Do^3 Ls/(14 E) on the
    // elastic line, whatever the ring area); I' 0.20565 < I's 0.47232.
    CompRecord& r = b.e.store.out;
    r(151) = 0.25f;
    r(150) = 1.f;
    // Its spacing does not count: the caller checks the shell over its whole length.
    EXPECT_FALSE(STFRNG(b.e, slot::Shell));
    EXPECT_NEAR(r(138), 0.020833f, 1e-5f);
    EXPECT_NEAR(r(135), 0.367732f, 1e-4f);
    EXPECT_NEAR(r(148), 0.20565f, 1e-4f);
    // Posted on the shell they stiffen.
    EXPECT_TRUE(test::posted(b.e, 343, slot::Shell));
    EXPECT_TRUE(test::posted(b.e, 511, slot::Shell));
}

TEST_F(Rings, NoGivenRingStartsAtTheShellThickness) {
    STFRNG(b.e, slot::Shell);
    const CompRecord& r = b.e.store.out;
    EXPECT_EQ(r(126), 0.5f);  // 0.5 x 4 carries Is at once
    EXPECT_EQ(r(127), 4.f);
}

TEST_F(Rings, NoSpacingNoRing) {
    CompRecord& r = b.e.store.out;
    r(57) = 0.f;
    EXPECT_FALSE(STFRNG(b.e, slot::Shell));
    EXPECT_EQ(r(126), 0.f);
    EXPECT_FALSE(b.tree.host.logs.empty());
}

}  // namespace rings_test
}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {
namespace rings_test {

TEST(RingReport, PageOfTwentyEightFields) {
    struct Case {
        int units;
        const char* label;
    };
    for (const Case& c : {Case{2, "MM**4"}, Case{1, "in**4"}}) {
        SCOPED_TRACE(c.label);
        test::Bench b;
        b.fresh(c.units);
        test::PageRecorder pages;
        b.e.platform.setPages(&pages);
        CompRecord& r = b.e.store.in;
        r(135) = 0.367732f;  // Is above the ring's inertia, I's above I': the warning line
        r(136) = 0.472316f;
        r(138) = 0.020833f;
        r(148) = 0.20565f;
        RSTRNG(b.e, "D", 0, 0);
        b.e.platform.setPages(nullptr);
        ASSERT_EQ(pages.pages.size(), 1u);
        const std::string& line = pages.pages[0].valueLine;
        EXPECT_EQ(pages.pages[0].key.substr(0, 8), "V_AC0067");
        const auto end = line.find('\x19');
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(std::count(line.begin(), line.begin() + static_cast<long>(end), '\x03'), 28);
        EXPECT_NE(line.find(c.label), std::string::npos);
    }
}

}  // namespace rings_test
}  // namespace
}  // namespace kalvo
