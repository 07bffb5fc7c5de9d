// Passengers through the airport: released by the gate's spawners on their
// cadence, walking their needs through the facilities, paying at check-in and
// in shops, boarding, kept in the passenger file and put back after a load,
// and a pooled body that starts each life bare.
#include "scene/AirportSceneFixture.h"

#include "design/GameDesignHolder.h"
#include "design/GuideDetailConf.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/PBPassengerInfo.h"
#include "model/PBPassengers.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "save/SaveSerializer.h"
#include "scene/IdleCar.h"
#include "scene/IdleCarSpawner.h"
#include "scene/PassengerSpawner.h"
#include "scene/SceneDrawings.h"
#include "scene/ShopObj.h"
#include "scene/ToiletObj.h"

#include "engine/nav/ObjectPool.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateLibrary.h"

#include <algorithm>
#include <functional>

using FT = passengerProcessorObj;
using Need = MovingChar::CharacterNeed;
using engine::Vector3;

// Gives every test one flight in check-in, a pool for passenger bodies and an empty passenger
// file. A test places its facilities and spawners, runs a frame so the spawners register, and asks
// the scene to spawn. Two clocks then drive it: Minutes advances world time, which releases
// passengers, and Frames or Until lets them walk.
class PassengerTest : public AirportSceneTest {
protected:
    void SetUp() override {
        // The base set-up goes first, because the scene, the route helper and the save fields used
        // below come from it.
        AirportSceneTest::SetUp();
        // Walkers are placed under the scene object named "people", so this name matters as well
        // as the pool it carries.
        auto* people = engine::GameObject::Create("people");
        pool = people->AddComponent<engine::ObjectPool>();
        scene->pool = pool;
        scene->bInitialized = true;
        route = AddRoute(kRoute);
        flight = route->flights[0];
        flight->bActivated = true;
        flight->status = PBFlight::FlightStatus::checkin;
        // A fresh file, so the record counts in the tests start at zero.
        fields().existingPassengers = PBPassengers::New();
    }
    // A spawner of `gate` at `pos`, registered when it starts.
    PassengerSpawner* Spawner(const std::string& name, Vector3 pos, int32_t gate = 1) {
        // Run a frame after calling this and before spawning; until the spawner has started, the
        // scene's table for its gate does not hold it.
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* s = go->AddComponent<PassengerSpawner>();
        s->checkInDestIdx = gate;
        // One look for each gender makes two passengers of the same gender share a template, which
        // the test of the reused pooled body depends on.
        s->malePrefabs = {engine::TemplateLibrary::Load("Prefab/passengers/male_0")};
        s->femalePrefabs = {engine::TemplateLibrary::Load("Prefab/passengers/female_0")};
        return s;
    }
    // The first-passenger guide is over: flights spread over the gate's spawners.
    void FinishFirstPassengerGuide() {
        // The guide is set up from a single row made here and then marked done in the record, so
        // no test has to play it through.
        auto row = std::make_shared<GuideDetailConf>();
        row->guideGid = LevelInfo::kFirstPassengerGuide;
        row->bOnlyOnce = true;
        game().NewbieGuideMgr()->InitNBG(LevelInfo::kFirstPassengerGuide, {row});
        record().NBGStatusDic.Set(LevelInfo::kFirstPassengerGuide, true);
    }
    // Each step is one world-time update and one frame, so a minute here gives a walker a sixtieth
    // of a second of movement. Use Frames or Until to let somebody walk a distance.
    void Minutes(int n) {
        for (int i = 0; i < n; ++i) {
            scene->UpdateGameWorldTime();
            Frames(1);
        }
    }
    // Runs frames until the condition holds and returns how many it took. Reaching the limit, 4000
    // frames or about 67 s, fails nothing by itself, so the caller must check the state
    // afterwards.
    template <class F>
    int Until(F done, int limit = 4000) {
        int n = 0;
        while (!done() && n < limit) Frames(1), ++n;
        return n;
    }
    // The airport of the walk: entrance, check-in, security, a shop, the boarding desk and point.
    void BuildAirport() {
        auto* entrance = Facility("entrance", Vector3(0, 0, -10), FT::entranceGate, 0, 0);
        entrance->takeNoTime = true;
        // Half a second is 30 frames of service, which keeps the whole walk well inside Until's
        // limit.
        Facility("desk", Vector3(0, 0, -4), FT::checkInDesk, 3, 3)->serviceDuration = 0.5f;
        Facility("security", Vector3(4, 0, 0), FT::securityDesk, 3, 3)->serviceDuration = 0.5f;
        shop = Shop(Vector3(8, 0, 4));
        Facility("boarding", Vector3(0, 0, 10), FT::boardingDesk, 3, 3)->serviceDuration = 0.5f;
        auto* point = Facility("point", Vector3(0, 0, 14), FT::boardingPoint, 0, 0);
        point->takeNoTime = true;
    }
    // The shipped shop with one table and its income part at level 1.
    ShopObj* Shop(Vector3 pos) {
        // This shop is instantiated directly rather than through CreateContainerObject, so its two
        // design rows, its container and its place in the registry have to be supplied by hand.
        auto* go = engine::TemplateLibrary::Load("Prefab/objects/obj_10009_1")->Instantiate();
        go->transform()->SetPosition(pos);
        auto* s = go->GetComponent<ShopObj>();
        const auto& gd = GameDesignHolder::Current();
        s->cfg = gd.GetObjectConfig(10009);
        s->lvCfg = gd.GetObjectLevelConfig(10009, 1);
        auto c = PBContainerObject::New();
        c->type = 10009;
        c->level = 1;
        c->children = engine::Dict<int32_t, int32_t>::Empty();
        c->children.Set(11004, 1);
        // Part 11005 is the one the income is read from; at level 1 it pays 8.
        c->children.Set(11005, 1);
        s->container = c;
        // The parts must be in the container before this call, because it works from them.
        s->ApplyChildObjectsEffect();
        // Set after the parts are applied, so that the test's half second is the value that stands
        // whatever they do to it.
        s->serviceDuration = 0.5f;
        scene->AddProcessorObj(s);
        return s;
    }
    // Null for an empty airport and also for two or more passengers, so a test that asserts on it
    // checks the count too.
    MovingChar* OnlyPassenger() const {
        return scene->allPassengers.size() == 1 ? scene->allPassengers.front().Get() : nullptr;
    }
    static bool Did(const MovingChar* c, uint16_t need) {
        return std::find(c->needsDone.begin(), c->needsDone.end(), need) != c->needsDone.end();
    }
    int64_t Cash() { return company().cash; }

