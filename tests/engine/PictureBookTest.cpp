// The picture book: files found by name, sizes decoded in steps and kept,
// names that leave the folder refused, nine-slice pictures drawn with their
// corners kept, and the widget drawing's order picture, look, steady colour.
#include "UIFixture.h"

#include "engine/render/Canvas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/LookTable.h"
#include "engine/render/PictureBook.h"
#include "engine/render/UIRenderer.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Decodes every file to a solid picture of the asked size in the colour its text names.
class FakeDecoder : public PictureDecoder {
public:
    explicit FakeDecoder(int* calls) : calls_(calls) {}
    std::optional<Picture> Decode(const std::string& bytes, const std::string& format, int32_t w, int32_t h) override {
        ++*calls_;
        if (bytes.find("broken") != std::string::npos) return std::nullopt;
        Picture p;
        p.width = format == "png" ? 4 : w;
        p.height = format == "png" ? 4 : h;
        p.pixels.assign(static_cast<size_t>(p.width) * p.height,
                        bytes.find("green") != std::string::npos ? 0xff00ff00u : 0xffffffffu);
        return p;
    }

private:
    int* calls_;
};

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 48" data-slice="12">green</svg>)";
}  // namespace

class PictureBookTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        fs->CreateDirectories("/pics/icons");
        fs->WriteAll("/pics/panel.svg", kSvg);
        fs->WriteAll("/pics/icons/coin.svg", R"(<svg width="32" height="32">green</svg>)");
        fs->WriteAll("/pics/photo.png", "png bytes");
        fs->WriteAll("/pics/bad.svg", "<svg viewBox='0 0 8 8'>broken</svg>");
        fs->WriteAll("/secret.svg", "<svg viewBox='0 0 8 8'>green</svg>");
        fs->WriteAll("/pics/notes.txt", "not a picture");
        book = std::make_unique<PictureBook>(*fs, "/pics", std::make_unique<FakeDecoder>(&calls));
    }
    void TearDown() override {
        book.reset();
        UITest::TearDown();
    }
    int calls = 0;
    std::unique_ptr<PictureBook> book;
};

