// The design of both tubesheets of a fixed-tubesheet exchanger: the TEMA fixed-tubesheet
// rules for both, then the ASME UHX-13 analysis of each, the channel it may thicken, the
// thickness that governs and the allowable pressures of both sides.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "components/walls/walls.h"
#include "core/cells/bundle.h"
#include "core/cells/cylinder.h"
#include "core/cells/expjoint.h"
#include "core/cells/flange.h"
#include "core/cells/gasket.h"
#include "core/cells/general.h"
#include "core/cells/kettle.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/cells/side_conditions.h"
#include "core/cells/supports.h"
#include "core/cells/tubes.h"
#include "core/cells/tubesheet.h"
#include "core/cells/tubesheet_data.h"
#include "core/cells/unit_system.h"
#include "core/cells/unit_type.h"
#include "core/codes.h"
#include "core/cylrec.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/records/fxtsma.h"
#include "core/records/material.h"
#include "core/records/tsfix.h"
#include "core/records/tshpairs.h"
#include "core/records/tshreport.h"
#include "core/records/uhxfix.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/matdefaults.h"
#include "materials/missing.h"
#include "materials/pipesize.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/mawp.h"
#include "run/messages.h"
#include "run/numeric.h"
#include "tubesheets/tema/steps.h"
#include "tubesheets/tema/tsfix.h"
#include "tubesheets/uhx/fixed.h"

namespace kalvo {

namespace {

namespace w = tsfix::work;
namespace fw = fxtsma::work;
namespace fl = fxtsma::flange;
namespace tr = fxtsma::tema;
namespace cyl = cells::cylinder;
namespace tsc = cells::tubesheet;
namespace ej = cells::expjoint;
namespace fx = code::fx;

using Args = std::array<float, 50>;

// Error: a given plate (input 1032 of the front, 1082 of the rear tubesheet) thinner than
// the rules of its selection ask at the design pressures: not rated.
constexpr std::int64_t kFrontGivenBelowRules = 3381, kRearGivenBelowRules = 3382;
constexpr float kPipeUnderTolerance = 0.125f;  // mill under-tolerance of pipe: 12.5 % of the wall

// Replaces NaN and infinity by 0, which the tests further down read as no value.
float finite(float v) { return std::isfinite(v) ? v : 0.f; }

// One pressure case of the MAWP estimate: MAWP and MAP with their stresses.
struct PressureCase {
    float designStress = 0.f, mawp = 0.f, ambientStress = 0.f, map = 0.f;
    // Puts the pair in order before it is entered. When the ambient allowable is the higher one,
    // the ambient pressure should not be the lower: stresses 15000 and 17500 with MAWP 200 and MAP
    // 180 end as 180 and 200.
    void exchange() {
        if (designStress < ambientStress && map < mawp) std::swap(mawp, map);
        // At an equal allowable: the new plate's analysis, with the uncorroded shell and
        // channel that hold its edge stiffer, may ask a plate thicker than the corroded one
        // with its allowances; the new plate holds the corroded one, which carries its MAWP
        // at the test temperature.
        if (designStress > 0.f && ambientStress >= designStress) map = NewPartPressure(map, mawp);
    }
};

// Drives the design of both tubesheets. entry() resets the driver state, flangeData() gathers
// gasket and bolt data, and fillWork() with expansionJoint() lay out the work words the TEMA step
// reads. temaResults() turns its output into thicknesses and analysis arguments, and tubesheet()
// analyses each plate and enters its pressures. The steps share e_.store, whose in buffer is
// replaced by each record read, so values needed later are copied out first.
class FixedDriver {
  public:
    // Keeps references and pointers to the caller's variables and writes the results straight into
    // them, so they must outlive the driver.
    FixedDriver(Engine& e, float t1, float t2, float& temaF, float& temaR, float& uhxF,
                float& uhxR, std::int64_t& feedback)
        : e_(e), m_(e.master), st_(e.tubesheets.fx), given_{t1, t2}, tema_{&temaF, &temaR},
          uhxOut_{&uhxF, &uhxR}, feedback_(feedback) {}

    // The order is fixed: the flange data feed the work words, and these feed the TEMA
    // calculation. If the front tubesheet stops the design, neither the rear one nor the load-case
    // tables are worked.
    void run() {
        entry();
        flangeData(0);
        flangeData(1);
        fillWork();
        expansionJoint();
        temaCalculation();
        temaResults();
        if (!tubesheet(0)) return;
        *tema_[1] = st_.temaThk[1];
        // The rear thickness is published just before its own analysis, as tubesheet(1) compares
        // the analysis with it.
        e_.store.work(fw::RearTema) = *tema_[1];
        tubesheet(1);
        loadCaseTables();
    }

  private:
    float rc(long word) const { return e_.run.rc(word); }
    float in(long id) const { return e_.input.cell(id); }
    float& cw(long word) { return e_.store.work(word); }
    long tsco() const { return toInt(m_.M(cells::general::TubesheetCodeSel)); }

    // Loads a component record into store.in, replacing the record held there; callers must take
    // what they need before the next read.
    void read(long key) {
        std::int64_t status = 0;
        DSKIO(e_, compstore::Read, 0, 5, key, status);
    }
    // The lookup is made at temperature 0 for data such as class and group; the wanted word is
    // copied out before another lookup replaces it.
    float prop(float material, long word) {
        float t = 0.f;
        PROP(e_, 1, material, t, 0.f, 0.f);
        return finite(e_.materials.matProp(word));
    }

    // Shell thickness and corrosion of record 1 of key 1 with the cladding credit.
    void shellValues(float& ts, float& cs) {
        // Leaves the shell's record in store.in, and tubesheet() goes on to read the outside
        // diameter and material from it.
        read(slot::Shell);
        ts = e_.store.in(cylrec::Thickness);
        cs = e_.store.in(cylrec::Corrosion);
        const float clad = m_.M(cyl::CladdingThickness, slot::Shell);
        if (clad > 0.f) {
            // Cladding counts at its strength ratio and takes the corrosion: 0.5 with 0.125 of
            // clad at ratio 0.8 gives 0.375 + 0.1 = 0.475, and no corrosion allowance is left to
            // deduct.
            ts = (ts - clad) + clad * m_.M(cyl::CladdingRatio, slot::CladdingRatio(slot::Shell));
            cs = 0.f;
        }
    }

    // Starts the pass from a clean state and settles the ambient temperature and the tube span.
    // The shell values are read here because fillWork() uses them.
    void entry() {
        feedback_ = 0;
        // Every driver value is set again here: nothing of an earlier pass or job is used.
        const FxDriverCalls calls = std::move(st_.calls);
        // The replaceable calls are taken out before the reset and put back after it, since
        // assigning a fresh state would drop them.
        st_ = FxDriverState{};
        st_.calls = calls;
        st_.ranInStep = true;
        st_.family = toInt(rc(rc::DesignCodeCopy));
        shellValues(shellTs_, shellCs_);
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::FrontTubesheet);
        st_.ambient = fx::kAmbientF;
        // The constant is in Fahrenheit, so a job in other units converts it.
        if (rc(rc::UnitSystem) >= 2.f) st_.ambient = TMPCNV(fx::kAmbientF, 1.f);
        // 20 C under the other rules, in the job's units (68 F in a US job).
        if (st_.family > fx::kFamilyAsme)
            st_.ambient = rc(rc::UnitSystem) >= 2.f ? fx::kAmbientOtherCodes
                                                    : TMPCNV(fx::kAmbientOtherCodes, 2.f);
        const float t = m_.M(tsc::FrontTshThickness);
        // A span routine that was set fills both the span and its factor; otherwise both come from
        // the bundle's cells.
        if (st_.calls.BAFSPC) {
            st_.calls.BAFSPC(e_, t, span_, spanFactor_);
        } else {
            // The governing span of the bundle step.
            span_ = m_.M(cells::bundle::LongestTubeSpan);
            spanFactor_ = m_.M(cells::bundle::TubeSpanFactor);
        }
    }

