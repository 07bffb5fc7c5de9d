#include "online/HttpSender.h"

#include "app/App.h"
#include "app/Game.h"
#include "engine/core/Log.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"

void HttpSender::SendGetUnixTime() {
    ++getUnixTimeRequests;
    engine::Log::Info("getUnixTime requested");
}

void HttpSender::AddDiamond(int32_t count, int32_t wayId) {
    auto* game = App::Game();
    auto user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(10) : nullptr;
    if (!user) return;
    user->OnChangeManaDone(user->viewUser->mana + count);
}

void HttpSender::UseMoneyAndDiamond(int32_t money, int32_t diamond) {
    ++moneyRequests;
    engine::Log::Info("useMoneyAndDiamond requested: money {} diamond {}", money, diamond);
}

void HttpSender::Diamond2Money(int32_t diamondCount, int32_t debt) {
    ++moneyRequests;
    engine::Log::Info("diamond2Money requested: diamondCount {} debt {}", diamondCount, debt);
}
