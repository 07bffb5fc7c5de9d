/*
 * Leads one airport passenger through a chain of needs. DecideNeed picks the next need from those
 * already done and the flight's status, FindDestByNeed turns it into a facility and a queue slot,
 * and the path motor walks there. When the goal is over, OnCurrentGoalFinished records it and
 * schedules DecideGoalAndMove, which keeps the chain going. A passenger who finds no free place
 * strolls nearby and searches again on arrival. The objects are reused, so Hide gives up
 * everything held and Reset clears the last life. All passengers share one speech bubble state,
 * which a single one holds at a time.
 */
#include "scene/MovingChar.h"
#include "scene/SceneListener.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "design/PBScenarioConf.h"
#include "design/CityConfig.h"
#include "design/RouteConfig.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"
#include "model/PBPassengerInfo.h"
#include "model/PBPassengers.h"
#include "model/PBRoute.h"
#include "save/SaveLoadMgr.h"
#include "scene/CharacterAnimation.h"
#include "scene/LevelInfo.h"
#include "scene/PathFindingMotor.h"
#include "scene/SceneClock.h"
#include "scene/SceneProps.h"
#include "scene/ToiletObj.h"
#include "scene/dialogBubble.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <atomic>
#include <glm/geometric.hpp>

namespace {
using FT = passengerProcessorObj;
bool Done(const std::vector<uint16_t>& done, uint16_t need) {
    return std::find(done.begin(), done.end(), need) != done.end();
}

void SavePassengers() { SaveLoadMgr::SavePassengerData(ModelContext::CurrentSaveSlot()); }

// Null while the app or the game does not exist; callers have to check.
NewbieGuideMgr* Guide() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g ? g->NewbieGuideMgr() : nullptr;
}

std::atomic<uint64_t> g_destroyed{0};
}  // namespace

MovingChar::~MovingChar() {
    // The list still holding this passenger is told with `true` that it is going away, so that it
    // keeps no dangling entry.
    if (listedIn_) listedIn_->WanderingChanged(*this, true);
    // Relaxed order is enough for a plain count on which no other data depends.
    g_destroyed.fetch_add(1, std::memory_order_relaxed);
}

uint64_t MovingChar::DestroyedCount() { return g_destroyed.load(std::memory_order_relaxed); }

void MovingChar::SetWandering(bool wandering) {
    // An unchanged flag returns early, so the list hears of real changes only.
    if (wandering_ == wandering) return;
    wandering_ = wandering;
    if (listedIn_) listedIn_->WanderingChanged(*this);
}

void MovingChar::ReadProps(const engine::PropertyBag& p) { caseTrans = SceneProps::Transform(p, "caseTrans"); }

void MovingChar::Initialize() {
    bubbles = Bubbles();
    anim = gameObject()->GetComponent<CharAnimMgr>();
    pathfinding_motar = gameObject()->GetComponent<PathFindingMotor>();
    if (pathfinding_motar) pathfinding_motar->charMgr = this;
    bAlreadyShopped = false;
    if (auto* body = gameObject()->Find("body")) bodyTrans = body->transform();
    // Invoke uses these same two strings further down; a rename has to change both places.
    ExposeOperation("DecideGoalAndMove", [this](const engine::Variant&) { DecideGoalAndMove(); });
    ExposeOperation("PrepareForWander", [this](const engine::Variant&) { PrepareForWander(); });
    Reset();
}

// Brings the passenger back to the state before its first need. SetNeedData appends to needsDone,
// so a restored passenger needs this cleared list first.
void MovingChar::Reset() {
    currentNeed = CharacterNeed::cn_none;
    needsDone.clear();
    bAlreadyShopped = bAlreadyConvey = false;
    specialServiceAnim = -1;
    status = CharStatus::idle;
    SetBodyLayer(0);
    currentDestObj = nullptr;
    AdjustSpeed4TimeScale();
    // A pooled passenger starts a new life: nothing of the last one stays on it.
    servicesDone.clear();
    minutesInAirport = 0;
    HideDialogBubble();
    bBubbleShown = false;
    bubbleText.clear();
    if (anim)
        for (CharacterAnimation* a : anim->anims) a->ClearAccessories();
    if (pathfinding_motar) pathfinding_motar->Stop();
    bShowSuiteCase = SysUtil::Dice(50);
    LevelInfo* scene = LevelInfo::instance;
    // The first passenger in an empty scene gets a suitcase whatever the dice said. The next line
    // comes after it because a model without a case part can't show one in any event.
    if (scene && scene->PassengerCount() == 0) bShowSuiteCase = true;
    if (!caseTrans) bShowSuiteCase = false;
    ResetSuiteCasePos();
    if (caseTrans) caseTrans->gameObject()->SetActive(bShowSuiteCase);
    if (anim) anim->ShowSuiteCase(bShowSuiteCase);
}

