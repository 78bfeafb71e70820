#pragma once
// The rules of the bundle geometry step that stand on their own: the default wall of a shell
// nozzle neck, the tie-rod and spacer groups, the tube wall needed before U-bending and the
// tube hole clearance handed to the tube layout component. Lengths in the calculation's
// length unit.

#include <array>

namespace kalvo {

struct Engine;
struct TubeLayout;

// A nozzle neck's bore and wall.
struct NozzleBore {
    float bore = 0.f;
    float wall = 0.f;
};

// NZWALL: the default wall of a nozzle neck by its outside diameter and the bore it leaves.
// `unitSystem` is the layout and printing unit system (1 inches, else millimetres).
NozzleBore NZWALL(float od, float unitSystem);

// The bore of a shell nozzle in the nozzle lists: the given bore (wall 0); else, with a
// positive wall, the outside diameter less twice the wall; else by NZWALL.
NozzleBore shellNozzleBore(float od, float wall, float givenBore, float unitSystem);

// The two length groups of the tie rods: the first holds count / 2 + 1 (in real arithmetic,
// so five rods give 3.5 and 1.5), the second the rest.
struct TieRodGroups {
    float first = 0.f, second = 0.f;
};
TieRodGroups tieRodGroups(float count);

// The spacers: n = baffles / 2 (truncated); the first group (tie rods + first tie-rod group
// - 2) x n spacers of twice the baffle spacing, the second 2 x baffles of one spacing.
struct SpacerGroups {
    float firstCount = 0.f, firstLength = 0.f;
    float secondCount = 0.f, secondLength = 0.f;
    float total = 0.f;
};
SpacerGroups spacerGroups(float baffles, float tieRods, float firstTieRodGroup, float spacing);

// The tube wall needed before bending: t (do / 4R + 1) + c for the required wall t, the tube
// OD do, the bend radius R and the allowance c. No check (0) when R is not positive.
float wallBeforeBending(float required, float tubeOD, float bendRadius, float allowance);

// The diametral clearance of tube and baffle hole handed to the layout component: 1/64 in,
// 1/32 in for tubes of 1.26 in or more or for twice the baffle spacing up to 36 in; baffle
// types 7 and 8 the pitch less the tube OD less 1/16 in (0.1172 in for tubes above 0.8 in);
// type 6 none. `f` is the length factor (1 or 25.4).
float holeClearance(float tubeOD, float pitch, float spacing, long bafType, float f);

// One entry of a shell nozzle list.
struct ShellNozzle {
    long function = 0;     // 1 inlet, 2 outlet, other codes as given
    long orientation = 0;  // 1 for 0 degrees (and any angle not listed), 2 for 90, 3 for 180,
                           //   4 for 270, 5 for 360
    float bore = 0.f, wall = 0.f;
};

// The shell nozzles of the nozzle slots 61 to 70 and 71 to 80 (location code strictly
// between 2.5 and 7.5), in slot order, and the outside diameters of the inlet nozzles.
struct ShellNozzleLists {
    static constexpr long kRoom = 10;
    std::array<ShellNozzle, kRoom> first{}, second{};
    long firstCount = 0, secondCount = 0;
    float inletOD = 0.f;        // the inlet nozzle of slots 61 to 70 (0: none)
    float secondInletOD = 0.f;  // the inlet nozzle of slots 71 to 80 (0: none)
};

// The shell nozzle lists. A function code of 0 in slots 61 to 70 becomes 1 for the first
// listed nozzle and 2 for the later ones; an inlet (1) or outlet (2) sets the layout's inlet
// or outlet bore (outside diameter less twice the wall column) and orientation angle.
ShellNozzleLists shellNozzleLists(Engine& e, TubeLayout& b);

}  // namespace kalvo
