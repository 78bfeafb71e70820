// Steps that are not built yet: each does nothing. The change that builds one removes
// its line here.

#include "core/records/extjoint.h"
#include "engine.h"
#include "expjoints/steps.h"

namespace kalvo {

void EJXOPN(Engine&) {}
void EJXCLS(Engine&) {}
void EJXRUN(Engine& e, long, long) {
    e.expjoints.extJointIn.setInt4(extjoint::InRunMode, extjoint::kRunMode);
    e.expjoints.extJointIn.setReal8(extjoint::InSpringRate, 0.0);
    e.expjoints.extJointRes.header(extjoint::HeaderRows) = 0.f;
}

}  // namespace kalvo