    // The body flange at tubesheet i (0 front, 1 rear).
    void flangeData(int i) {
        FxSide& s = st_.side[static_cast<std::size_t>(i)];
        const long gasketSlot = slot::FlangeCompanion(slot::FrontCoverFlange + i);
        // First value of the gasket diameter. A reaction diameter above 0 replaces it, and for
        // head type 35 the head flange's record replaces it again.
        s.gasket = m_.M(col::OD, gasketSlot) - m_.M(cells::gasket::Value6, gasketSlot);
        if (m_.M(cells::gasket::ReactionDiameter, gasketSlot) > 0.f)
            s.gasket = m_.M(cells::gasket::ReactionDiameter, gasketSlot);
        const float h = m_.M(col::TypeCode, slot::FrontHeadCylinder + i);
        s.headCode = h;
        const long flange = slot::FrontCoverFlange + i;
        // Head types inside the range have no flange here, except the last of them when a flange
        // material is present.
        const bool consulted =
            h < fx::kHeadNoFlangeFirst || h > fx::kHeadNoFlangeLast ||
            (h == fx::kHeadNoFlangeLast && m_.M(col::Material, flange) > 0.f);
        if (!consulted) return;
        // Works on whatever record is in store.in, so it is called only after the flange has been
        // read.
        auto loads = [&] {
            s.boltLoad = std::max(e_.store.in(fl::BoltLoadA), e_.store.in(fl::BoltLoadB));
            s.boltWord = e_.store.in(fl::BoltLoadWord7);
            // These two loads come from the front flange alone, and tubesheet() passes them on for
            // both plates.
            if (i == 0) {
                st_.flangeLoadA = e_.store.in(fl::BoltLoadB);
                st_.flangeLoadB = e_.store.in(fl::BoltLoadA);
            }
        };
        // For this type the data sit in the head flange's record and not in the cover flange's,
        // and the head is passed on to the rules under another code.
        if (h == fx::kHeadType35) {
            s.headCode = fx::kHeadCodeFor35;
            read(slot::FrontHeadFlange + i);
            inheritGasketLacking(e_, slot::FrontHeadFlange + i, slot::FrontTubesheet + i);
            s.momentA = e_.store.in(fl::MomentA);
            s.momentB = e_.store.in(fl::MomentB);
            s.gasket = e_.store.in(fl::GasketOuter) - e_.store.in(fl::GasketWidth);
            loads();
        } else if (m_.M(col::Material, flange) > 0.f) {
            read(flange);
            inheritGasketLacking(e_, flange, slot::FrontTubesheet + i);
            s.momentA = e_.store.in(fl::MomentA);
            s.momentB = e_.store.in(fl::MomentB);
            const float type = m_.M(col::TypeCode, flange);
            // The moments are set in steps and the last one wins: the general pair, then the pair
            // of a loose type, then the pair of code family 3, and finally the ring moment when a
            // loose ring has a material.
            if (std::find(fx::kLooseFlangeTypes.begin(), fx::kLooseFlangeTypes.end(), type) !=
                fx::kLooseFlangeTypes.end()) {
                s.momentA = e_.store.in(fl::LooseMomentA);
                s.momentB = e_.store.in(fl::LooseMomentB);
            }
            if (st_.family == 3) {
                s.momentA = e_.store.in(fl::Code3MomentA);
                s.momentB = e_.store.in(fl::Code3MomentB);
            }
            loads();
            s.flangeWord = e_.store.in(i == 0 ? fl::FrontWord : fl::RearWord);
            // The allowance is held in inches and scaled to the job's length unit; an entered
            // groove diameter replaces the sum.
            s.d = e_.store.in(fl::DiameterD) + fx::kFlangeDAllowanceIn * rc(rc::LengthUnitsPerInch);
            const float givenD = m_.M(i == 0 ? tsc::FrontPassGrooveD : tsc::RearPassGrooveD);
            if (givenD > 0.f) s.d = givenD;
            if (m_.M(col::Material, slot::FirstLooseRing + i) > 0.f)
                s.momentA = s.momentB = e_.store.in(fl::RingMoment);
        }
    }

