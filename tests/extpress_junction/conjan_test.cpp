// Division 2 junction analysis of the kettle reducer: coefficient rows and coefficients,
// forces and stresses, the knuckled junction, and the report pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/cells/kettle.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "extpress/conjan.h"
#include "junction_setup.h"
#include "report/tokens.h"
#include "support/fakes/page_recorder.h"

namespace kalvo {
namespace {
namespace conjan_test {

struct Analysis : test::JunctionEngine {
    // The reducer: large-end inside diameter, small-end inside diameter, thicknesses of the
    // cone, the kettle cylinder and the shell, corrosion, half-apex angle.
    void reducer(float DL, float DS, float tCone, float tLarge, float tSmall, float c,
                 float alpha) {
        auto& M = e->master;
        M.M(col::Material, slot::KettleReducer) = test::kPlate;
        M.M(col::ID, slot::KettleReducer) = DL;
        M.M(cells::kettle::ReducerSmallEndID, slot::KettleReducer) = DS;
        M.M(col::Thickness, slot::KettleReducer) = tCone;
        M.M(col::Thickness, slot::KettleCylinder) = tLarge;
        M.M(col::Thickness, slot::Shell) = tSmall;
        M.M(cells::kettle::ReducerAllowance, slot::KettleReducer) = c;
        M.M(cells::kettle::ReducerHalfApexAngle, slot::KettleReducer) = alpha;
        e->run.rc(rc::ShellSideDesignPressure) = 150.f;
        e->div2.recA(1)(div2w::Allowable) = 20000.f;
        e->div2.kettle(div2w::Allowable) = 20000.f;
    }
    ConeJunctionState& s() { return e->extpress.coneJunction; }
    KnuckleJunctionState& k() { return e->extpress.knuckleJunction; }
};

// R_L / t_L = 100 (R_L 37.5, t_L 0.375: H_L = 10), alpha 30, tau = 1.0, P 150:
//   x = ln 10 = 2.302585, y = ln tan 30 = -0.549306; f with set A, ratio-1.0 column,
//   term by term: -3.065534 + 8.387736 - 0.444964 - 1.172737 - 0.024689 - 0.044335
//   + 0.314663 + 0.002555 + 0.001460 + 0.016271 = 3.970426; C_LPM = -exp(f) = -53.007
//   M_P = 150 * 0.375^2 * C_LPM = -1118.1
//   beta = (3 (1 - 0.09) / (37.5^2 0.375^2))^(1/4) = (2.73 / 197.7539)^(1/4) = 0.34278
//   (Poisson's ratio 0 in the record is taken as 0.3)
TEST(JunctionAnalysis, LargeEndCoefficientAndPressureMoment) {
    Analysis a;
    a.reducer(75.f, 60.f, 0.375f, 0.375f, 0.375f, 0.f, 30.f);
    CONJAN(*a.e, "DO ", "KETTLE REDUCER", kJunctionAnalyse);
    EXPECT_NEAR(a.s().HL, 10.f, 1e-5f);
    EXPECT_NEAR(a.s().CLPM, -53.007f, 2e-3f);
    EXPECT_NEAR(a.s().largeCyl.MP[0], -1118.1f, 0.1f);
    EXPECT_NEAR(a.s().largeCyl.beta, 0.34278f, 1e-5f);
    EXPECT_FLOAT_EQ(a.s().nu, 0.3f);
    EXPECT_FLOAT_EQ(a.s().largeCyl.Kpc, 1.f);
    // No end loads: the two signs give the same results.
    EXPECT_EQ(a.s().XL[0][0], 0.f);
    EXPECT_EQ(a.s().largeCyl.tmPlus[0][0], a.s().largeCyl.tmPlus[0][1]);
    // Large-end cylinder hoop force: P R + 2 beta R (Q - beta M), j = 1, case 1
    const auto& c = a.s().largeCyl;
    const float Ntheta = 150.f * 37.5f + 2.f * c.beta * 37.5f * (c.Q[0][0] - c.beta * c.M[0][0]);
    EXPECT_NEAR(c.Ntheta[0][0], Ntheta, std::abs(Ntheta) * 1e-6f);
    EXPECT_NEAR(c.sm[0][0], 150.f * 37.5f / 2.f / 0.375f, 1e-2f) << "P R / 2 over t";
    for (const JunctionSide* side : {&a.s().largeCyl, &a.s().largeCone, &a.s().smallCyl,
                                     &a.s().smallCone})
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                EXPECT_TRUE(std::isfinite(side->tmMinus[i][j]));
                EXPECT_TRUE(std::isfinite(side->smPlus[i][j]));
            }
}

// Coefficient rows at the thickness ratio: end columns outside 1.0 to 2.0, a column at its
// own ratio, the mean between 1.25 and 1.5 at 1.375; row 11 of the ten-row sets stays 0.
TEST(JunctionAnalysis, CoefficientRowsAtTheThicknessRatio) {
    struct Case { float tau, rowA1, rowE1; const char* source; };
    const Case cases[] = {
        {0.9f, -3.065534f, -9.615764f, "the ratio-1.0 column"},
        {1.375f, -3.127193f, -10.8231515f, "(-3.113501 - 3.140885)/2, (-10.115298 - 11.531005)/2"},
        {1.5f, -3.140885f, -11.531005f, "the ratio-1.5 column"},
        {2.4f, -3.115764f, -18.457733f, "the ratio-2.0 column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Analysis a;
        a.reducer(75.f, 60.f, 0.4f * c.tau, 0.4f, 0.4f, 0.f, 30.f);
        CONJAN(*a.e, "DO ", "R", kJunctionAnalyse);
        EXPECT_NEAR(a.s().rows[0][0], c.rowA1, 1e-5f);
        EXPECT_NEAR(a.s().rows[4][0], c.rowE1, 1e-5f);
        for (std::size_t set : {0u, 1u, 4u, 7u}) EXPECT_EQ(a.s().rows[set][10], 0.f);
    }
}

// A half-apex angle of 6 is analysed as 10; the master array keeps 6.
TEST(JunctionAnalysis, SmallAngleAnalysedAsTen) {
    Analysis a;
    a.reducer(75.f, 60.f, 0.5f, 0.5f, 0.5f, 0.f, 6.f);
    CONJAN(*a.e, "DO ", "R", kJunctionAnalyse);
    EXPECT_FLOAT_EQ(a.s().alpha, 10.f);
    EXPECT_FLOAT_EQ(a.e->master.M(cells::kettle::ReducerHalfApexAngle, slot::KettleReducer), 6.f);
    EXPECT_NEAR(a.s().B, std::tan(10.f * 3.1415927f / 180.f), 1e-6f);
}

// alpha 30, D_L 48, c 0.125, r_k 3, cone and large cylinder 0.5, P 150, no end loads:
//   R_L = 24.125, r_k' = 3.125, t_k = t_L = 0.375; sqrt(tan a / a) = 1.050084
//   L_k = 1.4 sqrt((21 * 1.050084 + 3.125) 0.375) = 4.3017; alpha r_k' = 1.6362: compact
//   R_c = 21 / cos 30 + 3.125 = 27.3737; R_m = 21 * 1.050084 + 3.125 = 25.1766
//   sigma_theta: numerator 16827.97 - 18712.4 = -1884.4, denominator
//   0.7 (1.12793 + 1.20147) + 0.61359 = 2.24417: -839.68; sigma_s = 150 R_m / 0.75 = 5035.32
TEST(KnuckleJunction, CompactKnuckle) {
    Analysis a;
    a.reducer(48.f, 40.f, 0.5f, 0.5f, 0.5f, 0.125f, 30.f);
    a.e->input.cell(in::KnuckleRadiusLargeEnd) = 3.f;
    CONJAN(*a.e, "DO ", "R", kJunctionAnalyse);
    const KnuckleJunctionState& k = a.k();
    EXPECT_NEAR(k.alpha, 0.5235988f, 1e-6f);
    EXPECT_NEAR(k.Lk, 4.3017f, 1e-4f);
    EXPECT_NEAR(k.arc, 1.6362f, 1e-4f);
    EXPECT_TRUE(k.compact);
    EXPECT_NEAR(k.Rc[0], 27.3737f, 1e-4f);
    EXPECT_NEAR(k.Rm[0], 25.1766f, 1e-4f);
    EXPECT_NEAR(k.stheta[0][0], -839.68f, 839.68f * 1e-5f);
    EXPECT_NEAR(k.stheta[0][1], -839.68f, 839.68f * 1e-5f);
    EXPECT_NEAR(k.ss[0][0], 5035.32f, 0.01f);
    EXPECT_FALSE(a.s().analysed) << "the knuckle path leaves the junction analysis alone";
}

// A larger knuckle radius: alpha r_k' = 5.3014 > L_k = 1.4 sqrt((14 * 1.050084 + 10.125)
// 0.375) = 4.2717, not compact; phi_1 = 0.7 / 10.125 sqrt(24.125 * 0.375) = 0.207947. The
// compact values of the earlier pass are cleared.
TEST(KnuckleJunction, NonCompactKnuckleClearsTheCompactValues) {
    Analysis a;
    a.reducer(48.f, 40.f, 0.5f, 0.5f, 0.5f, 0.125f, 30.f);
    a.e->input.cell(in::KnuckleRadiusLargeEnd) = 3.f;
    CONJAN(*a.e, "DO ", "R", kJunctionAnalyse);
    ASSERT_TRUE(a.k().compact);
    a.e->input.cell(in::KnuckleRadiusLargeEnd) = 10.f;
    CONJAN(*a.e, "DO ", "R", kJunctionAnalyse);
    const KnuckleJunctionState& k = a.k();
    EXPECT_FALSE(k.compact);
    EXPECT_NEAR(k.Lk, 4.2717f, 1e-3f);
    EXPECT_NEAR(k.phi1, 0.207947f, 1e-5f);
    EXPECT_EQ(k.Rm[0], 0.f);
    EXPECT_EQ(k.stheta[0][0], 0.f);
    EXPECT_EQ(k.ss[1][1], 0.f);
    // No end loads: sigma_s' = P R_m1 / (2 t_k) at the cylinder junction.
    EXPECT_NEAR(k.ssN[0][0][0], 150.f * k.Rm1 / 0.75f, 1e-2f);
}

// A small-end radius alone selects the knuckle path, with r_k' = c.
TEST(KnuckleJunction, SmallEndRadiusAloneSelectsTheKnucklePath) {
    Analysis a;
    a.reducer(48.f, 40.f, 0.5f, 0.5f, 0.5f, 0.125f, 30.f);
    a.e->input.cell(in::KnuckleRadiusSmallEnd) = 2.f;
    CONJAN(*a.e, "DO ", "R", kJunctionAnalyse);
    EXPECT_TRUE(a.k().analysed);
    EXPECT_FLOAT_EQ(a.k().rkc, 0.125f);
    EXPECT_FALSE(a.s().analysed);
}

// The second case is the vacuum, a pressure acting inward: 15 psi of vacuum is P = -15, and
// the large-end cylinder's meridional membrane stress is P R / (2 t) = -15 x 37.5 / 0.75
// = -750 psi (compressive), the first case's 150 x 37.5 / 0.75 = 7500 psi scaled by -0.1.
TEST(JunctionAnalysis, VacuumCaseIsAnInwardPressure) {
    Analysis a;
    a.reducer(75.f, 60.f, 0.375f, 0.375f, 0.375f, 0.f, 30.f);
    a.e->run.rc(rc::ShellSideExtPressure) = 15.f;
    CONJAN(*a.e, "DO ", "KETTLE REDUCER", kJunctionAnalyse);
    EXPECT_EQ(a.s().P[1], -15.f);
    EXPECT_NEAR(a.s().largeCyl.sm[1][0], -750.f, 1e-2f);
    EXPECT_NEAR(a.s().largeCyl.MP[1], -0.1f * a.s().largeCyl.MP[0], 1e-3f);
}

// ---- report pages ------------------------------------------------------------------------

// Delimited fields of a value line: a value written with its unit label in one call is one
// field (the value's alignment A puts a blank, not the delimiter, before the label).
std::size_t fields(const std::string& line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), kFieldDelimiter));
}

