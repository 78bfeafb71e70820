// Summary results: nozzle marks in the component names, the TEMA designation and the
// design-data keys, and the tube areas of the material summary.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "core/master.h"
#include "engine.h"
#include "report/summary/summary.h"
#include "report/vocab.h"
#include "run/results.h"
#include "support/fakes/fake_host.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace summary_test {

// The mark "B  " over a 24-character name: at the last non-blank character, kept inside
// the name (22 to 24 at most), at 1 to 3 for a blank name.
TEST(NozzleMarks, MarkGoesOverTheLastNonBlankInsideTheName) {
    struct Case {
        const char* name;
        const char* expected;
        const char* why;
    } cases[] = {
        {"NOZZLE N", "NOZZLE B  ", "last non-blank at 8: B and two blanks at 8-10"},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUB  ", "last at 24: at 22-24"},
        {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUB  ",
         "last at 23: at 22-24, not into the next name"},
        {"", "B  ", "blank name: at 1-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string name = c.name;
        putMark(name, "B  ");
        std::string expected = c.expected;
        expected.resize(24, ' ');
        EXPECT_EQ(name, expected);
    }
}

// NZTAGS: nozzle 2 with mark "B  " changes the names of its ten slots (62, 72, ... 192)
// and no other; a nozzle with a blank mark changes nothing.
TEST(NozzleMarks, NztagsMarksTheTenSlotsOfEachMarkedNozzle) {
    auto e = test::makeEngine();
    for (int s = 1; s <= 200; ++s) SetCompName(*e, s, "NOZZLE N");
    e->input.texts.itemTexts(2).assign("B   the second nozzle");
    e->input.texts.itemTexts(3).assign("    unmarked");
    NZTAGS(*e);
    for (int s : {62, 72, 82, 92, 132, 142, 152, 162, 172, 192})
        EXPECT_EQ(CompName(*e, s).substr(0, 10), "NOZZLE B  ") << s;
    for (int s : {61, 63, 73, 193, 200}) EXPECT_EQ(CompName(*e, s).substr(0, 8), "NOZZLE N") << s;
    // The next slot's name is untouched even for a name that runs to 23 characters.
    SetCompName(*e, 64, "ABCDEFGHIJKLMNOPQRSTUVW");
    SetCompName(*e, 65, "NEXT");
    e->input.texts.itemTexts(4).assign("D  ");
    NZTAGS(*e);
    EXPECT_EQ(CompName(*e, 64), "ABCDEFGHIJKLMNOPQRSTUD  ");
    EXPECT_EQ(CompName(*e, 65).substr(0, 4), "NEXT");
}

struct Results {
    test::TempDir dir;
    std::unique_ptr<Engine> e = test::makeEngine();
    std::string path = dir.str() + "R.RES";
    Results() { OpenResultsFile(*e, path.c_str()); }
    std::string text() {
        CloseResultsFile(*e);
        return test::readFile(path);
    }
    float& M(long c, long s) { return e->master.M(c, s); }
};

// Shell code 15, front 11, rear 51, class 3, shell OD 26.0 and wall 0.3 (inside 25.4 ->
// 25), tube length 240.7 (-> 240): "R", two blanks, "25-240", two blanks, "AES", padded
// to 24 characters.
TEST(DesignData, TemaDesignationAndRatingPositions) {
    Results r;
    r.M(1, 1) = 15.f, r.M(1, 2) = 11.f, r.M(1, 3) = 51.f, r.M(2, 123) = 3.f;
    r.M(3, 1) = 26.0f, r.M(4, 1) = 0.3f, r.M(7, 38) = 240.7f;
    r.M(2, 17) = 1.f, r.M(2, 18) = 1.f;
    r.M(3, 124) = 400.f;
    RESDES(*r.e);
    const std::string t = r.text();
    EXPECT_NE(t.find("TemaDesign,\"R  25-240  AES          \",0\n"), std::string::npos) << t;
    // 400 stands at positions 3 and 25 of the rating table: the last is taken.
    EXPECT_NE(t.find("NozFlgRatSS,25,0\n"), std::string::npos) << t;

    struct Rating {
        float rating;
        const char* line;
    } ratings[] = {{300.f, "NozFlgRatSS,2,0\n"}, {10.f, "NozFlgRatSS,16,0\n"}};
    for (const auto& c : ratings) {
        Results q;
        q.M(3, 124) = c.rating;
        RESDES(*q.e);
        EXPECT_NE(q.text().find(c.line), std::string::npos) << c.rating;
    }
}

// Letters: front 21 without a flange material in slot 17 is N; rear 33 gives H; a tens
// digit outside a table gives a blank letter (no read outside it).
TEST(DesignData, LettersAtTheEdgesOfTheTables) {
    struct Case {
        float shell, front, rear, tema;
        const char* expected;
    } cases[] = {
        {15.f, 21.f, 33.f, 1.f, "B  25-240  NEH          "},
        {95.f, 41.f, 91.f, 4.f, "   25-240               "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        auto e = test::makeEngine();
        e->master.M(1, 1) = c.shell, e->master.M(1, 2) = c.front, e->master.M(1, 3) = c.rear;
        e->master.M(2, 123) = c.tema;
        e->master.M(3, 1) = 26.0f, e->master.M(4, 1) = 0.3f, e->master.M(7, 38) = 240.7f;
        EXPECT_EQ(temaDesignation(*e), c.expected);
    }
}

// The real that a results text gives KEY ("KEY,x,..."); 0 and a failure when it has none.
double resultValue(const std::string& t, std::string_view key) {
    const auto at = t.find(std::string(key) + ",");
    EXPECT_NE(at, std::string::npos) << key << "\n" << t;
    return at == std::string::npos ? 0.0 : std::stod(t.substr(at + key.size() + 1));
}

// Tube areas: pi d N L + pi d A and pi d N (L - t11 - t12) + pi d A with pi = 3.1415927 (A = 0 here).
// pi x 0.75 x 100 x 240 = 56548.67; x 237 / 240 = 55841.81 (worked by hand).
TEST(MaterialSummary, TubeAreas) {
    Results r;
    r.M(3, 38) = 0.75f, r.M(5, 38) = 100.f, r.M(7, 38) = 240.f, r.M(10, 38) = 0.f;
    r.M(4, 11) = 1.5f, r.M(4, 12) = 1.5f;
    RESMAT(*r.e);
    const std::string t = r.text();
    const auto value = [&t](std::string_view key) { return resultValue(t, key); };
    EXPECT_NEAR(value("AreaTubes"), 56548.7, 0.1);
    EXPECT_NEAR(value("AreaTubesEff"), 55841.8, 0.1);
    EXPECT_NE(t.find("ShellMtl,\"\",0\nChannelMtl,\"\",0\nTubesheetMtl,\"\",0\nTubesMtl,\"\",0\n"),
              std::string::npos)
        << t;
}

// U-tubes: the bundle step's summed U-bend arc length B (a length) adds its surface pi d B,
// not B itself. 150 U-tubes (N = 300 holes) of 0.75 in on rows of bend radius 1.125 +
// 0.811899 (i - 1) in holding 23, 24, 23, 22, 21, 20, 17 U-tubes: B = pi (1.125 x 150 +
// 0.811899 x 422) = 1606.522; pi x 0.75 x 300 x 192 = 135716.8, pi x 0.75 x 1606.522 =
// 3785.3: AreaTubes = 139502.1; with the 2.25 in tubesheet, 134126.4 + 3785.3 = 137911.7.
TEST(MaterialSummary, UBendSurfaceIsAnArea) {
    Results r;
    r.M(3, 38) = 0.75f, r.M(5, 38) = 300.f, r.M(7, 38) = 192.f, r.M(10, 38) = 1606.522f;
    r.M(4, 11) = 2.25f;
    RESMAT(*r.e);
    const std::string t = r.text();
    const auto value = [&t](std::string_view key) { return resultValue(t, key); };
    EXPECT_NEAR(value("AreaTubes"), 139502.1, 0.3);
    EXPECT_NEAR(value("AreaTubesEff"), 137911.7, 0.3);
}

// More than 100 components with a material: the first 100 are kept and one status line
// says how many were left out (192 listed slots: 200 less 121-125 and 128-130).
TEST(MaterialSummary, ListKeepsTheFirstHundred) {
    test::FakeHost host;
    auto e = test::makeEngine(&host);
    for (long s = 1; s <= 200; ++s) e->master.M(2, s) = 150.f;
    RESMAT(*e);
    EXPECT_EQ(std::count(host.logs.begin(), host.logs.end(),
                         " RESMAT - material list full: 92 entries left out"),
              1);
}

}  // namespace summary_test
}  // namespace
}  // namespace kalvo
