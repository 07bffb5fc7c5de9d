/*
 * Rotates a board through its textures on a timer and answers a tap with a toast and a sound.
 * Start shows the first picture; Update then adds frame time to timeShown and calls
 * SwitchBoardImage once switchDuration is reached. OnClick is reached in two ways: through the
 * operation exposed in Awake, and through tap_, which OnEnable arms and Update polls.
 */
#include "scene/AdvertiseBoard.h"

#include "app/App.h"
#include "assets/SoundControl.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/UIUtil.h"
#include "model/ModelContext.h"
#include "model/UserLookup.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PropertyBag.h"

#include <fmt/format.h>

void AdvertiseBoard::ReadProps(const engine::PropertyBag& p) {
    boardRenderer = p.Get<engine::MeshRenderer>("boardRenderer");
    textures = p.GetStrings("textures");
    switchDuration = p.GetFloat("switchDuration", switchDuration);
}

void AdvertiseBoard::Awake() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void AdvertiseBoard::Start() {
    // Starting at -1 lets the increment in SwitchBoardImage land on picture 0.
    curTextureId = -1;
    SwitchBoardImage();
}

void AdvertiseBoard::SwitchBoardImage() {
    ++curTextureId;
    // Wraps after the last picture: three textures give 0, 1, 2, 0. An empty list also ends at 0,
    // which the next check turns away.
    if (curTextureId >= static_cast<int32_t>(textures.size())) curTextureId = 0;
    // A missing picture leaves the clock run out, so the next frame passes it over.
    if (curTextureId >= static_cast<int32_t>(textures.size()) || textures[curTextureId].empty()) return;
    if (engine::MeshRenderer* r = boardRenderer.Get()) r->material.SetTexture("_MainTex", textures[curTextureId]);
    timeShown = 0.0f;
}

void AdvertiseBoard::OnEnable() { tap_.Arm(); }

void AdvertiseBoard::Update() {
    timeShown += engine::Time::deltaTime;
    if (timeShown >= switchDuration) SwitchBoardImage();
    if (tap_.Released(gameObject())) OnClick();
}

void AdvertiseBoard::OnClick() {
    if (auto user = UserLookup::Current()) {
        const int32_t level = user->GetContainerObjectUnlockedLevel(kBoardType);
        // The toast needs both a current user and a design row for the board's level; the sound
        // below depends on neither.
        if (auto row = GameDesignHolder::Current().GetObjectLevelConfig(kBoardType, level))
            UIUtil::ShowToast(
                ModelContext::Format(ModelContext::Text("advIncome"), {fmt::format("{}", row->effectParam)}));
    }
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play("snd_sceneObj_1", false, 1.0f);
}