struct Pages : Analysis {
    test::PageRecorder pages;
    Pages() { e->platform.setPages(&pages); }
    std::vector<std::pair<std::string, std::size_t>> seen() const {
        std::vector<std::pair<std::string, std::size_t>> v;
        for (const auto& p : pages.pages) v.emplace_back(p.key.substr(0, 8), fields(p.valueLine));
        return v;
    }
};

TEST(JunctionPages, TwentyFivePagesInOrder) {
    Pages p;
    p.reducer(75.f, 60.f, 0.5f, 0.5f, 0.5f, 0.125f, 30.f);
    p.e->run.rc(rc::ShellSideExtPressure) = 15.f;  // a vacuum: the second pressure case
    CONJAN(*p.e, "DO ", "KETTLE REDUCER", kJunctionAnalyse);
    CONJAN(*p.e, "DO ", "KETTLE REDUCER", kJunctionReport);
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"V_NP0052", 10}, {"V_NP0053", 8},  {"V_NP0054", 55}, {"V_NP0055", 4},
        {"V_NP0056", 32}, {"V_NP0057", 23}, {"V_NP0058", 28}, {"V_NP0059", 23},
        {"V_NP0056", 32}, {"V_NP0057", 23}, {"V_NP0058", 28}, {"V_NP0059", 23},
        {"V_NP0060", 8},  {"V_NP0061", 3},  {"V_NP0062", 55}, {"V_NP0063", 3},
        {"V_NP0064", 1},  {"V_NP0065", 32}, {"V_NP0066", 23}, {"V_NP0067", 28},
        {"V_NP0068", 23}, {"V_NP0065", 32}, {"V_NP0066", 23}, {"V_NP0067", 28},
        {"V_NP0068", 23}};
    EXPECT_EQ(p.seen(), expected);
    for (const auto& page : p.pages.pages) EXPECT_EQ(page.code.substr(0, 3), "DO ");
    EXPECT_NE(p.pages.pages[0].valueLine.find("KETTLE REDUCER"), std::string::npos);
    EXPECT_EQ(p.pages.pages[1].valueLine.find("KETTLE REDUCER"), std::string::npos)
        << "the name is on the first page only";
}

