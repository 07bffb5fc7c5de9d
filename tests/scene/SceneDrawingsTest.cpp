// The airport as the window draws it: facilities of each kind on their floors
// with their own pictures, walkers as figures coloured by what they are doing
// and never too small to see, aeroplanes turned as they stand.
#include "AirportSceneFixture.h"

#include "design/DesignText.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "model/PBContainerObject.h"
#include "scene/SceneDrawings.h"
#include "scene/ShopObj.h"
#include "scene/ToiletObj.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/fs/FileSystem.h"
#include "engine/render/LookTable.h"
#include "engine/render/PictureBook.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UIRoot.h"

#if AIRLINE_HAS_WINDOW
#include "engine/render/window/SdlPictureDecoder.h"
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <map>
#include <set>
#include "support/SourcePaths.h"

namespace {

class SceneDrawingsTest : public AirportSceneTest {
protected:
    void SetUp() override {
        AirportSceneTest::SetUp();
        engine::TemplateLibrary::SetRoot(AIRLINE_CONTENT_DIR);
        // The window's picture is the screen's size: a phone held upright.
        engine::UIRoot::SetScreenSize(720, 1280);
        // The airport's camera as the scene has it: orthographic, 45 degrees down, no turn.
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(engine::Vector3(0.0f, 20.0f, -20.0f));
        go->transform()->SetEulerAngles(engine::Vector3(45.0f, 0.0f, 0.0f));
        cam = go->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 15.0f;
        Frames(1);
    }
    // Draws the scene as the window does and returns what was drawn, by object.
    std::map<const engine::GameObject*, engine::SceneRenderer::Drawn> Draw(engine::Canvas& cv,
                                                                           engine::PictureBook* pictures = nullptr) {
        renderer = std::make_unique<engine::SceneRenderer>(looks);
        renderer->describe = SceneDrawings::Describe;
        renderer->pictures = pictures;
        renderer->Draw(cv);
        std::map<const engine::GameObject*, engine::SceneRenderer::Drawn> out;
        for (const auto& d : renderer->drawn()) out.emplace(d.object, d);
        return out;
    }
    engine::Camera* cam = nullptr;
    engine::LookTable looks;
    std::unique_ptr<engine::SceneRenderer> renderer;
};

TEST_F(SceneDrawingsTest, WalkersStaySixPixelsTallAtEveryZoomAndShowWhatTheyAreDoing) {
    using S = MovingChar::CharStatus;
    using N = MovingChar::CharacterNeed;
    using W = SceneDrawings::WalkerState;
    struct Walker {
        int32_t status;
        uint16_t need;
        W shown;
    };
    const Walker walkers[] = {{S::moving, N::cn_CheckIn, W::walking},
                              {S::inQueue, N::cn_CheckIn, W::queueing},
                              {S::inSerivce, N::cn_SecurityCheck, W::served},
                              {S::moving, N::cn_Boarding, W::boarding}};
    std::vector<MovingChar*> made;
    for (size_t i = 0; i < std::size(walkers); ++i) {
        MovingChar* c =
            Passenger("walker" + std::to_string(i), engine::Vector3(-1.5f + 1.0f * static_cast<float>(i), 0.0f, 0.0f));
        c->status = walkers[i].status;
        c->currentNeed = walkers[i].need;
        made.push_back(c);
    }
    // The airport camera's zoom runs from size 5 to 20; 15 is where it starts.
    for (float size : {5.0f, 15.0f, 20.0f, 60.0f}) {
        SCOPED_TRACE(size);
        cam->orthographicSize = size;
        engine::Canvas cv(720, 1280);
        auto drawn = Draw(cv);
        std::set<uint32_t> colours;
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(SceneDrawings::StateOf(*made[i]), walkers[i].shown);
            auto it = drawn.find(made[i]->gameObject());
            ASSERT_NE(it, drawn.end());
            const engine::PixelRect r = it->second.rect;
            EXPECT_EQ(it->second.kind, engine::SceneDrawing::Kind::Figure);
            EXPECT_GE(r.h, 6);
            // The body, below the head, is the state's colour.
            const uint32_t body = cv.Pixel(r.x + r.w / 2, r.y + r.h - 2);
            const engine::Color want = SceneDrawings::ColorOf(walkers[i].shown);
            const engine::Color got = cv.PixelColor(r.x + r.w / 2, r.y + r.h - 2);
            EXPECT_NEAR(got.r, want.r, 0.01f);
            EXPECT_NEAR(got.g, want.g, 0.01f);
            EXPECT_NEAR(got.b, want.b, 0.01f);
            colours.insert(body);
        }
        EXPECT_EQ(colours.size(), made.size()) << "two states share a colour";
    }
}

