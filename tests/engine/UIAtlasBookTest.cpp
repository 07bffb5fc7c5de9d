// The atlas files UI sprites name: their rectangles in texture coordinates, and damaged or
// misplaced files read as no atlas, with a message.
#include "UIFixture.h"

#include "engine/core/Log.h"
#include "engine/fs/AssetCatalogue.h"
#include "engine/ui/UIAtlasBook.h"

// Points the asset catalogue at the folder AddTemplate writes into, and keeps its former root in
// root_ for TearDown to put back.
class UIAtlasBookTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root_ = engine::AssetCatalogue::Current().Root();
        engine::AssetCatalogue::Current().SetRoot("/content");
    }
    void TearDown() override {
        engine::AssetCatalogue::Current().SetRoot(root_);
        // Find keeps what it has read, so without this a later test could be given an atlas from
        // this one's files.
        engine::UIAtlasBook::Clear();
        UITest::TearDown();
    }
    std::string root_;
};

TEST_F(UIAtlasBookTest, ReadsSpritesAndRefusesDamagedOrOutsideFiles) {
    // The badge starts 64/256 = 0.25 across. Its lower edge is 32 + 16 = 48 pixels down, which is
    // 1 - 48/128 = 0.625 up in texture coordinates.
    AddTemplate("Atlas/good", R"({"atlas": {"textureSize": [256, 128],
        "sprites": [{"name": "badge", "rect": [64, 32, 32, 16], "border": [4, 2, 6, 3]}]}})");
    AddTemplate("Atlas/noSize", R"({"atlas": {"sprites": []}})");
    AddTemplate("Atlas/damaged", R"({"atlas": [1, 2)");
    // Well formed and with a texture size, so its place beside the Atlas folder is what gets it
    // refused.
    AddTemplate("outside", R"({"atlas": {"textureSize": [8, 8]}})");
    const engine::UIAtlasBook::Atlas* good = engine::UIAtlasBook::Find("Atlas/good");
    ASSERT_TRUE(good);
    const auto* badge = good->Find("badge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->rect, (engine::Rect{64, 32, 32, 16}));
    EXPECT_FLOAT_EQ(badge->borderRight, 6.0f);
    EXPECT_FLOAT_EQ(badge->borderTop, 3.0f);
    EXPECT_EQ(good->Find("none"), nullptr);
    // y is counted from the top in pixels and from the bottom in texture coordinates.
    EXPECT_EQ(engine::UIAtlasBook::ConvertToTexCoords(badge->rect, good->textureSize),
              (engine::Rect{0.25f, 1.0f - 48.0f / 128.0f, 0.125f, 0.125f}));
    for (const char* key : {"Atlas/noSize", "Atlas/damaged", "Atlas/missing", "Atlas/../outside", "/outside", ""})
        EXPECT_EQ(engine::UIAtlasBook::Find(key), nullptr) << key;
    // The same address, not just equal content: the failed lookups in between left the stored
    // atlas in place.
    EXPECT_EQ(engine::UIAtlasBook::Find("Atlas/good"), good) << "read once";
}

// A damaged entry costs its sprite only, and says which it is.
TEST_F(UIAtlasBookTest, ADamagedSpriteEntryIsNamedAndSkipped) {
    // Entry 0 is no object, 1 has no name and 2 has a name that is not a string.
    AddTemplate("Atlas/odd", R"({"atlas": {"textureSize": [8, 8],
        "sprites": [7, {"rect": [1, 1, 1, 1]}, {"name": 3}, {"name": "kept", "rect": [0, 0, 2, 2]}]}})");
    AddTemplate("Atlas/flat", R"({"atlas": {"textureSize": [8, 8], "sprites": {"name": "x"}}})");
    engine::LogCapture log;
    const engine::UIAtlasBook::Atlas* odd = engine::UIAtlasBook::Find("Atlas/odd");
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->sprites.size(), 1u);
    EXPECT_EQ(odd->sprites[0].name, "kept");
    for (const char* line : {"Atlas/odd: sprite 0 is not", "Atlas/odd: sprite 1 is not", "Atlas/odd: sprite 2 is not"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;
    const engine::UIAtlasBook::Atlas* flat = engine::UIAtlasBook::Find("Atlas/flat");
    // A wrong list still gives an atlas, only without sprites, whereas a missing texture size
    // gives none at all.
    ASSERT_TRUE(flat);
    EXPECT_TRUE(flat->sprites.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Atlas/flat: \"sprites\" is not a list"));
}
