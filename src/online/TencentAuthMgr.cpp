#include "online/TencentAuthMgr.h"

#include "gui/UIUtil.h"
#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/Engine.h"

#include <exception>

namespace {
struct QQCloudSave {
    int func = -1;
};
}  // namespace

int TencentAuthMgr::cloudSaveFunc() {
    const engine::Engine* e = engine::Engine::Current();
    const QQCloudSave* s = e ? e->FindOwned<QQCloudSave>() : nullptr;
    return s ? s->func : -1;
}

void TencentAuthMgr::SetCloudSaveFunc(int func) {
    if (QQCloudSave* s = engine::Engine::CurrentOwned<QQCloudSave>()) s->func = func;
}

void TencentAuthMgr::QQAuth() { UIUtil::ShowToast("qq auth class not found"); }

bool TencentAuthMgr::TryJoinGroup() {
    UIUtil::ShowToast("qq auth class not found");
    return false;
}

void TencentAuthMgr::QQLoginStatus(const std::string& openId) {
    if (openId.size() <= 1) return;
    try {
        if (cloudSaveFunc() == 2) HttpSender::LoadCloudSave(openId);
        else if (cloudSaveFunc() == 1) SaveLoadMgr::SaveOnCloud(openId);
    } catch (const std::exception& e) { UIUtil::ShowCommonDialog(std::string("exception: ") + e.what(), nullptr); }
}

void TencentAuthMgr::QQLoginFailSessionNotValid(const std::string& /*err*/) {
    UIUtil::ShowCommonDialog("QQ登录失效，请重新进入游戏再试", nullptr);
}

void TencentAuthMgr::FromAndroid(const std::string& content) { UIUtil::ShowToast(content); }
