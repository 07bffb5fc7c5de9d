// The passengers' facility lookups and their tie-breaks.
#include "scene/AirportSceneFixture.h"

#include "scene/ShopObj.h"

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"

using FT = passengerProcessorObj;
using engine::Vector3;

// Sets up facilities and passengers at chosen distances and checks which one the scene's lookups
// pick. Most lookups go from a passenger to a facility, and some also write a place index or a
// position through their last argument; one goes the other way, from a facility to a wandering
// passenger. The lookup tests run one frame after creating facilities, before they ask. The
// facility list of a kind is shared state that a lookup may reorder, so earlier calls can decide
// later ties.
class FacilityLookupTest : public AirportSceneTest {
protected:
    // Takes the first `n` places of the facility with passengers who stand on them.
    void Fill(passengerProcessorObj* f, int n) {
        // n must not be above the number of queue points, as the index is not checked here. Places
        // fill from 0 up, so the lowest free place afterwards is n.
        for (int i = 0; i < n; ++i) {
            MovingChar* p = Passenger("filler", f->queuePoint[i]->position());
            f->Go2QueuePoint(i, p);
        }
    }
};

TEST_F(FacilityLookupTest, ShortestQueueTakesTheLowestFreePlaceThenTheNearer) {
    // The place index is compared before the distance. With 2 taken at the near desk and 1 at the
    // far one, the free places are 2 and 1, so the far desk wins although it is 5 away and not 3.
    struct Case {
        const char* what;
        int nearTaken, farTaken;
        const char* chosen;
        int idx;
    } cases[] = {
        {"both free: the nearer", 0, 0, "near", 0},
        {"the farther has the lower free place", 2, 1, "far", 1},
        {"equal places: the nearer", 1, 1, "near", 1},
        {"the nearer is full", 4, 3, "far", 3},
        {"both full", 4, 4, nullptr, -1},
    };
    for (const auto& c : cases) {
        // Without this the desks of the case before would stay listed and the size check of 2
        // below would fail.
        scene->Clear();
        // The far desk registers first: the lookup reorders by distance.
        auto* far = Facility("far", Vector3(5, 0, 0), FT::checkInDesk, 4, 4);
        auto* near = Facility("near", Vector3(3, 0, 0), FT::checkInDesk, 4, 4);
        Frames(1);
        Fill(near, c.nearTaken);
        Fill(far, c.farTaken);
        MovingChar* me = Passenger("me", Vector3(0));
        // 99 is no possible answer, so a match shows that the lookup wrote the index, also when it
        // found nothing.
        int32_t idx = 99;
        passengerProcessorObj* got = scene->FindProcessorObjAndQueueId(FT::checkInDesk, me, idx);
        EXPECT_EQ(got ? got->gameObject()->name() : std::string("none"), c.chosen ? c.chosen : "none") << c.what;
        EXPECT_EQ(idx, c.idx) << c.what;
        const auto& list = scene->allFacilities[FT::checkInDesk];
        ASSERT_EQ(list.size(), 2u);
        // This holds even when both desks are full: the list is sorted although the lookup returns
        // no facility.
        EXPECT_EQ(list[0].Get(), near) << "the list stays ordered by distance: " << c.what;
    }
}

TEST_F(FacilityLookupTest, BoardingDeskWhileCheckInGivesTheDeskButNoPlace) {
    Facility("gate", Vector3(3, 0, 0), FT::boardingDesk, 4, 4);
    Frames(1);
    // The first passenger is given no place and is not sent to the desk, so place 0 is still free
    // for the second.
    for (int32_t status : {PBFlight::FlightStatus::checkin, PBFlight::FlightStatus::boarding}) {
        MovingChar* me = Passenger("me", Vector3(0), Flight(status));
        int32_t idx = 99;
        EXPECT_NE(scene->FindProcessorObjAndQueueId(FT::boardingDesk, me, idx), nullptr) << status;
        // A desk can come back together with index -1, so a caller has to check the index as well
        // as the pointer.
        EXPECT_EQ(idx, status == PBFlight::FlightStatus::checkin ? -1 : 0) << status;
    }
}

