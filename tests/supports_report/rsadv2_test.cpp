// The Division 2 saddle report: the page order and variants, the formula texts, the moment
// scaling, the "-" of absent values, the class text and that every page installed has a
// place for each field of its value line.
//
// The unit is the one of the saddle check's own tests (US units): Do 48, tn 0.5, c 0,
// L 240, theta 120 deg, b 8, no wear plate, Q = 20000 at both saddles, P 100, S 20000,
// class 1, F = 1. Worked by hand:
//   t = 0.5, Rm = (48 - 0.5) / 2 = 23.75, 8 Rm = 190 <= L;
//   A = 24: rho = 24 / 23.75 = 1.0105 > 0.5 at both saddles;
//   M1 = -Q A (1 - (1 - A/L + Rm^2/(2 A L))) = -20000 x 24 x 0.051036 = -24497.4,
//   T = Q (L - 2A) / L = 20000 x 192 / 240 = 16000;
//   alpha = 0.95 (pi - pi/3) = 1.98968, K2 = sin(alpha) / (pi - alpha + sin cos) = 1.17069,
//   tau2 = K2 T / (Rm t) = 1.17069 x 16000 / 11.875 = 1577.36, tau_a = 0.8 S = 16000;
//   A = 10: rho = 10 / 23.75 = 0.4211 <= 0.5 at both saddles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/saddle_div2.h"
#include "engine.h"
#include "report/vocab.h"
#include "support/run_tree.h"
#include "support/saddle_div2_unit.h"
#include "support/value_fields.h"
#include "supports/steps.h"
#include "supports_report/page_log.h"

namespace kalvo {
namespace {
namespace rsadv2_test {

using test::div2unit::kEnd1;
using test::div2unit::kEnd2;
using test::div2unit::kUnits;

// The fields of a value line, the last one too when no delimiter follows it (a value
// joined to a next field that never comes).
std::vector<std::string> allFields(const std::string& line) {
    // test::fields supplies the delimited fields, and the rest of the function adds the
    // unterminated tail, so a joined last value such as tau_a is counted too.
    std::vector<std::string> out = test::fields(line);
    // The first \x19 ends the text of the line. Without one, end is npos: rfind then searches from
    // the very end and the substring runs to the end of the line.
    const auto end = line.find('\x19');
    const auto last = line.rfind('\x03', end);
    const std::string tail =
        line.substr(last == std::string::npos ? 0 : last + 1,
                    end == std::string::npos ? std::string::npos
                                             : end - (last == std::string::npos ? 0 : last + 1));
    // A tail that is empty or all blanks adds nothing, so a line ending in its delimiter gets no
    // extra field. Otherwise the outer blanks are cut and blanks inside stay, as in "0.5 in".
    const auto a = tail.find_first_not_of(' ');
    if (a != std::string::npos) out.push_back(tail.substr(a, tail.find_last_not_of(' ') + 1 - a));
    return out;
}

// std::stof reads the leading number and stops at the unit, so "0.5 in" gives 0.5. A field without
// a number, such as "-", throws and fails the test.
float number(const std::string& field) {
    return std::stof(field);
}

// Each test runs analyse() first, then overwrites single words of the records and calls print().
// Printing does not run the check again, so the planted words reach the pages as they stand. An
// override made before analyse() is right only for what the check takes as input, such as the
// saddle distances.
class Div2SaddleReport : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        e().platform.setPages(&pages_);
        e().input.cell(in::AsmeDivClass) = 3.f;
        test::div2unit::setUnit(e(), 20000.f);
    }
    // The engine holds the address of pages_, which is declared after tree_ and so is destroyed
    // before it. Detaching here keeps the engine from outliving the log it points to.
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }
    float& M(MasterCell c) { return e().master.M(c); }
    // The accessors return references, so a test writes straight into the engine's own record.
    // Consecutive words hold saddle 1 and saddle 2, hence the "+ 1" in the tests.
    float& R(long w) { return e().supports.saddleDiv2(w); }
    float& I(long w) { return e().supports.saddleDiv2Inputs(w); }
    // The option is a 64-bit integer kept in a record of floats, so its eight bytes are copied
    // over two consecutive words. Assigning a float would leave another bit pattern there.
    void ringOption(std::int64_t v) { std::memcpy(&R(sdv2::RingOption), &v, sizeof v); }

