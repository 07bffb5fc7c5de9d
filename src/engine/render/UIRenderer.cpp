#include "engine/render/UIRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr size_t kGlyphCacheLimit = 4096;

// Corners (world) to the canvas rectangle around them.
PixelRect CornersToPixels(const UIRoot* root, const std::array<Vector3, 4>& corners, int32_t canvasHeight) {
    ScreenBounds b;
    for (const Vector3& c : corners) {
        Vector2 s;
        if (root) {
            const Vector3 l = root->transform()->InverseTransformPoint(c);
            s = root->LocalToScreen(Vector2(l.x, l.y));
        } else {
            s = Vector2(c.x, c.y) + UIRoot::ScreenSize() * 0.5f;
        }
        b.Add(s.x, s.y);
    }
    // Scaled to nothing (a folded bar mid-tween or shut): nothing to draw, not a pixel's width.
    if (b.x1 - b.x0 < 0.01f || b.y1 - b.y0 < 0.01f) return {};
    return b.ToPixels(canvasHeight);
}

// The region the clipping panels at and above the widget leave visible.
PixelRect ClipOf(const UIWidget* w, const UIRoot* root, const PixelRect& screen, int32_t canvasHeight) {
    PixelRect clip = screen;
    for (GameObject* g = w->gameObject(); g; g = g->parent())
        for (UIPanel* p : g->GetComponents<UIPanel>())
            if (p->enabled() && p->hasClipping())
                clip = clip.Intersect(CornersToPixels(root, p->worldCorners(), canvasHeight));
    return clip;
}

// Relative luminance (sRGB), and the contrast of two luminances, as readability is judged.
float Luminance(const Color& c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The mean luminance of what is drawn under a rectangle so far, from a few points of it.
float BackdropLuminance(const Canvas& canvas, const PixelRect& r) {
    const PixelRect d = r.Intersect(canvas.bounds());
    if (d.empty()) return 0.0f;
    constexpr int32_t kPoints = 6;
    float sum = 0.0f;
    for (int32_t j = 0; j < kPoints; ++j)
        for (int32_t i = 0; i < kPoints; ++i)
            sum += Luminance(
                canvas.PixelColor(d.x + (2 * i + 1) * d.w / (2 * kPoints), d.y + (2 * j + 1) * d.h / (2 * kPoints)));
    return sum / static_cast<float>(kPoints * kPoints);
}

// A colour code's colour moved towards white (on a dark backdrop) or black (on a light one)
// just far enough to read at 4.5:1: codes chosen for light panels stay readable on dark ones.
Color Readable(const Color& c, float backdrop) {
    constexpr float kContrast = 4.5f;
    if (Contrast(Luminance(c), backdrop) >= kContrast) return c;
    const float to = Contrast(1.0f, backdrop) >= Contrast(0.0f, backdrop) ? 1.0f : 0.0f;
    for (int step = 1; step <= 10; ++step) {
        const float t = static_cast<float>(step) / 10.0f;
        const Color m{c.r + (to - c.r) * t, c.g + (to - c.g) * t, c.b + (to - c.b) * t, c.a};
        if (Contrast(Luminance(m), backdrop) >= kContrast) return m;
    }
    return {to, to, to, c.a};
}

// The printed text's code points with the colour each is printed in ("[rrggbb]" ... "[-]").
void ColourRuns(const std::string& text, bool encoding, std::u32string& chars, std::vector<Color>& colours) {
    std::vector<Color> stack{Color::White()};
    size_t i = 0;
    const std::string& t = text;
    while (i < t.size()) {
        if (encoding && t[i] == '[') {
            const size_t close = t.find(']', i);
            if (close != std::string::npos) {
                const std::string code = t.substr(i + 1, close - i - 1);
                if (code == "-") {
                    if (stack.size() > 1) stack.pop_back();
                    i = close + 1;
                    continue;
                }
                if ((code.size() == 6 || code.size() == 8) && Color::FromHex(code)) {
                    stack.push_back(*Color::FromHex(code));
                    i = close + 1;
                    continue;
                }
            }
        }
        // One code point.
        size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= 0xf0) n = 4;
        else if (c >= 0xe0) n = 3;
        else if (c >= 0xc0) n = 2;
        std::u32string cp;
        if (Utf8Decode(std::string_view(t).substr(i, n), cp) && !cp.empty()) {
            chars += cp;
            colours.push_back(stack.back());
        }
        i += n;
    }
}
}  // namespace

