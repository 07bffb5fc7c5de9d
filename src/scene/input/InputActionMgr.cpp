/*
 * Queues gesture events and hands them to the listeners, lower priority values first. While the
 * game's bNeedCG flag is set, new actions are dropped. Listeners are kept as raw pointers, so an
 * owner must unregister before it destroys one.
 */
#include "scene/input/InputActionMgr.h"

#include "app/App.h"
#include "app/Game.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {
bool NeedCG() {
    Game* game = App::Instance() ? App::Game() : nullptr;
    return game && game->bNeedCG;
}
}  // namespace

void InputActionMgr::AddInputAction(std::shared_ptr<InputAction> action) {
    if (!action || NeedCG()) return;
    if (std::find(inputActions.begin(), inputActions.end(), action) != inputActions.end()) return;
    inputActions.push_back(std::move(action));
}

void InputActionMgr::RemoveInputAction(const InputAction* action) {
    std::erase_if(inputActions, [action](const auto& a) { return a.get() == action; });
}

bool InputActionMgr::InteruptAction(const InputAction*) const { return NeedCG(); }

void InputActionMgr::RegisterListener(InputActionListener* listener) {
    if (!listener) return;
    auto& list = listeners[static_cast<std::size_t>(listener->prior)];
    if (std::find(list.begin(), list.end(), listener) != list.end()) {
        engine::Log::Info("duplicate listener");
        return;
    }
    list.push_back(listener);
}

void InputActionMgr::UnRegisterListener(InputActionListener* listener) {
    if (!listener) return;
    std::erase(listeners[static_cast<std::size_t>(listener->prior)], listener);
}

void InputActionMgr::Execute() {
    if (inputActions.empty()) return;
    // The queue is moved out first, so an action added by a callback waits for the next Execute
    // and cannot disturb this loop.
    auto queue = std::move(inputActions);
    inputActions.clear();
    for (const auto& action : queue) {
        if (action->used) break;
        for (auto& list : listeners) {
            // With the count fixed here, a listener that a callback adds to this list waits for
            // the next action. The second bound covers a callback that removes one.
            const std::size_t n = list.size();
            for (std::size_t i = 0; i < n && i < list.size() && !action->used; ++i)
                if (list[i]->callBack) list[i]->callBack(*action);
        }
    }
}
