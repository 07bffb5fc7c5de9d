/*
 * Checks what the calendar, the save's version and first-day earnings do to the player's state.
 * The fixture pins the last check and the sign-in to 17 May 2026, and Login hands a server time in
 * that month to UpdateServerDateTime, where a new day is noticed. Tests write values into the
 * player data first, then log in or call a rule, and read the same data back. Packs and mails need
 * no login: they go by the new-game date and the save slot's version.
 */
#include "support/ProgressTestApp.h"

#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "model/DataSysUser.h"
#include "model/MailData.h"

class SignInTest : public ProgressTestApp {
protected:
    void SetUp() override {
        ProgressTestApp::SetUp();
        auto& u = *user().viewUser;
        u.lastCheckYear = u.signInYear = 2026;
        u.lastCheckMonth = u.signInMonth = 5;
        u.lastCheckDay = u.signInDay = 17;
    }
    // Year and month are fixed, so a test names just the day, and the hour where the edge of a day
    // matters.
    void Login(int day, int hour = 10) { user().UpdateServerDateTime(engine::DateTime(2026, 5, day, hour, 0).Ticks()); }
};

TEST_F(SignInTest, DailyResetRunsOncePerCalendarDay) {
    auto& u = *user().viewUser;
    u.advTimesToday = 4;
    u.timesLeftForAdv2Mana = 0;
    u.tigerMachineTickets = 0;
    u.commersialType1TaskDone = {23001};
    engine::Prefs::Current().SetString("lastEvtName", "day0_0_03usd");
    Login(17, 23);
    EXPECT_EQ(u.advTimesToday, 4);  // same day as the last check
    EXPECT_EQ(u.loginDayz, 0);
    // One hour after the previous login but on the next date: the reset goes by the calendar date,
    // not by 24 hours passed.
    Login(18, 0);
    EXPECT_EQ(u.loginDayz, 1);
    EXPECT_EQ((std::array{u.lastCheckYear, u.lastCheckMonth, u.lastCheckDay}), (std::array{2026, 5, 18}));
    EXPECT_TRUE(u.bNewDayLogin);
    EXPECT_EQ(u.advTimesToday, 0);
    EXPECT_EQ((std::array{u.timesLeftForAdv2Mana, u.timesLeftForAdv2Money, u.timesLeftForAdv2RaisePrice,
                          u.timesLeftForAdv2SaveTimeCard, u.timeslLeftForAdv2Recruit0, u.lotteryTickets,
                          u.tigerMachineTickets}),
              (std::array{5, 10, 10, 3, 2, 1, 1}));  // purchases enabled
    EXPECT_TRUE(u.commersialType1TaskDone.empty());
    EXPECT_EQ(engine::Prefs::Current().GetString("lastEvtName", "x"), "");
    // One save for the three actions so far: the login on the same day wrote nothing.
    EXPECT_EQ(Saves(), 1);
    Login(18, 20);
    EXPECT_EQ(u.loginDayz, 1);
    // With purchases disabled the player gets 10 mana adverts a day in place of 5.
    game().bIAPEnabled = false;
    Login(19);
    EXPECT_EQ(u.timesLeftForAdv2Mana, 10);
}

// The advert recruits a day belong to the calendar: a game day's change leaves them as they were,
// paid or unpaid wages alike, and the first login of a new calendar day gives them back.
TEST_F(SignInTest, AdvertRecruitsComeBackWithTheCalendarDayOnly) {
    auto& u = *user().viewUser;
    const auto recruits = [&u] {
        return std::array{u.timeslLeftForAdv2Recruit0, u.timeslLeftForAdv2Recruit1, u.timeslLeftForAdv2Recruit2};
    };
    for (const int64_t cash : {int64_t{1000000}, int64_t{0}}) {
        company().cash = cash;
        u.timeslLeftForAdv2Recruit0 = 1;
        u.timeslLeftForAdv2Recruit1 = u.timeslLeftForAdv2Recruit2 = 0;
        u.advTimesToday = 4;
        // Two game days pass without a login. The counters were set to values a reset would
        // change, so any refill from the game's own day would show.
        user().OnDayChange();
        user().OnDayChange();
        EXPECT_EQ(recruits(), (std::array{1, 0, 0})) << "cash " << cash;
        EXPECT_EQ(u.advTimesToday, 4) << "the calendar's counters wait for the login";
        EXPECT_EQ(u.loginDayz, 0);
    }
    Login(17, 22);  // the same calendar day: nothing comes back
    EXPECT_EQ(recruits(), (std::array{1, 0, 0}));
    Login(18);
    EXPECT_EQ(recruits(), (std::array{2, 1, 1}));
    EXPECT_EQ(u.loginDayz, 1);
}

