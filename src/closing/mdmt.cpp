// The minimum design metal temperature (MDMT) of every component with a material: the
// lowest temperature at which it may serve without impact testing by ASME VIII-1 Part UCS.
// A carbon or low-alloy steel takes its exemption curve A to D at its governing thickness,
// with the thin-section exemption of P-No. 1, the 30 °F credit of a PWHT the code does not
// require and the reduction by its coincident ratio; standard flanges, listed bolting and
// impact-tested material grades have fixed temperatures; high-alloy steels and nickel alloys
// are exempt by UNS number. One entry per component goes to the MDMT record (key 130).

#include "closing/mdmt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "closing/mdmt_curves.h"
#include "closing/pwht.h"
#include "closing/steps.h"
#include "core/cells/exchanger_kind.h"
#include "core/cells/nozzle.h"
#include "core/cells/side.h"
#include "core/codes.h"
#include "core/input_ids.h"
#include "core/master.h"
#include "core/rc_words.h"
#include "core/records/mdmt.h"
#include "core/slots.h"
#include "core/words.h"
#include "engine.h"
#include "materials/prop.h"
#include "run/compstore.h"
#include "run/hostcalls.h"
#include "run/messages.h"
#include "run/numeric.h"

namespace kalvo {

namespace {

namespace cv = code::mdmt;

constexpr std::int64_t kStatusLevel = 1;
constexpr std::string_view kProgress = " V_MNDTMP - Calculating minimum design metal temperature";

bool between(long s, long first, long last) {
    return s >= first && s <= last;
}
bool listed(std::initializer_list<long> list, long v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// ---- UNS exemptions of high-alloy steels and nickel alloys ----

// High-alloy steels exempt from impact testing, and which of them hold more than 0.10 %
// carbon.
constexpr std::array<std::string_view, 151> kHighAlloy = {
    "S20100", "S20103", "S20153", "S20161", "S20200", "S20400", "S20431", "S20432", "S20433",
    "S20910", "S21400", "S21600", "S21603", "S21640", "S21800", "S21904", "S24000", "S30100",
    "S30103", "S30153", "S30200", "S30400", "S30403", "S30409", "S30415", "S30435", "S30441",
    "S30451", "S30452", "S30453", "S30500", "S30530", "S30600", "S30601", "S30615", "S30815",
    "S30908", "S30909", "S30940", "S30941", "S31008", "S31009", "S31040", "S31041", "S31050",
    "S31060", "S31254", "S31266", "S31277", "S31600", "S31603", "S31609", "S31635", "S31640",
    "S31651", "S31653", "S31700", "S31703", "S31725", "S31726", "S31727", "S31753", "S32050",
    "S32053", "S32100", "S32109", "S32615", "S32654", "S33228", "S33400", "S33425", "S33550",
    "S34565", "S34700", "S34709", "S34751", "S34800", "S34809", "S35045", "S35115", "S35125",
    "S35135", "S35140", "S35315", "S38100", "S38815", "S31200", "S31260", "S31803", "S32001",
    "S32003", "S32101", "S32202", "S32205", "S32304", "S32506", "S32520", "S32550", "S32750",
    "S32760", "S32808", "S32900", "S32906", "S32950", "S39274", "S81921", "S82011", "S82012",
    "S82031", "S82121", "S82122", "S82441", "S32803", "S40500", "S40900", "S40910", "S40920",
    "S40930", "S40945", "S40975", "S40977", "S41000", "S41003", "S41008", "S41045", "S41050",
    "S41500", "S42035", "S42900", "S43000", "S43035", "S43400", "S43600", "S43932", "S43940",
    "S44100", "S44330", "S44400", "S44500", "S44535", "S44536", "S44537", "S44626", "S44627",
    "S44365", "S44660", "S44700", "S44725", "S44735", "S44800", "S46800"};
constexpr std::array<std::string_view, 14> kHighCarbon = {
    "S20100", "S20161", "S20200", "S20431", "S21400", "S30100", "S30200",
    "S30500", "S30615", "S41000", "S42900", "S43000", "S43400", "S43600"};
// Duplex steels: exempt only thin.
constexpr std::array<std::string_view, 12> kDuplex = {"S32900", "S31803", "S32205", "S32001",
                                                      "S32101", "S32202", "S32304", "S82011",
                                                      "S82012", "S82122", "S32950", "S32808"};
// Nickel alloys exempt from impact testing (carbon 0.10 % or less).
constexpr std::array<std::string_view, 9> kNickelAlloy = {
    "N08020", "N08367", "N08700", "N08800", "N08810", "N08811", "N08904", "N08925", "N08926"};

constexpr float kDuplexThin = 0.375f;        // in
constexpr float kDuplexTemperature = -20.f;  // °F, up to the thin limit
constexpr float kHighCarbonTemperature = -55.f;
constexpr float kLowCarbonTemperature = -320.f;
constexpr float kLowCarbonOption = -155.f;  // with the low-carbon option (input 33)

template <std::size_t N>
bool inList(const std::array<std::string_view, N>& list, std::string_view uns) {
    return std::find(list.begin(), list.end(), uns) != list.end();
}

// ---- Curve assignment ----

// Material group codes on curve B.
constexpr std::initializer_list<long> kCurveBGroups = {1, 2, 25, 26, 101, 102};
constexpr long kPlateGroup = 51;
constexpr long kBoltingGroup = 165;
// Materials on curve B; on curve C when normalized; on curve D (MDMCVD).
constexpr std::initializer_list<long> kCurveBMaterials = {1104, 1105, 1580, 1582, 4006, 4031};
constexpr std::initializer_list<long> kNormalizedCMaterials = {1461, 1466, 1506, 1507};
constexpr std::initializer_list<long> kCurveDMaterials = {
    1289, 1290, 1474, 1520, 1528, 1549, 1550, 1551, 1552, 1584, 1594, 4075, 4110,
    4365, 4366, 4384, 4386, 4388, 4389, 7119, 7120, 7132, 7133, 7758, 7759};
// SA-516 70 (1109, and 1103, the same plate as the lug and pad default): B, D when
// normalized; above 1.5 in on D.
constexpr std::initializer_list<long> kPlatesSa516 = {1103, 1109};
constexpr long kPlate1288 = 1288;  // C where B
constexpr long kPlate1108 = 1108;  // C, D when normalized; above 1.5 in on D
constexpr long kMaterial1176 = 1176;  // A, B when normalized; its flanges 0 °F
constexpr float kThickPlate = 1.5f;   // in
// SA-285 C plate (1107) is a plate the figure's notes do not list for curves B to D (curve B
// lists SA-285 Grades A and B only): curve A, B when normalized (the rule of every curve A
// plate). SA-216 WCB castings (1267) are on curve A (curve A's own note on them; a casting
// is not a forging of the curve B note on forgings).
constexpr long kCastingWcb = 1267;

// ---- Governing thickness and the curve rules ----

constexpr float kCoverQuarter = 4.f;    // own thickness / 4 of flat covers, tubesheets, rings
constexpr float kThinSection = 0.394f;  // in: below it curves A, B, C have floors
constexpr float kFloorA = 17.f, kFloorB = -20.f, kFloorC = -55.f;
constexpr float kCurveFloor = -55.f;           // no curve value is colder
constexpr float kImpactTested = 120.f;         // °F: impact testing required
constexpr float kLimit4 = 4.f, kLimit6 = 6.f;  // in
constexpr float kFixedFlange = -20.f;          // standard flanges and necks
constexpr float kFlange1176 = 0.f;
constexpr long kFirstStdFlangeType = 51, kLastStdFlangeType = 59;
constexpr long kStdNeckType = 55;
constexpr std::initializer_list<long> kLooseFlangeTypes = {31, 32, 53};

// Thin-section exemption of P-No. 1, groups 1 and 2.
constexpr float kThinA = 0.5f, kThinBD = 1.0f;  // in
constexpr float kThinWarmerThan = -20.f;

constexpr float kPwhtCredit = 30.f;  // °F

// Nozzle location codes (column 5 of the neck) on the shell; those on the heads.
constexpr float kShellLocationFrom = 2.6f, kShellLocationTo = 7.5f;
constexpr float kFrontLocationTo = 2.5f, kRearLocationFrom = 7.6f;

// Material classes (MatProp word 5) from which on a material is a high alloy or nickel alloy;
// the UNS number is the first six characters of its text.
constexpr float kFirstAlloyClass = 3.f;
constexpr std::size_t kUnsLength = 6;

// Reduction limits: the reduced MDMT is not colder than -L.
constexpr float kLowRatio = 0.35f;
constexpr float kLimitF = 55.f, kLimitC = 48.f;
constexpr float kLowLimitF = 155.f, kLowLimitC = 104.f;

// ---- Impact-tested material grades (MDMIMP) ----
struct ImpactTestedGrades {
    float temperature;  // °F
    std::initializer_list<long> materials;
};
const ImpactTestedGrades kImpactTestedGrades[] = {
    {-50.f,
     {1264, 1265, 1266, 1441, 1567, 1588, 4038, 4039, 4040, 4068, 4069, 4070, 4073, 4074, 4097}},
    {-75.f, {4344, 4345}},
    {-100.f, {4349, 4351, 4352, 4353, 4354, 4355, 4361, 4362, 4363, 7100}},
    {-150.f, {1459, 1467, 1472, 1618, 4381, 4382, 4383, 4385}},
    {-320.f, {4406, 4407, 4408, 4412, 4413, 4414, 4418, 4419, 4420, 4421}},
};

}  // namespace

void MDMUNS(Engine& e, std::string_view uns, float& mdmt, float thickness) {
    bool found = inList(kHighAlloy, uns);
    const bool highCarbon = found && inList(kHighCarbon, uns);
    if (found && inList(kDuplex, uns)) {
        found = false;
        mdmt = thickness <= kDuplexThin * inchUnits(e) ? kDuplexTemperature : 0.f;
    }
    if (!found) found = inList(kNickelAlloy, uns);
    if (!found || mdmt != 0.f) return;
    if (highCarbon)
        mdmt = kHighCarbonTemperature;
    else
        mdmt =
            e.input.cell(in::LowCarbonExemption) == 1.f ? kLowCarbonOption : kLowCarbonTemperature;
}

void MDMCVD(long material, long& curve) {
    if (listed(kCurveDMaterials, material)) curve = cv::CurveD;
}

void MDMIMP(long material, float& mdmt, long& curve) {
    for (const ImpactTestedGrades& grades : kImpactTestedGrades)
        if (listed(grades.materials, material)) {
            if (grades.temperature < mdmt) {
                mdmt = grades.temperature;
                curve = cv::FixedRule;
            }
            return;
        }
}

void PWHSID(const Engine& e, long s, float& flag) {
    const MasterArray& m = e.master;
    const bool shell = e.input.cell(in::ShellSidePwhtDone) == 1.f;
    const bool tube = e.input.cell(in::TubeSidePwhtDone) == 1.f;
    if (shell &&
        listed({slot::Shell, slot::ShellCoverCylinder, slot::ShellCover, slot::FrontTubesheet,
                slot::RearTubesheet, slot::Tubes, slot::KettleReducer, slot::KettleCylinder},
               s))
        flag = 1.f;
    if (tube && listed({slot::FrontCylinder, slot::RearCylinder, slot::FrontCover, slot::RearCover,
                        slot::FrontTubesheet, slot::RearTubesheet, slot::Tubes},
                       s))
        flag = 1.f;
    long neck = 0;
    if (slot::NozzleOfPart(s) != 0 && s <= slot::NozzleNeck(slot::kNozzles)) neck = s;
    if (between(s, slot::NozzleFlange(1), slot::NozzleFlange(slot::kNozzles)))
        neck = slot::NozzleNeck(s - slot::NozzleFlange(0));
    if (neck != 0) {
        const float at = m.M(cells::nozzle::NozzleLocation, neck);
        if (at >= kShellLocationFrom && at <= kShellLocationTo) {
            if (shell) flag = 1.f;
        } else if (at <= kFrontLocationTo || at >= kRearLocationFrom) {
            if (tube) flag = 1.f;
        }
    }
    if (between(s, slot::FrontCoverFlange, slot::RearHeadFlange) && tube) flag = 1.f;
    if (between(s, slot::FrontShellFlange, slot::ShellCoverFlange) && shell) flag = 1.f;
}

namespace {

// One MDMT pass over the components.
class MdmtPass {
  public:
    explicit MdmtPass(Engine& e)
        : e_(e),
          m_(e.master),
          perInch_(inchUnits(e)),
          si_(e.run.rc(rc::UnitSystem) >= code::real(code::UnitSystem::SI)) {}

