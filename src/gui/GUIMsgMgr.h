#pragma once
// The GUI message bus: senders queue messages, the frame pump delivers every
// queued message to the handlers of its id, in the order they registered.
#include "gui/GUIMsg.h"

#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class GUIMsgMgr {
public:
    using GUIMsgHandler = ::GUIMsgHandler;

    void Start() {}
    void Shutdown();

    void RegisterHandler(int id, GUIMsgHandler handler);
    void UnRegisterHandler(int id, const GUIMsgHandler& handler);
    void SendMsg(std::shared_ptr<GUIMsg> msg);
    // Queues a QuickParamMsg of the name with no payload.
    void SendMsg(std::string_view name);
    // The delivery step of the pump.
    void Update();
    void HandleMsg(const std::shared_ptr<GUIMsg>& msg);
    bool InteruptMsg(const std::shared_ptr<GUIMsg>&) { return false; }

    size_t HandlerCount(int id) const;
    size_t QueuedCount() const { return msgs.size(); }

    std::map<int, std::vector<GUIMsgHandler>> handlerDic;
    bool lockMessageQueue = false;
    float minMessageIntervalTime = 0.2f;
    std::deque<std::shared_ptr<GUIMsg>> msgs;
    std::map<int, int> msgsDic;
    float timeCounter = 0.0f;
};
