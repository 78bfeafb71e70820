// Test pressures. For each side the test pressure is, in the form of ASME Section VIII
// Division 1, the test factor (1.3 hydrostatic, 1.1 pneumatic) times a pressure times the
// lowest stress ratio of the side, the ratio of a component's allowable stress at the test
// (ambient) temperature to the one at its design temperature. The pressure is the design
// pressure without static head, or the side's lowest MAP or MAWP, by the test-pressure
// method; a further candidate adds the other side's vacuum to it, and the larger governs.
// Flange bolting whose test stress stays below 90 % of its yield strength sets no ratio.

#include "closing/testpressures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "closing/slotside.h"
#include "closing/steps.h"
#include "core/cells/bolting.h"
#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/side_conditions.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/testpress.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/results.h"

namespace kalvo {

namespace {

using code::SideClass;
using code::TestPressureMethod;

constexpr float kRatioStart = 99999.f;     // a lowest stress ratio before any slot
constexpr float kMinimumStart = 999999.f;  // a lowest MAWP or MAP before any slot
// Test factors: ASME VIII-1 UG-99(b) and UG-100; VIII-2 8.2.1 and 8.3.1; EN 13445-5 10.2.3.3.
constexpr float kHydrostatic = 1.3f;
constexpr float kPneumatic = 1.1f;
constexpr float kHydrostaticRatioDiv2En = 1.25f;  // on P x St/Sd
constexpr float kHydrostaticLeastDiv2En = 1.43f;  // on P alone
constexpr float kPneumaticDiv2 = 1.15f;
constexpr float kBoltYieldShare = 0.9f;   // bolting below 90 % of its yield sets no ratio
constexpr float kAtTestConditions = 2.f;  // input RaisedAllowableOption: the design is made
                                          //   at the test conditions
constexpr std::int64_t kStatusLevel = 1;
// Warnings on a side whose test pressure, given (inputs 11, 12) or given as a ratio to the
// design pressure (inputs 61, 62), lies below the minimum of the code's test rule (value 1
// the test pressure taken, value 2 that minimum): 3440 the shell side, 3441 the tube side.
constexpr std::int64_t kShellTestBelowMinimum = 3440;
constexpr std::int64_t kTubeTestBelowMinimum = 3441;

using Record = Block<float, testrec::Size, "TestPressRecord">;

// The two candidates of a side's test pressure.
struct Candidates {
    float sum = 0.f;     // ratio x (pressure + the other side's vacuum)
    float factor = 0.f;  // test factor x ratio x pressure
};

// A side's test pressure: the words of its record, the cells of its design and test
// pressures, and the other side's vacuum that it adds.
struct Side {
    const char* name;
    const testrec::Governing* governing;
    long mawpWord, mapWord, testPressureWord;  // record words
    long sideSlot;  // design pressure with static head: M(DesignPressure, sideSlot)
    MasterCell staticHead;
    MasterCell otherVacuum;   // the other side's vacuum design pressure (pressure unit)
    long otherVacuumStress;   // the same in the stress unit (RunControl word)
    MasterCell testRatio;     // given test pressure over design pressure
    long givenTestPressure;   // input id
    MasterCell testPressure;  // filled when not positive
    long givenTestRatio;      // input id: test pressure over design pressure
    std::int64_t belowMinimum;  // the Warning of a given test below the code's minimum
};
constexpr Side kSides[] = {
    {"shell-side", &testrec::Shell, testrec::ShellMawp, testrec::ShellMap,
     testrec::ShellTestPressure, slot::ShellSide, cells::bundle::ShellSideStaticHead,
     cells::side::TubeSideVacuumPressure, rc::TubeSideExtPressure, cells::cylinder::ShellTestRatio,
     in::ShellSideTestPressure, cells::side::ShellSideTestPressure, in::ShellTestRatio,
     kShellTestBelowMinimum},
    {"tube-side", &testrec::Tube, testrec::TubeMawp, testrec::TubeMap, testrec::TubeTestPressure,
     slot::TubeSide, cells::bundle::TubeSideStaticHead, cells::side::ShellSideVacuumPressure,
     rc::ShellSideExtPressure, cells::cylinder::TubeTestRatio, in::TubeSideTestPressure,
     cells::side::TubeSideTestPressure, in::TubeTestRatio, kTubeTestBelowMinimum},
};
constexpr const Side& kTubeSide = kSides[1];

bool isBolting(long s) {
    return (s >= slot::FirstBolting && s <= slot::LastBolting) ||
           (s >= slot::NozzleBolting(1) && s <= slot::NozzleBolting(slot::kNozzles));
}

class TestPressures {
  public:
    explicit TestPressures(Engine& e)
        : e_(e),
          m_(e.master),
          sides_(SlotSideTable(SideTableUser::TestPressures)),
          noBundle_(code::is(m_.M(cells::general::ExchangerKind), code::ExchangerKind::NoBundle)),
          rule_(TestPressureRule(e)) {}

