// Nozzle defaults: the component each nozzle sits on (its host), the nozzle's materials
// (neck, pad, dome parts, flange bolting and gasket) and standard pipe diameters, the
// check that the host exists, and the cylinder lengths the nozzle layout needs (the head
// cylinders long enough for their largest nozzle with its clearance on both sides).

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/assign_cells.h"
#include "core/cells/cylinder.h"
#include "core/cells/general.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/setup_cells.h"
#include "core/words.h"
#include "engine.h"
#include "input/steps.h"
#include "materials/prop.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

using namespace setup::nz;
using setup::cell::kLocationColumn;

constexpr long kJacketA = 115, kJacketB = 116;  // jackets of nozzles A and B (hosts)
constexpr long kForgingGroup = 101, kPlateGroup = 51, kLastPipeGroup = 50;
constexpr float kFrontEnd = 1.f, kRearEnd = 9.f;
constexpr float kShellFrom = 2.5f, kShellTo = 7.5f;
constexpr float kFlatCoverType = 6.f;
constexpr float kSmallDomeIn = 12.f;
constexpr float kKettleSlope = 0.577f;  // tan 30 deg of the kettle's conical transition
constexpr float kShortShellIn = 6.f;

// Default materials by design-code selector 1, 2, 3.
constexpr std::array<float, 3> kPadDefaults = {1109.f, 2203.f, 3021.f};
constexpr std::array<float, 3> kBoltingDefaults = {1159.f, 2600.f, 3701.f};
constexpr std::array<float, 3> kGasketDefaults = {1301.f, 2320.f, 3307.f};
float byCode(const std::array<float, 3>& t, long c) {
    return t[static_cast<std::size_t>(c >= 2 && c <= 3 ? c - 1 : 0)];
}

class NzSet {
  public:
    explicit NzSet(Engine& e) : e_(e), m_(e.master) {}

    void run() {
        std::string line(" V_NZSET - Seting up nozzle parameters");
        line.resize(80, ' ');
        e_.platform.host.log(1, line);
        kind_ = m_.M(cells::general::ExchangerKind);
        code_ = toInt(rc(rc::DesignCodeCopy));
        shellTens_ = toInt(m_.M(cells::cylinder::ShellType) / 10.f);
        for (long n = 1; n <= slot::kNozzles; ++n) nozzle(n);
        component(0);
        shellLengths();
        headLengths();
    }

  private:
    Engine& e_;
    MasterArray& m_;
    float kind_ = 0.f;
    long code_ = 0, shellTens_ = 0;
    std::array<float, 5> largest_{};  // largest nozzle size on hosts 2, 3 and 4

    float& M(long s, long c) { return m_.M(c, s); }  // (slot, column)
    float& rc(long w) { return e_.run.rc(w); }
    float in(long id) { return e_.input.cell(id); }
    void component(long s) { rc(rc::CurrentComponent) = static_cast<float>(s); }
    bool kindIs(code::ExchangerKind k) const { return code::is(kind_, k); }
    long group(float material) {
        float t = 0.f;
        PROP(e_, 1, material, t, 0.f, 0.f);
        return toInt(e_.materials.matProp(matprop::GroupCode));
    }

    long host(float L) {
        const float front = M(slot::FrontHeadCylinder, col::TypeCode),
                    rear = M(slot::RearHeadCylinder, col::TypeCode);
        const float passes = M(slot::TubeSide, 8);
        long h = 0;
        if (L >= kShellFrom && L <= kShellTo) h = 1;
        if (L > kFrontEnd && L < kShellFrom) h = 2;
        if (L > kShellTo && L < kRearEnd) h = 3;
        if (L == kFrontEnd) h = front == 26.f ? 2 : 5;
        if (L == kRearEnd) {
            h = 6;
            if (kind_ >= 2.f && !kindIs(code::ExchangerKind::NoBundle) && passes != 1.f &&
                passes != 3.f)
                h = 7;
            if (m_.M(Cell29_1) == 2.f) h = 7;
            if (rear == 26.f) h = 3;
        }
        if (h == 3 && kindIs(code::ExchangerKind::UTube)) h = 1;
        const long rearTens = toInt(rear / 10.f);
        if (h == 3 && kindIs(code::ExchangerKind::FloatingHead) && rearTens != 4 && rearTens != 8) {
            h = 4;
            if (!(M(slot::ShellCoverCylinder, col::Material) > 0.f)) h = 1;
        }
        if (h == 1 && shellTens_ == 6) h = 127;
        if ((h == 1 || h == 3) && kindIs(code::ExchangerKind::Kettle)) h = 127;
        if (in(JointTypeInput) <= 2.f && L == M(slot::ExpansionJoint, kLocationColumn)) h = 117;
        if (L == M(kJacketA, kLocationColumn)) h = 115;
        if (L == M(kJacketB, kLocationColumn)) h = 116;
        const float jt = M(slot::ExpansionJoint, col::TypeCode);
        if ((jt == 94.f || jt == 95.f) && M(slot::ExpansionJoint, kLocationColumn) == 5.f &&
            L >= 4.f && L <= 6.f)
            h = 117;
        if (L >= 2.5f && L <= 3.5f && kindIs(code::ExchangerKind::Kettle)) h = 126;
        if (kindIs(code::ExchangerKind::NoBundle)) {
            if (h == 2 && !(M(slot::FrontHeadCylinder, col::Material) > 0.f)) h = 1;
            if (h == 3 && !(M(slot::RearHeadCylinder, col::Material) > 0.f)) h = 1;
        }
        return h;
    }

