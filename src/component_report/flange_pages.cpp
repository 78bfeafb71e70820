// The pages of one flange of a bolted joint, printed from the flange report block: general
// data, gasket and bolting, bolt loads, forces and lever arms, moments, and then the hub and
// flange stresses, the loose-flange thickness or the split-ring pages, as the report variant
// asks; the ring part and the additional part follow when the joint has them. The pages
// follow the calculation sheet of ASME VIII Division 1 Appendix 2.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cells/design_code.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangereport.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/vocab.h"
#include "component_report/flange_report.h"
#include "component_report/floathead_pages.h"
#include "component_report/page_line.h"

namespace kalvo {

namespace {

namespace pg = flgrpt::page;
using pg::Field;
using pg::Unit;

// Lever-arm formula texts (DJ is the gasket reaction diameter G) and their equation keys for
// the rich-text report. The third and fourth read alike and keep keys of their own.
enum Lever : std::size_t { HubHd, LooseHd, HubHt, LooseHt, RingHt };
constexpr std::array<std::string_view, 5> kLeverTexts = {"(C-B-g1)/2", "(C-B)/2", "(2C-B-DJ)/4",
                                                         "(2C-B-DJ)/4", "(C-DJ)/2"};
constexpr std::array<std::string_view, 5> kLeverKeys = {"EQUATION00449", "EQUATION00450",
                                                        "EQUATION00451", "EQUATION00452",
                                                        "EQUATION00453"};

// Facing labels of the gasket: the sketch by its number 1 to 9 and the column 1 to 3.
constexpr std::array<std::string_view, 9> kFacingSketches = {"b1", "b1", "b4", "b4", "b5",
                                                             "b6", "b2", "b3", "c1"};
constexpr std::array<std::string_view, 3> kFacingTableParts = {"I", "II", " *"};

// Texts of the report vocabulary: the lever-arm lines, the page titles and the ring heading.
constexpr int kLeverLineSection = 1;
constexpr int kTitleSection = 2, kIntegralTitle = 30, kLooseTitle = 31, kOptionalTitle = 32;
constexpr int kHeadingSection = 3, kRingHeading = 36;

// The heading of the loose ring's page of a lap joint.
constexpr std::string_view kLooseRingHeading = "Loose ring of lap joint";

// Moments print in the larger unit (thousands) outside US customary units.
constexpr float kLargerMomentUnit = 1000.f;
constexpr long kMaxPages = 14;
// The ring part's lever arms print at this list position.
constexpr long kRingPartLeverPosition = 10;
// From this list position on the ring pages carry the ring heading in place of the header.
constexpr long kRingHeadingFrom = 8;
constexpr int kPagesPerReportPage = 3;

std::string_view unitLabel(Unit u) {
    switch (u) {
        case Unit::Length: return "D00L01";
        case Unit::Area: return "D00L03";
        case Unit::Temperature: return "D00L11";
        case Unit::Stress: return "D00L28";
        case Unit::Force: return "D00L33";
        case Unit::Moment: return "D00L32";
        case Unit::None: break;
    }
    return {};
}

// The label of table entry `v` (1 to the table's size; below 1 read as 1), blank outside.
template <std::size_t N>
std::string_view tableLabel(const std::array<std::string_view, N>& table, float v) {
    if (v < 1.f) return table[0];
    if (!(v < static_cast<float>(N + 1))) return " ";
    return table[static_cast<std::size_t>(v) - 1];
}

// The page list of the report variant, the ring switch and the additional-part switch.
std::vector<long> pageList(float variant, bool ring, bool additional) {
    using namespace flgrpt::page;
    const auto is = [variant](long v) { return variant == static_cast<float>(v); };
    std::vector<long> list;
    list.reserve(kMaxPages);
    if (is(flgrpt::Ring6) || is(flgrpt::Ring5)) {
        list = {General, Gasket, BoltLoads, RingForces, RingLevers, RingMoments,
                is(flgrpt::Ring5) ? RingStresses : Stresses};
        if (ring)
            list.insert(list.end(), {RingMaterial, RingPartForces, RingLevers,
                                     RingPartRingMoments, RingPartMoments});
    } else {
        const bool loose = is(flgrpt::Loose) || is(flgrpt::Lapped);
        list = {General, Gasket, BoltLoads, Levers, Moments, loose ? LooseThickness : Stresses};
        if (is(flgrpt::HubAndLoose)) list.insert(list.end(), {LooseLevers, LooseMoments, LooseThickness});
        if (ring) list.insert(list.end(), {RingMaterial, RingPartData});
    }
    if (additional) list.insert(list.end(), {AdditionalMaterial, AdditionalDimensions});
    return list;
}

// A page of the flange report on the page kit: its reply stays in RptNav; fields come from
// the block by the page tables, moments scaled to the run's moment unit.
class FlangePage : public BasicPageLine<FlangePage> {
  public:
    FlangePage(Engine& e, std::string_view code, float momentFactor, bool floatingHead)
        : BasicPageLine(e, code, SecondLine::Held),
          b_(e.componentReport.flangeBlock),
          factor_(momentFactor),
          ruvoz_(code::is(e.master.M(cells::general::DesignCodeSpec), code::DesignCode::Ruvoz)),
          floatingHead_(floatingHead) {}

