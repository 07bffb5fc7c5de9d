#pragma once
// One poster of a carousel: its background, main picture and title play an
// entrance whenever it becomes the current page; a swipe turns pages.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine
class QuickIntMsgItem;
class UIMaskAnim;
class UIPosterMgr;

class UIDynamicPoster : public engine::Component {
public:
    engine::Handle<engine::GameObject> go_Bg, go_Main, go_Title;
    engine::Handle<QuickIntMsgItem> msgItem;
    engine::Handle<engine::UILabel> lb_info;
    engine::Handle<engine::UISprite> sp_icon;
    engine::Handle<engine::UITexture> sp_bg;
    engine::Handle<engine::TweenPosition> tp_Bg;
    engine::Handle<engine::TweenScale> ts_Bg;
    engine::Handle<engine::TweenPosition> tp_Main;
    engine::Handle<UIMaskAnim> ma_Main;
    engine::Handle<engine::TweenPosition> tp_Title;
    engine::Handle<engine::TweenAlpha> ta_Title;
    engine::Handle<engine::UILabel> lb_deco;
    int32_t posterType = 0;
    engine::Handle<UIPosterMgr> posterMgr;

    UIDynamicPoster();
    void Play();
    void Reset();
    void OnDragEnd();
    void OnClick();

    void Awake() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