    // Lays out the input of the TEMA step word by word. It must run before expansionJoint(), whose
    // words would otherwise be cleared by the fill at the start.
    void fillWork() {
        // Words not set below then read as 0, meaning not given, instead of showing what an
        // earlier component left.
        std::fill_n(&cw(1), fw::kWords, 0.f);
        const FxSide& f = st_.side[0];
        const FxSide& r = st_.side[1];
        // When above 0, this single pressure replaces the combined design pressure on both sides.
        const float pCalc = m_.M(cells::supports::Value102);
        cw(w::ShellIDGiven) = m_.M(cells::general::ShellIDForLater);
        cw(w::ShellOD) = m_.M(col::OD, slot::Shell);
        cw(w::ShellThickness) = m_.M(col::Thickness, slot::Shell);
        // Without a front head cylinder the front cover stands in for the channel; the head
        // material further down follows the same choice.
        cw(w::ChannelThickness) = m_.M(col::Thickness, slot::FrontHeadCylinder) > 0.f
                                      ? m_.M(col::Thickness, slot::FrontHeadCylinder)
                                      : m_.M(col::Thickness, slot::FrontCover);
        cw(w::TubePressure) = pCalc > 0.f ? pCalc : rc(rc::TubeSideCombinedPressure);
        cw(w::TubeTemperature) = m_.M(cells::side::TubeSideDesignTemp);
        cw(w::ShellPressure) = pCalc > 0.f ? pCalc : rc(rc::ShellSideCombinedPressure);
        cw(w::ShellTemperature) = m_.M(cells::side::ShellSideDesignTemp);
        cw(w::ShellMaterial) = m_.M(col::Material, slot::Shell);
        cw(w::TemaClass) = m_.M(cells::general::TshMethodSel);
        // A clad wall has no corrosion allowance, in line with shellValues(), which also sets it
        // to 0.
        cw(w::TubeCorrosion) =
            m_.M(cyl::CladdingThickness, slot::FrontHeadCylinder) > 0.f
                ? 0.f
                : m_.M(cells::side::Corrosion, slot::TubeSide);
        cw(w::ShellCorrosion) = m_.M(cyl::CladdingThickness, slot::Shell) > 0.f
                                    ? 0.f
                                    : m_.M(cells::side::Corrosion, slot::ShellSide);
        cw(w::FrontHeadType) = f.headCode;
        cw(w::ShellMetalTemp) = m_.M(cells::side::ShellSideMeanMetalTemp);
        cw(w::TubeMetalTemp) = m_.M(cells::side::TubeSideMeanMetalTemp);
        if (in(in::ShellExpansionGiven) > 0.f) cw(w::ShellExpansionGiven) = in(in::ShellExpansionGiven);
        cw(w::TshMetalTemp) = m_.M(cells::general::TubesheetMeanMetalTemp);
        cw(w::TubeOD) = m_.M(cells::bundle::TubeOD);
        // The wall is entered less the given reduction, 0.083 - 0.008 = 0.075, and tubesheet()
        // reads this word back so that the analysis uses the same wall.
        cw(w::TubeWall) = m_.M(cells::bundle::TubeWall) - in(in::TubeWallReduction);
        cw(w::TubeCount) = m_.M(cells::bundle::TubeCount);
        cw(w::TubeSpan) = span_;
        cw(w::TubeAllowableGiven) = in(in::TubeAllowableGiven);
        cw(w::TubeMaterial) = m_.M(cells::bundle::TubeMaterial);
        cw(w::FrontTshMaterial) = m_.M(col::Material, slot::FrontTubesheet);
        cw(w::TshDesignTempGiven) = m_.M(cells::general::TubesheetDesignTemp);
        // The bore is widened by the shell's corrosion on both sides: 23 with 0.125 becomes 23.25.
        // For a clad shell the corrosion is already 0.
        cw(w::GasketDiameterGiven) = m_.M(col::ID, slot::Shell) + 2.f * shellCs_;
        cw(w::FrontGivenThickness) = given_[0];
        cw(w::FrontMomentA) = f.momentA;
        cw(w::FrontMomentB) = f.momentB;
        cw(w::TubeLength) = m_.M(cells::bundle::TubeLength);
        cw(w::JointSpringGiven) = in(in::ExpJointRateNewGiven);
        cw(w::JointSpringCorrGiven) = in(in::ExpJointRateCorrodedGiven);
        cw(w::DiffPressureOption) = m_.M(tsc::FrontTshDiffExpansion);
        cw(w::ShearDiameter) = in(in::ShearReferenceDiameter) > 0.f
                                   ? in(in::ShearReferenceDiameter)
                                   : m_.M(cells::bundle::ShearReferenceDiameter);
        cw(w::TubePitch) = m_.M(cells::bundle::TubePitch);
        // Both allowances come from allowances(), which has to be called before run(); without it
        // they would be 0.
        cw(w::FirstAllowance) = shellAllow_;
        cw(w::SecondAllowance) = tubeAllow_;
        const float shellType = m_.M(cyl::ShellType);
        if (shellType >= fx::kShellSegmentsFirst && shellType <= fx::kShellSegmentsLast)
            cw(w::ShellConstruction) = fx::kShellSegmentsFirst;
        // The larger of two marks is taken, so either one is enough to switch the groove on.
        cw(w::GrooveSwitch) = std::max(m_.M(cyl::FrontSideFlag),
                                       m_.M(cells::gasket::SideMark,
                                            slot::FlangeCompanion(slot::FrontCoverFlange)));
        cw(fw::GrooveKindFlag) = 1.f;
        cw(fw::TubeSlot) = static_cast<float>(slot::Tubes);
        cw(w::FrontTshType) = m_.M(col::TypeCode, slot::FrontTubesheet);
        cw(w::TubePattern) = m_.M(cells::bundle::TubeLayoutCode);
        // A joined diameter, when there is one, takes the place of the plate's own outside
        // diameter.
        cw(w::FrontTshOD) = m_.M(tsc::FrontTshJoinedDiameter) > 0.f
                                ? m_.M(tsc::FrontTshJoinedDiameter)
                                : m_.M(tsc::FrontTshOD);
        // The outer-cylinder thickness: 0 means none given unless the shell is of type 8;
        // a none of a joint without outer cylinder is 0.
        float& octh = m_.M(ej::ExpJointOuterCylThk);
        if (octh == 0.f && in(in::ShellType) != fx::kShellTypeKeepsOuter)
            octh = -1.f;
        else if (octh == -1.f && in(in::ExpJointNoOuterCylinder) == fx::kNoOuterCylinder)
            octh = 0.f;
        cw(w::JointODGiven) = m_.M(ej::ExpJointOD);
        cw(w::JointThkGiven) = m_.M(ej::BellowsPlyThickness);
        cw(w::JointOuterThkGiven) = octh;
        cw(w::JointDimFirst) = m_.M(tsc::JointRadiusA);
        cw(w::JointDimFirst + 1) = m_.M(tsc::JointRadiusB);
        cw(w::JointDimFirst + 2) = m_.M(tsc::JointFlangeA);
        cw(w::JointDimFirst + 3) = m_.M(tsc::JointFlangeB);
        cw(w::JointLength) = in(in::ExpJointLengthGiven);
        // The rules work with half the convolution; temaResults() doubles the half width of the
        // record again before it goes back to this cell.
        cw(fw::JointHalfWidth) = 0.5f * m_.M(ej::BellowsConvolutedLength);
        cw(fw::JointAllowableGiven) = in(in::ExpJointAllowableGiven);
        cw(fw::JointCycles) = m_.M(ej::BellowsRequiredCycles);
        cw(fw::JointFatigueFactor) = in(in::ExpJointFatigueFactor);
        cw(w::RearTshMaterial) = m_.M(col::Material, slot::RearTubesheet);
        cw(w::RearGivenThickness) = given_[1];
        cw(w::RearTshOD) = m_.M(tsc::RearTshJoinedDiameter) > 0.f
                               ? m_.M(tsc::RearTshJoinedDiameter)
                               : m_.M(col::OD, slot::RearTubesheet);
        cw(w::RearTshType) = m_.M(col::TypeCode, slot::RearTubesheet);
        cw(w::RearMomentB) = r.momentB;
        cw(w::RearMomentA) = r.momentA;
        cw(w::RearHeadType) = r.headCode;
        cw(w::TubePasses) = m_.M(cells::side::TubeSidePasses);
        cw(w::JointType) = m_.M(cells::bundle::TubeJointType);
        cw(w::JointElementsGiven) = m_.M(tsc::JointValue14);
        cw(fw::JointValue94) = m_.M(tsc::JointConvolutions);
        cw(fw::JointValue95) = m_.M(tsc::JointBellowsEnd);
        cw(fw::JointValue96) = m_.M(tsc::JointRingMaterial);
        cw(fw::UnitSystem) = m_.M(cells::general::UnitSystem);
        cw(fw::FrontFlangeWord) = f.flangeWord;
        cw(fw::RearFlangeWord) = r.flangeWord;
        // A pass groove exists only with more than one tube pass, so with a single pass both
        // diameters stay 0.
        if (m_.M(cells::side::TubeSidePasses) > 1.f) {
            cw(fw::FrontFlangeD) = f.d;
            cw(fw::RearFlangeD) = r.d;
        }
        cw(w::FrontHeadMaterial) = m_.M(col::Material, slot::FrontHeadCylinder) > 0.f
                                       ? m_.M(col::Material, slot::FrontHeadCylinder)
                                       : m_.M(col::Material, slot::FrontCover);
        cw(w::RearHeadMaterial) = m_.M(col::Material, slot::RearHeadCylinder) > 0.f
                                      ? m_.M(col::Material, slot::RearHeadCylinder)
                                      : m_.M(col::Material, slot::RearCover);
        cw(fw::JointValue107) = m_.M(ej::ExpJointCell120);
        // The shell thickness with cladding credit; a word further down holds the same thickness
        // less corrosion.
        cw(w::ShellThkForComp) = shellTs_;
        cw(fw::TubeValue109) = m_.M(cells::bundle::TubeValue95);
        // The master's band material comes first, and the input is used only if that cell is not
        // above 0.
        cw(fw::BandMaterial) = m_.M(tsc::ShellBandMaterial);
        if (cw(fw::BandMaterial) <= 0.f && in(in::ShellBandMaterial) > 0.f)
            cw(fw::BandMaterial) = in(in::ShellBandMaterial);
        cw(fw::BandThickness) = in(in::ShellBandThickness);
        cw(fw::BandLength) = in(in::ShellBandLengthGiven);
        cw(w::ShellThkForCompCorr) = shellTs_ - shellCs_;
        cw(w::TubeDesignTempGiven) = m_.M(cells::bundle::TubeDesignTemp);
        cw(fw::FrontPlateMaterial) = m_.M(col::Material, slot::FrontSecondPlate);
        cw(fw::RearPlateMaterial) = m_.M(col::Material, slot::RearSecondPlate);
        cw(fw::DoubleType) = m_.M(cells::general::DoubleTubesheetType);
        cw(fw::DblShellTemp) = in(in::DblShellSideTemp);
        cw(fw::DblTubeTemp) = in(in::DblTubeSideTemp);
        cw(fw::Value120) = in(in::FixedTshValue1405);
        cw(w::EndFixity) = spanFactor_;
        cw(fw::Value122) = in(in::TshAllowableGiven);
        // The bellows inputs 192 to 198 (ric, rir, n, Lt, tc, Lc, forming).
        for (long j = 0; j < 7; ++j) cw(fw::First123 + j) = in(in::BellowsCrestRadius + j);
        cw(fw::JointValue130) = m_.M(tsc::JointSecondMaterial);
        const long last[6] = {in::ToroidalRadius,      in::ToroidalLength,
                              in::BellowsMeanDiameter, in::BellowsInsideDiameter,
                              in::BellowsMeanRadius,   in::BellowsRingTangent};
        for (long j = 0; j < 6; ++j) cw(fw::Value131 + j) = in(last[j]);
    }