    engine::ObjectPool* pool = nullptr;
    std::shared_ptr<PBRoute> route;
    std::shared_ptr<PBFlight> flight;
    // Set by BuildAirport; null in tests that do not call it.
    ShopObj* shop = nullptr;
};

// Follows one passenger from the door to the aeroplane and checks at each stage the scene, the
// flight's counters, the passenger file and the company's cash, so that each payment is seen to be
// booked once.
TEST_F(PassengerTest, MovingCharWalksEntranceDeskSecurityShopAndBoardsPayingOnce) {
    BuildAirport();
    Spawner("door", Vector3(0, 0, -12));
    Frames(1);
    const int64_t cash0 = Cash();
    const int32_t paid0 = company().currentDayPassengerCount;
    const int32_t price = route->TicketPrice();
    // This queues the ticket at a spawner; the walker itself appears with the world minute that
    // follows.
    scene->SpawnPassenger(*flight, 1);
    Minutes(1);
    MovingChar* c = OnlyPassenger();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(flight->passengerCount, 1);
    EXPECT_EQ(c->currentNeed, Need::cn_enterCheckInHall);
    EXPECT_EQ(c->bodyTrans->gameObject()->layer(), 6) << "outside the hall until the entrance";
    ASSERT_NE(c->info, nullptr);
    EXPECT_EQ(fields().existingPassengers->allInfo.Count(), 1);
    EXPECT_EQ(c->gameObject()->name(), "p " + flight->name.str() + " - " + std::to_string(c->info->id));

    Until([&] { return c->bAlreadyShopped; });
    // The entrance takes no time and is not listed as a service, though it does appear among the
    // finished needs checked below.
    EXPECT_EQ(c->servicesDone, (std::vector<int32_t>{FT::checkInDesk, FT::securityDesk, FT::shop}));
    EXPECT_EQ(c->bodyTrans->gameObject()->layer(), 0);
    EXPECT_EQ(company().currentDayPassengerCount, paid0 + 1) << "the ticket is booked once";
    // The function's result is first pinned to 8 and then used in the sums, so the cash must grow
    // by the ticket price plus 8.
    const int32_t shopIncome = MovingChar::ShopIncome(shop->container.get());
    EXPECT_EQ(shopIncome, 8) << "the income part's level row";
    EXPECT_EQ(Cash(), cash0 + price + shopIncome);
    Frames(60);
    EXPECT_EQ(c->currentNeed, Need::cn_Wait4Boarding) << "waiting goes on while the flight checks in";
    // Waiting is both finished and still current: the shop visit has entered cn_Wait4Boarding in
    // the record, yet the passenger keeps waiting until its flight boards.
    EXPECT_EQ(std::vector<uint16_t>(c->info->needsDone.begin(), c->info->needsDone.end()),
              (std::vector<uint16_t>{Need::cn_enterCheckInHall, Need::cn_CheckIn, Need::cn_SecurityCheck,
                                     Need::cn_Wait4Boarding}));

    // The status has to change before the scene passes the news on. The new need is expected at
    // once, without a frame in between.
    flight->status = PBFlight::FlightStatus::boarding;
    scene->InformPassengerFlightStatusChange(*flight);
    EXPECT_EQ(c->currentNeed, Need::cn_Boarding);
    // Once the count is zero the body belongs to the pool again, so c is no longer used from here
    // on.
    Until([&] { return scene->PassengerCount() == 0; });
    EXPECT_EQ(flight->passengerOnBoard, 1);
    EXPECT_TRUE(fields().existingPassengers->allInfo.empty()) << "on board: out of the passenger file";
    EXPECT_EQ(pool->CountIdle(), 1) << "the body is back in the pool";
    EXPECT_EQ(Cash(), cash0 + price + shopIncome) << "nothing more is booked at the gate";
}

