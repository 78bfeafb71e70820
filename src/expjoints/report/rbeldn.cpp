// The bellows cycle pages of the RUVOZ-rule path: seven pages of the bellows words that the
// fixed-tubesheet design keeps in key 122, read into CompRecIn by the caller. The pages turn
// by the page layer's replies; the writer computes only the doubled values of the last page
// and the marks of the pair page.

#include <span>
#include <string>
#include <string_view>

#include "core/records/ruvozbelcycle.h"
#include "core/slots.h"
#include "engine.h"
#include "expjoints/report/expjoint_report.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"

namespace kalvo {

namespace {

namespace bc = ruvozbelcycle;

// Prints seven pages in a loop steered by replies: RBELDN picks a page, CyclePages::show fills one
// value line from the record words and hands it over, and the reply character decides the next
// page or the end. The pages read CompRecIn in place, so the caller must have loaded the record
// first and it must stay untouched until the loop returns. Going backward or restarting suppresses
// the group breaks that forward movement makes.
constexpr long kFirstPage = 94, kLastPage = 100, kPages = kLastPage - kFirstPage + 1;
// Indexed by page - kFirstPage, so the order must follow the page numbers: page 97 takes entry 3,
// "V_DN0097".
constexpr std::string_view kKeys[kPages] = {"V_DN0094", "V_DN0095", "V_DN0096", "V_DN0097",
                                            "V_DN0098", "V_DN0099", "V_DN0100"};
constexpr std::size_t kNameChars = 4;
constexpr float kFormulaFrom = 2.f;  // word 272 from which the cycle formula text is printed
constexpr std::string_view kFormula = "=1+C*(DSigvges/K-2)+0,1*B";
constexpr std::string_view kTwo = "E00L2200";
constexpr std::string_view uLength = "D00L01", uMoment = "D00L32", uStress = "D00L34",
                           uPressure = "D00L43";
// Replies of the page layer.
constexpr char kEnd = '3', kPrevious = '7', kRestart = '8';

class CyclePages {
  public:
    // The name is copied into a string of its own, cut to four characters; the page code stays a
    // view, so the caller's text must outlive this object.
    CyclePages(Engine& e, std::string_view code)
        : e_(e),
          code_(code),
          r_(e.store.in),
          name_(std::string(CompName(e, static_cast<int>(slot::ExpansionJoint)))
                    .substr(0, kNameChars)) {}

    // The page must lie in 94 to 100: 100 falls to the default branch, and any other number would
    // index kKeys outside its bounds. RBELDN keeps the range.
    char show(long page) {
        auto p = PageLine::opened(e_);
        p.text("W00L24", name_);
        switch (page) {
            case 94:
                dimensions(p);
                break;
            case 95:
                words(p, bc::kSecondPageFirst, bc::kSecondPageWords);
                break;
            case 96:
                words(p, bc::kThirdPageFirst, bc::kThirdPageWords);
                break;
            case 97:
                design(p);
                break;
            case 98:
                stresses(p);
                break;
            case 99:
                pairs(p);
                break;
            default:
                cycles(p);
                break;
        }
        // The line closes with the position and the count: page 97 gives 97 - 94 + 1 = 4, then 7.
        p.integer("N00L01", page - kFirstPage + 1).integer("N00L01", kPages);
        return p.show(code_, kKeys[page - kFirstPage]);
    }

