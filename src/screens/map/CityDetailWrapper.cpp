/*
 * Fills the city detail screen's labels, sprites and panels from the selected route, the signed-in
 * user's company and the design tables, and exposes that work as named operations. ReadProps has
 * to bind the widgets before Awake makes the first fill; later changes arrive as operations
 * registered in the constructor. The investment panel has precedence: while it is shown, the spot
 * and item panels refuse to open, and a freshly upgraded building's panel waits in
 * pendingCityItemRow until Update sees the way clear. Closing the energy, item or investment panel
 * ends in a call to the frame's CheckPendingUnlockSpot, so the board can go on.
 */
#include "screens/map/CityDetailWrapper.h"

#include "design/ObjectLevelConfig.h"
#include "gui/TyperEffect.h"
#include "gui/closeSubDlgEffect.h"
#include "gui/widgets/PercentAnim.h"

#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/CityWeather.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectEffectType.h"
#include "design/RouteConfig.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "online/AnalyticsUtil.h"
#include "screens/activity/UnlockItem.h"
#include "gui/widgets/priceInfo.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/ReplayTween.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (auto* g = h.Get()) g->SetActive(on);
}
void SetText(const engine::Handle<engine::UILabel>& h, const std::string& text) {
    if (auto* l = h.Get()) l->SetText(text);
}
// An empty atlas name keeps the sprite's present atlas, while the sprite name is assigned even
// when empty.
void SetSprite(const engine::Handle<engine::UISprite>& h, const std::string& atlas, const std::string& name) {
    if (auto* sp = h.Get()) {
        if (!atlas.empty()) sp->atlas = atlas;
        sp->spriteName = name;
    }
}
// Null when the screen has no instance or no route is selected, so callers test the result before
// using it.
std::shared_ptr<PBRoute> Route() {
    return CityDetailFrame::Instance ? CityDetailFrame::Instance->selectedCityRoute : nullptr;
}
void ReplayAll(const std::vector<engine::Handle<engine::UITweener>>& tweens) {
    for (const auto& t : tweens) ReplayTween(t.Get());
}
// A building's price grows with the route's place in the company's list.
int32_t InvestPrice(const PBRoute& route, const ObjectLevelConfig& row) {
    // The power compounds per place in the list. With a coefficient of 1.5 and a cost of 100,
    // place 0 pays 100, place 1 pays 150 and place 2 pays 225; fractions are rounded down.
    const float factor = std::pow(GameConfig::coefIncrease, static_cast<float>(route.RouteIdx()));
    return static_cast<int32_t>(std::floor(factor * static_cast<float>(row.costMoney)));
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Each name has a handler registered under exactly the same spelling in the constructor, so an
// operation added, renamed or removed there has to be changed here too.
constexpr std::string_view kCityDetailWrapperOperations[] = {
    "RefreshPercent",   "RefreshEnergy",        "RefreshStatics",       "RefreshRemoteDice",     "EnableGoBtn",
    "OnStartHoldGoBtn", "OnEndHoldGoBtn",       "OnStartAutoMove",      "OnEndAutoMove",         "SwitchRemoteDice",
    "FoldRemoteDice",   "ShowAd2RecoverEnergy", "HideAd2RecoverEnergy", "ShowPromotionByAdvBtn", "ShowSpotDetail",
    "HideSpotDetail",   "ShowCityItemDetail",   "HideCityItemDetail",   "ShowInvestDetail4Type", "HideInvestDetail",
    "OnChildUpgraded",  "OnCashChange",
};
}  // namespace
const ViewNames CityDetailWrapper::kNames{kCityDetailWrapperOperations, {}};

