/*
 * Draws the scene and then the widgets into one canvas, so the widgets land on top, and times the
 * two passes. The same widget pass also measures how much of the scene is hidden, on two scratch
 * canvases that leave the frame's own canvas untouched.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/ui/UIRoot.h"

#include <chrono>
#include <cstdlib>

namespace engine {

// The scene and widget renderers are built from the members, not the parameters, which are moved
// from by then. This relies on the header declaring looks, glyphs and pictures before them.
// Without a glyph source, block glyphs step in, so the dereference holds.
FrameRenderer::FrameRenderer(LookTable looks, std::unique_ptr<GlyphSource> glyphs,
                             std::unique_ptr<PictureBook> pictures)
    : looks_(std::move(looks)),
      glyphs_(glyphs ? std::move(glyphs) : std::make_unique<BlockGlyphSource>()),
      pictures_(std::move(pictures)),
      scene_(looks_, glyphs_.get()),
      ui_(looks_, *glyphs_, pictures_.get()) {
    scene_.pictures = pictures_.get();
}

void FrameRenderer::Draw() {
    const Vector2 s = UIRoot::ScreenSize();
    const int32_t w = static_cast<int32_t>(s.x), h = static_cast<int32_t>(s.y);
    if (canvas_.width() != w || canvas_.height() != h) canvas_.Resize(w, h);
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    scene_.Draw(canvas_);
    const auto t1 = Clock::now();
    ui_.Draw(canvas_);
    const auto t2 = Clock::now();
    phases_.sceneMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    phases_.uiMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
}

}  // namespace engine

namespace engine {

float FrameRenderer::UICover() {
    const Vector2 s = UIRoot::ScreenSize();
    const int32_t w = static_cast<int32_t>(s.x), h = static_cast<int32_t>(s.y);
    // The widget drawing remembers what it drew last; a cover is no frame of its own.
    const std::set<std::string> byLook = ui_.drawnByLook(), bySteady = ui_.drawnBySteadyColour();
    Canvas black(w, h), white(w, h);
    black.Clear(Color::Black());
    white.Clear(Color::White());
    ui_.Draw(black);
    ui_.Draw(white);
    // Puts back the records copied above, which the two draws would otherwise replace.
    ui_.Remember(byLook, bySteady);
    size_t covered = 0;
    const auto& a = black.pixels();
    const auto& b = white.pixels();
    for (size_t i = 0; i < a.size(); ++i) {
        // At 90% opacity or more a channel moves at most 10% of its range with the background.
        int32_t worst = 0;
        for (int shift : {0, 8, 16})
            worst = std::max(
                worst,
                std::abs(static_cast<int32_t>(a[i] >> shift & 0xff) - static_cast<int32_t>(b[i] >> shift & 0xff)));
        // One layer of alpha 229 leaves the backgrounds 26 apart and counts as covering; alpha 228
        // leaves 27 and does not.
        if (worst <= 26) ++covered;
    }
    return a.empty() ? 0.0f : static_cast<float>(covered) / static_cast<float>(a.size());
}

}  // namespace engine
