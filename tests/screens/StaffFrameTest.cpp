// The staff list as a player uses it: taps through the UI camera on the shipped
// template, then the company's crew and the cells, card and panel shown.
#include "support/ScreenRecorder.h"
#include "support/WorldMapTestApp.h"

#include "design/GameConfig.h"
#include "design/PeopleConfig.h"
#include "gui/GUIFrameMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/PBViewEmployee.h"
#include "online/AdsMgr.h"
#include "scene/camera/GroundCamAI.h"
#include "screens/map/PairMatchGameFrame.h"
#include "screens/operations/StaffDetailFrame.h"
#include "screens/operations/StaffFrame.h"
#include "screens/operations/StaffItem.h"
#include "screens/operations/StaffWrapper.h"
#include "screens/operations/depthAnim.h"
#include "screens/operations/recruitResult.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

// Root of the tapped paths. A renamed node in the template breaks these strings at run time, not
// at compile time.
const std::string kUI = "staffUI(Clone)/";

// One fixture drives the list, recruiting and training tests, which differ by alias only. A test
// sets the company's state, calls Open, taps by path or object, pumps so the screen can react,
// then reads the result from the model, from StaffFrame::Instance or from the widgets that View()
// reaches. State written straight into the model after Open does not show until something redraws
// the panel.
class StaffScreenTest : public WorldMapTestApp {
protected:
    // The advert manager is created after the app and destroyed before it, so it lives entirely
    // within the app's lifetime. The recruit test needs it to deliver an advert's reward by hand.
    void SetUp() override {
        WorldMapTestApp::SetUp();
        AdsMgr::Create();
    }
    void TearDown() override {
        AdsMgr::Destroy();
        WorldMapTestApp::TearDown();
    }
    // The fatal assertion leaves only this helper, not the calling test. If the screen fails to
    // open, the test runs on and its next View()-> dereferences null.
    void Open() {
        App::Game()->GUIFrameMgr()->Active(GUIFrameID::StaffFrame);
        Pump(3);
        ASSERT_NE(View(), nullptr);
    }
    // Looked up afresh on each call, so no test keeps a wrapper from an earlier opening. Gives
    // null while the frame has no instance or no root.
    StaffWrapper* View() {
        auto* root = StaffFrame::Instance ? StaffFrame::Instance->Root() : nullptr;
        return root ? root->GetComponent<StaffWrapper>() : nullptr;
    }
    // Turns the cells into comparable numbers in list order: the person's id, or -1 for a locked
    // cell, which has no data. Handles whose cell is gone are skipped, so an index here matches
    // staffItemList only while every handle is live.
    std::vector<int32_t> Listed() {
        std::vector<int32_t> ids;
        for (auto& h : View()->staffItemList)
            if (auto* c = h.Get()) ids.push_back(c->data ? c->data->characterId : -c->bLocked);
        return ids;
    }
    // Level, mood and route are written directly on the employee the user model hands back. A
    // failed add is only a soft failure, so the lookup below still runs and its result is used
    // unchecked. The sort test calls this before Open, so the list is built from these values.
    std::shared_ptr<PBViewEmployee> Hire(int32_t id, int32_t level, int32_t mood, int32_t route) {
        EXPECT_TRUE(user->AddNewEmployee(id)) << id;
        auto e = user->GetEmployeeByPeopleId(id);
        e->level = level;
        e->curMood = mood;
        e->routeId = route;
        return e;
    }
    // The first searchable pilot of a quality, from the design lists.
    std::shared_ptr<PeopleConfig> Pilot(int32_t quality, int skip = 0) {
        // skip goes down only on a quality match, because && stops before it otherwise. With skip
        // 1 the first match compares 1 with 0 and passes on, and the second returns. Too few
        // matches give null, so callers must check.
        for (const auto& p : App::Game()->GDHolder()->GetAllPilot())
            if (p->quality == quality && skip-- == 0) return p;
        return nullptr;
    }
    // Long enough in pumped time for a search to finish: the tests expect the card straight
    // afterwards.
    void PumpSearch() { PumpSeconds(3.2f); }
    // Needs an open screen, since View() is not checked for null.
    recruitResult* Card() { return View()->recruitResult.Get(); }
};

