#pragma once
// The speech bubble of the collectible object on the board: a line of dialogue,
// the speaker's avatar and a bounce of its background.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class UILabel;
class UISprite;
class TweenScale;
}  // namespace engine

class CityEventDlgBubble : public engine::Component {
public:
    engine::Handle<engine::UILabel> lb_dlg;
    engine::Handle<engine::TweenScale> ts_bg;
    engine::Handle<engine::UISprite> sp_avatar;

    void ReadProps(const engine::PropertyBag& p) override;
    void SetText(const std::string& text, const std::string& avatar);
};