TEST_F(SignInTest, SevenSlotsOpenOneADayInOrder) {
    const std::array<std::pair<int32_t, int32_t>, 7> slots{
        {{0, 500}, {1, 5}, {0, 1000}, {1, 5}, {0, 5000}, {8, 5}, {19, 11047}}};
    ASSERT_EQ(user().signInRewards.Count(), 7);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(user().signInRewards[i]->reward->rewardType, slots[i].first);
        EXPECT_EQ(user().signInRewards[i]->reward->rewardCount, slots[i].second);
        EXPECT_EQ(user().signInRewards[i]->bAvaiable, i == 0);
    }
    // The count of claimed days is also the index of the next slot: with 2 claimed, slots 0 and 1
    // are marked as got and slot 2 opens at the next login.
    user().viewUser->signInRewardGotDays = 2;  // days 0 and 1 claimed
    Login(18);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(user().signInRewards[i]->bGot, i < 2) << i;
        EXPECT_EQ(user().signInRewards[i]->bAvaiable, i == 2) << i;
    }
    company().currentLevel = 2;
    EXPECT_FALSE(user().AnySignInRewardAvailable2Get());
    company().currentLevel = 3;
    EXPECT_TRUE(user().AnySignInRewardAvailable2Get());
    auto& u = *user().viewUser;
    u.signInDays = 1;
    EXPECT_TRUE(user().IsAnySignInOrNBReward2Get());
    // Day 1 is now marked as claimed, and the answer turns false although slot 2 of the first list
    // is still open. This query therefore follows the sign-in days and their status, not the seven
    // slots.
    u.signinRewardGotStatus.Set(1, true);
    EXPECT_FALSE(user().IsAnySignInOrNBReward2Get());
    u.signInDays = 8;  // second week: day 8 due
    EXPECT_TRUE(user().IsAnySignInOrNBReward2Get());
}

TEST_F(SignInTest, PacksFollowTheDaysSinceTheNewGame) {
    user().CreateTimeLimitPackList();
    auto& u = *user().viewUser;
    auto startDaysAgo = [&](int days) {
        // AddDays carries over month and year ends, so the start date stays valid early in a month
        // too.
        const engine::DateTime d = engine::DateTime::Now().AddDays(-days);
        u.newGameYear = d.Year();
        u.newGameMonth = d.Month();
        u.newGameDay = d.Day();
    };
    struct Case {
        int daysAgo;
        bool employ12001;
        int32_t pack;
    };
    for (const Case c : {Case{0, false, 12001},
                         {1, false, 12001},
                         {1, true, 11007},
                         {5, false, 11041},
                         {10, false, 12039},
                         {11, false, 0}}) {
        // Clears the hire of an earlier case; otherwise the employee from the third case would
        // still count in the later ones.
        company().allEmployees.Clear();
        if (c.employ12001) user().AddNewEmployee(12001);
        startDaysAgo(c.daysAgo);
        auto p = user().GetCurrentTimeLimitPack();
        EXPECT_EQ(p ? p->charactrId : 0, c.pack) << c.daysAgo;
    }
}

