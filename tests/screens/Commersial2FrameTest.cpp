// The card-board campaign through taps on its template: lottery tickets earned by
// a task and spent on a card only as the server agrees, a turned card's reward, a
// completed row or column turning its bonus once, the third bonus dealing a new
// board, and the used-ticket rewards granted once at their steps.
#include "screens/ActivityFixture.h"
#include "support/RequestRecorder.h"

#include "model/CommersialInfo.h"
#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"
#include "design/MainTaskConfig.h"
#include "screens/activity/BingoItem.h"
#include "screens/activity/Commersial2TaskItem.h"
#include "screens/operations/recruitResult.h"
#include "design/PeopleConfig.h"
#include "screens/activity/Commersial2Frame.h"

#include "engine/core/Containers.h"
#include "engine/ui/UILabel.h"
#include "engine/web/WebLayer.h"

#include <optional>
#include <set>

namespace {
constexpr int kFrame = GUIFrameID::commersialType2Frame;
const std::string kPages = "content/bg/Scroll View/pages/";
const std::string kBoard = kPages + "page_game/board/card_";

class Commersial2FrameTest : public ActivityFixture {
protected:
    // The seeded campaign from the local server, opened on the board page.
    void OpenCampaign() {
        UseServer();
        HttpSender::GetCommersial();
        Settle();
        // The game clock a day into the seeded campaign.
        clock().ServerDt(engine::DateTime::FromUnixSeconds(info().startTick + 86400).ToLocalTime());
        ASSERT_TRUE(Commersial2Frame::IsAvaialble());
        Open(kFrame);
    }
    Commersial2Frame& frame() { return *Commersial2Frame::Instance; }
    CommersialInfo& info() { return *lookup().GetCommersialByCategory(2); }
    engine::IntArray& status() { return record().commersialType2CardBoardStatus; }
    engine::IntArray& values() { return record().commersialType2CardBoard; }
    BingoItem* Card(int i) { return Find(kFrame, kBoard + std::to_string(i))->GetComponent<BingoItem>(); }
    // Lottery tickets as the store sells them: the server adds the pack's own count.
    void BuyPack(int32_t productId) {
        Commersial2Frame::GetTicket(productId == 7018 ? 200 : 30, productId);
        Settle();
    }
    void ShowBoard() { Tap(kFrame, "content/bg/Scroll View/tabs/tab1"); }
    // Engine seconds of frames, 60 a second.
    void Seconds(float s) { Pump(static_cast<int>(s * 60.0f) + 1); }
};
}  // namespace

// The board's line rules on the status cells: the highest new row or column, and
// the bonuses taken (any cell 5, 11, 17, 23, 29 or 30 to 35).
TEST_F(Commersial2FrameTest, BoardRulesFindNewLinesAndCountBonuses) {
    auto board = [](std::initializer_list<int> turned) {
        engine::IntArray s(36);
        for (int i : turned) s[static_cast<size_t>(i)] = 1;
        return s;
    };
    struct Case {
        const char* what;
        engine::IntArray s;
        std::optional<int32_t> row, col;
        int32_t bonuses;
    };
    const Case cases[] = {
        {"empty", board({}), std::nullopt, std::nullopt, 0},
        {"four of row 2", board({12, 13, 14, 15}), std::nullopt, std::nullopt, 0},
        {"row 2", board({12, 13, 14, 15, 16}), 2, std::nullopt, 0},
        {"row 2, its bonus taken", board({12, 13, 14, 15, 16, 17}), std::nullopt, std::nullopt, 1},
        {"rows 1 and 3: the highest", board({6, 7, 8, 9, 10, 18, 19, 20, 21, 22}), 3, std::nullopt, 0},
        {"column 3", board({3, 9, 15, 21, 27}), std::nullopt, 3, 0},
        {"row 2 and column 3 at once", board({12, 13, 14, 15, 16, 3, 9, 21, 27}), 2, 3, 0},
        {"column 0, its bonus taken; row 0's bonus", board({0, 6, 12, 18, 24, 30, 5}), std::nullopt, std::nullopt, 2},
        {"the corner counts as a bonus cell", board({35, 29, 33}), std::nullopt, std::nullopt, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Commersial2Frame::GetNewWholeRowFlipped(c.s), c.row) << c.what;
        EXPECT_EQ(Commersial2Frame::GetNewWholeColFlipped(c.s), c.col) << c.what;
        EXPECT_EQ(Commersial2Frame::GetWholeRowAndColCount(c.s), c.bonuses) << c.what;
    }
    // A short or absent board finds nothing rather than reading past it.
    EXPECT_EQ(Commersial2Frame::GetNewWholeRowFlipped(engine::IntArray(3)), std::nullopt);
    EXPECT_EQ(Commersial2Frame::GetWholeRowAndColCount(engine::IntArray()), 0);

    engine::IntArray v, s = board({1, 2, 3});
    for (int deal = 0; deal < 20; ++deal) {
        Commersial2Frame::RefreshCardInfos(v, s);
        ASSERT_EQ(v.size(), 36u);
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(s[static_cast<size_t>(i)], 0) << i;
            const int lo = Commersial2Frame::IsBonusCell(i) ? 3 : 0;
            EXPECT_GE(v[static_cast<size_t>(i)], lo) << i;
            EXPECT_LE(v[static_cast<size_t>(i)], lo + 2) << i;
        }
    }
}