void MovingChar::Update() {
    // Only time in service is counted. In any other status the component switches its own updates
    // off, so they must be switched on again for the next service to be timed.
    if (status == CharStatus::inSerivce) peopleInServiceStatusTime += SceneClock::GameDeltaTime();
    else SetUpdating(false);
}

void MovingChar::FixedUpdate() {
    // Only the passenger showing the bubble has a fixed step; the others rest until they show one.
    if (!bubbles || !bubbles->bAnyBubbleVisible || bubbles->currentBubble.Get() != this) {
        SetFixedUpdating(false);
        return;
    }
    // The clock lives in the shared state and advances here alone, in the step of the passenger
    // who holds the bubble. Past minTimeBetweenBubbles the bubble closes and others may speak.
    bubbles->timeSinceLastBubble += engine::Time::fixedDeltaTime;
    if (bubbles->timeSinceLastBubble > minTimeBetweenBubbles) HideDialogBubble();
}

// Returns true only if the need changed; the new need is then in the record and saved. With hall,
// check-in and security done, a flight in `checkin` gives cn_Wait4Boarding, one in `boarding`
// gives cn_Boarding and after that cn_GetOnPlane, and a cancelled one gives cn_leaveAirport.
bool MovingChar::DecideNeed() {
    if (status == CharStatus::inSerivce || status == CharStatus::leavingService) return false;
    const uint16_t before = currentNeed;
    if (needsDone.empty()) currentNeed = CharacterNeed::cn_enterCheckInHall;
    else if (!Done(needsDone, CharacterNeed::cn_enterCheckInHall)) {
    } else if (!Done(needsDone, CharacterNeed::cn_CheckIn)) currentNeed = CharacterNeed::cn_CheckIn;
    else if (!Done(needsDone, CharacterNeed::cn_SecurityCheck)) currentNeed = CharacterNeed::cn_SecurityCheck;
    else {
        // A passenger without a flight is treated as if the flight were still in `prepare`, which
        // past security means leaving the airport unless the wait is already done.
        const int32_t fs = myFlight ? myFlight->status : PBFlight::FlightStatus::prepare;
        if (fs == PBFlight::FlightStatus::boarding) {
            if (!Done(needsDone, CharacterNeed::cn_Boarding)) currentNeed = CharacterNeed::cn_Boarding;
            else if (!Done(needsDone, CharacterNeed::cn_GetOnPlane)) currentNeed = CharacterNeed::cn_GetOnPlane;
        } else if (fs == PBFlight::FlightStatus::cancel) {
            currentNeed = CharacterNeed::cn_leaveAirport;
        } else if (!Done(needsDone, CharacterNeed::cn_Wait4Boarding)) {
            currentNeed = fs == PBFlight::FlightStatus::checkin ? CharacterNeed::cn_Wait4Boarding
                                                                : CharacterNeed::cn_leaveAirport;
        }
    }
    // Nothing is saved or released for an unchanged need, so repeated calls are cheap.
    if (currentNeed == before) return false;
    // The record takes the new need before SavePassengers writes it out.
    if (info) info->SetNeed(currentNeed);
    OnNeedChange();
    SavePassengers();
    return true;
}

// Fixed mapping from need to facility kind. Needs 12 and 15 have no fixed answer, since it depends
// on what is available in the scene; GetFacilityType4CurrentNeed settles those two.
int32_t MovingChar::FacilityType4Need(uint16_t need) {
    switch (need) {
        case 0:
        case 1: return FT::entranceGate;
        case 2: return FT::checkInDesk;
        case 10: return FT::securityDesk;
        case 20: return FT::boardingDesk;
        case 21: return FT::boardingPoint;
        case 30: return FT::exit;
        case 12:
        case 15: return kDependsOnScene;
        default: return FT::none;
    }
}

