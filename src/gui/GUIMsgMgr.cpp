/*
 * Queues messages and hands each one to the handler chain of its id when the pump calls Update;
 * HandleMsg skips the queue and delivers at once. Every accepted send also starts a short lock,
 * during which messages marked NeedLockSend are dropped while others still pass.
 */
#include "gui/GUIMsgMgr.h"

#include "gui/QuickParamMsg.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void GUIMsgMgr::Shutdown() {
    msgs.clear();
    msgsDic.clear();
    handlerDic.clear();
}

void GUIMsgMgr::RegisterHandler(int id, GUIMsgHandler handler) {
    if (!handler) {
        engine::Log::Warning("handler is null");
        return;
    }
    handlerDic[id].push_back(std::move(handler));
}

void GUIMsgMgr::UnRegisterHandler(int id, const GUIMsgHandler& handler) {
    auto it = handlerDic.find(id);
    if (it == handlerDic.end()) return;
    auto& chain = it->second;
    for (auto h = chain.rbegin(); h != chain.rend(); ++h) {
        if (h->SameAs(handler)) {
            // The search runs backwards, so of equal handlers the latest registered goes first.
            // Stepping one further before base() gives the forward iterator to this same element,
            // which erase needs.
            chain.erase(std::next(h).base());
            break;
        }
    }
    if (chain.empty()) handlerDic.erase(it);
}

void GUIMsgMgr::SendMsg(std::shared_ptr<GUIMsg> msg) {
    if (!msg) return;
    if (msg->NeedLockSend && lockMessageQueue) return;
    msgs.push_back(std::move(msg));
    lockMessageQueue = true;
}

void GUIMsgMgr::SendMsg(std::string_view name) { SendMsg(std::make_shared<QuickParamMsg>(name)); }

void GUIMsgMgr::Update() {
    if (lockMessageQueue) {
        timeCounter += engine::Time::deltaTime;
        // Further sends don't restart the count. With the 0.2 s interval and steps of 0.15 s, the
        // lock opens on the second step.
        if (timeCounter > minMessageIntervalTime) {
            timeCounter = 0.0f;
            lockMessageQueue = false;
        }
    }
    // Messages sent by handlers join the end and are delivered in this step too.
    while (!msgs.empty()) {
        auto msg = std::move(msgs.front());
        msgs.pop_front();
        msg->Execute(handlerDic);
    }
}

void GUIMsgMgr::HandleMsg(const std::shared_ptr<GUIMsg>& msg) {
    if (msg) msg->Execute(handlerDic);
}

size_t GUIMsgMgr::HandlerCount(int id) const {
    auto it = handlerDic.find(id);
    return it == handlerDic.end() ? 0 : it->second.size();
}
