#pragma once
// The working state of the U-tube tubesheet analysis within a run: the switches of a call,
// the values its set-up gathers for the thickness passes. Rebuilt with the Engine each run.

#include <array>
#include <cstdint>

#include "core/records/utube.h"

namespace kalvo {

struct UTubeRunState {
    // Switches of the call.
    bool checkMode = false;     // a given thickness is checked
    long method = 0;            // 0 none, 1 tubesheet, 2 shell band, 3 channel
    long methodUser = 0;        // the user's choice of the method
    bool differential = false;  // differential-pressure design
    bool testRun = false;       // load cases 1 and 2 only
    long elasticPlastic = 0;    // 2: elastic-plastic option on
    long elasticPlasticSecond = 0;
    bool shearUsesDL = false;  // the shear check always uses DL
    long flangeOption = 0;     // 2: flanged-extension thickness at the end
    bool reducedShellDiameter = false;
    bool shellCreep = false, channelCreep = false, tshCreep = false;
    bool shellYield = false, channelYield = false;  // set by the first load case computed
    // Configuration and flange loads.
    long configuration = 0;
    char letter = 'd';
    float Wc = 0.f, Ws = 0.f, Wmax = 0.f;
    float C = 0.f, DL = 0.f;
    // Shell band and the channel-head option.
    float bandMaterial = 0.f, bandCorrosion = 0.f, band = 0.f;  // tb net of cb
    bool headOption = false;
    float headAngle = 0.f;  // alpha, degrees
    // Tubesheet allowances, tube data and the running values of a pass.
    float ct = 0.f, cs = 0.f;
    float h = 0.f, hControl = 0.f, maxM = 0.f;
    // The largest moment of each state (1 corroded, 2 new) in the pass last computed: the
    // MAWP takes the corroded plate's, the MAP the new plate's.
    std::array<float, 2> stateMaxM{};
    // The effective constants of each state's plate (h/p, E*/E, nu*), which the result
    // stage hands on for the governing state.
    struct PlateConstants {
        float hOverP = 0.f, eRatio = 0.f, nu = 0.f;
    };
    std::array<PlateConstants, 2> stateConstants{};
    float shellDoubled = 0.f, channelDoubled = 0.f;
    float modulusFactor = 1e6f;

    // The thickness iteration. Check tables: one entry per element of a case array
    // (word - first word), 1 where the case failed its check.
    using CheckTable = std::array<std::int64_t, utube::kCaseArrayWords>;
    CheckTable tshFail{}, shellFail{}, channelFail{};
    // Pass flags.
    bool shellReduced = false, channelReduced = false;  // a modulus was reduced
    bool shellRerun = false, channelRerun = false;      // its rerun is done
    bool shellDropped = false, channelDropped = false;  // the elastic-plastic reruns
    bool finalStep = false;
    // The outcome of a pass.
    bool shellFailure = false, channelFailure = false, tshFailure = false, shearFailure = false;
    float shellSigmaMax = 0.f;      // the largest failing sigma_s above SPS,s
    float channelSigmaMax = 0.f;    // the largest sigma_c of a channel failure
    float channelSigmaCreep = 0.f;  // sigma_c of a channel failure in the creep range
    // Governing case of the control thickness (load case, state, pressure set).
    long govCase = 0, govState = 0, govSet = 0;
    // Ps' and Pt' of the last case with a bending thickness (kept from call to call).
    float U = 0.f, V = 0.f;
    // Raises of the shell band and the channel in the call, and the passes of the call.
    long bandRaises = 0, channelRaises = 0, passes = 0;
    bool noStiffnessLogged = false, noSectionLogged = false;
};

}  // namespace kalvo