// Need 12 rolls dice, so two calls in a row can give different kinds. A caller that uses the kind
// more than once has to keep the result, as FindDestByNeed does.
int32_t MovingChar::GetFacilityType4CurrentNeed() {
    LevelInfo* scene = LevelInfo::instance;
    auto available = [&](int32_t kind) { return scene && scene->IsProcessorObjAvailable(kind, this); };
    switch (currentNeed) {
        case 15: return available(FT::shop) ? FT::shop : FT::none;
        case 12: {
            // The conveyer is a choice only while security is the last need done. With conveyer,
            // bench and shop all available and nothing bought yet, the odds are 50% conveyer, 25%
            // bench and 25% shop.
            if (available(FT::conveyer) && !bAlreadyConvey && !needsDone.empty() &&
                needsDone.back() == CharacterNeed::cn_SecurityCheck && SysUtil::Dice(50))
                return FT::conveyer;
            const bool b = available(FT::bench), s = available(FT::shop);
            if (!b && !s) return FT::boardingDeskPoint;
            if (b && s) {
                if (SysUtil::Dice(50)) return FT::bench;
                // A passenger shops once per life; afterwards the shop's share goes to the bench,
                // or to the boarding desk point if there is no bench.
                return bAlreadyShopped ? FT::bench : FT::shop;
            }
            if (b) return FT::bench;
            return bAlreadyShopped ? FT::boardingDeskPoint : FT::shop;
        }
        default: return FacilityType4Need(currentNeed);
    }
}

// Finds a place for the current need and starts the walk. Someone in service is left alone, and
// someone queueing keeps the place unless the need itself changed.
void MovingChar::FindDestByNeed(bool bNeedChanged) {
    if (status == CharStatus::inSerivce || status == CharStatus::leavingService) return;
    if (status == CharStatus::inQueue && !bNeedChanged) return;
    LevelInfo* scene = LevelInfo::instance;
    if (!scene) return;
    const int32_t kind = GetFacilityType4CurrentNeed();
    // These three kinds are approached directly: the nearest one is taken, with slot 0 and no
    // search for a free queue place.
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
    // No free slot: remember a spot near the facility and stroll there after a pause.
    // OnJustArrived then repeats the search, which makes this the retry loop for full facilities.
    wanderDestPos = pos;
    status = CharStatus::wandering;
    PlayIdleAnim();
    // A repeated search while waiting for boarding pauses for a random 1 to 3 seconds, any other
    // case for 0.5.
    const float t = (!bNeedChanged && currentNeed == CharacterNeed::cn_Wait4Boarding)
        ? engine::Random::Shared().Range(1.0f, 3.0f)
        : 0.5f;
    Invoke("PrepareForWander", t);
}

void MovingChar::OnNeedChange() {
    // Runs after currentNeed has its new value, so the comparison shows whether the place held
    // still serves it. If not, the facility is told to free it; currentDestObj is not cleared
    // here.
    passengerProcessorObj* dest = currentDestObj.Get();
    if (dest && dest->category != GetFacilityType4CurrentNeed()) dest->OnPeopleDestChange(this);
}

void MovingChar::Move2ProcessorObjQueuePoint(passengerProcessorObj* obj, int32_t queueIdx) {
    currentDestObj = obj;
    currentDestObjQueueIdx = queueIdx;
    // A facility that takes no time is entered by walking to the object itself; others assign the
    // point of the given queue slot. `obj` must not be null.
    engine::GameObject* target = obj->takeNoTime ? obj->gameObject() : obj->Go2QueuePoint(queueIdx, this);
    PlayMoveAnim();
    SetMoveTarget(target);
}

// Changes the slot at the same facility: currentDestObj stays, so the arrival is still reported
// there.
void MovingChar::Move2QueuePoint(int32_t queueIdx, engine::GameObject* point) {
    currentDestObjQueueIdx = queueIdx;
    SetMoveTarget(point);
}

passengerProcessorObj* MovingChar::CurrentDestObj() const { return currentDestObj.Get(); }
void MovingChar::CurrentDestObj(passengerProcessorObj* obj) { currentDestObj = obj; }

void MovingChar::MoveToObject(engine::GameObject* target) { SetMoveTarget(target); }

