// The report pages of the inside floating head's flange and split backing ring. Every value
// is a word of the floating head record (ASME VIII-1 Appendix 2 bolt loads; the flange ring
// of a spherically dished cover by Appendix 1-6(g); the backing ring by the loose-flange
// rule of Appendix 2 with the moment factor of its split) or, for the backing ring as
// made, a master cell; the ring's stresses at the thickness that carries its moment are
// its thickness rule turned round, f M Y / (B (t/nr)^2).

#include "component_report/floathead_pages.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "component_report/page_line.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/flange.h"
#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangeload.h"
#include "core/records/flangereport.h"
#include "core/records/floathead.h"
#include "core/slots.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/pagegateway.h"
#include "report/pageline.h"

namespace kalvo {

namespace {

namespace fl = cells::flange;

// Unit labels of the quantities.
constexpr std::string_view kLength = "D00L01", kArea = "D00L03", kTemperature = "D00L11",
                           kStress = "D00L28", kForce = "D00L33", kMoment = "D00L32";
// Number forms: lengths to 1/16 in (up to four decimals), whole forces, moments and
// stresses, factors and ratios to four decimals, pressures as the design data print them.
constexpr std::string_view kLen = "E00A8200", kWhole = "E00A0000", kStr = "E00A0200",
                           kPressure = "E00A0300", kFactor = "E00L4400", kAngle = "E00L2200",
                           kArea2 = "E00A4200";

// Moments print in the larger unit (thousands) outside US customary units.
constexpr float kLargerMomentUnit = 1000.f;
constexpr int kPagesPerReportPage = 3;

// Pages of the floating head flange and ring (family V_AC).
enum Page : long {
    // The value becomes part of the key the page is handed over under: pageKey(171) gives
    // V_AC0171. Changing a number therefore changes which key the page asks for. The numbers do
    // not set the printing order; the list built in the FloatHeadPages constructor does.
    General = 171,
    Bolting = 172,
    DishLoads = 173,
    DishStresses = 174,
    RingData = 175,
    RingLoads = 176,
    RingThickness = 177,
    FormedFlange = 178,
};

// The flange's kind, and the backing ring's forms 1 to 5 and arrangements.
constexpr std::string_view kDishedTitle = "Ring flange, spherically dished cover";
constexpr std::string_view kFormedTitle = "Flange of a formed floating head cover";
constexpr std::string_view kNoCoverTitle = "Flange, floating head cover not designed";
// Entry i describes form i + 1, and ringForm() relies on that. Form 3 reads entry 2, so a new form
// must be added at the end and not in between.
constexpr std::array<std::string_view, 5> kRingForms = {
    "1, a flat ring",
    "2, a ring with a lip",
    "3, a ring with a bevelled seat",
    "4, a ring with a bevelled seat",
    "5, a ring of the further form",
};
constexpr std::string_view kOneRing = "one split ring (moment factor 2)";
constexpr std::string_view kTwoRings = "two split rings (moment factor 0.75 each)";

// Builds one page as a chain of calls: each helper appends a field with a fixed number form and,
// where it has one, a unit label. The order of the calls is the order of the fields, so a helper
// that has nothing to show must still append a dash or the later fields would move up.
class FloatHeadPage : public BasicPageLine<FloatHeadPage> {
  public:
    // The moment factor is a divisor and must not be zero; FloatHeadPages passes 1 or 1000. The
    // block is held by reference, so word() reads what the engine's block contains at the moment
    // of the call.
    FloatHeadPage(Engine& e, std::string_view code, float momentFactor)
        : BasicPageLine(e, code, SecondLine::Held),
          b_(e.componentReport.flangeBlock),
          factor_(momentFactor) {}

