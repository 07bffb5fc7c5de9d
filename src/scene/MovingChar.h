#pragma once
// A passenger walking through the airport: it works off its needs, asks the
// scene registry for a facility of the kind each need wants, walks to the
// slot the facility gives it, and is served there. It pays its ticket at
// check-in and pays in shops, says short remarks, and keeps its saved record
// (need, finished needs, position) current in the passenger file.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CharAnimMgr;
class LevelInfo;
class dialogBubble;
namespace engine {
class Prefab;
}
class CharacterAnimation;
class PathFindingMotor;
class passengerProcessorObj;
struct PBContainerObject;
struct PBFlight;
struct PBPassengerInfo;

class MovingChar : public engine::Component {
public:
    ~MovingChar() override;
    // Passengers destroyed in this process so far: a list of them holds no dead entry
    // while this has not moved.
    static uint64_t DestroyedCount();

    struct CharStatus {
        static constexpr int32_t idle = 0;
        static constexpr int32_t moving = 1;
        static constexpr int32_t wandering = 2;
        static constexpr int32_t waiting = 3;
        static constexpr int32_t inQueue = 4;
        static constexpr int32_t inSerivce = 5;
        static constexpr int32_t leavingService = 6;
    };
    struct CharacterNeed {
        static constexpr uint16_t cn_none = 0;
        static constexpr uint16_t cn_enterCheckInHall = 1;
        static constexpr uint16_t cn_CheckIn = 2;
        static constexpr uint16_t cn_WanderInCheckInHall = 3;
        static constexpr uint16_t cn_SecurityCheck = 10;
        static constexpr uint16_t cn_EnterWaitingHall = 11;
        static constexpr uint16_t cn_Wait4Boarding = 12;
        static constexpr uint16_t cn_shop = 15;
        static constexpr uint16_t cn_Boarding = 20;
        static constexpr uint16_t cn_GetOnPlane = 21;
        static constexpr uint16_t cn_leaveAirport = 30;
    };

    CharAnimMgr* anim = nullptr;
    float defaultSpeed = 3.0f;
    std::shared_ptr<PBPassengerInfo> info;
    std::shared_ptr<PBFlight> myFlight;
    int32_t status = CharStatus::idle;
    uint16_t currentNeed = CharacterNeed::cn_none;
    std::vector<uint16_t> needsDone;
    PathFindingMotor* pathfinding_motar = nullptr;
    engine::Handle<passengerProcessorObj> currentDestObj;
    int32_t currentDestObjQueueIdx = 0;
    bool bMovingByTween = false;
    engine::Vector3 wanderDestPos{0.0f};
    bool bCamTraceTarget = false;
    float peopleInServiceStatusTime = 0.0f;
    bool bAlreadyShopped = false;
    bool bAlreadyConvey = false;
    engine::Vector3 lastPosBeforeUseToilet{0.0f};
    int32_t specialServiceAnim = -1;
    engine::Transform* bodyTrans = nullptr;
    engine::Transform* caseTrans = nullptr;
    bool bShowSuiteCase = false;
    // Services finished, by facility kind, in order.
    std::vector<int32_t> servicesDone;
    bool bfirstBubbleChar = false;
    bool bAlreadyShowDialog = false;
    // The speech bubble: shown, and what it says (drawn by the window build).
    bool bBubbleShown = false;
    std::string bubbleText;
    // This passenger's bubble object, made on its first remark.
    engine::Handle<dialogBubble> bubble;
    // World minutes since the passenger entered this airport scene.
    int32_t minutesInAirport = 0;
    // A passenger still here after this many world minutes gives up its flight and heads out;
    // one that cannot reach the way out either is gone after the second bound. Flights wait
    // for ticket holders on their way, so a walker stuck for ever would hold one for ever.
    static constexpr int32_t kGiveUpMinutes = 240;
    static constexpr int32_t kGoneMinutes = kGiveUpMinutes + 60;

    // Shared by all passengers of the engine's scene: the one passenger bubble on screen, its
    // clock and the bubble template, loaded once. The engine keeps it; each passenger holds
    // a pointer, since the fixed step of every passenger reads it.
    struct SharedBubble {
        engine::Handle<MovingChar> currentBubble;
        bool bAnyBubbleVisible = false;
        float timeSinceLastBubble = 0.0f;
        bool bAnyBubbleChar = false;
        std::shared_ptr<engine::Prefab> bubblePrefab;
    };
    // Null while no engine is current.
    static SharedBubble* Bubbles() { return engine::Engine::CurrentOwned<SharedBubble>(); }
    SharedBubble* bubbles = nullptr;
    static constexpr float minTimeBetweenBubbles = 3.0f;
    static constexpr const char* kBubblePrefab = "UI/dialog";

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override { Initialize(); }
    // The service clock runs in game seconds while the passenger is served; out of
    // service the passenger leaves the frame's update walk until the next one.
    void Update() override;
    // The visible bubble's clock runs in real seconds.
    void FixedUpdate() override;

