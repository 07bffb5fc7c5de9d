#pragma once
// Reading scene objects named in a template's properties.
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"

#include <string_view>
#include <vector>

namespace SceneProps {
// {"ref": "path"} as a transform, or null.
engine::Transform* Transform(const engine::PropertyBag& p, std::string_view key);
// An array of refs as transforms; refs that do not resolve are kept as null.
std::vector<engine::Transform*> Transforms(const engine::PropertyBag& p, std::string_view key);
std::vector<bool> Bools(const engine::PropertyBag& p, std::string_view key);
}  // namespace SceneProps
