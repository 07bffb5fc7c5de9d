/*
 * Checks which sounds are heard, judged by a log of clip plays. It covers effects that do not
 * overlap themselves, a shield counter that swallows a following effect, looping music with fades,
 * and buttons that sound when tapped. The fixture adds the clip list and a scene object before the
 * sound manager builds its audio object. Run then steps the engine and the manager together, which
 * lets clips end and fades advance.
 */
#include "gui/GuiFixture.h"

#include "assets/SoundControl.h"
#include "app/AppTypes.h"
#include "assets/PlayBtnSound.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UICamera.h"

namespace {

class SoundTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Add("Audio/clips", R"({"clips": [
            {"address": "Audio/snd_click", "length": 0.2}, {"address": "Audio/snd_openwindow", "length": 0.2},
            {"address": "Audio/snd_tabswitch", "length": 0.2}, {"address": "Audio/snd_bgm", "length": 60},
            {"address": "Audio/snd_bgm_1", "length": 30}, {"address": "Audio/UI/snd_only_ui.mp3", "length": 0.5}]})");
        engine::GameObject::Create("GameController");
        snd = App::SndMgr();
        snd->genAudioGo();
        // The log is shared by the whole process, so plays from before this point would otherwise
        // be counted.
        engine::AudioLog::Clear();
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (auto& p : engine::AudioLog::Plays()) out.push_back(p.clip);
        return out;
    }
    // Steps frames while stepping the sound manager as the App does.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            snd->Update();
        }
    }
    SoundControl* snd = nullptr;
};

using SoundControlTest = SoundTest;
}  // namespace

TEST_F(SoundTest, AnEffectDoesNotOverlapItselfAndReusesItsSource) {
    snd->Play("snd_click", false, 1.0f, false);
    // The clip from the line above is still playing, so this call adds nothing to the log.
    snd->Play("snd_click", false, 1.0f, false);
    EXPECT_EQ(Heard(), std::vector<std::string>{"snd_click"});
    Run(15);  // past the clip's 0.2 s
    snd->Play("snd_click", false, 1.0f, false);
    EXPECT_EQ(Heard().size(), 2u);
    // Two plays have been heard but there is one source: the finished one was used again.
    EXPECT_EQ(snd->audioGo->GetComponents<engine::AudioSource>().size(), 1u);
    // Overlapping plays only on the continuous path.
    snd->PlayContinuous("snd_click", false, 1.0f, false);
    // snd_click was started just before and has not ended, so a third entry shows that this path
    // does overlap.
    EXPECT_EQ(Heard().size(), 3u);
    // A sound found only under "Audio/UI/" after the earlier folders yield nothing.
    snd->Play("snd_only_ui", false, 1.0f, false);
    EXPECT_EQ(Heard().back(), "snd_only_ui");
    snd->Play("snd_none", false, 1.0f, false);
    // An unknown name logs no play, so the last entry is still the sound before it.
    EXPECT_EQ(Heard().back(), "snd_only_ui");
}

TEST_F(SoundTest, TheTabSwitchAfterAWindowOpensIsSwallowed) {
    // The first tab switch is silent although no window was opened before it, and the second is
    // heard. Opening a window then silences one more tab switch, not both.
    struct Step {
        const char* name;
        bool heard;
    } steps[] = {{"snd_tabswitch", false},
                 {"snd_tabswitch", true},
                 {"snd_openwindow", true},
                 {"snd_tabswitch", false},
                 {"snd_tabswitch", true}};
    for (const auto& s : steps) {
        const size_t before = Heard().size();
        snd->Play(s.name, false, 1.0f, false);
        EXPECT_EQ(Heard().size() > before, s.heard) << s.name;
        // Each step runs past the 0.2 s clip, so that the rule against overlapping does not
        // silence the next tab switch and hide what the shield does.
        Run(15);
    }
    // With effects off the counter falls below 0; a shield set then swallows the next play after effects return.
    snd->SoundEnable(false);
    snd->Play("snd_click", false, 1.0f, false);
    EXPECT_LT(snd->shieldEffect, 0);
    snd->PlayWithShield("snd_click");
    // The counter goes from below 0 straight to 1, so plays made while effects were off do not
    // weaken the shield.
    EXPECT_EQ(snd->shieldEffect, 1);
    snd->SoundEnable(true);
    const size_t before = Heard().size();
    snd->Play("snd_click", false, 1.0f, false);
    snd->Play("snd_click", false, 1.0f, false);
    // The first play uses up the shield and the second is heard, so the log grows by one.
    EXPECT_EQ(Heard().size(), before + 1);
}