using StaffFrameTest = StaffScreenTest;
using RecruitTest = StaffScreenTest;
using TrainingTest = StaffScreenTest;

TEST_F(StaffFrameTest, TheSortTypesOrdersAndTheNotHiredTailGiveTheirOrders) {
    // The order checks compare whole lists, so anyone already in the crew would break them.
    Company().allEmployees.Clear();
    auto a = Pilot(2), b = Pilot(1), c = Pilot(0);
    ASSERT_TRUE(a && b && c);
    // a: best quality, lowest level and mood, idle; b: on a route, highest level and mood.
    Hire(a->id, 1, 3, 0);
    Hire(b->id, 3, 20, 20001);
    Hire(c->id, 2, 10, 0);
    Open();
    Tap(kUI + "listPage/filters/filter0");
    // A fresh screen sorts by mood, lowest first.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{a->id, c->id, b->id}));
    Tap(kUI + "listPage/btn_sort");
    ASSERT_TRUE(View()->sortSettingGroup->activeSelf());
    // Level (1, 3, 2 for a, b, c) and mood (3, 20, 10) rank the three alike, so types 0 and 2 give
    // mirrored lists for the same flag: true starts from b in type 0 and from a in type 2. Type 1
    // goes by quality, where true puts c (0) first. Type 3 goes by job: true puts b, the one on a
    // route, first, and c stays ahead of a both ways.
    const struct {
        int type;
        bool order;
        std::vector<int32_t> ids;
    } cases[] = {{0, true, {b->id, c->id, a->id}}, {0, false, {a->id, c->id, b->id}},
                 {1, true, {c->id, b->id, a->id}}, {1, false, {a->id, b->id, c->id}},
                 {2, true, {a->id, c->id, b->id}}, {2, false, {b->id, c->id, a->id}},
                 {3, true, {b->id, c->id, a->id}}, {3, false, {c->id, a->id, b->id}}};
    for (const auto& k : cases) {
        Tap(kUI + "listPage/sortSettingGroup/sortType" + std::to_string(k.type));
        // The button flips the order, so it is tapped only when the current order differs from the
        // wanted one. The order is read after the type tap, so it does not matter what that tap
        // leaves behind.
        if (StaffFrame::Instance->currentSortOrder != k.order) Tap(kUI + "listPage/sortSettingGroup/btn_order");
        EXPECT_EQ(StaffFrame::Instance->currentSortType, k.type);
        EXPECT_EQ(Listed(), k.ids) << k.type << " " << k.order;
        EXPECT_TRUE(View()->sp_sortTypeMarks[k.type]->enabled());
    }
    // The people not hired follow, locked, in design order, whatever the sort.
    Tap(kUI + "listPage/sortSettingGroup/btn_notGot");
    auto ids = Listed();
    ASSERT_GT(ids.size(), 3u);
    // The last case of the loop was type 3 with false, so its order c, a, b still holds at the
    // head of the list.
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.begin() + 3), (std::vector<int32_t>{c->id, a->id, b->id}));
    EXPECT_EQ(ids[3], -1);
    auto* locked = View()->staffItemList[3].Get();
    EXPECT_EQ(locked->lb_name->text(), "???");
    EXPECT_EQ(locked->sp_icon->color.r, 0.0f);
    // Cell names count from 1, so the cell at index 3 is staff_4.
    EXPECT_EQ(locked->gameObject()->name(), "staff_4");
    const size_t notHired = ids.size() - 3;
    size_t expected = 0;
    // Each pilot adds 1 or 0. Only pilots are counted because filter0 is still chosen, and the
    // tail obeys the filter too.
    for (const auto& p : App::Game()->GDHolder()->GetAllPilot()) expected += !user->IsEmployeeAlreadyRecruited(p->id);
    EXPECT_EQ(notHired, expected);
    // A tap on a locked cell does nothing.
    const int32_t before = StaffFrame::Instance->selectedStaffId;
    engine::UICamera::TapObject(locked->gameObject());
    Pump(2);
    EXPECT_EQ(StaffFrame::Instance->selectedStaffId, before);
    // The jobs: the route's name or "noJob".
    Tap(kUI + "listPage/sortSettingGroup/btn_notGot");
    Tap(kUI + "listPage/sortSettingGroup/btn_job");
    // The second btn_notGot tap took the locked cells out again. That matters here, because the
    // loop reads cell->data unchecked and a locked cell has none.
    for (auto& h : View()->staffItemList) {
        auto* cell = h.Get();
        const bool flying = cell->data->routeId > 0;
        EXPECT_EQ(cell->lb_name->text(), flying ? user->GetRoute(20001)->Name() : Text("noJob"));
    }
}

