// The WRC 107 pages of the detailed report: for every nozzle with a stored local-stress
// record, its input data, the shell parameters, the stress rows of both directions at the
// eight points, their totals, and the shear and stress intensities against the allowable.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/cells/nozzle.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/nozzle.h"
#include "core/records/wrc.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/reportfile.h"
#include "component_report/page_line.h"
#include "component_report/reports.h"
#include "run/compstore.h"
#include "run/hostcalls.h"

namespace kalvo {

namespace {

namespace wr = wrcrec;

constexpr std::size_t kTitleChars = 16;
constexpr int kPoints = 8;
// The report lists the points upper then lower (Au, Bu, Cu, Du, Al, Bl, Cl, Dl); the record
// holds them as Au, Al, Bu, Bl, Cu, Cl, Du, Dl.
constexpr std::array<long, kPoints> kReportOrder = {0, 2, 4, 6, 1, 3, 5, 7};
// The range runs from the first word of stress row 1 to the word before the first pressure stress.
// A record whose nonzero values begin at PressStress1 therefore counts as having no stresses, and
// its nozzle gets no pages.
constexpr long kFirstStress = wr::RowFirst(1), kLastStress = wr::PressStress1 - 1;

// Vocabulary texts of the pages.
constexpr int kNoteSection = 1, kOverText = 83, kOutOfRangeText = 94;
constexpr int kCurveText = 95, kFittedCurveText = 96;
constexpr int kLoadSection = 2, kGivenLoadText = 97, kApiLoadText = 98;
constexpr int kHeadingSection = 1;
constexpr int kCylinderHeading1 = 26, kCylinderHeading2 = 27;
constexpr int kSphereHeading1 = 28, kSphereHeading2 = 29;
constexpr float kApi660 = 2.f;  // the unit designed to API 660: its nozzle loads

// The factors printed with stress rows 1 to 12, by factor number: at A/B and, where the row
// has one, at C/D (0: none).
struct RowFactors {
    long ab, cd;
};
// Indexed by row number less one: row 10 is entry 9, {6, 9}. The first number is nonzero in every
// entry, so just the second has to be tested before it is looked up.
constexpr std::array<RowFactors, 12> kRowFactors = {{{1, 7}, {2, 8}, {10, 16}, {11, 17},
                                                     {3, 0}, {4, 0}, {12, 0}, {13, 0},
                                                     {5, 0}, {6, 9}, {14, 0}, {15, 18}}};
// Turns a factor number counted from 1 into its record word. A 0 would wrap to a huge index, so a
// caller must test for "none" first, as stresses() does with cd.
long factorWord(long k) {
    return wr::kFactorWord[static_cast<std::size_t>(k - 1)];
}

enum class Shell { Cylinder, Rectangular, Sphere };
enum class Page { Input, Parameters, Betas, SphereInput, SphereParameters, Stresses1, Totals1,
                  Stresses2, Totals2, Intensity };

// Builds and shows the pages of one nozzle at a time; a single object serves all nozzles of a
// call. setUp() derives labels, flags and the shell kind, sequence() turns the shell kind into a
// page list, and show() sends one page and returns the reply. Most values are read from the shared
// record buffer at the moment a page is sent, so the buffer must hold the same nozzle from setUp()
// until its last page.
class WrcPages {
  public:
    WrcPages(Engine& e, std::string_view code) : e_(e), line_(e, code) {}

    float w(long word) const { return e_.store.in(word); }
    // Reads eight bytes starting at the given word, so the value spans that word and the next. The
    // copy by memcpy avoids reading float storage through an integer pointer.
    std::int64_t w64(long word) const {
        std::int64_t v = 0;
        std::memcpy(&v, &e_.store.in(word), sizeof v);
        return v;
    }

