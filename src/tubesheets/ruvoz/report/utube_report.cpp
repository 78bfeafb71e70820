// Detailed reports of the RUVOZ-rule tubesheets of a removable bundle: the U-tube tubesheet
// and the tubesheets of a floating-head unit, picked by the rear-head type. Every number is a
// word of the tubesheet's record as the design left it (unit code 00, no conversion); the
// reports only pick the labels and, for the U-tube tubesheet, the verdicts of the five
// checks, each from a record value against its record limit.

#include "tubesheets/ruvoz/report/utube_report.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <span>
#include <string>

#include "core/cells/flange.h"
#include "core/cells/tubes.h"
#include "core/cells/unit_type.h"
#include "core/records/ruvozflt.h"
#include "core/records/ruvozrb.h"
#include "core/records/ruvozut.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"

namespace kalvo {

namespace {

namespace r = ruvozut::rec;
using ruvozut::kCases;

constexpr float kUtubeFirst = 70.f, kUtubeLast = 79.f;  // rear-head type codes of U-tube units
constexpr float kTriangularPatterns = 2.f;              // tube layout codes up to 2
constexpr long kBlocksPerPage = 2;
constexpr std::size_t kConfigurations = 7;  // configuration codes 1 to 7
constexpr std::size_t kMaterialChars = 40;  // material names as printed
constexpr float kBothIntegral = 1.f;        // shell and channel integral with the tubesheet
// Codes 2 to 5 have one side integral and the other gasketed; with codes 2 and 3 ("b1",
// "e1") the tubesheet extension is a flange and its ring plate is checked.
constexpr float kFlangedB1 = 2.f, kFlangedE1 = 3.f, kFlangedLast = 5.f;
constexpr float kArrangementA = 1.f, kArrangementB = 2.f;  // floating-head arrangement codes
constexpr int kOtherPlace = 4;     // the last of the four places of the diameter D
constexpr int kDashesAfterCases = 4;  // places of a three-case row that no case fills

constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kStress = "D00L28",
                           kLineForce = "D00L37", kMoment = "D00L39", kForce = "D00L55";

// One check's verdict: equation keys in rich text, else texts.
struct Verdict {
    std::string_view passKey, failKey, passText, passToken, failText, failToken;
};
constexpr Verdict kBendingVerdict{"EQUATION00454", "EQUATION00455", "Sb OK", "W00L05",
                                  "Sb Not OK", "W00L09"};
constexpr Verdict kShellVerdict{"EQUATION00456", "EQUATION00457", "Sseq OK", "W00L07",
                                "Not OK", "W00L06"};
constexpr Verdict kChannelVerdict{"EQUATION00458", "EQUATION00459", "Sceq OK", "W00L07",
                                  "Not OK", "W00L06"};
constexpr Verdict kCylinderVerdict{"EQUATION00460", "EQUATION00461", "Sieq OK", "W00L07",
                                   "Not OK", "W00L06"};
constexpr Verdict kJointVerdict{"EQUATION00462", "EQUATION00463", "St OK", "W00L05",
                                "St Not OK", "W00L09"};

// One page on the page kit, opened when made, with the record-word fields of this report.
class Page : public BasicPageLine<Page> {
  public:
    explicit Page(Engine& e) : BasicPageLine(e) { start(); }
    float w(long word) const { return engine().store.in(word); }
    // Record words, each with the same token.
    Page& words(std::string_view token, std::span<const long> list) {
        for (const long n : list) value(token, w(n));
        return *this;
    }
    Page& words(std::string_view token, std::initializer_list<long> list) {
        return words(token, std::span<const long>(list.begin(), list.size()));
    }
    // Record words with two tokens by turns, the first token first: strengths and their
    // safety factors. A strength of 0 is one the databank does not hold for the material
    // (no tensile strength of a tube, say): a "-", not a strength of 0.
    Page& alternating(std::string_view first, std::string_view second,
                      std::span<const long> list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            valueOrDash(w(list[i]) != 0.f, i % 2 == 0 ? first : second, w(list[i]));
        return *this;
    }
    // The three case words base+1 .. base+3.
    Page& cases(std::string_view token, long base) {
        for (long k = 1; k <= kCases; ++k) value(token, w(base + k));
        return *this;
    }
    Page& thrice(std::string_view token, long word) { return repeat(token, w(word), kCases); }
    // Record words, each joined with the unit token.
    Page& joined(std::string_view token, std::span<const long> list, std::string_view u) {
        for (const long n : list) value(token, w(n), u);
        return *this;
    }
    Page& joined(std::string_view token, std::initializer_list<long> list, std::string_view u) {
        return joined(token, std::span<const long>(list.begin(), list.size()), u);
    }
    // A word above 0 in its own form, else the text "-".
    Page& orDash(long word, bool withLength) {
        return withLength ? positiveOrDash("E00A2200", w(word), kLength)
                          : positiveOrDash("E00L2200", w(word));
    }
    Page& verdict(const Verdict& d, bool fails) {
        if (engine().report.rtfFlag > 0) return text("W00L14", fails ? d.failKey : d.passKey);
        return fails ? text(d.failToken, d.failText) : text(d.passToken, d.passText);
    }
};

// Any of the three case words base+1..base+3 above the limit word.
bool anyAbove(const Engine& e, long base, long limit) {
    for (long k = 1; k <= kCases; ++k)
        if (e.store.in(base + k) > e.store.in(limit)) return true;
    return false;
}

// The largest of the three case words base+1..base+3.
float largestCase(const Engine& e, long base) {
    float largest = e.store.in(base + 1);
    for (long k = 2; k <= kCases; ++k) largest = std::max(largest, e.store.in(base + k));
    return largest;
}

std::string materialName(Engine& e, float material) {
    float t = 0.f;
    PROP(e, propcode::Text40, material, t, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, kMaterialChars));
}

std::string_view clauseText(Engine& e) {
    return e.master.M(cells::bundle::TubeLayoutCode) <= kTriangularPatterns ? "C7.A2.8.1"
                                                                         : "C7.A2.8.2";
}

// The label of configuration code 1..7 from its table; any other code prints blanks.
std::string_view codeLabel(float code,
                           const std::array<std::string_view, kConfigurations>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (code == static_cast<float>(i + 1)) return labels[i];
    return "  ";
}

// The words of the design-data page: the materials (tubesheet, shell, channel, tubes), the
// design and vacuum pressures (shell side, tube side), the temperatures (shell side, tube
// side, tubesheet), the corrosion allowances of shell and channel, the tubesheet's
// allowances (shell side, tube side), the standard allowances and the groove depth.
struct DataWords {
    std::array<long, 4> materials;
    std::array<long, 2> pressures, vacua;
    std::array<long, 3> temperatures;
    std::array<long, 2> corrosion, allowances, standard;
    long groove;
};

void dataRows(Engine& e, Page& p, const DataWords& d) {
    for (const long n : d.materials) p.text("W00L40", materialName(e, p.w(n)));
    p.unit(kStress).words("E00L2200", d.pressures).unit(kStress).words("E00L2200", d.vacua);
    p.unit(kTemperature).words("E00L2200", d.temperatures);
    p.unit(kLength).words("E00L4400", d.corrosion).unit(kLength).words("E00L4400", d.allowances);
    p.unit(kLength).words("E00L4400", d.standard).unit(kLength).words("E00L4400", {d.groove});
}

// The words of the strengths page: the tubesheet's yield strengths and allowable look-up
// words (ambient, design temperature) by turns with two and three decimals; the allowables
// at ambient and design temperature and the tube yield strength; the tube look-up words;
// the allowables of tubes, shell and channel; the moduli and Poisson's ratios (tubesheet,
// shell, channel, tubes); the bending and shear thicknesses with the ring-plate thickness
// after each; the net thickness with its two allowances; the rounded thickness.
struct StrengthWords {
    std::array<long, 8> lookups;
    std::array<long, 3> allowables, tubeLookups, sideAllowables;
    std::array<long, 4> moduli, poissons, thicknesses;
    std::array<long, 3> net;
    long rounded;
};

// `net` replaces the record's net thickness word where the report forms it itself.
void strengthRows(Page& p, const StrengthWords& d, std::optional<float> net = std::nullopt) {
    p.alternating("E00L2200", "E00L3300", d.lookups);
    p.unit(kStress).words("E00L2200", d.allowables);
    p.alternating("E00L3300", "E00L2200", d.tubeLookups);
    for (const long n : d.sideAllowables) p.unit(kStress).words("E00L2200", {n});
    p.unit(kStress).words("E00L0000", d.moduli).words("E00L2200", d.poissons);
    p.joined("E00A8200", d.thicknesses, kLength);
    if (net)
        p.value("E00L8200", *net).words("E00L8200", {d.net[1], d.net[2]});
    else
        p.words("E00L8200", d.net);
    p.joined("E00A8200", {d.rounded}, kLength);
}

// The words of the ring-plate page of a tubesheet extension used as a flange: its diameters,
// loads, pressure, moments and thicknesses (ambient, then design temperature) and the
// tubesheet's Poisson's ratio and allowables.
struct RingWords {
    long outer, poisson, inner, load, boltCircle, boltLoad, gasket, pressure;
    long momentAmbient, allowableAmbient, thicknessAmbient, moment, allowable, thickness;
};

void ringRows(Page& p, const RingWords& d) {
    p.joined("E00A8200", {d.outer}, kLength).words("E00L2200", {d.poisson});
    p.joined("E00A8200", {d.inner}, kLength).joined("E00A0000", {d.load}, kForce);
    p.joined("E00A8200", {d.boltCircle}, kLength).joined("E00A0000", {d.boltLoad}, kForce);
    p.joined("E00A8200", {d.gasket}, kLength).joined("E00A2200", {d.pressure}, kStress);
    p.joined("E00A0000", {d.momentAmbient}, kMoment);
    p.joined("E00A2200", {d.allowableAmbient}, kStress);
    p.joined("E00A8200", {d.thicknessAmbient}, kLength);
    p.joined("E00A0000", {d.moment}, kMoment).joined("E00A1100", {d.allowable}, kStress);
    p.joined("E00A8200", {d.thickness}, kLength);
}

constexpr DataWords kUtubeData{
    {r::TshMaterial, r::ShellMaterial, r::ChannelMaterial, r::TubeMaterial},
    {r::ShellDesignPressure, r::TubeDesignPressure},
    {r::ShellVacuum, r::TubeVacuum},
    {r::ShellTemp, r::TubeTemp, r::TshTemp},
    {r::ShellCorrosion, r::ChannelCorrosion},
    {r::ShellSideAllowance, r::TubeSideAllowance},
    {r::ShellStd, r::TubeStd},
    r::Groove};

constexpr StrengthWords kUtubeStrengths{
    {r::YieldAmbient, r::AmbientAnswer3, r::Yield, r::AllowableAnswer3, r::AmbientAnswer4,
     r::AmbientAnswer, r::AllowableAnswer4, r::AllowableAnswer},
    {r::AllowableAmbient, r::AllowableCopy, r::TubeYield},
    {r::TubeAnswer3, r::TubeAnswer4, r::TubeAnswer},
    {r::TubeAllowable, r::ShellAllowable, r::ChannelAllowable},
    {r::TshModulusCopy, r::ShellModulus, r::ChannelModulus, r::TubeModulusCopy},
    {r::TshPoisson, r::ShellPoisson, r::ChannelPoisson, r::TubePoisson},
    {r::Bending, r::RingThkAmbient, r::Shear, r::RingThk},
    {r::CheckThickness, r::ShellSideAllowance, r::TubeSideAllowance},
    r::Rounded};

constexpr RingWords kUtubeRing{r::FlangeOD,      r::TshPoisson,       r::FlangeID,
                               r::FlangeLoad,    r::CylBoltCircle,    r::BoltLoad,
                               r::RingGasket,    r::RingPressure,     r::RingMomentAmbient,
                               r::AllowableAmbient, r::RingThkAmbient, r::RingMoment,
                               r::AllowableCopy, r::RingThk};

namespace f = ruvozflt::rec;
namespace res = ruvozrb::res;

constexpr DataWords kFloatingData{
    {f::TshMaterial, f::ShellMaterial, f::ChannelMaterial, f::TubeMaterial},
    {f::EnteredShellPressure, f::EnteredTubePressure},
    {f::ShellVacuum, f::TubeVacuum},
    {f::ShellTemp, f::TubeTemp, f::TshTemp},
    {f::ShellCorrosion, f::ChannelCorrosion},
    {f::TshShellAllowance, f::TshTubeAllowance},
    {f::ShellStd, f::TubeStd},
    f::Groove};

constexpr StrengthWords kFloatingStrengths{
    {f::YieldAmbient, f::AmbientLookup3, f::YieldDesign, f::DesignLookup3, f::AmbientLookup4,
     f::AmbientLookup, f::DesignLookup4, f::DesignLookup},
    {f::AllowableAmbient, f::AllowableCopy, f::TubeYieldMaterial},
    {f::TubeLookup3, f::TubeLookup4, f::TubeLookup},
    {f::TubeAllowable, f::ShellAllowable, f::ChannelAllowable},
    {f::ModulusCopy, f::ShellModulus, f::ChannelModulus, f::TubeModulusCopy},
    {f::PoissonCopy, f::ShellPoisson, f::ChannelPoisson, f::TubePoisson},
    {f::RequiredBending, f::RingT1, f::RequiredShear, f::RingT2},
    {res::Thickness, f::TshShellAllowance, f::TshTubeAllowance},
    res::Face};

constexpr RingWords kFloatingRing{f::RingOuter,      f::PoissonCopy,      f::RingA2,
                                  f::RingLoad,       f::RingBoltCircle,   f::RingFirstValue,
                                  f::RingA4,         f::RingPressure,     f::RingM1,
                                  f::AllowableAmbient, f::RingT1,         f::RingM2,
                                  f::AllowableCopy,  f::RingT2};

void diameters(Page& p) {
    constexpr std::array<std::string_view, kConfigurations> labels{" a", "b1", "e1", " c",
                                                                   " f", "d2", "d1"};
    p.text("W00L02", codeLabel(p.w(r::Configuration), labels));
    p.joined("E00A2200", {r::OuterTubeLimit, r::DesignDiameter}, kLength);
    for (const long n : {r::GasketShell, r::GasketChannel, r::IntegralShellD,
                         r::IntegralChannelD})
        p.orDash(n, true);
    p.unit(kLength).words("E00L2200", {r::OuterTubeLimit, r::SevenTenthsD});
    for (const long n : {r::GasketShellLow, r::GasketShellHigh, r::IntegralShellLow,
                         r::IntegralShellHigh})
        p.orDash(n, false);
}

// The rows of the thicknesses shared by the plate pages: bending, shear and the larger of
// the two for each case, then the thickness of the checks three times, each after a length
// unit.
void thicknessRows(Page& p, std::string_view thicknessToken) {
    p.unit(kLength).cases("E00L2200", r::CaseBending);
    p.unit(kLength).cases("E00L2200", r::CaseShear);
    p.unit(kLength).cases("E00L2200", r::CaseRequired);
    p.unit(kLength).thrice(thicknessToken, r::CheckThickness);
}

// The design pressures of the three cases, each row after a stress unit.
void pressureRows(Page& p) {
    p.unit(kStress).cases("E00L2200", r::CaseShellPressure);
    p.unit(kStress).cases("E00L2200", r::CaseTubePressure);
}

void bendingCheck(Engine& e, Page& p) {
    p.joined("E00A1100", {r::BendingStress, r::BendingLimit}, kStress);
    p.verdict(kBendingVerdict, e.store.in(r::BendingStress) > e.store.in(r::BendingLimit));
}

}  // namespace