// A shop pays the level row of its own income part; a kind without one, and a type outside the
// shops, pays 5.
TEST_F(PassengerTest, MovingCharShopIncomeByTheShopsIncomePart) {
    // The part counts only with a type it belongs to: 11005 at level 2 pays 12 in type 10009 but 5
    // in type 10010. The level counts too: 11010 in type 10012 pays 30 at level 4, while level 9
    // falls back to 5.
    struct Case {
        int32_t type, part, level, paid;
    } cases[] = {
        {10009, 11005, 2, 12}, {10014, 11005, 1, 8},  {10011, 11008, 3, 30}, {10016, 11008, 1, 15},
        {10012, 11010, 4, 30}, {10017, 11010, 2, 15}, {10012, 11010, 9, 5},  {10010, 11005, 2, 5},
        {10013, 0, 0, 5},      {10015, 0, 0, 5},      {10008, 11005, 2, 5},  {10018, 11008, 1, 5},
        {16001, 11010, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " with part " << c.part << " at " << c.level);
        auto container = PBContainerObject::New();
        container->type = c.type;
        container->children = engine::Dict<int32_t, int32_t>::Empty();
        // Part 0 stands for a shop without parts; its dictionary stays empty.
        if (c.part) container->children.Set(c.part, c.level);
        EXPECT_EQ(MovingChar::ShopIncome(container.get()), c.paid);
    }
}

// Saves a walker halfway between two facilities, removes it and brings it back from the bytes. The
// restored one must go on with the same need from the same spot, without repeating or paying again
// for what it had finished.
TEST_F(PassengerTest, MovingCharRestoredFromThePassengerFileResumesItsNeed) {
    BuildAirport();
    Spawner("door", Vector3(0, 0, -12));
    Frames(1);
    scene->SpawnPassenger(*flight, 1);
    Minutes(1);
    MovingChar* c = OnlyPassenger();
    ASSERT_NE(c, nullptr);
    Until([&] { return c->currentNeed == Need::cn_SecurityCheck; });
    ASSERT_TRUE(Did(c, Need::cn_CheckIn));
    // Ten frames take it away from the desk, so the restored position has to come from the record
    // and cannot be the place of a facility.
    Frames(10);  // on its way to security
    const Vector3 at = c->transform()->position();
    const int32_t paid = company().currentDayPassengerCount;

    // The passenger file as the next run reads it; the scene is new.
    std::string bytes;
    // The round trip through bytes yields separate records, so nothing can pass by sharing the
    // live objects.
    ASSERT_TRUE(SaveSerializer::Serialize(fields().existingPassengers, bytes));
    std::shared_ptr<PBPassengers> loaded;
    ASSERT_TRUE(SaveSerializer::Deserialize(bytes, loaded));
    loaded->CorrectLoaded(user());
    // The bytes were written before this, so whatever hiding does to the live file cannot reach
    // the loaded one.
    c->Hide();  // the old scene is gone
    // Back to zero, so that the count of 1 checked further down comes from the restoring itself.
    flight->passengerCount = 0;
    fields().existingPassengers = loaded;

    const int32_t valid = loaded->ValidPassengerCount();
    EXPECT_EQ(valid, 1);
    // This call puts the recorded passengers back into the scene; no world minute is needed,
    // unlike a new spawn.
    loaded->OnGameSceneInitialized();
    EXPECT_TRUE(scene->IsAllExistingPeopleSpawned(valid));
    EXPECT_EQ(scene->passengersRestored, 1);
    MovingChar* back = OnlyPassenger();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->info, loaded->allInfo.begin()->second) << "it keeps the loaded record";
    EXPECT_EQ(back->currentNeed, Need::cn_SecurityCheck);
    EXPECT_EQ(back->needsDone, (std::vector<uint16_t>{Need::cn_enterCheckInHall, Need::cn_CheckIn}));
    EXPECT_NEAR(back->transform()->position().x, at.x, 0.05f);
    EXPECT_NEAR(back->transform()->position().z, at.z, 0.05f);
    EXPECT_EQ(flight->passengerCount, 1);
    Until([&] { return Did(back, Need::cn_SecurityCheck); });
    // The list starts empty after a load, so the desk visit before the save is absent and security
    // stands alone.
    EXPECT_EQ(back->servicesDone, std::vector<int32_t>{FT::securityDesk}) << "it goes on at security, not at the desk";
    EXPECT_EQ(company().currentDayPassengerCount, paid) << "no second ticket";
}

