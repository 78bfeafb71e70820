// The external-pressure page of a component: the variant by shape code, the page break of
// an odd page, the formula texts of factor A and of the allowable pressure by Do/t and B,
// the material chart reference, the ratio and standard-head marks, the radiography text,
// the equation keys of a rich-text run, the flat-end page's pressure and temperature, the
// shell's ring page, and that every installed page has a place for each field.
//
// The page computes nothing: it prints the record's words as stored. What is worked by hand
// is the choice of texts: A from 1.1/DeE^2 below DeE 4, else from the chart; Pa by
// 2 A ME / (3 DeE) (B = 0) or 4 B / (3 DeE) from DeE 10 on, below it by
// (2 f / DeE)(1 - 1 / DeE) (B = 0) or B (2.167 / DeE - 0.0833); and P = |word 58|.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/extpressrec.h"
#include "core/slots.h"
#include "engine.h"
#include "component_report/pages.h"
#include "component_report/page_log.h"
#include "support/case_trace.h"

namespace kalvo {
namespace {
namespace external_pressure_page_test {

namespace w = extrec;
using test::caseTrace;
using test::show;

// Field positions (from 0) of the cylinder page "V_CO0021".
constexpr std::size_t kCylPressure = 2, kCylRadiography = 4, kCylASource = 16, kCylChart = 18,
                      kCylPaText = 21, kCylPa = 22, kCylP = 23, kCylPage = 24;

struct RingCall {
    std::string mode;
    std::int64_t page = 0, count = 0;
};

class ExternalPressurePage : public test::PageWriterTest {
  protected:
    void SetUp() override {
        PageWriterTest::SetUp();
        for (long i = 1; i <= 200; ++i) e().store.in(i) = 0.f;
        designCode(2.f);  // the RUVOZ rules, whose clauses the page names
    }
    void designCode(float code) { e().master.M(12, slot::GeneralData) = code; }
    float& word(long n) { return e().store.in(n); }
    // A cylinder at 15 (external, stored negative) and 200 deg, radiography class 1.
    void cylinder() {
        word(w::Shape) = 0.f;
        word(w::Pressure) = -15.f;
        word(w::Temperature) = 200.f;
        word(w::Radiography) = 1.f;
        word(w::DeE) = 3.5f;
        word(w::FactorB) = 0.f;
        word(w::ChartSeries) = 3.f;
        word(w::ChartCurve) = 10.f;
        word(w::AllowablePa) = 42.5f;
    }
    // The page of component `component` at page `number`; the ring pages called are kept.
    void print(std::int64_t component = slot::Shell, std::int64_t number = 2,
               std::string_view mode = "DO ") {
        RPRSEX(e(), mode, component, number, 0, "SHELL",
               [this](Engine&, std::string_view m, std::int64_t p, std::int64_t c) {
                   rings_.push_back({std::string(m), p, c});
               });
    }
    std::vector<std::string> only(const std::string& key) {
        EXPECT_EQ(log_.keys(), std::vector<std::string>{key});
        return log_.page(key);
    }

