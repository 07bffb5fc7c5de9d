#pragma once
// How the window draws what has no picture: a look (fill, outline, shape) per
// sprite name and per scene object name, read from a small JSON table of the
// game's content. A name without a look gets a steady colour made from the name.
#include "engine/core/Color.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

class FileSystem;

struct Look {
    enum class Shape { Rect, Rounded, Ellipse, Figure, Hidden };
    Color fill = Color::White();
    std::optional<Color> outline;
    Shape shape = Shape::Rect;
    // World size (x, y, z) of a scene object drawn by its look alone; zero: the shape's default.
    float size[3] = {0.0f, 0.0f, 0.0f};
    // A scene object's picture (by name), drawn over its box where the window has it.
    std::string picture;
    bool operator==(const Look&) const = default;
};

class LookTable {
public:
    // {"sprites": {name: look}, "scene": {name or prefix*: look}, "textures": {...}}; a
    // look is {"fill": "RRGGBB[AA]", "outline": "RRGGBB", "shape": "rect|rounded|ellipse|figure|hidden",
    // "size": [x, y, z], "picture": "name"}.
    // False, with the reason, when the file is there but malformed; the table keeps what it had.
    bool Load(FileSystem& fs, const std::string& path, std::string* error = nullptr);
    bool Parse(const std::string& json, std::string* error = nullptr);

    Look Sprite(const std::string& name) const;
    Look Texture(const std::string& key) const;
    // Whether the table gives the name a look of its own (else Sprite and Texture make one from the name).
    bool HasSprite(const std::string& name) const { return sprites_.count(name) > 0; }
    bool HasTexture(const std::string& key) const { return textures_.count(key) > 0; }
    // The look of a scene object by its name ("name" exactly, else the longest "prefix*"); none for an unknown name.
    std::optional<Look> Scene(const std::string& name) const;
    // A steady, mid-bright colour for a name.
    static Color ColorOf(const std::string& name);

private:
    std::map<std::string, Look> sprites_, textures_, scene_, scenePrefixes_;
};

}  // namespace engine