// Checks the release rhythm minute by minute for two spawners sharing one flight. Each lets one
// passenger out at minutes 0, 4, 8 and so on until its share is used up; a share of 3 ends at
// minute 8.
TEST_F(PassengerTest, PassengerSpawnerReleasesTenTicketsOnePerSpawnerEveryFourMinutes) {
    FinishFirstPassengerGuide();
    PassengerSpawner* s[2] = {Spawner("left", Vector3(-2, 0, -12)), Spawner("right", Vector3(2, 0, -12))};
    // Stands at gate 2 and must get no share of a flight from gate 1; the two shares checked below
    // already make up all 10.
    Spawner("other gate", Vector3(9, 0, -12), 2);
    Frames(1);
    ASSERT_EQ(scene->passengerSpawnerDic[1].size(), 2u);
    scene->SpawnPassenger(*flight, 10);
    ASSERT_EQ(s[0]->PendingFor(flight->id) + s[1]->PendingFor(flight->id), 10);
    EXPECT_GT(s[0]->PendingFor(flight->id), 0) << "shares drawn at random (seeded)";
    EXPECT_GT(s[1]->PendingFor(flight->id), 0);
    const int32_t share[2] = {s[0]->PendingFor(flight->id), s[1]->PendingFor(flight->id)};
    int32_t released[2] = {0, 0};
    // Each spawner has at least one ticket, so the larger share is at most 9 and ends at minute
    // 32. The remaining minutes show that nobody comes after that.
    for (int minute = 0; minute < 44; ++minute) {
        const int32_t before[2] = {s[0]->PendingFor(flight->id), s[1]->PendingFor(flight->id)};
        Minutes(1);
        for (int k = 0; k < 2; ++k) {
            const int32_t out = before[k] - s[k]->PendingFor(flight->id);
            ASSERT_LE(out, 1) << "one passenger a minute at most";
            // The expectation uses the share drawn at the start, so the test does not depend on
            // how the 10 were split.
            const bool emitting = minute % 4 == 0 && released[k] < share[k];
            EXPECT_EQ(out, emitting ? 1 : 0) << "spawner " << k << ", minute " << minute;
            released[k] += out;
        }
    }
    EXPECT_EQ(released[0], share[0]);
    EXPECT_EQ(released[1], share[1]);
    EXPECT_EQ(scene->PassengerCount(), 10);
    EXPECT_EQ(flight->passengerCount, 10);
    EXPECT_EQ(fields().existingPassengers->allInfo.Count(), 10);
}

// Walkers are placed under the scene's "people" group, and under the new one once it is replaced.
TEST_F(PassengerTest, PassengerSpawnerPlacesWalkersUnderTheCurrentPeopleGroup) {
    FinishFirstPassengerGuide();
    Spawner("left", Vector3(-2, 0, -12));
    Frames(1);
    // Counts active direct children that are walkers, so bodies that are switched off do not
    // count.
    auto walkers = [](engine::GameObject* group) {
        int n = 0;
        for (int32_t i = 0; i < group->childCount(); ++i)
            if (group->GetChild(i)->activeSelf() && group->GetChild(i)->GetComponent<MovingChar>()) ++n;
        return n;
    };
    engine::GameObject* first = engine::GameObject::FindInScene("people");
    ASSERT_NE(first, nullptr);
    // Three tickets, one for each group the test goes through.
    scene->SpawnPassenger(*flight, 3);
    Minutes(1);
    ASSERT_EQ(walkers(first), 1);
    engine::Object::Destroy(first);
    engine::GameObject* second = engine::GameObject::Create("people");
    // The first release was at minute 0, so these four minutes hold exactly one more, at minute 4.
    // The same holds for the third group.
    Minutes(4);
    EXPECT_EQ(walkers(second), 1);
    second->SetActive(false);
    engine::GameObject* third = engine::GameObject::Create("people");
    Minutes(4);
    EXPECT_EQ(walkers(third), 1) << "a group switched off takes no more walkers";
}

TEST_F(PassengerTest, PassengerSpawnerDropsPendingPassengersAtTakeOffAndCancel) {
    struct Case {
        const char* what;
        int32_t status;
    };
    for (const Case& k :
         {Case{"take-off", PBFlight::FlightStatus::takeoff}, Case{"cancel", PBFlight::FlightStatus::cancel}}) {
        SCOPED_TRACE(k.what);
        PassengerSpawner* s = Spawner(std::string("door ") + k.what, Vector3(0, 0, -12));
        Frames(1);
        // The case before left the flight in its final status; check-in has to be restored before
        // tickets can be queued again.
        flight->status = PBFlight::FlightStatus::checkin;
        scene->SpawnPassenger(*flight, 3);
        // One of the three walks in at the first minute and two stay pending, which gives the
        // status change something to drop.
        Minutes(1);
        const int32_t walking = scene->PassengerCount();
        EXPECT_EQ(s->PendingFor(flight->id), 2);
        flight->status = k.status;
        scene->OnFlightStatusChanged(*flight);
        EXPECT_EQ(s->PendingFor(flight->id), 0);
        // Twelve minutes cover three release times, enough for both dropped passengers to have
        // come in.
        Minutes(12);
        // At most rather than equal, because those already walking may leave meanwhile.
        EXPECT_LE(scene->PassengerCount(), walking) << "nobody walks in for a flight that is gone";
        // Otherwise the first round's spawner would still be registered for the gate and could
        // take tickets of the second round, breaking the count of 2.
        scene->allPassengerSpawners.clear();
        scene->passengerSpawnerDic.clear();
    }
}

