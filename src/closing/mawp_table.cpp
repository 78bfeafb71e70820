// The MAWP table: the lowest MAWP and MAP of each side, the rows of the pressure-bearing
// components with their marks, and the report pages that show them, fourteen rows a page.
//
// The minima take every component of a side (the MAP of a row without a MAWP too), the tube-side entries of the tubesheets
// (124, 125) included, and the tubesheets' own entries (11 to 14) on the shell side: a
// tubesheet's shell-side MAWP never lowers the tube-side minimum, so that every minimum
// belongs to a row that shows it (the opening of a nozzle part without a pad included: its
// allowable pressure by the area balance has a row of its own). The report pages and the
// summary results use the same minima and mark the same rows.

#include "closing/mawp_table.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "closing/mawp_unit.h"
#include "closing/steps.h"
#include "closing/testpressures.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/notdesigned.h"
#include "materials/missing.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"

namespace kalvo {

namespace {

using code::SideClass;

// The texts of the table in the summary vocabulary set (4-character section).
constexpr int kShortTextSection = 5;
constexpr int kShellLetterText = 31, kTubeLetterText = 32, kMissingPressureText = 33;
// The word after the name of a nozzle part on the row of its opening (12-character section).
constexpr int kShortNameSection = 4, kOpeningText = 19, kNeckText = 20;
constexpr std::size_t kRowNameWidth = 24;

// The second pressure entries and the slot each follows in the table.
struct SecondEntry {
    long follows, entry;
};
constexpr SecondEntry kSecondEntries[] = {
    {slot::FrontJointBolting, slot::BoltingSecondEntry},
    {slot::RearCover, slot::RearCoverSecondEntry},
    {slot::RearCoverFlange, slot::RearCoverFlangeSecondEntry},
    {slot::FrontTubesheet, slot::FrontTshTubeEntry},
    {slot::RearTubesheet, slot::RearTshTubeEntry},
};

bool isSecondEntry(long s) {
    return s >= slot::BoltingSecondEntry && s <= slot::RearTshTubeEntry;
}

// The tube-side entry of a tubesheet: a tubesheet left undesigned is N/D on both sides, also
// when its analysis never ran to give the entry a pressure.
bool tubesheetEntry(long s) {
    return s == slot::FrontTshTubeEntry || s == slot::RearTshTubeEntry;
}

// Whether the component that nozzle n sits on was left undesigned (for a value its material
// lacks, or by an Error that stopped it, such as a shell without a material): without the
// host's wall the opening has no area balance, so neither the neck nor its pad can be rated.
bool hostNotDesigned(const Engine& e, long n) {
    const long neck = slot::NozzleNeck(n);
    const long host = toInt(e.master.M(cells::nozzle::Host, neck));
    return host != neck && notDesignedComponent(e, host);
}

// Whether the component of slot s (for a second entry: the component it follows) was left
// undesigned for a value its material lacks. A reinforcing pad (or the opening without a
// pad) is not designed when its nozzle part is not; a nozzle neck and its pad are not when
// the component the nozzle sits on is not.
bool notDesigned(const Engine& e, long s) {
    s = MawpEntryComponent(s);
    if (notDesignedComponent(e, s)) return true;
    for (long n = 1; n <= slot::kNozzles; ++n) {
        if (s == slot::NozzleNeck(n)) return hostNotDesigned(e, n);
        if (s == slot::NozzlePad(n))
            return notDesignedComponent(e, slot::NozzleNeck(n)) || hostNotDesigned(e, n);
        if (s == slot::NozzleDomePad(n)) return lackingValue(e, slot::NozzleDome(n)).has_value();
    }
    return false;
}

}  // namespace

long MawpEntryComponent(long s) {
    if (isSecondEntry(s))
        for (const SecondEntry& x : kSecondEntries)
            if (x.entry == s) return x.follows;
    return s;
}

namespace {

class TableBuilder {
  public:
    explicit TableBuilder(const Engine& e)
        : e_(e), m_(e.master), sides_(SlotSideTable(SideTableUser::MawpSummary)) {
        const float kind = m_.M(cells::general::ExchangerKind);
        t_.merged = code::is(kind, code::ExchangerKind::NoBundle);
        floatingHead_ = code::is(kind, code::ExchangerKind::FloatingHead) ||
                        code::is(kind, code::ExchangerKind::FloatingHeadOther);
        t_.factor = PressureUnitFactor(m_.M(cells::general::UnitSystem));
    }

