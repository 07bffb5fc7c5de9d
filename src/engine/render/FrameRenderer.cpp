#include "engine/render/FrameRenderer.h"

#include "engine/ui/UIRoot.h"

namespace engine {

FrameRenderer::FrameRenderer(LookTable looks, std::unique_ptr<GlyphSource> glyphs)
    : looks_(std::move(looks)),
      glyphs_(glyphs ? std::move(glyphs) : std::make_unique<BlockGlyphSource>()),
      scene_(looks_, glyphs_.get()),
      ui_(looks_, *glyphs_) {}

void FrameRenderer::Draw() {
    const Vector2 s = UIRoot::ScreenSize();
    const int32_t w = static_cast<int32_t>(s.x), h = static_cast<int32_t>(s.y);
    if (canvas_.width() != w || canvas_.height() != h) canvas_.Resize(w, h);
    scene_.Draw(canvas_);
    ui_.Draw(canvas_);
}

}  // namespace engine