    float word(long w) const { return b_(w); }
    float scaled(long w) const { return b_(w) / factor_; }

    FlangePage& field(const Field& f) {
        const float v = (f.form & pg::PerMoment) != 0 ? scaled(f.word) : b_(f.word);
        if ((f.form & pg::OrDash) != 0 && v == 0.f) return dash();
        if ((f.form & pg::RuvozData) != 0 && !ruvoz_) return dash();
        if ((f.form & pg::FloatingHeadOnly) != 0 && !floatingHead_) return dash();
        if (f.unit == Unit::None) return value(f.token, v);
        if ((f.form & pg::PerDiameter) != 0)
            return value(f.token, v, unitLabel(f.unit)).unit(unitLabel(Unit::Length));
        return value(f.token, v, unitLabel(f.unit));
    }
    FlangePage& fields(std::span<const Field> fs) {
        for (const Field& f : fs) field(f);
        return *this;
    }
    // The fields when `shown`, else a dash for each.
    FlangePage& fieldsOrDashes(bool shown, std::span<const Field> fs) {
        if (shown) return fields(fs);
        for (std::size_t i = 0; i < fs.size(); ++i) dash();
        return *this;
    }
    FlangePage& materialName(std::string_view token, long w) {
        float temperature = 0.f;
        PROP(engine(), propcode::Text40, b_(w), temperature, 0.f, 0.f);
        return text(token, engine().materials.matProp.text.view());
    }
    FlangePage& counters(long position, long count) {
        return integer("I00L", position).integer("I00L", count);
    }
    char handOver(std::string_view key) {
        return BasicPageLine::handOver(key, engine().report.nav.reply.c);
    }

  private:
    const flgrpt::Block& b_;
    float factor_;
    bool ruvoz_;
    bool floatingHead_;
};

class FlangePages {
  public:
    FlangePages(Engine& e, std::string_view code, std::string_view header, std::int64_t component)
        : e_(e),
          code_(pageline::code3(code)),
          header_(header.substr(0, std::min<std::size_t>(header.size(), 24))),
          b_(e.componentReport.flangeBlock),
          page_(e, code_, e.run.rc(rc::UnitSystemCopy) > 1.f ? kLargerMomentUnit : 1.f,
                // The floating head's flange: the rear cover flange of a floating-head unit.
                floatingHeadFlange(e, component)) {
        const bool rich = e.report.rtfFlag > 0;
        for (std::size_t i = 0; i < kLeverTexts.size(); ++i)
            levers_[i] = rich ? kLeverKeys[i] : kLeverTexts[i];
        variant_ = b_(flgrpt::Variant);
        list_ = pageList(variant_, b_(pg::RingSwitch) > 0.f, b_(pg::AdditionalSwitch) > 0.f);
    }

