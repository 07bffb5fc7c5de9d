/*
 * Owns the managers through unique_ptr and lends them out as plain pointers, which callers must
 * not delete. The getters for the state, scene and purchase managers return null until Start has
 * created them; the others are filled by the constructor.
 */
#pragma once
// The root of the gameplay managers and of the run flags.
#include <cstdint>
#include <memory>

// Some getters share their name with one of these classes, so inside Game the types need the
// leading ::.
class GameStateMgr;
class LogicSceneMgr;
class GUIFrameMgr;
class DataSysMgr;
class GameDesignHolder;
class NewbieGuideMgr;
class EventMgr;
class IAPMgr;

class Game {
public:
    // Region codes; 4 is not used.
    struct GameRegions {
        static constexpr int china = 0;
        static constexpr int hkAndTaiwan = 1;
        static constexpr int jp = 2;
        static constexpr int kr = 3;
        static constexpr int northAmerica = 5;
        static constexpr int latinAmerica = 6;
        static constexpr int europe = 7;
    };

    Game();
    ~Game();

    void Start();
    // Called at the end of Start; it needs gameStMgr to exist.
    void InitState();
    void Update();
    void LateUpdate();
    void ShutDown();

    ::LogicSceneMgr* LogicSceneMgr() const { return logicSceneMgr.get(); }
    ::GameStateMgr* GameStateMgr() const { return gameStMgr.get(); }
    ::GUIFrameMgr* GUIFrameMgr() const { return guiFrameMgr.get(); }
    ::DataSysMgr* DataMgr() const { return dataControl.get(); }
    ::GameDesignHolder* GDHolder() const { return gameDesignHolder.get(); }
    ::NewbieGuideMgr* NewbieGuideMgr() const { return newbieGuildMgr.get(); }
    ::EventMgr* EventMgr() const { return eventMgr.get(); }
    ::IAPMgr* PurchaseMgr() const { return purchaseMgr.get(); }
    bool IsIAPEnabled() const { return bIAPEnabled; }
    int GameRegion() const { return gameRegion; }
    int GameChannel() const { return gameChannel; }
    // False while purchases are disabled; otherwise the player's advert-skipping purchase.
    bool SkipAdv() const;

    bool bNeedCG = false;
    int32_t currentSaveSlotId = 0;
    bool bOfflineMode = false;
    // Members are destroyed in reverse order, so purchaseMgr goes first and gameStMgr last.
    std::unique_ptr<::GameStateMgr> gameStMgr;
    std::unique_ptr<::LogicSceneMgr> logicSceneMgr;
    std::unique_ptr<::GUIFrameMgr> guiFrameMgr;
    std::unique_ptr<::DataSysMgr> dataControl;
    std::unique_ptr<::GameDesignHolder> gameDesignHolder;
    std::unique_ptr<::NewbieGuideMgr> newbieGuildMgr;
    std::unique_ptr<::EventMgr> eventMgr;
    std::unique_ptr<::IAPMgr> purchaseMgr;
    // Start sets this and builds purchaseMgr in the same call; Update uses that pointer whenever
    // the flag is true.
    bool bIAPEnabled = false;
    // Reads 0, the same value as china, until Start sets hkAndTaiwan.
    int gameRegion = 0;
    int gameChannel = 0;
};
