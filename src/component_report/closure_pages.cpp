// Pages of the bolted joints of the main-component section, the bolted joint of component 27
// and the high-pressure closure of the front channel (component 200), and the flange moment
// tables of the nozzle flanges that carry external loads (UG-44(b)).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/unit_type.h"
#include "core/cells/rearjoint.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/dclose.h"
#include "core/records/nozflange.h"
#include "core/records/nozflangedesign.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/reportfile.h"
#include "component_report/page_line.h"
#include "component_report/pages.h"
#include "run/compstore.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

namespace rj = cells::rearjoint;
namespace dc = dclose;
namespace nf = nozflgrec;

// Prints stored check results as report pages: a record is read from the component store into
// e.store.in, its words go one after another to a PageLine, and show() puts them out under a page
// name. The closure and joint writers return without printing when their record cannot be read,
// while the nozzle flange tables are still printed with dashes for the allowed pressures. The
// store's input record is shared state, so the read must come before any word is taken from it,
// and no other record may be read in between. The values carry no field names, so the order of the
// calls decides which value lands where.
constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kTemperature = "D00L11",
                           kStress = "D00L28", kForce = "D00L33", kMoment = "D00L39",
                           kLoadForce = "D00L55";
constexpr std::size_t kMaterialChars = 60, kNameChars = 24;
constexpr std::int64_t kStatusLevel = 1;

// PROP returns the name through e.materials.matProp.text, not as a result. The text is copied into
// a new string at once, so a later call for another material cannot change a name already fetched.
std::string materialName(Engine& e, float material) {
    float temperature = 0.f;
    PROP(e, propcode::Name, material, temperature, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, kMaterialChars));
}

// Reads record `key`; false when the key was never written (or could not be read).
bool readRecord(Engine& e, long key) {
    // Starting from NotStored means that a call which leaves the status untouched counts as no
    // record.
    std::int64_t status = compstore::NotStored;
    DSKIO(e, compstore::Read, 0, 0, key, status);
    return status == compstore::Done;
}

// The pages of the high-pressure closure, each built again whenever it is shown.
class ClosurePages {
  public:
    // The closure record must already be in e.store.in, because the ring and bolt materials are
    // taken from it here. The cylinder and cover materials come from the master array instead.
    ClosurePages(Engine& e, std::string_view code)
        : e_(e), code_(code), page_(e, code, SecondLine::Held) {
        ring_ = materialName(e, w(dc::RingMaterial));
        bolts_ = materialName(e, w(dc::BoltMaterial));
        cylinder_ = materialName(e, e.master.M(col::Material, slot::FrontCylinder));
        cover_ = materialName(e, e.master.M(col::Material, slot::FrontCover));
    }

    char data() {
        page_.start().text("W00L60", cylinder_).text("W00L60", cover_);
        stress(dc::Pressure, "E00A2400");
        length(dc::Diameter);
        page_.value("E00A2200", w(dc::Temperature), kTemperature);
        stress(dc::ChannelAllowable);
        stress(dc::ChannelYield);
        length(dc::ChannelThickness);
        length(dc::ChannelOD);
        for (const long n : {dc::ShoulderStep, dc::RingSeatDiameter, dc::ShoulderDiameter,
                             dc::ShearRounded})
            length(n);
        page_.value("E00L2200", w(dc::PlateFactor));
        length(dc::CoverCorrosion);
        stress(dc::HoopStress);
        page_.value("E00A0000", w(dc::EndForce), kForce);
        length(dc::ShearThickness);
        return page_.show("V_MB0059");
    }
    char ring() {
        page_.start();
        length(dc::LipRounded);
        length(dc::LeverArm);
        length(dc::EdgeWidth);
        page_.value("E00L0000", w(dc::BoltCount));
        page_.value("E00A8100", w(dc::BoltRootArea), kArea);
        stress(dc::BoltAllowable);
        length(dc::LipThickness);
        stress(dc::BendingStress);
        stress(dc::CombinedStress);
        length(dc::FlatThickness);
        length(dc::BuiltThickness);
        stress(dc::CoverPressure);
        return page_.show("V_MB0060");
    }
    char bolting() {
        // RCM200 has already called NEWPAG once before the first page, so in a full print the
        // first two pages follow that call and this third page gets its own.
        if (pageline::printsAll(code_)) NEWPAG(e_, 1, -2);
        page_.start().text("W00L60", ring_).text("W00L60", bolts_);
        page_.value("E00L0000", w(dc::RingSeating));
        length(dc::RingWidth);
        length(dc::HalfWidth);
        // The area unit is put out here without a value. The two bolt areas further down are
        // passed without a unit, while the ring load between brings its own force unit.
        page_.unit(kArea);
        page_.value("E00A0000", w(dc::RingLoad), kForce);
        page_.value("E00L2000", w(dc::RequiredBoltArea));
        page_.value("E00L2000", w(dc::BoltArea));
        length(dc::RequiredWidth);
        length(dc::RingOD);
        page_.value("E00A8200", w(dc::RingID), kLength);
        return page_.show("V_MB0061");
    }

