// The detailed report of one flange of a bolted joint (ASME VIII-1 Appendix 2). The joint's
// flange record holds both flanges of the joint, side 1 and side 2; the report block is
// filled for the side asked for, with the loose-flange values where the flange is loose, the
// additional part and the ring, and the report variant that chooses the pages. Nothing is
// computed here: every word is a record word, a copy of one, 0, or a cover thickness.

#include "component_report/flange_report.h"

#include <cstddef>

#include "core/codes.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/flangereport.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "component_report/floathead_pages.h"
#include "component_report/reports.h"

namespace kalvo {

namespace {

namespace f = flgrpt;

// The flange record as the caller handed it over, in four slices.
class FlangeRecord {
  public:
    FlangeRecord(std::span<const float> w1, std::span<const float> w261,
                 std::span<const float> w101, std::span<const float> w361)
        : w1_(w1), w261_(w261), w101_(w101), w361_(w361) {}

    // Record word n. The 0 of the copy tables is the constant 0, and a word beyond a slice
    // the caller handed over shorter than the record reads as 0 too.
    float word(long n) const {
        if (n >= f::kSlice1First && n <= f::kSlice1Last) return at(w1_, n - f::kSlice1First);
        if (n >= f::kSlice3First && n <= f::kSlice3Last) return at(w101_, n - f::kSlice3First);
        if (n >= f::kSlice2First && n <= f::kSlice2Last) return at(w261_, n - f::kSlice2First);
        if (n >= f::kSlice4First && n <= f::kSlice4Last) return at(w361_, n - f::kSlice4First);
        return 0.f;
    }

