// The pressure-test part of the report section of the pressure results: the summary of the
// governing component of each side as result keys, the table of the design and ambient
// allowable stresses and stress ratios of the components ("V_MA0113", "V_MA0115"), the
// bolting page ("V_MA0114") and, when a side carries static head, the page of how the static
// head enters the design pressures ("V_MA0004"). Everything comes from the test-pressure
// record and the pressure results store as the test pressures left them.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "closing/state.h"
#include "closing/steps.h"
#include "closing/testpressures.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/rearjoint.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/testpress.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "report/pageline.h"
#include "report/reportfile.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/results.h"

namespace kalvo {

namespace {

using code::SideClass;

constexpr int kRowsPerPage = 8;
// Name, material, side, temperature, two stresses, ratio; the rest of the material's name.
constexpr int kRowFields = 8;
// The table's material column, and the row below it that takes the rest of a longer name.
constexpr std::size_t kMaterialChars = 26, kMaterialRestChars = 55;
constexpr std::size_t kNameWidth = 24, kMaterialWidth = 40, kSideWidth = 12;
constexpr float kOn = 2.f;                // inputs whose 2 switches the option on
constexpr float kBoltPercentDefault = 90.f;
constexpr float kBoltLeftOut = 1.f;       // column BoltLeftOut of a bolting without a ratio
constexpr float kLibraryMaterial = 100.f;  // a bolting of the libraries (above 100)
// A page code other than "DO" shows the table again until the reader moves on; a reader
// that never does is not asked for ever.
constexpr int kMaxTableShowings = 50;
constexpr long kStatusLevel = 1;
// Texts of the summary vocabulary (V_VVOS): the side letters (section 5, texts 5, 6) and the
// titles of a hydrostatic and a pneumatic test with their companion texts (section 4, texts
// 45 to 48).
constexpr int kLetterSection = 5, kShellLetter = 5, kTubeLetter = 6;
constexpr int kTitleSection = 4, kHydroTitle = 45, kPneumaticTitle = 47;

bool isBolting(long s) {
    return (s >= slot::FirstBolting && s <= slot::LastBolting) ||
           (s >= slot::NozzleBolting(1) && s <= slot::NozzleBolting(slot::kNozzles));
}

// The rows of the table: slot 1 to 200 without the side slots 121 to 125, each tubesheet
// 11 and 12 followed by its tube-side entry 124 and 125 when that side has a test pressure.
struct Row {
    long slot;   // of the values and the side letter
    long named;  // of the name and the material
};

class HydrotestReport {
  public:
    HydrotestReport(Engine& e, std::string_view pageCode)
        : e_(e),
          m_(e.master),
          code_(pageCode),
          noBundle_(code::is(m_.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle)),
          pneumatic_(in(in::PneumaticTest) == kOn) {}

    void run() {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, testrec::Records, testrec::Key, status);
        for (long k = 1; k <= testrec::Size; ++k) rec_.push_back(e_.store.in(k));
        summary();
        table();
        boltingPage();
        if (in(in::ShellStaticHeadSwitch) == kOn || in(in::TubeStaticHeadSwitch) == kOn) {
            ReportComponentBreak(e_);
            staticHeadPage();
        }
    }

  private:
    // A material name in the table's column and the rest of it for the row below: the break
    // at the last blank within the column, or at its end when the rest would not fit then.
    struct SplitName {
        std::string first, rest;
    };
    static SplitName splitName(std::string_view name) {
        name = trimRight(name);
        if (name.size() <= kMaterialChars) return {std::string(name), {}};
        std::size_t cut = name.rfind(' ', kMaterialChars);
        if (cut == std::string_view::npos || cut == 0 ||
            name.size() - (cut + 1) > kMaterialRestChars)
            cut = kMaterialChars;
        const std::string_view first = trimRight(name.substr(0, cut));
        std::string_view rest = name.substr(cut);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        return {std::string(first), std::string(rest)};
    }

