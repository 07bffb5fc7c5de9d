// Company writes that screens and scene objects ask for: the view or object calls the
// operation at the moment it always did, and the rule lives here with the company's.
#include "model/DataSysUser.h"

#include "design/GameConfig.h"
#include "model/PBRoute.h"

void DataSysUser::TopUpCash(int32_t floor, int32_t amount) {
    PBViewCompany& c = Company();
    if (c.cash < floor) c.cash = amount;
}

int32_t DataSysUser::BookTicket(const PBRoute* route) {
    const int32_t price = route ? route->TicketPrice() : 0;
    TryAddMoney(price, GameConfig::CoinWay::cw_ticket);
    return price;
}

void DataSysUser::AdvanceNewRouteStatus(float progress) {
    int32_t& status = Company().newRouteStatus;
    if (status == 1 && progress > 0.3f) status = 2;
    else if (status == 2 && progress > 0.6f) status = 3;
    else if (status == 3 && progress >= 1.0f) status = 4;
}
