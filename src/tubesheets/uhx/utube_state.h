#pragma once
// The working state of the U-tube tubesheet analysis within a run: the switches of a call,
// the values its set-up gathers for the thickness passes. Rebuilt with the Engine each run.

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
    float shellDoubled = 0.f, channelDoubled = 0.f;
    float modulusFactor = 1e6f;
};

}  // namespace kalvo