    void nozzle(long n) {
        const long neck = slot::NozzleNeck(n), dome = slot::NozzleDome(n),
                   flange = slot::NozzleFlange(n), pad = slot::NozzlePad(n);
        const long further = slot::NozzleDomeSecond(n), domePad = slot::NozzleDomePad(n);
        // 1, 2. The flange material onto forged necks; no flange material for types 43-49.
        const long g = group(M(neck, col::Material));
        const float f = M(flange, col::TypeCode);
        if ((f == 55.f || f == 56.f || f == 57.f || f == 48.f) && M(flange, col::Material) > 0.f &&
            g != kForgingGroup)
            M(neck, col::Material) = M(flange, col::Material);
        if (f >= 43.f && f <= 49.f) M(flange, col::Material) = 0.f;
        // 3.
        if (!(M(neck, col::Material) > 0.f)) return;
        component(neck);
        float D = M(neck, col::OD);
        const float wall = M(neck, col::Thickness), id = M(neck, kNeckIdColumn);
        if (!(D > 0.f) && wall > 0.f) D = id + 2.f * wall;
        const float size = std::max(D, M(dome, col::OD));
        // 4, 5. Host.
        const float L = M(neck, kLocationColumn);
        const long h = host(L);
        M(neck, kHostColumn) = static_cast<float>(h);
        if (M(further, col::Material) > 0.f) M(further, kHostColumn) = static_cast<float>(h);
        if (M(dome, col::Material) > 0.f) M(dome, kHostColumn) = static_cast<float>(h);
        if (h >= 2 && h <= 4)
            largest_[static_cast<std::size_t>(h)] =
                std::max(largest_[static_cast<std::size_t>(h)], size);
        // 6. Heads of type 25 need their cylinder.
        if (code_ != code::value(code::DesignCode::En13445)) {
            if (M(slot::FrontHeadCylinder, col::TypeCode) == 25.f && h == 2 &&
                M(slot::FrontHeadCylinder, col::Material) == 0.f)
                PUTMSG(e_, msgHead25, msg::Error);
            if (M(slot::RearHeadCylinder, col::TypeCode) == 25.f && h == 3 &&
                M(slot::RearHeadCylinder, col::Material) == 0.f)
                PUTMSG(e_, msgHead25, msg::Error);
        }
        // 7. Standard neck diameter.
        if ((f >= 50.f || g <= kLastPipeGroup) && !(D > 0.f && id > 0.f && wall > 0.f)) {
            group(M(neck, col::Material));
            float od = 0.f;
            std::int64_t k = 0;
            PIPSIZ(e_, D, 0, od, k);
            M(neck, col::OD) = od;
        }
        // 8. The host must exist.
        const bool headEnd =
            (L == kFrontEnd && M(slot::FrontHeadCylinder, col::TypeCode) == 26.f) ||
            (L == kRearEnd && M(slot::RearHeadCylinder, col::TypeCode) == 26.f);
        const float hostMaterial = h >= 1 ? M(h, col::Material) : 0.f;
        if (!headEnd && !(hostMaterial > 0.f)) PUTMSG(e_, msgHostMissing, msg::Error, 0, 0, 0, L);
        flatCovers(neck, L);
        // 10. Pad.
        float padDefault = static_cast<float>(toInt(hostMaterial));
        const long hg = group(padDefault);
        const float comp = e_.materials.matProp(matprop::PlateEquivalent);
        if (comp > 0.f)
            padDefault = static_cast<float>(toInt(comp));
        else if (hg != kPlateGroup && code_ >= 1 && code_ <= 3)
            padDefault = kPadDefaults[static_cast<std::size_t>(code_ - 1)];
        if (!(M(pad, col::Material) > 0.f)) {
            M(pad, col::Material) = padDefault;
            if (f == 48.f) M(neck, col::Material) = padDefault;
        }
        // 11. Dome part.
        if (M(dome, col::Material) > 0.f) domePart(neck, dome, further, domePad, padDefault);
        // 12. Flange bolting and gasket.
        if (f > 0.f && f != 49.f) boltingAndGasket(n, h);
        // 13. Jackets and joints as hosts.
        if (h >= 115 && h <= 117) {
            const float x =
                2.f * (M(dome, col::Material) > 0.f ? M(dome, col::OD) : M(neck, col::OD));
            if (!(M(h, 9) > 0.f)) M(h, 9) = x;
        }
    }

