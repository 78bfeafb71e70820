// The MAWP summary for the host: the rows of the MAWP table whose MAWP or MAP governs a
// side, the MAWP of every slot, and per side the design pressure with the governing MAWP
// and MAP. The governing MAWP of each side is kept for the fixed-tubesheet report, and a
// governing pressure below the design pressure of its side is warned of.
//
// Each row is composed as an 80-character line of the summary layout, from which the
// governing rows take their name, side letter and marks.

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "closing/mawp_table.h"
#include "closing/mawp_unit.h"
#include "closing/steps.h"
#include "core/cells/side_conditions.h"
#include "core/cells/tubesheet.h"
#include "core/input_ids.h"
#include "core/slots.h"
#include "engine.h"
#include "report/linewriters.h"
#include "run/messages.h"
#include "run/results.h"

namespace kalvo {

namespace {

using code::SideClass;

constexpr std::size_t kMostGoverning = 25;  // a later governing row takes the place of the last
constexpr std::size_t kNameWidth = 24;
// Places on the summary line (from 1) that the governing rows read.
constexpr std::size_t kSideAt = 28, kDesignMarkAt = 54, kAmbientMarkAt = 79;
constexpr float kDesignPressureMargin = 0.1f;  // closer to the design pressure is no warning
constexpr float kDifferentialDesign = 2.f;     // input 101: design for the pressure difference

// The governing rows as the result lists carry them.
struct Governing {
    std::size_t count = 0;
    std::string names, sides, designMarks, ambientMarks;
    std::array<float, kMostGoverning> designTemp{}, designStress{}, mawp{};
    std::array<float, kMostGoverning> ambientTemp{}, ambientStress{}, map{};
};

class Summary {
  public:
    explicit Summary(Engine& e) : e_(e), t_(BuildMawpTable(e)) {}

    void run() {
        for (const MawpRow& r : t_.rows) row(r);
        results();
    }

  private:
    float at(int array, long s) const { return e_.mawp.at(array, s); }

    // The row's summary line; the row governs when it was given a mark.
    void row(const MawpRow& r) {
        std::array<char, 80> line{};
        const std::string name(MawpRowName(e_, r));
        WRTOK(e_, 0, "5", 0, line, 0, "W01L24", 0, name, 0, "S36R01-", 0, "S44R01-", 0,
              "S52R01-", 0, "S61R01-", 0, "S69R01-", 0, "S77R01-", 0);
        if ((r.side == SideClass::Shell || r.side == SideClass::Tube) && !t_.merged) {
            const std::string letter(1, SideLetter(e_, r.side));
            WRTOK(e_, 0, "6", 0, line, 0, "C28L01", 0, letter, 0);
        }
        // A component not designed governs nothing.
        if (r.notDesigned) return;
        const auto& n = t_.minima;
        const char designMark = pressure(line, r.slot, mawp::DesignTemp, mawp::DesignStress,
                                         mawp::Design, {"E35C1100", "E53R1200", "E44C1200",
                                                        "W52C04", "S54R01*", "S54R01+"},
                                         n.shellMawp, n.tubeMawp, r.side);
        const char ambientMark = pressure(line, r.slot, mawp::AmbientTemp, mawp::AmbientStress,
                                          mawp::Ambient, {"E61C1100", "E78R1200", "E69C1200",
                                                          "W77C04", "S79R01*", "S79R01+"},
                                          n.shellMap, n.tubeMap, r.side);
        if (designMark == ' ' && ambientMark == ' ') return;
        if (g_.count < kMostGoverning) ++g_.count;
        const std::size_t k = g_.count - 1;
        const auto charAt = [&line](std::size_t c) { return line[c - 1]; };
        g_.names.resize(k * kNameWidth);
        g_.names.append(line.data(), kNameWidth);
        g_.sides.resize(k);
        g_.sides.push_back(charAt(kSideAt));
        g_.designMarks.resize(k);
        g_.designMarks.push_back(charAt(kDesignMarkAt));
        g_.ambientMarks.resize(k);
        g_.ambientMarks.push_back(charAt(kAmbientMarkAt));
        g_.designTemp[k] = at(mawp::DesignTemp, r.slot);
        g_.designStress[k] = at(mawp::DesignStress, r.slot);
        g_.mawp[k] = at(mawp::Design, r.slot) * t_.factor;
        g_.ambientTemp[k] = at(mawp::AmbientTemp, r.slot);
        g_.ambientStress[k] = at(mawp::AmbientStress, r.slot);
        g_.map[k] = at(mawp::Ambient, r.slot) * t_.factor;
    }

    // The tokens of one pressure column group: temperature and pressure, allowable stress,
    // missing-pressure text, lowest-of-the-shell-side mark, lowest-of-the-tube-side mark.
    struct Tokens {
        const char *temp, *pressure, *stress, *missing, *shellMark, *tubeMark;
    };

    // Composes the group's values and mark; returns the mark placed (a blank for none).
    char pressure(std::array<char, 80>& line, long s, int temp, int stress, int p,
                  const Tokens& k, float shellMinimum, float tubeMinimum, SideClass side) {
        if (at(p, s) > 0.f) {
            WRTOK(e_, 0, "6", 0, line, 0, k.temp, at(temp, s), k.pressure, at(p, s) * t_.factor);
            if (at(stress, s) > 0.f) WRTOK(e_, 0, "6", 0, line, 0, k.stress, at(stress, s));
        } else {
            const std::string missing(MissingPressureText(e_));
            WRTOK(e_, 0, "6", 0, line, 0, k.missing, 0, missing, 0);
        }
        const char mark = MawpMark(t_, side, at(p, s), shellMinimum, tubeMinimum);
        if (mark != ' ')
            WRTOK(e_, 0, "6", 0, line, 0, mark == '+' ? k.tubeMark : k.shellMark, 0);
        return mark;
    }

