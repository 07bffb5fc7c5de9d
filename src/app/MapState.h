#pragma once
#include "app/GameState.h"

#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}
class MapMark3D;

// The world map, in the same scene as the airport: map mode on, the map camera,
// the map screen (or one city's detail screen) and one marker per open city.
class MapState : public GameState {
public:
    MapState();
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    void Exit() override;

    void InitCam();
    void InitGUI();
    engine::Task<void> CreateMapMarkAsync();
    // The markers refresh their level and weather (after a day change, a city screen).
    void RefreshAllMarks();
    void OnSelect(int32_t selectCity);
    void UnlockMapMark(int32_t cityId);
    void StartMapMarkProgress(int32_t cityId);
    void StopMapMarkProgress(int32_t cityId);
    MapMark3D* GetMapMarkItem(int32_t cityId);

    // The markers of the scene that made them; a destroyed one reads as empty.
    std::vector<engine::Handle<MapMark3D>> mapMarks;
    engine::GameObject* MainCamGo = nullptr;
    bool bDirectOpenCity = false;
    int32_t preSelectedRoute = 0;
};
