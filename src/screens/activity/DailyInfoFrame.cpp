/*
 * Turns the messages of the daily finance screen into calls on its view and holds the page index,
 * which the view reads and writes through Instance. Clicks and page steps are passed on by name,
 * and only while the frame is active. Opening the screen goes back to the newest day, and closing
 * it can start a follow-up guide.
 */
#include "screens/activity/DailyInfoFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/guide/NewbieGuideMgr.h"

DailyInfoFrame::DailyInfoFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

DailyInfoFrame::~DailyInfoFrame() {
    // Cleared only while it still points here, so the end of an older frame does not unregister a
    // newer one.
    if (Instance == this) Instance = nullptr;
}

void DailyInfoFrame::Active() {
    GUIFrame::Active();
    currentPageIdx = 0;
}

void DailyInfoFrame::DeActive() {
    GUIFrame::DeActive();
    Game* game = App::Instance() ? App::Game() : nullptr;
    NewbieGuideMgr* guide = game ? game->NewbieGuideMgr() : nullptr;
    // Guide 51008 starts on closing only when 51007 is done and 51008 is not, so later closings
    // leave it alone once it is done.
    if (guide && guide->IsGuideDone(51007) && !guide->IsGuideDone(51008)) guide->ActiveGuides(51008);
}

namespace {
// Must name each message registered below, since UnRegisterHandlers walks this list alone.
const char* const kMessages[] = {"CloseDailyInfoMsg", "ClickItemMsg", "PrevDailyInfoMsg", "NextDailyInfoMsg"};
}

void DailyInfoFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash("CloseDailyInfoMsg"), Handler("CloseDailyInfoMsg", [this](GUIMsg&) {
                             if (IsActive() && Owner()) Owner()->DeActive(GUIFrameID::DailyInfoFrame);
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash("ClickItemMsg"), Handler("ClickItemMsg", [this](GUIMsg& m) {
                             if (auto* q = dynamic_cast<QuickParamMsg*>(&m); q && IsActive())
                                 CallWapperFunction("ClickItem", engine::Variant(q->_int));
                         }));
    // Index 0 is the newest day, so going to the previous day adds 1 and going to the next one
    // subtracts 1.
    mgr->RegisterHandler(SysUtil::StringToHash("PrevDailyInfoMsg"), Handler("PrevDailyInfoMsg", [this](GUIMsg&) {
                             if (IsActive()) CallWapperFunction("RefreshPageBtns", engine::Variant(1));
                         }));
    mgr->RegisterHandler(SysUtil::StringToHash("NextDailyInfoMsg"), Handler("NextDailyInfoMsg", [this](GUIMsg&) {
                             if (IsActive()) CallWapperFunction("RefreshPageBtns", engine::Variant(-1));
                         }));
}

void DailyInfoFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    for (const char* m : kMessages) mgr->UnRegisterHandler(SysUtil::StringToHash(m), Handler(m, [](GUIMsg&) {}));
}
