#pragma once
#include "app/GameState.h"

#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

// The world map, in the same scene as the airport: map mode on, the map camera,
// the map screen (or one city's detail screen) and one marker per open city.
class MapState : public GameState {
public:
    // One city marker: its scene object and the city it stands for.
    struct MapMark {
        engine::Handle<engine::GameObject> object;
        int32_t param = 0;
        bool selected = true;
        bool bRoute = false;
        bool bProgress = false;
    };

    MapState();
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    void Exit() override;

    void InitCam();
    void InitGUI();
    void CreateMapMarkAsync();
    void OnSelect(int32_t selectCity);
    void UnlockMapMark(int32_t cityId);
    void StartMapMarkProgress(int32_t cityId);
    void StopMapMarkProgress(int32_t cityId);
    MapMark* GetMapMarkItem(int32_t cityId);

    std::vector<MapMark> mapMarks;
    engine::GameObject* MainCamGo = nullptr;
    bool bDirectOpenCity = false;
    int32_t preSelectedRoute = 0;
};
