// The forming-strain page of the report section of the pressure results ("V_TE0009"): every
// cold-formed main component and nozzle neck with its thickness, forming radius, extreme-fibre
// forming strain and the strain above which it needs heat treatment after forming. P-No. 1
// group 1 and 2 steels follow ASME VIII-1 UCS-79 (40 %, or 5 % for thick parts, thinned heads
// and special service); a few standards and nickel alloys have fixed limits; other materials
// show none. The strains themselves come from the wall designs.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "closing/forming_strain.h"

#include "closing/pwht.h"
#include "closing/steps.h"
#include "core/cells/cover.h"
#include "core/cells/cylinder.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/div2material.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/missing.h"
#include "materials/prop.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

constexpr int kMaxRows = 15;
constexpr int kRowFields = 7;
constexpr std::size_t kUnsLength = 6;
constexpr float kFirstLimit = 5.f;          // % before any rule
constexpr float kPNo1Limit = 40.f;          // % of P-No. 1 group 1 and 2 (UCS-79)
constexpr float kPNo1Reduced = 5.f;         // % when thick, thinned or in special service
constexpr float kThickInches = 0.625f;      // thicker than this: the reduced limit
constexpr float kThinningShare = 0.1f;      // a head thinned by more than 10 % of t
constexpr float kSpecialService = 2.f;      // full radiography asked for: special service
constexpr long kHighAlloyClass = 2;         // material classes above this: no P-No. 1 rule
constexpr std::string_view kStandardLimitsText = "10028";  // the standard whose steels keep 5 %
constexpr float kStrainStep = 0.01f;
constexpr long kStatusLevel = 1;
// The heat-treatment note of the report vocabulary (V_VVOD section 1, text 62).
constexpr int kNoteSection = 1, kHeatTreatmentNote = 62;

// The nickel alloys of fixed limits.
constexpr std::array<std::string_view, 10> kNickelAlloys = {
    "N06022", "N06230", "N06600", "N06601", "N06617", "N06625", "N06690", "N08800", "N08810",
    "N08811"};
constexpr float kN06022Limit = 15.f, kNickelLimit = 10.f;

bool isCover(long s) {
    return s >= slot::FrontCover && s <= slot::ShellCover;
}

class FormingStrainPage : public BasicPageLine<FormingStrainPage> {
  public:
    FormingStrainPage(Engine& e, std::string_view code)
        : BasicPageLine(e, code), m_(e.master), rich_(e.report.rtfFlag == 1) {}

    void print() {
        start().unit("D00L01").unit("D00L01");
        for (long s = slot::Shell; s <= slot::ShellCover; ++s) component(s);
        for (long n = 1; n <= slot::kNozzles; ++n) component(slot::NozzleNeck(n));
        if (rows_ > kMaxRows)
            hostStatusLine(engine(), kStatusLevel,
                           " RFSTRN - " + std::to_string(rows_ - kMaxRows) +
                               " formed parts past the 15 rows of the forming strain page are "
                               "checked but not printed");
        for (int r = rows_; r < kMaxRows; ++r)
            for (int f = 0; f < kRowFields; ++f) text("C00L01", " ");
        if (marked_)
            text("W00L70", VocabText("V_VVOD", engine().report.vocab.setD.c, kNoteSection,
                                     kHeatTreatmentNote));
        else
            text("C00L01", " ");
        show("V_TE0009");
    }

  private:
    float in(long id) const { return engine().input.cell(id); }

    float strain(long s) const {
        if (s <= slot::ShellCover)
            return m_.M(cells::cylinder::FormingStrain, slot::FormingStrain(s));
        return m_.M(cells::nozzle::NeckFormingStrain, s - slot::NozzleNeck(0) + slot::NozzleDome(0));
    }

    // The radius the part is formed to, at mid-wall.
    float radius(long s, float t) const {
        const auto& div2 = engine().div2;
        if (s == slot::RearCover &&
            m_.M(col::TypeCode, slot::RearCover) == code::kCrownFormedRearCover)
            return div2.recB(slot::RearCover - 4)(div2w::CoverCrownRadius) + t / 2.f;
        if (isCover(s)) return div2.recB(s - 4)(div2w::CoverKnuckleRadius) + t / 2.f;
        return m_.M(col::OD, s) / 2.f - t / 2.f;
    }