// Editions: sub-type 2 gives icon number 2 and its crew; sub-type 3 has no crew and
// stays unavailable for the run; a new edition deals a new board.
TEST_F(Commersial2FrameTest, AnEditionWithoutCrewStaysUnavailable) {
    const int64_t now = Commersial2Frame::Now().ToUnixSeconds();
    auto c = std::make_shared<CommersialInfo>();
    c->category = 2;
    c->startTick = now - 100;
    c->endTick = now + 100;
    fields().availableCommersials = engine::List<std::shared_ptr<CommersialInfo>>::Empty();
    fields().availableCommersials.Add(c);
    status()[3] = 1;
    c->subType = 3;
    EXPECT_FALSE(Commersial2Frame::IsAvaialble());
    EXPECT_EQ(status()[3], 0) << "the new edition's board";
    c->subType = 2;
    EXPECT_FALSE(Commersial2Frame::IsAvaialble()) << "the run saw an edition without crew first";
    EXPECT_EQ(Commersial2Frame::TicketSurfix(), 2);
}

TEST_F(Commersial2FrameTest, ACardTurnsOnlyOnTheServersAgreementAndPaysItsReward) {
    OpenCampaign();
    ASSERT_EQ(info().param1, 0);
    ShowBoard();
    const int asked = RequestRecorder::Asked("useTickets");
    Tap(kFrame, kPages + "page_game/btn_flip");
    EXPECT_EQ(LastShownText("toast"), Text("commersialUI2_4"));
    EXPECT_EQ(RequestRecorder::Asked("useTickets"), asked) << "no ticket, nothing sent";

    // The login task pays its own 10 lottery tickets, once: the entry leaves the list.
    Tap(kFrame, "content/bg/Scroll View/tabs/tab0");
    Tap(kFrame, kPages + "page_task/taskGrid/bond_1/btn_get");  // named by the grid's count once placed
    Settle();
    EXPECT_EQ(info().param1, 10);
    EXPECT_TRUE(record().commersialType2TaskDone.Contains(23001));
    EXPECT_EQ(LabelText(kFrame, "content/bg/Scroll View/statusBar/ticket (1)/lb_count"), "10");
    engine::GameObject* grid = Find(kFrame, kPages + "page_task/taskGrid");
    std::set<int32_t> listed;
    for (int32_t i = 0; i < grid->childCount(); ++i)
        if (auto* item = grid->GetChild(i)->GetComponent<Commersial2TaskItem>(); item && item->task)
            listed.insert(item->task->id);
    EXPECT_EQ(listed, (std::set<int32_t>{23002, 23004})) << "23003 and 23005 wait for their predecessors";

    ShowBoard();
    const int32_t tickets = info().ticketCount;
    const int saves = SaveLoadMgr::SaveUserDataCount();
    auto faceUp = [this] {
        int n = 0;
        for (int i = 0; i < 36; ++i) n += status()[static_cast<size_t>(i)];
        return n;
    };
    // The device believes in more tickets than the server holds: the server refuses, nothing turns.
    info().param1 = 20;
    HttpSender::UseCommersialParam(2, 1, 10);  // spent elsewhere: the server holds none
    Settle();
    info().param1 = 5;
    Tap(kFrame, kPages + "page_game/btn_flip");
    Settle();
    EXPECT_EQ(faceUp(), 0) << "nothing turns without the server's agreement";
    EXPECT_FALSE(frame().bDoingEffect) << "the refusal does not lock the board";
    EXPECT_EQ(RequestRecorder::Asked("useTickets"), asked + 2);
    BuyPack(7019);
    ASSERT_EQ(info().param1, 30);

    Tap(kFrame, kPages + "page_game/btn_flip");
    Tap(kFrame, kPages + "page_game/btn_flip");  // a second tap while the first card turns
    Settle();
    EXPECT_EQ(RequestRecorder::Asked("useTickets"), asked + 3);
    EXPECT_EQ(faceUp(), 1);
    EXPECT_EQ(info().param1, 29);
    EXPECT_EQ(info().param2, 11) << "the server counts the used tickets";
    int turned = -1;
    for (int i = 0; i < 36; ++i)
        if (status()[static_cast<size_t>(i)]) turned = i;
    ASSERT_GE(turned, 0);
    EXPECT_FALSE(Commersial2Frame::IsBonusCell(turned));
    EXPECT_TRUE(Card(turned)->bShowIcon);
    const int32_t pays[] = {10, 15, 20};
    Seconds(0.5f);
    Settle();
    EXPECT_EQ(info().ticketCount, tickets + pays[values()[static_cast<size_t>(turned)]]) << "the card's tickets";
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
    EXPECT_FALSE(frame().bDoingEffect) << "the next card may turn";
    EXPECT_EQ(LabelText(kFrame, std::string(kBoard).append(std::to_string(turned)).append("/lb_count")),
              std::string("X").append(std::to_string(pays[values()[static_cast<size_t>(turned)]])));
}

