/*
 * Passes the online services' notifications on to the game states. Calls that need a state look up
 * the manager afresh through App, so no pointer is cached, and they have no effect when there is
 * no game or manager. Login results go to the registered login state, whether or not it is active,
 * while a few handlers first require a certain state to be active. The remaining calls release
 * states, clear the airport scene or start the return to login.
 */
#include "app/StatesOnlineListener.h"

#include "app/App.h"
#include "app/BuildState.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "screens/activity/LoadingStateParam.h"
#include "app/LoginState.h"
#include "app/LoginStateParam.h"
#include "scene/LevelInfo.h"

namespace {
GameStateMgr* States() {
    Game* game = App::Game();
    return game ? game->GameStateMgr() : nullptr;
}

// Gives null without a manager or when the registered state is not an S, so callers need a single
// check.
template <class S>
S* RegisteredState(int id) {
    GameStateMgr* st = States();
    return st ? dynamic_cast<S*>(st->GetState(id)) : nullptr;
}

LoginState* Login() { return RegisteredState<LoginState>(GameStateID::ST_LOGIN); }

class StatesOnlineListener final : public OnlineStateListener {
public:
    int ActiveStateId() override {
        GameStateMgr* st = States();
        return st ? st->ActiveStateId() : 0;
    }

    void VersionChecked(const std::string& version, bool force) override {
        if (auto* login = Login()) login->OnGetVersionOk(version, force);
    }
    void LoginSucceeded(const std::string& accountId) override {
        if (auto* login = Login()) login->OnTryLoginSuccess(accountId);
    }
    void LoginProcessDone() override {
        if (auto* login = Login()) login->OnAllLoginProcessDoneSuccess();
    }
    void SlotsListed(const std::vector<SaveSlotInfo>& slots) override {
        if (auto* login = Login()) login->OnGetAllCharsOk(slots);
    }
    void SlotSaveArrived(int32_t slot, const std::string& chunk) override {
        if (auto* login = Login()) login->OnGetCharBinOk(slot, chunk);
    }
    void SlotCreated(int32_t slot, int32_t mana, int32_t coin) override {
        if (auto* login = Login()) login->OnCreateCharOk(slot, mana, coin);
    }
    void SlotDeleted(int32_t slot) override {
        if (auto* login = Login()) login->OnDeleteCharOk(slot);
    }
    void SlotSelected(int32_t slot) override {
        if (auto* login = Login()) login->OnSelectCharOk(slot);
    }
    void PlatformCheckPassed() override {
        GameStateMgr* st = States();
        // Here the active state counts, not just the registered one: a pass arriving after login
        // has been left is dropped.
        if (st && st->ActiveStateId() == GameStateID::ST_LOGIN)
            if (auto* login = dynamic_cast<LoginState*>(st->ActiveState())) login->AfterLoginSucess();
    }

    void ServerTimeDuringLogin() override {
        // Only sets a flag on the registered state, which need not be active yet.
        if (auto* build = RegisteredState<BuildState>(GameStateID::ST_BUILDING))
            build->bShouldUpdateServerDateTime = true;
    }
    void MailListedInAirport() override {
        GameStateMgr* st = States();
        // A mail list that arrives while another state is active is ignored.
        if (st && st->ActiveStateId() == GameStateID::ST_BUILDING)
            if (auto* build = dynamic_cast<BuildState*>(st->ActiveState())) build->OnGetAllMailDone();
    }

    void ReleaseAirport() override {
        GameStateMgr* st = States();
        if (st && st->IsBuildState()) st->ActiveState()->Release();
    }
    void ReleaseActiveState() override {
        GameStateMgr* st = States();
        if (st && st->ActiveState()) st->ActiveState()->Release();
    }
    void ClearAirportScene() override {
        if (LevelInfo::instance) LevelInfo::instance->Clear();
    }
    void SwitchToLogin() override {
        GameStateMgr* st = States();
        if (!st) return;
        // Login is queued as the waiting state before the switch to loading, whose parameter names
        // the same ST_LOGIN id.
        st->PushWaitingState(GameStateID::ST_LOGIN, std::make_shared<LoginStateParam>());
        st->SwitchTo(GameStateID::ST_LOADING,
                     std::make_shared<LoadingStateParam>("loading", GameStateID::ST_LOGIN, true));
    }
};
}  // namespace

std::unique_ptr<OnlineStateListener> MakeStatesOnlineListener() { return std::make_unique<StatesOnlineListener>(); }
