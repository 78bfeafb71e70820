// The unit's maximum allowable pressures per side, and their page under the MAWP table.

#include "closing/mawp_unit.h"

#include <string>
#include <string_view>

#include "core/cells/rearjoint.h"
#include "core/cells/side_conditions.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/notdesigned.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "run/messages.h"

namespace kalvo {

namespace {

using code::SideClass;

constexpr std::string_view kUnitPage = "V_MA0082";
// What the page prints after the tubes' name where their external rating governs.
constexpr std::string_view kExternalRating = ", external pressure";
// What it prints after the name of the part that leaves a side without a MAWP.
constexpr std::string_view kNotDesigned = ", not designed";
// The legend lines of N/D and N/A (summary vocabulary, 80-character section).
constexpr int kLegendSection = 1, kNotDesignedLegend = 163, kNotRatedLegend = 164;
constexpr float kNoPressureAbove = 1e25f;  // the table prints a pressure above it as missing

bool onShellSide(const MawpTable& t, const MawpRow& r) {
    return t.merged || r.side == SideClass::Shell || r.side == SideClass::Both;
}

bool onTubeSide(const MawpTable& t, const MawpRow& r) {
    return t.merged || r.side == SideClass::Tube || r.side == SideClass::Both;
}

// The part carries the Error that stopped it (posted on it, or a value its own material
// lacks), rather than following another part's.
bool stoppedByItsOwnError(const Engine& e, long slot) {
    if (lackingValue(e, slot).has_value()) return true;
    const std::int64_t why = designStoppedBy(e, slot);
    return why != 0 && MessagePosted(e, slot, why);
}

// A tubesheet belongs to both sides: left undesigned, it leaves neither with a MAWP.
bool tubesheet(const MawpRow& r) {
    return r.slot >= slot::FrontTubesheet && r.slot <= slot::RearSecondPlate;
}

// The side's values from the table: the minima (0 where the side has none), the first row
// that carries each minimum, and the first part of the side that was not designed.
UnitSideMawp side(const Engine& e, const MawpTable& t, bool shell) {
    UnitSideMawp s;
    const MawpMinima& n = t.minima;
    const float mawp = shell ? n.shellMawp : n.tubeMawp;
    const float map = shell ? n.shellMap : n.tubeMap;
    s.design = e.master.M(cells::side::DesignPressure, shell ? slot::ShellSide : slot::TubeSide);
    if (mawp != MawpMinima::kNoMinimum) s.mawp = mawp * t.factor;
    if (map != MawpMinima::kNoMinimum) s.map = map * t.factor;
    // The part named is the first one an Error of its own stopped (a kettle shell without
    // its material, not the reducer or nozzle that follows it); else the first row not
    // designed.
    std::string followsAnother;
    for (const MawpRow& r : t.rows) {
        const bool ofSide = shell ? onShellSide(t, r) : onTubeSide(t, r);
        if (r.notDesigned) {
            if ((ofSide || tubesheet(r)) && s.notDesigned.empty()) {
                if (stoppedByItsOwnError(e, r.slot))
                    s.notDesigned = MawpRowName(e, r).append(kNotDesigned);
                else if (followsAnother.empty())
                    followsAnother = MawpRowName(e, r).append(kNotDesigned);
            }
            continue;
        }
        if (!ofSide) continue;
        if (s.mawpBy.empty() && s.mawp > 0.f && e.mawp.at(mawp::Design, r.slot) == mawp) {
            s.mawpBy = MawpRowName(e, r);
            s.mawpSlot = r.nameSlot;  // a second entry's row names the part it follows
        }
        if (s.mapBy.empty() && s.map > 0.f && e.mawp.at(mawp::Ambient, r.slot) == map)
            s.mapBy = MawpRowName(e, r);
    }
    if (s.notDesigned.empty()) s.notDesigned = followsAnother;
    return s;
}

}  // namespace

UnitMawp BuildUnitMawp(const Engine& e, const MawpTable& t) {
    UnitMawp u{side(e, t, true), side(e, t, false)};
    // The tubes' allowable external pressure where they were rated under the shell side's
    // pressure: the summary of the cylinders keeps it in the pressure unit (bar in an SI
    // job), the unit of the side's MAWP here. A shell side without any rated part keeps no
    // MAWP.
    const float external = t.merged ? 0.f : e.master.M(cells::rearjoint::TubeMaxPressCopy);
    if (external > 0.f && u.shell.mawp > 0.f && external < u.shell.mawp) {
        u.shell.mawp = external;
        u.shell.mawpBy = std::string(trimRight(CompName(e, static_cast<int>(slot::Tubes))))
                             .append(kExternalRating);
        u.shell.mawpSlot = slot::Tubes;
    }
    return u;
}

namespace {

class UnitPage : public BasicPageLine<UnitPage> {
  public:
    using BasicPageLine::BasicPageLine;

