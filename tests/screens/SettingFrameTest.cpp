// The settings screen through taps on its template: the language switch relabels
// every open screen, the switches, gift codes at the game server, the cheat messages.
#include "screens/ActivityFixture.h"
#include "support/RequestRecorder.h"

#include "assets/SoundControl.h"
#include "gui/GUIFrameID.h"
#include "online/HttpSender.h"
#include "platform/Clipboard.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"
#include "scene/LevelInfoHost.h"
#include "scene/passengerProcessorObj.h"
#include "screens/activity/SettingFrame.h"

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"

namespace {
constexpr int kSettings = GUIFrameID::SettingsUIFrame;

class SettingFrameTest : public ActivityFixture {
protected:
    void TearDown() override {
        StringResMgr::Current().CurrentLanguage(1);
        engine::Time::targetFrameRate = 60;
        SettingFrame::bDebugMessages = true;
        ActivityFixture::TearDown();
    }
    void EnterGiftCode(const std::string& code) {
        Find(kSettings, "content/giftCodeInput")->GetComponent<engine::UIInput>()->SetValue(code);
    }
};
}  // namespace

TEST_F(SettingFrameTest, LanguageSwitchRelabelsEveryOpenScreenAndIsStored) {
    Open(GUIFrameID::MailFrame);
    Open(kSettings);
    EXPECT_EQ(LabelText(kSettings, "content/lb_title"), "Settings");
    EXPECT_EQ(LabelText(kSettings, "content/btn_language/lb_currentLanguage"), "English");
    EXPECT_FALSE(Find(kSettings, "languageGroup")->activeSelf());

    Tap(kSettings, "content/btn_language");
    ASSERT_TRUE(Find(kSettings, "languageGroup")->activeSelf());
    Tap(kSettings, "languageGroup/lang_3");
    EXPECT_EQ(StringResMgr::Current().CurrentLanguage(), 3);
    EXPECT_EQ(engine::Prefs::Current().GetInt("language", 0), 3);
    EXPECT_FALSE(Find(kSettings, "languageGroup")->activeSelf()) << "the list folds after a choice";
    EXPECT_EQ(LabelText(kSettings, "content/lb_title"), "設定");
    EXPECT_EQ(LabelText(kSettings, "content/btn_language/lb_currentLanguage"), "繁體中文");
    EXPECT_EQ(LabelText(kSettings, "content/btn_giftCode/lb_redeem"), "兌換");
    // The mail screen behind it takes the new texts too, without reopening.
    EXPECT_EQ(LabelText(GUIFrameID::MailFrame, "content/lb_title"), "郵件");

    // The language in use: nothing changes but the list folds again.
    Tap(kSettings, "content/btn_language");
    engine::Prefs::Current().SetInt("language", 0);
    Tap(kSettings, "languageGroup/lang_3");
    EXPECT_EQ(engine::Prefs::Current().GetInt("language", 0), 0);
    EXPECT_FALSE(Find(kSettings, "languageGroup")->activeSelf());

    // A reopened screen starts in the stored language.
    Close(kSettings);
    Open(kSettings);
    EXPECT_EQ(LabelText(kSettings, "content/lb_title"), "設定");
}

TEST_F(SettingFrameTest, SwitchesFollowTheirTapsAndQualityExcludesEnergySaving) {
    // The airport scene, whose camera's ambient occlusion follows the quality switch.
    engine::GameObject::Create("LevelInfo")->AddComponent<LevelInfoHost>();
    ASSERT_NE(LevelInfo::instance, nullptr);
    Open(kSettings);
    SoundControl& snd = *App::SndMgr();
    const bool music = snd.MusicEnable(), sound = snd.SoundEnable();
    Tap(kSettings, "content/btn_music");
    Tap(kSettings, "content/btn_sound");
    EXPECT_EQ(snd.MusicEnable(), !music);
    EXPECT_EQ(record().bMusicOn, !music);
    EXPECT_EQ(snd.SoundEnable(), !sound);
    EXPECT_EQ(record().bSoundOn, !sound);

    // Energy saving on: 30 frames a second; quality on turns it off again (60).
    record().bHighQuality = false;
    record().bEnegryMode = false;
    Tap(kSettings, "content/btn_flightStatus");
    EXPECT_TRUE(record().bEnegryMode);
    EXPECT_EQ(engine::Time::targetFrameRate, 30);
    Tap(kSettings, "content/btn_quality");
    EXPECT_TRUE(record().bHighQuality);
    EXPECT_TRUE(LevelInfo::instance->bSSAO);
    EXPECT_FALSE(record().bEnegryMode);
    EXPECT_EQ(engine::Time::targetFrameRate, 60);
    // And energy saving on switches high quality off, the occlusion with it.
    Tap(kSettings, "content/btn_flightStatus");
    EXPECT_TRUE(record().bEnegryMode);
    EXPECT_FALSE(record().bHighQuality);
    EXPECT_FALSE(LevelInfo::instance->bSSAO);
    // Quality off by its own switch: the occlusion follows.
    Tap(kSettings, "content/btn_quality");
    EXPECT_TRUE(LevelInfo::instance->bSSAO);
    Tap(kSettings, "content/btn_quality");
    EXPECT_FALSE(record().bHighQuality);
    EXPECT_FALSE(LevelInfo::instance->bSSAO);

    // Closing marks the notice read and saves.
    const int saves = SaveLoadMgr::SaveUserDataCount();
    Tap(kSettings, "content/btn_close");
    EXPECT_TRUE(record().bSettingNoticeRead);
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
    EXPECT_FALSE(Gui().IsActive(kSettings));
}

