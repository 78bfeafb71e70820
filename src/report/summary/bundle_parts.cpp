// Summary results of the tube bundle's pressure parts: the two tubesheets with the tubes
// and the plates of a double tubesheet, and the expansion joint. Values come from the final
// master array, the input and the records the tubesheet and expansion-joint calculations
// stored, in the engine's US customary units.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/cells/bundle.h"
#include "core/cells/design_code.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/expjoint.h"
#include "core/cells/expjoint.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/kettle.h"
#include "core/cells/side.h"
#include "core/cells/side.h"
#include "core/cells/supports.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/export/pressure_keys.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/expjoint.h"
#include "core/records/tshpairs.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "report/summary/exporters.h"
#include "report/summary/summary.h"
#include "run/numeric.h"
#include "run/results.h"

namespace kalvo {

using namespace summary;
namespace bw = expjrec::BellowsRecord;
namespace fw = expjrec::FluedRecord;

// ---- RESTSH

namespace {

// The code flanged-extension thickness of the front and rear tubesheet: pair 10 of the
// tubesheet pairs under ASME rules, the EN pair under EN 13445 (a U-tube unit has one
// tubesheet: the larger of the pair, at the front); none when the input says so. Other
// design codes keep what the pair held (0 in a run).
void codeFlangedExtension(Engine& e) {
    // This is a reference into the summary state, not a local pair: what is set here stays there
    // for RESTSH to write, and a design code that matches neither branch below leaves the earlier
    // contents in place.
    auto& pair = e.summary.codeFlangedExtension;
    const long designCode = toInt(e.master.M(cells::general::DesignCodeSpec));
    if (designCode <= tsh::kLastAsmeCode) {
        pair[0] = e.tshPairs.pair(tshpair::ExtensionRequired, 1);
        pair[1] = e.tshPairs.pair(tshpair::ExtensionRequired, 2);
    } else if (designCode == tsh::kEnCode) {
        pair[0] = e.tubesheets.enExtension(1);
        pair[1] = e.tubesheets.enExtension(2);
        // Only the front entry is raised, the rear one keeps its own value: 1.0 and 1.5 become 1.5
        // and 1.5, while 1.5 and 1.0 stay as they are.
        if (code::is(e.input.cell(in::RearHeadType), code::RearHead::U)) {
            pair[0] = std::max(pair[0], pair[1]);
            pair[1] = 0.f;
        }
    }
    // This test comes last so that it overrides either branch above, and also a pair carried over
    // under another design code.
    if (e.input.cell(in::NoCodeFlangedExtension) == tsh::kNoCodeExtension) pair = {0.f, 0.f};
}

}  // namespace

// Gathers one front and one rear value per item into a table, then writes each row as a two-entry
// list under its key. The TEMA values come from the component record of each tubesheet, the others
// from the master array. The tube data follow for every unit; the plate lists at the end are
// reached only by double tubesheet types.
void RESTSH(Engine& e) {
    CompRecord& rec = e.store.in;
    // The record buffer is shared with other code, so its leading words are cleared first. Without
    // this, a unit where neither tubesheet has a material would export the ligament efficiency of
    // whatever record was read before. Record words count from 1.
    for (long w = 1; w <= tsh::kClearedInWords; ++w) rec(w) = 0.f;
    const bool fixed =
        code::is(e.master.M(cells::general::ExchangerKind), code::ExchangerKind::FixedTubesheets);
    // Fixed-tubesheet units keep their TEMA results in other words of the record than the other
    // kinds, so the word set is chosen once and used for both tubesheets.
    const tsh::TemaWords& tema = fixed ? tsh::kFixedWords : tsh::kOtherWords;
    const long doubleType = toInt(e.master.M(cells::general::DoubleTubesheetType));
    const bool uTube = code::is(e.input.cell(in::RearHeadType), code::RearHead::U);

    // The order of these items must match the order of the key strings further down, because an
    // item's number is also the index of its key. A new item needs its key at the same position; a
    // missing one would compile and leave an empty key at the end.
    enum Item {
        Diam,
        TemaMin,
        TemaBend,
        TemaShear,
        TemaExt,
        TemaEff,
        CodeThk,
        SSCorr,
        TSCorr,
        RecThk,
        ActThk,
        CladThk,
        TotalThk,
        SSLand,
        WeldLeg,
        kItems
    };
    // Everything starts at 0, which is what a tubesheet without a material exports for the items
    // filled inside the material test.
    std::array<std::array<float, 2>, kItems> v{};
    for (long k = slot::FrontTubesheet; k <= slot::RearTubesheet; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - slot::FrontTubesheet);
        // Code, cladding and total thickness, and the actual thickness of a fixed unit, are read
        // at this shifted slot instead of the tubesheet's own.
        const long second = k + tsh::kSecondPlateOffset;
        const bool front = k == slot::FrontTubesheet;
        // A material above 0 marks a tubesheet that exists. Its record has to be read before the
        // TEMA words are taken, since each read replaces the contents of the buffer. Land and weld
        // leg lie outside this test and are filled in any case.
        if (e.master.M(col::Material, k) > 0.f) {
            readRecord(e, k);
            float actual = 0.f;
            if (doubleType == tsh::kDoubleTwoPlates || doubleType == tsh::kDoubleWithGapPlate) {
                // The thickness of a double tubesheet is the sum of its plates: 1.5 and 1.25 give
                // 2.75, and a gap plate of 0.5 makes it 3.25 for the type that has one.
                actual = e.master.M(tsh::PlateThkColumn, k) + e.master.M(tsh::PlateThkColumn, k + tsh::kSecondPlate);
                if (doubleType == tsh::kDoubleWithGapPlate) actual += e.master.M(tsh::GapPlateColumn, k);
            } else {
                actual = fixed ? e.master.M(tsh::FixedActualColumn, second) : e.master.M(col::Thickness, k);
            }
            v[Diam][i] = e.master.M(col::OD, k);
            v[TemaMin][i] = rec(tema.minimum);
            v[TemaBend][i] = rec(tema.bending);
            v[TemaShear][i] = rec(tema.shear);
            v[TemaExt][i] = rec(tema.extension);
            v[TemaEff][i] = rec(front ? tema.effectiveFront : tema.effectiveRear);
            v[CodeThk][i] = e.master.M(tsh::CodeThkColumn, second);
            v[SSCorr][i] = e.master.M(front ? cells::tubesheet::FrontTshCorAllowSS
                                            : cells::tubesheet::RearTshCorAllowSS);
            v[TSCorr][i] = e.master.M(front ? cells::tubesheet::FrontTshCorAllowTS
                                            : cells::tubesheet::RearTshCorAllowTS);
            v[RecThk][i] = e.master.M(cells::tubesheet::TubeSideRecess, k);
            v[ActThk][i] = actual;
            v[CladThk][i] = e.master.M(tsh::CladThkColumn, second);
            v[TotalThk][i] = e.master.M(tsh::TotalThkColumn, second);
        }
        // A U-tube unit whose shell type is 20 has its land at the front tubesheet only.
        const long landSlot =
            uTube && e.master.M(cells::cylinder::ShellType) == tsh::kUTubeShellType
                ? slot::FrontTubesheet
                : k;
        // The sign of the land cell is dropped, so -0.1875 is exported as 0.1875.
        v[SSLand][i] = std::fabs(e.master.M(tsh::LandColumn, landSlot));
        // One cell serves both tubesheets, so the two entries are always equal.
        v[WeldLeg][i] = e.master.M(cells::tubesheet::WeldLegSize);
    }
    constexpr std::array<std::string_view, kItems> keys = {
        "ArTubShDiam",           "ArTubShTEMAMinThk", "ArTubShTEMABendThk", "ArTubShTEMAShearThk",
        "ArTubShTEMAFlngExtThk", "ArTubShTEMAEffThk", "ArTubShCodeThk",     "ArTubShSSCorrAll",
        "ArTubShTSCorrAll",      "ArTubShRecThk",     "ArTubShActThk",      "ArTubShCladThk",
        "ArTubShTotalThk",       "ArTubShSSLand",     "ArTubShWeldLegSize"};
    for (std::size_t k = 0; k < keys.size(); ++k) WriteResultRealList(e, keys[k], v[k]);
    // This word comes from the record the loop read last: the rear tubesheet's if it has a
    // material, else the front's, else the cleared 0. No other record may be read between the loop
    // and this line.
    WriteResultReal(e, "TEMALigEffEta", rec(tsh::LigamentEfficiency));
    codeFlangedExtension(e);
    WriteResultRealList(e, "ArTubShCodeFlngExtThk", e.summary.codeFlangedExtension);

