#pragma once
// Named events delivered on later frame steps to the handlers registered by name.
#include "app/CompactArray.h"
#include "app/GameEvent.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class EventMgr {
public:
    using EventPtr = std::shared_ptr<GameEvent>;
    // Handlers are compared by identity when unregistered, so they are held by pointer.
    using EventHandler = std::shared_ptr<const std::function<void(const EventPtr&)>>;
    template <class F>
    static EventHandler MakeHandler(F&& f) {
        return std::make_shared<const std::function<void(const EventPtr&)>>(std::forward<F>(f));
    }

    EventMgr();

    void RegisterHandler(const std::string& name, EventHandler handler);
    void UnRegisterHandler(const std::string& name, const EventHandler& handler);
    void SendEvent(EventPtr event);
    bool IsEventExist(const EventPtr& event) const;
    void HandleEvent(const EventPtr& event);

    // Delivers the ready events, then counts down the delayed ones by the
    // engine's frame time; those that ran out are delivered at the next step.
    void Update(float frameSeconds);
    void Shutdown();

private:
    std::deque<EventPtr> events;
    CompactArray<EventPtr> delayedEvents;
    std::unordered_map<std::string, std::vector<EventHandler>> handlerDic;
};
