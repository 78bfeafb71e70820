// Detailed report of a TEMA fixed tubesheet. Every number printed is a word of the
// tubesheet record, of the tubesheet value block (TshAuxCom), of the tube joint block
// (TshJointCom) or a master cell; the blocks compute only the case markers, the diameter
// ratio, the scalings and the choice of texts. Case rows list the load cases in the order
// 1, 3, 2, 4 (cases 1 and 2 uncorroded, 3 and 4 corroded).

#include "tubesheets/tema/report/temafix_report.h"

#include <array>
#include <cmath>
#include <string>

#include "core/cells/expjoint.h"
#include "core/cells/kettle.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet_data.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/tsfix.h"
#include "core/records/tshaux.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"

namespace kalvo {

namespace {

namespace w = tsfix::rec;
namespace jw = tshjoint;

constexpr std::array<long, 4> kCaseOrder = {1, 3, 2, 4};
constexpr float kMillion = 1.0e6f;
constexpr float kLargerMomentUnit = 1000.f;  // N-mm to N-m, kgf-mm to kgf-m
constexpr float kSiUnits = 2.f;              // unit systems 2 (SI) and 3 (metric) and above
constexpr std::int64_t kFrictionMethod = 3;         // interface pressure by friction and heat
constexpr float kSelectorNoJointMarkers = 3.f;
constexpr int kCommonHeadingSection = 2, kCommonHeadingEntry = 13;
constexpr int kJointNoteSection = 1, kJointNoteEntry = 34;
constexpr std::size_t kHeadingChars = 24, kNoteChars = 65, kCladNameChars = 50;
constexpr int kCladAdded = 388, kCladCredited = 389;  // V_VVOS: "Add", "Cr."

// Whether the record holds the load cases with the expansion joint (2 and 4): the method
// works them with the joint's factor J, which it leaves at 0 in both when the unit has no
// joint (no spring rate given), and then leaves every value of the two cases at 0.
bool jointCasesWorked(const CompRecord& r) {
    return r(w::J(2)) != 0.f || r(w::J(4)) != 0.f;
}

// One page on the page kit, opened when made, with the load-case rows of this report. The
// columns of the cases with the expansion joint (the third and fourth, cases 2 and 4) print a
// dash when the record holds no such cases.
class Page : public BasicPageLine<Page> {
  public:
    explicit Page(Engine& e) : BasicPageLine(e), jointCases_(jointCasesWorked(e.store.in)) {
        start();
    }
    // A value of a column of the cases with the expansion joint.
    Page& withJoint(std::string_view token, float v) {
        return jointCases_ ? value(token, v) : dash();
    }
    // The value of case c (1 to 4).
    Page& caseValue(long c, std::string_view token, float v) {
        return c == 2 || c == 4 ? withJoint(token, v) : value(token, v);
    }
    // Four case values, word(c) for the cases 1, 3, 2, 4.
    template <typename F>
    Page& cases(std::string_view token, F word) {
        for (const long c : kCaseOrder) caseValue(c, token, engine().store.in(word(c)));
        return *this;
    }
    // Four columns in the order of the cases 1, 3, 2, 4.
    Page& columns(std::string_view token, std::array<float, 4> v) {
        value(token, v[0]).value(token, v[1]);
        return withJoint(token, v[2]).withJoint(token, v[3]);
    }
    // A condition pair (uncorroded, corroded) spread over the four cases: k1, k2, k1, k2.
    template <typename F>
    Page& conditions(std::string_view token, F word) {
        const CompRecord& r = engine().store.in;
        return columns(token, {r(word(1)), r(word(2)), r(word(1)), r(word(2))});
    }
    // One value in the four columns.
    Page& everyCase(std::string_view token, float v) { return columns(token, {v, v, v, v}); }
    bool jointCases() const { return jointCases_; }