bool MovingChar::SetMoveTarget(engine::GameObject* target) {
    // A null target starts no walk, yet the result is true as well.
    if (target) SetMoveTarget(target->transform()->position());
    return true;
}

bool MovingChar::SetMoveTarget(const engine::Vector3& target) {
    if (pathfinding_motar) {
        // The speed is handed over before the destination, so the walk starts with this
        // passenger's own speed.
        pathfinding_motar->defaultSpeed = defaultSpeed;
        pathfinding_motar->SetDest(target);
        ResetSuiteCasePos();
    }
    return true;
}

void MovingChar::PrepareForWander() {
    if (!pathfinding_motar) return;
    auto& rnd = engine::Random::Shared();
    // A random offset of up to 2 units on x and z keeps strollers from one and the same spot. The
    // clamps then hold the target in bounds: x 11 with offset 1 gives 12 and becomes 11.5, z 45.5
    // with offset 1 gives 46.5 and becomes 46.
    engine::Vector3 target = wanderDestPos +
        engine::Vector3(static_cast<float>(rnd.Range(-2, 2)), 0.0f, static_cast<float>(rnd.Range(-2, 2)));
    target.x = std::min(target.x, 11.5f);
    target.z = std::clamp(target.z, -46.0f, 46.0f);
    // An empty destination is how OnJustArrived recognises the end of a stroll; with the old one
    // left in place, the arrival would be reported to that facility.
    currentDestObj = nullptr;
    SetWandering(true);
    pathfinding_motar->defaultSpeed = defaultSpeed;
    pathfinding_motar->SetDest(target);
    PlayMoveAnim();
}

void MovingChar::OnJustArrived() {
    passengerProcessorObj* dest = currentDestObj.Get();
    // No destination means a stroll has ended, or the facility is gone. Either way the search
    // starts again, with the need unchanged.
    if (!dest) {
        PlayIdleAnim();
        SetWandering(false);
        FindDestByNeed(false);
        return;
    }
    const bool noTime = dest->takeNoTime;
    dest->ArriveQueuePoint(currentDestObjQueueIdx, this);
    // specialServiceAnim replaces the facility's configured animation when it is 0 or more; -1
    // stands for none.
    if (dest->cfg && dest->cfg->playServiceAnimAtOnce)
        PlayServiceAnim(specialServiceAnim >= 0 ? specialServiceAnim : dest->cfg->charAnim);
    else if (!bMovingByTween) PlayIdleAnim();
    // Reaching the front slot of a facility that takes time ends the queueing, and -1 marks that
    // no slot is held any more. Slots 1 and up keep their index.
    if (!noTime && currentDestObjQueueIdx <= 0) currentDestObjQueueIdx = -1;
}

void MovingChar::OnMoveByTweenCompleted() {
    // Copied and cleared before the toilet is called, so that a further toilet move started from
    // that call can set its own end without losing it here.
    const TweenEnd end = pendingTweenEnd;
    pendingTweenEnd = TweenEnd::none;
    // A toilet move ends at its toilet; one that no longer leads there frees the walker.
    if (end != TweenEnd::none && dynamic_cast<ToiletObj*>(currentDestObj.Get())) {
        if (end == TweenEnd::toiletSit) return OnToiletGo2SitCompleted();
        return OnToiletGo2EntranceCompleted();
    }
    bMovingByTween = false;
    // The tween was the way out of the facility, so the goal counts as finished only now.
    if (status == CharStatus::leavingService) OnCurrentGoalFinished(false);
}

void MovingChar::StartService(float, passengerProcessorObj* obj) {
    // A passenger without a destination adopts `obj`, which gives OnServiceDone a place to show
    // the money. The animation plays only for one that already had a destination.
    if (passengerProcessorObj* dest = currentDestObj.Get()) {
        if (dest->cfg) PlayServiceAnim(dest->cfg->charAnim);
    } else {
        currentDestObj = obj;
    }
}