void RTSCSL(Engine& e, std::string_view pageCode, std::int64_t component) {
    const float rearHead = e.master.M(cells::cylinder::RearHeadType);
    if (rearHead >= kUtubeFirst && rearHead <= kUtubeLast)
        RTSCUT(e, pageCode, component);
    else
        RTSCFL(e, pageCode, component);
}

// The net thickness of the floating-head method's plate: the confirmed thickness of a design
// run (word 183), else, for a run that checked a given thickness (which leaves word 183 as
// it found it), that thickness (word 77), which the method takes net of both allowances as
// it takes its confirmed one; 0 when neither is there.
float floatingNetThickness(const Engine& e) {
    const float confirmed = e.store.in(res::Thickness);
    if (confirmed > 0.f) return confirmed;
    return std::max(e.store.in(res::Required), 0.f);
}

void RTSCFL(Engine& e, std::string_view pageCode, std::int64_t tubesheet) {
    // The labels are chosen afresh at every call: an unknown code prints blanks, never the
    // label of the tubesheet printed before.
    const float config = e.store.in(f::Configuration), arrangement = e.store.in(f::FloatingKind);
    constexpr std::array<std::string_view, kConfigurations> configs{"a ", "b1", "e1", "c ",
                                                                    "f ", "d2", "d1"};
    const std::string_view configLabel = codeLabel(config, configs);
    std::string_view arrangementLabel = "  ";
    if (arrangement == kArrangementA) arrangementLabel = "A ";
    if (arrangement == kArrangementB) arrangementLabel = "B ";
    const bool stationary = tubesheet == slot::FrontTubesheet;
    const std::string_view label = stationary ? configLabel : arrangementLabel;
    const std::string_view clause = clauseText(e);
    auto page = [&](bool breakBefore, std::string_view key, auto&& build) {
        if (breakBefore) NEWPAG(e, 1, -2);
        Page p(e);
        build(p);
        p.show(pageCode, key);
    };
    page(true, "V_CO0121", [&](Page& p) {
        p.text("W00L24", CompName(e, static_cast<int>(tubesheet)));
        dataRows(e, p, kFloatingData);
    });
    // The net thickness the pages print: formed from the checked thickness where the record
    // keeps no confirmed one (a page of 0 thicknesses told nothing).
    const float net = floatingNetThickness(e);
    page(false, "V_CO0122", [&](Page& p) { strengthRows(p, kFloatingStrengths, net); });
    page(false, "V_CO0123", [&](Page& p) {
        p.text("W00L02", label).joined("E00A2200", {f::OuterLimit, f::Diameter}, kLength);
        for (const long n :
             {f::ShellGasketUsed, f::ChannelGasketUsed, f::ShellID, f::ChannelID})
            p.orDash(n, true);
        p.unit(kLength).words("E00L2200", {f::OuterLimit, f::SeventyD});
        for (const long n : {f::GasketLow, f::GasketHigh, f::ShellLow, f::ShellHigh})
            p.orDash(n, false);
    });
    page(true, "V_CO0124", [&](Page& p) {
        p.positiveOrDash("E00A8200", net, kLength);
        p.unit(kStress).cases("E00L2200", f::CasePsCopy);
        p.unit(kStress).cases("E00L2200", f::CasePtCopy);
        p.unit(kStress).cases("E00L2200", f::CaseDp);
        // The thickness each pressure case was evaluated at.
        p.unit(kLength).cases("E00L2200", f::CaseThickness);
    });
    page(false, "V_CO0125", [&](Page& p) {
        p.unit(kStress).cases("E00L2200", f::Bending);
        p.thrice("E00L2200", f::BendingLimit).thrice("E00L2200", f::LimitFactor);
        p.unit(kLength).cases("E00L2200", f::RequiredBendingCase);
        p.unit(kStress).cases("E00L2200", f::Shear).thrice("E00L2200", f::ShearLimit);
        p.unit(kLength).cases("E00L2200", f::RequiredShearCase);
    });
    page(false, "V_CO0126", [&](Page& p) {
        p.unit(kStress);
        for (const long base : {f::TubeStress1, f::TubeStress2, f::JointAllowable, f::Buckling})
            p.cases("E00L2200", base);
        p.unit(kStress);
        for (const long base : {f::Hoop, f::Radial, f::TubeTresca}) p.cases("E00L2200", base);
        p.thrice("E00L2200", f::TubeAllowableCopy);
    });
    page(true, "V_CO0127", [&](Page& p) {
        p.unit(kStress);
        for (const long base : {f::TubeStress0, f::JointAllowable, f::Buckling})
            p.cases("E00L2200", base);
        p.unit(kStress);
        for (const long base : {f::Hoop, f::Radial, f::TubeTresca0}) p.cases("E00L2200", base);
        p.thrice("E00L2200", f::TubeAllowableCopy);
    });
    if (e.master.M(cells::flange::BodyFlange21Material) <= 0.f) {
        page(false, "V_CO0128", [&](Page& p) {
            p.unit(kStress).cases("E00L2200", f::ShellMembrane).unit(kStress);
            p.cases("E00L2200", f::ShellBending).cases("E00L2200", f::ShellEquivalent);
            p.thrice("E00L2200", f::ShellLimit);
        });
    }
    if (e.master.M(cells::flange::FrontCoverFlangeMaterial) <= 0.f) {
        page(false, "V_CO0129", [&](Page& p) {
            p.unit(kStress).cases("E00L2200", f::ChannelMembrane);
            p.cases("E00L2200", f::ChannelBending).unit(kStress);
            p.cases("E00L2200", f::ChannelEquivalent).thrice("E00L2200", f::ChannelLimit);
        });
    }
    page(true, "V_CO0130", [&](Page& p) {
        p.positiveOrDash("E00A8200", net, kLength).text("W00L02", label);
        p.joined("E00A8200", {f::ShellID, f::ChannelID}, kLength);
        p.words("E00L0000", {f::ShellModulus, f::ChannelModulus});
        p.joined("E00A8200", {f::ShellWall, f::ChannelWall}, kLength);
        p.words("E00L2200", {f::ShellPoisson, f::ChannelPoisson});
        p.joined("E00A2200", {f::ShellGasketUsed, f::ChannelGasketUsed}, kLength);
        p.words("E00L0000", {f::TubeCount});
        p.joined("E00A2200", {f::TubeLength}, kLength);
        p.joined("E00A0000", {f::TubeModulusCopy}, kStress);
        p.joined("E00A8200", {f::TubeWall, f::TubeOD}, kLength);
        // The diameter D in one of four places by the configuration code.
        constexpr std::array<int, kConfigurations> places{1, 2, 4, 2, 4, 1, 3};
        int place = kOtherPlace;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (config == static_cast<float>(i + 1)) place = places[i];
        for (int i = 1; i <= kOtherPlace; ++i) {
            if (i == place)
                p.joined("E00A8200", {f::Diameter}, kLength);
            else
                p.text("C00L01", "-");
        }
        p.joined("E00A8200", {f::GrooveBelow}, kLength);
    });
    page(false, "V_CO0131", [&](Page& p) {
        p.joined("E00A0000", {f::Kt}, kLineForce).words("E00L4400", {f::Kw});
        p.value("E00L0000", 0.f).words("E00L0000", {f::Ks});
        p.joined("E00A8200", {f::TubeLengthBetween}, kLength);
        p.words("E00L4400", {f::Xa, f::AreaShell, f::AreaBore, f::Q});
    });
    page(true, "V_CO0132", [](Page&) {});
    page(true, "V_CO0072", [&](Page& p) {
        p.joined("E00A0000", {f::ModulusCopy, f::TubeModulusCopy}, kStress);
        // The plate of the effective constants: e' = (e' / p) p, as its ratio h / p prints.
        p.positiveOrDash("E00A8200", p.w(f::ThicknessOverPitch) * p.w(f::Pitch), kLength);
        p.joined("E00A8200", {f::TubeOD, f::LaneWidth, f::TubeWall, f::ExpansionLength, f::Pitch},
                 kLength);
        p.words("E00L4400", {f::HOverP});
        p.joined("E00A8200", {f::OuterLimit}, kLength);
        p.words("E00L4400", {f::Rho, f::Mu0, f::MuStar, f::DStar, f::PStar, f::ERatio});
        p.text("C00L09", clause).joined("E00A0000", {f::EStar}, kStress);
        p.words("E00L4400", {f::NuStar});
        p.text("C00L09", clause).words("E00L4400", {f::Rigidity});
    });
    page(false, "V_CO0073", [&](Page& p) {
        auto sevenColumns = [&](std::string_view token, long base) {
            p.cases(token, base);
            for (int i = 0; i < kDashesAfterCases; ++i) p.dash();
        };
        p.unit(kStress).value("E00A0000", 0.f).unit(kLength).words("E00L0200", {f::AllowableCopy});
        p.joined("E00A8200", {f::TubeOD}, kLength).words("E00L0200", {f::TubeAllowable});
        p.joined("E00A8200", {f::TubeWall}, kLength).words("E00L0200", {f::MinAllowable});
        p.joined("E00A8200", {f::ExpansionLength}, kLength);
        p.words("E00L0200", {f::TubeYieldMaterial});
        p.joined("E00A8200", {f::BucklingLengthCopy}, kLength);
        p.unit(kStress);
        sevenColumns("E00L0200", f::JointAllowable);
        p.unit(kStress);
        sevenColumns("E00L0200", f::Buckling);
        sevenColumns("E00L4400", f::Beta);
        p.unit(kStress);
        sevenColumns("E00L0200", f::AxialPressureStress2);
        p.unit(kStress);
        sevenColumns("E00L0200", f::Radial);
    });
    const bool extension = stationary ? config == kFlangedB1 || config == kFlangedE1
                                      : arrangement == kArrangementA;
    NEWPAG(e, 1, -2);
    if (extension) {
        page(false, "V_CO0074", [&](Page& p) { ringRows(p, kFloatingRing); });
    }
    page(false, "V_CO0076", [&](Page& p) {
        p.words("E00L4400",
                {f::Xa, f::Q, f::Q1, f::Q2, f::Q3, f::Q1Stiff, f::Q2Stiff, f::Z});
    });
}