    void run() {
        hostStatusLine(e_, kStatusLevel, kProgress);
        for (long w = 1; w <= mdmtrec::kWords; ++w) e_.store.out(w) = 0.f;
        settings();
        attachedThicknesses();
        for (long s = 1; s <= MasterArray::kSlots; ++s)
            if (!slot::mdmtSkipped(s) && m_.M(col::Material, s) > 0.f) component(s);
        copyPadReductions();
        std::int64_t status = 0;
        DSKIO(e_, compstore::Write, compstore::FromOut, mdmtrec::kRecords, mdmtrec::Key, status);
    }

  private:
    float in(long id) const { return e_.input.cell(id); }
    // The shell, head and kettle parts, whose ratios the flanges and pads may take.
    static bool remembered(long s) {
        return between(s, slot::Shell, slot::LastCylinderOrCover) || s == slot::KettleReducer ||
               s == slot::KettleCylinder;
    }
    // Step 15: an MDMT in °F in the run's temperature unit, truncated toward zero (never -0).
    float inRunUnits(float fahrenheit) const {
        const float t = si_ ? TMPCNV(fahrenheit, 1.f) : fahrenheit;
        return std::trunc(t) + 0.f;
    }
    void note(std::int64_t number) {
        e_.run.rc(rc::CurrentComponent) = 0.f;
        PUTMSG(e_, number, msg::Note);
    }

