#include "online/HttpSender.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "design/GameConfig.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "gui/UIUtil.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "online/EncryptWWWForm.h"
#include "online/HttpHandler.h"
#include "online/ThirdPartyLoginMgr.h"
#include "online/WebRequestMgr.h"

namespace {
int32_t GameChannel() {
    Game* game = App::Game();
    return game ? game->gameChannel : static_cast<int32_t>(ThirdPartyLoginMgr::PackageChannel::gp);
}
}  // namespace

std::string HttpSender::ActionUrl(const std::string& action) { return GameConfig::GetServerURL() + action; }

int64_t HttpSender::NowMillis() { return Clock::TickToMilliSec(engine::DateTime::Now().Ticks()); }

void HttpSender::SendGetVersion() {
    EncryptWWWForm form;
    form.EncryptAddField("channel", GameChannel());
    UIUtil::ShowNetWorking("sys_getVersion");
    WebRequestMgr::Instance()->Post(ActionUrl("getVersion"), form, &HttpHandler::ResponseGetVersion);
}

void HttpSender::SendTryLogin() {
    ThirdPartyLoginMgr* login = ThirdPartyLoginMgr::GetInstance();
    EncryptWWWForm form;
    form.EncryptAddField("channel", GameChannel());
    form.EncryptAddField("platformUid", login->GetUID());
    form.EncryptAddField("platformType", login->currentChannel);
    form.EncryptAddField("os", login->currentOS);
    UIUtil::ShowNetWorking("sys_networking");
    WebRequestMgr::Instance()->Post(ActionUrl("tryLogin"), form, &HttpHandler::ResponseTryLogin);
}

void HttpSender::SendGetUnixTime() {
    ++getUnixTimeRequests;
    const int64_t now = NowMillis();
    // A clock that went back (zone change, the player's setting) does not hold the request back.
    const int64_t since = now - tickLastGetUnixTime;
    if (since >= 0 && since < 1000) return;
    tickLastGetUnixTime = now;
    EncryptWWWForm form;
    form.EncryptAddField("sessionId", sessionId);
    UIUtil::ShowNetWorking("sys_networking");
    WebRequestMgr::Instance()->Post(ActionUrl("getUnixTime"), form, &HttpHandler::ResponseGetUnixTime);
}

void HttpSender::AddDiamond(int32_t count, int32_t wayId) {
    auto* game = App::Game();
    auto user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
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