std::pair<int32_t, int32_t> UIRenderer::FrameSize(const PictureBook::Info& info, float unit, const PixelRect& r) {
    // The corners keep their drawn size (the picture's units as UI units) while the middle stretches.
    const float corner = std::min(info.slice * unit, static_cast<float>(std::min(r.w, r.h)) * 0.5f);
    const float k = std::max(corner, 1.0f) / info.slice;  // picture pixels per unit
    return {std::max(1, static_cast<int32_t>(std::lround(info.width * k))),
            std::max(1, static_cast<int32_t>(std::lround(info.height * k)))};
}

void UIRenderer::PrepareFrames() {
    if (!pictures_) return;
    for (UIRoot* root : UIRoot::list()) {
        const float unit = 1.0f / root->pixelSizeAdjustment();
        if (std::find(preparedUnits_.begin(), preparedUnits_.end(), unit) != preparedUnits_.end()) continue;
        preparedUnits_.push_back(unit);
        if (frames_.empty())
            for (const std::string& name : pictures_->Names())
                if (const auto info = pictures_->Describe(name);
                    info && info->slice > 0 && info->width > 0 && info->height > 0)
                    frames_.emplace_back(name, *info);
        // Any widget but one smaller than twice its corners asks for this size.
        constexpr int32_t kLarge = 1 << 20;
        for (const auto& [name, info] : frames_) {
            const auto [w, h] = FrameSize(info, unit, {0, 0, kLarge, kLarge});
            pictures_->Get(name, w, h);
        }
    }
}

PixelRect UIRenderer::ScreenRect(const UIWidget* w, int32_t canvasHeight) {
    return CornersToPixels(w->gameObject()->GetComponentInParent<UIRoot>(), w->worldCorners(), canvasHeight);
}