    // Settles the joint's material, type and corrosion and completes the work words. Type,
    // material and form are references to master cells, so choices made here are seen by later
    // steps.
    void expansionJoint() {
        float& ejtp = m_.M(ej::ExpJointType);
        float& ejMat = m_.M(ej::ExpJointMaterial);
        float& form = m_.M(ej::BellowsFormSelector);
        jointMaterial_ = ejMat;
        // Without a joint material the shell's is used, or its companion material where the
        // material data name one.
        if (jointMaterial_ <= 0.f) {
            jointMaterial_ = m_.M(col::Material, slot::Shell);
            const float plate = prop(m_.M(col::Material, slot::Shell), matword::PropCompanion);
            if (plate > 0.f) jointMaterial_ = plate;
        }
        // Type 0 leaves the choice to the program. If the code rules alone are selected, the
        // choice is a bellows, as its form selector then says.
        if (ejtp == 0.f) {
            ejtp = fx::kJointChosen;
            if (tsco() == fx::kTscoCode) {
                ejtp = fx::kJointChosenBellows;
                form = fx::kJointBellowsKind;
            }
        }
        // The kind is the offset of the type code from the base of its range, and the lines below
        // replace it for the jacketed types, the chosen types and a bellows with a given form, in
        // that order.
        float kind = ejtp - fx::kJointBase;
        if (ejtp == fx::kJointJacket94 || ejtp == fx::kJointLastType) kind = ejtp - fx::kJointJacketBase;
        if (ejtp > fx::kJointChosenLimit) kind = ejtp - fx::kJointChosenBase;
        if (form > 0.f && (ejtp == fx::kJointGivenBellows || ejtp == fx::kJointChosenBellows))
            kind = form;
        kind_ = kind;
        if (std::find(fx::kJointPropKinds.begin(), fx::kJointPropKinds.end(), kind) !=
            fx::kJointPropKinds.end()) {
            // For the listed kinds a joint of a bellows type or higher is not made of a low-class
            // material; a fixed default takes its place.
            const float cls = prop(jointMaterial_, matword::PropClass);
            if (cls <= fx::kJointLowClass && ejtp >= fx::kJointGivenBellows)
                jointMaterial_ = fx::kJointLowClassMaterial;
        }
        jointCorrosion_ = m_.M(cells::side::ExpJointCorrosion);
        // A corrosion of -1 asks for the standard value, which CORO finds from the method class
        // and the joint material.
        if (jointCorrosion_ == -1.f)
            CORO(e_, m_.M(cells::general::TshMethodSel), jointMaterial_, jointCorrosion_);
        // Fills the master cell only if it was empty. With an entered low-class material the cell
        // keeps it, while the calculation uses the replacement.
        if (ejMat <= 0.f && jointMaterial_ > 0.f) ejMat = jointMaterial_;
        cw(fw::JointMaterial) = jointMaterial_;
        cw(fw::JointMaterialAgain) = jointMaterial_;
        cw(fw::JointCorrosionFirst) = jointCorrosion_;
        cw(w::JointCorrosion) = jointCorrosion_;
        cw(w::JointTypeIndex) = kind_;
        cw(w::JointTypeCode) = ejtp;
    }

    // Side 0 runs both tubesheets of a single set; 1 and 2 choose the inner or the outer plates of
    // a double one. A replacement routine, if set, gets the same number.
    void runTema(std::int64_t side) {
        if (st_.calls.V_TSFIX)
            st_.calls.V_TSFIX(e_, side);
        else if (side == 0)
            V_TSFIX(e_);
        else
            V_TSFIX(e_, side);  // one plate set of a double tubesheet
    }

    void temaCalculation() {
        auto& out = e_.store.out;
        // Cleared first, so results an earlier step left in the output words cannot be taken for
        // this calculation's.
        std::fill_n(&out(1), fxtsma::work::kWords, 0.f);
        // The outer plates go first with their own materials, then the materials are set back and
        // the inner plates follow. The order matters because both runs write the same output words
        // and temaResults() reads those of the last one, the inner plates.
        if (m_.M(cells::general::DoubleTubesheetType) == fx::kDoublePerPlate) {
            cw(w::FrontTshMaterial) = m_.M(col::Material, slot::FrontSecondPlate);
            cw(w::RearTshMaterial) = m_.M(col::Material, slot::RearSecondPlate);
            runTema(2);
            m_.M(tsc::DoubleTemaThickness, slot::FrontSecondPlate) = finite(out(tr::Governing(1)));
            m_.M(tsc::DoubleTemaThickness, slot::RearSecondPlate) = finite(out(tr::Governing(2)));
            cw(w::FrontTshMaterial) = m_.M(col::Material, slot::FrontTubesheet);
            cw(w::RearTshMaterial) = m_.M(col::Material, slot::RearTubesheet);
            runTema(1);
            m_.M(tsc::DoubleTemaThickness, slot::FrontTubesheet) = finite(out(tr::Governing(1)));
            m_.M(tsc::DoubleTemaThickness, slot::RearTubesheet) = finite(out(tr::Governing(2)));
        } else {
            runTema(0);
            if (m_.M(ej::FluedFirstChartFlag) == 1.f || m_.M(ej::FluedSecondChartFlag) == 1.f)
                PUTMSG(e_, code::msgno::JointChartRange, msg::Warning);
            // These cells keep the result of the TEMA rules alone, before the analysis is compared
            // with it.
            m_.M(tsc::SinglePassTemaThickness, slot::FrontTshValues) =
                finite(out(tr::Governing(1)));
            m_.M(tsc::SinglePassTemaThickness, slot::RearTshValues) =
                finite(out(tr::Governing(2)));
        }
    }

