/*
 * Moves passengers through a facility: they reserve a queue point, walk to it, and the one at the
 * head is called to the entrance, served for serviceDuration and sent towards the exit points.
 * Go2QueuePoint and ArriveQueuePoint take the walkers in; Update then advances
 * peopleInServiceStatus from none through entrance, service and exit back to none. OnStart has to
 * build queuePointsInfo before the queue methods can find a point. The component stops updating
 * when it has nothing to do, so a change that gives it work must call Wake. The rest handles
 * captions, upgrade parts and taps.
 */
#include "scene/passengerProcessorObj.h"
#include "scene/SceneListener.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/Logger.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "model/ModelContext.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/UserLookup.h"
#include "scene/LevelInfo.h"
#include "scene/MovingChar.h"
#include "scene/PathFindingMotor.h"
#include "scene/SceneClock.h"
#include "scene/SceneProps.h"
#include "scene/GridPlaceHolder.h"
#include "scene/LogicSceneMgr.h"
#include "scene/camera/NormalCamAI.h"
#include "scene/input/SceneInput.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputLock.h"
#include "engine/ui/UICamera.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TemplateLibrary.h"
#include "gui/widgets/ProgressWrapper.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"
#include "engine/ui/PropertyBag.h"

#include <glm/geometric.hpp>

namespace {
// The order matches facilityType, so a name's position is its enum value: "shop" stands at 7.
// ReadProps reads category against this list and FacilityTypeName indexes it, so a new kind has to
// take the same place in both.
const std::vector<std::string_view> kTypeNames = {"none",         "entranceGate",      "checkInDesk", "securityDesk",
                                                  "boardingDesk", "boardingPoint",     "bench",       "shop",
                                                  "conveyer",     "boardingDeskPoint", "exit"};

// Gives null while there is no application or no game, so callers test the result before using it.
const GameDesignHolder* Design() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g ? g->GDHolder() : nullptr;
}

GUIFrameMgr* Frames() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g ? g->GUIFrameMgr() : nullptr;
}
}  // namespace

const char* passengerProcessorObj::FacilityTypeName(int32_t type) {
    // The views cover string literals, which end in a null, so data() can serve as a C string.
    // Both -1 and 11 give "unknown".
    return type >= 0 && type < static_cast<int32_t>(kTypeNames.size()) ? kTypeNames[type].data() : "unknown";
}

// Occupied means reserved: the holder may still be walking, and bArrivedQueuePoint tells the two
// apart. A null passenger leaves the point as it was.
void passengerProcessorObj::QueuePoint::Occupy(MovingChar* p) {
    if (!p) return;
    people = p;
    bOccupied = true;
}

// Leaves bArrivedQueuePoint alone; PopPeopleInQueue resets that flag itself.
void passengerProcessorObj::QueuePoint::Unoccupy() {
    people = nullptr;
    bOccupied = false;
}