  private:
    float w(long word) const { return r_(word); }
    // Prints consecutive words, the last being first + count - 1: first 10 and count 3 give words
    // 10, 11 and 12.
    void words(PageLine& p, long first, long count) {
        for (long word = first; word < first + count; ++word) p.value(kTwo, w(word));
    }
    void dimensions(PageLine& p) {
        for (const long word : bc::kDimensions) p.value("E00A2200", w(word), uLength);
        for (const long word : bc::kGeometryRow) p.value(kTwo, w(word));
        words(p, bc::kFirstTableRow, bc::kTableRowWords);
        words(p, bc::kSecondTableRow, bc::kTableRowWords);
    }
    void design(PageLine& p) {
        p.value("E00A0000", w(bc::Word293), uStress)
            .value("E00A4400", w(bc::RequiredNet), uLength)
            .value("E00A2200", w(bc::Word297), uStress)
            .value("E00A2200", w(bc::Word291), uPressure);
        for (const long word : bc::kRatios) p.value(kTwo, w(word));
        for (const long word : bc::kFactors) p.value("E00L3300", w(word));
        p.value("E00A2200", w(bc::Reserved298), uLength)
            .value("E00A2200", w(bc::Word303), uMoment)
            .value("E00A4400", w(bc::Reserved302), uLength)
            .value("E00L0000", w(bc::Word301));
    }
    void stresses(PageLine& p) {
        p.unit(uStress);
        // The order here is that of the page, not of the word numbers, and it differs from the
        // order of the same stresses in cycles().
        for (const long word :
             {bc::Stress258, bc::Stress304, bc::Stress259, bc::Stress262, bc::Stress306})
            p.value(kTwo, w(word));
        for (const long word : bc::kCounts) p.value("E00L0000", w(word));
        for (const long word : bc::kFine) p.value("E00L4400", w(word));
    }
    void pairs(PageLine& p) {
        for (const auto& pair : bc::kPairs) {
            const float first = w(pair[0]), second = w(pair[1]);
            // Only a strictly smaller second value is marked: 100 and 90 give "*", 100 and 100 a
            // blank. The blank is still written, so a pair fills three places either way.
            p.value(kTwo, first).value(kTwo, second).text("W00L01", second < first ? "*" : " ");
        }
    }
    void cycles(PageLine& p) {
        p.unit(uStress).value(kTwo, w(bc::Stress258));
        // These four are doubled for print only and the record keeps its values: a stored 1500
        // shows as 3000. Stress258 above goes out as stored.
        for (const long word : {bc::Stress259, bc::Stress262, bc::Stress304, bc::Stress306})
            p.value(kTwo, 2.f * w(word));
        for (const long word : bc::kCycleFactors) p.value(kTwo, w(word));
        // Below 2 a blank takes the place of the formula text, while the two values beside it are
        // printed in both cases.
        const std::string_view text = w(bc::FormulaSwitch) >= kFormulaFrom ? kFormula : " ";
        p.text("W00L26", text).value(kTwo, w(bc::FirstCycleValue));
        p.text("W00L26", text).value(kTwo, w(bc::SecondCycleValue));
        for (const long word : bc::kCycleFine) p.value("E00L4400", w(word));
        p.value(kTwo, w(bc::CycleCount)).value("E00L4400", w(bc::CycleFine281));
        for (const long word : bc::kCycleCounts) p.value("E00L0000", w(word));
    }

    Engine& e_;
    std::string_view code_;
    // A reference to the live read buffer, not a copy.
    const CompRecord& r_;
    std::string name_;
};

// A page that opens a group when reached going forward.
bool opensGroup(long page) {
    return page == 94 || page == 96 || page == 99;
}

}  // namespace

void RBELDN(Engine& e, std::string_view pageCode) {
    CyclePages pages(e, pageCode);
    // The empty test must come first, since front() on an empty view is undefined.
    const bool grouped = !pageCode.empty() && pageCode.front() == 'D';
    long page = kFirstPage;
    bool forward = true;
    for (;;) {
        // Page 99 reached from 98 opens a group; reached back from 100 it does not. The break has
        // to precede show().
        if (grouped && forward && opensGroup(page)) NEWPAG(e, 1, -2);
        const char reply = pages.show(page);
        if (reply == kEnd) return;
        if (page == kLastPage) {
            if (reply == kPrevious) {
                page = kLastPage - 1;
                forward = false;
            } else if (reply == kRestart) {
                page = kFirstPage;
                forward = false;  // again from the first page, in the same page group
            } else {
                return;
            }
        } else if (reply == kPrevious) {
            // Stepping back from page 94 wraps round to page 100.
            page = page == kFirstPage ? kLastPage : page - 1;
            forward = false;
        } else {
            // Any other reply moves forward here, kRestart included, which has its own meaning on
            // the last page alone. Page 100 is handled above, so the number cannot pass it.
            ++page;
            forward = true;
        }
    }
}

}  // namespace kalvo
