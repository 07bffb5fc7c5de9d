/*
 * Controls the staff list screen, where employees are browsed, recruited and assigned to a route
 * crew. Messages named in kMsgs reach Handle, which changes the frame's state or the user's data
 * and then calls functions of the view by name. Recruiting takes several steps: TryRecruitMsg
 * fixes the method and crew type, payment or an advert starts the search, and HireStaffMsg accepts
 * the person in recruitResultPeopleId. The advert path pauses on awaitingRecruitAd until
 * OnRecruiByAdCompleted resumes it. Active and DeActive must be paired, as they add and remove the
 * mood listeners on the employees.
 */
#include "screens/operations/StaffFrame.h"

#include "screens/ScreenNotices.h"
#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "assets/SoundControl.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/NPCDialog.h"
#include "design/PeopleConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "gui/ScreenWatch.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "online/AnalyticsUtil.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"
#include "screens/main/MainUIFrame.h"
#include "screens/map/PairMatchGameFrame.h"
#include "screens/routes/RouteDetailFrame.h"
#include "screens/operations/StaffDetailFrame.h"

#include <nlohmann/json.hpp>

namespace {
// The same table serves registering and unregistering. Handle compares these exact strings, so a
// new message needs an entry here and a branch there with the same spelling.
const char* const kMsgs[] = {"CloseStaffMsg",
                             "CloseStaffDetailMsg",
                             "ClickStaffFilterMsg",
                             "ClickStaffItemMsg",
                             "TryGetTrainBookMsg",
                             "CloseRecruitMsg",
                             "ChooseRecruitTypeMsg",
                             "HireStaffMsg",
                             "AssignStaffMsg",
                             "OffDutyStaffsg",
                             "ClickStaffInfoMsg",
                             "TryRecruitMsg",
                             "ClickRecruitBgMsg",
                             "SwitchTrainAndRecruitMsg",
                             "ClickBgMsg",
                             "ClickStaffFilterSettingMsg",
                             "ClickStaffSortTypeMsg",
                             "ClickStaffSortOrderMsg",
                             "ClickStaffShowNotGotMsg",
                             "ClickStaffShowJobMsg"};
// The starter books are given only in the span after the first of these guides is done and before
// the second is.
constexpr int32_t kGiftGuide = 52006;
constexpr int32_t kTrainGuide = 52007;
constexpr int32_t kEmployContext = 1;
constexpr int32_t kStarterBooks = 2;

// The listener this screen adds to each employee's mood event, found again by its type.
struct StaffMoodListener {
    // It goes through Instance and holds no frame pointer, so a mood event that fires after the
    // frame is destroyed does nothing.
    void operator()() const {
        if (StaffFrame::Instance) StaffFrame::Instance->OnMoodLevelChange();
    }
};

// App::Game() is called only once App::Instance() is known to exist. The helpers below build on
// this and return null, zero or false when there is no game.
Game* TheGame() { return App::Instance() ? App::Game() : nullptr; }
GUIFrameMgr* Frames() {
    Game* g = TheGame();
    return g ? g->GUIFrameMgr() : nullptr;
}
NewbieGuideMgr* Guide() {
    Game* g = TheGame();
    return g ? g->NewbieGuideMgr() : nullptr;
}
int32_t SaveSlot() {
    Game* g = TheGame();
    return g ? g->currentSaveSlotId : 0;
}
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
bool PurchasesOn() {
    Game* g = TheGame();
    return g && g->IsIAPEnabled();
}
}  // namespace

StaffFrame::StaffFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needResBarType = ENeedResBarType::eNotNeed;
    needBlurScene = false;
    pauseLogicSceneManager = true;
    Instance = this;
}

// Reacts to two notices: a staff change redraws the training part if the screen is shown, and a
// request to recruit opens the screen.
void StaffFrame::OnChange(const ChangeNotice& n) {
    if (n.what == Change::Staff && ScreenShown(GUIFrameID::StaffFrame) && Instance) Instance->RefreshTrain();
    if (n.what == Change::StaffRecruitAsked) {
        // Recruiting opens the crew list, out of its choosing mode for the hostess list.
        if (StaffFrame* staff = Instance) {
            // The mode is set before the frame is activated, so activation already finds the new
            // values.
            staff->bSelectMode = false;
            staff->selectModeCrewType = 2;
        }
        Game* game = App::Instance() ? App::Game() : nullptr;
        if (game && game->GUIFrameMgr()) game->GUIFrameMgr()->Active(GUIFrameID::StaffFrame);
    }
}