    // The tubes.
    WriteResultInt(e, "TubeType", e.master.M(cells::bundle::TubeType) > 1.f ? 2 : 1);
    WriteResultReal(e, "TubePasses", e.master.M(cells::side::TubeSidePasses));
    WriteResultReal(e, "TubeOD", e.master.M(cells::bundle::TubeOD));
    WriteResultReal(e, "TubeWallThk", e.master.M(cells::bundle::TubeWall));
    WriteResultReal(e, "TubeNum", e.master.M(cells::bundle::TubeCount));
    WriteResultReal(e, "TubeLen", e.master.M(cells::bundle::TubeLength));
    WriteResultReal(e, "TubePitch", e.master.M(cells::bundle::TubePitch));
    // A layout code of 0 or below counts as 1, the first entry of the angle table.
    const long pattern = std::max(toInt(e.master.M(cells::bundle::TubeLayoutCode)), 1L);
    // The table is indexed from 0, so code 2 takes entry 1. A code beyond the table skips the
    // assignment, and the value already held in the summary state is written.
    if (pattern <= static_cast<long>(tsh::kPatternAngles.size()))
        e.summary.tubePattern = tsh::kPatternAngles[static_cast<std::size_t>(pattern - 1)];
    WriteResultReal(e, "TubePattern", e.summary.tubePattern);
    WriteResultReal(e, "TubeOTL", e.master.M(cells::bundle::OuterTubeLimit));
    WriteResultReal(e, "TubeToTshJntType", e.master.M(cells::bundle::TubeJointType));