    // Step 2: the PWHT of the input against the PWHT the code requires, and the normalized
    // option.
    void settings() {
        const bool required = m_.M(cells::side::PwhtRequiredByCode) == 1.f;
        pwhtAll_ = in(in::UnitPwhtDone) == 1.f;
        // A PWHT the input gives where the code requires one earns no credit (871, for the
        // component the PWHT check named last).
        auto given = [&](std::int64_t number) {
            if (!required)
                note(number);
            else
                PUTMSG(e_, code::msgno::PwhtRequiredAnyway, msg::Note);
        };
        if (pwhtAll_) {
            given(code::msgno::PwhtUnitNoCredit);
        } else {
            if (in(in::ShellSidePwhtDone) == 1.f) given(code::msgno::PwhtShellNoCredit);
            if (in(in::TubeSidePwhtDone) == 1.f) given(code::msgno::PwhtTubeNoCredit);
        }
        sidePwht_ =
            !pwhtAll_ && (in(in::ShellSidePwhtDone) == 1.f || in(in::TubeSidePwhtDone) == 1.f);
        normalized_ = in(in::NormalizedOption) == 1.f || e_.run.rc(rc::NormalizedLabel) == 1.f;
        if (normalized_) note(code::msgno::NormalizedMaterials);
    }

    // Step 3: the thicknesses of the parts the flanges and bolting attach to.
    void attachedThicknesses() {
        auto thk = [&](long s) { return m_.M(col::Thickness, s); };
        auto orCover = [&](long cylinder) {
            return thk(cylinder) > 0.f ? thk(cylinder) : thk(slot::CoverOfCylinder(cylinder));
        };
        front_ = orCover(slot::FrontCylinder);
        rear_ = orCover(slot::RearCylinder);
        shellCover_ = orCover(slot::ShellCoverCylinder);
        shell_ = thk(slot::Shell);
    }

