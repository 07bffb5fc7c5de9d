#include "gui/GUIFrameMgr.h"

#include <algorithm>

GUIFrameMgr& GUIFrameMgr::Instance() {
    static GUIFrameMgr mgr;
    return mgr;
}

void GUIFrameMgr::Active(int32_t id) {
    if (!IsActive(id)) open_.push_back(id);
}

void GUIFrameMgr::DeActive(int32_t id, bool) { open_.erase(std::remove(open_.begin(), open_.end(), id), open_.end()); }

bool GUIFrameMgr::IsActive(int32_t id) const { return std::find(open_.begin(), open_.end(), id) != open_.end(); }