    // Takes the TEMA output apart: thicknesses for the master, and expansion and pressure values
    // for the analysis arguments. It then brings the expansion-joint cells in line with the joint
    // that was found.
    void temaResults() {
        auto out = [&](long word) { return finite(e_.store.out(word)); };
        st_.temaThk = {out(tr::Governing(1)), out(tr::Governing(2))};
        m_.M(tsc::TemaThickness, slot::FrontTshValues) = st_.temaThk[0];
        m_.M(tsc::TemaThickness, slot::RearTshValues) = st_.temaThk[1];
        rec5_ = {out(tr::Thickness(1)), out(tr::Thickness(2))};
        st_.rec4 = {out(tr::ShellExpansion), out(tr::TubeExpansion), out(tr::DeltaTs),
                    out(tr::DeltaTt), out(tr::Value68)};
        st_.rec5Word85 = out(tr::JointDimension);
        // Picks the value of larger size on the side of the first one's sign: 100 and 150 give
        // 150, while -120 and -80 give -120.
        auto larger3 = [&](long a, long b) {
            return out(a) < 0.f ? std::min(out(a), out(b)) : std::max(out(a), out(b));
        };
        // The five values of v become arguments 27 to 31 of the analysis. The first three are
        // replaced below when the unit has a joint.
        st_.v[0] = std::max(out(fxtsma::R(5, 35)), out(fxtsma::R(5, 37)));
        st_.v[1] = std::max(out(fxtsma::R(5, 39)), out(fxtsma::R(5, 41)));
        st_.v[2] = larger3(tr::Pd(1), tr::Pd(3));
        st_.v[3] = std::max(out(tr::PBa(1)), out(tr::PBa(2)));
        st_.v[4] = std::max(out(tr::PBb(1)), out(tr::PBb(2)));

        float& ejtp = m_.M(ej::ExpJointType);
        const float j = out(tr::JointJ);
        const bool jointType = ejtp >= fx::kJointFirstType && ejtp <= fx::kJointLastType;
        // The joint was left to the program and the rules found no need for one, so its type and
        // its cells are cleared.
        if (ejtp >= fx::kJointFirstChosen && ejtp <= fx::kJointLastChosen && j <= 0.f) {
            ejtp = 0.f;
            m_.M(ej::ExpJointOD) = 0.f;
            m_.M(ej::ExpJointMaterial) = 0.f;
            m_.M(ej::ExpJointValue5) = 0.f;
        } else if (!jointType && ejtp == fx::kJointNone) {
            m_.M(ej::ExpJointMaterial) = 0.f;
            // Nozzles placed on an expansion joint that does not exist are moved to the shell,
            // since their host would have no data.
            for (long n = 1; n <= slot::kNozzles; ++n)
                if (m_.M(cells::nozzle::Host, slot::NozzleNeck(n)) ==
                    static_cast<float>(slot::ExpansionJoint))
                    m_.M(cells::nozzle::Host, slot::NozzleNeck(n)) = static_cast<float>(slot::Shell);
        } else if (!jointType && j <= 0.f) {
            // No joint: nothing to complete.
        } else {
            // Brings the joint's own record into store.in; the cells filled below come from it.
            read(slot::ExpansionJoint);
            // With a joint present, the neighbouring set of output words replaces the first three
            // values.
            st_.v[0] = std::max(out(fxtsma::R(5, 36)), out(fxtsma::R(5, 38)));
            st_.v[1] = std::max(out(fxtsma::R(5, 40)), out(fxtsma::R(5, 42)));
            st_.v[2] = larger3(tr::Pd(2), tr::Pd(4));
            // A code from the chosen range is turned into the plain code of the same kind, so that
            // later steps see it like an entered type.
            if (ejtp > fx::kJointChosenBase) {
                ejtp = kind_ + fx::kJointBase;
                if (ejtp == fx::kJointJacket94) ejtp = fx::kJointGivenBellows;
            }
            if (ejtp == fx::kJointGivenBellows) {
                // An entered spring rate wins over the calculated one, for the corroded and the
                // new joint separately.
                m_.M(ej::BellowsSpringRateCorroded) = in(in::ExpJointRateCorrodedGiven) > 0.f
                                                          ? in(in::ExpJointRateCorrodedGiven)
                                                          : out(tr::JointRate);
                m_.M(ej::BellowsSpringRateNew) =
                    in(in::ExpJointRateNewGiven) > 0.f ? in(in::ExpJointRateNewGiven) : j;
            } else {
                // Writes only into an empty cell and only a positive value, so entered joint
                // materials survive.
                auto fillIfEmpty = [&](float& cell, float v) {
                    if (cell == 0.f && v > 0.f) cell = v;
                };
                fillIfEmpty(m_.M(ej::ExpJointMaterial), jointMaterial_);
                fillIfEmpty(m_.M(tsc::JointMaterialCopy), jointMaterial_);
                const auto& rin = e_.store.in;
                // Record values overwrite the cells only when above 0; a record without the
                // dimension leaves what was there.
                if (rin(fxtsma::joint::OD) > 0.f) m_.M(ej::ExpJointOD) = rin(fxtsma::joint::OD);
                if (rin(fxtsma::joint::OuterThickness) > 0.f)
                    m_.M(ej::ExpJointOuterCylThk) = rin(fxtsma::joint::OuterThickness);
                if (rin(fxtsma::joint::Thickness) > 0.f)
                    m_.M(ej::BellowsPlyThickness) = rin(fxtsma::joint::Thickness);
                // The record holds half the convoluted length: a half width of 3 is stored as 6.
                // One joint type keeps its own length.
                if (rin(fxtsma::joint::HalfWidth) > 0.f && ejtp != fx::kJointType96)
                    m_.M(ej::BellowsConvolutedLength) = 2.f * rin(fxtsma::joint::HalfWidth);
                if (j != 0.f) m_.M(ej::BellowsSpringRateNew) = j;
                if (out(tr::JointRate) != 0.f) m_.M(ej::BellowsSpringRateCorroded) = out(tr::JointRate);
                if (m_.M(ej::JointOverallLength) <= 0.f)
                    m_.M(ej::JointOverallLength) = out(tr::JointOverall);
            }
        }
        *tema_[0] = st_.temaThk[0];
        cw(fw::FrontTema) = st_.temaThk[0];
    }

    // The UHX analysis of the tubesheet in hand; false when it was not called.
    bool analyse(Args& a) {
        const long dbl = toInt(m_.M(cells::general::DoubleTubesheetType));
        // Runs only for code families below 2 or the EN family, and only for double-tubesheet
        // types up to 1; otherwise the arguments stay as they were.
        if (!((st_.family < 2 || st_.family == fx::kFamilyEn) && dbl <= 1)) return false;
        // Remembered for loadCaseTables(), which copies the results only if an analysis took
        // place.
        analysed_ = true;
        if (st_.calls.TSUFIX) {
            st_.calls.TSUFIX(e_, a);
        } else {
            auto& v = a;
            TSUFIX(e_, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                   v[12], v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22],
                   v[23], v[24], v[25], v[26], v[27], v[28], v[29], v[30], v[31], v[32], v[33],
                   v[34], v[35], v[36], v[37], v[38], v[39], v[40], v[41], v[42], v[43], v[44],
                   v[45], v[46], v[47], v[48], v[49]);
        }
        return true;
    }

    // The load-case tables the tubesheet step checks, from the analyses of this call: the
    // shell stress of every condition, load case, tubesheet and variant against the shell
    // allowable of the operating cases (the primary-plus-secondary limit), the shell
    // allowable of each case, and the thicknesses each case needs for bending and for shear.
    // A call that ran no analysis leaves them empty, so that no earlier pass is checked.
    void loadCaseTables() {
        const FixTshBlocks& fx = e_.uhx.fixed;
        TshLoadCases& lc = e_.tubesheets.loadCases;
        if (!analysed_) {
            // The exceeded mark is set aside and put back, because clearing the record would lose
            // it with the tables.
            const float exceeded = lc.limitExceeded;
            lc = TshLoadCases{};
            lc.limitExceeded = exceeded;
            return;
        }
        namespace cs = tshcases;
        namespace us = uhxfix::stress;
        namespace ld = uhxfix::load;
        for (long k = 1; k <= cs::kQuantities; ++k)
            for (long i = 1; i <= cs::kTubesheets; ++i)
                for (long n = 1; n <= cs::kCases; ++n)
                    for (long s = 1; s <= cs::kSets; ++s) {
                        // One index serves the four tables, so the entry of a case stands in the
                        // same place in each of them.
                        const long to = cs::entry(k, i, n, s);
                        lc.values(to) = fx.caseStress(us::element(us::ShellArray, s, n, i, k));
                        lc.reference(to) = fx.caseAllow(us::element(us::ShellArray, s, n, i, k));
                        lc.thickness1(to) = fx.load(ld::element(ld::RequiredBending, s, n, i, k));
                        lc.thickness2(to) = fx.load(ld::element(ld::RequiredShear, s, n, i, k));
                    }
        lc.limit = fx.caseStress(us::ShellAllowableOperating);
    }

