// Report of the shell on two saddles in the notation of the RUVOZ saddle rules (longitudinal
// stresses S3 and S4, circumferential stresses S6, S7A and S7B, the head stress Sfp): five
// pages of the "DetSupports" section, or one "not calculated" page when the record holds no
// shell because the stress analysis did not run. Every number is a word of record 1 of the
// support record; the writer only chooses the formula texts and scales the four moments.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/design_code.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/records/support.h"
#include "engine.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "supports/records.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

namespace z = suprec::zick;

constexpr int kPages = 5;
// This report's own page of one line, "not calculated", in place of the five pages when the
// stress analysis of the shell on its saddles did not run.
constexpr std::string_view kNotCalculatedPage = "V_CO0046";
constexpr int kShowCap = 100;  // pages shown by one call at most (replies may page back)
constexpr long kStatusLevel = 1;
constexpr float kMomentScale = 1000.f;  // N-mm to N-m, kgf-mm to kgf-m
constexpr float kSi = 2.f, kMetric = 3.f;
constexpr std::size_t kFormulaChars = 42, kReferenceChars = 10, kClauseAt = 32;

// One formula: its plain text (with the clause reference in its last 10 of 42 characters
// where it has one) and its equation key for the rich-text report.
struct Formula {
    std::string_view text, key;
};

constexpr Formula kHeadDished{"Sfp = P*Di*(Di/2*h2)/(4*zfond*ef)", "EQUATION00466"};
constexpr Formula kHeadOther{"Sfp = P*Ri/(2*zfond*ef)", "EQUATION00467"};
constexpr Formula kS3Plain{"S3  = Sp - M1/(Pi*Rm*Rm*e)      C9.1.4.2a1", "EQUATION00468"};
constexpr Formula kS3K1{"S3  = Sp - M1/(K1 *Pi*Rm*Rm*e)  C9.1.4.2b1", "EQUATION00469"};
constexpr Formula kS4Plain{"S4  = Sp + M1/(Pi*Rm*Rm*e)      C9.1.4.2a2", "EQUATION00470"};
constexpr Formula kS4K1{"S4  = Sp + M1/(K'1*Pi*Rm*Rm*e)  C9.1.4.2b2", "EQUATION00471"};
constexpr Formula kS6Bare{"S6  = -K5*Q / (e*(b+1.56(Rm*e)**0.5)", "EQUATION00472"};
constexpr Formula kS6Plate{"S6  = -K5*Q / ((e+er)*b1)       C9.1.6.1c1", "EQUATION00473"};
constexpr Formula kS7ABare{"S7A = -Q / (4*e*(b+1.56(Rm*e)**0.5))", "EQUATION00474"};
constexpr Formula kS7APlate{"S7A = -Q / (4*(e+er)*b1)", "EQUATION00475"};
constexpr Formula kS7BLong{"S7B = -3*K7*Q / (2*(e+er)**2)", "EQUATION00476"};
constexpr Formula kS7BShort{"S7B = -6*K7*Q*Rm / ((e+er)**2*L/2)", "EQUATION00477"};

enum class Kind { Head, Plain, Referenced };

constexpr std::string_view kNoClause = "-";
// The RUVOZ rules (design code 2) name their clauses beside the formulas.
bool ruvozRules(const Engine& e) {
    return code::is(e.master.M(cells::general::DesignCodeSpec), code::DesignCode::Ruvoz);
}

class Pages : public BasicPageLine<Pages> {
  public:
    Pages(Engine& e, std::string_view code)
        : BasicPageLine(e, code), e_(e), rich_(e.report.rtfFlag == 1),
          ruvoz_(ruvozRules(e)), name_(CompName(e, static_cast<int>(slot::Shell))) {}

    // The value line of page `n` (1 to 5).
    void compose(int n) {
        start();
        switch (n) {
            case 1: page1(); break;
            case 2: page2(); break;
            case 3: page3(); break;
            case 4: page4(); break;
            default: page5(); break;
        }
        value("N00L01", static_cast<float>(n)).value("N00L01", static_cast<float>(kPages));
    }

    // The page that stands for the report when the stress analysis did not run.
    void notCalculated() {
        start();
        BasicPageLine::show(kNotCalculatedPage);
    }

    // Shows the composed page `n`; returns the first character of the reply.
    char show(int n) { return BasicPageLine::show("V_CO004" + std::to_string(n)); }

