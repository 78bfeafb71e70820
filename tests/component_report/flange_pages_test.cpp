// The pages of one flange printed from a report block filled by hand: the page list of each
// report variant with its page breaks, the lever-arm formula texts and their equation keys,
// the moment unit, the dash fields, the facing labels, the ring heading and the paging
// replies. Every block word n holds n unless a test sets it, so a printed field names the
// word it came from.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/rc_words.h"
#include "core/records/flangereport.h"
#include "engine.h"
#include "component_report/flange_report.h"
#include "component_report/page_log.h"

namespace kalvo {
namespace {
namespace flange_pages_test {

// The number a field starts with, as printed (the unit label after it cut off).
std::string number(const std::string& field) {
    std::istringstream in(field);
    std::string first;
    in >> first;
    return first;
}

// The value a field prints (lengths print with as few decimals as they need).
float printed(const std::string& field) { return std::stof(number(field)); }

class FlangePages : public test::PageWriterTest {
  protected:
    void SetUp() override {
        test::PageWriterTest::SetUp();
        // Block word n holds n; no material names, no ring and no additional part.
        for (long n = 1; n <= flgrpt::kWords; ++n) b(n) = static_cast<float>(n);
        for (const long w : {4L, 32L, 44L, 299L, 286L, 320L}) b(w) = 0.f;
        b(flgrpt::Category) = 1.f;
        b(42) = 1.f;
        b(43) = 1.f;
    }
    float& b(long n) { return e().componentReport.flangeBlock(n); }
    void variant(float v) { b(flgrpt::Variant) = v; }
    void print(std::string_view code = "DO ") {
        RFLGPG(e(), code, "FLANGE OF TEST", 0, 0);
    }
    // The page keys with "|" for each new report page.
    std::vector<std::string> sequence() const {
        std::vector<std::string> out;
        for (const auto& s : log_.seq)
            if (s == "|" || s.size() == 8) out.push_back(s);
        return out;
    }
};

TEST_F(FlangePages, AHubFlangePrintsSevenPagesThreeToAReportPage) {
    variant(1.f);
    print();
    // The bolt loads and their summary stand at list position 3; the counter of report
    // pages restarts at position 4.
    const std::vector<std::string> want = {"|",        "V_AC0069", "V_AC0070", "V_AC0071",
                                           "V_AC0099", "|",        "V_AC0072", "V_AC0073",
                                           "V_AC0074"};
    EXPECT_EQ(sequence(), want);
    const auto levers = log_.page("V_AC0072");
    ASSERT_EQ(levers.size(), 14u);
    EXPECT_EQ(levers[6], "(C-B-g1)/2");
    EXPECT_EQ(levers[9], "(2C-B-DJ)/4");
    EXPECT_EQ(levers[1], test::trimmed(VocabText("V_VVOS", e().report.vocab.setS.c, 1, 1)));
    // Six list positions: the stress page is the sixth of six.
    const auto stresses = log_.page("V_AC0074");
    ASSERT_EQ(stresses.size(), 32u);
    // (SH + ST)/2 [128] and its allowable Sf [126] after (SH + SR)/2.
    EXPECT_EQ(stresses[28], "128 psi");
    EXPECT_EQ(stresses[29], "126 psi");
    EXPECT_EQ(stresses[30], "6");
    EXPECT_EQ(stresses[31], "6");
    // The summary after the bolt loads carries no counters.
    EXPECT_EQ(log_.page("V_AC0099").size(), 4u);
    EXPECT_EQ(log_.page("V_AC0069")[29], "6");
    test::expectMarkersMatchFields(e(), log_);
}

TEST_F(FlangePages, AHubFlangeWithALooseHandlingAddsItsLeverArmsAndMomentsAsTextsOrKeys) {
    struct Case {
        std::int64_t rtf;
        std::string hd22, ht22, hd37, ht37;
    };
    const Case cases[] = {
        {0, "(C-B)/2", "(C-DJ)/2", "(C-B)/2", "(2C-B-DJ)/4"},
        {1, "EQUATION00450", "EQUATION00453", "EQUATION00450", "EQUATION00452"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        log_.clear();
        e().report.rtfFlag = c.rtf;
        variant(6.f);
        print();
        const std::vector<std::string> want = {
            "|",        "V_AC0069", "V_AC0070", "V_AC0071", "V_AC0099", "|",        "V_AC0072",
            "V_AC0073", "V_AC0074", "|",        "V_AC0072", "V_AC0073", "V_AC0075"};
        EXPECT_EQ(sequence(), want);
        const auto page22 = log_.page("V_AC0072", 0), page37 = log_.page("V_AC0072", 1);
        ASSERT_EQ(page22.size(), 14u);
        ASSERT_EQ(page37.size(), 14u);
        EXPECT_EQ(page22[6], c.hd22);
        EXPECT_EQ(page22[9], c.ht22);
        EXPECT_EQ(page37[6], c.hd37);
        EXPECT_EQ(page37[9], c.ht37);
        // Page 37 prints the loose handling's HD [340] and hT [343].
        EXPECT_EQ(number(page37[2]), "340");
        EXPECT_FLOAT_EQ(printed(page37[10]), 343.f);
        // The general page ends on the lever-arm line of this kind of flange.
        EXPECT_EQ(log_.page("V_AC0069")[27],
                  test::trimmed(VocabText("V_VVOS", e().report.vocab.setS.c, 1, 3)));
        test::expectMarkersMatchFields(e(), log_);
    }
}

TEST_F(FlangePages, MomentsPrintInThousandsOutsideUsUnits) {
    struct Case {
        float units;
        std::string md;
    };
    // MD = 2.5e6 as stored: 2 500 000 in US units; 2.5e6 / 1000 = 2500 in SI and metric.
    const Case cases[] = {{1.f, "2500000"}, {2.f, "2500"}, {3.f, "2500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        log_.clear();
        e().run.rc(rc::UnitSystemCopy) = c.units;
        e().report.tokens.unitSystem = static_cast<int>(c.units);
        variant(1.f);
        b(91) = 2.5e6f;
        print();
        const auto moments = log_.page("V_AC0073");
        ASSERT_EQ(moments.size(), 13u);
        EXPECT_EQ(number(moments[1]), c.md);
        // The design moment per inside diameter, M/B: its moment unit per length unit.
        EXPECT_EQ(moments[9], c.units == 1.f ? "in" : "mm");
        EXPECT_NE(moments[8].find(c.units == 1.f   ? "lbf*in"
                                  : c.units == 2.f ? "N*m"
                                                   : "kgf*m"),
                  std::string::npos);
    }
}

TEST_F(FlangePages, AZeroOptionalDimensionPrintsADashInItsOwnField) {
    variant(1.f);
    b(15) = 0.f;  // g1
    print();
    const auto general = log_.page("V_AC0069");
    ASSERT_EQ(general.size(), 30u);
    EXPECT_EQ(general[18], "-");
    EXPECT_FLOAT_EQ(printed(general[17]), 14.f);  // B before it
    EXPECT_FLOAT_EQ(printed(general[19]), 16.f);  // C after it
    test::expectMarkersMatchFields(e(), log_);
}

// The required thicknesses and the gasket width print beside labels that say what they are:
// [144] the flange's required thickness, [143] the thickness of the loose-flange check, [70]
// the least gasket width against crushing.
TEST_F(FlangePages, ValuesPrintBesideTheirLabels) {
    const auto labelled = [&](const std::string& key) {
        std::size_t n = 0;
        for (const auto& s : log_.seq) {
            if (s == key) return test::fieldsByLabel(e(), key, log_.lines[n]);
            if (s.size() == 8) ++n;
        }
        return std::map<std::string, std::string>{};
    };
    variant(6.f);
    print();
    EXPECT_EQ(labelled("V_AC0069").at("Required thickness"), "144.0 in");
    EXPECT_EQ(labelled("V_AC0071").at("Least gasket width against crushing"), "70.0 in");
    const auto loose = labelled("V_AC0075");
    EXPECT_EQ(loose.at("Required, this check"), "143.0 in");
    EXPECT_EQ(loose.at("Required thickness"), "144.0 in");
}

// Words 2 to 5 of the flange's and the bolting's allowable-stress answers are the RUVOZ
// rules' strength values and factors (5 R1, 4 R2, 3 and 2 the safety factors on them), kept
// under those rules alone; the second pressure of
// the side is written by the split-ring floating head's step alone. Elsewhere each prints a
// dash in its field.
TEST_F(FlangePages, MaterialValuesAndTheCheckPressureOnlyWhereTheyAreWritten) {
    struct Case {
        const char* why;
        float designCode, kind;
        std::int64_t component;
        const char *pressure, *ambient, *stress, *factor, *bolt;
    };
    const Case cases[] = {
        {"ASME, a head flange", 1.f, 1.f, 17, "-", "-", "-", "-", "-"},
        {"ASME, the floating head's flange", 1.f, 3.f, 18, "7 psi", "-", "-", "-", "-"},
        {"EN 13445, the rear cover flange of a fixed unit", 4.f, 1.f, 18, "-", "-", "-", "-", "-"},
        {"RUVOZ rules, a head flange", 2.f, 1.f, 17, "-", "358.0 psi", "355.0 psi", "353.0",
         "364.0 psi"},
        {"RUVOZ rules, the floating head's flange", 2.f, 3.f, 18, "7 psi", "358.0 psi", "355.0 psi",
         "353.0", "364.0 psi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log_.clear();
        e().master.M(cells::general::DesignCodeSpec) = c.designCode;
        e().master.M(cells::general::ExchangerKind) = c.kind;
        variant(1.f);
        RFLGPG(e(), "DO ", "FLANGE OF TEST", 0, c.component);
        std::size_t n = 0;
        std::map<std::string, std::string> general, gasket;
        for (const auto& key : log_.seq) {
            if (key == "V_AC0069") general = test::fieldsByLabel(e(), key, log_.lines[n]);
            if (key == "V_AC0070") gasket = test::fieldsByLabel(e(), key, log_.lines[n]);
            if (key.size() == 8) ++n;
        }
        EXPECT_EQ(general.at("Shell-side pressure"), c.pressure);
        EXPECT_EQ(general.at("Strength R1, ambient"), c.ambient);
        EXPECT_EQ(general.at("Strength R1, design"), c.stress);
        EXPECT_EQ(general.at("Safety factor on R1"), c.factor);
        EXPECT_EQ(general.at("Allowable stress Sfo"), "10 psi") << "printed under every code";
        EXPECT_EQ(gasket.at("Bolt R2, ambient"), c.bolt);
        test::expectMarkersMatchFields(e(), log_);
    }
}

TEST_F(FlangePages, TheTitleFollowsTheFlangeCategory) {
    struct Case {
        float category;
        int text;
    };
    const Case cases[] = {{1.f, 30}, {2.f, 31}, {3.f, 32}, {4.f, 32}, {5.f, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        log_.clear();
        variant(1.f);
        b(flgrpt::Category) = c.category;
        print();
        EXPECT_EQ(log_.page("V_AC0069")[1],
                  test::trimmed(VocabText("V_VVOS", e().report.vocab.setS.c, 2, c.text)));
    }
}

TEST_F(FlangePages, FacingLabelsOutsideTheirTablesPrintBlank) {
    struct Case {
        float sketch, column;
        std::string sketchLabel, columnLabel;
    };
    const Case cases[] = {
        {0.f, 0.f, "b1", "I"},  // below 1 read as 1
        {3.f, 2.f, "b4", "II"},
        {9.f, 3.f, "c1", "*"},
        {10.f, 4.f, "", ""},  // past the tables
        {-5.f, 3.9f, "b1", "*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sketch);
        log_.clear();
        variant(1.f);
        b(42) = c.sketch;
        b(43) = c.column;
        print();
        const auto gasket = log_.page("V_AC0070");
        ASSERT_EQ(gasket.size(), 26u);
        EXPECT_EQ(gasket[11], c.sketchLabel);
        EXPECT_EQ(gasket[12], c.columnLabel);
    }
}

TEST_F(FlangePages, ASplitRingWithARingPartAndAnAdditionalPartPrintsFifteenPages) {
    variant(4.f);
    b(286) = 1.f;  // ring switch
    b(320) = 1.f;  // additional part
    b(197) = 0.f;  // no second moment set on page 28
    print();
    const std::vector<std::string> want = {
        "|",        "V_AC0069", "V_AC0070", "V_AC0071", "V_AC0099", "|",        "V_AC0076",
        "V_AC0077", "V_AC0078", "|",        "V_AC0074", "|",        "V_AC0083", "V_AC0080",
        "V_AC0077", "|",        "V_AC0078", "V_AC0081", "|",        "V_AC0084", "V_AC0085"};
    EXPECT_EQ(sequence(), want);

    // Position 5: the ring's own lever arms under the header.
    const auto ring = log_.page("V_AC0077", 0);
    ASSERT_EQ(ring.size(), 10u);
    EXPECT_EQ(ring[0], "FLANGE OF TEST");
    EXPECT_EQ(ring[1], "(C-B-g1)/2");
    EXPECT_FLOAT_EQ(printed(ring[2]), 181.f);
    EXPECT_FLOAT_EQ(printed(ring[3]), 182.f);
    EXPECT_EQ(ring[4], "(2C-B-DJ)/4");
    EXPECT_FLOAT_EQ(printed(ring[5]), 183.f);
    EXPECT_FLOAT_EQ(printed(ring[6]), 184.f);
    EXPECT_FLOAT_EQ(printed(ring[7]), 182.f);
    // Position 10: the ring part's, under the ring heading.
    const std::string heading =
        test::trimmed(VocabText("V_VVOS", e().report.vocab.setS.c, 3, 36));
    const auto part = log_.page("V_AC0077", 1);
    ASSERT_EQ(part.size(), 10u);
    EXPECT_EQ(part[0], heading);
    EXPECT_EQ(part[1], "(C-B)/2");
    EXPECT_FLOAT_EQ(printed(part[2]), 186.f);
    EXPECT_FLOAT_EQ(printed(part[3]), 305.f);
    EXPECT_EQ(part[4], "(C-DJ)/2");
    EXPECT_FLOAT_EQ(printed(part[5]), 305.f);
    EXPECT_FLOAT_EQ(printed(part[6]), 0.f);
    EXPECT_FLOAT_EQ(printed(part[7]), 305.f);
    EXPECT_EQ(part[8], "10");
    EXPECT_EQ(part[9], "14");

    // Page 28 at position 6 under the header, its second set five dashes; page 33 at
    // position 11 under the ring heading with its second set ([293] = 293 > 0).
    const auto moments28 = log_.page("V_AC0078", 0), moments33 = log_.page("V_AC0078", 1);
    ASSERT_EQ(moments28.size(), 15u);
    ASSERT_EQ(moments33.size(), 15u);
    EXPECT_EQ(moments28[0], "FLANGE OF TEST");
    for (int i = 8; i <= 12; ++i) EXPECT_EQ(moments28[i], "-") << i;
    EXPECT_EQ(moments33[0], heading);
    EXPECT_EQ(number(moments33[8]), "293");
    EXPECT_EQ(log_.page("V_AC0080")[0], heading);
    EXPECT_EQ(log_.page("V_AC0081")[0], heading);
    test::expectMarkersMatchFields(e(), log_);
}

TEST_F(FlangePages, TheRingPartsLastMomentsNeedNineTenthsAfterScaling) {
    struct Case {
        float stored;
        bool shown;
    };
    // SI: 899 / 1000 = 0.899 < 0.9, dashes; 901 / 1000 = 0.901, the values.
    const Case cases[] = {{899.f, false}, {901.f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log_.clear();
        e().run.rc(rc::UnitSystemCopy) = 2.f;
        variant(4.f);
        b(286) = 1.f;
        b(268) = c.stored;
        print();
        const auto page = log_.page("V_AC0081");
        ASSERT_EQ(page.size(), 14u);
        for (int i = 8; i <= 11; ++i) EXPECT_EQ(page[i] == "-", !c.shown) << i;
        if (c.shown) {
            EXPECT_FLOAT_EQ(printed(page[9]), 269.f);  // a length, unscaled
        }
    }
}

TEST_F(FlangePages, RepliesPageBackAndForthAndEndTheFlange) {
    struct Case {
        std::string replies;  // one per page sent, the bolt loads page's reply unread
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        // Forward twice, the summary's "7" goes back to position 2, any other reply ends.
        {"88x73", {"V_AC0069", "V_AC0070", "V_AC0071", "V_AC0099", "V_AC0070"}},
        // Back from position 1 ends the flange.
        {"7", {"V_AC0069"}},
        // Forward from the last position ends it.
        {"88x88888",
         {"V_AC0069", "V_AC0070", "V_AC0071", "V_AC0099", "V_AC0072", "V_AC0073", "V_AC0074"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replies);
        log_.clear();
        variant(1.f);
        log_.replies.assign(c.replies.begin(), c.replies.end());
        print("SC ");
        EXPECT_EQ(log_.keys(), c.keys);
        // Without the page code "DO" the flange starts no report page of its own.
        EXPECT_EQ(sequence(), c.keys);
    }
}

TEST_F(FlangePages, ALayerThatPagesBackAndForthWithoutEndIsCutOff) {
    variant(1.f);
    bool forward = true;
    log_.onPage = [&] {
        log_.replies.push_back(forward ? '8' : '7');
        forward = !forward;
    };
    print("SC ");
    EXPECT_FALSE(log_.keys().empty());
    EXPECT_LE(log_.keys().size(), 2000u);
}

}  // namespace flange_pages_test
}  // namespace
}  // namespace kalvo
