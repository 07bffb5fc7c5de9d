/*
 * Runs a screen's life: opening, asynchronous view loading, message handling, depth and closing.
 * Active calls TestLoad, which starts LoadView unless a view exists or is on its way; SetRoot then
 * places the finished view and shows it only if the frame is open at that moment. DeActive lets go
 * of the view, so the next opening builds a new one. Message handlers are bound to the frame, not
 * to the view, and can run while there is no view, so root has to be read afresh and checked.
 */
#include "gui/GUIFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/ResMgr.h"
#include "gui/GUIFrameID.h"
#include "design/GameDesignHolder.h"
#include "gui/FrameHelpGroup.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/guide/AccwizMgr.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "gui/UIUtil.h"
#include "gui/closeFrameEffect.h"
#include "gui/openFrameEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <functional>
#include <vector>

namespace {
// The guide whose step points at the help button.
constexpr int32_t kHelpGuideId = 52037;
// RegisterHandlers picks these by index, so their order is tied to the handlers there;
// UnRegisterHandlers simply walks the array.
const char* const kHelpMsgs[] = {"ShowHelpOptionsMsg", "HideHelpOptionsMsg", "ClickHelpContentItemMsg"};

// The root panel's depth as the template gives it (0 without panel).
int TemplatePanelDepth(const engine::Prefab& p) {
    // Reads the stored properties without making an instance. The first UIPanel on the template's
    // root decides.
    for (const auto& c : p.root().components) {
        if (c.type != "UIPanel") continue;
        engine::PropertyBag bag(&c.props, nullptr, p.path());
        return bag.GetInt("depth", 0);
    }
    return 0;
}

// Panels on the object and on its descendants down to five levels below it.
void CollectPanels(engine::GameObject* go, int level, std::vector<engine::UIPanel*>& out) {
    if (!go || level > 5) return;
    for (auto* p : go->GetComponents<engine::UIPanel>()) out.push_back(p);
    for (int32_t i = 0; i < go->childCount(); ++i) CollectPanels(go->GetChild(i), level + 1, out);
}

// A frame not yet given an owner falls back to the game's manager; the result is null when there
// is no game either.
GUIFrameMgr* Manager(GUIFrameMgr* owner) {
    if (owner) return owner;
    Game* game = App::Game();
    return game ? game->GUIFrameMgr() : nullptr;
}
}  // namespace

GUIFrame::GUIFrame(int id) : id(id) {}

void GUIFrame::Active() {
    TestLoad();
    engine::GameObject* view = root.Get();
    // With a cached template SetRoot has already run inside TestLoad, while active was still
    // false, and left the view hidden, so it is shown here. With a load still running view is
    // null, and SetRoot shows it later because active is true by then.
    if (view && !view->activeSelf()) view->SetActive(true);
    active = true;
    if (view) {
        if (windowType == EWindowType::window) {
            if (engine::GameObject* content = view->Find("content")) content->AddComponent<openFrameEffect>();
        }
        if (isModal) {
            // A modal frame gets a collider far larger than the screen, so that input beside its
            // content lands on the frame and not on what lies behind. One that the template
            // already has is resized, not doubled.
            auto* blocker = view->GetComponent<engine::BoxCollider>();
            if (!blocker) blocker = view->AddComponent<engine::BoxCollider>();
            blocker->size = engine::Vector3(10000.0f, 10000.0f, 1.0f);
        }
    }
    // Update counts this down by one per call and stops at 0; with the default of 2 it lasts two
    // updates.
    refreshPanelInFrame = needsRefreshPanelInFrame;
}

void GUIFrame::OnActivated() {
    if (root) myCamera = nullptr;
}

void GUIFrame::DeActive() {
    if (engine::GameObject* view = root.Get()) {
        myCamera = nullptr;
        // A window's view stays in the scene with the close effect attached; a fullscreen view is
        // destroyed right away.
        if (windowType == EWindowType::window) view->AddComponent<closeFrameEffect>();
        else engine::Object::Destroy(view);
        // Forgotten now: an opening during the close effect makes a new view.
        root = nullptr;
    }
    active = false;
}

void GUIFrame::RegisterMsgTable(GUIMsgMgr* mgr, std::span<const char* const> names, MsgDispatch dispatch) {
    // The lambda takes a GUIMsg&, which selects the other overload; one taking an int would call
    // this method again without end. It holds a copy of dispatch, because the handler outlives
    // this call. A message that is not a QuickParamMsg arrives as 0, so the dispatcher cannot tell
    // it from a real 0.
    RegisterMsgTable(mgr, names, [dispatch](const std::string& name, GUIMsg& msg) {
        auto* q = dynamic_cast<QuickParamMsg*>(&msg);
        dispatch(name, q ? q->_int : 0);
    });
}

void GUIFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    if (!mgr) {
        engine::Log::Info("msg mgr is null");
        return;
    }
    // Handlers are filed under the hash of the message name. The frame and the operation name
    // identify them on removal, so both must match in UnRegisterHandlers.
    mgr->RegisterHandler(SysUtil::StringToHash("SettingUIMsg"),
                         Handler("OnSettingUIMsg", [this](GUIMsg& m) { OnSettingUIMsg(m); }));
    mgr->RegisterHandler(SysUtil::StringToHash(kHelpMsgs[0]),
                         Handler(kHelpMsgs[0], [this](GUIMsg&) { OnShowHelpOptions(); }));
    mgr->RegisterHandler(SysUtil::StringToHash(kHelpMsgs[1]),
                         Handler(kHelpMsgs[1], [this](GUIMsg&) { OnHideHelpOptions(); }));
    mgr->RegisterHandler(SysUtil::StringToHash(kHelpMsgs[2]),
                         Handler(kHelpMsgs[2], [this](GUIMsg& m) { HandleClickHelpContentItemMsg(m); }));
}

void GUIFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    if (!mgr) {
        engine::Log::Info("msg mgr is null");
        return;
    }
    // The empty body is never meant to run: this handler serves only as a key made of the frame
    // and the operation name.
    mgr->UnRegisterHandler(SysUtil::StringToHash("SettingUIMsg"), Handler("OnSettingUIMsg", [](GUIMsg&) {}));
    for (const char* name : kHelpMsgs)
        mgr->UnRegisterHandler(SysUtil::StringToHash(name), Handler(name, [](GUIMsg&) {}));
}

void GUIFrame::OnSettingUIMsg(GUIMsg&) {
    if (GUIFrameMgr* mgr = Manager(owner)) mgr->Active(GUIFrameID::SettingsUIFrame);
}

void GUIFrame::Release() {
    // The base DeActive already leaves root null. It is virtual, though, so the lines after it
    // cover an override that keeps the view.
    DeActive();
    if (engine::GameObject* view = root.Get()) engine::Object::Destroy(view);
    root = nullptr;
}

void GUIFrame::Update() {
    if (refreshPanelInFrame > 0) --refreshPanelInFrame;
}

void GUIFrame::IgnoreUserInput(bool value) {
    ignoreUserInput = value;
    engine::GameObject* view = root.Get();
    if (!view) return;
    std::vector<engine::UICamera*> cams;
    view->GetComponentsInChildren<engine::UICamera>(cams, true);
    // The flag and the cameras are opposites: ignoring input switches the view's UI cameras off.
    for (auto* c : cams) c->SetEnabled(!value);
}

void GUIFrame::CallWapperFunction(const std::string& funName, const engine::Variant& param) {
    // Once the engine has stopped (the application's shutdown closing its screens) there is
    // no scene for a view: the call has nothing to show and is dropped.
    if (!engine::Engine::Current()) return;
    TestLoad();
    engine::GameObject* view = root.Get();
    // A template that is not cached is still loading at this point. The call is then dropped with
    // a warning, not queued for when the view arrives.
    if (!view) {
        engine::Log::Warning("CallWapperFunction failed -- UI root not found!");
        return;
    }
    if (!view->activeSelf()) view->SetActive(true);
    view->SendMessage(funName, param, true);
}

void GUIFrame::TestLoad() {
    // viewLoading closes the gap between the request and the finished view; without it, each call
    // made meanwhile would start another load and build a second view.
    if (root || viewLoading || !engine::Engine::Current()) return;
    LoadView();
}

engine::Task<void> GUIFrame::LoadView() {
    GUIFrameMgr* mgr = Manager(owner);
    const GUIFrameBuilder::FrameGoInfo* info = mgr ? mgr->GUIFrameBuilder()->GetGuiAssetInfo(id) : nullptr;
    // Left before viewLoading is set, so a frame without asset information does not stay marked as
    // loading.
    if (!info) co_return;
    viewLoading = true;
    auto prefab = co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>(info->asset, ResMgr::AssetType::prefab);
    // Cleared before the result is checked, so that a failed load can be tried again by the next
    // TestLoad.
    viewLoading = false;
    engine::GameObject* view = prefab ? prefab->Instantiate() : nullptr;
    if (!view) {
        engine::Log::Warning("can not load prefab, frame id: {}", id);
        co_return;
    }
    // The loading screen has to outlive the scene change it covers.
    if (id == GUIFrameID::LoadingFrame) engine::GameObject::DontDestroyOnLoad(view);
    if (mgr) mgr->GUIFrameBuilder()->TransformLanguage(view);
    SetRoot(view);
    // The attachments load asynchronously too, and the view may be destroyed before they are done.
    // They get a handle, which they test after waiting, rather than a raw pointer.
    engine::Handle<engine::GameObject> handle(view);
    if (needResBarType == ENeedResBarType::eNeed) AttachResBar(handle);
    if (needHelpBtn) AttachHelpBtn(handle);
}

