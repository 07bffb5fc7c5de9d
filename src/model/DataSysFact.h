#pragma once
// Builds the data systems after a successful login and removes them on logout and relogin.
class DataSysMgr;

class DataSysFact {
public:
    // Set by the login state at every entry; nothing reads it.
    static inline bool NeedReBuildDataSys = false;

    static void Build(DataSysMgr& mgr);
    static void Clear(DataSysMgr& mgr);
};
