/*
 * Takes the player from start-up to the building state along a chain of replies. Enter asks for
 * the version, OnGetVersionOk compares it and goes on to TryLogin, a successful login asks for the
 * server time, and OnAllLoginProcessDoneSuccess loads the local save. Depending on the result it
 * enters the game, starts a new one or offers the backup. The ways into the game meet in
 * SwitchToMainFrame, which queues the building state and switches to the loading state.
 */
#include "app/LoginState.h"
#include "save/LoadUserDataResult.h"

#include "app/App.h"
#include "app/BuildState.h"
#include "app/BuildStateParam.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "screens/activity/LoadingStateParam.h"
#include "app/Logger.h"
#include "app/Main.h"
#include "app/SysUtil.h"
#include "app/UIDebugger.h"
#include "assets/StringResMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysFact.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/HttpSender.h"
#include "online/IAPMgr.h"
#include "online/JavaBridge.h"
#include "online/ThirdPartyLoginMgr.h"
#include "platform/AndroidSide.h"
#include "save/SaveLoadMgr.h"
#include "scene/LogicSceneMgr.h"
#include "screens/activity/LoginFrame.h"

#include "engine/core/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <exception>
#include <tuple>

namespace {
// Uses the App's string manager when there is one, otherwise the current one, so dialogs do not
// depend on the App being there.
std::string Text(const std::string& key) {
    auto* strings = App::Instance() ? App::StringResCtrl() : nullptr;
    return strings ? strings->GetMutiText(key) : StringResMgr::Current().GetMutiText(key);
}

std::shared_ptr<DataSysUser> UserSys() {
    Game* game = App::Game();
    return game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
}

// Without a Game the channel counts as gp.
int32_t DistributionChannel() {
    Game* game = App::Game();
    return game ? game->gameChannel : static_cast<int32_t>(ThirdPartyLoginMgr::PackageChannel::gp);
}
}  // namespace

LoginState::LoginState() : GameState(GameStateID::ST_LOGIN) {}

engine::Task<void> LoginState::Enter(std::shared_ptr<GameStateParam>) {
    engine::Log::Info("LoginState State Begin...");
    UIDebugger::UpdateUIDebugString("login", 1);
    if (Game* game = App::Game(); game && game->LogicSceneMgr()) game->LogicSceneMgr()->SetOpMgr(nullptr);
    if (Game* game = App::Game(); game && game->DataMgr()) game->DataMgr()->NeedReBuildDataSys = true;
    bNewVersion = false;
    bLoadingExistingLocalSaveSlot = false;
    auto& prefs = engine::Prefs::Current();
    if (prefs.GetInt("newPlayer", 0) == 0) prefs.SetInt("newPlayer", 1);
    SaveLoadMgr::CheckSaveFolder();
    SaveLoadMgr::SaveVersionInfo();
    HttpSender::SendGetVersion();
    return engine::Task<void>::CompletedTask();
}

void LoginState::OnGetVersionOk(const std::string& v, bool bForceUpgrade) {
    int32_t am = 0, as = 0, an = 0, sm = 0, ss = 0, sn = 0;
    const bool appOk = SysUtil::GetVersionCode(SysUtil::appVersion, am, as, an);
    const bool serverOk = SysUtil::GetVersionCode(v, sm, ss, sn);
    if (!appOk || !serverOk) {
        // A version text that does not parse says nothing about an update: go on with the login.
        engine::Log::Warning("version check: cannot compare \"{}\" with \"{}\"", SysUtil::appVersion, v);
        bNewVersion = bClientVersionGreater = false;
        TryLogin();
        return;
    }
    // Tuples compare from the first number on, so (1, 9, 5) is older than (1, 10, 0): 9 < 10
    // decides before the last number is looked at.
    const auto app = std::tie(am, as, an);
    const auto server = std::tie(sm, ss, sn);
    bNewVersion = app < server;
    bClientVersionGreater = app > server;
    if (!bNewVersion) {
        TryLogin();
        return;
    }
    // The forced dialog leads only to the store page and never to TryLogin, so the login stops
    // here. The optional one goes on with the login once it is confirmed.
    if (bForceUpgrade) {
        UIUtil::ShowCommonDialog(Text("sys_hint_newVersionAvaiable_force"), [this] { OnConfirmNewVersion(); });
    } else {
        UIUtil::ShowCommonDialog(Text("sys_hint_newVersionAvaiable"), [this] { TryLogin(); });
    }
}