// The container type selects a part, and that part's level selects the row with the amount, cut to
// a whole number: an effectParam of 12.7 pays 12. Type 10009 looks up part 11005, while an
// unlisted type or a missing row pays 5.
int32_t MovingChar::ShopIncome(const PBContainerObject* container) {
    int32_t part = 0;
    switch (container ? container->type : 0) {
        case 10009:
        case 10014: part = 11005; break;
        case 10011:
        case 10016: part = 11008; break;
        case 10012:
        case 10017: part = 11010; break;
        default: break;
    }
    // A null container leaves `part` at 0, so this condition also guards the access to its level.
    auto row = part ? GameDesignHolder::Current().GetObjectLevelConfig(part, container->GetChildLevel(part)) : nullptr;
    return row ? static_cast<int32_t>(row->effectParam) : 5;
}

void MovingChar::OnServiceDone(int32_t service, const std::shared_ptr<PBContainerObject>& container) {
    DataSysUser* user = ModelContext::User();
    passengerProcessorObj* dest = currentDestObj.Get();
    if (service == FT::shop) {
        bAlreadyShopped = true;
        if (container) {
            const int32_t amount = ShopIncome(container.get());
            if (user) user->TryAddMoney(amount, GameConfig::CoinWay::cw_airportShop);
            if (amount > 0 && dest) dest->ShowGetMoney(amount);
        }
    } else if (service == FT::securityDesk) {
        // The case rode through the desk as a child of the facility; here it returns to the
        // passenger's side.
        if (bShowSuiteCase) ResetSuiteCasePos();
    } else if (service == FT::checkInDesk) {
        auto route = myFlight ? myFlight->MyRoute() : nullptr;
        // With a user, BookTicket supplies the price shown. Without one it is the route's ticket
        // price, and 0 if there is no route either.
        const int32_t price = user ? user->BookTicket(route.get()) : route ? route->TicketPrice() : 0;
        if (dest) dest->ShowGetMoney(price);
    }
    servicesDone.push_back(service);
    DecideDialogText(service, container);
}

// Chooses a remark for the service just finished. While the first passenger guide is open, one
// chosen passenger speaks fixed lines; otherwise the remarks are random.
void MovingChar::DecideDialogText(int32_t service, const std::shared_ptr<PBContainerObject>& container) {
    NewbieGuideMgr* guide = Guide();
    std::string key, text;
    if (!guide || !guide->bEnable || guide->IsGuideDone(LevelInfo::kFirstPassengerGuide)) {
        // One remark per passenger, with a 30% chance at each service. Away from the boarding
        // desk, a service with a container splits that evenly: 15% for talk about its type and 15%
        // for talk type 20.
        if (bAlreadyShowDialog || !SysUtil::Dice(30)) return;
        if (service == FT::boardingDesk) key = "getBoardSoon";
        else text = container && SysUtil::Dice(50) ? GetRandomTalk(container->type) : GetRandomTalk(20);
    } else {
        // The first passenger to get here during the guide claims the speaking part through the
        // shared flag, and the others stay silent, so the guide's lines come from one person.
        if (bubbles && !bubbles->bAnyBubbleChar) { bfirstBubbleChar = bubbles->bAnyBubbleChar = true; }
        if (!bfirstBubbleChar) return;
        Game* game = App::Game();
        if (service == FT::checkInDesk) key = "1stPassengerDlg_1";
        else if (service == FT::securityDesk)
            key = game && game->GameRegion() != 0 ? "1stPassengerDlg_2_R1" : "1stPassengerDlg_2";
        else if (service == FT::boardingDesk) key = "1stPassengerDlg_3";
        else return;
    }
    if (!key.empty()) text = ModelContext::Text(key);
    // An empty or one-character text counts as no text.
    if (text.size() <= 1) return;
    ShowDialog(text);
    bAlreadyShowDialog = true;
}

// The talk row supplies the sentence for the city where the route ends. Without a row, a flight or
// a route the result is empty, which the caller drops.
std::string MovingChar::GetRandomTalk(int32_t type) const {
    auto row = GameDesignHolder::Current().GetRandomtPassengerTalk(type);
    if (!row) return {};
    auto route = myFlight ? GameDesignHolder::Current().GetRouteConfig(myFlight->routeType) : nullptr;
    if (!route) return {};
    return row->GetLocalizedString(route->endCity);
}

