// The purchase shop's moving parts as a player sees them, opened by the store
// button: the first-purchase badge's light sweep, the window's scroll and the
// badge's sparkles sized to the UI, read from the batches and particle
// systems the shader and the particles would take them from.
#include "screens/MainScreenFixture.h"

#include "gui/effects/ImageAutoShine.h"
#include "gui/effects/ObjectShine.h"
#include "gui/effects/ScaleShuriken.h"
#include "gui/effects/spriteScroll.h"
#include "screens/main/IAPShopFrame.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIAtlasBook.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {
const char* const kShop = "IAPShopUI(Clone)/";
// The 350-diamond pack: its first-purchase badge shows until a diamond pack is bought.
const char* const kBadge = "IAPShopUI(Clone)/diamondPanel/item4DiamondOnlyGrid/";

class IAPShopEffectsTest : public MainScreenTest {
protected:
    void OpenShop() {
        auto shop = GUIFrameFact::BuildFrame<IAPShopFrame>(GUIFrameID::IAPShopFrame);
        Pump(2);
        OpenAirport();
        TapAt("mainUI(Clone)/iapShopBtnGo");
        ASSERT_TRUE(IsOpen(GUIFrameID::IAPShopFrame));
        engine::GameObject* grid = At(std::string(kBadge));
        ASSERT_TRUE(grid && grid->childCount() > 1);
        badge = grid->GetChild(1)->Find("firstGo");
        ASSERT_TRUE(badge && badge->activeInHierarchy());
    }
    static engine::UIMaterial* Batch(engine::GameObject* go) {
        auto* w = go ? go->GetComponent<engine::UIWidget>() : nullptr;
        engine::UIDrawCall* dc = w && w->panel() ? w->panel()->FindDrawCall(w) : nullptr;
        return dc ? &dc->dynamicMaterial : nullptr;
    }
    engine::GameObject* badge = nullptr;
};

}  // namespace

TEST_F(IAPShopEffectsTest, TheFirstPurchaseBadgeSweepsThreeTimesAcrossItsAtlasRectangle) {
    OpenShop();
    auto* shine = badge->GetComponent<ImageAutoShine>();
    ASSERT_TRUE(shine);
    EXPECT_EQ(shine->n_ShineTimes, 3);
    // The badge's place in the common atlas (1024 square; 80 x 32 at the top-left, borders 12 and 4).
    EXPECT_FLOAT_EQ(shine->mOuterUV.x, 0.0f);
    EXPECT_FLOAT_EQ(shine->mOuterUV.y, 1.0f - 32.0f / 1024.0f);
    EXPECT_FLOAT_EQ(shine->mOuterUV.width, 80.0f / 1024.0f);
    EXPECT_FLOAT_EQ(shine->mInnerUV.x, 12.0f / 1024.0f);
    EXPECT_FLOAT_EQ(shine->mInnerUV.y, 1.0f - 28.0f / 1024.0f);
    EXPECT_FLOAT_EQ(shine->mInnerUV.height, 24.0f / 1024.0f);
    engine::UIMaterial* batch = Batch(badge);
    ASSERT_TRUE(batch) << "the panel drew the badge once the shop was open";
    // The sweep runs from -2 through 0 to 1.5 in half a second; then it rests beyond its range.
    for (int i = 0; i < 60; ++i) {
        Pump();
        const float want =
            shine->time <= shine->f_duration ? ObjectShine::SweepFactor(shine->time / shine->f_duration) : 3.0f;
        ASSERT_FLOAT_EQ(batch->GetFloat("_percent"), want) << "frame " << i << ", time " << shine->time;
    }
    // The offsets go to the atlas material, which every sprite of the atlas shares.
    engine::UIAtlasBook::Atlas* atlas = engine::UIAtlasBook::Find("Atlas/common");
    ASSERT_TRUE(atlas);
    EXPECT_FLOAT_EQ(atlas->material.GetFloat("_OffsetY"), 1.0f - 32.0f / 1024.0f);
    EXPECT_FLOAT_EQ(atlas->material.GetFloat("_OffsetX1"), 80.0f / 1024.0f);
    EXPECT_FLOAT_EQ(atlas->material.GetFloat("_OffsetY1"), 1.0f);
    // Each sweep and its rest take 3.5 s: three of them, then it stays put.
    Wait(12.0f);
    EXPECT_EQ(shine->shine_times, 3);
    EXPECT_TRUE(shine->Stopped());
    const float rested = shine->time;
    Wait(4.0f);
    EXPECT_EQ(shine->shine_times, 3);
    EXPECT_FLOAT_EQ(shine->time, rested);
    EXPECT_FLOAT_EQ(batch->GetFloat("_percent"), 3.0f);
    // Asked again, it sweeps once more.
    shine->ClearShineTimes();
    Pump();
    EXPECT_GT(shine->time, rested);
}

