// The camera image effects and light tweens as the parameters a renderer reads.
#include "support/EngineFrameTest.h"

#include "scene/AutoRotate.h"
#include "scene/effects/FastBlur.h"
#include "scene/effects/GradiantColorChange.h"
#include "scene/effects/HideAfterTime.h"
#include "gui/effects/ImageAutoShine.h"
#include "gui/effects/ObjectShine.h"
#include "gui/effects/ScaleShuriken.h"
#include "scene/effects/SpriteTweenAlpha.h"
#include "scene/effects/SpriteTweenColor.h"
#include "scene/effects/TweenLightIntensity.h"
#include "scene/effects/TweenLightRange.h"
#include "scene/effects/glowEffect.h"
#include "scene/effects/glowRTCam.h"
#include "gui/effects/spriteScroll.h"
#include "scene/effects/verticalFogUtil.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

#include <gtest/gtest.h>

// Builds objects carrying one effect component each, steps them with Frames and reads back what
// the effect left for a renderer: material floats, colours and matrices, light fields, batch
// values and global settings. Frame counts stand for time at 60 frames a second, with a few frames
// to spare where a value must have landed. Most fields are set before the first frame, and where a
// component must see them as it wakes, its object stays inactive until they are in place.
// RenderSettings is static and outlives a test, so TearDown puts back the two members that the
// tests here change.
class SceneEffectsTest : public EngineFrameTest {
protected:
    void TearDown() override {
        EngineFrameTest::TearDown();
        engine::RenderSettings::supportsImageEffects = true;
        engine::RenderSettings::globalColors.clear();
    }
};

TEST_F(SceneEffectsTest, FastBlurHoldsItsRadiusAndFeedsItsMaterial) {
    auto* blur = engine::GameObject::Create("cam")->AddComponent<FastBlur>();
    EXPECT_FALSE(blur->OnRenderImage()) << "without a shader the image passes unchanged";
    EXPECT_EQ(blur->curMaterial, nullptr);
    blur->curShader = "blur";
    // Each pair is the radius asked for and the radius kept: 70 comes down to 50, -3 comes up to
    // 0, and 20 lies inside the range and passes as it is. The frame in the loop lets the
    // component hold the value and copy it to its material before both are read.
    for (auto [set, held] : {std::pair{70.0f, 50.0f}, {-3.0f, 0.0f}, {20.0f, 20.0f}}) {
        blur->SetBlurRadius(set);
        Frames(1);
        EXPECT_FLOAT_EQ(blur->blurRadius, held) << set;
        EXPECT_FLOAT_EQ(blur->curMaterial->floats.at("_BlurRadius"), held);
    }
    // The test never sets this strength, so 2.2 is what the component supplies by itself.
    EXPECT_FLOAT_EQ(blur->curMaterial->floats.at("_fSampleStrength"), 2.2f);
    // No frame runs before the next check, so the material has to go during the disabling itself.
    blur->SetEnabled(false);
    EXPECT_EQ(blur->curMaterial, nullptr) << "released when disabled";

    // The flag is cleared before the component exists, so its first frame already finds image
    // effects unsupported and it switches itself off, even though it has a shader.
    engine::RenderSettings::supportsImageEffects = false;
    auto* off = engine::GameObject::Create("old phone")->AddComponent<FastBlur>();
    off->curShader = "blur";
    Frames(1);
    EXPECT_FALSE(off->enabled());
    EXPECT_EQ(off->curMaterial, nullptr) << "the image is never touched";
}