    float in(long id) const { return e_.input.cell(id); }
    float w(long n) const { return rec_[static_cast<std::size_t>(n - 1)]; }
    // The test rule the test pressures took.
    TestRule rule() const { return {w(testrec::TestFactor), w(testrec::LeastTestFactor)}; }
    float mawp(int array, long s) const { return e_.mawp.at(array, s); }

    std::string materialName(long s) {
        float temperature = 0.f;
        PROP(e_, propcode::Name, m_.M(col::Material, s), temperature, 0.f, 0.f);
        return std::string(e_.materials.matProp.text.view());
    }
    std::string_view vocabS(int section, int number) const {
        return VocabText("V_VVOS", e_.report.vocab.setS.c, section, number);
    }

    // The summary element of each side; the tube check against the shell-side test pressure.
    void summary() {
        struct Side {
            std::string name, material;
            float out, designTemp, designStress, testTemp, testStress, ratio;
        };
        const auto side = [&](const testrec::Governing& g, long s, long pressureWord,
                              long designSlot) {
            Side x{};
            if (s >= 1 && s <= slot::kCount) {  // a side where nothing qualified has no slot
                x.name = std::string(CompName(e_, static_cast<int>(s)));
                x.material = materialName(s);
            }
            x.out = in(in::RaisedAllowableOption) == kOn
                        ? m_.M(cells::side::DesignPressure, designSlot)
                        : w(pressureWord);
            x.designTemp = w(g.designTemp);
            x.designStress = w(g.designStress);
            x.testTemp = w(g.ambientTemp);
            x.testStress = w(g.ambientStress);
            x.ratio = w(g.ratio);
            return x;
        };
        const long shellSlot = std::max(toInt(w(testrec::Shell.slot)), 1L);
        std::vector<Side> sides{side(testrec::Shell, shellSlot, testrec::ShellTestPressure,
                                     slot::ShellSide)};
        m_.M(cells::rearjoint::ShellTestPressCopy) = w(testrec::ShellTestPressure);
        tubeCheck();
        if (noBundle_)
            sides.push_back(Side{});
        else
            sides.push_back(side(testrec::Tube, toInt(w(testrec::Tube.slot)),
                                 testrec::TubeTestPressure, slot::TubeSide));

        std::string sideNames, names, materials;
        const auto fixed = [](std::string& list, std::string_view t, std::size_t width) {
            std::string el(t.substr(0, std::min(width, t.size())));
            el.resize(width, ' ');
            list += el;
        };
        fixed(sideNames, "ShellSide", kSideWidth);
        fixed(sideNames, noBundle_ ? "" : "TubeSide", kSideWidth);
        for (const Side& x : sides) {
            fixed(names, x.name, kNameWidth);
            fixed(materials, x.material, kMaterialWidth);
        }
        const auto list = [&](std::string_view key, float Side::* v) {
            const float values[] = {sides[0].*v, sides[1].*v};
            WriteResultRealList(e_, key, values);
        };
        WriteResultTextList(e_, "ArSides", sideNames, kSideWidth, 2);
        WriteResultTextList(e_, "HTPCompName", names, kNameWidth, 2);
        WriteResultTextList(e_, "HTPCompNameMat", materials, kMaterialWidth, 2);
        list("HTPOut", &Side::out);
        list("HTPDesTemp", &Side::designTemp);
        list("HTPDesStress", &Side::designStress);
        list("HTPTestTemp", &Side::testTemp);
        list("HTPTestStress", &Side::testStress);
        list("HTPStressRatio", &Side::ratio);
    }

    // The tubes' maximum allowable external pressure against the shell-side test pressure,
    // both in the pressure unit (bar in an SI job); tubes left undesigned have none.
    void tubeCheck() {
        if (noBundle_ || notDesignedComponent(e_, slot::Tubes)) return;
        const float tubesMax = m_.M(cells::rearjoint::TubeMaxPressCopy);
        const float test = w(testrec::ShellTestPressure);
        if (tubesMax > 0.f && tubesMax < test) {
            e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
            PUTMSG(e_, code::msgno::TubesBelowShellTest, msg::Warning, 0, 0, 0, test, tubesMax);
        }
    }

