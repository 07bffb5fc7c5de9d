/*
 * Draws the facility detail screen from the object held by ObjDetailFrame. Init writes the name,
 * description and served routes, builds one entry per part and selects the first. SelectChild then
 * fills the lower details from the entry's level and the design rows for that level and the next,
 * and leaves the price in upgradePrice. RefreshPrice recolours that price when the frame reports a
 * cash change, without another design lookup.
 */
#include "screens/routes/ObjDetailWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectConfig.h"
#include "design/ObjectEffectType.h"
#include "design/ObjectLevelConfig.h"
#include "design/RouteConfig.h"
#include "gui/QuickIntMsgItem.h"
#include "model/PBContainerObject.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "scene/passengerProcessorObj.h"
#include "screens/routes/ChildObjItem.h"
#include "screens/routes/ObjDetailFrame.h"
#include "gui/ViewParts.h"

#include "engine/ui/PropertyBag.h"

using namespace viewparts;

namespace {
// Gives null when the frame does not exist or its facility has left the scene, so the result needs
// a test on each use.
passengerProcessorObj* Obj() { return ObjDetailFrame::Instance ? ObjDetailFrame::Instance->myObj.Get() : nullptr; }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kObjDetailWrapperOperations[] = {
    "Init",
    "SelectChild",
    "OnChildUpgraded",
    "OnCashChange",
};
}  // namespace
const ViewNames ObjDetailWrapper::kNames{kObjDetailWrapperOperations, {}};

ObjDetailWrapper::ObjDetailWrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) { Init(); });
    ExposeOperation("SelectChild", [this](const engine::Variant& v) { SelectChild(v.AsInt()); });
    ExposeOperation("OnChildUpgraded", [this](const engine::Variant& v) {
        // The entry goes first, because SelectChild reads the level from the entry and not from
        // the facility's record.
        if (ChildObjItem* e = Entry(v.AsInt())) e->OnUpgraded();
        SelectChild(v.AsInt());
    });
    ExposeOperation("OnCashChange", [this](const engine::Variant&) { RefreshPrice(); });
}

void ObjDetailWrapper::ReadProps(const engine::PropertyBag& p) {
    childrenPrefab = p.GetString("childrenPrefab", childrenPrefab);
    paramItemPrefab = p.GetString("paramItemPrefab", paramItemPrefab);
}

void ObjDetailWrapper::Awake() { LocalizeLabels(gameObject()); }

// A linear search by type; null means that no entry was built for it, and callers then do nothing
// for that entry.
ChildObjItem* ObjDetailWrapper::Entry(int32_t type) const {
    for (auto* e : allChildrenItem)
        if (e->objType == type) return e;
    return nullptr;
}

void ObjDetailWrapper::RefreshPrice() {
    // A negative price marks a part with no next level, whose price label is hidden.
    if (upgradePrice < 0) return;
    auto user = UserLookup::Current();
    // Cash equal to the price is enough: at a price of 500, cash of 500 gives plain text and 499
    // wraps it in the red code. A missing user counts as short of money.
    const bool shortOf = !user || user->Company().Cash() < upgradePrice;
    SetLabel(gameObject(), "upgradePrice",
             (shortOf ? "[FF0000]" : "") + std::to_string(upgradePrice) + (shortOf ? "[-]" : ""));
}