    // Tubesheet i (0 front, 1 rear); false when the analysis stopped the design.
    bool tubesheet(int i) {
        const auto u = static_cast<std::size_t>(i);
        const long comp = slot::FrontTubesheet + i;
        const long values = slot::FrontTshValues + i;
        auto& out = e_.store.out;
        std::fill_n(&out(1), fxtsma::work::kWords, 0.f);
        float ts = 0.f, cs = 0.f;
        shellValues(ts, cs);
        // Must come before the channel is read, because the shell's record is still in store.in at
        // this point.
        const float ds = e_.store.in(cylrec::OD) - 2.f * ts;
        const float shellMat = e_.store.in(cylrec::MaterialUsed);
        const long cylSlot = slot::FrontHeadCylinder + i;
        // A head without a cylinder is represented by its cover, and this same slot is the one
        // thicken() changes.
        const long k = m_.M(col::Material, cylSlot) > 0.f ? cylSlot : slot::FrontCover + i;
        read(k);
        std::array<float, fxtsma::work::kWords> saved{};
        // The channel's record is kept aside, since later reads and the analysis may replace
        // store.in and thicken() has to write the whole record back.
        std::copy_n(&e_.store.in(1), saved.size(), saved.begin());
        float tc = e_.store.in(cylrec::Thickness), cc = e_.store.in(cylrec::Corrosion);
        // The uncredited corrosion is kept for thicken(); cc becomes 0 for a clad channel.
        const float storedCc = cc;
        const float clad = m_.M(cyl::CladdingThickness, slot::FrontHeadCylinder);
        if (clad > 0.f) {
            tc = (tc - clad) +
                 clad * m_.M(cyl::CladdingRatio, slot::CladdingRatio(slot::FrontHeadCylinder));
            cc = 0.f;
        }
        const float dc = e_.store.in(cylrec::OD) - 2.f * tc;
        const float chMat = e_.store.in(cylrec::MaterialUsed);
        const float given = given_[u] > 0.f ? given_[u] : 0.f;
        const long fl = slot::FrontCoverFlange + i, ring = slot::FirstLooseRing + i;
        const bool flMat = m_.M(col::Material, fl) > 0.f, ringMat = m_.M(col::Material, ring) > 0.f;
        // The value is 1 without flange and loose ring, 3 with both and 2 with just one of them.
        const float config = (!flMat && !ringMat) ? 1.f : (flMat && ringMat) ? 3.f : 2.f;
        const float inch = rc(rc::LengthUnitsPerInch);
        // Without a thickness above 0 for this end, half an inch in the job's units is used.
        const float p = m_.M(i == 0 ? cells::bundle::FrontPlateThickness
                                    : cells::bundle::RearPlateThickness) > 0.f
                            ? m_.M(i == 0 ? cells::bundle::FrontPlateThickness
                                          : cells::bundle::RearPlateThickness)
                            : 0.5f * inch;
        const float qv = m_.M(i == 0 ? tsc::FrontPassPlateValue : tsc::RearPassPlateValue);
        const float q = qv > 0.f ? qv : 1.f;
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(comp);
        if (i == 0 && in(in::PassLaneWidth) > 0.f)
            m_.M(cells::bundle::PassLaneGiven) = in(in::PassLaneWidth);
        FxSide& side = st_.side[u];
        // An entered load replaces the bolt load taken from the flange's record.
        if (in(in::UntubedLoadGiven) > 0.f) side.boltLoad = in(in::UntubedLoadGiven);
        const float netBefore = tc - cc;

        Args a{};
        // Counts from 1, so A(5) is a[4] and the numbers match the positions in the call.
        auto A = [&](int n) -> float& { return a[static_cast<std::size_t>(n - 1)]; };
        A(1) = ds;
        A(2) = ts - cs;
        A(3) = shellMat;
        A(4) = dc;
        // The channel goes in as its corroded thickness; a larger value coming back means that the
        // channel is too thin.
        A(5) = netBefore;
        A(6) = chMat;
        A(7) = side.gasket;
        A(8) = m_.M(cells::bundle::TubeLayoutCode);
        A(9) = m_.M(cells::bundle::TubeOD);
        A(10) = cw(w::TubeWall);
        A(11) = rc(rc::TubeSideCombinedPressure);
        A(12) = rc(rc::ShellSideCombinedPressure);
        A(13) = m_.M(cells::bundle::TubePitch);
        A(14) = m_.M(cells::bundle::TubeCount);
        A(15) = m_.M(cells::bundle::TubeMaterial);
        A(16) = m_.M(col::Material, comp);
        A(17) = side.boltLoad;
        A(18) = side.boltWord;
        A(19) = config;
        A(20) = m_.M(cells::general::TubesheetDesignTemp);
        A(21) = m_.M(cells::side::ShellSideDesignTemp);
        A(22) = m_.M(cells::side::TubeSideDesignTemp);
        A(23) = m_.M(cells::side::TubeSidePasses);
        A(24) = m_.M(cells::general::TshMethodSel);
        A(25) = 1.f;
        // A value of 0 tells the analysis that no thickness was given, which also covers a
        // negative entry.
        A(26) = given;
        for (int n = 0; n < 5; ++n) A(27 + n) = st_.v[static_cast<std::size_t>(n)];
        A(32) = m_.M(cells::bundle::OuterTubeLimit);
        A(33) = p;
        A(34) = q;
        A(35) = m_.M(ej::BellowsSpringRateCorroded);
        A(36) = m_.M(cells::bundle::TubeLength);
        for (int n = 0; n < 5; ++n) A(37 + n) = st_.rec4[static_cast<std::size_t>(n)];
        A(42) = rec5_[u];
        A(44) = st_.family == fx::kFamilyEn ? m_.M(ej::ExpJointCell119) : st_.rec5Word85;
        A(45) = static_cast<float>(comp);
        A(46) = 0.f;
        A(47) = 0.f;
        A(48) = m_.M(cells::bundle::TubeDesignTemp);
        A(49) = st_.flangeLoadA;
        A(50) = st_.flangeLoadB;
        // Copied before the call because the analysis writes into its arguments; pressureLoop()
        // starts each of its runs from this copy.
        const Args design = a;
        const bool ran = analyse(a);
        // The analysis asks for an expansion joint, so thickening and rating are skipped and run()
        // ends.
        if (m_.M(ej::ExpJointRequest) == 1.f) return false;
        const float netAfter = ran ? finite(A(5)) : netBefore;
        float& band = m_.M(i == 0 ? tsc::FrontTshBandDemand : tsc::RearTshBandDemand);
        const float option = e_.tshFeedback.option(in(in::TubesheetShellFeedback));
        // The demand of the shell is carried as a band only under the band option; otherwise the
        // cell is cleared so that an old demand does not remain.
        band = (m_.M(cyl::ShellDemand) > 0.f && option == fx::kShellFeedbackBand)
                   ? m_.M(cyl::ShellDemand)
                   : 0.f;
        // Only an increase is stored back; a channel that is thick enough keeps its record.
        if (netAfter > netBefore) thicken(k, netAfter, storedCc, saved);
        st_.uhx[u] = ran ? finite(A(43)) : 0.f;
        *uhxOut_[u] = st_.uhx[u];

        // The thickness that governs.
        const float tT = *tema_[u], tU = st_.uhx[u];
        float& eSel = m_.M(tsc::TemaExtensionThickness, comp);
        // Copied first, because eSel is a reference to the same cell and is overwritten by the
        // selection below.
        const float eT = eSel;
        // The extension thickness comes from the EN results or the UHX pairs, depending on the
        // family.
        const float eU = st_.family == fx::kFamilyEn
                             ? e_.tubesheets.enExtension(i + 1)
                             : e_.tshPairs.pair(tshpair::ExtensionRequired, i + 1);
        float& governs = m_.M(tsc::CodeGoverns, values);
        governs = 0.f;
        float tS = 0.f;
        // Selects thickness and extension together. With TEMA 1.5 and code 1.25 the smaller-of
        // rule gives 1.25 and marks the code as governing, while the larger-of rule gives 1.5 and
        // does not. Equal thicknesses leave the mark at 0.
        switch (tsco()) {
            case fx::kTscoCode:
                tS = tU;
                eSel = eU;
                governs = 1.f;
                break;
            case fx::kTscoTema:
                tS = tT;
                eSel = eT;
                break;
            case fx::kTscoSmaller:
                tS = std::min(tT, tU);
                eSel = std::min(eT, eU);
                if (tU < tT) governs = 1.f;
                break;
            default:
                if (tsco() <= fx::kTscoLarger || tsco() == fx::kTscoLargerToo) {
                    tS = std::max(tT, tU);
                    eSel = std::max(eT, eU);
                    if (tU > tT) governs = 1.f;
                }
                break;
        }
        // The pressure estimate scales the trial pressure by the thickness margin. With the
        // TEMA thickness selected (double tubesheets always select it) the margin needs only
        // that thickness, the given one and the allowances, so a call that ran no analysis
        // (double tubesheets, the RUVOZ-rule paths) still enters it, without an allowable
        // stress. Every other selection leans on the thickness and the reference thicknesses
        // of this call's analysis: without a thickness from it, no entry is made.
        const bool temaMargin = tsco() == fx::kTscoTema && tT > 0.f;
        if (!temaMargin && (!ran || tU <= 0.f)) return true;
        // A rear plate like the front one takes over the front's pressures, which saves four more
        // analyses.
        if (i == 1 && equalTubesheets()) {
            enter(1, front_[0], front_[1]);
            return true;
        }
        pressureLoop(i, a, design, ds, ts, cs, dc, netAfter, cc, tS, tT);
        return true;
    }