std::vector<const UIWidget*> UIRenderer::DrawOrder() {
    struct Item {
        int32_t panelDepth, depth;
        size_t order;
        const UIWidget* w;
    };
    std::vector<Item> items;
    for (UIRoot* root : UIRoot::list()) {
        if (!root->enabled() || !root->gameObject()->activeInHierarchy()) continue;
        std::vector<UIWidget*> ws;
        root->gameObject()->GetComponentsInChildren<UIWidget>(ws);
        for (UIWidget* w : ws) {
            if (!w->enabled()) continue;
            const UIPanel* p = w->panel();
            items.push_back({p ? p->depth : 0, w->depth, items.size(), w});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    std::vector<const UIWidget*> out;
    out.reserve(items.size());
    for (const Item& i : items) out.push_back(i.w);
    return out;
}

void UIRenderer::Draw(Canvas& canvas) {
    byLook_.clear();
    bySteadyColour_.clear();
    for (const UIWidget* w : DrawOrder()) DrawWidget(canvas, w);
    if (cache_.size() > kGlyphCacheLimit) cache_.clear();
}

void UIRenderer::DrawWidget(Canvas& canvas, const UIWidget* w) {
    const float alpha = w->finalAlpha();
    if (alpha <= 0.001f) return;
    const UIRoot* root = w->gameObject()->GetComponentInParent<UIRoot>();
    const PixelRect r = ScreenRect(w, canvas.height());
    const PixelRect clip = ClipOf(w, root, canvas.bounds(), canvas.height());
    if (r.Intersect(clip).empty()) return;
    if (const auto* l = dynamic_cast<const UILabel*>(w)) {
        const float scale = root ? 1.0f / root->pixelSizeAdjustment() : 1.0f;
        DrawLabel(canvas, l, r, clip, alpha, scale);
        return;
    }
    Look look;
    PixelRect area = r;
    std::string name;
    bool hasLook = false, sliced = false;
    if (const auto* s = dynamic_cast<const UISprite*>(w)) {
        name = s->spriteName;
        look = looks_.Sprite(name);
        hasLook = looks_.HasSprite(name);
        // A picture that declares a slice border is a frame: its corners keep their size
        // whether the sprite is sliced or stretched whole.
        sliced = s->type != UISprite::Type::Tiled;
        if (s->type == UISprite::Type::Filled) {
            // Radial fills show as the share of a horizontal fill.
            const float f = std::clamp(s->fillAmount, 0.0f, 1.0f);
            if (s->fillDirection == UISprite::FillDirection::Vertical) {
                const int32_t h = static_cast<int32_t>(std::lround(static_cast<float>(r.h) * f));
                area = s->invert ? PixelRect{r.x, r.y, r.w, h} : PixelRect{r.x, r.y + r.h - h, r.w, h};
            } else {
                const int32_t wd = static_cast<int32_t>(std::lround(static_cast<float>(r.w) * f));
                area = s->invert ? PixelRect{r.x + r.w - wd, r.y, wd, r.h} : PixelRect{r.x, r.y, wd, r.h};
            }
        }
    } else if (const auto* t = dynamic_cast<const UITexture*>(w)) {
        name = t->mainTexture;
        look = looks_.Texture(name);
        hasLook = looks_.HasTexture(name);
        sliced = true;  // a texture picture with a slice border is a frame too
    } else {
        return;  // a bare rectangle: a container, nothing to see
    }
    // No name, nothing to show (a portrait before its picture is chosen).
    if (area.empty() || name.empty()) return;
    // A texture whose material carries a clear window ("_ClipRect": x, y, width, height in
    // its 0..1 coordinates from the lower left) is drawn only around that window.
    std::vector<PixelRect> clips{clip};
    if (const auto* t = dynamic_cast<const UITexture*>(w);
        t && t->drawMaterial() && t->drawMaterial()->HasProperty("_ClipRect")) {
        const glm::vec4 v = t->drawMaterial()->GetVector("_ClipRect");
        const float fx0 = static_cast<float>(r.x) + v.x * static_cast<float>(r.w);
        const float fx1 = fx0 + std::max(v.z, 0.0f) * static_cast<float>(r.w);
        const float fy1 = static_cast<float>(r.y + r.h) - v.y * static_cast<float>(r.h);
        const float fy0 = fy1 - std::max(v.w, 0.0f) * static_cast<float>(r.h);
        const int32_t x0 = static_cast<int32_t>(std::lround(fx0)), x1 = static_cast<int32_t>(std::lround(fx1));
        const int32_t y0 = static_cast<int32_t>(std::lround(fy0)), y1 = static_cast<int32_t>(std::lround(fy1));
        if (x1 > x0 && y1 > y0) {
            const int32_t big = 1 << 20;
            clips = {clip.Intersect({-big, -big, 2 * big, y0 + big}), clip.Intersect({-big, y1, 2 * big, big}),
                     clip.Intersect({-big, y0, x0 + big, y1 - y0}), clip.Intersect({x1, y0, big, y1 - y0})};
        }
    }
    bool pictured = false, drawn = false;
    for (const PixelRect& c : clips) {
        if (c.Intersect(area).empty()) continue;
        drawn = true;
        if (DrawPicture(canvas, w, name, sliced, r, area, c, alpha)) {
            pictured = true;
            continue;
        }
        DrawLook(canvas, look, area, w->color, alpha, c);
    }
    if (drawn && !pictured) (hasLook ? byLook_ : bySteadyColour_).insert(name);
}

void UIRenderer::DrawLook(Canvas& canvas, const Look& look, const PixelRect& area, const Color& color, float alpha,
                          const PixelRect& clip) {
    if (look.shape == Look::Shape::Hidden) return;
    Color fill = look.fill * color;
    fill.a = look.fill.a * alpha;
    if (look.shape == Look::Shape::Ellipse || look.shape == Look::Shape::Figure) {
        canvas.FillEllipse(area, fill, clip);
    } else if (look.shape == Look::Shape::Rounded && area.w > 8 && area.h > 8) {
        const int32_t k = std::min(area.w, area.h) / 6;
        canvas.FillRect({area.x + k, area.y, area.w - 2 * k, area.h}, fill, clip);
        canvas.FillRect({area.x, area.y + k, k, area.h - 2 * k}, fill, clip);
        canvas.FillRect({area.x + area.w - k, area.y + k, k, area.h - 2 * k}, fill, clip);
        // A quarter circle in each corner, each pixel blended once.
        for (const auto& [cx, cy] :
             {std::pair{area.x, area.y}, std::pair{area.x + area.w - k, area.y}, std::pair{area.x, area.y + area.h - k},
              std::pair{area.x + area.w - k, area.y + area.h - k}}) {
            const int32_t ex = cx == area.x ? cx : cx - k, ey = cy == area.y ? cy : cy - k;
            canvas.FillEllipse({ex, ey, 2 * k, 2 * k}, fill, clip.Intersect({cx, cy, k, k}));
        }
    } else {
        canvas.FillRect(area, fill, clip);
    }
    if (look.outline && look.shape == Look::Shape::Rect) {
        Color o = *look.outline;
        o.a *= alpha;
        canvas.StrokeRect(area, o, std::max(1, std::min(area.w, area.h) / 24), clip);
    }
}

bool UIRenderer::DrawPicture(Canvas& canvas, const UIWidget* w, const std::string& name, bool sliced,
                             const PixelRect& r, const PixelRect& area, const PixelRect& clip, float alpha) {
    if (!pictures_ || name.empty()) return false;
    const std::optional<PictureBook::Info> info = pictures_->Describe(name);
    if (!info) return false;
    Color tint = w->color;
    tint.a = alpha;
    if (sliced && info->slice > 0 && info->width > 0 && info->height > 0) {
        const UIRoot* root = w->gameObject()->GetComponentInParent<UIRoot>();
        const auto [fw, fh] = FrameSize(*info, root ? 1.0f / root->pixelSizeAdjustment() : 1.0f, r);
        const Picture* p = pictures_->Get(name, fw, fh);
        if (!p) return false;
        const int32_t border =
            static_cast<int32_t>(std::lround(info->slice * static_cast<float>(p->width) / info->width));
        canvas.DrawPicture(*p, r, border, tint, clip.Intersect(area));
        return true;
    }
    const Picture* p = pictures_->Get(name, r.w, r.h);
    if (!p || p->width <= 0 || p->height <= 0) return false;
    // A picture without a slice border is an icon: it keeps its aspect, centred in the widget.
    PixelRect fit = r;
    const float pa = static_cast<float>(p->width) / static_cast<float>(p->height);
    if (static_cast<float>(r.w) > pa * static_cast<float>(r.h)) {
        fit.w = std::max(1, static_cast<int32_t>(std::lround(pa * static_cast<float>(r.h))));
        fit.x = r.x + (r.w - fit.w) / 2;
    } else {
        fit.h = std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(r.w) / pa)));
        fit.y = r.y + (r.h - fit.h) / 2;
    }
    canvas.DrawPicture(*p, fit, 0, tint, clip.Intersect(area));
    return true;
}

