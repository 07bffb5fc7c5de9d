/*
 * Takes a passenger through a cabin in stages, with the cabin's flags and the passenger's
 * `pendingTweenEnd` as the shared state. GetIdleQueuePointIdx finds a cabin, Go2QueuePoint
 * reserves it, and ArriveQueuePoint starts the step inside. OnToiletGo2SitCompleted begins the
 * service, UpdatePeopleInServiceState times it and starts the walk out, and
 * OnToiletGo2EntranceCompleted frees the cabin. The later stages find the cabin by its passenger,
 * so a reservation dropped midway makes them return without effect.
 */
#include "scene/ToiletObj.h"

#include "scene/LevelInfo.h"
#include "scene/MovingChar.h"
#include "scene/PathFindingMotor.h"
#include "scene/SceneProps.h"
#include "scene/ShopObj.h"

#include "engine/core/GameObject.h"
#include "gui/widgets/ProgressWrapper.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenRotation.h"

void ToiletObj::ReadProps(const engine::PropertyBag& p) {
    passengerProcessorObj::ReadProps(p);
    countEffectType = p.GetInt("countEffectType", countEffectType);
    bCheckGender = p.GetBool("bCheckGender", bCheckGender);
    pbarOffsetY = p.GetFloat("pbarOffsetY", pbarOffsetY);
    mosaicPrefab = p.GetString("mosaicPrefab", mosaicPrefab);
    // A second read replaces the cabins instead of adding to them, and a missing or non-array list
    // leaves none.
    carbinList.clear();
    const engine::PropertyValue* list = p.Raw("carbinList");
    if (!list || list->kind != engine::PropertyValue::Kind::Array) return;
    for (const auto& item : list->items) {
        Carbin c;
        if (const auto* v = item.Member("gender")) c.gender = static_cast<int32_t>(v->number);
        if (const auto* v = item.Member("bCarbin")) c.bCarbin = v->boolean;
        if (const auto* v = item.Member("trans")) {
            // A reference that does not resolve leaves the pointer null, but the cabin is still
            // added, so the indices keep matching the list in the properties.
            if (auto* go = p.ResolveObject(*v)) c.trans = go->transform();
        }
        if (const auto* v = item.Member("entrance")) {
            if (auto* go = p.ResolveObject(*v)) c.entrance = go->transform();
        }
        carbinList.push_back(c);
    }
}

void ToiletObj::OnStart() {
    passengerProcessorObj::OnStart();
    int32_t idx = 0;
    for (auto& c : carbinList) {
        // Counted before the skip below, so the number in a bar's name is the cabin's index even
        // when an earlier cabin has no transform.
        const int32_t i = idx++;
        if (!c.trans) continue;
        engine::GameObject* cabin = c.trans->gameObject();
        if (auto* sit = cabin->Find("sitPos")) c.sitPlace = sit->transform();
        c.pbarShown = c.mosaicShown = false;
        const engine::Vector3 at = c.trans->position();
        c.pbar = CreateServiceBar(engine::Vector3(at.x, at.y + pbarOffsetY, at.z), "pbar" + std::to_string(i));
        if (engine::GameObject* cover = engine::TemplateLibrary::Instantiate(mosaicPrefab, cabin)) {
            cover->SetName("mosaic");
            cover->transform()->SetLocalPosition(engine::Vector3(0.0f));
            cover->transform()->SetLocalEulerAngles(engine::Vector3(45.0f, 135.0f, 0.0f));
            cover->SetActive(false);
            c.mosaic = cover;
        }
        if (engine::GameObject* door = cabin->Find("door")) c.tr_door = door->GetComponent<engine::TweenRotation>();
    }
    // While locked, `carbinCount` is not read from the parts here; ApplyChildObjectsEffect does it
    // once the toilet is unlocked.
    if (!bLocked) {
        CalcTableCount();
        ShowTables();
    }
}

void ToiletObj::ShowInUse(Carbin& c) {
    ShowServiceBar(c.pbar.Get(), c.pbarShown, c.pbarRatio);
    if (engine::GameObject* cover = c.mosaic.Get()) cover->SetActive(c.mosaicShown);
}