    // A side's design pressure, its MAWP and the part that governs it. A side with a part
    // left undesigned has no MAWP: its MAWP prints N/D and the part is named.
    UnitPage& mawpLine(const UnitSideMawp& s) {
        value("E00L1200", s.design);
        if (!s.notDesigned.empty())
            return text("W00L04", NotDesignedText(engine())).text("W00L40", s.notDesigned);
        return pressure(s.mawp, s.mawpBy);
    }

    UnitPage& mapLine(const UnitSideMawp& s) {
        if (!s.notDesigned.empty())
            return text("W00L04", NotDesignedText(engine())).text("W00L40", s.notDesigned);
        return pressure(s.map, s.mapBy);
    }

  private:
    UnitPage& pressure(float p, const std::string& by) {
        if (!(p > 0.f)) return text("W00L04", MissingPressureText(engine())).dash();
        return value("E00L1200", p).text("W00L40", by.empty() ? std::string(kDash) : by);
    }
};

// Whether the table or the unit's lines print N/D, and whether they print N/A: the legend
// explains what the page shows.
struct Shown {
    bool notDesigned = false, notRated = false;
};

Shown shown(const Engine& e, const MawpTable& t, const UnitMawp& u) {
    Shown s;
    const auto missing = [&t](float p) { return !(p > 0.f) || p * t.factor > kNoPressureAbove; };
    for (const MawpRow& r : t.rows) {
        if (r.notDesigned) {
            s.notDesigned = true;
            continue;
        }
        if (missing(e.mawp.at(mawp::Design, r.slot)) || missing(e.mawp.at(mawp::Ambient, r.slot)))
            s.notRated = true;
    }
    for (const UnitSideMawp* x : {&u.shell, &u.tube})
        if (x->notDesigned.empty() && (!(x->mawp > 0.f) || !(x->map > 0.f))) s.notRated = true;
    return s;
}

}  // namespace

void WriteUnitMawpPage(Engine& e, std::string_view pageCode, const MawpTable& t) {
    // A table without rows has no unit to sum up.
    if (t.rows.empty()) return;
    const UnitMawp u = BuildUnitMawp(e, t);
    const Shown legend = shown(e, t, u);
    const auto line = [&e](bool show, int text) {
        return show ? trimRight(VocabText("V_VVOS", e.report.vocab.setS.c, kLegendSection, text))
                    : std::string_view{};
    };
    UnitPage page(e, pageCode);
    page.start();
    for (int k = 0; k < 2; ++k) page.unit("D00L43");
    page.mawpLine(u.shell).mawpLine(u.tube);
    page.unit("D00L43");
    page.mapLine(u.shell).mapLine(u.tube);
    page.text("W00L80", line(legend.notDesigned, kNotDesignedLegend))
        .text("W00L80", line(legend.notRated, kNotRatedLegend));
    page.show(kUnitPage);
}

}  // namespace kalvo
