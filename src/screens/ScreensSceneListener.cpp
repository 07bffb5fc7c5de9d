/*
 * Hands what happens in the scene to the main screen, the facility detail screen, the city board
 * or the avatar view. It is a stateless object that looks up the target's static instance at each
 * call and does nothing when there is none. Scene objects are passed on as they come, and nothing
 * is created or freed here.
 */
#include "screens/ScreensSceneListener.h"

#include "scene/camera/TweenOrthoSize.h"
#include "scene/map/airPlaneBehavior1.h"
#include "scene/passengerProcessorObj.h"
#include "screens/main/MainUIFrame.h"
#include "screens/map/DoRiVazuMgr.h"
#include "screens/operations/depthAnim.h"
#include "screens/routes/ObjDetailFrame.h"

namespace {
class ScreensSceneListener final : public SceneListener {
public:
    void MainButtonsAside() override {
        if (MainUIFrame::Instance) MainUIFrame::Instance->ShowBtns(false);
    }
    void PassengerTicketTapped(const std::shared_ptr<PBPassengerInfo>& info) override {
        if (MainUIFrame::Instance) MainUIFrame::Instance->ShowTicket(info);
    }
    void FacilityDetailOpens(passengerProcessorObj* facility) override {
        // Only the raw pointer is stored, without ownership, so the facility has to outlive the
        // frame's use of it.
        if (ObjDetailFrame::Instance) ObjDetailFrame::Instance->myObj = facility;
    }
    void CityAeroplaneMade(airPlaneBehavior1* aeroplane) override {
        if (DoRiVazuMgr::instance) DoRiVazuMgr::instance->airPlaneBhv = aeroplane;
    }
    void CityBoardShown() override {
        // The token goes to the shown route's saved tile and the board dresses for its city.
        if (DoRiVazuMgr::instance) DoRiVazuMgr::instance->SetPlayerTile(0);
    }
    void AvatarChosen(int32_t characterId) override {
        if (depthAnim::instance) depthAnim::instance->SetAvatar(characterId);
    }
    // Null while no board exists, so callers must test the result.
    TweenOrthoSize* CityCamera() override {
        return DoRiVazuMgr::instance ? DoRiVazuMgr::instance->cityCam.Get() : nullptr;
    }
};
}  // namespace

std::unique_ptr<SceneListener> MakeScreensSceneListener() { return std::make_unique<ScreensSceneListener>(); }