    // A channel found too thin is made thicker and stored back.
    void thicken(long k, float net, float storedCc, const std::array<float, 500>& saved) {
        const long type = static_cast<long>(prop(m_.M(col::Material, k), matword::PropClass));
        const long group = static_cast<long>(prop(m_.M(col::Material, k), matword::PropGroup));
        // The analysis works with a corroded wall, so the stored corrosion goes back on: 0.45 net
        // and 0.125 give 0.575.
        const float req = net + storedCc;
        const float step = rc(rc::LengthStep);
        float& od = m_.M(col::OD, k);
        float& thk = m_.M(col::Thickness, k);
        float& id = m_.M(col::ID, k);
        bool pipe = group == fx::kPipeGroupSeamless || group == fx::kPipeGroupWelded;
        if (pipe) {
            float pipeOd = od;
            std::int64_t size = 0;
            PIPSIZ(e_, od, 1, pipeOd, size);
            if (size > 0) {
                float wall = 0.f;
                V_PIPSC(e_, type, size, 0, req, wall);
                // The wall found in the pipe table is used if it exceeds the net need; otherwise
                // the required wall is rounded to the length step.
                thk = wall > net ? wall : RNDINC(req, 1.f, step);
                id = od - 2.f * thk;
            } else {
                pipe = false;  // no standard pipe is larger: the plate rule
            }
        }
        if (!pipe) {
            thk = RNDINC(req, 1.f, step);
            // For a bore of 24 and a wall of 0.5 the outside becomes 25.
            od = id + 2.f * thk;
        }
        m_.M(cyl::HeadFeedbackThk, k) = thk;
        // The saved record goes back into store.in first, then the new thickness and the new MAWP
        // go on top, and only then is it written. Writing earlier would store the old MAWP.
        std::copy(saved.begin(), saved.end(), &e_.store.in(1));
        e_.store.in(cylrec::Thickness) = thk;
        rerate(k, thk, storedCc, pipe, group);
        std::int64_t status = 0;
        DSKIO(e_, compstore::Write, compstore::FromIn, 5, k, status);
        // Tells the caller that the channel changed and that steps which used the old wall need
        // another pass.
        feedback_ = 1;
    }

    // The MAWP (hot and corroded) and the MAP (cold and new) of a head cylinder stored back
    // thicker are those of the wall now stored, worked as the cylinder design works them on
    // its outside diameter, at the stresses and joint efficiency it rated the thinner wall
    // with; its record carries the new MAWP. Off the wall of the MAWP come the corrosion
    // allowance and the mill under-tolerance: of pipe 12.5 % of the wall, of the plate class
    // that deducts one the under-tolerance input (the larger of the two sides', never less
    // than the side's own), of other plate none.
    void rerate(long k, float thk, float c, bool pipe, long group) {
        // A cover taken in place of a cylinder is not rated here, because the formula below is for
        // a cylinder.
        if (k != slot::FrontHeadCylinder && k != slot::RearHeadCylinder) return;
        const float Do = m_.M(col::OD, k);
        const float E = e_.store.in(cylrec::Efficiency);
        const float S = e_.mawp.at(mawp::DesignStress, k);
        const float Sc = e_.mawp.at(mawp::AmbientStress, k);
        // Without stresses and a joint efficiency from an earlier rating there is nothing to
        // rework, so the old values stay.
        if (!(Do > 0.f) || !(E > 0.f) || !(S > 0.f) || !(Sc > 0.f)) return;
        float am = 0.f;
        // For pipe with a wall of 0.5 the under-tolerance is 0.0625.
        if (pipe) am = kPipeUnderTolerance * thk;
        else if (group == code::kPlateClass51)
            am = std::max(m_.M(cells::side::UnderTolerance, slot::ShellSideTolerance),
                          m_.M(cells::side::UnderTolerance, slot::TubeSideTolerance));
        const float cylinder = code::real(code::Shape::Cylinder);
        float hot = 0.f, cold = 0.f;
        MAWPCO(e_, {.shape = cylinder, .S = S, .E = E, .t = thk - c - am, .Do = Do, .Di = 0.f,
                    .K = 0.f, .R = 0.f, .r = am, .P = hot});
        // The cold, new wall enters at full thickness, without corrosion taken off, while the hot
        // one above enters less corrosion and under-tolerance.
        MAWPCO(e_, {.shape = cylinder, .S = Sc, .E = E, .t = thk, .Do = Do, .Di = 0.f,
                    .K = 0.f, .R = 0.f, .r = am, .P = cold});
        // Both pressures must be above 0 before either is stored, so the pair is replaced together
        // or not at all.
        if (!(hot > 0.f) || !(cold > 0.f)) return;
        e_.mawp.at(mawp::Design, k) = hot;
        e_.mawp.at(mawp::Ambient, k) = cold;
        e_.store.in(cylrec::Mawp) = hot;
    }

    // Whether the stored records of both tubesheets and their key cells are alike.
    bool equalTubesheets() {
        namespace rv = fxtsma::ruvoz;
        // The front record is copied before the rear one is read, as both pass through store.in.
        read(slot::FrontTubesheet);
        std::array<float, rv::kComparedWords> first{};
        std::copy_n(&e_.store.in(1), first.size(), first.begin());
        read(slot::RearTubesheet);
        for (long n = 1; n <= rv::kComparedWords; ++n) {
            // A stretch of words is left out of the comparison; the others may differ by up to
            // 1e-5.
            if (n >= rv::SkipFirst && n <= rv::SkipLast) continue;
            if (std::fabs(first[static_cast<std::size_t>(n - 1)] - e_.store.in(n)) > 1e-5f)
                return false;
        }
        for (long c : {col::TypeCode, col::Material, col::OD})
            if (m_.M(c, slot::FrontTubesheet) != m_.M(c, slot::RearTubesheet)) return false;
        // The front's pressures must have been entered in this call, otherwise there would be
        // nothing to take over.
        return m_.M(tsc::FrontTshThickness) == m_.M(tsc::RearTshThickness) && frontEntered_;
    }

    // The margin of a given plate (`plate`: less both allowances at the design condition, the
    // whole plate at the ambient one) over the thickness the selected rules ask of it at that
    // condition: the analysis' reference thickness `r`; beside it the TEMA thickness `tT`
    // (a corroded one, which the new plate meets with its allowances) where the larger of
    // the two rules governs (both must hold: the smaller margin) or the smaller one (either
    // holds: the larger margin).
    float givenMargin(long sel, float plate, float tT, float r) const {
        // With a plate of 2, r = 1.9 and tT = 1.8 the margins are 0.1 and 0.2: the larger-of
        // selection returns 0.1 and the smaller-of selection 0.2. Without a TEMA thickness the
        // first margin stands alone.
        const float analysis = plate - r;
        if (!(tT > 0.f) || sel == fx::kTscoCode) return analysis;
        const float tema = plate - tT;
        return sel == fx::kTscoSmaller ? std::max(analysis, tema) : std::min(analysis, tema);
    }

