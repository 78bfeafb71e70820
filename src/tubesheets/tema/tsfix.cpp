// TEMA fixed tubesheets: thickness of both tubesheets over the design conditions without
// expansion joint (uncorroded and corroded), with the TEMA minimum and the flanged
// extension as lower bounds, and the tubesheet records.
// The thickness design: set-up, materials, the iteration of each condition, the design of each
// tubesheet and of the pair, and the run of one call; the expansion joint and the stress checks
// are in tsfix_joint.cpp.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "tubesheets/tema/tsfix.h"
#include "tubesheets/tema/tsfix_work.h"
#include "tubesheets/uhx/failed_checks.h"

namespace kalvo {
namespace tsfixwork {

// Works out what one corroded or uncorroded condition asks of the plate at pressures Ps and Pt and
// allowable S. It uses only its arguments, so iterate can call it at the full design pressures and
// carriedShare can call it again at scaled ones. Only Ps and Pt are multiplied by their factors;
// Pd, PBa and PBb enter as fixed amounts, so a demand can remain at zero pressure. S and eta must
// be above 0 because both are divisors.
ConditionDemand conditionDemand(const ConditionTerms& t, float Ps, float Pt, float S) {
    ConditionDemand d;
    const float PsE = Ps * t.psFactor, PtE = Pt * t.ptFactor;
    const float Pd = t.Pd, PBa = t.PBa, PBb = t.PBb;
    const bool j0 = t.j0;
    d.PsE = PsE;
    d.PtE = PtE;

    // Bending pressures.
    if (t.diffOption == 0) {
        // The halved entries are those that hold the expansion pressure Pd. With PsE = 100, Pd =
        // -200 and no moments the list is 150, 100, 0, 150, -100, 100, so the expansion entry of
        // 150 governs over the pressure alone. The positions matter, because iterate copies them
        // one by one into the record.
        d.shellBend = {(PsE - Pd) / 2.f, PsE,      PBa, (PsE - Pd - PBa) / 2.f,
                       (PBa + Pd) / 2.f, PsE - PBa};
        // The flags follow the list by position: each entry that contains Pd carries !j0, so with
        // J = 0 it is out of the choice. Adding or moving an entry means changing the flags with
        // it.
        const auto& sl = d.shellBend;
        d.Pshell =
            largest({sl[0], sl[1], sl[2], sl[3], sl[4], sl[5]}, {!j0, true, true, !j0, !j0, true});
        d.tubeBend = {(PtE + PBb + Pd) / 2.f, PtE + PBb, (PtE - PsE + PBb + Pd) / 2.f,
                      PtE - PsE + PBb};
        const auto& tl = d.tubeBend;
        // With J = 0 and neither pressure negative, the raw pressures are used with the joint term
        // dj. For Pt = 150, Ps = 100, dj = 0.21 and no moment this gives 150 + 50 * 0.21 = 160.5.
        // It agrees with PtE - PsE, since at J = 0 iterate sets the factors to 1 and -dj / 2.
        if (Pt >= 0.f && Ps >= 0.f && j0) {
            d.Ptube = Pt + Ps / 2.f * t.dj + PBb;
            d.tubeByJ0 = true;
        } else if (PsE > 0.f) {
            // A positive PsE would relieve the tube side, so it is left out of the candidates
            // here. A PsE of 0 or less goes to the other branch, where subtracting it adds load:
            // PtE = 100 and PsE = -50 give 150.
            d.Ptube = largest({tl[0], tl[1]}, {!j0, true});
        } else {
            d.Ptube = largest({tl[2], tl[3]}, {!j0, true});
        }
    } else {
        // In the differential design both sides get the same governing pressure, so the two
        // bending thicknesses differ only through F and Fc. Entries two, four and six contain Pd
        // and drop out when J = 0.
        d.diffBend = {PtE - PsE + PBb, (PtE - PsE + PBb + Pd) / 2.f, PBa, (PBa + Pd) / 2.f,
                      PtE - PsE,       (PtE - PsE + Pd) / 2.f,       PBb};
        const auto& dl = d.diffBend;
        d.Pshell = d.Ptube = largest({dl[0], dl[1], dl[2], dl[3], dl[4], dl[5], dl[6]},
                                     {true, !j0, true, !j0, true, !j0, true});
    }

    // Bending thicknesses.
    d.bendShell = t.F * t.G / 3.f * std::sqrt(std::fabs(d.Pshell) / (t.eta * S));
    // The absolute value keeps the root real when the governing pressure is negative. For Fc = 1,
    // G = 60, Ptube = 300, eta = 0.42 and S = 20000 the result is 20 * sqrt(300 / 8400), about
    // 3.78.
    d.bendTube = t.Fc * t.G / 3.f * std::sqrt(std::fabs(d.Ptube) / (t.eta * S));

    // Shear thicknesses.
    if (t.shear) {
        const float factor = t.shearTerm / S;
        if (t.diffOption == 0) {
            // This is the bending list with the moment pressure PBa taken as 0. It keeps the same
            // six positions, which is why a bare 0 and a repeated entry stand in it.
            d.shellShear = {(PsE - Pd) / 2.f, PsE, 0.f, (PsE - Pd) / 2.f, Pd / 2.f, PsE};
            const auto& sl = d.shellShear;
            d.Vs = largest({sl[0], sl[1], sl[2], sl[3], sl[4], sl[5]}, {});
            if (Pt >= 0.f && Ps >= 0.f && j0) {
                d.tubeShearKind = ConditionDemand::TubeShear::J0;
                d.Vt = Pt + Ps / 2.f * t.dj;
            } else if (PsE > 0.f) {
                d.tubeShearKind = ConditionDemand::TubeShear::Pair;
                d.tubeShear = {(PtE + Pd) / 2.f, PtE};
                d.Vt = largest({d.tubeShear[0], d.tubeShear[1]}, {});
            } else {
                d.tubeShearKind = ConditionDemand::TubeShear::DiffPair;
                d.tubeShear = {(PtE - PsE + Pd) / 2.f, PtE - PsE};
                d.Vt = largest({d.tubeShear[0], d.tubeShear[1]}, {});
            }
        } else {
            // The same seven positions as the differential bending list, with both moment
            // pressures taken as 0, so iterate can store the two lists alike.
            d.diffShear = {PtE - PsE, (PtE - PsE + Pd) / 2.f, 0.f, Pd / 2.f,
                           PtE - PsE, (PtE - PsE + Pd) / 2.f, 0.f};
            const auto& dl = d.diffShear;
            d.Vs = d.Vt = largest({dl[0], dl[1], dl[2], dl[3], dl[4], dl[5], dl[6]}, {});
        }
        // Shear thickness grows linearly with the pressure, while bending grows with its square
        // root: doubling the pressure doubles this value but multiplies the bending thickness by
        // about 1.41.
        d.shearShell = finite(factor * std::fabs(d.Vs));
        d.shearTube = finite(factor * std::fabs(d.Vt));
    }
    return d;
}

// Loads the geometry, pressures and temperatures from the work record and writes the first result
// words. It returns false when the pitch, tube diameter or ligament efficiency cannot be used, and
// body then stops before any material is read. readMaterials depends on the temperatures, on
// tubeLength_ and on the two temperature rises stored here.
bool FixedTubesheets::setUp() {
    inch_ = rc(rc::LengthUnitsPerInch);
    step_ = rc(rc::LengthStep);
    const float designCode = rc(rc::DesignCodeCopy);
    code3_ = designCode == static_cast<float>(code::DesignCode::RuvozSecond);
    // The plates carry one side's pressure each: the differential-pressure design has no
    // meaning for them.
    const float cleared = perPlate() ? 2.f : 1.f;
    // The pair form clears the value 1 and the per-plate form clears the value 2. After that only
    // a 2 in the pair form selects the differential design, so diffOption_ is either 0 or 2.
    if (W(w::DiffPressureOption) == cleared) e_.store.work(w::DiffPressureOption) = 0.f;
    diffOption_ = W(w::DiffPressureOption) == 2.f ? 2 : 0;

    const float frontMat = W(w::FrontTshMaterial);
    const bool nonFerrous = (frontMat >= kNonFerrousLow1 && frontMat <= kNonFerrousHigh1) ||
                            (frontMat >= kNonFerrousLow2 && frontMat <= kNonFerrousHigh2);
    e_.run.rc(rc::Code3NonFerrousTsh) = code3_ && nonFerrous ? 1.f : 0.f;

    Do_ = W(w::ShellOD);
    ts_ = W(w::ShellThickness);
    tc_ = W(w::ChannelThickness);
    Pt_ = W(w::TubePressure);
    Tt_ = W(w::TubeTemperature);
    Ps_ = W(w::ShellPressure);
    Ts_ = W(w::ShellTemperature);
    // Plate set 1 is designed for the tube-side pressure alone and plate set 2 for the shell-side
    // pressure alone. The zero is set before the pressures go to the record, so the record shows
    // what the plate was really designed for.
    if (plateSet_ == 1) Ps_ = 0.f;
    if (plateSet_ == 2) Pt_ = 0.f;
    do_ = W(w::TubeOD);
    tt_ = W(w::TubeWall);
    N_ = W(w::TubeCount);
    p_ = W(w::TubePitch);
    a1_ = W(w::FirstAllowance);
    a2_ = W(w::SecondAllowance);
    tubeLength_ = W(w::TubeLength);

    // Ligament efficiency.
    const float pattern = W(w::TubePattern);
    const float c = pattern == kSquarePattern || pattern == kRotatedSquarePattern
                        ? kLigamentSquare
                        : kLigamentTriangular;
    if (!(p_ > 0.f) || !(do_ > 0.f)) return fault("tube pitch or tube diameter not above 0");
    const float ratio = p_ / do_;
    // The efficiency is above 0 exactly when the squared pitch ratio is larger than c. With p =
    // 1.25 do the square is 1.5625, so eta = 1 - c / 1.5625. The check that follows matters
    // because eta later divides under the root of the bending formula.
    eta_ = finite(1.f - c / (ratio * ratio));
    if (!(eta_ > 0.f)) return fault("ligament efficiency not above 0 (pitch too close)");
    put(r::Eta, eta_);

    put(r::ShellPressure, Ps_);
    put(r::ShellTemperature, Ts_);
    put(r::TubePressure, Pt_);
    put(r::TubeTemperature, Tt_);
    tubeDesignT_ = std::max(Ts_, Tt_);
    if (W(w::TubeDesignTempGiven) > 0.f) tubeDesignT_ = W(w::TubeDesignTempGiven);

    // Operating cases and the reference temperature.
    if (!perPlate()) {
        // Only the pair form fills these shared design words. In the per-plate form one of the two
        // pressures was set to 0 above, and that 0 would be stored as a design pressure.
        ExpJointCaseCom& x = e_.expjoints.expJointCases;
        x.design(1) = Tt_;
        x.design(2) = Ts_;
        x.design(3) = Pt_;
        x.design(4) = Ps_;
    }
    // The three assignments are in rising priority: a design code above 1 replaces the reference
    // temperature whatever the unit system chose.
    float T0 = kReferenceF;
    if (rc(rc::UnitSystem) >= 2.f) T0 = TMPCNV(kReferenceF, 1.f);
    if (designCode > 1.f) T0 = kReferenceC;
    shellMetal_ = W(w::ShellMetalTemp);
    tubeMetal_ = W(w::TubeMetalTemp);
    DIFEXP(e_, shellMetal_, tubeMetal_, T0, tubeLength_);
    // The rises above T0 go through the record: readMaterials reads both words back to form the
    // differential strain, so they have to be stored before it runs.
    put(r::DeltaTs, shellMetal_ - T0);
    put(r::DeltaTt, tubeMetal_ - T0);
    // Without a given value the tubesheet metal temperature is the mean of shell and tube metal:
    // 300 and 200 give 250. The tubesheet modulus is looked up at this temperature, the allowable
    // at the design temperature.
    tshMetal_ = W(w::TshMetalTemp) > 0.f
                    ? W(w::TshMetalTemp)
                    : (W(w::ShellMetalTemp) + W(w::TubeMetalTemp)) / 2.f;
    put(r::ShellMetalTemp, shellMetal_);
    put(r::TshMetalTemp, tshMetal_);
    put(r::TubeDesignTemp, tubeDesignT_);
    codeOnly_ = m_.M(cells::general::TubesheetCodeSel) == kCodeOnly;
    messageSwitch_ = codeOnly_ || m_.M(cells::general::TshMethodSel) == kClassNone;
    jointStart();
    return true;
}

// Collects the tube, shell and tubesheet properties, in general taking a value given in the work
// record first, then the input, then the material data. It returns false when no tube or tubesheet
// allowable above 0 is found, since both are needed as divisors or limits later. The current
// component is switched around the lookups and put back after each group.
bool FixedTubesheets::readMaterials() {
    const float unitFactor =
        m_.M(cells::general::UnitSystem) > 1.f ? kModulusUnitFactor : 1.f;
    const float saved = rc(rc::CurrentComponent);
    const float tubeMat = W(w::TubeMaterial), shellMat = W(w::ShellMaterial);

    // Tube data.
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
    const float EtInput = pairInput(in::div2::TubeModulus);
    // Only the modulus from the input is divided by the unit factor; a modulus given in the work
    // record is taken as it stands.
    Et_ = W(w::TubeModulusGiven) > 0.f ? W(w::TubeModulusGiven)
          : EtInput > 0.f              ? EtInput / unitFactor
                                       : property(propcode::Modulus, tubeMat, tubeMetal_);
    St_ = W(w::TubeAllowableGiven) > 0.f ? W(w::TubeAllowableGiven)
                                         : allowable(tubeMat, tubeDesignT_, true);
    const float SytInput = finite(e_.input.cell(in::div2::TubeYield));
    const float Syt = W(w::TubeYieldGiven) > 0.f ? W(w::TubeYieldGiven)
                      : SytInput > 0.f           ? SytInput
                                       : property(propcode::Yield, tubeMat, tubeDesignT_);
    const float alphaTInput = pairInput(in::TubeExpansionGiven);
    alphaT_ = W(w::TubeExpansionGiven) > 0.f ? W(w::TubeExpansionGiven)
              : alphaTInput > 0.f            ? alphaTInput
                                  : property(propcode::Expansion, tubeMat, tubeMetal_);
    // The component is restored before the test that may return, so a missing tube allowable does
    // not leave the run pointing at the tubes.
    e_.run.rc(rc::CurrentComponent) = saved;
    if (!(St_ > 0.f)) return false;

    tshDesignT_ =
        W(w::TshDesignTempGiven) > 0.f ? W(w::TshDesignTempGiven) : std::max(Ts_, Tt_);
    if (perPlate()) {
        // A plate of a double tubesheet uses the temperature of its own side when that is above 0;
        // otherwise the design temperature chosen above stays.
        const float plateT = W(plateSet_ == 2 ? w::PlateShellSideTemp : w::PlateTubeSideTemp);
        if (plateT > 0.f) tshDesignT_ = plateT;
    }

    // Shell data.
    e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::Shell);
    const float alphaSInput = finite(e_.input.cell(in::ShellExpansionGiven));
    alphaS_ = W(w::ShellExpansionGiven) > 0.f ? W(w::ShellExpansionGiven)
              : alphaSInput > 0.f             ? alphaSInput
                                  : property(propcode::Expansion, shellMat, shellMetal_);
    Es_ = W(w::ShellModulusGiven) > 0.f ? W(w::ShellModulusGiven)
                                        : property(propcode::Modulus, shellMat, shellMetal_);
    if (W(w::ShellConstruction) == kSegmentedShell) {
        float Eeff = 0.f;
        EFFMOD(e_, tubeLength_ - 2.f * kOneInch * inch_, Es_, Eeff, 0);
        // EFFMOD's result is divided by a million because Es_ is held in millions, like the other
        // moduli in these formulas.
        Es_ = Eeff / kMillion;
    }
    // For the shell allowable the input comes before the work record, the reverse of the order
    // used for the shell expansion and modulus. When both are filled, the input decides.
    const float SsInput = pairInput(in::ShellAllowableGiven);
    const float Ss = SsInput > 0.f                      ? SsInput
                     : W(w::ShellAllowableGiven) > 0.f ? W(w::ShellAllowableGiven)
                                                       : allowable(shellMat, Ts_, true);
    e_.run.rc(rc::CurrentComponent) = saved;

