// The opening-reinforcement pages of one nozzle part in the detailed report: the shell or
// head that carries the opening, the neck with its pad, and the reinforcement areas of the
// pressure-area balance. Every value comes from the record set (host, neck and pad records)
// assembled in CompRecIn before the call.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/rc_words.h"
#include "core/records/nozzle.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "nozzles/spacing.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/reportfile.h"
#include "report/vocab.h"
#include "component_report/reports.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

namespace pad = nozrec;
namespace part = nozrec::part;
namespace set = nozrec::reportset;

constexpr int kShapeSection = 2, kHostSection = 3, kKindSection = 4;
constexpr int kHostTextOffset = 19;  // host text = record word 12 + 19
constexpr int kHostTexts = 50, kKindTexts = 60;
constexpr int kNoPadText = 15;
constexpr int kPageCount = 3;

// A vocabulary text index from a record word: its integer part when that lies in [1, n],
// else `fallback` (0: no text).
int textIndex(float v, int offset, int n, int fallback) {
    if (!std::isfinite(v)) return fallback;
    const double i = std::floor(static_cast<double>(v)) + offset;
    if (i < 1.0 || i > n) return fallback;
    return static_cast<int>(i);
}

class ReinforcementPages : public BasicPageLine<ReinforcementPages> {
  public:
    ReinforcementPages(Engine& e, std::string_view name, std::string_view code)
        : BasicPageLine(e, code, SecondLine::Held), e_(e), name_(name) {}

    float host(long w) const { return e_.store.in(set::HostBase + w); }
    float neck(long w) const { return e_.store.in(set::NeckBase + w); }
    float pad(long w) const { return e_.store.in(set::PadBase + w); }

    std::string vocab(int section, int index) const {
        if (index < 1) return " ";
        return std::string(VocabText("V_VVOS", e_.report.vocab.setS.c, section, index));
    }
    std::string material(float number) {
        float t = 0.f;
        PROP(e_, propcode::Text40, number, t, 0.f, 0.f);
        return std::string(e_.materials.matProp.text.view());
    }
    std::array<char, 1> handOver(std::string_view key) { return {show(key)}; }
    void position(int p) { integer("I00L", p).integer("I00L", kPageCount); }

    float neckDiameter() const { return neck(part::CorrodedID) + 2.f * neck(part::Allowance); }

    std::array<char, 1> carryingComponent(int p) {
        // The distance to the next opening is that to the nearest other nozzle's opening on
        // the same wall (0 for two nozzles at one place), never the limit of this opening's
        // reinforcement zone; a wall without another nozzle has none.
        const std::optional<float> a =
            NextOpeningDistance(e_, toInt(e_.run.rc(rc::CurrentComponent)));
        start();
        text("W00L24", name_);
        value("E00A0300", neck(part::NeckPressure), "D00L28");
        value("E00A1100", neck(set::NeckTemperature), "D00L11");
        value("E00A0300", host(set::HostExternalPressure), "D00L28");
        const int s = textIndex(host(set::HostTextWord), kHostTextOffset, kHostTexts, 0);
        text("W00L11", vocab(kHostSection, s));
        const std::string hostMaterial = material(host(part::Material));
        text("W00A01", " ");
        shapeFields();
        text("W00L36", hostMaterial);
        value("E00A8200", host(part::OD), "D00L01");
        value("E00A8200", host(part::Thickness), "D00L01");
        value("E00A0200", host(part::HotStress), "D00L28");
        value("E00A8200", host(part::Corrosion), "D00L01");
        value("E00L2200", 1.f);
        value("E00A8200", host(set::OutsideAllowance), "D00L01");
        value("E00A8200", host(part::Allowance), "D00L01");
        value("E00A8200", pad(pad::ShellMeanDiameter), "D00L01");
        value("E00A8200", pad(pad::ShellAnalysisThk), "D00L01");
        value("E00L8400", pad(pad::OpeningRatio));
        // Two decimals of an inch or one of a mm: a distance between openings of some feet
        // keeps its unit clear of the next label.
        if (a)
            value("E00A2100", *a, "D00L01");
        else
            text("C00L01", "-");
        value("E00L8400", pad(pad::LengthFactor));
        position(p);
        ReportTocBreak(e_);
        return handOver("V_CO0036");
    }

    void shapeFields() {
        const float shape = host(part::Shape);
        if (shape == 0.f) {
            text("W00L25", vocab(kShapeSection, 78));
        } else if (shape == 2.f) {
            text("W00A25", vocab(kShapeSection, 79));
            text("W00A01", "(");
            value("E00A8100", host(part::EllipsoidRatio));
            text("W00L05", "/ 1 )");
        } else if (shape == 3.f) {
            text("W00A25", vocab(kShapeSection, 80));
            const float crown = e_.run.rc(rc::HeadCrownPercent);
            const float knuckle = e_.run.rc(rc::HeadKnucklePercent);
            if ((crown == 0.f || crown == 100.f) && knuckle == 10.f)
                text("W00L10", "( G.R.C. )");
            else
                text("W00L03", "   ");
        } else if (shape == 5.f) {
            text("W00L25", vocab(kShapeSection, 81));
        } else if (shape == 7.f) {
            text("W00L25", vocab(kShapeSection, 83));
        } else {
            // A host of no named shape (a flat cover, the cone of a kettle reducer) still
            // fills the page's shape field, blank, so that the fields after it stay under
            // their labels.
            text("W00L25", " ");
        }
    }