  private:
    bool jointCases_;
};

// The heading of the pages of one tubesheet: its component name when the tubesheets are
// reported apart, else the common caption of both.
std::string heading(const Engine& e, std::int64_t record, std::int64_t differ) {
    if (differ == 1 && record >= 1 && record <= 210)
        return std::string(CompName(e, static_cast<int>(record)));
    return std::string(VocabText("V_VVOS", e.report.vocab.setS.c, kCommonHeadingSection,
                                 kCommonHeadingEntry)
                           .substr(0, kHeadingChars));
}

std::string materialName(Engine& e, float material, std::size_t chars) {
    float t = 0.f;
    PROP(e, propcode::Name, material, t, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, chars));
}

// The plate of a clad tubesheet: what the rule sizes, what the cladding stands for, the base
// metal and the whole thickness, each from the plate the tubesheet step formed.
void platePage(Engine& e, std::string_view pageCode, const std::string& head, std::int64_t record) {
    const TubesheetPlate& p =
        e.tubesheets.plates[record == slot::FrontTubesheet ? std::size_t{0} : std::size_t{1}];
    if (!p.clad()) return;
    const long cladSlot = record == slot::FrontTubesheet ? slot::FrontTshValues : slot::RearTshValues;
    Page page(e);
    page.text("W00L24", head)
        .unit("D00L01")
        .text("W00L50", materialName(e, e.master.M(col::Material, cladSlot), kCladNameChars))
        .value("E00L8100", p.rule.plate)
        .value("E00L8100", p.cladding.corrosionReplaced)
        .value("E00L8100", p.cladding.thickness)
        .value("E00L4400", p.cladding.factor)
        .value("E00L8100", p.cladCredit)
        .text("W00L03", VocabLine("V_VVOS", e.report.vocab.setS.c,
                                  p.cladding.addsToPlate ? kCladAdded : kCladCredited))
        .value("E00L8100", p.base)
        .value("E00L8100", p.total);
    page.show(pageCode, "V_MB0160");
}

// The four case markers of each stress check: " " or "*" by case 1 to 4 (index c - 1).
struct CaseMarkers {
    std::array<std::string_view, 4> shell, shellComp, tube, tubeComp;
};

// A stress is marked only when strictly over its allowable: tension when positive, the
// compression checks when negative. `tubeLimit(c)` is the tube compressive allowable of
// case c before its cap by a positive tube allowable; a limit of 0 marks nothing.
template <typename F>
CaseMarkers caseMarkers(const CompRecord& r, F tubeLimit) {
    CaseMarkers m;
    const float shellAllow = r(w::ShellAllowable), tubeAllow = r(w::TubeAllowable);
    for (long c = 1; c <= 4; ++c) {
        const auto i = static_cast<std::size_t>(c - 1);
        m.shell[i] = m.shellComp[i] = m.tube[i] = m.tubeComp[i] = " ";
        const float shell = r(w::ShellGovStress(c));
        if (shell > 0.f && shell > shellAllow) m.shell[i] = "*";
        const float comp = r(w::ShellCompStress(c));
        const float compAllow =
            c <= 2 ? r(w::ShellCompAllowable) : r(w::ShellCompAllowableCorr);
        if (comp < 0.f && std::fabs(comp) > compAllow) m.shellComp[i] = "*";
        const float tube = r(w::TubeTensStress(c));
        if (tube > 0.f && tube > tubeAllow) m.tube[i] = "*";
        float limit = tubeLimit(c);
        if (limit > tubeAllow && tubeAllow > 0.f) limit = tubeAllow;
        const float tubeComp = r(w::TubeCompStress(c));
        if (limit != 0.f && tubeComp < 0.f && std::fabs(tubeComp) > limit) m.tubeComp[i] = "*";
    }
    return m;
}

// Four case values, each followed by its marker, in the order 1, 3, 2, 4 (a case with the
// expansion joint that was not worked: a dash and no marker).
template <typename F>
void markedCases(Engine& e, Page& p, std::string_view token, F word,
                 const std::array<std::string_view, 4>& marks) {
    for (const long c : kCaseOrder) {
        const bool worked = p.jointCases() || (c != 2 && c != 4);
        p.caseValue(c, token, e.store.in(word(c)))
            .text("C00L01", worked ? marks[static_cast<std::size_t>(c - 1)] : " ");
    }
}

float momentForPrint(const Engine& e, float moment) {
    return e.run.rc(rc::UnitSystemCopy) >= kSiUnits ? moment / kLargerMomentUnit : moment;
}

// The pairing step of the joint block: every second page closes a report page.
void pairStep(Engine& e) {
    auto& n = e.tshReport.jointPagePairing;
    if (++n >= 2) {
        NEWPAG(e, 1, -2);
        n = 0;
    }
}

// The leading items of both interface-pressure pages, all of the joint block.
void interfaceHead(Page& p, const TshJointCom& jc) {
    const auto j = [&](long word) { return jc.words(word); };
    p.value("E00A4200", j(jw::TubeArea), "D00L03")
        .value("E00A0100", j(jw::TubeAllowable), "D00L34")
        // At St is a force (area times stress): the force unit.
        .value("E00A0000", j(jw::FullLoad), "D00L33")
        .value("E00A0200", j(jw::TshYield), "D00L48")
        .value("E00A0200", j(jw::TubeYield), "D00L48")
        .value("E00L3300", j(jw::FeUsed))
        .value("E00A0200", j(jw::YieldMin), "D00L48")
        .value("E00L2200", j(jw::PressureRatio))
        .value("E00L2200", j(uhxfix::joint::YieldRatio))
        .value("E00L2200", j(jw::ThermalFactor))
        .value("E00L2200", j(uhxfix::joint::YieldRatioLimited))
        .value("E00A8200", j(jw::TubeOD), "D00L01");
}

// The shear limit (joint types 1 to 3) and the note that close the last joint page.
void interfaceTail(Engine& e, Page& p, const TshJointCom& jc) {
    const float type = e.master.M(cells::bundle::TubeJointType);
    if (type >= 1.f && type <= 3.f)
        p.value("E00A0200", jc.words(jw::InterfaceLimit), "D00L48");
    else
        p.text("W00L01", "-");
    if (jc.words(jw::ThermalFactor) > 0.f || type == 4.f || type == 5.f)
        p.text("W00L01", " ");
    else
        p.text("W00L65", VocabText("V_VVOD", e.report.vocab.setD.c, kJointNoteSection,
                                kJointNoteEntry)
                          .substr(0, kNoteChars));
}

}  // namespace