StaffFrame::~StaffFrame() {
    // Instance is cleared only if it still points to this object; a frame constructed later has
    // replaced it and must stay registered.
    if (Instance == this) Instance = nullptr;
}

void StaffFrame::Active() {
    GUIFrame::Active();
    // Each call appends one listener per employee without looking for an existing one, so a second
    // Active without a DeActive would make every mood event refresh the list twice.
    if (auto user = CurrentUserDataSys())
        for (const auto& e : user->Company().allEmployees)
            if (e) e->OnMoodLevelChange.push_back(StaffMoodListener{});
    // Choices of the previous visit are dropped here. The mode, sort type and sort order are not
    // touched and carry over.
    bRecrultByAd = false;
    showNotGot = false;
    showJob = false;
    selectedStaffId = 0;
}

void StaffFrame::OnActivated() {
    GUIFrame::OnActivated();
    GiveStarterTrainBooks();
}

void StaffFrame::DeActive() {
    GUIFrame::DeActive();
    // An advert that finishes after the screen has closed must not start a search, and
    // OnRecruiByAdCompleted checks this flag.
    awaitingRecruitAd = false;
    if (auto user = CurrentUserDataSys())
        for (const auto& e : user->Company().allEmployees) {
            if (!e) continue;
            auto& v = e->OnMoodLevelChange;
            // std::function objects cannot be compared with each other, so the listener is
            // recognised by its stored type. Listeners of other types on the same event stay in
            // place.
            std::erase_if(v, [](const std::function<void()>& f) { return f.target<StaffMoodListener>() != nullptr; });
        }
}

void StaffFrame::OnMoodLevelChange() {
    // The view function is called only while the frame is active, because the event can also
    // arrive from an employee at other times.
    if (active) CallWapperFunction("RefreshStaffMood");
}

void StaffFrame::RefreshStaffCount() {
    if (active) CallWapperFunction("InitAllStaff");
}

void StaffFrame::RefreshTrain() {
    ScreenWatch::Note("StaffFrame::trainRefreshes");
    if (active) CallWapperFunction("RefreshTrain");
}

void StaffFrame::OnRecruiByAdCompleted() {
    // The flag is cleared right after this test, so one advert starts one search and a repeated
    // completion is ignored.
    if (!active || !awaitingRecruitAd) return;
    awaitingRecruitAd = false;
    // The advert was the price: the draw is counted without charging again.
    if (auto user = CurrentUserDataSys()) user->TryRecruit(recruitStaffType, recruitMethod, true, false);
    CallWapperFunction("ShowRecruitProgress");
}

void StaffFrame::OnAd2TrainMiniGameCompeted() {
    // TryGetTrainBook has stored the chosen kind before asking for an advert, so the game can be
    // opened here without passing it again.
    if (LevelInfo::instance) LevelInfo::instance->ShowPairMatchGame(true);
}

void StaffFrame::ConfirmADtoRecoverGameTimes() {
    if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("speedUp");
}

// The slot-reel game's result; nothing sets the flag that leads here.
void StaffFrame::DoBargainResult() {
    bWaiting4BargainResult = false;
    ++bargainResults;
    UIUtil::ShowNPCDialog(
        1103, 0, [this] { OnGetZeroTrainbook(); }, 0, true);
}

void StaffFrame::OnGetZeroTrainbook() {
    GiveStarterTrainBooks();
    CallWapperFunction("RefreshTrain");
}