    // The plates of a double tubesheet.
    if (doubleType < tsh::kDoubleTypeFirst || doubleType > tsh::kDoubleTypeLast) return;
    // Each key names a master column; its list is read from the consecutive slots that follow the
    // plate base slot.
    for (const tsh::PlateKey& key : tsh::kPlateKeys) {
        std::array<float, tsh::kPlates> plates{};
        for (long j = 1; j <= tsh::kPlates; ++j)
            plates[static_cast<std::size_t>(j - 1)] = e.master.M(key.column, tsh::kPlateSlotBase + j);
        WriteResultRealList(e, key.key, plates);
    }
    // The list has the full plate length, but only the first kCladPlates entries are filled; the
    // rest stay 0.
    std::array<float, tsh::kPlates> clad{};
    for (long j = 1; j <= tsh::kCladPlates; ++j)
        clad[static_cast<std::size_t>(j - 1)] = e.master.M(col::Thickness, tsh::kCladSlotBase + j);
    WriteResultRealList(e, "ArDblTubShCladThk", clad);
    WriteResultReal(e, "DblTshType", e.master.M(cells::general::DoubleTubesheetType));
    const float gapThk = e.tubesheets.doubleGapThk(), gapWidth = e.tubesheets.doubleGapWidth();
    // One gap value serves both ends. A U-tube unit has no rear tubesheet, so its second entry is
    // 0.
    WriteResultRealList(e, "ArDblTubShGapThk", std::array<float, 2>{gapThk, uTube ? 0.f : gapThk});
    WriteResultRealList(e, "ArDblTubShGapWidth",
                        std::array<float, 2>{gapWidth, uTube ? 0.f : gapWidth});
}

// ---- RESEXJ

