#pragma once
// The U-tube tubesheet report (UHX-12 in the Division 1 form, 4.18 in the Division 2 form):
// the frame both forms share and the pages of the Division 1 form that follow its figure.

#include <cstdint>
#include <string>

namespace kalvo {

struct Engine;
namespace uhxreport {
class ValueLine;
}

// RTSCFG: the label of configuration sketch `index` (0 to 13, blank-filled to 4
// characters); any other index leaves `label` as it is.
void RTSCFG(std::int64_t index, std::string& label);

namespace uhxreport {

enum class UtubeForm { Div1, Div2 };

// The set-up of both forms for the condition `value` (input 331 = 2) into
// e.uhxReport.utube; it writes 2S and Do into the U-tube block.
void setUpUtubeReport(Engine& e, UtubeForm form, std::int64_t value);
// The heading and the figure of the configuration, in rich text only (uncounted).
void utubeHeadingPages(Engine& e, std::string_view pageCode, UtubeForm form);
// The data, configuration and dimension pages of the Division 1 form.
void utubeDiv1DataPages(Engine& e, std::string_view pageCode, std::int64_t value);
// The UHX-12 step pages of the Division 1 form, for the condition and pressure set of the
// set-up: tube and layout data, ligament efficiency, coefficients, moments, bending and
// shear, and the reduced shell diameter; warning 886 on mu* outside 0.1 to 0.6.
void utubeDiv1StepPages(Engine& e, std::string_view pageCode);

// The pages of the Division 2 form between its figure and its closing pages: the data
// pages, the calculation steps of the governing case with the junction checks and their
// summary, and the tables of the four loading cases.
void utubeDiv2Pages(Engine& e, std::string_view pageCode);

// The tube, layout, gasket, groove and bolt-load fields that open the tubesheet data page of
// both forms (up to the channel flange load), for condition `cond`.
void utubeTubeDataFields(Engine& e, ValueLine& line, long cond);

// The failure flags (0 or 1) of one junction check: a stress of the 1.5 S row, of the SPS
// row, above its allowable.
struct JunctionFlags {
    int fifteen = 0, sps = 0;
};
struct JunctionChecks {
    JunctionFlags shell, channel;
};
// The shell and the channel stresses at the tubesheet of the reported condition and
// pressure set against 1.5 S or SPS, case by case, with warnings 793 and 780; nothing is
// printed (the Division 2 form).
JunctionChecks utubeJunctionChecks(Engine& e);
// The same checks on their own pages in the Division 1 form: the shell page when the
// tubesheet is integral with the shell, the channel page when integral with the channel.
void utubeDiv1JunctionPages(Engine& e, std::string_view pageCode);
// The closing pages of both forms (flanged extension and untubed segment of the front
// tubesheet) and, in the Division 1 form, warning 971 on a channel cylinder shorter than
// its minimum length.
void utubeClosingPages(Engine& e, std::string_view pageCode, UtubeForm form);

}  // namespace uhxreport
}  // namespace kalvo
