#pragma once
// One standard row of the level preview: its text and go label, a done mark,
// and a tap that sends its message with the standard.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class LevelConditionItem : public engine::Component {
public:
    LevelConditionItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Init(const std::string& str, const std::string& go, int32_t data, bool done);
    void OnClick();
    void Check2ShowDone();

    std::string clickMsgName;
    engine::Handle<engine::UILabel> lb_text, lb_go;
    engine::Handle<engine::UISprite> sp_bg;
    engine::Handle<engine::GameObject> sp_done;
    int32_t param = 0;
    bool bDone = false;
};
