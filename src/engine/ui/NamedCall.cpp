/*
 * Delivers stored calls through SendMessage, passing an empty Variant when no argument was set.
 */
#include "engine/ui/NamedCall.h"

#include "engine/core/Log.h"

namespace engine {

bool NamedCall::Execute() const {
    GameObject* go = target.Get();
    if (!go) {
        Log::Warning("Call {}: its target is gone", op);
        return false;
    }
    if (!go->SendMessage(op, hasArg ? arg : Variant())) {
        Log::Warning("Call {}: nothing on {} has that operation", op, go->name());
        return false;
    }
    return true;
}

void NamedCall::ExecuteAll(const std::vector<NamedCall>& calls) {
    // Looping over a copy keeps the iteration valid when a call changes the caller's list.
    const std::vector<NamedCall> copy = calls;
    for (auto& c : copy) c.Execute();
}

}  // namespace engine