    // The test title and its companion text.
    PageLine& titles(PageLine& page) const {
        const int t = pneumatic_ ? kPneumaticTitle : kHydroTitle;
        return page.text(pneumatic_ ? "W00L09" : "W00L11", vocabS(kTitleSection, t))
            .text("W00L06", vocabS(kTitleSection, t + 1));
    }

    void pageHead(PageLine& page) {
        page.start();
        titles(page).text("W00L26", rule().text());
        page.value("E00A2200", w(testrec::ShellTestPressure), "D00L43");
        if (noBundle_)
            page.token("S00L01-");
        else
            page.value("E00A2200", w(testrec::TubeTestPressure), "D00L43");
        page.unit("D00L11").unit("D00L48").unit("D00L48");
    }

    std::vector<Row> rows() const {
        std::vector<Row> out;
        const auto valued = [&](long s) { return mawp(mawp::DesignStress, s) > 0.f; };
        for (long s = 1; s <= slot::kCount; ++s) {
            if (s >= slot::RearTshNewRecord && s <= slot::TubeSide) continue;  // 121 to 125
            if (m_.M(col::Material, s) > 0.f && valued(s)) out.push_back({s, s});
            for (const auto& [tubesheet, entry] :
                 {std::pair{slot::FrontTubesheet, slot::FrontTshTubeEntry},
                  std::pair{slot::RearTubesheet, slot::RearTshTubeEntry}})
                if (s == tubesheet && !out.empty() && out.back().slot == s &&
                    m_.M(cells::side::TestPressure, entry) > 0.f && valued(entry))
                    out.push_back({entry, tubesheet});
        }
        return out;
    }

    void row(PageLine& page, const Row& r, const TestSideClass& sides) {
        const long s = r.slot;
        const auto cls = sides(s);
        std::string letter = " ";
        if (cls == code::value(SideClass::Shell))
            letter = vocabS(kLetterSection, kShellLetter).substr(0, 1);
        else if (cls == code::value(SideClass::Tube))
            letter = vocabS(kLetterSection, kTubeLetter).substr(0, 1);
        const float a2 = mawp(mawp::DesignStress, s), a5 = mawp(mawp::AmbientStress, s);
        // The rich-text report reads the same page text: the name is split as in the plain one.
        const SplitName name = splitName(materialName(r.named));
        page.text("W00L24", CompName(e_, static_cast<int>(r.named)))
            .text("W00L26", name.first)
            .text("C00L01", letter)
            .value("E00L1100", mawp(mawp::DesignTemp, s))
            .value("E00L0200", a2)
            .value("E00L0200", a5);
        if (isBolting(s) && m_.M(cells::bolting::BoltLeftOut, s) == kBoltLeftOut)
            page.text("C00L01", "-");
        else
            page.value("E00L4400", std::max(a5 / a2, 1.f));
        if (name.rest.empty())
            page.token("B01");
        else
            page.text("W00L55", name.rest);
    }

    // A row of blank fields: name, material, side, temperature, two stresses, ratio, the rest
    // of the material's name.
    static void blankRow(PageLine& page) {
        for (int k = 0; k < kRowFields; ++k) page.token("B01");
    }