TEST_F(StaffFrameTest, FiltersNarrowTheCrewAndATapOpensTheDetail) {
    Open();
    const int32_t all = Company().allEmployees.Count();
    ASSERT_GE(all, 2);
    // No filter is tapped yet, so a fresh screen must list the whole crew.
    EXPECT_EQ(static_cast<int32_t>(Listed().size()), all);
    Tap(kUI + "listPage/filters/filter1");
    for (int32_t id : Listed()) EXPECT_EQ(user->GetEmployeeByPeopleId(id)->type, 1);
    EXPECT_EQ(View()->lb_filters[1]->color.r, GameConfig::selectedFilterColorCode.r);
    EXPECT_EQ(View()->lb_filters[0]->color.r, 1.0f);
    Tap(kUI + "listPage/filters/filter2");
    ASSERT_FALSE(View()->staffItemList.empty());
    auto* first = View()->staffItemList[0].Get();
    EXPECT_EQ(first->gameObject()->name(), "staff_1");
    engine::UICamera::TapObject(first->gameObject());
    Pump(3);
    EXPECT_EQ(StaffFrame::Instance->selectedStaffId, first->data->characterId);
    EXPECT_TRUE(App::Game()->GUIFrameMgr()->IsActive(GUIFrameID::StaffDetailFrame));
    // Compares pointers: the detail must work on the employee the cell holds, not on an equal
    // copy.
    EXPECT_EQ(StaffDetailFrame::Instance->ve, first->data);
}

