/*
 * Keeps a component's own state (enabled flag, idle flags, table of named operations) and passes
 * the rest on to an engine. Two routes lead there: engine_, the one that registered it, hears of
 * its destruction and of walk changes, while Engine::Current() is asked for enabling, delayed
 * calls and routines. Without a current engine those requests go nowhere and report false or an
 * empty id where they return something.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Component::~Component() {
    // The engine's lists must not keep a component that is gone.
    if (engine_) engine_->Forget(this);
}

const std::string& Component::name() const {
    // Static, so the returned reference stays valid when there is no object.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine* e = Engine::Current();
    // The flag is stored by now, so a component without an object or engine still remembers the
    // setting.
    if (!e || !gameObject_ || destroyed_) return;
    if (enabled) {
        // Before Awake or under an inactive object the flag alone changes; live_ prevents a second
        // Enable.
        if (awoken_ && !live_ && gameObject_->activeInHierarchy()) e->Enable(this);
    } else if (live_) {
        e->Disable(this);
    }
}

void Component::SetUpdating(bool updating) {
    // The field holds the opposite of the argument, so unequal values mean nothing changes.
    if (updateIdle_ != updating) return;
    updateIdle_ = !updating;
    if (engine_) engine_->UpdatingChanged(this);
}

void Component::SetFixedUpdating(bool fixedUpdating) {
    if (fixedIdle_ != fixedUpdating) return;
    fixedIdle_ = !fixedUpdating;
    if (engine_) engine_->UpdatingChanged(this);
}

void Component::ExposeOperation(std::string name, Operation op) {
    for (auto& [n, o] : operations_)
        if (n == name) {
            // Replacing in place keeps each name in the table once.
            o = std::move(op);
            return;
        }
    operations_.emplace_back(std::move(name), std::move(op));
}

bool Component::HasOperation(const std::string& name) const {
    for (auto& [n, o] : operations_)
        if (n == name) return true;
    return false;
}

bool Component::CallOperation(const std::string& name, const Variant& arg) {
    for (auto& [n, o] : operations_)
        if (n == name) {
            Operation op = o;  // the call may replace the table entry
            // An empty operation still counts as found: nothing runs, yet the result is true.
            if (op) op(arg);
            return true;
        }
    return false;
}

bool Component::Invoke(const std::string& name, float seconds) {
    Engine* e = Engine::Current();
    // A repeat of -1 cannot be mistaken for a rate, since InvokeRepeating passes on rates above 0.
    return e && !destroyed_ && e->AddInvoke(this, name, seconds, -1.0);
}

bool Component::InvokeRepeating(const std::string& name, float seconds, float repeatRate) {
    Engine* e = Engine::Current();
    // Written as a negation so that NaN is refused too.
    if (!(repeatRate > 0.0f)) {
        Log::Error("InvokeRepeating of {} refused: the repeat rate must be above 0", name);
        return false;
    }
    return e && !destroyed_ && e->AddInvoke(this, name, seconds, repeatRate);
}

void Component::CancelInvoke(const std::string& name) {
    if (Engine* e = Engine::Current()) e->CancelInvoke(this, &name);
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::Current()) e->CancelInvoke(this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    Engine* e = Engine::Current();
    return e && e->IsInvoking(this, name);
}

RoutineId Component::StartRoutine(Routine routine) {
    Engine* e = Engine::Current();
    if (!e) return {};
    return e->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (Engine* e = Engine::Current()) e->StopRoutine(this, id);
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::Current()) e->StopAllRoutines(this);
}

}  // namespace engine
