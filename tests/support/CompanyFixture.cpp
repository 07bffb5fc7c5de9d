/*
 * Builds a fixed, linked player record, a passenger registry and a game time by hand, so tests can
 * compare against known values. MidGameUser creates the user and company first, then the routes
 * and crews, and last the lists that tie them together. Routes and the employee list hold the same
 * employee objects, so a change made through one shows through the other. The passengers and the
 * time need no user.
 */
#include "support/CompanyFixture.h"

namespace fixture {
namespace {

std::shared_ptr<PBViewEmployee> Crew(int32_t characterId, int32_t type, int32_t routeId, const char* name) {
    auto e = PBViewEmployee::New();
    e->characterId = characterId;
    e->type = type;
    e->routeId = routeId;
    e->maxMood = 20;
    e->curMood = 15;
    e->eName = name;
    e->level = 2;
    e->trainAddOn = 5;
    e->salaryAddOn = 100;
    return e;
}

// Needs the company because flight ids are drawn from its lastFlightId. Ids therefore run on
// across routes, and the order of the Route calls decides which route gets which ids.
std::shared_ptr<PBRoute> Route(PBViewCompany& c, int32_t type, const char* prefix, int flights) {
    auto r = PBRoute::New();
    r->type = type;
    r->level = 1;
    r->airplaneLevel = 2;
    r->seatLeve = 1;
    r->cityWeather = 1;
    r->todayPassengerCountLeft = 40;
    r->cityUpgradableItems = {1, 0, 2, 0};
    r->cityUpgradeableItemLevels[0] = 1;
    r->cityUpgradeableItemSubLevels[0] = 3;
    r->cityUpgradeableItemPos[0] = 13;
    r->foodIds[0] = 30101;
    r->reviews = {90001, 90005};
    r->reviewPassenger = {3, 107};
    r->totalReviewCount = 2;
    r->goodReviewCount = 1;
    for (int i = 0; i < flights; ++i) {
        auto f = PBFlight::New();
        f->id = ++c.lastFlightId;
        f->routeType = type;
        f->flightIdx = i;
        // With prefix HV the first two names are HV001 and HV002, and their take-off hours are 8
        // and 12. The fixed 00 gives three digits only up to nine flights.
        f->name = std::string(prefix) + "00" + std::to_string(i + 1);
        f->takeOffHour = 8 + 4 * i;
        f->flightDuration = 60;
        f->status = i == 0 ? PBFlight::FlightStatus::checkin : PBFlight::FlightStatus::ready;
        f->estimatedSeatSold = 12;
        f->bActivated = true;
        r->flights.Add(f);
    }
    return r;
}

}  // namespace

std::shared_ptr<PBViewUser> MidGameUser() {
    auto u = PBViewUser::New();
    u->myCompany = PBViewCompany::New();
    auto& c = *u->myCompany;
    u->baseCity = "Haven";
    u->mana = 120;
    u->bGuideEnabled = true;
    u->accelerationPowerLeft = 12.5f;
    u->bNewRoute = u->bConstruction = u->bFood = u->bStaff = true;
    u->NBGStatusDic.Set(51003, true);
    u->NBGStatusDic.Set(51004, false);
    u->signinRewardGotStatus.Set(1, true);
    u->purchaseItemBought.Set(engine::Text("diamondpacka_001"), 2);
    u->curDailyTasks = {30001, 30002, 30003};
    u->mainTaskRewardGot = {20001};
    u->saveSlotMainVersion = 1;
    u->saveSlotSubVersion = 1;
    u->saveSlotMinorVersion = 14;
    u->newGameYear = 2026;
    u->newGameMonth = 3;
    u->newGameDay = 1;
    u->lastRewardAd4MoneyPlayTick = 638000000000000000LL;
    u->commersialType2CardBoard[5] = 7;
    for (int d = 1; d <= 3; ++d) {
        // Each pass adds a day and then writes to entry 0; day 3 writes 3000 and 600.
        u->AddDailyInfo(1, 1, d);
        u->dailyInfos[0]->income_ticket = 1000 * d;
        u->dailyInfos[0]->cost_fuel = 200 * d;
    }

    c.currentLevel = 4;
    // More than a 32-bit integer holds, so a save or copy that narrows the cash would change it.
    c.SetCash(int64_t{5000000000});
    c.debt = 300;
    c.energy = 35;
    c.trainBook1Count = 4;

    auto r1 = Route(c, 20002, "HV", 2);
    auto r2 = Route(c, 20003, "PT", 3);
    auto r3 = Route(c, 20005, "LM", 1);
    auto p1 = Crew(11001, 0, 20002, "Ann Pilot");
    auto h1 = Crew(12001, 1, 20002, "Bea Host");
    auto p2 = Crew(11011, 0, 20002, "Cal Pilot");
    auto h2 = Crew(12010, 1, 20002, "Dot Host");
    auto p3 = Crew(11021, 0, 20003, "Eve Pilot");
    auto h3 = Crew(12006, 1, 20003, "Fay Host");
    auto idle = Crew(11064, 0, 0, "Gus Idle");
    // Replaces the name given to Crew, so the list holds one employee whose name is null next to
    // six with names.
    idle->eName.SetNull();
    r1->pilot = p1;
    r1->hostress = h1;
    r1->pilot2 = p2;
    r1->hostress2 = h2;
    r1->currentCrewIdx = 1;
    r2->pilot = p3;
    r2->hostress = h3;
    c.allRoutes = {r1, r2, r3};
    c.allEmployees = {idle, p1, h1, p2, h2, p3, h3};

    auto change = PBViewCompany::PBCrewChange::New();
    // The change names the idle employee and the third route, 20005, which has no crew set above.
    change->characterId = 11064;
    change->newRouteId = 20005;
    c.crewChangeInfo = {change};

    for (int id = 1; id <= 2; ++id) {
        auto line = PBKitchenLine::New();
        line->id = id;
        line->level = id;
        line->foodId = 30100 + id;
        line->timeAccumulated = 2.25f;
        line->foodCount = 3 * id;
        c.kitchenLines.Add(line);
    }
    c.foodsResearched = {30101, 30102};
    for (int g = 0; g < 32; ++g) {
        auto grid = PBViewCompany::PBFoodStorage::New();
        // Grids 0 to 3 are unlocked and only 0 and 1 hold food: 30101 with 10 and 30102 with 11.
        // So there are filled, empty and locked grids.
        grid->unlocked = g < 4;
        if (g < 2) {
            grid->foodId = 30101 + g;
            grid->count = 10 + g;
        }
        c.foodStorage.Add(grid);
    }

    for (int gate = 1; gate <= 2; ++gate) {
        auto desk = PBContainerObject::New();
        desk->type = 10001;
        desk->level = gate;
        desk->children = engine::Dict<int32_t, int32_t>::Empty();
        desk->children.Set(11001, 2);
        // The three routes are split over the two desks: gate 1 lists 20002 and 20003, gate 2
        // lists 20005.
        desk->paramList = gate == 1 ? engine::List<int32_t>{20002, 20003} : engine::List<int32_t>{20005};
        c.allObjects[10001].Add(desk);
        auto gateObj = PBContainerObject::New();
        gateObj->type = 10003;
        gateObj->level = gate;
        // Empty containers here, not null ones as on the board below, so both cases are in the
        // data.
        gateObj->children = engine::Dict<int32_t, int32_t>::Empty();
        gateObj->paramList = engine::List<int32_t>::Empty();
        c.allObjects[10003].Add(gateObj);
    }
    auto board = PBContainerObject::New();
    board->type = 16001;
    board->level = 2;
    c.allObjects[16001].Add(board);  // no design row: null children and routes
    return u;
}

std::shared_ptr<PBPassengers> MidGamePassengers() {
    auto p = PBPassengers::New();
    for (uint32_t i = 0; i < 3; ++i) {
        auto info = PBPassengerInfo::New();
        info->id = ++p->lastId;
        info->flightId = 1;
        // The first passenger has an empty list of done needs; the other two have 1, 2 and 10.
        info->currentNeed = i == 0 ? 2 : 15;
        info->needsDone = engine::List<uint16_t>::Empty();
        if (i > 0) info->needsDone = {1, 2, 10};
        info->posX = 1.5f * static_cast<float>(i);
        info->posY = -3.25f;
        info->surNameIdx = static_cast<int32_t>(i);
        info->preNameIdx = 4;
        info->gender = static_cast<int32_t>(i % 2);
        info->hat = 1;
        p->allInfo.Set(info->id, info);
    }
    return p;
}

std::shared_ptr<GameTime> MidGameTime() {
    auto t = GameTime::New(638100000000000000LL);
    t->gameMinutes = 4321;
    return t;
}

}  // namespace fixture
