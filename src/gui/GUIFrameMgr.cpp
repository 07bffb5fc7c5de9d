/*
 * Runs the life of the screens: requests fill the queues, and Update turns them into changes of
 * activeList, whose order is the opening order. Each pump first sends the OnActivated calls left
 * by the previous one, then opens, closes, settles who gets input, delivers messages and steps the
 * open frames. frameDic owns the frames, while the lists hold only ids, so each id is looked up
 * again before use and one without a frame is passed over.
 */
#include "gui/GUIFrameMgr.h"

#include "gui/guide/AccwizMgr.h"

#include "gui/widgets/AutomaticAdaptation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
bool Contains(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }
void Remove(std::vector<int>& v, int id) { v.erase(std::remove(v.begin(), v.end(), id), v.end()); }
}  // namespace

// Without a "UI Root" object carrying the adaptation component, the height stays 0.
GUIFrameMgr::GUIFrameMgr() : frameBuilder(this), accwizMgr(std::make_unique<::AccwizMgr>()) {
    if (engine::GameObject* root = engine::GameObject::FindInScene("UI Root")) {
        if (auto* adaptation = root->GetComponent<AutomaticAdaptation>())
            adjuestedScreenHeight = adaptation->RootManualHeight();
    }
}

// Defined here because destroying the unique_ptr needs the full AccwizMgr type, which the header
// only declares.
GUIFrameMgr::~GUIFrameMgr() = default;

void GUIFrameMgr::Update() {
    // Emptied before OpenPhase adds to it, so a frame opened in this pump waits until the next one
    // for its OnActivated.
    auto just = std::move(justActivedList);
    justActivedList.clear();
    for (int id : just)
        if (GUIFrame* f = GetFrame(id)) f->OnActivated();

    const bool opened = OpenPhase();
    const bool closed = ClosePhase();
    // Input is settled only after both phases, so a modal frame opened and closed in the same pump
    // blocks nobody.
    if (opened || closed) UpdateInputSwitch();

    msgMgr.Update();

    // The size is fixed up front, so ids added while stepping wait for the next pump. The second
    // bound covers a frame whose Update shortens the list, for instance through CloseAllActiveFrm.
    const size_t n = activeList.size();
    for (size_t i = 0; i < n && i < activeList.size(); ++i)
        if (GUIFrame* f = GetFrame(activeList[i])) f->Update();

    if (uiButtonClicked) {
        timeAfterUIButtonClick += engine::Time::deltaTime;
        // The limit must be passed, not just reached: with steps of 0.25 s the flag is still set
        // at 0.5 and clears on the third step.
        if (timeAfterUIButtonClick > 0.5f) {
            uiButtonClicked = false;
            timeAfterUIButtonClick = 0.0f;
        }
    }
}

bool GUIFrameMgr::OpenPhase() {
    if (activeQueue.empty()) return false;
    // Iterates over a copy because opening a frame can call Active again, which appends to
    // activeQueue and would invalidate the iteration.
    const std::vector<int> queued = activeQueue;
    GUIFrame* last = activeList.empty() ? nullptr : GetFrame(activeList.back());
    int top = last ? static_cast<int>(last->TopDepth()) : 0;
    bool changed = false;
    for (int id : queued) {
        if (Contains(activeList, id)) continue;
        // Listed before it is opened, so n below counts this frame and IsOpen already holds during
        // its Active.
        activeList.push_back(id);
        changed = true;
        GUIFrame* f = GetFrame(id);
        if (!f || f->IsActive()) continue;
        const int n = static_cast<int>(activeList.size());
        if (f->IsModal()) {
            // A modal goes above the plain range and above the last top depth. As third frame with
            // top at 12 it gets max(63, 14) = 63; with top at 70 it gets 72. A plain third frame
            // gets 13.
            f->SetDepth(std::max(n + 60, top + 2));
            top = static_cast<int>(f->TopDepth());
        } else {
            f->SetDepth(n + 10);
        }
        f->Active();
    }
    // The ids opened now get their OnActivated at the next pump. A request made
    // while opening was not opened here: it stays queued for the next pump
    // instead of being dropped with an OnActivated it never earned.
    std::vector<int> later;
    for (int id : activeQueue) {
        if (Contains(queued, id)) justActivedList.push_back(id);
        else later.push_back(id);
    }
    activeQueue = std::move(later);
    return changed;
}

bool GUIFrameMgr::ClosePhase() {
    if (deActiveQueue.empty()) return false;
    bool changed = false;
    // Taken out first, so a close requested from within DeActive waits for the next pump. An id
    // queued twice is closed once, since the second pass no longer finds it in activeList.
    const std::vector<int> queued = std::move(deActiveQueue);
    deActiveQueue.clear();
    for (int id : queued) {
        if (!Contains(activeList, id)) continue;
        Remove(activeList, id);
        changed = true;
        if (GUIFrame* f = GetFrame(id); f && f->IsActive()) f->DeActive();
    }
    return changed;
}

