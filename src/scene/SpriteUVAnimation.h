#pragma once
// A frame animation over the sprites of a SpriteInfo's atlas: the frames are
// the sprites whose names start with a prefix, in name order, at most one
// frame advance per engine frame.
#include "engine/core/Component.h"

#include <string>
#include <vector>

class SpriteInfo;

class SpriteUVAnimation : public engine::Component {
public:
    int32_t mFPS = 30;
    std::string mPrefix;
    bool mLoop = true;
    SpriteInfo* mSprite = nullptr;
    float mDelta = 0.0f;
    int32_t mIndex = 0;
    bool mActive = true;
    std::vector<std::string> mSpriteNames;

    int32_t frames() const { return static_cast<int32_t>(mSpriteNames.size()); }
    int32_t framesPerSecond() const { return mFPS; }
    void SetFramesPerSecond(int32_t fps) { mFPS = fps; }
    const std::string& namePrefix() const { return mPrefix; }
    void SetNamePrefix(const std::string& prefix);
    bool loop() const { return mLoop; }
    void SetLoop(bool on) { mLoop = on; }
    bool isPlaying() const { return mActive; }
    void RebuildSpriteList();
    void Reset();

    void Start() override { RebuildSpriteList(); }
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
