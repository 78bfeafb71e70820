// The tube-to-tubesheet joint pages of the UHX tubesheet reports (joint_pages.h).

#include "tubesheets/uhx/report/joint_pages.h"

#include <span>

#include "core/cells/tubes.h"
#include "core/master.h"
#include "core/records/uhxfix.h"
#include "core/tuberecord.h"
#include "engine.h"
#include "report/vocab.h"
#include "tubesheets/uhx/report/page_kit.h"

namespace kalvo::uhxreport {

namespace {

namespace jw = tshjoint;

constexpr float kMillion = 1.0e6f;  // expansion coefficients print per million degrees
constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kPressure = "D00L48";
// The joint type labels of V_VVOS: item 14 + code for codes 0 to 9, item 103 for code 10.
constexpr int kFirstTypeItem = 14, kTenthTypeItem = 103;
constexpr float kLastTypeCode = 10.f;
constexpr std::size_t kTypeChars = 40;
// The note of a joint without thermal factor: text 34 of the first section of V_VVOD.
constexpr int kNoteSection = 1, kNoteEntry = 34;
constexpr std::size_t kNoteChars = 65;
// Tube joint type codes (master cell 1638): 1 to 3 have the shear limit, 4 and 5 no note.
constexpr float kFirstShearType = 1.f, kLastShearType = 3.f;
constexpr float kNoNoteType1 = 4.f, kNoNoteType2 = 5.f;

float word(const Engine& e, long n) { return e.uhx.joint.words(n); }

// The items common to both expanded-joint pages: At, St, At St, the yield strengths, fe,
// the smaller yield strength, the pressure ratio, the yield ratio, fT, fy and do.
ValueLine& jointHead(ValueLine& l, const Engine& e) {
    return l.value("E00A4200", word(e, jw::TubeArea), "D00L03")
        .value("E00A0200", word(e, jw::TubeAllowable), "D00L34")
        // At St is a force (area times stress): the force unit.
        .value("E00A0000", word(e, jw::FullLoad), "D00L33")
        .value("E00A0200", word(e, jw::TshYield), kPressure)
        .value("E00A0200", word(e, jw::TubeYield), kPressure)
        .value("E00L3300", word(e, jw::FeUsed))
        .value("E00A0200", word(e, jw::YieldMin), kPressure)
        .value("E00L2200", word(e, jw::PressureRatio))
        .value("E00L2200", word(e, uhxfix::joint::YieldRatio))
        .value("E00L2200", word(e, jw::ThermalFactor))
        .value("E00L2200", word(e, uhxfix::joint::YieldRatioLimited))
        .value("E00A8200", word(e, jw::TubeOD), kLength);
}

// The moduli and expansion coefficients of tube and tubesheet, then the unit labels of the
// expansion coefficients' line.
ValueLine& jointMaterial(ValueLine& l, const Engine& e) {
    return l.value("E00A0000", word(e, jw::TubeModulus), kPressure)
        .value("E00A0000", word(e, jw::TshModulus), kPressure)
        .value("E00L5500", word(e, jw::TubeExpansion) * kMillion)
        .value("E00L5500", word(e, jw::TshExpansion) * kMillion);
}

// The shear limit (0.58 times the smaller yield strength, tube joint types 1 to 3) and the
// note on a joint without thermal factor, which close the last joint page.
ValueLine& jointTail(ValueLine& l, Engine& e) {
    const float type = e.master.M(cells::bundle::TubeJointType);
    if (type >= kFirstShearType && type <= kLastShearType)
        l.value("E00A0200", word(e, jw::InterfaceLimit), kPressure);
    else
        l.dash();
    if (word(e, jw::ThermalFactor) > 0.f || type == kNoNoteType1 || type == kNoNoteType2)
        return l.blank();
    return l.text("W00L65", VocabText("V_VVOD", e.report.vocab.setD.c, kNoteSection, kNoteEntry)
                                .substr(0, kNoteChars));
}

}  // namespace

JointColumn jointColumn(Engine& e) {
    JointColumn j;  // a code below 1 (or not a number) is taken as 1
    const float code = word(e, jw::JointType);
    if (code >= 1.f) {
        if (!(code < static_cast<float>(jw::JointTypeEntries + 1)))
            return {jw::JointTypeEntries + 1, 0};
        j.type = static_cast<long>(code);
    }
    const float entry = word(e, jw::FirstJointTypeEntry - 1 + j.type);
    if (entry >= 1.f && entry < static_cast<float>(jw::kEntries + 1))
        j.column = static_cast<long>(entry);
    return j;
}

std::string_view jointTypeText(Engine& e) {
    const float code = word(e, jw::JointType);
    if (!(code >= 0.f && code <= kLastTypeCode)) return {};
    const int item = code == kLastTypeCode ? kTenthTypeItem
                                           : kFirstTypeItem + static_cast<int>(code);
    return VocabLine("V_VVOS", std::span<const char>(e.report.vocab.setS.c), item)
        .substr(0, kTypeChars);
}

void frictionJointPage(Engine& e, std::string_view pageCode, float expandedLength,
                       float temperature) {
    ValueLine l(e);
    jointHead(l.start(), e)
        .value("E00A8200", expandedLength, kLength)
        .value("E00A3200", word(e, jw::TubeWall), kLength)
        .value("E00A1100", temperature, kTemperature);
    jointMaterial(l, e)
        .value("E00L3300", word(e, jw::Friction))
        .unit(kLength)
        .unit(kLength)
        .unit(kTemperature)
        .value("E00A0200", word(e, jw::InterfaceP1), kPressure)
        .value("E00A0200", word(e, jw::InterfaceP2), kPressure)
        .value("E00A0200", word(e, jw::InterfaceTotal), kPressure);
    jointTail(l, e).show(pageCode, "V_MB0121");
}

void residualJointPage(Engine& e, std::string_view pageCode, float temperature) {
    ValueLine l(e);
    jointHead(l.start(), e)
        .value("E00A8200", word(e, jw::TubeID), kLength)
        .value("E00A3200", word(e, jw::TubeWall), kLength)
        .value("E00A3200", word(e, jw::MeanRadius), kLength)
        .value("E00A1100", temperature, kTemperature)
        .value("E00A1100", word(e, jw::AmbientTemp), kTemperature);
    jointMaterial(l, e)
        .unit(kLength)
        .unit(kLength)
        .unit(kTemperature)
        .value("E00A0200", word(e, jw::ExpansionPressure), kPressure)
        .value("E00A0200", word(e, jw::InterfaceP1), kPressure)
        .show(pageCode, "V_MB0156");
}

void residualJointPageEnd(Engine& e, std::string_view pageCode) {
    ValueLine l(e);
    l.start()
        .value("E00A0200", word(e, jw::InterfaceP2), kPressure)
        .value("E00A0200", word(e, jw::InterfaceTotal), kPressure);
    jointTail(l, e).show(pageCode, "V_MB0157");
}

}  // namespace kalvo::uhxreport