    float word(long w) const { return b_(w); }
    FloatHeadPage& len(float v) { return value(kLen, v, kLength); }
    FloatHeadPage& force(float v) { return value(kWhole, v, kForce); }
    // Callers pass moments as the record stores them, because the scaling is done here. With a
    // factor of 1000 a moment of 2,500,000 prints as 2500; with a factor of 1 it is unchanged.
    FloatHeadPage& moment(float v) { return value(kWhole, v / factor_, kMoment); }
    FloatHeadPage& stress(float v) { return value(kStr, v, kStress); }
    FloatHeadPage& pressure(float v) { return value(kPressure, v, kStress); }
    FloatHeadPage& factor(float v) { return value(kFactor, v); }
    // Zero and negative lengths print as a dash, which keeps the field in its place on the page.
    FloatHeadPage& lenOrDash(float v) { return v > 0.f ? len(v) : dash(); }
    // PROP leaves the name in the engine's shared material text, and the view points into that
    // text. It is passed on before another lookup can replace it, so a view of one name should not
    // be kept across a second call.
    FloatHeadPage& materialName(float material) {
        float temperature = 0.f;
        PROP(engine(), propcode::Text40, material, temperature, 0.f, 0.f);
        return text("W00L40", engine().materials.matProp.text.view());
    }
    FloatHeadPage& counters(long position, long count) {
        return integer("I00L", position).integer("I00L", count);
    }
    // Supplies the engine's shared reply buffer and returns the answer character, which send()
    // passes on to the page walk.
    char handOver(std::string_view key) {
        return BasicPageLine::handOver(key, engine().report.nav.reply.c);
    }

  private:
    const flgrpt::Block& b_;
    float factor_;
};

// The constructor decides from the record which pages apply, run() walks that list, and send()
// fills and hands over one page at a time. All pages reuse the single page_ object, so each must
// begin with start(), either directly or through headed().
class FloatHeadPages {
  public:
    // The header is cut to 24 characters to suit its W00L24 field; taking the smaller of the two
    // lengths lets a shorter or empty header through unchanged. The page's moment divisor is 1000
    // when the unit system word is above 1, otherwise 1.
    FloatHeadPages(Engine& e, std::string_view code, std::string_view header)
        : e_(e),
          code_(pageline::code3(code)),
          header_(header.substr(0, std::min<std::size_t>(header.size(), 24))),
          page_(e, code_, e.run.rc(rc::UnitSystemCopy) > 1.f ? kLargerMomentUnit : 1.f) {
        // A positive Y factor is taken as the sign that the dished cover ring was calculated. This
        // must be settled before the page list is built, and title() depends on it too.
        dish_ = r(fhrec::DishY) > 0.f;
        // Both conditions are needed: a split-ring head without a ring material gets none of the
        // three ring pages.
        ring_ = r(fhrec::HeadForm) == fhin::kSplitRing && r(fhrec::RingMaterial) > 0.f;
        // The order of insertion is the printing order. A dished cover with a ring gives 171 to
        // 177, seven pages. A formed cover with a ring gives 171, 172, 178, 175, 176, 177, so page
        // 178 comes before the ring pages despite its higher number. With neither cover pages nor
        // ring, two pages remain.
        list_ = {General, Bolting};
        if (dish_) list_.insert(list_.end(), {DishLoads, DishStresses});
        if (r(fhrec::CoverMark) == 6.f && !dish_) list_.push_back(FormedFlange);
        if (ring_) list_.insert(list_.end(), {RingData, RingLoads, RingThickness});
    }

    void run() {
        // The backing ring begins a report page of its own.
        pageline::walkPageList(
            e_, code_, list_, kPagesPerReportPage, [](long n) { return n == RingData; },
            [this](long n, long position, long count) { return send(n, position, count); });
    }

  private:
    float r(long w) const { return e_.componentReport.flangeBlock(w); }
    // Reads the second set of the words, kCopyOffset further on in the block. The backing ring
    // reuses some words of the flange, so r() and copy() of one name can be different quantities:
    // copy(DesignBoltLoad) prints as a force, while r(DesignBoltLoad) prints as a ring thickness.
    // Check which set is meant before exchanging one for the other.
    float copy(long w) const { return r(w + fhrec::kCopyOffset); }
    float cell(MasterCell c) const { return e_.master.M(c); }
    float cell(long col, long s) const { return e_.master.M(col, s); }

