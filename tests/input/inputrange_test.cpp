// Input values outside the range any exchanger can have: each is not taken (the input is
// cleared, the default of the later steps stands), the status log names the input, the value
// and the allowed range, and a warning on the value's component names the input and the
// value (a design pressure outside stops the run instead). Values inside the range, and the
// ends of the range, are taken as given.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/codes.h"
#include "core/input_ids.h"
#include "core/rc_words.h"
#include "core/slots.h"
#include "engine.h"
#include "input/assign.h"
#include "run/inputcheck.h"
#include "support/case_trace.h"
#include "support/result_messages.h"
#include "support/run_tree.h"

namespace kalvo {
namespace {
namespace inputrange_test {

constexpr float kUs = 1.f, kSi = 2.f, kMetric = 3.f;

struct Case {
    float units;
    long id;
    float value;
    long component;   // the warning's component; -1: the value is taken, no line
    const char* log;  // the status line, when refused
    const char* why;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> c = {
        // Temperatures: absolute zero is -459.67 F and -273.15 C.
        {kUs, in::ShellSideDesignTemp, -1e30f, slot::Shell,
         "Input 5 is -1e+30, outside its allowed range (-459.67 to 10000); the value is not "
         "taken and the default stands",
         "design temperature -1e30 F"},
        {kSi, in::TubeSideDesignTemp, -300.f, slot::FrontCylinder,
         "Input 6 is -300, outside its allowed range (-273.15 to 5500); the value is not "
         "taken and the default stands",
         "-300 C is below absolute zero"},
        {kSi, in::TubeSideDesignTemp, -273.f, -1, nullptr, "-273 C is just above it: taken"},
        {kUs, in::ShellSideDesignTemp, -400.f, -1, nullptr, "-400 F: taken"},
        // Temperatures up to 10,000 F or 5,500 C, mean metal temperatures too (on the front
        // tubesheet).
        {kUs, in::ShellSideDesignTemp, 10001.f, slot::Shell,
         "Input 5 is 10001, outside its allowed range (-459.67 to 10000); the value is not "
         "taken and the default stands",
         "10,001 F"},
        {kUs, in::ShellSideDesignTemp, 10000.f, -1, nullptr, "10,000 F is the end of the range: taken"},
        {kSi, in::TubeSideMeanMetalTemp, 1e5f, slot::FrontTubesheet,
         "Input 1007 is 100000, outside its allowed range (-273.15 to 5500); the value is not "
         "taken and the default stands",
         "tube-side mean metal temperature 1e5 C"},
        {kSi, in::ShellSideMeanMetalTemp, -1000.f, slot::FrontTubesheet,
         "Input 1008 is -1000, outside its allowed range (-273.15 to 5500); the value is not "
         "taken and the default stands",
         "shell-side mean metal temperature below absolute zero"},
        // Pressures: 0 to 1,000,000 psi, 69,000 bar, 70,000 kgf/cm2 (a design pressure outside
        // stops the run: see below).
        {kMetric, in::ShellSideDesignPressure, 70000.f, -1, nullptr, "70,000 kgf/cm2: taken"},
        // Sizes, allowances, efficiencies and stresses by the kind the reference gives them.
        {kUs, in::ShellOD, -1.f, slot::Shell,
         "Input 454 is -1, outside its allowed range (0 to 10000); the value is not taken and "
         "the default stands",
         "shell diameter -1 in"},
        {kUs, in::ShellCylinderLength, 1e30f, slot::Shell,
         "Input 457 is 1e+30, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "shell length 1e30 in"},
        {kUs, in::TubeSideCorrosion, 20000.f, slot::FrontCylinder,
         "Input 14 is 20000, outside its allowed range (0 to 10000); the value is not taken and "
         "the default stands",
         "tube-side corrosion allowance 20,000 in"},
        {kUs, in::FrontCoverIDGiven, -5.f, slot::FrontCover,
         "Input 256 is -5, outside its allowed range (0 to 10000); the value is not taken and "
         "the default stands",
         "front cover inside diameter -5 in"},
        {kUs, in::FrontCoverBase + in::CoverEfficiencyOffset, 1e30f, slot::FrontCover,
         "Input 277 is 1e+30, outside its allowed range (0 to 1); the value is not taken and "
         "the default stands",
         "front cover joint efficiency 1e30"},
        {kUs, in::ShellJointEfficiency, 1.f, -1, nullptr, "an efficiency of 1: taken"},
        {kUs, in::ShellJointEfficiency, 1.01f, slot::Shell,
         "Input 459 is 1.01, outside its allowed range (0 to 1); the value is not taken and the "
         "default stands",
         "an efficiency of 1.01"},
        {kUs, in::FloatCoverStress, 1e30f, slot::RearCover,
         "Input 1321 is 1e+30, outside its allowed range (0 to 1e+06); the value is not taken "
         "and the default stands",
         "a given cover allowable stress of 1e30 psi"},
        {kMetric, in::FloatCoverStress, 701.f, slot::RearCover,
         "Input 1321 is 701, outside its allowed range (0 to 700); the value is not taken and "
         "the default stands",
         "701 kgf/mm2"},
        {kSi, in::FloatCoverStress, 6900.f, -1, nullptr, "6,900 N/mm2: taken"},
        // A size the reference gives as a length, with no component of its own: on
        // component 0.
        {kUs, in::ImpThickness, 1e30f, 0,
         "Input 135 is 1e+30, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "impingement plate thickness 1e30 in"},
        {kSi, in::BoltUpMaxBoltStress(0), -5.f, 0,
         "Input 4179 is -5, outside its allowed range (0 to 6900); the value is not taken and "
         "the default stands",
         "a bolt-up bolt stress below 0"},
        // A signed offset of either sign within the length guard. An input read with two
        // kinds has the least range that holds both: a shell-side mean metal temperature and
        // a count of shells in series (3861) from absolute zero to the count guard, a yield
        // strength and a load-case shear force (2941) the range of a force; one read as a
        // length and a code (3035) has none.
        {kUs, 2181, -5.f, -1, nullptr, "a signed nozzle offset of -5 in: taken"},
        {kUs, 3861, -1000.f, 0,
         "Input 3861 is -1000, outside its allowed range (-459.67 to 1e+07); the value is not "
         "taken and the default stands",
         "below absolute zero and no count"},
        {kUs, 3861, 650.5f, -1, nullptr, "a mean metal temperature of 650.5 F: taken"},
        {kUs, 2941, 3e38f, 0,
         "Input 2941 is 3e+38, outside its allowed range (-1e+09 to 1e+09); the value is not "
         "taken and the default stands",
         "a yield strength or shear force of 3e38"},
        {kUs, 3035, -1000.f, -1, nullptr, "an input that is a code as well: no range"},
        {kSi, 2181, -254001.f, 0,
         "Input 2181 is -254001, outside its allowed range (-254000 to 254000); the value is "
         "not taken and the default stands",
         "a nozzle offset beyond the length guard"},
        // Tube passes: at most 16.
        {kUs, in::TubePasses, 17.f, slot::Tubes,
         "Input 1152 is 17, outside its allowed range (0 or a whole number 1 to 16); the value is "
         "not taken and the default stands",
         "17 passes"},
        {kUs, in::TubePasses, 16.f, -1, nullptr, "16 passes: taken"},
        {kUs, in::TubePasses, -2.f, slot::Tubes,
         "Input 1152 is -2, outside its allowed range (0 or a whole number 1 to 16); the value is "
         "not taken and the default stands",
         "negative passes"},
        // Lengths: 0 to 10,000 in, 254,000 mm (10,000 x 25.4).
        {kUs, in::TubePitch, 1e30f, slot::Tubes,
         "Input 1154 is 1e+30, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "pitch 1e30 in"},
        {kUs, in::TubePitch, -0.9375f, slot::Tubes,
         "Input 1154 is -0.9375, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "negative pitch"},
        {kSi, in::TubePitch, 254000.f, -1, nullptr, "254,000 mm is the end of the range: taken"},
        {kMetric, in::TubeWall, 254001.f, slot::Tubes,
         "Input 1129 is 254001, outside its allowed range (0 to 254000); the value is not taken "
         "and the default stands",
         "a wall just beyond the range in mm"},
        {kUs, in::TubeWall, -0.083f, slot::Tubes,
         "Input 1129 is -0.083, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "negative wall"},
        // The kettle diameters: only the upper end (a negative diameter has its own error).
        {kUs, in::KettleOD, 1e30f, slot::KettleCylinder,
         "Input 554 is 1e+30, outside its allowed range (at most 10000); the value is not taken "
         "and the default stands",
         "kettle OD 1e30 in"},
        {kUs, in::KettleOD, -36.f, -1, nullptr, "a negative kettle OD is left to its own error"},
        // Counts: 0 (not given) or a whole number 1 to 10,000,000. A fraction of a tube is no
        // count (0.4 tubes would be taken as none, and the tubesheet designed for them).
        {kUs, in::TubeCount, -5.f, slot::Tubes,
         "Input 1134 is -5, outside its allowed range (0 or a whole number 1 to 1e+07); the "
         "value is not taken and the default stands",
         "negative tube count"},
        {kUs, in::TubeCount, 1e30f, slot::Tubes,
         "Input 1134 is 1e+30, outside its allowed range (0 or a whole number 1 to 1e+07); the "
         "value is not taken and the default stands",
         "a tube count of 1e30"},
        {kUs, in::TubeCount, 1e7f, -1, nullptr, "10,000,000 tubes: taken (as many as fit)"},
        {kUs, in::TubeCount, 0.4f, slot::Tubes,
         "Input 1134 is 0.4, outside its allowed range (0 or a whole number 1 to 1e+07); the "
         "value is not taken and the default stands",
         "0.4 tube holes"},
        {kUs, in::TubeCount, 1e-30f, slot::Tubes,
         "Input 1134 is 1e-30, outside its allowed range (0 or a whole number 1 to 1e+07); the "
         "value is not taken and the default stands",
         "1e-30 tube holes"},
        {kUs, in::TubeCount, 300.5f, slot::Tubes,
         "Input 1134 is 300.5, outside its allowed range (0 or a whole number 1 to 1e+07); the "
         "value is not taken and the default stands",
         "300.5 tube holes"},
        {kUs, in::TubeCount, 1.f, -1, nullptr, "one tube: taken"},
        {kUs, in::TubePasses, 1.5f, slot::Tubes,
         "Input 1152 is 1.5, outside its allowed range (0 or a whole number 1 to 16); the value "
         "is not taken and the default stands",
         "one and a half passes"},
        {kUs, in::BaffleCount, -3.f, slot::Tubes,
         "Input 1228 is -3, outside its allowed range (0 or a whole number 1 to 1e+07); the "
         "value is not taken and the default stands",
         "negative baffle count"},
        // Body flanges: flange index 1 is flange 19, index 6 flange 18.
        {kUs, in::FlangeInput(in::FlangeClassArray, 1), 1e30f, slot::FrontHeadFlange,
         "Input 3145 is 1e+30, outside its allowed range (0 to 2500); the value is not taken "
         "and the default stands",
         "flange class 1e30"},
        {kUs, in::FlangeInput(in::FlangeClassArray, 1), 2500.f, -1, nullptr, "class 2500: taken"},
        {kUs, in::FlangeInput(in::FlangeThicknessArray, 6), 1e30f, slot::RearCoverFlange,
         "Input 3200 is 1e+30, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "flange thickness 1e30 in"},
        {kUs, in::FlangeInput(in::FlangeThicknessArray, 2), -2.f, slot::FrontCoverFlange,
         "Input 3196 is -2, outside its allowed range (0 to 10000); the value is not taken and "
         "the default stands",
         "negative flange thickness"},
        // Nozzles: nozzle C (n = 3) is input 1855 + 3 = 1858, its neck slot NozzleNeck(3).
        {kUs, in::NozzleSize(3), -4.f, slot::NozzleNeck(3),
         "Input 1858 is -4, outside its allowed range (0 to 10000); the value is not taken and "
         "the default stands",
         "negative nozzle size"},
        // Wind: 1,000 mph, 1,609.344 km/h (1000 x 1.609344).
        {kUs, in::BasicWindSpeed, 1e6f, 0,
         "Input 1706 is 1e+06, outside its allowed range (0 to 1000); the value is not taken "
         "and the default stands",
         "wind speed 1e6 mph"},
        {kUs, in::BasicWindSpeed, -50.f, 0,
         "Input 1706 is -50, outside its allowed range (0 to 1000); the value is not taken and "
         "the default stands",
         "negative wind speed"},
        {kSi, in::BasicWindSpeed, 1609.f, -1, nullptr, "1609 km/h: taken"},
        {kSi, in::BasicWindSpeed, 1610.f, 0,
         "Input 1706 is 1610, outside its allowed range (0 to 1609.34); the value is not taken "
         "and the default stands",
         "1610 km/h: refused"},
        // Forces: 1e9 lbf; 4.4482216e9 N; 0.45359237e9 kgf.
        {kUs, in::SeismicForceGiven, 1e30f, 0,
         "Input 335 is 1e+30, outside its allowed range (0 to 1e+09); the value is not taken "
         "and the default stands",
         "seismic force 1e30 lbf"},
        {kSi, in::SeismicForceGiven, 4.4e9f, -1, nullptr, "4.4e9 N: taken"},
        // The expansion joint, on the joint (component 117). A ply thickness, a convolution
        // height or pitch and a torus radius are divided by: 0 (not given) or 0.001 in
        // (0.0254 mm) and more.
        {kUs, in::ExpJointPlyThickness, 1e-20f, slot::ExpansionJoint,
         "Input 1390 is 1e-20, outside its allowed range (0 or 0.001 to 10000); the value is "
         "not taken and the default stands",
         "a ply of 1e-20 in"},
        {kUs, in::ExpJointPlyThickness, 0.001f, -1, nullptr, "a ply of 0.001 in: taken"},
        {kUs, in::ExpJointPlyThickness, 0.f, -1, nullptr, "0: not given, taken"},
        {kSi, in::ExpJointValue1400, 0.02f, slot::ExpansionJoint,
         "Input 1400 is 0.02, outside its allowed range (0 or 0.0254 to 254000); the value is "
         "not taken and the default stands",
         "a pitch of 0.02 mm"},
        {kUs, in::ExpJointValue1399, -1.f, slot::ExpansionJoint,
         "Input 1399 is -1, outside its allowed range (0 or 0.001 to 10000); the value is not "
         "taken and the default stands",
         "a negative convolution height"},
        {kUs, in::ToroidalRadius, 1e-30f, slot::ExpansionJoint,
         "Input 2901 is 1e-30, outside its allowed range (0 or 0.001 to 10000); the value is "
         "not taken and the default stands",
         "a torus radius of 1e-30 in"},
        // The outer cylinder's thickness and the knuckles and straight flanges: below 0 a code
        // (none of that part).
        {kUs, in::ExpJointOuterCylThk, -1.f, -1, nullptr, "no outer cylinder: taken"},
        {kUs, in::ExpJointOuterCylThk, 1e-20f, slot::ExpansionJoint,
         "Input 1391 is 1e-20, outside its allowed range (0 or 0.001 to 10000); the value is "
         "not taken and the default stands",
         "an outer cylinder 1e-20 in thick"},
        {kUs, in::ExpJointInnerKnuckle, -1.f, -1, nullptr, "no inner knuckle: taken"},
        {kUs, in::ExpJointOuterFlange, 1e30f, slot::ExpansionJoint,
         "Input 1389 is 1e+30, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "a straight flange 1e30 in long"},
        // Plies and convolutions: whole numbers from 1.
        {kUs, in::BellowsPlies, 0.5f, slot::ExpansionJoint,
         "Input 194 is 0.5, outside its allowed range (0 or a whole number 1 to 1e+07); the "
         "value is not taken and the default stands",
         "half a ply"},
        {kUs, in::BellowsConvolutions, 4.f, -1, nullptr, "four convolutions: taken"},
        {kUs, in::BellowsConvolutions, 1e-20f, slot::ExpansionJoint,
         "Input 1395 is 1e-20, outside its allowed range (0 or a whole number 1 to 1e+07); the "
         "value is not taken and the default stands",
         "1e-20 convolutions"},
        // Spring rates: 1e10 lbf/in, 1.75e9 N/mm, 1.8e8 kgf/mm.
        {kUs, in::ExpJointRateNewGiven, 1e30f, slot::ExpansionJoint,
         "Input 1398 is 1e+30, outside its allowed range (0 to 1e+10); the value is not taken "
         "and the default stands",
         "a spring rate of 1e30 lbf/in"},
        {kSi, in::ExpJointRateCorrodedGiven, 1.75e9f, -1, nullptr, "1.75e9 N/mm: taken"},
        {kMetric, in::ExpJointRateCorrodedGiven, -5.f, slot::ExpansionJoint,
         "Input 1383 is -5, outside its allowed range (0 to 1.8e+08); the value is not taken "
         "and the default stands",
         "a negative spring rate"},
        // The joint type: the codes 1 to 9.
        {kUs, in::ExpJointType, 10.f, slot::ExpansionJoint,
         "Input 1377 is 10, outside its allowed range (0 or a whole number 1 to 9); the value "
         "is not taken and the default stands",
         "joint type 10"},
        {kUs, in::ExpJointType, 2.5f, slot::ExpansionJoint,
         "Input 1377 is 2.5, outside its allowed range (0 or a whole number 1 to 9); the value "
         "is not taken and the default stands",
         "joint type 2.5"},
        {kUs, in::ExpJointType, 9.f, -1, nullptr, "joint type 9: taken"},
        {kMetric, in::WindForceGiven, 4.6e8f, 0,
         "Input 334 is 4.6e+08, outside its allowed range (0 to 4.53592e+08); the value is not "
         "taken and the default stands",
         "4.6e8 kgf: refused"},
        // The kinds of no range before: one value of the sweep of huge values (1e30, 3e38)
        // per kind, each of which printed NaN, Inf or 1e15 and more, and the ends of the
        // ranges. Weights: 1e9 lb, 4.5359237e8 kg.
        {kUs, in::FurtherOperatingWeight(1), 1e30f, 0,
         "Input 180 is 1e+30, outside its allowed range (0 to 1e+09); the value is not taken "
         "and the default stands",
         "an added weight of 1e30 lb"},
        {kSi, in::EmptyWeight, 4.5e8f, -1, nullptr, "4.5e8 kg: taken"},
        {kSi, in::EmptyWeight, 4.6e8f, 0,
         "Input 1764 is 4.6e+08, outside its allowed range (0 to 4.53592e+08); the value is not "
         "taken and the default stands",
         "4.6e8 kg: refused"},
        // Densities: 1,000 lb/ft3, 16,000 kg/m3.
        {kUs, in::ShellSideDensityIn, 3e38f, 0,
         "Input 172 is 3e+38, outside its allowed range (0 to 1000); the value is not taken "
         "and the default stands",
         "a fluid density of 3e38 lb/ft3"},
        {kSi, in::TubeSideDensityIn, 13534.f, -1, nullptr, "mercury, 13,534 kg/m3: taken"},
        // Percentages: 0 to 100.
        {kUs, in::BaffleCut, 3e38f, 0,
         "Input 1229 is 3e+38, outside its allowed range (0 to 100); the value is not taken and "
         "the default stands",
         "a baffle cut of 3e38 percent"},
        {kUs, in::BaffleCut, 100.f, -1, nullptr, "100 percent: taken"},
        // Factors: 0 to 100; the seismic and wind factors the reference typed as numbers are
        // factors.
        {kUs, in::AmplificationFactor, 1e30f, 0,
         "Input 1208 is 1e+30, outside its allowed range (0 to 100); the value is not taken and "
         "the default stands",
         "an amplification factor of 1e30"},
        {kUs, in::SpectralSs, 3e38f, 0,
         "Input 1201 is 3e+38, outside its allowed range (0 to 100); the value is not taken and "
         "the default stands",
         "a spectral acceleration of 3e38 g"},
        {kUs, in::ResponseModificationR, 8.f, -1, nullptr, "R = 8: taken"},
        // Angles: -360 to 360 degrees; a saddle's contact angle 0 to 180 (on saddle A).
        {kUs, in::NozzleAngle(1), -400.f, 0,
         "Input 1886 is -400, outside its allowed range (-360 to 360); the value is not taken "
         "and the default stands",
         "a nozzle angle of -400 degrees"},
        {kUs, in::NozzleAngle(3), 360.f, -1, nullptr, "a nozzle at 360 degrees: taken"},
        {kUs, in::SaddleContactAngle, 3e38f, slot::FirstSupport,
         "Input 1343 is 3e+38, outside its allowed range (0 to 180); the value is not taken and "
         "the default stands",
         "a saddle contact angle of 3e38 degrees"},
        {kUs, in::SaddleContactAngle, 120.f, -1, nullptr, "a contact angle of 120 degrees: taken"},
        // Moduli: 1,000 x 10^6 psi, 6,900 x 10^3 N/mm2; expansion coefficients: 1,000 x 10^-6
        // per F, 1,800 x 10^-6 per C.
        {kUs, in::ShellModulusGiven, 1e30f, 0,
         "Input 1289 is 1e+30, outside its allowed range (0 to 1000); the value is not taken "
         "and the default stands",
         "a shell modulus of 1e30 x 10^6 psi"},
        {kSi, in::ShellModulusGiven, 200.f, -1, nullptr, "200 x 10^3 N/mm2: taken"},
        {kUs, in::TshExpansionGiven, 1e30f, 0,
         "Input 1299 is 1e+30, outside its allowed range (0 to 1000); the value is not taken "
         "and the default stands",
         "a tubesheet expansion coefficient of 1e30 x 10^-6 per F"},
        {kSi, in::TshExpansionGiven, 1801.f, 0,
         "Input 1299 is 1801, outside its allowed range (0 to 1800); the value is not taken and "
         "the default stands",
         "1,801 x 10^-6 per C"},
        // Lengths the reference typed otherwise: the lug thickness and the tube projections
        // are offsets (below 0 their code: no lugs, no projection), the saddle extension a
        // length. A lug's thickness, which its capacity is worked from, is 0 or 0.001 in and
        // more, as the walls a formula divides by are.
        {kUs, in::LugThickness, 3e38f, 0,
         "Input 1587 is 3e+38, outside its allowed range (0 or 0.001 to 10000); the value is "
         "not taken and the default stands",
         "a lug 3e38 in thick"},
        {kUs, in::LugThickness, -1.f, -1, nullptr, "no lifting lugs: taken"},
        {kUs, in::FrontTubeProjection, -1.f, -1, nullptr, "no tube projection: taken"},
        {kUs, in::FrontTubeProjection, 3e38f, 0,
         "Input 1136 is 3e+38, outside its allowed range (-10000 to 10000); the value is not "
         "taken and the default stands",
         "a tube projection of 3e38 in"},
        {kUs, in::LugThickness, 1e-30f, 0,
         "Input 1587 is 1e-30, outside its allowed range (0 or 0.001 to 10000); the value is not "
         "taken and the default stands",
         "a lug 1e-30 in thick, which its capacity divides by"},
        {kUs, in::SaddleExtension, 3e38f, 0,
         "Input 1145 is 3e+38, outside its allowed range (0 to 10000); the value is not taken "
         "and the default stands",
         "a saddle extension of 3e38 in"},
        // A given external-pressure factor B is a stress.
        {kUs, in::ExtPressTubeB, 3e38f, 0,
         "Input 240 is 3e+38, outside its allowed range (0 to 1e+06); the value is not taken "
         "and the default stands",
         "a factor B of 3e38 psi"},
        // Areas (the length guard squared), heat-transfer surfaces (1e7 ft2, 929,030 m2),
        // heights (10,000 ft, 3,048 m).
        {kUs, in::AnchorBoltRootArea, 1e30f, 0,
         "Input 1532 is 1e+30, outside its allowed range (0 to 1e+08); the value is not taken "
         "and the default stands",
         "an anchor bolt root area of 1e30 in2"},
        {kSi, in::RequiredArea, 1e6f, 0,
         "Input 115 is 1e+06, outside its allowed range (0 to 929030); the value is not taken "
         "and the default stands",
         "a surface of 1e6 m2"},
        {kSi, in::UnitHeightGiven, 3000.f, -1, nullptr, "a height of 3,000 m: taken"},
        // An ellipsoidal head's ratio D/2h: 0 (the default) or 1 (a hemisphere) to 100, on the
        // cover.
        {kUs, in::FrontCoverEllipseRatio, 1e-30f, slot::FrontCover,
         "Input 260 is 1e-30, outside its allowed range (0 or 1 to 100); the value is not taken "
         "and the default stands",
         "a head 1e30 times as deep as wide"},
        {kUs, in::RearCoverEllipseRatio, 3e38f, slot::RearCover,
         "Input 310 is 3e+38, outside its allowed range (0 or 1 to 100); the value is not taken "
         "and the default stands",
         "an ellipse ratio of 3e38"},
        {kUs, in::ShellCoverEllipseRatio, 1.f, -1, nullptr, "a hemispherical ratio: taken"},
        // A number of no unit: within the count guard of either sign.
        {kUs, in::ShellSideFilmCoefficient, 1e30f, 0,
         "Input 164 is 1e+30, outside its allowed range (-1e+07 to 1e+07); the value is not "
         "taken and the default stands",
         "a film coefficient of 1e30"},
        // Location codes along the unit: 0 to 10, on saddle A, saddle B and the joint.
        {kUs, in::SaddleALocation, 1e30f, slot::FirstSupport,
         "Input 1308 is 1e+30, outside its allowed range (0 to 10); the value is not taken and "
         "the default stands",
         "saddle A at location code 1e30"},
        {kUs, in::SaddleBLocation, 10.5f, slot::FirstSupport + 1,
         "Input 1309 is 10.5, outside its allowed range (0 to 10); the value is not taken and "
         "the default stands",
         "saddle B beyond the rear end"},
        {kUs, in::ExpJointValue1378, 3e38f, slot::ExpansionJoint,
         "Input 1378 is 3e+38, outside its allowed range (0 to 10); the value is not taken and "
         "the default stands",
         "the expansion joint at location code 3e38"},
        {kUs, in::SaddleALocation, 3.5f, -1, nullptr, "saddle A at 3.5: taken"},
        // The gasket factor m (0 to 10) and seating stress y (0 to 100,000 psi, 690 N/mm2, 70
        // kgf/mm2) of a body flange's gasket, on the flange (index 2: flange 17), and of the
        // pass-partition ribs.
        {kUs, in::FlangeInput(in::GasketValue10Array, 2), 3e38f, slot::FrontCoverFlange,
         "Input 3416 is 3e+38, outside its allowed range (0 to 10); the value is not taken and "
         "the default stands",
         "a gasket factor m of 3e38"},
        {kUs, in::FlangeInput(in::GasketValue10Array, 2), 6.5f, -1, nullptr, "m = 6.5: taken"},
        {kUs, in::FlangeInput(in::GasketValue11Array, 2), 1e30f, slot::FrontCoverFlange,
         "Input 3426 is 1e+30, outside its allowed range (0 or 10 to 100000); the value is not "
         "taken and the default stands",
         "a seating stress y of 1e30 psi"},
        {kUs, in::FlangeInput(in::GasketValue11Array, 6), 26000.f, -1, nullptr, "y = 26,000 psi: taken"},
        {kMetric, in::FlangeInput(in::GasketValue11Array, 6), 71.f, slot::RearCoverFlange,
         "Input 3430 is 71, outside its allowed range (0 or 0.007 to 70); the value is not taken "
         "and the default stands",
         "y = 71 kgf/mm2"},
        {kUs, in::FlangeInput(in::GasketValue11Array, 2), 1e-30f, slot::FrontCoverFlange,
         "Input 3426 is 1e-30, outside its allowed range (0 or 10 to 100000); the value is not "
         "taken and the default stands",
         "a seating stress y of 1e-30 psi, which the width against crushing divides by"},
        {kUs, in::FlangeInput(in::GasketValue11Array, 2), 200.f, -1, nullptr, "y = 200 psi, soft rubber: taken"},
        {kUs, in::SupportValue963, 11.f, 0,
         "Input 963 is 11, outside its allowed range (0 to 10); the value is not taken and the "
         "default stands",
         "a rib gasket factor of 11"},
        // A cone's half-apex angle: 0 (the default angle) or above 0 to 90 degrees, on the
        // cone (a negative angle was taken as not given, and the default designed without a
        // word); a cone above 60 degrees is taken here and refused by the design's own Error.
        {kUs, in::FrontConeAngleGiven, -45.f, slot::FrontCover,
         "Input 261 is -45, outside its allowed range (0 to 90); the value is not taken and the "
         "default stands",
         "a front cone of -45 degrees"},
        {kUs, in::RearConeAngleGiven, -60.f, slot::RearCover,
         "Input 311 is -60, outside its allowed range (0 to 90); the value is not taken and the "
         "default stands",
         "a rear cone of -60 degrees"},
        {kSi, in::ShellCoverConeAngleGiven, 120.f, slot::ShellCover,
         "Input 361 is 120, outside its allowed range (0 to 90); the value is not taken and the "
         "default stands",
         "a shell cover cone of 120 degrees"},
        {kUs, in::ConeAngleGiven, -1e-30f, slot::KettleReducer,
         "Input 411 is -1e-30, outside its allowed range (0 to 90); the value is not taken and "
         "the default stands",
         "a kettle reducer of -1e-30 degrees"},
        {kUs, in::FrontConeAngleGiven, 89.f, -1, nullptr,
         "89 degrees: taken (the design refuses it by its own Error)"},
        {kUs, in::RearConeAngleGiven, 45.f, -1, nullptr, "45 degrees: taken"},
    };
    return c;
}

// A fresh run of a job in `units` whose input `id` holds `value`.
Engine& withValue(test::RunTree& tree, float units, long id, float value) {
    Engine& e = *tree.e;
    e.beginRun();
    e.input.cell(in::UnitSystem) = units;
    e.input.cell(id) = value;
    return e;
}

TEST(InputRange, ValuesOutsideTheirRangeAreNotTaken) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(test::caseTrace(c.why, "the allowed ranges of the inputs", {}));
        test::RunTree tree;
        Engine& e = withValue(tree, c.units, c.id, c.value);
        e.input.given(c.id) = 1.f;
        e.run.rc(rc::CurrentComponent) = 7.f;
        screenInputRanges(e);
        EXPECT_EQ(e.run.rc(rc::CurrentComponent), 7.f) << "the current component is kept";
        if (c.component < 0) {
            EXPECT_EQ(e.input.cell(c.id), c.value) << "taken as given";
            EXPECT_FALSE(test::posted(e, code::msgno::InputOutOfRange));
            EXPECT_FALSE(tree.host.logged("outside its allowed range"));
            continue;
        }
        EXPECT_EQ(e.input.cell(c.id), 0.f) << "cleared";
        EXPECT_EQ(e.input.given(c.id), 0.f) << "no longer given";
        EXPECT_TRUE(test::posted(e, code::msgno::InputOutOfRange, c.component));
        EXPECT_TRUE(tree.host.logged(c.log)) << c.log;
    }
}

// A design pressure outside its range is not replaced by the default, which would design and
// test the side at 0: the cell keeps the value, an Error on the unit (component 0) names the
// input and the value, the status log says the run stops, and the input is refused.
TEST(InputRange, ADesignPressureOutsideItsRangeStopsTheRun) {
    struct Refused {
        float units;
        long id;
        float value;
        const char* line;  // the results file's message line
        const char* log;
        const char* why;
    };
    const std::vector<Refused> refused = {
        {kUs, in::ShellSideDesignPressure, -150.f,
         "Message,Error;3160; 0;7.000000; 0;-150.000000; 0,0\n",
         "Input 7 is -150, outside its allowed range (0 to 1e+06); a design pressure that cannot "
         "be taken stops the run",
         "design pressure -150 psi, shell side"},
        {kUs, in::TubeSideDesignPressure, -150.f,
         "Message,Error;3160; 0;8.000000; 0;-150.000000; 0,0\n",
         "Input 8 is -150, outside its allowed range (0 to 1e+06); a design pressure that cannot "
         "be taken stops the run",
         "design pressure -150 psi, tube side"},
        {kSi, in::TubeSideDesignPressure, 69001.f,
         "Message,Error;3160; 0;8.000000; 0;69001.000000; 0,0\n",
         "Input 8 is 69001, outside its allowed range (0 to 69000); a design pressure that cannot "
         "be taken stops the run",
         "69,001 bar"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(test::caseTrace(c.why, "the allowed ranges of the inputs", {}));
        test::RunTree tree;
        Engine& e = withValue(tree, c.units, c.id, c.value);
        const std::string lines = test::messagesOf(tree, [&] { screenInputRanges(e); });
        EXPECT_EQ(lines, c.line);
        EXPECT_EQ(e.input.cell(c.id), c.value) << "kept: no default stands in";
        EXPECT_TRUE(e.run.inputFatal) << "the run stops";
        EXPECT_TRUE(tree.host.logged(c.log)) << c.log;
    }
}

// Two values not taken on one component (the shell's length and allowance): each has its
// warning line in the results file, though the poster keeps one message of a number per
// component.
TEST(InputRange, EveryValueNotTakenHasItsWarningLine) {
    test::RunTree tree;
    Engine& e = *tree.e;
    e.beginRun();
    e.input.cell(in::UnitSystem) = kUs;
    e.input.cell(in::ShellSideCorrosion) = 20000.f;
    e.input.cell(in::ShellCylinderLength) = 1e30f;
    const std::string lines = test::messagesOf(tree, [&] { screenInputRanges(e); });
    EXPECT_EQ(lines,
              "Message,Warning;3013; 1;13.000000; 0;20000.000000; 0,0\n"
              "Message,Warning;3013; 1;457.000000; 0;1000000015047466219876688855040.000000; 0,0\n");
}

// A key of the input phase that the job gave as zero holds its mark -1, which is kept; the
// same key given as -1 by the job itself is a value below its range.
TEST(InputRange, AKeyGivenAsMinusOneIsNotTakenForAZero) {
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "-1 given by the job" : "0 given by the job (the mark -1)");
        test::RunTree tree;
        Engine& e = *tree.e;
        e.beginRun();
        e.input.cell(in::UnitSystem) = kUs;
        e.input.cell(in::TubeSideCorrosion) = -1.f;
        if (own) e.input.keysGivenMinusOne.push_back(in::TubeSideCorrosion);
        screenInputRanges(e);
        EXPECT_EQ(e.input.cell(in::TubeSideCorrosion), own ? 0.f : -1.f);
        EXPECT_EQ(test::posted(e, code::msgno::InputOutOfRange, slot::FrontCylinder), own);
    }
}

// A load at or below -1e35 is a blank field of the job: no load. The cell is cleared (a later
// step never reads the mark as a force of -3e38), without a warning: a blank is no error.
TEST(InputRange, ABlankLoadFieldIsNoLoad) {
    const struct {
        long id;
        float value;
        const char* why;
    } blanks[] = {
        {2941, -1e36f, "a blank yield strength or shear force field"},
        {3804, -1e35f, "nozzle D's axial force at the mark itself"},
        {3804, -3e38f, "nozzle D's axial force far below it"},
    };
    for (const auto& c : blanks) {
        SCOPED_TRACE(c.why);
        test::RunTree tree;
        Engine& e = withValue(tree, kUs, c.id, c.value);
        e.input.given(c.id) = 1.f;
        const std::string lines = test::messagesOf(tree, [&] { screenInputRanges(e); });
        EXPECT_EQ(lines, "");
        EXPECT_EQ(e.input.cell(c.id), 0.f) << "no load";
        EXPECT_EQ(e.input.given(c.id), 0.f);
    }
}

// A checked coded input takes only the codes of its table (the job-input reference): another
// value, a fraction or far beyond any code, is not taken as a value outside a range is not;
// Warning 3013 on the unit names the input and the value, the status log names the codes,
// and the default stands.
TEST(InputRange, ACodeOutsideItsTableIsNotTaken) {
    const std::string orientation =
        ", not a code of its table \"Orientation\" (1 horizontal, 2 vertical); the value is not taken "
        "and the default stands";
    const struct {
        long id;
        float value;
        std::string log;  // empty: a code, taken
    } cases[] = {
        {in::VesselOrientation, 3.f, "Input 209 is 3" + orientation},
        {in::VesselOrientation, 0.5f, "Input 209 is 0.5" + orientation},
        {in::VesselOrientation, 3.7f, "Input 209 is 3.7" + orientation},
        {in::VesselOrientation, 1000.f, "Input 209 is 1000" + orientation},
        {in::VesselOrientation, 1e7f, "Input 209 is 1e+07" + orientation},
        {in::VesselOrientation, 2.f, ""},
        {in::RearHeadType, 1e30f,
         "Input 202 is 1e+30, not a code of its table \"Rear head (TEMA letter)\" (1 L, 2 M, 3 N, 4 P, "
         "5 S, 6 T, 7 U, 8 W); the value is not taken and the default stands"},
        {in::RearHeadType, -1e30f, "Input 202 is -1e+30, not a code of its table \"Rear head (TEMA letter)\""},
        {in::RearHeadType, 7.f, ""},
        {in::CladdingOption, 1e7f,
         "Input 185 is 1e+07, not a code of its table \"Credit of the cladding (input 185)\" (1 credit, 2 "
         "no credit); the value is not taken and the default stands"},
        {in::CladdingOption, 2.f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("input " + std::to_string(c.id) + " = " + inputValueText(c.value));
        test::RunTree tree;
        Engine& e = withValue(tree, kUs, c.id, c.value);
        e.input.given(c.id) = 1.f;
        const std::string lines = test::messagesOf(tree, [&] { screenInputRanges(e); });
        if (c.log.empty()) {
            EXPECT_EQ(lines, "");
            EXPECT_EQ(e.input.cell(c.id), c.value) << "a code: taken";
            continue;
        }
        EXPECT_EQ(lines.rfind("Message,Warning;3013; 0;" + std::to_string(c.id) + ".000000; 0;", 0), 0u) << lines;
        EXPECT_EQ(e.input.cell(c.id), 0.f) << "the default stands";
        EXPECT_EQ(e.input.given(c.id), 0.f);
        EXPECT_TRUE(tree.host.logged(c.log)) << c.log;
    }
}

// The line's three forms of a range.
TEST(InputRange, TheStatusLineNamesTheRange) {
    const float open = std::numeric_limits<float>::infinity();
    EXPECT_EQ(inputRangeNote(1152, 17.f, 0.f, 16.f),
              "Input 1152 is 17, outside its allowed range (0 to 16); the value is not taken and "
              "the default stands");
    EXPECT_EQ(inputRangeNote(7, -150.f, 0.f, open),
              "Input 7 is -150, outside its allowed range (at least 0); the value is not taken "
              "and the default stands");
    EXPECT_EQ(inputRangeNote(554, 1e30f, -open, 10000.f),
              "Input 554 is 1e+30, outside its allowed range (at most 10000); the value is not "
              "taken and the default stands");
}

}  // namespace inputrange_test
}  // namespace
}  // namespace kalvo
