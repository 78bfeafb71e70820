// The sweep's invariants on the outputs a user relies on, each on a small hand-made run in
// the shape the real report prints (the MDMT of the unit, the test pressures, a part not
// rated, a unit that ran away, the weights, a flat cover's page): each catches the fault it
// was built for and passes the sound run beside it. And a planted 10 % rise of a part's MAWP
// row on a real-shaped run is flagged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sweep/invariants.h"

namespace kalvo::sweep {
namespace {
namespace invariants_test {

using Lines = std::vector<std::string>;

// A hand-made run: its report pages (the first holds the MAWP table and the unit's blocks),
// each side's design pressure, MAWP and MAP for the results' side summaries, its message
// summary lines ("Warning 3172, Expansion joint: text") and exit status.
struct Hand {
    std::vector<Lines> pages;
    double shell[3] = {150, 150, 176.1}, tube[3] = {300, 300, 306.9};
    Lines messages;
    int exitCode = 0;

    RunOutput output() const {
        RunOutput r;
        r.exitCode = exitCode;
        r.vmo = "[Section Start] DetMAWP-MDMT-HY\r\n";
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                r.vmo += "------------------------------ Page Break "
                         "------------------------------\r\n";
            for (const std::string& l : pages[i]) r.vmo += l + "\t \r\n";
        }
        const auto side = [](const char* key, const double* v) {
            std::string s = std::string(key) + ",0,3\n";
            for (int k = 0; k < 3; ++k) s += std::to_string(v[k]) + ", \n";
            return s;
        };
        r.results = side("MAWPSumShl", shell) + side("MAWPSumTube", tube) + "DesignCodeSpec,1,0\n";
        r.out = "Messages:\n";
        for (const std::string& m : messages) r.out += "  " + m + "\n";
        return r;
    }
};

// The violations of one invariant.
Violations of(const std::string& invariant, const Hand& hand) {
    const RunOutput raw = hand.output();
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

// The head of the MAWP table, in F and psi or in C, N/mm2 and bar.
Lines tableHead(bool si = false) {
    return {" MAXIMUM ALLOWABLE PRESSURES OF THE COMPONENTS",
            "                        Side  At design temperature    At test temperature",
            " Component                  Temp.  Stress  MAWP       Temp.  Stress  MAP",
            si ? "                            C      N/mm2   bar        C      N/mm2   bar"
               : "                            F      psi     psi        F      psi     psi"};
}

// A run of MAWP rows, MDMT rows (the component table) and the unit's MDMT block of the two
// sides as printed ("-320    Shell", "-       -").
Hand mdmtRun(const Lines& rows, const Lines& mdmt, const std::string& shell,
             const std::string& tube) {
    Lines p = tableHead();
    p.insert(p.end(), rows.begin(), rows.end());
    for (const char* l : {"", " MINIMUM DESIGN METAL TEMPERATURE OF THE COMPONENTS", "",
                          " Component                Curve  MDMT  Exempt  Ratio  Reduction  "
                          "Final   Gov."})
        p.push_back(l);
    p.insert(p.end(), mdmt.begin(), mdmt.end());
    for (const std::string& l :
         {std::string(""),
          std::string(" + thin section (UG-20(f)): no impact test needed down to -20 F (-29 C)"),
          std::string(""),
          std::string(" MINIMUM DESIGN METAL TEMPERATURE OF THE UNIT (the warmest of each side)"),
          std::string("              MDMT    Governed by                Specified"),
          " Shell side   " + shell + "                      -",
          " Tube side    " + tube + "                          -"})
        p.push_back(l);
    Hand h;
    h.pages = {p};
    return h;
}

TEST(SweepNewInvariants, UnitAndSideMdmtNoColderThanAnyPart) {
    // The vessel without bundle of E102 with an SA-240 304 shell (-320 F): its carbon-steel
    // covers need -39 F (curve B -20 less the ratio's 19 F) and -47 F; the shell side printed
    // -320 leaves them out. Printed -39 it counts every part.
    const struct {
        const char* shellSide;
        std::size_t found;
    } kCases[] = {{"-320", 2}, {"-39", 0}, {"-47", 1}};
    for (const auto& c : kCases) {
        const Hand h = mdmtRun(
            {" Shell                      300    20000   205.6    * 70     20000   343.6    *",
             " Front cover                300    20000   255.5      70     20000   408.2",
             " Rear cover                 300    20000   274.9      70     20000   551.7"},
            {" Shell                     -     -320          -       -         -320",
             " Front cover               B     -20           0.80    19        -39       *",
             " Rear cover                B     -20           0.73    27        -47"},
            std::string(c.shellSide) + "    Shell", "-       -");
        const Violations v = of("mdmt-colder-than-part", h);
        ASSERT_EQ(v.size(), c.found) << c.shellSide << "\n" << all(v);
        if (c.found == 2) {
            EXPECT_EQ(v[0].part, "Front cover");
            EXPECT_NE(v[0].text.find("MDMT -320 is colder than the Front cover's final MDMT -39"),
                      std::string::npos)
                << v[0].text;
        }
    }
    // A tubesheet rated on both sides counts for each: the tube side printed -48 (its head
    // cylinder) is colder than the tubesheet's -13.
    const Hand h = mdmtRun(
        {" Front head cylinder      T 250    20000   357.1      70     20000   538",
         " Front tubesheet          S 300    20000   150      * 70     20000   176.1    *",
         " Front tubesheet          T 300    20000   300      + 70     20000   352.2"},
        {" Front head cylinder       B     -20           0.71    28        -48",
         " Front tubesheet           B     -13    +      1.00    0         -13       *"},
        "-13     Front tubesheet", "-48     Front head cylinder");
    const Violations v = of("mdmt-colder-than-part", h);
    ASSERT_EQ(v.size(), 1u) << all(v);
    EXPECT_EQ(v[0].part, "Front tubesheet");
    EXPECT_NE(v[0].text.find("tube side's MDMT -48"), std::string::npos) << v[0].text;
}

// A stress-ratio page of the hydrostatic test: its rule, the two test pressures, and a row
// of each side at the stress ratio given.
Lines testPage(const std::string& rule, const std::string& shell, const std::string& tube,
               const std::string& shellRatio, const std::string& tubeRatio) {
    return {"Hydrostatic test    : STRESS RATIOS OF THE COMPONENTS",
            "Test rule " + rule,
            "Test pressure, shell side " + shell + " psi         tube side " + tube + " psi",
            "Temperature in F          Sd in psi             St in psi",
            "Component               Material                   S Temp  Sd     St     St/Sd",
            "Shell                   SA-516 Gr 70 plate         S 300   20000  20000  " + shellRatio,
            "Front head cylinder     SA-516 Gr 70 plate         T 250   20000  20000  " + tubeRatio,
            "Front head bolting      SA-193 Gr B7 bolting, up   T 300   25000  25000  -",
            "                        to 2-1/2 in"};
}

TEST(SweepNewInvariants, TestPressureAtLeastTheCodesMinimum) {
    // E105 given 150 / 200 psi at the design pressures 150 / 300 with every St/Sd 1:
    // UG-99(b) asks 1.3 x 150 x 1 = 195 and 1.3 x 300 x 1 = 390. Under the rule of two
    // factors at St/Sd 1.2: max(1.25 x 1.2, 1.43) = 1.5, 225 and 450 psi.
    const struct {
        const char *rule, *shell, *tube, *ratio, *message;
        std::size_t found;
    } kCases[] = {
        {"1.3 P St/Sd", "150", "200", "1", "", 2},
        {"1.3 P St/Sd", "195", "390", "1", "", 0},
        {"1.3 P St/Sd", "195", "385", "1", "", 1},
        {"1.3 P St/Sd", "150", "200", "1",
         "Warning 990, the unit: the given test pressure 150 is below the code's 195", 0},
        {"max(1.25 P St/Sd, 1.43 P)", "220", "450", "1.2", "", 1},
        {"max(1.25 P St/Sd, 1.43 P)", "225", "450", "1.2", "", 0},
        // A rule printed below the code's factor does not lower the minimum.
        {"1.0 P St/Sd", "150", "300", "1", "", 2},
    };
    for (const auto& c : kCases) {
        Hand h;
        h.pages = {tableHead(), testPage(c.rule, c.shell, c.tube, c.ratio, c.ratio)};
        if (*c.message) h.messages = {c.message};
        const Violations v = of("test-pressure-below-code", h);
        ASSERT_EQ(v.size(), c.found) << c.rule << " " << c.shell << "\n" << all(v);
        if (c.found == 2) {
            EXPECT_NE(v[0].text.find("test pressure 150 psi is below 195 psi"), std::string::npos)
                << v[0].text;
        }
    }
}

TEST(SweepNewInvariants, PartNotRatedOrFailingItsCheckLeavesTheRunNotClean) {
    // The NEN of nen-asme-us: its joint's hoop stresses 16,616 and 15,485 psi above 13,350,
    // its rows N/A under a Warning, exit 0. An Error that names the joint makes it sound.
    for (const bool error : {false, true}) {
        Hand h;
        Lines table = tableHead();
        table.push_back(" Expansion joint          S -      -       N/A        -      -       N/A");
        h.pages = {table,
                   {" Expansion joint          Bellows expansion joint, as-formed bellows",
                    "   S1 = 4623 psi    S1 = 4623 psi    not above  S = 13350 psi",
                    " Circumferential membrane stress, end convolutions S2,E = 16616 psi",
                    "   S2,E = 16616 psi                 ABOVE      S = 13350 psi",
                    "   S2,I = 15485 psi                 ABOVE      S = 13350 psi"}};
        h.messages = {"Warning 3172, Expansion joint: this part is designed for its side's "
                      "design pressure and its design rules form no MAWP of its own"};
        if (error) {
            h.messages.push_back("Error 3360, Expansion joint: a stress is above its allowable");
            h.exitCode = 4;
        }
        const Violations v = of("not-rated-clean", h);
        ASSERT_EQ(v.size(), error ? 0u : 2u) << all(v);
        if (!error) {
            EXPECT_NE(v[0].text.find("prints MAWP N/A"), std::string::npos) << v[0].text;
            EXPECT_NE(v[1].text.find("S2,E = 16616 psi"), std::string::npos) << v[1].text;
        }
    }
}

// The shell page of E103: 24 in outside diameter, 0.375 in nominal.
Lines shellPage() {
    return {" Shell                       Internal pressure, cylindrical shell",
            " Design pressure P 150 psi              Design temperature 300 F",
            " Radiography Spot                       Joint coefficient z 0.85",
            " Nominal design stress f 20000 psi",
            " TEMA minimum thickness 0.375 in        Inside allowance CAI 0.125 in",
            " Outside diameter De 24.0 in            Outside allowance CAO 0 in",
            " Diameter of the formula De               = 24 in",
            " Fabrication tolerance Tol 0 in         Thickness rated -",
            " Thickness formula e = P*(De/2) / (f*z+0.4*P) + CAI+CAO+Tol",
            " Thickness by the formula 0.231 in      Clause -",
            " Nominal thickness en 0.375 in          Page 1    of 1"};
}

TEST(SweepNewInvariants, UnitThatRanAwayIsImplausible) {
    // E103 at 900 psi tube side with gasket 1303: flange and tubesheet 160.375 in wide on a
    // 24 in shell (2 x 24 + 12 = 60 in at most), the tubesheet asking 42 in. The sound E103:
    // 28 in and 1.4375 in. A tubesheet, a flat plate in bending, may ask 3.9 in of a 0.375 in
    // shell; a head asking 3.9 in is above ten times it (below, the last cases).
    const struct {
        const char *diameter, *required;
        std::size_t found;
    } kCases[] = {{"160.375", "42.0", 2}, {"28.0", "1.4375", 0}, {"28.0", "42.0", 1},
                  {"28.0", "3.9", 0},     {"60.0", "3.75", 0}};
    for (const auto& c : kCases) {
        Hand h;
        h.pages = {tableHead(), shellPage(),
                   {" Front head flange        Integral flange",
                    std::string(" Outside diameter A     ") + c.diameter +
                        " in       Dish radius L          -"},
                   {"Flanged extension and expansion           Front tubesheet",
                    std::string("Tubesheet outside diameter                 ") + c.diameter + " in",
                    "Tubesheet thickness                       Front tubesheet",
                    std::string("Required thickness                     ") + c.required +
                        "       41.75        42.0       41.75"}};
        const Violations v = of("unit-implausible", h);
        ASSERT_EQ(v.size(), c.found) << c.diameter << " " << c.required << "\n" << all(v);
        if (c.found == 2) {
            EXPECT_EQ(v[0].part, "Front head flange");
            EXPECT_EQ(v[1].part, "Front tubesheet");
            EXPECT_NE(v[1].text.find("outside diameter 160.375 in on a shell of 24.0 in"),
                      std::string::npos)
                << v[1].text;
        }
    }
}

TEST(SweepNewInvariants, HeadAskingTenTimesTheShellIsImplausible) {
    // A shell-side rear cover asking 3.9 in of the 0.375 in shell (ten times: 3.75 in).
    for (const char* asked : {"3.9", "3.75"}) {
        Hand h;
        Lines table = tableHead();
        table.push_back(" Rear cover               S 300    20000   357.1      70     20000   538");
        h.pages = {table, shellPage(),
                   {" Rear cover                  Internal pressure, ellipsoidal head (2/1)",
                    std::string(" Thickness by the rule ") + asked + " in"}};
        const Violations v = of("unit-implausible", h);
        ASSERT_EQ(v.size(), asked[2] == '9' ? 1u : 0u) << asked << "\n" << all(v);
        if (!v.empty()) {
            EXPECT_EQ(v[0].part, "Rear cover");
        }
    }
}

TEST(SweepNewInvariants, WeightsHoldTheWater) {
    // E103: 32.34 + 22.53 = 54.87 ft3 of water at 62.4 lb/ft3 is 3423.9 lb; empty 6056 lb, so
    // full at least 9479.9 lb (printed 9480), the operating weight between 6056 and 9480.
    const struct {
        const char *full, *operating;
        std::size_t found;
    } kCases[] = {{"9480", "9480", 0}, {"7600", "7600", 1}, {"9480", "5000", 1},
                  {"9480", "9800", 1}};
    for (const auto& c : kCases) {
        Hand h;
        h.pages = {tableHead(),
                   {" WEIGHTS AND VOLUMES                     Shell side      Tube side",
                    " Volume, in ft3                          32.34           22.53",
                    " Fluid density, in lb/ft3                62.4            62.4",
                    " Bundle weight 3533 lb", " Empty weight 6056 lb",
                    std::string(" Full weight ") + c.full + " lb",
                    std::string(" Operating weight ") + c.operating + " lb"}};
        const Violations v = of("weights", h);
        ASSERT_EQ(v.size(), c.found) << c.full << " " << c.operating << "\n" << all(v);
    }
}

// The page and rows of the high-pressure closure of E103 in SI (the sweep's S0028): a given
// 38.1 mm flat cover with 6.35 mm allowance on a closure of 534.7 mm, C 0.3, 82.74 N/mm2.
Hand closure(const std::string& coverMawp) {
    Hand h;
    h.shell[0] = h.shell[1] = 10.3421;
    h.tube[0] = h.tube[1] = 20.6843;
    Lines table = tableHead(true);
    for (const std::string& l :
         {" Front cover              T 426.7  82.74   " + coverMawp + "      21.1   137.9   45.16",
          std::string(""), std::string(" COINCIDENT RATIO OF THE COMPONENTS"),
          std::string(" Component                Ratio tr     E*    tn     c      Ratio P      MAWP"),
          std::string(" Front cover              1.00  31.75  1     38.1   6.35   2.18  2.07   0.95")})
        table.push_back(l);
    h.pages = {table,
               {" High-pressure closure: cylinder, cover, ring and bolts", "",
                " Channel material                 SA-516 Gr 70 plate",
                " Cover material                   SA-516 Gr 70 plate",
                " Design pressure P                2.0684 N/mm2",
                " Closure diameter D               534.7 mm",
                " Channel allowable stress         82.74 N/mm2",
                " Flat cover factor C              0.3",
                " Required cover thickness D*SQRT(C*P/S) 46.3 mm"}};
    return h;
}

// The bolted flat cover of E103 with input 251 = 1: 2.0 in, 0.125 in allowance, no groove,
// G 24.75 in, bolt circle 26.375 in, W 179,167 lbf, 20,000 psi; its row 310.4 psi.
Hand boltedCover(const std::string& coverMawp) {
    Hand h;
    Lines table = tableHead();
    table.push_back(" Front cover              T 250    20000   " + coverMawp +
                    "      70     20000   353.2");
    h.pages = {table,
               {" Front cover              Bolted flat cover",
                " Design pressure P      300 psi          Design temperature     250 F",
                " Allowable S, design    20000 psi        Allowable Sa, ambient  20000 psi",
                " Gasket reaction G      24.75 in         Bolt circle C          26.375 in",
                " Seating width b        0.1875 in        Gasket factor m        3.75",
                " Poisson's ratio nu     0.3              Bolt load W            179167 lbf",
                " Corrosion allowance c  0.125 in         Pass groove depth g    0.0 in",
                " Required thickness     1.9684 in        Cover thickness t      2.0 in"}};
    return h;
}

TEST(SweepNewInvariants, FlatCoverRowAtMostItsUg34Pressure) {
    // Closure: P = S (t/D)^2 / C = 82.74 x (31.75 / 534.7)^2 / 0.3 = 0.9724 N/mm2, 9.72 bar;
    // the row 20.99 bar is 2.16 times it. Bolted, with W = Wm1 = P (pi G^2 / 4 + 2 b pi G m):
    // t-c-g = 1.875 in, hG = (26.375 - 24.75) / 2 = 0.8125 in; 0.3 G^2 = 0.3 x 612.5625 =
    // 183.77, 1.9 hG (pi G / 4 + 2 pi b m) = 1.9 x 0.8125 x (19.439 + 4.418) = 36.83;
    // P = 20000 x 3.515625 / 220.60 = 318.7 psi, above the row 310.4 (1 % margin: 321.9).
    const struct {
        Hand hand;
        std::size_t found;
    } kCases[] = {{closure("20.99"), 1}, {closure("9.72"), 0}, {closure("9.8"), 0},
                  {boltedCover("310.4"), 0}, {boltedCover("321.8"), 0},
                  {boltedCover("325"), 1}};
    for (const auto& c : kCases) {
        const Violations v = of("page-reproduces-row", c.hand);
        ASSERT_EQ(v.size(), c.found) << all(v);
        if (c.found) {
            EXPECT_EQ(v[0].part, "Front cover");
        }
    }
    const Violations v = of("page-reproduces-row", closure("20.99"));
    ASSERT_FALSE(v.empty());
    EXPECT_NE(v[0].text.find("gives 9.72"), std::string::npos) << v[0].text;
}

TEST(SweepNewInvariants, PlantedTenPercentRiseOfAPartsMawpIsFlagged) {
    // Real-shaped runs as the report prints them, each part's row raised 10 % with its side
    // (the side printed at the raised row, as a run that rated the part so would print it):
    // the E103 shell page gives P = S E t / (Ro - 0.4 t) = 20000 x 0.85 x 0.25 / (12 - 0.1)
    // = 357.1 psi, raised 392.8; the bolted cover 310.4 raised 341.4 (UG-34: 318.7); the
    // closure's cover 9.72 bar (UG-34) raised 10.69.
    Hand shell;
    Lines table = tableHead();
    table.push_back(" Shell                    S 300    20000   392.8    * 70     20000   538      *");
    shell.pages = {table, shellPage()};
    shell.shell[1] = 392.8;
    Hand cover = boltedCover("341.4");
    cover.tube[1] = 341.4;
    Hand hp = closure("10.69");
    hp.tube[1] = 10.69;
    for (const Hand* h : {&shell, &cover, &hp}) {
        const RunOutput raw = h->output();
        const sweep::Run run(raw);
        const Violations v = check(run);
        bool flagged = false;
        for (const Violation& x : v)
            flagged = flagged || ((x.part == "Shell" || x.part == "Front cover") &&
                                  x.invariant == "page-reproduces-row");
        EXPECT_TRUE(flagged) << all(v);
    }
}

}  // namespace invariants_test
}  // namespace
}  // namespace kalvo::sweep