    // Labels and flags of the nozzle in the read buffer.
    void setUp(long n) {
        const long kind = toInt(w(wr::Attachment));
        // Kinds 3 and 4 share the C1 labels and take HalfLength1 as the printed dimension; the
        // other kinds use the nozzle diameter.
        const bool square = kind == 3 || kind == 4;
        title_ = pageline::componentName(e_, slot::NozzleNeck(n), kTitleChars);
        betaLabel_ = square ? "C1/Rm" : "0.875*ro/Rm";
        dimLabel_ = "ID";
        if (w64(wr::DiameterKey) == wr::kOutsideKey) dimLabel_ = "OD";
        // Comes after the outside-diameter test so that C1 wins for these kinds whatever the
        // diameter key holds.
        if (square) dimLabel_ = "C1";
        gammaLabel_ = kind == 4 ? "rm/0.875*t" : "rm/t";
        uLabel_ = square ? "C1/(0.875*SQRT(Rm*T))" : "ro/SQRT(Rm*T)";
        dimension_ = square ? w(wr::HalfLength1) : w(wr::NozzleDiameter);
        float t = 0.f;
        PROP(e_, propcode::Name, w(wr::Material), t, 0.f, 0.f);
        // Copied at once because the name sits in a shared property buffer that the next nozzle's
        // PROP call uses again.
        material_ = std::string(e_.materials.matProp.text.view());
        outOfRange_ = e_.localLoads.extFlg[static_cast<std::size_t>(n - 1)] == 1;
        // Reset here because the object is reused; otherwise one nozzle's excess would carry over
        // to the next. The test is strict: an intensity equal to the allowable does not set the
        // flag.
        over_ = false;
        for (long p = 0; p < kPoints; ++p) over_ = over_ || w(wr::Intensity + p) > w(wr::Allowable);
        // The sphere is tested first, so an attachment with unequal half lengths on a sphere still
        // gets the sphere pages. On other shells, kind 3 or 4 with equal half lengths falls
        // through to the cylinder pages, without the beta page.
        if (toInt(w(wr::ShellKind)) == 2)
            shell_ = Shell::Sphere;
        else if (square && w(wr::HalfLength1) != w(wr::HalfLength2))
            shell_ = Shell::Rectangular;
        else
            shell_ = Shell::Cylinder;
    }

    // Gives the pages in display order: seven for a sphere or cylinder, eight for the rectangular
    // case, which adds Betas after Parameters. The position in this list is also the page number,
    // and its parity decides where RWRC starts a new sheet.
    std::vector<Page> sequence() const {
        using enum Page;
        if (shell_ == Shell::Sphere)
            return {SphereInput, SphereParameters, Stresses1, Totals1, Stresses2, Totals2,
                    Intensity};
        if (shell_ == Shell::Rectangular)
            return {Input, Parameters, Betas, Stresses1, Totals1, Stresses2, Totals2, Intensity};
        return {Input, Parameters, Stresses1, Totals1, Stresses2, Totals2, Intensity};
    }

    // Here i counts from 1. It is stored with count before the page is built because numbers()
    // prints both. The blank returned after the switch would make RWRC leave the nozzle when it is
    // not printing all pages.
    char show(Page page, int i, int count) {
        i_ = i, count_ = count;
        line_.start();
        switch (page) {
            case Page::Input: return input(false);
            case Page::SphereInput: return input(true);
            case Page::Parameters: return parameters();
            case Page::SphereParameters: return sphereParameters();
            case Page::Betas: return betas();
            case Page::Stresses1: return stresses(1);
            case Page::Totals1: return totals(1);
            case Page::Stresses2: return stresses(2);
            case Page::Totals2: return totals(2);
            case Page::Intensity: return intensity();
        }
        return ' ';
    }

  private:
    bool sphere() const { return shell_ == Shell::Sphere; }
    std::string vocabS(int section, int text) const {
        return std::string(VocabText("V_VVOS", e_.report.vocab.setS.c, section, text));
    }
    std::string heading(int direction) const {
        const int text = sphere() ? (direction == 1 ? kSphereHeading1 : kSphereHeading2)
                                  : (direction == 1 ? kCylinderHeading1 : kCylinderHeading2);
        return std::string(VocabText("V_VVOD", e_.report.vocab.setD.c, kHeadingSection, text));
    }
    // Takes a value rather than a record word, unlike its neighbours, because the nozzle dimension
    // is chosen in setUp() and has no single word of its own.
    void length(std::string_view tok, float v) { line_.value(tok, v, "D00L01"); }
    void stress(std::string_view tok, long word) { line_.value(tok, w(word), "D00L28"); }
    void force(long word) { line_.value("F00A0000", w(word), "D00L33"); }
    void moment(long word) { line_.value("F00A0000", w(word), "D00L39"); }
    void plain(std::string_view tok, long word) { line_.value(tok, w(word)); }
    // The eight point values from `first` in report order.
    void points(long first) {
        for (const long p : kReportOrder) line_.value("F00L0100", w(first + p));
    }
    // The record holds one value for all points, so it is repeated to fill the eight columns.
    void eightTimes(long word) {
        for (int p = 0; p < kPoints; ++p) line_.value("F00L0100", w(word));
    }
    void numbers() { line_.pages(i_, count_); }
    // Sends a blank when the note is off, so the page receives the same number of fields in the
    // same order either way.
    void note(bool on, int text) {
        if (on)
            line_.text("W00L79", vocabS(kNoteSection, text));
        else
            line_.text("W00L01", " ");
    }