    std::vector<RingCall> rings_;
};

// The cylinder of the check: no page break on page 2, the formula of A for DeE below 4, the
// thick-shell elastic formula of Pa, curve 10 of series 3 (label "38)"), |-15| = 15 in both
// pressure fields; the page number and count last.
TEST_F(ExternalPressurePage, CylinderPageCarriesTheRecordsTextsAndPressure) {
    cylinder();
    print();
    EXPECT_EQ(log_.seq, std::vector<std::string>{"V_CO0021"}) << "page 2: no page break";
    const auto f = only("V_CO0021");
    ASSERT_EQ(f.size(), 26u);
    EXPECT_EQ(f[0], "SHELL");
    EXPECT_EQ(f[kCylASource], "1.1/DeE**2");
    EXPECT_EQ(f[kCylPaText], "(2*f/DeE)*(1-1/DeE)");
    EXPECT_EQ(f[kCylChart], "C4.9.2)38)");
    EXPECT_FLOAT_EQ(std::stof(f[kCylPressure]), 15.f);
    EXPECT_FLOAT_EQ(std::stof(f[kCylP]), 15.f);
    EXPECT_FLOAT_EQ(std::stof(f[kCylPa]), 42.5f);
    EXPECT_EQ(f[kCylRadiography], "None") << "radiography class 1 (no radiography): entry 20 of the 24-character texts";
    EXPECT_EQ(f[kCylPage], "2");
    EXPECT_EQ(f[kCylPage + 1], "0");
    EXPECT_TRUE(rings_.empty()) << "no rings in the record";
    test::expectMarkersMatchFields(e(), log_);
}

// Factor A and the Pa formula by DeE (word 73) and B (word 75), at the limits 4 and 10.
TEST_F(ExternalPressurePage, FormulaTextsFollowDoOverTAndFactorB) {
    struct Case {
        float deE, b;
        const char *aSource, *pa, *why;
    };
    const Case cases[] = {
        {3.99f, 0.f, "1.1/DeE**2", "(2*f/DeE)*(1-1/DeE)", "below 4: A by formula; below 10, B = 0"},
        {4.f, 0.f, "C4.9.1)", "(2*f/DeE)*(1-1/DeE)", "exactly 4: A from the chart"},
        {9.99f, 5000.f, "C4.9.1)", "B*((2.167/DeE)-0.0833)", "below 10 with B"},
        {10.f, 0.f, "C4.9.1)", "2*A*ME/(3*DeE)", "exactly 10, B = 0: the elastic formula"},
        {10.f, -1.f, "C4.9.1)", "4*B/(3*DeE)", "a negative B is a B"},
        {60.f, 8000.f, "C4.9.1)", "4*B/(3*DeE)", "thin shell with B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the texts' rules, worked by hand", {show("DeE", c.deE), show("B", c.b)}));
        log_.clear();
        cylinder();
        word(w::DeE) = c.deE;
        word(w::FactorB) = c.b;
        print();
        const auto f = only("V_CO0021");
        ASSERT_EQ(f.size(), 26u);
        EXPECT_EQ(f[kCylASource], c.aSource);
        EXPECT_EQ(f[kCylPaText], c.pa);
    }
}

// The chart reference: "C4.9.2)" and the curve's label in the table of its series.
TEST_F(ExternalPressurePage, ChartReferenceNamesTheCurveOfItsSeries) {
    struct Case {
        float series, curve;
        const char *text, *why;
    };
    const Case cases[] = {
        {3.f, 10.f, "C4.9.2)38)", "series 3, curve 10"},
        {3.f, 3.f, "C4.9.2)?\?)", "series 3 has no label for curve 3"},
        {3.f, 1.f, "C4.9.2)47)", "first curve of series 3"},
        {3.f, 40.f, "C4.9.2)52)", "series 3, curve 40"},
        {3.f, 49.f, "C4.9.2)?\?)", "last entry of series 3"},
        {3.f, 50.f, "C4.9.2)?\?)", "above the 49 entries: never read"},
        {3.f, 0.f, "C4.9.2)?\?)", "curve 0"},
        {3.f, 10.9f, "C4.9.2)38)", "the curve's integer part"},
        {1.f, 1.f, "C4.9.2)1)", "series 1: the label's blank is dropped"},
        {1.f, 11.f, "C4.9.2)?\?)", "series 1 has ten entries"},
        {2.f, 4.f, "C4.9.2)14)", "series 2, curve 4"},
        {4.f, 2.f, "C4.9.2)?\?)", "series 4"},
        {5.f, 1.f, "C4.9.2)", "series 5: no label"},
        {0.f, 1.f, "C4.9.2)", "no series"},
        {1e30f, 1.f, "C4.9.2)", "a series no integer holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the label tables", {show("series", c.series), show("curve", c.curve)}));
        log_.clear();
        cylinder();
        word(w::ChartSeries) = c.series;
        word(w::ChartCurve) = c.curve;
        print();
        const auto f = only("V_CO0021");
        ASSERT_EQ(f.size(), 26u);
        EXPECT_EQ(f[kCylChart], c.text);
    }
}

// The clause fields name the paragraphs of the job's rules: under ASME, Figure G for factor
// A and the material chart of Section II Part D by the chart file's numbering (series 1
// CS-1.., 2 HA-1.., 3 NFA-1 to 14, NFC-1 to 8 from curve 15, NFN-1.. from curve 23, 4
// NFT-1.., 5 NFZ-1, NFZ-2, CI-1, CD-1, 6 HT-1, HT-2); the RUVOZ clauses under design code
// 2 alone; under other rules none ("-"), and never a clause of another code.
TEST_F(ExternalPressurePage, ClausesAreThoseOfTheJobsRules) {
    struct Case {
        float code, series, curve;
        const char *aSource, *chart, *why;
    };
    const Case cases[] = {
        {1.f, 1.f, 2.f, "Fig. G", "CS-2", "ASME, carbon steel chart CS-2"},
        {1.f, 2.f, 1.f, "Fig. G", "HA-1", "ASME, HA-1"},
        {1.f, 3.f, 14.f, "Fig. G", "NFA-14", "ASME, last NFA chart"},
        {1.f, 3.f, 15.f, "Fig. G", "NFC-1", "ASME, first NFC chart"},
        {1.f, 3.f, 48.f, "Fig. G", "NFN-26", "ASME, last NFN chart"},
        {1.f, 3.f, 49.f, "Fig. G", "-", "ASME, no chart 349"},
        {1.f, 4.f, 5.f, "Fig. G", "NFT-5", "ASME, NFT-5"},
        {1.f, 5.f, 3.f, "Fig. G", "CI-1", "ASME, CI-1"},
        {1.f, 6.f, 2.f, "Fig. G", "HT-2", "ASME, HT-2"},
        {1.f, 0.f, 1.f, "Fig. G", "-", "ASME, no series"},
        {2.f, 3.f, 10.f, "C4.9.1)", "C4.9.2)38)", "the RUVOZ rules"},
        {3.f, 3.f, 10.f, "-", "-", "the second RUVOZ-rule path: no clause, as on the pressure pages"},
        {4.f, 1.f, 2.f, "-", "-", "EN 13445: no clause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the charts' names", {show("series", c.series), show("curve", c.curve)}));
        log_.clear();
        designCode(c.code);
        cylinder();
        word(w::DeE) = 20.f;
        word(w::ChartSeries) = c.series;
        word(w::ChartCurve) = c.curve;
        print();
        const auto f = only("V_CO0021");
        ASSERT_EQ(f.size(), 26u);
        EXPECT_EQ(f[kCylASource], c.aSource);
        EXPECT_EQ(f[kCylChart], c.chart);
    }
}

