#include "scene/MovingChar.h"

#include "app/SysUtil.h"
#include "design/ObjectConfig.h"
#include "model/PBFlight.h"
#include "model/PBPassengerInfo.h"
#include "scene/CharacterAnimation.h"
#include "scene/LevelInfo.h"
#include "scene/PathFindingMotor.h"
#include "scene/SceneClock.h"
#include "scene/ToiletObj.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {
using FT = passengerProcessorObj;
bool Done(const std::vector<uint16_t>& done, uint16_t need) { return std::find(done.begin(), done.end(), need) != done.end(); }
}  // namespace

void MovingChar::Initialize() {
    anim = gameObject()->GetComponent<CharAnimMgr>();
    pathfinding_motar = gameObject()->GetComponent<PathFindingMotor>();
    if (pathfinding_motar) pathfinding_motar->charMgr = this;
    bAlreadyShopped = false;
    if (auto* body = gameObject()->Find("body")) bodyTrans = body->transform();
    ExposeOperation("DecideGoalAndMove", [this](const engine::Variant&) { DecideGoalAndMove(); });
    ExposeOperation("PrepareForWander", [this](const engine::Variant&) { PrepareForWander(); });
    Reset();
}

void MovingChar::Reset() {
    currentNeed = CharacterNeed::cn_none;
    needsDone.clear();
    bAlreadyShopped = bAlreadyConvey = false;
    specialServiceAnim = -1;
    status = CharStatus::idle;
    if (bodyTrans) bodyTrans->gameObject()->SetLayer(0);
    currentDestObj = nullptr;
    AdjustSpeed4TimeScale();
    bShowSuiteCase = caseTrans != nullptr && SysUtil::Dice(50);
    if (caseTrans) caseTrans->gameObject()->SetActive(bShowSuiteCase);
    if (anim) anim->ShowSuiteCase(bShowSuiteCase);
}

void MovingChar::Update() {
    if (status == CharStatus::inSerivce) peopleInServiceStatusTime += SceneClock::GameDeltaTime();
}

bool MovingChar::DecideNeed() {
    if (status == CharStatus::inSerivce || status == CharStatus::leavingService) return false;
    const uint16_t before = currentNeed;
    if (needsDone.empty()) currentNeed = CharacterNeed::cn_enterCheckInHall;
    else if (!Done(needsDone, CharacterNeed::cn_enterCheckInHall)) {
    } else if (!Done(needsDone, CharacterNeed::cn_CheckIn)) currentNeed = CharacterNeed::cn_CheckIn;
    else if (!Done(needsDone, CharacterNeed::cn_SecurityCheck)) currentNeed = CharacterNeed::cn_SecurityCheck;
    else {
        const int32_t fs = myFlight ? myFlight->status : PBFlight::FlightStatus::prepare;
        if (fs == PBFlight::FlightStatus::boarding) {
            if (!Done(needsDone, CharacterNeed::cn_Boarding)) currentNeed = CharacterNeed::cn_Boarding;
            else if (!Done(needsDone, CharacterNeed::cn_GetOnPlane)) currentNeed = CharacterNeed::cn_GetOnPlane;
        } else if (fs == PBFlight::FlightStatus::cancel) {
            currentNeed = CharacterNeed::cn_leaveAirport;
        } else if (!Done(needsDone, CharacterNeed::cn_Wait4Boarding)) {
            currentNeed = fs == PBFlight::FlightStatus::checkin ? CharacterNeed::cn_Wait4Boarding : CharacterNeed::cn_leaveAirport;
        }
    }
    if (currentNeed == before) return false;
    if (info) info->currentNeed = currentNeed;
    OnNeedChange();
    return true;
}

int32_t MovingChar::GetFacilityType4CurrentNeed() {
    LevelInfo* scene = LevelInfo::instance;
    auto available = [&](int32_t kind) { return scene && scene->IsProcessorObjAvailable(kind, this); };
    switch (currentNeed) {
        case 0:
        case 1: return FT::entranceGate;
        case 2: return FT::checkInDesk;
        case 10: return FT::securityDesk;
        case 15: return available(FT::shop) ? FT::shop : FT::none;
        case 20: return FT::boardingDesk;
        case 21: return FT::boardingPoint;
        case 30: return FT::exit;
        case 12: {
            if (available(FT::conveyer) && !bAlreadyConvey && !needsDone.empty() &&
                needsDone.back() == CharacterNeed::cn_SecurityCheck && SysUtil::Dice(50))
                return FT::conveyer;
            const bool b = available(FT::bench), s = available(FT::shop);
            if (!b && !s) return FT::boardingDeskPoint;
            if (b && s) {
                if (SysUtil::Dice(50)) return FT::bench;
                return bAlreadyShopped ? FT::bench : FT::shop;
            }
            if (b) return FT::bench;
            return bAlreadyShopped ? FT::boardingDeskPoint : FT::shop;
        }
        default: return FT::none;
    }
}