engine::Task<void> GUIFrame::AttachResBar(engine::Handle<engine::GameObject> view) {
    auto bar = co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>("UI/ResBar", ResMgr::AssetType::prefab);
    // Looked up after the wait: if the view has gone meanwhile, parent is null and the bar is not
    // made.
    engine::GameObject* parent = view ? view->Find("TopArea/") : nullptr;
    if (!bar || !parent) co_return;
    if (engine::GameObject* go = bar->Instantiate(parent)) {
        go->transform()->SetLocalPosition(engine::Vector3(0.0f));
        // Below a notch the bar's widget group comes down by 50.
        if (UIUtil::IsIOSBangScreen())
            if (engine::GameObject* group = go->Find("wGroup"))
                if (auto* w = group->GetComponent<engine::UIWidget>()) w->bottomAnchor.absolute -= 50.0f;
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
    }
}

engine::Task<void> GUIFrame::AttachHelpBtn(engine::Handle<engine::GameObject> view) {
    auto btn = co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>("UI/btn_help", ResMgr::AssetType::prefab);
    engine::GameObject* parent = view ? view->Find("content/bg") : nullptr;
    if (!btn || !parent) co_return;
    if (engine::GameObject* go = btn->Instantiate(parent)) {
        go->SetName("btn_help");
        go->transform()->SetLocalPosition(engine::Vector3(210.0f, 422.0f, 0.0f));
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        helpGroup = go->GetComponent<FrameHelpGroup>();
        // ShowHelp finds its entries by this id, so it must be set before the button can be used.
        if (helpGroup) helpGroup->frameId = id;
    }
}

// Each frame that registers its handlers listens to the same help messages. Asking the owner for
// the latest opened frame keeps those underneath from reacting as well.
bool GUIFrame::HelpLatest() const { return active && helpGroup && owner && owner->IsLatestActived(id); }

void GUIFrame::OnShowHelpOptions() {
    if (!active || !helpGroup) return;
    // The guide step that points at the help button moves on when the help opens.
    Game* g = App::Game();
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    // During this guide step the help opens even if the frame is not the latest one; otherwise
    // HelpLatest decides.
    if (guide && guide->IsDoingGuide() && guide->CurrentNewbieGuideGid == kHelpGuideId) guide->NextStep();
    else if (!HelpLatest()) return;
    helpGroup->ShowHelp(currentTabIdx);
}

void GUIFrame::OnHideHelpOptions() {
    if (HelpLatest()) helpGroup->HideHelp();
}

void GUIFrame::HandleClickHelpContentItemMsg(GUIMsg& m) {
    if (!HelpLatest()) return;
    // Hidden before the lookup, so the popup closes even when the entry turns out to be unknown.
    helpGroup->HideHelp();
    auto* q = dynamic_cast<QuickParamMsg*>(&m);
    Game* g = App::Game();
    auto entry = q && g && g->GDHolder() ? g->GDHolder()->GetUIHelpConfig(q->_int) : nullptr;
    // A message of another type, a missing game or missing design data also ends here, so g can be
    // used below without a check.
    if (!entry) return;
    switch (entry->helpType) {
        case 0: UIUtil::ShowNPCDialog(entry->guideContent, 0, nullptr, 0, false); break;
        case 1:
            if (owner && owner->AccwizMgr()) owner->AccwizMgr()->StartAccwiz(entry->guideContent);
            break;
        case 2:
            if (NewbieGuideMgr* guide = g->NewbieGuideMgr()) {
                // Both flags are set before ActiveGuides, so they already hold when the guides
                // start.
                guide->bEnable = true;
                guide->bGuideFromUIHelp = true;
                guide->ActiveGuides(entry->guideContent);
            }
            break;
        default: break;
    }
}