  private:
    static float at(std::span<const float> s, long i) {
        return static_cast<std::size_t>(i) < s.size() ? s[static_cast<std::size_t>(i)] : 0.f;
    }
    std::span<const float> w1_, w261_, w101_, w361_;
};

bool typeIn(long type, long low, long high) {
    return type >= low && type <= high;
}

// A hub flange prints with its second thickness (variant 6) or without it (variant 1).
long hubVariant(const FlangeRecord& r, bool side2) {
    const float second = r.word(side2 ? f::rec::SecondThickness2 : f::rec::SecondThickness1);
    return second <= 0.f ? f::Hub : f::HubAndLoose;
}

// The report variant, each rule overriding the ones before it.
long reportVariant(const Engine& e, const FlangeRecord& r, bool side2, long type, float category) {
    long v = f::Hub;
    if (typeIn(type, code::kFlangeType11, code::kFlangeType14)) {
        v = hubVariant(r, side2);
        if (e.run.rc(rc::DesignCodeCopy) == f::kLooseHubCode)
            v = type == code::kFlangeType14 ? f::Hub : f::Loose;
    }
    if (type == code::kFlangeType16 || type == code::kFlangeType17) v = f::Loose;
    if (typeIn(type, code::kFlangeType21, code::kFlangeType23)) v = hubVariant(r, side2);
    if (type == code::kFlangeType31 || type == code::kFlangeType32) v = f::Lapped;
    if (category == f::kRingCategory6) v = f::Ring6;
    if (category == f::kRingCategory5) v = f::Ring5;
    return v;
}

void copyRun(f::Block& b, const FlangeRecord& r, const f::Run& run) {
    long to = run.firstBlock;
    for (const long from : run.sources) b(to++) = r.word(from);
}

// Split-ring flanges: their own forces, moments, stresses and ring words, whatever the side.
void splitRingWords(const Engine& e, f::Block& b, const FlangeRecord& r) {
    for (const auto& c : f::kSplitForcesAndLevers) b(c.block) = r.word(c.source);
    for (const auto& run : f::kSplitRuns) copyRun(b, r, run);
    copyRun(b, r,
            e.run.rc(rc::DesignCodeCopy) == f::kLooseHubCode ? f::kSplitStressRunCode2
                                                             : f::kSplitStressRun);
    for (const auto& c : f::kSplitOwnCopies) b(c.block) = r.word(c.source);
    if (r.word(f::rec::RingDimension) > 0.f)
        for (const auto& run : f::kSplitRingRuns) copyRun(b, r, run);
}

}  // namespace

void RFLG(Engine& e, long key, float selector, std::span<const float> words1,
          std::span<const float> words261, std::span<const float> words101,
          std::span<const float> words361, std::string_view name, std::string_view pageCode) {
    RFLG(e, key, selector, words1, words261, words101, words361, name, pageCode, RFLGPG);
}

void RFLG(Engine& e, long key, float selector, std::span<const float> words1,
          std::span<const float> words261, std::span<const float> words101,
          std::span<const float> words361, std::string_view name, std::string_view pageCode,
          const FlangeReportPages& pages) {
    const FlangeRecord r(words1, words261, words101, words361);
    // Part flag 2 prints side 2; any other flag side 1, whose part words lie 80 further on.
    const bool side2 = selector == 2.f;
    const long offset = side2 ? f::kPartOffset2 : f::kPartOffset1;
    const auto partWord = [&r, offset](long k) { return r.word(f::kPartBase + k + offset); };

    f::Block& b = e.componentReport.flangeBlock;
    b.fill(0.f);

    // The words of either side: joint words, and the part of the printed side.
    for (const auto& c : f::kPartCopies) b(c.block) = partWord(c.part);
    for (const auto& c : f::kJointCopies) b(c.block) = r.word(c.source);

    // The gasket reaction diameter of the side's own gasket; side 1 also shows the diameter
    // handed to the plate step, when there was one.
    if (side2) {
        b(f::GasketReaction) = partWord(f::part::Reaction2);
    } else {
        b(f::GasketReaction) = partWord(f::part::Reaction1);
        const float plate = r.word(f::rec::PlateReaction);
        if (plate > 0.f) b(f::PlateReactionCopy) = plate;
    }

    const long type = toInt(r.word(side2 ? f::rec::Type2 : f::rec::Type1));

    // The side's own words; the additional gasket length belongs to side 1 alone.
    for (const auto& c : f::kSideCopies) b(c.block) = r.word(side2 ? c.side2 : c.side1);
    // The rear cover flange of a floating-head unit shows the other side's allowance.
    if (!side2 && floatingHeadFlange(e, key))
        b(f::Corrosion) = r.word(f::rec::Corrosion2);

    // A loose flange carries no hub: its forces, lever arms and moments are those of the
    // loose-flange handling.
    const float category = b(f::Category);
    const bool loose = category == f::kLooseCategory || type == code::kFlangeType16 ||
                       type == code::kFlangeType17 || type == code::kFlangeType31 ||
                       type == code::kFlangeType32;
    for (const auto& c : f::kHubLooseCopies) b(c.block) = partWord(loose ? c.loose : c.hub);
    if (loose)
        for (const long w : f::kLooseZeros) b(w) = 0.f;

    // An additional part of the joint; on the front and rear head flanges its thickness is
    // that of the cover.
    if (r.word(f::rec::AdditionalMaterial) > 0.f) {
        for (const auto& c : f::kAdditionalCopies) b(c.block) = r.word(c.source);
        b(f::AmbientData5) = r.word(f::rec::AdditionalAmbient);
        if (key == slot::FrontHeadFlange)
            b(f::AdditionalThicknessCopy) = e.master.M(col::Thickness, slot::FrontCover);
        else if (key == slot::RearHeadFlange)
            b(f::AdditionalThicknessCopy) = e.master.M(col::Thickness, slot::RearCover);
    }

    const long variant = reportVariant(e, r, side2, type, category);
    b(f::Variant) = static_cast<float>(variant);
    // The hub method's (SH + ST) / 2, beside (SH + SR) / 2 on the stress page.
    if (variant == f::Hub || variant == f::HubAndLoose)
        b(f::HubTangentialMean) = partWord(f::part::HubTangentialMean);

    // The flange of an inside floating head (a split-ring flange at the rear cover flange of
    // a floating-head unit) prints its own pages from its record, word for word.
    if ((variant == f::Ring6 || variant == f::Ring5) && floatingHeadFlange(e, key)) {
        for (long w = 1; w < f::Variant; ++w) b(w) = r.word(w);
        b(f::Variant) = kFloatingHeadReport;
        pages(e, pageCode, name, type, key);
        return;
    }

    // The loose-flange thickness check and the second force and moment pages.
    if (variant == f::Loose || variant == f::Lapped || variant == f::HubAndLoose)
        b(f::LooseInsideDiameter) = partWord(f::part::LooseInsideDiameter);
    if (variant == f::Loose || variant == f::HubAndLoose) {
        long to = f::LoosePageFirst;
        for (long k = f::part::LooseFirst; k <= f::part::LooseLast; ++k) b(to++) = partWord(k);
        b(f::LoosePageSpacing) = r.word(side2 ? f::rec::BoltSpacing2 : f::rec::BoltSpacing1);
    }

    if (variant == f::Ring6 || variant == f::Ring5) {
        splitRingWords(e, b, r);
    } else if (r.word(f::rec::RingDimension) > 0.f) {
        for (const auto& c : f::kRingCopies) b(c.block) = r.word(c.source);
    }

    pages(e, pageCode, name, type, key);
}

}  // namespace kalvo
