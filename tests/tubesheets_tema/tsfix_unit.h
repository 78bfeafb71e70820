#pragma once
// The fixed-tubesheet unit of the TEMA fixed-tubesheet tests, in the work record: US, design
// code 1, class C, no corrosion or allowances, equal tubesheets, no flange moments; shell
// 40 x 0.5, 1000 tubes 0.75 x 0.065 on a 0.9375 triangular pitch, 192 long, Pt 200, Ps 300,
// every temperature 300, every part of material `material`.

#include <utility>

#include "core/cells/design_code.h"
#include "core/rc_words.h"
#include "core/records/tsfix.h"
#include "engine.h"

namespace kalvo::test {

inline void fixedTubesheetUnit(Engine& e, float material) {
    namespace w = tsfix::work;
    e.run.rc(rc::DesignCodeCopy) = 1.f;
    e.master.M(cells::general::DesignCodeSpec) = 1.f;
    e.run.rc(rc::StressFactor) = 1.f;
    const std::pair<long, float> words[] = {
        {w::ShellOD, 40.f},       {w::ShellThickness, 0.5f}, {w::ChannelThickness, 0.5f},
        {w::TubePressure, 200.f}, {w::ShellPressure, 300.f}, {w::TubeTemperature, 300.f},
        {w::ShellTemperature, 300.f}, {w::FrontHeadType, 20.f}, {w::RearHeadType, 20.f},
        {w::ShellMetalTemp, 300.f}, {w::TubeMetalTemp, 300.f}, {w::TubeOD, 0.75f},
        {w::TubeWall, 0.065f},    {w::TubeCount, 1000.f},    {w::TubeSpan, 48.f},
        {w::TubeLength, 192.f},   {w::TubePitch, 0.9375f},   {w::TubePattern, 1.f},
        {w::FrontTshOD, 42.f},    {w::RearTshOD, 42.f},      {w::JointType, 3.f},
        {w::TemaClass, 2.f},      {w::ShellMaterial, material}, {w::TubeMaterial, material},
        {w::FrontTshMaterial, material}, {w::RearTshMaterial, material}, {w::TubePasses, 1.f},
    };
    for (const auto& [word, value] : words) e.store.work(word) = value;
}

}  // namespace kalvo::test