// The airport's staff portrait follows the person the detail shows: colour and depth
// pictures on its material, seen by an avatar camera of its own made at the first request.
TEST_F(StaffFrameTest, TheDetailShowsItsPersonOnTheSceneAvatar) {
    depthAnim* avatar = depthAnim::instance;
    ASSERT_TRUE(avatar) << "the airport scene carries the portrait";
    // -1 means nobody has been shown yet. The portrait belongs to the scene and exists before the
    // staff screen opens.
    EXPECT_EQ(avatar->currentCharacterId, -1);
    EXPECT_EQ(avatar->gameObject()->layer(), GroundCamAI::SelectionLayer);
    Open();
    auto* first = View()->staffItemList.empty() ? nullptr : View()->staffItemList[0].Get();
    ASSERT_TRUE(first && first->data);
    const int32_t id = first->data->characterId;
    engine::UICamera::TapObject(first->gameObject());
    Pump(3);
    ASSERT_TRUE(App::Game()->GUIFrameMgr()->IsActive(GUIFrameID::StaffDetailFrame));
    EXPECT_EQ(avatar->currentCharacterId, id);
    auto* mesh = avatar->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(mesh);
    // Both pictures derive from one key: the person's id gives the colour picture, and the same
    // key with "_depth" gives its depth picture.
    const std::string key = "Textures/test/staff_" + std::to_string(id);
    ASSERT_TRUE(mesh->material.GetTexture("_MainTex") && mesh->material.GetTexture("_DepthTex"));
    EXPECT_EQ(mesh->material.GetTexture("_MainTex")->key, key);
    EXPECT_EQ(mesh->material.GetTexture("_DepthTex")->key, key + "_depth");
    ASSERT_TRUE(avatar->textureBase && avatar->textureDepth);
    EXPECT_EQ(avatar->textureDepth->width, avatar->textureBase->width);
    engine::GameObject* cam = avatar->cameraObj.Get();
    ASSERT_TRUE(cam);
    // As a child of the portrait, the camera moves along with it.
    EXPECT_EQ(cam->parent(), avatar->gameObject());
    auto* c = cam->GetComponent<engine::Camera>();
    ASSERT_TRUE(c);
    // The mask has one bit per layer. Equality, rather than a test of the one bit, also proves
    // that no other layer is drawn.
    EXPECT_EQ(c->cullingMask, 1 << GroundCamAI::SelectionLayer) << "it sees the portrait alone";
    // The same person again loads nothing; another one is loaded, with the same camera.
    const int loads = avatar->loads;
    Gui().DeActive(GUIFrameID::StaffDetailFrame);
    Pump(2);
    engine::UICamera::TapObject(first->gameObject());
    Pump(3);
    EXPECT_EQ(avatar->loads, loads);
    // Picks someone other than the person on show: 11001, or 12001 when 11001 is the one shown.
    // The same id would load nothing and fail the count below.
    auto other = App::Game()->GDHolder()->GetPeopleConfig(id == 11001 ? 12001 : 11001);
    ASSERT_TRUE(other);
    avatar->SetAvatar(other->id);
    Pump(2);
    EXPECT_EQ(avatar->loads, loads + 1);
    EXPECT_EQ(avatar->currentCharacterId, other->id);
    EXPECT_EQ(avatar->cameraObj.Get(), cam);
    // A person without pictures is shown with empty slots.
    avatar->SetAvatar(99999);
    Pump(2);
    // The id becomes current even without pictures, so the portrait no longer counts as showing
    // the person before.
    EXPECT_EQ(avatar->currentCharacterId, 99999);
    EXPECT_EQ(mesh->material.GetTexture("_MainTex")->key, "");
    EXPECT_EQ(mesh->material.GetTexture("_DepthTex")->key, "");
}

