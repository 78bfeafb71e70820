// The tube-to-tubesheet joint pages of the floating tubesheet report (stationary tubesheet,
// both forms): the joint load of every load case against the allowable loads of the joint
// type in use, the allowable loads of all ten joint types at the case of the largest joint
// load, and the data of the joint with the interface pressures of an expanded joint.

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "core/cells/tubes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/records/uhxflt.h"
#include "core/records/uhxrpt.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "tubesheets/uhx/report/case_values.h"
#include "tubesheets/uhx/report/floating_report.h"
#include "tubesheets/uhx/report/page_kit.h"
#include "tubesheets/uhx/report/state.h"
#include "tubesheets/uhx/report/views.h"

namespace kalvo::uhxreport {

namespace {

namespace jw = tshjoint;
namespace ld = uhxflt::load;

constexpr std::int64_t kStatusLevel = 1;
constexpr std::int64_t kTableLimit = 3;  // the joint table opens a report page at a third count
constexpr long kStationarySide = 1;      // the joint loads are kept for the stationary side
constexpr long kFourCases = 4;
constexpr long kRows = jw::kEntries;     // rows of the joint-type table
constexpr long kCaseTableEntries = uhxrpt::kLoadCases;
constexpr float kMillion = 1.0e6f;       // expansion coefficients print per million degrees
constexpr std::int64_t kFrictionMethod = 3;  // interface pressure by friction and heat
// Summary vocabulary: the joint type labels (record 14 + code), the design-code labels
// (116 + n, n 1 to 4) and the division labels (124 + m, m 1 to 2); detail vocabulary: the
// note on an interface pressure that is not credited.
constexpr long kJointTypeText = 14;
constexpr long kCodeText = 116, kCodeChoices = 4;
constexpr long kDivisionText = 124, kDivisionChoices = 2;
constexpr int kUncreditedNote = 34;
constexpr float kShearTypesTo = 3.f;  // joint types 1 to 3 have a shear limit
constexpr float kSealWelded = 4.f, kStrengthWelded = 5.f;
constexpr std::string_view kMark = "*   ", kNoMark = "    ";
constexpr std::string_view kLoad = "E00L0000", kEfficiency = "E00L2200";
constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kStress = "D00L48";
constexpr std::string_view kPressure = "E00A0200", kModulus = "E00A0000";

float jword(const Engine& e, long n) { return e.uhx.joint.words(n); }

// Record `first` + n of a vocabulary, n the value rounded to the nearest whole number
// (halves away from zero); 0 when n is outside 1 to `choices`.
int choiceRecord(float v, long first, long choices) {
    const float n = std::round(v);
    if (!(n >= 1.f && n <= static_cast<float>(choices))) return 0;
    return static_cast<int>(first + static_cast<long>(n));
}

// The joint type in use (word 23, cut to a whole number; below 1 taken as 1) and its row of
// the table (its entry of the row list). A code above 10 has no entry and a row outside 1
// to 10 no table loads: `row` is then 0.
struct JointRow {
    long code = 0;
    long row = 0;
};
JointRow jointRow(Engine& e) {
    JointRow j;
    const float type = jword(e, jw::JointType);
    if (type < 1.f)
        j.code = 1;
    else if (type < static_cast<float>(jw::JointTypeEntries + 1))
        j.code = static_cast<long>(type);
    if (j.code == 0) return j;
    const float entry = jointColumnValue(e, JointColumnTable::TypeOrder, j.code);
    if (entry >= 1.f && entry < static_cast<float>(kRows + 1)) j.row = static_cast<long>(entry);
    return j;
}

class JointPages {
  public:
    JointPages(Engine& e, FloatRptState& st, const FloatCall& call)
        : e_(e), st_(st), call_(call), line_(e) {}

    void run() {
        loadTable();
        dataPages();
    }

  private:
    float wt(long c) const {
        return caseValue(e_, e_.uhx.floating.load, ld::TubeLoad, std::max(1L, st_.govK),
                         kStationarySide, c);
    }
    std::string_view summary(int record) const {
        return VocabLine("V_VVOS", std::span<const char>(e_.report.vocab.setS.c), record);
    }
    // A vocabulary text, or "-" when the record chosen by the input or the data is none of
    // those the page may show.
    void label(std::string_view token, int record) {
        if (record > 0)
            line_.text(token, summary(record));
        else
            line_.dash();
    }