void RTJLOD(Engine& e, std::string_view pageCode, std::int64_t record, std::int64_t differ) {
    const CompRecord& r = e.store.in;
    const TshAuxCom& aux = e.tubesheets.aux;
    const CaseMarkers m =
        caseMarkers(r, [&](long c) { return aux.words(tshaux::TubeCompAllowable(c)); });
    bool written = false;
    for (long c = 1; c <= 4; ++c) written = written || r(w::J(c)) > 0.f;
    if (!written) return;

    const std::string caption = heading(e, record, differ);
    pairStep(e);

    Page p27(e);
    p27.text("W00L24", caption)
        .unit("D00L28")
        .unit("D00L28")
        .everyCase("E00L0200", r(w::ShellAllowable));
    markedCases(e, p27, "E00L0200", w::ShellGovStress, m.shell);
    p27.unit("D00L28").columns("E00L0200",
                               {r(w::ShellCompAllowable), r(w::ShellCompAllowableCorr),
                                r(w::ShellCompAllowable), r(w::ShellCompAllowableCorr)});
    markedCases(e, p27, "E00L0200", w::ShellCompStress, m.shellComp);
    p27.unit("D00L28");
    for (long k = 1; k <= 7; ++k)
        p27.cases("E00L1300", [k](long c) { return w::ShellLoadList(c, k); });
    p27.show(pageCode, "V_MB0027");
    pairStep(e);

    Page p28(e);
    p28.text("W00L24", caption).unit("D00L28").unit("D00L01").conditions("E00L8100", w::ShellID);
    p28.cases("E00L2200", w::TubeFs).unit("D00L28").everyCase("E00L0200", r(w::TubeAllowable));
    markedCases(e, p28, "E00L1200", w::TubeTensStress, m.tube);
    p28.unit("D00L28");
    for (const long c : kCaseOrder)
        p28.caseValue(c, "E00L0200", aux.words(tshaux::TubeCompAllowable(c)));
    markedCases(e, p28, "E00L1200", w::TubeCompStress, m.tubeComp);
    p28.unit("D00L28").cases("E00L1300", w::Qt).cases("E00L1300", w::Qs);
    p28.show(pageCode, "V_MB0028");
    pairStep(e);

    Page p29(e);
    p29.text("W00L24", caption).unit("D00L28").unit("D00L28");
    for (long k = 1; k <= 7; ++k)
        p29.cases("E00L1300", [k](long c) { return w::TubeLoadList(c, k); });
    p29.unit("D00L28")
        .value("F00L2200", aux.words(tshaux::TubeLengthFactor(1)))
        .value("E00A8200", r(w::TubeSpan), "D00L01")
        .value("E00L1100", r(w::Cc))
        .value("E00L2200", r(w::Slenderness))
        .value("E00A8200", r(w::Gyration), "D00L01");
    p29.show(pageCode, "V_MB0029");
    pairStep(e);

    Page p30(e);
    p30.text("W00L24", caption).unit("D00L33").unit("D00L01").conditions("E00L8100", w::ShellID);
    p30.cases("E00L1100", w::JointLoad).unit("D00L28");
    for (long k = 1; k <= 3; ++k)
        p30.cases("E00L1300", [k](long c) { return w::JointLoadList(c, k); });
    p30.show(pageCode, "V_MB0030");
    pairStep(e);

    // The joint table: the allowable joint load of each joint type with the design and the
    // test efficiency factor, marked when the joint load exceeds it.
    const TshJointCom& jc = e.uhx.joint;
    const bool noMarkers = e.run.rc(rc::DesignCodeCopy) == kSelectorNoJointMarkers;
    const float load = r(w::GoverningJointLoad);
    const auto mark = [&](float allowable) -> std::string_view {
        if (noMarkers) return "-";
        return load > std::fabs(allowable) ? "*" : " ";
    };
    Page p31(e);
    // A joint type that the table admits only with a test (no efficiency without one) has
    // no allowable load there: "-" and no mark, not a load of 0 that every joint load
    // exceeds.
    const auto entry = [&](float fr, float allowable) {
        p31.valueOrDash(fr > 0.f, "E00L2200", fr)
            .valueOrDash(fr > 0.f, "E00L0000", allowable)
            .text("C00L01", fr > 0.f || noMarkers ? mark(allowable) : " ");
    };
    p31.text("W00L24", caption).unit("D00L33");
    for (long n = 1; n <= jw::kEntries; ++n) {
        entry(r(w::FrUntested(n)), r(w::LoadUntested(n)));
        entry(jc.words(jw::FrTested(n)), r(w::LoadTested(n)));
    }
    p31.show(pageCode, "V_MB0031");
    pairStep(e);

    const auto j = [&](long word) { return jc.words(word); };
    if (jc.method() == kFrictionMethod) {
        Page p(e);
        interfaceHead(p, jc);
        p.value("E00A8200", j(jw::ExpandedLength), "D00L01")
            .value("E00A3200", j(jw::TubeWall), "D00L01")
            .value("E00A1100", j(jw::Temperature), "D00L11")
            .value("E00A0000", j(jw::TubeModulus), "D00L48")
            .value("E00A0000", j(jw::TshModulus), "D00L48")
            .value("E00L5500", j(jw::TubeExpansion) * kMillion)
            .value("E00L5500", j(jw::TshExpansion) * kMillion)
            .value("E00L3300", j(jw::Friction))
            .unit("D00L01").unit("D00L01").unit("D00L11")
            .value("E00A0200", j(jw::InterfaceP1), "D00L48")
            .value("E00A0200", j(jw::InterfaceP2), "D00L48")
            .value("E00A0200", j(jw::InterfaceTotal), "D00L48");
        interfaceTail(e, p, jc);
        p.show(pageCode, "V_MB0121");
        return;
    }
    Page p156(e);
    interfaceHead(p156, jc);
    p156.value("E00A8200", j(jw::TubeID), "D00L01")
        .value("E00A3200", j(jw::TubeWall), "D00L01")
        .value("E00A3200", j(jw::MeanRadius), "D00L01")
        .value("E00A1100", j(jw::Temperature), "D00L11")
        .value("E00A1100", j(jw::AmbientTemp), "D00L11")
        .value("E00A0000", j(jw::TubeModulus), "D00L48")
        .value("E00A0000", j(jw::TshModulus), "D00L48")
        .value("E00L5500", j(jw::TubeExpansion) * kMillion)
        .value("E00L5500", j(jw::TshExpansion) * kMillion)
        .unit("D00L01").unit("D00L01").unit("D00L11")
        .value("E00A0200", j(jw::ExpansionPressure), "D00L48")
        .value("E00A0200", j(jw::InterfaceP1), "D00L48");
    p156.show(pageCode, "V_MB0156");
    pairStep(e);
    Page p157(e);
    p157.value("E00A0200", j(jw::InterfaceP2), "D00L48").value("E00A0200", j(jw::InterfaceTotal), "D00L48");
    interfaceTail(e, p157, jc);
    p157.show(pageCode, "V_MB0157");
}

