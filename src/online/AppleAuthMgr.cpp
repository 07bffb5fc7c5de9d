#include "online/AppleAuthMgr.h"

#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/Engine.h"

namespace {
struct AppleCloudSave {
    int func = -1;
};
}  // namespace

int AppleAuthMgr::cloudSaveFunc() {
    const engine::Engine* e = engine::Engine::Current();
    const AppleCloudSave* s = e ? e->FindOwned<AppleCloudSave>() : nullptr;
    return s ? s->func : -1;
}

void AppleAuthMgr::SetCloudSaveFunc(int func) {
    if (AppleCloudSave* s = engine::Engine::CurrentOwned<AppleCloudSave>()) s->func = func;
}

void AppleAuthMgr::LoginStatus(const std::string& openId) {
    if (openId.size() <= 1) return;
    if (cloudSaveFunc() == 2) HttpSender::LoadCloudSave(openId);
    else if (cloudSaveFunc() == 1) SaveLoadMgr::SaveOnCloud(openId);
}
