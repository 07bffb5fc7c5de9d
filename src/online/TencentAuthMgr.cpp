#include "online/TencentAuthMgr.h"

#include "gui/UIUtil.h"

void TencentAuthMgr::QQAuth() { UIUtil::ShowToast("qq auth class not found"); }

bool TencentAuthMgr::TryJoinGroup() {
    UIUtil::ShowToast("qq auth class not found");
    return false;
}
