/*
 * Builds an object's text keys and sprite name from its row; only Desc() needs the current design
 * holder.
 */
#include "design/ObjectConfig.h"

#include "design/DesignText.h"
#include "design/GameDesignHolder.h"

std::string ObjectConfig::Name() const { return DesignText::Get("cateogry" + name); }
std::string ObjectConfig::PureName() const { return DesignText::Get("obj_" + std::to_string(id)); }
std::string ObjectConfig::ScreenName() const { return DesignText::Get("objectScreenName" + std::to_string(id)); }

std::string ObjectConfig::Desc() const {
    std::string text = DesignText::Get(desc);
    // The level 1 row supplies the number, and only when its first slot is of kind 3; otherwise
    // the text is returned unformatted.
    auto first = GameDesignHolder::Current().GetObjectLevelConfig(id, 1);
    if (first && first->effectType == 3) return DesignText::Format(text, {DesignText::Num(first->effectParam)});
    return text;
}

std::string ObjectConfig::SpriteName() const { return "icon_" + std::to_string(id); }