void RTSCUT(Engine& e, std::string_view pageCode, std::int64_t /*component*/) {
    const float config = e.store.in(r::Configuration);
    const bool plain = config == kBothIntegral;
    const bool flanged =
        config >= kFlangedB1 && config <= kFlangedLast && config == std::floor(config);
    long counter = 0;
    auto block = [&](std::string_view key, auto&& build) {
        if (++counter == kBlocksPerPage) {
            NEWPAG(e, 1, -2);
            counter = 0;
        }
        Page p(e);
        build(p);
        p.show(pageCode, key);
    };
    block("V_CO0081", [&](Page& p) { dataRows(e, p, kUtubeData); });
    block("V_CO0082", [&](Page& p) { strengthRows(p, kUtubeStrengths); });
    block("V_CO0083", [&](Page& p) { diameters(p); });
    if (plain) {
        block("V_CO0086", [&](Page& p) {
            p.words("E00L4400", {r::ShellPoisson, r::ChannelPoisson});
            p.joined("E00A2200", {r::ShellWall, r::ChannelWall}, kLength);
            p.joined("E00A0000", {r::ShellModulus, r::ChannelModulus, r::ModulusStar}, kStress);
            p.words("E00L4400", {r::PoissonStar});
            p.joined("E00A8200", {r::GrooveBelowAllowance}, kLength);
            p.words("E00L3300", {r::PatternConstant}).words("E00L4400", {r::StiffnessRatio});
        });
        block("V_CO0087", [&](Page& p) {
            pressureRows(p);
            p.unit(kMoment).cases("E00L2200", r::CaseEdge);
            p.unit(kMoment).cases("E00L2200", r::CaseMomentA);
            p.unit(kMoment).cases("E00L2200", r::CaseMomentB);
            thicknessRows(p, "E00L2200");
            bendingCheck(e, p);
        });
        block("V_CO0088", [&](Page& p) {
            p.joined("E00A1100", {r::ShellDecay}, kLength);
            p.unit(kStress).cases("E00L1100", r::CaseShellMembrane);
            p.unit(kStress).cases("E00L1100", r::CaseShellBending);
            p.unit(kStress).cases("E00L1100", r::CaseShellStress);
            p.unit(kStress).thrice("E00L1100", r::ShellLimit);
            p.verdict(kShellVerdict, anyAbove(e, r::CaseShellStress, r::ShellLimit));
        });
        block("V_CO0089", [&](Page& p) {
            p.joined("E00A1100", {r::ChannelDecay}, kLength);
            p.unit(kStress).cases("E00L1100", r::CaseChannelMembrane);
            p.unit(kStress).cases("E00L1100", r::CaseChannelBending);
            p.unit(kStress).cases("E00L1100", r::CaseChannelStress);
            p.unit(kStress).thrice("E00L1100", r::ChannelLimit);
            p.verdict(kChannelVerdict, anyAbove(e, r::CaseChannelStress, r::ChannelLimit));
        });
    } else if (flanged) {
        block("V_CO0091", [&](Page& p) {
            p.joined("E00A1100", {r::CylBoltCircle}, kLength);
            p.joined("E00A0000", {r::BoltLoad}, kForce);
            p.joined("E00A1100", {r::CylDiameter, r::CylWall}, kLength);
            p.joined("E00A0000", {r::CylModulus, r::TshModulusCopy, r::ModulusStar}, kStress);
            p.words("E00L4400", {r::PoissonStar});
            p.joined("E00A2200", {r::CylGasket, r::OuterTubeLimit}, kLength);
            p.joined("E00A2200", {r::GasketSidePressure, r::IntegralSidePressure}, kStress);
            p.joined("E00A8200", {r::GrooveBelowAllowance}, kLength);
            p.words("E00L4400", {r::InteractionShellOnly, r::RingRatio});
        });
        block("V_CO0092", [&](Page& p) {
            p.unit(kStress).cases("E00L2200", r::CaseGasketSide);
            p.unit(kStress).cases("E00L2200", r::CaseIntegralSide);
            p.cases("E00L4400", r::CaseShape).cases("E00L4400", r::CaseInteraction);
            p.unit(kMoment).cases("E00L0000", r::CaseMomentA);
            p.unit(kMoment).cases("E00L0000", r::CaseMomentB);
            thicknessRows(p, "E00L8200");
            bendingCheck(e, p);
        });
        block("V_CO0093", [&](Page& p) {
            p.joined("E00A3300", {r::CylDecay}, kLength).words("E00L3300", {r::CylPoisson});
            p.joined("E00A0100", {r::CylAllowable}, kStress).thrice("E00L4400", r::CylBeta);
            p.unit(kStress).cases("E00L1100", r::CaseCylMembrane);
            p.unit(kStress).cases("E00L1100", r::CaseCylBending);
            p.unit(kStress).cases("E00L1100", r::CaseCylStress);
            p.unit(kStress).thrice("E00L1200", r::CylLimit);
            p.verdict(kCylinderVerdict, anyAbove(e, r::CaseCylStress, r::CylLimit));
        });
    } else {
        block("V_CO0084", [&](Page& p) {
            p.joined("E00A8200", {r::GrooveBelowAllowance}, kLength);
            p.words("E00L3300", {r::PatternConstant});
            pressureRows(p);
            thicknessRows(p, "E00L2200");
        });
    }
    block("V_CO0079", [&](Page& p) {
        p.joined("E00A2200", {r::CylGasket}, kLength);
        p.joined("E00A1100", {r::AllowableCopy}, kStress);
        p.joined("E00A2200", {r::TubeOD}, kLength).joined("E00A1100", {r::TubeAllowable}, kStress);
        p.joined("E00A2200", {r::TubeWall}, kLength).joined("E00A1100", {r::JointBase}, kStress);
        p.joined("E00A2200", {r::JointLength, r::DesignDiameter}, kLength);
        p.words("E00L0000", {r::TubeCount});
        p.unit(kStress).cases("E00L1100", r::CaseTubeAxial);
        p.unit(kStress).thrice("E00L1100", r::JointAllowable);
        p.verdict(kJointVerdict, std::fabs(largestCase(e, r::CaseTubeAxial)) >
                                     e.store.in(r::JointAllowable));
        p.words("E00L3300", {r::ShellFraction, r::TubeFraction});
    });
    block("V_CO0072", [&](Page& p) {
        const std::string_view clause = clauseText(e);
        p.joined("E00A0000", {r::TshModulusCopy, r::TubeModulusCopy}, kStress);
        p.joined("E00A8200", {r::CheckThickness, r::TubeOD, r::LaneWidth, r::TubeWall,
                              r::JointLength, r::TubePitch},
                 kLength);
        p.words("E00L4400", {r::ThicknessRatio});
        p.joined("E00A8200", {r::OuterTubeLimit}, kLength);
        p.words("E00L4400", {r::ExpansionRatio, r::Ligament, r::LigamentStar, r::HoleDiameter,
                             r::PitchStar, r::ModulusRatio});
        p.text("C00L09", clause).joined("E00A0000", {r::ModulusStar}, kStress);
        p.words("E00L4400", {r::PoissonStar});
        p.text("C00L09", clause).words("E00L4400", {r::Rigidity});
    });
    if (flanged) {
        block("V_CO0074", [&](Page& p) { ringRows(p, kUtubeRing); });
    }
}

}  // namespace kalvo
