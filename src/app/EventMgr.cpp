/*
 * Routes events to handlers by name. SendEvent places an event in the ready queue or, with a
 * positive delay, in the delayed array; Update empties the queue before it counts down the delays.
 */
#include "app/EventMgr.h"

#include "app/AutoRunEvent.h"

EventMgr::EventMgr() {
    RegisterHandler(AutoRunEvent::Name, MakeHandler([](const EventPtr& e) {
                        if (auto* run = dynamic_cast<AutoRunEvent*>(e.get()); run && run->Handler) run->Handler();
                    }));
}

void EventMgr::RegisterHandler(const std::string& name, EventHandler handler) {
    if (name.empty() || !handler) return;
    handlerDic[name].push_back(std::move(handler));
}

// Removes the first match only, so a handler registered twice must be unregistered twice.
void EventMgr::UnRegisterHandler(const std::string& name, const EventHandler& handler) {
    if (name.empty() || !handler) return;
    auto it = handlerDic.find(name);
    if (it == handlerDic.end()) return;
    auto& list = it->second;
    for (auto h = list.begin(); h != list.end(); ++h) {
        if (*h == handler) {
            list.erase(h);
            break;
        }
    }
    // IsEventExist takes a name's presence as proof of a handler, so an empty list must not stay.
    if (list.empty()) handlerDic.erase(it);
}

void EventMgr::SendEvent(EventPtr event) {
    // An event without a handler at this moment is dropped, even if one registers later.
    if (!event || !IsEventExist(event)) return;
    if (event->delay > 0.0f) delayedEvents.Add(std::move(event));
    else events.push_back(std::move(event));
}

bool EventMgr::IsEventExist(const EventPtr& event) const { return event && handlerDic.count(event->Name()) > 0; }

void EventMgr::HandleEvent(const EventPtr& event) {
    if (!event) return;
    auto it = handlerDic.find(event->Name());
    if (it == handlerDic.end()) return;
    // A handler may register or unregister others; call the ones registered now.
    auto handlers = it->second;
    for (const auto& h : handlers) (*h)(event);
}

void EventMgr::Update(float frameSeconds) {
    while (!events.empty()) {
        EventPtr e = std::move(events.front());
        events.pop_front();
        HandleEvent(e);
    }
    // SetNull keeps the other indexes in place until Compact. A delay of 0.05 with frames of 0.02
    // runs out in the third countdown and is delivered one step later.
    int32_t n = delayedEvents.Count();
    for (int32_t i = 0; i < n; ++i) {
        EventPtr e = delayedEvents.Get(i);
        if (!e) continue;
        e->delay -= frameSeconds;
        if (e->delay <= 0.0f) {
            events.push_back(e);
            delayedEvents.SetNull(i);
        }
    }
    delayedEvents.Compact();
}

void EventMgr::Shutdown() {
    events.clear();
    handlerDic.clear();
}