    long curveOf(long material, long groupCode) const;
    float governingThickness(long s, float own) const;
    bool fixedRule(long s, long material, float& mdmt) const;
    float impactLimit(long s) const;
    void component(long s);
    void padRatio(long s, MdmtRatio& r);
    void store(long s, float mdmt, long curve, long sign, MdmtRatio r);
    void copyPadReductions();

    Engine& e_;
    MasterArray& m_;
    const float perInch_;
    const bool si_;
    bool pwhtAll_ = false;
    bool sidePwht_ = false;
    bool normalized_ = false;
    float front_ = 0.f, rear_ = 0.f, shellCover_ = 0.f, shell_ = 0.f;
    // The ratio and reduction of the shell, head and kettle parts, by slot (0: none), which
    // the pads of their material take.
    std::array<float, MasterArray::kSlots + 1> ratios_{}, reductions_{};
    long entries_ = 0;
    bool overflowReported_ = false;
    // The entries of the kettle parts and, per nozzle, of its pad with the part the pad
    // takes its ratio from (0: none).
    long reducerEntry_ = 0, kettleEntry_ = 0;
    std::array<long, slot::kNozzles + 1> padEntry_{}, padHost_{};
};

// Step 8: the exemption curve of a carbon or low-alloy steel, each rule over the ones before.
long MdmtPass::curveOf(long material, long groupCode) const {
    long curve = cv::CurveA;
    if (normalized_ && groupCode == kPlateGroup) curve = cv::CurveB;
    if (listed(kCurveBGroups, groupCode)) curve = cv::CurveB;
    if (listed(kCurveBMaterials, material)) curve = cv::CurveB;
    if (listed(kPlatesSa516, material)) curve = normalized_ ? cv::CurveD : cv::CurveB;
    if (normalized_ && curve == cv::CurveB && groupCode != kPlateGroup) curve = cv::CurveC;
    if (material == kPlate1288 && curve == cv::CurveB) curve = cv::CurveC;
    if (normalized_ && listed(kNormalizedCMaterials, material)) curve = cv::CurveC;
    if (material == kPlate1108) curve = normalized_ ? cv::CurveD : cv::CurveC;
    if (material == kCastingWcb) curve = cv::CurveA;
    if (material == kMaterial1176) curve = normalized_ ? cv::CurveB : cv::CurveA;
    MDMCVD(material, curve);
    return curve;
}

// Step 9: the governing thickness of the component, the run's length unit.
float MdmtPass::governingThickness(long s, float own) const {
    auto thk = [&](long k) { return m_.M(col::Thickness, k); };
    const long type = toInt(m_.M(col::TypeCode, s));
    if (between(s, slot::FrontCover, slot::ShellCover)) {
        if (type == code::kFlatCover1) return own / kCoverQuarter;
        if (type == code::kShellCover4)
            return std::max({own / kCoverQuarter, thk(slot::CylinderOfCover(s)), 0.f});
        return own;
    }
    if (between(s, slot::FrontTubesheet, slot::RearSecondPlate)) {
        const bool fixed =
            code::is(m_.M(cells::general::ExchangerKind), code::ExchangerKind::FixedTubesheets);
        return fixed ? std::max(own / kCoverQuarter, shell_) : own / kCoverQuarter;
    }
    if (between(s, slot::FirstBodyFlange, slot::LastBodyFlange)) {
        if (listed(kLooseFlangeTypes, type)) return own / kCoverQuarter;
        switch (s) {
            case slot::FrontCoverFlange:
            case slot::FrontHeadFlange:
                return front_;
            case slot::RearCoverFlange:
            case slot::RearHeadFlange:
                return rear_;
            case slot::ShellCoverFlange:
                return shellCover_;
            default:
                return shell_;
        }
    }
    if (s == slot::FirstLooseRing || s == slot::SecondLooseRing) return own / kCoverQuarter;
    if (between(s, slot::NozzleFlange(1), slot::NozzleFlange(slot::kNozzles)))
        return thk(slot::NozzleNeck(s - slot::NozzleFlange(0)));
    if (between(s, slot::NozzleBolting(1), slot::NozzleBolting(slot::kNozzles)))
        return thk(slot::NozzleNeck(s - slot::NozzleBolting(0)));
    switch (s) {
        case slot::FrontJointBolting:
            return std::min(shell_, front_);
        case slot::FloatHeadBolting:
            return std::min(shell_, rear_);
        case slot::FrontHeadBolting:
            return thk(slot::FrontCylinder);
        case slot::RearHeadBolting:
            return thk(slot::RearCylinder);
        case slot::ShellCoverBolting:
            return std::min(shell_, shellCover_);
        case slot::KettleRings:
            return std::min(own, thk(slot::KettleCylinder));
        case slot::ShellRings:
            return std::min(own, shell_);
        default:
            return own;
    }
}

// Step 10: standard flanges and necks at a fixed temperature.
bool MdmtPass::fixedRule(long s, long material, float& mdmt) const {
    auto standard = [&](long k) {
        const long type = toInt(m_.M(col::TypeCode, k));
        return type >= kFirstStdFlangeType && type <= kLastStdFlangeType;
    };
    if (between(s, slot::FirstBodyFlange, slot::LastBodyFlange) && standard(s)) {
        mdmt = kFixedFlange;
        return true;
    }
    if (slot::NozzleOfPart(s) != 0 && s <= slot::NozzleNeck(slot::kNozzles) &&
        toInt(m_.M(col::TypeCode, s)) == kStdNeckType) {
        mdmt = kFixedFlange;
        return true;
    }
    if (between(s, slot::NozzleFlange(1), slot::NozzleFlange(slot::kNozzles)) &&
        standard(slot::NozzleNeck(s - slot::NozzleFlange(0)))) {
        mdmt = material == kMaterial1176 && !normalized_ ? kFlange1176 : kFixedFlange;
        return true;
    }
    return false;
}

// Step 11: the governing thickness (in) above which the component must be impact tested;
// none (infinity) for the others.
float MdmtPass::impactLimit(long s) const {
    if (s == slot::FrontTubesheet || s == slot::RearTubesheet)
        return code::is(m_.M(cells::general::ExchangerKind), code::ExchangerKind::FixedTubesheets)
                   ? kLimit4
                   : kLimit6;
    if (between(s, slot::FirstBodyFlange, slot::LastBodyFlange)) return kLimit4;
    if (s == slot::FirstLooseRing || s == slot::SecondLooseRing) return kLimit6;
    if (between(s, slot::NozzleFlange(1), slot::NozzleFlange(slot::kNozzles))) return kLimit4;
    if (between(s, slot::FirstBolting, slot::LastBolting) ||
        between(s, slot::NozzleBolting(1), slot::NozzleBolting(slot::kNozzles)))
        return kLimit6;
    return std::numeric_limits<float>::infinity();
}

// Steps 5 to 17 for one component.
void MdmtPass::component(long s) {
    const float number = m_.M(col::Material, s);
    const long material = toInt(number);
    float temperature = 0.f;
    PROP(e_, propcode::GeneralData, number, temperature, 0.f, 0.f);
    const MatPropBlock& mp = e_.materials.matProp;
    const float typeClass = mp(matprop::TypeIndex);
    const long groupCode = toInt(mp(matprop::GroupCode));
    const PNumberCode p = decodePNumber(mp(matprop::PNumber));
    const long group = toInt(mp(matprop::PGroup));
    const float own = m_.M(col::Thickness, s);

    // High-alloy steels and nickel alloys: exempt by their UNS number. A component without a
    // governing thickness (one the run did not design, such as an expansion joint that was
    // assigned but never sized) gets no entry on this path either: its exemption would
    // otherwise print, and govern a side, for a part that has no metal yet.
    if (typeClass <= 0.f || typeClass >= kFirstAlloyClass) {
        if (!(governingThickness(s, own) > 0.f)) return;
        temperature = 0.f;
        PROP(e_, propcode::Uns, number, temperature, 0.f, 0.f);
        const std::string_view uns = e_.materials.matProp.text.view().substr(0, kUnsLength);
        float mdmt = 0.f;
        MDMUNS(e_, uns, mdmt, own);
        if (mdmt != 0.f) return store(s, inRunUnits(mdmt), cv::FixedRule, 1, {0.f, 0.f});
        if (typeClass >= kFirstAlloyClass) return;
    }

    long curve = curveOf(material, groupCode);
    const float t = governingThickness(s, own);
    const float x = t / perInch_;
    float mdmt = 0.f;
    if (fixedRule(s, material, mdmt)) {
        curve = cv::FixedRule;
    } else {
        if (!(t > 0.f)) return;
        if (own / perInch_ > kThickPlate &&
            (material == kPlate1108 || listed(kPlatesSa516, material)))
            curve = cv::CurveD;
        MDMCRV(e_, x, curve, mdmt);
        if (x < kThinSection) {
            if (curve == cv::CurveA) mdmt = kFloorA;
            if (curve == cv::CurveB) mdmt = kFloorB;
            if (curve == cv::CurveC) mdmt = kFloorC;
        }
        mdmt = std::max(mdmt, kCurveFloor);
        if (x > impactLimit(s)) mdmt = kImpactTested;
        // Step 12: bolting at its diameter (the outside diameter of the slot).
        MDMBLT(e_, material, mdmt, m_.M(col::OD, s));
    }

    // Step 13: thin sections of P-No. 1 groups 1 and 2.
    long sign = 1;
    const bool pNo1 = p.number == 1 && p.sub == 0;
    if (pNo1 && (group == 1 || group == 2) && curve >= cv::CurveA && curve <= cv::CurveD) {
        const float limit = curve == cv::CurveA ? kThinA : kThinBD;
        if (x <= limit && mdmt > kThinWarmerThan) sign = -1;
    }

    // Step 14: impact-tested material grades, then the credit of a PWHT the code does not
    // require.
    MDMIMP(material, mdmt, curve);
    float pwht = pwhtAll_ ? 1.f : 0.f;
    if (sidePwht_) PWHSID(e_, s, pwht);
    // The credit of UCS-68(c) lowers the temperature of an exemption curve: a standard
    // flange's or neck's fixed temperature and an impact-tested grade's own take none.
    const bool onCurve = curve >= cv::CurveA && curve <= cv::CurveD;
    if (pwht == 1.f && m_.M(cells::side::PwhtRequiredByCode) == 0.f && pNo1 && onCurve)
        mdmt -= kPwhtCredit;

    // Steps 16 and 17: the coincident ratio. A body flange keeps its own (its required
    // over its actual thickness, or its side's pressure over its MAWP): the smaller ratio of
    // the cylinder it is welded to says nothing of the flange's stress. A pad of its host's
    // material takes its host's.
    MdmtRatio r = MDMRAT(e_, s);
    if (remembered(s)) {
        ratios_[static_cast<std::size_t>(s)] = r.ratio;
        reductions_[static_cast<std::size_t>(s)] = r.reduction;
    }
    if (between(s, slot::NozzlePad(1), slot::NozzlePad(slot::kNozzles))) padRatio(s, r);
    store(s, inRunUnits(mdmt), curve, sign, r);
}

// MDMPAD: the pad of a nozzle on a shell, head or kettle part of its own material takes that
// part's ratio and reduction. The kettle parts come after the pads: their pads take the
// part's words once the part has its entry. Every such pad is marked, so that the ratio
// details of the report show the host's terms on the pad's row, the ratio the pad takes.
void MdmtPass::padRatio(long s, MdmtRatio& r) {
    const long n = s - slot::NozzlePad(0);
    const long neck = slot::NozzleNeck(n);
    if (!(m_.M(col::Material, neck) > 0.f)) return;
    const long host = toInt(m_.M(cells::nozzle::Host, neck));
    if (!remembered(host) || m_.M(col::Material, s) != m_.M(col::Material, host)) return;
    r = {ratios_[static_cast<std::size_t>(host)], reductions_[static_cast<std::size_t>(host)]};
    padHost_[static_cast<std::size_t>(n)] = host;
}

// Step 17: the entry of component `s`, words 1 to 5 of the next five.
void MdmtPass::store(long s, float mdmt, long curve, long sign, MdmtRatio r) {
    if (entries_ == mdmtrec::kEntries) {
        // The record is full: the component goes without an entry, and the run is told once.
        if (!overflowReported_)
            hostStatusLine(e_, kStatusLevel,
                           format("V_MNDTMP: the MDMT record holds %ld entries; component %ld "
                                  "and those after it are not recorded",
                                  mdmtrec::kEntries, s));
        overflowReported_ = true;
        return;
    }
    ++entries_;
    CompRecord& out = e_.store.out;
    out(mdmtrec::word(entries_, mdmtrec::Mdmt)) = mdmt;
    out(mdmtrec::word(entries_, mdmtrec::Curve)) = static_cast<float>(curve);
    out(mdmtrec::word(entries_, mdmtrec::Slot)) = static_cast<float>(s * sign);
    if (r.reduction > 0.f) {
        // The reduced MDMT is not colder than -L.
        const bool low = !(r.ratio > kLowRatio);
        const float limit = si_ ? (low ? kLowLimitC : kLimitC) : (low ? kLowLimitF : kLimitF);
        float reduction = std::trunc(r.reduction);
        if (mdmt - reduction < -limit) reduction = mdmt + limit;
        out(mdmtrec::word(entries_, mdmtrec::Ratio)) = r.ratio;
        out(mdmtrec::word(entries_, mdmtrec::Reduction)) = reduction;
    }
    if (s == slot::KettleReducer) reducerEntry_ = entries_;
    if (s == slot::KettleCylinder) kettleEntry_ = entries_;
    if (between(s, slot::NozzlePad(1), slot::NozzlePad(slot::kNozzles)))
        padEntry_[static_cast<std::size_t>(s - slot::NozzlePad(0))] = entries_;
}

// Step 19: the pads on the kettle parts take the ratio and reduction of their part's entry;
// every pad that takes its host's ratio takes its host's ratio details.
void MdmtPass::copyPadReductions() {
    CompRecord& out = e_.store.out;
    MdmtRatios& details = e_.closing.mdmtRatios;
    for (long n = 1; n <= slot::kNozzles; ++n) {
        const long host = padHost_[static_cast<std::size_t>(n)];
        if (host == 0) continue;
        for (int a = 1; a <= MdmtRatios::kArrays; ++a)
            details.at(a, slot::NozzlePad(n)) = details.at(a, host);
        const long pad = padEntry_[static_cast<std::size_t>(n)];
        const long from = host == slot::KettleReducer    ? reducerEntry_
                          : host == slot::KettleCylinder ? kettleEntry_
                                                         : 0;
        if (pad == 0 || from == 0) continue;
        for (const long w : {mdmtrec::Ratio, mdmtrec::Reduction})
            out(mdmtrec::word(pad, w)) = out(mdmtrec::word(from, w));
    }
}

}  // namespace

void V_MNDTMP(Engine& e) {
    MdmtPass(e).run();
}

}  // namespace kalvo
