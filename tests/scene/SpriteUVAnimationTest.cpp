/*
 * Steps an engine on virtual time and checks which atlas sprite an animation shows, and what that
 * does to the material and the object's size. Start builds the engine, an atlas and one animated
 * object; a test then sets the speed on anim, calls Step, and reads the outcome from sprite, anim
 * and renderer. Start has to come first in a test, since the pointers are null until then.
 */
#include "scene/SpriteInfo.h"
#include "scene/SpriteUVAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UIAtlas.h"

#include <gtest/gtest.h>

#include <memory>

class SpriteUVAnimationTest : public ::testing::Test {
protected:
    void Start(int32_t frameRate) {
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 1, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        eng = std::make_unique<engine::Engine>(source);
        engine::Time::targetFrameRate = frameRate;  // the engine starts at 60
        auto* atlasGo = engine::GameObject::Create("atlas");
        atlas = atlasGo->AddComponent<engine::UIAtlas>();
        atlas->texture = "fx_atlas";
        atlas->textureSize = engine::Vector2(256.0f, 128.0f);
        // Atlas order is not name order; "other" is no frame of the "a" prefix.
        atlas->spriteList = {{"a2", {64, 0, 32, 32}},
                             {"a0", {0, 0, 32, 64}},
                             {"other", {0, 64, 16, 16}},
                             {"a3", {96, 0, 32, 32}},
                             {"a1", {32, 0, 32, 32}}};
        auto* go = engine::GameObject::Create("fx");
        renderer = go->AddComponent<engine::MeshRenderer>();
        sprite = go->AddComponent<SpriteInfo>();
        sprite->mAtlas = atlas;
        sprite->mSpriteName = "a0";
        anim = go->AddComponent<SpriteUVAnimation>();
        anim->mPrefix.assign(1, 'a');
    }
    void TearDown() override {
        eng.reset();
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
    engine::UIAtlas* atlas = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    SpriteInfo* sprite = nullptr;
    SpriteUVAnimation* anim = nullptr;
};

TEST_F(SpriteUVAnimationTest, SpriteUVAnimationFrameAtGivenTimes) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        Start(60);
        anim->mFPS = 8;  // one frame per 0.125 s; engine frames of 1/60 s
        anim->mLoop = loop;
        // With 0.125 s a sprite, frame 7 is at 0.117 s and frame 8 at 0.133 s, so a1 appears at 8.
        // The time left over is carried on: a3 is due at 0.375 s and shows by frame 23 (0.383 s),
        // while restarting from zero at a change would delay it to 24. A single run still counts
        // as playing on a3 and ends when the next change falls due.
        struct Case {
            int frame;  // engine frames stepped so far
            const char* sprite;
            bool playing;
        } cases[] = {{1, "a0", true},
                     {7, "a0", true},
                     {8, "a1", true},
                     {15, "a1", true},
                     {16, "a2", true},
                     {23, "a3", true},
                     {31, loop ? "a0" : "a3", loop}};
        int stepped = 0;
        for (const auto& c : cases) {
            while (stepped < c.frame) eng->Step(), ++stepped;
            EXPECT_EQ(sprite->mSpriteName, c.sprite) << "after " << c.frame << " frames";
            EXPECT_EQ(anim->isPlaying(), c.playing) << "after " << c.frame << " frames";
        }
        EXPECT_EQ(anim->mSpriteNames, (std::vector<std::string>{"a0", "a1", "a2", "a3"}));
        // Ends this pass's engine before the next Start, which would otherwise build the new one
        // while the old one is alive. After the last pass the framework calls TearDown again and
        // finds eng empty.
        TearDown();
    }
}

TEST_F(SpriteUVAnimationTest, SpriteUVAnimationAdvancesAtMostOneFrameAnEngineFrameAndShowsTheSprite) {
    Start(10);  // 0.1 s engine frames
    anim->mFPS = 30;
    eng->Step();
    eng->Step();
    EXPECT_EQ(anim->mIndex, 2) << "one frame per engine frame, not three";
    // The material shows a2's rectangle of the atlas; the object takes its size (640 pixels a unit).
    const auto* tex = renderer->material.GetTexture("_MainTex");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->key, "fx_atlas");
    EXPECT_EQ(sprite->mSpriteName, "a2");
    EXPECT_FLOAT_EQ(tex->scale.x, 32.0f / 256.0f);
    EXPECT_FLOAT_EQ(tex->offset.x, 64.0f / 256.0f);
    // Atlas rectangles are measured from the top and texture offsets from the bottom: a2 has y 0
    // and height 32, so the offset is 1 - 32/128 = 0.75.
    EXPECT_FLOAT_EQ(tex->offset.y, 1.0f - 32.0f / 128.0f);
    EXPECT_FLOAT_EQ(sprite->transform()->localScale().x, 32.0f / 640.0f);
}
