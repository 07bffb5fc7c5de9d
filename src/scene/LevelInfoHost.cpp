/*
 * Connects the scene's template to the LevelInfo object that scene code reads, and registers the
 * scene's component types by name. ReadProps parks the template's values in fields, Awake copies
 * them into a new LevelInfo and publishes it as LevelInfo::instance, and OnDestroy withdraws and
 * frees it. In between, Start and FixedUpdate are forwarded to the level, while Update turns taps
 * into facility clicks. ReadProps has to run before Awake, or the level is built from empty
 * handles. RegisterSceneTypes stands apart from that life cycle.
 */
#include "scene/LevelInfoHost.h"

#include "engine/nav/PathCreator.h"

#include "engine/render/RegisterRenderTypes.h"
#include "scene/SpriteInfo.h"
#include "scene/camera/FollowCamSize.h"
#include "scene/camera/KeepCamOSize.h"
#include "scene/camera/TweenableCamera.h"
#include "scene/GridPlaceHolder.h"
#include "scene/GroundMotorInTown.h"
#include "scene/BuildableItem.h"
#include "scene/effects/FastBlur.h"
#include "scene/effects/GradiantColorChange.h"
#include "scene/effects/HideAfterTime.h"
#include "gui/effects/ObjectShine.h"
#include "scene/effects/SpriteTweenAlpha.h"
#include "scene/effects/SpriteTweenColor.h"
#include "scene/effects/textScroll.h"
#include "scene/effects/TweenLightIntensity.h"
#include "scene/effects/TweenLightRange.h"
#include "gui/effects/UIEffectTypes.h"
#include "scene/effects/glowEffect.h"
#include "scene/effects/glowRTCam.h"
#include "scene/effects/heightFog.h"
#include "scene/effects/verticalFogUtil.h"
#include "scene/WaypointManager.h"
#include "scene/SpriteUVAnimation.h"

#include "scene/AdvertiseBoard.h"
#include "scene/AirCraft.h"
#include "scene/AutoRotate.h"
#include "scene/BenchObj.h"
#include "scene/Character.h"
#include "scene/CharacterAnimation.h"
#include "scene/ConveyerObj.h"
#include "scene/FaceRotation.h"
#include "scene/IdleCar.h"
#include "scene/IdleCarSpawner.h"
#include "scene/PassengerSpawner.h"
#include "scene/MoveAlongPath.h"
#include "scene/MovingChar.h"
#include "scene/PathFindingMotor.h"
#include "scene/RobotHead.h"
#include "scene/SceneClick.h"
#include "scene/SecurityCheckObj.h"
#include "scene/ShopObj.h"
#include "scene/SpawnPeopleTester.h"
#include "scene/SaleMachine.h"
#include "scene/ToiletObj.h"
#include "scene/dialogBubble.h"
#include "scene/getMoneyInScene.h"
#include "scene/passengerProcessorObj.h"
#include "scene/takeOffAirplaneBehavior.h"
#include "scene/weatherController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavGraphHost.h"
#include "engine/nav/ObjectPool.h"
#include "engine/nav/RegisterNavTypes.h"
#include "engine/ui/PropertyBag.h"

// Only fields are filled here, because the LevelInfo they are meant for does not exist until
// Awake. Values are fetched by string, so a key renamed in the template must be renamed here too.
void LevelInfoHost::ReadProps(const engine::PropertyBag& p) {
    graph_ = p.Get<engine::NavGraphHost>("aStarPath");
    pool_ = p.Get<engine::ObjectPool>("pool");
    camTrans_ = p.GetObject("camTrans");
    mainLight_ = p.GetObject("mainLight");
    pairMatch_ = p.GetObject("pairMatchGameGroup");
    glow_ = p.GetBool("glowEffect", false);
    // The field's present value serves as the fallback, so a template without this key keeps the
    // zero rectangle from the header.
    cameraBound_ = p.GetRect("cameraBound", cameraBound_);
    runwayGroup_ = p.GetObject("runwayGroup");
    landingGroup_ = p.GetObject("landingGroup");
    // The three paths and airplaneBvh are asked for only when the template has them; otherwise
    // their handles stay empty and Awake passes them on empty.
    if (p.Has("runwayPathIn")) runwayPathIn_ = p.Get<engine::PathCreator>("runwayPathIn");
    if (p.Has("runwayPathOut")) runwayPathOut_ = p.Get<engine::PathCreator>("runwayPathOut");
    if (p.Has("landingPath")) landingPath_ = p.Get<engine::PathCreator>("landingPath");
    runwayAirplanes_ = p.GetStrings("runwayAirplanes");
    landingAirplanes_ = p.GetStrings("landingAirplanes");
    if (p.Has("airplaneBvh")) airplaneBvh_ = p.Get<takeOffAirplaneBehavior>("airplaneBvh");
}

