#include "screens/main/ShopWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/IAPMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace {
const char* const kPage = "tagPages/page0/";
void SetLabel(engine::GameObject* root, const std::string& path, const std::string& text) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    if (auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr) l->SetText(text);
}
int64_t Owned(const DataSysUser& u, int32_t type) {
    const auto& c = u.Company();
    const auto& v = *u.viewUser;
    switch (type) {
        case IAPMgr::trainBook1: return c.trainBook1Count;
        case IAPMgr::trainBook2: return c.trainBook2Count;
        case IAPMgr::steminaDrink: return v.recoverSteminaDrink;
        case IAPMgr::dice: return c.energy;
        case IAPMgr::remoteDice: return c.remoteDice;
        case IAPMgr::saveTimeCard: return v.saveTimeCard;
        default: return 0;
    }
}
}  // namespace

ShopWrapper::ShopWrapper() {
    ExposeOperation("RefreshTodyFreeMana", [this](const engine::Variant&) { RefreshTodyFreeMana(); });
    ExposeOperation("RefreshItemPrice", [this](const engine::Variant&) { RefreshItemPrice(); });
    // The red dots compute their own counts; the goods page has no scroll distance to cover yet.
    for (const char* op : {"RefreshRedDot", "Scroll2ItemsGroup"}) ExposeOperation(op, [](const engine::Variant&) {});
}

void ShopWrapper::Start() {
    RefreshTodyFreeMana();
    RefreshItemPrice();
}

void ShopWrapper::RefreshTodyFreeMana() {
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser) return;
    engine::GameObject* r = gameObject();
    const std::string btn = std::string(kPage) + "btn_freeMana/";
    const bool taken = u->viewUser->bTodayFreeManaGot;
    if (engine::GameObject* l = r->Find(btn + "lb_freeMana")) l->SetActive(!taken);
    if (engine::GameObject* i = r->Find(btn + "sp_adIcon")) i->SetActive(taken);
    SetLabel(r, btn + "lb_freeMana", StringResMgr::Current().GetMutiText("free"));
    SetLabel(r, btn + "lb_advGetManaTimes",
             taken ? std::to_string(u->viewUser->timesLeftForAdv2Mana) + "/" +
                     std::to_string(GameConfig::maxTimesAdv2ManaPerDayIAP)
                   : std::string());
}

void ShopWrapper::RefreshItemPrice() {
    auto u = CurrentUserDataSys();
    Game* g = App::Game();
    IAPMgr* iap = g ? g->PurchaseMgr() : nullptr;
    if (!u || !u->viewUser || !iap) return;
    engine::GameObject* r = gameObject();
    for (int32_t t = IAPMgr::trainBook1; t <= IAPMgr::saveTimeCard; ++t) {
        const IAPMgr::ItemCostDiamond* e = iap->GetItemCostDiamond(t);
        if (!e) continue;
        const std::string slot = std::string(kPage) + "itemGroup/item" + std::to_string(t) + "/";
        SetLabel(r, slot + "lb_itemPrice", std::to_string(e->price));
        SetLabel(r, slot + "lb_itemCount", "X" + std::to_string(e->count));
        SetLabel(r, slot + "lb_itemCountOwn",
                 StringResMgr::Current().GetMutiText("nowHave") + std::to_string(Owned(*u, t)));
    }
    for (int32_t i = 0;; ++i) {
        const IAPMgr::ItemCostDiamond* e = iap->GetMoneyItem(i);
        const std::string slot = std::string(kPage) + "moneyGroup/moneyItem" + std::to_string(i) + "/";
        if (!e || !r->Find(slot + "lb_price")) break;
        SetLabel(r, slot + "lb_price", std::to_string(e->price));
        SetLabel(r, slot + "lb_count", "X" + std::to_string(static_cast<int64_t>(u->MoneyCountOfAdv()) * e->type));
    }
}
