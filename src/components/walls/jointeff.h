#pragma once
// Weld joint efficiency of a shell component: the efficiencies of the longitudinal and
// circumferential butt joints by the radiography class (UW-12: 1.00 / 0.85 / 0.70 for
// double-welded joints with full / spot / no radiography, 0.90 / 0.80 / 0.65 with a
// backing strip), the radiography that the thickness or the material makes mandatory, and
// the check whether the shell needs a welded seam at all; the wall material data and the
// cladding that the cylinder and head walls share.

#include <cstdint>

namespace kalvo {

struct Engine;

struct JointEfficiency {
    float e = 0.f;        // longitudinal joints
    float ec = 0.f;       // circumferential joints
    bool forced = false;  // full radiography made mandatory by the thickness or the material
};

// Joint efficiency of component `component` of material `material` (0: no material data)
// with radiography class `radiography` (1 none, 2 spot, 3 full; raised to 2 by a cladding
// and to 3 when full radiography is mandatory). `jointType` is 0 for a cylinder and the
// head type code for a head (code::Shape); `seamFlag` 1 says the caller's part may be
// seamless; a positive `givenE` replaces the longitudinal efficiency found; `thickness`
// is the wall that the mandatory radiography rules test (0: only the rules without a
// thickness limit). Writes the component's radiography record (column 22 of its slot + 39)
// and the side's radiography class; posts messages 683, 846 and 847 (and 924 through
// SEAMCK).
JointEfficiency JNTE(Engine& e, long material, float& radiography, long jointType, float seamFlag,
                     float givenE, long component, float thickness);

// Whether the shell (component 1) of material type index `typeIndex` and class
// `materialClass` needs a welded seam: a pipe longer than the stock pipe length, a plate
// shell wider or longer than one stock plate (a type index without a stock plate size
// always needs one); other classes never. Posts note 924 when the current component is
// the shell and it needs a seam.
bool SEAMCK(Engine& e, long typeIndex, long materialClass);

// The thickness limit of the joint rules where the material data name none.
inline constexpr float kNoThicknessLimit = 9999.f;

// The general data of a material that a wall design reads first: its class, its type index
// and the thickness limit above which the joint rules raise the radiography class
// (kNoThicknessLimit where the data name none). Read at temperature T, which the material
// lookup may convert in place; the whole block stays in e.materials.matProp.
struct WallMaterialData {
    long cls = 0;
    long type = 0;
    float thicknessLimit = 0.f;
};
WallMaterialData wallMaterialData(Engine& e, float material, float& T);

// Word 1 of a material property (PROP code `code` of `material` at T, thickness, size).
float propWord1(Engine& e, std::int64_t code, float material, float T, float thickness = 0.f,
                float size = 0.f);

// The cladding of the wall of component s at temperature T, on the shell side or the tube
// side: the side's cladding option, and with cladding switched on, a cladding material's
// allowable stress (kept in the component's cladding-stress cell and handed back in
// `stress`; the corrosion allowance then goes to 0, the cladding carrying it) and the
// cladding thickness (also taken when the option credits no cladding). What the cladding
// does not set is left as the caller had it.
struct WallCladding {
    int option = 0;
    float& stress;     // allowable stress of the cladding
    float& allowance;  // corrosion allowance of the wall
    float& thickness;  // cladding thickness
    bool stressTaken = false;  // a cladding material gave its stress
};
void wallCladding(Engine& e, long s, bool shellSide, float T, WallCladding& clad);

}  // namespace kalvo