void RESEXJ(Engine& e) {
    CompRecord& rec = e.store.in;
    ExpJointHeld& h = e.summary.expJoint;
    const long dc = toInt(e.run.rc(rc::DesignCodeCopy));
    const bool ruvozSecond = dc == code::value(code::DesignCode::RuvozSecond);
    const bool unitsSetUp = e.run.rc(rc::UnitsSetUp) == 1.f;

    // The two records: rates and lives.
    readRecord(e, expjrec::CorrodedJointKey);
    // Both values must be copied out now, because the next read overwrites the same buffer.
    const float A = rec(fw::SpringRate), B = rec(fw::CycleLife);
    // The joint's own record is read second on purpose: every record word used from here on
    // belongs to it. The result tells whether it is stored at all.
    const bool bellows = readRecord(e, expjrec::JointKey);
    const float C = rec(fw::SpringRate), D = rec(fw::CycleLife);
    // Despite its name, this value ends up in the fourth and sixth dimension of EJDim; the
    // exported cycle life comes from minLife.
    float life = rec(bw::InsideRadiusCopy);
    // The shorter life governs: 2000 and 1500 give 1500. A record that was never stored reads as
    // zeros and so brings the result to 0.
    float minLife = std::min(B, D);
    const float jointType = e.master.M(cells::expjoint::ExpJointType);
    if (ruvozSecond && (jointType == exj::kBellowsA || jointType == exj::kBellowsB))
        life = e.master.M(cells::supports::SecondRunLife);

    float material = 0.f, typeNumber = 0.f, count = 0.f;
    std::array<float, exj::kDims> dims{};
    if (ruvozSecond || bellows) {
        // Once units are set up, the joint's values are taken from the master array; before that
        // they come from the record and the work words.
        if (unitsSetUp) {
            h.type = jointType;
            h.rateNew = e.master.M(cells::expjoint::BellowsSpringRateNew);
            h.rateCorroded = e.master.M(cells::expjoint::BellowsSpringRateCorroded);
        } else {
            h.type = dc == code::value(code::DesignCode::Ruvoz) ? jointType
                                                                : e.store.work(exj::WorkType);
            if (h.type == exj::kBellowsA || h.type == exj::kBellowsB) {
                h.depth = rec(bw::ConvolutionHeight);
                h.pitch = rec(bw::Pitch);
                h.rateNew = rec(bw::SpringRateNew);
                h.rateCorroded = rec(bw::SpringRateCorroded);
                minLife = rec(bw::AllowableCycles);
                h.convolutions = rec(bw::ConvolutionsCopy);
                h.word96 = rec(bw::PlyThicknessCopy);
                h.word97 = rec(bw::OutsideDiameter);
                life = rec(bw::InsideRadiusCopy);
                rec(fw::JointMaterial) = rec(bw::Material);
                // The closing write of EJCycleLifeMin reads the flued word for every joint type,
                // so the bellows value is moved there.
                rec(fw::RequiredCycles) = rec(bw::RequiredCycles);
            } else {
                // C comes from the joint's own record and A from the corroded one read first.
                h.rateNew = C;
                h.rateCorroded = A;
            }
        }
        material = e.master.M(cells::expjoint::ExpJointMaterial);
        // The highest range is tested first, and each range subtracts its own offset to get back
        // to the base type number.
        if (h.type > exj::kTypeOffsetHigh)
            typeNumber = h.type - exj::kTypeOffsetHigh;
        else if (h.type == exj::kBellowsB || h.type == exj::kThickA)
            typeNumber = h.type - exj::kTypeOffsetBellows;
        else
            typeNumber = h.type - exj::kTypeOffset;
        count = rec(fw::Elements);
        for (std::size_t i = 0; i < dims.size(); ++i)
            dims[i] = exj::kDimFactors[i] * rec(exj::kDimWords[i]);
    }
    // Flanged-and-flued and thick joints.
    if (h.type == exj::kBellowsA || h.type == exj::kThickA || h.type == exj::kThickB) {
        // This block runs after the general one and replaces its count, material and type number;
        // dimensions it does not assign keep their values from above.
        count = 1.f;
        if (!unitsSetUp) {
            material = e.store.work(exj::WorkMaterial);
            typeNumber = static_cast<float>(exj::kFlangedAndFluedType);
            dims[0] = h.word97;
            dims[1] = h.word96;
            dims[3] = life;
        } else {
            material = e.master.M(cells::expjoint::ExpJointMaterial);
            typeNumber = e.master.M(cells::expjoint::ExpJointBaseType);
            dims[0] = e.master.M(cells::expjoint::ExpJointOD);
            dims[1] = e.master.M(cells::expjoint::ExpJointOuterCylThk);
            minLife = e.master.M(cells::expjoint::BellowsAllowableCycles);
            rec(fw::RequiredCycles) = e.master.M(cells::expjoint::BellowsRequiredCycles);
            h.depth = e.master.M(cells::expjoint::ExpJointCell119);
            h.pitch = e.master.M(cells::expjoint::ExpJointCell120);
            h.convolutions = e.master.M(cells::expjoint::BellowsConvolutions);
            dims[3] =
                h.type == exj::kThickA ? e.master.M(cells::expjoint::BellowsToroidalRadius) : life;
        }
        dims[5] = life;
    }
    long type = toInt(typeNumber);
    // A base type given in the master array takes precedence over the number derived above.
    if (e.master.M(cells::expjoint::ExpJointBaseType) > 0.f)
        type = toInt(e.master.M(cells::expjoint::ExpJointBaseType));
    // The else keeps this to one renumbering per joint, so a number produced by the first case is
    // not mapped again by the second.
    if (type == exj::kHostType6)
        type = exj::kHostType6As;
    else if (type == exj::kHostType7)
        type = exj::kHostType7As;
    // Only a life is rounded: rounding shifts a value by the tolerance first, so 0 (no
    // joint) would come out as -0.00001 and be written.
    const float cycleLife = minLife > 0.f ? RNDINC(minLife, 1.f, 1.f) : 0.f;

    WriteResultInt(e, "EJType", static_cast<std::int32_t>(type));
    WriteResultReal(e, "EJNum", count);
    WriteResultRealList(e, "EJDim", dims);
    WriteResultReal(e, "EJSpRateNew", h.rateNew);
    WriteResultReal(e, "EJSpRateCorr", h.rateCorroded);
    WriteResultReal(e, "EJSpRateNewTEMA_LE_FEA", e.master.M(cells::expjoint::JointSpringRateNew));
    WriteResultReal(e, "EJSpRateCorrTEMA_LE_FEA",
                    e.master.M(cells::expjoint::JointSpringRateCorroded));
    WriteResultReal(e, "EJCycleLife", cycleLife);
    WriteResultReal(e, "EJCycleLifeMin", rec(fw::RequiredCycles));
    WriteResultReal(e, "EJBellConvDepth", h.depth);
    WriteResultReal(e, "EJBellConvPitch", h.pitch);
    WriteResultInt(e, "EJConvNum", static_cast<std::int32_t>(toInt(h.convolutions)));
    WriteResultReal(e, "EJMtl", material);
    WriteResultReal(e, "EJInd", e.input.cell(in::ExpJointOption));
}

}  // namespace kalvo