  private:
    float w(long word) const { return e_.store.in(word); }
    // Words a and b, then c when given, with one token each, or "---" for each when `shown`
    // is false.
    Pages& group(bool shown, std::string_view token, long a, long b, long c = 0) {
        const int n = c > 0 ? 3 : 2;
        if (!shown) {
            for (int i = 0; i < n; ++i) text("C00L03", "---");
            return *this;
        }
        value(token, w(a)).value(token, w(b));
        if (c > 0) value(token, w(c));
        return *this;
    }
    Pages& formula(const Formula& f, Kind kind) {
        // The clause of a referenced formula is a RUVOZ clause: under other rules (the ASME
        // jobs take the same Zick analysis, which no paragraph of theirs holds) "-".
        std::string formulaText(f.text);
        if (!ruvoz_ && formulaText.size() == kFormulaChars)
            formulaText.replace(kClauseAt, kReferenceChars, kNoClause);
        if (!rich_) {
            formulaText.resize(kFormulaChars, ' ');
            return text(kind == Kind::Head ? "C00L3300" : "C00L42", formulaText);
        }
        if (kind != Kind::Referenced) return text(kind == Kind::Head ? "C00L1400" : "C00L14", f.key);
        // The page has one field for a formula and its clause: the key, which the rich-text
        // report replaces by the formula, then the clause after two blanks.
        std::string keyed(f.key);
        if (f.text.size() == kFormulaChars)
            keyed += "  " + (ruvoz_ ? std::string(f.text.substr(kClauseAt)) : std::string(kNoClause));
        keyed.resize(kFormulaChars, ' ');
        return text("C00L42", keyed);
    }
    Pages& heading() { return text("W00L24", name_); }
    const Formula& head(long k) const {
        return w(z::HeadType(k)) == 1.f ? kHeadDished : kHeadOther;
    }

    void page1() {
        text("W00L19", "Horizontal Supports");
        value("E00A4200", w(z::MeanRadius)).unit("D00L01");
        value("E00L0000", w(z::TotalLoad)).unit("D00L33");
        value("E00A4200", w(z::ShellLength)).unit("D00L01");
        value("E00L4400", w(z::ContactAngle));
        value("E00A4200", w(z::ShellThickness)).unit("D00L01");
        value("E00L4400", w(z::Alpha));
        value("E00A4200", w(z::ShellCorrosion)).unit("D00L01");
        value("E00L4400", w(z::Beta));
        value("E00A4200", w(z::CorrodedThickness)).unit("D00L01");
        value("E00L4400", w(z::Delta));
        unit("D00L28").unit("D00L01").value("E00L1200", w(z::PressureStress));
        value("E00L8200", w(z::SaddleWidth));
        for (long k = 1; k <= 2; ++k) {
            formula(head(k), Kind::Head);
            if (w(z::HeadPressureStress(k)) > 0.f)
                value("E00L1200", w(z::HeadPressureStress(k)));
            else
                text("C00L03", "---");
            value("E00L8200", w(k == 1 ? z::WearPlateThickness : z::WearPlateSpan));
        }
        for (const long word : {z::K1, z::K1Tension, z::K2, z::K3, z::K4, z::K5, z::K6Unadjusted})
            value("E00L4400", w(word));
        value("E00A4200", w(z::AllowCompressive)).unit("D00L28");
    }

    void page2() {
        const bool si = e_.run.rc(rc::UnitSystem) == kSi || e_.run.rc(rc::UnitSystem) == kMetric;
        const float scale = si ? kMomentScale : 1.f;
        heading();
        group(true, "E00L4000", z::SaddleLoad(1), z::SaddleLoad(2)).unit("D00L33");
        value("E00L4200", w(z::SaddleMoment(1)) / scale).value("E00L4200", w(z::SaddleMoment(2)) / scale);
        unit("D00L32");
        value("E00L4200", w(z::MidspanMoment(1)) / scale)
            .value("E00L4200", w(z::MidspanMoment(2)) / scale);
        unit("D00L32");
        group(true, "E00L4200", z::SaddleShearForce(1), z::SaddleShearForce(2)).unit("D00L33");
        group(w(z::HeadCorrodedThickness(1)) > 0.f || w(z::HeadCorrodedThickness(2)) > 0.f,
              "E00L4200", z::HeadCorrodedThickness(1), z::HeadCorrodedThickness(2))
            .unit("D00L01");
        group(true, "E00L4200", z::EndDistance(1), z::EndDistance(2)).unit("D00L01");
        group(w(z::HeadDepth(1)) > 0.f || w(z::HeadDepth(2)) > 0.f, "E00L4000", z::HeadDepth(1),
              z::HeadDepth(2))
            .unit("D00L01");
        group(true, "E00L4400", z::ARatio(1), z::ARatio(2));
        group(true, "E00L4400", z::HornK6(1), z::HornK6(2));
    }