void ObjDetailWrapper::Init() {
    passengerProcessorObj* obj = Obj();
    if (!obj) return;
    const auto& design = GameDesignHolder::Current();
    if (obj->lvCfg) SetLabel(gameObject(), "lb_name", obj->lvCfg->Name());
    if (obj->cfg) {
        SetLabel(gameObject(), "lb_desc", obj->cfg->Desc());
        SetSprite(gameObject(), "sp_name", "icon_" + std::to_string(obj->cfg->id));
    }
    // Only a facility whose design has bParam set shows the group of served routes, and the list
    // below is filled under the same condition.
    const bool param = obj->cfg && obj->cfg->bParam;
    Show(gameObject(), "paramGroup", param);
    const auto& record = obj->Container();
    if (engine::GameObject* grid = Child(gameObject(), "paramGrid");
        grid && record && param && !record->paramList.IsNull()) {
        ClearChildren(grid);
        int row = 0;
        for (int32_t routeId : record->paramList) {
            auto rc = design.GetRouteConfig(routeId);
            // Route ids without a design are passed over and use up no row number.
            if (!rc) continue;
            // Hidden as soon as one listed route has a design; if none has, the label is left as
            // it was.
            Show(gameObject(), "lb_currentParam", false);
            engine::GameObject* go = AddEntry(paramItemPrefab, grid);
            if (!go) continue;
            go->SetName("route" + std::to_string(row));
            // The row number grows only here, after the line exists, so the lines stay closed up:
            // the third is named route2 and sits at y -100.
            go->transform()->SetLocalPosition(engine::Vector3(0.0f, -50.0f * static_cast<float>(row++), 0.0f));
            SetLabel(go, "lb_text", rc->Name());
            if (auto* q = go->GetComponent<QuickIntMsgItem>()) q->msgData = routeId;
        }
    }
    engine::GameObject* grid = Child(gameObject(), "childrenGrid");
    if (!grid || !record || record->children.IsNull() || record->children.Count() == 0) return;
    ClearChildren(grid);
    allChildrenItem.clear();
    int idx = 0;
    for (const auto& [type, level] : record->children) {
        engine::GameObject* go = AddEntry(childrenPrefab, grid);
        if (!go) continue;
        go->SetName("child" + std::to_string(idx));
        // Entries are 160 apart starting at -240, so four of them stand at -240, -80, 80 and 240,
        // centred on the grid.
        go->transform()->SetLocalPosition(engine::Vector3(-240.0f + 160.0f * static_cast<float>(idx), 0.0f, 0.0f));
        if (auto* item = go->GetComponent<ChildObjItem>()) {
            // The entry's tap message leads back through the frame's Dispatch, which selects the
            // part there and then calls SelectChild here.
            item->msgName = "SelectContainerChildObjectMsg";
            item->Initialize(type, level, idx, true);
            allChildrenItem.push_back(item);
        }
        ++idx;
    }
    if (!allChildrenItem.empty()) {
        ChildObjItem* first = allChildrenItem.front();
        // No tap has happened yet, so the frame is told directly; otherwise its upgrade would work
        // on an older selection than the one shown.
        if (ObjDetailFrame::Instance) ObjDetailFrame::Instance->SelectChildObject(first->objType);
        SelectChild(first->objType);
        first->OnSelected();
    }
}

// Fills the details of one part from two design rows, its present level and the one above. At
// level 2 these are rows 2 and 3, and the price is that of row 3. At level 0 the part is not yet
// owned, so the name and icon come from row 1 with the newly-add text in front.
void ObjDetailWrapper::SelectChild(int32_t type) {
    ChildObjItem* e = Entry(type);
    if (!e) return;
    const auto& design = GameDesignHolder::Current();
    const StringResMgr& s = StringResMgr::Current();
    const int32_t level = e->objLevel;
    auto cur = design.GetObjectLevelConfig(type, level);
    auto next = design.GetObjectLevelConfig(type, level + 1);
    // Past this test at least one row exists, so the branch without a next row can use the current
    // one unchecked.
    if (!cur && !next) return;
    const float serviceTime = 0.0f;
    if (next) {
        // The price must be stored before RefreshPrice, which reads it from the field.
        upgradePrice = next->costMoney;
        Show(gameObject(), "upgradePrice", true);
        RefreshPrice();
        SetLabel(gameObject(), "lb_selected_childName",
                 level > 0 && cur ? s.GetMutiText("LV") + std::to_string(level) + ": " + cur->Name()
                                  : s.GetMutiText("newlyAdd") + next->Name());
        // The icon follows the same condition as the name above, so both describe the same level.
        const auto& shown = level > 0 && cur ? cur : next;
        SetSprite(gameObject(), "sp_selected_childIcon", shown->SpriteName());
        SetLabel(gameObject(), "lb_selected_upgrade_effect",
                 GameConfig::commonTextColorCode +
                     ObjectEffectType::GetEffectValue(cur.get(), next.get(), serviceTime, 1) + "[-]");
    } else {
        // Top level reached: -1 also stops later cash changes from writing a price again.
        upgradePrice = -1;
        Show(gameObject(), "upgradePrice", false);
        SetLabel(gameObject(), "lb_selected_childName",
                 s.GetMutiText("LV") + std::to_string(level) + ": " + cur->Name());
        SetSprite(gameObject(), "sp_selected_childIcon", cur->SpriteName());
        SetLabel(gameObject(), "lb_selected_upgrade_effect",
                 GameConfig::commonTextColorCode +
                     ObjectEffectType::GetEffectValue(cur.get(), nullptr, serviceTime, 1) + "[-]");
    }
}
