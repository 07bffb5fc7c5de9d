/*
 * Checks how resource keys become addresses, how loaded assets are cached and how a scene is
 * replaced. Asynchronous loads answer in a later frame, so the cache test sets a latency, steps
 * frames and compares the catalogue's load count to tell a cached answer from a fresh one. The
 * scene test uses a level manager of its own, which takes a request in one call and answers it in
 * a later update.
 */
#include "gui/GuiFixture.h"

#include "assets/LevelListener.h"
#include "assets/LevelMgr.h"

#include "engine/core/Log.h"
#include "engine/fs/TextAsset.h"
#include "engine/ui/Prefab.h"

namespace {
using AT = ResMgr::AssetType;

class ResMgrTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Add("UI/commonDlg", R"({"name": "commonDlg"})");
        Add("dice/dice1", R"({"posList": [], "rotList": []})");
    }
};
}  // namespace

// The pieces are those between slashes: "Audio/snd_click" has two and stays as it is,
// "Audio/UI/snd_click" has three and gets ".mp3". A leading slash counts as an empty piece, so
// "/UI/x" also has three.
TEST_F(ResMgrTest, KeysOfMoreThanTwoPiecesGetTheirTypesExtension) {
    struct {
        const char* key;
        AT type;
        const char* resolved;
    } cases[] = {
        {"UI/commonDlg", AT::prefab, "UI/commonDlg"},
        {"Audio/snd_click", AT::audio, "Audio/snd_click"},
        {"Audio/UI/snd_click", AT::audio, "Audio/UI/snd_click.mp3"},
        {"Vfx/UI/fx_ui_shine", AT::vfx, "Vfx/UI/fx_ui_shine.prefab"},
        {"Textures/test/staff_3", AT::texture, "Textures/test/staff_3.png"},
        {"Textures/test/staff_3_depth", AT::jpg, "Textures/test/staff_3_depth.jpg"},
        {"/UI/x", AT::json, "/UI/x.json"},
        {"plain", AT::sprite, "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(Res().ResolveKey(c.key, c.type), c.resolved) << c.key;
}

TEST_F(ResMgrTest, TheCacheGivesOneObjectAtOnceAndKeepsNoFailure) {
    auto& cat = engine::AssetCatalogue::Current();
    cat.SetLatencyFrames(1);
    auto first = Res().LoadResAsync<engine::Prefab>("UI/commonDlg", AT::prefab);
    EXPECT_FALSE(first.IsCompleted());  // the catalogue answers in a later frame
    Frames(2);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_NE(*first.Result(), nullptr);
    // Taken after the first load has ended, so that an unchanged count proves the second answer
    // came from the cache.
    const int loads = cat.LoadCount();

    auto second = Res().LoadResAsync<engine::Prefab>("UI/commonDlg", AT::prefab);
    ASSERT_TRUE(second.IsCompleted());  // within the call
    EXPECT_EQ(second.Result()->get(), first.Result()->get());
    EXPECT_EQ(cat.LoadCount(), loads);
    // Another type under a cached key is null, without asking the catalogue.
    auto asText = Res().LoadResAsync<engine::TextAsset>("UI/commonDlg", AT::json);
    ASSERT_TRUE(asText.IsCompleted());
    EXPECT_EQ(*asText.Result(), nullptr);

    // Two requests in flight for one key: the first to finish fills the cache, both get that object.
    auto d1 = Res().LoadResAsync<engine::TextAsset>("dice/dice1", AT::json);
    // No frame passes between the two requests, so the second cannot find the first one's result
    // in the cache.
    auto d2 = Res().LoadResAsync<engine::TextAsset>("dice/dice1", AT::json);
    Frames(2);
    ASSERT_NE(*d1.Result(), nullptr);
    EXPECT_EQ(d1.Result()->get(), d2.Result()->get());

    // A missing key is null, and asked again next time.
    auto missing = Res().LoadResAsync<engine::Prefab>("UI/nothing", AT::prefab);
    Frames(2);
    EXPECT_EQ(*missing.Result(), nullptr);
    const int before = cat.LoadCount();
    auto again = Res().LoadResAsync<engine::Prefab>("UI/nothing", AT::prefab);
    EXPECT_FALSE(again.IsCompleted());
    Frames(2);
    // Exactly one more load shows that the catalogue was asked again, and that the failure before
    // it was not kept.
    EXPECT_EQ(cat.LoadCount(), before + 1);
    // Once it exists, it loads.
    Add("UI/nothing", R"({"name": "nothing"})");
    // The two failed requests left nothing under this key, so the new entry is found without
    // clearing the cache.
    auto now = Res().LoadResAsync<engine::Prefab>("UI/nothing", AT::prefab);
    Frames(2);
    EXPECT_NE(*now.Result(), nullptr);
}

// Each call logs at error level whether or not it finds the asset: one hit and one miss make 2.
TEST_F(ResMgrTest, TheResourcesFolderLoaderLogsEveryCall) {
    engine::LogCapture cap;
    EXPECT_NE(Res().LoadRes<engine::TextAsset>("dice/dice1", AT::json), nullptr);
    EXPECT_EQ(Res().LoadRes<engine::TextAsset>("dice/none", AT::json), nullptr);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Old Resource Log"));
}

// One scene load may be pending at a time. While main waits, the request for other is turned down
// with a warning and its listener is not called later either. The accepted listener is called in
// Update, not inside LoadLevel.
TEST_F(ResMgrTest, ASceneLoadReplacesTheSceneAndAnswersAtTheNextStepOnce) {
    Add("Scenes/main", R"({"name": "main", "children": [{"name": "Main Camera"}]})");
    engine::GameObject* kept = engine::GameObject::Create("kept");
    // This object is exempt from the cleaning that a scene load does, so it must still be found
    // afterwards.
    engine::GameObject::DontDestroyOnLoad(kept);
    // A handle turns false once its object is destroyed, so it can be tested after the scene
    // change, where a plain pointer would dangle.
    engine::Handle<engine::GameObject> gone(engine::GameObject::Create("old scene object"));
    LevelMgr levels;
    std::vector<std::string> loaded;
    auto listener = std::make_shared<LevelListener>([&](const std::string& n) { loaded.push_back(n); });
    engine::LogCapture cap;
    EXPECT_TRUE(levels.LoadLevel("main", listener));
    EXPECT_FALSE(
        levels.LoadLevel("other", std::make_shared<LevelListener>([&](const std::string& n) { loaded.push_back(n); })));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "other scene is loading..."));
    EXPECT_FALSE(levels.LoadLevel("", listener));
    EXPECT_TRUE(loaded.empty());
    levels.Update();
    EXPECT_EQ(loaded, std::vector<std::string>{"main"});
    EXPECT_FALSE(gone);
    EXPECT_NE(engine::GameObject::FindInScene("kept"), nullptr);
    EXPECT_NE(engine::GameObject::FindInScene("Main Camera"), nullptr);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "Elapsed scene cleaning time: "));
    // A further update without a new request must not call the listener again.
    levels.Update();
    EXPECT_EQ(loaded.size(), 1u);
}
