/*
 * Fills a food entry for one of three uses and turns a click on it into a selection and a message.
 * Awake looks up the child widgets, then one of the Initialize methods stores the food row and the
 * mode that OnClick later reads. Missing widgets are tolerated, because the FoodView helpers skip
 * null ones. In research mode the user's progress decides what is shown and whether a click
 * counts.
 */
#include "gui/FoodItem.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/UserLookup.h"
#include "gui/FoodViewUtil.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

using namespace FoodView;

FoodItem::FoodItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void FoodItem::ReadProps(const engine::PropertyBag& p) {
    msgName = p.GetString("msgName", msgName);
    icon_size = p.GetInt("icon_size", icon_size);
}

void FoodItem::Awake() {
    engine::GameObject* r = gameObject();
    lb_name = At<engine::UILabel>(r, "lb_name");
    lb_inResearch = At<engine::UILabel>(r, "lb_inResearch");
    sp_icon = At<engine::UISprite>(r, "icon");
    sp_bg = At<engine::UISprite>(r, "bg");
    doneGroup = Child(r, "doneGroup");
}

void FoodItem::Initialize(std::shared_ptr<const FoodConfig> cfg, bool done) {
    data = std::move(cfg);
    bDone = done;
    bResearchMode = true;
    Show(doneGroup, bDone);
    // Hidden first because Refresh runs below only for a food in research; an entry filled a
    // second time would otherwise keep its old label.
    Show(lb_inResearch, false);
    if (!data) {
        SetText(lb_name, Text("none"));
        SetColor(lb_name.Get(), engine::Color::White());
        SetColor(sp_icon.Get(), engine::Color::White());
        return;
    }
    SetFoodIcon(sp_icon.Get(), data->id, icon_size);
    auto user = UserLookup::Current();
    const bool ready = user && (user->IsFoodReady2Research(data->id) || user->IsFoodResearched(data->id));
    const bool researching = user && user->IsResearchingFood(data->id);
    if (ready || researching) {
        SetText(lb_name, data->Name());
        SetColor(sp_icon.Get(), engine::Color::White());
        if (researching) Refresh();
    } else {
        SetText(lb_name, "???");
        SetColor(sp_icon.Get(), engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    }
}

void FoodItem::Initialize4Produce(std::shared_ptr<const FoodConfig> cfg) {
    data = std::move(cfg);
    bResearchMode = false;
    bDone = false;
    Show(doneGroup, false);
    Show(lb_inResearch, false);
    SetText(lb_name, data ? data->Name() : Text("none"));
    SetColor(lb_name.Get(), engine::Color::White());
    SetColor(sp_icon.Get(), engine::Color::White());
    if (data) SetFoodIcon(sp_icon.Get(), data->id, icon_size);
}

void FoodItem::Initialize4Harvest(std::shared_ptr<const FoodConfig> cfg, int32_t count) {
    data = std::move(cfg);
    bResearchMode = false;
    icon_size = 40;
    Show(doneGroup, false);
    Show(lb_inResearch, false);
    SetText(lb_name, std::to_string(count));
    if (data) SetFoodIcon(sp_icon.Get(), data->id, icon_size);
}

void FoodItem::Refresh() {
    auto user = UserLookup::Current();
    const bool researching = data && user && user->IsResearchingFood(data->id);
    Show(lb_inResearch, researching);
    if (researching) SetText(lb_inResearch, Text("researching"));
}

void FoodItem::OnSelected() { SetColor(sp_bg.Get(), ToColor(GameConfig::selectedFilterColorCode2)); }
void FoodItem::OnDeselected() { SetColor(sp_bg.Get(), ToColor(GameConfig::commonAvatarBgCode)); }

void FoodItem::OnClick() {
    // A food that is neither ready, in research nor researched swallows the click before selection
    // and message. The "none" entry has no row and passes, as do entries outside research mode.
    if (bResearchMode && data) {
        auto user = UserLookup::Current();
        if (!user) return;
        if (!user->IsFoodReady2Research(data->id) && !user->IsResearchingFood(data->id) &&
            !user->IsFoodResearched(data->id))
            return;
    }
    SelectAmongSiblings(*this);
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    // The "none" entry sends 0, since FoodId has no row to read.
    msg->_int = FoodId();
    MsgSender::Send(msg);
    // The guide check comes after the message and goes by the object's name, so renaming an entry
    // changes what the guide is told.
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->NewbieGuideMgr() && g->NewbieGuideMgr()->IsDoingGuide())
        g->NewbieGuideMgr()->CheckNewBieGuide(gameObject()->name());
}
