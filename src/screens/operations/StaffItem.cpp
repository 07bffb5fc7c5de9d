/*
 * Fills and handles one cell of the staff grid. Awake finds the widgets, then one of the two
 * Initialize overloads binds the cell to an employee, or to a design row shown as a black, locked
 * silhouette. The refresh methods redraw from the stored data, and OnClick moves the selection
 * among the sibling cells before it reports the employee's id.
 */
#include "screens/operations/StaffItem.h"

#include "assets/StringResMgr.h"
#include "design/PeopleConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/PBRoute.h"
#include "model/PBViewEmployee.h"
#include "model/UserLookup.h"
#include "screens/operations/ViewFind.h"

namespace {
engine::Color ToColor(const GameConfig::RGBA& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

StaffItem::StaffItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void StaffItem::Awake() {
    auto* go = gameObject();
    lb_level = ViewFind::Get<engine::UILabel>(go, "lb_level");
    lb_name = ViewFind::Get<engine::UILabel>(go, "lb_name");
    sp_icon = ViewFind::Get<engine::UISprite>(go, "sp_icon");
    sp_bg = go->GetComponent<engine::UISprite>();
    sp_mood = ViewFind::Get<engine::UISprite>(go, "sp_mood");
    // Emptied first, so a repeated Awake cannot leave twelve handles instead of six.
    sp_stars.clear();
    for (int i = 0; i < 6; ++i)
        sp_stars.emplace_back(ViewFind::Get<engine::UISprite>(go, "stars/star" + std::to_string(i)));
}

// Null data gives a cell labelled with the "none" text; unless the cell is locked, tapping it
// reports -1.
void StaffItem::Initialize(std::shared_ptr<PBViewEmployee> ve) {
    data = std::move(ve);
    if (!data) {
        ViewFind::SetText(lb_name.Get(), StringResMgr::Current().GetMutiText("none"));
        return;
    }
    ViewFind::SetText(lb_name.Get(), data->Name());
    if (auto cfg = data->Cfg()) {
        ViewFind::SetSprite(sp_icon.Get(), cfg->SpriteName());
        if (auto* bg = sp_bg.Get()) bg->color = ToColor(cfg->QualityColor());
    }
    RefreshMood();
    RefreshStars();
    bLocked = false;
}

// Mood and stars are switched off because there is no employee to read them from; only the quality
// colour shows through.
void StaffItem::Initialize(const std::shared_ptr<PeopleConfig>& cfg) {
    data = nullptr;
    ViewFind::SetText(lb_name.Get(), "???");
    if (!cfg) return;
    if (auto* icon = sp_icon.Get()) {
        icon->spriteName = cfg->SpriteName();
        icon->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
    if (auto* m = sp_mood.Get()) m->SetEnabled(false);
    for (auto& s : sp_stars)
        if (auto* st = s.Get()) st->SetEnabled(false);
    if (auto* bg = sp_bg.Get()) bg->color = ToColor(cfg->QualityColor());
    bLocked = true;
}

// Star i lights when i is below the level: level 3 lights star0 to star2. Without data all stars
// go dark.
void StaffItem::RefreshStars() {
    for (size_t i = 0; i < sp_stars.size(); ++i)
        if (auto* st = sp_stars[i].Get()) st->SetEnabled(data && static_cast<int32_t>(i) < data->level);
}

void StaffItem::RefreshMood() {
    if (data) ViewFind::SetSprite(sp_mood.Get(), "mood_" + std::to_string(data->GetMoodLevel()));
}

// The job takes the place of the name in the same label, so call it after Initialize, which writes
// the name.
void StaffItem::ShowJob() {
    if (!data) return;
    auto user = UserLookup::Current();
    auto route = user && data->routeId > 0 ? user->GetRoute(data->routeId) : nullptr;
    ViewFind::SetText(lb_name.Get(), route ? route->Name() : StringResMgr::Current().GetMutiText("noJob"));
}

void StaffItem::OnClick() {
    if (bLocked) return;
    // Every sibling is deselected first, this cell included, so OnSelected must come after the
    // loop.
    if (auto* parent = transform()->parent()) {
        for (int32_t i = 0; i < parent->childCount(); ++i) {
            auto* sibling = parent->GetChild(i);
            if (auto* cell = sibling ? sibling->gameObject()->GetComponent<StaffItem>() : nullptr) cell->OnDeselected();
        }
    }
    OnSelected();
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    msg->_int = data ? data->characterId : -1;
    MsgSender::Send(std::move(msg));
    MsgSender::CheckGuide(gameObject()->name(), false);
}