// The level is filled first and published last, so code reading LevelInfo::instance finds the
// scene's handles in place. The host owns the level through its unique_ptr; instance only borrows
// it.
void LevelInfoHost::Awake() {
    info = std::make_unique<LevelInfo>();
    // A whole game day keeps no record of each call into the scene.
    info->bRecordCalls = false;
    info->host = this;
    info->aStarPath = graph_;
    info->pool = pool_;
    info->camTrans = camTrans_;
    info->cameraBound = cameraBound_;
    info->mainLight = mainLight_;
    // Without a main light lightRotate is left unset, which is why UpdateLight tests it before
    // playing or stopping it.
    if (auto* light = mainLight_.Get()) info->lightRotate = light->GetComponent<AutoRotate>();
    info->pairMatchGameGroup = pairMatch_;
    info->bHasGlowEffect = glow_;
    info->runwayGroup = runwayGroup_;
    info->runwayPathIn = runwayPathIn_;
    info->runwayPathOut = runwayPathOut_;
    info->runwayAirplanes = runwayAirplanes_;
    info->landingGroup = landingGroup_;
    info->landingPath = landingPath_;
    info->landingAirplanes = landingAirplanes_;
    info->airplaneBvh = airplaneBvh_;
    LevelInfo::instance = info.get();
    // The handler captures this and may be called at another stage of the host's life, so it tests
    // info: once OnDestroy has reset it, the operation does nothing.
    ExposeOperation("DoRefreshAStarGraph", [this](const engine::Variant&) {
        if (info) info->DoRefreshAStarGraph();
    });
}

void LevelInfoHost::Start() {
    if (info) info->Start();
}

void LevelInfoHost::OnEnable() { facilityTap_.Arm(); }

void LevelInfoHost::Update() {
    // A release on a facility's own collider is that facility's tap, whether or not the input
    // reader has the pointer: the guide takes the pointer away while it points at a facility.
    auto isFacility = [](const engine::GameObject& go) {
        // Searching through the parents lets a collider on a child object count for the facility
        // above it.
        return go.GetComponentInParent<passengerProcessorObj>() != nullptr;
    };
    // The click uses the same parent lookup as the predicate, so both arrive at the same facility.
    // One call handles at most one tap.
    if (engine::GameObject* hit = facilityTap_.ReleasedOn(isFacility))
        hit->GetComponentInParent<passengerProcessorObj>()->OnClick();
}

void LevelInfoHost::FixedUpdate() {
    if (info) info->UpdateLight();
}

void LevelInfoHost::OnDestroy() {
    // Another host may already have published its own level, for instance when a new scene wakes
    // before the old one is destroyed; the comparison keeps that newer pointer. Clearing comes
    // before the reset so that instance is not left pointing at a freed level.
    if (LevelInfo::instance == info.get()) LevelInfo::instance = nullptr;
    info.reset();
}

void RegisterSceneTypes() {
    engine::RegisterNavTypes();
    engine::RegisterRenderTypes();
    auto& r = engine::TypeRegistry::Components();
    // The one entry here whose string differs from its class: the host is registered as LevelInfo.
    // Renaming a C++ class must leave these strings alone, as they are the names the types are
    // registered under.
    r.Register<LevelInfoHost>("LevelInfo");
    r.Register<SpriteInfo>("SpriteInfo");
    r.Register<KeepCamOSize>("KeepCamOSize");
    r.Register<FollowCamSize>("FollowCamSize");
    r.Register<TweenableCamera>("TweenableCamera");
    r.Register<WaypointManager>("WaypointManager");
    r.Register<GridPlaceHolder>("GridPlaceHolder");
    r.Register<BuildableItem>("BuildableItem");
    r.Register<FastBlur>("FastBlur");
    r.Register<glowEffect>("glowEffect");
    r.Register<glowRTCam>("glowRTCam");
    r.Register<heightFog>("heightFog");
    r.Register<verticalFogUtil>("verticalFogUtil");
    r.Register<TweenLightIntensity>("TweenLightIntensity");
    r.Register<TweenLightRange>("TweenLightRange");
    r.Register<SpriteTweenAlpha>("SpriteTweenAlpha");
    r.Register<SpriteTweenColor>("SpriteTweenColor");
    r.Register<ObjectShine>("ObjectShine");
    RegisterUIEffectTypes();
    r.Register<GradiantColorChange>("GradiantColorChange");
    r.Register<HideAfterTime>("HideAfterTime");
    r.Register<textScroll>("textScroll");
    r.Register<GroundMotorInTown>("GroundMotorInTown");
    r.Register<SpriteUVAnimation>("SpriteUVAnimation");
    r.Register<passengerProcessorObj>("passengerProcessorObj");
    r.Register<SecurityCheckObj>("SecurityCheckObj");
    r.Register<ShopObj>("ShopObj");
    r.Register<ToiletObj>("ToiletObj");
    r.Register<BenchObj>("BenchObj");
    r.Register<ConveyerObj>("ConveyerObj");
    r.Register<RobotHead>("RobotHead");
    r.Register<MovingChar>("MovingChar");
    r.Register<PathFindingMotor>("PathFindingMotor");
    r.Register<CharacterAnimation>("CharacterAnimation");
    r.Register<CharAnimMgr>("CharAnimMgr");
    r.Register<IdleCar>("IdleCar");
    r.Register<IdleCarSpawner>("IdleCarSpawner");
    r.Register<PassengerSpawner>("PassengerSpawner");
    r.Register<AutoRotate>("AutoRotate");
    r.Register<FaceRotation>("FaceRotation");
    r.Register<weatherController>("weatherController");
    r.Register<AirCraft>("AirCraft");
    r.Register<MoveAlongPath>("MoveAlongPath");
    r.Register<SpawnPeopleTester>("SpawnPeopleTester");
    r.Register<Character>("Character");
    r.Register<SceneClick>("SceneClick");
    r.Register<Click2Bounce>("Click2Bounce");
    r.Register<takeOffAirplaneBehavior>("takeOffAirplaneBehavior");
    r.Register<AdvertiseBoard>("AdvertiseBoard");
    r.Register<SaleMachine>("SaleMachine");
    r.Register<getMoneyInScene>("getMoneyInScene");
    r.Register<dialogBubble>("dialogBubble");
}
