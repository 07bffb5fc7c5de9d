/*
 * Runs one card of the campaign board: how it looks on each side, its turn and its colour pulse.
 * Initialize sets the card up without any turn; afterwards Flip shows the reward at once and
 * starts the tween, whose end reaches OnFlipDone, where the reward is paid. The flag bFlipped
 * tells OnFlipDone which way the card turned, and bShowIcon keeps a card from being turned twice
 * the same way. Rewards are looked up in Commersial2Frame by the card's data value.
 */
#include "screens/activity/BingoItem.h"

#include "gui/UIUtil.h"
#include "model/Reward.h"
#include "screens/activity/Commersial2Frame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace {
void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

BingoItem::BingoItem() {
    ExposeOperation("OnFlipDone", [this](const engine::Variant&) { OnFlipDone(); });
    // ShowTweenColor passes this same name to Invoke, so the two strings have to stay equal.
    ExposeOperation("ShowTweenColorReverse", [this](const engine::Variant&) { ShowTweenColorReverse(); });
    ExposeOperation("Flip", [this](const engine::Variant&) { Flip(); });
}

void BingoItem::ReadProps(const engine::PropertyBag& p) {
    sp_frame = p.Get<engine::UISprite>("sp_frame");
    sp_lock = p.Get<engine::UISprite>("sp_lock");
    sp_bg = p.Get<engine::UISprite>("sp_bg");
    sp_icon = p.Get<engine::UISprite>("sp_icon");
    lb_count = p.Get<engine::UILabel>("lb_count");
    tw_flip = p.Get<engine::UITweener>("tw_flip");
    tw_color = p.Get<engine::UITweener>("tw_color");
    tw_icon = p.Get<engine::UITweener>("tw_icon");
}

void BingoItem::Start() {
    // A second hook would run OnFlipDone twice for one turn and pay the reward twice.
    if (hooked) return;
    hooked = true;
    if (engine::UITweener* t = tw_flip.Get()) {
        // The tween may finish after the card is gone, so the callback holds a handle and resolves
        // it at that moment instead of keeping a bare pointer.
        engine::Handle<BingoItem> self(this);
        t->onFinishedActions.push_back([self] {
            if (BingoItem* b = self.Get()) b->OnFlipDone();
        });
    }
}

void BingoItem::Initialize(int32_t value, bool faceUp, bool bonus) {
    data = value;
    bFlipped = faceUp;
    bSide = bonus;
    bShowIcon = false;
    // A card already face up is only drawn: neither the tween nor OnFlipDone runs, so restoring a
    // board pays nothing again.
    if (faceUp) {
        ShowFlipped();
        return;
    }
    // A reused card may have stopped partway through a turn, so the tween is put back to its start
    // and halted.
    if (engine::UITweener* t = tw_flip.Get()) {
        t->SetTweenFactor(0.0f);
        t->SetEnabled(false);
    }
    ShowNormal();
}

void BingoItem::ShowNormal() {
    SetShown(lb_count.Get(), false);
    if (engine::UISprite* icon = sp_icon.Get()) {
        icon->spriteName = bSide ? "icon_10012" : "icon_route";
        icon->SetDimensions(iconDimension, iconDimension);
    }
    if (engine::UISprite* bg = sp_bg.Get())
        bg->color = bSide ? engine::Color(0.7882f, 0.5529f, 0.8588f, 1.0f) : engine::Color(0.3632f, 0.716f, 1.0f, 1.0f);
    ShowLock(bSide);
}

void BingoItem::ShowFlipped() {
    // May be null; the card then shows an empty sprite name and "X0".
    const Reward* reward = Commersial2Frame::GetRewardByIdx(data);
    if (engine::UISprite* icon = sp_icon.Get()) {
        std::string name = reward ? UIUtil::GetRewardSpriteName(reward->rewardType, false) : std::string();
        if (reward && reward->rewardType == 1002) name += std::to_string(Commersial2Frame::TicketSurfix());
        icon->spriteName = name;
        icon->color = engine::Color::White();
        // Atlases carry no sprite sizes here: the icon fills the square its longer side fits.
        icon->SetDimensions(iconDimension, iconDimension);
    }
    if (engine::UILabel* l = lb_count.Get()) {
        l->SetText(std::string("X").append(std::to_string(reward ? reward->rewardCount : 0)));
        SetShown(l, true);
    }
    ShowLock(false);
    if (engine::UISprite* bg = sp_bg.Get()) bg->color = engine::Color(0.99215686f, 0.78431374f, 0.28627452f, 1.0f);
    bShowIcon = true;
}

void BingoItem::Flip() {
    // A card already showing its reward ignores further calls, so repeated taps cannot start a
    // second payout.
    if (bShowIcon) return;
    ShowFlipped();
    // Has to be set before the tween starts, since OnFlipDone returns early while it is false.
    // Without a tween, OnFlipDone is called directly so that the reward is still paid.
    bFlipped = true;
    bShowIcon = true;
    if (engine::UITweener* t = tw_flip.Get()) t->PlayForward();
    else OnFlipDone();
}

void BingoItem::FlipBack() {
    if (!bShowIcon) return;
    // Cleared before the reverse play, whose end also reaches OnFlipDone and must not pay.
    bFlipped = false;
    bShowIcon = false;
    if (engine::UITweener* t = tw_flip.Get()) t->PlayReverse();
    ShowNormal();
}

void BingoItem::OnFlipDone() {
    // Turning face down pays nothing.
    if (!bFlipped) return;
    Commersial2Frame* frame = Commersial2Frame::Instance;
    if (!frame) return;
    Commersial2Frame::GetItemReward(Commersial2Frame::GetRewardByIdx(data));
    // Comes after the card's own reward, so the board is checked with this card already paid.
    frame->CheckBigReward();
    if (bSide)
        if (engine::UITweener* t = tw_icon.Get()) {
            t->ResetToBeginning();
            t->PlayForward();
        }
}

void BingoItem::ShowTweenColor(int32_t idx) {
    engine::UITweener* t = tw_color.Get();
    if (!t) return;
    // Staggers the pulse along the line: place 3 waits 0.3 seconds, and with a tween of 0.2
    // seconds its reverse is due after 0.5.
    const float delay = static_cast<float>(idx) * 0.1f;
    t->SetTweenFactor(0.0f);
    t->delay = delay;
    t->ResetToBeginning();
    t->PlayForward();
    // Drops the reverse still pending from an earlier pulse, which would otherwise cut this one
    // short.
    CancelInvoke("ShowTweenColorReverse");
    Invoke("ShowTweenColorReverse", delay + t->duration);
}

void BingoItem::ShowTweenColorReverse() {
    if (engine::UITweener* t = tw_color.Get()) {
        // The forward delay would otherwise hold back the reverse as well.
        t->delay = 0.0f;
        t->PlayReverse();
    }
}

void BingoItem::ShowFrame(bool on) { SetShown(sp_frame.Get(), on); }
void BingoItem::ShowLock(bool on) { SetShown(sp_lock.Get(), on); }