TEST_F(SceneEffectsTest, TweenLightIntensityAndRangeBlendHeldAndLandAtOnceWithoutTime) {
    // The factor is held to 0..1. Unheld, 1.3 would give 0.2 + 0.4 * 1.3 = 0.72 and -0.2 would
    // give 0.12; instead the ends 0.6 and 0.2 come back exactly.
    EXPECT_FLOAT_EQ(TweenLightIntensity::Blend(0.2f, 0.6f, 1.3f), 0.6f);
    EXPECT_FLOAT_EQ(TweenLightIntensity::Blend(0.2f, 0.6f, -0.2f), 0.2f);
    auto* go = engine::GameObject::Create("lamp");
    auto* light = engine::GameObject::Create("bulb", go)->AddComponent<engine::Light>();
    light->intensity = 0.8f;
    light->range = 10.0f;
    // A duration of zero finishes inside Begin: the target is applied and the tween disabled
    // before any frame runs.
    TweenLightIntensity* now = TweenLightIntensity::Begin(go, 0.0f, 0.3f);
    EXPECT_FLOAT_EQ(light->intensity, 0.3f) << "the light among the children takes the target at once";
    EXPECT_FALSE(now->enabled());
    // Begin takes its start from the light's present range, 10, so only the duration and the
    // target are passed.
    TweenLightRange* range = TweenLightRange::Begin(go, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(range->from, 10.0f);
    // Sixty frames are half of the two seconds: 10 + (4 - 10) * 0.5 = 7. One frame moves the range
    // by about 0.05, so the tolerance allows for a start that is a frame or so off.
    Frames(60);
    EXPECT_NEAR(light->range, 7.0f, 0.2f);
    // 130 frames in all exceed the 120 needed, so the range must rest exactly on its target.
    Frames(70);
    EXPECT_FLOAT_EQ(light->range, 4.0f);
    light->range = 6.0f;
    range->SetEndToCurrentValue();
    EXPECT_FLOAT_EQ(range->to, 6.0f);
}

TEST_F(SceneEffectsTest, GlowEffectHoldsItsFactorOrPulses) {
    auto* steady = engine::GameObject::Create("cam")->AddComponent<glowEffect>();
    EXPECT_FLOAT_EQ(steady->GlowFactor(), 1.0f) << "enabled without pulsing: the upper factor";
    steady->UpdateFadeIn(0.3f);
    EXPECT_FLOAT_EQ(steady->glowMat.floats.at("_GlowFactor"), 0.3f);

    auto* go = engine::GameObject::Create("pulse");
    // Inactive while it is set up, so that the component is first enabled with bBlink already
    // true; otherwise it would start as the steady kind above.
    go->SetActive(false);
    auto* pulse = go->AddComponent<glowEffect>();
    pulse->bBlink = true;
    go->SetActive(true);
    Frames(1);
    pulse->UpdateFadeIn(0.0f);
    Frames(1);
    EXPECT_GE(pulse->GlowFactor(), 0.5f) << "the pulse overwrites an explicit factor";
    // About one second after activation the pulse is at its upper factor, and the next 60 frames
    // bring it back to the lower one, so a full pulse takes about two seconds.
    Frames(59);
    EXPECT_NEAR(pulse->GlowFactor(), 1.0f, 0.05f);
    Frames(60);
    EXPECT_NEAR(pulse->GlowFactor(), 0.5f, 0.05f);
}

TEST_F(SceneEffectsTest, FogCornerRaysAndTheGlowCamera) {
    auto* go = engine::GameObject::Create("cam");
    auto* cam = go->AddComponent<engine::Camera>();
    // Half of 90 degrees has a tangent of 1, so at the far distance of 10 the view reaches 10 up
    // and down and 10 times the aspect to each side. That gives the plain numbers in the table
    // below.
    cam->fieldOfView = 90.0f;
    cam->nearClipPlane = 1.0f;
    cam->farClipPlane = 10.0f;
    auto* fog = go->AddComponent<verticalFogUtil>();
    Frames(1);
    // Masked, because only the bits the fog needs matter and the camera may carry others.
    EXPECT_EQ(cam->depthTextureMode & verticalFogUtil::kDepthMode, verticalFogUtil::kDepthMode);
    const glm::mat4 m = fog->fogMat.matrices.at("_FrustumCornersWS");
    const float a = cam->aspect();
    // Looking along +z: each corner ray reaches the far distance along its own direction.
    const float rows[4][3] = {{-a, 1, 1}, {a, 1, 1}, {a, -1, 1}, {-a, -1, 1}};
    // Each matrix row is one corner, in the order top left, top right, bottom right, bottom left.
    // glm indexes by column first, hence m[col][row]. The rays are not of unit length: their z is
    // the full 10, and the unused fourth column stays 0.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        for (int col = 0; col < 3; ++col) EXPECT_NEAR(m[col][row], rows[row][col] * 10.0f, 1e-4f);
        EXPECT_FLOAT_EQ(m[3][row], 0.0f);
    }

    auto* rt = engine::GameObject::Create("glowCam");
    auto* rtCam = rt->AddComponent<engine::Camera>();
    // Only the height is given; the width follows from the screen's shape: 512 * 1080 / 1920 =
    // 288.
    rtCam->targetTextureHeight = 512;
    auto* glow = rt->AddComponent<glowRTCam>();
    glow->bAdjustRatio = true;
    glow->glowColor = engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
    Frames(1);
    EXPECT_EQ(rtCam->targetTextureWidth, 288) << "fitted to the 1080 by 1920 screen";
    EXPECT_EQ(rtCam->replacementShader, glowRTCam::kShader);
    EXPECT_FLOAT_EQ(engine::RenderSettings::globalColors.at("_CustomGlowColor").g, 0.5f);
}

