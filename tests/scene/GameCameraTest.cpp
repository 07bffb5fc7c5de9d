/*
 * Exercises GameCamera in four areas: switching behaviours, forwarding the orthographic size,
 * converting between world and screen, and clipping. The first test builds its own GameCamera and
 * binds the engine camera by hand. The others go through the fixture's gameCam(), which works on
 * engineCam, so settings made on engineCam shape its answers. The conversion checks are round
 * trips: a world point is projected, taken back, and compared with where it started.
 */
#include "SceneCameraFixture.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace {
// A behaviour that writes down what the game camera calls.
class RecordingAI : public CameraAI {
public:
    RecordingAI(int32_t id, GameCamera* cam, std::vector<std::string>* log) : CameraAI(id, cam), log(log) {}
    void Active(const CameraAIParam&) override { log->push_back("Active " + std::to_string(id)); }
    void DeActive() override { log->push_back("DeActive " + std::to_string(id)); }
    void LateUpdate() override { log->push_back("LateUpdate " + std::to_string(id)); }
    std::vector<std::string>* log;
};
}  // namespace

TEST_F(SceneCameraTest, GameCameraActivatesBehavioursByIdAndStepsOnlyWithAnEnabledCamera) {
    // Declared before gc so that it is destroyed after it: the behaviours registered in gc keep a
    // raw pointer to this vector.
    std::vector<std::string> log;
    GameCamera gc;
    EXPECT_TRUE(gc.RegisterAI(std::make_unique<RecordingAI>(7, &gc, &log)));
    EXPECT_TRUE(gc.RegisterAI(std::make_unique<RecordingAI>(8, &gc, &log)));
    EXPECT_FALSE(gc.RegisterAI(std::make_unique<RecordingAI>(7, &gc, &log))) << "an id is registered once";
    EXPECT_FALSE(gc.RegisterAI(nullptr));
    CameraAIParam p;
    gc.ActiveCameraAI(7, p);
    gc.ActiveCameraAI(7, p);  // the active one again: DeActive, then Active
    gc.UpdateCameraAI(8, p);  // not active: nothing
    gc.ActiveCameraAI(99, p);  // unknown: the active one stays
    gc.LateUpdate();  // no engine camera bound
    gc.SetCamera(engineCam);
    gc.LateUpdate();
    engineCam->SetEnabled(false);
    gc.LateUpdate();
    engineCam->SetEnabled(true);
    gc.ActiveCameraAI(8, p);
    // Updating the active behaviour calls its Active again with no DeActive first, which gives the
    // second "Active 8" below.
    gc.UpdateCameraAI(8, p);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Active 7", "DeActive 7", "Active 7", "LateUpdate 7", "DeActive 7", "Active 8",
                                        "Active 8"}));
    gc.Release();
    EXPECT_TRUE(gc.camAIMap().empty());
    EXPECT_EQ(gc.camera(), nullptr);
    gc.LateUpdate();
    // Still the seven entries compared above: Release logs no DeActive for behaviour 8, and the
    // LateUpdate after it reaches nobody.
    EXPECT_EQ(log.size(), 7u);
}

TEST_F(SceneCameraTest, GameCameraSizeReachesTheAttachedCamera) {
    auto* ui = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    gameCam().SetOrthographicSize(9.0f);
    EXPECT_FLOAT_EQ(ui->orthographicSize, 5.0f) << "nothing attached yet";
    // From here a size call writes both cameras.
    gameCam().SetAttachedUICamera(ui);
    gameCam().SetOrthographicSize(11.0f);
    EXPECT_FLOAT_EQ(engineCam->orthographicSize, 11.0f);
    EXPECT_FLOAT_EQ(ui->orthographicSize, 11.0f);
}