CityDetailWrapper::CityDetailWrapper() {
    // Wraps a handler for ExposeOperation. The handlers capture this component, so they may run
    // only while it exists. Most ignore the argument; the rest read it as a bool or an int, and
    // the sender has to pass that type.
    auto op = [this](const char* name, auto f) { ExposeOperation(name, [f](const engine::Variant& v) { f(v); }); };
    op("RefreshPercent", [this](const engine::Variant&) { RefreshPercent(); });
    op("RefreshEnergy", [this](const engine::Variant&) { RefreshEnergy(); });
    op("RefreshStatics", [this](const engine::Variant&) { RefreshStatics(); });
    op("RefreshRemoteDice", [this](const engine::Variant&) { RefreshRemoteDice(); });
    op("EnableGoBtn", [this](const engine::Variant& v) { EnableGoBtn(v.AsBool()); });
    op("OnStartHoldGoBtn", [this](const engine::Variant&) { TintGoBtn(goBtnDisableColor); });
    op("OnEndHoldGoBtn", [this](const engine::Variant&) { TintGoBtn(goBtnColor); });
    op("OnStartAutoMove", [this](const engine::Variant&) {
        // While this flag is set, EnableGoBtn leaves the button touchable and its label alone, so
        // the cancel text set below survives each walk.
        bAutoMove = true;
        UIUtil::ShowToast(Text("beginAuto"));
        SetText(lb_go, Text("cancelAuto"));
        Show(autoLabel, true);
    });
    op("OnEndAutoMove", [this](const engine::Variant&) {
        // From here EnableGoBtn governs the label and the collider again; this handler itself
        // changes neither the collider nor the sprite's colour.
        bAutoMove = false;
        SetText(lb_go, Text("cityGo"));
        Show(autoLabel, false);
    });
    op("SwitchRemoteDice", [this](const engine::Variant&) {
        // Read before either group is toggled, since both groups, the width and the refresh depend
        // on the old state. With the count showing, the faces replace it at width 250; otherwise
        // the count returns at width 70 and is redrawn.
        const bool infoShown = remoteInfoGroup.Get() && remoteInfoGroup->activeSelf();
        Show(remoteInfoGroup, !infoShown);
        Show(remoteDiceGroup, infoShown);
        // The background widens over the six faces.
        if (auto* bg = sp_remoteBg.Get()) bg->SetWidth(infoShown ? 250 : 70);
        if (!infoShown) RefreshRemoteDice();
    });
    op("FoldRemoteDice", [this](const engine::Variant&) {
        Show(remoteInfoGroup, true);
        Show(remoteDiceGroup, false);
        if (auto* bg = sp_remoteBg.Get()) bg->SetWidth(70);
        RefreshRemoteDice();
    });
    op("ShowAd2RecoverEnergy", [this](const engine::Variant&) {
        Show(adv2EngeryGroup, true);
        auto user = UserLookup::Current();
        AnalyticsUtil::Track("DiceUp", "level", static_cast<int64_t>(user ? user->Company().Level() : 0));
    });
    op("HideAd2RecoverEnergy", [this](const engine::Variant&) {
        // Closing takes two stages. While the close effect is active, this call merely asks it to
        // close and returns, leaving the group visible and the board uncalled. The group is hidden
        // and the board resumed when the operation runs with no active effect.
        if (closeSubDlgEffect* effect = adv2EnergyCloseEffect.Get();
            effect && effect->gameObject()->activeInHierarchy()) {
            effect->Try2Close();
            return;
        }
        Show(adv2EngeryGroup, false);
        if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
    });
    op("ShowPromotionByAdvBtn", [this](const engine::Variant& v) { Show(promotionByAdvBtn, v.AsBool()); });
    op("ShowSpotDetail", [this](const engine::Variant& v) { ShowSpotDetail(v.AsInt()); });
    op("HideSpotDetail", [this](const engine::Variant&) {
        Show(SpotDetailGroup, false);
        UIUtil::ShowFireworks(false);
    });
    op("ShowCityItemDetail", [this](const engine::Variant& v) { ShowCityItemDetail(v.AsInt()); });
    op("HideCityItemDetail", [this](const engine::Variant&) {
        Show(cityItemDetailGroup, false);
        UIUtil::ShowFireworks(false);
        // The item panel has no close effect here, so the board is resumed at once.
        if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
    });
    op("ShowInvestDetail4Type", [this](const engine::Variant& v) { ShowInvestDetail(v.AsInt()); });
    // The panel's close effect ends by handing control back to the board.
    auto hideInvest = [this] {
        // The same two stages as for the energy panel. Callers can't assume that the panel is
        // hidden when this returns, which is why OnChildUpgraded tests InvestShown afterwards.
        if (closeSubDlgEffect* effect = investDetailCloseEffect.Get();
            effect && effect->gameObject()->activeInHierarchy()) {
            effect->Try2Close();
            return;
        }
        Show(investDetailGroup, false);
        if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
    };
    op("HideInvestDetail", [hideInvest](const engine::Variant&) { hideInvest(); });
    // The new or raised building's panel follows once the investment panel has closed.
    op("OnChildUpgraded", [this, hideInvest](const engine::Variant& v) {
        // Closing comes first because ShowCityItemDetail does nothing while the investment panel
        // is shown.
        hideInvest();
        RefreshPercent();
        RefreshStatics();
        // The argument gives the object type, but the level is taken from the frame at this
        // moment, so the frame must already hold the level to be presented when it sends this
        // operation.
        const int32_t level = CityDetailFrame::Instance ? CityDetailFrame::Instance->investItemBuildingLevel : 0;
        auto row = GameDesignHolder::Current().GetObjectLevelConfig(v.AsInt(), level);
        // Zero means that nothing waits. A missing row therefore cancels an earlier wait as well.
        pendingCityItemRow = row ? row->id : 0;
        // If the investment panel vanished at once, the building's panel opens now; if its close
        // effect is still running, the row stays pending and Update opens it later.
        if (pendingCityItemRow && !InvestShown()) {
            ShowCityItemDetail(pendingCityItemRow);
            pendingCityItemRow = 0;
        }
    });
    op("OnCashChange", [this](const engine::Variant&) {
        // A hidden panel needs no recheck, since ShowInvestDetail sets the price again on the next
        // opening.
        if (InvestShown())
            if (priceInfo* price = investPrice.Get()) price->CheckEnough();
    });
}

