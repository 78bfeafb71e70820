// The "DetLiftLugs" section of the detailed report: two pages for each lifting lug that was
// designed (the front-head, shell and rear-head lug, in this order). The lug record is kept
// in inches, psi and pounds-force; the tokens of kind F with a unit code convert it.

#include <algorithm>
#include <span>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/rc_words.h"
#include "core/records/compstore.h"
#include "core/records/lug.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/reportfile.h"
#include "report/vocab.h"
#include "run/compstore.h"
#include "run/textutil.h"
#include "report/pageline.h"
#include "supports/steps.h"

namespace kalvo {
namespace {

namespace lr = lugrec;

constexpr auto kClearedCount = static_cast<std::int32_t>(compstore::kMissingZeroWords);
constexpr float kFixedLengthSi = 12.7f, kFixedLengthUs = 0.5f;
constexpr std::size_t kNameChars = 60;
// The capacity mark: V_VVOS section 1, entry 100 (character 7921).
constexpr int kMarkSection = 1, kMarkEntry = 100;
// Times a page of one lug is shown again on the page layer's asking; beyond them the
// report goes on as for any other reply.
constexpr int kRepeatCap = 100;

constexpr std::string_view kLength = "D00L01", kStress = "D00L28", kForce = "D00L55";

std::string materialName(Engine& e, float material) {
    float t = 0.f;
    PROP(e, propcode::Name, material, t, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, kNameChars));
}

enum class Next { Lug, End };

class LugPages {
  public:
    LugPages(Engine& e, std::string_view code)
        : e_(e), page_(e, code), rich_(e.report.rtfFlag > 0),
          fixedLength_(e.run.rc(rc::UnitSystem) > 1.f ? kFixedLengthSi : kFixedLengthUs),
          breaks_(!code.empty() && code[0] == 'D') {}

    // The pages of lug slot s; End when the page layer asked to end the report.
    Next print(long s) {
        FILLI(std::span<float>(e_.store.in.w), kClearedCount, 0.f);
        std::int64_t status = compstore::Done;
        DSKIO(e_, compstore::Read, 0, 0, s, status);
        if (status != compstore::Done) return Next::Lug;
        if (breaks_) NEWPAG(e_, 1, -2);
        // The material look-ups below post their messages (108 for a material without data)
        // on the lug they name, not on the component the run worked on last.
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(s);
        const std::string lug = w(lr::LugMaterial) > 0.f ? materialName(e_, w(lr::LugMaterial))
                                                         : std::string(" ");
        const std::string pad = w(lr::PadMaterial) > 0.f ? materialName(e_, w(lr::PadMaterial))
                                                         : std::string(" ");
        int repeats = 0;
        for (;;) {
            char reply = first(s, lug, pad);
            while (reply == '7' && repeats < kRepeatCap) {
                ++repeats;
                reply = first(s, lug, pad);
            }
            if (reply == '3') return Next::End;
            reply = second();
            if (reply == '3') return Next::End;
            if (reply != '7' || repeats >= kRepeatCap) break;
            ++repeats;
        }
        ReportComponentBreak(e_);
        return Next::Lug;
    }

  private:
    float w(long n) const { return e_.store.in(n); }

    char first(long s, const std::string& lug, const std::string& pad) {
        const std::string_view nameToken = rich_ ? "W00L60" : "W00L40";
        page_.start().text("W00L24", CompName(e_, static_cast<int>(s))).text(nameToken, lug);
        if (pad == " ")
            page_.dash();
        else
            page_.text(nameToken, pad);
        for (const long n : {lr::Thickness, lr::Length, lr::OuterRadius, lr::HoleRadius,
                             lr::WeldSize, lr::CarrierHalfOD})
            page_.value("F00A8201", w(n), kLength);
        page_.value("F00A0228", w(lr::LugAllowable), kStress)
            .value("F00A8201", w(lr::CarrierThickness), kLength)
            .value("F00A0228", w(lr::CarrierYield), kStress)
            .value("F00A0055", w(lr::LoadPerLug), kForce)
            .value("F00A8201", w(lr::HoleToEdge), kLength)
            .value("F00A8200", fixedLength_, kLength)
            .value("F00L0000", w(lr::LugCount));
        for (const long n : {lr::Capacity1, lr::Capacity2, lr::Capacity})
            page_.value("F00A0055", w(n), kForce);
        if (w(lr::Capacity) >= w(lr::LoadPerLug))
            page_.text("W00L01", " ");
        else
            page_.text("W00L80", VocabText("V_VVOS", e_.report.vocab.setS.c, kMarkSection,
                                        kMarkEntry));
        return page_.show("V_MA0104");
    }

    char second() {
        page_.start();
        for (const long n : {lr::BendingSize, lr::AttachmentSize, lr::CarrierRequired,
                             lr::CarrierShortfall, lr::PadLeast, lr::PadNeeded,
                             lr::PadThicknessUsed, lr::PadLength, lr::PadLengthUsed,
                             lr::PadHeight, lr::PadHeightUsed})
            page_.value("F00A8201", w(n), kLength);
        return page_.show("V_MA0105");
    }

    Engine& e_;
    PageLine page_;
    bool rich_;
    float fixedLength_;
    bool breaks_;
};

}  // namespace

void RLUGS(Engine& e, std::string_view pageCode, std::int32_t length) {
    const std::string_view code =
        pageCode.substr(0, static_cast<std::size_t>(std::max<std::int32_t>(length, 0)));
    LugPages pages(e, code);
    for (long s = lr::FirstKey; s <= lr::LastKey; ++s)
        if (pages.print(s) == Next::End) return;
}

}  // namespace kalvo
