// The report of the EN 13445 check of legs or brackets: the geometry and its limits, the
// loads on one bracket, then the check with or without a reinforcing pad. Every value is
// printed as the last pass of the calculation left it in LegCheckResults, in the job's
// units, with the unit name of the report's unit system.

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/records/support.h"
#include "engine.h"
#include "report/pagegateway.h"
#include "report/pageline.h"
#include "report/reportfile.h"
#include "supports/rvsup.h"

namespace kalvo {
namespace {

namespace lc = suprec::legcheck;

constexpr std::string_view kLength = "D00L01", kStress = "D00L48", kTemperature = "D00L11",
                           kForce = "D00L55", kMoment = "D00L39";
constexpr std::string_view kLengthValue = "E00A8100", kForceValue = "E00A0000",
                           kStressValue = "E00A0200", kRatio = "E00L4400", kFactor = "E00L3300",
                           kLimit = "E00L8100";

class BracketPages {
  public:
    BracketPages(Engine& e, std::string_view code)
        : e_(e), b_(e.supports.legCheck), page_(e, code) {}

    void print() {
        geometry();
        loads();
        NEWPAG(e_, 1, -2);
        const bool pad = b_(lc::PadThickness) > 0.f;
        check(pad ? "V_EN0122" : "V_EN0124");
        limit(pad ? "V_EN0123" : "V_EN0125");
        ReportComponentBreak(e_);
    }

  private:
    float b(long n) const { return b_(n); }

    // The geometry, its two ratios and the limits of the reinforcing pad.
    void geometry() {
        page_.start();
        for (const long n : {lc::ShellDiameter, lc::ShellLength, lc::Diameter, lc::ShellThickness,
                             lc::BracketWidth, lc::BracketHeight, lc::PlateUsed,
                             lc::WidthWithPlates, lc::PadThickness, lc::PadWidth})
            page_.value(kLengthValue, b(n), kLength);
        page_.value("E00L0000", b(lc::SupportsCopy))
            .value(kLengthValue, b(lc::PadHeight), kLength)
            .value(kRatio, b(lc::LengthRatio))
            .value(kRatio, b(lc::WidthRatio))
            .unit(kLength)
            .value(kLimit, b(lc::PadThickness))
            .value(kLimit, b(lc::ShellLength))
            .value(kLimit, b(lc::PadHeight))
            .value(kLimit, 1.5f * b(lc::BracketHeight))
            .value(kLimit, b(lc::PadWidth))
            .value(kLimit, 0.6f * b(lc::PadHeight));
        page_.show("V_EN0051");
    }

    // The shell material and the loads on one bracket.
    void loads() {
        page_.start()
            .value(kStressValue, b(lc::NominalStress), kStress)
            .value("E00A1100", b(lc::StressTemperature), kTemperature)
            .value(kLengthValue, b(lc::LoadDistance), kLength)
            .value(kForceValue, b(lc::LoadCopy), kForce)
            .value(kForceValue, b(lc::Moment), kMoment)
            .value(kForceValue, b(lc::HorizontalForce), kForce)
            .value(kForceValue, b(lc::BracketLoad), kForce)
            .value(kForceValue, b(lc::HorizontalShare), kForce);
        page_.show("V_EN0121");
    }

    // The factors of the check and the allowable bending stress of the shell.
    void check(std::string_view key) {
        page_.start()
            .value(kFactor, b(lc::Lambda))
            .value(kFactor, b(lc::K13))
            .value(kFactor, b(lc::Nu1))
            .value(kStressValue, b(lc::MembraneStress), kStress)
            .value(kFactor, b(lc::Nu2))
            .value(kFactor, b(lc::K1))
            .value(kStressValue, b(lc::AllowableBending), kStress);
        page_.show(key);
    }

    // The load limit of one bracket against its load.
    void limit(std::string_view key) {
        page_.start()
            .value(kFactor, b(lc::Nu1))
            .value(kForceValue, b(lc::LoadLimit), kForce)
            .value(kForceValue, b(lc::BracketLoad), kForce)
            .value(kForceValue, b(lc::LoadLimit), kForce);
        page_.show(key);
    }

    Engine& e_;
    const LegCheckResults& b_;
    PageLine page_;
};

}  // namespace

void RSPLEG(Engine& e, std::string_view pageCode, std::int32_t length) {
    const std::string_view code =
        pageCode.substr(0, static_cast<std::size_t>(std::max<std::int32_t>(length, 0)));
    BracketPages(e, code).print();
}

}  // namespace kalvo