    // The calls name no field, so their order must match the form. The sphere variant differs in
    // the number format of the thicknesses, dimension and second half length, and in the form
    // used.
    char input(bool onSphere) {
        const std::string_view thin = onSphere ? "E00A8100" : "E00A8200";
        line_.text("W01L16", title_);
        const bool fitted = e_.master.M(cells::nozzle::WrcFittedCurves) != 0.f;
        line_.text("W00L79", vocabS(kNoteSection, fitted ? kFittedCurveText : kCurveText));
        stress("E00A0200", wr::PassPressure);
        length("E00A8100", w(wr::ShellIDUsed));
        line_.value("E00A1100", w(wr::DesignTemp), "D00L11");
        length("E00A8100", w(wr::ShellODUsed));
        stress("F00A0100", wr::MaterialS);
        length(thin, w(wr::ShellThk));
        plain("E00L2200", wr::AllowFactor);
        length("E00A8100", w(wr::ShellCorr));
        stress("F00A0100", wr::Allowable);
        line_.text("W00L02", dimLabel_);
        length(thin, dimension_);
        plain("E00L2200", wr::JointEff);
        length(thin, w(wr::HalfLength2));
        length(thin, w(wr::NozzleThk));
        length(thin, w(wr::PadThk));
        line_.text("W00L36", material_);
        return line_.handOver(onSphere ? "V_AC0057" : "V_AC0052");
    }

    char parameters() {
        line_.text("W01L16", title_);
        // Selects just the text about the origin of the loads; the loads printed below come from
        // the record in both cases.
        const bool api = e_.input.cells(in::Api660) == kApi660;
        line_.text("W00L30", vocabS(kLoadSection, api ? kApiLoadText : kGivenLoadText));
        force(wr::RadialLoad);
        length("E00A8200", w(wr::MeanRadius));
        moment(wr::CircMoment);
        length("E00A8200", w(wr::EffThk));
        moment(wr::LongMoment);
        length("E00A8200", w(wr::NozzleRadius));
        moment(wr::Torsion);
        plain("E00L2200", wr::Gamma);
        force(wr::CircShear);
        line_.text("W00L11", betaLabel_);
        plain("E00L3300", wr::Beta);
        force(wr::LongShear);
        plain("E00L3300", wr::Beta1);
        plain("E00L3300", wr::Beta2);
        note(outOfRange_, kOutOfRangeText);
        plain("E00L2200", wr::MembraneScf);
        plain("E00L2200", wr::BendingScf);
        line_.value("E00A2200", w(wr::Fillet), "D00L01");
        numbers();
        return line_.handOver("V_AC0053");
    }

    // Sends twelve words from BetaK. For load 0 the offsets are 0, 6, 1, 7, for load 1 they are 2,
    // 8, 3, 9, and for load 2 they are 4, 10, 5, 11, so each offset is used once.
    char betas() {
        line_.text("W01L16", title_);
        // Per load (P, Mc, ML): N-phi, N-x, M-phi, M-x.
        for (long load = 0; load < 3; ++load)
            for (const long q : {0L, 6L, 1L, 7L}) plain("E00L2200", wr::BetaK + 2 * load + q);
        numbers();
        return line_.handOver("V_AC0066");
    }

    char sphereParameters() {
        const std::string_view tok = "E00A8100";
        force(wr::RadialLoad);
        length(tok, w(wr::MeanRadius));
        moment(wr::CircMoment);
        length(tok, w(wr::EffThk));
        moment(wr::LongMoment);
        length(tok, w(wr::NozzleRadius));
        moment(wr::Torsion);
        length(tok, w(wr::NozzleMean));
        force(wr::CircShear);
        length(tok, w(wr::NozzleCorrThk));
        force(wr::LongShear);
        line_.text("W00L10", gammaLabel_);
        plain("E00L2200", wr::Gamma);
        plain("E00L2200", wr::Beta);
        line_.text("W00L21", uLabel_);
        plain("E00L2200", wr::UPar);
        plain("E00L2200", wr::MembraneScf);
        plain("E00L2200", wr::BendingScf);
        line_.value(tok, w(wr::Fillet), "D00L01");
        return line_.handOver("V_AC0058");
    }

    // Each direction has six of the twelve rows. A row sends its first factor, the four upper
    // points, its second factor if it has one, then the four lower points. Row 1 thus gives ten
    // fields on a cylinder but nine on a sphere, where the second factor is left out.
    char stresses(int direction) {
        const std::array<long, 6> rows = direction == 1 ? std::array<long, 6>{1, 2, 5, 6, 9, 10}
                                                        : std::array<long, 6>{3, 4, 7, 8, 11, 12};
        line_.text("W01L16", title_);
        line_.text("W00L40", heading(direction));
        // The stress unit is sent once for the table, as the values below carry no unit token.
        line_.token("D00L28");
        for (const long r : rows) {
            const RowFactors f = kRowFactors[static_cast<std::size_t>(r - 1)];
            plain("E00L4400", factorWord(f.ab));
            for (std::size_t i = 0; i < 4; ++i) line_.value("F00L0100", w(wr::RowFirst(r) + kReportOrder[i]));
            if (!sphere() && f.cd != 0) plain("E00L4400", factorWord(f.cd));
            for (std::size_t i = 4; i < kPoints; ++i)
                line_.value("F00L0100", w(wr::RowFirst(r) + kReportOrder[i]));
        }
        eightTimes(direction == 1 ? wr::PressStress1 : wr::PressStress2);
        numbers();
        return line_.handOver(sphere() ? "V_AC0059" : "V_AC0054");
    }