TEST_F(PictureBookTest, NamesSizesAndSlicesComeFromTheFilesAndNamesStayInTheFolder) {
    EXPECT_EQ(book->Names(), (std::vector<std::string>{"bad", "icons/coin", "panel", "photo"}));
    const auto panel = book->Describe("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->width, 96);
    EXPECT_EQ(panel->height, 48);
    EXPECT_EQ(panel->slice, 12);
    const auto coin = book->Describe("icons/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->width, 32);
    EXPECT_EQ(coin->slice, 0);
    // A texture key with folders shares the picture of its last segment.
    ASSERT_TRUE(book->Describe("Textures/test/panel"));
    EXPECT_EQ(book->Describe("Textures/test/panel")->slice, 12);
    for (const char* name :
         {"../secret", "/secret", "icons/../panel", "icons//coin", "", "notes", "missing", "pics", "x/../secret"})
        EXPECT_FALSE(book->Has(name)) << name;
}

TEST_F(PictureBookTest, SizesAreDecodedOncePerStepAndAFailureIsNullEveryTime) {
    struct Case {
        int32_t in, step;
    };
    for (const Case c : {Case{1, 8}, Case{8, 8}, Case{9, 16}, Case{64, 64}, Case{65, 72}, Case{200, 204}})
        EXPECT_EQ(PictureBook::Step(c.in), c.step) << c.in;

    const Picture* a = book->Get("panel", 60, 30);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 64);
    EXPECT_EQ(a->height, 32);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(book->Get("panel", 58, 27), nullptr);  // same step
    EXPECT_EQ(calls, 1);
    EXPECT_NE(book->Get("panel", 90, 30), nullptr);
    EXPECT_EQ(calls, 2);
    // A raster picture has one size whatever is asked.
    EXPECT_EQ(book->Get("photo", 10, 10)->width, 4);
    EXPECT_NE(book->Get("photo", 300, 300), nullptr);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(book->Get("bad", 16, 16), nullptr);
    EXPECT_EQ(book->Get("bad", 16, 16), nullptr);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(book->Get("missing", 16, 16), nullptr);
    EXPECT_EQ(book->Get("panel", 0, 16), nullptr);
    PictureBook none(*fs, "/pics", nullptr);
    EXPECT_TRUE(none.Has("panel"));
    EXPECT_EQ(none.Get("panel", 16, 16), nullptr);
}

TEST(CanvasPictureTest, StretchesWholeOrKeepsANineSliceBorderAndTints) {
    // 4x4: a red frame one pixel wide around a blue middle.
    Picture p{4, 4, std::vector<uint32_t>(16, 0xffff0000u)};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (x == 0 || y == 0 || x == 3 || y == 3) p.pixels[y * 4 + x] = 0xff0000ffu;
    Canvas c(40, 20);
    c.Clear(Color::Black());
    c.DrawPicture(p, {0, 0, 20, 20}, 0, Color::White(), c.bounds());
    c.DrawPicture(p, {20, 0, 20, 20}, 1, Color::White(), c.bounds());
    // Stretched whole, the frame is a quarter of the rectangle; sliced, it stays one pixel.
    EXPECT_EQ(c.Pixel(4, 10), 0xff0000ffu);
    EXPECT_EQ(c.Pixel(5, 10), 0xffff0000u);
    EXPECT_EQ(c.Pixel(20, 10), 0xff0000ffu);
    EXPECT_EQ(c.Pixel(21, 10), 0xffff0000u);
    EXPECT_EQ(c.Pixel(39, 19), 0xff0000ffu);
    EXPECT_EQ(c.Pixel(38, 18), 0xffff0000u);
    // A tint multiplies; a clip bounds; half alpha blends over what is there.
    c.Clear(Color::Black());
    c.DrawPicture(p, {0, 0, 40, 20}, 1, Color{1, 1, 1, 0.5f}, {0, 0, 10, 20});
    EXPECT_EQ(c.Pixel(5, 10), 0xff800000u);
    EXPECT_EQ(c.Pixel(15, 10), 0xff000000u);
    c.DrawPicture(p, {0, 0, 40, 20}, 1, Color{0, 1, 1, 1}, c.bounds());
    EXPECT_EQ(c.Pixel(20, 10), 0xffff0000u);  // blue stays blue
    EXPECT_EQ(c.Pixel(0, 0), 0xff000000u);  // red times no red
}

TEST_F(PictureBookTest, AWidgetShowsItsPictureElseItsLookElseItsNamesColour) {
    UIRoot::SetScreenSize(100, 100);
    AddTemplate(
        "UI/Three",
        R"({"name": "Three", "components": [{"type": "UIRoot", "props": {"manualHeight": 100}}, {"type": "UIPanel"}],
      "children": [
        {"name": "a", "pos": [-30, 0], "components": [{"type": "UISprite", "props": {"spriteName": "panel", "size": [20, 20]}}]},
        {"name": "b", "pos": [0, 0], "components": [{"type": "UISprite", "props": {"spriteName": "bad", "size": [20, 20]}}]},
        {"name": "c", "pos": [30, 0], "components": [{"type": "UISprite", "props": {"spriteName": "nothing", "size": [20, 20]}}]}]})");
    ASSERT_NE(TemplateLibrary::Instantiate("UI/Three"), nullptr);
    Frames(1);
    LookTable looks;
    ASSERT_TRUE(looks.Parse(R"({"sprites": {"bad": {"fill": "0000FF"}, "panel": {"fill": "FF0000"}}})"));
    BlockGlyphSource glyphs;
    Canvas canvas(100, 100);
    canvas.Clear(Color::Black());
    UIRenderer ui(looks, glyphs, book.get());
    ui.Draw(canvas);
    EXPECT_EQ(canvas.Pixel(20, 50), 0xff00ff00u) << "the picture wins over the look";
    EXPECT_EQ(canvas.Pixel(50, 50), 0xffff0000u) << "a picture that does not decode falls back to its look";
    const Color steady = LookTable::ColorOf("nothing");
    EXPECT_NEAR(canvas.PixelColor(80, 50).g, steady.g, 0.01f);
    EXPECT_EQ(ui.drawnByLook(), (std::set<std::string>{"bad"}));
    EXPECT_EQ(ui.drawnBySteadyColour(), (std::set<std::string>{"nothing"}));
}

TEST_F(PictureBookTest, FramesDecodedWhileLoadingServeTheWidgetsOfTheirRootsScale) {
    // A root two units a pixel: a framed picture's corners (12 units) are 6 pixels whatever its widget's size.
    UIRoot::SetScreenSize(100, 100);
    AddTemplate(
        "UI/Frames",
        R"({"name": "Frames", "components": [{"type": "UIRoot", "props": {"manualHeight": 200}}, {"type": "UIPanel"}],
      "children": [
        {"name": "wide", "pos": [-40, 0], "components": [{"type": "UISprite", "props": {"spriteName": "panel", "size": [100, 60]}}]},
        {"name": "tall", "pos": [40, 0], "components": [{"type": "UISprite", "props": {"spriteName": "panel", "size": [40, 160]}}]},
        {"name": "tiny", "pos": [0, 60], "components": [{"type": "UISprite", "props": {"spriteName": "panel", "size": [16, 16]}}]},
        {"name": "icon", "pos": [0, -60], "components": [{"type": "UISprite", "props": {"spriteName": "icons/coin", "size": [20, 20]}}]}]})");
    ASSERT_NE(TemplateLibrary::Instantiate("UI/Frames"), nullptr);
    Frames(1);
    LookTable looks;
    BlockGlyphSource glyphs;
    UIRenderer ui(looks, glyphs, book.get());
    ui.PrepareFrames();
    ui.PrepareFrames();
    EXPECT_EQ(calls, 1) << "the one framed picture, once, at the root's scale";
    Canvas canvas(100, 100);
    ui.Draw(canvas);
    // The wide and the tall frame need nothing more; the icon has no frame, and the tiny widget is
    // narrower than its two corners, so its corners shrink: each is decoded as it is first drawn.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(canvas.Pixel(10, 50), 0xff00ff00u);
}