// Without a vacuum and without loads on the junction the second pressure case holds
// nothing but zeros (P = 0, X = 0): its four pages at each end are not printed.
TEST(JunctionPages, CaseWithoutPressureOrLoadIsNotPrinted) {
    Pages p;
    p.reducer(75.f, 60.f, 0.5f, 0.5f, 0.5f, 0.125f, 30.f);
    CONJAN(*p.e, "DO ", "KETTLE REDUCER", kJunctionAnalyse);
    CONJAN(*p.e, "DO ", "KETTLE REDUCER", kJunctionReport);
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"V_NP0052", 10}, {"V_NP0053", 8},  {"V_NP0054", 55}, {"V_NP0055", 4},
        {"V_NP0056", 32}, {"V_NP0057", 23}, {"V_NP0058", 28}, {"V_NP0059", 23},
        {"V_NP0060", 8},  {"V_NP0061", 3},  {"V_NP0062", 55}, {"V_NP0063", 3},
        {"V_NP0064", 1},  {"V_NP0065", 32}, {"V_NP0066", 23}, {"V_NP0067", 28},
        {"V_NP0068", 23}};
    EXPECT_EQ(p.seen(), expected);

    Pages k;
    k.reducer(48.f, 40.f, 0.5f, 0.5f, 0.5f, 0.125f, 30.f);
    k.e->input.cell(in::KnuckleRadiusSmallEnd) = 2.f;
    CONJAN(*k.e, "DO ", "KETTLE REDUCER", kJunctionAnalyse);
    CONJAN(*k.e, "DO ", "KETTLE REDUCER", kJunctionReport);
    const std::vector<std::pair<std::string, std::size_t>> knuckled = {
        {"V_NP0069", 7}, {"V_NP0070", 10}, {"V_NP0071", 11}};
    EXPECT_EQ(k.seen(), knuckled);
}