// The last card of a line turns its bonus card after a second, paid once; the third
// bonus deals a new board two seconds later, and cards turn again 1.5 s after that.
TEST_F(Commersial2FrameTest, ACompletedLineTurnsItsBonusOnceAndTheThirdDealsANewBoard) {
    struct Case {
        const char* what;
        std::vector<int> turned;  // before the last card
        int last;
        std::vector<int> bonuses;  // taken by the check
        bool reset;
    };
    const Case cases[] = {
        {"row 2", {12, 13, 14, 15}, 16, {17}, false},
        {"row 2 and column 3", {12, 13, 14, 16, 3, 9, 21, 27}, 15, {17, 33}, false},
        {"a third bonus", {5, 11, 12, 13, 14, 15}, 16, {17}, true},
    };
    OpenCampaign();
    ShowBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 36; ++i) {
            values()[static_cast<size_t>(i)] = Commersial2Frame::IsBonusCell(i) ? 4 : 5;  // 10 dice; 2 drinks
            status()[static_cast<size_t>(i)] = 0;
        }
        for (int i : c.turned) status()[static_cast<size_t>(i)] = 1;
        frame().CallOpenView("RefreshGameBoard");
        const int32_t dice = record().myCompany->energy, drinks = record().recoverSteminaDrink;

        status()[static_cast<size_t>(c.last)] = 1;
        frame().bDoingEffect = true;
        frame().CallOpenView("FlipCard", c.last);
        Seconds(0.5f);
        EXPECT_EQ(record().recoverSteminaDrink - drinks, 2);
        for (int b : c.bonuses) EXPECT_EQ(status()[static_cast<size_t>(b)], 1) << b;
        EXPECT_TRUE(frame().bDoingEffect) << "the bonus card is still to turn";
        Seconds(1.5f);
        EXPECT_EQ(record().myCompany->energy - dice, 10 * static_cast<int>(c.bonuses.size())) << "each bonus once";
        if (!c.reset) {
            EXPECT_FALSE(frame().bDoingEffect);
            Seconds(3.0f);
            EXPECT_EQ(record().myCompany->energy - dice, 10 * static_cast<int>(c.bonuses.size()));
            continue;
        }
        EXPECT_TRUE(frame().bResetingBoard);
        Seconds(1.0f);
        int faceUp = 0;
        for (int i = 0; i < 36; ++i) faceUp += status()[static_cast<size_t>(i)];
        EXPECT_EQ(faceUp, 0) << "a new board";
        EXPECT_FALSE(Card(c.last)->bShowIcon);
        EXPECT_TRUE(frame().bDoingEffect) << "turning waits for the cards to settle";
        Seconds(1.6f);
        EXPECT_FALSE(frame().bDoingEffect);
        EXPECT_FALSE(frame().bResetingBoard);
    }
}

