/*
 * Spins three columns of picture tiles downward, stops one per press and counts how many stopped
 * on the goal. Init deals the pictures, the first CheckButtonClick starts the reels, and each
 * later one marks the next column for Update to halt when a tile crosses the lower edge.
 * StopColumn notes the picture in the window, and after the third column a delayed Check stores
 * the count in BargainFrame and sends the close message. Sprites and tileData share an index, so
 * the picture counted is the one drawn.
 */
#include "screens/map/BargainFrameWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/ViewRefs.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/UserLookup.h"
#include "screens/map/BargainFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }

// A picture id as its sprite: the coin for none, else its icon.
void ShowPicture(engine::UISprite* s, int32_t id) {
    if (!s) return;
    if (id > 0) {
        s->atlas = "Atlas/common";
        s->spriteName = "icon_" + std::to_string(id);
    } else {
        s->atlas = "Atlas/Custom";
        s->spriteName = "coin";
    }
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kBargainFrameWrapperOperations[] = {
    "Init",
    "CheckButtonClick",
    "Check",
};
}  // namespace
const ViewNames BargainFrameWrapper::kNames{kBargainFrameWrapperOperations, {}};

BargainFrameWrapper::BargainFrameWrapper() {
    ExposeOperation("Init", [this](const engine::Variant& v) { Init(v.AsInt()); });
    ExposeOperation("CheckButtonClick", [this](const engine::Variant&) { CheckButtonClick(); });
    // StopColumn asks for Check by this name through Invoke, so the two strings have to match.
    ExposeOperation("Check", [this](const engine::Variant&) { Check(); });
}

void BargainFrameWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    tiles1 = RefList<engine::UISprite>(p, "tiles1");
    tiles2 = RefList<engine::UISprite>(p, "tiles2");
    tiles3 = RefList<engine::UISprite>(p, "tiles3");
    const auto results = RefList<engine::UISprite>(p, "resultIcon");
    // Copies no more than the array holds; a shorter list leaves the remaining handles untouched.
    for (size_t i = 0; i < results.size() && i < resultIcon.size(); ++i) resultIcon[i] = results[i];
    if (p.Has("goalIcon")) goalIcon = p.Get<engine::UISprite>("goalIcon");
    if (p.Has("btnLabel")) btnLabel = p.Get<engine::UILabel>("btnLabel");
}

// A column other than 0 or 1 yields the third list, so callers keep col within 0 to 2.
std::vector<engine::Handle<engine::UISprite>>& BargainFrameWrapper::Tiles(int col) {
    return col == 0 ? tiles1 : (col == 1 ? tiles2 : tiles3);
}

void BargainFrameWrapper::Init(int32_t goal) {
    LocalizeLabels(lb_localizations);
    if (auto* l = btnLabel.Get()) l->SetText(Text("bargain_start"));
    // Local units per second, negative for downward. At a frame time of 0.02 the columns move 6, 8
    // and 10 units per frame.
    speeds = {-300.0f, -400.0f, -500.0f};
    goalData = goal;
    ShowPicture(goalIcon.Get(), goal);
    for (auto& r : resultIcon)
        if (auto* s = r.Get()) s->gameObject()->SetActive(false);
    GameDesignHolder* holder = App::Game() ? App::Game()->GDHolder() : nullptr;
    for (int col = 0; col < 3; ++col) {
        auto& tiles = Tiles(col);
        tileData[col].assign(tiles.size(), 0);
        for (size_t k = 0; k < tiles.size(); ++k) {
            // The goal is placed by position, at index 2, 3 and 1 for columns 0, 1 and 2, so a
            // column needs at least 3, 4 and 2 tiles to receive it.
            const bool isGoal = static_cast<int32_t>(k) == goalCombination[col];
            const int32_t id = isGoal ? goalData : (holder ? holder->GetRandomIcoinId() : 12001);
            tileData[col][k] = id;
            ShowPicture(tiles[k].Get(), id);
        }
    }
}

