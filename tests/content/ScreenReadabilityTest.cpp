// Every screen template read as a player reads it at 720 x 1280: each label is
// drawn at 14 px or more with a contrast of 4.5:1 or more against what is drawn
// under it, no two labels of one panel print over each other, and every
// tappable widget shows a label or a picture. The widget tree is the template's
// own (no view has run), drawn with the content's pictures and looks.
#include "support/EngineFrameTest.h"

#include "assets/StringResMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/LookTable.h"
#include "engine/render/PictureBook.h"
#include "engine/render/PngWriter.h"
#include "engine/render/UIRenderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

#if AIRLINE_HAS_WINDOW
#include "engine/render/window/SdlPictureDecoder.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "support/SourcePaths.h"

namespace {
constexpr int32_t kW = 720, kH = 1280;
// The canvas under everything: a pixel still of this colour has nothing of the screen under it.
constexpr uint32_t kNothing = 0xffff00ffu;

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(const engine::Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
engine::Color Unpack(uint32_t p) {
    return {static_cast<float>(p & 0xff) / 255.0f, static_cast<float>(p >> 8 & 0xff) / 255.0f,
            static_cast<float>(p >> 16 & 0xff) / 255.0f, 1.0f};
}

std::string PathOf(const engine::GameObject* go) {
    std::string path;
    for (const engine::GameObject* g = go; g && g->name() != "UI Root"; g = g->parent())
        path = path.empty() ? g->name() : g->name() + "/" + path;
    return path;
}

bool Intersects(const engine::PixelRect& a, const engine::PixelRect& b, int32_t slack) {
    return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
}
}  // namespace

class ScreenReadability : public EngineFrameTest {
protected:
    void SetUp() override {
        EngineFrameTest::SetUp();
        engine::FileSystem::SetCurrent(std::make_shared<engine::DiskFileSystem>());
        engine::RegisterUITypes();
        engine::TemplateLibrary::SetLoader(nullptr);
        engine::TemplateLibrary::SetRoot(AIRLINE_CONTENT_DIR);
        engine::TemplateLibrary::ClearCache();
        engine::UIRoot::SetScreenSize(kW, kH);
        strings.InitStringConfByJson();
        std::string why;
        ASSERT_TRUE(
            looks.Load(engine::FileSystem::Current(), std::string(AIRLINE_CONTENT_DIR) + "/Looks/looks.json", &why))
            << why;
        std::unique_ptr<engine::PictureDecoder> decoder;
#if AIRLINE_HAS_WINDOW
        decoder = std::make_unique<engine::SdlPictureDecoder>();
#endif
        pictures = std::make_unique<engine::PictureBook>(
            engine::FileSystem::Current(), std::string(AIRLINE_CONTENT_DIR) + "/Pictures", std::move(decoder));
    }
    void TearDown() override {
        engine::TemplateLibrary::SetRoot("content");
        engine::TemplateLibrary::ClearCache();
        engine::UIRoot::SetScreenSize(1080, 1920);
        pictures.reset();
        EngineFrameTest::TearDown();
        engine::FileSystem::SetCurrent(nullptr);
    }

    // The template under a 720 x 1280 root, its texts in English, once its opening tweens are done.
    engine::GameObject* Show(const std::string& key) {
        root = engine::GameObject::Create("UI Root");
        auto* ui = root->AddComponent<engine::UIRoot>();
        ui->manualWidth = kW;
        ui->manualHeight = kH;
        engine::GameObject* go = nullptr;
        {
            // The views and the game's own widgets are not registered here: only the widget tree counts.
            engine::LogCapture quiet;
            go = engine::TemplateLibrary::Instantiate(key, root);
            Frames(40);
            std::vector<engine::UILabel*> labels;
            root->GetComponentsInChildren<engine::UILabel>(labels);
            for (engine::UILabel* l : labels) {
                if (!l->text().empty() && strings.stringSS.ContainsKey(l->text()))
                    l->SetText(strings.GetMutiText(l->text()));
            }
            Frames(1);
        }
        return go;
    }