TEST_F(SceneDrawingsTest, EachFacilityKindLiesOnItsFloorWithItsOwnPictureLevelAndText) {
    const GameDesignHolder& design = GameDesignHolder::Current();
    int placed = 0;
    std::vector<std::string> missing;
    std::vector<std::pair<passengerProcessorObj*, std::string>> facilities;
    for (int32_t type : {10001, 10002, 10003, 10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10014, 10015,
                         10016, 10017, 10018, 16001}) {
        SCOPED_TRACE(type);
        auto cfg = design.GetObjectConfig(type);
        auto lvCfg = design.GetObjectLevelConfig(type, 1);
        ASSERT_TRUE(cfg && lvCfg);
        engine::GameObject* go =
            engine::TemplateLibrary::Instantiate("Prefab/objects/obj_" + std::to_string(type) + "_1");
        ASSERT_NE(go, nullptr);
        auto* f = go->GetComponent<passengerProcessorObj>();
        ASSERT_NE(f, nullptr);
        f->cfg = cfg;
        f->lvCfg = lvCfg;
        // In a column down the middle of the view, a row each, near the camera's centre.
        go->transform()->SetPosition(engine::Vector3(type == 10008 ? 0.0f : -4.0f + 8.0f * (placed % 2), 0.0f,
                                                     -18.0f + 2.2f * static_cast<float>(placed)));
        const std::string picture = SceneDrawings::FacilityPicture(*f);
        EXPECT_EQ(picture, "scene/obj_" + std::to_string(type));
        if (!std::filesystem::exists(std::string(AIRLINE_CONTENT_DIR) + "/Pictures/" + picture + ".svg"))
            missing.push_back(picture);
        facilities.emplace_back(f, picture);
        ++placed;
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    // A locked slot has a picture of its own.
    auto* locked =
        engine::TemplateLibrary::Instantiate("Prefab/objects/locked_10001")->GetComponent<passengerProcessorObj>();
    locked->transform()->SetPosition(engine::Vector3(8.0f, 0.0f, 14.0f));
    EXPECT_EQ(SceneDrawings::FacilityPicture(*locked), "scene/locked");
    EXPECT_TRUE(std::filesystem::exists(std::string(AIRLINE_CONTENT_DIR) + "/Pictures/scene/locked.svg"));
    Frames(1);
    engine::Canvas cv(720, 1280);
#if AIRLINE_HAS_WINDOW
    // With the window's pictures, each is drawn from its own picture, not from the coloured plate.
    engine::DiskFileSystem disk;
    engine::PictureBook book(disk, std::string(AIRLINE_CONTENT_DIR) + "/Pictures",
                             std::make_unique<engine::SdlPictureDecoder>());
    auto drawn = Draw(cv, &book);
#else
    auto drawn = Draw(cv);
#endif
    for (const auto& [f, picture] : facilities) {
        SCOPED_TRACE(picture);
        engine::SceneDrawing d;
        ASSERT_TRUE(SceneDrawings::Describe(f->gameObject(), d));
        EXPECT_EQ(d.kind, engine::SceneDrawing::Kind::Ground);
        EXPECT_EQ(d.badge, "1");
        // The floor holds the facility's furniture: it is no mere point.
        EXPECT_GT(d.size.x, 0.5f);
        EXPECT_GT(d.size.z, 0.5f);
        auto it = drawn.find(f->gameObject());
        ASSERT_NE(it, drawn.end());
        EXPECT_TRUE(it->second.described);
#if AIRLINE_HAS_WINDOW
        EXPECT_TRUE(it->second.pictured);
#endif
    }
    engine::SceneDrawing d;
    ASSERT_TRUE(SceneDrawings::Describe(locked->gameObject(), d));
    EXPECT_TRUE(d.badge.empty()) << "a locked slot shows no level";
    EXPECT_LT(d.look.fill.a, 1.0f) << "a locked slot looks unlike a built one";
}

TEST_F(SceneDrawingsTest, AnAeroplaneIsDrawnAsOneTurnedWithItsHeading) {
    engine::GameObject* plane = engine::TemplateLibrary::Instantiate("Prefab/airPlane/obj_12001_1");
    ASSERT_NE(plane, nullptr);
    for (float yaw : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(yaw);
        plane->transform()->SetEulerAngles(engine::Vector3(0.0f, yaw, 0.0f));
        engine::SceneDrawing d;
        ASSERT_TRUE(SceneDrawings::Describe(plane, d));
        EXPECT_EQ(d.kind, engine::SceneDrawing::Kind::Ground);
        EXPECT_TRUE(d.raised) << "an aeroplane stands over its stand";
        EXPECT_EQ(d.picture, "scene/airplane");
        EXPECT_NEAR(std::fmod(d.yaw + 360.0f, 360.0f), yaw, 0.01f);
        EXPECT_FALSE(d.drawChildren) << "its parts are not drawn as boxes of their own";
    }
}

TEST_F(SceneDrawingsTest, TheTerminalsFloorAndZonesLieUnderItsDesksAndAQueueLeavesItsDeskInView) {
    const GameDesignHolder& design = GameDesignHolder::Current();
    // The floor's middle is nearer the camera than the desk, and the zone's too: flat things are
    // laid by size, the larger under the smaller, not by distance.
    auto* terminal = engine::GameObject::Create("terminal");
    auto part = [&](const char* name, engine::Vector3 at, float w, float depth) {
        auto* go = engine::GameObject::Create(name, terminal);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(engine::Vector3(w, 1.0f, depth));
        return go;
    };
    engine::GameObject* floor = part("floor", engine::Vector3(0.0f, 0.0f, -14.0f), 30.0f, 20.0f);
    engine::GameObject* zone = part("zone_checkin", engine::Vector3(0.0f, 0.0f, -12.0f), 10.0f, 8.0f);
    engine::GameObject* go = engine::TemplateLibrary::Instantiate("Prefab/objects/obj_10001_1");
    ASSERT_NE(go, nullptr);
    auto* desk = go->GetComponent<passengerProcessorObj>();
    desk->cfg = design.GetObjectConfig(10001);
    desk->lvCfg = design.GetObjectLevelConfig(10001, 1);
    go->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    // A walker in the desk's queue, a step in front of it.
    MovingChar* walker = Passenger("walker", engine::Vector3(0.0f, 0.0f, -11.8f));
    walker->status = MovingChar::CharStatus::inQueue;
    Frames(1);

    struct Part {
        engine::GameObject* object;
        std::string picture, caption;
    };
    for (const Part& p : {Part{floor, "scene/floor", ""}, Part{zone, "scene/zone_checkin", "zoneName_checkin"}}) {
        SCOPED_TRACE(p.picture);
        engine::SceneDrawing d;
        ASSERT_TRUE(SceneDrawings::Describe(p.object, d));
        EXPECT_EQ(d.kind, engine::SceneDrawing::Kind::Ground);
        EXPECT_EQ(d.picture, p.picture);
        EXPECT_TRUE(std::filesystem::exists(std::string(AIRLINE_CONTENT_DIR) + "/Pictures/" + p.picture + ".svg"));
        EXPECT_EQ(d.caption, p.caption.empty() ? "" : DesignText::Get(p.caption));
        EXPECT_NE(d.caption, p.caption.empty() ? "x" : p.caption) << "a zone shows its name's text";
    }
    engine::SceneDrawing t;
    EXPECT_FALSE(SceneDrawings::Describe(terminal, t)) << "the terminal itself is its parts";

    engine::Canvas cv(720, 1280);
    auto drawn = Draw(cv);
    ASSERT_TRUE(drawn.count(go) && drawn.count(floor) && drawn.count(zone) && drawn.count(walker->gameObject()));
    // The desk's plate shows over the floor and the zone: its own colour a little right of its middle
    // (clear of its caption and the walker before it).
    engine::SceneDrawing deskLook;
    ASSERT_TRUE(SceneDrawings::Describe(go, deskLook));
    const engine::PixelRect deskRect = drawn.at(go).rect;
    const engine::Color got = cv.PixelColor(deskRect.x + deskRect.w * 4 / 5, deskRect.y + deskRect.h * 3 / 4);
    EXPECT_NEAR(got.r, deskLook.look.fill.r, 0.02f);
    EXPECT_NEAR(got.g, deskLook.look.fill.g, 0.02f);
    EXPECT_NEAR(got.b, deskLook.look.fill.b, 0.02f);
    // The walker is smaller than the desk it queues at: shorter than the desk is wide, and far less of it.
    const engine::PixelRect w = drawn.at(walker->gameObject()).rect;
    EXPECT_GE(w.h, 6);
    EXPECT_LT(w.h, deskRect.w);
    EXPECT_LT(w.w * 2, deskRect.w);
    EXPECT_LT(w.w * w.h * 3, deskRect.w * deskRect.h);
}

}  // namespace
