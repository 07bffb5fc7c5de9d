#pragma once
// The city board: throws the die, builds the path around the ring of tiles,
// walks the token hop by hop, picks up the drink on the way and hands the
// arrival to the city detail screen. Also runs automatic throwing.
#include "screens/map/DoRiVazuTile.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

class DoRiVazuPlayer;
class diceReplay;
class CityConfig;
struct PBRoute;

class DoRiVazuMgr : public engine::Component {
public:
    struct TileType {
        static constexpr int32_t hotel = 2;
        static constexpr int32_t shopping = 3;
        static constexpr int32_t transport = 4;
        static constexpr int32_t luck = 5;
        static constexpr int32_t punish = 6;
        static constexpr int32_t promotion = 7;
        static constexpr int32_t card = 8;
    };
    using TileInfo = DoRiVazuTile::TileInfo;

    DoRiVazuMgr();
    ~DoRiVazuMgr() override;
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;

    static inline DoRiVazuMgr* instance = nullptr;

    // The token goes to the shown route's saved tile (the argument is not used).
    void SetPlayerTile(int32_t tileIdx);
    TileInfo* GetTileByIdx(int32_t idx) const;
    // One throw; 0 asks for a random face. True when the token will walk.
    bool TryStartGo(int32_t step);
    void OnDiceAnimationDone();
    void PendingGo();
    void ShowMoveSigns(bool show);
    void OnPlayerReachedTile(TileInfo& tile);
    void OnMoveComplete();
    void StartAutoMove();
    bool EndAutoMove();
    void OnMoveDoneEventCompleted();
    void PendingMoveDoneEventCompleted();
    void RefreshObjectOnWay();
    engine::Task<void> ShowObjectOnWay(int32_t idx);
    void OnCityObjectGot();
    void OnCityEventScenarioDone();
    void RrefreshCityEvent() {}
    // The city's look on the board: the token's tile and the cleared tile events.
    void InitCity();
    void ResetAllTileEvent();
    void SetSpotTexture(int32_t spot);
    void SetItemTexture(int32_t type, int32_t level, bool bNew);

    // The face thrown on the first route while its first six arrivals are scripted.
    static int32_t ScriptedFace(int32_t exploration);

    float moveDurationPerTile = 1.0f;
    bool bAutoMove = false;
    std::vector<engine::Handle<DoRiVazuTile>> tileObjects;
    std::vector<TileInfo*> allTiles;
    engine::Handle<DoRiVazuPlayer> player;
    int32_t currentPlayerTile = 0;
    std::vector<TileInfo*> pathTiles;
    bool bMoving = false;
    engine::Handle<diceReplay> dice;
    engine::Handle<engine::GameObject> cityEventGO;
    bool cityEventObjInitialized = false;
    int32_t cityId = 0;
    std::shared_ptr<CityConfig> cityCfg;
    int32_t diceUsedOnLine = 0;
    int32_t cityEventScenarioId = 0;
    // The last face the die was asked to show.
    int32_t lastStep = 0;

private:
    std::shared_ptr<PBRoute> Route() const;
    void NextHopOrArrive();
};
