// The supports of a vertical unit in the "DetSupports" section: the ring and the skirt
// have reports of their own; legs and brackets get four pages from the support record
// (preceded on the EN 13445 path by the leg check report). Values are printed as held in
// the record, each with the unit name of the job's unit system.

#include "supports/rvsup.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/design_code.h"
#include "core/cells/general.h"
#include "core/cells/supports.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/support.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "supports/records.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

namespace lw = suprec::legs;

// Each token goes in as the last argument beside its value, so the number and its unit name are
// placed together.
constexpr std::string_view kLength = "D00L01", kStress = "D00L28", kForce = "D00L55",
                           kTemperature = "D00L11", kSmallArea = "D00L03", kMoment = "D00L39";
// Equal to the 60 in the "W00L60" token that prints these names; change the two together.
constexpr std::size_t kNameChars = 60;

// PROP leaves the name in the engine's one material text, which the next lookup overwrites. The
// result is therefore a copy, cut to kNameChars; a shorter name comes back whole.
std::string materialName(Engine& e, float material) {
    float t = 0.f;
    PROP(e, propcode::Name, material, t, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, kNameChars));
}

// Prints four pages in two pairs, shell with required dimensions and bolts with base plate. The
// values come from the engine's store, so nothing here may run before print() has read the support
// record.
class LegPages {
  public:
    LegPages(Engine& e, std::string_view code) : e_(e), page_(e, code) {}

    void print() {
        // Must stay first: the material codes just below, like nearly all printed values, are
        // words of this record.
        readSupportRecord(e_);
        NEWPAG(e_, 1, -2);
        // All three names are fetched before any page is begun and held as copies, since each
        // lookup replaces the text of the one before.
        const std::string support = materialName(e_, w(lw::SupportMaterial));
        const std::string shell = materialName(e_, w(lw::ShellMaterial));
        const std::string bolt = materialName(e_, w(lw::BoltMaterial));
        shellPage(support, shell);
        requiredPage();
        // Starts the second pair of pages, with the same arguments as the first.
        NEWPAG(e_, 1, -2);
        boltPage(bolt);
        basePlatePage();
    }

  private:
    float w(long n) const { return e_.store.in(n); }
    // A row that prints "-" in place of its value and unit when the value is not positive.
    PageLine& guarded(std::string_view token, long n, std::string_view unit) {
        // Zero and negative both give the dash: a word of -250 prints "-", while 0.5 prints as a
        // number with its unit.
        return page_.valueOrDash(w(n) > 0.f, token, w(n), unit);
    }

    void shellPage(const std::string& support, const std::string& shell) {
        // This weight is a master cell, not a word of the support record.
        const float fullWeight = e_.master.M(cells::general::FullWeight);
        // No value carries a field name; only its position in the chain ties it to a place on the
        // page. Inserting, dropping or swapping one shifts all that follow.
        page_.start()
            .text("W00L60", support)
            .text("W00L60", shell)
            .value("E00A1200", w(lw::DesignPressure), kStress)
            .value("E00A1100", w(lw::DesignTemperature), kTemperature)
            .value("E00A8100", w(lw::ShellRadius), kLength)
            .value("E00A0200", w(lw::SupportAllowable), kStress)
            .value("E00A8100", w(lw::ShellOD), kLength)
            .value("E00A0200", w(lw::ShellAllowable), kStress)
            .value("E00A8100", w(lw::ShellNetThickness), kLength)
            .value("E00L5500", w(lw::FirstCurveFactor))
            .value("E00A0000", fullWeight, kForce)
            .value("E00A8100", w(lw::RoundedPlateThickness), kLength)
            .value("E00A0000", w(lw::AddedVerticalLoad), kForce)
            .value("E00A0000", w(lw::VerticalLoad), kForce)
            .value("E00A8100", w(lw::RoundedBracket), kLength)
            .value("E00A8100", e_.master.M(cells::supports::SaddleABasePlate), kLength)
            .value("E00L0000", w(lw::Supports))
            .value("E00A8100", w(lw::PadSetting), kLength)
            .value("E00A8100", w(lw::LeverLess), kLength)
            .value("E00A8100", w(lw::RoundedPlateWidth), kLength)
            .value("E00A8100", w(lw::TableDimensionC), kLength)
            .value("E00A0100", w(lw::SupportYield), kStress)
            .value("F00A8100", w(lw::Projection), kLength)
            .value("F00A8100", w(lw::LeverArm), kLength)
            .value("F00A8100", w(lw::PressureThickness), kLength)
            .value("E00L8800", w(lw::LoadFactor))
            .value("E00A0200", w(lw::HoopStress), kStress);
        // Required dimension 1 closes this page; 2 to 5 open the list on the next one.
        guarded("E00A8100", lw::RequiredDimension(1), kLength).show("V_MB0036");
    }