void BargainFrameWrapper::CheckButtonClick() {
    // The training game is used when the reels start, not when they are judged, so leaving midway
    // has already used it.
    if (!bStarted) {
        if (auto user = CurrentUserDataSys()) {
            if (goalData == 12003) user->UseTrainBookGame(1);
            else if (goalData == 12004) user->UseTrainBookGame(2);
        }
        if (auto* l = btnLabel.Get()) l->SetText(Text("bargain_stop"));
        isMoving = {true, true, true};
        isShouldStop = {false, false, false};
        curIdx = 0;
        bStarted = true;
        return;
    }
    // Presses after the third stop do nothing, which also keeps the index inside isShouldStop.
    if (curIdx > 2) return;
    SoundControl::PlayEffect("snd_click");
    // This is only a request; the column runs on until Update finds a tile below kBottom.
    isShouldStop[static_cast<size_t>(curIdx)] = true;
    ++curIdx;
}

void BargainFrameWrapper::Update() {
    const float dt = engine::Time::deltaTime;
    for (int col = 0; col < 3; ++col) {
        if (!isMoving[col]) continue;
        float overshoot = 0.0f;
        bool stop = false;
        for (auto& h : Tiles(col)) {
            engine::UISprite* s = h.Get();
            if (!s) continue;
            engine::Vector3 p = s->transform()->localPosition();
            p.y += speeds[col] * dt;
            if (p.y < kBottom) {
                // The first tile past the edge fixes the overshoot and is not wrapped. At y = -276
                // the overshoot is -270 + 276 = 6.
                if (isShouldStop[col] && !stop) {
                    stop = true;
                    overshoot = kBottom - p.y;
                } else if (!isShouldStop[col]) {
                    // Adding the whole band instead of setting a fixed height keeps the spacing
                    // between tiles: -276 becomes 224.
                    p.y += kBand;
                }
            }
            s->transform()->SetLocalPosition(p);
        }
        // Waits for the end of the loop so that all tiles have made this frame's move; stopping
        // inside it would shift some of them before they moved.
        if (stop) StopColumn(col, overshoot);
    }
}

void BargainFrameWrapper::StopColumn(int col, float overshoot) {
    isMoving[col] = false;
    auto& tiles = Tiles(col);
    bool found = false;
    for (size_t k = 0; k < tiles.size(); ++k) {
        engine::UISprite* s = tiles[k].Get();
        if (!s) continue;
        const float y = s->transform()->localPosition().y;
        // The window lies above 0 and below 100, both ends excluded, and the first tile found in
        // it decides the column.
        if (y > 0.0f && y < 100.0f && !found) {
            found = true;
            combination[col] = tileData[col][k];
            if (auto* r = resultIcon[col].Get()) {
                ShowPicture(r, combination[col]);
                r->gameObject()->SetActive(true);
            }
        }
    }
    // The same lift for all tiles keeps their spacing and puts the crossing tile on the edge: -276
    // + 6 = -270.
    for (auto& h : tiles)
        if (auto* s = h.Get()) {
            engine::Vector3 p = s->transform()->localPosition();
            p.y += overshoot;
            s->transform()->SetLocalPosition(p);
        }
    // Without a picture in the window the game waits for the player to close it.
    if (col == 2 && found) Invoke("Check", 1.0f);
}

void BargainFrameWrapper::Check() {
    int32_t result = 0;
    // Each comparison adds 0 or 1. With goal 12003 and columns 12003, 12001 and 12003 the result
    // is 2, which plays the middle sound.
    for (int32_t c : combination) result += c == goalData;
    SoundControl::PlayEffect(result == 3 ? "snd_win" : (result == 0 ? "snd_error" : "snd_goal_completed"));
    // Must be stored before the message goes out, since that message closes the screen and the
    // staff screen may then use the result.
    if (BargainFrame::instance) BargainFrame::instance->result = result;
    auto msg = std::make_shared<QuickParamMsg>("BarginCloseMsg");
    msg->_int = 1;
    MsgSender::Send(std::move(msg));
}
