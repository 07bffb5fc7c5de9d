#include "model/DataSysUser.h"

#include "gui/UIUtil.h"

DataSysUser::DataSysUser(int32_t id) : DataSys(id) {
    allMails = decltype(allMails)::Empty();
    flightReviews = engine::List<int32_t>::Empty();
    flightReviewRoutes = engine::List<int32_t>::Empty();
    flghtReviewPassengers = engine::List<int32_t>::Empty();
    currentTaskStatus = decltype(currentTaskStatus)::Empty();
    currentTaskList = decltype(currentTaskList)::Empty();
    ecpms = decltype(ecpms)::Empty();
    maxInterstitialAdTimesPerDay = decltype(maxInterstitialAdTimesPerDay)::Empty();
    saveSlots = decltype(saveSlots)::Empty();
    viewUser = PBViewUser::New();
    viewUser->myCompany = PBViewCompany::New();
    existingPassengers = PBPassengers::New();
    CreateRewardList();
    RrefreshRewardAvailablilities(false);
}

void DataSysUser::UnlockAllFunctionalities() {
    auto& u = *viewUser;
    u.bNewRoute = u.bConstruction = u.bFood = u.bReview = u.bStaff = u.bCityDetail = true;
    u.bCafe = u.bAdv2Mana = u.bDailyTasks = u.bSignIn = u.bLottery = true;
}

int32_t DataSysUser::GetPlayerLevel4FunctionalityOpen() const {
    return viewUser && viewUser->myCompany ? viewUser->myCompany->Level() : 0;
}

void DataSysUser::RefreshResBar() {
    int32_t state = ActiveStateId();
    if (state == 5 || state == 7) UIUtil::RefreshResbarResource();
}