    put(r::TubeModulus, Et_);
    put(r::TubeAllowable, St_);
    put(r::TubeYield, Syt);
    Syt_ = Syt;
    Ss_ = Ss;
    put(r::TshDesignTemp, tshDesignT_);
    put(r::ShellExpansion, alphaS_);
    put(r::TubeExpansion, alphaT_);
    put(r::ShellModulus, Es_);
    put(r::ShellAllowable, Ss);
    // The tubesheet lookup needs tshMetal_ and tshDesignT_, both settled by now. It is a separate
    // method because body repeats it alone after a change of plate material.
    if (!readTubesheetData()) return false;

    // Differential expansion over the length between the tubesheets.
    strain_ = alphaS_ * out(r::DeltaTs) - alphaT_ * out(r::DeltaTt);
    const float between = tubeLength_ - m_.M(col::Thickness, slot::FrontTubesheet) -
                          m_.M(col::Thickness, slot::RearTubesheet);
    // The length the expansion is taken over, which the report prints: the tubesheets are
    // not yet sized on the first pass (thickness 0), and the whole tube length stands.
    put(r::TubeLengthBetween, between);
    float dL = -strain_ * between / kMillion;
    if (W(w::DiffExpansionGiven) > 0.f) dL = W(w::DiffExpansionGiven);
    put(r::DeltaL, dL);
    return true;
}

// Finds modulus, allowable and yield for the two plates. The yield word is taken from the front
// material only. It returns false if no usable allowable results, because S divides in the
// thickness formulas.
bool FixedTubesheets::readTubesheetData() {
    const std::array<float, 2> mats = {W(w::FrontTshMaterial), W(w::RearTshMaterial)};
    for (long i = 0; i < 2; ++i) {
        E_[i] = W(w::TshModulusGiven) > 0.f
                    ? W(w::TshModulusGiven)
                    : property(propcode::Modulus, mats[i], tshMetal_);
        allowableFromData_[i] = !(W(w::TshAllowableGiven) > 0.f);
        S_[i] = allowableFromData_[i] ? allowable(mats[i], tshDesignT_, false)
                                      : W(w::TshAllowableGiven);
    }
    // The rear plate takes the front modulus when the materials are the same or its own lookup
    // gave nothing, so the length split in iterate has a value for both plates.
    if (mats[1] == mats[0] || !(E_[1] > 0.f)) E_[1] = E_[0];
    // A front allowable that was looked up and not found ends the step, while a missing rear one
    // falls back to the front value. The order matters, as the fallback would otherwise copy an
    // unusable number.
    if (allowableFromData_[0] && !(S_[0] > 0.f)) return false;
    if (!(S_[1] > 0.f)) S_[1] = S_[0];
    if (!(S_[1] > 0.f)) return false;
    const float tshYieldInput = finite(e_.input.cell(in::div2::TubesheetYield));
    put(r::TshYield, tshYieldInput > 0.f
                         ? tshYieldInput
                         : property(propcode::Yield, mats[0], tshDesignT_));
    return true;
}

// Settles the thickness of tubesheet idx for one condition: c is 1 or 3 without a joint and 2 or 4
// with one, and k is 1 uncorroded or 2 corroded. The required thickness depends on itself through
// the length between the plates and through Fq, so each pass feeds the last result back in. T
// enters as the starting thickness and leaves as the thickness reached; Treq is the last rounded
// demand. False means unusable data.
bool FixedTubesheets::iterate(long idx, long c, long k, float& T, float& Treq) {
    ExpJointCaseCom& x = e_.expjoints.expJointCases;
    const bool corroded = k == 2;
    const float G = shellID_[k], F = Fs_[k], Fc = Fc_[k], K = K_[k], ts = shellT_[k];
    const bool given = out(r::GivenThickness) > 0.f;
    const bool withJoint = c == 2 || c == 4;
    float lastReq = 0.f;
    for (int pass = 1;; ++pass) {
        // Length between the tubesheets.
        const float Tp = corroded ? T : T + a1_ + a2_;
        // T is the thickness without allowances. With a tube length of 240, T = 3 and both
        // allowances 0.125, the uncorroded plate is 3.25 thick and L = 233.5. In the corroded case
        // Tp is 3 and L = 240 - 6 - 0.25 = 233.75.
        float L = tubeLength_ - 2.f * Tp - (corroded ? 2.f * a2_ : 0.f);
        if (different_ && haveCarried_) {
            const float Tf = carried_[0], Tr = carried_[1], Ef = E_[0], Er = E_[1];
            if (!(Ef > 0.f) || !(Tf > 0.f))
                return fault("front tubesheet modulus or thickness not above 0 (length split)");
            const float ratio = Tr / Tf;
            // Splits twice the length between unequal plates by modulus times thickness cubed, the
            // stiffer plate getting the shorter share. With equal moduli and Tr = 2 Tf the rear
            // gets 2L / 9, about 0.22 L, and the front the remaining 1.78 L. Equal plates get L
            // each.
            const float Lr = 2.f * L / ((Er / Ef) * ratio * ratio * ratio + 1.f);
            L = idx == 2 ? Lr : 2.f * L - Lr;
        }
        // Plates that would fill the whole tube length leave no positive L, and L divides further
        // down, so it is held at 1.
        if (!(L > 0.f)) L = 1.f;
        put(r::Length(c), L);
        float Es = Es_;
        if (W(w::ShellConstruction) == kSegmentedShell) {
            float Eeff = 0.f;
            EFFMOD(e_, L, Es_, Eeff, idx);
            Es = Eeff / kMillion;
        }
        // The expansion joint: its inside diameter and spring rate, and J.
        float J = 1.f, Dj = G;
        if (withJoint) {
            // The plates of one double tubesheet share the joint that the shell-side set
            // designs.
            if (W(w::JointTypeCode) >= 0.f && plateSet_ != 1 && !designJoint(c, L)) return true;
            // The joint values are read back from the record, because the condition above skips
            // designJoint for plate set 1 and for a negative joint type code. When designJoint
            // does run and returns false, iterate leaves early with true, and designTubesheet then
            // tests abandoned_.
            Dj = out(r::JointID(k));
            const float Sj = out(r::JointSpring(k));
            J = 0.f;
            if (Sj > 0.f) {
                const float shellTerm = (Do_ - ts) * ts * Es * kMillion;
                // J compares the joint spring with the stiffness of the shell: it is 0.5 when Sj *
                // L equals the shell term times kPiJoint, and nears 1 as the joint gets stiffer. A
                // spring rate of 0 leaves J at 0, and without a joint J stays at 1.
                J = finite(Sj * L / (Sj * L + kPiJoint * shellTerm));
                put(r::JointStiffness(c), shellTerm / (kSpringTerm * L));
                for (long i = 1; i <= kJointCases; ++i) {
                    const float term = (Do_ - ts) * ts * x.shellModulus(i) * kMillion;
                    const float den = Sj * L + kPiCases * term;
                    x.j(ExpJointCaseCom::at(i, c, k)) = den > 0.f ? finite(Sj * L / den) : 0.f;
                }
            }
            const float given2 = W(w::JGiven);
            const float given4 = W(w::JCorrGiven) > 0.f ? W(w::JCorrGiven) : given2;
            // A given J replaces the calculated one for its own condition only. The corroded
            // condition falls back to the uncorroded value when it has none of its own.
            if (c == 2 && given2 > 0.f) J = given2;
            if (c == 4 && given4 > 0.f) J = given4;
        }
        put(r::J(c), J);

        // Fq and the tube buckling factor.
        const float KLE = K * L * E_cur_;
        if (!(KLE > 0.f) || !(Tp > 0.f))
            return fault("K, length or tubesheet modulus not above 0 in Fq");
        // Shared by the design values and the operating cases below, so both follow the same rule.
        // A thicker plate lowers Fq: doubling Tp divides the base by 8 and its fourth root by
        // about 1.68. The base is held at 0 or above because a negative one has no real fourth
        // root, and the result is not let below kFqMin.
        const auto fqOf = [&](float es, float kle) {
            const float g = G / Tp;
            const float base = kFqConst * ts * es / kle * g * g * g;
            const float fq = kFqBase + (F - kFqF) * std::pow(std::max(base, 0.f), 0.25f);
            return std::max(finite(fq), kFqMin);
        };
        const float Fq = fqOf(Es, KLE);
        put(r::Fq(c), Fq);
        put(r::TubeFs(c), std::clamp(kFsConst - kFsSlope * Fq, kFsMin, kFsMax));

        // Differential expansion pressure, also per operating case.
        const float den = Do_ - 3.f * ts;
        if (!(den > 0.f)) return fault("shell outside diameter less 3 ts not above 0 in Pd");
        // Es in millions and the strain in millionths cancel, so Pd comes out in pressure units.
        // With J = 1, Es = 28, ts = 0.5, strain = -650, Do = 40, K = 0.5 and Fq = 2 it is -36400 /
        // (38.5 * 2), about -473. Pd has the sign of the strain and is 0 when J = 0.
        const float Pd = finite(4.f * J * Es * ts * strain_ / (den * (J * K * Fq + 1.f)));
        put(r::Pd(c), Pd);
        for (long i = 1; i <= tsfix::kCases; ++i) {
            const float Ki = x.caseK(i, k);
            const float Ei = idx == 1 ? x.frontTshModulus(i) : x.rearTshModulus(i);
            const float Esi = x.shellModulus(i);
            const long at = ExpJointCaseCom::at(i, c, k);
            // Both words are cleared before the test, so an operating case without usable data
            // shows 0 instead of the value of an earlier pass.
            x.fq(at) = 0.f;
            x.pd(at) = 0.f;
            if (!(Ki * L * Ei > 0.f)) continue;
            const float Fqi = fqOf(Esi, Ki * L * Ei);
            x.fq(at) = Fqi;
            x.pd(at) = finite(4.f * J * Esi * ts * x.strain(i) / (den * (J * Ki * Fqi + 1.f)));
        }

        // Effective pressures.
        const float div = 1.f + J * K * Fq;
        // dj is the extra area of the joint relative to the shell bore. It is 0 without a joint,
        // as Dj then equals G, and 0.21 when Dj is 1.1 G.
        const float dj = Dj * Dj / (G * G) - 1.f;
        // At J = 1 the joint area term vanishes. At J = 0 the divisor is 1 and the factor shrinks
        // to -dj / 2, so with dj = 0.21 a shell pressure of 100 becomes an effective -10.5, while
        // the tube-side factor below becomes 1.
        const float psFactor =
            (kEffConst * J * (kEffK + K * (kEffK + fs_[k])) - (1.f - J) / 2.f * dj) / div;
        const float ptFactor = (1.f + kEffConst * J * K * (kEffK + ft_[k])) / div;
        put(r::PsFactor(c), psFactor);
        put(r::PtFactor(c), ptFactor);
        ConditionTerms terms;
        terms.psFactor = psFactor;
        terms.ptFactor = ptFactor;
        terms.Pd = Pd;
        terms.PBa = PBa_[k];
        terms.PBb = PBb_[k];
        terms.dj = dj;
        terms.j0 = J == 0.f;
        terms.diffOption = diffOption_;
        terms.F = F;
        terms.Fc = Fc;
        terms.G = G;
        terms.eta = eta_;
        const float DL = W(w::ShearDiameter);
        // A shear diameter of 0 switches the shear design off, and the shear thicknesses then keep
        // their defaults. The pitch must exceed the tube diameter because 1 - do / p divides.
        if (DL != 0.f) {
            if (!(p_ > do_)) return fault("tube pitch not above the tube diameter in shear");
            terms.shear = true;
            terms.shearTerm = kShearConst * DL / (1.f - do_ / p_);
        }
        // Each pass overwrites the terms of its geometry, so those of the last pass remain.
        // carriedShare rates a given plate from them, which means that a change to the terms here
        // changes the rating too.
        terms_[static_cast<std::size_t>(k)] = terms;
        const ConditionDemand d = conditionDemand(terms, Ps_, Pt_, S_cur_);
        put(r::PsEff(c), d.PsE);
        put(r::PtEff(c), d.PtE);
        stresses(c, k, Fq, Pd, d.PsE, d.PtE);

        // Bending pressures and thicknesses.
        if (diffOption_ == 0) {
            for (long j = 1; j <= 6; ++j) put(r::ShellBendList(c, j), d.shellBend[j - 1]);
            for (long j = 1; j <= 4; ++j) put(r::TubeBendList(c, j), d.tubeBend[j - 1]);
            if (d.tubeByJ0) put(r::TubePressureJ0(c), d.Ptube);
            put(r::ShellBendP(c), d.Pshell);
            put(r::TubeBendP(c), d.Ptube);
        } else {
            for (long j = 1; j <= 7; ++j) put(r::DiffBendList(c, j), d.diffBend[j - 1]);
            put(r::DiffBendP(c), d.Pshell);
        }
        const float bendShell = d.bendShell, bendTube = d.bendTube;
        put(r::ShellBendThk(c), bendShell);
        put(r::TubeBendThk(c), bendTube);

        // Shear pressures and thicknesses.
        if (terms.shear) {
            if (diffOption_ == 0) {
                for (long j = 1; j <= 6; ++j) put(r::ShellShearList(c, j), d.shellShear[j - 1]);
                using Kind = ConditionDemand::TubeShear;
                for (long j = 1; j <= 2; ++j) {
                    if (d.tubeShearKind == Kind::Pair)
                        put(r::TubeShearPair(c, j), d.tubeShear[j - 1]);
                    if (d.tubeShearKind == Kind::DiffPair)
                        put(r::DiffTubeShearPair(c, j), d.tubeShear[j - 1]);
                }
                put(r::ShellShearP(c), d.Vs);
                put(r::TubeShearP(c), d.Vt);
            } else {
                for (long j = 1; j <= 7; ++j) put(r::DiffShearList(c, j), d.diffShear[j - 1]);
                put(r::DiffShearP(c), d.Vs);
            }
        }
        const float shearShell = d.shearShell, shearTube = d.shearTube;
        put(r::ShellShearThk(c), shearShell);
        put(r::TubeShearThk(c), shearTube);

        // The TEMA thicknesses of the corroded condition and its uncorroded partner.
        if (corroded) {
            // Condition 3 pairs with 1 and condition 4 with 2. The uncorroded partner's words are
            // already filled, because designTubesheet runs k = 1 before k = 2.
            const long u = c - 2;
            const float bend = std::max({bendShell, bendTube, out(r::ShellBendThk(u)),
                                         out(r::TubeBendThk(u))});
            const float shear = std::max({shearShell, shearTube, out(r::ShellShearThk(u)),
                                          out(r::TubeShearThk(u))});
            put(r::TemaBending, bend);
            put(r::TemaShear, shear);
            m_.M(tsc::TemaBending, tshSlot(idx)) = finite(bend);
            m_.M(tsc::TemaShear, tshSlot(idx)) = finite(shear);
        }

        // Required thickness and convergence.
        const float governing = d.governing(Tmin_);
        Treq = governing > 0.f ? RNDINC(governing, 1.f, step_) : 0.f;
        put(r::CurrentRequired, Treq);
        put(r::Required(c), Treq);
        // A given thickness gets a single pass: T keeps the given value, while Treq and the record
        // show what the condition asks.
        if (given) break;
        // With no demand at all T becomes 0 and the loop ends here, before the division by Treq.
        if (!(Treq > 0.f)) {
            T = Treq;
            break;
        }
        // The change is measured in percent of the new demand: T = 3 against Treq = 3.125 gives
        // |96 - 100| = 4.
        const float change = std::fabs(T / Treq * 100.f - 100.f);
        if (change <= kSettled) {
            T = Treq;
            break;
        }
        T = Treq;
        put(r::Thickness(c), T);
        if (pass >= kPassLimit) {
            PUTMSG(e_, code::msgno::TshIterationLimit, msg::Limit);
            if (!unsettled_) hostStatusLine(e_, 1, kUnsettled);
            unsettled_ = true;
            // When the passes do not settle, the larger of the last two demands is kept, which
            // covers a result that swings between two values. unsettled_ then makes designPair and
            // body stop repeating, and the status line is written only once.
            T = std::max(Treq, lastReq);
            break;
        }
        lastReq = Treq;
    }
    put(r::Thickness(c), T);
    return true;
}

// Designs one tubesheet: it sets the lower bound Tmin_ and a starting thickness, runs iterate for
// the uncorroded and then the corroded geometry, keeps the larger results and stores the record.
// It works through members such as S_cur_, E_cur_, Ma_ and Tmin_, which belong to the tubesheet in
// hand, so the two sides have to run one after the other. An abandoned joint design returns true,
// leaving the decision to body.
bool FixedTubesheets::designTubesheet(long idx) {
    const bool front = idx == 1;
    const long tshSlot = this->tshSlot(idx);
    ExpJointCaseCom& x = e_.expjoints.expJointCases;

    // Data of this tubesheet.
    const float headType = W(front ? w::FrontHeadType : w::RearHeadType);
    const float A = tshOD(idx);
    S_cur_ = S_[idx - 1];
    E_cur_ = E_[idx - 1];
    const float userGiven = W(front ? w::FrontGivenThickness : w::RearGivenThickness);
    const float typeCode = W(front ? w::FrontTshType : w::RearTshType);
    Ma_ = momentA(idx);
    Mb_ = momentB(idx);
    // The range test keeps a negative or very large code out of the conversion to an integer; such
    // a code counts as head 0.
    const long head = headType >= 0.f && headType < 1000.f ? static_cast<long>(headType) : 0;
    const float flangeMat =
        m_.M(col::Material, front ? slot::FrontCoverFlange : slot::RearCoverFlange);
    // The family is the tens digit of the head code, so 33 and 733 both give 3. A flanged head 33
    // whose cover flange has a material is then moved to kHeadFamily2.
    long family = (head / 10) % 10;
    if (head == kFlangedHead33 && flangeMat > 0.f) family = kHeadFamily2;
    headFamily3_ = family == kHeadFamily3;
    put(r::HeadType, headType);
    put(front ? r::FrontTshOD : r::RearTshOD, A);
    put(r::TshOD, A);
    put(r::TshAllowable, S_cur_);
    put(r::TshModulus, E_cur_);
    put(r::GivenThickness, userGiven);
    put(r::HeadMaterial,
        plateSet_ == 2 ? 0.f : W(front ? w::FrontHeadMaterial : w::RearHeadMaterial));
    put(r::TshMaterial, W(front ? w::FrontTshMaterial : w::RearTshMaterial));
    put(r::MomentA, Ma_);
    put(r::MomentB, Mb_);

    // Shell and channel geometry, uncorroded (1) and corroded (2).
    const float cs = W(w::ShellCorrosion), ct = W(w::TubeCorrosion);
    shellID_[1] = W(w::ShellIDGiven) > 0.f ? W(w::ShellIDGiven) : Do_ - 2.f * ts_;
    channelID_[1] = W(w::ShellIDGiven) > 0.f ? W(w::ShellIDGiven) : Do_ - 2.f * tc_;
    shellT_[1] = ts_;
    channelT_[1] = tc_;
    // Corrosion widens the bore by twice its depth and thins the wall by once. An outside diameter
    // of 40 with a 0.5 wall has a bore of 39, and with 0.125 corrosion it has a bore of 39.25 and
    // a wall of 0.375.
    shellID_[2] = shellID_[1] + 2.f * cs;
    channelID_[2] = channelID_[1] + 2.f * ct;
    shellT_[2] = ts_ - cs;
    channelT_[2] = tc_ - ct;
    if (!(shellID_[1] > 0.f) || !(channelID_[1] > 0.f))
        return fault("shell or channel inside diameter not above 0");
    for (long k = 1; k <= 2; ++k) {
        put(r::ShellID(k), shellID_[k]);
        put(r::ChannelID(k), channelID_[k]);
        put(r::ShellThk(k), shellT_[k]);
        put(r::ChannelThk(k), channelT_[k]);
    }

    // TEMA minimum.
    std::int64_t temaClass = static_cast<std::int64_t>(std::clamp(W(w::TemaClass), 0.f, 9.f));
    float temaMin = 0.f;
    TSMINT(e_, temaClass, a1_ + a2_, do_, temaMin);
    // The groove depth comes off the minimum for more than one tube pass or for a head outside
    // family 3. Holding the result at 0 and the two joint types that cancel the minimum have to
    // come after this, or the result could be negative.
    if (W(w::GrooveSwitch) == 1.f || temaClass == kClassR) {
        if (W(w::TubePasses) > 1.f || !headFamily3_) temaMin -= kGrooveCut * inch_;
    }
    temaMin = std::max(temaMin, 0.f);
    const float joint = W(w::JointType);
    if (joint == kJointNoMinimum4 || joint == kJointNoMinimum5) temaMin = 0.f;
    put(r::TemaMinimum, temaMin);

    // Flanged extension.
    float ext = 0.f;
    if (Ma_ > 0.f || Mb_ > 0.f) {
        const float gasket =
            W(w::GasketDiameterGiven) > 0.f ? W(w::GasketDiameterGiven) : shellID_[2];
        put(r::GasketDiameter, gasket);
        const float in1014 = finite(e_.input.cell(in::RearBackingKeep1014));
        const float in1638 = finite(e_.input.cell(in::NoCodeFlangedExtension));
        // The extension is skipped only when input 1638 is 1 and, in addition, the tubesheet type
        // is not above 0 or input 1014 is not 0. In that case ext stays 0 and does not raise the
        // lower bound.
        if ((typeCode > 0.f && in1014 == 0.f) || in1638 != 1.f) {
            float moment = 0.f, stress = 0.f;
            TSEXTK(e_, A, Mb_, Ma_, gasket, S_cur_, Pt_, moment, stress, ext);
            put(r::ExtMoment, moment);
            put(r::ExtStress, stress);
        }
    }
    ext = finite(ext);
    put(r::ExtThk, ext);
    put(r::ExtThickness, ext);
    float extAllowance =
        rc(rc::TshAttachLabel) == kAttachRecess ? rc(rc::TshRecessLabel) * rc(rc::StdLengthFactor)
                                                : 0.f;
    if (W(w::GrooveSwitch) == 1.f && typeCode == 1.f && W(w::GasketDiameterGiven) > 0.f)
        extAllowance += kGrooveExtension * inch_;
    put(r::ExtAllowance, extAllowance);
    // The lower bound is the larger of the TEMA minimum and the flanged extension. The extension
    // allowance is only recorded and is not part of it.
    Tmin_ = std::max(temaMin, ext);

    // Starting thickness.
    const float startGiven = different_ && haveCarried_ ? carried_[idx - 1] : userGiven;
    // The start is the thickness carried from the previous pair run, else the given one, else the
    // estimate below.
    float T = startGiven;
    if (!(T > 0.f)) {
        // A pressure that is not above 0 is replaced by this unit value, so the estimate does not
        // collapse to 0. With a bore of 39.25, a pressure of 300 and an allowable of 20000 the
        // start is 19.625 * sqrt(0.015), about 2.40, before rounding.
        const float unitP = rc(rc::StressFactor);
        const float ps = Ps_ > 0.f ? Ps_ : unitP, pt = Pt_ > 0.f ? Pt_ : unitP;
        T = std::max({shellID_[2] / 2.f * std::sqrt(ps / S_cur_),
                      shellID_[1] / 2.f * std::sqrt(pt / S_cur_), Tmin_});
        T = RNDINC(finite(T), 1.f, step_);
    }
    for (long c = 1; c <= tsfix::kConditions; ++c) put(r::Thickness(c), T);

    // F factors and bending diameters.
    const bool integral = (head >= kIntegralLow && head <= kIntegralHigh &&
                           !(head == kFlangedHead33 && flangeMat > 0.f)) ||
                          (head < kIntegralLow && Ma_ == 0.f && Mb_ == 0.f);
    for (long k = 1; k <= 2; ++k) {
        const float xs = shellT_[k] / shellID_[k];
        const float ys = integral ? channelT_[k] / channelID_[k] : xs;
        Fs_[k] = bendingF(xs);
        Fc_[k] = bendingF(ys);
        // A tubesheet integral with both sides uses the smaller of the shell and channel factors
        // for both. Otherwise ys was set equal to xs, so the two factors are already the same.
        if (integral) Fs_[k] = Fc_[k] = std::min(Fs_[k], Fc_[k]);
        put(r::ShellF(k), Fs_[k]);
        put(r::ChannelF(k), Fc_[k]);
        put(r::ShellG(k), shellID_[k]);
        put(r::TubeG(k), shellID_[k]);
    }

    // Per geometry: ft, fs, K, the bending pressures of the moments and the iteration.
    std::array<float, 3> Tc{}, Treq{};
    for (long k = 1; k <= 2; ++k) {
        const float G = shellID_[k], ts = shellT_[k];
        const float dOverG = do_ / G, boreOverG = (do_ - 2.f * tt_) / G;
        // ft is the share of the bore area left after the tube bores, fs the share left after the
        // full tube sections. For 500 tubes of 0.75 with a 0.065 wall in a bore of 39, ft is about
        // 0.874 and fs about 0.815.
        ft_[k] = 1.f - N_ * boreOverG * boreOverG;
        fs_[k] = 1.f - N_ * dOverG * dOverG;
        put(r::TubeFt(k), ft_[k]);
        put(r::ShellFs(k), fs_[k]);
        const float tubeTerm = tt_ * N_ * (do_ - tt_);
        const float denK = Et_ * tubeTerm;
        if (!(denK > 0.f)) return fault("tube modulus or tube section not above 0 in K");
        // K is the ratio of the axial stiffness of the shell wall to that of the tube bundle, each
        // as modulus times thickness times mean diameter. The common factor pi cancels.
        K_[k] = finite(Es_ * ts * (Do_ - ts) / denK);
        put(r::K(k), K_[k]);
        for (long i = 1; i <= tsfix::kCases; ++i) {
            const float den = x.tubeModulus(i) * tubeTerm;
            x.caseK(i, k) = den > 0.f ? finite(x.shellModulus(i) * ts * (Do_ - ts) / den) : 0.f;
        }
        const float FG = Fs_[k] * Fs_[k] * G * G * G;
        // The flange moments become equivalent bending pressures. Family 3 heads get 0 even when a
        // moment is present.
        PBa_[k] = !headFamily3_ && Ma_ > 0.f ? finite(kMomentFactor * Ma_ / FG) : 0.f;
        PBb_[k] = !headFamily3_ && Mb_ > 0.f ? finite(kMomentFactor * Mb_ / FG) : 0.f;
        put(r::PBa(k), PBa_[k]);
        put(r::PBb(k), PBb_[k]);

        // k = 1 selects condition 1, or 2 with a joint; k = 2 selects 3, or 4 with a joint. Both
        // conditions start from their own copy of T, so the corroded one does not depend on where
        // the uncorroded one ended.
        const long c = k == 1 ? (joint_ ? 2 : 1) : (joint_ ? 4 : 3);
        float t = T;
        if (!iterate(idx, c, k, t, Treq[k])) return false;
        if (abandoned_) return true;
        Tc[k] = t;
    }
    // For a given plate design_ is the given thickness and effective_ is the larger demand, so
    // comparing the two shows whether the plate is thick enough.
    design_[idx - 1] = std::max(Tc[1], Tc[2]);
    effective_[idx - 1] = std::max(Treq[1], Treq[2]);
    // The rating needs the stored terms of both conditions and the Tmin_ and S_cur_ of this side,
    // so it has to follow the loop and precede the design of the other side.
    if (userGiven > 0.f && !perPlate()) rateGivenPlate(idx, userGiven);
    put(r::DesignThickness(idx), design_[idx - 1]);
    put(r::EffectiveThickness(idx), effective_[idx - 1]);

    // The governing joint load, then the tube joint loads of this tubesheet.
    float Wj = std::max(out(r::JointLoad(1)), out(r::JointLoad(3)));
    // Once a joint has a spring rate, the loads of the joint conditions 2 and 4 replace those of
    // conditions 1 and 3; the two pairs are not mixed.
    if (joint_ && (out(r::JointSpring(1)) > 0.f || out(r::JointSpring(2)) > 0.f))
        Wj = std::max(out(r::JointLoad(2)), out(r::JointLoad(4)));
    put(r::GoverningJointLoad, Wj);
    if (!codeOnly_) jointLoads(idx);

    // Store the record and the cells of the TEMA thicknesses.
    std::int64_t status = 0;
    DSKIO(e_, compstore::Write, compstore::FromOut, r::kRecords, tshSlot, status);
    m_.M(tsc::TemaExtensionThickness, tshSlot) = out(r::ExtThickness);
    m_.M(tsc::TemaMinimum, tshSlot) = out(r::TemaMinimum);
    const float largestG =
        std::max({out(r::ShellG(1)), out(r::ShellG(2)), out(r::TubeG(1)), out(r::TubeG(2))});
    // The per-plate form keeps its allowable and puts the bending diameter in the slot of the
    // second plate, leaving the gasket diameter cell alone. The pair form sets the allowable cell
    // to 0.
    if (perPlate()) {
        m_.M(tsc::TemaAllowable, tshSlot) = S_cur_;
        m_.M(tsc::PlateBendingDiameter, slot::FrontSecondPlate + idx - 1) = largestG;
    } else {
        m_.M(tsc::TemaAllowable, tshSlot) = 0.f;
        m_.M(tsc::TemaGasketDiameter, tshSlot) = largestG;
    }
    return true;
}

// The largest share of the design pressures, both sides together, at which neither
// condition asks more than `plate` at the allowable S; 0 when the plate holds at no pressure
// (the TEMA minimum, the flanged extension, the flange moments or the differential expansion
// alone ask more). What the conditions ask grows with the pressures beyond the pressure-free
// terms, so the plate holds up to one share: it is found by halving, below the design
// pressures or below a doubling of them.
float FixedTubesheets::carriedShare(float plate, float S) const {
    if (!(plate > 0.f) || !(S > 0.f)) return 0.f;
    // Both geometries have to hold. Only the pressures are scaled; Tmin_ and the stored terms stay
    // those of the last design pass.
    const auto holds = [&](float share) {
        for (long k = 1; k <= 2; ++k)
            if (conditionDemand(terms_[static_cast<std::size_t>(k)], share * Ps_, share * Pt_, S)
                    .governing(Tmin_) > plate)
                return false;
        return true;
    };
    // If the plate fails without pressure, no share can help. Passing this test also makes lo = 0
    // a share that is known to hold.
    if (!holds(0.f)) return 0.f;
    constexpr int kDoublings = 40, kHalvings = 60;
    float lo = 0.f, hi = 1.f;
    // Doubles hi until the plate fails, with lo as the last share that held. A limit of 2.6 ends
    // with lo = 2 and hi = 4, and a limit of 0.7 leaves lo = 0 and hi = 1.
    for (int n = 0; n < kDoublings && holds(hi); ++n) {
        lo = hi;
        hi *= 2.f;
    }
    if (holds(hi)) return lo;  // no share found that the plate fails
    // Throughout the halving the plate holds at lo and fails at hi, so returning lo errs on the
    // low side. From 2 and 4 with a limit of 2.6 the midpoint 3 fails and 2.5 holds, and so on.
    for (int n = 0; n < kHalvings; ++n) {
        const float mid = 0.5f * (lo + hi);
        // Stops when no float lies between the two bounds, since further halving would change
        // nothing.
        if (!(mid > lo && mid < hi)) break;
        (holds(mid) ? lo : hi) = mid;
    }
    return lo;
}

// A given plate is rated on its own thickness less the allowances the design adds (the
// corroded plate at the design allowable) for its MAWP, and on its whole thickness (the new
// plate at the ambient allowable) for its MAP. The flange moments and the differential
// expansion stay those of the design pressures.
void FixedTubesheets::rateGivenPlate(long idx, float given) {
    GivenPlateRating& g = e_.tubesheets.fx.givenPlate[static_cast<std::size_t>(idx - 1)];
    g = GivenPlateRating{};
    const float material = W(idx == 1 ? w::FrontTshMaterial : w::RearTshMaterial);
    // An allowable given by the user has no temperature behind it, so it serves for the ambient
    // rating as well. If the lookup gives nothing, the design allowable takes over.
    const float ambient = allowableFromData_[static_cast<std::size_t>(idx - 1)]
                              ? allowable(material, e_.tubesheets.fx.ambient, false)
                              : S_cur_;
    g.designStress = S_cur_;
    g.ambientStress = ambient > 0.f ? ambient : S_cur_;
    // Allowances that use up the whole given thickness leave 0 or less here, and carriedShare then
    // returns a share of 0.
    g.mawpShare = carriedShare(given - a1_ - a2_, g.designStress);
    g.mapShare = carriedShare(given, g.ambientStress);
    g.rated = true;
}

// Designs front and rear together. A pair with equal data needs one run. For unequal plates the
// first run uses the same length for both, and each later run splits the length by the thicknesses
// carried from the run before, until neither thickness changes noticeably or kPairRuns is reached.
// True can also mean an abandoned joint design, so the caller has to test abandoned_.
bool FixedTubesheets::designPair() {
    different_ = W(w::FrontTshMaterial) != W(w::RearTshMaterial) ||
                 W(w::FrontTshType) != W(w::RearTshType) ||
                 W(w::FrontGivenThickness) != W(w::RearGivenThickness) ||
                 momentB(1) != momentB(2) || tshOD(1) != tshOD(2);
    put(r::PairKind, different_ ? 2.f : 1.f);
    haveCarried_ = false;
    for (int run = 1; run <= kPairRuns; ++run) {
        for (long idx = 1; idx <= 2; ++idx) {
            if (!designTubesheet(idx)) return false;
            if (abandoned_) return true;
        }
        if (!different_ || unsettled_) break;
        if (haveCarried_ && !changedBeyond(design_[0], carried_[0]) &&
            !changedBeyond(design_[1], carried_[1]))
            break;
        // The carried thicknesses change only after both sides are done, so front and rear of one
        // run are split on the same pair of values.
        carried_ = design_;
        haveCarried_ = true;
    }
    return true;
}

// Looks up each plate material again at its designed thickness and writes a different pick into
// the work record. The allowables are not refreshed here; body does that through readTubesheetData
// before the next design.
void FixedTubesheets::repickMaterials(bool& changed) {
    changed = false;
    const std::array<long, 2> words = {w::FrontTshMaterial, w::RearTshMaterial};
    const std::array<std::int64_t, 2> codes = {propcode::BandMaterial, propcode::AboveBand};
    const std::array<long, 2> ods = {w::FrontTshOD, w::RearTshOD};
    for (long i = 0; i < 2; ++i) {
        // A plate with a given allowable keeps its material, except under the design code that
        // sets code3_.
        if (!allowableFromData_[i] && !code3_) continue;
        const float mat = W(words[i]);
        float t = tshDesignT_;
        PROP(e_, codes[i], mat, t, design_[i], W(ods[i]));
        const float pick = finite(e_.materials.matProp(1));
        if (pick > 0.f && pick != mat) {
            e_.store.work(words[i]) = pick;
            changed = true;
        }
    }
}

// Runs one whole call: set-up, materials, then two nested loops. The inner one repeats the pair
// design for the joint decision, the resizing and the extra passes; the outer one repeats it all
// when the designed thickness leads to another plate material. Messages, the final record and the
// result keys come after the loops, so they describe the last design. A failed set-up, lookup or
// pair design returns before them.
void FixedTubesheets::body() {
    hostStatusLine(e_, 1, kStatus);
    if (!setUp()) return;
    if (!readMaterials()) return;
    compressiveAllowables();
    // General words of the record.
    put(r::ShearDiameter, W(w::ShearDiameter));
    put(r::ShellCorrosion, W(w::ShellCorrosion));
    put(r::TubeCorrosion, W(w::TubeCorrosion));
    put(r::DiffOption, static_cast<float>(diffOption_));
    put(r::FirstAllowance, a1_);
    put(r::SecondAllowance, a2_);
    put(r::ShellOD, Do_);
    put(r::ChannelOD, Do_);
    put(r::TubeSpan, W(w::TubeSpan));
    put(r::ShellMaterial, W(w::ShellMaterial));
    put(r::TubeMaterial, W(w::TubeMaterial));
    put(r::TubeOD, do_);
    put(r::TubeWall, tt_);
    put(r::TubeCount, N_);

    const float code = W(w::JointTypeCode);
    int resizes = 0;
    for (int restart = 0;; ++restart) {
        if (!(W(w::TubeSpan) > 0.f)) PUTMSG(e_, code::msgno::NoTubeSpan, msg::Warning);
        // The pair, with the joint decision, the resizing and the extra passes.
        int extra = 0;
        // Bounded: the decision turns the joint on once, resizing stops after kResizeLimit
        // restarts and the extra passes after two runs.
        for (int guard = 0; guard <= kResizeLimit + kExtraPasses + 4; ++guard) {
            failure_ = false;
            abandoned_ = false;
            if (!designPair()) return;
            if (unsettled_) break;
            // Without a joint the only question is whether one is needed. Once joint_ is set it
            // stays set for later material restarts too, and the pair is designed again with
            // conditions 2 and 4.
            if (!joint_) {
                if (!abandoned_ && decide()) {
                    joint_ = true;
                    extra = 0;
                    continue;
                }
            } else if (code >= 0.f && (failure_ || abandoned_) && !analysis_) {
                // The count of resizes runs on across material restarts, so the limit holds for
                // the whole call and not for each material.
                if (resizes >= kResizeLimit) {
                    hostStatusLine(e_, 1, kResizeStop);
                    post(code::msgno::FluedPassLimit, msg::Limit,
                         static_cast<float>(slot::ExpansionJoint), Dej_);
                    break;
                }
                if (resize()) {
                    ++resizes;
                    extra = 0;
                    continue;
                }
            }
            const float index = W(w::JointTypeIndex);
            // For these joint type indexes the pair is run again. The counter is tested before it
            // is raised, so up to kExtraPasses + 1 further runs follow, and it starts again from 0
            // after a resize or when the joint is turned on.
            if ((index <= 2.f || index == 8.f || index == 9.f) && extra <= kExtraPasses) {
                ++extra;
                continue;
            }
            break;
        }

        // Joint messages (component 117) unless the analysis component designs the joint.
        if (joint_ && !analysis_) {
            for (std::size_t f = 1; f < kFlags; ++f) {
                // A flag raised in either geometry posts its message once. Flag 1 gives
                // JointFlag2, flag 2 the next number and so on; the last flag has its own message,
                // which is left out under code3_.
                if (flags_[0][f] != 1.f && flags_[1][f] != 1.f) continue;
                if (f == kFlags - 1) {
                    if (!code3_) post(code::msgno::JointFlag6, msg::Warning,
                                      static_cast<float>(slot::ExpansionJoint));
                } else {
                    post(code::msgno::JointFlag2 + static_cast<std::int64_t>(f) - 1, msg::Warning,
                         static_cast<float>(slot::ExpansionJoint));
                }
            }
        }

        if (unsettled_) break;
        // The tubesheet material at its design thickness.
        bool changed = false;
        const std::array<float, 2> before = {W(w::FrontTshMaterial), W(w::RearTshMaterial)};
        repickMaterials(changed);
        if (!changed) break;
        // At the limit the materials used for the last design are put back, so the thicknesses and
        // the materials in the work record belong together.
        if (restart >= kRestartLimitCount) {
            e_.store.work(w::FrontTshMaterial) = before[0];
            e_.store.work(w::RearTshMaterial) = before[1];
            hostStatusLine(e_, 1, kRestartLimit);
            break;
        }
        put(r::JointSpring(2), 0.f);
        // Only the tubesheet properties are read again, as the tube and shell data do not depend
        // on the plate material.
        if (!readTubesheetData()) return;
    }
    finalMessages();
    std::int64_t status = 0;
    // designTubesheet already stored the rear record; this second write carries the record words
    // as they stand after finalMessages.
    DSKIO(e_, compstore::Write, compstore::FromOut, r::kRecords, tshSlot(2), status);

    // Tube joint load messages.
    if (overUntested_) post(code::msgno::JointLoadUntested, msg::Warning, static_cast<float>(slot::Tubes));
    if (overTested_) post(code::msgno::JointLoadTested, msg::Warning, static_cast<float>(slot::Tubes));
    const float Wj = out(r::GoverningJointLoad);
    const float given = m_.M(cells::bundle::TubeJointLoad);
    const float type = W(w::JointType);
    // The comparison with a given tube joint load applies to two joint types only and is skipped
    // when only the code design runs. The component is switched to the tubes for the message and
    // then restored.
    if (given > 0.f && Wj > given && (type == kGivenJointLow || type == kGivenJointHigh) &&
        !codeOnly_) {
        const float saved = rc(rc::CurrentComponent);
        e_.run.rc(rc::CurrentComponent) = static_cast<float>(slot::Tubes);
        PUTMSG(e_, code::msgno::JointLoadGiven, msg::Warning, 0, 0, 0, Wj, given);
        e_.run.rc(rc::CurrentComponent) = saved;
    }
    if (joint_ && !(W(w::JointElementsGiven) > 0.f) && n_ > 1.f)
        post(code::msgno::JointElements, msg::Warning, static_cast<float>(slot::Shell), n_);

    // Result keys.
    float least = 0.f;
    // Compression is negative, so the smallest value is the highest compressive stress: -3500,
    // 200, -4100 and 0 give -4100. Starting from 0 makes the result 0 when no condition has the
    // tubes in compression.
    for (long c = 1; c <= tsfix::kConditions; ++c) least = std::min(least, out(r::TubeCompStress(c)));
    float most = 0.f;
    for (long c = 1; c <= tsfix::kConditions; ++c)
        most = std::max(most, e_.tubesheets.aux.words(tshaux::TubeCompAllowable(c)));
    WriteResultReal(e_, "TEMACalcTubeStress", least);
    WriteResultReal(e_, "TEMAMaxCalcTubeStress", most);

    if (perPlate()) {
        // The plate temperatures and the smaller allowable of each set, for the reports.
        TshAuxCom& aux = e_.tubesheets.aux;
        aux.words(tshaux::DblShellSideTemp) = W(w::PlateShellSideTemp);
        aux.words(tshaux::DblTubeSideTemp) = W(w::PlateTubeSideTemp);
        aux.words(tshaux::DblSecondPlateAllowable) =
            std::min(m_.M(tsc::TemaAllowable, slot::FrontSecondPlate),
                     m_.M(tsc::TemaAllowable, slot::RearSecondPlate));
        aux.words(tshaux::DblTshAllowable) =
            std::min(m_.M(tsc::TemaAllowable, slot::FrontTubesheet),
                     m_.M(tsc::TemaAllowable, slot::RearTubesheet));
    }
}

// The analysis component, when it designs the joints, is released on every way out.
void FixedTubesheets::run() {
    // The plate-by-plate design never hands the joint to the analysis component.
    const bool asked = !perPlate() &&
                       finite(e_.input.cell(in::ShellSideOption586)) == kAnalysisComponent;
    // Without an analysis server (none could be made in this run) nothing else analyses the
    // joint: it is resized and its failed checks are posted here as without the option.
    analysis_ = asked && steps_.EJXOPN(e_);
    // The failed checks of an earlier design of this plate set are not this design's.
    uhxchecks::drop(e_, tshSlot(1));
    // body has several early returns, so opening and closing the analysis component are kept
    // outside it. The release depends on asked and not on analysis_, so it also follows an opening
    // that did not succeed.
    body();
    if (asked) steps_.EJXCLS(e_);
}

}  // namespace tsfixwork

