/*
 * Turns JSON text into tables of looks for sprites, textures and scene objects, then answers
 * lookups by name. Parsing fills local tables and swaps them in only when the whole text is good,
 * so a failed load leaves the earlier looks in place. A sprite or texture with no entry still gets
 * a colour derived from its name, while an unmatched scene name gives no look, leaving the choice
 * to the caller.
 */
#include "engine/render/LookTable.h"

#include "engine/fs/FileSystem.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// Overwrites only the fields whose keys are present, so the caller's defaults survive for the
// rest. On failure `why` holds the reason and `out may already be partly filled.
bool ReadLook(const nlohmann::json& j, Look& out, std::string& why) {
    if (!j.is_object()) {
        why = "a look is not an object";
        return false;
    }
    for (const char* key : {"fill", "outline"}) {
        if (!j.contains(key)) continue;
        // The type is checked first because get would throw on a value that is not a string.
        auto c = j[key].is_string() ? Color::FromHex(j[key].get<std::string>()) : std::nullopt;
        if (!c) {
            why = std::string(key) + " is not a colour";
            return false;
        }
        if (key[0] == 'f') out.fill = *c;
        else out.outline = *c;
    }
    if (j.contains("size")) {
        const auto& v = j["size"];
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            why = "size is not three numbers";
            return false;
        }
        for (int i = 0; i < 3; ++i) out.size[i] = v[i].get<float>();
    }
    if (j.contains("picture")) {
        if (!j["picture"].is_string()) {
            why = "picture is not a name";
            return false;
        }
        out.picture = j["picture"].get<std::string>();
    }
    if (j.contains("shape")) {
        // A shape that is not a string becomes empty text and so ends in the unknown shape error.
        const std::string s = j["shape"].is_string() ? j["shape"].get<std::string>() : "";
        if (s == "rect") out.shape = Look::Shape::Rect;
        else if (s == "rounded") out.shape = Look::Shape::Rounded;
        else if (s == "ellipse") out.shape = Look::Shape::Ellipse;
        else if (s == "figure") out.shape = Look::Shape::Figure;
        else if (s == "hidden") out.shape = Look::Shape::Hidden;
        else {
            why = "unknown shape " + s;
            return false;
        }
    }
    return true;
}
}  // namespace

bool LookTable::Load(FileSystem& fs, const std::string& path, std::string* error) {
    std::string text;
    if (!fs.ReadAll(path, text)) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    return Parse(text, error);
}

bool LookTable::Parse(const std::string& text, std::string* error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, tested below.
    auto root = nlohmann::json::parse(text, nullptr, false);
    std::string why;
    if (root.is_discarded() || !root.is_object()) why = "not a JSON object";
    std::map<std::string, Look> sprites, textures, scene, prefixes;
    // Reads one section into `exact`, or into `pre` for names ending in a star. Once `why` is set,
    // later sections are skipped, so the first error is the one reported. A missing section is
    // fine and leaves its table empty.
    auto section = [&](const char* key, std::map<std::string, Look>& exact, std::map<std::string, Look>* pre) {
        if (!why.empty() || !root.contains(key)) return;
        if (!root[key].is_object()) {
            why = std::string(key) + " is not an object";
            return;
        }
        for (const auto& [name, j] : root[key].items()) {
            Look look;
            // Set before reading, so an entry without a fill gets the same colour as a name with
            // no entry.
            look.fill = ColorOf(name);
            if (!ReadLook(j, look, why)) {
                why = std::string(key) + "." + name + ": " + why;
                return;
            }
            // The star is dropped from the stored key. A lone star becomes an empty prefix, which
            // matches every name. Sections without a prefix table keep the star as an ordinary
            // character.
            if (pre && !name.empty() && name.back() == '*') (*pre)[name.substr(0, name.size() - 1)] = look;
            else exact[name] = look;
        }
    };
    section("sprites", sprites, nullptr);
    section("textures", textures, nullptr);
    section("scene", scene, &prefixes);
    if (!why.empty()) {
        if (error) *error = why;
        return false;
    }
    sprites_ = std::move(sprites);
    textures_ = std::move(textures);
    scene_ = std::move(scene);
    scenePrefixes_ = std::move(prefixes);
    return true;
}

// The same name gives the same colour on every run, as the hash has no random seed. A hash with
// remainder 90 gives hue 1.5, so sector 1 with f 0.5: red about 0.66, green 0.85 and blue about
// 0.47.
Color LookTable::ColorOf(const std::string& name) {
    // FNV-1a, then a hue wheel at fixed saturation and value.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.45f, v = 0.85f;
    const int32_t i = static_cast<int32_t>(hue);
    const float f = hue - static_cast<float>(i);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

Look LookTable::Sprite(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it != sprites_.end()) return it->second;
    Look l;
    l.fill = ColorOf(name);
    return l;
}

Look LookTable::Texture(const std::string& key) const {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    Look l;
    l.fill = ColorOf(key);
    return l;
}

// An exact name wins over any prefix, and among matching prefixes the longest wins. With "tree*"
// and "treeBig*", the name "treeBig1" takes the look of the second.
std::optional<Look> LookTable::Scene(const std::string& name) const {
    auto it = scene_.find(name);
    if (it != scene_.end()) return it->second;
    const std::map<std::string, Look>::value_type* best = nullptr;
    for (const auto& entry : scenePrefixes_)
        if (name.compare(0, entry.first.size(), entry.first) == 0 && (!best || entry.first.size() > best->first.size()))
            best = &entry;
    if (best) return best->second;
    return std::nullopt;
}

}  // namespace engine