    std::array<char, 1> neckAndPad(int p) {
        const bool hasPad = pad(pad::PadThickness) > 0.f;
        start();
        text("W00L24", name_);
        text("W00L36", material(neck(part::Material)));
        value("E00A8200", pad(set::PadWord51), "D00L01");
        value("E00A8200", neck(part::OD), "D00L01");
        value("E00A8200", neck(part::Thickness), "D00L01");
        value("E00A0200", neck(part::HotStress), "D00L28");
        value("E00A8200", neck(part::Corrosion), "D00L01");
        value("E00L2200", neck(part::Efficiency));
        value("E00A8200", neck(set::OutsideAllowance), "D00L01");
        value("E00A8200", neckDiameter(), "D00L01");
        value("E00A8200", neck(part::Allowance), "D00L01");
        value("E00A8200", pad(pad::InwardMeanDiameter), "D00L01");
        value("E00A8200", pad(pad::NeckMeanDiameter), "D00L01");
        value("E00A8200", pad(pad::InwardThk), "D00L01");
        value("E00A8200", pad(pad::NeckAnalysisThk), "D00L01");
        value("E00A8200", pad(pad::InwardLength), "D00L01");
        value("E00A8200", pad(pad::NeckLengthCounted), "D00L01");
        const std::string padMaterial = material(pad(pad::PadMaterialUsed));
        if (hasPad)
            text("W00L36", padMaterial);
        else
            text("C00L01", "-");
        value("E00A8200", pad(pad::PadDiameter), "D00L01");
        const int r = textIndex(pad(pad::ReinforcementKind), 0, kKindTexts, kNoPadText);
        text("W00L11", vocab(kKindSection, r));
        value("E00A8200", pad(pad::NeckSideDiameter), "D00L01");
        value("E00A8200", pad(pad::PadThickness), "D00L01");
        value("E00A8200", host(set::OutsideAllowance), "D00L01");
        if (hasPad)
            value("E00A0200", pad(pad::PadStress), "D00L28");
        else
            text("C00L01", "-");
        position(p);
        return handOver("V_CO0037");
    }

    std::array<char, 1> areas(int p) {
        start();
        text("W00L24", name_);
        if (pad(pad::SmallOpening) > 0.f) {
            value("E00A8200", neckDiameter(), "D00L01");
            value("E00A8200", pad(pad::SmallOpeningLimit), "D00L01");
            position(p);
            return handOver("V_CO0039");
        }
        value("E00A8100", pad(pad::ShellArea), "D00L03");
        value("E00A8100", pad(pad::NeckArea), "D00L03");
        value("E00A8100", pad(pad::InwardArea), "D00L03");
        value("E00A8100", pad(pad::WeldArea), "D00L03");
        const bool rich = e_.report.rtfFlag > 0;
        if (pad(pad::ReinforcementForm) == 0.f)
            text(rich ? "W00L14" : "W00L13", rich ? "EQUATION00464" : "(DR-DRi)*er/2");
        else
            text(rich ? "W00L14" : "W00L16", rich ? "EQUATION00465" : "(DR-De)*(er+e)/2");
        value("E00A8100", pad(pad::PadArea), "D00L03");
        value("E00A8000", pad(pad::HalfPressureArea), "D00L03");
        value("E00A8000", pad(pad::Capacity), "D00L33");
        value("E00A8000", pad(pad::PressureForce), "D00L33");
        position(p);
        return handOver(pad(pad::AttachmentType) == 2.f ? "V_CO0040" : "V_CO0038");
    }

    std::array<char, 1> page(int p) {
        if (p == 1) return carryingComponent(p);
        if (p == 2) return neckAndPad(p);
        return areas(p);
    }

  private:
    Engine& e_;
    std::string name_;
};

}  // namespace

void RNZREF(Engine& e, std::string_view name, std::string_view pageCode) {
    std::string code(pageCode.substr(0, std::min<std::size_t>(pageCode.size(), 3)));
    code.resize(3, ' ');
    ReinforcementPages pages(e, name.substr(0, std::min<std::size_t>(name.size(), 24)), code);
    const bool all = code == "DO ";
    int p = 1;
    // Each pass moves one page or stops; a reply that keeps paging back and forth is capped.
    constexpr int kMaxPasses = 1000;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (all && p == 1) NEWPAG(e, 1, -2);
        const auto reply = pages.page(p);
        if (code[0] == 'D') {
            if (++p > kPageCount) return;
            continue;
        }
        if (reply[0] == '7') {
            if (--p < 1) return;
        } else if (reply[0] == '8') {
            if (++p > kPageCount) return;
        } else {
            return;
        }
    }
    constexpr std::int64_t kStatusLevel = 1;
    hostStatusLine(e, kStatusLevel, "Nozzle reinforcement pages: paging stopped after 1000 pages");
}

}  // namespace kalvo
