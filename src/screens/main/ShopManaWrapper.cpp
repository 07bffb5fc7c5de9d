/*
 * Draws the diamond shop: the product slots and a free diamond button that changes between a label
 * and an advert icon. Awake finds the widgets, the exposed operations let the frame ask for a
 * redraw by name, and Update keeps the button current. The two static methods hold the button's
 * rules and take the widgets as arguments, so ShopWrapper uses them for its own button.
 * ShowFreeMana covers the time before the daily grant, StepFreeManaLabel the time after it.
 */
#include "screens/main/ShopManaWrapper.h"

#include "assets/StringResMgr.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "screens/main/IAPShopItem.h"
#include "screens/main/ShopManaFrame.h"
#include "screens/operations/ViewFind.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kShopManaWrapperOperations[] = {
    "RefreshItemPrice",
    "RefreshTodyFreeMana",
};
constexpr std::string_view kShopManaWrapperWidgets[] = {
    "btn_freeMana/lb_freeMana",
    "btn_freeMana/sp_adIcon",
    "diamondGroup",
};
}  // namespace
const ViewNames ShopManaWrapper::kNames{kShopManaWrapperOperations, kShopManaWrapperWidgets};

ShopManaWrapper::ShopManaWrapper() {
    ExposeOperation("RefreshItemPrice", [this](const engine::Variant&) { RefreshItemPrice(); });
    ExposeOperation("RefreshTodyFreeMana", [this](const engine::Variant&) { RefreshTodyFreeMana(); });
}

void ShopManaWrapper::ReadProps(const engine::PropertyBag& p) { lb_localizations.Read(p); }

void ShopManaWrapper::Awake() {
    engine::GameObject* r = gameObject();
    lb_advShopGetMana = ViewFind::Get<engine::UILabel>(r, "btn_freeMana/lb_freeMana");
    sp_advShopGetMana = ViewFind::Get<engine::UISprite>(r, "btn_freeMana/sp_adIcon");
    // Children without an IAPShopItem are passed over, so an index in diamondItems counts product
    // slots and not children of the group.
    if (engine::GameObject* g = ViewFind::Obj(r, "diamondGroup"))
        for (int32_t i = 0; i < g->childCount(); ++i)
            if (auto* item = g->GetChild(i)->GetComponent<IAPShopItem>()) diamondItems.emplace_back(item);
}

void ShopManaWrapper::Start() { lb_localizations.Apply(); }

void ShopManaWrapper::Update() { StepFreeManaLabel(lb_advShopGetMana.Get(), sp_advShopGetMana.Get()); }

void ShopManaWrapper::StepFreeManaLabel(engine::UILabel* label, engine::UISprite* icon) {
    auto u = UserLookup::Current();
    // Until today's grant is taken the button belongs to ShowFreeMana, and returning here leaves
    // its "free" label alone.
    if (!u || !u->viewUser || !u->viewUser->bTodayFreeManaGot) return;
    const bool none = u->viewUser->timesLeftForAdv2Mana <= 0;
    // With 0 adverts left, none is true and ready false, so the label reads "timeUsedUp" and the
    // icon hides. With 2 left but the advert not yet playable, the label shows the time still to
    // wait.
    const bool ready = !none && u->CanPlayRewardAd("getDiamond");
    if (none) ViewFind::SetText(label, Text("timeUsedUp"));
    else if (!ready) ViewFind::SetText(label, u->GetNewRewardAdTimeLeft("getDiamond"));
    if (label) label->gameObject()->SetActive(!ready);
    if (icon) icon->gameObject()->SetActive(ready);
}

void ShopManaWrapper::RefreshItemPrice() {
    ShopManaFrame* f = ShopManaFrame::Instance;
    if (!f) return;
    // Slots and products pair up by index until the shorter list ends: 4 slots and 6 products fill
    // the first 4.
    for (size_t i = 0; i < diamondItems.size() && i < f->diamondItems.size(); ++i)
        if (IAPShopItem* item = diamondItems[i].Get()) item->Init(f->diamondItems[i]);
}

void ShopManaWrapper::RefreshTodyFreeMana() { ShowFreeMana(lb_advShopGetMana.Get(), sp_advShopGetMana.Get()); }

bool ShopManaWrapper::ShowFreeMana(engine::UILabel* label, engine::UISprite* icon) {
    auto u = UserLookup::Current();
    // False here means "not known to be taken", and the widgets stay as they were.
    if (!u || !u->viewUser) return false;
    const bool taken = u->viewUser->bTodayFreeManaGot;
    if (label) label->gameObject()->SetActive(!taken);
    if (icon) icon->gameObject()->SetActive(taken);
    if (!taken) ViewFind::SetText(label, Text("free"));
    return taken;
}