TEST_F(SceneCameraTest, GameCameraScreenPointsAndRaysMeetTheWorldPoint) {
    const engine::Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 3.0f}, {-7.0f, 2.0f, -4.0f}};
    for (bool ortho : {true, false}) {
        engineCam->orthographic = ortho;
        for (const auto& w : points) {
            SCOPED_TRACE(testing::Message()
                         << (ortho ? "orthographic " : "perspective ") << w.x << "," << w.y << "," << w.z);
            const engine::Vector3 s = gameCam().WorldToScreenPoint(w);
            const engine::Ray r = gameCam().ScreenPointToRay(engine::Vector3(s.x, s.y, 0.0f));
            // With a unit direction the dot product is how far along the ray w lies, so onRay is
            // the point of the ray's line nearest to w.
            const engine::Vector3 onRay = r.GetPoint(glm::dot(w - r.origin, r.direction));
            EXPECT_LT(glm::length(onRay - w), 1e-3f);
            // Here s keeps the depth that WorldToScreenPoint put in z, which singles out one point
            // along the line of sight.
            EXPECT_LT(glm::length(gameCam().ScreenToWorldPoint(s) - w), 1e-3f);
        }
    }
    // The look-at point is the centre of the screen.
    const engine::Vector3 c = gameCam().WorldToScreenPoint(engine::Vector3(0.0f));
    // Half of a 1080 by 1920 screen; z is the depth in world units, about 28.28. The loop's last
    // pass left the camera in perspective.
    EXPECT_NEAR(c.x, 540.0f, 1e-2f);
    EXPECT_NEAR(c.y, 960.0f, 1e-2f);
    EXPECT_NEAR(c.z, std::sqrt(800.0f), 1e-3f);
}

TEST_F(SceneCameraTest, GameCameraClipCodesAndBoxVisibility) {
    engineCam->orthographic = false;
    engineCam->nearClipPlane = 1.0f;
    engineCam->farClipPlane = 50.0f;
    // Viewport x and y run from 0 to 1 across the view and z is the depth, so a point can be put
    // on a chosen side of a clip limit. The projection must be set before this is called.
    auto along = [&](float vx, float vy, float z) {
        return gameCam().ViewportToWorldPoint(engine::Vector3(vx, vy, z));
    };
    struct Case {
        engine::Vector3 at;
        int32_t code;
    } cases[] = {
        {along(0.5f, 0.5f, 10.0f), GameCamera::CLIP_NONE},
        {along(-0.2f, 0.5f, 10.0f), GameCamera::CLIP_LEFT},
        {along(1.2f, 1.3f, 10.0f), GameCamera::CLIP_RIGHT | GameCamera::CLIP_TOP},
        {along(0.5f, -0.1f, 60.0f), GameCamera::CLIP_BOTTOM | GameCamera::CLIP_FAR},
        {along(0.5f, 0.5f, 0.5f), GameCamera::CLIP_NEAR},
    };
    // Codes combine as bits: x 1.2 and y 1.3 both exceed 1, giving right and top together, while y
    // -0.1 at depth 60 is below the view and past the far plane at 50.
    for (const auto& c : cases) EXPECT_EQ(gameCam().ClipWorldPos(c.at), c.code);
    const engine::Vector3 right = engineCam->transform()->right();
    const engine::Vector3 mid = along(0.5f, 0.5f, 10.0f), leftEdge = along(0.0f, 0.5f, 10.0f);
    EXPECT_TRUE(gameCam().IsAABBVisible(engine::Bounds(mid, engine::Vector3(1.0f))));
    EXPECT_TRUE(gameCam().IsAABBVisible(engine::Bounds(leftEdge, engine::Vector3(1.0f)))) << "straddles the left edge";
    EXPECT_FALSE(gameCam().IsAABBVisible(engine::Bounds(leftEdge - right * 20.0f, engine::Vector3(1.0f))));
    // The box sits at the centre of the view, yet its zero height alone makes the answer false.
    EXPECT_FALSE(gameCam().IsAABBVisible(engine::Bounds(mid, engine::Vector3(1.0f, 0.0f, 1.0f)))) << "a flat box";
}