    void analyse() { SADDV2(e()); }
    void print() {
        // The log is emptied first, so that a page of an earlier print in the same test cannot
        // satisfy shown() or shift the indexes of keys().
        pages_.clear();
        RSADV2(e(), "DO ", 3);
    }
    // The "|" entries of the sequence are not page keys. With them dropped, key n belongs to line
    // n of pages_.lines, which InstalledPagesHoldEveryField relies on.
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (const auto& s : pages_.seq)
            if (s != "|") k.push_back(s);
        return k;
    }
    std::vector<std::string> f(const std::string& key) { return allFields(pages_.line(key)); }
    bool shown(const std::string& key) const {
        return std::find(pages_.seq.begin(), pages_.seq.end(), key) != pages_.seq.end();
    }

    test::RunTree tree_;
    test::PageLog pages_;
};

TEST_F(Div2SaddleReport, BaseCasePagesInOrder) {
    analyse();
    print();
    // The order is that of printing, not of the page numbers: V_NP0021 comes ahead of V_NP0013 to
    // V_NP0015.
    EXPECT_EQ(keys(), (std::vector<std::string>{"V_NP0001", "V_NP0002", "V_NP0003", "V_NP0005",
                                                "V_NP0007", "V_NP0009", "V_NP0012", "V_NP0016",
                                                "V_NP0017", "V_NP0021", "V_NP0013", "V_NP0014",
                                                "V_NP0015"}))
        << "both rho 1.0105 > 0.5, no wear plate, no ring, no heads: no V_NP0011";
    for (const auto& s : pages_.seconds) EXPECT_EQ(s, "") << "an empty second line";

    const auto p1 = f("V_NP0001");
    // The size is asserted before the indexing, because a shorter line would make p1[26] read past
    // the end of the vector. It also fixes the position of the fields: one dropped field would
    // move those after it.
    ASSERT_EQ(p1.size(), 27u);
    EXPECT_EQ(p1[0], "ASME VIII Division 2, Class 1") << "id 1998 = 3: row 119";
    EXPECT_FLOAT_EQ(number(p1[1]), 0.5f) << "t";
    EXPECT_EQ(p1[1].substr(p1[1].size() - 3), " in") << "joined with its unit";
    EXPECT_FLOAT_EQ(number(p1[2]), 23.75f) << "Rm";
    EXPECT_EQ(p1[9], "-") << "tr";
    EXPECT_EQ(p1[10], "-") << "b1";
    EXPECT_FLOAT_EQ(number(p1[25]), 120.f) << "theta degrees";
    EXPECT_EQ(p1[26], "-") << "theta1 without wear plate";

    const auto p2 = f("V_NP0002");
    ASSERT_EQ(p2.size(), 15u);
    EXPECT_EQ(p2[0], "20000");
    EXPECT_EQ(p2[9], "-24497") << "M1, US units: not scaled";

    const auto p3 = f("V_NP0003");
    ASSERT_EQ(p3.size(), 7u);
    EXPECT_EQ(p3[0], "16000") << "T";
    EXPECT_NEAR(number(p3[3]), 1.0105f, 1e-4f) << "rho = 24 / 23.75";

    const auto p9 = f("V_NP0009");
    ASSERT_EQ(p9.size(), 4u);
    // The tolerance leaves room for a field rounded to a whole number: 1577 lies 0.36 from the
    // hand value 1577.36.
    EXPECT_NEAR(number(p9[1]), 1577.36f, 0.6f) << "tau2 of saddle 1";
    EXPECT_NEAR(number(p9[2]), 1577.36f, 0.6f);
    EXPECT_EQ(p9[3], "16000") << "tau_a = 0.8 S, joined field at the end";

    const auto p17 = f("V_NP0017");
    ASSERT_EQ(p17.size(), 13u);
    EXPECT_EQ(p17[0], "sigma7 = -Q/(4*t*(b+x1+x2))-3*K7*Q/(2*t**2)") << "L 240 >= 8 Rm 190";
    EXPECT_EQ(p17[1], "(4.15.24)");
    EXPECT_FLOAT_EQ(number(p17[4]), 190.f) << "8 Rm";
    // A blank field differs from "-": it keeps its place in the line, so the fields after it hold
    // their indexes.
    EXPECT_EQ(p17[9], "") << "the star is blank for a long shell";
    EXPECT_EQ(p17[12], "25000") << "1.25 S";
}

