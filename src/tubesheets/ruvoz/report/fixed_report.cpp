// Detailed report of a RUVOZ-rule fixed tubesheet. The pages print the words of the design
// record (A-words, CompRecOut) and of the results record (B-words, CompRecIn) as they stand;
// the report itself only picks the labels, the case markers and, on the limit rows, which of
// two record words each load case shows. Numbers go out unconverted (unit code 00); each unit
// name beside them is a token of its own in the run's unit system.

#include "tubesheets/ruvoz/report/fixed_report.h"

#include <array>
#include <string>

#include "core/records/ruvozfix.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "run/textutil.h"

namespace kalvo {

namespace {

namespace a = ruvozfix::a;
namespace b = ruvozfix::b;
namespace tb = ruvozfix::table;
using ruvozfix::caseTable;
using ruvozfix::kCases;

// Vocabulary entries of the report (set V_VVOS).
constexpr int kTitleSection = 1, kTitleBase = 24;  // entry 24 + c: title of load case c
// The section and entry numbers below select texts through vocab(). Section 1 with base 24 gives
// the load-case titles, so case 3 reads entry 24 + 3 = 27, while section 2 holds the pass and
// governing-case texts.
constexpr int kTextSection = 2;
constexpr int kPassPlain = 23, kPassWithJoint = 24;      // calculation-pass texts
constexpr int kGoverningFirst = 25, kGoverningSet = 26;  // governing-case texts
// These two lengths match the fields the texts are printed in, C00L75 for the title and C00L46 for
// a material name. A change to one needs the same change in its field token.
constexpr std::size_t kTitleChars = 75, kMaterialChars = 46;
constexpr float kPassWithJointIndex = 2.f;
constexpr float kBandedShell = 0.f;        // a band thicker than this adds its page
constexpr float kFlangedExtension = 2.f;  // configuration "b1"
// A layout code above this value selects the second clause number in chooseTexts; the code 2
// itself still takes the first.
constexpr float kTriangularPatterns = 2.f;  // tube layout codes up to 2
constexpr long kPressureCases = 3;         // cases 1 to 3 take the pressure limits

// Unit name tokens by quantity. They are passed either to unit(), which labels the values that
// follow, or as the last argument of value(), which puts the label beside that single value.
constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kStress = "D00L28",
                           kLineForce = "D00L37", kMoment = "D00L39", kForce = "D00L55";

// The texts of one tubesheet chosen before its first page.
struct Texts {
    // These strings own their text because PROP, CompName and VocabText results are copied into
    // them. The views below point at string literals, so they stay valid for as long as the pages
    // need them.
    std::string name, title, pass, governing;
    // The two blanks are what an unknown configuration prints. They keep the width of the
    // two-character field, and they also fail the comparison with "a " in calculationPages.
    std::string_view configuration = "  ", clause;
    std::array<std::string_view, kCases> markers{};
};

// One page on the page kit, opened when made, with the load-case rows of this report.
class Line : public BasicPageLine<Line> {
  public:
    // Opening the page in the constructor means that a Line must be made only when its page is
    // really to be printed, and after any NEWPAG call that should come before it.
    explicit Line(Engine& e) : BasicPageLine(e) { start(); }
    // The seven load-case values of per-case table m.
    Line& cases(std::string_view token, long m) {
        // Cases count from 1, and caseTable turns the table and the case into a word of CompRecIn.
        // The per-case tables are therefore read from the B record only, never from the design
        // record.
        for (long c = 1; c <= kCases; ++c) value(token, engine().store.in(caseTable(m, c)));
        return *this;
    }
    // The seven load-case values of tube table n (CompRecIn 500 + 7 n + c).
    Line& tubeCases(std::string_view token, long n) {
        // Here n counts from 0 and c from 1. With seven cases, table 0 takes the offsets 1 to 7
        // after TubeTableFirst and table 1 the offsets 8 to 14, so the tables lie end to end
        // without overlap.
        for (long c = 1; c <= kCases; ++c)
            value(token, engine().store.in(tb::TubeTableFirst + kCases * n + c));
        return *this;
    }
    // A limit row: `pressure` for cases 1 to 3, `thermal` for cases 4 to 7.
    Line& limits(std::string_view token, float pressure, float thermal) {
        // One or two scalar words are spread over the seven columns: columns 1 to 3 repeat
        // `pressure` and columns 4 to 7 repeat `thermal`. Callers with a single limit pass the
        // same word twice.
        for (long c = 1; c <= kCases; ++c)
            value(token, c <= kPressureCases ? pressure : thermal);
        return *this;
    }
    // A diameter with its length label when above 0, else the single text "-".
    Line& diameterOrDash(float v) { return positiveOrDash("E00A2200", v, kLength); }
};

// PROP leaves the name in the shared field e.materials.matProp.text, which the next look-up may
// replace. The text is cut to the field width and returned as a copy, so that several names can be
// put on one page.
std::string materialName(Engine& e, float material) {
    float t = 0.f;
    PROP(e, propcode::Name, material, t, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, kMaterialChars));
}

// Returns an owned copy of one entry from the vocabulary set named in e.report.vocab.setS, so
// callers can trim or shorten it freely.
std::string vocab(const Engine& e, int section, int entry) {
    return std::string(VocabText("V_VVOS", e.report.vocab.setS.c, section, entry));
}

std::string trimmed(std::string s) {
    // For a text of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
    // whole string is erased. For "ab  " it returns 1, and erasing starts at 2.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The governing load case 1 to 7, or 0 when the record holds none (also for a NaN).
long governingCase(float word) {
    // The range is tested before the cast, since converting a NaN or a value too large for long is
    // undefined. The fraction is dropped: 7.5 gives case 7, while 8.0 is outside the range and
    // gives 0.
    return word >= 1.f && word < static_cast<float>(kCases + 1) ? static_cast<long>(word) : 0;
}

// Every text is chosen afresh for each tubesheet: an unknown configuration or governing
// marker prints blanks, never the label of an earlier tubesheet.
Texts chooseTexts(Engine& e, std::int64_t component) {
    // A is the store's out record and B its in record, which is the reverse of what the letters
    // may suggest. Both are references, so the pages show what the store holds at the time of
    // printing.
    const CompRecord& A = e.store.out;
    const CompRecord& B = e.store.in;
    Texts x;
    x.name = std::string(CompName(e, static_cast<int>(component)));
    // The configuration word is matched by half-open ranges, so a fraction does not matter: 2.0
    // and 2.4 both give "b1". Values below 1, from 4 up, or NaN match no range and leave the
    // blanks.
    const float config = A(a::ConfigurationCopy);
    if (config >= 1.f && config < 2.f) x.configuration = "a ";
    if (config >= 2.f && config < 3.f) x.configuration = "b1";
    if (config >= 3.f && config < 4.f) x.configuration = "c ";
    x.clause = B(b::TubePattern) <= kTriangularPatterns ? "C7.A2.8.1" : "C7.A2.8.2";
    // An exact comparison of floats is sound here because a small whole number such as 2 is held
    // exactly. Any other value of the pass word gives the plain text.
    x.pass = trimmed(vocab(e, kTextSection,
                           A(a::PassIndex) == kPassWithJointIndex ? kPassWithJoint : kPassPlain));
    // Only the markers 1 and 2 choose a text. Any other value leaves x.governing empty, and the
    // marker is read independently of the governing case number below it.
    const float marker = B(b::GoverningMarker);
    if (marker == 1.f) x.governing = trimmed(vocab(e, kTextSection, kGoverningFirst));
    if (marker == 2.f) x.governing = trimmed(vocab(e, kTextSection, kGoverningSet));
    const long g = governingCase(B(b::GoverningCase));
    // Without a governing case the title is a full field of 75 blanks. Otherwise the entry is the
    // base plus the case, and substr cuts a longer title to the same 75 characters.
    x.title = g == 0 ? std::string(kTitleChars, ' ')
                     : vocab(e, kTitleSection, kTitleBase + static_cast<int>(g)).substr(0, kTitleChars);
    // Both marker texts are three characters wide, which fits the C00L03 columns. When g is 0 no c
    // equals it, so all seven columns stay blank.
    for (long c = 1; c <= kCases; ++c)
        x.markers[static_cast<std::size_t>(c - 1)] = c == g ? "***" : "   ";
    return x;
}

// Group 1: design conditions, materials and allowables, configuration and diameters.
void designPages(Engine& e, std::string_view code, const Texts& x) {
    const CompRecord& A = e.store.out;
    const CompRecord& B = e.store.in;
    Line p1(e);
    // The calls add their fields in the order in which they are made, so the sequence on each page
    // has to agree with the page named in its show() call. Moving one call shifts the fields after
    // it.
    p1.text("C00L75", x.title).text("C00L24", x.name).text("W00L40", x.pass).text("W00L40", x.governing);
    for (const long m : {a::TshMaterial, a::ShellMaterial, a::ChannelMaterial, a::TubeMaterial})
        p1.text("C00L46", materialName(e, A(m)));
    p1.unit(kStress).value("E00L2200", A(a::ThirdShellPressure)).value("E00L2200", A(a::ThirdTubePressure));
    // Prints one unit label followed by two words of the A record that share it, first and second
    // in the order given. It writes to p1 and so serves this page alone.
    const auto pair = [&](std::string_view unit, long first, long second) {
        p1.unit(unit).value("E00L2200", A(first)).value("E00L2200", A(second));
    };
    pair(kStress, a::SecondShellPressure, a::SecondTubePressure);
    // One temperature label covers the three design temperatures here. The two metal temperatures
    // below get a label of their own through pair().
    p1.unit(kTemperature);
    for (const long w : {a::ShellDesignTemp, a::ChannelDesignTemp, a::TshDesignTemp})
        p1.value("E00L2200", A(w));
    pair(kTemperature, a::ShellMetalTemp, a::TubeMetalTemp);
    pair(kLength, a::ShellCorrosion, a::TubeCorrosion);
    pair(kLength, a::TshShellSideAllowance, a::TshTubeSideAllowance);
    pair(kLength, a::ShellTolerance, a::ChannelTolerance);
    p1.unit(kLength).value("E00L2200", A(a::GrooveDepth));
    p1.show(code, "V_CO0101");

    Line p2(e);
    p2.value("E00L2200", A(a::ShellExpansion)).value("E00L2200", A(a::TubeExpansion));
    // Yield strengths and look-up words 4 (odd words) with two decimals, words 3 and 2 with three.
    for (const long w : {b::TshYieldRef, b::RefLookup3, b::TshYield, b::DesignLookup3,
                         b::RefLookup4, b::RefLookup2, b::DesignLookup4, b::DesignLookup2})
        p2.value(w % 2 == 1 ? "E00L2200" : "E00L3300", B(w));
    p2.unit(kStress).value("E00L2200", A(a::TshAllowableRef)).value("E00L2200", A(a::TshAllowable));
    p2.value("E00L2200", B(b::TubeYield)).value("E00L3300", B(b::TubeLookup3));
    p2.value("E00L2200", B(b::TubeLookup4)).value("E00L3300", B(b::TubeLookup2));
    // In this loop the stress label is repeated before each allowable. The moduli after it differ:
    // a single label stands before the loop and covers all four.
    for (const long w : {a::TubeAllowable, a::ShellAllowable, a::ChannelAllowable})
        p2.unit(kStress).value("E00L2200", A(w));
    p2.unit(kStress);
    for (const long w : {a::TshModulus, a::ShellModulus, a::ChannelModulus, a::TubeModulus})
        p2.value("E00L0000", A(w));
    for (const long w : {a::TshPoisson, a::ShellPoisson, a::ChannelPoisson, a::TubePoisson})
        p2.value("E00L4400", A(w));
    // The required thickness for bending is paired with the first extension thickness, and the one
    // for shear with the second, so values of two different checks stand side by side.
    p2.value("E00A8200", B(b::RequiredBending), kLength).value("E00A8200", B(b::ExtensionT1), kLength);
    p2.value("E00A8200", B(b::RequiredShear), kLength).value("E00A8200", B(b::ExtensionT2), kLength);
    for (const long w : {b::Thickness, b::ShellSideAllowance, b::TubeSideAllowance})
        p2.value("E00L8200", B(w));
    p2.value("E00A8200", B(b::RoundedTotal), kLength);
    p2.show(code, "V_CO0102");

    // The four quantities of rows 4, 6, 11 and 12 are filled by no calculation: "-".
    Line p3(e);
    p3.text("W00L02", x.configuration);
    p3.value("E00A2200", B(b::OuterTubeLimit), kLength).value("E00A2200", B(b::EquivalentDiameter), kLength);
    // dash() holds the place of a quantity without a value, so the fields after it keep their
    // positions. diameterOrDash does the same when its word is 0 or negative.
    p3.dash().diameterOrDash(B(b::GasketDiameter)).dash().diameterOrDash(B(b::ChannelCorrodedID));
    p3.unit(kLength).value("E00L2200", B(b::OuterTubeLimit)).value("E00L2200", B(b::EquivalentShare));
    p3.dash().dash().positiveOrDash("E00L2200", B(b::ShellBelow)).positiveOrDash("E00L2200", B(b::ShellAbove));
    p3.show(code, "V_CO0103");
}

// Groups 2 and 3: the load cases, the tubesheet, tube, shell, channel and band checks.
void casePages(Engine& e, std::string_view code, const Texts& x) {
    const CompRecord& A = e.store.out;
    const CompRecord& B = e.store.in;
    constexpr std::string_view S = "E00L0200";
    NEWPAG(e, 1, -2);
    Line p4(e);
    p4.value("E00A8200", B(b::Thickness), kLength);
    // The markers are set once in chooseTexts and go out in case order, so the "***" stands in the
    // column of the governing case above the values printed below.
    for (const auto m : x.markers) p4.text("C00L03", m);
    p4.unit(kStress).cases("E00L0400", tb::TubePressure).unit(kStress).cases("E00L0400", tb::ShellPressure);
    p4.unit(kLength).cases("E00L4400", tb::GammaCase).unit(kStress).cases("E00L1400", tb::EquivalentPressure);
    p4.show(code, "V_CO0104");

    Line p5(e);
    // Bending has a limit per case, read from a table, because the limit row is not a single word.
    // The next row shows the factors behind it, one for the pressure cases and one for the thermal
    // cases.
    p5.unit(kStress).cases(S, tb::PlateBending).cases(S, tb::BendingLimit);
    p5.limits("E00L2200", A(a::PressureFactor), A(a::ThermalFactor));
    p5.unit(kLength).cases("E00L2200", tb::BendingRequired);
    // The shear limit is one word for all cases, so both arguments are the same and the seven
    // columns show the same number.
    p5.unit(kStress).cases(S, tb::PlateShear).limits(S, B(b::ShearLimit), B(b::ShearLimit));
    p5.unit(kLength).cases("E00L2200", tb::ShearRequired);
    p5.show(code, "V_CO0105");

    Line p6(e);
    p6.unit(kStress).cases(S, tb::TubeOuter).cases(S, tb::TubeInner);
    p6.limits(S, B(b::JointAllowable), B(b::JointAllowable)).cases(S, tb::TubeBuckling);
    p6.unit(kStress).cases(S, tb::TubeHoop).cases(S, tb::TubeRadial).cases(S, tb::TubeEquivalent);
    // The tube equivalent stress is set against two different words, one for cases 1 to 3 and the
    // other for cases 4 to 7. The shell rows on the next page use the same split.
    p6.limits(S, B(b::TubeAllowable293), B(b::TubeLimit294));
    p6.show(code, "V_CO0106");

    NEWPAG(e, 1, -2);
    Line p7(e);
    p7.unit(kStress).cases(S, tb::ShellMembrane);
    p7.limits(S, B(b::ShellCompressivePressure), B(b::ShellCompressiveThermal));
    p7.unit(kStress).cases(S, tb::ShellHoop).cases(S, tb::ShellRadial).cases(S, tb::ShellEquivalent);
    p7.limits(S, B(b::ShellAllowable295), B(b::ShellLimit296));
    p7.unit(kStress).cases(S, tb::ShellBending).cases(S, tb::ShellEquivalent1);
    p7.limits(S, B(b::ShellBendingLimit), B(b::ShellBendingLimit));
    p7.show(code, "V_CO0107");

    Line p8(e);
    p8.unit(kStress).cases(S, tb::ChannelMembrane).cases(S, tb::ChannelBending);
    p8.unit(kStress).cases(S, tb::ChannelEquivalent);
    p8.limits(S, B(b::ChannelLimit298), B(b::ChannelLimit298));
    p8.show(code, "V_CO0108");

    // The comparison is strict, so a band wall of 0, a negative one or a NaN skips the page. The
    // Line is made inside the branch, and no page is opened for a shell without a band.
    if (B(b::BandWall) > kBandedShell) {
        Line band(e);
        band.text("C00L46", materialName(e, B(b::BandMaterial)))
            .text("C00L46", materialName(e, A(a::ShellMaterial)));
        // Each row of this page gives the band value first and the shell value second, in the
        // order of the two material names above.
        band.value("E00A0000", B(b::BandModulus), kStress).value("E00A0000", B(b::ShellModulus), kStress);
        band.value("E00A8200", B(b::BandWall), kLength).value("E00A8200", B(b::ShellWall), kLength);
        band.value("E00A0200", B(b::BandAllowable), kStress)
            .value("E00A0200", B(b::ShellAllowable322), kStress);
        band.value("F00L3300", B(b::BandExpansion)).value("F00L3300", A(a::ShellExpansion));
        band.value("E00A8200", B(b::BandLength), kLength)
            .value("E00A8200", A(a::TubeLengthInner), kLength);
        band.value("F00A0000", B(b::BandShellStiffness), kLineForce)
            .value("F00A4400", B(b::BandGamma), kLength);
        band.show(code, "V_CO0062");
    }
}

// Groups 4 and 5: the data of the tubesheet calculation, stiffnesses, thermal data.
void calculationPages(Engine& e, std::string_view code, const Texts& x) {
    const CompRecord& A = e.store.out;
    const CompRecord& B = e.store.in;
    // The two lambdas read B words only and take the page as an argument, so that p9, p10 and p11
    // can share them. A word of the A record must be printed with value() directly.
    const auto len = [&](Line& p, long w) { p.value("E00A8200", B(w), kLength); };
    const auto mod = [&](Line& p, long w, std::string_view unit) { p.value("E00A0000", B(w), unit); };
    NEWPAG(e, 1, -2);
    Line p9(e);
    p9.text("C00L24", x.name).text("C00L75", x.title).text("W00L40", x.pass).text("W00L40", x.governing);
    p9.text("C00L02", x.configuration);
    for (const long w : {b::Thickness, b::ShellCorrodedID, b::ChannelCorrodedID}) len(p9, w);
    mod(p9, b::ShellModulus, kStress);
    mod(p9, b::ChannelModulus, kStress);
    len(p9, b::ShellWall);
    len(p9, b::ChannelWall);
    p9.value("E00L2200", B(b::ShellPoisson)).value("E00L2200", B(b::ChannelPoisson));
    len(p9, b::GasketDiameter);
    mod(p9, b::JointStiffness, kLineForce);
    p9.value("E00L0000", B(b::TubeCount));
    len(p9, b::TubeLength);
    mod(p9, b::TubeModulus, kStress);
    len(p9, b::TubeWall);
    len(p9, b::TubeOD);
    // Configuration "a" puts the equivalent diameter before the dash, the others after it.
    if (x.configuration == "a ")
        p9.value("E00A8200", B(b::EquivalentDiameter), kLength).text("C00L01", "-");
    else
        p9.text("C00L01", "-").value("E00A8200", B(b::EquivalentDiameter), kLength);
    len(p9, b::GrooveBelowAllowance);
    p9.value("E00L4400", B(b::JointFactor));
    p9.show(code, "V_CO0109");

    Line p10(e);
    mod(p10, b::ShellStiffness, kLineForce);
    p10.value("E00L4400", B(b::StiffnessRatio));
    mod(p10, b::TubeStiffness, kLineForce);
    p10.value("E00L4400", B(b::Foundation));
    p10.value("E00L0000", B(b::ChannelRotation)).value("E00L0000", B(b::ShellRotation));
    len(p10, b::TubeLengthInner);
    for (const long w : {b::Xa, b::AreaRatioS, b::AreaRatioT, b::RotationRatio})
        p10.value("E00L4400", B(w));
    p10.show(code, "V_CO0110");

    NEWPAG(e, 1, -2);
    Line p11(e);
    p11.unit(kLength).unit(kLength).unit(kTemperature);
    p11.value("F00L3300", A(a::TubeExpansion)).value("F00L3300", A(a::ShellExpansion));
    p11.unit(kTemperature).value("F00L2200", A(a::TubeMetalTemp)).value("F00L2200", A(a::ShellMetalTemp));
    len(p11, b::TubeLengthInner);
    p11.value("E00A4400", B(b::GammaNoBand), kLength).value("E00L4400", B(b::Zp));
    p11.value("E00A4400", B(b::JointID), kLength).value("E00L4400", B(b::Ys));
    p11.value("E00A4400", B(b::JointHeight), kLength).value("E00L4400", B(b::Yt));
    p11.value("E00A4400", B(b::GoverningPressure), kStress);
    // Both calls use the same Line with nothing added in between, so the values gathered above
    // have to suit both page names.
    p11.show(code, "V_CO0111");
    p11.show(code, "V_CO0112");
}

// Groups 6 and 7: effective elastic constants, tubes and joints, the flanged extension and
// the chart values.
void platePages(Engine& e, std::string_view code, const Texts& x) {
    const CompRecord& A = e.store.out;
    const CompRecord& B = e.store.in;
    const auto len = [&](Line& p, long w) { p.value("E00A8200", B(w), kLength); };
    const auto ratio = [&](Line& p, long w) { p.value("E00L4400", B(w)); };
    NEWPAG(e, 1, -2);
    Line p72(e);
    p72.value("E00A0000", B(b::TshModulus), kStress).value("E00A0000", B(b::TubeModulus), kStress);
    for (const long w : {b::Thickness, b::TubeOD, b::LaneWidth, b::TubeWall, b::JointLength,
                         b::TubePitch})
        len(p72, w);
    ratio(p72, b::ThicknessRatio);
    len(p72, b::OuterTubeLimit);
    for (const long w : {b::ExpansionRatio, b::Ligament, b::EffectiveLigament, b::HoleDiameter,
                         b::EffectivePitch, b::ModulusRatio})
        ratio(p72, w);
    p72.text("C00L09", x.clause).value("E00A0000", B(b::EffectiveModulus), kStress);
    ratio(p72, b::EffectivePoisson);
    // The clause number is printed a second time because it is the reference for the plate
    // rigidity as well as for the effective constants above.
    p72.text("C00L09", x.clause);
    ratio(p72, b::PlateRigidity);
    p72.show(code, "V_CO0072");

    // Row 2 holds a length that no calculation fills: it prints 0.
    constexpr std::string_view S = "E00L0200";
    Line p73(e);
    p73.unit(kStress).value("E00A0000", 0.f, kLength).value(S, A(a::TshAllowable));
    len(p73, b::TubeOD);
    p73.value(S, A(a::TubeAllowable));
    len(p73, b::TubeWall);
    p73.value(S, B(b::MeanAllowable));
    len(p73, b::JointLength);
    p73.value(S, A(a::TubeYield));
    len(p73, b::TubeSpan);
    // tubeCases() takes a tube table number and cases() a per-case table number. The two kinds of
    // constant are not interchangeable: passing one to the other function compiles but reads other
    // words of the record.
    p73.unit(kStress).tubeCases(S, tb::JointAllowable);
    p73.unit(kStress).cases(S, tb::TubeBuckling).tubeCases("E00L4400", tb::BucklingFactor);
    p73.unit(kStress).tubeCases(S, tb::PressureStress);
    p73.unit(kStress).tubeCases(S, tb::Euler);
    p73.show(code, "V_CO0073");

    NEWPAG(e, 1, -2);
    // This is the same range that gives "b1" in chooseTexts, from 2 up to but not including 3. The
    // new page is requested before the test, so p76 follows it in either case.
    if (A(a::ConfigurationCopy) >= kFlangedExtension && A(a::ConfigurationCopy) < 3.f) {
        Line p74(e);
        // lenA reads the A record, while len above reads B. The extension's geometry comes from
        // the design record, and its edge force, pressure, moments and thicknesses from the
        // results record.
        const auto lenA = [&](long w) { p74.value("E00A8200", A(w), kLength); };
        lenA(a::ExtensionOuterRadius);
        p74.value("E00L2200", A(a::TshPoisson));
        lenA(a::ExtensionChannelDiameter);
        p74.value("E00A0000", B(b::ExtensionEdgeForce), kForce);
        lenA(a::ExtensionLoadRadius);
        p74.value("E00A0000", A(a::ExtensionLineLoad), kForce);
        lenA(a::ExtensionGasketDiameter);
        p74.value("E00A8200", B(b::ExtensionPressure), kStress);
        p74.value("E00A0000", B(b::ExtensionM1), kMoment).value("E00A8200", A(a::TshAllowableRef), kStress);
        len(p74, b::ExtensionT1);
        p74.value("E00A0000", B(b::ExtensionM2), kMoment).value("E00A8200", A(a::TshAllowable), kStress);
        len(p74, b::ExtensionT2);
        p74.show(code, "V_CO0074");
    }

    Line p76(e);
    for (const long w : {b::Xa, b::RotationRatio, b::Z1, b::Z2, b::Z3, b::StiffZ1, b::StiffZ2,
                         b::StiffFactor})
        ratio(p76, w);
    p76.show(code, "V_CO0076");
}

}  // namespace

// Prints the whole report from the two records already in the store, so the caller must have
// placed them there first. `component` is used only for the name; it does not choose which records
// are read.
void RTSCFX(Engine& e, std::string_view pageCode, std::int64_t component) {
    // The texts are chosen once and passed by const reference, which keeps the title, pass and
    // markers the same on all pages of this tubesheet.
    const Texts x = chooseTexts(e, component);
    NEWPAG(e, 1, -2);
    designPages(e, pageCode, x);
    casePages(e, pageCode, x);
    calculationPages(e, pageCode, x);
    platePages(e, pageCode, x);
}

// Loads the stored records of one tubesheet and prints its report. Component 11 selects the front
// keys and 12 the rear keys; any other number returns without reading or printing.
void RTSCOD(Engine& e, std::string_view pageCode, std::int64_t component,
            std::int64_t& secondTubesheet) {
    // Set before the first return, so the caller receives 1 even when the component is not a
    // tubesheet or the first read fails.
    secondTubesheet = 1;
    if (component != 11 && component != 12) return;
    const bool front = component == 11;
    std::int64_t status = 0;
    // A read delivers its record into store.in, whichever key is asked for. The design record
    // therefore has to be read first and moved on to store.out before the results record is read
    // into the same place.
    DSKIO(e, compstore::Read, 0, 0, front ? ruvozfix::key::FrontOut : ruvozfix::key::RearOut,
          status);
    // A failed first read ends the routine before store.out is changed, and nothing is printed.
    if (status != 0) return;
    // The size is that of one record times the largest number of records, so the full extent of
    // the store area is moved. kFirst is the starting position in both the source and the target.
    constexpr std::int64_t kBytes = compstore::kRecordBytes * compstore::kMaxRecords, kFirst = 1;
    MOVEW(kBytes, e.store.in.w, kFirst, e.store.out.w, kFirst);
    // This read replaces the contents of store.in, which the move above has already copied.
    // Afterwards out holds the A-words and in the B-words, the arrangement RTSCFX expects.
    DSKIO(e, compstore::Read, 0, 0, front ? ruvozfix::key::FrontIn : ruvozfix::key::RearIn,
          status);
    RTSCFX(e, pageCode, component);
}

}  // namespace kalvo
