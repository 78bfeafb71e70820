#pragma once
// The constants by which the unit is weighed: the weight density of steel that stands in
// where the material data give none, the gravity that turns a mass density into a weight
// density in SI jobs, the blank factors of formed covers, the bolt bosses of body flanges and
// the fin heights of low-fin tubes. The weights step and the skirt's
// own weighing read the same values.

#include "core/codes.h"
#include "core/slots.h"

namespace kalvo::weighing {

// Default weight density of steel by unit system: lb/in3 (US customary), N/mm3 (SI),
// kg/mm3 (metric, where weights are in kilograms).
inline constexpr float kSteelUs = 0.283f;
inline constexpr float kSteelSi = 7.698495e-5f;
inline constexpr float kSteelMetric = 7.85e-6f;
constexpr float defaultSteelDensity(long unitSystem) {
    if (unitSystem == code::value(code::UnitSystem::SI)) return kSteelSi;
    if (unitSystem == code::value(code::UnitSystem::Metric)) return kSteelMetric;
    return kSteelUs;
}

// Standard gravity, m/s2: a mass density of the material data (kg) times it is a weight
// density in newtons.
inline constexpr float kGravity = 9.807f;

// Formed covers weighed from the blank they are pressed from: the blank is a disc of
// diameter D + a (a = 4 in for the dished covers other than the spherically dished and the
// hemispherical one, 0 otherwise) and weighs k (D + a)^2 t rho, k by the cover's type code.
inline constexpr float kEllipsoidalBlank = 1.09f;     // type 2
inline constexpr float kTorisphericalBlank = 1.082f;  // type 3
inline constexpr float kSphericalBlank = 0.918f;      // type 5, spherically dished
inline constexpr float kHemisphericalBlank = 1.571f;  // type 7
inline constexpr float kFlatBlank = 0.7854f;          // any other type: pi/4
inline constexpr float kCoverBlankAllowanceIn = 4.f;  // in
constexpr float coverBlankFactor(long typeCode) {
    switch (typeCode) {
        case code::value(code::Shape::Ellipsoidal):
            return kEllipsoidalBlank;
        case code::value(code::Shape::Torispherical):
            return kTorisphericalBlank;
        case code::value(code::Shape::SphericallyDished):
            return kSphericalBlank;
        case code::value(code::Shape::Hemispherical):
            return kHemisphericalBlank;
        default:
            return kFlatBlank;
    }
}
// Whether the blank of a cover of this type code carries the allowance a.
constexpr bool coverBlankAllowance(long typeCode) {
    return typeCode > code::value(code::Shape::Cylinder) &&
           typeCode != code::value(code::Shape::SphericallyDished) &&
           typeCode != code::value(code::Shape::Hemispherical);
}

// Body flanges 17 to 23: the ring weighs 10 % more for its bolt bosses and facing; its hub
// is the wall of the cylinder it is welded to.
inline constexpr float kBodyFlangeFactor = 1.1f;
constexpr long bodyFlangeHubCylinder(long flangeSlot) {
    constexpr long kHub[] = {slot::FrontCylinder,     slot::RearCylinder, slot::FrontCylinder,
                             slot::RearCylinder,      slot::Shell,        slot::Shell,
                             slot::ShellCoverCylinder};
    return kHub[flangeSlot - slot::FirstBodyFlange];
}

// Low-fin tubes: the fin height by the number of fins per unit length. Up to one fin per
// unit length the tube is plain (no fin); more fins take 0.0625 in, from 28 fins per inch
// 0.037 in, from 30 fins per inch 0.032 in. In millimetre jobs the heights are times 25.4
// and the counts times 39 (fins per metre).
inline constexpr float kPlainTubeFins = 1.f;
inline constexpr float kFinHeightCoarse = 0.0625f;  // in
inline constexpr float kFinsFine = 28.f;            // per inch
inline constexpr float kFinHeightFine = 0.037f;     // in
inline constexpr float kFinsFiner = 30.f;           // per inch
inline constexpr float kFinHeightFiner = 0.032f;    // in
inline constexpr float kFinLengthFactorMm = 25.4f;  // fin height, in -> mm
inline constexpr float kFinCountFactorMm = 39.f;    // fins per inch -> per metre

// The fin height of a tube with `fins` fins per unit length, in the job's length unit
// (`unitSystem` above 1: millimetres and fins per metre).
constexpr float finHeight(float fins, long unitSystem) {
    const bool mm = unitSystem > code::value(code::UnitSystem::UsCustomary);
    const float length = mm ? kFinLengthFactorMm : 1.f;
    const float count = mm ? kFinCountFactorMm : 1.f;
    float h = 0.f;
    if (fins > kPlainTubeFins) h = kFinHeightCoarse;
    if (fins >= kFinsFine * count) h = kFinHeightFine;
    if (fins >= kFinsFiner * count) h = kFinHeightFiner;
    return h * length;
}

}  // namespace kalvo::weighing