// The starter books come once: the gift is recorded and saved with the books,
// so reopening the screen before the training guide ends gives nothing more.
void StaffFrame::GiveStarterTrainBooks() {
    NewbieGuideMgr* guide = Guide();
    auto user = CurrentUserDataSys();
    // With the gift guide done and the training guide open this continues; once the training guide
    // is done it returns here on each later opening.
    if (!guide || !user || !guide->IsGuideDone(kGiftGuide) || guide->IsGuideDone(kTrainGuide)) return;
    // Data is saved only when books were really given. The guide is started in either case, so a
    // player who left before finishing it is led into it again.
    if (user->GiveStarterTrainBooks(kStarterBooks)) SaveLoadMgr::SaveUserData(SaveSlot());
    guide->ActiveGuides(kTrainGuide);
}

void StaffFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    // The lambda captures this, so UnRegisterHandlers has to run before the frame is destroyed.
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg& msg) { Handle(n, msg); });
}

void StaffFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void StaffFrame::Handle(const std::string& n, GUIMsg& msg) {
    auto* q = dynamic_cast<QuickParamMsg*>(&msg);
    // A message without a QuickParamMsg payload gives 0. Handlers must cope with that value:
    // TryGetTrainBook ignores it, while ClickStaffFilter takes it as crew type 0.
    const int32_t arg = q ? q->_int : 0;
    if (n == "CloseStaffMsg") {
        if (Frames()) Frames()->DeActive(id);
        MainUIFrame::Check2ShowAirDrop();
    } else if (n == "CloseStaffDetailMsg") {
        CloseStaffDetail();
    } else if (n == "ClickStaffFilterMsg") {
        ClickStaffFilter(arg);
    } else if (n == "ClickStaffItemMsg") {
        ClickStaffItem(arg);
    } else if (n == "TryGetTrainBookMsg") {
        TryGetTrainBook(arg);
    } else if (n == "CloseRecruitMsg") {
        // Closing is only a question at this point. The candidate is dropped in
        // OnConfirmGiveupRecruit, after the player agrees.
        UIUtil::ShowCommonDialog(Text("hint_giveup"), [this] { OnConfirmGiveupRecruit(); });
    } else if (n == "ChooseRecruitTypeMsg") {
        ChooseRecruitTypeMsg(arg);
    } else if (n == "HireStaffMsg") {
        HireStaffMsg();
    } else if (n == "AssignStaffMsg") {
        AssignStaffMsg();
    } else if (n == "ClickStaffInfoMsg") {
        UIUtil::ShowNPCDialog(1105, 0, nullptr, 0, true);
    } else if (n == "TryRecruitMsg") {
        TryRecruitMsg(arg);
    } else if (n == "ClickRecruitBgMsg") {
        CallWapperFunction("OnClickRecruitBg");
        CallWapperFunction("ClickBg");
    } else if (n == "SwitchTrainAndRecruitMsg") {
        // Toggles between 0 and 1; a value other than 0 goes back to 0.
        mode = mode == 0 ? 1 : 0;
        CallWapperFunction("ShowRecruitOptions");
        CallWapperFunction("ClickBg");
    } else if (n == "ClickBgMsg") {
        CallWapperFunction("ClickBg");
    } else if (n == "ClickStaffFilterSettingMsg") {
        CallWapperFunction("ShowStaffSort");
    } else if (n == "ClickStaffSortTypeMsg") {
        // Here and in the branches below, the field changes before the view is called, so a view
        // function that reads it gets the new value.
        currentSortType = arg;
        CallWapperFunction("RefreshSortType");
    } else if (n == "ClickStaffSortOrderMsg") {
        currentSortOrder = !currentSortOrder;
        CallWapperFunction("SwitchSortOrder");
    } else if (n == "ClickStaffShowNotGotMsg") {
        showNotGot = !showNotGot;
        CallWapperFunction("ShowNotGot");
    } else if (n == "ClickStaffShowJobMsg") {
        showJob = !showJob;
        CallWapperFunction("ShowJob");
    } else if (n == "OffDutyStaffsg") {
        OffDutyStaffMsg();
    }
}

void StaffFrame::OnConfirmGiveupRecruit() {
    // Zero means no candidate is waiting, so a HireStaffMsg that arrives after giving up returns
    // without hiring.
    recruitResultPeopleId = 0;
    CallWapperFunction("CloseRecruit");
}

