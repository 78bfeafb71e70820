#pragma once
// The phases the run driver calls, in this order.

namespace kalvo {

struct Engine;

void KMAIN(Engine& e);     // input phase
void V_vmain1(Engine& e);  // calculation section
void V_vmain2(Engine& e);  // output section
void RESFIN(Engine& e);    // end-of-run exports to the results file

}  // namespace kalvo
