#include "screens/activity/Commersial2Frame.h"

#include "model/CommersialInfo.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"

Commersial2Frame::Commersial2Frame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

Commersial2Frame::~Commersial2Frame() {
    if (Instance == this) Instance = nullptr;
}

bool Commersial2Frame::IsAvaialble() {
    auto user = CurrentUserDataSys();
    if (!user || !user->IsCommersialAvailable(2)) return false;
    auto info = user->GetCommersialByCategory(2);
    int32_t& stored = user->viewUser->commersialType2SubType;
    if (info && info->subType != stored) {
        user->ReseCommersial2TaskStatus();
        stored = info->subType;
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    }
    return true;
}