    // Works four cases, shell and tube pressure each in the corroded design condition and new at
    // ambient. Each trial pressure is scaled by the margin of the plate over the thickness asked
    // of it, and the results go to enter().
    void pressureLoop(int i, Args& a, const Args& design, float ds, float ts, float cs, float dc,
                      float net, float cc, float tS, float tT) {
        const auto u = static_cast<std::size_t>(i);
        const long values = slot::FrontTshValues + i;
        // The margin of a given plate counts only a thickness the user gave: the thickness
        // cell also holds the plate this design made in an earlier pass (with its allowances,
        // which the margin must not count as strength at the corroded condition).
        const long plate = slot::FrontTubesheet + i;
        const float given = m_.M(tsc::GivenThickness, plate) > 0.f
                                ? m_.M(i == 0 ? tsc::FrontTshThickness : tsc::RearTshThickness)
                                : 0.f;
        // Both allowances together are the difference between the whole plate and the corroded
        // one.
        const float cSum =
            i == 0 ? m_.M(tsc::FrontTshCorAllowTS) + m_.M(tsc::FrontTshCorAllowSS)
                   : m_.M(tsc::RearTshCorAllowTS) + m_.M(tsc::RearTshCorAllowSS);
        const long sel = tsco();
        const bool temaSel = sel == fx::kTscoTema;
        // A given plate no thicker than the TEMA rules ask at the design pressures, under
        // those rules: rated at the share of both design pressures its rules carry (the TEMA
        // step's rating), not by a margin it does not have.
        const GivenPlateRating& rating = st_.givenPlate[u];
        const bool temaRated =
            given > 0.f && sel == fx::kTscoTema && rating.rated && !(given - cSum > tT);
        std::array<PressureCase, 2> cases{};
        // Starts at 0, so only a negative margin is recorded, which marks a plate thinner than its
        // rules ask.
        float leastMargin = 0.f;  // of a given plate rated by the analysis, over both conditions
        auto A = [&](int n) -> float& { return a[static_cast<std::size_t>(n - 1)]; };
        for (int side = 1; side <= 2; ++side) {
            PressureCase& pc = cases[static_cast<std::size_t>(side - 1)];
            const float p0 = side == 1 ? rc(rc::ShellSideCombinedPressure)
                                       : rc(rc::TubeSideCombinedPressure);
            for (int cond = 1; cond <= 2; ++cond) {
                // Each run starts from the saved arguments, because the run before it has changed
                // them.
                a = design;
                const bool ambient = cond == 2;
                A(1) = ambient ? ds - 2.f * cs : ds;
                A(2) = ambient ? ts : ts - cs;
                A(4) = ambient ? dc - 2.f * cc : dc;
                A(5) = ambient ? net + cc : net;
                // At ambient the three design temperatures are replaced by the same ambient value,
                // so allowables and moduli are those of cold material.
                const float t = ambient ? st_.ambient : 0.f;
                A(20) = ambient ? t : design[19];
                A(21) = ambient ? t : design[20];
                A(22) = ambient ? t : design[21];
                A(11) = side == 2 ? p0 : rc(rc::TubeSideCombinedPressure);
                A(12) = side == 1 ? p0 : rc(rc::ShellSideCombinedPressure);
                // No given thickness is passed, so the run does not repeat the check of the user's
                // plate.
                A(26) = 0.f;
                A(46) = 1.f;
                // The allowances count as metal only in the new condition; in the corroded one
                // this is 0.
                const float c = ambient ? cSum : 0.f;
                // Read before the call below, so it is the reference thickness the cell held ahead
                // of this run.
                const float r = m_.M(ambient ? tsc::UhxReferenceAmbient : tsc::UhxReferenceDesign,
                                     values);
                analyse(a);
                float mgn = 0.f;
                // The user's plate is a whole plate: its margin over the net TEMA thickness
                // counts it less both corrosion allowances, which the new condition then adds
                // back (as the designed plate's margin does); read as a net thickness it
                // counted the allowances as strength of the corroded plate.
                float pr = p0;
                if (given > 0.f && !temaSel && r > 0.f) {
                    mgn = givenMargin(sel, given - cSum + c, tT, r);
                    leastMargin = std::min(leastMargin, mgn);
                    // For a given plate of 2.25 with allowances of 0.25, the corroded plate is
                    // 2.0; against r = 1.6 the margin is 0.4 and the pressure p0 x 1.2.
                    pr = p0 * (1.f + mgn / (given - cSum + c));
                } else {
                    if (given > 0.f && (temaSel || sel == fx::kTscoSmaller))
                        mgn = given - cSum > tT ? given - cSum + c - tT : 0.f;
                    else if (!(given > 0.f) && (temaSel || sel == fx::kTscoSmaller))
                        mgn = tS + c - tT;
                    else
                        mgn = tS + c - r;
                    // The margin is taken relative to the selected thickness: 0.25 over 1.75 lifts
                    // 100 to about 114.3. The test of tS keeps a 0 out of the divisor.
                    if (mgn != 0.f && tS > 0.f) pr = p0 * (1.f + mgn / tS);
                }
                // Read after the analysis, which leaves the stress of this run in the output
                // words.
                float stress = finite(
                    e_.store.out(ambient ? fxtsma::uhx::AmbientStress : fxtsma::uhx::DesignStress));
                if (temaRated) {
                    // The shares found by the TEMA step replace both the scaled pressure and the
                    // stress, so the pair comes from one source.
                    pr = p0 * (ambient ? rating.mapShare : rating.mawpShare);
                    stress = ambient ? rating.ambientStress : rating.designStress;
                }
                if (ambient) {
                    pc.map = finite(pr);
                    pc.ambientStress = stress;
                } else {
                    pc.mawp = finite(pr);
                    pc.designStress = stress;
                }
            }
        }
        // A plate that holds no pressure by its rules has no MAWP: not rated.
        if (temaRated && !(rating.mawpShare > 0.f))
            noteNotDesigned(e_, plate, code::msgno::TemaPlateCarriesNothing, given, tT);
        // A given plate thinner than its rules ask at the design pressures in either
        // condition fails their load cases there; the cases mix the pressures with the
        // differential expansion, which does not fall with them, so no lower pressure it
        // carries follows: not rated. The value carried is the whole plate they ask.
        if (leastMargin < 0.f)
            noteNotDesigned(e_, plate,
                            i == 0 ? kFrontGivenBelowRules : kRearGivenBelowRules, given,
                            given - leastMargin);
        // Kept for a rear tubesheet that proves equal, which then enters these values without a
        // loop of its own.
        if (i == 0) {
            front_ = cases;
            frontEntered_ = true;
        }
        enter(u, cases[0], cases[1]);
    }

    // The cases arrive as copies, so putting them in order here leaves front_ as the loop wrote
    // it.
    void enter(std::size_t u, PressureCase shell, PressureCase tube) {
        shell.exchange();
        tube.exchange();
        const float temp = m_.M(cells::general::TubesheetDesignTemp);
        const float own = static_cast<float>(slot::FrontTubesheet + static_cast<long>(u));
        // Shell-side pressures are filed under the plate's own component, tube-side ones under a
        // separate entry number, counted up by one for the rear.
        const float tubeEntry = fx::kTubeSideEntryFront + static_cast<float>(u);
        MAWP(e_, own, temp, shell.designStress, shell.mawp, st_.ambient, shell.ambientStress,
             shell.map);
        MAWP(e_, tubeEntry, temp, tube.designStress, tube.mawp, st_.ambient, tube.ambientStress,
             tube.map);
    }

    Engine& e_;
    MasterArray& m_;
    FxDriverState& st_;
    std::array<float, 2> given_;
    // Pointers to the caller's TEMA thicknesses, front then rear; tubesheet() reads back through
    // them what the TEMA step wrote.
    std::array<float*, 2> tema_;
    std::array<float*, 2> uhxOut_;
    std::int64_t& feedback_;
    // Stay 0 unless allowances() is called before run().
    float shellAllow_ = 0.f, tubeAllow_ = 0.f;
    // Shell thickness with cladding credit and the corrosion that goes with it, as entry() read
    // them.
    float shellTs_ = 0.f, shellCs_ = 0.f;
    float span_ = 0.f, spanFactor_ = 0.f;
    float jointMaterial_ = 0.f, jointCorrosion_ = 0.f, kind_ = 0.f;
    // The plates' own thickness results of the TEMA step, passed to the analysis as argument 42.
    std::array<float, 2> rec5_{};
    std::array<PressureCase, 2> front_{};
    bool frontEntered_ = false;
    bool analysed_ = false;  // a UHX analysis ran in this call

  public:
    // Has to be called between construction and run(), as fillWork() copies both values into the
    // work words.
    void allowances(float shell, float tube) {
        shellAllow_ = shell;
        tubeAllow_ = tube;
    }
};

}  // namespace

void V_FXTSMA(Engine& e, float frontGiven, float frontShellAllow, float frontTubeCorr,
              float rearGiven, float& frontTema, float& rearTema, float& frontCode,
              float& rearCode, std::int64_t& feedback) {
    // Cleared first, so a design that stops at the front tubesheet returns 0 for a code thickness
    // it did not reach.
    frontCode = rearCode = 0.f;
    // The driver lives for this one call; what outlasts it is in the engine's records and in the
    // caller's variables.
    FixedDriver d(e, frontGiven, rearGiven, frontTema, rearTema, frontCode, rearCode, feedback);
    d.allowances(frontShellAllow, frontTubeCorr);
    d.run();
}

}  // namespace kalvo