    // The table, 8 rows a page; shown again from its first page while the page layer asks.
    void table() {
        TestSideClass sides = e_.closing.testSideClass;
        for (long s = slot::FrontTubesheet; s <= slot::FrontTubesheet + 3; ++s)
            sides(s) = code::value(SideClass::Shell);
        sides(slot::FrontTshTubeEntry) = sides(slot::RearTshTubeEntry) =
            code::value(SideClass::Tube);
        const std::vector<Row> all = rows();
        const bool printAll = code_.starts_with("DO");
        PageLine page(e_, code_);
        for (int showing = 1;; ++showing) {
            int onPage = 0, shown = 0;
            char reply = ' ';
            for (const Row& r : all) {
                if (onPage == 0) pageHead(page);
                row(page, r, sides);
                if (++onPage == kRowsPerPage) {
                    reply = page.show(shown++ == 0 ? "V_MA0113" : "V_MA0115");
                    onPage = 0;
                }
            }
            if (onPage == 0) return;
            // A short last page is filled with blank rows, so that its text has a field for
            // every marker.
            for (; onPage < kRowsPerPage; ++onPage) blankRow(page);
            reply = page.show(shown == 0 ? "V_MA0113" : "V_MA0115");
            if (printAll || reply == '3') return;
            if (showing == kMaxTableShowings) {
                hostStatusLine(e_, kStatusLevel,
                               " RHYDT - The test stress table was shown " +
                                   std::to_string(kMaxTableShowings) +
                                   " times without a reply to go on: the bolting page follows");
                return;
            }
        }
    }

    // The first bolting of `from` to `to` of a library material that has a test stress (a
    // bolting rated with its standard flange has none of its own): name, material name, test
    // stress and allowed test stress; four blank fields when there is none.
    void bolting(PageLine& page, long from, long to) {
        for (long s = from; s <= to; ++s) {
            if (m_.M(col::Material, s) <= kLibraryMaterial ||
                !(m_.M(cells::bolting::BoltTestStress, s) > 0.f))
                continue;
            // The bolting's name in 20 columns, its material's whole name in 36.
            page.text("W00L20", CompName(e_, static_cast<int>(s)))
                .text("W00L36", materialName(s))
                .value("E00L0200", m_.M(cells::bolting::BoltTestStress, s))
                .value("E00L0200", m_.M(cells::bolting::BoltStressLimit, s));
            return;
        }
        for (int b = 0; b < 4; ++b) page.text("C00L01", " ");
    }

    void boltingPage() {
        PageLine page(e_, code_);
        page.start();
        titles(page).text("W00L26", rule().text());
        const float percent = in(in::BoltStressPercent);
        page.value("E00L2200", percent > 0.f ? percent : kBoltPercentDefault)
            .unit("D00L48")
            .unit("D00L48");
        bolting(page, slot::FirstBolting, slot::LastBolting);
        bolting(page, slot::NozzleBolting(1), slot::NozzleBolting(slot::kNozzles));
        page.show("V_MA0114");
    }

    void staticHeadPage() {
        const auto density = [&](MasterCell c) {
            const float d = m_.M(c);
            return d > 0.f ? d : m_.M(cells::general::WaterDensity);
        };
        PageLine page(e_, code_);
        page.start()
            .unit("D00L43")
            .value("E00L2400", m_.M(cells::bundle::ShellSideEnteredPressure))
            .value("E00L2400", m_.M(cells::bundle::TubeSideEnteredPressure))
            .unit("D00L43")
            .value("E00L2400", m_.M(cells::bundle::ShellSideStaticHead))
            .value("E00L2400", m_.M(cells::bundle::TubeSideStaticHead))
            .unit("D00L17")
            .value("E00L2200", density(cells::general::ShellSideMeanDensity))
            .value("E00L2200", density(cells::general::TubeSideMeanDensity))
            .unit("D00L01")
            .value("E00L2200", m_.M(cells::bundle::ShellSideFluidHeight))
            .value("E00L2200", m_.M(cells::bundle::TubeSideFluidHeight))
            .unit("D00L43")
            .value("E00L2400", m_.M(cells::side::DesignPressure, slot::ShellSide))
            .value("E00L2400", m_.M(cells::side::DesignPressure, slot::TubeSide));
        page.show("V_MA0004");
    }

    Engine& e_;
    MasterArray& m_;
    std::string code_;
    bool noBundle_, pneumatic_;
    std::vector<float> rec_;
};

}  // namespace

void RHYDT(Engine& e, std::string_view pageCode, std::int32_t) {
    HydrotestReport(e, pageCode).run();
}

}  // namespace kalvo