// Tests the group's own active flag, not its parents', so the panel counts as shown until its
// close has really switched the group off.
bool CityDetailWrapper::InvestShown() const { return investDetailGroup.Get() && investDetailGroup->activeSelf(); }

void CityDetailWrapper::Update() {
    // The panel's state is tested before the row is taken: ShowCityItemDetail returns silently
    // while the investment panel is shown, and the row would be lost.
    if (pendingCityItemRow && !InvestShown()) {
        const int32_t row = pendingCityItemRow;
        pendingCityItemRow = 0;
        ShowCityItemDetail(row);
    }
}

// Measures progress inside the present step, not from zero. With thresholds 10, 25, 50, spot level
// 1 and exploration 16, the step runs from 10 to 25 and the result is 6 / 15 = 0.4. The spot level
// indexes the list, so it must not be negative.
float CityDetailWrapper::ExplorationProgress(int32_t exploration, const std::vector<int32_t>& th, int32_t s) {
    const int32_t count = static_cast<int32_t>(th.size());
    // Past the last threshold the step ends at 100. With thresholds 10, 25, 50 and level 3,
    // exploration 60 gives (60 - 50) / (100 - 50) = 0.2.
    const int32_t next = s < count ? th[static_cast<size_t>(s)] : 100;
    float progress = 0.0f;
    if (s == 0) {
        // A zero-length step counts as complete, here and in the other branch, which avoids a
        // division by zero.
        progress = next != 0 ? static_cast<float>(exploration) / static_cast<float>(next) : 1.0f;
    } else {
        const int32_t prev = s - 1 < count ? th[static_cast<size_t>(s - 1)] : 0;
        progress = next != prev ? static_cast<float>(exploration - prev) / static_cast<float>(next - prev) : 1.0f;
    }
    // Only the upper end is limited; exploration below the previous threshold gives a negative
    // value.
    return std::min(progress, 1.0f);
}

