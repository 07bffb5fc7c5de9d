/*
 * Declares one component that holds, through handles, the widgets of both tabs and the small state
 * beside them, such as the recruiting flag and its times. Repeated widgets are kept as parallel
 * lists, where one index stands for the same slot across several vectors. The refresh and show
 * methods are public and narrow, so a caller can redraw one part without the rest, while the page
 * drawing helpers stay private.
 */
#pragma once
// The view of the shop: the goods tab (goods and cash slots, daily free
// diamonds, diamond packs, packs with their detail panel, crew offers and the
// person preview) and the recruiting tab (advert recruits by quality, the
// recruit progress and its result card).
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
// Forward declarations are enough here because the members name these types only through handles;
// a source that dereferences one has to include its header.
class GameObject;
class TweenPosition;
class TweenScale;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UIToggle;
class UIWidget;
}  // namespace engine
class IAPShopItem;
class QuickIntMsgItem;
class RedDotItem;
class recruitResult;
class shopCrewItem;

class ShopWrapper : public engine::Component {
public:
    // One table serves all instances, and as a static member of class type it needs exactly one
    // definition in a source file.
    static const ViewNames kNames;
    ShopWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void RefreshTodyFreeMana();
    void RefreshItemPrice();
    void Scroll2ItemsGroup();
    void TryScroll2ItemsGroup();
    void ShowPackDetail(int kind);
    void HidePackDetail();
    void ShowPeopleDetail(int peopleId);
    void HidePeopleDetail();
    void ShowRecruitProgress();
    void RefreshResumeTimes();
    void RefreshRedDot();
    void CloseRecruit();
    void changeType();
    void ChangePage(int tab);
    void ResetPage();

    std::vector<engine::Handle<engine::UIToggle>> choosetoggles;
    std::vector<engine::Handle<engine::GameObject>> tagPages;
    std::vector<engine::Handle<engine::UISprite>> chooseSprite;
    std::vector<engine::Handle<engine::UILabel>> chooseLabel;
    engine::Handle<engine::TweenPosition> tp_tagSelected;
    // Set from construction, so it already holds when Awake and Start run.
    bool initializingToggle = true;
    int openType = 0;
    engine::Handle<engine::UIScrollView> view;
    engine::Handle<engine::UILabel> lb_advShopGetMana;
    engine::Handle<engine::UISprite> sp_advShopGetMana;
    engine::Handle<engine::UILabel> lb_advGetManaTimes;
    // Per goods slot: its button (whose int is the goods type), name, price, count sold and count owned.
    std::vector<engine::Handle<QuickIntMsgItem>> lb_itemMsg;
    // Index i means the same slot here and in lb_itemMsg, so adding or removing a slot has to
    // change all five lists; nothing in the types keeps their lengths equal.
    std::vector<engine::Handle<engine::UILabel>> lb_itemNames, lb_itemPrices, lb_itemCount, lb_itemCountOwn;
    // Per cash-exchange slot.
    std::vector<engine::Handle<QuickIntMsgItem>> lb_moneyItemMsg;
    // These two follow the order of lb_moneyItemMsg in the same way, apart from the goods lists.
    std::vector<engine::Handle<engine::UILabel>> lb_moneyItemPrices, lb_moneyItemCount;
    std::vector<engine::Handle<IAPShopItem>> diamondItems;
    std::vector<engine::Handle<IAPShopItem>> packItems;
    engine::Handle<engine::GameObject> packDetailGroup;
    engine::Handle<engine::UILabel> lb_packName;
    engine::Handle<engine::UILabel> lb_packPrice;
    engine::Handle<engine::GameObject> packContentType1;
    engine::Handle<engine::GameObject> packContentType2;
    std::vector<engine::Handle<engine::UISprite>> sp_packContents;
    std::vector<engine::Handle<engine::UILabel>> lb_packContents;
    engine::Handle<engine::UILabel> lb_packContentsDetail;
    std::vector<engine::Handle<engine::TweenScale>> ts_packDetails;
    engine::Handle<engine::UIWidget> scrollPanel;
    engine::Handle<RedDotItem> rd_mana;
    engine::Handle<engine::GameObject> recruitInProgressGroup;
    engine::Handle<engine::UIProgressBar> pb_recruiting;
    bool bRecruiting = false;
    float recruitDuration = 3.0f;
    float recruitTime = 0.0f;
    std::vector<engine::Handle<engine::TweenScale>> ts_recruitInProgress;
    engine::Handle<engine::GameObject> recruitResultGroupGo;
    // The leading colons are required: the member has the same name as its type and hides it
    // inside the class, which also affects peopleDetail below.
    engine::Handle<::recruitResult> recruitResult;
    engine::Handle<engine::UILabel> lb_recruitTimes0;
    engine::Handle<engine::GameObject> recruitTimes1Group;
    engine::Handle<engine::UILabel> lb_recruitTimes1;
    engine::Handle<engine::GameObject> recruitTimes2Group;
    engine::Handle<engine::UILabel> lb_recruitTimes2;
    engine::Handle<engine::GameObject> recruit2Mask;
    engine::Handle<RedDotItem> rd_ad4elite;
    engine::Handle<RedDotItem> rd_ad4eliteOnTab;
    // An item keeps the plain pointer it gets in Init, so the view passed there must outlive the
    // item's use of it.
    std::vector<engine::Handle<shopCrewItem>> crews;
    engine::Handle<::recruitResult> peopleDetail;
    LocalizationLabels lb_localizations;

private:
    void DrawPages();
    // The index is unsigned while ChangePage takes an int, so a negative tab has to be refused
    // before conversion, where it would become a huge index.
    void PaintTab(size_t i);
};
