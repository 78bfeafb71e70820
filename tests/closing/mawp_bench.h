#pragma once
// What the MAWP table and summary tests set up: an engine on the built installation (the
// summary vocabulary set loaded, so that names, side letters and the missing-pressure text
// are the installed ones), a page layer that keeps the pages shown ("|" for a new report
// page), and the worked unit: US customary (F = 1), U-tube, design pressures 150 (shell
// side) and 100 (tube side), and these pressure results (design temperature, allowable
// stress, MAWP, ambient temperature, allowable stress, MAP):
//   slot 1   (shell)                300, 17100, 160, 70, 20000, 190
//   slot 2   (front head cylinder)  300, 15000, 120, 70, 20000, 160
//   slot 3   (rear head cylinder)   300, 15000, 130, 70, 20000, 150
//   slot 11  (front tubesheet)      300, 17100, 200, 70, 20000, 250
//   slot 124 (its tube-side entry)  300, 17100, 110, 70, 20000, 140
// with materials on slots 1, 2, 3 and 11.

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cells/exchanger_kind.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/slots.h"
#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "report/vocab.h"
#include "run/mawp.h"
#include "run/results.h"
#include "support/files.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"

namespace kalvo::test {

struct MawpPages final : PageLayer {
    std::vector<std::string> seq;    // page keys and "|"
    std::vector<std::string> lines;  // the value line of each page
    void showPage(std::span<const char, 4>, std::span<char, 9> key, std::string_view valueLine,
                  std::string_view, std::span<char, 6> reply) override {
        seq.emplace_back(key.data(), 8);
        lines.emplace_back(valueLine);
        reply[0] = ' ';
    }
    void reportPageBreak() override { seq.emplace_back("|"); }
    void pageHook() override {}
    std::int32_t rtfEnabled() override { return 0; }
};

struct MawpBench {
    RunTree tree;
    Engine& e = *tree.e;
    MawpPages pages;

    MawpBench() {
        tree.setPaths();
        setUsAsmeRun(e);
        VOCLOD(e, "V_VVOS", "LAN", e.report.vocab.setS.span());
        e.platform.setPages(&pages);
        M(cells::general::UnitSystem) = code::real(code::UnitSystem::UsCustomary);
        M(cells::general::ExchangerKind) = code::real(code::ExchangerKind::UTube);
        M(cells::side::DesignPressure, slot::ShellSide) = 150.f;
        M(cells::side::DesignPressure, slot::TubeSide) = 100.f;
        for (long s : {slot::Shell, slot::FrontCylinder, slot::RearCylinder, slot::FrontTubesheet})
            material(s);
        entry(slot::Shell, 300.f, 17100.f, 160.f, 70.f, 20000.f, 190.f);
        entry(slot::FrontCylinder, 300.f, 15000.f, 120.f, 70.f, 20000.f, 160.f);
        entry(slot::RearCylinder, 300.f, 15000.f, 130.f, 70.f, 20000.f, 150.f);
        entry(slot::FrontTubesheet, 300.f, 17100.f, 200.f, 70.f, 20000.f, 250.f);
        entry(slot::FrontTshTubeEntry, 300.f, 17100.f, 110.f, 70.f, 20000.f, 140.f);
    }
    ~MawpBench() { e.platform.setPages(nullptr); }

    float& M(long column, long s) { return e.master.M(column, s); }
    float& M(MasterCell c) { return e.master.M(c); }
    void material(long s) { M(col::Material, s) = 1109.f; }
    void entry(long s, float t, float sDesign, float mawp, float ta, float sAmbient, float map) {
        MAWP(e, static_cast<float>(s), t, sDesign, mawp, ta, sAmbient, map);
    }
    void setMawp(long s, float mawp) { e.mawp.at(mawp::Design, s) = mawp; }

    // The installed summary name of a slot, trimmed.
    std::string name(long s) const {
        std::string n(CompName(e, static_cast<int>(s)));
        return n.substr(0, n.find_last_not_of(' ') + 1);
    }
    // The fields of the n-th page shown (from 0).
    std::vector<std::string> fieldsOf(std::size_t n) const { return fields(lines(n)); }
    const std::string& lines(std::size_t n) const { return pages.lines.at(n); }

    // Runs `step` with a fresh results file open and returns the file's text.
    template <typename F>
    std::string results(F step) {
        const std::string path = tree.job + "mawp.RES";
        std::filesystem::remove(path);
        OpenResultsFile(e, path.c_str());
        step();
        CloseResultsFile(e);
        return readFile(path);
    }
};

// The ten fields of a table row (name, side letter, design temperature, stress, MAWP, mark,
// ambient temperature, stress, MAP, mark).
using Row = std::vector<std::string>;

}  // namespace kalvo::test