// Used lottery tickets: 49 -> 50 grants the first reward (100 dice) once; the next
// ticket grants nothing more; the progress bar is 5 + used high, at most 305.
TEST_F(Commersial2FrameTest, UsedTicketRewardsAreGrantedOnceAtTheirSteps) {
    OpenCampaign();
    BuyPack(7018);
    EXPECT_EQ(info().param1, 200);
    HttpSender::UseCommersialParam(2, 1, 49);
    Settle();
    ASSERT_EQ(info().param2, 49);
    ShowBoard();
    const int32_t dice = record().myCompany->energy;
    for (int i = 0; i < 2; ++i) {
        Commersial2Frame::UseLotteryTicket(1);
        Settle();
    }
    EXPECT_EQ(info().param2, 51);
    EXPECT_EQ(info().param3, 1);
    EXPECT_EQ(record().myCompany->energy - dice, 100) << "the first reward, once";
    EXPECT_TRUE(Find(kFrame, kPages + "page_game/addon/reward_0/sp_got")->activeSelf());
    EXPECT_FALSE(Find(kFrame, kPages + "page_game/addon/reward_1/sp_got")->activeSelf());
    EXPECT_EQ(Find(kFrame, kPages + "page_game/addon/progress")->GetComponent<engine::UIWidget>()->height(), 56);

    HttpSender::UseCommersialParam(2, 1, 140);
    Settle();
    frame().CallOpenView("RefreshAddonRewards");
    EXPECT_EQ(Find(kFrame, kPages + "page_game/addon/progress")->GetComponent<engine::UIWidget>()->height(), 196);
    const int32_t remote = record().myCompany->remoteDice;
    Commersial2Frame::UseLotteryTicket(1);
    Settle();
    EXPECT_EQ(record().myCompany->remoteDice - remote, 10) << "the second reward at 150";
    EXPECT_EQ(info().param3, 2);
}

