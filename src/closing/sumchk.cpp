// The stress summary of an ASME job: the load cases of the fixed-tubesheet analysis reduced
// to one warning per kind of failure (the worst value and the largest allowable met among
// the failing cases), the tube-to-tubesheet joint loads, and a series of single checks of
// the tubesheets, tubes, saddles, body flanges, bolting and centre of gravity.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "closing/steps.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "core/tuberecord.h"
#include "core/words.h"
#include "engine.h"
#include "materials/bolting.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "run/messages.h"

namespace kalvo {

namespace {

namespace sc = code::sumchk;
namespace mn = code::msgno;
namespace ld = uhxfix::load;

constexpr long kGroups = 4;       // analysis groups of a load case
constexpr long kTubesheets = 2;   // front, rear
constexpr long kLoadCases = 13;
constexpr long kConditions = 2;   // the two variants stored per case
constexpr long kJointCases = 7;   // load cases of the joint-load scan
constexpr float kCaseGroupTolerance = 0.0001f;
// The welded-pipe limits of a cylinder, in: outside diameter and wall.
constexpr float kPipeMaxOD = 24.f;
constexpr float kPipeMaxWall = 0.5f;
constexpr std::string_view kPipeMark = "pipe";
constexpr std::string_view kWeldedMark = "Wld";
// The diameter ratio OD / ID of a tube that the joint rules expect.
constexpr float kTubeRatioLow = 1.05f;
constexpr float kTubeRatioHigh = 1.41f;

float& rcw(Engine& e, long w) {
    return e.run.rc(w);
}

void post(Engine& e, long component, std::int64_t number, std::int64_t kind, float v1 = 0.f,
          float v2 = 0.f) {
    rcw(e, rc::CurrentComponent) = static_cast<float>(component);
    PUTMSG(e, number, kind, 0, 0, 0, v1, v2);
}

bool present(const MasterArray& m, long s) {
    return m.M(col::Material, s) > 0.f;
}

bool within(long v, long first, long last) {
    return v >= first && v <= last;
}

// The largest shell stress of the tubesheet rules' load cases above their limit, once they
// found one (Warning 769).
void ShellAboveLimit(const Engine& e, float& worst, float& limit) {
    const TshLoadCases& lc = e.tubesheets.loadCases;
    if (lc.limitExceeded != 1.f || !(lc.limit > 0.f)) return;
    for (long k = 1; k <= tshcases::kEntries; ++k)
        if (lc.values(k) > lc.limit) worst = std::max(worst, lc.values(k));
    if (worst > 0.f) limit = lc.limit;
}

// Kinds of failure of the case scan (entries of the kind table).
enum Kind : long {
    ShellMembrane = 1,
    ShellCompression = 2,
    ChannelTotal = 3,
    ShellTotal = 4,
    TubeCompression1 = 5,
    TubeCompression2 = 6,
    TubeTension1 = 7,
    TubeTension2 = 8,
    TshBending = 9,  // 9 front, 10 rear
    TshShear = 11,   // 11 front, 12 rear
    JointUntested = 13,
    JointTested = 14,
    ChannelTotalRear = 15,  // the channel at the rear tubesheet (3 is the front one's; the
                            //   kind table's entry 15 was free)
};

// The channel cylinder at tubesheet t (1 front, 2 rear) and the kind of its total stress.
long channelOf(long t) {
    return t == 1 ? slot::FrontCylinder : slot::RearCylinder;
}
long channelKindOf(long t) {
    return t == 1 ? ChannelTotal : ChannelTotalRear;
}

class Summary {
  public:
    using Kinds = decltype(StressSummary::kinds);
    Summary(Engine& e, Kinds& kinds) : e_(e), m_(e.master), kinds_(kinds) {}

    void run() {
        caseScan();
        jointLoads();
        summaryMessages();
        caseGroups();
        saddles();
        tubeGeometry();
        differentialPressure();
        tubesheetThickness();
        weldedPipe(in::ShellSideService, slot::Shell);
        weldedPipe(in::TubeSideService, slot::FrontCylinder);
        boltDiameters();
        bodyFlanges();
        if (joint(tshjoint::JointType) == sc::kJointType10)
            post(e_, slot::Tubes, mn::JointType10, msg::Warning);
        floatingRing();
        floatingClearance();
        partitionFlanges();
        gravity();
    }

