// The route detail's crew slots, recruiting and food slots.
#include "screens/routes/RouteDetailFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "design/CityWeather.h"
#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"
#include "design/NPCDialog.h"
#include "design/ObjectLevelConfig.h"
#include "design/PeopleConfig.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "online/AnalyticsUtil.h"
#include "save/SaveLoadMgr.h"
#include "screens/operations/StaffDetailFrame.h"

namespace {
// Looks the key up on every call, so a change of the current string resource shows in the next
// text built.
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// Falls back to slot 0 when there is no game object.
int SaveSlot() {
    Game* g = App::Game();
    return g ? g->currentSaveSlotId : 0;
}
// Does nothing when there is no app or sound manager, so callers need no check of their own.
void PlaySound(const char* clip) {
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play(clip, false, 1.0f, false);
}
bool IAPEnabled() {
    Game* g = App::Game();
    return g && g->IsIAPEnabled();
}
}  // namespace

// Maps the shift tab to a slot: index 1 reads the second crew's slot, and every other value reads
// the first. With selectedCrewIdx 1 and pilot true this gives pilot2. The result is null for an
// empty slot as well as for no route, so callers must test it.
std::shared_ptr<PBViewEmployee> RouteDetailFrame::ShownSlot(bool pilot) const {
    if (!myRoute) return nullptr;
    if (pilot) return selectedCrewIdx == 1 ? myRoute->pilot2 : myRoute->pilot;
    return selectedCrewIdx == 1 ? myRoute->hostress2 : myRoute->hostress;
}

void RouteDetailFrame::RefreshSelectedCrew() {
    if (active) CallWapperFunction("RefreshSelectedCrew");
}

// Food also counts towards the ticket, satisfaction and passenger lines, so these are rewritten
// along with the slots.
void RouteDetailFrame::RefreshSelectedFood() {
    if (!active) return;
    CallWapperFunction("RefreshSelectedFood");
    CallWapperFunction("RefreshTicketPrice");
}

void RouteDetailFrame::DetailStaffMsg() {
    // 12003 is the pilot item and 12004 the hostress item; the other items have no person to show.
    if (selectedChildObjType != 12003 && selectedChildObjType != 12004) return;
    auto slot = ShownSlot(selectedChildObjType == 12003);
    auto user = CurrentUserDataSys();
    if (!slot || !user || !StaffDetailFrame::Instance) return;
    // The person is handed over before the frame is activated, so the detail screen already has
    // its subject when it opens.
    StaffDetailFrame::Instance->ve = user->GetEmployeeByPeopleId(slot->characterId);
    Game* g = App::Game();
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::StaffDetailFrame);
}

void RouteDetailFrame::ClickEffectExplainMsg() {
    if (selectedChildObjType != 12003 || !myRoute) return;
    auto pilot = ShownSlot(true);
    if (!pilot) return;
    // The four values fill the text's placeholders by position: weather danger, airplane danger,
    // the pilot's safety, then the route's total. Changing the order here means changing the
    // string too.
    const std::string text = ModelContext::Format(
        Text("safetyExplain"),
        {std::to_string(CityWeather::WeatherDanger(myRoute->cityWeather)), std::to_string(myRoute->AirplaneDanger()),
         std::to_string(pilot->Safety()), std::to_string(myRoute->Safety())});
    UIUtil::ShowNPCDialog(text, 0, nullptr, 0, true);
}

