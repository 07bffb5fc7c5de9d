/*
 * Fills one crew offer and starts its purchase. ReadProps takes the widget references and the
 * person's id, then Init draws that person from the people config and the user's staff, and a
 * click hands the id to ShopFrame. ReadProps has to run before Init, which draws from what it set.
 */
#include "screens/main/shopCrewItem.h"

#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/QuickIntMsgItem.h"
#include "model/UserLookup.h"
#include "screens/main/ShopFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

shopCrewItem::shopCrewItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void shopCrewItem::ReadProps(const engine::PropertyBag& p) {
    sp_bg = p.Get<engine::UISprite>("sp_bg");
    sp_avatar = p.Get<engine::UISprite>("sp_avatar");
    lb_already = p.GetObject("lb_already");
    lb_cost = p.Get<engine::UILabel>("lb_cost");
    clickAvatarMsgItem = p.Get<QuickIntMsgItem>("clickAvatarMsgItem");
    peopleId = p.GetInt("peopleId", peopleId);
}

void shopCrewItem::Init(ShopWrapper* w) {
    wrapper = w;
    if (engine::UISprite* avatar = sp_avatar.Get()) {
        avatar->SetEnabled(true);
        // An id without a config leaves both sprite and background colour as they were.
        if (auto cfg = GameDesignHolder::Current().GetPeopleConfig(peopleId)) {
            avatar->spriteName = cfg->SpriteName();
            if (engine::UISprite* bg = sp_bg.Get()) {
                const auto c = cfg->QualityColor();
                bg->color = engine::Color(c.r, c.g, c.b, c.a);
            }
        }
    }
    auto u = UserLookup::Current();
    // Having no user counts as not employed, so the price is shown.
    const bool employed = u && u->IsEmployeeAlreadyRecruited(peopleId);
    // Mark and price exclude each other, but without a mark object the price stays visible even
    // for an employed person.
    if (engine::GameObject* mark = lb_already.Get()) {
        mark->SetActive(employed);
        if (engine::UILabel* cost = lb_cost.Get()) cost->gameObject()->SetActive(!employed);
    } else if (engine::UILabel* cost = lb_cost.Get()) {
        cost->gameObject()->SetActive(true);
    }
    // The offers share the one crewItem of ShopFrame, so they show the same price; until it exists
    // the label keeps its former text.
    if (engine::UILabel* cost = lb_cost.Get(); cost && ShopFrame::Instance && ShopFrame::Instance->crewItem)
        cost->SetText(ShopFrame::Instance->crewItem->priceString);
    if (QuickIntMsgItem* m = clickAvatarMsgItem.Get()) m->msgData = peopleId;
}

void shopCrewItem::OnClick() {
    if (ShopFrame::Instance) ShopFrame::Instance->BuyCrew(peopleId);
}