  private:
    float in(long id) const { return e_.input.cell(id); }
    float joint(long w) const { return e_.uhx.joint.words(w); }

    // A failing case of kind `k`: the worst value and the largest allowable are kept apart,
    // so that they may come from different cases.
    void record(long k, long component, std::int64_t message, float value, float allowable) {
        ++records_;
        SummaryKind& K = kinds_(k);
        K.component = component;
        K.message = message;
        if (K.worst > 0.f && K.allowable > 0.f) {
            K.worst = std::max(K.worst, value);
            K.allowable = std::max(K.allowable, allowable);
        } else {
            K.worst = value;
            K.allowable = allowable;
        }
    }

    // Step 1: every (group k, tubesheet t, load case c, condition s), s fastest.
    void caseScan() {
        const auto& load = e_.uhx.fixed.load;
        const auto& stress = e_.uhx.fixed.caseStress;
        const auto& allow = e_.uhx.fixed.caseAllow;
        for (long k = 1; k <= kGroups; ++k)
            for (long t = 1; t <= kTubesheets; ++t)
                for (long c = 1; c <= kLoadCases; ++c)
                    for (long s = 1; s <= kConditions; ++s) {
                        const RecordsOf mark{*this, records_, t};
                        auto L = [&](long array) { return load(ld::element(array, s, c, t, k)); };
                        const auto el = [&](long array) {
                            return uhxfix::stress::element(array, s, c, t, k);
                        };
                        const float membrane = L(ld::ShellBeyondBand);
                        if (std::fabs(membrane) > L(ld::BandStressAllowable))
                            record(ShellMembrane, slot::Shell, mn::SummaryShellMembrane,
                                   std::fabs(membrane), L(ld::BandStressAllowable));
                        if (membrane < 0.f &&
                            std::fabs(membrane) > L(ld::BandCompressiveAllowable))
                            record(ShellCompression, slot::Shell, mn::SummaryShellCompression,
                                   std::fabs(membrane), L(ld::BandCompressiveAllowable));
                        const float channel = stress(el(uhxfix::stress::ChannelArray));
                        const float channelAllow = allow(el(uhxfix::stress::ChannelArray));
                        // Each tubesheet's channel stress is its own channel's.
                        if (channel > channelAllow)
                            record(channelKindOf(t), channelOf(t), mn::SummaryChannelTotal,
                                   channel, channelAllow);
                        const float shell = stress(el(uhxfix::stress::ShellArray));
                        const float shellAllow = allow(el(uhxfix::stress::ShellArray));
                        if (shell > shellAllow)
                            record(ShellTotal, slot::Shell, mn::SummaryShellTotal, shell,
                                   shellAllow);
                        const float comp = L(ld::BucklingAllowable);
                        const float st1 = L(ld::TubeStress1), st2 = L(ld::TubeStress2);
                        if (st1 < 0.f && std::fabs(st1) > comp)
                            record(TubeCompression1, slot::Tubes, mn::SummaryTubeCompression,
                                   std::fabs(st1), comp);
                        if (st2 < 0.f && std::fabs(st2) > comp)
                            record(TubeCompression2, slot::Tubes,
                                   s == 2 ? mn::SummaryTubeCompressionSecond
                                          : mn::SummaryTubeCompression,
                                   std::fabs(st2), comp);
                        const float tubeAllow = L(ld::TubeCaseAllowable);
                        for (const auto& [kind, array] :
                             {std::pair{TubeTension1, ld::TubeStress1Copy},
                              std::pair{TubeTension2, ld::TubeStress2Copy}})
                            if (std::fabs(L(array)) > tubeAllow)
                                record(kind, slot::Tubes, mn::SummaryTubeTension,
                                       std::fabs(L(array)), tubeAllow);
                        const long tsh = slot::FrontTubesheet - 1 + t;
                        if (std::fabs(L(ld::BendingStress)) > L(ld::BendingAllowable))
                            record(TshBending + t - 1, tsh, mn::SummaryTshBending,
                                   std::fabs(L(ld::BendingStress)), L(ld::BendingAllowable));
                        if (std::fabs(L(ld::ShearStress)) > L(ld::ShearAllowable))
                            record(TshShear + t - 1, tsh, mn::SummaryTshShear,
                                   std::fabs(L(ld::ShearStress)), L(ld::ShearAllowable));
                    }
    }

