#pragma once
// The hint types and their steps.
class AccwizMgr;

class AccwizFactory {
public:
    static void BuildAllInfo(AccwizMgr& mgr);
};
