#pragma once
// Low-fin tube geometry: the diameter at the root of the fins and the wall under the fins
// of a finned tube, from two catalogues of standard low-fin tubes or a default rule.

namespace kalvo {

struct Engine;

// The answer of a catalogue lookup, in inches.
enum class FinStatus { Found, NotFound, OutsideBands };
struct FinLookup {
    FinStatus status = FinStatus::NotFound;
    float root = 0.f;       // root diameter
    float wallUnder = 0.f;  // wall under the fins
};

// FINTBA: first family (tube kinds 8 to 18), 19, 26 and 40 fins per inch. Diameter, wall,
// fin height and the inside diameter handed in are in inches; an inside diameter of 0
// takes the catalogue entry's inside flow area. Posts message 874 (Warning) for a diameter
// outside its bands.
FinLookup FINTBA(Engine& e, float od, float wall, float finsPerInch, float finHeight,
                 float insideDiameter);
// FINTBB: second family (tube kinds 3 to 7), 26, 28, 30 and 36 fins per inch and one
// 43-fin tube; message 874 as FINTBA.
FinLookup FINTBB(Engine& e, float od, float wall, float finsPerInch);

// FINGEO: root diameter and wall under the fins of a tube of the kind in (41, 20), in the
// job's length unit (fin density in fins per inch). Every call starts afresh.
struct FinGeometry {
    float root = 0.f;
    float wallUnder = 0.f;
};
FinGeometry FINGEO(Engine& e, float od, float wall, float finsPerInch, float finHeight);

}  // namespace kalvo