// The first pass gives every open frame its input back; if one of them is modal, the second takes
// it from the frames that are not. Several modals all keep theirs.
void GUIFrameMgr::UpdateInputSwitch() {
    bool anyModal = false;
    for (int id : activeList) {
        GUIFrame* f = GetFrame(id);
        if (!f) continue;
        if (!f->Root()) return;  // a frame still without view stops the whole update
        anyModal = anyModal || f->IsModal();
        f->IgnoreUserInput(false);
    }
    if (!anyModal) return;
    for (int id : activeList)
        if (GUIFrame* f = GetFrame(id)) f->IgnoreUserInput(!f->IsModal());
}

void GUIFrameMgr::Shutdown() {
    for (int id : activeList)
        if (GUIFrame* f = GetFrame(id)) f->DeActive();
    activeList.clear();
    // Handlers are not unhooked frame by frame as in UnRegister; the bus drops them all at once
    // below.
    for (auto& [id, f] : frameDic) f->Release();
    frameDic.clear();
    buildOrder.clear();
    msgMgr.Shutdown();
}

void GUIFrameMgr::Active(int id) {
    if (id <= 0) return;
    GUIFrame* f = GetFrame(id);
    if (!f) {
        engine::Log::Info("not registered frame: {}", id);
        return;
    }
    // Runs on every request for a registered frame, even one that is already open or queued.
    f->PreActive();
    if (Contains(deActiveQueue, id)) {
        // Closed at once, so the pump opens it again with a fresh view.
        f->DeActive();
        Remove(deActiveQueue, id);
        Remove(activeList, id);
    }
    if (Contains(activeList, id) || Contains(activeQueue, id)) return;
    // Hands the id to DoActive, which resets the field to 0, so a second DoActive without a new
    // request finds no frame.
    frameIdToActive = id;
    DoActive();
}

void GUIFrameMgr::DoActive() {
    const int id = frameIdToActive;
    frameIdToActive = 0;
    GUIFrame* f = GetFrame(id);
    if (!f) return;
    activeQueue.push_back(id);
    f->TestLoad();
}

void GUIFrameMgr::DeActive(int id, bool) {
    if (!GetFrame(id)) {
        engine::Log::Info("not registered frame {}", id);
        return;
    }
    if (Contains(activeList, id)) {
        if (!Contains(deActiveQueue, id)) deActiveQueue.push_back(id);
        return;
    }
    // Only queued: the opening is cancelled; its hidden view serves the next opening.
    if (Contains(activeQueue, id)) Remove(activeQueue, id);
}

void GUIFrameMgr::DeActiveAll() {
    // May repeat ids already queued for closing; ClosePhase tolerates that.
    for (int id : activeList) deActiveQueue.push_back(id);
}

// Closes at once instead of at the pump. Ids still in activeQueue are left there and open at the
// next pump.
void GUIFrameMgr::CloseAllActiveFrm() {
    for (int id : activeList)
        if (GUIFrame* f = GetFrame(id)) f->DeActive();
    activeList.clear();
}

bool GUIFrameMgr::IsActive(int id) const { return Contains(activeList, id) || Contains(activeQueue, id); }

bool GUIFrameMgr::IsOnlyActive(int id) const { return activeList.size() == 1 && activeList.front() == id; }

bool GUIFrameMgr::IsLatestActived(int id) const {
    if (activeList.empty()) return false;
    return IsActive(id) && activeList.back() == id;
}

bool GUIFrameMgr::IsOpen(int id) const { return Contains(activeList, id); }

GUIFrame* GUIFrameMgr::GetFrame(int id) const {
    auto it = frameDic.find(id);
    return it == frameDic.end() ? nullptr : it->second.get();
}

bool GUIFrameMgr::Register(std::unique_ptr<GUIFrame> frame) {
    if (!frame || IsRegister(frame->ID())) return false;
    // The raw pointer keeps the id readable in the emplace call, whose arguments also move the
    // owner.
    GUIFrame* f = frame.get();
    f->Owner(this);
    f->RegisterHandlers(&msgMgr);
    buildOrder.push_back(f->ID());
    frameDic.emplace(f->ID(), std::move(frame));
    return true;
}

bool GUIFrameMgr::RegisterFrame(int id) { return Register(std::make_unique<GUIFrame>(id)); }

std::unique_ptr<GUIFrame> GUIFrameMgr::UnRegister(int id) {
    GUIFrame* f = GetFrame(id);
    if (!f) return nullptr;
    // Closed while its owner and handlers are still set, so DeActive runs on a fully connected
    // frame.
    if (Contains(activeList, id)) {
        f->DeActive();
        Remove(activeList, id);
    }
    f->UnRegisterHandlers(&msgMgr);
    f->Owner(nullptr);
    Remove(buildOrder, id);
    // extract takes the map node out whole, so ownership passes to the caller without the frame
    // being destroyed.
    auto node = frameDic.extract(id);
    return std::move(node.mapped());
}
