#pragma once
// One picture of the game: the scene through the main camera, then the widget
// trees over it, into a canvas the size of the screen.
#include "engine/render/Canvas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/LookTable.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UIRenderer.h"

#include <memory>

namespace engine {

class FrameRenderer {
public:
    FrameRenderer(LookTable looks, std::unique_ptr<GlyphSource> glyphs);

    // Draws at the screen's size (UIRoot::ScreenSize); the canvas follows it.
    void Draw();
    const Canvas& canvas() const { return canvas_; }
    const LookTable& looks() const { return looks_; }
    SceneRenderer& scene() { return scene_; }

private:
    LookTable looks_;
    std::unique_ptr<GlyphSource> glyphs_;
    SceneRenderer scene_;
    UIRenderer ui_;
    Canvas canvas_;
};

}  // namespace engine