void CityDetailWrapper::ShowInvestDetail(int32_t type) {
    CityDetailFrame* f = CityDetailFrame::Instance;
    auto route = Route();
    // The frame's level and sub-level choose the offer, so they must be set before this operation
    // is sent. Sub-level 0 offers the building's next level; a higher one offers a step within the
    // present level.
    const int32_t L = f ? f->investItemBuildingLevel : 0, S = f ? f->investItemBuildingSubLevel : 0;
    const GameDesignHolder& design = GameDesignHolder::Current();
    Show(investDetailGroup, true);
    if (auto obj = design.GetObjectConfig(type)) {
        SetText(lb_investCategory, obj->PureName());
        SetSprite(sp_investCategory, "", obj->SpriteName());
    }
    ShowStars(investItemStars, S);
    priceInfo* price = investPrice.Get();
    auto hidePrice = [price] {
        if (price) price->gameObject()->SetActive(false);
    };
    // The amount comes from the sub-level row's cost, scaled by the route's place. Without a route
    // the price widget is left as it was.
    auto showPrice = [&](const ObjectLevelConfig& a) {
        if (!price || !route) return;
        price->gameObject()->SetActive(true);
        price->SetText(InvestPrice(*route, a), 0, true);
    };
    // The first row supplies the effect on offer and the second the one to compare it with, null
    // when there is none. The closing [-] ends the inline colour begun by the code in front.
    auto effect = [](const ObjectLevelConfig* a, const ObjectLevelConfig* b) {
        return GameConfig::commonTextColorCode + ObjectEffectType::GetEffectValue(a, b, 0.0f, 1) + "[-]";
    };
    if (S == 0) {
        // With type 13001 at level 2, the present row is (13001, 2) and the offered one (13001,
        // 3).
        auto cur = design.GetObjectLevelConfig(type, L), next = design.GetObjectLevelConfig(type, L + 1);
        if (!cur) {
            hidePrice();
        } else if (!next) {
            // The building is at its top level: its present name and effect are shown without icon
            // or price. The description label isn't written in this case.
            SetText(lb_investItemName, cur->Name());
            SetText(lb_investEffect, effect(cur.get(), nullptr));
            SetSprite(sp_investItemIcon, "Atlas/common", "");
            hidePrice();
        } else {
            // Sub-level rows are filed under type * 10 + level. Offering level 3 of type 13001
            // reads object 130013, with sub-level 0 for the price and effect and sub-level 1 for
            // the comparison. The ids stay distinct only while levels have one digit: level 10 of
            // 13001 would give 130020, the same as level 0 of 13002.
            auto a = design.GetObjectLevelConfig(type * 10 + L + 1, 0),
                 b = design.GetObjectLevelConfig(type * 10 + L + 1, 1);
            if (a) showPrice(*a);
            else hidePrice();
            SetText(lb_investItemName, next->Name());
            SetText(lb_investItemDesc, next->Desc());
            SetSprite(sp_investItemIcon, next->GetAtlasName(), next->SpriteName());
            SetText(lb_investEffect, effect(a.get(), b.get()));
        }
    } else if (auto row = design.GetObjectLevelConfig(type, L)) {
        SetText(lb_investItemName, row->Name());
        SetText(lb_investItemDesc, row->Desc());
        SetSprite(sp_investItemIcon, row->GetAtlasName(), row->SpriteName());
        // Here the level stays and the sub-level moves. Type 13001 at level 2 and sub-level 1
        // reads object 130012, pricing row 1 and comparing it with row 2.
        auto a = design.GetObjectLevelConfig(type * 10 + L, S), b = design.GetObjectLevelConfig(type * 10 + L, S + 1);
        if (a) showPrice(*a);
        else hidePrice();
        SetText(lb_investEffect, effect(a.get(), b.get()));
    }
    ReplayAll(investTweens);
}

