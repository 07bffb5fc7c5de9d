#include "engine/core/ScopedCurrent.h"

#include "engine/core/Engine.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
// A handful of kinds (button, toggle, input, progress bar, tweener): a short list.
struct Currents {
    std::vector<std::pair<const void*, void*>> slots;
};
}  // namespace

namespace detail {
void* ReadScopedCurrent(const void* key) {
    Engine* e = Engine::Current();
    const Currents* c = e ? e->FindOwned<Currents>() : nullptr;
    if (!c) return nullptr;
    for (const auto& [k, v] : c->slots)
        if (k == key) return v;
    return nullptr;
}

void WriteScopedCurrent(const void* key, void* value) {
    Currents* c = Engine::CurrentOwned<Currents>();
    if (!c) return;
    for (auto& [k, v] : c->slots)
        if (k == key) {
            v = value;
            return;
        }
    c->slots.emplace_back(key, value);
}
}  // namespace detail

}  // namespace engine
