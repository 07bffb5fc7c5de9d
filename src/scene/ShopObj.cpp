/*
 * Runs a facility whose customers sit at seats instead of standing in a line. The number of tables
 * comes from the parts built into it and sets how many seats are on offer. A customer takes a
 * seat, is placed on it on arrival, and is served until the time reaches serviceDuration, when the
 * seat is freed. Seat places, occupancy, customers and bars share one seat index.
 */
#include "scene/ShopObj.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "model/PBContainerObject.h"
#include "scene/LevelInfo.h"
#include "scene/MovingChar.h"
#include "scene/SceneProps.h"

#include "engine/core/GameObject.h"
#include "gui/widgets/ProgressWrapper.h"

int32_t CountFromParts(const std::shared_ptr<PBContainerObject>& container, int32_t effectType) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    const GameDesignHolder* gd = g ? g->GDHolder() : nullptr;
    if (!container || !gd) return 0;
    // The first child whose level row has the wanted effect decides the count; counts are not
    // added up. The cast drops any fraction, so 3.9 gives 3.
    for (const auto& [type, level] : container->children) {
        auto row = gd->GetObjectLevelConfig(type, level);
        if (row && row->effectType == effectType) return static_cast<int32_t>(row->effectParam);
    }
    return 0;
}

void ShopObj::ReadProps(const engine::PropertyBag& p) {
    passengerProcessorObj::ReadProps(p);
    sitPlaces = SceneProps::Transforms(p, "sitPlaces");
    entrance2SitPlances = SceneProps::Transforms(p, "entrance2SitPlances");
    sitPlaceSuiteCaseLeft = SceneProps::Bools(p, "sitPlaceSuiteCaseLeft");
    tables = SceneProps::Transforms(p, "tables");
    countEffectType = p.GetInt("countEffectType", countEffectType);
    pbarOffsetY = p.GetFloat("pbarOffsetY", pbarOffsetY);
    InitSeats();
}

void ShopObj::OnStart() {
    passengerProcessorObj::OnStart();
    InitSeats();
    // One entry per seat, even for a null seat, so a seat number can index the bars directly.
    pbar_wrapperList.assign(sitPlaces.size(), Bar{});
    for (size_t i = 0; i < sitPlaces.size(); ++i)
        if (sitPlaces[i]) {
            const engine::Vector3 at = sitPlaces[i]->position();
            pbar_wrapperList[i].pbar =
                CreateServiceBar(engine::Vector3(at.x, at.y + pbarOffsetY, at.z), "pbar" + std::to_string(i));
        }
    if (!bLocked) {
        // The count must come first, because ShowTables switches on only the first tableCount
        // tables.
        CalcTableCount();
        ShowTables(false);
    }
}

void ShopObj::CalcTableCount() {
    tableCount = CountFromParts(container, countEffectType);
    // Each table brings two seats: 3 tables open 6.
    sitCount = 2 * tableCount;
}

void ShopObj::SetBar(size_t seat, bool shown, float ratio) {
    // Seats without an entry are ignored, which also covers calls before OnStart has filled the
    // list.
    if (seat >= pbar_wrapperList.size()) return;
    Bar& b = pbar_wrapperList[seat];
    b.shown = shown;
    b.ratio = ratio;
    ShowServiceBar(b.pbar.Get(), shown, ratio);
}

void ShopObj::ShowTables(bool newlyBuild) {
    // Remembers the last table switched on, where the stars for a new build are shown.
    engine::Transform* last = nullptr;
    for (int32_t i = 0; i < tableCount && i < static_cast<int32_t>(tables.size()); ++i)
        if (tables[i]) {
            tables[i]->gameObject()->SetActive(true);
            last = tables[i];
        }
    if (newlyBuild && last) ShowNewlyBuildChildVfx(last->position());
    // Refreshed after the tables become active, so walkers' paths take them into account.
    if (LevelInfo::instance) LevelInfo::instance->RefreshAStarGraph();
}

void ShopObj::ShowChildObj(int32_t type, int32_t level, bool newlyBuild) {
    passengerProcessorObj::ShowChildObj(type, level, newlyBuild);
    ShowTables(newlyBuild);
}

void ShopObj::ApplyChildObjectsEffect() {
    passengerProcessorObj::ApplyChildObjectsEffect();
    if (!bLocked) CalcTableCount();
}

// Only seats below sitCount are offered, so seats at tables not yet built stay unused.
int32_t ShopObj::GetIdleQueuePointIdx(MovingChar*) { return FreeSeatBelow(sitCount); }

engine::GameObject* ShopObj::Go2QueuePoint(int32_t queueIdx, MovingChar* people) {
    Wake();
    return TakeSeat(queueIdx, people);
}

void ShopObj::OnPeopleDestChange(MovingChar* passenger) { FreeSeatsOf(passenger); }

void ShopObj::ArriveQueuePoint(int32_t, MovingChar* people) {
    Wake();
    // The seat is looked up from the passenger, not from the index passed in; a passenger who
    // holds no seat is left alone.
    const int32_t seat = SeatOf(people);
    if (seat < 0 || !sitPlaces[seat]) return;
    people->ChangeForward(sitPlaces[seat]->forward());
    people->transform()->SetPosition(sitPlaces[seat]->position());
    // An empty list leaves the suitcase as it is; a list too short for this seat counts as false.
    if (!sitPlaceSuiteCaseLeft.empty())
        people->ModifySuiteCasePos(seat < static_cast<int32_t>(sitPlaceSuiteCaseLeft.size()) &&
                                   sitPlaceSuiteCaseLeft[seat]);
    // The timer starts from 0 here, and UpdatePeopleInServiceState compares it with the duration.
    people->peopleInServiceStatusTime = 0.0f;
    people->ChangeStatus(MovingChar::CharStatus::inSerivce);
    SetBar(static_cast<size_t>(seat), true, 0.0f);
}

void ShopObj::UpdatePeopleInServiceState() {
    for (size_t i = 0; i < sitPlaceOccupied.size(); ++i) {
        MovingChar* p = peoplesInService[i].Get();
        if (!sitPlaceOccupied[i] || !p || p->status != MovingChar::CharStatus::inSerivce) continue;
        if (p->peopleInServiceStatusTime >= serviceDuration) {
            // The bar is hidden with its last ratio, so it does not jump as it disappears.
            SetBar(i, false, i < pbar_wrapperList.size() ? pbar_wrapperList[i].ratio : 0.0f);
            p->OnServiceDone(category, container);
            p->OnCurrentGoalFinished(false);
            FreeSeat(static_cast<int32_t>(i));
        } else {
            // After 2 of 8 seconds the bar shows 0.25. The test on the duration avoids dividing by
            // zero.
            SetBar(i, true, serviceDuration > 0.0f ? p->peopleInServiceStatusTime / serviceDuration : 1.0f);
        }
    }
}

// A taken seat keeps the shop awake even when the base class would rest, since its customer still
// needs serving.
bool ShopObj::Resting() const {
    if (!passengerProcessorObj::Resting()) return false;
    for (bool taken : sitPlaceOccupied)
        if (taken) return false;
    return true;
}

void ShopObj::DoClick() { passengerProcessorObj::DoClick(); }
