// The airport registry: facilities made from their templates and swapped at
// building, the type maps, build markers, Clear, the delayed rescan and the
// day and night light.
#include "scene/AirportSceneFixture.h"

#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "scene/AutoRotate.h"
#include "scene/IdleCar.h"
#include "scene/effects/TweenLightIntensity.h"
#include "scene/effects/glowEffect.h"

#include "engine/nav/NavGraphHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

using FT = passengerProcessorObj;
using engine::Vector3;

// Facility creation and unlocking return engine tasks that finish over later frames, so this
// fixture adds Await, which drives the scene until a task is done. The desk type 10001 and its
// level rows serve as the sample facility throughout.
class LevelInfoTest : public AirportSceneTest {
protected:
    // Steps one frame at a time, at most 100, so a task that never completes fails the expectation
    // instead of hanging the run. An empty result comes back as T{}, which for a pointer is null;
    // a caller cannot tell the two apart.
    template <class T>
    T Await(engine::Task<T> task) {
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result() ? *task.Result() : T{};
    }
    void Await(engine::Task<void> task) {
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.IsCompleted());
    }
    std::shared_ptr<ObjectConfig> Desk() { return game().GDHolder()->GetObjectConfig(10001); }
    std::shared_ptr<ObjectLevelConfig> DeskLevel(int level) {
        return game().GDHolder()->GetObjectLevelConfig(10001, level);
    }
};

TEST_F(LevelInfoTest, CreatesFacilitiesFromTemplatesAndAMissingOneRegistersNothing) {
    auto cfg = Desk();
    auto lv1 = DeskLevel(1);
    ASSERT_TRUE(cfg && lv1);
    auto container = Serving(kRoute);
    // The fourth argument chooses between the two forms: true with a container gives a built
    // facility, false with a null container gives a locked place.
    engine::GameObject* built = Await(scene->CreateContainerObject(container, cfg, lv1, true, false));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), lv1->name);
    EXPECT_EQ(built->transform()->localPosition(), lv1->pos);
    auto* f = built->GetComponent<passengerProcessorObj>();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->bLocked);
    EXPECT_EQ(f->container, container);
    EXPECT_EQ(scene->allFacilities[FT::checkInDesk].size(), 1u);
    EXPECT_EQ(scene->containerType2Category[10001], FT::checkInDesk);
    EXPECT_EQ(scene->containerCategory2Type[FT::checkInDesk], 10001);

    // A built level whose template is missing, and a locked one: null, nothing registered.
    auto missing = std::make_shared<ObjectLevelConfig>(*lv1);
    // The names are changed on copies, so the rows held by the design holder stay usable.
    missing->prefabName = "no_such_template";
    auto noLocked = std::make_shared<ObjectConfig>(*cfg);
    // The level row passed with this one still names a good template, yet the result is null: a
    // locked place takes its template from the type row's lockedPrefab, not from the level row.
    noLocked->lockedPrefab = "no_such_locked";
    EXPECT_EQ(Await(scene->CreateContainerObject(container, cfg, missing, true, false)), nullptr);
    EXPECT_EQ(Await(scene->CreateContainerObject(nullptr, noLocked, lv1, false, true)), nullptr);
    EXPECT_EQ(scene->FacilityCount(), 1);

    Frames(1);  // started: its queue exists
    EXPECT_FALSE(f->queuePointsInfo.empty());
    EXPECT_EQ(scene->FacilityCount(), 1) << "a facility with a design row does not register again when it starts";
}

TEST_F(LevelInfoTest, UnlockingTakesTheLockedPlacesSlotOrAppends) {
    auto cfg = Desk();
    auto lv2 = DeskLevel(2), lv3 = DeskLevel(3);
    // Level 2 takes slot 0 and level 3 slot 1. Unlocking level 2 by removing and appending would
    // leave the order 3, 2, which the checks on list[0] and list[1] would catch.
    engine::GameObject* locked2 = Await(scene->CreateContainerObject(nullptr, cfg, lv2, false, true));
    engine::GameObject* locked3 = Await(scene->CreateContainerObject(nullptr, cfg, lv3, false, false));
    ASSERT_TRUE(locked2 && locked3);
    // A handle turns false once its object is destroyed; the raw pointer locked2 must not be
    // followed after the unlock.
    engine::Handle<engine::GameObject> gone(locked2);
    ASSERT_TRUE(locked2->GetComponent<passengerProcessorObj>()->bLocked);

    Await(scene->UnlockContainerObject(Serving(kRoute), cfg, lv2));
    Frames(1);
    // Held by reference, so the same name also shows the list after the second unlock below.
    auto& list = scene->allFacilities[FT::checkInDesk];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->lvCfg, lv2) << "in the locked one's place";
    EXPECT_FALSE(list[0]->bLocked);
    EXPECT_FALSE(gone) << "the locked object is destroyed";
    EXPECT_EQ(list[1].Get(), locked3->GetComponent<passengerProcessorObj>());

    // A level without a registered locked place is appended.
    Await(scene->UnlockContainerObject(Serving(kRoute), cfg, DeskLevel(4)));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]->lvCfg, DeskLevel(4));
    int n = 0;
    for (auto& h : list) n += h->lvCfg == lv2 ? 1 : 0;
    EXPECT_EQ(n, 1) << "listed once";
}

