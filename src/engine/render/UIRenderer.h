#pragma once
// Draws the widget trees of every UI root into a canvas: panels by depth,
// widgets by depth within them (tree order on a tie), each clipped by the
// clipping panels above it, faded by its final alpha and tinted by its colour.
// Sprites and textures take their looks from the look table, labels their
// glyphs from the glyph source. It reads the widgets and never changes them.
#include "engine/render/Canvas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/LookTable.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class UILabel;
class UIPanel;
class UIRoot;
class UIWidget;

class UIRenderer {
public:
    UIRenderer(const LookTable& looks, GlyphSource& glyphs) : looks_(looks), glyphs_(glyphs) {}

    void Draw(Canvas& canvas);

    // A widget's rectangle in canvas pixels (top-left origin), through its root.
    static PixelRect ScreenRect(const UIWidget* w, int32_t canvasHeight);
    // The widgets that would be drawn, in drawing order.
    static std::vector<const UIWidget*> DrawOrder();

private:
    void DrawWidget(Canvas& canvas, const UIWidget* w);
    void DrawLabel(Canvas& canvas, const UILabel* l, const PixelRect& r, const PixelRect& clip, float alpha,
                   float scale);
    const CoverageMask& Glyphs(const std::string& text, int32_t size);

    const LookTable& looks_;
    GlyphSource& glyphs_;
    // Runs drawn recently; text rarely changes between frames.
    std::map<std::pair<std::string, int32_t>, CoverageMask> cache_;
};

}  // namespace engine
