/*
 * Draws one kitchen line and turns the player's taps into messages, dialogs and harvests. Init
 * hands over the shared model, and Refresh redraws from it through RefreshLevelInfo,
 * RefreshFoodCount and RefreshCornor. Between refreshes ShowOneProductOnBelt puts a dish on a free
 * belt slot and OnFoodLeaveBelt drops it into the cart, so foodOnBox is a display count kept
 * beside the model's foodCount. Awake has to run before Init, or Refresh finds no widgets to write
 * to. The plain, mana and VIP harvests end in TransferEveryLine, which covers all the company's
 * lines and not just this one.
 */
#include "screens/operations/KitchenLineItem.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "engine/core/OwnedField.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBKitchenLine.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "gui/widgets/priceInfo.h"
#include "screens/operations/FoodFrame.h"
#include "screens/operations/FoodOnKitchenLine.h"
#include "gui/FoodViewUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace FoodView;

namespace {
// A full line of a VIP player harvests itself when drawn; a refused harvest
// (no shelf left) must not draw and harvest again from inside itself. The flag is
// the running engine's, like the lines it guards.
struct Harvesting {
    bool autoHarvesting = false;
};
constexpr engine::OwnedField<&Harvesting::autoHarvesting> autoHarvesting{};
}  // namespace

KitchenLineItem::KitchenLineItem() {
    // Wraps a member function that takes no argument as a named operation; the Variant passed by
    // the caller is dropped.
    auto op = [this](const char* name, void (KitchenLineItem::*f)()) {
        ExposeOperation(name, [this, f](const engine::Variant&) { (this->*f)(); });
    };
    op("OnClickUpgrade", &KitchenLineItem::OnClickUpgrade);
    op("OnClickChange", &KitchenLineItem::OnClickChange);
    op("OnClickHarvest", &KitchenLineItem::OnClickHarvest);
    op("OnClick", &KitchenLineItem::OnClick);
    // Refresh passes this same name to Invoke as a string, so the two spellings must stay equal.
    op("pendingSetBeltaMove", &KitchenLineItem::pendingSetBeltaMove);
}

void KitchenLineItem::Awake() {
    engine::GameObject* r = gameObject();
    lb_name = At<engine::UILabel>(r, "lb_name");
    lb_lv = At<engine::UILabel>(r, "lb_lv");
    lb_productName = At<engine::UILabel>(r, "lb_productName");
    lb_productSpeed = At<engine::UILabel>(r, "lb_productSpeed");
    lb_tmpStorageLimit = At<engine::UILabel>(r, "lb_tmpStorageLimit");
    lb_storageCount = At<engine::UILabel>(r, "cart/lb_storageCount");
    lb_warning = At<engine::UILabel>(r, "warningGroup/lb_warning");
    warningGroup = Child(r, "warningGroup");
    sp_product = At<engine::UISprite>(r, "cart/productIcon");
    sp_bar = At<engine::UISprite>(r, "bar");
    belt = At<engine::UITexture>(r, "belt");
    price_upgrade = At<priceInfo>(r, "btn_upgrade/price_upgrade");
    maxLevelMark = Child(r, "maxLevel");
    tsSpeed = At<engine::TweenScale>(r, "lb_productSpeed");
    tsLimit = At<engine::TweenScale>(r, "lb_tmpStorageLimit");
    for (int k = 0; k < 5; ++k) {
        // The cart has five fill steps, each with its own box and its own marker objects for the
        // icon and the count. Only the markers' local positions are kept, and a missing marker
        // leaves its entry at the initial value.
        boxesOnCart[k] = Child(r, "cart/box" + std::to_string(k));
        if (auto* t = Child(r, "cart/iconTrans" + std::to_string(k))) iconTrans[k] = t->transform()->localPosition();
        if (auto* t = Child(r, "cart/countTrans" + std::to_string(k))) countTrans[k] = t->transform()->localPosition();
    }
    // Emptied first so that a second Awake does not list the same slots twice. Slots are kept in
    // child order, which is also the order in which ShowOneProductOnBelt tries them.
    info_productOnBelta.clear();
    if (engine::GameObject* b = Child(r, "belt"))
        for (int32_t i = 0; i < b->childCount(); ++i)
            if (auto* d = b->GetChild(i)->GetComponent<FoodOnKitchenLine>()) info_productOnBelta.emplace_back(d);
}

void KitchenLineItem::Init(std::shared_ptr<PBKitchenLine> line) {
    kitchenLine = std::move(line);
    uvRectX = 0.0f;
    Refresh();
}