    FloatHeadPage& headed() { return page_.start().text("W00L24", header_); }

    // The dished result takes precedence: a cover marked 6 that also has a positive Y is titled as
    // dished, in step with the page list, which then leaves out the formed flange page.
    std::string_view title() const {
        if (dish_) return kDishedTitle;
        return r(fhrec::CoverMark) == 6.f ? kFormedTitle : kNoCoverTitle;
    }

    bool bevelled() const {
        const float form = cell(fl::BackingRingForm);
        return form == static_cast<float>(code::kBackingRingBevel3) ||
               form == static_cast<float>(code::kBackingRingBevel4);
    }
    bool twoRings() const {
        return cell(col::TypeCode, slot::FloatHeadBackingRing) ==
               static_cast<float>(code::kTwoSplitRings);
    }
    // The thickness of the rings that carries their moment, corroded.
    float ringStrength() const {
        // The second ring's thickness is passed on just for the two-ring arrangement, so a value
        // left in that cell does not add strength to a single ring.
        return fhring::strength(cell(fl::BackingRingThickness), cell(fl::BackingRingLip),
                                r(fhrec::RingCorrosion), bevelled(), true,
                                twoRings() ? cell(fl::SecondRingThickness) : 0.f);
    }
    // The flange thickness with the allowances of both its faces (the flange's own cf on
    // the thickness the design rounds up, and the floating head's), as the results file's
    // calculated thickness gives it and the flange is made less its gasket groove; the
    // design's T + cf where the step wrote none.
    float withAllowances() const {
        const float t = cell(fl::FloatFlangeRequiredThk);
        return t > 0.f ? t : r(fhrec::FlangeThickness);
    }

    std::string_view ringForm() const {
        const float form = cell(fl::BackingRingForm);
        // Forms are whole numbers held as floats, so exact comparison works. A form outside 1 to
        // 5, including zero for a cell not filled in, falls through to the dash.
        for (std::size_t i = 0; i < kRingForms.size(); ++i)
            if (form == static_cast<float>(i + 1)) return kRingForms[i];
        return "-";
    }

    // One row of the ring's thickness table: the moment, the allowable, the thickness the
    // case needs and the stress of the ring at the thickness that carries the moment.
    void ringRow(float M, float S, float T, float each) {
        // The moment stays unscaled for the stress; the division by 1000 affects the printed field
        // alone. With f = 2, M = 100,000, Y = 10, B = 40 and a ring thickness of 2, the stress is
        // 2,000,000 / (40 x 4) = 12,500.
        const float f = r(fhrec::RingFactor), Y = r(fhrec::RingY), B = r(fhrec::Bore);
        FloatHeadPage& p = page_;
        p.moment(M).stress(S).len(T);
        // A missing thickness or bore would make the divisor zero, so the stress prints as a dash
        // and the row keeps its four fields.
        if (each > 0.f && B > 0.f)
            p.stress(f * M * Y / (B * each * each));
        else
            p.dash();
    }