// selectedCrew has three meanings here: 0 is no pick yet, -1 is the choice to leave the slot
// empty, and a positive value is the person's id. The assignment itself is left to
// ContinueConfirmCrew, directly or through a dialog.
void RouteDetailFrame::ConfirmCrew2Choose() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    if (selectedCrew == 0) {
        UIUtil::ShowToast(Text("hintChooseEmployee"));
        return;
    }
    if (selectedCrew == -1) {
        UIUtil::ShowCommonDialog(Text("hintChangeJob3"), [this] { ContinueConfirmCrew(); });
        return;
    }
    auto picked = user->GetEmployeeByPeopleId(selectedCrew);
    if (!picked) return;
    // Someone without a route can be moved at once; taking a person from another route is asked
    // first.
    if (picked->routeId <= 0) {
        ContinueConfirmCrew();
        return;
    }
    auto cfg = GameDesignHolder::Current().GetRouteConfig(picked->routeId);
    // The wording depends on whether the person is on duty now. A route without a config row
    // leaves its name blank and still asks.
    const std::string text = ModelContext::Format(Text(picked->IsOnDuty() ? "hintChangeJob" : "hintChangeJob2"),
                                                  {picked->Name(), cfg ? cfg->Name() : std::string()});
    UIUtil::ShowCommonDialog(text, [this] { ContinueConfirmCrew(); });
}

// Empties the shown slot if it is held, then puts the picked person in. With selectedCrew -1 the
// picked person is null, so only the removal happens; if the slot was empty too, the call just
// closes the chooser.
void RouteDetailFrame::ContinueConfirmCrew() {
    auto user = CurrentUserDataSys();
    if (!user || !myRoute) return;
    const bool pilot = selectedChildObjType == 12003;
    // A null route takes the person out of the slot instead of putting them into one.
    auto assign = [&](const std::shared_ptr<PBViewEmployee>& ve, const std::shared_ptr<PBRoute>& route, bool next) {
        if (pilot) user->AssignPilot2Route(ve, route, selectedCrewIdx, next);
        else user->AssignHostress2Route(ve, route, selectedCrewIdx, next);
    };
    auto picked = selectedCrew > 0 ? user->GetEmployeeByPeopleId(selectedCrew) : nullptr;
    if (auto old = ShownSlot(pilot)) {
        // The old person's duty state decides the flag for both the removal and the assignment, so
        // the two halves of one swap are treated alike. It must be read before the removal, which
        // may change it.
        const bool next = old->IsOnDuty();
        assign(old, nullptr, next);
        if (picked) {
            // Asked after the old person's removal and before the new assignment, so the toast
            // names someone whose change was already waiting for this slot, not the person being
            // put in now.
            if (auto dup =
                    user->Company().GetAnyDuplicatedCrewChange(old->characterId, myRoute->type, selectedCrewIdx)) {
                auto other = user->GetEmployeeByPeopleId(dup->characterId);
                auto cfg = other ? other->Cfg() : nullptr;
                UIUtil::ShowToast(
                    ModelContext::Format(Text("hintCancelJobChange"), {cfg ? cfg->Name() : std::string()}));
            }
            assign(picked, myRoute, next);
        }
    } else if (picked) {
        assign(picked, myRoute, false);
    }
    PlaySound("snd_hint");
    // Back to "no pick", so confirming again without choosing gives the hint instead of repeating
    // the last assignment.
    selectedCrew = 0;
    CallWapperFunction("HideCrew2Choose");
    CallWapperFunction("RefreshSelectedCrew");
}

// Unlike ContinueConfirmCrew, this fills the first shift's slot (index 0) whichever tab is shown.
void RouteDetailFrame::ConfirmRouteCrew(int characterId) {
    if (!active) return;
    auto user = CurrentUserDataSys();
    if (!user || !myRoute) return;
    auto ve = user->GetEmployeeByPeopleId(characterId);
    if (!ve) return;
    // Through the company's assignment, not straight into the slot: the person
    // leaves any slot held before and carries this route's id.
    if (selectedChildObjType == 12004) user->AssignHostress2Route(ve, myRoute, 0, false);
    else if (selectedChildObjType == 12003) user->AssignPilot2Route(ve, myRoute, 0, false);
    else return;
    // Reached only after an assignment, as other selections have returned by now. The save comes
    // before the view is redrawn.
    SaveLoadMgr::SaveUserData(SaveSlot());
    CallWapperFunction("SelectChild", engine::Variant(selectedChildObjType));
    CallWapperFunction("RefreshTicketPrice");
    UIUtil::ShowToast(Text("assignDone"));
}