    void run() {
        pageline::walkPageList(
            e_, code_, list_, kPagesPerReportPage,
            [](long n) { return n == pg::RingMaterial || n == pg::AdditionalMaterial; },
            [this](long n, long position, long count) { return send(n, position, count); });
    }

  private:
    bool isVariant(long v) const { return variant_ == static_cast<float>(v); }
    std::string_view vocab(int section, int n) const {
        return VocabText("V_VVOS", e_.report.vocab.setS.c, section, n);
    }
    FlangePage& headed() { return page_.start().text("W00L24", header_); }
    // The ring pages late in the list carry the ring heading in place of the header.
    FlangePage& ringHeaded(long position) {
        if (position < kRingHeadingFrom) return headed();
        return page_.start().text("W00L24", vocab(kHeadingSection, kRingHeading));
    }

    // Builds page `number` at list `position` and hands it over; the reply.
    char send(long number, long position, long count) {
        using namespace flgrpt::page;
        FlangePage& p = page_;
        switch (number) {
            case General: {
                const float category = b_(flgrpt::Category);
                // A lap-joint flange is a loose flange, whatever category its record holds.
                const int title = category == 2.f || isVariant(flgrpt::Lapped) ? kLooseTitle
                                  : category == 3.f || category == 4.f ? kOptionalTitle
                                                                       : kIntegralTitle;
                headed()
                    .text("W00L40", vocab(kTitleSection, title))
                    .materialName("W00L40", FlangeMaterial)
                    .fields(kGeneral);
                if (isVariant(flgrpt::HubAndLoose))
                    p.text("W00L80", vocab(kLeverLineSection, 3));
                else
                    p.token("B01");
                break;
            }
            case Gasket:
                headed()
                    .materialName("W00L40", GasketMaterial)
                    .fields(kGasket)
                    .text("W00L05", tableLabel(kFacingSketches, b_(FacingSketch)))
                    .text("W00L02", tableLabel(kFacingTableParts, b_(FacingColumn)))
                    .materialName("W00L40", BoltMaterial)
                    .fields(kBolting);
                break;
            case BoltLoads:
                headed().fields(kBoltLoads).counters(position, count).handOver("V_AC0071");
                // The summary follows at once; the reply to the loads page is not read.
                return headed().fields(kLoadSummary).handOver("V_AC0099");
            case Levers: {
                Lever hd = HubHd, ht = HubHt;
                int line = 0;
                if (isVariant(flgrpt::Hub)) {
                    line = 1;
                } else if (isVariant(flgrpt::Loose)) {
                    hd = LooseHd, ht = LooseHt, line = 2;
                } else if (isVariant(flgrpt::Lapped) || isVariant(flgrpt::HubAndLoose)) {
                    hd = LooseHd, ht = RingHt;
                    if (isVariant(flgrpt::HubAndLoose)) line = 3;
                }
                headed();
                if (line > 0)
                    p.text("W00L80", vocab(kLeverLineSection, line));
                else
                    p.text("W00L01", " ");
                p.fields(kForces)
                    .text("W00L13", levers_[hd])
                    .fields(kHdArms)
                    .text("W00L13", levers_[ht])
                    .fields(kHtArms);
                break;
            }
            case LooseLevers:
                headed()
                    .text("W00L80", vocab(kLeverLineSection, 2))
                    .fields(kLooseForces)
                    .text("W00L13", levers_[LooseHd])
                    .fields(kLooseHdArms)
                    .text("W00L13", levers_[LooseHt])
                    .fields(kLooseHtArms);
                break;
            case Moments: headed().fields(kMoments); break;
            case LooseMoments: headed().fields(kLooseMoments); break;
            case Stresses: headed().fields(kStresses); break;
            case LooseThickness: headed().fields(kLooseThickness); break;
            case RingForces: headed().fields(kRingForces); break;
            case RingLevers: {
                const bool ringPart = position == kRingPartLeverPosition;
                Lever hd = HubHd, ht = HubHt;
                if (ringPart) {
                    hd = LooseHd, ht = RingHt;
                } else if (isVariant(flgrpt::Ring5)) {
                    hd = LooseHd, ht = LooseHt;
                }
                ringHeaded(position).text("W00L13", levers_[hd]);
                if (ringPart) {
                    p.fields(kRingPartHdArms)
                        .text("W00L13", levers_[ht])
                        .field(Len(RingPartArm))
                        .value("E00A8200", 0.f, "D00L01")
                        .field(Len(RingPartArm));
                } else {
                    p.fields(kRingHdArms).text("W00L13", levers_[ht]).fields(kRingHtArms);
                }
                break;
            }
            case RingMoments:
                ringHeaded(position)
                    .fields(kRingMoments)
                    .fieldsOrDashes(b_(RingSecondMoments) > 0.f, kRingSecondMoments);
                break;
            case RingPartRingMoments:
                ringHeaded(position)
                    .fields(kRingPartRingMoments)
                    .fieldsOrDashes(b_(RingPartSecondMoments) > 0.f, kRingPartSecondMoments);
                break;
            case RingStresses:
                headed().fields(kRingStressDimensions);
                for (const std::string_view label : kRingStressLabels) p.unit(label);
                p.fields(kRingStressRows);
                break;
            case RingPartForces: ringHeaded(position).fields(kRingPartForces); break;
            case RingPartMoments:
                ringHeaded(position)
                    .fields(kRingPartMoments)
                    .fieldsOrDashes(p.scaled(RingPartMomentCheck) >= kRingPartMomentLeast,
                                    kRingPartLastMoments);
                break;
            case RingPartData: {
                // The loose ring of the lap joint, and its stress at its thickness by the
                // loose-flange rule turned round, (M/B') Y / t^2, against its allowable.
                p.start().text("W00L24", kLooseRingHeading).fields(kRingPartData);
                const float t = b_(RingPartThickness);
                if (t > 0.f)
                    p.value("E00A0200", b_(RingPartMomentPerDiameter) * b_(RingPartY) / (t * t),
                            unitLabel(Unit::Stress));
                else
                    p.dash();
                p.field(Str(RingPartAllowable));
                break;
            }
            case RingMaterial:
                p.start().materialName("W00L40", RingMaterialNo).fields(kRingMaterial);
                break;
            case AdditionalMaterial:
                p.start()
                    .materialName("W00L40", AdditionalSwitch)
                    .fields(kAdditionalMaterial)
                    .field(Len(b_(AdditionalDiameter) > 0.f ? AdditionalDiameter
                                                            : flgrpt::GasketReaction))
                    .fields(kAdditionalLoads);
                break;
            case AdditionalDimensions: p.start().fields(kAdditionalDimensions); break;
            default: return ' ';
        }
        return p.counters(position, count).handOver(pageKey(number));
    }

