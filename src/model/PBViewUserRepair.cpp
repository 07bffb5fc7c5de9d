// Repairs of a player record read from a file: records are read without their
// constructors, so collections a file lacks are null and values are zero.
#include "model/PBViewUser.h"

#include "model/AppHooks.h"
#include "model/RulesHooks.h"
#include "app/Clock.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"

namespace {

template <class C>
void EnsureEmpty(C& c) {
    if (c.IsNull()) c = C::Empty();
}

void EnsureArray(engine::IntArray& a, int n) {
    if (a.IsNull()) a = engine::IntArray(static_cast<std::size_t>(n));
}

// Saves of 1.0.32 and older get their city slots from the version patch.
bool CitySlotsFromPatch(const PBViewUser& u) {
    int32_t m = u.saveSlotMainVersion, s = u.saveSlotSubVersion, n = u.saveSlotMinorVersion;
    bool unstamped = m == 0 && s == 0 && n == 0;
    return !unstamped && (m < 1 || (m == 1 && s < 0) || (m == 1 && s == 0 && n <= 32));
}

void RepairCompany(PBViewCompany& c, bool citySlots) {
    EnsureEmpty(c.allRoutes);
    EnsureEmpty(c.allAirPlanes);
    EnsureEmpty(c.allEmployees);
    EnsureEmpty(c.allObjects);
    EnsureEmpty(c.foodsResearched);
    EnsureEmpty(c.kitchenLines);
    EnsureEmpty(c.foodStorage);
    // A null grid becomes an idle one, unlocked when a later grid is, so the
    // unlocked grids stay a prefix.
    bool laterUnlocked = false;
    for (int32_t i = c.foodStorage.Count() - 1; i >= 0; --i) {
        auto& g = c.foodStorage[static_cast<std::size_t>(i)];
        if (!g) {
            g = PBViewCompany::PBFoodStorage::New();
            g->unlocked = laterUnlocked;
        }
        laterUnlocked = laterUnlocked || g->unlocked;
    }
    for (auto& r : c.allRoutes) {
        if (!r) continue;
        EnsureEmpty(r->flights);
        EnsureArray(r->foodIds, PBRoute::kFoodSlots);
        EnsureArray(r->foodCounts, PBRoute::kFoodSlots);
        EnsureEmpty(r->reviews);
        EnsureEmpty(r->reviewPassenger);
        EnsureEmpty(r->cityUpgradableItems);
        if (citySlots) {
            EnsureArray(r->cityUpgradeableItemLevels, PBRoute::kCityItemSlots);
            EnsureArray(r->cityUpgradeableItemSubLevels, PBRoute::kCityItemSlots);
            EnsureArray(r->cityUpgradeableItemPos, PBRoute::kCityItemSlots);
        }
    }
}

bool DailyTasksValid(const engine::List<int32_t>& ids) {
    if (ids.empty()) return false;
    const auto& design = GameDesignHolder::Current();
    for (int32_t id : ids) {
        auto row = design.GetDailyTask(id);
        if (!row || !row->bOpen) return false;
    }
    return true;
}

}  // namespace

void PBViewUser::CheckMemberParameters() {
    // Step 1, and every other collection a damaged or old file may lack.
    EnsureEmpty(signinRewardGotStatus);
    EnsureEmpty(commersialType1TaskDone);
    if (commersialType2TaskDone.IsNull()) {
        commersialType2TaskDone = engine::List<int32_t>::Empty();
        commersialType2CardBoard = engine::IntArray(kCardBoardSize);
        commersialType2CardBoardStatus = engine::IntArray(kCardBoardSize);
    }
    EnsureArray(commersialType2CardBoard, kCardBoardSize);
    EnsureArray(commersialType2CardBoardStatus, kCardBoardSize);
    EnsureEmpty(curDailyTasks);
    EnsureEmpty(mainTaskRewardGot);
    EnsureEmpty(NBGStatusDic);
    EnsureEmpty(achievementDone);
    EnsureEmpty(dailyTaskDone);
    EnsureEmpty(purchaseItemBought);
    EnsureEmpty(dailyInfos);
    if (!myCompany) {
        engine::Log::Warning("player record without a company; a new one is created");
        myCompany = PBViewCompany::New();
    }
    RepairCompany(*myCompany, !CitySlotsFromPatch(*this));

    std::shared_ptr<DataSysUser> service;
    if (auto* data = RulesHooks::Application().DataMgr()) service = data->GetDataSys<DataSysUser>(DataSysID::DS_USER);
    bool ownService = service && service->viewUser.get() == this;

    // Step 2.
    if (!DailyTasksValid(curDailyTasks)) {
        if (ownService) {
            service->ResetDailyTaskStatus();
        } else {
            curDailyTasks.Clear();
            dailyTaskDone.Clear();
            dailyTaskGrandRewardGot = false;
        }
    }

    // Step 3.
    const auto& design = GameDesignHolder::Current();
    for (auto& e : myCompany->allEmployees) {
        if (!e || e->characterId <= 0 || !e->eName.IsNullOrEmpty()) continue;
        if (auto cfg = design.GetPeopleConfig(e->characterId)) e->eName = cfg->Name();
    }

    // Step 4: every gate has its add-on objects.
    if (ownService) {
        auto gateCfg = design.GetObjectConfig(ObjectType::BoardingGate);
        const auto* gates = myCompany->allObjects.Find(ObjectType::BoardingGate);
        if (gateCfg && gates) {
            std::vector<int32_t> gateLevels;  // the map may grow while add-ons are created
            for (const auto& g : *gates)
                if (g) gateLevels.push_back(g->level);
            for (int32_t level : gateLevels)
                for (int32_t addOn : gateCfg->addOns)
                    if (!service->GetContainerObject(addOn, level)) service->UnlockObject(addOn, level);
        }
    }

    // Step 5.
    if (newGameYear == 0) {
        auto* clock = RulesHooks::Application().TimeClock();
        engine::DateTime now = clock ? clock->Now() : engine::DateTime();
        newGameYear = now.Year();
        newGameMonth = now.Month();
        newGameDay = now.Day();
    }

    // Step 6: old reviews are cleared once per installation. The passenger list
    // of the reviews is emptied too, so the two stay index-aligned.
    auto& prefs = engine::Prefs::Current();
    if (prefs.GetInt("V1.1.5ReviewCleared", 0) != 1) {
        prefs.SetInt("V1.1.5ReviewCleared", 1);
        for (auto& r : myCompany->allRoutes) {
            if (!r) continue;
            r->reviews.Clear();
            r->reviewPassenger.Clear();
            r->newReviewCount = 0;
            r->totalReviewCount = 0;
            r->goodReviewCount = 0;
        }
        if (!myCompany->allRoutes.empty()) {
            myCompany->trainBook1GamesDone = 0;
            myCompany->trainBook2GamesDone = 0;
        }
    }
}