void LoginState::OnConfirmNewVersion() { JumpMarket(); }

void LoginState::JumpMarket() {
    using PC = ThirdPartyLoginMgr::PackageChannel;
    const auto channel = static_cast<PC>(DistributionChannel());
    const auto& config = engine::Config::Current();
    std::string page;
    if (channel == PC::appStoreAbroad) page = config.Get("appStoreUrl", "");
    else if (channel == PC::appStoreCN) page = config.Get("appStoreCNUrl", "");
    else if (channel == PC::gp) page = std::string("market://details?id=") + platform::AndroidSide::kPackage;
    // Other channels, and a store address missing from the configuration, leave the page empty;
    // then nothing opens and lastMarketPage keeps its former value.
    if (page.empty()) return;
    lastMarketPage = page;
    // Only the gp channel opens its page through a view intent; the others just log it.
    if (channel == PC::gp) platform::AndroidSide::Shared().StartViewIntent(page, "com.android.vending");
    else engine::Log::Info("store page {}", page);
}

void LoginState::TryLogin() {
    auto* login = ThirdPartyLoginMgr::GetInstance();
    // This channel logs in through the bridge alone: it neither reads the saved login channel nor
    // sends the server's login request.
    if (DistributionChannel() == static_cast<int32_t>(ThirdPartyLoginMgr::PackageChannel::taptap)) {
        login->currentChannel = static_cast<int>(ThirdPartyLoginMgr::LoginChannel::wopla);
        JavaBridge::Send("loginwopla", {});
        return;
    }
    auto& prefs = engine::Prefs::Current();
    login->currentChannel = prefs.GetInt("loginChannel", 0);
    HttpSender::SendTryLogin();
    // After a logout the bridge is asked for the Google login instead of the free one. The flag is
    // read here before the next line clears it, so it affects a single attempt.
    JavaBridge::Send(prefs.GetInt("justLogout", 0) != 0 ? "callGoogleLogin" : "callFreeLogin", {{"id", "0"}});
    prefs.SetInt("justLogout", 0);
}

void LoginState::OnTryLoginSuccess(const std::string&) { HttpSender::SendGetUnixTime(); }

void LoginState::AfterLoginSucess() { HttpSender::SendGetUnixTime(); }

// Runs once the whole login is through and decides from errCode alone how the game begins.
void LoginState::OnAllLoginProcessDoneSuccess() {
    Logger::Log("### all login done, prepare to start game !");
    LoginFrame::OnTryLoginSuccess();
    if (Game* game = App::Game(); game && game->PurchaseMgr()) game->PurchaseMgr()->Initialize();
    int32_t errCode = LoadUserDataResult::Loaded;
    LoadExistGame(errCode);
    if (errCode == LoadUserDataResult::Loaded) {
        BuildState::bLoadGame(true);
        SwitchToMainFrame();
        return;
    }
    // No player file and no backup means that nothing was ever saved here, so a new game starts
    // without a question. If a backup exists, or the file is there but fails to load, the player
    // is asked first.
    if (errCode == LoadUserDataResult::NoPlayerFile && !SaveLoadMgr::HasBakSave()) {
        StartNewGame();
        return;
    }
    engine::Log::Warning("the local save cannot be loaded (code {}); the backup is offered", errCode);
    // The first answer tries the backup, the second gives it up for a new game.
    UIUtil::ShowCommonDialog(
        Text("sys_hint_saveCorrupt"), [this] { TryLoadBakSave(); }, [this] { StartNewGame(); });
}

bool LoginState::LoadExistGame(int32_t& errCode) {
    Game* game = App::Game();
    return SaveLoadMgr::LoadUserData(game ? game->currentSaveSlotId : 0, errCode);
}