    MawpTable build() {
        for (long s = 1; s <= slot::kCount; ++s) visit(s);
        // A side with a pressure part left undesigned has no lowest MAWP or MAP: a number
        // from its other parts would stand for a side not wholly rated.
        MawpMinima& n = t_.minima;
        if (n.shellNotDesigned) n.shellMawp = n.shellMap = MawpMinima::kNoMinimum;
        if (n.tubeNotDesigned) n.tubeMawp = n.tubeMap = MawpMinima::kNoMinimum;
        if (t_.merged) {
            n.shellNotDesigned = n.tubeNotDesigned = n.shellNotDesigned || n.tubeNotDesigned;
            n.shellMawp = n.tubeMawp = std::min(n.shellMawp, n.tubeMawp);
            n.shellMap = n.tubeMap = std::min(n.shellMap, n.tubeMap);
        }
        // The classes of the marks: the tubesheets' own entries on the shell side, their
        // tube-side entries on the tube side.
        for (long s = slot::FrontTubesheet; s <= slot::RearSecondPlate; ++s)
            sides_(s) = code::value(SideClass::Shell);
        for (long s : {slot::FrontTshTubeEntry, slot::RearTshTubeEntry})
            sides_(s) = code::value(SideClass::Tube);
        rows();
        return t_;
    }

  private:
    float mawp(int array, long s) const { return e_.mawp.at(array, s); }
    // A rating was worked for the entry (its pressure may be none, its part then not rated).
    bool rated(long s) const {
        return mawp(mawp::Design, s) != 0.f || mawp(mawp::DesignStress, s) != 0.f;
    }
    SideClass side(long s) const { return static_cast<SideClass>(sides_(s)); }

    void visit(long s) {
        const bool entry = isSecondEntry(s);
        // A part left undesigned counts whether or not it holds a material (a shell whose
        // material the job leaves out).
        const bool undesigned = notDesigned(e_, s);
        if (!entry && (sides_(s) == code::value(SideClass::None) ||
                       !(SlotHasPressurePart(m_, s) || undesigned)))
            return;
        SideClass c = ResolveSlotSide(m_, sides_, s);
        if ((s == slot::RearCoverSecondEntry || s == slot::RearCoverFlangeSecondEntry) &&
            floatingHead_) {
            c = SideClass::Shell;
            sides_(s) = code::value(c);
        }
        MawpMinima& n = t_.minima;
        if (undesigned && (!entry || tubesheetEntry(s) || rated(s))) {
            if (c == SideClass::Shell || c == SideClass::Both) n.shellNotDesigned = true;
            if (c == SideClass::Tube || c == SideClass::Both) n.tubeNotDesigned = true;
        }
        // A row that prints a MAP bounds its side's MAP also where it has no MAWP (a part
        // rated at the test temperature only): the side is never above a row it shows.
        const bool shown = mawp(mawp::Design, s) != 0.f ||
                           (!entry && m_.M(col::Material, s) > 0.f);
        if (!shown || undesigned) return;
        if (c == SideClass::Shell || c == SideClass::Both) lower(n.shellMawp, n.shellMap, s);
        if (c == SideClass::Tube || c == SideClass::Both) lower(n.tubeMawp, n.tubeMap, s);
    }

    void lower(float& mawpMinimum, float& mapMinimum, long s) const {
        const float design = mawp(mawp::Design, s), ambient = mawp(mawp::Ambient, s);
        if (design > 0.f && design < mawpMinimum) mawpMinimum = design;
        if (ambient > 0.f && ambient < mapMinimum) mapMinimum = ambient;
    }

    // The reinforcement of an opening without a pad: its pad slot holds no material but
    // takes part in the minima with the allowable pressure of the opening's area balance
    // (shell and neck alone), so it shows as a row of its own.
    // An opening on a host left undesigned has no allowable pressure; its row shows it as
    // not designed.
    bool padlessOpening(long pad) const {
        return slot::isNozzlePad(pad) && !(m_.M(col::Material, pad) > 0.f) &&
               SlotHasPressurePart(m_, pad) && sides_(pad) > code::value(SideClass::None) &&
               (mawp(mawp::Design, pad) > 0.f || notDesigned(e_, pad));
    }