TEST_F(Div2SaddleReport, SaddlesNearTheHeadsTakeTheStiffenedForms) {
    // The distances are set before analyse(), because the check forms rho from them. Set
    // afterwards, they would leave the rho of 1.0105 in the record.
    M(kEnd1) = M(kEnd2) = 10.f;  // rho = 10 / 23.75 = 0.421
    analyse();
    print();
    EXPECT_TRUE(shown("V_NP0004"));
    EXPECT_FALSE(shown("V_NP0005"));
    ASSERT_TRUE(shown("V_NP0010"));
    EXPECT_FALSE(shown("V_NP0009"));
    const auto p10 = f("V_NP0010");
    // Four fields are checked or passed over ahead of the last three, so the range from index 4 to
    // the end must hold exactly the three dashes compared below.
    ASSERT_EQ(p10.size(), 7u);
    // tau3 = K3 Q / (Rm t): K3 = (sin a / pi)(a - sin a cos a) / D = 0.87990 with
    // a = 1.98968, D = pi - a + sin a cos a; 0.87990 x 20000 / 11.875 = 1481.9.
    EXPECT_NEAR(number(p10[1]), 1481.9f, 0.6f);
    EXPECT_EQ(p10[3], "16000");
    EXPECT_EQ(std::vector<std::string>(p10.begin() + 4, p10.end()),
              std::vector<std::string>(3, "-"))
        << "no head thickness: tau3* and its allowable are absent";
}

TEST_F(Div2SaddleReport, FormulaSetAndShearPageByRhoAndRing) {
    analyse();
    struct Case {
        float rho1, rho2;
        std::int64_t ring;
        float ringArea;
        const char *set, *shear;
    };
    // The value 0.5 itself counts as near: two saddles at 0.5 give V_NP0004, and 0.51 with 0.5
    // gives the mixed set V_NP0006. V_NP0009 needs both saddles above 0.5. A ring with a section
    // overrides rho: 0.8 at both still gives V_NP0004, with shear page V_NP0008. NaN compares
    // false both ways, so it is not taken as near for the set, nor as far for the shear page.
    const Case cases[] = {
        {1.01f, 1.01f, 0, 0.f, "V_NP0005", "V_NP0009"},
        {0.42f, 0.42f, 0, 0.f, "V_NP0004", "V_NP0010"},
        {0.5f, 0.5f, 0, 0.f, "V_NP0004", "V_NP0010"},
        {0.51f, 0.5f, 0, 0.f, "V_NP0006", "V_NP0010"},
        {0.3f, 0.8f, 0, 0.f, "V_NP0006", "V_NP0010"},
        {0.8f, 0.8f, 2, 12.f, "V_NP0004", "V_NP0008"},
        // the ring option without a ring section: the bare shell's set and tau2
        {0.8f, 0.8f, 2, 0.f, "V_NP0005", "V_NP0009"},
        {NAN, 0.8f, 0, 0.f, "V_NP0005", "V_NP0010"},
    };
    // The check runs just once, before the loop. Running it for each case would replace the
    // planted rho values with those of the unit.
    for (const Case& c : cases) {
        I(sdv2::Rho) = c.rho1;
        I(sdv2::Rho + 1) = c.rho2;
        ringOption(c.ring);
        R(sdv2::RingAreaUsed) = c.ringArea;
        print();
        const auto k = keys();
        SCOPED_TRACE(std::to_string(c.rho1) + " " + std::to_string(c.rho2));
        // Pages V_NP0001 to V_NP0003 come first, so the formula set is key 3 and the shear page,
        // one page further on, is key 5. Six keys are the least that makes both indexes valid.
        ASSERT_GE(k.size(), 6u);
        EXPECT_EQ(k[3], c.set);
        EXPECT_EQ(k[5], c.shear);
    }
}

TEST_F(Div2SaddleReport, RingOptionPrintsTheRingPages) {
    analyse();
    // Both words are needed: the option alone, with a ring area of zero, leaves the pages of the
    // shell, as the next test shows.
    ringOption(2);
    R(sdv2::RingAreaUsed) = 12.f;  // a ring with a section
    print();
    EXPECT_FALSE(shown("V_NP0017"));
    EXPECT_FALSE(shown("V_NP0018"));
    const auto k = keys();
    const auto at = std::find(k.begin(), k.end(), "V_NP0019");
    ASSERT_NE(at, k.end());
    // Two more pages must follow V_NP0019 before at[1] and at[2] may be read.
    ASSERT_LT(at + 2, k.end());
    EXPECT_EQ(at[1], "V_NP0020");
    EXPECT_EQ(at[2], "V_NP0021");
    EXPECT_EQ(f("V_NP0019").size(), 11u);
    EXPECT_EQ(f("V_NP0020").size(), 10u);
}

// A ring in the plane of the saddle without a section has no stresses: the pages of the
// shell (here without a wear plate) stand in place of a ring page of zeros.
TEST_F(Div2SaddleReport, RingOptionWithoutSectionKeepsTheShellPages) {
    analyse();
    ringOption(2);
    R(sdv2::RingAreaUsed) = 0.f;
    // No wear plate selects V_NP0017 among the shell's pages; with a plate V_NP0018 would stand in
    // its place.
    I(sdv2::WearThickness) = 0.f;
    print();
    EXPECT_TRUE(shown("V_NP0017"));
    EXPECT_FALSE(shown("V_NP0019"));
    EXPECT_FALSE(shown("V_NP0020"));
}

