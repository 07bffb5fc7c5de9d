// A facility's queue: places reserved when a passenger is sent and flagged
// when it arrives, the head called to the entrance and the row moved up,
// overtaking of a dawdler, wanderers called back to a freed place, and the
// service clock in game seconds.
#include "scene/AirportSceneFixture.h"

#include "gui/widgets/ProgressWrapper.h"
#include "gui/widgets/WidgetTypes.h"
#include "scene/ShopObj.h"
#include "scene/ToiletObj.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UISprite.h"

#include <set>

using FT = passengerProcessorObj;
using St = FT::PeopleInServiceStatus;
using engine::Vector3;

class FacilityQueueTest : public AirportSceneTest {};

TEST_F(FacilityQueueTest, PlacesAreReservedWhenSentAndFlaggedOnArrival) {
    // Five points, three open: the other two are never offered.
    auto* desk = Facility("desk", Vector3(0.0f), FT::boardingDesk, 5, 3);  // serves nobody: the row stands still
    Frames(1);
    ASSERT_EQ(desk->queuePointsInfo.size(), 5u);
    MovingChar* p[4] = {Passenger("a", Vector3(0, 0, -9)), Passenger("b", Vector3(1, 0, -9)),
                        Passenger("c", Vector3(2, 0, -9)), Passenger("d", Vector3(3, 0, -9))};
    struct Step {
        int who;
        int expectIdle;
    } steps[] = {{0, 0}, {1, 1}, {2, 2}, {3, -1}};
    for (const auto& s : steps) {
        EXPECT_EQ(desk->GetIdleQueuePointIdx(p[s.who]), s.expectIdle) << s.who;
        if (s.expectIdle >= 0) { EXPECT_NE(desk->Go2QueuePoint(s.expectIdle, p[s.who]), nullptr); }
    }
    EXPECT_EQ(desk->GetIdleQueuePointIdx(p[1]), 1) << "a passenger's own place counts as free for it";
    EXPECT_EQ(desk->Go2QueuePoint(3, p[3]), nullptr) << "outside the open points";
    EXPECT_EQ(desk->Go2QueuePoint(-1, p[3]), nullptr);
    EXPECT_FALSE(desk->AnyOneArrivedAtQueuePoint()) << "reserved is not arrived";
    p[0]->transform()->SetPosition(desk->queuePoint[0]->position());  // near its place: not overtaken

    ArriveAt(desk, p[1], 1);
    EXPECT_TRUE(desk->queuePointsInfo[1].bArrivedQueuePoint);
    EXPECT_EQ(p[1]->status, MovingChar::CharStatus::inQueue);
    Frames(5);
    EXPECT_EQ(desk->peopleInService.Get(), nullptr) << "a boarding desk serves only while one of its flights boards";

    desk->OnPeopleDestChange(p[1]);
    EXPECT_FALSE(desk->queuePointsInfo[1].bOccupied);
    EXPECT_EQ(desk->GetIdleQueuePointIdx(p[3]), 1);
}