void LoginState::TryLoadBakSave() {
    if (SaveLoadMgr::LoadBakSave()) {
        BuildState::bLoadGame(true);
        SwitchToMainFrame();
        return;
    }
    // Both answers start a new game, because neither the save nor its backup could be loaded.
    UIUtil::ShowCommonDialog(
        Text("sys_hint_LoadBakSaveFailed"), [this] { StartNewGame(); }, [this] { StartNewGame(); });
}

void LoginState::StartNewGame() {
    // An exception while the game is being created ends in a dialog, and the player stays in the
    // login state.
    try {
        Game* game = App::Game();
        if (game && game->NewbieGuideMgr())
            game->NewbieGuideMgr()->bEnable = game->NewbieGuideMgr()->bNewGameGuideEnable;
        if (App::Instance() && App::TimeClock()) App::TimeClock()->Start();
        auto user = UserSys();
        if (!user) {
            // No login reply built the data systems: there is nothing to create the game in.
            UIUtil::ShowCommonDialog(Text("sys_hint_unkownError"), nullptr);
            return;
        }
        user->CreateNewGame();
        BuildState::bLoadGame(false);
        // A new game begins with 0 mana and 100 cash; OnCreateCharOk also sets the debt to 0 and
        // then leaves the login.
        OnCreateCharOk(game ? game->currentSaveSlotId : 0, 0, 100);
    } catch (const std::exception& e) { UIUtil::ShowCommonDialog(Main::ExceptionText("错误：", e.what()), nullptr); }
}

void LoginState::OnCreateCharOk(int32_t, int32_t mana, int32_t coin) {
    auto user = UserSys();
    if (user && user->viewUser) {
        user->viewUser->mana = mana;
        if (user->viewUser->myCompany) {
            user->viewUser->myCompany->cash = coin;
            user->viewUser->myCompany->debt = 0;
        }
    }
    SwitchToMainFrame();
}

void LoginState::SwitchToMainFrame() {
    auto user = UserSys();
    // A user without a character id must not enter the game, so the switch is refused with an
    // error dialog.
    if (user && user->charId.IsNull()) {
        UIUtil::ShowCommonDialog(Text("sys_hint_unkownError"), nullptr);
        return;
    }
    HttpSender::SendGetECPM();
    SwithToMainAfterTime();
}

void LoginState::SwithToMainAfterTime() {
    // The building state has to be queued before the switch, since LoadingState pops the waiting
    // state when its scene has loaded. Going from login to building is also the case in which
    // LoadingState sets a wait of 0.
    mgr->PushWaitingState(GameStateID::ST_BUILDING, std::make_shared<BuildStateParam>());
    mgr->SwitchTo(GameStateID::ST_LOADING, std::make_shared<LoadingStateParam>("main", GameStateID::ST_BUILDING, true));
}

void LoginState::OnGetAllCharsOk(const std::vector<SaveSlotInfo>& saveSlots) {
    // Only the first slot is kept; an empty list leaves the former one in place. Either way the
    // version request starts the chain again.
    if (!saveSlots.empty()) saveSlot = saveSlots.front();
    HttpSender::SendGetVersion();
}

void LoginState::SetSlotInfo(int32_t idx, int32_t mana, int32_t coin, const std::string& name,
                             const std::string& charId) {
    // Starts from a fresh slot so that fields not passed in keep no values from the previous one.
    saveSlot = SaveSlotInfo{};
    saveSlot.charIndex = idx;
    saveSlot.mana = mana;
    saveSlot.coin = coin;
    saveSlot.charName = name;
    saveSlot.charId = charId;
}

void LoginState::CheckFangChenMi(const std::string& accountId) {
    JavaBridge::Send("doAntiAddiction", {{"accountId", accountId}});
}

void LoginState::OnLogoutSinceFangChenMi() { engine::Log::Info("logout: the real-name check refused the player"); }

void LoginState::OnTryLoginFailed() { LoginFrame::OnLoginFailed(); }
