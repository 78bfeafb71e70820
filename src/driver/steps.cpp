/*
 * Builds the two tables of callable steps that the calculation and output sections work through,
 * binding each entry to the routine of its area. No step runs here, and the order of the
 * assignments has no bearing on the order of the calls. A routine with another signature, or with
 * a follow-up that belongs to it, is wrapped in a lambda. Both tables are returned by value, so a
 * caller can replace single entries before passing one on.
 */
#include "driver/steps.h"

#include "bundle/dimensions.h"
#include "bundle/steps.h"
#include "closing/steps.h"
#include "extpress/steps.h"
#include "flanges/steps.h"
#include "input/changecodes.h"
#include "input/steps.h"
#include "localloads/steps.h"
#include "materials/steps.h"
#include "nozzles/steps.h"
#include "report/summary/summary.h"
#include "component_report/reports.h"
#include "shell/steps.h"
#include "supports/steps.h"
#include "engine.h"
#include "tubesheets/tema/steps.h"

namespace kalvo {

// An entry without a line here stays an empty std::function, and calling it throws
// std::bad_function_call.
CalcSteps defaultSteps() {
    CalcSteps s;
    s.V_CHANGE = V_CHANGE;
    s.V_ASSIGN = V_ASSIGN;
    s.MEAS = MEAS;
    s.V_PLSET = V_PLSET;
    s.V_SETMEA = V_SETMEA;
    s.V_JESET = V_JESET;
    s.V_WARN = V_WARN;
    s.V_PROPDM = V_PROPDM;
    s.V_GENSET = V_GENSET;
    s.V_RTSET = V_RTSET;
    s.V_NZSET = V_NZSET;
    s.V_FLSET = V_FLSET;
    s.V_ANSI = V_ANSI;
    s.BKMATL = BKMATL;

    // V_SHELL takes a second argument that a Step has no place for, so the lambda supplies
    // V_IFHFL.
    s.V_SHELL = [](Engine& e) { V_SHELL(e, V_IFHFL); };
    s.V_CONES = V_CONES;
    s.TUBES = TUBES;
    s.V_FRHEAD = V_FRHEAD;
    s.V_REHEAD = V_REHEAD;
    s.V_BUNDLE = V_BUNDLE;
    s.V_FLGS = V_FLGS;
    // The backing ring is settled within the same step, so a replacement of this entry drops both
    // calls.
    s.V_TUBSHT = [](Engine& e, std::int64_t& feedback) {
        V_TUBSHT(e, feedback);
        settleBevelledBackingRing(e);
    };
    s.V_OVRDIM = V_OVRDIM;
    s.V_SUPDIM = V_SUPDIM;
    s.V_NOZZLS = V_NOZZLS;
    s.V_FITLOC = V_FITLOC;
    s.V_NZLDET = V_NZLDET;
    s.V_WRCGEN = V_WRCGEN;
    s.NZLFIT = NZLFIT;
    s.V_NOZELV = V_NOZELV;

    s.BAFHOL = BAFHOL;
    s.V_MSCDIM = V_MSCDIM;
    s.V_MASS2 = V_MASS2;
    s.V_WINDQU = V_WINDQU;
    s.V_VERSUP = V_VERSUP;
    s.V_CMBLOD = V_CMBLOD;
    s.V_ZICANA = V_ZICANA;
    s.SADSIZ = SADSIZ;
    s.SADDV2 = SADDV2;
    s.RateTubesheetsOnLoadCases = RateTubesheetsOnLoadCases;
    s.PWHTCK = PWHTCK;
    s.V_MNDTMP = V_MNDTMP;
    s.TESTPR = TESTPR;
    s.V_LIFTGE = V_LIFTGE;
    s.V_DCLOSE = V_DCLOSE;
    s.ENDCHK = ENDCHK;
    s.USRCHK = USRCHK;
    s.LAYSAV = LAYSAV;
    s.FLGATT = FLGATT;
    s.SUMCHK = SUMCHK;
    s.ENCHK = ENCHK;
    return s;
}

OutputSteps defaultOutputSteps() {
    OutputSteps s;
    s.V_CHANGE = V_CHANGE;
    s.NZTAGS = NZTAGS;
    s.RESMAT = RESMAT;
    s.RESDES = RESDES;
    s.RESCYL = RESCYL;
    s.RESKET = RESKET;
    s.RESNOZ = RESNOZ;
    s.RESNZF = RESNZF;
    s.RESDOM = RESDOM;
    s.RESBFL = RESBFL;
    s.RESTSH = RESTSH;
    s.RESEXJ = RESEXJ;
    s.RESSAD = RESSAD;
    s.RESSAC = RESSAC;
    s.RESLUG = RESLUG;
    s.RESFIT = RESFIT;
    s.RESLEN = RESLEN;
    s.RMAWP = RMAWP;
    s.EXMAWP = EXMAWP;
    s.RMDMT = RMDMT;
    s.RHYDT = RHYDT;
    s.RFSTRN = RFSTRN;
    s.RMAIN = RMAIN;
    s.FLDE = FLDE;
    // The cast names the wanted signature, which std::function cannot deduce from an overloaded
    // name.
    s.TSDE = static_cast<void (*)(Engine&, std::string_view, std::int32_t)>(TSDE);
    s.RNOZZ = RNOZZ;
    s.RVSUP = RVSUP;
    s.RSADV2 = RSADV2;
    s.RSADCO = RSADCO;
    s.RWIND = RWIND;
    s.RLUGS = RLUGS;
    return s;
}

}  // namespace kalvo
