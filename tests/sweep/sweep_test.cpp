// The sweep on small hand-made runs and trees: each invariant catches its fault (naming the
// part and both numbers) and passes a sound run; the known list matches and reads as it says;
// the generator converts a value by its input's unit and its covering sample covers every
// pair.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/case_trace.h"
#include "support/files.h"
#include "support/run_binary.h"
#include "sweep/generator.h"
#include "sweep/invariants.h"
#include "sweep/known.h"

namespace kalvo::sweep {
namespace {
namespace sweep_test {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A row of the MAWP table as the report prints it: the name in 24 columns, the side letter,
// then temperature, stress, MAWP (with its mark) and the same at the test temperature.
std::string row(const std::string& name, char side, const std::string& rest) {
    char buf[128];
    std::snprintf(buf, sizeof buf, " %-24s %c %s", name.c_str(), side, rest.c_str());
    return buf;
}

// A run of a hand-made job: the rows of its MAWP table and its unit block, pages, results
// and message summary, in the pressure unit given.
struct Made {
    std::string unit = "psi";
    Lines rows;
    std::string shellDesign = "150", shellMawp = "150", tubeDesign = "300", tubeMawp = "300";
    std::string shellMap = "176.1", tubeMap = "306.9";
    std::vector<Lines> pages;
    Lines results, messages;
    int exitCode = 0;