TEST_F(LevelInfoTest, BuildMarkersShowOnlyForTheNextLevelWithinReach) {
    auto cfg = Desk();
    // With no container owned, each of the five levels becomes a locked place. The unlocked level
    // stays 0, which makes level 1 the next one to build.
    for (int level = 1; level <= 5; ++level) {
        auto lv = DeskLevel(level);
        auto owned = lookup().GetContainerObject(10001, level);
        Await(scene->CreateContainerObject(owned, cfg, lv, owned != nullptr, false));
    }
    Frames(1);
    ASSERT_EQ(lookup().GetContainerObjectUnlockedLevel(10001), 0) << "the fixture's company owns no desk";
    // Collects the levels whose marker is showing, in list order, so a marker on a wrong level
    // fails as clearly as one that is absent.
    auto marked = [&] {
        std::vector<int> out;
        for (auto& h : scene->allFacilities[FT::checkInDesk])
            if (h->bBuildInfoShown) out.push_back(h->lvCfg->level);
        return out;
    };
    passengerProcessorObj* first = scene->GetFacility(10001, 1);
    ASSERT_NE(first, nullptr);
    auto reachable = first->lvCfg;
    auto outOfReach = std::make_shared<ObjectLevelConfig>(*reachable);
    outOfReach->requiredMainLv = 3;
    // The same row gives no marker at company level 1 and one at level 2. Raising requiredMainLv
    // to 3 takes it away again at company level 2, since 3 is above 2.
    struct Case {
        const char* what;
        int companyLevel;
        std::shared_ptr<ObjectLevelConfig> firstRow;
        std::vector<int> marked;
    } cases[] = {
        {"company level 1: no marker at all", 1, reachable, {}},
        {"the next level, within reach", 2, reachable, {1}},
        {"the next level needs a higher company level", 2, outOfReach, {}},
    };
    for (const auto& c : cases) {
        company().currentLevel = c.companyLevel;
        first->lvCfg = c.firstRow;
        // Markers left by the case before would otherwise still count, and the empty results could
        // not be told from stale ones.
        for (auto& h : scene->allFacilities[FT::checkInDesk]) h->DestroyBuildInfo();
        scene->RefreshContainerObjBuildInfo(10001);
        EXPECT_EQ(marked(), c.marked) << c.what;
    }
    scene->RefreshContainerObjBuildInfo(424242);  // a type without facilities: nothing happens
}

TEST_F(LevelInfoTest, ClearEmptiesTheListsAndKeepsTheTypeMaps) {
    Await(scene->CreateContainerObject(Serving(kRoute), Desk(), DeskLevel(1), true, false));
    scene->allCars.emplace_back(engine::GameObject::Create("car")->AddComponent<IdleCar>());
    Passenger("p", Vector3(0));
    scene->airPlanes[1] = engine::GameObject::Create("plane");
    scene->bInitialized = true;
    // Each collection got an entry above, so finding it empty afterwards is the work of Clear.
    scene->Clear();
    EXPECT_TRUE(scene->allFacilities.empty());
    EXPECT_TRUE(scene->allPassengers.empty());
    EXPECT_TRUE(scene->allCars.empty());
    EXPECT_TRUE(scene->airPlanes.empty());
    EXPECT_FALSE(scene->bInitialized);
    // The desk's type was mapped when it was created, and the mapping outlives the facility.
    EXPECT_EQ(scene->containerType2Category.count(10001), 1u);
}

TEST_F(LevelInfoTest, TheGraphIsRescannedATenthOfASecondAfterEachRequest) {
    auto* nav = engine::GameObject::Create("nav")->AddComponent<engine::NavGraphHost>();
    scene->aStarPath = nav;
    scene->RefreshAStarGraph();
    scene->RefreshAStarGraph();
    // Five frames at 60 a second fall short of the 0.1 s delay; the two further frames make 7 / 60
    // = 0.117 s, past it for both requests.
    Frames(5);  // 0.083 s
    EXPECT_EQ(scene->aStarRescans, 0);
    Frames(2);
    EXPECT_EQ(scene->aStarRescans, 2) << "each request its own rescan";
}