const CoverageMask& UIRenderer::Glyphs(const std::string& text, int32_t size) {
    auto key = std::make_pair(text, size);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    return cache_.emplace(std::move(key), glyphs_.Render(text, size)).first->second;
}

void UIRenderer::DrawLabel(Canvas& canvas, const UILabel* l, const PixelRect& r, const PixelRect& clip, float alpha,
                           float scale) {
    const auto& lines = l->printedLines();
    if (lines.empty()) return;
    const int32_t size = std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(l->finalFontSize()) * scale)));
    const int32_t lineStep = size + static_cast<int32_t>(std::lround(static_cast<float>(l->spacingY) * scale));
    std::u32string chars;
    std::vector<Color> colours;
    ColourRuns(l->text(), l->supportEncoding, chars, colours);
    // Vertical placement follows the pivot, as the toolkit prints.
    const int32_t total = lineStep * static_cast<int32_t>(lines.size()) - (lineStep - size);
    const Vector2 pv = l->pivotOffset();
    int32_t y = pv.y >= 0.99f ? r.y : (pv.y <= 0.01f ? r.y + r.h - total : r.y + (r.h - total) / 2);
    UILabel::Alignment align = l->alignment;
    if (align == UILabel::Alignment::Automatic)
        align = pv.x <= 0.01f ? UILabel::Alignment::Left
                              : (pv.x >= 0.99f ? UILabel::Alignment::Right : UILabel::Alignment::Center);
    // Colour codes are the game's, written for its light panels; measured against what lies under the label.
    const bool coded =
        std::any_of(colours.begin(), colours.end(), [](const Color& c) { return !(c == Color::White()); });
    const float backdrop = coded ? BackdropLuminance(canvas, r.Intersect(clip)) : 0.0f;
    size_t at = 0;  // where the next line's first code point is looked for in `chars`
    for (const std::string& line : lines) {
        std::u32string lc;
        Utf8Decode(line, lc);
        // Colour runs of this line, matched against the printed code points in order.
        std::vector<std::pair<std::string, Color>> runs;
        for (char32_t c : lc) {
            Color col = Color::White();
            for (size_t k = at; k < chars.size(); ++k)
                if (chars[k] == c) {
                    col = colours[k];
                    at = k + 1;
                    break;
                }
            if (runs.empty() || !(runs.back().second == col)) runs.emplace_back(std::string(), col);
            runs.back().first += Utf8Encode(c);
        }
        int32_t width = 0;
        for (const auto& run : runs) width += Glyphs(run.first, size).width;
        int32_t x = align == UILabel::Alignment::Left ? r.x
            : align == UILabel::Alignment::Right      ? r.x + r.w - width
                                                      : r.x + (r.w - width) / 2;
        for (const auto& [text, col] : runs) {
            const CoverageMask& m = Glyphs(text, size);
            Color c = col * l->color;
            if (coded && !(col == Color::White())) c = Readable(c, backdrop);
            c.a = col.a * alpha;
            canvas.DrawMask(x, y, m, c, clip);
            x += m.width;
        }
        y += lineStep;
    }
}

}  // namespace engine
