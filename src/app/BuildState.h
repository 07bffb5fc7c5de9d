#pragma once
#include "app/GameState.h"

#include <memory>

namespace engine {
class GameObject;
}
class DataSysUser;

// The airport state, where the game is played in the scene "main": on its first entry after
// the scene loaded it builds the company's airport objects and aeroplanes, restores the saved
// passengers, then shows the main screen and the resource bar.
class BuildState : public GameState {
public:
    enum class BuildingMode { create = 0, translate = 1, normal = 2 };
    using Mode = BuildingMode;
    BuildState();
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    void Exit() override;
    void Release() override;
    void Update() override;

    void InitCam();
    void GetCams();
    engine::Task<void> InitSceneObjects();
    void InitPassengers();
    void ReadyToShow();
    void InitGUI();
    void OnGetAllMailDone();
    void SwitchToBattleState();
    // Scene helpers nothing calls: the camera slots, the cut-scene camera, the player
    // character's slot and a camera placement by the screen's ratio.
    engine::GameObject* GetCamSlots();
    engine::GameObject* GetCamSlot(int index);
    engine::GameObject* FindCgCameraGo();
    void CreatePlayerCharacter();
    void RefreshPlayerCharacter();
    void AdjustCamPos4Devices();

    // True when the login loaded a save or a backup, false for a new game. Kept by
    // the current engine (the run the login belongs to): false with none, and a
    // write is dropped.
    static bool bLoadGame();
    static void bLoadGame(bool value);
    // Set by the server-time reply in the login state: the entry passes the server date on.
    bool bShouldUpdateServerDateTime = false;
    // Offline earnings found during the login; the main screen shows them when it
    // opens. Kept by the current engine, as bLoadGame.
    static bool bPendingShowOfflineBenefits();
    static void bPendingShowOfflineBenefits(bool value);
    static inline const int needToOpenFrameId = 0;
    static inline const int needToOpenFrameParam = -1;
    float loadTimePassengers = 0.5f;
    Mode mode = Mode::normal;
    bool NeedSaveLocalBuildingData = true;
    bool bGUIShown = false;
    engine::GameObject* MainCamGo = nullptr;
    engine::GameObject* camSlotsTrans = nullptr;
    // Where the airport camera moves once the objects are built (the last unlocked check-in desk).
    float camStart[3] = {0.0f, 0.0f, 0.0f};

protected:
    // Lets the company and the saved passenger registry restore their scene parts; false when a
    // part could not be restored (the registry reports an error it caught).
    virtual bool RestoreSceneParts();

private:
    std::shared_ptr<DataSysUser> user;
    // The passengers could not all be restored: the screens open without waiting for them.
    bool bRestoreFailed = false;
};