    // Step 2: the joint loads of the first seven cases against the two allowable joint
    // loads of the joint's column.
    void jointLoads() {
        const long type = std::max(1L, toInt(joint(tshjoint::JointType)));
        // A joint type outside the order list has no column of allowable loads.
        if (type > tshjoint::JointTypeEntries) return;
        const long j = std::max(1L, toInt(joint(tshjoint::FirstJointTypeEntry - 1 + type)));
        if (j > tshjoint::kEntries) return;
        for (long k = 1; k <= kGroups; ++k)
            for (long t = 1; t <= kTubesheets; ++t)
                for (long c = 1; c <= kJointCases; ++c)
                    for (long s = 1; s <= kConditions; ++s) {
                        const RecordsOf mark{*this, records_, t};
                        const float L = joint(uhxfix::joint::caseTubeLoad(s, c, t, k));
                        if (!(L > 0.f)) continue;
                        const float B = joint(tshjoint::CaseLoadUntested(j, c));
                        const float C = joint(tshjoint::CaseLoadTested(j, c));
                        if (B > 0.f && L > B)
                            record(JointUntested, slot::Tubes, mn::SummaryJointUntested, L, B);
                        if (C > 0.f && L > C)
                            record(JointTested, slot::Tubes, mn::SummaryJointTested, L, C);
                    }
    }

    // Whether kind i failed and is warned of (the shell total not after the limit Warning of
    // the tubesheet step).
    bool warned(long i) const {
        const SummaryKind& K = kinds_(i);
        if (i == ShellTotal && e_.tubesheets.loadCases.limitExceeded == 1.f) return false;
        return K.message > 0 && K.worst > 0.f && K.allowable > 0.f;
    }

    // Step 3: one warning per kind that failed.
    void summaryMessages() {
        for (long i = 1; i <= static_cast<long>(kinds_.size()); ++i) {
            const SummaryKind& K = kinds_(i);
            rcw(e_, rc::CurrentComponent) = static_cast<float>(K.component);
            if (!warned(i)) continue;
            PUTMSG(e_, K.message, msg::Warning, 0, 0, 0, K.worst, K.allowable);
            analysisWarned_ = true;
        }
        // The worst value of a kind may come from either condition of the analysis, while
        // its pages print the one that sets the thickness: the reader is told where to look.
        if (!analysisWarned_) return;
        post(e_, 0, mn::SummaryAnalysisPages, msg::Note);
        e_.report.uhxFixedPages = true;
    }

  public:
    // A tubesheet whose analysis fails a check of its load cases at the design pressures has
    // no MAWP at or above them: its rating scales the selected rule's thickness margin and
    // knows nothing of the failed check, and no lower pressure at which every check passes is
    // known. Rows that both lie below their design pressures stand (the side's Warning 717
    // follows); else the tubesheet is not rated and its rows print N/D. Made before the
    // steps that read the MAWP (the MDMT's pressure ratio, the test pressures).
    void tubesheetRating() {
        caseScan();
        jointLoads();
        partRating();
        bool anyFails = false;
        for (long i = 1; i <= static_cast<long>(kinds_.size()); ++i)
            anyFails = anyFails || warned(i);
        if (!anyFails) return;
        const float shellP = rcw(e_, rc::ShellSideCombinedPressure);
        const float tubeP = rcw(e_, rc::TubeSideCombinedPressure);
        for (long t = 0; t < kTubesheets; ++t) {
            const long tsh = slot::FrontTubesheet + t;
            const long tubeEntry = static_cast<long>(code::fx::kTubeSideEntryFront) + t;
            const float shell = e_.mawp.at(mawp::Design, tsh);
            const float tube = e_.mawp.at(mawp::Design, tubeEntry);
            if (failed_[static_cast<std::size_t>(t)] && present(m_, tsh) &&
                !notDesignedComponent(e_, tsh) && (shell >= shellP || tube >= tubeP)) {
                post(e_, tsh, mn::TshFailsCheckAtDesign, msg::Error, shell, tube);
                markNotDesigned(e_, tsh, mn::TshFailsCheckAtDesign);
            }
        }
    }