    void run() {
        for (const auto& g : {testrec::Shell, testrec::Tube, testrec::All})
            w(g.ratio) = kRatioStart;
        for (long n : {testrec::ShellMawp, testrec::TubeMawp, testrec::ShellMap, testrec::TubeMap})
            w(n) = kMinimumStart;
        for (long s = 1; s <= slot::kCount; ++s)
            if (s < slot::BoltingSecondEntry || s > slot::RearCoverFlangeSecondEntry) visit(s);
        afterVisit();
        testPressures();
        store();
    }

  private:
    float& w(long n) { return record_(n); }
    float in(long id) const { return e_.input.cell(id); }
    float mawp(int array, long s) const { return e_.mawp.at(array, s); }
    void log(const std::string& text) { hostStatusLine(e_, kStatusLevel, " TESTPR - " + text); }

    void visit(long s) {
        if (sides_(s) == code::value(SideClass::None)) return;
        const bool tubesheetEntry = s == slot::FrontTshTubeEntry || s == slot::RearTshTubeEntry;
        if (!tubesheetEntry && !SlotHasPressurePart(m_, s)) return;
        const SideClass side = ResolveSlotSide(m_, sides_, s);
        if (side == SideClass::None) return;
        const bool shell = side == SideClass::Shell || side == SideClass::Both;
        const bool tube = side == SideClass::Tube || side == SideClass::Both;
        if (shell) lower(testrec::ShellMawp, testrec::ShellMap, s);
        if (tube) lower(testrec::TubeMawp, testrec::TubeMap, s);

        // A slot without a design allowable has no ratio (and takes no other slot's).
        const float a2 = mawp(mawp::DesignStress, s);
        const float ratio = a2 > 0.f ? mawp(mawp::AmbientStress, s) / a2 : 0.f;
        if (isBolting(s) && boltingLeftOut(s, ratio, a2)) return;
        if (!(ratio >= 1.f)) return;
        // The tube-side entries of the tubesheets keep the governing slot of their side.
        if (side == SideClass::Shell) govern(testrec::Shell, s, ratio, !tubesheetEntry);
        if (side == SideClass::Tube) govern(testrec::Tube, s, ratio, !tubesheetEntry);
        govern(testrec::All, s, ratio, true);
    }

    // The lowest MAWP and MAP of a side take only positive entries.
    void lower(long mawpWord, long mapWord, long s) {
        const float design = mawp(mawp::Design, s), ambient = mawp(mawp::Ambient, s);
        if (design > 0.f && design < w(mawpWord)) w(mawpWord) = design;
        if (ambient > 0.f && ambient < w(mapWord)) w(mapWord) = ambient;
    }

    // The bolting's test stress T = the test's multiple of the pressure at the bolting's
    // ratio x design allowable, truncated to a whole number; below 90 % of the yield strength
    // the bolting is left out of the ratios.
    bool boltingLeftOut(long s, float ratio, float a2) {
        namespace bo = cells::bolting;
        m_.M(bo::BoltTestRatio, s) = ratio;
        const float stress = std::trunc(rule_.multiple(ratio) * a2);
        m_.M(bo::BoltTestStress, s) = stress;
        const float limit = kBoltYieldShare * m_.M(bo::BoltYieldStress, s);
        if (!(limit > 0.f && limit > stress)) return false;
        m_.M(bo::BoltLeftOut, s) = 1.f;
        return true;
    }