TEST_F(PassengerTest, PassengerSpawnerReusedBodyWearsNothingOfItsLastLife) {
    PassengerSpawner* s = Spawner("door", Vector3(0, 0, -12));
    Frames(1);
    scene->SpawnPassenger(*flight, 1);
    Minutes(1);
    MovingChar* c = OnlyPassenger();
    ASSERT_NE(c, nullptr);
    CharacterAnimation* a = c->Anim();
    ASSERT_NE(a, nullptr);
    // Its first life: a hat, a bag, a remark and a service behind it.
    a->ShowHat(1);
    a->ShowBag(1);
    a->ShowHat(1);  // put on again: still one hat
    EXPECT_EQ(a->socketHead->childCount(), 1);
    c->ShowDialog("hello");
    c->servicesDone.push_back(FT::checkInDesk);
    engine::GameObject* body = c->gameObject();
    // Read before Hide, which ends this life of the body; its record should not be relied on
    // afterwards.
    const int32_t gender = c->info->gender;
    c->Hide();
    EXPECT_EQ(scene->PassengerCount(), 0);
    EXPECT_FALSE(MovingChar::Bubbles()->bAnyBubbleVisible);

    // The restored record carries no hat or bag of its own: the body must be bare.
    auto info = PBPassengerInfo::New();
    info->id = fields().existingPassengers->CreateId();
    info->flightId = flight->id;
    info->currentNeed = Need::cn_CheckIn;
    info->needsDone = engine::List<uint16_t>::Empty();
    info->needsDone.Add(Need::cn_enterCheckInHall);
    // With 1 in both fields the body is expected bare, unlike ShowHat(1) and ShowBag(1) above,
    // which put something on: the record and the animation do not count alike.
    info->hat = info->bag = 1;
    info->gender = gender;  // the same look, so the same pooled body
    // Called on the spawner directly, so the body is taken at once and no release time has to
    // pass.
    MovingChar* again = s->SpawnExistingPeople(info);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject(), body) << "the pooled body is reused";
    EXPECT_EQ(again->Anim()->Hat(), nullptr);
    EXPECT_EQ(again->Anim()->Bag(), nullptr);
    EXPECT_EQ(again->Anim()->socketHead->childCount(), 0);
    EXPECT_EQ(again->Anim()->socketBack->childCount(), 0);
    EXPECT_FALSE(again->bBubbleShown);
    EXPECT_TRUE(again->servicesDone.empty());
    EXPECT_EQ(again->needsDone, std::vector<uint16_t>{Need::cn_enterCheckInHall});
}

// The first two passengers take the female looks in order. From the third on the male list is used
// with the number wrapped at its length of three: 2 gives look 2, 3 gives look 0 and 7 gives look
// 1.
TEST_F(PassengerTest, PassengerSpawnerTutorialLooksRepeatPastTheirEnd) {
    auto look = [](const char* n) { return engine::TemplateLibrary::Load(n); };
    const std::vector<std::shared_ptr<const engine::Prefab>> female = {look("Prefab/passengers/female_0"),
                                                                       look("Prefab/passengers/female_1")};
    const std::vector<std::shared_ptr<const engine::Prefab>> male = {
        look("Prefab/passengers/male_0"), look("Prefab/passengers/male_1"), look("Prefab/passengers/male_2")};
    struct Case {
        int32_t inScene;
        std::shared_ptr<const engine::Prefab> look;
    };
    const Case cases[] = {{0, female[0]}, {1, female[1]}, {2, male[2]}, {3, male[0]}, {7, male[1]}};
    for (const auto& k : cases) EXPECT_EQ(PassengerSpawner::TutorialLook(female, male, k.inScene), k.look) << k.inScene;
    // An empty list has no length to wrap by, so this input needs its own answer.
    EXPECT_EQ(PassengerSpawner::TutorialLook(female, {}, 2), nullptr) << "no looks: no passenger";
}

