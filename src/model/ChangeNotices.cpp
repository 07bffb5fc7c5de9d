/*
 * Keeps one process-wide list of listeners, each known by a token that its Subscription owns.
 * Subscribing appends an entry, cancelling erases it by token, and posting walks a copy of the
 * list while checking the live one. Nothing here locks, so calls must not overlap between threads.
 */
#include "model/ChangeNotices.h"

#include <algorithm>
#include <vector>

namespace {
struct Entry {
    uint64_t token;
    std::shared_ptr<ChangeNotices::Listener> listener;
};
// A root of the process like the rules' hook slots: listeners come and go with screens.
struct Listeners {
    std::vector<Entry> entries;
    uint64_t next = 1;
};
Listeners& All() {
    static Listeners listeners;
    return listeners;
}
}  // namespace

ChangeNotices::Subscription& ChangeNotices::Subscription::operator=(Subscription&& o) noexcept {
    if (this != &o) {
        // The listener held so far is dropped before the new token is taken; otherwise nothing
        // could cancel it any more.
        Cancel();
        token = o.token;
        o.token = 0;
    }
    return *this;
}

void ChangeNotices::Subscription::Cancel() {
    if (token == 0) return;
    auto& e = All().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [t = token](const Entry& x) { return x.token == t; }), e.end());
    token = 0;
}

ChangeNotices::Subscription ChangeNotices::Subscribe(Listener listener) {
    auto& all = All();
    // Tokens start at 1, which leaves 0 free to mean no subscription.
    const uint64_t token = all.next++;
    all.entries.push_back(Entry{token, std::make_shared<Listener>(std::move(listener))});
    return Subscription(token);
}

void ChangeNotices::Post(const ChangeNotice& notice) {
    // A copy: listeners may subscribe or cancel while they are called.
    const std::vector<Entry> now = All().entries;
    // The copy shares ownership of each function, so a listener that cancels itself is not
    // destroyed while it runs.
    for (const Entry& e : now) {
        const auto& live = All().entries;
        const bool still = std::any_of(live.begin(), live.end(), [&](const Entry& x) { return x.token == e.token; });
        if (still && *e.listener) (*e.listener)(notice);
    }
}

int ChangeNotices::ListenerCount() { return static_cast<int>(All().entries.size()); }