  private:
    // The shell, the channel cylinder and the tubes that a check of those load cases names
    // are rated by their own rules, which know nothing of the load cases: where a check of the
    // part fails at the design pressures, the part has no MAWP at or above them. The cases
    // mix the pressures with the differential thermal expansion, which does not fall with
    // them (and a shell or channel above its limit is taken with a reduced modulus), so no
    // lower pressure at which the check passes follows from the failing values: as with the
    // tubesheet, a row below its side's design pressure stands (Warning 3300 or 3301
    // follows), else the part is not rated and its rows print N/D. The shell total stress is
    // also the one the tubesheet rules hold against their limit (the stress of the operating
    // cases, Warning 769), which may lie below the allowable of the case.
    void partRating() {
        struct PartCheck {
            long part;
            std::array<long, 4> kinds;  // 0: none
            long pressure;              // the design pressure of the part's side
        };
        static constexpr std::array<PartCheck, 4> kParts = {{
            {slot::Shell, {ShellMembrane, ShellCompression, ShellTotal, 0},
             rc::ShellSideCombinedPressure},
            {slot::FrontCylinder, {ChannelTotal, 0, 0, 0}, rc::TubeSideCombinedPressure},
            {slot::RearCylinder, {ChannelTotalRear, 0, 0, 0}, rc::TubeSideCombinedPressure},
            {slot::Tubes, {TubeCompression1, TubeCompression2, TubeTension1, TubeTension2},
             rc::TubeSideCombinedPressure},
        }};
        for (const PartCheck& p : kParts) {
            float worst = 0.f, allowable = 0.f;
            for (const long k : p.kinds) {
                if (k == 0 || worst > 0.f) continue;
                const SummaryKind& K = kinds_(k);
                if (K.message > 0 && K.worst > 0.f && K.allowable > 0.f)
                    worst = K.worst, allowable = K.allowable;
            }
            if (p.part == slot::Tubes)
                for (const long k : {JointUntested, JointTested}) {
                    const SummaryKind& K = kinds_(k);
                    if (worst == 0.f && K.message > 0 && K.worst > 0.f && K.allowable > 0.f)
                        worst = K.worst, allowable = K.allowable;
                }
            if (p.part == slot::Shell && worst == 0.f) shellAboveLimit(worst, allowable);
            if (!(worst > 0.f) || !present(m_, p.part) || notDesignedComponent(e_, p.part) ||
                e_.mawp.at(mawp::Design, p.part) < rcw(e_, p.pressure))
                continue;
            post(e_, p.part, mn::PartFailsCheckAtDesign, msg::Error, worst, allowable);
            markNotDesigned(e_, p.part, mn::PartFailsCheckAtDesign);
        }
    }

    void shellAboveLimit(float& worst, float& limit) const {
        ShellAboveLimit(e_, worst, limit);
    }

    // The largest of the first (entries 1 to 4) or the second four (5 to 8) entries of an
    // operating-case array of the joint block.
    float groupMax(long base, bool second) const {
        const long first = base + (second ? 5 : 1);
        float v = joint(first);
        for (long w = first + 1; w < first + 4; ++w) v = std::max(v, joint(w));
        return v;
    }

    // Step 4: the design cases against the operating cases of the user's table.
    void caseGroups() {
        if (in(in::GoverningCasePick) != sc::kCaseGroupsOn ||
            in(in::RaisedAllowableOption) == sc::kRaisedAllowable)
            return;
        namespace jw = uhxfix::joint;
        const float g1 = groupMax(jw::TubeMetalBase, false), g2 = groupMax(jw::TubeMetalBase, true);
        const float g3 = groupMax(jw::ShellMetalBase, false), g4 = groupMax(jw::ShellMetalBase, true);
        const float g5 = groupMax(jw::TubePressureBase, false),
                    g6 = groupMax(jw::TubePressureBase, true);
        const float g7 = groupMax(jw::ShellPressureBase, false),
                    g8 = groupMax(jw::ShellPressureBase, true);
        if (g7 < g8) post(e_, 0, mn::CaseGroupsShellPressure, msg::Warning, g7, g8);
        if (g3 < g4 && std::fabs(g3 - g4) > kCaseGroupTolerance)
            post(e_, 0, mn::CaseGroupsShellMetal, msg::Warning, g3, g4);
        if (g5 < g6) post(e_, 0, mn::CaseGroupsTubePressure, msg::Warning, g5, g6);
        if (g1 < g2) post(e_, 0, mn::CaseGroupsTubeMetal, msg::Warning, g1, g2);
    }

