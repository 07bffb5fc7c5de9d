#pragma once
// Builds the data systems after a successful login and removes them on logout and relogin.
class DataSysMgr;

class DataSysFact {
public:
    static void Build(DataSysMgr& mgr);
    static void Clear(DataSysMgr& mgr);
};
