#pragma once
// The city board: throws the die, builds the path around the ring of tiles,
// walks the token hop by hop, picks up the drink on the way and hands the
// arrival to the city detail screen. Also runs automatic throwing, and dresses
// the board for the city on show: spot and building pictures with their
// stars, trees, the route's weather, the camera's zoom and the runway aeroplane.
#include "screens/ScreenInstances.h"
#include "screens/map/DoRiVazuTile.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class MeshRenderer;
class SpriteRenderer;
class TweenScale;
}  // namespace engine
class DoRiVazuPlayer;
class TweenOrthoSize;
class airPlaneBehavior1;
class CityEventDlgBubble;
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

    static constexpr engine::OwnedField<&ScreenInstances::doRiVazuMgr> instance{};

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
    // Tiles have no category renderer on this board.
    engine::MeshRenderer* GetCategoryTileRenderer(int32_t) const { return nullptr; }
    // The city's look on the board: the token's tile and the cleared tile events.
    void InitCity();
    void ResetAllTileEvent();
    engine::Task<void> SetSpotTexture(int32_t spot);
    // The picture and stars of building (type, ordinal); `bNew` places it on the token's tile.
    engine::Task<void> SetItemTexture(int32_t type, int32_t level, bool bNew);
    engine::Task<void> SetTreeSprites();
    void ResetCityItemTextures();
    void InitializeWeatherDict();
    // The zoom both board cameras end at, from the screen's shape.
    void AdjustCamera();
    static float CameraSizeFor(float width, float height);
    // The weather object shown for a weather code (-1: none).
    int32_t WeatherEffectOf(int32_t weatherCode) const;
    // The renderers and tweens of a building type's slots (none for other types).
    std::vector<engine::Handle<engine::MeshRenderer>>* BuildingRenderers(int32_t type);
    std::vector<engine::Handle<engine::TweenScale>>* BuildingTweens(int32_t type);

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
    engine::Handle<CityEventDlgBubble> cityEventBubble;
    bool cityEventObjInitialized = false;
    int32_t cityId = 0;
    std::shared_ptr<CityConfig> cityCfg;
    int32_t diceUsedOnLine = 0;
    int32_t cityEventScenarioId = 0;
    // The last face the die was asked to show.
    int32_t lastStep = 0;

    // Scenery, set in the scene.
    engine::Handle<TweenOrthoSize> cityCam;
    engine::Handle<TweenOrthoSize> cityUICam;
    std::vector<engine::Handle<engine::MeshRenderer>> spotMeshRenderers;
    std::vector<engine::Handle<engine::MeshRenderer>> buildingType1MeshRenderers;
    std::vector<engine::Handle<engine::MeshRenderer>> buildingType2MeshRenderers;
    std::vector<engine::Handle<engine::MeshRenderer>> buildingType3MeshRenderers;
    std::vector<engine::Handle<engine::TweenScale>> ts_buildingType1;
    std::vector<engine::Handle<engine::TweenScale>> ts_buildingType2;
    std::vector<engine::Handle<engine::TweenScale>> ts_buildingType3;
    // Not played by code.
    std::vector<engine::Handle<engine::TweenScale>> ts_spot;
    std::vector<engine::Handle<engine::SpriteRenderer>> sr_trees;
    std::vector<engine::Handle<engine::GameObject>> go_weathers;
    std::map<int32_t, int32_t> weatherDic;
    engine::Handle<airPlaneBehavior1> airPlaneBhv;
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kNewBuildingVfx = "Vfx/vfx_risingStars_newBuilding";

private:
    std::shared_ptr<PBRoute> Route() const;
    void NextHopOrArrive();
};