void MovingChar::ShowDialog(const std::string& text) {
    // One passenger bubble at a time: a remark meanwhile is dropped. A bubble whose
    // passenger went with its scene no longer counts.
    if (!bubbles || (bubbles->bAnyBubbleVisible && bubbles->currentBubble)) return;
    bBubbleShown = true;
    bubbleText = text;
    // Claimed before the prefab has loaded: remarks by others are dropped during the wait, and
    // ShowBubble checks this claim afterwards to see whether the remark still stands.
    bubbles->currentBubble = this;
    bubbles->bAnyBubbleVisible = true;
    bubbles->timeSinceLastBubble = 0.0f;
    SetFixedUpdating(true);  // its fixed step runs the bubble's clock
    ShowBubble(text);
}

// The text is taken by value because a reference could dangle once the coroutine is suspended.
engine::Task<void> MovingChar::ShowBubble(std::string text) {
    engine::Handle<MovingChar> self(this);
    // The shared state goes with the engine, which ends this task first.
    SharedBubble* shared = bubbles;
    if (!shared) co_return;
    // The first bubble loads the prefab for everyone; later ones find it in the shared state and
    // do not wait.
    if (!shared->bubblePrefab) shared->bubblePrefab = co_await UIUtil::LoadPrefab(kBubblePrefab);
    // Gone, or hidden again while the template loaded: the remark is over.
    if (!self || shared->currentBubble.Get() != this || !shared->bubblePrefab) co_return;
    // Each passenger creates its bubble object once. Hiding only deactivates it, so later remarks
    // reuse it.
    if (!bubble) {
        if (engine::GameObject* go = shared->bubblePrefab->Instantiate(nullptr)) {
            go->transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, 2.0f, 0.0f));
            bubble = go->GetComponent<dialogBubble>();
        }
    }
    if (dialogBubble* b = bubble.Get()) {
        b->gameObject()->SetActive(true);
        b->SetText(text, transform());
    }
}

void MovingChar::HideDialogBubble() {
    // Only the holder may close the bubble; without this test, resetting or hiding one passenger
    // would silence another. The fixed step isn't stopped here, but stops itself at its next run.
    if (!bubbles || bubbles->currentBubble.Get() != this) return;
    bubbles->bAnyBubbleVisible = false;
    bubbles->timeSinceLastBubble = 0.0f;
    bubbles->currentBubble = nullptr;
    bBubbleShown = false;
    if (dialogBubble* b = bubble.Get()) b->gameObject()->SetActive(false);
}

void MovingChar::OnClick() {
    // This relies on the numeric order of the needs: anything above cn_CheckIn shows the ticket,
    // while at or before check-in the passenger names the destination city.
    if (currentNeed > CharacterNeed::cn_CheckIn) {
        shownTicket = info;
        SceneListener::Get().PassengerTicketTapped(info);
        return;
    }
    auto route = myFlight ? GameDesignHolder::Current().GetRouteConfig(myFlight->routeType) : nullptr;
    if (!route) return;
    auto city = GameDesignHolder::Current().GetCityById(route->endCity);
    ShowDialog(ModelContext::Format(ModelContext::Text("iwannaGo"), {city ? city->Name() : std::string()}));
}

// Restores a passenger from its record. The finished needs are appended in their stored order,
// which matters because the conveyer choice looks at the last one.
void MovingChar::SetNeedData(const std::shared_ptr<PBPassengerInfo>& record) {
    info = record;
    if (!info) return;
    currentNeed = info->currentNeed;
    if (!info->needsDone.IsNull())
        for (uint16_t n : info->needsDone) needsDone.push_back(n);
    SavePassengers();
}

// With false, the passenger only leaves the user's list. With true, it also gives up its seat on
// the flight, its need becomes cn_leaveAirport, and the user is saved.
void MovingChar::RemoveFromExistingPassengers(bool bForceLeaveAirport) {
    DataSysUser* user = ModelContext::User();
    if (info && user && user->existingPassengers) user->existingPassengers->RemovePassenger(*info);
    if (!bForceLeaveAirport) return;
    if (myFlight) myFlight->RemovePassengers(1);
    currentNeed = CharacterNeed::cn_leaveAirport;
    // One in service keeps its place until the facility ends the service, and the end of a
    // goal with need 30 hides it: a toilet cabin given up mid-service would never end it.
    if (status != CharStatus::inSerivce && status != CharStatus::leavingService) {
        ReleaseDestination();
        FindDestByNeed(false);
    }
    ModelContext::SaveUser();
}

