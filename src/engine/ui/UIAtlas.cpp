/*
 * Fills an atlas from props by pairing sprite names with a flat list of rectangles, four floats
 * each.
 */
#include "engine/ui/UIAtlas.h"

#include "engine/ui/PropertyBag.h"

namespace engine {

void UIAtlas::ReadProps(const PropertyBag& p) {
    texture = p.GetString("texture", texture);
    textureSize = p.GetVector2("textureSize", textureSize);
    const std::vector<std::string> names = p.GetStrings("sprites");
    const std::vector<float> rects = p.GetFloats("rects");
    spriteList.clear();
    // A name without its four numbers ends the list: 3 names with 10 floats give 2 sprites.
    for (std::size_t i = 0; i < names.size() && (i + 1) * 4 <= rects.size(); ++i)
        spriteList.push_back({names[i], Rect{rects[i * 4], rects[i * 4 + 1], rects[i * 4 + 2], rects[i * 4 + 3]}});
}

}  // namespace engine
