#pragma once
// The route and facility screens on their shipped templates over a new game
// (guide off: the first crew and two flights), a clock and the airport state,
// tapped through the UI camera.
#include "gui/GuiFixture.h"
#include "support/PlayerAccess.h"
#include "support/UITestUtil.h"

#include "app/Clock.h"
#include "app/GameState.h"
#include "app/GameStateMgr.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "gui/GUIFrameFact.h"
#include "gui/GUIFrameID.h"
#include "gui/UIUtil.h"
#include "model/DataSysFact.h"
#include "model/DataSysMgr.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "screens/routes/AirPortFrame.h"
#include "screens/routes/FlightStatusFrame.h"
#include "screens/routes/ObjDetailFrame.h"
#include "screens/routes/RouteDetailFrame.h"
#include "screens/routes/RouteFrame.h"
#include "gui/ViewParts.h"

#include "engine/core/Prefs.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <string>

class RouteScreensTest : public GuiTest {
protected:
    class PlainState : public GameState {
    public:
        using GameState::GameState;
    };

    void SetUp() override;
    void TearDown() override {
        engine::UICamera::ResetInput();
        strings.reset();
        GuiTest::TearDown();
        engine::Prefs::SetCurrent(nullptr);
    }

    // The player data service; a test that calls its operations includes its header.
    DataSysUser& User() { return testplayer::Service(); }
    UserLookup Lookup() { return testplayer::Lookup(); }
    testplayer::Fields Fields() { return testplayer::FieldsOf(testplayer::Service()); }
    PBViewCompany& Company() { return testplayer::Company(); }
    std::shared_ptr<PBRoute> Route(int type = 20001) { return Lookup().GetRoute(type); }
    void Pump(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Gui().Update();
            Frames(1);
        }
    }
    // Opens the route detail on a route, as the route list does.
    void OpenRouteDetail(std::shared_ptr<PBRoute> route) {
        RouteDetailFrame::Instance->myRoute = std::move(route);
        Gui().Active(GUIFrameID::RouteDetailFrame);
        Pump(2);
        ASSERT_TRUE(RouteDetailFrame::Instance->IsActive());
    }
    // Closes a screen and lets its window effect end, so the next opening makes a fresh view.
    void Close(int frameId) {
        Gui().DeActive(frameId);
        Pump(60);
    }
    void Open(int frameId) {
        Gui().Active(frameId);
        Pump(2);
        ASSERT_TRUE(Gui().GetFrame(frameId)->IsActive());
    }
    engine::GameObject* View(const std::string& clone) { return uiRoot->Find(clone + "(Clone)"); }
    engine::GameObject* Tap(const std::string& pathUnderRoot) {
        engine::GameObject* hit = engine::UICamera::TapPath("UI Root/" + pathUnderRoot);
        Pump();
        return hit;
    }
    std::string LabelOf(const std::string& clone, const std::string& name) {
        return viewparts::LabelText(View(clone), name);
    }
    bool ShownIn(const std::string& clone, const std::string& name) {
        engine::GameObject* g = viewparts::Child(View(clone), name);
        return g && g->activeInHierarchy();
    }
    // Toasts on the screen with this text.
    int Toasts(const std::string& text) {
        int n = 0;
        for (const auto& t : UITestUtil::Toasts()) n += t == text;
        return n;
    }
    void ClearToasts() {
        UIUtil::KillToast();
        for (int32_t i = uiRoot->childCount() - 1; i >= 0; --i)
            if (uiRoot->GetChild(i)->GetComponent<ToastView>()) engine::Object::DestroyImmediate(uiRoot->GetChild(i));
    }
    bool CommonDialogOpen() { return UITestUtil::CommonDialogOpen(); }
    void ConfirmCommonDialog() {
        UITestUtil::ConfirmCommon();
        Pump(60);  // the dialog's close effect, which takes taps while it runs
    }
    std::string Text(const std::string& key) { return strings->GetMutiText(key); }

    std::unique_ptr<StringResMgr> strings;
    engine::GameObject* uiRoot = nullptr;
};