TEST_F(PassengerTest, LevelInfoParksTheAeroplaneUnderItsGateStandByTheRowsRawName) {
    // The stand is found by its path: airport, then Gate with the number, then Stand, then the
    // name from the level row of type 10005 whose level is the gate number.
    auto* airport = engine::GameObject::Create("airport");
    auto* gate = engine::GameObject::Create("Gate2", airport);
    auto* group = engine::GameObject::Create("Stand", gate);
    auto stand = GameDesignHolder::Current().GetObjectLevelConfig(10005, 2);
    ASSERT_NE(stand, nullptr);
    // The row's name is used exactly as it stands; a trimmed or altered one would not be found.
    auto* standObj = engine::GameObject::Create(stand->name, group);
    EXPECT_EQ(LevelInfo::FindGateStand(2), standObj);

    auto plane = GameDesignHolder::Current().GetObjectLevelConfig(12001, 1);
    scene->CreateAirplane(plane.get(), 2, true);
    // The second call must change nothing: one entry stays in the map and no second aeroplane
    // appears on the stand.
    scene->CreateAirplane(plane.get(), 2, true);  // the gate is taken
    ASSERT_EQ(scene->airPlanes.size(), 1u);
    engine::GameObject* a = scene->airPlanes[2].Get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), standObj->transform());
    EXPECT_EQ(a->layer(), 6);
    EXPECT_NEAR(glm::length(a->transform()->localPosition() - plane->pos), 10.0f, 1e-3f) << "starts 10 back";
    // The glide takes 3 s. After 150 frames, 2.5 s, it is still under way; 50 more make 3.33 s,
    // past its end.
    Frames(150);
    EXPECT_GT(glm::length(a->transform()->localPosition() - plane->pos), 0.05f) << "still gliding after 2.5 s";
    Frames(50);
    EXPECT_NEAR(glm::length(a->transform()->localPosition() - plane->pos), 0.0f, 1e-3f) << "at its gate after 3 s";

    // With false the aeroplane glides away and keeps its map entry until it is gone; true removes
    // it at once.
    scene->DestroyAirPlane(2, false);
    scene->CreateAirplane(plane.get(), 2, true);
    EXPECT_EQ(scene->airPlanes[2].Get(), a) << "still gliding away: the gate counts as taken";
    // 200 frames are 3.33 s, long enough for the glide out, after which the entry itself must be
    // erased.
    Frames(200);
    EXPECT_TRUE(scene->airPlanes.empty());
    scene->DestroyAirPlane(2, true);  // an empty gate: nothing
}

TEST_F(PassengerTest, AnAeroplaneStandsParkedAtItsStandWhileItsRouteHasAFlightStillToBoard) {
    const auto& gd = GameDesignHolder::Current();
    // Gate and aeroplane both follow from the route: the gate number from its design row, the
    // aeroplane row from its current airplaneLevel.
    const int32_t gate = gd.GetRouteConfig(route->type)->gateNumber;
    auto standRow = gd.GetObjectLevelConfig(10005, gate);
    auto planeRow = gd.GetObjectLevelConfig(12001, route->airplaneLevel);
    ASSERT_TRUE(standRow && planeRow);
    auto* airport = engine::GameObject::Create("airport");
    auto* stands =
        engine::GameObject::Create("Stand", engine::GameObject::Create("Gate" + std::to_string(gate), airport));
    auto* stand = engine::GameObject::Create(standRow->name, stands);
    // Looks up with find, since operator[] would add an empty entry for the gate merely by asking.
    // A destroyed aeroplane also reads as null through its handle.
    auto parked = [&]() -> engine::GameObject* {
        auto it = scene->parkedPlanes.find(gate);
        return it == scene->parkedPlanes.end() ? nullptr : it->second.Get();
    };
    // The flight checks in: its aeroplane stands on the stand, as the row places it, and is drawn as an aeroplane.
    Minutes(1);
    ASSERT_NE(parked(), nullptr);
    EXPECT_EQ(parked()->transform()->parent(), stand->transform());
    // No glide here: one minute, and so one frame, after the start it already stands at the row's
    // position.
    EXPECT_NEAR(glm::length(parked()->transform()->localPosition() - planeRow->pos), 0.0f, 1e-4f);
    EXPECT_EQ(parked()->layer(), 6);
    engine::SceneDrawing look;
    ASSERT_TRUE(SceneDrawings::Describe(parked(), look));
    EXPECT_EQ(look.picture, "scene/airplane");
    // Parked aeroplanes live in parkedPlanes alone, so the gate still counts as free for
    // CreateAirplane.
    EXPECT_TRUE(scene->airPlanes.empty() && scene->airplanesAtGates.empty()) << "scenery: the rules see none";

    // Each state of the day: whether one stands parked at the next world minute.
    struct Case {
        const char* what;
        std::function<void()> set;
        bool parked;
    };
    const Case cases[] = {
        {"boarding: the rules' aeroplane comes and the parked one makes way",
         [&] {
             flight->status = PBFlight::FlightStatus::boarding;
             scene->CreateAirplane(planeRow.get(), gate, true);
         },
         false},
        {"gone to take off, nothing else to board today",
         [&] {
             scene->DestroyAirPlane(gate, true);
             flight->status = PBFlight::FlightStatus::takeoff;
         },
         false},
        {"the next flight is ready", [&] { flight->status = PBFlight::FlightStatus::ready; }, true},
        {"a flight not activated", [&] { flight->bActivated = false; }, false},
    };
    for (const Case& c : cases) {
        c.set();
        // The parked aeroplane is brought up to date with the world minute, not at the moment the
        // flight changes.
        Minutes(1);
        EXPECT_EQ(parked() != nullptr, c.parked) << c.what;
        EXPECT_LE(stand->childCount(), 1) << c.what << ": one aeroplane on the stand at most";
    }
}

