/*
 * Turns a sprite into what a material effect needs: its texture-coordinate rectangles from the
 * atlas book, and the draw batch found through its panel.
 */
#include "gui/effects/SpriteMaterialEffect.h"

#include "engine/ui/UIAtlasBook.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

bool SpriteMaterialEffect::SpriteUVs(const engine::UISprite& s, engine::Rect& outer, engine::Rect& inner) {
    const engine::UIAtlasBook::Atlas* atlas = engine::UIAtlasBook::Find(s.atlas);
    const engine::UIAtlasBook::Sprite* sp = atlas ? atlas->Find(s.spriteName) : nullptr;
    if (!sp) return false;
    const engine::Rect& r = sp->rect;
    // Borders come off before the conversion: a 100 by 50 rectangle at (10, 20) with borders of 8
    // becomes 84 by 34 at (18, 28).
    const engine::Rect in{r.x + sp->borderLeft, r.y + sp->borderTop, r.width - sp->borderLeft - sp->borderRight,
                          r.height - sp->borderTop - sp->borderBottom};
    outer = engine::UIAtlasBook::ConvertToTexCoords(r, atlas->textureSize);
    inner = engine::UIAtlasBook::ConvertToTexCoords(in, atlas->textureSize);
    return true;
}

engine::UIDrawCall* SpriteMaterialEffect::DrawCallOf(engine::UIWidget* w, engine::UIPanel*& panel) {
    if (!w) return nullptr;
    if (!panel) panel = w->panel();
    return panel ? panel->FindDrawCall(w) : nullptr;
}

// Looks the batch up afresh on each call, so myDC becomes null when the lookup finds none; only
// the panel is cached.
engine::UIDrawCall* SpriteMaterialEffect::DrawCall() {
    myDC = DrawCallOf(sprite ? static_cast<engine::UIWidget*>(sprite) : tex, myPanel);
    return myDC;
}