    void rows() {
        for (long s = 1; s <= slot::kCount; ++s) {
            if (isSecondEntry(s) || !(m_.M(col::Material, s) > 0.f || notDesignedComponent(e_, s)) ||
                !(sides_(s) > code::value(SideClass::None)))
                continue;
            // The opening of a nozzle part without a pad follows the part and carries its
            // name, as the second entries do.
            const long pad = s >= slot::NozzleNeck(1) && s <= slot::NozzleNeck(slot::kNozzles)
                                 ? slot::NozzlePad(s - slot::NozzleNeck(0))
                             : s >= slot::NozzleDome(1) && s <= slot::NozzleDome(slot::kNozzles)
                                 ? slot::NozzleDomePad(s - slot::NozzleDome(0))
                                 : 0;
            const float type = m_.M(col::TypeCode, s);
            const bool namedApart = s == slot::RearCover &&
                                    type >= code::kRearCoverNamedApartFirst &&
                                    type <= code::kRearCoverNamedApartLast;
            const long name = namedApart ? slot::RearCoverSecondEntry : s;
            t_.rows.push_back({s, name, side(s), notDesigned(e_, s)});
            if (pad != 0 && padlessOpening(pad))
                t_.rows.push_back({pad, s, side(pad), notDesigned(e_, pad)});
            for (const SecondEntry& x : kSecondEntries)
                if (x.follows == s &&
                    (mawp(mawp::Design, x.entry) > 0.f ||
                     ((tubesheetEntry(x.entry) || rated(x.entry)) && notDesigned(e_, s))))
                    t_.rows.push_back({x.entry, name, side(x.entry), notDesigned(e_, s)});
        }
    }

    const Engine& e_;
    const MasterArray& m_;
    SlotSides sides_;
    MawpTable t_;
    bool floatingHead_ = false;
};

}  // namespace

MawpTable BuildMawpTable(const Engine& e) {
    return TableBuilder(e).build();
}

char MawpMark(const MawpTable& t, SideClass side, float pressure, float shellMinimum,
              float tubeMinimum) {
    char mark = ' ';
    if ((side == SideClass::Shell || side == SideClass::Both) && pressure == shellMinimum)
        mark = '*';
    if ((side == SideClass::Tube || side == SideClass::Both) && pressure == tubeMinimum)
        mark = t.merged ? '*' : '+';
    return mark;
}

char SideLetter(const Engine& e, SideClass side) {
    const int text = side == SideClass::Shell  ? kShellLetterText
                     : side == SideClass::Tube ? kTubeLetterText
                                               : 0;
    if (text == 0) return ' ';
    const std::string_view t = VocabText("V_VVOS", e.report.vocab.setS.c, kShortTextSection, text);
    return t.empty() ? ' ' : t.front();
}

std::string_view MissingPressureText(const Engine& e) {
    return VocabText("V_VVOS", e.report.vocab.setS.c, kShortTextSection, kMissingPressureText);
}

std::string MawpRowName(const Engine& e, const MawpRow& row) {
    std::string name(trimRight(CompName(e, static_cast<int>(row.nameSlot))));
    // A nozzle's rows name the check that rates them, so that each can be traced to its
    // page: the neck (its wall against the wall it sits on) and the opening (the area
    // balance, with the pad on a pad's row); its flange and bolting rows say it by name.
    const bool neck = row.slot == row.nameSlot && row.slot >= slot::NozzleNeck(1) &&
                      row.slot <= slot::NozzleNeck(slot::kNozzles);
    const int check = slot::isNozzlePad(row.slot) ? kOpeningText : neck ? kNeckText : 0;
    if (check != 0) {
        const std::string_view word = trimRight(
            VocabText("V_VVOS", e.report.vocab.setS.c, kShortNameSection, check));
        if (!word.empty()) name.append(", ").append(word);
    }
    if (name.size() > kRowNameWidth) name.resize(kRowNameWidth);
    return name;
}

// ---- the report pages ---------------------------------------------------------------------

namespace {

constexpr long kRowsPerPage = 14;
constexpr int kPagesPerReportPage = 3;  // pages shown before a new report page
constexpr std::string_view kFirstPage = "V_MA0080", kNextPage = "V_MA0081";
constexpr float kNoPressureAbove = 1e25f;  // a pressure above it prints as missing
constexpr int kRowFields = 10;  // name, side, three design and three ambient values, two marks

class MawpPage : public BasicPageLine<MawpPage> {
  public:
    MawpPage(Engine& e, std::string_view code, const MawpTable& t)
        : BasicPageLine(e, code), t_(t) {}

