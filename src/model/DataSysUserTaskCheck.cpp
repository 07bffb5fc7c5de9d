// The re-check of the current main tasks; the task rules grow here.
#include "model/DataSysUser.h"

void DataSysUser::CheckAnyCurrentTaskNewlyDone() {}
