#include "screens/map/CityDetailWrapper.h"

#include "design/ObjectLevelConfig.h"
#include "gui/closeSubDlgEffect.h"

#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "online/AnalyticsUtil.h"
#include "screens/map/CityDetailFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UILabel.h"

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (auto* g = h.Get()) g->SetActive(on);
}
void SetText(const engine::Handle<engine::UILabel>& h, const std::string& text) {
    if (auto* l = h.Get()) l->SetText(text);
}
std::shared_ptr<PBRoute> Route() {
    return CityDetailFrame::Instance ? CityDetailFrame::Instance->selectedCityRoute : nullptr;
}
}  // namespace

CityDetailWrapper::CityDetailWrapper() {
    auto op = [this](const char* name, auto f) { ExposeOperation(name, [f](const engine::Variant& v) { f(v); }); };
    op("RefreshPercent", [this](const engine::Variant&) { RefreshPercent(); });
    op("RefreshEnergy", [this](const engine::Variant&) { RefreshEnergy(); });
    op("RefreshStatics", [this](const engine::Variant&) { RefreshStatics(); });
    op("RefreshRemoteDice", [this](const engine::Variant&) { RefreshRemoteDice(); });
    op("EnableGoBtn", [this](const engine::Variant& v) { EnableGoBtn(v.AsBool()); });
    op("OnStartHoldGoBtn", [](const engine::Variant&) {});
    op("OnEndHoldGoBtn", [](const engine::Variant&) {});
    op("OnStartAutoMove", [this](const engine::Variant&) {
        bAutoMove = true;
        UIUtil::ShowToast(Text("beginAuto"));
        SetText(lb_go, Text("cancelAuto"));
        Show(autoLabel, true);
    });
    op("OnEndAutoMove", [this](const engine::Variant&) {
        bAutoMove = false;
        SetText(lb_go, Text("cityGo"));
        Show(autoLabel, false);
    });
    op("SwitchRemoteDice", [this](const engine::Variant&) {
        const bool infoShown = remoteInfoGroup.Get() && remoteInfoGroup->activeSelf();
        Show(remoteInfoGroup, !infoShown);
        Show(remoteDiceGroup, infoShown);
        if (!infoShown) RefreshRemoteDice();
    });
    op("FoldRemoteDice", [this](const engine::Variant&) {
        Show(remoteInfoGroup, true);
        Show(remoteDiceGroup, false);
        RefreshRemoteDice();
    });
    op("ShowAd2RecoverEnergy", [this](const engine::Variant&) {
        Show(adv2EngeryGroup, true);
        auto user = CurrentUserDataSys();
        AnalyticsUtil::Track("DiceUp", "level", static_cast<int64_t>(user ? user->Company().Level() : 0));
    });
    op("HideAd2RecoverEnergy", [this](const engine::Variant&) {
        Show(adv2EngeryGroup, false);
        if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
    });
    op("ShowPromotionByAdvBtn", [this](const engine::Variant& v) { Show(promotionByAdvBtn, v.AsBool()); });
    op("ShowSpotDetail", [this](const engine::Variant& v) {
        if (investDetailGroup.Get() && investDetailGroup->activeSelf()) return;
        Show(SpotDetailGroup, true);
        auto route = Route();
        auto city = route ? route->CityCfg() : nullptr;
        SetText(lb_spotName, city ? city->SpotName(v.AsInt()) : std::string());
    });
    op("HideSpotDetail", [this](const engine::Variant&) {
        Show(SpotDetailGroup, false);
        UIUtil::ShowFireworks(false);
    });
    op("ShowCityItemDetail", [this](const engine::Variant& v) {
        if (investDetailGroup.Get() && investDetailGroup->activeSelf()) return;
        Show(cityItemDetailGroup, true);
        auto route = Route();
        auto row = GameDesignHolder::Current().GetObjectLevelConfigById(v.AsInt());
        const int32_t u = route && row ? route->GetCityInvestSubLevel(row->objectId, row->level) : 0;
        ShowStars(cityItemStars, u);
    });
    op("HideCityItemDetail", [this](const engine::Variant&) {
        Show(cityItemDetailGroup, false);
        UIUtil::ShowFireworks(false);
        if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
    });
    op("ShowInvestDetail4Type", [this](const engine::Variant&) {
        Show(investDetailGroup, true);
        ShowStars(investItemStars,
                  CityDetailFrame::Instance ? CityDetailFrame::Instance->investItemBuildingSubLevel : 0);
    });
    // The panel's close effect ends by handing control back to the board.
    auto hideInvest = [this] {
        if (closeSubDlgEffect* effect = investDetailCloseEffect.Get();
            effect && effect->gameObject()->activeInHierarchy()) {
            effect->Try2Close();
            return;
        }
        Show(investDetailGroup, false);
        if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
    };
    op("HideInvestDetail", [hideInvest](const engine::Variant&) { hideInvest(); });
    op("OnChildUpgraded", [this, hideInvest](const engine::Variant&) {
        hideInvest();
        RefreshPercent();
        RefreshStatics();
    });
    op("OnCashChange", [](const engine::Variant&) {});
}

