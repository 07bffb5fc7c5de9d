#include "online/AppleAuthMgr.h"

#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"

void AppleAuthMgr::LoginStatus(const std::string& openId) {
    if (openId.size() <= 1) return;
    if (cloudSaveFunc == 2) HttpSender::LoadCloudSave(openId);
    else if (cloudSaveFunc == 1) SaveLoadMgr::SaveOnCloud(openId);
}
