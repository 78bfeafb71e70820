// Detailed reports of the RUVOZ-rule tubesheets of a removable bundle: the U-tube tubesheet
// and the tubesheets of a floating-head unit, picked by the rear-head type. Every number is a
// word of the tubesheet's record as the design left it (unit code 00, no conversion); the
// reports only pick the labels and, for the U-tube tubesheet, the verdicts of the five
// checks, each from a record value against its record limit.

#include "tubesheets/ruvoz/report/utube_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/cells/cylinder.h"
#include "core/assign_cells.h"
#include "core/records/ruvozut.h"
#include "core/setup_cells.h"
#include "engine.h"
#include "materials/prop.h"
#include "report/linewriters.h"
#include "report/pagegateway.h"
#include "report/vocab.h"

namespace kalvo {

namespace {

namespace r = ruvozut::rec;
using ruvozut::kCases;

constexpr float kUtubeFirst = 70.f, kUtubeLast = 79.f;  // rear-head type codes of U-tube units
constexpr float kTriangularPatterns = 2.f;              // tube layout codes up to 2
constexpr long kBlocksPerPage = 2;

constexpr std::string_view kLength = "D00L01", kTemperature = "D00L11", kStress = "D00L28",
                           kLineForce = "D00L37", kMoment = "D00L39", kForce = "D00L55";

// One check's verdict: equation keys in rich text, else texts.
struct Verdict {
    std::string_view passKey, failKey, passText, passToken, failText, failToken;
};
constexpr Verdict kBendingVerdict{"EQUATION00454", "EQUATION00455", "Sb OK", "W00L05",
                                  "Sb Not OK", "W00L09"};
constexpr Verdict kShellVerdict{"EQUATION00456", "EQUATION00457", "Sseq OK", "W00L07",
                                "Not OK", "W00L06"};
constexpr Verdict kChannelVerdict{"EQUATION00458", "EQUATION00459", "Sceq OK", "W00L07",
                                  "Not OK", "W00L06"};
constexpr Verdict kCylinderVerdict{"EQUATION00460", "EQUATION00461", "Sieq OK", "W00L07",
                                   "Not OK", "W00L06"};
constexpr Verdict kJointVerdict{"EQUATION00462", "EQUATION00463", "St OK", "W00L05",
                                "St Not OK", "W00L09"};

// The value line of one page, built item by item and handed to the page layer.
class Page {
  public:
    explicit Page(Engine& e) : e_(e) { WRTOK2(e_, 99, "5", 0, e_.report.lines.valueLine, 0); }
    float w(long word) const { return e_.store.in(word); }
    Page& v(std::string_view token, float value) {
        WRTOK3(e_, 99, "6", 0, e_.report.lines.valueLine, 0, token, value);
        return *this;
    }
    Page& unit(std::string_view token) { return v(token, 0.f); }
    // Record words, each with the same token.
    Page& words(std::string_view token, std::initializer_list<long> list) {
        for (const long n : list) v(token, w(n));
        return *this;
    }
    // The three case words base+1 .. base+3.
    Page& cases(std::string_view token, long base) {
        for (long k = 1; k <= kCases; ++k) v(token, w(base + k));
        return *this;
    }
    Page& thrice(std::string_view token, long word) {
        for (long k = 1; k <= kCases; ++k) v(token, w(word));
        return *this;
    }
    // Record words, each joined with the unit token.
    Page& joined(std::string_view token, std::initializer_list<long> list, std::string_view u) {
        for (const long n : list) v(token, w(n)).unit(u);
        return *this;
    }
    Page& t(std::string_view token, std::string_view text) {
        WRTOK4(e_, 99, "6", 0, e_.report.lines.valueLine, 0, token, 0, text, 0);
        return *this;
    }
    Page& dash() { return t("W00L01", "-"); }
    // A word above 0 in its own form, else the text "-".
    Page& orDash(long word, bool withLength) {
        if (!(w(word) > 0.f)) return dash();  // also a value that is not a number
        return withLength ? v("E00A2200", w(word)).unit(kLength) : v("E00L2200", w(word));
    }
    Page& verdict(const Verdict& d, bool fails) {
        if (e_.report.rtfFlag > 0) return t("W00L14", fails ? d.failKey : d.passKey);
        return fails ? t(d.failToken, d.failText) : t(d.passToken, d.passText);
    }
    void show(std::string_view pageCode, std::string_view key) {
        std::array<char, 1> reply{' '};
        const auto& line = e_.report.lines.valueLine;
        PAGEIO(e_, pageCode, key, std::string_view(line.data(), line.size()), std::string_view(),
               reply);
    }