TEST_F(SignInTest, MailsFilteredByVersionAndSorted) {
    auto& u = *user().viewUser;
    u.saveSlotMainVersion = 1;
    u.saveSlotSubVersion = 1;
    u.saveSlotMinorVersion = 14;
    auto mail = [](int32_t id, const char* minVersion, bool read, int64_t created) {
        auto m = std::make_shared<MailData>();
        m->mailId = id;
        m->minVersion = minVersion;
        m->hasRead = read;
        m->timeCreated = engine::DateTime::FromUnixSeconds(created);
        return m;
    };
    user().SetMailList({mail(1, "1.2.0", false, 100), mail(2, "", true, 500), mail(3, "1.1.14", false, 200),
                        mail(4, "", false, 300), mail(5, "x.y", false, 400)});
    std::vector<int32_t> ids;
    for (const auto& m : user().allMails) ids.push_back(m->mailId);
    // At version 1.1.14 mail 1 is too new and mail 5 has a version that cannot be parsed, so both
    // are dropped. An empty or equal minimum passes. Unread mails come first and newer before
    // older, 4 (300) then 3 (200), with the read mail 2 last despite its later time of 500.
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 3, 2}));
    EXPECT_EQ(user().GetUnreadMailCount(), 2);
    u.saveSlotSubVersion = 2;
    u.saveSlotMinorVersion = 0;
    user().SetMailList({mail(1, "1.2.0", false, 100)});
    EXPECT_EQ(user().allMails.Count(), 1);

    auto texts = MailData::ParseTexts(R"({"en":"Hello","zh":"你好"})");
    // Two languages in the text still give seven entries. Text that is not JSON is kept whole
    // under key 0.
    EXPECT_EQ(texts.Count(), 7);
    EXPECT_EQ(MailData::ParseTexts("plain").Find(0)->str(), "plain");
    // The unknown name gem, the zero amount and the entry without a number are dropped, which
    // leaves four of seven.
    auto att = MailData::ParseAttachments("diamond:5,coin:100,vip:1,noAd:1,gem:3,coin:0,bad");
    ASSERT_EQ(att.Count(), 4);
    EXPECT_EQ((std::array{att[0]->rewardType, att[1]->rewardType, att[2]->rewardType, att[3]->rewardType}),
              (std::array{3, 2, 98, 99}));
}

TEST_F(SignInTest, FirstDayRevenueMilestones) {
    engine::Device d = engine::Device::Current();
    d.country = "US";
    engine::Device::SetCurrent(d);
    user().ecpms.Set(engine::Text("US"), 25.0f);
    // An eCPM of 25 is the income of a thousand views, so one advert earns 25 / 1000 = 0.025.
    // Three adverts send two events, and a band that was already reported is not sent again.
    for (int i = 0; i < 3; ++i) user().OnAdDone();  // 0.025, 0.05, 0.075 US$
    EXPECT_EQ(Attributed(), (std::vector<std::string>{"day0_0_03usd", "day0_0_76usd"}));
    user().Check2SendCustomEvent();  // the band last sent: nothing
    EXPECT_EQ(Attributed().size(), 2u);
    // The first purchase lifts the total from 0.075 to 5.065 and the second to 8.555. Two
    // purchases add three events, because one jump can pass several bands.
    user().OnPurchaseDone(4.99f);
    user().OnPurchaseDone(3.49f);
    EXPECT_EQ(
        Attributed(),
        (std::vector<std::string>{"day0_0_03usd", "day0_0_76usd", "day0_4_79usd", "day0_4_99usd", "day0_8_5usd"}));
    EXPECT_EQ(FbEvents(), Attributed());
    // After the first day more adverts and purchases send nothing, so the count stays at 5.
    user().viewUser->loginDayz = 1;
    user().OnAdDone();
    user().OnPurchaseDone(0.5f);
    EXPECT_EQ(Attributed().size(), 5u);
    user().maxInterstitialAdTimesPerDay.Set(engine::Text("US"), 4);
    EXPECT_EQ(user().GetMaxInterstitialAdTimesPerDay(), 4);
    // A country without an entry falls back to 999 adverts a day.
    user().maxInterstitialAdTimesPerDay.Clear();
    EXPECT_EQ(user().GetMaxInterstitialAdTimesPerDay(), 999);
}
