#pragma once
// A parsed template: a tree of named nodes with their components and
// properties. Instantiating builds the objects, has every component read its
// properties (references resolve inside the new instance), then activates
// them; the copy's root is named "<name>(Clone)", its children keep theirs.
#include "engine/core/GameObject.h"
#include "engine/ui/PropertyValue.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PrefabComponent {
    std::string type;
    bool enabled = true;
    PropertyValue props;  // an object
};

struct PrefabNode {
    std::string name;
    std::optional<bool> active;
    std::optional<std::string> tag;
    std::optional<int32_t> layer;
    std::optional<Vector3> pos, euler, scale;
    std::vector<PrefabComponent> components;
    std::vector<PrefabNode> children;
    std::string templatePath;  // a nested template: this node's fields override its root's
};

class Prefab {
public:
    // Null, with the reason on the log, for bad JSON or a malformed node.
    static std::shared_ptr<Prefab> Parse(std::string_view json, std::string path);

    const std::string& path() const { return path_; }
    const PrefabNode& root() const { return root_; }
    const std::string& name() const { return root_.name; }

    // The new instance's root, below `parent` when given; null when a nested
    // template cannot be had. Unknown component types are logged and skipped.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

private:
    struct Build;
    GameObject* BuildNode(Build& b, const PrefabNode& node, GameObject* parent, GameObject* scope,
                          const std::string& scopePath) const;
    std::string path_;
    PrefabNode root_;
};

}  // namespace engine
