// The ticket-price raise job; the rest of the route economy grows here.
#include "model/DataSysUser.h"

#include "design/GameConfig.h"
#include "gui/GUIFrameID.h"
#include "screens/routes/RouteFrame.h"

bool DataSysUser::CheckRaisingPriceCompleted() {
    const int64_t start = Company().raisePriceStartTick;
    if (start < 0) return false;
    const int32_t length = viewUser->VipLevel > 0 ? GameConfig::priceRaiseTotalSecondsVIP : GameConfig::priceRaiseTotalSeconds;
    return (NowTicks() - start) / 10000000 >= length;
}

void DataSysUser::OnRaisingPriceCompleted() {
    Company().raisePriceStartTick = -1;
    if (RouteFrame::Instance && IsFrameActive(GUIFrameID::RouteFrame)) RouteFrame::Instance->OnRaisePriceCompleted();
}
