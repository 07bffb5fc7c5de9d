#pragma once
// One chat bubble: the speaker's passenger avatar and the line, the bubble
// growing with the line count.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
class UISprite;
class TweenPosition;
}  // namespace engine

class ScenarioItem : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Init(const std::string& msg, int npcId, bool bLeft);
    int TextHeight() const;
    int Height() const;

    engine::Handle<engine::UISprite> sp_bg;
    engine::Handle<engine::UILabel> lb_msg;
    engine::Handle<engine::UISprite> sp_avatar;
    int charCountPerLine = 20;
    engine::Handle<engine::TweenPosition> tp;
    int lineCount = 1;
};
