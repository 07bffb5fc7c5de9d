/*
 * Starts each derived test from the same company: level 3, a million in cash and no price raise
 * running. SetUp brings up the application, loads the local design data and fixes the values the
 * rules depend on. The helpers then put routes, flights and food grids straight into the company's
 * lists, at no cost, while Hire goes through the user's own rule.
 */
#pragma once
// The player data service on the shipped design content, with a clock whose
// time and world day the test sets, and a seeded random source.
#include "app/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "online/AnalyticsUtil.h"
#include "support/ModelTestApp.h"

#include <memory>
#include <string>

class RulesFixture : public ModelTestApp {
protected:
    // The base set-up comes first, because the game and company used below come from it. The
    // records are cleared last, so a test counts only what it caused itself.
    void SetUp() override {
        ModelTestApp::SetUp();
        engine::Log::SetEcho(false);
        game().GDHolder()->InitGameConfigWithLocalData();
        engine::Random::Shared().Seed(7);
        AnalyticsUtil::ClearEvents();
        company().currentLevel = 3;
        company().SetCash(1000000);
        company().raisePriceStartTick = -1;
        company().speedUPFoodProductionStartTick = -1;
        ClearRecords();
    }
    void TearDown() override {
        ModelTestApp::TearDown();
        engine::Log::SetEcho(true);
    }
    Clock& clock() { return *App::TimeClock(); }
    GameDesignHolder& design() { return *game().GDHolder(); }
    // Moves the clock's now by whole seconds.
    void Advance(int64_t seconds) { clock().timePassed += seconds * 10000000LL; }
    int64_t Now() const { return App::TimeClock()->Now().Ticks(); }
    static std::string Text(const std::string& key) { return ModelContext::Text(key); }

    std::shared_ptr<PBRoute> AddRoute(int32_t type) {
        auto r = PBRoute::New();
        r->type = type;
        r->level = 1;
        r->airplaneLevel = 1;
        r->seatLeve = 1;
        r->cityWeather = 1;
        r->cityUpgradableItems = {0, 0, 0, 0};
        company().allRoutes.Add(r);
        return r;
    }
    std::shared_ptr<PBViewEmployee> Hire(int32_t peopleId) {
        EXPECT_TRUE(user().AddNewEmployee(peopleId)) << peopleId;
        return user().GetEmployeeByPeopleId(peopleId);
    }
    // Ids come from the company's counter, so flights stay distinct across routes. The flight is
    // activated but keeps its initial status.
    std::shared_ptr<PBFlight> AddFlight(PBRoute& r, int32_t onBoard) {
        auto f = PBFlight::New();
        f->id = ++company().lastFlightId;
        f->routeType = r.type;
        f->bActivated = true;
        f->passengerOnBoard = onBoard;
        r.flights.Add(f);
        return f;
    }
    // Replaces the whole storage with 32 grids, of which the first ones are unlocked: Grids(4)
    // opens indexes 0 to 3.
    void Grids(int unlocked) {
        company().foodStorage = decltype(company().foodStorage)::Empty();
        for (int i = 0; i < 32; ++i) {
            auto g = PBViewCompany::PBFoodStorage::New();
            g->unlocked = i < unlocked;
            company().foodStorage.Add(g);
        }
    }
};
