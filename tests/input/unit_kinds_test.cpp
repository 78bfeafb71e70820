// The job-input reference and the unit conversion of the input agree on the unit of each input:
// where the input assignment puts an input into a master cell that the conversion to the other
// unit system converts (a length, a temperature, a pressure, a weight, a heat-transfer surface,
// a spring rate), the reference gives that input the same kind of unit.
//
// The inputs are found where the assignment puts them: each documented input of the whole
// exchangers of examples/ (and of variants of them with the components the examples lack: a
// kettle, vertical supports, flat bolted covers) is given a value that no input holds, the
// assignment runs, and the cells of columns 1 to 13 that hold that value are the input's
// cells. (A unit without a bundle, support rings and skirts, an expansion joint and the other
// floating heads put no further input into a converted cell.)

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/input_ids.h"
#include "core/master.h"
#include "databuild/jobinput.h"
#include "engine.h"
#include "input/meas.h"
#include "input/steps.h"
#include "run/jobinput.h"
#include "run/listread.h"
#include "support/files.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace unit_kinds_test {

namespace fs = std::filesystem;

// The reference's unit kind of each unit type of the conversion.
const std::map<int, std::string> kKindOfType = {{1, "length"},      {4, "surface"},
                                                 {5, "weight"},      {11, "temperature"},
                                                 {37, "stiffness"},  {43, "pressure"}};

// A value no job gives an input, exact in single precision.
constexpr float kMarker = 123.4375f;
// The cells the conversion types: columns 1 to 13.
constexpr long kTypedCells = 13 * MasterArray::kSlots;

struct Baseline {
    const char* example;
    std::vector<std::pair<long, float>> inputs;
    const char* what;
};

const Baseline kBaselines[] = {
    {"E103", {}, "BEM, fixed tubesheets"},
    {"E104", {}, "BEU, U-tubes"},
    {"E105", {}, "AES, floating head"},
    {"E103", {{in::ShellType, 6}, {in::KettleOD, 36}}, "kettle shell"},
    {"E103", {{in::VesselOrientation, 2}, {in::SupportType, 1}}, "vertical, legs"},
    {"E103", {{in::FrontHeadType, 1}, {in::RearHeadType, 1}, {in::FrontCoverKind, 1},
              {in::RearCoverKind, 1}}, "AEL, flat bolted covers"},
};

struct Found {
    std::set<std::string> cells;
    std::set<std::string> baselines;
};

TEST(UnitKinds, TheReferenceGivesEachInputTheUnitItsCellsAreConvertedBy) {
    const auto b = databuild::buildJobInput(
        test::readFile(fs::path(KALVO_SOURCE_DIR) / "data" / "input" / "job-input.txt"));
    ASSERT_TRUE(b.ok()) << b.errors[0].line << ": " << b.errors[0].message;
    std::map<long, std::set<std::string>> kinds;
    for (const auto& g : b.groups)
        for (const auto& r : g.rows)
            for (long v = r.first; v <= r.last; ++v) kinds[v].insert(r.kind);

    std::map<std::pair<long, int>, Found> found;  // (input, unit type)
    auto e = test::makeEngine();
    for (const Baseline& base : kBaselines) {
        e->beginRun();
        TextLineSource src(test::readFile(fs::path(KALVO_SOURCE_DIR) / "examples" /
                                          (std::string(base.example) + ".VMT")));
        ASSERT_EQ(RDINTF(*e, "KALVO", src), 0) << base.example;
        for (const auto& [id, v] : base.inputs) {
            e->input.cell(id) = v;
            e->input.given(id) = 1.f;
        }
        const auto cells = e->input.cells;
        const auto given = e->input.given;
        for (const auto& [id, k] : kinds) {
            if (id < 1 || id > in::LastCellId) continue;
            e->beginRun();
            e->input.cells = cells;
            e->input.given = given;
            e->input.cell(id) = kMarker;
            if (id <= in::LastGivenId) e->input.given(id) = 1.f;
            V_ASSIGN(*e);
            for (long c = 1; c <= kTypedCells; ++c) {
                const int type = CellUnitType(c);
                if (type == 0 || e->master.data()[c - 1] != kMarker) continue;
                const long column = (c - 1) / MasterArray::kSlots + 1;
                const long slot = (c - 1) % MasterArray::kSlots + 1;
                Found& f = found[{id, type}];
                f.cells.insert("(" + std::to_string(slot) + ", " + std::to_string(column) + ")");
                f.baselines.insert(base.what);
            }
        }
    }
    ASSERT_GT(found.size(), 300u) << "the markers were not found: the assignment did not run";

    std::string disagree;
    for (const auto& [key, f] : found) {
        const auto [id, type] = key;
        const std::string& want = kKindOfType.at(type);
        if (kinds[id].count(want)) continue;
        std::string has, where;
        for (const auto& k : kinds[id]) has += (has.empty() ? "" : ", ") + k;
        for (const auto& c : f.cells) where += c + " ";
        disagree += "\n  input " + std::to_string(id) + ": the reference says " + has +
                    "; the conversion takes cells " + where + "as " + want + " (" +
                    *f.baselines.begin() + ")";
    }
    EXPECT_TRUE(disagree.empty()) << disagree;
}

}  // namespace unit_kinds_test
}  // namespace
}  // namespace kalvo
