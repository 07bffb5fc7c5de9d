/*
 * Answers QQ authorisation requests with a toast and turns a reported identity into a cloud save.
 * The direction must be set through SetCloudSaveFunc before QQLoginStatus arrives, because that is
 * where it is read.
 */
#include "online/TencentAuthMgr.h"

#include "gui/UIUtil.h"
#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/OwnedField.h"

#include <exception>

namespace {
// The cloud save the next identity starts: 1 upload, 2 download, -1 none.
constexpr engine::OwnedValue<struct QQCloudSaveTag, int, -1> kCloudSaveFunc{};
}  // namespace

int TencentAuthMgr::cloudSaveFunc() { return kCloudSaveFunc; }

void TencentAuthMgr::SetCloudSaveFunc(int func) { kCloudSaveFunc = func; }

void TencentAuthMgr::QQAuth() { UIUtil::ShowToast("qq auth class not found"); }

bool TencentAuthMgr::TryJoinGroup() {
    UIUtil::ShowToast("qq auth class not found");
    return false;
}

void TencentAuthMgr::QQLoginStatus(const std::string& openId) {
    // Both "" and a one-character id such as "0" count as no identity.
    if (openId.size() <= 1) return;
    // A standard exception from either transfer ends in a dialog instead of reaching the caller.
    try {
        if (cloudSaveFunc() == 2) HttpSender::LoadCloudSave(openId);
        else if (cloudSaveFunc() == 1) SaveLoadMgr::SaveOnCloud(openId);
    } catch (const std::exception& e) { UIUtil::ShowCommonDialog(std::string("exception: ") + e.what(), nullptr); }
}

void TencentAuthMgr::QQLoginFailSessionNotValid(const std::string& /*err*/) {
    UIUtil::ShowCommonDialog("QQ登录失效，请重新进入游戏再试", nullptr);
}

void TencentAuthMgr::FromAndroid(const std::string& content) { UIUtil::ShowToast(content); }
