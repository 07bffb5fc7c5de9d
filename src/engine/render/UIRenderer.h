#pragma once
// Draws the widget trees of every UI root into a canvas: panels by depth,
// widgets by depth within them (tree order on a tie), each clipped by the
// clipping panels above it, faded by its final alpha and tinted by its colour.
// Sprites and textures show their pictures from the picture book, else their
// looks from the look table; labels take their glyphs from the glyph source.
// It reads the widgets and never changes them.
#include "engine/render/Canvas.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/LookTable.h"
#include "engine/render/PictureBook.h"

#include <array>
#include <map>
#include <set>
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
    UIRenderer(const LookTable& looks, GlyphSource& glyphs, PictureBook* pictures = nullptr)
        : looks_(looks), glyphs_(glyphs), pictures_(pictures) {}

    void Draw(Canvas& canvas);

    // Sprite and texture names of the last picture that had no picture of their own:
    // drawn by their look, or (the second set) by the steady colour of a name with no look.
    const std::set<std::string>& drawnByLook() const { return byLook_; }
    const std::set<std::string>& drawnBySteadyColour() const { return bySteadyColour_; }
    // Puts back the names of an earlier picture (after drawing one that is no frame of its own).
    void Remember(std::set<std::string> byLook, std::set<std::string> bySteadyColour) {
        byLook_ = std::move(byLook);
        bySteadyColour_ = std::move(bySteadyColour);
    }

    // Decodes every framed picture (one with a slice border) at the size the widgets of each UI
    // root ask for it, once for each root's scale: a frame keeps its corners' size whatever the
    // widget's, so this is the size nearly every widget showing it needs. Called while the game
    // loads, it spares a screen's first frame those decodes.
    void PrepareFrames();
    // The size a framed picture is decoded at for a widget of rectangle `r`, `unit` pixels a UI unit.
    static std::pair<int32_t, int32_t> FrameSize(const PictureBook::Info& info, float unit, const PixelRect& r);

    // A widget's rectangle in canvas pixels (top-left origin), through its root.
    static PixelRect ScreenRect(const UIWidget* w, int32_t canvasHeight);
    // The widgets that would be drawn, in drawing order.
    static std::vector<const UIWidget*> DrawOrder();

private:
    void DrawWidget(Canvas& canvas, const UIWidget* w);
    void DrawLabel(Canvas& canvas, const UILabel* l, const PixelRect& r, const PixelRect& clip, float alpha,
                   float scale);
    const CoverageMask& Glyphs(const std::string& text, int32_t size);

    void DrawLook(Canvas& canvas, const Look& look, const PixelRect& area, const Color& color, float alpha,
                  const PixelRect& clip);
    bool DrawPicture(Canvas& canvas, const UIWidget* w, const std::string& name, bool sliced, const PixelRect& r,
                     const PixelRect& area, const PixelRect& clip, float alpha);

    const LookTable& looks_;
    GlyphSource& glyphs_;
    PictureBook* pictures_;
    std::set<std::string> byLook_, bySteadyColour_;
    // Runs drawn recently; text rarely changes between frames.
    std::map<std::pair<std::string, int32_t>, CoverageMask> cache_;
    // The framed pictures of the book, and the scales they were decoded for.
    std::vector<std::pair<std::string, PictureBook::Info>> frames_;
    std::vector<float> preparedUnits_;
};

}  // namespace engine
