// The MDMT part of the report section of the pressure results: the governing (warmest)
// minimum design metal temperature of the unit and of each side, read back from the MDMT
// record, exported as result keys; the table of every component's MDMT with its exemption
// curve, its coincident-ratio reduction and its final MDMT ("V_MA0101", "V_MA0102"), and
// under it each side's MDMT with the part that governs it ("V_MA0166"); the table of the ratio
// details ("V_MA0070", "V_MA0071"); and the warnings for a specified or operating temperature
// colder than the MDMT a side allows.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "closing/state.h"
#include "closing/steps.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/mdmt.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/reportfile.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "run/messages.h"
#include "run/results.h"

namespace kalvo {

namespace {

constexpr float kNoMdmt = -9999.f;  // a maximum before any component
constexpr int kRowsPerPage = 15;
constexpr std::size_t kMaxGoverning = 30;
constexpr std::size_t kNameWidth = 24;
constexpr std::string_view kCurveLetters = " ABCD-";  // by curve code 1 to 6
constexpr long kNoCurveLetter = 6;
// The curve letter of the report vocabulary's normalized note and the PWHT note: report
// vocabulary (V_VVOD) section 1, texts 60 and 61.
constexpr int kNoteSection = 1, kNormalizedNote = 60, kPwhtNote = 61;
constexpr float kOptionOn = 1.f;
// Nozzle parts whose side follows their nozzle's location (codes 3 to 7 on the shell side):
// necks 61-70, dome parts 71-80, flanges 81-90, pads 91-100 and boltings 131-140.
constexpr long kShellLocationLow = 3, kShellLocationHigh = 7;

// An entry of the MDMT record.
struct Entry {
    float mdmt = 0.f;       // word 1
    long curve = 0;         // word 2
    bool exempt = false;    // word 3 negative
    long slot = 0;          // |word 3|
    float ratio = 0.f;      // word 4
    float reduction = 0.f;  // word 5
    float final() const { return mdmt - reduction; }
    char curveLetter() const {
        const long c = curve < 1 || curve > kNoCurveLetter - 1 ? kNoCurveLetter : curve;
        return kCurveLetters[static_cast<std::size_t>(c - 1)];
    }
};

// The side lists by the rear head type: with the S and T heads the rear cover counts for
// both sides and the backing flanges for neither. Every part with an entry counts for a
// side: the jackets and the expansion joint (115 to 117) and the stiffening rings of the
// kettle and the shell (183, 184) on the shell side; the rear cover flange (18), the parts
// of the head cylinders of type 25 (185 to 188) and the high-pressure closure (200) on the
// tube side; the second plates of double tubesheets (13, 14) on both. A part the lists do
// not place counts for both sides (the warmer side MDMT, the safe one).
struct SideLists {
    std::span<const long> shell, tube, both;
};
constexpr long kShellST[] = {1, 4, 7, 21, 22, 23, 105, 115, 116, 117, 126, 127, 183, 184};
constexpr long kTubeST[] = {2,   3,   5,   17,  18,  19,  20,  44,  45, 101,
                            102, 103, 104, 185, 186, 187, 188, 200};
constexpr long kBothST[] = {6, 11, 12, 13, 14, 18, 25, 38};
constexpr long kShell[] = {1, 4, 7, 21, 22, 23, 24, 25, 105, 115, 116, 117, 126, 127, 183, 184};
constexpr long kTube[] = {2,   3,   5,   6,   17,  18,  19,  20,  44,  45,
                          101, 102, 103, 104, 185, 186, 187, 188, 200};
constexpr long kBoth[] = {11, 12, 13, 14, 38};

bool holds(std::span<const long> list, long s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// A side's (or both sides') warmest MDMT and its governing slot.
struct Governing {
    float mdmt = kNoMdmt;
    long slot = 0;
    void take(float f, long s) {
        if (f >= mdmt) {
            mdmt = f;
            slot = s;
        }
    }
};

// The neck slot of a nozzle part, 0 for a slot that is no nozzle part: necks, dome parts,
// flanges and pads (61 to 100), boltings (131 to 140), and the lap-joint stub ends, dome
// cylinders and their pads (141 to 170), each in runs of ten by nozzle.
long nozzleNeckOf(long s) {
    if (s >= slot::NozzleNeck(1) && s <= slot::NozzlePad(slot::kNozzles))
        return slot::NozzleNeck(1) + (s - slot::NozzleNeck(1)) % slot::kNozzles;
    if (s >= slot::NozzleBolting(1) && s <= slot::NozzleDomePad(slot::kNozzles))
        return slot::NozzleNeck(1) + (s - slot::NozzleBolting(1)) % slot::kNozzles;
    return 0;
}

class MdmtReport {
  public:
    MdmtReport(Engine& e, std::string_view pageCode)
        : e_(e),
          code_(pageCode),
          noBundle_(
              code::is(e.master.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle)) {
        const float head = in(in::RearHeadType);
        lists_ = head == static_cast<float>(code::value(code::RearHead::S)) ||
                         head == static_cast<float>(code::value(code::RearHead::T))
                     ? SideLists{kShellST, kTubeST, kBothST}
                     : SideLists{kShell, kTube, kBoth};
    }

    void run() {
        read();
        for (const Entry& k : entries_) {
            const float f = k.final();
            if (f >= unit_) unit_ = f;
            MDMTGR(k.slot, f);
            if (both_.mdmt >= shell_.mdmt) shell_ = both_;
            if (both_.mdmt >= tube_.mdmt) tube_ = both_;
        }
        std::vector<const Entry*> governing;
        for (const Entry& k : entries_)
            if (k.final() == unit_ && governing.size() < kMaxGoverning) governing.push_back(&k);
        const float unitMdmt = governing.empty() ? 0.f : unit_;

        NEWPAG(e_, 0, 0);
        writeGoverning(governing);
        const int pages = pageCount();
        const bool tubeSide = !noBundle_;
        if (code_.starts_with("DO") || e_.report.nav.reply.c[0] == '4') {
            componentTable(pages);
            if (!entries_.empty()) unitPage(tubeSide);
        }
        ratioTable(pages);
        writeSideMdmt("MDMTSS", in::ShellSideSpecifiedMdmt, sideMdmt(shell_, unitMdmt));
        if (tubeSide) writeSideMdmt("MDMTTS", in::TubeSideSpecifiedMdmt, sideMdmt(tube_, unitMdmt));
        warn(shell_, in::ShellSideSpecifiedMdmt, in::ShellSideFluidTemp1, in::ShellSideFluidTemp2);
        warn(tube_, in::TubeSideSpecifiedMdmt, in::TubeSideFluidTemp1, in::TubeSideFluidTemp2);
    }

  private:
    float in(long id) const { return e_.input.cell(id); }

    // Key 130: the entries up to the first whose slot word is 0.
    void read() {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, mdmtrec::kRecords, mdmtrec::Key, status);
        for (long k = 1; k <= mdmtrec::kEntries; ++k) {
            const auto w = [&](long word) { return e_.store.in(mdmtrec::word(k, word)); };
            if (w(mdmtrec::Slot) == 0.f) break;
            Entry x;
            x.mdmt = w(mdmtrec::Mdmt);
            x.curve = toInt(w(mdmtrec::Curve));
            x.exempt = w(mdmtrec::Slot) < 0.f;
            x.slot = std::labs(toInt(w(mdmtrec::Slot)));
            x.ratio = w(mdmtrec::Ratio);
            x.reduction = w(mdmtrec::Reduction);
            entries_.push_back(x);
        }
    }

    // MDMTGR: the entry counts for each side list that holds its slot; a nozzle part for the
    // side its nozzle sits on; a part no list holds for both sides. A unit without a tube
    // bundle has its shell side only: its covers, head cylinders and their flanges count
    // there.
    void MDMTGR(long s, float f) {
        if (const long neck = nozzleNeckOf(s); neck > 0) {
            const float location = e_.master.M(cells::nozzle::NozzleLocation, neck);
            const bool shellSide = noBundle_ || (location >= static_cast<float>(kShellLocationLow) &&
                                                 location <= static_cast<float>(kShellLocationHigh));
            (shellSide ? shell_ : tube_).take(f, s);
            return;
        }
        const bool shell = holds(lists_.shell, s), tube = holds(lists_.tube, s),
                   both = holds(lists_.both, s);
        if (shell || (tube && noBundle_)) shell_.take(f, s);
        if (tube) tube_.take(f, s);
        if (both || !(shell || tube)) both_.take(f, s);
    }

    int pageCount() const {
        const int n = static_cast<int>(static_cast<float>(entries_.size()) / kRowsPerPage + 0.99f);
        return std::max(n, 1);
    }
    const Entry* entry(int page, int row) const {
        const std::size_t k = static_cast<std::size_t>(kRowsPerPage * (page - 1) + row);
        return k <= entries_.size() ? &entries_[k - 1] : nullptr;
    }
    std::string_view name(long s) const { return CompName(e_, static_cast<int>(s)); }
    std::string_view note(int number) const {
        return VocabText("V_VVOD", e_.report.vocab.setD.c, kNoteSection, number);
    }
    static std::string letter(char c) { return std::string(1, c); }

    void writeGoverning(const std::vector<const Entry*>& governing) {
        std::string names, curves;
        std::vector<float> temps;
        for (const Entry* k : governing) {
            std::string n(name(k->slot).substr(0, kNameWidth));
            n.resize(kNameWidth, ' ');
            names += n;
            curves += k->curveLetter();
            temps.push_back(k->final());
        }
        const auto count = static_cast<std::int32_t>(governing.size());
        WriteResultTextList(e_, "ArMDMTCompName", names, kNameWidth, count);
        // Every element, so that a governing MDMT of exactly 0 is not lost.
        WriteResultRealArray(e_, "ArMDMTemp", temps);
        WriteResultTextList(e_, "ArMDMTCurve", curves, 1, count);
    }

    void show(PageLine& page, int p, std::string_view first, std::string_view other) {
        const std::string_view key = p == 1 || p == 4 ? first : other;
        page.handOver(key, e_.report.nav.reply.c);
    }

    // The MDMT of every component, 15 rows a page.
    void componentTable(int pages) {
        const bool normalized = in(in::NormalizedOption) == kOptionOn ||
                                e_.run.rc(rc::NormalizedLabel) == kOptionOn;
        const bool unitPwht = in(in::UnitPwhtDone) == kOptionOn;
        int missing = 0;
        PageLine page(e_, code_);
        for (int p = 1; p <= pages; ++p) {
            page.start();
            if (normalized)
                page.text("W00L70", note(kNormalizedNote));
            else
                page.text("W00L01", " ");
            page.text("W00L08", "UCS-66.1").unit("D00L11");
            for (int j = 1; j <= kRowsPerPage; ++j) {
                const Entry* k = entry(p, j);
                if (!k) {
                    int blanks = 8;
                    if (++missing == 2 && unitPwht) {
                        page.text("W00L26", note(kPwhtNote));
                        blanks = 7;
                    }
                    for (int b = 0; b < blanks; ++b) page.token("B00");
                    continue;
                }
                page.text("W00L24", name(k->slot))
                    .text("W00L01", letter(k->curveLetter()))
                    .value("F00L0000", k->mdmt)
                    .text("W00L01", k->exempt ? "+" : " ");
                // A ratio that was worked is shown with its reduction, also when the -55 F
                // (-155 F) limit cut that to 0; the final MDMT is shown for every component.
                if (k->ratio > 0.f)
                    page.value("F00L2200", k->ratio).value("F00L0000", k->reduction);
                else
                    page.token("S00L01-").token("S00L01-");
                page.value("F00L0000", k->final());
                page.text("W00L01", k->final() == unit_ ? "*" : " ");
            }
            page.integer("I00L", p).integer("I00L", pages);
            show(page, p, "V_MA0101", "V_MA0102");
        }
    }

    float ratioValue(int array, long s) const {
        return s >= 1 && s <= MasterArray::kSlots ? e_.closing.mdmtRatios.at(array, s) : 0.f;
    }

    // The quantities of the coincident ratio of every component, 15 rows a page.
    void ratioTable(int pages) {
        ReportPageBreak(e_);
        PageLine page(e_, code_);
        for (int p = 1; p <= pages; ++p) {
            page.start();
            for (int j = 1; j <= kRowsPerPage; ++j) {
                const Entry* k = entry(p, j);
                if (!k) {
                    for (int b = 0; b < 9; ++b) page.token("B00");
                    continue;
                }
                const long s = k->slot;
                page.text("W00L24", name(s));
                // A ratio is shown whenever its terms were formed, 1 and above included.
                const float stress = ratioValue(mdmtratio::StressRatio, s);
                if (ratioValue(mdmtratio::Required, s) > 0.f &&
                    ratioValue(mdmtratio::Nominal, s) > 0.f)
                    page.value(ratioToken(stress), stress)
                        .value("E00L4200", ratioValue(mdmtratio::Required, s))
                        .value("E00L2200", ratioValue(mdmtratio::Efficiency, s))
                        .value("E00L8200", ratioValue(mdmtratio::Nominal, s))
                        .value("E00L8300", ratioValue(mdmtratio::Corrosion, s));
                else
                    for (int d = 0; d < 5; ++d) page.token("S00L01-");
                const float pressure = ratioValue(mdmtratio::PressureRatio, s);
                if (ratioValue(mdmtratio::Mawp, s) > 0.f)
                    page.value(ratioToken(pressure), pressure)
                        .value("E00L1200", ratioValue(mdmtratio::Pressure, s))
                        .value("E00L1200", ratioValue(mdmtratio::Mawp, s));
                else
                    page.token("S00L01-").token("S00L01-").token("S00L01-");
            }
            if (p == 1 || p == 4) ReportTocBreak(e_);
            show(page, p, "V_MA0070", "V_MA0071");
        }
    }

    // A ratio's token: two decimals where the ratio field holds them, fewer for a ratio of a
    // part far beyond its rule (a stress ratio of 170.5 still prints whole in its field).
    static const char* ratioToken(float ratio) {
        const float a = std::fabs(ratio);
        if (a < 100.f) return "F00L2200";
        if (a < 1000.f) return "F00L2100";
        return "F00L2000";
    }

    // The MDMT of a side: the warmest of its parts (a part of both sides counts for each);
    // the unit's where the side has no part with an MDMT.
    static float sideMdmt(const Governing& side, float unitMdmt) {
        return side.slot != 0 ? side.mdmt : unitMdmt;
    }

    // The MDMT of the unit, side by side: each side's MDMT with the part that governs it, and
    // the MDMT the job specifies for the side (inputs 1716 and 1717); the results' MDMTSS and
    // MDMTTS carry the specified one where given, else the side's.
    void unitPage(bool tubeSide) {
        PageLine page(e_, code_);
        page.start().unit("D00L11");
        sideLine(page, shell_, in::ShellSideSpecifiedMdmt);
        if (tubeSide)
            sideLine(page, tube_, in::TubeSideSpecifiedMdmt);
        else
            page.dash().dash().dash();
        page.handOver("V_MA0166", e_.report.nav.reply.c);
    }

    void sideLine(PageLine& page, const Governing& side, long specifiedId) {
        if (side.slot != 0)
            page.value("F00L0000", side.mdmt).text("W00L24", name(side.slot));
        else
            page.dash().dash();
        const float specified = in(specifiedId);
        if (specified != 0.f)
            page.value("F00L0000", specified);
        else
            page.dash();
    }

    // The side's MDMT: the one specified, else the side's own. Written also when it is 0, as
    // long as the unit has MDMT entries or the side's MDMT is given.
    void writeSideMdmt(std::string_view key, long specifiedId, float computed) {
        const float specified = in(specifiedId);
        if (entries_.empty() && specified == 0.f) return;
        WriteResultRealAlways(e_, key, specified != 0.f ? specified : computed);
    }

    void warn(const Governing& side, long specifiedId, long temp1, long temp2) {
        if (side.mdmt < 0.f) {
            float colder = side.mdmt;
            bool found = false;
            for (const long id : {temp1, temp2})
                if (in(id) < side.mdmt) {
                    colder = in(id);
                    found = true;
                }
            if (found) PUTMSG(e_, code::msgno::OperatingBelowMdmt, msg::Warning, 0, 0, 0,
                              side.mdmt, colder);
        }
        // Each side's is told, also where one part governs both sides (a tubesheet): the
        // message names the side by the input of its specified MDMT.
        const float specified = in(specifiedId);
        if (specified != 0.f && side.mdmt != 0.f && specified < side.mdmt) {
            e_.run.rc(rc::CurrentComponent) = static_cast<float>(side.slot);
            PostEach(e_, code::msgno::SpecifiedBelowMdmt, msg::Warning, side.slot,
                     static_cast<float>(specifiedId), side.mdmt);
        }
    }

    Engine& e_;
    std::string code_;
    const bool noBundle_;
    SideLists lists_;
    std::vector<Entry> entries_;
    float unit_ = kNoMdmt;
    Governing shell_, tube_, both_;
};

}  // namespace

void RMDMT(Engine& e, std::string_view pageCode, std::int32_t) {
    MdmtReport(e, pageCode).run();
}

}  // namespace kalvo