void MovingChar::OnWorldMinute() {
    ++minutesInAirport;
    // Tested before the give-up limit, so a passenger past both is hidden at once instead of being
    // sent to the exit.
    if (minutesInAirport >= kGoneMinutes) {
        Hide();
        return;
    }
    // Giving up sets the need to cn_leaveAirport, so this branch does not repeat every minute
    // while the passenger is on its way out.
    if (minutesInAirport >= kGiveUpMinutes && currentNeed != CharacterNeed::cn_leaveAirport) {
        engine::Log::Info("a passenger of {} gives up after {} minutes", myFlight ? myFlight->name.str() : "?",
                          minutesInAirport);
        RemoveFromExistingPassengers(true);
    }
}

void MovingChar::CancelToiletMove() {
    // Only the move to the seat can be cancelled. Clearing the pending end keeps a later tween
    // completion from being taken for sitting down.
    if (pendingTweenEnd != TweenEnd::toiletSit) return;
    pendingTweenEnd = TweenEnd::none;
    if (pathfinding_motar) pathfinding_motar->Stop();
    bMovingByTween = false;
}

void MovingChar::SetBodyLayer(int32_t layer) {
    if (bodyTrans) bodyTrans->gameObject()->SetLayer(layer);
}

CharacterAnimation* MovingChar::Anim() const { return anim && !anim->anims.empty() ? anim->anims.front() : nullptr; }

// Sends the suitcase through the security desk while its owner is served. It needs a visible case
// and two placeholders, the start and the end of the ride; caseRiding_ keeps a second ride from
// starting over the first.
void MovingChar::Go2ServiceEntrace(passengerProcessorObj* obj) {
    if (!obj || obj->category != FT::securityDesk || !bShowSuiteCase || !caseTrans || caseRiding_) return;
    if (obj->suiteCasePlaceHolders.size() < 2 || !obj->suiteCasePlaceHolders[0] || !obj->suiteCasePlaceHolders[1])
        return;
    // The new parent comes first, since the local position and rotation that follow are read in
    // its space.
    caseTrans->SetParent(obj->transform(), false);
    caseTrans->SetLocalPosition(obj->suiteCasePlaceHolders[0]->localPosition());
    caseTrans->SetLocalRotation(obj->suiteCasePlaceHolders[0]->localRotation());
    caseRiding_ = true;
    // The ride lasts exactly serviceDuration at constant speed, and the handle covers a passenger
    // destroyed on the way.
    engine::TweenManager::DOMove(caseTrans, obj->suiteCasePlaceHolders[1]->position(), obj->serviceDuration)
        ->SetEase(engine::Ease::Linear)
        .SetTarget(caseTrans->gameObject())
        .OnComplete([h = engine::Handle<MovingChar>(this)] {
            if (MovingChar* c = h.Get()) {
                c->caseRiding_ = false;
                c->OnCaseDoneCheck();
            }
        });
}

void MovingChar::OnCaseDoneCheck() {
    // If the ride ends while the owner is still being served, the case stays at the desk and
    // OnServiceDone fetches it. If the owner is already free, it comes back here.
    if (status != CharStatus::inSerivce && status != CharStatus::leavingService && bShowSuiteCase) ResetSuiteCasePos();
}

void MovingChar::OnCurrentGoalFinished(bool bWait) {
    // Has to come first: DecideNeed and FindDestByNeed refuse to act for a passenger still marked
    // as in service or leaving it.
    status = CharStatus::idle;
    needsDone.push_back(currentNeed);
    // The record gets the same entry as the local list, so that SetNeedData can rebuild the list
    // after a load.
    if (info) info->AddNeedDone(currentNeed);
    specialServiceAnim = -1;
    SavePassengers();
    if (currentNeed == CharacterNeed::cn_enterCheckInHall) SetBodyLayer(0);
    // Finished at the boarding desk after boarding ended: missed the aeroplane.
    if (currentNeed == CharacterNeed::cn_Boarding &&
        (!myFlight || myFlight->status != PBFlight::FlightStatus::boarding))
        RemoveFromExistingPassengers(true);
    if (currentNeed == CharacterNeed::cn_leaveAirport) {
        Hide();
        return;
    }
    if (currentNeed == CharacterNeed::cn_GetOnPlane) {
        // The flight counts the passenger before Hide gives up the place and the record.
        if (myFlight) myFlight->OnPassengerOnBoard();
        Hide();
        return;
    }
    // The next decision runs later through Invoke, not inside this call, so the facility that
    // ended the goal can finish its own work first.
    Invoke("DecideGoalAndMove", bWait ? 0.2f : 0.01f);
}

