#pragma once
// The names the detailed UHX tubesheet reports give to what the tubesheet analyses leave,
// where the analyses' own headers (uhxfix.h, utube.h, uhxrpt.h) have no name of the report's:
// words of the fixed analysis's record and kept values, its per-case arrays under the
// reports' names, the tubesheet temperatures of each load case, and a few U-tube fields.
// The views over them are in tubesheets/uhx/report/views.h.

#include <string_view>

#include "core/records/uhxfix.h"
#include "core/records/uhxrpt.h"
#include "core/records/utube.h"

namespace kalvo::uhxreport {

// The array number of a report field that no array of the analysis holds: it reads 0.
inline constexpr long kNoArray = 0;

// A case array of FixTshLoadCom (uhxfix::load) under the name the reports give it.
struct FixLoadArray {
    long j;
    std::string_view name;
};

// A case array of FixTshCaseCom: one of the final-pass arrays (uhxfix::env::FinalPt ...) or
// one of the four shear arrays (uhxfix::env::ShearDiameterArray ...).
struct FixResultArray {
    enum class Kind { Final, Shear };
    Kind kind;
    long j;
    std::string_view name;
};

// ======== UhxFixedRecord: words without a name of the analysis ========
namespace fixrec {
// The allowables of the tubesheet bending stress: for governing cases 1 to 3, for cases 4
// to 13 (the analysis's words 202 and 203, uhxfix::rec CapRatio and CapCount), and of the
// governing case.
inline constexpr long BendingAllowableCases1to3 = uhxfix::rec::CapRatio;   // 202
inline constexpr long BendingAllowableCases4to13 = uhxfix::rec::CapCount;  // 203
inline constexpr long GoverningBendingAllowable = 204;
}  // namespace fixrec

// ======== Values the fixed analysis keeps after its run (FixTshCaseCom words) ========
namespace fixkept {
inline constexpr long GoverningCase = uhxfix::env::ReportedCase;     // input id 295 when given
inline constexpr long CaseColumn = uhxfix::env::ReportedVariant;     // k; input id 294 when given
inline constexpr long DesignPs = uhxfix::env::ShellDesignPressure;   // run control word 70
inline constexpr long DesignPt = uhxfix::env::TubeDesignPressure;    // run control word 71
inline constexpr long GoverningPs = uhxfix::env::GoverningPs;        // CasePs at the governing case
inline constexpr long GoverningPt = uhxfix::env::GoverningPt;
}  // namespace fixkept

// ======== FixTshLoadCom: the per-case arrays of the fixed analysis ========
// Read with caseValue(e, e.uhx.fixed.load, name, k, side, case, set). Each report name is
// the analysis's array of the same quantity (uhxfix::load, its number beside it).
namespace fixcase {
namespace ld = uhxfix::load;
inline constexpr FixLoadArray CasePs{ld::ShellPressure, "CasePs"};                  // 1
inline constexpr FixLoadArray CasePt{ld::TubePressure, "CasePt"};                   // 2
inline constexpr FixLoadArray CaseGamma{ld::FinalGamma, "CaseGamma"};               // 3
inline constexpr FixLoadArray CasePStarS{ld::RadialShellPressure, "CasePStarS"};    // 4
inline constexpr FixLoadArray CasePStarC{ld::RadialChannelPressure, "CasePStarC"};  // 5
inline constexpr FixLoadArray CasePsPrime{ld::ShellSidePressureEff, "CasePsPrime"};  // 6
inline constexpr FixLoadArray CasePtPrime{ld::TubeSidePressureEff, "CasePtPrime"};   // 7
inline constexpr FixLoadArray CasePgamma{ld::GammaPressure, "CasePgamma"};          // 8
// P*omega = U (omega_s P*s - omega_c P*c) / ao^2
inline constexpr FixLoadArray CasePomega{ld::RadialRotationPressure, "CasePomega"};  // 9
// The elastic (first) pass: Pe, PW, Prim = -(U/ao^2)(omega*s Ps - omega*c Pt), Q2, Q3, Fm,
// sigma, tau, |FQ| and Phi.
inline constexpr FixLoadArray CasePeOrig{ld::PeElastic, "CasePeOrig"};                 // 62
inline constexpr FixLoadArray CasePwOrig{ld::FlangePressureElastic, "CasePwOrig"};     // 73
inline constexpr FixLoadArray CasePrimOrig{ld::OmegaPressureElastic, "CasePrimOrig"};  // 74
inline constexpr FixLoadArray CaseQ2Orig{ld::Q2Elastic, "CaseQ2Orig"};                 // 75
inline constexpr FixLoadArray CaseQ3Orig{ld::Q3Elastic, "CaseQ3Orig"};                 // 76
inline constexpr FixLoadArray CaseFmOrig{ld::FmElastic, "CaseFmOrig"};                 // 77
inline constexpr FixLoadArray CaseSigmaOrig{ld::BendingStressElastic, "CaseSigmaOrig"};  // 78
inline constexpr FixLoadArray CaseTauOrig{ld::ShearStressCopy, "CaseTauOrig"};         // 79
inline constexpr FixLoadArray CaseFQOrig{ld::FqMaxCopy, "CaseFQOrig"};                 // 88
inline constexpr FixLoadArray CasePhiOrig{ld::PhiElastic, "CasePhiOrig"};              // 68
// The last pass (rewritten by the elastic-plastic rerun).
inline constexpr FixLoadArray CasePeFinal{ld::Pe, "CasePeFinal"};                  // 12
inline constexpr FixLoadArray CasePwFinal{ld::FlangePressure, "CasePwFinal"};      // 10
inline constexpr FixLoadArray CasePrimFinal{ld::OmegaPressure, "CasePrimFinal"};   // 11
inline constexpr FixLoadArray CaseQ2Final{ld::Q2, "CaseQ2Final"};                  // 49
inline constexpr FixLoadArray CaseQ3Final{ld::Q3, "CaseQ3Final"};                  // 13
inline constexpr FixLoadArray CaseFmFinal{ld::Fm, "CaseFmFinal"};                  // 14
// The tubesheet.
inline constexpr FixLoadArray CaseSigma{ld::BendingStress, "CaseSigma"};             // 16
inline constexpr FixLoadArray CaseSigmaAllow{ld::BendingAllowable, "CaseSigmaAllow"};  // 17
inline constexpr FixLoadArray CaseTau{ld::ShearStress, "CaseTau"};                   // 18
inline constexpr FixLoadArray CaseTauAllow{ld::ShearAllowable, "CaseTauAllow"};      // 19
inline constexpr FixLoadArray CaseTauOld{ld::ShearStressBasic, "CaseTauOld"};        // 87
inline constexpr FixLoadArray CaseTauNew{ld::ShearStressForce, "CaseTauNew"};        // 86
inline constexpr FixLoadArray CaseHBend{ld::RequiredBending, "CaseHBend"};           // 46
inline constexpr FixLoadArray CaseHShear{ld::RequiredShear, "CaseHShear"};           // 47
// The tubes.
inline constexpr FixLoadArray CaseSigmaTo{ld::TubeStressFq, "CaseSigmaTo"};          // 22
inline constexpr FixLoadArray CaseStAllow{ld::TubeCaseAllowable, "CaseStAllow"};     // 23
inline constexpr FixLoadArray CaseStbAllow{ld::BucklingAllowable, "CaseStbAllow"};   // 24
inline constexpr FixLoadArray CaseFs{ld::BucklingFs, "CaseFs"};                      // 21
inline constexpr FixLoadArray CaseSigmaFtMin{ld::TubeStress1, "CaseSigmaFtMin"};     // 84
inline constexpr FixLoadArray CaseSigmaFtMax{ld::TubeStress2, "CaseSigmaFtMax"};     // 93
inline constexpr FixLoadArray CaseFtMin{ld::TubeFactorMin, "CaseFtMin"};             // 91
inline constexpr FixLoadArray CaseFtMax{ld::TubeFactorMax, "CaseFtMax"};             // 92
inline constexpr FixLoadArray CaseXFtMin{ld::TubeFactorMinX, "CaseXFtMin"};          // 96
inline constexpr FixLoadArray CaseXFtMax{ld::TubeFactorMaxX, "CaseXFtMax"};          // 97
inline constexpr FixLoadArray CaseJointLoad{ld::TubeLoad, "CaseJointLoad"};          // 85
// The shell and the channel.
inline constexpr FixLoadArray CaseSigmaSm{ld::ShellMembrane, "CaseSigmaSm"};                // 27
inline constexpr FixLoadArray CaseSigmaSb{ld::ShellBendingStress, "CaseSigmaSb"};           // 28
inline constexpr FixLoadArray CaseSigmaS{ld::ShellStress, "CaseSigmaS"};                    // 32
inline constexpr FixLoadArray CaseShellAllow{ld::ShellCaseAllowable, "CaseShellAllow"};     // 33
inline constexpr FixLoadArray CaseSigmaCm{ld::ChannelMembrane, "CaseSigmaCm"};              // 29
inline constexpr FixLoadArray CaseSigmaCb{ld::ChannelBendingStress, "CaseSigmaCb"};         // 30
inline constexpr FixLoadArray CaseSigmaC{ld::ChannelStress, "CaseSigmaC"};                  // 31
inline constexpr FixLoadArray CaseChannelAllow{ld::ChannelCaseAllowable, "CaseChannelAllow"};  // 34
inline constexpr FixLoadArray CaseFactS{ld::ShellPlasticFactor, "CaseFactS"};               // 35
inline constexpr FixLoadArray CaseFactC{ld::ChannelPlasticFactor, "CaseFactC"};             // 36
inline constexpr FixLoadArray CaseEsStar{ld::ShellModulusReduced, "CaseEsStar"};            // 37
inline constexpr FixLoadArray CaseEcStar{ld::ChannelModulusReduced, "CaseEcStar"};          // 38
inline constexpr FixLoadArray CaseKs{ld::ShellBending, "CaseKs"};                           // 51
inline constexpr FixLoadArray CaseKc{ld::ChannelBending, "CaseKc"};                         // 52
inline constexpr FixLoadArray CaseLambdaS{ld::LambdaShell, "CaseLambdaS"};                  // 53
inline constexpr FixLoadArray CaseLambdaC{ld::LambdaChannel, "CaseLambdaC"};                // 54
// The plate coefficients of the last pass.
inline constexpr FixLoadArray CaseF{ld::FFactor, "CaseF"};        // 50
inline constexpr FixLoadArray CasePhi{ld::Phi, "CasePhi"};        // 40
inline constexpr FixLoadArray CaseQ1{ld::Q1, "CaseQ1"};           // 41
inline constexpr FixLoadArray CaseQZ1{ld::QZ1, "CaseQZ1"};        // 42
inline constexpr FixLoadArray CaseQZ2{ld::QZ2, "CaseQZ2"};        // 44
inline constexpr FixLoadArray CaseU{ld::UFactor, "CaseU"};        // 43
// Record words 287 to 289 of the case (the tube-end displacements at Ft,min and Ft,max and
// the larger of the two), the word-288 quantity at the first point of the scan, and words
// 291 to 293 (the shell membrane stress beyond the band, its allowable and the compressive
// allowable).
inline constexpr FixLoadArray CaseWord287{ld::TubeEndDispMin, "CaseWord287"};         // 104
inline constexpr FixLoadArray CaseWord288{ld::TubeEndDispMax, "CaseWord288"};         // 105
inline constexpr FixLoadArray CaseWord289{ld::TubeEndDispLarger, "CaseWord289"};      // 106
inline constexpr FixLoadArray CaseWord288First{ld::TubeEndDispFirst, "CaseWord288First"};  // 107
inline constexpr FixLoadArray CaseWord291{ld::BandStressAllowable, "CaseWord291"};    // 99
inline constexpr FixLoadArray CaseWord292{ld::ShellBeyondBand, "CaseWord292"};        // 98
inline constexpr FixLoadArray CaseWord293{ld::BandCompressiveAllowable, "CaseWord293"};  // 100
// A per-case value of the expansion-joint page: the analysis keeps no array of it; it
// reads 0.
inline constexpr FixLoadArray CaseEjValue{kNoArray, "CaseEjValue"};
// The axial displacement of the expansion joint in the case (delta_J).
inline constexpr FixLoadArray CaseJointDisp{ld::JointDisplacement, "CaseJointDisp"};  // 108
}  // namespace fixcase

// ======== FixCaseResults: the final-pass arrays of FixTshCaseCom ========
// Read with caseValue(e, e.uhx.fixed.cases, name, k, side, case, set).
namespace fixresult {
namespace env = uhxfix::env;
using K = FixResultArray::Kind;
inline constexpr FixResultArray Pt{K::Final, env::FinalPt, "FixCaseResults Pt"};
inline constexpr FixResultArray Ps{K::Final, env::FinalPs, "FixCaseResults Ps"};
inline constexpr FixResultArray Gamma{K::Final, env::FinalGamma, "FixCaseResults Gamma"};
inline constexpr FixResultArray Sigma{K::Final, env::FinalBendingStress, "FixCaseResults Sigma"};
inline constexpr FixResultArray SigmaAllow{K::Final, env::FinalBendingAllowable,
                                           "FixCaseResults SigmaAllow"};
inline constexpr FixResultArray Tau{K::Final, env::FinalShearStress, "FixCaseResults Tau"};
inline constexpr FixResultArray TauAllow{K::Final, env::FinalShearAllowable,
                                         "FixCaseResults TauAllow"};
inline constexpr FixResultArray H{K::Final, env::FinalThickness, "FixCaseResults H"};
inline constexpr FixResultArray FactS{K::Final, env::FinalShellFactor, "FixCaseResults FactS"};
inline constexpr FixResultArray FactC{K::Final, env::FinalChannelFactor, "FixCaseResults FactC"};
inline constexpr FixResultArray Failed{K::Final, env::FinalGivenFailed, "FixCaseResults Failed"};
inline constexpr FixResultArray HReqBend{K::Final, env::FinalRequiredBending,
                                         "FixCaseResults HReqBend"};
inline constexpr FixResultArray HReqShear{K::Final, env::FinalRequiredShear,
                                          "FixCaseResults HReqShear"};
// The effective pressure with the expansion joint taken as of no stiffness.
inline constexpr FixResultArray PeJoint{K::Shear, env::ZeroJointPeArray, "FixCaseResults PeJoint"};
}  // namespace fixresult

// ======== UhxRptCom: the tubesheet temperatures of each load case (1 to 13) ========
namespace rpt {
// The tubesheet temperature of the load case: the fin model's temperature (0 where the
// model was skipped), which the temperature pages print beside the fluid temperatures.
inline constexpr long CaseTshTemp = uhxrpt::CaseMetalTemp;
inline constexpr long CaseFluidTempS = uhxrpt::CaseShellTemp;  // Ts of the case
inline constexpr long CaseFluidTempT = uhxrpt::CaseTubeTemp;   // Tt of the case
inline constexpr long CaseTshTempA = uhxrpt::CaseT1;
inline constexpr long CaseTshTempB = uhxrpt::CaseT2;
inline constexpr long CaseTshTempAB = uhxrpt::CaseT3;  // the larger of A and B
inline constexpr long CaseTshTempC = uhxrpt::CaseT5;
inline constexpr long CaseTshTempD = uhxrpt::CaseT6;
inline constexpr long CaseTshTempCD = uhxrpt::CaseT7;  // the larger of C and D
}  // namespace rpt

// ======== UTubeTshCom: the report names the analysis's header lacks ========
namespace ut {
inline constexpr long ShellBandThkC = utube::BandThk;       // pair: band thickness per condition
inline constexpr long ShellBandLenC = utube::ShellMinLenC;  // pair: 1.8 sqrt(Ds ts), not rounded
inline constexpr long ChanBandLenC = utube::ChanMinLenC;    // pair: 1.8 sqrt(Dc tc)
inline constexpr long GovCondCalc = utube::GovBendState;        // condition of the governing case
inline constexpr long GovPCaseCalc = utube::GovBendPressureSet;  // its pressure set
// delta_s and delta_c as printed: the elastic copies (0 in a simply supported pass).
inline constexpr long DeltaSRep = utube::DeltaSElastic;
inline constexpr long DeltaCRep = utube::DeltaCElastic;
// The channel formed by a head without a cylinder: the angle and the length of master cell
// 4918 per (condition, loading case) in UTubeHeadCom; the head's diameter and the decay
// length 0.7 (sqrt(Dc tc / cos a) + sqrt(D2 tc / cos a)) per condition.
inline constexpr long HcAngle = utube::HeadAngle;
inline constexpr long HcLen2 = utube::HeadCell25;
inline constexpr long HcLen1 = utube::HcD2;
inline constexpr long HcLen3 = utube::HcJunctionLen;
}  // namespace ut

}  // namespace kalvo::uhxreport