TEST_F(SettingFrameTest, GiftCodesGrantWhatTheServerReplies) {
    Open(kSettings);
    const int32_t mana = record().mana;
    Tap(kSettings, "content/btn_giftCode");
    EXPECT_TRUE(std::string(LastShownText("toast")) == Text("setting_inputCode"));
    EXPECT_EQ(RequestRecorder::Asked("useCode"), 0);

    struct Case {
        const char* code;
        int32_t diamonds;  // what the balance gains
        const char* kind;  // what the player sees
        std::string text;
    };
    const Case cases[] = {
        {"NOSUCHCODE", 0, "toast", Text("setting_invalidCode")},
        {"WELCOME100", 100, "toast", Text("setting_correctCode")},
        {"WELCOME100", 0, "commonDialog", "this code has already been used"},  // once per account
    };
    int32_t expected = mana;
    for (const Case& c : cases) {
        Close(kSettings);
        Open(kSettings);  // a new opening forgets the last code
        EnterGiftCode(c.code);
        Tap(kSettings, "content/btn_giftCode");
        Settle();
        expected += c.diamonds;
        EXPECT_EQ(record().mana, expected) << c.code;
        EXPECT_EQ(LastShownText(c.kind), c.text) << c.code;
        if (UITestUtil::CommonDialogOpen()) UITestUtil::CancelCommon();
        Pump(2);
    }
}

TEST_F(SettingFrameTest, CheatMessagesAnswerOnlyInADebugBuild) {
    Open(kSettings);
    for (bool debug : {false, true}) {
        SettingFrame::bDebugMessages = debug;
        const int64_t cash = Cash();
        const int32_t mana = record().mana, tickets = record().skipAdTicket;
        for (const char* m : {"addMoneyMsg", "addDiamondMsg", "addTicketMsg"}) Send(m);
        EXPECT_EQ(Cash() - cash, debug ? 10000 : 0);
        EXPECT_EQ(record().mana - mana, debug ? 10000 : 0);
        EXPECT_EQ(record().skipAdTicket - tickets, debug ? 119 : 0);
    }
}

TEST_F(SettingFrameTest, CopiesThePlayerIdEvenWhileClosed) {
    platform::Clipboard::SetText("");
    Send("CopyUserIdMsg");
    EXPECT_EQ(platform::Clipboard::Text(), lookup().charId.str());
    EXPECT_EQ(LastShownText("toast"), Text("setting_clipDone"));
}

TEST_F(SettingFrameTest, SixthTapOnTheHiddenControlUploadsAndTheCountRestartsAtOpening) {
    Open(kSettings);
    for (int i = 0; i < 5; ++i) Tap(kSettings, "content/btn_debug");
    EXPECT_EQ(SettingFrame::Instance->clickTimes4Debug, 5);
    Close(kSettings);
    Open(kSettings);
    EXPECT_EQ(SettingFrame::Instance->clickTimes4Debug, 0);
    for (int i = 0; i < 6; ++i) Tap(kSettings, "content/btn_debug");
    EXPECT_EQ(SettingFrame::Instance->clickTimes4Debug, 0);
}

// The QQ group message reaches the join; the desktop has no QQ activity to join with.
TEST_F(SettingFrameTest, QQGroupMessageTriesTheJoinOnlyWhileOpen) {
    const int toasts = Shown("toast");
    Send("TryJoinQQGroup");
    EXPECT_EQ(Shown("toast"), toasts) << "closed: nothing";
    Open(kSettings);
    Send("TryJoinQQGroup");
    EXPECT_EQ(LastShownText("toast"), "qq auth class not found");
}

// The airport's section signs are scene texts, not labels: the language switch writes them anew.
TEST_F(SettingFrameTest, ALanguageSwitchRewritesTheAirportsSectionSigns) {
    // One set of texts, the application's, as the game has it.
    strings.reset();
    App::StringResCtrl()->InitStringConfByJson();
    ASSERT_EQ(&StringResMgr::Current(), App::StringResCtrl());
    LevelInfo& scene = *engine::GameObject::Create("LevelInfo")->AddComponent<LevelInfoHost>()->Info();
    scene.RefreshTextMesh();
    ASSERT_EQ(scene.tmp_seactionA, "Section A");
    Open(kSettings);
    Tap(kSettings, "content/btn_language");
    Tap(kSettings, "languageGroup/lang_3");
    ASSERT_EQ(StringResMgr::Current().CurrentLanguage(), 3);
    EXPECT_EQ(scene.tmp_seactionA, "A區");
    EXPECT_EQ(scene.tmp_seactionB, "B區");
}