void MovingChar::FindDestByNeed(bool bNeedChanged) {
    if (status == CharStatus::inSerivce || status == CharStatus::leavingService) return;
    if (status == CharStatus::inQueue && !bNeedChanged) return;
    LevelInfo* scene = LevelInfo::instance;
    if (!scene) return;
    const int32_t kind = GetFacilityType4CurrentNeed();
    if (kind == FT::entranceGate || kind == FT::boardingPoint || kind == FT::exit) {
        if (auto* obj = scene->FindNearestObj(kind, this, transform()->position())) Move2ProcessorObjQueuePoint(obj, 0);
        return;
    }
    int32_t slot = -1;
    passengerProcessorObj* obj = scene->FindProcessorObjAndQueueId(kind, this, slot);
    if (obj && slot >= 0) {
        status = CharStatus::moving;
        Move2ProcessorObjQueuePoint(obj, slot);
        return;
    }
    if (kind == FT::boardingDesk && myFlight && myFlight->status == PBFlight::FlightStatus::takeoff) {
        DecideNeed();
        return;
    }
    engine::Vector3 pos{0.0f};
    if (!scene->FindProcessorObjNearbyPosition(kind, this, pos)) return;
    wanderDestPos = pos;
    status = CharStatus::wandering;
    PlayIdleAnim();
    const float t = (!bNeedChanged && currentNeed == CharacterNeed::cn_Wait4Boarding) ? engine::Random::Shared().Range(1.0f, 3.0f) : 0.5f;
    Invoke("PrepareForWander", t);
}

void MovingChar::OnNeedChange() {
    passengerProcessorObj* dest = currentDestObj.Get();
    if (dest && dest->category != GetFacilityType4CurrentNeed()) dest->OnPeopleDestChange(this);
}

void MovingChar::Move2ProcessorObjQueuePoint(passengerProcessorObj* obj, int32_t queueIdx) {
    currentDestObj = obj;
    currentDestObjQueueIdx = queueIdx;
    engine::GameObject* target = obj->takeNoTime ? obj->gameObject() : obj->Go2QueuePoint(queueIdx, this);
    PlayMoveAnim();
    SetMoveTarget(target);
}

bool MovingChar::SetMoveTarget(engine::GameObject* target) {
    if (target) SetMoveTarget(target->transform()->position());
    return true;
}

bool MovingChar::SetMoveTarget(const engine::Vector3& target) {
    if (pathfinding_motar) {
        pathfinding_motar->defaultSpeed = defaultSpeed;
        pathfinding_motar->SetDest(target);
        ResetSuiteCasePos();
    }
    return true;
}

void MovingChar::PrepareForWander() {
    if (!pathfinding_motar) return;
    auto& rnd = engine::Random::Shared();
    engine::Vector3 target = wanderDestPos + engine::Vector3(static_cast<float>(rnd.Range(-2, 2)), 0.0f,
                                                             static_cast<float>(rnd.Range(-2, 2)));
    target.x = std::min(target.x, 11.5f);
    target.z = std::clamp(target.z, -46.0f, 46.0f);
    currentDestObj = nullptr;
    bWandering = true;
    pathfinding_motar->defaultSpeed = defaultSpeed;
    pathfinding_motar->SetDest(target);
    PlayMoveAnim();
}

void MovingChar::OnJustArrived() {
    passengerProcessorObj* dest = currentDestObj.Get();
    if (!dest) {
        PlayIdleAnim();
        bWandering = false;
        FindDestByNeed(false);
        return;
    }
    const bool noTime = dest->takeNoTime;
    dest->ArriveQueuePoint(currentDestObjQueueIdx, this);
    if (dest->cfg && dest->cfg->playServiceAnimAtOnce) PlayServiceAnim(specialServiceAnim >= 0 ? specialServiceAnim : dest->cfg->charAnim);
    else if (!bMovingByTween) PlayIdleAnim();
    if (!noTime && currentDestObjQueueIdx <= 0) currentDestObjQueueIdx = -1;
}