    // Step 5: the saddle sizing's stresses.
    void saddles() {
        const SadCheckCells& sc = e_.supports.sadCheck;
        const long s = slot::FirstSupport;
        // A stress without an allowable (none formed for the saddle's material) is not
        // checked, and is said so, never "above its allowable 0".
        const auto check = [&](std::int64_t message, float stress, float allowable) {
            if (!(allowable > 0.f)) {
                if (stress > 0.f)
                    post(e_, s, mn::SaddleStressUnchecked, msg::Warning, stress, allowable);
            } else if (stress > allowable) {
                post(e_, s, message, msg::Warning, stress, allowable);
            }
        };
        check(mn::SaddleSizingStress, sc.tension, sc.tensionAllowable);
        check(mn::SaddleSizingStress, sc.bending, sc.bendingAllowable);
        check(mn::SaddleThirdStress, e_.closing.summary.saddleThird, sc.bendingAllowable);
    }

    // Step 6: the tube wall against the pitch and the diameter ratio of the tube. Tubes left
    // undesigned (their Error says why) are not checked.
    void tubeGeometry() {
        if (notDesignedComponent(e_, slot::Tubes)) return;
        const long type = toInt(m_.M(cells::bundle::TubeJointType));
        if (joint(tshjoint::ThermalFactor) < 0.f && within(type, sc::kJointFirstA, sc::kJointLastA)) {
            const float current = rcw(e_, rc::CurrentComponent);
            post(e_, slot::Tubes, mn::JointRatioNegative, msg::Warning);
            rcw(e_, rc::CurrentComponent) = current;
        }
        if (!within(type, sc::kJointFirstA, sc::kJointLastA) &&
            !within(type, sc::kJointFirstB, sc::kJointLastB))
            return;
        const float od = m_.M(col::OD, slot::Tubes), wall = m_.M(col::Thickness, slot::Tubes);
        if (!(od > 0.f)) return;  // no tube diameter: nothing to hold the pitch or wall against
        const float pitch = m_.M(cells::bundle::TubePitch);
        if (pitch < od + 2.f * wall)
            post(e_, slot::Tubes, mn::TubePitchBelowWalls, msg::Warning, pitch, od + 2.f * wall);
        const float id = od - 2.f * wall;
        // A wall of half the diameter or more leaves no bore and no ratio: Error 141 of the
        // input step names it.
        if (!(id > 0.f)) return;
        const float r = od / id;
        if (r < kTubeRatioLow || r > kTubeRatioHigh)
            post(e_, slot::Tubes, mn::TubeDiameterRatio, msg::Warning, r);
    }

    // Step 7: the two side pressures and the differential design pressure, as notes of the
    // whole unit.
    void differentialPressure() {
        const float diff = m_.M(cells::supports::Value102);
        if (in(in::GeneralValue101) != sc::kDiffDesignOn || !(diff > 0.f)) return;
        const float current = rcw(e_, rc::CurrentComponent);
        post(e_, 0, mn::DiffPressures, msg::Note, m_.M(cells::supports::TubeSidePressure293),
             m_.M(cells::supports::ShellSidePressure292));
        post(e_, 0, mn::DiffDesignPressure, msg::Note, diff);
        rcw(e_, rc::CurrentComponent) = current;
    }

    // Step 8: each tubesheet against the TEMA thickness of its values slot.
    void tubesheetThickness() {
        namespace tc = cells::tubesheet;
        const long sel = toInt(m_.M(cells::general::TubesheetCodeSel));
        if (sel != sc::kTshTema && sel != sc::kTshTemaGiven) return;
        for (long t = 0; t < kTubesheets; ++t) {
            const long tsh = slot::FrontTubesheet + t, values = slot::FrontTshValues + t;
            const float required = m_.M(tc::SinglePassTemaThickness, values);
            if (!present(m_, tsh) || !(m_.M(col::Thickness, tsh) < required)) continue;
            if (sel == sc::kTshTemaGiven && !(m_.M(tc::CheckOnlyThickness, values) > 0.f &&
                                              required > m_.M(tc::CodeThickness, values)))
                continue;
            post(e_, tsh, mn::TshBelowTemaThickness, msg::Warning, m_.M(col::Thickness, tsh),
                 required);
        }
    }