TEST_F(PassengerTest, IdleCarArrivesAtEveryGameSpeed) {
    struct Case {
        int32_t scale;
    };
    for (const Case& k : {Case{1}, Case{4}}) {
        SCOPED_TRACE(k.scale);
        clock().TimeScale(k.scale);
        // Counts this car as on the road, so that its arrival has a place to give back.
        IdleCarSpawner::currentCars = 1;
        auto* go = engine::GameObject::Create("car");
        auto* car = go->AddComponent<IdleCar>();
        // At scale 1 the car covers 0.133 a frame and needs about 75 frames; at scale 4 it covers
        // 0.533 and needs about 19. As 10.05 is no multiple of either step, no frame lands exactly
        // on the target, so arrival must also be noticed when a step would pass it.
        car->Initialize(Vector3(0, 0, 10.05f), 8.0f);  // 8 units a second: 0.53 a frame at four-fold speed
        EXPECT_EQ(scene->allCars.size(), 1u);
        int frames = 0;
        while (!scene->allCars.empty() && frames < 600) Frames(1), ++frames;
        EXPECT_TRUE(scene->allCars.empty()) << "the car reached its destination";
        EXPECT_EQ(IdleCarSpawner::currentCars, 0) << "its place on the road is free again";
        EXPECT_NEAR(frames, 10.05f / (8.0f * k.scale / 60.0f), 2.0f);
    }
    clock().TimeScale(1);
}

// Boarding waits for the ticket holders still walking; each of these once kept a walker in the
// airport for ever, and its flight boarding for days.
class BoardingStallTest : public PassengerTest {
protected:
    // The airport of the walk with the shipped Restrooms A as its only place to pass the wait.
    ToiletObj* BuildAirportWithRestroom() {
        auto* entrance = Facility("entrance", Vector3(0, 0, -10), FT::entranceGate, 0, 0);
        entrance->takeNoTime = true;
        Facility("desk", Vector3(0, 0, -4), FT::checkInDesk, 3, 3)->serviceDuration = 0.5f;
        Facility("security", Vector3(4, 0, 0), FT::securityDesk, 3, 3)->serviceDuration = 0.5f;
        Facility("boarding", Vector3(0, 0, 10), FT::boardingDesk, 3, 3)->serviceDuration = 0.5f;
        auto* point = Facility("point", Vector3(0, 0, 14), FT::boardingPoint, 0, 0);
        point->takeNoTime = true;
        // A passenger sent home heads for this exit; the airport of BuildAirport has none.
        auto* exit = Facility("exit", Vector3(-6, 0, -10), FT::exit, 0, 0);
        exit->takeNoTime = true;
        auto* go = engine::TemplateLibrary::Load("Prefab/objects/obj_10007_1")->Instantiate();
        go->transform()->SetPosition(Vector3(8, 0, 4));
        auto* t = go->GetComponent<ToiletObj>();
        const auto& gd = GameDesignHolder::Current();
        t->cfg = gd.GetObjectConfig(10007);
        t->lvCfg = gd.GetObjectLevelConfig(10007, 1);
        auto c = PBContainerObject::New();
        c->type = 10007;
        c->level = 1;
        c->children = engine::Dict<int32_t, int32_t>::Empty();
        c->children.Set(11006, 1);
        t->container = c;
        t->ApplyChildObjectsEffect();
        // As in Shop, set after the parts are applied so that the short service stands.
        t->serviceDuration = 0.5f;
        scene->AddProcessorObj(t);
        // The door is placed and started here, so tests can spawn as soon as this returns.
        Spawner("door", Vector3(0, 0, -12));
        Frames(1);
        return t;
    }
    // Both conditions are needed: a cabin that is free again may still hold a handle to its last
    // visitor.
    bool InCabin(const ToiletObj* t, const MovingChar* c) const {
        for (const auto& cab : t->carbinList)
            if (cab.bOccupied && cab.peoplesInService.Get() == c) return true;
        return false;
    }
};

TEST_F(BoardingStallTest, AWalkerCalledToBoardWhileSteppingIntoACabinBoards) {
    ToiletObj* toilet = BuildAirportWithRestroom();
    scene->SpawnPassenger(*flight, 1);
    Minutes(1);
    MovingChar* c = OnlyPassenger();
    ASSERT_NE(c, nullptr);
    // This state lasts for the short step into the cabin. Until checks after every frame and so
    // stops inside it, before the service begins.
    Until([&] { return c->pendingTweenEnd == MovingChar::TweenEnd::toiletSit; });
    ASSERT_EQ(c->pendingTweenEnd, MovingChar::TweenEnd::toiletSit) << "it never stepped into a cabin";
    flight->status = PBFlight::FlightStatus::boarding;
    scene->InformPassengerFlightStatusChange(*flight);
    EXPECT_EQ(c->currentNeed, Need::cn_Boarding);
    // Checked without a frame in between: the call to board must itself give the cabin back, or it
    // would stay blocked for later visitors.
    EXPECT_FALSE(InCabin(toilet, c)) << "the cabin is free again";
    Until([&] { return scene->PassengerCount() == 0; });
    EXPECT_EQ(flight->passengerOnBoard, 1) << "the walker reached its aeroplane";
}

