#pragma once
// A screen's messages as a table of (name, handler): registered and removed
// together, each handler running only while its screen is open.
#include "app/SysUtil.h"
#include "gui/GUIMsg.h"
#include "gui/GUIMsgMgr.h"

#include <utility>
#include <vector>

template <class FrameT>
using FrameCommandTable = std::vector<std::pair<const char*, void (*)(FrameT&, GUIMsg&)>>;

template <class FrameT>
void RegisterFrameCommands(FrameT& frame, GUIMsgMgr* mgr, const FrameCommandTable<FrameT>& table) {
    if (!mgr) return;
    for (const auto& [name, fn] : table) {
        auto f = fn;
        FrameT* self = &frame;
        mgr->RegisterHandler(SysUtil::StringToHash(name), GUIMsgHandler{self, name, [self, f](GUIMsg& m) {
                                                                            if (self->IsActive()) f(*self, m);
                                                                        }});
    }
}

template <class FrameT>
void UnRegisterFrameCommands(FrameT& frame, GUIMsgMgr* mgr, const FrameCommandTable<FrameT>& table) {
    if (!mgr) return;
    for (const auto& [name, fn] : table)
        mgr->UnRegisterHandler(SysUtil::StringToHash(name), GUIMsgHandler{&frame, name, [](GUIMsg&) {}});
}