TEST_F(FacilityLookupTest, EqualDistancesKeepTheOrderOfTheLastSort) {
    // Both desks are 3 away from the origin, so distance alone cannot decide between them.
    auto* a = Facility("a", Vector3(-3, 0, 0), FT::checkInDesk);
    auto* b = Facility("b", Vector3(3, 0, 0), FT::checkInDesk);
    Frames(1);
    MovingChar* me = Passenger("me", Vector3(0));
    EXPECT_EQ(scene->FindNearestObj(FT::checkInDesk, me, Vector3(0)), a) << "first registered of equals";
    // A passenger nearer to b sorts b first; equals then go to b.
    MovingChar* right = Passenger("right", Vector3(2, 0, 0));
    int32_t idx = 0;
    // The result is not used; the call is made for its side effect. Seen from x 2, a is 5 away and
    // b is 1, so b moves to the front of the shared list, and the same question as before then
    // gets another answer.
    scene->FindProcessorObjAndQueueId(FT::checkInDesk, right, idx);
    EXPECT_EQ(scene->FindNearestObj(FT::checkInDesk, me, Vector3(0)), b);
    EXPECT_EQ(scene->FindNearestObj(FT::shop, me, Vector3(0)), nullptr) << "a kind never registered";
}

TEST_F(FacilityLookupTest, RouteBoundAndLockedFacilitiesAreNeverChosen) {
    // A shop whose company record serves another route, and a locked desk.
    auto* other = Facility<ShopObj>("shop", Vector3(2, 0, 0), FT::shop, 0, 0, Serving(20002));
    // The shop gets a seat entry and a seat count, so that a lack of seats is not what rules it
    // out.
    other->sitPlaces.push_back(other->queuePoint.empty() ? other->transform() : other->queuePoint[0]);
    other->sitCount = 2;
    auto* locked = Facility("locked", Vector3(1, 0, 0), FT::checkInDesk);
    // Being the nearest does not help: a locked desk is passed over.
    locked->bLocked = true;
    auto* noRecord = Facility("noRecord", Vector3(1, 0, 0), FT::securityDesk);
    noRecord->container = nullptr;
    auto* entrance = Facility("entrance", Vector3(9, 0, 0), FT::entranceGate);
    entrance->container = nullptr;  // not route-bound: no record needed
    Frames(1);
    MovingChar* me = Passenger("me", Vector3(0));
    // Each kind has one facility with its own reason to be refused: the shop serves another route,
    // the check-in desk is locked, the security desk has no record. The four lookups must agree on
    // this, or one would offer what another refuses.
    for (int32_t kind : {FT::shop, FT::checkInDesk, FT::securityDesk}) {
        int32_t idx = 0;
        Vector3 pos;
        EXPECT_EQ(scene->FindProcessorObjAndQueueId(kind, me, idx), nullptr) << kind;
        EXPECT_EQ(scene->FindNearestObj(kind, me, Vector3(0)), nullptr) << kind;
        EXPECT_FALSE(scene->IsProcessorObjAvailable(kind, me)) << kind;
        EXPECT_FALSE(scene->FindProcessorObjNearbyPosition(kind, me, pos)) << kind;
    }
    EXPECT_EQ(scene->FindNearestObj(FT::entranceGate, me, Vector3(0)), entrance);
}

TEST_F(FacilityLookupTest, AWaitingSpotNearAFacility) {
    struct Case {
        const char* what;
        int32_t kind;
        // points is how many queue points are built, open how many of them may be used. With 4 and
        // 2, the last open one is index 1, at 2.8 in front of the facility.
        int points, open;
        Vector3 spot;  // relative to the facility at (10, 0, 0)
    } cases[] = {
        {"the last open queue point", FT::checkInDesk, 4, 2, Vector3(0, 0, -2.8f)},
        {"no queue points: its own place", FT::securityDesk, 0, 0, Vector3(0)},
        // Points exist but none is open: the facility's own place, not point -1.
        {"no open point: its own place", FT::securityDesk, 3, 0, Vector3(0)},
        {"a boarding point: its own place", FT::boardingPoint, 2, 2, Vector3(0)},
    };
    for (const auto& c : cases) {
        // Two cases use a security desk at the same position, so the one before has to go or it
        // could answer for the next.
        scene->Clear();
        Facility("f", Vector3(10, 0, 0), c.kind, c.points, c.open);
        Frames(1);
        MovingChar* me = Passenger("me", Vector3(0));
        // Starts at a value no case expects, so a position left unwritten fails the check.
        Vector3 pos(-1.0f);
        ASSERT_TRUE(scene->FindProcessorObjNearbyPosition(c.kind, me, pos)) << c.what;
        EXPECT_NEAR(glm::length(pos - (Vector3(10, 0, 0) + c.spot)), 0.0f, 1e-4f) << c.what;
    }
    // Starts away from zero to show that a failed lookup resets the position and does not leave it
    // as it was.
    Vector3 pos(1.0f);
    EXPECT_FALSE(scene->FindProcessorObjNearbyPosition(FT::bench, Passenger("me", Vector3(0)), pos));
    EXPECT_EQ(pos, Vector3(0.0f)) << "no list: the zero position";
}

