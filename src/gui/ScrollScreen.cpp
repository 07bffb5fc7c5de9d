/*
 * Runs a queue of moving notices: AddMsg places a copy of the template behind the last notice, and
 * Update shifts the whole list and drops what has left the band. Positions are local x values
 * around 0, so both edges come from half the background's width. The list holds handles that may
 * read as null, hence the checks before a notice is used.
 */
#include "gui/ScrollScreen.h"

#include "app/App.h"
#include "app/Clock.h"
#include "gui/ScrollScreenMsg.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UISprite.h"

ScrollScreen* ScrollScreen::Instance() {
    // The cached handle is tried first; the scene is searched by path only when it is empty, and a
    // hit is cached.
    if (ScrollScreen* s = _instance.get().Get()) return s;
    if (!engine::Engine::Current()) return nullptr;
    engine::GameObject* root = engine::GameObject::FindInScene("UI Root");
    engine::GameObject* go = root ? root->Find("ResbarPanel(Clone)/TopArea/ResBar/bar_bg/bg/scrollScreen") : nullptr;
    ScrollScreen* s = go ? go->GetComponent<ScrollScreen>() : nullptr;
    if (s) _instance = s;
    return s;
}

void ScrollScreen::ReadProps(const engine::PropertyBag& p) {
    msgPrefab = p.GetString("msgPrefab", msgPrefab);
    speed = p.GetFloat("speed", speed);
}

void ScrollScreen::Awake() {
    _instance = nullptr;
    engine::GameObject* bg = gameObject()->Find("bg");
    sp_bg = bg ? bg->GetComponent<engine::UISprite>() : nullptr;
    MeasureEdges();
}

void ScrollScreen::Start() {
    _instance = this;
    MeasureEdges();
}

void ScrollScreen::OnDestroy() {
    // Another instance may have taken the slot since, and its entry must not be cleared.
    if (_instance.get().Get() == this) _instance = nullptr;
}

void ScrollScreen::MeasureEdges() {
    const float w = sp_bg ? static_cast<float>(sp_bg->width()) : 0.0f;
    rightEdgeX = w / 2.0f;
    leftEdgeX = -w / 2.0f;
}

void ScrollScreen::AddMsg(const std::string& msg, int type) {
    // A text already in the list is not queued twice.
    for (const auto& h : msgList)
        if (h && h->Text() == msg) return;
    engine::GameObject* go = engine::TemplateLibrary::Instantiate(msgPrefab, gameObject());
    ScrollScreenMsg* m = go ? go->GetComponent<ScrollScreenMsg>() : nullptr;
    if (!m) {
        if (go) engine::Object::Destroy(go);
        return;
    }
    m->Init(msg, type);
    float x = rightEdgeX;
    ScrollScreenMsg* last = msgList.empty() ? nullptr : msgList.back().Get();
    // With the right edge at 300, a last notice at x 250 and 100 long ends at 350, so the new one
    // starts at 370; had it ended at 250, the new one would start at 300.
    if (last && !last->IsTotalVisible()) x = last->transform()->localPosition().x + last->Length() + 20.0f;
    go->transform()->SetLocalPosition(engine::Vector3(x, -2.0f, 0.0f));
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    msgList.emplace_back(m);
}

void ScrollScreen::Update() {
    if (msgList.empty()) return;
    Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    const float scale = clock ? static_cast<float>(clock->TimeScale()) : 1.0f;
    const float step = speed * engine::Time::deltaTime * scale;
    int gone = -1;
    for (size_t i = 0; i < msgList.size(); ++i) {
        ScrollScreenMsg* m = msgList[i].Get();
        if (!m) continue;
        engine::Vector3 p = m->transform()->localPosition();
        p.x -= step;
        m->transform()->SetLocalPosition(p);
        // Only the last index found is kept, and it is removed after the loop, so no erase shifts
        // the list while it is walked.
        if (p.x + m->Length() < leftEdgeX) gone = static_cast<int>(i);
    }
    if (gone < 0) return;
    ScrollScreenMsg* m = msgList[gone].Get();
    msgList.erase(msgList.begin() + gone);
    if (m) engine::Object::Destroy(m->gameObject());
}