void CityDetailWrapper::ShowCityItemDetail(int32_t rowId) {
    // A request made while the investment panel is shown is dropped, not queued; only
    // OnChildUpgraded keeps a row for later.
    if (InvestShown()) return;
    const GameDesignHolder& design = GameDesignHolder::Current();
    auto row = design.GetObjectLevelConfigById(rowId);
    Show(cityItemDetailGroup, true);
    ReplayAll(cityItemTweens);
    Show(cityItemEffect, true);
    auto route = Route();
    // The sub-level comes from the route, so the stars and the effect reflect what is built there.
    // Without a route or a row it is 0, which shows no stars.
    const int32_t u = route && row ? route->GetCityInvestSubLevel(row->objectId, row->level) : 0;
    if (row) {
        SetSprite(sp_cityItem, row->GetAtlasName(), row->SpriteName());
        SetText(lb_cityItemName, row->Name());
        SetText(lb_cityItemDesc, row->Desc());
        auto obj = design.GetObjectConfig(row->objectId);
        // Uses the same type * 10 + level id as the investment panel: object 13001, level 2,
        // sub-level 1 reads row (130012, 1). The cast below drops any fraction, so a parameter of
        // 5.7 is written as +5.
        auto sub = design.GetObjectLevelConfig(row->objectId * 10 + row->level, u);
        SetText(lb_cityItemEffect,
                obj && sub ? obj->PureName() + "  " + ObjectEffectType::GetEffectName(sub->effectType) + ": +" +
                        std::to_string(static_cast<int64_t>(sub->effectParam))
                           : std::string());
    }
    ShowStars(cityItemStars, u);
}

void CityDetailWrapper::ShowSpotDetail(int32_t spot) {
    // As with the item panel, a request is dropped while the investment panel is shown.
    if (InvestShown()) return;
    Show(SpotDetailGroup, true);
    ReplayAll(spotTweens);
    Show(spotEffect, true);
    auto route = Route();
    auto city = route ? route->CityCfg() : nullptr;
    SetText(lb_spotName, city ? city->SpotName(spot) : std::string());
    SetText(lb_spotDesc, city ? city->SpotDesc(spot) : std::string());
    SetText(lb_spotReward,
            ModelContext::Format(Text("unlock2getDiamond"), {std::to_string(GameConfig::manaGotCitySpotUnlock)}));
    // Shown again each time, because an earlier spot with a missing row may have hidden it in the
    // loop below.
    Show(spotUnlockGroup, true);
    // Each entry shows a building the new spot allows; the first missing row ends the list.
    const GameDesignHolder& design = GameDesignHolder::Current();
    for (size_t e = 0; e < spotUnlockItems.size(); ++e) {
        // Entries 0, 1 and 2 stand for types 13001, 13002 and 13004, and further entries fall back
        // to 13001. The level is the spot plus 2, so spot 0 presents the level 2 rows.
        const int32_t type = e == 1 ? 13002 : e == 2 ? 13004 : 13001;
        auto row = design.GetObjectLevelConfig(type, spot + 2);
        if (!row) {
            // Hides the whole group, including entries already filled, so the list appears only
            // when every entry has a row.
            Show(spotUnlockGroup, false);
            break;
        }
        if (UnlockItem* item = spotUnlockItems[e].Get()) item->InitLevelUnlock(row->id, 3);
    }
    if (auto* t = tex_spot.Get(); t && city) t->mainTexture = "Textures/cityBuilding/" + city->SpriteName(spot);
}