// Fills the replaceable steps with the engine's own routines, so that a caller can swap single
// ones before passing them to tsFix.
TsFixSteps tsFixSteps() {
    TsFixSteps s;
    s.chartB = [](Engine& e, float material, float temperatureF, float a) {
        ChartAnswer answer;
        float A = a;
        V_EXPCHR(e, static_cast<std::int64_t>(std::max(material, 0.f)), temperatureF, A, 0.f,
                 answer);
        return answer.b;
    };
    s.V_BELLEJ = [](Engine& e, BellowsArgs& a) { return V_BELLEJ(e, a); };
    s.EXJDES_New = [](Engine& e, FlangedJointArgs& a) { EXJDES_New(e, a); };
    s.EJXOPN = [](Engine& e) {
        EJXOPN(e);
        // The opening counts as successful only when the client's use count is above 0 afterwards.
        // This answer decides in run whether analysis_ is set.
        return e.expjoints.client.useCount > 0;
    };
    s.EJXCLS = [](Engine& e) { EJXCLS(e); };
    return s;
}

// Plate set 0 stands for the ordinary pair of tubesheets, the form in which both pressures act.
void tsFix(Engine& e, const TsFixSteps& steps) { tsfixwork::FixedTubesheets(e, steps, 0).run(); }

void tsFix(Engine& e, const TsFixSteps& steps, std::int64_t plateSet) {
    // Only the sets 1 and 2 are accepted. A 0 would otherwise run the pair design from the
    // per-plate entry, so it is reported on the status line and nothing is calculated.
    if (plateSet != 1 && plateSet != 2) {
        hostStatusLine(e, 1, std::string(tsfixwork::kBadPlateSet));
        return;
    }
    tsfixwork::FixedTubesheets(e, steps, static_cast<long>(plateSet)).run();
}

void V_TSFIX(Engine& e) { tsFix(e, tsFixSteps()); }

void V_TSFIX(Engine& e, std::int64_t plateSet) { tsFix(e, tsFixSteps(), plateSet); }

}  // namespace kalvo