void ToiletObj::SwingDoor(Carbin& c, bool open) {
    c.doorOpen = open;
    if (engine::TweenRotation* door = c.tr_door.Get()) door->Play(open);
}

void ToiletObj::CalcTableCount() { carbinCount = CountFromParts(container, countEffectType); }

void ToiletObj::ShowTables() {
    // Cabins open from the front of the list: with a count of 3 out of 5, indices 0 to 2 are
    // active and 3 and 4 hidden.
    for (size_t i = 0; i < carbinList.size(); ++i)
        if (carbinList[i].trans) carbinList[i].trans->gameObject()->SetActive(static_cast<int32_t>(i) < carbinCount);
}

void ToiletObj::ApplyChildObjectsEffect() {
    passengerProcessorObj::ApplyChildObjectsEffect();
    if (bLocked) return;
    CalcTableCount();
    ShowTables();
    // Comes after ShowTables so that the refresh meets the new set of active cabins.
    if (LevelInfo::instance) LevelInfo::instance->RefreshAStarGraph();
}

// Searches the open cabins only, and needs both the flag and the handle to match. A null passenger
// finds nothing.
ToiletObj::Carbin* ToiletObj::CabinOf(const MovingChar* p) {
    const int32_t n = std::min(carbinCount, static_cast<int32_t>(carbinList.size()));
    for (int32_t i = 0; i < n; ++i)
        if (p && carbinList[i].bOccupied && carbinList[i].peoplesInService.Get() == p) return &carbinList[i];
    return nullptr;
}

// Only looks and reserves nothing; the cabin stays free for others until Go2QueuePoint is called.
// With the gender check on, a null passenger gets -1.
int32_t ToiletObj::GetIdleQueuePointIdx(MovingChar* c) {
    const int32_t n = std::min(carbinCount, static_cast<int32_t>(carbinList.size()));
    for (int32_t i = 0; i < n; ++i) {
        const Carbin& cab = carbinList[i];
        if (cab.bOccupied) continue;
        if (bCheckGender && (!c || cab.gender != c->Gender())) continue;
        return i;
    }
    return -1;
}

engine::GameObject* ToiletObj::Go2QueuePoint(int32_t queueIdx, MovingChar* people) {
    if (queueIdx < 0 || queueIdx >= static_cast<int32_t>(carbinList.size())) return nullptr;
    Carbin& c = carbinList[queueIdx];
    Wake();
    // From here until the flag is cleared, Resting() returns false.
    c.bOccupied = true;
    c.peoplesInService = people;
    // OnPeopleDestChange frees a cabin without touching this flag. Left set, it would make
    // UpdatePeopleInServiceState skip the new passenger, who would then never be sent out.
    c.bLeaving = false;
    engine::Transform* t = c.entrance ? c.entrance : c.trans;
    return t ? t->gameObject() : nullptr;
}

void ToiletObj::OnPeopleDestChange(MovingChar* passenger) {
    const int32_t n = std::min(carbinCount, static_cast<int32_t>(carbinList.size()));
    for (int32_t i = 0; i < n; ++i)
        if (carbinList[i].peoplesInService.Get() == passenger) {
            carbinList[i].bOccupied = false;
            carbinList[i].peoplesInService = nullptr;
            SwingDoor(carbinList[i], false);
            // Called away while stepping into the cabin (its flight began boarding): the step
            // is dropped, else its end, meant for this toilet, would leave the walker frozen.
            if (passenger) passenger->CancelToiletMove();
        }
}

