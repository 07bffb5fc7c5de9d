#pragma once
// One passenger review: text, avatar, route and the good mark; a tap opens
// the route's detail at the reviewed object.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class TweenAlpha;
class UILabel;
class UISprite;
}  // namespace engine
class ReviewConfig;

class ReviewItem : public engine::Component {
public:
    ReviewItem();
    void Awake() override;
    // `fadeDelay` below 0 refreshes without the fade's delay.
    void Refresh(int32_t reviewId, int32_t avatar, int32_t route, float fadeDelay = -1.0f);
    void OnClick();

    engine::Handle<engine::UILabel> lb_text, lb_route, lb_flight;
    engine::Handle<engine::UISprite> sp_avatar;
    engine::Handle<engine::GameObject> sp_good;
    engine::Handle<engine::TweenAlpha> ta_bg;
    int32_t routeId = 0;
    std::shared_ptr<ReviewConfig> cfg;
};