// The shape code picks the page (variant = int(word 15 + 1)); an odd page number with the
// code "DO " starts a report page first, also when no page follows.
TEST_F(ExternalPressurePage, ShapeCodePicksThePageAfterThePageBreak) {
    struct Case {
        float shape;
        std::int64_t number;
        std::string_view mode;
        std::vector<std::string> seq;
        std::size_t fields;
        const char* why;
    };
    const Case cases[] = {
        {0.f, 1, "DO ", {"|", "V_CO0021"}, 26, "cylinder on page 1: a page break first"},
        {0.f, 3, "DO", {"|", "V_CO0021"}, 26, "page 3, code without its blank"},
        {0.f, 1, "PPU", {"V_CO0021"}, 26, "another code: no page break"},
        {0.5f, 2, "DO ", {"V_CO0021"}, 26, "0.5 truncates to the cylinder"},
        {2.f, 2, "DO ", {"V_CO0023"}, 26, "ellipsoidal head"},
        {3.f, 2, "DO ", {"V_CO0025"}, 25, "torispherical head"},
        {4.f, 2, "DO ", {"V_AC0009"}, 17, "flat end"},
        {5.f, 2, "DO ", {"V_CO0035"}, 23, "head form of shape code 5"},
        {6.f, 2, "DO ", {"V_CO0030"}, 27, "cone"},
        {7.f, 2, "DO ", {"V_CO0033"}, 23, "head form of shape code 7"},
        {1.f, 1, "DO ", {"|"}, 0, "shape code 1: no page, the break stays"},
        {8.f, 2, "DO ", {}, 0, "no variant 9"},
        {-0.5f, 1, "DO ", {"|"}, 0, "variant 0"},
        {NAN, 2, "DO ", {}, 0, "a shape code that is no number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the variant table", {show("shape", c.shape), show("page", c.number)}));
        log_.clear();
        cylinder();
        word(w::Shape) = c.shape;
        print(slot::Shell, c.number, c.mode);
        EXPECT_EQ(log_.seq, c.seq);
        if (c.fields > 0) {
            EXPECT_EQ(log_.page(c.seq.back()).size(), c.fields);
        }
        test::expectMarkersMatchFields(e(), log_);
    }
}