TEST_F(SoundTest, MusicSwitchesFadeInAndSurviveEffectsOff) {
    snd->MusicEnable(false);
    // With music off the name is only remembered; switching music on later starts it from that
    // name.
    snd->PlayBkMusic("snd_bgm");
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(snd->beijingyinyue, "snd_bgm");
    snd->MusicEnable(true);
    ASSERT_EQ(snd->loops.count("snd_bgm"), 1u);
    // Music started by the switch aims at 0.6, while PlayBkMusic below aims at 0.7.
    EXPECT_FLOAT_EQ(snd->loops["snd_bgm"]->volumeDest, 0.6f);
    EXPECT_TRUE(engine::AudioLog::Plays().back().loop);

    // A new music stops the old one at once and fades in over a second to 0.7.
    snd->PlayBkMusic("snd_bgm_1");
    // This relies on the old music's entry still being in loops right after the switch, so it is
    // read before the next update.
    auto old = snd->loops["snd_bgm"]->source;
    EXPECT_FALSE(old->isPlaying());
    auto now = snd->loops["snd_bgm_1"]->source;
    // After 30 frames the fade is still under way; after 40 more it has reached 0.7 and stops
    // there.
    Run(30);
    EXPECT_GT(now->volume, 0.2f);
    EXPECT_LT(now->volume, 0.5f);
    Run(40);
    EXPECT_FLOAT_EQ(now->volume, 0.7f);

    // Effects off keeps the music playing.
    snd->SoundEnable(false);
    Run(70);
    // The source could be destroyed while the frames run, so this ends the test before a dead one
    // is used.
    ASSERT_TRUE(now);
    EXPECT_TRUE(now->isPlaying());
    // Music off stops it; back on, the remembered music plays again.
    snd->MusicEnable(false);
    EXPECT_FALSE(now->isPlaying());
    snd->MusicEnable(true);
    EXPECT_TRUE(now->isPlaying());
}

TEST_F(SoundControlTest, AButtonSoundPlaysItsNameOrTheClickOnEveryTap) {
    // The template names PlayBtnSound as a string, so the type must be registered before the
    // template is instantiated.
    RegisterAppTypes();
    // The buttons stand 300 apart with colliders 100 wide, so a tap on one cannot hit the other.
    Add("UI/soundBtn", R"({"name": "soundBtn", "children": [
        {"name": "plain", "components": [{"type": "BoxCollider", "props": {"size": [100, 100, 0]}}, {"type": "PlayBtnSound"}]},
        {"name": "named", "pos": [300, 0, 0], "components": [{"type": "BoxCollider", "props": {"size": [100, 100, 0]}},
            {"type": "PlayBtnSound", "props": {"sndName": "snd_openwindow"}}]}]})");
    auto prefab = engine::TemplateLibrary::Load("UI/soundBtn");
    ASSERT_TRUE(prefab);
    engine::GameObject* root = prefab->Instantiate(engine::GameObject::FindInScene("UI Root"));
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(engine::UICamera::TapObject(root->Find("plain")));
    Run(15);
    ASSERT_TRUE(engine::UICamera::TapObject(root->Find("named")));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"snd_click", "snd_openwindow"}));
    // The template gives this button no sndName; the component itself supplies the click.
    EXPECT_EQ(root->Find("plain")->GetComponent<PlayBtnSound>()->sndName, "snd_click");
}
