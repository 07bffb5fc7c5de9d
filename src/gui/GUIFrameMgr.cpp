#include "gui/GUIFrameMgr.h"

#include "app/AutomaticAdaptation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

GUIFrameMgr::GUIFrameMgr() {
    if (engine::GameObject* root = engine::GameObject::FindInScene("UI Root")) {
        if (auto* adaptation = root->GetComponent<AutomaticAdaptation>()) adjustedScreenHeight = adaptation->RootManualHeight();
    }
}

void GUIFrameMgr::Start() {}

void GUIFrameMgr::Update() {
    auto pending = std::move(requests);
    requests.clear();
    for (const auto& r : pending) {
        if (r.open) open.insert(r.id);
        else open.erase(r.id);
    }
}

void GUIFrameMgr::Shutdown() {
    requests.clear();
    open.clear();
}

bool GUIFrameMgr::RegisterFrame(int id) {
    if (registered.count(id)) {
        engine::Log::Warning("duplicate create frame: {}", id);
        return false;
    }
    registered.insert(id);
    return true;
}

bool GUIFrameMgr::IsActive(int id) const {
    if (open.count(id)) return true;
    return std::any_of(requests.begin(), requests.end(), [id](const Request& r) { return r.open && r.id == id; });
}

void GUIFrameMgr::Active(int id) {
    if (!IsRegistered(id)) {
        engine::Log::Info("not registered frame {}", id);
        return;
    }
    if (IsActive(id)) return;
    requests.push_back({id, true});
}

void GUIFrameMgr::DeActive(int id, bool) {
    if (!IsRegistered(id)) {
        engine::Log::Info("not registered frame {}", id);
        return;
    }
    auto queuedOpen = std::find_if(requests.begin(), requests.end(), [id](const Request& r) { return r.open && r.id == id; });
    if (queuedOpen != requests.end()) {
        requests.erase(queuedOpen);
        return;
    }
    bool queuedClose = std::any_of(requests.begin(), requests.end(), [id](const Request& r) { return !r.open && r.id == id; });
    if (open.count(id) && !queuedClose) requests.push_back({id, false});
}

void GUIFrameMgr::DeActiveAll() {
    for (int id : open) DeActive(id);
}