// The shell's rings follow on the next page number, unless the reader ended the section or
// paged back; no other component has ring pages.
TEST_F(ExternalPressurePage, ShellRingsFollowOnTheNextPage) {
    struct Case {
        std::int64_t component;
        float rings;
        char reply;
        bool ringPage;
        const char* why;
    };
    const Case cases[] = {
        {slot::Shell, 2.f, ' ', true, "shell with two rings"},
        {slot::Shell, 2.f, '7', false, "the reader paged back"},
        {slot::Shell, 2.f, '3', false, "the reader ended the section"},
        {slot::Shell, 2.f, '8', true, "paging forward"},
        {slot::Shell, 0.f, ' ', false, "no rings"},
        {61, 2.f, ' ', false, "a nozzle neck"},
        {127, 2.f, ' ', false, "only the shell prints its rings here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the ring-page rule", {show("component", c.component), show("reply", c.reply)}));
        log_.clear();
        rings_.clear();
        cylinder();
        word(w::RingCount) = c.rings;
        log_.replies.push_back(c.reply);
        print(c.component, 2);
        if (!c.ringPage) {
            EXPECT_TRUE(rings_.empty());
            continue;
        }
        ASSERT_EQ(rings_.size(), 1u);
        EXPECT_EQ(rings_[0].mode, "DO ");
        EXPECT_EQ(rings_[0].page, 3) << "the page after page 2";
        EXPECT_EQ(rings_[0].count, 0);
    }
}

// The first form prints the ring page itself: it starts its own report page.
TEST_F(ExternalPressurePage, RingPageIsTheStiffeningRingPage) {
    cylinder();
    word(w::RingCount) = 2.f;
    RPRSEX(e(), "DO ", slot::Shell, 2, 0, "SHELL");
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"V_CO0021", "|", "V_AC0067"}));
    test::expectMarkersMatchFields(e(), log_);
}

// The flat end prints the external design pressure |word 58| and temperature (word 59),
// and characters 21 to 24 of its radiography text.
TEST_F(ExternalPressurePage, FlatEndPrintsTheExternalDesignConditions) {
    cylinder();
    word(w::Shape) = 4.f;
    word(w::FlatEfficiency) = 0.85f;
    print();
    const auto f = only("V_AC0009");
    ASSERT_EQ(f.size(), 17u);
    EXPECT_FLOAT_EQ(std::stof(f[2]), 15.f) << "|-15|, not 0";
    EXPECT_FLOAT_EQ(std::stof(f[3]), 200.f);
    EXPECT_EQ(f[4], "None") << "class 1: characters 21 to 24 of \"None                None\"";
    EXPECT_FLOAT_EQ(std::stof(f[5]), 0.85f);
    test::expectMarkersMatchFields(e(), log_);
}