    // The totals are printed as stored, not added up here. The heading goes out twice, the second
    // time ahead of the total row.
    char totals(int direction) {
        const bool one = direction == 1;
        line_.text("W01L16", title_);
        line_.text("W00L40", heading(direction));
        line_.token("D00L28");
        points(one ? wr::Membrane1 : wr::Membrane2);
        points(one ? wr::Bending1 : wr::Bending2);
        eightTimes(one ? wr::PressStress1 : wr::PressStress2);
        line_.text("W00L40", heading(direction));
        points(one ? wr::Total1 : wr::Total2);
        numbers();
        return line_.handOver(sphere() ? "V_AC0060" : "V_AC0055");
    }

    char intensity() {
        line_.text("W01L16", title_);
        line_.token("D00L28");
        // Rows 13 to 15 lie beyond the factor table, so they are sent as plain point values.
        for (const long r : {13L, 14L, 15L}) points(wr::RowFirst(r));
        points(wr::Shear);
        line_.token("D00L28");
        line_.token("D00L28");
        points(wr::Intensity);
        line_.token("D00L28");
        eightTimes(wr::Allowable);
        note(over_, kOverText);
        return line_.handOver(sphere() ? "V_AC0061" : "V_AC0056");
    }

    Engine& e_;
    pageline::NozzlePage line_;
    std::string title_, material_, betaLabel_, dimLabel_, gammaLabel_, uLabel_;
    float dimension_ = 0.f;
    bool outOfRange_ = false, over_ = false;
    Shell shell_ = Shell::Cylinder;
    int i_ = 0, count_ = 0;
};

// The nozzle has a stored record with at least one stress word not 0 (now in CompRecIn).
bool hasStresses(Engine& e, long n) {
    // Starts as not stored, so a read that leaves the status untouched counts as no record.
    std::int64_t status = compstore::NotStored;
    // This read also fills the buffer that setUp() and the pages use, so no other record may be
    // read into it before the nozzle's pages are done.
    DSKIO(e, compstore::Read, 0, 0, nozrec::WrcKey(n), status);
    if (status != compstore::Done) return false;
    for (long word = kFirstStress; word <= kLastStress; ++word)
        if (e.store.in(word) != 0.f) return true;
    return false;
}

}  // namespace

void RWRC(Engine& e, std::string_view pageCode, std::int64_t& printed) {
    printed = 0;
    const std::string code = pageline::code3(pageCode);
    const bool all = pageline::printsAll(code);
    WrcPages pages(e, code);
    int shown = 0;
    for (long n = 1; n <= slot::kNozzles; ++n) {
        if (!hasStresses(e, n)) continue;
        // True from the second printed nozzle on, so the break falls between nozzles and not
        // before the first.
        if (printed == 1) ReportComponentBreak(e);
        printed = 1;
        pages.setUp(n);
        const std::vector<Page> sequence = pages.sequence();
        const int count = static_cast<int>(sequence.size());
        int i = 1;
        while (i >= 1 && i <= count) {
            // Counts over all nozzles of the call, which bounds an endless run of back and forward
            // replies. Reaching the limit ends the whole call, with printed left at 1.
            if (++shown > pageline::kMaxPagesPerCall) {
                hostStatusLine(e, 1, "WRC 107 pages: paging stopped after 1000 pages");
                return;
            }
            // Pages 1, 3, 5 and 7 start a new sheet, so two pages share one and each nozzle begins
            // on its own.
            if (all && i % 2 == 1) NEWPAG(e, 1, -2);
            const char reply = pages.show(sequence[static_cast<std::size_t>(i - 1)], i, count);
            if (all) {
                ++i;
            } else if (reply == '7') {
                // Back from page 1 wraps to the last page: with seven pages, 1 goes to 7 and 4
                // goes to 3.
                i = i == 1 ? count : i - 1;
            } else if (reply == '8') {
                // Forward does not wrap: from page 7 of 7 the index becomes 8, the loop ends and
                // the next nozzle follows.
                ++i;
            } else if (reply == '3') {
                // Ends the report for all remaining nozzles, whereas an unlisted reply just leaves
                // the current one.
                return;
            } else {
                break;
            }
        }
    }
}

}  // namespace kalvo