  private:
    Engine& e_;
};

// Any of the three case words base+1..base+3 above the limit word.
bool anyAbove(const Engine& e, long base, long limit) {
    for (long k = 1; k <= kCases; ++k)
        if (e.store.in(base + k) > e.store.in(limit)) return true;
    return false;
}

std::string materialName(Engine& e, float material) {
    float t = 0.f;
    PROP(e, propcode::Text40, material, t, 0.f, 0.f);
    return std::string(e.materials.matProp.text.view().substr(0, 40));
}

std::string_view configurationLabel(float c) {
    constexpr std::array<std::string_view, 7> labels{" a", "b1", "e1", " c", " f", "d2", "d1"};
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (c == static_cast<float>(i + 1)) return labels[i];
    return "  ";
}

void materials(Engine& e, Page& p) {
    for (const long n : {r::TshMaterial, r::ShellMaterial, r::ChannelMaterial, r::TubeMaterial})
        p.t("W00L40", materialName(e, p.w(n)));
    p.unit(kStress).words("E00L2200", {56, 58}).unit(kStress).words("E00L2200", {57, 59});
    p.unit(kTemperature).words("E00L2200", {3, 4, 79});
    p.unit(kLength).words("E00L4400", {5, 6}).unit(kLength).words("E00L4400", {7, 8});
    p.unit(kLength).words("E00L4400", {182, 183}).unit(kLength).words("E00L4400", {9});
}

void strengths(Page& p) {
    p.v("E00L2200", p.w(188)).v("E00L3300", p.w(190)).v("E00L2200", p.w(192));
    p.v("E00L3300", p.w(194)).v("E00L2200", p.w(191)).v("E00L3300", p.w(189));
    p.v("E00L2200", p.w(195)).v("E00L3300", p.w(193));
    p.unit(kStress).words("E00L2200", {10, 96, 199}).v("E00L3300", p.w(197));
    p.v("E00L2200", p.w(198)).v("E00L3300", p.w(196));
    p.unit(kStress).words("E00L2200", {173}).unit(kStress).words("E00L2200", {184});
    p.unit(kStress).words("E00L2200", {185}).unit(kStress);
    p.words("E00L0000", {156, 124, 125, 186}).words("E00L2200", {187, 122, 123, 200});
    p.joined("E00A8200", {47, 215, 48, 216}, kLength).words("E00L8200", {114, 7, 8});
    p.joined("E00A8200", {53}, kLength);
}

void diameters(Page& p) {
    p.t("W00L02", configurationLabel(p.w(r::Configuration)));
    p.joined("E00A2200", {20, 86}, kLength);
    for (const long n : {84, 85, 118, 119}) p.orDash(n, true);
    p.unit(kLength).words("E00L2200", {20, 87});
    for (const long n : {88, 89, 120, 121}) p.orDash(n, false);
}

// The rows of the pressures, moments and thicknesses shared by the plate pages: the three
// case rows of words 105.., 108.., 111.. and word 114 three times, each after a length unit.
void thicknessRows(Page& p, std::string_view thicknessToken) {
    p.unit(kLength).cases("E00L2200", 104).unit(kLength).cases("E00L2200", 107);
    p.unit(kLength).cases("E00L2200", 110).unit(kLength).thrice(thicknessToken, 114);
}

void bendingCheck(Engine& e, Page& p) {
    p.joined("E00A1100", {139, 149}, kStress);
    p.verdict(kBendingVerdict, e.store.in(139) > e.store.in(149));
}

}  // namespace

void RTSCSL(Engine& e, std::string_view pageCode, std::int64_t component) {
    const float rearHead = e.master.M(cells::cylinder::RearHeadType);
    if (rearHead >= kUtubeFirst && rearHead <= kUtubeLast)
        RTSCUT(e, pageCode, component);
    else
        RTSCFL(e, pageCode, component);
}

void RTSCFL(Engine& e, std::string_view pageCode, std::int64_t tubesheet) {
    // The labels are chosen afresh at every call: an unknown code prints blanks, never the
    // label of the tubesheet printed before.
    const float config = e.store.in(145), arrangement = e.store.in(257);
    std::string_view configLabel = "  ", arrangementLabel = "  ";
    constexpr std::array<std::string_view, 7> configs{"a ", "b1", "e1", "c ", "f ", "d2", "d1"};
    for (std::size_t i = 0; i < configs.size(); ++i)
        if (config == static_cast<float>(i + 1)) configLabel = configs[i];
    if (arrangement == 1.f) arrangementLabel = "A ";
    if (arrangement == 2.f) arrangementLabel = "B ";
    const std::string_view label = tubesheet == 11 ? configLabel : arrangementLabel;
    const std::string_view clause =
        e.master.M(setup::cell::LayoutPattern) <= kTriangularPatterns ? "C7.A2.8.1" : "C7.A2.8.2";
    auto page = [&](bool breakBefore, std::string_view key, auto&& build) {
        if (breakBefore) NEWPAG(e, 1, -2);
        Page p(e);
        build(p);
        p.show(pageCode, key);
    };
    auto dashRows = [](Page& p, std::initializer_list<long> list, bool withLength) {
        for (const long n : list) p.orDash(n, withLength);
    };
    page(true, "V_CO0121", [&](Page& p) {
        p.t("W00L24", CompName(e, static_cast<int>(tubesheet)));
        for (const long n : {18, 19, 20, 21}) p.t("W00L40", materialName(e, p.w(n)));
        p.unit(kStress).words("E00L2200", {1, 2}).unit(kStress).words("E00L2200", {3, 4});
        p.unit(kTemperature).words("E00L2200", {7, 8, 9});
        p.unit(kLength).words("E00L4400", {10, 11}).unit(kLength).words("E00L4400", {12, 13});
        p.unit(kLength).words("E00L4400", {157, 158}).unit(kLength).words("E00L4400", {14});
    });
    page(false, "V_CO0122", [&](Page& p) {
        p.v("E00L2200", p.w(159)).v("E00L3300", p.w(161)).v("E00L2200", p.w(163));
        p.v("E00L3300", p.w(165)).v("E00L2200", p.w(162)).v("E00L3300", p.w(160));
        p.v("E00L2200", p.w(166)).v("E00L3300", p.w(164));
        p.unit(kStress).words("E00L2200", {15, 167, 168}).v("E00L3300", p.w(170));
        p.v("E00L2200", p.w(171)).v("E00L3300", p.w(169));
        p.unit(kStress).words("E00L2200", {17}).unit(kStress).words("E00L2200", {172});
        p.unit(kStress).words("E00L2200", {173}).unit(kStress);
        p.words("E00L0000", {174, 150, 151, 155}).words("E00L2200", {175, 152, 153, 176});
        p.joined("E00A8200", {71, 254, 72, 255}, kLength).words("E00L8200", {183, 12, 13});
        p.joined("E00A8200", {253}, kLength);
    });
    page(false, "V_CO0123", [&](Page& p) {
        p.t("W00L02", label).joined("E00A2200", {26, 156}, kLength);
        dashRows(p, {189, 190, 146, 147}, true);
        p.unit(kLength).words("E00L2200", {26, 188});
        dashRows(p, {186, 187, 184, 185}, false);
    });
    page(true, "V_CO0124", [&](Page& p) {
        p.joined("E00A8200", {183}, kLength);
        p.unit(kStress).cases("E00L2200", 193).unit(kStress).cases("E00L2200", 196);
        p.unit(kStress).cases("E00L2200", 190).unit(kLength).thrice("E00L2200", 183);
    });
    page(false, "V_CO0125", [&](Page& p) {
        p.unit(kStress).cases("E00L2200", 138).thrice("E00L2200", 201).thrice("E00L2200", 200);
        p.unit(kLength).cases("E00L2200", 176);
        p.unit(kStress).cases("E00L2200", 141).thrice("E00L2200", 202);
        p.unit(kLength).cases("E00L2200", 179);
    });
    page(false, "V_CO0126", [&](Page& p) {
        p.unit(kStress);
        for (const long base : {202, 205, 208, 211}) p.cases("E00L2200", base);
        p.unit(kStress);
        for (const long base : {214, 217, 220}) p.cases("E00L2200", base);
        p.thrice("E00L2200", 224);
    });
    page(true, "V_CO0127", [&](Page& p) {
        p.unit(kStress);
        for (const long base : {224, 208, 211}) p.cases("E00L2200", base);
        p.unit(kStress);
        for (const long base : {214, 217, 227}) p.cases("E00L2200", base);
        p.thrice("E00L2200", 224);
    });
    if (e.master.M(mcell::BodyFlange21Material) <= 0.f) {
        page(false, "V_CO0128", [&](Page& p) {
            p.unit(kStress).cases("E00L2200", 237).unit(kStress);
            p.cases("E00L2200", 230).cases("E00L2200", 233).thrice("E00L2200", 237);
        });
    }
    if (e.master.M(mcell::FrontCoverFlangeMaterial) <= 0.f) {
        page(false, "V_CO0129", [&](Page& p) {
            p.unit(kStress).cases("E00L2200", 240).cases("E00L2200", 243).unit(kStress);
            p.cases("E00L2200", 246).thrice("E00L2200", 250);
        });
    }
    page(true, "V_CO0130", [&](Page& p) {
        p.joined("E00A8200", {183}, kLength).t("W00L02", label);
        p.joined("E00A8200", {146, 147}, kLength).words("E00L0000", {150, 151});
        p.joined("E00A8200", {148, 149}, kLength).words("E00L2200", {152, 153});
        p.joined("E00A2200", {189, 190}, kLength).words("E00L0000", {24});
        p.joined("E00A2200", {154}, kLength).joined("E00A0000", {155}, kStress);
        p.joined("E00A8200", {23, 22}, kLength);
        // Word 156 in one of four places by the configuration code.
        const int place = config == 1.f || config == 6.f   ? 1
                          : config == 2.f || config == 4.f ? 2
                          : config == 7.f                  ? 3
                                                           : 4;
        for (int i = 1; i <= 4; ++i) {
            if (i == place)
                p.joined("E00A8200", {156}, kLength);
            else
                p.t("C00L01", "-");
        }
        p.joined("E00A8200", {256}, kLength);
    });
    page(false, "V_CO0131", [&](Page& p) {
        p.joined("E00A0000", {258}, kLineForce).words("E00L4400", {259});
        p.v("E00L0000", 0.f).words("E00L0000", {260}).joined("E00A8200", {27}, kLength);
        p.words("E00L4400", {261, 262, 36, 263});
    });
    page(true, "V_CO0132", [](Page&) {});
    page(true, "V_CO0072", [&](Page& p) {
        p.joined("E00A0000", {174, 155}, kStress);
        p.joined("E00A8200", {183, 22, 251, 23, 252, 25}, kLength).words("E00L4400", {264});
        p.joined("E00A8200", {26}, kLength).words("E00L4400", {265, 266, 267, 268, 269, 270});
        p.t("C00L09", clause).joined("E00A0000", {271}, kStress).words("E00L4400", {272});
        p.t("C00L09", clause).words("E00L4400", {273});
    });
    page(false, "V_CO0073", [&](Page& p) {
        auto sevenColumns = [&](std::string_view token, long base) {
            p.cases(token, base);
            for (int i = 0; i < 4; ++i) p.dash();
        };
        p.unit(kStress).v("E00A0000", 0.f).unit(kLength).words("E00L0200", {167});
        p.joined("E00A8200", {22}, kLength).words("E00L0200", {17});
        p.joined("E00A8200", {23}, kLength).words("E00L0200", {274});
        p.joined("E00A8200", {252}, kLength).words("E00L0200", {168});
        p.joined("E00A8200", {275}, kLength);
        p.unit(kStress);
        sevenColumns("E00L0200", 208);
        p.unit(kStress);
        sevenColumns("E00L0200", 211);
        sevenColumns("E00L4400", 275);
        p.unit(kStress);
        sevenColumns("E00L0200", 278);
        p.unit(kStress);
        sevenColumns("E00L0200", 217);
    });
    const bool extension = tubesheet == 11 ? config == 2.f || config == 3.f : arrangement == 1.f;
    NEWPAG(e, 1, -2);
    if (extension) {
        page(false, "V_CO0074", [&](Page& p) {
            p.joined("E00A8200", {114}, kLength).words("E00L2200", {175});
            p.joined("E00A8200", {115}, kLength).joined("E00A0000", {282}, kForce);
            p.joined("E00A8200", {116}, kLength).joined("E00A0000", {283}, kForce);
            p.joined("E00A8200", {284}, kLength).joined("E00A2200", {285}, kStress);
            p.joined("E00A0000", {286}, kMoment).joined("E00A2200", {15}, kStress);
            p.joined("E00A8200", {254}, kLength).joined("E00A0000", {287}, kMoment);
            p.joined("E00A1100", {167}, kStress).joined("E00A8200", {255}, kLength);
        });
    }
    page(false, "V_CO0076", [&](Page& p) {
        p.words("E00L4400", {261, 263, 288, 289, 290, 291, 292, 293});
    });
}

void RTSCUT(Engine& e, std::string_view pageCode, std::int64_t /*component*/) {
    const float config = e.store.in(r::Configuration);
    const bool plain = config == 1.f;
    const bool flanged = config >= 2.f && config <= 5.f && config == std::floor(config);
    long counter = 0;
    auto block = [&](std::string_view key, auto&& build) {
        if (++counter == kBlocksPerPage) {
            NEWPAG(e, 1, -2);
            counter = 0;
        }
        Page p(e);
        build(p);
        p.show(pageCode, key);
    };
    block("V_CO0081", [&](Page& p) { materials(e, p); });
    block("V_CO0082", [&](Page& p) { strengths(p); });
    block("V_CO0083", [&](Page& p) { diameters(p); });
    if (plain) {
        block("V_CO0086", [&](Page& p) {
            p.words("E00L4400", {122, 123}).joined("E00A2200", {127, 128}, kLength);
            p.joined("E00A0000", {124, 125, 126}, kStress).words("E00L4400", {98});
            p.joined("E00A8200", {217}, kLength).words("E00L3300", {97}).words("E00L4400", {117});
        });
        block("V_CO0087", [&](Page& p) {
            p.unit(kStress).cases("E00L2200", 98).unit(kStress).cases("E00L2200", 101);
            p.unit(kMoment).cases("E00L2200", 128).unit(kMoment).cases("E00L2200", 131);
            p.unit(kMoment).cases("E00L2200", 134);
            thicknessRows(p, "E00L2200");
            bendingCheck(e, p);
        });
        block("V_CO0088", [&](Page& p) {
            p.joined("E00A1100", {140}, kLength);
            p.unit(kStress).cases("E00L1100", 227).unit(kStress).cases("E00L1100", 230);
            p.unit(kStress).cases("E00L1100", 236).unit(kStress).thrice("E00L1100", 145);
            p.verdict(kShellVerdict, anyAbove(e, 236, 145));
        });
        block("V_CO0089", [&](Page& p) {
            p.joined("E00A1100", {141}, kLength);
            p.unit(kStress).cases("E00L1100", 242).unit(kStress).cases("E00L1100", 233);
            p.unit(kStress).cases("E00L1100", 239).unit(kStress).thrice("E00L1100", 148);
            p.verdict(kChannelVerdict, anyAbove(e, 239, 148));
        });
    } else if (flanged) {
        block("V_CO0091", [&](Page& p) {
            p.joined("E00A1100", {151}, kLength).joined("E00A0000", {152}, kForce);
            p.joined("E00A1100", {153, 154}, kLength);
            p.joined("E00A0000", {155, 156, 126}, kStress).words("E00L4400", {98});
            p.joined("E00A2200", {157, 20}, kLength).joined("E00A2200", {158, 159}, kStress);
            p.joined("E00A8200", {217}, kLength).words("E00L4400", {165, 160});
        });
        block("V_CO0092", [&](Page& p) {
            p.unit(kStress).cases("E00L2200", 203).unit(kStress).cases("E00L2200", 206);
            p.cases("E00L4400", 160).cases("E00L4400", 163);
            p.unit(kMoment).cases("E00L0000", 131).unit(kMoment).cases("E00L0000", 134);
            thicknessRows(p, "E00L8200");
            bendingCheck(e, p);
        });
        block("V_CO0093", [&](Page& p) {
            p.joined("E00A3300", {167}, kLength).words("E00L3300", {221});
            p.joined("E00A0100", {249}, kStress).thrice("E00L4400", 170);
            p.unit(kStress).cases("E00L1100", 245).unit(kStress).cases("E00L1100", 221);
            p.unit(kStress).cases("E00L1100", 224).unit(kStress).thrice("E00L1200", 172);
            p.verdict(kCylinderVerdict, anyAbove(e, 224, 172));
        });
    } else {
        block("V_CO0084", [&](Page& p) {
            p.joined("E00A8200", {217}, kLength).words("E00L3300", {97});
            p.unit(kStress).cases("E00L2200", 98).unit(kStress).cases("E00L2200", 101);
            thicknessRows(p, "E00L2200");
        });
    }
    block("V_CO0079", [&](Page& p) {
        p.joined("E00A2200", {157}, kLength).joined("E00A1100", {96}, kStress);
        p.joined("E00A2200", {16}, kLength).joined("E00A1100", {173}, kStress);
        p.joined("E00A2200", {17}, kLength).joined("E00A1100", {174}, kStress);
        p.joined("E00A2200", {175, 86}, kLength).words("E00L0000", {18});
        p.unit(kStress).cases("E00L1100", 217).unit(kStress).thrice("E00L1100", 177);
        const float largest = std::max({e.store.in(218), e.store.in(219), e.store.in(220)});
        p.verdict(kJointVerdict, std::fabs(largest) > e.store.in(177));
        p.words("E00L3300", {178, 179});
    });
    block("V_CO0072", [&](Page& p) {
        const std::string_view clause =
            e.master.M(setup::cell::LayoutPattern) <= kTriangularPatterns ? "C7.A2.8.1"
                                                                          : "C7.A2.8.2";
        p.joined("E00A0000", {156, 186}, kStress);
        p.joined("E00A8200", {114, 16, 90, 17, 175, 19}, kLength).words("E00L4400", {201});
        p.joined("E00A8200", {20}, kLength).words("E00L4400", {91, 92, 95, 93, 94, 202});
        p.t("C00L09", clause).joined("E00A0000", {126}, kStress).words("E00L4400", {98});
        p.t("C00L09", clause).words("E00L4400", {203});
    });
    if (flanged) {
        block("V_CO0074", [&](Page& p) {
            p.joined("E00A8200", {60}, kLength).words("E00L2200", {187});
            p.joined("E00A8200", {61}, kLength).joined("E00A0000", {210}, kForce);
            p.joined("E00A8200", {151}, kLength).joined("E00A0000", {152}, kForce);
            p.joined("E00A8200", {212}, kLength).joined("E00A2200", {211}, kStress);
            p.joined("E00A0000", {213}, kMoment).joined("E00A2200", {10}, kStress);
            p.joined("E00A8200", {215}, kLength).joined("E00A0000", {214}, kMoment);
            p.joined("E00A1100", {96}, kStress).joined("E00A8200", {216}, kLength);
        });
    }
}

}  // namespace kalvo
