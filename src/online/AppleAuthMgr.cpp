/*
 * Starts the cloud save chosen beforehand once an identity arrives, so SetCloudSaveFunc has to run
 * before LoginStatus; with the default -1 the identity starts nothing.
 */
#include "online/AppleAuthMgr.h"

#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/OwnedField.h"

namespace {
// The cloud save the next identity starts: 1 upload, 2 download, -1 none.
constexpr engine::OwnedValue<struct AppleCloudSaveTag, int, -1> kCloudSaveFunc{};
}  // namespace

int AppleAuthMgr::cloudSaveFunc() { return kCloudSaveFunc; }

void AppleAuthMgr::SetCloudSaveFunc(int func) { kCloudSaveFunc = func; }

void AppleAuthMgr::LoginStatus(const std::string& openId) {
    // An empty or one-character id counts as no identity.
    if (openId.size() <= 1) return;
    if (cloudSaveFunc() == 2) HttpSender::LoadCloudSave(openId);
    else if (cloudSaveFunc() == 1) SaveLoadMgr::SaveOnCloud(openId);
}
