/*
 * Shows one stored food with its count and sends its id when tapped. Init sets the entry from
 * given values, while RefreshCount recounts from the company's storage, so a count can be brought
 * up to date without rebuilding the entry.
 */
#include "screens/routes/FoodStorageItem.h"

#include "assets/StringResMgr.h"
#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewCompany.h"
#include "screens/routes/ViewParts.h"

FoodStorageItem::FoodStorageItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void FoodStorageItem::Init(int32_t food, int32_t n) {
    foodId = food;
    count = n;
    auto cfg = food > 0 ? GameDesignHolder::Current().GetFoodById(food) : nullptr;
    viewparts::SetLabel(gameObject(), "lb_name", cfg ? cfg->Name() : StringResMgr::Current().GetMutiText("none"));
    if (cfg) viewparts::SetSprite(gameObject(), "sp_icon", cfg->SpriteName());
    viewparts::SetLabel(gameObject(), "lb_count", food > 0 ? std::to_string(count) : std::string());
}

void FoodStorageItem::RefreshCount() {
    auto user = CurrentUserDataSys();
    if (!user || foodId <= 0) return;
    int32_t n = 0;
    // The same food may stand in several storage records, so they are summed: 3 and 4 show 7, and
    // no record shows 0.
    for (const auto& g : user->Company().foodStorage)
        if (g && g->foodId == foodId) n += g->count;
    count = n;
    viewparts::SetLabel(gameObject(), "lb_count", std::to_string(count));
}

void FoodStorageItem::OnClick() {
    auto msg = std::make_shared<QuickParamMsg>("ClickFoodStorage2ChooseMsg");
    // An entry with food 0 sends 0, the value RouteDetailFrame also uses for no choice.
    msg->_int = foodId;
    MsgSender::Send(std::move(msg));
}