TEST_F(RecruitTest, EachMethodChargesItsPriceAndEndsInACard) {
    // Enough diamonds for method 2. The balance is read again in each round, so the rounds check
    // differences, not totals.
    user->viewUser->mana = 100;
    Open();
    Tap(kUI + "listPage/filters/filter0");
    Tap(kUI + "additionalPartGroup/btn_switch");
    ASSERT_TRUE(View()->recruitOptionGroup->activeSelf());
    EXPECT_EQ(View()->lb_currentRecruitType->text(), Text("recruitPilot"));
    struct Case {
        int method;
        int manaSpent;
    };
    // Method 1 comes last because it needs the advert's reward before its search starts. Methods 0
    // and 2 start searching on the tap itself.
    for (const Case k : {Case{0, 0}, Case{2, GameConfig::manaCost4Recruit}, Case{1, 0}}) {
        const int32_t mana = user->viewUser->mana;
        const int32_t draws = user->viewUser->recruitTimesToday;
        Tap(kUI + "additionalPartGroup/recruitOptionGroup/option" + std::to_string(k.method));
        if (k.method == 1) {
            // Purchases are off: the advert pays, and the search waits for its reward.
            EXPECT_TRUE(StaffFrame::Instance->bRecrultByAd);
            EXPECT_FALSE(View()->bRecruiting);
            // Stands in for the advert: the test names the placement being played and fires the
            // completion itself. Without the placement the reward could not be matched to
            // recruiting.
            AdsMgr::instance->currentRewardAdPlaying = "recruit";
            AdsMgr::instance->OnRewardAdCompleted(false);
            Pump(1);
        }
        // Price and draw count are checked before the search is pumped, so both must change when
        // the search starts, not when the card appears.
        EXPECT_EQ(user->viewUser->mana, mana - k.manaSpent) << k.method;
        EXPECT_EQ(user->viewUser->recruitTimesToday, draws + 1) << k.method;
        ASSERT_TRUE(View()->bRecruiting) << k.method;
        EXPECT_TRUE(View()->recruitInProgressGroup->activeSelf());
        PumpSearch();
        EXPECT_FALSE(View()->bRecruiting);
        ASSERT_TRUE(Card()->gameObject()->activeSelf()) << k.method;
        const int32_t id = StaffFrame::Instance->recruitResultPeopleId;
        // 0 stands for no result, so it must be ruled out before the card is compared with the id.
        ASSERT_NE(id, 0);
        EXPECT_EQ(Card()->myCfg->id, id);
        EXPECT_EQ(Card()->lb_staffDetail_name->text(), Card()->myCfg->Name());
        EXPECT_EQ(Card()->lb_staffDetail_paramType->text(), Text("driveS"));
        EXPECT_TRUE(Card()->sp_stars[0]->enabled());
        EXPECT_FALSE(Card()->sp_stars[1]->enabled());
        // The round has to end with the card closed, as the next one taps the option buttons
        // again.
        Tap(kUI + "recruitResultGroup/bg");
        View()->CloseRecruit();
    }
}

TEST_F(RecruitTest, HiringAddsTheCandidateAndADuplicateBecomesASavedCompensation) {
    Open();
    Tap(kUI + "listPage/filters/filter0");
    Tap(kUI + "additionalPartGroup/btn_switch");
    Tap(kUI + "additionalPartGroup/recruitOptionGroup/option0");
    PumpSearch();
    const int32_t id = StaffFrame::Instance->recruitResultPeopleId;
    // The draw may hit someone already in the crew. That person is dismissed first, so the hire
    // below is a real addition and the count rises by one.
    const bool already = user->IsEmployeeAlreadyRecruited(id);
    if (already) user->FireEmployee(user->GetEmployeeByPeopleId(id));
    // Redraw the card for a candidate not yet employed.
    Card()->Refresh(App::Game()->GDHolder()->GetPeopleConfig(id), true, false);
    ASSERT_TRUE(Card()->commonBtnGroup->activeSelf());
    const int saves = SaveLoadMgr::SaveUserDataCount();
    const int32_t count = Company().allEmployees.Count();
    Tap(kUI + "recruitResultGroup/card/commonBtnGroup/btn_hire");
    EXPECT_EQ(Company().allEmployees.Count(), count + 1);
    EXPECT_TRUE(user->IsEmployeeAlreadyRecruited(id));
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
    EXPECT_EQ(Toasted(Text("employDone")), 1);
    EXPECT_FALSE(View()->recruitResultGroupGo->activeSelf());
    const auto listed = Listed();
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end());
    // The new employee says hello.
    EXPECT_TRUE(Gui().IsActive(GUIFrameID::NPCDialogFrame));
    Gui().DeActive(GUIFrameID::NPCDialogFrame);
    // Lets the closed dialog go away before the second search begins.
    Pump(30);

    // The same person again, bought with the large diamond price: books instead, saved at once.
    user->viewUser->mana = 100;
    // Sets the choice by hand and enters the search directly instead of tapping the option, so
    // this part checks the compensation and not the price.
    StaffFrame::Instance->recruitMethod = 2;
    StaffFrame::Instance->recruitStaffType = 0;
    View()->ShowRecruitProgress();
    PumpSearch();
    // Must follow the search, which stores its own draw in this field. Overwriting it with the
    // person just hired forces the duplicate. Refresh gets the same arguments as before the hire,
    // so the person's being employed now is what swaps the hire button for the take button.
    StaffFrame::Instance->recruitResultPeopleId = id;
    Card()->Refresh(App::Game()->GDHolder()->GetPeopleConfig(id), true, false);
    EXPECT_FALSE(Card()->commonBtnGroup->activeSelf());
    ASSERT_TRUE(Card()->duplicatedBtnGroup->activeSelf());
    EXPECT_EQ(Card()->lb_duplicated->text(), ModelContext::Format(Text("recruitDuplicated"), {Text("trainBook")}));
    const int32_t books = Company().trainBook1Count;
    // A fresh baseline, since the hire has already raised the save count.
    const int saves2 = SaveLoadMgr::SaveUserDataCount();
    Tap(kUI + "recruitResultGroup/card/duplicatedBtnGroup/btn_take");
    // Taking the compensation adds three books and leaves the crew at the size it had after the
    // hire.
    EXPECT_EQ(Company().trainBook1Count, books + 3);
    EXPECT_EQ(Company().allEmployees.Count(), count + 1);
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves2);
}