void KitchenLineItem::Refresh() {
    if (!kitchenLine) return;
    SetText(lb_name, ModelContext::Format(Text("kitchenLineNumber"), {std::to_string(kitchenLine->id)}));
    // Looked up before RefreshLevelInfo, which reads it for the speed label and, through
    // RefreshCornor, for the full warning. Null means the line is idle.
    currentProductCfg = GameDesignHolder::Current().GetFoodById(kitchenLine->foodId);
    RefreshLevelInfo();
    if (currentProductCfg) {
        SetText(lb_productName, Text("producing") + currentProductCfg->Name());
        SetColor(lb_productName.Get(), engine::Color::White());
        SetFoodIcon(sp_product.Get(), currentProductCfg->id, icon_size);
        Show(sp_product, true);
    } else {
        SetText(lb_productName, Text("idle"));
        SetColor(lb_productName.Get(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        SetText(lb_productSpeed, "");
        Show(sp_product, false);
        // Update leaves the bar alone while there is no product, so the last progress has to be
        // cleared here.
        if (auto* bar = sp_bar.Get()) bar->SetFillAmount(0.0f);
    }
    // Read after RefreshLevelInfo, because its RefreshCornor may just have harvested a full line.
    // This brings the display count back to the model's.
    foodOnBox = kitchenLine->foodCount;
    RefreshFoodCount();
    Invoke("pendingSetBeltaMove", 0.2f);
}

void KitchenLineItem::pendingSetBeltaMove() {
    if (!kitchenLine) return;
    // A line with a food runs its belt. An idle one stops only once the belt is empty; otherwise
    // OnFoodLeaveBelt stops it when the last dish has left.
    if (kitchenLine->foodId > 0) MoveLineBelt(true);
    else if (foodOnBeltCount == 0) MoveLineBelt(false);
}

void KitchenLineItem::RefreshLevelInfo() {
    if (!kitchenLine) return;
    RefreshCornor();
    if (currentProductCfg) SetText(lb_productSpeed, Decimal(kitchenLine->Time4OneFood()) + Text("countPerMin"));
    SetText(lb_tmpStorageLimit, std::to_string(kitchenLine->MaxCount()));
    // Looks for the row one level above the current one. No such row means the top level is
    // reached, so the price gives way to the max mark.
    auto next = GameDesignHolder::Current().GetObjectLevelConfig(14001, kitchenLine->level + 1);
    if (next) {
        Show(price_upgrade, true);
        if (auto* p = price_upgrade.Get()) p->SetText(next->costMoney, 0, true);
        Show(maxLevelMark, false);
    } else {
        Show(price_upgrade, false);
        Show(maxLevelMark, true);
    }
    // Both tweens start over on each call, so the speed and limit labels pulse after a plain
    // Refresh as well as after an upgrade.
    for (auto* t : {tsSpeed.Get(), tsLimit.Get()})
        if (t) {
            t->ResetToBeginning();
            t->PlayForward();
        }
}

int32_t KitchenLineItem::CartIndex(float storagePercent) {
    // Each step is 20 percent of capacity: 0.5 gives 2.5 and so step 2. A full line gives 5, which
    // the clamp brings down to 4, the last valid index of the five-element arrays.
    return std::clamp(static_cast<int32_t>(std::floor(storagePercent * 100.0f / 20.0f)), 0, 4);
}

void KitchenLineItem::RefreshFoodCount() {
    if (!kitchenLine) return;
    SetText(lb_storageCount, std::to_string(foodOnBox));
    const int32_t index = CartIndex(kitchenLine->StoragePercent());
    // Boxes up to the step are shown together, so step 2 shows boxes 0, 1 and 2. Box 0 shows even
    // for an empty cart.
    for (int k = 0; k < 5; ++k) Show(boxesOnCart[k], k <= index);
    if (auto* l = lb_storageCount.Get()) l->transform()->SetLocalPosition(countTrans[index]);
    if (auto* s = sp_product.Get()) s->transform()->SetLocalPosition(iconTrans[index]);
    RefreshCornor();
}

// Writes the level label and the full warning, but can also harvest: for a VIP player a full line
// with a product starts a doubled transfer of every line. Callers must expect the model to change
// under them.
void KitchenLineItem::RefreshCornor() {
    if (!kitchenLine) return;
    SetText(lb_lv, std::to_string(kitchenLine->level) + Text("level1"));
    if (!(currentProductCfg && kitchenLine->IsFull())) {
        Show(warningGroup, false);
        return;
    }
    Show(warningGroup, true);
    SetText(lb_warning, Text("storageFull"));
    auto user = CurrentUserDataSys();
    if (!user || user->viewUser->VipLevel <= 0 || autoHarvesting) return;
    autoHarvesting = true;
    DoHarvestByAd();
    autoHarvesting = false;
    UIUtil::ShowToast(Text("autoHarvestedFood"));
}

void KitchenLineItem::RefreshFoodCountAfterHarvest() {
    foodOnBox = 0;
    RefreshFoodCount();
}

void KitchenLineItem::Update() {
    // Progress is polled from the model each frame; the belt below moves independently of it.
    if (kitchenLine && currentProductCfg)
        if (auto* bar = sp_bar.Get()) bar->SetFillAmount(kitchenLine->ProductRatio());
    if (!bMovingBelt) return;
    uvRectX += engine::Time::deltaTime * beltSpeed;
    // The offset runs from 0 down to -1 and starts again. At the default speed of -0.25 a second
    // one round takes four seconds.
    if (uvRectX <= -1.0f) uvRectX = 0.0f;
    if (auto* b = belt.Get()) b->uvRect = engine::Rect{uvRectX, 0.0f, 1.0f, 1.0f};
}

void KitchenLineItem::ShowOneProductOnBelt(int32_t foodId) {
    // A dish of another food than the line now makes is ignored, so nothing is added to the belt
    // or the cart.
    if (!kitchenLine || kitchenLine->foodId != foodId) return;
    if (info_productOnBelta.empty()) {
        engine::Log::Error("kitchen line {} has no belt slots", kitchenLine->id);
        return;
    }
    // Every slot still travelling: the dish goes straight into the cart, so the
    // count of dishes on the belt stays true and an idle belt can stop.
    for (auto& h : info_productOnBelta)
        if (FoodOnKitchenLine* slot = h.Get(); slot && slot->status == 0) {
            slot->Show(foodId, this);
            ++foodOnBeltCount;
            return;
        }
    ++foodOnBox;
    RefreshFoodCount();
}

void KitchenLineItem::OnFoodLeaveBelt() {
    // Held at zero so that a surplus call cannot make the count negative, which would keep the
    // stop test below from matching.
    foodOnBeltCount = std::max(0, foodOnBeltCount - 1);
    if (foodOnBeltCount == 0 && kitchenLine && kitchenLine->foodId <= 0) MoveLineBelt(false);
    ++foodOnBox;
    RefreshFoodCount();
}

bool KitchenLineItem::OnConfirmUpgrade() {
    // The model decides whether the upgrade happens. On a refusal nothing is redrawn and the
    // caller gets false.
    if (!kitchenLine || !kitchenLine->Upgrade()) return false;
    UIUtil::ShowToast(Text("upgradeDone"));
    RefreshLevelInfo();
    return true;
}

void KitchenLineItem::OnClickUpgrade() {
    if (!kitchenLine) return;
    auto msg = std::make_shared<QuickParamMsg>("Try2UpgradeKitchenLineMsg");
    // Only the line's id is sent. The upgrade itself happens in OnConfirmUpgrade.
    msg->_int = kitchenLine->id;
    MsgSender::Send(msg);
}

void KitchenLineItem::OnClickChange() {
    if (!kitchenLine) return;
    auto msg = std::make_shared<QuickParamMsg>("ClickKitchenLineMsg");
    msg->_int = kitchenLine->id;
    MsgSender::Send(msg);
    // The guide is told after the message has gone out, and only while one is running.
    Game* g = App::Instance() ? App::Game() : nullptr;
    if (g && g->NewbieGuideMgr() && g->NewbieGuideMgr()->IsDoingGuide())
        g->NewbieGuideMgr()->CheckNewBieGuide("changeBtn");
}

void KitchenLineItem::OnClickHarvest() {
    if (kitchenLine && GameDesignHolder::Current().GetFoodById(kitchenLine->foodId)) ShowHarvestDlg();
}

void KitchenLineItem::ShowHarvestDlg() {
    // The dialog's buttons may be pressed after this item is gone, so the callbacks hold a handle
    // and look it up at each press instead of keeping a bare pointer.
    engine::Handle<KitchenLineItem> self(this);
    auto call = [self](void (KitchenLineItem::*f)()) {
        return [self, f] {
            if (KitchenLineItem* k = self.Get()) (k->*f)();
        };
    };
    UIUtil::ShowHarvestFoodProductionDialog(
        Text("harvestFood"), Text("ask2HarvestFood"), Text("confirm"), Text("doubleGet"),
        std::to_string(GameConfig::GetHarvestFoodByManaCost(kitchenLine->foodCount)),
        call(&KitchenLineItem::OnConfirmHarvest), call(&KitchenLineItem::OnConfirmHarvestByAd),
        call(&KitchenLineItem::OnConfirmHarvestByMana));
}

namespace {
// Moves the food of every line to storage with the given factor, 1 for a plain harvest and 2 for a
// doubled one. The food screen is told once, after the last line, and not once per line.
void TransferEveryLine(int32_t coef) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    for (const auto& line : user->Company().kitchenLines)
        if (line) line->Transfer2Storage(coef);
    if (FoodFrame::Instance) FoodFrame::Instance->OnHarvestDone();
}
}  // namespace

void KitchenLineItem::OnConfirmHarvest() { TransferEveryLine(1); }

void KitchenLineItem::OnConfirmHarvestByAd() {
    if (!kitchenLine) return;
    // The line's id is left with the food screen before the advert starts. Nothing is harvested
    // here.
    if (FoodFrame::Instance) FoodFrame::Instance->kitchenLineId2Harvest = kitchenLine->id;
    if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("doubleHarvestFood");
}

void KitchenLineItem::OnConfirmHarvestByMana() {
    auto user = CurrentUserDataSys();
    if (!user || !kitchenLine) return;
    // Worked out again from the present foodCount, so it can differ from the price in the dialog
    // if the line kept cooking. The balance is checked before the charge, and the charge comes
    // before the transfer.
    const int32_t price = GameConfig::GetHarvestFoodByManaCost(kitchenLine->foodCount);
    if (!user->CheckEnoughMana(price)) return;
    user->CostMana(price);
    DoHarvestByAd();
}

void KitchenLineItem::DoHarvestByAd() { TransferEveryLine(2); }
