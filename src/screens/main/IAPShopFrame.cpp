#include "screens/main/IAPShopFrame.h"

IAPShopFrame::IAPShopFrame(int id) : GUIFrame(id) { needResBarType = ENeedResBarType::eNeed; }
