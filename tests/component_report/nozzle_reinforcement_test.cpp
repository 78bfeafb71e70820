// The opening-reinforcement pages of one nozzle part: the page order and paging replies,
// the fields picked from the host, neck and pad records, the shape texts, the pad dashes,
// the area formula, and that every installed page has a place for each field.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/pagetext.h"
#include "report/vocab.h"
#include "component_report/reports.h"
#include "component_report/page_log.h"
#include "support/page_markers.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"

namespace kalvo {
namespace {
namespace nozzle_reinforcement_test {

namespace pw = nozrec;
namespace hw = nozrec::part;
namespace rs = nozrec::reportset;

using test::fields;
using test::markerCount;

class NozzleReinforcement : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.setPaths();
        test::setUsAsmeRun(e());
        VOCLOD(e(), "V_VVOS", "LAN", e().report.vocab.setS.span());
        e().platform.setPages(&pages_);
        padRecord();
    }
    void TearDown() override { e().platform.setPages(nullptr); }
    Engine& e() { return *tree_.e; }
    float& host(long w) { return e().store.in(rs::HostBase + w); }
    float& neck(long w) { return e().store.in(rs::NeckBase + w); }
    float& pad(long w) { return e().store.in(rs::PadBase + w); }

    // The opening of a 40 in cylinder (0.5 wall) with an 8.625 in neck (0.5 wall) at
    // P 400, reinforced by a 0.25 in pad of 15.0 in diameter. By hand:
    //   Afp/2 = 0.25 x (15.0 - 8.625) / 2 = 0.796875
    //   Ap = 7.625 x 2.515564 + 19.5 x (8.888194 + 1 + 7.625) = 360.68847, Ap/2 = 180.344
    //   C = 147974.0 (shell, neck and pad areas at their stresses less P/2), C/2 = 73987.0
    //   P Ap/2 = 400 x 180.344235 = 72137.7
    void padRecord() {
        host(hw::OD) = 40.f;
        host(hw::Thickness) = 0.5f;
        host(hw::Shape) = 0.f;
        neck(hw::OD) = 8.625f;
        neck(hw::Thickness) = 0.5f;
        neck(hw::CorrodedID) = 7.625f;
        pad(pw::PadThickness) = 0.25f;
        pad(pw::PadDiameter) = 15.f;
        pad(pw::PadArea) = 0.796875f;
        pad(pw::HalfPressureArea) = 180.344f;
        pad(pw::Capacity) = 73987.0f;
        pad(pw::PressureForce) = 72137.7f;
        pad(pw::ReinforcementKind) = 16.f;
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (const auto& s : pages_.seq)
            if (s != "|") k.push_back(s);
        return k;
    }
    std::vector<std::string> page(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& s : pages_.seq) {
            if (s == key) return fields(pages_.lines[n]);
            if (s != "|") ++n;
        }
        return {};
    }
    std::string vocab(int section, int text) {
        std::string t(VocabText("V_VVOS", e().report.vocab.setS.c, section, text));
        return t.substr(0, t.find_last_not_of(' ') + 1);
    }
    static float number(const std::string& field) { return std::stof(field); }

    test::RunTree tree_;
    test::PageLog pages_;
};

TEST_F(NozzleReinforcement, PrintAllWritesThreePagesAfterOneBreak) {
    RNZREF(e(), "N1", "DO ");
    EXPECT_EQ(pages_.seq, (std::vector<std::string>{"|", "V_CO0036", "V_CO0037", "V_CO0038"}));
    // Fields as printed (a value joined with its unit): name, Afs, Afb, Afi, weld area,
    // formula, Afp, Ap, C, P Ap, page, count.
    const auto areas = page("V_CO0038");
    ASSERT_EQ(areas.size(), 12u);
    EXPECT_EQ(areas[0], "N1");
    EXPECT_EQ(areas[5], "(DR-DRi)*er/2");
    EXPECT_NEAR(number(areas[6]), 0.796875f, 5e-5f);  // printed to four decimals
    EXPECT_NEAR(number(areas[7]), 180.344f, 1e-3f);
    EXPECT_NEAR(number(areas[8]), 73987.0f, 0.5f);
    EXPECT_NEAR(number(areas[9]), 72137.7f, 0.5f);
    EXPECT_EQ(areas[10], "3");
    EXPECT_EQ(areas[11], "3");
    // Neck and pad: pad diameter, kind of reinforcement, pad thickness.
    const auto neckPad = page("V_CO0037");
    ASSERT_EQ(neckPad.size(), 26u);
    EXPECT_NEAR(number(neckPad[18]), 15.f, 1e-6f);
    EXPECT_EQ(neckPad[19], vocab(4, 16));
    EXPECT_NEAR(number(neckPad[21]), 0.25f, 1e-6f);
    // The shape text is one field, after the radiography text.
    const auto carrier = page("V_CO0036");
    ASSERT_EQ(carrier.size(), 21u);
    EXPECT_EQ(carrier[5], vocab(2, 78));
}