    void Initialize();
    void Reset();
    bool DecideNeed();
    int32_t GetFacilityType4CurrentNeed();
    // The facility kind a need asks for whatever the scene holds, or kDependsOnScene when the
    // answer depends on the facilities built (and on dice, for a passenger waiting for boarding).
    static constexpr int32_t kDependsOnScene = -1;
    static int32_t FacilityType4Need(uint16_t need);
    void FindDestByNeed(bool bNeedChanged);
    void DecideGoalAndMove() { FindDestByNeed(DecideNeed()); }
    bool Ready2AcceptInformOfFlightStatusChange() const { return currentNeed == 12 || currentNeed == 20; }
    void OnNeedChange();
    void Move2ProcessorObjQueuePoint(passengerProcessorObj* obj, int32_t queueIdx);
    void Move2QueuePoint(int32_t queueIdx, engine::GameObject* point);
    void MoveToObject(engine::GameObject* target);
    passengerProcessorObj* CurrentDestObj() const;
    void CurrentDestObj(passengerProcessorObj* obj);
    bool SetMoveTarget(engine::GameObject* target);
    bool SetMoveTarget(const engine::Vector3& target);
    void PrepareForWander();
    // Wandering while it waits for a place: the scene keeps its wanderers at hand for the
    // facilities that call one in.
    void SetWandering(bool wandering);
    void StopWander() { SetWandering(false); }
    bool IsWandering() const { return wandering_; }
    virtual void OnJustArrived();
    virtual void OnMoveByTweenCompleted();
    void StartService(float duration, passengerProcessorObj* obj);
    void Go2ServiceEntrace(passengerProcessorObj* obj);
    void OnCaseDoneCheck();
    // Books the ticket (check-in) or the shop's income, then perhaps says a remark.
    void OnServiceDone(int32_t service, const std::shared_ptr<PBContainerObject>& container);
    // The cash a shop-kind visit of this container earns: its income part's level row, else 5.
    static int32_t ShopIncome(const PBContainerObject* container);
    void DecideDialogText(int32_t service, const std::shared_ptr<PBContainerObject>& container);
    std::string GetRandomTalk(int32_t type) const;
    void ShowDialog(const std::string& text);
    // Makes the bubble object when missing and puts the remark in it.
    engine::Task<void> ShowBubble(std::string text);
    void HideDialogBubble();
    // A tap on the passenger: its ticket after check-in, else where it wants to go.
    void OnClick();
    // Takes a restored record: its need and finished needs.
    void SetNeedData(const std::shared_ptr<PBPassengerInfo>& record);
    // Leaves the passenger file; forced, it also stops counting for its flight and walks out
    // (one in service finishes it first and is gone at its end).
    void RemoveFromExistingPassengers(bool bForceLeaveAirport);
    // One world minute in the airport: the bounds above.
    void OnWorldMinute();
    // On the way to its flight: a ticket holder the flight waits for (not one heading out).
    bool OnWay2Flight() const { return currentNeed != CharacterNeed::cn_leaveAirport; }
    // A straight move into a toilet cabin is dropped (its cabin was given up on the way).
    void CancelToiletMove();
    void SetBodyLayer(int32_t layer);
    CharacterAnimation* Anim() const;
    void OnCurrentGoalFinished(bool bWait);
    void RefreshInfoPosition();
    void ChangeStatus(int32_t newStatus) {
        if (status == newStatus) return;
        status = newStatus;
        // The service clock runs in the update, which rests between services.
        if (newStatus == CharStatus::inSerivce) SetUpdating(true);
    }
    bool CanChangeNeed() const { return status != CharStatus::inSerivce && status != CharStatus::leavingService; }
    void PendingDecideGoal() { DecideGoalAndMove(); }
    void ChangeForward(const engine::Vector3& dir);
    void PlayMoveAnim();
    void PlayIdleAnim();
    void PlaySitAnim();
    void PlayServiceAnim(int32_t animType);
    void AdjustSpeed4TimeScale();
    void ModifySuiteCasePos(bool bShouldBePlaceLeft);
    void ResetSuiteCasePos();
    void OnToiletGo2SitCompleted();
    void OnToiletGo2EntranceCompleted();
    void Hide();
    bool MovingByTween() const { return bMovingByTween; }
    void MovingByTween(bool b) { bMovingByTween = b; }
    int32_t Gender() const;

    // Which way a straight move ends (the toilet's two steps report through these).
    enum class TweenEnd { none, toiletSit, toiletEntrance };
    TweenEnd pendingTweenEnd = TweenEnd::none;
    // The record of the last tap after check-in, for the main screen's ticket.
    std::shared_ptr<PBPassengerInfo> shownTicket;

private:
    friend class LevelInfo;
    bool wandering_ = false;
    // The scene listing it and its place in that scene's order of listing (0: not listed).
    LevelInfo* listedIn_ = nullptr;
    uint64_t listedAs_ = 0;
    // Frees whatever place the passenger holds at its destination.
    void ReleaseDestination();
    bool caseRiding_ = false;
};