    // 9. Openings of flat covers.
    void flatCovers(long neck, float L) {
        const float neckOd = M(neck, col::OD), neckId = M(neck, kNeckIdColumn);
        if (L == kFrontEnd && M(slot::FrontCover, col::TypeCode) == kFlatCoverType) {
            float& o = M(slot::FrontCover, kCoverOpeningColumn);
            o = neckOd;
            if (in(FrontOpeningInput279) > 0.f)
                o = in(FrontOpeningInput279) + 2.f * M(slot::FrontCover, col::Thickness);
            if (in(FrontOpeningInput) > 0.f) o = in(FrontOpeningInput);
            if (!(o > 0.f)) o = neckId;
        }
        if (L == kRearEnd) {
            const long c =
                kindIs(code::ExchangerKind::UTube) || kindIs(code::ExchangerKind::Kettle) ? 7 : 6;
            if (M(c, col::TypeCode) == kFlatCoverType) M(c, kCoverOpeningColumn) = neckOd;
        }
        if (M(slot::RearCover, col::TypeCode) == kFlatCoverType) {
            float& o = M(slot::RearCover, kCoverOpeningColumn);
            if (in(RearOpeningInput329) > 0.f)
                o = in(RearOpeningInput329) + 2.f * M(slot::RearCover, col::Thickness);
            if (in(RearOpeningInput) > 0.f) o = in(RearOpeningInput);
            if (!(o > 0.f)) o = neckId;
        }
    }

    void domePart(long neck, long dome, long further, long domePad, float padDefault) {
        if (!(M(domePad, col::Material) > 0.f)) M(domePad, col::Material) = padDefault;
        float& type = M(dome, col::TypeCode);
        float& option = M(dome, kDomeOptionColumn);
        if (type == 62.f) {
            type = 3.f;
            option = 2.f;
        } else if (type == 63.f) {
            type = 6.f;
            option = 3.f;
        } else if (type == 61.f) {
            type = 2.f;
            option = 1.f;
        }
        const bool small = M(dome, col::OD) <= kSmallDomeIn * rc(rc::LengthUnitsPerInch);
        float& mat = M(further, col::Material);
        if (!(mat > 0.f)) mat = small ? M(neck, col::Material) : M(dome, col::Material);
        long g = group(mat);
        if (g == kForgingGroup) {
            mat = M(dome, col::Material);
            g = group(mat);
        }
        if (g <= kLastPipeGroup || (g == kForgingGroup && small)) {
            float od = 0.f;
            std::int64_t k = 0;
            PIPSIZ(e_, M(dome, col::OD), 0, od, k);
            M(dome, col::OD) = od;
        }
        M(further, col::OD) = M(dome, col::OD);
    }

    void boltingAndGasket(long n, long h) {
        float& bolting = M(130 + n, col::Material);
        for (long s = slot::FirstBodyBolting; s <= slot::FirstBodyBolting + 4 && !(bolting > 0.f);
             ++s)
            if (M(s, col::Material) > 0.f) bolting = M(s, col::Material);
        if (!(bolting > 0.f)) bolting = byCode(kBoltingDefaults, code_);
        float g1 = 0.f;
        for (long s = 31; s <= 34; ++s)
            if (M(s, col::Material) > 0.f) g1 = M(s, col::Material);
        const float g2 = M(36, col::Material) > 0.f ? M(36, col::Material) : M(35, col::Material);
        float& gasket = M(170 + n, col::Material);
        const bool headSide = h == 2 || h == 3 || h == 5 || h == 6;
        for (const float g : headSide ? std::array<float, 2>{g1, g2} : std::array<float, 2>{g2, g1})
            if (!(gasket > 0.f)) gasket = g;
        if (!(gasket > 0.f)) gasket = byCode(kGasketDefaults, code_);
    }

