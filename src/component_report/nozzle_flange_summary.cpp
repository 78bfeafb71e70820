// The nozzle flange summary of the detailed report: one row per nozzle flange (mark, type,
// diameters, rating, thicknesses, bolting and gasket), then the detailed pages of every
// designed nozzle flange through the flange page writer.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/nozzle.h"
#include "core/master.h"
#include "core/records/nozzle.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/notdesigned.h"
#include "report/pagegateway.h"
#include "component_report/page_line.h"
#include "component_report/reports.h"
#include "run/compstore.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

namespace nz = cells::nozzle;

constexpr int kTypeSection = 4;
constexpr int kRowFields = 11;
constexpr int kDimensionFields = 6;  // flange thickness to bolt diameter
constexpr std::size_t kMarkChars = 3, kNameChars = 24;
// Flange type codes: 50 and above are the standard-table flanges, below 49 the designed ones.
constexpr float kStandardTypes = 50.f, kDesignedBelow = 49.f;
constexpr long kStandardTypeBase = 49, kDesignedTypeDivisor = 10;
// Texts of the type classes: standard types 1 to 7 and designed classes 1 to 4.
constexpr std::array<int, 7> kStandardTexts = {30, 30, 30, 31, 32, 36, 32};
constexpr std::array<int, 4> kDesignedTexts = {33, 33, 34, 35};
// Standards 3 and 4 take their texts from the second set, 24 texts on.
constexpr long kSecondSetShift = 24;
constexpr float kSecondSetA = 3.f, kSecondSetB = 4.f;
// The flange record: 500 words handed over in four parts.
constexpr long kPart1 = 1, kPart2 = 261, kPart3 = 101, kPart4 = 361;
constexpr std::size_t kPart1Size = 100, kPart2Size = 100, kPart3Size = 160, kPart4Size = 140;
constexpr float kWholeFlange = 1.f;

// The type text of the flange of nozzle n; 0 for a blank row.
int typeText(const Engine& e, long n) {
    const long f = slot::NozzleFlange(n);
    if (!(e.master.M(col::Material, f) > 0.f)) return 0;
    const float code = e.master.M(col::TypeCode, f);
    long t = 0;
    if (code >= kStandardTypes) {
        t = toInt(code - static_cast<float>(kStandardTypeBase));
        if (t >= 1 && t <= static_cast<long>(kStandardTexts.size()))
            t = kStandardTexts[static_cast<std::size_t>(t - 1)];
    } else {
        t = toInt(code / static_cast<float>(kDesignedTypeDivisor));
        if (t >= 1 && t <= static_cast<long>(kDesignedTexts.size()))
            t = kDesignedTexts[static_cast<std::size_t>(t - 1)];
    }
    if (t < 1) return 0;
    const float standard = e.master.M(nz::FlangeStandard, f);
    if (standard == kSecondSetA || standard == kSecondSetB) t += kSecondSetShift;
    return static_cast<int>(t);
}

void summaryRow(Engine& e, pageline::NozzlePage& line, long n) {
    const int t = typeText(e, n);
    if (t == 0) {
        for (int i = 0; i < kRowFields; ++i) line.token("B01");
        return;
    }
    const MasterArray& m = e.master;
    const long neck = slot::NozzleNeck(n), flange = slot::NozzleFlange(n);
    const long bolting = slot::NozzleBolting(n), gasket = slot::NozzleGasket(n);
    const std::string_view mark = e.input.texts.itemTexts(n).view().substr(0, kMarkChars);
    line.text("C00L03", mark);
    const std::string_view type =
        VocabText("V_VVOS", e.report.vocab.setS.c, kTypeSection, t);
    line.text("W00L12", type);
    const float code = m.M(col::TypeCode, flange);
    line.value("F00L8200", code >= kStandardTypes ? m.M(col::OD, neck) : m.M(col::OD, flange));
    line.value("E00L0000", m.M(nz::FlangeRating, flange));
    line.value("F00L8200", m.M(col::Thickness, neck));
    // A flange left undesigned (no flange of the tables fits it) has no dimensions to show.
    if (designStoppedBy(e, flange) != 0) {
        const std::string_view nd = NotDesignedText(e);
        for (int i = 0; i < kDimensionFields; ++i) line.text("W00L03", nd);
        return;
    }
    line.value("F00L8200", m.M(col::Thickness, flange));
    line.value("F00L8200", m.M(nz::NozzleBoltCircle, bolting));
    line.value("F00L8200", m.M(col::OD, gasket));
    line.value("F00L8200", m.M(nz::NozzleGasketWidth, gasket));
    line.integer("I00L", static_cast<std::int32_t>(toInt(m.M(nz::NozzleBoltCount, bolting))));
    line.value("F00L8200", m.M(col::OD, bolting));
}

// The flange of nozzle p gets its own pages: a designed type with a material.
bool hasFlangePages(const Engine& e, long p) {
    const long f = slot::NozzleFlange(p);
    return e.master.M(col::TypeCode, f) < kDesignedBelow && e.master.M(col::Material, f) != 0.f;
}

void flangePages(Engine& e, std::string_view code, long p, const FlangePages& pages) {
    const long f = slot::NozzleFlange(p);
    const std::string name = pageline::componentName(e, f, kNameChars);
    std::int64_t status = compstore::NotStored;
    DSKIO(e, compstore::Read, 0, 0, f, status);
    std::array<float, kPart1Size> w1{};
    std::array<float, kPart2Size> w2{};
    std::array<float, kPart3Size> w3{};
    std::array<float, kPart4Size> w4{};
    const auto copy = [&e](auto& part, long first) {
        for (std::size_t i = 0; i < part.size(); ++i)
            part[i] = e.store.in(first + static_cast<long>(i));
    };
    // A record that could not be read is handed over as zeros.
    if (status == compstore::Done)
        copy(w1, kPart1), copy(w2, kPart2), copy(w3, kPart3), copy(w4, kPart4);
    pages(e, f, kWholeFlange, w1, w2, w3, w4, name, code);
}

}  // namespace

void RNZFLG(Engine& e, std::string_view pageCode) {
    RNZFLG(e, pageCode, RFLG);
}

void RNZFLG(Engine& e, std::string_view pageCode, const FlangePages& pages) {
    const std::string code = pageline::code3(pageCode);
    if (pageline::printsAll(code)) NEWPAG(e, 1, -2);
    pageline::NozzlePage line(e, code);
    line.start();
    line.token("D00L01");
    for (long n = 1; n <= slot::kNozzles; ++n) summaryRow(e, line, n);
    line.pages(1, 1);
    const char first = line.handOver("V_AC0041");
    if (first == '3' || first == '7') return;

    auto& reply = e.report.nav.reply;
    reply.blank();
    const bool forward = pageline::pagesForward(code);
    long p = 1;
    bool shownThisRound = false;
    for (int shown = 0; shown < pageline::kMaxPagesPerCall;) {
        if (hasFlangePages(e, p)) {
            flangePages(e, code, p, pages);
            shownThisRound = true;
            ++shown;
        }
        const char r = reply.c[0];
        if (r == '3') return;
        if (r == '8' || forward) {
            if (++p <= slot::kNozzles) continue;
            // A full round without a flange page has nothing to cycle through.
            if (forward || !shownThisRound) return;
            p = 1;
            shownThisRound = false;
        } else if (r == '7') {
            if (p == 1) return;
            --p;
        } else {
            return;
        }
    }
    hostStatusLine(e, 1, "Nozzle flange pages: paging stopped after 1000 pages");
}

}  // namespace kalvo
