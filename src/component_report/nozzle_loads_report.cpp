// The external-load pages of the nozzles: for every nozzle with a material, its design data,
// load coefficients and allowable loads by the straight-line interaction, printed from the
// allowable-load block of its neck record.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/nozzle.h"
#include "core/master.h"
#include "core/records/nozzle.h"
#include "core/records/nozzleloads.h"
#include "core/slots.h"
#include "core/trace.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/reportfile.h"
#include "report/pagegateway.h"
#include "component_report/page_line.h"
#include "component_report/reports.h"
#include "run/compstore.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

namespace nl = nozload;

constexpr std::int32_t kPageCount = 3;
// A nozzle name is cut to 16 characters and then padded to 24, while a host name may use all 24.
constexpr std::size_t kNameChars = 24, kNozzleNameChars = 16;

// Composes the three load pages of one nozzle from the load block in CompRecIn. Each page method
// starts an empty line, adds the fields in the order the page expects them, adds the page number
// last and returns the reply, so a field added, dropped or moved shifts the ones after it. The
// block must already stand at word 1, because the values are read when a page is built.
class LoadPages {
  public:
    LoadPages(Engine& e, std::string_view code, std::string_view nozzle)
        : e_(e), line_(e, code), nozzle_(nozzle) {}

    // Record word w of the block, moved to CompRecIn from word 1 on.
    float w(long word) const { return e_.store.in(word - nl::FirstWord + 1); }
    float pressure() const { return w(nl::Pressure); }
    // A host diameter given as input wins when it is above zero; otherwise the diameter held under
    // HostOD is used. A result of 0 makes RNZLDP skip the nozzle.
    float hostDiameter() const {
        return w(nl::GivenHostOD) > 0.f ? w(nl::GivenHostOD) : w(nl::HostOD);
    }

    char designData(std::string_view host) {
        line_.start();
        line_.text("W00L24", nozzle_);
        line_.text("W00L24", host);
        float t = 0.f;
        // PROP leaves the material name in the shared matProp text; t only fills its argument
        // list. The next line copies the text into a string of its own.
        PROP(e_, propcode::Name, w(nl::HostMaterial), t, 0.f, 0.f);
        line_.text("W00L50", std::string(e_.materials.matProp.text.view()));
        line_.value("E00A1300", pressure(), "D00L28");
        line_.value("E00A1100", w(nl::DesignTemp), "D00L11");
        line_.value("F00L2200", w(nl::Unity));
        line_.value("E00A0200", w(nl::Allowable), "D00L28");
        line_.value("E00A0200", w(nl::Yield), "D00L28");
        line_.value("E00A8200", w(nl::Corrosion), "D00L01");
        // This field is a fixed zero, not a record word, and it keeps the fields after it in
        // place.
        line_.value("E00A8200", 0.f, "D00L01");
        line_.value("E00A8200", hostDiameter(), "D00L01");
        line_.value("E00A8200", w(nl::MeanRadius), "D00L01");
        line_.value("E00A8100", w(nl::HostThickness), "D00L01");
        line_.value("E00A8100", w(nl::NozzleOD), "D00L01");
        line_.value("E00A8200", w(nl::NozzleRadius), "D00L01");
        line_.value("E00A8100", w(nl::PadThickness), "D00L01");
        line_.value("E00A8200", w(nl::EffectiveThk), "D00L01");
        line_.pages(1, kPageCount);
        return line_.handOver("V_AC0033");
    }

    char allowables() {
        line_.start();
        line_.text("W00L24", nozzle_);
        line_.value("F00L9900", w(nl::Gamma));
        line_.value("F00L9900", w(nl::Beta));
        // The coefficients go out without a unit code, unlike the stresses and loads further down
        // the page.
        for (const long word : {nl::RadialCoef, nl::MomentCoef, nl::MomentCoefNet})
            line_.value("F00L2200", w(word));
        // Another fixed field: the page shows 1 here whatever the record holds.
        line_.value("F00L9900", 1.f);
        for (const long word : {nl::PressureStress, nl::Allowable, nl::StressUsed})
            line_.value("E00A0200", w(word), "D00L28");
        // First come the computed radial load and the two moments, by yield and by net, then the
        // allowed pair, which the third page prints again beside the actual loads.
        line_.value("E00A0000", w(nl::RadialAsComputed), "D00L33");
        line_.value("E00A0000", w(nl::MomentByYield), "D00L39");
        line_.value("E00A0000", w(nl::MomentByNet), "D00L39");
        line_.value("E00A0000", w(nl::RadialAllowed), "D00L33");
        line_.value("E00A0000", w(nl::MomentAllowed), "D00L39");
        line_.pages(2, kPageCount);
        return line_.handOver("V_AC0034");
    }

    char loads() {
        line_.start();
        line_.text("W00L24", nozzle_);
        line_.value("E00A0200", w(nl::RadialLoad), "D00L33");
        line_.value("E00A0000", w(nl::CircMoment), "D00L39");
        line_.value("F00L0000", w(nl::RadialAllowed));
        line_.value("E00A0000", w(nl::LongMoment), "D00L39");
        line_.value("E00A0200", w(nl::RadialWithCirc), "D00L33");
        line_.value("E00A0200", w(nl::RadialWithLong), "D00L33");
        line_.value("E00A0000", w(nl::MomentWithLoad), "D00L39");
        line_.value("F00L0000", w(nl::MomentAllowed));
        line_.pages(kPageCount, kPageCount);
        return line_.handOver("V_AC0035");
    }