// The shape text, with its ratio or standard-head note, is one field joined to the blank
// before it; a shape without a text (a flat cover, a cone) writes that field blank, so that
// the fields after it stay under their labels.
TEST_F(NozzleReinforcement, PageChoicesAndShapeTexts) {
    struct Case {
        const char* why;
        float shape, crown, knuckle, small, attach, form;
        std::int64_t rtf;
        const char* areasKey;
        const char* shapeText;  // start of the shape field; "": a blank field
        const char* note;       // a text the shape field holds; nullptr: none
        const char* formula;
        const char* source;
    };
    const std::vector<Case> cases = {
        {"small opening wins over the attachment type", 0, 100, 6, 1, 2, 0, 0, "V_CO0039",
         "Cylindrical shell", nullptr, nullptr, "pad word 37 > 0"},
        {"set-on attachment", 0, 100, 6, 0, 2, 0, 0, "V_CO0040", "Cylindrical shell", nullptr,
         "(DR-DRi)*er/2", "pad word 74 = 2"},
        {"head shape without a text", 4, 100, 6, 0, 0, 1, 0, "V_CO0038", "", nullptr,
         "(DR-De)*(er+e)/2", "host word 15 = 4: a blank field"},
        {"cone of a kettle reducer", 6, 100, 6, 0, 0, 0, 0, "V_CO0038", "", nullptr,
         "(DR-DRi)*er/2", "host word 15 = 6: a blank field"},
        {"ellipsoidal head with its ratio", 2, 100, 6, 0, 0, 0, 0, "V_CO0038",
         "Ellipsoidal head", "/ 1 )", "(DR-DRi)*er/2", "host word 15 = 2"},
        {"standard torispherical head", 3, 0, 10, 0, 0, 0, 0, "V_CO0038", "Torispherical head",
         "( G.R.C. )", "(DR-DRi)*er/2", "165 = 0, 166 = 10"},
        {"other torispherical head", 3, 100, 6, 0, 0, 0, 1, "V_CO0038", "Torispherical head",
         nullptr, "EQUATION00464", "166 = 6: three blanks; rich text"},
        {"thickened neck in rich text", 7, 100, 6, 0, 0, 1, 1, "V_CO0038", "Hemispherical head",
         nullptr, "EQUATION00465", "form 1, rich text; host word 15 = 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.why) + " (" + c.source + ")");
        pages_.seq.clear();
        pages_.lines.clear();
        host(hw::Shape) = c.shape;
        host(hw::EllipsoidRatio) = 2.f;
        e().run.rc(rc::HeadCrownPercent) = c.crown;
        e().run.rc(rc::HeadKnucklePercent) = c.knuckle;
        pad(pw::SmallOpening) = c.small;
        pad(pw::AttachmentType) = c.attach;
        pad(pw::ReinforcementForm) = c.form;
        e().report.rtfFlag = c.rtf;
        RNZREF(e(), "N2", "DO ");
        ASSERT_EQ(keys(), (std::vector<std::string>{"V_CO0036", "V_CO0037", c.areasKey}));
        const auto carrier = page("V_CO0036");
        ASSERT_EQ(carrier.size(), 21u);
        EXPECT_EQ(carrier[5].rfind(c.shapeText, 0), 0u) << carrier[5];
        if (*c.shapeText == '\0') {
            EXPECT_EQ(carrier[5].find_first_not_of(' '), std::string::npos) << carrier[5];
        }
        EXPECT_EQ(carrier[5].find("G.R.C.") != std::string::npos,
                  c.note && std::string(c.note) == "( G.R.C. )");
        if (c.note) {
            EXPECT_NE(carrier[5].find(c.note), std::string::npos) << carrier[5];
        }
        // The host's material and then its outside diameter De (40) follow the shape
        // field whatever the shape.
        EXPECT_NEAR(number(carrier[7]), 40.f, 1e-6f) << carrier[7];
        const auto areas = page(c.areasKey);
        if (c.formula) {
            EXPECT_EQ(areas.at(5), c.formula);
        }
    }
}

TEST_F(NozzleReinforcement, NoPadPrintsDashes) {
    pad(pw::PadThickness) = 0.f;
    pad(pw::ReinforcementKind) = 0.f;  // below 1: the "no pad" text
    RNZREF(e(), "N3", "DO ");
    const auto neckPad = page("V_CO0037");
    ASSERT_EQ(neckPad.size(), 26u);
    EXPECT_EQ(neckPad[17], "-");
    EXPECT_EQ(neckPad[19], vocab(4, 15));
    EXPECT_EQ(neckPad[23], "-");
}

// A host text word or kind word outside its vocabulary section prints a blank, resp. the
// "no pad" text; nothing is read outside the section.
TEST_F(NozzleReinforcement, WordsOutsideTheSectionsPrintDefaults) {
    host(rs::HostTextWord) = 1.0e9f;
    pad(pw::ReinforcementKind) = 500.f;
    RNZREF(e(), "N4", "DO ");
    EXPECT_EQ(page("V_CO0036").at(4), "");
    EXPECT_EQ(page("V_CO0037").at(19), vocab(4, 15));
}

TEST_F(NozzleReinforcement, InteractiveReplies) {
    struct Case {
        const char* why;
        std::string replies;
        std::vector<std::string> seq;
    };
    const std::vector<Case> cases = {
        {"7 on page 1 ends", "7", {"V_CO0036"}},
        {"8 twice then 8 on page 3 ends", "888", {"V_CO0036", "V_CO0037", "V_CO0038"}},
        {"7 on page 3 shows page 2", "887 ", {"V_CO0036", "V_CO0037", "V_CO0038", "V_CO0037"}},
        {"3 ends", "3", {"V_CO0036"}},
        {"another reply ends", "x", {"V_CO0036"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        pages_.seq.clear();
        pages_.lines.clear();
        pages_.replies.assign(c.replies.begin(), c.replies.end());
        RNZREF(e(), "N5", "SN ");
        EXPECT_EQ(pages_.seq, c.seq);
    }
}

// Each value prints beside the label of what it is: the host's word 58 is its external design
// pressure, word 48 of the host and of the neck their outside corrosion allowance.
TEST_F(NozzleReinforcement, ValuesPrintBesideTheirLabels) {
    host(rs::HostExternalPressure) = 15.f;
    host(rs::OutsideAllowance) = 0.0625f;
    neck(rs::OutsideAllowance) = 0.125f;
    RNZREF(e(), "N1", "DO ");
    const auto carrier = test::fieldsByLabel(e(), "V_CO0036", pages_.lines[0]);
    EXPECT_EQ(carrier.at("External design pressure"), "15 psi");
    EXPECT_EQ(carrier.at("Outside allowance CAO"), "0.0625 in");
    const auto neckPad = test::fieldsByLabel(e(), "V_CO0037", pages_.lines[1]);
    EXPECT_EQ(neckPad.at("Outside allowance CAO"), "0.125 in");
    EXPECT_EQ(neckPad.at("Shell outside allowance"), "0.0625 in");
}

TEST_F(NozzleReinforcement, InstalledPagesHoldEveryField) {
    host(hw::Shape) = 2.f;  // the longest shape field
    RNZREF(e(), "N6", "DO ");
    pad(pw::AttachmentType) = 2.f;
    RNZREF(e(), "N6", "DO ");
    pad(pw::SmallOpening) = 1.f;
    RNZREF(e(), "N6", "DO ");
    std::size_t n = 0;
    std::set<std::string> seen;
    for (const auto& key : pages_.seq) {
        if (key == "|") continue;
        EXPECT_EQ(markerCount(e(), key), static_cast<int>(fields(pages_.lines[n++]).size()))
            << key;
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace nozzle_reinforcement_test
}  // namespace
}  // namespace kalvo