    // A strictly lower ratio takes the group over, so among equal ratios the lowest slot wins.
    void govern(const testrec::Governing& g, long s, float ratio, bool setSlot) {
        if (!(ratio < w(g.ratio))) return;
        w(g.ratio) = ratio;
        if (setSlot) w(g.slot) = static_cast<float>(s);
        w(g.designStress) = mawp(mawp::DesignStress, s);
        w(g.ambientStress) = mawp(mawp::AmbientStress, s);
        w(g.designTemp) = mawp(mawp::DesignTemp, s);
        w(g.ambientTemp) = mawp(mawp::AmbientTemp, s);
    }

    void afterVisit() {
        if (noBundle_) {
            w(testrec::ShellMawp) = w(testrec::TubeMawp) =
                std::min(w(testrec::ShellMawp), w(testrec::TubeMawp));
            w(testrec::ShellMap) = w(testrec::TubeMap) =
                std::min(w(testrec::ShellMap), w(testrec::TubeMap));
        }
        for (const auto& g : {testrec::Shell, testrec::Tube, testrec::All})
            if (w(g.ratio) < 1.f) w(g.ratio) = 1.f;
        // A side where no component qualified would keep the starting ratio, and its test
        // pressure would be that many times the pressure: it takes the ratio 1 instead, with
        // no governing slot. A unit without a tube bundle has no tube side to tell of.
        noQualifyingSlot(testrec::Shell, kSides[0].name);
        noQualifyingSlot(testrec::Tube, noBundle_ ? nullptr : kTubeSide.name);
        noQualifyingSlot(testrec::All, nullptr);
        w(testrec::TestFactor) = rule_.ratioFactor;
        w(testrec::LeastTestFactor) = rule_.leastFactor;
    }

    void noQualifyingSlot(const testrec::Governing& g, const char* side) {
        if (w(g.ratio) != kRatioStart) return;
        w(g.ratio) = 1.f;
        if (side)
            log(std::string("no ") + side +
                " component qualifies for the stress ratio; the ratio is taken as 1");
    }

    // The method of run-control word 231, or of input 1737 when that is positive and given.
    TestPressureMethod method() {
        float given = e_.run.rc(rc::TestPressureMethodLabel);
        if (in(in::TestPressureMethod) > 0.f && e_.input.given(in::TestPressureMethod) != 0.f)
            given = in(in::TestPressureMethod);
        const long n = toInt(given, -1);
        if (n >= code::value(TestPressureMethod::Default) &&
            n <= code::value(TestPressureMethod::LowestMawp))
            return static_cast<TestPressureMethod>(n);
        log(
            format("test-pressure method %.0f is not known; the test pressures are worked from "
                   "the design pressures",
                   static_cast<double>(std::trunc(given))));
        return TestPressureMethod::DesignPressure;
    }

    // `quiet`: the tube side of a unit without a tube bundle, whose test pressure is 0.
    Candidates candidates(const Side& side, TestPressureMethod method, float F, bool quiet) {
        const float ratio = w(side.governing->ratio), multiple = rule_.multiple(ratio);
        if (method == TestPressureMethod::LowestMap || method == TestPressureMethod::LowestMawp) {
            const bool map = method == TestPressureMethod::LowestMap;
            const float p = w(map ? side.mapWord : side.mawpWord);
            // The lowest pressure is brought to the pressure unit, and so is the vacuum.
            if (p < kMinimumStart)
                return {ratio * (p * F + F * e_.run.rc(side.otherVacuumStress)), multiple * p * F};
            if (!quiet)
                log(std::string("no ") + side.name + (map ? " MAP" : " MAWP") +
                    " for the test-pressure method; the test pressure is worked from the "
                    "design pressure");
        }
        // The design pressure without a positive static head.
        const float head = m_.M(side.staticHead);
        float p = m_.M(cells::side::DesignPressure, side.sideSlot);
        if (head > 0.f) p -= head;
        return {ratio * (p + m_.M(side.otherVacuum)), multiple * p};
    }

