/*
 * Fills one entry's background and icon and stacks them by depth.
 */
#include "screens/map/pairPatternItem.h"

#include "gui/widgets/UIVfxTexture.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

void pairPatternItem::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("sp_bg")) sp_bg = p.Get<engine::UISprite>("sp_bg");
    if (p.Has("icon")) icon = p.Get<engine::UITexture>("icon");
}

void pairPatternItem::Init(int32_t Id, int32_t count, int32_t gameType) {
    if (auto* t = icon.Get()) {
        // An entry takes two depths, so entry 3 draws at 6 and 7, over entry 2 at 4 and 5.
        t->mainTexture = UIVfxTexture::IconPath(Id, gameType);
        t->depth = 2 * count + 1;
    }
    if (auto* b = sp_bg.Get()) b->depth = 2 * count;
}