void RTSTUB(Engine& e, std::string_view pageCode, std::int64_t record, std::int64_t differ) {
    const CompRecord& r = e.store.in;
    const float tubeCompAllow = r(w::TubeCompAllowable);
    const CaseMarkers m = caseMarkers(r, [&](long) { return tubeCompAllow; });
    const float option = r(w::DiffOption);
    const bool alternative = option > 0.f;
    const std::string head = heading(e, record, differ);

    Page first(e);
    first.text("W00L24", head).unit("D00L28");
    markedCases(e, first, "E00L0200", w::ShellGovStress, m.shell);
    markedCases(e, first, "E00L0200", w::ShellCompStress, m.shellComp);
    markedCases(e, first, "E00L0200", w::TubeTensStress, m.tube);
    markedCases(e, first, "E00L0200", w::TubeCompStress, m.tubeComp);
    first.unit("D00L33").cases("E00L0100", w::JointLoad).unit("D00L28");
    if (alternative || std::isnan(option)) {
        first.cases("E00L1300", w::DiffBendP).cases("E00L1300", w::DiffShearP);
        first.show(pageCode, "V_MB0055");
    } else {
        first.cases("E00L1300", w::ShellBendP)
            .cases("E00L1300", w::TubeBendP)
            .cases("E00L1300", w::ShellShearP)
            .cases("E00L1300", w::TubeShearP);
        first.show(pageCode, "V_MB0020");
    }
    NEWPAG(e, 1, -2);

    const auto& mc = e.master;
    Page p21(e);
    p21.text("W00L24", head)
        .unit("D00L28")
        .value("E00A8200", mc.M(cells::bundle::TubeOD), "D00L01")
        .value("E00A8200", mc.M(cells::bundle::TubeWall), "D00L01")
        .value("E00L0000", mc.M(cells::bundle::TubeCount))
        .value("E00A8200", mc.M(cells::bundle::TubePitch), "D00L01")
        .value("E00A8200", mc.M(cells::bundle::TubeLength), "D00L01")
        .value("E00A0000", r(w::TshModulus) * kMillion, "D00L28")
        .value("E00A0000", r(w::ShellModulus) * kMillion, "D00L28")
        .value("E00A0000", r(w::TubeModulus) * kMillion, "D00L28");
    p21.show(pageCode, "V_MB0021");

    Page p22(e);
    p22.text("W00L24", head)
        .unit("D00L28")
        .unit("D00L01")
        .conditions("E00L8800", w::ShellF)
        .conditions("E00L8800", w::ChannelF)
        .conditions("E00L8200", w::ShellG)
        .conditions("E00L8200", w::TubeG)
        .everyCase("E00L8900", r(w::ShellOD))
        .conditions("E00L8800", w::ShellThk)
        .unit("D00L37")
        .text("C00L01", "-")
        .text("C00L01", "-")
        .withJoint("E00L0000", r(w::JointSpring(1)))
        .withJoint("E00L0000", r(w::JointSpring(2)))
        .text("C00L01", "-")
        .text("C00L01", "-")
        .withJoint("E00L4400", mc.M(cells::expjoint::FluedNewStiffness))
        .withJoint("E00L4400", mc.M(cells::expjoint::FluedCorrodedStiffness))
        .cases("E00L1100", w::Length)
        .cases("E00L8800", w::J)
        .cases("E00L0000", w::JointStiffness)
        .conditions("E00L8800", w::K)
        .cases("E00L8800", w::Fq)
        .cases("E00L1300", w::Pd);
    p22.show(pageCode, "V_MB0022");
    NEWPAG(e, 1, -2);

    Page p23(e);
    p23.text("W00L24", head)
        .unit("D00L28")
        .conditions("E00L1300", w::PBb)
        .conditions("E00L1300", w::PBa)
        .value("E00A0000", momentForPrint(e, r(w::MomentB)), "D00L32")
        .value("E00A0000", momentForPrint(e, r(w::MomentA)), "D00L32");
    p23.show(pageCode, "V_MB0023");

    Page p24(e);
    p24.text("W00L24", head).unit("D00L28");
    for (long h = 1; h <= 6; ++h)
        p24.cases("E00L1300", [h](long c) { return w::ShellBendList(c, h); });
    p24.unit("D00L01").conditions("E00L8100", w::ShellID).conditions("E00L8800", w::ShellFs);
    p24.unit("D00L01")
        .columns("E00L8100",
                 {r(w::ShellID(1)), r(w::ShellID(2)), r(w::JointID(1)), r(w::JointID(2))})
        .cases("E00L1300", w::PsEff);
    p24.show(pageCode, "V_MB0024");
    NEWPAG(e, 1, -2);

    Page p25(e);
    p25.text("W00L24", head).unit("D00L28");
    for (long h = 1; h <= 4; ++h)
        p25.cases("E00L1300", [h](long c) { return w::TubeBendList(c, h); });
    p25.cases("E00L1300", w::TubePressureJ0)
        .unit("D00L01")
        .conditions("E00L8100", w::ShellID)
        .conditions("E00L8800", w::TubeFt)
        .cases("E00L1300", w::PtEff);
    p25.show(pageCode, "V_MB0025");

    if (alternative) {
        Page p26(e);
        p26.text("W00L24", head).unit("D00L28");
        for (long h = 1; h <= 7; ++h)
            p26.cases("E00L1300", [h](long c) { return w::DiffBendList(c, h); });
        p26.show(pageCode, "V_MB0026");
    }
    RTJLOD(e, pageCode, record, differ);
}