    // Fills the page for one number, adds the counters and returns the reply to the walk. Each
    // case must append its fields in the order the page expects them, since nothing here ties a
    // value to a name.
    char send(long number, long position, long count) {
        FloatHeadPage& p = page_;
        switch (number) {
            case General:
                headed()
                    .text("W00L40", title())
                    .materialName(r(fhrec::FlangeMaterial))
                    .pressure(r(fhrec::TubePressure))
                    .pressure(r(fhrec::ShellPressure))
                    .value("E00A1100", r(fhrec::DesignTemperature), kTemperature)
                    .stress(r(fhrec::FlangeDesignAllowable))
                    .stress(r(fhrec::FlangeAmbientAllowable))
                    .len(r(fhrec::FlangeCorrosion))
                    .len(r(fhrec::InsideCorrosion))
                    .len(r(fhrec::OutsideCorrosion))
                    .len(r(fhrec::FlangeOD))
                    .len(r(fhrec::ODCorroded))
                    .len(r(fhrec::Bore))
                    .len(r(fhrec::BoreUncorroded))
                    .len(r(fhrec::BoltCircle))
                    .len(r(fhrec::Reaction))
                    .len(copy(fhrec::ArmHG))
                    .len(r(fhrec::EdgeDistanceOD));
                break;
            case Bolting:
                // Bolt area, design bolt load and governing seating load come from copy(). The
                // ring pages read the first two of these words as a moment and a thickness, so r()
                // would put ring values among the bolting data.
                headed()
                    .materialName(r(fhrec::GasketMaterial))
                    .len(r(fhrec::GasketOD))
                    .len(r(fhrec::GasketWidth))
                    .lenOrDash(r(fhrec::BasicWidth))
                    .len(r(fhrec::EffectiveWidth))
                    .value("F00L8300", r(fhrec::GasketFactor))
                    .stress(r(fhrec::SeatingStress))
                    .materialName(r(fhrec::BoltMaterial))
                    .len(r(fhrec::BoltSize))
                    .value("F00L0000", r(fhrec::BoltCount))
                    .value(kArea2, r(fhrec::BoltRootArea), kArea)
                    .value(kArea2, copy(fhrec::BoltArea), kArea)
                    .stress(r(fhrec::BoltDesignAllowable))
                    .stress(r(fhrec::BoltAmbientAllowable))
                    .force(copy(fhrec::EndForce))
                    .force(copy(fhrec::GasketLoad))
                    .force(r(fhrec::OperatingLoad))
                    .force(r(fhrec::SeatingLoad))
                    .force(copy(fhrec::GoverningSeating))
                    .value(kArea2, copy(fhrec::RequiredArea), kArea)
                    .force(copy(fhrec::DesignBoltLoad))
                    .len(r(fhrec::MinimumWidth));
                break;
            case DishLoads:
                // DishHD, DishHT and DishMop each appear twice: first from the copy, then from the
                // record itself beside the shell-side radial force and moment. They are two load
                // cases and not repeats. The radial moment prints with its sign reversed, so a
                // stored 500 shows as -500 before scaling.
                headed()
                    .force(copy(fhrec::DishHD))
                    .force(copy(fhrec::DishHG))
                    .force(copy(fhrec::DishHT))
                    .len(copy(fhrec::DishArmHD))
                    .len(copy(fhrec::ArmHG))
                    .len(copy(fhrec::DishArmHT))
                    .moment(copy(fhrec::DishMD))
                    .moment(copy(fhrec::DishMG))
                    .moment(copy(fhrec::DishMT))
                    .moment(r(fhrec::DishMo))
                    .len(r(fhrec::DishRadius))
                    .value(kAngle, r(fhrec::DishAngle))
                    .force(r(fhrec::RadialForce))
                    .len(r(fhrec::DishLeverArm))
                    .moment(-r(fhrec::RadialMoment))
                    .moment(copy(fhrec::DishMop))
                    .moment(copy(fhrec::DishSeatingMoment))
                    .moment(copy(fhrec::DishScaledSeating))
                    .force(r(fhrec::EndForce))
                    .force(r(fhrec::DishHD))
                    .force(r(fhrec::DishHT))
                    .moment(r(fhrec::DishMop))
                    .force(r(fhrec::RadialForceShell))
                    .moment(r(fhrec::DishShellMoment))
                    .factor(copy(fhrec::DishSpacingFactor));
                break;
            case DishStresses:
                // From the seating stress on, each stress is followed by its limit: the ambient
                // allowable for bolting up, the design allowable for the operating and shell
                // cases. Keep the pairs together when fields are added.
                headed()
                    .factor(r(fhrec::DishY))
                    .factor(r(fhrec::DishK))
                    .len(r(fhrec::DishFlangeRequired))
                    .len(withAllowances())
                    .len(r(fhrec::DishTSeating))
                    .len(r(fhrec::DishTOperating))
                    .len(r(fhrec::DishTShell))
                    .stress(r(fhrec::ThrustStress))
                    .stress(r(fhrec::ThrustStressShell))
                    .stress(r(fhrec::DishSeatingStress))
                    .stress(r(fhrec::FlangeAmbientAllowable))
                    .stress(r(fhrec::DishOperatingStress))
                    .stress(r(fhrec::FlangeDesignAllowable))
                    .stress(r(fhrec::DishShellStress))
                    .stress(r(fhrec::FlangeDesignAllowable));
                break;
            case FormedFlange: {
                // The flange load analysis' words as the copy kept them before the backing
                // ring's words took their place.
                const auto c = [this](long w) { return copy(w); };
                const float Sfo = r(fhrec::FlangeDesignAllowable);
                // Without a stored hub limit, the hub stress is compared with one and a half times
                // the design allowable, as Appendix 2 permits for hub bending: an allowable of
                // 20,000 gives 30,000.
                const float hub = c(flgrec::AllowableHubStress) > 0.f
                                      ? c(flgrec::AllowableHubStress)
                                      : 1.5f * Sfo;
                headed()
                    .force(c(flgrec::BoreEndForce))
                    .force(c(flgrec::GasketForce))
                    .force(c(flgrec::FaceEndForce))
                    .len(c(flgrec::ArmHD))
                    .len(c(flgrec::ArmHG))
                    .len(c(flgrec::ArmHT))
                    .moment(c(flgrec::MomentMD))
                    .moment(c(flgrec::MomentMG))
                    .moment(c(flgrec::MomentMT))
                    .moment(c(flgrec::OperatingMoment))
                    .moment(c(flgrec::SeatingMoment))
                    .moment(c(flgrec::HubDesignMoment))
                    .factor(c(flgrec::ShapeK))
                    .factor(c(flgrec::ShapeY))
                    .len(r(fhrec::FormedFlangeRequired))
                    .len(withAllowances());
                // Each row pairs a stress with its limit. The hub stress has its own higher limit;
                // the other four share the design allowable.
                const float rows[][2] = {{c(flgrec::HubStress), hub},
                                         {c(flgrec::RadialStress), Sfo},
                                         {c(flgrec::TangentialStress), Sfo},
                                         {c(flgrec::HubRadialMean), Sfo},
                                         {c(flgrec::HubTangentialMean), Sfo}};
                for (const auto& row : rows) {
                    // A stress of exactly zero prints two dashes, dropping its limit as well, so
                    // the table fills ten fields whatever was calculated.
                    if (row[0] != 0.f)
                        p.stress(row[0]).stress(row[1]);
                    else
                        p.dash().dash();
                }
                break;
            }
            case RingData:
                // The ring pages carry a fixed title in the 24-character field and so call start()
                // directly instead of headed(), which would print the caller's header.
                p.start()
                    .text("W00L24", "Split backing ring")
                    .materialName(r(fhrec::RingMaterial))
                    .text("W00L40", ringForm())
                    .text("W00L60", twoRings() ? kTwoRings : kOneRing)
                    .pressure(r(fhrec::TubePressure))
                    .pressure(r(fhrec::ShellPressure))
                    .value("E00A1100", r(fhrec::DesignTemperature), kTemperature)
                    .stress(r(fhrec::RingDesignAllowable))
                    .stress(r(fhrec::RingAmbientAllowable))
                    .stress(r(fhrec::FlangeAmbientAllowable))
                    .factor(r(fhrec::RingFactor))
                    .len(r(fhrec::FlangeOD))
                    .len(r(fhrec::Bore))
                    .len(r(fhrec::BoltCircle))
                    .len(r(fhrec::RingBearing))
                    .factor(r(fhrec::RingK))
                    .factor(r(fhrec::RingY))
                    .len(r(fhrec::RingArmHD))
                    .len(r(fhrec::RinghG));
                break;
            case RingLoads:
                // DishMT, DishSpacingFactor, DishScaledSeating, BoltArea and CoverWeldDiameter are
                // printed as moments here because in this set of words they hold the ring's
                // values. The bolt load is the exception and comes from the copy, since its own
                // word holds a ring thickness by now.
                p.start()
                    .text("W00L24", "Split backing ring")
                    .force(r(fhrec::RingH))
                    .force(r(fhrec::RingHP))
                    .force(r(fhrec::RingHD))
                    .force(r(fhrec::OperatingLoadAgain))
                    .force(r(fhrec::GoverningSeating))
                    .moment(r(fhrec::DishMT))
                    .moment(r(fhrec::DishSpacingFactor))
                    .moment(r(fhrec::DishScaledSeating))
                    .moment(r(fhrec::BoltArea))
                    .force(copy(fhrec::DesignBoltLoad))
                    .moment(r(fhrec::CoverWeldDiameter))
                    .force(r(fhrec::RingSecondLoad))
                    .moment(r(fhrec::RingSecondMoment))
                    .moment(r(fhrec::RingShellMoment));
                break;
            case RingThickness: {
                const float nr = twoRings() ? 2.f : 1.f;
                // The strength is shared equally between the rings, and each is then judged by its
                // own thickness. A combined strength of 3 with two rings gives 1.5 each, and the
                // stress formula squares 1.5, not 3.
                const float each = ringStrength() / nr;
                p.start().text("W00L24", "Split backing ring");
                // Moment, allowable and required thickness in a row must belong to the same load
                // case. The names mislead here: CoverWeldDiameter holds this row's moment and
                // CoverWeldSize its thickness, just as BoltArea and DesignBoltLoad do in the next
                // row.
                ringRow(r(fhrec::CoverWeldDiameter), r(fhrec::RingAmbientAllowable),
                        r(fhrec::CoverWeldSize), each);
                ringRow(r(fhrec::BoltArea), r(fhrec::RingDesignAllowable),
                        r(fhrec::DesignBoltLoad), each);
                ringRow(r(fhrec::RingShellMoment), r(fhrec::RingDesignAllowable),
                        r(fhrec::RingT3), each);
                ringRow(r(fhrec::RingSecondMoment), r(fhrec::FlangeAmbientAllowable),
                        r(fhrec::RingT4), each);
                // Below the table come the governing thickness and the ring as made. The strength
                // printed here is the total for all rings, whereas the stresses above used the
                // share of one. The second ring's field is a dash for a single ring.
                p.len(r(fhrec::RingRequired))
                    .len(cell(fl::BackingRingThickness))
                    .len(cell(fl::BackingRingLip))
                    .len(r(fhrec::RingCorrosion))
                    .len(ringStrength())
                    .lenOrDash(twoRings() ? cell(fl::SecondRingThickness) : 0.f);
                break;
            }
            // An unknown number returns a blank reply without starting or handing over a page.
            default: return ' ';
        }
        // The counters close every page, so they must follow the last field and precede the
        // hand-over.
        return p.counters(position, count).handOver(pageKey(number));
    }

