// Summary results of the supports with their saddle stresses, the lifting lugs, the
// fittings along the vessel and the gaskets and assembly lengths. Values come from the
// final master array, the input and the records the support and lug steps stored, in the
// engine's US customary units unless a list says otherwise.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cells/cover.h"
#include "core/cells/cylinder_lengths.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/general.h"
#include "core/cells/supports.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/export/pressure_keys.h"
#include "core/export/support_keys.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/lug.h"
#include "core/records/support.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "report/summary/exporters.h"
#include "materials/sidevolume.h"
#include "report/summary/summary.h"
#include "report/vocab.h"
#include "run/results.h"

namespace kalvo {

using namespace summary;

// ---- saddles and supports

namespace {

// Neither is a real outcome, not an error: RESSAC and RESSAD then write just the lists common to
// all supports and the two moments, with RESSAC adding the bolt spacing.
enum class Orientation { Neither, Horizontal, Vertical };

Orientation orientation(const Engine& e) {
    const float o = e.master.M(cells::general::Orientation);
    if (code::is(o, code::Orientation::Horizontal)) return Orientation::Horizontal;
    if (code::is(o, code::Orientation::Vertical)) return Orientation::Vertical;
    return Orientation::Neither;
}

// Writes a single value as a list of one element, so these keys go out through the list writer and
// not through WriteResultReal.
void one(Engine& e, std::string_view key, float v) {
    WriteResultRealList(e, key, std::array<float, 1>{v});
}

// RESSAC asks for the bolt spacing whatever the orientation; RESSAD passes false and writes that
// key itself, for horizontal units only.
void supportLists(Engine& e, bool boltSpacing) {
    for (const sad::CellKey& k : sad::kCommonLists) one(e, k.key, e.master.M(k.cell));
    if (boltSpacing) one(e, sad::kBoltSpacing.key, e.master.M(sad::kBoltSpacing.cell));
}

// A stress of the Zick record at saddle k (1 or 2), or its allowable.
float recordValue(const CompRecord& rec, const sad::RecordWord& w, long k) {
    switch (w.pick) {
    case sad::Pick::Larger:
        return std::max(rec(w.word), rec(w.other));
    case sad::Pick::ByRatio:
        // The choice is made per saddle from that saddle's own ratio. A ratio exactly equal to
        // kStiffenedRatio takes the other word, because the test is strict.
        return rec(sad::z::ARatio(k)) > sad::kStiffenedRatio ? rec(w.word) : rec(w.other);
    case sad::Pick::One:
        break;
    }
    // Pick::One leaves the switch and ends here, which also gives a pick value outside the
    // enumeration a defined result.
    return rec(w.word);
}

// The wear plate thickness is a parameter because the two callers take it from different places:
// RESSAC from the stored record, RESSAD from the master array.
void horizontalLists(Engine& e, float wearPlate) {
    one(e, "SadShlAngContOut", e.master.M(cells::supports::SaddleAngle));
    one(e, "SupWearPltThkOut", wearPlate);
    if (FullWeightFormed(e)) one(e, "WeightFullOut", e.master.M(cells::general::FullWeight));
    one(e, "SupADistFaceFrTshOut", e.master.M(cells::supports::SupportADistance));
    one(e, "SupBDistFaceFrTshOut", e.master.M(cells::supports::SupportBDistance));
}

}  // namespace

// The comparison is strict, so a stress equal to its allowable gets no mark. With stresses -1200
// and 900 against 1000, the absolute form gives "*" (1200 exceeds 1000), while the signed form
// leaves three blanks. The mark sits in the third position because the allowable is the third
// value of the list.
std::array<char, 3> saddleFlags(float s1, float s2, float allowable, bool absolute) {
    if (absolute) {
        s1 = std::fabs(s1);
        s2 = std::fabs(s2);
    }
    return {' ', ' ', allowable < s1 || allowable < s2 ? '*' : ' '};
}

void RESSAC(Engine& e) {
    const Orientation o = orientation(e);
    // The record is read for horizontal units alone. If it is missing, the routine ends before
    // writing anything, the moments included, whereas RESSAD goes on and still writes its lists.
    if (o == Orientation::Horizontal && !readRecord(e, suprec::Key)) return;
    // This is a reference to the engine's one input record, not a copy. Another readRecord placed
    // between here and the loop below would change the values being written.
    const CompRecord& rec = e.store.in;
    supportLists(e, true);
    if (o == Orientation::Vertical)
        one(e, "SupWearPltThkOut", e.master.M(cells::supports::WearPlate));
    if (o == Orientation::Horizontal) {
        horizontalLists(e, rec(sad::RecordWearPlate));
        for (const sad::PlainList& l : sad::kSecondRuvozLists) {
            // The first two words are the stresses and the third is their allowable, the order
            // saddleFlags and the flag string rely on.
            const std::array<float, 3> v = {rec(l.words[0]), rec(l.words[1]), rec(l.words[2])};
            const auto flags = saddleFlags(v[0], v[1], v[2], l.flag == sad::Flag::Absolute);
            WriteResultRealFlagList(e, l.key, v, std::string_view(flags.data(), flags.size()));
        }
    }
    // The moments go out as the master array holds them, without the unit-dependent scaling RESSAD
    // applies to the same two keys.
    WriteResultReal(e, "WindMoment", e.master.M(cells::supports::WindMoment));
    WriteResultReal(e, "SeismicMoment", e.master.M(cells::supports::SeismicMoment));
}

void RESSAD(Engine& e) {
    const Orientation o = orientation(e);
    // The larger of the two input cells decides. Only a result equal to kDivision2 selects the
    // div2 sources below; any other value takes the stresses from the Zick record.
    const long K =
        toInt(std::max(e.input.cell(in::SaddleDivision2), e.input.cell(in::DivisionFlag)));
    if (o == Orientation::Horizontal) readRecord(e, suprec::Key);  // missing: zeros
    const CompRecord& rec = e.store.in;
    const SaddleDiv2Results& div2 = e.supports.saddleDiv2;
    supportLists(e, false);
    if (o == Orientation::Vertical)
        one(e, "SupWearPltThkOut", e.master.M(cells::supports::WearPlate));
    if (o == Orientation::Horizontal) {
        one(e, sad::kBoltSpacing.key, e.master.M(sad::kBoltSpacing.cell));
        horizontalLists(e, e.master.M(cells::supports::SaddleWearPlate));
        // A source marked div2 indexes the stored Division 2 results, otherwise its word indexes
        // the support record. An other index of 0 means there is no second value to compare; above
        // 0, the larger of the two is reported.
        const auto div2Value = [&](const sad::Source& s) {
            if (!s.div2) return rec(s.word);
            return s.other > 0 ? std::max(div2(s.word), div2(s.other)) : div2(s.word);
        };
        for (std::size_t i = 0; i < sad::kLists.size(); ++i) {
            // One entry, the shell shear list, is exchanged for its alternative when the input
            // names the other shear location. The list keeps its place in the output order, and l
            // refers to whichever table entry was chosen.
            const sad::StressList& l =
                i == sad::kShellShearList &&
                        e.input.cell(in::SaddleShearOption) == sad::kOtherShearLocation
                    ? sad::kShellShearOther
                    : sad::kLists[i];
            // Positions 0 and 1 hold the stresses at the two saddles and position 2 the allowable.
            // In the Zick branch k + 1 is capped at 2, so the saddle numbers run 1, 2, 2 and the
            // allowable is picked by the ratio of saddle 2.
            std::array<float, 3> v{};
            if (K == sad::kDivision2) {
                for (std::size_t k = 0; k < v.size(); ++k) v[k] = div2Value(l.div2[k]);
            } else {
                // The Zick record holds its stresses and allowables in the run's units, as
                // its page prints them.
                for (std::size_t k = 0; k < v.size(); ++k)
                    v[k] = recordValue(rec, l.words[k], std::min<long>(static_cast<long>(k) + 1, 2));
            }
            // The flags must be formed before the allowable changes sign. With -800, 300 and 1000
            // in signed form there is no mark; after the change to -1000 the same test would find
            // -1000 below -800 and print one.
            const auto flags = saddleFlags(v[0], v[1], v[2], l.flag == sad::Flag::Absolute);
            const bool negative = v[0] < 0.f || v[1] < 0.f;
            // The allowable follows the sign of a negative stress: -800, 300 and 1000 are written
            // as -800, 300 and -1000. WhenPositiveAllowable leaves a zero or negative allowable
            // alone, while Always turns whatever sign it has.
            if ((l.negate == sad::Negate::WhenPositiveAllowable && negative && v[2] > 0.f) ||
                (l.negate == sad::Negate::Always && negative))
                v[2] = -v[2];
            WriteResultRealFlagList(e, l.key, v, std::string_view(flags.data(), flags.size()));
        }
    }
    // The scaling below works on these local copies, so the master cells keep their values and a
    // second call does not scale them again.
    float wind = e.master.M(cells::supports::WindMoment),
          seismic = e.master.M(cells::supports::SeismicMoment);
    if (e.run.rc(rc::UnitSystemCopy) <= static_cast<float>(sad::kMomentsInFeetUpTo)) {
        wind *= sad::kInchesPerFoot;
        seismic *= sad::kInchesPerFoot;
    }
    WriteResultReal(e, "WindMoment", wind);
    WriteResultReal(e, "SeismicMoment", seismic);
}

// ---- lifting lugs

void RESLUG(Engine& e) {
    // The lists live in the engine's summary state and are not cleared here, so the position of a
    // lug without a record is written with whatever it held before.
    auto& lists = e.summary.lugs;
    const float perInch = e.run.rc(rc::LengthUnitsPerInch);
    for (long i = 1; i <= lug::kLugs; ++i) {
        // Lug numbers count from 1, while both the record keys and the list positions start at an
        // offset of 0, hence the i - 1 in each.
        if (!readRecord(e, lugrec::FirstKey + i - 1)) continue;  // a lug not stored stays
        for (std::size_t k = 0; k < lug::kLists.size(); ++k) {
            const float v = e.store.in(lug::kLists[k].word);
            // Only words marked as lengths are converted; the others are passed on as stored. With
            // 25.4 units per inch, a length of 2 becomes 50.8.
            lists[k][static_cast<std::size_t>(i - 1)] = lug::kLists[k].length ? v * perInch : v;
        }
    }
    for (std::size_t k = 0; k < lug::kLists.size(); ++k)
        WriteResultRealList(e, lug::kLists[k].key, lists[k]);
}

// ---- fittings along the vessel

bool nozzleListed(const Engine& e, std::string_view mark) {
    const auto* set = FindVocabularySet("V_VVOS");
    const long at = set ? set->offsetOf(fit::kVocabSection, fit::kVocabWord) : -1;
    std::string text(e.report.vocab.setS.bytes(at, fit::kVocabCharacters));
    // A short vocabulary text is filled with blanks, so missing characters count as blanks in the
    // test and the mark follows at a fixed place.
    text.resize(static_cast<std::size_t>(fit::kVocabCharacters), ' ');
    text += mark;
    return text.substr(0, 3) != "   ";
}

// Works in two passes over the nozzles: the first finds the reference distance R, the second adds
// the listed nozzles. Supports, weir, belts, joint and centre of gravity follow and share the same
// running position n. The lists are parallel, so one index describes one item throughout. They are
// not cleared here, and an item sets only the values it has; all other positions are written as
// they stood on entry.
void RESFIT(Engine& e) {
    SummaryState::Fittings& f = e.summary.fittings;
    std::size_t n = 0;
    // A new item takes the next position; no more than the lists hold.
    const auto add = [&](std::string_view name, float distTS, float distHead) -> long {
        // Once the lists are full every further call returns -1, and callers must test for it
        // before using the result as an index.
        if (n >= static_cast<std::size_t>(fit::kItems)) return -1;
        // The names form one continuous character block, so each must fill exactly kNameWidth
        // characters; a longer or shorter one would shift those after it.
        std::string padded(name.substr(0, fit::kNameWidth));
        padded.resize(fit::kNameWidth, ' ');
        std::copy(padded.begin(), padded.end(), f.names.c.begin() + n * fit::kNameWidth);
        f.distTubesheet[n] = distTS;
        f.distHeadNozzle[n] = distHead;
        return static_cast<long>(n++);
    };
    // The fitting type decides on which side of the reference the item lies. With R = 100 and d =
    // 30, a type below the limit gives 70 and any other gives 130.
    const auto fromHeadNozzle = [](float d, float R, float fittingType) {
        return fittingType < fit::kMeasuredFromHeadNozzle ? std::fabs(d - R) : R + d;
    };

    // The reference: the farthest nozzle measured from the head nozzle.
    bool any = false;
    // Stays 0 when no nozzle qualifies; the distances from the head nozzle then equal the item's
    // own distance, without its sign for the types below the limit.
    float R = 0.f;
    for (long n2 = 1; n2 <= slot::kNozzles; ++n2) {
        const long k = slot::NozzleNeck(n2);
        const float type = e.master.M(fit::FittingTypeColumn, k);
        if (e.master.M(col::Material, k) == 0.f || !(type < fit::kMeasuredFromHeadNozzle)) continue;
        const float d =
            toInt(type) == fit::kAtHeadNozzle
                ? e.master.M(fit::ElevationColumn, k) + e.master.M(cells::cover::FrontCoverDistance)
                : e.master.M(fit::DistanceColumn, k);
        // The first distance is taken as it is, so a set of negative distances keeps its largest
        // value: -12 and -5 give -5, where starting the maximum from 0 would give 0.
        R = any ? std::max(R, d) : d;
        any = true;
    }
    // Nozzles.
    for (long n2 = 1; n2 <= slot::kNozzles; ++n2) {
        const long k = slot::NozzleNeck(n2);
        if (e.master.M(col::Material, k) == 0.f) continue;
        const float type = e.master.M(fit::FittingTypeColumn, k);
        float D = e.master.M(fit::DistanceColumn, k);
        // A nozzle at the head nozzle is given the reference distance itself in place of its
        // distance cell.
        if (toInt(type) == fit::kAtHeadNozzle) D = R;
        if (toInt(type) == fit::kAtRearEnd)
            D = e.master.M(cells::tubesheet::RearTshPosition) +
                e.master.M(cells::cover::RearCoverDistance) + e.master.M(fit::ElevationColumn, k);
        const std::string_view mark = nozzleMark(e, n2);
        // This test comes after R is settled: a nozzle left out of the list has still counted
        // towards the reference in the first pass.
        if (!nozzleListed(e, mark)) continue;
        const long i = add("Nozzle+' " + std::string(mark) + "'", D, fromHeadNozzle(D, R, type));
        if (i < 0) break;
        const std::size_t u = static_cast<std::size_t>(i);
        f.side[u] = nozzleSide(e, n2) - side::kListBase;
        f.od[u] = e.master.M(col::OD, k);
        // The offset is read from a slot kOffsetSlotBack before the neck's own, unlike the
        // diameter and elevation beside it.
        f.offset[u] = e.master.M(fit::OffsetColumn, k - fit::kOffsetSlotBack);
        f.elevation[u] = e.master.M(fit::ElevationColumn, k);
    }
    // Supports.
    for (long k = slot::FirstSupport; k <= slot::LastSupport; ++k) {
        if (e.master.M(col::Material, k) == 0.f) continue;
        // The letter comes from the slot and not from a running count, so if only the second
        // support exists it is still named B.
        const char letter = static_cast<char>('A' + (k - slot::FirstSupport));
        const float d = e.master.M(fit::DistanceColumn, k);
        const long i = add(std::string("ShellSupport+' ") + letter + "'", d,
                           fromHeadNozzle(d, R, e.master.M(fit::FittingTypeColumn, k)));
        // Supports keep their elevation in a different column from the nozzles. The check guards
        // the index when the lists are already full.
        if (i >= 0) f.elevation[static_cast<std::size_t>(i)] = e.master.M(fit::SupportElevationColumn, k);
    }
    // The weir.
    if (e.master.M(col::TypeCode, slot::Weir) != fit::kNoWeir &&
        e.master.M(col::Material, slot::Weir) != 0.f) {
        const float d = e.master.M(fit::DistanceColumn, slot::Weir);
        const long i =
            add("Weir", d, fromHeadNozzle(d, R, e.master.M(fit::FittingTypeColumn, slot::Weir)));
        if (i >= 0) f.od[static_cast<std::size_t>(i)] = e.master.M(col::OD, slot::Weir);
    }
    // Belts and the expansion joint.
    for (long k = slot::FirstJacket; k <= slot::ExpansionJoint; ++k) {
        if (e.master.M(col::Material, k) == 0.f) continue;
        const long t = toInt(e.master.M(col::TypeCode, k));
        // The slot gives a default name and the type code may then replace it, so a belt slot
        // holding a joint type is listed as ExpansionJoint. These two tests must stay after the
        // default.
        std::string_view name = k == slot::FirstJacket    ? "DistBeltA"
                                : k == slot::SecondJacket ? "DistBeltB"
                                                       : "ExpansionJoint";
        if (t >= fit::kJointTypeLow && t <= fit::kJointTypeHigh) name = "ExpansionJoint";
        if (t >= fit::kVaporBeltLow && t <= fit::kVaporBeltHigh) name = "VaporBelt";
        const float d = e.master.M(fit::DistanceColumn, k);
        const long i = add(name, d, fromHeadNozzle(d, R, e.master.M(fit::FittingTypeColumn, k)));
        if (i >= 0) f.od[static_cast<std::size_t>(i)] = e.master.M(col::OD, k);
    }
    // The centre of gravity.
    const float cg = e.master.M(cells::supports::GravityElevation);
    // Carries no fitting type, so its distance is always added to R. As the last item it is the
    // first to be dropped when the lists are full.
    if (cg > 0.f) add("CenterGravity", cg, R + cg);

    WriteResultTextList(e, "ArCompFittings", f.names.view(), fit::kNameWidth,
                        static_cast<std::int32_t>(fit::kItems));
    WriteResultIntList(e, "ArFitSide", f.side);
    WriteResultRealList(e, "ArFitOD", f.od);
    WriteResultRealList(e, "ArFitOffSet", f.offset);
    WriteResultRealList(e, "ArFitElevSh", f.elevation);
    WriteResultRealList(e, "ArFitDistFrTubSh", f.distTubesheet);
    WriteResultRealList(e, "ArFitDistFrHeadNoz", f.distHeadNozzle);
}

// ---- gaskets and assembly lengths

void RESLEN(Engine& e) {
    // With the option off every gasket thickness below is 0, so the same sums give the lengths
    // without gaskets and the stored overall length is left untouched.
    const bool gaskets = e.run.rc(len::GasketOptionWord) == len::kGasketsAdded;
    const long kind = toInt(e.master.M(cells::general::ExchangerKind));
    const bool noBundle = kind == code::value(code::ExchangerKind::NoBundle);
    const auto gasket = [&](bool on, long s) {
        return on && e.master.M(col::Material, s) > 0.f ? e.master.M(col::Thickness, s) : 0.f;
    };
    // A negative shell-side recess is metal standing out, reported as a positive stub. The second
    // recess counts only if the first is negative: -0.5 and -0.25 give 0.75, but 0.5 and -0.25
    // give 0.
    const auto stub = [&](long s) {
        float v = 0.f;
        if (e.master.M(cells::tubesheet::ShellSideRecess, s) < 0.f) {
            v = std::fabs(e.master.M(cells::tubesheet::ShellSideRecess, s));
            if (e.master.M(cells::tubesheet::AltTubeSideRecess, s) < 0.f)
                v += std::fabs(e.master.M(cells::tubesheet::AltTubeSideRecess, s));
        }
        return v;
    };
    // The recess at the tubesheet side and, for the head type that has one, the second.
    const auto recesses = [&](long s, long headTypeId, float secondWhen, std::string_view key) {
        // A recess of 0 is written and a negative one is not. The second recess, when it applies,
        // goes out after the first under the same key.
        if (e.master.M(cells::tubesheet::TubeSideRecess, s) >= 0.f)
            WriteResultReal(e, key, e.master.M(cells::tubesheet::TubeSideRecess, s));
        if (e.input.cell(headTypeId) == secondWhen &&
            e.master.M(cells::tubesheet::AltTubeSideRecess, s) >= 0.f)
            WriteResultReal(e, key, e.master.M(cells::tubesheet::AltTubeSideRecess, s));
    };

    // Front head.
    const float frCov = gasket(gaskets, len::FrontCoverGasket);
    const float frTs = gasket(gaskets, len::FrontTshGasket);
    const float frontHead = e.master.M(len::LengthColumn, slot::FrontCover) + frCov + frTs;
    // Front tubesheet: its length in the assembly is the tubesheet as made (base metal and
    // cladding) less its recesses.
    const float frThk = e.tubesheets.plates[0].total;
    // Signs matter here: a positive recess shortens the assembly and a negative one lengthens it.
    // A thickness of 3 with recesses 0.25 and -0.5 gives 3.25.
    float frLen = frThk - e.master.M(cells::tubesheet::TubeSideRecess, slot::FrontTubesheet) -
                  e.master.M(cells::tubesheet::ShellSideRecess, slot::FrontTubesheet);
    // The second recess is taken off only if at least one of the two front flanges has no material
    // and the unit has a bundle. The rear tubesheet has no such condition.
    if ((!(e.master.M(col::Material, slot::FrontCoverFlange) > 0.f) ||
         !(e.master.M(col::Material, slot::FrontShellFlange) > 0.f)) &&
        !noBundle && e.master.M(cells::tubesheet::AltTubeSideRecess, slot::FrontTubesheet) > 0.f)
        frLen -= e.master.M(cells::tubesheet::AltTubeSideRecess, slot::FrontTubesheet);
    // Shell.
    float shell = e.master.M(cells::cylinder::ShellBandLengthGiven);
    if (kind == code::value(code::ExchangerKind::FixedTubesheets) &&
        e.master.M(cells::cylinder::ShellType) == len::kShellType60)
        shell = e.master.M(cells::cylinder::KettleLength);
    if (kind == code::value(code::ExchangerKind::FloatingHead))
        shell = e.master.M(cells::tubesheet::RearTshPosition);
    if (kind == code::value(code::ExchangerKind::UTube))
        shell = e.master.M(cells::tubesheet::RearTshPosition) -
                e.master.M(cells::cover::ShellCoverPosition);
    if (kind == code::value(code::ExchangerKind::Kettle))
        shell = e.master.M(cells::cylinder::KettleLength);
    const float shFr = gasket(gaskets, len::FrontShellGasket);
    // The rear shell gasket counts only when the front one has a material. Its thickness also
    // decides about the shell cover gasket further down, so it must be known first.
    const float shRe =
        gasket(gaskets && e.master.M(col::Material, len::FrontShellGasket) > 0.f, len::RearShellGasket);
    // Rear tubesheet.
    float reThk = e.tubesheets.plates[1].total;
    float reLen = reThk - e.master.M(cells::tubesheet::TubeSideRecess, slot::RearTubesheet) -
                  e.master.M(cells::tubesheet::ShellSideRecess, slot::RearTubesheet);
    if (e.master.M(cells::tubesheet::AltTubeSideRecess, slot::RearTubesheet) > 0.f)
        reLen -= e.master.M(cells::tubesheet::AltTubeSideRecess, slot::RearTubesheet);
    // A floating head adds no tubesheet length of its own to the assembly. For the other kinds,
    // recesses deeper than the plate give 0 rather than a negative length.
    if (kind == code::value(code::ExchangerKind::FloatingHead) || reLen < 0.f) reLen = 0.f;
    // Limited only after reLen has been formed from the unlimited thickness.
    if (reThk < 0.f) reThk = 0.f;
    // Rear head.
    const long rearType = toInt(e.master.M(cells::cylinder::RearHeadType));
    const float rearLength = e.master.M(len::LengthColumn, slot::RearCover);
    // Any positive length counts, except on floating head units, where the rear head type must
    // also lie strictly inside one of two ranges; the end values themselves do not count.
    const bool rearCounts =
        rearLength > 0.f && (kind != code::value(code::ExchangerKind::FloatingHead) ||
                             (rearType > len::kRearHeadLow && rearType < len::kRearHeadHigh) ||
                             (rearType > len::kRearHead4Low && rearType < len::kRearHead4High));
    const float rearHead = rearCounts ? rearLength : 0.f;
    // Both rear gaskets depend on the head having been counted, so a rear head left out of the
    // assembly brings no gasket thickness with it.
    const float reCov = gasket(gaskets && rearHead != 0.f, len::RearCoverGasket);
    const float reTs = gasket(gaskets && rearHead != 0.f, len::RearTshGasket);
    // Shell cover.
    const float coverLength = e.master.M(len::LengthColumn, slot::ShellCover);
    // The shell cover gasket is an alternative to the rear shell gasket: it is taken only when
    // that one came out as 0, so the two are never both added.
    const float shCov = gasket(gaskets && coverLength != 0.f && shRe == 0.f, len::ShellCoverGasket);
    // Overall length.
    float overall = std::max(e.master.M(cells::tubesheet::OverallA),
                             e.master.M(cells::supports::OverallLength));
    // Adds the seven gaskets to the larger of the two overall lengths. With 240 and 238 and
    // gaskets of 0.125 each, the result is 240.875, which is also put back into the master array.
    if (gaskets) {
        overall += frCov + frTs + shFr + shRe + reCov + reTs + shCov;
        e.master.M(cells::tubesheet::OverallStored) = overall;
    }

    WriteResultReal(e, "FrHdGaskCov", frCov);
    WriteResultReal(e, "FrHdGaskTS", frTs);
    WriteResultReal(e, "HdFrLenAssOut", frontHead);
    WriteResultReal(e, "TubShFrLenOut", frLen);
    WriteResultReal(e, "TubShFrThkOut", frThk);
    recesses(slot::FrontTubesheet, in::FrontHeadType, len::kSecondTSRecessFront, "TubShFrTSRecOut");
    // A negative shell-side recess leaves this key unwritten and shows up in the stub value
    // instead, which is written in either case, as 0 when there is none.
    if (e.master.M(cells::tubesheet::ShellSideRecess, slot::FrontTubesheet) >= 0.f)
        WriteResultReal(e, "TubShFrSSRecOut",
                        e.master.M(cells::tubesheet::ShellSideRecess, slot::FrontTubesheet));
    WriteResultReal(e, "TubShFrStubOut", stub(slot::FrontTubesheet));
    // The cladding thickness is held in the separate values slot, not in the tubesheet slot that
    // supplies the recesses.
    WriteResultReal(e, "TubShFrCladOut", e.master.M(col::Thickness, slot::FrontTshValues));
    WriteResultReal(e, "ShGaskFr", shFr);
    WriteResultReal(e, "ShGaskRe", shRe);
    WriteResultReal(e, "ShellLenOut", shell + shFr + shRe);
    WriteResultReal(e, "TubShReLenOut", reLen);
    WriteResultReal(e, "TubShReThkOut", reThk);
    recesses(slot::RearTubesheet, in::RearHeadType, len::kSecondTSRecessRear, "TubShReTSRecOut");
    if (e.master.M(cells::tubesheet::ShellSideRecess, slot::RearTubesheet) >= 0.f)
        WriteResultReal(e, "TubShReSSRecOut",
                        e.master.M(cells::tubesheet::ShellSideRecess, slot::RearTubesheet));
    WriteResultReal(e, "TubShReStubOut", stub(slot::RearTubesheet));
    WriteResultReal(e, "TubShReCladOut", e.master.M(col::Thickness, slot::RearTshValues));
    WriteResultReal(e, "ReHdGaskCov", reCov);
    WriteResultReal(e, "ReHdGaskTS", reTs);
    // Without a counted rear head all three terms are 0, so the key is still written, with 0.
    WriteResultReal(e, "HdReLenAssOut", rearHead + reCov + reTs);
    WriteResultReal(e, "ShCovGaskCov", shCov);
    WriteResultReal(e, "ShlCovReLenAssOut", coverLength + shCov);
    // This is not the sum of the lengths written above: it comes from the master array's own
    // overall lengths plus the gaskets.
    WriteResultReal(e, "OverAllLen", overall);
}

}  // namespace kalvo
