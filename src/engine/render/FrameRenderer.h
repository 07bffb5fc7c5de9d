#pragma once
// One picture of the game: the scene through the main camera, then the widget
// trees over it, into a canvas the size of the screen. The picture book, when
// given, serves both with the content's own pictures.
#include "engine/render/Canvas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/LookTable.h"
#include "engine/render/PictureBook.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UIRenderer.h"

#include <memory>

namespace engine {

class FrameRenderer {
public:
    FrameRenderer(LookTable looks, std::unique_ptr<GlyphSource> glyphs,
                  std::unique_ptr<PictureBook> pictures = nullptr);

    // Draws at the screen's size (UIRoot::ScreenSize); the canvas follows it.
    void Draw();
    // How long the last Draw spent on the scene and on the widget trees, in milliseconds.
    struct Phases {
        double sceneMs = 0.0, uiMs = 0.0;
    };
    const Phases& lastPhases() const { return phases_; }
    const Canvas& canvas() const { return canvas_; }
    // The share of the screen that the widget trees cover opaquely (what hides the scene):
    // the widgets drawn over black and over white, the pixels that come out alike.
    float UICover();
    const LookTable& looks() const { return looks_; }
    SceneRenderer& scene() { return scene_; }
    UIRenderer& ui() { return ui_; }
    // Null when the renderer was made without pictures.
    PictureBook* pictures() { return pictures_.get(); }

private:
    LookTable looks_;
    std::unique_ptr<GlyphSource> glyphs_;
    std::unique_ptr<PictureBook> pictures_;
    SceneRenderer scene_;
    UIRenderer ui_;
    Canvas canvas_;
    Phases phases_;
};

}  // namespace engine