    // The joint load of every case against the allowables of the joint type in use, and the
    // ten joint types at the case of the largest load.
    void loadTable() {
        countPage(e_, st_.pages, kTableLimit);
        const JointRow j = jointRow(e_);
        if (j.row == 0) {
            std::ostringstream text;
            text << (call_.form == FloatForm::Div2 ? " RTSFL2" : " RTSFL1") << " - joint type "
                 << jword(e_, jw::JointType)
                 << " has no row of the joint table: no allowable loads by case and no marks";
            hostStatusLine(e_, kStatusLevel, text.str());
        }
        const float typeRecord = jword(e_, jw::JointType) + static_cast<float>(kJointTypeText);
        line_.start();
        label("W00L40", typeRecord >= static_cast<float>(kJointTypeText + 1) &&
                                typeRecord < static_cast<float>(kJointTypeText + kRows + 1)
                            ? static_cast<int>(typeRecord)
                            : 0);
        line_.unit("D00L33");
        float most = 0.f;
        long mostCase = 0;
        for (long c = 1; c <= st_.caseCount; ++c) {
            const float w = wt(c);
            if (w == 0.f) {
                line_.dash();
                continue;
            }
            line_.value(kLoad, w);
            if (w > most) {
                most = w;
                mostCase = c;
            }
        }
        for (const auto table : {JointCaseTable::AllowDesign, JointCaseTable::AllowTest,
                                 JointCaseTable::LoadFactor, JointCaseTable::LoadLimit})
            for (long c = 1; c <= st_.caseCount; ++c)
                line_.valueOrDash(wt(c) != 0.f && j.row != 0, kLoad,
                                  jointCaseValue(e_, table, std::max(1L, j.row), c));
        // A job that names no division and class is designed to Division 1: so it prints,
        // not "-".
        const auto given = [this](long id) { return std::max(1.f, e_.input.cell(id)); };
        label("W00L33", choiceRecord(given(in::AsmeDivClass), kCodeText, kCodeChoices));
        label("W00L10", choiceRecord(given(in::DivisionFlag), kDivisionText, kDivisionChoices));
        const long at = std::max(1L, mostCase);
        // A joint type admitted only with a test has no efficiency without one: "-" and no
        // mark, not an allowable load of 0 that every joint load exceeds.
        const bool marks = j.row != 0;
        const auto entry = [&](float fr, float allowable) {
            line_.valueOrDash(fr > 0.f, kEfficiency, fr)
                .valueOrDash(fr > 0.f, kLoad, allowable)
                .text("C00L01", marks && fr > 0.f && most > allowable ? kMark : kNoMark);
        };
        for (long row = 1; row <= kRows; ++row) {
            entry(jointColumnValue(e_, JointColumnTable::EffDesign, row),
                  jointCaseValue(e_, JointCaseTable::AllowDesign, row, at));
            entry(jointColumnValue(e_, JointColumnTable::EffTest, row),
                  jointCaseValue(e_, JointCaseTable::AllowTest, row, at));
        }
        line_.show(call_.pageCode, st_.caseCount == kFourCases ? "V_MB0091" : "V_MB0016");
    }

    // The tubesheet temperature of the joint: (Ts + Tt) / 2 of the governing case, or the
    // tubesheet design temperature when that is 0.
    float jointTemperature() const {
        const long g = std::clamp(st_.govCase, 1L, kCaseTableEntries);
        const float t = rptCaseValue(e_, uhxrpt::CaseMeanTemp, g);
        return t == 0.f ? e_.uhx.rpt(uhxrpt::TshDesignTemp) : t;
    }