TEST_F(Div2SaddleReport, WearPlateFormulaSubscriptAndStar) {
    analyse();
    // The value differs from S = 20000, so "15000" at index 8 shows that this word was printed and
    // not the plain allowable.
    R(sdv2::ShellBottomAllowable) = 15000.f;  // min(S, Sr) with a weaker plate
    struct Case {
        float tr, length;
        const char *text, *ref, *sub, *star;
    };
    // t = 0.5: tr > 2 t above 1.0; 8 Rm = 190.
    const Case cases[] = {
        {0.5f, 240.f, "sigma7,r = -Q/(4*(t+Eta*tr)*b1m)-3*K7*Q/(2*(t+Eta*tr)**2)", "(4.15.27)",
         "r", ""},
        {1.0f, 190.f, "sigma7,r = -Q/(4*(t+Eta*tr)*b1m)-3*K7*Q/(2*(t+Eta*tr)**2)", "(4.15.27)",
         "r", ""},
        {0.5f, 189.f, "sigma7,r* = -Q/(4*(t+Eta*tr)*b1m)-12*K7*Q*Rm/(L*(t+Eta*tr)**2)",
         "(4.15.28)", "r", "*"},
        {1.25f, 240.f, "sigma7,1 = -Q/(4*t*(b+x1+x2))-3*K7,1*Q/(2*t**2)", "(4.15.30)", "1", ""},
        {1.25f, 100.f, "sigma7,1* = -Q/(4*t*(b+x1+x2))-12*K7,1*Q*Rm/(L*t**2)", "(4.15.31)", "1",
         "*"},
    };
    // Two choices are crossed. A plate up to 2 t = 1.0 takes the sigma7,r texts, 1.0 included, and
    // a thicker one such as 1.25 the sigma7,1 texts. A length from 190 up is a long shell without
    // star; 189 is already short and gets the star and the formula with Rm / L.
    for (const Case& c : cases) {
        I(sdv2::WearThickness) = c.tr;
        I(sdv2::Length) = c.length;
        print();
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(shown("V_NP0017"));
        const auto p = f("V_NP0018");
        ASSERT_EQ(p.size(), 14u);
        EXPECT_EQ(p[0], c.text);
        EXPECT_EQ(p[1], c.ref);
        EXPECT_EQ(p[9], c.sub);
        EXPECT_EQ(p[10], c.star);
        EXPECT_EQ(p[8], "15000") << "sigma6,r against the allowable it was checked against";
        EXPECT_EQ(p[13], "25000") << "the horn stress against 1.25 S";
        // The plate that brings V_NP0018 also fills tr and b1 on the first page, which are "-" in
        // the base case.
        const auto p1 = f("V_NP0001");
        EXPECT_NE(p1[9], "-") << "tr";
        EXPECT_NE(p1[10], "-") << "b1";
    }
}

TEST_F(Div2SaddleReport, HeadStressPageByHeadTypeAndSigma5) {
    analyse();
    struct Case {
        float type, s5a, s5b;
        const char* text;  // nullptr: no page
        const char* ref;
    };
    const Case cases[] = {
        {2.f, 3000.f, 0.f, "K4*Q/(Rm*th)+(P*Ri/(2*th))*(Ri/h2)", "(4.15.18)"},
        {3.f, 0.f, 2500.f, "K4*Q/(Rm*th)+P*Ri/(2*th)", "(4.15.17)"},
        {1.f, 3000.f, 3000.f, nullptr, nullptr},
        {2.f, 0.f, 0.f, nullptr, nullptr},
    };
    // The page needs head type 2 or 3 and a sigma5 above zero at one saddle at least. Type 1 has
    // no page even with 3000 at both saddles, and type 2 with two zeros has none either.
    for (const Case& c : cases) {
        R(sdv2::HeadType) = c.type;
        R(sdv2::Sigma5Copy) = c.s5a;
        R(sdv2::Sigma5Copy + 1) = c.s5b;
        // A zero allowable stands for an absent one, which the last field of the page shows as
        // "-".
        R(sdv2::HeadAllowable125) = 0.f;
        print();
        SCOPED_TRACE(c.type);
        if (c.text == nullptr) {
            EXPECT_FALSE(shown("V_NP0011"));
            continue;
        }
        const auto k = keys();
        const auto at = std::find(k.begin(), k.end(), "V_NP0011");
        ASSERT_NE(at, k.end());
        // The unit keeps both rho at 1.0105, so the shear page ahead of the head page is V_NP0009.
        EXPECT_EQ(at[-1], "V_NP0009");
        EXPECT_EQ(at[1], "V_NP0012");
        const auto p = f("V_NP0011");
        ASSERT_EQ(p.size(), 6u);
        EXPECT_EQ(p[0], c.text);
        EXPECT_EQ(p[1], c.ref);
        // Each saddle has its own column: 3000 and 0 print as "3000" and "-", while 0 and 2500
        // print as "-" and "2500".
        EXPECT_EQ(p[3], c.s5a > 0.f ? "3000" : "-");
        EXPECT_EQ(p[4], c.s5b > 0.f ? "2500" : "-");
        EXPECT_EQ(p[5], "-") << "no head allowable";
    }
}

