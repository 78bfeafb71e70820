// Post-weld heat treatment required by the code: for the shell and head cylinders, the
// covers, the expansion joint and the kettle parts, the P-number, group number and
// thickness of the material decide by ASME VIII-1 Table UCS-56 whether PWHT is required.
// A component that needs it marks its side, tells the MDMT pass that PWHT is required
// somewhere, gets a suggestion, and is listed in the PWHT result lists.

#include "closing/pwht.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "closing/mdmt_curves.h"
#include "closing/steps.h"
#include "core/cells/side.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/vocab.h"
#include "run/messages.h"
#include "run/results.h"

namespace kalvo {

namespace {

// The components checked, in the order of the lists.
constexpr std::array<long, 12> kPwhtComponents = {
    slot::Shell,         slot::FrontCylinder,  slot::RearCylinder,  slot::ShellCoverCylinder,
    slot::FrontCover,    slot::RearCover,      slot::ShellCover,    slot::FrontTubesheet,
    slot::RearTubesheet, slot::ExpansionJoint, slot::KettleReducer, slot::KettleCylinder};

// Material numbers of the databanks; others (default and user materials) are not checked.
constexpr float kFirstBankMaterial = 100.f;
constexpr float kLastBankMaterial = 10000.f;

// Thickness limits of the table, in.
constexpr float kThickLimit = 1.5f;
constexpr float kThinLimit = 0.625f;

// P-No. 4 materials that need PWHT only above the thin limit.
constexpr long kP4ThinExemptA = 1535, kP4ThinExemptB = 1536;

// Widths of the text lists.
constexpr std::size_t kNameWidth = 24;
constexpr std::size_t kSectionWidth = 6;
constexpr std::size_t kPNoWidth = 3;
constexpr std::string_view kCodeSection = "UCS-56";
// Two characters per P-No. 1 to 12, read at 2 P - 1.
constexpr std::string_view kPNoDigits = "1 2 3 4 5 6 7 8 9 101112";

bool shellSide(long s) {
    return s == slot::Shell || s == slot::ShellCoverCylinder || s == slot::ShellCover ||
           s == slot::ExpansionJoint || s == slot::KettleReducer || s == slot::KettleCylinder;
}

bool isCover(long s) {
    return s >= slot::FrontCover && s <= slot::ShellCover;
}

// The P-No. as the list shows it: two characters of the P-No., then the letter of the
// sub-number or a blank ("1  ", "5 B", "10C").
std::string pNumberText(PNumberCode p) {
    std::string text(kPNoWidth, ' ');
    if (p.number >= 1 && 2 * p.number <= static_cast<long>(kPNoDigits.size()))
        text.replace(0, 2, kPNoDigits.substr(static_cast<std::size_t>(2 * p.number - 2), 2));
    if (p.sub >= 1 && p.sub <= 26) text[2] = static_cast<char>('A' + p.sub - 1);
    return text;
}

// Text `text` cut or blank-padded to `width`, appended to a list of fixed-width elements.
void appendFixed(std::string& list, std::string_view text, std::size_t width) {
    std::string el(text.substr(0, std::min(width, text.size())));
    el.resize(width, ' ');
    list += el;
}

struct PwhtLists {
    std::string names, materials, sections, pNumbers;
    std::vector<float> thickness;
    std::vector<std::int64_t> groups;

    void write(Engine& e) const {
        const auto count = static_cast<std::int32_t>(thickness.size());
        WriteResultTextList(e, "ArPWHTCompName", names, kNameWidth, count);
        WriteResultTextList(e, "ArPWHTMtlName", materials, kNameWidth, count);
        WriteResultRealList(e, "ArPWHTThk", thickness);
        WriteResultTextList(e, "ArPWHTCodeSection", sections, kSectionWidth, count);
        WriteResultTextList(e, "ArPWHT-P-No", pNumbers, kPNoWidth, count);
        WriteResultIntList(e, "ArPWHT-Gr-No", groups);
    }
};

}  // namespace

PNumberCode decodePNumber(float code) {
    constexpr long kNewerForm = 9999;
    const long c = toInt(code);
    if (c < kNewerForm) return {c / 100, c % 100};
    return {c / 10000, (c % 10000) / 100};
}

bool pwhtRequired(PNumberCode p, long group, long material, float inches) {
    const bool thick = inches > kThickLimit;
    const bool overThin = inches > kThinLimit;
    switch (p.number) {
        case 1:
            return group >= 1 && group <= 4 && thick;
        case 3:
            return group >= 1 && group <= 3 && (group == 3 || overThin);
        case 4:
            if (group != 1 && group != 2) return false;
            return (material == kP4ThinExemptA || material == kP4ThinExemptB) ? overThin : true;
        case 5:
            return (group == 1 && p.sub >= 1 && p.sub <= 3) || (group == 2 && p.sub == 2);
        case 9:
            return group == 1 && (p.sub == 1 || p.sub == 2) && overThin;
        case 10:
            if (group != 1) return false;
            switch (p.sub) {
                case 1:  // 10A
                    return overThin;
                case 2:  // 10B
                    return true;
                case 3:  // 10C
                    return thick;
                case 6:  // 10F
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

void PWHTCK(Engine& e) {
    MasterArray& m = e.master;
    const float perInch = inchUnits(e);
    PwhtLists lists;
    for (const long s : kPwhtComponents) {
        if (isCover(s) && toInt(m.M(col::TypeCode, s)) == code::kCoverNotDesigned) continue;
        if (s == slot::FrontTubesheet || s == slot::RearTubesheet) continue;
        const float material = m.M(col::Material, s);
        if (!(material >= kFirstBankMaterial && material <= kLastBankMaterial)) continue;

        float temperature = 0.f;
        PROP(e, propcode::GeneralData, material, temperature, 0.f, 0.f);
        const PNumberCode p = decodePNumber(e.materials.matProp(matprop::PNumber));
        const long group = toInt(e.materials.matProp(matprop::PGroup));
        const float inches = m.M(col::Thickness, s) / perInch;

        // A P-No. 1 group 4 material marks the shell side whatever its thickness; a side
        // already marked as needing PWHT keeps that mark.
        float& shellMark = m.M(cells::side::Pwht, slot::ShellSide);
        if (p.number == 1 && group == 4 && shellMark != code::kSidePwhtRequired)
            shellMark = code::kSidePwhtGroup4;
        if (!pwhtRequired(p, group, toInt(material), inches)) continue;

        if (shellSide(s)) {
            if (e.input.cell(in::ShellSidePwht) == 0.f) shellMark = code::kSidePwhtRequired;
        } else if (e.input.cell(in::TubeSidePwht) == 0.f) {
            m.M(cells::side::Pwht, slot::TubeSide) = code::kSidePwhtRequired;
        }
        lists.names += ComposedCompName(e, s, kNameWidth);
        temperature = 0.f;
        PROP(e, propcode::Name, material, temperature, 0.f, 0.f);
        appendFixed(lists.materials, e.materials.matProp.text.view(), kNameWidth);
        lists.thickness.push_back(m.M(col::Thickness, s));
        appendFixed(lists.sections, kCodeSection, kSectionWidth);
        lists.pNumbers += pNumberText(p);
        lists.groups.push_back(group);

        e.run.rc(rc::CurrentComponent) = static_cast<float>(s);
        PUTMSG(e, code::msgno::PwhtRequired, msg::Suggestion);
        m.M(cells::side::PwhtRequiredByCode) = 1.f;
    }
    lists.write(e);
}

}  // namespace kalvo