TEST_F(BoardingStallTest, AWalkerInACabinAtTakeOffLeavesAfterItsServiceAndNoLongerCounts) {
    ToiletObj* toilet = BuildAirportWithRestroom();
    scene->SpawnPassenger(*flight, 1);
    Minutes(1);
    MovingChar* c = OnlyPassenger();
    ASSERT_NE(c, nullptr);
    Until([&] { return c->status == MovingChar::CharStatus::inSerivce && InCabin(toilet, c); });
    ASSERT_EQ(c->status, MovingChar::CharStatus::inSerivce);
    flight->status = PBFlight::FlightStatus::boarding;
    // The walker is taken off the flight's count at once but stays in the scene, since its service
    // has to run out before it can walk to the exit.
    scene->RemovePassenger4Flight(*flight);
    EXPECT_EQ(scene->GetPassengerCount4Flight(*flight), 0) << "heading out, it is not on its way to the flight";
    EXPECT_EQ(flight->passengerCount, 0);
    Until([&] { return scene->PassengerCount() == 0; });
    EXPECT_EQ(scene->PassengerCount(), 0) << "it left the airport at the end of its service";
    EXPECT_FALSE(InCabin(toilet, c));
    EXPECT_EQ(flight->passengerOnBoard, 0);
}

TEST_F(BoardingStallTest, AWalkerWhoseRouteHasNoDeskGivesUpAfterTheBoundAndIsGoneAfterTheNext) {
    BuildAirport();
    // Route 20003 flies from gate 2, whose check-in desk nobody built: no desk serves it.
    auto other = AddRoute(20003);
    auto lost = other->flights[0];
    // A second flight is used beside the fixture's own, so it needs the same activation and
    // check-in status set by hand.
    lost->bActivated = true;
    lost->status = PBFlight::FlightStatus::checkin;
    Spawner("gate 2 door", Vector3(0, 0, -12), 2);
    Frames(1);
    scene->SpawnPassenger(*lost, 1);
    Minutes(1);
    MovingChar* c = OnlyPassenger();
    ASSERT_NE(c, nullptr);
    lost->status = PBFlight::FlightStatus::boarding;
    // With the minute already spent this makes two less than kGiveUpMinutes; the Minutes(2) below
    // then lands exactly on the bound.
    Minutes(MovingChar::kGiveUpMinutes - 3);
    EXPECT_NE(c->currentNeed, Need::cn_leaveAirport) << "still looking for a desk";
    EXPECT_EQ(scene->GetPassengerCount4Flight(*lost), 1) << "on its way: the flight waits for it";
    Minutes(2);
    EXPECT_EQ(c->currentNeed, Need::cn_leaveAirport) << "it gave up";
    EXPECT_EQ(scene->GetPassengerCount4Flight(*lost), 0) << "the flight stops waiting";
    EXPECT_EQ(lost->passengerCount, 0);
    EXPECT_TRUE(fields().existingPassengers->allInfo.empty()) << "out of the passenger file";
    // Brings the total to kGoneMinutes. BuildAirport places no exit, so the walker cannot have
    // walked out and must have been removed by the bound.
    Minutes(MovingChar::kGoneMinutes - MovingChar::kGiveUpMinutes);
    EXPECT_EQ(scene->PassengerCount(), 0) << "gone, with or without a way out";
}

TEST_F(BoardingStallTest, ADeskWhoseWalkerIsSentHomeMidServiceServesTheNextWalker) {
    BuildAirport();
    Spawner("door", Vector3(0, 0, -12));
    Frames(1);
    passengerProcessorObj* desk = scene->allFacilities[FT::checkInDesk].front().Get();
    ASSERT_NE(desk, nullptr);
    // 1000 s are 60000 frames, far beyond what Until runs, so the service cannot finish by itself.
    desk->serviceDuration = 1000.0f;  // the first walker is still at the desk when it is sent home
    scene->SpawnPassenger(*flight, 1);
    Minutes(1);
    MovingChar* c = OnlyPassenger();
    ASSERT_NE(c, nullptr);
    Until([&] { return desk->peopleInServiceStatus == passengerProcessorObj::PeopleInServiceStatus::st_inService; });
    ASSERT_EQ(desk->peopleInService.Get(), c);
    // The bound on a walker's time in the airport puts it back in the pool, service or not.
    c->Hide();
    // Shortened again before the next walker comes, or that one would not finish within the loop
    // below.
    desk->serviceDuration = 0.5f;
    const int32_t paid = company().currentDayPassengerCount;
    scene->SpawnPassenger(*flight, 1);
    // Both clocks are needed: the minute releases the second walker, the 20 extra frames let it
    // walk. 200 rounds bound the wait at 4200 frames.
    for (int i = 0; i < 200 && company().currentDayPassengerCount == paid; ++i) {
        Minutes(1);
        Frames(20);
    }
    EXPECT_EQ(company().currentDayPassengerCount, paid + 1) << "the desk never served the next walker";
    // The pool may give the second walker the same body, in which case c points to it as well; the
    // check then says that the desk has let go of it after its service.
    EXPECT_NE(desk->peopleInService.Get(), c) << "the sent-home walker still holds the desk";
}