TEST(JunctionPages, KnucklePages) {
    Pages p;
    p.reducer(48.f, 40.f, 0.5f, 0.5f, 0.5f, 0.125f, 30.f);
    p.e->run.rc(rc::ShellSideExtPressure) = 15.f;
    p.e->input.cell(in::KnuckleRadiusSmallEnd) = 2.f;
    CONJAN(*p.e, "DO ", "KETTLE REDUCER", kJunctionAnalyse);
    p.pages.reply = "3";  // a reply of the page layer does not change the sequence
    CONJAN(*p.e, "DO ", "KETTLE REDUCER", kJunctionReport);
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"V_NP0069", 7}, {"V_NP0070", 10}, {"V_NP0071", 11}, {"V_NP0071", 11}};
    EXPECT_EQ(p.seen(), expected);
}

// A knuckle that is not compact (r_k = 10, see NonCompactKnuckleClearsTheCompactValues):
// its stresses at both ends of the knuckle on a page of their own, once per pressure case
// with something to show; the compact page, whose values this knuckle has not, is not
// printed. The first field of a row of two ends is the cylinder's: sigma_s' = P R_m1 / (2 t_k).
TEST(JunctionPages, NonCompactKnucklePrintsBothEnds) {
    Pages p;
    p.reducer(48.f, 40.f, 0.5f, 0.5f, 0.5f, 0.125f, 30.f);
    p.e->input.cell(in::KnuckleRadiusLargeEnd) = 10.f;
    CONJAN(*p.e, "DO ", "KETTLE REDUCER", kJunctionAnalyse);
    ASSERT_FALSE(p.k().compact);
    CONJAN(*p.e, "DO ", "KETTLE REDUCER", kJunctionReport);
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"V_NP0069", 7}, {"V_NP0070", 10}, {"V_NP0072", 18}};
    EXPECT_EQ(p.seen(), expected);
    const std::string& line = p.pages.pages.back().valueLine;
    const float ss = 150.f * p.k().Rm1 / 0.75f;
    EXPECT_NE(line.find(std::to_string(static_cast<int>(ss))), std::string::npos)
        << "sigma_s' at the cylinder, about " << ss << ", in " << line;
}

