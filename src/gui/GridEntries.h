#pragma once
// Filling a grid of list entries the way every list view does: the grid is
// disabled, its old entries are detached and destroyed, new entries are made
// from the entry template under it at scale 1, and the grid is enabled again.
#include <string>

namespace engine {
class GameObject;
class UIGrid;
}  // namespace engine

class GridEntries {
public:
    // Disables the grid and removes every entry.
    static void Clear(engine::UIGrid* grid);
    // One entry from the template under the grid, at scale 1 and local position zero.
    static engine::GameObject* Add(engine::UIGrid* grid, const std::string& prefab);
    // Enables the grid and lays it out again.
    static void Done(engine::UIGrid* grid);
};