TEST_F(IAPShopEffectsTest, TheWindowScrollsASawToothAndSkipsTheFrameItWrapsIn) {
    OpenShop();
    engine::GameObject* bg = At(std::string(kShop) + "content/bg");
    auto* scroll = bg ? bg->GetComponent<spriteScroll>() : nullptr;
    ASSERT_TRUE(scroll);
    engine::UIMaterial* batch = Batch(bg);
    ASSERT_TRUE(batch);
    // The window sprite's rectangle (256 square at x 256 of the 1024 atlas) and the scroll's signs.
    EXPECT_FLOAT_EQ(batch->GetFloat("_minU"), 0.25f);
    EXPECT_FLOAT_EQ(batch->GetFloat("_minV"), 0.75f);
    EXPECT_FLOAT_EQ(batch->GetFloat("_maxU"), 0.5f);
    EXPECT_FLOAT_EQ(batch->GetFloat("_maxV"), 1.0f);
    EXPECT_FLOAT_EQ(batch->GetFloat("_signU"), 0.0f);
    EXPECT_FLOAT_EQ(batch->GetFloat("_signV"), 1.0f);
    int wraps = 0;
    for (int i = 0; i < 60 * 13; ++i) {
        const float before = batch->GetFloat("_percent");
        Pump();
        if (scroll->time == 0.0f) {
            ++wraps;
            ASSERT_FLOAT_EQ(batch->GetFloat("_percent"), before) << "no factor in the frame that wraps";
        } else {
            ASSERT_FLOAT_EQ(batch->GetFloat("_percent"), scroll->time / scroll->f_duration);
        }
    }
    EXPECT_EQ(wraps, 2) << "one cycle each 6 s";
}

TEST_F(IAPShopEffectsTest, TheBadgeSparklesTakeTheirSizeFromTheBadgeAndTheUIHeight) {
    OpenShop();
    engine::GameObject* fx = badge->Find("fx_sparkle");
    auto* scale = fx ? fx->GetComponent<ScaleShuriken>() : nullptr;
    ASSERT_TRUE(scale);
    auto* root = UITestUtil::UIRootObject()->GetComponent<engine::UIRoot>();
    EXPECT_FLOAT_EQ(scale->fScale, 640.0f / static_cast<float>(root->manualHeight));
    auto* sprite = badge->GetComponent<engine::UISprite>();
    const float fromSprite = (static_cast<float>(sprite->height()) - 5.0f) / 322.0f;
    auto* own = fx->GetComponent<engine::ParticleSystem>();
    auto* child = fx->Find("glints")->GetComponent<engine::ParticleSystem>();
    // Sized by the badge at enabling, then scaled once at start, with their speeds.
    EXPECT_FLOAT_EQ(own->startSize, fromSprite * scale->fScale);
    EXPECT_FLOAT_EQ(child->startSize, fromSprite * scale->fScale);
    EXPECT_FLOAT_EQ(own->startSpeed, 2.0f * scale->fScale);
    EXPECT_FLOAT_EQ(child->startSpeed, 1.0f * scale->fScale);
    // Shown again, the sizes start over from the badge.
    fx->SetActive(false);
    fx->SetActive(true);
    EXPECT_FLOAT_EQ(own->startSize, fromSprite);
    EXPECT_FLOAT_EQ(child->startSize, fromSprite);
}

// The packs' list holds more cards than its window shows: a finger's drag on a card moves the list,
// so the last card comes into the window, and the first one scrolls out of it.
TEST_F(IAPShopEffectsTest, ADragOnThePacksListBringsItsLastCardIntoTheWindow) {
    OpenShop();
    engine::GameObject* grid = At(std::string(kShop) + "itemPanel/itemGrid");
    ASSERT_TRUE(grid);
    std::vector<engine::GameObject*> cards;
    for (int32_t i = 0; i < grid->childCount(); ++i)
        if (grid->GetChild(i)->activeSelf()) cards.push_back(grid->GetChild(i));
    ASSERT_GE(cards.size(), 6u) << "too few packs to need a scroll";
    auto* panel = At(std::string(kShop) + "itemPanel")->GetComponent<engine::UIPanel>();
    auto shown = [&](engine::GameObject* card) { return panel->IsVisible(card->GetComponent<engine::UIWidget>()); };
    ASSERT_TRUE(shown(cards.front()));
    ASSERT_FALSE(shown(cards.back())) << "the last card shows without a scroll";
    // Each drag starts where the first card stood, in the middle of the list's window.
    const auto from = engine::UICamera::ScreenPointOf(cards.front());
    ASSERT_TRUE(from);
    for (int32_t drag = 0; drag < 8 && !shown(cards.back()); ++drag) {
        engine::UICamera::Drag(*from, *from + engine::Vector2(0.0f, 250.0f), 8);
        Pump(2);
    }
    EXPECT_TRUE(shown(cards.back())) << "the last card stays out of the window";
    EXPECT_FALSE(shown(cards.front()));
}