    // 14, 15. Shell lengths.
    void shellLengths() {
        const float perInch = rc(rc::LengthUnitsPerInch);
        const float tube = M(slot::Tubes, 7);
        float& l8 = M(slot::Shell, kLengthColumn8);
        l8 = tube;
        const float ds = std::max(M(slot::Shell, col::OD), M(slot::Shell, col::ID));
        const float dk =
            std::max(M(slot::KettleCylinder, col::OD), M(slot::KettleCylinder, col::ID));
        if (kindIs(code::ExchangerKind::Kettle)) {
            l8 = kShortShellIn * perInch;
            M(slot::KettleCylinder, kLengthColumn8) = tube - (dk - ds) / kKettleSlope - l8 + ds;
        } else if (kindIs(code::ExchangerKind::FixedTubesheets) &&
                   M(slot::Shell, col::TypeCode) >= 60.f && M(slot::Shell, col::TypeCode) <= 69.f) {
            l8 = kShortShellIn * perInch;
            M(slot::KettleCylinder, kLengthColumn8) = tube - 2.f * ((dk - ds) / kKettleSlope + l8);
        }
        float& design = M(slot::Shell, kDesignLengthColumn);
        if (design > 0.f || kindIs(code::ExchangerKind::NoBundle)) return;
        const float lc = std::max(l8, M(slot::Shell, kLengthColumn9));
        design = lc;
        const auto jointRule = [&](long s) {
            const float lj = M(s, kLocationColumn);
            design = (lc / 5.f) * std::max(lj - 2.5f, 7.5f - lj) - 0.5f * M(s, 9);
        };
        for (long s : {115L, 116L}) {
            const float t = M(s, col::TypeCode);
            if (t == 96.f || t == 97.f) jointRule(s);
        }
        const float jt = M(slot::ExpansionJoint, col::TypeCode);
        if (jt >= 91.f && jt <= 96.f) {
            if (!(M(slot::ExpansionJoint, kLocationColumn) > 0.f))
                M(slot::ExpansionJoint, kLocationColumn) = 5.f;
            if (jt == 91.f || jt == 92.f) jointRule(117);
        }
    }

    // 16, 17. Head cylinder lengths: at least 0.4 shell diameters (6 to 24 in), and room
    // for the largest nozzle with its clearance on both sides.
    void headLengths() {
        const bool us =
            toInt(m_.M(cells::general::UnitSystem)) == code::value(code::UnitSystem::UsCustomary);
        const float d = std::max(m_.M(setup::cell::ShellODCopy), m_.M(setup::cell::ShellIDCopy));
        float minimum = RNDINC(0.4f * d, 1.f, rc(rc::LengthStep));
        minimum = std::clamp(minimum, us ? 6.f : 150.f, us ? 24.f : 600.f);
        const float c = m_.M(Clearance) > 0.f ? m_.M(Clearance) : rc(ClearanceWord);
        const float perInch = rc(rc::LengthUnitsPerInch);
        for (long s : {2L, 3L, 4L}) {
            if (!(M(s, col::Material) > 0.f)) continue;
            if (s == 2 && M(slot::FrontCover, col::TypeCode) == kFlatCoverType)
                minimum = kShortShellIn * perInch;
            if (s == 3 && M(slot::RearCover, col::TypeCode) == kFlatCoverType)
                minimum = kShortShellIn * perInch;
            float& len = M(s, kLengthColumn);
            len = std::max(2.f * largest_[static_cast<std::size_t>(s)] + 2.f * c, minimum);
            if (M(s, kGivenLengthColumn) > 0.f) len = M(s, kGivenLengthColumn);
        }
        for (long s : {2L, 3L, 4L})
            if (!(M(s, kDesignLengthColumn) > 0.f)) M(s, kDesignLengthColumn) = M(s, kLengthColumn);
    }
};

}  // namespace

void V_NZSET(Engine& e) {
    NzSet(e).run();
}

}  // namespace kalvo