TEST_F(RecruitTest, NoPersonLeftInThePoolChargesNothing) {
    // Hires every remaining pilot of quality 2, which leaves option 2 without a candidate. The tap
    // must then neither take diamonds nor start a search.
    for (const auto& p : App::Game()->GDHolder()->GetAllPilot())
        if (p->quality == 2 && !user->IsEmployeeAlreadyRecruited(p->id)) user->AddNewEmployee(p->id);
    user->viewUser->mana = 100;
    Open();
    Tap(kUI + "listPage/filters/filter0");
    Tap(kUI + "additionalPartGroup/btn_switch");
    Tap(kUI + "additionalPartGroup/recruitOptionGroup/option2");
    EXPECT_EQ(user->viewUser->mana, 100);
    EXPECT_FALSE(View()->bRecruiting);
}

TEST_F(TrainingTest, ThePanelCountsGamesPerKindAndRefusesTheUsedUp) {
    Open();
    const int32_t extra = user->GetMaxTrainBookMoreTimes();
    // games done -> label, advert marker, game opens
    const struct {
        int done;
        const char* label;
        bool ad;
    } cases[] = {{0, "3/3", false}, {2, "1/3", false}, {3, "3/3", true}, {5, "1/3", true}, {6, "0/3", true}};
    // The table holds only for three extra games, so a changed design value stops the test here
    // instead of failing row by row.
    ASSERT_EQ(extra, 3);
    for (const auto& k : cases) {
        Company().trainBook1GamesDone = k.done;
        Company().trainBook2GamesDone = 0;
        // The counters were written straight into the company, which redraws nothing, so the panel
        // is refreshed by hand.
        StaffFrame::Instance->RefreshTrain();
        EXPECT_EQ(View()->lb_trainBook1GameTimes->text(), k.label) << k.done;
        EXPECT_EQ(View()->sp_trainBook1Ad->gameObject()->activeSelf(), k.ad) << k.done;
        EXPECT_EQ(View()->lb_trainBook2GameTimes->text(), "3/3");
    }
    // The third game of the day is still free; the fourth asks for an advert first.
    for (const auto& [done, free] : {std::pair{2, true}, std::pair{3, false}}) {
        Company().trainBook1GamesDone = done;
        Tap(kUI + "additionalPartGroup/trainGroup/btn_train1");
        EXPECT_EQ(App::Game()->GUIFrameMgr()->IsActive(GUIFrameID::PairMatchGameFrame), free) << done;
        if (free) App::Game()->GUIFrameMgr()->DeActive(GUIFrameID::PairMatchGameFrame);
        // The staff screen is opened again after a game, because the next tap needs its train
        // button.
        if (free) Open();
    }
    Company().trainBook1GamesDone = 6;
    // Every game of the day played: the toast, nothing opens.
    Tap(kUI + "additionalPartGroup/trainGroup/btn_train1");
    EXPECT_EQ(Toasted(Text("timeUsedUp")), 1);
    EXPECT_FALSE(App::Game()->GUIFrameMgr()->IsActive(GUIFrameID::PairMatchGameFrame));
    // The other kind is untouched: its game opens at once and remembers the kind.
    Tap(kUI + "additionalPartGroup/trainGroup/btn_train2");
    // The kind is kept in two places, the staff frame's last choice and the game's own type, and
    // both must say 2.
    EXPECT_EQ(StaffFrame::Instance->bargainTrainType, 2);
    EXPECT_EQ(PairMatchGameFrame::Instance->gameType, 2);
    EXPECT_TRUE(App::Game()->GUIFrameMgr()->IsActive(GUIFrameID::PairMatchGameFrame));
    EXPECT_NE(EventRecorder::Last("showPairMatchGame"), nullptr);
}