// With three routes or fewer the recruit starts at once by method 0; from the fourth route on the
// player picks a method first.
void RouteDetailFrame::TryRecruitStaffMsg() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    if (user->Company().allRoutes.size() > 3) {
        CallWapperFunction("ShowRecruitOption");
        return;
    }
    // Overwrites a method left over from an earlier choice, since DoTryRecruit reads this field.
    recruitMethod = 0;
    DoTryRecruit();
}

void RouteDetailFrame::DoTryRecruit() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    // Staff type 0 is a pilot and 1 a hostress. With another item selected the last type stays.
    if (selectedChildObjType == 12003) recruitStaffType = 0;
    else if (selectedChildObjType == 12004) recruitStaffType = 1;
    // Must precede TryRecruit, so that no attempt is spent when nobody is left to find.
    if (!user->CanGetNewEmployee(recruitStaffType, recruitMethod)) {
        UIUtil::ShowNPCDialog(Text("noMoreResume"), 0, nullptr, 0, true);
        return;
    }
    bRecrultByAd = recruitMethod == 1 && !IAPEnabled();
    // The result only tells whether the progress may start. The id that HireStaffMsg uses is set
    // later, by the view's ShowRecruitResult when the progress has run out.
    auto person = user->TryRecruit(recruitStaffType, recruitMethod, false, false);
    // The advert that would end an advert recruit is never shown here, and
    // the attempt has been paid: the result card follows in every case.
    if (person) CallWapperFunction("ShowRecruitProgress");
}

void RouteDetailFrame::HireStaffMsg() {
    auto user = CurrentUserDataSys();
    if (!user || !myRoute || recruitResultPeopleId <= 0) return;
    // The person may have joined the company already; that case is passed to the data service and
    // the card closes without a second hire.
    if (user->IsEmployeeAlreadyRecruited(recruitResultPeopleId)) {
        user->OnFindDuplicatedEmployee(recruitMethod, recruitStaffType);
        CallWapperFunction("CloseRecruit");
        return;
    }
    // Joining the company comes first, because the lookup and the assignment below work on its
    // employees.
    if (!user->AddNewEmployee(recruitResultPeopleId)) return;
    auto ve = user->GetEmployeeByPeopleId(recruitResultPeopleId);
    // The person's own type picks the slot, not the item selected on screen.
    if (ve && ve->type == 1) user->AssignHostress2Route(ve, myRoute, selectedCrewIdx, false);
    else if (ve) user->AssignPilot2Route(ve, myRoute, selectedCrewIdx, false);
    SaveLoadMgr::SaveUserData(SaveSlot());
    UIUtil::ShowToast(Text("employDone"));
    CallWapperFunction("CloseRecruit");
    CallWapperFunction("RefreshRecruitPrice");
    CallWapperFunction("RefreshSelectedCrew");
    CallWapperFunction("RefreshNoCrewWarning");
    // This operation toggles the options group, so with four or more routes it closes the group
    // that TryRecruitStaffMsg opened.
    if (user->Company().allRoutes.size() > 3) CallWapperFunction("ShowRecruitOption");
    PlaySound("snd_buyItem");
    auto cfg = ve ? ve->Cfg() : nullptr;
    if (cfg) {
        // During a newbie guide its own talk leads: a second talk would cover its next target.
        Game* g = App::Game();
        // A missing game or guide manager counts as no guide, and the person then speaks.
        const bool guiding = g && g->NewbieGuideMgr() && g->NewbieGuideMgr()->IsDoingGuide();
        if (auto line = guiding ? nullptr : GameDesignHolder::Current().GetRandomNPCDialog(cfg->type, 1))
            UIUtil::ShowNPCDialog(Text(line->text), recruitResultPeopleId, nullptr, 0, true);
        // A user property holds one value: the map goes as its JSON text.
        AnalyticsUtil::UserSet(
            "add_stuff",
            "{\"type\":" + std::to_string(cfg->type) + ",\"id\":" + std::to_string(recruitResultPeopleId) +
                ",\"level\":" + std::to_string(ve->level) + ",\"quality\":\"" + cfg->Quality() + "\"}");
    }
    // Zero means nobody is waiting to be hired, so a second press of the button ends at the first
    // check.
    recruitResultPeopleId = 0;
}