void RTSGEN(Engine& e, std::string_view pageCode, std::int64_t record, std::int64_t differ) {
    if (record < 1) record = 11;
    const long index = record == 13 || record == 14 ? 2 : static_cast<long>(record - 10);
    const CompRecord& r = e.store.in;
    const auto& mc = e.master;
    const TshAuxCom& aux = e.tubesheets.aux;
    const float dblType = mc.M(cells::general::DoubleTubesheetType);
    const bool separatePlates = dblType == 4.f;
    const float gasket = r(w::GasketDiameter);
    const float ratio = gasket > 0.f ? r(w::TshOD) / gasket : 0.f;
    const std::string shellName = materialName(e, r(w::ShellMaterial), 60);
    const std::string channelName = materialName(e, r(w::HeadMaterial), 60);
    const std::string tubeName = materialName(e, r(w::TubeMaterial), 60);
    const std::string tshName = materialName(
        e, separatePlates ? mc.M(col::Material, slot::FrontTubesheet) : r(w::TshMaterial), 65);
    const std::string secondName =
        materialName(e, mc.M(col::Material, slot::FrontSecondPlate), 65);
    const std::string head = heading(e, record, differ);
    const auto plate = [&](long i) { return aux.words(tshaux::DblPlateValue(i)); };

    NEWPAG(e, 1, -2);
    Page design(e);
    design.text("W00L24", head);
    if (dblType >= 2.f && dblType <= 4.f) {
        design.text("W00L60", shellName)
            .text("W00L60", channelName)
            .text("W00L60", tshName)
            .text("W00L60", secondName)
            .text("W00L60", tubeName)
            .unit("D00L28")
            .value("E00L2300", r(w::ShellPressure))
            .value("E00L2300", r(w::TubePressure))
            .unit("D00L11")
            .value("E00L1100", r(w::ShellTemperature))
            .value("E00L1100", r(w::TubeTemperature))
            .unit("D00L28")
            .value("E00L0200", r(w::ShellAllowable))
            .value("E00L0200", r(w::TubeAllowable))
            .unit("D00L11")
            .value("E00L0200", plate(2))
            .value("E00L0200", plate(3))
            .unit("D00L28")
            .value("E00L0200", plate(4))
            .value("E00L0200", plate(5))
            .unit("D00L11")
            .value("E00L1100", r(w::ShellMetalTemp))
            .value("E00L1100", plate(1))
            .unit("D00L28")
            .value("E00L0000", r(w::ShellModulus) * kMillion)
            .value("E00L0000", r(w::TubeModulus) * kMillion);
    } else {
        design.text("W00L60", shellName)
            .text("W00L60", channelName)
            .text("W00L65", tshName)
            .text("W00L60", tubeName)
            .unit("D00L28")
            .value("E00L2300", r(w::ShellPressure))
            .value("E00L2300", r(w::TubePressure))
            .unit("D00L11")
            .value("E00L1100", r(w::ShellTemperature))
            .value("E00L1100", r(w::TubeTemperature))
            .value("E00L1100", r(w::TshDesignTemp))
            .value("E00L1100", r(w::TubeDesignTemp))
            .unit("D00L28")
            .value("E00L0200", r(w::ShellAllowable))
            .value("E00L0200", r(w::TshAllowable))
            .value("E00L0200", r(w::TubeAllowable))
            .unit("D00L11")
            .value("E00L1100", r(w::ShellMetalTemp))
            .value("E00L1100", r(w::TshMetalTemp))
            // The tube metal temperature of the double-tubesheet values: a single
            // tubesheet has none (its tube temperature rise is on the expansion page).
            .dash()
            .unit("D00L28")
            .value("E00L0000", r(w::ShellModulus) * kMillion)
            .value("E00L0000", r(w::TshModulus) * kMillion)
            .value("E00L0000", r(w::TubeModulus) * kMillion);
    }
    design.unit("D00L01")
        .unit("D00L01")
        .unit("D00L11")
        .value("E00L7700", r(w::ShellExpansion) / kMillion)
        .value("E00L7700", r(w::TubeExpansion) / kMillion)
        .unit("D00L01")
        .value("E00L8100", r(w::ShellCorrosion))
        .value("E00L8100", r(w::TubeCorrosion))
        .unit("D00L28")
        .value("E00L0200", r(w::TubeYield));
    design.show(pageCode, dblType >= 2.f && dblType <= 4.f ? "V_MB0080" : "V_MB0017");

    // The kettle shell's effective modulus, only when the front or rear element holds one.
    if ((index == 1 || index == 2) &&
        aux.words(tshaux::KettleModulusData(1, index)) > 0.f) {
        const auto k = [&](long i) { return aux.words(tshaux::KettleModulusData(i, index)); };
        Page kettle(e);
        kettle.value("E00A0000", k(2), "D00L28")
            .value("E00A1100", r(w::ShellMetalTemp), "D00L11")
            .value("E00A8100", k(11), "D00L01");
        for (long i = 3; i <= 10; ++i) kettle.value("E00A8100", k(i), "D00L01");
        kettle.value("E00A0000", k(1), "D00L28");
        kettle.show(pageCode, "V_MB0088");
    }

    const float allowable = dblType == 2.f || dblType == 3.f ? plate(5) : r(w::TshAllowable);
    Page ext(e);
    ext.text("W00L24", head)
        .value("E00A1100", r(w::TshDesignTemp), "D00L11")
        .value("E00A0200", allowable, "D00L28")
        .value("E00A8000", r(w::TshOD), "D00L01")
        .value("E00A8000", gasket, "D00L01")
        .value("E00L8800", ratio)
        .value("E00A8100", r(w::ShearDiameter), "D00L01")
        .value("E00A0000", momentForPrint(e, r(w::ExtMoment)), "D00L32")
        .value("E00A8100", r(w::ExtThickness), "D00L01")
        .value("E00A1100", r(w::DeltaTs), "D00L11")
        .value("E00A1100", r(w::DeltaTt), "D00L11")
        // The tube length the expansion below is taken over ("-" where a record holds
        // none).
        .positiveOrDash("E00A8000", r(w::TubeLengthBetween), "D00L01")
        .value("E00A8200", -r(w::DeltaL), "D00L01");
    ext.show(pageCode, "V_MB0018");
    NEWPAG(e, 1, -2);

    Page thk(e);
    thk.text("W00L24", head).unit("D00L01").value("E00L8800", r(w::Eta));
    const float given = r(w::GivenThickness);
    if (given > 0.f)
        thk.everyCase("E00L8100", given);
    else
        for (int i = 0; i < 4; ++i) thk.text("W00L01", "-");
    thk.cases("E00L8100", w::Required)
        .cases("E00L8100", w::ShellBendThk)
        .cases("E00L8100", w::TubeBendThk)
        .cases("E00L8100", w::ShellShearThk)
        .cases("E00L8100", w::TubeShearThk);
    thk.show(pageCode, "V_MB0019");
    if (record == slot::FrontTubesheet || record == slot::RearTubesheet)
        platePage(e, pageCode, head, record);

    RTSTUB(e, pageCode, record, differ);
}

}  // namespace kalvo