// Without a reducer material nothing is analysed: no infinite or undefined values in the
// state, a status log line, and no page; a mode other than 1 or 2 does nothing.
TEST(JunctionPages, NoReducerNoAnalysisNoPages) {
    Pages p;
    p.reducer(75.f, 60.f, 0.5f, 0.5f, 0.5f, 0.125f, 30.f);
    p.e->master.M(col::Material, slot::KettleReducer) = 0.f;
    CONJAN(*p.e, "DO ", "R", kJunctionAnalyse);
    EXPECT_TRUE(p.logged("CONJAN"));
    EXPECT_FALSE(p.s().analysed);
    EXPECT_EQ(p.s().CLPM, 0.f);
    EXPECT_EQ(p.s().largeCyl.beta, 0.f);
    CONJAN(*p.e, "DO ", "R", kJunctionReport);
    EXPECT_TRUE(p.pages.pages.empty());

    Pages q;
    q.reducer(75.f, 60.f, 0.5f, 0.5f, 0.5f, 0.f, 30.f);
    q.reducer(75.f, 60.f, 0.5f, 0.5f, 0.125f, 0.125f, 30.f);  // small cylinder all corrosion
    CONJAN(*q.e, "DO ", "R", kJunctionAnalyse);
    EXPECT_FALSE(q.s().analysed);
    CONJAN(*q.e, "DO ", "R", 3);
    EXPECT_TRUE(q.pages.pages.empty());
}

}  // namespace conjan_test
}  // namespace
}  // namespace kalvo
