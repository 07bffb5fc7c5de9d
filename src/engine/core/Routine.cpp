/*
 * Steps coroutines from wait to wait. Each yield_value records in the promise what the routine
 * waits for and suspends; Step then has Advance check whether that wait is over, and Run resumes
 * the frame until it waits again or ends. A nested routine is a child handle in its parent's
 * promise, so a step goes down the chain to the innermost routine and comes back up as children
 * end.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
using P = Routine::promise_type;

// Fixed-step waits end only in a fixed step, the others only outside one. The timed waits also
// need a later frame than the yield's, so even zero seconds lasts until the next frame, while
// Until and While can end in the same frame. An empty condition counts as a wait that is over.
bool Ready(P& p, bool fixedStep) {
    switch (p.wait) {
        case P::Wait::None: return !fixedStep;
        case P::Wait::NextFrame: return !fixedStep && Time::frameCount > p.frame;
        case P::Wait::Seconds: return !fixedStep && Time::frameCount > p.frame && Time::TimeAsDouble() >= p.due;
        case P::Wait::Realtime: return !fixedStep && Time::frameCount > p.frame && Time::RealtimeAsDouble() >= p.due;
        case P::Wait::FixedStep: return fixedStep;
        case P::Wait::Until: return !fixedStep && (!p.condition || p.condition());
        case P::Wait::While: return !fixedStep && (!p.condition || !p.condition());
        case P::Wait::Child: return false;
    }
    return false;
}

void Report(std::exception_ptr e, const char* owner) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error("Routine of {} failed: {}", owner ? owner : "?", ex.what());
    } catch (...) { Log::Error("Routine of {} failed: unknown exception", owner ? owner : "?"); }
}

// Resumes h and starts the nested routines it yields; true when h has ended.
bool Run(Routine::Handle h, const char* owner);

// Advances h by the waits that are over; true when h has ended.
bool Advance(Routine::Handle h, bool fixedStep, const char* owner) {
    auto& p = h.promise();
    if (p.wait == P::Wait::Child) {
        if (!Advance(p.child, fixedStep, owner)) return false;
        const bool failed = static_cast<bool>(p.child.promise().error);
        p.child.destroy();
        p.child = {};
        // h itself is still suspended here, so Done() stays false and the caller must go by the
        // returned true.
        if (failed) return true;  // logged where it failed; the whole chain ends
        p.wait = P::Wait::None;
        return Run(h, owner);
    }
    if (!Ready(p, fixedStep)) return false;
    return Run(h, owner);
}

bool Run(Routine::Handle h, const char* owner) {
    auto& p = h.promise();
    for (;;) {
        // Cleared before resuming, so a wait found afterwards comes from this run's own yield.
        p.wait = P::Wait::None;
        p.condition = nullptr;
        h.resume();
        if (h.done()) {
            if (p.error) Report(p.error, owner);
            return true;
        }
        if (p.wait != P::Wait::Child) return false;
        // A nested routine runs to its first yield inside its parent's step.
        if (!Run(p.child, owner)) return false;
        // The child ended without waiting: unless it failed, the loop resumes the parent within
        // the same step.
        const bool failed = static_cast<bool>(p.child.promise().error);
        p.child.destroy();
        p.child = {};
        if (failed) return true;
    }
}
}  // namespace

Routine::promise_type::~promise_type() {
    // Each frame owns its child, so destroying the outermost one frees the whole chain.
    if (child) child.destroy();
}

std::suspend_always P::yield_value(std::nullptr_t) { return yield_value(WaitForNextFrame{}); }
std::suspend_always P::yield_value(WaitForNextFrame) {
    wait = Wait::NextFrame;
    frame = Time::frameCount;
    return {};
}
std::suspend_always P::yield_value(WaitForSeconds w) {
    wait = Wait::Seconds;
    frame = Time::frameCount;
    // Yielding 1.5 at time 10 gives 11.5; the first step of a later frame at or past that resumes
    // the routine.
    due = Time::TimeAsDouble() + w.seconds;
    return {};
}
std::suspend_always P::yield_value(WaitForSecondsRealtime w) {
    wait = Wait::Realtime;
    frame = Time::frameCount;
    due = Time::RealtimeAsDouble() + w.seconds;
    return {};
}
std::suspend_always P::yield_value(WaitForFixedUpdate) {
    wait = Wait::FixedStep;
    return {};
}
std::suspend_always P::yield_value(WaitUntil w) {
    wait = Wait::Until;
    condition = std::move(w.condition);
    return {};
}
std::suspend_always P::yield_value(WaitWhile w) {
    wait = Wait::While;
    condition = std::move(w.condition);
    return {};
}
std::suspend_always P::yield_value(Routine&& nested) {
    if (nested.h_) {
        wait = Wait::Child;
        child = nested.h_;
        // The promise owns the frame now; left set, the handle would let the nested object's
        // destructor free it as well.
        nested.h_ = {};
    } else {
        wait = Wait::NextFrame;
        frame = Time::frameCount;
    }
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        Reset();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

void Routine::Reset() {
    if (h_) h_.destroy();
    h_ = {};
}

bool Routine::Begin(const char* owner) {
    if (!h_) return true;
    return Run(h_, owner);
}

bool Routine::Step(bool fixedStep, const char* owner) {
    if (Done()) return true;
    return Advance(h_, fixedStep, owner);
}

}  // namespace engine
