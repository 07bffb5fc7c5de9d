/*
 * Loads a recorded throw by its number and moves the die through it without physics. ReplayV2
 * waits for the file and then sets bReplaying; from there Update does the work, and at the end it
 * calls OnDiceAnimationDone on the board.
 */
#include "screens/map/diceReplay.h"

#include "app/App.h"
#include "assets/ResMgr.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "screens/map/DoRiVazuMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/fs/TextAsset.h"

diceReplay::diceReplay() {
    ExposeOperation("ReplayV2", [this](const engine::Variant& v) { ReplayV2(v.AsInt()); });
}

void diceReplay::Awake() { frameInterval = 1; }

engine::Task<void> diceReplay::ReplayV2(int32_t number) {
    auto user = UserLookup::Current();
    // Half the frames in power-saving mode: the throw lasts as long either way.
    frameInterval = user && user->viewUser && user->viewUser->bEnegryMode ? 6 : 3;
    const int32_t serial = ++replaySerial;
    engine::Handle<diceReplay> self(this);
    std::shared_ptr<engine::TextAsset> text;
    if (ResMgr* res = App::ResourceMgr())
        text = co_await res->LoadResAsync<engine::TextAsset>("dice/dice" + std::to_string(number),
                                                             ResMgr::AssetType::json);
    // During the wait the die may have been destroyed or a later ReplayV2 started; either way this
    // load must not touch the replay.
    if (!self || serial != replaySerial) co_return;
    auto data = text ? saveDiceData::FromJson(text->text()) : std::nullopt;
    if (!data) co_return;
    saveData = std::move(data);
    replayFrame = 0;
    bReplaying = true;
}

void diceReplay::Update() {
    if (!bReplaying || !saveData) return;
    const auto n = static_cast<int32_t>(saveData->posList.size());
    if (replayFrame < n) {
        engine::Transform* t = gameObject()->transform();
        t->SetLocalPosition(saveData->posList[replayFrame] + kOffset);
        t->SetLocalEulerAngles(saveData->rotList[replayFrame]);
    }
    // With 100 samples, a step of 3 shows 0, 3 up to 99 in 34 updates, and a step of 6 shows 0, 6
    // up to 96 in 17. An empty throw ends on its first update.
    replayFrame += frameInterval;
    if (replayFrame >= n) {
        bReplaying = false;
        if (DoRiVazuMgr::instance) DoRiVazuMgr::instance->OnDiceAnimationDone();
        gameObject()->SetActive(false);
    }
}