    // The items of the expanded joint that both data pages begin with.
    void commonItems() {
        const bool div2 = call_.form == FloatForm::Div2;
        line_.value("E00A4200", jword(e_, jw::TubeArea), "D00L03")
            .value("E00A0100", jword(e_, jw::TubeAllowable), "D00L34")
            // At St is a force (area times stress): the force unit.
            .value(div2 ? "E00A0200" : "E00A0000", jword(e_, jw::FullLoad), "D00L33")
            .value(kPressure, jword(e_, jw::TshYield), kStress)
            .value(kPressure, jword(e_, jw::TubeYield), kStress)
            .value("E00L3300", jword(e_, jw::FeUsed))
            .value(kPressure, jword(e_, jw::YieldMin), kStress)
            .value(kEfficiency, jword(e_, jw::PressureRatio))
            .value(kEfficiency, jword(e_, uhxfix::joint::YieldRatio))
            .value(kEfficiency, jword(e_, jw::ThermalFactor))
            .value(kEfficiency, jword(e_, uhxfix::joint::YieldRatioLimited))
            .value("E00A8200", jword(e_, jw::TubeOD), kLength);
    }

    // The shear limit of joint types 1 to 3 and the note on an interface pressure that is
    // not credited.
    void closingItems() {
        const float type = e_.master.M(cells::bundle::TubeJointType);
        line_.valueOrDash(type >= 1.f && type <= kShearTypesTo, kPressure,
                          jword(e_, jw::InterfaceLimit), kStress);
        if (jword(e_, jw::ThermalFactor) > 0.f || type == kSealWelded || type == kStrengthWelded)
            line_.blank();
        else
            line_.text("W00L65", VocabLine("V_VVOD", std::span<const char>(e_.report.vocab.setD.c),
                                           kUncreditedNote));
    }

    void dataPages() {
        const bool div2 = call_.form == FloatForm::Div2;
        floatPageEndPair(e_, st_);
        const float temperature = jointTemperature();
        line_.start();
        commonItems();
        if (e_.uhx.joint.method() == kFrictionMethod) {
            line_.value("E00A8200", jword(e_, jw::ExpandedLength), kLength)
                .value("E00A3200", jword(e_, jw::TubeWall), kLength)
                .value("E00A1100", temperature, kTemperature)
                .value(kModulus, jword(e_, jw::TubeModulus), kStress)
                .value(kModulus, jword(e_, jw::TshModulus), kStress)
                .value("E00L5500", jword(e_, jw::TubeExpansion) * kMillion)
                .value("E00L5500", jword(e_, jw::TshExpansion) * kMillion)
                .value("E00L3300", jword(e_, jw::Friction))
                .unit(kLength)
                .unit(kLength)
                .unit(kTemperature)
                .value(kPressure, jword(e_, jw::InterfaceP1), kStress)
                .value(kPressure, jword(e_, jw::InterfaceP2), kStress)
                .value(kPressure, jword(e_, jw::InterfaceTotal), kStress);
            closingItems();
            line_.show(call_.pageCode, "V_MB0121");
            return;
        }
        const std::string_view temperatureToken = div2 ? "E00A1100" : "E00A0100";
        line_.value("E00A8200", jword(e_, jw::TubeID), kLength)
            .value("E00A3200", jword(e_, jw::TubeWall), kLength)
            .value("E00A3200", jword(e_, jw::MeanRadius), kLength)
            .value(temperatureToken, temperature, kTemperature)
            .value(temperatureToken, jword(e_, jw::AmbientTemp), kTemperature)
            .value(kModulus, jword(e_, jw::TubeModulus), kStress)
            .value(kModulus, jword(e_, jw::TshModulus), kStress)
            .value("E00L5500", jword(e_, jw::TubeExpansion) * kMillion)
            .value("E00L5500", jword(e_, jw::TshExpansion) * kMillion)
            .unit(kLength)
            .unit(kLength)
            .unit(kTemperature)
            .value(kPressure, jword(e_, jw::ExpansionPressure), kStress)
            .value(kPressure, jword(e_, jw::InterfaceP1), kStress);
        line_.show(call_.pageCode, "V_MB0156");
        floatPageEndPair(e_, st_);
        line_.start()
            .value(kPressure, jword(e_, jw::InterfaceP2), kStress)
            .value(kPressure, jword(e_, jw::InterfaceTotal), kStress);
        closingItems();
        line_.show(call_.pageCode, "V_MB0157");
    }

    Engine& e_;
    FloatRptState& st_;
    const FloatCall& call_;
    ValueLine line_;
};

}  // namespace

void floatJointPages(Engine& e, FloatRptState& st, const FloatCall& call) {
    JointPages(e, st, call).run();
}

}  // namespace kalvo::uhxreport