// The shop through taps: short tickets buy nothing; goods arrive when the server has
// agreed to the tickets; an employed crew member is marked and refused.
TEST_F(Commersial2FrameTest, ShopGoodsArriveOnTheServersAgreement) {
    OpenCampaign();
    const std::string shop = kPages + "page_shop/shopItem_";
    Tap(kFrame, "content/bg/Scroll View/tabs/tab2");
    EXPECT_EQ(LabelText(kFrame, shop + "0/lb_count"), "X40");
    EXPECT_EQ(LabelText(kFrame, shop + "0/lb_price"), "80");
    EXPECT_TRUE(Find(kFrame, shop + "5/sp_avatar")->activeSelf()) << "the edition's pilot";
    EXPECT_FALSE(Find(kFrame, shop + "5/sp_type")->activeSelf());
    Tap(kFrame, shop + "5/sp_avatar");
    ASSERT_TRUE(Find(kFrame, "content/peopleDetail")->activeSelf()) << "the pilot's card";
    auto* card = Find(kFrame, "content/peopleDetail/card")->GetComponent<recruitResult>();
    ASSERT_TRUE(card && card->myCfg);
    EXPECT_EQ(card->myCfg->id, 11069);
    Send("HidePeopleMsg");
    EXPECT_FALSE(Find(kFrame, "content/peopleDetail")->activeSelf());

    Send("BuyLotteryTicketMsg", 7000);  // no such pack
    EXPECT_EQ(LastShownText("toast"), Text("hintIvalidItem"));

    const int asked = RequestRecorder::Asked("useTickets");
    ASSERT_LT(info().ticketCount, 80);
    Tap(kFrame, shop + "0");
    EXPECT_EQ(LastShownText("toast"), Text("commersialUI5"));
    EXPECT_EQ(RequestRecorder::Asked("useTickets"), asked);

    // Two bonus cards' tickets asked at once: the second waits for the first's reply,
    // so the total shown is the server's latest.
    for (int i = 0; i < 2; ++i) HttpSender::AddCommersialTicket(2, 50);
    EXPECT_EQ(engine::WebLayer::Shared().InFlight(), 1);
    Settle();
    const int32_t held = info().ticketCount;
    const int32_t dice = record().myCompany->energy;
    const int saves = SaveLoadMgr::SaveUserDataCount();
    Tap(kFrame, shop + "0");
    Settle();
    EXPECT_EQ(record().myCompany->energy - dice, 40);
    EXPECT_EQ(info().ticketCount, held - 80) << "the server's total";
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
    EXPECT_EQ(LabelText(kFrame, "content/bg/Scroll View/statusBar/ticket/lb_count"), std::to_string(held - 80));

    EXPECT_TRUE(Gui().IsActive(GUIFrameID::UnlockNotification)) << "the dice's notice";
    Close(GUIFrameID::UnlockNotification);

    ASSERT_TRUE(testplayer::AddNewEmployee(user(), 11069));
    frame().CallOpenView("RefreshRewards");
    EXPECT_TRUE(Find(kFrame, shop + "5/sp_employed")->activeSelf());
    EXPECT_FALSE(Find(kFrame, shop + "5/lb_price")->activeSelf());
    Tap(kFrame, shop + "5");
    EXPECT_EQ(LastShownText("toast"), Text("commersialUI4"));
    EXPECT_EQ(RequestRecorder::Asked("useTickets"), asked + 1);
}

// The countdown reads the largest unit left; at the end the screen closes with a
// notice. The page last chosen is the one the screen opens on again.
TEST_F(Commersial2FrameTest, CountdownAndTheLastPageChosen) {
    OpenCampaign();
    Tap(kFrame, "content/bg/Scroll View/tabs/tab2");
    Close(kFrame);
    Open(kFrame);
    EXPECT_TRUE(Find(kFrame, kPages + "page_shop")->activeSelf());
    EXPECT_FALSE(Find(kFrame, kPages + "page_task")->activeSelf());
    EXPECT_FALSE(Find(kFrame, kPages + "page_game")->activeSelf());

    struct Case {
        int64_t secondsLeft;
        std::string label;
    };
    const Case cases[] = {
        {2 * 86400 + 3 * 3600 + 5, std::string("2").append(Text("mf_day")).append("3").append(Text("mf_hour"))},
        {4 * 3600 + 7 * 60, std::string("4").append(Text("mf_hour"))},
        {7 * 60 + 3, std::string("07").append(Text("mf_minute"))},
        {40, std::string("40").append(Text("mf_second"))},
    };
    const engine::DateTime end = frame().endDt;
    for (const Case& c : cases) {
        clock().ServerDt(end.AddSeconds(static_cast<double>(-c.secondsLeft)));
        Pump(2);
        EXPECT_EQ(LabelText(kFrame, "content/bg/lb_time"), c.label) << c.secondsLeft;
    }
    clock().ServerDt(end);
    Pump(5);
    EXPECT_EQ(LastShownText("toast"), Text("commersialUI3"));
    EXPECT_FALSE(Gui().IsActive(kFrame)) << "the ended campaign's screen closes";
    EXPECT_FALSE(Commersial2Frame::IsAvaialble());
}