    // The line start and the unit labels of the design and of the ambient columns.
    MawpPage& head() {
        start();
        for (int k = 0; k < 2; ++k) unit("D00L11").unit("D00L48").unit("D00L43");
        return *this;
    }

    MawpPage& row(const MawpRow& r) {
        const Engine& e = engine();
        text("W00L24", MawpRowName(e, r));
        const bool lettered = (r.side == SideClass::Shell || r.side == SideClass::Tube) &&
                              !t_.merged;
        if (lettered)
            text("C00L01", std::string(1, SideLetter(e, r.side)));
        else
            token("S00L01 ");
        const auto& n = t_.minima;
        // A component not designed has no pressures and no marks.
        if (r.notDesigned) {
            for (int k = 0; k < 2; ++k) {
                token("S00L01-").token("S00L01-").text("W00L04", NotDesignedText(engine()));
                mark(' ');
            }
            return *this;
        }
        // A row without a side has no mark, but keeps its mark fields blank: every row has
        // its ten fields, so that the rows after it stay under their columns.
        pressure(r.slot, mawp::DesignTemp, mawp::DesignStress, mawp::Design);
        mark(r.side == SideClass::None
                 ? ' '
                 : MawpMark(t_, r.side, at(mawp::Design, r.slot), n.shellMawp, n.tubeMawp));
        pressure(r.slot, mawp::AmbientTemp, mawp::AmbientStress, mawp::Ambient);
        mark(r.side == SideClass::None
                 ? ' '
                 : MawpMark(t_, r.side, at(mawp::Ambient, r.slot), n.shellMap, n.tubeMap));
        return *this;
    }

    // A blank row has the fields of a row, so that a short page fills its table whole.
    MawpPage& blankRow() {
        for (int k = 0; k < kRowFields; ++k) token("B01");
        return *this;
    }

  private:
    float at(int array, long s) const { return engine().mawp.at(array, s); }

    // Temperature, allowable stress and pressure (times F), or dash, dash and the
    // missing-pressure text.
    void pressure(long s, int temp, int stress, int p) {
        const float printed = at(p, s) * t_.factor;
        if (!(at(p, s) > 0.f) || printed > kNoPressureAbove) {
            token("S00L01-").token("S00L01-").text("W00L04", MissingPressureText(engine()));
            return;
        }
        value("E00L1100", at(temp, s));
        if (at(stress, s) > 0.f)
            value("E00L0200", at(stress, s));
        else
            token("S00L01-");
        value("E00L1200", printed);
    }

    void mark(char m) {
        token(m == '*' ? "S00L01*" : m == '+' ? "S00L01+" : "S00L01 ");
    }

    const MawpTable& t_;
};

}  // namespace

void RMAWP(Engine& e, std::string_view pageCode, std::int32_t length) {
    const std::string_view code =
        pageCode.substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(
                               length, 0, static_cast<std::int32_t>(pageCode.size()))));
    const MawpTable t = BuildMawpTable(e);
    const long count = static_cast<long>(t.rows.size());
    MawpPage page(e, code, t);
    std::string_view key = kFirstPage;
    int shown = 0;
    for (long first = 1;; first += kRowsPerPage) {
        const long last = first + kRowsPerPage - 1;
        page.head();
        for (long r = first; r <= std::min(count, last); ++r)
            page.row(t.rows[static_cast<std::size_t>(r - 1)]);
        const bool done = count <= last;
        // A page that ends short is filled with blank rows after its last row (all of its
        // rows when the table has none), up to the page's last row.
        if (done && count < last)
            for (long r = std::max(count + 1, first); r <= last; ++r) page.blankRow();
        page.show(key);
        ++shown;
        key = kNextPage;
        if (done) break;
        if (shown == kPagesPerReportPage) {
            NEWPAG(e, 0, 0);
            key = kFirstPage;
            shown = 0;
        }
    }
    WriteUnitMawpPage(e, code, t);
}

}  // namespace kalvo
