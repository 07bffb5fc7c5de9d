#pragma once

namespace engine {
// The navigation and physics components, by the names templates use.
void RegisterNavTypes();
}  // namespace engine