void StaffFrame::CloseStaffDetail() { CallWapperFunction("RefreshStaffStars"); }

// The stored type does more than filter the list: TryRecruitMsg also uses it to decide which crew
// type is searched for.
void StaffFrame::ClickStaffFilter(int32_t crewType) {
    selectModeCrewType = crewType;
    CallWapperFunction("InitAllStaff");
    CallWapperFunction("RefreshFliterColor");
    CallWapperFunction("RefreshRecruitOptions");
}

// Looks up the clicked person among the user's employees. If found, the detail screen opens and
// selectedStaffId stays set for a later AssignStaffMsg.
void StaffFrame::ClickStaffItem(int32_t peopleId) {
    CallWapperFunction("ClickBg");
    selectedStaffId = peopleId;
    auto user = CurrentUserDataSys();
    if (!user) return;
    if (auto e = user->GetEmployeeByPeopleId(peopleId)) {
        if (StaffDetailFrame::Instance && Frames()) {
            // The employee must be in place before the detail frame is activated, because its view
            // reads ve when it refreshes.
            StaffDetailFrame::Instance->ve = e;
            Frames()->Active(GUIFrameID::StaffDetailFrame);
        }
        return;
    }
    // The list still showed somebody who is no longer employed. The player is told so if a
    // configuration gives the name, then the selection is cleared and the list rebuilt.
    if (auto cfg = GameDesignHolder::Current().GetPeopleConfig(peopleId))
        UIUtil::ShowToast(ModelContext::Format("{0}已经离职", {cfg->Name()}));
    selectedStaffId = 0;
    RefreshStaffCount();
}

// Hands the selected person to the route screen and closes this one. Ids start above zero, and the
// 0 set by Active means that nobody has been chosen yet.
void StaffFrame::AssignStaffMsg() {
    if (selectedStaffId <= 0) {
        UIUtil::ShowToast(Text("chooseStaffFirst"));
        return;
    }
    if (RouteDetailFrame::Instance) RouteDetailFrame::Instance->ConfirmRouteCrew(selectedStaffId);
    if (Frames()) Frames()->DeActive(id);
}

// Starts the matching game that earns train books of the given kind. Only 1 and 2 are valid, and
// each has its own count of games played.
void StaffFrame::TryGetTrainBook(int32_t kind) {
    auto user = CurrentUserDataSys();
    if (!user || (kind != 1 && kind != 2)) return;
    const auto& c = user->Company();
    const int32_t done = kind == 1 ? c.trainBook1GamesDone : c.trainBook2GamesDone;
    bool needAd = false;
    if (done >= GameConfig::maxTrainBookGameTimes) {
        // Games beyond the free limit need an advert and have their own limit. If the free limit
        // were 3 with 2 extra, 3 games done would leave 3 + 2 - 3 = 2 and ask for an advert, while
        // 5 done would leave 0 and stop here.
        if (GameConfig::maxTrainBookGameTimes + user->GetMaxTrainBookMoreTimes() - done < 1) {
            UIUtil::ShowToast(Text("timeUsedUp"));
            return;
        }
        needAd = true;
    }
    // The kind is recorded in the frame, the user and the game screen before anything opens,
    // because the advert path continues later without an argument.
    bargainTrainType = kind;
    user->ChooseTrainBook(kind);
    if (PairMatchGameFrame::Instance) PairMatchGameFrame::Instance->gameType = kind;
    if (needAd) {
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("foodStorageGrid");
    } else if (LevelInfo::instance) {
        LevelInfo::instance->ShowPairMatchGame(true);
    }
    AnalyticsUtil::Track("showPairMatchGame",
                         {{"gameType", static_cast<int64_t>(kind)},
                          {"level", static_cast<int64_t>(c.Level())},
                          {"currentDay", static_cast<int64_t>(user->viewUser->loginDayz)}});
}

