#pragma once
// A callback that calls a named operation on an object (SendMessage), as
// templates wire a button's click or a tween's finish to a view operation.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Variant.h"

#include <string>
#include <vector>

namespace engine {

struct NamedCall {
    Handle<GameObject> target;
    std::string op;
    Variant arg;
    bool hasArg = false;

    bool IsValid() const { return target && !op.empty(); }
    // Calls the operation on every component of the target that has it; a
    // missing target or receiver is logged, and false.
    bool Execute() const;
    // Runs each in order; the list may change while it runs (a call can close a screen).
    static void ExecuteAll(const std::vector<NamedCall>& calls);
};

}  // namespace engine
