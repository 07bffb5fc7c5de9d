#pragma once
// The localised-string manager.
class StringResMgr {
public:
    StringResMgr();
};