void MovingChar::Hide() {
    // Its old errands must not run in the next life of this pooled object.
    CancelInvoke();
    if (pathfinding_motar) pathfinding_motar->Stop();
    if (anim) anim->Hide();
    else gameObject()->SetActive(false);
    HideDialogBubble();
    ReleaseDestination();
    RemoveFromExistingPassengers(false);
    // The level is told last, when the bubble, the place and the record have all been given up and
    // the object is ready for reuse.
    if (LevelInfo::instance) LevelInfo::instance->OnPassengerHide(this);
}

void MovingChar::ReleaseDestination() {
    // A place held in a queue, on a seat or in a cabin would stay taken by someone who left.
    if (passengerProcessorObj* dest = currentDestObj.Get()) dest->OnPeopleDestChange(this);
    currentDestObj = nullptr;
}

// Stores x and z only; the record's position has no height.
void MovingChar::RefreshInfoPosition() {
    if (!info) return;
    const engine::Vector3 p = transform()->position();
    info->MoveTo(p.x, p.z);
}

void MovingChar::ChangeForward(const engine::Vector3& dir) {
    // A vector of almost no length has no direction and cannot be normalised, so the passenger
    // gets the default rotation instead.
    if (glm::length(dir) <= 1e-5f) transform()->SetRotation(engine::Rotation::Identity());
    else transform()->SetRotation(engine::Rotation::LookRotation(glm::normalize(dir)));
}

void MovingChar::PlayMoveAnim() { PlayServiceAnim(CharacterAnimation::AnimType_Walk); }
void MovingChar::PlayIdleAnim() { PlayServiceAnim(CharacterAnimation::AnimType_Stop); }
void MovingChar::PlaySitAnim() { PlayServiceAnim(CharacterAnimation::AnimType_Sit); }
void MovingChar::PlayServiceAnim(int32_t animType) {
    if (anim) anim->PlayAnimation(animType);
}

// Animation and walking speed are adjusted together; changing just one would make the feet slide
// over the floor.
void MovingChar::AdjustSpeed4TimeScale() {
    if (anim) anim->AdjustSpeed4TimeScale();
    if (pathfinding_motar) pathfinding_motar->AdjustSpeed4WorldTimeScale();
}

void MovingChar::ModifySuiteCasePos(bool bShouldBePlaceLeft) {
    if (!bShowSuiteCase || !caseTrans) return;
    // Local x is -0.4 on the left and 0.25 on the right; the right-hand spot is the one
    // ResetSuiteCasePos uses.
    caseTrans->SetLocalPosition(bShouldBePlaceLeft ? engine::Vector3(-0.4f, 0.0f, 0.05f)
                                                   : engine::Vector3(0.25f, 0.0f, 0.05f));
}

void MovingChar::ResetSuiteCasePos() {
    if (!bShowSuiteCase || !caseTrans) return;
    // The case may still hang on a security desk. The passenger has to be its parent again before
    // the local offset and the tilt are set, or they would apply in the desk's space.
    caseTrans->SetParent(transform(), false);
    caseTrans->SetLocalPosition(engine::Vector3(0.25f, 0.0f, 0.05f));
    caseTrans->SetLocalEulerAngles(engine::Vector3(-90.0f, 0.0f, 0.0f));
}

void MovingChar::OnToiletGo2SitCompleted() {
    // The cast gives null for a destination that is gone or is no toilet, and the call then does
    // nothing.
    if (auto* toilet = dynamic_cast<ToiletObj*>(currentDestObj.Get())) toilet->OnToiletGo2SitCompleted(this);
}

void MovingChar::OnToiletGo2EntranceCompleted() {
    if (auto* toilet = dynamic_cast<ToiletObj*>(currentDestObj.Get())) toilet->OnToiletGo2EntranceCompleted(this);
}

// 0 also stands for a passenger without a record.
int32_t MovingChar::Gender() const { return info ? info->gender : 0; }