void GUIFrame::SetRoot(engine::GameObject* view) {
    // Setting the same view again must stop here, or the next line would destroy the view being
    // set.
    if (root.Get() == view) return;
    if (engine::GameObject* old = root.Get()) engine::Object::Destroy(old);
    root = view;
    if (!view) return;
    if (engine::GameObject* uiRoot = engine::GameObject::FindInScene("UI Root")) {
        // The view joins the scene's UI root first and is then reset to scale 1, no rotation and
        // position 0 relative to it. It also takes over the root's layer.
        view->SetParent(uiRoot, false);
        view->transform()->SetLocalScale(engine::Vector3(1.0f));
        view->transform()->SetLocalEulerAngles(engine::Vector3(0.0f));
        view->transform()->SetLocalPosition(engine::Vector3(0.0f));
        view->SetLayer(uiRoot->layer());
    }
    // A load can finish after the frame was closed; the view is then kept but stays hidden until
    // the next opening.
    view->SetActive(active);
}

void GUIFrame::SetDepth(int depth) {
    TestLoad();
    if (!root) {
        engine::Log::Error("GUI root not exist");
        return;
    }
    // Only a camera the frame owns takes the depth; without one the views stack by their panels' depths.
    engine::GameObject* owned = myCamera.Get();
    auto* own = owned ? owned->GetComponent<engine::Camera>() : nullptr;
    if (!own) return;
    own->depth = static_cast<float>(depth);
    // Example: depth 10 with two further cameras inside gives 10 for the frame's own, 11 and 12
    // for the others, and a topDepth of 12.
    topDepth = own->depth;
    // The view's other cameras lie above the frame's own, a step each.
    std::vector<engine::Camera*> inside;
    root->GetComponentsInChildren<engine::Camera>(inside, true);
    for (engine::Camera* c : inside) {
        // The search can return the frame's own camera too; it keeps the depth set above.
        if (c == own) continue;
        topDepth += 1.0f;
        c->depth = topDepth;
    }
}

int GUIFrame::CurrentPanelDepth() const {
    engine::GameObject* view = root.Get();
    auto* panel = view ? view->GetComponent<engine::UIPanel>() : nullptr;
    return panel ? panel->depth : 0;
}

void GUIFrame::ChangePanelDepth(int delta) {
    std::vector<engine::UIPanel*> panels;
    CollectPanels(root.Get(), 0, panels);
    // The same step for each collected panel keeps their order among themselves.
    for (auto* p : panels) p->depth += delta;
}

void GUIFrame::RecoverPanelDepth() {
    engine::GameObject* view = root.Get();
    auto* rootPanel = view ? view->GetComponent<engine::UIPanel>() : nullptr;
    if (!rootPanel) return;
    // Moves the panels back together: with an initial depth of 10 and a root panel now at 35,
    // delta is -25, and a child panel at 37 ends at 12. Distances set up inside the view survive.
    const int delta = initialPanelDepth - rootPanel->depth;
    std::vector<engine::UIPanel*> panels;
    CollectPanels(view, 0, panels);
    for (auto* p : panels) p->depth = (p == rootPanel) ? initialPanelDepth : p->depth + delta;
}

engine::Task<void> GUIFrame::CalculateInitialRootPanelDepth() {
    // Measures only while there is no view. The depth is read from the template and later serves
    // RecoverPanelDepth as its target; if the load fails it keeps its earlier value.
    if (root) co_return;
    GUIFrameMgr* mgr = Manager(owner);
    const GUIFrameBuilder::FrameGoInfo* info = mgr ? mgr->GUIFrameBuilder()->GetGuiAssetInfo(id) : nullptr;
    if (!info) co_return;
    auto prefab = co_await App::ResourceMgr()->LoadResAsync<engine::Prefab>(info->asset, ResMgr::AssetType::prefab);
    if (prefab) initialPanelDepth = TemplatePanelDepth(*prefab);
}

void GUIFrame::RegisterMsgTable(GUIMsgMgr* mgr, std::span<const char* const> names,
                                std::function<void(const std::string&, GUIMsg&)> handle) {
    if (!mgr) return;
    for (const char* name : names) {
        // The handler keeps its own copy of the name, because the caller's array need not live as
        // long as the handler does.
        const std::string n = name;
        mgr->RegisterHandler(SysUtil::StringToHash(name), Handler(name, [this, n, handle](GUIMsg& msg) {
                                 // Tested when the message arrives, not at registration, so a
                                 // table can be registered before the frame opens and stays silent
                                 // while it is closed.
                                 if (active) handle(n, msg);
                             }));
    }
}

void GUIFrame::UnRegisterMsgTable(GUIMsgMgr* mgr, std::span<const char* const> names) {
    if (!mgr) return;
    // Needs the same names as the registration, since the name gives both the hash and the
    // operation to remove.
    for (const char* name : names) mgr->UnRegisterHandler(SysUtil::StringToHash(name), Handler(name, [](GUIMsg&) {}));
}