    bool specialService(long s) const {
        const bool shell = in(in::ShellSideFullRadiography) == kSpecialService;
        const bool tube = in(in::TubeSideFullRadiography) == kSpecialService;
        if (!code::is(m_.M(cells::general::ExchangerKind), code::ExchangerKind::FixedTubesheets))
            return shell || tube;
        switch (s) {
            case slot::FrontCylinder:
            case slot::RearCylinder:
            case slot::FrontCover:
            case slot::RearCover:
                return tube;
            case slot::Shell:
            case slot::ShellCoverCylinder:
            case slot::ShellCover:
                return shell;
            default:
                return false;
        }
    }

    void component(long s) {
        // A part left undesigned (its own Error) has no formed shape to measure.
        if (notDesignedComponent(engine(), s)) return;
        const float t = m_.M(col::Thickness, s);
        const float r = radius(s, t);
        const float e = strain(s);
        if (!(r > 0.f && t > 0.f && e > 0.f)) return;

        Engine& en = engine();
        const float material = m_.M(col::Material, s);
        float temperature = 0.f;
        PROP(en, propcode::Name, material, temperature, 0.f, 0.f);
        const std::string name(en.materials.matProp.text.view());
        PROP(en, propcode::GeneralData, material, temperature, 0.f, 0.f);
        const long cls = toInt(en.materials.matProp(matprop::TypeIndex));
        const PNumberCode p = decodePNumber(en.materials.matProp(matprop::PNumber));
        const long group = toInt(en.materials.matProp(matprop::PGroup));

        float limit = kFirstLimit;
        int found = 0;
        bool pNo1 = false;
        FSTLIM(name, limit, "      ", found);
        if (p.number == 1 && p.sub == 0 && (group == 1 || group == 2) && found == 0) {
            pNo1 = true;
            limit = kPNo1Limit;
            const bool thick =
                t / en.run.rc(rc::LengthUnitsPerInch) > kThickInches;
            const bool thinned =
                isCover(s) && m_.M(cells::cover::FormingAllowance, s) > kThinningShare * t;
            if (thick || thinned || specialService(s)) limit = kPNo1Reduced;
        }
        if (cls > kHighAlloyClass) {
            limit = 0.f;
            PROP(en, propcode::Uns, material, temperature, 0.f, 0.f);
            const std::string uns(en.materials.matProp.text.view().substr(0, kUnsLength));
            FSTLIM(uns, limit, uns, found);
        }

        const bool over = pNo1 && e > limit;
        ++rows_;
        if (rows_ <= kMaxRows) {
            text("W00L20", CompName(en, static_cast<int>(s)))
                .text(rich_ ? "W00L80" : "W00L30", name)
                .value("E00L8200", t)
                .value("E00L8200", r)
                .value("E00L2200", e);
            if (limit == 0.f)
                text("C00L01", "-");
            else
                value("E00L0000", limit);
            text("C00L01", over ? "*" : " ");
        }
        if (over) {
            marked_ = true;
            en.run.rc(rc::CurrentComponent) = static_cast<float>(s);
            PUTMSG(en, code::msgno::FormingStrainOverLimit, msg::Note, 0, 0, 0,
                   RNDINC(e, 1.f, kStrainStep), limit);
            en.run.rc(rc::CurrentComponent) = 0.f;
        }
    }

    MasterArray& m_;
    bool rich_;
    int rows_ = 0;
    bool marked_ = false;
};

}  // namespace

void FSTLIM(std::string_view material, float& limit, std::string_view uns, int& found) {
    if (material.find(kStandardLimitsText) != std::string_view::npos) {
        limit = kFirstLimit;
        found = 1;
        return;
    }
    for (const std::string_view alloy : kNickelAlloys)
        if (uns.substr(0, kUnsLength) == alloy) {
            limit = alloy == kNickelAlloys[0] ? kN06022Limit : kNickelLimit;
            found = 1;
            return;
        }
}

void RFSTRN(Engine& e, std::string_view pageCode, std::int32_t) {
    FormingStrainPage(e, pageCode).print();
}

}  // namespace kalvo
