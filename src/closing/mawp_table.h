#pragma once
// The MAWP table of the detailed report and of the results: one row per pressure-bearing
// component slot with its design and ambient temperature, allowable stress and maximum
// allowable pressure (MAWP hot, MAP cold), its side and a mark on the rows whose pressure
// is the lowest of their side. The report pages (RMAWP) and the summary results (EXMAWP)
// are built from the same rows and minima, so both mark the same rows. The writers
// themselves are declared in closing/steps.h.

#include <string>
#include <string_view>
#include <vector>

#include "closing/slotside.h"
#include "core/codes.h"

namespace kalvo {

struct Engine;

// A row of the table: the slot whose values it shows and the slot whose name it carries
// (the second pressure entries 121 to 125 follow the row of their component and carry its
// name), and the side class that decides its letter and marks.
struct MawpRow {
    long slot;
    long nameSlot;
    code::SideClass side;
    // The component was not designed: a value its material lacks (materials/missing.h). Its
    // row prints NotDesignedText for both pressures, takes no mark and no part in the minima.
    bool notDesigned;
};

// The lowest MAWP and MAP of each side (stress unit); kNoMinimum where the side has none.
struct MawpMinima {
    static constexpr float kNoMinimum = 999999.f;
    float shellMawp = kNoMinimum, tubeMawp = kNoMinimum;
    float shellMap = kNoMinimum, tubeMap = kNoMinimum;
    // A pressure part of the side was left undesigned: the side has no lowest MAWP or MAP
    // (the minima stay at kNoMinimum and no row is marked), it prints N/D.
    bool shellNotDesigned = false, tubeNotDesigned = false;
};

struct MawpTable {
    MawpMinima minima;
    std::vector<MawpRow> rows;
    float factor = 1.f;    // F: stress unit to pressure unit (1, 10, 100)
    bool merged = false;   // a unit without a tube bundle: one side, every mark "*"
};

// The minima of both sides and the rows of the table, in slot order.
MawpTable BuildMawpTable(const Engine& e);

// The component whose row a MAWP store entry belongs to: the slot itself, or for a second
// pressure entry (121 to 125) the component it follows.
long MawpEntryComponent(long s);

// The mark of a row's pressure (MAWP with the MAWP minima, MAP with the MAP minima): "*"
// when it is the lowest of the shell side, "+" when it is the lowest of the tube side ("*"
// when the sides are merged), else a blank.
char MawpMark(const MawpTable& t, code::SideClass side, float pressure, float shellMinimum,
              float tubeMinimum);

// The texts of the table in the summary vocabulary set: the side letter of a side class
// (shell or tube side; a blank for any other) and the text that stands for a pressure
// the component does not have.
char SideLetter(const Engine& e, code::SideClass side);
std::string_view MissingPressureText(const Engine& e);

// The name a row carries (24 characters): the component's; the opening of a nozzle part
// without a pad is named as the part's opening ("Nozzle S1, opening").
std::string MawpRowName(const Engine& e, const MawpRow& row);

}  // namespace kalvo