  private:
    // Words are read from the store at the moment of printing, not copied at construction, so the
    // closure record has to stay in place until the last page is shown.
    float w(long n) const { return e_.store.in(n); }
    void length(long n) { page_.value("E00A8100", w(n), kLength); }
    void stress(long n, std::string_view token = "E00A0200") { page_.value(token, w(n), kStress); }

    Engine& e_;
    std::string code_;
    // One page line serves the three pages; each page method calls start() before it adds its
    // first value.
    PageLine page_;
    std::string ring_, bolts_, cylinder_, cover_;
};

}  // namespace

void RCMP27(Engine& e, std::string_view pageCode) {
    const std::string code = pageline::code3(pageCode);
    // Tested before NEWPAG, so a joint without a record leaves no empty page behind.
    if (!readRecord(e, rj::JointFlange)) return;
    if (pageline::printsAll(code)) NEWPAG(e, 1, -2);
    const MasterArray& m = e.master;
    const std::string ring = materialName(e, m.M(col::Material, rj::JointRing));
    const std::string flange = materialName(e, m.M(col::Material, rj::JointFlange));
    PageLine page(e, code, SecondLine::Held);
    const auto length = [&page](float v) { page.value("E00A8100", v, kLength); };
    // Under a rear head P the joint is the packing gland, whose bolts hold the slot of the
    // shell cover bolting (the name its messages and its row of the MAWP table carry).
    const float rear = m.M(cells::cylinder::RearHeadType);
    // Both ends of the range count as the gland, and only the heading depends on it; the values
    // printed below are the same for either kind of joint.
    const bool gland = rear >= code::detreport::kRearHeadPFirst && rear <= code::detreport::kRearHeadPLast;
    page.start()
        .text("W00L70", gland ? "Packing gland of the rear head P (its bolts: Shell cover bolting)"
                              : "Bolted joint")
        .text("W00L40", ring)
        .text("W00L40", flange);
    length(m.M(rj::FlangeOD));
    length(m.M(rj::PartClearance));
    length(m.M(rj::BoltCircle));
    page.value("E00L0000", m.M(rj::BoltCount));
    length(m.M(rj::FlangeValue6));
    // The two bolt spacings are the only values here taken from the record just read; the others
    // come from the master array.
    length(e.store.in(nzflrec::BoltSpacing));
    length(e.store.in(nzflrec::MaxBoltSpacing));
    length(m.M(rj::FlangeValue21));
    length(m.M(rj::FlangeValue7));
    length(m.M(rj::RingThickness));
    length(m.M(rj::RingValue6));
    length(m.M(rj::GasketOD));
    length(m.M(rj::GasketThickness));
    page.value("E00L0000", m.M(rj::GasketValue5));
    page.show("V_MB0062");
}

