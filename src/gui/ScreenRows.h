#pragma once
// A screen's row: its id, its frame class, its template and the group of start-up that
// builds it. The screens hold the table (screens/ScreenTable.h); the frame builder and the
// template register walk the rows the application installs at start, since gui sits below
// the screens.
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

using ScreenRows = const std::vector<ScreenRow>& (*)();
// The installed table's rows; none before a table is installed.
const std::vector<ScreenRow>& InstalledScreenRows();
void InstallScreenRows(ScreenRows rows);
