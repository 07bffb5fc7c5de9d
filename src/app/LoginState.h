#pragma once
#include "app/GameState.h"
#include "model/SaveSlotInfo.h"

#include <string>
#include <vector>

// Turns a started program into a logged-in player and leaves through the scene "main".
// Each step starts when the reply of the one before arrives; the state keeps no timer.
class LoginState : public GameState {
public:
    LoginState();
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    void Exit() override {}
    void Update() override {}

    void TryLogin();
    void OnConfirmNewVersion();
    void JumpMarket();
    bool LoadExistGame(int32_t& errCode);
    void StartNewGame();
    void TryLoadBakSave();
    void SwitchToMainFrame();
    void SwithToMainAfterTime();

    // Called by the server client and the platform bridge as their replies arrive.
    void OnGetVersionOk(const std::string& v, bool bForceUpgrade);
    void OnTryLoginSuccess(const std::string& accountId);
    void AfterLoginSucess();
    void OnAllLoginProcessDoneSuccess();

    // The character-slot path of an older server; its requests are never sent.
    void OnGetAllCharsOk(const std::vector<SaveSlotInfo>& saveSlots);
    void OnCreateCharOk(int32_t slotId, int32_t mana, int32_t coin);
    void OnSelectCharOk(int32_t) {}
    void OnDeleteCharOk(int32_t) {}
    void OnGetCharBinOk(int32_t, const std::string&) {}
    void SetSlotInfo(int32_t idx, int32_t mana, int32_t coin, const std::string& name, const std::string& charId);
    void CheckFangChenMi(const std::string& accountId);
    void OnLogoutSinceFangChenMi();
    void OnTryLoginFailed();

    bool NewVersion() const { return bNewVersion; }
    bool ClientVersionGreater() const { return bClientVersionGreater; }
    const SaveSlotInfo& SaveSlot() const { return saveSlot; }

    // The store page the forced update opened last ("" before one), for tests.
    std::string lastMarketPage;

private:
    bool bNewVersion = false;
    bool bClientVersionGreater = false;
    bool bLoadingExistingLocalSaveSlot = false;
    SaveSlotInfo saveSlot;
};