passengerProcessorObj::passengerProcessorObj() {
    // TryClick passes this same string to its delayed Invoke, so the two spellings belong
    // together. The call is virtual, so a derived facility's own DoClick runs.
    ExposeOperation("DoClick", [this](const engine::Variant&) { DoClick(); });
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void passengerProcessorObj::ReadProps(const engine::PropertyBag& p) {
    bLocked = p.GetBool("bLocked", bLocked);
    bCanBuild = p.GetBool("bCanBuild", bCanBuild);
    category = p.GetEnum("category", kTypeNames, category);
    takeNoTime = p.GetBool("takeNoTime", takeNoTime);
    entrance = SceneProps::Transform(p, "entrance");
    exit_ = SceneProps::Transforms(p, "exit");
    queuePoint = SceneProps::Transforms(p, "queuePoint");
    queuePointCount = p.GetInt("queuePointCount", queuePointCount);
    serviceDuration = p.GetFloat("serviceDuration", serviceDuration);
    childrenObjs1 = SceneProps::Transforms(p, "childrenObjs1");
    childrenObjs2 = SceneProps::Transforms(p, "childrenObjs2");
    suiteCasePlaceHolders = SceneProps::Transforms(p, "suiteCasePlaceHolders");
}

void passengerProcessorObj::Container(std::shared_ptr<PBContainerObject> c) {
    container = std::move(c);
    RefreshTextList();
}

// The configured count may exceed the points placed in the scene, and the smaller number wins: a
// count of 6 with 4 points gives 4.
int32_t passengerProcessorObj::unlockedQueuePointCount() const {
    return std::min(queuePointCount, static_cast<int32_t>(queuePoint.size()));
}

bool passengerProcessorObj::IsOnly4Route() const {
    switch (category) {
        case checkInDesk:
        case securityDesk:
        case boardingDesk:
        case bench:
        case shop:
        case conveyer:
        case boardingDeskPoint: return true;
        default: return false;
    }
}

// The value none and unlisted numbers count as blocking here, while IsOnly4Route answers false for
// them.
bool passengerProcessorObj::IsBlock(int32_t type) {
    return type != entranceGate && type != boardingPoint && type != exit;
}

void passengerProcessorObj::Start() {
    Holder = gameObject()->GetComponent<GridPlaceHolder>();
    bStarted_ = true;
    OnStart();
}

void passengerProcessorObj::Update() {
    if (SceneClock::Paused()) return;
    UpdatePeopleInServiceState();
    UpdateTextMesh();
    // Tested after both updates, so they can finish their work in the same frame that lets the
    // component rest. A paused clock returns earlier and leaves the component in the update walk.
    if (Resting()) SetUpdating(false);
}

bool passengerProcessorObj::Resting() const {
    // With nobody in service the update only calls the head of the queue forward, and
    // only once it stands at the first point; the captions turn on the frame time.
    return peopleInServiceStatus == PeopleInServiceStatus::st_none &&
        (queuePointsInfo.empty() || !queuePointsInfo[0].bArrivedQueuePoint) && tm_textList.size() < 2;
}

void passengerProcessorObj::OnStart() {
    auto user = UserLookup::Current();
    // A locked facility gets its captions and perhaps the build marker, but returns before its
    // queue is built.
    if (bLocked) {
        RefreshTextList();
        if (bCanBuild && cfg && cfg->bInBuildList && user && user->CanShowBtns()) CreateBuildInfo();
        return;
    }
    if (!cfg && LevelInfo::instance) LevelInfo::instance->AddProcessorObj(this);
    // These kinds leave queuePointsInfo unbuilt here. With takeNoTime set, ArriveQueuePoint ends
    // the walker's goal without needing a point.
    if (takeNoTime || category == bench || category == shop || category == conveyer) return;
    // Passengers in the queue and in service face from the first point towards the entrance. A
    // point at (2,0,1) and an entrance at (2,0,4) give (0,0,3), which is not normalised. If either
    // is missing, the previous direction stays.
    if (!queuePoint.empty() && queuePoint[0] && entrance)
        peopleForwardDirection = entrance->position() - queuePoint[0]->position();
    // Cleared first so that a second OnStart doesn't double the points. A null transform still
    // gets an entry, with a null go, which keeps the indices in step with queuePoint.
    queuePointsInfo.clear();
    for (size_t i = 0; i < queuePoint.size(); ++i) {
        QueuePoint q;
        q.idx = static_cast<int32_t>(i);
        q.go = queuePoint[i] ? queuePoint[i]->gameObject() : nullptr;
        queuePointsInfo.push_back(q);
    }
    // Parts already in the record are shown with newlyBuild false, so restoring them doesn't play
    // the building effect.
    if (container)
        for (const auto& [type, level] : container->children)
            if (level > 0) ShowChildObj(type, level, false);
    ResetPeopleInService();
    RefreshTextList();
}

// Points beyond the unlocked count give null, as does a negative index. The pointer refers into
// queuePointsInfo, so it must not be kept across a call to OnStart, which rebuilds the vector.
passengerProcessorObj::QueuePoint* passengerProcessorObj::GetQueuePointInfo(int32_t queueIdx) {
    const int32_t n = std::min(unlockedQueuePointCount(), static_cast<int32_t>(queuePointsInfo.size()));
    return queueIdx >= 0 && queueIdx < n ? &queuePointsInfo[queueIdx] : nullptr;
}

bool passengerProcessorObj::AnyOneArrivedAtQueuePoint() const {
    for (const auto& q : queuePointsInfo)
        if (q.bArrivedQueuePoint) return true;
    return false;
}

// Picks the free point nearest the head, or one the passenger already holds, so asking twice
// doesn't take a second place. It reserves nothing; Go2QueuePoint does that. A full queue gives
// -1.
int32_t passengerProcessorObj::GetIdleQueuePointIdx(MovingChar* c) {
    const int32_t n = std::min(unlockedQueuePointCount(), static_cast<int32_t>(queuePointsInfo.size()));
    for (int32_t i = 0; i < n; ++i) {
        const auto& q = queuePointsInfo[i];
        if (!q.bOccupied || q.people.Get() == c) return i;
    }
    return -1;
}

// Reserves the point and returns the object to walk to; null means there is no such point. The
// present holder is overwritten without a test, so the index should be one that
// GetIdleQueuePointIdx has just given.
engine::GameObject* passengerProcessorObj::Go2QueuePoint(int32_t queueIdx, MovingChar* people) {
    QueuePoint* q = GetQueuePointInfo(queueIdx);
    if (!q) return nullptr;
    q->Occupy(people);
    return q->go;
}

void passengerProcessorObj::OnPeopleDestChange(MovingChar* passenger) {
    for (auto& q : queuePointsInfo)
        if (q.people.Get() == passenger) q.Unoccupy();
}

void passengerProcessorObj::ArriveQueuePoint(int32_t queueIdx, MovingChar* people) {
    // The facility may have left the update walk while this passenger was still on the way.
    Wake();
    if (takeNoTime) {
        people->OnCurrentGoalFinished(false);
        return;
    }
    QueuePoint* q = GetQueuePointInfo(queueIdx);
    if (!q) return;
    q->bArrivedQueuePoint = true;
    people->ChangeForward(peopleForwardDirection);
    people->ChangeStatus(MovingChar::CharStatus::inQueue);
    // At the head the service can begin at once; further back, an arrival can lead to overtaking.
    if (queueIdx > 0) HandleArriveQueuePoint(queueIdx, people);
    else PopPeopleInQueue();
}

// Swaps two neighbours when the one behind arrives while the one ahead still has more than 1 unit
// to walk, so a slow walker doesn't hold up the queue. For idx 2 the arrival takes point 1 and the
// slower passenger is redirected to point 2. The caller must pass an idx above 0.
void passengerProcessorObj::HandleArriveQueuePoint(int32_t idx, MovingChar* people) {
    QueuePoint& a = queuePointsInfo[idx - 1];
    QueuePoint& b = queuePointsInfo[idx];
    MovingChar* slower = a.people.Get();
    if (!a.bOccupied || a.bArrivedQueuePoint || !slower || !a.go) return;
    if (glm::length(slower->transform()->position() - a.go->transform()->position()) <= 1.0f) return;
    a.people = people;
    // Counts as arrived before the last step is walked, so if this is point 0 an idle facility can
    // call the passenger on its next update.
    a.bArrivedQueuePoint = true;
    b.people = slower;
    b.bOccupied = true;
    b.bArrivedQueuePoint = false;
    slower->currentDestObjQueueIdx = idx;
    slower->SetMoveTarget(b.go);
    people->currentDestObjQueueIdx = idx - 1;
    people->SetMoveTarget(a.go);
}

// Most kinds serve whenever they are unlocked. A boarding desk needs an activated flight that is
// boarding on one of its container's routes; with no container, route list or user it isn't ready.
bool passengerProcessorObj::IsReady2Serve() const {
    if (category != boardingDesk) return !bLocked;
    if (!container) return false;
    const auto routes = container->GetAllRouteTypes();
    auto user = UserLookup::Current();
    if (routes.IsNull() || !user) return false;
    for (int32_t type : routes) {
        auto route = user->GetRoute(type);
        if (!route) continue;
        for (const auto& f : route->flights)
            if (f && f->bActivated && f->status == PBFlight::FlightStatus::boarding) return true;
    }
    return false;
}

// Calls the head into service and closes the gap behind. It does nothing while the facility can't
// serve, is busy, or has no arrival at point 0, so both an arrival and the update can call it
// without testing first.
void passengerProcessorObj::PopPeopleInQueue() {
    if (!IsReady2Serve() || peopleInService || queuePointsInfo.empty() || !queuePointsInfo[0].bArrivedQueuePoint)
        return;
    SetNewPeopleInService(queuePointsInfo[0].people.Get());
    queuePointsInfo[0].Unoccupy();
    queuePointsInfo[0].bArrivedQueuePoint = false;
    const int32_t n = std::min(unlockedQueuePointCount(), static_cast<int32_t>(queuePointsInfo.size()));
    // Runs from the front so that a point is read before it is cleared and overwritten. With three
    // full points, the holder of 1 moves to 0, that of 2 moves to 1, and point 2 becomes free.
    for (int32_t i = 0; i + 1 < n; ++i) {
        QueuePoint& here = queuePointsInfo[i];
        QueuePoint& next = queuePointsInfo[i + 1];
        here.people = next.people;
        here.bOccupied = next.bOccupied;
        // The flag travels with the passenger: someone who stood at point 1 counts as arrived at
        // point 0 before walking there.
        here.bArrivedQueuePoint = next.bArrivedQueuePoint;
        next.Unoccupy();
        next.bArrivedQueuePoint = false;
        if (MovingChar* p = here.people.Get()) {
            p->currentDestObjQueueIdx = i;
            p->PlayMoveAnim();
            p->SetMoveTarget(here.go);
        }
    }
    // Calls back at most one wandering passenger for each point found free, once the shift has
    // settled which points those are.
    for (int32_t i = 0; i < n; ++i) {
        if (queuePointsInfo[i].bOccupied || !LevelInfo::instance) continue;
        if (MovingChar* w = LevelInfo::instance->FindWanderingPassenger4Facility(this)) {
            w->StopWander();
            w->FindDestByNeed(false);
        }
    }
}

void passengerProcessorObj::SetNewPeopleInService(MovingChar* newOne) {
    // The service state is left untouched, so the facility stays free, and the caller still clears
    // the head and moves the queue on.
    if (!newOne) {
        engine::Log::Error("{}: the passenger to serve is missing", gameObject()->name());
        return;
    }
    peopleInService = newOne;
    newOne->peopleInServiceStatusTime = 0.0f;
    ChangeStatus(PeopleInServiceStatus::st_move2Entrance);
    // Without an entrance the passenger walks to the facility's own position.
    if (newOne->pathfinding_motar)
        newOne->pathfinding_motar->MoveTo(entrance ? entrance->position() : transform()->position(), 0.5f);
    // UpdatePeopleInServiceState takes a passenger with another status for one who has left and
    // drops the service, so this status has to last until the service is done.
    newOne->ChangeStatus(MovingChar::CharStatus::inSerivce);
}

// Sets the state directly and not through ChangeStatus, so it makes no remark and doesn't wake the
// component.
void passengerProcessorObj::ResetPeopleInService() {
    peopleInService = nullptr;
    peopleInServiceStatus = PeopleInServiceStatus::st_none;
}

// Advances the service by one state per call. After a finished service the next call returns to
// st_none, and the call after that can bring in the next passenger.
void passengerProcessorObj::UpdatePeopleInServiceState() {
    MovingChar* p = peopleInService.Get();
    // A walker taken out of this service (sent home from the airport and pooled, then maybe
    // reused for a new passenger) would hold the facility for ever: the next one is served.
    if (p &&
        (peopleInServiceStatus == PeopleInServiceStatus::st_move2Entrance ||
         peopleInServiceStatus == PeopleInServiceStatus::st_inService) &&
        (p->status != MovingChar::CharStatus::inSerivce || p->CurrentDestObj() != this)) {
        ShowPBar(false);
        ResetPeopleInService();
        // Cleared along with the state so that the st_none case below can call the next passenger
        // within this same call.
        p = nullptr;
    }
    switch (peopleInServiceStatus) {
        case PeopleInServiceStatus::st_none:
            if (!p && AnyOneArrivedAtQueuePoint()) PopPeopleInQueue();
            break;
        case PeopleInServiceStatus::st_move2Entrance:
            if (!p) break;
            // The entrance call is repeated while the motor is moving. Once it stops, or if the
            // passenger has no motor, the service starts, so a missing motor can't hold it up.
            if (p->pathfinding_motar && p->pathfinding_motar->IsMovingStraight()) {
                p->Go2ServiceEntrace(this);
            } else {
                // Zeroed again here so that time spent walking to the entrance doesn't count as
                // service.
                p->peopleInServiceStatusTime = 0.0f;
                ChangeStatus(PeopleInServiceStatus::st_inService);
                p->ChangeForward(peopleForwardDirection);
                p->StartService(serviceDuration, this);
                ShowPBar(true);
            }
            break;
        case PeopleInServiceStatus::st_inService:
            if (!p) break;
            // A clock of 1.5 against a duration of 3 fills half the bar. A duration of zero shows
            // it full and avoids the division.
            if (bPBarShown) pbarRatio = serviceDuration > 0.0f ? p->peopleInServiceStatusTime / serviceDuration : 1.0f;
            if (p->peopleInServiceStatusTime >= serviceDuration) {
                ShowPBar(false);
                p->OnServiceDone(category, nullptr);
                // In this state the test for a lost passenger no longer applies, so the change to
                // leavingService below isn't mistaken for one.
                ChangeStatus(PeopleInServiceStatus::st_move2Exit);
                std::vector<engine::Vector3> points;
                // Null exits are dropped. One remaining point is a single walk and several are
                // handed over together; with none no walk is ordered, but the passenger still
                // leaves the service.
                for (auto* e : exit_)
                    if (e) points.push_back(e->position());
                if (p->pathfinding_motar && points.size() == 1) p->pathfinding_motar->MoveTo(points[0], 0.5f);
                else if (p->pathfinding_motar && points.size() > 1) p->pathfinding_motar->MoveTo(points, 0.5f);
                p->ChangeStatus(MovingChar::CharStatus::leavingService);
            }
            break;
        // The facility is freed on the next update, without waiting for the passenger to reach the
        // exit.
        case PeopleInServiceStatus::st_move2Exit: ResetPeopleInService(); break;
        default: break;
    }
}

// The remark depends on the step from the old state to the new one, so the old value has to stay
// in place until the last line. Setting the current state again neither speaks nor wakes the
// component.
void passengerProcessorObj::ChangeStatus(int32_t newStatus) {
    if (newStatus == peopleInServiceStatus) return;
    Wake();
    if (SysUtil::Dice(30)) {
        const int32_t n = engine::Random::Shared().Range(1, 3);
        std::string key;
        if (newStatus == PeopleInServiceStatus::st_move2Entrance &&
            peopleInServiceStatus == PeopleInServiceStatus::st_none) {
            if (category == boardingDesk) key = "boardingDeskDlg";
            else if (category == securityDesk) key = "securityCheckDlg";
        } else if (newStatus == PeopleInServiceStatus::st_move2Exit &&
                   peopleInServiceStatus == PeopleInServiceStatus::st_inService && category == checkInDesk) {
            key = "checkInDlg";
        }
        // The number completes the text key: "checkInDlg" with 1 becomes "checkInDlg1". Steps that
        // chose no key stay silent.
        if (!key.empty()) ShowDialog(ModelContext::Text(key + std::to_string(n)));
    }
    peopleInServiceStatus = newStatus;
}

// The ratio returns to zero on showing and on hiding, so a new service doesn't open with the last
// one's progress.
void passengerProcessorObj::ShowPBar(bool bShow) {
    bPBarShown = bShow;
    pbarRatio = 0.0f;
}

void passengerProcessorObj::ApplyChildObjectsEffect() {
    if (bLocked) return;
    const GameDesignHolder* gd = Design();
    if (container && gd)
        for (const auto& [type, level] : container->children) {
            auto row = gd->GetObjectLevelConfig(type, level);
            if (!row) continue;
            if (row->effectType == 1) queuePointCount = static_cast<int32_t>(row->effectParam);
            else if (row->effectType == 2) serviceDurationDelta = row->effectParam;
        }
    // Starts from the configured time and not from the present duration, so repeated calls don't
    // keep shortening it: 8 with a delta of 2 gives 6 each time.
    if (cfg) serviceDuration = cfg->serviceTime - serviceDurationDelta;
}

void passengerProcessorObj::SetChildObject(int32_t type, int32_t level) {
    const GameDesignHolder* gd = Design();
    auto row = gd ? gd->GetObjectLevelConfig(type, level) : nullptr;
    if (row && row->effectType == 1) serviceDurationDelta += row->effectParam;
}

// Levels count from 1 and the list from 0, so level 2 shows list[1]. Level 0, or one past the end,
// leaves the whole list hidden.
void passengerProcessorObj::ShowOne(const std::vector<engine::Transform*>& list, int32_t level) {
    for (auto* t : list)
        if (t) t->gameObject()->SetActive(false);
    if (level >= 1 && level <= static_cast<int32_t>(list.size()) && list[level - 1])
        list[level - 1]->gameObject()->SetActive(true);
}

void passengerProcessorObj::ShowChildObj(int32_t type, int32_t level, bool newlyBuild) {
    // Types 11011 and 11002 draw on the same list; a type not named here has no parts to show.
    const std::vector<engine::Transform*>* list = type == 11011 || type == 11002 ? &childrenObjs1
        : type == 11003                                                          ? &childrenObjs2
                                                                                 : nullptr;
    if (!list || list->empty()) return;
    // Parts of 11011 add up: level 3 shows the first three and hides nothing. For the other types
    // the new level's part replaces the earlier one.
    if (type == 11011) {
        for (int32_t i = 0; i < level && i < static_cast<int32_t>(list->size()); ++i)
            if ((*list)[i]) (*list)[i]->gameObject()->SetActive(true);
    } else {
        ShowOne(*list, level);
    }
    if (newlyBuild && level >= 1 && level <= static_cast<int32_t>(list->size()) && (*list)[level - 1])
        ShowNewlyBuildChildVfx((*list)[level - 1]->position());
}

void passengerProcessorObj::ShowNewlyBuildChildVfx(const engine::Vector3& position) {
    if (engine::GameObject* fx = engine::TemplateLibrary::Instantiate("Vfx/vfx_risingStars_newFacility1"))
        fx->transform()->SetPosition(position);
}

// Gives null when the template can't be instantiated, and ShowServiceBar accepts a null bar, so
// callers can pass the result on untested.
ProgressWrapper* passengerProcessorObj::CreateServiceBar(const engine::Vector3& at, const std::string& name) {
    engine::GameObject* go = engine::TemplateLibrary::Instantiate("UI/Progress", gameObject());
    if (!go) return nullptr;
    go->SetName(name);
    go->transform()->SetPosition(at);
    go->SetActive(false);
    return go->GetComponent<ProgressWrapper>();
}

void passengerProcessorObj::ShowServiceBar(ProgressWrapper* bar, bool show, float ratio) {
    if (!bar) return;
    bar->gameObject()->SetActive(show);
    bar->SetRatio(ratio);
}

// Switches the first child and not the point itself, which stays active as a walking target.
// Points beyond the unlocked count aren't touched.
void passengerProcessorObj::ShowQueuePoints(bool bShow) {
    for (int32_t i = 0; i < unlockedQueuePointCount(); ++i)
        if (queuePoint[i] && queuePoint[i]->childCount() > 0)
            queuePoint[i]->GetChild(0)->gameObject()->SetActive(bShow);
}

void passengerProcessorObj::RefreshTextList(const PBFlight*) {
    // Two or more captions have to be turned by Update, which a resting facility doesn't run.
    Wake();
    tm_textList.clear();
    // The name and level come first, as in "Desk 3", followed by the city names if the record has
    // flights to show.
    if (lvCfg && cfg) tm_textList.push_back(cfg->ScreenName() + " " + std::to_string(lvCfg->level));
    if (container && cfg && cfg->bParam && !container->paramList.IsNull() && container->paramList.Count() > 0) {
        const auto names = container->GetFlightCityName();
        if (!names.IsNull())
            for (const auto& n : names) tm_textList.push_back(n);
    }
    // The new list may be shorter than the old one, so the index goes back to the start to stay in
    // range.
    tm_current_idx = 0;
    tm_text = tm_textList.empty() ? std::string() : tm_textList[0];
}

// Turns the caption once more than tm_showDuration of frame time has gathered; at exactly 2.0 of 2
// it still waits. Three captions run 0, 1, 2 and back to 0. A single caption never needs turning.
void passengerProcessorObj::UpdateTextMesh() {
    if (tm_textList.size() < 2) return;
    current_tm_shownTime += engine::Time::deltaTime;
    if (current_tm_shownTime <= tm_showDuration) return;
    tm_current_idx = (tm_current_idx + 1) % static_cast<int32_t>(tm_textList.size());
    tm_text = tm_textList[tm_current_idx];
    current_tm_shownTime = 0.0f;
}

// Boarding desks alone speak here, and just for a flight that is boarding. A flight without a
// route still gets its remark, with the route name left empty.
void passengerProcessorObj::OnFlightStatusChanged(const PBFlight& flight) {
    if (category != boardingDesk || flight.status != PBFlight::FlightStatus::boarding) return;
    auto route = flight.MyRoute();
    ShowDialog(ModelContext::Format(ModelContext::Text("boardingDeskDlg"),
                                    {route ? route->Name() : std::string(), flight.name.str()}));
}

void passengerProcessorObj::CreateBuildInfo() {
    bBuildInfoShown = true;
    UpdateBuildableText();
}

void passengerProcessorObj::UpdateBuildableText() {
    // Keeps a facility whose marker is down from getting build text.
    if (!bBuildInfoShown) return;
    lb_buildText = ModelContext::Text("available2Build");
    StringResMgr* strings = App::Instance() ? App::StringResCtrl() : nullptr;
    // The narrower width also applies when there is no string manager to ask for the language.
    buildInfoWidth = strings && strings->CurrentLanguage() == 1 ? 320 : 200;
}

void passengerProcessorObj::DestroyBuildInfo() {
    bBuildInfoShown = false;
    lb_buildText.clear();
}

void passengerProcessorObj::ShowGetMoney(int32_t money) { lastShownMoney = money; }

void passengerProcessorObj::ShowDialog(const std::string& text) { lastDialog = text; }

void passengerProcessorObj::TryClick() {
    // DoClick runs its own tests when it fires, so a tap accepted here can still be refused 0.2
    // seconds later.
    if (SceneInput::CanResponseClick()) Invoke("DoClick", 0.2f);
}

void passengerProcessorObj::OnClick() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    if (!guide || !guide->IsDoingGuide() || guide->CurrentNewbieGuideGid != kFacilityTapGuide) return;
    // A tap the facility refuses opens no detail, so it must not pass the step that teaches it.
    if (ClickRefused()) return;
    DoClick();
    guide->CheckNewBieGuide(gameObject()->name());
}

