#pragma once
// What the airport and the world map tell the screens: a tapped passenger or facility, the
// map's aeroplane and token, the avatar to show. The screens sit above the scene, so the
// scene speaks to them through this listener, which the application installs at start;
// with none installed nobody is told.
#include "engine/core/InstalledListener.h"

#include <cstdint>
#include <memory>

class airPlaneBehavior1;
class passengerProcessorObj;
class TweenOrthoSize;
struct PBPassengerInfo;

class SceneListener : public engine::InstalledListener<SceneListener> {
public:
    virtual ~SceneListener() = default;

    // The guide's camera follows the first passenger: the main buttons step aside.
    virtual void MainButtonsAside() {}
    virtual void PassengerTicketTapped(const std::shared_ptr<PBPassengerInfo>& info) {}
    // The facility whose detail screen is about to open.
    virtual void FacilityDetailOpens(passengerProcessorObj* facility) {}
    virtual void CityAeroplaneMade(airPlaneBehavior1* aeroplane) {}
    virtual void CityBoardShown() {}
    virtual void AvatarChosen(int32_t characterId) {}
    // The camera of the world map's city board, null while there is no board.
    virtual TweenOrthoSize* CityCamera() { return nullptr; }
};