// The standard torispherical head (crown radius = Do, knuckle radius = Do / 10 in single
// precision: 40 / 10 = 4 exactly) is marked; a knuckle radius one bit off is not.
TEST_F(ExternalPressurePage, StandardTorisphericalHeadIsMarked) {
    struct Case {
        float crown, knuckle;
        const char *mark, *why;
    };
    const Case cases[] = {
        {40.f, 4.f, "(G.R.C.)", "R = Do, r = Do / 10"},
        {40.f, std::nextafter(4.f, 5.f), "", "r one bit above Do / 10: three blanks"},
        {39.f, 4.f, "", "R not Do"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "single-precision equality", {show("R", c.crown), show("r", c.knuckle)}));
        log_.clear();
        cylinder();
        word(w::Shape) = 3.f;
        word(w::OD) = 40.f;
        word(w::CrownRadius) = c.crown;
        word(w::KnuckleRadius) = c.knuckle;
        word(w::FactorB) = 0.f;
        print();
        const auto f = only("V_CO0025");
        ASSERT_EQ(f.size(), 25u);
        EXPECT_EQ(f[1], c.mark);
        EXPECT_EQ(f[20], "0.0625*ME/(ReE**2)") << "B = 0";
    }
}

// The ellipse ratio text is set for the ratios 2 and 1.9 and blank for any other, also
// after a head that had one.
TEST_F(ExternalPressurePage, EllipseRatioTextIsNeverThePreviousHeads) {
    struct Case {
        float ratio, b;
        const char *text, *pa, *why;
    };
    const Case cases[] = {
        {2.f, 0.f, "(2/1)", "0.0625*ME/(ReE**2)", "2:1 head, B = 0"},
        {1.9f, 3000.f, "(1.9/1)", "B/ReE", "1.9:1 head with B"},
        {1.95f, 3000.f, "", "B/ReE", "another ratio after the 1.9:1 head: blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the ratio texts", {show("ratio", c.ratio)}));
        log_.clear();
        cylinder();
        word(w::Shape) = 2.f;
        word(w::RatioOrAngle) = c.ratio;
        word(w::FactorB) = c.b;
        print();
        const auto f = only("V_CO0023");
        ASSERT_EQ(f.size(), 26u);
        EXPECT_EQ(f[1], c.text);
        EXPECT_EQ(f[21], c.pa);
    }
}

// The cone's texts follow its own DeE (word 84), not the cylinder's word 73.
TEST_F(ExternalPressurePage, ConeTextsFollowItsOwnDoOverT) {
    cylinder();
    word(w::Shape) = 6.f;
    word(w::RatioOrAngle) = 30.f;
    word(w::DeE) = 3.f;
    word(w::ConeDeE) = 12.f;
    print();
    const auto f = only("V_CO0030");
    ASSERT_EQ(f.size(), 27u);
    EXPECT_FLOAT_EQ(std::stof(f[1]), 30.f);
    EXPECT_NE(f[1].find("Deg)"), std::string::npos) << "the angle and its degree mark are one field";
    EXPECT_EQ(f[18], "C4.9.1)") << "DeE 12: A from the chart";
    EXPECT_EQ(f[22], "2*A*ME/(3*DeE)") << "DeE 12, B = 0";
    EXPECT_FLOAT_EQ(std::stof(f[24]), 15.f);
    EXPECT_EQ(f[16].find_first_not_of(" 0123456789.-"), std::string::npos)
        << "DeE = DL/te is a ratio: no unit (" << f[16] << ")";
}

