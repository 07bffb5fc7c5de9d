#pragma once
// Every screen in one table: its id, its frame class, its template and the group of
// start-up that builds it. The builder and the template register walk it, so a screen
// is added in one place.
#include <memory>
#include <vector>

class GUIFrame;

enum class ScreenGroup {
    none,  // has a template but is built on demand (or not yet at all)
    undead,  // built at boot and kept across every state
    global,  // built at boot, after the undead screens
    building,  // built when the airport is entered
};

struct ScreenRow {
    int id = 0;
    const char* className = nullptr;  // the frame class, as `wait open` names it; null: none yet
    const char* templateName = nullptr;
    ScreenGroup group = ScreenGroup::none;
    std::unique_ptr<GUIFrame> (*make)(int id) = nullptr;  // null when there is no frame class
};

// The rows, each group's screens in their build order.
const std::vector<ScreenRow>& ScreenTable();
// The row of a screen id, or null.
const ScreenRow* FindScreen(int id);