void MovingChar::OnMoveByTweenCompleted() {
    const TweenEnd end = pendingTweenEnd;
    pendingTweenEnd = TweenEnd::none;
    if (end == TweenEnd::toiletSit) return OnToiletGo2SitCompleted();
    if (end == TweenEnd::toiletEntrance) return OnToiletGo2EntranceCompleted();
    bMovingByTween = false;
    if (status == CharStatus::leavingService) OnCurrentGoalFinished(false);
}

void MovingChar::StartService(float, passengerProcessorObj* obj) {
    if (passengerProcessorObj* dest = currentDestObj.Get()) {
        if (dest->cfg) PlayServiceAnim(dest->cfg->charAnim);
    } else {
        currentDestObj = obj;
    }
}

void MovingChar::OnServiceDone(int32_t service, const std::shared_ptr<PBContainerObject>&) {
    if (service == FT::shop) bAlreadyShopped = true;
    if (service == FT::securityDesk && bShowSuiteCase) ResetSuiteCasePos();
    servicesDone.push_back(service);
}

void MovingChar::OnCurrentGoalFinished(bool bWait) {
    status = CharStatus::idle;
    needsDone.push_back(currentNeed);
    if (info) info->needsDone.Add(currentNeed);
    specialServiceAnim = -1;
    if (currentNeed == CharacterNeed::cn_enterCheckInHall && bodyTrans) bodyTrans->gameObject()->SetLayer(0);
    if (currentNeed == CharacterNeed::cn_leaveAirport || currentNeed == CharacterNeed::cn_GetOnPlane) {
        Hide();
        return;
    }
    Invoke("DecideGoalAndMove", bWait ? 0.2f : 0.01f);
}

void MovingChar::Hide() {
    if (anim) anim->Hide();
    else gameObject()->SetActive(false);
}

void MovingChar::RefreshInfoPosition() {
    if (!info) return;
    const engine::Vector3 p = transform()->position();
    info->posX = p.x;
    info->posY = p.z;
}

void MovingChar::ChangeForward(const engine::Vector3& dir) {
    if (glm::length(dir) <= 1e-5f) transform()->SetRotation(engine::Rotation::Identity());
    else transform()->SetRotation(engine::Rotation::LookRotation(glm::normalize(dir)));
}

void MovingChar::PlayMoveAnim() { PlayServiceAnim(CharacterAnimation::AnimType_Walk); }
void MovingChar::PlayIdleAnim() { PlayServiceAnim(CharacterAnimation::AnimType_Stop); }
void MovingChar::PlaySitAnim() { PlayServiceAnim(CharacterAnimation::AnimType_Sit); }
void MovingChar::PlayServiceAnim(int32_t animType) {
    if (anim) anim->PlayAnimation(animType);
}

void MovingChar::AdjustSpeed4TimeScale() {
    if (anim) anim->AdjustSpeed4TimeScale();
    if (pathfinding_motar) pathfinding_motar->AdjustSpeed4WorldTimeScale();
}

void MovingChar::ModifySuiteCasePos(bool bShouldBePlaceLeft) {
    if (!bShowSuiteCase || !caseTrans) return;
    caseTrans->SetLocalPosition(bShouldBePlaceLeft ? engine::Vector3(-0.4f, 0.0f, 0.05f) : engine::Vector3(0.25f, 0.0f, 0.05f));
}

void MovingChar::ResetSuiteCasePos() {
    if (!bShowSuiteCase || !caseTrans) return;
    caseTrans->SetParent(transform(), false);
    caseTrans->SetLocalPosition(engine::Vector3(0.25f, 0.0f, 0.05f));
    caseTrans->SetLocalEulerAngles(engine::Vector3(-90.0f, 0.0f, 0.0f));
}

void MovingChar::OnToiletGo2SitCompleted() {
    if (auto* toilet = dynamic_cast<ToiletObj*>(currentDestObj.Get())) toilet->OnToiletGo2SitCompleted(this);
}

void MovingChar::OnToiletGo2EntranceCompleted() {
    if (auto* toilet = dynamic_cast<ToiletObj*>(currentDestObj.Get())) toilet->OnToiletGo2EntranceCompleted(this);
}

int32_t MovingChar::Gender() const { return info ? info->gender : 0; }