// Under the Division 2 forms (the block's marker, record word 65, is 2) Pa is the Division 2
// check's: the page prints that method's terms, its formula texts chosen by the ranges the
// check takes (worked from the ranges of Ch, Fic and FS: Mx <= 1.5, <= 13, below 2 (Do/t)^0.94;
// Fhe/Fy >= 2.439, > 0.552; spheres >= 6.25, > 1.6, > 0.55; Fic <= 0.55 Fy, < Fy).
TEST_F(ExternalPressurePage, Division2PagePrintsTheCheckThatGaveTheAllowable) {
    constexpr long r3 = 200;
    struct Case {
        long component;
        float shape, mx, mxLimit, ratio, fic, fy;
        const char *key, *ch, *ficText, *fsText, *why;
    };
    const Case cases[] = {
        {slot::Shell, 0.f, 1.5f, 100.f, 2.439f, 30000.f, 30000.f, "V_CO0150", "Ch = 1.0", "Fic = Fy",
         "FS = 1.667", "Mx at 1.5, Fhe/Fy at 2.439, Fic = Fy"},
        {slot::Shell, 0.f, 13.f, 100.f, 0.552f, 16500.f, 30000.f, "V_CO0150",
         "Ch = 0.92/(Mx-0.579)", "Fic = Fhe", "FS = 2.0", "Mx at 13, Fhe/Fy at 0.552, Fic = 0.55 Fy"},
        {slot::NozzleNeck(1), 0.f, 13.5f, 100.f, 1.f, 20000.f, 30000.f, "V_CO0150",
         "Ch = 1.12*Mx**(-1.058)", "Fic = 0.7*Fy*(Fhe/Fy)**0.4", "FS = 2.407-0.741*Fic/Fy",
         "nozzle neck: Mx above 13, below the limit"},
        {slot::KettleReducer, 6.f, 100.f, 100.f, 0.1f, 3000.f, 30000.f, "V_CO0151", "Ch = 0.55*t/Do",
         "Fic = Fhe", "FS = 2.0", "kettle reducer as a cylinder: Mx at the limit"},
        {slot::FrontCover, 2.f, 0.f, 0.f, 6.25f, 30000.f, 30000.f, "V_CO0152", "", "Fic = Fy",
         "FS = 1.667", "cover, Fhe/Fy at 6.25"},
        {slot::FrontCover, 2.f, 0.f, 0.f, 1.6f, 20000.f, 30000.f, "V_CO0152", "",
         "Fic = 0.18*Fhe+0.45*Fy", "FS = 2.407-0.741*Fic/Fy", "cover, Fhe/Fy at 1.6"},
        {slot::RearCover, 3.f, 0.f, 0.f, 0.55f, 10000.f, 30000.f, "V_CO0152", "", "Fic = Fhe",
         "FS = 2.0", "cover, Fhe/Fy at 0.55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the check's ranges, worked by hand", {show("Mx", c.mx)}));
        log_.clear();
        cylinder();
        word(w::Shape) = c.shape;
        word(w::Div2Method) = 2.f;
        const bool cover = c.key == std::string_view("V_CO0152");
        if (cover) {
            word(w::div2cover::Ratio) = c.ratio;
            word(w::div2cover::Fic) = c.fic;
            word(w::div2cover::Fy) = c.fy;
        } else {
            e().store.in(r3 + w::div2::Mx) = c.mx;
            e().store.in(r3 + w::div2::MxLimit) = c.mxLimit;
            e().store.in(r3 + w::div2::Ratio) = c.ratio;
            e().store.in(r3 + w::div2::Fic) = c.fic;
            e().store.in(r3 + w::div2::Fy2) = c.fy;
        }
        print(c.component);
        const auto f = only(c.key);
        const std::size_t ch = 12, fic = cover ? 12 : 16, pa = cover ? 17 : 21;
        const std::size_t shift = c.key == std::string_view("V_CO0151") ? 4 : 0;
        ASSERT_EQ(f.size(), (cover ? 21u : 25u) + shift);
        if (!cover) {
            EXPECT_EQ(f[ch + shift], c.ch);
        }
        EXPECT_EQ(f[fic + shift], c.ficText);
        EXPECT_EQ(f[fic + shift + 2], c.fsText);
        EXPECT_FLOAT_EQ(std::stof(f[pa + shift]), 42.5f) << "Pa is the record's word 77";
        EXPECT_FLOAT_EQ(std::stof(f[pa + shift + 1]), 15.f);
        test::expectMarkersMatchFields(e(), log_);
    }
    // Without the marker the chart rule's page stands, and a flat end keeps its own page.
    log_.clear();
    cylinder();
    word(w::Div2Method) = 0.f;
    print();
    only("V_CO0021");
    log_.clear();
    cylinder();
    word(w::Shape) = 4.f;
    word(w::Div2Method) = 2.f;
    print(slot::FrontCover);
    only("V_AC0009");
}

