/*
 * Passes each change notice to the classes that draw the data, and tells whether a screen is
 * active in the frame manager. One subscription serves them all; the OnChange functions are
 * static, so no screen object has to exist for a notice to be passed on.
 */
#include "screens/ScreenNotices.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameMgr.h"
#include "screens/activity/SettingFrame.h"
#include "screens/activity/TaskFrame.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/ResBar.h"
#include "gui/widgets/priceInfo.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/MapFrame.h"
#include "screens/operations/FoodFrame.h"
#include "screens/operations/LevelPreviewFrame.h"
#include "screens/operations/StaffFrame.h"
#include "screens/routes/RouteDetailFrame.h"
#include "screens/routes/RouteFrame.h"

bool ScreenShown(int frameId) {
    // App::Instance is tested before App::Game is called; when the app, the game or the manager is
    // absent, the answer is false.
    Game* game = App::Instance() ? App::Game() : nullptr;
    GUIFrameMgr* mgr = game ? game->GUIFrameMgr() : nullptr;
    return mgr && mgr->IsActive(frameId);
}

ChangeNotices::Subscription FollowChangesOnScreens() {
    // The lambda captures nothing, so it has no object to outlive. A class without a call in it
    // hears of no change from here.
    return ChangeNotices::Subscribe([](const ChangeNotice& n) {
        // The widgets several screens share first, then the screens in the order of their ids.
        ResBar::OnChange(n);
        priceInfo::OnChange(n);
        MainUIFrame::OnChange(n);
        SettingFrame::OnChange(n);
        RouteFrame::OnChange(n);
        RouteDetailFrame::OnChange(n);
        StaffFrame::OnChange(n);
        MapFrame::OnChange(n);
        FoodFrame::OnChange(n);
        TaskFrame::OnChange(n);
        CityDetailFrame::OnChange(n);
        LevelPreviewFrame::OnChange(n);
    });
}
