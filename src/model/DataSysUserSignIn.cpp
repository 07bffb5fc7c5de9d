// The login reward list. Built and refreshed with the sign-in rules; a fresh
// service starts with an empty list.
#include "model/DataSysUser.h"

void DataSysUser::CreateRewardList() { signInRewards = decltype(signInRewards)::Empty(); }

void DataSysUser::RrefreshRewardAvailablilities(bool bRefreshAvailable) {}