    // The page text of page `number`: pages 33, 37 and 38 print on the texts of pages 28,
    // 22 and 23.
    static std::string_view pageKey(long number) {
        constexpr long kFirst = flgrpt::page::General;
        static constexpr std::array<std::string_view, 20> kKeys = {
            "V_AC0069", "V_AC0070", "V_AC0071", "V_AC0072", "V_AC0073", "V_AC0074", "V_AC0075",
            "V_AC0076", "V_AC0077", "V_AC0078", "V_AC0079", "V_AC0080", "V_AC0081", "V_AC0082",
            "V_AC0078", "V_AC0083", "V_AC0084", "V_AC0085", "V_AC0072", "V_AC0073"};
        return kKeys[static_cast<std::size_t>(number - kFirst)];
    }

    Engine& e_;
    std::string code_;
    std::string header_;
    const flgrpt::Block& b_;
    FlangePage page_;
    std::array<std::string_view, 5> levers_{};
    float variant_ = 0.f;
    std::vector<long> list_;
};

}  // namespace

void RFLGPG(Engine& e, std::string_view pageCode, std::string_view header, std::int64_t,
            std::int64_t component) {
    if (e.componentReport.flangeBlock(flgrpt::Variant) == kFloatingHeadReport) {
        floatingHeadPages(e, pageCode, header);
        return;
    }
    FlangePages(e, pageCode, header, component).run();
}

}  // namespace kalvo