void CityDetailWrapper::ShowStars(std::vector<engine::Handle<engine::GameObject>>& stars, int32_t n) {
    // With n = 2 the stars at index 0 and 1 are shown. Zero or less hides them all, and an n above
    // the list's size shows them all. An empty handle is skipped but still takes up its index.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::GameObject* go = stars[i].Get()) go->SetActive(static_cast<int32_t>(i) < n);
}

// Binds the fields to the properties of the same names. A single widget whose key is absent keeps
// its handle, and the drawing code tests handles before use, so a layout may leave widgets out.
// The lists are assigned whether or not their key is present.
void CityDetailWrapper::ReadProps(const engine::PropertyBag& p) {
    investItemStars = ObjectRefList(p, "investItemStars");
    cityItemStars = ObjectRefList(p, "cityItemStars");
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // braced ones after it convert to that type. One table can therefore hold only handles of a
    // single widget type.
    for (auto [key, h] : {std::pair{"investDetailCloseEffect", &investDetailCloseEffect},
                          {"adv2EnergyCloseEffect", &adv2EnergyCloseEffect}})
        if (p.Has(key)) *h = p.Get<closeSubDlgEffect>(key);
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
                          {"lb_spotName", &lb_spotName},
                          {"lb_location", &lb_location},
                          {"lb_weather", &lb_weather},
                          {"lb_weatherInfluence", &lb_weatherInfluence},
                          {"lb_desc", &lb_desc},
                          {"lb_investCategory", &lb_investCategory},
                          {"lb_investItemName", &lb_investItemName},
                          {"lb_investItemDesc", &lb_investItemDesc},
                          {"lb_investEffect", &lb_investEffect},
                          {"lb_spotDesc", &lb_spotDesc},
                          {"lb_spotReward", &lb_spotReward},
                          {"lb_cityItemName", &lb_cityItemName},
                          {"lb_cityItemEffect", &lb_cityItemEffect},
                          {"lb_cityItemDesc", &lb_cityItemDesc}})
        if (p.Has(key)) *h = p.Get<engine::UILabel>(key);
    for (auto [key, h] : {std::pair{"sp_location", &sp_location},
                          {"sp_weather", &sp_weather},
                          {"sp_remoteBg", &sp_remoteBg},
                          {"sp_investCategory", &sp_investCategory},
                          {"sp_investItemIcon", &sp_investItemIcon},
                          {"sp_cityItem", &sp_cityItem}})
        if (p.Has(key)) *h = p.Get<engine::UISprite>(key);
    if (p.Has("descTyper")) descTyper = p.Get<TyperEffect>("descTyper");
    if (p.Has("explorationBar")) explorationBar = p.Get<PercentAnim>("explorationBar");
    if (p.Has("investPrice")) investPrice = p.Get<priceInfo>("investPrice");
    if (p.Has("tex_spot")) tex_spot = p.Get<engine::UITexture>("tex_spot");
    if (p.Has("topGroup")) topGroup = p.Get<engine::UIWidget>("topGroup");
    topBgs = RefList<engine::UIWidget>(p, "topBgs");
    for (auto [key, h] : {std::pair{"ta_exploration", &ta_exploration}, {"tp_routeDetail", &tp_routeDetail}})
        if (p.Has(key)) *h = p.Get<engine::UITweener>(key);
    investTweens = RefList<engine::UITweener>(p, "investTweens");
    spotTweens = RefList<engine::UITweener>(p, "spotTweens");
    cityItemTweens = RefList<engine::UITweener>(p, "cityItemTweens");
    spotUnlockItems = RefList<UnlockItem>(p, "spotUnlockItems");
    // The field's own value is passed as the default, so a missing colour keeps the one set in the
    // class.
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
                          {"promotionByAdvBtn", &promotionByAdvBtn},
                          {"upArrow", &upArrow},
                          {"downArrow", &downArrow},
                          {"spotUnlockGroup", &spotUnlockGroup},
                          {"spotEffect", &spotEffect},
                          {"cityItemEffect", &cityItemEffect}})
        if (p.Has(key)) *h = p.GetObject(key);
}