    std::vector<std::string> Problems(const std::string& key) {
        std::vector<std::string> out;
        engine::GameObject* go = Show(key);
        if (!go) return {"cannot be shown"};
        std::vector<engine::UILabel*> all;
        root->GetComponentsInChildren<engine::UILabel>(all);
        std::vector<engine::UILabel*> labels;
        for (engine::UILabel* l : all)
            if (l->enabled() && l->gameObject()->activeInHierarchy() && l->finalAlpha() > 0.01f) labels.push_back(l);

        // What is under the labels: the screen drawn without them.
        for (engine::UILabel* l : labels) l->SetEnabled(false);
        engine::BlockGlyphSource glyphs;
        engine::Canvas canvas(kW, kH);
        canvas.Clear(Unpack(kNothing));
        engine::UIRenderer(looks, glyphs, pictures.get()).Draw(canvas);
        for (engine::UILabel* l : labels) l->SetEnabled(true);
        // To look at what the checks saw: AIRLINE_READABILITY_PICTURES=DIR keeps each screen's picture.
        if (const char* dir = std::getenv("AIRLINE_READABILITY_PICTURES")) {
            std::string file = key;
            std::replace(file.begin(), file.end(), '/', '_');
            engine::PngWriter::Write(engine::FileSystem::Current(), std::string(dir) + "/" + file + ".png", canvas);
        }

        for (engine::UILabel* l : labels) {
            const std::string where = PathOf(l->gameObject());
            const engine::PixelRect r = engine::UIRenderer::ScreenRect(l, kH).Intersect(canvas.bounds());
            if (r.empty()) continue;
            const int32_t size = l->text().empty() ? l->fontSize : l->finalFontSize();
            if (size < 14) out.push_back(where + ": drawn at " + std::to_string(size) + " px");
            // The label's colour: its own times the colour code it starts with.
            engine::Color c = l->color;
            if (l->text().size() >= 8 && l->text()[0] == '[' && l->text()[7] == ']')
                if (auto code = engine::Color::FromHex(l->text().substr(1, 6))) c = *code * l->color;
            std::vector<float> under;
            for (int32_t y = r.y; y < r.y + r.h; y += 2)
                for (int32_t x = r.x; x < r.x + r.w; x += 2)
                    if (canvas.Pixel(x, y) != kNothing) under.push_back(Luminance(Unpack(canvas.Pixel(x, y))));
            // A label over the airport itself has nothing of the screen under it.
            if (under.size() * 2 < static_cast<size_t>((r.w / 2 + 1) * (r.h / 2 + 1))) continue;
            std::nth_element(under.begin(), under.begin() + under.size() / 2, under.end());
            const float bg = under[under.size() / 2], fg = Luminance(c);
            const float contrast = (std::max(bg, fg) + 0.05f) / (std::min(bg, fg) + 0.05f);
            if (contrast < 4.5f) {
                std::ostringstream s;
                s << where << ": contrast " << std::round(contrast * 10.0f) / 10.0f << ":1";
                out.push_back(s.str());
            }
        }
        // Labels of one panel that print over each other.
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                engine::UILabel *a = labels[i], *b = labels[j];
                if (a->panel() != b->panel() || a->printedText().empty() || b->printedText().empty()) continue;
                if (a->gameObject()->parent() == b->gameObject() || b->gameObject()->parent() == a->gameObject())
                    continue;
                if (Intersects(engine::UIRenderer::ScreenRect(a, kH), engine::UIRenderer::ScreenRect(b, kH), 2))
                    out.push_back(PathOf(a->gameObject()) + " and " + PathOf(b->gameObject()) + " overlap");
            }
        // Every tappable widget shows a picture, a look or a label.
        std::vector<engine::BoxCollider*> colliders;
        root->GetComponentsInChildren<engine::BoxCollider>(colliders);
        for (engine::BoxCollider* col : colliders) {
            engine::GameObject* g = col->gameObject();
            if (!col->enabled() || !g->activeInHierarchy()) continue;
            const auto* w = g->GetComponent<engine::UIWidget>();
            // Full-screen catchers (dialog backdrops, tap-anywhere areas) are no buttons.
            if (!w || w->width() >= kW * 0.8f || w->height() >= kH * 0.6f) continue;
            bool shows = false;
            std::vector<engine::UIWidget*> parts;
            g->GetComponentsInChildren<engine::UIWidget>(parts);
            for (engine::UIWidget* p : parts) {
                if (!p->enabled() || !p->gameObject()->activeInHierarchy()) continue;
                if (dynamic_cast<engine::UILabel*>(p)) shows = true;
                if (auto* s = dynamic_cast<engine::UISprite*>(p); s && !s->spriteName.empty())
                    shows = shows || pictures->Has(s->spriteName) || looks.HasSprite(s->spriteName);
                if (auto* t = dynamic_cast<engine::UITexture*>(p); t && !t->mainTexture.empty()) shows = true;
            }
            if (!shows) out.push_back(PathOf(g) + ": a tappable widget with no label or picture");
        }
        engine::Object::DestroyImmediate(root);
        root = nullptr;
        return out;
    }

    StringResMgr strings;
    engine::LookTable looks;
    std::unique_ptr<engine::PictureBook> pictures;
    engine::GameObject* root = nullptr;
};

TEST_F(ScreenReadability, EveryScreenTemplatesLabelsAreLargeClearApartAndEveryButtonShowsWhatItIs) {
#if !AIRLINE_HAS_WINDOW
    GTEST_SKIP() << "built without the window's picture decoder";
#else
    int screens = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(AIRLINE_CONTENT_DIR) / "UI")) {
        if (e.path().extension() != ".json") continue;
        const std::string key = "UI/" + e.path().stem().string();
        ++screens;
        for (const std::string& p : Problems(key)) ADD_FAILURE() << key << ": " << p;
    }
    EXPECT_GT(screens, 50);
#endif
}
