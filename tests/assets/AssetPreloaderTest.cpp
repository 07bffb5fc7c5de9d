/*
 * Checks that a preload routine given a folder key, an exact key and an unknown key leaves just
 * the existing templates in the kept dictionary. The dictionary and its Done flag outlive the
 * component, so the test resets both before it starts and again at its end.
 */
#include "gui/GuiFixture.h"

#include "assets/AssetPreloader.h"

#include "engine/fs/TextAsset.h"
#include "engine/ui/Prefab.h"

using AssetPreloaderTest = GuiTest;

TEST_F(AssetPreloaderTest, KeepsEveryTemplateItsKeysStandFor) {
    engine::AssetCatalogue::Current().SetRoot("/content");
    engine::AssetCatalogue::Current().SetLatencyFrames(2);
    Add("Prefab/airPlane/a320", R"({"name": "a320"})");
    Add("Prefab/airPlane/b737", R"({"name": "b737"})");
    Add("Prefab/mapMark", R"({"name": "mapMark"})");
    AssetPreloader::Kept()->Done = false;
    AssetPreloader::Kept()->objDic.clear();
    auto* pre = engine::GameObject::Create("preloader")->AddComponent<AssetPreloader>();
    EXPECT_EQ(pre->keys, std::vector<std::string>{"Prefab/airPlane"});
    pre->StartRoutine(pre->LoadAndAssociateResultWithKey1({"Prefab/airPlane", "Prefab/mapMark", "Prefab/none"}));
    EXPECT_FALSE(AssetPreloader::Kept()->Done) << "the loads take frames";
    // The bound of five frames keeps a routine that does not finish from hanging the test; the
    // assertion below then reports it.
    for (int i = 0; i < 5 && !AssetPreloader::Kept()->Done; ++i) Frames(1);
    ASSERT_TRUE(AssetPreloader::Kept()->Done);
    // The folder key brings in a320 and b737, the exact key adds mapMark, and the unknown key adds
    // no entry.
    EXPECT_EQ(AssetPreloader::Kept()->objDic.size(), 3u);
    auto a320 = AssetPreloader::GetRes<engine::Prefab>("Prefab/airPlane/a320");
    ASSERT_TRUE(a320);
    EXPECT_EQ(a320->Instantiate()->name(), "a320(Clone)");
    EXPECT_EQ(AssetPreloader::GetRes<engine::Prefab>("Prefab/none"), nullptr);
    EXPECT_EQ(AssetPreloader::GetRes<engine::TextAsset>("Prefab/mapMark"), nullptr) << "templates only";
    AssetPreloader::Kept()->objDic.clear();
    AssetPreloader::Kept()->Done = false;
}