TEST_F(FacilityLookupTest, OnlyWanderersWhoseNeedTheFacilityServesAreCalled) {
    auto* desk = Facility("desk", Vector3(0), FT::checkInDesk);
    Frames(1);
    // The desk stands at the origin, so the size of z is the passenger's distance from it.
    auto make = [&](const char* name, float z, uint16_t need, bool wandering) {
        MovingChar* p = Passenger(name, Vector3(0, 0, z));
        p->needsDone = {1};
        p->currentNeed = need;
        p->SetWandering(wandering);
        return p;
    };
    make("queued", -1, MovingChar::CharacterNeed::cn_CheckIn, false);
    make("wrongNeed", -2, MovingChar::CharacterNeed::cn_SecurityCheck, true);
    MovingChar* want = make("wanted", -6, MovingChar::CharacterNeed::cn_CheckIn, true);
    make("farther", -7, MovingChar::CharacterNeed::cn_CheckIn, true);
    make("tooFar", -10001, MovingChar::CharacterNeed::cn_CheckIn, true);
    // The passengers at 1 and 2 are nearer but do not qualify, one for not wandering and one for
    // its need. Of those left, 6 away beats 7.
    EXPECT_EQ(scene->FindWanderingPassenger4Facility(desk), want);
}

TEST_F(FacilityLookupTest, TheNearestWandererIsCalledTheFirstOfEqualsInTheScenesOrder) {
    using Need = MovingChar::CharacterNeed;
    auto* desk = Facility("desk", Vector3(0), FT::checkInDesk);
    Frames(1);
    auto wanderer = [&](const char* name, float x) {
        MovingChar* p = Passenger(name, Vector3(x, 0, 0));
        p->needsDone = {1};
        p->currentNeed = Need::cn_CheckIn;
        p->SetWandering(true);
        return p;
    };
    // left and right are both 3 away, so their order in the scene's list decides.
    MovingChar* left = wanderer("left", -3);
    MovingChar* right = wanderer("right", 3);
    EXPECT_EQ(scene->FindWanderingPassenger4Facility(desk), left) << "equals: the first listed";
    scene->OnPassengerHide(left);
    EXPECT_EQ(scene->FindWanderingPassenger4Facility(desk), right) << "one that left is not called";
    // Goes to the end of the list, so left loses the tie it won before.
    scene->ListPassenger(left);  // a pooled walker back in the scene, still wandering
    EXPECT_EQ(scene->FindWanderingPassenger4Facility(desk), right) << "listed again, it comes after";
    // The need is read at the time of the lookup, not stored when the wandering began.
    right->currentNeed = Need::cn_SecurityCheck;
    EXPECT_EQ(scene->FindWanderingPassenger4Facility(desk), left) << "a need changed while wandering counts";
    // The fitting need is put back first, so that StopWander alone is what rules right out.
    right->currentNeed = Need::cn_CheckIn;
    right->StopWander();
    EXPECT_EQ(scene->FindWanderingPassenger4Facility(desk), left);

    // A passenger destroyed without leaving stays counted until the next one leaves.
    engine::Object::DestroyImmediate(left->gameObject());
    // left is destroyed and right no longer wanders, so nobody can be called. The entry of left is
    // still in the list and must be skipped, not used.
    EXPECT_EQ(scene->FindWanderingPassenger4Facility(desk), nullptr);
    EXPECT_EQ(scene->PassengerCount(), 2);
    // One passenger leaves but the count falls from 2 to 0, because the entry of the destroyed one
    // is cleared out in the same step.
    scene->OnPassengerHide(right);
    EXPECT_EQ(scene->PassengerCount(), 0);
}

TEST_F(FacilityLookupTest, AFacilityCaptionReadsItsNameAndLevel) {
    StringResMgr strings;  // the shipped texts, current while it lives
    strings.InitStringConfByJson();
    auto* desk = Facility("desk", Vector3(0, 0, 0), FT::checkInDesk);
    const auto& design = GameDesignHolder::Current();
    // Both the object's record and its level record are set before the refresh, which makes the
    // caption from them.
    desk->cfg = design.GetObjectConfig(10001);
    desk->lvCfg = design.GetObjectLevelConfig(10001, 1);
    desk->RefreshTextList();
    ASSERT_FALSE(desk->tm_textList.empty());
    const std::string name = strings.GetMutiText("objectScreenName10001");
    // A key that is not found gives a text with these words. Without this check, the comparison
    // below could match two such failure texts.
    EXPECT_EQ(name.find("do not exist"), std::string::npos) << name;
    EXPECT_EQ(desk->tm_textList[0], name + " 1") << "the caption looked its name up as a key";
}