void CityDetailWrapper::Awake() {
    LocalizeLabels(lb_localizations);
    // Clear of a phone's notch.
    if (UIUtil::IsIOSBangScreen()) {
        // Both anchors of a widget move by the same amount, which shifts it without changing its
        // height.
        const int32_t m = static_cast<int32_t>(UIUtil::saveAreaModifier);
        if (auto* w = topGroup.Get()) {
            w->topAnchor.absolute -= static_cast<float>(m);
            w->bottomAnchor.absolute -= static_cast<float>(m);
        }
        // Half the notch, cut to a whole number, plus 5. A notch of 44 lowers the top group by 44
        // and the backgrounds by 22 + 5 = 27.
        const float bgDown = static_cast<float>(static_cast<int32_t>(static_cast<float>(m) * 0.5f) + 5);
        for (const auto& h : topBgs)
            if (auto* w = h.Get()) {
                w->topAnchor.absolute -= bgDown;
                w->bottomAnchor.absolute -= bgDown;
            }
    }
    auto route = Route();
    auto user = UserLookup::Current();
    // Localization and the notch shift are done in any case, but the fill needs a selected route,
    // a user, the frame and a route of the user's to this city. FillHeader uses the frame without
    // testing it and relies on this check.
    if (!route || !user || !CityDetailFrame::Instance || !user->GetRouteByCity(CityDetailFrame::Instance->cityDetailId))
        return;
    FillHeader();
    RefreshPercent();
    RefreshEnergy();
    ReplayTween(tp_routeDetail.Get());
    RefreshStatics();
    RefreshRemoteDice();
    // Starts with the remote dice folded, the same state that FoldRemoteDice sets; the count was
    // already drawn above.
    if (auto* bg = sp_remoteBg.Get(); bg && bg->gameObject()->activeInHierarchy()) {
        Show(remoteInfoGroup, true);
        Show(remoteDiceGroup, false);
        bg->SetWidth(70);
    }
}

void CityDetailWrapper::FillHeader() {
    auto route = Route();
    auto city = GameDesignHolder::Current().GetCityById(CityDetailFrame::Instance->cityDetailId);
    if (!city || !route) return;
    SetText(lb_cityName, city->Name());
    // One key serves as both sprite name and text key: location type 3 gives cityLocation_3 for
    // each.
    const std::string location = "cityLocation_" + std::to_string(city->locationType);
    SetSprite(sp_location, "", location);
    SetText(lb_location, Text(location.c_str()));
    const int32_t weather = route->cityWeather;
    SetSprite(sp_weather, "", CityWeather::GetSpriteName(weather));
    SetText(lb_weather, CityWeather::GetWeatherName(weather));
    SetText(lb_weatherInfluence,
            ModelContext::Format(Text("weatherInfuence"), {std::to_string(CityWeather::WeatherDanger(weather))}));
    // With a typer bound, it receives the description; otherwise the label gets the full text
    // directly.
    if (TyperEffect* typer = descTyper.Get()) typer->ShowText(city->Desc(), nullptr);
    else SetText(lb_desc, city->Desc());
}

