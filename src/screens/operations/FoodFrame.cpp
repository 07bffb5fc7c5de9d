#include "screens/operations/FoodFrame.h"

#include "model/DataSysUser.h"
#include "model/ModelAccess.h"

FoodFrame::FoodFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

FoodFrame::~FoodFrame() {
    if (Instance == this) Instance = nullptr;
}

void FoodFrame::OnAdv2AddMoreFoodStorageGridCompeted() {
    auto user = CurrentUserDataSys();
    if (user) user->UpgradeFoodStorageGridDone();
}
