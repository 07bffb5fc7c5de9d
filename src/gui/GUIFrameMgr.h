#pragma once
// The screen manager, as far as the company model needs it: which screens are
// open, and requests to open and close them.
#include <cstdint>
#include <vector>

class GUIFrameMgr {
public:
    static GUIFrameMgr& Instance();

    void Active(int32_t id);
    void DeActive(int32_t id, bool forceWithOutAni = false);
    bool IsActive(int32_t id) const;
    void DeActiveAll() { open_.clear(); }

private:
    std::vector<int32_t> open_;
};
