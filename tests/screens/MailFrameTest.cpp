// The mail screen through taps on its template against the in-process game
// server: the seeded mail listed, read, its attachments taken once and to the
// mail requested, deleted; the entries' days-left and icons.
#include "screens/ActivityFixture.h"
#include "support/RequestRecorder.h"

#include "gui/GUIFrameID.h"
#include "model/MailData.h"
#include "online/HttpSender.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/MailFrame.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "gui/LocalizationLabels.h"
#include "model/Reward.h"

namespace {
constexpr int kMail = GUIFrameID::MailFrame;
// Names an entry when the list holds one. With two in the grid the tests go by child index
// instead.
const char* const kFirst = "content/mailGrid/MailItem(Clone)";
const char* const kTake = "mailDetailGroup/mailDetail_getAttachment";

class MailFrameTest : public ActivityFixture {
protected:
    // The list comes by a server reply, so the entries can be counted only after settling.
    void OpenMail() {
        Open(kMail);
        Settle();
    }
    int Entries() { return Find(kMail, "content/mailGrid")->childCount(); }
    // Makes a mail without the server. Status 1 means attachments are waiting and 0 that there are
    // none; taking them sets 2. The caller adds the mail to allMails itself.
    std::shared_ptr<MailData> LocalMail(int32_t id, const std::string& title, std::vector<std::pair<int, int>> rewards,
                                        double daysLeft) {
        auto m = std::make_shared<MailData>();
        m->mailId = id;
        m->title = MailData::ParseTexts(title);
        m->status = rewards.empty() ? 0 : 1;
        m->timeCreated = clock().Now();
        // A day is 864000000000 ticks of 100 nanoseconds, so 0.5 days adds 432000000000. The
        // product is taken as a double and then cut to whole ticks.
        m->timeEnd = clock().Now().AddTicks(static_cast<int64_t>(daysLeft * 864000000000.0));
        for (auto [t, n] : rewards) {
            auto r = std::make_shared<Reward>();
            r->rewardType = t;
            r->rewardCount = n;
            m->attachments.Add(r);
        }
        return m;
    }
    // A wrong path or an object without a sprite gives a shared empty sprite, so the caller's
    // comparison fails instead of crashing the run. ASSERT cannot be used here, since the function
    // returns a value.
    engine::UISprite* Sprite(const std::string& path) {
        engine::GameObject* go = Find(kMail, path);
        EXPECT_NE(go, nullptr) << path;
        static engine::UISprite none;
        return go && go->GetComponent<engine::UISprite>() ? go->GetComponent<engine::UISprite>() : &none;
    }
};
}  // namespace

// Amounts are compared with balances noted before the tap, so the test does not depend on what a
// new company starts with.
TEST_F(MailFrameTest, TheSeededMailIsReadAndItsAttachmentsTakenOnce) {
    OpenMail();
    ASSERT_EQ(Entries(), 1);
    EXPECT_FALSE(Find(kMail, "content/nomail")->activeSelf());
    EXPECT_EQ(LabelText(kMail, std::string(kFirst) + "/lb_title"), "Welcome aboard");
    EXPECT_EQ(Sprite(std::string(kFirst) + "/sp_icon")->spriteName, "giftboxClose");

    Tap(kMail, kFirst);
    ASSERT_TRUE(Find(kMail, "mailDetailGroup")->activeSelf());
    // The request count runs on through the whole test. It is still 1 after the second reading at
    // the end, which shows that a mail already read is not reported again.
    EXPECT_EQ(RequestRecorder::Asked("readUserMail"), 1);
    EXPECT_EQ(LabelText(kMail, "mailDetailGroup/lb_mailDetail_Titile"), "Welcome aboard");
    EXPECT_EQ(Sprite("mailDetailGroup/sp_mailDetail_bg")->height(), 520);
    EXPECT_EQ(Find(kMail, "mailDetailGroup/attachmentGrid")->childCount(), 2);
    EXPECT_EQ(LabelText(kMail, std::string(kTake) + "/lb_mailDetail_getAttachment"), Text("get"));

    const int64_t cash = Cash();
    const int32_t mana = record().mana;
    const int saves = SaveLoadMgr::SaveUserDataCount();
    Tap(kMail, kTake);
    Settle();
    EXPECT_EQ(Cash() - cash, 5000);
    EXPECT_EQ(record().mana - mana, 20);
    // The grant must also be saved, not just added in memory.
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
    EXPECT_EQ(fields().allMails[0]->status, 2);
    EXPECT_EQ(LabelText(kMail, std::string(kTake) + "/lb_mailDetail_getAttachment"), Text("hintAlreadyGot"));
    // With its collider off the button takes no taps, which is why the next step sends the message
    // itself.
    EXPECT_FALSE(Find(kMail, kTake)->GetComponent<engine::BoxCollider>()->enabled());

    // Asked again (the button no longer reacts): the server refuses, nothing more is granted.
    Send("GetMailAttachmentMsg");
    Settle();
    EXPECT_EQ(Cash() - cash, 5000);
    EXPECT_EQ(record().mana - mana, 20);
    ASSERT_TRUE(UITestUtil::CommonDialogOpen()) << "the refusal is shown";
    UIUtil::CloseCommonDialog();
    Pump(60);  // the dialog's closing effect

    // A fresh list from the server shows it taken; reading it again sends no request.
    Close(kMail);
    OpenMail();
    EXPECT_EQ(Sprite(std::string(kFirst) + "/sp_icon")->spriteName, "giftboxOpen");
    EXPECT_EQ(LabelText(kMail, std::string(kFirst) + "/lb_title").empty(), false);
    Tap(kMail, kFirst);
    EXPECT_EQ(RequestRecorder::Asked("readUserMail"), 1);
    EXPECT_FALSE(Find(kMail, kTake)->GetComponent<engine::BoxCollider>()->enabled());
}