  private:
    Engine& e_;
    pageline::NozzlePage line_;
    std::string nozzle_;
};

}  // namespace

// Prints the pages of one nozzle whose block is already in place, walking them by the replies.
// `written` becomes 1 once the nozzle qualifies, before the first page goes out, so it tells the
// caller that something was printed even when the walk ends early.
void RNZLDP(Engine& e, std::string_view pageCode, std::string_view nozzle, std::string_view host,
            std::int64_t& written) {
    written = 0;
    const std::string code = pageline::code3(pageCode);
    LoadPages pages(e, code, nozzle);
    // Without a pressure or a host diameter nothing is printed and `written` stays 0.
    if (pages.pressure() == 0.f || pages.hostDiameter() == 0.f) return;
    written = 1;
    int p = 1;
    for (int shown = 0; shown < pageline::kMaxPagesPerCall; ++shown) {
        // Under "DO " a new report page is opened before page 1 alone, so pages 2 and 3 follow
        // without one.
        if (pageline::printsAll(code) && p == 1) NEWPAG(e, 1, -2);
        const char reply = p == 1 ? pages.designData(host) : p == 2 ? pages.allowables() : pages.loads();
        // A code beginning with "D" ignores the reply and leaves after page 3. Otherwise the reply
        // moves p, and stepping off either end returns: '8' on page 3 makes p 4, '7' on page 1
        // makes it 0. That reply stays in the report's navigation data, where RNZLD reads it to
        // move to the neighbouring nozzle.
        if (pageline::pagesForward(code)) {
            if (++p > kPageCount) return;
        } else if (reply == '7') {
            if (--p < 1) return;
        } else if (reply == '8') {
            if (++p > kPageCount) return;
        } else {
            return;
        }
    }
}

// Prints the load pages of the neck in `slot`: it reads the neck record, moves the load block to
// the front, then hands over to RNZLDP. A slot without material, an unreadable record or a block
// flagged as not calculated prints nothing.
void EXLD(Engine& e, std::string_view pageCode, long slot) {
    TraceScope tag(e.run.trace, "EXLD");
    if (!(e.master.M(col::Material, slot) > 0.f)) return;
    // Starts as not stored, so a pages run needs the read itself to report Done.
    std::int64_t status = compstore::NotStored;
    DSKIO(e, compstore::Read, 0, 0, slot, status);
    // A record that cannot be read has no load block to print.
    if (status != compstore::Done) return;
    // Moves the block down inside the same buffer. Going upward in word order reads each source
    // word before a later step can overwrite it. From here on the front of CompRecIn holds the
    // load block, not the start of the neck record.
    for (long word = nl::FirstWord; word <= nl::LastWord; ++word)
        e.store.in(word - nl::FirstWord + 1) = e.store.in(word);
    // The flag is itself part of the moved block, so it is read at its shifted place.
    if (e.store.in(nl::NotCalculated - nl::FirstWord + 1) == 1.f) return;
    std::string nozzle = pageline::componentName(e, slot, kNozzleNameChars);
    nozzle.resize(kNameChars, ' ');
    // A host slot outside the component names prints a blank host name.
    const long host = toInt(e.master.M(cells::nozzle::Host, slot));
    const std::string hostName = pageline::componentName(e, host, kNameChars);
    std::int64_t written = 0;
    RNZLDP(e, pageCode, nozzle, hostName, written);
    // The break follows only a nozzle that printed pages, so a skipped one leaves none behind.
    if (written == 1) ReportComponentBreak(e);
}

void RNZLD(Engine& e, std::string_view pageCode, std::int64_t& slot) {
    RNZLD(e, pageCode, slot, EXLD);
}

// Walks the neck slots from first to last, calling `pages` for those with a material, and returns
// in `slot` where it stopped: one past the last neck when it ran off the end, otherwise the slot
// at which it was ended.
void RNZLD(Engine& e, std::string_view pageCode, std::int64_t& slot, const NozzleLoadPages& pages) {
    const std::string code = pageline::code3(pageCode);
    // Stepping k by one relies on the neck slots being consecutive.
    const long first = slot::NozzleNeck(1), last = slot::NozzleNeck(slot::kNozzles);
    long k = first;
    for (int shown = 0; k <= last; ++shown) {
        // The count goes up on each pass, also for a slot skipped for want of material. The cap
        // ends a walk whose replies keep moving back and forth.
        if (shown == pageline::kMaxPagesPerCall) {
            hostStatusLine(e, 1, "Nozzle load pages: paging stopped after 1000 nozzles");
            break;
        }
        if (e.master.M(col::Material, k) == 0.f) {
            ++k;
            continue;
        }
        pages(e, code, k);
        if (pageline::printsAll(code)) {
            ++k;
            continue;
        }
        const char reply = e.report.nav.reply.c[0];
        // On the first neck a '7' fails this test and falls through to the last branch, which ends
        // the walk with k unchanged.
        if (reply == '7' && k > first) {
            --k;
        } else if (reply == '8') {
            ++k;
        } else {
            break;
        }
    }
    slot = k;
}

}  // namespace kalvo
