#pragma once
// The floating tubesheet report (ASME UHX-14 analysis) inside its area: the two forms share
// one head and one first page, which differ in a few items.

#include <cstdint>
#include <string_view>

namespace kalvo {

struct Engine;
struct FloatRptState;

namespace uhxreport {

enum class FloatForm { Div1, Div2 };

// The arguments of one call, as the tubesheet section passes them.
struct FloatCall {
    FloatForm form = FloatForm::Div2;
    std::string_view pageCode;
    long tubesheet = 11;  // 11 the stationary, 12 the floating tubesheet
    std::int64_t nameFlag = 1;
};

// The heading name of the tubesheet: its component name, or the fixed text of the summary
// vocabulary when the caller does not ask for the name.
std::string_view floatHeadingName(Engine& e, const FloatCall& call);

// The first data page (design data and materials), followed by its page-end step.
void floatFirstPage(Engine& e, FloatRptState& st, const FloatCall& call);

// The load-case tables of both forms: the tubesheet check of every load case, the tube
// stresses, the tube, shell and channel stresses and the elastic-plastic page, each where
// the configuration has it.
void floatCaseTables(Engine& e, FloatRptState& st, const FloatCall& call);

// The Division 2 form's first calculation pages: the rest of the tubesheet data and the
// steps from the effective diameter to the effective pressure Pe.
void floatDiv2FirstSteps(Engine& e, FloatRptState& st, const FloatCall& call);

// The Division 2 form's steps after Pe: the radial differential thermal expansion, the
// moment terms and Q2, the bending and shear stresses, then (by the configuration) the tube
// stresses, the joint load, the tube buckling and the shell and channel stresses.
void floatDiv2Stresses(Engine& e, FloatRptState& st, const FloatCall& call);

// The tubesheet data that the first page leaves out, the same page in both forms under the
// form's key.
void floatTubesheetData(Engine& e, const FloatCall& call, std::string_view key);

// The warning on an effective ligament efficiency outside the range the procedure holds for,
// posted for the tubesheet reported.
void floatLigamentCheck(Engine& e, const FloatCall& call);

// The Division 1 form's calculation steps: the rest of the tubesheet data, the channel of a
// type-25 front head, and the steps from the effective dimensions to Q2 and Q3.
void floatDiv1Steps(Engine& e, FloatRptState& st, const FloatCall& call);

// The Division 1 form's checks: the moment coefficient, the bending and shear checks, the
// tube stresses, joint load and buckling of the stationary tubesheet, and the shell and
// channel stresses.
void floatDiv1Checks(Engine& e, FloatRptState& st, const FloatCall& call);

// The allowable loads of the tube-to-tubesheet joint in the governing case: the joint
// calculation's load of the weld kind the run chose (0 when none), the loads of the joint
// type's table row with the efficiency without and with test, and the governing one. A joint
// type whose table row is outside 1 to 10 has no table loads (logged); the case is taken
// within 1 to 8.
struct FloatJointValues {
    bool rowOk = false;
    float userMax = 0.f, allowNoTest = 0.f, allowTest = 0.f, allowGov = 0.f;
};
// `form` names the report in the status line.
FloatJointValues floatJointValues(Engine& e, float governingCase,
                                  std::string_view form = "RTSFL1");

// The closing pages of both forms: the tubesheet metal temperatures, the flanged
// extension, the tube-to-tubesheet joint pages of the stationary tubesheet and the untubed
// region, each where its data or the check calls for it.
void floatClosingPages(Engine& e, FloatRptState& st, const FloatCall& call);

// The tube-to-tubesheet joint pages of the stationary tubesheet: the joint load table over
// the load cases with the allowable loads of the ten joint types, and the joint data.
void floatJointPages(Engine& e, FloatRptState& st, const FloatCall& call);

// The page-end steps of the report: a counted page that opens a report page at every
// second one, a counted page that only resets, and a page break.
void floatPageEndPair(Engine& e, FloatRptState& st);
void floatPageEndCount(FloatRptState& st);
void floatPageEndBreak(Engine& e, FloatRptState& st);

}  // namespace uhxreport
}  // namespace kalvo
