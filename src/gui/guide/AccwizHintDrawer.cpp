/*
 * Cuts a clear window for a hint out of a dark mask, either through a clip vector on the texture's
 * material or by editing pixels. The clip path changes the texture it is given and then toggles
 * its object. The pixel path works on a copy and returns it, so the caller has to put the result
 * to use.
 */
#include "gui/guide/AccwizHintDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITexture.h"

#include <cmath>

void AccwizHintDrawer::DrawAccwizClipByShader(engine::UITexture* texture, const engine::Rect& rect) {
    if (!texture || rect.width == 0.0f || rect.height == 0.0f) return;  // no window to cut
    // For x = 100 and width = 200 the vector holds offset -0.5 and scale 0.005, so 100 maps to 0
    // and 300 maps to 1.
    if (engine::UIMaterial* m = texture->drawMaterial())
        m->SetVector("_ClipRange0",
                     glm::vec4(-rect.x / rect.width, -rect.y / rect.height, 1.0f / rect.width, 1.0f / rect.height));
    engine::GameObject* go = texture->gameObject();
    go->SetActive(false);
    go->SetActive(true);
}

engine::Texture2D AccwizHintDrawer::DrawAccwizClickByPiexl(engine::UITexture* texture, const engine::Rect& rect) const {
    engine::Texture2D copy = darkMask;
    if (copy.width <= 0 || copy.height <= 0) {
        const int32_t w = texture ? texture->width() : 0;
        const int32_t h = texture ? texture->height() : 0;
        copy = engine::Texture2D(w, h, engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
    }
    copy.name = kDarkMask;
    // Edges round outwards so partly covered pixels are cleared too: x = 10.2 with width 5.5 gives
    // columns 10 to 15.
    const int32_t x0 = static_cast<int32_t>(std::floor(rect.x)), y0 = static_cast<int32_t>(std::floor(rect.y));
    const int32_t x1 = static_cast<int32_t>(std::ceil(rect.x + rect.width));
    const int32_t y1 = static_cast<int32_t>(std::ceil(rect.y + rect.height));
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) {
            if (x < 0 || y < 0 || x >= copy.width || y >= copy.height) continue;
            engine::Color c = copy.GetPixel(x, y);
            c.a = 0.0f;
            copy.SetPixel(x, y, c);
        }
    return copy;
}