// Formed heads of shape codes 5 and 7: the head formulas of Pa by B.
TEST_F(ExternalPressurePage, FurtherHeadFormsUseTheHeadFormulas) {
    for (const float shape : {5.f, 7.f}) {
        for (const float b : {0.f, 2500.f}) {
            SCOPED_TRACE(caseTrace("formed head", "the head formulas", {show("shape", shape), show("B", b)}));
            log_.clear();
            cylinder();
            word(w::Shape) = shape;
            word(w::FactorB) = b;
            print();
            const std::string key = shape == 5.f ? "V_CO0035" : "V_CO0033";
            const auto f = only(key);
            ASSERT_EQ(f.size(), 23u);
            EXPECT_EQ(f[18], b == 0.f ? "0.0625*ME/(ReE**2)" : "B/ReE");
        }
    }
}

// The radiography text: entry int(word 12 + 19) of the 24-character texts, blank when the
// entry lies outside the section's 50 texts.
TEST_F(ExternalPressurePage, RadiographyTextComesFromItsSectionOrIsBlank) {
    struct Case {
        float code;
        const char *text, *why;
    };
    const Case cases[] = {
        {1.f, "None", "class 1 (no radiography): entry 20"}, {2.f, "Spot", "class 2: entry 21"},
        {3.f, "Full", "class 3 (full radiography): entry 22"}, {32.f, "", "entry 51: outside the section"},
        {-18.5f, "", "entry 0 (0.5 truncated)"}, {NAN, "", "no number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(caseTrace(c.why, "the vocabulary's third section", {show("code", c.code)}));
        log_.clear();
        cylinder();
        word(w::Radiography) = c.code;
        print();
        const auto f = only("V_CO0021");
        ASSERT_EQ(f.size(), 26u);
        EXPECT_EQ(f[kCylRadiography], c.text);
    }
}

// With rich text the formulas go as their equation keys and stay keys for the rest of the
// run; the clause reference stays plain; a new run starts with the plain texts.
TEST_F(ExternalPressurePage, RichTextRunSendsEquationKeysForTheRestOfTheRun) {
    e().report.rtfFlag = 1;
    cylinder();
    print();
    auto f = only("V_CO0021");
    ASSERT_EQ(f.size(), 26u);
    EXPECT_EQ(f[kCylASource], "EQUATION00444");
    EXPECT_EQ(f[kCylPaText], "EQUATION00448");

    log_.clear();
    e().report.rtfFlag = 0;
    word(w::DeE) = 40.f;
    print();
    f = only("V_CO0021");
    ASSERT_EQ(f.size(), 26u);
    EXPECT_EQ(f[kCylASource], "C4.9.1)") << "the clause is never a key";
    EXPECT_EQ(f[kCylPaText], "EQUATION00443") << "keys for the rest of the run";

    newRun();
    cylinder();
    print();
    f = only("V_CO0021");
    ASSERT_EQ(f.size(), 26u);
    EXPECT_EQ(f[kCylASource], "1.1/DeE**2") << "a new run starts plain";
}

}  // namespace external_pressure_page_test
}  // namespace
}  // namespace kalvo