TEST_F(Div2SaddleReport, MomentsOfAnSiJobInTheLargerUnit) {
    analyse();
    // The moments are planted after the check, one for the first saddle and one for the second, so
    // that round numbers show the scaling plainly.
    R(sdv2::MomentSaddle) = 2.5e6f;
    R(sdv2::HornMoment + 1) = 7.2e5f;
    print();
    EXPECT_EQ(f("V_NP0002").at(9), "2500000");
    EXPECT_EQ(f("V_NP0012").at(2), "720000");
    // Only the unit cell changes between the two prints and the stored moments stay. The drop from
    // 2500000 to 2500 is therefore made by the report, not by the check.
    M(kUnits) = 2.f;
    print();
    EXPECT_EQ(f("V_NP0002").at(9), "2500") << "2.5e6 / 1000";
    EXPECT_EQ(f("V_NP0012").at(2), "720") << "7.2e5 / 1000";
}

TEST_F(Div2SaddleReport, ClassTextOfTheDivisionAndClass) {
    analyse();
    struct Case {
        float id;
        const char* text;
    };
    // The number is taken to the nearest whole one: 2.4 counts as 2 and 3.6 as 4. Texts exist for
    // 1 to 4, and 0, 5 and -3 give a blank. The value 1e30 and NaN are here because converting
    // them to an integer is undefined in C++, so they must be caught before a conversion.
    const Case cases[] = {
        {1.f, "ASME VIII Division 1"},          {2.4f, "ASME VIII Division 2"},
        {3.6f, "ASME VIII Division 2, Class 2"}, {0.f, ""},
        {5.f, ""},                               {-3.f, ""},
        {1e30f, ""},                             {NAN, ""},
    };
    for (const Case& c : cases) {
        e().input.cell(in::AsmeDivClass) = c.id;
        print();
        EXPECT_EQ(f("V_NP0001").at(0), c.text) << c.id;
    }
}

TEST_F(Div2SaddleReport, InstalledPagesHoldEveryField) {
    analyse();
    std::vector<std::string> seen;
    // The lambda prints the current state and compares, page by page, the places in the installed
    // page with the fields of the logged line. A difference means a value without a place or a
    // place without a value.
    const auto check = [&] {
        print();
        const auto shownKeys = keys();
        for (std::size_t n = 0; n < pages_.lines.size(); ++n) {
            const std::string& key = shownKeys[n];
            EXPECT_EQ(test::markerCount(e(), key),
                      static_cast<int>(allFields(pages_.lines[n]).size()))
                << key;
            // Pages such as V_NP0001 return in each print, so a key is collected once and the
            // final count is one of distinct pages.
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
        }
    };
    check();  // 0001-0003, 0005, 0007, 0009, 0012, 0016, 0017, 0021, 0013-0015
    // The changes add up from one check to the next. Here saddle 1 is near and saddle 2 still at
    // 1.0105, which brings the mixed set V_NP0006.
    I(sdv2::Rho) = 0.3f;
    R(sdv2::HeadType) = 3.f;
    R(sdv2::Sigma5Copy) = 100.f;
    I(sdv2::WearThickness) = 0.5f;
    check();  // 0006, 0010, 0011, 0018
    // Now both saddles are near, and the ring with its section replaces the shell pages as well as
    // the shear page.
    I(sdv2::Rho + 1) = 0.3f;
    ringOption(2);
    R(sdv2::RingAreaUsed) = 12.f;
    check();  // 0004, 0008, 0019, 0020
    // The three prints add 13, 4 and 4 new pages, 21 in all. A lower count means that a variant
    // was not reached and its page not compared.
    EXPECT_EQ(seen.size(), 21u);
}

}  // namespace rsadv2_test
}  // namespace
}  // namespace kalvo