void RouteDetailFrame::ChangeRouteFood(int slot) {
    auto user = CurrentUserDataSys();
    if (!user || !myRoute || slot < 1 || slot > 3) return;
    // Each slot has its own object row at level 1: slot 2 reads 15002. A slot without a row has no
    // level limit.
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(15000 + slot, 1);
    const int32_t level = user->Company().currentLevel;
    // An equal level is enough: a row asking for 5 refuses level 4 and lets level 5 through.
    if (row && row->requiredMainLv > static_cast<float>(level)) {
        UIUtil::ShowToast(ModelContext::Format(
            Text("needLevel"), {std::to_string(static_cast<int>(row->requiredMainLv)), std::to_string(level)}));
        return;
    }
    // The slot number doubles as the food category, and it is what ConfirmFoodStorage2Choose
    // writes back to.
    selectedFoodStorageFilterType = slot;
    // Slots count from 1 and foodIds from 0. A list too short for the slot reads as 0, an empty
    // slot.
    const auto idx = static_cast<std::size_t>(slot - 1);
    selectedFoodStorage = idx < myRoute->foodIds.size() ? myRoute->foodIds[idx] : 0;
    // Listening starts before the chooser opens, so its counts follow the storage while it is up.
    LinkEventFoodChange();
    CallWapperFunction("ShowFoodStorage2Choose");
}

void RouteDetailFrame::ConfirmFoodStorage2Choose() {
    if (!myRoute || selectedFoodStorageFilterType < 1) return;
    // A slot takes foods of its own category only; the chooser lists no
    // others, but the pick arrives as a plain message.
    auto food = selectedFoodStorage > 0 ? GameDesignHolder::Current().GetFoodById(selectedFoodStorage) : nullptr;
    // A pick of 0 passes this check and empties the slot; an unknown food or one of another
    // category is dropped without closing the chooser.
    if (selectedFoodStorage > 0 && (!food || food->category != selectedFoodStorageFilterType)) return;
    myRoute->AssignFood(selectedFoodStorageFilterType - 1, selectedFoodStorage);
    selectedFoodStorage = 0;
    PlaySound("snd_hint");
    DelinkEventFoodChange();
    CallWapperFunction("HideFoodStorage2Choose");
    CallWapperFunction("RefreshSelectedFood");
    CallWapperFunction("RefreshTicketPrice");
}

void RouteDetailFrame::LinkEventFoodChange() {
    auto user = CurrentUserDataSys();
    // A non-zero token means already listening, so opening the chooser twice does not register two
    // callbacks.
    if (foodToken || !user || !user->viewUser || !user->viewUser->myCompany) return;
    foodToken = user->Company().OnFoodStorageChange.Add([this](int32_t foodId) { OnFoodStorageChange(foodId); });
}

// The callback holds this frame's pointer, so it has to be removed before the frame goes. The
// token is cleared even when the company is already gone, which lets a later link register again.
void RouteDetailFrame::DelinkEventFoodChange() {
    auto user = CurrentUserDataSys();
    if (foodToken && user && user->viewUser && user->viewUser->myCompany)
        user->Company().OnFoodStorageChange.Remove(foodToken);
    foodToken = 0;
}

void RouteDetailFrame::OnFoodStorageChange(int) { CallWapperFunction("RefreshFoodStorage"); }