    // A minimum times F; 0 for a side without any (the list writer leaves it out).
    float printed(float minimum) const {
        return minimum == MawpMinima::kNoMinimum ? 0.f : minimum * t_.factor;
    }

    void results() {
        const std::size_t c = g_.count;
        const auto list = [c](const auto& a) { return std::span<const float>(a.data(), c); };
        WriteResultTextList(e_, "ArMAWPCompName", g_.names, kNameWidth,
                            static_cast<std::int32_t>(c));
        WriteResultTextList(e_, "ArMAWPSide", g_.sides, 1, static_cast<std::int32_t>(c));
        WriteResultRealArray(e_, "ArMAWPDesTemp", list(g_.designTemp));
        WriteResultRealArray(e_, "ArMAWPDesStress", list(g_.designStress));
        WriteResultRealFlagArray(e_, "ArMAWPDesign", list(g_.mawp), g_.designMarks);
        std::array<float, slot::kCount> every{};
        for (long s = 1; s <= slot::kCount; ++s)
            every[static_cast<std::size_t>(s - 1)] = at(mawp::Design, s);
        WriteResultRealList(e_, "ArMAWPDesignAll", every);
        WriteResultRealArray(e_, "ArMAWPAmbTemp", list(g_.ambientTemp));
        WriteResultRealArray(e_, "ArMAWPAmbStress", list(g_.ambientStress));
        WriteResultRealFlagArray(e_, "ArMAWPAmbient", list(g_.map), g_.ambientMarks);

        const auto& n = t_.minima;
        auto& m = e_.master;
        const float shellDesign = m.M(cells::side::DesignPressure, slot::ShellSide);
        const float tubeDesign = m.M(cells::side::DesignPressure, slot::TubeSide);
        // The shell side's MAWP is the unit's: the tubes' external rating bounds it too.
        const UnitMawp unit = BuildUnitMawp(e_, t_);
        const std::array<float, 3> shell = {shellDesign, unit.shell.mawp, printed(n.shellMap)};
        const std::array<float, 3> tube = {tubeDesign, printed(n.tubeMawp), printed(n.tubeMap)};
        WriteResultRealList(e_, "MAWPSumShl", shell);
        WriteResultRealList(e_, "MAWPSumTube", tube);
        m.M(cells::tubesheet::ShellSideGoverningMawp) = shell[1];
        m.M(cells::tubesheet::TubeSideGoverningMawp) = tube[1];

        // A side whose MAWP is below its design pressure cannot carry it: the part that
        // governs the side is named with the MAWP and the design pressure, and the run is no
        // clean one. Warning 717 stays for what that leaves: a MAP below the design pressure,
        // or a MAWP below it on a side whose N/D part is named by an Error.
        // A unit without a tube bundle has one space: one Warning at most, the shell side's
        // where its design pressure is above the MAWP, else the tube side's.
        const float difference = std::fabs(shellDesign - tubeDesign);
        const bool shellNamed =
            sideBelow(unit.shell, difference, code::msgno::ShellSideMawpBelowDesign);
        const bool tubeNamed =
            t_.merged && shellNamed
                ? true
                : sideBelow(unit.tube, difference, code::msgno::TubeSideMawpBelowDesign);
        if ((!shellNamed && (below(shell[1], mawpDesign(unit.shell, difference)) ||
                             below(shell[2], shellDesign))) ||
            (!tubeNamed && (below(tube[1], mawpDesign(unit.tube, difference)) ||
                            below(tube[2], tubeDesign))))
            PUTMSG(e_, code::msgno::SideMawpBelowDesign, msg::Warning);
    }

    // The pressure a side's MAWP is held against: the side's design pressure; under the
    // differential-pressure design (input 101 = 2) a tubesheet that governs is designed for
    // the difference of the sides' design pressures, and its MAWP is such a difference.
    float mawpDesign(const UnitSideMawp& s, float difference) const {
        const bool differential = e_.input.cell(in::GeneralValue101) == kDifferentialDesign;
        const bool tubesheet =
            s.mawpSlot >= slot::FrontTubesheet && s.mawpSlot <= slot::RearSecondPlate;
        return differential && tubesheet ? difference : s.design;
    }

    // Posts the side's message on the part that governs its MAWP when the MAWP is below the
    // pressure it is held against; a side with a part not designed has no MAWP to compare.
    bool sideBelow(const UnitSideMawp& s, float difference, std::int64_t message) {
        const float design = mawpDesign(s, difference);
        if (!s.notDesigned.empty() || s.mawpSlot == 0 || !below(s.mawp, design)) return false;
        PostEach(e_, message, msg::Warning, s.mawpSlot, s.mawp, design);
        e_.run.belowDesignPressure = true;
        return true;
    }

    // A governing pressure below the design pressure by more than the margin.
    static bool below(float pressure, float design) {
        return pressure > 0.f && pressure < design &&
               std::fabs(design - pressure) > kDesignPressureMargin;
    }

    Engine& e_;
    MawpTable t_;
    Governing g_;
};

}  // namespace

void EXMAWP(Engine& e) {
    Summary(e).run();
}

}  // namespace kalvo
