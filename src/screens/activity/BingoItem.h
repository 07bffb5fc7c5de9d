#pragma once
// One cell of the campaign card board: face down (a bonus card locked), or face
// up with its reward; it turns with a scale tween and pulses with a colour tween.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine

class BingoItem : public engine::Component {
public:
    BingoItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;

    void Initialize(int32_t value, bool faceUp, bool bonus);
    void ShowNormal();
    void ShowFlipped();
    void Flip();
    void FlipBack();
    // The turn tween ended: a card now face up pays its reward and the board is checked.
    void OnFlipDone();
    // The colour pulse of the card at place `idx` (0 to 4) of its line.
    void ShowTweenColor(int32_t idx);
    void ShowTweenColorReverse();
    void ShowFrame(bool on);
    void ShowLock(bool on);
    int32_t Data() const { return data; }

    engine::Handle<engine::UISprite> sp_frame;
    engine::Handle<engine::UISprite> sp_lock;
    engine::Handle<engine::UISprite> sp_bg;
    engine::Handle<engine::UISprite> sp_icon;
    engine::Handle<engine::UILabel> lb_count;
    engine::Handle<engine::UITweener> tw_flip;
    engine::Handle<engine::UITweener> tw_color;
    engine::Handle<engine::UITweener> tw_icon;

    int32_t data = 0;
    bool bFlipped = false;
    bool bShowIcon = false;
    bool bSide = false;
    int32_t iconDimension = 40;

private:
    bool hooked = false;
};
