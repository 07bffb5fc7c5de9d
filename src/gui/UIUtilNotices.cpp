// Toasts, completion toasts, side messages and scroll messages.
#include "gui/UIUtil.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/ResMgr.h"
#include "assets/SoundControl.h"
#include "gui/CompleteToastView.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/ScrollScreen.h"
#include "gui/SideMessageItem.h"
#include "gui/ToastView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Prefab.h"

namespace {
// A copy of a template under `parent` at scale 1 and position zero, or null.
engine::Task<engine::GameObject*> MakeUnder(std::string path, engine::Handle<engine::GameObject> parent) {
    std::shared_ptr<engine::Prefab> prefab = co_await UIUtil::LoadPrefab(path);
    // The parent is resolved only after the load, because it may have been destroyed during the
    // wait.
    engine::GameObject* p = parent.Get();
    if (!prefab || !p) {
        engine::Log::Warning("cannot show {}: {}", path, prefab ? "no UI Root" : "no template");
        co_return nullptr;
    }
    engine::GameObject* go = prefab->Instantiate(p);
    if (!go) co_return nullptr;
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    co_return go;
}

engine::Task<void> DoShowToast(std::string message) {
    engine::GameObject* go = co_await MakeUnder("UI/ToastUI", UIUtil::FindUIRoot());
    ToastView* v = go ? go->GetComponent<ToastView>() : nullptr;
    if (!v) co_return;
    // Remembering the view here is what lets the next ShowToast, or KillToast, find and remove it.
    UIUtil::toastWrapper = v;
    v->ShowMessage(message);
}

engine::Task<void> NewSideMsg(std::string text, int type) {
    engine::GameObject* go = co_await MakeUnder("UI/sideMsgItem", UIUtil::sidePanelGo);
    SideMessageItem* item = go ? go->GetComponent<SideMessageItem>() : nullptr;
    if (!item) co_return;
    // The number is the list size before the item is added, so the first notice is "sidMsg 0".
    go->SetName("sidMsg " + std::to_string(UIUtil::sideMsgList->size()));
    UIUtil::sideMsgList->emplace_back(item);
    item->Show(text, type);
}

// Raises every visible notice but `shown`.
void RaiseOthers(const SideMessageItem* shown) {
    // Handles whose notice is gone are skipped. A null shown matches no notice, so then all
    // visible ones are raised.
    for (auto& h : *UIUtil::sideMsgList.slot())
        if (SideMessageItem* s = h.Get(); s && s != shown && s->bVisible) s->Raise();
}

engine::Task<void> DoShowSideMsg(std::string text, int type) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    // Side messages appear only while the city detail screen is active; at other times the message
    // is dropped, not kept for later.
    if (!g || !g->GUIFrameMgr() || !g->GUIFrameMgr()->IsActive(GUIFrameID::CityDetailFrame)) co_return;
    constexpr size_t kLimit = 5;
    // The panel is made on first use and shared by later messages until CloseAllSideMsg removes
    // it.
    if (!UIUtil::sidePanelGo) {
        engine::GameObject* panel = co_await MakeUnder("UI/sideMsgPanel", UIUtil::FindUIRoot());
        if (!panel) co_return;
        UIUtil::sidePanelGo = panel;
    }
    auto& list = *UIUtil::sideMsgList.slot();
    // Notices destroyed by other means drop out of the list.
    std::erase_if(list, [](const auto& h) { return !h; });
    // From here on each handle in the list is live, which is why the loops below use h without a
    // null check.
    if (list.empty()) {
        co_await NewSideMsg(text, type);
        co_return;
    }
    // A hidden notice is reused before a new one is made, and the visible ones move up to make
    // room for it.
    for (auto& h : list) {
        if (h->bVisible) continue;
        SideMessageItem* s = h.Get();
        s->Show(text, type);
        RaiseOthers(s);
        co_return;
    }
    // All notices are visible here. Below the limit they are raised before the new one exists, so
    // the new one stays at the starting place.
    if (list.size() < kLimit) {
        RaiseOthers(nullptr);
        co_await NewSideMsg(text, type);
        co_return;
    }
    // With the limit reached, the notice visible longest is taken over: among times of 0.5, 2.0
    // and 1.2 the one at 2.0 gets the new text, and the others are raised.
    SideMessageItem* oldest = nullptr;
    for (auto& h : list)
        if (h->bVisible && h->timeVisible > 0.0f && (!oldest || h->timeVisible > oldest->timeVisible)) oldest = h.Get();
    if (oldest) oldest->Show(text, type);
    RaiseOthers(oldest);
}
}  // namespace

void UIUtil::ShowToast(const std::string& message) {
    // The old toast is hidden before it is destroyed, so it cannot show together with its
    // successor even if the destruction takes effect later.
    if (ToastView* old = toastWrapper.get().Get()) {
        toastWrapper = nullptr;
        old->gameObject()->SetActive(false);
        engine::Object::Destroy(old->gameObject());
    }
    DoShowToast(message);
}

void UIUtil::KillToast() {
    if (ToastView* v = toastWrapper.get().Get()) engine::Object::Destroy(v->gameObject());
}
void UIUtil::HideToast() { KillToast(); }

void UIUtil::ShowCompeleteToast(const std::string& message) {
    // The banners wait in the running engine's queue; with no engine none can be made.
    auto* waiting = completeToastMsgList.slot();
    if (!waiting) return;
    // The front entry is the banner on display and stays queued until it hides, so only a message
    // entering an empty queue starts one. If B arrives while A shows, the queue is A, B; hiding A
    // removes it and starts B.
    const bool idle = waiting->empty();
    waiting->push_back(message);
    if (idle) DoShowCompeleteToast(message);
}

engine::Task<void> UIUtil::DoShowCompeleteToast(std::string message) {
    engine::GameObject* go = co_await MakeUnder("UI/CompleteToastUI", FindUIRoot());
    CompleteToastView* v = go ? go->GetComponent<CompleteToastView>() : nullptr;
    if (!v) {
        // A banner that cannot be made must not hold the queue up for good.
        OnCompeleteToastHide();
        co_return;
    }
    v->ShowMessage(message);
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play("snd_goal_completed", false, 1.0f, false);
}

// Must run once per finished banner: it removes the front entry and starts the next. A banner that
// cannot be made also comes here, and since each pass removes an entry, a run of failures ends
// with an empty queue.
void UIUtil::OnCompeleteToastHide() {
    auto* waiting = completeToastMsgList.find();
    if (!waiting) return;
    if (!waiting->empty()) waiting->pop_front();
    if (!waiting->empty()) DoShowCompeleteToast(waiting->front());
}

void UIUtil::ShowSideMsg(const std::string& text, int type) { DoShowSideMsg(text, type); }

// The notices were created under the panel and go with it. Clearing the handle makes the next
// message build a new panel.
void UIUtil::CloseAllSideMsg() {
    sideMsgList = {};
    if (engine::GameObject* p = sidePanelGo.get().Get()) engine::Object::Destroy(p);
    sidePanelGo = nullptr;
}

// Without a scroll screen the message is dropped.
void UIUtil::AddScrollMsg(const std::string& msg, int type) {
    if (ScrollScreen* s = ScrollScreen::Instance()) s->AddMsg(msg, type);
}