    static std::string pageKey(long number) {
        // The key is padded to four digits and takes eight characters for these page numbers, well
        // within the buffer. Returning a string copies it out before the local buffer goes away.
        char key[16];
        std::snprintf(key, sizeof key, "V_AC%04ld", number);
        return key;
    }

    Engine& e_;
    std::string code_;
    std::string header_;
    // Must stay below code_, because members are initialised in declaration order and page_ is
    // constructed from code_.
    FloatHeadPage page_;
    bool dish_ = false;
    bool ring_ = false;
    std::vector<long> list_;
};

}  // namespace

// Both conditions must hold: the rear cover flange of another exchanger kind, or a different
// flange of a floating head unit, gives false.
bool floatingHeadFlange(const Engine& e, long component) {
    const float kind = e.master.M(cells::general::ExchangerKind);
    return component == slot::RearCoverFlange &&
           (code::is(kind, code::ExchangerKind::FloatingHead) ||
            code::is(kind, code::ExchangerKind::Kettle));
}

void floatingHeadPages(Engine& e, std::string_view pageCode, std::string_view header) {
    // The floating head record must already be in the flange report block, since the constructor
    // reads it at once to choose the pages. The temporary object lives until run() returns, which
    // keeps the pointer captured by the walk's callback valid.
    FloatHeadPages(e, pageCode, header).run();
}

}  // namespace kalvo