void CityDetailWrapper::RefreshPercent() {
    auto route = Route();
    if (!route) return;
    // The figure already includes a hot route's extra three, so they are subtracted before being
    // shown apart: 120 becomes "117 +3".
    const int32_t perDay = route->GetRealPassengerCountPerDay();
    const std::string estimate = Text("estimatePassenger");
    // A hot route shows its three extra passengers apart.
    if (route->hotnessStatus == 2)
        SetText(lb_passenger, ModelContext::Format(estimate, {std::to_string(perDay - 3) + " +3"}));
    else SetText(lb_passenger, ModelContext::Format(estimate, {std::to_string(perDay)}));
    // Status 2 shows the up arrow and 1 the down arrow; any other value hides both.
    Show(upArrow, route->hotnessStatus == 2);
    Show(downArrow, route->hotnessStatus == 1);
    SetText(lb_invest,
            ModelContext::Format(Text("investIncomePerHour"), {std::to_string(route->GetInvestIncomePerHour())}));
    const int32_t s = route->GetCitySpotLevel();
    auto cfg = route->Cfg();
    // Without a route configuration the list is empty, so the label reads MAX and the bar measures
    // against 100. The reference keeps the temporary list alive to the end of the function.
    const auto& th = cfg ? cfg->threshold : std::vector<int32_t>{};
    if (PercentAnim* bar = explorationBar.Get()) bar->Play(ExplorationProgress(route->exploration, th, s), false);
    // This test also guards the index in the other branch. The label gives totals while the bar
    // covers one step: with thresholds 10 and 25, level 1 and exploration 16, the text ends in
    // 16/25 but the bar goes to 0.4.
    if (s >= static_cast<int32_t>(th.size())) {
        SetText(lb_exploration, "LV" + std::to_string(s + 1) + "    MAX");
    } else {
        SetText(lb_exploration,
                "LV" + std::to_string(s + 1) + "    " + Text("explorationDegree") + std::to_string(route->exploration) +
                    "/" + std::to_string(th[static_cast<size_t>(s)]));
    }
    ReplayTween(ta_exploration.Get());
}

void CityDetailWrapper::RefreshEnergy() {
    auto user = UserLookup::Current();
    if (!user) return;
    const auto& c = user->Company();
    SetText(lb_energy, std::to_string(c.energy) + "/" + std::to_string(user->GetMaxEnergy()));
    // Below the maximum: the model's countdown to the next die.
    const std::string countdown = user->energyRecoverString.str();
    // Energy at or above the maximum has no countdown, so the line explains holding for automatic
    // throws instead. Below it, an empty countdown falls back to a fixed text.
    SetText(lb_energyRecovery,
            c.energy >= user->GetMaxEnergy() ? Text("hold2Auto")
                : countdown.empty()          ? Text("recoverDice")
                                             : countdown);
}

void CityDetailWrapper::RefreshStatics() {
    auto route = Route();
    if (!route) return;
    const int32_t s = route->GetCitySpotLevel();
    // The displayed level is one above the spot level, as in RefreshPercent: spot level 2 passes
    // 3, 2 and the investment percentage, in the order the text's placeholders expect.
    SetText(lb_statics,
            ModelContext::Format(
                Text("cityStatics"),
                {std::to_string(s + 1), std::to_string(s), std::to_string(route->GetCityInvestPercent())}));
}

void CityDetailWrapper::RefreshRemoteDice() {
    auto user = UserLookup::Current();
    // Without a user the count reads X0.
    SetText(lb_remoteCount, std::string("X").append(std::to_string(user ? user->Company().remoteDice : 0)));
}

void CityDetailWrapper::TintGoBtn(const engine::Color& c) {
    engine::GameObject* g = goBtn.Get();
    if (auto* sp = g ? g->GetComponent<engine::UISprite>() : nullptr) sp->color = c;
}

void CityDetailWrapper::EnableGoBtn(bool on) {
    if (auto* g = goBtn.Get()) {
        // Automatic moving overrides a request to disable: the button stays touchable and keeps
        // its normal colour, so a tap during a walk can still cancel. Otherwise a disabled button
        // takes no touches and is drawn in the darker colour.
        if (auto* c = g->GetComponent<engine::BoxCollider>()) c->SetEnabled(on || bAutoMove);
        if (auto* sp = g->GetComponent<engine::UISprite>())
            sp->color = on || bAutoMove ? goBtnColor : goBtnDisableColor;
    }
    // Skipped during automatic moving so that the cancel text set by OnStartAutoMove isn't
    // replaced at each throw.
    if (!bAutoMove) SetText(lb_go, Text(on ? "cityGo" : "cityGoing"));
}
