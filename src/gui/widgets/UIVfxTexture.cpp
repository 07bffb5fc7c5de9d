/*
 * Builds the path of a crew icon from an id and a game type and assigns it to the bound widget;
 * without a widget, Init changes nothing.
 */
#include "gui/widgets/UIVfxTexture.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/UITexture.h"

void UIVfxTexture::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("ps")) ps = p.Get<engine::UITexture>("ps");
}

std::string UIVfxTexture::IconPath(int32_t Id, int32_t gameType) {
    std::string path = "Textures/pairMatchGame/";
    if (gameType == 2) path += "steward/icon_";
    else if (gameType == 1) path += "pilot/icon_";
    // Names count from one: Id 8 gives "09", Id 9 gives "10".
    const int32_t n = Id + 1;
    if (n < 10) path += "0";
    return path + std::to_string(n);
}

void UIVfxTexture::Init(int32_t Id, int32_t gameType) {
    // Textures are asset keys here: the window build loads what it draws.
    if (auto* t = ps.Get()) t->mainTexture = IconPath(Id, gameType);
}
