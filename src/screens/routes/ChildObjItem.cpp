/*
 * Displays an upgradable item at its level and handles choosing it among its siblings. Initialize
 * looks up the level's row and RefreshUI draws it; OnUpgraded moves one level up and repeats both
 * steps. A click moves the highlight to this entry and sends its type, unless a function that is
 * still locked stops it with a toast.
 */
#include "screens/routes/ChildObjItem.h"

#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "app/Logger.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "gui/ViewParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"

namespace {
// Does nothing when the child or its sprite is missing, so templates may leave either out.
void Tint(engine::GameObject* go, const std::string& child, const engine::Color& c) {
    engine::GameObject* g = viewparts::Child(go, child);
    if (auto* s = g ? g->GetComponent<engine::UISprite>() : nullptr) s->color = c;
}
}  // namespace

ChildObjItem::ChildObjItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void ChildObjItem::ReadProps(const engine::PropertyBag& p) {
    msgName = p.GetString("msgName", msgName);
    objType = p.GetInt("objType", objType);
}

void ChildObjItem::Initialize(int32_t type, int32_t level, bool bShowLevel) {
    objType = type;
    objLevel = level;
    cfg = GameDesignHolder::Current().GetObjectLevelConfig(type, level);
    // Level 0 may lack a row, since RefreshUI then draws from level 1. Any other level without a
    // row is logged and the labels stay as they were.
    if (!cfg && level != 0) {
        Logger::LogError("ChildObjItem: no level row for " + std::to_string(type) + " lv " + std::to_string(level));
    } else {
        RefreshUI();
    }
    // The level sits on a badge of its own; an entry without levels loses the badge.
    if (engine::GameObject* level = viewparts::Child(gameObject(), "lb_level"))
        if (engine::Transform* badge = level->transform()->parent(); badge && badge != transform())
            badge->gameObject()->SetActive(bShowLevel);
}

// Pass all four arguments: with only three, an index would convert to bool and land in bShowLevel
// of the other overload.
void ChildObjItem::Initialize(int32_t type, int32_t level, int32_t idx, bool bShowLevel) {
    if (auto* appear = gameObject()->GetComponent<engine::TweenScale>()) {
        // The delay is set before the rewind; entry 3 waits 0.3 s.
        appear->delay = 0.1f * static_cast<float>(idx);
        appear->ResetToBeginning();
    }
    Initialize(type, level, bShowLevel);
}

void ChildObjItem::RefreshUI() {
    // An item at level 0 borrows the name and icon of level 1 and shows "+" for its level; at
    // level 2 it uses its own row and shows "2".
    auto row = objLevel <= 0 ? GameDesignHolder::Current().GetObjectLevelConfig(objType, 1) : cfg;
    if (objLevel <= 0) viewparts::SetLabel(gameObject(), "lb_level", "+");
    else viewparts::SetLabel(gameObject(), "lb_level", std::to_string(objLevel));
    if (row) {
        viewparts::SetLabel(gameObject(), "lb_name", row->Name());
        viewparts::SetSprite(gameObject(), "sp_icon", "icon_" + std::to_string(row->objectId));
    }
}

void ChildObjItem::OnSelected() {
    bSelected = true;
    Tint(gameObject(), "sp_bg", engine::Color(253 / 255.0f, 200 / 255.0f, 73 / 255.0f));
    Tint(gameObject(), "sp_icon", engine::Color(207 / 255.0f, 96 / 255.0f, 22 / 255.0f));
}

void ChildObjItem::OnDeselected() {
    bSelected = false;
    Tint(gameObject(), "sp_bg", engine::Color(75 / 255.0f, 104 / 255.0f, 1.0f));
    Tint(gameObject(), "sp_icon", engine::Color::White());
}

void ChildObjItem::OnUpgraded() {
    ++objLevel;
    // If the new level has no row, cfg becomes null and RefreshUI changes only the level label,
    // leaving the old name and icon.
    cfg = GameDesignHolder::Current().GetObjectLevelConfig(objType, objLevel);
    RefreshUI();
}

void ChildObjItem::OnClick() {
    auto user = UserLookup::Current();
    // Only this type is held back, and only while bFood is unset. The toast joins the unlock text
    // with the needed and the current level. Returning here, before the siblings are touched,
    // keeps the previous selection and sends no message.
    if (objType == 12005 && user && user->viewUser && !user->viewUser->bFood) {
        const std::string need =
            ModelContext::Format(StringResMgr::Current().GetMutiText("needLevel"),
                                 {std::to_string(GameDesignHolder::Current().GetFunctionUnlockLevel(13)),
                                  std::to_string(user->Company().currentLevel)});
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("unlockFunc13") + " " + need);
        return;
    }
    // Entries find each other through their shared parent, so those that exclude one another must
    // be its direct children. Children without this component are passed over.
    if (engine::GameObject* parent = gameObject()->parent())
        for (int32_t i = 0; i < parent->childCount(); ++i)
            if (auto* sib = parent->GetChild(i)->GetComponent<ChildObjItem>(); sib && sib != this) sib->OnDeselected();
    MsgSender::CheckGuide(gameObject()->name(), false);
    OnSelected();
    auto msg = std::make_shared<QuickParamMsg>(msgName);
    // Only the type is sent; a receiver that needs the level has to find it by other means.
    msg->_int = objType;
    MsgSender::Send(std::move(msg));
    MsgSender::PlayClick();
}