void RCM200(Engine& e, std::string_view pageCode) {
    const std::string code = pageline::code3(pageCode);
    if (!readRecord(e, dc::kKey)) return;
    if (pageline::printsAll(code)) NEWPAG(e, 1, -2);
    // Built only after the record was read, since the constructor looks up material names from its
    // words.
    ClosurePages pages(e, code);
    // Paging among the three pages by the page layer's reply: "3" ends, "7" goes back, "8"
    // from the last page goes to the first; a reply that keeps paging is capped.
    enum class Page { Data, Ring, Bolting, End };
    Page at = Page::Data;
    // The cap counts pages shown, not rounds. With a reply that is none of 3, 7 or 8, the loop
    // shows Data, Ring and Bolting and ends after three pages.
    for (int shown = 0; at != Page::End && shown < pageline::kMaxPagesPerCall; ++shown) {
        switch (at) {
        case Page::Data: {
            const char r = pages.data();
            // Going back from the first page wraps round to the last one; any reply other than 3
            // or 7 moves forward.
            at = r == '3' ? Page::End : (r == '7' ? Page::Bolting : Page::Ring);
            break;
        }
        case Page::Ring: {
            const char r = pages.ring();
            at = r == '3' ? Page::End : (r == '7' ? Page::Data : Page::Bolting);
            break;
        }
        case Page::Bolting: {
            const char r = pages.bolting();
            // Reply 3 needs no test of its own here, because anything but 7 or 8 ends the paging.
            at = r == '7' ? Page::Ring : (r == '8' ? Page::Data : Page::End);
            break;
        }
        case Page::End:
            break;
        }
    }
}

void RNZTAB(Engine& e) {
    constexpr std::string_view kCode = "DO ";
    for (long n = 1; n <= slot::kNozzles; ++n) {
        // Only a nozzle with both loads exactly zero is skipped; a single load, or a negative one,
        // is enough for a page.
        if (e.input.cells(in::NozzleAxialForce(n)) == 0.f &&
            e.input.cells(in::NozzleBendingMoment(n)) == 0.f)
            continue;
        const long flange = slot::NozzleFlange(n);
        std::int64_t status = compstore::NotStored;
        // The record key follows the nozzle number, not the flange slot: nozzle 1 is read from
        // KeyBase + 1.
        DSKIO(e, compstore::Read, 0, 0, nf::KeyBase + n, status);
        const std::string title = pageline::componentName(e, flange, kNameChars);
        // A flange whose check was never stored has no allowed pressures: its page shows
        // "-" there rather than zeros that would read as a passed check.
        const bool checked = status == compstore::Done;
        // The message is sent only for a check never stored. A read that fails with another status
        // also gives dashes, but no status line.
        if (status == compstore::NotStored)
            hostStatusLine(e, kStatusLevel,
                           format(" RNZTAB - no external-load check stored for nozzle flange %ld "
                                  "(%s)",
                                  flange, std::string(trimRight(title)).c_str()));
        ReportComponentBreak(e);
        const auto w = [&e](long word) { return e.store.in(word); };
        PageLine page(e, kCode, SecondLine::Held);
        // After the loads and the equivalent pressure come two groups in the same order, design
        // then cold: rated pressure, allowed pressure, load term and margin.
        page.start()
            .text("W00L24", title)
            .value("E00A0000", w(nf::BendingMoment), kMoment)
            .value("E00A0200", w(nf::AxialForce), kLoadForce)
            .value("E00A8200", w(nf::GasketCircle), kLength)
            .value("E00L2200", w(nf::LoadFactor))
            .value("E00A2200", w(nf::EquivalentPressure), kStress)
            .value("E00A2200", w(nf::RatedDesign), kStress)
            .valueOrDash(checked, "E00A2200", w(nf::AllowedDesign), kStress)
            .value("E00L0000", w(nf::LoadTermDesign))
            .value("E00L0000", w(nf::MarginDesign))
            .value("E00A2200", w(nf::RatedCold), kStress)
            .valueOrDash(checked, "E00A2200", w(nf::AllowedCold), kStress)
            .value("E00L0000", w(nf::LoadTermCold))
            .value("E00L0000", w(nf::MarginCold));
        // The reply is not used, so the loop goes on to the next loaded nozzle whatever show()
        // returns.
        page.show("V_TE0013");
    }
}

}  // namespace kalvo
