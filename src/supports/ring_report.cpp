// The support ring pages of the "DetSupports" section: the inputs, the section values, the
// allowable values and the results of the ring design, up to five pages ("V_DN0079" to
// "V_DN0083"; a solid bar has no gusset page). Every number is a word of the ring record as
// the design stored it, in the job's units (unit code 00) with the unit label of the job's
// unit system after it. The page code "DO" prints the pages in order; any other lets the
// reader page back and forth.

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

#include "core/cells/design_code.h"
#include "core/records/support.h"
#include "core/words.h"
#include "engine.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "supports/records.h"
#include "supports/rvsup.h"

namespace kalvo {
namespace {

namespace rw = suprec::ring;

constexpr int kPagesWithGussets = 5;
constexpr int kPagesSolidBar = 4;  // a solid bar has no gussets
constexpr int kFirstPage = 79;     // "V_DN0079"
constexpr int kShowCap = 100;      // pages shown by one call at most (replies may page round)
constexpr long kStatusLevel = 1;
constexpr float kDegreesPerRadian = 180.f / std::numbers::pi_v<float>;
// The ring-type labels: texts 10 to 13 (9 + type) of section 2 of the detail set, first 4
// characters.
constexpr int kLabelSection = 2, kLabelBase = 9;
constexpr std::size_t kLabelChars = 4;
// The formula of the ring's allowable stress with the hoop stress of the pressure taken off.
constexpr std::string_view kFormulaPsi = "fT * (1-p*h*d1/(2*AT*fT)) ";
constexpr std::string_view kFormulaBar = "fT * (1-p*h*d1/(20*AT*fT))";
// The gusset buckling coefficient from its formula, by section type.
constexpr std::string_view kBoxFormula = "6*(y+1/y)**2";
constexpr std::string_view kOpenFormula = "6*(0.56+(1/y)**2+0.13*y**2)";

constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kTemperature = "D00L11",
                           kStress = "D00L28", kForce = "D00L33", kMoment = "D00L39";
constexpr std::string_view kDashFill = "S00L01-", kBlankFill = "S00L01 ";

class RingPages : public BasicPageLine<RingPages> {
  public:
    RingPages(Engine& e, std::string_view code, long type, int pages)
        : BasicPageLine(e, code),
          type_(type),
          pages_(pages),
          psiUnits_(e.master.M(cells::general::DesignCodeSpec) <= 1.f) {
        label_ = std::string(VocabText("V_VVOD", e.report.vocab.setD.c, kLabelSection,
                                       kLabelBase + static_cast<int>(type))
                                 .substr(0, kLabelChars));
        name_ = std::string(e.supports.ring.view());
    }

    // Composes page p (1 to the page count) and shows it; the first reply character.
    char print(int p) {
        start();
        switch (p) {
            case 1:
                inputs();
                break;
            case 2:
                section();
                break;
            case 3:
                allowableLoad();
                break;
            case 4:
                alongTheRing();
                break;
            default:
                gussets();
                break;
        }
        if (p > 1) integer("I00L01", p).integer("I00L01", pages_);
        return show("V_DN00" + std::to_string(kFirstPage - 1 + p));
    }

  private:
    float w(long n) const { return engine().store.in(n); }
    RingPages& fills(std::string_view fill, int n) {
        for (int i = 0; i < n; ++i) token(fill);
        return *this;
    }
    RingPages& countOrDash(long n) {
        return w(n) > 0.f ? value("E00L0000", w(n)) : text("W00L0100", "-");
    }
    RingPages& length(long n) { return value("E00A8100", w(n), kLength); }
    std::string_view formula() const { return psiUnits_ ? kFormulaPsi : kFormulaBar; }

    void inputs() {
        text("C00L4000", label_).text("C00L6000", name_);
        length(rw::CentreWidth).length(rw::CentreHeight);
        value("E00A1100", w(rw::Temperature), kTemperature);
        length(rw::ReferenceDiameter);
        value("E00A1300", w(rw::Pressure), psiUnits_ ? "D00L48" : "D00L43");
        length(rw::OuterDiameter);
        value("E00A0100", w(rw::MaterialAllowable), kStress);
        length(rw::PlateThickness);
        value("E00A0000", w(rw::Modulus), kStress)
            .value("E00A0000", w(rw::Weight), kForce)
            .value("E00A0000", w(rw::AddedMoment), kMoment)
            .value("F00L1100", w(rw::StressDivisor));
        length(rw::SecondWall).length(rw::CorrodedID).length(rw::OuterPlate).length(rw::ShellOD);
        length(rw::GussetWidth);
        value("E00A8100", (w(rw::ShellOD) - w(rw::CorrodedID)) / 2.f, kLength);
        length(rw::GussetHeight).length(rw::LoadLineDiameter).length(rw::GussetThickness);
        countOrDash(rw::Supports).countOrDash(rw::Gussets);
    }