    void requiredPage() {
        page_.start().value("E00A0200", w(lw::ShellStress125), kStress);
        for (long k = 2; k <= 5; ++k) guarded("E00A8100", lw::RequiredDimension(k), kLength);
        // Unlike the dimensions above, the plate values are unguarded, so a zero prints as a
        // number.
        for (long k = 1; k <= 4; ++k) page_.value("E00A8100", w(lw::RequiredPlate(k)), kLength);
        page_.show("V_MB0037");
    }

    void boltPage(const std::string& bolt) {
        page_.start()
            .text("W00L60", bolt)
            .value("E00A0200", w(lw::BoltAllowable), kStress)
            .value("E00A8100", w(lw::BoltDiameter), kLength)
            .value("E00A8100", w(lw::BoltRootArea), kSmallArea);
        // Each moment is tested on its own, so one row can show a dash while the others show
        // numbers.
        guarded("E00A0200", lw::DesignMoment, kMoment);
        guarded("E00A0200", lw::AddedMoment, kMoment);
        guarded("E00A0200", lw::TotalMoment, kMoment)
            .value("E00A8100", w(lw::BoltCircle), kLength)
            .value("E00L0000", w(lw::Supports))
            .value("E00A0200", w(lw::MomentLoad), kForce)
            .value("E00A0200", w(lw::LargerLoadPerSupport), kForce);
        // A net uplift of zero or less prints as "-", not as a negative force.
        guarded("E00A0200", lw::NetUplift, kForce)
            .value("E00A0200", w(lw::BoltCapacity), kForce)
            .value("E00A0200", e_.master.M(cells::general::FullWeight), kForce);
        guarded("E00A0200", lw::TotalUplift, kForce)
            .value("E00A0200", w(lw::MaxCompression), kForce)
            .show("V_MB0038");
    }

    void basePlatePage() {
        // Compression and uplift are read here from record words of their own, not from those the
        // bolt page prints.
        page_.start().value("E00A0200", w(lw::CompressionCopy), kForce);
        guarded("E00A0200", lw::UpliftCopy, kForce);
        // The order of this list is the order of the six lengths on the page.
        for (const long n : {lw::BracketCopy, lw::PlateThicknessCopy, lw::TableCCopy,
                             lw::BasePlateWidth, lw::BasePlateThickness, lw::ProjectionCopy})
            page_.value("E00A8100", w(n), kLength);
        page_.value("E00L2200", w(lw::BearingPerLength))
            .value("E00A0000", w(lw::BearingMoment), kMoment);
        guarded("E00A0200", lw::UpliftMoment, kMoment)
            .value("E00A0000", w(lw::BaseMoment), kMoment)
            .value("E00A0200", w(lw::BaseStress), kStress)
            .value("E00A0200", w(lw::BaseStress), kStress)
            .value("E00A0200", w(lw::BaseAllowable), kStress)
            .show("V_MB0039");
    }

    Engine& e_;
    PageLine page_;
};

}  // namespace

// Chooses the reports. A ring gets only its own report, and so does a skirt, even under EN 13445.
// Other supports get the four pages, preceded under EN 13445 by the leg check. A routine that is
// reached must not be an empty function, or the call throws.
void RVSUP(Engine& e, std::string_view pageCode, std::int32_t length,
           const VerticalReportRoutines& calls) {
    const auto& m = e.master;
    const float kind = m.M(cells::supports::VerticalSupport);
    // The skirt is recognised from the input cell, whereas the ring test uses the master cell; the
    // ring test comes first and wins.
    const bool skirt =
        e.input.cell(in::SupportType) == code::real(code::VerticalSupport::Skirt);
    if (code::is(kind, code::VerticalSupport::Ring)) {
        calls.ring(e, pageCode, length);
        return;
    }
    const bool en = code::of<code::DesignCode>(m.M(cells::general::DesignCodeSpec)) ==
                    code::DesignCode::En13445;
    if (en && !skirt) {
        // No return here: the leg check comes before the four pages and does not replace them.
        calls.legCheck(e, pageCode, length);
    } else if (skirt) {
        calls.skirt(e, pageCode, length);
        return;
    }
    // A negative length becomes 0 and gives an empty code. Cast directly, -1 would turn into a
    // huge count and take the whole string. A length beyond the end is cut by substr.
    const std::string_view code =
        pageCode.substr(0, static_cast<std::size_t>(std::max<std::int32_t>(length, 0)));
    LegPages(e, code).print();
}

// The default members of the struct supply RSPRNG, RSPLEG and RSKIRT.
void RVSUP(Engine& e, std::string_view pageCode, std::int32_t length) {
    RVSUP(e, pageCode, length, VerticalReportRoutines{});
}

}  // namespace kalvo