bool passengerProcessorObj::ClickRefused() const {
    GUIFrameMgr* f = Frames();
    if (f && f->IsRespondingButtonClick()) return true;
    if (!SceneInput::CanResponseClick()) return true;
    // A widget above takes the touch, unless the guide's lock gives it to this facility.
    if (SceneInput::OverScreenWidget(engine::UICamera::lastEventPosition) && !engine::InputLock::Holds(gameObject()))
        return true;
    return false;
}

bool passengerProcessorObj::GuideRunning() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g && g->NewbieGuideMgr() && g->NewbieGuideMgr()->IsDoingGuide();
}

// Finds the ground point the camera looks at and glides by the difference between it and the
// facility. It returns false without moving when there is no NormalCamAI, no camera, or nothing
// under the ray.
bool passengerProcessorObj::FocusCamera() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    GameCamera* cam = g && g->LogicSceneMgr() ? g->LogicSceneMgr()->Camera() : nullptr;
    auto* ai = cam ? dynamic_cast<NormalCamAI*>(cam->cameraAI) : nullptr;
    if (!ai || !cam->camera()) return false;
    engine::Transform* t = cam->camera()->transform();
    engine::RaycastHit hit;
    // The mask 1 << 7 limits the ray to layer 7, so objects on other layers don't stop it.
    if (!engine::Physics::Raycast(engine::Ray(t->position(), t->forward()), hit, engine::Physics::Infinity, 1 << 7))
        return false;
    const engine::Vector3 at = transform()->position();
    // The offset lies in the ground plane: a facility at x 10, z 4 and a hit at x 7, z 9 give (3,
    // -5).
    ai->AutoMoveAndZoom(engine::Vector2(at.x - hit.point.x, at.z - hit.point.z), 5.0f);
    return true;
}

void passengerProcessorObj::OnClickUnlockedObj() {
    if (GUIFrameMgr* f = Frames()) f->Active(GUIFrameID::AirPortFrame);
}

void passengerProcessorObj::DoClick() {
    if (ClickRefused()) return;
    auto user = UserLookup::Current();
    // A running guide lets the tap through even when the user may not show buttons; without a user
    // nothing opens.
    if (!user || (!user->CanShowBtns() && !GuideRunning())) return;
    // Handled before the camera moves, so a locked facility opens the airport frame without a
    // glide.
    if (bLocked) {
        OnClickUnlockedObj();
        return;
    }
    // Without the ground under the camera's centre there is nowhere to glide from.
    if (!FocusCamera()) return;
    if (GUIFrameMgr* f = Frames()) {
        // The listener learns which facility is meant before ObjDetailFrame is activated, as
        // Active is given just the frame's id.
        SceneListener::Get().FacilityDetailOpens(this);
        f->DeActive(GUIFrameID::MainUIFrame);
        f->Active(GUIFrameID::ObjDetailFrame);
    }
}