TEST_F(FacilityQueueTest, OvertakingOnlyADawdlerStillOnItsWay) {
    struct Case {
        const char* what;
        float slowerAway;  // from its point
        bool slowerArrived;
        bool swap;
    } cases[] = {
        {"more than 1.0 away and not there", 2.0f, false, true},
        {"within 1.0", 0.8f, false, false},
        {"already there", 2.0f, true, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        auto* desk =
            Facility(std::string("desk").append(std::to_string(n)), Vector3(10.0f * n, 0, 0), FT::boardingDesk, 3, 3);
        ++n;
        Frames(1);
        MovingChar* slow = Passenger("slow", Vector3(0.0f));
        MovingChar* fast = Passenger("fast", Vector3(0.0f));
        desk->Go2QueuePoint(0, slow);
        slow->currentDestObj = desk;
        slow->currentDestObjQueueIdx = 0;
        slow->transform()->SetPosition(desk->queuePoint[0]->position() + Vector3(c.slowerAway, 0, 0));
        desk->queuePointsInfo[0].bArrivedQueuePoint = c.slowerArrived;
        desk->Go2QueuePoint(1, fast);
        ArriveAt(desk, fast, 1);

        auto& head = desk->queuePointsInfo[0];
        auto& second = desk->queuePointsInfo[1];
        EXPECT_EQ(head.people.Get(), c.swap ? fast : slow) << c.what;
        EXPECT_EQ(second.people.Get(), c.swap ? slow : fast) << c.what;
        EXPECT_EQ(fast->currentDestObjQueueIdx, c.swap ? 0 : 1) << c.what;
        EXPECT_EQ(slow->currentDestObjQueueIdx, c.swap ? 1 : 0) << c.what;
        EXPECT_EQ(head.bArrivedQueuePoint, c.swap || c.slowerArrived) << c.what;
        EXPECT_EQ(second.bArrivedQueuePoint, !c.swap) << c.what;
        if (c.swap) {
            EXPECT_TRUE(slow->pathfinding_motar->hasDestination()) << "the dawdler walks to the second point";
        }
    }
}

TEST_F(FacilityQueueTest, TheHeadIsCalledAndTheRowMovesUp) {
    auto* desk = Facility("desk", Vector3(0.0f), FT::checkInDesk, 4, 4);
    Frames(1);
    MovingChar* p[3] = {Passenger("a", Vector3(0)), Passenger("b", Vector3(0)), Passenger("c", Vector3(0))};
    for (int i = 0; i < 3; ++i) {
        desk->Go2QueuePoint(i, p[i]);
        p[i]->transform()->SetPosition(desk->queuePoint[i]->position());  // all close by: nobody overtakes
    }
    ArriveAt(desk, p[2], 2);
    ArriveAt(desk, p[1], 1);
    EXPECT_EQ(desk->peopleInService.Get(), nullptr) << "nobody at the head yet";
    ArriveAt(desk, p[0], 0);

    EXPECT_EQ(desk->peopleInService.Get(), p[0]);
    EXPECT_EQ(desk->peopleInServiceStatus, St::st_move2Entrance);
    EXPECT_EQ(p[0]->status, MovingChar::CharStatus::inSerivce);
    struct Row {
        MovingChar* people;
        bool arrived;
        int idx;
    } want[] = {{p[1], true, 0}, {p[2], true, 1}, {nullptr, false, -1}, {nullptr, false, -1}};
    for (int i = 0; i < 4; ++i) {
        const auto& q = desk->queuePointsInfo[i];
        EXPECT_EQ(q.people.Get(), want[i].people) << i;
        EXPECT_EQ(q.bOccupied, want[i].people != nullptr) << i;
        EXPECT_EQ(q.bArrivedQueuePoint, want[i].arrived) << i;
        if (want[i].people) { EXPECT_EQ(want[i].people->currentDestObjQueueIdx, want[i].idx) << i; }
    }

    // The head walks in, is served, walks out; then the next one is called.
    int frames = 0;
    while (desk->peopleInService.Get() == p[0] && frames < 1000) Frames(1), ++frames;
    EXPECT_EQ(p[0]->servicesDone, std::vector<int32_t>{FT::checkInDesk});
    Frames(2);
    EXPECT_EQ(desk->peopleInService.Get(), p[1]);
}

TEST_F(FacilityQueueTest, AFacilityRestsWithNothingToDoAndAnArrivalCallsItBackAtOnce) {
    auto* desk = Facility("desk", Vector3(0.0f), FT::checkInDesk, 2, 2);
    MovingChar* a = Passenger("a", Vector3(0));
    MovingChar* b = Passenger("b", Vector3(0));
    Frames(2);
    // The desk, both service clocks and both walkers standing still are off the walk.
    const std::size_t resting = eng->UpdatedCount();
    desk->Go2QueuePoint(0, a);
    desk->Go2QueuePoint(1, b);
    a->transform()->SetPosition(desk->queuePoint[0]->position());  // close by: nobody overtakes
    ArriveAt(desk, b, 1);
    Frames(3);
    EXPECT_EQ(desk->peopleInService.Get(), nullptr);
    EXPECT_EQ(eng->UpdatedCount(), resting) << "places taken and a second one arrived: nothing to do yet";

    ArriveAt(desk, a, 0);
    EXPECT_EQ(desk->peopleInService.Get(), a) << "called on the frame it arrived";
    EXPECT_EQ(eng->UpdatedCount(), resting + 4) << "the desk, the served passenger's clock and walk to the "
                                                   "desk's entrance, and the next one's walk up the queue are back";
    int frames = 0;
    while (desk->peopleInService.Get() == a && frames < 1000) Frames(1), ++frames;
    EXPECT_EQ(a->servicesDone, std::vector<int32_t>{FT::checkInDesk});
    Frames(1);
    EXPECT_EQ(desk->peopleInService.Get(), b) << "the next one, called on the frame after the desk was free";
    while (desk->peopleInService.Get() == b && frames < 2000) Frames(1), ++frames;
    EXPECT_EQ(b->servicesDone, std::vector<int32_t>{FT::checkInDesk});
    Frames(60);  // the last one's walk away from the desk ends too
    EXPECT_EQ(eng->UpdatedCount(), resting) << "served out, the desk rests again";
}

TEST_F(FacilityQueueTest, AFreedPlaceCallsBackTheNearestWanderer) {
    auto* desk = Facility("desk", Vector3(0.0f), FT::checkInDesk, 1, 1);
    Frames(1);
    MovingChar* head = Passenger("head", Vector3(0));
    desk->Go2QueuePoint(0, head);
    auto wanderer = [&](const char* name, Vector3 at, bool wandering) {
        MovingChar* w = Passenger(name, at);
        w->needsDone = {MovingChar::CharacterNeed::cn_enterCheckInHall};
        w->currentNeed = MovingChar::CharacterNeed::cn_CheckIn;
        w->SetWandering(wandering);
        w->status = wandering ? MovingChar::CharStatus::wandering : MovingChar::CharStatus::idle;
        return w;
    };
    MovingChar* far = wanderer("far", Vector3(0, 0, -8), true);
    MovingChar* nearButStanding = wanderer("standing", Vector3(0, 0, -2.5f), false);
    MovingChar* nearer = wanderer("near", Vector3(0, 0, -5), true);

    ArriveAt(desk, head, 0);  // called at once: its place is freed
    EXPECT_EQ(desk->peopleInService.Get(), head);
    EXPECT_FALSE(nearer->IsWandering());
    EXPECT_EQ(nearer->status, MovingChar::CharStatus::moving);
    EXPECT_EQ(nearer->currentDestObj.Get(), desk);
    EXPECT_EQ(desk->queuePointsInfo[0].people.Get(), nearer);
    EXPECT_TRUE(far->IsWandering()) << "only the nearest is called";
    EXPECT_EQ(nearButStanding->currentDestObj.Get(), nullptr) << "a passenger not wandering is not called";
}

TEST_F(FacilityQueueTest, TheServiceClockRunsInGameSecondsAtEitherSpeed) {
    struct Case {
        int32_t scale;
        int frames;  // 60 a second
    } cases[] = {{1, 150}, {4, 38}};
    int n = 0;
    for (const auto& c : cases) {
        clock().TimeScale(c.scale);
        auto* desk =
            Facility(std::string("desk").append(std::to_string(n)), Vector3(10.0f * n, 0, 0), FT::checkInDesk, 2, 2);
        ++n;
        desk->serviceDuration = 2.5f;
        Frames(1);
        MovingChar* p = Passenger("p", Vector3(0));
        desk->Go2QueuePoint(0, p);
        ArriveAt(desk, p, 0);
        while (desk->peopleInServiceStatus != St::st_inService) Frames(1);
        int frames = 0;
        while (desk->peopleInServiceStatus == St::st_inService && frames < 1000) Frames(1), ++frames;
        EXPECT_NEAR(frames, c.frames, 1) << "scale " << c.scale;
        EXPECT_EQ(p->status, MovingChar::CharStatus::leavingService);
    }
}

TEST_F(FacilityQueueTest, PartsSetTheQueueLengthAndShortenTheService) {
    // Security: 1.5 s by design; part 11011 level 2 takes 0.3 s off, part 11001 level 3 opens 6 points.
    auto cfg = game().GDHolder()->GetObjectConfig(10002);
    ASSERT_NE(cfg, nullptr);
    auto container = Serving(kRoute);
    container->children = engine::Dict<int32_t, int32_t>::Empty();
    container->children.Set(11011, 2);
    container->children.Set(11001, 3);
    auto* desk = Facility("security", Vector3(0.0f), FT::securityDesk, 8, 4, container);
    desk->cfg = cfg;
    desk->ApplyChildObjectsEffect();
    EXPECT_FLOAT_EQ(desk->serviceDuration, 1.2f);
    EXPECT_EQ(desk->queuePointCount, 6);
    EXPECT_EQ(desk->unlockedQueuePointCount(), 6);

    desk->bLocked = true;
    desk->queuePointCount = 2;
    desk->ApplyChildObjectsEffect();
    EXPECT_EQ(desk->queuePointCount, 2) << "a locked facility is not changed";
}

// Waiting for boarding: a bench when one is free to sit on, a shop for a passenger who has not
// shopped yet, both by a coin when both are there, else the boarding desk's waiting place.
TEST_F(FacilityQueueTest, AWaitingPassengerPicksBenchOrShopByWhatIsOpenAndWhatItBought) {
    auto* bench = Facility("bench", Vector3(0.0f), FT::bench, 2, 2);
    auto* shop = Facility("shop", Vector3(5.0f, 0.0f, 0.0f), FT::shop, 2, 2);
    Frames(1);
    MovingChar* p = Passenger("p", Vector3(0, 0, -9));
    p->currentNeed = MovingChar::CharacterNeed::cn_Wait4Boarding;
    struct Case {
        bool bench, shop, shopped;
        std::set<int32_t> picks;
    };
    const Case cases[] = {
        {false, false, false, {FT::boardingDeskPoint}},
        {true, false, false, {FT::bench}},
        {true, false, true, {FT::bench}},
        {false, true, false, {FT::shop}},
        {false, true, true, {FT::boardingDeskPoint}},
        {true, true, true, {FT::bench}},
        {true, true, false, {FT::bench, FT::shop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bench " << c.bench << " shop " << c.shop << " shopped " << c.shopped);
        bench->bLocked = !c.bench;
        shop->bLocked = !c.shop;
        p->bAlreadyShopped = c.shopped;
        std::set<int32_t> picks;
        for (int i = 0; i < 40; ++i) picks.insert(p->GetFacilityType4CurrentNeed());
        EXPECT_EQ(picks, c.picks);
    }
}

// A passenger who finds no free place stands for half a second, then wanders near the
// facility, never farther right than x 11.5 and within z -46 to 46.
TEST_F(FacilityQueueTest, NoFreePlaceWandersAfterHalfASecondWithinTheHallsBounds) {
    auto* desk = Facility("desk", Vector3(0.0f), FT::checkInDesk, 1, 1);
    Frames(1);
    desk->Go2QueuePoint(0, Passenger("head", Vector3(0)));
    MovingChar* p = Passenger("p", Vector3(0, 0, -9));
    p->currentNeed = MovingChar::CharacterNeed::cn_CheckIn;
    p->FindDestByNeed(false);
    EXPECT_EQ(p->status, MovingChar::CharStatus::wandering);
    EXPECT_FALSE(p->IsWandering());
    Frames(24);  // 0.4 s
    EXPECT_FALSE(p->IsWandering()) << "still standing";
    Frames(12);  // 0.6 s
    EXPECT_TRUE(p->IsWandering()) << "wandering after half a second";

    // The target is the place plus whole steps of -2 to 1 in x and z, then bounded.
    struct Case {
        Vector3 near;
        float xMin, xMax, zMin, zMax;
    } cases[] = {
        {Vector3(20.0f, 0, 0), 11.5f, 11.5f, -2.0f, 1.0f},
        {Vector3(11.0f, 0, -60.0f), 9.0f, 11.5f, -46.0f, -46.0f},
        {Vector3(-30.0f, 0, 60.0f), -32.0f, -29.0f, 46.0f, 46.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.near.x << " " << c.near.z);
        for (int i = 0; i < 30; ++i) {
            p->wanderDestPos = c.near;
            p->PrepareForWander();
            const Vector3 to = p->pathfinding_motar->destination();
            EXPECT_GE(to.x, c.xMin);
            EXPECT_LE(to.x, c.xMax);
            EXPECT_GE(to.z, c.zMin);
            EXPECT_LE(to.z, c.zMax);
        }
    }
}

// A shopper's seat shows its own bar from the arrival on, filled by the service clock over the
// shop's service time; the other seats' bars stay hidden, and the bar goes when the service ends.
TEST_F(FacilityQueueTest, AShopSeatInServiceShowsItsBarFilledByTheServiceClock) {
    RegisterWidgetTypes();  // the bar's own component
    auto* shop = Facility<ShopObj>("shop", Vector3(0.0f), FT::shop, 1, 1);
    for (int i = 0; i < 2; ++i) {
        auto* seat = engine::GameObject::Create(std::string("seat").append(std::to_string(i)), shop->gameObject());
        seat->transform()->SetPosition(Vector3(1.0f + static_cast<float>(i), 0.0f, 1.0f));
        shop->sitPlaces.push_back(seat->transform());
    }
    shop->InitSeats();
    shop->serviceDuration = 2.0f;
    Frames(1);
    ASSERT_EQ(shop->pbar_wrapperList.size(), 2u) << "one bar a seat";
    ProgressWrapper* bar = shop->pbar_wrapperList[1].pbar.Get();
    ProgressWrapper* other = shop->pbar_wrapperList[0].pbar.Get();
    ASSERT_TRUE(bar && other) << "the bars are copies of the shared progress template";
    ASSERT_TRUE(bar->productionSprite.Get());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->transform()->position().y, 1.0f) << "pbarOffsetY above the seat";

    MovingChar* p = Passenger("p", Vector3(0, 0, -3));
    shop->Go2QueuePoint(1, p);
    shop->ArriveQueuePoint(1, p);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->productionSprite->fillAmount, 0.0f);
    struct Step {
        int frames;  // 60 a second
        float fill;
    };
    for (const Step& s : {Step{30, 0.25f}, Step{30, 0.5f}, Step{45, 0.875f}}) {
        Frames(s.frames);
        EXPECT_NEAR(bar->productionSprite->fillAmount, s.fill, 0.01f);
        EXPECT_TRUE(bar->gameObject()->activeSelf());
        EXPECT_FALSE(other->gameObject()->activeSelf()) << "an empty seat shows no bar";
    }
    Frames(30);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the service is over";
    EXPECT_FALSE(shop->sitPlaceOccupied[1]);
}

// A toilet cabin on the shipped template: its door opens as the passenger steps in and closes
// behind it, the cover shows while the cabin is used, and on the way out the door opens again,
// the cover goes and the door closes once the passenger is out.
TEST_F(FacilityQueueTest, AUsedCabinShowsItsCoverAndItsDoorSwingsOnEntryAndExit) {
    RegisterWidgetTypes();  // the bar's own component
    engine::GameObject* go = engine::TemplateLibrary::Instantiate("Prefab/objects/obj_10007_1");
    ASSERT_NE(go, nullptr);
    auto* toilet = go->GetComponent<ToiletObj>();
    ASSERT_NE(toilet, nullptr);
    toilet->container = Serving(kRoute);
    toilet->container->children = engine::Dict<int32_t, int32_t>::Empty();
    toilet->container->children.Set(11006, 1);  // two cabins open
    Frames(1);
    ASSERT_EQ(toilet->carbinCount, 2);
    toilet->serviceDuration = 1.0f;
    ToiletObj::Carbin& cabin = toilet->carbinList[0];
    engine::GameObject* cover = cabin.mosaic.Get();
    engine::TweenRotation* door = cabin.tr_door.Get();
    ASSERT_TRUE(cover && door);
    EXPECT_EQ(cover->name(), "mosaic");
    const auto doorAngle = [&] { return door->transform()->localEulerAngles().y; };
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_NEAR(doorAngle(), 0.0f, 0.5f);

    MovingChar* p = Passenger("p", Vector3(0, 0, -3));
    toilet->Go2QueuePoint(0, p);
    p->currentDestObj = toilet;
    p->currentDestObjQueueIdx = 0;
    toilet->ArriveQueuePoint(0, p);
    Frames(6);  // within the 0.2 s step in
    EXPECT_GT(doorAngle(), 10.0f) << "the door opens for the step in";
    Frames(30);
    ASSERT_EQ(p->status, MovingChar::CharStatus::inSerivce);
    EXPECT_TRUE(cover->activeSelf()) << "a used cabin is covered";
    EXPECT_NEAR(doorAngle(), 0.0f, 0.5f) << "and closed";
    EXPECT_TRUE(cabin.pbar.Get() && cabin.pbar->gameObject()->activeSelf());
    for (int i = 0; i < 120 && !cabin.bLeaving; ++i) Frames(1);
    ASSERT_TRUE(cabin.bLeaving);
    Frames(6);
    EXPECT_GT(doorAngle(), 10.0f) << "the door opens for the way out";
    Frames(30);
    EXPECT_FALSE(cabin.bOccupied);
    EXPECT_FALSE(cover->activeSelf()) << "the cover goes with the passenger";
    EXPECT_NEAR(doorAngle(), 0.0f, 0.5f) << "and the door closes";
}

// A part built at a shop shows the rising stars at the last table it opens; a part shown at load
// shows none.
TEST_F(FacilityQueueTest, ANewlyBuiltShopPartShowsTheRisingStarsAtItsLastTable) {
    auto* shop = Facility<ShopObj>("shop", Vector3(0.0f), FT::shop, 1, 1);
    for (int i = 0; i < 3; ++i) {
        auto* table = engine::GameObject::Create(std::string("table").append(std::to_string(i)), shop->gameObject());
        table->transform()->SetPosition(Vector3(2.0f * static_cast<float>(i), 0.0f, 4.0f));
        table->SetActive(false);
        shop->tables.push_back(table->transform());
    }
    Frames(1);
    const auto stars = [] { return engine::GameObject::FindInScene("vfx_risingStars_newFacility1(Clone)"); };
    shop->tableCount = 2;
    shop->ShowTables(false);
    EXPECT_EQ(stars(), nullptr) << "nothing new";
    shop->ShowTables(true);
    engine::GameObject* shown = stars();
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->transform()->position().x, 2.0f) << "at the second table, the last one shown";
    EXPECT_FLOAT_EQ(shown->transform()->position().z, 4.0f);
}