TEST_F(LevelInfoTest, LightFollowsTheWorldHour) {
    auto* car = engine::GameObject::Create("car")->AddComponent<IdleCar>();
    scene->allCars.emplace_back(car);
    scene->bHasGlowEffect = true;
    auto* sun = engine::GameObject::Create("sun")->AddComponent<AutoRotate>();
    scene->lightRotate = sun;
    // Light level and night flag change at different hours. At 6 the light already has its day
    // value of 0.8 and the glow 0.3, while bNight is still true and the cars keep their lights on.
    struct Case {
        int hour;
        float intensity, glow;
        bool night;
    } cases[] = {{20, 0.3f, 0.8f, true}, {12, 0.8f, 0.3f, false}, {5, 0.3f, 0.8f, true}, {6, 0.8f, 0.3f, true}};
    for (const auto& c : cases) {
        clock().WorldHour(c.hour);
        // Half past keeps the loop off the full hour; the changes at 07:00 and 18:00 are checked
        // after it with the minute at 0.
        clock().WorldMinute(30);
        scene->SetInitialLight();
        EXPECT_FLOAT_EQ(scene->mainLightIntensity, c.intensity) << c.hour;
        EXPECT_FLOAT_EQ(scene->glowFactor, c.glow) << c.hour;
        scene->UpdateLight();
        EXPECT_EQ(scene->bNight, c.night) << "hour " << c.hour;
        EXPECT_EQ(car->bLightOn, c.night) << "hour " << c.hour;
        EXPECT_EQ(!sun->IsPaused(), !(c.hour < 7 || c.hour > 17)) << "the sun turns by day only: " << c.hour;
    }
    // The last case, hour 6, left bNight true and the car lit, so both checks below see a real
    // change.
    clock().WorldHour(7);
    clock().WorldMinute(0);
    scene->UpdateLight();
    EXPECT_FALSE(scene->bNight);
    EXPECT_FALSE(car->bLightOn) << "at 07:00 the car lights go off";

    // At 18:00 the sun dims towards 0.3 over 10 s.
    clock().WorldHour(18);
    // The minute is still 0 from the 07:00 check. No frame runs after this call, so the whole 10 s
    // must still be left.
    scene->UpdateLight();
    EXPECT_FLOAT_EQ(scene->lightTweenTarget, 0.3f);
    EXPECT_FLOAT_EQ(scene->lightTweenLeft, 10.0f);
}

TEST_F(LevelInfoTest, LightDrivesTheMainLightAndTheGlowPassByTheWorldHour) {
    auto* sun = engine::GameObject::Create("sun");
    // The lamp sits on a child of the object given as mainLight, so the scene has to look below
    // that object to reach it.
    auto* bulb = engine::GameObject::Create("bulb", sun)->AddComponent<engine::Light>();
    scene->mainLight = sun;
    auto* camGo = engine::GameObject::Create("Main Camera");
    // The glow pass is not handed to the scene anywhere here; the camera object carries it under
    // the MainCamera tag.
    camGo->SetTag("MainCamera");
    camGo->AddComponent<engine::Camera>();
    auto* glow = camGo->AddComponent<glowEffect>();
    scene->bHasGlowEffect = true;
    struct Case {
        int hour;
        float intensity, glow;
    } cases[] = {{20, 0.3f, 0.8f}, {7, 0.8f, 0.3f}};
    for (const auto& c : cases) {
        clock().WorldHour(c.hour);
        clock().WorldMinute(0);
        scene->SetInitialLight();
        EXPECT_FLOAT_EQ(bulb->intensity, c.intensity) << c.hour;
        EXPECT_FLOAT_EQ(glow->GlowFactor(), c.glow) << c.hour;
    }
    // Dusk: the light's own tween dims it over 10 s.
    clock().WorldHour(18);
    scene->UpdateLight();
    // The tween sits on the mainLight object itself, although the light it dims is on the child.
    auto* tween = sun->GetComponent<TweenLightIntensity>();
    ASSERT_NE(tween, nullptr);
    // The start value 0.8 comes from the last case above, hour 7; reordering the cases would
    // change it.
    EXPECT_FLOAT_EQ(tween->from, 0.8f);
    EXPECT_FLOAT_EQ(tween->to, 0.3f);
    clock().WorldHour(19);
    // Five seconds are half of the tween, so the value must lie strictly between its ends. Six
    // more make 11 s, past the end, where it must rest exactly on 0.3.
    Frames(5 * 60);
    EXPECT_GT(bulb->intensity, 0.3f);
    EXPECT_LT(bulb->intensity, 0.8f);
    Frames(6 * 60);
    EXPECT_FLOAT_EQ(bulb->intensity, 0.3f);
    // The glow was 0.3 after the hour 7 case and SetInitialLight has not run since, so the night
    // value came with the dusk change.
    EXPECT_FLOAT_EQ(glow->GlowFactor(), 0.8f) << "night glow";
}