    RunOutput output() const {
        RunOutput r;
        r.exitCode = exitCode;
        Lines report = {
            " MAXIMUM ALLOWABLE PRESSURES OF THE COMPONENTS",
            "                        Side  At design temperature    At test temperature",
            " Component                  Temp.  Stress  MAWP       Temp.  Stress  MAP",
            "                            F      " + unit + "     " + unit + "        F      " +
                unit + "     " + unit};
        report.insert(report.end(), rows.begin(), rows.end());
        for (const std::string& l :
             {std::string(""),
              std::string(" MAXIMUM ALLOWABLE PRESSURES OF THE UNIT (the lowest of each side)"),
              std::string("              Design P   MAWP (design T) Governed by"),
              " Shell side   " + shellDesign + "        " + shellMawp +
                  "             Front tubesheet",
              " Tube side    " + tubeDesign + "        " + tubeMawp +
                  "             Front tubesheet",
              std::string("                         MAP (test T)    Governed by"),
              " Shell side              " + shellMap + "           Front tubesheet",
              " Tube side               " + tubeMap + "           Front head bolting"})
            report.push_back(l);
        r.vmo = "[Section Start] DetMAWP-MDMT-HY\r\n";
        for (const std::string& l : report) r.vmo += l + "\t \r\n";
        for (const Lines& page : pages) {
            r.vmo += "------------------------------ Page Break ------------------------------\r\n";
            for (const std::string& l : page) r.vmo += l + "\t \r\n";
        }
        r.results = "MAWPSumShl,0,3\n" + shellDesign + ", \n" + shellMawp + ", \n" + shellMap +
                    ", \nMAWPSumTube,0,3\n" + tubeDesign + ", \n" + tubeMawp + ", \n" + tubeMap +
                    ", \n";
        for (const std::string& l : results) r.results += l + "\n";
        r.out = "Messages:\n";
        for (const std::string& m : messages) r.out += "  " + m + "\n";
        return r;
    }
};

// The violations of one invariant of a made run.
Violations of(const std::string& invariant, const Made& made) {
    const RunOutput raw = made.output();
    const sweep::Run run(raw);
    Violations found;
    for (const Violation& v : check(run))
        if (v.invariant == invariant) found.push_back(v);
    return found;
}

std::string all(const Violations& vs) {
    std::string s;
    for (const Violation& v : vs) s += v.invariant + " / " + v.part + ": " + v.text + "\n";
    return s;
}

// The shell page of the fixed-tubesheet example: 0.375 in nominal, 0.125 in inside allowance,
// 24 in outside diameter, 20,000 psi, joint coefficient 0.85 (Appendix 1-1 on the outside).
Lines shellPage(const std::string& formulaThickness = "0.231") {
    return {" Shell                       Internal pressure, cylindrical shell",
            " Design pressure P 150 psi              Design temperature 300 F",
            " Radiography Spot                       Joint coefficient z 0.85",
            " Nominal design stress f 20000 psi",
            " TEMA minimum thickness 0.375 in        Inside allowance CAI 0.125 in",
            " Outside diameter De 24.0 in            Outside allowance CAO 0 in",
            " Diameter of the formula De               = 24 in",
            " Fabrication tolerance Tol 0 in",
            " Thickness formula e = P*(De/2) / (f*z+0.4*P) + CAI+CAO+Tol",
            " Thickness by the formula " + formulaThickness + " in      Clause -",
            " Nominal thickness en 0.375 in          Page 1    of 1"};
}

// The shell page with the Tol line's thickness rated (empty: a dash) and another nominal
// thickness.
Lines shellPageRated(const std::string& rated, const std::string& nominal) {
    Lines p = shellPage();
    p[7] = " Fabrication tolerance Tol 0 in         Thickness rated " +
           (rated.empty() ? std::string("-") : rated + " in");
    p[10] = " Nominal thickness en " + nominal + " in          Page 1    of 1";
    return p;
}

// A 45 degree cone of 0.375 in (0.125 in inside allowance, De 24 in, 20,000 psi, z 0.85),
// its page with `line` before the nominal thickness.
Lines conePage(const std::string& line) {
    return {" Front cover                 Internal pressure, cone, half-apex angle 45.0 Deg)",
            " Design pressure P 300 psi              Design temperature 250 F",
            " Radiography Spot                       Joint coefficient z 0.85",
            " Nominal design stress f 20000 psi",
            " TEMA minimum thickness 0.375 in        Half-apex angle alpha 45.0 Deg",
            " Inside allowance CAI 0.125 in          Cone length L 11.625 in",
            " Outside allowance CAO 0 in             Outside diameter De 24.0 in",
            " Fabrication tolerance Tol 0 in         Inside diameter Di 23.375 in",
            " Cone formula e = P*De/((2*f*z+0.8*P)*COS(Alpha))+CAI+CAO+Tol",
            line,
            " Nominal thickness en 0.375 in          Page 1    of 1"};
}

// The cone whose large-end junction limits its maximum allowable pressure to `limit` psi.
Lines junctionCone(const std::string& limit) {
    return conePage(" Maximum allowable pressure " + limit + " psi   Rule Cone-to-cylinder junction");
}

// A torispherical cover of the Division 2 forms: 0.375 in built where its rule asks 0.5 in,
// L 24.125 in, M 1.71327, the page's maximum allowable pressure 307.9 psi.
Lines toriPage() {
    return {" Front cover                 Internal pressure, torispherical head",
            " Design pressure P 300 psi              Design temperature 250 F",
            " Radiography Spot                       Joint coefficient z 0.85",
            " Nominal design stress f 20000 psi",
            " Inside allowance CAI 0.125 in          Factor beta of r/Di, e/R 0.92149",
            " Outside allowance CAO 0 in             Outside diameter De 24.0 in",
            " Fabrication tolerance Tol 0 in         Inside diameter Di 23.25 in",
            " Knuckle buckling thickness eb 0.384 in Nominal thickness en 0.375 in",
            " Thickness rule Crown, knuckle and chart check",
            " Knuckle factor M 1.71327               Crown radius L of the rule 24.125 in",
            " Thickness by the rule 0.5 in",
            " Maximum allowable pressure 307.9 psi",
            " Rule of the maximum allowable pressure UG-32(e), Appendix 1-4(d)"};
}

TEST(SweepInvariants, ThicknessBelowRequired) {
    struct Case {
        Lines page;
        std::string row;
        Lines messages;
        std::size_t violations;
        const char* why;
        const char* source;
        std::string tubeMawp = "300";  // the unit block's tube side
    };
    const Case cases[] = {
        {shellPage(),
         row("Shell", 'S', "300    20000   357.1      70     20000   538"),
         {},
         0,
         "0.375 in built, the formula asks 0.231 in",
         "the example's shell page"},
        {toriPage(),
         row("Front cover", 'T', "250    20000   307.9      70     20000   403.8"),
         {},
         1,
         "0.375 in built, the rule asks 0.5 in, the row 307.9 at the design pressure 300",
         "a Division 2 torispherical cover found by review"},
        {toriPage(),
         row("Front cover", 'T', "250    20000   205.4      70     20000   403.8"),
         {"Warning 717, the unit: a maximum allowable pressure ... is below the design pressure"},
         0,
         "the row below the design pressure with Warning 717",
         "the invariant's exemption"},
        {toriPage(),
         row("Front cover", 'T', "250    20000   205.4      70     20000   403.8"),
         {"Warning 3301, Front cover: the tube side's MAWP 205.4 is below its design pressure 300"},
         0,
         "the row below the design pressure with the tube side's Warning 3301",
         "the invariant's exemption"},
        {toriPage(),
         row("Front cover", 'T', "250    20000   205.4      70     20000   403.8"),
         {},
         1,
         "the row below the design pressure without Warning 717",
         "the invariant"},
        {toriPage(),
         row("Front cover", 'T', "250    20000   205.4      70     20000   403.8"),
         {"Error 3222, Front tubesheet: a check of the UHX analysis of this tubesheet fails"},
         0,
         "the row below the design pressure in a run ended by an Error of another part (the "
         "side forms no MAWP, exit 4)",
         "the invariant's exemption",
         "N/D"},
        {toriPage(),
         row("Front cover", 'T', "250    20000   205.4      70     20000   403.8"),
         {"Error 3222, Front tubesheet: a check of the UHX analysis of this tubesheet fails"},
         1,
         "the row below the design pressure in a run with an Error whose side still forms a "
         "MAWP: that MAWP hides the row",
         "the invariant",
         "300"},
        {toriPage(),
         row("Front cover", 'T', "250    20000   N/D        70     20000   N/D"),
         {"Error 3061, Front cover: no allowable"},
         0,
         "not designed, N/D with its Error",
         "the invariant's exemption"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        Made m;
        m.rows = {c.row};
        m.pages = {c.page};
        m.messages = c.messages;
        m.tubeMawp = c.tubeMawp;
        const Violations v = of("thickness-below-required", m);
        EXPECT_EQ(v.size(), c.violations) << all(v);
        if (!v.empty()) {
            EXPECT_EQ(v[0].part, "Front cover");
            EXPECT_NE(v[0].text.find("0.375 in below the 0.5 in"), std::string::npos) << v[0].text;
        }
    }
}

TEST(SweepInvariants, TubesheetGivenBelowTemaAndJunctionAskingMoreOfTheCylinder) {
    // TEMA tubesheets given 1.0 in where the rules ask 1.3125 (new) and 1.375 (corroded),
    // rated at the design pressures.
    Made m;
    m.rows = {row("Front tubesheet", 'S', "300    20000   150      * 70     20000   150      *"),
              row("Front head cylinder", 'T', "250    20000   357.1      70     20000   538")};
    m.pages = {{"Tubesheet thickness                       Front tubesheet",
                "                                        New    Corroded         New    Corroded",
                "Given thickness                         1.0         1.0           -           -",
                "Required thickness                   1.3125       1.375           -           -"},
               // The junction of a 60-degree cone asks 0.447 in of the 0.375 in channel.
               {" Front head cylinder         Internal pressure, cylindrical shell",
                " Nominal thickness en 0.375 in          Page 1    of 1"},
               {" Cone-to-cylinder junction: Front cover",
                " Ecyl =    P*De1/(2*fm*zcyl+P) + CAI+CAO+Tol        =  0.335 in     -",
                " Ecyl = C2*P*De1/(2*fm+P) + CAI+CAO+Tol             =  0.447 in     -",
                " Cylinder thickness      0.5 in"}};
    const Violations v = of("thickness-below-required", m);
    ASSERT_EQ(v.size(), 2u) << all(v);
    EXPECT_EQ(v[0].part, "Front head cylinder");
    EXPECT_NE(v[0].text.find("0.375 in below the 0.447 in the junction of the Front cover"),
              std::string::npos)
        << v[0].text;
    EXPECT_EQ(v[1].part, "Front tubesheet");
    EXPECT_NE(v[1].text.find("given thickness 1.0 below the 1.3125"), std::string::npos)
        << v[1].text;
    // A plate of whole millimetres is printed as it is: the 10 mm channel is below the
    // 10.34 mm a junction of the RUVOZ rules asks, and not the 11 mm its page takes.
    Made si;
    si.unit = "bar";
    si.tubeDesign = si.tubeMawp = "20";
    si.rows = {row("Front head cylinder", 'T', "120    157.38  31.06      20     174.67  49.49")};
    si.pages = {{" Front head cylinder         Internal pressure, cylindrical shell",
                 " Nominal thickness en 10 mm             Page 1    of 1"},
                {" Cone-to-cylinder junction: Front cover",
                 " Ecyl = C2*P*De1/(2*fm+P) + CAI+CAO+Tol             =  10.34 mm     C2.3.6.2a",
                 " Cylinder thickness      11 mm"}};
    EXPECT_EQ(of("thickness-below-required", si).size(), 1u)
        << all(of("thickness-below-required", si));
    EXPECT_EQ(of("page-reproduces-row", si).size(), 1u) << all(of("page-reproduces-row", si));
    // The junction page's cylinder, 0.5 in, is not the 0.375 in built.
    const Violations p = of("page-reproduces-row", m);
    ASSERT_EQ(p.size(), 1u) << all(p);
    EXPECT_NE(
        p[0].text.find("takes a cylinder of 0.5 in, the Front head cylinder is built 0.375 in"),
        std::string::npos)
        << p[0].text;
}

TEST(SweepInvariants, TubesheetTableOfAUnitWithAJointReadsTheJointColumns) {
    // A unit with an expansion joint is designed to the columns with the joint: a plate of
    // 50.3 mm where they ask 38 and 39 mm is sound though the columns without it ask 85 and
    // 76; where they ask 52 mm it is thinner than its rule.
    const struct {
        const char* asked;
        std::size_t found;
        const char* text;
    } kCases[] = {{"85          76          38          39", 0, ""},
                  {"85          76          52          39", 1, "50.3 below the 52"},
                  {"85          76           -           -", 1, "50.3 below the 85"}};
    for (const auto& c : kCases) {
        Made m;
        m.unit = "bar";
        m.shellDesign = "10.34", m.shellMawp = "10.34";
        m.rows = {row("Rear tubesheet", 'S', "148.9  137.9   11.67      21.1   137.9   13.35")};
        m.pages = {{"Tubesheet thickness                       Rear tubesheet",
                    "                                        New    Corroded         New    Corroded",
                    "Given thickness                        50.3        50.3        50.3        50.3",
                    std::string("Required thickness                       ") + c.asked}};
        const Violations v = of("thickness-below-required", m);
        ASSERT_EQ(v.size(), c.found) << c.asked << " " << all(v);
        if (c.found) {
            EXPECT_NE(v[0].text.find(c.text), std::string::npos) << v[0].text;
        }
    }
}

TEST(SweepInvariants, TubesheetRatedAboveWhatItsStressRatioLeaves) {
    // A given plate of 12.7 mm with 6.35 mm of allowances where its rule asks 19.35 mm: stress
    // ratio 19.35 / (12.7 - 6.35) = 3.05, so at most 10.34 / 3.045 = 3.4 bar may follow from
    // it. Rated 10 bar (below the design pressure, the side not rated) it claims more; rated
    // 3.3 bar, or with a ratio of 0.99, it does not. (The side's MAWP is that of another
    // part below its design pressure.)
    const struct {
        const char *ratio, *mawp;
        std::size_t found;
    } kCases[] = {{"3.05", "10", 1}, {"3.05", "3.3", 0}, {"0.99", "10.34", 0}};
    for (const auto& c : kCases) {
        Made m;
        m.unit = "bar";
        m.shellDesign = "10.34", m.shellMawp = "2.2";
        m.rows = {row("Front tubesheet", 'S',
                      std::string("426.7  82.74   ") + c.mawp + "         21.1   137.9   10.09")};
        m.pages = {{" COINCIDENT RATIO OF THE COMPONENTS",
                    "                          Stress ratio tr E*/(tn-c)        Pressure ratio",
                    " Component                Ratio tr     E*    tn     c      Ratio P      MAWP",
                    std::string(" Front tubesheet          ") + c.ratio +
                        "  19.35  1     12.7   6.35   -     -      -"}};
        const Violations v = of("thickness-below-required", m);
        ASSERT_EQ(v.size(), c.found) << c.mawp << " " << all(v);
        if (c.found) {
            EXPECT_NE(v[0].text.find("stress ratio 3.05"), std::string::npos) << v[0].text;
        }
    }
}

TEST(SweepInvariants, BoltedFlatCoverBelowItsBoltUpThickness) {
    // A cover given 6.35 mm with a 3.175 mm allowance and a 5 mm pass groove under a bolt-up
    // thickness of 20.21 mm: MAP = Sa (t-g)^2 / N = 137.9 x 1.35^2 / 146940 = 0.0017 N/mm2 is
    // no rating. A 30 mm plate (21.825 mm corroded, 25 mm new) is above it and rated.
    const struct {
        const char *hot, *mawp, *cold, *map;
        std::size_t found;
    } kCases[] = {{"-1.825", "-", "1.35", "0.002", 1},
                  {"-1.825", "-", "1.35", "-", 0},
                  {"21.825", "0.448", "25", "0.588", 0},
                  {"18.8", "0.332", "21.97", "0.454", 1}};
    for (const auto& c : kCases) {
        Made m;
        m.pages = {{" Front cover              Bolted flat cover",
                    " Bolt-up thickness ta = (3 (C - G) W / (pi G Sa))^1/2 20.21 mm",
                    std::string(" Plate rated hot t-c-g  ") + c.hot + " mm         MAWP = S (t-c-g)^2 / N " +
                        c.mawp + " N/mm2",
                    std::string(" Plate rated new t-g    ") + c.cold + " mm         MAP = Sa (t-g)^2 / N   " +
                        c.map + " N/mm2"}};
        const Violations v = of("thickness-below-required", m);
        ASSERT_EQ(v.size(), c.found) << c.hot << " " << all(v);
        if (c.found) {
            EXPECT_NE(v[0].text.find("below its bolt-up thickness ta 20.21 mm"),
                      std::string::npos)
                << v[0].text;
        }
    }
}

TEST(SweepInvariants, RatedThroughFailedCheck) {
    struct Case {
        std::string mawp;
        Lines messages;
        std::size_t violations;
        const char* why;
    };
    const Case cases[] = {
        {"150",
         {"Warning 129, Front tubesheet: the tubesheet thickness 1 is below the TEMA thickness "
          "1.375"},
         1,
         "a given plate below TEMA, the row at the design pressure 150"},
        {"137",
         {"Warning 129, Front tubesheet: the tubesheet thickness 1 is below the TEMA thickness "
          "1.375",
          "Warning 717, the unit: below the design pressure"},
         0,
         "the row lowered below the design pressure, with Warning 717"},
        {"150",
         {"Warning 785, the unit: the tubesheet thicknesses leave a large margin"},
         0,
         "a message of no failed check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Made m;
        m.rows = {row("Front tubesheet", 'S',
                      "300    20000   " + c.mawp + "      * 70     20000   176.1    *")};
        m.messages = c.messages;
        const Violations v = of("rated-through-failed-check", m);
        EXPECT_EQ(v.size(), c.violations) << all(v);
        if (!v.empty()) {
            EXPECT_NE(v[0].text.find("Front tubesheet (S) MAWP 150 psi at the design pressure 150"),
                      std::string::npos)
                << v[0].text;
        }
    }
    // The tubes' external rating below the shell side's design pressure (Warning 97) while
    // the shell side keeps its design pressure.
    Made m;
    m.unit = "bar";
    m.shellDesign = m.shellMawp = "70";
    m.messages = {
        "Warning 97, Tubes: the tubes' allowable external pressure 5.34972 is below the external "
        "design pressure 7"};
    const Violations v = of("rated-through-failed-check", m);
    ASSERT_EQ(v.size(), 1u) << all(v);
    EXPECT_NE(v[0].text.find("the shell side's MAWP is 70 bar at the design pressure 70"),
              std::string::npos)
        << v[0].text;
}

TEST(SweepInvariants, SideAbovePart) {
    // The SI shell side at 70 bar where the tubes carry 5.3497 N/mm2 = 53.497 bar outside.
    Made m;
    m.unit = "bar";
    m.shellDesign = m.shellMawp = "70";
    m.shellMap = "82.35";
    m.rows = {row("Front tubesheet", 'S', "148.9  137.9   70       * 21.1   137.9   82.35    *")};
    m.pages = {{" External pressure: Tubes",
                " Pa                      5.3497 N/mm2    External pressure P   7.0000 N/mm2"}};
    Violations v = of("side-above-part", m);
    ASSERT_EQ(v.size(), 2u) << all(v);  // the unit block and MAWPSumShl
    EXPECT_EQ(v[0].part, "Tubes");
    EXPECT_NE(v[0].text.find("MAWP 70 bar above the allowable external pressure Pa 5.3497 "
                             "N/mm2 (53.497 bar) of the Tubes"),
              std::string::npos)
        << v[0].text;
    // A floating head's formed cover: the chart rule's Pa = B t / Ro = 13840 x 0.25 / 20.7 =
    // 167.15 psi is below its internal-pressure rule's 223.93 and governs; a shell side at
    // 170 psi lies above it, at 160 psi below. A cover whose page's external pressure is not
    // the shell side's design pressure (a tube-side vacuum) does not bound the shell side.
    const auto coverPage = [](const char* p) {
        return Lines{" External pressure: Rear cover",
                     " ReE = Ro/t              82.8            Pa, internal rule     223.93 psi",
                     std::string(" Pa, chart rule          167.15 psi      External pressure P   ") +
                         p + " psi"};
    };
    const struct {
        const char *mawp, *pagePressure;
        std::size_t violations;
    } covers[] = {{"170", "150.00", 2}, {"160", "150.00", 0}, {"170", "15.00", 0}};
    for (const auto& c : covers) {
        Made f;
        f.shellDesign = "150";
        f.shellMawp = c.mawp;
        f.shellMap = "200";
        f.rows = {row("Shell", 'S', std::string("300    20000   ") + c.mawp +
                                        "      * 70     20000   200      *")};
        f.pages = {coverPage(c.pagePressure)};
        const Violations fv = of("side-above-part", f);
        EXPECT_EQ(fv.size(), c.violations) << c.mawp << " " << c.pagePressure << all(fv);
        for (const Violation& x : fv) EXPECT_EQ(x.part, "Rear cover");
    }
    // A side's MAWP above a row of it, and a side rated while a row of it is not designed.
    m.pages.clear();
    m.rows = {row("Front tubesheet", 'S', "148.9  137.9   68       * 21.1   137.9   82.35    *"),
              row("Shell", 'S', "148.9  137.9   N/D        21.1   137.9   N/D")};
    v = of("side-above-part", m);
    EXPECT_EQ(
        std::count_if(v.begin(), v.end(), [](const Violation& x) { return x.part == "Shell"; }), 4)
        << all(v);
    EXPECT_EQ(std::count_if(v.begin(), v.end(),
                            [](const Violation& x) {
                                return x.text.find("above the row Front tubesheet (S) MAWP 68") !=
                                       std::string::npos;
                            }),
              2)
        << all(v);
    // A sound unit: each side at its lowest row.
    Made sound;
    sound.rows = {
        row("Front tubesheet", 'S', "300    20000   150      * 70     20000   176.1    *"),
        row("Front tubesheet", 'T', "300    20000   300      + 70     20000   352.2"),
        row("Front head bolting", 'T', "300    25000   306.9      70     25000   306.9    +")};
    EXPECT_TRUE(of("side-above-part", sound).empty()) << all(of("side-above-part", sound));
}

TEST(SweepInvariants, MapBelowMawpAtTheSameAllowable) {
    struct Case {
        std::string rest;
        std::size_t violations;
        const char* why;
    };
    const Case cases[] = {
        {"300    20000   300.8      70     20000   297.3", 1,
         "MAP 297.3 below MAWP 300.8, 20,000 psi both"},
        {"300    18000   300.8      70     20000   297.3", 0,
         "another allowable at the test temperature"},
        {"300    20000   300.8      70     20000   300.8", 0, "equal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Made m;
        m.rows = {row("Split backing ring", 'T', c.rest)};
        const Violations v = of("map-below-mawp", m);
        EXPECT_EQ(v.size(), c.violations) << all(v);
    }
}

TEST(SweepInvariants, TwinsAgree) {
    Made si;
    si.unit = "bar";
    si.tubeDesign = "31.0264";
    si.rows = {row("Front head cylinder", 'T', "121.1  137.9   34.33      21.1   137.9   38.97")};
    const RunOutput siRaw = si.output();
    const sweep::Run siRun(siRaw);
    struct Case {
        std::string system, unit, design, mawp;
        std::size_t violations;
        const char* why;
        const char* source;
    };
    const Case cases[] = {
        {"metric", "kg/cm2", "31.6381", "35.01", 0, "35.01 kgf/cm2 = 34.333 bar",
         "1 kgf/cm2 = 0.980665 bar"},
        {"metric", "kg/cm2", "31.6381", "35.6", 1, "35.6 kgf/cm2 = 34.912 bar, 1.7 % above",
         "1 kgf/cm2 = 0.980665 bar"},
        {"US", "psi", "450", "447.4", 1, "below its 450 psi in US, above its 31.03 bar in SI",
         "450 psi = 31.0264 bar"},
        {"US", "psi", "450", "497.9", 0, "above in both", "34.33 bar = 497.9 psi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        Made twin = si;
        twin.unit = c.unit == "kg/cm2" ? "kgf/cm2" : c.unit;
        twin.tubeDesign = c.design;
        twin.rows = {row("Front head cylinder", 'T',
                         "121.1  137.9   " + c.mawp + "      21.1   137.9   " +
                             (c.system == "metric" ? "39.74" : "565.2"))};
        const RunOutput twinRaw = twin.output();
        const sweep::Run twinRun(twinRaw);
        const Violations v = checkTwins(siRun, twinRun, c.system);
        EXPECT_EQ(v.size(), c.violations) << all(v);
    }
}

TEST(SweepInvariants, PageReproducesRow) {
    struct Case {
        Lines page;
        std::string row;
        std::size_t violations;
        const char* why;
        const char* source;
    };
    // A floating head's spherically dished cover, by its crown radius R = L + CAI.
    const auto dishPage = [](const char* en) {
        return Lines{" Rear cover                  Internal pressure, spherically dished cover",
                     " Design pressure P 300 psi              Design temperature 300 F",
                     " Radiography Spot                       Joint coefficient z 1",
                     " Nominal design stress f 20000 psi",
                     " TEMA minimum thickness 0.375 in        Inside diameter Di 21.9 in",
                     " Inside allowance CAI 0.125 in          Dish radius L 27 in",
                     " Outside allowance CAO 0.125 in         Radius R = L + CAI 27.125 in",
                     " Fabrication tolerance Tol 0 in",
                     std::string(" Nominal thickness en ") + en + " in            Page 1    of 2"};
    };
    const Case cases[] = {
        {shellPage(), row("Shell", 'S', "300    20000   357.1      70     20000   538"), 0,
         "P = 20000 x 0.85 x 0.25 / (12 - 0.4 x 0.25) = 357.14 psi", "Appendix 1-1"},
        {shellPage(), row("Shell", 'S', "300    20000   380        70     20000   538"), 1,
         "the row 380 psi where the page gives 357.14 psi", "Appendix 1-1"},
        {toriPage(), row("Front cover", 'T', "250    20000   307.9      70     20000   403.8"), 1,
         "P = 2 x 20000 x 0.85 x 0.25 / (24.125 x 1.71327 + 0.05) = 205.40 psi, row 307.9",
         "UG-32(e), Appendix 1-4(d)"},
        {shellPageRated("0.375", "0.688"),
         row("Shell", 'S', "300    20000   357.1      70     20000   538"), 0,
         "built 0.688 in, rated 0.375 in: P = 20000 x 0.85 x 0.25 / (12 - 0.1) = 357.14 psi",
         "Appendix 1-1 at the thickness rated"},
        {shellPageRated("", "0.688"),
         row("Shell", 'S', "300    20000   357.1      70     20000   538"), 1,
         "built 0.688 in with no thickness rated: 0.688 in gives P = 20000 x 0.85 x 0.563 / "
         "(12 - 0.225) = 812.6 psi, not the row's 357.1",
         "Appendix 1-1"},
        {shellPageRated("0.5", "0.375"),
         row("Shell", 'S', "300    20000   538        70     20000   538"), 1,
         "rated 0.5 in where 0.375 in is built: P = 20000 x 0.85 x 0.375 / (12 - 0.15) = "
         "537.97 psi is the row's, but the wall rated is not built",
         "the thickness rated never above the nominal"},
        {conePage(" Thickness by the formula 0.422 in      Clause -"),
         row("Front cover", 'T', "250    20000   315.4      70     20000   442.8"),
         1,
         "P = 2 x 20000 x 0.85 x 0.25 x cos 45 / (24 - 0.8 x 0.25 x cos 45) = 251.92 psi, row "
         "315.4",
         "Appendix 1-4(e)"},
        {dishPage("0.5"), row("Rear cover", 'T', "300    20000   221.2      70     20000   221.2"),
         0, "P = 6 x 20000 x 1 x (0.5 - 0.25) / (5 x 27.125) = 221.20 psi", "Appendix 1-6"},
        {dishPage("0.25"), row("Rear cover", 'T', "300    20000   221.2      70     20000   221.2"),
         1, "0.25 - 0.125 - 0.125 = 0 left under the allowances: no pressure, the row rates it",
         "Appendix 1-6"},
        {junctionCone("200"), row("Front cover", 'T', "250    20000   200        70     20000   442.8"),
         0, "the junction limits the cone to 200 psi, its wall carries 251.92 psi",
         "Appendix 1-4(e), the junction the rule of the page's maximum allowable pressure"},
        {junctionCone("300"), row("Front cover", 'T', "250    20000   300        70     20000   442.8"),
         1, "the junction's 300 psi is above the 251.92 psi the cone's wall carries",
         "Appendix 1-4(e), the junction the rule of the page's maximum allowable pressure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::caseTrace(c.why, c.source));
        Made m;
        m.rows = {c.row};
        m.pages = {c.page};
        const Violations v = of("page-reproduces-row", m);
        EXPECT_EQ(v.size(), c.violations) << all(v);
    }
    // EN 13445-3 7.4.2 on the outside diameter: e = 10 - 3.17 = 6.83 mm, P = 2 x 157.28 x
    // 0.85 x 6.83 / (609.6 - 6.83) = 3.0297 N/mm2 = 30.297 bar; the row prints 30.27.
    Made en;
    en.unit = "bar";
    en.shellDesign = en.shellMawp = "10.34";
    en.tubeDesign = en.tubeMawp = "20.68";
    en.results = {"DesignCodeSpec,4.000000,0"};
    en.rows = {row("Front head cylinder", 'T', "121.1  157.28  30.27      20     174.67  49.52")};
    en.pages = {{" Front head cylinder         Internal pressure, cylindrical shell",
                 " Design pressure P 2.068 N/mm2          Design temperature 121.1 C",
                 " Radiography Spot                       Joint coefficient z 0.85",
                 " Nominal design stress f 157.28 N/mm2",
                 " TEMA minimum thickness 9.52 mm         Inside allowance CAI 3.17 mm",
                 " Outside diameter De 609.6 mm           Outside allowance CAO 0 mm",
                 " Diameter of the formula De               = 609.6 mm",
                 " Fabrication tolerance Tol 0 mm",
                 " Thickness formula e = P*De / (2*f*z+P) + CAI+CAO+Tol",
                 " Thickness by the formula 7.85 mm       Clause -",
                 " Nominal thickness en 10 mm             Page 1    of 1"}};
    EXPECT_TRUE(of("page-reproduces-row", en).empty()) << all(of("page-reproduces-row", en));
    en.rows = {row("Front head cylinder", 'T', "121.1  157.28  31.52      20     174.67  49.52")};
    EXPECT_EQ(of("page-reproduces-row", en).size(), 1u);
    // A thickness printed to three decimals: 0.188 in for the 3/16 in plate. By the RUVOZ
    // form, P = 2 x 13800 x 0.85 x 0.0625 / (24 - 0.0625) = 61.25 psi (the row's 61.3); the
    // printed 0.188 gives 61.74, 0.8 % more, within what its third decimal may hold.
    Made ruvoz;
    ruvoz.results = {"DesignCodeSpec,2.000000,0"};
    ruvoz.rows = {row("Shell", 'S', "400    13800   61.3       68     25000   334.6")};
    ruvoz.pages = {{" Shell                       Internal pressure, cylindrical shell",
                    " Design pressure P 150 psi              Design temperature 400 F",
                    " Radiography Spot                       Joint coefficient z 0.85",
                    " Nominal design stress f 13800 psi",
                    " TEMA minimum thickness 0.188 in        Inside allowance CAI 0.125 in",
                    " Outside diameter De 24.0 in            Outside allowance CAO 0 in",
                    " Diameter of the formula De               = 24 in",
                    " Fabrication tolerance Tol 0 in",
                    " Nominal thickness en 0.188 in          Page 1    of 1"}};
    EXPECT_TRUE(of("page-reproduces-row", ruvoz).empty()) << all(of("page-reproduces-row", ruvoz));
}

TEST(SweepInvariants, ReportSound) {
    struct Case {
        int exitCode;
        Lines results;
        Lines page;
        std::size_t violations;
        const char* why;
        std::string shellRow = "300    20000   357.1      70     20000   538";
        Lines messages = {};
    };
    const Case cases[] = {
        {0, {}, shellPage(), 0, "a sound run"},
        {0,
         {"Message,Error; 141; 0;0.000000; 0;0.000000; 0,0"},
         shellPage(),
         1,
         "exit 0 where an Error stands: 4"},
        {4,
         {"Message,Error; 141; 0;0.000000; 0;0.000000; 0,0"},
         shellPage(),
         0,
         "exit 4 with its Error"},
        {0,
         {"Message,Warning;3300; 1;88.726509; 0;150.000000; 0,0"},
         shellPage(),
         1,
         "exit 0 where a side's MAWP is below its design pressure: 5"},
        {5,
         {"Message,Warning;3300; 1;88.726509; 0;150.000000; 0,0"},
         shellPage(),
         0,
         "exit 5 with the side's Warning"},
        {4,
         {"Message,Error; 141; 0;0.000000; 0;0.000000; 0,0",
          "Message,Warning;3301;38;121.416031; 0;300.000000; 0,0"},
         shellPage(),
         0,
         "exit 4: an Error stands before a side below its design pressure"},
        {0,
         {},
         {" Cone-to-cylinder junction: Kettle reducer",
          " Design pressure P       0 psi           Design temperature    300 F"},
         1,
         "a junction page at the design pressure 0"},
        {0,
         {},
         {" Shell                       Internal pressure, cylindrical shell", " Fhe/Fy   Inf"},
         1,
         "an infinite number printed"},
        {0,
         {},
         shellPage(),
         1,
         "a part not designed (N/D) in a run that ends as a design, no Error naming it",
         "300    20000   N/D        70     20000   N/D"},
        {4,
         {"Message,Error;3222; 1;150.000000; 0;300.000000; 0,0"},
         shellPage(),
         0,
         "a part not designed with the Error that names it",
         "300    20000   N/D        70     20000   N/D",
         {"Error 3222, Shell: a check of the analysis fails at the design pressures"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Made m;
        m.rows = {row("Shell", 'S', c.shellRow)};
        m.messages = c.messages;
        m.exitCode = c.exitCode;
        m.results = c.results;
        m.pages = {c.page};
        const Violations v = of("report-sound", m);
        EXPECT_EQ(v.size(), c.violations) << all(v);
    }
}

// A tubesheet page at a tenth of the shell side's design pressure (a pressure scaled twice)
// is caught; the tube side at its pressure, a side the plate does not carry (0) and a side
// that carries the other's vacuum too (more) are not.
TEST(SweepInvariants, TubesheetPagePrintsItsSidesPressures) {
    Made made;
    made.pages = {{"TEMA fixed tubesheet design data          Front tubesheet",
                   "                                         Shell side                   Tube side",
                   "Design pressure, in psi                        15.0                       300.0"},
                  {"TEMA fixed tubesheet design data          Rear tubesheet",
                   "Design pressure, in psi                           0                       315.0"},
                  {" Load case 5: tube side pressure and thermal expansion",
                   " Design pressures, psi             shell side 150      tube side 30"}};
    const Violations found = of("page-side-pressure", made);
    ASSERT_EQ(found.size(), 2u) << all(found);
    EXPECT_NE(found[1].text.find("tube side's design pressure printed 30 psi"), std::string::npos)
        << found[1].text;
    made.pages[2][1] = " Design pressures, psi             shell side 150      tube side 300";
    // The load cases of the same rules at a tenth of the tube side.
    made.pages.push_back({" Tubesheet thickness h 25 mm", " Pressures, psi",
                          "   Tube side pt        30      0       30", " Pressures, psi",
                          "   Shell side ps       0       150     150"});
    const Violations cases = of("page-side-pressure", made);
    ASSERT_EQ(cases.size(), 2u) << all(cases);  // with the front tubesheet's 15.0 above
    EXPECT_NE(cases[1].text.find("carry at most 30 psi of the tube side"), std::string::npos)
        << cases[1].text;
    made.pages.back()[2] = "   Tube side pt        300     0       300";
    EXPECT_EQ(found[0].part, "Front tubesheet");
    EXPECT_NE(found[0].text.find("shell side's design pressure printed 15.0 psi"),
              std::string::npos)
        << found[0].text;
    made.pages[0][2] = "Design pressure, in psi                       150.0                       300.0";
    EXPECT_TRUE(of("page-side-pressure", made).empty());
    // A floating head cover at a tenth of the tube side's 300 psi, below both sides.
    made.pages.push_back({" Floating head cover         Internal pressure, spherically dished cover",
                          " Design pressure P 30 psi               Design temperature 300 F"});
    const Violations cover = of("page-side-pressure", made);
    ASSERT_EQ(cover.size(), 1u) << all(cover);
    EXPECT_EQ(cover[0].part, "Floating head cover");
    made.pages.back()[1] = " Design pressure P 300 psi              Design temperature 300 F";
    EXPECT_TRUE(of("page-side-pressure", made).empty());
}

TEST(SweepInvariants, RefusedPartRated) {
    Made m;
    m.rows = {row("Tubes", 'T', "300    13400   38285.7    70     13400   38285.7")};
    m.messages = {"Error 141, Tubes: the tube wall is half the tube outside diameter or more"};
    const Violations v = of("refused-part-rated", m);
    ASSERT_EQ(v.size(), 1u) << all(v);
    EXPECT_NE(v[0].text.find("Tubes (T) MAWP 38285.7 psi"), std::string::npos) << v[0].text;
    m.rows = {row("Tubes", 'T', "300    13400   N/D        70     13400   N/D")};
    EXPECT_TRUE(of("refused-part-rated", m).empty());
}

TEST(SweepInvariants, RingCountedOnlyWhenChecked) {
    const auto shellExternal = [](const std::string& length) {
        return Lines{
            " External pressure: Shell",
            " Inside corrosion CAI    0.125 in        Length L              " + length + " in"};
    };
    Made m;
    m.results = {"ShellLenOut,231.000000,0"};
    m.pages = {shellExternal("48")};
    EXPECT_EQ(of("ring-unchecked", m).size(), 1u) << "48 in of a 231 in shell and no ring page";
    m.pages = {shellExternal("240")};
    EXPECT_TRUE(of("ring-unchecked", m).empty()) << "the whole shell";
    // A ring page whose ring holds neither moment of inertia.
    m.pages = {shellExternal("48"),
               {" Stiffening rings", " Ring spacing used Ls      48 in",
                " Ring alone:     required Is  0.99              available 0.021",
                " Ring and shell: required I's 1.4              available 0.6"}};
    const Violations v = of("ring-unchecked", m);
    ASSERT_EQ(v.size(), 1u) << all(v);
    EXPECT_NE(v[0].text.find("required Is 0.99 (0.021 available) nor I's 1.4 (0.6)"),
              std::string::npos)
        << v[0].text;
    // The same ring not counted: the shell is checked over its whole length.
    m.pages[0] = shellExternal("240");
    EXPECT_TRUE(of("ring-unchecked", m).empty()) << all(of("ring-unchecked", m));
    m.pages[0] = shellExternal("48");
    // The ring alone short, the ring with its shell strip holding: the ring holds.
    m.pages[1][3] = " Ring and shell: required I's 93332            available 93412";
    m.pages[1][2] = " Ring alone:     required Is  72666            available 26667";
    EXPECT_TRUE(of("ring-unchecked", m).empty()) << all(of("ring-unchecked", m));
}

TEST(SweepInvariants, TubesheetThicknessIsItsTotal) {
    // E103 with both tubesheets clad: totals 1.625 and 1.6875 (base 1.375 and cladding 0.25,
    // 0.3125); the plate of the rule 1.5625 plus the cladding again gives 1.8125 and 1.875.
    const Lines totals = {"ArTubShTotalThk,0,2", "1.625000, ", "1.687500, "};
    struct Case {
        const char* front;
        const char* rear;
        std::size_t violations;
        const char* why;
    };
    const Case cases[] = {
        {"TubShFrThkOut,1.625000,0", "TubShReThkOut,1.687500,0", 0, "each its total"},
        {"TubShFrThkOut,1.812500,0", "TubShReThkOut,1.875000,0", 2, "the cladding twice"},
        {"TubShFrThkOut,1.625000,0", "", 1, "a rear tubesheet of no thickness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Made m;
        m.results = totals;
        m.results.push_back(c.front);
        m.results.push_back(c.rear);
        const Violations v = of("tubesheet-thickness", m);
        EXPECT_EQ(v.size(), c.violations) << all(v);
    }
    Made none;
    none.results = {"ArTubShTotalThk,0,2", " , ", " , "};
    EXPECT_TRUE(of("tubesheet-thickness", none).empty()) << "no tubesheet formed";
}

TEST(SweepKnownList, EntriesMatchTheirInvariantBasePartInputsAndWhatTheyAllow) {
    const auto entries = readKnown(
        "# comment\n"
        "thickness-below-required | E103 1998=2 | Front cover | text=UG-32(d) | rule: the "
        "Division 2 heads\n"
        "report-sound | whole-bem-si units=SI | * | message=Warning 310 | unmended: the page\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].line, 2);
    EXPECT_FALSE(entries[0].unmended);
    EXPECT_TRUE(entries[1].unmended);
    Job job;
    job.base = "E103";
    job.units = Units::US;
    job.settings = {{"1998", "2"}, {"251", "4"}};
    const Violation cover{"thickness-below-required", "Front cover", "by UG-32(d) asks 0.5"};
    EXPECT_TRUE(matches(entries[0], job, cover));
    EXPECT_FALSE(matches(entries[0], job, {"thickness-below-required", "Front cover",
                                           "by UG-32(e) asks 0.5"}))
        << "another rule is another fault";
    EXPECT_FALSE(matches(entries[0], job, {"thickness-below-required", "Rear cover", cover.text}));
    EXPECT_FALSE(matches(entries[0], job, {"map-below-mawp", "Front cover", cover.text}));
    job.settings = {{"1998", "1"}};
    EXPECT_FALSE(matches(entries[0], job, cover));
    // No input named: the jobs of the base that set none, not a job changed along an axis.
    job.base = "whole-bem-si";
    job.units = Units::SI;
    job.settings = {};
    const Violation page{"report-sound", "page V_CON", "Warning 310 of the part"};
    EXPECT_TRUE(matches(entries[1], job, page));
    EXPECT_FALSE(matches(entries[1], job, {"report-sound", "page V_CON", "Warning 3103 of it"}))
        << "a message is matched whole";
    job.settings = {{"7", "70"}};
    EXPECT_FALSE(matches(entries[1], job, page));
    job.settings = {};
    job.units = Units::Metric;
    EXPECT_FALSE(matches(entries[1], job, page));
    // An entry without its reason, without what it allows, or not marked rule or unmended.
    for (const char* bad : {"map-below-mawp | E105 | Split backing ring | text=x |\n",
                            "map-below-mawp | E105 | Split backing ring | | rule: x\n",
                            "map-below-mawp | E105 | Split backing ring | text=x | it is so\n"})
        EXPECT_THROW(readKnown(bad), std::runtime_error) << bad;
    // A MAWP planted 10 % higher on a job an entry names is a new violation: the entry's words
    // hold the numbers it allows (13.82 bar; 15.20 bar is 13.82 x 1.1).
    const auto twins = readKnown(
        "twins-disagree | E102 301=6 | Rear cover | text=Rear cover ( ): MAWP 13.82 bar in SI "
        "| rule: the plate steps of the systems\n");
    job.base = "E102";
    job.settings = {{"301", "6"}, {"311", "30"}};
    EXPECT_TRUE(matches(twins[0], job, {"twins-disagree", "Rear cover",
                                        "Rear cover ( ): MAWP 13.82 bar in SI against 13.79"}));
    EXPECT_FALSE(matches(twins[0], job, {"twins-disagree", "Rear cover",
                                         "Rear cover ( ): MAWP 15.20 bar in SI against 13.79"}));
    // A draft entry allows the first message of its violation, else its first words.
    EXPECT_EQ(allowsField({"x", "y", "the junction (Warning 3103) and Error 12"}),
              "message=Error 12");
    EXPECT_EQ(allowsField({"x", "y", "the row | prints"}), "text=the row / prints");
}

// kalvo_sweep as a hostile user runs it: every number an option takes within its range, an
// output that is a link, a FIFO, a missing folder or one of its inputs, a word no input takes:
// each a usage error (exit 2) with its reason, before any job runs and with no file written.
TEST(SweepProgram, RefusesOptionsOutputsAndWordsAsUsageErrors) {
    const test::TempDir t;
    const fs::path d = t.path();
    test::writeFile(d / "target", "mine\n");
    fs::create_symlink(d / "target", d / "link");
    ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
    const std::string src = KALVO_SOURCE_DIR, known = src + "/tests/sweep/known.txt";
    const std::string knownBefore = test::readFile(known);
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"random", "--count", "1e30"}, "--count 1e30 is outside its range"},
        {{"random", "--count", "0"}, "--count 0 is outside its range"},
        {{"random", "--count", "2.5"}, "--count takes a whole number"},
        {{"sample", "--limit", "1e30"}, "--limit 1e30 is outside its range"},
        {{"random", "--seed", "nan"}, "--seed takes a number, not \"nan\""},
        {{"random", "--seed", "-1"}, "--seed -1 is outside its range"},
        {{"sample", "--jobs", "1e10"}, "--jobs 1e10 is outside its range"},
        {{"sample", "--jobs", "100000"}, "--jobs 100000 is outside its range"},
        {{"sample", "--jobs", "0"}, "--jobs 0 is outside its range"},
        {{"random", "--minutes", "nan"}, "--minutes takes a number"},
        {{"random", "--minutes", "inf"}, "--minutes takes a number"},
        {{"sample", "--timeout", "0"}, "--timeout 0 is outside its range"},
        {{"sample", "--timeout", "-5"}, "--timeout -5 is outside its range"},
        {{"sample", "--examples", "x"}, "--examples takes a number"},
        {{"random", "--changes", "0"}, "--changes 0 is outside its range"},
        {{"sample", "--bogus"}, "unknown option --bogus"},
        {{"smaple"}, "unknown command smaple"},
        {{"sample", "--out", known}, "is an input of the sweep"},
        {{"sample", "--out", src + "/tests/sweep/axes.txt"}, "is an input of the sweep"},
        {{"sample", "--out", (d / "link").string()}, "is a link"},
        {{"sample", "--out", (d / "fifo").string()}, "is not a file"},
        {{"sample", "--out", (d / "no/such/folder/x.tsv").string()}, "no folder"},
        {{"sample", "--draft-known", (d / "x.tsv").string(), "--out", (d / "x.tsv").string()},
         "is an input of the sweep"},
        {{"sample", "--kalvo", (d / "target").string(), "--out", (d / "target").string()},
         "is an input of the sweep"},
        {{"write", src + "/examples/E103.VMT", "E103", "8=900"}, "is an input of the sweep"},
        {{"write", (d / "link").string(), "E103"}, "is a link"},
        {{"sample", "--keep", (d / "target").string()}, "is not a folder"},
        {{"check", "E103", "1128=abc"}, "input 1128 takes a number, not \"abc\""},
        {{"check", "E103", "8=nan"}, "input 8 takes a number"},
        {{"check", "E103", "999999=1"}, "no input 999999"},
        {{"check", "E103", "abc"}, "not ID=VALUE: abc"},
        {{"check", "E999"}, "no base E999"},
        {{"check", "E103", "units=furlongs"}, "no unit system furlongs"},
    };
    for (const Case& k : cases) {
        std::string line;
        for (const std::string& a : k.args) line += a + " ";
        SCOPED_TRACE(line);
        const auto r = test::runProgram(KALVO_SWEEP_BIN, k.args, {{"TMPDIR", d.string()}}, 60);
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_NE(r.err.find(k.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("jobs"), std::string::npos) << "no job runs: " << r.out;
    }
    EXPECT_EQ(test::readFile(known), knownBefore);
    EXPECT_EQ(test::readFile(d / "target"), "mine\n");
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(d)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"target", "link", "fifo"}))
        << "no temporary output file is left";
}

// A sweep stopped by Ctrl-C (the whole process group), SIGTERM or SIGHUP (the sweep alone)
// kills its runs, removes their folders and prints what it found, ending with 128 + the
// signal; --out holds the violations of the jobs done (none here). The runs are of a program
// that waits (a stand-in for a long job).
TEST(SweepProgram, SignalsLeaveNoFoldersAndReport) {
    const test::TempDir t;
    const fs::path d = t.path();
    const fs::path slow = d / "slow-kalvo";
    test::writeFile(slow, "#!/bin/sh\nsleep 60\n");
    fs::permissions(slow, fs::perms::owner_all);
    test::writeFile(d / "found.tsv", "before\n");
    struct Case {
        std::string signal;
        bool group;
        int status;
    };
    const Case cases[] = {{"INT", true, 130}, {"TERM", false, 143}, {"HUP", false, 129}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.signal);
        const fs::path tmp = d / ("tmp-" + k.signal);
        fs::create_directories(tmp);
        std::vector<std::string> args{"--preserve-status", "-s", k.signal};
        if (!k.group) args.push_back("--foreground");
        for (const std::string& a :
             std::vector<std::string>{"2", KALVO_SWEEP_BIN, "sample", "--jobs", "3", "--kalvo",
                                      slow.string(), "--out", (d / "found.tsv").string()})
            args.push_back(a);
        const auto r = test::runProgram("/usr/bin/timeout", args, {{"TMPDIR", tmp.string()}}, 60);
        EXPECT_EQ(r.exitCode, k.status) << r.out << r.err;
        EXPECT_NE(r.out.find("Stopped by signal"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("0 new violations"), std::string::npos) << r.out;
        EXPECT_TRUE(fs::is_empty(tmp)) << "a run's folder is left in " << tmp;
        EXPECT_EQ(test::readFile(d / "found.tsv"), "");
        test::writeFile(d / "found.tsv", "before\n");
    }
}

// A small source tree: the job-input reference's unit kinds, an example, a whole-unit case
// with an override and one without, axes and first cases.
struct Tree {
    test::TempDir dir;
    Tree() {
        const fs::path s = dir.path();
        fs::create_directories(s / "data/input");
        fs::create_directories(s / "examples");
        fs::create_directories(s / "tests/jobs/whole-a");
        fs::create_directories(s / "tests/jobs/whole-b");
        fs::create_directories(s / "tests/sweep");
        test::writeFile(s / "data/input/job-input.txt",
                        "id 1 | UnitSystem | code:unit-system | unit system\n"
                        "id 2 | DesignCode | code:design-code | rules\n"
                        "id 5 | T | temperature | design temperature\n"
                        "id 7 | P | pressure | design pressure\n"
                        "id 454 | D | length | shell outside diameter\n"
                        "id 1129 | W | length | tube wall\n"
                        "id 1301-1302 | S | option | supports\n");
        const std::string job =
            "\"title\"\n\"Brelvanic/V-MOR job input file\"\n"
            "\"[BeginApplication]\",\"KALVO\",\"\",\"\",0,1\n"
            "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
            "\"Unit system\",\"\",\"\",\"1\",1,1\n"
            "\"Temperature\",\"\",\"\",\"1\",5,300\n"
            "\"Pressure\",\"\",\"\",\"1\",7,150\n"
            "\"Diameter\",\"\",\"\",\"1\",454,24\n"
            "\"Wall\",\"\",\"\",\"1\",1129,14\n"
            "\"[Input-Array]\",\"\",\"\",\"\",0,0\n";
        test::writeFile(s / "examples/E103.VMT", job);
        test::writeFile(s / "tests/jobs/whole-a/expect.txt",
                        "job @examples/E103.VMT\ninput 7 300\n");
        test::writeFile(s / "tests/jobs/whole-b/expect.txt",
                        "job @examples/E103.VMT\nnot-a-design\n");
        test::writeFile(s / "tests/sweep/axes.txt",
                        "axis units | units=US | units=SI | units=metric\n"
                        "axis code | - | 2=1 | 2=3\n"
                        "axis pressure | - | 7=15 | 7=1500\n"
                        "axis supports | - | 1301=-1 | 1301=3 | 1302=4\n"
                        "random-axis diameter | - | 454=30\n");
        test::writeFile(s / "tests/sweep/cases.txt", "E103 7=50  # a first case\n");
    }
};

TEST(SweepGenerator, ConvertsEachValueByItsInputsUnit) {
    const Tree t;
    const Catalog c(t.dir.path());
    struct Case {
        std::string id, value;
        Units from, to;
        std::string want;
        const char* source;
    };
    const Case cases[] = {
        {"7", "150", Units::US, Units::SI, "10.3421", "150 psi x 0.0689476 bar/psi"},
        {"7", "150", Units::US, Units::Metric, "10.5460", "150 psi x 0.0703070 kgf/cm2/psi"},
        {"7", "150", Units::US, Units::SiCode3, "1.03421", "150 psi x 0.00689476 N/mm2/psi"},
        {"7", "10", Units::SI, Units::Metric, "10.1972", "10 bar / 0.980665 bar per kgf/cm2"},
        {"5", "300", Units::US, Units::SI, "148.889", "(300 - 32) / 1.8 C"},
        {"5", "148.889", Units::SI, Units::US, "300", "148.889 x 1.8 + 32 F"},
        {"454", "24", Units::US, Units::SI, "609.6", "24 x 25.4 mm"},
        {"1129", "14", Units::US, Units::SI, "14", "a whole tube wall is a BWG gauge"},
        {"1301", "3", Units::US, Units::SI, "3", "a code has no unit"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(test::caseTrace(k.id + "=" + k.value, k.source));
        const std::string got = c.convert(k.id, k.value, k.from, k.to);
        EXPECT_NEAR(std::stod(got), std::stod(k.want), 1e-4 * std::stod(k.want)) << got;
    }
    // A job in SI: the base's values converted, the unit system set, the settings after.
    const Job j = c.parse({"whole-a", "units=SI", "454=700"});
    const std::string text = c.jobText(j);
    EXPECT_NE(text.find(",7,20.6843\n"), std::string::npos) << text;  // 300 psi of the case
    EXPECT_NE(text.find(",5,148.889\n"), std::string::npos) << text;
    EXPECT_NE(text.find(",454,700\n"), std::string::npos) << text;
    EXPECT_NE(text.find(",1,2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"KALVO\",\"\",\"\",0,2\n"), std::string::npos) << text;
    EXPECT_EQ(describe(j), "whole-a units=SI 454=700");
    // Only the design cases are bases.
    EXPECT_NE(c.base("whole-a"), nullptr);
    EXPECT_EQ(c.base("whole-b"), nullptr);
    ASSERT_EQ(c.firstCases().size(), 1u);
    EXPECT_EQ(c.firstCases()[0].note, "a first case");
}

// The MAWP rerun gives the thicknesses a run built as the inputs that give them: the shell's
// value, the two tubesheets of the results list (a third, and a plate of 0, not), replacing
// the job's own setting of an input.
TEST(SweepGenerator, RerunGivesTheThicknessesBuilt) {
    const std::vector<std::string> results{"ShlCylActThk,0.375000,0", "ArTubShActThk,0,3",
                                           "1.687500, ", " , ", "2.000000, "};
    const std::vector<Setting> got = builtThicknesses(results);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id + "=" + got[0].value, "456=0.375000");
    EXPECT_EQ(got[1].id + "=" + got[1].value, "1032=1.6875");
    Job j;
    j.base = "E103";
    j.settings = {{"8", "900"}, {"590", "1303"}};
    EXPECT_EQ(describe(withSettings(j, {{"8", "300"}, {"7", "150"}})),
              "E103 units=US 8=300 590=1303 7=150");
}

TEST(SweepGenerator, CoveringSampleHasEveryPairAndRandomJobsRepeat) {
    const Tree t;
    const Catalog c(t.dir.path());
    const std::vector<Job> jobs = c.coveringSample(1, 2);
    // Each job's value of each axis, as its settings in US units show it: every pair of
    // values of two axes that a job can have is in one.
    const auto values = [&](const Job& j) {
        std::map<std::string, std::string> set;
        // (to the whole psi: a value written with six digits in another system comes back
        // within them)
        for (const Setting& s : j.settings)
            set[s.id] = std::to_string(
                std::lround(std::stod(c.convert(s.id, s.value, j.units, Units::US))));
        const auto at = [&](const std::string& id) { return set.count(id) ? set[id] : "-"; };
        return std::vector<std::string>{
            "base:" + j.base, "units:" + unitsName(j.units), "code:" + at("2"),
            "pressure:" + at("7"),
            "supports:" + (set.count("1302") ? "1302=" + at("1302") : at("1301"))};
    };
    std::set<std::pair<std::string, std::string>> seen;
    for (const Job& j : jobs) {
        const auto v = values(j);
        for (const std::string& a : v)
            for (const std::string& b : v) seen.insert({a, b});
        EXPECT_LE(j.settings.size(), 2u) << describe(j) << " changes more than 2 axes";
        if (v[2] == "code:3") {
            EXPECT_EQ(v[1], "units:SI") << describe(j) << ": code 3 is SI alone";
        }
    }
    // (The whole-unit case that sets an input of a job file is a base of the random mode: the
    // sample's bases are the job files as they stand.)
    const std::vector<std::string> every = {
        "base:E103",  "units:US",    "units:SI",   "units:metric",   "code:-",
        "code:1",     "code:3",      "pressure:-", "pressure:15",    "pressure:1500",
        "supports:-", "supports:-1", "supports:3", "supports:1302=4"};
    const auto axis = [](const std::string& v) { return v.substr(0, v.find(':')); };
    for (const std::string& a : every)
        for (const std::string& b : every) {
            if (axis(a) == axis(b)) continue;
            if ((a == "code:3" && b != "units:SI" && axis(b) == "units") ||
                (b == "code:3" && a != "units:SI" && axis(a) == "units"))
                continue;  // design code 3 is SI alone
            EXPECT_TRUE(seen.count({a, b})) << a << " with " << b << " is in no job";
        }
    // An axis of the random mode alone: set by random jobs, by no job of the sample.
    const auto setsDiameter = [](const Job& j) {
        return std::any_of(j.settings.begin(), j.settings.end(),
                           [](const Setting& s) { return s.id == "454"; });
    };
    EXPECT_TRUE(std::none_of(jobs.begin(), jobs.end(), setsDiameter));
    bool random454 = false;
    for (std::uint64_t k = 1; k <= 100 && !random454; ++k)
        random454 = setsDiameter(c.randomJob(7, k, 3));
    EXPECT_TRUE(random454) << "no random job of 100 sets the random mode's own axis";
    // A random job is the same whatever ran before it.
    EXPECT_EQ(describe(c.randomJob(7, 12, 3)), describe(c.randomJob(7, 12, 3)));
    EXPECT_NE(describe(c.randomJob(7, 12, 3)) + describe(c.randomJob(7, 13, 3)),
              describe(c.randomJob(7, 12, 3)) + describe(c.randomJob(7, 12, 3)));
}

}  // namespace sweep_test
}  // namespace
}  // namespace kalvo::sweep
