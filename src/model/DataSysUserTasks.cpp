// Daily tasks.
#include "model/DataSysUser.h"

void DataSysUser::ResetDailyTaskStatus() {
    auto& u = *viewUser;
    u.curDailyTasks = engine::List<int32_t>::Empty();
    u.dailyTaskDone = engine::List<int32_t>::Empty();
    u.dailyTaskGrandRewardGot = false;
}