    void testPressures() {
        const TestPressureMethod how = method();
        const float F = PressureUnitFactor(m_.M(cells::general::UnitSystem));
        const bool ruvozSecond =
            code::is(m_.M(cells::general::DesignCodeSpec), code::DesignCode::RuvozSecond);
        for (const Side& side : kSides) {
            const bool noTubeSide = noBundle_ && &side == &kTubeSide;
            const float design = m_.M(cells::side::DesignPressure, side.sideSlot);
            Candidates c = candidates(side, how, F, noTubeSide);
            // Each step overrides the ones before it.
            if (noBundle_) c.sum = 0.f;
            float& test = w(side.testPressureWord);
            test = std::max(c.sum, c.factor);
            if (ruvozSecond) test = m_.M(side.testRatio) * design;
            // A given ratio of the test to the design pressure is the user's test pressure.
            const float ratio = in(side.givenTestRatio);
            const bool givenRatio = !ruvozSecond && ratio > 0.f && std::isfinite(ratio);
            if (givenRatio) test = ratio * design;
            const bool given = in(side.givenTestPressure) > 0.f;
            if (given) test = in(side.givenTestPressure);
            // Designed at the test conditions: the design pressure is the test pressure.
            const bool atTest = in(in::RaisedAllowableOption) == kAtTestConditions;
            if (atTest) test = design;
            if (noTubeSide) test = 0.f;
            if ((given || givenRatio) && !ruvozSecond && !atTest && !noTubeSide)
                belowMinimum(side, test, c.factor);
            if (!(m_.M(side.testPressure) > 0.f)) m_.M(side.testPressure) = test;
        }
    }

    // A test pressure the user gives (or gives as a ratio) is taken as given; where it lies
    // below the minimum of the code's test rule (UG-99(b) 1.3 P St/Sd, UG-100 1.1 P St/Sd,
    // the Division 2 and EN 13445 forms), the Warning names it and that minimum. The
    // minimum is the rule's factor on the pressure of the test-pressure method, the one
    // the run forms itself; a margin of a thousandth takes in the rounding of a given value.
    void belowMinimum(const Side& side, float test, float minimum) {
        constexpr float kRounding = 0.999f;
        if (!(minimum > 0.f) || !(test < kRounding * minimum)) return;
        e_.run.rc(rc::CurrentComponent) = 0.f;
        PUTMSG(e_, side.belowMinimum, msg::Warning, 0, 0, 0, test, minimum);
    }

    // The whole record is stored, so that nothing an earlier writer left in the buffer
    // goes under the key.
    void store() {
        for (long n = 1; n <= testrec::Size; ++n) e_.store.out(n) = w(n);
        std::int64_t status = compstore::Done;
        DSKIO(e_, compstore::Write, compstore::FromOut, testrec::Records, testrec::Key, status);
        e_.closing.testSideClass.w = sides_.w;
        WriteResultRealAlways(e_, "PneumaticTest", in(in::PneumaticTest));
    }

    Engine& e_;
    MasterArray& m_;
    SlotSides sides_;
    Record record_{};
    const bool noBundle_;
    const TestRule rule_;
};

}  // namespace

float TestRule::multiple(float ratio) const {
    return std::max(ratioFactor * ratio, leastFactor);
}

std::string TestRule::text() const {
    const std::string ratio = format("%g P St/Sd", static_cast<double>(ratioFactor));
    if (!(leastFactor > 0.f)) return ratio;
    return "max(" + ratio + format(", %g P)", static_cast<double>(leastFactor));
}

// Each code takes its own test: the rule of VIII-1 does not stand for the others.
TestRule TestPressureRule(const Engine& e) {
    const bool pneumatic =
        e.input.cell(in::PneumaticTest) == static_cast<float>(code::kPneumaticTest);
    const float dc = e.master.M(cells::general::DesignCodeSpec);
    const bool division2 = code::is(dc, code::DesignCode::Asme) &&
                           code::is(e.input.cell(in::DivisionFlag), code::DivisionFlag::Division2);
    if (division2)
        return pneumatic ? TestRule{kPneumaticDiv2, 0.f}
                         : TestRule{kHydrostaticRatioDiv2En, kHydrostaticLeastDiv2En};
    if (code::is(dc, code::DesignCode::En13445) && !pneumatic)
        return {kHydrostaticRatioDiv2En, kHydrostaticLeastDiv2En};
    return {pneumatic ? kPneumatic : kHydrostatic, 0.f};
}

float PressureUnitFactor(float unitSystem) {
    return code::pressureUnitFactor(unitSystem);
}

void TESTPR(Engine& e) {
    TestPressures(e).run();
}

}  // namespace kalvo
