// Least body until the application's state machine answers it: no state is active.
#include "model/DataSysUser.h"

int32_t DataSysUser::ActiveStateId() { return 0; }