    // Step 9: a cylinder of welded pipe beyond the pipe sizes.
    void weldedPipe(long serviceId, long s) {
        constexpr float kFirstBankMaterial = 100.f;
        const float material = m_.M(col::Material, s);
        if (in(serviceId) != 1.f || !(material > kFirstBankMaterial)) return;
        float temperature = 0.f;
        PROP(e_, propcode::Text40, material, temperature, 0.f, 0.f);
        const std::string_view text = e_.materials.matProp.text.view();
        auto from = [&](char letter, std::size_t n) -> std::string_view {
            const std::size_t at = text.find(letter);
            return at == std::string_view::npos ? std::string_view{} : text.substr(at, n);
        };
        if (from('p', kPipeMark.size()) != kPipeMark ||
            from('W', kWeldedMark.size()) != kWeldedMark)
            return;
        const float perInch = rcw(e_, rc::LengthUnitsPerInch);
        if (m_.M(col::OD, s) > kPipeMaxOD * perInch || m_.M(col::Thickness, s) > kPipeMaxWall * perInch)
            post(e_, s, mn::WeldedPipeLimits, msg::Warning);
    }

    // Step 10: the body-flange bolting against the TEMA minimum bolt size of the class.
    void boltDiameters() {
        const long cls = toInt(m_.M(cells::general::TshMethodSel));
        if (cls == sc::kNoTemaInput) return;
        const float minimumIn = temaMinimumBoltDiameter(cls);
        if (!(minimumIn > 0.f)) return;
        const float minimum = rcw(e_, rc::LengthUnitsPerInch) * minimumIn;
        const long kind = toInt(m_.M(cells::general::ExchangerKind));
        const long rear = toInt(in(in::RearHeadType));
        const bool floatingExempt =
            cls == code::value(code::TemaClass::R) &&
            (kind == code::value(code::ExchangerKind::FloatingHead) ||
             rear == code::value(code::RearHead::S) || rear == code::value(code::RearHead::T));
        for (long p = slot::FirstBodyBolting; p <= slot::FirstBodyBolting + 4; ++p) {
            if (!present(m_, p)) continue;
            const float d = m_.M(col::OD, p);
            if (!(d > 0.f) || !(d < minimum)) continue;
            if (floatingExempt && p == slot::FloatHeadBolting) continue;
            post(e_, p, mn::BoltBelowTemaMinimum, msg::Warning, d, minimum);
        }
    }

    // Step 11: hubbed body flanges, and the flanges against a tubesheet extended as a flange.
    void bodyFlanges() {
        for (long p = slot::FirstBodyFlange; p <= slot::LastBodyFlange; ++p) {
            if (!present(m_, p)) continue;
            rcw(e_, rc::CurrentComponent) = static_cast<float>(p);
            const long type = toInt(m_.M(col::TypeCode, p));
            if (within(type, sc::kHubFirstA, sc::kHubLastA) ||
                within(type, sc::kHubFirstB, sc::kHubLastB))
                PUTMSG(e_, mn::HubbedBodyFlange, msg::Warning);
            if (in(in::TubesheetExtension) == sc::kExtendedTsh &&
                (p == slot::FrontCoverFlange || p == slot::RearCoverFlange))
                PUTMSG(e_, mn::ExtendedTshFlange, msg::Warning);
        }
    }

    // Step 13: the loose ring of the floating head. Its flag and second value are set by no
    // step, so the check stays quiet.
    void floatingRing() {
        const StressSummary& s = e_.closing.summary;
        const long ring = slot::FloatHeadBackingRing;
        const float index = e_.flanges.ringRigidity.j(1);
        if (present(m_, ring) && index > 1.f && s.ringFlag == 1 &&
            (s.ringSecond > 0.f || m_.M(cells::flange::BackingRingCode) >= sc::kRingChecked))
            post(e_, ring, mn::LooseRingRigidity, msg::Warning, index);
    }

    // Step 14: the floating tubesheet against the outer tube limit.
    void floatingClearance() {
        if (toInt(in(in::RearHeadType)) != code::value(code::RearHead::S)) return;
        const float d = m_.M(cells::tubesheet::GrooveID, slot::RearTubesheet);
        const float otl = m_.M(cells::bundle::OuterTubeLimit);
        if (!(d > 0.f) || !(otl > 0.f)) return;
        if (std::fabs(d - otl) < 2.f * rcw(e_, rc::StandardClearance) || d < otl)
            post(e_, slot::RearTubesheet, mn::FloatTshClearance, msg::Warning, otl, d);
    }