// With purchases off the small diamond price is paid by a rewarded advert: the
// search starts from the advert's grant and nothing else is charged.
void StaffFrame::TryRecruitMsg(int32_t method) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    // Stored before the checks because later steps read it: the advert completion and the handling
    // of a duplicate in HireStaffMsg.
    recruitMethod = method;
    // Filters 0 and 1 fix the crew type. Other values, such as the 2 set by OnChange, leave the
    // choice between the two types to Dice.
    if (selectModeCrewType == 0) recruitStaffType = 0;
    else if (selectModeCrewType == 1) recruitStaffType = 1;
    else recruitStaffType = SysUtil::Dice(50) ? 0 : 1;
    // Tested before payment or advert, so the player gives up neither when no new person can be
    // found.
    if (!user->CanGetNewEmployee(recruitStaffType, recruitMethod)) {
        UIUtil::ShowNPCDialog(Text("noMoreResume"), 0, nullptr, 0, true);
        return;
    }
    // Worked out anew on each attempt. ChooseRecruitTypeMsg reads the result later to follow the
    // same way of paying.
    bRecrultByAd = method == 1 && !PurchasesOn();
    if (bRecrultByAd) {
        // Set before the advert is requested, so a completion reported during that call is
        // accepted as well.
        awaitingRecruitAd = true;
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("recruit");
        return;
    }
    // The progress display starts only if TryRecruit succeeds; otherwise the view stays as it is.
    if (user->TryRecruit(recruitStaffType, recruitMethod, false, false)) CallWapperFunction("ShowRecruitProgress");
}

// Searches for an explicitly chosen crew type. It asks for an advert if the last TryRecruitMsg did
// so, and otherwise charges the recruit price in money.
void StaffFrame::ChooseRecruitTypeMsg(int32_t type) {
    auto user = CurrentUserDataSys();
    if (!user) return;
    recruitStaffType = type;
    if (bRecrultByAd) {
        awaitingRecruitAd = true;
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("recruit");
        return;
    }
    const int32_t price = user->GetRecruitPrice();
    // The balance is checked before anything is spent. The save follows the payment directly, so
    // leaving during the search does not bring the money back.
    if (!user->CheckEnoughMoney(price)) return;
    user->TryUseMoney(price, GameConfig::CoinCostWay::ccw_other, false);
    SaveLoadMgr::SaveUserData(SaveSlot());
    CallWapperFunction("ShowRecruitProgress");
}

// Takes on the waiting candidate. Someone already employed is not added a second time; the user's
// data handles the duplicate with the method and crew type of this search.
void StaffFrame::HireStaffMsg() {
    auto user = CurrentUserDataSys();
    if (!user || recruitResultPeopleId == 0) return;
    if (user->GetEmployeeByPeopleId(recruitResultPeopleId)) {
        user->OnFindDuplicatedEmployee(recruitMethod, recruitStaffType);
        // The compensation is saved like the price that bought it.
        SaveLoadMgr::SaveUserData(SaveSlot());
        CallWapperFunction("CloseRecruit");
        return;
    }
    // The employee is added and saved before the toast, sound and dialog, so an interruption
    // during those does not lose the new hire.
    user->AddNewEmployee(recruitResultPeopleId);
    SaveLoadMgr::SaveUserData(SaveSlot());
    UIUtil::ShowToast(Text("employDone"));
    CallWapperFunction("CloseRecruit");
    CallWapperFunction("RefreshRecruitPrice");
    CallWapperFunction("InitAllStaff");
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play("snd_buyItem", false, 1.0f, false);
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(recruitResultPeopleId);
    // The hire is already complete here; without a configuration only the spoken line and the
    // analytics entry are skipped.
    if (!cfg) return;
    // The greeting is a random line for the employee's type in the hiring context, and no dialog
    // opens if there is none.
    if (auto line = GameDesignHolder::Current().GetRandomNPCDialog(cfg->type, kEmployContext))
        UIUtil::ShowNPCDialog(Text(line->text), cfg->id, nullptr, 0, true);
    // ordered_json keeps the keys in the order written here, whereas the default json type would
    // sort them by name.
    const nlohmann::ordered_json added = {
        {"type", cfg->type}, {"id", cfg->id}, {"level", 1}, {"quality", cfg->Quality()}};
    AnalyticsUtil::UserSet("add_stuff", EventRecorder::Json{added.dump()});
}
