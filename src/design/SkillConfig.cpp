/*
 * Builds a skill's name, sprite name and effect sentence. EffectDesc fetches a text by the skill's
 * type, then effectType and rangeType decide which arguments fill it. The same rangeList can hold
 * route ids, locations, weathers, levels or food ids, so each reading has its own helper, and a
 * helper does its lookups only when a case calls it.
 */
#include "design/SkillConfig.h"

#include "design/CityWeather.h"
#include "design/DesignText.h"
#include "design/GameDesignHolder.h"

std::string SkillConfig::Name() const { return DesignText::Get("skill_" + std::to_string(type)); }
// The prefix matches that of the name key, but the number is spriteType, so skills of different
// types can share a picture.
std::string SkillConfig::SpriteName() const { return "skill_" + std::to_string(spriteType); }

namespace {
// The names of the range entries joined by ","; entries without a row are left
// out, and every written entry but the list's last entry is followed by ",".
template <class F>
std::string JoinNames(const std::vector<int32_t>& list, F nameOf) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string name;
        // A false result means the entry has no row, and neither a name nor a comma is written for
        // it.
        if (!nameOf(list[i], name)) continue;
        out += name;
        if (i + 1 != list.size()) out += ",";
    }
    return out;
}
}  // namespace

std::string SkillConfig::EffectDesc() const {
    const GameDesignHolder& h = GameDesignHolder::Current();
    const std::string text = DesignText::Get("skillDesc_" + std::to_string(type));
    const std::string p = DesignText::Num(effectParam1);
    // Effects 2 and 12 show this percent form; the other cases that show a number use p.
    const std::string pct = p + "%";
    auto routes = [&] {
        return JoinNames(rangeList, [&](int32_t id, std::string& out) {
            auto r = h.GetRouteConfig(id);
            if (!r) return false;
            auto c = h.GetCityById(r->endCity);
            // Only a missing route leaves the entry out. A route whose city is missing still
            // counts as written, with an empty name.
            out = c ? c->Name() : std::string();
            return true;
        });
    };
    auto locations = [&] {
        // Location values are turned into names directly, with no row to look up, so no entry is
        // left out.
        return JoinNames(rangeList, [](int32_t v, std::string& out) {
            out = CityConfig::LocationName(v);
            return true;
        });
    };
    auto weathers = [&] {
        return JoinNames(rangeList, [](int32_t v, std::string& out) {
            out = CityWeather::GetWeatherNameS(v);
            return true;
        });
    };
    auto planes = [&] {
        return JoinNames(rangeList, [&](int32_t lv, std::string& out) {
            // The entries are levels of object 12001, not object ids.
            auto row = h.GetObjectLevelConfig(12001, lv);
            if (!row) return false;
            out = row->Name();
            return true;
        });
    };
    auto foods = [&] {
        return JoinNames(rangeList, [&](int32_t id, std::string& out) {
            auto f = h.GetFoodById(id);
            if (!f) return false;
            out = f->Name();
            return true;
        });
    };
    using T = DesignText;
    // A range type that a case doesn't handle returns the text without passing it through Format.
    // The order of the arguments matters: the names come first, then the number.
    switch (effectType) {
        case 1:
            if (rangeType == 2) return T::Format(text, {routes(), p});
            if (rangeType == 3) return T::Format(text, {locations(), p});
            if (rangeType == 5) return T::Format(text, {weathers(), p});
            if (rangeType == 6) return T::Format(text, {planes(), p});
            return text;
        case 2: return rangeType == 6 ? T::Format(text, {planes(), pct}) : text;
        // Here the range type isn't checked, and the names are the only argument.
        case 3: return T::Format(text, {planes()});
        case 4: return rangeType == 2 ? T::Format(text, {routes(), p}) : text;
        case 5:
        case 6:
            if (rangeType == 7) return T::Format(text, {foods(), p});
            // Range 8 shows the number alone and doesn't read rangeList.
            if (rangeType == 8) return T::Format(text, {p});
            return text;
        case 11:
        case 13: return T::Format(text, {p});
        // Range 1 keeps the text as it is, and any other range gets the percent figure.
        case 12: return rangeType == 1 ? text : T::Format(text, {pct});
        default: return text;
    }
}