// The grant belongs to the mail the request was made for. Mail a would raise the VIP level and
// mail b would pay 900, so a mix-up shows in either value.
TEST_F(MailFrameTest, AGrantGoesToTheMailRequestedNotTheOneOpenWhenTheReplyArrives) {
    // The peer answers with code 200 and an empty list, so opening the screen brings in no mail
    // and the attachment request is accepted.
    UsePeer(200, R"({"code":200,"mails":[]})");
    OpenMail();
    auto a = LocalMail(7, "VIP", {{98, 1}}, 3);
    auto b = LocalMail(8, "Coins", {{2, 900}}, 3);
    fields().allMails.Add(a);
    fields().allMails.Add(b);
    MailFrame::Instance->ShowMailContent(a);
    Send("GetMailAttachmentMsg");  // reaches the peer; its reply lands on a later frame
    // Before the reply the player opens the other mail.
    MailFrame::Instance->ShowMailContent(b);
    // Read after switching mails but before the reply is handled, so a payment for b would show as
    // a difference.
    const int64_t cash = Cash();
    Settle();
    EXPECT_EQ(a->status, 2);
    EXPECT_EQ(record().VipLevel, 1);
    EXPECT_EQ(b->status, 1) << "the open mail was not the one asked for";
    EXPECT_EQ(Cash(), cash);
}

// A peer that grants the same mail twice (a repeated reply) pays it once.
TEST_F(MailFrameTest, ARepeatedGrantOfOneMailPaysOnce) {
    UsePeer(200, R"({"code":200,"mails":[]})");
    OpenMail();
    // Reward type 2 pays cash and type 3 mana, as the two checks in the loop show.
    auto coins = LocalMail(8, "Coins", {{2, 900}, {3, 15}}, 3);
    fields().allMails.Add(coins);
    MailFrame::Instance->ShowMailContent(coins);
    const int64_t cash = Cash();
    const int32_t mana = record().mana;
    // Both rounds compare with the balances from before the loop. The first pays 900 and 15; the
    // second finds status 2 and must leave the totals there.
    for (int reply = 1; reply <= 2; ++reply) {
        SCOPED_TRACE(reply);
        Send("GetMailAttachmentMsg");
        Settle();
        EXPECT_EQ(coins->status, 2);
        EXPECT_EQ(Cash() - cash, 900);
        EXPECT_EQ(record().mana - mana, 15);
    }
}

// The entry is tapped first because the delete button sits in the detail panel. After the reply
// the mail is gone from the data as well as from the grid.
TEST_F(MailFrameTest, DeletingTheLastMailShowsTheEmptyBox) {
    OpenMail();
    Tap(kMail, kFirst);
    Tap(kMail, "mailDetailGroup/btn_delete");
    Settle();
    EXPECT_EQ(fields().allMails.Count(), 0);
    EXPECT_FALSE(Find(kMail, "mailDetailGroup")->activeSelf());
    EXPECT_EQ(Entries(), 0);
    EXPECT_TRUE(Find(kMail, "content/nomail")->activeSelf());
}

TEST_F(MailFrameTest, EntriesShowDaysLeftAndTheirState) {
    UsePeer(200, R"({"code":200,"mails":[]})");
    OpenMail();
    // The label gives whole days, rounded down: 0.5 reads as 0 and 2.9 as 2. Both are far enough
    // from a whole number that the time passing in the test does not matter.
    auto plain = LocalMail(1, "Plain", {}, 0.5);
    auto gift = LocalMail(2, "Gift", {{3, 5}}, 2.9);
    fields().allMails.Add(plain);
    fields().allMails.Add(gift);
    // The mails were added behind the screen's back, so the list has to be redrawn by hand.
    MailFrame::RefreshMailList();
    Pump();
    ASSERT_EQ(Entries(), 2);
    auto* grid = Find(kMail, "content/mailGrid");
    // Entries are looked up by index at the time of the call, so the lambda does not hold on to an
    // entry that a redraw may replace.
    auto label = [&](int i, const char* child) {
        return grid->GetChild(i)->Find(child)->GetComponent<engine::UILabel>()->text();
    };
    EXPECT_EQ(label(0, "lb_dayzLeft"), LocalizationLabels::Format("mailOutdate", "0"));
    EXPECT_EQ(label(1, "lb_dayzLeft"), LocalizationLabels::Format("mailOutdate", "2"));
    EXPECT_EQ(grid->GetChild(0)->Find("sp_icon")->GetComponent<engine::UISprite>()->spriteName, "mail");

    // A mail without attachments: no take button, the short background.
    engine::UICamera::TapObject(grid->GetChild(0));
    Pump(2);
    EXPECT_FALSE(Find(kMail, kTake)->activeSelf());
    // A mail with attachments has a height of 520, as the seeded mail shows.
    EXPECT_EQ(Sprite("mailDetailGroup/sp_mailDetail_bg")->height(), 420);
    // Closing the detail redraws the list: the read mail turns grey.
    Tap(kMail, "mailDetailGroup/btn_closeDetail");
    // -1 stands for no mail selected.
    EXPECT_EQ(MailFrame::Instance->selectedMailId, -1);
    EXPECT_EQ(grid->GetChild(0)->Find("sp_icon")->GetComponent<engine::UISprite>()->spriteName, "mailRead");
    EXPECT_FLOAT_EQ(grid->GetChild(0)->Find("lb_title")->GetComponent<engine::UILabel>()->color.r, 0.75f);
}
