#include "screens/activity/Commersial1Frame.h"

#include "model/CommersialInfo.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"

Commersial1Frame::Commersial1Frame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

Commersial1Frame::~Commersial1Frame() {
    if (Instance == this) Instance = nullptr;
}

bool Commersial1Frame::IsAvaialble() {
    auto user = CurrentUserDataSys();
    if (!user || !user->IsCommersialAvailable(1)) return false;
    auto info = user->GetCommersialByCategory(1);
    int32_t& stored = user->viewUser->commersialType1SubType;
    if (info && info->subType != stored) {
        user->ReseCommersial1TaskStatus();
        stored = info->subType;
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    }
    return true;
}
