#pragma once
// The calculation and output sections the run driver calls between the input phase
// (KMAIN) and the end-of-run exports (RESFIN).

namespace kalvo {

struct Engine;

void V_vmain1(Engine& e);  // calculation section
void V_vmain2(Engine& e);  // output section

}  // namespace kalvo