    // Step 15: body flanges of a pass-partition type where the passes cross them.
    void partitionFlanges() {
        const float passes = m_.M(cells::side::TubeSidePasses);
        auto& flagged = e_.closing.summary.partitionFlange;
        if (passes > 1.f && toInt(m_.M(cells::general::ExchangerKind)) !=
                                code::value(code::ExchangerKind::NoBundle)) {
            for (long p = slot::FirstBodyFlange; p <= slot::LastBodyFlange; ++p) {
                const long type = toInt(m_.M(col::TypeCode, p));
                if (!present(m_, p) || !within(type, sc::kPartitionFirst, sc::kPartitionLast))
                    continue;
                const bool crossed = passes == sc::kTwoPasses
                                         ? p == slot::FrontCoverFlange || p == slot::FrontHeadFlange
                                         : p != slot::FrontShellFlange;
                if (crossed) flagged(p - slot::FirstBodyFlange + 1) = true;
            }
        }
        for (long p = slot::FirstBodyFlange; p <= slot::LastBodyFlange; ++p)
            if (flagged(p - slot::FirstBodyFlange + 1))
                post(e_, p, mn::PassPartitionFlange, msg::Warning);
    }

    // Step 16: the centre of gravity of a horizontal unit outside its saddles.
    void gravity() {
        if (toInt(m_.M(cells::general::Orientation)) != code::value(code::Orientation::Horizontal))
            return;
        const float cg = m_.M(cells::supports::GravityElevation);
        if (!(cg > 0.f)) return;
        long component = 0;
        float reference = 0.f;
        const float first = m_.M(cells::supports::SupportADistance);
        const float second = m_.M(cells::supports::SupportBDistance);
        if (cg < first) {
            component = slot::FirstSupport;
            reference = first;
        }
        if (cg > second) {  // beyond the second saddle wins
            component = slot::FirstSupport + 1;
            reference = second;
        }
        if (component > 0 && reference > 0.f)
            post(e_, component, mn::GravityOutsideSaddles, msg::Warning, cg, reference);
    }

    // Marks tubesheet t (1 front, 2 rear) as failing when a failure was recorded since
    // `before`, at the end of the scope of one of its cases.
    struct RecordsOf {
        Summary& s;
        long before, t;
        ~RecordsOf() {
            if (s.records_ > before) s.failed_[static_cast<std::size_t>(t - 1)] = true;
        }
    };

    Engine& e_;
    MasterArray& m_;
    decltype(StressSummary::kinds)& kinds_;
    long records_ = 0;                     // failures recorded so far
    bool analysisWarned_ = false;          // a Warning of the load cases was posted
    std::array<bool, kTubesheets> failed_{};  // a case of the tubesheet failed
};

}  // namespace

void SUMCHK(Engine& e) {
    Summary(e, e.closing.summary.kinds).run();
}

void RateTubesheetsOnLoadCases(Engine& e) {
    // The fixed-tubesheet load cases of an ASME job. The scan's kinds are the summary's to
    // post: this step keeps its own.
    if (toInt(e.master.M(cells::general::DesignCodeSpec)) <= code::value(code::DesignCode::Asme)) {
        Summary::Kinds kinds{};
        Summary(e, kinds).tubesheetRating();
    } else {
        // Under the other codes the shell stress of the tubesheet rules' load cases above its
        // limit (Warning 769) stops the shell as it does under VIII-1: no lower pressure at
        // which it passes follows from the failing value (the differential expansion does not
        // fall with the pressure), so a shell row at or above its design pressure is not rated.
        float worst = 0.f, limit = 0.f;
        ShellAboveLimit(e, worst, limit);
        if (worst > 0.f && present(e.master, slot::Shell) &&
            !notDesignedComponent(e, slot::Shell) &&
            !(e.mawp.at(mawp::Design, slot::Shell) < rcw(e, rc::ShellSideCombinedPressure))) {
            post(e, slot::Shell, mn::PartFailsCheckAtDesign, msg::Error, worst, limit);
            markNotDesigned(e, slot::Shell, mn::PartFailsCheckAtDesign);
        }
    }
    RateOnTubesheetChecks(e);
}

}  // namespace kalvo
