/*
 * Sets the look of the loading cover once, in Awake, from the state the change leads to and the
 * state it leaves. The parameter comes from the current LoadingFrame, so it must be set on the
 * frame before this view wakes. Without a frame or parameter the view keeps its normal background
 * and a hidden tip.
 */
#include "screens/activity/LoadingFrameWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "gui/GameStates.h"
#include "screens/activity/LoadingStateParam.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "screens/activity/LoadingFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {}  // namespace
const ViewNames LoadingFrameWrapper::kNames{{}, {}};

void LoadingFrameWrapper::ReadProps(const engine::PropertyBag& p) {
    bgSprite = p.Get<engine::UISprite>("bgSprite");
    tipLabel = p.Get<engine::UILabel>("tipLabel");
    dayPassGroup = p.GetObject("dayPassGroup");
}

void LoadingFrameWrapper::ShowTip() {
    engine::UILabel* tip = tipLabel.Get();
    if (!tip) return;
    tip->gameObject()->SetActive(true);
    // Tip keys count from 1, so the lower bound is 1 and the upper one is shifted too: ten tips
    // give the bounds 1 and 11.
    const int32_t n = engine::Random::Shared().Range(1, static_cast<int32_t>(GameConfig::tips.size()) + 1);
    tip->SetText(StringResMgr::Current().GetMutiText("tip_" + std::to_string(n)));
}

void LoadingFrameWrapper::Awake() {
    engine::UISprite* bg = bgSprite.Get();
    engine::UILabel* tip = tipLabel.Get();
    // Hidden first, so a tip appears only for the two target states that call ShowTip below.
    if (tip) tip->gameObject()->SetActive(false);
    if (bg) bg->color = normalBgColor;
    LoadingFrame* frame = LoadingFrame::instance;
    const std::shared_ptr<LoadingStateParam> param = frame ? frame->param : nullptr;
    if (!param) return;
    const int next = param->nextState;
    auto dark = [bg, tip] {
        if (bg) bg->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        if (tip) tip->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    };
    if (next == GameStateID::ST_BUILDING || next == GameStateID::ST_BATTLE) ShowTip();
    if (next == GameStateID::ST_BATTLE) {
        dark();
        return;
    }
    GameStates& states = GameStates::Get();
    if (states.ActiveStateId() == GameStateID::ST_SWITCHING) {
        dark();
        return;
    }
    const int left = states.OldActiveState();
    // Entering the building state from battle or login also starts the music; the earlier returns
    // for battle and switching leave the music alone.
    if (next == GameStateID::ST_BUILDING && (left == GameStateID::ST_BATTLE || left == GameStateID::ST_LOGIN)) {
        dark();
        if (SoundControl* snd = App::Instance() ? App::SndMgr() : nullptr) snd->PlayBkMusic("snd_bgm_1");
    }
}
