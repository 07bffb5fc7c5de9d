#include "SceneCameraFixture.h"

#include "scene/camera/MapCamAI.h"
#include "scene/camera/MapCamAIParam.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace {
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, const char* what) {
    EXPECT_LT(glm::length(a - b), 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}
}  // namespace

TEST_F(SceneCameraTest, NormalCamAIZoomGlidesEndWithPositionAndSizeBothArrived) {
    struct Case {
        const char* name;
        engine::Vector2 dis;
        float size;
    } cases[] = {
        {"a facility tap: glide and zoom to 5", {4.0f, 6.0f}, 5.0f},
        {"to the size it has: the zoom arrives at once, the glide goes on", {4.0f, 6.0f}, 15.0f},
        {"a short way and a long zoom", {0.1f, 0.0f}, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Activate();
        const engine::Vector3 start = gameCam().Position();
        ai().AutoMoveAndZoom(c.dis, c.size);
        int frames = 0;
        while (ai().AutoMoveFlag && frames < 200) Frame(), ++frames;
        EXPECT_FALSE(ai().AutoMoveFlag);
        ExpectNear(gameCam().Position(), start + engine::Vector3(c.dis.x, 0.0f, c.dis.y), "glide end");
        EXPECT_FLOAT_EQ(gameCam().OrthographicSize(), c.size);
        // Closing the detail plays it backwards to where the camera was.
        ai().AutoMoveAndZoomInverse();
        frames = 0;
        while (ai().AutoMoveFlag && frames < 200) Frame(), ++frames;
        ExpectNear(gameCam().Position(), start, "inverse end");
        EXPECT_FLOAT_EQ(gameCam().OrthographicSize(), 15.0f);
    }
}

TEST_F(SceneCameraTest, NormalCamAIInverseGlideWithNothingToUndoIsIgnored) {
    Frame();  // the bound follows the camera's height
    const engine::Vector3 start = gameCam().Position();
    ai().AutoMoveAndZoomInverse();
    EXPECT_FALSE(ai().AutoMoveFlag) << "with no zoom glide before it, the camera would be held in the glide";
    Frame(5);
    ExpectNear(gameCam().Position(), start, "camera");
    // A second inverse after one that undid a glide is ignored too; pans work again at once.
    ai().AutoMoveAndZoom({2.0f, 0.0f}, 5.0f);
    Frame(30);
    ai().AutoMoveAndZoomInverse();
    Frame(30);
    ai().AutoMoveAndZoomInverse();
    EXPECT_FALSE(ai().AutoMoveFlag);
    ai().CamMove({1.0f, 0.0f});
    EXPECT_TRUE(ai().moving);
}

TEST_F(SceneCameraTest, NormalCamAIPanBeyondTheBoundWeakensAndStops) {
    Frame();  // the bound follows the camera's height
    const engine::Rect b = ai().cameraBaseBound;
    struct Case {
        float outside;  // look-at point beyond the left edge
        float request;  // x of the pan request
        float factor;  // of the normal pan
    } cases[] = {
        {0.0f, -1.0f, 1.0f}, {5.0f, -1.0f, 0.25f}, {10.0f, -1.0f, 0.0f}, {12.0f, -1.0f, 0.0f}, {5.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outside << " outside, request " << c.request);
        gameCam().SetPosition(kRest + engine::Vector3(b.x - c.outside, 0.0f, 0.0f));
        ai().CamMove({c.request, 0.0f});
        EXPECT_NEAR(ai().targetPos.x - gameCam().Position().x, c.request * 3.0f * c.factor, 1e-4f);
        ai().moving = false;
    }
}

// The bound grows as the camera comes down: k = 1 - s x sqrt(|y - 230| / 230), about 1.9825 at
// height 8 and 1.9325 at 30, where x runs from about -43.99 to 13.99 and z from -53.31 to 43.31.
TEST_F(SceneCameraTest, NormalCamAIBoundScalesWithTheCameraHeight) {
    struct Case {
        float height, k;
    } cases[] = {{8.0f, 1.98245f}, {20.0f, 1.95553f}, {30.0f, 1.93250f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        gameCam().SetPosition(engine::Vector3(0.0f, c.height, -c.height));
        Frame();
        ASSERT_NEAR(gameCam().Position().y, c.height, 1e-4f) << "inside the height band: no spring";
        const engine::Rect b = ai().cameraBaseBound;
        const float k = c.k;
        // Scaled about the centre of the airport's own bound: from (-30, -30), 30 wide and 50 deep.
        EXPECT_NEAR(b.width, 30.0f * k, 2e-3f);
        EXPECT_NEAR(b.x + b.width / 2.0f, -15.0f, 1e-3f);
        EXPECT_NEAR(b.y + b.height / 2.0f, -5.0f, 1e-3f);
        if (c.height == 30.0f) {
            EXPECT_NEAR(b.x, -43.99f, 0.01f);
            EXPECT_NEAR(b.x + b.width, 13.99f, 0.01f);
            EXPECT_NEAR(b.y, -53.31f, 0.01f);
            EXPECT_NEAR(b.y + b.height, 43.31f, 0.01f);
        }
    }
}

TEST_F(SceneCameraTest, NormalCamAISpringsBackIntoTheBoundAndTheHeightBand) {
    Frame();
    const engine::Rect b = ai().cameraBaseBound;
    const float dt = 1.0f / 60.0f;
    struct Case {
        const char* name;
        float lookAtX;
        float speed;  // along x in units per second, first frame
    } cases[] = {{"2 beyond the right edge", b.x + b.width + 2.0f, -14.0f},
                 {"just beyond the left edge: the least speed", b.x - 0.01f, 0.5f},
                 {"inside", 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameCam().SetPosition(engine::Vector3(c.lookAtX, 20.0f, -20.0f));
        Frame();
        EXPECT_NEAR(gameCam().Position().x - c.lookAtX, c.speed * dt, 1e-3f);
    }
    // Below the band: back along the view axis at 6 per unit missing, ending exactly at 8.
    gameCam().SetPosition(engine::Vector3(0.0f, 6.0f, -6.0f));
    Frame();
    EXPECT_NEAR(glm::length(gameCam().Position() - engine::Vector3(0.0f, 6.0f, -6.0f)), 12.0f * dt, 1e-3f);
    Frame(600);
    EXPECT_NEAR(gameCam().Position().y, 8.0f, 1e-4f);
    ExpectNear(ai().GetCameraLookAt(), engine::Vector3(0.0f), "the look-at point stays");
}

TEST_F(SceneCameraTest, NormalCamAIFollowsAnObjectUntilTheTraceStops) {
    auto* walker = engine::GameObject::Create("walker");
    walker->transform()->SetPosition(engine::Vector3(3.0f, 0.0f, 0.0f));
    ai().AutoMoveCam2TraceTransform(walker);
    Frame(60);
    EXPECT_TRUE(ai().AutoMoveFlag) << "following never ends by itself";
    walker->transform()->SetPosition(engine::Vector3(-4.0f, 0.0f, 2.0f));
    Frame(90);
    ai().StopAutoMoveTrace();
    Frame(60);
    EXPECT_FALSE(ai().AutoMoveFlag);
    EXPECT_LT(glm::length(ai().GetCameraLookAt() - engine::Vector3(-4.0f, 0.0f, 2.0f)), 0.3f);
}

TEST_F(SceneCameraTest, MapCamAIIsPerspectiveAndGlidesATwentiethAFrame) {
    auto* mapGo = engine::GameObject::Create("Camera");
    auto* mapCam = mapGo->AddComponent<engine::Camera>();
    gameCam().SetCamera(mapCam);
    MapCamAIParam p;
    p.positon = engine::Vector3(-499.0f, 9.0f, -0.5f);
    p.rotation = engine::Rotation::Euler(engine::Vector3(90.0f, 0.0f, 0.0f));
    p.minSize = 4;
    p.middleSize = 5;
    p.maxSize = 10;
    p.moveSpeed = 3;
    p.movingIn = false;
    gameCam().ActiveCameraAI(CameraAIID::CA_MAP, p);
    auto* map = dynamic_cast<MapCamAI*>(gameCam().cameraAI);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(mapCam->orthographic);
    EXPECT_FLOAT_EQ(mapCam->orthographicSize, 5.0f);
    map->AutoMoveCam({1.0f, 0.0f}, false);
    Frame();
    EXPECT_NEAR(mapGo->transform()->position().x, -499.0f + 0.05f, 1e-4f);
    // An airport record is refused: the behaviour keeps its settings.
    NormalCamAIParam wrong;
    wrong.middleSize = 12;
    map->Active(wrong);
    EXPECT_FLOAT_EQ(mapCam->orthographicSize, 5.0f);
}

// The selection layer is the scene's layer of that name; names and numbers go both ways.
TEST(SceneLayers, TheSelectionLayerIsTheLayerNamedSelection) {
    EXPECT_EQ(GroundCamAI::SelectionLayer, engine::LayerMask::NameToLayer("Selection"));
    const struct {
        const char* name;
        int32_t layer;
    } cases[] = {{"Default", 0}, {"Ground", 7}, {"Passenger", 9}, {"Selection", 12}, {"Nowhere", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::LayerMask::NameToLayer(c.name), c.layer) << c.name;
        if (c.layer >= 0) { EXPECT_EQ(engine::LayerMask::LayerToName(c.layer), c.name); }
    }
    EXPECT_EQ(engine::LayerMask::GetMask("Selection"), 1 << 12);
    EXPECT_EQ(engine::LayerMask::GetMask("Nowhere"), 0);
}
