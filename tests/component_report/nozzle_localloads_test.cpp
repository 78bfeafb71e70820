// The curve-fit local-load block of the nozzles: which nozzles print, the breaks between
// them, the loads chosen, the pad dash, the overstress marks, and that every installed
// page has a place for each field.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/master.h"
#include "core/records/nozzle.h"
#include "core/records/nzlfit.h"
#include "core/slots.h"
#include "engine.h"
#include "platform/pagelayer/pagelayer.h"
#include "platform/richtext/richtext.h"
#include "report/pagetext.h"
#include "report/vocab.h"
#include "component_report/reports.h"
#include "component_report/page_log.h"
#include "run/compstore.h"
#include "run/state.h"
#include "support/run_tree.h"
#include "support/shell_setup.h"
#include "support/value_fields.h"

namespace kalvo {
namespace {
namespace nozzle_localloads_test {

namespace fr = fitrec;

using test::fields;
using test::markerCount;

const std::vector<std::string> kBlock = {"V_MA0135", "V_MA0136", "V_MA0137", "V_MA0138",
                                         "V_MA0139", "V_MA0140", "V_MA0141"};

class NozzleLocalLoads : public test::PageWriterTest {
  protected:
    float& w(long word) { return e().store.out(word); }

    // Nozzle n with a material and, when `record`, the record now in CompRecOut.
    void nozzle(long n, bool record) {
        e().master.M(col::Material, slot::NozzleNeck(n)) = 1.f;
        if (!record) return;
        std::int64_t status = 0;
        DSKIO(e(), compstore::Write, compstore::FromOut, nozrec::kCurveFitBlocks,
              nozrec::CurveFitKey(n), status);
        ASSERT_EQ(status, 0);
    }
    std::vector<std::string> page(const std::string& key) const { return log_.page(key); }
    std::string marker() {
        std::string t(VocabText("V_VVOS", e().report.vocab.setS.c, 1, 74));
        return t.substr(0, t.find_last_not_of(' ') + 1);
    }
};

std::vector<std::string> blocks(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Slots 61 and 63 with records, 62 without a material: no component break after 61; 63 is
// followed by one because 64 has a material (but no record); after 70 none.
TEST_F(NozzleLocalLoads, BlocksAndBreaks) {
    nozzle(1, true);
    nozzle(3, true);
    nozzle(4, false);
    nozzle(10, true);
    RNZMAT(e(), "DO ");
    EXPECT_EQ(log_.seq, blocks({{"P"}, kBlock, {"P"}, kBlock, {"C"}, {"P"}, kBlock}));
}

TEST_F(NozzleLocalLoads, LoadsMaterialsAndMarks) {
    struct Case {
        const char* why;
        float given, found;
        float printed;
        const char* source;
    };
    const std::vector<Case> cases = {
        {"no given load: the found one", 0.f, 1500.f, 1500.f, "word 26 = 0, word 74 = 1500"},
        {"neither", 0.f, 0.f, 0.f, "both 0"},
        {"negative given load: the found one", -5.f, 1500.f, 1500.f, "word 26 < 0"},
        {"given load kept", 800.f, 1500.f, 800.f, "word 26 > 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.why) + " (" + c.source + ")");
        log_.seq.clear();
        log_.lines.clear();
        w(fr::RadialLoad) = c.given;
        w(fr::FoundRadialLoad) = c.found;
        w(fr::FirstStress) = 100.f;  // term 1 equal to its limit: blank
        w(fr::ShellLimit3) = 100.f;
        w(fr::FirstStress + 2) = 100.5f;  // term 3 above its limit: marked
        w(fr::NozzleLimit3) = 100.f;
        w(fr::FirstStress + 17) = 101.f;  // term 18, not printed, marks page 140
        nozzle(1, true);
        RNZMAT(e(), "DO ");
        const auto data = page("V_MA0135");
        ASSERT_EQ(data.size(), 24u);
        EXPECT_EQ(data[3], "-") << "no pad material";
        EXPECT_NEAR(std::stof(data[22]), c.printed, 0.5f);
        const auto terms = page("V_MA0137");
        ASSERT_EQ(terms.size(), 11u);
        EXPECT_EQ(terms[1], "");
        EXPECT_EQ(terms[5], marker());
        EXPECT_EQ(page("V_MA0140").at(3), marker());
    }
}

// A stress that is not a number never sets the mark.
TEST_F(NozzleLocalLoads, NotANumberWritesTheBlank) {
    w(fr::ShellPrimary) = std::numeric_limits<float>::quiet_NaN();
    w(fr::ShellLimit3) = 100.f;
    w(fr::ShellSecondary) = 200.f;
    w(fr::ShellLimit15) = std::numeric_limits<float>::quiet_NaN();
    nozzle(1, true);
    RNZMAT(e(), "DO ");
    const auto last = page("V_MA0141");
    ASSERT_EQ(last.size(), 9u);
    EXPECT_EQ(last[1], "");
    EXPECT_EQ(last[7], "");
}

TEST_F(NozzleLocalLoads, InstalledPagesHoldEveryField) {
    w(fr::PadMaterial) = 1.f;
    nozzle(1, true);
    RNZMAT(e(), "DO ");
    std::size_t n = 0, seen = 0;
    for (const auto& key : log_.seq) {
        if (key.size() != 8) continue;
        EXPECT_EQ(markerCount(e(), key), static_cast<int>(fields(log_.lines[n++]).size()))
            << key;
        ++seen;
    }
    EXPECT_EQ(seen, 7u);
}

// The reinforcement pages: the contents break comes after the break before page 1 and
// before page 1's hand-over.
TEST_F(NozzleLocalLoads, ReinforcementContentsBreakBeforeFirstPage) {
    e().store.in(nozrec::reportset::PadBase + nozrec::ReinforcementKind) = 15.f;
    RNZREF(e(), "N1", "DO ");
    EXPECT_EQ(log_.seq, (std::vector<std::string>{"|", "T", "V_CO0036", "V_CO0037",
                                                  "V_CO0038"}));
}

}  // namespace nozzle_localloads_test
}  // namespace
}  // namespace kalvo
