// The report pages of a flanged-and-flued joint analysed by the outside analysis server.
// The writers only read: the joint's summary record, the result rows with their
// evaluation, the material name and three words of the summary vocabulary.

#include "expjoints/ejx_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/records/extjoint.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/reportfile.h"
#include "report/vocab.h"

namespace kalvo {
namespace {

namespace xj = extjoint;

// Prints stored results of the joint analysis on report pages. REJXSM writes the input summary and
// compares the largest stresses by category with their limits, covering both sets at once. REJXLC
// writes one set as two tables over the same rows, with the first six values on one page and the
// rest on the next. The summary works out its own over-limit flags, whereas the row tables print
// marks the evaluation has already stored.
constexpr std::int64_t kNewPageItem = 1, kNewPageOption = -2;
constexpr float kPrimaryFactor = 1.5f;  // limit of categories 2 and 3: 1.5 S
constexpr long kPrimaryValues = 6;      // values 1 to 6 on the first table, 7 to 10 on the second
constexpr int kVocabRecords = 1;        // the 80-character records of the summary vocabulary
constexpr int kCorrodedLabel = 61, kNewLabel = 62, kOverWord = 110;
constexpr std::size_t kPrintedChars = 4;   // of those records the first four are printed
constexpr std::size_t kNameChars = 80;
// These numbers index the result arrays and select the set in REJXLC.
constexpr long kCorroded = 1, kNew = 2;

float summary(const Engine& e, long word) { return e.expjoints.jointSummary(word); }

std::string vocabWord(const Engine& e, int record) {
    const std::string_view text =
        VocabText("V_VVOS", e.report.vocab.setS.c, kVocabRecords, record);
    // The length is capped by the text itself, so a short word is returned whole.
    return std::string(text.substr(0, std::min(kPrintedChars, text.size())));
}

// PROP leaves the name in a buffer shared by material lookups, so the result is copied out and not
// returned as a view.
std::string materialName(Engine& e) {
    float temperature = 0.f;
    PROP(e, propcode::Name, summary(e, xj::SummaryMaterial), temperature, 0.f, 0.f);
    const std::string_view name = e.materials.matProp.text.view();
    return std::string(name.substr(0, std::min(kNameChars, name.size())));
}

// The rows printed: the row count of the last run, 0 to 50.
long rowCount(const Engine& e) {
    // The count is held as a float. Clamping keeps the loops inside the stored rows: 73 becomes 50
    // and -1 becomes 0.
    const float count = e.expjoints.extJointRes.header(xj::HeaderRows);
    return std::clamp(toInt(count), 0L, xj::kRows);
}

// The limit of a category: 1.5 S for categories 2 and 3, S_PS for the others.
float categoryLimit(long category, float a, float b) {
    return category == 2 || category == 3 ? a : b;
}

// A row's mark: "*" where the evaluation marked the row, else a blank.
std::string_view mark(char c) { return c == '*' ? "*" : " "; }

}  // namespace

void REJXSM(Engine& e, std::string_view code) {
    ExtJointResCom& res = e.expjoints.extJointRes;
    const float s = summary(e, xj::SummaryAllowable);
    // With S = 20000 the limit a is 30000.
    const float a = kPrimaryFactor * s, b = summary(e, xj::SummarySps);
    const std::string name = materialName(e);
    NEWPAG(e, kNewPageItem, kNewPageOption);

    PageLine l(e, code, SecondLine::Held);
    l.start().text("W00L60", name);
    l.value("E00A1100", summary(e, xj::SummaryDesignTemp)).unit("D00L11");
    l.value("E00A0200", summary(e, xj::SummaryPressure)).unit("D00L48");
    l.value("E00A0200", s).unit("D00L48");
    l.value("E00A0200", b).unit("D00L48");
    l.value("E00A0000", summary(e, xj::SummaryShellModulus)).unit("D00L48");
    l.value("E00L2200", summary(e, xj::SummaryPoisson));
    // Values go on the line in this order. The corrosion word is listed twice and so fills two
    // neighbouring fields.
    for (const long word :
         {xj::SummaryShellID, xj::SummaryOuterID, xj::SummaryShellThickness,
          xj::SummaryFlangeThickness, xj::SummaryCorrosion, xj::SummaryCorrosion,
          xj::SummaryShellLength, xj::SummaryHalfWidth, xj::SummaryOuterThickness,
          xj::SummaryInnerFlange, xj::SummaryOuterFlange, xj::SummaryInnerKnuckle,
          xj::SummaryOuterKnuckle})
        l.value("E00A8200", summary(e, word)).unit("D00L01");
    l.value("E00A0000", summary(e, xj::SummarySpringNew)).unit("D00L37");
    l.value("E00A0000", summary(e, xj::SummarySpringCorroded)).unit("D00L37");
    l.show("V_TE0006");

    l.start().unit("D00L48");
    for (long j = 1; j <= xj::kEnvelopes; ++j) l.value("E00L0200", res.envelope(j));
    l.value("E00L0200", res.header(xj::HeaderLargestValue10));
    // Each category adds its corroded value, new value, limit and flag, in that order.
    for (long c = 1; c <= xj::kTypes; ++c) {
        const float first = res.summaryByType(c, kCorroded), second = res.summaryByType(c, kNew);
        const float limit = categoryLimit(c, a, b);
        l.value("E00L0200", first).value("E00L0200", second).value("E00L0200", limit);
        // The worse of the two sets decides, and a value equal to the limit passes. For category 2
        // with a limit of 30000, 29500 corroded and 30100 new print "***". The other branch prints
        // a blank, so both add one field and later categories keep their places.
        if (std::max(first, second) > limit)
            l.text("W00L03", "***");
        else
            l.text("W00L01", " ");
    }
    l.show("V_TE0007");
    ReportComponentBreak(e);
}

void REJXLC(Engine& e, std::string_view code, std::int64_t set) {
    ExtJointResCom& res = e.expjoints.extJointRes;
    // Any set number other than 2 is printed as the corroded set.
    const long k = set == kNew ? kNew : kCorroded;
    const float a = kPrimaryFactor * summary(e, xj::SummaryAllowable);
    const float b = summary(e, xj::SummarySps);
    const std::string label = vocabWord(e, k == kNew ? kNewLabel : kCorrodedLabel);
    // Either flag is enough: the one in the results or the one in the input block.
    const bool over = res.overLimit == 1 || e.expjoints.extJointIn.int2(xj::InOverLimit) == 1;
    const long rows = rowCount(e);
    PageLine l(e, code, SecondLine::Held);

    NEWPAG(e, kNewPageItem, kNewPageOption);
    l.start().text("W00L40", label).value("E00L0200", a).value("E00L0200", b);
    // Both branches add one text field, which keeps the unit after it in the same position.
    if (over)
        l.text("W00L40", vocabWord(e, kOverWord));
    else
        l.text("W00L01", " ");
    l.unit("D00L28").show("V_TE0001");
    // With no rows the loop is skipped, and the page still carries its heading.
    for (long i = 1; i <= rows; ++i) {
        const ExtJointRow& row = res.row(i);
        l.start().integer("N00L01", row.type).text("W00L24", row.text2.view());
        for (long j = 1; j <= kPrimaryValues; ++j) l.value("E00L0200", res.value(k, i, j));
        // The first table has its own mark, separate from that of the second, so a row can be
        // starred on one page and not on the other.
        l.text("W00L01", mark(res.firstMark(k, i))).show("V_TE0003");
    }

    NEWPAG(e, kNewPageItem, kNewPageOption);
    l.start().text("W00L40", label).unit("D00L28").show("V_TE0002");
    // Same rows in the same order as on the first page, so the two tables can be read side by
    // side.
    for (long i = 1; i <= rows; ++i) {
        const ExtJointRow& row = res.row(i);
        l.start().integer("N00L01", row.type).text("W00L40", row.text2.view());
        // Continues at value 7, right after the last one on the first page.
        for (long j = kPrimaryValues + 1; j <= xj::kValues; ++j) l.value("E00L0200", res.value(k, i, j));
        l.text("W00L01", mark(res.secondMark(k, i))).show("V_TE0004");
    }
}

}  // namespace kalvo
