// Attachment dimensions of a tubesheet integral with both the shell and the channel: from
// the thicknesses of the two cylinders and the corner-joint configuration (1 to 8), the
// combined depth of the joint, the two weld dimensions a and b and the weld size that the
// tubesheet step, the body flanges, the results export and the reports read.

#include <algorithm>
#include <cmath>

#include "core/cells/flange.h"
#include "core/cells/general.h"
#include "core/cells/tubesheet.h"
#include "core/cells/unit_system.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "engine.h"
#include "tubesheets/uhx/uhx.h"

namespace kalvo {
namespace {

// Front head D with a U-tube rear head: the tubesheet is integral with shell and channel
// (configuration 3) unless the input names another configuration.
constexpr float kIntegralFrontHead = static_cast<float>(code::FrontHead::D);
constexpr float kIntegralRearHead = static_cast<float>(code::RearHead::U);
constexpr float kIntegralConfiguration = 3.f;
// The cap of the extra depth c: 1/4 in, or 6 mm outside US customary units.
constexpr float kDepthCapUs = 0.25f;
constexpr float kDepthCapMetric = 6.f;

}  // namespace

void TSGROV(Engine& e, const std::array<float, 2>& shell, const std::array<float, 2>& channel) {
    MasterArray& m = e.master;
    float& given = e.input.cell(in::CornerWeldType);
    float configuration = std::trunc(given);
    if (configuration == 0.f && e.input.cell(in::FrontHeadType) == kIntegralFrontHead &&
        e.input.cell(in::RearHeadType) == kIntegralRearHead) {
        configuration = kIntegralConfiguration;
        given = configuration;
    }
    const float cap =
        std::trunc(m.M(cells::general::UnitSystem)) <= 1.f ? kDepthCapUs : kDepthCapMetric;
    const float g = e.input.cell(in::CornerWeldSize);
    const long code = static_cast<long>(configuration);

    // Corroded thicknesses first, then the new ones: the cells keep the second pass.
    for (std::size_t i = 0; i < 2; ++i) {
        const float ts = shell[i];
        const float tc = channel[i];
        const float t = std::max(ts, tc);
        float depth = std::min({tc, ts, cap}) + tc + ts;
        float& a = m.M(cells::flange::CornerWeldA);
        float& b = m.M(cells::flange::CornerWeldB);
        switch (code) {
            case 1:
            case 5:
            case 7:
                depth = 0.f;
                a = 2.f * t;
                b = 0.f;
                break;
            case 2: {
                const float x = g != 0.f ? g : 0.5f * t;
                a = t + x;
                b = std::max(2.f * t - a, 0.f);
                m.M(cells::tubesheet::WeldLegSize) = x;
                break;
            }
            case 3:
            case 4:
                a = t;
                b = t;
                break;
            case 6:
                depth = 0.f;
                a = t;
                b = t;
                break;
            case 8: {
                const float x = g != 0.f ? g : t;
                depth = 0.f;
                a = std::max(2.f * x, 2.f * t);
                b = 0.f;
                m.M(cells::tubesheet::WeldLegSize) = x;
                break;
            }
            default:
                // No configuration (0, and no default applies) or one outside 1-8: only the
                // depth and the configuration are written.
                break;
        }
        m.M(cells::tubesheet::CornerJointDepth) = depth;
        m.M(cells::flange::CornerWeldType) = configuration;
    }
}

}  // namespace kalvo