void CityDetailWrapper::ShowStars(std::vector<engine::Handle<engine::GameObject>>& stars, int32_t n) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::GameObject* go = stars[i].Get()) go->SetActive(static_cast<int32_t>(i) < n);
}

void CityDetailWrapper::ReadProps(const engine::PropertyBag& p) {
    for (auto [key, list] : {std::pair{"investItemStars", &investItemStars}, {"cityItemStars", &cityItemStars}}) {
        list->clear();
        if (const engine::PropertyValue* v = p.Raw(key))
            for (const auto& item : v->items) list->emplace_back(p.ResolveObject(item));
    }
    if (p.Has("investDetailCloseEffect")) investDetailCloseEffect = p.Get<closeSubDlgEffect>("investDetailCloseEffect");
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    for (auto [key, h] : {std::pair{"lb_cityName", &lb_cityName},
                          {"lb_passenger", &lb_passenger},
                          {"lb_invest", &lb_invest},
                          {"lb_exploration", &lb_exploration},
                          {"lb_energy", &lb_energy},
                          {"lb_energyRecovery", &lb_energyRecovery},
                          {"lb_go", &lb_go},
                          {"lb_statics", &lb_statics},
                          {"lb_remoteCount", &lb_remoteCount},
                          {"lb_spotName", &lb_spotName}})
        if (p.Has(key)) *h = p.Get<engine::UILabel>(key);
    goBtnColor = p.GetColor("goBtnColor", goBtnColor);
    goBtnDisableColor = p.GetColor("goBtnDisableColor", goBtnDisableColor);
    for (auto [key, h] : {std::pair{"goBtn", &goBtn},
                          {"autoLabel", &autoLabel},
                          {"investDetailGroup", &investDetailGroup},
                          {"SpotDetailGroup", &SpotDetailGroup},
                          {"cityItemDetailGroup", &cityItemDetailGroup},
                          {"adv2EngeryGroup", &adv2EngeryGroup},
                          {"remoteInfoGroup", &remoteInfoGroup},
                          {"remoteDiceGroup", &remoteDiceGroup},
                          {"promotionByAdvBtn", &promotionByAdvBtn}})
        if (p.Has(key)) *h = p.GetObject(key);
}

void CityDetailWrapper::Awake() {
    LocalizeLabels(lb_localizations);
    auto route = Route();
    auto user = CurrentUserDataSys();
    if (!route || !user || !CityDetailFrame::Instance || !user->GetRouteByCity(CityDetailFrame::Instance->cityDetailId))
        return;
    if (auto city = GameDesignHolder::Current().GetCityById(CityDetailFrame::Instance->cityDetailId))
        SetText(lb_cityName, city->Name());
    RefreshPercent();
    RefreshEnergy();
    RefreshStatics();
    RefreshRemoteDice();
}

void CityDetailWrapper::RefreshPercent() {
    auto route = Route();
    if (!route) return;
    SetText(lb_passenger,
            ModelContext::Format(Text("estimatePassenger"), {std::to_string(route->GetPassengerCountPerDay())}));
    SetText(lb_invest,
            ModelContext::Format(Text("investIncomePerHour"), {std::to_string(route->GetInvestIncomePerHour())}));
    const int32_t s = route->GetCitySpotLevel();
    auto cfg = route->Cfg();
    const auto& th = cfg ? cfg->threshold : std::vector<int32_t>{};
    if (s >= static_cast<int32_t>(th.size())) {
        SetText(lb_exploration, "LV" + std::to_string(s + 1) + "    MAX");
        return;
    }
    SetText(lb_exploration,
            "LV" + std::to_string(s + 1) + "    " + Text("explorationDegree") + std::to_string(route->exploration) +
                "/" + std::to_string(th[s]));
}

void CityDetailWrapper::RefreshEnergy() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const auto& c = user->Company();
    SetText(lb_energy, std::to_string(c.energy) + "/" + std::to_string(user->GetMaxEnergy()));
    SetText(lb_energyRecovery, c.energy >= user->GetMaxEnergy() ? Text("hold2Auto") : Text("recoverDice"));
}

void CityDetailWrapper::RefreshStatics() {
    auto route = Route();
    if (!route) return;
    const int32_t s = route->GetCitySpotLevel();
    SetText(lb_statics,
            ModelContext::Format(
                Text("cityStatics"),
                {std::to_string(s + 1), std::to_string(s), std::to_string(route->GetCityInvestPercent())}));
}

void CityDetailWrapper::RefreshRemoteDice() {
    auto user = CurrentUserDataSys();
    SetText(lb_remoteCount, "X" + std::to_string(user ? user->Company().remoteDice : 0));
}

void CityDetailWrapper::EnableGoBtn(bool on) {
    if (auto* g = goBtn.Get()) {
        if (auto* c = g->GetComponent<engine::BoxCollider>()) c->SetEnabled(on || bAutoMove);
        if (auto* sp = g->GetComponent<engine::UISprite>())
            sp->color = on || bAutoMove ? goBtnColor : goBtnDisableColor;
    }
    if (!bAutoMove) SetText(lb_go, Text(on ? "cityGo" : "cityGoing"));
}