TEST_F(TrainingTest, AnEndedCoolDownRedrawsTheOpenPanelAndNotAClosedOne) {
    Open();
    // Written after Open, so the label keeps its old text until the notice arrives. It then shows
    // 3 - 2 = 1, which also means the ended cool-down leaves the games done as they were.
    Company().trainBook1GamesDone = 2;
    Pump(3);
    EXPECT_EQ(View()->lb_trainBook1GameTimes->text(), "3/3") << "the panel does not redraw by itself";
    user->OnTrainBook1GameCoolDownCompleted();
    EXPECT_EQ(View()->lb_trainBook1GameTimes->text(), "1/3") << "the company's staff notice redrew it";
    Tap(kUI + "TopArea/btn_close");
    Pump(30);
    // The baseline is taken after closing has finished, so redraws from the open screen do not
    // count.
    const int redraws = ScreenRecorder::Count("StaffFrame::trainRefreshes");
    user->OnTrainBook2GameCoolDownCompleted();
    EXPECT_EQ(ScreenRecorder::Count("StaffFrame::trainRefreshes"), redraws) << "a closed screen does not redraw";
}

TEST_F(TrainingTest, TheStarterBooksComeOnceAndAreSaved) {
    auto* guide = App::Game()->NewbieGuideMgr();
    guide->bEnable = true;
    user->viewUser->NBGStatusDic.Set(52006, true);
    // The second opening is the real check: books given again would lift the counts above 2.
    for (int opening = 0; opening < 2; ++opening) {
        Open();
        EXPECT_EQ(Company().trainBook1Count, 2) << opening;
        EXPECT_EQ(Company().trainBook2Count, 2) << opening;
        Tap(kUI + "TopArea/btn_close");
        Pump(30);
    }
    EXPECT_TRUE(user->viewUser->bStarterTrainBooksGiven);
}

TEST_F(TrainingTest, TheCoolDownSpeedUpActsOnTheKindLastChosen) {
    Open();
    Tap(kUI + "additionalPartGroup/trainGroup/btn_train1");
    ASSERT_EQ(StaffFrame::Instance->bargainTrainType, 1);
    // Both kinds get the same time after the tap, so any difference at the end comes from the kind
    // chosen, not from the starting values.
    Company().trainBook1GameCoolDownSeconds = 2000;
    Company().trainBook2GameCoolDownSeconds = 2000;
    user->speedUpCategory = 4;
    // Called directly, with no advert played. For category 4 the kind comes from the last training
    // tap, so only kind 1 drops from 2000 to 200.
    user->OnSpeedUpByAdCompleted();
    EXPECT_EQ(Company().trainBook1GameCoolDownSeconds, 200);
    EXPECT_EQ(Company().trainBook2GameCoolDownSeconds, 2000);
}

}  // namespace