    void page3() {
        heading().unit("D00L28");
        group(true, "E00L0200", z::MidspanLessBending(1), z::MidspanLessBending(2),
              z::ShellAllowable);
        group(true, "E00L0200", z::MidspanPlusBending(1), z::MidspanPlusBending(2),
              z::ShellAllowable);
        unit("D00L28");
        formula(w(z::ARatio(1)) < 0.5f ? kS3Plain : kS3K1, Kind::Referenced);
        group(true, "E00L0200", z::SaddleLessBending(1), z::SaddleLessBending(2),
              z::ShellAllowable);
        formula(w(z::ARatio(2)) < 0.5f ? kS4Plain : kS4K1, Kind::Referenced);
        group(true, "E00L0200", z::SaddlePlusBending(1), z::SaddlePlusBending(2),
              z::ShellAllowable);
    }

    bool eitherPositive(long a, long b) const { return w(a) > 0.f || w(b) > 0.f; }
    bool eitherNonZero(long a, long b) const {
        return std::fabs(w(a)) > 0.f || std::fabs(w(b)) > 0.f;
    }

    void page4() {
        const bool plate = w(z::WearPlateThickness) > 0.f;
        heading().unit("D00L28");
        group(eitherPositive(z::ShellShearFar(1), z::ShellShearFar(2)), "E00L0200",
              z::ShellShearFar(1), z::ShellShearFar(2), z::ShellAllowable08);
        unit("D00L28");
        group(true, "E00L0200", z::ShellShearWithoutK2(1), z::ShellShearWithoutK2(2),
              z::ShellAllowable08);
        group(eitherPositive(z::ShellShearNear(1), z::ShellShearNear(2)), "E00L0200",
              z::ShellShearNear(1), z::ShellShearNear(2), z::ShellAllowable08);
        unit("D00L28");
        formula(plate ? kS6Plate : kS6Bare, Kind::Referenced);
        group(eitherNonZero(z::RingCompression(1), z::RingCompression(2)), "E00L0200",
              z::RingCompression(1), z::RingCompression(2), z::ShellAllowable);
        unit("D00L28");
        formula(plate ? kS7APlate : kS7ABare, Kind::Plain);
        formula(w(z::ShellLength) >= 8.f * w(z::MeanRadius) ? kS7BLong : kS7BShort, Kind::Plain);
        group(eitherNonZero(z::HornStress(1), z::HornStress(2)), "E00L0200", z::HornStress(1),
              z::HornStress(2), z::ShellAllowable125);
        unit("D00L28");
        group(true, "E00L0200", z::RingCompressionWithPlate(1), z::RingCompressionWithPlate(2),
              z::ShellAllowable);
    }

    void page5() {
        heading().unit("D00L28");
        group(eitherPositive(z::HeadShear(1), z::HeadShear(2)), "E00L0200", z::HeadShear(1),
              z::HeadShear(2), z::HeadAllowable08);
        unit("D00L28");
        group(eitherPositive(z::HeadStress(1), z::HeadStress(2)), "E00L0200", z::HeadStress(1),
              z::HeadStress(2), z::HeadAllowable125);
    }

    Engine& e_;
    bool rich_;
    bool ruvoz_;
    std::string name_;
};

}  // namespace

void RSADCO(Engine& e, std::string_view pageCode, std::int32_t length) {
    const std::string_view code =
        pageCode.substr(0, static_cast<std::size_t>(std::max<std::int32_t>(length, 0)));
    if (e.run.rc(rc::UnitsSetUp) != 1.f) return;
    if (!readSupportRecord(e) || e.store.in(z::TotalLoad) < 0.f) return;
    const bool breaks = !code.empty() && code[0] == 'D';
    if (breaks) NEWPAG(e, 1, -2);
    Pages pages(e, code);
    // A record without the shell's mean radius was stored by a stress analysis that did not
    // run: its loads, moments and stresses are no results, and five pages of zeros would
    // read like a design that passes.
    if (!(e.store.in(z::MeanRadius) > 0.f)) {
        pages.notCalculated();
        return;
    }
    int n = 1, previous = 0;
    for (int shown = 0;; ++shown) {
        if (shown == kShowCap) {
            hostStatusLine(e, kStatusLevel,
                           " KALVO - Saddle report: page limit reached, the pages end here");
            return;
        }
        if (n == 3 && previous == 2 && breaks) NEWPAG(e, 1, -2);
        pages.compose(n);
        const char reply = pages.show(n);
        previous = n;
        if (reply == '3') return;
        if (reply == '7') {
            n = n > 1 ? n - 1 : 1;  // page 1 shows itself again
        } else if (reply == '8' && n == kPages) {
            n = 1;
        } else if (n == kPages) {
            return;
        } else {
            ++n;
        }
    }
}

}  // namespace kalvo