TEST_F(SceneEffectsTest, SpriteTweensDriveTheirRenderersOwnColour) {
    auto* go = engine::GameObject::Create("sign");
    auto* mesh = engine::GameObject::Create("quad", go)->AddComponent<engine::MeshRenderer>();
    mesh->material.colors["_Color"] = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    SpriteTweenAlpha* fade = SpriteTweenAlpha::Begin(go, 0.0f, 0.25f);
    EXPECT_FALSE(fade->enabled());
    const engine::Color c = mesh->material.colors.at("_Color");
    EXPECT_EQ(c, engine::Color(0.2f, 0.4f, 0.6f, 0.25f)) << "the alpha alone changes";
    EXPECT_EQ(SpriteTweenColor::Blend(engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1), 1.4f),
              engine::Color(1, 1, 1, 1));
    // The tint starts from the colour the fade left, including its alpha of 0.25, and 70 frames
    // carry it past its one second.
    SpriteTweenColor* tint = SpriteTweenColor::Begin(go, 1.0f, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(tint->from, c);
    Frames(70);
    EXPECT_EQ(mesh->material.colors.at("_Color"), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(SceneEffectsTest, ObjectShineSweepsItsCountThenStops) {
    // The sweep is not even: it climbs by 2 in the first half of its time and by 1.5 in the
    // second.
    struct Case {
        float t, factor;
    } cases[] = {{0.0f, -2.0f}, {0.25f, -1.0f}, {0.5f, 0.0f}, {1.0f, 1.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ObjectShine::SweepFactor(c.t), c.factor) << c.t;
    auto* go = engine::GameObject::Create("plane");
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    auto* shine = go->AddComponent<ObjectShine>();
    shine->f_duration = 0.5f;
    shine->f_interval = 1.0f;
    shine->RequestShine(2);
    Frames(15);  // half-way through the first sweep
    EXPECT_NEAR(mesh->material.floats.at("_percent"), 0.0f, 0.1f);
    // 75 frames are 1.25 s: the 0.5 s sweep is over and the one second pause after it still runs.
    // The parked value 3 lies beyond the sweep's end of 1.5.
    Frames(60);  // past the sweep: parked beyond its range
    EXPECT_FLOAT_EQ(mesh->material.floats.at("_percent"), 3.0f);
    // Two sweeps with their pauses need about 3 s. The far longer wait shows that the count stays
    // at 2.
    Frames(6 * 60);
    EXPECT_EQ(shine->shine_times, 2);
    EXPECT_TRUE(shine->Stopped()) << "two sweeps asked, two shown";
    const float parked = mesh->material.floats.at("_percent");
    Frames(60);
    EXPECT_FLOAT_EQ(mesh->material.floats.at("_percent"), parked) << "a stopped sweep leaves its last values";
    shine->RequestShine(0);
    EXPECT_TRUE(shine->Stopped()) << "0 sweeps means off";
}

// The UI sweep's values wait for the panel's first batch of its sprite; without a count it
// sweeps on. A scroll over a texture spans all of it; with no UI root particles keep their size.
TEST_F(SceneEffectsTest, UISweepsWaitForTheirBatchAndRunOnWithoutACount) {
    auto* panel = engine::GameObject::Create("panel")->AddComponent<engine::UIPanel>();
    engine::GameObject* badge = engine::GameObject::Create("badge", panel->gameObject());
    auto* sprite = badge->AddComponent<engine::UISprite>();
    auto* shine = badge->AddComponent<ImageAutoShine>();
    // Zero means no limit here, unlike ObjectShine's RequestShine(0), which switches the sweep
    // off.
    shine->n_ShineTimes = 0;
    engine::GameObject* strip = engine::GameObject::Create("strip", panel->gameObject());
    strip->AddComponent<engine::UITexture>();
    auto* scroll = strip->AddComponent<spriteScroll>();
    Frames(1);
    engine::UIDrawCall* dc = panel->FindDrawCall(sprite);
    ASSERT_TRUE(dc) << "made at the end of the first frame";
    EXPECT_FALSE(dc->dynamicMaterial.HasFloat("_percent")) << "the first frame's values are dropped";
    Frames(1);
    EXPECT_TRUE(dc->dynamicMaterial.HasFloat("_percent"));
    Frames(12 * 60);
    EXPECT_GE(shine->shine_times, 3);
    EXPECT_FALSE(shine->Stopped());
    engine::UIMaterial& stripBatch = panel->FindDrawCall(strip->GetComponent<engine::UITexture>())->dynamicMaterial;
    EXPECT_EQ(scroll->mOuterUV, (engine::Rect{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(stripBatch.GetFloat("_maxU"), 1.0f);
    EXPECT_FLOAT_EQ(stripBatch.GetFloat("_maxV"), 1.0f);
    engine::GameObject* fx = engine::GameObject::Create("fx");
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    auto* scale = fx->AddComponent<ScaleShuriken>();
    Frames(1);
    EXPECT_FLOAT_EQ(scale->fScale, 1.0f);
    EXPECT_FLOAT_EQ(ps->startSize, 1.0f);
}

TEST_F(SceneEffectsTest, GradiantColorChangeMovesOneChannelPerPhase) {
    auto* go = engine::GameObject::Create("sky");
    auto* mesh = go->AddComponent<engine::MeshRenderer>();
    mesh->material.colors["_Color1"] = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    auto* drift = go->AddComponent<GradiantColorChange>();
    drift->startColor = engine::Color(0.5f, 0.8f, 0.9f, 1.0f);  // the lowest channel sets the span
    Frames(1);
    EXPECT_FLOAT_EQ(drift->minChannelValue, 0.5f);
    // Green stays at 0.5 although startColor holds 0.8. At a quarter a second blue would climb
    // from 0.5 to 1 in two seconds, so the 150 frames reached below, 2.5 s, fall in the second
    // phase.
    Frames(59);  // about a second of the first phase: blue up by a quarter
    const engine::Color c = mesh->material.colors.at("_Color1");
    EXPECT_NEAR(c.b, 0.75f, 0.02f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    Frames(90);  // into the second phase: red down
    EXPECT_EQ(drift->currentChannel, 1);
    EXPECT_LT(mesh->material.colors.at("_Color1").r, 0.5f);
}

TEST_F(SceneEffectsTest, HideAfterTimeFadesThenRemovesItsObject) {
    auto* go = engine::GameObject::Create("toast");
    go->SetActive(false);
    auto* fade = go->AddComponent<engine::TweenAlpha>();
    fade->duration = 0.5f;
    auto* hide = go->AddComponent<HideAfterTime>();
    hide->duration = 1.0f;
    hide->ta = fade;
    // The handle turns false once the object is destroyed, so it can still be asked after the last
    // frames, when the raw pointers must no longer be used.
    engine::Handle<engine::GameObject> alive(go);
    go->SetActive(true);
    EXPECT_FALSE(fade->enabled()) << "the fade waits";
    Frames(30);
    EXPECT_TRUE(alive);
    EXPECT_FALSE(fade->enabled());
    // 70 frames pass the one second wait; the 40 after them reach about 1.8 s, beyond the wait
    // plus the 0.5 s fade.
    Frames(40);
    EXPECT_TRUE(fade->enabled()) << "fading after its second";
    Frames(40);
    EXPECT_FALSE(alive) << "gone once faded";
}

TEST_F(SceneEffectsTest, AutoRotateSpinsPulsesOrDrivesItsRigidBody) {
    auto* spin = engine::GameObject::Create("sun")->AddComponent<AutoRotate>();
    spin->speed = 30.0f;
    Frames(61);  // one second after its start
    EXPECT_NEAR(spin->transform()->eulerAngles().y, 30.0f, 1.0f);
    spin->Stop();
    Frames(30);
    EXPECT_NEAR(spin->transform()->eulerAngles().y, 30.0f, 1.0f) << "paused";
    spin->Play();
    // The pass raises the speed fivefold, 30 to 150, for 1.5 s, which is 90 frames; 95 are run to
    // be past it.
    spin->OnPlayerPass();
    EXPECT_FLOAT_EQ(spin->speed, 150.0f);
    Frames(95);
    EXPECT_FLOAT_EQ(spin->speed, 30.0f) << "back to its speed after 1.5 s";

    auto* pulse = engine::GameObject::Create("tile")->AddComponent<AutoRotate>();
    pulse->bPulseRotate = true;
    // The tile does not turn smoothly but jumps half a turn every 3 s. After 180 frames its clock
    // is still just short of that; three more cross it, and the clock starts again near zero.
    Frames(3 * 60);
    EXPECT_NEAR(pulse->transform()->eulerAngles().y, 0.0f, 1e-3f) << "not yet 3 s";
    Frames(3);
    EXPECT_NEAR(pulse->transform()->eulerAngles().y, 180.0f, 1e-2f);
    EXPECT_LT(pulse->timeSinceLastMove, 0.1f);

    auto* go = engine::GameObject::Create("wheel");
    auto* body = go->AddComponent<engine::Rigidbody>();
    auto* wheel = go->AddComponent<AutoRotate>();
    wheel->bRigidBody = true;
    wheel->speed = 2.0f;
    // The speed reaches the body's angular velocity about y as the same number, 2, with no
    // conversion.
    Frames(2);
    EXPECT_EQ(body->angularVelocity, engine::Vector3(0.0f, 2.0f, 0.0f));
}
