/*
 * Shows one entry of the build list and, on a tap, sends its message with the facility type.
 * Initialize fills the labels and stores price and type; RefreshPrice can then run alone whenever
 * cash changes.
 */
#include "screens/routes/AirPortItem.h"

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "gui/ViewParts.h"

#include "engine/ui/PropertyBag.h"

using namespace viewparts;

AirPortItem::AirPortItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void AirPortItem::ReadProps(const engine::PropertyBag& p) {
    // The current value is the default, so a property missing from the bag leaves the field as it
    // was.
    msgName = p.GetString("msgName", msgName);
    data = p.GetInt("data", data);
}

void AirPortItem::Initialize(int32_t type, int32_t level, bool bAllDone) {
    gameObject()->SetName("item_" + std::to_string(type) + "_lv_" + std::to_string(level));
    const auto& design = GameDesignHolder::Current();
    auto cfg = design.GetObjectConfig(type);
    auto row = design.GetObjectLevelConfig(type, level);
    if (cfg) {
        SetLabel(gameObject(), "lb_name", cfg->Name());
        SetLabel(gameObject(), "lb_desc", cfg->Desc());
    }
    if (row) SetSprite(gameObject(), "sp_icon", row->SpriteName());
    // A finished entry returns before price is set, so price keeps its default of -1 and
    // RefreshPrice skips it.
    if (bAllDone || !row) {
        SetLabel(gameObject(), "lb_buildTime", StringResMgr::Current().GetMutiText("allBuilt"));
        Show(gameObject(), "buildPrice", false);
        return;
    }
    // The level row's texts replace the general ones set above.
    SetLabel(gameObject(), "lb_name", row->Name());
    SetLabel(gameObject(), "lb_desc", row->Desc());
    Show(gameObject(), "buildPrice", true);
    price = row->costMoney;
    RefreshPrice();
    SetLabel(gameObject(), "lb_buildTime", "");
    data = type;
}

void AirPortItem::RefreshPrice() {
    if (price < 0) return;
    auto user = UserLookup::Current();
    // Exact cash is enough: with 500 in hand, a price of 500 stays plain and 501 becomes
    // "[FF0000]501[-]". No user counts as too little cash.
    const bool shortOf = !user || user->Company().Cash() < price;
    SetLabel(gameObject(), "buildPrice", (shortOf ? "[FF0000]" : "") + std::to_string(price) + (shortOf ? "[-]" : ""));
}

void AirPortItem::OnClick() {
    MsgSender::CheckGuide(gameObject()->name(), false);
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    msg->_int = data;
    MsgSender::Send(std::move(msg));
}
