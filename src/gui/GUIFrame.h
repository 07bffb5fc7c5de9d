#pragma once
// Base of every screen: one object per frame id, built once and kept. Its
// view is an instance of the frame's template, created when opening is
// requested and destroyed when the frame closes; the frame drives the view
// only by operation name (CallWapperFunction).
#include "gui/GUIMsgMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Variant.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class GUIFrameMgr;
class FrameHelpGroup;

enum class ENeedResBarType { eNotNeed = 0, eNeed = 1, eIgnore = 2 };
enum class EWindowType { fullscreen = 0, window = 1 };

class GUIFrame {
public:
    explicit GUIFrame(int id);
    virtual ~GUIFrame() = default;

    virtual void PreActive() {}
    virtual void Active();
    virtual void OnActivated();
    virtual void DeActive();
    virtual void RegisterHandlers(GUIMsgMgr* mgr);
    virtual void Release();
    virtual void UnRegisterHandlers(GUIMsgMgr* mgr);
    virtual void Update();

    // Calls the view operation with at most one argument; a closed frame's view is created and shown.
    void CallWapperFunction(const std::string& funName, const engine::Variant& param = {});
    // Starts creating the view when there is none; a cached template makes it at once.
    void TestLoad();
    void SetDepth(int depth);
    void SetPosition(const engine::Vector3&) {}
    void WarmPrefab() { warm = true; }
    void EnableBlur() {}
    void DisableBlur() {}

    int InitialPanelDepth() const { return initialPanelDepth; }
    int CurrentPanelDepth() const;
    void RecoverPanelDepth();
    void ChangePanelDepth(int delta);
    // Loads the template into the asset cache and measures its root panel's depth.
    engine::Task<void> CalculateInitialRootPanelDepth();

    engine::GameObject* Root() const { return root.Get(); }
    void SetRoot(engine::GameObject* view);
    float TopDepth() const { return topDepth; }
    int ID() const { return id; }
    bool IgnoreUserInput() const { return ignoreUserInput; }
    void IgnoreUserInput(bool value);
    bool IsActive() const { return active; }
    bool IsModal() const { return isModal; }
    bool NeedBlurScene() const { return needBlurScene && isModal; }
    ENeedResBarType NeedResBarType() const { return needResBarType; }
    EWindowType WindowType() const { return windowType; }
    bool NeedHelpBtn() const { return needHelpBtn; }
    GUIFrameMgr* Owner() const { return owner; }
    void Owner(GUIFrameMgr* mgr) { owner = mgr; }
    bool PauseLogicSceneManager() const { return pauseLogicSceneManager; }
    int CurrentTabIdx() const { return currentTabIdx; }
    void CurrentTabIdx(int v) { currentTabIdx = v; }

    bool active = false;
    int id = 0;
    bool ignoreUserInput = false;
    bool isModal = false;
    engine::Handle<engine::GameObject> myCamera;
    bool needBlurScene = true;
    ENeedResBarType needResBarType = ENeedResBarType::eNotNeed;
    EWindowType windowType = EWindowType::fullscreen;
    bool bResBarHasReturnBtn = false;
    int needsRefreshPanelInFrame = 2;
    bool pauseLogicSceneManager = true;
    int refreshPanelInFrame = 0;
    engine::Handle<engine::GameObject> root;
    float topDepth = 0.0f;
    bool warm = false;
    bool needHelpBtn = false;
    FrameHelpGroup* helpGroup = nullptr;
    int currentTabIdx = -1;
    int initialPanelDepth = 0;

protected:
    // One handler per message name, bound to this frame; `handle` gets the name and runs only while the frame is open.
    void RegisterMsgTable(GUIMsgMgr* mgr, std::span<const char* const> names,
                          std::function<void(const std::string&, GUIMsg&)> handle);
    void UnRegisterMsgTable(GUIMsgMgr* mgr, std::span<const char* const> names);
    // The same table with a dispatcher that gets the name and the message's int.
    using MsgDispatch = std::function<void(const std::string& name, int param)>;
    void RegisterMsgTable(GUIMsgMgr* mgr, std::span<const char* const> names, MsgDispatch dispatch);

    // A handler bound to this frame; `op` names it for removal.
    template <class F>
    GUIMsgHandler Handler(const char* op, F&& f) {
        return GUIMsgHandler{this, op, std::forward<F>(f)};
    }

private:
    engine::Task<void> LoadView();
    engine::Task<void> AttachResBar(engine::Handle<engine::GameObject> view);
    engine::Task<void> AttachHelpBtn(engine::Handle<engine::GameObject> view);
    void OnSettingUIMsg(GUIMsg& msg);
    bool HelpLatest() const;
    void OnShowHelpOptions();
    void OnHideHelpOptions();
    void HandleClickHelpContentItemMsg(GUIMsg& msg);

    GUIFrameMgr* owner = nullptr;
    bool viewLoading = false;
};