// The index is ignored, as the cabin is looked up by its passenger. If the reservation is gone,
// the passenger is left as it is.
void ToiletObj::ArriveQueuePoint(int32_t, MovingChar* people) {
    Carbin* c = CabinOf(people);
    if (!c || !c->sitPlace) return;
    const engine::Vector3 f = c->sitPlace->forward();
    // Into a closed cabin the passenger walks facing against the seat's direction, and is turned
    // round to it once the step ends.
    people->ChangeForward(c->bCarbin ? -f : f);
    people->PlayMoveAnim();
    people->MovingByTween(true);
    // Movement stays off through the whole visit; OnToiletGo2EntranceCompleted turns it on again.
    if (people->pathfinding_motar) people->pathfinding_motar->SetCanMove(false);
    // Must be stored before the move begins, because it is the target of the walk out.
    people->lastPosBeforeUseToilet = people->transform()->position();
    SwingDoor(*c, true);
    // Set before MoveTo, so the move has its end marked from the start.
    people->pendingTweenEnd = MovingChar::TweenEnd::toiletSit;
    if (people->pathfinding_motar) people->pathfinding_motar->MoveTo(c->sitPlace->position(), 0.2f);
}

void ToiletObj::OnToiletGo2SitCompleted(MovingChar* people) {
    Carbin* c = CabinOf(people);
    if (!c || !c->sitPlace) return;
    people->ChangeForward(c->sitPlace->forward());
    people->transform()->SetPosition(c->sitPlace->position());
    // The service time starts at zero before the status changes, since UpdatePeopleInServiceState
    // compares it with `serviceDuration` as soon as the passenger is in service.
    people->peopleInServiceStatusTime = 0.0f;
    people->specialServiceAnim = c->bCarbin ? 2 : 0;
    people->ChangeStatus(MovingChar::CharStatus::inSerivce);
    people->MovingByTween(false);
    c->pbarShown = c->mosaicShown = true;
    c->pbarRatio = 0.0f;
    ShowInUse(*c);
    SwingDoor(*c, false);
    people->PlayServiceAnim(people->specialServiceAnim);
}

bool ToiletObj::Resting() const {
    if (!passengerProcessorObj::Resting()) return false;
    for (const Carbin& c : carbinList)
        if (c.bOccupied) return false;
    return true;
}

void ToiletObj::UpdatePeopleInServiceState() {
    const int32_t n = std::min(carbinCount, static_cast<int32_t>(carbinList.size()));
    for (int32_t i = 0; i < n; ++i) {
        Carbin& c = carbinList[i];
        MovingChar* p = c.peoplesInService.Get();
        // Passengers still on their way hold a cabin too, and are passed over until their status
        // says they are in service.
        if (!c.bOccupied || !p || p->status != MovingChar::CharStatus::inSerivce || c.bLeaving) continue;
        if (p->peopleInServiceStatusTime >= serviceDuration) {
            // Makes the walk out start once; otherwise a passenger still in service would be sent
            // out again on each update.
            c.bLeaving = true;
            p->PlayMoveAnim();
            p->MovingByTween(true);
            SwingDoor(c, true);
            p->pendingTweenEnd = MovingChar::TweenEnd::toiletEntrance;
            if (p->pathfinding_motar) p->pathfinding_motar->MoveTo(p->lastPosBeforeUseToilet, 0.2f);
        } else {
            // The bar fills with the share of the service done: a time of 2 in a duration of 8
            // gives 0.25.
            c.pbarRatio = serviceDuration > 0.0f ? p->peopleInServiceStatusTime / serviceDuration : 1.0f;
            ShowInUse(c);
        }
    }
}

void ToiletObj::OnToiletGo2EntranceCompleted(MovingChar* people) {
    Carbin* c = CabinOf(people);
    if (!c) return;
    c->pbarShown = c->mosaicShown = false;
    ShowInUse(*c);
    people->OnServiceDone(category, container);
    people->MovingByTween(false);
    if (auto* m = people->pathfinding_motar) {
        m->SetCanMove(true);
        // The motor is set to where the straight move ended before the next goal is taken up.
        m->Teleport(people->transform()->position(), true);
    }
    people->OnCurrentGoalFinished(true);
    // Cleared after the call above, so the cabin is still marked as taken when
    // OnCurrentGoalFinished is entered.
    c->bOccupied = false;
    c->peoplesInService = nullptr;
    c->bLeaving = false;
    SwingDoor(*c, false);
}