    void section() {
        value("E00A0000", w(rw::Load), kForce);
        if (type_ == 2 || type_ == 3) {
            token(kDashFill)
                .text("C00L2600", formula())
                .value("E00A0000", w(rw::RingAllowable), kStress)
                .value("E00A0000", w(rw::Area), kArea);
        } else {
            value("E00A0000", w(rw::RingAllowable), kStress)
                .text("C00L2600", formula())
                .fills(kDashFill, 2);
        }
        value("F00L2200", w(rw::TorsionValue))
            .value("F00L2200", w(rw::BendingValue))
            .value("F00L2200", w(rw::ShearValue))
            .value("E00A0000", w(rw::AllowableTorsion), kMoment)
            .value("E00A0000", w(rw::AllowableBending), kMoment)
            .value("E00A0000", w(rw::AllowableShear), kForce);
    }

    bool onSupports() const { return w(rw::Supports) > 1.f; }

    void allowableLoad() {
        value("E00A0000", w(rw::CentroidOffset), kLength)
            .value("E00A0000", w(rw::ShellODCopy), kLength)
            .value("E00A0000", w(rw::CentroidDiameter), kLength)
            .value("F00L2200", w(rw::LoadEccentricity))
            .value("F00L2200", w(rw::ShellEccentricity));
        if (onSupports()) {
            value("E00A0000", w(rw::LoadBendingTorsion), kForce)
                .value("E00A0000", w(rw::LoadShear), kForce)
                .value("F00L2200", w(rw::K1))
                .value("F00L2200", w(rw::K2))
                .token(kDashFill);
        } else {
            fills(kDashFill, 4).value("E00A0000", w(rw::AllowableLoad), kForce);
        }
    }

    void alongTheRing() {
        if (!onSupports()) {
            fills(kDashFill, 7).value("E00A0000", w(rw::MaxBending), kMoment);
            return;
        }
        value("F00L2200", w(rw::HalfSpacing))
            .value("E00A0000", w(rw::MaxBending), kMoment)
            .value("F00L1100", w(rw::BendingAngle) * kDegreesPerRadian)
            .value("E00A0000", w(rw::MaxTorsion), kMoment)
            .value("F00L1100", w(rw::TorsionAngle) * kDegreesPerRadian)
            .value("E00A0000", w(rw::MaxShear), kForce)
            .value("F00L1100", w(rw::ShearAngle) * kDegreesPerRadian)
            .token(kDashFill);
    }

    void gussets() {
        value("E00A0000", w(rw::LoadPerGusset), kForce)
            .value("E00A1100", w(rw::GussetAllowable), kStress)
            .value("E00A0000", w(rw::GussetLoadAllowable), kForce)
            .value("F00L2200", w(rw::Reduction))
            .value("F00L2200", w(rw::StressRatio))
            .value("F00L2200", w(rw::AspectRatio));
        // The coefficient came from its formula below the aspect ratio where the plate
        // buckles as a long one (1 for the box, 1.64 for the open sections).
        const float y = w(rw::AspectRatio);
        const bool box = type_ == 2;
        if (box ? y <= 1.f : y <= 1.64f) {
            if (box)
                text("W00L1200", kBoxFormula);
            else
                text("W00L2800", kOpenFormula);
            token("S00L01=").value("F00L2200", w(rw::Buckling));
        } else {
            value("F00L2200", w(rw::Buckling)).fills(kBlankFill, 2);
        }
        value("F00L1100", w(rw::PlateCoefficient))
            .value("F00L2200", w(rw::WidthRatio))
            .value("F00L2200", w(rw::WidthRatioLimit));
        if (w(rw::WidthRatio) > w(rw::WidthRatioLimit))
            text("W00L0200", "> ").token(kBlankFill);
        else
            text("W00L0200", "<=").text("W00L0400", "(18)");
    }

    long type_;
    int pages_;
    bool psiUnits_;
    std::string label_, name_;
};

}  // namespace

void RSPRNG(Engine& e, std::string_view pageCode, std::int32_t length) {
    const std::string_view code =
        pageCode.substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(
                               length, 0, static_cast<std::int32_t>(pageCode.size()))));
    if (!readSupportRecord(e)) {
        hostStatusLine(e, kStatusLevel, " RSPRNG - no support ring stored: no ring pages");
        return;
    }
    const long type = toInt(e.store.in(rw::Type));
    if (type < 1 || type > 4) {
        hostStatusLine(e, kStatusLevel,
                       " RSPRNG - the stored support record is no ring (type " +
                           std::to_string(type) + "): no ring pages");
        return;
    }
    const bool breaks = !code.empty() && code[0] == 'D';
    const bool inOrder = code.substr(0, 2) == "DO";
    const int pages = type == 1 ? kPagesSolidBar : kPagesWithGussets;
    if (breaks) NEWPAG(e, 1, -2);
    RingPages ring(e, code, type, pages);
    int p = 1;
    for (int shown = 0; shown < kShowCap; ++shown) {
        if (p == 3 && inOrder) NEWPAG(e, 1, -2);
        const char reply = ring.print(p);
        if (inOrder) {
            if (p == pages) return;
            ++p;
        } else if (reply == '7') {
            p = p > 1 ? p - 1 : pages;
        } else if (reply == '8') {
            p = p < pages ? p + 1 : 1;
        } else {
            return;  // "3" and any other reply end the ring pages
        }
    }
    hostStatusLine(e, kStatusLevel, " RSPRNG - page limit reached, the ring pages end here");
}

}  // namespace kalvo
