// The facility detail's part entries and the route detail's items on their shipped templates.
#include "screens/RouteScreensFixture.h"

#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "model/PBContainerObject.h"
#include "model/UserLookup.h"
#include "scene/passengerProcessorObj.h"
#include "screens/routes/ChildObjItem.h"

#include "engine/core/Transform.h"
#include "engine/ui/TweenScale.h"

namespace {
const std::string kDetail = "ObjDetailUI";
}

// The parts come in one after another, a tenth of a second apart: while the first grows, the
// later ones are not yet there; a moment later all stand at full size.
TEST_F(RouteScreensTest, FacilityDetailPartsComeInOneAfterAnother) {
    const GameDesignHolder& design = GameDesignHolder::Current();
    auto desk = Lookup().GetContainerObject(10001, 1);
    ASSERT_TRUE(desk);
    desk->children.Ensure();
    // Three parts, whatever the new game gave the desk.
    for (int32_t type : {11001, 11002, 11003})
        if (design.GetObjectLevelConfig(type, 1) && desk->children.Count() < 3 && !desk->children.ContainsKey(type))
            desk->children.Set(type, 1);
    ASSERT_GE(desk->children.Count(), 3);
    auto* go = engine::GameObject::Create("objName_1000101");
    auto* f = go->AddComponent<passengerProcessorObj>();
    f->cfg = design.GetObjectConfig(10001);
    f->lvCfg = design.GetObjectLevelConfig(10001, 1);
    f->Container(desk);
    ObjDetailFrame::Instance->myObj = f;
    Gui().Active(GUIFrameID::ObjDetailFrame);
    Pump(3);  // 0.05 s
    const auto scaleOf = [&](int idx) {
        engine::GameObject* e = viewparts::Child(View(kDetail), "child" + std::to_string(idx));
        return e ? e->transform()->localScale().x : -1.0f;
    };
    EXPECT_GT(scaleOf(0), 0.0f) << "the first comes in at once";
    EXPECT_LT(scaleOf(0), 1.0f);
    EXPECT_EQ(scaleOf(1), 0.0f) << "the second waits 0.1 s";
    EXPECT_EQ(scaleOf(2), 0.0f) << "the third waits 0.2 s";
    Pump(6);  // 0.15 s
    EXPECT_GT(scaleOf(1), 0.0f);
    EXPECT_EQ(scaleOf(2), 0.0f);
    Pump(30);
    for (int idx = 0; idx < 3; ++idx) EXPECT_FLOAT_EQ(scaleOf(idx), 1.0f) << idx;
    engine::Object::DestroyImmediate(go);
}

// The route detail's items show their level badge only where the item has levels (the aeroplane,
// the seats, the entertainment); the crew, food and other items have none.
TEST_F(RouteScreensTest, RouteDetailItemsShowALevelBadgeOnlyWhereTheyHaveLevels) {
    OpenRouteDetail(Route());
    for (int32_t type = 12001; type <= 12006; ++type) {
        SCOPED_TRACE(type);
        engine::GameObject* item = viewparts::Child(View("routeDetailUI"), "rd_item" + std::to_string(type));
        ASSERT_NE(item, nullptr);
        engine::GameObject* badge = viewparts::Child(item, "levelBg");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->activeInHierarchy(), type == 12001 || type == 12002 || type == 12006);
        EXPECT_TRUE(item->activeInHierarchy()) << "the item itself stays";
    }
}
