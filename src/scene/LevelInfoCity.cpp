// The city mode's scenery: the runway and landing aeroplanes and the board's zoom.
#include "scene/LevelInfo.h"
#include "scene/SceneListener.h"

#include "scene/camera/TweenOrthoSize.h"
#include "scene/map/airPlaneBehavior1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/PathCreator.h"
#include "engine/nav/PathFollower.h"
#include "engine/ui/TemplateLibrary.h"

namespace {
// The list must not be empty, as there would be no valid index; callers test that first.
const std::string& Pick(const std::vector<std::string>& keys) {
    return keys[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int32_t>(keys.size())))];
}
}  // namespace

// The live handle is what limits this to one runway aeroplane, so a failed template leaves it
// unset and a later call tries again. The landing aeroplane is made only in the same call, after
// the runway one.
void LevelInfo::CreateRunwayAirplane() {
    if (runwayCurrentAirplane || runwayAirplanes.empty()) return;
    engine::GameObject* plane = engine::TemplateLibrary::Instantiate(Pick(runwayAirplanes), runwayGroup.Get());
    if (!plane) return;
    runwayCurrentAirplane = engine::Handle<engine::GameObject>(plane);
    auto* bhv = plane->GetComponent<airPlaneBehavior1>();
    // A template may already carry the behaviour; adding one only when it is absent avoids a
    // second on the same object.
    if (!bhv) bhv = plane->AddComponent<airPlaneBehavior1>();
    bhv->endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    bhv->pathCreatorIn = runwayPathIn;
    bhv->pathCreatorOut = runwayPathOut;
    bhv->interval = 10.0f;
    SceneListener::Get().CityAeroplaneMade(bhv);
    if (landingAirplanes.empty()) return;
    engine::GameObject* landing = engine::TemplateLibrary::Instantiate(Pick(landingAirplanes), landingGroup.Get());
    if (!landing) return;
    landingAirplane = engine::Handle<engine::GameObject>(landing);
    auto* follower = landing->GetComponent<engine::PathFollower>();
    if (!follower) follower = landing->AddComponent<engine::PathFollower>();
    follower->speed = 2.0f;
    follower->SetPath(landingPath.Get());
}

void LevelInfo::CityCameraAnim() {
    engine::GameObject* city = cityGroup.Get();
    engine::Transform* cam = city ? city->transform()->Find("CityCamera") : nullptr;
    if (!cam) return;
    // "UICamera" may be absent and either camera may lack the tween, so each is checked separately
    // and the other still plays.
    for (engine::Transform* t : {cam, cam->Find("UICamera")})
        if (auto* tween = t ? t->gameObject()->GetComponent<TweenOrthoSize>() : nullptr) {
            // The reset comes first, because a tween that has finished would otherwise have
            // nothing left to play forward.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
}
