/*
 * Steps a SpriteInfo through a sorted list of sprite names on unscaled time, so a changed time
 * scale does not affect the animation. The list is built at Start and again when the prefix
 * changes.
 */
#include "scene/SpriteUVAnimation.h"

#include "scene/SpriteInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIAtlas.h"

#include <algorithm>

void SpriteUVAnimation::ReadProps(const engine::PropertyBag& p) {
    mFPS = p.GetInt("mFPS", mFPS);
    mPrefix = p.GetString("mPrefix", mPrefix);
    mLoop = p.GetBool("mLoop", mLoop);
}

void SpriteUVAnimation::SetNamePrefix(const std::string& prefix) {
    if (prefix == mPrefix) return;
    mPrefix = prefix;
    RebuildSpriteList();
}

void SpriteUVAnimation::RebuildSpriteList() {
    if (!mSprite) mSprite = gameObject()->GetComponent<SpriteInfo>();
    mSpriteNames.clear();
    if (mSprite && mSprite->atlas()) {
        for (const auto& s : mSprite->atlas()->spriteList)
            if (mPrefix.empty() || s.name.rfind(mPrefix, 0) == 0) mSpriteNames.push_back(s.name);
        // Plain string order puts "a10" before "a2", so frame numbers need leading zeros.
        std::sort(mSpriteNames.begin(), mSpriteNames.end());
    }
}

void SpriteUVAnimation::Reset() {
    mActive = true;
    mIndex = 0;
    if (mSprite && !mSpriteNames.empty()) mSprite->SetSpriteName(mSpriteNames[0]);
}

void SpriteUVAnimation::Update() {
    if (!mActive || mSpriteNames.size() < 2 || mFPS <= 0) return;
    mDelta += engine::Time::unscaledDeltaTime;
    const float period = 1.0f / static_cast<float>(mFPS);
    if (mDelta <= period) return;
    // The remainder is kept, so time beyond one period counts towards the following updates.
    mDelta -= period;
    if (++mIndex >= frames()) {
        mIndex = 0;
        // Without looping the last frame stays on show, since no sprite is set once `mActive` is
        // false.
        mActive = mLoop;
    }
    if (mActive && mSprite) mSprite->SetSpriteName(mSpriteNames[static_cast<std::size_t>(mIndex)]);
}
