#pragma once
// The message summary that `kalvo run` prints at the end of a run: the message lines of the
// run's results file (left as the engine wrote them), counted by kind, and every message,
// grouped by kind (Errors, Warnings, Limits, Suggestions, Notes), with the name of its
// component (the installation's vocabulary) and the text of its number (the installation's
// message catalogue) with its two values.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::host {

struct RunMessage {
    std::string kind;  // Warning, Limit, Error, Suggestion or Note
    long number = 0;
    long component = 0;
    double value1 = 0, value2 = 0;
};

// The message lines of a results file ("Message,KIND;NUMBER;COMPONENT;V1;I1;V2;I2,0"), in their
// order; lines of another form are passed over.
std::vector<RunMessage> readRunMessages(const std::filesystem::path& results);

struct MessageTexts {
    std::map<long, std::string> texts;       // message number -> text ("{1}", "{2}" the values)
    std::map<long, std::string> components;  // component slot -> name
    bool catalogue = false;                  // a catalogue was found
    std::filesystem::path install;           // where the material databanks are read
    int unitSystem = 0;  // of the job: 1 US customary, 2 SI, 3 metric; 0 not known
};

// The unit system of a job file: the value of its application record ("[BeginApplication]",
// input 1): 1 US customary, 2 SI, 3 metric; 0 when the file holds none of them.
int jobUnitSystem(const std::filesystem::path& job);

// The unit of a unit kind named in a message text ("[length]", "[stress]", "[temperature]",
// "[force]") in unit system `system` (1 to 3): "in", "mm", "psi", "N/mm2" ...; "" for a
// kind not known or a system not known.
std::string unitOfKind(std::string_view kind, int system);

// The name of material `number` as its databank record holds it (the installation's
// DAT/PDA/<bank>I.PDA index and <bank>P.PDA property records), trailing blanks cut; "" when no
// databank of the installation holds the number.
std::string materialName(const std::filesystem::path& install, long number);

// The texts of the installation in the language of its settings file (VMORSCRN.INI,
// [Setting] Language), or in English where that language has none: DAT/LAN/MESSAGES.<LANG>
// and the component names of DAT/LAN/V_VVOS.<LANG>.
MessageTexts loadMessageTexts(const std::filesystem::path& install);

// A message as the summary shows it: "Warning 643, Tubes: the material SA-179 seamless
// cold-drawn tube (1403) entered for this component ...". A value that the text puts right
// after the word "material" is a material number: it is shown as the databank's name of the
// material with its number in brackets, or as the number alone where no databank holds it.
// Other values are shown with at most six significant digits, as the report shows them. A
// value that the text follows with a unit kind in brackets ("{1} [length]") carries the unit
// of that kind in the job's unit system ("0.6875 in", "17.5 mm"); without a known system the
// bracket is left out.
std::string messageLine(const RunMessage& m, const MessageTexts& t);

// The summary: a line of counts, then every message, the Errors first, then the Warnings,
// Limits, Suggestions and Notes, each kind in the order the run posted them; with errorsOnly
// the Errors alone, without the counts.
std::string summaryText(const std::vector<RunMessage>& messages, const MessageTexts& t,
                        bool errorsOnly);

}  // namespace kalvo::host
